// The registry window and the search dialog as every registry uses them,
// on two small windows built here the way the registries are: a list
// window over the product groups and a single-record window over the masons,
// whose codes come from a counter.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "forms/Pesquisa.h"
#include "forms/Registro.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using kit::db::DatasetState;
using kit::db::FieldType;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;

namespace {

// Makes an edit bound to one column of `ds`. It has no parent yet: both window constructors below
// pass the result on to adicionaCampo. The object name is set by hand because the edit is created
// in code.
kit::ui::DBEdit* campo(kit::ui::DataSource* ds, const char* nome, const char* coluna)
{
    auto* e = new kit::ui::DBEdit;
    e->setObjectName(nome);
    e->setDataSource(ds);
    e->setDataField(coluna);
    return e;
}

// --- A list window over GRUPOS ------------------------------------------------

QString modoLista;
class JanelaLista;
// Points at the open list window, so that the search dialog can find the query to move. The
// window's destructor sets it back to null. It is declared ahead of the class because the class
// itself refers to it.
JanelaLista* F_Lista = nullptr;

class JanelaLista : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    // Static because its result goes to the base constructor, at a moment when no JanelaLista
    // exists yet to call a member on.
    static registro::Desenho desenhoLista()
    {
        auto d = registro::Desenho::lista();
        d.posInclui = 8;
        d.posAltera = 14;
        d.posExclui = 20;
        d.guardaCampos = true;
        // All five moments get the same value. The tests see its effect after opening, searching,
        // saving and cancelling: the edits are blank although the query still stands on a row and
        // the grid still shows the list.
        d.aoMostrar = d.aoPesquisar = d.aoGravar = d.aoCancelar = d.aoExcluir = registro::Apaga::ChaveEPrimeiro;
        return d;
    }
    // The SQL, the required column and the generator are set up on Query1 first; then come the
    // edits, and last the base class's own pointers to them. desenhoLista() has already been
    // handed over by the time this body runs.
    explicit JanelaLista(QWidget* owner) : ManutencaoCadastro(owner, desenhoLista(), modoLista)
    {
        Query1.setSql("select * from GRUPOS order by DESCRICAO");
        // Required, so a save with an empty description fails before the row is stored: the
        // dataset stays in Insert and the focus goes to DBEdit2.
        Query1.declareField("DESCRICAO", FieldType::Text, 40).setRequired(true);
        kit::db::UpdateSql u;
        // The OLD_ parameter carries the key as it was read, so the statement finds the stored
        // row. CODIGO is not in the set list: an alteration never changes a group's code.
        u.modifySql = "update GRUPOS set DESCRICAO = :DESCRICAO where CODIGO = :OLD_CODIGO";
        u.insertSql = "insert into GRUPOS (CODIGO, DESCRICAO) values (:CODIGO, :DESCRICAO)";
        u.deleteSql = "delete from GRUPOS where CODIGO = :OLD_CODIGO";
        Query1.setUpdateSql(u);
        // New rows take their code from the generator. SetUp leaves it at 40, so the first group
        // included in a test gets 41.
        Query1.setGeneratorField("CODIGO", "GEN_GRUPOS_ID");
        DBEdit1 = campo(DataSource1, "DBEdit1", "CODIGO");
        // The code comes from the generator, so it is never typed. Being absent from
        // camposGuardados, this edit stays disabled while a row is included, when DBEdit2 is
        // enabled.
        DBEdit1->setEnabled(false);
        DBEdit2 = campo(DataSource1, "DBEdit2", "DESCRICAO");
        adicionaCampo("CÓDIGO", DBEdit1);
        adicionaCampo("DESCRIÇÃO", DBEdit2);
        campoChave = DBEdit1;
        campoInicial = DBEdit2;
        // With guardaCampos set, these edits are disabled while the window browses and enabled
        // while a row is included or altered.
        camposGuardados = {DBEdit2};
        DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    }
    ~JanelaLista() override
    {
        // The comparison matters when the pointer already names another window: destroying this
        // one must not clear that one's entry.
        if (F_Lista == this) F_Lista = nullptr;
    }
    kit::ui::DBEdit* DBEdit1;
    kit::ui::DBEdit* DBEdit2;

protected:
    // Only declared here, since the body needs the complete PesquisaLista, which in turn uses
    // F_Lista's Query1 and so needs this class complete.
    void abrePesquisa() override;
};

