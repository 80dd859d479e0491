/*
 * Wraps the InterBase/Firebird client API: attaching to a database, running transactions on it and
 * converting text to and from the connection's character set. A Connection lists its Transactions,
 * and a Transaction its Queries, through plain pointers without owning them, so the destructors
 * here have to undo those links. The database name and parameters must be set before attaching. A
 * transaction starts by itself when its handle is asked for, and a final commit or rollback closes
 * its queries first.
 */
#include "kit/db/DbInternal.h"
#include "kit/text/Text.h"

#include <atomic>
#include <string_view>

#include <time.h>

namespace kit::db {

using namespace detail;

// A TZ already in the environment wins. With TZ naming the file, the C library need not look at
// /etc/localtime again on later conversions. This changes the process environment, so it belongs
// before other threads start.
void readLocalTimeZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

// ---------------------------------------------------------------------------
// Error

Error::Error(const std::string& message, long sqlCode, std::vector<long> gdsCodes)
    : std::runtime_error(message), sqlCode_(sqlCode), gds_(std::move(gdsCodes))
{
}

// One error can carry several codes, so the whole list is searched.
bool Error::hasCode(long gds) const
{
    return std::find(gds_.begin(), gds_.end(), gds) != gds_.end();
}

bool Error::isRecordDeleted() const
{
    // RowChangedElsewhere sets this flag; it has no server code that the tests below could find.
    if (noRowFound_) return true;
    // Another workstation deleted the row after this write read it: the
    // server says so in this text, which has no code of its own...
    if (hasCode(isc_random) && std::string_view(what()).find("cannot update erased record") != std::string_view::npos)
        return true;
    // ...or, once the deleted row has been collected, finds nothing left of
    // it when it fetches the row again to write it.
    return hasCode(isc_no_cur_rec);
}

// A deleted row counts as a conflict too, so a caller who treats the two differently must ask
// isRecordDeleted first.
bool Error::isUpdateConflict() const
{
    return hasCode(isc_lock_conflict) || hasCode(isc_update_conflict) || hasCode(isc_deadlock) || isRecordDeleted();
}

RowChangedElsewhere::RowChangedElsewhere() : Error(kRowChangedElsewhere.toStdString()) { noRowFound_ = true; }

// ---------------------------------------------------------------------------
// Connection

namespace {
// The number of the latest attachment of any connection of the process.
std::atomic<quint64> lastAttachment{0};
}  // namespace

Connection::Connection() : statements_(std::make_unique<detail::StatementCache>()) {}

// A destructor must not throw, so an error while closing is dropped. The transactions still
// registered are then told, because their pointer to this connection is about to dangle.
Connection::~Connection()
{
    try {
        close();
    } catch (...) {
    }
    for (Transaction* t : transactions_) t->detachFromDatabase();
}

// Names match without regard to case: setting "password" after "Password" replaces the value and
// adds no second entry.
void Connection::setParam(const QString& name, const QString& value)
{
    for (auto& p : params_) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    params_.emplace_back(name, value);
}

QString Connection::param(const QString& name) const
{
    for (const auto& p : params_)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) return p.second;
    return {};
}

namespace {
// An item is a tag byte, a length byte and the value. One byte counts no further than 255, hence
// the same cap on the length and on the bytes appended.
void dpbAdd(std::string& dpb, char tag, const QByteArray& value)
{
    dpb += tag;
    dpb += static_cast<char>(std::min<int>(static_cast<int>(value.size()), 255));
    dpb.append(value.constData(), std::min<int>(static_cast<int>(value.size()), 255));
}
}  // namespace

