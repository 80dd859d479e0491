#include "data/Comandos.h"

namespace data {

using kit::db::Query;

namespace {

void vincula(Query& q, const QVariantMap& params)
{
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
}

}  // namespace

int executa(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.execSql();
    return q.rowsAffected();
}

qint64 escalar(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.open();
    q.first();
    return q.eof() ? 0 : q.field(0).asInteger();
}

QStringList primeiraColuna(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
}

double ultimaCotacao(kit::db::Query& q)
{
    if (!q.active()) q.open();
    q.last();
    if (q.fetchedCount() == 0) return 0;
    return q.fieldByName("VALOR").asDouble();
}

}  // namespace data
