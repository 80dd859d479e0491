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

// What the statement reads for the choices: its tables, its conditions and
// its order. Every value is bound (DE, ATE and, for one seller, VENDEDOR).
struct Origem {
    QString tabelas, condicoes, ordem;
};

Origem origem(const Selecao& s)
{
    // The statement's shape comes from the choices.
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
    QString tabelas = QStringLiteral("CONTASR R JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA");
    QString periodo = QStringLiteral("%1 >= :DE AND %1 < :ATE").arg(coluna);
    if (s.vendedor) {
        tabelas = QStringLiteral("MOVIMENTO M LEFT JOIN CONTASR R ON R.C_VENDA = M.CODIGO");
        periodo = QStringLiteral("M.VENDEDOR = :VENDEDOR AND %1 + 0 >= :DE AND %1 + 0 < :ATE").arg(coluna);
    }
    return {tabelas, periodo + filtro, ordem};
}

void liga(Query& q, const Selecao& s)
{
    q.setParam("DE", s.de.startOfDay());
    // The whole last day, whatever time a date carries.
    q.setParam("ATE", s.ate.addDays(1).startOfDay());
    if (s.vendedor) q.setParam("VENDEDOR", *s.vendedor);
}

}  // namespace

Parcelas::Parcelas(Transaction& tr, const Selecao& s) : LinhasLidas(tr)
{
    const Origem o = origem(s);
    consulta().setSql(
        QStringLiteral("SELECT R.CODIGO, R.C_VENDA, C.CLI_NOME, %1, %2, %3, COALESCE(R.VALOR_PA, 0) AS VALOR_PA, "
                       "COALESCE(R.VALOR_PG, 0) AS VALOR_PG, (SELECT FIRST 1 T.DESCRI FROM TABDESH T WHERE "
                       "CAST(T.CODIGO AS VARCHAR(11)) = R.FPGTO) AS LOCAL FROM %4 LEFT JOIN CLIENTES C ON "
                       "C.CLI_NUMERO = R.C_CLIENTE WHERE %5 ORDER BY %6")
            .arg(partes("R.DTLAN", "DTLAN"), partes("R.DTVEN", "DTVEN"), partes("R.DTPGTO", "DTPGTO"), o.tabelas,
                 o.condicoes, o.ordem));
    liga(consulta(), s);
}

void Parcelas::aoAbrir(Query& q)
{
    // The fields are made anew whenever the statement runs: found again
    // here, not once per row.
    const auto data = [&](const char* c) {
        const QString n = QString::fromLatin1(c);
        return std::array<kit::db::Field*, 3>{&q.fieldByName(n + "_A"), &q.fieldByName(n + "_M"),
                                              &q.fieldByName(n + "_D")};
    };
    campos_ = {&q.fieldByName("CODIGO"), &q.fieldByName("C_VENDA"), &q.fieldByName("CLI_NOME"), data("DTLAN"),
               data("DTVEN"), data("DTPGTO"), &q.fieldByName("VALOR_PA"), &q.fieldByName("VALOR_PG"),
               &q.fieldByName("LOCAL")};
}

Linha Parcelas::le(Query&)
{
    const Campos& c = campos_;
    const auto data = [](const std::array<kit::db::Field*, 3>& d) { return dia(*d[0], *d[1], *d[2]); };
    return {static_cast<int>(c.codigo->asInteger()), static_cast<int>(c.venda->asInteger()), c.cliente->asString(),
            data(c.dtlan), data(c.dtven), data(c.dtpgto), c.parcela->asDouble(), c.pago->asDouble(),
            c.local->asString()};
}

int conta(Transaction& tr, const Selecao& s)
{
    const Origem o = origem(s);
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(o.tabelas, o.condicoes));
    liga(q, s);
    q.open();
    return static_cast<int>(q.field(0).asInteger());
}

}  // namespace situacaoVendedor
