/*
 * Drives the internal message window TF_Agenda_IN through its widgets and checks what it shows and
 * what ends up in AGENDA_I. The tests log a user in first, because the window lists messages for
 * that user, and then run a script inside the modal window through open(). Messages come from
 * sending in the window or straight from message(). What the window writes reaches env.t only once
 * it has closed, so the stored result is read after open() returns. LIDO is null while a message
 * is unread, "X" once its recipient clicked it and "1" once the reading was confirmed with "Lida".
 */
#include "app/U_Abertura.h"
#include "app/U_Agenda_IN.h"
#include "data/Sessao.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using kit::test::AppEnv;
namespace ut = kit::ui::test;

namespace {

// Three users; the main window started, nobody logged in yet.
class Agenda : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so env is set up anew every time and
    // outlives everything the test body does with it.
    AppEnv env{AppEnv::Start::DataModule};

    void SetUp() override
    {
        // The users go in before the main window starts. The tests rely on these codes, names and
        // passwords, and message() looks the names up by code.
        env.addUser("00001", "ANA", "SENHA1");
        env.addUser("00002", "JOSE", "SENHA2");
        env.addUser("00003", "RITA", "SENHA3");
        env.startMainWindow();
    }

    // Opens the window from the main window, runs `script` in it and closes it.
    void open(const std::function<void(TF_Agenda_IN&)>& script)
    {
        // The script has to be registered before runModal, which does not return until the window
        // closes; mrOk is what closes it. An ASSERT or a plain return inside a script leaves only
        // that script: the window still closes and the test goes on after open().
        env.seams.modals.once<TF_Agenda_IN>([script](TF_Agenda_IN& f) {
            script(f);
            return kit::ui::mrOk;
        });
        kit::ui::runModal<TF_Agenda_IN>(F_Abertura, F_Agenda_IN);
    }

    // Another workstation's session on the same database: the main window
    // started again and logged in as another user.
    void loginAs(const QString& senha)
    {
        // References to the old main window dangle from here on, so a test takes env.main() after
        // this call. The pointer is nulled so that nothing finds the deleted window while the new
        // one starts. The database stays, which is how the second user sees what the first one
        // sent.
        delete F_Abertura;
        F_Abertura = nullptr;
        env.startMainWindow();
        env.login(senha);
    }

    // Stores a message directly, without the window. By default it is unread (null LIDO) and dated
    // 01/12/2026 08:15. For example, message(1, "00001", "00002", "para jose") also stores ANA and
    // JOSE as the names, so both codes must exist in USUARIOS.
    void message(int codigo, const QString& origem, const QString& destino, const QString& texto, const QVariant& lido = {},
                 const QDate& data = QDate(2026, 12, 1), const QString& hora = "08:15")
    {
        const auto nome = [&](const QString& usuario) {
            return env.t.scalar("select NOME from USUARIOS where CODIGO = :C", {{"C", usuario}});
        };
        // DATA holds the day at midnight and HORA the time as text, the same split the window
        // produces when it sends.
        kit::test::Linha("AGENDA_I")
            .com("CODIGO", codigo)
            .com("ORIGEM", origem)
            .com("ORIGEM_NOM", nome(origem))
            .com("DESTINO", destino)
            .com("DESTINO_NOM", nome(destino))
            .com("DATA", QDateTime(data, QTime(0, 0)))
            .com("HORA", hora)
            .com("MENSAGEM", texto)
            .com("LIDO", lido)
            .grava(env.t);
    }

    // Returned as a QVariant so that a test can tell a null LIDO, meaning unread, from a stored
    // text.
    QVariant lido(int codigo) { return env.t.scalar("select LIDO from AGENDA_I where CODIGO = :C", {{"C", codigo}}); }

    // Only moves the current row, as the keyboard would. No clicked signal goes out, so nothing
    // gets marked as read this way.
    static void goToRow(kit::ui::DBGrid* grid, int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }

    // The signal is emitted by hand because setting the current index does not send it. The row is
    // made current first, so that the slot finds the clicked message as the current one.
    static void clickRow(kit::ui::DBGrid* grid, int row)
    {
        goToRow(grid, row);
        emit grid->clicked(grid->currentIndex());
    }

