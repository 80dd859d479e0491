// The print lines of the product and service window in its four
// compositions, and what its print command prints by settings and boxes.
#include "kit/db/Db.h"
#include "sales/ComposicaoProdutos.h"
#include "sales/ImpressaoProdutos.h"
#include "sales/Itens.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using sales::ComposicaoLinhas;
using sales::ItemComposto;
using sales::ItemTrabalho;
using sales::LinhaComposta;

namespace {

// nFabricante is NF- plus the first three letters of the description, so an expected NF-Cub names
// the item a line took it from. Both unit fields start equal, and the tests check that a
// composition changes them together.
ItemTrabalho item(const QString& ambiente, const QString& junta, const QString& linha, const QString& d,
                  const QString& d1, double total, double qtde = 1, double comp = 0, double larg = 0, double m2 = 0)
{
    ItemTrabalho it;
    it.ambiente = ambiente;
    it.junta = junta;
    it.linha = linha;
    it.descricao = d;
    it.descricao1 = d1;
    it.totalVista = total;
    it.qtde = qtde;
    it.comprimento = comp;
    it.largura = larg;
    it.qtdeM2 = m2;
    it.um = linha == "1" ? "M2" : "SV";
    it.un = it.um;
    it.nFabricante = "NF-" + d.left(3);
    return it;
}

// A kitchen with a worded sink top and its polishing, a marked sill with
// its labour, a sink of the next room carrying the same mark, and a floor
// sold by area.
std::vector<ItemComposto> documento()
{
    std::vector<ItemComposto> v;
    // The items share condPgto 2 and nVendas 77, which each composed line must carry over.
    for (const ItemTrabalho& it :
         {item("COZINHA", "", "1", "Pia, em granito polido", "Preto São Gabriel", 500, 2, 1.2, 0.6),
          item("COZINHA", "", "3", "Polimento", "", 50),
          item("COZINHA", "A", "1", "Soleira", "", 100, 2, 1.2, 0.15),
          item("COZINHA", "A", "4", "Colocação", "", 30),
          item("SALA", "A", "2", "Cuba", "", 200),
          item("SALA", "", "1", "Piso", "", 1000, 1, 1, 1, 12.5)})
        v.push_back({it, "2", 77});
    return v;
}

struct Esperada {
    QString texto;
    double total;
    QString ambiente;
    QString um;
    QString marca;
};

TEST(ComposicaoProdutos, EachCompositionBreaksAndWordsTheLinesItsOwnWay)
{
    const QString pia = "Pia, em granito polido Preto São Gabriel";
    // The same six items go through all four compositions. Simples lets a service join the item
    // before it: 500 + 50 = 550 and 100 + 30 = 130. Juntas also folds in an item whose junta mark
    // repeats, 130 + 200 = 330, and sets the unit to UN. SalasJuntas breaks the same way but words
    // the lines with quantities and measures. SalasDescritas breaks as Simples does and moves a
    // mark's total to its last line, leaving 0 on the earlier one.
    const struct {
        ComposicaoLinhas c;
        std::vector<Esperada> linhas;
    } casos[] = {
        {ComposicaoLinhas::Simples,
         {{pia + " - Polimento", 550, "COZINHA", "M2", "NF-Pol"},
          {"Soleira  - Colocação", 130, "COZINHA", "M2", "NF-Col"},
          {"Cuba ", 200, "SALA", "SV", "NF-Cub"},
          {"Piso ", 1000, "SALA", "M2", "NF-Pis"}}},
        // The sink's mark repeats the sill's: it joins the kitchen's line
        // and moves it into its own room.
        {ComposicaoLinhas::Juntas,
         {{pia + " - Polimento", 550, "COZINHA", "UN", "NF-Pol"},
          {"Soleira  - Colocação - Cuba", 330, "SALA", "UN", "NF-Cub"},
          {"Piso ", 1000, "SALA", "UN", "NF-Pis"}}},
        {ComposicaoLinhas::SalasJuntas,
         {{"2 Pia, em granito polido - 1,20 X 0,60 - Preto São Gabriel.  - Polimento ", 550, "COZINHA", "UN", ""},
          {"2 Soleira - 1,20 X 0,15.  - Colocação  - Cuba ", 330, "SALA", "UN", "A"},
          {"12,50 M2 - Piso. ", 1000, "SALA", "UN", ""}}},
        // Lines as plain; the two lines of mark "A" total on the last.
        {ComposicaoLinhas::SalasDescritas,
         {{"2 Pia, Preto São Gabriel - em granito polido = 1,2 X 0,6. Polimento", 550, "COZINHA", "M2", ""},
          {"2 Soleira - 1,20 X 0,15. Colocação", 0, "COZINHA", "M2", "A"},
          {" - Cuba ", 330, "SALA", "SV", "A"},
          {"12,50 M2 - Piso. ", 1000, "SALA", "M2", ""}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.c));
        const auto linhas = sales::linhasDeImpressaoProdutos(documento(), caso.c, true);
        ASSERT_EQ(linhas.size(), caso.linhas.size());
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            SCOPED_TRACE(i);
            const LinhaComposta& l = linhas[i];
            const Esperada& e = caso.linhas[i];
            EXPECT_EQ(l.histMod3, e.texto);
            EXPECT_DOUBLE_EQ(l.totalVista, e.total);
            EXPECT_EQ(l.ambiente, e.ambiente);
            EXPECT_EQ(l.um, e.um);
            EXPECT_EQ(l.un, e.um);
            // The first two compositions leave the last joined item's own nFabricante here; the
            // other two put the junta mark in it, the field by which totaisDeGrupo groups.
            EXPECT_EQ(l.nFabricante, e.marca);
            EXPECT_EQ(l.condPgto, "2");
            EXPECT_EQ(l.nVendas, 77);
        }
        // The worded lines write no description; the others the opening item's.
        EXPECT_EQ(linhas[0].descricao, caso.c == ComposicaoLinhas::SalasDescritas ? QString() : pia);
        // Joining a service adds up the money but not the pieces: the slab's quantity of 2 and
        // length of 1.2 stay, though the polishing has a quantity of 1.
        EXPECT_DOUBLE_EQ(linhas[0].qtde, 2);
        EXPECT_DOUBLE_EQ(linhas[0].comprimento, 1.2);
    }
}

