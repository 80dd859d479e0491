/*
 * Runs SQL on a Firebird server through its C API and keeps the rows in memory for browsing and
 * editing. A Connection holds the attachment, a Transaction starts itself when a statement first
 * asks for its handle, and a Query prepares its text, binds parameters, executes, and decodes rows
 * on demand into rows_, where Field objects read them. Edits gather in editRow_ until post() sends
 * them and copies them back. Transactions register with their connection and queries with their
 * transaction, so closing the one ends the others, and a plain commit or rollback closes the
 * datasets.
 */
#include "kit/db/Db.h"

#include <ibase.h>

#include <QMetaType>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace kit::db {

namespace {

// A blob column holds only the blob's id until someone reads the field.
struct BlobRef {
    ISC_QUAD id{};
};

}  // namespace
}  // namespace kit::db

// Registering the type lets a QVariant carry a BlobRef, which is how currentValue() tells an
// unread blob from a loaded one.
Q_DECLARE_METATYPE(kit::db::BlobRef)

namespace kit::db {

namespace {

// Marks a null in an indicator, for values sent and values read alike.
constexpr short kNullInd = -1;

[[noreturn]] void raise(const ISC_STATUS* status)
{
    // The status vector is a list of tagged clusters, two slots long except for isc_arg_cstring,
    // which takes three: tag, length and pointer. Stepping by the right width keeps i on a tag.
    // The gds codes are collected apart from the text because hasCode() tests them.
    std::vector<long> codes;
    for (int i = 0; status[i] != isc_arg_end && i < ISC_STATUS_LENGTH - 1;) {
        const ISC_STATUS type = status[i];
        if (type == isc_arg_gds) codes.push_back(static_cast<long>(status[i + 1]));
        i += (type == isc_arg_cstring) ? 3 : 2;
    }
    std::string message;
    char buf[1024];
    // fb_interpret moves pv along the vector and returns 0 when nothing is left, so each call adds
    // one line to the message.
    const ISC_STATUS* pv = status;
    while (fb_interpret(buf, sizeof buf, &pv) > 0) {
        if (!message.empty()) message += '\n';
        message += buf;
    }
    const long sqlcode = isc_sqlcode(status);
    throw Error(message.empty() ? "Erro desconhecido do banco de dados" : message, sqlcode, std::move(codes));
}

inline void check(ISC_STATUS rc, const ISC_STATUS* status)
{
    // A nonzero return is raised when the vector really starts with an error: slot 0 holding 1 is
    // the gds tag, slot 1 the code. Returns with a meaning of their own, such as 100 at the end of
    // a fetch, have to be tested before calling this.
    if (rc != 0 && status[0] == 1 && status[1] != 0) raise(status);
}

XSQLDA* newSqlda(int n)
{
    // An XSQLDA has a variable length: sqln is the number of slots allocated, sqld the number the
    // server needs, and callers compare the two to see whether to ask again. At least one slot is
    // made, even for a statement without parameters. The memory comes from calloc, so it must be
    // released with std::free.
    n = std::max(n, 1);
    auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    d->version = SQLDA_VERSION1;
    d->sqln = static_cast<short>(n);
    return d;
}

// Day 0 of the server's calendar. A stored date is the number of days from here, so 18 November
// 1858 is 1.
const QDate kFbEpoch(1858, 11, 17);

QDateTime decodeTimestamp(const ISC_TIMESTAMP& ts)
{
    const QDate d = kFbEpoch.addDays(ts.timestamp_date);
    // The server counts time in ten-thousandths of a second. Noon is 432000000, which divided by
    // 10 gives 43200000 milliseconds; anything finer than a millisecond is dropped.
    const qint64 ms = static_cast<qint64>(ts.timestamp_time) / 10;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

ISC_TIMESTAMP encodeTimestamp(const QDateTime& dt)
{
    ISC_TIMESTAMP ts;
    ts.timestamp_date = static_cast<ISC_DATE>(kFbEpoch.daysTo(dt.date()));
    // A date-time without a valid time is stored as midnight.
    const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
    ts.timestamp_time = static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10;
    return ts;
}

// Date-times travel without a time zone: what the user typed is what is stored.
QDateTime localClock(const QDateTime& dt)
{
    return QDateTime(dt.date(), dt.time());
}

QDateTime toDateTime(const QVariant& v)
{
    // Brings the accepted kinds of value to the form decodeRow() produces, so that they can be
    // bound and compared alike. A bare date gets midnight, a bare time the server's day 0. Text is
    // tried against the patterns in turn, with the day first for slashes and dots: 05/03/2024 is 5
    // March.
    switch (v.typeId()) {
    case QMetaType::QDateTime: return localClock(v.toDateTime());
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(QDate(1858, 11, 17), v.toTime());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
            if (dt.isValid()) return QDateTime(dt.date(), dt.time());
        }
        // Every date column of a dialect 1 database holds a date and a time.
        throw DatasetError("'" + s.toStdString() + "' is not a valid date and time");
    }
    default: break;
    }
    throw DatasetError("Invalid value for a date parameter");
}

qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

QString scaledToString(qint64 v, int scale)
{
    if (scale <= 0) return QString::number(v);
    const qint64 p = pow10(scale);
    // The sign is taken off first because a small negative value would lose it in the division: -5
    // at scale 2 splits into 0 and 5, and the text becomes -0.05. The remainder is padded with
    // zeros to the scale, or it would read -0.5.
    const bool neg = v < 0;
    const quint64 a = neg ? static_cast<quint64>(-v) : static_cast<quint64>(v);
    return QStringLiteral("%1%2.%3").arg(neg ? "-" : "").arg(a / p).arg(static_cast<qint64>(a % p), scale, 10, QLatin1Char('0'));
}

// Parameter names of a statement; ":NAME" outside quotes and comments
// becomes "?". Dialect 1 takes double quotes as string quotes too.
QString parseParams(const QString& sql, std::vector<QString>& names)
{
    // names gets one entry for each marker, in order and with repeats: "A = :ID or B = :ID" gives
    // two question marks and ID twice. bindParams() relies on this, since the server treats the
    // markers as separate parameters. Names are put in upper case, which makes them match
    // paramByName().
    QString out;
    out.reserve(sql.size());
    const int n = static_cast<int>(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote stands for a quote inside the text, so the scan goes past
                    // both; a lone one ends the text. A quote that is not closed takes the rest of
                    // the statement with it.
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // The comment is copied with its line break, which has to stay: without it the rest of
            // the statement would become part of the comment.
            int j = sql.indexOf('\n', i);
            if (j < 0) j = n - 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            // A colon starts a parameter when a letter or an underscore follows. j ends just past
            // the name, and i is set to the name's last character because the loop adds one.
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_' || sql[j] == '$')) ++j;
            names.push_back(sql.mid(i + 1, j - i - 1).toUpper());
            out += '?';
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Error

Error::Error(const std::string& message, long sqlCode, std::vector<long> gdsCodes)
    : std::runtime_error(message), sqlCode_(sqlCode), gds_(std::move(gdsCodes))
{
}

bool Error::hasCode(long gds) const
{
    // Looks through the whole chain of codes, as the one of interest may not be the first.
    return std::find(gds_.begin(), gds_.end(), gds) != gds_.end();
}

bool Error::isUpdateConflict() const
{
    // These codes tell that another transaction got in the way: it holds the row, has changed it
    // meanwhile, or the two wait for each other.
    return hasCode(isc_lock_conflict) || hasCode(isc_update_conflict) || hasCode(isc_deadlock);
}

// ---------------------------------------------------------------------------
// Connection

Connection::Connection() = default;

Connection::~Connection()
{
    // An exception must not leave a destructor, so a failed close is swallowed. The transactions
    // still on the list are then detached, as they may outlive this object and hold a pointer to
    // it.
    try {
        close();
    } catch (...) {
    }
    for (Transaction* t : transactions_) t->detachFromDatabase();
}

void Connection::setParam(const QString& name, const QString& value)
{
    // Names are compared without regard to case, so lc_ctype and LC_CTYPE are one entry and the
    // last value wins.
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
    // A parameter that was not set reads as an empty text, which open() treats like one set to
    // nothing.
    return {};
}

namespace {
void dpbAdd(std::string& dpb, char tag, const QByteArray& value)
{
    dpb += tag;
    // An item is a tag, a one-byte length and the value, so a value is cut at 255 bytes, the most
    // the length can express. A six-byte user name becomes the tag, 6 and the six bytes.
    dpb += static_cast<char>(std::min<int>(static_cast<int>(value.size()), 255));
    dpb.append(value.constData(), std::min<int>(static_cast<int>(value.size()), 255));
}
}  // namespace

void Connection::open()
{
    if (connected()) return;
    // The attach options form one byte string: a version byte, then an item for each parameter
    // that has a value, and the dialect.
    std::string dpb;
    dpb += static_cast<char>(isc_dpb_version1);
    const QString user = param("User_Name").isEmpty() ? param("user_name") : param("User_Name");
    if (!user.isEmpty()) dpbAdd(dpb, isc_dpb_user_name, user.toUtf8());
    const QString pwd = param("Password");
    if (!pwd.isEmpty()) dpbAdd(dpb, isc_dpb_password, pwd.toUtf8());
    const QString cs = param("lc_ctype");
    if (!cs.isEmpty()) dpbAdd(dpb, isc_dpb_lc_ctype, cs.toLatin1());
    // The character set also decides how encode() and decode() work: UTF8 switches them to UTF-8,
    // anything else leaves them on Latin-1.
    utf8_ = cs.compare("UTF8", Qt::CaseInsensitive) == 0;
    const QString role = param("sql_role_name");
    if (!role.isEmpty()) dpbAdd(dpb, isc_dpb_sql_role_name, role.toLatin1());
    // The dialect is a number, so its item is written by hand: the tag, the length 1 and one byte.
    dpb += static_cast<char>(isc_dpb_sql_dialect);
    dpb += static_cast<char>(1);
    dpb += static_cast<char>(dialect_);

    ISC_STATUS_ARRAY st;
    const QByteArray path = databaseName_.toLocal8Bit();
    isc_db_handle h = 0;
    // handle_ is set after the check, so a refused attach leaves connected() false.
    check(isc_attach_database(st, 0, path.constData(), &h, static_cast<short>(dpb.size()), dpb.data()), st);
    handle_ = h;
}

void Connection::createDatabase(int pageSize)
{
    if (connected()) throw DatasetError("Database is already connected");
    QString user = param("User_Name");
    if (user.isEmpty()) user = QStringLiteral("SYSDBA");
    QString cs = param("lc_ctype");
    if (cs.isEmpty()) cs = QStringLiteral("ISO8859_1");
    // Doubles the single quotes inside a value and puts quotes around it: a'b becomes 'a''b'.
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
    // Both handles go in as zero because there is no attachment yet. Creating a database also
    // attaches to it, and the server returns that handle in h, so the connection is open
    // afterwards without a call to open().
    check(isc_dsql_execute_immediate(st, &h, &t, 0, s.constData(), static_cast<unsigned short>(dialect_), nullptr), st);
    handle_ = h;
    utf8_ = cs.compare("UTF8", Qt::CaseInsensitive) == 0;
}

void Connection::close()
{
    if (!connected()) return;
    // The loop runs over a copy, so a change to the list while a transaction ends does not disturb
    // it.
    auto trs = transactions_;
    for (Transaction* t : trs) {
        if (!t->active()) continue;
        EndAction a = t->defaultAction();
        // The retaining forms keep the transaction alive, and a database cannot be detached while
        // one is active, so they are replaced by their plain forms.
        if (a == EndAction::CommitRetaining) a = EndAction::Commit;
        if (a == EndAction::RollbackRetaining) a = EndAction::Rollback;
        try {
            t->end(a);
        } catch (...) {
            // When the default action fails, for example because a commit is refused, a rollback
            // is tried so that the detach below can still go through.
            try { t->rollback(); } catch (...) {}
        }
    }
    ISC_STATUS_ARRAY st;
    isc_db_handle h = handle_;
    // Cleared before the detach is checked: the connection counts as closed even when the server
    // reports an error.
    handle_ = 0;
    check(isc_detach_database(st, &h), st);
}

void Connection::dropDatabase()
{
    if (!connected()) throw DatasetError("Database not assigned or not connected");
    auto trs = transactions_;
    for (Transaction* t : trs) {
        if (!t->active()) continue;
        // The data are about to go, so the default action is not asked and nothing is committed.
        try {
            t->rollback();
        } catch (...) {
        }
    }
    ISC_STATUS_ARRAY st;
    isc_db_handle h = handle_;
    check(isc_drop_database(st, &h), st);
    // Cleared after success, unlike in close(): when the server refuses the drop, the connection
    // stays open.
    handle_ = 0;
}

bool Connection::connected() const { return handle_ != 0; }

void* Connection::handle()
{
    if (!connected()) throw DatasetError("Database not assigned or not connected");
    // The API takes the address of the handle, so callers cast this pointer to isc_db_handle*. It
    // must not be kept longer than the Connection lives.
    return &handle_;
}

void Connection::executeImmediate(const QString& sql)
{
    // Runs one statement in a transaction of its own, committed on success and rolled back before
    // the error is passed on. The text goes to the server without parseParams(), so colons in the
    // body of a trigger or procedure are left alone.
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
        t.rollback();
        throw;
    }
}

qint64 Connection::generatorValue(const QString& generator, int increment)
{
    // RDB$DATABASE has exactly one row, so gen_id is evaluated once. With the generator at 41, an
    // increment of 1 returns 42, and 0 returns 41 without changing it. Generators stand outside
    // transactions: a number taken is not given back by a rollback, so gaps are normal.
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
    // Registering twice must not list the transaction twice, or close() would visit it twice.
    if (std::find(transactions_.begin(), transactions_.end(), t) == transactions_.end()) transactions_.push_back(t);
}

void Connection::unregisterTransaction(Transaction* t)
{
    transactions_.erase(std::remove(transactions_.begin(), transactions_.end(), t), transactions_.end());
}

QByteArray Connection::encode(const QString& text) const
{
    // Has to stay the mirror of decode(). Characters outside Latin-1 do not survive when the
    // connection is not UTF8.
    return utf8_ ? text.toUtf8() : text.toLatin1();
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
    if (active() && db_ && db_->connected()) {
        // A transaction still open is ended by its default action. Retaining forms are made plain,
        // because nobody is left to end it later. If that fails, a rollback is tried and the error
        // goes no further.
        EndAction a = defaultAction_;
        if (a == EndAction::CommitRetaining) a = EndAction::Commit;
        if (a == EndAction::RollbackRetaining) a = EndAction::Rollback;
        try {
            end(a);
        } catch (...) {
            try { rollback(); } catch (...) {}
        }
    }
    for (Query* q : queries_) q->setTransaction(nullptr);
    if (db_) db_->unregisterTransaction(this);
}

void Transaction::setDatabase(Connection* db)
{
    if (db_ == db) return;
    // The handle belongs to the old database, so a switch has to wait until the transaction has
    // ended.
    if (active()) throw DatasetError("Cannot change the database of an active transaction");
    if (db_) db_->unregisterTransaction(this);
    db_ = db;
    if (db_) db_->registerTransaction(this);
}

bool Transaction::active() const { return handle_ != 0; }

void Transaction::start()
{
    // Starting an active transaction does nothing. Without parameters no options block is sent,
    // and the server's default kind of transaction applies. Otherwise the block is a version byte
    // and one byte for each name, so read_committed, rec_version and nowait make four bytes. An
    // unknown name throws before the server is asked.
    if (active()) return;
    if (!db_) throw DatasetError("Transaction has no database");
    std::string tpb;
    if (!params_.isEmpty()) {
        tpb += static_cast<char>(isc_tpb_version3);
        for (const QString& p : params_) {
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
    check(isc_start_transaction(st, &h, 1, static_cast<isc_db_handle*>(db_->handle()), static_cast<unsigned short>(tpb.size()),
                                tpb.empty() ? nullptr : tpb.data()),
          st);
    handle_ = h;
}

void* Transaction::handle()
{
    // Asking for the handle starts the transaction when needed, so a query can be prepared or
    // opened without a call to start().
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
    // close() runs user handlers, which may add or remove queries, so the loop uses a copy.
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
    // The server writes through this pointer: a plain commit or rollback sets handle_ to zero,
    // which makes active() false, while the retaining forms leave it set.
    isc_tr_handle* h = reinterpret_cast<isc_tr_handle*>(&handle_);
    switch (a) {
    case EndAction::Commit:
        // Cursors do not outlive a plain commit, so the datasets are closed first. close() drops a
        // pending edit without posting it, so callers have to post before they commit. The
        // retaining forms below leave the datasets open.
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

// ---------------------------------------------------------------------------
// Field

Field::Field(Query* owner, QString name, FieldType type, int size, int scale)
    : owner_(owner), name_(std::move(name)), type_(type), size_(size), scale_(scale)
{
}

bool Field::isNull() const
{
    // A field outside the query, a null and a dataset without a current row read as an invalid
    // value, so isNull() is true for the three of them.
    const QVariant v = owner_->currentValue(index_);
    return !v.isValid() || v.isNull();
}

QVariant Field::value() const
{
    QVariant v = owner_->currentValue(index_);
    // A Numeric is kept as an integer without its decimal point: 1234 at scale 2 is returned as
    // 12.34. Other types come back as stored.
    if (type_ == FieldType::Numeric && v.isValid() && !v.isNull())
        return static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(scale_));
    return v;
}

QString Field::asString() const
{
    const QVariant v = owner_->currentValue(index_);
    if (!v.isValid() || v.isNull()) return {};
    switch (type_) {
    // Goes from the integer straight to text, so the rounding of a double cannot show up in the
    // digits.
    case FieldType::Numeric: return scaledToString(v.toLongLong(), scale_);
    case FieldType::DateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight is taken to mean a date without a time, so the time is left out.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Date: return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time: return v.toDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::BlobBinary: return QString::fromLatin1(v.toByteArray());
    case FieldType::Double: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

qint64 Field::asInteger() const
{
    const QVariant v = owner_->currentValue(index_);
    // Null reads as 0, just like a stored zero; isNull() tells them apart.
    if (!v.isValid() || v.isNull()) return 0;
    switch (type_) {
    // Halves are rounded away from zero: 1250 at scale 2 is 12.5 and gives 13, and -12.5 gives
    // -13.
    case FieldType::Numeric: return static_cast<qint64>(std::llround(static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(scale_))));
    case FieldType::Double: return static_cast<qint64>(std::llround(v.toDouble()));
    case FieldType::Text:
    case FieldType::BlobText: {
        bool ok = false;
        // Text has to be a whole number once trimmed; 12.5 or a blank text throws, and the error
        // carries the field's name.
        const qint64 r = v.toString().trimmed().toLongLong(&ok);
        if (!ok) throw DatasetError("'" + v.toString().toStdString() + "' is not a valid integer value", name_);
        return r;
    }
    default: return v.toLongLong();
    }
}

double Field::asDouble() const
{
    const QVariant v = owner_->currentValue(index_);
    if (!v.isValid() || v.isNull()) return 0.0;
    switch (type_) {
    case FieldType::Numeric: return static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(scale_));
    case FieldType::Text:
    case FieldType::BlobText: {
        QString s = v.toString().trimmed();
        // A comma counts as the decimal mark, so 12,5 reads as 12.5. Marks between thousands are
        // not understood: 1.234,5 turns into 1.234.5 and throws.
        s.replace(',', '.');
        bool ok = false;
        const double r = s.toDouble(&ok);
        if (!ok) throw DatasetError("'" + v.toString().toStdString() + "' is not a valid floating point value", name_);
        return r;
    }
    default: return v.toDouble();
    }
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    // A date written in a text column is parsed here too, and one that fits none of the patterns
    // throws.
    return toDateTime(v);
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    // Text is turned into bytes of the connection's character set, the form in which the server
    // gets it.
    if (v.typeId() == QMetaType::QString) return owner_->database()->encode(v.toString());
    return v.toByteArray();
}

void Field::setValue(const QVariant& v)
{
    // Passes the value to the setter for the field's type; a null clears the field whatever the
    // type. Text for a number field is parsed first, so a bad number throws before the edit buffer
    // changes.
    if (!v.isValid() || v.isNull()) {
        clear();
        return;
    }
    switch (type_) {
    case FieldType::Text: setString(v.toString()); break;
    case FieldType::Integer: {
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const qint64 i = v.toString().trimmed().toLongLong(&ok);
            if (!ok) throw DatasetError("'" + v.toString().toStdString() + "' is not a valid integer value", name_);
            setInteger(i);
        } else {
            setInteger(v.toLongLong());
        }
        break;
    }
    case FieldType::Numeric:
    case FieldType::Double: {
        if (v.typeId() == QMetaType::QString) {
            QString s = v.toString().trimmed();
            s.replace(',', '.');
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (!ok) throw DatasetError("'" + v.toString().toStdString() + "' is not a valid floating point value", name_);
            setDouble(d);
        } else {
            setDouble(v.toDouble());
        }
        break;
    }
    case FieldType::DateTime:
    case FieldType::Date:
    case FieldType::Time: setDateTime(toDateTime(v)); break;
    case FieldType::BlobText: setString(v.toString()); break;
    case FieldType::BlobBinary: setBytes(v.toByteArray()); break;
    // setString() hands text for other types on to setValue(), and a field of unknown type is
    // stored right here, so the two cannot call each other without end.
    default: owner_->setCurrentValue(this, v); break;
    }
}

void Field::setString(const QString& s)
{
    // A size above 0 limits a Text field: with size 5, abcdefg is kept as abcde. A size of 0 sets
    // no limit.
    switch (type_) {
    case FieldType::Text:
        // An emptied text is no value: a required column left empty is
        // refused, and "" never stands in for a missing value.
        if (s.isEmpty()) clear();
        else owner_->setCurrentValue(this, size_ > 0 && s.size() > size_ ? s.left(size_) : s);
        break;
    case FieldType::BlobText: owner_->setCurrentValue(this, s); break;
    case FieldType::BlobBinary: owner_->setCurrentValue(this, owner_->database()->encode(s)); break;
    default:
        // For numbers and dates a blank text means no value, so an emptied input clears the field
        // instead of failing to parse.
        if (s.trimmed().isEmpty()) clear();
        else setValue(QVariant(s));
        break;
    }
}

void Field::setInteger(qint64 v)
{
    switch (type_) {
    // Brought to the stored form: 12 at scale 2 becomes 1200.
    case FieldType::Numeric: owner_->setCurrentValue(this, QVariant::fromValue<qint64>(v * pow10(scale_))); break;
    case FieldType::Double: owner_->setCurrentValue(this, static_cast<double>(v)); break;
    case FieldType::Text:
    case FieldType::BlobText: setString(QString::number(v)); break;
    default: owner_->setCurrentValue(this, QVariant::fromValue<qint64>(v)); break;
    }
}

void Field::setDouble(double v)
{
    switch (type_) {
    case FieldType::Numeric:
        // Rounding is needed here, not a cast: 0.29 times 100 comes out slightly below 29 in a
        // double, and a cast would store 28.
        owner_->setCurrentValue(this, QVariant::fromValue<qint64>(std::llround(v * static_cast<double>(pow10(scale_)))));
        break;
    case FieldType::Integer: owner_->setCurrentValue(this, QVariant::fromValue<qint64>(std::llround(v))); break;
    case FieldType::Text:
    case FieldType::BlobText: setString(QString::number(v, 'g', 15)); break;
    default: owner_->setCurrentValue(this, v); break;
    }
}

void Field::setDateTime(const QDateTime& v)
{
    if (!v.isValid()) {
        clear();
        return;
    }
    if (type_ == FieldType::Text) {
        // A text field gets the date alone, in a form that toDateTime() can read back.
        setString(v.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    // Dropping the time zone gives the same form as a decoded row, so that comparing the two looks
    // at the clock time alone.
    owner_->setCurrentValue(this, localClock(v));
}

void Field::setDate(const QDate& d)
{
    // A valid date gets midnight, which asString() later leaves out.
    if (!d.isValid()) clear();
    else setDateTime(QDateTime(d, QTime(0, 0)));
}

void Field::setBytes(const QByteArray& b)
{
    // The opposite of asBytes(): bytes for a text column are first decoded with the connection's
    // character set.
    if (type_ == FieldType::BlobText || type_ == FieldType::Text) setString(owner_->database()->decode(b.constData(), static_cast<int>(b.size())));
    else owner_->setCurrentValue(this, b);
}

// An invalid QVariant is the stored form of null, which bindParams() turns into a null indicator.
void Field::clear() { owner_->setCurrentValue(this, QVariant()); }

// ---------------------------------------------------------------------------
// Query internals

struct Query::Row {
    // One value for each output column, found by Field::index_. Null is an invalid QVariant, a
    // Numeric is its scaled integer, and a blob is a BlobRef until it is read.
    std::vector<QVariant> v;
};

// A prepared statement with the descriptors and buffers the server works on. out points into
// outBuf and outInd, so neither may be resized once prepare() has set the pointers. The object
// owns the handle and both descriptors and must not be copied, or they would be freed twice.
struct Query::Statement {
    isc_stmt_handle handle = 0;
    XSQLDA* out = nullptr;
    XSQLDA* in = nullptr;
    std::vector<char> outBuf;
    std::vector<short> outInd;
    std::vector<QString> paramNames;
    // The parameters as the server described them: binding rewrites a
    // variable's type and length for the value it carries, and the next
    // run of the same statement starts again from these.
    struct Described {
        short type, len, scale, subtype;
    };
    std::vector<Described> inDescribed;
    QString sql;
    int type = 0;
    // True while the server holds an open cursor, which has to be closed before the statement can
    // run again.
    bool cursorOpen = false;
    Connection* db = nullptr;

    ~Statement()
    {
        // The handle can be dropped while the connection lasts. After a detach it no longer exists
        // on the server, and just the local memory is freed.
        if (handle && db && db->connected()) {
            ISC_STATUS_ARRAY st;
            isc_dsql_free_statement(st, &handle, DSQL_drop);
        }
        std::free(out);
        std::free(in);
    }
};

Query::Query(Connection* db, Transaction* tr) : db_(db) { setTransaction(tr); }

Query::~Query()
{
    // Copy: an observer may remove itself while being told.
    const auto observers = observers_;
    for (DatasetObserver* o : observers) o->datasetDestroyed(this);
    observers_.clear();
    // The observers were told first, while fields and rows still existed. An error from closing is
    // swallowed, as a destructor must not throw.
    try {
        close();
    } catch (...) {
    }
    // Master and details point to each other, so both sides are unlinked; otherwise the next
    // scroll of the master would reach a deleted query.
    if (master_) {
        auto& d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    for (Query* d : details_) d->master_ = nullptr;
    if (tr_) tr_->unregisterQuery(this);
}

void Query::setTransaction(Transaction* tr)
{
    if (tr_ == tr) return;
    // Being registered is what lets a commit or rollback close this query, so the registration
    // moves along with the pointer. The database is taken from the transaction when none was set.
    if (tr_) tr_->unregisterQuery(this);
    tr_ = tr;
    if (tr_) {
        tr_->registerQuery(this);
        if (!db_) db_ = tr_->database();
    }
}

void Query::setSql(const QString& text)
{
    // Takes effect at the next open() or execSql(), which compare the text with the prepared one
    // and prepare again when it differs.
    sql_ = text.split('\n');
}

Param& Query::paramByName(const QString& name)
{
    // Upper case matches the names parseParams() collects. An unknown name is added with a null
    // value, so parameters can be set before the SQL is, and one that nobody set is bound as null.
    const QString up = name.toUpper();
    for (auto& p : params_)
        if (p.name == up) return p;
    params_.push_back(Param{up, QVariant()});
    return params_.back();
}

QStringList Query::paramNames() const
{
    std::vector<QString> names;
    parseParams(sqlText(), names);
    QStringList r;
    // Repeats are dropped here, whereas a Statement keeps them to match its markers.
    for (const auto& n : names)
        if (!r.contains(n)) r << n;
    return r;
}

void Query::prepare(Statement& st, const QString& sql, bool describeOutput)
{
    // Works in the order the API demands: allocate, prepare, describe the output, ask for the
    // statement type, describe the parameters. Needs a database and a transaction, and starts the
    // latter through handle() if it is not active.
    if (!db_) throw DatasetError("Database not assigned");
    if (!tr_) throw DatasetError("Transaction not assigned");
    // Set before the handle exists, so the destructor can drop the handle when a later step
    // throws.
    st.db = db_;
    st.sql = sql;
    st.paramNames.clear();
    const QString parsed = parseParams(sql, st.paramNames);
    const QByteArray text = db_->encode(parsed);
    ISC_STATUS_ARRAY s;
    check(isc_dsql_allocate_statement(s, static_cast<isc_db_handle*>(db_->handle()), &st.handle), s);
    st.out = newSqlda(20);
    check(isc_dsql_prepare(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, 0, text.constData(),
                           static_cast<unsigned short>(db_->dialect()), st.out),
          s);
    // The first try has room for 20 columns. For a query with 35, sqld is 35 and sqln 20, so the
    // descriptor is made again with 35 slots and filled by a second describe.
    if (st.out->sqld > st.out->sqln) {
        const int n = st.out->sqld;
        std::free(st.out);
        st.out = newSqlda(n);
        check(isc_dsql_describe(s, &st.handle, 1, st.out), s);
    }
    const char item = isc_info_sql_stmt_type;
    char buf[16];
    check(isc_dsql_sql_info(s, &st.handle, 1, &item, sizeof buf, buf), s);
    if (buf[0] == isc_info_sql_stmt_type) {
        // The reply is the item byte, a two-byte length and the value, so the length sits at buf +
        // 1 and the value at buf + 3.
        const short len = static_cast<short>(isc_vax_integer(buf + 1, 2));
        st.type = static_cast<int>(isc_vax_integer(buf + 3, len));
    }
    // Sized by the markers found in the text, but the server's own count decides, as the check
    // below shows.
    st.in = newSqlda(static_cast<int>(st.paramNames.size()));
    check(isc_dsql_describe_bind(s, &st.handle, 1, st.in), s);
    if (st.in->sqld > st.in->sqln) {
        const int n = st.in->sqld;
        std::free(st.in);
        st.in = newSqlda(n);
        check(isc_dsql_describe_bind(s, &st.handle, 1, st.in), s);
    }
    st.inDescribed.clear();
    for (int i = 0; i < st.in->sqld; ++i) {
        const XSQLVAR& v = st.in->sqlvar[i];
        st.inDescribed.push_back({v.sqltype, v.sqllen, v.sqlscale, v.sqlsubtype});
    }
    if (describeOutput) {
        // One buffer for the whole output row, each column aligned.
        size_t off = 0;
        std::vector<size_t> offs;
        for (int i = 0; i < st.out->sqld; ++i) {
            XSQLVAR& v = st.out->sqlvar[i];
            size_t len = static_cast<size_t>(v.sqllen);
            // A VARYING value is preceded by a two-byte length. A VARCHAR of 10 bytes in the first
            // column takes bytes 0 to 11, and the next column starts at 16, the following multiple
            // of 8.
            if ((v.sqltype & ~1) == SQL_VARYING) len += sizeof(short);
            off = (off + 7) & ~size_t(7);
            offs.push_back(off);
            off += len;
        }
        // The buffer gets its full size before pointers are taken into it. The 8 spare bytes also
        // keep it from being empty for a statement without columns; open() takes an empty outBuf
        // for a statement not prepared for output.
        st.outBuf.assign(off + 8, 0);
        st.outInd.assign(static_cast<size_t>(std::max<short>(st.out->sqld, 1)), 0);
        for (int i = 0; i < st.out->sqld; ++i) {
            st.out->sqlvar[i].sqldata = st.outBuf.data() + offs[static_cast<size_t>(i)];
            st.out->sqlvar[i].sqlind = &st.outInd[static_cast<size_t>(i)];
        }
    }
}

// Converts the values to forms the server accepts and points st.in at them. valueOf supplies the
// value for a name, which lets open() use the parameters and runUpdate() the old and new row. The
// pointers lead into thread-local storage that the next call on the same thread replaces, so the
// statement has to be executed before anything else is bound.
void Query::bindParams(Statement& st, const std::vector<QString>& names, const std::function<QVariant(const QString&)>& valueOf)
{
    // Storage for the converted values lives in `st.in` buffers owned here.
    static thread_local std::vector<std::vector<char>> storage;
    static thread_local std::vector<short> inds;
    storage.assign(static_cast<size_t>(st.in->sqld), {});
    inds.assign(static_cast<size_t>(std::max<short>(st.in->sqld, 1)), 0);
    for (int i = 0; i < st.in->sqld; ++i) {
        XSQLVAR& var = st.in->sqlvar[i];
        const auto& described = st.inDescribed[static_cast<size_t>(i)];
        var.sqltype = described.type;
        var.sqllen = described.len;
        var.sqlscale = described.scale;
        var.sqlsubtype = described.subtype;
        // A marker beyond the known names is sent as null.
        const QVariant v = i < static_cast<int>(names.size()) ? valueOf(names[static_cast<size_t>(i)]) : QVariant();
        auto& buf = storage[static_cast<size_t>(i)];
        short& ind = inds[static_cast<size_t>(i)];
        var.sqlind = &ind;
        const int base = var.sqltype & ~1;
        // The low bit of sqltype says that the indicator counts. It is set even where the server
        // described the parameter as not null, so a null can be passed and the server decides
        // about it.
        var.sqltype = static_cast<short>(base | 1);
        if (!v.isValid() || v.isNull()) {
            ind = kNullInd;
            // A null still gets a small buffer, so that sqldata holds a valid address.
            buf.assign(8, 0);
            var.sqldata = buf.data();
            continue;
        }
        ind = 0;
        switch (base) {
        case SQL_TEXT:
        case SQL_VARYING: {
            // Whatever is bound to a text column travels as text: a date as dd.MM.yyyy HH:mm:ss, a
            // double with up to 15 significant digits.
            QString s;
            if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
                s = toDateTime(v).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            else if (v.typeId() == QMetaType::Double)
                s = QString::number(v.toDouble(), 'g', 15);
            else
                s = v.toString();
            QByteArray b = db_->encode(s);
            // A value longer than the parameter's column is cut to it, as a
            // field would cut it; the server would refuse it otherwise.
            if (var.sqllen > 0 && b.size() > var.sqllen) b.truncate(var.sqllen);
            buf.assign(b.begin(), b.end());
            // This closing zero is not counted in sqllen. It gives an empty text a buffer, and so
            // an address.
            buf.push_back(0);
            // Sent as fixed text of exactly this many bytes, which needs no length prefix as
            // VARYING would.
            var.sqltype = SQL_TEXT | 1;
            var.sqllen = static_cast<short>(b.size());
            var.sqldata = buf.data();
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 x;
            // sqlscale is the negative of the number of digits after the point. With -2, scale is
            // 2: the text 12,34 and the number 12.34 are sent as 1234, and the integer 12 as 1200.
            const int scale = -var.sqlscale;
            if (v.typeId() == QMetaType::QString) {
                QString s = v.toString().trimmed();
                s.replace(',', '.');
                bool ok = false;
                const double d = s.toDouble(&ok);
                if (!ok) throw DatasetError("'" + v.toString().toStdString() + "' is not a valid number");
                x = std::llround(d * static_cast<double>(pow10(scale)));
            } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
                x = std::llround(v.toDouble() * static_cast<double>(pow10(scale)));
            } else {
                x = v.toLongLong() * pow10(scale);
            }
            buf.resize(8);
            std::memcpy(buf.data(), &x, 8);
            // The integer widths are sent as 64 bits with sqlscale as described; the server
            // converts to the column's own width and refuses a value outside its range.
            var.sqltype = SQL_INT64 | 1;
            var.sqllen = 8;
            var.sqldata = buf.data();
            break;
        }
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double d;
            if (v.typeId() == QMetaType::QString) {
                QString s = v.toString().trimmed();
                s.replace(',', '.');
                bool ok = false;
                d = s.toDouble(&ok);
                if (!ok) throw DatasetError("'" + v.toString().toStdString() + "' is not a valid floating point value");
            } else {
                d = v.toDouble();
            }
            buf.resize(8);
            std::memcpy(buf.data(), &d, 8);
            var.sqltype = SQL_DOUBLE | 1;
            var.sqllen = 8;
            // The double already holds the real value, so a scale left over from the description
            // must not shift it.
            var.sqlscale = 0;
            var.sqldata = buf.data();
            break;
        }
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME: {
            // Date and time parameters get a full timestamp as well, which the server converts to
            // the column's type.
            const ISC_TIMESTAMP ts = encodeTimestamp(toDateTime(v));
            buf.resize(sizeof ts);
            std::memcpy(buf.data(), &ts, sizeof ts);
            var.sqltype = SQL_TIMESTAMP | 1;
            var.sqllen = sizeof ts;
            var.sqldata = buf.data();
            break;
        }
        case SQL_BLOB: {
            QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : db_->encode(v.toString());
            ISC_STATUS_ARRAY s;
            isc_blob_handle bh = 0;
            ISC_QUAD id{};
            // The blob is created first, in the same transaction, and the statement then stores
            // just its id.
            check(isc_create_blob2(s, static_cast<isc_db_handle*>(db_->handle()), static_cast<isc_tr_handle*>(tr_->handle()), &bh, &id, 0, nullptr), s);
            // The length of a segment is a 16-bit number, so the content goes in pieces: 70000
            // bytes are sent as 32000, 32000 and 6000. An empty value makes a blob without
            // segments.
            for (qsizetype off = 0; off < bytes.size(); off += 32000) {
                const auto len = static_cast<unsigned short>(std::min<qsizetype>(32000, bytes.size() - off));
                check(isc_put_segment(s, &bh, len, bytes.constData() + off), s);
            }
            check(isc_close_blob(s, &bh), s);
            buf.resize(sizeof id);
            std::memcpy(buf.data(), &id, sizeof id);
            var.sqldata = buf.data();
            break;
        }
        case SQL_BOOLEAN: {
            buf.assign(1, v.toBool() ? 1 : 0);
            var.sqldata = buf.data();
            break;
        }
        default:
            throw DatasetError("Unsupported parameter type");
        }
    }
}

namespace {

// Maps a server column to a field type and has to agree with what decodeRow() stores for it. An
// integer with a negative sqlscale is Numeric, -2 giving scale 2, and a boolean is an Integer of 0
// or 1. size is filled for text alone and counts bytes.
FieldType fieldTypeOf(const XSQLVAR& v, int dialect, int& size, int& scale)
{
    const int t = v.sqltype & ~1;
    size = 0;
    scale = 0;
    switch (t) {
    case SQL_TEXT:
    case SQL_VARYING: size = v.sqllen; return FieldType::Text;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (v.sqlscale < 0) {
            scale = -v.sqlscale;
            return FieldType::Numeric;
        }
        return FieldType::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return FieldType::Double;
    case SQL_TIMESTAMP: return FieldType::DateTime;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    // Subtype 1 is text; a blob of another subtype is handled as bytes.
    case SQL_BLOB: return v.sqlsubtype == 1 ? FieldType::BlobText : FieldType::BlobBinary;
    case SQL_BOOLEAN: return FieldType::Integer;
    default: (void)dialect; return FieldType::Unknown;
    }
}

}  // namespace

// Ties the columns of the statement to Field objects. A declared field keeps its address across a
// reopen, so callers may hold a pointer to it; a pointer to another field is good until the next
// open.
void Query::buildFields()
{
    // Fields not declared ahead are rebuilt on every open.
    fields_.erase(std::remove_if(fields_.begin(), fields_.end(), [](const std::unique_ptr<Field>& f) { return !f->declared_; }),
                  fields_.end());
    // -1 means not in the query: the field reads as null and refuses writes until a column claims
    // it below.
    for (auto& f : fields_) f->index_ = -1;
    XSQLDA* out = stmt_->out;
    const int bytesPerChar = 1;
    for (int i = 0; i < out->sqld; ++i) {
        const XSQLVAR& v = out->sqlvar[i];
        const QString name = db_->decode(v.aliasname, v.aliasname_length).toUpper();
        int size = 0, scale = 0;
        const FieldType type = fieldTypeOf(v, db_->dialect(), size, scale);
        size /= bytesPerChar;
        // In "select A.ID, B.ID" both columns are called ID. The second gets a Field of its own,
        // but a search by name finds the first.
        Field* f = findField(name);
        if (f && f->index_ >= 0) f = nullptr;   // a repeated column name keeps the first field
        if (!f) {
            fields_.push_back(std::make_unique<Field>(this, name, type, size, scale));
            f = fields_.back().get();
            // Required means that the column cannot be null and comes from a table; a computed
            // column has no relation name and is not required.
            f->required_ = !(v.sqltype & 1) && type != FieldType::Unknown && !(v.relname_length == 0);
        } else {
            if (f->type_ == FieldType::Unknown || f->type_ != type) f->type_ = type;
            // The smaller size wins: a field declared with 10 on a column of 30 stays at 10, one
            // declared with 50 drops to 30.
            if (f->size_ <= 0 || f->size_ > size) f->size_ = size;
            f->scale_ = scale;
        }
        f->index_ = i;
        f->sqlType_ = static_cast<unsigned short>(v.sqltype & ~1);
        f->subType_ = v.sqlsubtype;
    }
}

void Query::open()
{
    if (active()) return;
    if (!tr_) throw DatasetError("Transaction not assigned");
    // A detail query takes parameters named like a master field from the master's current row;
    // others keep the value they were given. This comes before beforeOpen, so that handler can
    // still change them. It can change the SQL too, which is read after it.
    if (master_ && master_->active()) {
        for (const QString& n : paramNames()) {
            if (Field* mf = master_->findField(n)) paramByName(n).value = mf->value();
        }
    }
    if (beforeOpen) beforeOpen(*this);
    const QString text = sqlText();
    // A prepared statement is reused while text and connection stay the same, so reopening a
    // detail for another master row costs an execute but no prepare.
    if (!stmt_ || stmt_->sql != text || !stmt_->outBuf.size() || stmt_->db != db_) {
        stmt_ = std::make_unique<Statement>();
        prepare(*stmt_, text, true);
    }
    Statement& st = *stmt_;
    bindParams(st, st.paramNames, [this](const QString& n) { return paramByName(n).value; });
    ISC_STATUS_ARRAY s;
    const bool isSelect = st.type == isc_info_sql_stmt_select || st.type == isc_info_sql_stmt_select_for_upd;
    const bool singleton = st.type == isc_info_sql_stmt_exec_procedure && st.out->sqld > 0;
    if (!isSelect && !singleton) {
        // Opening a statement that returns no rows runs it.
        check(isc_dsql_execute2(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in, nullptr), s);
        // The state does not change and afterOpen does not run: the dataset is not open after such
        // a call.
        rowsAffected_ = 0;
        return;
    }
    if (singleton) {
        // A procedure call or an "... RETURNING" statement: its one row of
        // values becomes the dataset.
        check(isc_dsql_execute2(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in, st.out), s);
        buildFields();
        rows_.clear();
        auto row = std::make_unique<Row>();
        decodeRow(st, *row);
        rows_.push_back(std::move(row));
        // There is no cursor behind this row, so fetchOne() must not try to read on.
        allFetched_ = true;
        cur_ = 0;
        bof_ = true;
        eof_ = false;
        setState(DatasetState::Browse);
        if (afterOpen) afterOpen(*this);
        notifyScrolled();
        return;
    }
    check(isc_dsql_execute(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in), s);
    // Has to be set before fetchOne(), which reads nothing without it.
    st.cursorOpen = true;
    buildFields();
    rows_.clear();
    allFetched_ = false;
    cur_ = -1;
    // One row is enough to know whether the result is empty; later ones are read when ensureRow()
    // asks for them.
    fetchOne();
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    if (filter_) {
        // With a filter the first row may not pass, so the rows are read and cur_ goes to the
        // first that does, or to -1 with eof_ true when none does.
        fetchAll();
        int first = -1;
        for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
            if (passes(i)) { first = i; break; }
        cur_ = first;
        eof_ = first < 0;
    }
    // Handlers and observers run once the cursor and the flags are final. The details come last,
    // because they read this query's current row when they open.
    setState(DatasetState::Browse);
    if (afterOpen) afterOpen(*this);
    notifyScrolled();
    if (afterScroll) afterScroll(*this);
    for (Query* d : details_) d->masterScrolled();
}

void Query::releaseCursor()
{
    if (stmt_ && stmt_->cursorOpen) {
        // DSQL_close ends the cursor but keeps the prepared statement for the next run, unlike the
        // DSQL_drop in the Statement destructor. Without a connection just the flag is cleared.
        stmt_->cursorOpen = false;
        if (db_ && db_->connected()) {
            ISC_STATUS_ARRAY s;
            isc_dsql_free_statement(s, &stmt_->handle, DSQL_close);
        }
    }
    // Tells fetchOne() that no more rows will come.
    allFetched_ = true;
}

void Query::close()
{
    if (!active()) {
        // A cursor can be open on an inactive dataset when an error stopped open() halfway.
        releaseCursor();
        return;
    }
    if (beforeClose) beforeClose(*this);
    releaseCursor();
    // An edit in progress is dropped here, not posted. stmt_ stays, so that the next open() can
    // reuse it.
    rows_.clear();
    editRow_.reset();
    oldRow_.reset();
    cur_ = -1;
    // With both flags true, a loop that runs until the end stops at once on a closed dataset.
    eof_ = bof_ = true;
    setState(DatasetState::Inactive);
    // The details show rows that belong to a master row no longer there, so they close too.
    for (Query* d : details_) d->close();
    for (auto& f : fields_) f->index_ = f->declared_ ? -1 : f->index_;
    if (afterClose) afterClose(*this);
}

void Query::execSql()
{
    // The dataset and this call share stmt_, so an open dataset is closed first.
    if (active()) close();
    if (!tr_) throw DatasetError("Transaction not assigned");
    const QString text = sqlText();
    if (!stmt_ || stmt_->sql != text || stmt_->db != db_) {
        stmt_ = std::make_unique<Statement>();
        prepare(*stmt_, text, true);
    }
    Statement& st = *stmt_;
    bindParams(st, st.paramNames, [this](const QString& n) { return paramByName(n).value; });
    ISC_STATUS_ARRAY s;
    const bool isSelect = st.type == isc_info_sql_stmt_select || st.type == isc_info_sql_stmt_select_for_upd;
    check(isc_dsql_execute2(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in,
                            st.type == isc_info_sql_stmt_exec_procedure ? st.out : nullptr),
          s);
    // Stays 0 when the server cannot give a count; no error is raised for that, as the statement
    // itself has succeeded by now.
    rowsAffected_ = 0;
    if (isSelect) {
        // A select opens a cursor, and as nobody will fetch from it here, it is closed at once.
        isc_dsql_free_statement(s, &st.handle, DSQL_close);
        return;
    }
    const char item = isc_info_sql_records;
    char buf[64];
    if (isc_dsql_sql_info(s, &st.handle, 1, &item, sizeof buf, buf) == 0 && buf[0] == isc_info_sql_records) {
        // After the tag and a two-byte length come entries of a code, a two-byte length and a
        // count, up to isc_info_end. Inserts, updates and deletes are added up; entries with other
        // codes, such as the rows selected, are passed over.
        const char* p = buf + 3;
        while (*p != isc_info_end) {
            const char code = *p++;
            const short len = static_cast<short>(isc_vax_integer(p, 2));
            p += 2;
            const int count = static_cast<int>(isc_vax_integer(p, len));
            p += len;
            if (code == isc_info_req_update_count || code == isc_info_req_delete_count || code == isc_info_req_insert_count)
                rowsAffected_ += count;
        }
    }
}

bool Query::fetchOne()
{
    // Adds one row at the end of rows_, or returns false when there is none. The cursor is closed
    // as soon as the end is seen, so later calls stop at this line and do not fetch past it.
    if (allFetched_ || !stmt_ || !stmt_->cursorOpen) return false;
    auto row = std::make_unique<Row>();
    if (!fetchInto(*stmt_, *row)) {
        releaseCursor();
        return false;
    }
    rows_.push_back(std::move(row));
    return true;
}

bool Query::fetchInto(Statement& st, Row& into)
{
    ISC_STATUS_ARRAY s;
    const ISC_STATUS rc = isc_dsql_fetch(s, &st.handle, SQLDA_VERSION1, st.out);
    // 100 is the end of the rows and not an error, so it is tested before check().
    if (rc == 100) return false;
    check(rc, s);
    decodeRow(st, into);
    return true;
}

// Turns the server's row buffer into QVariants, the opposite of bindParams(). The next fetch
// overwrites outBuf, so the values are copied out. memcpy is used because a char buffer should not
// be read through pointers to other types.
void Query::decodeRow(Statement& st, Row& into)
{
    Row* row = &into;
    const int n = st.out->sqld;
    row->v.assign(static_cast<size_t>(n), QVariant());
    for (int i = 0; i < n; ++i) {
        const XSQLVAR& var = st.out->sqlvar[i];
        // The indicator counts for nullable columns alone; a null leaves the invalid QVariant set
        // above.
        if ((var.sqltype & 1) && *var.sqlind == kNullInd) continue;
        QVariant& out = row->v[static_cast<size_t>(i)];
        const char* d = var.sqldata;
        switch (var.sqltype & ~1) {
        case SQL_TEXT: {
            // A CHAR arrives filled with blanks to its full length, and they are kept.
            int len = var.sqllen;
            out = db_->decode(d, len);
            break;
        }
        case SQL_VARYING: {
            // The first two bytes are the length and the text follows: abc is a 3 and then three
            // characters, whatever the width of the column.
            short len;
            std::memcpy(&len, d, sizeof len);
            out = db_->decode(d + sizeof(short), len);
            break;
        }
        case SQL_SHORT: {
            short x;
            std::memcpy(&x, d, sizeof x);
            // The scale is not applied here but in Field, so the integer stays exact.
            out = QVariant::fromValue<qint64>(x);
            break;
        }
        case SQL_LONG: {
            ISC_LONG x;
            std::memcpy(&x, d, sizeof x);
            out = QVariant::fromValue<qint64>(x);
            break;
        }
        case SQL_INT64: {
            ISC_INT64 x;
            std::memcpy(&x, d, sizeof x);
            out = QVariant::fromValue<qint64>(x);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, d, sizeof x);
            out = static_cast<double>(x);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, d, sizeof x);
            out = x;
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, d, sizeof ts);
            out = decodeTimestamp(ts);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, d, sizeof x);
            out = QDateTime(kFbEpoch.addDays(x), QTime(0, 0));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, d, sizeof x);
            // A time sits on day 0, like a QTime in toDateTime(), so that the two can compare
            // equal.
            out = QDateTime(kFbEpoch, QTime::fromMSecsSinceStartOfDay(static_cast<int>(x / 10)));
            break;
        }
        case SQL_BLOB: {
            BlobRef r;
            // Just the id is kept, so browsing does not read the contents of blobs.
            std::memcpy(&r.id, d, sizeof r.id);
            out = QVariant::fromValue(r);
            break;
        }
        case SQL_BOOLEAN: out = QVariant::fromValue<qint64>(*d ? 1 : 0); break;
        default: break;
        }
    }
}

