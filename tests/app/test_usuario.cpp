// The user registry, driven as a person does: pick users in the list, tick
// the rights boxes, answer the questions, and read what USUARIOS holds.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "app/U_Usuario.h"
#include "data/Sessao.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <initializer_list>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
namespace ui = kit::ui;

using kit::test::comS;

namespace {

// Exact texts: answerYes and answerNo name the question they answer by them, and some tests
// compare the list of shown prompts with them.
const QString kGravacao = QString::fromUtf8("Confirma a gravação?");
const QString kExclusao = QString::fromUtf8("Confirma a exclusão?");
const QString kCancela = QString::fromUtf8("Cancelar a edição?");

// 140 "S" but at the given positions.
QString semS(std::initializer_list<int> posicoes)
{
    // Positions count from 1 and the string from 0, so semS({131}) puts the N at index 130. A
    // position has to lie between 1 and kPosicoesGravadas.
    QString s(rights::kPosicoesGravadas, 'S');
    for (int p : posicoes) s[p - 1] = 'N';
    return s;
}

// What the boxes show, as the string a save would write.
QString caixas(const TF_Usuario& f) { return rights::liberaDosQuadros(f.quadros()); }

// The column name is pasted into the text because SQL takes parameters for values, not for names;
// the code is bound. Callers pass a literal column name.
QVariant coluna(kit::test::TestDb& t, const QString& codigo, const char* col)
{
    return t.scalar(QStringLiteral("select %1 from USUARIOS where CODIGO = :C").arg(QLatin1String(col)), {{"C", codigo}});
}

int usuarios(kit::test::TestDb& t) { return t.scalar("select count(*) from USUARIOS").toInt(); }

// Nothing but the questions answered was shown.
void soPerguntas(kit::ui::test::TestPrompts& p)
{
    // Checks the kind of each prompt, not which question it was, and then clears the list so that
    // the next check starts empty.
    for (const auto& s : p.shown()) EXPECT_EQ(s.kind, kit::ui::test::TestPrompts::Kind::Confirm) << s.text.toStdString();
    p.clearShown();
}

// A click on a row of the list: the list takes the focus, the row is
// chosen, the click lands.
void clicaLinha(TF_Usuario& f, int linha)
{
    // Entering is simulated only when the focus comes from elsewhere, as a second click inside the
    // list does not enter it again.
    if (QApplication::focusWidget() != f.DBGrid1) ui::test::enter(f.DBGrid1);
    const QModelIndex i = f.DBGrid1->model()->index(linha, 1);
    f.DBGrid1->setCurrentIndex(i);
    // setCurrentIndex moves the current cell without a click, so the signal is sent by hand, after
    // the move, as with a real click.
    emit f.DBGrid1->clicked(i);
}

// Counts the boxes that differ and reports one number, so a wrong state gives one failure instead
// of one for each box. n is the number in the box's name, not a rights position.
void confereQuadrosHabilitados(const TF_Usuario& f, bool on)
{
    int diferentes = 0;
    for (int n = 1; n <= TF_Usuario::kQuadros; ++n) diferentes += f.CheckBox(n)->isEnabled() != on;
    EXPECT_EQ(diferentes, 0) << (on ? "boxes should be enabled" : "boxes should be disabled");
}

// The values in a braced list follow this order, from inclui to sai.
struct Botoes {
    bool inclui, altera, exclui, cancela, grava, sai;
};

void confereBotoes(const TF_Usuario& f, const Botoes& b)
{
    EXPECT_EQ(f.bt_inclui->isEnabled(), b.inclui);
    EXPECT_EQ(f.bt_alterar->isEnabled(), b.altera);
    EXPECT_EQ(f.bt_excluir->isEnabled(), b.exclui);
    EXPECT_EQ(f.bt_cancela->isEnabled(), b.cancela);
    EXPECT_EQ(f.bt_grava->isEnabled(), b.grava);
    EXPECT_EQ(f.bt_sair->isEnabled(), b.sai);
}

// The two states are exact opposites, button by button: while a user is being edited, saving and
// cancelling are the ways out and leaving is disabled.
constexpr Botoes kNavegando{true, true, true, false, false, true};
constexpr Botoes kEditando{false, false, false, true, true, false};

}  // namespace

