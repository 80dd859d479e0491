// The settings switches window, driven as a person does: open it from the
// menu, tick the boxes, alter and save, and read what PARAM holds.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "app/U_Parametro.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// Drives the window through its own buttons and checks the same seven switches in two places, the
// boxes on screen and the CONTROLE2 column, together with the dataset state that decides which
// buttons are enabled. A test logs in first, then opens the window with a lambda that acts on it
// while it is open, and reads the column again afterwards. Rows changed straight in the database
// play the part of another workstation or of older data. Prompts shown pile up until clearShown,
// so a test that compares the list more than once has to empty it in between.
const QString kGravacao = QString::fromUtf8("Confirma a gravação?");

// The boxes of positions 1 to 7 of CONTROLE2.
const char* const kCaixas[] = {"CheckBox70", "CheckBox71", "CheckBox72", "CheckBox73",
                               "CheckBox74", "CheckBox75", "chkEtiquetaMod05"};

// What the boxes show, "V" ticked and "F" not, in position order.
QString caixas(const TF_Parametro& f)
{
    // The result has one character for each name in kCaixas, so position n of CONTROLE2 is index n
    // - 1 here: with CheckBox71 alone ticked it is "FVFFFFF". A box that is not found fails the
    // test but still adds "F", which keeps the later positions in place.
    QString s;
    for (const char* nome : kCaixas) {
        auto* c = f.findChild<QCheckBox*>(nome);
        EXPECT_NE(c, nullptr) << nome;
        s += c && c->isChecked() ? 'V' : 'F';
    }
    return s;
}

// Uses click() and not setChecked(), so the box's click handlers run as they do for a person. The
// name is not checked: one that matches no box dereferences null.
void clica(TF_Parametro& f, const char* nome) { f.findChild<QCheckBox*>(nome)->click(); }

struct Parametro : RegistriesFixture<AppEnv> {
    // The user has to exist before the login, and the main window has to be started before it too.
    // A test that needs special data in PARAM when the main window starts must write it before
    // calling this.
    void entra(const QString& master = "S")
    {
        // Every right but the master flag: only the flag counts here.
        env.addUser("00001", "ANA", "SENHA1", master, QString(202, 'S'));
        env.startMainWindow();
        env.login("SENHA1");
    }

    // Has no where clause, so it sets each row of PARAM; the tests count on there being one. An
    // invalid QVariant stores null.
    void guardaControle2(const QVariant& v) { env.t.exec("update PARAM set CONTROLE2 = :C", {{"C", v}}); }

    // Null comes back as "<null>" because toString() would turn it into an empty string, which
    // compares equal to a stored "".
    QString controle2()
    {
        const QVariant v = env.t.scalar("select CONTROLE2 from PARAM where CODIGO = 1");
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
};

}  // namespace

TEST_F(Parametro, OpensOnlyForAMasterUser)
{
    struct Caso {
        const char* master;
        bool abre;
    };
    for (const Caso c : {Caso{"S", true}, Caso{"N", false}}) {
        SCOPED_TRACE(c.master);
        // Hides the fixture's env: each user gets an environment of their own, since the master
        // flag has to be stored before the login.
        AppEnv env(AppEnv::Start::DataModule);
        env.addUser("00001", "ANA", "SENHA1", c.master, QString(202, 'S'));
        env.startMainWindow();
        env.login("SENHA1");
        bool aberta = false;
        // The handler is registered just for the user who may enter. For the other one aberta
        // stays false and the refusal message is checked instead.
        if (c.abre) {
            env.seams.modals.once<TF_Parametro>([&](TF_Parametro& f) {
                // The global pointer is set while the window is open and null again once it has
                // closed, which the end of the loop checks.
                aberta = F_Parametro == &f && f.owner() == F_Abertura;
                EXPECT_EQ(f.caption(), "Parametros do Sistema");
                EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), "Controle de Impressão");
                // The first row of a new database: label model 01 on.
                EXPECT_EQ(caixas(f), "FVFFFFF");
                EXPECT_EQ(f.Qy_Param.state(), DatasetState::Browse);
                EXPECT_TRUE(f.bt_alterar->isEnabled());
                EXPECT_TRUE(f.bt_sair->isEnabled());
                EXPECT_FALSE(f.bt_grava->isEnabled());
                for (QToolButton* b : {f.bt_inclui, f.bt_excluir, f.bt_cancela, f.bt_pesquisa})
                    EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
                f.bt_sair->click();
                return ui::mrNone;
            });
        }
        env.main().ParametrosdoSistema1Click();
        EXPECT_EQ(aberta, c.abre);
        if (c.abre)
            env.seams.prompts.expectNothingShown();
        else
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
        EXPECT_EQ(F_Parametro, nullptr);
    }
}