    // Collects one column from top to bottom, so a single comparison checks the number of rows,
    // their order and their texts.
    static QStringList column(kit::ui::DBGrid* grid, int col)
    {
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r) texts << grid->cellText(r, col);
        return texts;
    }
};

// Ordering by CODIGO gives the rows in the order they were sent. CODIGO itself is not selected, so
// a test need not know which numbers the window gives out.
const char* kSelectMensagens =
    "select ORIGEM, ORIGEM_NOM, DESTINO, DESTINO_NOM, DATA, HORA, cast(MENSAGEM as varchar(200)), LIDO from AGENDA_I order by CODIGO";

}  // namespace

// Sends two messages in one opening of the window, one to a typed code and one to a user picked
// from the list, and reads the table before and after the window closes.
TEST_F(Agenda, SendsToATypedAndToAPickedRecipientAndOthersSeeThemOnceTheWindowCloses)
{
    env.login("SENHA1");
    open([&](TF_Agenda_IN& f) {
        EXPECT_EQ(f.caption(), "Agenda Interna");
        EXPECT_EQ(f.Label2->text(), "ANA");
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_FALSE(f.BitBtn5->isEnabled());

        // The date and time are those of "Incluir", not of "Enviar".
        f.BitBtn1->click();
        EXPECT_EQ(f.Label4->text(), "12/12/2026");
        EXPECT_EQ(f.Label6->text(), "09:30:15");
        EXPECT_TRUE(f.Edit1->isEnabled());
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_TRUE(f.BitBtn5->isEnabled());
        // Three minutes in seconds, taking the clock from 09:30:15 to 09:33:15. The first message
        // must still be stored with 09:30, since its time was fixed at "Incluir"; the second one,
        // begun after this, gets 09:33.
        env.seams.clock.advance(3 * 60);
        // Typing alone is not enough for the name to be checked here: leaving the field is what
        // looks the code up and fills Label8.
        ut::type(f.Edit1, "00002");
        ut::leave(f.Edit1);
        EXPECT_EQ(f.Label8->text(), "JOSE");
        f.Memo1->setPlainText(QString::fromUtf8("Chegaram as chapas de São Gabriel"));
        f.BitBtn5->click();
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn5->isEnabled());
        EXPECT_FALSE(f.Edit1->isEnabled());

        // The window's transaction commits when it is released: another
        // workstation sees nothing yet.
        EXPECT_EQ(env.t.scalar("select count(*) from AGENDA_I").toInt(), 0);

        // The second one picked from the user list.
        f.BitBtn1->click();
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        f.SpeedButton1->click();
        EXPECT_FALSE(f.Panel1->isHidden());
        ASSERT_EQ(f.EvDBGrid3D2->rowCount(), 3);
        // Rows count from 0 and the users are listed by code, so row 2 is 00003, RITA.
        goToRow(f.EvDBGrid3D2, 2);
        emit f.EvDBGrid3D2->doubleClicked(f.EvDBGrid3D2->currentIndex());
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_EQ(f.Edit1->text(), "00003");
        ut::leave(f.Edit1);
        EXPECT_EQ(f.Label8->text(), "RITA");
        f.Memo1->setPlainText("Ligar para o cliente");
        f.BitBtn5->click();

        EXPECT_EQ(column(f.EvDBGrid3D1, 1), (QStringList{"JOSE", "RITA"}));
        EXPECT_EQ(column(f.EvDBGrid3D1, 3), (QStringList{"09:30", "09:33"}));
    });
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(env.t.rows(kSelectMensagens),
              (QList<QVariantList>{{"00001", "ANA", "00002", "JOSE", QDateTime(QDate(2026, 12, 12), QTime(0, 0)), "09:30",
                                    QString::fromUtf8("Chegaram as chapas de São Gabriel"), QVariant()},
                                   {"00001", "ANA", "00003", "RITA", QDateTime(QDate(2026, 12, 12), QTime(0, 0)), "09:33",
                                    "Ligar para o cliente", QVariant()}}));
    // With exactly two rows stored, a smallest code different from the largest proves that each
    // message got a code of its own.
    EXPECT_NE(env.t.scalar("select min(CODIGO) from AGENDA_I").toInt(), env.t.scalar("select max(CODIGO) from AGENDA_I").toInt());
}

