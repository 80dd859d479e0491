// The product and service window on a workstation whose CONFIG.INI asked
// for every control (line 3 "MENUS=COMPLETO"): the pop-up entries and print
// option boxes the window otherwise keeps hidden show, and each does what
// its command does (a panel, a preview, a change of the user's rows) or
// refuses as it always refuses; without the line the window shows what it
// always showed, nothing more.
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Seams.h"
#include "sales/CarregadorDocumento.h"
#include "sales/Cobranca.h"
#include "sales/PainelCobranca.h"
#include "sales/U_Pescliven1.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"
#include "support/TextosEmOrdem.h"
#include "NaTelaDaVenda.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
using kit::test::inteiro;
using kit::test::kMolduraEPainel;
namespace linhas = kit::test::linhas;

namespace {

// The entries every workstation shows ("Refazer forma de pagamento" follows
// the settings, which show it here), and those only a workstation that
// asked for every control shows.
const QStringList kSempre{"GerarRomaneiodeEntrega1",   "GerarumOramentoaPartirDeste1",
                          "GerarumOramentoaPartirDesteComValoresAtualizados1",
                          "EfetuarDescontoAcrscimo1",  "CadastrodeClientes1",
                          "MensagemInterna1",          "Normasparaexecuodopedido1",
                          "SituaoFinanceira1",         "Refazerformadepagamento1",
                          "ImpressodoResumo1"};
const QStringList kSoComTodos{"ManutenodoCadastrodeServios1",
                              "Alterarpara000todososmateriais1",
                              "Alterarpara000SomenteoMaterialSelecionado1",
                              "Alterarpara000osacrscimos1",
                              "CopiarAmbiente1",
                              "ExcluirAmbiente1",
                              "SubstituirMaterial1",
                              "PlanilhaparaMedio1",
                              "GerarEndereodeCobrana1",
                              "ImpressodoResumoSimples1",
                              "ImpressodeRomaneiosemordemdeproduo1"};

// What the window holds when the control is chosen.
enum class Estado { Vazia, Orcamento, OrcamentoAlterado, Pedido };

class ControlesDosProdutos : public kit::test::SalesFixture<AppEnv> {
protected:
    ControlesDosProdutos()
    {
        insere(linhas::cliente(5, "CONSTRUTORA ALFA")
                   .com("CLI_END_COB", "Av. Central, 9")
                   .com("CLI_BAIRRO_COB", "Gonzaga")
                   .com("CLI_CIDADE_COB", "Santos")
                   .com("CLI_UF_COB", "SP"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("VL_VENDA", 100).com("CUSTO", 50));
        insere(linhas::produto(8, "CUBA").com("LINHA", "2").com("VL_VENDA", 200));
        env.t.exec("update PARAM set CONTROLE = :C, IND_SER = '0', ENTREGA = '0', ROMANEIO = '1', N_DIAS_LIM = 3, "
                   "PEDIDO = '0', RESUMO = '0'",
                   {{"C", QString(40, 'F')}});
        // The order search closes on document 40, its rows written as the
        // load writes them: a kitchen top and sink, and a living-room sill.
        AbrePesquisaPedidos = [this](QWidget* dono) {
            const int u = data::sessao().copia;
            int cod1 = 70;
            for (const auto& [iv, sala, produto, descricao, preco] :
                 std::vector<std::tuple<int, QString, QString, QString, double>>{
                     {101, "COZINHA", "7", "BANCADA, GRANITO PRETO", 300},
                     {102, "COZINHA", "8", "CUBA", 200},
                     {103, "SALA", "7", "SOLEIRA, GRANITO PRETO", 100}})
                insere(linhas::itemDeTrabalho(cod1++, u, produto, descricao, 1)
                           .com("I_VENDAS", iv)
                           .com("AMBIENTE", sala)
                           .com("LINHA", produto == "8" ? "2" : "1")
                           .com("PRECO_UNIT", preco)
                           .com("TOTAL_VISTA", preco)
                           .com("TOTAL_PRAZO", 30)
                           .com("QTDE_M2", 1));
            sales::DocumentoCarregado d;
            d.codigo = 40;
            d.itens = 3;
            d.totalVendas = d.totalGeral = 600;
            d.reservado = !pedido_;
            dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
        };
        entra({52, 49, 50});
    }
    ~ControlesDosProdutos() override
    {
        AbrePesquisaPedidos = pedidos_;
        data::sessao().controlesCompletos = false;
    }
    const std::function<void(QWidget*)> pedidos_ = AbrePesquisaPedidos;   // as it was before the test
    QVariant codColo_ = 5;   // the stored document's billing client

    // The window opened from its menu row on a workstation that asked for
    // every control or not, holding what `estado` says.
    void abre(bool todos, Estado estado, const std::function<void(TF_Vendas&)>& acts)
    {
        data::sessao().controlesCompletos = todos;
        env.t.exec("delete from MOVIMENTO1");
        env.t.exec("delete from MOVIMENTO");
        env.t.exec("delete from X_MOVITEMP");
        if (estado != Estado::Vazia) {
            pedido_ = estado == Estado::Pedido;
            insere(linhas::documentoDeProdutos(40, pedido_ ? "2" : "1", "5", "CONSTRUTORA ALFA")
                       .com("VENDEDOR", "CARLOS")
                       .com("COD_COLO", codColo_));
            for (int i : {101, 102, 103}) insere(linhas::itemDeDocumento(i, 40, "7", "ITEM", 1).com("ID", QVariant()));
        }
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) {
            auto& w = dynamic_cast<TF_Vendas&>(f);
            kit::ui::test::NaTela tela(&w);   // shown and active, as a person has it
            if (estado != Estado::Vazia) w.BitBtn5->click();   // "&Consultar"
            if (estado == Estado::OrcamentoAlterado) w.BitBtn4->click();   // "Al&terar"
            acts(w);
        });
    }
    // "Gerar Endereço de Cobrança", its client search finding CONSTRUTORA
    // PAULISTA by name.
    void escolheCobranca(TF_Vendas& w)
    {
        escolhe(w, "GerarEndereodeCobrana1");
        env.seams.modals.once<TF_Pescliven1>([&](TF_Pescliven1& d) {
            kit::ui::test::type(d.Edit1, "paulista");
            d.BitBtn2->click();
            return kit::ui::mrCancel;
        });
        w.Panel16->SpeedButton7->click();
    }
    // The entry, chosen as a click chooses it: shown and enabled.
    static void escolhe(TF_Vendas& w, const QString& nome)
    {
        QAction* a = w.PopupMenu1->findChild<QAction*>(nome);
        ASSERT_NE(a, nullptr) << nome.toStdString();
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << nome.toStdString();
        a->trigger();
    }
    QVariant doUsuario(const QString& sql)
    {
        return env.t.scalar(sql, {{"U", data::sessao().copia}});
    }
    static QList<QCheckBox*> caixas(TF_Vendas& w)
    {
        return {w.CheckBox13, w.CheckBox14, w.CheckBox16, w.CheckBox17, w.CheckBox28, w.CheckBox1, w.CheckBox23,
                w.CheckBox9,  w.CheckBox19, w.CheckBox12, w.CheckBox20, w.CheckBox11, w.CheckBox10, w.CheckBox15,
                w.CheckBox30, w.CheckBox31, w.CheckBox8,  w.CheckBox18, w.CheckBox2,  w.CheckBox5};
    }

