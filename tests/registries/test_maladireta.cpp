// The mailing window: the user's list picked by hand or by birthday, and its
// labels and birthday list.
#include "app/U_Abertura.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/DBGrid.h"
#include "registries/U_Etiqueta.h"
#include "registries/U_Mdireta1.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QRadioButton>

using kit::report::Document;
using kit::report::pageTexts;
using kit::test::AppEnv;
using namespace kit::test;
using kit::test::comS;
using kit::ui::test::gridColumn;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// Every test starts from the same rows in the four registries, one list row owned by another
// connection, and a user already logged in. Tests open the window through env.abre, act on it
// inside the callback and compare what is stored in X_CARTA, what the window shows and what lands
// in previews.
struct MalaDireta : RegistriesFixture<AppEnv> {
    // Keeps the documents the window previews. Tests clear it between prints, so that a count of 1
    // means the last click made exactly one document.
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        insere(linhas::cliente(1, "ANA")
                  .com("CLI_ENDERECO", "RUA A")
                  .com("CLI_BAIRRO", "CENTRO")
                  .com("CLI_CIDADE", "VITORIA")
                  .com("CLI_UF", "ES")
                  .com("CLI_CEP", "29000-000")
                  .com("CLI_CPF", "123.456.789-09")
                  .com("CLI_DATA_NASC", QDate(1980, 3, 5))
                  .com("CLI_TELEFONE", "3222-0001")
                  .com("CLI_CELULAR", "9999-0001")
                  .com("CLI_EMAIL", "ana@x.com"));
        // Born on 29/02; no postal code.
        insere(linhas::cliente(2, "BETO").com("CLI_CPF", "987.654.321-00").com("CLI_DATA_NASC", QDate(1988, 2, 29)));
        // No tax number: never taken by birthday.
        insere(linhas::cliente(3, "CIDA").com("CLI_DATA_NASC", QDate(1990, 3, 10)));
        // DANI and EDU are born one day apart, 20 and 21 March, so a range ending on day 20 must
        // take the first and leave the second.
        insere(linhas::cliente(4, "DANI").com("CLI_CPF", "111.222.333-96").com("CLI_DATA_NASC", QDate(1970, 3, 20)));
        insere(linhas::cliente(5, "EDU").com("CLI_CPF", "111.222.333-96").com("CLI_DATA_NASC", QDate(1970, 3, 21)));
        // With a tax number but no birth date, FABI can only enter the list by hand.
        insere(linhas::cliente(6, "FABI").com("CLI_CPF", "111.222.333-96"));
        insere(linhas::arquiteto(1, "ARQ UM").com("CEP", "29100-000").com("DTNAS", QDate(1975, 3, 15)));
        // The postal code is an empty text here, while contact 2 has none set; both are expected
        // in the list as 00000-000.
        insere(linhas::fornecedor(1, "FORNECEDOR UM").com("CEP", "").com("TELEFONE", "3000"));
        insere(linhas::contato(1, "CONTATO COM CEP").com("CEP", "29200-000").com("EMAIL", "c@x"));
        insere(linhas::contato(2, "CONTATO SEM CEP"));
        // The list of another copy of the program, still running (the
        // test's own connection), is never touched.
        outra = data::copiaDaConexao(env.t.db());
        insere(Linha("X_CARTA").com("COD", 900).com("NOME", "DE OUTRO").com("USUARIO", outra));
        // Starts the generator above the 900 written by hand, so a code drawn from it cannot meet
        // that row's.
        gerador(env.t, "GEN_X_CARTA_ID", 1000);
        env.addUser("00001", "ANA", "SENHA1", "N", comS({70}));
        env.startMainWindow();
        env.login("SENHA1");
    }

    // Uses click() because it signals even when the button is already on, which setChecked() would
    // not. Tests rely on this to start the list again for the same registry.
    void escolhe(TF_Mdireta1&, QRadioButton* botao) { botao->click(); }

    // Puts the registry's cursor on the row, then calls the double-click handler directly. The
    // handler is not told which query to read, so the tests choose the matching registry with
    // escolhe first. A failed locate ends only this helper, not the test that called it.
    void pega(TF_Mdireta1& f, kit::db::Query& t, const QString& campo, int codigo)
    {
        ASSERT_TRUE(t.locate(campo, codigo));
        f.GradeCadastroDblClick();
    }

    // The boxes are not numbered in the order they are read: Edit8 is the first day, Edit9 the
    // last and Edit7 the month. They are texts, so a leading zero matters.
    void aniversariantes(TF_Mdireta1& f, const QString& de, const QString& ate, const QString& mes)
    {
        f.Edit8->setText(de);
        f.Edit9->setText(ate);
        f.Edit7->setText(mes);
        f.BitBtn3->click();
    }

    // Reads the table itself, not the grid, and only the rows of the current session. Ordering by
    // COD gives the rows in the order they were added, which the expected lists depend on.
    QList<QVariantList> lista(const QString& colunas = "NOME")
    {
        return env.t.rows("select " + colunas + " from X_CARTA where USUARIO = :U order by COD",
                          {{"U", data::sessao().copia}});
    }

    // Owner number of the foreign row, filled in SetUp and used to find that row again after the
    // window has closed.
    int outra = 0;
};

}  // namespace

