#include "app/U_Abertura.h"
#include "app/U_Remoto.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using kit::test::AppEnv;
using kit::ui::test::TestPrompts;

namespace {

QString alias(kit::test::TestDb& t, const QString& codigo)
{
    const QVariant v = t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = :C", {{"C", codigo}});
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

// Opens the window as its menu entry does after the master test; `inside`
// acts on it while it is open, then "&Sair" closes it.
void abreJanela(AppEnv& env, std::function<void(TF_Remoto&)> inside)
{
    env.seams.modals.once<TF_Remoto>([&](TF_Remoto& f) {
        inside(f);
        f.Bt_Sair->click();
        return kit::ui::mrNone;
    });
    kit::ui::runModal<TF_Remoto>(nullptr, F_Remoto);
    EXPECT_EQ(F_Remoto, nullptr);
}

// Alters the row of `codigo` with `digitado` in the alias edit and saves.
void gravaAlias(TF_Remoto& f, const QString& codigo, const QString& digitado)
{
    ASSERT_TRUE(f.Query1.locate("CODIGO", codigo));
    f.bt_alterar->click();
    f.Edit1->setText(digitado);
    f.bt_grava->click();
}

}  // namespace

TEST(Remoto, OpensOnlyForAMasterUserFromItsMenuEntry)
{
    struct Caso {
        const char* master;
        bool abre;
    };
    for (const Caso c : {Caso{"S", true}, Caso{"N", false}}) {
        SCOPED_TRACE(c.master);
        AppEnv env(AppEnv::Start::DataModule);
        // Every right but the master flag: only the flag counts here.
        env.addUser("00001", "ANA", "SENHA1", c.master, QString(202, 'S'));
        env.startMainWindow();
        env.login("SENHA1");
        bool aberta = false;
        if (c.abre) {
            env.seams.modals.once<TF_Remoto>([&](TF_Remoto& f) {
                aberta = F_Remoto == &f && f.owner() == F_Abertura;
                EXPECT_EQ(f.caption(), "Informar - Alias ( Acesso Remoto )");
                return kit::ui::mrCancel;
            });
        }
        env.main().findChild<QAction*>("InformarALIASparaacessoremoto1")->trigger();
        EXPECT_EQ(aberta, c.abre);
        if (c.abre)
            env.seams.prompts.expectNothingShown();
        else
            env.seams.prompts.expectShown("Acesso Negado");
        EXPECT_EQ(F_Remoto, nullptr);
    }
}

TEST(Remoto, GravaWritesTheTypedAliasOrKeepsTheStoredOneAndFillsOnlyANullOne)
{
    struct Caso {
        const char* codigo;
        const char* guardado;   // nullptr: null
        const char* digitado;
        const char* fica;
    };
    const Caso casos[] = {
        // Nothing typed: a row without an alias (null) gets the standard
        // one, any other value (the in-use flags, blanks too) stays.
        {"00001", nullptr, "", "TMP_M"},
        {"00002", "", "", ""},
        {"00011", "  ", "", "  "},
        {"00003", "2", "", "2"},
        {"00004", "1", "", "1"},
        {"00005", "SERVIDOR", "", "SERVIDOR"},
        // Typed blanks are text like any other.
        {"00006", nullptr, "   ", "   "},
        {"00007", "SERVIDOR", "   ", "   "},
        // Typed: written as typed, cut to ten characters.
        {"00008", "2", "REMOTO", "REMOTO"},
        {"00009", nullptr, "ALIASDOZECAR", "ALIASDOZEC"},
        {"00010", "TMP_M", " lojaNorte", " lojaNorte"},
    };
    AppEnv env(AppEnv::Start::DataModule);
    for (const Caso& c : casos) {
        env.addUser(c.codigo, "U" + QString::fromLatin1(c.codigo), c.codigo, "N", "SNS", c.guardado ? c.guardado : "");
        if (!c.guardado) env.t.exec("update USUARIOS set ALIAS_REMOTO = null where CODIGO = :C", {{"C", c.codigo}});
    }

    abreJanela(env, [&](TF_Remoto& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            gravaAlias(f, c.codigo, c.digitado);
            // Committed at once: other workstations see it while the window is open.
            EXPECT_EQ(alias(env.t, c.codigo), c.fica);
            EXPECT_EQ(f.Query1ALIAS_REMOTO->asString(), c.fica);
        }
    });
    env.seams.prompts.expectNothingShown();
    // Nothing else of the users changes.
    EXPECT_EQ(env.t.scalar("select count(*) from USUARIOS where LIBERA = 'SNS' and MASTER = 'N' and SENHA = CODIGO").toInt(), 11);
}

