// Production by measurer: the production orders a measurer took part in
// over a period, with the measurer's commission, and the window that picks
// the measurer by code or through the employee search.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "forms/Pesquisa.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/ExtratoComissao.h"
#include "reports/ProducaoMedidor.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relmed.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::TesteDeRelatorio;

// Seeds two measurers and six production orders, then runs the report query and the window over
// March 2024. Orders 1, 2, 3 and 6 belong to JOSE MEDIDOR in that month. Order 4 differs in the
// letter case of the name and order 5 falls on 1 April, so both must stay out of the results.
class Relmed : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        // The differing SETOR matters to the search dialog, which is expected to list JOSE MEDIDOR
        // and not ANA. ANA's code 8 is still accepted when it is given directly in the window.
        linhas::funcionario(7, "JOSE MEDIDOR").com("SETOR", "6").grava(env.t);
        linhas::funcionario(8, "ANA").com("SETOR", "1").grava(env.t);
        ordem(1, 500, 2, "PIA COZINHA", QDate(2024, 3, 5), "JOSE MEDIDOR", 1000);
        ordem(2, 500, 1, "BANCADA", QDate(2024, 3, 31), "JOSE MEDIDOR", 333.33);   // last day whole
        ordem(3, 400, 1, "SOLEIRA", QDate(2024, 3, 10), "JOSE MEDIDOR", 50);
        ordem(4, 401, 1, "OUTRO NOME", QDate(2024, 3, 10), "Jose Medidor", 70);      // written differently
        ordem(5, 402, 1, "ABRIL", QDate(2024, 4, 1), "JOSE MEDIDOR", 90);
        // A null value, not 0: the order must still be listed and must add nothing to the totals.
        ordem(6, 403, 1, "SEM VALOR", QDate(2024, 3, 11), "JOSE MEDIDOR", QVariant());
    }

    // The production time is 15:00, so an upper limit of 31/03 at midnight would lose order 2. The
    // value is a QVariant so that a null can be stored.
    void ordem(int codigo, int venda, int seq, const QString& descricao, const QDate& data, const QString& medidor,
               const QVariant& valor)
    {
        linhas::ordemDeProducao(codigo, venda, seq, descricao, data)
            .com("DATA_PRODUCAO", QDateTime(data, QTime(15, 0)))
            .com("MEDIDOR", medidor)
            .com("VALOR", valor)
            .grava(env.t);
    }
};

TEST_F(Relmed, OrdersAndCommissionByRate)
{
    // A null rate must behave like 0. With 2.5 the commission is a percentage of the total: (1000
    // + 333.33 + 50) * 2.5 / 100 = 34.58325, not rounded to cents at this stage.
    struct Caso {
        QVariant taxa;
        double comissaoTotal;
    } casos[] = {{QVariant(), 0}, {2.5, 34.58325}, {0, 0}};
    for (const auto& c : casos) {
        altera(env.t, "PARAM", {{"COMISSAO_MEDIDOR", c.taxa}});
        kit::db::Transaction tr(&env.t.db());
        const auto r = reports::reuneProducaoDoMedidor(tr, "JOSE MEDIDOR", QDate(2024, 3, 1), QDate(2024, 3, 31));
        ASSERT_EQ(r.ordens.size(), 4u);
        // The expected order is by sale and then by sequence: 400/1, 403/1, 500/1, 500/2. It
        // differs from the order in which SetUp stores the rows.
        EXPECT_EQ(r.ordens[0].venda, 400);
        EXPECT_EQ(r.ordens[1].venda, 403);
        EXPECT_EQ(r.ordens[2].sequencia, 1);
        EXPECT_EQ(r.ordens[3].descricao, "PIA COZINHA");
        EXPECT_NEAR(r.totalValor, 1383.33, 1e-9);
        EXPECT_NEAR(r.totalComissao, c.comissaoTotal, 1e-9) << c.taxa.toString().toStdString();
    }
    // The quotes must be taken as part of the name. If they reached the SQL as syntax, the
    // condition would match the orders stored above.
    kit::db::Transaction tr(&env.t.db());
    EXPECT_TRUE(reports::reuneProducaoDoMedidor(tr, "JOSE' OR '1'='1", QDate(2024, 3, 1), QDate(2024, 3, 31))
                    .ordens.empty());
}

