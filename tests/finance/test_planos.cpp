// The charts of accounts: the codes a new account takes, the revenue and
// expense windows as a user drives them, the expense list's filters, the
// cost marks, the printed list, and two workstations saving at once.
#include "finance/contas/Planos.h"
#include "finance/contas/U_PlconD.h"
#include "finance/contas/U_PlconR.h"
#include "finance/contas/U_Relplano.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using kit::test::AppEnv;
using namespace kit::test;
using kit::ui::test::gridColumn;
using planos::Plano;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// One row of the table: `codigos` holds the codes a chart already has, in any order and possibly
// with some that are not numbers, and `proximo` the code the next account must get.
struct Caso {
    const char* nome;
    Plano plano;
    QStringList codigos;
    // Empty when no code can be given: after 99990 the next would be 100000, which has six digits.
    std::optional<QString> proximo;
};

}  // namespace

TEST(CodigosDoPlano, TheNextCodeIsTheGreatestPlusTen)
{
    // An empty chart starts at 1010 for revenue and 5010 for expenses. Otherwise the greatest
    // number counts, not the last one listed nor the first gap: 5970, 5990, 5980, 5010 gives 5990
    // + 10 = 6000.
    const Caso casos[] = {
        {"empty revenue chart", Plano::Receita, {}, "1010"},
        {"empty expense chart", Plano::Despesa, {}, "5010"},
        {"second revenue account", Plano::Receita, {"1010"}, "1020"},
        {"gaps and any order", Plano::Receita, {"1010", "1050", "1020"}, "1060"},
        {"a new hundred", Plano::Despesa, {"5970", "5990", "5980", "5010"}, "6000"},
        // As text "10000" sorts before "9990": the greatest is by number.
        {"five digits", Plano::Despesa, {"9990", "10000"}, "10010"},
        {"shorter codes", Plano::Receita, {"990", "1010"}, "1020"},
        {"codes not digits are passed over", Plano::Despesa, {"", " ", "AB1", "5010"}, "5020"},
        {"only codes not digits", Plano::Despesa, {"", "X"}, "5010"},
        {"no five-digit code left", Plano::Despesa, {"99990"}, std::nullopt},
        {"the last five-digit code", Plano::Despesa, {"99980"}, "99990"},
    };
    for (const Caso& c : casos) {
        // Names the row in a failure message, since all of them fail at the same line.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(planos::proximoCodigo(c.plano, c.codigos), c.proximo);
    }
}

namespace {

const QDate kHoje(2026, 12, 12);

// The two readers query the tables directly, so a check sees what was stored and not what a window
// displays. They sort by CODIGO, the row's key, which is a different number from the account code
// in PLCON.
struct Planos : FinanceFixture<AppEnv> {
    QList<QVariantList> receitas() { return env.t.rows("select CODIGO, PLCON, DESCRI from TABREC order by CODIGO"); }
    QList<QVariantList> despesas() { return env.t.rows("select CODIGO, PLCON, DESCRI, CL from TABDES order by CODIGO"); }

    // The expense chart of the tests below: ALUGUEL a cost account, the
    // codes out of the order of the descriptions.
    void despesasDoDeposito()
    {
        // Keys, codes and descriptions each give a different order: by key ALUGUEL, ENERGIA, AGUA;
        // by code ALUGUEL, AGUA, ENERGIA; by description AGUA, ALUGUEL, ENERGIA. A list sorted by
        // the wrong column therefore shows.
        insere(linhas::despesa(1, "5010", "ALUGUEL").com("CL", "X"));
        insere(linhas::despesa(2, "5030", "ENERGIA"));
        insere(linhas::despesa(3, "5020", "AGUA"));
        insere(linhas::despesa(4, "5040", "FRETES").com("CL", "X"));
        // The rows above bring their own keys, so the generator is moved past them; the next
        // account saved through the window then gets key 5 instead of running into one of these.
        gerador(env.t, "GEN_TABDES_ID", 4);
    }
};

}  // namespace

