// The alternative quote layout: model 4 on Letter paper with its own
// heading, "(+)IPI" line, footer and notes.
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/report/TestPreview.h"
#include "printouts/Moldura.h"
#include "printouts/U_Impedido_im.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "support/Fixtures.h"
#include "FolhaTeste.h"

#include <gtest/gtest.h>

using kit::report::pageTexts;

namespace {

using folhas::Fonte;

using folhas::emOrdem;

// Prints the alternative layout for a one-room quote and checks where it departs from model 4:
// paper size, the IPI line, notes and footer. SetUp stores a single line and composes it; each
// call of imprime lays the report out from the current fonte.d and returns the texts of its first
// page, so the tests change a setting and print again.
class LayoutAlternativo : public kit::test::SalesFixture<> {
protected:
    kit::report::TestPreviewHost previews;
    Fonte fonte;
    static constexpr int kUsuario = 3;
    const QString kIpi = QStringLiteral("(+)IPI..........................:");

    void SetUp() override
    {
        printouts::registraImpressos();
        auto& e = data::sessao().empresa;
        e["NOME"] = "MARMORARIA PEDRA BELA";
        e["ENDERECO"] = "RUA A, 10";
        auto& d = fonte.d;
        d.numero = "88";
        d.dataTexto = "03/04/2024";
        d.usuario = kUsuario;
        d.controle = QString(40, 'F');
        d.cliente.nome = "MARIA";
        d.complemento = "BLOCO 2";
        d.totalVendas = 1000;
        d.totalGeral = 1000;
        d.vendedor.nome = "CARLOS";
        // Filled so that the footer check can tell the company's address from the seller's.
        d.vendedor.endEmp = "AV LOJA 2";
        sales::ItemTrabalho it;
        it.usuario = kUsuario;
        it.ambiente = "COZINHA";
        it.linha = "1";
        it.codProduto = "0";
        it.nFabricante = "000000001";
        it.descricao = "GRANITO VERDE";
        it.qtde = 1;
        it.qtdeM2 = 4;
        it.totalVista = 1000;
        it.um = "M2";
        it.comprimento = 2;
        it.largura = 2;
        kit::db::Transaction tr(&env.t.db());
        // The line has to be saved before the rooms and then their lines are composed, all under
        // one commit.
        sales::gravaItem(tr, it);
        sales::compoeSalas(tr, kUsuario);
        sales::compoeLinhas(tr, kUsuario);
        tr.commit();
    }

    QStringList imprime()
    {
        previews.clear();
        EXPECT_TRUE(sales::abreImpresso("TF_Impedido_im", nullptr, fonte));
        // Empty if no preview was shown, so last() is not asked for a missing one.
        return previews.count() ? pageTexts(previews.last(), 0) : QStringList();
    }
};

TEST_F(LayoutAlternativo, ModelFourOnLetterWithTheFreightLineShortNotesAndTheCompanyFooter)
{
    fonte.d.ipi = 25;   // the slab window's freight
    fonte.d.controle[24] = 'V';   // seller's address in other layouts' footers
    const QStringList t = imprime();
    const QSizeF carta = kit::report::PageSetup::letter();
    EXPECT_EQ(previews.last().pages.at(0).size, carta);
    // The freight of 25 does not alter the printed total, which is totalGeral as set in SetUp.
    EXPECT_TRUE(emOrdem(t, {"ORÇAMENTO", "MARMORARIA PEDRA BELA", "Numero.: 88", "Nome do Cliente:", "MARIA",
                            "COMP", "BLOCO 2", "COZINHA", "GRANITO VERDE - ", "1.000,00",
                            kIpi, "25,00", "Valor Total...........R$:", "1.000,00", "CARLOS"}));
    // The three lines of the short notes, each wrapped to the memo's width.
    int de = 0;
    // Only the first 30 characters are compared, since wrapping can break a note into several
    // entries. The index is kept from note to note, so they must come in this order, and once one
    // is not found the rest fail too.
    for (const QString& nota : TF_Impedido_im::kNotas) {
        const QString inicio = nota.left(30);
        while (de < t.size() && !t[de].startsWith(inicio)) ++de;
        EXPECT_LT(de, t.size()) << inicio.toStdString();
    }
    // Still the company's address, although the switch at 24 is on and the seller has one.
    EXPECT_TRUE(t.last().startsWith("RUA A, 10 - Fone: "));
    for (const QString& ausente : {QStringLiteral("Peso:"), QStringLiteral("Comp."), printouts::kNotasPadrao[4]})
        EXPECT_FALSE(t.contains(ausente)) << ausente.toStdString();

    // The hidden amount alone also shows the line; neither hides it.
    fonte.d.ipi = 0;
    fonte.d.acrescimo = 5;
    EXPECT_TRUE(imprime().contains(kIpi));
    fonte.d.acrescimo = 0;
    EXPECT_FALSE(imprime().contains(kIpi));

    // The document's own text replaces the short notes.
    fonte.d.textoOrcamento = "Validade de 10 dias";
    const QStringList comTexto = imprime();
    EXPECT_TRUE(comTexto.contains("Validade de 10 dias"));
    // Joined first, so that the words are also found inside a longer entry.
    EXPECT_FALSE(comTexto.join("|").contains("Os mármores"));
}

TEST_F(LayoutAlternativo, PrePrintedStationeryKeepsTheCompanyNameButNotTheFooter)
{
    // This switch removes the footer line, yet the company name stays until semLogomarca is set
    // below.
    fonte.d.controle[13] = 'V';
    QStringList t = imprime();
    EXPECT_TRUE(t.contains("MARMORARIA PEDRA BELA"));
    EXPECT_FALSE(t.last().startsWith("RUA A, 10"));
    // "Não Imprimir Logomarca" still leaves the name out.
    fonte.d.caixas.semLogomarca = true;
    EXPECT_FALSE(imprime().contains("MARMORARIA PEDRA BELA"));
}

}  // namespace
