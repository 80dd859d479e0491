// The measurement agenda and its printouts: saving with texts cut, the
// measurer and seller cleared together, invalid dates refused, the three
// lookups copying on close, the selection by period, measurer, seller and
// printed state, the printed marks, and the sheets.
#include "app/U_Abertura.h"
#include "kit/image/Jpeg.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Medicao.h"
#include "operations/U_Impmed.h"
#include "operations/U_Medicao.h"
#include "operations/U_Perfil.h"
#include "operations/U_Pesqclim.h"
#include "operations/U_Pesqmed.h"
#include "orders/ListaRecente.h"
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
#include <QRadioButton>

using namespace kit::test;
namespace ui = kit::ui;
namespace M = medicao;

namespace {

// The seeded clock reads this day at 9:00, so the agenda is expected to propose 10/05/2024 as the
// note date on a new order.
const QDate kHoje(2024, 5, 10);

// Encodes through the program's own JPEG code, so the windows are given bytes they can decode. The
// tests only ask whether a picture is shown, so size and colour do not matter, but the fill does:
// a fresh QImage holds uninitialised pixels.
QByteArray jpeg(QColor cor)
{
    QImage i(8, 6, QImage::Format_RGB32);
    i.fill(cor);
    return kit::image::encodeJpeg(i);
}

// Staff and profiles shared by the window tests below. Those with SETOR 6 turn up as measurers and
// those with SETOR 1 as sellers. Each test inserts the orders, sales and clients it needs, so the
// row counts it expects depend on its own inserts as well as on these.
struct Medicao : SalesFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 0)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
        insere(linhas::funcionario(1, "JOSE").com("SETOR", "6"));
        insere(linhas::funcionario(2, "PEDRO").com("SETOR", "6"));
        insere(linhas::funcionario(3, "ANA VENDAS").com("SETOR", "1"));
        insere(linhas::funcionario(4, "BIA VENDAS").com("SETOR", "1"));
        // Products 30 and 31 share LINHA 3 and are the two rows the profile search lists; 32 has
        // another LINHA and must stay out. Only 30 carries a picture, which is why the picture
        // checks use it.
        insere(linhas::produto(30, "MEIA ESQUADRIA").com("LINHA", "3").com("IMAGEM", jpeg(Qt::red)));
        insere(linhas::produto(31, "BOLEADO").com("LINHA", "3"));
        insere(linhas::produto(32, "GRANITO").com("LINHA", "1"));
        // The first order saved by a test gets the next number, 101, which is the code the tests
        // look up afterwards.
        gerador(env.t, "GEN_ORDMED_ID", 100);
    }

    // Focus checks need an active window, and the pending events must run before keys are sent.
    // Takes the base form so that both the agenda and the printout window can use it.
    static void mostra(ui::Form& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Column names are spliced into the statement and the code is bound. A missing order gives an
    // empty list, whose value(0) is an invalid QVariant just like a NULL column, so the absence of
    // an order is checked with COUNT(*) instead.
    QVariantList ordem(int codigo, const char* colunas)
    {
        return env.t.rows(QStringLiteral("SELECT %1 FROM ORDMED WHERE CODIGO = :C").arg(colunas), {{"C", codigo}}).value(0);
    }
};

// Needs no database: it compares the text of the statement, so the order of the conditions and the
// parameter names are part of what is fixed here.
TEST(MedicaoRegras, TheSelectionStatement)
{
    // Period, measurer, seller and printed state, all set: each adds its condition. The values 6
    // and 9 do not appear in the text because they are bound as :MED and :VEN.
    M::Selecao s{QDate(2024, 5, 1), QDate(2024, 5, 31), 6, 9, M::Impressao::Impresso};
    EXPECT_EQ(M::consulta(s).sql,
              "Select * from ORDMED Where DTMARC >= :DE and DTMARC <= :ATE and CODMED = :MED and CODVEN = :VEN and IE = 'X' "
              "Order By Codigo");
    // Without a measurer, a seller or a printed state only the period is left, and the ordering
    // stays.
    s = {QDate(2024, 5, 1), QDate(2024, 5, 31), std::nullopt, std::nullopt, M::Impressao::Todos};
    EXPECT_EQ(M::consulta(s).sql, "Select * from ORDMED Where DTMARC >= :DE and DTMARC <= :ATE Order By Codigo");
    s.impressao = M::Impressao::NaoImpresso;
    EXPECT_TRUE(M::consulta(s).sql.contains("and IE IS NULL"));
}