TEST_F(MalaDireta, PickedRowsFromEachRegistryAndTheirPostalCodes)
{
    env.abre("MalaDireta1Click", F_Mdireta1, [&](TF_Mdireta1& f) {
        EXPECT_EQ(f.caption(), "Mala Direta");
        EXPECT_TRUE(f.RadioButton6->isChecked());
        EXPECT_FALSE(f.DBGrid1->isVisibleTo(&f) || f.DBGrid4->isVisibleTo(&f));

        escolhe(f, f.RadioButton4);
        EXPECT_TRUE(f.DBGrid4->isVisibleTo(&f));
        EXPECT_FALSE(f.DBGrid1->isVisibleTo(&f));
        // Despite its name, tFuncionarios gives the contacts here: codes 1 and 2 are the two
        // contact rows of SetUp.
        pega(f, f.tFuncionarios, "CODIGO", 1);
        pega(f, f.tFuncionarios, "CODIGO", 2);
        EXPECT_EQ(f.Label12->text(), "2");
        EXPECT_EQ(lista("CODCLI, NOME, CEP, EMAIL, CELULAR"),
                  (QList<QVariantList>{{"1", "CONTATO COM CEP", "29200-000", "c@x", QVariant()},
                                       {"2", "CONTATO SEM CEP", "00000-000", QVariant(), QVariant()}}));

        // A double-click on the list takes its row out at once.
        ASSERT_TRUE(f.tCarta.locate("NOME", "CONTATO COM CEP"));
        f.DBGrid5DblClick();
        EXPECT_EQ(f.Label12->text(), "1");
        EXPECT_EQ(gridColumn(*f.DBGrid5, 0), QStringList{"CONTATO SEM CEP"});

        // Another registry starts the list again.
        escolhe(f, f.RadioButton2);
        // Choosing a registry empties both the counter and the stored rows, so one list never
        // mixes picks from two registries.
        EXPECT_EQ(f.Label12->text(), "0");
        EXPECT_TRUE(lista().isEmpty());
        pega(f, f.tArquiteto, "CODIGO", 1);
        escolhe(f, f.RadioButton3);
        pega(f, f.tPedreiros, "CODIGO", 1);
        // Only the supplier is left, as the architect picked just before went with the change of
        // registry. E-mail and cell phone are expected as runs of blanks, not null as for a
        // contact, and the number of blanks counts in the comparison.
        EXPECT_EQ(lista("NOME, CEP, EMAIL, FONE, CELULAR"),
                  (QList<QVariantList>{{"FORNECEDOR UM", "00000-000", "         ", "3000", "     "}}));
        escolhe(f, f.RadioButton2);
        pega(f, f.tArquiteto, "CODIGO", 1);
        // The architect's row has 29100-000, but the list is expected to hold 00000-000. The birth
        // date comes back as a date and time at midnight.
        EXPECT_EQ(lista("NOME, CEP, DTNAS"),
                  (QList<QVariantList>{{"ARQ UM", "00000-000", QDateTime(QDate(1975, 3, 15), QTime(0, 0))}}));
    });
    // The list outlives the window; other users' rows are untouched.
    EXPECT_EQ(lista(), (QList<QVariantList>{{"ARQ UM"}}));
    EXPECT_EQ(env.t.scalar("select NOME from X_CARTA where USUARIO = :U", {{"U", outra}}).toString(), "DE OUTRO");
}