// The search dialog of the list window. It runs its own query and passes back no row, just the
// key, which devolve then looks up in the window's query.
class PesquisaLista : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    static pesquisa::Desenho desenhoPesquisa()
    {
        pesquisa::Desenho d;
        d.legenda = "Pesquisa de Grupos";
        d.consultaInicial = "SELECT * FROM GRUPOS ORDER BY DESCRICAO";
        d.selecao = "SELECT * FROM GRUPOS";
        d.colunas = {{"DESCRICAO", {}}};
        d.ordem = "Order By DESCRICAO";
        d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "NOME"}};
        return d;
    }
    explicit PesquisaLista(QWidget* owner) : PesquisaIncremental(owner, desenhoPesquisa()) {}

protected:
    // Moves the window's query to the row with the key chosen in the dialog. The test on F_Lista
    // keeps a null window pointer from being dereferenced.
    void devolve(const QVariant& chave) override { localiza(F_Lista ? &F_Lista->Query1 : nullptr, "CODIGO", chave); }
};
PesquisaLista* F_PesquisaLista = nullptr;

void JanelaLista::abrePesquisa() { kit::ui::runModal<PesquisaLista>(this, F_PesquisaLista); }

// --- A single-record window over PEDREIRO, codes from a counter -----------------

QString modoFicha;
class JanelaFicha;
// The same arrangement as F_Lista: set while the window is open, read by the search dialog,
// cleared by the destructor.
JanelaFicha* F_Ficha = nullptr;

// The single-record counterpart of JanelaLista. Its query stays closed until a search or an
// include opens it, and is closed again after a cancel or a delete. New codes come from a counter
// column instead of a generator.
class JanelaFicha : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    static registro::Desenho desenhoFicha()
    {
        auto d = registro::Desenho::ficha();
        d.posInclui = 91;
        d.posAltera = 92;
        d.posExclui = 93;
        // Replaces the wording shown when a right is refused. The list window leaves this unset
        // and shows rights::kNaoAutorizado, so the two windows differ on purpose in the refusal
        // test.
        d.recusa = rights::kNaoAtuorizado;
        // Names the column of CODIFICADOR that numbers new rows. SetUp puts 41 there, so the first
        // saved row becomes 42 and the counter then reads 42 as well.
        d.contador = "PEDREIRO";
        d.guardaCampos = true;
        return d;
    }
    // No setGeneratorField here: the key is filled from the counter named in desenhoFicha(). NOME
    // is declared without setRequired, unlike DESCRICAO in the list window.
    explicit JanelaFicha(QWidget* owner) : ManutencaoCadastro(owner, desenhoFicha(), modoFicha)
    {
        Query1.setSql("select * from PEDREIRO");
        Query1.declareField("NOME", FieldType::Text, 50);
        kit::db::UpdateSql u;
        u.modifySql = "update PEDREIRO set NOME = :NOME, TELEFONE = :TELEFONE where CODIGO = :OLD_CODIGO";
        u.insertSql = "insert into PEDREIRO (CODIGO, NOME, TELEFONE) values (:CODIGO, :NOME, :TELEFONE)";
        u.deleteSql = "delete from PEDREIRO where CODIGO = :OLD_CODIGO";
        Query1.setUpdateSql(u);
        DBEdit1 = campo(DataSource1, "DBEdit1", "CODIGO");
        DBEdit1->setEnabled(false);
        DBEdit2 = campo(DataSource1, "DBEdit2", "NOME");
        DBEdit3 = campo(DataSource1, "DBEdit3", "TELEFONE");
        adicionaCampo("Código", DBEdit1);
        adicionaCampo("Nome", DBEdit2);
        adicionaCampo("Telefone", DBEdit3);
        campoChave = DBEdit1;
        campoInicial = DBEdit2;
        camposGuardados = {DBEdit2, DBEdit3};
    }
    ~JanelaFicha() override
    {
        // As in the list window, clears the pointer only if it still names this window.
        if (F_Ficha == this) F_Ficha = nullptr;
    }
    kit::ui::DBEdit* DBEdit1;
    kit::ui::DBEdit* DBEdit2;
    kit::ui::DBEdit* DBEdit3;

