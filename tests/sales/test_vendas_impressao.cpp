// The product and service window's printing: "&Imprimir" with its option
// boxes, the summary and measuring-sheet entries and the packing list, each
// printout opened in turn over the user's own work rows.
#include "data/Sessao.h"
#include "kit/ui/DBGrid.h"
#include "sales/U_Vendas.h"
#include "sales/U_Vendasd.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace ui = kit::ui::test;

namespace {

// Swaps the openers in the shared sales::impressos() map for recorders, so a print run fills
// abertos instead of showing printouts. A test sets PARAM and the work rows, opens a TF_Vendas,
// calls its handlers, then compares the recorded classes and the rows found at each opening.
// TF_Vendas::TipoResumo and the session also outlive a single window, so the constructor sets them
// up and the destructor clears them. Rows under USUARIO 4 stand for another copy, and most tests
// end by checking that they are unchanged.
class ImprimirProdutos : public kit::test::SalesFixture<> {
protected:
    // State at the moment a printout opens. It has to be copied then, because the window rewrites
    // the same work tables between one printout and the next of a single run.
    struct Aberto {
        QString classe;
        sales::DadosImpressao dados;
        QString tipoResumo;
        QStringList salas;
        QStringList linhas;
        int resumo;
        QString medicao;
        bool imprimirDoPainel;
    };
    std::vector<Aberto> abertos;
    // Held by value, so the recorders written into the live map later do not reach it.
    std::map<QString, sales::AbreImpresso> antes;

    ImprimirProdutos()
    {
        entraComoMaster("00003");
        TF_Vendas::TipoResumo.clear();
        antes = sales::impressos();
        for (const char* classe :
             {"TF_Impedido", "TF_Impedido_a", "TF_Impedido_b", "TF_impedido_c", "TF_impedido_d", "TF_Impedido_e",
              "TF_Impedido_f", "TF_Impedido_im", "TF_Impevenda_a", "TF_Impevenda_im", "TF_Conferencia", "TF_Resumo",
              "TF_Check_L", "TF_Normas", "TF_Conven", "TF_Contpro", "TF_Dicas", "TF_Contserv", "TF_Romaneio",
              "TF_Comparativo"})
            sales::impressos()[classe] = [this, c = QString(classe)](QWidget* dono, const sales::FonteDocumento& f) {
                // Null when the owner is another kind of window; medicao then stays empty and
                // imprimirDoPainel false.
                auto* w = dynamic_cast<TF_Vendas*>(dono);
                // The braces fill Aberto by position, so a field added or moved there must be
                // added or moved here as well. The rows are queried inside the call, which is what
                // catches them before the next printout's rewrite.
                abertos.push_back({c, f.dadosImpressao(), f.documento().opcoes.tipoResumo, coluna("select NOME from X_AMBIENTE where USUARIO = :U order by NOME", eu()),
                                   coluna("select HIST_MOD3 from X_MOVITEMP2 where USUARIO = :U order by COD1", eu()),
                                   env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = :U", eu()).toInt(),
                                   w ? w->ImprimeMedicao : QString(), w && w->BitBtn11->isEnabled()});
            };
        // Another copy's work rows, which nothing here may touch.
        insere(kit::test::linhas::itemDeTrabalho(900, 4, "9", "OUTRO", 1).com("AMBIENTE", "VARANDA").com("LINHA", "1"));
        // These values match none that itens() produces, so a delete or update that forgot its
        // USUARIO filter would show up in naoTocouNoOutro().
        insere(kit::test::linhas::ambienteDeTrabalho(900, 4, "VARANDA"));
        insere(kit::test::Linha("X_MOVITEMP2").com("COD1", 900).com("USUARIO", 4).com("HIST_MOD3", "DELE"));
        insere(kit::test::Linha("X_MOVITEMP1").com("COD1", 900).com("USUARIO", 4).com("LINHA", "2"));
        parametros("1", 4);
    }
    ~ImprimirProdutos() override
    {
        // The recorders capture this fixture by pointer; left in the map they would point at a
        // destroyed object when a later test printed.
        sales::impressos() = antes;
        TF_Vendas::TipoResumo.clear();
        data::encerraSessao();
    }

