// One business operation over a window's transaction.
//
//     data::Operacao op(IBTransaction1, {bt_grava, bt_exclui}, data::kErroGravacao);
//     stock::recebeLote(op.transacao(), lote);     // throws on refusal or failure
//     op.conclui();                                // commit
//
// The controls given are disabled while the operation runs and get their
// enabled states back as soon as it ends, at conclui() already: what the
// handler does next (give a field the focus, above all) finds them as they
// were. Leaving the scope without conclui() (a refusal, a server error,
// anything thrown) rolls the transaction back, gives the controls their
// enabled states back and lets the guard show the message: a data::Recusa
// as it is, anything else after the operation's context text. Leaving
// early without an exception (a plain return) only rolls back and restores.
//
// What the window changed besides the controls (a list refreshed for the
// write, say) is put back by a step given to aoFalhar():
//
//     op.aoFalhar([&] { reabreItens(); });   // runs only if something is thrown
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Guard.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace data {

// A business rule refused the operation; its text is shown as it is.
using Recusa = kit::ui::Refusal;

[[noreturn]] inline void recusa(const QString& texto) { throw Recusa(texto); }

class Operacao {
public:
    enum class Fim {
        Retendo,   // commit/rollback retaining: the window's queries stay open (the usual case)
        Fechando,  // plain commit/rollback
    };

    explicit Operacao(kit::db::Transaction& tr, std::initializer_list<QWidget*> controles = {},
                      QString contexto = {}, Fim fim = Fim::Retendo);
    ~Operacao();
    Operacao(const Operacao&) = delete;
    Operacao& operator=(const Operacao&) = delete;

    kit::db::Transaction& transacao() { return tr_; }

    // Commits and gives the controls their enabled states back. A failed
    // commit is rolled back like any other failure and the server's error
    // goes on to the guard.
    void conclui();
    bool concluida() const { return concluida_; }

    // Steps run, in the order given, when an exception leaves the scope
    // before conclui(): after the rollback and the controls' states, before
    // the guard shows the message. What a step throws is dropped, so the
    // message shown stays the operation's own.
    void aoFalhar(std::function<void()> passo) { aoFalhar_.push_back(std::move(passo)); }

private:
    void desfaz() noexcept;
    void devolveControles() noexcept;

    kit::db::Transaction& tr_;
    std::vector<std::pair<QPointer<QWidget>, bool>> controles_;
    QString contexto_;
    std::vector<std::function<void()>> aoFalhar_;
    Fim fim_;
    bool concluida_ = false;
    int excecoes_;   // exceptions already unwinding when the operation began
};

// A save of a row the window showed, through data::altera: runs `grava`
// (the handler's operation). When another workstation changed or deleted
// the row meanwhile, nothing was written: `rele` shows the row as the
// database now holds it, and the user is told as the registries tell it
// (kit::db::kRowChangedElsewhere). Returns whether the save went through;
// any other failure goes on as it is.
bool gravaOuRele(const std::function<void()>& grava, const std::function<void()>& rele);

}  // namespace data
