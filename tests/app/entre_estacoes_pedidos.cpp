// The deletion of a product quote or order from the order search, and of a
// delivery order, at two workstations (support/EntreEstacoes.h).
#include "orders/U_Excluped.h"
#include "orders/U_Excluped_rm.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Exclusao;
using kit::ui::test::NaTela;
namespace linhas = kit::test::linhas;

// Order 11 of CONSTRUTORA ALFA with two items, nothing paid on it.
void pedidoDeProdutos(AppEnv& env)
{
    linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").grava(env.t);
    linhas::documentoDeProdutos(11, "2", "5", "CONSTRUTORA ALFA").com("DATA", QDate(2024, 3, 5)).grava(env.t);
    linhas::itemDeMovimento(111, 11).com("COD_PRODUTO", "7").com("DESCRICAO", "BANCADA").com("QTDE_M2", 2.5).grava(env.t);
    linhas::itemDeMovimento(112, 11).com("COD_PRODUTO", "7").com("DESCRICAO", "SOLEIRA").com("QTDE_M2", 1.5).grava(env.t);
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