void Query::fetchAll()
{
    // The whole result is in memory afterwards, so the cost grows with the number of rows.
    while (fetchOne()) {
    }
}

void Query::ensureRow(int index)
{
    // A shorter result is no error, so callers have to compare the index with rows_.size()
    // afterwards. A negative index reads nothing.
    while (static_cast<int>(rows_.size()) <= index && fetchOne()) {
    }
}

QByteArray Query::readBlob(const QVariant& ref)
{
    const BlobRef r = ref.value<BlobRef>();
    // A blob id is followed inside an active transaction. handle() would silently start a new one,
    // so this is tested first.
    if (!tr_ || !tr_->active()) throw DatasetError("Transaction is not active");
    ISC_STATUS_ARRAY s;
    isc_blob_handle bh = 0;
    ISC_QUAD id = r.id;
    check(isc_open_blob2(s, static_cast<isc_db_handle*>(db_->handle()), static_cast<isc_tr_handle*>(tr_->handle()), &bh, &id, 0, nullptr), s);
    QByteArray out;
    char buf[32768];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(s, &bh, &got, sizeof buf, buf);
        // isc_segment means that the segment is larger than buf: the bytes received count, and the
        // next call goes on with the rest.
        if (rc == 0 || s[1] == isc_segment) {
            out.append(buf, got);
            continue;
        }
        if (s[1] == isc_segstr_eof) break;
        // A second status vector keeps the first error in s for raise().
        ISC_STATUS_ARRAY s2;
        isc_close_blob(s2, &bh);
        raise(s);
    }
    check(isc_close_blob(s, &bh), s);
    return out;
}

