// The session of this workstation: who is logged in, the company, the
// settings row and the caller-mode strings. The main window fills it at
// login; every other window reads it here and never reaches the main window.
#pragma once
#include "kit/ui/Declaracoes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kit::db {
class Connection;
class Query;
class Transaction;
}

namespace data {

struct Usuario {
    QString codigo;    // USUARIOS.CODIGO as stored ("00001")
    int numero = 0;    // the same code as a number
    QString nome;
    QString libera;    // the rights string
    bool master = false;
};

struct Sessao {
    bool logado = false;
    Usuario usuario;
    // This copy of the program's own key in the work tables (the X_...
    // tables' USUARIO): the number of its main connection's attachment, read
    // once at login (copiaDaConexao). A user may run two copies, on one
    // computer or two; keyed by the user alone, one copy's load would
    // replace the rows the other is editing. The server gives each
    // attachment of the database a number of its own and never gives it
    // again.
    int copia = 0;
    // Rows by column name (upper case): the company (EMPRESA) and the
    // settings (PARAM). Read with campoEmpresa()/parametro().
    QVariantMap empresa;
    QVariantMap parametros;
    // The main window's transaction, in which printouts and searches that
    // belong to no window of their own read committed rows.
    kit::db::Transaction* transacaoPrincipal = nullptr;
    // The main window itself, for the few dialogs that behave otherwise when
    // the main menu (rather than another window) opened them.
    QWidget* janelaPrincipal = nullptr;
    // The main window's option "Resolução 800 X 600".
    bool resolucao800 = false;
    // Line 3 of CONFIG.INI said "MENUS=COMPLETO": besides the main window's
    // hidden menus, every window shows the controls it otherwise keeps
    // hidden, each still behind its own right. Read once with the
    // configuration; the main window hands it here and windows ask it.
    bool controlesCompletos = false;

    QString campoEmpresa(const QString& coluna) const { return empresa.value(coluna.toUpper()).toString(); }
    QByteArray bytesEmpresa(const QString& coluna) const { return empresa.value(coluna.toUpper()).toByteArray(); }
    QString parametro(const QString& coluna) const { return parametros.value(coluna.toUpper()).toString(); }
};

Sessao& sessao();

// Forgets the user (logout, tests).
void encerraSessao();

// The work-table key of the copy whose main connection is `c` (connected):
// its attachment's number on the server.
int copiaDaConexao(kit::db::Connection& c);

// The current row of an open dataset by column name (upper case), blobs as
// their bytes: how the main window hands its company and settings rows to
// the session. An empty dataset gives an empty map.
QVariantMap linhaAtual(kit::db::Query& q);

}  // namespace data

// The one-character caller-mode strings a window sets before opening a
// shared dialog, which reads them to know who called it. Each holds only
// for the opening that set it.
extern QString OrigemPesqFun;     // employee search: "1" employee registry, "2" client registry
extern QString OrigemPesqPro;     // product search: "1" quote window, "2" product query, "3" delivery/purchase
extern QString ConsultaProdutos;  // "1" look only
extern QString OrigemRecibo;      // receipt: "1" from receiving, "2" from the menu
extern QString TipoBaixaPagar;    // payables write-off
extern QString OrigemPesqCliRec;  // receivable client search
extern QString OrigemPesqFor;     // supplier search: "1" supplier registry, "2" payables entry
extern QString OrigemPesqVen;     // seller search: "1" seller statement, "2" measurer report