// One long run in which each step starts from the state the last one left: order 101 is refused
// three times and then saved, order 5 is altered, cancelled and deleted, and the sheet printed at
// the end is that of 101.
TEST_F(Medicao, TheAgendaSavesCutsAndClearsTogether)
{
    env.loginWithRights({119});
    // Measurer, seller and profile are all filled in, so that clearing the measurer later can be
    // seen to leave the other two alone.
    insere(linhas::ordemDeMedicao(5, "ANTIGA", QDate(2024, 5, 2)).com("CODMED", 2).com("NOMEDI", "PEDRO").com("CODVEN", 3)
               .com("NOMVEN", "ANA VENDAS").com("CODPER", 30).com("PERFIL", "MEIA ESQUADRIA"));
    env.abre("AgendadeMedio1Click", F_Medicao, [&](TF_Medicao& f) {
        mostra(f);
        EXPECT_EQ(f.Edit1->text(), "ANTIGA");
        EXPECT_EQ(f.ComboBox1->currentText(), "PEDRO");
        // The picture is that of product 30, reached through the order's CODPER.
        EXPECT_FALSE(f.Image1->pixmap().isNull());
        EXPECT_FALSE(f.Edit1->isEnabled());

        // Include with only the client and no booked date: refused, kept.
        f.BitBtn1->click();
        // Only the note date is proposed; the booked date stays empty, which is what the first
        // save is refused for.
        EXPECT_EQ(f.MaskEdit1->text(), "10/05/2024");
        // The picture of the order shown before must not linger on the new one.
        EXPECT_TRUE(f.Image1->pixmap().isNull());
        EXPECT_FALSE(f.Edit11->isEnabled());
        ui::test::type(f.Edit1, "CLIENTE NOVO");
        f.BitBtn5->click();
        // The refusal says which date, and the cursor goes to it.
        env.seams.prompts.expectShown(M::dataInvalida(M::kDataMarcada));
        // Shown messages accumulate, so they are cleared after each check; the full list compared
        // further down must hold that one refusal alone.
        env.seams.prompts.clearShown();
        EXPECT_TRUE(f.MaskEdit2->hasFocus());
        EXPECT_EQ(f.Edit1->text(), "CLIENTE NOVO");
        EXPECT_TRUE(f.BitBtn5->isEnabled());
        // Only the digits are typed, and the mask supplies the slashes: 15052024 is stored as 15
        // May 2024.
        ui::test::type(f.MaskEdit2, "15052024");
        // The box already holds the proposed date. It is emptied and given day and month without a
        // year, and as the booked date is now valid, the refusal can only be about this one.
        f.MaskEdit1->clear();
        ui::test::type(f.MaskEdit1, "1005");
        f.BitBtn5->click();
        env.seams.prompts.expectShown(M::dataInvalida(M::kDataAnotacao));
        env.seams.prompts.clearShown();
        EXPECT_TRUE(f.MaskEdit1->hasFocus());
        ui::test::type(f.MaskEdit1, "10052024");
        // A character the database cannot keep is refused naming the field
        // by its label; nothing is written.
        ui::test::type(f.Edit8, QString::fromUtf8("PERTO DO \u2603"));
        f.BitBtn5->click();
        EXPECT_EQ(env.seams.prompts.texts(),
                  QStringList({QString::fromUtf8("O campo \"P. Ref.\" não aceita o caractere \"\u2603\": o banco de dados "
                                                 "guarda apenas letras, números e sinais do alfabeto latino.")}));
        env.seams.prompts.clearShown();
        // 101 is the number this order would have taken, so a count of zero shows that the refused
        // save left no row behind.
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM ORDMED WHERE CODIGO = 101").toInt(), 0);
        // The refused character has to go before the next save can pass.
        ui::test::enter(f.Edit8);
        ui::test::pressKey(f.Edit8, Qt::Key_Backspace);
        // 60 characters for OBS and 110 for MOTMED: the first is expected back cut to 50, the
        // second whole, so each text has its own limit.
        ui::test::type(f.Edit9, QString(60, 'O'));
        ui::test::type(f.Edit10, QString(110, 'M'));
        f.BitBtn5->click();
        // Both dates come back at midnight although the clock reads 9:00. No measurer or seller
        // was chosen, so their columns are NULL and not zero or empty, and the user columns hold
        // the one logged in.
        EXPECT_EQ(ordem(101, "NOMCLI, DTANOT, DTMARC, CODMED, NOMEDI, CODVEN, CODUSU, USUARIO, OBS, MOTMED"),
                  (QVariantList{"CLIENTE NOVO", QDateTime(kHoje, QTime(0, 0)), QDateTime(QDate(2024, 5, 15), QTime(0, 0)),
                                QVariant(), QVariant(), QVariant(), 1, "ANA", QString(50, 'O'), QString(110, 'M')}));
        EXPECT_TRUE(f.DBGrid1->isEnabled());

        // Altering the old one: Escape clears the measurer, code and name.
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(f.Edit1->text(), "ANTIGA");
        f.BitBtn3->click();
        // The profile code can be typed while altering an order, whereas it was closed while
        // including one.
        EXPECT_TRUE(f.Edit11->isEnabled());
        ui::test::pressKey(f.ComboBox1, Qt::Key_Escape);
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        f.BitBtn5->click();
        // Code and name of the measurer go to NULL together; seller and profile keep what they
        // had.
        EXPECT_EQ(ordem(5, "CODMED, NOMEDI, CODVEN, NOMVEN, CODPER"),
                  (QVariantList{QVariant(), QVariant(), 3, "ANA VENDAS", 30}));

        // Cancel writes nothing; delete asks.
        f.BitBtn3->click();
        ui::test::type(f.Edit1, "MUDADO");
        f.BitBtn4->click();
        // The box is filled again from the stored order, so the typed name is gone.
        EXPECT_EQ(f.Edit1->text(), "ANTIGA");
        // The answer is given before the click because the question is asked during it.
        env.seams.prompts.answerYes(medicao::kConfirmaExclusao);
        f.BitBtn2->click();
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM ORDMED WHERE CODIGO = 5").toInt(), 0);

        // The single order's sheet.
        kit::report::TestPreviewHost previews;
        // With order 5 deleted, the agenda stands on 101, and that is the sheet printed. The
        // preview host has to exist by now to catch it.
        f.BitBtn7->click();
        ASSERT_EQ(previews.count(), 1);
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        EXPECT_TRUE(t.contains("Numero: 101"));
        EXPECT_TRUE(t.contains("CLIENTE NOVO"));
        // Printing a single sheet from the agenda leaves the printed mark alone, unlike printing
        // from the selection window tested at the end.
        EXPECT_EQ(ordem(101, "IE").value(0), QVariant());
    });
}

