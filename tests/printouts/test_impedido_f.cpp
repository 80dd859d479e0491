// The room layout: each room's lines as text with one value each and the
// room's total, without quantities or unit prices.
#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "printouts/U_Impedido_f.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

namespace {

using folhas::emOrdem;

// Prints the room layout and checks that lines, room totals and money totals come out in the right
// rooms and on the right pages. SetUp adds party data and two rooms to what the base fixture
// prepares and composes them in one transaction; tudo joins the texts of all pages for the tests
// that do not look at page breaks. The option tests change fonte.d before printing, the long-room
// test first adds a third room, and the last one calls the placement function without a document.
class LayoutPorSala : public folhas::Folha {
protected:
    void SetUp() override
    {
        // Goes first, since the seller, the number 345 and the client expected on the page are not
        // set below but come from the base.
        folhas::Folha::SetUp();
        auto& d = fonte.d;
        d.controle = QString(40, 'F');
        d.contato = "JOANA";
        d.obra = "RESIDENCIA SOL";
        d.endereco = "RUA DAS PEDRAS, 5";
        d.bairro = "BATEL";
        d.cidade = "CURITIBA";
        d.cep = "80000-000";
        d.uf = "PR";
        d.prazoEntrega = "15";
        // Matches the lines saved below: 600.50 for COZINHA plus 50.50 for BANHEIRO is 651, less 1
        // gives 650.
        d.totalVendas = 651;
        d.desconto = 1;
        d.totalGeral = 650;
        kit::db::Transaction tr(&env.t.db());
        // Saves through the one open transaction, so the lines count only once the commit at the
        // end is reached. Each line gets quantity 3 and area 4, so that "3,00" or "4,00" on the
        // page would give away a printed quantity.
        auto item = [&](const char* sala, const char* descricao, double total) {
            sales::ItemTrabalho it;
            it.usuario = fonte.d.usuario;
            it.ambiente = sala;
            it.linha = "1";
            it.codProduto = "0";
            it.nFabricante = "000000001";
            it.descricao = descricao;
            it.descricao1 = "POLIDO";
            it.qtde = 3;
            it.qtdeM2 = 4;
            it.totalVista = total;
            it.um = "M2";
            it.un = "M2";
            it.comprimento = 2;
            it.largura = 2;
            sales::gravaItem(tr, it);
        };
        item("COZINHA", "BANCADA GRANITO VERDE", 100);
        item("COZINHA", "FRONTAO GRANITO VERDE", 200);
        item("COZINHA", "SOLEIRA GRANITO VERDE", 300.5);
        item("BANHEIRO", "LAVATORIO MARMORE BRANCO", 50.5);
        // A service line worth 0: it prints without its leading dot, with "0,00" as its value, and
        // adds nothing to the room total.
        item("BANHEIRO", ". RODOPIA", 0);
        sales::compoeSalas(tr, fonte.d.usuario);
        sales::compoeLinhas(tr, fonte.d.usuario);
        tr.commit();
    }

