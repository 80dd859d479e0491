// The payment-form registry: forms kept by the user, the cash and credit
// lists the sale windows read, the marks an alter keeps, and the rights.
#include "data/Rights.h"
#include "finance/receber/U_fpgto.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QToolButton>

using namespace kit::test;
using kit::ui::test::gridColumn;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("FormasdePagamentos1Click");

struct FormasDePagamento : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        insere(linhas::formaDePagamento(1, "BOLETO"));
        gerador(env.t, "GEN_TABDESH_ID", 1);
    }

    // The forms the quote windows offer for cash and for credit sales.
    QStringList lista(const char* condicao)
    {
        QStringList l;
        for (const QVariantList& r : env.t.rows(QStringLiteral("select DESCRI from TABDESH where %1 order by CODIGO").arg(condicao)))
            l << r[0].toString();
        return l;
    }
};

}  // namespace

TEST_F(FormasDePagamento, FormsKeptByTheUserLandInTheCashOrCreditListAndAnAlterKeepsTheirMarks)
{
    entra({65, 29, 30, 31});
    env.abre(kAbridor, F_Fpgto, [&](TF_Fpgto& f) {
        EXPECT_EQ(f.caption(), QString::fromUtf8("Manutenção do Cadastro de Formas de Pagamentos"));
        EXPECT_TRUE(f.RadioButton2->isChecked());
        EXPECT_TRUE(f.RadioButton4->isChecked());
        EXPECT_FALSE(f.DBEdit1->isEnabled());
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());

        // A cash form with cheque registry.
        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        ui::test::type(f.DBEdit2, "DINHEIRO");
        ui::test::pressKey(f.RadioButton1, Qt::Key_Space);
        ui::test::pressKey(f.RadioButton3, Qt::Key_Space);
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.RadioButton3->isChecked());
        EXPECT_TRUE(f.RadioButton4->isChecked() == false);
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(gridColumn(*f.DBGrid1, 1), QStringList({"BOLETO", "DINHEIRO"}));
        EXPECT_EQ(gridColumn(*f.DBGrid1, 2), QStringList({"", "X"}));

        // Alter the credit form's name: the marks are the row's, not the
        // last ones chosen, so it stays a credit form.
        ASSERT_TRUE(f.Query1.locate("DESCRI", "BOLETO"));
        f.bt_alterar->click();
        EXPECT_TRUE(f.RadioButton2->isChecked());
        EXPECT_TRUE(f.RadioButton4->isChecked());
        ui::test::type(f.DBEdit2, "BOLETO BANCARIO");
        confirma(env.seams, f.bt_grava);
        // And the cash form stays a cash form.
        ASSERT_TRUE(f.Query1.locate("DESCRI", "DINHEIRO"));
        f.bt_alterar->click();
        EXPECT_TRUE(f.RadioButton1->isChecked());
        ui::test::type(f.DBEdit2, "DINHEIRO/PIX");
        confirma(env.seams, f.bt_grava);

        // Deleted: alter and delete wait for the next save.
        ASSERT_TRUE(f.Query1.locate("DESCRI", "BOLETO BANCARIO"));
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
        f.bt_sair->click();
    });
    EXPECT_EQ(env.t.rows("select CODIGO, DESCRI, PLCON, PLCONC from TABDESH"),
              (QList<QVariantList>{{2, "DINHEIRO/PIX", "X", "X"}}));
    EXPECT_EQ(lista("PLCON = 'X'"), QStringList{"DINHEIRO/PIX"});

    // A form saved with "Não" is a credit form: PLCON null, not empty.
    env.abre(kAbridor, F_Fpgto, [&](TF_Fpgto& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "CARNE");
        ui::test::pressKey(f.RadioButton2, Qt::Key_Space);
        ui::test::pressKey(f.RadioButton4, Qt::Key_Space);
        confirma(env.seams, f.bt_grava);
        f.bt_sair->click();
    });
    EXPECT_EQ(lista("PLCON is null"), QStringList{"CARNE"});
    EXPECT_EQ(lista("PLCONC is null"), QStringList{"CARNE"});
}

// Positions 29, 30 and 31 guard include, alter and delete.
TEST_F(FormasDePagamento, IncludeAlterAndDeleteNeedTheirRights)
{
    entra({65});
    env.abre(kAbridor, F_Fpgto, [&](TF_Fpgto& f) {
        for (QToolButton* b : {f.bt_inclui, f.bt_alterar, f.bt_excluir}) {
            SCOPED_TRACE(b->text().toStdString());
            b->click();
            env.seams.prompts.expectShown(rights::kNaoAutorizado);
            env.seams.prompts.clearShown();
            EXPECT_FALSE(f.Query1.isEditing());
        }
        f.bt_sair->click();
    });
    EXPECT_EQ(env.t.rows("select CODIGO, DESCRI from TABDESH"), (QList<QVariantList>{{1, "BOLETO"}}));
}