QVariant Query::loadBlob(const QVariant& ref, int index)
{
    // The type of the field at this column decides the result: decoded text for BlobText, plain
    // bytes otherwise.
    const QByteArray bytes = readBlob(ref);
    for (const auto& f : fields_)
        if (f->index_ == index && f->type_ == FieldType::BlobText) return db_->decode(bytes.constData(), static_cast<int>(bytes.size()));
    return bytes;
}

QVariant Query::currentValue(int index) const
{
    // The order matters: a field outside the query is null, then the edit buffer hides the stored
    // row while editing, and without a current row the value is null too. What comes back is the
    // stored form; Field applies the scale.
    if (index < 0) return {};
    if (isEditing() && editRow_) return editRow_->v.at(static_cast<size_t>(index));
    if (cur_ < 0 || cur_ >= static_cast<int>(rows_.size())) return {};
    // Taken by reference, so that the loaded content replaces the id inside the row.
    QVariant& v = rows_[static_cast<size_t>(cur_)]->v.at(static_cast<size_t>(index));
    // A blob is read once, on first access, and kept in the row buffer.
    if (v.userType() == qMetaTypeId<BlobRef>()) v = const_cast<Query*>(this)->loadBlob(v, index);
    return v;
}

bool Query::rowIsNull(int index) const
{
    const QVariant v = currentValue(index);
    return !v.isValid() || v.isNull();
}

