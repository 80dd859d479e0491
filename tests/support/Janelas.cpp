/*
 * Queues a handler for the next dialog of a named class, so a test calls these before the action
 * that opens the dialog. The search form is the same handler with a body that types into one
 * field.
 */
#include "support/Janelas.h"

#include <gtest/gtest.h>

namespace kit::test {

void dialogo(kit::ui::test::Seams& seams, const QString& classe, std::function<void(kit::ui::Form&)> dentro,
             int resultado, std::source_location at)
{
    seams.modals.once(
        classe,
        [dentro = std::move(dentro), resultado](kit::ui::Form& f) {
            dentro(f);
            return resultado;
        },
        at);
}

void busca(kit::ui::test::Seams& seams, const QString& classe, const QString& texto, std::source_location at)
{
    dialogo(
        seams, classe,
        [texto](kit::ui::Form& p) {
            auto* campo = p.findChild<QLineEdit*>("Edit1");
            // A failed assert returns from this lambda alone: the dialog still closes with mrNone.
            ASSERT_NE(campo, nullptr) << "the search has no field Edit1";
            kit::ui::test::type(campo, texto);
        },
        kit::ui::mrNone, at);
}

}  // namespace kit::test