// Ticking MASTER rewrites the other boxes, and that happens when the tick goes from off to on. The
// same master can therefore show his stored string or the rewritten one, depending on who was
// shown before him.
TEST(Usuario, TheListShowsEachUsersRightsAndTheMasterTickRunsWhenMasterBecomesTicked)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1", "N", "SNS");   // short: the rest unticked
    // BETO and CAIO differ in 123 and 131, the two positions the master tick leaves as stored, so
    // the boxes expected for each show whose string was loaded.
    env.addUser("00002", "BETO", "B1", "S", comS(140, {123}));
    env.addUser("00003", "CAIO", "C1", "S", comS(140, {5, 131, 136}));
    env.addUser("00004", "DORA", "D1", "N");
    // A null LIBERA has to read as no box ticked, the same as a string of 140 N.
    env.t.exec("update USUARIOS set LIBERA = null where CODIGO = '00004'");

    abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
        EXPECT_EQ(f.caption(), QString::fromUtf8("Manutenção do Cadastro de Usuários"));
        ASSERT_EQ(f.DBGrid1->rowCount(), 4);
        EXPECT_EQ(f.DBGrid1->gridModel()->fieldAt(0), "CODIGO");
        EXPECT_EQ(f.DBGrid1->gridModel()->fieldAt(1), "NOME");
        EXPECT_EQ(f.DBGrid1->cellText(3, 1), "DORA");
        ASSERT_EQ(f.PageControl1->count(), 6);
        EXPECT_EQ(f.PageControl1->tabText(0), "CADASTROS");
        EXPECT_EQ(f.PageControl1->tabText(5), "OUTROS");
        EXPECT_EQ(f.CheckBox99->text(), "MASTER");
        EXPECT_EQ(f.CheckBox103->text(), QString::fromUtf8("Limpar todas as opções"));
        EXPECT_TRUE(f.bt_pesquisa->isHidden());
        confereBotoes(f, kNavegando);
        confereQuadrosHabilitados(f, false);

        // The first user at opening.
        EXPECT_EQ(caixas(f), comS(140, {1, 3}));
        EXPECT_FALSE(f.CheckBox99->isChecked());
        // Disabled boxes take no click.
        f.quadroDaPosicao(2)->click();
        EXPECT_FALSE(f.quadroDaPosicao(2)->isChecked());

        // The order of the steps matters, since each starts from the user the one before left on
        // show. CAIO appears twice with different boxes: first after BETO, a master, then after
        // DORA, who is not.
        struct Passo {
            const char* como;
            std::function<void()> move;
            QString mostra;
            bool master;
        };
        const Passo passos[] = {
            // A master after a user who is not: every box ticked but 123 and
            // 131 (as stored) and 135 to 137.
            {"click BETO", [&] { clicaLinha(f, 1); }, semS({131, 135, 136, 137}), true},
            // A master after a master: the stored string.
            {"click CAIO", [&] { clicaLinha(f, 2); }, comS(140, {5, 131, 136}), true},
            {"Down to DORA", [&] { ui::test::pressKey(f.DBGrid1, Qt::Key_Down); }, comS(140, {}), false},
            {"Up to CAIO", [&] { ui::test::pressKey(f.DBGrid1, Qt::Key_Up); }, semS({123, 135, 136, 137}), true},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.como);
            p.move();
            EXPECT_EQ(caixas(f), p.mostra);
            EXPECT_EQ(f.CheckBox99->isChecked(), p.master);
        }

        // Altering the user as shown writes what the boxes show.
        f.bt_alterar->click();
        // The answer is queued before the click, because the question comes up and is answered
        // while the click is still being handled.
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        fecha(f, f.bt_sair);
    });
    soPerguntas(env.seams.prompts);
    // CAIO was stored with 5, 131 and 136 only. He was reached from DORA, so the master tick ran,
    // and saving without touching a box stores 136 positions as S and drops his 136.
    EXPECT_EQ(coluna(env.t, "00003", "LIBERA").toString(), semS({123, 135, 136, 137}));
    EXPECT_EQ(coluna(env.t, "00003", "MASTER").toString(), "S");
}

