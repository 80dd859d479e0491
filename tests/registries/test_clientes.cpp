// The client registry, its search and its record sheet.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/Documentos.h"
#include "registries/U_Clientes.h"
#include "registries/U_Pesqcli.h"
#include "registries/U_Pesqfun.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;
using kit::ui::test::gridColumn;

namespace {

// Include, alter, delete and search (which is also the opening's).
const std::initializer_list<int> kTudo = {5, 11, 17, 23};

// Fixture with three clients to work on: a company (1), a person with a birth date (2) and a
// person with a number of zeros (3). The tests count on these rows: a count of 3 means nothing was
// added or removed, and a count of 4 means one client was saved. Changing a name, a date or a tax
// number here breaks the expectations further down.
struct Clientes : kit::test::RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // A company, type 2, whose billing address differs from its own (SERRA against VITORIA),
        // so the record sheet test can tell which of the two was printed where.
        insere(linhas::cliente(1, "MARMORARIA SUL LTDA")
                  .com("CLI_TIPO", 2)
                  .com("CLI_DATA_CADASTRO", QDate(2020, 1, 10))
                  .com("CLI_VENDEDOR", "PAULO")
                  .com("CLI_CPF", "11.222.333/0001-81")
                  .com("CLI_ENDERECO", "RUA A")
                  .com("CLI_NUM", "100")
                  .com("CLI_CIDADE", "VITORIA")
                  .com("CLI_CEP", "29000-000")
                  .com("CLI_TELEFONE", "3333-1111")
                  .com("CLI_END_COB", "RUA B")
                  .com("CLI_CIDADE_COB", "SERRA")
                  .com("CLI_CEP_COB", "29100-000"));
        // A person, type 1, with what a save asks for already filled in: a tax number and both
        // postal codes. The tests that alter this client can therefore change one box and save.
        insere(linhas::cliente(2, "ANA PEREIRA")
                  .com("CLI_TIPO", 1)
                  .com("CLI_DATA_CADASTRO", QDate(2021, 5, 6))
                  .com("CLI_VENDEDOR", "JOAO")
                  .com("CLI_CPF", "123.456.789-09")
                  .com("CLI_DATA_NASC", QDate(1980, 2, 3))
                  .com("CLI_CEP", "29000-001")
                  .com("CLI_CEP_COB", "29000-001"));
        // The all-zero number is stored here on purpose: typing it again for a new client would
        // find this row, and the tax number test expects no warning for it.
        insere(linhas::cliente(3, "ZECA").com("CLI_TIPO", 1).com("CLI_DATA_CADASTRO", QDate(2022, 7, 8)).com("CLI_CPF", "000.000.000-00"));
        // With the generator at 20, the next client saved becomes number 21, well clear of the
        // rows 1 to 3. The tests read the new client back by that 21.
        gerador(env.t, "GEN_CLIENTES_ID", 20);
    }

    // Include with a person type typed and left.
    void inclui(TF_Clientes& f, const QString& tipo)
    {
        // Leaving the type box is what checks the type and sets the mask of the tax number, so
        // both steps are needed before DBEdit7 is typed into. Call it with no edit under way and
        // as a user who holds the include right.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, tipo);
        saiPara(f.DBEdit2, f.DBEdit6);
    }

    void cancela(TF_Clientes& f)
    {
        // The answer is queued before the click, because the question is asked and answered inside
        // it. Only for a window in edit: otherwise there is nothing to ask about.
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
    }

    QVariantList cliente(int numero, const QString& colunas)
    {
        // The values come back in the order of the column list, so callers index them by position.
        // A client that is not there gives an empty list, which the delete test uses as proof that
        // the row is gone.
        const auto r = env.t.rows("select " + colunas + " from CLIENTES where CLI_NUMERO = :N", {{"N", numero}});
        return r.isEmpty() ? QVariantList() : r.front();
    }
};

// Drops the time of day, so a stored date and time can be compared with a plain QDate.
QDate dataDe(const QVariant& v) { return v.toDateTime().date(); }

}  // namespace

