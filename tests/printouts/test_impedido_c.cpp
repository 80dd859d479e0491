// Print model 4 over a small document of two rooms, read page by page.
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/image/Jpeg.h"
#include "kit/report/TestPreview.h"
#include "printouts/Moldura.h"
#include "printouts/U_Impedido_c.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "support/Fixtures.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

using kit::report::pageTexts;

namespace {

using folhas::Fonte;

using folhas::emOrdem;

// Prints model 4 for a two-room quote and compares the laid-out texts with the expected ones.
// SetUp fills the session, the document in fonte and the work lines in the database, then composes
// rooms and lines, which has to be done before imprime opens the report. The fixture tests change
// boxes and switches in fonte.d, and these stay changed for later prints in the same test. The
// last test calls the static unit price function without a document.
class ModeloQuatro : public kit::test::SalesFixture<> {
protected:
    kit::report::TestPreviewHost previews;
    Fonte fonte;
    static constexpr int kUsuario = 3;

    void SetUp() override
    {
        printouts::registraImpressos();
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
        data::sessao().empresa["ENDERECO"] = "RUA A, 10";
        QImage azul(16, 16, QImage::Format_RGB32);
        azul.fill(Qt::blue);
        // Product 9 is the only one registered here, with a picture; codes 55 and 12 used by the
        // lines below get no record, which the picture count relies on.
        insere(kit::test::linhas::produto(9, "GRANITO").com("IMAGEM", kit::image::encodeJpeg(azul)));
        auto& d = fonte.d;
        d.numero = "345";
        d.dataTexto = "28/02/2023";
        d.dataMovimento = QDate(2023, 2, 28);
        d.diasEntrega = 10;
        d.usuarioMovimento = "ANA";
        d.usuario = kUsuario;
        // Forty switches, all off; the tests turn single ones on by writing 'V' at an index, so
        // the string must reach at least index 29.
        d.controle = QString(40, 'F');
        d.cliente.nome = "CONSTRUTORA ALFA";
        d.cliente.cpf = "12.345.678/0001-90";
        d.cliente.endereco = "RUA B";
        d.cliente.num = "20";
        d.cliente.numNulo = false;
        d.cliente.bairro = "CENTRO";
        d.cliente.cidade = "SAO PAULO";
        d.cliente.uf = "SP";
        d.obra = "EDIFICIO SOL";
        d.prazoEntrega = "10";
        d.obs = "Pagamento em 3 vezes";
        d.frase = "Obrigado pela preferência";
        // Entered by hand to agree with user 3's lines: 1080 + 100 + 750 = 1930, less the discount
        // of 30 gives 1900.
        d.totalVendas = 1930;
        d.desconto = 30;
        d.totalGeral = 1900;
        d.vendedor.nome = "CARLOS";
        d.vendedor.email = "carlos@pedra.com";
        d.caixas.semLogomarca = true;
        linha("COZINHA", "1", "9", "GRANITO", "POLIDO", 2, 5.4, 1080, "M2", "", 2.7, 2);
        // The leading dot is not printed, the page shows " CORTE - RETO", and this line's quantity
        // of 1 stays off the page.
        linha("COZINHA", "3", "55", ". CORTE", "RETO", 1, 0, 100, "SE", "", 1, 1);
        // Sold by length: 3 pieces of 2.5 give the 7,50 printed as quantity, and 750 / 7.5 gives
        // the unit price 100,000.
        linha("SALA", "2", "12", "SOLEIRA", "", 3, 0, 750, "ML", "ML", 2.5, 0.15);
        linha("QUARTO", "1", "9", "DE OUTRO", "", 1, 1, 1, "M2", "", 1, 1, kUsuario + 1);
        kit::db::Transaction tr(&env.t.db());
        sales::compoeSalas(tr, kUsuario);
        // The other user's room is composed too, so that keeping QUARTO off the page depends on
        // the report picking its own user's rooms.
        sales::compoeSalas(tr, kUsuario + 1);
        sales::compoeLinhas(tr, kUsuario);
        tr.commit();
    }

