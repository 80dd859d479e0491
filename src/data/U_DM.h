// The data module: the program's two database connections and their
// configuration files beside the executable.
//
// `IBDatabase1` is the connection every data window uses (dialect 1,
// ISO8859_1, database path and password from CONFIG.INI). `Conexao` is the
// second connection of the quote and order windows, governed by the section
// "MARMORE" of Connect.ini, which is written at the first start.
//
// CONFIG.INI is read whatever the editor that saved it did: a byte-order
// mark, and lines ending in CR LF, LF or CR alone. Once the database is
// open, what this build's schema added since the database was made is added
// to it (data/Esquema.h).
//
// Line 3 of CONFIG.INI chooses the menus of this workstation's main window:
// empty or absent, the depot's usual menus; "MENUS=COMPLETO", every menu,
// entry and tool button the main window declares.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QStringList>

class TDM {
public:
    // `exeDir`: the folder of the executable, where both files live.
    explicit TDM(const QString& exeDir);

    // Builds both connections. An error ends the creation at its step and
    // propagates to the caller, which shows it; the module still exists.
    void DataModuleCreate();
    // Asks for the server and writes Connect.ini (section `sectionName`).
    void CriaArqConexao(const QString& sectionName);
    // Next value of a generator through `conn`, with the statement the
    // quote and order windows use for their document keys.
    int AutoIncremento(kit::db::Connection& conn, const QString& generator);

    kit::db::Connection IBDatabase1;
    kit::db::Connection Conexao;
    QString ArquivoBanco;

    // The menus line 3 of CONFIG.INI asks for, as DataModuleCreate read it.
    enum class Menus { Padrao, Completo };
    Menus menus() const { return menus_; }
    // The one value of line 3 besides an empty line.
    static constexpr const char* MenusCompleto = "MENUS=COMPLETO";
    // What a line 3 asks for. Blanks around the text and around "=", and the
    // letter case, do not count. `*aceita` is false for any other text,
    // which gives the usual menus.
    static Menus leMenus(const QString& linha3, bool* aceita);
    // The message shown at start for a line 3 that is not accepted.
    static QString avisoLinha3(const QString& linha3);
    // The message shown when the database of line 1 does not open. It names
    // line 1 and never quotes line 2, the password.
    static QString avisoBancoNaoAbre(const QString& linha1);
    // The message shown when the second connection does not open: it names
    // Connect.ini and its database (`database`, the "Database=" value).
    static QString avisoConexaoNaoAbre(const QString& database);
    // How a message quotes a line of CONFIG.INI: without the blanks around
    // it, and cut after TrechoMaximo characters ("...").
    static constexpr int TrechoMaximo = 60;
    static QString trechoDaLinha(const QString& linha);

    // Name of the second connection, and the section of Connect.ini.
    static constexpr const char* ConnectionName = "MARMORE";

    const QString& exeDir() const { return exeDir_; }
    QString connectIniPath() const;
    QString configIniPath() const;
    // The parameter list of `Conexao` as loaded from Connect.ini.
    const QStringList& conexaoParams() const { return conexaoParams_; }

private:
    void loadConexaoParams(const QString& iniPath);
    void applyConexaoParams();
    QString conexaoParam(const QString& key) const;

    QString exeDir_;
    QStringList conexaoParams_;
    Menus menus_ = Menus::Padrao;
};

// The program's one data module.
extern TDM* DM;

// The part of a Firebird database name after its host, if it has one
// ("server:/data/x.fdb" gives "/data/x.fdb"; "C:\x.fdb" is a drive, not a host).
QString databaseFilePart(const QString& name);