// Follows one message across two sessions: ANA sends it, JOSE's main window signals it, and the
// signal stops only after the window in which he clicked it has closed and committed the mark.
TEST_F(Agenda, RecipientsIndicatorBlinksUntilTheWindowWhereTheyClickedTheMessageCloses)
{
    env.login("SENHA1");
    open([&](TF_Agenda_IN& f) {
        f.BitBtn1->click();
        ut::type(f.Edit1, "00002");
        ut::leave(f.Edit1);
        f.Memo1->setPlainText("Reunião às 14h");
        f.BitBtn5->click();
    });

    loginAs("SENHA2");
    // Taken after loginAs(), which deletes the previous main window.
    TF_Abertura& w = env.main();
    // Runs the poll at once instead of waiting for the timer. An unread message makes it show
    // SpeedButton7 and start Timer4, which does the blinking.
    w.Timer3Timer();
    EXPECT_FALSE(w.SpeedButton7->isHidden());
    EXPECT_TRUE(w.Timer4->isActive());

    open([&](TF_Agenda_IN& f) {
        EXPECT_EQ(f.Label2->text(), "JOSE");
        ASSERT_EQ(f.EvDBGrid3D1->rowCount(), 1);
        EXPECT_EQ(f.Memo1->toPlainText(), QString::fromUtf8("Reunião às 14h"));
        EXPECT_EQ(f.Label4->text(), "12/12/2026");
        // A stored message shows hours and minutes only, whereas a new one shows seconds too while
        // it is being written.
        EXPECT_EQ(f.Label6->text(), "09:30");

        clickRow(f.EvDBGrid3D1, 0);
        EXPECT_EQ(f.EvDBGrid3D1->cellText(0, 4), "X");
        // Opened from "Mensagem" the poll keeps running under the window and,
        // the mark not being committed yet, still finds the message unread.
        w.Timer3Timer();
        EXPECT_FALSE(w.SpeedButton7->isHidden());
        EXPECT_TRUE(w.Timer4->isActive());
    });
    EXPECT_EQ(env.t.scalar("select LIDO from AGENDA_I").toString(), "X");
    // The mark is committed by now, so the same poll finds nothing unread and takes the indicator
    // down.
    w.Timer3Timer();
    EXPECT_TRUE(w.SpeedButton7->isHidden());
    EXPECT_TRUE(w.Panel5->isHidden());
    EXPECT_FALSE(w.Timer4->isActive());
    env.seams.prompts.expectNothingShown();
}

TEST_F(Agenda, ListsSentAndReceivedMessagesShowsTheNewestAndMarksOnlyReceivedOnesOnClick)
{
    // Seen from ANA (00001), message 3 is between two other users and must not be listed. Grid
    // rows 0 to 3 are therefore messages 1, 2, 4 and 5.
    message(1, "00001", "00002", "para jose");
    message(2, "00002", "00001", "de jose", "1", QDate(2026, 12, 2), "10:05");
    message(3, "00003", "00002", "rita para jose");
    message(4, "00001", "00001", "lembrete", {}, QDate(2026, 12, 3), "17:40");
    message(5, "00003", "00001", "de rita", "X");
    env.login("SENHA1");
    open([&](TF_Agenda_IN& f) {
        EXPECT_EQ(column(f.EvDBGrid3D1, 0), (QStringList{"ANA", "JOSE", "ANA", "RITA"}));
        EXPECT_EQ(column(f.EvDBGrid3D1, 1), (QStringList{"JOSE", "ANA", "ANA", "ANA"}));
        EXPECT_EQ(column(f.EvDBGrid3D1, 4), (QStringList{"", "1", "", "X"}));
        EXPECT_EQ(f.EvDBGrid3D1->model()->headerData(0, Qt::Horizontal).toString(), "ORIGEM");
        EXPECT_EQ(f.EvDBGrid3D1->model()->headerData(1, Qt::Horizontal).toString(), "DESTINO");
        // Newest goes by the list order, not by date: message 5 is dated 01/12, earlier than
        // message 4 on 03/12, yet it is the last row and the one shown.
        EXPECT_EQ(f.Memo1->toPlainText(), "de rita");   // the newest

        struct Click {
            int row;
            QString lido;
            QString data, hora, texto;
        };
        const Click clicks[] = {
            {0, "", "01/12/2026", "08:15", "para jose"},   // one's own sent message stays unread
            {1, "X", "02/12/2026", "10:05", "de jose"},    // a confirmed one becomes "X"
            {2, "X", "03/12/2026", "17:40", "lembrete"},   // a message to oneself is read
        };
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.row);
            // Each click both shows the row's message and decides its mark. Row 0 was sent by ANA
            // to JOSE, so her click leaves LIDO empty; row 2 has her as sender and recipient, and
            // being the recipient decides.
            clickRow(f.EvDBGrid3D1, c.row);
            EXPECT_EQ(f.EvDBGrid3D1->cellText(c.row, 4), c.lido);
            EXPECT_EQ(f.Label4->text(), c.data);
            EXPECT_EQ(f.Label6->text(), c.hora);
            EXPECT_EQ(f.Memo1->toPlainText(), c.texto);
        }
        // Keys move through the list without marking anything.
        goToRow(f.EvDBGrid3D1, 3);
        // The handler is called directly in place of a key event.
        f.EvDBGrid3D1KeyUp();
        EXPECT_EQ(f.Memo1->toPlainText(), "de rita");
    });
    // Read after closing, when the marks are committed. Message 1 was only clicked by its sender
    // and message 3 was never listed, so both stay null.
    EXPECT_EQ(env.t.rows("select CODIGO, LIDO from AGENDA_I order by CODIGO"),
              (QList<QVariantList>{{1, QVariant()}, {2, "X"}, {3, QVariant()}, {4, "X"}, {5, "X"}}));
    env.seams.prompts.expectNothingShown();
}

