// Database client layer over Firebird's client library (fbclient).
//
// What the windows need of a database: connections, transactions with their
// parameters and end actions, queries with named parameters and a buffered
// cursor, typed fields, editing through update statements, generator keys,
// required fields, the dataset events, locate and master-detail links.
// Every value goes to the server as a bound parameter; no typed or stored text
// is ever spliced into a statement.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kit::db {

class Connection;
class Transaction;
class Query;

namespace detail {
struct StatementCache;
class PackedRow;
}

// ---------------------------------------------------------------------------
// Errors

// A statement the server refused. `what()` carries the server's message.
class Error : public std::runtime_error {
public:
    Error(const std::string& message, long sqlCode = 0, std::vector<long> gdsCodes = {});
    long sqlCode() const { return sqlCode_; }
    const std::vector<long>& gdsCodes() const { return gds_; }
    bool hasCode(long gds) const;
    // A write that met a row locked or changed by another workstation's
    // open transaction (lock conflict / update conflict / deadlock), or a
    // row another workstation deleted under it (isRecordDeleted).
    bool isUpdateConflict() const;
    // The row went while being written: "cannot update erased record", or
    // "no current record for fetch operation" when the engine reads the row
    // again to write it and finds nothing left of it; or a dataset's write
    // found no row at all (RowChangedElsewhere).
    bool isRecordDeleted() const;

protected:
    // Set by RowChangedElsewhere, kept when the error is copied as an Error
    // (a retry keeps the last conflict by value).
    bool noRowFound_ = false;

private:
    long sqlCode_;
    std::vector<long> gds_;
};

// What the user is told when a dataset's alteration or deletion found its
// row no longer there.
inline const QString kRowChangedElsewhere =
    QStringLiteral("O registro foi excluído ou alterado em outra estação. Os dados foram relidos.");

// An alteration or a deletion through a dataset's update statements that
// changed no row: another workstation deleted the row, or changed it so
// that the statement's condition no longer holds. Nothing was written. By
// the time it is thrown the dataset has left the edit and read the row
// again, or let it go when it is no longer there, so that what the window
// shows is what the database holds. Counts as an update conflict with a
// deleted row.
class RowChangedElsewhere : public Error {
public:
    RowChangedElsewhere();
};

class Query;

// A dataset rule broken on the client side (a required field left empty, a
// value its field does not take, a wrong state). A refusal about a field
// names it by the name the user knows it by, and can name it again: the
// layer knows only the field's display label, a window knows the caption
// of the box that shows it.
class DatasetError : public std::runtime_error {
public:
    // How a refusal reads with the field named `shownName`.
    using Wording = std::function<QString(const QString& shownName)>;

    explicit DatasetError(const std::string& message, QString fieldName = {})
        : std::runtime_error(message), field_(std::move(fieldName)) {}
    DatasetError(const Wording& wording, const QString& shownName, QString fieldName)
        : std::runtime_error(wording(shownName).toStdString()), field_(std::move(fieldName)), wording_(wording) {}

    const QString& fieldName() const { return field_; }
    // The same refusal naming the field `shownName`; as it is when its text
    // names no field, or `shownName` is empty.
    DatasetError namedAs(const QString& shownName) const
    {
        if (!wording_ || shownName.isEmpty()) return *this;
        DatasetError e(wording_, shownName, field_);
        e.dataset_ = dataset_;
        return e;
    }
    // The dataset whose field it is, when the refusal knows it (a post's
    // check): a window looks for the box bound to that dataset's field.
    const Query* dataset() const { return dataset_; }
    DatasetError& inDataset(const Query* q)
    {
        dataset_ = q;
        return *this;
    }

private:
    QString field_;
    Wording wording_;
    const Query* dataset_ = nullptr;
};

