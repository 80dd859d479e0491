// The three small code lists: product groups, service groups and marketing
// modalities, with their searches. The windows share one design and differ
// in their table, rights positions and a few details, so most tests run
// over the three of them from one table.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Ambientes.h"
#include "registries/U_Grupos.h"
#include "registries/U_Pesqamb.h"
#include "registries/U_Pesqgru.h"
#include "registries/U_Pesqserv.h"
#include "registries/U_Servico.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;
using kit::ui::test::gridColumn;

namespace {

// Reads the captions through the grid's model from column 0 upwards, so comparing the result with
// an expected list checks the number of columns and their order as well as the words.
QStringList titulos(const ui::DBGrid& g)
{
    QStringList r;
    for (int c = 0; c < g.model()->columnCount(); ++c) r << g.model()->headerData(c, Qt::Horizontal).toString();
    return r;
}

// What sets each window apart.
struct Janela {
    // The handler's name is given to the main window as text, so a window is opened the way its
    // menu entry opens it, with the rights test included.
    const char* classe;
    const char* abridor;   // the main window's menu handler
    // Positions in the user's rights that open the window, include, alter and delete. The tests
    // pass the same numbers to entra() to grant them, so a position left out of that call is a
    // right the user lacks.
    int posAbre, posInclui, posAltera, posExclui;
    const char* tabela;
    const char* legenda;
    const char* pesquisa;   // the search dialog's class
    QStringList titulos;    // of the grid
    // When false, the two buttons are disabled at opening and after a save, a cancel or a delete,
    // and a search is what enables them.
    bool alteraExcluiSeguemEstado;   // alter and delete enabled while not editing
    bool enterAvanca;       // Enter moves to the next control
    // Whether the description edit is blanked after each step (the key edit
    // is blanked after all of them but a cancel of the modalities).
    bool apagaAoGravar, apagaAoCancelar, apagaAoExcluir;
    // The tests compare these flags with the edit being empty, so false is checked too: the edit
    // must then still show some text.
    bool apagaChaveAoCancelar;
    // ModoEdicao after a save and after a cancel that included.
    const char* modoAposGravar;
    // An empty string here means that the window has left its editing mode. The modalities keep
    // "1", the including mode, even though their dataset is back to browsing.
    const char* modoAposCancelar;
};

// The entries are filled by position, and six of the values are neighbouring bools, so two of them
// swapped would still compile. The order of the windows matters too: the service test takes entry
// 1, and the search test pairs its own table with entries 0, 1 and 2.
const Janela kJanelas[] = {
    {"TF_Grupos", "Produtos1Click", 26, 8, 14, 20, "GRUPOS", "Manutenção do Cadastro de Grupos de Produtos", "TF_Pesqgru",
     {"CÓDIGO", "DESCRIÇÃO"}, false, false, true, true, true, true, "", ""},
    {"TF_Servico", "Servios1Click", 27, 9, 15, 21, "SERVICO", "Manutenção do Cadastro de Grupos de Serviços", "TF_Pesqserv",
     {"CÓDIGO", "DESCRIÇÃO", "UM", "INDICE", "OP"}, true, true, false, false, false, true, "1", ""},
    {"TF_Ambientes", "Ambientes1Click", 32, 29, 30, 31, "AMBIENTES", "Manutenção de Modalidades de Marketing", "TF_Pesqamb",
     {"CÓDIGO", "DESCRIÇÃO"}, false, false, true, false, true, false, "1", "1"},
};

// Finds the edit by its object name, which lets one test body serve the three window classes
// through their common base. findChild gives null when no child has that name and type, and the
// callers use the result unchecked.
ui::DBEdit* edit(registro::ManutencaoCadastro& f, const char* nome) { return f.findChild<ui::DBEdit*>(nome); }

// The three tables get the same codes and names, so one set of expected lists and keys holds
// whichever window a loop is on.
struct Grupos : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // Keys out of name order: the lists are ordered by name, upper case
        // before lower case before accented letters.
        for (const char* tabela : {"GRUPOS", "AMBIENTES"}) {
            const QString t = QString::fromLatin1(tabela);
            insere(linhas::descricao(t, 1, "granito"));
            insere(linhas::descricao(t, 2, "Ônix Azul"));
            insere(linhas::descricao(t, 3, "MARMORE"));
            // With the generator at 40, the first key a window draws is 41. The tests rely on that
            // number to find the row they have just included.
            gerador(env.t, "GEN_" + t + "_ID", 40);
        }
        // Service groups have three more columns. Rows 1 and 2 fill some of them and row 3 leaves
        // them null, which gives the service test values that an alteration could lose.
        insere(linhas::descricao("SERVICO", 1, "granito").com("UM", "M2").com("INDICE", 12.5).com("OP", "X"));
        insere(linhas::descricao("SERVICO", 2, "Ônix Azul").com("UM", "ML").com("INDICE", 3));
        insere(linhas::descricao("SERVICO", 3, "MARMORE"));
        gerador(env.t, "GEN_SERVICO_ID", 40);
    }

    QVariant descricao(const Janela& j, int codigo)
    {
        // A table name cannot be a bound parameter, so it is put into the text from kJanelas,
        // while the code is bound. The tests read a null result as the row being gone.
        return env.t.scalar(QStringLiteral("select DESCRICAO from %1 where CODIGO = :C").arg(j.tabela), {{"C", codigo}});
    }
    int conta(const Janela& j) { return env.t.scalar(QStringLiteral("select count(*) from %1").arg(j.tabela)).toInt(); }
};

}  // namespace

