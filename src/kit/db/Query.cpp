/*
 * Runs a SQL statement on the server and keeps its result as a buffer of packed rows. Opening
 * takes a prepared statement from the connection's cache or makes one, binds the parameters,
 * executes, builds the fields from the described columns and fetches the first row; later rows are
 * fetched as they are asked for. Dropped statements go back to the cache, to be used again for the
 * same text and placeholder widths. A blob cell holds only an id until it is first read. Reads
 * come from the edit row while editing, otherwise from the packed row.
 */
#include "kit/db/DbInternal.h"
#include "kit/db/SqlLexer.h"

#include <QCoreApplication>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kit::db {

using namespace detail;

#if defined(__x86_64__) || defined(__i386__)
namespace {
// The target attribute allows the AVX instruction in this function alone, whatever the rest of the
// build is compiled for, so it may run only after the processor has been asked.
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }
}  // namespace

void detail::clearUpperVectorState()
{
    // Asked once and remembered. On a processor without AVX the instruction would end the program
    // as illegal.
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (avx) zeroUpper();
}
#else
void detail::clearUpperVectorState() {}
#endif

// db_ is set before setTransaction runs, so a connection given here is kept; with none given, the
// transaction's own is taken.
Query::Query(Connection* db, Transaction* tr) : db_(db) { setTransaction(tr); }