// ---------------------------------------------------------------------------
// Connection

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "path" opens through the embedded engine; "host:path" through a server.
    void setDatabaseName(const QString& name) { databaseName_ = name; }
    const QString& databaseName() const { return databaseName_; }

    // Connection parameters by name, case-insensitive: "User_Name",
    // "Password", "lc_ctype" (character set), "sql_role_name".
    void setParam(const QString& name, const QString& value);
    QString param(const QString& name) const;
    void clearParams() { params_.clear(); }

    void setDialect(int d) { dialect_ = d; }
    int dialect() const { return dialect_; }

    void open();
    // Ends every active transaction with its default action, then detaches.
    void close();
    bool connected() const;
    // Tells one attachment from any other of this process: a new number at
    // each open, 0 while closed. A statement prepared on an attachment
    // stays with it; after a close and an open it is prepared again.
    quint64 attachment() const { return attachment_; }

    // Creates a new database file and leaves this connection attached to it.
    void createDatabase(int pageSize = 8192);
    // Removes the attached database altogether (its active transactions
    // are rolled back first); the connection is closed afterwards.
    void dropDatabase();
    // Runs one statement outside any dataset, in a transaction of its own
    // that is committed at once (DDL, maintenance).
    void executeImmediate(const QString& sql);

    // Next value of a generator (its own statement, its own transaction).
    qint64 generatorValue(const QString& generator, int increment = 1);

    void* handle();   // isc_db_handle*
    void registerTransaction(Transaction* t);
    void unregisterTransaction(Transaction* t);

    QByteArray encode(const QString& text) const;   // to the connection's character set
    // The first character of `text` the connection's character set cannot
    // hold, or a null QChar when it holds them all.
    QChar unstorable(const QString& text) const;
    int bytesPerChar() const { return utf8_ ? 4 : 1; }
    QString decode(const char* data, int len) const;

    // The statements prepared on this attachment that no query holds now,
    // kept to run again (the database layer's own use).
    detail::StatementCache& statementCache() { return *statements_; }
    // The transactions on this connection now.
    const std::vector<Transaction*>& transactions() const { return transactions_; }

private:
    std::unique_ptr<detail::StatementCache> statements_;
    QString databaseName_;
    std::vector<std::pair<QString, QString>> params_;
    int dialect_ = 3;
    unsigned int handle_ = 0;
    quint64 attachment_ = 0;
    std::vector<Transaction*> transactions_;
    bool utf8_ = false;
};

// ---------------------------------------------------------------------------
// Transaction

enum class EndAction { Commit, CommitRetaining, Rollback, RollbackRetaining };

class Transaction {
public:
    explicit Transaction(Connection* db = nullptr);
    ~Transaction();   // an active transaction ends with its default action
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void setDatabase(Connection* db);
    Connection* database() const { return db_; }

    // "read_committed", "rec_version", "nowait", "concurrency", "wait",
    // "read", "write", "consistency"; empty = the server's defaults.
    void setParams(const QStringList& params) { params_ = params; }
    const QStringList& params() const { return params_; }

    void setDefaultAction(EndAction a) { defaultAction_ = a; }
    EndAction defaultAction() const { return defaultAction_; }

    void start();
    bool active() const;
    bool inTransaction() const { return active(); }
    // Plain commit and rollback close every query on this transaction;
    // the retaining forms keep them open on their rows.
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    void end(EndAction a);

    void* handle();   // isc_tr_handle*, starting the transaction if needed
    void registerQuery(Query* q);
    void unregisterQuery(Query* q);
    // The queries on this transaction now.
    const std::vector<Query*>& queries() const { return queries_; }
    void detachFromDatabase() { db_ = nullptr; }

private:
    void closeQueries();
    Connection* db_ = nullptr;
    QStringList params_;
    EndAction defaultAction_ = EndAction::Commit;
    unsigned int handle_ = 0;
    std::vector<Query*> queries_;
};

// ---------------------------------------------------------------------------
// Fields

enum class FieldType { Unknown, Text, Integer, Numeric, Double, DateTime, Date, Time, BlobText, BlobBinary };

