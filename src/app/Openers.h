// The feature openers of the main window, as one table.
//
// Each menu entry, tool button or pop-up entry of the main window that opens
// a feature is one row: its handler, the rights test, the caller-mode strings
// it sets and what it opens. Choosing an entry runs the same steps for every
// row: the rights test (a refusal shows the row's message and stops), the
// mode strings set for this opening, the window created with the main window
// as owner, shown modally and released, and the mode strings put back.
//
// A row opens its window by class name (`janela`), as the window's folder
// registered it (data/Janelas.h): this table includes no window of another
// folder. A row whose window nobody registered yet opens nothing after its
// rights test; a row with an `abre` of its own runs that instead.
#pragma once

#include "app/Rights.h"
#include "kit/ui/Form.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TF_Abertura;

namespace openers {

// A caller-mode string (the globals of U_Abertura.h) and the value an
// opener gives it for its opening.
struct Modo {
    QString* variavel;
    QString valor;
};

// What a row opens, given the main window (the owner of what it opens).
using Abre = std::function<void(TF_Abertura& principal)>;

struct Abridor {
    // Path from the menu bar ({"Rotina Diária", "Saida de Chapas"}); empty
    // for a tool button or the pop-up entry.
    QStringList menu;
    // The main window's handler; its control is named as the handler without
    // "Click" (CadastrodeCavaletes1Click: the entry CadastrodeCavaletes1).
    QString handler;
    rights::Exigencia direito;
    // The window class it opens by name; empty when the row opens no
    // window.
    QString janela;
    std::vector<Modo> modos;
    Abre abre;
    QString recusa = rights::kNaoAutorizado;
    // The entry is shown by the main window; the others are declared hidden.
    bool visivel = false;
    // A separator stands before the entry in its menu.
    bool separadorAntes = false;
    // The text of a pop-up entry that no menu or button shows (empty for
    // the others, whose text is the last step of `menu` or their button's).
    QString rotulo;

    QString controle() const { return handler.chopped(5); }
    // Whether choosing it opens (or starts) something once its test lets it
    // through; the others only test a right.
    bool abreAlgo() const { return !janela.isEmpty() || static_cast<bool>(abre); }
};

// Every row, the shown entries first.
const std::vector<Abridor>& tabela();
// The row of a handler, or nullptr.
const Abridor* abridor(const QString& handler);

// The main window as the owner of the windows it opens.
QWidget* dono(TF_Abertura& principal);

// Opens window F with the main window as owner, modally, keeping it in its
// global instance while open, and releases it (for an `abre` of its own).
template <class F>
Abre janela(F*& instancia) {
    return [&instancia](TF_Abertura& principal) { kit::ui::runModal<F>(dono(principal), instancia); };
}

// The eight caller-mode strings hold for one opening: this saves them all,
// sets the given ones, and puts every one back when it goes (also when the
// opened window failed), so that the next opening that sets none finds
// them as they were before (empty, from the main window) and its window
// runs in its plain mode.
class ModosDaAbertura {
public:
    explicit ModosDaAbertura(const std::vector<Modo>& modos);
    ~ModosDaAbertura();
    ModosDaAbertura(const ModosDaAbertura&) = delete;
    ModosDaAbertura& operator=(const ModosDaAbertura&) = delete;

private:
    std::vector<QString> salvos_;
};

// Runs a row: the rights test, then the opening with its mode strings.
// Returns false when the test refused.
bool executa(const Abridor& a, TF_Abertura& principal);

// Puts `abre` in place of what the row of `handler` opens and returns what it
// replaced. For tests that stand a window in for one not built yet.
Abre substituiAbertura(const QString& handler, Abre abre);

// --- "Gerar Backup" -----------------------------------------------------------------

// Firebird's own backup program.
inline const QString kProgramaBackup = QStringLiteral("/usr/bin/gbak");
inline const QString kSemProgramaBackup =
    QStringLiteral("Programa de backup (gbak) não encontrado. Instale o pacote firebird3.0-utils.");

struct ComandoBackup {
    QStringList args;
    QString arquivo;   // the backup file, beside the database
};

// The arguments that back up `database` (line 1 of CONFIG.INI: a path, or
// "host:path" on a server) as SYSDBA into <base>_AAAAMMDD_HHMMSS.fbk beside
// it, stamped with `momento`. The password is not among them: it goes to the
// program in its environment (ISC_PASSWORD), where the process list does not
// show it.
ComandoBackup comandoBackup(const QString& database, const QDateTime& momento);

// Starts kProgramaBackup on the program's database through the launcher,
// without waiting for it; a program that cannot be started (not installed)
// is told in a message.
void geraBackup();

}  // namespace openers
