/*
 * Ties one unit of work to a scope: construction disables the controls and starts the transaction
 * if none is active, conclui() commits, and destruction undoes what was not committed.
 */
#include "data/Operacao.h"

#include "kit/ui/Seams.h"

#include <exception>

namespace data {

Operacao::Operacao(kit::db::Transaction& tr, std::initializer_list<QWidget*> controles, QString contexto, Fim fim)
    : tr_(tr), contexto_(std::move(contexto)), fim_(fim), excecoes_(std::uncaught_exceptions()) {
    for (QWidget* w : controles) {
        if (!w) continue;
        controles_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    if (!tr_.active()) tr_.start();
}

Operacao::~Operacao() {
    // Counted against the start, so an operation begun while 1 exception was already unwinding
    // counts as failed only at 2.
    const bool falhou = !concluida_ && std::uncaught_exceptions() > excecoes_;
    if (!concluida_) {
        desfaz();
        if (falhou) kit::ui::setErrorContext(contexto_);
    }
    devolveControles();
    if (!falhou) return;
    for (const auto& passo : aoFalhar_) {
        try {
            passo();
        } catch (...) {
            // The failure being shown is the operation's, not the step's.
        }
    }
}

void Operacao::devolveControles() noexcept {
    for (auto& [w, habilitado] : controles_)
        if (w) w->setEnabled(habilitado);
    // Emptied so that the destructor, coming after conclui(), does not put old states over what
    // the handler set meanwhile.
    controles_.clear();
}

void Operacao::conclui() {
    if (fim_ == Fim::Retendo)
        tr_.commitRetaining();
    else
        tr_.commit();
    // Set only once the commit has returned: if it throws, the destructor still rolls back.
    concluida_ = true;
    devolveControles();
}

void Operacao::desfaz() noexcept {
    try {
        if (!tr_.active()) return;
        if (fim_ == Fim::Retendo)
            tr_.rollbackRetaining();
        else
            tr_.rollback();
    } catch (...) {
        // The transaction is gone with the connection; nothing to undo.
    }
}

bool gravaOuRele(const std::function<void()>& grava, const std::function<void()>& rele)
{
    try {
        grava();
        return true;
    } catch (const kit::db::RowChangedElsewhere&) {
        // Told on its own, without the failed save's context.
        kit::ui::setErrorContext({});
        rele();
        kit::ui::prompts().errorBox(kit::db::kRowChangedElsewhere);
        return false;
    }
}

}  // namespace data
