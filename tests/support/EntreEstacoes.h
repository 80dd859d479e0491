// A save of a row a window showed, at two workstations on the Firebird server
// on loopback: the user alters the row in the window, through its own
// buttons and with real keys, while the other workstation, after the window
// read the row,
//  - changes the field the user changes: the save writes nothing, the user
//    is told kit::db::kRowChangedElsewhere, the other's value stays and the
//    window shows it;
//  - changes another column: both changes are kept, nothing is told;
//  - deletes the row: the save writes nothing and the user is told; the
//    window then shows the row its list stands on, or empty boxes when the
//    list has none, and leaves off the commands that act on a row.
// Each window gives one case; every case runs in the three ways, in one
// table (tests/app/test_gravacao_entre_estacoes.cpp). A subsystem adds its
// windows' cases from a file of its own:
//
//   namespace { const bool pagar = kit::test::entre_estacoes::registra({ {...}, ... }); }
#pragma once

#include "kit/db/Db.h"
#include "support/AppEnv.h"
#include "support/TestUi.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit::test::entre_estacoes {

struct Caso {
    std::string nome;   // the window and its field, a plain identifier (a test's name)
    // The rows the window shows, written through the fixtures' builders
    // into env.t before the database moves to the server.
    std::function<void(AppEnv&)> prepara;
    // The main window's menu row that opens the window.
    QString abridor;
    // In the window: brings the row in and starts its alteration, as the
    // user does, up to the point of typing.
    std::function<void(kit::ui::Form&, AppEnv&, kit::ui::test::NaTela&)> comeca;
    // Types `valor` into the field with real keys and saves through the
    // window's own button, answering its questions.
    std::function<void(kit::ui::Form&, AppEnv&, kit::ui::test::NaTela&, const QString& valor)> grava;
    QString digitado;   // what the user types
    // What the other workstation commits: the same column changed, another
    // column changed, the row deleted (statements of constants).
    QString mudaCampo, mudaOutro, exclui;
    // The row as the database holds it: a select of the field's column and
    // the other column, read as text joined by " | ".
    QString consulta;
    QString depoisDoMesmo;   // after the same column changed there: the other's value kept
    QString depoisDoOutro;   // after another column changed there: both kept
    // What the window shows of the field once the save was refused over
    // the same column, and the text it must show (the other's value).
    std::function<QString(kit::ui::Form&)> mostra;
    QString mostrado;
    // Once the save was refused over the row deleted there: what `mostra`
    // shows (the list's current row, or the empty box when the list has
    // none; not looked at when not given), and the buttons (object names)
    // that act on a row, which must then be off because the list has none.
    std::optional<QString> semALinha = {};
    QStringList botoesDaLinha = {};
};

// Adds cases to the table; returns true (for a static initializer).
bool registra(std::vector<Caso> casos);
const std::vector<Caso>& casos();

// A delete of a row a window showed, at two workstations on the same
// server: the user deletes the row in the window, through its own buttons,
// while the other workstation, after the window read the row,
//  - changed a column the window shows: nothing is deleted, the user is
//    told kit::db::kRowChangedElsewhere, the other's value stays and the
//    window shows it;
//  - changed nothing: the row goes and nothing is said (a row deleted as
//    it was read is never refused).
// Every case runs both ways, in one table
// (tests/app/test_exclusao_entre_estacoes.cpp); a subsystem adds its
// windows' cases beside its saves:
//
//   namespace { const bool pagar = kit::test::entre_estacoes::registraExclusoes({ {...}, ... }); }
struct Exclusao {
    std::string nome;   // the window, a plain identifier (a test's name)
    // The rows the window shows, written through the fixtures' builders
    // into env.t before the database moves to the server.
    std::function<void(AppEnv&)> prepara;
    QString abridor;   // the main window's menu row that opens the window
    // In the window: brings the row up as the user does, up to the delete.
    std::function<void(kit::ui::Form&, AppEnv&, kit::ui::test::NaTela&)> mostra;
    // Deletes the row through the window's own button, answering its
    // questions.
    std::function<void(kit::ui::Form&, AppEnv&, kit::ui::test::NaTela&)> exclui;
    // What the other workstation commits: a column the window shows changed.
    QString muda;
    // A select of that column of the row (no row: deleted), and what it
    // reads after the other's change.
    QString consulta;
    QString depois;
    // What the window shows of the column once the delete was refused, and
    // the text it must show (the other's value).
    std::function<QString(kit::ui::Form&)> mostrado;
    QString esperado;
};

bool registraExclusoes(std::vector<Exclusao> casos);
const std::vector<Exclusao>& exclusoes();

// A reversal, a split or a mark of a row a window showed, at two
// workstations on the same server: the user acts on the row in the window,
// through its own buttons, while the other workstation, after the window
// read the row,
//  - redid what the window showed: reversed the settlement and settled it
//    again with other content (another date, account or batch), or settled
//    part of an instalment: nothing is written, no balance moves, the user
//    is told (`aviso`) and the other's state stays;
//  - did nothing: the act goes and nothing is said (the window's own
//    earlier act on the row included).
// Every case runs both ways, in one table
// (tests/app/test_atos_entre_estacoes.cpp); a subsystem adds its windows'
// cases beside its saves:
//
//   namespace { const bool cheques = kit::test::entre_estacoes::registraAtos({ {...}, ... }); }
struct Ato {
    std::string nome;   // the window and its act, a plain identifier (a test's name)
    // The rows the window shows, written through the fixtures' builders
    // into env.t before the database moves to the server.
    std::function<void(AppEnv&)> prepara;
    QString abridor;   // the main window's menu row that opens the window
    // In the window: brings the row up as the user does, up to the act
    // (the window's own earlier act on it, if the case has one, included).
    std::function<void(kit::ui::Form&, AppEnv&, kit::ui::test::NaTela&)> mostra;
    // The act through the window's own buttons and keys, answering its
    // questions.
    std::function<void(kit::ui::Form&, AppEnv&, kit::ui::test::NaTela&)> age;
    // What the other workstation commits, one statement at a time: the
    // row's settlement redone with other content.
    QStringList refaz;
    // A select of the row and of what moves with the act (a balance, a
    // batch), read as text joined by " | "; what it reads after the redo
    // there (the other's state, untouched by the refused act), and after
    // the act on the row as shown.
    QString consulta;
    QString depoisDoRefeito;
    QString depoisDoAto;
    // What the user is told once, when nothing was written.
    QString aviso = kit::db::kRowChangedElsewhere;
    // Once refused: what the window shows of the row, and the text it must
    // show (the row as the other left it); not looked at when not given.
    std::function<QString(kit::ui::Form&)> mostrado = {};
    QString esperado = {};
};

bool registraAtos(std::vector<Ato> casos);
const std::vector<Ato>& atos();

}  // namespace kit::test::entre_estacoes