QVariant Query::valueAt(int row, int fieldIndex)
{
    // Reads a row without moving the cursor or firing events, and fetches as far as needed. The
    // row being edited shows its edit buffer. A Numeric comes back as the scaled integer, not as
    // Field::value() gives it.
    if (row < 0) return {};
    ensureRow(row);
    if (row >= static_cast<int>(rows_.size())) return {};
    if (row == cur_ && isEditing() && editRow_) return editRow_->v.at(static_cast<size_t>(fieldIndex));
    QVariant& v = rows_[static_cast<size_t>(row)]->v.at(static_cast<size_t>(fieldIndex));
    if (v.userType() == qMetaTypeId<BlobRef>()) v = loadBlob(v, fieldIndex);
    return v;
}

void Query::setCurrentValue(Field* f, const QVariant& v)
{
    if (!isEditing()) throw DatasetError("Dataset not in edit or insert mode");
    if (f->index_ < 0) throw DatasetError("Field '" + f->name().toStdString() + "' is not in the query");
    // Changes the edit buffer alone; the row in rows_ follows when post() succeeds.
    editRow_->v.at(static_cast<size_t>(f->index_)) = v;
    if (controlsDisabled_ == 0)
        for (auto* o : observers_) o->datasetFieldChanged(this, f);
}