TEST_F(Grupos, EachEntryIsRefusedWithoutItsPosition)
{
    // The user holds the nine positions for including, altering and deleting but none of 26, 27
    // and 32, so the refusal can come from the opening position alone.
    entra({8, 14, 20, 9, 15, 21, 29, 30, 31});
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.classe);
        env.main().executaAbridor(j.abridor);
        EXPECT_EQ(env.seams.prompts.last(), rights::kNaoAutorizado);
    }
    // The last prompt could be left over from the window before. A total of three proves that each
    // of the windows gave its own refusal.
    EXPECT_EQ(env.seams.prompts.count(rights::kNaoAutorizado), 3);
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
}

TEST_F(Grupos, EachOpensOnItsWholeListAndRefusesWhatTheUserMayNotDo)
{
    // The opposite case: the opening positions alone, so the windows open and the refusals come
    // from their buttons.
    entra({26, 27, 32});
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.classe);
        env.abre<registro::ManutencaoCadastro>(j.abridor, [&](registro::ManutencaoCadastro& f) {
            EXPECT_EQ(f.caption(), j.legenda);
            EXPECT_EQ(f.owner(), &env.main());
            EXPECT_EQ(titulos(*f.DBGrid1), j.titulos);
            // "MARMORE" has code 3, "granito" 1 and "Ônix Azul" 2, so this order can only come
            // from the names. It is the order of the character codes, where capitals come before
            // small letters.
            EXPECT_EQ(gridColumn(*f.DBGrid1, 1), (QStringList{"MARMORE", "granito", "Ônix Azul"}));
            // The edits are blank although the grid already has rows: opening the window blanks
            // them too.
            EXPECT_EQ(edit(f, "DBEdit1")->text(), "");
            EXPECT_EQ(edit(f, "DBEdit2")->text(), "");
            EXPECT_FALSE(edit(f, "DBEdit2")->isEnabled());
            EXPECT_EQ(f.findChild<QLabel*>("Label1")->text(), "CÓDIGO");
            EXPECT_EQ(f.findChild<QLabel*>("Label2")->text(), "DESCRIÇÃO");
            EXPECT_TRUE(f.bt_inclui->isEnabled());
            EXPECT_EQ(f.bt_alterar->isEnabled(), j.alteraExcluiSeguemEstado);
            EXPECT_EQ(f.bt_excluir->isEnabled(), j.alteraExcluiSeguemEstado);

            // A search makes alter and delete available in all three.
            busca(env.seams, j.pesquisa, "mar");
            f.bt_pesquisa->click();
            EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 3);
            EXPECT_EQ(edit(f, "DBEdit2")->text(), "") << "blanked after the search";
            // The navigation bar shows the row without blanking.
            f.DBNavigator1->press(ui::DBNavigator::Button::Next);
            // In name order the row after MARMORE is granito, so the cursor goes from code 3 to
            // code 1.
            EXPECT_EQ(edit(f, "DBEdit1")->text(), "1");
            EXPECT_EQ(edit(f, "DBEdit2")->text(), "granito");
            // Forgets the earlier prompts, so that the count of three below covers the three
            // buttons of this window and nothing from the windows before it.
            env.seams.prompts.clearShown();
            for (QToolButton* b : {f.bt_inclui, f.bt_alterar, f.bt_excluir}) {
                // A click on a disabled button does nothing, and the refusal expected below would
                // be missing for the wrong reason. The assertion stops there and names the button.
                ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
                b->click();
                EXPECT_EQ(env.seams.prompts.last(), rights::kNaoAutorizado) << b->objectName().toStdString();
                EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
            }
            EXPECT_EQ(env.seams.prompts.count(rights::kNaoAutorizado), 3);
            // A refused delete blanks all the same.
            EXPECT_EQ(edit(f, "DBEdit1")->text(), "");
            // The key is blank in the three windows, but the service window keeps the description:
            // its apagaAoExcluir is false, so "granito" is still there.
            EXPECT_EQ(edit(f, "DBEdit2")->text(), j.apagaAoExcluir ? "" : "granito");
        });
        EXPECT_EQ(conta(j), 3);
    }
    // Two dialogs per window, the window itself and its one search, over three windows.
    EXPECT_EQ(env.seams.modals.opened().count(), 6);
}