class Field {
public:
    Field(Query* owner, QString name, FieldType type, int size, int scale);

    const QString& name() const { return name_; }
    FieldType type() const { return type_; }
    // Text: maximum characters. Numeric: scale digits in `scale()`.
    int size() const { return size_; }
    int scale() const { return scale_; }
    // Text: the characters the column holds, as the describe of the
    // statement gives them (a declared size may be narrower); 0 before
    // the field was first read.
    int columnSize() const { return columnSize_; }
    bool isBlob() const { return type_ == FieldType::BlobText || type_ == FieldType::BlobBinary; }

    void setRequired(bool r) { required_ = r; }
    bool required() const { return required_; }
    void setSize(int s) { size_ = s; }
    void setDisplayLabel(const QString& l) { label_ = l; }
    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setReadOnly(bool r) { readOnly_ = r; }
    bool readOnly() const { return readOnly_; }

    // Reading, from the current row (or the row being edited).
    bool isNull() const;
    QVariant value() const;
    QString asString() const;        // null reads as ""
    qint64 asInteger() const;        // null reads as 0
    int asInt() const { return static_cast<int>(asInteger()); }
    double asDouble() const;         // null reads as 0
    QDateTime asDateTime() const;    // null reads as an invalid QDateTime
    QDate asDate() const { return asDateTime().date(); }
    QByteArray asBytes() const;      // blobs (read on first access)
    bool asBoolean() const { return asInteger() != 0; }

    // Writing: the dataset must be editing or inserting. Text longer than
    // the field's size, or holding a character the connection's character
    // set cannot store, is refused (DatasetError naming the field): never
    // cut, never stored as "?". So is a number the column cannot keep
    // (checkNumber), rather than left for the server to overflow on.
    void setValue(const QVariant& v);
    void setString(const QString& s);
    void setInteger(qint64 v);
    void setDouble(double v);
    void setDateTime(const QDateTime& v);
    void setDate(const QDate& d);
    void setBytes(const QByteArray& b);
    void clear();   // set null

    // Refuses (DatasetError naming the field by its display label) a number
    // past what the column keeps: the range of a SMALLINT, INTEGER or
    // BIGINT, or the digits of a NUMERIC. Columns of any other type take
    // any number.
    void checkNumber(double v) const;

    Query* dataset() const { return owner_; }
    int index() const { return index_; }

private:
    friend class Query;
    void checkRange(long double v) const;   // checkNumber, exact for every 64-bit integer

    Query* owner_;
    QString name_;
    FieldType type_;
    int size_;
    int scale_;
    bool required_ = false;
    bool readOnly_ = false;
    QString label_;
    int columnSize_ = 0;
    int index_ = -1;          // column index in the row buffer, -1 if not in the result
    bool declared_ = false;   // survives close/open
    unsigned short sqlType_ = 0;
    short subType_ = 0;
};

// ---------------------------------------------------------------------------
// Query

enum class DatasetState { Inactive, Browse, Edit, Insert };

// Something that follows a dataset: data sources, grids, data-aware edits.
class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    virtual void datasetStateChanged(Query*) {}
    virtual void datasetScrolled(Query*) {}              // current row moved or rows changed
    virtual void datasetFieldChanged(Query*, Field*) {}  // a value of the current row changed
    virtual void datasetUpdateRecord(Query*) {}          // flush pending edits into fields (before post)
    // The dataset is going away; it is still whole while it tells, and
    // the observer must not reach it afterwards.
    virtual void datasetDestroyed(Query*) {}
};

struct UpdateSql {
    QString refreshSql;
    QString modifySql;
    QString insertSql;
    QString deleteSql;
};

// The update statements of one table, generated from its name, its key
// columns (bound as :OLD_<KEY>) and the columns a window writes. Names are
// the program's own identifiers; every value is a bound parameter.
struct TableStatements {
    QString table;
    QStringList keys{QStringLiteral("CODIGO")};
    QStringList columns;     // written by an insert (the keys always are)
    QStringList alterable;   // an alteration may write these; empty = `columns`