Query::~Query()
{
    // Copy: an observer may remove itself while being told.
    const auto observers = observers_;
    for (DatasetObserver* o : observers) o->datasetDestroyed(this);
    observers_.clear();
    // close() calls hooks and the server, either of which may throw, and an exception must not
    // leave a destructor.
    try {
        close();
    } catch (...) {
    }
    // Master and details point at each other with plain pointers, so both ends are undone here, or
    // the other query would later reach a destroyed one.
    if (master_) {
        auto& d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    for (Query* d : details_) d->master_ = nullptr;
    if (tr_) tr_->unregisterQuery(this);
}

void Query::setTransaction(Transaction* tr)
{
    // Setting the same transaction again must not register the query twice. On a real change the
    // old one lets go before the new one registers it.
    if (tr_ == tr) return;
    if (tr_) tr_->unregisterQuery(this);
    tr_ = tr;
    if (tr_) {
        tr_->registerQuery(this);
        if (!db_) db_ = tr_->database();
    }
}

void Query::setSql(const QString& text)
{
    sql_ = text.split('\n');
}

Param& Query::paramByName(const QString& name)
{
    const QString up = name.toUpper();
    for (auto& p : params_)
        if (p.name == up) return p;
    // An unknown name adds a null parameter instead of failing, so a placeholder nobody set is
    // sent as null. Names are kept in upper case, which makes the lookup ignore case.
    params_.push_back(Param{up, QVariant()});
    return params_.back();
}

QStringList Query::paramNames() const
{
    std::vector<QString> names;
    sql::parseParams(sqlText(), names);
    QStringList r;
    for (const auto& n : names)
        if (!r.contains(n)) r << n;
    return r;
}

namespace {

// The longest placeholder a search value widens to (a VARCHAR's limit).
constexpr qsizetype kWidestPlaceholder = 32000;

// Thrown by bindText to ask for a wider placeholder and caught in bindWholeValues; it is a signal,
// not an error. The length counts encoded bytes.
struct Widen {
    int index;    // the placeholder, from 0
    int length;   // the value's length
};

// `parsed` with the placeholders given a width written as
// CAST(? AS VARCHAR(width)); quoted texts and comments are left alone.
QString widenPlaceholders(const QString& parsed, const std::vector<int>& widths)
{
    QString out;
    const int n = static_cast<int>(parsed.size());
    size_t k = 0;
    for (int i = 0; i < n;) {
        // A quoted text or comment is copied in one piece, so a question mark inside it is not
        // taken for a placeholder and the count in `k` stays in step with the parameters.
        const int end = sql::spanEnd(parsed, i);
        if (end > i) {
            out += parsed.mid(i, end - i);
            i = end;
            continue;
        }
        if (parsed[i] == QLatin1Char('?')) {
            // No width, or 0, leaves the placeholder plain: widths {0, 12} turn "A = ? AND B LIKE
            // ?" into "A = ? AND B LIKE CAST(? AS VARCHAR(12))".
            const int w = k < widths.size() ? widths[k] : 0;
            out += w > 0 ? QStringLiteral("CAST(? AS VARCHAR(%1))").arg(w) : QStringLiteral("?");
            ++k;
        } else {
            out += parsed[i];
        }
        ++i;
    }
    return out;
}

}  // namespace

void Query::bindWholeValues(const QString& text)
{
    for (;;) {
        // Set on every turn, as each retry works with a new Statement.
        stmt_->widenLongText = true;
        try {
            bindParams(*stmt_, stmt_->paramNames, [this](const QString& n) { return paramByName(n).value; });
            return;
        } catch (const Widen& w) {
            // Copied before stmt_ is replaced, so widths found on earlier turns are kept. Each
            // turn widens the one placeholder that was reported, so two long values can mean two
            // more rounds of preparing.
            std::vector<int> widths = stmt_->widths;
            if (widths.size() <= static_cast<size_t>(w.index)) widths.resize(static_cast<size_t>(w.index) + 1, 0);
            widths[static_cast<size_t>(w.index)] = w.length;
            stmt_ = std::make_unique<Statement>();
            // Must be in place before prepare, which uses the widths both to search the cache and
            // to rewrite the text.
            stmt_->widths = std::move(widths);
            prepare(*stmt_, text, true);
        }
    }
}

Query::Statement::~Statement()
{
    // A handle of an attachment that ended went with it: neither kept nor freed.
    if (live()) {
        // keep() swaps the contents into a statement owned by the cache and leaves this one with
        // the empty members of a new one, so the handle test below then finds nothing to drop.
        if (reusable) db->statementCache().keep(*this);
        if (handle) {
            ISC_STATUS_ARRAY st;
            isc_dsql_free_statement(st, &handle, DSQL_drop);
        }
    }
    std::free(out);
    std::free(in);
}

void detail::StatementCache::swapContents(Query::Statement& a, Query::Statement& b)
{
    // The buffers, descriptors and handle belong together. A member added to Statement needs its
    // line here too, or it stays behind with the wrong handle.
    std::swap(a.handle, b.handle);
    std::swap(a.out, b.out);
    std::swap(a.in, b.in);
    a.outBuf.swap(b.outBuf);   // the output variables point into these buffers, which move along
    a.outInd.swap(b.outInd);
    a.paramNames.swap(b.paramNames);
    a.inDescribed.swap(b.inDescribed);
    a.widths.swap(b.widths);
    std::swap(a.widenLongText, b.widenLongText);
    std::swap(a.sql, b.sql);
    std::swap(a.type, b.type);
    std::swap(a.cursorOpen, b.cursorOpen);
    std::swap(a.reusable, b.reusable);
    std::swap(a.db, b.db);
    std::swap(a.attachment, b.attachment);
}

detail::StatementCache::StatementCache() = default;
detail::StatementCache::~StatementCache() = default;

bool detail::StatementCache::take(const QString& sql, bool described, Query::Statement& into)
{
    for (auto it = idle.begin(); it != idle.end(); ++it) {
        Query::Statement& c = *it->st;
        // The widths count as much as the text, since they change what was really prepared. When
        // output is wanted, a statement prepared without output buffers does not do.
        if (c.sql != sql || c.widths != into.widths || (described && c.outBuf.empty())) continue;
        // This flag is the caller's wish and not part of the prepared statement, so it is put back
        // after the swap.
        const bool widen = into.widenLongText;
        swapContents(c, into);
        into.widenLongText = widen;
        // The entry now holds what `into` had before, and goes with it.
        idle.erase(it);
        return true;
    }
    return false;
}

void detail::StatementCache::keep(Query::Statement& from)
{
    // The next user executes the handle again, which needs the old cursor closed.
    if (from.cursorOpen) {
        ISC_STATUS_ARRAY s;
        isc_dsql_free_statement(s, &from.handle, DSQL_close);
        from.cursorOpen = false;
    }
    auto kept = std::make_unique<Query::Statement>();
    swapContents(from, *kept);
    // New entries go to the front, so the list is ordered by time: the limit below and freeUnused
    // both take the oldest from the back.
    idle.push_front({std::move(kept), std::chrono::steady_clock::now()});
    if (idle.size() > kMax) {
        idle.back().st->reusable = false;   // freed, not kept again
        idle.pop_back();
    }
    // Without an event loop (a tool, the program's last moments) nothing
    // is freed on a timer: the attachment's end frees the rest.
    if (!QCoreApplication::instance()) return;
    if (!sweep) {
        sweep = std::make_unique<QTimer>();
        sweep->setSingleShot(true);
        QObject::connect(sweep.get(), &QTimer::timeout, [this] { freeUnused(); });
    }
    // A running timer is left alone; freeUnused starts it again for what remains.
    if (!sweep->isActive()) sweep->start(kIdle);
}

void detail::StatementCache::clear()
{
    // The flag goes first: with it still set, each destructor would hand its statement back to the
    // very list being emptied.
    for (Idle& i : idle) i.st->reusable = false;
    idle.clear();
}

void detail::StatementCache::freeUnused()
{
    const auto limite = std::chrono::steady_clock::now() - kIdle;
    // The most recently given back are first: the old ones are at the end.
    while (!idle.empty() && idle.back().since <= limite) {
        idle.back().st->reusable = false;
        idle.pop_back();
    }
    if (!idle.empty()) {
        // Waits until the oldest entry left reaches its limit, but at least a second, so entries
        // given back close together do not wake the timer one by one: 200 ms left becomes 1000.
        const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(idle.back().since - limite);
        sweep->start(std::max(falta, std::chrono::milliseconds(1000)));
    }
}

void Query::prepare(Statement& st, const QString& sql, bool describeOutput, Transaction* via)
{
    Transaction* const t = via ? via : tr_;
    if (!db_) throw DatasetError("Database not assigned");
    if (!t) throw DatasetError("Transaction not assigned");
    // A hit brings its handle, descriptors, buffers and parameter names along, so the rest is only
    // for a new statement. The search uses the text as written, before the named parameters are
    // replaced.
    if (db_->connected() && db_->statementCache().take(sql, describeOutput, st)) return;
    st.db = db_;
    st.attachment = db_->attachment();
    st.sql = sql;
    st.paramNames.clear();
    // The names come out in placeholder order, one for each, and bindParams relies on that order.
    QString parsed = sql::parseParams(sql, st.paramNames);
    if (!st.widths.empty()) parsed = widenPlaceholders(parsed, st.widths);
    const QByteArray text = db_->encode(parsed);
    ISC_STATUS_ARRAY s;
    check(isc_dsql_allocate_statement(s, static_cast<isc_db_handle*>(db_->handle()), &st.handle), s);
    st.out = newSqlda(20);
    check(isc_dsql_prepare(s, static_cast<isc_tr_handle*>(t->handle()), &st.handle, 0, text.constData(),
                           static_cast<unsigned short>(db_->dialect()), st.out),
          s);
    // There is room for 20 columns at first. With 118, sqld says 118 while only 20 were described,
    // so a descriptor of the right size is made and the server is asked again.
    if (st.out->sqld > st.out->sqln) {
        const int n = st.out->sqld;
        std::free(st.out);
        st.out = newSqlda(n);
        check(isc_dsql_describe(s, &st.handle, 1, st.out), s);
    }
    const char item = isc_info_sql_stmt_type;
    char buf[16];
    check(isc_dsql_sql_info(s, &st.handle, 1, &item, sizeof buf, buf), s);
    // The answer is the item's code in one byte, the value's length in two, then the value itself.
    if (buf[0] == isc_info_sql_stmt_type) {
        const short len = static_cast<short>(isc_vax_integer(buf + 1, 2));
        st.type = static_cast<int>(isc_vax_integer(buf + 3, len));
    }
    st.in = newSqlda(static_cast<int>(st.paramNames.size()));
    check(isc_dsql_describe_bind(s, &st.handle, 1, st.in), s);
    if (st.in->sqld > st.in->sqln) {
        const int n = st.in->sqld;
        std::free(st.in);
        st.in = newSqlda(n);
        check(isc_dsql_describe_bind(s, &st.handle, 1, st.in), s);
    }
    // bindParams overwrites the type and length in the descriptor with those of the value it
    // sends, so the server's own description is kept apart for the next binding.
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
            // A VARCHAR arrives with a two-byte length before its text, which sqllen does not
            // count.
            if ((v.sqltype & ~1) == SQL_VARYING) len += sizeof(short);
            // Rounds up to the next multiple of 8, so a column after 13 bytes starts at 16.
            off = (off + 7) & ~size_t(7);
            offs.push_back(off);
            off += len;
        }
        // The 8 extra bytes also keep the buffer from being empty when there are no columns: an
        // empty one is taken to mean that the output was not described.
        st.outBuf.assign(off + 8, 0);
        st.outInd.assign(static_cast<size_t>(std::max<short>(st.out->sqld, 1)), 0);
        // The pointers are set only now that the buffers have their final size, since resizing
        // them could move the data.
        for (int i = 0; i < st.out->sqld; ++i) {
            st.out->sqlvar[i].sqldata = st.outBuf.data() + offs[static_cast<size_t>(i)];
            st.out->sqlvar[i].sqlind = &st.outInd[static_cast<size_t>(i)];
        }
    }
    // Comes last, so a statement whose preparation threw is never marked for the cache. Other
    // kinds, such as DDL, are dropped after use.
    switch (st.type) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_exec_procedure:
        st.reusable = true;
        break;
    default:
        break;
    }
}