TEST(Usuario, ANewUserGetsTheNextFiveDigitCodeTheShownUsersRightsAndTheStandardAlias)
{
    // The new code is the highest one plus one, neither the first gap nor the number of users:
    // 00007 and 00003 give 00008, although 00001 is free.
    struct Caso {
        const char* nome;
        QStringList codigos;
        QString novo;
    };
    QStringList nove;
    // Pads to five digits, 9 becoming 00009, because codes are text and would not sort as numbers
    // without the zeros.
    for (int i = 1; i <= 9; ++i) nove << QString::number(i).rightJustified(5, '0');
    const Caso casos[] = {
        {"empty table", {}, "00001"},
        {"00001 to 00009", nove, "00010"},
        {"gaps", {"00007", "00003"}, "00008"},
        {"09999", {"09999"}, "10000"},
        {"99998", {"99998"}, "99999"},
    };
    AppEnv env(AppEnv::Start::DataModule);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so each has to start from an empty table.
        env.t.exec("delete from USUARIOS");
        // The first user in the list is the one shown when "&Incluir" is pressed.
        const QString direitos = comS(140, {2, 40, 140});
        for (const QString& codigo : c.codigos) env.addUser(codigo, "U" + codigo, codigo, "N", direitos);

        abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
            f.bt_inclui->click();
            // ModoEdicao holds text, "1" while a user is being included and "2" while one is being
            // altered.
            EXPECT_EQ(f.ModoEdicao, "1");
            EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
            confereBotoes(f, kEditando);
            confereQuadrosHabilitados(f, true);
            ui::test::type(f.DBEdit1, "Maria Souza");
            // Typed in small letters on purpose: the password is stored in capitals, while the
            // name keeps its case.
            ui::test::type(f.DBEdit2, "ma12");
            EXPECT_EQ(f.DBEdit2->echoMode(), QLineEdit::Password);
            env.seams.prompts.answerYes(kGravacao);
            f.bt_grava->click();
            EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
            confereBotoes(f, kNavegando);
            confereQuadrosHabilitados(f, false);
            // The saved user has to be in the list without reopening the window.
            EXPECT_EQ(f.DBGrid1->rowCount(), c.codigos.size() + 1);
            fecha(f, f.bt_sair);
        });
        soPerguntas(env.seams.prompts);
        // The columns the window does not keep stay empty.
        const auto linhas = env.t.rows(
            "select NOME, SENHA, LIBERA, MASTER, ALIAS_REMOTO, coalesce(CONTA_CX, 'nulo'), coalesce(RECEBER, 'nulo') "
            "from USUARIOS where CODIGO = :C",
            {{"C", c.novo}});
        ASSERT_EQ(linhas.size(), 1);
        // The new user takes the rights of the user on show, or none when the table was empty. The
        // word put in by coalesce appears for a null, so it tells a column left null from one
        // saved as empty text.
        EXPECT_EQ(linhas[0], (QVariantList{"Maria Souza", "MA12", c.codigos.isEmpty() ? comS(140, {}) : direitos, "N",
                                           "TMP_M", "nulo", "nulo"}));
    }
}

