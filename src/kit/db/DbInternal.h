// What the parts of the database layer share and the windows never see:
// the client library, its status checks, value conversions and the
// statement and row buffers of a query.
#pragma once

#include "kit/db/Db.h"
#include "kit/db/PackedRow.h"

#include <ibase.h>

#include <QMetaType>
#include <QTimer>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <list>

namespace kit::db::detail {

// A blob column holds only the blob's id until someone reads the field.
struct BlobRef {
    ISC_QUAD id{};
};

}  // namespace kit::db::detail

Q_DECLARE_METATYPE(kit::db::detail::BlobRef)

namespace kit::db::detail {


inline constexpr short kNullInd = -1;

[[noreturn]] inline void raise(const ISC_STATUS* status)
{
    std::vector<long> codes;
    for (int i = 0; status[i] != isc_arg_end && i < ISC_STATUS_LENGTH - 1;) {
        const ISC_STATUS type = status[i];
        if (type == isc_arg_gds) codes.push_back(static_cast<long>(status[i + 1]));
        i += (type == isc_arg_cstring) ? 3 : 2;
    }
    std::string message;
    char buf[1024];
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
    if (rc != 0 && status[0] == 1 && status[1] != 0) raise(status);
}

inline XSQLDA* newSqlda(int n)
{
    n = std::max(n, 1);
    auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    d->version = SQLDA_VERSION1;
    d->sqln = static_cast<short>(n);
    return d;
}

inline const QDate kFbEpoch(1858, 11, 17);

inline QDateTime decodeTimestamp(const ISC_TIMESTAMP& ts)
{
    const QDate d = kFbEpoch.addDays(ts.timestamp_date);
    const qint64 ms = static_cast<qint64>(ts.timestamp_time) / 10;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

inline ISC_TIMESTAMP encodeTimestamp(const QDateTime& dt)
{
    ISC_TIMESTAMP ts;
    ts.timestamp_date = static_cast<ISC_DATE>(kFbEpoch.daysTo(dt.date()));
    const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
    ts.timestamp_time = static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10;
    return ts;
}

// Date-times travel without a time zone: what the user typed is what is stored.
inline QDateTime localClock(const QDateTime& dt)
{
    // A value read from a row already is one; only other kinds are rebuilt.
    if (dt.timeSpec() == Qt::LocalTime) return dt;
    return QDateTime(dt.date(), dt.time());
}

// A value for a date column. What reads as no date is refused, naming the
// field as the user knows it (`shownName`); `kind` tells a date from a time
// of day.
inline QDateTime toDateTime(const QVariant& v, const QString& shownName = {}, FieldType kind = FieldType::DateTime,
                            const QString& field = {})
{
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
        throw invalidValue(kind, shownName, s, field);
    }
    default: break;
    }
    throw invalidValue(kind, shownName, v.toString(), field);
}

inline qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

inline QString scaledToString(qint64 v, int scale)
{
    if (scale <= 0) return QString::number(v);
    const qint64 p = pow10(scale);
    const bool neg = v < 0;
    const quint64 a = neg ? static_cast<quint64>(-v) : static_cast<quint64>(v);
    return QStringLiteral("%1%2.%3").arg(neg ? "-" : "").arg(a / p).arg(static_cast<qint64>(a % p), scale, 10, QLatin1Char('0'));
}

FieldType fieldTypeOf(const XSQLVAR& v, int dialect, int& size, int& scale);

}  // namespace kit::db::detail

namespace kit::db {

struct Query::Row {
    std::vector<QVariant> v;
};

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
    // A search value longer than its column is matched whole: its
    // placeholder is prepared again as CAST(? AS VARCHAR(n)). By placeholder
    // position, the width given (0: as the server described it).
    std::vector<int> widths;
    bool widenLongText = false;   // binding asks for a wider placeholder instead of cutting
    QString sql;
    int type = 0;
    bool cursorOpen = false;
    // Prepared whole, a statement that reads or writes rows: given back to
    // its connection's cache when no query holds it any longer.
    bool reusable = false;
    Connection* db = nullptr;
    // The attachment it was prepared on (Connection::attachment): once that
    // ended, the handle names nothing on the server, or another statement.
    quint64 attachment = 0;

    // Whether the handle is one of the connection's current attachment.
    bool live() const { return handle && db && db->connected() && attachment == db->attachment(); }

    ~Statement();
};

namespace detail {

// Called before the thread is handed to the engine to run or fetch a
// statement. The embedded engine runs in the caller's thread, and its code
// is built for plain SSE; after code that used the 256-bit registers and
// left their upper halves set (some of the windowing libraries do, when a
// grid is emptied or filled again), every SSE instruction of the engine
// waits on those halves, and stays slower until they are cleared: a search
// of 100,000 slabs with UPPER(...) LIKE ran 20% slower for the rest of the
// process (86 ms against 71 ms). One VZEROUPPER clears them; it does
// nothing on processors without AVX, where it is not issued.
void clearUpperVectorState();

// Prepared statements no query holds, the most recently given back first.
// A query that runs the same text again takes one back instead of having
// the server compile it once more: a window's step runs the same dozen
// short statements each time, and compiling them cost as much as running
// them. A prepared statement keeps its tables from being dropped or
// altered, so the cache is emptied before any DDL of this attachment and
// before it ends, and a statement left unused for a minute is freed (a
// workstation left idle does not hold up another one's schema update).
// Another attachment's DDL reaches the statements kept here once they are
// prepared again.
struct StatementCache {
    static constexpr std::size_t kMax = 128;
    static constexpr std::chrono::milliseconds kIdle{60000};
    struct Idle {
        std::unique_ptr<Query::Statement> st;
        std::chrono::steady_clock::time_point since;
    };
    std::list<Idle> idle;
    std::unique_ptr<QTimer> sweep;

    StatementCache();
    ~StatementCache();

    // Moves an idle statement prepared from `sql` (with `into`'s widened
    // placeholders, its output described when `described`) into `into`,
    // which must be new; false when there is none.
    bool take(const QString& sql, bool described, Query::Statement& into);
    // Takes `from`'s handle and buffers, its cursor closed.
    void keep(Query::Statement& from);
    // Frees every idle statement on the server.
    void clear();
    // Frees those unused for kIdle.
    void freeUnused();
    static void swapContents(Query::Statement& a, Query::Statement& b);
};

}  // namespace detail

}  // namespace kit::db