TEST_F(Agenda, AUserWithoutMessagesSeesAnEmptyList)
{
    env.login("SENHA3");
    open([&](TF_Agenda_IN& f) {
        EXPECT_EQ(f.EvDBGrid3D1->rowCount(), 0);
        EXPECT_TRUE(f.Label4->text().isEmpty());
        EXPECT_TRUE(f.Label6->text().isEmpty());
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    });
    env.seams.prompts.expectNothingShown();
}

// Tries several ways of having no valid recipient. Each must bring up the prompt and leave the
// window in the middle of the message, with its text and controls ready for another try.
TEST_F(Agenda, SendingWithoutAUserFoundStoresNothingAndKeepsTheMessageToBeAddressed)
{
    struct Case {
        const char* name;
        std::function<void(TF_Agenda_IN&)> address;
    };
    // The address step runs between "Incluir" and "Enviar". Where it does not leave Edit1, sending
    // itself has to look the code up, and a quote in the code must end in the same prompt as an
    // unknown user.
    const Case cases[] = {
        {"no recipient chosen", [](TF_Agenda_IN&) {}},
        {"unknown code typed and left",
         [](TF_Agenda_IN& f) {
             ut::type(f.Edit1, "99999");
             ut::leave(f.Edit1);
             EXPECT_TRUE(f.Label8->text().isEmpty());
         }},
        {"a quote in the code", [](TF_Agenda_IN& f) { ut::type(f.Edit1, "0' or"); }},
        {"a code longer than any", [](TF_Agenda_IN& f) { ut::type(f.Edit1, "0000020"); }},
        {"unknown code typed over a picked user, not left",
         [](TF_Agenda_IN& f) {
             f.SpeedButton1->click();
             goToRow(f.EvDBGrid3D2, 1);
             // Leaving the user list takes its current row into Edit1, just as a double click
             // does. Row 1 is JOSE, 00002.
             f.EvDBGrid3D2Exit();
             EXPECT_EQ(f.Edit1->text(), "00002");
             // The code now in the field counts, not the user picked before: sending must fail on
             // 77777 rather than go to JOSE.
             ut::type(f.Edit1, "77777");
         }},
    };
    env.login("SENHA1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open([&](TF_Agenda_IN& f) {
            f.BitBtn1->click();
            c.address(f);
            f.Memo1->setPlainText("texto");
            f.BitBtn5->click();
            env.seams.prompts.expectShown(QString::fromUtf8("Usuario não localizado"));
            EXPECT_EQ(env.t.scalar("select count(*) from AGENDA_I").toInt(), 0);
            EXPECT_EQ(f.EvDBGrid3D1->rowCount(), 0);
            EXPECT_TRUE(f.BitBtn5->isEnabled());
            EXPECT_TRUE(f.Edit1->isEnabled());
            EXPECT_EQ(f.Memo1->toPlainText(), "texto");
        });
        // Forgets the prompt just checked, so that the next case has to raise its own.
        env.seams.prompts.clearShown();
    }

    // Corrected, the same message goes.
    open([&](TF_Agenda_IN& f) {
        f.BitBtn1->click();
        ut::type(f.Edit1, "99999");
        f.Memo1->setPlainText("texto");
        f.BitBtn5->click();
        env.seams.prompts.expectShown(QString::fromUtf8("Usuario não localizado"));
        // The field is not left this time either, so it is "Enviar" that finds the user and fills
        // Label8 with RITA.
        ut::type(f.Edit1, "00003");
        f.BitBtn5->click();
        EXPECT_EQ(f.Label8->text(), "RITA");
    });
    // Exactly one row shows that the refused attempt stored nothing and the corrected one was
    // stored once.
    EXPECT_EQ(env.t.rows("select DESTINO, DESTINO_NOM, cast(MENSAGEM as varchar(10)) from AGENDA_I"),
              (QList<QVariantList>{{"00003", "RITA", "texto"}}));
}

