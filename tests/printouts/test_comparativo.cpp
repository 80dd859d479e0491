// The measurement worksheet over a small document of two rooms.
#include "FolhaTeste.h"
#include "kit/image/Jpeg.h"
#include "kit/text/Text.h"
#include "kit/ui/Seams.h"
#include "printouts/U_Comparativo.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"

#include <QDate>

using folhas::emOrdem;

namespace {

// Prints the measurement worksheet from work items stored in the database and checks its texts,
// pictures and page breaks. SetUp extends the base document with client and building-site data,
// stores items for two users and composes the rooms of user 3. Items must be stored before the
// rooms are composed, and both before imprime. A test that adds items therefore composes again.
class Comparativo : public folhas::Folha {
protected:
    // Must stay equal to fonte.d.usuario, which the base SetUp sets to 3; otherwise the items
    // would be stored for a user the sheet does not print.
    static constexpr int kUsuario = 3;

    void SetUp() override
    {
        // Runs first because it fills the company row and the base document that the lines below
        // add to.
        Folha::SetUp();
        auto& d = fonte.d;
        d.codigoSolicitante = "77";
        d.cliente.cpf = "123.456.789-00";
        d.cliente.rg = "1234567";
        d.cliente.celular = "41999998888";
        d.cliente.fax = "4133336666";
        d.usuarioMovimento = "ANA";
        d.obra = "EDIFICIO SOL";
        d.endereco = "RUA DA OBRA, 9";
        d.bairro = "BATEL";
        d.cidade = "CURITIBA";
        d.uf = "PR";
        d.telefone = "4130304040";
        d.contato = "JOSE";
        d.engenheiro = "ENG. RITA";
        // Linked to the document by codigoSolicitante "77". The postal code 80000-000 expected on
        // the sheet is given only in this row.
        insere(kit::test::linhas::cliente(77, "MARIA DA SILVA").com("CLI_CEP", "80000-000"));
        // The last argument is the product line that decides whether an item is measured: "1" and
        // "3" are printed, "4" and "5" are not. LAVABO has only a labour item, so its heading and
        // column titles must appear with no lines below them.
        item("COZINHA", "GRANITO PRETO", "BANCADA", 2, 1.2, 0.6, 1.44, "1");
        item("COZINHA", "INSTALACAO", "SERVICO", 3, 0, 0, 0, "3");
        item("COZINHA", "MAO DE OBRA", "", 1, 0, 0, 0, "4");
        item("COZINHA", "PRODUTO DESATIVADO", "", 1, 0, 0, 0, "5");
        item("LAVABO", "MAO DE OBRA LAVABO", "", 1, 0, 0, 0, "4");
        // Belongs to user 4, while the rooms are composed for user 3, so neither this item nor its
        // room may reach the sheet.
        item("OUTRO", "DE OUTRO USUARIO", "", 1, 1, 1, 1, "1", kUsuario + 1);
        kit::db::Transaction tr(&env.t.db());
        sales::compoeSalas(tr, kUsuario);
        tr.commit();
    }