// The code is worked out when the save is confirmed, not when the inclusion starts, so a user
// added elsewhere in between does not take the same number. When no code can be worked out,
// nothing is stored and what was typed stays.
TEST(Usuario, TheCodeIsDrawnAtSaveTimeAndACodeThatCannotBeDrawnKeepsTheUserInEditing)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1");
    env.addUser("00002", "BETO", "B1");

    abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit1, "CAIO");
        // Another workstation adds a user meanwhile.
        env.addUser("00003", "OUTRO", "O1");
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        // The window opened on codes 00001 and 00002. A number drawn at the click on bt_inclui
        // would have been 00003, which OUTRO has taken by now.
        EXPECT_EQ(coluna(env.t, "00004", "NOME").toString(), "CAIO");
        soPerguntas(env.seams.prompts);

        struct Caso {
            const char* maior;
            QString recusa;
        };
        // 99999 has no successor in five digits. ABCDE is not a number, yet as text it sorts above
        // the digits and so counts as the highest code.
        const Caso casos[] = {
            {"99999", kSemCodigoLivre},
            {"ABCDE", kCodigoNaoNumerico.arg("ABCDE")},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.maior);
            // Takes away the previous case's limit user: 99999 and ABCDE both sort above 00004 as
            // text, and the four users before them stay.
            env.t.exec("delete from USUARIOS where CODIGO > '00004'");
            env.addUser(c.maior, "LIMITE", "L1");
            const int antes = usuarios(env.t);
            f.bt_inclui->click();
            ui::test::type(f.DBEdit1, "DORA");
            env.seams.prompts.answerYes(kGravacao);
            f.bt_grava->click();
            // The order counts: the question is answered first and the refusal follows, since the
            // code is looked for after the Yes.
            EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kGravacao, c.recusa}));
            env.seams.prompts.clearShown();
            EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
            EXPECT_EQ(f.DBEdit1->text(), "DORA");
            confereBotoes(f, kEditando);
            EXPECT_EQ(usuarios(env.t), antes);
            // The refusal leaves the window in the middle of an inclusion, and bt_inclui is
            // disabled there, so the next case needs this cancel.
            env.seams.prompts.answerYes(kCancela);
            f.bt_cancela->click();
            env.seams.prompts.clearShown();
        }
        fecha(f, f.bt_sair);
    });
    // ANA, BETO, OUTRO and CAIO, plus the limit user of the last case.
    EXPECT_EQ(usuarios(env.t), 5);
}

// Saving an alteration writes LIBERA again at 140 positions, whatever its length was, while
// ALIAS_REMOTO is filled in when it is null or empty and otherwise left alone.
TEST(Usuario, AlterarRewritesTheWholeStringAndKeepsTheCodeAndAnyStoredAlias)
{
    // alias is the value stored before the save and fica the one expected after it. Null and empty
    // both become TMP_M; "2" and LOJA stay.
    struct Caso {
        const char* codigo;
        QString libera;
        const char* alias;   // nullptr: null
        QString novoNome;    // empty: not retyped
        const char* fica;
    };
    const Caso casos[] = {
        // The in-use flag of a logged user stays.
        {"00001", QString(202, 'S'), "2", "ANA MARIA", "2"},
        {"00002", comS(140, {7}), nullptr, {}, "TMP_M"},
        {"00003", comS(150, {7, 145}), "", {}, "TMP_M"},
        {"00004", comS(140, {7}), "LOJA", {}, "LOJA"},
    };
    AppEnv env(AppEnv::Start::DataModule);
    for (const Caso& c : casos) {
        env.addUser(c.codigo, QString("U") + c.codigo, c.codigo, "N", c.libera, c.alias ? c.alias : "");
        // addUser was given an empty text for this user, so the null needs an update of its own.
        if (!c.alias) env.t.exec("update USUARIOS set ALIAS_REMOTO = null where CODIGO = :C", {{"C", c.codigo}});
    }
    env.addUser("00005", "EVA", "E1", "N", comS(140, {9}), "TMP_M");

    abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
        // i is both the case and the row in the list. That works because the list runs in code
        // order and EVA, code 00005, comes after the four cases in row 4.
        for (int i = 0; i < 4; ++i) {
            const Caso& c = casos[i];
            SCOPED_TRACE(c.codigo);
            clicaLinha(f, i);
            f.bt_alterar->click();
            EXPECT_EQ(f.ModoEdicao, "2");
            EXPECT_EQ(f.Query1.state(), DatasetState::Edit);
            if (!c.novoNome.isEmpty()) ui::test::type(f.DBEdit1, c.novoNome);
            env.seams.prompts.answerYes(kGravacao);
            f.bt_grava->click();
        }
        // A user logs in at another workstation after the window read the row.
        clicaLinha(f, 4);
        // The window still holds TMP_M for EVA. Her row must end with "2", which shows that the
        // save does not write the older value back over it.
        env.t.exec("update USUARIOS set ALIAS_REMOTO = '2' where CODIGO = '00005'");
        f.bt_alterar->click();
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        fecha(f, f.bt_sair);
    });
    // The strings come out cut to 140: the 202 S of 00001 become 140, and 00003, stored with 7 and
    // 145, keeps 7 alone.
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, LIBERA, ALIAS_REMOTO from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "ANA MARIA", QString(140, 'S'), "2"},
                                   {"00002", "U00002", comS(140, {7}), "TMP_M"},
                                   {"00003", "U00003", comS(140, {7}), "TMP_M"},
                                   {"00004", "U00004", comS(140, {7}), "LOJA"},
                                   {"00005", "EVA", comS(140, {9}), "2"}}));
}