TEST_F(Parametro, ShowsTheStoredSwitchesByPositionAndSavingWritesExactlySeven)
{
    entra();
    struct Caso {
        const char* nome;
        QVariant guardado;
        QString mostrado;
    };
    // Only an upper-case "V" ticks a box, and missing positions count as off. In "vV VxFV" the
    // lower-case v, the blank and the x all read as "F", giving "FVFVFFV".
    const Caso casos[] = {
        {"null", QVariant(), "FFFFFFF"},
        {"empty", QString(""), "FFFFFFF"},
        // Written from outside with every model on: shown as it is, and
        // saved without a click as it is shown; 8 to 10 are dropped.
        {"ten V", QString(10, 'V'), "VVVVVVV"},
        {"shorter than seven", QString("VFV"), "VFVFFFF"},
        {"other characters", QString("vV VxFV"), "FVFVFFV"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        guardaControle2(c.guardado);
        env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
            EXPECT_EQ(caixas(f), c.mostrado);
            f.bt_alterar->click();
            confirma(env.seams, f.bt_grava, kGravacao);
        });
        // No box was clicked, yet the column is rewritten as the boxes show it: null becomes
        // "FFFFFFF" and "VFV" grows to "VFVFFFF".
        EXPECT_EQ(controle2(), c.mostrado);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kGravacao});
        env.seams.prompts.clearShown();
    }
}

// Positions 2, 3, 4, 6 and 7 are the label models and exclude one another when one is ticked;
// positions 1 and 5 are independent.
TEST_F(Parametro, ATickedLabelModelUnticksTheOtherModelsOnly)
{
    entra();
    guardaControle2("VFFFVFF");
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        // Each model in turn, with the two other switches on.
        struct Caso {
            const char* caixa;
            QString fica;
        };
        // Each case starts from the boxes the one before left, so the order matters: CheckBox73
        // turns position 4 on and must clear position 2, which CheckBox71 had just set.
        for (const Caso& c : {Caso{"CheckBox71", "VVFFVFF"}, Caso{"CheckBox73", "VFFVVFF"}, Caso{"CheckBox72", "VFVFVFF"},
                              Caso{"chkEtiquetaMod05", "VFFFVFV"}, Caso{"CheckBox75", "VFFFVVF"}}) {
            SCOPED_TRACE(c.caixa);
            clica(f, c.caixa);
            EXPECT_EQ(caixas(f), c.fica);
        }
        // Unticking leaves no model; the switches 1 and 5 take no part.
        clica(f, "CheckBox75");
        EXPECT_EQ(caixas(f), "VFFFVFF");
        clica(f, "CheckBox70");
        clica(f, "CheckBox74");
        EXPECT_EQ(caixas(f), "FFFFFFF");
        clica(f, "CheckBox70");
        EXPECT_EQ(f.Qy_Param.state(), DatasetState::Browse) << "ticking does not start an edit";
        // The tick made before this click has to survive it. Had the boxes been read again from
        // the row, the save would write "VFFFVFF" and not "VFFFFFF".
        f.bt_alterar->click();
        confirma(env.seams, f.bt_grava, kGravacao);
    });
    EXPECT_EQ(controle2(), "VFFFFFF");

    // Several models on from outside: unticking one leaves the others.
    guardaControle2("VVVVVVV");
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        clica(f, "CheckBox72");
        EXPECT_EQ(caixas(f), "VVFVVVV");
        // Ticking it again applies the exclusion to models that were on from outside: 2, 4, 6 and
        // 7 go off, while 1 and 5 stay on.
        clica(f, "CheckBox72");
        EXPECT_EQ(caixas(f), "VFVFVFF");
    });
}

