#include "finance/receber/Programacao.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/receber/Baixas.h"
#include "kit/text/Text.h"

#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

using kit::db::Query;
using kit::db::Transaction;
using kit::text::centavos;

namespace programacao {

namespace {

struct Parcela {
    int venda = 0;
    QDate vencimento;
    qint64 valorPa = 0, valorPg = 0;   // cents
    QVariant histPgto;
};

Parcela le(Transaction& tr, qint64 codigo)
{
    const baixas::Parcela b = baixas::carrega(tr, codigo);
    return {b.venda, b.vencimento, centavos(b.valorPa), centavos(b.valorPg), b.histPgto};
}

// The commission rows riding on the instalment in `tabela`: those naming it
// in C_PARCELA, and those of its sale due on its day that name no
// instalment; credits only.
std::vector<std::pair<qint64, qint64>> comissoes(Transaction& tr, const QString& tabela, qint64 codigo, const Parcela& p)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT CODIGO, COMISSAO_ARQ FROM %1 WHERE C_VENDA = :V AND (TIPO IS NULL OR TIPO <> '0') "
                            "AND (C_PARCELA = :P OR ((C_PARCELA IS NULL OR C_PARCELA = 0) AND DATA_VENCIMENTO = :D)) "
                            "ORDER BY CODIGO")
                 .arg(tabela));
    q.setParam("V", p.venda);
    q.setParam("P", codigo);
    q.setParam("D", p.vencimento.isValid() ? QVariant(p.vencimento) : QVariant());
    q.open();
    std::vector<std::pair<qint64, qint64>> r;
    for (; !q.eof(); q.next()) r.emplace_back(q.field(0).asInteger(), centavos(q.field(1).asDouble()));
    return r;
}

QString colunasComissao(const QString& tabela)
{
    QString c = QStringLiteral("C_VENDA, TIPO, CODCLI, NOMCLI, DATA, CODVEN, VENDEDOR, REP_COM, ARQUITETO, TIPO_ATEND, "
                               "ENTREGA, DESCONTO");
    if (tabela == QLatin1String("COMISSOES")) c += QStringLiteral(", OBS, MAODEOBRA");
    return c;
}

void exigeData(const QDate& d)
{
    if (!d.isValid()) data::recusa(kVencimentoInvalido);
}

// One write of commission row `codigo`, waiting a moment while another
// workstation (the cash desk releasing it, say) holds it.
void escreveComissao(Transaction& tr, qint64 codigo, const QString& sql, const QVariantMap& p)
{
    data::escreve(tr, sql, p, QStringLiteral("A comissão %1 está sendo alterada em outra estação.").arg(codigo),
                  QStringLiteral("A comissão %1 foi excluída em outra estação. Nada foi gravado.").arg(codigo));
}

QString parcelaOcupada(qint64 codigo)
{
    return QStringLiteral("A parcela %1 está sendo alterada em outra estação.").arg(codigo);
}

}  // namespace

baixas::Parcela::Estado comoMostrada(const baixas::Parcela& p)
{
    baixas::Parcela::Estado e = p.estado;
    e.emplace_back(QStringLiteral("DTVEN"), p.vencimento.isValid() ? QVariant(p.vencimento) : QVariant());
    return e;
}

