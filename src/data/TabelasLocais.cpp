/*
 * Locates the workstation's SQLite file, opens it and rebuilds its secondary indexes from a fixed
 * list of tables. The folder is held in one process-wide text, so a change to it affects later
 * path lookups but not a Banco already open. A Banco owns its connection, and the rebuild borrows
 * that handle, so the object must outlive the call. SQLite failures in opening, looking up a table
 * or rebuilding surface as kit::db::Error.
 */
#include "data/TabelasLocais.h"

#include "kit/db/Db.h"

#include <QDir>

#include <sqlite3.h>

namespace data::locais {

namespace {

QString& pastaDefinida()
{
    static QString pasta;
    return pasta;
}

std::string mensagem(sqlite3* h) { return h ? sqlite3_errmsg(h) : "erro"; }

}  // namespace

QString pastaDados()
{
    const QString& p = pastaDefinida();
    // A relative folder is resolved against the current folder at each call, so the result moves
    // if the program changes directory.
    return QDir(p.isEmpty() ? QDir::current().filePath("data/local") : p).absolutePath();
}

void definePastaDados(const QString& pasta) { pastaDefinida() = pasta; }

QString arquivo() { return QDir(pastaDados()).filePath(kArquivo); }

// Index names are unique across a whole SQLite file, not per table, hence the table prefix:
// Movitemp and Movitemp1 both index Ambiente.
const std::vector<Tabela>& tabelas()
{
    // As schema/local/local.sql creates them.
    static const std::vector<Tabela> t{
        {"Ambiente", "Ambiente.DB", "Cod1", {{"Ambiente_iNome", "Nome COLLATE NOCASE"}}},
        {"Movitemp",
         "Movitemp.DB",
         "Cod1",
         {{"Movitemp_iAmbiente", "Ambiente COLLATE NOCASE, Cod1"},
          {"Movitemp_iCod_produto", "Cod_produto COLLATE NOCASE"},
          {"Movitemp_iLinha", "Linha COLLATE NOCASE"},
          {"Movitemp_iDescricao", "Descricao COLLATE NOCASE"},
          {"Movitemp_iCodcli", "Codcli COLLATE NOCASE"}}},
        {"Movitemp1",
         "Movitemp1.DB",
         "Cod1",
         {{"Movitemp1_iAmbiente", "Ambiente COLLATE NOCASE"},
          {"Movitemp1_iCod_produto", "Cod_produto COLLATE NOCASE"},
          {"Movitemp1_iLinha", "Linha COLLATE NOCASE"}}},
        {"Movcompra", "Movcompra.DB", "Cod1", {}},
        {"Carta", "Carta.DB", "Cod", {{"Carta_Indtipo", "Tipo COLLATE NOCASE"}, {"Carta_Icodcli", "Codcli COLLATE NOCASE"}}},
        {"Rectemp", "Rectemp.DB", "Cod1", {{"Rectemp_Ic_venda", "C_VENDA"}}},
    };
    return t;
}

Banco::Banco(const QString& arquivo)
{
    // Never created here: a file that is not there is told, not made empty.
    if (sqlite3_open_v2(arquivo.toUtf8().constData(), &h_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message is copied before
        // the close, and the close is done here because a throwing constructor never runs the
        // destructor.
        const std::string msg = mensagem(h_);
        sqlite3_close(h_);
        h_ = nullptr;
        throw kit::db::Error("Não foi possível abrir as tabelas locais em " + QDir::toNativeSeparators(arquivo).toStdString() +
                             ": " + msg);
    }
}

Banco::~Banco() { sqlite3_close(h_); }

bool Banco::temTabela(const QString& nome)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h_, "select 1 from sqlite_master where type = 'table' and name = ?1 collate nocase", -1, &st,
                           nullptr) != SQLITE_OK)
        throw kit::db::Error("Tabelas locais: " + mensagem(h_));
    const QByteArray n = nome.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // SQLITE_DONE means no such table; anything else, such as a locked file, throws instead of
    // passing for "absent".
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw kit::db::Error("Tabelas locais: " + mensagem(h_));
    return rc == SQLITE_ROW;
}

void reconstroiIndices(Banco& banco, const Tabela& t)
{
    // Names and columns are the fixed definitions above, never typed text.
    QString sql = "BEGIN EXCLUSIVE;\n";
    for (const Indice& i : t.indices) sql += "DROP INDEX IF EXISTS " + i.nome + ";\n";
    for (const Indice& i : t.indices) sql += "CREATE INDEX " + i.nome + " ON " + t.nome + " (" + i.colunas + ");\n";
    sql += "COMMIT;";
    char* err = nullptr;
    if (sqlite3_exec(banco.handle(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string msg = err ? err : mensagem(banco.handle());
        sqlite3_free(err);
        // sqlite3_exec stops at the first error, leaving the transaction open. If BEGIN itself
        // failed, autocommit is still on and there is nothing to roll back.
        if (!sqlite3_get_autocommit(banco.handle())) sqlite3_exec(banco.handle(), "ROLLBACK;", nullptr, nullptr, nullptr);
        throw kit::db::Error("Não foi possível reconstruir os índices de " + t.arquivoDb.toStdString() + " (tabela em uso?): " +
                             msg);
    }
}

}  // namespace data::locais
