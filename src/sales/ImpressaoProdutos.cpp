/*
 * Turns the settings, option boxes and document kind into an ordered list of printout names,
 * without touching the database or a printer. planoDeImpressaoProdutos fills three parts, the
 * document, the summary flag and the companion sheets, and sequencia joins them in that order.
 */
#include "sales/ImpressaoProdutos.h"

namespace sales {

namespace {

bool um(const QString& s) { return s == QLatin1String("1"); }

const char* const kModelosOrcamento[] = {"TF_Impedido",   "TF_Impedido_a", "TF_Impedido_b",
                                         "TF_impedido_c", "TF_impedido_d", "TF_Impedido_e"};

QString principal(const ConfiguracaoProdutos& c)
{
    // The size test guards at(15), which needs 16 characters; a shorter setting counts as no
    // pictures.
    const bool imagens = c.controle.size() >= 16 && c.controle.at(15) == QLatin1Char('V');
    const bool modelo = c.nDiasLim >= 1 && c.nDiasLim <= 6;
    // For a quote box "6" wins over the pictures, and both win over the model. Model 3 reads index
    // 2, "TF_Impedido_b"; a model outside 1 to 6 gives no name.
    if (!c.ehPedido) {
        if (c.seis) return QStringLiteral("TF_Impedido_f");
        if (imagens) return QStringLiteral("TF_Impedido_im");
        return modelo ? QString::fromLatin1(kModelosOrcamento[c.nDiasLim - 1]) : QString();
    }
    // The room layout is a quote's; an order prints its sale confirmation.
    if (imagens) return QStringLiteral("TF_Impevenda_im");
    // Models 1 to 6 all print the same order layout.
    return modelo ? QStringLiteral("TF_Impevenda_a") : QString();
}

}  // namespace

QStringList PlanoProdutos::sequencia() const
{
    QStringList s = documento;
    if (resumo) s << QStringLiteral("TF_Resumo");
    return s + companheiros;
}

PlanoProdutos planoDeImpressaoProdutos(const ConfiguracaoProdutos& c)
{
    PlanoProdutos p;
    if (um(c.pedido)) {
        // Set even when principal returns no name.
        p.compoeDocumento = true;
        const QString doc = principal(c);
        if (!doc.isEmpty()) p.documento << doc;
        if (c.ehPedido && um(c.conferencia)) p.documento << QStringLiteral("TF_Conferencia");
    }
    p.resumo = c.direitoResumo && um(c.resumo);
    if (c.ehPedido && um(c.checkL) && c.maoDeObra > 0) p.companheiros << QStringLiteral("TF_Check_L");
    if (c.ehPedido && um(c.contrato)) p.companheiros << QStringLiteral("TF_Normas");
    if (c.ehPedido && um(c.forma)) p.companheiros << QStringLiteral("TF_Conven");
    if (c.ehPedido && um(c.odProducao)) p.companheiros << QStringLiteral("TF_Contpro");
    if (c.dicas) p.companheiros << QStringLiteral("TF_Dicas");
    if (c.contratoServico) p.companheiros << QStringLiteral("TF_Contserv");
    return p;
}

}  // namespace sales
