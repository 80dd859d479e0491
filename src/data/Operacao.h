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
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Guard.h"

#include <QPointer>
#include <QString>
#include <QWidget>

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

private:
    void desfaz() noexcept;
    void devolveControles() noexcept;

    kit::db::Transaction& tr_;
    std::vector<std::pair<QPointer<QWidget>, bool>> controles_;
    QString contexto_;
    Fim fim_;
    bool concluida_ = false;
    int excecoes_;   // exceptions already unwinding when the operation began
};

}  // namespace data
