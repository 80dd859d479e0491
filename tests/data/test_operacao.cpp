// One business operation over a window's transaction: committed only by
// conclui(); anything else rolls back, gives the controls back their
// states and leaves the message to the guard.
#include "data/Operacao.h"

#include "kit/db/Db.h"
#include "kit/ui/Guard.h"
#include "support/Linhas.h"
#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The guard puts this text and a line break before the message of a failure; a refusal is shown
// without it.
const QString kContexto = QStringLiteral("Houve erro na gravação!");

class Operacao : public ::testing::Test {
protected:
    kit::test::TestDb t;
    kit::ui::test::Seams ui;
    kit::db::Transaction tr{&t.db()};
    QWidget janela;
    // Both buttons are children of `janela`, which deletes them. A test may delete one earlier,
    // since a destroyed child leaves its parent's list.
    QPushButton* grava = new QPushButton("&Gravar", &janela);
    QPushButton* exclui = new QPushButton("&Excluir", &janela);

    Operacao()
    {
        tr.setParams({"read_committed", "rec_version", "nowait"});
        // One button starts disabled so the tests can tell restoring the earlier state from simply
        // enabling everything.
        exclui->setEnabled(false);
    }

    // Writes through `tr`, so the row depends on the operation's commit or rollback. A second call
    // with the same code in one transaction breaks the primary key, which one failure case uses.
    void insereGrupo(int codigo)
    {
        kit::test::linhas::descricao("GRUPOS", codigo, "MARMORES").grava(tr);
    }
    int grupos() { return t.scalar("select count(*) from GRUPOS").toInt(); }
};

}  // namespace

// Covers both endings of a successful operation: the default one, which leaves the transaction
// active, and `Fechando`, which ends it.
TEST_F(Operacao, ConcluiCommitsKeepsTheTransactionOpenAndGivesTheControlsBack)
{
    bool desabilitadosDurante = false;
    EXPECT_TRUE(kit::ui::guard([&] {
        data::Operacao op(tr, {grava, exclui}, kContexto);
        desabilitadosDurante = !grava->isEnabled() && !exclui->isEnabled();
        insereGrupo(1);
        op.conclui();
        EXPECT_TRUE(op.concluida());
        // Back at once, still inside the handler: the focus can be given.
        EXPECT_TRUE(grava->isEnabled());
        EXPECT_FALSE(exclui->isEnabled());
        // Qt ignores `setFocus` on a disabled widget, so this works only because `conclui()` has
        // already enabled the button, before `op` is destroyed.
        grava->setFocus();
        EXPECT_EQ(janela.focusWidget(), grava);
    }));
    EXPECT_TRUE(desabilitadosDurante);
    EXPECT_EQ(grupos(), 1);
    // Retaining: the window's transaction goes on for the next operation.
    EXPECT_TRUE(tr.active());
    EXPECT_TRUE(grava->isEnabled());
    EXPECT_FALSE(exclui->isEnabled());
    ui.prompts.expectNothingShown();

    {
        data::Operacao op(tr, {}, kContexto, data::Operacao::Fim::Fechando);
        insereGrupo(2);
        op.conclui();
    }
    EXPECT_FALSE(tr.active());
    // Counts both commits: group 1 from the guarded operation and group 2 from this one.
    EXPECT_EQ(grupos(), 2);
}

