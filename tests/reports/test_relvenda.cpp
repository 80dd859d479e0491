// Sales by product group: the items of the period summed per group into the
// user's work rows, one coloured bar each, and the printout per group.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/U_Relvenda.h"
#include "reports/U_Relvenda1.h"
#include "reports/VendasPorGrupo.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::todas;
using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

const QString kLongo1 = QStringLiteral("GRANITOS IMPORTADOS DA ITALIA E ESPAN A");   // 40 characters
const QString kLongo2 = QStringLiteral("GRANITOS IMPORTADOS DA ITALIA E ESPAN B");

class Relvenda : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        linhas::descricao("GRUPOS", 1, "MARMORES").grava(env.t);
        linhas::descricao("GRUPOS", 2, "GRANITOS").grava(env.t);
        linhas::descricao("GRUPOS", 3, "QUARTZO").grava(env.t);   // sells nothing
        item(1, 500, dia(5), "MARMORES", "CARRARA", 1000, "1");
        item(2, 500, dia(31).addSecs(3600 * 20), "MARMORES", "TRAVERTINO", 250.5, "3");   // last day whole
        item(3, 501, dia(6), "GRANITOS", "PRETO SAO GABRIEL", 300, "1");
        item(4, 501, dia(7), "SEM CADASTRO", "AVULSO", 80, "1");           // matches no group
        item(5, 502, dia(1, 4), "MARMORES", "DEPOIS", 999, "1");            // after the period
        item(6, 503, dia(8), "MARMORES", "ORCADO", 777, "1", "1");          // a quote
        item(7, 501, dia(9), "GRANITOS", "SEM VALOR", QVariant(), "1");     // empty total counts 0
        // A slab withdrawal without payment terms: no sale, no unnamed bar.
        linhas::pedido(504, "5", "CONSTRUTORA ALFA").com("DATA", dia(8)).com("TIPO_V", QVariant()).grava(env.t);
        item(8, 504, dia(8), QString(), "000000001 GRANITO", 3528, "1");
        linhas::linhaDeTrabalho("X_MOVITEMP", 900, 4).com("VENDEDOR", "OUTRO").grava(env.t);
    }

    // March 2024 typed into the period by keys.
    static void digitaMarco(TF_Relvenda& w)
    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.MaskEdit1);
        tela.digita("01032024\r31032024");
    }

    void item(int i, int n, const QDateTime& data, const QString& grupo, const QString& descricao,
              const QVariant& total, const QString& tipoItem, const QString& tipo = "2")
    {
        linhas::itemDeMovimento(i, n)
            .com("TIPO", tipo)
            .com("DATA", data)
            .com("GRUPO", grupo)
            .com("DESCRICAO", descricao)
            .com("TOTAL_VISTA", total)
            .com("TIPO_ITEM", tipoItem)
            .grava(env.t);
    }
};

TEST_F(Relvenda, SumsPerGroupByTypeAndGroup)
{
    kit::db::Transaction tr(&env.t.db());
    struct Caso {
        reports::TipoItem tipo;
        std::optional<QString> grupo;
        QStringList grupos;
        std::vector<double> totais;
        int itens;   // the count the window shows
    } casos[] = {
        {reports::TipoItem::Todos, std::nullopt, {"GRANITOS", "MARMORES", "SEM CADASTRO"}, {300, 1250.5, 80}, 5},
        {reports::TipoItem::MateriaPrima, std::nullopt, {"GRANITOS", "MARMORES", "SEM CADASTRO"}, {300, 1000, 80}, 4},
        {reports::TipoItem::Servicos, std::nullopt, {"MARMORES"}, {250.5}, 1},
        {reports::TipoItem::Todos, QString("GRANITOS"), {"GRANITOS"}, {300}, 2},
        {reports::TipoItem::Insumos, std::nullopt, {}, {}, 0},
    };
    for (const auto& c : casos) {
        const auto periodo = reports::somaDoPeriodo(tr, {QDate(2024, 3, 1), QDate(2024, 3, 31), c.tipo, c.grupo});
        EXPECT_EQ(periodo.itens, c.itens) << int(c.tipo);
        const auto& somas = periodo.somas;
        QStringList grupos;
        std::vector<double> totais;
        for (const auto& s : somas) {
            grupos << s.grupo;
            totais.push_back(s.total);
        }
        EXPECT_EQ(grupos, c.grupos) << int(c.tipo);
        EXPECT_EQ(totais, c.totais) << int(c.tipo);
    }
    // A quote's text and an apostrophe are values, never statement text.
    const auto nada = reports::somaDoPeriodo(tr, {QDate(2024, 3, 1), QDate(2024, 3, 31), reports::TipoItem::Todos,
                                                  QString("X' or '1'='1")});
    EXPECT_EQ(nada.itens, 0);
    EXPECT_TRUE(nada.somas.empty());
}