    QString refreshSql() const;
    QString insertSql() const;
    // Sets only the alterable columns among `changed`, by the key and only
    // where each of them still holds the value read (bound as :OLD_<COLUMN>,
    // see stillHolds; `timestamps` names the date-time columns among them);
    // empty when none is.
    QString modifySql(const QStringList& changed, const QStringList& timestamps = {}) const;
    // Deletes by the key and only where each column of the table (those an
    // insert or an alteration writes) among `read`, the columns the row was
    // read with, still holds the value read (bound as :OLD_<COLUMN>, see
    // stillHolds; `timestamps` as above). With nothing read, by the key.
    QString deleteSql(const QStringList& read = {}, const QStringList& timestamps = {}) const;
    // The columns an insert writes: the keys, then `columns`.
    QStringList insertColumns() const;
};

// The condition that `column` still holds the value read, bound as
// :OLD_<COLUMN>; nulls match nulls, texts and blobs compare by content. A
// date-time is read only to the millisecond while the server keeps tenths
// of one: a `timestamp` column also matches anything stored within the
// millisecond read, up to :OLDMS_<COLUMN>, bound by oldValueParam.
QString stillHolds(const QString& column, bool timestamp);
// The value of a parameter that stillHolds names, given the value read of
// a column (`old`): std::nullopt for any other parameter.
std::optional<QVariant> oldValueParam(const QString& param, const std::function<QVariant(const QString& column)>& old);

struct Param {
    QString name;
    QVariant value;    // invalid QVariant = null
    bool isNull() const { return !value.isValid() || value.isNull(); }
};

class Query {
public:
    explicit Query(Connection* db = nullptr, Transaction* tr = nullptr);
    virtual ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setDatabase(Connection* db) { db_ = db; }
    Connection* database() const { return db_; }
    void setTransaction(Transaction* tr);
    Transaction* transaction() const { return tr_; }

    // SQL text, kept as lines like the original components' string lists.
    // Parameter values survive changes of the text when the name stays.
    QStringList& sql() { return sql_; }
    void setSql(const QString& text);
    void addSql(const QString& line) { sql_ << line; }
    void clearSql() { sql_.clear(); }
    QString sqlText() const { return sql_.join('\n'); }

    Param& paramByName(const QString& name);
    void setParam(const QString& name, const QVariant& v) { paramByName(name).value = v; }
    QStringList paramNames() const;

    // Opens a select; a statement that returns no rows is executed instead
    // and the query stays closed.
    void open();
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    void setActive(bool a) { a ? open() : close(); }
    // Runs a statement that returns no rows (or ignores them).
    void execSql();
    int rowsAffected() const { return rowsAffected_; }

    // Cursor
    void first();
    void last();
    void next();
    void prior();
    bool moveBy(int n);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty();
    int recordCount();   // fetches every row
    int recNo() const { return cur_ + 1; }
    void setRecNo(int n);
    void fetchAll();
    // A report's walk over many rows: once the cursor moves on, only the
    // current row and the one before it stay in memory, and first() runs
    // the statement again. A row left behind reads as no row.
    void setUnidirectional(bool u) { unidirectional_ = u; }
    bool locate(const QString& fieldNames, const QVariant& value, bool caseInsensitive = false, bool partialKey = false);
    bool locate(const QStringList& fieldNames, const QVariantList& values, bool caseInsensitive = false, bool partialKey = false);
    QVariant lookup(const QString& keyField, const QVariant& key, const QString& resultField);

