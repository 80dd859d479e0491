// The dialogs around the quote windows (exchange product searches, client
// search for billing, follow-up notes, the client's financial situation)
// and the slab window's billing panel and print-option boxes.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "sales/CaixasOpcoes.h"
#include "sales/U_Acompanhamento.h"
#include "sales/U_Pescliven1.h"
#include "sales/U_Pesqprod1.h"
#include "sales/U_Pestroca.h"
#include "sales/U_Sitfind.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
using sales::Caixa;
namespace ui = kit::ui::test;

namespace {

// Tests built on this fixture start with user 00001 logged in and end with the session closed, so
// a test can open windows at once without handling the login itself.
class Periferia : public kit::test::SalesFixture<AppEnv> {
protected:
    Periferia()
    {
        // The name is part of an expected result: the follow-up test looks for MARIA inside the
        // stored note, so changing it here breaks that test's text.
        usuario("00001", "MARIA", "MARIA1", true);
        entraComo("00001");
    }
    // The session is ended through a free function, so it is state outside the fixture object.
    // Without this call the login would outlive the test and reach the next one.
    ~Periferia() override { data::encerraSessao(); }

    // The window is handed to the callback only. Checks on its controls belong inside acts, while
    // checks on the database can also follow after this returns.
    void abreVendas(const std::function<void(TF_Vendasd&)>& acts)
    {
        kit::test::abreJanela(env.seams, &env.main(), F_Vendasd, acts);
    }
};

// ---------------------------------------------------------------------------
// Exchange product searches

TEST_F(Periferia, ExchangeSearchesKeepToTheTickedLineAndHandBackCodeAndDescription)
{
    const char* produtos[][3] = {{"1", "GRANITO PRETO", "1"},
                                 {"2", "GRAXA PARA POLIR", "2"},
                                 {"3", "COLA BRANCA", "2"},
                                 {"4", "INSTALACAO", "4"},
                                 {"5", "ASSENTAMENTO", "4"},
                                 {"6", "GRAMPO", "3"}};
    for (const auto& p : produtos)
        insere(kit::test::linhas::produto(QString(p[0]).toInt(), p[1]).com("LINHA", p[2]).com("MARCA", "X"));

    // These are shared by the three dialog runs and not cleared in between. Before the last run
    // they hold "6" and "GRAMPO", so finding them empty afterwards proves that empty texts were
    // really handed back.
    QString codigo, descricao;
    auto devolve = [&](const QString& c, const QString& d) {
        codigo = c;
        descricao = d;
    };

    // The product window's exchange: "Materia Prima" ticked at start,
    // "Mão de Obra" offered; GRA by description with "Insumos" ticked.
    env.seams.modals.once<TF_Pestroca>([&](TF_Pestroca& d) {
        // Both buttons are ticked at the same time, so they answer separate questions: one belongs
        // to the choice of line, the other to the choice of search field.
        EXPECT_TRUE(d.RadioButton4->isChecked());
        EXPECT_TRUE(d.RadioButton2->isChecked());
        // The list opens with the six products of four lines, although a line is already ticked.
        // The tick narrows the list only once a choice or a search is made.
        EXPECT_EQ(d.Query1.recordCount(), 6);
        d.RadioButton5->setChecked(true);
        // The rows come sorted by description: COLA BRANCA, code 3, stands before GRAXA PARA
        // POLIR, code 2.
        EXPECT_EQ(ui::gridColumn(*d.DBGrid1, 1), (QStringList{"COLA BRANCA", "GRAXA PARA POLIR"}));
        ui::type(d.Edit1, "gra");
        EXPECT_EQ(ui::gridColumn(*d.DBGrid1, 1), (QStringList{"GRAXA PARA POLIR"}));
        // "Mão de Obra" lists the whole line whatever was typed.
        d.RadioButton7->setChecked(true);
        EXPECT_EQ(ui::gridColumn(*d.DBGrid1, 1), (QStringList{"ASSENTAMENTO", "INSTALACAO"}));
        // Moving to the second row, INSTALACAO with code 4, shows that the current row is handed
        // back and not simply the first one.
        d.Query1.last();
        d.BitBtn2->click();
        return kit::ui::mrCancel;
    });
    // The script above must be registered before this call, which runs the dialog to its end. The
    // values handed back can therefore be checked on the next lines.
    kit::ui::runModal<TF_Pestroca>(&env.main(), F_Pestroca, devolve);
    EXPECT_EQ(codigo, "4");
    EXPECT_EQ(descricao, "INSTALACAO");

    // The order searches' exchange: no line ticked and none of labour;
    // a search by code; a search without matches hands back empty texts.
    env.seams.modals.once<TF_Pesqprod1>([&](TF_Pesqprod1& d) {
        // This dialog starts without a line choice, and its labour button is a null pointer. Code
        // that serves both exchange dialogs has to test RadioButton7 before using it.
        EXPECT_EQ(d.linhaMarcada(), "");
        EXPECT_EQ(d.RadioButton7, nullptr);
        d.RadioButton1->setChecked(true);
        ui::type(d.Edit1, "6");
        EXPECT_EQ(ui::gridColumn(*d.DBGrid1, 1), (QStringList{"GRAMPO"}));
        // No button is clicked here and the result is mrCancel, yet code 6 still arrives below.
        // The row is handed back when the dialog closes, whatever the modal result.
        return kit::ui::mrCancel;
    });
    kit::ui::runModal<TF_Pesqprod1>(&env.main(), F_Pesqprod1, devolve);
    EXPECT_EQ(codigo, "6");
    EXPECT_EQ(descricao, "GRAMPO");

    env.seams.modals.once<TF_Pesqprod1>([&](TF_Pesqprod1& d) {
        d.RadioButton3->setChecked(true);
        // The quote character has to reach the query as ordinary text. The expected outcome is the
        // usual message for a search without matches, not an SQL error.
        ui::type(d.Edit1, "'; drop");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        return kit::ui::mrCancel;
    });
    kit::ui::runModal<TF_Pesqprod1>(&env.main(), F_Pesqprod1, devolve);
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(descricao, "");
}

// ---------------------------------------------------------------------------
// Billing client and billing panel

TEST_F(Periferia, BillingPanelFillsFromTheClientSearchAndConfirmsTheClientIntoTheHeader)
{
    // Client 8 has the billing columns filled, so the full address line can be checked. Client 9
    // has only the street, which leaves district, city and state empty for the later step.
    insere(kit::test::linhas::cliente(8, "CONSTRUTORA PAULISTA")
               .com("CLI_END_COB", "Rua A, 10")
               .com("CLI_BAIRRO_COB", "Centro")
               .com("CLI_CIDADE_COB", "Santos")
               .com("CLI_UF_COB", "SP")
               .com("CLI_CEP_COB", "11010-000")
               .com("CLI_TELEFONE", "13 3222-1111")
               .com("CLI_CPF", "12.345.678/0001-90"));
    insere(kit::test::linhas::cliente(9, "Maria das Dores").com("CLI_END_COB", "Av. B"));
    abreVendas([&](TF_Vendasd& w) {
        EXPECT_TRUE(w.Panel16->isHidden());
        EXPECT_FALSE(w.GerarEndereodeCobrana1->isVisible());
        // The header has no client yet, so opening the panel must wipe this leftover text. The
        // later reopening, with client 8 in the header, takes the other path and keeps the labels.
        w.Label78->setText("stale");
        // The handler is called directly because the menu entry is not visible in this window, as
        // the check above shows, and so could not be clicked by a user.
        w.GerarEndereodeCobrana1Click();
        EXPECT_FALSE(w.Panel16->isHidden());
        EXPECT_EQ(w.Label78->text(), "");

        // Found by part of the name, in any case; handed back on "Sair".
        env.seams.modals.once<TF_Pescliven1>([&](TF_Pescliven1& d) {
            ui::type(d.Edit1, "paulista");
            EXPECT_EQ(d.Query1.recordCount(), 1);
            d.BitBtn2->click();
            return kit::ui::mrCancel;
        });
        w.SpeedButton7->click();
        // The labels are gathered in one list so that a failure shows the whole panel. Label79 is
        // the composed one: street, district, city and state come from four columns and are joined
        // with fixed separators.
        const QStringList painel{w.Label78->text(), w.Label82->text(), w.Label79->text(),
                                 w.Label80->text(), w.Label81->text(), w.Label84->text()};
        EXPECT_EQ(painel, (QStringList{"8", "CONSTRUTORA PAULISTA", "Rua A, 10, Bairro: Centro, Cidade: Santos-SP",
                                       "11010-000", "13 3222-1111", "12.345.678/0001-90"}));

        // "No" stores nothing; "Yes" puts the client into the header.
        env.seams.prompts.answerNo("Confirma gravar este endereço de cobrança?");
        // The answer is queued before the click because the question is asked while the click is
        // being handled. The search alone has not touched the header: codColo is still 0 after the
        // refusal.
        w.BitBtn27->click();
        EXPECT_EQ(w.doc.cabecalho.codColo, 0);
        env.seams.prompts.answerYes("Confirma gravar este endereço de cobrança?");
        w.BitBtn27->click();
        EXPECT_EQ(w.doc.cabecalho.codColo, 8);

        // Closed and opened again with a client in the header: the panel
        // keeps what it last showed.
        w.BitBtn26->click();
        EXPECT_TRUE(w.Panel16->isHidden());
        w.GerarEndereodeCobrana1Click();
        EXPECT_EQ(w.Label82->text(), "CONSTRUTORA PAULISTA");

        // A client with no billing district, city or state keeps the separators.
        env.seams.modals.once<TF_Pescliven1>([&](TF_Pescliven1& d) {
            ui::type(d.Edit1, "dores");
            // The client is again handed back without a click on the dialog's button, as in the
            // product searches.
            return kit::ui::mrCancel;
        });
        w.SpeedButton7->click();
        EXPECT_EQ(w.Label79->text(), "Av. B, Bairro: , Cidade: -");

        // An empty search hands back code "0" and empty values; confirming
        // it is refused and leaves the header's client as it was.
        env.seams.modals.once<TF_Pescliven1>([&](TF_Pescliven1& d) {
            ui::type(d.Edit1, "ninguem");
            env.seams.prompts.expectShown("Nenhum registro encontrado!");
            return kit::ui::mrCancel;
        });
        w.SpeedButton7->click();
        EXPECT_EQ(w.Label78->text(), "0");
        EXPECT_EQ(w.Label82->text(), "");
        // No answer is queued for this click. Code "0" is refused before the confirmation question
        // is reached, so the only message is the one expected below.
        w.BitBtn27->click();
        env.seams.prompts.expectShown("É Obrigatório Informar o Cliente de Cobrança");
        EXPECT_EQ(w.doc.cabecalho.codColo, 8);
    });
}

// ---------------------------------------------------------------------------
// Follow-up notes

TEST_F(Periferia, FollowUpNotesGrowOneRowPerDocumentAndAreCommittedAtEachSave)
{
    // Another kind of bulletin of the same document stays apart.
    insere(kit::test::linhas::boletim(50, 12, "vistoria").com("CPD", 1));
    // The clock is fixed because the note carries date and time. The single-digit month, hour,
    // minute and second show the zero padding: 9:05:07 becomes 09:05:07.
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 7)));
    // A note is stored as separator, user, date, time, text and a full stop that the user did not
    // type. The leading " - " lets notes be joined end to end without anything in between.
    const QString nota = " - MARIA - 15/03/2024 hr: 09:05:07 - Cliente pediu prazo.";

    env.seams.modals.once<TF_Acompanhamento>([&](TF_Acompanhamento& d) {
        // Order 12 already has bulletin 50, but with CPD 1. The empty history shows that the
        // dialog reads only rows with CPD 9.
        EXPECT_EQ(d.Memo2->toPlainText(), "");
        d.Memo1->setPlainText("Cliente pediu prazo");
        // There is no row with CPD 9 for this order yet, so the first save has to create it. Later
        // saves lengthen the text of that same row.
        d.BitBtn5->click();
        // Committed at once: another connection sees it while the dialog is open.
        EXPECT_EQ(env.t.rows("select PEDIDO, TEXTO, CPD from BOLETIM where CPD = 9"),
                  (QList<QVariantList>{{12, nota, 9}}));
        // Another workstation's note meanwhile stays; the text typed stays
        // too, so a second "Gravar" adds the note again.
        env.t.exec("update BOLETIM set TEXTO = TEXTO || ' - JOAO.' where CPD = 9");
        // The save must append to the text now in the database. Writing back the history loaded
        // when the dialog opened would lose JOAO's addition. Memo2 is refreshed too, since it
        // shows his text between the two notes.
        d.BitBtn5->click();
        EXPECT_EQ(d.Memo2->toPlainText(), nota + " - JOAO." + nota);
        d.BitBtn7->click();
        return kit::ui::mrCancel;
    });
    // The last argument is the order number: it comes back as PEDIDO 12 in the stored row.
    kit::ui::runModal<TF_Acompanhamento>(&env.main(), F_Acompanhamento, 12);

    // Opened again: the notes so far; an empty note still goes in.
    env.seams.modals.once<TF_Acompanhamento>([&](TF_Acompanhamento& d) {
        EXPECT_EQ(d.Memo2->toPlainText(), nota + " - JOAO." + nota);
        // Memo1 starts empty in the new dialog, so this note consists of user, date and time
        // followed directly by the closing full stop.
        d.BitBtn5->click();
        return kit::ui::mrCancel;
    });
    kit::ui::runModal<TF_Acompanhamento>(&env.main(), F_Acompanhamento, 12);
    // The result has a single row: four additions, three from this dialog and one from outside,
    // ended up in one TEXTO.
    EXPECT_EQ(env.t.rows("select PEDIDO, TEXTO from BOLETIM where CPD = 9"),
              (QList<QVariantList>{{12, nota + " - JOAO." + nota + " - MARIA - 15/03/2024 hr: 09:05:07 - ."}}));
    EXPECT_EQ(env.t.rows("select TEXTO from BOLETIM where CODIGO = 50"), (QList<QVariantList>{{"vistoria"}}));
}

