// Marketing statistics: the documents of a period counted per modality
// text into the user's work rows, charted one bar each, and the printout.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/EstatisticaMarketing.h"
#include "reports/U_Relvendam.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QLabel>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

// Gives the first chart on page 0, or null when that page has none, so the tests assert on the
// result before they read its data. The pointer leads into doc itself and must not outlive it;
// at(0) throws when the document has no pages.
const kit::report::ChartItem* graficoDa(const kit::report::Document& doc)
{
    for (const auto& it : doc.pages.at(0).items)
        if (const auto* c = std::get_if<kit::report::ChartItem>(&it)) return c;
    return nullptr;
}

class Relvendam : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        linhas::descricao("AMBIENTES", 1, "REVISTA").grava(env.t);
        linhas::descricao("AMBIENTES", 2, "INDICACAO").grava(env.t);
        // Sales 1 to 5 are the ones March must count: TIPO does not matter, sale 6 has no modality
        // and sale 7 falls in April.
        venda(1, "1", dia(1), "REVISTA");                          // quotes and orders alike
        venda(2, "2", dia(2), "REVISTA");
        // At 20:00 on the last day, so an upper bound at midnight of the 31st would lose this sale
        // and bring the total down to 4.
        venda(3, "2", dia(31).addSecs(3600 * 20), "Revista");      // another case, another modality
        venda(4, "2", dia(5), "INDICACAO");
        venda(5, "2", dia(6), "RADIO ANTIGA");                     // no longer registered
        venda(6, "2", dia(7), QVariant());                         // no modality
        venda(7, "2", dia(1, 4), "REVISTA");                       // after the period
        // A work row of user 4 in the table that processing fills for user 3; it has to survive.
        linhas::itemDeTrabalho(900, 4, "1", "OUTRO USUARIO", 1).grava(env.t);
    }

    // The modality is a QVariant so that sale 6 can store a null COLOCADOR.
    void venda(int codigo, const QString& tipo, const QDateTime& data, const QVariant& modalidade)
    {
        linhas::movimento(codigo).com("TIPO", tipo).com("DATA", data).com("COLOCADOR", modalidade).grava(env.t);
    }
};

TEST_F(Relvendam, CountsPerModalityText)
{
    kit::db::Transaction tr(&env.t.db());
    const auto m = reports::contaModalidades(tr, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(m.total, 5);
    QStringList nomes;
    std::vector<int> vendas;
    std::vector<double> pct;
    for (const auto& c : m.modalidades) {
        nomes << c.modalidade;
        vendas.push_back(c.vendas);
        pct.push_back(c.percentual);
    }
    // The order is case-sensitive: "REVISTA" comes before "Revista" because a capital E sorts
    // ahead of a small e. The unregistered "RADIO ANTIGA" is kept, so the texts come from the
    // sales and not from the AMBIENTES rows.
    EXPECT_EQ(nomes, QStringList({"INDICACAO", "RADIO ANTIGA", "REVISTA", "Revista"}));
    EXPECT_EQ(vendas, std::vector<int>({1, 1, 2, 1}));
    // Shares of the 5 counted sales: 1 of 5 is 20, 2 of 5 is 40.
    EXPECT_EQ(pct, std::vector<double>({20, 20, 40, 20}));

    // An empty period: no rows, no percentage, an empty chart.
    const auto nada = reports::contaModalidades(tr, QDate(2023, 1, 1), QDate(2023, 1, 31));
    EXPECT_EQ(nada.total, 0);
    EXPECT_TRUE(nada.modalidades.empty());
    EXPECT_TRUE(reports::graficoMarketing(nada).series.empty());
}

TEST_F(Relvendam, ProcessesChartsAndPrintsTheChart)
{
    TF_Relvendam w;
    // The global points at a window local to this test, so it holds only until the test returns;
    // every test that opens the form sets it again.
    F_Relvendam = &w;
    w.runShow();
    EXPECT_EQ(w.Qy_Funcionario.recordCount(), 2);

    // Printing before processing: the heading and an empty chart.
    w.MaskEdit1->setText("01/03/2024");
    w.MaskEdit2->setText("31/03/2024");
    w.BitBtn3Click();
    ASSERT_EQ(previews.count(), 1);
    ASSERT_NE(graficoDa(previews.last()), nullptr);
    EXPECT_TRUE(graficoDa(previews.last())->data.series.empty());

    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.MaskEdit1);
        // Only the digits are typed, and the carriage return moves from the first date to the
        // second.
        tela.digita("01032024\r31032024");
    }
    w.BitBtn1Click();
    EXPECT_EQ(w.Label5->text(), "5");
    EXPECT_EQ(w.grafico.categories, QStringList({"INDICACAO", "RADIO ANTIGA", "REVISTA", "Revista"}));
    ASSERT_EQ(w.grafico.series.size(), 1u);
    EXPECT_TRUE(w.grafico.series[0].colourEachBar);
    EXPECT_EQ(w.grafico.series[0].values, std::vector<double>({1, 1, 2, 1}));
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 4);
    // In these work rows VENDEDOR holds the modality text and TOTAL_VISTA its percentage, not an
    // amount: 2 of 5 sales give 40.
    EXPECT_EQ(env.t.scalar("select TOTAL_VISTA from X_MOVITEMP where USUARIO = 3 and VENDEDOR = 'REVISTA'").toDouble(), 40);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 4").toInt(), 1);

    w.BitBtn3Click();
    const QStringList t = pageTexts(previews.last(), 0);
    EXPECT_EQ(t.first(), "MARMORARIA PEDRA BELA");
    EXPECT_TRUE(t.contains("Estatística de Marketing no Período de:  01/03/2024    Até   31/03/2024"));
    ASSERT_NE(graficoDa(previews.last()), nullptr);
    EXPECT_EQ(graficoDa(previews.last())->data.categories.size(), 4);
}

TEST_F(Relvendam, AnUnreadableDateRunsNothing)
{
    TF_Relvendam w;
    F_Relvendam = &w;
    w.runShow();
    w.MaskEdit1->setText("  /03/2024");
    w.MaskEdit2->setText("31/03/2024");
    // The day is blank, so the period cannot be read. The handler runs inside guard, and the test
    // then looks for the invalid-period prompt and for no work rows of user 3.
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 0);
}

}  // namespace
