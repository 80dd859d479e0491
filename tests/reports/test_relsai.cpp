// The entry report for the accountant: purchase lines of a period with their
// invoices' fiscal data, all products or the one selected in the grid.
#include "ApoioRelatorios.h"
#include "forms/Pesquisa.h"
#include "forms/Relatorio.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "reports/EntradaContabil.h"
#include "reports/U_Relsai.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::todas;

// Each test gets a fresh fixture object, and SetUp fills its tables before the body runs. Expected
// numbers below all come from the five purchase lines and two headers written there, so changing
// one of those rows changes several tests.
class Relsai : public ::testing::Test {
protected:
    DataEnv env{Start::DataModule};
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        linhas::produto(10, "GRANITO PRETO").com("LINHA", "1").grava(env.t);
        linhas::produto(20, "MARMORE CARRARA").com("LINHA", "1").grava(env.t);
        // Its LINHA is "2" where the other two have "1". The report still lists its purchases, but
        // the description search leaves it out.
        linhas::produto(30, "GRANITO ARGAMASSA").com("LINHA", "2").grava(env.t);
        cabecalho(1, "1001", "1102", "PEDREIRA SUL", 120);
        cabecalho(2, "2002", "2102", "MARMORES DO NORTE", 45.5);
        linha(1, 1, 10, "GRANITO PRETO", QDate(2024, 3, 5), 10, 50);
        linha(2, 1, 20, "MARMORE CARRARA", QDate(2024, 3, 6), 4, 100);
        linha(3, 2, 10, "GRANITO PRETO", QDate(2024, 3, 7), 2, 80);
        linha(4, 9, 30, "GRANITO ARGAMASSA", QDate(2024, 3, 31), 1, 25);   // its header is gone
        linha(5, 2, 10, "GRANITO PRETO", QDate(2024, 4, 1), 100, 100);       // after the period
    }

    void cabecalho(int codigo, const QString& nota, const QString& cfop, const QString& fornecedor, double icms)
    {
        linhas::compra(codigo, 1, fornecedor).com("N_NOTA", nota).com("CFOP", cfop).com("VLICMS", icms).grava(env.t);
    }
    void linha(int codigo, int entrada, int produto, const QString& nome, const QDate& data, double qtde, double valor)
    {
        // An afternoon time on the line dated 31 March makes it appear only if the period covers
        // its last day whole, not just up to midnight at its start.
        linhas::itemDeCompra(codigo, entrada, produto, nome, qtde)
            .com("DATA_MOVIMENTO", QDateTime(data, QTime(16, 30)))
            .com("VALOR", valor)
            .grava(env.t);
    }
};

TEST_F(Relsai, LinesOfThePeriodWithTheirOwnHeaderOnly)
{
    kit::db::Transaction tr(&env.t.db());
    // No product means all of them, and 99 exists nowhere, so it yields an empty list. An empty
    // string in notas marks the line whose header is missing.
    struct Caso {
        std::optional<int> produto;
        QList<int> codigos;
        QStringList notas;
    } casos[] = {
        {std::nullopt, {10, 20, 10, 30}, {"1001", "1001", "2002", ""}},
        {10, {10, 10}, {"1001", "2002"}},
        {30, {30}, {""}},
        {99, {}, {}},
    };
    for (const auto& c : casos) {
        const auto linhas = reports::reuneEntradas(tr, {QDate(2024, 3, 1), QDate(2024, 3, 31), c.produto});
        QList<int> codigos;
        QStringList notas;
        for (const auto& l : linhas) {
            codigos << l.codPro;
            notas << l.nota;
        }
        // The value printed on failure names the case; 0 stands for all products.
        EXPECT_EQ(codigos, c.codigos) << c.produto.value_or(0);
        EXPECT_EQ(notas, c.notas) << c.produto.value_or(0);
    }
    // This local name hides the helper function todas for the rest of the test.
    const auto todas = reports::reuneEntradas(tr, {QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt});
    // Lines come in date order, so index 2 is the 7 March line of header 2 and index 3 the 31
    // March line without a header.
    EXPECT_TRUE(todas[2].temCabecalho);
    EXPECT_EQ(todas[2].icms, 45.5);
    EXPECT_FALSE(todas[3].temCabecalho);
    EXPECT_FALSE(todas[3].icms.has_value());
    EXPECT_TRUE(todas[3].fornecedor.isEmpty());
    // 4 units at 100 each.
    EXPECT_DOUBLE_EQ(todas[1].total(), 400);
}