TEST_F(Grupos, IncludeAlterAndDeleteAreWrittenAtOnce)
{
    entra({26, 27, 32, 8, 14, 20, 9, 15, 21, 29, 30, 31});
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.classe);
        env.abre<registro::ManutencaoCadastro>(j.abridor, [&](registro::ManutencaoCadastro& f) {
            ui::DBEdit* chave = edit(f, "DBEdit1");
            ui::DBEdit* nome = edit(f, "DBEdit2");

            f.bt_inclui->click();
            EXPECT_EQ(f.ModoEdicao, "1");
            EXPECT_TRUE(nome->isEnabled());
            EXPECT_FALSE(chave->isEnabled());
            // The description takes the focus because the key edit is disabled: the user does not
            // type the code, it is drawn from the generator.
            EXPECT_EQ(f.focusWidget(), nome);
            EXPECT_FALSE(f.bt_alterar->isEnabled());
            EXPECT_FALSE(f.bt_excluir->isEnabled());
            // Enter moves on only where the form previews keys.
            ui::test::pressKey(nome, Qt::Key_Return);
            // Compares two bools, so it checks both ways: the focus must leave the edit in the
            // service window and must stay on it in the other two.
            EXPECT_EQ(f.focusWidget() != nome, j.enterAvanca);

            // Names the edit itself instead of relying on the focus, which the Enter above has
            // moved away in the service window.
            ui::test::type(nome, "Basalto");
            env.seams.prompts.answerYes("Confirma a gravação?");
            f.bt_grava->click();
            // Read from the table rather than from the window, which shows that the save was
            // written at once. The key is the generator's 40 plus one.
            EXPECT_EQ(descricao(j, 41), "Basalto");
            EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 41);
            // In name order "Basalto" would come first, before MARMORE. Finding it last shows that
            // the list was not read again after the save.
            EXPECT_EQ(gridColumn(*f.DBGrid1, 1), (QStringList{"MARMORE", "granito", "Ônix Azul", "Basalto"})) << "a new row stays where it was added";
            EXPECT_EQ(chave->text(), "");
            EXPECT_EQ(nome->text(), j.apagaAoGravar ? "" : "Basalto");
            EXPECT_FALSE(nome->isEnabled());
            EXPECT_EQ(f.ModoEdicao, j.modoAposGravar);
            EXPECT_EQ(f.bt_alterar->isEnabled(), j.alteraExcluiSeguemEstado);

            // Typed in small letters, "ôni" still finds "Ônix Azul", so the row to be altered is
            // code 2.
            busca(env.seams, j.pesquisa, "ôni");
            f.bt_pesquisa->click();
            EXPECT_EQ(nome->text(), "") << "blanked after the search";
            f.bt_alterar->click();
            EXPECT_EQ(f.ModoEdicao, "2");
            // The search had blanked the edit. Altering has to bring the stored name back, or the
            // user would be editing an empty description.
            EXPECT_EQ(nome->text(), "Ônix Azul");
            ui::test::type(nome, "Ônix Azul Imperial");
            env.seams.prompts.answerYes("Confirma a gravação?");
            f.bt_grava->click();
            EXPECT_EQ(descricao(j, 2), "Ônix Azul Imperial");

            // Brings the cursor back to the row included above, code 41, so that the delete leaves
            // the three original rows.
            busca(env.seams, j.pesquisa, "basalto");
            f.bt_pesquisa->click();
            env.seams.prompts.answerNo("Confirma a exclusão?");
            f.bt_excluir->click();
            // The three rows from SetUp and the one included: a "No" deletes nothing. The cursor
            // also stays on the row, since the second click deletes it without a new search.
            EXPECT_EQ(conta(j), 4);
            env.seams.prompts.answerYes("Confirma a exclusão?");
            f.bt_excluir->click();
            EXPECT_TRUE(descricao(j, 41).isNull());
            EXPECT_EQ(f.DBGrid1->rowCount(), 3);
            EXPECT_EQ(chave->text(), "");
            // The search had enabled both buttons. After the delete they return to their opening
            // state, which is disabled for the product groups and the modalities.
            EXPECT_EQ(f.bt_alterar->isEnabled(), j.alteraExcluiSeguemEstado);
            EXPECT_EQ(f.bt_excluir->isEnabled(), j.alteraExcluiSeguemEstado);
        });
        EXPECT_EQ(conta(j), 3);
    }
}