    // Fields
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);
    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int i) { return *fields_.at(i); }
    // A field declared ahead of opening keeps its pointer, size and
    // required flag across close and open (a persistent field).
    Field& declareField(const QString& name, FieldType type = FieldType::Unknown, int size = 0);
    // Value of a field in a given row (for grids), without moving the cursor.
    QVariant valueAt(int row, int fieldIndex);
    int fetchedCount() const { return static_cast<int>(rows_.size()); }
    // Whether the open statement has no row left to read: every row it
    // gives is in the buffer.
    bool allFetched() const { return active() && allFetched_; }

    // Editing
    DatasetState state() const { return state_; }
    bool isEditing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }
    void setUpdateSql(const UpdateSql& u) { update_ = u; }
    UpdateSql& updateSql() { return update_; }
    // Update statements generated from the table: an alteration writes only
    // the columns whose value changed in that edit, so a column another
    // workstation changed meanwhile (a stock balance, a price) is never
    // written back from a stale read. Takes the place of `updateSql()`.
    void setTableStatements(const TableStatements& t);
    const TableStatements* tableStatements() const { return table_.get(); }
    // The columns of the row being edited whose value differs from the one read.
    QStringList changedColumns() const;
    // The date-time columns among the fields.
    QStringList timestampColumns() const;
    // The columns the rows were read with.
    QStringList readColumns() const;
    void setReadOnly(bool r) { readOnly_ = r; }
    void edit();
    void insert();
    void append();
    // An alteration or a deletion that finds its row gone, or changed so
    // that its statement matches no row, throws RowChangedElsewhere after
    // leaving the edit and reading the row again (see there). With table
    // statements, a row posted is read again by the refresh statement in
    // the same transaction before afterPost: it shows as stored, with what
    // another workstation changed in the other columns meanwhile.
    void post();
    void cancel();
    void del();   // deletes the current row
    // Key filled from a generator when a new row is posted with it empty.
    void setGeneratorField(const QString& field, const QString& generator, int increment = 1);

    // Rows stay in the buffer after an edit; refresh re-reads by the
    // refresh statement, reopen re-runs the whole query.
    void refresh();

    // Master-detail: this query's parameters take the master's fields of
    // the same names, and the query reopens whenever the master scrolls.
    void setMasterSource(Query* master);

    // Rows hidden by a client-side predicate (typed filters). Set or
    // cleared on an open query, the cursor goes to the first row shown and
    // the observers are told the rows changed, as on a reopen.
    void setFilter(std::function<bool(Query&)> predicate);
    void clearFilter();
    bool filtered() const { return static_cast<bool>(filter_); }
    // Whether the fetched row `rowIndex` passes the filter (grids show
    // only those).
    bool rowPasses(int rowIndex) { return passes(rowIndex); }

    // Events
    std::function<void(Query&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(Query&)> beforePost, afterPost, beforeDelete, afterDelete;
    std::function<void(Query&)> beforeEdit, afterEdit, beforeInsert, afterInsert;
    std::function<void(Query&)> beforeCancel, afterCancel, afterScroll, onNewRecord;
    std::function<void(Query&)> onStateChange;

    void addObserver(DatasetObserver* o);
    void removeObserver(DatasetObserver* o);
    void disableControls() { ++controlsDisabled_; }
    void enableControls();

    // Used by fields.
    QVariant currentValue(int index) const;
    void setCurrentValue(Field* f, const QVariant& v);
    QByteArray readBlob(const QVariant& ref);
    QVariant loadBlob(const QVariant& ref, int index);
    // Column `index` of a row read; a blob is read on first use and kept
    // in the row.
    QVariant cellOf(detail::PackedRow& row, int index);
    bool rowIsNull(int index) const;

protected:
    void setState(DatasetState s);
    void notifyScrolled();
    // The set of rows shown changed without a reopen (a filter).
    void notifyRowsChanged();

    enum class RowChange { Insert, Modify, Delete };
    // Writes a posted row (Insert, Modify) or the row being deleted to the
    // database; `row` identifies the row for as long as it is in the buffer.
    // A client dataset keeps the change in its log instead.
    virtual void writeRow(RowChange kind, const void* row);
    std::vector<QVariant> oldValues() const;    // the row as read (edit, delete)
    std::vector<QVariant> newValues() const;    // the row as posted
    // The value to bind for a column from a row buffer (numerics unscaled).
    QVariant boundValue(const QString& column, const std::vector<QVariant>& row) const;
    // Runs an update statement in `tr`, binding columns from `value`;
    // returns the rows it touched.
    int runStatement(const QString& sql, Transaction& tr, const std::function<QVariant(const QString&)>& value);
    // Reads every row and every blob, so the rows no longer need the cursor.
    void fetchWhole();

private:
    struct Statement;
    struct Row;
    void prepare(Statement& st, const QString& sql, bool describeOutput, Transaction* tr = nullptr);
    void bindParams(Statement& st, const std::vector<QString>& names,
                    const std::function<QVariant(const QString&)>& valueOf, Transaction* tr = nullptr);
    // Binds the parameters of stmt_ (prepared from `text`), preparing it
    // again with a wider placeholder for a search value longer than its
    // column.
    void bindWholeValues(const QString& text);
    bool fetchOne();
    static int affectedRows(Statement& st);
    bool fetchInto(Statement& st, Row& into);
    void decodeRow(Statement& st, Row& into);
    void ensureRow(int index);
    void checkBrowseOrEdit() const;
    void checkEditing() const;
    // Runs one of the update statements on the row being written; returns
    // the rows it touched.
    int runUpdate(const QString& sql);
    // After a write that found no row (RowChangedElsewhere): the current
    // row read again, or taken out when the database no longer has it.
    void readAgainAfterLostWrite();
    enum class RowRead { Found, Gone, NoStatement };
    // Reads the current row again by the refresh statement; `tell`: the
    // observers are told when it was found.
    RowRead readCurrentRow(bool tell = true);
    // After a post that asked for it (readBack_): the row as stored.
    void readBackPosted();
    // Takes the current row out of the buffer, the cursor on the next one.
    void removeCurrentRow();
    // Tells the observers, the events and the details that the cursor moved.
    void announceMove();
    void doScroll(int newIndex);
    bool passes(int rowIndex);
    void masterScrolled();
    void buildFields();
    void checkRequired();
    // Before an alteration is written: a date-time field set to the
    // midnight of the day it held gets back the value read.
    void keepTimesOfDay();
    // Puts a blank row at `at` and starts inserting it; `saved` is the row
    // a cancel goes back to.
    void beginInsert(int at, int saved);
    QVariant newOrOld(const QString& name, bool old) const;
    void releaseCursor();
    // Whether stmt_ may run again: prepared on this query's connection as
    // it is attached now.
    bool preparedOnCurrentAttachment() const;

    Connection* db_ = nullptr;
    Transaction* tr_ = nullptr;
    QStringList sql_;
    std::vector<Param> params_;
    DatasetState state_ = DatasetState::Inactive;
    std::unique_ptr<Statement> stmt_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<detail::PackedRow>> rows_;   // the rows read, packed
    std::unique_ptr<Row> editRow_;     // values being edited
    std::unique_ptr<Row> oldRow_;      // values before the edit
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool allFetched_ = true;
    bool unidirectional_ = false;
    int released_ = 0;           // rows before this one are no longer held
    int rowsAffected_ = 0;
    UpdateSql update_;
    std::unique_ptr<TableStatements> table_;
    bool readOnly_ = false;
    QString genField_, genName_;
    int genIncrement_ = 1;
    Query* master_ = nullptr;
    std::vector<Query*> details_;
    std::function<bool(Query&)> filter_;
    std::vector<DatasetObserver*> observers_;
    int controlsDisabled_ = 0;
    int insertedAt_ = -1;
    int savedCur_ = -1;
    bool readBack_ = false;   // the row being posted is read again once written
    friend class Field;
    friend struct detail::StatementCache;
};

