// The employee registry, its search, the record sheet and the exam list.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/Documentos.h"
#include "registries/U_Funcionarios.h"
#include "registries/U_Pesqfun.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;
using kit::ui::test::gridColumn;

namespace {

// The rights positions of the employee window: 6 to include, 12 to alter, 18 to delete and 24 to
// open it.
const std::initializer_list<int> kTudo = {6, 12, 18, 24};

// Seeds three employees with different gaps. PAULO has every field the tests read, MARIA has no
// pay type, and ZE is on commission with no salary given.
struct Funcionarios : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // SETOR holds the number of the sector's radio button, "1" for RadioButton1. TIPO "1"
        // selects RadioButton8, the monthly salary, and "2" selects RadioButton9, commission. The
        // salary 12345.6 is shown as 12.345,60.
        insere(linhas::funcionario(1, "PAULO")
                  .com("DTADM", QDate(2019, 2, 1))
                  .com("FUNCAO", "VENDEDOR")
                  .com("SETOR", "1")
                  .com("TIPO", "1")
                  .com("SALARIO", 12345.6)
                  .com("EST_CIVIL", "CASADO")
                  .com("GR_ESC", "2º GRAU COMPLETO")
                  .com("CPF", "123.456.789-09")
                  .com("FILHOS", "JOAO E ANA")
                  .com("ULTIMO_EXAME", QDate(2023, 5, 10))
                  .com("PROXIMO_EXAME", QDate(2024, 5, 10)));
        insere(linhas::funcionario(2, "MARIA").com("DTADM", QDate(2020, 1, 1)).com("FUNCAO", "CAIXA").com("SETOR", "7"));
        insere(linhas::funcionario(3, "ZE").com("DTADM", QDate(2021, 1, 1)).com("FUNCAO", "MEDIDOR").com("SETOR", "6").com("TIPO", "2"));
        // New codes come from this counter, not from the generator. The two start far apart, at 7
        // and 50, so a code drawn from the wrong one would show up as 51 instead of 8.
        codificador(env.t, "FUNCIONARIOS", 7);
        gerador(env.t, "GEN_FUNCIONARIOS_ID", 50);
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
    }

    // The clock is fixed before the login and before a window opens, because the calendar's first
    // date and the date printed on the record sheet are taken from it.
    void entra(std::initializer_list<int> posicoes)
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.loginWithRights(posicoes);
    }

    // The values come back in the order of colunas, and tests pick them by index. colunas goes
    // into the SQL text as it stands, so pass column names only; the code is bound as a parameter.
    // No such employee gives an empty list.
    QVariantList funcionario(int codigo, const QString& colunas)
    {
        const auto r = env.t.rows("select " + colunas + " from FUNCIONARIOS where CODIGO = :C", {{"C", codigo}});
        return r.isEmpty() ? QVariantList() : r.front();
    }
    // The counter holds the last code given out, so it reads 7 until the first inclusion is saved.
    int contador() { return env.t.scalar("select FUNCIONARIOS from CODIFICADOR").toInt(); }
};

}  // namespace

TEST_F(Funcionarios, TheMenuEntryOpensItEmptyForPosition24)
{
    entra({});
    env.main().executaAbridor("Funcionarios1Click");
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
    env.seams.prompts.clearShown();

    // A second user is needed because the first one has no rights at all. This one has position 24
    // alone: enough to open the window, but not to include, alter or delete.
    env.addUser("00002", "BIA", "SENHA2", "N", comS({24}));
    env.restartMainWindow();
    env.login("SENHA2");
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        EXPECT_EQ(OrigemPesqFun, "1");
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Funcionários");
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit17->text(), "   .   .   -  ");
        EXPECT_EQ(f.MonthCalendar1->selectedDate(), QDate(2024, 3, 15));
        EXPECT_TRUE(f.DBNavigator1->isHidden());
        EXPECT_EQ(f.bt_pesquisa->text(), "Pesquisa");
        EXPECT_EQ(f.BitBtn1->text(), "Rel. Exames");
        // Without an employee loaded there is nothing to alter, delete or print, and the fields
        // stay closed until a row is edited.
        for (QWidget* w : std::initializer_list<QWidget*>{f.bt_alterar, f.bt_excluir, f.BitBtn1, f.SpeedButton3, f.DBEdit2,
                                                          f.DBEdit30, f.DBMemo1, f.ComboBox1, f.RadioButton1, f.RadioButton9})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

        // Include, alter and delete each test their own position.
        const std::pair<QToolButton*, int> botoes[] = {{f.bt_inclui, 6}, {f.bt_alterar, 12}, {f.bt_excluir, 18}};
        for (const auto& [botao, posicao] : botoes) {
            SCOPED_TRACE(posicao);
            // Include works from the empty window. Alter and delete are disabled until a search
            // has loaded an employee, and a disabled button would swallow the click before the
            // rights were tested.
            if (botao != f.bt_inclui) acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "ze");
            botao->click();
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
            EXPECT_EQ(env.seams.prompts.shown().size(), 1u);
            EXPECT_FALSE(f.Query1.isEditing());
            env.seams.prompts.clearShown();
        }
    });
    EXPECT_EQ(env.t.scalar("select count(*) from FUNCIONARIOS").toInt(), 3);
}

