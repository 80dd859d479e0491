// The seller commission report: the amount each seller sold in a period,
// charted, and the commission and orders printouts per seller.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "reports/Comissoes.h"
#include "reports/U_Relcomi.h"
#include "reports/U_Relcomi1.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

// Seeds sellers, orders and commissions so that each exclusion rule has a row of its own. March
// 2024 is the period under test. Of the seven orders, 500 to 503 count, and 504, 505 and 506 stay
// out for their date, their type and their missing payment terms. User 4 owns one row in each work
// table to show that a run by user 3 leaves other users alone.
class Relcomi : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        linhas::funcionario(1, "CARLOS").com("SETOR", "1").grava(env.t);
        linhas::funcionario(2, "ANA").com("SETOR", "1").grava(env.t);
        linhas::funcionario(3, "BRUNO").com("SETOR", "1").grava(env.t);   // sells nothing
        // Sector "6" marks a measurer, who must not appear among the sellers of sector "1".
        linhas::funcionario(4, "MEDIDOR").com("SETOR", "6").grava(env.t);
        linhas::cliente(10, "JOAO DA SILVA").grava(env.t);
        pedido(500, dia(5), "CARLOS", "10", 1000);
        pedido(501, dia(31), "ANA", "10", 250.5);     // the last day counts whole
        // Dated 15:00 on the 31st: a period that ended at midnight at the start of that day would
        // lose this order, and CARLOS would total 1000 instead of 1300.
        pedido(502, dia(31).addSecs(3600 * 15), "CARLOS", "99", 300);   // no such client
        pedido(503, dia(6), "SEM CADASTRO", "10", 80);   // a name no seller has
        pedido(504, dia(1, 4), "ANA", "10", 999);        // after the period
        pedido(505, dia(7), "ANA", "10", 777, "1");      // a quote
        // A slab withdrawal without payment terms: no sale.
        linhas::pedido(506, "10", "JOAO DA SILVA").com("DATA", dia(8)).com("VENDEDOR", "CARLOS").com("VALOR", 3528.0)
            .com("TIPO_V", QVariant()).grava(env.t);
        // Commissions: gross by commission date, net by payment date.
        comissao(1, "1", "1", dia(5), dia(2, 4), 50);
        // Paid and dated in March, so this one counts both ways. Gross takes commissions 1, 2 and
        // 4: 50 + 30 + 12.25 = 92.25. Net takes 2 and 5: 30 + 7 = 37, since 1 is paid in April and
        // 4 is not paid at all.
        comissao(2, "1", "1", dia(20), dia(21), 30);
        comissao(3, "1", "0", dia(20), dia(21), 999);   // TIPO "0" never counts
        comissao(4, "2", "2", dia(10), QDateTime(), 12.25);
        comissao(5, "2", "1", dia(1, 2), dia(15), 7);   // paid inside the period
        // Rows of another user stay as they are.
        linhas::linhaDeTrabalho("X_MOVPRAZO1", 900, 4).com("VENDEDOR", "OUTRO").com("TOTAL_VISTA", 1).grava(env.t);
        linhas::linhaDeTrabalho("X_MOVITEMP1", 900, 4).com("VENDEDOR", "OUTRO").grava(env.t);
    }

    void pedido(int codigo, const QDateTime& data, const QString& vendedor, const QString& codcli, double valor,
                const QString& tipo = "2")
    {
        linhas::movimento(codigo)
            .com("TIPO", tipo)
            .com("DATA", data)
            .com("VENDEDOR", vendedor)
            .com("CODCLI", codcli)
            .com("VALOR", valor)
            .grava(env.t);
    }
    // An invalid payment date is stored as null, which means not yet paid. The client name carries
    // the commission's code, so a printed "CLIENTE 4" identifies the exact row.
    void comissao(int codigo, const QString& codven, const QString& tipo, const QDateTime& data,
                  const QDateTime& pgto, double valor)
    {
        linhas::comissao(codigo, 500, tipo, codven, valor)
            .com("DATA", data)
            .com("DATA_PGTO", pgto.isValid() ? QVariant(pgto) : QVariant())
            .com("NOMCLI", QStringLiteral("CLIENTE %1").arg(codigo))
            .grava(env.t);
    }
};