TEST_F(Parametro, GravaAsksEachTimeAndWritesOnlyTheSwitches)
{
    entra();
    env.t.exec("update PARAM set FRASE = 'PEDRAS FINAS', PESO = 12.34, DATA_DOLAR = '2024-05-02 10:30:00', "
               "TEXTO_SQL = 'select 1 from RDB$DATABASE', CONTROLE = 'VFV'");
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        f.bt_alterar->click();
        EXPECT_EQ(f.Qy_Param.state(), DatasetState::Edit);
        EXPECT_TRUE(f.bt_grava->isEnabled());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_sair->isEnabled());

        clica(f, "CheckBox73");
        // Answering no leaves the edit open with its tick and the stored row untouched, so the
        // next click on the button asks again and can still save.
        env.seams.prompts.answerNo(kGravacao);
        f.bt_grava->click();
        EXPECT_EQ(f.Qy_Param.state(), DatasetState::Edit);
        EXPECT_EQ(controle2(), "FVFFFFF");

        // Another workstation changes a setting while this window is open.
        env.t.exec("update PARAM set FRASE = 'NOVA FRASE', JUROS = 0.5");

        confirma(env.seams, f.bt_grava, kGravacao);
        EXPECT_EQ(f.Qy_Param.state(), DatasetState::Browse);
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_sair->isEnabled());
        EXPECT_FALSE(f.bt_grava->isEnabled());
    });
    EXPECT_EQ(controle2(), "FFFVFFF");
    // FRASE and JUROS keep the values written while the window was editing. A save of the whole
    // row as it was read would have put "PEDRAS FINAS" back.
    EXPECT_EQ(env.t.rows("select FRASE, JUROS, PESO, DATA_DOLAR, TEXTO_SQL, CONTROLE from PARAM"),
              (QList<QVariantList>{{"NOVA FRASE", 0.5, 12.34, QDateTime(QDate(2024, 5, 2), QTime(10, 30)),
                                    "select 1 from RDB$DATABASE", "VFV"}}));
    // The main window keeps the row it read at start.
    EXPECT_EQ(env.main().Qy_Param.fieldByName("CONTROLE2").asString(), "FVFFFFF");
}

// Another workstation saves the switches while this one edits them: this
// save writes nothing, the boxes show the other's switches, and the next
// save keeps them beside the one ticked here.
TEST_F(Parametro, SwitchesSavedElsewhereMeanwhileAreShownAndNeverWrittenBack)
{
    guardaControle2("FFFFFFF");
    entra();
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        f.bt_alterar->click();
        clica(f, "CheckBox70");
        // At this point the boxes show "VFFFFFF" and the row holds "FFFFVFF". Unlike a change to
        // another column, this one touches the value being saved, so the save is refused.
        guardaControle2("FFFFVFF");
        confirma(env.seams, f.bt_grava, kGravacao);
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere, Kind::ErrorBox);
        EXPECT_EQ(f.Qy_Param.state(), DatasetState::Browse);
        EXPECT_EQ(caixas(f), "FFFFVFF");
        EXPECT_EQ(controle2(), "FFFFVFF");

        f.bt_alterar->click();
        // The refused save dropped the first tick when the boxes were reloaded, so it is made
        // again, now on top of "FFFFVFF".
        clica(f, "CheckBox70");
        confirma(env.seams, f.bt_grava, kGravacao);
    });
    EXPECT_EQ(controle2(), "VFFFVFF");
}

TEST_F(Parametro, ClosingTheWindowWhileEditingDiscardsTheEdit)
{
    entra();
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        f.bt_alterar->click();
        clica(f, "CheckBox70");
        // Closed through the form itself, because bt_sair is disabled during an edit. No question
        // is asked and the tick is lost.
        f.close();
    });
    EXPECT_EQ(controle2(), "FVFFFFF");
    env.seams.prompts.expectNothingShown();

    // Nothing of the closed window holds the row.
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        EXPECT_EQ(caixas(f), "FVFFFFF");
        f.bt_alterar->click();
        clica(f, "CheckBox74");
        confirma(env.seams, f.bt_grava, kGravacao);
    });
    EXPECT_EQ(controle2(), "FVFFVFF");
}

