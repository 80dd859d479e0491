// The sales movement report: the order items of a period or of one order,
// counted per day, drawn and printed.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "reports/Movimento.h"
#include "reports/U_Relven.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using reports::DiaMovimento;

namespace {

using apoio_relatorios::dia;

TEST(Movimento, ChartsTheCountByDayOfTheMonth)
{
    const std::vector<DiaMovimento> dias = {{dia(31, 1), 31, "A", 1}, {dia(5), 5, "D", 3}, {dia(7), 7, "E", 1}};
    EXPECT_EQ(reports::totalDeItens(dias), 5);

    // Ordered by day of the month, so months interleave; one point per row.
    const auto g = reports::graficoDoMovimento(dias);
    EXPECT_EQ(g.categories, QStringList({"5", "7", "31"}));
    ASSERT_EQ(g.series.size(), 1u);
    EXPECT_EQ(g.series[0].values, std::vector<double>({3, 1, 1}));
    EXPECT_FALSE(g.legend);
    // A single date draws nothing.
    EXPECT_TRUE(reports::graficoDoMovimento({dias[1]}).series.empty());
    EXPECT_TRUE(reports::graficoDoMovimento({}).series.empty());
}

bool emOrdemSimples(const QStringList& textos, const QStringList& esperados)
{
    int de = 0;
    for (const QString& e : esperados) {
        de = textos.indexOf(e, de);
        if (de < 0) return false;
        ++de;
    }
    return true;
}

class Relven : public ::testing::Test {
protected:
    kit::test::DataEnv env{kit::test::Start::DataModule};
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        data::sessao().copia = 3;
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
        item(1, 3, dia(5), "2", "GRANITO A", 2.6, 1.8, 700);
        item(2, 3, dia(5), "2", "GRANITO B", 3.0, 2.0, 700);
        item(3, 4, dia(7), "2", "MARMORE C", 2.5, 1.5, 701);
        item(4, 5, dia(7), "1", "ORCADO", 2, 2, 700);        // a quote's item: never listed
        item(5, 6, dia(20, 4), "2", "OUTRO MES", 1, 1, 700);  // another period, same order
        // Rows of another user stay as they are.
        kit::test::linhas::linhaDeTrabalho("X_MOVITEMP3", 900, 4).com("DESCRICAO", "DE OUTRO").grava(env.t);
    }

    void item(int i, int n, const QDateTime& data, const QString& tipo, const QString& descricao, double comp,
              double larg, int pedido)
    {
        kit::test::linhas::itemDeMovimento(i, n)
            .com("DATA", data)
            .com("TIPO", tipo)
            .com("N_FABRICANTE", QString("00000000%1").arg(i))
            .com("DESCRICAO", descricao)
            .com("COMPRIMENTO", comp)
            .com("LARGURA", larg)
            .com("ITEM_SERV", pedido)
            .grava(env.t);
    }

    // The user's work rows in key order, as "day:count:description".
    QString linhasDoUsuario()
    {
        return env.t
            .scalar("select list(N_VENDAS || ':' || cast(TOTAL_VISTA as integer) || ':' || DESCRICAO, ' ') "
                    "from (select * from X_MOVITEMP3 where USUARIO = 3 order by COD1)")
            .toString();
    }
};