TEST_F(Relmed, TypedCodeFindsTheMeasurerAndPrints)
{
    altera(env.t, "PARAM", {{"COMISSAO_MEDIDOR", 2.5}});
    TF_Relmed w;
    F_Relmed = &w;
    w.runShow();
    EXPECT_EQ(w.MaskEdit1->date(), kit::ui::today());
    EXPECT_EQ(w.MaskEdit2->date(), kit::ui::today());
    // Printing stays disabled until a measurer has been found.
    EXPECT_FALSE(w.BitBtn1->isEnabled());
    {
        kit::ui::test::NaTela tela(&w);
        w.MaskEdit1->setText("01/03/2024");
        w.MaskEdit2->setText("31/03/2024");
        tela.clica(w.MaskEdit2);
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), w.Edit1);
        // No employee has code 55, so the message appears, the focus stays on the code and
        // printing stays disabled.
        tela.digita("55\r");
        env.seams.prompts.expectShown(reports::kVendedorNaoLocalizado);
        EXPECT_EQ(tela.foco(), w.Edit1);
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        // Emptied first, so that the 7 typed next is the whole code and not an addition to 55.
        w.Edit1->clear();
        tela.digita("7\r");
        EXPECT_EQ(w.Label4->text(), "JOSE MEDIDOR");
        EXPECT_EQ(tela.foco(), w.BitBtn1);
    }
    w.BitBtn1Click();
    ASSERT_EQ(previews.count(), 1);
    const QStringList t = pageTexts(previews.last(), 0);
    // Each row carries value and commission at 2.5%: 50 gives 1,25, 333.33 gives 8.33325 and
    // prints as 8,33, 1000 gives 25,00. The order with the null value prints 0,00 twice.
    EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA",
                            "Relatório de Ordem de Produção por Medidor no Período de:  01/03/2024    Até   31/03/2024",
                            "Medidor:  JOSE MEDIDOR", "Ped./Prod.", "10/03/2024", "400/1", "SOLEIRA", "50,00", "1,25",
                            "403/1", "0,00", "0,00", "500/1", "BANCADA", "333,33", "8,33", "500/2", "1.000,00", "25,00",
                            "Totais:", "1.383,33", "34,58"}));
    EXPECT_FALSE(t.contains("OUTRO NOME"));
    EXPECT_FALSE(w.BitBtn1->isEnabled());

    // A measurer without orders in the period: headings and zero totals.
    w.Edit1->setText("8");
    // Setting the text does not move the focus, so the exit handler is called directly to look up
    // code 8.
    w.Edit1Exit();
    w.BitBtn1Click();
    EXPECT_TRUE(emOrdem(pageTexts(previews.last(), 0), {"Medidor:  ANA", "Totais:", "0,00", "0,00"}));
}

TEST_F(Relmed, TheSearchListsMeasurersAndHandsBack)
{
    TF_Relmed w;
    F_Relmed = &w;
    w.runShow();
    OrigemPesqVen = "2";
    // The handler is registered before the click because the dialog opens and closes inside it. It
    // checks the list while the dialog is up, then accepts the current row.
    env.seams.modals.once<TF_Pesqven>([](TF_Pesqven& d) {
        EXPECT_EQ(d.Query1.recordCount(), 1);   // the measurers
        EXPECT_EQ(d.Query1.fieldByName("NOME").asString(), "JOSE MEDIDOR");
        return kit::ui::mrOk;
    });
    w.SpeedButton1->click();
    // The origin set before the click must still be there afterwards, while code and name come
    // back from the chosen row.
    EXPECT_EQ(OrigemPesqVen, "2");
    EXPECT_EQ(w.Edit1->text(), "7");
    EXPECT_EQ(w.Label4->text(), "JOSE MEDIDOR");
}

TEST_F(Relmed, AnUnreadableDateRunsNothing)
{
    TF_Relmed w;
    F_Relmed = &w;
    w.runShow();
    // A valid measurer is entered first, so that the date is the one thing left to stop the
    // report.
    w.Edit1->setText("7");
    w.Edit1Exit();
    w.MaskEdit1->setText("32/03/2024");
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kDataInvalidaRelmed);
    EXPECT_EQ(previews.count(), 0);
}

}  // namespace