    // Saves one work line in a transaction of its own, so it is committed before SetUp opens the
    // next one for composing.
    void linha(const QString& ambiente, const QString& linhaProduto, const QString& produto, const QString& descricao,
               const QString& descricao1, double qtde, double m2, double total, const QString& um, const QString& un,
               double comp, double larg, int usuario = kUsuario)
    {
        sales::ItemTrabalho it;
        it.usuario = usuario;
        it.ambiente = ambiente;
        it.linha = linhaProduto;
        it.codProduto = produto;
        it.descricao = descricao;
        it.descricao1 = descricao1;
        it.qtde = qtde;
        it.qtdeM2 = m2;
        it.totalVista = total;
        it.um = um;
        it.un = un;
        it.comprimento = comp;
        it.largura = larg;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }

    // Empties the host first so that last() is the preview just opened. Read the returned
    // reference before calling this again, because that call clears the previews.
    const kit::report::Document& imprime()
    {
        previews.clear();
        EXPECT_TRUE(sales::abreImpresso("TF_impedido_c", nullptr, fonte));
        return previews.last();
    }
};

TEST_F(ModeloQuatro, RoomByRoomWithSubtotalsTotalsNotesAndSignatures)
{
    previews.printOnPreview = true;
    const QStringList t = pageTexts(imprime(), 0);
    EXPECT_TRUE(emOrdem(
        t, {"Digitador: ANA", "ORÇAMENTO", "Numero.: 345", "Validade..: 10/03/2023", "Data", "28/02/2023", "Pag.: 1",
            "Nome do Cliente:", "CONSTRUTORA ALFA", "CPF/CNPJ.........:", "12.345.678/0001-90",
            "RUA B, 20, CENTRO - SAO PAULO-SP", "Nome da Obra...:", "EDIFICIO SOL",
            "COZINHA", "Qtde.:", "Descrição:", "Comp.:", "Larg.:", "M2", "Und.:", "Vl.Unit.", "Vl. Total",
            "2,00", "GRANITO - POLIDO", "2,700", "X", "2,000", "5,40", "M2", "200,000", "1.080,00",
            " CORTE - RETO", "100,00", "Sub Total..........:", "1.180,00",
            "SALA", "7,50", "SOLEIRA - ", "ML", "100,000", "750,00", "Sub Total..........:", "750,00",
            "Sub-Total", "1.930,00", "(-)Desconto.................:", "30,00", "Valor Total...........R$:", "1.900,00",
            "Previsão de entrega:", "10 Dias Úteis", "Pagamento em 3 vezes", "Obrigado pela preferência",
            "CARLOS", "Departamento Comercial", "CONSTRUTORA ALFA", "carlos@pedra.com"}));
    EXPECT_TRUE(t.last().startsWith("RUA A, 10 - Fone: "));
    EXPECT_TRUE(t.contains(printouts::kNotasPadrao.front()));
    // The service sub-line prints no quantity, and the rooms of another user never print.
    EXPECT_EQ(t.count("1,00"), 0);
    EXPECT_FALSE(t.join("|").contains("QUARTO"));
    EXPECT_FALSE(t.contains("(+)IPI..........................:"));
    EXPECT_FALSE(t.contains("MARMORARIA PEDRA BELA"));   // "Não Imprimir Logomarca"
    ASSERT_EQ(previews.printed.size(), 1u);
    EXPECT_TRUE(emOrdem(pageTexts(previews.printed[0], 0), {"Sub Total..........:", "1.180,00", "750,00"}));
}

TEST_F(ModeloQuatro, OptionBoxesHideColumnsTotalsAndNotes)
{
    auto& c = fonte.d.caixas;
    c.medidas = c.valorUnitario = c.totalPorItem = c.valores = c.texto = true;
    fonte.d.controle[8] = 'V';     // two-decimal unit prices (hidden here anyway)
    fonte.d.controle[12] = 'V';    // the delivery term without " Dias Úteis"
    fonte.d.textoOrcamento = "Nossas notas";
    const QStringList t = pageTexts(imprime(), 0);
    // contains() compares whole texts, so the unit price is listed with three and with two
    // decimals, and "10 Dias Úteis" must be absent while a plain "10" is expected below.
    for (const char* ausente : {"Comp.:", "Larg.:", "Vl.Unit.", "Vl. Total", "2,700", "200,000", "200,00",
                                "1.080,00", "Sub Total..........:", "Sub-Total", "Valor Total...........R$:",
                                "(-)Desconto.................:", "Nossas notas", "10 Dias Úteis"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_TRUE(emOrdem(t, {"COZINHA", "Qtde.:", "Descrição:", "Und.:", "GRANITO - POLIDO", "5,40", "M2",
                            "Previsão de entrega:", "10"}));

    // The quote text replaces the default notes; the short party block.
    c = {};
    // Clearing the boxes also cleared this one, so it is set again; the switches at 8 and 12 stay
    // on.
    c.semLogomarca = true;
    fonte.d.controle[29] = 'V';
    const QStringList t2 = pageTexts(imprime(), 0);
    EXPECT_TRUE(t2.contains("Nossas notas"));
    EXPECT_FALSE(t2.contains(printouts::kNotasPadrao.front()));
    EXPECT_FALSE(t2.contains("EDIFICIO SOL"));
    EXPECT_TRUE(t2.contains("CONSTRUTORA ALFA"));
}

TEST_F(ModeloQuatro, ALineWhoseProductIsNotRegisteredPrintsNoPicture)
{
    fonte.d.caixas.imagemPadrao = true;
    const auto& doc = imprime();
    int figuras = 0;
    for (const auto& item : doc.pages[0].items)
        if (std::holds_alternative<kit::report::ImageItem>(item)) ++figuras;
    // The slab of product 9 has its picture; the service after it (product
    // 55, not registered) and the sill (12) print none.
    EXPECT_EQ(figuras, 1);
    EXPECT_TRUE(pageTexts(doc, 0).contains("Modelo:"));
}

TEST(ModeloQuatroPreco, UnitPriceByVariantAndUnit)
{
    using L = TF_impedido_c::Linha;
    struct Caso {
        L linha;
        int variante;
        std::optional<double> preco;
    };
    // The total is divided by what unit and line type call for: 1080 / 5.4 = 200 by area, 750 / (3
    // x 2.5) = 100 by length, 100 / 4 = 25 by piece. Under variant 2 the ML line of type 1 is
    // still divided by length, but type 2 by the 3 pieces alone, giving 250. A zero divisor gives
    // no price: in the last case the area is 0, and the length 2.7 is not used instead.
    const Caso casos[] = {
        {{2, 5.4, 2.7, 1080, "", "1"}, 0, 200},
        {{3, 0, 2.5, 750, "ML", "2"}, 0, 100},
        {{4, 0, 0, 100, "PC", "2"}, 0, 25},
        {{3, 0, 2.5, 750, "ML", "1"}, 2, 100},
        {{3, 0, 2.5, 750, "ML", "2"}, 2, 250},   // variant 2 converts raw material only
        {{3, 0, 2.5, 750, "M2", "3"}, 3, 100},
        {{3, 0, 0, 750, "M2", "3"}, 4, 250},
        {{0, 0, 0, 100, "UN", "2"}, 0, std::nullopt},
        {{2, 0, 2.7, 1080, "", "1"}, 0, std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto p = TF_impedido_c::precoUnitario(c.linha, c.variante);
        // Stops the test if only one side has a value, so that the comparison below never reads an
        // empty optional; unit and variant identify the case.
        ASSERT_EQ(p.has_value(), c.preco.has_value()) << c.linha.un.toStdString() << c.variante;
        if (p) {
            EXPECT_DOUBLE_EQ(*p, *c.preco) << c.linha.un.toStdString() << c.variante;
        }
    }
}

}  // namespace