// ---------------------------------------------------------------------------
// Financial situation

TEST_F(Periferia, FinancialSituationTotalsEveryReceivableOfTheClientGiven)
{
    // Client 5: one paid, one paid in part, one open and overdue, one
    // overpaid; client 6's receivable stays out.
    const QVariantList linhas[] = {{4, 30, 5, 100.0, 100.0, "2024-01-10"},
                                   {2, 30, 5, 200.0, 50.0, "2024-02-10"},
                                   {3, 31, 5, 150.0, QVariant(), QVariant()},
                                   {1, 31, 5, 80.0, 90.0, "2024-01-20"},
                                   {9, 32, 6, 999.0, 0.0, QVariant()}};
    // The values in a row are key, order, client, amount, amount paid and payment date. Client and
    // payment fields are set by column name because the builder takes only the key, order and
    // amount.
    for (const QVariantList& l : linhas)
        insere(kit::test::linhas::recebivel(l[0].toInt(), l[1].toInt(), l[3].toDouble())
                   .com("C_CLIENTE", l[2])
                   .com("DTVEN", QDate(2024, 1, 5))
                   .com("CLIENTE", "CLIENTE")
                   .com("DTLAN", QDate(2024, 1, 1))
                   .com("VALOR_PG", l[4])
                   .com("DTPGTO", l[5]));

    struct Caso {
        QString edit5;
        QStringList pedidos;
        QString parcela, pagamento, aberto;
    };
    // Client 5 owes 100 + 200 + 150 + 80 = 530 and has paid 100 + 50 + 0 + 90 = 240, which leaves
    // 290. The missing payment counts as 0, and the 10 paid too much lowers the open amount. The
    // orders follow the keys 1 to 4, not the order of insertion.
    const Caso casos[] = {{"5", {"31", "30", "31", "30"}, "530,00", "240,00", "290,00"},
                          {"7", {}, "0,00", "0,00", "0,00"},       // no receivables
                          {"5x", {}, "0,00", "0,00", "0,00"}};     // no client number
    abreVendas([&](TF_Vendasd& w) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.edit5.toStdString());
            // The dialog takes its client from the text in this field. "5x" must give an empty
            // list and not be read as client 5.
            w.Edit5->setText(c.edit5);
            env.seams.modals.once<TF_Sitfind>([&](TF_Sitfind& d) {
                EXPECT_EQ(ui::gridColumn(*d.EvDBGrid3D1, 0), c.pedidos);
                EXPECT_EQ(d.RealEdit1->text().trimmed(), c.parcela);
                EXPECT_EQ(d.RealEdit2->text().trimmed(), c.pagamento);
                EXPECT_EQ(d.RealEdit3->text().trimmed(), c.aberto);
                return kit::ui::mrCancel;
            });
            w.SituaoFinanceira1Click();
        }
    });
    // Three openings of the dialog leave the five receivables in place: the list only reads them.
    EXPECT_EQ(env.t.rows("select count(*) from CONTASR"), (QList<QVariantList>{{5}}));

    // Overpaid receivables can make the open amount negative.
    const auto s = sales::somaSituacao({{100, 130}, {20, 0}});
    // The first receivable gives 100 - 130 = -30 and the second 20 - 0 = 20, together -10. Neither
    // the single amounts nor the sum are cut off at 0.
    EXPECT_DOUBLE_EQ(s.aberto, -10);
}