TEST_F(Grupos, ADescriptionIsRequiredAndADeclinedStepKeepsWhatWasTyped)
{
    // Of the positions for changes only the including ones are given, 8, 9 and 29, because the
    // test does not alter or delete.
    entra({26, 27, 32, 8, 9, 29});
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.classe);
        env.abre<registro::ManutencaoCadastro>(j.abridor, [&](registro::ManutencaoCadastro& f) {
            ui::DBEdit* chave = edit(f, "DBEdit1");
            ui::DBEdit* nome = edit(f, "DBEdit2");
            f.bt_inclui->click();
            // Takes the focus off the description on purpose. Otherwise the check below that the
            // refusal moved the focus there would pass without any move.
            f.bt_inclui->setFocus();
            // The save is confirmed and the blank description is still refused, so a "Yes" does
            // not get round the required field.
            env.seams.prompts.answerYes("Confirma a gravação?");
            f.bt_grava->click();
            env.seams.prompts.expectShown(QString::fromUtf8("O campo \"DESCRIÇÃO\" precisa ser preenchido."), Kind::ErrorBox);
            EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
            EXPECT_EQ(f.focusWidget(), nome);

            // A "No" leaves the row in editing as typed, with its key.
            ui::test::type(nome, "Quartzito");
            env.seams.prompts.answerNo("Confirma a gravação?");
            f.bt_grava->click();
            EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
            EXPECT_EQ(nome->text(), "Quartzito");
            // The first, refused save had already drawn 41. The second attempt still shows 41 and
            // not 42, so a repeated save does not use up another key.
            EXPECT_EQ(chave->text(), "41") << "the key drawn before the refusal stays";
            env.seams.prompts.answerNo("Cancelar a edição?");
            f.bt_cancela->click();
            EXPECT_EQ(nome->text(), "Quartzito");
            // Both the refused and the declined save have written nothing: the table still holds
            // the three rows from SetUp.
            EXPECT_EQ(conta(j), 3);

            env.seams.prompts.answerYes("Cancelar a edição?");
            f.bt_cancela->click();
            EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
            EXPECT_EQ(f.DBGrid1->rowCount(), 3);
            EXPECT_EQ(f.ModoEdicao, j.modoAposCancelar);
            // The windows differ in what a cancel blanks: the product groups blank both edits, the
            // service groups the key alone, and the modalities neither.
            EXPECT_EQ(chave->text().isEmpty(), j.apagaChaveAoCancelar);
            EXPECT_EQ(nome->text().isEmpty(), j.apagaAoCancelar);
            EXPECT_EQ(f.bt_alterar->isEnabled(), j.alteraExcluiSeguemEstado);
        });
        EXPECT_EQ(conta(j), 3);
    }
}

