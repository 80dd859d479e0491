// The stone-care tips over a small document.
#include "FolhaTeste.h"

using folhas::emOrdem;

namespace {

// Prints the stone-care tips twice from one document, first as a quote and then as an order, and
// checks the heading, the client block and the fixed sections. Only the document source is changed
// between the two prints, and everything must fit on one page.
class Dicas : public folhas::Folha {};

TEST_F(Dicas, HeadingClientBlockAndTheFixedTips)
{
    fonte.d.cliente.celular = "41999998888";
    fonte.d.cliente.fax = "4133336666";
    auto paginas = imprime("TF_Dicas");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(emOrdem(paginas[0], {"MARMORARIA PEDRA BELA", "ORÇAMENTO", "Numero.: 345", "Data:",
                                     "Nome do Cliente:", "MARIA DA SILVA", "Telefone............:", "4133335555",
                                     "Celular:", "41999998888", "Fax:", "4133336666", "Vendedor..........:", "CARLOS",
                                     "INFORMAÇÕES SOBRE ROCHAS", "NOSSO LEMA"}));
    // These titles are checked for presence only, each as a whole text; the last one includes its
    // trailing blank.
    for (const char* secao : {"INFORMAÇÕES SOBRE MÁRMORES E GRANITOS.",
                              "INFORMAÇÕES TECNICAS E RECOMENDAÇÕES PARA ASSENTAMENTO DE MARMORES E GRANITOS",
                              "CUIDADOS NECESSARIOS NO ASSENTAMENTO COM ARGAMASSAS.",
                              "INSTRUÇÕES ESPECIAIS PARA MANUTENÇÃO E LIMPEZA DE MARMORES "})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(secao))) << secao;
    // The trailing blank belongs to the caption and is compared too.
    EXPECT_EQ(previews.shown[0].options.caption, "Dicas ");

    // The same document once it is an order; a client without mobile or fax.
    fonte.d.pedido = true;
    // Emptied after the first print, so the second must keep the labels "Celular:" and "Fax:"
    // without their numbers.
    fonte.d.cliente.celular.clear();
    fonte.d.cliente.fax.clear();
    paginas = imprime("TF_Dicas");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(emOrdem(paginas[0], {"PEDIDO", "Numero.: 345", "Celular:", "Fax:", "Vendedor..........:", "CARLOS"}));
    EXPECT_FALSE(paginas[0].contains("ORÇAMENTO"));
    EXPECT_FALSE(paginas[0].contains("41999998888"));
}

}  // namespace