// Uses "Lida" and the filter without setting controlesCompletos, so these controls are hidden;
// click() on a hidden button still works as long as it is enabled.
TEST_F(Agenda, HiddenLidaConfirmsTheReadingAndFiltersTheList)
{
    message(1, "00001", "00002", "enviada");
    message(2, "00002", "00001", "recebida");
    message(3, "00003", "00001", "outra", "1");
    env.login("SENHA1");
    open([&](TF_Agenda_IN& f) {
        ASSERT_EQ(f.EvDBGrid3D1->rowCount(), 3);
        goToRow(f.EvDBGrid3D1, 1);
        // The answer is queued before the click, because the question comes up and must be
        // answered inside click().
        env.seams.prompts.answerNo("Confirma a Leitura da Mensagem?");
        f.BitBtn3->click();
        EXPECT_EQ(f.EvDBGrid3D1->cellText(1, 4), "");

        env.seams.prompts.answerYes("Confirma a Leitura da Mensagem?");
        f.BitBtn3->click();
        // "Não Lidas" is chosen: the sent message stays; the received ones
        // are all confirmed now.
        EXPECT_EQ(column(f.EvDBGrid3D1, 1), (QStringList{"JOSE"}));

        // "Lidas" lists the two confirmed messages, and ANA's own sent message as well although it
        // is unread: the filter acts on received messages only.
        f.RadioButton1->click();
        EXPECT_EQ(column(f.EvDBGrid3D1, 0), (QStringList{"ANA", "JOSE", "RITA"}));

        // The sender's "Lida" leaves the recipient's notice alone.
        goToRow(f.EvDBGrid3D1, 0);
        env.seams.prompts.answerYes("Confirma a Leitura da Mensagem?");
        f.BitBtn3->click();
    });
    // ANA answered yes on message 1 too, but JOSE is its recipient, so it stays unread for him.
    EXPECT_TRUE(lido(1).isNull());
    EXPECT_EQ(lido(2).toString(), "1");
}