TEST_F(Grupos, AServiceGroupKeepsTheUnitIndexAndMarkItDoesNotEdit)
{
    entra({27, 9, 15, 21});
    env.abre<registro::ManutencaoCadastro>(kJanelas[1].abridor, [&](registro::ManutencaoCadastro& w) {
        // The extra edits and labels are members of the service window's own class. The cast is
        // unchecked and relies on entry 1 of kJanelas opening that class.
        auto& f = static_cast<TF_Servico&>(w);
        for (QWidget* oculto : std::initializer_list<QWidget*>{f.DBEdit3, f.DBEdit4, f.DBEdit5, f.Label3, f.Label4, f.Label5})
            EXPECT_TRUE(oculto->isHidden()) << oculto->objectName().toStdString();
        EXPECT_EQ(f.Label4->text(), "INDICE (%)");
        // Row 1 of the grid is granito, second by name, and columns 2 and 4 are UM and OP. Their
        // values can be seen in the grid although their edits are hidden.
        EXPECT_EQ(f.DBGrid1->cellText(1, 2), "M2");
        EXPECT_EQ(f.DBGrid1->cellText(1, 4), "X");

        // Alter and delete are there from the opening and act on the row
        // under the cursor.
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
        f.bt_alterar->click();
        ui::test::type(f.DBEdit2, "Granito Polido");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // The unit, index and mark seeded in SetUp are compared along with the name, so a save
        // that wrote nulls for the columns without a visible edit would fail here.
        EXPECT_EQ(env.t.rows("select DESCRICAO, UM, INDICE, OP from SERVICO where CODIGO = 1").front(),
                  (QVariantList{"Granito Polido", "M2", 12.5, "X"}));

        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "Corte");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // A new group has nothing from which to take those columns, so they stay null instead of
        // becoming zero or an empty text.
        EXPECT_EQ(env.t.rows("select DESCRICAO, UM, INDICE, OP from SERVICO where CODIGO = 41").front(),
                  (QVariantList{"Corte", QVariant(), QVariant(), QVariant()}));
    });

    // On an empty list a delete is refused with the class library's words and
    // the window goes on.
    env.t.exec("delete from SERVICO");
    env.abre<registro::ManutencaoCadastro>(kJanelas[1].abridor, [&](registro::ManutencaoCadastro& f) {
        // In this window the delete button does not depend on there being a row, so the click does
        // reach the delete on an empty list.
        ASSERT_TRUE(f.bt_excluir->isEnabled());
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        env.seams.prompts.expectShown("Cannot perform this operation on an empty dataset", Kind::ErrorBox);
        f.bt_inclui->click();
        ui::test::type(edit(f, "DBEdit2"), "Corte");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(env.t.scalar("select DESCRICAO from SERVICO where CODIGO = 42"), "Corte");
    });
}

// --- The searches --------------------------------------------------------------------