// The user first has no rights, and both ways in must refuse without opening any window. A second
// user with position 23 alone then gets in and sees the window before any client is chosen.
TEST_F(Clientes, TheMenuEntryAndTheButtonOpenItEmptyWithPosition23)
{
    entra({});
    for (const char* abridor : {"ManutenodeRuas1Click", "SpeedButton3Click"}) {
        env.main().executaAbridor(abridor);
        env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
        env.seams.prompts.clearShown();
    }
    // The message alone does not prove the refusal: the window must not have opened behind it
    // either.
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());

    // Position 23 and nothing else, so what opens the window here can't be owed to another right.
    env.addUser("00002", "BIA", "SENHA2", "N", comS({23}));
    env.restartMainWindow();
    env.login("SENHA2");
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        EXPECT_EQ(F_Clientes, &f);
        EXPECT_EQ(OrigemPesqFun, "2");
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Clientes");
        // Opening reads no client. The buttons that need one, for the sheet, the alteration and
        // the delete, are therefore off until a search or an include.
        EXPECT_FALSE(f.Query1.active());
        // No mask until a type is given.
        EXPECT_EQ(f.DBEdit7->text(), "");
        EXPECT_EQ(f.PageControl1->count(), 6);
        EXPECT_EQ(f.PageControl1->tabText(5), "Contato-5");
        EXPECT_FALSE(f.SpeedButton3->isEnabled());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
        // Enabled even though this user lacks the include right: rights are tested when a button
        // is pressed, not by greying it out.
        EXPECT_TRUE(f.bt_inclui->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{f.DBEdit2, f.DBEdit7, f.DBEdit3, f.MaskEdit1, f.SpeedButton2})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // The seller is kept but not shown.
        EXPECT_TRUE(f.Edit1->isHidden());
        EXPECT_TRUE(f.SpeedButton1->isHidden());
    });
    env.seams.prompts.expectNothingShown();
}

// Each user holds every position but the one of the button pressed: 5 for include, 11 for alter,
// 17 for delete. A button that tested another's position would let its user through and fail here.
TEST_F(Clientes, EachButtonTestsItsOwnPosition)
{
    struct Caso {
        std::initializer_list<int> posicoes;
        // A pointer to member, since the window does not exist yet when the table is built; it is
        // applied to the open window with .* below.
        QToolButton* TF_Clientes::*botao;
    };
    const Caso casos[] = {
        {{11, 17, 23}, &TF_Clientes::bt_inclui},
        {{5, 17, 23}, &TF_Clientes::bt_alterar},
        {{5, 11, 23}, &TF_Clientes::bt_excluir},
    };
    int usuario = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(usuario++);
        env.loginWithRights(c.posicoes);
        env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
            // ZECA has no sales: the delete guard lets the rights test run.
            acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "zeca");
            (f.*c.botao)->click();
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
            // Exactly one prompt: the refusal comes before any question such as the delete
            // confirmation.
            EXPECT_EQ(env.seams.prompts.shown().size(), 1u);
            // Still browsing, so the refused click started neither an include nor an alteration.
            EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        });
        // Cleared for each user, or the count of one prompt would fail from the second user on.
        env.seams.prompts.clearShown();
    }
    EXPECT_EQ(env.t.scalar("select count(*) from CLIENTES").toInt(), 3);
}

// Goes through refused types, then "2", then "1", all in a single include, so the last step also
// shows that what a company switches off is switched on again for a person.
TEST_F(Clientes, ThePersonTypeSwitchesMaskCaptionsAndBirthFields)
{
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        // Both an empty type and one outside 1 and 2 are refused, with the same message.
        for (const QString errado : {"", "3"}) {
            f.DBEdit2->clear();
            ui::test::type(f.DBEdit2, errado);
            saiPara(f.DBEdit2, f.DBEdit6);
            env.seams.prompts.expectShown(kClienteCodificacaoErrada, Kind::Message);
            // The focus was on its way to DBEdit6 and is brought back, so the user can't go on
            // without a valid type.
            EXPECT_EQ(f.focusWidget(), f.DBEdit2);
            env.seams.prompts.clearShown();
        }

        ui::test::type(f.DBEdit2, "2");
        saiPara(f.DBEdit2, f.DBEdit6);
        EXPECT_EQ(f.LabelNome->text(), "Razão Soc.");
        EXPECT_EQ(f.LabelDocumento->text(), "CNPJ:");
        EXPECT_EQ(f.LabelRG->text(), "Insc.:");
        // The CNPJ mask with its 14 places blank: 2, 3, 3, 4 and 2. The blanks are part of the
        // text, so an empty masked box is not an empty string.
        EXPECT_EQ(f.DBEdit7->text(), "  .   .   /    -  ");
        // A company has no birth data, so those boxes and their caption are off.
        for (QWidget* w : std::initializer_list<QWidget*>{f.DBEdit5, f.DBEdit11, f.DBEdit12, f.LabelNascimento})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

        ui::test::type(f.DBEdit2, "1");
        saiPara(f.DBEdit2, f.DBEdit6);
        EXPECT_EQ(f.LabelNome->text(), "Nome");
        EXPECT_EQ(f.LabelDocumento->text(), "CPF:");
        EXPECT_EQ(f.LabelRG->text(), "RG:");
        // The CPF mask, 11 places: 3, 3, 3 and 2.
        EXPECT_EQ(f.DBEdit7->text(), "   .   .   -  ");
        for (QWidget* w : std::initializer_list<QWidget*>{f.DBEdit5, f.DBEdit11, f.DBEdit12, f.LabelNascimento})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        env.seams.prompts.expectNothingShown();
    });
}