void Connection::open()
{
    if (connected()) return;
    std::string dpb;
    dpb += static_cast<char>(isc_dpb_version1);
    const QString user = param("User_Name").isEmpty() ? param("user_name") : param("User_Name");
    if (!user.isEmpty()) dpbAdd(dpb, isc_dpb_user_name, user.toUtf8());
    const QString pwd = param("Password");
    if (!pwd.isEmpty()) dpbAdd(dpb, isc_dpb_password, pwd.toUtf8());
    const QString cs = param("lc_ctype");
    if (!cs.isEmpty()) dpbAdd(dpb, isc_dpb_lc_ctype, cs.toLatin1());
    // encode, decode and unstorable choose between UTF-8 and Latin-1 by this flag, so it has to
    // follow the character set asked for in this attachment.
    utf8_ = cs.compare("UTF8", Qt::CaseInsensitive) == 0;
    const QString role = param("sql_role_name");
    if (!role.isEmpty()) dpbAdd(dpb, isc_dpb_sql_role_name, role.toLatin1());
    dpb += static_cast<char>(isc_dpb_sql_dialect);
    // The length byte of the dialect item: a single byte of value follows.
    dpb += static_cast<char>(1);
    dpb += static_cast<char>(dialect_);

    ISC_STATUS_ARRAY st;
    const QByteArray path = databaseName_.toLocal8Bit();
    isc_db_handle h = 0;
    // The attach works on a local handle, so connected() turns true only once it has succeeded.
    check(isc_attach_database(st, 0, path.constData(), &h, static_cast<short>(dpb.size()), dpb.data()), st);
    handle_ = h;
    // Each attach draws a new number, which tells a reconnection from the attachment before it; 0
    // stands for none.
    attachment_ = ++lastAttachment;
}

void Connection::createDatabase(int pageSize)
{
    if (connected()) throw DatasetError("Database is already connected");
    QString user = param("User_Name");
    if (user.isEmpty()) user = QStringLiteral("SYSDBA");
    QString cs = param("lc_ctype");
    if (cs.isEmpty()) cs = QStringLiteral("ISO8859_1");
    // Doubling a quote keeps the value inside its literal: d'agua becomes 'd''agua'.
    auto quoted = [](QString s) { return "'" + s.replace('\'', "''") + "'"; };
    // CREATE DATABASE takes no parameters; the path and credentials come
    // from the installer, never from a window, and are quoted here.
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE %4 DEFAULT CHARACTER SET %5")
                      .arg(quoted(databaseName_), quoted(user), quoted(param("Password")))
                      .arg(pageSize)
                      .arg(cs);
    const QByteArray s = sql.toUtf8();
    ISC_STATUS_ARRAY st;
    isc_db_handle h = 0;
    isc_tr_handle t = 0;
    check(isc_dsql_execute_immediate(st, &h, &t, 0, s.constData(), static_cast<unsigned short>(dialect_), nullptr), st);
    // CREATE DATABASE leaves the client attached to the new database, so no open() has to follow.
    handle_ = h;
    attachment_ = ++lastAttachment;
    utf8_ = cs.compare("UTF8", Qt::CaseInsensitive) == 0;
}

void Connection::close()
{
    if (!connected()) return;
    // Walking a copy keeps the loop valid should a transaction leave the list while it is being
    // ended.
    auto trs = transactions_;
    for (Transaction* t : trs) {
        if (!t->active()) continue;
        EndAction a = t->defaultAction();
        // A retaining end would leave the transaction active, and the server refuses to detach
        // while one is, so the final form is used.
        if (a == EndAction::CommitRetaining) a = EndAction::Commit;
        if (a == EndAction::RollbackRetaining) a = EndAction::Rollback;
        try {
            t->end(a);
        } catch (...) {
            // A failed end falls back to a rollback, and if that fails as well the remaining
            // transactions still get their turn.
            try { t->rollback(); } catch (...) {}
        }
    }
    // Prepared statements belong to the attachment and are released while it still exists.
    statements_->clear();
    ISC_STATUS_ARRAY st;
    isc_db_handle h = handle_;
    // Cleared before the call, so the connection counts as closed even if the detach reports an
    // error.
    handle_ = 0;
    attachment_ = 0;
    check(isc_detach_database(st, &h), st);
}

void Connection::dropDatabase()
{
    if (!connected()) throw DatasetError("Database not assigned or not connected");
    auto trs = transactions_;
    for (Transaction* t : trs) {
        if (!t->active()) continue;
        try {
            // Rolled back whatever their default action is, as the data is about to go.
            t->rollback();
        } catch (...) {
        }
    }
    statements_->clear();
    ISC_STATUS_ARRAY st;
    isc_db_handle h = handle_;
    check(isc_drop_database(st, &h), st);
    // Unlike in close(), the handle is cleared only after success: if the drop is refused, the
    // connection stays attached.
    handle_ = 0;
    attachment_ = 0;
}

bool Connection::connected() const { return handle_ != 0; }

void* Connection::handle()
{
    if (!connected()) throw DatasetError("Database not assigned or not connected");
    return &handle_;
}

