// The installer registry with its search, and the printed installer list.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "operations/U_Pesqterc.h"
#include "operations/U_Relter.h"
#include "operations/U_Terceiros.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using kit::report::Document;
using kit::report::pageTexts;
using kit::test::AppEnv;
using namespace kit::test;
using kit::ui::test::gridColumn;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// Test fixture with three installers filled to different degrees: number 2 has every field the
// list prints, number 1 only a phone and a city, number 3 only a name. The registry test searches,
// alters and deletes among them, and the list tests derive from this struct to check how blank
// fields print.
struct Colocadores : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // The clock is fixed because the list header prints it: this moment comes back as
        // 12/12/2026 and 09:30:15 in kCabecalho.
        env.seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
        insere(Linha("TERCERIZADO")
                  .com("CODIGO", 1)
                  .com("NOME", "ZECA COLOCADOR")
                  .com("TELEFONE", "1111")
                  .com("CIDADE", "SERRA"));
        insere(Linha("TERCERIZADO")
                  .com("CODIGO", 2)
                  .com("NOME", "ANTONIO SILVA")
                  .com("ENDERECO", "RUA A, 10")
                  .com("BAIRRO", "CENTRO")
                  .com("CEP", "29000-000")
                  .com("CIDADE", "VITORIA")
                  .com("UF", "ES")
                  .com("TELEFONE", "3222-1111")
                  .com("CELULAR", "9999-0000")
                  .com("EMAIL", "Antonio@Mail.COM"));
        insere(Linha("TERCERIZADO").com("CODIGO", 3).com("NOME", "BENTO COLOCACOES"));
        // The generator stands at 7 although the highest code is 3, so the next installer must be
        // 8; a code taken as highest plus one would be 4.
        gerador(env.t, "GEN_TERCERIZADO_ID", 7);
        // This counter must still be 40 at the end of the registry test, which shows that an
        // include does not draw its code from here.
        codificador(env.t, "TERCEIROS", 40);
    }

    // The positions of the result are fixed by the list in the loop: include, alter, delete, save,
    // cancel, search, close. The expected lists in the tests must follow the same order.
    QList<bool> botoes(TF_Terceiros& f)
    {
        QList<bool> r;
        for (QToolButton* b : {f.bt_inclui, f.bt_alterar, f.bt_excluir, f.bt_grava, f.bt_cancela, f.bt_pesquisa, f.bt_sair})
            r << b->isEnabled();
        return r;
    }
};

}  // namespace

TEST_F(Colocadores, RegistryIsGuardedByItsMenuPosition)
{
    // Position 105 opens neither window, while the other tests log in with 108 and get in. Each
    // refused opener shows the message once, hence the two equal texts.
    env.loginWithRights({105});
    env.main().executaAbridor("ERCEIROS1Click");
    env.main().executaAbridor("ercerizados1Click");
    EXPECT_EQ(env.seams.prompts.texts(), QStringList({rights::kNaoAutorizado, rights::kNaoAutorizado}));
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
}

