// The asset registry: include, alter and delete through the toolbar, the
// date picker that follows the current asset, the sort orders, the totals
// and the printout that sums its own totals.
#include "finance/relatorios/U_Patrimonio.h"
#include "finance/relatorios/U_Pespatri.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("Patrimonio1Click");

struct Patrimonio : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        // The clock is fixed because a new asset starts with today's date, which the include test
        // expects to be 15/03/2024.
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        // Code order (TORNO, CAMINHAO, SERRA) differs from alphabetical order, so a sort that did
        // nothing would show. The cents in SERRA make the totals 91.500,50 and 51.000,25; changing
        // any value here changes what the printout test must expect.
        insere(linhas::patrimonio(1, "TORNO", QDate(2020, 5, 1), 1000, 600).com("NUMERO_NF", "77"));
        insere(linhas::patrimonio(2, "CAMINHAO", QDate(2018, 1, 10), 90000, 50000));
        insere(linhas::patrimonio(3, "SERRA", QDate(2022, 7, 3), 500.5, 400.25));
    }
    // Reads the stored row straight from the table, not through the window's query, so it shows
    // what was really written. A deleted asset gives an empty list.
    QList<QVariantList> ativo(int codigo)
    {
        return env.t.rows("SELECT DESCRICAO, DATA, VALOR_AQUISICAO, VALOR_ATUAL, NUMERO_NF FROM PATRIMONIO WHERE CODIGO = :C",
                          {{"C", codigo}});
    }
};

// An invalid QTime beside a valid date becomes midnight, giving the date-time value that the DATA
// column is compared with.
QVariant dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime()); }

}  // namespace

TEST_F(Patrimonio, IncludeAlterAndDeleteAnAssetKeepingEachAssetsOwnDate)
{
    // SetUp inserts codes 1 to 3 by hand, so the generator is moved to 3 and the next included
    // asset gets code 4, the one read back below.
    gerador(env.t, "GEN_PATRIMONIO_ID", 3);
    env.loginWithRights({74, 71, 72, 73});
    env.abre(kAbridor, F_Patrimonio, [&](TF_Patrimonio& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Manutenção do Cadastro de Patrimônio"));
        // Altering stays disabled on opening, until a search (here) or a printout (in the other
        // test) enables it.
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_EQ(f.lb_Aquisicao->text(), "0,00");
        EXPECT_EQ(f.DateTimePicker1->text(), "01/05/2020") << "the first asset's date";

        // A new asset: today's date, the invoice left empty.
        f.bt_inclui->click();
        EXPECT_EQ(tela.foco(), f.DBEdit2);
        EXPECT_EQ(f.DateTimePicker1->text(), "15/03/2024");
        tela.digita("COMPRESSOR\r");
        EXPECT_EQ(tela.foco(), f.DateTimePicker1);
        tela.tecla(Qt::Key_Home);
        // Home, pressed just before, moves to the picker's first section so the eight digits fill
        // day, month and year. The first Enter leaves the date, the second skips the invoice, and
        // the two amounts follow. The skipped invoice is stored as "Não Informado".
        tela.digita("02032024\r\r1500\r1200\r");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(ativo(4), (QList<QVariantList>{{"COMPRESSOR", dia(2, 3, 2024), 1500.0, 1200.0,
                                                  QString::fromUtf8("Não Informado")}}));

        // A search, then a reordering: the picker still shows the current
        // asset's date, and "&Alterar" + "&Grava" keep it.
        env.seams.modals.once<TF_Pespatri>([&](TF_Pespatri& p) {
            ui::test::type(p.Edit1, "cami");
            return ui::mrOk;
        });
        // The answer to the search window has to be registered before this click opens it. Typing
        // "cami" in lower case is enough to find CAMINHAO, code 2.
        f.bt_pesquisa->click();
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 2);
        EXPECT_EQ(f.DateTimePicker1->text(), "10/01/2018");
        f.bt_Alfabetica->click();
        // Compared with the query's own DATA, not a fixed date, so the check holds whichever asset
        // is current after the reordering.
        EXPECT_EQ(f.DateTimePicker1->text(), f.Query1.fieldByName("DATA").value().toDate().toString("dd/MM/yyyy"));
        // Goes back to asset 2 by code, since the reordering may have left another one current.
        f.Query1.locate("CODIGO", 2);
        f.bt_alterar->click();
        // Four Enters pass the description, date, invoice and acquisition value unchanged; only
        // the current value is retyped, from 50000 to 85000.
        tela.digita("\r\r\r\r85000\r");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(ativo(2), (QList<QVariantList>{{"CAMINHAO", dia(10, 1, 2018), 90000.0, 85000.0,
                                                  QString::fromUtf8("Não Informado")}}));

        // A new asset without description is refused and stays in editing.
        f.bt_inclui->click();
        env.seams.prompts.answerYes(registro::kConfirmaGravacao);
        // The refusal raises an error message whose text this test does not examine; what matters
        // is that the query is still in editing.
        env.seams.prompts.setErrorsMustBeChecked(false);
        f.bt_grava->click();
        EXPECT_TRUE(f.Query1.isEditing());
        env.seams.prompts.answerYes(registro::kCancelaEdicao);
        f.bt_cancela->click();
        // Three assets from SetUp plus COMPRESSOR: the refused one left no row.
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM PATRIMONIO").toInt(), 4);

        // Delete.
        env.seams.modals.once<TF_Pespatri>([](TF_Pespatri&) { return ui::mrCancel; });
        f.bt_pesquisa->click();
        f.Query1.locate("CODIGO", 3);
        // Deleting asks its own question, so that prompt is passed explicitly, unlike in the two
        // saves above.
        confirma(env.seams, f.bt_excluir, registro::kConfirmaExclusao);
        EXPECT_TRUE(ativo(3).isEmpty());
    });
}

