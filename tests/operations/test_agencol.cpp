// Installation scheduling: the installer required, code and name written
// and cleared together, "&Marcar Todos", the planned date, and the
// installation order printout.
#include "app/U_Abertura.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Colocacao.h"
#include "operations/U_Agencol.h"
#include "operations/U_Impordcol.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// Drives the window that schedules the installation of an order's labour items, against a database
// the fixture fills, and checks the order printed from it. A test logs in, opens the window
// through the opener named here, types an order number, chooses an installer in one grid and marks
// items in the other. What was written is read back from MOVIMENTO1 with itens(), and printed
// documents are caught by a TestPreviewHost and compared as text. The description and wrapping
// helpers are tried alone, without a window or fixture.
const QString kAbridor = QStringLiteral("AgendadeColocao1Click");
// The clock is set to this day, which makes 09/05/2024 a past date and 10/05/2024 the earliest one
// the window is expected to accept.
const QDate kHoje(2024, 5, 10);

// Order 100 is the one that can be scheduled, with three labour items and one of granite. 101 is a
// quote and 102 an order inserted without items; both are there to be refused.
struct Agencol : SalesFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 0)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}, {"ENDERECO", "RUA DAS PEDRAS, 1"}, {"CIDADE", "SERRA"}});
        insere(linhas::colocador(2, "BENTO"));
        // Inserted after BENTO yet expected first in the window's list, so that list cannot simply
        // follow the order of insertion.
        insere(linhas::colocador(1, "ANTONIO DE SOUZA LIMA FILHO COLOCACOES DE MARMORE"));
        insere(linhas::cliente(55, "CLIENTE UM").com("CLI_CEP", "29100-000").com("CLI_UF", "ES"));
        documentoCom(linhas::pedido(100, "55", "CLIENTE UM")
                         .com("OBRA", "CASA DA PRAIA")
                         .com("VENDEDOR", "CARLOS")
                         .com("MEDIDOR", "PEDRO")
                         .com("ENDERECO", "AV. BEIRA MAR, 10"),
                     1,
                     {linhas::itemDeMaoDeObra(0, 0, "BANCADA", 2, 12)
                          .com("AMBIENTE", "COZINHA")
                          .com("DATA", QDate(2024, 4, 1))
                          .com("COMPRIMENTO", 2.5)
                          .com("LARGURA", 0.6),
                      linhas::itemDeMaoDeObra(0, 0, " - .,RODAPE POLIDO", 8, 5).com("AMBIENTE", "SALA"),
                      linhas::itemDeMaoDeObra(0, 0, "SOLEIRA", 1, 20).com("AMBIENTE", "QUARTO"),
                      linhas::itemDeDocumento(0, 0, "7", "GRANITO", 2)});
        insere(linhas::orcamento(101, "55", "CLIENTE UM"));
        insere(linhas::pedido(102, "55", "CLIENTE UM"));
    }

    // Lets the pending show and activation events run before a test touches the window, since
    // keyboard focus depends on the window being active.
    static void mostra(TF_Agencol& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Reads the labour items only (TIPO_ITEM '4'), in item order, so value(1) is item 2. OC has
    // three states in these tests: null when never marked, "X" when scheduled and an empty string
    // once unmarked.
    QList<QVariantList> itens()
    {
        return env.t.rows("SELECT I_VENDAS, OC, CODCOL, NOMCOL FROM MOVIMENTO1 WHERE TIPO_ITEM = '4' ORDER BY I_VENDAS");
    }
};

// Installer 1's name, 49 characters long, expected uncut in the item's NOMCOL, on the window's
// label and in the printout.
const QString kAntonio = QStringLiteral("ANTONIO DE SOUZA LIMA FILHO COLOCACOES DE MARMORE");

}  // namespace

