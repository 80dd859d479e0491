// The client search of the sales windows.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Clientes.h"
#include "registries/U_Pescliven.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;
using kit::ui::test::gridColumn;

namespace {

// A window that chooses a client the way the sales windows do: a client
// code field Edit5 and a client name field Edit2, disabled at design.
struct Vendas {
    // The window owns both edits as Qt children, so the raw pointers below need no delete and are
    // valid just as long as this member.
    std::unique_ptr<QWidget> janela = std::make_unique<QWidget>();
    QLineEdit* Edit5;
    QLineEdit* Edit2;
    Vendas()
    {
        Edit5 = new QLineEdit(janela.get());
        // The search is opened with the window alone, not with this struct, so the object names
        // are what tells the two edits apart from outside.
        Edit5->setObjectName("Edit5");
        Edit5->setEnabled(false);
        Edit2 = new QLineEdit(janela.get());
        Edit2->setObjectName("Edit2");
        Edit2->setEnabled(false);
    }
};

// Three clients whose order by name (2, 1, 3) differs from their order by code, so a list sorted
// by the wrong column is noticed. Logging in is left to the tests, which need different rights.
struct Pescliven : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        insere(linhas::cliente(1, "MARMORARIA SUL LTDA")
                  .com("CLI_TIPO", 2)
                  .com("CLI_CIDADE", "VITORIA")
                  .com("CLI_TELEFONE", "3333-1111")
                  .com("CLI_ENDERECO", "RUA A")
                  .com("CLI_CPF", "11.222.333/0001-81")
                  .com("CLI_DATA_NASC", QDate(1990, 4, 5))
                  .com("CLI_DATA_CADASTRO", QDate(2020, 1, 10)));
        insere(linhas::cliente(2, "ANA PEREIRA").com("CLI_TIPO", 1).com("CLI_CIDADE", "SERRA"));
        insere(linhas::cliente(3, "ZECA").com("CLI_TIPO", 1));
        // The next client included gets code 21, clear of the codes inserted here.
        gerador(env.t, "GEN_CLIENTES_ID", 20);
    }

    // Opens the search from `vendas`, runs `dentro` in it and lets it close
    // by its close box.
    void pesquisa(Vendas& vendas, std::function<void(TF_Pescliven&)> dentro)
    {
        // Must be registered before runModal, which does not return until the dialog has closed.
        // For the same reason the lambda can hold `dentro` by reference.
        env.seams.modals.once<TF_Pescliven>([&](TF_Pescliven& p) {
            dentro(p);
            return ui::mrNone;
        });
        ui::runModal<TF_Pescliven>(vendas.janela.get(), F_Pescliven);
        EXPECT_EQ(F_Pescliven, nullptr);
    }
};

}  // namespace

TEST_F(Pescliven, ListsEveryClientByNameAndHandsTheOneChosenToTheWindowThatOpenedIt)
{
    entra({});
    Vendas orcamento;
    Vendas entrega;
    // Two windows exist but one opens the search: orcamento must still be empty afterwards, which
    // shows that the choice goes to the opener.
    pesquisa(entrega, [&](TF_Pescliven& p) {
        EXPECT_EQ(p.caption(), "Pesquisa de Clientes");
        EXPECT_EQ(p.pos(), QPoint(108, 122));
        EXPECT_EQ(p.focusWidget(), p.Edit1);
        EXPECT_TRUE(p.Panel1->isHidden());
        QStringList titulos;
        for (int c = 0; c < 7; ++c) titulos << p.EvDBGrid3D1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{"CÓDIGO", "NOME", "CIDADE", "TELEFONE", "CELULAR", "CONTATO", "DATA"}));
        EXPECT_EQ(gridColumn(*p.EvDBGrid3D1, 1), (QStringList{"ANA PEREIRA", "MARMORARIA SUL LTDA", "ZECA"}));

        // Setting the text is enough to search, in any case and anywhere in the name: PEREIRA and
        // MARMORARIA both contain "RA", ZECA does not.
        p.Edit1->setText("ra");
        EXPECT_EQ(gridColumn(*p.EvDBGrid3D1, 0), (QStringList{"2", "1"}));
        // "&Pesquisa" runs the search again and goes to the list.
        p.BitBtn1->click();
        EXPECT_EQ(p.focusWidget(), p.EvDBGrid3D1);
        // Row 1 of the filtered list is client 1, not the first row, so the result differs from
        // what closing without a choice would give.
        p.EvDBGrid3D1->setCurrentIndex(p.EvDBGrid3D1->model()->index(1, 1));
        p.EvDBGrid3D1->onDblClick();
        // The double click ends the dialog by itself, before the handler returns.
        EXPECT_TRUE(p.modalEnded());
    });
    EXPECT_EQ(entrega.Edit5->text(), "1");
    EXPECT_EQ(entrega.Edit2->text(), "MARMORARIA SUL LTDA");
    EXPECT_TRUE(entrega.Edit2->isEnabled());
    EXPECT_EQ(entrega.janela->focusWidget(), entrega.Edit2);
    EXPECT_EQ(orcamento.Edit5->text(), "");

    // Closed without choosing: the first client by name.
    pesquisa(orcamento, [](TF_Pescliven&) {});
    EXPECT_EQ(orcamento.Edit5->text(), "2");
    EXPECT_EQ(orcamento.Edit2->text(), "ANA PEREIRA");

    // Nothing matches: code "0" and no name.
    pesquisa(orcamento, [&](TF_Pescliven& p) {
        // Typing searches at each keystroke: "x" and then "xy" match nothing, hence two messages.
        ui::test::type(p.Edit1, "xy");
        EXPECT_EQ(env.seams.prompts.count(pesquisa::kNenhumRegistro), 2);
    });
    EXPECT_EQ(orcamento.Edit5->text(), "0");
    EXPECT_EQ(orcamento.Edit2->text(), "");
}

