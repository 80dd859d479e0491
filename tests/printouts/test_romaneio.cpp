// The packing lists over the user's committed work rows.
#include "FolhaTeste.h"
#include "kit/db/Db.h"
#include "sales/Itens.h"

using folhas::emOrdem;

namespace {

// The footer prints as one single text, and it is compared whole, punctuation and spacing
// included.
const QString kRodape =
    QStringLiteral("RUA A, 10 - Fone: 1133334444 CEP: 01000-000 - CENTRO - CURITIBA-PR - loja@pedra.com");
// Column headings of TF_Romaneiod only; the list by room has a different set.
const QStringList kColunas = {"Qtde.:", "Codigo", "Descrição:", "Lote", "Compri.:", "Largura:", "M2"};

// Prepares the document as an order, so the sheets are titled PEDIDO until a test clears the flag
// to get ORÇAMENTO.
class Romaneio : public folhas::Folha {
protected:
    void SetUp() override
    {
        // The base prepares the document first, so the flag set afterwards is the one that stands.
        Folha::SetUp();
        fonte.d.pedido = true;
    }

    // Each call commits one row, so the order of the calls is the entry order that the list must
    // keep.
    void item(int usuario, const QString& linha, const QString& codigo, const QString& descricao, double qtde,
              double m2, int lote, const QString& sala = "SALA", const QString& descricao1 = {})
    {
        sales::ItemTrabalho it;
        it.usuario = usuario;
        it.linha = linha;
        it.nFabricante = codigo;
        it.descricao = descricao;
        it.descricao1 = descricao1;
        it.qtde = qtde;
        it.qtdeM2 = m2;
        // Every row gets these dimensions, slab or not, so their absence from a product's line
        // shows that the printout leaves them out. For the first slab they agree with its area:
        // 2.6 x 1.85 = 4.81.
        it.comprimento = 2.6;
        it.largura = 1.85;
        it.ambiente = sala;
        it.itemServ = lote;
        // Lot 0 stands for a row without a stored product.
        it.temProduto = lote != 0;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }
};

// Mixes the five line groups and two users, so that one sheet shows both what is listed (groups 1
// and 2 of user 3) and what is left out.
TEST_F(Romaneio, ListsTheUsersSlabsAndProductsInEntryOrderWithTheirSquaresAndSignatures)
{
    // Entered in this order; the rooms sort otherwise.
    item(3, "1", "000000001", "GRANITO VERDE", 1, 4.81, 152, "VARANDA");
    item(3, "3", "S1", "SERVICO DE CORTE", 2, 0, 0, "COZINHA");
    // The quantity is over a thousand and has a fraction, to check the format "1.234,50".
    item(3, "2", "P7", "CUBA INOX", 1234.5, 0, 0, "BANHEIRO");
    item(3, "4", "M1", "MAO DE OBRA", 1, 0, 0, "BANHEIRO");
    item(3, "5", "D1", "PRODUTO DESATIVADO", 1, 0, 0, "BANHEIRO");
    item(3, "1", "000000002", "GRANITO PRETO", 1, 3.5, 153, "COZINHA");
    item(4, "1", "000000009", "DE OUTRO USUARIO", 1, 9, 1);

    const auto paginas = imprime("TF_Romaneiod");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    QStringList esperados = {"MARMORARIA PEDRA BELA", "PEDIDO", "Numero.: 345", "Romaneio de Entrega", "Data",
                             "02/05/2024", "Dt.Imp.", "Hora:", "Nome do Cliente:", "MARIA DA SILVA"};
    esperados << kColunas;
    // The rows keep the entry order VARANDA, BANHEIRO, COZINHA; sorted by room, CUBA INOX would
    // come first. Its line goes straight from the description to the area, with nothing for lot or
    // size.
    esperados << "1,00" << "000000001" << "GRANITO VERDE" << "152" << "2,60" << "X" << "1,85" << "4,81"
              << "1.234,50" << "P7" << "CUBA INOX" << "0,00"
              << "1,00" << "000000002" << "GRANITO PRETO" << "153" << "2,60" << "X" << "1,85" << "3,50"
              << "CARLOS" << "ENTREGADOR" << kRodape;
    EXPECT_TRUE(emOrdem(t, esperados));
    // The resale product shows no dimensions and no lot; only slabs do.
    EXPECT_EQ(t.count("X"), 2);
    EXPECT_EQ(t.count("2,60"), 2);
    for (const char* fora : {"SERVICO DE CORTE", "MAO DE OBRA", "PRODUTO DESATIVADO", "DE OUTRO USUARIO", "ORÇAMENTO"})
        EXPECT_FALSE(t.contains(fora)) << fora;
    EXPECT_FALSE(previews.shown[0].options.minimizeMaximizeButtons);
    EXPECT_EQ(previews.shown[0].options.caption, "Romaneio");

    // The same rows as a quote.
    fonte.d.pedido = false;
    // Only the title depends on the flag; number and rows stay as they were.
    const auto orcamento = imprime("TF_Romaneiod");
    ASSERT_EQ(orcamento.size(), 1u);
    EXPECT_TRUE(emOrdem(orcamento[0], {"ORÇAMENTO", "Numero.: 345", "GRANITO VERDE", "CUBA INOX", "GRANITO PRETO"}));
}

// An empty list still yields one complete page and not a missing preview.
TEST_F(Romaneio, WithoutRowsPrintsTheHeadingClientColumnsSignaturesAndFooter)
{
    const auto paginas = imprime("TF_Romaneiod");
    ASSERT_EQ(paginas.size(), 1u);
    QStringList esperados = {"MARMORARIA PEDRA BELA", "PEDIDO", "Romaneio de Entrega", "Nome do Cliente:",
                             "MARIA DA SILVA"};
    esperados << kColunas << "CARLOS" << "ENTREGADOR" << kRodape;
    EXPECT_TRUE(emOrdem(paginas[0], esperados));
}

TEST_F(Romaneio, ALongListRunsOnUnderTheRepeatedHeaderAndFooterWithTheColumnsOnce)
{
    // Enough rows to overflow a page, which the check for at least two pages confirms. Should the
    // rows ever all fit on one sheet, this number has to grow.
    const int n = 90;
    // Starts at 1 because the index is also the lot, and lot 0 would mean no product.
    for (int i = 1; i <= n; ++i)
        item(3, "1", QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')), QStringLiteral("CHAPA %1").arg(i), 1, 2,
             i);
    const auto paginas = imprime("TF_Romaneiod");
    ASSERT_GE(paginas.size(), 2u);
    QStringList todas;
    // Title and footer belong on each page, column headings and client on the first alone, and the
    // signatures on the last, where p + 1 equals the page count.
    for (size_t p = 0; p < paginas.size(); ++p) {
        const QStringList& t = paginas[p];
        EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA", "PEDIDO", "Numero.: 345", "Romaneio de Entrega"})) << p;
        EXPECT_EQ(t.last(), kRodape) << p;
        EXPECT_EQ(t.contains("Codigo"), p == 0) << p;
        EXPECT_EQ(t.contains("Nome do Cliente:"), p == 0) << p;
        EXPECT_EQ(t.contains("ENTREGADOR"), p + 1 == paginas.size()) << p;
        // Joined in page order, so that the sequence of rows can be followed across the page
        // breaks.
        todas << t;
    }
    QStringList chapas;
    for (int i = 1; i <= n; ++i) chapas << QStringLiteral("CHAPA %1").arg(i);
    EXPECT_TRUE(emOrdem(todas, chapas));
    // The ordered search would accept a row printed twice around a page break; the count does not.
    // It compares whole texts, so "CHAPA 1" is not found inside "CHAPA 10".
    for (const QString& c : chapas) EXPECT_EQ(todas.count(c), 1) << c.toStdString();
}

// Adds the work rows that name the rooms. An item falls under a room by carrying the same name, so
// the two spellings must agree.
class RomaneioPorSala : public Romaneio {
protected:
    void sala(int cod1, int usuario, const QString& nome)
    {
        insere(kit::test::linhas::ambienteDeTrabalho(cod1, usuario, nome));
    }
};

TEST_F(RomaneioPorSala, ListsEachRoomsItemsUnderTheClientsBillingAddressAndTheArchitect)
{
    // Reached through client number 77, set on the document below. The sheet is expected to show
    // these billing fields.
    insere(kit::test::linhas::cliente(77, "MARIA DA SILVA")
               .com("CLI_END_COB", "RUA COBRANCA, 5")
               .com("CLI_BAIRRO_COB", "BATEL")
               .com("CLI_CIDADE_COB", "CURITIBA")
               .com("CLI_CEP_COB", "80000-000")
               .com("CLI_UF_COB", "PR")
               .com("CLI_CPF", "123.456.789-09")
               .com("CLI_RG", "12345678")
               .com("CLI_TELEFONE", "4133331111")
               .com("CLI_CELULAR", "41999992222")
               .com("CLI_FAX", "4133333333")
               .com("CLI_REFERENCIA", "PERTO DA PRACA"));
    // Found by name, so this must be the same text as the architect on the document.
    insere(kit::test::linhas::arquiteto(1, "JOAO ARQ").com("CELULAR", "41988887777").com("TELEFONE", "4132221111"));
    fonte.d.cliente.numero = "77";
    fonte.doc.cabecalho.arquiteto = "JOAO ARQ";
    // Rooms in the order the preparation added them, not by name.
    sala(10, 3, "VARANDA");
    sala(11, 3, "COZINHA");
    sala(12, 3, "LAVANDERIA");
    sala(13, 4, "QUARTO DE OUTRO");
    // The description is longer than its column: the first printed text is expected to hold the
    // opening 40 characters, up to "SIFAO -".
    item(3, "2", "P7", "CUBA INOX", 2, 0, 0, "COZINHA", "ACO ESCOVADO 56X34 COM VALVULA E SIFAO - CORTE NO LOCAL");
    item(3, "1", "000000001", "GRANITO VERDE", 1, 4.81, 152, "VARANDA");
    item(3, "3", "S1", "SERVICO DE CORTE", 1, 0, 0, "VARANDA");
    item(3, "1", "000000002", "GRANITO PRETO", 1, 3.5, 153, "COZINHA");
    // The only item of LAVANDERIA is labour, which is not listed, so that room prints its title
    // and column headings with no rows beneath.
    item(3, "4", "M1", "MAO DE OBRA", 1, 0, 0, "LAVANDERIA");
    item(4, "1", "000000009", "DE OUTRO USUARIO", 1, 9, 1, "QUARTO DE OUTRO");

    const auto paginas = imprime("TF_Romaneio");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    const QStringList colunas = {"Qtde.:", "Descrição:", "Und.:", "Compri.:", "Largura:"};
    QStringList esperados = {"MARMORARIA PEDRA BELA", "PEDIDO", "Numero.: 345", "Romaneio de Entrega",
                             "Nome do Cliente:", "MARIA DA SILVA", "Endereço..........:", "RUA COBRANCA, 5",
                             "Bairro...............:", "BATEL", "Cidade:", "CURITIBA", "CEP:", "80000-000", "UF:", "PR",
                             "CPF/CNPJ.........:", "123.456.789-09", "RG/Inscrição:", "12345678",
                             "Telefone............:", "4133331111", "Celular:", "41999992222", "Fax:", "4133333333",
                             "Ponto de Referência:", "PERTO DA PRACA", "Arquiteto:", "JOAO ARQ", "Celular:",
                             "41988887777", "Telefone:", "4132221111", "VARANDA"};
    // Rooms follow the order in which they were added, and within COZINHA the product comes before
    // the slab because it was entered first.
    esperados << colunas << "1,00" << "GRANITO VERDE" << "2,60" << "X" << "1,85" << "COZINHA" << colunas << "2,00"
              << "CUBA INOX" << "ACO ESCOVADO 56X34 COM VALVULA E SIFAO -" << "1,00" << "GRANITO PRETO" << "2,60" << "X"
              << "1,85" << "LAVANDERIA" << colunas
              << "Entrega Parcial" << "Observações:" << "MARIA DA SILVA" << "Entrega Parcial" << "MARIA DA SILVA"
              << "Entrega Parcial" << "MARIA DA SILVA" << "Finalização da Entrega"
              << "(   ) Suporte de Ferro                  (   ) Massa Plástica" << "MARIA DA SILVA" << "CARLOS"
              << "ENTREGADOR"
              << kRodape;
    EXPECT_TRUE(emOrdem(t, esperados));
    EXPECT_EQ(t.count("X"), 2);   // the product shows no dimensions
    // One line to date and sign for each of the three partial deliveries, and one for the final
    // delivery.
    EXPECT_EQ(t.count("_____/_____/________        ___________________________"), 4);
    for (const char* fora : {"SERVICO DE CORTE", "MAO DE OBRA", "DE OUTRO USUARIO", "QUARTO DE OUTRO"})
        EXPECT_FALSE(t.contains(fora)) << fora;

    // Without an architect his numbers stay off the sheet.
    fonte.doc.cabecalho.arquiteto.clear();
    fonte.d.pedido = false;
    const auto orcamento = imprime("TF_Romaneio");
    ASSERT_EQ(orcamento.size(), 1u);
    EXPECT_TRUE(emOrdem(orcamento[0], {"ORÇAMENTO", "Arquiteto:", "Celular:", "Telefone:", "VARANDA"}));
    EXPECT_FALSE(orcamento[0].contains("41988887777"));
    EXPECT_FALSE(orcamento[0].contains("4132221111"));
}

}  // namespace