// The steps share one window and build on each other: from the Key_Down on, item 2 stays the
// current one through a mark, an unmark, a refused date and a new installer. Moving a step changes
// what the later ones find.
TEST_F(Agencol, SchedulingNeedsAnInstallerAndWritesCodeAndNameTogether)
{
    env.loginWithRights({119});
    env.abre(kAbridor, F_Agencol, [&](TF_Agencol& f) {
        mostra(f);
        EXPECT_EQ(f.MaskEdit1->text(), "10/05/2024");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        // A quote and an order without labour are not scheduled.
        for (const auto& [pedido, mensagem] : {std::pair{"101", agencol::kPedidoNaoLocalizado}, std::pair{"102", agencol::kSemColocacao}}) {
            ui::test::type(f.Edit1, pedido);
            ui::test::pressKey(f.Edit1, Qt::Key_Return);
            env.seams.prompts.expectShown(mensagem);
            // Cleared in each round, so that the second order's message cannot be mistaken for the
            // first one's.
            env.seams.prompts.clearShown();
            EXPECT_FALSE(f.BitBtn2->isEnabled());
        }
        ui::test::type(f.Edit1, "100");
        ui::test::pressKey(f.Edit1, Qt::Key_Return);
        EXPECT_EQ(f.Label3->text(), "CLIENTE UM");
        // Order 100 has four items; the granite one is not labour and stays out of the grid.
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());

        // A search that finds nobody leaves no installer: nothing written.
        ui::test::type(f.Edit2, "ZZZ");
        env.seams.prompts.expectShown(QStringLiteral("Nenhum registro encontrado!"));
        env.seams.prompts.clearShown();
        EXPECT_EQ(f.Label5->text(), "");
        f.DBGrid1->onDblClick();
        f.BitBtn2->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList({colocacao::kColocadorObrigatorio, colocacao::kColocadorObrigatorio}));
        env.seams.prompts.clearShown();
        EXPECT_EQ(itens(), (QList<QVariantList>{{1, QVariant(), QVariant(), QVariant()},
                                                {2, QVariant(), QVariant(), QVariant()},
                                                {3, QVariant(), QVariant(), QVariant()}}));

        // The whole list again, its cursor on the first; the name cut to
        // the item's 40 characters.
        ui::test::enter(f.Edit2);
        // Once the box is entered again, a single Backspace has to bring the installers back,
        // although "ZZZ" has three letters.
        ui::test::pressKey(f.Edit2, Qt::Key_Backspace);
        ui::test::pressKey(f.DBGrid2, Qt::Key_Home);
        EXPECT_EQ(f.Label5->text(), kAntonio);
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        f.DBGrid1->onDblClick();
        EXPECT_EQ(itens().value(1), (QVariantList{2, "X", 1, kAntonio}));
        // The second double click undoes the first. Code and name go back to null together, but OC
        // becomes an empty string, so a test for null alone would not recognise an unmarked item.
        f.DBGrid1->onDblClick();
        EXPECT_EQ(itens().value(1), (QVariantList{2, "", QVariant(), QVariant()}));

        // "&Confirma" schedules the current item from today on.
        f.MaskEdit1->clear();
        // Only the digits are typed and the mask supplies the slashes: this is 09/05/2024, one day
        // before the clock's date, and nothing may be written.
        ui::test::type(f.MaskEdit1, "09052024");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(agencol::kDataInvalida);
        env.seams.prompts.clearShown();
        EXPECT_EQ(itens().value(1), (QVariantList{2, "", QVariant(), QVariant()}));
        f.MaskEdit1->clear();
        ui::test::type(f.MaskEdit1, "10052024");
        ui::test::type(f.Edit2, "BEN");
        ui::test::pressKey(f.DBGrid2, Qt::Key_Home);
        f.BitBtn1->click();
        EXPECT_EQ(itens().value(1), (QVariantList{2, "X", 2, "BENTO"}));

        // A search puts the cursor on the first installer found; then every
        // item at once for him.
        ui::test::type(f.Edit2, "ANT");
        EXPECT_EQ(f.Label5->text(), kAntonio);
        // Item 2 already belongs to BENTO at this point; marking all replaces him instead of
        // skipping the items that are scheduled.
        f.BitBtn2->click();
        EXPECT_EQ(itens(), (QList<QVariantList>{{1, "X", 1, kAntonio},
                                                {2, "X", 1, kAntonio},
                                                {3, "X", 1, kAntonio}}));
        f.BitBtn4->click();
    });
    // The granite item must never have been touched. An empty OC would be counted as well, so this
    // also catches an item that was marked and then unmarked.
    EXPECT_EQ(env.t.rows("SELECT COUNT(*) FROM MOVIMENTO1 WHERE OC IS NOT NULL AND TIPO_ITEM <> '4'"),
              (QList<QVariantList>{{0}}));
}

// The installer the list's cursor stands on is named as soon as the window
// shows; the first "&Marcar Todos" clicked once the order is typed
// schedules every item for him, and the installation order, titled as
// such, names him on each item.
TEST_F(Agencol, TheFirstMarkAllSchedulesForTheInstallerShownAndThePrintoutNamesHim)
{
    env.loginWithRights({119});
    // Declared outside the window's handler so that the captured document can still be read after
    // the window has closed.
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Agencol, [&](TF_Agencol& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.Label5->text(), kAntonio);
        // The carriage return confirms the number, as Key_Return does in the other tests. No
        // installer is chosen between this and the click.
        tela.digita("100\r");
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        // Silence here shows that the required-installer check was satisfied by the one the list
        // stood on when the window opened.
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(itens(), (QList<QVariantList>{{1, "X", 1, kAntonio},
                                                {2, "X", 1, kAntonio},
                                                {3, "X", 1, kAntonio}}));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        f.BitBtn4->click();
    });
    ASSERT_EQ(previews.count(), 1);
    const kit::report::Document& doc = previews.last();
    EXPECT_EQ(doc.title, QString::fromUtf8("Ordem de Colocação"));
    const QStringList textos = kit::report::pageTexts(doc, 0);
    // On a string list, count() matches whole entries, so the name must follow the label exactly,
    // once for each of the three items.
    EXPECT_EQ(textos.count(QStringLiteral("Qtde.: (           )    Colocador: ") + kAntonio), 3)
        << textos.join("|").toStdString();
}