TEST_F(Planos, RevenueAccountsTakeTheNextKeyAndCodeAndGoWhateverTheCashBookHolds)
{
    entra({65});
    env.abre("Receita1Click", F_PlconR, [&](TF_PlconR& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Plano de Contas da Receita");
        EXPECT_EQ(f.DBGrid1->rowCount(), 0);
        EXPECT_FALSE(f.DBEdit3->isEnabled());
        EXPECT_FALSE(f.DBEdit1->isEnabled());

        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        ui::test::type(f.DBEdit2, "VENDAS A VISTA");
        confirma(env.seams, f.bt_grava);
        // Nothing was typed into the code: the save filled it in, from the start of an empty
        // revenue chart.
        EXPECT_EQ(f.DBEdit3->text(), "1010");

        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "SERVICOS");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(f.DBEdit3->text(), "1020");

        // A change keeps the codes.
        ASSERT_TRUE(f.Query1.locate("PLCON", "1010"));
        // The change applies to the row Query1 stands on, so the locate has to come first. A
        // failed ASSERT leaves only this lambda; the checks after `env.abre` still run.
        f.bt_alterar->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        ui::test::type(f.DBEdit2, "RECEBIMENTOS");
        confirma(env.seams, f.bt_grava);
    });
    EXPECT_EQ(receitas(), (QList<QVariantList>{{1, "1010", "RECEBIMENTOS"}, {2, "1020", "SERVICOS"}}));

    // Deleted even though a cash-book row carries its code.
    insere(linhas::caixa(1, "0001", kHoje, 50.0).com("PLCON", "1020"));
    env.abre("Receita1Click", F_PlconR, [&](TF_PlconR& f) {
        ASSERT_TRUE(f.Query1.locate("PLCON", "1020"));
        // Only the question comes up here; the expense window, in the next test, also refuses a
        // code in use.
        confirma(env.seams, f.bt_excluir, "Confirma a exclusão?");
        EXPECT_EQ(gridColumn(*f.DBGrid1, 0), QStringList({"1010"}));
    });
    EXPECT_EQ(receitas(), (QList<QVariantList>{{1, "1010", "RECEBIMENTOS"}}));
}

TEST_F(Planos, ExpenseAccountsTakeTheNextCodeKeepTheirMarkAndStayWhileTheCashBookUsesThem)
{
    despesasDoDeposito();
    // Puts ENERGIA's code in use before the window opens, for the refused deletion further down.
    insere(linhas::caixa(1, "0001", kHoje, -80.0).com("PLCON", "5030"));
    entra({65});
    env.abre("Despesa1Click", F_PlconD, [&](TF_PlconD& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Plano de Contas");
        EXPECT_EQ(gridColumn(*f.DBGrid1, 1), QStringList({"AGUA", "ALUGUEL", "ENERGIA", "FRETES"}));
        // An account without the mark has a null CL, which the grid shows as empty text.
        EXPECT_EQ(gridColumn(*f.DBGrid1, 2), QStringList({"", "X", "", "X"}));

        f.bt_inclui->click();
        // Nothing that would drop the row is at hand while it is edited.
        EXPECT_FALSE(f.bt_imprime->isEnabled());
        EXPECT_FALSE(f.GroupBox1->isEnabled());
        ui::test::type(f.DBEdit2, "TELEFONE");
        confirma(env.seams, f.bt_grava);
        EXPECT_TRUE(f.bt_imprime->isEnabled());

        // A changed description keeps the code and the cost mark.
        ASSERT_TRUE(f.Query1.locate("DESCRI", "ALUGUEL"));
        f.bt_alterar->click();
        ui::test::type(f.DBEdit2, "ALUGUEL DO GALPAO");
        confirma(env.seams, f.bt_grava);

        // Used by the cash book: asked, then refused.
        ASSERT_TRUE(f.Query1.locate("PLCON", "5030"));
        confirma(env.seams, f.bt_excluir, "Confirma a exclusão?");
        // The order matters: the user confirms first, and only then does the message turn the
        // deletion down.
        env.seams.prompts.expectShown(planos::kCodigoEmUso, Kind::Message);

        ASSERT_TRUE(f.Query1.locate("PLCON", "5020"));
        confirma(env.seams, f.bt_excluir, "Confirma a exclusão?");
        // Four rows at the start, plus TELEFONE, less AGUA; ENERGIA is still there.
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
    });
    // Key 3 is gone with AGUA. TELEFONE has 5050 because 5040 was the greatest code when it was
    // saved.
    EXPECT_EQ(despesas(), (QList<QVariantList>{{1, "5010", "ALUGUEL DO GALPAO", "X"},
                                               {2, "5030", "ENERGIA", QVariant()},
                                               {4, "5040", "FRETES", "X"},
                                               {5, "5050", "TELEFONE", QVariant()}}));
}

