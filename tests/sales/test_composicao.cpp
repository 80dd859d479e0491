// The print work tables composed from the user's items, and what the slab
// window's print command prints by its settings.
#include "kit/db/Db.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using sales::ItemComposto;
using sales::ItemTrabalho;
using sales::LinhaComposta;

namespace {

// Each item counts as one piece of 2.5 by 1.5, so a summary line made of three items has a length
// of 7.5. The mark is derived from the description, which lets a test tell which item a line took
// its mark from.
ItemComposto item(const QString& linha, const QString& ambiente, const QString& codProduto, const QString& descricao,
                  double total, double qtdeM2 = 0, const QString& descricao1 = {})
{
    ItemComposto ic;
    ItemTrabalho& it = ic.item;
    it.linha = linha;
    it.ambiente = ambiente;
    it.codProduto = codProduto;
    it.descricao = descricao;
    it.descricao1 = descricao1;
    it.totalVista = total;
    it.qtdeM2 = qtdeM2;
    it.qtde = 1;
    it.um = linha == "1" ? "M2" : "SE";
    it.comprimento = 2.5;
    it.largura = 1.5;
    it.marca = descricao + "-MARCA";
    return ic;
}

TEST(Composicao, PrintLinesJoinServicesToTheSlabBeforeThem)
{
    const std::vector<ItemComposto> itens = {
        item("1", "COZINHA", "9", "GRANITO", 1000, 5.4, "POLIDO"),
        item("3", "COZINHA", "20", "CORTE", 50),
        item("3", "COZINHA", "21", "FURO", 30),
        item("2", "SALA", "30", "CUBA", 200),
        item("1", "SALA", "9", "GRANITO PRETO ABSOLUTO EXTRA", 700, 3,
             "ACABAMENTO POLIDO COM BORDA BOLEADA DUPLA"),
    };
    const auto linhas = sales::linhasDeImpressao(itens);
    ASSERT_EQ(linhas.size(), 3u);

    const LinhaComposta& a = linhas[0];
    // The slab's two descriptions are joined by a space, and each service then adds a dash and its
    // own description. The total grows the same way, 1000 + 50 + 30 = 1080, while descricao keeps
    // the slab's wording alone.
    EXPECT_EQ(a.histMod3, "GRANITO POLIDO - CORTE - FURO");
    EXPECT_EQ(a.descricao, "GRANITO POLIDO");
    EXPECT_DOUBLE_EQ(a.totalVista, 1080);
    // Quantities, units and room stay the slab's; the rest is the last item's.
    EXPECT_DOUBLE_EQ(a.qtdeM2, 5.4);
    EXPECT_EQ(a.um, "M2");
    EXPECT_EQ(a.linha, "1");
    EXPECT_EQ(a.codProduto, "21");
    EXPECT_EQ(a.marca, "FURO-MARCA");

    EXPECT_EQ(linhas[1].histMod3, "CUBA ");
    EXPECT_DOUBLE_EQ(linhas[1].totalVista, 200);
    // Sixty characters in the description, the whole text in the memo.
    const QString inteiro = "GRANITO PRETO ABSOLUTO EXTRA ACABAMENTO POLIDO COM BORDA BOLEADA DUPLA";
    EXPECT_EQ(linhas[2].histMod3, inteiro);
    // The joined text has 28 + 1 + 41 = 70 characters, so the description loses its last ten.
    EXPECT_EQ(linhas[2].descricao, inteiro.left(60));
}

TEST(Composicao, AServiceWithNothingBeforeItBeginsAWholeLine)
{
    // The first service has no slab to join and opens the line as a slab would; the second joins
    // it, 50 + 30 = 80. Of the two spaces after CORTE, one closes its own wording and the other
    // begins the separator.
    const auto linhas = sales::linhasDeImpressao({item("3", "", "20", "CORTE", 50), item("3", "", "21", "FURO", 30)});
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].histMod3, "CORTE  - FURO");
    EXPECT_DOUBLE_EQ(linhas[0].totalVista, 80);
}