    QStringList tudo()
    {
        QStringList t;
        for (const QStringList& p : imprime("TF_Impedido_f")) t += p;
        return t;
    }
};

TEST_F(LayoutPorSala, EachRoomListsEveryLineWithItsValueAndTheRoomTotal)
{
    const QStringList t = tudo();
    EXPECT_TRUE(emOrdem(t, {"Vendedor: CARLOS", "ORÇAMENTO", "Numero.: 345", "Nome do Cliente:", "MARIA DA SILVA",
                            "A/C de................:", "JOANA", "Nome da Obra...:", "RESIDENCIA SOL",
                            "Endereço..........:", "RUA DAS PEDRAS, 5", "Bairro...............:", "BATEL",
                            "Cidade:", "CURITIBA", "CEP:", "80000-000", "UF:", "PR"}));
    // The order of the rooms is left open. Each room's texts are cut out from its name to the next
    // room's, or to the end of the document for the room that comes last.
    const int cozinha = t.indexOf("COZINHA"), banheiro = t.indexOf("BANHEIRO");
    // indexOf gives -1 for a missing room, and cutting from there would mix up the rooms, so the
    // test stops.
    ASSERT_GE(cozinha, 0);
    ASSERT_GE(banheiro, 0);
    const QStringList primeira = cozinha < banheiro ? t.mid(cozinha, banheiro - cozinha) : t.mid(cozinha);
    EXPECT_TRUE(emOrdem(primeira, {"BANCADA GRANITO VERDE POLIDO", "100,00", "FRONTAO GRANITO VERDE POLIDO", "200,00",
                                   "SOLEIRA GRANITO VERDE POLIDO", "300,50", "Total do Ambiente.:", "600,50"}));
    const QStringList segunda = banheiro < cozinha ? t.mid(banheiro, cozinha - banheiro) : t.mid(banheiro);
    EXPECT_TRUE(emOrdem(segunda, {"LAVATORIO MARMORE BRANCO POLIDO", "50,50", " RODOPIA POLIDO", "0,00",
                                  "Total do Ambiente.:", "50,50"}));
    EXPECT_TRUE(emOrdem(t, {"Sub-Total", "651,00", "(-)Desconto...............:", "1,00", "Valor Total...........R$:",
                            "650,00", "15 Dias Úteis"}));
    // No quantities, units or unit prices; no weight, IPI or dollar captions.
    for (const char* ausente : {"3,00", "4,00", "M2", "Qtde.:", "Vl.Unit.", "Peso:", "Valores em Dolar",
                                "(+)IPI.........................:", "Vlr. do Conj.:", "Digitador: "})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
}

TEST_F(LayoutPorSala, OptionBoxesHideLineValuesOrTheMoneyTotals)
{
    // "Imagem Padrão": no line values, the room totals still print.
    fonte.d.caixas.imagemPadrao = true;
    QStringList t = tudo();
    EXPECT_FALSE(t.contains("100,00"));
    EXPECT_FALSE(t.contains("300,50"));
    EXPECT_TRUE(emOrdem(t, {"SOLEIRA GRANITO VERDE POLIDO", "Total do Ambiente.:", "600,50"}));

    // "Valores": line values print, room totals and money totals do not.
    fonte.d.caixas.imagemPadrao = false;
    fonte.d.caixas.valores = true;
    // Set to show that the IPI line prints even while "Valores" hides the other money totals.
    fonte.d.ipi = 7;
    t = tudo();
    EXPECT_TRUE(t.contains("300,50"));
    for (const char* ausente : {"Total do Ambiente.:", "600,50", "Sub-Total", "Valor Total...........R$:", "650,00"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
    EXPECT_TRUE(emOrdem(t, {"(+)IPI.........................:", "7,00"}));
}

TEST_F(LayoutPorSala, VariantFourSetsTheValueUnderTheTextOfLinesAboveZero)
{
    fonte.d.caixas.variante4 = true;
    const QStringList t = tudo();
    EXPECT_TRUE(emOrdem(t, {"BANCADA GRANITO VERDE POLIDO", "Vlr. do Conj.:", "100,00", "Total do Ambiente.:"}));
    EXPECT_EQ(t.count("Vlr. do Conj.:"), 4);   // the zero-valued service line has none
    const int servico = t.indexOf(" RODOPIA POLIDO");
    ASSERT_GE(servico, 0);
    EXPECT_NE(t.value(servico + 1), "Vlr. do Conj.:");
}

TEST_F(LayoutPorSala, ALongRoomRunsOnOverPagesWithEveryLineOnceAndTheHeadingOnEachPage)
{
    kit::db::Transaction tr(&env.t.db());
    double soma = 0;
    for (int i = 1; i <= 90; ++i) {
        sales::ItemTrabalho it;
        it.usuario = fonte.d.usuario;
        it.ambiente = "SALA";
        it.linha = "1";
        it.codProduto = "0";
        it.nFabricante = "000000001";
        it.descricao = QStringLiteral("PISO %1").arg(i, 3, 10, QLatin1Char('0'));
        it.descricao1 = "LEVIGADO";
        it.qtde = 1;
        // Gives each line its own value, from 1.25 to 90.25. Quarters are exact in a double, so
        // soma ends at exactly 4095 + 22.5 = 4117.5.
        it.totalVista = i + 0.25;
        it.um = "M2";
        soma += it.totalVista;
        sales::gravaItem(tr, it);
    }
    // SetUp composed before SALA had any lines, so both steps are run again.
    sales::compoeSalas(tr, fonte.d.usuario);
    sales::compoeLinhas(tr, fonte.d.usuario);
    tr.commit();

    const std::vector<QStringList> paginas = imprime("TF_Impedido_f");
    ASSERT_GT(paginas.size(), 1u);
    QStringList t;
    for (const QStringList& p : paginas) {
        EXPECT_TRUE(emOrdem(p, {"Vendedor: CARLOS", "Numero.: 345"}));
        t += p;
    }
    QStringList esperado = {"SALA"};
    for (int i = 1; i <= 90; ++i) {
        const QString linha = QStringLiteral("PISO %1 LEVIGADO").arg(i, 3, 10, QLatin1Char('0'));
        // Counted over all pages, so a line lost or repeated at a page break shows up.
        EXPECT_EQ(t.count(linha), 1) << linha.toStdString();
        esperado << linha << kit::text::formatFloat("#########,0.00", i + 0.25);
    }
    esperado << "Total do Ambiente.:" << kit::text::formatFloat("#########,0.00", soma);
    EXPECT_TRUE(emOrdem(t, esperado));
}

TEST(LayoutPorSalaConjunto, WidthAndFontGiveThePlaceOfTheSetValue)
{
    // Neighbouring widths fix where a step ends: at font 8 the result changes between 946 and 947,
    // at font 10 between 893 and 894 and again between 1313 and 1314. The font matters too: at
    // width 500 font 8 is already on the second step, topo 18, while font 10 is still on the
    // first, topo 2.
    struct Caso {
        int fonte;
        double largura;
        int topo, traco, brancos;
    } casos[] = {
        {8, 100, 2, 19, 4},    {8, 474, 18, 31, 4},   {8, 500, 18, 31, 4},  {8, 946, 18, 31, 4},
        {8, 947, 30, 44, 8},   {10, 300, 2, 19, 4},   {10, 500, 2, 19, 4},  {10, 546, 18, 31, 4},
        {10, 893, 18, 31, 4},  {10, 894, 34, 50, 8},  {10, 1313, 34, 50, 8}, {10, 1314, 56, 73, 12},
    };
    for (const Caso& c : casos) {
        const auto p = TF_Impedido_f::posicaoConjunto(c.fonte, c.largura);
        EXPECT_EQ(p.topoValor, c.topo) << c.fonte << " " << c.largura;
        EXPECT_EQ(p.topoTraco, c.traco) << c.fonte << " " << c.largura;
        EXPECT_EQ(p.brancos, c.brancos) << c.fonte << " " << c.largura;
    }
}

}  // namespace