TEST_F(Colocadores, IncludeSearchAlterAndDeleteAnInstaller)
{
    env.loginWithRights({108});
    // A labour row that still names installer 1 after it is deleted.
    insere(Linha("COMICOLO").com("CODIGO", 1).com("CODCOL", 1).com("COLOCADOR", "ZECA COLOCADOR").com("CREDI", 50));

    env.abre("ERCEIROS1Click", F_Terceiros, [&](TF_Terceiros& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Colocadores");
        // Opens empty: only include, search and close are usable.
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");
        EXPECT_EQ(botoes(f), QList<bool>({true, false, false, false, false, true, true}));
        EXPECT_FALSE(f.DBEdit1->isEnabled());

        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        // During an edit only save and cancel work, so these buttons cannot close or reposition
        // the window with an edit pending.
        EXPECT_EQ(botoes(f), QList<bool>({false, false, false, true, true, false, false}));
        ui::test::type(f.DBEdit2, "CARLOS PEDRA");
        ui::test::type(f.DBEdit4, "CARIACICA");
        ui::test::type(f.DBEdit5, "ES");
        ui::test::type(f.DBEdit10, "Carlos@Pedra.COM");
        confirma(env.seams, f.bt_grava);
        EXPECT_FALSE(f.Query1.isEditing());
        EXPECT_EQ(f.DBEdit1->text(), "8");
        EXPECT_EQ(f.DBEdit2->text(), "CARLOS PEDRA");
        // The new record is on display, yet alter and delete stay off: a save returns the buttons
        // to their opening state.
        EXPECT_EQ(botoes(f), QList<bool>({true, false, false, false, false, true, true}));

        // The search lists by name, matches any part of it in any case, and
        // positions the registry on the grid's row when it closes.
        abreDialogo(env.seams, f.bt_pesquisa, F_Pesqterc, [&](TF_Pesqterc& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Tercerizados");
            EXPECT_TRUE(p.RadioButtons.empty());
            EXPECT_EQ(p.focusWidget(), p.Edit1);
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1),
                      QStringList({"ANTONIO SILVA", "BENTO COLOCACOES", "CARLOS PEDRA", "ZECA COLOCADOR"}));
            ui::test::type(p.Edit1, "coloca");
            // Both names contain the text after their first word, so a match on the start of the
            // name would find neither.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), QStringList({"BENTO COLOCACOES", "ZECA COLOCADOR"}));
            p.Query1.next();
            // Typed text is a bound value, never part of the statement.
            ui::test::type(p.Edit1, "x' or '1'='1");
            // No name contains that text, so the list comes out empty. As part of the statement,
            // its last condition would hold for every row and no message would appear.
            env.seams.prompts.expectShown("Nenhum registro encontrado!", Kind::Message);
            ui::test::type(p.Edit1, "coloca");
            // The new search starts on its first row, BENTO, so one step forward reaches ZECA,
            // code 1, the row the registry must show after closing.
            p.Query1.next();
        });
        EXPECT_EQ(f.DBEdit1->text(), "1");
        EXPECT_EQ(f.DBEdit2->text(), "ZECA COLOCADOR");
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());

        // An empty search positions nothing.
        abreDialogo(env.seams, f.bt_pesquisa, F_Pesqterc, [&](TF_Pesqterc& p) {
            ui::test::type(p.Edit1, "ninguem");
            env.seams.prompts.expectShown("Nenhum registro encontrado!", Kind::Message);
            EXPECT_EQ(p.DBGrid1->rowCount(), 0);
        });
        EXPECT_EQ(f.DBEdit2->text(), "ZECA COLOCADOR");

        // Alter keeps the code.
        f.bt_alterar->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        EXPECT_FALSE(f.bt_excluir->isEnabled());
        ui::test::type(f.DBEdit9, "98888-7777");
        confirma(env.seams, f.bt_grava);
        // Alter and delete come back only through a search.
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
        acha(env.seams, f.bt_pesquisa, F_Pesqterc, "zeca");
        EXPECT_EQ(f.DBEdit9->text(), "98888-7777");

        // Deleting an installer that labour rows still name is allowed; the
        // window is left empty.
        env.seams.prompts.answerYes("Confirma a exclusão?");
        // The answer is queued before the click because the prompt comes up, and is answered,
        // while the click is being handled.
        f.bt_excluir->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());

        // A cancelled include leaves the window empty too, nothing written.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "DESISTENTE");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_FALSE(f.Query1.active());
    });
    // The filter skips the three seeded codes. A single row proves both that the save wrote
    // installer 8, with its e-mail lowered, and that the cancelled DESISTENTE was not written.
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, CIDADE, UF, EMAIL from TERCERIZADO where CODIGO > 3"),
              (QList<QVariantList>{{8, "CARLOS PEDRA", "CARIACICA", "ES", "carlos@pedra.com"}}));
    EXPECT_EQ(env.t.scalar("select count(*) from TERCERIZADO where CODIGO = 1").toInt(), 0);
    // The labour row keeps the code and name of the deleted installer: the deletion neither
    // cascades nor clears them.
    EXPECT_EQ(env.t.rows("select CODCOL, COLOCADOR from COMICOLO"), (QList<QVariantList>{{1, "ZECA COLOCADOR"}}));
    EXPECT_EQ(env.t.scalar("select TERCEIROS from CODIFICADOR").toInt(), 40);
}

namespace {

struct ListaColocadores : Colocadores {
    kit::report::TestPreviewHost previews;