TEST_F(Pescliven, OpensAtTheTopLeftCornerForAn800By600Screen)
{
    entra({});
    // Set after the login, when the main window exists, and before the search opens and takes its
    // position.
    env.main().CheckBox1->setChecked(true);
    Vendas vendas;
    pesquisa(vendas, [](TF_Pescliven& p) { EXPECT_EQ(p.pos(), QPoint(0, 0)); });
}

TEST_F(Pescliven, TheDetailSheetShowsTheClientUnderTheCursor)
{
    entra({});
    Vendas vendas;
    pesquisa(vendas, [&](TF_Pescliven& p) {
        p.Edit1->setText("sul");
        p.BitBtn2->click();
        EXPECT_FALSE(p.Panel1->isHidden());
        EXPECT_TRUE(p.EvDBGrid3D1->isHidden());
        QStringList valores;
        for (const ui::DBEdit* e : p.ficha) valores << e->text();
        // The whole list is compared, so a value in the wrong box fails too. Empty strings are
        // columns that client 1 leaves unset, and the birth date is shown as day/month/year.
        EXPECT_EQ(valores, (QStringList{"1", "MARMORARIA SUL LTDA", "RUA A", "", "VITORIA", "3333-1111", "", "", "", "",
                                        "05/04/1990", "11.222.333/0001-81", ""}));
        p.SpeedButton1->click();
        EXPECT_TRUE(p.Panel1->isHidden());
        EXPECT_FALSE(p.EvDBGrid3D1->isHidden());
        p.BitBtn2->click();
        p.Panel1DblClick();
        EXPECT_TRUE(p.Panel1->isHidden());
    });
    // Having looked at the detail sheet does not change the hand-over: the row under the cursor is
    // still the one given back.
    EXPECT_EQ(vendas.Edit5->text(), "1");
}

TEST_F(Pescliven, CadastroDeClientesNeedsPosition23AndTheNewClientIsListedFromTheNextSearch)
{
    entra({});
    Vendas vendas;
    pesquisa(vendas, [&](TF_Pescliven& p) {
        p.BitBtn3->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{rights::kNaoAtuorizado});
        EXPECT_FALSE(p.modalEnded());
    });
    // The refusal comes before the registry is opened, not from inside it.
    EXPECT_TRUE(env.seams.modals.opened().filter("TF_Clientes").isEmpty());

    env.addUser("00002", "BIA", "SENHA2", "N", comS({5, 23}));
    env.restartMainWindow();
    env.login("SENHA2");
    pesquisa(vendas, [&](TF_Pescliven& p) {
        // A second dialog runs inside the first, so its handler is registered here, before the
        // click on BitBtn3 that opens it.
        env.seams.modals.once<TF_Clientes>([&](TF_Clientes& c) {
            EXPECT_EQ(OrigemPesqFun, "2");
            EXPECT_EQ(c.owner(), &p);
            c.bt_inclui->click();
            ui::test::type(c.DBEdit2, "1");
            // The focus goes to the next box before the exit of DBEdit2 is run, the order a real
            // Tab gives.
            c.DBEdit6->setFocus();
            ui::test::leave(c.DBEdit2);
            ui::test::type(c.DBEdit6, "BRUNO NOVO");
            ui::test::type(c.DBEdit7, "52998224725");
            ui::test::type(c.DBEdit17, "1");
            ui::test::type(c.DBEdit21, "1");
            env.seams.prompts.answerYes("Confirma a gravação?");
            c.bt_grava->click();
            return ui::mrNone;
        });
        p.BitBtn3->click();
        EXPECT_FALSE(p.modalEnded());
        // Coming back from the registry does not refresh the list. BRUNO NOVO appears at the next
        // search, under code 21, the generator's 20 plus one.
        EXPECT_EQ(gridColumn(*p.EvDBGrid3D1, 1), (QStringList{"ANA PEREIRA", "MARMORARIA SUL LTDA", "ZECA"}));
        p.Edit1->setText("bruno");
        EXPECT_EQ(gridColumn(*p.EvDBGrid3D1, 0), QStringList{"21"});
    });
    EXPECT_EQ(vendas.Edit5->text(), "21");
    EXPECT_EQ(vendas.Edit2->text(), "BRUNO NOVO");
}