// The agenda's grid and the job-site search head their columns in
// Portuguese; the agenda's titles and cells show whole.
TEST_F(Medicao, TheGridsHeadTheirColumnsInPortuguese)
{
    env.loginWithRights({119});
    // Long client, number and user texts, so that the check for cut cells has something to cut if
    // a column is too narrow.
    insere(linhas::ordemDeMedicao(5, "MARIA APARECIDA DOS SANTOS", QDate(2024, 5, 2)).com("ORCPED", "1000123")
               .com("NOMEDI", "PEDRO").com("NOMVEN", "ANA VENDAS").com("USUARIO", "ADMINISTRADOR"));
    insere(linhas::pedido(100, "55", "MARIA DA SILVA").com("VALOR", 500));
    env.abre("AgendadeMedio1Click", F_Medicao, [&](TF_Medicao& f) {
        mostra(f);
        EXPECT_EQ(ui::test::titulos(*f.DBGrid1),
                  (QStringList{"CÓDIGO", "CLIENTE", "DT. AGENDADA", "VENDEDOR", "MEDIDOR", "ENDEREÇO", "BAIRRO", "CIDADE",
                               "FONE", "ORÇ./PEDIDO", "DT. ANOTAÇÃO", "DT. MEDIÇÃO", "OBS.", "MOTIVO MEDIÇÃO", "IMPRESSO",
                               "CÓD. USUÁRIO", "USUÁRIO", "CÓD. MEDIDOR", "CÓD. VENDEDOR"}));
        ASSERT_EQ(f.DBGrid1->rowCount(), 1);
        // Lists the titles and cells that do not fit their column; an empty list means that all of
        // them show whole.
        EXPECT_EQ(ui::test::cortados(f.DBGrid1), QStringList());
        f.BitBtn1->click();
        // The handler is registered before the button is clicked, since the search opens and
        // closes within that click.
        env.seams.modals.once<TF_Pesqmed>([&](TF_Pesqmed& p) {
            EXPECT_EQ(ui::test::titulos(*p.DBGrid1),
                      (QStringList{"PER", "NÚMERO", "N. ORIGEM", "CLIENTE", "CONTRATO", "VALOR", "OBRA", "DATA", "VENDEDOR",
                                   "OBS.", "ARQUITETO", "TIPO ATEND.", "ENTREGA", "DESCONTO", "MÃO DE OBRA",
                                   "COMISSÃO ARQ.", "COMISSÃO VEND.", "DATA PGTO"}));
            EXPECT_EQ(ui::test::titulos(*p.DBGrid2),
                      (QStringList{"CÓDIGO", "DESCRIÇÃO", "QTDE", "COMP.", "LARG.", "M2", "VALOR", "AMBIENTE", "UM",
                                   "NUMERO", "DATA", "COND. PGTO", "MARCA"}));
            return ui::mrNone;
        });
        f.BitBtn8->click();
        f.BitBtn4->click();
    });
}