// ---------------------------------------------------------------------------
// Print-option boxes

TEST(CaixasDeImpressao, EachChangeRunsTheRuleOfEveryBoxItChanges)
{
    using O = sales::OpcoesImpressao;
    // Builds a state by setting the flags directly, without running the interlocks. That allows
    // starting points such as 2, 4 and 6 ticked together, which the rules would not leave behind.
    auto com = [](std::initializer_list<Caixa> marcadas) {
        O o;
        for (Caixa c : marcadas) {
            switch (c) {
            case Caixa::Dois: o.variante2 = true; break;
            case Caixa::Tres: o.variante3 = true; break;
            case Caixa::Quatro: o.variante4 = true; break;
            case Caixa::Cinco: o.juntaItens = true; break;
            case Caixa::Seis: o.layoutAmbientes = true; break;
            case Caixa::ImagemPadrao: o.imagemPadrao = true; break;
            case Caixa::ImagemAmpliada: o.imagemAmpliada = true; break;
            case Caixa::Texto: o.texto = true; break;
            case Caixa::Valores: o.valores = true; break;
            }
        }
        return o;
    };
    // The comparison below covers only the boxes listed here. A new Caixa value has to be added to
    // this list and to the switch above, or its changes go unchecked.
    const Caixa todas[] = {Caixa::Dois,   Caixa::Tres,         Caixa::Quatro,         Caixa::Cinco, Caixa::Seis,
                           Caixa::ImagemPadrao, Caixa::ImagemAmpliada, Caixa::Texto, Caixa::Valores};
    struct Caso {
        const char* nome;
        // The elements of these lists live as long as the array of cases. A Caso copied to
        // somewhere that outlives it would refer to elements that no longer exist.
        std::initializer_list<Caixa> antes;
        Caixa caixa;
        bool marcada;
        bool modelo4;
        std::initializer_list<Caixa> depois;
        // Empty means that the item list is not sorted again. In the table an order appears only
        // where box 5 or 6 really changes, so a refused 6 gives none.
        QString ordem;
        bool recusada;
    };
    const QString junta = "Order By Ambiente,junta,cod1";
    // The rules chain. Ticking 6 on model 4 with 2 ticked first ticks 4, whose own rule then
    // unticks 2, leaving 6 and 4. In the same way Texto reruns the rule of a ticked 3, which
    // clears 2.
    const Caso casos[] = {
        {"2 unticks 3 and 4", {Caixa::Tres}, Caixa::Dois, true, false, {Caixa::Dois}, {}, false},
        {"3 unticks 2 and 4, and so 6", {Caixa::Quatro, Caixa::Seis, Caixa::Dois}, Caixa::Tres, true, true,
         {Caixa::Tres}, junta, false},
        {"4 unticks 2 and 3", {Caixa::Dois}, Caixa::Quatro, true, false, {Caixa::Quatro}, {}, false},
        {"4 unticked unticks 6", {Caixa::Quatro, Caixa::Seis}, Caixa::Quatro, false, true, {}, junta, false},
        {"6 on model 4 ticks 4, which unticks 2", {Caixa::Dois}, Caixa::Seis, true, true,
         {Caixa::Seis, Caixa::Quatro}, junta, false},
        {"6 unticked unticks 4", {Caixa::Seis, Caixa::Quatro}, Caixa::Seis, false, true, {}, junta, false},
        {"6 off model 4 is refused", {Caixa::Dois}, Caixa::Seis, true, false, {Caixa::Dois}, {}, true},
        {"5 orders by room and key", {}, Caixa::Cinco, true, false, {Caixa::Cinco}, "Order By Ambiente,cod1", false},
        {"5 unticked orders by junction", {Caixa::Cinco}, Caixa::Cinco, false, false, {}, junta, false},
        {"Texto runs the rule of a ticked 3", {Caixa::Tres, Caixa::Dois}, Caixa::Texto, true, false,
         {Caixa::Tres, Caixa::Texto}, {}, false},
        {"Valores leaves 2 alone without 3", {Caixa::Dois}, Caixa::Valores, true, false,
         {Caixa::Dois, Caixa::Valores}, {}, false},
        {"standard image unticks enlarged", {Caixa::ImagemAmpliada}, Caixa::ImagemPadrao, true, false,
         {Caixa::ImagemPadrao}, {}, false},
        {"enlarged image unticks standard", {Caixa::ImagemPadrao}, Caixa::ImagemAmpliada, true, false,
         {Caixa::ImagemAmpliada}, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        O o = com(c.antes);
        // The options are changed in place, and the returned effect tells only what the window
        // still has to do: sort the items or show the refusal.
        const auto efeito = sales::mudaCaixa(o, c.caixa, c.marcada, c.modelo4);
        const O esperado = com(c.depois);
        // The boxes are compared one by one, so a failure prints the number of the box that
        // differs.
        for (Caixa x : todas)
            EXPECT_EQ(sales::marcada(o, x), sales::marcada(esperado, x)) << static_cast<int>(x);
        EXPECT_EQ(efeito.ordemItens, c.ordem);
        EXPECT_EQ(efeito.recusada, c.recusada);
    }
}

TEST_F(Periferia, TheSlabWindowsBoxesFollowTheInterlocksAndTheSettingsModel)
{
    // The print model is read from this column. It is set before the window opens, and a second
    // window is used for model 4, so both start with their own setting.
    env.t.exec("update PARAM set N_DIAS_LIM = 3");
    abreVendas([&](TF_Vendasd& w) {
        w.CheckBox28->click();
        env.seams.prompts.expectShown(sales::kLayoutSoModelo4);
        // A click toggles the check box before its handler runs. After a refusal the window has to
        // untick it again, or the box and the document's option would disagree.
        EXPECT_FALSE(w.CheckBox28->isChecked());
        EXPECT_FALSE(w.doc.opcoes.layoutAmbientes);
    });
    env.t.exec("update PARAM set N_DIAS_LIM = 4");
    // The junctions run against the keys: item 1 has B and item 2 has A. Sorting by key gives
    // "um", "dois" and sorting by junction gives "dois", "um", so the two orders cannot be
    // confused.
    insere(trabalho(1, "7", "GRANITO", 1).com("AMBIENTE", "SALA").com("JUNTA", "B").com("N_FABRICANTE", "um"));
    insere(trabalho(2, "7", "GRANITO", 1).com("AMBIENTE", "SALA").com("JUNTA", "A").com("N_FABRICANTE", "dois"));
    abreVendas([&](TF_Vendasd& w) {
        // "5" lists the items by room and key, unticked by room, junction and key.
        w.CheckBox17->click();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{"um", "dois"}));
        w.CheckBox17->click();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{"dois", "um"}));

        w.CheckBox13->click();
        // One click moves three boxes: 28 becomes ticked, it brings 16 with it, and 16 clears 13.
        // The document is checked as well because the boxes and its options are separate copies of
        // the state.
        w.CheckBox28->click();
        EXPECT_TRUE(w.CheckBox28->isChecked());
        EXPECT_TRUE(w.CheckBox16->isChecked());
        EXPECT_FALSE(w.CheckBox13->isChecked());
        EXPECT_TRUE(w.doc.opcoes.variante4);
        w.CheckBox16->click();
        EXPECT_FALSE(w.CheckBox28->isChecked());
        EXPECT_FALSE(w.doc.opcoes.layoutAmbientes);
        w.CheckBox1->click();
        w.CheckBox23->click();
        EXPECT_FALSE(w.CheckBox1->isChecked());
        EXPECT_TRUE(w.doc.opcoes.imagemAmpliada);
        EXPECT_FALSE(w.doc.opcoes.imagemPadrao);
    });
}

// ---------------------------------------------------------------------------
// E-mail

class SemEmail : public kit::ui::Launcher {
public:
    // Both ways of starting something report failure, so the window meets a missing mail program
    // whichever one it uses, and the test opens nothing on the real desktop.
    bool start(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QString&) override { return false; }
};

TEST_F(Periferia, EmailWithoutAMailProgramSaysSoInPortuguese)
{
    // The client needs an e-mail address so that the click gets as far as starting the mail
    // program.
    insere(kit::test::linhas::cliente(4, "OBRA").com("CLI_EMAIL", "obra@x.com.br"));
    SemEmail semEmail;
    kit::ui::Launcher* antes = kit::ui::setLauncher(&semEmail);
    abreVendas([&](TF_Vendasd& w) {
        w.Edit5->setText("4");
        w.BitBtn18->click();
        env.seams.prompts.expectShown("Não há programa de e-mail configurado neste computador.");
    });
    // The launcher is shared by the whole program and points to a local object. It must be put
    // back before semEmail is destroyed, or later tests would call through a dangling pointer.
    kit::ui::setLauncher(antes);
}

}  // namespace
