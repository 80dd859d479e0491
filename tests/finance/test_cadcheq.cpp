// The received-cheque registry: a cheque entered for a client and for a
// third person, the bank list, a change after the client rule reloaded the
// list, deletion and the client search.
#include "data/Commit.h"
#include "finance/cheques/Cheques.h"
#include "finance/cheques/MovimentoCheques.h"
#include "finance/cheques/U_Cadcheq.h"
#include "finance/cheques/U_Destch.h"
#include "finance/cheques/U_Pesqclich.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// Passed to env.abre by each test that works on TF_Cadcheq; the one visit to TF_Destch passes a
// different name.
const QString kAbridor = QStringLiteral("Entrada1Click");
// The clock is set to this day, so the DATA that a save writes can be compared with dia(kHoje)
// whatever day the tests run.
const QDate kHoje(2024, 3, 15);

// Client code order and name order agree here: 1 is ANA SILVA and 2 is BRUNO COSTA. A test that
// needs to tell a chosen client from the default one must therefore choose client 2.
struct Cheques : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::cliente(1, "ANA SILVA"));
        insere(linhas::cliente(2, "BRUNO COSTA"));
        env.loginWithRights({101});
    }
    // digitaEnter sends its keys to the application's focus widget, which is null until a window
    // is active, so the form is activated and pending events are run before any typing.
    static void mostra(TF_Cadcheq& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    // Types into whichever widget holds the focus and presses Return on that same widget, so a run
    // of calls follows the form's own field order. Empty text sends only Return and leaves the
    // field as it stands. A failed ASSERT_NE leaves this helper alone; the calling test goes on.
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }
    // Returns a list of rows, which is empty when the code does not exist. Callers compare by
    // position, so the column order matters: mid(7) in the change test starts at VALOR, after the
    // seven columns from CLIENTE to DOCUMENTO.
    QList<QVariantList> cheque(int codigo)
    {
        return env.t.rows("SELECT CLIENTE, EMITENTE, BANCO, N_BANCO, AGENCIA, CONTA, DOCUMENTO, VALOR, DATA, DTVEN, "
                          "PRED, DESTINO, PEDIDO, DTBX FROM CHEQUES WHERE CODIGO = :C",
                          {{"C", codigo}});
    }
    // An invalid time beside a valid date becomes midnight, the form in which the date columns are
    // compared.
    static QDateTime dia(const QDate& d) { return QDateTime(d, QTime()); }
};

}  // namespace

TEST(ListaDeBancos, TheEntryIsReadByPosition)
{
    EXPECT_EQ(cheques::bancos().size(), 19);
    struct Caso {
        QString texto, numero, nome;
    };
    // The number is the first three characters and the name starts at the seventh, past " - ".
    // Text shorter than that, such as "12", gives all of itself as number and an empty name. A
    // name of 50 characters is cut to 40.
    const Caso casos[] = {
        {"001 - Banco do Brasil S.A.", "001", "Banco do Brasil S.A."},
        {"756 - BANCOOB", "756", "BANCOOB"},
        {"12", "12", ""},   // typed over the list
        {"999 - " + QString(50, 'X'), "999", QString(40, 'X')},
    };
    for (const Caso& c : casos) {
        const cheques::Banco b = cheques::bancoDaLista(c.texto);
        EXPECT_EQ(b.numero, c.numero) << c.texto.toStdString();
        EXPECT_EQ(b.nome, c.nome) << c.texto.toStdString();
    }
}

