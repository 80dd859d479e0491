// The last entries of the cash book.
#include "finance/contas/U_Altlanc.h"
#include "kit/ui/DBGrid.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

using namespace kit::test;
using kit::ui::test::gridColumn;

namespace {
struct UltimosLancamentos : FinanceFixture<> {};
}  // namespace

TEST_F(UltimosLancamentos, ListsTheCashBookByDateOnItsLatestPostingAndADoubleClickCloses)
{
    insere(linhas::caixa(1, "001", QDate(2024, 3, 10), 100).com("HIST1", "DEPOSITO"));
    insere(linhas::caixa(2, "002", QDate(2024, 3, 12), -30.5).com("HIST1", "ENERGIA"));
    insere(linhas::caixa(3, "001", QDate(2024, 3, 11), 1234.5).com("HIST1", "PEDIDO 7"));
    insere(linhas::caixa(4, "001", QDate(2024, 3, 12), 7).com("HIST1", "TROCO"));
    bool fechou = false;
    abreJanela(env.seams, nullptr, F_Altlanc, [&](TF_Altlanc& f) {
        EXPECT_EQ(f.caption(), QString::fromUtf8("Ultimos Lançamentos"));
        QStringList titulos;
        for (const auto& c : f.DBGrid1->columns()) titulos << c.title;
        EXPECT_EQ(titulos, QStringList({"CONTA", "DATA", "HISTORICO", "DEBITO", "CREDITO"}));
        EXPECT_EQ(gridColumn(*f.DBGrid1, 2), QStringList({"DEPOSITO", "PEDIDO 7", "ENERGIA", "TROCO"}));
        EXPECT_EQ(gridColumn(*f.DBGrid1, 3), QStringList({"", "", "30,50", ""}));
        EXPECT_EQ(gridColumn(*f.DBGrid1, 4), QStringList({"100,00", "1.234,50", "", "7,00"}));
        EXPECT_EQ(f.DBGrid1->cellText(0, 1), "10/03/2024");
        EXPECT_EQ(f.Qy_Caixa.fieldByName("CODIGO").asInt(), 4) << "on the latest posting";
        EXPECT_EQ(f.DBGrid1->currentIndex().row(), 3);
        f.DBGrid1->onDblClick();
        fechou = f.modalEnded();
    });
    EXPECT_TRUE(fechou);
}
