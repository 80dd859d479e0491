// The conference report over a small order of two rooms.
#include "FolhaTeste.h"
#include "printouts/U_Referencia.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"

using folhas::emOrdem;

namespace {

// Checks the printed cells of a conference report against an order built in the test database.
// SetUp registers the client and the architect, stores the lines through item(), composes the
// rooms and then empties one of them. Each test adjusts fonte, the data the printout reads, then
// calls imprime() and looks for the expected texts in page order. The lines must be stored before
// the rooms are composed, and the room is emptied only after that.
class Conferencia : public folhas::Folha {
protected:
    // Owner of the lines that must print; kUsuario + 1 owns the one that must not. SetUp does not
    // copy this value into fonte.d, so changing it here leaves fonte.d.usuario as it was.
    static constexpr int kUsuario = 3;

    void SetUp() override
    {
        Folha::SetUp();
        fonte.d.pedido = true;
        fonte.d.codigoSolicitante = "77";
        // The row carries two different addresses so that the test can tell which one prints:
        // CLI_END_COB is expected on the page, CLI_ENDERECO must stay off it.
        insere(kit::test::linhas::cliente(77, "MARIA DA SILVA")
                   .com("CLI_END_COB", "RUA COBRANCA, 5")
                   .com("CLI_BAIRRO_COB", "BATEL")
                   .com("CLI_CIDADE_COB", "CURITIBA")
                   .com("CLI_CEP_COB", "80000-000")
                   .com("CLI_UF_COB", "PR")
                   .com("CLI_CPF", "123.456.789-00")
                   .com("CLI_RG", "1234567")
                   .com("CLI_TELEFONE", "4133335555")
                   .com("CLI_CELULAR", "41999998888")
                   .com("CLI_FAX", "4133336666")
                   .com("CLI_REFERENCIA", "PERTO DA PRACA")
                   .com("CLI_ENDERECO", "RUA DA OBRA, 9"));
        // Registered for both tests, but only the first names this architect in the header, so the
        // second also shows that the row alone prints no telephones.
        insere(kit::test::linhas::arquiteto(1, "ARQ. PAULA").com("TELEFONE", "4132221111").com("CELULAR", "41988887777"));
        // The second description has 55 characters; the page is expected to carry only its first
        // 40, ending in "NAS D".
        item("COZINHA", "GRANITO PRETO", "BANCADA COM CUBA E ACABAMENTO RETO NAS DUAS FACES DA PE", 2, 1.2, 0.6, "1");
        item("COZINHA", "INSTALACAO", "", 3, 0, 0, "3");
        item("COZINHA", "RODAPE REVENDA", "", 4, 1.5, 0.1, "2");
        item("BANHEIRO", "MARMORE BRANCO", "", 1, 0, 0, "");
        item("VARANDA", "MAO DE OBRA", "", 1, 0, 0, "4");
        // Measures of 1 by 1 and linha "1" make this an ordinary printable line, so only its user
        // can keep it off the page.
        item("OUTRO", "DE OUTRO USUARIO", "", 1, 1, 1, "1", kUsuario + 1);
        kit::db::Transaction tr(&env.t.db());
        sales::compoeSalas(tr, kUsuario);
        tr.commit();
        // Runs after the rooms are committed: the composed room stays while its only line goes,
        // which gives the report a room with nothing under it. Deleting before compoeSalas would
        // leave no VARANDA line to compose a room from.
        env.t.exec("delete from X_MOVITEMP where AMBIENTE = 'VARANDA'");
    }

