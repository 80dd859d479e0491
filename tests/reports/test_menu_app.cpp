// The commission reports and statements open from the main window's menu
// rows, each behind its position of the rights string.
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "reports/U_Relcomi.h"
#include "reports/U_Relexarq.h"
#include "reports/U_Relextraven.h"
#include "reports/U_Relmed.h"
#include "reports/U_Relprodu.h"
#include "reports/U_Relsai.h"
#include "reports/U_Relvenda.h"
#include "reports/U_Relobra.h"
#include "reports/U_Relvendam.h"
#include "reports/U_Relvenp.h"
#include "support/AppEnv.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kit::test;

namespace {

// All four rows open in one session whose rights list holds just these four positions, so a row
// that comes to need another one must have it added here. The search origin is emptied first, so
// the "1" found in the seller statement has to come from opening that row and not from an earlier
// test.
TEST(RelatoriosDeComissaoNoMenu, EachRowOpensItsWindow)
{
    AppEnv env;
    env.loginWithRights({59, 75, 82, 83});
    OrigemPesqVen.clear();
    // Rows are named by the text of their click handler, so the compiler does not notice a renamed
    // handler; this test does.
    env.abre(QStringLiteral("ComissosVendas1Click"), F_Relcomi,
             [](TF_Relcomi& f) { EXPECT_EQ(f.objectName(), "F_Relcomi"); });
    env.abre(QStringLiteral("MovimentoPorAquiteto1Click"), F_Relarqui,
             [](TF_Relarqui& f) { EXPECT_EQ(f.CheckBox2->text(), "Relação de R.T."); });
    env.abre(QStringLiteral("ExtratodeVendedor1Click"), F_Relextraven, [](TF_Relextraven& f) {
        EXPECT_EQ(OrigemPesqVen, "1");
        EXPECT_EQ(f.MaskEdit2->date(), kit::ui::today());
    });
    // Printing is off at opening because no architect code has been entered yet.
    env.abre(QStringLiteral("ExtratodeArquiteto1Click"), F_Relexarqu,
             [](TF_Relexarqu& f) { EXPECT_FALSE(f.BitBtn1->isEnabled()); });
}

TEST(RelatoriosDeComissaoNoMenu, SalesByGroupOpensBehindItsPosition)
{
    AppEnv env;
    env.loginWithRights({99});
    env.abre(QStringLiteral("MovimentaodeVendas1Click"), F_Relvenda, [](TF_Relvenda& f) {
        EXPECT_EQ(f.objectName(), "F_Relvenda");
        EXPECT_TRUE(f.RadioButton1->isChecked());
    });
}

TEST(RelatoriosDeComissaoNoMenu, ProductionByMeasurerOpensWithoutRights)
{
    AppEnv env;
    // The empty rights list shows that this row asks for no position. Opening it leaves the search
    // origin at "2", with which the employee search lists measurers instead of sellers.
    env.loginWithRights({});
    OrigemPesqVen.clear();
    env.abre(QStringLiteral("RelatriodeProduoporMedidor1Click"), F_Relmed, [](TF_Relmed& f) {
        EXPECT_EQ(OrigemPesqVen, "2");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
    });
}

TEST(RelatoriosDeComissaoNoMenu, ProductionAnalysisAndEntryReportOpenBehindTheirPositions)
{
    AppEnv env;
    env.loginWithRights({99, 126});
    env.abre(QStringLiteral("AnalisedeProduo1Click"), F_Relprodu,
             [](TF_Relprodu& f) { EXPECT_TRUE(f.BitBtn1->isEnabled()); });
    // The product query is already open when the window appears, with no button pressed.
    env.abre(QStringLiteral("RelatriodeSaidaContbil1Click"), F_Relsai,
             [](TF_Relsai& f) { EXPECT_TRUE(f.Qy_Produtos.active()); });
}

}  // namespace

namespace {

TEST(RelatoriosDeVendasNoMenu, ProductDetailMarketingAndSiteOpenBehindTheirPositions)
{
    AppEnv env;
    env.loginWithRights({99, 126});
    env.abre(QStringLiteral("MovimentodeVendasporProdutos1Click"), F_Relvenp,
             [](TF_Relvenp& f) { EXPECT_EQ(f.objectName(), "F_Relvenp"); });
    env.abre(QStringLiteral("EstatsticadeMarketing1Click"), F_Relvendam,
             [](TF_Relvendam& f) { EXPECT_EQ(f.objectName(), "F_Relvendam"); });
    // The position is compared to the pixel, so moving the window in its form breaks this check.
    env.abre(QStringLiteral("AnalticodeObra1Click"), F_Relobra,
             [](TF_Relobra& f) { EXPECT_EQ(f.pos(), QPoint(120, 139)); });
}

}  // namespace
