// Two workstations on one database through the Firebird server: the
// product registry at one, a stock movement and a price change at the other.
// Runs when the test script has started the server on loopback.
#include "app/U_Abertura.h"
#include "registries/U_Produto.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::comS;
namespace ui = kit::ui;

namespace {

struct ProdutoDuasEstacoes : ::testing::Test {
    kit::test::NoServidor servidor;
    std::unique_ptr<AppEnv> env;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<AppEnv>(AppEnv::Start::Nothing);
        kit::test::linhas::produto(4, "CUBA INOX")
            .com("LINHA", "2")
            .com("ORIGEM", "1")
            .com("CUSTO", 150)
            .com("UN", "PC")
            .com("C_FABRICANTE", "F4")
            .com("SALDO_M2", 10)
            .com("VL_VENDA", 150)
            .grava(env->t);
        env->addUser("00001", "ANA", "SENHA1", "N", comS({37, 38, 39, 40}));
        // Both workstations reach the database on the server.
        servidor.abrePrograma(*env, "SENHA1");
    }
    void TearDown() override { env.reset(); }

    // A stock movement at the other workstation, committed at once.
    void movimenta(const QString& sql) { servidor.executa(sql); }
    // Description, m² in stock and sale price as stored.
    QString linha()
    {
        kit::db::Transaction tr(&servidor.outra());
        kit::db::Query q(&servidor.outra(), &tr);
        q.setSql("select DESCRICAO, SALDO_M2, VL_VENDA from PRODUTOS where CODIGO = 4");
        q.open();
        return QStringLiteral("%1 | %2 | %3").arg(q.field(0).asString()).arg(q.field(1).asDouble()).arg(q.field(2).asDouble());
    }
};

}  // namespace

TEST_F(ProdutoDuasEstacoes, AlteringTheDescriptionKeepsTheStockAndPriceMovedAtTheOtherWorkstation)
{
    env->seams.modals.once<TF_Produto>([&](TF_Produto& f) {
        f.RadioButton2->click();
        EXPECT_EQ(f.DBEdit4->text(), "CUBA INOX");

        // The row is read; the other workstation receives 5 m² and reprices.
        f.bt_alterar->click();
        ui::test::type(f.DBEdit4, "CUBA INOX 40CM");
        movimenta("update PRODUTOS set SALDO_M2 = SALDO_M2 + 5, VL_VENDA = 175 where CODIGO = 4");
        env->seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        EXPECT_EQ(linha(), "CUBA INOX 40CM | 15 | 175");

        // Another movement, and a second alteration from the same stale
        // list: still nothing lost.
        movimenta("update PRODUTOS set SALDO_M2 = SALDO_M2 + 5 where CODIGO = 4");
        f.bt_alterar->click();
        ui::test::type(f.DBEdit4, "CUBA INOX 45CM");
        env->seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(linha(), "CUBA INOX 45CM | 20 | 175");
        return ui::mrNone;
    });
    env->main().executaAbridor("ProdutoseServios1Click");
}