TEST(ComposicaoProdutos, AServiceOpeningTheDocumentOpensItsLineAsTheFirstItem)
{
    const std::vector<ItemComposto> itens{{item("", "", "4", "Colocação", "", 80), "", 0},
                                          {item("", "", "3", "Frete", "", 20), "", 0}};
    // Whatever the composition, Frete joins the line that Colocação opened, 80 + 20 = 100. The
    // line keeps linha 4 from the opening item, though Frete is of linha 3.
    for (ComposicaoLinhas c : {ComposicaoLinhas::Simples, ComposicaoLinhas::Juntas, ComposicaoLinhas::SalasJuntas,
                               ComposicaoLinhas::SalasDescritas}) {
        const auto linhas = sales::linhasDeImpressaoProdutos(itens, c, false);
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_DOUBLE_EQ(linhas[0].totalVista, 100);
        EXPECT_EQ(linhas[0].linha, "4");
    }
    // The opening service is worded as an item, with the dash in front, while the one that joins
    // adds only its description.
    EXPECT_EQ(sales::linhasDeImpressaoProdutos(itens, ComposicaoLinhas::SalasDescritas, false)[0].histMod3,
              " - Colocação Frete");
}

TEST(ComposicaoProdutos, WordedAndMeasuredTexts)
{
    // Each row gives an item with its expected textoDescrito and textoDeMedidas. For linha 1 the
    // measured text starts with the quantity and shows sizes with two decimals, so 1.2 by 0.15
    // becomes 1,20 X 0,15; the 1 by 1 Piso shows its area of 1234.5 instead, as 1.234,50 M2. Items
    // of linha 2 start with a dash and show no numbers. Where the description has one usable
    // comma, the worded text puts descricao1 between the parts before and after it.
    const struct {
        ItemTrabalho it;
        QString descrito, medidas;
    } casos[] = {
        {item("", "", "1", "Soleira", "Granito Branco", 0, 2, 1.2, 0.15), "",
         "2 Soleira - 1,20 X 0,15 - Granito Branco. "},
        {item("", "", "1", "Piso, polido", "Branco", 0, 1, 1, 1, 1234.5), "1.234,50 M2 - Piso, Branco - polido. ",
         "1.234,50 M2 - Piso, polido - Branco. "},
        // Two commas in reach give two texts; one at position 2 gives none.
        {item("", "", "2", "Tampo, frontão, saia", "Preto", 0), " - Tampo, frontão, saia, Preto. - Tampo, frontão, saia, Preto.",
         " - Tampo, frontão, saia Preto"},
        {item("", "", "1", "A,bc", "Y", 0, 3, 2, 1), "", "3 A,bc - 2,00 X 1,00 - Y. "},
        {item("", "", "2", "Cuba", "", 0), " - Cuba ", " - Cuba "},
        {item("", "", "", "Sem linha", "", 0), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.it.descricao.toStdString());
        EXPECT_EQ(sales::textoDescrito(c.it), c.descrito);
        EXPECT_EQ(sales::textoDeMedidas(c.it), c.medidas);
    }
    // Beyond position 41 a comma does not count; the text after one is cut at 59.
    ItemTrabalho longe = item("", "", "2", QString(41, 'x') + ",y", "Z", 0);
    EXPECT_EQ(sales::textoDescrito(longe), "");
    // Here the comma sits at position 3 and does count. Of the 70 letters after it 55 remain, and
    // the sizes print as 2 X 3, without the fixed decimals of textoDeMedidas.
    ItemTrabalho corte = item("", "", "1", "Ab," + QString(70, 'r'), "Z", 0, 1, 2, 3);
    EXPECT_EQ(sales::textoDescrito(corte), "1 Ab, Z - " + QString(55, 'r') + " = 2 X 3. ");
}