// While it lives, the query's observers (its grid, its fields) are told
// nothing; when it goes, they are told once where the query stands. A list
// closed and read again reaches its grid as one change, not as an empty
// list and then a full one.
class ControlsDisabled {
public:
    explicit ControlsDisabled(Query& q) : q_(q) { q_.disableControls(); }
    ~ControlsDisabled() { q_.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    Query& q_;
};

// A table opened whole, ordered by the given columns; its update statements
// are composed from its key and columns.
class Table : public Query {
public:
    explicit Table(Connection* db = nullptr, Transaction* tr = nullptr) : Query(db, tr) {}
    void setTableName(const QString& t) { table_ = t; }
    const QString& tableName() const { return table_; }
    void setOrderBy(const QString& fields) { order_ = fields; }
    void setKeyFields(const QStringList& k) { keys_ = k; }
    void openTable();

private:
    QString table_, order_;
    QStringList keys_{QStringLiteral("CODIGO")};
};

// Rows loaded by a select and edited in memory: every post and delete goes
// to a log of changes instead of the database, and `apply` writes the log
// by key inside a transaction the caller gives, so that a document's header
// and items are saved as one unit. Fields, cursor, events and data-aware
// controls work as on any query.
class ClientDataset : public Query {
public:
    explicit ClientDataset(Connection* db = nullptr) : Query(db) {}