// Follows one new client from the include to the stored row, then alters another client in the
// same window, to show that nothing of the new one, such as its date or its empty seller, leaks
// into the altered row.
TEST_F(Clientes, ANewClientGetsTheGeneratorsNumberTheDateOfTheIncludeAndTheCopiedBillingAddress)
{
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(16, 45)));
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        // Set to the value of an alteration beforehand, so the "1" expected below must come from
        // the include itself.
        f.ModoEdicao = "2";
        inclui(f, "1");
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        // The registration date is shown but can't be typed over.
        EXPECT_FALSE(f.MaskEdit1->isEnabled());
        EXPECT_TRUE(f.SpeedButton2->isEnabled());
        // No search during an edit, which would move the window to another client with the new row
        // unsaved.
        EXPECT_FALSE(f.bt_pesquisa->isEnabled());

        ui::test::type(f.DBEdit6, "CARLOS SOUZA");
        // Digits only; the mask supplies the punctuation. The check digits hold: the first nine
        // digits give 2 and then 5, so leaving the box raises no message.
        ui::test::type(f.DBEdit7, "52998224725");
        EXPECT_EQ(f.DBEdit7->text(), "529.982.247-25");
        saiPara(f.DBEdit7, f.DBEdit8);
        ui::test::type(f.DBEdit13, "AV. CENTRAL");
        ui::test::type(f.DBEdit28, "55");
        ui::test::type(f.DBEdit14, "CENTRO");
        ui::test::type(f.DBEdit15, "VILA VELHA");
        ui::test::type(f.DBEdit16, "ES");
        ui::test::type(f.DBEdit17, "29100-100");
        ui::test::type(f.DBEdit27, "Carlos@Mail.COM");
        // The e-mail is turned to lower case as it is typed, not on saving.
        EXPECT_EQ(f.DBEdit27->text(), "carlos@mail.com");
        // Copies the client's address into the billing boxes. It must come after the address is
        // typed, as it takes what the boxes hold at the click.
        f.SpeedButton2->click();
        EXPECT_EQ(f.DBEdit18->text(), "AV. CENTRAL");
        EXPECT_EQ(f.DBEdit21->text(), "29100-100");
        // Lists count from 0, so this is the first box of the second contact, read back below as
        // CONTATO2.
        ui::test::type(f.contatos.at(1).at(0), "MARIA SOUZA");

        // The date saved is the one shown since the include.
        env.seams.clock.set(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Confirma a gravação?"});
        // 20 from the fixture plus one, shown in the window without a new search.
        EXPECT_EQ(f.DBEdit1->text(), "21");
        // The checks below go by position: 0 is the type, 1 and 2 the name and tax number, 3 the
        // date, 4 the seller, 5 to 9 the billing address, 10 and 11 the e-mail and contact. Insert
        // a column and these must shift with it.
        const QVariantList r = cliente(21, "CLI_TIPO, CLI_NOME, CLI_CPF, CLI_DATA_CADASTRO, CLI_VENDEDOR, CLI_END_COB, "
                                           "CLI_BAIRRO_COB, CLI_CIDADE_COB, CLI_UF_COB, CLI_CEP_COB, CLI_EMAIL, CONTATO2");
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(r.at(0).toInt(), 1);
        EXPECT_EQ(r.mid(1, 2), (QVariantList{"CARLOS SOUZA", "529.982.247-25"}));
        EXPECT_EQ(dataDe(r.at(3)), QDate(2024, 3, 15));
        // No seller was picked, and none is made up on saving.
        EXPECT_EQ(r.at(4).toString(), "");
        // The house number has no billing counterpart.
        EXPECT_EQ(r.mid(5, 5), (QVariantList{"AV. CENTRAL", "CENTRO", "VILA VELHA", "ES", "29100-100"}));
        EXPECT_EQ(r.mid(10), (QVariantList{"carlos@mail.com", "MARIA SOUZA"}));
        // Saving does not reset the mode; it stays "1" until the next alteration or cancel.
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_FALSE(f.DBEdit6->isEnabled());

        // Altering keeps the registration date and the seller.
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "ana");
        EXPECT_EQ(f.MaskEdit1->text(), "06/05/2021");
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        // The sheet can't be printed while the client is being altered.
        EXPECT_FALSE(f.SpeedButton3->isEnabled());
        ui::test::type(f.DBEdit6, "ANA PEREIRA LIMA");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // The clock stands at 16/03/2024 and the last include had no seller, so a save that wrote
        // either into this row would show here.
        const QVariantList a = cliente(2, "CLI_NOME, CLI_DATA_CADASTRO, CLI_VENDEDOR");
        EXPECT_EQ(a.at(0), "ANA PEREIRA LIMA");
        EXPECT_EQ(dataDe(a.at(1)), QDate(2021, 5, 6));
        EXPECT_EQ(a.at(2), "JOAO");
    });
}