protected:
    void abrePesquisa() override;
};

class PesquisaFicha : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    static pesquisa::Desenho desenhoPesquisa()
    {
        pesquisa::Desenho d;
        d.legenda = "Pesquisa de Mestre de Obras / Pedreiro";
        d.rotulo = "Descrição:";
        // Sets the Qt object name alone; in C++ the text box is still reached as Edit1. The search
        // test checks that the two differ.
        d.nomeTexto = "Edit3";
        d.nomeGrade = "EvDBGrid3D2";
        d.gradeAlternada = true;
        d.transacaoPropria = true;
        d.consultaInicial = "Select * from PEDREIRO Order By Nome";
        d.selecao = "SELECT * FROM PEDREIRO ";
        // Each entry is a column that can be searched, with the caption of its radio button. The
        // first is chosen when the dialog opens: index 0 searches names, index 1 telephones.
        d.colunas = {{"NOME", "Por Nome:"}, {"TELEFONE", "Por Telefone"}};
        d.ordem = "Order By Nome";
        d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME"}, {"TELEFONE"}};
        return d;
    }
    explicit PesquisaFicha(QWidget* owner) : PesquisaIncremental(owner, desenhoPesquisa()) {}

protected:
    void devolve(const QVariant& chave) override { localiza(F_Ficha ? &F_Ficha->Query1 : nullptr, "CODIGO", chave); }
};
PesquisaFicha* F_PesquisaFicha = nullptr;

void JanelaFicha::abrePesquisa() { kit::ui::runModal<PesquisaFicha>(this, F_PesquisaFicha); }

// --- Fixture ------------------------------------------------------------------------

struct Registro : RegistriesFixture<AppEnv> {
    // The codes deliberately run against the alphabet: sorted by name, the groups read GRANITO
    // (2), MARMORE (1), QUARTZITO (3), and the masons ANTONIO (8), JOSE (7). A test that confused
    // code order with list order would fail. The generator and the counter start far above these
    // codes, so a new row cannot collide by accident.
    void SetUp() override
    {
        insere(Linha("GRUPOS").com("CODIGO", 1).com("DESCRICAO", "MARMORE"));
        insere(Linha("GRUPOS").com("CODIGO", 2).com("DESCRICAO", "GRANITO"));
        insere(Linha("GRUPOS").com("CODIGO", 3).com("DESCRICAO", "QUARTZITO"));
        gerador(env.t, "GEN_GRUPOS_ID", 40);
        insere(linhas::pedreiro(7, "JOSE").com("TELEFONE", "3333-0000"));
        insere(linhas::pedreiro(8, "ANTONIO").com("TELEFONE", "3333-1111"));
        codificador(env.t, "PEDREIRO", 41);
    }

    // Logs in a user who holds just the rights in `libera`. The user has to be stored before the
    // login that looks for it, and the windows are opened from the main window, so this comes
    // before abreJanela.
    void entra(const QString& libera)
    {
        env.addUser("00001", "ANA", "SENHA1", "N", libera);
        env.startMainWindow();
        env.login("SENHA1");
    }
    // 140 grants reach past the highest position used here, 93 for deleting in the single-record
    // window.
    void entraComTudo() { entra(QString(140, 'S')); }