TEST_F(Relsai, PrintsEachLineWithItsInvoiceAndTheTotals)
{
    TF_Relsai w;
    F_Relsai = &w;
    w.runShow();
    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.MaskEdit1);
        // Dates are typed as digits only. The first Enter leads to the end date, the second to the
        // grid.
        tela.digita("01032024\r31032024\r");
        EXPECT_EQ(tela.foco(), w.DBGrid1);   // Enter moves on
    }
    w.BitBtn1Click();
    ASSERT_EQ(previews.count(), 1);
    const auto& doc = previews.last();
    EXPECT_GT(doc.pages[0].size.width(), doc.pages[0].size.height());   // landscape
    const QStringList t = todas(doc);
    // The title and ten column headings make up the first 11 texts, so the rows start at index 11.
    EXPECT_EQ(t.mid(0, 11), QStringList({"Relatório de Entrada do período de: 01/03/2024  Até  31/03/2024", "Data",
                                         "Material", "Un", "Vl. Unit.", "Qtde M2", "Vl. Total", "ICMS", "NF", "CFOP",
                                         "Fornecedor"}));
    // Each line's total is quantity times unit value, as in 10 x 50 = 500. The footer adds 10 + 4
    // + 2 + 1 = 17 and 500 + 400 + 160 + 25 = 1085; ICMS gets no total.
    EXPECT_EQ(t.mid(11), QStringList({// the invoice's whole ICMS on each of its lines
                                      "05/03/2024", "10 - GRANITO PRETO", "M2", "50,00", "10,00", "500,00", "120,00",
                                      "1001", "1102", "PEDREIRA SUL",
                                      "06/03/2024", "20 - MARMORE CARRARA", "M2", "100,00", "4,00", "400,00",
                                      "120,00", "1001", "1102", "PEDREIRA SUL",
                                      "07/03/2024", "10 - GRANITO PRETO", "M2", "80,00", "2,00", "160,00", "45,50",
                                      "2002", "2102", "MARMORES DO NORTE",
                                      // no header: its columns stay empty
                                      "31/03/2024", "30 - GRANITO ARGAMASSA", "M2", "25,00", "1,00", "25,00",
                                      "TOTAIS:", "17,00", "1.085,00"}));
}

TEST_F(Relsai, AnEmptyPeriodPrintsOneEmptyLineAndZeroTotals)
{
    TF_Relsai w;
    F_Relsai = &w;
    w.runShow();
    w.MaskEdit1->setText("01/01/2023");
    w.MaskEdit2->setText("31/01/2023");
    w.BitBtn1Click();
    const QStringList t = todas(previews.last());
    // The empty line adds no text of its own, so the totals follow the headings directly.
    EXPECT_EQ(t.mid(11), QStringList({"TOTAIS:", "0,00", "0,00"}));
}

TEST_F(Relsai, TheSelectedProductByGridCodeOrSearch)
{
    TF_Relsai w;
    F_Relsai = &w;
    w.runShow();
    w.MaskEdit1->setText("01/03/2024");
    w.MaskEdit2->setText("31/03/2024");
    w.CheckBox1->setChecked(true);
    // Nothing chosen yet: the grid's first product.
    w.BitBtn1Click();
    // Only the material cells, printed as code and name, contain " - ", so the filter counts
    // printed lines. Product 10 has two in March; its April line stays out.
    EXPECT_EQ(todas(previews.last()).filter(" - ").size(), 2);
    EXPECT_TRUE(todas(previews.last()).contains("10 - GRANITO PRETO"));

    // A typed code moves the grid; an unknown one is refused and emptied.
    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.Edit1);
        tela.digita("20\r");
        EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 20);
        // 77 is a number without a product and 2x is no number at all; both get the same message
        // and leave the grid on 20.
        for (const QString& errado : {QString("77"), QString("2x")}) {
            tela.clica(w.Edit1);
            w.Edit1->clear();
            tela.digita(errado + "\r");
            env.seams.prompts.expectShown(kProdutoNaoEncontradoRelsai);
            // Emptied so that the second wrong code has to raise a message of its own.
            env.seams.prompts.clearShown();
            EXPECT_TRUE(w.Edit1->text().isEmpty());
            EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 20);
        }
    }
    w.BitBtn1Click();
    EXPECT_EQ(todas(previews.last()).filter(" - "), QStringList({"20 - MARMORE CARRARA"}));

    // The description search lists slab products only.
    w.Edit2->setText("granito");
    // GRANITO ARGAMASSA also contains the text but has LINHA "2", so only product 10 remains.
    EXPECT_EQ(kit::ui::test::gridColumn(*w.DBGrid1, 0), QStringList({"10"}));
    w.Edit2->setText("argamassa");
    env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kNenhumProdutoRelsai);
    // Still the two previews from before: with no product in the grid, the click prints nothing.
    EXPECT_EQ(previews.count(), 2);

    // A typed quote is a value, never statement text.
    w.Edit2->setText("' or '1'='1");
    env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
}

TEST_F(Relsai, EachLineKeepsItsMomentToTheMillisecond)
{
    // Lines sharing a moment and one at the period's last millisecond.
    const QDateTime ultimo(QDate(2024, 3, 31), QTime(23, 59, 59, 987));
    // Both lines share one moment, so neither may be dropped as a duplicate. An upper bound of
    // 23:59:59 without milliseconds would lose them.
    for (int codigo : {6, 7})
        linhas::itemDeCompra(codigo, 1, 10, "GRANITO PRETO", 1).com("DATA_MOVIMENTO", ultimo).grava(env.t);
    kit::db::Transaction tr(&env.t.db());
    QList<QDateTime> momentos;
    for (const auto& l : reports::reuneEntradas(tr, {QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt}))
        momentos << l.data;
    const auto tarde = [](int dia) { return QDateTime(QDate(2024, 3, dia), QTime(16, 30)); };
    // Oldest first, with the April line still left out.
    EXPECT_EQ(momentos, (QList<QDateTime>{tarde(5), tarde(6), tarde(7), tarde(31), ultimo, ultimo}));
}

TEST_F(Relsai, AnUnreadableDatePrintsNothing)
{
    TF_Relsai w;
    F_Relsai = &w;
    w.runShow();
    // Day comes first, so this asks for month 13. The end date is valid, which leaves the start
    // date as the only reason for the refusal.
    w.MaskEdit1->setText("01/13/2024");
    w.MaskEdit2->setText("31/03/2024");
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
    EXPECT_EQ(previews.count(), 0);
}

}  // namespace