// Each refused row of the table lacks one thing, so its message can only come from that check. The
// last row is accepted and stored.
TEST_F(Clientes, SavingChecksTheTaxNumberTheBillingStreetAndBothPostalCodes)
{
    entra(kTudo);
    struct Caso {
        const char* nome;
        const char* documento;
        const char* rua;
        const char* ruaCobranca;
        const char* cep;
        const char* cepCobranca;
        QString mensagem;   // empty: saved
    };
    // The postal codes are just "1" or "2": the save asks that they be filled, not that they be
    // complete. "52998224725" is a CPF with right check digits.
    const Caso casos[] = {
        {"SEM DOCUMENTO", "", "RUA 1", "RUA 1", "1", "1", kObrigatorioCPFCNPJ},
        {"SEM COBRANCA", "52998224725", "RUA 1", "", "1", "1", kObrigatorioEntrega},
        {"SEM CEP", "52998224725", "RUA 1", "RUA 1", "", "1", kObrigatorioCEPCliente},
        {"SEM CEP COBRANCA", "52998224725", "", "RUA 1", "1", "", kObrigatorioCEPCobranca},
        // No street of the client's own: the billing street is enough.
        {"SO COBRANCA", "52998224725", "", "RUA 2", "1", "2", {}},
    };
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            inclui(f, "1");
            ui::test::type(f.DBEdit6, c.nome);
            ui::test::type(f.DBEdit7, c.documento);
            ui::test::type(f.DBEdit13, c.rua);
            ui::test::type(f.DBEdit18, c.ruaCobranca);
            ui::test::type(f.DBEdit17, c.cep);
            ui::test::type(f.DBEdit21, c.cepCobranca);
            // The question is prepared for the accepted row alone. For the others the check speaks
            // before any confirmation, which the exact list of texts below confirms.
            if (c.mensagem.isEmpty()) env.seams.prompts.answerYes("Confirma a gravação?");
            f.bt_grava->click();
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
                // Number 21 even after four refused includes: an include that is cancelled uses up
                // no number.
                EXPECT_EQ(cliente(21, "CLI_NOME, CLI_END_COB"), (QVariantList{c.nome, "RUA 2"}));
            } else {
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{c.mensagem});
                // A refusal keeps the new row in edit with what was typed, so it has to be
                // cancelled before the next include.
                EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
                cancela(f);
            }
            env.seams.prompts.clearShown();
        }
    });
    // The three clients of the fixture plus the one accepted.
    EXPECT_EQ(env.t.scalar("select count(*) from CLIENTES").toInt(), 4);
}

