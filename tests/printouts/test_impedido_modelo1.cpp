// Print model 1 over a small document, read page by page.
#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

namespace {

using folhas::emOrdem;

class ModeloUm : public folhas::Folha {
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

// The whole page: party block with the client's postcode and the
// architect's phones read from their tables, the heading valid ten days
// from today, the lines priced per unit, the added amount, the delivery
// lines, the site in place of an empty phrase and the three signatures.
TEST_F(ModeloUm, WholePage)
{
    auto& d = fonte.d;
    d.usuarioMovimento = "ANA";
    d.codigoSolicitante = "77";
    insere(kit::test::linhas::cliente(77, "CONSTRUTORA ALFA").com("CLI_CEP", "80000-000"));
    fonte.doc.cabecalho.arquiteto = "JOAO ARQ";
    insere(kit::test::linhas::arquiteto(5, "JOAO ARQ").com("TELEFONE", "4130001111").com("CELULAR", "41988887777"));
    fonte.doc.cabecalho.modalidade = "INDICACAO";
    d.endereco = "RUA B, 20";
    d.bairro = "JARDIM";
    d.cidade = "CURITIBA";
    d.uf = "PR";
    d.cliente.cpf = "123.456.789-00";
    d.telefone = "4132221111";
    d.cliente.celular = "41999990000";
    d.obra = "EDIFICIO SOL";
    d.acrescimo = 50;
    d.desconto = 30;
    d.totalGeral = 1950;
    d.diasEntrega = 2;
    d.prazoEntrega = "15";

    const auto paginas = imprime("TF_Impedido");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    const QString validade = "Validade..: " + kit::text::formatDate(QDate::currentDate().addDays(10));
    EXPECT_TRUE(emOrdem(t, {"ORÇAMENTO", "Numero.: 345", validade, "Nome do Cliente:", "CONSTRUTORA ALFA",
                            "Usuário:", "ANA", "Endereço..........:", "RUA B, 20", "Bairro...............:", "JARDIM",
                            "Cidade:", "CURITIBA", "CEP:", "80000-000", "UF:", "PR", "CPF/CNPJ.........:",
                            "123.456.789-00", "Telefone............:", "4132221111", "Celular:", "41999990000",
                            "Arquiteto:", "JOAO ARQ", "Celular:", "41988887777", "Telefone:", "4130001111", "COZINHA",
                            "Descrição:", "Qtde.:", "Und.:", "Vl. Unit.", "Vl. Total", "POLIDO, GRANITO", "2,00", "M2",
                            "540,00", "1.080,00", "INSTALACAO", "4,00", "UN", "25,00", "100,00",
                            "Sub Total..........:", "1.180,00", "SALA", "SOLEIRA", "3,00", "ML", "250,00", "750,00",
                            "Sub Total..........:", "750,00", "Sub-Total", "1.930,00", "(+) Acréscimo:", "50,00",
                            "(-)Desconto.................:", "30,00", "Valor Total..............:", "1.950,00",
                            "Data da Entrega:", "PRAZO DE ENTREGA: 15 DIAS APÓS MEDIÇÃO", "www.pedra.com", "CARLOS", "INDICACAO",
                            "Departamento Comercial", "Medidor", "CONSTRUTORA ALFA"}));
    // No typist, no work-site name, no measures or area, no tax line, no
    // seller contact.
    for (const char* ausente : {"Digitador: ANA", "EDIFICIO SOL", "Nome da Obra...:", "Comp.:", "Larg.:", "5,40",
                                "2,700", "(+)IPI..........................:", "Modelo:", "Previsão de entrega:",
                                "E-Mail:"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
}

// The option boxes: "V. Unit." keeps the unit prices and drops the line
// totals; "Valores" drops every money total; "Qtdes" and "Und." the
// quantity and unit; a line in "SE" hides its quantity and one without
// quantity prints no unit price. Without an architect, no phones; without
// a delivery term or days, no delivery lines; a phrase replaces the site.
TEST_F(ModeloUm, OptionBoxesAndEmptyValues)
{
    linha("SALA", "3", "56", "FRETE", "", 0, 0, 80, "SE", "", 1, 1);
    compoe();
    auto& d = fonte.d;
    d.acrescimo = 50;
    d.frase = "OBRIGADO PELA PREFERENCIA";
    d.caixas.valorUnitario = true;
    QStringList t = imprime("TF_Impedido")[0];
    EXPECT_TRUE(emOrdem(t, {"Vl. Unit.", "POLIDO, GRANITO", "2,00", "M2", "540,00", "INSTALACAO", "25,00",
                            "Sub Total..........:", "1.180,00", "FRETE", "SE", "Sub Total..........:", "830,00",
                            "Sub-Total", "(+) Acréscimo:", "OBRIGADO PELA PREFERENCIA"}));
    const qsizetype frete = t.indexOf("FRETE");
    ASSERT_GE(frete, 0);
    EXPECT_EQ(t.at(frete + 1), "SE");
    EXPECT_EQ(t.at(frete + 2), "Sub Total..........:");
    for (const char* ausente : {"Vl. Total", "1.080,00", "100,00", "750,00", "80,00", "0,00", "www.pedra.com",
                                "41988887777", "4130001111", "Data da Entrega:"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_FALSE(t.filter("PRAZO DE ENTREGA").size() > 0);

    d.caixas = {};
    d.caixas.semLogomarca = true;
    d.caixas.valores = d.caixas.quantidades = d.caixas.unidade = true;
    t = imprime("TF_Impedido")[0];
    EXPECT_TRUE(emOrdem(t, {"POLIDO, GRANITO", "540,00", "1.080,00", "SOLEIRA", "250,00", "750,00", "FRETE", "80,00"}));
    for (const char* ausente : {"Sub Total..........:", "Sub-Total", "(+) Acréscimo:", "Valor Total..............:",
                                "1.930,00", "Qtde.:", "Und.:", "2,00", "3,00", "M2", "ML", "SE"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
}

}  // namespace
