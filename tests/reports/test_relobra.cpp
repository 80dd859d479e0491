// Site analysis: one order's issues, purchases, receivables, payables,
// installations, commissions and RT, with the job's result, and the window
// that picks the order by number or client.
#include "ApoioRelatorios.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "reports/AnaliseObra.h"
#include "orders/ListaRecente.h"
#include "reports/U_Relobra.h"
#include "sales/Recebiveis.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::todas;
using apoio_relatorios::dia;

// Order 700 has rows for each list of the analysis, 701 has one item and nothing else, 702 has no
// value and 703 is a quote. The tests check the gathered figures, the computed result, the paged
// order list and the printed job against these same rows.
class Relobra : public ::testing::Test {
protected:
    DataEnv env{Start::DataModule};
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        data::sessao().copia = 3;
        // The fixed cost is this index times the square metres sold: 15 * 20 = 300 for order 700,
        // 15 * 4 = 60 for order 701.
        altera(env.t, "PARAM", {{"INDICE_COLOCACAO", 15.0}});
        pedido(700, "JOAO SILVA", "RESIDENCIA SILVA", 10000);
        pedido(701, "MARIA SOUZA", "APTO 12", 2000);
        pedido(702, "SEM VALOR", "", 0);
        // The name also contains SILVA, so the client search below would find two rows if quotes
        // were let into the list.
        linhas::orcamento(703, "15", "JOAO SILVA ORCAMENTO").com("VALOR", 500.0).grava(env.t);

        // Items 1 and 2 give the 20 m2 sold of order 700. Item 3 would raise it to 119 if its kind
        // were ignored.
        item(1, 700, "1", 12.5);
        item(2, 700, "1", 7.5);
        item(3, 700, "3", 99);   // a service: not square metres sold
        item(4, 701, "1", 4);

        // The unit price comes from the warehouse product: 4 issued * 12.5 = 50. Product 6 has no
        // row there, so its issue is listed with a value of 0. The issue for order 999 must not
        // appear.
        linhas::produtoDoAlmoxarifado(5, 12.5).grava(env.t);
        linhas::saidaDoAlmoxarifado(1, 5, "ARGAMASSA", 4, 700).com("DATA_SAIDA", dia(3)).grava(env.t);
        linhas::saidaDoAlmoxarifado(2, 6, "REJUNTE", 3, 700).com("DATA_SAIDA", dia(4)).grava(env.t);   // no such product
        linhas::saidaDoAlmoxarifado(3, 5, "OUTRA OBRA", 9, 999).grava(env.t);
        // The purchase total is quantity times unit value: 22.5 * 80 = 1800.
        linhas::itemDeCompra(1, 40, 7, "GRANITO BRANCO", 22.5)
            .com("N_PEDIDO", 700)
            .com("VALOR", 80.0)
            .com("DATA_ENTRADA", dia(2))
            .grava(env.t);

        // The receivables and commissions as the order save writes them:
        // 2.000 down, two instalments of 4.000.
        kit::db::Transaction tr(&env.t.db());
        // Down payment and instalments add up to the sale: 2000 + 4000 + 4000 = 10000. The save
        // produces three receivables, and both commissions are split over the same three parts.
        sales::DadosRecebiveis d;
        d.venda = 700;
        d.codcli = "15";
        d.nomcli = "JOAO SILVA";
        d.data = QDate(2024, 3, 1);
        d.hoje = QDate(2024, 3, 1);
        d.tipoVenda = "2";
        d.valor = 10000;
        d.entrada = 2000;
        d.plano = {{"1", QDate(2024, 4, 1), 4000}, {"2", QDate(2024, 5, 1), 4000}};
        d.comissaoVendedor = 300;
        d.comissaoArquiteto = 500;
        d.vendedor = {"7", "CARLOS"};
        d.arquiteto = {"3", "BIA ARQUITETA"};
        sales::gravaRecebiveis(tr, d);
        // Committed first, because the update below needs the stored down payment, which is the
        // row with SEQU 0.
        tr.commit();
        // A partial payment: 500 of the 2000 stays open, so the open receivables come to 10000 -
        // 1500 = 8500.
        env.t.exec("update CONTASR set VALOR_PG = 1500, DTPGTO = '2024-03-01' where C_VENDA = 700 and SEQU = 0");
        linhas::comissao(90, 700, "1", "7", 0).grava(env.t);   // nothing to list

