// The last entries of the cash book.
#include "finance/contas/U_Altlanc.h"
#include "kit/ui/DBGrid.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace kit::test;
using kit::ui::test::gridColumn;

namespace {
struct UltimosLancamentos : FinanceFixture<> {};
}  // namespace

// Postings are entered out of date order. Sorted by date the codes run 1, 3, 2, 4, and the window
// opens on the last row, code 4.
TEST_F(UltimosLancamentos, ListsTheCashBookByDateOnItsLatestPostingAndADoubleClickCloses)
{
    insere(linhas::caixa(1, "001", QDate(2024, 3, 10), 100).com("HIST1", "DEPOSITO"));
    // A negative amount appears without its sign under DEBITO, as 30,50, and leaves CREDITO empty.
    insere(linhas::caixa(2, "002", QDate(2024, 3, 12), -30.5).com("HIST1", "ENERGIA"));
    insere(linhas::caixa(3, "001", QDate(2024, 3, 11), 1234.5).com("HIST1", "PEDIDO 7"));
    // Shares 12/03 with code 2, so it also fixes the order within one day: the higher code comes
    // last.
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
    // Set inside the callback, so it also fails if the callback never reached its end.
    EXPECT_TRUE(fechou);
}

TEST_F(UltimosLancamentos, ABusyCashBookOpensOnTheNewestPostingsAndReadsTheOlderOnesAtTheTop)
{
    // 250 postings over 25 days; the last one typed with an older date.
    for (int c = 1; c <= 249; ++c) insere(linhas::caixa(c, "001", QDate(2024, 3, 1).addDays((c - 1) / 10), c));
    insere(linhas::caixa(250, "001", QDate(2024, 3, 2), 250).com("HIST1", "ATRASADO"));
    abreJanela(env.seams, nullptr, F_Altlanc, [&](TF_Altlanc& f) {
        // Code 250 is the highest but carries 2 March, so landing on 249 shows that the date
        // decides, not the code.
        EXPECT_EQ(f.Qy_Caixa.fieldByName("CODIGO").asInt(), 249) << "on the latest posting date";
        EXPECT_EQ(f.Qy_Caixa.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        // The top of the page brings the older postings, in date order,
        // the one typed late among its day's.
        f.Qy_Caixa.first();
        // Lets pending events run, so the older postings are in before the count is checked.
        QApplication::processEvents();
        ASSERT_EQ(f.Qy_Caixa.recordCount(), 250);
        QList<int> codigos;
        for (f.Qy_Caixa.first(); !f.Qy_Caixa.eof(); f.Qy_Caixa.next()) codigos << f.Qy_Caixa.fieldByName("CODIGO").asInt();
        // Positions 10 to 19 hold codes 11 to 20 of 2 March and position 20 holds the late 250, so
        // three entries from 18 give 19, 20, 250.
        EXPECT_EQ(codigos.mid(18, 3), QList<int>({19, 20, 250}));
        EXPECT_EQ(codigos.last(), 249);
        f.DBGrid1->onDblClick();
    });
}
