// The production control sheet over the role rows of a small order.
#include "FolhaTeste.h"
#include "printouts/U_Contpro.h"

using folhas::emOrdem;

namespace {

class Contpro : public folhas::Folha {
protected:
    int codigo = 0;
    // A role row: N_VENDA as given, `valor` (invalid: null) in role k's column.
    void linha(const QString& nVenda, int k, const QVariant& valor)
    {
        insere(kit::test::linhas::producao(++codigo, nVenda).com(QString::fromLatin1(TF_Contpro::kFuncoes[k - 1].coluna),
                                                                     valor));
    }
};

const QStringList kBranco = {"Código:________ Nome:_______________________", "____/____/______"};

TEST_F(Contpro, RolesPrintInTheirOrderWhenTheirAmountReachesOneCent)
{
    // Stored out of role order, with rows that must not print.
    linha("345/16", 16, 80);
    linha("345/3", 3, 1234.5);
    linha("345/1", 1, 0.01);
    linha("345/2", 2, 0.005);        // below one cent
    linha("345/4", 4, QVariant());   // row without its amount
    linha("345/5", 5, -10);
    linha("345/6", 6, 0);
    linha("345/7", 1, 99);           // row 7 carries another role's column
    linha("0345/9", 9, 50);          // another form of the number
    linha("346/10", 10, 70);         // another order
    const auto paginas = imprime("TF_Contpro");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    EXPECT_TRUE(emOrdem(t, QStringList{"MARMORARIA PEDRA BELA", "MARIA DIGITADA", "Para Lançamento de Comissão Pós Venda",
                                       "345/1", "Serrador"} +
                               kBranco + QStringList{"Valor:", "0,01", "345/3", "Acabador"} + kBranco +
                               QStringList{"Valor:", "1.234,50", "345/16", "Auxiliar de Serviços"} + kBranco +
                               QStringList{"Valor:", "80,00"}));
    for (const char* ausente : {"345/2", "345/4", "345/5", "345/6", "345/7", "345/9", "345/10", "Aj. Serra", "Motorista",
                                "Polidor", "Ajudante Geral", "Medidor", "Gerente de Produção", "99,00", "50,00"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
    EXPECT_EQ(t.count("Valor:"), 3);
    EXPECT_EQ(previews.shown[0].options.caption, "Controle de Produção");
}

TEST_F(Contpro, AnOrderWithoutRowsPrintsOnlyTheHeader)
{
    linha("346/1", 1, 70);
    const auto paginas = imprime("TF_Contpro");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0], QStringList({"MARMORARIA PEDRA BELA", "MARIA DIGITADA", "Para Lançamento de Comissão Pós Venda"}));

    // A number too long for the key finds nothing and raises no error.
    fonte.d.numero = QString(25, '9');
    const auto longo = imprime("TF_Contpro");
    ASSERT_EQ(longo.size(), 1u);
    EXPECT_FALSE(longo[0].contains("Valor:"));
}

}  // namespace