TEST_F(Relcomi, GathersTheAmountPerSellerAndTheOrdersOfThePeriod)
{
    const int usuario = 3;
    kit::db::Transaction tr(&env.t.db());
    // Both ends of the period are inclusive, and the orders come back in code order: 502 is at
    // index 2 although 503 has the earlier date.
    const auto pedidos = reports::pedidosDoPeriodo(tr, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(pedidos.size(), 4u);
    EXPECT_EQ(pedidos[0].cliente, "JOAO DA SILVA");
    EXPECT_EQ(pedidos[2].codigo, 502);
    // An unknown client leaves the name empty; the order itself is kept and its amount still
    // counts.
    EXPECT_EQ(pedidos[2].cliente, "");
    // Totals are grouped by the seller name written in the order and sorted by it. SEM CADASTRO
    // therefore has an entry although no employee has that name.
    const auto vendidos = reports::vendidoPorVendedor(pedidos);
    ASSERT_EQ(vendidos.size(), 3u);
    EXPECT_EQ(vendidos[0].vendedor, "ANA");
    EXPECT_DOUBLE_EQ(vendidos[0].total, 250.5);
    EXPECT_EQ(vendidos[1].vendedor, "CARLOS");
    EXPECT_DOUBLE_EQ(vendidos[1].total, 1300);
    EXPECT_EQ(vendidos[2].vendedor, "SEM CADASTRO");

    // Both work tables are written in one call, the totals and the orders, under the given user.
    // The reads that follow go back to the tables, so they check what was stored and not the
    // vectors in memory.
    reports::gravaVendas(tr, usuario, vendidos, pedidos);
    EXPECT_EQ(reports::leVendidos(tr, usuario).size(), 3u);
    EXPECT_EQ(reports::lePedidos(tr, usuario).size(), 4u);
    const auto g = reports::graficoDeVendas(reports::leVendidos(tr, usuario));
    EXPECT_EQ(g.categories, QStringList({"ANA", "CARLOS", "SEM CADASTRO"}));
    EXPECT_EQ(g.series.at(0).values, std::vector<double>({250.5, 1300, 80}));

    // A second run replaces the user's rows and leaves another user's.
    reports::gravaVendas(tr, usuario, {}, {});
    EXPECT_TRUE(reports::leVendidos(tr, usuario).empty());
    // With nothing sold the chart has no series at all, not one empty series, so code that reads
    // the first series must check for this.
    EXPECT_TRUE(reports::graficoDeVendas({}).series.empty());
    tr.commit();
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVPRAZO1 where USUARIO = 4").toInt(), 1);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = 4").toInt(), 1);
}

// The order's client code names the client whose number, written out, it
// holds: spaces around it do not matter; anything else finds no client, and
// no code stops the report.
TEST_F(Relcomi, TheClientIsTheOneWhoseNumberTheCodeHolds)
{
    linhas::cliente(7, "MARIA SOUZA").grava(env.t);
    // Blanks around the code are dropped, so " 10 " finds client 10. "010", "+7" and "7.0" have
    // the value of a whole number but are not how that number is written, so they find no one.
    // "9999999999" is above 2147483647, the largest 32-bit integer, and must also end as not
    // found, without an error.
    const struct {
        const char* codcli;
        const char* cliente;
    } casos[] = {{"7", "MARIA SOUZA"}, {" 10 ", "JOAO DA SILVA"}, {"010", ""},       {"+7", ""},
                 {"7.0", ""},          {"ABC", ""},                {"9999999999", ""}, {"", ""}};
    int codigo = 600;
    // The counter is raised before use, so the cases become orders 601 to 608, in table order. The
    // check below relies on this to pair each result with its case.
    for (const auto& c : casos) pedido(++codigo, dia(9), "CARLOS", c.codcli, 1);
    kit::db::Transaction tr(&env.t.db());
    // A period of a single day. The fixture has no order on the 9th, so the result holds just the
    // orders added above.
    const auto pedidos = reports::pedidosDoPeriodo(tr, QDate(2024, 3, 9), QDate(2024, 3, 9));
    // An order whose client is not found must not drop out. The check is fatal because the loop
    // indexes the case table by the result's position.
    ASSERT_EQ(pedidos.size(), std::size(casos));
    for (size_t i = 0; i < pedidos.size(); ++i) {
        SCOPED_TRACE(casos[i].codcli);
        EXPECT_EQ(pedidos[i].codigo, 601 + static_cast<int>(i));
        EXPECT_EQ(pedidos[i].cliente, casos[i].cliente);
    }
}