TEST(Remoto, TheTypedTextStaysForTheNextUserAndTheButtonsFollowTheEdit)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1", "S", {}, "2");
    env.addUser("00002", "JOSE", "J1", "N", {}, "TMP_M");
    env.addUser("00003", "RITA", "R1", "N", {}, "TMP_M");

    abreJanela(env, [&](TF_Remoto& f) {
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_grava->isEnabled());
        EXPECT_TRUE(f.Bt_Sair->isEnabled());
        ASSERT_EQ(f.DBGrid1->rowCount(), 3);
        EXPECT_EQ(f.DBGrid1->gridModel()->headerData(2, Qt::Horizontal).toString(), "ALIAS");

        gravaAlias(f, "00002", "LOJA2");
        ASSERT_TRUE(f.Query1.locate("CODIGO", "00003"));
        f.bt_alterar->click();
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_grava->isEnabled());
        // The list stays on the row being altered.
        EXPECT_FALSE(f.DBGrid1->isEnabled());
        EXPECT_EQ(f.Edit1->text(), "LOJA2");
        f.bt_grava->click();
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_grava->isEnabled());
        EXPECT_TRUE(f.DBGrid1->isEnabled());
        EXPECT_EQ(f.DBGrid1->cellText(2, 2), "LOJA2");

        // Altered but not saved: closing drops it.
        ASSERT_TRUE(f.Query1.locate("CODIGO", "00001"));
        f.bt_alterar->click();
        f.Edit1->setText("NOVO");
    });
    EXPECT_EQ(env.t.rows("select CODIGO, ALIAS_REMOTO from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "2"}, {"00002", "LOJA2"}, {"00003", "LOJA2"}}));
}

TEST(Remoto, OnlyTheAliasIsWrittenAndALockedRowIsRefusedWithNothingWritten)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1", "N", "NNN", "TMP_M");
    auto outra = env.t.connect();
    kit::db::Transaction tr(outra.get());
    tr.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query q(outra.get(), &tr);

    abreJanela(env, [&](TF_Remoto& f) {
        // The user registry at another workstation changes the user after
        // this window has read it, and keeps the row until it commits.
        q.setSql("update USUARIOS set NOME = 'ANA MARIA', SENHA = 'B2', LIBERA = 'SSS', MASTER = 'S' where CODIGO = '00001'");
        q.execSql();

        gravaAlias(f, "00001", "LOJA");
        ASSERT_EQ(env.seams.prompts.shown().size(), 1u);
        EXPECT_EQ(env.seams.prompts.shown()[0].kind, TestPrompts::Kind::ErrorBox);
        env.seams.prompts.texts();
        env.seams.prompts.clearShown();
        // Back to browsing, as before "&Alterar".
        EXPECT_FALSE(f.Query1.isEditing());
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_grava->isEnabled());
        EXPECT_TRUE(f.DBGrid1->isEnabled());

        tr.commit();
        gravaAlias(f, "00001", "LOJA");
        env.seams.prompts.expectNothingShown();
    });
    EXPECT_EQ(env.t.rows("select NOME, SENHA, LIBERA, MASTER, ALIAS_REMOTO from USUARIOS"),
              (QList<QVariantList>{{"ANA MARIA", "B2", "SSS", "S", "LOJA"}}));
}