qint64 programa(Transaction& tr, const Programa& p)
{
    // Money is never moved on an instalment from a state nobody saw.
    if (p.mostrada.empty()) throw std::logic_error("the instalment as shown was not given");
    const qint64 valor = centavos(p.valor);
    if (valor <= 0) data::recusa(kValorErrado);
    if (p.forma < 0) data::recusa(kInformarForma);
    exigeData(p.vencimento);

    // The instalment is taken, and held to the commit, only while it is as
    // the cashier saw it: what remains of it, the part's share of its
    // commission and what the new part copies of it are then worked out
    // from figures the cashier saw, and another workstation's receipt or
    // split is never written over.
    data::Exclusao tomada;
    tomada.tabela = QStringLiteral("CONTASR");
    tomada.chave = {{QStringLiteral("CODIGO"), p.parcela}};
    for (const auto& [coluna, lido] : p.mostrada) tomada.lidos.insert(coluna, lido);
    tomada.ocupado = parcelaOcupada(p.parcela);
    if (!data::tomaComoLida(tr, tomada, kParcelaInexistente)) throw kit::db::RowChangedElsewhere();
    const Parcela antes = le(tr, p.parcela);
    if (antes.valorPa < valor + antes.valorPg) data::recusa(kSemSaldo);

    const qint64 codigo = [&] {
        Query q(tr.database(), &tr);
        q.setSql(QStringLiteral("SELECT GEN_ID(GEN_CONTASR_ID, 1) FROM RDB$DATABASE"));
        q.open();
        return q.field(0).asInteger();
    }();
    Query novo(tr.database(), &tr);
    novo.setSql(QStringLiteral(
        "INSERT INTO CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, DATAD, VALOR_PA, VALOR_PG, SEQU, TIPO, "
        "HIST_PGTO, PLCON, CONTABIL, MULTA, JUROS, CARTORIO, TARIFA, PARCELA, FPGTO) "
        "SELECT :K, C_VENDA, C_CLIENTE, CLIENTE, :HOJE, :VENC, DATAD, :VALOR, 0, SEQU, '6', "
        "HIST_PGTO, PLCON, CONTABIL, MULTA, JUROS, CARTORIO, TARIFA, PARCELA, :FPGTO FROM CONTASR WHERE CODIGO = :C"));
    novo.setParam("HOJE", p.hoje);
    novo.setParam("VENC", p.vencimento);
    novo.setParam("VALOR", valor / 100.0);
    novo.setParam("FPGTO", QString::number(p.forma));
    novo.setParam("C", p.parcela);
    novo.setParam("K", codigo);
    novo.execSql();

    // The part counts as received on the instalment it came from, which is
    // settled when nothing of it remains.
    const qint64 pago = antes.valorPg + valor;
    if (baixas::escreveParcela(tr, p.parcela,
                               QStringLiteral("UPDATE CONTASR SET VALOR_PG = :PG, DTPGTO = :VENC%1 WHERE CODIGO = :C")
                                   .arg(antes.valorPa - pago <= 0 ? QStringLiteral(", HIST_PGTO = '1'") : QString()),
                               {{"PG", pago / 100.0}, {"VENC", p.vencimento}, {"C", p.parcela}}) != 1)
        throw kit::db::RowChangedElsewhere();

    for (const QString& tabela : {QStringLiteral("COMISSOES"), QStringLiteral("COMIARQ")}) {
        for (const auto& [linha, comissao] : comissoes(tr, tabela, p.parcela, antes)) {
            // The commission left on the instalment covers what remains of it.
            const qint64 restante = antes.valorPa - antes.valorPg;
            const qint64 parte = restante <= 0 ? 0 : (comissao * valor + restante / 2) / restante;
            Query q(tr.database(), &tr);
            q.setSql(QStringLiteral("INSERT INTO %1 (CODIGO, C_PARCELA, %2, VALOR, COMISSAO_ARQ, DATA_PGTO, VALOR_PGTO, "
                                    "HIST_PGTO, DATA_VENCIMENTO) SELECT GEN_ID(GEN_%1_ID, 1), :P, %2, :VALOR, :PARTE, "
                                    "NULL, 0, '0', :VENC FROM %1 WHERE CODIGO = :C")
                         .arg(tabela, colunasComissao(tabela)));
            q.setParam("P", codigo);
            q.setParam("VALOR", valor / 100.0);
            q.setParam("PARTE", parte / 100.0);
            q.setParam("VENC", p.vencimento);
            q.setParam("C", linha);
            q.execSql();
            escreveComissao(tr, linha, QStringLiteral("UPDATE %1 SET COMISSAO_ARQ = :RESTO WHERE CODIGO = :C").arg(tabela),
                            {{"RESTO", (comissao - parte) / 100.0}, {"C", linha}});
        }
    }
    return codigo;
}