TEST_F(Funcionarios, ANewEmployeeTakesTheNextCodeOfTheCounterAndStartsAsASellerOnCommission)
{
    entra(kTudo);
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        f.bt_inclui->click();
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        // A new employee starts in sector 1 and on commission.
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.RadioButton9->isChecked());
        // The appended row shows no salary, and the salary may be typed.
        EXPECT_TRUE(f.DBEdit22->isEnabled());
        EXPECT_EQ(f.DBEdit22->text(), "");
        EXPECT_EQ(f.ComboBox1->currentText(), "");

        ui::test::type(f.DBEdit2, "01032024");
        ui::test::type(f.DBEdit4, "CARLOS");
        ui::test::type(f.DBEdit5, "VENDEDOR");
        ui::test::leave(f.DBEdit5);
        // Leaving the job field moves the focus into the page control, so the keyboard path goes
        // on to the fields on its pages.
        EXPECT_TRUE(f.PageControl1->isAncestorOf(f.focusWidget()));
        ui::test::type(f.DBEdit22, "1500");
        f.ComboBox1->setCurrentText("CASADO");
        f.ComboBox2->setEditText("CURSO SUPERIOR INCOMPLETO");
        confirma(env.seams, f.bt_grava);
        // The counter stood at 7, so this employee gets 8 and the counter moves along with it.
        EXPECT_EQ(f.DBEdit1->text(), "8");
        EXPECT_EQ(contador(), 8);
        EXPECT_EQ(f.ModoEdicao, "");
        const QVariantList r = funcionario(8, "NOME, SETOR, TIPO, SALARIO, EST_CIVIL, GR_ESC, DTADM");
        ASSERT_FALSE(r.isEmpty());
        // The sector "1" and pay type "2" were never clicked: the preselected buttons are saved as
        // they stand.
        EXPECT_EQ(r.mid(0, 3), (QVariantList{"CARLOS", "1", "2"}));
        // The salary typed is kept although the employee is on commission, because RadioButton9
        // was preselected. Clicking that button is what sets the salary to zero, as the next
        // inclusion shows.
        EXPECT_DOUBLE_EQ(r.at(3).toDouble(), 1500.0);
        // The longest schooling is kept whole.
        EXPECT_EQ(r.mid(4, 2), (QVariantList{"CASADO", "CURSO SUPERIOR INCOMPLETO"}));
        EXPECT_EQ(r.at(6).toDateTime().date(), QDate(2024, 3, 1));

        // Choosing "Comissionado" while including saves no salary.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "02032024");
        ui::test::type(f.DBEdit4, "DIEGO");
        f.RadioButton8->click();
        EXPECT_TRUE(f.DBEdit22->isEnabled());
        ui::test::type(f.DBEdit22, "900");
        // The click replaces the 900 just typed with zero and closes the field, so no salary can
        // be entered while commission is chosen.
        f.RadioButton9->click();
        EXPECT_EQ(f.DBEdit22->text(), "0,00");
        EXPECT_FALSE(f.DBEdit22->isEnabled());
        f.RadioButton2->click();
        confirma(env.seams, f.bt_grava);
        const QVariantList d = funcionario(9, "NOME, SETOR, TIPO, SALARIO");
        EXPECT_EQ(d.mid(0, 3), (QVariantList{"DIEGO", "2", "2"}));
        EXPECT_DOUBLE_EQ(d.at(3).toDouble(), 0.0);
        EXPECT_EQ(contador(), 9);

        // The admission date is required; the code drawn goes back with the
        // row that was not written.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit4, "SEM DATA");
        confirma(env.seams, f.bt_grava);
        env.seams.prompts.expectShown(QString::fromUtf8("O campo \"Data Admissão\" precisa ser preenchido."), Kind::ErrorBox);
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        // The failed save leaves the counter at 9, so the corrected row below is saved as 10 and
        // no code is skipped.
        EXPECT_EQ(contador(), 9);
        ui::test::type(f.DBEdit2, "03032024");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(funcionario(10, "NOME").value(0), "SEM DATA");
        EXPECT_EQ(contador(), 10);
    });
}

