// Two workstations on one database through the Firebird server: the company
// window at one, changes to the company row saved at the other meanwhile.
// Runs when the test script has started the server on loopback.
#include "app/U_Abertura.h"
#include "app/U_Empresa.h"
#include "support/AppEnv.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::NoServidor;
namespace ui = kit::ui;

namespace {

const char* const kLinha = "select ENDERECO, BAIRRO, CIDADE, TELEFONE, SITE from EMPRESA where CODIGO = 1";

struct EmpresaDuasEstacoes : ::testing::Test {
    NoServidor servidor;
    std::unique_ptr<AppEnv> env;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<AppEnv>(AppEnv::Start::Nothing);
        env->t.exec("update EMPRESA set ENDERECO = 'RUA DAS PEDRAS, 100', BAIRRO = 'CENTRO', CIDADE = 'VITORIA', "
                    "TELEFONE = '(27) 3000-0000', SITE = 'www.b.com' where CODIGO = 1");
        env->addUser("00001", "ANA", "SENHA1", "S", QString(202, 'S'));
        servidor.abrePrograma(*env, "SENHA1");
    }
    void TearDown() override { env.reset(); }
};

}  // namespace

TEST_F(EmpresaDuasEstacoes, ASaveWritesOnlyWhatWasTypedHereAndKeepsWhatTheOtherWorkstationSaved)
{
    env->abre("DadosdaEmpresa1Click", F_Empresa, [&](TF_Empresa& f) {
        // The row is read here; the other workstation saves a new phone.
        EXPECT_EQ(f.DBEdit6->text(), "(27) 3000-0000");
        servidor.executa("update EMPRESA set TELEFONE = '(27) 3999-0000' where CODIGO = 1");

        f.bt_alterar->click();
        ui::test::type(f.DBEdit3, "SERRA");
        // Saved there while the alteration is open here.
        servidor.executa("update EMPRESA set SITE = 'www.novo.com' where CODIGO = 1");
        env->seams.prompts.answerYes(QString::fromUtf8("Confirma a gravação?"));
        f.bt_grava->click();
        EXPECT_EQ(f.Qy_Empresa.state(), DatasetState::Browse);
        EXPECT_EQ(servidor.linha(kLinha), "RUA DAS PEDRAS, 100 | CENTRO | SERRA | (27) 3999-0000 | www.novo.com");

        // A second alteration from the same stale read: still nothing lost.
        servidor.executa("update EMPRESA set ENDERECO = 'AV. CENTRAL, 5' where CODIGO = 1");
        f.bt_alterar->click();
        ui::test::type(f.DBEdit2, "PRAIA");
        env->seams.prompts.answerYes(QString::fromUtf8("Confirma a gravação?"));
        f.bt_grava->click();
        EXPECT_EQ(servidor.linha(kLinha), "AV. CENTRAL, 5 | PRAIA | SERRA | (27) 3999-0000 | www.novo.com");
    });
}
