/*
 * Recomputes account balances, corrects expense codes and histories, and builds the queries for
 * the lists those corrections start from. The writing functions work in the caller's transaction;
 * row changes go through data::altera() with the values the list showed, so that a row changed
 * meanwhile is not overwritten. The list functions touch no database: they return SQL with its
 * parameters for the window to run.
 */
#include "finance/contas/Correcoes.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/contas/Lancamentos.h"

#include <QHash>

namespace correcoes {

QString nome(Tabela t) { return t == Tabela::Caixa ? QStringLiteral("CAIXA") : QStringLiteral("CONTASP"); }

double corrigeSaldo(kit::db::Transaction& tr, const QString& conta)
{
    kit::db::Query q(tr.database(), &tr);
    // RETURNING makes the update give back a row, which is why it is opened like a select. Credits
    // of 500 and debits of 120 leave 380.
    q.setSql(QStringLiteral("UPDATE CONTAS SET SALDO = (SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM "
                            "CAIXA WHERE CAIXA.CONTA = CONTAS.CONTA) WHERE CONTA = :CONTA RETURNING SALDO"));
    q.setParam("CONTA", conta);
    data::reintenta([&] { q.open(); }, [&](const kit::db::Error&) {
        return QStringLiteral("A conta %1 está sendo movimentada por outra estação neste momento.").arg(conta);
    });
    // COALESCE turns missing sums into 0, so an account without cash-book rows gets 0, not null; a
    // null balance here means that no account matched.
    if (!q.active() || q.fieldByName("SALDO").isNull()) data::recusa(lancamentos::kContaInexistente);
    return q.fieldByName("SALDO").asDouble();
}

QStringList colunasAtribuidas(Tabela tabela)
{
    // Must name the same columns that atribui() puts in `novos`, since their values as read are
    // what it compares.
    return tabela == Tabela::Caixa ? QStringList{"PLCON"} : QStringList{"PLCON", "HIST"};
}

void atribui(kit::db::Transaction& tr, Tabela tabela, qint64 codigo, const QString& plcon, const QString& descri,
             const QVariantMap& lida)
{
    // The code is cut to 5 characters and the name to 50; an empty name is stored as null.
    QVariantMap novos{{"PLCON", plcon.left(5)}};
    if (tabela == Tabela::Contasp) novos.insert("HIST", descri.isEmpty() ? QVariant() : QVariant(descri.left(50)));
    data::Alteracao a{nome(tabela), {{"CODIGO", codigo}}, lida, novos};
    a.ocupado = QStringLiteral("O lançamento %1 está sendo alterado em outra estação.").arg(codigo);
    data::altera(tr, a);
}

int corrigeTitulos(kit::db::Transaction& tr, const QList<TituloLido>& titulos)
{
    // Codes compare as the server compares them, trailing blanks aside.
    const auto codigo = [](QString s) {
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        return s;
    };
    // The chart's names, each code's first row: read once, in this transaction.
    QHash<QString, QVariant> nomes;
    {
        kit::db::Query q(tr.database(), &tr);
        q.setSql(QStringLiteral("SELECT PLCON, DESCRI FROM TABDES WHERE PLCON IS NOT NULL ORDER BY CODIGO"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const QString plcon = codigo(q.fieldByName("PLCON").asString());
            // insert() would replace an earlier entry, so the test keeps the first: of two rows
            // with one code, CODIGO 3 and 9, the name of 3 stays.
            if (!nomes.contains(plcon)) nomes.insert(plcon, q.fieldByName("DESCRI").value());
        }
    }
    int n = 0;
    for (const TituloLido& t : titulos) {
        const QVariant plcon = t.lida.value("PLCON");
        const auto achado = nomes.constFind(codigo(plcon.toString()));
        // Null is tested apart because its text is empty and would match a blank code in the
        // chart.
        if (plcon.isNull() || achado == nomes.constEnd()) continue;
        if (data::mesmoValor(t.lida.value("HIST"), *achado)) continue;
        // The name is the one of the code the list showed: the row must
        // still carry that code, as well as the history read.
        data::Alteracao a{nome(Tabela::Contasp), {{"CODIGO", t.codigo}}, t.lida, {{"HIST", *achado}}};
        // PLCON is not among the columns written, so its check is added by hand, bound to the code
        // as read, trailing blanks included.
        a.condicao = kit::db::stillHolds(QStringLiteral("PLCON"), false);
        a.parametros = {{"OLD_PLCON", plcon}};
        a.ocupado = QStringLiteral("O lançamento %1 está sendo alterado em outra estação.").arg(t.codigo);
        data::altera(tr, a);
        ++n;
    }
    return n;
}

Consulta lista(Tabela tabela, Ordem ordem)
{
    const char* coluna = ordem == Ordem::Codigo ? "PLCON" : ordem == Ordem::Historico ? "HIST" : "HIST1";
    return {QStringLiteral("Select * from %1 Order By %2").arg(nome(tabela), QLatin1String(coluna)), {}};
}

Consulta porHistorico(Tabela tabela, const QString& texto)
{
    // The condition is returned on its own too, so that a count made with it matches the list;
    // "luz" is bound as "%LUZ%".
    const QString onde = QStringLiteral("UPPER(HIST) LIKE :N");
    return {QStringLiteral("SELECT * FROM %1 WHERE %2 Order By PLCON").arg(nome(tabela), onde),
            {{"N", QStringLiteral("%") + texto.toUpper() + QStringLiteral("%")}},
            onde};
}

Consulta porPeriodo(Tabela tabela, const QDate& de, const QDate& ate)
{
    // The comparison is strict: a row with code 5000 itself, or with none, stays out.
    return {QStringLiteral("Select * from %1 WHERE DTLAN >= :DE and DTLAN <= :ATE and PLCON > '5000' Order By DTLAN")
                .arg(nome(tabela)),
            {{"DE", de}, {"ATE", ate}}};
}

}  // namespace correcoes