TEST_F(Funcionarios, MensalistaShowsTheStoredSalaryAgainAfterComissionado)
{
    entra(kTudo);
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "paulo");
        EXPECT_TRUE(f.RadioButton8->isChecked());
        EXPECT_EQ(f.DBEdit22->text(), "12.345,60");
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        f.RadioButton9->click();
        // The zero is what the window shows for commission. The stored salary is not lost while
        // the edit is open, since choosing the monthly salary brings back 12.345,60.
        EXPECT_EQ(f.DBEdit22->text(), "0,00");
        EXPECT_FALSE(f.DBEdit22->isEnabled());
        f.RadioButton8->click();
        EXPECT_EQ(f.DBEdit22->text(), "12.345,60");
        EXPECT_TRUE(f.DBEdit22->isEnabled());
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(funcionario(1, "TIPO").value(0), "1");
        // Switching to commission and back before saving leaves the pay type and salary as they
        // were stored.
        EXPECT_DOUBLE_EQ(funcionario(1, "SALARIO").value(0).toDouble(), 12345.6);

        // Alter again after a search: a save leaves alter disabled.
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "paulo");
        f.bt_alterar->click();
        f.RadioButton9->click();
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(funcionario(1, "TIPO").value(0), "2");
        // Saving with commission chosen does write the zero, so from here on there is no old
        // salary to return to.
        EXPECT_DOUBLE_EQ(funcionario(1, "SALARIO").value(0).toDouble(), 0.0);
        // An altered employee keeps its code; the counter is not touched.
        EXPECT_EQ(contador(), 7);
    });
}

TEST_F(Funcionarios, TheSearchSelectsTheSectorAndPayTypeAndFillsTheLists)
{
    entra(kTudo);
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        env.seams.modals.once<TF_Pesqfun>([&](TF_Pesqfun& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Funcionários");
            EXPECT_EQ(p.focusWidget(), p.Edit1);
            EXPECT_EQ(p.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "CÓDIGO");
            // The list is sorted by name, not by code, which would put PAULO first.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), (QStringList{"MARIA", "PAULO", "ZE"}));
            p.Edit1->setText("pa");
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), QStringList{"PAULO"});
            // No row is double-clicked: closing the search by its close box also hands back the
            // employee it stands on, here PAULO.
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit4->text(), "PAULO");
        // Sector "1" and pay type "1" of the row found are turned into the checked buttons, and
        // the two lists take the stored texts.
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.RadioButton8->isChecked());
        EXPECT_EQ(f.ComboBox1->currentText(), "CASADO");
        EXPECT_EQ(f.ComboBox2->currentText(), "2º GRAU COMPLETO");
        for (QWidget* w : std::initializer_list<QWidget*>{f.bt_alterar, f.bt_excluir, f.BitBtn1, f.SpeedButton3, f.bt_inclui})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

        // An empty pay type leaves its buttons as they were.
        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "maria");
        EXPECT_TRUE(f.RadioButton7->isChecked());
        // RadioButton8 is still checked from PAULO, who must therefore be searched for before
        // MARIA. Her own row has no pay type.
        EXPECT_TRUE(f.RadioButton8->isChecked());
        EXPECT_EQ(f.ComboBox1->currentText(), "");
        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "ze");
        EXPECT_TRUE(f.RadioButton6->isChecked());
        EXPECT_TRUE(f.RadioButton9->isChecked());
        // ZE was seeded without a salary. Being on commission, he is shown with zero and not with
        // an empty field.
        EXPECT_EQ(f.DBEdit22->text(), "0,00");
    });
}

