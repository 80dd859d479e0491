#include "finance/receber/SituacaoVendedor.h"

#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace situacaoVendedor {

QString titulo(Data data, Condicao condicao)
{
    if (data == Data::Pagamento) return QStringLiteral("CONTAS RECEBIDAS COM DATA DE PAGAMENTO ENTRE:  ");
    const QString qual = data == Data::Vencimento ? QStringLiteral("VENCIMENTO") : QStringLiteral("DATA DE LANÇAMENTO");
    switch (condicao) {
    case Condicao::AReceber: return QStringLiteral("CONTAS A RECEBER COM %1 ENTRE:  ").arg(qual);
    case Condicao::Recebidas: return QStringLiteral("CONTAS RECEBIDAS COM %1 ENTRE:  ").arg(qual);
    case Condicao::Todas: return QStringLiteral("CONTAS A RECEBER E RECEBIDAS COM %1 ENTRE:  ").arg(qual);
    }
    return {};
}

int preencheTrabalho(Transaction& tr, const Selecao& s)
{
    {
        Query q(tr.database(), &tr);
        q.setSql(QStringLiteral("DELETE FROM X_RECTEMP WHERE USUARIO = :U"));
        q.setParam("U", s.usuario);
        q.execSql();
    }
    // The statement's shape comes from the choices; every value is bound.
    QString coluna = QStringLiteral("R.DTVEN");
    QString ordem = QStringLiteral("R.DTVEN, R.CODIGO");
    Condicao condicao = s.condicao;
    if (s.data == Data::Lancamento) coluna = QStringLiteral("R.DTLAN");
    if (s.data == Data::Pagamento) {
        coluna = QStringLiteral("R.DTPGTO");
        ordem = QStringLiteral("R.DTPGTO, R.CODIGO");
        condicao = Condicao::Recebidas;
    }
    QString filtro;
    if (condicao == Condicao::AReceber) filtro = QStringLiteral(" AND (R.HIST_PGTO IS NULL OR R.HIST_PGTO <> '1')");
    if (condicao == Condicao::Recebidas) filtro = QStringLiteral(" AND R.HIST_PGTO = '1'");
    if (s.vendedor) filtro += QStringLiteral(" AND M.VENDEDOR = :VENDEDOR");
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral(
                 "INSERT INTO X_RECTEMP (COD1, CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, DTPGTO, "
                 "SEQU, TIPO, HIST_PGTO, HIST1, USUARIO) "
                 "SELECT GEN_ID(GEN_X_RECTEMP_ID, 1), X.* FROM (SELECT R.CODIGO, R.C_VENDA, R.C_CLIENTE, R.DTLAN, "
                 "R.DTVEN, COALESCE(R.VALOR_PA, 0) AS VALOR_PA, COALESCE(R.VALOR_PG, 0) AS VALOR_PG, R.DTPGTO, R.SEQU, "
                 "R.TIPO, R.HIST_PGTO, R.FPGTO, CAST(:USUARIO AS INTEGER) AS USUARIO FROM CONTASR R JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA "
                 "WHERE %1 >= :DE AND %1 < :ATE%2 ORDER BY %3) X")
                 .arg(coluna, filtro, ordem));
    q.setParam("USUARIO", s.usuario);
    q.setParam("DE", s.de);
    // The whole last day, whatever time a date carries.
    q.setParam("ATE", s.ate.addDays(1));
    if (s.vendedor) q.setParam("VENDEDOR", *s.vendedor);
    q.execSql();
    // The statement says how many rows it wrote: no second pass over the
    // user's rows, which at this point still meet the ones just deleted.
    return q.rowsAffected();
}

}  // namespace situacaoVendedor