TEST_F(Relvenda, GroupsSharingTheirFirst30CharactersKeepTheirOwnRows)
{
    kit::db::Transaction tr(&env.t.db());
    item(20, 600, dia(10), kLongo1, "A", 10, "1");
    item(21, 600, dia(10), kLongo2, "B", 20, "1");
    const auto somas =
        reports::somaDoPeriodo(tr, {QDate(2024, 3, 10), QDate(2024, 3, 10), reports::TipoItem::Todos, std::nullopt}).somas;
    ASSERT_EQ(somas.size(), 2u);
    reports::gravaVendasPorGrupo(tr, 3, somas);
    const auto lidas = reports::leVendasPorGrupo(tr, 3);
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].grupo, kLongo1.left(30));
    EXPECT_EQ(lidas[1].grupo, kLongo1.left(30));   // same label, separate bars
    EXPECT_EQ(lidas[1].total, 20);
    const auto g = reports::graficoPorGrupo(lidas);
    ASSERT_EQ(g.series.size(), 1u);
    EXPECT_TRUE(g.series[0].colourEachBar);
    EXPECT_EQ(g.series[0].values, std::vector<double>({10, 20}));
    EXPECT_EQ(g.valueFormat, "#,##0.####");
    EXPECT_DOUBLE_EQ(reports::totalDeVendas(lidas), 30);
    // An empty period leaves no rows and an empty chart.
    reports::gravaVendasPorGrupo(tr, 3, {});
    EXPECT_TRUE(reports::leVendasPorGrupo(tr, 3).empty());
    EXPECT_TRUE(reports::graficoPorGrupo({}).series.empty());
    tr.commit();
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 4").toInt(), 1);
}

TEST_F(Relvenda, TypedPeriodProcessesChartsAndPrintsEachGroup)
{
    TF_Relvenda w;
    F_Relvenda = &w;
    w.runShow();
    // Printing before processing: an empty chart and the full listing.
    digitaMarco(w);
    w.BitBtn3Click();
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(emOrdem(todas(previews.last()), {"1", "MARMORES", "05/03/2024", "500", "CARRARA", "1.000,00",
                                                        "1.000,00", "TRAVERTINO", "250,50", "1.250,50", "2",
                                                        "GRANITOS", "PRETO SAO GABRIEL", "300,00", "300,00",
                                                        "SEM VALOR", "0,00", "300,00", "3", "QUARTZO", "0,00"}));

    w.BitBtn1Click();
    EXPECT_EQ(w.grafico.categories, QStringList({"GRANITOS", "MARMORES", "SEM CADASTRO"}));
    EXPECT_EQ(w.Label3->text(), "1.630,50");
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 3);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 4").toInt(), 1);

    w.BitBtn3Click();
    const auto& doc = previews.last();
    QStringList p1 = pageTexts(doc, 0);
    EXPECT_TRUE(emOrdem(p1, {"MARMORARIA PEDRA BELA",
                             "Vendas Por Grupo no Período de:  01/03/2024    Até   31/03/2024", "Data", "Pedido",
                             "Descrição", "Vl. Unit.", "Total"}));
    const kit::report::ChartItem* grafico = nullptr;
    for (const auto& it : doc.pages[0].items)
        if (const auto* c = std::get_if<kit::report::ChartItem>(&it)) grafico = c;
    ASSERT_NE(grafico, nullptr);
    EXPECT_EQ(grafico->data.categories, QStringList({"GRANITOS", "MARMORES", "SEM CADASTRO"}));
    // The chart fills page 1: the first group's heading opens page 2, on the
    // page of its first item, under the page header.
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_FALSE(p1.contains("MARMORES"));
    EXPECT_TRUE(emOrdem(pageTexts(doc, 1), {"Total", "1", "MARMORES", "05/03/2024", "500", "CARRARA"}));
    const QStringList p2 = todas(doc);
    // No group of that description: its items under their text, after the
    // registered groups, as the chart counts them.
    EXPECT_TRUE(emOrdem(p2, {"QUARTZO", "0,00", "SEM CADASTRO", "07/03/2024", "501", "AVULSO", "80,00", "80,00"}));
    EXPECT_FALSE(p2.contains("ORCADO"));

    // Only the selected group: the grid's current row.
    w.Qy_Funcionario.locate("CODIGO", 2);
    w.CheckBox1->setChecked(true);
    w.BitBtn3Click();
    const QStringList so = todas(previews.last());
    EXPECT_TRUE(emOrdem(so, {"GRANITOS", "PRETO SAO GABRIEL", "300,00"}));
    EXPECT_FALSE(so.contains("MARMORES"));
    EXPECT_FALSE(so.contains("CARRARA"));
    EXPECT_FALSE(so.contains("QUARTZO"));
}

