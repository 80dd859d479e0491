// The installation check list and the execution rules, over a small order.
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "printouts/Moldura.h"
#include "printouts/U_Check_L.h"
#include "printouts/U_Normas.h"
#include "support/Fixtures.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

using kit::report::pageTexts;

namespace {

using folhas::Fonte;

using folhas::emOrdem;

// Prints the check list and the rules sheets through the preview host and compares the page texts
// with the expected sequences. SetUp registers the sheets, stores one client row and fills the
// document source that the tests share. Each test then changes `fonte` or the stored text, calls
// imprime with a class name and reads the pages of the document it returns. Changes have to come
// before imprime, since that call is what hands `fonte` to the sheet.
class FolhasDoPedido : public kit::test::SalesFixture<> {
protected:
    kit::report::TestPreviewHost previews;
    Fonte fonte;

    void SetUp() override
    {
        printouts::registraImpressos();
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
        // Key 77 matches d.cliente.numero below. The billing address differs from
        // d.cliente.endereco on purpose: the rules sheet must show "RUA COBRANCA, 5" from this
        // row, the check list "RUA B, 20" from the document.
        insere(kit::test::linhas::cliente(77, "MARIA").com("CLI_END_COB", "RUA COBRANCA, 5"));
        auto& d = fonte.d;
        d.pedido = true;
        d.numero = "15";
        d.dataTexto = "10/06/2024";
        d.nome = "MARIA SILVA";
        d.cliente.numero = "77";
        d.cliente.telefone = "1133334444";
        d.cliente.celular = "11999998888";
        d.cliente.fax = "1133335555";
        d.cliente.endereco = "RUA B, 20";
        fonte.doc.cabecalho.vendedor = "CARLOS";
    }