// Each row starts a new client, types a number and leaves the box. The numbers are typed as bare
// digits yet must match the stored ones, which carry punctuation.
TEST_F(Clientes, LeavingTheTaxNumberWarnsOfARegisteredOneAndChecksItsDigits)
{
    entra(kTudo);
    struct Caso {
        const char* tipo;
        const char* numero;
        QStringList mensagens;
    };
    // The invalid numbers differ from valid ones in the last digit alone: 123456789-09 and
    // 11222333/0001-81 are right, so 00 and 80 are not. The last row is valid and not registered,
    // and gives no message.
    const Caso casos[] = {
        {"1", "12345678909", {kClienteCadastrado + "ANA PEREIRA"}},
        {"2", "11222333000181", {kClienteCadastrado + "MARMORARIA SUL LTDA"}},
        // The all-zero numbers are numbers not known yet.
        {"1", "00000000000", {}},
        {"2", "00000000000000", {}},
        {"1", "12345678900", {kCPFInvalido}},
        {"2", "11222333000180", {kCGCInvalido}},
        {"2", "11444777000161", {}},
    };
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.numero);
            inclui(f, c.tipo);
            ui::test::type(f.DBEdit7, c.numero);
            saiPara(f.DBEdit7, f.DBEdit8);
            EXPECT_EQ(env.seams.prompts.texts(), c.mensagens);
            if (!c.mensagens.isEmpty()) {
                // After either message the focus returns to the number, to be corrected.
                EXPECT_EQ(f.focusWidget(), f.DBEdit7);
            }
            // The number was only typed, never saved, so the next row meets the same three
            // clients.
            cancela(f);
            env.seams.prompts.clearShown();
        }

        // Altering never warns, not even of the client's own number.
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "ana");
        f.bt_alterar->click();
        ui::test::type(f.DBEdit7, "12345678909");
        saiPara(f.DBEdit7, f.DBEdit8);
        env.seams.prompts.expectNothingShown();
    });
}

// Runs first without the delete right and then with it: a client with sales is refused in both
// cases, and only one without sales reaches the confirmation.
TEST_F(Clientes, AClientWithSalesIsNotDeletedAndTheWindowStaysOnTheNextClientAfterADelete)
{
    // One sale for client 1, linked by its number as text in CODCLI. Clients 2 and 3 stay without
    // sales.
    insere(Linha("MOVIMENTO").com("CODIGO", 1).com("TIPO", "1").com("CODCLI", "1"));
    // Without the delete right: the guard speaks first.
    entra({5, 11, 23});
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "sul");
        f.bt_excluir->click();
        // The whole list is compared: had the rights been tested as well, a second message would
        // be here.
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kClienteComMovimento});
    });
    env.seams.prompts.clearShown();

    env.addUser("00002", "BIA", "SENHA2", "N", comS(kTudo));
    env.restartMainWindow();
    env.login("SENHA2");
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "sul");
        f.bt_excluir->click();
        env.seams.prompts.expectShown(kClienteComMovimento);
        EXPECT_FALSE(cliente(1, "CLI_NOME").isEmpty());

        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "ana");
        // Declined first, on the same client, to show that the row is removed by the answer and
        // not by the click.
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_FALSE(cliente(2, "CLI_NOME").isEmpty());
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(cliente(2, "CLI_NOME").isEmpty());
        // After a delete the dataset stays open on another client, unlike after a cancel, which
        // closes it. The buttons are off all the same until a client is searched for.
        EXPECT_TRUE(f.Query1.active());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
        EXPECT_FALSE(f.SpeedButton3->isEnabled());
        // What the window shows beside the edits belongs to that client.
        const int numero = f.DBEdit1->text().toInt();
        // The number is read from the window and not fixed, so the test holds whichever client
        // comes next.
        EXPECT_NE(numero, 2);
        EXPECT_EQ(f.MaskEdit1->date(), dataDe(cliente(numero, "CLI_DATA_CADASTRO").value(0)));
    });
}

// A declined cancel must leave the include whole, registration date included. An accepted one
// closes the dataset and clears the mode.
TEST_F(Clientes, CancelEmptiesTheWindowAndANewRowKeepsItsDateAfterACancelDeclined)
{
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        // Neither street is filled in and the save below still goes through: the billing street is
        // demanded only of a client with a street of its own.
        inclui(f, "1");
        ui::test::type(f.DBEdit6, "NOVO");
        ui::test::type(f.DBEdit7, "52998224725");
        ui::test::type(f.DBEdit17, "1");
        ui::test::type(f.DBEdit21, "1");
        env.seams.prompts.answerNo("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        // Still a new row: it is saved with its date.
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(dataDe(cliente(21, "CLI_DATA_CADASTRO").value(0)), QDate(2024, 3, 15));

        // Included directly, with no person type given: cancelling does not depend on a valid
        // type.
        f.bt_inclui->click();
        cancela(f);
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_FALSE(f.bt_alterar->isEnabled());
    });
    // Three from the fixture plus "NOVO"; the cancelled include left no row.
    EXPECT_EQ(env.t.scalar("select count(*) from CLIENTES").toInt(), 4);
}

