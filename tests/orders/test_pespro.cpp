// The product and service search: the recount of the slab balances at every
// opening, its lists by price table, finding a product, the orders of a
// product, the cost panel behind a master's password, and the product
// handed back into the product and service quote window.
#include "app/U_Abertura.h"
#include "data/Janelas.h"
#include "data/Reintento.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/PesquisaProdutos.h"
#include "orders/U_Pespro.h"
#include "sales/RecebedorParte.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

QString controle(bool divide) { return QString(10, 'N') + (divide ? "V" : "N") + QString(29, 'N'); }

class Pespro : public kit::test::SalesFixture<AppEnv> {
protected:
    Pespro()
    {
        kit::test::TestDb& t = env.t;
        linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("C_FABRICANTE", "A1").com("SALDO_M2", 99)
            .com("VL_VENDA", 100).com("UN", "M2").com("CUSTO", 40).com("GANHO", 30).com("ORIGEM", "1").grava(t);
        linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("C_FABRICANTE", "B2").com("SALDO_M2", 5)
            .com("VL_VENDA", 250).com("UN", "UN").grava(t);
        linhas::produto(9, "GRANITO ESPECIAL").com("LINHA", "1").com("C_FABRICANTE", "999999").com("SALDO_M2", 0)
            .com("VL_VENDA", 80).com("UN", "M2").grava(t);
        linhas::produto(10, "COLOCACAO").com("LINHA", "4").com("C_FABRICANTE", "C3").com("VL_VENDA", 30)
            .com("UN", "M2").grava(t);
        linhas::produto(11, "MARMORE SEM CHAPA").com("LINHA", "1").com("SALDO_M2", 7).com("VL_VENDA", 60)
            .com("UN", "M2").grava(t);
        linhas::produto(12, "DESATIVADO").com("LINHA", "5").com("C_FABRICANTE", "D4").grava(t);
        chapas(100, 3, 7, "GRANITO BRANCO");
        chapas(103, 1, 7, "GRANITO BRANCO", "1");
        chapas(104, 1, 7, "GRANITO BRANCO", "2");
        chapas(105, 1, 9, "GRANITO ESPECIAL");
        // Counting marks of every kind but 1: above, below and none.
        t.exec("update CHAPA set CONT = case mod(CODIGO, 3) when 0 then 5 when 1 then -1 end");
        linhas::descricao("SERVICO", 3, "ACABAMENTO POLIDO").com("UM", "M2").com("INDICE", 10).grava(t);
        linhas::descricao("SERVICO", 4, "ZZ ESPECIAL").com("UM", "M2").com("INDICE", 20).com("OP", "X").grava(t);
        t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', VERRT = '1', "
               "VERCOMISSAO = '1', IPI = 0",
               {{"C", controle(false)}});
        usuario("00090", "GERENTE", "CHEFE9", true, kit::test::comS({}));
        usuario("00091", "CAIXA", "CAIXA9", false, kit::test::comS({}));
    }

    void divide(bool sim) { env.t.exec("update PARAM set CONTROLE = :C", {{"C", controle(sim)}}); }

    // "&Produtos" of the main window: the look-only opening.
    void consulta(const std::function<void(TF_Pespro&)>& dentro)
    {
        env.abre<TF_Pespro>("SpeedButton2Click", F_Pespro, dentro);
    }

    static QList<int> codigos(kit::db::Query& q)
    {
        QList<int> out;
        if (!q.active()) return out;
        const int atual = q.recNo();
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("CODIGO").asInt();
        if (atual > 0) q.setRecNo(atual);
        return out;
    }
    double numero(const QString& sql) { return env.t.scalar(sql).toDouble(); }
};

}  // namespace

TEST_F(Pespro, EveryOpeningRecountsTheFreeSlabsOfEachSlabProductAndPaintsThoseWithoutAnyYellow)
{
    entra({125});
    consulta([&](TF_Pespro& w) {
        EXPECT_EQ(w.windowTitle(), "Pesquisa de Produtos e Serviços");
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{7, 9, 11})) << "slab products by description";
        EXPECT_EQ(w.Qy_Produtos.recNo(), 1);
        EXPECT_FALSE(w.semSaldo(0));
        EXPECT_TRUE(w.semSaldo(2)) << "no free slab";
        EXPECT_EQ(w.DBGrid1->cellText(0, 2), "3,00");
    });
    EXPECT_DOUBLE_EQ(numero("select SALDO_M2 from PRODUTOS where CODIGO = 7"), 3) << "reserved and sold do not count";
    EXPECT_DOUBLE_EQ(numero("select SALDO_M2 from PRODUTOS where CODIGO = 9"), 1);
    EXPECT_DOUBLE_EQ(numero("select SALDO_M2 from PRODUTOS where CODIGO = 11"), 0);
    EXPECT_DOUBLE_EQ(numero("select SALDO_M2 from PRODUTOS where CODIGO = 8"), 5) << "other lines untouched";
    EXPECT_EQ(numero("select count(*) from CHAPA where CONT is distinct from 1"), 0);
    // A reserved slab freed counts at the next opening.
    env.t.exec("update CHAPA set STATUS = '0' where CODIGO = 103");
    consulta([&](TF_Pespro&) {});
    EXPECT_DOUBLE_EQ(numero("select SALDO_M2 from PRODUTOS where CODIGO = 7"), 4);
}