TEST(Composicao, SummaryLinesAddUpEachProductAndKeepTheLastPrices)
{
    // The three pieces of product 9 differ in description, area or room, yet end in one line
    // because they share the code. Only c is given a unit price, and it comes last, so the 77
    // shows whose price is kept.
    auto a = item("1", "A", "9", "CHAPA 1", 100, 5.2);
    auto b = item("1", "A", "9", "CHAPA 2", 200, 4.8);
    auto c = item("1", "B", "9", "CHAPA 3", 300, 6.0);
    c.item.precoUnit = 77;
    auto d = item("2", "B", "12", "CUBA", 50);
    auto z1 = item("1", "B", "0", "SEM PRODUTO", 10, 1);
    auto z2 = item("1", "B", "0", "SEM PRODUTO", 20, 2);
    // In product-code order, as the composition walks them.
    const auto linhas = sales::linhasDeResumo({z1, z2, d, a, b, c}, [](const QString& codigo) -> std::optional<QString> {
        if (codigo == "9") return QString("GRANITO");
        return std::nullopt;
    });
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].codProduto, "0");
    EXPECT_DOUBLE_EQ(linhas[0].qtde, 2);
    EXPECT_EQ(linhas[0].descricao, "");
    EXPECT_EQ(linhas[1].descricao, "");
    EXPECT_DOUBLE_EQ(linhas[1].totalVista, 50);
    // Product 9 is summed over both rooms: area 5.2 + 4.8 + 6.0 = 16, total 100 + 200 + 300 = 600,
    // length 3 x 2.5 = 7.5.
    const LinhaComposta& g = linhas[2];
    EXPECT_EQ(g.descricao, "GRANITO");
    EXPECT_DOUBLE_EQ(g.qtde, 3);
    EXPECT_DOUBLE_EQ(g.qtdeM2, 16);
    EXPECT_DOUBLE_EQ(g.totalVista, 600);
    EXPECT_DOUBLE_EQ(g.comprimento, 7.5);
    EXPECT_DOUBLE_EQ(g.precoUnit, 77);
    // The groups are the linha values without repeats: the lines carry 1, 2 and 1, and the second
    // 1 adds nothing.
    EXPECT_EQ(sales::gruposDoResumo(linhas), QStringList({"1", "2"}));
    EXPECT_TRUE(sales::gruposDoResumo({}).isEmpty());
}

TEST(Composicao, RoomsDifferingInLetterCaseAreTwoRooms)
{
    std::vector<ItemTrabalho> itens(4);
    itens[0].ambiente = "Cozinha";
    itens[1].ambiente = "COZINHA";
    itens[2].ambiente = "Cozinha";
    itens[3].ambiente = "";
    EXPECT_EQ(sales::salasDosItens(itens), QStringList({"Cozinha", "COZINHA", ""}));
}

TEST(Composicao, ProductCodesMatchOnlyAsTheNumberReads)
{
    EXPECT_EQ(sales::codigoDeProduto("7"), 7);
    // Text that a lenient conversion would read as 7, such as one with a leading zero, a leading
    // space or a hexadecimal prefix, gives no code, so two spellings cannot stand for one product.
    for (const char* c : {"07", " 7", "", "7a", "0x7"}) EXPECT_FALSE(sales::codigoDeProduto(c)) << c;
}

// The print command's choice, row by row.
TEST(Composicao, ThePrintCommandChoosesByTheSettings)
{
    struct Caso {
        const char* pedidoParam;
        bool ehPedido;
        char c16;
        int modelo;
        const char* romaneio;
        const char* documento;
        bool compoe;
    };
    // Rows that differ in one value isolate one rule. With model 6, a V as sixteenth control
    // character gives TF_Impedido_im when it is not an order; for an order of model 4, romaneio
    // "1" changes the plan and "0" does not. Whether lines are composed follows pedido "1" alone,
    // whichever document is chosen.
    const Caso casos[] = {
        {"1", false, 'F', 1, "", "TF_Impedido_dd", true},
        {"1", false, 'F', 5, "", "TF_Impedido_dd", true},
        {"1", false, 'F', 6, "", "", true},
        {"1", false, 'F', 0, "", "", true},
        {"1", false, 'V', 6, "", "TF_Impedido_im", true},
        {"1", true, 'V', 1, "", "", true},
        {"1", true, 'F', 6, "", "TF_Impedido_dd", true},
        {"1", true, 'F', 4, "0", "TF_Impedido_dd", true},
        {"1", true, 'F', 4, "", "TF_Impedido_dd", true},
        {"1", true, 'F', 4, "1", "", true},
        {"1", true, 'F', 7, "", "", true},
        {"0", false, 'F', 1, "", "", false},
        {"", true, 'F', 1, "", "", false},
    };
    for (const Caso& c : casos) {
        sales::ConfiguracaoImpressao cfg;
        cfg.pedido = c.pedidoParam;
        cfg.ehPedido = c.ehPedido;
        cfg.controle = QString(15, 'F') + QChar(c.c16) + QString(20, 'F');
        cfg.nDiasLim = c.modelo;
        cfg.romaneio = c.romaneio;
        const auto p = sales::planoDeImpressao(cfg);
        EXPECT_EQ(p.documento, c.documento) << c.pedidoParam << c.ehPedido << c.c16 << c.modelo << c.romaneio;
        EXPECT_EQ(p.compoeDocumento, c.compoe);
    }

    // The summary needs the right and the setting; the check list an order,
    // its setting and the hidden amount above zero.
    sales::ConfiguracaoImpressao cfg;
    cfg.resumo = "1";
    EXPECT_FALSE(sales::planoDeImpressao(cfg).resumo);
    cfg.direitoResumo = true;
    EXPECT_TRUE(sales::planoDeImpressao(cfg).resumo);
    cfg.resumo = "0";
    EXPECT_FALSE(sales::planoDeImpressao(cfg).resumo);
    cfg.checkL = "1";
    cfg.ehPedido = true;
    EXPECT_FALSE(sales::planoDeImpressao(cfg).checkList);
    cfg.terceirizado = 10;
    EXPECT_TRUE(sales::planoDeImpressao(cfg).checkList);
    // The setting and the amount of 10 stay as they were, which shows that being an order is a
    // condition of its own.
    cfg.ehPedido = false;
    EXPECT_FALSE(sales::planoDeImpressao(cfg).checkList);
}

