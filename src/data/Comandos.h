// One-off statements run inside an operation's transaction, every value a
// bound parameter (":NAME" in the statement, "NAME" in the map).
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace data {

// Runs an insert, update or delete; returns the rows it touched.
int executa(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params);

// Columns the depot leaves empty are stored as null: the empty text, the
// invalid date (a date goes in as the timestamp of its midnight).
QVariant textoOuNulo(const QString& s);
QVariant dataOuNula(const QDate& d);

// Inserts one row: each column of the map goes in as the bound parameter of
// its own name. With `chaveGerada`, that column takes the next value of the
// table's generator GEN_<TABLE>_ID. Table and column names must be plain
// identifiers (std::invalid_argument otherwise): they are the only text
// composed into the statement. Returns the rows inserted.
int insere(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& colunas,
           const QString& chaveGerada = {});
// The statement insere() runs, for a caller that prepares it once and binds
// it row after row (parameters named after the columns).
QString textoInsercao(const QString& tabela, const QStringList& colunas, const QString& chaveGerada = {});

// Updates the rows whose key columns hold the values of `chave` (a null value
// asks for a null column), setting each column of `colunas` from the bound
// parameter of its name; the key's own parameters are :OLD_<COLUMN>, so a key
// column may be set too. Each column of `somas` grows on the server by its
// value (COLUMN = COALESCE(COLUMN, 0) + :SOMA_<COLUMN>), never by a value
// read before. Nothing to set: nothing runs. Returns the rows touched.
// For rows no window showed, or whose statement is guarded otherwise (a
// work table of the user's, a sum): a row a window showed is altered by
// altera(), which never writes back over another workstation's change.
int alteraPorChave(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& colunas, const QVariantMap& chave,
                   const QVariantMap& somas = {});

// An alteration of one row a window showed.
struct Alteracao {
    QString tabela;
    QVariantMap chave;   // the key's columns and values
    // The columns as the window read them, values as the row gave them
    // (leLinha, or the fields of the query it showed); every column of
    // `novos` must be here.
    QVariantMap lidos;
    QVariantMap novos;   // what the window writes now
    // A further condition of the caller's own (a title not yet paid), with
    // its bound values; a row that fails it is one changed elsewhere.
    QString condicao = {};
    QVariantMap parametros = {};
    // Told while another workstation holds the row, before "Nada foi
    // gravado. Tente novamente.".
    QString ocupado = {};
};

// Writes only the columns of `novos` whose value differs from the one read,
// each only where it still holds that value (kit::db::stillHolds), so that
// another workstation's change to a column this one writes is never undone,
// and one to any other column stays. Nothing written because the row went
// or no longer holds what was read: throws kit::db::RowChangedElsewhere;
// nothing differs: only checks that the row is still there. A row another
// workstation is writing right now is waited for a moment (data::reintenta).
// Returns the columns written.
int altera(kit::db::Transaction& tr, const Alteracao& a);

// The columns `colunas` of the row of `tabela` whose key holds `chave`, as
// read now: what a window keeps of the row it shows, for altera(). Empty
// when there is no such row.
QVariantMap leLinha(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& chave,
                    const QStringList& colunas);
// The fields `colunas` of the current row of `q`, as read.
QVariantMap linhaDe(kit::db::Query& q, const QStringList& colunas);

// Whether a value the window writes is the one it read: null and the empty
// text alike, numbers by value, texts without the blanks a fixed-width
// column pads them with; a day (a QDate, or a date-time at midnight, as a
// date box gives it) is the value read when that value falls on the day,
// whatever its time of day.
bool mesmoValor(const QVariant& lido, const QVariant& novo);

// The first column of the first row as an integer (0 when there is no row),
// for counts and single keys.
qint64 escalar(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params);

// The next value of the generator `gerador` (a plain identifier of the
// schema), drawn in the caller's transaction: a key needed before its row
// is written costs one statement, not a transaction of its own.
qint64 proximoValor(kit::db::Transaction& tr, const QString& gerador);

// The first column of every row, as text.
QStringList primeiraColuna(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params);

// The latest rate of a currency query (DOLAR or EURO read in date order):
// VALOR of its last row, 0 when the table is empty. Opens the query if needed.
double ultimaCotacao(kit::db::Query& q);

// True while the internal messages addressed to `usuario` hold one unread
// (the document windows poll it to show their message button).
bool haMensagensNaoLidas(kit::db::Transaction& tr, const QString& usuario);

}  // namespace data