// ---------------------------------------------------------------------------
// Cursor

bool Query::passes(int rowIndex)
{
    if (!filter_) return true;
    // rowIndex has to be in rows_ already: callers fetch and compare with the size first.
    const int saved = cur_;
    cur_ = rowIndex;
    bool ok = false;
    try {
        ok = filter_(*this);
    } catch (...) {
        cur_ = saved;
        throw;
    }
    cur_ = saved;
    return ok;
}

void Query::checkBrowseOrEdit() const
{
    if (!active()) throw DatasetError("Cannot perform this operation on a closed dataset");
}

void Query::doScroll(int newIndex)
{
    if (isEditing()) post();
    const bool moved = newIndex != cur_;
    cur_ = newIndex;
    // Landing on the same row fires nothing, which also spares the details a new query.
    if (moved) {
        notifyScrolled();
        if (afterScroll) afterScroll(*this);
        for (Query* d : details_) d->masterScrolled();
    }
}

void Query::first()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    int i = 0;
    // Reads just far enough to find a row that passes; without a filter that is one row.
    ensureRow(0);
    while (i < static_cast<int>(rows_.size()) && !passes(i)) {
        ++i;
        ensureRow(i);
    }
    const bool any = i < static_cast<int>(rows_.size());
    bof_ = true;
    eof_ = !any;
    if (any) doScroll(i);
}