// A client's cheque typed by keys: the client chosen in the search, a typed
// code replaced by it, the bank from the list; then cheques of a third
// person, both ways.
TEST_F(Cheques, ChequesOfAClientAndOfThirdPersons)
{
    env.abre(kAbridor, F_Cadcheq, [&](TF_Cadcheq& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Manutenção do Cadastro de Cheques"));
        EXPECT_EQ(f.Label12->text(), "0,00");
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_FALSE(f.BitBtn4->isEnabled());
        EXPECT_EQ(f.BitBtn1->toolTip(), QString::fromUtf8("Inclusão de Cheques Recebidos."));

        f.BitBtn1->click();
        EXPECT_EQ(f.modo(), "1");
        // Entering the code writes the chosen client (the first by name).
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(f.Edit3->text(), "ANA SILVA");
        // The answer is registered before the click, because the search dialog runs inside it.
        env.seams.modals.once<TF_Pesqclich>([](TF_Pesqclich& d) {
            ui::test::type(d.Edit1, "bru");
            // The count is read right after typing, before the dialog closes, so the lower-case
            // "bru" has already narrowed the list to BRUNO COSTA.
            EXPECT_EQ(d.Query1.recordCount(), 1);
            return ui::mrOk;
        });
        f.SpeedButton1->click();
        EXPECT_EQ(f.Edit1->text(), "2");
        EXPECT_EQ(f.Edit3->text(), "BRUNO COSTA");
        f.Edit1->setFocus();
        f.Edit1->clear();
        digitaEnter("1234");
        EXPECT_EQ(f.Edit1->text(), "2") << "a typed code is replaced by the chosen client";
        EXPECT_EQ(QApplication::focusWidget(), f.ComboBox1);
        // Only the three digits are typed. The name that then appears in Edit2 shows that they
        // reached the full list entry, since a bare number would give an empty name, as "12" does
        // above.
        ui::test::type(f.ComboBox1, "237");
        digitaEnter("");
        EXPECT_EQ(f.Edit4->text(), "237");
        EXPECT_EQ(f.Edit2->text(), QString::fromUtf8("Bradesco S.A."));
        digitaEnter("");   // bank number
        digitaEnter("");   // bank name
        // The values carry no field names, so they must keep this order: branch, account, cheque
        // number, value. The leading zeros survive because the first three are stored as text.
        digitaEnter("0123");
        digitaEnter("45678-9");
        digitaEnter("000123");
        digitaEnter("100");
        // The field already holds a date, so it is emptied first; the digits then read as day,
        // month and year, 20 April 2024.
        f.DateTimePicker1->clear();
        digitaEnter("20042024");
        EXPECT_EQ(QApplication::focusWidget(), f.BitBtn4);
        ui::test::pressKey(f.BitBtn4, Qt::Key_Space);
        // This is the only cheque so far, so the highest code is its own. It also serves later to
        // pick out the cheques entered after it.
        const int primeiro = env.t.scalar("SELECT MAX(CODIGO) FROM CHEQUES").toInt();
        EXPECT_EQ(cheque(primeiro),
                  (QList<QVariantList>{{2, "BRUNO COSTA", "237", QString::fromUtf8("Bradesco S.A."), "0123", "45678-9",
                                        "000123", 100.0, dia(kHoje), dia(QDate(2024, 4, 20)), QVariant(), QVariant(),
                                        QVariant(), QVariant()}}));
        EXPECT_EQ(f.Label12->text(), "100,00");
        EXPECT_EQ(f.DBGrid1->rowCount(), 1) << "the client's cheques";
        EXPECT_FALSE(f.BitBtn4->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.BitBtn1);

        // A third person by the box, then by the typed code.
        f.BitBtn1->click();
        // Ticking the box puts 999999 in the code and moves the focus to the drawer's name, which
        // can now be typed.
        ui::test::pressKey(f.CheckBox1, Qt::Key_Space);
        EXPECT_EQ(f.Edit1->text(), "999999");
        EXPECT_TRUE(f.Edit3->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.Edit3);
        digitaEnter("CARLOS TERCEIRO");
        EXPECT_EQ(QApplication::focusWidget(), f.Edit4);
        ui::test::type(f.RealEdit2, "50");
        f.BitBtn4->click();
        f.BitBtn1->click();
        f.Edit1->clear();
        // Seven nines here, six from the box. Unlike 1234 above, this code is not replaced by the
        // chosen client, and each cheque is stored with the code it was entered under.
        ui::test::type(f.Edit1, "9999999");
        digitaEnter("");
        EXPECT_EQ(f.Edit1->text(), "9999999");
        EXPECT_EQ(QApplication::focusWidget(), f.Edit3);
        ui::test::type(f.Edit3, "DIRCE TERCEIRA");
        ui::test::type(f.RealEdit2, "25");
        f.BitBtn4->click();
        EXPECT_EQ(env.t.rows("SELECT CLIENTE, EMITENTE, VALOR FROM CHEQUES WHERE CODIGO > :C ORDER BY CODIGO",
                             {{"C", primeiro}}),
                  (QList<QVariantList>{{999999, "CARLOS TERCEIRO", 50.0}, {9999999, "DIRCE TERCEIRA", 25.0}}));
        // The total runs over the saves made in this form: 100 + 50 + 25.
        EXPECT_EQ(f.Label12->text(), "175,00");

        // A due date that is no date writes nothing.
        f.BitBtn1->click();
        ui::test::type(f.RealEdit2, "10");
        f.DateTimePicker1->clear();
        // Read as the 31st of February. The refusal must leave both the table, at three cheques,
        // and the total, at 175, untouched.
        ui::test::type(f.DateTimePicker1, "3102");
        f.BitBtn4->click();
        EXPECT_TRUE(env.seams.prompts.texts().last().endsWith(QString::fromUtf8("não é uma data válida")));
        env.seams.prompts.clearShown();
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CHEQUES").toInt(), 3);
        EXPECT_EQ(f.Label12->text(), "175,00");
        // The refused cheque is still being entered, so BitBtn5 comes before BitBtn6; where the
        // last save went through, BitBtn6 is pressed alone.
        f.BitBtn5->click();
        f.BitBtn6->click();
    });
}

