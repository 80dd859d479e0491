// The account registry and the balances grid: accounts kept by the user,
// balances that only postings move, and a delete that asks the cash book as
// it stands when the delete is asked for.
#include "app/Rights.h"
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "data/U_DM.h"
#include "finance/contas/Contas.h"
#include "finance/contas/U_Conta.h"
#include "finance/contas/U_Disponibilidade.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

using kit::test::AppEnv;
using namespace kit::test;
using kit::ui::test::gridColumn;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

const QDate kHoje(2026, 12, 12);

struct Contas : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        insere(linhas::conta("0002", "BANCO DO BRASIL").com("BANCO", "001").com("TITUL", "MARMORES ZUV"));
        insere(linhas::conta("0001", "CAIXA").com("SALDO", 250.0));
    }

    // A posting another workstation commits: its cash-book row and its
    // balance.
    void postaDeOutraEstacao(int codigo, const QString& conta, double valor)
    {
        insere(linhas::caixa(codigo, conta, kHoje, valor));
        env.t.exec("update CONTAS set SALDO = coalesce(SALDO, 0) + :V where CONTA = :C", {{"V", valor}, {"C", conta}});
    }

    // The codes the window lists, sorted: its statement names no order.
    static QStringList listadas(const TF_Conta& f)
    {
        QStringList l = gridColumn(*f.DBGrid1, 0);
        l.sort();
        return l;
    }

    QList<QVariantList> conta(const QString& codigo)
    {
        return env.t.rows("select CONTA, BANCO, DESCRI, AGENCIA, TITUL, RECUR, SALDO from CONTAS where CONTA = :C",
                          {{"C", codigo}});
    }
};

}  // namespace

TEST_F(Contas, IncludeAlterAndDeleteAnAccountAsAUser)
{
    entra({66});
    env.abre("ContasCorrentes1Click", F_Conta, [&](TF_Conta& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Contas Correntes");
        EXPECT_EQ(listadas(f), QStringList({"0001", "0002"}));
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());
        EXPECT_FALSE(f.bt_grava->isEnabled());
        EXPECT_TRUE(f.bt_pesquisa->isHidden());

        // Include: the cursor in CONTA, Enter moves on field by field.
        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit1);
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        ui::test::type(f.DBEdit1, "0003");
        ui::test::pressKey(f.DBEdit1, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        ui::test::type(f.DBEdit2, "237");
        ui::test::pressKey(f.DBEdit2, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.DBEdit3);
        ui::test::type(f.DBEdit3, "BRADESCO");
        ui::test::type(f.DBEdit4, "1234-5");
        ui::test::type(f.DBEdit5, "MARMORES ZUV LTDA");
        ui::test::type(f.DBEdit6, "PROPRIO");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(listadas(f), QStringList({"0001", "0002", "0003"}));
        // A new account has an empty balance.
        EXPECT_EQ(conta("0003"), (QList<QVariantList>{{"0003", "237", "BRADESCO", "1234-5", "MARMORES ZUV LTDA", "PROPRIO", QVariant()}}));

        // A code already in use is refused in Portuguese, the row kept as typed.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit1, "0001");
        ui::test::type(f.DBEdit3, "OUTRO CAIXA");
        confirma(env.seams, f.bt_grava);
        env.seams.prompts.expectShown(contas::kContaExistente, Kind::Message);
        EXPECT_TRUE(f.Query1.isEditing());
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();

        // Alter: the code cannot be changed, the rest can.
        ASSERT_TRUE(f.Query1.locate("CONTA", "0002"));
        f.bt_alterar->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit1);
        EXPECT_TRUE(f.DBEdit1->isReadOnly());
        ui::test::type(f.DBEdit1, "9999");
        EXPECT_EQ(f.DBEdit1->text(), "0002");
        ui::test::type(f.DBEdit4, "3300-1");
        confirma(env.seams, f.bt_grava);
        // The next include types its code again.
        f.bt_inclui->click();
        EXPECT_FALSE(f.DBEdit1->isReadOnly());
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();

        // An account without cash-book rows goes after the confirmation.
        ASSERT_TRUE(f.Query1.locate("CONTA", "0003"));
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        ASSERT_TRUE(f.Query1.locate("CONTA", "0003"));
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_EQ(listadas(f), QStringList({"0001", "0002"}));
    });
    EXPECT_EQ(conta("0003"), QList<QVariantList>());
    EXPECT_EQ(conta("0002"), (QList<QVariantList>{{"0002", "001", "BANCO DO BRASIL", "3300-1", "MARMORES ZUV", QVariant(), QVariant()}}));
    EXPECT_EQ(env.t.scalar("select count(*) from CONTAS where CONTA = '9999'").toInt(), 0);
    EXPECT_EQ(conta("0001").value(0).value(2), "CAIXA");
}