TEST_F(Grupos, EachSearchMatchesWhatIsTypedAndPutsItsWindowOnTheRowChosen)
{
    // One row per search dialog. The reference is to an entry of kJanelas, which outlives the
    // test.
    struct Pesquisa {
        const Janela& janela;
        const char* legenda;
        QStringList titulos;
        // True when the dialog's query runs in a transaction other than the one of F_Abertura. Of
        // the three, that is the modality search.
        bool transacaoPropria;
    };
    // The headings differ from those of the windows: the product search says "NOME" for the name
    // column, and the service search has no "OP".
    const Pesquisa pesquisas[] = {
        {kJanelas[0], "Pesquisa de Grupos", {"CÓDIGO", "NOME"}, false},
        {kJanelas[1], "Pesquisa de Serviços", {"CÓDIGO", "DESCRIÇÃO", "UM", "INDICE"}, false},
        {kJanelas[2], "Pesquisa de Ambientes", {"CÓDIGO", "DESCRIÇÃO"}, true},
    };
    struct Caso {
        QString texto;
        QStringList achados;
    };
    // The text may stand anywhere in the name: "ni" is inside both "granito" and "Ônix". The empty
    // text must stay last, because the double-click after the loop takes row 1 from the whole list
    // that it leaves on the grid.
    const Caso casos[] = {
        {"ni", {"granito", "Ônix Azul"}},
        {"ôNIX", {"Ônix Azul"}},   // accented letters upper-cased too
        {"m_r", {"MARMORE"}},      // a typed "_" is a wildcard
        {"", {"MARMORE", "granito", "Ônix Azul"}},
    };
    entra({26, 27, 32});
    for (const Pesquisa& p : pesquisas) {
        SCOPED_TRACE(p.legenda);
        env.abre<registro::ManutencaoCadastro>(p.janela.abridor, [&](registro::ManutencaoCadastro& f) {
            // Runs while the click on bt_pesquisa is still in progress, once for this dialog. It
            // returns mrNone because the double-click inside it is what has to end the dialog.
            env.seams.modals.once(p.janela.pesquisa, [&](ui::Form& w) {
                auto& d = static_cast<pesquisa::PesquisaIncremental&>(w);
                EXPECT_EQ(d.caption(), p.legenda);
                EXPECT_EQ(d.Label1->text(), "Pesquisa");
                EXPECT_EQ(d.focusWidget(), d.Edit1);
                EXPECT_EQ(titulos(*d.DBGrid1), p.titulos);
                EXPECT_EQ(d.Query1.transaction() == &F_Abertura->IBTransaction1, !p.transacaoPropria);
                EXPECT_EQ(gridColumn(*d.DBGrid1, 1), (QStringList{"MARMORE", "granito", "Ônix Azul"}));
                for (const Caso& c : casos) {
                    d.Edit1->clear();
                    ui::test::type(d.Edit1, c.texto);
                    EXPECT_EQ(gridColumn(*d.DBGrid1, 1), c.achados) << c.texto.toStdString();
                }
                env.seams.prompts.expectNothingShown();
                // A double-click closes on the row clicked.
                d.DBGrid1->setCurrentIndex(d.DBGrid1->model()->index(1, 0));
                d.DBGrid1->onDblClick();
                EXPECT_TRUE(d.modalEnded());
                return ui::mrNone;
            });
            f.bt_pesquisa->click();
            EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 1);

            // Nothing found: told, and the window stays where it was.
            busca(env.seams, p.janela.pesquisa, "qq");
            f.bt_pesquisa->click();
            // No name contains a "q", so the list is already empty after the first letter and
            // again after the second: two messages for one search.
            EXPECT_EQ(env.seams.prompts.count(pesquisa::kNenhumRegistro), 2);
            EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 1);
            EXPECT_TRUE(f.bt_alterar->isEnabled());
            // Starts the next window with no prompts recorded, as both its expectNothingShown and
            // its count of two need.
            env.seams.prompts.clearShown();
        });
    }
}

TEST_F(Grupos, TheModalitySearchOpenedByAnotherWindowOnlyLists)
{
    // The user has no rights at all. The dialog is started directly below and not from a menu
    // entry, and it lists the modalities without a refusal.
    entra({});
    env.seams.modals.once<TF_Pesqamb>([](TF_Pesqamb& p) {
        EXPECT_EQ(p.DBGrid1->rowCount(), 3);
        ui::test::type(p.Edit1, "gra");
        return ui::mrNone;
    });
    ui::runModal<TF_Pesqamb>(&env.main(), F_Pesqamb);
    // The global pointer is set while the dialog runs and must be null afterwards, so that nothing
    // goes on using a closed window.
    EXPECT_EQ(F_Pesqamb, nullptr);
    env.seams.prompts.expectNothingShown();
}