TEST_F(Pespro, TheListsFollowThePriceTableSplitAndPosition131)
{
    struct Caso {
        bool divide;
        bool posicao131;
        QList<int> produtos, servicos, porDescricao;
    };
    const Caso casos[] = {
        {false, false, {7, 9, 11}, {3, 4}, {7, 9, 11}},
        {false, true, {9}, {3, 4}, {7, 9, 11}},
        {true, false, {7, 11}, {3}, {10, 8, 7, 11}},
        {true, true, {9}, {4}, {9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "divide " << c.divide << ", 131 " << c.posicao131);
        divide(c.divide);
        if (c.posicao131) entra({125, 131});
        else entra({125});
        consulta([&](TF_Pespro& w) {
            EXPECT_EQ(codigos(w.Qy_Produtos), c.produtos);
            EXPECT_EQ(codigos(w.Qy_Servico), c.servicos);
            EXPECT_EQ(w.Edit1->isEnabled(), !c.posicao131);
            EXPECT_EQ(w.Edit3->isEnabled(), !c.posicao131);
            ui::type(w.Edit2, "a");
            EXPECT_EQ(codigos(w.Qy_Produtos), c.porDescricao);
        });
    }
}

TEST_F(Pespro, FindsByCodeDescriptionAndMakersCodeAndSaysWhenNothingIsThere)
{
    entra({125});
    consulta([&](TF_Pespro& w) {
        ui::NaTela tela(&w);
        ASSERT_EQ(tela.foco(), w.Edit2) << "the look-only opening starts in the description";
        tela.clica(w.Edit1);
        tela.digita("11\r");
        EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 11);
        w.Edit1->clear();
        tela.clica(w.Edit1);
        tela.digita("8\r");   // not a slab: not in the list
        env.seams.prompts.expectShown("Produto Não Encontrado...");
        EXPECT_EQ(tela.foco(), w.Edit1);
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        ui::type(w.Edit3, "99");
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{9}));
        ui::type(w.Edit3, "b2");   // a resale product's code: slabs only
        tela.digita("\r");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        EXPECT_TRUE(codigos(w.Qy_Produtos).isEmpty());
        ui::type(w.Edit2, "inexistente");
        tela.digita("\r");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        ui::type(w.Edit2, "o'brien");   // only a value
        tela.digita("\r");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        // Up from the description goes into the grid; leaving the grid
        // comes back to the description.
        tela.clica(w.Edit2);
        tela.tecla(Qt::Key_Up);
        EXPECT_EQ(tela.foco(), w.DBGrid1);
        tela.clica(w.Edit1);
        EXPECT_EQ(tela.foco(), w.Edit2);
    });
}

TEST_F(Pespro, TheOrdersOfAProductAreListedByDateStandingOnTheLast)
{
    linhas::itemDeMovimento(1, 50).com("TIPO", "2").com("COD_PRODUTO", "7").com("DATA", QDate(2024, 3, 9)).grava(env.t);
    linhas::itemDeMovimento(2, 51).com("TIPO", "2").com("COD_PRODUTO", "7").com("DATA", QDate(2024, 2, 1)).grava(env.t);
    linhas::itemDeMovimento(3, 52).com("TIPO", "1").com("COD_PRODUTO", "7").com("DATA", QDate(2024, 4, 1)).grava(env.t);
    linhas::itemDeMovimento(4, 53).com("TIPO", "2").com("COD_PRODUTO", "9").grava(env.t);
    entra({125});
    consulta([&](TF_Pespro& w) {
        w.PopupMenu1Popup();
        EXPECT_EQ(w.RelacaodePedidos1->text(), "Relação de Pedidos do Produto n. 7");
        w.RelacaodePedidos1->trigger();
        EXPECT_TRUE(w.PanelPedidos->isVisibleTo(&w));
        QList<int> pedidos;
        const int atual = w.Qy_Pedidos.fieldByName("N_VENDAS").asInt();
        for (w.Qy_Pedidos.first(); !w.Qy_Pedidos.eof(); w.Qy_Pedidos.next())
            pedidos << w.Qy_Pedidos.fieldByName("N_VENDAS").asInt();
        EXPECT_EQ(pedidos, (QList<int>{51, 50})) << "orders only, by date";
        EXPECT_EQ(atual, 50);
        w.BitBtnPedidos->click();
        EXPECT_FALSE(w.PanelPedidos->isVisibleTo(&w));
        EXPECT_FALSE(w.Qy_Pedidos.active());
    });
}

