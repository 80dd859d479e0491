// The seller commission statement: balance brought forward, running
// balance, the future sections, the employee search and the printout.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/ExtratoComissao.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relextraven.h"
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
using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

// Seller 7 has one commission for each place in the statement: before the period, inside it, on
// its last day, waiting for the client's payment, and released after it. Seller 9 has one of 500
// that must not show up anywhere. Employee 8 is a measurer, there for the search tests.
class ExtratoVendedor : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        linhas::funcionario(7, "CARLOS").com("SETOR", "1").grava(env.t);
        linhas::funcionario(8, "CARLA MEDIDORA").com("SETOR", "6").grava(env.t);
        linhas::funcionario(9, "ANA").com("SETOR", "1").grava(env.t);
        // codigo, tipo, data, pagamento, vencimento, mark, valor
        linha(1, "1", dia(10, 2), dia(15, 2), dia(15, 2), "1", 100);    // before the period
        // TIPO "0" is a payment to the seller and is deducted, so the balance brought forward is
        // 100 - 40 = 60.
        linha(2, "0", dia(20, 2), dia(20, 2), {}, "1", 40);             // payment before
        linha(3, "1", dia(5), dia(8), dia(8), "1", 70);                 // inside
        // Dated 10:00 on the closing day, so it counts only if that day is taken whole.
        linha(4, "0", dia(31).addSecs(3600 * 10), dia(31).addSecs(3600 * 10), {}, "1", 25);   // last day, paid out
        linha(5, "2", dia(6), {}, dia(10, 5), "0", 33);                 // waiting for the client
        linha(6, "1", dia(7), {}, dia(12, 5), "", 11);                  // empty mark: waiting too
        // The commission date is inside March but the payment date is 5 April. By payment date it
        // goes to the later section; by commission date it is an ordinary movement.
        linha(7, "1", dia(9), dia(5, 4), dia(5, 4), "1", 20);           // released after the period
        linha(8, "1", dia(9), dia(9), dia(9), "1", 500, "9");           // another seller
    }

    // The order number is 600 plus the code. hist is the mark that tells released from waiting:
    // "1" is released, "0" or empty is still waiting. Invalid dates are stored as null.
    void linha(int codigo, const QString& tipo, const QDateTime& data, const QDateTime& pgto, const QDateTime& venc,
               const QString& hist, double valor, const QString& codven = "7")
    {
        auto nulo = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); };
        linhas::comissao(codigo, 600 + codigo, tipo, codven, valor)
            .com("DATA", data)
            .com("DATA_PGTO", nulo(pgto))
            .com("DATA_VENCIMENTO", nulo(venc))
            .com("HIST_PGTO", hist)
            .com("NOMCLI", QStringLiteral("CLIENTE %1").arg(codigo))
            .grava(env.t);
    }
};

TEST_F(ExtratoVendedor, BalancesByPaymentOrCommissionDate)
{
    kit::db::Transaction tr(&env.t.db());
    reports::OpcoesExtrato o;
    o.codigo = "7";
    o.de = QDate(2024, 3, 1);
    o.ate = QDate(2024, 3, 31);

    o.porPagamento = true;
    auto e = reports::reuneExtrato(tr, o);
    EXPECT_DOUBLE_EQ(e.saldoAnterior, 60);
    // By payment date only commissions 3 and 4 fall inside March: 60 + 70 = 130, then 130 - 25 =
    // 105.
    ASSERT_EQ(e.movimentos.size(), 2u);
    EXPECT_DOUBLE_EQ(e.movimentos[0].saldo, 130);
    EXPECT_FALSE(e.movimentos[1].credito);
    EXPECT_DOUBLE_EQ(e.movimentos[1].saldo, 105);
    EXPECT_DOUBLE_EQ(e.saldoDisponivel, 105);
    // Commissions 5 and 6 have no payment date and wait in a section with its own running sum, 33
    // + 11 = 44, which does not touch the available balance.
    ASSERT_EQ(e.aguardando.size(), 2u);
    EXPECT_EQ(e.aguardando[0].pedido, 605);
    EXPECT_DOUBLE_EQ(e.aguardando[1].acumulado, 44);
    ASSERT_EQ(e.posteriores.size(), 1u);
    EXPECT_EQ(e.posteriores[0].pedido, 607);
    // The total adds both future sections to the available balance: 105 + 44 + 20 = 169.
    EXPECT_DOUBLE_EQ(e.saldoTotal, 105 + 44 + 20);

    // By commission date: no future sections, the total is the available.
    o.porPagamento = false;
    e = reports::reuneExtrato(tr, o);
    EXPECT_DOUBLE_EQ(e.saldoAnterior, 60);
    // Waiting and later commissions now count as movements by their commission date, so the
    // available balance already comes to the same 169 and no section is left to add.
    ASSERT_EQ(e.movimentos.size(), 5u);   // 3, 5, 6, 7 and the payment of the 31st
    EXPECT_DOUBLE_EQ(e.saldoDisponivel, 60 + 70 + 33 + 11 + 20 - 25);
    EXPECT_TRUE(e.aguardando.empty());
    EXPECT_DOUBLE_EQ(e.saldoTotal, e.saldoDisponivel);

    // Nothing before, nothing inside.
    o.de = QDate(2020, 1, 1);
    o.ate = QDate(2020, 1, 31);
    // The period lies before the first commission and still goes by commission date. The result is
    // an empty statement with zero balances, not an error.
    e = reports::reuneExtrato(tr, o);
    EXPECT_DOUBLE_EQ(e.saldoAnterior, 0);
    EXPECT_TRUE(e.movimentos.empty());
    EXPECT_DOUBLE_EQ(e.saldoDisponivel, 0);
}

