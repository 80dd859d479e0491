/*
 * Holds a dataset's rows in memory apart from any transaction, logs the changes made to them and
 * later writes that log to the database. load fills the buffer and lets the transaction go,
 * writeRow folds successive edits of a row into one log entry, and apply sends the entries through
 * write. The log is emptied only when nothing failed, so after a failure `tr` has to be rolled
 * back before the next apply, or changes already written would be sent again.
 */
#include "kit/db/DbInternal.h"

namespace kit::db {

void ClientDataset::load(Transaction& tr)
{
    close();
    // Changes not yet applied are dropped: their entries point at rows of the old buffer.
    log_.clear();
    failures_.clear();
    setTransaction(&tr);
    try {
        open();
        fetchWhole();
    } catch (...) {
        close();
        setTransaction(nullptr);
        throw;
    }
    // The rows are whole in memory: the transaction may end without
    // closing this dataset.
    setTransaction(nullptr);
}

void ClientDataset::writeRow(RowChange kind, const void* row)
{
    if (!tableStatements()) throw DatasetError("Cannot modify a read-only dataset");
    // Rows are recognised by their address in the buffer, which must therefore stay put while an
    // entry refers to it.
    auto it = std::find_if(log_.begin(), log_.end(), [row](const Change& c) { return c.row && c.row == row; });
    if (kind == RowChange::Insert) {
        log_.push_back({RowChange::Insert, row, {}, newValues(), {}});
        return;
    }
    if (kind == RowChange::Delete) {
        if (it != log_.end() && it->kind == RowChange::Insert) {
            // Made and gone before ever reaching the database.
            log_.erase(it);
            return;
        }
        // The row leaves the buffer, and its address may serve a new row:
        // a deletion is matched to no row afterwards.
        Change c{RowChange::Delete, nullptr, it != log_.end() ? it->before : oldValues(), {}, {}};
        // The deletion absorbs the earlier alteration and has already taken over its `before`, the
        // values the database still holds.
        if (it != log_.end()) log_.erase(it);
        log_.push_back(std::move(c));
        return;
    }
    // An alteration.
    const QStringList changed = changedColumns();
    if (it == log_.end()) {
        if (changed.isEmpty()) return;
        log_.push_back({RowChange::Modify, row, oldValues(), newValues(), changed});
        return;
    }
    // `before` stays as first logged: a column going from 1 to 2 and then to 3 is written once,
    // from 1 to 3. A row inserted earlier remains an insert, with the newer values.
    it->after = newValues();
    for (const QString& c : changed)
        if (!it->changed.contains(c)) it->changed << c;
}

int ClientDataset::apply(Transaction& tr)
{
    const int failed = write(tr);
    if (failed == 0) log_.clear();
    return failed;
}

int ClientDataset::apply(Transaction& tr, std::initializer_list<ClientDataset*> sets)
{
    int failed = 0;
    for (ClientDataset* d : sets) failed += d->write(tr);
    // One failure in one dataset keeps the logs of them all, since they share the transaction.
    if (failed == 0)
        for (ClientDataset* d : sets) d->log_.clear();
    return failed;
}

int ClientDataset::write(Transaction& tr)
{
    failures_.clear();
    const TableStatements* t = tableStatements();
    if (!t) throw DatasetError("Cannot modify a read-only dataset");
    const QStringList timestamps = timestampColumns();
    const QStringList read = readColumns();
    for (const Change& c : log_) {
        const std::vector<QVariant>& values = c.kind == RowChange::Delete ? c.before : c.after;
        auto value = [&](const QString& n) {
            // An insert has no earlier values, so an OLD_ name reads the new ones; the key in a
            // failure text depends on that.
            const auto& old = c.kind == RowChange::Insert ? c.after : c.before;
            if (auto v = oldValueParam(n, [&](const QString& col) { return boundValue(col, old); })) return *v;
            return boundValue(n, values);
        };
        QStringList key;
        for (const QString& k : t->keys) key << value(QStringLiteral("OLD_") + k).toString();
        try {
            const QString sql = c.kind == RowChange::Insert   ? t->insertSql()
                                : c.kind == RowChange::Delete ? t->deleteSql(read, timestamps)
                                                              : t->modifySql(c.changed, timestamps);
            if (sql.isEmpty()) continue;
            // No row touched raises no error by itself, so it is counted as a failure here.
            if (runStatement(sql, tr, value) == 0)
                failures_ << QStringLiteral("%1 %2: o registro foi excluído ou alterado em outra estação")
                                 .arg(t->table, key.join(QLatin1Char('/')));
        } catch (const std::exception& e) {
            // The loop goes on after an error, so one pass collects the failures of the whole log.
            failures_ << QStringLiteral("%1 %2: %3").arg(t->table, key.join(QLatin1Char('/')), QString::fromStdString(e.what()));
        }
    }
    return static_cast<int>(failures_.size());
}

}  // namespace kit::db