void Query::last()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    // The last row is known once the whole result has been read, so this can be slow on a large
    // table.
    fetchAll();
    int i = static_cast<int>(rows_.size()) - 1;
    while (i >= 0 && !passes(i)) --i;
    eof_ = true;
    bof_ = i < 0;
    if (i >= 0) doScroll(i);
}

void Query::next()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    if (cur_ < 0) {
        eof_ = true;
        return;
    }
    int i = cur_ + 1;
    ensureRow(i);
    while (i < static_cast<int>(rows_.size()) && !passes(i)) {
        ++i;
        ensureRow(i);
    }
    if (i < static_cast<int>(rows_.size())) {
        bof_ = false;
        eof_ = false;
        doScroll(i);
    } else {
        // cur_ stays on the last row and just the flag changes, so a loop of first(), then next()
        // until eof_, visits each passing row once.
        eof_ = true;
    }
}

void Query::prior()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    int i = cur_ - 1;
    while (i >= 0 && !passes(i)) --i;
    if (i >= 0) {
        eof_ = false;
        bof_ = false;
        doScroll(i);
    } else {
        bof_ = true;
    }
}

bool Query::moveBy(int n)
{
    bool moved = false;
    // Rows refused by the filter do not count as steps, since next() and prior() skip them.
    for (; n > 0 && !eof_; --n) {
        const int before = cur_;
        next();
        moved |= cur_ != before;
    }
    for (; n < 0 && !bof_; ++n) {
        const int before = cur_;
        prior();
        moved |= cur_ != before;
    }
    return moved;
}

bool Query::isEmpty()
{
    if (!active()) return true;
    // The new row counts although it has not been posted.
    if (isEditing() && state_ == DatasetState::Insert) return false;
    // Reads only as far as the first row that passes the filter.
    for (int i = 0;; ++i) {
        ensureRow(i);
        if (i >= static_cast<int>(rows_.size())) return true;
        if (passes(i)) return false;
    }
}