TEST_F(Relven, APeriodListsItsOrderItemsCountsThemPerDayAndPrintsTheAreas)
{
    TF_Relven w;
    F_Relven = &w;
    w.runShow();
    w.MaskEdit1->setText("01/03/2024");
    w.MaskEdit2->setText("31/03/2024");
    w.BitBtn1Click();
    EXPECT_EQ(w.Label4->text(), "3,00");
    EXPECT_EQ(w.DBGrid1->rowCount(), 3);
    EXPECT_EQ(w.grafico.categories, QStringList({"5", "7"}));
    EXPECT_EQ(w.grafico.series.at(0).values, std::vector<double>({2, 1}));
    // One work row per date: its day, its count and one of its items'
    // descriptions.
    EXPECT_EQ(linhasDoUsuario(), "5:2:GRANITO B 7:1:MARMORE C");
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP3 where USUARIO = 4").toInt(), 1);

    previews.printOnPreview = true;
    w.BitBtn2Click();
    ASSERT_EQ(previews.count(), 1);
    const QStringList t = pageTexts(previews.last(), 0);
    const QStringList esperado = {
        "MARMORARIA PEDRA BELA", "Movimentação de Chapas no período de:  01/03/2024    Até   31/03/2024",
        "Data", "N. Saida", "Cod.Chapa", "Descrição", "Pedido", "Comp", "Altura", "M2",
        "05/03/2024", "3", "000000001", "GRANITO A", "700", "2,60", "1,80", "4,68",
        "GRANITO B", "3,00", "2,00", "6,00",
        "MARMORE C", "701", "2,50", "1,50", "3,75",
        "N. de Chapas", "3", "Total M2", "14,43"};
    int de = 0;
    for (const QString& e : esperado) {
        const int i = t.indexOf(e, de);
        ASSERT_GE(i, 0) << e.toStdString() << " in " << t.join(" | ").toStdString();
        de = i + 1;
    }
    EXPECT_FALSE(t.contains("ORCADO"));
    EXPECT_EQ(previews.shown.back().options.pdfFileName, "Relatório de Vendas 01-03-2024 a 31-03-2024");
    ASSERT_EQ(previews.printed.size(), 1u);
    EXPECT_TRUE(pageTexts(previews.printed[0], 0).contains("14,43"));
    // The list prints the bands it has and no chart; each measure heading
    // stands over its right-aligned numbers.
    auto texto = [&](const QString& t) -> const kit::report::TextItem* {
        for (const auto& item : previews.last().pages[0].items)
            if (const auto* x = std::get_if<kit::report::TextItem>(&item); x && x->text == t) return x;
        return nullptr;
    };
    for (const auto& item : previews.last().pages[0].items)
        EXPECT_FALSE(std::holds_alternative<kit::report::ChartItem>(item));
    for (const auto& [titulo, numero] : {std::pair{"Comp", "2,60"}, std::pair{"Altura", "1,80"}, std::pair{"M2", "4,68"}}) {
        SCOPED_TRACE(titulo);
        const auto* t = texto(titulo);
        const auto* n = texto(numero);
        ASSERT_TRUE(t && n);
        EXPECT_NEAR(t->rect.right(), n->rect.right(), 0.01);
        EXPECT_TRUE(t->alignment & Qt::AlignRight);
        EXPECT_TRUE(n->alignment & Qt::AlignRight);
    }

    // The window's chart is set up as the printouts' charts are: the days
    // along the X axis, the counts in the report's number pattern.
    QChart* grafico = w.DBChart1->chart();
    const auto horizontais = grafico->axes(Qt::Horizontal);
    ASSERT_EQ(horizontais.size(), 1);
    auto* x = qobject_cast<QBarCategoryAxis*>(horizontais[0]);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categories(), QStringList({"5", "7"}));
    const auto verticais = grafico->axes(Qt::Vertical);
    ASSERT_EQ(verticais.size(), 1);
    auto* y = qobject_cast<QCategoryAxis*>(verticais[0]);
    ASSERT_NE(y, nullptr);
    const QStringList rotulos = y->categoriesLabels();
    EXPECT_TRUE(rotulos.contains("2")) << rotulos.join(" ").toStdString();
    EXPECT_TRUE(rotulos.contains("1,5") || rotulos.contains("1,25")) << rotulos.join(" ").toStdString();
    for (const QString& r : rotulos) EXPECT_FALSE(r.contains('.')) << r.toStdString();
    F_Relven = nullptr;
}

TEST_F(Relven, ByOrderEveryItemOfItWhateverItsDateAndBadInputIsTold)
{
    TF_Relven w;
    F_Relven = &w;
    w.runShow();
    // Printed before any processing: the headings and nothing counted.
    w.BitBtn2Click();
    EXPECT_TRUE(emOrdemSimples(pageTexts(previews.last(), 0), {"Data", "N. de Chapas", "0", "Total M2", "0,00"}));

    w.CheckBox1->setChecked(true);
    w.Edit1->setText("70O");
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kPedidoInvalidoRelven);
    // An item of the same day at another time is a date of its own.
    item(6, 7, dia(5).addSecs(14 * 3600), "2", "GRANITO D", 1, 1, 700);
    w.Edit1->setText("700");
    w.BitBtn1Click();
    EXPECT_EQ(w.Label4->text(), "4,00");
    EXPECT_TRUE(w.grafico.series.size() == 1);
    EXPECT_EQ(linhasDoUsuario(), "5:2:GRANITO B 5:1:GRANITO D 20:1:OUTRO MES");

    w.CheckBox1->setChecked(false);
    w.MaskEdit1->setText("01/03/2024");
    w.MaskEdit2->clear();
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kDataInvalidaRelven);

    // A period with no order items: nothing counted, nothing drawn.
    w.MaskEdit1->setText("01/01/2020");
    w.MaskEdit2->setText("31/01/2020");
    w.BitBtn1Click();
    EXPECT_EQ(w.Label4->text(), "0,00");
    EXPECT_TRUE(w.grafico.series.empty());
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP3 where USUARIO = 3").toInt(), 0);
    previews.clear();
    w.BitBtn2Click();
    const QStringList t = pageTexts(previews.last(), 0);
    EXPECT_TRUE(t.contains("Movimentação de Chapas no período de:  01/01/2020    Até   31/01/2020"));
    EXPECT_TRUE(t.contains("0,00"));
    F_Relven = nullptr;
}

}  // namespace