TEST(Impordcol, DescriptionsAndWrappedTerms)
{
    // A description starting with exactly " - .," loses that prefix and its room name, is indented
    // by eight spaces and gets 7 in pontos instead of 8. The last case has the comma and the dot
    // swapped, so it is treated as an ordinary description.
    const struct {
        const char* descricao;
        const char* ambiente;
        QString texto;
        int pontos;
    } casos[] = {
        {"BANCADA", "COZINHA", "COZINHA - BANCADA", 8},
        {" - .,RODAPE POLIDO", "SALA", "        RODAPE POLIDO", 7},
        {" - ,.RODAPE", "SALA", "SALA -  - ,.RODAPE", 8},
    };
    for (const auto& c : casos) {
        const auto d = impordcol::descricao(c.descricao, c.ambiente);
        EXPECT_EQ(d.texto, c.texto);
        EXPECT_EQ(d.pontos, c.pontos);
    }
    // The text after the prefix is cut to 60 characters, not counting the indent: 70 letters give
    // 8 spaces and 60 letters.
    EXPECT_EQ(impordcol::descricao(" - .," + QString(70, 'A'), "X").texto, QString(8, ' ') + QString(60, 'A'));
    // "UM DOIS" is exactly 7 characters and still fits, while adding "TRES" would make 12. The
    // blank line between the terms is kept as an empty entry.
    EXPECT_EQ(impordcol::quebra("UM DOIS TRES\r\n\r\nQUATRO", 7), (QStringList{"UM DOIS", "TRES", "", "QUATRO"}));
    // A word longer than the width is cut into pieces: 10 letters at width 4 give 4, 4 and 2.
    EXPECT_EQ(impordcol::quebra("ABCDEFGHIJ", 4), (QStringList{"ABCD", "EFGH", "IJ"}));
}

// The order lists the scheduled items only, with the terms running on to
// the next page; afterwards the grid shows every labour item again.
TEST_F(Agencol, TheInstallationOrderPrintsTheScheduledItemsAndTheTerms)
{
    QStringList termos;
    for (int i = 1; i <= 90; ++i) termos << QStringLiteral("%1. O cliente deve deixar o local livre para a colocação.").arg(i);
    altera(env.t, "TEXTOS", {{"COLOCACAO", termos.join("\r\n")}});
    // Marks items 1 and 2 directly in the table with a date but no installer, which is why the
    // printout is expected to show a line to fill in after "Colocador:". Item 3, the SOLEIRA,
    // stays unmarked.
    env.t.exec("UPDATE MOVIMENTO1 SET OC = 'X', DTCOL = :D WHERE I_VENDAS IN (1, 2)", {{"D", QDate(2024, 5, 20)}});
    env.loginWithRights({119});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Agencol, [&](TF_Agencol& f) {
        mostra(f);
        ui::test::type(f.Edit1, "100");
        ui::test::pressKey(f.Edit1, Qt::Key_Return);
        f.BitBtn3->click();
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        f.BitBtn4->click();
    });
    ASSERT_EQ(previews.count(), 1);
    const kit::report::Document& doc = previews.last();
    ASSERT_GE(doc.pages.size(), 2u);
    const QString p1 = kit::report::pageTexts(doc, 0).join("|");
    // Texts are joined with "|", so an expected string containing it also checks that its parts
    // are printed one after the other: quantity 2, length 2.5 and width 0.6 for the BANCADA. The
    // client's name on the order comes from OBRA, not from CLIENTE UM.
    for (const char* t : {"MARMORES ZUV", "Pedido: 100", "Vendedor: CARLOS", "Medidor: PEDRO", "Nome do Cliente: CASA DA PRAIA",
                          "CEP: 29100-000", "UF: ES", "Compra: 01/04/2024", "Data da Entrega: 20/05/2024",
                          "COZINHA - BANCADA|2,000|2,500|X|0,600", "        RODAPE POLIDO|8,000",
                          "Qtde.: (           )    Colocador: _________________________________________",
                          "Data:____/____/_______|Nome:", "1. O cliente deve"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << "\n" << p1.toStdString();
    EXPECT_FALSE(p1.contains("SOLEIRA")) << "not scheduled";
    // The number of pages depends on how the terms wrap, so the last one is taken from the
    // document rather than assumed.
    const QString ultima = kit::report::pageTexts(doc, static_cast<int>(doc.pages.size()) - 1).join("|");
    EXPECT_TRUE(ultima.contains(QString::fromUtf8("90. O cliente deve deixar o local livre para a colocação.")));
    EXPECT_TRUE(ultima.contains("RUA DAS PEDRAS, 1 - Fone:"));
    EXPECT_TRUE(kit::report::pageTexts(doc, 1).join("|").contains("Pedido: 100")) << "the header on every page";
}