    kit::report::TestPreviewHost previews;

private:
    bool pedido_ = false;
};

}  // namespace

// Both ways: the entries and boxes shown, nothing else; with every control
// the boxes sit in rows of their own and the window still fits a laptop's
// screen with its command buttons in view.
TEST_F(ControlesDosProdutos, LineThreeShowsTheHiddenEntriesAndPrintBoxesAndNothingElse)
{
    for (const bool todos : {false, true}) {
        SCOPED_TRACE(todos ? "every control" : "as configured");
        abre(todos, Estado::Vazia, [&](TF_Vendas& w) {
            QStringList mostradas, ocultas;
            for (QAction* a : w.PopupMenu1->actions())
                (a->isVisible() ? mostradas : ocultas) << a->objectName();
            EXPECT_EQ(mostradas.size(), kSempre.size() + (todos ? kSoComTodos.size() : 0));
            for (const QString& e : kSempre) EXPECT_TRUE(mostradas.contains(e)) << e.toStdString();
            for (const QString& e : kSoComTodos) EXPECT_EQ(mostradas.contains(e), todos) << e.toStdString();
            for (QCheckBox* c : caixas(w))
                EXPECT_EQ(c->isVisibleTo(&w), todos || c == w.CheckBox31) << c->text().toStdString();
            for (QLabel* l : {w.LabelModelos, w.LabelOcultar}) EXPECT_EQ(l->isVisibleTo(&w), todos);
            EXPECT_FALSE(w.CheckBox8->isEnabled()) << "the dot-matrix box is never offered";
            EXPECT_FALSE(w.Panel7->isVisibleTo(&w)) << "the print panel has nothing to do";
            for (const QSize tela : {QSize(1366, 768), QSize(1024, 768)}) {
                SCOPED_TRACE(testing::Message() << tela.width() << "x" << tela.height());
                w.resize(tela - kMolduraEPainel);
                QCoreApplication::processEvents();
                EXPECT_EQ(w.size(), tela - kMolduraEPainel) << "the window keeps to the screen";
                for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6, w.BitBtn3})
                    EXPECT_TRUE(inteiro(b)) << b->text().toStdString();
                for (QCheckBox* c : caixas(w)) {
                    if (c->isVisibleTo(&w)) {
                        EXPECT_TRUE(inteiro(c)) << c->text().toStdString();
                    }
                }
            }
        });
    }
}

