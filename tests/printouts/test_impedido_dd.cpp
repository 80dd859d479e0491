// The slab reservation printout over a small document, read page by page.
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/report/TestPreview.h"
#include "kit/image/Jpeg.h"
#include "printouts/Moldura.h"
#include "printouts/U_Impedido_dd.h"
#include "sales/Itens.h"
#include "support/Fixtures.h"
#include "support/FonteDocumento.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kit::report::pageTexts;

namespace {

using Fonte = kit::test::FonteDocumento;

// Prints the slab reservation, or the BAIXA of an order, and reads the texts of its first page.
// SetUp saves slabs for two users and fills the company data used in heading and footer; imprime
// opens the report for the document in fonte and returns the texts, which emOrdem looks up in
// order. The first test also follows the pages to the printed copy and to a PDF file read back as
// text. The last one calls the helpers for party name, notes and validity directly.
class ImpedidoDd : public kit::test::SalesFixture<> {
protected:
    kit::report::TestPreviewHost previews;
    Fonte fonte;
    static constexpr int kUsuario = 3;

    void SetUp() override
    {
        printouts::registraImpressos();
        auto& e = data::sessao().empresa;
        e["NOME"] = "MARMORARIA PEDRA BELA";
        e["ENDERECO"] = "RUA A, 10";
        e["TELEFONE"] = "1133334444";
        e["CEP"] = "01000-000";
        e["BAIRRO"] = "CENTRO";
        e["CIDADE"] = "SAO PAULO";
        e["ESTADO"] = "SP";
        e["EMAIL"] = "loja@pedra.com";
        e["LOGO"] = kit::image::encodeJpeg(QImage(8, 8, QImage::Format_RGB32));
        auto& d = fonte.d;
        d.numero = "12";
        d.dataTexto = "02/05/2024";
        d.codigoSolicitante = "77";
        d.nome = "MARIA";
        d.usuarioMovimento = "ANA";
        d.usuario = kUsuario;
        d.controle = QString(40, 'F');
        // The areas add up to 5.2 + 4.8 + 6.0 = 16.0 over three slabs. Counting the other user's
        // slab below would give 4 slabs and 25.0.
        chapa(kUsuario, "000000001", "GRANITO VERDE", 5.2, 152);
        chapa(kUsuario, "000000002", "GRANITO PRETO", 4.8, 153);
        chapa(kUsuario, "000000003", "MARMORE", 6.0, 0);
        chapa(kUsuario + 1, "000000009", "DE OUTRO USUARIO", 9, 1);
    }

    // Saves one slab in its own transaction. The measures are fixed at 2.6 by 2, which is 5.2,
    // whatever m2 says; a total worked out from them would be 15.6, not the expected 16,00.
    void chapa(int usuario, const QString& numero, const QString& descricao, double m2, int lote)
    {
        sales::ItemTrabalho it;
        it.usuario = usuario;
        it.nFabricante = numero;
        it.descricao = descricao;
        it.qtde = 1;
        it.qtdeM2 = m2;
        it.comprimento = 2.6;
        it.largura = 2;
        it.um = "M2";
        it.linha = "1";
        it.itemServ = lote;
        it.temProduto = lote != 0;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }

    // Returns the texts of the first page only. If no preview came up, the count check fails and
    // the list is empty, so that last() is not called on nothing.
    QStringList imprime()
    {
        previews.clear();
        EXPECT_TRUE(sales::abreImpresso("TF_Impedido_dd", nullptr, fonte));
        EXPECT_EQ(previews.count(), 1);
        return previews.count() ? pageTexts(previews.last(), 0) : QStringList();
    }
};

// The texts that must appear, in this order, among `textos`.
::testing::AssertionResult emOrdem(const QStringList& textos, const QStringList& esperados)
{
    // Where the next search starts. Other texts may lie between two expected ones, but each
    // expected text must equal a whole entry.
    int de = 0;
    for (const QString& e : esperados) {
        const int i = textos.indexOf(e, de);
        if (i < 0) return ::testing::AssertionFailure() << "missing or out of order: \"" << e.toStdString() << "\" in\n"
                                                        << textos.join(" | ").toStdString();
        // Moves past the match, so one entry cannot serve two expected texts: expecting "ML" twice
        // needs two entries.
        de = i + 1;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ImpedidoDd, AReservationListsTheUsersSlabsAndTheirTotals)
{
    // The next test leaves these three fields unset: op "X" brings "Descarte", and origin and
    // architect make up "REF.: 55 - JOAO".
    fonte.d.op = "X";
    fonte.d.nOrigem = "55";
    fonte.d.arquiteto = "JOAO";
    previews.printOnPreview = true;
    const QStringList t = imprime();
    EXPECT_TRUE(emOrdem(t, {"Digitador: ANA", "RESERVA", "MARMORARIA PEDRA BELA", "Numero.: 12", "Descarte",
                            "Data", "02/05/2024", "Pag.: 1", "Solicitante:", "77 - MARIA",
                            "Qtde.:", "Descrição:", "Lote", "Comp.:", "Larg.:", "M2",
                            "1,00", "000000001 - GRANITO VERDE", "152", "2,600", "X", "2,000", "5,20",
                            "000000002 - GRANITO PRETO", "153", "4,80",
                            "000000003 - MARMORE", "6,00",
                            "TOTAL DE CHAPAS:  3", "TOTAL M2:  16,00", "REF.: 55 - JOAO", "Responsável",
                            "RUA A, 10 - Fone: 1133334444 CEP: 01000-000 - CENTRO - SAO PAULO-SP - loja@pedra.com"}));
    // Joined so that the name is also found inside a longer entry; contains() on the list itself
    // would only match a whole one.
    EXPECT_FALSE(t.join("|").contains("DE OUTRO USUARIO"));
    // Printing from the preview lays the report out again from zero.
    ASSERT_EQ(previews.printed.size(), 1u);
    // Totals carried over from the preview would show here as 6 slabs and 32,00.
    EXPECT_TRUE(emOrdem(pageTexts(previews.printed[0], 0), {"TOTAL DE CHAPAS:  3", "TOTAL M2:  16,00"}));
    EXPECT_FALSE(previews.shown[0].options.minimizeMaximizeButtons);
    EXPECT_EQ(previews.shown[0].options.pdfFileName, "Reserva 12");

    // The laid-out pages go to a PDF file as they are.
    QTemporaryDir dir;
    ASSERT_TRUE(kit::report::writePdf(previews.last(), dir.filePath("reserva.pdf")));
    QFile f(dir.filePath("reserva.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 1"));

    // The file's first page reads as text: its heading and a slab line.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The tool is optional: without it the test ends here as skipped, after the checks above have
    // run.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess leitor;
    leitor.start(pdftotext, {"-f", "1", "-l", "1", "-layout", dir.filePath("reserva.pdf"), "-"});
    ASSERT_TRUE(leitor.waitForFinished(-1));
    ASSERT_EQ(leitor.exitCode(), 0) << leitor.readAllStandardError().toStdString();
    const QString pagina = QString::fromUtf8(leitor.readAllStandardOutput());
    // In reading order; the layout mode may widen or narrow the gaps.
    static const QRegularExpression leitura(
        "MARMORARIA PEDRA BELA\\s+RESERVA\\s+Numero\\.: 12.*"
        "1,00\\s+000000001 - GRANITO VERDE\\s+152\\s+2,600 X\\s+2,000\\s+5,20.*"
        "TOTAL DE CHAPAS:\\s+3\\s+TOTAL M2:\\s+16,00.*Responsável",
        QRegularExpression::DotMatchesEverythingOption);
    // The pattern may match anywhere in the page, and its dots also match line breaks, so whatever
    // stands between heading, slab line and totals is left open.
    EXPECT_TRUE(leitura.match(pagina).hasMatch()) << pagina.toStdString();
}

TEST_F(ImpedidoDd, AnOrderWithoutOriginOrDiscardMarkAndTheHeadingOptions)
{
    fonte.d.pedido = true;
    fonte.d.caixas.semLogomarca = true;
    // Takes the "1,00" of each slab off the page, while the count of 3 slabs still prints.
    fonte.d.caixas.quantidades = true;
    QStringList t = imprime();
    EXPECT_TRUE(emOrdem(t, {"BAIXA", "Numero.: 12", "TOTAL DE CHAPAS:  3", "Responsável"}));
    EXPECT_EQ(previews.shown[0].options.pdfFileName, "Baixa 12");
    for (const char* ausente : {"RESERVA", "Descarte", "MARMORARIA PEDRA BELA", "1,00"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_FALSE(t.join("|").contains("REF.:"));

    // Pre-printed stationery: the heading band is as high as the settings
    // say, with no company name and no footer line.
    fonte.d.caixas = {};
    fonte.d.controle[13] = 'V';
    fonte.d.nvias = 120;
    t = imprime();
    EXPECT_FALSE(t.contains("MARMORARIA PEDRA BELA"));
    EXPECT_FALSE(t.join("|").contains("RUA A, 10"));
    EXPECT_TRUE(emOrdem(t, {"BAIXA", "Solicitante:", "TOTAL DE CHAPAS:  3"}));
    // The seller's business address replaces the company's with switch 25.
    fonte.d.controle[13] = 'F';
    fonte.d.controle[24] = 'V';
    fonte.d.vendedor.endEmp = "AV B, 5";
    fonte.d.vendedor.bairroEmp = "JARDIM";
    fonte.d.vendedor.cepEmp = "02000-000";
    fonte.d.vendedor.cidadeEmp = "OSASCO";
    fonte.d.vendedor.teleEmp = "1122223333";
    t = imprime();
    EXPECT_TRUE(t.contains("AV B, 5 Bairro: JARDIM - CEP: 02000-000 - OSASCO - Fone: 1122223333"));
}

TEST(Moldura, PartyNameNotesAndValidity)
{
    sales::DadosImpressao d;
    d.nome = "NOME DIGITADO";
    d.cliente.nome = "NOME DO CADASTRO";
    EXPECT_EQ(printouts::nomeDaParte(d), "NOME DO CADASTRO");
    // Only this field changes between the two calls, so it alone decides whether the registered or
    // the typed name is used.
    d.cliente.cpf = "000.000.000-00";
    EXPECT_EQ(printouts::nomeDaParte(d), "NOME DIGITADO");

    EXPECT_EQ(printouts::textoNotas(d), printouts::kNotasPadrao);
    d.textoOrcamento = "Linha um\r\nLinha dois";
    EXPECT_EQ(printouts::textoNotas(d), QStringList({"Linha um", "Linha dois"}));

    d.dataMovimento = QDate(2023, 2, 28);
    d.diasEntrega = 10;
    // The document's date plus diasEntrega: 28 February 2023 plus 10 days is 10 March, as 2023 has
    // no 29 February.
    EXPECT_EQ(printouts::validade(d), "10/03/2023");
    // A document with no date or days filled in gives an empty text.
    EXPECT_EQ(printouts::validade(sales::DadosImpressao{}), "");
}

}  // namespace