    // The search dialog picks the row of `chave` (or stays on its first row).
    template <class P>
    void pesquisaEscolhe(int chave = 0)
    {
        // Only registers a handler for the next dialog of type P, so it must be called before the
        // click that opens the dialog. The handler merely moves the cursor and closes with mrNone,
        // because the dialog hands back its current row whatever the result. Codes start at 1,
        // which leaves 0 free to mean "do not move".
        env.seams.modals.once<P>([chave](P& p) {
            if (chave) p.Query1.locate("CODIGO", chave);
            return ui::mrNone;
        });
    }

    // Reads the table itself, not the window's dataset. The result is null when no such group
    // exists, which is how the deletion test tells that the row is gone.
    QVariant grupo(int codigo) { return env.t.scalar("select DESCRICAO from GRUPOS where CODIGO = :C", {{"C", codigo}}); }
    int contaGrupos() { return env.t.scalar("select count(*) from GRUPOS").toInt(); }
    int contador() { return env.t.scalar("select PEDREIRO from CODIFICADOR").toInt(); }
};

// Expected state of the toolbar. The tests fill it by position, so changing the order of these
// fields would silently change the meaning of every brace list: {true, false, false, false, false,
// true, true} is include, search and close enabled and the rest disabled.
struct Botoes {
    bool inclui, altera, exclui, grava, cancela, pesquisa, sai;
};

void confereBotoes(const registro::ManutencaoCadastro& f, const Botoes& b, const char* onde)
{
    // A failure below would point at this helper and not at the step being checked; the trace adds
    // the name of that step. EXPECT rather than ASSERT lets one run report all the wrong buttons.
    SCOPED_TRACE(onde);
    EXPECT_EQ(f.bt_inclui->isEnabled(), b.inclui);
    EXPECT_EQ(f.bt_alterar->isEnabled(), b.altera);
    EXPECT_EQ(f.bt_excluir->isEnabled(), b.exclui);
    EXPECT_EQ(f.bt_grava->isEnabled(), b.grava);
    EXPECT_EQ(f.bt_cancela->isEnabled(), b.cancela);
    EXPECT_EQ(f.bt_pesquisa->isEnabled(), b.pesquisa);
    EXPECT_EQ(f.bt_sair->isEnabled(), b.sai);
}

}  // namespace

// --- List layout ------------------------------------------------------------------

TEST_F(Registro, ListOpensOnTheWholeTableWithBlankEditsAndIncludesWithTheGeneratorsKey)
{
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) {
        ASSERT_EQ(f.DBGrid1->rowCount(), 3);
        EXPECT_EQ(f.DBGrid1->cellText(0, 1), "GRANITO");
        EXPECT_EQ(f.DBGrid1->cellText(2, 1), "QUARTZITO");
        EXPECT_EQ(f.DBEdit1->text(), "");
        EXPECT_EQ(f.DBEdit2->text(), "");
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        EXPECT_EQ(f.bt_inclui->text(), "&Incluir");
        EXPECT_EQ(f.bt_inclui->property("tag").toInt(), 1);
        EXPECT_EQ(f.bt_sair->property("tag").toInt(), 7);
        confereBotoes(f, {true, false, false, false, false, true, true}, "opened");

        f.bt_inclui->click();
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_TRUE(f.DBEdit2->isEnabled());
        EXPECT_FALSE(f.DBEdit1->isEnabled());
        EXPECT_FALSE(f.DBGrid1->isEnabled()) << "the list stands still while a row is edited";
        confereBotoes(f, {false, false, false, true, true, false, false}, "including");

        ui::test::type(f.DBEdit2, "ONIX");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        // Committed at once: another workstation sees it while the window is open.
        EXPECT_EQ(grupo(41), "ONIX");
        // The cursor stays on the saved row even though the edits are blank, and the dataset knows
        // the key that the generator gave: 40 + 1.
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 41);
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        EXPECT_EQ(f.DBEdit2->text(), "") << "blanked after the save";
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        confereBotoes(f, {true, false, false, false, false, true, true}, "saved");
    });
}

