// The four stock printouts as the query window runs them: what each page
// says, in order, its sheet, barcodes and totals. Every preview is also
// "printed" (generated again), which must give the same pages.
#include "EstoqueFixture.h"
#include "kit/report/Code39Reader.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::test::abreJanela;

using kit::report::Document;
using kit::report::pageTexts;

namespace {

const QString kEmpresa = "MARMORARIA PEDRA BELA";
const QString kData = "12/12/2026";   // the test clock
const QString kHora = "09:30:15";

class EstoqueImpressos : public EstoqueQuery {
protected:
    EstoqueImpressos() { previews.printOnPreview = true; }

    // The one preview shown, checked against its printing.
    const Document& unico()
    {
        EXPECT_EQ(previews.count(), 1);
        const Document& shown = previews.last();
        EXPECT_EQ(previews.printed.size(), 1u);
        if (!previews.printed.empty()) {
            const Document& printed = previews.printed.back();
            EXPECT_EQ(printed.pageCount(), shown.pageCount());
            for (int p = 0; p < std::min(printed.pageCount(), shown.pageCount()); ++p) {
                EXPECT_EQ(pageTexts(printed, p), pageTexts(shown, p)) << "page " << p + 1;
            }
        }
        return shown;
    }

    static int regrasPontilhadas(const kit::report::Page& page)
    {
        int n = 0;
        for (const auto& it : page.items)
            if (auto* l = std::get_if<kit::report::LineItem>(&it); l && l->style == Qt::DotLine) ++n;
        return n;
    }
};

}  // namespace

// One product's slabs, sale and cost: a 3.00 x 2.00 slab at 120 (cost 80),
// a remnant, and two small slabs whose areas and values show
// that each partial total is kept at two decimals.
TEST_F(EstoqueImpressos, PlainSlabListOfOneProductWithSaleOrCostValues)
{
    produto(7, "GRANITO PRETO");
    produto(9, "MARMORE SEM CHAPAS");
    chapa({1, 7, "GRANITO PRETO A", 3.00, 2.00, "0", false, 10, 120, 80, "Real", "CAV 01"});
    chapa({2, 7, "GRANITO PRETO B", 1.20, 0.80, "0", true, 11, 100, 50, "Dolar", "CAV 02"});
    chapa({3, 7, "GRANITO PRETO C", 0.333, 1.00, "0", false, 12, 1, 1});
    chapa({4, 7, "GRANITO PRETO D", 0.333, 1.00, "0", false, 12, 1, 1});
    chapa({5, 7, "GRANITO PRETO E", 3.00, 2.00, "2", false, 10, 120, 80});   // sold: not listed
    chapa({6, 9, "MARMORE SEM CHAPAS", 3.00, 2.00, "2"});
    entra("MARIA1");

    struct Case {
        bool custo;
        QString titulo, coluna;
        QStringList unitarios, valores;
        QString total;
    };
    const Case cases[] = {
        {false, "7 - GRANITO PRETO (Vl. Venda)", "Vlr.Venda", {"120,00", "100,00", "1,00", "1,00"},
         {"720,00", "96,00", "0,33", "0,33"}, "816,66"},
        {true, "7 - GRANITO PRETO (Vl. Custo)", "Vlr. Custo", {"80,00", "50,00", "1,00", "1,00"},
         {"480,00", "48,00", "0,33", "0,33"}, "528,66"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custo ? "cost" : "sale");
        previews.clear();
        abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
            seleciona(w, 7);
            w.CheckBox4->setChecked(c.custo);
            w.BitBtn1->click();
            // The window's own list follows the statement printed.
            EXPECT_TRUE(w.Qy_Chapa.active());
            EXPECT_EQ(w.Qy_Chapa.recordCount(), 4);
        });
        const Document& doc = unico();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.pages[0].size, QSizeF(297, 210));   // A4 landscape
        const QStringList esperado =
            QStringList{kEmpresa, "Pag.: 1", kData, kHora, c.titulo, "Código", "Descrição", "Lote", "Comp.",
                        "Altura", "M2", "Vlr. Unit.", c.coluna, "Cavalete"} +
            QStringList{n(1), "GRANITO PRETO A", "C", "10", "3,00", "2,00", "6,00", c.unitarios[0], c.valores[0], "CAV 01"} +
            QStringList{n(2), "GRANITO PRETO B", "R", "11", "1,20", "0,80", "0,96", c.unitarios[1], c.valores[1], "CAV 02"} +
            QStringList{n(3), "GRANITO PRETO C", "C", "12", "0,33", "1,00", "0,33", c.unitarios[2], c.valores[2], "CAV 01"} +
            QStringList{n(4), "GRANITO PRETO D", "C", "12", "0,33", "1,00", "0,33", c.unitarios[3], c.valores[3], "CAV 01"} +
            // 7,626 m2 and (sale) 816,666 in all, kept at two decimals as they ran.
            QStringList{"Totais............:", "4  Chapas", "7,62", c.total};
        EXPECT_EQ(pageTexts(doc, 0), esperado);
        EXPECT_EQ(regrasPontilhadas(doc.pages[0]), 4);
    }

    // A product without listed slabs prints nothing.
    previews.clear();
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        seleciona(w, 9);
        w.BitBtn1->click();
        EXPECT_TRUE(w.Qy_Chapa.active());
        EXPECT_EQ(w.Qy_Chapa.recordCount(), 0);
    });
    env.seams.prompts.expectShown("Não existe chapas para esta condição");
    EXPECT_EQ(previews.count(), 0);
}