TEST(Usuario, MasterTicksAllButTheRestrictionsAndClearAllUnticksEveryRightsBox)
{
    AppEnv env(AppEnv::Start::DataModule);
    // One position of each sort: 123 is ticked and should stay, 131 is unticked and should stay
    // so, 135 and 137 are ticked and should go.
    env.addUser("00001", "ANA", "A1", "N", comS(140, {123, 135, 137}));

    abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
        f.bt_alterar->click();
        f.CheckBox99->click();
        // 123 and 131 stay as they were; 135 to 137 are unticked; hidden
        // boxes are ticked like the others.
        EXPECT_EQ(caixas(f), semS({131, 135, 136, 137}));
        EXPECT_TRUE(f.quadroDaPosicao(10)->isHidden());
        EXPECT_TRUE(f.quadroDaPosicao(10)->isChecked());
        // Unticking "MASTER" changes no other box.
        f.CheckBox99->click();
        EXPECT_EQ(caixas(f), semS({131, 135, 136, 137}));
        f.quadroDaPosicao(1)->click();
        // MASTER unticks 136, but the box can still be ticked by hand afterwards. With 1 taken
        // off, the saved string lacks 1, 131, 135 and 137.
        f.quadroDaPosicao(136)->click();
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        EXPECT_EQ(coluna(env.t, "00001", "LIBERA").toString(), semS({1, 131, 135, 137}));
        // The tick was taken off again before saving, so the user is no master even though nearly
        // all the rights it gave remain.
        EXPECT_EQ(coluna(env.t, "00001", "MASTER").toString(), "N");

        f.bt_alterar->click();
        f.CheckBox99->click();
        // Clears the rights boxes and leaves MASTER alone, so a user can be stored as a master
        // with hardly any position granted.
        f.CheckBox103->click();
        EXPECT_EQ(caixas(f), comS(140, {}));
        EXPECT_TRUE(f.CheckBox99->isChecked());
        EXPECT_TRUE(f.CheckBox103->isChecked());
        // CheckBox103 is still ticked here. It acts when it is clicked and does not hold the
        // others down: 114 stays ticked and is the one position saved.
        f.quadroDaPosicao(114)->click();   // the box above the tabs
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        EXPECT_TRUE(f.CheckBox103->isChecked());
        fecha(f, f.bt_sair);
    });
    EXPECT_EQ(coluna(env.t, "00001", "LIBERA").toString(), comS(140, {114}));
    EXPECT_EQ(coluna(env.t, "00001", "MASTER").toString(), "S");
}