TEST_F(Registro, ANoLeavesTheRowInEditingWithWhatWasTypedAndAYesCarriesOut)
{
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "ONIX");

        env.seams.prompts.answerNo("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.answerNo("Cancelar a edição?");
        f.bt_cancela->click();
        // Neither "No" ended the editing, so the next click on save works on the same new row.
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.DBEdit2->text(), "ONIX") << "a declined save or cancel blanks nothing";
        EXPECT_EQ(contaGrupos(), 3);

        // The row saved afterwards holds what the edits show.
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // Still 41, the first number after 40: declining the save and the cancel did not cost a
        // second code.
        EXPECT_EQ(grupo(41), "ONIX");

        // Cancel with Yes drops a new row and leaves nothing behind.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "TRAVERTINO");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        EXPECT_EQ(f.DBEdit2->text(), "");
        EXPECT_EQ(contaGrupos(), 4);
    });
    // Checked again once the window is closed, in case closing it had committed the row that was
    // cancelled.
    EXPECT_EQ(env.t.scalar("select count(*) from GRUPOS where DESCRICAO = 'TRAVERTINO'").toInt(), 0);
}

TEST_F(Registro, SearchEnablesAlterAndDeleteWhichActOnTheChosenRow)
{
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) {
        pesquisaEscolhe<PesquisaLista>(1);
        f.bt_pesquisa->click();
        // The query stands on the chosen group although the edit checked next is empty; alter and
        // delete work on this row, not on the text shown.
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 1);
        EXPECT_EQ(f.DBEdit2->text(), "") << "blanked after the search";
        confereBotoes(f, {true, true, true, false, false, true, true}, "after the search");

        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        // Starting the alteration fills the edits again from the current row.
        EXPECT_EQ(f.DBEdit2->text(), "MARMORE");
        confereBotoes(f, {false, false, false, true, true, false, false}, "altering");
        ui::test::type(f.DBEdit2, "MARMORE BRANCO");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(grupo(1), "MARMORE BRANCO");
        EXPECT_EQ(contaGrupos(), 3);

        // Delete: a "No" changes nothing, a "Yes" removes the row.
        pesquisaEscolhe<PesquisaLista>(2);
        // A new search is needed here, because the save above disabled alter and delete again.
        f.bt_pesquisa->click();
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_EQ(contaGrupos(), 3);
        // After a "No" the choice of row still holds, so the second click needs no new search.
        EXPECT_TRUE(f.bt_excluir->isEnabled());
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(grupo(2).isNull());
        EXPECT_EQ(f.DBGrid1->rowCount(), 2);
        confereBotoes(f, {true, false, false, false, false, true, true}, "deleted");
    });
}

TEST_F(Registro, ARequiredColumnLeftEmptyKeepsTheRowInEditingWithTheFocusOnItsEdit)
{
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) {
        f.bt_inclui->click();
        // Moves the focus off the edit first; otherwise the focus check below would pass even if
        // the refused save did not move it.
        f.bt_inclui->setFocus();
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.expectShown(QString::fromUtf8("O campo \"DESCRIÇÃO\" precisa ser preenchido."), Kind::ErrorBox);
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);

        ui::test::type(f.DBEdit2, "ONIX");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(grupo(41), "ONIX");
    });
}

TEST_F(Registro, ClosingWhileEditingDropsTheRowAndRollsBack)
{
    entraComTudo();
    kit::db::Transaction* tr = nullptr;
    abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) {
        tr = &f.IBTransaction1;
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "ONIX");
        EXPECT_FALSE(f.bt_sair->isEnabled()) << "the toolbar cannot close a window with an unsaved row";
        f.close();   // the close box
        // Closing drops the unsaved row by shutting the query and ending the transaction. Both are
        // checked inside the handler, while the window object still exists.
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.IBTransaction1.active());
    });
    EXPECT_EQ(contaGrupos(), 3);
}