TEST_F(Planos, TheExpenseListIsNarrowedAndOrderedAndTheCostPanelTogglesTheMark)
{
    despesasDoDeposito();
    entra({65});
    env.abre("Despesa1Click", F_PlconD, [&](TF_PlconD& f) {
        EXPECT_TRUE(f.RadioButton1->isChecked());
        // Keeps the accounts with the cost mark; RadioButton3 keeps those without it, and
        // RadioButton1 shows them all.
        f.RadioButton2->click();
        EXPECT_EQ(gridColumn(*f.DBGrid1, 1), QStringList({"ALUGUEL", "FRETES"}));
        f.RadioButton3->click();
        EXPECT_EQ(gridColumn(*f.DBGrid1, 1), QStringList({"AGUA", "ENERGIA"}));
        f.CheckBox1->click();
        EXPECT_EQ(gridColumn(*f.DBGrid1, 0), QStringList({"5020", "5030"}));
        f.RadioButton1->click();
        // The code order chosen with CheckBox1 outlasts a change of filter: by description the
        // list would begin with 5020, AGUA.
        EXPECT_EQ(gridColumn(*f.DBGrid1, 0), QStringList({"5010", "5020", "5030", "5040"}));

        // The panel lists the chart in code order.
        f.BitBtn1->click();
        EXPECT_EQ(f.BitBtn1->text(), "Fechar Custos");
        EXPECT_FALSE(f.Panel1->isHidden());
        EXPECT_EQ(gridColumn(*f.DBGrid2, 0), QStringList({"5010", "5020", "5030", "5040"}));
        ASSERT_TRUE(f.Qy_Custo.locate("PLCON", "5030"));
        f.DBGrid2->onDblClick();
        EXPECT_EQ(env.t.scalar("select CL from TABDES where CODIGO = 2"), "X");
        EXPECT_EQ(gridColumn(*f.DBGrid2, 2), QStringList({"X", "", "X", "X"}));
        // The list still stands on 5030 after the mark is stored, so the second double-click
        // clears the same account.
        EXPECT_EQ(f.Qy_Custo.fieldByName("PLCON").asString(), "5030");
        f.DBGrid2->onDblClick();
        // Clearing puts back null, not an empty string.
        EXPECT_TRUE(env.t.scalar("select CL from TABDES where CODIGO = 2").isNull());

        // Cleared, it is among the unmarked ones again.
        f.RadioButton3->click();
        EXPECT_EQ(gridColumn(*f.DBGrid1, 0), QStringList({"5020", "5030"}));

        f.BitBtn1->click();
        EXPECT_EQ(f.BitBtn1->text(), "Marcar p/ Custos");
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Qy_Custo.active());
    });
}