    // Runs the select (with its parameters as set) in `tr` and keeps every
    // row; the dataset then no longer needs `tr`. The log starts empty.
    void load(Transaction& tr);
    // Writes the logged changes in the order they were made, through the
    // table statements (setTableStatements), inside `tr`; commits nothing.
    // Returns the number of changes that failed, their messages in
    // failures(). With no failure the log is cleared; otherwise it is kept
    // whole, for the caller rolls back and may apply again.
    int apply(Transaction& tr);
    // Applies several datasets as one unit (a document's header and its
    // items): every log is cleared only when none of them failed, so that
    // after a rollback the whole unit can be applied again.
    static int apply(Transaction& tr, std::initializer_list<ClientDataset*> sets);
    const QStringList& failures() const { return failures_; }
    int changeCount() const { return static_cast<int>(log_.size()); }
    bool hasChanges() const { return !log_.empty(); }

protected:
    void writeRow(RowChange kind, const void* row) override;

private:
    struct Change {
        RowChange kind;
        const void* row;
        std::vector<QVariant> before;   // as loaded (Modify, Delete)
        std::vector<QVariant> after;    // as last posted (Insert, Modify)
        QStringList changed;            // columns altered since loaded
    };
    int write(Transaction& tr);
    std::vector<Change> log_;
    QStringList failures_;
};

// Refuses (DatasetError naming `field`) a text the connection's character
// set cannot hold, or longer than `maxChars` characters (0: no limit). The
// message names the field by `label` when given.
void checkStorable(const Connection& db, const QString& field, const QString& text, int maxChars, const QString& label = {});

// The refusal of a text that is no value of the kind `type` (a date, a
// number...), naming the field by `shownName`, the name the user knows it
// by, and keeping `field` for the window to find its box:
//   O campo "Data Nasc." não tem uma data válida: 31/02/2026
DatasetError invalidValue(FieldType type, const QString& shownName, const QString& text, const QString& field = {});

// The refusal of a required field left empty, naming it by `shownName`:
//   O campo "Descrição" precisa ser preenchido.
DatasetError missingValue(const QString& shownName, const QString& field = {});

// Splits a script into statements on ";" outside quotes and comments,
// honouring "SET TERM".
QStringList splitSqlScript(const QString& script);

// Every date column read becomes a local date and time, and without TZ in
// the environment the C library looks at /etc/localtime again for each one
// (a file system call per date of every row). Naming that file in TZ, when
// TZ is not set, makes it read the zone once; the zone stays the same.
// Called at the start of a program, before any thread.
void readLocalTimeZoneOnce();

}  // namespace kit::db