TEST_F(Registro, RefusedRightsShowTheWindowsWordsAndChangeNothing)
{
    struct Caso {
        bool ficha;
        QString libera;
        QString recusa;
    };
    // One user without rights serves both windows, so the cases differ only in the window opened
    // and the words expected.
    const Caso casos[] = {
        {false, comS({}), rights::kNaoAutorizado},
        {true, comS({}), rights::kNaoAtuorizado},
    };
    entra(comS({}));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha ? "single record" : "list");
        // Takes the base class, so the same steps run on both windows; only the search dialog has
        // to be chosen by type.
        auto tenta = [&](registro::ManutencaoCadastro& f) {
            // A search (nobody's right) makes alter and delete available.
            if (c.ficha) pesquisaEscolhe<PesquisaFicha>();
            else pesquisaEscolhe<PesquisaLista>();
            // Needed first: alter and delete are disabled on opening, and click() on a disabled Qt
            // button does nothing, so their refusals would never be shown.
            f.bt_pesquisa->click();
            for (QToolButton* b : {f.bt_inclui, f.bt_alterar, f.bt_excluir}) {
                b->click();
                EXPECT_EQ(env.seams.prompts.last(), c.recusa) << b->objectName().toStdString();
                EXPECT_FALSE(f.Query1.isEditing());
            }
            // One refusal for each of the three buttons. The list is then cleared so that the
            // second window is counted from zero.
            EXPECT_EQ(env.seams.prompts.count(c.recusa), 3);
            env.seams.prompts.clearShown();
        };
        if (c.ficha)
            abreJanela(env.seams, &env.main(), F_Ficha, [&](JanelaFicha& f) { tenta(f); });
        else
            abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) { tenta(f); });
    }
    EXPECT_EQ(contaGrupos(), 3);
    EXPECT_EQ(env.t.scalar("select count(*) from PEDREIRO").toInt(), 2);
}

TEST_F(Registro, AFailedCommitRollsBackTellsTheUserAndShowsWhatTheDatabaseHolds)
{
    // The server refuses to commit a transaction that holds a group named
    // FALHA or that has deleted the group 2. (Attachments made before the
    // trigger do not run it: the program's connection is made again.)
    env.t.exec("create exception E_FALHA 'falha no commit'");
    // A commit trigger sees the changes of the transaction being committed. The insert or delete
    // therefore succeeds as a statement and only the commit fails, which is the path under test.
    // With group 2 present and no FALHA, as SetUp leaves the table, other commits pass.
    env.t.exec("create trigger TR_FALHA on transaction commit as begin "
               "if (exists(select 1 from GRUPOS where DESCRICAO = 'FALHA') or "
               "not exists(select 1 from GRUPOS where CODIGO = 2)) then exception E_FALHA; end");
    DM->IBDatabase1.close();
    DM->IBDatabase1.open();
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Lista, [&](JanelaLista& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "FALHA");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // A failed commit is told with a plain message, while a row that cannot be stored, as with
        // the empty required column, gets an error box and stays in editing.
        env.seams.prompts.expectShown("Houve erro na gravação!", Kind::Message);
        EXPECT_EQ(contaGrupos(), 3);
        EXPECT_EQ(f.DBGrid1->rowCount(), 3) << "no row that the database does not hold";

        pesquisaEscolhe<PesquisaLista>(2);
        f.bt_pesquisa->click();
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        env.seams.prompts.expectShown("Houve erro na exclusão!", Kind::Message);
        EXPECT_EQ(grupo(2), "GRANITO");
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 2) << "back on the row that could not go";

        // The window goes on working.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "ONIX");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // 3 + 1: ONIX goes in, and the rows of the two failed transactions leave no trace that
        // would make the trigger refuse this commit.
        EXPECT_EQ(contaGrupos(), 4);
    });
}

