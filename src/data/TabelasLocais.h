// The workstation's local work tables: one SQLite file, "tmp_m.sqlite", in
// the data folder ("data/local" under the program's current folder, where
// the database-creation tool puts it). The tables themselves are created
// by that tool from schema/local/local.sql; this layer opens the file and
// keeps the secondary indexes as defined there.
#pragma once

#include <QString>

#include <vector>

struct sqlite3;

namespace data::locais {

inline const QString kArquivo = QStringLiteral("tmp_m.sqlite");

// The data folder, absolute. Another folder can be set (tests, or a
// workstation that keeps it elsewhere); an empty text restores the default.
QString pastaDados();
void definePastaDados(const QString& pasta);
// The local tables' file in the data folder.
QString arquivo();

// A secondary index: its name in the file (the table's name, "_", the
// index's own name) and its column list, case-insensitive on text.
struct Indice {
    QString nome;
    QString colunas;
};

// A local table: its name, the file name the desktop engine gave it (as the
// progress shows it), its key and its secondary indexes in their order.
struct Tabela {
    QString nome;
    QString arquivoDb;
    QString chave;
    std::vector<Indice> indices;
};

// The six tables, in the order the rebuild takes them.
const std::vector<Tabela>& tabelas();

// An open local tables' file. Opening never creates it: a missing file or
// folder is an error (kit::db::Error).
class Banco {
public:
    explicit Banco(const QString& arquivo);
    ~Banco();
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    bool temTabela(const QString& nome);
    sqlite3* handle() const { return h_; }

private:
    sqlite3* h_ = nullptr;
};

// Drops and builds again the secondary indexes of `t` from its rows, in one
// exclusive transaction: a table that another program holds is refused
// (kit::db::Error) with its indexes as they were. Rows are not touched.
void reconstroiIndices(Banco& banco, const Tabela& t);

}  // namespace data::locais