TEST_F(ExtratoVendedor, TheWindowFindsTheSellerAndPrintsTheStatement)
{
    // With this setting the window goes by payment date: order 603 prints with 08/03/2024, the day
    // it was paid, and not with its commission date of the 5th.
    altera(env.t, "PARAM", {{"CM_VENDEDOR", "1"}});
    TF_Relextraven w;
    F_Relextraven = &w;
    w.runShow();
    EXPECT_EQ(w.MaskEdit2->date(), kit::ui::today());
    EXPECT_FALSE(w.BitBtn1->isEnabled());
    {
        kit::ui::test::NaTela tela(&w);
        w.MaskEdit2->setText("31/03/2024");
        tela.clica(w.MaskEdit1);
        // Two Returns pass both dates, the second already filled, and leave the cursor in the code
        // field.
        tela.digita("01032024\r\r");
        tela.digita("55\r");
        env.seams.prompts.expectShown(reports::kVendedorNaoLocalizado);
        // An unknown code keeps the focus where it was typed and leaves printing off.
        EXPECT_EQ(tela.foco(), w.Edit1);
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        w.Edit1->clear();
        tela.digita("7\r");
        EXPECT_EQ(w.Label4->text(), "CARLOS");
        EXPECT_EQ(tela.foco(), w.BitBtn1);
    }
    w.BitBtn1Click();
    ASSERT_EQ(previews.count(), 1);
    const QStringList t = pageTexts(previews.last(), 0);
    // Waiting commissions print with their due date, as 10/05/2024 for order 605, because they
    // have no payment date. Each future section starts its running sum again, and Saldo Total is
    // 105 + 44 + 20 = 169.
    EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA",
                            "Extrato de Movimento do Período de:  01/03/2024    Até   31/03/2024", "Vendedor:  CARLOS",
                            "Saldo Anterior:", "60,00", "08/03/2024", "603", "CLIENTE 3", "70,00", "130,00",
                            "31/03/2024", "604", "25,00", "105,00", "Saldo Disponível", "105,00",
                            "Lançamentos Futuros, Vinculados ao Recebimento", "10/05/2024", "605", "33,00", "33,00",
                            "606", "11,00", "44,00", "Lançamentos Futuros, Não Liberados", "05/04/2024", "607",
                            "20,00", "20,00", "Saldo Total", "169,00"}));
    EXPECT_FALSE(t.contains("500,00"));
    EXPECT_FALSE(w.BitBtn1->isEnabled()) << "printed: a code must be entered again";
}