TEST_F(Funcionarios, TheCalendarSetsTheNextExamAndTheCPFIsChecked)
{
    entra(kTudo);
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "paulo");
        f.bt_alterar->click();
        // Emitting the signal stands for a click on the calendar. The date goes into the next exam
        // field of the row being edited and is saved with it.
        emit f.MonthCalendar1->clicked(QDate(2025, 6, 20));
        EXPECT_EQ(f.DBEdit30->text(), "20/06/2025");

        // For 123456789 the check digits are 09, so the ending 00 is refused and the focus goes
        // back to the field.
        ui::test::type(f.DBEdit17, "12345678900");
        ui::test::leave(f.DBEdit17);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kCPFInvalido});
        EXPECT_EQ(f.focusWidget(), f.DBEdit17);
        f.DBEdit17->clear();
        // A valid number: for 529982247 the weighted sum 295 leaves 9 when divided by 11, giving
        // 2, and the second sum 347 leaves 6, giving 5, hence the ending 25.
        ui::test::type(f.DBEdit17, "52998224725");
        ui::test::leave(f.DBEdit17);
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(funcionario(1, "PROXIMO_EXAME").value(0).toDateTime().date(), QDate(2025, 6, 20));
        // The CPF is stored with the punctuation of its mask, as in the seeded rows.
        EXPECT_EQ(funcionario(1, "CPF").value(0), "529.982.247-25");

        // An untouched CPF is an empty one.
        env.seams.prompts.clearShown();
        f.bt_inclui->click();
        ui::test::enter(f.DBEdit17);
        ui::test::leave(f.DBEdit17);
        // The blank mask still holds dots and a dash, so the check must treat it as empty.
        // Otherwise nobody could pass through the field without a CPF.
        env.seams.prompts.expectNothingShown();
    });
}

TEST_F(Funcionarios, CancelAndDeleteEmptyTheWindow)
{
    entra(kTudo);
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        // A declined cancel keeps the new row's code from the counter.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "01032024");
        ui::test::type(f.DBEdit4, "NOVO");
        env.seams.prompts.answerNo("Cancelar a edição?");
        f.bt_cancela->click();
        confirma(env.seams, f.bt_grava);
        // The row that survived the declined cancel is saved with code 8, the next one after the
        // counter's 7.
        EXPECT_EQ(funcionario(8, "NOME").value(0), "NOVO");

        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "paulo");
        f.bt_alterar->click();
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        // Cancelling an alteration closes the query, so the employee has to be searched for again.
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.ComboBox1->currentText(), "");
        // The lists are emptied, but the pay type button keeps what PAULO had set.
        EXPECT_TRUE(f.RadioButton8->isChecked());
        EXPECT_EQ(f.ModoEdicao, "");

        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "maria");
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        // Answering No must leave the row in the table; the same click with Yes then removes it.
        EXPECT_FALSE(funcionario(2, "NOME").isEmpty());
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(funcionario(2, "NOME").isEmpty());
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        // The printouts stay available once a search was made.
        EXPECT_TRUE(f.BitBtn1->isEnabled());
    });
}

TEST_F(Funcionarios, TheRecordSheetAndTheExamList)
{
    // Takes the place of the preview window and keeps each report shown, so that its pages can be
    // read as text. It is created before the registry opens and has to outlive both printouts.
    kit::report::TestPreviewHost previews;
    entra(kTudo);
    env.abre("Funcionarios1Click", F_Funcionarios, [&](TF_Funcionarios& f) {
        acha<TF_Pesqfun>(env.seams, f.bt_pesquisa, "paulo");
        f.SpeedButton3->click();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(previews.shown.back().options.caption, "Ficha Cadastral do Funcionario");
        const QStringList ficha = kit::report::pageTexts(previews.last(), 0);
        // Each text has to match a whole printed item, not a part of one. The date is the fixed
        // clock's, and the admission date appears as day, month and year.
        for (const QString s : {"Ficha Cadastral do Funcionário", "Data: 15/03/2024", "PAULO", "VENDEDOR", "01/02/2019",
                                "CASADO", "JOAO E ANA", "123.456.789-09"})
            EXPECT_TRUE(ficha.contains(s)) << s.toStdString();
        // The texts come in printing order, so the item just before a value is its label.
        EXPECT_EQ(ficha.at(ficha.indexOf("CASADO") - 1), "Estado Civil:");

        // Every employee, not only the one shown; the registry stays on it.
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 2);
        EXPECT_EQ(previews.shown.back().options.caption, "Relação de Exames Períodicos");
        const QStringList lista = kit::report::pageTexts(previews.last(), 0);
        // PAULO is the one employee seeded with exam dates, so both dates come from his line,
        // while MARIA and ZE must be listed without them.
        for (const QString s : {"MARMORES ZUV", "Relação de Exames Períodicos dos Funcionários", "Cod.", "Próximo Exame",
                                "PAULO", "MARIA", "ZE", "10/05/2023", "10/05/2024"})
            EXPECT_TRUE(lista.contains(s)) << s.toStdString();
        EXPECT_EQ(f.DBEdit4->text(), "PAULO");
    });
}