// Each question is answered No before it is answered Yes, to show that a No leaves both the table
// and the user being edited as they were.
TEST(Usuario, IncludeSaveCancelAndDeleteGoThroughTheirQuestions)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1", "N", comS(140, {3}));
    env.addUser("00002", "BETO", "B1", "S", comS(140, {4}));

    abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit1, "CAIO");
        f.quadroDaPosicao(8)->click();
        struct Resposta {
            const char* como;
            std::function<void()> aperta;
        };
        // Each entry queues its own answer and then clicks, since the two buttons ask different
        // questions.
        const Resposta nao[] = {
            {"cancel, No", [&] { env.seams.prompts.answerNo(kCancela); f.bt_cancela->click(); }},
            {"save, No", [&] { env.seams.prompts.answerNo(kGravacao); f.bt_grava->click(); }},
        };
        for (const Resposta& r : nao) {
            SCOPED_TRACE(r.como);
            r.aperta();
            // Still being included, its edits as they were; the boxes are
            // disabled until it is saved or cancelled.
            EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
            EXPECT_EQ(f.DBEdit1->text(), "CAIO");
            // Position 3 comes from ANA, on show when the inclusion began, and 8 from the click
            // above.
            EXPECT_EQ(caixas(f), comS(140, {3, 8}));
            confereBotoes(f, kEditando);
            confereQuadrosHabilitados(f, false);
        }
        env.seams.prompts.answerYes(kCancela);
        f.bt_cancela->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        EXPECT_EQ(f.DBGrid1->rowCount(), 2);
        confereBotoes(f, kNavegando);
        // The boxes keep the edit's ticks until the next user is shown.
        EXPECT_EQ(caixas(f), comS(140, {3, 8}));
        EXPECT_EQ(usuarios(env.t), 2);

        env.seams.prompts.answerNo(kExclusao);
        f.bt_excluir->click();
        EXPECT_EQ(usuarios(env.t), 2);
        EXPECT_EQ(caixas(f), comS(140, {3, 8}));

        // The deleted user goes at once; the next one is shown.
        env.seams.prompts.answerYes(kExclusao);
        // BETO is stored with position 4 alone. He is a master shown after ANA, who is not, so the
        // tick fills every box except 123 and 131, unticked as stored, and 135 to 137.
        f.bt_excluir->click();
        EXPECT_EQ(env.t.rows("select CODIGO from USUARIOS"), (QList<QVariantList>{{"00002"}}));
        // A master shown after a user who is not: the master tick runs.
        EXPECT_EQ(caixas(f), semS({123, 131, 135, 136, 137}));
        EXPECT_TRUE(f.CheckBox99->isChecked());

        env.seams.prompts.answerYes(kExclusao);
        // With nobody left to show, the boxes and the MASTER tick have to be emptied too, or they
        // would go on showing BETO's.
        f.bt_excluir->click();
        EXPECT_EQ(usuarios(env.t), 0);
        EXPECT_EQ(caixas(f), comS(140, {}));
        EXPECT_FALSE(f.CheckBox99->isChecked());
        // An empty list: nothing to alter or delete, and nothing asked.
        f.bt_alterar->click();
        f.bt_excluir->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);

        // Closed with the close box while a user is being included: dropped.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit1, "DORA");
        f.close();
        fecha(f, f.bt_sair);
    });
    // DORA was typed but not saved, so closing the window must not have stored her.
    EXPECT_EQ(usuarios(env.t), 0);
    soPerguntas(env.seams.prompts);
}