namespace {

// A number typed as text ("1,5" or "1.5") for parameter `name`, which is
// named when the text is no number.
double numberFromText(const QVariant& v, const QString& name)
{
    QString s = v.toString().trimmed();
    s.replace(',', '.');
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok) throw invalidValue(FieldType::Numeric, name, v.toString(), name);
    return d;
}

// An integer parameter as the server keeps it: scaled by 10^scale.
qint64 scaledInteger(const QVariant& v, int scale, const QString& name)
{
    // At scale 2 the text "1,5" and the double 1.5 both give 150, and the integer 3 gives 300.
    // Text that is no number throws, naming the parameter.
    if (v.typeId() == QMetaType::QString)
        return std::llround(numberFromText(v, name) * static_cast<double>(pow10(scale)));
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return std::llround(v.toDouble() * static_cast<double>(pow10(scale)));
    return v.toLongLong() * pow10(scale);
}

double floatingValue(const QVariant& v, const QString& name)
{
    return v.typeId() == QMetaType::QString ? numberFromText(v, name) : v.toDouble();
}

// The text a value goes to a text parameter as.
QString parameterText(const QVariant& v)
{
    // Points between the parts make the server read the day first.
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return toDateTime(v).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// `x` as the parameter's value, sent as server type `type`.
template <class T>
void setBinary(XSQLVAR& var, std::vector<char>& buf, const T& x, int type)
{
    // sqldata points into `buf`, so the caller must keep it unchanged until the statement has run.
    // The low bit set in the type tells the server to look at the null indicator.
    buf.resize(sizeof x);
    std::memcpy(buf.data(), &x, sizeof x);
    var.sqltype = static_cast<short>(type | 1);
    var.sqllen = sizeof x;
    var.sqldata = buf.data();
}

// A new blob holding `bytes`, written through transaction `t`.
ISC_QUAD createBlob(Connection& db, Transaction& t, const QByteArray& bytes)
{
    ISC_STATUS_ARRAY s;
    isc_blob_handle bh = 0;
    ISC_QUAD id{};
    check(isc_create_blob2(s, static_cast<isc_db_handle*>(db.handle()), static_cast<isc_tr_handle*>(t.handle()), &bh, &id, 0, nullptr), s);
    // A segment's length is an unsigned short, so the bytes go in pieces: 70000 are sent as 32000,
    // 32000 and 6000. No bytes at all give an empty blob.
    for (qsizetype off = 0; off < bytes.size(); off += 32000) {
        const auto len = static_cast<unsigned short>(std::min<qsizetype>(32000, bytes.size() - off));
        check(isc_put_segment(s, &bh, len, bytes.constData() + off), s);
    }
    check(isc_close_blob(s, &bh), s);
    return id;
}

// A text parameter: what a write cannot store is refused; a search value
// longer than its placeholder asks for a wider one (Widen) where it may.
void bindText(const Connection& db, bool mayWiden, XSQLVAR& var, std::vector<char>& buf, int index,
              const QString& name, const QVariant& v, bool writes)
{
    const QString s = parameterText(v);
    QByteArray b = db.encode(s);
    // sqllen counts bytes while the check for a write takes characters: 40 bytes at 4 a character
    // leave room for 10.
    if (writes) {
        // What a write cannot store as given is refused before
        // anything is written: never "?" for a character, never cut.
        checkStorable(db, name, s, var.sqllen / db.bytesPerChar());
    } else if (var.sqllen > 0 && b.size() > var.sqllen) {
        // A search value longer than the column is matched whole
        // ("%texto%" keeps its closing "%"; a longer number matches
        // nothing rather than its first characters): the caller
        // prepares the statement again with a wider placeholder.
        if (mayWiden && b.size() <= kWidestPlaceholder) throw Widen{index, static_cast<int>(b.size())};
        // Reached when the value may not ask for a wider placeholder, or is longer than the widest
        // one; it is then cut to the described length.
        b.truncate(var.sqllen);
    }
    buf.assign(b.begin(), b.end());
    // The closing zero is not counted in sqllen; it gives even an empty text a byte to point at.
    buf.push_back(0);
    // Sent as fixed text of exactly this length, also for a VARCHAR, so no length prefix has to be
    // written before it.
    var.sqltype = SQL_TEXT | 1;
    var.sqllen = static_cast<short>(b.size());
    var.sqldata = buf.data();
}

}  // namespace