    // Stores one item in a transaction of its own and commits it, so a later compoeSalas works on
    // stored rows. It does not compose the rooms itself; the caller does that once, after its last
    // item. Fields not set here, such as the product code and the cash total, keep the defaults of
    // ItemTrabalho.
    void item(const QString& sala, const QString& descricao, const QString& descricao1, double qtde, double comp,
              double larg, double m2, const QString& linha, int usuario = kUsuario)
    {
        sales::ItemTrabalho it;
        it.usuario = usuario;
        it.ambiente = sala;
        it.descricao = descricao;
        it.descricao1 = descricao1;
        it.qtde = qtde;
        it.comprimento = comp;
        it.largura = larg;
        it.qtdeM2 = m2;
        it.um = "M2";
        it.linha = linha;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }
};

// The blank boxes of one measured line, two on each side of the X. Each line brings four, so the
// two lines of the first test give the count of 8.
const QStringList kCaixas = {"|_________|", "|_________|", "X", "|_________|", "|_________|"};

TEST_F(Comparativo, RoomByRoomTheMeasuredLinesWithTheirBoxes)
{
    const auto paginas = imprime("TF_Comparativo");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    const QStringList titulos = {"Qtde.:", "Descrição:", "Und.:", "Comp.:", "Larg.:", "M2"};
    // Valid for ten days from the print day the heading shows.
    const QString validade = kit::text::formatDate(kit::ui::today().addDays(10));
    // The description is printed as descricao1, a dash and descricao: "BANCADA" and "GRANITO
    // PRETO" give "BANCADA - GRANITO PRETO". The second line ends at its width, with no square
    // metres between "0,000" and its boxes.
    EXPECT_TRUE(emOrdem(t, QStringList{"ORÇAMENTO", "MARMORARIA PEDRA BELA", "Data", "02/05/2024", "Numero.: 345",
                                       "Planilha para Medição", "Validade..: " + validade, "Dt.Imp.",
                                       kit::text::formatDate(kit::ui::today()), "Pag.: 1",
                                       "Nome do Cliente:", "MARIA DA SILVA", "CPF/CNPJ.........:", "123.456.789-00",
                                       "RG/Inscrição:", "1234567", "Usuário:", "ANA", "Nome da Obra...:", "EDIFICIO SOL",
                                       "Endereço..........:", "RUA DA OBRA, 9", "Bairro...............:", "BATEL",
                                       "Cidade:", "CURITIBA", "UF:", "PR", "CEP:", "80000-000",
                                       "Telefone............:", "4130304040", "Celular:", "41999998888", "Fax:",
                                       "4133336666", "Contato:", "JOSE", "Engenheiro:", "ENG. RITA", "COZINHA"} +
                               titulos +
                               QStringList{"2,00", "BANCADA - GRANITO PRETO", "M2", "1,200", "X", "0,600", "1,440"} +
                               kCaixas + QStringList{"3,00", "SERVICO - INSTALACAO", "M2", "0,000", "X", "0,000"} +
                               kCaixas + QStringList{"LAVABO"} + titulos +
                               QStringList{"RUA A, 10 - Fone: 1133334444 CEP: 01000-000 - CENTRO - CURITIBA-PR - "
                                           "loja@pedra.com"}));
    // Labour and deactivated products are not measured; an empty square
    // metre cell; no room total; nobody else's lines.
    EXPECT_EQ(t.count("|_________|"), 8);
    // Both zeros are the length and width of the installation line. A zero printed in its square
    // metre cell would make this 3.
    EXPECT_EQ(t.count("0,000"), 2);
    // The forms with a leading dash are what an item with an empty descricao1 would print;
    // contains matches whole texts, so both forms have to be listed.
    for (const char* ausente : {"MAO DE OBRA", " - MAO DE OBRA", " - PRODUTO DESATIVADO", " - MAO DE OBRA LAVABO",
                                "DE OUTRO USUARIO", " - DE OUTRO USUARIO"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    // Joined so that the word is also found inside a longer text, which contains on the list would
    // miss.
    EXPECT_FALSE(t.join("|").contains("Total"));
    EXPECT_FALSE(t.join("|").contains("Valor"));
    EXPECT_EQ(previews.shown[0].options.caption, "Impressão de Pedidos/Orçamento");
    EXPECT_FALSE(previews.shown[0].options.minimizeMaximizeButtons);
}

TEST_F(Comparativo, TheOptionsHideHeadingsOnlyAndThePlaceholderClientIsNamedAsTyped)
{
    fonte.d.pedido = true;
    // With this number the client counts as a placeholder, so the sheet names d.nome, "MARIA
    // DIGITADA", instead of cliente.nome, "MARIA DA SILVA".
    fonte.d.cliente.cpf = "000.000.000-00";
    // Together the three options remove the headings for quantity, unit, length and width. The
    // values under them, such as "2,00" and "1,200", and the heading "Descrição:" have to stay.
    fonte.d.caixas.medidas = true;
    fonte.d.caixas.quantidades = true;
    fonte.d.caixas.unidade = true;
    const auto paginas = imprime("TF_Comparativo");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    EXPECT_TRUE(emOrdem(t, QStringList{"PEDIDO", "Nome do Cliente:", "MARIA DIGITADA", "COZINHA", "Descrição:", "2,00",
                                       "BANCADA - GRANITO PRETO", "M2", "1,200", "X", "0,600", "1,440"} +
                               kCaixas + QStringList{"LAVABO", "Descrição:"}));
    for (const char* ausente : {"Qtde.:", "Und.:", "Comp.:", "Larg.:", "MARIA DA SILVA", "ORÇAMENTO"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
}

TEST_F(Comparativo, TheLogoReplacesTheCompanyNameForCompaniesOfTypeOne)
{
    // The first argument is the company type and the second tells whether the printer is a dot
    // matrix one. Only type "1" on another kind of printer gives the logo.
    EXPECT_TRUE(TF_Comparativo::mostraLogo("1", false));
    EXPECT_FALSE(TF_Comparativo::mostraLogo("1", true));
    EXPECT_FALSE(TF_Comparativo::mostraLogo("2", false));
    EXPECT_FALSE(TF_Comparativo::mostraLogo("", false));

    data::sessao().empresa["TIPO"] = "1";
    // The pixels are never set, which does no harm here: the test asks only whether a picture is
    // on the page, not what it shows.
    data::sessao().empresa["LOGO"] = kit::image::encodeJpeg(QImage(8, 8, QImage::Format_RGB32));
    auto paginas = imprime("TF_Comparativo");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_FALSE(paginas[0].contains("MARMORARIA PEDRA BELA"));
    // Page items are a variant, so each is probed for an image that is not null. The missing
    // company name alone would not prove that the logo was drawn.
    bool figura = false;
    for (const auto& item : previews.last().pages[0].items)
        if (const auto* img = std::get_if<kit::report::ImageItem>(&item)) figura = figura || !img->image.isNull();
    EXPECT_TRUE(figura);

    // Any other type prints the name and no picture.
    data::sessao().empresa["TIPO"] = "2";
    // LOGO is still stored at this point, so the picture disappears because of the type and not
    // for lack of an image.
    paginas = imprime("TF_Comparativo");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(paginas[0].contains("MARMORARIA PEDRA BELA"));
    for (const auto& item : previews.last().pages[0].items) EXPECT_FALSE(std::holds_alternative<kit::report::ImageItem>(item));
}

TEST(Medicao, LinesBelowLabourAreMeasured)
{
    // The line arrives as text: a leading blank does not matter, and an empty line counts as
    // measured. The border lies between "3" and "4".
    for (const char* sim : {"1", "2", "3", " 3", ""}) EXPECT_TRUE(TF_Comparativo::linhaMedida(sim)) << sim;
    for (const char* nao : {"4", "5"}) EXPECT_FALSE(TF_Comparativo::linhaMedida(nao)) << nao;
}

TEST_F(Comparativo, EveryPageRepeatsTheHeadingAndTheCompanyLineAndOnlyTheFirstHasTheParty)
{
    // Numbers are padded to two digits, "PISO 01" to "PISO 30", so text order and number order
    // agree and the check at the end holds for either.
    for (int i = 1; i <= 30; ++i)
        item("SALA", QStringLiteral("PISO %1").arg(i, 2, 10, QLatin1Char('0')), "PECA", 1, 1, 1, 1, "1");
    // SetUp composed the rooms before SALA had items, so they are composed again to bring the new
    // room in.
    kit::db::Transaction tr(&env.t.db());
    sales::compoeSalas(tr, kUsuario);
    tr.commit();
    const auto paginas = imprime("TF_Comparativo");
    ASSERT_GE(paginas.size(), 2u);
    const QString rodape = "RUA A, 10 - Fone: 1133334444 CEP: 01000-000 - CENTRO - CURITIBA-PR - loja@pedra.com";
    for (size_t p = 0; p < paginas.size(); ++p) {
        EXPECT_TRUE(emOrdem(paginas[p], {"ORÇAMENTO", "Numero.: 345", "Planilha para Medição",
                                         QStringLiteral("Pag.: %1").arg(p + 1), rodape}))
            << "page " << p + 1;
        // Compares two truth values: the client block is required on the first page and forbidden
        // on each later one.
        EXPECT_EQ(paginas[p].contains("Nome do Cliente:"), p == 0) << "page " << p + 1;
    }
    // The lines run on from page to page in order, each once.
    QStringList pisos;
    for (const auto& pagina : paginas)
        for (const QString& texto : pagina)
            if (texto.startsWith("PECA - PISO")) pisos << texto;
    // Stops the test on a wrong count, so the loop below cannot index past the end of the list.
    ASSERT_EQ(pisos.size(), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(pisos[i], QStringLiteral("PECA - PISO %1").arg(i + 1, 2, 10, QLatin1Char('0')));
}

TEST_F(Comparativo, ADotMatrixPrinterGetsTheCompanyNameInPlaceOfTheLogo)
{
    data::sessao().empresa["TIPO"] = "1";
    data::sessao().empresa["LOGO"] = kit::image::encodeJpeg(QImage(8, 8, QImage::Format_RGB32));
    // Type and logo are those that print the picture in the logo test; this option alone brings
    // the company name back.
    fonte.d.caixas.impressoraMatricial = true;
    const auto paginas = imprime("TF_Comparativo");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(paginas[0].contains("MARMORARIA PEDRA BELA"));
}

}  // namespace