TEST_F(Contas, DeletionIsRefusedForAnAccountAnotherWorkstationPostedToAfterTheWindowOpened)
{
    // One row of any side or date is enough.
    insere(linhas::caixa(1, "0001", QDate(2019, 1, 2), -10.0));
    entra({66});
    env.abre("ContasCorrentes1Click", F_Conta, [&](TF_Conta& f) {
        ASSERT_TRUE(f.Query1.locate("CONTA", "0001"));
        f.bt_excluir->click();
        env.seams.prompts.expectShown(contas::kContaComMovimento, Kind::Message);

        // Account 0002 had no row when the window opened.
        postaDeOutraEstacao(2, "0002", 80.0);
        ASSERT_TRUE(f.Query1.locate("CONTA", "0002"));
        env.seams.prompts.clearShown();
        f.bt_excluir->click();
        // Refused before any question.
        EXPECT_EQ(env.seams.prompts.texts(), QStringList({contas::kContaComMovimento}));
        EXPECT_EQ(listadas(f), QStringList({"0001", "0002"}));
    });
    EXPECT_EQ(env.t.scalar("select count(*) from CONTAS").toInt(), 2);
}

TEST_F(Contas, AnEditLeavesABalanceChangedMeanwhileAsItIs)
{
    entra({66});
    env.abre("ContasCorrentes1Click", F_Conta, [&](TF_Conta& f) {
        ASSERT_TRUE(f.Query1.locate("CONTA", "0001"));
        f.bt_alterar->click();
        ui::test::type(f.DBEdit3, "CAIXA DA LOJA");
        // While the user types, a cashier elsewhere posts 100.00 to it.
        postaDeOutraEstacao(1, "0001", 100.0);
        confirma(env.seams, f.bt_grava);
    });
    EXPECT_EQ(conta("0001"), (QList<QVariantList>{{"0001", QVariant(), "CAIXA DA LOJA", QVariant(), QVariant(), QVariant(), 350.0}}));
}

// The delete itself, once the user confirmed: the row goes and the cash
// book is read again in the same transaction.
TEST_F(Contas, TheDeleteReadsTheCashBookInItsOwnTransaction)
{
    // What contas::exclui refused with, in a transaction of the program
    // that is rolled back ("" when it deleted).
    auto recusa = [](const QString& conta) {
        kit::db::Transaction tr(&DM->IBDatabase1);
        tr.setParams({"read_committed", "rec_version", "nowait"});
        QString texto;
        try {
            contas::exclui(tr, conta, data::leLinha(tr, "CONTAS", {{"CONTA", conta}}, {"DESCRI", "TITUL"}));
        } catch (const data::Recusa& r) {
            texto = r.text();
        }
        tr.rollback();
        return texto;
    };

    // A posting committed after the user was asked still refuses it.
    postaDeOutraEstacao(1, "0002", 30.0);
    EXPECT_EQ(recusa("0002"), contas::kContaComMovimento);

    // A posting still under way at another workstation holds the account:
    // waited for, and still under way after the last try, refused.
    auto outra = env.t.connect();
    kit::db::Transaction deles(outra.get());
    deles.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query saldo(outra.get(), &deles);
    saldo.setSql("update CONTAS set SALDO = coalesce(SALDO, 0) + 5 where CONTA = '0001'");
    saldo.execSql();
    {
        int pausas = 0;
        data::PausaNoEscopo semEspera([&](int) { ++pausas; });
        EXPECT_EQ(recusa("0001"), contas::kContaEmUso);
        EXPECT_EQ(pausas, data::kTentativas - 1);
    }
    deles.commit();

    EXPECT_EQ(recusa("0001"), "");
    EXPECT_EQ(env.t.scalar("select count(*) from CONTAS").toInt(), 2);
}

TEST_F(Contas, BalancesAreListedInCodeOrder)
{
    insere(linhas::conta("0003", "ITAU").com("SALDO", -1234.5));
    entra({100});
    env.abre("SaldodasContas1Click", F_Disponibilidade, [&](TF_Disponibilidade& f) {
        EXPECT_EQ(f.caption(), "Disponibilidades das Contas");
        EXPECT_EQ(gridColumn(*f.DBGrid1, 0), QStringList({"0001", "0002", "0003"}));
        EXPECT_EQ(gridColumn(*f.DBGrid1, 5), QStringList({"250,00", "", "-1.234,50"}));
        f.BitBtn1->click();
    });
}