// The keys are sent to a named box, whatever has the focus, and the focus is then read to see
// where they led.
TEST_F(Clientes, KeysMoveOnAndEscapeEmptiesTheDatesAndTheTaxNumber)
{
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "ana");
        f.bt_alterar->click();
        // Enter or Down moves on, Up back; in the tax number only Enter.
        ui::test::pressKey(f.DBEdit6, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.DBEdit7);
        ui::test::pressKey(f.DBEdit7, Qt::Key_Down);
        // Down is ignored here, so the focus is expected to stay where it was.
        EXPECT_EQ(f.focusWidget(), f.DBEdit7);
        ui::test::pressKey(f.DBEdit7, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.DBEdit8);
        ui::test::pressKey(f.DBEdit8, Qt::Key_Up);
        EXPECT_EQ(f.focusWidget(), f.DBEdit7);
        ui::test::pressKey(f.DBEdit8, Qt::Key_Down);
        EXPECT_EQ(f.focusWidget(), f.DBEdit9);
        ui::test::pressKey(f.DBEdit30, Qt::Key_Return);
        // There is no further box in the order, so Enter stays put.
        EXPECT_EQ(f.focusWidget(), f.DBEdit30);

        // Escape in the birth date while altering: the stored date goes.
        EXPECT_EQ(f.DBEdit5->text(), "03/02/1980");
        ui::test::pressKey(f.DBEdit5, Qt::Key_Escape);
        // What remains is the blank date mask, while the field behind it is null at once, before
        // any save.
        EXPECT_EQ(f.DBEdit5->text(), "  /  /    ");
        EXPECT_TRUE(f.Query1.fieldByName("CLI_DATA_NASC").isNull());
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_TRUE(cliente(2, "CLI_DATA_NASC").value(0).isNull());
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
    });
}

// A birth date that is no date is refused naming the box as the window
// shows it, the box keeps the focus for a correction, and "Cancela" leaves
// it without the refusal coming back: the date stored stays.
TEST_F(Clientes, ABadBirthDateIsRefusedInPortugueseAndCancelaLeavesItForTheStoredDate)
{
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        // This test depends on the focus really moving between boxes, so it uses mouse clicks and
        // typed keys where the others call click().
        ui::test::NaTela tela(&f);
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "ana");
        QTest::mouseClick(f.bt_alterar, Qt::LeftButton);
        ASSERT_TRUE(f.Query1.isEditing());
        // Over the date stored: a click in the box, Ctrl+A, the new date, Enter.
        tela.clica(f.DBEdit5);
        tela.tecla(Qt::Key_A, Qt::ControlModifier);
        // 31 February passes the mask, which only takes digits, and is refused as a date once
        // Enter is pressed.
        tela.digita("31022026\r");
        const QString recusa = QString::fromUtf8("O campo \"Data Nasc.\" não tem uma data válida: 31/02/2026");
        env.seams.prompts.expectShown(recusa, Kind::ErrorBox);
        EXPECT_EQ(tela.foco(), f.DBEdit5);
        EXPECT_EQ(f.DBEdit5->text(), "31/02/2026");

        env.seams.prompts.answerYes("Cancelar a edição?");
        QTest::mouseClick(f.bt_cancela, Qt::LeftButton);
        // A count of one: the click on cancel takes the focus from the box, and a second check on
        // leaving it would raise the refusal again.
        EXPECT_EQ(env.seams.prompts.count(recusa), 1) << env.seams.prompts.texts().join(" | ").toStdString();
        EXPECT_FALSE(f.Query1.isEditing());
        EXPECT_NE(tela.foco(), f.DBEdit5);

        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "ana");
        EXPECT_EQ(f.DBEdit5->text(), "03/02/1980");
    });
    // Read from the table, since the window could show the old date while the row held something
    // else.
    EXPECT_EQ(dataDe(cliente(2, "CLI_DATA_NASC").value(0)), QDate(1980, 2, 3));
}