    // The reference points at the host's latest preview, and the next call starts by clearing the
    // host. Read what is needed from one document before printing another.
    const kit::report::Document& imprime(const char* classe)
    {
        previews.clear();
        EXPECT_TRUE(sales::abreImpresso(classe, nullptr, fonte));
        return previews.last();
    }
};

TEST_F(FolhasDoPedido, TheCheckListAsksEveryQuestionOnOnePage)
{
    // From this window the client's phones and address are printed; the slab window test below
    // expects the same labels without them.
    fonte.d.janela = sales::JanelaDocumento::Produtos;
    fonte.doc.cabecalho.arquiteto = "JOAO";
    const kit::report::Document& doc = imprime("TF_Check_L");
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = pageTexts(doc, 0);
    QStringList esperados = {"MARMORARIA PEDRA BELA", "PEDIDO", "Numero.: 15", "Check List - Qualidade de Colocação",
                             "Data", "10/06/2024", "Data Prevista de Início:",
                             "Nome do Cliente:", "MARIA SILVA", "Telefone............:", "1133334444",
                             "Celular:", "11999998888", "Fax:", "1133335555", "Endereço...........:", "RUA B, 20",
                             "Profissional", "JOAO", "Colocador:", "Término: ____/____/________"};
    int perguntas = 0;
    // Questions and section titles come from the sheet's own table, so this part checks that each
    // is printed in order with its answer boxes, not how it is worded.
    for (const auto& [secao, itens] : TF_Check_L::secoes()) {
        esperados << secao;
        for (const QString& item : itens) esperados << "* " + item << "(  ) Sim   (  ) Não";
        perguntas += itens.size();
    }
    esperados << "OBSERVAÇÃO DO GERENTE DE COLOCAÇÃO E QUALIDADE:"
              << "GERENTE DE OBRAS______________________________________             _______/______/_________";
    EXPECT_TRUE(emOrdem(t, esperados));
    // The expected list shrinks along with secoes(), so a question dropped from the table would go
    // unnoticed without this fixed number.
    EXPECT_EQ(perguntas, 33);
    // Counts whole texts equal to the answer boxes: one per question, so none is printed twice or
    // left without an answer.
    EXPECT_EQ(t.count("(  ) Sim   (  ) Não"), 33);
    EXPECT_TRUE(previews.shown[0].options.minimizeMaximizeButtons);

    // A quote reads "ORÇAMENTO"; no architect leaves "Profissional" alone.
    fonte.d.pedido = false;
    fonte.doc.cabecalho.arquiteto.clear();
    const QStringList q = pageTexts(imprime("TF_Check_L"), 0);
    EXPECT_TRUE(emOrdem(q, {"ORÇAMENTO", "Profissional", "Colocador:"}));
    EXPECT_FALSE(q.contains("JOAO"));
}

TEST_F(FolhasDoPedido, FromTheSlabWindowTheCheckListLeavesTheClientContactBlank)
{
    fonte.d.janela = sales::JanelaDocumento::Chapas;
    fonte.doc.cabecalho.arquiteto = "JOAO";
    const QStringList t = pageTexts(imprime("TF_Check_L"), 0);
    EXPECT_TRUE(emOrdem(t, {"PEDIDO", "Numero.: 15", "10/06/2024", "Nome do Cliente:", "MARIA SILVA",
                            "Telefone............:", "Celular:", "Fax:", "Endereço...........:", "Profissional",
                            "JOAO"}));
    // contains compares whole texts of the list, so each value is looked for as a text of its own.
    for (const char* ausente : {"1133334444", "11999998888", "1133335555", "RUA B, 20"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
}

TEST_F(FolhasDoPedido, TheRulesPrintTheDefaultTextOrTheStoredOneAndTheSignatures)
{
    QStringList t = pageTexts(imprime("TF_Normas"), 0);
    // "MARIA SILVA" is expected twice, first in the client block and then under the signatures,
    // followed by the seller from the document heading.
    EXPECT_TRUE(emOrdem(t, {"PEDIDO", "MARMORARIA PEDRA BELA", "Numero.: 15", "NORMAS PARA EXECUÇÃO DO PEDIDO",
                            "10/06/2024", "Pag.:1", "Nome do Cliente:", "MARIA SILVA", "1133334444", "11999998888",
                            "Endereço...........:", "RUA COBRANCA, 5", "Profissional",
                            "Normas para execução do pedido",
                            "2- O prazo de entrega constante no pedido passa vigorar a partir dos itens abaixo:",
                            "11- O prazo de garantia obedece as normas do Código do Consumidor, conforme Art. 26.",
                            "Data:  _____/_____/_________", "MARIA SILVA", "CARLOS"}));
    // The sentence may be broken over several lines of the page, so the texts are joined before
    // the search.
    EXPECT_TRUE(t.join(" ").contains("não sendo esta empresa responsável"));
    EXPECT_FALSE(t.contains("1133335555"));   // no fax on this sheet

    // The slab window's sheet: no heading line and no client contact values.
    t = pageTexts(imprime("TF_Normasd"), 0);
    EXPECT_TRUE(emOrdem(t, {"PEDIDO", "MARMORARIA PEDRA BELA", "Telefone............:", "Celular:",
                            "Endereço...........:", "Profissional", "Normas para execução do pedido", "CARLOS"}));
    for (const char* ausente : {"NORMAS PARA EXECUÇÃO DO PEDIDO", "1133334444", "11999998888", "RUA COBRANCA, 5"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;

    // A stored text replaces the whole body; a long one runs onto more pages.
    QStringList proprias;
    for (int i = 1; i <= 120; ++i) proprias << QStringLiteral("Regra %1 da casa").arg(i);
    // The update has no condition, so each row of TEXTOS gets the 120 rules as one text with CR LF
    // between them.
    env.t.exec("update TEXTOS set NORMAS = :N", {{"N", proprias.join("\r\n")}});
    const kit::report::Document& doc = imprime("TF_Normas");
    ASSERT_GE(doc.pageCount(), 2);
    QStringList todas;
    // Gathering the pages in one list lets the order be checked across page breaks: rule 1, rule
    // 120, and the signature date only after the text has ended.
    for (int p = 0; p < doc.pageCount(); ++p) todas << pageTexts(doc, p);
    EXPECT_TRUE(emOrdem(todas, {"Regra 1 da casa", "Regra 120 da casa", "Data:  _____/_____/_________"}));
    EXPECT_FALSE(todas.contains("Normas para execução do pedido"));
}

}  // namespace