// Nothing is required: a cheque typed with no bank, branch, account, number
// or drawer keeps them as empty text, and the searches that list every
// cheque with a number, a bank or a drawer list it too.
TEST_F(Cheques, FieldsLeftEmptyAreSavedAsEmptyTextAndTheSearchesStillFindTheCheque)
{
    env.abre(kAbridor, F_Cadcheq, [&](TF_Cadcheq& f) {
        ui::test::NaTela tela(&f);
        f.BitBtn1->click();
        EXPECT_EQ(tela.foco(), f.Edit1);
        // client, bank list, bank number, bank name, branch, account, number
        tela.digita("\r\r\r\r\r\r\r");
        EXPECT_EQ(tela.foco(), f.RealEdit2);
        tela.digita("80\r");
        EXPECT_EQ(tela.foco(), f.DateTimePicker1);
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), f.BitBtn4);
        tela.digita(" ");
        f.BitBtn1->click();
        ui::test::pressKey(f.CheckBox1, Qt::Key_Space);
        ui::test::type(f.RealEdit2, "20");
        f.BitBtn4->click();
        // The empty strings matter: a null in one of these columns would drop the cheque from the
        // searches below, which pass over nulls. The second drawer is empty because the box was
        // ticked and no name typed.
        EXPECT_EQ(env.t.rows("SELECT CLIENTE, EMITENTE, BANCO, N_BANCO, AGENCIA, CONTA, DOCUMENTO, VALOR FROM CHEQUES "
                             "ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, "ANA SILVA", "", "", "", "", "", 80.0}, {999999, "", "", "", "", "", "", 20.0}}));
        f.BitBtn6->click();
    });
    QList<QVariantList> todos{{1}, {2}};
    env.abre(QStringLiteral("Destino1Click"), F_Destch, [&](TF_Destch& f) {
        ui::test::NaTela tela(&f);
        // Edit2 is entered but left empty, so the search runs with no text to match.
        tela.clica(f.Edit2);
        f.Button1->click();
        QList<QVariantList> achados;
        for (f.Qy_Cheques.first(); !f.Qy_Cheques.eof(); f.Qy_Cheques.next())
            achados << QVariantList{f.Qy_Cheques.fieldByName("CODIGO").asInt()};
        EXPECT_EQ(achados, todos) << "every cheque whose number is not null";
    });
    kit::db::Transaction tr(&env.t.db());
    // The same empty text goes through the query builder directly, once for each field, and both
    // cheques must come back each time.
    for (cheques::Campo campo : {cheques::Campo::Documento, cheques::Campo::Banco, cheques::Campo::Emitente}) {
        kit::db::Query q(&env.t.db(), &tr);
        cheques::abre(q, cheques::porTexto(campo, "", cheques::Estado::Todos));
        EXPECT_EQ(q.recordCount(), 2) << "the cheque query, field " << static_cast<int>(campo);
    }
}