TEST_F(Agenda, EveryControlShowsAlterarLidaAndTheReadFilterAndEachWorks)
{
    message(1, "00002", "00001", "recebida");
    env.login("SENHA1");
    ut::ControlesComTodos controles({"BitBtn2", "BitBtn3", "RadioButton1", "RadioButton2"});
    // The pass with the controls hidden comes first and stops after the visibility check, so the
    // message is still unread when the full pass needs it.
    for (const bool completos : {false, true}) {
        // Set before open(), so the window is already opened under the setting being tested.
        data::sessao().controlesCompletos = completos;
        open([&](TF_Agenda_IN& f) {
            controles.confere(ut::controlesMostrados(f), completos);
            if (!completos) return;

            EXPECT_EQ(f.BitBtn2->text(), "Alterar");
            EXPECT_EQ(f.BitBtn3->text(), "Lida");
            EXPECT_EQ(f.RadioButton1->text(), "Lidas");
            EXPECT_EQ(f.RadioButton2->text(), QString::fromUtf8("Não Lidas"));
            EXPECT_TRUE(f.RadioButton2->isChecked());
            for (QWidget* w : std::initializer_list<QWidget*>{f.BitBtn2, f.BitBtn3, f.RadioButton1, f.RadioButton2})
                EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
            // "Não Lidas" lists the message not read yet; "Lida" confirms the
            // reading, which takes it off that list and onto "Lidas".
            f.RadioButton2->click();
            EXPECT_EQ(column(f.EvDBGrid3D1, 0), (QStringList{"JOSE"}));
            EXPECT_EQ(f.Memo1->toPlainText(), "recebida");
            env.seams.prompts.answerYes("Confirma a Leitura da Mensagem?");
            f.BitBtn3->click();
            EXPECT_EQ(f.EvDBGrid3D1->rowCount(), 0);
            f.RadioButton1->click();
            EXPECT_EQ(column(f.EvDBGrid3D1, 4), (QStringList{"1"}));
            // "Alterar" takes the message shown to be changed.
            f.BitBtn2->click();
            // "2" is the mode while a message is being changed; the mode is empty when no change
            // was started.
            EXPECT_EQ(f.modo(), "2");
            EXPECT_TRUE(f.Edit1->isEnabled());
            EXPECT_TRUE(f.BitBtn5->isEnabled());
            EXPECT_FALSE(f.BitBtn1->isEnabled());
        });
    }
    EXPECT_EQ(lido(1).toString(), "1");
    env.seams.prompts.expectShown("Confirma a Leitura da Mensagem?");
}

// Typing a recipient can filter the list and move its current row. The change must still be stored
// in the message that was current when "Alterar" was pressed.
TEST_F(Agenda, AlterarChangesTheMessageItWasPressedOnWhereverTheListMoves)
{
    message(1, "00001", "00002", "primeira");
    message(2, "00001", "00003", "segunda");
    message(3, "00002", "00001", "de jose", "1");
    env.login("SENHA1");
    data::sessao().controlesCompletos = true;
    struct Caso {
        const char* nome;
        int linha;   // the row "Alterar" is pressed on
        int codigo;
    };
    // A sent message stays in the list the recipient's code filters; a
    // received one whose reading was confirmed leaves it.
    const Caso casos[] = {{"a sent message, not the first", 1, 2}, {"a received message filtered out", 2, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        open([&](TF_Agenda_IN& f) {
            // Holds for both cases only in this order. The second one readdresses message 3 from
            // ANA to RITA, and as JOSE sent it, ANA would no longer see it in a later opening.
            ASSERT_EQ(f.EvDBGrid3D1->rowCount(), 3);
            goToRow(f.EvDBGrid3D1, c.linha);
            f.EvDBGrid3D1KeyUp();
            f.BitBtn2->click();
            ut::type(f.Edit1, "00003");
            ut::leave(f.Edit1);
            EXPECT_EQ(f.Label8->text(), "RITA");
            f.Memo1->clear();
            ut::type(f.Memo1, "corrigida");
            f.BitBtn5->click();
            EXPECT_TRUE(f.BitBtn1->isEnabled());
        });
        // Looked up by the code of the message "Alterar" was pressed on: 2 in the first case, 3 in
        // the second.
        EXPECT_EQ(env.t.rows("select DESTINO, cast(MENSAGEM as varchar(20)) from AGENDA_I where CODIGO = :C", {{"C", c.codigo}}),
                  (QList<QVariantList>{{"00003", "corrigida"}}));
    }
    // Nothing else changed.
    EXPECT_EQ(env.t.rows("select CODIGO, DESTINO, cast(MENSAGEM as varchar(20)) from AGENDA_I where CODIGO = 1"),
              (QList<QVariantList>{{1, "00002", "primeira"}}));
    env.seams.prompts.expectNothingShown();
}

// RITA has no messages, so "Alterar" has nothing to take. It must warn and leave the window idle,
// with "Incluir" available and "Enviar" disabled.
TEST_F(Agenda, AlterarWithNoMessageShownSaysSoAndChangesNothing)
{
    env.login("SENHA3");
    data::sessao().controlesCompletos = true;
    open([&](TF_Agenda_IN& f) {
        f.BitBtn2->click();
        env.seams.prompts.expectShown(QString::fromUtf8("Não há mensagem para alterar."));
        EXPECT_TRUE(f.modo().isEmpty());
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn5->isEnabled());
    });
    EXPECT_EQ(env.t.scalar("select count(*) from AGENDA_I").toInt(), 0);
}