// A move in the list during an edit must neither save nor drop it. Both ways of moving are tried
// in both modes, and the window, the boxes and the table are compared after each attempt.
TEST(Usuario, TheListDoesNotMoveOffAUserBeingEditedAndSaysToSaveOrCancelFirst)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1", "N", comS(140, {1}));
    env.addUser("00002", "BETO", "B1", "N", comS(140, {2}));

    abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
        // estado is the dataset state that has to survive the attempts. ANA is in the first row,
        // where Up leads nowhere and would prove nothing, so altering her uses Down.
        struct Modo {
            const char* como;
            std::function<void()> entra;
            DatasetState estado;
            int tecla;   // an arrow that leads to another row
        };
        const Modo modos[] = {
            {"including", [&] { f.bt_inclui->click(); }, DatasetState::Insert, Qt::Key_Up},
            {"altering ANA", [&] { f.bt_alterar->click(); }, DatasetState::Edit, Qt::Key_Down},
        };
        for (const Modo& m : modos) {
            SCOPED_TRACE(m.como);
            // Taken before the edit begins and compared after each attempt, so a save set off by
            // the move would show in any column.
            const auto gravados = env.t.rows("select * from USUARIOS order by CODIGO");
            m.entra();
            // Read after entering the mode, because starting an inclusion can itself change the
            // current row.
            const int linha = f.DBGrid1->gridModel()->currentRow();
            ui::test::type(f.DBEdit1, "NOVO NOME");
            // Both modes start from ANA's rights, position 1, so this click gives 1 and 5 either
            // way and one expected string serves both.
            f.quadroDaPosicao(5)->click();
            EXPECT_TRUE(f.DBGrid1->isEnabled());

            struct Tentativa {
                const char* como;
                std::function<void()> move;
            };
            const Tentativa tentativas[] = {
                {"click", [&] { clicaLinha(f, 1); }},
                {"arrow", [&] { ui::test::pressKey(f.DBGrid1, m.tecla); }},
            };
            for (const Tentativa& t : tentativas) {
                SCOPED_TRACE(t.como);
                t.move();
                // Comparing the whole list means exactly one message for each attempt, even where
                // a click involves both entering the list and choosing a row.
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{kGraveOuCancele});
                env.seams.prompts.clearShown();
                EXPECT_EQ(f.Query1.state(), m.estado);
                EXPECT_EQ(f.DBGrid1->gridModel()->currentRow(), linha);
                EXPECT_EQ(f.DBEdit1->text(), "NOVO NOME");
                // The boxes keep the edit: entering the list shows nobody else.
                EXPECT_EQ(caixas(f), comS(140, {1, 5}));
                confereQuadrosHabilitados(f, true);
                EXPECT_EQ(env.t.rows("select * from USUARIOS order by CODIGO"), gravados) << "nothing written";
            }
            // Still saved as a save does it.
            env.seams.prompts.answerYes(kGravacao);
            f.bt_grava->click();
            env.seams.prompts.clearShown();
            // The save leaves the new user as the current one. Going back to row 0 makes the next
            // mode alter ANA.
            clicaLinha(f, 0);
        }
        fecha(f, f.bt_sair);
    });
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, LIBERA from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "NOVO NOME", comS(140, {1, 5})},
                                   {"00002", "BETO", comS(140, {2})},
                                   {"00003", "NOVO NOME", comS(140, {1, 5})}}));
}

TEST(Usuario, OpensFromTheMainMenuAfterTheSetupCodeAndForAMaster)
{
    // After the setup code, on a database without users: the first user is
    // created here and can then log in as a master.
    {
        // Each block has an environment of its own, gone at the closing brace, so the second
        // starts without the user created in the first.
        AppEnv env(AppEnv::Start::DataModule);
        env.startMainWindow();
        env.login("kw4627");
        // Triggering a disabled QAction does nothing in Qt, so the entry has to be enabled before
        // it is used below.
        ASSERT_TRUE(env.main().CadastrodeUsurios1->isEnabled());
        env.seams.modals.once<TF_Usuario>([&](TF_Usuario& f) {
            EXPECT_EQ(F_Usuario, &f);
            EXPECT_EQ(f.owner(), F_Abertura);
            EXPECT_EQ(f.DBGrid1->rowCount(), 0);
            f.bt_inclui->click();
            ui::test::type(f.DBEdit1, "ADMIN");
            ui::test::type(f.DBEdit2, "adm1");
            // With an empty table no box was ticked beforehand, so 123 and 131 stay off along with
            // 135 to 137.
            f.CheckBox99->click();
            env.seams.prompts.answerYes(kGravacao);
            f.bt_grava->click();
            f.bt_sair->click();
            return ui::mrNone;
        });
        env.main().findChild<QAction*>("ManutenodoCadastrodeUsurios1")->trigger();
        EXPECT_EQ(F_Usuario, nullptr);
        EXPECT_EQ(env.t.rows("select CODIGO, SENHA, MASTER, LIBERA, ALIAS_REMOTO from USUARIOS"),
                  (QList<QVariantList>{{"00001", "ADM1", "S", semS({123, 131, 135, 136, 137}), "TMP_M"}}));

        // The second login goes through a new main window, so it rests on the saved row and not on
        // what the setup code opened.
        env.restartMainWindow();
        env.login("ADM1");
        EXPECT_TRUE(env.main().loggedIn());
        EXPECT_TRUE(env.main().CadastrodeUsurios1->isEnabled());
        soPerguntas(env.seams.prompts);
    }
    {
        AppEnv env(AppEnv::Start::DataModule);
        env.addUser("00001", "ANA", "A1", "S", "");
        env.startMainWindow();
        env.login("A1");
        bool aberta = false;
        env.seams.modals.once<TF_Usuario>([&](TF_Usuario& f) {
            aberta = f.owner() == F_Abertura && f.DBGrid1->rowCount() == 1;
            return ui::mrCancel;
        });
        env.main().findChild<QAction*>("ManutenodoCadastrodeUsurios1")->trigger();
        EXPECT_TRUE(aberta);
        env.seams.prompts.expectNothingShown();
    }
}