    void item(const QString& sala, const QString& descricao, const QString& descricao1, double qtde, double comp,
              double larg, const QString& linha, int usuario = kUsuario)
    {
        sales::ItemTrabalho it;
        it.usuario = usuario;
        it.ambiente = sala;
        it.descricao = descricao;
        it.descricao1 = descricao1;
        it.qtde = qtde;
        it.comprimento = comp;
        it.largura = larg;
        // The unit is the same for every line, so differences in how measures and totals print
        // come from linha and the measures, not from the unit.
        it.um = "M2";
        it.linha = linha;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }
};

// Totals are quantity times length times width where there are measures: 2 x 1.2 x 0.6 = 1.44 for
// the granite and 4 x 1.5 x 0.1 = 0.60 for the resale skirting. The installation has none, so its
// total repeats its quantity, 3.00.
TEST_F(Conferencia, RoomByRoomTheLinesWithTheirMeasuresAndTotals)
{
    fonte.doc.cabecalho.arquiteto = "ARQ. PAULA";
    const auto paginas = imprime("TF_Conferencia");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    const QStringList titulos = {"Qtde.:", "Descrição:", "Und.:", "Compri.:", "Largura:", "Total:"};
    EXPECT_TRUE(emOrdem(t, QStringList{"MARMORARIA PEDRA BELA", "PEDIDO", "Data", "02/05/2024", "Relatório de Conferência",
                                       "Numero.: 345", "Dt.Imp.", "Hora:",
                                       "Nome do Cliente:", "MARIA DA SILVA", "Endereço..........:", "RUA COBRANCA, 5",
                                       "Bairro...............:", "BATEL", "Cidade:", "CURITIBA", "CEP:", "80000-000",
                                       "UF:", "PR", "CPF/CNPJ.........:", "123.456.789-00", "RG/Inscrição:", "1234567",
                                       "Telefone............:", "4133335555", "Celular:", "41999998888", "Fax:",
                                       "4133336666", "Ponto de Referência:", "PERTO DA PRACA", "Arquiteto:",
                                       "ARQ. PAULA", "Celular:", "41988887777", "Telefone:", "4132221111",
                                       // Rooms in name order.
                                       "BANHEIRO"} +
                               titulos +
                               QStringList{// A line without measures totals its quantity; no product line
                                           // counts as raw material.
                                           "1,00", "MARMORE BRANCO", "M2", "0,00", "X", "0,00", "1,00",
                                           "COZINHA"} +
                               titulos +
                               QStringList{"2,00", "GRANITO PRETO", "M2", "1,20", "X", "0,60", "1,44",
                                           "BANCADA COM CUBA E ACABAMENTO RETO NAS D",
                                           // Service and resale: no measures, the quantity or the
                                           // measured total.
                                           "3,00", "INSTALACAO", "M2", "3,00", "4,00", "RODAPE REVENDA", "M2", "0,60",
                                           // A room without lines keeps its heading.
                                           "VARANDA"} +
                               titulos));
    // One "X" stands between length and width, so two of them mean that only the marble and the
    // granite show their measures.
    EXPECT_EQ(t.count("X"), 2);
    // QStringList::contains compares whole cells, so the full 55-character description is absent
    // even though its beginning prints. "1,50" and "0,10" are the skirting's measures, used in its
    // total but not shown.
    for (const char* ausente : {"RUA DA OBRA, 9", "1,50", "0,10", "DE OUTRO USUARIO", "MAO DE OBRA",
                                "BANCADA COM CUBA E ACABAMENTO RETO NAS DUAS FACES DA PE"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_EQ(previews.shown[0].options.caption, "Relatório de Conferencia");
}

// Client 78 has no row in the registry, and the document is now a quote, so the heading changes
// while the number and the rooms stay.
TEST_F(Conferencia, AQuoteWithoutArchitectOrRegisteredClient)
{
    fonte.d.pedido = false;
    fonte.d.codigoSolicitante = "78";
    const auto paginas = imprime("TF_Conferencia");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& t = paginas[0];
    // The captions always print; the values stay empty.
    EXPECT_TRUE(emOrdem(t, {"ORÇAMENTO", "Numero.: 345", "Nome do Cliente:", "Endereço..........:",
                            "Bairro...............:", "Cidade:", "CEP:", "UF:", "CPF/CNPJ.........:", "RG/Inscrição:",
                            "Telefone............:", "Celular:", "Fax:", "Ponto de Referência:", "Arquiteto:", "Celular:",
                            "Telefone:", "BANHEIRO"}));
    // Client 77 and the architect are still in the database here; finding their data on the page
    // would mean a lookup had matched the wrong row.
    for (const char* ausente : {"PEDIDO", "MARIA DA SILVA", "41988887777", "4132221111"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
}

}  // namespace