// "&Alterar" writes over the cheque it began on, although the client rule
// reloaded the list under it; the cheque's state stays; the total adds the
// changed value whole.
TEST_F(Cheques, AChangeAfterTheClientRuleWritesTheChequeItBeganOn)
{
    insere(linhas::cheque(1, 1, QDate(2024, 3, 1), 80));
    insere(linhas::cheque(2, 2, QDate(2024, 3, 2), 90));
    // Cheques 1 and 3 share a client, so the reloaded list holds two rows and its current row need
    // not be cheque 3. PRED, DESTINO and PEDIDO are filled so that a save that cleared them would
    // show.
    insere(linhas::cheque(3, 1, QDate(2024, 3, 3), 100).com("PRED", "1").com("DESTINO", "DEPOSITO").com("PEDIDO", 44));
    env.abre(kAbridor, F_Cadcheq, [&](TF_Cadcheq& f) {
        mostra(f);
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        // Moves to cheque 3; the value 100 in the field confirms it before the change starts.
        f.DBNavigator1->press(kit::ui::DBNavigator::Button::Last);
        EXPECT_EQ(f.RealEdit2->value(), 100.0);
        f.BitBtn2->click();
        EXPECT_EQ(f.modo(), "2");
        EXPECT_FALSE(f.CheckBox1->isEnabled());
        EXPECT_FALSE(f.SpeedButton1->isEnabled());
        // The rule listed client 1's cheques: the list stands on another.
        EXPECT_EQ(f.DBGrid1->rowCount(), 2);
        ui::test::type(f.RealEdit2, "150");
        f.BitBtn4->click();
        // VALOR takes the typed 150 and DATA moves from 3 March to the clock's day, while the
        // three state columns keep what was inserted.
        EXPECT_EQ(cheque(3).value(0).mid(7),
                  (QVariantList{150.0, dia(kHoje), dia(QDate(2024, 4, 2)), "1", "DEPOSITO", 44, QVariant()}));
        // Cheque 1 is the one a save following the reloaded list could have overwritten, so its
        // value and date are checked along with cheque 2's.
        EXPECT_EQ(env.t.rows("SELECT CODIGO, VALOR, DATA FROM CHEQUES WHERE CODIGO < 3 ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, 80.0, dia(QDate(2024, 3, 1))}, {2, 90.0, dia(QDate(2024, 3, 2))}}));
        // The value rose by only 50, yet the total shows 150; the 80 and 90 already stored are not
        // counted.
        EXPECT_EQ(f.Label12->text(), "150,00");
        f.BitBtn6->click();
    });
}

TEST_F(Cheques, DeletionAsksFirst)
{
    insere(linhas::cheque(1, 1, QDate(2024, 3, 1), 80));
    insere(linhas::cheque(2, 2, QDate(2024, 3, 2), 90));
    env.abre(kAbridor, F_Cadcheq, [&](TF_Cadcheq& f) {
        mostra(f);
        f.DBNavigator1->press(kit::ui::DBNavigator::Button::Last);
        // Each answer is set before the click that asks. After No both cheques remain; after Yes
        // the current one, cheque 2, goes.
        env.seams.prompts.answerNo(cheques::kConfirmaExclusao);
        f.BitBtn3->click();
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CHEQUES").toInt(), 2);
        env.seams.prompts.answerYes(cheques::kConfirmaExclusao);
        f.BitBtn3->click();
        EXPECT_EQ(env.t.rows("SELECT CODIGO FROM CHEQUES"), (QList<QVariantList>{{1}}));
        // The fields must follow the list to cheque 1 and not keep the 90 of the deleted cheque.
        EXPECT_EQ(f.RealEdit2->value(), 80.0) << "the cheque that became current";
        f.BitBtn6->click();
    });
}

// Nothing found: the client chosen before goes back into the fields.
TEST_F(Cheques, ASearchThatFindsNothingKeepsTheClientChosenBefore)
{
    env.abre(kAbridor, F_Cadcheq, [&](TF_Cadcheq& f) {
        mostra(f);
        f.BitBtn1->click();
        env.seams.modals.once<TF_Pesqclich>([](TF_Pesqclich& d) {
            ui::test::type(d.Edit1, "bru");
            return ui::mrOk;
        });
        f.SpeedButton1->click();
        // "zzz" matches neither client, and the dialog still closes with mrOk, so an OK result
        // alone must not change the client.
        env.seams.modals.once<TF_Pesqclich>([&](TF_Pesqclich& d) {
            ui::test::type(d.Edit1, "zzz");
            env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
            return ui::mrOk;
        });
        f.SpeedButton1->click();
        env.seams.prompts.clearShown();
        // Client 2 tells a kept choice from a reset one, since a fresh entry would show client 1.
        EXPECT_EQ(f.Edit1->text(), "2");
        EXPECT_EQ(f.Edit3->text(), "BRUNO COSTA");
        f.BitBtn5->click();
        f.BitBtn6->click();
    });
}