// Two lines and a barcode per slab, sixteen slabs to a portrait page: the
// seventeenth goes to page 2 with the totals. The currency mark follows
// each slab's currency, an unknown one keeps the mark before it ("US$" at
// the start), and cost shows "R$" throughout.
TEST_F(EstoqueImpressos, BarcodedSlabListBreaksIntoPagesAndItsBarsReadAsTheSlabNumbers)
{
    produto(7, "GRANITO PRETO");
    const QStringList moedas{"", "Euro", "", "Real", "Dolar"};
    for (int i = 1; i <= 17; ++i) {
        const bool pequena = i > 15;
        chapa({i, 7, QString("GRANITO PRETO %1").arg(i, 2, 10, QLatin1Char('0')), pequena ? 0.333 : 2.00, 1.00, "0",
               false, 20 + i, pequena ? 1.0 : 100.0, pequena ? 1.0 : 60.0, i <= 5 ? moedas[i - 1] : (i == 17 ? "Euro" : "Dolar")});
    }
    entra("MARIA1");

    for (bool custo : {false, true}) {
        SCOPED_TRACE(custo ? "cost" : "sale");
        previews.clear();
        abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
            seleciona(w, 7);
            w.CheckBox5->setChecked(true);
            w.CheckBox4->setChecked(custo);
            w.BitBtn1->click();
        });
        const Document& doc = unico();
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_EQ(doc.pages[0].size, QSizeF(210, 297));   // A4 portrait

        const QStringList marcas{"US$", "€", "€", "R$", "US$", "US$", "US$", "US$", "US$",
                                 "US$", "US$", "US$", "US$", "US$", "US$", "US$", "€"};
        auto cabecalho = [&](int pagina) {
            return QStringList{kEmpresa, QString("Pag.: %1").arg(pagina), kData, kHora,
                               custo ? "7 - GRANITO PRETO (Vl. Custo)" : "7 - GRANITO PRETO (Vl. Venda)", "Código",
                               "Descrição", "Cód./Lote", "Descr/Comp.", "Altura", "M2", "Vlr. Unit.", "Vlr. Venda"};
        };
        auto linhas = [&](int de, int ate) {
            QStringList out;
            for (int i = de; i <= ate; ++i) {
                const bool pequena = i > 15;
                const QString unit = custo ? (pequena ? "1,00" : "60,00") : (pequena ? "1,00" : "100,00");
                const QString valor = pequena ? "0,33" : (custo ? "120,00" : "200,00");
                out << n(i) << QString("GRANITO PRETO %1").arg(i, 2, 10, QLatin1Char('0')) << QString::number(20 + i)
                    << (pequena ? "0,33" : "2,00") << "1,00" << (pequena ? "0,33" : "2,00") << unit << valor
                    << (custo ? "R$" : marcas[i - 1]) << n(i);   // the number again, under the bars
            }
            return out;
        };
        EXPECT_EQ(pageTexts(doc, 0), cabecalho(1) + linhas(1, 16));
        // Totals: 30,666 m2, cost 1.800,666 and value 3.000,666 (sale) as
        // they ran at two decimals; the cost total prints whatever is shown.
        const QStringList pagina2 = cabecalho(2) + linhas(17, 17) +
                                    QStringList{"Totais............:", "17  Chapas", "30,66", "1.800,66",
                                                custo ? "1.800,66" : "3.000,66", custo ? "R$" : "€"};
        EXPECT_EQ(pageTexts(doc, 1), pagina2);

        std::vector<QString> lidos;
        for (const auto& page : doc.pages)
            for (const auto* b : kit::report::test::barcodes(page)) {
                const auto d = kit::report::test::decode(*b);
                EXPECT_TRUE(d.ok);
                EXPECT_NEAR(d.ratio, 2.0, 1e-9);
                lidos.push_back(d.text);
            }
        std::vector<QString> numeros;
        for (int i = 1; i <= 17; ++i) numeros.push_back(n(i));
        EXPECT_EQ(lidos, numeros);
    }
}

