#include "data/Counters.h"

#include "data/Operacao.h"

#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace data {

namespace {

// Between two tries the counter row is usually held by another
// workstation's save, which ends within a moment: 20, 40, 60, 80 ms, then
// 100 ms each, under two seconds in all.
void pauseBeforeRetry(int attempt) { QThread::msleep(static_cast<unsigned long>(20 * std::min(attempt, 5))); }

CounterPause& pause()
{
    static CounterPause p = pauseBeforeRetry;
    return p;
}

}  // namespace

const QStringList& counterColumns()
{
    static const QStringList columns{
        "ARQUITETO", "CLIENTES",   "FORNECEDORES", "FUNCIONARIOS", "G_PRODUTO", "G_SERVICO", "G_AMBIENTE",
        "MARCAS",    "PEDREIRO",   "PATRIMONIO",   "PRODUTOS",     "COLOCACAO", "VENDAS",    "VENDAS1",
        "COMPRAS",   "COMPRAS1",   "AGENDA",       "CONTATOS",     "TERCEIROS", "BOLETIM",   "CONTASP",
        "CONTASR",   "COMIARQ",    "COMISSOES",    "CAIXA",        "DOLAR",     "COMPRODU",  "CHEQUE"};
    return columns;
}

CounterPause setCounterPause(CounterPause p)
{
    CounterPause previous = pause();
    pause() = p ? std::move(p) : CounterPause(pauseBeforeRetry);
    return previous;
}

int nextCounter(kit::db::Transaction& tr, const QString& column)
{
    // The statement names the column from the fixed list, never the
    // caller's text.
    const QStringList& known = counterColumns();
    const qsizetype i = known.indexOf(column.trimmed().toUpper());
    if (i < 0) throw std::invalid_argument("not a counter of CODIFICADOR: " + column.toStdString());
    const QString& c = known.at(i);

    kit::db::Query q(tr.database(), &tr);
    q.setSql("UPDATE CODIFICADOR SET " + c + " = COALESCE(" + c + ", 0) + 1 RETURNING " + c);
    for (int attempt = 1;; ++attempt) {
        try {
            q.open();
            break;
        } catch (const kit::db::Error& e) {
            // The row is held by another workstation's draw: its transaction
            // ends soon, and a read-committed draw then goes through. A failed
            // statement leaves the caller's transaction as it was.
            if (!e.isUpdateConflict()) throw;
            if (attempt >= kCounterTries)
                throw Recusa(QString::fromUtf8("Não foi possível obter o próximo código de %1: outra estação está "
                                               "gravando ao mesmo tempo. Tente gravar novamente.\n\n%2")
                                 .arg(c, QString::fromUtf8(e.what())));
            pause()(attempt);
        }
    }
    // With no row to update the statement returns an empty value.
    if (!q.active() || q.fieldByName(c).isNull())
        throw kit::db::DatasetError("Cannot perform this operation on an empty dataset");
    return q.fieldByName(c).asInt();
}

}  // namespace data