// The printout's headings with the total each ends on (the running total
// of its last line), read off the pages: a heading is a text that names a
// group, its total the last amount before the next heading. Headings of one
// name add up.
std::map<QString, double> totaisImpressos(const QStringList& textos, const QStringList& nomes)
{
    static const QRegularExpression valor(QStringLiteral("^-?[0-9.]+,[0-9]{2}$"));
    std::map<QString, double> r;
    QString atual;
    double ultimo = 0;
    auto fecha = [&] {
        if (!atual.isEmpty()) r[atual] += ultimo;
    };
    for (const QString& t : textos) {
        if (nomes.contains(t)) {
            fecha();
            atual = t;
            ultimo = 0;
        } else if (valor.match(t).hasMatch()) {
            ultimo = kit::text::parseNumber(t);
        }
    }
    fecha();
    return r;
}

// The chart's bars and the printout's headings carry the same groups with
// the same totals: slab items of a sale without a group text (null, empty
// or blank) are one bar and one heading "SEM GRUPO", an unregistered group
// text its own, and the items of a description two groups share are listed
// once.
TEST_F(Relvenda, TheChartAndThePrintoutCarryTheSameGroupsAndTotals)
{
    linhas::pedido(505, "5", "CONSTRUTORA ALFA").com("DATA", dia(14)).com("TIPO_V", "2").grava(env.t);
    item(40, 505, dia(14), QString(), "000000002 GRANITO", 1000, "1");
    item(41, 505, dia(14), "   ", "000000003 GRANITO", 700, "1");
    linhas::itemDeMovimento(42, 505)
        .com("TIPO", "2")
        .com("DATA", dia(14))
        .com("GRUPO", QVariant())
        .com("DESCRICAO", "000000004 GRANITO")
        .com("TOTAL_VISTA", 64)
        .com("TIPO_ITEM", "1")
        .grava(env.t);
    linhas::descricao("GRUPOS", 5, "MARMORES").grava(env.t);   // a second group of one description

    TF_Relvenda w;
    F_Relvenda = &w;
    w.runShow();
    digitaMarco(w);
    w.BitBtn1->click();   // "&Processar"
    std::map<QString, double> barras;
    ASSERT_EQ(w.grafico.series.size(), 1u);
    ASSERT_EQ(w.grafico.series[0].values.size(), size_t(w.grafico.categories.size()));
    for (int i = 0; i < w.grafico.categories.size(); ++i)
        barras[w.grafico.categories[i]] += w.grafico.series[0].values[i];
    EXPECT_EQ(barras, (std::map<QString, double>{
                          {"GRANITOS", 300}, {"MARMORES", 1250.5}, {"SEM CADASTRO", 80}, {"SEM GRUPO", 1764}}));
    EXPECT_EQ(w.Label3->text(), "3.394,50");

    w.BitBtn3->click();   // "Impressão"
    ASSERT_EQ(previews.count(), 1);
    const QStringList textos = todas(previews.last());
    std::map<QString, double> impressos =
        totaisImpressos(textos, {"MARMORES", "GRANITOS", "QUARTZO", "SEM CADASTRO", "SEM GRUPO"});
    EXPECT_EQ(impressos["QUARTZO"], 0);   // registered, sold nothing: its empty line
    impressos.erase("QUARTZO");
    EXPECT_EQ(impressos, barras);
    EXPECT_TRUE(emOrdem(textos, {"SEM GRUPO", "14/03/2024", "505", "000000002 GRANITO", "1.000,00", "1.000,00",
                                 "000000003 GRANITO", "700,00", "1.700,00", "000000004 GRANITO", "64,00",
                                 "1.764,00"}));
    // The second MARMORES heading lists nothing of the first's.
    EXPECT_EQ(textos.count("CARRARA"), 1);
    // The printout's chart is the window's.
    const kit::report::ChartItem* grafico = nullptr;
    for (const auto& it : previews.last().pages[0].items)
        if (const auto* c = std::get_if<kit::report::ChartItem>(&it)) grafico = c;
    ASSERT_NE(grafico, nullptr);
    EXPECT_EQ(grafico->data.categories, w.grafico.categories);
}

