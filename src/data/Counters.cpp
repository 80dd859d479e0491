#include "data/Counters.h"

#include "data/Reintento.h"

#include <stdexcept>

namespace data {

const QStringList& counterColumns()
{
    static const QStringList columns{
        "ARQUITETO", "CLIENTES",   "FORNECEDORES", "FUNCIONARIOS", "G_PRODUTO", "G_SERVICO", "G_AMBIENTE",
        "MARCAS",    "PEDREIRO",   "PATRIMONIO",   "PRODUTOS",     "COLOCACAO", "VENDAS",    "VENDAS1",
        "COMPRAS",   "COMPRAS1",   "AGENDA",       "CONTATOS",     "TERCEIROS", "BOLETIM",   "CONTASP",
        "CONTASR",   "COMIARQ",    "COMISSOES",    "CAIXA",        "DOLAR",     "COMPRODU",  "CHEQUE"};
    return columns;
}

CounterPause setCounterPause(CounterPause p) { return definePausaReintento(std::move(p)); }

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
    // The row is held by another workstation's draw: its transaction ends
    // soon, and a read-committed draw then goes through.
    reintenta([&] { q.open(); },
              [&](const kit::db::Error&) {
                  return QString::fromUtf8("Não foi possível obter o próximo código de %1: outra estação está "
                                           "gravando ao mesmo tempo.")
                      .arg(c);
              });
    // With no row to update the statement returns an empty value.
    if (!q.active() || q.fieldByName(c).isNull())
        throw kit::db::DatasetError("Cannot perform this operation on an empty dataset");
    return q.fieldByName(c).asInt();
}

}  // namespace data