void Connection::executeImmediate(const QString& sql)
{
    // DDL or maintenance: the idle prepared statements would keep a table
    // from being altered.
    statements_->clear();
    // The statement gets a transaction of its own and is committed at once, whatever other
    // transactions of the connection are doing.
    Transaction t(this);
    t.start();
    const QByteArray s = encode(sql);
    ISC_STATUS_ARRAY st;
    try {
        check(isc_dsql_execute_immediate(st, static_cast<isc_db_handle*>(handle()), static_cast<isc_tr_handle*>(t.handle()), 0,
                                         s.constData(), static_cast<unsigned short>(dialect_), nullptr),
              st);
        t.commit();
    } catch (...) {
        // Done here and not left to the destructor, which would apply the default action to the
        // failed work.
        t.rollback();
        throw;
    }
}

// Generators stand outside transactions: a number drawn is not given back by a rollback, so unused
// ones leave gaps. An increment of 0 reads the current value without moving it.
qint64 Connection::generatorValue(const QString& generator, int increment)
{
    Transaction t(this);
    Query q(this, &t);
    q.setSql(QStringLiteral("select gen_id(%1, %2) from RDB$DATABASE").arg(generator).arg(increment));
    q.open();
    const qint64 v = q.field(0).asInteger();
    q.close();
    t.commit();
    return v;
}

void Connection::registerTransaction(Transaction* t)
{
    if (std::find(transactions_.begin(), transactions_.end(), t) == transactions_.end()) transactions_.push_back(t);
}

void Connection::unregisterTransaction(Transaction* t)
{
    transactions_.erase(std::remove(transactions_.begin(), transactions_.end(), t), transactions_.end());
}

// Latin-1 has no place for characters above 0xFF; checkStorable is there to refuse them before
// they get this far.
QByteArray Connection::encode(const QString& text) const
{
    return utf8_ ? text.toUtf8() : text.toLatin1();
}

// Returns the first character the database cannot hold, or a null QChar if there is none. In
// Latin-1 "ç" (0xE7) fits and "€" (0x20AC) does not.
QChar Connection::unstorable(const QString& text) const
{
    if (utf8_) return {};
    for (const QChar c : text)
        if (c.unicode() > 0xFF) return c;
    return {};
}

// Characters are checked before length, so a text failing both reports the character. A `maxChars`
// of 0 or less sets no limit, and the length counts UTF-16 units, so an emoji takes two.
void checkStorable(const Connection& db, const QString& field, const QString& text, int maxChars, const QString& label)
{
    const QString& shownName = label.isEmpty() ? field : label;
    if (const QChar c = db.unstorable(text); !c.isNull()) {
        // A character outside the Latin alphabet may be half of a pair (emoji).
        const int at = static_cast<int>(text.indexOf(c));
        // Both halves of the pair are shown, since one alone is not a readable character.
        const QString shown = c.isHighSurrogate() && at + 1 < text.size() ? text.mid(at, 2) : QString(c);
        throw DatasetError(
            [=](const QString& n) {
                return QStringLiteral("O campo \"%1\" não aceita o caractere \"%2\": o banco de dados guarda "
                                      "apenas letras, números e sinais do alfabeto latino.")
                    .arg(n, shown);
            },
            shownName, field);
    }
    if (maxChars > 0 && text.size() > maxChars) {
        const qsizetype size = text.size();
        throw DatasetError(
            [=](const QString& n) {
                return kit::text::fieldAcceptsAtMost(n, QStringLiteral("%1 caracteres").arg(maxChars)) +
                       QStringLiteral("; o texto tem %1.").arg(size);
            },
            shownName, field);
    }
}

QString Connection::decode(const char* data, int len) const
{
    return utf8_ ? QString::fromUtf8(data, len) : QString::fromLatin1(data, len);
}

// ---------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Connection* db) { setDatabase(db); }

Transaction::~Transaction()
{
    // Work still open ends by the default action, in its final form, with a rollback as fallback.
    // Errors are dropped because a destructor must not throw.
    if (active() && db_ && db_->connected()) {
        EndAction a = defaultAction_;
        if (a == EndAction::CommitRetaining) a = EndAction::Commit;
        if (a == EndAction::RollbackRetaining) a = EndAction::Rollback;
        try {
            end(a);
        } catch (...) {
            try { rollback(); } catch (...) {}
        }
    }
    // The queries may live longer than this transaction and must not keep a pointer to it.
    for (Query* q : queries_) q->setTransaction(nullptr);
    if (db_) db_->unregisterTransaction(this);
}