// --- The search and the sheet -----------------------------------------------------------

TEST_F(Clientes, TheSearchPutsTheRegistryOnTheClientWithItsDateSellerAndType)
{
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        // The handler is set up before the click, because the search window opens and closes
        // inside it.
        env.seams.modals.once<TF_Pesqcli>([&](TF_Pesqcli& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Clientes");
            QStringList titulos;
            for (int c = 0; c < p.DBGrid1->model()->columnCount(); ++c)
                titulos << p.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(titulos, (QStringList{"NÚMERO", "NOME", "TELEFONE", "CELULAR"}));
            // In order of name, not of number: ANA, MARMORARIA, ZECA.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 0), (QStringList{"2", "1", "3"}));
            // The text is found anywhere in the name and in either case: PEREIRA and MARMORARIA
            // both hold "RA", ZECA does not.
            p.Edit1->setText("ra");
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), (QStringList{"ANA PEREIRA", "MARMORARIA SUL LTDA"}));
            // The second row, so that taking the first one by default would be noticed.
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(1, 0));
            p.DBGrid1->onDblClick();
            EXPECT_TRUE(p.modalEnded());
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit6->text(), "MARMORARIA SUL LTDA");
        EXPECT_EQ(f.MaskEdit1->text(), "10/01/2020");
        EXPECT_EQ(f.Edit1->text(), "PAULO");
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());
        EXPECT_TRUE(f.SpeedButton3->isEnabled());
        // A company's number shows through the CNPJ mask.
        EXPECT_EQ(f.LabelDocumento->text(), "CNPJ:");
        EXPECT_EQ(f.DBEdit7->text(), "11.222.333/0001-81");

        // The navigation bar shows each row through its own type.
        f.DBNavigator1->press(ui::DBNavigator::Button::Next);
        EXPECT_EQ(f.DBEdit6->text(), "ANA PEREIRA");
        EXPECT_EQ(f.LabelDocumento->text(), "CPF:");
        EXPECT_EQ(f.DBEdit7->text(), "123.456.789-09");
        EXPECT_EQ(f.MaskEdit1->text(), "06/05/2021");
        EXPECT_EQ(f.Edit1->text(), "JOAO");

        // Nothing found: the registry stays on its client.
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "xyz");
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
        EXPECT_EQ(f.DBEdit6->text(), "ANA PEREIRA");
        EXPECT_EQ(f.Edit1->text(), "JOAO");
    });
}

// The seller box and its button are hidden in this setup, so the search is started through its
// handler; the seller picked must still reach the stored row.
TEST_F(Clientes, TheSellerSearchListsTheSellersAndFillsTheSellerOfANewClient)
{
    // SETOR "1" marks the sellers. MARIA has "2", so she is missing from the first list and
    // appears once something is typed.
    insere(linhas::funcionario(1, "PAULO").com("SETOR", "1"));
    insere(linhas::funcionario(2, "MARIA").com("SETOR", "2"));
    insere(linhas::funcionario(3, "PAULA").com("SETOR", "1"));
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        inclui(f, "1");
        env.seams.modals.once<TF_Pesqfun>([&](TF_Pesqfun& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Funcionários");
            // The sellers first; typing searches every employee.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), (QStringList{"PAULO", "PAULA"}));
            p.Edit1->setText("a");
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), (QStringList{"MARIA", "PAULA", "PAULO"}));
            // Narrows the list to one name, which becomes the seller when the search closes.
            p.Edit1->setText("paula");
            return ui::mrNone;
        });
        f.SpeedButton1Click();
        EXPECT_EQ(f.Edit1->text(), "PAULA");
        ui::test::type(f.DBEdit6, "COM VENDEDOR");
        ui::test::type(f.DBEdit7, "52998224725");
        ui::test::type(f.DBEdit17, "1");
        ui::test::type(f.DBEdit21, "1");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(cliente(21, "CLI_VENDEDOR").value(0), "PAULA");
    });
}