int Query::recordCount()
{
    if (!active()) return 0;
    // Counting needs the whole result, and with a filter the predicate runs on each row again, so
    // this is not a call for a tight loop.
    fetchAll();
    if (!filter_) return static_cast<int>(rows_.size());
    int n = 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) n += passes(i) ? 1 : 0;
    return n;
}

void Query::setRecNo(int n)
{
    checkBrowseOrEdit();
    // n counts from 1, so 1 is index 0. A number outside the result leaves the cursor and the
    // flags as they are.
    ensureRow(n - 1);
    if (n - 1 >= 0 && n - 1 < static_cast<int>(rows_.size())) {
        eof_ = bof_ = false;
        doScroll(n - 1);
    }
}

namespace {
bool matches(const Field& f, const QVariant& cell, const QVariant& want, bool ci, bool partial)
{
    const bool cellNull = !cell.isValid() || cell.isNull();
    const bool wantNull = !want.isValid() || want.isNull();
    if (cellNull || wantNull) return cellNull && wantNull;
    switch (f.type()) {
    case FieldType::Integer: {
        bool ok = false;
        // Text that is not a whole number matches nothing and raises no error.
        const qint64 w = want.typeId() == QMetaType::QString ? want.toString().trimmed().toLongLong(&ok) : (ok = true, want.toLongLong());
        return ok && cell.toLongLong() == w;
    }
    case FieldType::Numeric: {
        const double w = want.toDouble();
        return std::llround(w * std::pow(10.0, f.scale())) == cell.toLongLong();
    }
    case FieldType::Double: return cell.toDouble() == want.toDouble();
    case FieldType::DateTime:
    case FieldType::Date:
    // The wanted value may be a date, a date-time or text in one of the known patterns; text that
    // fits none throws.
    case FieldType::Time: return cell.toDateTime() == toDateTime(want);
    default: {
        const QString a = cell.toString();
        const QString b = want.toString();
        const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // With partial, the cell has to begin with the wanted text: "AB" finds "ABC" but not
        // "CAB".
        return partial ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
    }
    }
}
}  // namespace

bool Query::locate(const QString& fieldNames, const QVariant& value, bool ci, bool partial)
{
    const QStringList names = fieldNames.split(';', Qt::SkipEmptyParts);
    QVariantList values;
    if (names.size() == 1) values << value;
    else values = value.toList();
    return locate(names, values, ci, partial);
}

bool Query::locate(const QStringList& fieldNames, const QVariantList& values, bool ci, bool partial)
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    std::vector<Field*> fs;
    for (const QString& n : fieldNames) fs.push_back(&fieldByName(n.trimmed()));
    // Scans from the first row, wherever the cursor is, and fetches as it goes. A hit stops the
    // reading; without one the whole result is in memory and the cursor has not moved.
    for (int i = 0;; ++i) {
        ensureRow(i);
        if (i >= static_cast<int>(rows_.size())) break;
        if (!passes(i)) continue;
        bool all = true;
        for (size_t k = 0; k < fs.size() && all; ++k) {
            const QVariant& cell = rows_[static_cast<size_t>(i)]->v.at(static_cast<size_t>(fs[k]->index_));
            all = matches(*fs[k], cell, k < static_cast<size_t>(values.size()) ? values[static_cast<qsizetype>(k)] : QVariant(), ci, partial);
        }
        if (all) {
            eof_ = bof_ = false;
            doScroll(i);
            return true;
        }
    }
    return false;
}

QVariant Query::lookup(const QString& keyField, const QVariant& key, const QString& resultField)
{
    const int saved = cur_;
    const bool found = locate(keyField, key);
    // Read while the cursor is still on the row found. The value is null when there is no such
    // row.
    QVariant r = found ? fieldByName(resultField).value() : QVariant();
    if (found && saved != cur_ && saved >= 0) doScroll(saved);
    return r;
}

Field& Query::fieldByName(const QString& name)
{
    if (Field* f = findField(name)) return *f;
    throw DatasetError("Field '" + name.toStdString() + "' not found");
}

Field* Query::findField(const QString& name)
{
    // The first field of that name wins, whether or not it is in the query; index_ tells that.
    for (auto& f : fields_)
        if (f->name_.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& Query::declareField(const QString& name, FieldType type, int size)
{
    // Makes a field known before the query opens, or marks an existing one, so that buildFields()
    // keeps it. A size of 0 or the type Unknown leaves the present setting alone.
    Field* f = findField(name);
    if (!f) {
        fields_.push_back(std::make_unique<Field>(this, name.toUpper(), type, size, 0));
        f = fields_.back().get();
    }
    f->declared_ = true;
    if (size > 0) f->size_ = size;
    if (type != FieldType::Unknown) f->type_ = type;
    return *f;
}

// ---------------------------------------------------------------------------
// Editing

void Query::setState(DatasetState s)
{
    if (state_ == s && s != DatasetState::Browse) return;
    const bool changed = state_ != s;
    state_ = s;
    if (!changed) return;
    if (onStateChange) onStateChange(*this);
    // The loops over observers use a copy, as an observer may add or remove itself while being
    // told.
    if (controlsDisabled_ == 0)
        for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetStateChanged(this);
}

void Query::notifyScrolled()
{
    // Scrolls made while controls are disabled are not saved up; enableControls() sends one notice
    // for them.
    if (controlsDisabled_ != 0) return;
    for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetScrolled(this);
}

void Query::enableControls()
{
    // Disabling is counted, so nested blocks work and just the last call wakes the observers. A
    // call too many is ignored, as the counter does not go below 0.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetStateChanged(this);
        notifyScrolled();
    }
}

void Query::addObserver(DatasetObserver* o)
{
    // Listed once however often it is added, so it gets one call for an event.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Query::removeObserver(DatasetObserver* o)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Query::checkEditing() const
{
    if (!isEditing()) throw DatasetError("Dataset not in edit or insert mode");
}

void Query::edit()
{
    checkBrowseOrEdit();
    if (isEditing()) return;
    if (readOnly_) throw DatasetError("Cannot modify a read-only dataset");
    if (cur_ < 0 || rows_.empty()) {
        // Editing an empty dataset starts a new row, as the original components did.
        append();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    // Blob columns are read now so that the edit buffer holds real values.
    for (size_t i = 0; i < rows_[static_cast<size_t>(cur_)]->v.size(); ++i) (void)currentValue(static_cast<int>(i));
    // oldRow_ keeps the values for the OLD_ names in the update statement, editRow_ takes the
    // changes. The row in rows_ is not touched, so cancel() has just to drop the two copies.
    oldRow_ = std::make_unique<Row>(*rows_[static_cast<size_t>(cur_)]);
    editRow_ = std::make_unique<Row>(*rows_[static_cast<size_t>(cur_)]);
    setState(DatasetState::Edit);
    if (afterEdit) afterEdit(*this);
    notifyScrolled();
}

void Query::insert()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    if (readOnly_) throw DatasetError("Cannot modify a read-only dataset");
    if (beforeInsert) beforeInsert(*this);
    // The new row goes before the current one. With cur_ at 2, it takes index 2 and the old row
    // moves to 3; cancel() erases index 2 and puts cur_ back to 2 from savedCur_.
    const int at = cur_ < 0 ? 0 : cur_;
    auto blank = std::make_unique<Row>();
    blank->v.resize(static_cast<size_t>(stmt_ ? stmt_->out->sqld : 0));
    savedCur_ = cur_;
    // A placeholder in rows_ keeps the indexes true while the values gather in editRow_.
    rows_.insert(rows_.begin() + at, std::make_unique<Row>(*blank));
    insertedAt_ = at;
    cur_ = at;
    editRow_ = std::move(blank);
    oldRow_ = std::make_unique<Row>(*editRow_);
    eof_ = bof_ = false;
    setState(DatasetState::Insert);
    // Runs after the state change, because a handler that fills in default values needs Insert
    // mode to write to fields.
    if (onNewRecord) onNewRecord(*this);
    if (afterInsert) afterInsert(*this);
    notifyScrolled();
}

void Query::append()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    // Unread rows are fetched first; otherwise a later fetch would put them behind the new row.
    fetchAll();
    const int saved = cur_;
    cur_ = static_cast<int>(rows_.size());   // insert() puts the row at the end
    if (readOnly_) {
        cur_ = saved;
        throw DatasetError("Cannot modify a read-only dataset");
    }
    if (beforeInsert) beforeInsert(*this);
    auto blank = std::make_unique<Row>();
    blank->v.resize(static_cast<size_t>(stmt_ ? stmt_->out->sqld : 0));
    savedCur_ = saved;
    rows_.push_back(std::make_unique<Row>(*blank));
    insertedAt_ = cur_;
    editRow_ = std::move(blank);
    oldRow_ = std::make_unique<Row>(*editRow_);
    eof_ = bof_ = false;
    setState(DatasetState::Insert);
    if (onNewRecord) onNewRecord(*this);
    if (afterInsert) afterInsert(*this);
    notifyScrolled();
}

void Query::setGeneratorField(const QString& field, const QString& generator, int increment)
{
    // post() takes a number from the generator for this field when a new row has none.
    genField_ = field;
    genName_ = generator;
    genIncrement_ = increment;
}

void Query::checkRequired()
{
    for (auto& f : fields_) {
        // Fields outside the query are passed over. The first required field without a value stops
        // the post, and the error carries its name, so the caller can go to it.
        if (f->index_ < 0 || !f->required_) continue;
        const QVariant& v = editRow_->v.at(static_cast<size_t>(f->index_));
        if (!v.isValid() || v.isNull())
            throw DatasetError("Field '" + f->displayLabel().toStdString() + "' must have a value", f->name());
    }
}

QVariant Query::newOrOld(const QString& name, bool old) const
{
    for (const auto& f : fields_) {
        if (f->index_ < 0 || f->name_.compare(name, Qt::CaseInsensitive) != 0) continue;
        const Row* r = old ? oldRow_.get() : editRow_.get();
        // Without an edit buffer, as in refresh(), the current row supplies the value.
        if (!r) r = rows_.at(static_cast<size_t>(cur_)).get();
        QVariant v = r->v.at(static_cast<size_t>(f->index_));
        // An untouched blob goes back as it was read.
        if (v.userType() == qMetaTypeId<BlobRef>()) v = const_cast<Query*>(this)->loadBlob(v, f->index_);
        // Gives the real number, since bindParams() applies the scale of the target column itself.
        if (f->type_ == FieldType::Numeric && v.isValid() && !v.isNull())
            return static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(f->scale_));
        return v;
    }
    return {};
}

