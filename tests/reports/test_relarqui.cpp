// The architect commission report: the amount sold per architect, the
// reserve-commission list and the orders per architect.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "reports/Comissoes.h"
#include "reports/U_Relcomi.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

// Seeds one registered architect with orders and reserves and another, ANDRE PROJETOS, with
// neither, so the printouts must cope with an empty group. The remaining rows vary the architect
// name, the client code, TIPO or the dates, one reason at a time for a row to be left out.
class Relarqui : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        linhas::arquiteto(1, "BEATRIZ ARQUITETA").grava(env.t);
        linhas::arquiteto(2, "ANDRE PROJETOS").grava(env.t);
        linhas::cliente(10, "JOAO DA SILVA").grava(env.t);
        pedido(700, dia(5), "BEATRIZ ARQUITETA", "10", 2000);
        pedido(701, dia(6), "BEATRIZ ARQUITETA", "77", 500);   // no such client
        pedido(702, dia(7), "", "10", 90);                     // no architect: an empty bar
        pedido(703, dia(8), "FULANO", "10", 60);               // not in the registry
        // Reserves 1 and 3 both have a commission date in March, but 3 is paid on 2 April. By
        // commission date the list totals 100 + 25 = 125; by payment date it totals 100.
        reserva(1, "1", "1", dia(5), dia(9), 2000, 100);
        reserva(2, "1", "0", dia(5), dia(9), 2000, 999);      // TIPO "0" never counts
        reserva(3, "1", "2", dia(10), dia(2, 4), 500, 25);
    }

    void pedido(int codigo, const QDateTime& data, const QString& arquiteto, const QString& codcli, double valor)
    {
        linhas::movimento(codigo)
            .com("TIPO", "2")
            .com("DATA", data)
            .com("ARQUITETO", arquiteto)
            .com("CODCLI", codcli)
            .com("VALOR", valor)
            .grava(env.t);
    }
    void reserva(int codigo, const QString& codven, const QString& tipo, const QDateTime& data, const QDateTime& pgto,
                 double valor, double reserva)
    {
        // The order number is derived from the reserve's code, so reserve 1 prints as 701 and
        // reserve 3 as 703. The amounts are independent of the seeded orders with those numbers:
        // reserve 1 carries 2000, order 701 only 500.
        linhas::comissaoArquiteto(codigo, 700 + codigo, tipo, codven, reserva)
            .com("DATA", data)
            .com("DATA_PGTO", pgto)
            .com("VALOR", valor)
            .com("ARQUITETO", "BEATRIZ ARQUITETA")
            .grava(env.t);
    }
};

TEST_F(Relarqui, ChartsPerArchitectAndPrintsReservesAndOrders)
{
    TF_Relarqui w;
    F_Relarqui = &w;
    w.runShow();
    // In the seller window this box picks net commission; here it stays hidden.
    EXPECT_FALSE(w.CheckBox3->isVisibleTo(&w));
    w.MaskEdit1->setText("01/03/2024");
    w.MaskEdit2->setText("31/03/2024");
    w.BitBtn1Click();
    // The chart groups by the name written in the order, not by the registry: the blank name and
    // FULANO get bars, while ANDRE PROJETOS, who has no order, gets none. BEATRIZ ARQUITETA adds
    // up to 2000 + 500 = 2500.
    EXPECT_EQ(w.grafico.categories, QStringList({"", "BEATRIZ ARQUITETA", "FULANO"}));
    EXPECT_EQ(w.grafico.series.at(0).values, std::vector<double>({90, 2500, 60}));
    // One work row for each of the orders 700 to 703, stored under user 3 with VENDEDOR left null.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = 3 and VENDEDOR is null").toInt(), 4);

    // "Relação de R.T." ticked: by commission date.
    w.BitBtn3Click();
    ASSERT_EQ(previews.count(), 1);
    EXPECT_FALSE(previews.shown.back().options.minimizeMaximizeButtons);
    QStringList t = pageTexts(previews.last(), 0);
    EXPECT_TRUE(emOrdem(t, {"Analítico Por Arquiteto No Período de:  01/03/2024    Até   31/03/2024", "Código",
                            "Comissão", "ANDRE PROJETOS", "BEATRIZ ARQUITETA", "05/03/2024", "701",
                            "BEATRIZ ARQUITETA", "2.000,00", "100,00", "100,00", "10/03/2024", "703", "500,00",
                            "25,00", "125,00", "TOTAL....:", "125,00"}));
    EXPECT_FALSE(t.contains("999,00"));

    // Unticked: by payment date, the later payment leaves the list.
    w.CheckBox2->setChecked(false);
    // Reserve 1, paid on 9 March, stays; reserve 3, paid on 2 April, goes and takes its 25 out of
    // the total.
    w.BitBtn3Click();
    t = pageTexts(previews.last(), 0);
    EXPECT_TRUE(emOrdem(t, {"BEATRIZ ARQUITETA", "100,00", "TOTAL....:", "100,00"}));
    EXPECT_FALSE(t.contains("25,00"));

    // The orders: the client not found is told, names outside the registry
    // print in no group.
    w.CheckBox4->setChecked(true);
    w.BitBtn3Click();
    t = pageTexts(previews.last(), 0);
    // Order 701 has the unknown client code 77 and still prints and counts, giving 2000 + 500 =
    // 2500. Orders 702 and 703 had bars in the chart but have no line here.
    EXPECT_TRUE(emOrdem(t, {"Vendas no Período de: 01/03/2024    Até   31/03/2024", "ANDRE PROJETOS",
                            "BEATRIZ ARQUITETA", "JOAO DA SILVA", "700", "2.000,00", "Cliente não localizado", "701",
                            "500,00", "2.500,00"}));
    EXPECT_FALSE(t.contains("702"));
    EXPECT_FALSE(t.contains("703"));
}

}  // namespace