TEST_F(Clientes, TheRecordSheetPrintsTheClientShown)
{
    // Must exist before the sheet is asked for, as it collects the previews that the test reads.
    kit::report::TestPreviewHost previews;
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
    entra(kTudo);
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "sul");
        f.SpeedButton3->click();
        ASSERT_EQ(previews.count(), 1);
        // The texts of the first page as separate items, so each string below must match a whole
        // item: "1" is not satisfied by "100".
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        for (const QString s : {"Ficha Cadastral do Cliente", "Data: 15/03/2024", "Número:", "1", "Pessoa:", "2",
                                "10/01/2020", "PAULO", "MARMORARIA SUL LTDA", "11.222.333/0001-81", "Endereço do Cliente",
                                "RUA A", "VITORIA", "3333-1111", "Endereço de Cobrança", "RUA B", "SERRA", "100"})
            EXPECT_TRUE(t.contains(s)) << s.toStdString();
        // The billing city under its caption, the house number beside the
        // second "Rua/Av".
        EXPECT_EQ(t.at(t.indexOf("SERRA") - 1), "Cidade:");
        EXPECT_EQ(t.at(t.indexOf("100") - 1), "Rua/Av");
    });
}

// --- Every control (CONFIG.INI) -------------------------------------------------------------

TEST_F(Clientes, EveryControlShowsTheSellerWithItsSearch)
{
    entra(kTudo);
    ui::test::ControlesComTodos controles({"Label4", "Edit1", "SpeedButton1"});
    for (const bool completos : {false, true}) {
        // Set before the window is opened, so that each round's window is built under its own
        // setting.
        data::sessao().controlesCompletos = completos;
        env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
            controles.confere(ui::test::controlesMostrados(f), completos);
            if (completos) {
                EXPECT_EQ(f.Label4->text(), "Vendedor:");
                EXPECT_EQ(f.SpeedButton1->text(), "?");
                // Shown but not usable yet: outside an include the seller can't be changed.
                EXPECT_FALSE(f.Edit1->isEnabled());
                EXPECT_FALSE(f.SpeedButton1->isEnabled());
            }
        });
    }
    env.seams.prompts.expectNothingShown();
}

// With the seller in view it becomes part of the path of the keys. The new client takes a typed
// seller and then a picked one, and a later alteration must leave the last of them in place.
TEST_F(Clientes, TheSellerShownIsTypedOrPickedForANewClientAndKeptOnAnAlteration)
{
    insere(linhas::funcionario(1, "PAULA").com("SETOR", "1"));
    entra(kTudo);
    data::sessao().controlesCompletos = true;
    env.abre("ManutenodeRuas1Click", F_Clientes, [&](TF_Clientes& f) {
        // Gives the window a real focus, which the Enter from the reference point to the seller
        // needs.
        ui::test::NaTela tela(&f);
        inclui(f, "1");
        ui::test::type(f.DBEdit6, "COM VENDEDOR");
        ui::test::type(f.DBEdit7, "52998224725");
        ui::test::type(f.DBEdit17, "1");
        ui::test::type(f.DBEdit21, "1");
        // The seller follows the reference point.
        tela.clica(f.DBEdit3);
        tela.digita("PERTO DA PRACA\r");
        EXPECT_EQ(tela.foco(), f.Edit1);
        tela.digita("JOAO");
        EXPECT_EQ(f.Edit1->text(), "JOAO");
        // "?" puts the seller picked in its place.
        acha<TF_Pesqfun>(env.seams, f.SpeedButton1, F_Pesqfun, "paula");
        EXPECT_EQ(f.Edit1->text(), "PAULA");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(cliente(21, "CLI_VENDEDOR, CLI_REFERENCIA"), (QVariantList{"PAULA", "PERTO DA PRACA"}));

        // Altering keeps the seller of the registration: nothing there takes
        // a new one.
        acha<TF_Pesqcli>(env.seams, f.bt_pesquisa, "com vendedor");
        f.bt_alterar->click();
        ASSERT_TRUE(f.Query1.isEditing());
        EXPECT_EQ(f.Edit1->text(), "PAULA");
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_FALSE(f.SpeedButton1->isEnabled());
        // The copy of the address works in an alteration too, which shows that the seller's
        // controls are held back on their own account.
        EXPECT_TRUE(f.SpeedButton2->isEnabled());
        ui::test::type(f.DBEdit6, "COM VENDEDOR ALTERADO");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(cliente(21, "CLI_NOME, CLI_VENDEDOR"), (QVariantList{"COM VENDEDOR ALTERADO", "PAULA"}));
        // Saving does not open the seller either; it takes a new include.
        EXPECT_FALSE(f.Edit1->isEnabled());
    });
}