TEST(ComposicaoProdutos, AGroupTotalsOnItsLastLine)
{
    // The lines of B are the first, third and fourth: 10 + 20 + 30 = 60 goes to the last of them
    // and the others drop to 0. The line between them keeps its 7 and does not split the group, so
    // a group's lines need not be adjacent.
    std::vector<LinhaComposta> linhas(4);
    const std::pair<QString, double> dados[] = {{"B", 10}, {"", 7}, {"B", 20}, {"B", 30}};
    for (std::size_t i = 0; i < 4; ++i) {
        linhas[i].nFabricante = dados[i].first;
        linhas[i].totalVista = dados[i].second;
    }
    sales::totaisDeGrupo(linhas);
    // The sum is taken over the values already moved, 0 + 0 + 60, and so lands on 60 again.
    sales::totaisDeGrupo(linhas);   // a second visit changes nothing
    EXPECT_DOUBLE_EQ(linhas[0].totalVista, 0);
    EXPECT_DOUBLE_EQ(linhas[1].totalVista, 7);
    EXPECT_DOUBLE_EQ(linhas[2].totalVista, 0);
    EXPECT_DOUBLE_EQ(linhas[3].totalVista, 60);
}

TEST(ComposicaoProdutos, TheBoxesChooseTheComposition)
{
    EXPECT_EQ(sales::composicaoDasCaixas(false, false), ComposicaoLinhas::Simples);
    EXPECT_EQ(sales::composicaoDasCaixas(true, false), ComposicaoLinhas::Juntas);
    EXPECT_EQ(sales::composicaoDasCaixas(true, true), ComposicaoLinhas::SalasJuntas);
    EXPECT_EQ(sales::composicaoDasCaixas(false, true), ComposicaoLinhas::SalasDescritas);
}