TEST_F(Relcomi, CommissionsGrossByDateNetByPaymentDate)
{
    kit::db::Transaction tr(&env.t.db());
    // The expected amounts are listed from highest to lowest, the order into which the collected
    // ones are sorted before comparing.
    struct Caso {
        bool liquida;
        std::vector<double> valores;
    } casos[] = {{false, {50, 30, 12.25}}, {true, {30, 7}}};
    for (const auto& c : casos) {
        // The last option is a seller's code; left empty, it asks for every seller.
        reports::OpcoesComissao o{QDate(2024, 3, 1), QDate(2024, 3, 31), c.liquida, std::nullopt};
        const auto d = reports::reuneComissoes(tr, 3, o);
        // Each seller's rows, by date, as the printout reads them.
        QString vendedor;
        // The reader asks this function for the seller's code, and it captures the variable by
        // reference. One reader thus serves all sellers in turn, as long as the variable is set
        // before first() and outlives the reader.
        reports::ComissoesDaPessoa linhas(tr, d.opcoes, [&] { return vendedor; });
        std::vector<double> valores;
        for (const auto& v : d.vendedores) {
            vendedor = v.codigo;
            // Starts afresh for each seller, since dates are ordered only within one seller. An
            // invalid QDateTime sorts before a valid one, so the first row passes the comparison.
            QDateTime antes;
            for (linhas.first(); !linhas.eof(); linhas.next()) {
                EXPECT_EQ(linhas.atual().codven, v.codigo);
                EXPECT_LE(antes, linhas.atual().data);
                antes = linhas.atual().data;
                valores.push_back(linhas.atual().valor);
            }
        }
        // Rows arrive seller by seller, ANA's 12.25 before CARLOS's 50 and 30, so the amounts are
        // sorted to compare them regardless of seller.
        std::sort(valores.begin(), valores.end(), std::greater<>());
        EXPECT_EQ(valores, c.valores) << c.liquida;
        // BRUNO is listed without a commission of his own; the measurer is not.
        EXPECT_EQ(d.vendedores.size(), 3u);   // the sellers only, by name
        EXPECT_EQ(d.vendedores[0].nome, "ANA");
        EXPECT_FALSE(d.semTitulo);
    }
    // The same gross period for seller "2" alone. The list shrinks to ANA and semTitulo turns
    // true, although the title text is still filled in.
    reports::OpcoesComissao um{QDate(2024, 3, 1), QDate(2024, 3, 31), false, QString("2")};
    const auto d = reports::reuneComissoes(tr, 3, um);
    ASSERT_EQ(d.vendedores.size(), 1u);
    EXPECT_EQ(d.vendedores[0].nome, "ANA");
    EXPECT_TRUE(d.semTitulo);
    EXPECT_EQ(d.titulo, "Comissão Bruta Sobre Vendas no Período de:  01/03/2024    Até   31/03/2024");
}