// The three searches run on the same unsaved order, and the job site overwrites the address the
// client search has filled in. The addresses and phones below differ on purpose, so that each
// value tells which search it came from.
TEST_F(Medicao, TheLookupsCopyOnClose)
{
    env.loginWithRights({119});
    altera(env.t, "PARAM", {{"CONTROLE", QString(32, 'F') + "V"}});
    env.loginWithRights({119});
    insere(linhas::cliente(55, "MARIA DA SILVA").com("CLI_ENDERECO", "RUA A").com("CLI_NUM", "12").com("CLI_BAIRRO", "CENTRO")
               .com("CLI_CIDADE", "SERRA").com("CLI_TELEFONE", "3222-1111").com("CLI_CELULAR", "9999-1111")
               .com("CLI_REFERENCIA", "PERTO DA PRACA"));
    insere(linhas::pedido(100, "55", "MARIA DA SILVA").com("VALOR", 500).com("ENDERECO", "AV. DA OBRA, 9").com("BAIRRO", "PRAIA")
               .com("CIDADE", "VILA VELHA").com("VENDEDOR", "BIA VENDAS").com("TELEFONE", "3333-0000"));
    // Its client also matches "maria" but it is worth 0, which sets it apart from sale 100 in the
    // search below.
    insere(linhas::orcamento(101, "55", "MARIA ORCADA").com("VALOR", 0));
    env.abre("AgendadeMedio1Click", F_Medicao, [&](TF_Medicao& f) {
        mostra(f);
        f.BitBtn1->click();
        env.seams.modals.once<TF_Pesqclim>([&](TF_Pesqclim& p) {
            ui::test::type(p.Edit1, "maria");
            EXPECT_EQ(p.DBGrid1->rowCount(), 1);
            return ui::mrNone;
        });
        // The handler returned mrNone, and still the client is copied: closing the search on a
        // current row is enough. Street and number are joined as "RUA A, 12", and the box for the
        // phone checked here gets the mobile number.
        f.BitBtn9->click();
        EXPECT_EQ(f.Edit1->text(), "MARIA DA SILVA");
        EXPECT_EQ(f.Edit2->text(), "RUA A, 12");
        EXPECT_EQ(f.Edit7->text(), "9999-1111");
        EXPECT_EQ(f.Edit8->text(), "PERTO DA PRACA");
        EXPECT_EQ(f.Edit5->text(), "SERRA");

        // The job site of a sale of value; its seller chosen.
        env.seams.modals.once<TF_Pesqmed>([&](TF_Pesqmed& p) {
            // Sale 100 and estimate 101 are both listed before anything is typed.
            EXPECT_EQ(p.DBGrid1->rowCount(), 2);
            ui::test::type(p.Edit1, "maria");
            // Both names contain "maria", but the estimate worth 0 drops out, leaving sale 100.
            EXPECT_EQ(p.DBGrid1->rowCount(), 1);
            p.BitBtn1->click();
            return ui::mrNone;
        });
        f.BitBtn8->click();
        // The sale's own address replaces "RUA A, 12" from the client's record.
        EXPECT_EQ(f.Edit2->text(), "AV. DA OBRA, 9");
        EXPECT_EQ(f.Edit4->text(), "PRAIA");
        EXPECT_EQ(f.Edit6->text(), "3333-0000");
        // The sale holds only the seller's name, and the seller list is set to the entry with that
        // name.
        EXPECT_EQ(f.ComboBox2->currentText(), "BIA VENDAS");

        // The profile by code, with its picture; a search that finds
        // nothing empties it when closed.
        env.seams.modals.once<TF_Perfil>([&](TF_Perfil& p) {
            EXPECT_EQ(p.DBGrid1->rowCount(), 2);
            p.RadioButtons.at(0)->click();
            ui::test::type(p.Edit1, "30");
            EXPECT_FALSE(p.Image1->pixmap().isNull());
            return ui::mrNone;
        });
        f.SpeedButton1->click();
        EXPECT_EQ(f.Edit11->text(), "30");
        EXPECT_EQ(f.Edit12->text(), "MEIA ESQUADRIA");
        EXPECT_FALSE(f.Image1->pixmap().isNull());
        env.seams.modals.once<TF_Perfil>([&](TF_Perfil& p) {
            ui::test::type(p.Edit1, "XYZ");
            return ui::mrNone;
        });
        f.SpeedButton1->click();
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
        // Profile 30 was chosen a moment ago. Closing on an empty result clears its code and
        // picture instead of keeping them.
        EXPECT_EQ(f.Edit11->text(), "");
        EXPECT_TRUE(f.Image1->pixmap().isNull());

        // The order saved is tied to the sale its job site came from.
        ui::test::type(f.MaskEdit2, "15052024");
        f.BitBtn5->click();
        EXPECT_EQ(ordem(101, "NOMCLI, ENDERECO, ORCPED"), (QVariantList{"MARIA DA SILVA", "AV. DA OBRA, 9", "100"}));
    });
}