// The summary of every product the query window wrote: one line per row
// with the slab count, area, unit value (value / area) and value, sale in
// each row's currency or cost in reais.
TEST_F(EstoqueImpressos, StockSummaryPrintsTheRowsTheWindowWroteWithTheirTotals)
{
    produto(7, "GRANITO PRETO", "1", "1", 0, 10);
    produto(8, "MARMORE CARRARA", "1", "1", 0, 0);
    produto(9, "PEDRA SEM MEDIDA", "1", "1", 0, 0);
    produto(10, "QUARTZO BRANCO", "1", "1", 0, 0);
    produto(11, "QUARTZO CINZA", "1", "1", 0, 0);
    // Two slabs of 3,75 m2 worth 900,00: unit 120,00.
    chapa({1, 7, "GRANITO PRETO", 3.00, 1.25, "0", false, 10, 120, 90});
    chapa({2, 7, "GRANITO PRETO", 3.00, 1.25, "0", false, 10, 120, 90});
    chapa({3, 8, "MARMORE CARRARA", 2.00, 1.00, "0", false, 10, 300, 200, "Euro"});
    chapa({4, 9, "PEDRA SEM MEDIDA", 0, 0, "0", false, 10, 50, 50});
    chapa({5, 10, "QUARTZO BRANCO", 0.333, 1.00, "0", false, 10, 1, 1, "Dolar"});
    chapa({6, 11, "QUARTZO CINZA", 0.333, 1.00, "0", false, 10, 1, 1});
    entra("MARIA1");

    struct Case {
        bool custo;
        QString titulo;
        QStringList linhas;
        QString total;
    };
    const Case cases[] = {
        {false, "Relação de Materiais em Estoque com preço de Venda",
         QStringList{"7", "GRANITO PRETO", "2", "7,50", "120,00", "900,00", "R$"} +
             QStringList{"8", "MARMORE CARRARA", "1", "2,00", "300,00", "600,00", "€"} +
             // No area, no unit value.
             QStringList{"9", "PEDRA SEM MEDIDA", "1", "0,00", "0,00", "R$"} +
             QStringList{"10", "QUARTZO BRANCO", "1", "0,33", "1,00", "0,33", "US$"} +
             QStringList{"11", "QUARTZO CINZA", "1", "0,33", "1,00", "0,33", "R$"},
         "1.500,66"},
        {true, "Relação de Materiais em Estoque com preço de CUSTO",
         // Cost: (slab cost + freight) x area, in reais.
         QStringList{"7", "GRANITO PRETO", "2", "7,50", "100,00", "750,00", "R$"} +
             QStringList{"8", "MARMORE CARRARA", "1", "2,00", "200,00", "400,00", "R$"} +
             QStringList{"9", "PEDRA SEM MEDIDA", "1", "0,00", "0,00", "R$"} +
             QStringList{"10", "QUARTZO BRANCO", "1", "0,33", "1,00", "0,33", "R$"} +
             QStringList{"11", "QUARTZO CINZA", "1", "0,33", "1,00", "0,33", "R$"},
         "1.150,66"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custo ? "cost" : "sale");
        previews.clear();
        abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
            w.CheckBox3->click();   // every product
            w.CheckBox4->setChecked(c.custo);
            w.BitBtn1->click();
            // The window's own list follows the summary's statement: every listed slab.
            EXPECT_TRUE(w.Qy_Chapa.active());
            EXPECT_EQ(w.Qy_Chapa.recordCount(), 6);
        });
        const Document& doc = unico();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.pages[0].size, QSizeF(210, 297));
        const QStringList esperado = QStringList{kEmpresa, "Pag.: 1", kData, kHora, c.titulo, "Código", "Descrição",
                                                 "N.CHAPAS", "Est. (M2)", "Vl.Unit.", "Vlr.Est."} +
                                     c.linhas + QStringList{"Totais............:", "6", "10,16", c.total};
        EXPECT_EQ(pageTexts(doc, 0), esperado);
    }
}