TEST_F(MalaDireta, ARowTakenOutElsewhereIsToldAndTheCountFollowsTheList)
{
    env.abre("MalaDireta1Click", F_Mdireta1, [&](TF_Mdireta1& f) {
        escolhe(f, f.RadioButton4);
        pega(f, f.tFuncionarios, "CODIGO", 1);
        pega(f, f.tFuncionarios, "CODIGO", 2);
        ASSERT_EQ(f.Label12->text(), "2");
        kit::ui::test::NaTela tela(&f);
        // The row is looked up by name, so the test does not depend on the grid's order. indexOf
        // gives -1 when the name is missing, which the next line stops on.
        const int linha = static_cast<int>(gridColumn(*f.DBGrid5, 0).indexOf("CONTATO COM CEP"));
        ASSERT_GE(linha, 0);
        // Taken before the row is deleted, while the grid still shows it. The point is in viewport
        // coordinates, so the mouse events below go to the viewport.
        const QPoint p = f.DBGrid5->visualRect(f.DBGrid5->model()->index(linha, 0)).center();
        // The same user's list, emptied of that row at another workstation.
        env.t.exec("delete from X_CARTA where USUARIO = :U and NOME = :N",
                   {{"U", data::sessao().copia}, {"N", "CONTATO COM CEP"}});
        // A double-click: press and release, then the second press.
        QTest::mouseClick(f.DBGrid5->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(f.DBGrid5->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        // The user is told that the row changed, and the grid and counter then show the one row
        // left: the count goes from 2 to 1.
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere, Kind::ErrorBox);
        EXPECT_EQ(gridColumn(*f.DBGrid5, 0), QStringList{"CONTATO SEM CEP"});
        EXPECT_EQ(f.Label12->text(), "1");
    });
}

TEST_F(MalaDireta, BirthdaysOfADayRangeAndMonth)
{
    env.abre("MalaDireta1Click", F_Mdireta1, [&](TF_Mdireta1& f) {
        escolhe(f, f.RadioButton1);
        pega(f, f.tCliente, "CLI_NUMERO", 6);
        EXPECT_EQ(f.Label12->text(), "1");

        // Days compare as two-digit text; a client without a tax number or
        // without a birth date is left out.
        struct Case {
            QString de, ate, mes;
            QStringList nomes;
        };
        // For 05 to 20 of March, ANA (05) and DANI (20) show that both ends count; EDU (21) is
        // past it and CIDA (10) has no tax number. With "5" as the first day nothing fits, since
        // as text no day is both at or after "5" and at or before "20".
        const Case cases[] = {
            {"05", "20", "03", {"ANA", "DANI"}},
            {"5", "20", "03", {}},
            {"28", "29", "02", {"BETO"}},
            {"", "", "", {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE((c.de + "-" + c.ate + "/" + c.mes).toStdString());
            // The button is already on after the first round, but the click still empties the
            // list. Without it the names of one case would stay for the next.
            escolhe(f, f.RadioButton1);
            aniversariantes(f, c.de, c.ate, c.mes);
            QStringList nomes;
            for (const auto& r : lista()) nomes << r[0].toString();
            EXPECT_EQ(nomes, c.nomes);
            EXPECT_EQ(f.Label12->text(), QString::number(c.nomes.size()));
        }

        // The pass adds to the list, shows what it added; the next pick
        // counts on from the picks.
        escolhe(f, f.RadioButton1);
        pega(f, f.tCliente, "CLI_NUMERO", 6);
        aniversariantes(f, "01", "31", "03");
        // The list holds four rows now, FABI and the three just added, but the counter shows only
        // the three from the pass.
        EXPECT_EQ(f.Label12->text(), "3");
        pega(f, f.tCliente, "CLI_NUMERO", 2);
        // One pick before the pass plus this one makes 2, although five rows are stored, as the
        // check below shows.
        EXPECT_EQ(f.Label12->text(), "2");
        QStringList nomes;
        for (const auto& r : lista()) nomes << r[0].toString();
        EXPECT_EQ(nomes, QStringList({"FABI", "ANA", "DANI", "EDU", "BETO"}));

        // Architects: no tax-number test; suppliers and contacts add nothing.
        escolhe(f, f.RadioButton2);
        // The same day at both ends takes that single day, and the architect was born on 15 March.
        aniversariantes(f, "15", "15", "03");
        EXPECT_EQ(lista(), (QList<QVariantList>{{"ARQ UM"}}));
        escolhe(f, f.RadioButton4);
        aniversariantes(f, "01", "31", "03");
        EXPECT_TRUE(lista().isEmpty());
    });
}

TEST_F(MalaDireta, LabelsTwoAcrossAndTheBirthdayList)
{
    env.abre("MalaDireta1Click", F_Mdireta1, [&](TF_Mdireta1& f) {
        escolhe(f, f.RadioButton1);
        for (int c : {1, 2, 4}) pega(f, f.tCliente, "CLI_NUMERO", c);

        // This pair of buttons only decides what BitBtn1 prints: RadioButton5 the labels,
        // RadioButton6 the birthday list.
        f.RadioButton5->setChecked(true);
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        const Document& etiquetas = previews.last();
        // Letter paper in millimetres: 8.5 by 11 inches at 25.4 each.
        EXPECT_EQ(etiquetas.pages.at(0).size, QSizeF(215.9, 279.4));
        // Texts come line by line across the pair, so ANA and BETO alternate. DANI has no
        // neighbour and the right-hand label leaves no text at all. Missing address parts still
        // leave their separators, as in ", - ".
        EXPECT_EQ(pageTexts(etiquetas, 0),
                  (QStringList{"ANA", "BETO", "RUA A, - CENTRO", ", - ", "29000-000 - VITORIA ES", "00000-000 -  ",
                               "DANI", ", - ", "00000-000 -  "}));

        previews.clear();
        f.RadioButton6->setChecked(true);
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        // Fields without a value give no text, so for BETO and DANI the birth date follows the
        // name directly and nothing follows "Email:". The fixed words of the address line are
        // printed even when the address is empty.
        const QStringList esperado =
            QStringList{"Relação de Aniversariantes", "Nome/Endereço", "Fone", "Celular", "Data Nasc."} +
            QStringList{"ANA", "3222-0001", "9999-0001", "05/03/1980",
                        "RUA A, Bairro:  CENTRO - Cidade: VITORIA-ES", "Email:", "ana@x.com"} +
            QStringList{"BETO", "29/02/1988", ", Bairro:   - Cidade: -", "Email:"} +
            QStringList{"DANI", "20/03/1970", ", Bairro:   - Cidade: -", "Email:"};
        EXPECT_EQ(pageTexts(previews.last(), 0), esperado);
    });
}

// The birthday pass over a registry longer than the grid's first read
// takes every client of the month, and the grid keeps only the rows it had
// read.
TEST_F(MalaDireta, TheBirthdayPassOverALongRegistryLeavesTheGridWithTheRowsItRead)
{
    // The March clients of SetUp that have a tax number; CIDA is left out for lacking one.
    QStringList esperados{"ANA", "DANI", "EDU"};
    for (int c = 1; c <= 300; ++c) {
        // Days run from 1 to 28, valid in any month. March falls on c = 2, 14, 26 and so on up to
        // 290, which gives 25 names besides the three above.
        const QDate nascimento(1980, 1 + c % 12, 1 + c % 28);
        const QString nome = QStringLiteral("CLI %1").arg(c, 3, 10, QLatin1Char('0'));
        insere(linhas::cliente(100 + c, nome).com("CLI_CPF", "111.222.333-96").com("CLI_DATA_NASC", nascimento));
        if (nascimento.month() == 3) esperados << nome;
    }
    esperados.sort();
    env.abre("MalaDireta1Click", F_Mdireta1, [&](TF_Mdireta1& f) {
        escolhe(f, f.RadioButton1);
        const int lidas = f.tCliente.fetchedCount();
        // A precondition: if the grid had read every client at opening, the unchanged count below
        // would prove nothing.
        ASSERT_FALSE(f.tCliente.allFetched()) << "the grid reads only the clients it shows";
        aniversariantes(f, "01", "31", "03");
        QStringList nomes;
        for (const auto& r : lista()) nomes << r[0].toString();
        nomes.sort();
        EXPECT_EQ(nomes, esperados);
        EXPECT_EQ(f.Label12->text(), QString::number(esperados.size()));
        EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum());
        // The pass went through clients the grid had not read, yet the grid's query read no
        // further and its cursor is still on the first row.
        EXPECT_EQ(f.tCliente.fetchedCount(), lidas);
        EXPECT_EQ(f.tCliente.recNo(), 1);
    });
}

TEST_F(MalaDireta, LabelsOfALongListAreReadFromTheListAsThePagesAreLaidOut)
{
    // 35 more clients: 41 rows, 20 labels a page, the last one alone.
    for (int c = 1; c <= 35; ++c)
        insere(linhas::cliente(100 + c, QStringLiteral("ZECA %1").arg(c, 2, 10, QLatin1Char('0')))
                   .com("CLI_ENDERECO", QStringLiteral("RUA %1").arg(c))
                   .com("CLI_BAIRRO", "PRAIA")
                   .com("CLI_CIDADE", "SERRA")
                   .com("CLI_UF", "ES")
                   .com("CLI_CEP", "29160-000"));
    env.abre("MalaDireta1Click", F_Mdireta1, [&](TF_Mdireta1& f) {
        escolhe(f, f.RadioButton1);
        // Picks every client in the registry's own order: the six of SetUp first, then ZECA 01 to
        // ZECA 35.
        for (f.tCliente.first(); !f.tCliente.eof(); f.tCliente.next()) f.GradeCadastroDblClick();
        ASSERT_EQ(f.Label12->text(), "41");
        f.RadioButton5->setChecked(true);
        // Leaves the cursor in the middle of the list, to show that printing starts from the first
        // row wherever the list stands.
        ASSERT_TRUE(f.tCarta.locate("NOME", "ZECA 20"));

        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        const Document& etiquetas = previews.last();
        // 41 rows make 20 pairs and one single. At ten pairs a page, page two starts on row 21,
        // ZECA 15, and page three holds only row 41, ZECA 35.
        ASSERT_EQ(etiquetas.pageCount(), 3);
        // The list in its order, two rows a pair, pairs going on from page
        // to page; the odd last row alone.
        EXPECT_EQ(pageTexts(etiquetas, 1).mid(0, 6),
                  (QStringList{"ZECA 15", "ZECA 16", "RUA 15, - PRAIA", "RUA 16, - PRAIA",
                               "29160-000 - SERRA ES", "29160-000 - SERRA ES"}));
        EXPECT_EQ(pageTexts(etiquetas, 2), (QStringList{"ZECA 35", "RUA 35, - PRAIA", "29160-000 - SERRA ES"}));
        // The list is left on its first row.
        EXPECT_EQ(f.tCarta.recNo(), 1);
        EXPECT_EQ(f.tCarta.fieldByName("NOME").asString(), "ANA");

        // Printed again, the labels read the list as it is then.
        ASSERT_TRUE(f.tCarta.locate("NOME", "ZECA 35"));
        f.DBGrid5DblClick();
        previews.clear();
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        // With 40 rows left the labels fill two pages exactly, and no empty third page follows.
        ASSERT_EQ(previews.last().pageCount(), 2);
        EXPECT_EQ(pageTexts(previews.last(), 1).mid(0, 2), (QStringList{"ZECA 15", "ZECA 16"}));

        // The pairs read one at a time from where the list stands, the one
        // before kept for a step back; a list not open gives none.
        ParesDeEtiquetas pares(f.tCarta);
        pares.first();
        EXPECT_EQ(pares.value("NOME1").toString(), "ANA");
        EXPECT_EQ(pares.value("NOME2").toString(), "BETO");
        // The pair walks the window's own query and not a copy: rows 1 and 2 are read and the
        // cursor waits on row 3.
        EXPECT_EQ(f.tCarta.recNo(), 3);
        // Nineteen steps from the first pair reach the twentieth, rows 39 and 40. eof is still
        // false on the last pair and turns true only on the step after it.
        for (int i = 0; i < 19; ++i) pares.next();
        EXPECT_FALSE(pares.eof());
        EXPECT_EQ(pares.value("NOME1").toString(), "ZECA 33");
        EXPECT_EQ(pares.value("NOME2").toString(), "ZECA 34");
        pares.prior();
        EXPECT_EQ(pares.value("NOME1").toString(), "ZECA 31");
        pares.next();
        pares.next();
        EXPECT_TRUE(pares.eof());
        // Past the end, the values of the last pair can still be read.
        EXPECT_EQ(pares.value("NOME2").toString(), "ZECA 34");
        EXPECT_THROW(pares.value("NOME3"), std::invalid_argument);

        // Never opened, so first() must leave the pairs at their end without raising an error.
        kit::db::Query fechada;
        ParesDeEtiquetas nenhum(fechada);
        nenhum.first();
        EXPECT_TRUE(nenhum.eof());
    });
}
