// Two workstations through the server at full speed: one deletes product
// orders while the other confirms their delivery orders. Each order ends
// one way or the other, whole, and each workstation is told why in
// Portuguese, never with the server's "update conflicts with concurrent
// update".
#include "Documentos.h"
#include "data/Operacao.h"
#include "orders/Exclusao.h"
#include "orders/OrdensDeEntrega.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <thread>

using kit::db::Transaction;
namespace linhas = kit::test::linhas;

namespace {

constexpr int kPedidos = 40;
int pedido(int i) { return 1000 + i; }
int ordem(int i) { return 2000 + i; }

}  // namespace

// Forty orders, each with an item, an open instalment with its commission
// row, and a delivery order to deliver (every other sale fully delivered by
// it, so the confirmation marks the sale too). A deletes them in order while
// B confirms their delivery orders in order. For each: either the order is
// gone with its delivery order and B was told the delivery order is not
// found, or the delivery order stands confirmed, the order whole, and A
// was told which delivery order keeps it (or, where the confirmation also
// marked the sale after A read it, that the order changed elsewhere).
TEST(EntregasDuasEstacoes, DeletingOrdersWhileTheirDeliveriesAreConfirmedEndsEachOneWayInPortuguese)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    kit::test::TestDb& t = env.t;
    for (int i = 0; i < kPedidos; ++i) {
        linhas::documentoDeProdutos(pedido(i), "2", "5", "CONSTRUTORA ALFA").com("FINAL", i % 2 ? "1" : "0").grava(t);
        linhas::itemDeMovimento(pedido(i) * 10, pedido(i)).com("COD_PRODUTO", "7").com("QTDE", 1).grava(t);
        linhas::contaAReceber(i + 1, pedido(i), 1, QDate(2024, 4, 1), 100).grava(t);
        linhas::comissao(i + 1, pedido(i), "1", "3", 5).grava(t);
        linhas::ordemDeEntrega(ordem(i), pedido(i), 1, "5", "CONSTRUTORA ALFA", QDate(2024, 3, 20)).grava(t);
        linhas::itemDeEntrega(ordem(i) * 10, ordem(i), "7", "GRANITO", 1, 10).grava(t);
    }
    servidor.recebe(env);
    auto a = servidor.conecta(), b = servidor.conecta();

    std::mutex m;
    std::map<int, QString> recusaA, recusaB;   // by order index: the refusal shown
    QStringList falhas;                        // anything not a refusal
    auto roda = [&](kit::db::Connection& c, const std::function<void(Transaction&, int)>& op, std::map<int, QString>& recusas) {
        for (int i = 0; i < kPedidos; ++i) {
            Transaction tr(&c);
            tr.setParams({"read_committed", "rec_version", "nowait"});
            try {
                op(tr, i);
                tr.commit();
            } catch (const data::Recusa& r) {
                tr.rollback();
                std::lock_guard<std::mutex> g(m);
                recusas[i] = r.text();
            } catch (const kit::db::RowChangedElsewhere&) {
                tr.rollback();
                std::lock_guard<std::mutex> g(m);
                recusas[i] = kit::db::kRowChangedElsewhere;
            } catch (const std::exception& e) {
                tr.rollback();
                std::lock_guard<std::mutex> g(m);
                falhas << QString::fromUtf8(e.what());
            }
        }
    };
    // A deletes each order as its window would show it just before.
    std::thread exclui(
        roda, std::ref(*a),
        [](Transaction& tr, int i) { orders::excluiDocumento(tr, pedido(i), comoMostrado(tr, pedido(i))); },
        std::ref(recusaA));
    // B confirms each delivery order as its list showed it: to deliver.
    std::thread confirma(
        roda, std::ref(*b),
        [](Transaction& tr, int i) {
            orders::confirmaEntrega(tr, ordem(i), {{"TIPO", "1"}, {"DT_ENTREGA", QVariant()}}, QDate(2024, 6, 3));
        },
        std::ref(recusaB));
    exclui.join();
    confirma.join();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();

    for (int i = 0; i < kPedidos; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap p{{"P", pedido(i)}, {"O", ordem(i)}};
        const QString linhasDoPedido = servidor.linha(
            "select (select count(*) from MOVIMENTO where CODIGO = :P), (select count(*) from MOVIMENTO1 where N_VENDAS = :P), "
            "(select count(*) from CONTASR where C_VENDA = :P), (select count(*) from COMISSOES where C_VENDA = :P), "
            "(select count(*) from MOVENTREGA where CODIGO = :O), (select count(*) from MOVENTREGA1 where N_VENDAS = :O) "
            "from RDB$DATABASE",
            p);
        if (recusaA.count(i) == 0) {
            EXPECT_EQ(linhasDoPedido, "0 | 0 | 0 | 0 | 0 | 0") << "deleted whole";
            EXPECT_EQ(recusaB[i], orders::kOrdemNaoEncontrada);
        } else {
            if (recusaA[i] == kit::db::kRowChangedElsewhere) EXPECT_EQ(i % 2, 1) << "only a sale the confirmation marked";
            else EXPECT_EQ(recusaA[i], orders::ordemBaixada(ordem(i)));
            EXPECT_EQ(recusaB.count(i), 0u);
            EXPECT_EQ(linhasDoPedido, "1 | 1 | 1 | 1 | 1 | 1") << "kept whole";
            EXPECT_EQ(servidor.linha("select TIPO from MOVENTREGA where CODIGO = :O", p), "2");
            EXPECT_EQ(servidor.linha("select coalesce(ROMANEIO, '') from MOVIMENTO where CODIGO = :P", p),
                      i % 2 ? "1" : "");
        }
    }
}