TEST_F(ExtratoVendedor, TheSearchListsSellersSearchesEveryoneAndHandsBack)
{
    TF_Relextraven w;
    F_Relextraven = &w;
    w.runShow();
    // Queued before the click, since the dialog is modal and runs inside it.
    env.seams.modals.once<TF_Pesqven>([](TF_Pesqven& d) {
        EXPECT_EQ(d.Query1.recordCount(), 2);   // sellers only, by name: ANA, CARLOS
        EXPECT_EQ(d.Query1.fieldByName("NOME").asString(), "ANA");
        // "carla" matches only the measurer, whom the opening list of sellers had left out.
        kit::ui::test::type(d.Edit1, "carla");
        EXPECT_EQ(d.Query1.recordCount(), 1);   // every sector when typing
        return kit::ui::mrOk;
    });
    w.SpeedButton1->click();
    EXPECT_EQ(OrigemPesqVen, "1");
    EXPECT_EQ(w.Edit1->text(), "8");
    EXPECT_EQ(w.Label4->text(), "CARLA MEDIDORA");

    env.seams.modals.once<TF_Pesqven>([](TF_Pesqven& d) {
        kit::ui::test::type(d.Edit1, "z");
        EXPECT_EQ(d.Query1.recordCount(), 0);
        return kit::ui::mrOk;
    });
    w.SpeedButton1->click();
    env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
    // An accepted search without a row puts "0" in the code, replacing the 8 of the previous pick.
    EXPECT_EQ(w.Edit1->text(), "0");

    // Opened for the measurer report, it lists the measurers and hands
    // nothing to the seller statement.
    OrigemPesqVen = "2";
    // A known code is put in first, so that any value handed back by the dialog would show.
    w.Edit1->setText("7");
    {
        // The dialog is opened directly and not through the window's search button, so it runs
        // with the origin "2" just set.
        TF_Pesqven d;
        F_Pesqven = &d;
        d.runShow();
        EXPECT_EQ(d.Query1.recordCount(), 1);
        EXPECT_EQ(d.Query1.fieldByName("NOME").asString(), "CARLA MEDIDORA");
        d.close();
    }
    EXPECT_EQ(w.Edit1->text(), "7");
    // The origin is a global that outlives this test, so it is put back to the sellers' value.
    OrigemPesqVen = "1";
}

// A seller picked in the search may be printed at once: "&Imprimir" is
// enabled with no Enter in the code; an empty search's "0" finds no one.
TEST_F(ExtratoVendedor, ASellerPickedInTheSearchEnablesPrinting)
{
    TF_Relextraven w;
    F_Relextraven = &w;
    w.runShow();
    kit::ui::test::NaTela tela(&w);
    w.MaskEdit2->setText("31/03/2024");
    tela.clica(w.MaskEdit1);
    tela.digita("01032024\r\r");
    EXPECT_EQ(tela.foco(), w.Edit1);
    env.seams.modals.once<TF_Pesqven>([](TF_Pesqven& d) {
        kit::ui::test::type(d.Edit1, "carlos");
        return kit::ui::mrOk;
    });
    // The dialog's answer fills the code and enables printing by itself, while the focus stays in
    // the code field for the user to carry on.
    w.SpeedButton1->click();
    EXPECT_EQ(w.Edit1->text(), "7");
    EXPECT_EQ(tela.foco(), w.Edit1);
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    // click() does nothing on a disabled button, so the preview that follows also proves that the
    // button was enabled.
    w.BitBtn1->click();
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(pageTexts(previews.last(), 0).contains("Vendedor:  CARLOS"));
    EXPECT_FALSE(w.BitBtn1->isEnabled());

    env.seams.modals.once<TF_Pesqven>([](TF_Pesqven& d) {
        kit::ui::test::type(d.Edit1, "z");
        return kit::ui::mrOk;
    });
    w.SpeedButton1->click();
    env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
    EXPECT_EQ(w.Edit1->text(), "0");
    // The "0" of an empty search must not leave printing on from an earlier pick.
    EXPECT_FALSE(w.BitBtn1->isEnabled());
}

TEST_F(ExtratoVendedor, AnUnreadableDateRunsNothing)
{
    TF_Relextraven w;
    F_Relextraven = &w;
    w.runShow();
    w.Edit1->setText("7");
    // Setting the text from code does not leave the field, so the exit handler that looks up the
    // seller is called by hand. With a known seller in place, the date is the one thing wrong.
    w.Edit1Exit();
    w.MaskEdit1->setText("32/03/2024");
    // The failure is expected, so the click runs inside guard and the message is checked after it.
    // No preview may have opened.
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kDataInvalidaRelextraven);
    EXPECT_EQ(previews.count(), 0);
}

}  // namespace
