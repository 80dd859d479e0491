// The deletion of a product quote or order from the order search, and of a
// delivery order, and the delivery check-off of an order's item, at two
// workstations (support/EntreEstacoes.h).
#include "kit/ui/DBGrid.h"
#include "orders/U_Check.h"
#include "orders/U_Consped.h"
#include "orders/U_Excluped.h"
#include "orders/U_Excluped_rm.h"
#include "orders/Manutencao.h"
#include "operations/Producao.h"
#include "data/Comandos.h"
#include "support/ProgramaNoServidor.h"
#include "sales/Entregas.h"
#include "sales/U_Vendas.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Ato;
using kit::test::entre_estacoes::Exclusao;
using kit::ui::test::NaTela;
namespace linhas = kit::test::linhas;

// Order 11 of CONSTRUTORA ALFA, 400,00 sold by ANA (the user of the cases:
// the order search lists a seller's own), with two items, nothing paid on
// it.
void pedidoDeProdutos(AppEnv& env)
{
    linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").grava(env.t);
    linhas::documentoDeProdutos(11, "2", "5", "CONSTRUTORA ALFA")
        .com("DATA", QDate(2024, 3, 5))
        .com("VENDEDOR", "ANA")
        .com("VALOR", 400.0)
        .grava(env.t);
    linhas::itemDeMovimento(111, 11).com("COD_PRODUTO", "7").com("DESCRICAO", "BANCADA").com("QTDE_M2", 2.5).grava(env.t);
    linhas::itemDeMovimento(112, 11).com("COD_PRODUTO", "7").com("DESCRICAO", "SOLEIRA").com("QTDE_M2", 1.5).grava(env.t);
}

// That order with its first instalment due on 01/04, open.
void pedidoComParcela(AppEnv& env)
{
    pedidoDeProdutos(env);
    linhas::contaAReceber(41, 11, 1, QDate(2024, 4, 1), 300).grava(env.t);
}

// The code of the order the deletion window has under its cursor.
QString pedidoNaLista(kit::ui::Form& f)
{
    auto& w = static_cast<TF_Excluped&>(f);
    return w.Qy_Movimento.isEmpty() ? QStringLiteral("(nenhum)") : w.Qy_Movimento.fieldByName("CODIGO").asString();
}

// Delivery order 30 of that order, to deliver, with two items.
void ordemDeEntrega(AppEnv& env)
{
    pedidoDeProdutos(env);
    linhas::ordemDeEntrega(30, 11, 1, "12", "CONSTRUTORA ALFA", QDate(2024, 3, 6)).grava(env.t);
    linhas::itemDeEntrega(301, 30, "7", "BANCADA", 1, 300).grava(env.t);
    linhas::itemDeEntrega(302, 30, "7", "SOLEIRA", 1, 150).grava(env.t);
}