// Each control a workstation with every control shows, and what choosing it
// does: its panel, its preview, the user's rows changed after its question,
// or its refusal.
TEST_F(ControlesDosProdutos, EachShownControlDoesWhatItsCommandDoesOrRefuses)
{
    struct Caso {
        const char* controle;
        Estado estado;
        QString pergunta = {};                             // answered Yes
        QString recusa = {};                               // the message shown instead
        std::function<QWidget*(TF_Vendas&)> painel = {};   // opened
        QStringList impresso = {};                         // the preview's texts, in order
        QString sql = {};                                  // of the user's rows (:U), afterwards...
        QVariant valor = {};                               // ...gives this
    };
    const QString materiais = "select sum(PRECO_UNIT) from X_MOVITEMP where USUARIO = :U and LINHA = '1'";
    const QString acrescimos = "select sum(TOTAL_PRAZO) from X_MOVITEMP where USUARIO = :U and LINHA = '1'";
    const Caso casos[] = {
        {"CopiarAmbiente1", Estado::Orcamento, {}, "Este orçamento não esta em edição"},
        {"CopiarAmbiente1", Estado::OrcamentoAlterado, {}, {}, [](TF_Vendas& w) { return w.Panel9; }},
        {"ExcluirAmbiente1", Estado::Pedido, {}, "Não se trata de orçamento..."},
        {"ExcluirAmbiente1", Estado::OrcamentoAlterado, "COZINHA, Confirma Excluir Este Ambiente?", {}, {}, {},
         "select list(AMBIENTE) from X_MOVITEMP where USUARIO = :U", "SALA"},
        {"Alterarpara000todososmateriais1", Estado::Orcamento, {}, "Este item não esta em modo de edição."},
        {"Alterarpara000todososmateriais1", Estado::OrcamentoAlterado,
         "Confirma Alterar o Valor de Todo o Material Para 0.00", {}, {}, {}, materiais, 0.0},
        {"Alterarpara000SomenteoMaterialSelecionado1", Estado::OrcamentoAlterado,
         "Confirma Alterar o Valor Deste Material Para 0.00", {}, {}, {}, materiais, 0.0},
        {"Alterarpara000osacrscimos1", Estado::OrcamentoAlterado, "Confirma os Acréscimos Para 0.00", {}, {}, {},
         acrescimos, 0.0},
        {"SubstituirMaterial1", Estado::Pedido, {}, "O arquivo não esta em edição"},
        {"SubstituirMaterial1", Estado::OrcamentoAlterado, {}, {}, [](TF_Vendas& w) { return w.Panel15; }},
        {"ImpressodoResumoSimples1", Estado::Vazia, {}, "Não possui orçamento ou pedido para impressão do resumo..."},
        {"ImpressodoResumoSimples1", Estado::Orcamento, {}, {}, {}, {"RESUMO DA VENDA", "GRANITO PRETO", "CUBA"}},
        {"PlanilhaparaMedio1", Estado::Orcamento, {}, {}, {},
         {"ORÇAMENTO", "Numero.: 40", "Planilha para Medição", "CONSTRUTORA ALFA", "COZINHA", " - BANCADA, GRANITO PRETO", " - CUBA",
          "SALA", " - SOLEIRA, GRANITO PRETO"}},
        {"GerarEndereodeCobrana1", Estado::Pedido, {}, {}, [](TF_Vendas& w) { return w.Panel16; }},
        {"ImpressodeRomaneiosemordemdeproduo1", Estado::Orcamento, {}, "Não se trada de pedido, romaneio cancelado"},
        {"ImpressodeRomaneiosemordemdeproduo1", Estado::Pedido, {}, {}, {},
         {"PEDIDO", "Romaneio de Entrega", "CONSTRUTORA ALFA", "COZINHA", "BANCADA, GRANITO PRETO", "CUBA", "SALA",
          "SOLEIRA, GRANITO PRETO"}},
        {"ManutenodoCadastrodeServios1", Estado::Vazia, {}, "Usuário Não Autorizado..., Acesso Negado..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.controle << " " << static_cast<int>(c.estado));
        previews.clear();
        abre(true, c.estado, [&](TF_Vendas& w) {
            env.seams.prompts.clearShown();
            if (!c.pergunta.isEmpty()) env.seams.prompts.answerYes(c.pergunta);
            escolhe(w, c.controle);
            // Its question, or its refusal, and nothing else.
            QStringList mostradas;
            if (!c.pergunta.isEmpty()) mostradas << c.pergunta;
            if (!c.recusa.isEmpty()) mostradas << c.recusa;
            EXPECT_EQ(env.seams.prompts.texts(), mostradas);
            env.seams.prompts.clearShown();
            if (c.painel) {
                EXPECT_TRUE(c.painel(w)->isVisible());
            }
            if (!c.impresso.isEmpty()) {
                ASSERT_EQ(previews.count(), 1);
                QStringList t;
                for (int p = 0; p < static_cast<int>(previews.last().pages.size()); ++p)
                    t << kit::report::pageTexts(previews.last(), p);
                EXPECT_TRUE(kit::test::emOrdem(t, c.impresso)) << t.join(" | ").toStdString();
            } else {
                EXPECT_EQ(previews.count(), 0);
            }
            if (!c.sql.isEmpty()) {
                EXPECT_EQ(doUsuario(c.sql), c.valor);
            }
        });
    }
}

// The simple summary leaves out its cost band; the substitution panel
// takes the new material from its search and rewrites the rows; the
// service registry opens for a user with its right; the billing panel
// shows the stored billing client; the boxes set the print options and
// "6" refuses without print model 4.
TEST_F(ControlesDosProdutos, TheShownControlsWorkToTheirEnd)
{
    abre(true, Estado::OrcamentoAlterado, [&](TF_Vendas& w) {
        escolhe(w, "ImpressodoResumoSimples1");
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(TF_Vendas::TipoResumo, "2");
        QStringList t;
        for (int p = 0; p < static_cast<int>(previews.last().pages.size()); ++p)
            t << kit::report::pageTexts(previews.last(), p);
        EXPECT_FALSE(t.contains(QString::fromUtf8("APURAÇÃO DE CUSTO"))) << t.join(" | ").toStdString();

        ASSERT_TRUE(w.tMovitemp.locate("DESCRICAO", "BANCADA, GRANITO PRETO"));
        escolhe(w, "SubstituirMaterial1");
        EXPECT_EQ(w.Edit26->text(), "7");
        insere(linhas::produto(12, "MARMORE BRANCO").com("LINHA", "1").com("VL_VENDA", 300).com("CUSTO", 180));
        env.seams.modals.once<TF_Pestroca>([](TF_Pestroca& d) {
            kit::ui::test::type(d.Edit1, "MARMORE");
            return kit::ui::mrCancel;
        });
        w.SpeedButton6->click();
        EXPECT_EQ(w.Edit27->text(), "12");
        w.BitBtn22->click();
        EXPECT_EQ(doUsuario("select list(DESCRICAO, '|') from (select DESCRICAO from X_MOVITEMP where USUARIO = :U "
                            "and COD_PRODUTO = '12' order by COD1)").toString(),
                  "BANCADA, MARMORE BRANCO|SOLEIRA, MARMORE BRANCO");
        w.BitBtn24->click();
        EXPECT_FALSE(w.Panel15->isVisible());

        // The boxes: what the printouts leave out, and the layout "6".
        w.CheckBox9->click();
        EXPECT_TRUE(w.doc.opcoes.medidas);
        w.CheckBox28->click();
        env.seams.prompts.expectShown(
            "Para acionar esta opção, vá no parametro do sistema, na guia Imp. Orç/Ped, marque a opção Imp. Orç. Mod. 4");
        EXPECT_FALSE(w.CheckBox28->isChecked());
    });
    TF_Vendas::TipoResumo.clear();

    abre(true, Estado::Pedido, [&](TF_Vendas& w) {
        escolhe(w, "GerarEndereodeCobrana1");
        EXPECT_EQ(w.Panel16->Label82->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(w.Panel16->Label79->text(), "Av. Central, 9, Bairro: Gonzaga, Cidade: Santos-SP");

        data::sessao().usuario.libera = kit::test::comS(200, {52, 49, 50, 27});
        bool aberta = false;
        env.seams.modals.once("TF_Servico", [&](kit::ui::Form&) {
            aberta = true;
            return kit::ui::mrCancel;
        });
        escolhe(w, "ManutenodoCadastrodeServios1");
        EXPECT_TRUE(aberta);
    });
}

// The billing client confirmed for a stored order after another workstation
// wrote it: over another billing client chosen there, or an order deleted
// there, nothing is written, the user is told and the panel shows the
// client stored; a change to another column stays beside the new client.
TEST_F(ControlesDosProdutos, ABillingClientConfirmedOverAnotherChosenElsewhereIsToldAndReadAgain)
{
    insere(linhas::cliente(8, "CONSTRUTORA PAULISTA"));
    insere(linhas::cliente(9, "CONSTRUTORA BAIANA"));
    struct Caso {
        const char* nome;
        QString la;
        bool contado;
        QString depois;   // COD_COLO | OBS as stored after
        QString painel;   // the client the panel shows after
    };
    const Caso casos[] = {
        {"the billing client chosen there", "update MOVIMENTO set COD_COLO = 9 where CODIGO = 40", true, "9|-",
         "CONSTRUTORA BAIANA"},
        {"another column changed there", "update MOVIMENTO set OBS = 'DE B' where CODIGO = 40", false, "8|DE B",
         "CONSTRUTORA PAULISTA"},
        {"the order deleted there", "delete from MOVIMENTO where CODIGO = 40", true, "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abre(true, Estado::Pedido, [&](TF_Vendas& w) {
            escolheCobranca(w);
            ASSERT_EQ(w.Panel16->Label82->text(), "CONSTRUTORA PAULISTA");
            if (c.la.startsWith("delete")) env.t.exec("delete from MOVIMENTO1 where N_VENDAS = 40");
            env.t.exec(c.la);
            env.seams.prompts.clearShown();
            env.seams.prompts.answerYes(sales::kConfirmaCobranca);
            w.Panel16->BitBtn27->click();
            bool contado = false;
            for (const auto& m : env.seams.prompts.shown()) contado |= m.text == kit::db::kRowChangedElsewhere;
            EXPECT_EQ(contado, c.contado);
            if (!c.painel.isNull()) EXPECT_EQ(w.Panel16->Label82->text(), c.painel);
        });
        QStringList linha;
        for (const QVariantList& r : env.t.rows("select COD_COLO, OBS from MOVIMENTO where CODIGO = 40"))
            for (const QVariant& v : r) linha << (v.isNull() ? QStringLiteral("-") : v.toString());
        EXPECT_EQ(linha.join('|'), c.depois);
        env.seams.prompts.clearShown();
    }
}

// An order with no billing client holds null there or, in older rows, 0:
// the window reads both as none, and a billing client confirmed over
// either is written, nothing told.
TEST_F(ControlesDosProdutos, ABillingClientConfirmedOverNoneStoredAsNullOrZeroIsWritten)
{
    insere(linhas::cliente(8, "CONSTRUTORA PAULISTA"));
    for (const QVariant& nenhum : {QVariant(), QVariant(0)}) {
        SCOPED_TRACE(nenhum.isNull() ? "null" : "0");
        codColo_ = nenhum;
        abre(true, Estado::Pedido, [&](TF_Vendas& w) {
            escolheCobranca(w);
            ASSERT_EQ(w.Panel16->Label82->text(), "CONSTRUTORA PAULISTA");
            env.seams.prompts.clearShown();
            env.seams.prompts.answerYes(sales::kConfirmaCobranca);
            w.Panel16->BitBtn27->click();
            EXPECT_EQ(env.seams.prompts.count(kit::db::kRowChangedElsewhere), 0);
            EXPECT_EQ(w.Panel16->Label82->text(), "CONSTRUTORA PAULISTA");
        });
        EXPECT_EQ(env.t.scalar("select COD_COLO from MOVIMENTO where CODIGO = 40").toInt(), 8);
        env.seams.prompts.clearShown();
    }
}