        // Partly paid: 600 - 200 leaves 400 open. With the unpaid 400 of the second bill, 800 is
        // open out of 1000 owed in all.
        linhas::contaAPagar(1, "12", "TRANSPORTES XYZ", QDate(2024, 3, 20), 600)
            .com("PEDIDO", 700)
            .com("CREDI", 200.0)
            .com("DTPAG", QDate(2024, 3, 21))
            .grava(env.t);
        linhas::contaAPagar(2, "13", "GUINDASTES", QDate(2024, 4, 20), 400).com("PEDIDO", 700).grava(env.t);
        // This one movement supplies the installation total of 450.
        linhas::movimentoDeColocador(1, 4, QDate(2024, 3, 25), 450)
            .com("VENDA", 700)
            .com("HISTORICO", "COLOCACAO PIA")
            .com("CLIENTE", "JOAO SILVA")
            .com("METRAGEM", 6.0)
            .grava(env.t);
    }

    void pedido(int codigo, const QString& cliente, const QString& obra, double valor)
    {
        linhas::pedido(codigo, "15", cliente).com("OBRA", obra).com("VALOR", valor).grava(env.t);
    }

    // TIPO is fixed at "2" here; the tests vary the item kind, where "1" counts as square metres
    // sold and "3" does not.
    void item(int i, int pedido, const QString& tipoItem, double m2)
    {
        linhas::itemDeMovimento(i, pedido).com("TIPO", "2").com("TIPO_ITEM", tipoItem).com("QTDE_M2", m2).grava(env.t);
    }
};

TEST_F(Relobra, EveryListOfAnOrderAndItsResult)
{
    kit::db::Transaction tr(&env.t.db());
    const auto d = reports::reuneObra(tr, 700);
    EXPECT_EQ(d.obra, "RESIDENCIA SILVA");
    EXPECT_DOUBLE_EQ(d.ValorRelobra, 20);
    ASSERT_EQ(d.saidas.size(), 2u);
    EXPECT_EQ(d.saidas[0].produto, "5 - ARGAMASSA");
    EXPECT_DOUBLE_EQ(d.saidas[0].valor, 50);
    EXPECT_DOUBLE_EQ(d.saidas[1].valor, 0);   // missing from the warehouse products
    ASSERT_EQ(d.receber.size(), 3u);
    EXPECT_EQ(d.receber[0].cliente, "15 - JOAO SILVA");
    // Three seller rows come from the three payment parts, and the architect's three are kept
    // apart in rt, so 300 and 500 are never added together.
    EXPECT_EQ(d.comissoes.size(), 3u);   // the row of 0 is not listed
    EXPECT_EQ(d.rt.size(), 3u);
    EXPECT_EQ(d.rt[0].beneficiario, "BIA ARQUITETA");

    // Name, actual and expected value are kept together so that a failing figure is reported by
    // its name. The same struct serves the totals and the result.
    struct Figura {
        const char* nome;
        double valor, esperado;
    } totais[] = {
        {"issues", d.totalSaidas, 50},          {"purchases", d.totalCompras, 1800},
        {"purchased", d.qtdeComprada, 22.5},    {"open receivables", d.totalAReceber, 8500},
        {"open payables", d.totalAPagar, 800},  {"payables", d.totalPagarDebito, 1000},
        {"installation", d.totalColocacao, 450}, {"commissions", d.totalComissoes, 300},
        {"rt", d.totalRt, 500},
    };
    for (const auto& f : totais) EXPECT_NEAR(f.valor, f.esperado, 1e-9) << f.nome;

    // The result takes payables, commissions, RT, installation and fixed cost from the sale: 10000
    // - 1000 - 300 - 500 - 450 - 300 = 7450. Purchases of 1800 and issues of 50 are shown but not
    // deducted. The difference is 20 sold - 22.5 bought = -2.5, and percentages are shares of the
    // 10000.
    const auto r = reports::resultadoDaObra(d);
    const Figura resultado[] = {
        {"difference", r.diferenca, -2.5}, {"fixed cost", r.custoFixo, 300},  {"result", r.resultado, 7450},
        {"sale %", r.pVenda, 100},         {"expenses %", r.pDespesas, 10},   {"commissions %", r.pComissoes, 3},
        {"rt %", r.pRt, 5},                {"installation %", r.pColocacao, 4.5}, {"fixed %", r.pCustoFixo, 3},
        {"result %", r.pResultado, 74.5},
    };
    for (const auto& f : resultado) EXPECT_NEAR(f.valor, f.esperado, 1e-9) << f.nome;

    // An order of no value: every percentage is 0.
    const auto zero = reports::resultadoDaObra(reports::reuneObra(tr, 702));
    // Dividing by a sale of 0 would give no usable number, so the percentages must come back as
    // exactly 0.
    EXPECT_EQ(zero.pVenda, 0);
    EXPECT_EQ(zero.pResultado, 0);
    // A quote or a missing order is refused.
    for (int codigo : {703, 999})
        EXPECT_THROW(reports::reuneObra(tr, codigo), data::Recusa) << codigo;
}

TEST_F(Relobra, ABusyDepotsListOpensOnTheNewestOrdersAndReadsTheOlderOnesAtTheTop)
{
    // These 250 orders join the three valid ones from SetUp, which explains the 253 rows expected
    // once the older ones are read.
    for (int c = 1000; c < 1250; ++c) pedido(c, QStringLiteral("CLIENTE %1").arg(c), "", 100);
    TF_Relobra w;
    F_Relobra = &w;
    w.runShow();
    EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249) << "on the newest order";
    // Reading further rows than the first page here would defeat the quick opening of the window.
    EXPECT_EQ(w.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
    // Going to the top of the grid is what calls for the older orders.
    kit::ui::test::pressKey(w.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
    // Lets pending events run before the checks, so that the older rows have been added by then.
    QApplication::processEvents();
    EXPECT_EQ(w.Qy_Movimento.recordCount(), 253);
    // The older rows go in above the current one, which must not move. Codes 1050 to 1249 are 200
    // orders, so 1050 is the top of a first page of that size.
    EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1050) << "where the user stood";
}

