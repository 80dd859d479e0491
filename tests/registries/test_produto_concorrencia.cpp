// Two workstations on one database through the Firebird server: the
// product registry at one, a stock movement and a price change at the other.
// Runs when the test script has started the server on loopback.
#include "app/U_Abertura.h"
#include "registries/U_Produto.h"
#include "support/AppEnv.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUuid>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::comS;
namespace ui = kit::ui;

namespace {

struct ProdutoDuasEstacoes : ::testing::Test {
    QString host = qEnvironmentVariable("ZUV_FB_SERVER");
    QString dir = qEnvironmentVariable("ZUV_FB_DBDIR");
    QString password = qEnvironmentVariable("ZUV_FB_PASSWORD", "masterkey");
    QString path;
    std::unique_ptr<AppEnv> env;
    std::unique_ptr<kit::db::Connection> outra;   // the other workstation

    void SetUp() override
    {
        if (host.isEmpty() || dir.isEmpty()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<AppEnv>(AppEnv::Start::Nothing);
        env->t.exec("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, ORIGEM, CUSTO, UN, C_FABRICANTE, SALDO_M2, VL_VENDA) "
                    "values (4, '2', 'CUBA INOX', '1', 150, 'PC', 'F4', 10, 150)");
        env->addUser("00001", "ANA", "SENHA1", "N", comS({37, 38, 39, 40}));
        // The database moves to the server's folder; both workstations reach it there.
        env->t.db().close();
        path = dir + "/p_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
        ASSERT_TRUE(QFile::copy(env->t.path(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ReadOther | QFile::WriteOther);
        env->writeConfigIni(host + ":" + path + "\r\n" + password + "\r\n");
        env->startDataModule();
        env->startMainWindow();
        env->login("SENHA1");

        outra = std::make_unique<kit::db::Connection>();
        outra->setDatabaseName(host + ":" + path);
        outra->setDialect(1);
        outra->setParam("User_Name", "SYSDBA");
        outra->setParam("Password", password);
        outra->setParam("lc_ctype", "ISO8859_1");
        outra->open();
    }
    void TearDown() override
    {
        if (outra) outra->close();
        env.reset();
        if (!path.isEmpty()) QFile::remove(path);
    }

    // A stock movement at the other workstation, committed at once.
    void movimenta(const QString& sql)
    {
        kit::db::Transaction tr(outra.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query q(outra.get(), &tr);
        q.setSql(sql);
        q.execSql();
        tr.commit();
    }
    // Description, m² in stock and sale price as stored.
    QString linha()
    {
        kit::db::Transaction tr(outra.get());
        kit::db::Query q(outra.get(), &tr);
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
