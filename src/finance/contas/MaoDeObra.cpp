#include "finance/contas/MaoDeObra.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/contas/Lancamentos.h"
#include "operations/Colocacao.h"

namespace maodeobra {

using kit::db::Query;
using kit::db::Transaction;

qint64 paga(Transaction& tr, const Pagamento& p)
{
    // The installer first: his account, held, must still be the one whose
    // balance the window filled in.
    colocacao::confereConta(tr, p.codcol, p.colocador, p.mostrada);
    // No sale is chosen in the window: the history names none.
    lancamentos::Lancamento l =
        lancamentos::pagamentoDeMaoDeObra(p.conta, p.valor, p.data, QString(), p.historico, p.plcon, p.documento);
    l.nCheque = p.documento;
    const lancamentos::Gravado g = lancamentos::lanca(tr, l);
    const qint64 codigo =
        data::escalar(tr, QStringLiteral("SELECT GEN_ID(GEN_COMICOLO_ID, 1) FROM RDB$DATABASE"), {});
    QVariantMap valores{{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("CODCAIXA"), g.caixa}};
    for (const auto& [coluna, v] : colocacao::linhaDePagamento(p.codcol, p.colocador, p.historico, p.valor, p.data))
        valores.insert(coluna, v);
    data::insere(tr, QStringLiteral("COMICOLO"), valores);
    return codigo;
}

Exclusao exclusao(const Linha& l)
{
    // Both kinds of payment are written with VENDA 0 and CLIENTE "Pagamento";
    // an installed item carries its sale and room.
    const bool pagamento = !l.venda.isNull() && l.venda.toLongLong() == 0 &&
                           l.cliente.toString() == colocacao::kClientePagamento;
    if (!pagamento) return Exclusao::NaoPermitida;
    return l.codcaixa.isNull() ? Exclusao::Sozinha : Exclusao::ComEstorno;
}

namespace {

// The payment's cash movement, as the cash book holds it.
lancamentos::Lancamento movimentoDoCaixa(Transaction& tr, const QVariant& codcaixa)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE FROM CAIXA "
                            "WHERE CODIGO = :C AND DEBIT >= 0.005"));
    q.setParam("C", codcaixa);
    q.open();
    q.first();
    if (q.eof()) data::recusa(kSemCaixa);
    lancamentos::Lancamento l;
    l.conta = q.fieldByName("CONTA").asString();
    l.lado = lancamentos::Lado::Debito;
    l.valor = q.fieldByName("DEBIT").asDouble();
    l.data = q.fieldByName("DTLAN").asDate();
    l.hist = q.fieldByName("HIST").asString();
    l.hist1 = q.fieldByName("HIST1").asString();
    l.plcon = q.fieldByName("PLCON").asString();
    l.numd = q.fieldByName("NUMD").asString();
    l.nCheque = q.fieldByName("N_CHEQUE").asString();
    l.titular = true;
    l.diario = lancamentos::Diario::Landeb;
    return l;
}

}  // namespace

Exclusao exclui(Transaction& tr, const Linha& l, const QDate& data)
{
    const Exclusao tipo = exclusao(l);
    if (tipo == Exclusao::NaoPermitida) data::recusa(kNaoEPagamento);
    // The row goes first, and only as the window showed it: a row deleted
    // at another workstation meanwhile is not reversed twice.
    int excluidas = 0;
    QVariantMap p{{"C", l.codigo},
                  {"P", colocacao::kClientePagamento},
                  {"D", l.debit},
                  {"CR", l.credi},
                  {"K", l.codcaixa}};
    const QString comoLida = data::aindaComoLido(l.lida, p, {{"CODIGO", l.codigo}});
    data::reintenta(
        [&] {
            excluidas = data::executa(
                tr,
                QStringLiteral("DELETE FROM COMICOLO WHERE CODIGO = :C AND VENDA = 0 AND CLIENTE = :P "
                               "AND DEBIT IS NOT DISTINCT FROM :D AND CREDI IS NOT DISTINCT FROM :CR "
                               "AND CODCAIXA IS NOT DISTINCT FROM :K") +
                    (comoLida.isEmpty() ? QString() : QStringLiteral(" AND ") + comoLida),
                p);
        },
        [](const kit::db::Error&) { return kEmUso; });
    if (excluidas != 1) data::recusa(kAlteradoEmOutraEstacao);
    if (tipo == Exclusao::ComEstorno) {
        const lancamentos::Lancamento pagamento = movimentoDoCaixa(tr, l.codcaixa);
        lancamentos::Lancamento e = lancamentos::estorno(pagamento, kHistEstorno, pagamento.hist1);
        e.data = data;
        lancamentos::lanca(tr, e);
    }
    return tipo;
}

}  // namespace maodeobra