TEST_F(Relvenda, PrintoutReadsEachGroupsItemsOnEveryLayout)
{
    // A description that is a value, never statement text, and a group
    // whose items all fall outside the period.
    linhas::descricao("GRUPOS", 4, "D'AGUA").grava(env.t);
    item(30, 610, dia(12), "D'AGUA", "PEDRA D'AGUA", 45, "1");
    item(31, 610, dia(13), "D'AGUA", "OUTRA", 5, "1");
    kit::db::Transaction tr(&env.t.db());
    reports::OpcoesVendasGrupo o{QDate(2024, 3, 1), QDate(2024, 3, 31), reports::TipoItem::Todos, std::nullopt};
    TF_Relvenda1 r(tr, reports::reuneVendasPorGrupo(tr, 3, o, std::nullopt));
    const QStringList primeira = todas(r.QuickRep1.generate());
    EXPECT_TRUE(emOrdem(primeira, {"MARMORES", "CARRARA", "TRAVERTINO", "1.250,50", "GRANITOS", "PRETO SAO GABRIEL",
                                   "SEM VALOR", "300,00", "QUARTZO", "0,00", "4", "D'AGUA", "12/03/2024", "610",
                                   "PEDRA D'AGUA", "45,00", "45,00", "OUTRA", "5,00", "50,00", "SEM CADASTRO",
                                   "AVULSO", "80,00"}));
    // The preview lays the pages out again: the same rows, read again.
    EXPECT_EQ(todas(r.QuickRep1.generate()), primeira);

    // One type: a group left with no item of it prints its empty line.
    o.tipo = reports::TipoItem::Servicos;
    TF_Relvenda1 servicos(tr, reports::reuneVendasPorGrupo(tr, 3, o, std::nullopt));
    const QStringList s = todas(servicos.QuickRep1.generate());
    EXPECT_TRUE(emOrdem(s, {"MARMORES", "TRAVERTINO", "250,50", "GRANITOS", "0,00", "QUARTZO", "0,00", "D'AGUA", "0,00"}));
    EXPECT_FALSE(s.contains("CARRARA"));
    EXPECT_FALSE(s.contains("PEDRA D'AGUA"));
}

TEST_F(Relvenda, TheChosenGroupPrintsWhatItsBarSumsWhicheverOfItsDescriptionsCodesIsChosen)
{
    linhas::descricao("GRUPOS", 5, "MARMORES").grava(env.t);   // a second group of one description
    kit::db::Transaction tr(&env.t.db());
    reports::OpcoesVendasGrupo o{QDate(2024, 3, 1), QDate(2024, 3, 31), reports::TipoItem::Todos, QString("MARMORES")};
    for (const char* codigo : {"1", "5"}) {
        SCOPED_TRACE(codigo);
        TF_Relvenda1 r(tr, reports::reuneVendasPorGrupo(tr, 3, o, QString(codigo)));
        const QStringList textos = todas(r.QuickRep1.generate());
        EXPECT_TRUE(emOrdem(textos, {"MARMORES", "CARRARA", "1.000,00", "TRAVERTINO", "250,50", "1.250,50"}));
        EXPECT_FALSE(textos.contains("GRANITOS"));
    }
}

TEST_F(Relvenda, AnUnreadableDateRunsNothing)
{
    TF_Relvenda w;
    F_Relvenda = &w;
    w.runShow();
    w.MaskEdit1->setText("31/02/2024");
    w.MaskEdit2->setText("31/03/2024");
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kDataInvalidaRelvenda);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 0);
}

}  // namespace
