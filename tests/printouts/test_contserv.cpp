// The installation service contract and the stone-care tips over a small
// document, page by page.
#include "FolhaTeste.h"
#include "printouts/U_Contserv.h"

#include <QDate>

using folhas::emOrdem;
using folhas::emOrdemNoTexto;

namespace {

// Prints the installation contract from the base document and checks its value, parties, clauses
// and signatures, along with the helper that writes dates in words. It needs no data of its own:
// each test sets the installation percentage, and where needed the outsourced total or the company
// row, before it calls imprime.
class Contserv : public folhas::Folha {};

TEST(DataPorExtenso, DayWithoutLeadingZeroAndTheMonthsName)
{
    EXPECT_EQ(DataPorExtenso(QDate(2024, 3, 5)), "5 de Março de 2024");
    EXPECT_EQ(DataPorExtenso(QDate(2023, 12, 31)), "31 de Dezembro de 2023");
    EXPECT_EQ(DataPorExtenso(QDate(2025, 1, 1)), "1 de Janeiro de 2025");
    // An invalid date gives an empty text.
    EXPECT_EQ(DataPorExtenso(QDate()), "");
}

TEST_F(Contserv, OnePageWithTheValueThePartiesTheClausesAndTheSignatures)
{
    // The contract value is the outsourced total times the percentage below: 12500 x 12 / 100 =
    // 1500, printed as "1.500,00".
    fonte.doc.totais.terceirizado = 12500;
    data::sessao().parametros["INDICE_COLOCACAO"] = 12;
    const auto paginas = imprime("TF_Contserv");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    QStringList esperados = {
        "CONTRATO DE PRESTAÇÃO DE SERVIÇOS  DE COLOCACAO DE MARMORES E GRANITOS",
        "Nº do Contrato:", "345", "Valor do Contrato:", "1.500,00",
        "CONTRATANTE:",
        "MARMORARIA PEDRA BELA, CNPJ: 12.345.678/0001-90, Situada à RUA A, 10,  Bairro: CENTRO, Cidade: CURITIBA-PR",
        "CONTRATADO:"};
    esperados += TF_Contserv::corpoDoContrato();
    // "TESTEMUNHA" stands twice because each search starts after the previous match, so two
    // witness lines are needed.
    esperados += {"CURITIBA-PR, " + DataPorExtenso(QDate::currentDate()), "CONTRATANTE", "CONTRATADA", "TESTEMUNHA",
                  "TESTEMUNHA"};
    EXPECT_TRUE(emOrdemNoTexto(t, esperados));
    // Eighteen numbered clauses, the last closing with the two copies.
    const QStringList& corpo = TF_Contserv::corpoDoContrato();
    // The pattern is anchored at the start, so "1. " does not also match clause 11, and each
    // number must occur exactly once.
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(corpo.filter(QRegularExpression(QStringLiteral("^%1\\. ").arg(i))).size(), 1) << i;
    EXPECT_TRUE(corpo.last().contains("duas vias"));
    EXPECT_TRUE(corpo.last().contains("duas testemunhas"));
    EXPECT_EQ(previews.shown[0].options.caption, "Contrato com Prestador de Serviço");
    EXPECT_TRUE(previews.shown[0].options.minimizeMaximizeButtons);
}

TEST_F(Contserv, NoInstallationValueAndEmptyCompanyFieldsKeepTheirLabels)
{
    // The percentage is set but the outsourced total is not, so the value prints as "0,00" instead
    // of being left out.
    data::sessao().parametros["INDICE_COLOCACAO"] = 12;
    auto& e = data::sessao().empresa;
    e.remove("CNPJ");
    e.remove("BAIRRO");
    const auto paginas = imprime("TF_Contserv");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(emOrdem(paginas[0], {"Valor do Contrato:", "0,00", "CONTRATANTE:",
                                     "MARMORARIA PEDRA BELA, CNPJ: , Situada à RUA A, 10,  Bairro: , Cidade: CURITIBA-PR"}));
}

}  // namespace