TEST_F(Patrimonio, ThePrintoutSumsItsOwnTotalsInTheOrderChosen)
{
    // Must exist before the first print click so that it captures the reports. It outlives both
    // windows below, so the last preview is the one just printed.
    kit::report::TestPreviewHost previews;
    env.loginWithRights({74});
    env.abre(kAbridor, F_Patrimonio, [&](TF_Patrimonio& f) {
        f.bt_Alfabetica->click();
        f.bt_Impressao->click();
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        ASSERT_EQ(previews.count(), 1);
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        EXPECT_LT(t.indexOf("CAMINHAO"), t.indexOf("SERRA"));
        EXPECT_LT(t.indexOf("SERRA"), t.indexOf("TORNO"));
        // Totals printed without "Calcular".
        EXPECT_EQ(t.mid(t.indexOf("Totais.......:")), (QStringList{"Totais.......:", "91.500,50", "51.000,25"}));
        // The window's label is still zero after printing, so the printed totals cannot have been
        // taken from it.
        EXPECT_EQ(f.lb_Aquisicao->text(), "0,00");
        f.bt_Calcular->click();
        // 1000 + 90000 + 500,50 for acquisition; the current values add up to 600 + 50000 +
        // 400,25.
        EXPECT_EQ(f.lb_Aquisicao->text(), "91.500,50");
        EXPECT_EQ(f.lb_Atual->text(), "51.000,25");
    });
    // An empty list: "0,00" twice, and a printout with zero totals.
    env.t.exec("DELETE FROM PATRIMONIO");
    // The window is opened again after the delete, so it starts from the empty table and not from
    // rows already loaded.
    env.abre(kAbridor, F_Patrimonio, [&](TF_Patrimonio& f) {
        f.bt_Calcular->click();
        EXPECT_EQ(f.lb_Aquisicao->text(), "0,00");
        EXPECT_EQ(f.lb_Atual->text(), "0,00");
        f.bt_Impressao->click();
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        EXPECT_EQ(t.mid(t.indexOf("Totais.......:")), (QStringList{"Totais.......:", "0,00", "0,00"}));
    });
}