TEST_F(Relcomi, TypedPeriodProcessesChartsAndPrintsBothLists)
{
    TF_Relcomi w;
    F_Relcomi = &w;
    w.runShow();
    // Printing waits for processing: the button is enabled only after BitBtn1Click has gathered
    // the period.
    EXPECT_FALSE(w.BitBtn3->isEnabled());
    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.MaskEdit1);
        // Only digits are typed, and the Return between them moves on to the closing date.
        tela.digita("01032024\r31032024");
    }
    w.BitBtn1Click();
    EXPECT_TRUE(w.BitBtn3->isEnabled());
    EXPECT_EQ(w.grafico.categories, QStringList({"ANA", "CARLOS", "SEM CADASTRO"}));
    // Three names with sales in one table, four orders in the other, while user 4 keeps the seeded
    // row.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVPRAZO1 where USUARIO = 3").toInt(), 3);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = 3").toInt(), 4);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVPRAZO1 where USUARIO = 4").toInt(), 1);

    // The commission list, gross: every seller a group, BRUNO empty.
    w.BitBtn3Click();
    ASSERT_EQ(previews.count(), 1);
    QStringList t = pageTexts(previews.last(), 0);
    // The last column runs on within a seller: CARLOS shows 50, then 50 + 30 = 80. The closing
    // total adds ANA's 12.25 and makes 92.25.
    EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA",
                            "Comissão Bruta Sobre Vendas no Período de:  01/03/2024    Até   31/03/2024", "ANA",
                            "CLIENTE 4", "12,25", "12,25", "BRUNO", "CARLOS", "CLIENTE 1", "50,00", "50,00",
                            "CLIENTE 2", "30,00", "80,00", "TOTAL....:", "92,25"}));
    EXPECT_FALSE(t.contains("999,00"));
    bool grafico = false;
    // Page items are a variant, so the chart is looked for by type, wherever it stands on the
    // first page.
    for (const auto& item : previews.last().pages[0].items)
        grafico = grafico || std::holds_alternative<kit::report::ChartItem>(item);
    EXPECT_TRUE(grafico);

    // Net, and the dates changed after processing: the commissions follow
    // the new dates at print time.
    w.CheckBox3->setChecked(true);
    // Ticking net unticks gross: the two boxes exclude each other.
    EXPECT_FALSE(w.CheckBox2->isChecked());
    w.BitBtn3Click();
    t = pageTexts(previews.last(), 0);
    EXPECT_TRUE(emOrdem(t, {"Comissão Líquida Sobre Vendas no Período de:  01/03/2024    Até   31/03/2024", "ANA",
                            "CLIENTE 5", "7,00", "CARLOS", "CLIENTE 2", "30,00", "TOTAL....:", "37,00"}));

    // The orders per seller: a name with no seller prints in no group.
    w.CheckBox4->setChecked(true);
    w.BitBtn3Click();
    t = pageTexts(previews.last(), 0);
    // Sellers come from the registry here, so BRUNO has a heading without orders, and order 503,
    // charted under SEM CADASTRO, is missing. CARLOS runs from 1000 to 1300.
    EXPECT_TRUE(emOrdem(t, {"Vendas no Período de: 01/03/2024    Até   31/03/2024", "ANA", "31/03/2024",
                            "JOAO DA SILVA", "501", "250,50", "BRUNO", "CARLOS", "500", "1.000,00", "1.000,00", "502",
                            "300,00", "1.300,00"}));
    EXPECT_FALSE(t.contains("503"));

    // The preview lays the pages out again: each seller's orders are read again.
    kit::db::Transaction tr(&env.t.db());
    // The report is built on the open transaction and reads from it while generating, so the
    // transaction has to outlive it. That is why it is declared first.
    TF_Relcomi2 r(tr, reports::reunePedidos(tr, 3, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt));
    const QStringList uma = pageTexts(r.QuickRep1.generate(), 0);
    EXPECT_TRUE(emOrdem(uma, {"ANA", "JOAO DA SILVA", "250,50", "BRUNO", "CARLOS", "500", "502", "1.300,00"}));
    // The second layout must equal the first; a reader left at its end by the first pass would
    // give empty groups.
    EXPECT_EQ(pageTexts(r.QuickRep1.generate(), 0), uma);
}

TEST_F(Relcomi, AnUnreadableDateRunsNothing)
{
    TF_Relcomi w;
    F_Relcomi = &w;
    w.runShow();
    // February has no 31st. The closing date is valid, so the refusal can only come from this
    // field.
    w.MaskEdit1->setText("31/02/2024");
    w.MaskEdit2->setText("31/03/2024");
    // The click is expected to fail, so it runs inside guard, unlike the direct calls in the other
    // tests, and the message is checked next.
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(kDataInvalidaRelcomi);
    // No row for user 3 means the dates are checked before anything is written.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVPRAZO1 where USUARIO = 3").toInt(), 0);
    EXPECT_FALSE(w.BitBtn3->isEnabled());
}

}  // namespace