const bool pedidosExclusoesRegistradas = kit::test::entre_estacoes::registraExclusoes({
    // "Exclusão de Orçamento/Pedidos": the order listed with its items, an
    // item's description changed there.
    Exclusao{"Excluped",
             pedidoDeProdutos,
             QStringLiteral("ExclusodeOramentoPedidos1Click"),
             [](kit::ui::Form& f, AppEnv&, NaTela&) {
                 auto& w = static_cast<TF_Excluped&>(f);
                 QTest::mouseClick(w.RadioButton5, Qt::LeftButton);
                 ASSERT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 11);
                 ASSERT_EQ(w.Qy_Itens.recordCount(), 2);
             },
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 env.seams.prompts.answerYes(QStringLiteral("Tem certeza que deseja excluir este Orçamento/Pedio?"));
                 QTest::mouseClick(static_cast<TF_Excluped&>(f).bt_exclui, Qt::LeftButton);
             },
             QStringLiteral("update MOVIMENTO1 set DESCRICAO = 'SOLEIRA POLIDA' where I_VENDAS = 112"),
             QStringLiteral("select DESCRICAO from MOVIMENTO1 where I_VENDAS = 112"),
             QStringLiteral("SOLEIRA POLIDA"),
             [](kit::ui::Form& f) {
                 auto& w = static_cast<TF_Excluped&>(f);
                 if (w.Qy_Movimento.isEmpty() || w.Qy_Movimento.fieldByName("CODIGO").asInt() != 11)
                     return QStringLiteral("(outro documento)");
                 return w.Qy_Itens.locate("I_VENDAS", 112) ? w.Qy_Itens.fieldByName("DESCRICAO").asString()
                                                           : QStringLiteral("(sem o item)");
             },
             QStringLiteral("SOLEIRA POLIDA")},
    // The same, its instalment rescheduled at the cash desk: the order's
    // delete takes its receivables with it, only as they were when it was
    // shown.
    Exclusao{"Excluped_ParcelaReprogramada",
             pedidoComParcela,
             QStringLiteral("ExclusodeOramentoPedidos1Click"),
             [](kit::ui::Form& f, AppEnv&, NaTela&) {
                 auto& w = static_cast<TF_Excluped&>(f);
                 QTest::mouseClick(w.RadioButton5, Qt::LeftButton);
                 ASSERT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 11);
             },
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 env.seams.prompts.answerYes(QStringLiteral("Tem certeza que deseja excluir este Orçamento/Pedio?"));
                 QTest::mouseClick(static_cast<TF_Excluped&>(f).bt_exclui, Qt::LeftButton);
             },
             QStringLiteral("update CONTASR set DTVEN = '2024-04-20' where CODIGO = 41"),
             QStringLiteral("select extract(day from DTVEN) || '/' || extract(month from DTVEN) || ' ' || "
                            "(select count(*) from MOVIMENTO1 where N_VENDAS = 11) from CONTASR where CODIGO = 41"),
             QStringLiteral("20/4 2"),
             pedidoNaLista,
             QStringLiteral("11")},
    // "Exclusão de Ordem de Produção ": the order to deliver listed with its
    // items, an item's description changed there.
    Exclusao{"Excluped_rm",
             ordemDeEntrega,
             QStringLiteral("ExclusaodeOrdemdeEntrega1Click"),
             [](kit::ui::Form& f, AppEnv&, NaTela&) {
                 auto& w = static_cast<TF_Excluped_rm&>(f);
                 QTest::mouseClick(w.RadioButton4, Qt::LeftButton);
                 ASSERT_EQ(w.Qy_Entrega.fieldByName("CODIGO").asInt(), 30);
                 ASSERT_EQ(w.Qy_Itens.recordCount(), 2);
             },
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 env.seams.prompts.answerYes(QStringLiteral("Tem certeza que deseja excluir esta ordem de entrega?"));
                 QTest::mouseClick(static_cast<TF_Excluped_rm&>(f).bt_exclui, Qt::LeftButton);
             },
             QStringLiteral("update MOVENTREGA1 set DESCRICAO = 'SOLEIRA POLIDA' where I_VENDAS = 302"),
             QStringLiteral("select DESCRICAO from MOVENTREGA1 where I_VENDAS = 302"),
             QStringLiteral("SOLEIRA POLIDA"),
             [](kit::ui::Form& f) {
                 auto& w = static_cast<TF_Excluped_rm&>(f);
                 if (w.Qy_Entrega.isEmpty() || w.Qy_Entrega.fieldByName("CODIGO").asInt() != 30)
                     return QStringLiteral("(outra ordem)");
                 return w.Qy_Itens.locate("I_VENDAS", 302) ? w.Qy_Itens.fieldByName("DESCRICAO").asString()
                                                           : QStringLiteral("(sem o item)");
             },
             QStringLiteral("SOLEIRA POLIDA")},
});

}  // namespace

