// Acting on the dialogs a window opens: a search that finds a record by
// typing in its search field, or any dialog a script acts on before it
// closes.
#pragma once

#include "support/TestUi.h"

#include "kit/ui/Form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <source_location>

namespace kit::test {

// Opens window F modally over `dono` as the program opens its windows
// (kept in its global `instancia` while open), runs `dentro` in it and lets
// it close by its close box; the global is released once it closed.
template <class F, class Dentro>
void abreJanela(kit::ui::test::Seams& seams, QWidget* dono, F*& instancia, Dentro dentro,
                std::source_location at = std::source_location::current())
{
    seams.modals.once(
        QString::fromLatin1(F::staticMetaObject.className()),
        [&dentro](kit::ui::Form& f) {
            dentro(static_cast<F&>(f));
            return kit::ui::mrNone;
        },
        at);
    kit::ui::runModal<F>(dono, instancia);
    EXPECT_EQ(instancia, nullptr) << F::staticMetaObject.className();
}

// The same, and once `dentro` ran the window closes by its exit button
// `sair` (a member: &TF_Retalho::BitBtn2) unless it closed itself.
template <class F, class Botao, class Dentro>
void abreJanela(kit::ui::test::Seams& seams, QWidget* dono, F*& instancia, Botao* F::*sair, Dentro dentro,
                std::source_location at = std::source_location::current())
{
    seams.modals.once(
        QString::fromLatin1(F::staticMetaObject.className()),
        [&dentro, sair](kit::ui::Form& f) {
            F& janela = static_cast<F&>(f);
            dentro(janela);
            if (!janela.modalEnded()) (janela.*sair)->click();
            return kit::ui::mrNone;
        },
        at);
    kit::ui::runModal<F>(dono, instancia);
    EXPECT_EQ(instancia, nullptr) << F::staticMetaObject.className();
}

// Closes a window that is still open by its exit button, as "&Sair"; one
// that closed itself meanwhile stays as it closed.
template <class Botao>
void fecha(kit::ui::Form& janela, Botao* sair)
{
    if (!janela.modalEnded()) sair->click();
}

// The next opening of dialog class `classe` runs `dentro` and then closes
// with `resultado` (kit::ui::mrNone: by its close box).
void dialogo(kit::ui::test::Seams& seams, const QString& classe, std::function<void(kit::ui::Form&)> dentro,
             int resultado = kit::ui::mrNone, std::source_location at = std::source_location::current());

template <class P, class Dentro>
void dialogo(kit::ui::test::Seams& seams, Dentro dentro, int resultado = kit::ui::mrNone,
             std::source_location at = std::source_location::current())
{
    dialogo(
        seams, QString::fromLatin1(P::staticMetaObject.className()),
        [dentro](kit::ui::Form& f) { dentro(static_cast<P&>(f)); }, resultado, at);
}

// Presses `botao`, which opens dialog P; `dentro` acts on it, then it
// closes by its close box.
template <class P, class Botao, class Dentro>
void abreDialogo(kit::ui::test::Seams& seams, Botao* botao, Dentro dentro,
                 std::source_location at = std::source_location::current())
{
    dialogo<P>(seams, std::move(dentro), kit::ui::mrNone, at);
    botao->click();
}

// The same, and the dialog's global instance is released once it closed.
template <class P, class Botao, class Dentro>
void abreDialogo(kit::ui::test::Seams& seams, Botao* botao, P*& global, Dentro dentro,
                 std::source_location at = std::source_location::current())
{
    abreDialogo<P>(seams, botao, std::move(dentro), at);
    EXPECT_EQ(global, nullptr) << P::staticMetaObject.className();
}

// The next search of class `classe` types `texto` in its search field
// (Edit1), which finds the record, and closes by its close box. By class
// name, the field is found by its object name.
void busca(kit::ui::test::Seams& seams, const QString& classe, const QString& texto,
           std::source_location at = std::source_location::current());

template <class P>
void busca(kit::ui::test::Seams& seams, const QString& texto, std::source_location at = std::source_location::current())
{
    dialogo<P>(seams, [texto](P& p) { kit::ui::test::type(p.Edit1, texto); }, kit::ui::mrNone, at);
}

// Finds a record through a search: queues the search and then presses
// `botao`, which opens it.
template <class P, class Botao>
void acha(kit::ui::test::Seams& seams, Botao* botao, const QString& texto,
          std::source_location at = std::source_location::current())
{
    busca<P>(seams, texto, at);
    botao->click();
}

// The same, and the search's global instance is released once it closed.
template <class P, class Botao>
void acha(kit::ui::test::Seams& seams, Botao* botao, P*& global, const QString& texto,
          std::source_location at = std::source_location::current())
{
    acha<P>(seams, botao, texto, at);
    EXPECT_EQ(global, nullptr) << P::staticMetaObject.className();
}

// Leaves `campo` for `proximo` as Tab does: the exit handlers of the field
// run only if the focus could move (a handler that keeps the focus in the
// field refuses the move).
inline void saiPara(QWidget* campo, QWidget* proximo)
{
    proximo->setFocus(Qt::TabFocusReason);
    if (proximo->window()->focusWidget() == proximo) kit::ui::test::leave(campo);
}

// Presses `botao` and answers Yes to the question it asks first ("Confirma
// a gravação?" unless told otherwise).
template <class Botao>
void confirma(kit::ui::test::Seams& seams, Botao* botao, const QString& pergunta = QStringLiteral("Confirma a gravação?"),
              std::source_location at = std::source_location::current())
{
    seams.prompts.answerYes(pergunta, at);
    botao->click();
}

}  // namespace kit::test