void Query::bindParams(Statement& st, const std::vector<QString>& names, const std::function<QVariant(const QString&)>& valueOf,
                       Transaction* via)
{
    Transaction* const t = via ? via : tr_;
    // Everything but a select counts as a write, procedure calls included, so their texts are
    // checked strictly and never widened.
    const bool writes = st.type != isc_info_sql_stmt_select && st.type != isc_info_sql_stmt_select_for_upd;
    // Storage for the converted values lives in `st.in` buffers owned here.
    static thread_local std::vector<std::vector<char>> storage;
    // These outlive the call because the descriptor points into them until the statement runs. The
    // next binding on the same thread replaces them, so each binding has to be executed before
    // another one starts.
    static thread_local std::vector<short> inds;
    storage.assign(static_cast<size_t>(st.in->sqld), {});
    inds.assign(static_cast<size_t>(std::max<short>(st.in->sqld, 1)), 0);
    for (int i = 0; i < st.in->sqld; ++i) {
        XSQLVAR& var = st.in->sqlvar[i];
        const auto& described = st.inDescribed[static_cast<size_t>(i)];
        // Starts again from the server's description: the last binding left the length of its own
        // value here, and a longer text would now be measured against that.
        var.sqltype = described.type;
        var.sqllen = described.len;
        var.sqlscale = described.scale;
        var.sqlsubtype = described.subtype;
        const QString name = i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : QString();
        // A placeholder beyond the list of names is sent as null.
        const QVariant v = i < static_cast<int>(names.size()) ? valueOf(name) : QVariant();
        auto& buf = storage[static_cast<size_t>(i)];
        short& ind = inds[static_cast<size_t>(i)];
        var.sqlind = &ind;
        // The low bit of a type only says that null is allowed, so it is taken off to compare
        // types and set again to have the indicator read.
        const int base = var.sqltype & ~1;
        var.sqltype = static_cast<short>(base | 1);
        if (!v.isValid() || v.isNull()) {
            ind = kNullInd;
            // The indicator alone carries the null; the eight zeros just give sqldata something to
            // point at.
            buf.assign(8, 0);
            var.sqldata = buf.data();
            continue;
        }
        ind = 0;
        switch (base) {
        case SQL_TEXT:
        case SQL_VARYING: bindText(*db_, st.widenLongText, var, buf, i, name, v, writes); break;
        case SQL_SHORT:
        case SQL_LONG:
        // The server describes a scale as a negative power, so -2 means that 1.5 is sent as 150.
        // Every width goes as 64 bits with sqlscale left in place, and the server converts it to
        // the column.
        case SQL_INT64: setBinary(var, buf, scaledInteger(v, -var.sqlscale, name), SQL_INT64); break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            setBinary(var, buf, floatingValue(v, name), SQL_DOUBLE);
            // A floating value is sent as it is, without a scale.
            var.sqlscale = 0;
            break;
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
            // Date and time columns are sent a full timestamp as well, and the server takes the
            // part it needs.
            setBinary(var, buf, encodeTimestamp(toDateTime(v, name, FieldType::DateTime, name)), SQL_TIMESTAMP);
            break;
        case SQL_BLOB: {
            QByteArray bytes;
            if (v.typeId() == QMetaType::QByteArray) {
                bytes = v.toByteArray();
            } else {
                // Text going to a blob meets the same check as text going to
                // a column: a character the database cannot hold is refused
                // with the field's name, never stored as "?".
                const QString text = v.toString();
                checkStorable(*db_, name, text, 0);
                bytes = db_->encode(text);
            }
            // The blob is written to the server here, before the statement runs; the parameter
            // carries only its id.
            const ISC_QUAD id = createBlob(*db_, *t, bytes);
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

namespace detail {

FieldType fieldTypeOf(const XSQLVAR& v, int dialect, int& size, int& scale)
{
    const int t = v.sqltype & ~1;
    size = 0;
    scale = 0;
    switch (t) {
    case SQL_TEXT:
    // The size is in bytes, as the server describes it.
    case SQL_VARYING: size = v.sqllen; return FieldType::Text;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // A negative scale is what tells a NUMERIC from a plain integer: -2 gives scale 2.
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
    case SQL_BLOB: return v.sqlsubtype == 1 ? FieldType::BlobText : FieldType::BlobBinary;
    // Shown as an integer because decodeValue turns a boolean into 0 or 1.
    case SQL_BOOLEAN: return FieldType::Integer;
    default: (void)dialect; return FieldType::Unknown;
    }
}

}  // namespace detail

void Query::buildFields()
{
    // Fields not declared ahead are rebuilt on every open.
    fields_.erase(std::remove_if(fields_.begin(), fields_.end(), [](const std::unique_ptr<Field>& f) { return !f->declared_; }),
                  fields_.end());
    // Declared fields stay but lose their place. One whose column is missing from this result
    // keeps -1, so it reads as null and refuses a write.
    for (auto& f : fields_) f->index_ = -1;
    XSQLDA* out = stmt_->out;
    const int bytesPerChar = 1;
    for (int i = 0; i < out->sqld; ++i) {
        const XSQLVAR& v = out->sqlvar[i];
        const QString name = db_->decode(v.aliasname, v.aliasname_length).toUpper();
        int size = 0, scale = 0;
        const FieldType type = fieldTypeOf(v, db_->dialect(), size, scale);
        size /= bytesPerChar;
        Field* f = findField(name);
        if (f && f->index_ >= 0) f = nullptr;   // a repeated column name keeps the first field
        if (!f) {
            fields_.push_back(std::make_unique<Field>(this, name, type, size, scale));
            f = fields_.back().get();
            // Required when the column does not allow null and comes from a table; a computed
            // column has no table name and is not required.
            f->required_ = !(v.sqltype & 1) && type != FieldType::Unknown && !(v.relname_length == 0);
        } else {
            if (f->type_ == FieldType::Unknown || f->type_ != type) f->type_ = type;
            // The smaller size wins: a field declared with 30 over a column of 50 stays at 30, and
            // one declared with 80 comes down to 50. Type and scale follow the server.
            if (f->size_ <= 0 || f->size_ > size) f->size_ = size;
            f->scale_ = scale;
        }
        f->index_ = i;
        f->columnSize_ = size;
        f->sqlType_ = static_cast<unsigned short>(v.sqltype & ~1);
        f->subType_ = v.sqlsubtype;
    }
}

void Query::open()
{
    if (active()) return;
    if (!tr_) throw DatasetError("Transaction not assigned");
    // The master's values go into the parameters of the same name before beforeOpen runs, so that
    // hook can still change them.
    if (master_ && master_->active()) {
        for (const QString& n : paramNames()) {
            if (Field* mf = master_->findField(n)) paramByName(n).value = mf->value();
        }
    }
    if (beforeOpen) beforeOpen(*this);
    // Read after beforeOpen, which may have changed the SQL.
    const QString text = sqlText();
    // The statement in hand is used again only if its text is the same, its output was described
    // and its attachment still stands.
    if (!stmt_ || stmt_->sql != text || !stmt_->outBuf.size() || !preparedOnCurrentAttachment()) {
        stmt_ = std::make_unique<Statement>();
        prepare(*stmt_, text, true);
    }
    bindWholeValues(text);
    // Taken only after the binding, which may have replaced stmt_ with a wider statement.
    Statement& st = *stmt_;
    ISC_STATUS_ARRAY s;
    clearUpperVectorState();
    const bool isSelect = st.type == isc_info_sql_stmt_select || st.type == isc_info_sql_stmt_select_for_upd;
    const bool singleton = st.type == isc_info_sql_stmt_exec_procedure && st.out->sqld > 0;
    if (!isSelect && !singleton) {
        // Opening a statement that returns no rows runs it.
        if (st.type == isc_info_sql_stmt_ddl) db_->statementCache().clear();
        check(isc_dsql_execute2(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in, nullptr), s);
        // The dataset stays inactive here, and afterOpen is not called.
        rowsAffected_ = 0;
        return;
    }
    if (singleton) {
        // A procedure call or an "... RETURNING" statement: its one row of
        // values becomes the dataset.
        check(isc_dsql_execute2(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in, st.out), s);
        buildFields();
        rows_.clear();
        Row row;
        decodeRow(st, row);
        rows_.push_back(std::make_unique<PackedRow>(row.v));
        // There is no cursor behind this row, so later fetches stop at once.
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
    // Noted as soon as the cursor exists, so that it is still closed if a later step throws.
    st.cursorOpen = true;
    buildFields();
    rows_.clear();
    released_ = 0;
    allFetched_ = false;
    cur_ = -1;
    // One row is enough to know whether the result is empty; the others wait until they are asked
    // for.
    fetchOne();
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    // A filter reads the whole result in before looking for the first row that passes. If none
    // does, the dataset opens with no current row and at its end, though the buffer has rows.
    if (filter_) {
        fetchAll();
        int first = -1;
        for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
            if (passes(i)) { first = i; break; }
        cur_ = first;
        eof_ = first < 0;
    }
    setState(DatasetState::Browse);
    if (afterOpen) afterOpen(*this);
    notifyScrolled();
    if (afterScroll) afterScroll(*this);
    // Details come last, once this dataset is active and on its row, since their parameters are
    // filled from its fields.
    for (Query* d : details_) d->masterScrolled();
}

bool Query::preparedOnCurrentAttachment() const
{
    return stmt_ && stmt_->db == db_ && stmt_->live();
}

void Query::releaseCursor()
{
    if (stmt_ && stmt_->cursorOpen) {
        stmt_->cursorOpen = false;
        // With the attachment gone the handle went too, so only the flag is cleared.
        if (stmt_->live()) {
            ISC_STATUS_ARRAY s;
            isc_dsql_free_statement(s, &stmt_->handle, DSQL_close);
        }
    }
    // Set even if no cursor was open: without one no further row can arrive.
    allFetched_ = true;
}

void Query::close()
{
    if (!active()) {
        // An inactive dataset can still hold an open cursor, for instance when opening failed
        // partway.
        releaseCursor();
        return;
    }
    // The hook runs while the rows and the current position are still there to be read.
    if (beforeClose) beforeClose(*this);
    releaseCursor();
    rows_.clear();
    released_ = 0;
    editRow_.reset();
    oldRow_.reset();
    cur_ = -1;
    eof_ = bof_ = true;
    setState(DatasetState::Inactive);
    for (Query* d : details_) d->close();
    // Only declared fields lose their index; the others are thrown away when the next open
    // rebuilds the fields.
    for (auto& f : fields_) f->index_ = f->declared_ ? -1 : f->index_;
    if (afterClose) afterClose(*this);
}

void Query::execSql()
{
    // An open result uses the same statement, so it is closed first.
    if (active()) close();
    if (!tr_) throw DatasetError("Transaction not assigned");
    const QString text = sqlText();
    if (!stmt_ || stmt_->sql != text || !preparedOnCurrentAttachment()) {
        stmt_ = std::make_unique<Statement>();
        prepare(*stmt_, text, true);
    }
    bindWholeValues(text);
    Statement& st = *stmt_;
    ISC_STATUS_ARRAY s;
    const bool isSelect = st.type == isc_info_sql_stmt_select || st.type == isc_info_sql_stmt_select_for_upd;
    // The idle prepared statements would keep a table from being altered.
    if (st.type == isc_info_sql_stmt_ddl) db_->statementCache().clear();
    clearUpperVectorState();
    // A procedure returns its values with the call itself, so only then is there an output
    // descriptor to fill.
    check(isc_dsql_execute2(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in,
                            st.type == isc_info_sql_stmt_exec_procedure ? st.out : nullptr),
          s);
    rowsAffected_ = 0;
    if (isSelect) {
        // A select run this way gives its rows to nobody; closing the cursor lets the handle be
        // executed again.
        isc_dsql_free_statement(s, &st.handle, DSQL_close);
        return;
    }
    rowsAffected_ = affectedRows(st);
}

int Query::affectedRows(Statement& st)
{
    int affected = 0;
    ISC_STATUS_ARRAY s;
    const char item = isc_info_sql_records;
    char buf[64];
    if (isc_dsql_sql_info(s, &st.handle, 1, &item, sizeof buf, buf) == 0 && buf[0] == isc_info_sql_records) {
        // Skips the item's code and the two-byte total length. Then come entries of a code, a
        // two-byte length and a count, up to isc_info_end: an entry of 4 updated rows adds 4,
        // while the count of rows read is passed over. If the server does not answer, the result
        // is 0.
        const char* p = buf + 3;
        while (*p != isc_info_end) {
            const char code = *p++;
            const short len = static_cast<short>(isc_vax_integer(p, 2));
            p += 2;
            const int count = static_cast<int>(isc_vax_integer(p, len));
            p += len;
            if (code == isc_info_req_update_count || code == isc_info_req_delete_count || code == isc_info_req_insert_count)
                affected += count;
        }
    }
    return affected;
}

bool Query::fetchOne()
{
    if (allFetched_ || !stmt_ || !stmt_->cursorOpen) return false;
    Row row;
    if (!fetchInto(*stmt_, row)) {
        // Releasing the cursor also marks the result as complete, so later calls return without
        // asking the server.
        releaseCursor();
        return false;
    }
    rows_.push_back(std::make_unique<PackedRow>(row.v));
    return true;
}

bool Query::fetchInto(Statement& st, Row& into)
{
    ISC_STATUS_ARRAY s;
    clearUpperVectorState();
    const ISC_STATUS rc = isc_dsql_fetch(s, &st.handle, SQLDA_VERSION1, st.out);
    // 100 is the end of the rows and not an error, so it is tested before check() sees the code.
    if (rc == 100) return false;
    check(rc, s);
    decodeRow(st, into);
    return true;
}

namespace {

// A value of type T as the server laid it out in a row's buffer.
template <class T>
T raw(const char* d)
{
    T x;
    std::memcpy(&x, d, sizeof x);
    return x;
}

QVariant decodeValue(Connection& db, const XSQLVAR& var)
{
    const char* d = var.sqldata;
    switch (var.sqltype & ~1) {
    case SQL_TEXT: return db.decode(d, var.sqllen);
    // The first two bytes hold the text's real length, which may be less than the column's.
    case SQL_VARYING: return db.decode(d + sizeof(short), raw<short>(d));
    // Every integer width becomes a qint64, the one integer type a packed row stores directly. A
    // NUMERIC stays scaled here, and Field divides it when read.
    case SQL_SHORT: return QVariant::fromValue<qint64>(raw<short>(d));
    case SQL_LONG: return QVariant::fromValue<qint64>(raw<ISC_LONG>(d));
    case SQL_INT64: return QVariant::fromValue<qint64>(raw<ISC_INT64>(d));
    case SQL_FLOAT: return static_cast<double>(raw<float>(d));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return raw<double>(d);
    case SQL_TIMESTAMP: return decodeTimestamp(raw<ISC_TIMESTAMP>(d));
    case SQL_TYPE_DATE: return QDateTime(kFbEpoch.addDays(raw<ISC_DATE>(d)), QTime(0, 0));
    case SQL_TYPE_TIME:
        // The server counts a time in tenths of a millisecond: 36000000 is 3600000 ms, one
        // o'clock. The epoch date is there only because the value is a QDateTime.
        return QDateTime(kFbEpoch, QTime::fromMSecsSinceStartOfDay(static_cast<int>(raw<ISC_TIME>(d) / 10)));
    case SQL_BLOB: {
        // Only the id is kept, so a list can show many rows without reading their blobs.
        BlobRef r;
        r.id = raw<ISC_QUAD>(d);
        return QVariant::fromValue(r);
    }
    case SQL_BOOLEAN: return QVariant::fromValue<qint64>(*d ? 1 : 0);
    default: return {};
    }
}

}  // namespace

void Query::decodeRow(Statement& st, Row& into)
{
    const int n = st.out->sqld;
    // The row starts as all nulls, and a null column is simply skipped below.
    into.v.assign(static_cast<size_t>(n), QVariant());
    for (int i = 0; i < n; ++i) {
        const XSQLVAR& var = st.out->sqlvar[i];
        if ((var.sqltype & 1) && *var.sqlind == kNullInd) continue;
        into.v[static_cast<size_t>(i)] = decodeValue(*db_, var);
    }
}

void Query::fetchAll()
{
    while (fetchOne()) {
    }
}

void Query::ensureRow(int index)
{
    // Stops when the row is there or the result ends, so callers must still compare the index with
    // the number of rows.
    while (static_cast<int>(rows_.size()) <= index && fetchOne()) {
    }
}

QByteArray Query::readBlob(const QVariant& ref)
{
    const BlobRef r = ref.value<BlobRef>();
    // The id is opened through the query's own transaction, so a blob not read yet cannot be read
    // once that has ended.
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
        // isc_segment means that the segment was longer than the buffer: the part received is
        // good, and the next call brings more of it.
        if (rc == 0 || s[1] == isc_segment) {
            out.append(buf, got);
            continue;
        }
        if (s[1] == isc_segstr_eof) break;
        // The close has its own status array, so the error in `s` is still there to be raised.
        ISC_STATUS_ARRAY s2;
        isc_close_blob(s2, &bh);
        raise(s);
    }
    check(isc_close_blob(s, &bh), s);
    return out;
}

QVariant Query::loadBlob(const QVariant& ref, int index)
{
    const QByteArray bytes = readBlob(ref);
    // Only a column whose field is a text blob is decoded; any other comes back as plain bytes.
    for (const auto& f : fields_)
        if (f->index_ == index && f->type_ == FieldType::BlobText) return db_->decode(bytes.constData(), static_cast<int>(bytes.size()));
    return bytes;
}

QVariant Query::currentValue(int index) const
{
    if (index < 0) return {};
    // While editing, the values come from the edit row, and the packed row keeps the old ones.
    if (isEditing() && editRow_) return editRow_->v.at(static_cast<size_t>(index));
    if (cur_ < 0 || cur_ >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(cur_)]) return {};
    // Reading may replace a blob's id with its contents in the row. The caller sees the same value
    // either way, so the method stays const.
    return const_cast<Query*>(this)->cellOf(*rows_[static_cast<size_t>(cur_)], index);
}

QVariant Query::cellOf(PackedRow& row, int index)
{
    QVariant v = row.at(static_cast<size_t>(index));
    if (row.isBlobRef(static_cast<size_t>(index))) {
        v = loadBlob(v, index);
        // Storing the contents clears the blob mark, so the next read of this cell does not go to
        // the server. If the read throws, the id stays and can be tried again.
        row.set(static_cast<size_t>(index), v);
    }
    return v;
}

bool Query::rowIsNull(int index) const
{
    const QVariant v = currentValue(index);
    return !v.isValid() || v.isNull();
}

QVariant Query::valueAt(int row, int fieldIndex)
{
    if (row < 0) return {};
    // Asking for a row further down fetches everything up to it, and the test below covers a
    // result that ended sooner.
    ensureRow(row);
    if (row >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(row)]) return {};
    if (row == cur_ && isEditing() && editRow_) return editRow_->v.at(static_cast<size_t>(fieldIndex));
    return cellOf(*rows_[static_cast<size_t>(row)], fieldIndex);
}

void Query::setCurrentValue(Field* f, const QVariant& v)
{
    if (!isEditing()) throw DatasetError("Dataset not in edit or insert mode");
    // A field declared ahead whose column the query does not return has no place in the row to
    // write to.
    if (f->index_ < 0) throw DatasetError("Field '" + f->name().toStdString() + "' is not in the query");
    editRow_->v.at(static_cast<size_t>(f->index_)) = v;
    // The value is already stored when observers hear of it, so they read the new one. While
    // controls are disabled nobody is told.
    if (controlsDisabled_ == 0)
        for (auto* o : observers_) o->datasetFieldChanged(this, f);
}

}  // namespace kit::db
