// The quote models built on model 4, each over the same small document,
// read page by page.
#include "kit/db/Db.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

namespace {

using folhas::emOrdem;

class Modelos : public folhas::Folha {
protected:

    void SetUp() override
    {
        folhas::Folha::SetUp();
        auto& d = fonte.d;
        d.dataTexto = "28/02/2023";
        d.dataMovimento = QDate(2023, 2, 28);
        d.usuario = kUsuario;
        d.controle = QString(40, 'F');
        d.cliente.nome = "CONSTRUTORA ALFA";
        d.totalVendas = 1930;
        d.totalGeral = 1930;
        d.caixas.semLogomarca = true;
        linha("COZINHA", "1", "9", "GRANITO", "POLIDO", 2, 5.4, 1080, "M2", "", 2.7, 2);
        linha("COZINHA", "3", "55", "INSTALACAO", "", 4, 0, 100, "UN", "", 1, 1);
        linha("SALA", "2", "12", "SOLEIRA", "", 3, 0, 750, "ML", "ML", 2.5, 0.15);
        compoe();
    }
};

// Models 5 and 6: pieces first, then the quantity in the area's place; a
// service line has no pieces and shows its own quantity; the "ML" sill shows
// its metres (model 5: quantity times length; model 6: the length).
TEST_F(Modelos, PiecesAndQuantityColumnsByModel)
{
    struct Caso {
        const char* classe;
        const char* metrosDaSoleira;
        bool medidas;
    };
    for (const Caso& m : {Caso{"TF_impedido_d", "7,50", true}, Caso{"TF_Impedido_e", "2,50", false}}) {
        SCOPED_TRACE(m.classe);
        fonte.d.caixas = {};
        fonte.d.caixas.semLogomarca = true;
        fonte.d.controle[8] = 'V';   // the decimals switch does not apply to these models
        const auto paginas = imprime(m.classe);
        ASSERT_EQ(paginas.size(), 1u);
        const QStringList& t = paginas[0];
        EXPECT_TRUE(emOrdem(t, {"ORÇAMENTO", "Nome do Cliente:", "CONSTRUTORA ALFA", "COZINHA", "Peças", "Descrição:",
                                "Qtde", "Und.:", "Vl.Unit.", "Vl. Total", "2,00", "GRANITO - POLIDO", "5,40", "M2",
                                "200,00", "1.080,00", "INSTALACAO - ", "4,00", "UN", "25,00", "100,00",
                                "Sub Total..........:", "1.180,00", "SALA", "Peças", "3,00", "SOLEIRA - ",
                                m.metrosDaSoleira, "ML", "100,000", "750,00", "Sub Total..........:", "750,00",
                                "Valor Total...........R$:", "1.930,00"}));
        // The service line prints its quantity once, never the slab's area.
        EXPECT_EQ(t.count("4,00"), 1);
        EXPECT_EQ(t.count("5,40"), 1);
        EXPECT_FALSE(t.contains("Qtde.:"));
        for (const char* medida : {"Comp.:", "Larg.:", "2,700", "X"})
            EXPECT_EQ(t.contains(medida), m.medidas) << medida;

        // "Qtdes" hides the pieces, "M2" the quantity column.
        fonte.d.caixas.quantidades = fonte.d.caixas.m2 = true;
        const QStringList t2 = imprime(m.classe)[0];
        for (const char* ausente : {"Peças", "Qtde", "2,00", "5,40", "4,00", m.metrosDaSoleira, "3,00"})
            EXPECT_FALSE(t2.contains(ausente)) << ausente;
        EXPECT_TRUE(emOrdem(t2, {"GRANITO - POLIDO", "M2", "200,00", "1.080,00"}));
    }
}

// Model 6's party block: the client's telephone, e-mail and contact, then
// the work site; the short form keeps only the client's rows.
TEST_F(Modelos, ModelSixPartyBlock)
{
    auto& d = fonte.d;
    d.cliente.email = "alfa@obra.com";
    d.cliente.contato = "JOAO";
    d.cliente.cpf = "12.345.678/0001-90";
    d.obra = "EDIFICIO SOL";
    d.endereco = "RUA C, 5";
    d.complemento = "BLOCO 2";
    d.bairro = "JARDIM";
    const QStringList t = imprime("TF_Impedido_e")[0];
    EXPECT_TRUE(emOrdem(t, {"Nome do Cliente:", "CONSTRUTORA ALFA", "Telefone.............:", "4133335555",
                            "E-mail................:", "alfa@obra.com", "A/C de................:", "JOAO",
                            "Nome da Obra...:", "EDIFICIO SOL", "Endereço..........:", "RUA C, 5", "Compl.:",
                            "BLOCO 2", "Bairro...............:", "JARDIM", "COZINHA"}));
    for (const char* ausente : {"CPF/CNPJ.........:", "12.345.678/0001-90", "Resp. Obra........:", "Celular:", "Fax:"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;

    d.controle[29] = 'V';
    const QStringList t2 = imprime("TF_Impedido_e")[0];
    EXPECT_TRUE(emOrdem(t2, {"CONSTRUTORA ALFA", "4133335555", "alfa@obra.com", "JOAO", "COZINHA"}));
    for (const char* ausente : {"EDIFICIO SOL", "RUA C, 5", "BLOCO 2", "JARDIM"}) EXPECT_FALSE(t2.contains(ausente)) << ausente;
}

// Model 2: the measures after the description, one place for the area of a
// line in square metres or the quantity of the others; the complement joins
// the work-site address.
TEST_F(Modelos, ModelTwoQuantityOrAreaInOnePlace)
{
    fonte.d.endereco = "RUA C, 5";
    fonte.d.complemento = "BLOCO 2";
    const auto paginas = imprime("TF_Impedido_a");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    EXPECT_TRUE(emOrdem(t, {"RUA C, 5, Compl.: BLOCO 2", "COZINHA", "Descrição:", "Comp.:", "Larg.:", "Qtde.:",
                            "Und.:", "Vl.Unit.", "Vl. Total", "GRANITO - POLIDO", "2,700", "X", "2,000", "5,400", "M2",
                            "200,00", "1.080,00", "INSTALACAO - ", "4,00", "UN", "25,00", "100,00", "SALA",
                            "SOLEIRA - ", "7,500", "ML", "100,000", "750,00"}));
    // The slab's pieces give way to its area; no area heading, no
    // separate complement.
    for (const char* ausente : {"2,00", "3,00", "Comp.", "BLOCO 2"}) EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_EQ(t.count("M2"), 1);

    fonte.d.caixas.quantidades = true;
    const QStringList t2 = imprime("TF_Impedido_a")[0];
    for (const char* ausente : {"Qtde.:", "5,400", "4,00", "7,500"}) EXPECT_FALSE(t2.contains(ausente)) << ausente;
}

// A labour item in "M2" and a service in "ML" whose window asked only their
// quantity have no area and no length: models 2 and 5 print their
// quantity, never 0.
TEST_F(Modelos, ALineByTheMetreWithNoLengthPrintsItsQuantity)
{
    linha("SALA", "3", "60", "COLOCACAO DE BANCADA", "", 3, 0, 285, "M2", "M2", 0, 0);
    linha("SALA", "2", "61", "RODAPE", "", 5, 0, 100, "ML", "ML", 0, 0);
    kit::db::Transaction tr(&env.t.db());
    sales::compoeSalas(tr, kUsuario);
    tr.commit();
    struct Caso {
        const char* classe;
        int variante;
        std::vector<QString> emOrdem;
    };
    const Caso casos[] = {
        {"TF_Impedido_a", 0, {"COLOCACAO DE BANCADA - ", "3,00", "M2", "RODAPE - ", "5,000", "ML"}},
        {"TF_impedido_d", 0, {"COLOCACAO DE BANCADA - ", "3,00", "M2", "RODAPE - ", "5,00", "ML"}},
        {"TF_impedido_d", 2, {"COLOCACAO DE BANCADA - ", "3,00", "M2", "RODAPE - ", "5,00", "ML"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.variante));
        fonte.d.caixas = {};
        fonte.d.caixas.semLogomarca = true;
        fonte.d.caixas.variante2 = c.variante == 2;
        const QStringList t = imprime(c.classe)[0];
        EXPECT_TRUE(emOrdem(t, QStringList(c.emOrdem.begin(), c.emOrdem.end()))) << t.join(" | ").toStdString();
        EXPECT_FALSE(t.contains("0,00"));
        EXPECT_FALSE(t.contains("0,000"));
    }
}

// Variant "2": a raw-material line in "ML" shows its length, priced by the
// metre with two decimals.
TEST_F(Modelos, ModelFiveVariantTwoLinearRawMaterial)
{
    linha("SALA", "1", "13", "FILETE", "", 2, 0, 300, "ML", "ML", 1.5, 0.05);
    kit::db::Transaction tr(&env.t.db());
    sales::compoeSalas(tr, kUsuario);
    tr.commit();
    fonte.d.caixas.variante2 = true;
    const QStringList t = imprime("TF_impedido_d")[0];
    EXPECT_TRUE(emOrdem(t, {"FILETE - ", "1,50", "ML", "100,00", "300,00"}));
}

}  // namespace
