#include "kit/db/Db.h"

#include <QRegularExpression>

namespace kit::db {

namespace {

// Table and column names come from the program, never from what is typed;
// still, anything but a plain identifier is refused rather than spliced.
const QString& identifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!plain.match(name).hasMatch()) throw DatasetError("Invalid table or column name '" + name.toStdString() + "'");
    return name;
}

bool listed(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QString keyCondition(const QStringList& keys)
{
    if (keys.isEmpty()) throw DatasetError("A table's statements need its key");
    QStringList where;
    for (const QString& k : keys) where << QStringLiteral("%1 = :OLD_%1").arg(identifier(k));
    return where.join(QLatin1String(" and "));
}

}  // namespace

QStringList TableStatements::insertColumns() const
{
    QStringList out;
    for (const QString& c : keys + columns)
        if (!listed(out, c)) out << c;
    return out;
}

QString TableStatements::refreshSql() const
{
    return QStringLiteral("select * from %1 where %2").arg(identifier(table), keyCondition(keys));
}

QString TableStatements::insertSql() const
{
    QStringList names, values;
    for (const QString& c : insertColumns()) {
        names << identifier(c);
        values << QLatin1Char(':') + c;
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(identifier(table), names.join(QLatin1String(", ")), values.join(QLatin1String(", ")));
}

QString stillHolds(const QString& column, bool timestamp)
{
    const QString& c = identifier(column);
    if (!timestamp) return QStringLiteral("%1 is not distinct from :OLD_%1").arg(c);
    return QStringLiteral("(%1 is not distinct from :OLD_%1 or (%1 > :OLD_%1 and %1 < :OLDMS_%1))").arg(c);
}

std::optional<QVariant> oldValueParam(const QString& param, const std::function<QVariant(const QString&)>& old)
{
    if (param.startsWith(QLatin1String("OLD_"))) return old(param.mid(4));
    if (!param.startsWith(QLatin1String("OLDMS_"))) return std::nullopt;
    const QVariant v = old(param.mid(6));
    if (v.isNull()) return v;
    // The end of the millisecond read: what the server stores finer than
    // that lies below it.
    return QVariant(v.toDateTime().addMSecs(1));
}

QString TableStatements::modifySql(const QStringList& changed, const QStringList& timestamps) const
{
    QStringList sets, unchanged;
    for (const QString& c : alterable.isEmpty() ? insertColumns() : alterable) {
        if (!listed(changed, c)) continue;
        sets << QStringLiteral("%1 = :%1").arg(identifier(c));
        // Each column written must still hold what was read: a value another
        // workstation put there meanwhile is never overwritten unseen. Nulls
        // match nulls; texts and blobs compare by their content.
        if (!listed(keys, c)) unchanged << stillHolds(c, listed(timestamps, c));
    }
    if (sets.isEmpty()) return {};
    QString where = keyCondition(keys);
    if (!unchanged.isEmpty()) where += QLatin1String(" and ") + unchanged.join(QLatin1String(" and "));
    return QStringLiteral("update %1 set %2 where %3").arg(identifier(table), sets.join(QLatin1String(", ")), where);
}

QString TableStatements::deleteSql(const QStringList& read, const QStringList& timestamps) const
{
    // The row goes only while it holds what was read of each of its
    // columns: a row another workstation changed since stays, and the one
    // deleting it is told. Nulls match nulls; texts and blobs compare by
    // their content.
    QStringList held, conditions;
    for (const QString& c : insertColumns() + alterable) {
        if (listed(keys, c) || !listed(read, c) || listed(held, c)) continue;
        held << c;
        conditions << stillHolds(c, listed(timestamps, c));
    }
    QString where = keyCondition(keys);
    if (!conditions.isEmpty()) where += QLatin1String(" and ") + conditions.join(QLatin1String(" and "));
    return QStringLiteral("delete from %1 where %2").arg(identifier(table), where);
}

}  // namespace kit::db