void alteraDados(Transaction& tr, const Dados& d)
{
    exigeData(d.vencimento);
    if (centavos(d.lida.value(QStringLiteral("VALOR_PG")).toDouble()) != 0) data::recusa(kPossuiRecebimento);
    data::Alteracao a;
    a.tabela = QStringLiteral("CONTASR");
    a.chave = {{QStringLiteral("CODIGO"), d.parcela}};
    a.lidos = d.lida;
    a.novos = {{QStringLiteral("DTVEN"), data::dataOuNula(d.vencimento)},
               {QStringLiteral("VALOR_PA"), centavos(d.valor) / 100.0},
               {QStringLiteral("FPGTO"), d.forma < 0 ? QVariant() : QVariant(QString::number(d.forma))}};
    // Nothing received since either: a receipt or a split at another
    // workstation refuses the change as much as a change of its figures.
    a.condicao = QStringLiteral("ABS(COALESCE(VALOR_PG, 0)) < 0.005");
    a.ocupado = parcelaOcupada(d.parcela);
    const auto muda = [&](const QString& coluna) { return !data::mesmoValor(d.lida.value(coluna), a.novos.value(coluna)); };
    const bool vencimento = muda(QStringLiteral("DTVEN")), valor = muda(QStringLiteral("VALOR_PA"));
    data::altera(tr, a);

    // The commission rows follow the due date and amount this change moved,
    // and only those: what another workstation moved of the other one
    // stays. Nothing but this change writes those two columns of an
    // existing row, and the instalment's write above, which holds it now,
    // found it as shown: so they are as this change expects them.
    if (!vencimento && !valor) return;
    Parcela antes = le(tr, d.parcela);
    // The rows of its day that name no instalment are found by the day
    // they were due on.
    if (vencimento) antes.vencimento = d.lida.value(QStringLiteral("DTVEN")).toDate();
    QStringList sets;
    QVariantMap params;
    if (vencimento) {
        sets << QStringLiteral("DATA_VENCIMENTO = :VENC");
        params.insert(QStringLiteral("VENC"), a.novos.value(QStringLiteral("DTVEN")));
    }
    if (valor) {
        sets << QStringLiteral("VALOR = :VALOR");
        params.insert(QStringLiteral("VALOR"), a.novos.value(QStringLiteral("VALOR_PA")));
    }
    for (const QString& tabela : {QStringLiteral("COMISSOES"), QStringLiteral("COMIARQ")})
        for (const auto& c : comissoes(tr, tabela, d.parcela, antes)) {
            params.insert(QStringLiteral("C"), c.first);
            escreveComissao(tr, c.first,
                            QStringLiteral("UPDATE %1 SET %2 WHERE CODIGO = :C").arg(tabela, sets.join(QStringLiteral(", "))),
                            params);
        }
}

QString colunaDaMarca(Documento d)
{
    return d == Documento::Duplicata ? QStringLiteral("IE_D") : QStringLiteral("IE_B");
}

void marcaImpresso(Transaction& tr, qint64 parcela, Documento d, const QVariant& lida)
{
    data::Alteracao a;
    a.tabela = QStringLiteral("CONTASR");
    a.chave = {{QStringLiteral("CODIGO"), parcela}};
    a.lidos = {{colunaDaMarca(d), lida}};
    a.novos = {{colunaDaMarca(d), QStringLiteral("1")}};
    a.ocupado = parcelaOcupada(parcela);
    data::altera(tr, a);
}

void gravaEncargos(Transaction& tr, qint64 parcela, double multa, double tarifa, double desconto,
                   const QVariantMap& lida)
{
    // Kept for the receipt, they meet the receipt's own bounds now, so that
    // no figure is stored that the receipt would refuse: the discount at
    // most what is open on the instalment as it stands.
    baixas::validaEncargo(multa, baixas::kCampoMulta);
    baixas::validaEncargo(tarifa, baixas::kCampoTarifa);
    const std::optional<baixas::Parcela> agora = baixas::procura(tr, parcela);
    if (!agora) throw kit::db::RowChangedElsewhere();
    baixas::validaDesconto(*agora, desconto);
    data::Alteracao a;
    a.tabela = QStringLiteral("CONTASR");
    a.chave = {{QStringLiteral("CODIGO"), parcela}};
    a.lidos = lida;
    a.novos = {{QStringLiteral("MULTA"), centavos(multa) / 100.0},
               {QStringLiteral("TARIFA"), centavos(tarifa) / 100.0},
               {QStringLiteral("CARTORIO"), centavos(desconto) / 100.0}};
    // What is open is still what the discount was bounded by.
    a.condicao = QStringLiteral("ABS(COALESCE(VALOR_PA, 0) - :PA_AGORA) < 0.005 AND "
                                "ABS(COALESCE(VALOR_PG, 0) - :PG_AGORA) < 0.005");
    a.parametros = {{QStringLiteral("PA_AGORA"), agora->valorPa}, {QStringLiteral("PG_AGORA"), agora->valorPg}};
    a.ocupado = parcelaOcupada(parcela);
    data::altera(tr, a);
}

Cobranca cobranca(Transaction& tr, int cliente)
{
    Query c(tr.database(), &tr);
    c.setSql(QStringLiteral("SELECT CLI_END_COB, CLI_CIDADE_COB, CLI_BAIRRO_COB, CLI_UF_COB, CLI_CEP_COB, CLI_CPF "
                            "FROM CLIENTES WHERE CLI_NUMERO = :N"));
    c.setParam("N", cliente);
    c.open();
    if (c.eof()) return {};
    return {c.field(0).asString(), c.field(1).asString(), c.field(2).asString(),
            c.field(3).asString(), c.field(4).asString(), c.field(5).asString()};
}

}  // namespace programacao