TEST_F(Pespro, TheCostPanelNeedsAMastersPasswordAndAPriceTypedThereIsSavedOnEveryWayOut)
{
    entra({125});
    auto senha = [](TF_Pespro& w, const QString& s) {
        w.ComposicaodeCusto1->trigger();
        EXPECT_TRUE(w.PanelSenha->isVisibleTo(&w));
        ui::type(w.EditSenha, s);
        ui::leave(w.EditSenha);
        EXPECT_FALSE(w.PanelSenha->isVisibleTo(&w));
        EXPECT_TRUE(w.EditSenha->text().isEmpty());
    };
    auto preco = [&](int produto) {
        return env.t.scalar("select VL_VENDA from PRODUTOS where CODIGO = :C", {{"C", produto}}).toDouble();
    };
    consulta([&](TF_Pespro& w) {
        // Wrong, and a user's who is no master: hidden, no word said.
        for (const char* s : {"ERRADA", "CAIXA9", ""}) {
            senha(w, s);
            EXPECT_FALSE(w.PanelCusto->isVisibleTo(&w)) << s;
        }
        env.seams.prompts.expectNothingShown();
        senha(w, "CHEFE9");
        ASSERT_TRUE(w.PanelCusto->isVisibleTo(&w));
        EXPECT_EQ(w.LabelMoeda->text(), "R$");
        EXPECT_EQ(w.LabelCusto->text(), "40,00");
        EXPECT_DOUBLE_EQ(w.RealEditVenda->value(), 100);
        // Moving to another product saves the price typed.
        w.RealEditVenda->setValue(110);
        ASSERT_TRUE(w.Qy_Produtos.locate("CODIGO", 9));
        EXPECT_DOUBLE_EQ(preco(7), 110);
        EXPECT_DOUBLE_EQ(w.RealEditVenda->value(), 80) << "the panel shows the product now current";
        // Closing the panel saves it.
        w.RealEditVenda->setValue(85);
        w.BitBtnCusto->click();
        EXPECT_FALSE(w.PanelCusto->isVisibleTo(&w));
        EXPECT_DOUBLE_EQ(preco(9), 85);
        EXPECT_EQ(w.DBGrid1->cellText(1, 3), "85,00") << "the list shows the saved price";
        // Closing the window saves it.
        senha(w, "CHEFE9");
        w.RealEditGanho->setValue(12);
    });
    EXPECT_DOUBLE_EQ(numero("select GANHO_LIQ from PRODUTOS where CODIGO = 9"), 12);
    EXPECT_DOUBLE_EQ(preco(9), 85);
}

// The product and service quote window opens the search to add an item
// ("Inc&luir") or to change the product of the item being altered.
class PespronaVenda : public Pespro {
protected:
    PespronaVenda()
    {
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        env.t.exec("update CODIFICADOR set VENDAS = 300", {});
        divide(true);
        AbrePesquisaClientesProdutos = [](QWidget* dono) {
            dynamic_cast<sales::RecebedorParte&>(*dono).recebeSolicitante("5", "CONSTRUTORA ALFA");
        };
        AbrePesquisaProdutos = [](QWidget* dono) { data::abreJanela("TF_Pespro", dono); };
    }
    ~PespronaVenda() override { AbrePesquisaClientesProdutos = {}; }

    // The search opens over the quote window: `escolhe` picks, the window closes.
    void naPesquisa(const std::function<void(TF_Pespro&)>& escolhe)
    {
        env.seams.modals.once<TF_Pespro>([escolhe](TF_Pespro& p) {
            escolhe(p);
            return kit::ui::mrNone;
        });
    }
};