void Query::runUpdate(const QString& sql)
{
    Statement st;
    prepare(st, sql, false);
    bindParams(st, st.paramNames, [this](const QString& n) {
        // The names were put in upper case by parseParams(), so this test is enough. In "update T
        // set NAME = :NAME where ID = :OLD_ID", NAME comes from the edit buffer and OLD_ID from
        // the ID before the edit. A name that is neither a field nor prefixed is an ordinary
        // parameter.
        if (n.startsWith(QLatin1String("OLD_"))) return newOrOld(n.mid(4), true);
        if (findField(n) && findField(n)->index_ >= 0) return newOrOld(n, false);
        return paramByName(n).value;
    });
    ISC_STATUS_ARRAY s;
    check(isc_dsql_execute(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in), s);
}

void Query::post()
{
    checkEditing();
    // Observers go first, so that they can hand over values not yet written to the fields. Then
    // come beforePost, the generator and the check for required fields, each of which may rely on
    // what the earlier ones filled in.
    if (controlsDisabled_ == 0)
        for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetUpdateRecord(this);
    if (beforePost) beforePost(*this);
    if (state_ == DatasetState::Insert && !genField_.isEmpty()) {
        Field& k = fieldByName(genField_);
        // A key that is already set is kept, and no number is used up.
        if (k.isNull()) k.setInteger(db_->generatorValue(genName_, genIncrement_));
    }
    checkRequired();
    const bool inserting = state_ == DatasetState::Insert;
    const QString sql = inserting ? update_.insertSql : update_.modifySql;
    if (sql.trimmed().isEmpty()) throw DatasetError("Cannot modify a read-only dataset");
    // The edit is copied into rows_ after the server has accepted it. When an earlier step throws,
    // the dataset stays in edit mode with its values, so the user can correct them and post again
    // or cancel.
    runUpdate(sql);
    *rows_[static_cast<size_t>(cur_)] = *editRow_;
    editRow_.reset();
    oldRow_.reset();
    insertedAt_ = -1;
    setState(DatasetState::Browse);
    if (afterPost) afterPost(*this);
    notifyScrolled();
}

void Query::cancel()
{
    if (!isEditing()) return;
    if (beforeCancel) beforeCancel(*this);
    if (state_ == DatasetState::Insert) {
        // Takes out the placeholder that insert() or append() put in, then returns to the row that
        // was current before. An edited row needs no such step, as rows_ still has its old values.
        rows_.erase(rows_.begin() + insertedAt_);
        cur_ = savedCur_;
        if (cur_ >= static_cast<int>(rows_.size())) cur_ = static_cast<int>(rows_.size()) - 1;
        eof_ = rows_.empty();
        bof_ = rows_.empty();
    }
    editRow_.reset();
    oldRow_.reset();
    insertedAt_ = -1;
    setState(DatasetState::Browse);
    if (afterCancel) afterCancel(*this);
    notifyScrolled();
}

void Query::del()
{
    checkBrowseOrEdit();
    // A new row is not on the server yet, so deleting it just cancels it.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (isEditing()) cancel();
    if (cur_ < 0 || rows_.empty()) throw DatasetError("Cannot perform this operation on an empty dataset");
    if (readOnly_ || update_.deleteSql.trimmed().isEmpty()) throw DatasetError("Cannot modify a read-only dataset");
    if (beforeDelete) beforeDelete(*this);
    // The delete statement finds its row through OLD_ names, which runUpdate() reads from oldRow_.
    // It is cleared again whether or not the statement succeeds.
    oldRow_ = std::make_unique<Row>(*rows_[static_cast<size_t>(cur_)]);
    try {
        runUpdate(update_.deleteSql);
    } catch (...) {
        oldRow_.reset();
        throw;
    }
    oldRow_.reset();
    rows_.erase(rows_.begin() + cur_);
    // Fetches one row to fill the gap. With a single row read so far, the erase empties rows_ and
    // the next row of the result takes index 0; when the last row was deleted, cur_ moves back by
    // one below.
    fetchOne();
    if (cur_ >= static_cast<int>(rows_.size())) cur_ = static_cast<int>(rows_.size()) - 1;
    eof_ = rows_.empty();
    bof_ = rows_.empty();
    if (afterDelete) afterDelete(*this);
    notifyScrolled();
    if (afterScroll) afterScroll(*this);
    for (Query* d : details_) d->masterScrolled();
}

void Query::refresh()
{
    checkBrowseOrEdit();
    if (isEditing() || cur_ < 0) return;
    if (update_.refreshSql.trimmed().isEmpty()) return;
    // A statement of its own leaves the dataset's cursor open, so fetching can go on afterwards.
    Statement st;
    prepare(st, update_.refreshSql, true);
    bindParams(st, st.paramNames, [this](const QString& n) {
        // There is no edit at this point, so OLD_ID and ID both mean the value in the current row.
        return newOrOld(n.startsWith(QLatin1String("OLD_")) ? n.mid(4) : n, false);
    });
    ISC_STATUS_ARRAY s;
    check(isc_dsql_execute(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in), s);
    st.cursorOpen = true;
    Row fresh;
    // When the row is no longer found, the buffer keeps its old values and no event fires.
    if (fetchInto(st, fresh)) {
        // Columns are matched by name: the refresh statement may list them in another order.
        for (int i = 0; i < st.out->sqld; ++i) {
            const XSQLVAR& v = st.out->sqlvar[i];
            Field* f = findField(db_->decode(v.aliasname, v.aliasname_length));
            if (f && f->index_ >= 0) rows_[static_cast<size_t>(cur_)]->v[static_cast<size_t>(f->index_)] = fresh.v[static_cast<size_t>(i)];
        }
        notifyScrolled();
    }
    isc_dsql_free_statement(s, &st.handle, DSQL_close);
    st.cursorOpen = false;
}

void Query::setMasterSource(Query* master)
{
    // Leaves the old master's list before joining the new one. The dataset is not reopened here;
    // the new master counts from the next open() or scroll.
    if (master_) {
        auto& d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    master_ = master;
    if (master_) master_->details_.push_back(this);
}

void Query::masterScrolled()
{
    if (!master_) return;
    // Has to close first, as open() does nothing on an open dataset; the reopening then takes the
    // parameters from the master's new row. With an inactive master the detail stays closed.
    close();
    if (!master_->active()) return;
    open();
}

void Query::setFilter(std::function<bool(Query&)> predicate)
{
    filter_ = std::move(predicate);
    if (active()) {
        // Refused rows stay in rows_ and are skipped, so changing or clearing the filter needs no
        // new query. The cursor goes to the first row that passes.
        fetchAll();
        first();
    }
}

void Query::clearFilter()
{
    filter_ = nullptr;
    if (active()) first();
}

// ---------------------------------------------------------------------------
// Table

void Table::openTable()
{
    QString sql = QStringLiteral("select * from %1").arg(table_);
    // Column names are separated by semicolons here: "A;B" becomes "order by A,B".
    if (!order_.isEmpty()) sql += QStringLiteral(" order by %1").arg(QString(order_).replace(';', ','));
    setSql(sql);
    open();
    // The update statements are built after opening, because the columns are known from the
    // result. For a table T with columns ID and NAME and the key ID, the update reads "update T
    // set ID = :ID, NAME = :NAME where ID = :OLD_ID". The key is found by its old value, so it can
    // be changed as well.
    QStringList cols, sets, vals;
    for (const auto& f : fields()) {
        if (f->index() < 0) continue;
        cols << f->name();
        vals << ":" + f->name();
        sets << f->name() + " = :" + f->name();
    }
    QStringList where;
    for (const QString& k : keys_) where << k + " = :OLD_" + k;
    UpdateSql u;
    u.insertSql = QStringLiteral("insert into %1 (%2) values (%3)").arg(table_, cols.join(", "), vals.join(", "));
    u.modifySql = QStringLiteral("update %1 set %2 where %3").arg(table_, sets.join(", "), where.join(" and "));
    u.deleteSql = QStringLiteral("delete from %1 where %2").arg(table_, where.join(" and "));
    setUpdateSql(u);
}

// ---------------------------------------------------------------------------

QStringList splitSqlScript(const QString& script)
{
    // Cuts a script into statements without their terminators and comments. Quoted text is copied
    // whole, so a terminator or comment sign inside it has no effect.
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = static_cast<int>(script.size());
    int i = 0;
    while (i < n) {
        const QChar c = script[i];
        if (c == '\'' || c == '"') {
            // A quoted text runs to the next lone quote; doubled quotes stay inside.
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            cur += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            const int j = script.indexOf('\n', i);
            // i stops on the line break, which is then copied, so the words before and after the
            // comment stay apart.
            i = j < 0 ? n : j;
            continue;
        }
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            const int j = script.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            const int len = static_cast<int>(term.size());
            const QString stmt = cur.trimmed();
            // SET TERM is handled here and not passed on. "SET TERM ^ ;" ends at the semicolon and
            // makes ^ the terminator, so semicolons inside a procedure body no longer split it;
            // "SET TERM ; ^" changes it back. Empty statements are dropped.
            if (stmt.startsWith(QLatin1String("SET TERM"), Qt::CaseInsensitive)) term = stmt.mid(8).trimmed();
            else if (!stmt.isEmpty()) out << stmt;
            cur.clear();
            i += len;
            continue;
        }
        cur += c;
        ++i;
    }
    // The last statement may come without a terminator.
    const QString rest = cur.trimmed();
    if (!rest.isEmpty()) out << rest;
    return out;
}

}  // namespace kit::db