// --- Single-record layout and counter ------------------------------------------------

TEST_F(Registro, SingleRecordOpensEmptyAndIsEmptyAgainAfterDeleteOrCancel)
{
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Ficha, [&](JanelaFicha& f) {
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");
        EXPECT_FALSE(f.DBNavigator1->button(ui::DBNavigator::Button::Next)->isEnabled());
        confereBotoes(f, {true, false, false, false, false, true, true}, "opened");

        // The search makes alter and delete available even when it found nothing.
        env.seams.modals.once<PesquisaFicha>([&](PesquisaFicha& p) {
            // Runs while the dialog is open on top of the window, so the global pointer is used to
            // look at the toolbar underneath.
            EXPECT_FALSE(F_Ficha->bt_inclui->isEnabled()) << "include waits for the search";
            ui::test::type(p.Edit1, "ZZZ");
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        confereBotoes(f, {true, true, true, false, false, true, true}, "after a search that found nothing");

        pesquisaEscolhe<PesquisaFicha>(8);
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit2->text(), "ANTONIO");
        f.bt_alterar->click();
        ui::test::type(f.DBEdit2, "ANTONIO CARLOS");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        // Here a cancel closes the query; in the list window the same action goes back to Browse
        // with the rows still listed.
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");

        // The cancel closed the query, so the row must be found again before it can be deleted.
        pesquisaEscolhe<PesquisaFicha>(8);
        f.bt_pesquisa->click();
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");
        confereBotoes(f, {true, false, false, false, false, true, true}, "deleted");
    });
    EXPECT_EQ(env.t.rows("select CODIGO, NOME from PEDREIRO"), (QList<QVariantList>{{7, "JOSE"}}));
}

TEST_F(Registro, ACounterWindowNumbersANewRowFromTheCounterAndGivesTheCodeBackWhenTheRowFails)
{
    entraComTudo();
    // Occupies the second code the counter will give. Starting at 41, the first save draws 42 and
    // succeeds, and the next draws 43 and collides with this row.
    insere(linhas::pedreiro(43, "OCUPA O 43"));
    abreJanela(env.seams, &env.main(), F_Ficha, [&](JanelaFicha& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "PEDRO");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // The single record stays on show after a save, so its new code can be read from the edit.
        EXPECT_EQ(f.DBEdit1->text(), "42");
        EXPECT_EQ(env.t.scalar("select NOME from PEDREIRO where CODIGO = 42"), "PEDRO");
        EXPECT_EQ(contador(), 42);

        // An alteration keeps its code and the counter.
        pesquisaEscolhe<PesquisaFicha>(42);
        f.bt_pesquisa->click();
        f.bt_alterar->click();
        ui::test::type(f.DBEdit3, "9999-0000");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(env.t.scalar("select TELEFONE from PEDREIRO where CODIGO = 42"), "9999-0000");
        EXPECT_EQ(contador(), 42);

        // The next code is taken: the server refuses the row, the row stays
        // in editing, and the counter is not left one higher.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "PAULO");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        ASSERT_EQ(env.seams.prompts.shown().back().kind, Kind::ErrorBox);
        env.seams.prompts.texts();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        // The draw of 43 was undone together with the refused row; a counter left at 43 would have
        // lost a number for a row that was never stored.
        EXPECT_EQ(contador(), 42);
        EXPECT_EQ(f.DBEdit2->text(), "PAULO");

        // Another workstation can draw meanwhile: the counter row is not held.
        auto outra = env.t.connect();
        kit::db::Transaction tr(outra.get());
        // With nowait, the update fails at once instead of waiting if the window's transaction
        // still holds the counter row. Success therefore shows that the refused save released it.
        tr.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query q(outra.get(), &tr);
        q.setSql("update CODIFICADOR set PEDREIRO = PEDREIRO + 1 returning PEDREIRO");
        q.open();
        EXPECT_EQ(q.fieldByName("PEDREIRO").asInt(), 43);
        // Committed so that the window's next draw starts from 43. The retry below then gets 44,
        // past both the occupied code and the number drawn here.
        tr.commit();

        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(env.t.scalar("select NOME from PEDREIRO where CODIGO = 44"), "PAULO");
        EXPECT_EQ(contador(), 44);
    });
}