TEST(ComposicaoProdutos, TheUsersPrintLinesAreRewrittenAndNoOneElsesAreTouched)
{
    kit::test::TestDb t;
    auto grava = [&](int usuario, const ItemTrabalho& base) {
        ItemTrabalho it = base;
        it.usuario = usuario;
        kit::db::Transaction tr(&t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    };
    // With descricao1 the text reaches 55 + 25 = 80 characters, so the cut to 60 shows in
    // descricao while histMod3 keeps it whole.
    const QString longa = QString("Bancada de cozinha em granito com frontão e saia")   // 48
                          + " polida";
    grava(3, item("COZINHA", "", "1", longa, "Branco Itaúnas acetinado", 900, 1, 2, 0.6));
    grava(3, item("COZINHA", "", "4", "Colocação", "", 100));
    grava(4, item("SALA", "", "1", "Piso", "", 50, 1, 1, 1, 3));
    {
        // User 4's line is committed first, so it already exists when user 3's lines are rewritten
        // below and would be seen to vanish if the rewriting took in other users.
        kit::db::Transaction tr(&t.db());
        sales::compoeLinhasProdutos(tr, 4, ComposicaoLinhas::Simples, false);
        tr.commit();
    }
    // If the first run's lines were not removed, the second would leave user 3 with two.
    for (int vez = 0; vez < 2; ++vez) {
        kit::db::Transaction tr(&t.db());
        sales::compoeLinhasProdutos(tr, 3, ComposicaoLinhas::Juntas, true);
        tr.commit();
    }
    kit::db::Transaction tr(&t.db());
    const auto minhas = sales::leLinhas(tr, sales::Tabela::Impressao, 3);
    ASSERT_EQ(minhas.size(), 1u);
    EXPECT_EQ(minhas[0].descricao, (longa + " Branco Itaúnas acetinado").left(60));
    EXPECT_EQ(minhas[0].histMod3, longa + " Branco Itaúnas acetinado - Colocação");
    EXPECT_EQ(minhas[0].um, "UN");
    EXPECT_DOUBLE_EQ(minhas[0].totalVista, 1000);
    const auto dele = sales::leLinhas(tr, sales::Tabela::Impressao, 4);
    ASSERT_EQ(dele.size(), 1u);
    EXPECT_EQ(dele[0].histMod3, "Piso ");
}

// Two sellers print at once at two workstations: each one's work rows are
// rewritten in a transaction still open while the other's runs, and
// neither waits for nor touches the other's.
TEST(ComposicaoProdutos, TwoSellersComposingAtOnceOnTheServerKeepTheirOwnRows)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    kit::test::linhas::produto(7, "GRANITO").grava(env.t);
    // The service lies in another room than the slab and still joins its line, so each user ends
    // with one print line: a change of room alone does not open a new one.
    for (int usuario : {3, 4}) {
        kit::db::Transaction tr(&env.t.db());
        for (const ItemTrabalho& base : {item("COZINHA", "", "1", "Bancada", "", 500, 1, 2, 0.6),
                                         item(QString("SALA %1").arg(usuario), "", "4", "Colocação", "", 80)}) {
            ItemTrabalho it = base;
            it.usuario = usuario;
            it.codProduto = it.linha == "1" ? "7" : "20";
            sales::gravaItem(tr, it);
        }
        tr.commit();
    }
    servidor.recebe(env);
    auto aqui = servidor.conecta();
    // Each transaction belongs to its own connection, and both stay open until all the composing
    // is done, so each runs beside the other's uncommitted rows.
    kit::db::Transaction a(aqui.get()), b(&servidor.outra());
    // With rec_version a read takes the last committed version of a row that the other transaction
    // has changed, and with nowait a lock conflict raises an error at once. A clash between the
    // two users therefore fails the test and does not leave it hanging.
    for (kit::db::Transaction* t : {&a, &b}) t->setParams({"read_committed", "rec_version", "nowait"});
    // The second round rewrites rows that the same transaction wrote in the first and has not
    // committed yet, so a user's own pending work must be replaced as well.
    for (int vez = 0; vez < 2; ++vez) {
        sales::compoeSalas(a, 3);
        sales::compoeSalas(b, 4);
        sales::compoeLinhasProdutos(a, 3, ComposicaoLinhas::SalasJuntas, false);
        sales::compoeLinhasProdutos(b, 4, ComposicaoLinhas::Simples, false);
        sales::compoeResumo(a, 3);
        sales::compoeResumo(b, 4);
    }
    a.commit();
    b.commit();
    kit::db::Transaction l(aqui.get());
    const auto de3 = sales::leLinhas(l, sales::Tabela::Impressao, 3);
    const auto de4 = sales::leLinhas(l, sales::Tabela::Impressao, 4);
    ASSERT_EQ(de3.size(), 1u);
    ASSERT_EQ(de4.size(), 1u);
    EXPECT_EQ(de3[0].histMod3, "1 Bancada - 2,00 X 0,60.  - Colocação ");
    EXPECT_EQ(de4[0].histMod3, "Bancada  - Colocação");
    // compoeResumo ran last, so the rooms written by compoeSalas have given way to the linha
    // groups 1 and 4.
    EXPECT_EQ(sales::leSalas(l, 3), QStringList({"1", "4"}));
    // Products 7 and 20 make one summary line each.
    EXPECT_EQ(sales::leLinhas(l, sales::Tabela::Resumo, 4).size(), 2u);
}

// ---------------------------------------------------------------------------

