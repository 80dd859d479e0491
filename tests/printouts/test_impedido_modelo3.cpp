// Print model 3 over a small document of two rooms, read page by page.
#include "kit/db/Db.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

namespace {

using folhas::emOrdem;

class Modelo3 : public folhas::Folha {
protected:

    void SetUp() override
    {
        folhas::Folha::SetUp();
        auto& d = fonte.d;
        d.usuario = kUsuario;
        d.controle = QString(40, 'F');
        d.cliente.nome = "CONSTRUTORA ALFA";
        d.cliente.celular = "41999990000";
        d.obra = "EDIFICIO SOL";
        d.endereco = "RUA C, 5";
        d.complemento = "BLOCO 2";
        d.bairro = "JARDIM";
        d.contato = "JOAO";
        d.totalVendas = d.totalGeral = 3030;
        d.caixas.semLogomarca = true;
        fonte.doc.cabecalho.arquiteto = "PEDRO";
        // Granite is raw material of 45 kg; the sill is resale with a
        // weight that must not count.
        insere(kit::test::linhas::produto(9, "GRANITO").com("LINHA", "1").com("PESO", 45));
        insere(kit::test::linhas::produto(12, "SOLEIRA").com("LINHA", "2").com("PESO", 10));
        linha("COZINHA", "1", "9", "GRANITO", "POLIDO", 2, 5.4, 1080, "M2", "", 2.7, 2);
        linha("SALA", "1", "9", "GRANITO", "POLIDO", 3, 6, 1200, "M2", "", 2, 1);
        linha("SALA", "2", "12", "SOLEIRA", "", 3, 0, 750, "ML", "ML", 2.5, 0.15);
        compoe();
    }
};

// The party block ends with the contact and the engineer; rooms print no
// name but each gets its subtotal; the area or quantity follows the
// measures; the raw material's weight takes the closing phrase's place.
TEST_F(Modelo3, PageByPage)
{
    const auto paginas = imprime("TF_Impedido_b");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    EXPECT_TRUE(emOrdem(t, {"ORÇAMENTO", "Nome do Cliente:", "CONSTRUTORA ALFA", "Nome da Obra...:", "EDIFICIO SOL",
                            "Endereço..........:", "RUA C, 5, Comp.: BLOCO 2", "Bairro...............:", "JARDIM",
                            "Celular:", "41999990000", "Contato:", "JOAO", "Engenheiro:", "PEDRO", "Descrição:",
                            "Qtde.:", "Und.:", "Vl.Unit.", "Vl. Total", "GRANITO - POLIDO", "2,700", "X", "2,000",
                            "5,40", "M2", "200,00", "1.080,00", "Sub Total..........:", "1.080,00", "Descrição:",
                            "GRANITO - POLIDO", "6,00", "M2", "200,00", "1.200,00", "SOLEIRA - ", "3,00", "ML",
                            "250,00", "750,00", "Sub Total..........:", "1.950,00", "Valor Total...........R$:",
                            "3.030,00", "PESO:", "225,00 KG"}));
    // No room names, no measures on the resale sill, no separate
    // complement or area heading.
    for (const char* ausente : {"COZINHA", "SALA", "2,500", "Comp.", "Comp.:", "M2 ", "Peso:"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;

    // The short form keeps the client's rows only; "V. Unit." hides the
    // unit prices, never the totals.
    fonte.d.controle[29] = 'V';
    fonte.d.caixas.valorUnitario = true;
    const QStringList t2 = imprime("TF_Impedido_b")[0];
    for (const char* ausente : {"EDIFICIO SOL", "JARDIM", "JOAO", "PEDRO", "Vl.Unit.", "200,00", "250,00"})
        EXPECT_FALSE(t2.contains(ausente)) << ausente;
    EXPECT_TRUE(emOrdem(t2, {"CONSTRUTORA ALFA", "Vl. Total", "GRANITO - POLIDO", "5,40", "1.080,00", "225,00 KG"}));
}

// A raw-material line sold by the metre: plainly it reads "PC" priced by
// the piece; variant "2" prints its metres, priced by the metre.
TEST_F(Modelo3, RawMaterialByTheMetre)
{
    linha("SALA", "1", "13", "FILETE", "", 2, 0, 300, "ML", "ML", 1.5, 0.05);
    compoe();
    struct Caso {
        bool variante2;
        std::initializer_list<const char*> esperado;
    };
    for (const Caso& c : {Caso{false, {"FILETE - ", "2,00", "PC", "150,00", "300,00"}},
                          Caso{true, {"FILETE - ", "3,00", "ML", "100,00", "300,00"}}}) {
        SCOPED_TRACE(c.variante2);
        fonte.d.caixas.variante2 = c.variante2;
        const QStringList t = imprime("TF_Impedido_b")[0];
        EXPECT_TRUE(emOrdem(t, QStringList(c.esperado.begin(), c.esperado.end()))) << t.join('|').toStdString();
        // A product the registry does not know adds no weight.
        EXPECT_TRUE(t.contains("225,00 KG"));
    }
}

// Variant "3" prints the composed print lines with their memo as the
// description; the preview keeps its minimise and maximise buttons.
TEST_F(Modelo3, VariantThreePrintsTheComposedLines)
{
    fonte.d.caixas.variante3 = true;
    const QStringList t = imprime("TF_Impedido_b")[0];
    EXPECT_TRUE(emOrdem(t, {"GRANITO POLIDO", "5,40", "M2", "200,00", "1.080,00", "225,00 KG"}))
        << t.join('|').toStdString();
    EXPECT_FALSE(t.contains("GRANITO - POLIDO"));
    ASSERT_EQ(previews.shown.size(), 1u);
    EXPECT_TRUE(previews.shown[0].options.minimizeMaximizeButtons);
}

}  // namespace