// Each case inserts a group and then fails before `conclui()`. The exception unwinds through `op`,
// which rolls back and restores the buttons, and reaches the guard, which shows one message and
// returns false.
TEST_F(Operacao, WhatIsThrownRollsBackRestoresTheControlsAndTheGuardShowsIt)
{
    struct Caso {
        const char* nome;
        std::function<void()> falha;
        // Left empty when the text comes from the server; the test then checks only the context
        // prefix and the constraint name.
        QString mostrado;
        bool caixaDeErro;
    };
    const Caso casos[] = {
        {"recusa: o texto como está", [] { data::recusa("Pedido já recebido."); }, "Pedido já recebido.", false},
        {"erro do servidor: depois do contexto",
         [this] { insereGrupo(1); },   // the same key twice
         {}, true},
        {"qualquer outra falha", [] { throw std::runtime_error("disco cheio"); }, kContexto + "\ndisco cheio", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela.setEnabled(true);
        grava->setEnabled(true);
        exclui->setEnabled(false);
        EXPECT_FALSE(kit::ui::guard([&] {
            data::Operacao op(tr, {grava, exclui}, kContexto);
            insereGrupo(1);
            c.falha();
            op.conclui();
        }));
        EXPECT_EQ(grupos(), 0);
        EXPECT_TRUE(grava->isEnabled());
        EXPECT_FALSE(exclui->isEnabled());
        // An assertion that stops the test, because `front()` on an empty list is undefined.
        ASSERT_EQ(ui.prompts.shown().size(), 1u);
        const auto& visto = ui.prompts.shown().front();
        EXPECT_EQ(visto.kind == kit::ui::test::TestPrompts::Kind::ErrorBox, c.caixaDeErro);
        if (!c.mostrado.isEmpty()) {
            EXPECT_EQ(visto.text, c.mostrado);
        } else {
            EXPECT_TRUE(visto.text.startsWith(kContexto + "\n")) << visto.text.toStdString();
            EXPECT_TRUE(visto.text.contains("PK_GRUPOS")) << visto.text.toStdString();
        }
        ui.prompts.texts();
        // Emptied for the next case, whose check expects exactly one prompt.
        ui.prompts.clearShown();
    }

    // The context belongs to the operation that failed: the next failure
    // outside an operation is shown bare.
    EXPECT_FALSE(kit::ui::guard([] { throw std::runtime_error("sem contexto"); }));
    EXPECT_EQ(ui.prompts.texts(), QStringList{"sem contexto"});
}

TEST_F(Operacao, AControlDeletedMeanwhileIsLeftAlone)
{
    EXPECT_FALSE(kit::ui::guard([&] {
        data::Operacao op(tr, {grava, exclui}, kContexto);
        // The operation still has this button on its list. When the refusal unwinds, it must skip
        // the destroyed one and still enable `grava`.
        delete exclui;
        data::recusa("Cancelado.");
    }));
    EXPECT_TRUE(grava->isEnabled());
    ui.prompts.texts();
}

// Leaving the scope without `conclui()` is not an error: the guard returns true and the button
// comes back. The second guard shows that the context does not stick to a later, unrelated
// failure.
TEST_F(Operacao, AnEarlyReturnRollsBackWithoutLeavingItsContextForTheNextError)
{
    EXPECT_TRUE(kit::ui::guard([&] {
        data::Operacao op(tr, {grava}, kContexto);
        EXPECT_FALSE(grava->isEnabled());
        // returns without conclui() and without an exception
    }));
    EXPECT_TRUE(grava->isEnabled());
    EXPECT_FALSE(kit::ui::guard([] { throw std::runtime_error("outro erro"); }));
    EXPECT_EQ(ui.prompts.texts(), QStringList{"outro erro"});
}

TEST_F(Operacao, TheFailureStepsRunOnlyWhenSomethingIsThrownAfterTheRollback)
{
    // What each step saw: the rows committed and the button's state.
    QStringList passos;
    auto registra = [&](data::Operacao& op, const QString& nome) {
        // `nome` is captured by value because the step runs after `registra` has returned, when
        // the temporary string behind the reference is gone. The rest outlives the operation and
        // is captured by reference.
        op.aoFalhar([&, nome] {
            passos << QStringLiteral("%1 %2 %3").arg(nome).arg(grupos()).arg(grava->isEnabled() ? "on" : "off");
        });
    };
    EXPECT_FALSE(kit::ui::guard([&] {
        data::Operacao op(tr, {grava}, kContexto);
        registra(op, "a");
        // Placed between "a" and "b" to show that a step that throws neither stops the following
        // steps nor replaces the message of the original failure.
        op.aoFalhar([] { throw std::runtime_error("the step's own failure"); });
        registra(op, "b");
        insereGrupo(1);
        data::recusa("Pedido já recebido.");
    }));
    // The 0 shows that the inserted group was rolled back before the steps ran, and "on" that the
    // button was already restored. The steps run in the order they were registered.
    EXPECT_EQ(passos, (QStringList{"a 0 on", "b 0 on"}));
    EXPECT_EQ(ui.prompts.texts(), QStringList{"Pedido já recebido."});

    passos.clear();
    EXPECT_TRUE(kit::ui::guard([&] {
        data::Operacao op(tr, {grava}, kContexto);
        registra(op, "concluida");
        insereGrupo(2);
        op.conclui();
    }));
    EXPECT_TRUE(kit::ui::guard([&] {
        data::Operacao op(tr, {grava}, kContexto);
        registra(op, "retorno");
    }));
    EXPECT_TRUE(passos.isEmpty()) << passos.join(", ").toStdString();
    // Only group 2 was committed; group 1 went with the refusal.
    EXPECT_EQ(grupos(), 1);
}