    // Only the first column of each row is kept, in the order the query gives, so a query
    // returning several rows needs its own order by to be comparable.
    QStringList coluna(const QString& sql, const QVariantMap& p = {})
    {
        QStringList r;
        for (const auto& row : env.t.rows(sql, p)) r << row[0].toString();
        return r;
    }
    // This copy's work rows, bound as :U.
    static QVariantMap eu() { return {{"U", data::sessao().copia}}; }
    QStringList classes() const
    {
        QStringList c;
        for (const Aberto& a : abertos) c << a.classe;
        return c;
    }
    // pedido "1" turns the document sheet and its print lines on, modelo picks the document's
    // layout, and outros sets all the companion switches together. The openers depend on these
    // values, so a test changes them before the click they should affect.
    void parametros(const QString& pedido, int modelo, const QString& outros = "0")
    {
        env.t.exec("update PARAM set PEDIDO = :P, N_DIAS_LIM = :M, CONTROLE = :C, CONFERENCIA = :O, RESUMO = :O, "
                   "CHECK_L = :O, CONTRATO = :O, FORMA = :O, OD_PRODUCAO = :O, ROMANEIO = :O",
                   {{"P", pedido}, {"M", modelo}, {"C", QString(40, 'F')}, {"O", outros}});
    }
    // A kitchen sink top with its labour, a sink of the living room, and a
    // second kitchen item of the same product.
    void itens()
    {
        // Every item gets the same measures, 2 by 0.6; only room, LINHA, product and total differ.
        // The living room item has the lowest COD1 so that a listing by room can be told from one
        // by item code.
        auto item = [&](int cod1, const char* sala, const char* linha, const char* produto, const char* d, double total) {
            insere(trabalho(cod1, produto, d, 1)
                       .com("AMBIENTE", sala)
                       .com("LINHA", linha)
                       .com("TOTAL_VISTA", total)
                       .com("COMPRIMENTO", 2)
                       .com("LARGURA", 0.6));
        };
        item(1, "SALA", "2", "8", "Cuba", 200);
        item(2, "COZINHA", "1", "7", "Bancada", 500);
        item(3, "COZINHA", "4", "20", "Colocação", 80);
        item(4, "COZINHA", "1", "7", "Soleira", 100);
    }
    // Compares whole lists, so a row added, removed or altered for the other copy fails alike.
    void naoTocouNoOutro()
    {
        EXPECT_EQ(coluna("select NOME from X_AMBIENTE where USUARIO = 4"), QStringList({"VARANDA"}));
        EXPECT_EQ(coluna("select HIST_MOD3 from X_MOVITEMP2 where USUARIO = 4"), QStringList({"DELE"}));
        EXPECT_EQ(coluna("select LINHA from X_MOVITEMP1 where USUARIO = 4"), QStringList({"2"}));
    }
};

TEST_F(ImprimirProdutos, AnOrderPrintsItsConfirmationThenTheSummaryThenEveryCompanionInTurn)
{
    parametros("1", 2, "1");
    // 107 is the right the full summary asks for; without it that entry answers "Usuário não
    // atuorizado..." and opens nothing.
    data::sessao().usuario.libera = kit::test::comS({107});
    itens();
    TF_Vendas w;
    w.runShow();
    w.RadioButton2->setChecked(true);
    w.doc.cabecalho.maoDeObra = 80;
    // Set to a nonzero value so that the 0 expected after printing proves the run resets it.
    w.doc.totais.mesesFinanciamento = 3;
    w.CheckBox2->click();
    w.CheckBox5->click();
    w.BitBtn6Click();

    EXPECT_EQ(classes(), QStringList({"TF_Impevenda_a", "TF_Conferencia", "TF_Resumo", "TF_Check_L", "TF_Normas",
                                      "TF_Conven", "TF_Contpro", "TF_Dicas", "TF_Contserv"}));
    ASSERT_EQ(abertos.size(), 9u);
    // The document printouts read the rooms and the plain print lines...
    EXPECT_EQ(abertos[0].salas, QStringList({"COZINHA", "SALA"}));
    // Four items give three lines: the LINHA 4 labour (COD1 3) is appended to the kitchen's first
    // item, "Bancada", while "Soleira" stays alone. COZINHA comes before SALA although "Cuba" has
    // COD1 1.
    EXPECT_EQ(abertos[0].linhas, QStringList({"Bancada  - Colocação", "Soleira ", "Cuba "}));
    EXPECT_EQ(abertos[0].dados.janela, sales::JanelaDocumento::Produtos);
    EXPECT_TRUE(abertos[0].dados.pedido);
    EXPECT_TRUE(abertos[0].dados.caixas.dicas);
    // ...the summary and what follows it the product-line groups.
    EXPECT_EQ(abertos[2].salas, QStringList({"1", "2", "4"}));
    EXPECT_EQ(abertos[2].resumo, 3);
    EXPECT_EQ(abertos[3].salas, QStringList({"1", "2", "4"}));
    EXPECT_EQ(w.doc.totais.mesesFinanciamento, 0);
    EXPECT_TRUE(w.BitBtn6->isEnabled());
    EXPECT_TRUE(w.BitBtn4->isEnabled());
    EXPECT_TRUE(w.DBGrid1->isEnabled());
    naoTocouNoOutro();

    // A quote: no order sheets; the boxes keep their state across prints.
    abertos.clear();
    w.RadioButton1->setChecked(true);
    // Same window and same model 2: only the kind of document changed, which swaps TF_Impevenda_a
    // for TF_Impedido_a and drops the order's sheets.
    w.BitBtn6Click();
    EXPECT_EQ(classes(), QStringList({"TF_Impedido_a", "TF_Resumo", "TF_Dicas", "TF_Contserv"}));
}

TEST_F(ImprimirProdutos, TheRoomLayoutNeedsModelFourAndItsBoxesCascade)
{
    parametros("1", 3);
    itens();
    TF_Vendas w;
    w.runShow();
    w.CheckBox28->click();
    EXPECT_EQ(env.seams.prompts.count(
                  "Para acionar esta opção, vá no parametro do sistema, na guia Imp. Orç/Ped, marque a opção Imp. Orç. Mod. 4"),
              1);
    EXPECT_FALSE(w.CheckBox28->isChecked());

    // Changed while the window is open: the box refused under model 3 is accepted further down, so
    // the setting must be read at the click and not kept from runShow().
    parametros("1", 4);
    // "5" opens the grouping panel on the code field; unticked, it closes it.
    {
        ui::NaTela tela(&w);
        w.CheckBox17->click();
        // isVisibleTo() asks whether the panel would show within the window, so the answer does
        // not depend on the window itself being on screen.
        EXPECT_TRUE(w.Panel14->isVisibleTo(&w));
        EXPECT_EQ(tela.foco(), w.Edit23);
    }
    w.CheckBox17->click();
    EXPECT_FALSE(w.Panel14->isVisibleTo(&w));
    w.CheckBox17->click();
    w.CheckBox28->click();
    EXPECT_TRUE(w.CheckBox28->isChecked());
    EXPECT_TRUE(w.CheckBox16->isChecked());
    EXPECT_TRUE(w.Panel14->isVisibleTo(&w));
    w.CheckBox18->click();
    w.BitBtn6Click();
    // A single printout, since parametros() left the companion switches at "0".
    ASSERT_EQ(classes(), QStringList({"TF_Impedido_f"}));
    // Joined room lines: each item with its measures, units as "UN".
    EXPECT_EQ(abertos[0].linhas,
              QStringList({"1 Bancada - 2,00 X 0,60.  - Colocação ", "1 Soleira - 2,00 X 0,60. ", " - Cuba "}));
    EXPECT_TRUE(abertos[0].dados.caixas.layoutAmbientes);
    EXPECT_TRUE(abertos[0].dados.caixas.unidadesComoUN);
    EXPECT_EQ(env.t.scalar("select min(UM) from X_MOVITEMP2 where USUARIO = :U", eu()).toString(), "UN");

    // "2" unticks "4", and "4" takes "6" with it; an order ignores "6".
    w.CheckBox13->click();
    EXPECT_FALSE(w.CheckBox16->isChecked());
    EXPECT_FALSE(w.CheckBox28->isChecked());
    EXPECT_FALSE(w.Panel14->isVisibleTo(&w));
    EXPECT_FALSE(w.CheckBox8->isEnabled());
    EXPECT_TRUE(w.CheckBox31->isVisibleTo(&w));
    EXPECT_FALSE(w.CheckBox28->isVisibleTo(&w));
}

TEST_F(ImprimirProdutos, SummaryEntriesSetTheStyleTheLaterPrintFollows)
{
    parametros("0", 4, "1");
    data::sessao().usuario.libera = kit::test::comS({});
    {
        // Opened before itens() runs, so this copy has no work rows and the entry has nothing to
        // summarise.
        TF_Vendas vazia;
        vazia.runShow();
        vazia.ImpressodoResumoSimples1Click();
        env.seams.prompts.expectShown("Não possui orçamento ou pedido para impressão do resumo...");
    }
    itens();
    {
        TF_Vendas w;
        w.runShow();
        w.ImpressodoResumo1Click();
        env.seams.prompts.expectShown("Usuário não atuorizado...");
        EXPECT_TRUE(abertos.empty());
        // The rooms are already regrouped by LINHA when the right is refused, so a refusal still
        // leaves the work rows changed.
        EXPECT_EQ(coluna("select NOME from X_AMBIENTE where USUARIO = :U order by NOME", eu()), QStringList({"1", "2", "4"}));
        // The simple summary needs no right.
        w.ImpressodoResumoSimples1Click();
        ASSERT_EQ(classes(), QStringList({"TF_Resumo"}));
        EXPECT_EQ(abertos[0].tipoResumo, "2");
    }
    // A window opened later prints its summary in the style last chosen.
    abertos.clear();
    data::sessao().usuario.libera = kit::test::comS({107});
    // TipoResumo is static: the "2" set through the previous window, now destroyed, is what this
    // new one reads.
    TF_Vendas w;
    w.runShow();
    w.BitBtn6Click();
    ASSERT_EQ(classes(), QStringList({"TF_Resumo"}));
    EXPECT_EQ(abertos[0].tipoResumo, "2");
    EXPECT_TRUE(abertos[0].linhas.isEmpty());   // PEDIDO "0": no print lines
    naoTocouNoOutro();
}

TEST_F(ImprimirProdutos, TheMeasuringSheetListsEachRoomOnceWhileMarkedAsMeasuring)
{
    itens();
    TF_Vendas w;
    w.runShow();
    w.FormpMedicodeColocao1Click();
    ASSERT_EQ(classes(), QStringList({"TF_Comparativo"}));
    // Three of the four items are in COZINHA, yet it is listed once.
    EXPECT_EQ(abertos[0].salas, QStringList({"COZINHA", "SALA"}));
    // The mark and the disabled BitBtn11 last only while the printout is open, so they are seen
    // through the recorder; the checks after it show both undone.
    EXPECT_EQ(abertos[0].medicao, "1");
    EXPECT_FALSE(abertos[0].imprimirDoPainel);
    EXPECT_TRUE(w.ImprimeMedicao.isEmpty());
    EXPECT_TRUE(w.BitBtn11->isEnabled());

    w.Normasparaexecu1Click();
    EXPECT_EQ(classes().last(), "TF_Normas");
    naoTocouNoOutro();
}

TEST_F(ImprimirProdutos, ThePackingListRefusesAQuoteAndFollowsItsSetting)
{
    parametros("1", 4, "1");
    itens();
    TF_Vendas w;
    w.runShow();
    w.ImpressodeRomaneiosemordemdeproduo1Click();
    env.seams.prompts.expectShown("Não se trada de pedido, romaneio cancelado");
    EXPECT_TRUE(abertos.empty());
    // The refusal comes before any rewriting, so no rooms were written for this copy.
    EXPECT_TRUE(coluna("select NOME from X_AMBIENTE where USUARIO = :U", eu()).isEmpty());

    w.RadioButton2->setChecked(true);
    w.ImpressodeRomaneiosemordemdeproduo1Click();
    ASSERT_EQ(classes(), QStringList({"TF_Romaneio"}));
    EXPECT_EQ(abertos[0].salas, QStringList({"COZINHA", "SALA"}));

    abertos.clear();
    // Switched off with the same window still open and still an order, so only the setting can
    // explain that nothing opens.
    parametros("1", 4, "0");
    w.ImpressodeRomaneiosemordemdeproduo1Click();
    EXPECT_TRUE(abertos.empty());
    naoTocouNoOutro();
}

TEST_F(ImprimirProdutos, AFailureWhileTheRowsAreRewrittenKeepsTheOldRowsAndGivesTheWindowBack)
{
    itens();
    insere(kit::test::linhas::ambienteDeTrabalho(901, data::sessao().copia, "ANTIGA"));
    kit::test::FalhaProvocada falha(env.t, {{"X_MOVITEMP2", "before insert"}});
    // Armed after the fixture has written its own X_MOVITEMP2 row, which would otherwise fail too.
    // PEDIDO must be "1" here, as print lines are not written without it and the failure would
    // never fire.
    falha.em("X_MOVITEMP2");
    TF_Vendas w;
    w.runShow();
    // click() does nothing on a disabled QPushButton, so the button is enabled first.
    w.BitBtn6->setEnabled(true);
    w.BitBtn6->click();
    EXPECT_TRUE(abertos.empty());
    bool mostrada = false;
    // The error text is matched in part and may be in any of the messages, so all are gone through
    // and each is marked as looked at.
    for (const auto& m : env.seams.prompts.shown()) {
        m.looked = true;
        mostrada = mostrada || m.text.contains("Houve erro na gravação!");
    }
    EXPECT_TRUE(mostrada);
    // The rooms were rewritten in the same transaction: rolled back with it.
    EXPECT_EQ(coluna("select NOME from X_AMBIENTE where USUARIO = :U", eu()), QStringList({"ANTIGA"}));
    EXPECT_TRUE(w.BitBtn6->isEnabled());
    EXPECT_TRUE(w.DBGrid1->isEnabled());
    naoTocouNoOutro();
}

TEST_F(ImprimirProdutos, EachWindowsSnapshotSaysWhichWindowTookIt)
{
    TF_Vendas produtos;
    produtos.runShow();
    // dadosImpressao() returns the snapshot, so it has to be taken first.
    produtos.tiraDadosImpressao();
    EXPECT_EQ(produtos.dadosImpressao().janela, sales::JanelaDocumento::Produtos);
    TF_Vendasd chapas;
    chapas.runShow();
    chapas.tiraDadosImpressao();
    EXPECT_EQ(chapas.dadosImpressao().janela, sales::JanelaDocumento::Chapas);
}

}  // namespace
