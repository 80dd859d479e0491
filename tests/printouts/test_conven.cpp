// The sales control sheet over a small order.
#include "FolhaTeste.h"

using folhas::emOrdem;
using folhas::emOrdemNoTexto;

namespace {

// Prints the sales control sheet, made of a sale card, a quality block and an installation block,
// and checks which of them appear. Each test sets the session parameters and the outsourced total,
// then calls imprime. FICHA_CONTROLE switches the card, the outsourced total decides on the
// installation block, and VERCOLO decides only whether that block shows its value. The quality
// block and the foot are expected in both of the tests that look for them.
class Conven : public folhas::Folha {
protected:
    void SetUp() override
    {
        // The base SetUp empties the session parameters, so it has to run before INDICE_COLOCACAO
        // is set below.
        Folha::SetUp();
        fonte.doc.cabecalho.arquiteto = "ARQ. PAULA";
        fonte.d.totalGeral = 10250.5;
        fonte.d.desconto = 300;
        fonte.doc.totais.comissao = 512.25;
        fonte.d.cliente.endereco = "RUA DAS FLORES, 20";
        fonte.d.cliente.bairro = "BATEL";
        fonte.d.cliente.cidade = "CURITIBA";
        // Percentage of the outsourced total that makes the installation value: 2000 x 10 / 100
        // gives the "200,00" expected with the block.
        data::sessao().parametros["INDICE_COLOCACAO"] = 10;
    }
};

// The quality block names the client as typed in the document, "MARIA DIGITADA", while the
// installation block uses the client record, "MARIA DA SILVA".
const QStringList kQualidade = {"MARMORARIA PEDRA BELA", "Site:  www.pedra.com", "CONTROLE DE QUALIDADE",
                                "Nome do Cliente:", "MARIA DIGITADA", "Telefone:", "4133335555", "Acabamento",
                                "Corte", "Projeto", "Quantidade de Peças", "Polimento", "Polimento de Bordas",
                                "Motorista/Entregador", "Gerente de Produção"};
// Two texts, the first built from adjacent literals. They are long enough to wrap, so they are
// compared through emOrdemNoTexto, which joins the page first.
const QStringList kPe = {
    "O tercerizado, somente receberá a quantia determinada neste controle, após termino integral dos serviços, e com "
    "aceite do cliente ou responsável pela obra, e ainda, com este controle em mãos.",
    "Obs.:- No caso do assinante não ser o cliente, informar o nome com RG na linha abaixo:"};

TEST_F(Conven, AllThreeBlocksWithTheCardAndTheInstallationValue)
{
    data::sessao().parametros["FICHA_CONTROLE"] = "1";
    data::sessao().parametros["VERCOLO"] = "1";
    fonte.doc.totais.terceirizado = 2000;
    const auto paginas = imprime("TF_Conven");
    ASSERT_EQ(paginas.size(), 1u);
    // The order matters as much as the texts: labels such as "Nº Pedido:" and "Arquiteto:" occur
    // in more than one block, and each search goes on from the previous match.
    EXPECT_TRUE(emOrdemNoTexto(paginas[0], QStringList{"Vendedor..:", "CARLOS", "Data da Venda:", "02/05/2024", "Nº Pedido:",
                                                "345", "Nome do Cliente:", "MARIA DIGITADA", "Arquiteto:", "ARQ. PAULA",
                                                "Valor da Venda.:", "10.250,50", "Comissão:", "512,25", "Desconto:",
                                                "300,00"} +
                                        kQualidade +
                                        QStringList{"CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO", "Nº Pedido:", "345",
                                                    "Data da Entrega:", "Nome do Cliente:", "MARIA DA SILVA",
                                                    "Endereço:", "RUA DAS FLORES, 20", "Bairro:", "BATEL", "Cidade:",
                                                    "CURITIBA", "Fones:", "4133335555", "Vendedor:", "CARLOS",
                                                    "Arquiteto:", "ARQ. PAULA", "Classificação dos Serviços:", "Otimo",
                                                    "Bom", "Regular", "Ruim", "Valor da Colocação:", "200,00", "MARIA DA SILVA",
                                                    "Visto de Aceito e Padrão de Qualidade",
                                                    "Nome do Colocador"} +
                                        kPe));
    EXPECT_EQ(previews.shown[0].options.caption, "Controle de Vendas");
}

TEST_F(Conven, TheCardAndTheInstallationBlockLeaveTheirPlacesBlank)
{
    // No card, no installation: the quality block and the foot still print.
    data::sessao().parametros["FICHA_CONTROLE"] = "0";
    // The value is allowed here, yet the whole installation block is absent because no outsourced
    // total is set.
    data::sessao().parametros["VERCOLO"] = "1";
    // The label "Telefone:" has to remain in the quality block even when there is no number to
    // print.
    fonte.d.cliente.telefone.clear();
    auto paginas = imprime("TF_Conven");
    ASSERT_EQ(paginas.size(), 1u);
    QStringList t = paginas[0];
    EXPECT_TRUE(emOrdemNoTexto(t, QStringList{"MARMORARIA PEDRA BELA", "CONTROLE DE QUALIDADE", "Telefone:", "Acabamento"} + kPe));
    for (const char* ausente : {"Vendedor..:", "Valor da Venda.:", "10.250,50", "ARQ. PAULA", "Comissão:",
                                "CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO", "Valor da Colocação:", "Fones:",
                                "Otimo", "Nome do Colocador", "4133335555"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;

    // The installation block without its value when the settings hide it.
    data::sessao().parametros["VERCOLO"] = "0";
    // With a total the block returns, and VERCOLO "0" takes away only its value line. The card
    // stays off, as FICHA_CONTROLE is still "0".
    fonte.doc.totais.terceirizado = 2000;
    paginas = imprime("TF_Conven");
    ASSERT_EQ(paginas.size(), 1u);
    t = paginas[0];
    EXPECT_TRUE(emOrdem(t, {"CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO", "Fones:", "Ruim", "Nome do Colocador"}));
    EXPECT_FALSE(t.contains("Valor da Colocação:"));
    // "200,00" is the amount that 2000 at 10 percent would print, so the figure must be missing
    // along with its label.
    EXPECT_FALSE(t.contains("200,00"));
}

}  // namespace