    // Returns the texts of all pages of the one document in the host, then empties it, so call
    // this once after each print and before the next.
    QStringList paginas()
    {
        EXPECT_EQ(previews.count(), 1);
        // EXPECT_EQ records a failure but goes on, so this return keeps last() from being called
        // without exactly one preview. The ASSERT macros cannot be used in a function that returns
        // a value.
        if (previews.count() != 1) return {};
        const Document& doc = previews.last();
        EXPECT_EQ(doc.pages.at(0).size, QSizeF(210, 297));
        QStringList todas;
        for (int p = 0; p < doc.pageCount(); ++p) todas += pageTexts(doc, p);
        previews.clear();
        return todas;
    }
};

const QStringList kCabecalho{"MARMORES ZUV", "Pag.: 1", "12/12/2026", "09:30:15", "Relação de Tercerizados"};

// Blank phone, mobile and e-mail fields print no text of their own, so the default `resto` holds
// only labels. A caller with a filled field passes the whole tail, as `zeca` does to put 1111
// after the first label.
QStringList bloco(const QString& codigoNome, const QString& endereco, const QStringList& resto = {"TELEFONE......:", "CELULAR:", "E-MAIL:"})
{
    return QStringList{"CODIGO/NOME:", codigoNome, "ENDEREÇO.....:", endereco} + resto;
}

}  // namespace

TEST_F(ListaColocadores, ListByNameOrCodeFramedWithTheEMailInLowerCase)
{
    env.loginWithRights({108});
    // The address line joins its fields with fixed separators that stay when a field is blank:
    // installer 1, with only a city, gives "-  CEP:  - SERRA-".
    const QStringList antonio = bloco("2 - ANTONIO SILVA", "RUA A, 10-CENTRO  CEP: 29000-000 - VITORIA-ES",
                                      {"TELEFONE......:", "3222-1111", "CELULAR:", "9999-0000", "E-MAIL:", "antonio@mail.com"});
    const QStringList bento = bloco("3 - BENTO COLOCACOES", "-  CEP:  - -");
    const QStringList zeca = bloco("1 - ZECA COLOCADOR", "-  CEP:  - SERRA-", {"TELEFONE......:", "1111", "CELULAR:", "E-MAIL:"});

    env.abre("ercerizados1Click", F_Relter, [&](TF_Relter& w) {
        EXPECT_EQ(w.caption(), "Relação de Tercerizados");
        EXPECT_EQ(w.RadioButton1->text(), "Em Ordem de Código");
        EXPECT_EQ(w.RadioButton2->text(), "Em Ordem Alfabética");
        EXPECT_TRUE(w.RadioButton2->isChecked());
        w.BitBtn1->click();
        // The document is inspected before paginas() runs, since that call clears the host.
        const Document& doc = previews.last();
        int molduras = 0;
        for (const auto& it : doc.pages[0].items)
            if (std::get_if<kit::report::ShapeItem>(&it)) ++molduras;
        EXPECT_EQ(molduras, 3);
        EXPECT_EQ(paginas(), kCabecalho + antonio + bento + zeca);

        w.RadioButton1->setChecked(true);
        w.BitBtn1->click();
        EXPECT_EQ(paginas(), kCabecalho + zeca + antonio + bento);
        w.BitBtn2->click();
    });
}

TEST_F(ListaColocadores, AnEmptyListStillPrintsAndALongOneHeadsOnlyItsFirstPage)
{
    env.loginWithRights({108});
    env.t.exec("delete from TERCERIZADO");
    env.abre("ercerizados1Click", F_Relter, [&](TF_Relter& w) {
        w.BitBtn1->click();
        // With no rows the list still prints one block, its code shown as 0 and its other fields
        // blank.
        EXPECT_EQ(paginas(), kCabecalho + bloco("0 - ", "-  CEP:  - -"));

        // The number is padded to three digits, as in COLOCADOR 001, so alphabetical order equals
        // code order. Eighty blocks take more than one page.
        for (int i = 1; i <= 80; ++i)
            insere(Linha("TERCERIZADO").com("CODIGO", i).com("NOME", QString("COLOCADOR %1").arg(i, 3, 10, QChar('0'))));
        w.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        const Document& doc = previews.last();
        ASSERT_GT(doc.pageCount(), 1);
        EXPECT_EQ(pageTexts(doc, 0).mid(0, 5), kCabecalho);
        EXPECT_EQ(pageTexts(doc, 1).value(0), "CODIGO/NOME:");
        EXPECT_FALSE(pageTexts(doc, 1).contains("Relação de Tercerizados"));
        previews.clear();
    });
}