TEST_F(Registro, AlterOnAnEmptyTableStartsANewRowThatStillTakesACounterCode)
{
    // Done before the login, so the window never sees the seeded masons.
    env.t.exec("delete from PEDREIRO");
    entraComTudo();
    abreJanela(env.seams, &env.main(), F_Ficha, [&](JanelaFicha& f) {
        // The search finds nothing, yet makes alter available.
        pesquisaEscolhe<PesquisaFicha>();
        f.bt_pesquisa->click();
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        // The mode says "2", altering, but with no row to alter the dataset is inserting. The
        // counter must follow the dataset's state; going by the mode would leave the new row
        // without a code.
        ASSERT_EQ(f.Query1.state(), DatasetState::Insert);
        ui::test::type(f.DBEdit2, "PEDRO");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
    });
    // The confirmation is the only text shown: opening and closing the search on an empty table
    // without typing gives no "nothing found" message.
    EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Confirma a gravação?"});
    EXPECT_EQ(env.t.rows("select CODIGO, NOME from PEDREIRO"), (QList<QVariantList>{{42, "PEDRO"}}));
    EXPECT_EQ(contador(), 42);
}

// --- Search dialog ---------------------------------------------------------------------

TEST_F(Registro, SearchMatchesTheChosenColumnAndHandsBackTheRowUnderTheCursorOnAnyClose)
{
    entraComTudo();
    // Shares the ending 1111 with ANTONIO but not with JOSE, so a telephone search has two hits,
    // and the second can be picked to prove that the cursor, not the first row, decides.
    insere(linhas::pedreiro(9, "JOÃO").com("TELEFONE", "4444-1111"));
    abreJanela(env.seams, &env.main(), F_Ficha, [&](JanelaFicha& f) {
        env.seams.modals.once<PesquisaFicha>([&](PesquisaFicha& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Mestre de Obras / Pedreiro");
            EXPECT_EQ(p.Edit1->objectName(), "Edit3");
            EXPECT_EQ(p.Label1->text(), "Descrição:");
            EXPECT_TRUE(p.RadioButtons.at(0)->isChecked());
            // Whole table, by name.
            EXPECT_EQ(p.DBGrid1->rowCount(), 3);
            EXPECT_EQ(p.DBGrid1->cellText(0, 1), "ANTONIO");

            // Switching the column does not search; the next keystroke does.
            p.RadioButtons.at(1)->setChecked(true);
            EXPECT_EQ(p.DBGrid1->rowCount(), 3);
            // Matches inside the number, not just at its start: 3333-1111 and 4444-1111 are found,
            // 3333-0000 is not. The hits still come in name order, since the dialog's order does
            // not depend on the column searched.
            ui::test::type(p.Edit1, "1111");
            EXPECT_EQ(p.DBGrid1->rowCount(), 2);
            EXPECT_EQ(p.DBGrid1->cellText(0, 1), "ANTONIO");
            EXPECT_EQ(p.DBGrid1->cellText(1, 1), "JOÃO");
            // Row 1 is JOÃO. No button is pressed and no result is set, so the row under the
            // cursor is all the dialog has to hand back.
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(1, 1));
            return ui::mrNone;   // the close box
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit2->text(), "JOÃO");
    });
    env.seams.prompts.expectNothingShown();
}

#include "test_registro.moc"