TEST_F(Relobra, SearchesByNumberOrClientAndPrintsTheJob)
{
    TF_Relobra w;
    F_Relobra = &w;
    w.runShow();
    EXPECT_EQ(w.pos(), QPoint(120, 139));
    // The quote 703 is left out; orders 700, 701 and 702 remain, and the list stands on the
    // highest code.
    EXPECT_EQ(w.Qy_Movimento.recordCount(), 3);   // every order, on the last one
    EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 702);

    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.Edit1);
        tela.digita("7x0");   // digits only
    }
    EXPECT_EQ(w.Edit1->text(), "70");
    // Part of a number is enough: 70 matches 700, 701 and 702, and the last of these drops out
    // because its value is 0.
    EXPECT_EQ(w.Qy_Movimento.recordCount(), 2);   // of some value only
    // The quote is searched for as text and matches no client. The empty list then leaves no order
    // to print, so the click must end in the message and without a preview.
    w.Edit2->setText("X' or '1'='1");
    EXPECT_EQ(w.Qy_Movimento.recordCount(), 0);
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kEscolhaPedido);
    EXPECT_EQ(previews.count(), 0);

    // Lower case finds JOAO SILVA. MARIA SOUZA does not match, which leaves order 700 as the row
    // to print.
    w.Edit2->setText("silva");
    ASSERT_EQ(w.Qy_Movimento.recordCount(), 1);
    w.BitBtn1Click();
    ASSERT_EQ(previews.count(), 1);
    // Printing also leaves the square metres sold, 12.5 + 7.5, in the window's own field.
    EXPECT_DOUBLE_EQ(w.ValorRelobra, 20);
    const QStringList t = todas(previews.last());
    // Receivable and payable rows show amount, paid, date and what is open, as in 2.000,00,
    // 1.500,00 and 500,00. The first commission is 60,00 and the first RT 100,00, a fifth of 300
    // and 500, because the down payment is a fifth of the sale.
    EXPECT_TRUE(emOrdem(
        t, {"RELATÓRIO ANALÍTICO DE OBRA", "OBRA: 700 - RESIDENCIA SILVA", "CLIENTE: JOAO SILVA",
            "Relação de materiais retirados no almoxarifado", "N. Saida", "03/03/2024", "1", "5 - ARGAMASSA", "4",
            "50,00", "6 - REJUNTE", "3", "0,00", "Total do Item:", "50,00",
            "Relação de materiais adquiridos para obra", "02/03/2024", "40", "7 - GRANITO BRANCO", "22,50", "80,00",
            "1.800,00", "Total do Item:", "1.800,00", "Relação de Contas a Receber e Recebidas", "15 - JOAO SILVA",
            "2.000,00", "1.500,00", "01/03/2024", "500,00", "Total do Item:", "8.500,00",
            "Relação de Contas a Pagar e Pagas", "20/03/2024", "12 - TRANSPORTES XYZ", "600,00", "200,00",
            "21/03/2024", "400,00", "13 - GUINDASTES", "Total do Item:", "800,00", "Relação de Colocações",
            "COLOCACAO PIA - JOAO SILVA", "6,00", "450,00", "Total do Item:", "450,00", "Comissões de Vendedor",
            "CARLOS", "60,00", "Total do Item:", "300,00", "Demonstrativo de RT", "Profissnal (RT)", "BIA ARQUITETA",
            "100,00", "Total do Item:", "500,00", "Qtde M2 Vendido:", "20,00", "+", "Total da Venda:", "10.000,00",
            "100,00", "%", "Qtde M2 Compr.:", "22,50", "-", "Despesas", "-", "1.000,00", "10,00", "Diferença:",
            "-2,50", "=", "Comissões", "300,00", "3,00", "Total de Material", "1.800,00", "R T", "500,00", "5,00",
            "Colocação:", "450,00", "4,50", "Custo Fixo:", "300,00", "3,00", "Resultado:", "=", "7.450,00",
            "74,50"}));

    // An order with no related row: each heading, one empty line, totals of 0.
    w.Edit2->clear();
    // Order 701 has 4 m2 sold and nothing else, so the result is 2000 - 4 * 15 = 1940, which is
    // 97% of the sale.
    w.Edit1->setText("701");
    w.BitBtn1Click();
    const QStringList v = todas(previews.last());
    // One total line for each of the seven lists: issues, purchases, receivables, payables,
    // installations, commissions and RT. An empty list must still print its own.
    EXPECT_EQ(v.count("Total do Item:"), 7);
    EXPECT_TRUE(emOrdem(v, {"N. Saida", "0", "0,00", "Total do Item:", "0,00", "Demonstrativo de RT", "0,00",
                            "Total do Item:", "0,00", "Resultado:", "=", "1.940,00", "97,00"}));
}

}  // namespace