namespace {

// The delivery mark of item 112 as the check-off's grid shows it ("X" or
// empty), or why it shows none.
QString marcaNaGrade(kit::ui::Form& f)
{
    auto& w = static_cast<TF_Check&>(f);
    if (!w.Qy_Itens.active() || !w.Qy_Itens.locate("I_VENDAS", 112)) return QStringLiteral("(sem o item)");
    return w.Qy_Itens.fieldByName("ROMANEIO").asString();
}

// A double click on item 112 in the check-off's items, as a person gives it.
void clicaDuasVezesNoItem(TF_Check& w)
{
    ASSERT_TRUE(w.Qy_Itens.locate("I_VENDAS", 112));
    kit::ui::test::clicaDuasVezesNaLinha(*w.DBGrid2, w.Qy_Itens.recNo() - 1);
}

// "Manutenção de Orçamentos/Pedidos": order 11 found through "&Consultar"
// among the orders to deliver, "Gerar Romaneio de Entrega" chosen and
// item 111 (BANCADA) double clicked for this delivery.
void escolheBancadaParaEntrega(kit::ui::Form& f, AppEnv& env, NaTela&)
{
    auto& w = static_cast<TF_Vendas&>(f);
    env.seams.modals.once<TF_Consped>([](TF_Consped& s) {
        QTest::mouseClick(s.RadioButton9, Qt::LeftButton);
        EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", 11));
        emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
        return kit::ui::mrOk;
    });
    QTest::mouseClick(w.BitBtn5, Qt::LeftButton);
    ASSERT_EQ(w.tMovitemp.recordCount(), 2) << "the order was not loaded";
    w.PopupMenu1->findChild<QAction*>("GerarRomaneiodeEntrega1")->trigger();
    ASSERT_TRUE(w.Panel18->isVisible());
    ASSERT_TRUE(w.tMovitemp.locate("I_VENDAS", 111));
    kit::ui::test::clicaDuasVezesNaLinha(*w.DBGrid6, w.tMovitemp.recNo() - 1);
    ASSERT_TRUE(w.tMovitemp.locate("I_VENDAS", 111));
    ASSERT_EQ(w.tMovitemp.fieldByName("TIPO_ITEM").asString(), sales::kMarcaEntrega) << "the item was not chosen";
}

// Order item 111 as the order window's list shows it (its mark and
// description), whether the delivery is still being generated, and whether
// "&Consultar" is on.
QString itemNaLista(kit::ui::Form& f)
{
    auto& w = static_cast<TF_Vendas&>(f);
    if (!w.tMovitemp.active() || !w.tMovitemp.locate("I_VENDAS", 111)) return QStringLiteral("(sem o item)");
    return QStringList{w.tMovitemp.fieldByName("TIPO_ITEM").asString(), w.tMovitemp.fieldByName("DESCRICAO").asString(),
                       w.Panel18->isVisible() ? QStringLiteral("gerando entrega") : QStringLiteral("entrega desfeita"),
                       w.BitBtn5->isEnabled() ? QStringLiteral("Consultar") : QStringLiteral("-")}
        .join(QStringLiteral(" | "));
}

const bool pedidosAtosRegistrados = kit::test::entre_estacoes::registraAtos({
    // The delivery order generated ("&Gravar") with the item chosen; at the
    // other workstation, after the order was loaded, "Ordem de Produção"
    // marked the item for production, a batch of one piece.
    Ato{"Vendas_RomaneioDeEntrega",
        [](AppEnv& env) {
            pedidoDeProdutos(env);
            env.t.exec("update PARAM set ENTREGA = '0'");
        },
        QStringLiteral("SpeedButton1Click"),
        escolheBancadaParaEntrega,
        [](kit::ui::Form& f, AppEnv&, NaTela&) { QTest::mouseClick(static_cast<TF_Vendas&>(f).BitBtn2, Qt::LeftButton); },
        {QStringLiteral("update MOVIMENTO1 set OS = 'X', QTDE_LAN = 1, QTDE_PR = 1, M2_SALDO = 1.5 where I_VENDAS = 111")},
        QStringLiteral("select coalesce(OS, '-'), coalesce(QTDE_LAN, 0), (select count(*) from MOVENTREGA) "
                       "from MOVIMENTO1 where I_VENDAS = 111"),
        QStringLiteral("X | 1 | 0"),
        QStringLiteral("G | 0 | 1"),
        sales::kItensAlteradosEntrega + QStringLiteral("\n - BANCADA\n") + sales::kPedidoRelidoEntrega,
        itemNaLista,
        QStringLiteral("X | BANCADA | entrega desfeita | Consultar")},

    // "Controle de Entrega": item 112 ticked delivered in the window, then
    // cleared there; the tick cleared at the other workstation meanwhile.
    Ato{"Check_MarcaDeEntrega",
        pedidoDeProdutos,
        QStringLiteral("ControledeEntrega1Click"),
        [](kit::ui::Form& f, AppEnv&, NaTela&) {
            auto& w = static_cast<TF_Check&>(f);
            ASSERT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 11);
            clicaDuasVezesNoItem(w);
            ASSERT_EQ(marcaNaGrade(f), QStringLiteral("X"));
        },
        [](kit::ui::Form& f, AppEnv&, NaTela&) { clicaDuasVezesNoItem(static_cast<TF_Check&>(f)); },
        {QStringLiteral("update MOVIMENTO1 set ROMANEIO = null where I_VENDAS = 112")},
        QStringLiteral("select coalesce(ROMANEIO, '-') from MOVIMENTO1 where I_VENDAS = 112"),
        QStringLiteral("-"),
        QStringLiteral("-"),
        kit::db::kRowChangedElsewhere,
        marcaNaGrade,
        QString()},
});

// "Manutenção de Orçamentos/Pedidos" generating the delivery of order 11
// with item 111 (BANCADA) chosen, while another workstation changes that
// item after the order was loaded.
struct EntregaDoPedidoMudado : kit::test::ProgramaNoServidor<> {
    void prepara(AppEnv& env) override
    {
        pedidoDeProdutos(env);
        linhas::produto(12, "MARMORE CARRARA").com("LINHA", "1").grava(env.t);
        env.t.exec("update PARAM set ENTREGA = '0'");
    }
    // A step of the other workstation, committed at once.
    void laFora(const std::function<void(kit::db::Transaction&)>& passo)
    {
        kit::db::Transaction tr(&servidor.outra());
        passo(tr);
        tr.commit();
    }
};