// Covers the paged list of sales: when it reads a single page, when a search returns every match,
// and how the older rows are brought in without moving the user.
TEST_F(Medicao, ABusyDepotsJobSiteSearchOpensOnTheNewestSalesAndReadsTheOlderOnesAtTheTop)
{
    env.loginWithRights({119});
    // 250 must stay above the page size, or the checks that only one page was read would prove
    // nothing. The number within each name lets a search pick out a few sales.
    for (int c = 1; c <= 250; ++c) insere(linhas::pedido(c, "55", QStringLiteral("CLIENTE %1").arg(c)).com("VALOR", 100));
    // The newest sale alone has an item, so seeing it in the second grid shows that this grid
    // follows the current sale.
    insere(linhas::itemDeDocumento(1, 250, "7", "GRANITO PRETO", 2));
    env.abre("AgendadeMedio1Click", F_Medicao, [&](TF_Medicao& f) {
        mostra(f);
        f.BitBtn1->click();
        env.seams.modals.once<TF_Pesqmed>([&](TF_Pesqmed& p) {
            EXPECT_EQ(p.Qy_Movimento.fieldByName("CODIGO").asInt(), 250) << "the newest sale is current";
            EXPECT_EQ(p.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid2, 1), QStringList({"GRANITO PRETO"})) << "its items shown";
            // A text most sales hold narrows to the newest of them.
            ui::test::type(p.Edit1, "cliente");
            EXPECT_EQ(p.Qy_Movimento.fieldByName("CODIGO").asInt(), 250);
            // A text that matches all 250 sales is again read one page at a time.
            EXPECT_EQ(p.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina);
            // A name few sales hold: all of them, by number, on the newest.
            ui::test::type(p.Edit1, "cliente 24");
            QList<int> codigos;
            for (p.Qy_Movimento.first(); !p.Qy_Movimento.eof(); p.Qy_Movimento.next())
                codigos << p.Qy_Movimento.fieldByName("CODIGO").asInt();
            // The text matches anywhere in the name: "cliente 24" finds 24 and 240 to 249, eleven
            // sales in ascending order.
            EXPECT_EQ(codigos, (QList<int>{24, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249}));
            // The loop above ran through to the end; this stands on sale 249, the last of the
            // eleven, before the text changes.
            p.Qy_Movimento.last();
            ui::test::type(p.Edit1, "cliente");
            EXPECT_EQ(p.Qy_Movimento.fieldByName("CODIGO").asInt(), 250);
            EXPECT_EQ(p.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina);
            // The top brings the older ones; the user stays where he stood.
            ui::test::pressKey(p.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(p.Qy_Movimento.recordCount(), 250);
            ui::test::pressKey(p.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
            EXPECT_EQ(p.Qy_Movimento.fieldByName("CODIGO").asInt(), 1);
            p.BitBtn1->click();
            return ui::mrNone;
        });
        f.BitBtn8->click();
        // An exact match on the name, so it can only be sale 1 and not 10 or 100.
        EXPECT_EQ(f.Edit1->text(), "CLIENTE 1") << "the chosen sale's client is copied";
    });
}

// A busy depot's agenda opens on its newest orders and reads the older ones
// at the top; an old order saved again is the one the agenda stands on.
TEST_F(Medicao, ABusyDepotsAgendaOpensOnTheNewestOrdersAndStandsOnAnOldOneSaved)
{
    env.loginWithRights({119});
    // As with the sales, the count must exceed one page for the checks on what was read to mean
    // anything.
    for (int c = 1; c <= 250; ++c) insere(linhas::ordemDeMedicao(c, QStringLiteral("CLIENTE %1").arg(c), QDate(2024, 5, 2)));
    env.abre("AgendadeMedio1Click", F_Medicao, [&](TF_Medicao& f) {
        mostra(f);
        EXPECT_EQ(f.Edit1->text(), "CLIENTE 250") << "the newest order is shown";
        EXPECT_EQ(f.Qy_Ordmed.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(f.Qy_Ordmed.recordCount(), 250);
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        // From order 1 at the top, two steps down lead to order 3, one of the older rows the
        // agenda did not read at first.
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f.Edit1->text(), "CLIENTE 3");
        f.BitBtn3->click();
        ui::test::type(f.Edit1, "CLIENTE TRES");
        f.BitBtn5->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(ordem(3, "NOMCLI").value(0), "CLIENTE TRES");
        // Saving must not throw the user back to the newest order, and the older rows already read
        // must still be in the list: the count stays at 250.
        EXPECT_EQ(f.Qy_Ordmed.fieldByName("CODIGO").asInt(), 3) << "the saved order stays current";
        EXPECT_EQ(f.Edit1->text(), "CLIENTE TRES");
        EXPECT_EQ(f.Qy_Ordmed.recordCount(), 250);
    });
}

// Follows the printed mark IE through its whole life: as a filter, switched by hand, changed by
// someone else and set by printing. The marks left by one step decide the lists expected in the
// next.
TEST_F(Medicao, SelectionMarksAndPrintouts)
{
    const QDate d(2024, 5, 15);
    // Orders 1 and 2 differ only in the mark, 3 has another measurer and is marked, and 4 falls on
    // 14 June with neither measurer nor mark. Each filter below therefore leaves out a different
    // order.
    insere(linhas::ordemDeMedicao(1, "UM", d).com("CODMED", 1).com("NOMEDI", "JOSE").com("CODVEN", 3).com("IE", "X"));
    insere(linhas::ordemDeMedicao(2, "DOIS", d).com("CODMED", 1).com("NOMEDI", "JOSE").com("CODVEN", 3));
    insere(linhas::ordemDeMedicao(3, "TRES", d).com("CODMED", 2).com("CODVEN", 3).com("IE", "X"));
    insere(linhas::ordemDeMedicao(4, "QUATRO", d.addDays(30)).com("CODPER", 30).com("PERFIL", "MEIA ESQUADRIA"));
    env.loginWithRights({122});
    kit::report::TestPreviewHost previews;
    env.abre("RelaodaOrdemdeMedio1Click", F_Impmed, [&](TF_Impmed& f) {
        mostra(f);
        // Runs one selection and returns the client names of the resulting list. Both boxes are
        // emptied first because they still hold the period of the previous call.
        auto processa = [&](const QString& de, const QString& ate) {
            f.MaskEdit1->clear();
            f.MaskEdit2->clear();
            ui::test::type(f.MaskEdit1, de);
            ui::test::type(f.MaskEdit2, ate);
            f.BitBtn1->click();
            return ui::test::gridColumn(*f.DBGrid3, 2);
        };
        // Measurer and seller under their cursors, printed ones.
        f.CheckBox1->setChecked(true);
        f.CheckBox2->setChecked(true);
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);   // JOSE
        ui::test::pressKey(f.DBGrid2, Qt::Key_Home, Qt::ControlModifier);   // ANA VENDAS
        f.RadioButton2->click();
        // Order 2 is not marked, 3 belongs to PEDRO and 4 lies in June, so only UM is left.
        EXPECT_EQ(processa("01052024", "31052024"), QStringList({"UM"}));
        f.RadioButton1->click();
        EXPECT_EQ(processa("01052024", "31052024"), QStringList({"DOIS"}));
        // The cursors still stand on JOSE and ANA VENDAS, but with the boxes off they no longer
        // count.
        f.CheckBox1->setChecked(false);
        f.CheckBox2->setChecked(false);
        f.RadioButton3->click();
        EXPECT_EQ(processa("01052024", "31052024"), QStringList({"UM", "DOIS", "TRES"}));
        // A period whose end comes before its start is not refused; it simply finds nothing, and
        // printing then says that there is no data.
        EXPECT_EQ(processa("31052024", "01052024"), QStringList());
        f.BitBtn2->click();
        env.seams.prompts.expectShown(medicao::kSemDados);
        env.seams.prompts.clearShown();
        // A blank end date is refused under its label, and the list is left empty.
        EXPECT_EQ(processa("01052024", "  /  /    "), QStringList());
        env.seams.prompts.expectShown(medicao::dataInvalida(QString::fromUtf8("Até")));
        env.seams.prompts.clearShown();

        // A double click switches the mark back and forth.
        f.RadioButton3->click();
        // The refused period left the list empty, so it is filled again before a mark can be
        // switched.
        processa("01052024", "31052024");
        ui::test::pressKey(f.DBGrid3, Qt::Key_Home, Qt::ControlModifier);
        // The grid's handler is called directly, with the cursor on order 1, which starts out
        // marked.
        f.DBGrid3->onDblClick();
        EXPECT_EQ(ordem(1, "IE").value(0), QVariant());
        f.DBGrid3->onDblClick();
        EXPECT_EQ(ordem(1, "IE").value(0), "X");
        // From the mark the list shows: switched at another workstation
        // meanwhile, the click writes nothing (never undoes the other's),
        // tells, and the list shows the mark as it is now.
        env.t.exec("UPDATE ORDMED SET IE = NULL WHERE CODIGO = 1");
        f.DBGrid3->onDblClick();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        env.seams.prompts.clearShown();
        EXPECT_EQ(ordem(1, "IE").value(0), QVariant());
        EXPECT_EQ(f.Qy_Ordmed.fieldByName("CODIGO").asInteger(), 1);
        EXPECT_TRUE(f.Qy_Ordmed.fieldByName("IE").isNull());
        // The list was read again after the refusal, so this click starts from the current empty
        // mark and sets "X".
        f.DBGrid3->onDblClick();
        EXPECT_EQ(ordem(1, "IE").value(0), "X");

        // Printing the not printed ones marks them: the next run finds none.
        f.RadioButton1->click();
        // With June included, the unmarked orders are 2 and 4; 1 has its mark back from the double
        // clicks.
        EXPECT_EQ(processa("01052024", "30062024"), QStringList({"DOIS", "QUATRO"}));
        f.BitBtn2->click();
        ASSERT_EQ(previews.count(), 1);
        // One page for each order, so the second page, index 1, is that of order 4.
        EXPECT_EQ(previews.last().pageCount(), 2);
        const QStringList folha = kit::report::pageTexts(previews.last(), 1);
        for (const QString& s : {QString("AGENDA DE MEDIÇÃO / PREVISÃO"), QString("Período: 01/05/2024  Até  30/06/2024"),
                                 QString("N. Reg.: 4"), QString("QUATRO"), QString("MEIA ESQUADRIA"),
                                 QString("Tipo de Cuba:________________________________________")})
            EXPECT_TRUE(folha.contains(s)) << s.toStdString();
        // Showing the preview was enough to mark both orders, so the same selection is now empty.
        EXPECT_EQ(processa("01052024", "30062024"), QStringList());

        // The continuous list.
        f.RadioButton3->click();
        processa("01052024", "30062024");
        f.RadioButton5->click();
        // The earlier preview is dropped so that the count of one and the last preview refer to
        // the list alone.
        previews.clear();
        f.BitBtn2->click();
        ASSERT_EQ(previews.count(), 1);
        const QStringList lista = kit::report::pageTexts(previews.last(), 0);
        // All four orders share the first page here, where the sheets took a page each.
        for (const QString& s : {QString("UM"), QString("DOIS"), QString("TRES"), QString("QUATRO")})
            EXPECT_TRUE(lista.contains(s)) << s.toStdString();
    });
}

}  // namespace