// Box names and positions drift apart. CheckBox99 is MASTER and CheckBox103 clears all, so from
// there on the box number runs two ahead of the position: 106 is CheckBox108 and 137 is
// CheckBox139. The list below holds box names, while quadroDaPosicao takes positions.
TEST(Usuario, EveryControlShowsTheHiddenRightsBoxesAndTheyGrantTheirPositions)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "A1", "N", comS(140, {}));
    // The boxes the registry's layout hides (positions 10, 16, 22, 28, 53 to
    // 56, 60, 90 to 94, 96, 106, 108, 110, 113, 117 to 120, 122 to 124, 126,
    // 127, 130, 131, 134, 135 and 137) and the rows they stand in.
    ui::test::ControlesComTodos controles(
        {"CheckBox10",  "CheckBox16",  "CheckBox22",  "CheckBox28",  "CheckBox53",  "CheckBox54",  "CheckBox55",
         "CheckBox56",  "CheckBox60",  "CheckBox90",  "CheckBox91",  "CheckBox92",  "CheckBox93",  "CheckBox94",
         "CheckBox96",  "CheckBox108", "CheckBox110", "CheckBox112", "CheckBox115", "CheckBox119", "CheckBox120",
         "CheckBox121", "CheckBox122", "CheckBox124", "CheckBox125", "CheckBox126", "CheckBox128", "CheckBox129",
         "CheckBox132", "CheckBox133", "CheckBox136", "CheckBox137", "CheckBox139"});
    // Captions of rows whose boxes are hidden; a caption must come and go with its boxes. They are
    // matched as whole texts, dots included.
    const QStringList linhasOcultas{"Grupos de Colocação.................:", "Mestre de Obras/Pedreiro............",
                                    "Movimento de Compras...............:"};
    for (const bool completos : {false, true}) {
        SCOPED_TRACE(completos);
        // Set before the window opens, so each round meets a window built under its own setting.
        data::sessao().controlesCompletos = completos;
        abreJanela(env.seams, nullptr, F_Usuario, [&](TF_Usuario& f) {
            // Every tab in turn.
            QStringList mostrados;
            QStringList rotulos;
            for (int i = 0; i < f.PageControl1->count(); ++i) {
                // What stands on a tab that is not in front does not count as visible, so each tab
                // is brought forward and the names are gathered.
                f.PageControl1->setCurrentIndex(i);
                mostrados += ui::test::controlesMostrados(f);
                for (const QLabel* l : f.PageControl1->widget(i)->findChildren<QLabel*>())
                    if (l->isVisibleTo(&f)) rotulos << l->text();
            }
            // Controls outside the tabs are seen on every pass and would be listed once for each
            // tab.
            mostrados.removeDuplicates();
            controles.confere(mostrados, completos);
            for (const QString& r : linhasOcultas) EXPECT_EQ(rotulos.contains(r), completos) << r.toStdString();
            // The first round only looks. The saving below needs the hidden boxes on show.
            if (!completos) return;

            // A hidden box shown grants its position like any other.
            f.bt_alterar->click();
            for (int p : {54, 119}) {
                // A person has to be on the box's tab to click it. setCurrentWidget takes the page
                // itself, so this relies on the box being a direct child of its page.
                f.PageControl1->setCurrentWidget(f.quadroDaPosicao(p)->parentWidget());
                f.quadroDaPosicao(p)->click();
            }
            env.seams.prompts.answerYes(kGravacao);
            f.bt_grava->click();
            fecha(f, f.bt_sair);
        });
    }
    // ANA began with no rights, so exactly these two positions show that each box wrote its own
    // and no other.
    EXPECT_EQ(coluna(env.t, "00001", "LIBERA").toString(), comS(140, {54, 119}));
}