// The item's material substituted there ("Alterar Pedido"): the delivery
// order would have listed the old stone. Refused, naming the item; the
// window shows the order as it now stands, and the delivery generated again
// from there lists the new stone.
TEST_F(EntregaDoPedidoMudado, TheDeliveryOrderListsEachItemAsTheOrderNowHoldsIt)
{
    env->abre(QStringLiteral("SpeedButton1Click"), [&](kit::ui::Form& f) {
        auto& w = static_cast<TF_Vendas&>(f);
        NaTela tela(&f);
        escolheBancadaParaEntrega(f, *env, tela);
        ASSERT_FALSE(HasFatalFailure());
        laFora([](kit::db::Transaction& tr) {
            orders::substituiMaterial(tr, {111, "12", "MARMORE CARRARA", {{"COD_PRODUTO", "7"}, {"DESCRICAO", "BANCADA"}}});
        });
        env->seams.prompts.clearShown();
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(env->seams.prompts.count(sales::kItensAlteradosEntrega + "\n - BANCADA\n" +
                                           sales::kPedidoRelidoEntrega),
                  1);
        EXPECT_EQ(servidor.linha("select count(*), (select coalesce(OS, '-') from MOVIMENTO1 where I_VENDAS = 111) "
                                 "from MOVENTREGA"),
                  "0 | -")
            << "nothing written";
        EXPECT_EQ(itemNaLista(f), " | MARMORE CARRARA | entrega desfeita | Consultar");

        // Straight on: the delivery generated again, from the order as it is.
        w.PopupMenu1->findChild<QAction*>("GerarRomaneiodeEntrega1")->trigger();
        ASSERT_TRUE(w.tMovitemp.locate("I_VENDAS", 111));
        kit::ui::test::clicaDuasVezesNaLinha(*w.DBGrid6, w.tMovitemp.recNo() - 1);
        env->seams.prompts.clearShown();
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        env->seams.prompts.expectNothingShown();
    });
    EXPECT_EQ(servidor.linha("select E.COD_PRODUTO, E.DESCRICAO, I.OS from MOVENTREGA1 E join MOVIMENTO1 I "
                             "on I.I_VENDAS = E.COD_ITEM where E.COD_ITEM = 111"),
              "12 | MARMORE CARRARA | G");
}

// An item loaded with production's mark "X" shows as chosen; a production
// order generated there takes it. The refusal says so, not that another
// delivery order holds it.
TEST_F(EntregaDoPedidoMudado, AnItemTakenIntoAProductionOrderIsSaidToBeInOne)
{
    env->abre(QStringLiteral("SpeedButton1Click"), [&](kit::ui::Form& f) {
        auto& w = static_cast<TF_Vendas&>(f);
        laFora([](kit::db::Transaction& tr) {
            data::executa(tr, "update MOVIMENTO1 set OS = 'X', QTDE_LAN = 1, QTDE_PR = 1, TIPO_ITEM = '1' where I_VENDAS = 112", {});
        });
        NaTela tela(&f);
        escolheBancadaParaEntrega(f, *env, tela);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w.tMovitemp.locate("I_VENDAS", 112));
        ASSERT_EQ(w.tMovitemp.fieldByName("TIPO_ITEM").asString(), sales::kMarcaEntrega) << "shown as chosen";
        laFora([](kit::db::Transaction& tr) {
            kit::db::Query q(tr.database(), &tr);
            q.setSql("select * from MOVIMENTO1 where I_VENDAS = 112");
            q.open();
            producao::gera(tr, 11, QDate(2024, 3, 7), {{112, data::linhaDe(q, producao::colunasDaMarca())}});
        });
        env->seams.prompts.clearShown();
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(env->seams.prompts.count(sales::kItensEmProducao + "\n - SOLEIRA\n" + sales::kPedidoRelidoEntrega),
                  1);
        EXPECT_EQ(itemNaLista(f), " | BANCADA | entrega desfeita | Consultar");
    });
    EXPECT_EQ(servidor.linha("select count(*), (select coalesce(OS, '-') from MOVIMENTO1 where I_VENDAS = 111), "
                             "(select OS from MOVIMENTO1 where I_VENDAS = 112) from MOVENTREGA"),
              "0 | - | G");
}

}  // namespace