// Two workstations through the server. A service group is deleted at the
// other workstation while this one alters it, or after this one chose it
// for deletion: the save or the deletion writes nothing and tells the user
// in Portuguese, and the window is browsing again, its list showing the
// groups as they stand.
TEST(GruposDuasEstacoes, AGroupDeletedAtAnotherWorkstationWhileInTheWindowIsToldAndTheListReadAgain)
{
    kit::test::NoServidor servidor;
    // Two stations need a real server. Without one the test is reported as skipped, not as passed.
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    // Starts nothing yet: the rows, the generator and the user are written first, then the server
    // receives the environment, and after that the data module and the main window start and the
    // user logs in.
    AppEnv env(AppEnv::Start::Nothing);
    linhas::descricao("SERVICO", 1, "GRANITO").grava(env.t);
    linhas::descricao("SERVICO", 2, "MARMORE").grava(env.t);
    linhas::descricao("SERVICO", 3, "QUARTZITO").grava(env.t);
    gerador(env.t, "GEN_SERVICO_ID", 40);
    // Opening, altering and deleting. The including position, 9, is not given, yet bt_inclui is
    // expected to be enabled below: the button's state does not depend on the right.
    env.addUser("00001", "ANA", "ANA111", "N", comS({27, 15, 21}));
    servidor.recebe(env);
    env.startDataModule();
    env.startMainWindow();
    env.login("ANA111");

    struct Caso {
        const char* nome;
        bool exclui;   // "&Excluir" on the row; otherwise "&Alterar", a new name typed and "&Grava"
        int codigo;
        QStringList ficam;   // the names the list shows afterwards
    };
    // The cases build on each other. The first removes MARMORE for good, so the second starts from
    // two groups and ends with GRANITO alone. Changing their order would make both lists wrong.
    const Caso casos[] = {
        {"alteracao", false, 2, {"GRANITO", "QUARTZITO"}},
        {"exclusao", true, 3, {"GRANITO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        env.abre<registro::ManutencaoCadastro>("Servios1Click", [&](registro::ManutencaoCadastro& f) {
            ui::test::NaTela tela(&f);
            const QStringList nomes = gridColumn(*f.DBGrid1, 1);
            // The row is looked up by name because its place changes between the cases: QUARTZITO
            // is row 2 at first and row 1 once MARMORE is gone.
            const int linha = static_cast<int>(nomes.indexOf(c.exclui ? "QUARTZITO" : "MARMORE"));
            ASSERT_GE(linha, 0);
            const QPoint p = f.DBGrid1->visualRect(f.DBGrid1->model()->index(linha, 1)).center();
            // The click goes to the viewport, since visualRect gives its position there. It
            // selects the row as a user would, and the assertion after it makes sure that the
            // right group is current before anything is deleted.
            QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            ASSERT_EQ(f.Query1.fieldByName("CODIGO").asInt(), c.codigo);
            if (!c.exclui) {
                f.bt_alterar->click();
                ASSERT_EQ(tela.foco(), edit(f, "DBEdit2"));
                // Typed at the end of the existing name, giving "MARMORE BRANCO". The count below
                // looks for that ending.
                tela.digita(" BRANCO");
            }
            // The moment matters: the window has already read the row, and in the first case is
            // editing it, so its own save or delete is the step that finds the row missing.
            servidor.executa("delete from SERVICO where CODIGO = :C", {{"C", c.codigo}});
            if (c.exclui) {
                env.seams.prompts.answerYes("Confirma a exclusão?");
                f.bt_excluir->click();
            } else {
                env.seams.prompts.answerYes("Confirma a gravação?");
                f.bt_grava->click();
            }
            env.seams.prompts.expectShown(QString::fromUtf8("O registro foi excluído ou alterado em outra estação. "
                                                            "Os dados foram relidos."),
                                          Kind::ErrorBox);
            env.seams.prompts.clearShown();
            EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
            EXPECT_EQ(gridColumn(*f.DBGrid1, 1), c.ficam);
            EXPECT_TRUE(f.DBGrid1->isEnabled());
            EXPECT_TRUE(f.bt_inclui->isEnabled());
            EXPECT_FALSE(f.bt_grava->isEnabled());
            // Looks for the old code and for the new name, so it would also notice the altered
            // group coming back under another key.
            EXPECT_EQ(servidor.linha("select count(*) from SERVICO where CODIGO = :C or DESCRICAO like '%BRANCO'",
                                     {{"C", c.codigo}}),
                      "0");
        });
        // Nothing was inserted in its place.
        EXPECT_EQ(servidor.linha("select count(*) from SERVICO"), QString::number(c.ficam.size()));
    }
}