TEST(PlanoProdutos, TheSettingsTheKindAndTheBoxesChooseThePrintoutsInOrder)
{
    using sales::ConfiguracaoProdutos;
    auto orcamento = [](int modelo) {
        ConfiguracaoProdutos c;
        c.pedido = "1";
        c.controle = QString(40, 'F');
        c.nDiasLim = modelo;
        return c;
    };
    auto pedido = [&](int modelo) {
        ConfiguracaoProdutos c = orcamento(modelo);
        c.ehPedido = true;
        return c;
    };
    // Takes the configuration by value and returns the changed copy, so calls can be nested and
    // the rows of the table stay independent of one another.
    auto com = [](ConfiguracaoProdutos c, const std::function<void(ConfiguracaoProdutos&)>& f) {
        f(c);
        return c;
    };
    auto imagens = [](ConfiguracaoProdutos& c) { c.controle[15] = 'V'; };
    // Switches on the companion printouts together; maoDeObra has to be above zero because the
    // check list depends on it.
    auto todos = [](ConfiguracaoProdutos& c) {
        c.conferencia = c.resumo = c.checkL = c.contrato = c.forma = c.odProducao = "1";
        c.direitoResumo = true;
        c.dicas = c.contratoServico = true;
        c.maoDeObra = 10;
    };
    // The rows fix the precedence: on a quote six wins over pictures, and pictures win over the
    // model. A quote leaves out TF_Conferencia, TF_Check_L, TF_Normas, TF_Conven and TF_Contpro,
    // while TF_Resumo, TF_Dicas and TF_Contserv run for both kinds. With pedido "0" an order loses
    // its document and TF_Conferencia, and the rest still runs.
    const struct {
        const char* caso;
        ConfiguracaoProdutos c;
        QStringList esperado;
    } casos[] = {
        {"model 1", orcamento(1), {"TF_Impedido"}},
        {"model 2", orcamento(2), {"TF_Impedido_a"}},
        {"model 3", orcamento(3), {"TF_Impedido_b"}},
        {"model 4", orcamento(4), {"TF_impedido_c"}},
        {"model 5", orcamento(5), {"TF_impedido_d"}},
        {"model 6", orcamento(6), {"TF_Impedido_e"}},
        {"model 7", orcamento(7), {}},
        {"pictures", com(orcamento(7), imagens), {"TF_Impedido_im"}},
        {"six before pictures", com(com(orcamento(4), imagens), [](auto& c) { c.seis = true; }), {"TF_Impedido_f"}},
        {"order model 3", pedido(3), {"TF_Impevenda_a"}},
        {"order model 0", pedido(0), {}},
        {"order with six", com(pedido(4), [](auto& c) { c.seis = true; }), {"TF_Impevenda_a"}},
        {"order pictures", com(pedido(9), imagens), {"TF_Impevenda_im"}},
        {"order, everything",
         com(pedido(2), todos),
         {"TF_Impevenda_a", "TF_Conferencia", "TF_Resumo", "TF_Check_L", "TF_Normas", "TF_Conven", "TF_Contpro",
          "TF_Dicas", "TF_Contserv"}},
        {"quote, everything: no order sheets", com(orcamento(1), todos),
         {"TF_Impedido", "TF_Resumo", "TF_Dicas", "TF_Contserv"}},
        {"order without labour: no check list",
         com(com(pedido(2), todos), [](auto& c) { c.maoDeObra = 0; }),
         {"TF_Impevenda_a", "TF_Conferencia", "TF_Resumo", "TF_Normas", "TF_Conven", "TF_Contpro", "TF_Dicas",
          "TF_Contserv"}},
        {"summary without its right", com(com(pedido(2), todos), [](auto& c) { c.direitoResumo = false; }),
         {"TF_Impevenda_a", "TF_Conferencia", "TF_Check_L", "TF_Normas", "TF_Conven", "TF_Contpro", "TF_Dicas",
          "TF_Contserv"}},
        {"document not printed: summary and companions still run",
         com(com(pedido(2), todos), [](auto& c) { c.pedido = "0"; }),
         {"TF_Resumo", "TF_Check_L", "TF_Normas", "TF_Conven", "TF_Contpro", "TF_Dicas", "TF_Contserv"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const sales::PlanoProdutos p = sales::planoDeImpressaoProdutos(caso.c);
        EXPECT_EQ(p.sequencia(), caso.esperado);
        // Composing depends on pedido alone: a quote of model 7 prints nothing, yet its lines are
        // composed.
        EXPECT_EQ(p.compoeDocumento, caso.c.pedido == "1");
    }
}

}  // namespace