// The compositions over the database: per user, rewritten each time.
class ComposicaoNoBanco : public ::testing::Test {
protected:
    kit::test::TestDb t;

    void linha(int usuario, const QString& ambiente, const QString& junta, const QString& linha,
               const QString& codProduto, const QString& descricao, double total)
    {
        ItemTrabalho it;
        it.usuario = usuario;
        it.ambiente = ambiente;
        it.junta = junta;
        it.linha = linha;
        it.codProduto = codProduto;
        it.descricao = descricao;
        it.totalVista = total;
        it.qtde = 1;
        kit::db::Transaction tr(&t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }
    // Returns the first column of the rows as text, in the query's order, or an empty list when
    // there are none. The SQL must name its user parameter :U. The read has its own transaction,
    // so work must be committed before it shows here.
    QStringList coluna(const QString& sql, int usuario)
    {
        QStringList r;
        kit::db::Query q(&t.db());
        kit::db::Transaction tr(&t.db());
        q.setTransaction(&tr);
        q.setSql(sql);
        q.setParam("U", usuario);
        q.open();
        for (q.first(); !q.eof(); q.next()) r << q.fields().at(0)->asString();
        return r;
    }
};

TEST_F(ComposicaoNoBanco, EachUserGetsRowsOfHisOwnItemsOnly)
{
    kit::test::linhas::produto(9, "GRANITO").grava(t);
    // SALA is stored first, yet the rooms and the print lines both come out with COZINHA ahead, so
    // the result does not follow the order of storing.
    linha(3, "SALA", "", "1", "9", "CHAPA A", 100);
    linha(3, "COZINHA", "", "1", "9", "CHAPA B", 200);
    linha(3, "COZINHA", "", "3", "20", "CORTE", 10);
    linha(4, "QUARTO", "", "1", "9", "CHAPA C", 300);

    for (int rodada = 0; rodada < 2; ++rodada) {   // a second run rewrites, never adds
        kit::db::Transaction tr(&t.db());
        // The rooms have to be read before compoeResumo runs, because the summary leaves its
        // groups in X_AMBIENTE in their place.
        sales::compoeSalas(tr, 3);
        EXPECT_EQ(sales::leSalas(tr, 3), QStringList({"COZINHA", "SALA"}));
        sales::compoeLinhas(tr, 3);
        sales::compoeResumo(tr, 3);
        tr.commit();
    }
    EXPECT_EQ(coluna("select HIST_MOD3 from X_MOVITEMP2 where USUARIO = :U order by COD1", 3),
              QStringList({"CHAPA B  - CORTE", "CHAPA A "}));
    kit::db::Transaction tr(&t.db());
    const auto resumo = sales::leLinhas(tr, sales::Tabela::Resumo, 3);
    ASSERT_EQ(resumo.size(), 2u);
    const auto& granito = resumo[0].codProduto == "9" ? resumo[0] : resumo[1];
    const auto& corte = resumo[0].codProduto == "9" ? resumo[1] : resumo[0];
    EXPECT_EQ(granito.descricao, "GRANITO");
    EXPECT_DOUBLE_EQ(granito.qtde, 2);
    EXPECT_DOUBLE_EQ(granito.totalVista, 300);
    EXPECT_EQ(corte.descricao, "");   // no product 20 in the registry
    EXPECT_DOUBLE_EQ(corte.totalVista, 10);
    // The summary replaced the room rows with its groups.
    EXPECT_EQ(coluna("select NOME from X_AMBIENTE where USUARIO = :U order by NOME", 3), QStringList({"1", "3"}));
    // User 4 has an item stored but no composition ran for him, so a row found here would come
    // from the runs for user 3.
    EXPECT_TRUE(coluna("select NOME from X_AMBIENTE where USUARIO = :U", 4).isEmpty());
    EXPECT_TRUE(coluna("select COD1 from X_MOVITEMP2 where USUARIO = :U", 4).isEmpty());
}

}  // namespace
