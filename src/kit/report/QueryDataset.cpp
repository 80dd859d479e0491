/*
 * Lets a report walk a database query and read its fields. Moves go straight to the query, whose
 * cursor is the one position kept, and linhasDaLista picks the query a printout should walk.
 */
#include "kit/report/QueryDataset.h"

#include "kit/db/Db.h"

namespace kit::report {

void QueryDataset::first() { q_.first(); }
void QueryDataset::next() { q_.next(); }
void QueryDataset::prior() { q_.prior(); }
bool QueryDataset::eof() const { return q_.eof(); }

QVariant QueryDataset::value(const QString& field) const
{
    kit::db::Field& f = q_.fieldByName(field);
    // A null field becomes an invalid variant, which a masked data field prints as nothing.
    return f.isNull() ? QVariant() : f.value();
}

QString QueryDataset::text(const QString& field) const
{
    kit::db::Field& f = q_.fieldByName(field);
    // Dates and numbers read as the program shows them everywhere, whatever
    // text the database layer would make of them.
    switch (f.type()) {
    case kit::db::FieldType::Date:
    case kit::db::FieldType::DateTime:
    case kit::db::FieldType::Time:
    case kit::db::FieldType::Double:
    case kit::db::FieldType::Numeric:
        // Reading through value() hands a null on as an invalid variant.
        return variantText(value(field));
    default:
        return f.asString();
    }
}

kit::db::Query& linhasDaLista(kit::db::Query& lista, kit::db::Query& releitura)
{
    if (!lista.active() || lista.allFetched() || lista.filtered()) return lista;
    // The caller may pass it still open from an earlier layout.
    releitura.close();
    releitura.setDatabase(lista.database());
    releitura.setTransaction(lista.transaction());
    releitura.setReadOnly(true);
    releitura.setUnidirectional(true);
    releitura.setSql(lista.sqlText());
    for (const QString& nome : lista.paramNames()) releitura.setParam(nome, lista.paramByName(nome).value);
    releitura.open();
    return releitura;
}

}  // namespace kit::report