// A new item takes the product alone: the service list, never shown, is
// nobody's choice, so its first group gives the item neither its unit nor
// its surcharge. An item altered keeps the group it has.
TEST_F(PespronaVenda, TheChosenProductGoesIntoTheItemAndOnlyTheItemsOwnServiceGroupWithIt)
{
    entra({52, 49, 76});
    env.abre<TF_Vendas>("SpeedButton1Click", [&](TF_Vendas& w) {
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        // A slab by its code and a double click: quantity 1, no group.
        naPesquisa([](TF_Pespro& p) {
            EXPECT_EQ(p.focusWidget(), p.Edit1);
            ui::type(p.Edit1, "7");
            ui::leave(p.Edit1);
            p.DBGrid1DblClick();
        });
        w.cmdNovo->click();
        EXPECT_EQ(w.Edit3->text(), "GRANITO BRANCO");
        EXPECT_EQ(w.Edit4->text(), "M2");
        EXPECT_DOUBLE_EQ(w.RealEdit5->value(), 100);
        EXPECT_DOUBLE_EQ(w.RealEdit4->value(), 0) << "no surcharge of a group not chosen";
        EXPECT_EQ(w.doc.item.indice, 0);
        EXPECT_EQ(w.doc.item.un, "");
        EXPECT_DOUBLE_EQ(w.RealEdit1->value(), 1);
        // A resale product found by its description: priced, no quantity yet.
        naPesquisa([](TF_Pespro& p) { ui::type(p.Edit2, "cuba"); });
        w.cmdNovo->click();
        EXPECT_EQ(w.Edit3->text(), "CUBA INOX");
        EXPECT_DOUBLE_EQ(w.RealEdit5->value(), 250);
        EXPECT_DOUBLE_EQ(w.RealEdit1->value(), 0);
        ui::NaTela tela(&w);
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        tela.digita("\b\b\b\b2\r");
        tela.digita("\r");   // "&Confirma"
        ASSERT_EQ(w.itens().size(), 1u);
        EXPECT_EQ(env.t.rows("select UM, coalesce(UN, ''), coalesce(ITEM_SERV, 0) from X_MOVITEMP"),
                  (QList<QVariantList>{{"UN", "", 0}}))
            << "its own unit, no group's";

        // Altering an item of the group ACABAMENTO POLIDO (as a document
        // saved with it brings it): labour in its place keeps the quantity
        // and the item's group, with its surcharge.
        env.t.exec("update X_MOVITEMP set ITEM_SERV = 3, UN = 'M2'");
        w.recarregaItens();
        w.tMovitemp.first();
        w.DBGrid1CellClick();
        w.BitBtn15->click();
        naPesquisa([](TF_Pespro& p) { ui::type(p.Edit2, "coloc"); });
        w.SpeedButton8->click();
        EXPECT_EQ(w.Edit3->text(), "COLOCACAO");
        EXPECT_DOUBLE_EQ(w.RealEdit5->value(), 30);
        EXPECT_DOUBLE_EQ(w.RealEdit1->value(), 2);
        EXPECT_EQ(w.doc.item.indice, 3);
        EXPECT_EQ(w.doc.item.un, "M2");
        EXPECT_DOUBLE_EQ(w.RealEdit4->value(), 10);
    });
}

// Two workstations through the server: a slab product held by the other
// one's open save when the search opens here. The recount waits for it as
// for any held row: let go at the first retry, it is recounted; held on, the
// opening is told in Portuguese, writes nothing and lists the last count.
TEST(PesproDuasEstacoes, TheRecountWaitsForAProductHeldAtTheOtherWorkstation)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    AppEnv env(AppEnv::Start::Nothing);
    linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("SALDO_M2", 99).com("UN", "M2").grava(env.t);
    for (int c : {100, 101}) linhas::chapa(c, 7, "GRANITO BRANCO").com("STATUS", "0").com("CONT", 1).grava(env.t);
    env.addUser("00001", "ANA", "ANA111", "N", kit::test::comS({125}));
    servidor.recebe(env);
    env.startDataModule();
    env.startMainWindow();
    env.login("ANA111");

    struct Caso {
        const char* nome;
        bool soltaNaPrimeira;   // the other workstation commits at the first retry
        double saldo;           // SALDO_M2 of product 7 afterwards
        QString mensagem;
    };
    const Caso casos[] = {
        {"let go at the first retry", true, 2, {}},
        {"held on", false, 99, orders::kRecontagemOcupada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.executa("update PRODUTOS set SALDO_M2 = 99 where CODIGO = 7");
        kit::db::Transaction outra(&servidor.outra());
        outra.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query q(&servidor.outra(), &outra);
        q.setSql("update PRODUTOS set VL_VENDA = 120 where CODIGO = 7");
        q.execSql();
        int tentativas = 0;
        const data::PausaReintento antes = data::definePausaReintento([&](int) {
            ++tentativas;
            if (c.soltaNaPrimeira && outra.active()) outra.commit();
        });
        env.abre<TF_Pespro>("SpeedButton2Click", F_Pespro, [&](TF_Pespro& w) {
            EXPECT_TRUE(w.Qy_Produtos.locate("CODIGO", 7)) << "the list shows the product all the same";
        });
        data::definePausaReintento(antes);
        if (outra.active()) outra.rollback();
        EXPECT_EQ(tentativas, c.soltaNaPrimeira ? 1 : data::kTentativas - 1);
        if (c.mensagem.isEmpty()) env.seams.prompts.expectNothingShown();
        else EXPECT_EQ(env.seams.prompts.texts(), QStringList{c.mensagem});
        env.seams.prompts.clearShown();
        EXPECT_EQ(servidor.linha("select cast(SALDO_M2 as integer) from PRODUTOS where CODIGO = 7"),
                  QString::number(c.saldo));
    }
}