TEST_F(Planos, ThePrintoutListsTheExpenseChartAsTheWindowShowsIt)
{
    despesasDoDeposito();
    // Collects the previews for the checks, so it has to exist before the print button is clicked.
    kit::report::TestPreviewHost previews;
    entra({65});
    env.abre("Despesa1Click", F_PlconD, [&](TF_PlconD& f) {
        f.RadioButton2->click();
        f.CheckBox1->click();
        ASSERT_TRUE(f.Query1.locate("PLCON", "5040"));
        f.bt_imprime->click();
        ASSERT_EQ(previews.count(), 1);
        // The title comes first, then code, description and mark for each account; the unmarked
        // 5020 and 5030 are left out by the window's filter.
        EXPECT_EQ(pageTexts(previews.last(), 0),
                  QStringList({"Relação do Plano de Contas da Despesa", "5010", "ALUGUEL", "X", "5040", "FRETES", "X"}));
        // The window's list stays on its row.
        EXPECT_EQ(f.Query1.fieldByName("PLCON").asString(), "5040");

        // Nothing marked: a page with its title all the same.
        f.BitBtn1->click();
        // A double-click toggles, so each marked account gets exactly one.
        for (const char* plcon : {"5010", "5040"}) {
            ASSERT_TRUE(f.Qy_Custo.locate("PLCON", plcon));
            f.DBGrid2->onDblClick();
        }
        // The marks were changed through the panel, so the filter is chosen again to bring the
        // window's list up to date, now with no rows.
        f.RadioButton2->click();
        f.bt_imprime->click();
        ASSERT_EQ(previews.count(), 2);
        EXPECT_EQ(previews.last().pageCount(), 1);
        EXPECT_EQ(pageTexts(previews.last(), 0).value(0), "Relação do Plano de Contas da Despesa");
        // Both codes printed before contain "50", so no match means no account line is left.
        EXPECT_EQ(pageTexts(previews.last(), 0).filter("50").size(), 0);
    });
    // The report's form does not outlive the printing.
    EXPECT_EQ(F_Relplano, nullptr);
}

// Another workstation is saving the account that takes the next code: its
// row is written but not yet committed when this one saves.
TEST_F(Planos, TwoWorkstationsSavingAtOnceNeverStoreOneCodeTwice)
{
    struct Janela {
        const char* abridor;
        Linha deles;   // the other workstation's new account
        const char* tabela;
        // In code order with this window's own account last; the check after the second save takes
        // its code from there.
        QList<QVariantList> aoFim;   // PLCON and DESCRI of the chart
    };
    // The generator is set to 1 below, so key 90 keeps the other expense row away from the key
    // this window will draw, and the two meet on the code alone.
    const Janela janelas[] = {
        {"Receita1Click", linhas::receita(2, "1020", "DELES"), "TABREC",
         {{"1010", "VENDAS"}, {"1020", "DELES"}, {"1030", "NOSSA"}}},
        {"Despesa1Click", linhas::despesa(90, "5020", "DELES"), "TABDES",
         {{"5010", "ALUGUEL"}, {"5020", "DELES"}, {"5030", "NOSSA"}}},
    };
    insere(linhas::receita(1, "1010", "VENDAS"));
    insere(linhas::despesa(1, "5010", "ALUGUEL"));
    gerador(env.t, "GEN_TABDES_ID", 1);
    entra({65});
    // A connection of its own, so that its uncommitted row belongs to someone else as far as the
    // window is concerned.
    auto outra = env.t.connect();
    for (const Janela& j : janelas) {
        SCOPED_TRACE(j.tabela);
        env.abre(j.abridor, [&](kit::ui::Form& janela) {
            // Both windows derive from JanelaPlano, which lets one body drive either chart.
            auto& f = static_cast<planos::JanelaPlano&>(janela);
            f.bt_inclui->click();
            ui::test::type(f.DBEdit2, "NOSSA");

            kit::db::Transaction deles(outra.get());
            deles.setParams({"read_committed", "rec_version", "nowait"});
            // Left uncommitted, the row is invisible to the window, which still finds 1010 or 5010
            // as the greatest code and picks the very one just written.
            j.deles.grava(deles);

            confirma(env.seams, f.bt_grava);
            env.seams.prompts.expectShown(planos::kCodigoDisputado, Kind::Message);
            // The refused save leaves the row open with its text, so the user can save again
            // without retyping.
            EXPECT_TRUE(f.Query1.isEditing());
            EXPECT_EQ(f.DBEdit2->text(), "NOSSA");

            // Once theirs is in, saving again takes the code after it.
            deles.commit();
            confirma(env.seams, f.bt_grava);
            EXPECT_FALSE(f.Query1.isEditing());
            // The code is worked out anew at each save: with 1020 now visible the revenue account
            // gets 1030, and likewise 5030 in the expense chart.
            EXPECT_EQ(f.DBEdit3->text(), j.aoFim.last().first().toString());
        });
        EXPECT_EQ(env.t.rows(QStringLiteral("select PLCON, DESCRI from %1 order by PLCON").arg(j.tabela)), j.aoFim);
    }
}
