#include "finance/receber/SituacaoVendedor.h"

#include <QVariant>

#include <array>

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

namespace {

// A date column read as its parts: a timestamp read whole makes a local
// date and time of every row, which costs more than the rest of the row.
QString partes(const QString& coluna, const QString& nome)
{
    return QStringLiteral("EXTRACT(YEAR FROM %1) AS %2_A, EXTRACT(MONTH FROM %1) AS %2_M, EXTRACT(DAY FROM %1) AS %2_D")
        .arg(coluna, nome);
}

QDate dia(kit::db::Field& ano, kit::db::Field& mes, kit::db::Field& d)
{
    if (ano.isNull()) return {};
    return QDate(static_cast<int>(ano.asInteger()), static_cast<int>(mes.asInteger()), static_cast<int>(d.asInteger()));
}

}  // namespace

std::vector<Linha> linhas(Transaction& tr, const Selecao& s)
{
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
    // Every seller: the period's instalments by their date index, each with
    // its sale. One seller: his sales by the seller index, then their
    // instalments; the outer join keeps that order, and the date is tested
    // on each instalment rather than through its index (a period of years
    // would otherwise be read whole for every sale).
    QString origem = QStringLiteral("CONTASR R JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA");
    QString periodo = QStringLiteral("%1 >= :DE AND %1 < :ATE").arg(coluna);
    if (s.vendedor) {
        origem = QStringLiteral("MOVIMENTO M LEFT JOIN CONTASR R ON R.C_VENDA = M.CODIGO");
        periodo = QStringLiteral("M.VENDEDOR = :VENDEDOR AND %1 + 0 >= :DE AND %1 + 0 < :ATE").arg(coluna);
    }
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT R.CODIGO, R.C_VENDA, C.CLI_NOME, %1, %2, %3, COALESCE(R.VALOR_PA, 0) AS VALOR_PA, "
                            "COALESCE(R.VALOR_PG, 0) AS VALOR_PG, (SELECT FIRST 1 T.DESCRI FROM TABDESH T WHERE "
                            "CAST(T.CODIGO AS VARCHAR(11)) = R.FPGTO) AS LOCAL FROM %4 LEFT JOIN CLIENTES C ON "
                            "C.CLI_NUMERO = R.C_CLIENTE WHERE %5%6 ORDER BY %7")
                 .arg(partes("R.DTLAN", "DTLAN"), partes("R.DTVEN", "DTVEN"), partes("R.DTPGTO", "DTPGTO"), origem,
                      periodo, filtro, ordem));
    q.setParam("DE", s.de.startOfDay());
    // The whole last day, whatever time a date carries.
    q.setParam("ATE", s.ate.addDays(1).startOfDay());
    if (s.vendedor) q.setParam("VENDEDOR", *s.vendedor);
    q.open();
    kit::db::Field &codigo = q.fieldByName("CODIGO"), &venda = q.fieldByName("C_VENDA"),
                   &cliente = q.fieldByName("CLI_NOME"), &parcela = q.fieldByName("VALOR_PA"),
                   &pago = q.fieldByName("VALOR_PG"), &local = q.fieldByName("LOCAL");
    auto data = [&](const char* c) {
        const QString n = QString::fromLatin1(c);
        return std::array<kit::db::Field*, 3>{&q.fieldByName(n + "_A"), &q.fieldByName(n + "_M"),
                                              &q.fieldByName(n + "_D")};
    };
    const auto dtlan = data("DTLAN"), dtven = data("DTVEN"), dtpgto = data("DTPGTO");
    std::vector<Linha> r;
    for (; !q.eof(); q.next())
        r.push_back({static_cast<int>(codigo.asInteger()), static_cast<int>(venda.asInteger()), cliente.asString(),
                     dia(*dtlan[0], *dtlan[1], *dtlan[2]), dia(*dtven[0], *dtven[1], *dtven[2]),
                     dia(*dtpgto[0], *dtpgto[1], *dtpgto[2]), parcela.asDouble(), pago.asDouble(), local.asString()});
    return r;
}

}  // namespace situacaoVendedor