// Every trestle in name order with its free slabs, numbered within the
// trestle with the trestle's running area; the window's other filters do
// not apply. Slabs of 3.1, 2.9 and 4.0 m2 run 3,100, 6,000 and 10,000, and
// the next trestle starts again at 1.
TEST_F(EstoqueImpressos, TrestleListShowsEachTrestleWithItsFreeSlabs)
{
    produto(7, "GRANITO PRETO");
    cavalete(1, "CAV C", "FUNDOS");
    cavalete(2, "CAV A", "GALPAO 1");
    cavalete(3, "CAV B", "PATIO");
    chapa({1, 7, "GRANITO PRETO", 3.10, 1.00, "0", false, 10, 0, 0, "Real", "CAV A"});
    chapa({2, 7, "GRANITO PRETO", 2.90, 1.00, "0", true, 10, 0, 0, "Real", "CAV A"});
    chapa({3, 7, "GRANITO PRETO", 2.00, 2.00, "0", false, 10, 0, 0, "Real", "CAV A"});
    chapa({4, 7, "GRANITO PRETO", 2.00, 2.00, "1", false, 10, 0, 0, "Real", "CAV A"});   // reserved
    chapa({5, 7, "GRANITO PRETO", 2.00, 2.00, "2", false, 10, 0, 0, "Real", "CAV B"});   // sold
    chapa({6, 7, "GRANITO PRETO", 1.50, 1.00, "0", false, 10, 0, 0, "Real", "CAV C"});
    chapa({7, 7, "GRANITO PRETO", 1.00, 1.00, "0", false, 10, 0, 0, "Real", ""});        // on no trestle
    entra("JOAO22");

    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        w.RadioButton5->setChecked(true);   // "Reservadas"
        w.Edit3->setText("99");             // a batch no slab has
        w.CheckBox9->click();
        w.BitBtn1->click();
        // The hidden "Materiais S/Cavalete" prints nothing.
        w.CheckBox10->click();
        EXPECT_FALSE(w.CheckBox9->isChecked());
        w.BitBtn1->click();
    });
    const Document& doc = unico();
    ASSERT_EQ(doc.pageCount(), 1);
    // The preview's caption and the PDF's name: the list's title, no internal name.
    EXPECT_EQ(doc.title, "Relação de Chapas/Retalhos p/ Cavalete");
    EXPECT_EQ(doc.pages[0].size, QSizeF(210, 297));
    const QStringList esperado =
        QStringList{"RELAÇÃO DE CHAPAS/RETALHOS P/ CAVALETE", "Pag.: 1", "Data: " + kData} +
        QStringList{"CAV A", "GALPAO 1"} +
        QStringList{"1", n(1), "GRANITO PRETO", "3,100", "X", "1,000", "3,100", "3,100"} +
        QStringList{"2", n(2), "GRANITO PRETO", "2,900", "X", "1,000", "2,900", "6,000", "R"} +
        QStringList{"3", n(3), "GRANITO PRETO", "2,000", "X", "2,000", "4,000", "10,000"} +
        QStringList{"CAV B", "PATIO"} + QStringList{"CAV C", "FUNDOS"} +
        QStringList{"1", n(6), "GRANITO PRETO", "1,500", "X", "1,000", "1,500", "1,500"};
    EXPECT_EQ(pageTexts(doc, 0), esperado);
}