TEST_F(Parametro, AFailedCommitIsToldAndTheWindowGoesOnBrowsing)
{
    // The server refuses to commit the switch of manual slab entry.
    // (Attachments made before the trigger do not run it: the program's
    // connection is made again.)
    env.t.exec("create exception E_FALHA 'falha no commit'");
    // The trigger runs at commit, so the update itself succeeds and the failure comes at the last
    // step. It refuses just the values with position 1 on, which lets the later save of "FFVFFFF"
    // through.
    env.t.exec("create trigger TR_FALHA on transaction commit as begin "
               "if (exists(select 1 from PARAM where CONTROLE2 starting with 'V')) then exception E_FALHA; end");
    DM->IBDatabase1.close();
    DM->IBDatabase1.open();
    entra();
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        f.bt_alterar->click();
        clica(f, "CheckBox70");
        confirma(env.seams, f.bt_grava, kGravacao);
        env.seams.prompts.expectShown("Houve erro na gravação!", Kind::Message);
        EXPECT_EQ(controle2(), "FVFFFFF");
        EXPECT_EQ(f.Qy_Param.state(), DatasetState::Browse);
        EXPECT_EQ(f.Qy_Param.fieldByName("CONTROLE2").asString(), "FVFFFFF") << "the row as the database holds it";
        EXPECT_EQ(caixas(f), "FVFFFFF") << "the switches show it too";
        EXPECT_TRUE(f.bt_alterar->isEnabled());

        f.bt_alterar->click();
        // Starts from the reloaded "FVFFFFF", so ticking position 3 clears position 2. Had the
        // refused tick stayed, the string would begin with "V" and the commit would fail again.
        clica(f, "CheckBox72");
        env.seams.prompts.clearShown();
        confirma(env.seams, f.bt_grava, kGravacao);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kGravacao});
    });
    EXPECT_EQ(controle2(), "FFVFFFF");
}

TEST_F(Parametro, WithTheTableEmptyAlterarStartsTheOneRow)
{
    // Done before the login, so the main window starts with no settings row either.
    env.t.exec("delete from PARAM");
    entra();
    env.abre("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
        EXPECT_EQ(caixas(f), "FFFFFFF");
        f.bt_alterar->click();
        clica(f, "CheckBox73");
        confirma(env.seams, f.bt_grava, kGravacao);
    });
    // Compares the whole table, so a second row would fail as well. CODIGO must be 1, the row that
    // controle2() reads.
    EXPECT_EQ(env.t.rows("select CODIGO, CONTROLE2 from PARAM"), (QList<QVariantList>{{1, "FFFVFFF"}}));
}

TEST_F(Parametro, EveryControlAddsTheButtonThatOpensTheDocumentTextEditor)
{
    entra();
    // Names the control expected just when controlesCompletos is on; the window is opened once
    // with the flag off and once with it on.
    ui::test::ControlesComTodos controles({"BitBtn1"});
    for (const bool completos : {false, true}) {
        data::sessao().controlesCompletos = completos;
        env.abre<TF_Parametro>("ParametrosdoSistema1Click", F_Parametro, [&](TF_Parametro& f) {
            controles.confere(ui::test::controlesMostrados(f), completos);
            if (!completos) return;

            EXPECT_EQ(f.BitBtn1->text(), "Textos dos Documentos");
            bool aberto = false;
            // Registered before the click, which opens the editor; aberto proves that the handler
            // really ran, as its checks would otherwise be skipped unnoticed.
            dialogo(env.seams, "TF_Textoorc", [&](ui::Form& t) {
                aberto = true;
                EXPECT_EQ(t.caption(), QString::fromUtf8("Edição de Textos"));
                EXPECT_EQ(t.owner(), &f);
            });
            f.BitBtn1->click();
            EXPECT_TRUE(aberto);
            // The settings window goes on as it was.
            EXPECT_TRUE(f.bt_alterar->isEnabled());
            EXPECT_EQ(f.Qy_Param.state(), DatasetState::Browse);
        });
    }
    env.seams.prompts.expectNothingShown();
}