void Transaction::setDatabase(Connection* db)
{
    if (db_ == db) return;
    // A transaction handle is tied to its attachment, so the database can change only between
    // transactions. Setting the same one again has already returned above.
    if (active()) throw DatasetError("Cannot change the database of an active transaction");
    if (db_) db_->unregisterTransaction(this);
    db_ = db;
    if (db_) db_->registerTransaction(this);
}

bool Transaction::active() const { return handle_ != 0; }

void Transaction::start()
{
    // Starting twice does no harm: the running transaction is kept, with the parameters it started
    // with.
    if (active()) return;
    if (!db_) throw DatasetError("Transaction has no database");
    std::string tpb;
    // Without parameters the buffer stays empty, and the server uses its default: a read-write
    // snapshot that waits on locks.
    if (!params_.isEmpty()) {
        tpb += static_cast<char>(isc_tpb_version3);
        for (const QString& p : params_) {
            // Case and surrounding blanks do not matter, and an empty entry is skipped. An unknown
            // word throws before anything is started.
            const QString k = p.trimmed().toLower();
            if (k == "read_committed") tpb += static_cast<char>(isc_tpb_read_committed);
            else if (k == "rec_version") tpb += static_cast<char>(isc_tpb_rec_version);
            else if (k == "no_rec_version") tpb += static_cast<char>(isc_tpb_no_rec_version);
            else if (k == "nowait") tpb += static_cast<char>(isc_tpb_nowait);
            else if (k == "wait") tpb += static_cast<char>(isc_tpb_wait);
            else if (k == "concurrency") tpb += static_cast<char>(isc_tpb_concurrency);
            else if (k == "consistency") tpb += static_cast<char>(isc_tpb_consistency);
            else if (k == "read") tpb += static_cast<char>(isc_tpb_read);
            else if (k == "write") tpb += static_cast<char>(isc_tpb_write);
            else if (!k.isEmpty()) throw DatasetError("Unknown transaction parameter: " + k.toStdString());
        }
    }
    ISC_STATUS_ARRAY st;
    isc_tr_handle h = 0;
    // The 1 is the number of databases taking part; one handle and one parameter buffer follow for
    // it.
    check(isc_start_transaction(st, &h, 1, static_cast<isc_db_handle*>(db_->handle()), static_cast<unsigned short>(tpb.size()),
                                tpb.empty() ? nullptr : tpb.data()),
          st);
    handle_ = h;
}

void* Transaction::handle()
{
    // Asking for the handle is enough to open a transaction, so one may become active without an
    // explicit start().
    if (!active()) start();
    return &handle_;
}

void Transaction::registerQuery(Query* q)
{
    if (std::find(queries_.begin(), queries_.end(), q) == queries_.end()) queries_.push_back(q);
}

void Transaction::unregisterQuery(Query* q)
{
    queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end());
}

void Transaction::closeQueries()
{
    // A copy, so that a query leaving the list as it closes cannot upset the loop.
    auto qs = queries_;
    for (Query* q : qs) q->close();
}

void Transaction::commit() { end(EndAction::Commit); }
void Transaction::commitRetaining() { end(EndAction::CommitRetaining); }
void Transaction::rollback() { end(EndAction::Rollback); }
void Transaction::rollbackRetaining() { end(EndAction::RollbackRetaining); }

void Transaction::end(EndAction a)
{
    if (!active()) throw DatasetError("Transaction is not active");
    ISC_STATUS_ARRAY st;
    // The API gets the member itself: a successful commit or rollback zeroes it, which is what
    // makes active() false. The retaining forms leave it set.
    isc_tr_handle* h = reinterpret_cast<isc_tr_handle*>(&handle_);
    switch (a) {
    case EndAction::Commit:
        // Cursors do not survive a final end, so the queries close first, and they stay closed
        // even if the commit then fails. The retaining forms below keep cursors open and skip
        // this.
        closeQueries();
        check(isc_commit_transaction(st, h), st);
        break;
    case EndAction::Rollback:
        closeQueries();
        check(isc_rollback_transaction(st, h), st);
        break;
    case EndAction::CommitRetaining:
        check(isc_commit_retaining(st, h), st);
        break;
    case EndAction::RollbackRetaining:
        check(isc_rollback_retaining(st, h), st);
        break;
    }
}

}  // namespace kit::db
