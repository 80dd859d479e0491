// The slab quote window: opening, rights, rates, message poll, calculator,
// slab entry typed or handed over by the stock list, the removal mark, the
// two party searches and the order lookup.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "registries/U_Clientes.h"
#include "sales/RecebedorParte.h"
#include "sales/U_Calculadora.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Pesclivenf.h"
#include "sales/U_Vendasd.h"
#include "stock/U_Relestoqued.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;

namespace {

// Drives the slab quote window from a logged-in main window and checks its display, its work rows
// and the windows it opens. The fixture stocks the database, entra fills the session and abre runs
// a test's steps while the window is open, so entra has to come before abre. Handlers registered
// beforehand answer the modal windows, and prompts are collected for checking. Work rows are told
// apart by the session's copy number, which stays readable after the window closes. Slab numbers
// are compared as nine digits padded with zeros, so slab 1 is 000000001.
QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

// A depot with a master (MARIA, empty rights string) and a seller (JOAO,
// with the stock query and the client registry), two products, slabs in
// reais, dollars and euros, and rates inserted out of date order.
class JanelaDeVendas : public kit::test::SalesFixture<AppEnv> {
protected:
    // The stock is inserted before any login or window, so a test that needs other rates or
    // settings changes the tables before it calls entra.
    JanelaDeVendas()
    {
        // The third value is the password that entra takes; the session then belongs to code
        // 00001.
        usuario("00001", "MARIA", "MARIA1", true);
        usuario("00002", "JOAO", "JOAO22", false, kit::test::comS({23, 88}));
        // The newest dollar rate has the lower code and goes in first. A lookup by highest code or
        // last insertion would find 4.5 instead of 5.
        insere(kit::test::linhas::dolar(1, QDate(2024, 3, 10), 5));
        insere(kit::test::linhas::dolar(2, QDate(2024, 1, 10), 4.5));
        // The older euro rate is also the higher one, so neither the last row nor the largest
        // value gives the expected 6.25.
        insere(kit::test::linhas::euro(1, QDate(2024, 3, 10), 6.25));
        insere(kit::test::linhas::euro(2, QDate(2023, 12, 1), 7));
        insere(kit::test::linhas::produto(7, "GRANITO PRETO").com("LINHA", "1"));
        // Prices are per square metre in the slab's own currency. In reais the slabs come to 100 x
        // 2.5 = 250, 10 x 5 x 5.2 = 260, 10 x 6.25 x 2 = 125 and 50 x 1 = 50, the totals used
        // further down.
        chapa(1, "Real", 100, 2.5);
        chapa(2, "Dolar", 10, 5.2);
        chapa(3, "Euro", 10, 2);
        chapa(4, "Real", 50, 1);
        // CARLOS in sector 1 is offered as a seller, while BETO in sector 6 has to be filtered out
        // of the combo.
        insere(kit::test::linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(kit::test::linhas::funcionario(2, "BETO").com("SETOR", "6"));
        OrigemPesqPro = "1";
    }
    ~JanelaDeVendas() override
    {
        // These are globals that outlive the fixture, so they are reset here to keep one test's
        // state out of the next.
        OrigemPesqPro.clear();
        OrigemPesqFun.clear();
        data::encerraSessao();
        // The message test stores a lambda here that captures its local variables by reference;
        // left in place it would refer to a dead stack frame.
        AbreAgendaInterna = nullptr;
    }

    // All slabs share product 7 and lot 10, so locating the product in the stock list brings up
    // the four of them together. The slab code ends the description, which lets a test tell which
    // slab a field shows.
    void chapa(int codigo, const QString& moeda, double venda, double area)
    {
        insere(kit::test::linhas::chapa(codigo, 7, QString("GRANITO PRETO %1").arg(codigo))
                   .com("MOEDA", moeda)
                   .com("VL_VENDA", venda)
                   .com("QTDE_M2", area)
                   .com("COMP", 2)
                   .com("ALTURA", 1)
                   .com("NLOTE", 10));
    }

    // The user of the password logged in on the main window, which fills
    // the session.
    void entra(const QString& senha)
    {
        env.startMainWindow();
        env.login(senha);
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on, and
        // the password in the message tells which login failed.
        ASSERT_TRUE(data::sessao().logado) << senha.toStdString();
    }

    // Opens the window as the main window does and runs `acts` while it is open.
    void abre(const std::function<void(TF_Vendasd&)>& acts)
    {
        // F_Vendasd is set while acts runs and is null again once this returns, so checks after
        // abre have to use the database or the session, not the window.
        kit::test::abreJanela(env.seams, &env.main(), F_Vendasd, acts);
    }

    // Types a slab number and leaves the field, as the user does while a
    // document is open for entry.
    static void digita(TF_Vendasd& w, const QString& numero)
    {
        // The field is disabled in the idle window, so it is enabled here to stand for an open
        // document. The number is processed on leaving the field, not while typing.
        w.Edit10->setEnabled(true);
        ui::type(w.Edit10, numero);
        ui::leave(w.Edit10);
    }

    // Takes the copy number of the session, not the user's code, and gives the rows in the order
    // they were added. EXCLUIR comes back as null for a row that was not marked.
    QList<QVariantList> linhas(int usuario)
    {
        return env.t.rows("select N_FABRICANTE, PRECO_UNIT, TOTAL_VISTA, EXCLUIR from X_MOVITEMP where USUARIO = :U "
                          "order by COD1",
                          {{"U", usuario}});
    }
};

}  // namespace

TEST_F(JanelaDeVendas, OpensIdleWithTheUserAndTheLatestRatesAndRefusesWhatTheRightsDoNotAllow)
{
    env.t.exec("update PARAM set VERRT = '1'");
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        EXPECT_EQ(w.Label92->text(), "00001 - MARIA");
        // The label takes the rate of the latest date, 10 March 2024, and writes it with a decimal
        // comma and two places.
        EXPECT_EQ(w.Label26->text(), "US$  5,00");
        EXPECT_EQ(w.Label24->text(), QString::fromUtf8("€  6,25"));
        EXPECT_EQ(w.MaskEdit1->text(), "12/12/2026");
        EXPECT_TRUE(w.RadioButton1->isChecked());
        for (QWidget* on : std::initializer_list<QWidget*>{w.BitBtn1, w.BitBtn5, w.BitBtn3, w.BitBtn14, w.BitBtn17,
                                                           w.Edit11, w.SpeedButton4, w.BitBtn18})
            EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
        // Edit10 and SpeedButton1 are among the disabled controls, which is why other tests enable
        // the field first or call the button's handler directly.
        for (QWidget* off : std::initializer_list<QWidget*>{w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn6, w.Edit10,
                                                            w.SpeedButton1, w.Edit2, w.Edit12, w.RadioButton1,
                                                            w.DBLookupComboBox1})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        EXPECT_TRUE(w.SpeedButton2->isHidden());
        EXPECT_FALSE(w.Label40->isHidden());
        // Two clicks on Label40 are needed before Label39 is expected to be visible; the state
        // after the first click is not checked.
        w.Label40Click();
        w.Label40Click();
        EXPECT_FALSE(w.Label39->isHidden());
        // Only sellers are offered.
        ASSERT_EQ(w.DBLookupComboBox1->count(), 1);
        EXPECT_EQ(w.DBLookupComboBox1->itemText(0), "CARLOS");

        // A master passes the opening, but not these two rights.
        w.BitBtn14->click();
        // Being a master does not stand in for these rights: MARIA's rights string is empty, so
        // the stock list is refused.
        env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
        w.CadastrodeClientes1->trigger();
        env.seams.prompts.expectShown("Usuário Não Atuorizado..., Acesso Negado...");
        // The origin is set even though the registry was refused, so its value does not show that
        // the registry was opened.
        EXPECT_EQ(OrigemPesqFun, "2");
    });
    // The refusals have to come before the windows are created; a window opened and closed again
    // would still be in this list.
    EXPECT_TRUE(env.seams.modals.opened().filter("TF_Relestoqued").isEmpty());
    EXPECT_TRUE(env.seams.modals.opened().filter("TF_Clientes").isEmpty());
}

TEST_F(JanelaDeVendas, WithoutRatesTheLabelsShowZeroAndTheMessageButtonFollowsUnreadMessages)
{
    // Both tables are emptied before the window opens, because the labels are checked as the
    // opening left them.
    env.t.exec("delete from DOLAR");
    env.t.exec("delete from EURO");
    entra("MARIA1");
    QWidget* donoDaAgenda = nullptr;
    bool timerParado = false;
    // Replaces the opening of the agenda. It notes the owner and whether the poll timer is stopped
    // during the call, which can be seen only from inside it.
    AbreAgendaInterna = [&](QWidget* dono) {
        donoDaAgenda = dono;
        timerParado = !F_Vendasd->Timer1->isActive();
    };
    abre([&](TF_Vendasd& w) {
        EXPECT_EQ(w.Label26->text(), "US$  0,00");
        EXPECT_EQ(w.Label24->text(), QString::fromUtf8("€  0,00"));
        EXPECT_TRUE(w.Timer1->isActive());
        // The last argument is the addressee. This message goes to 00002 while 00001 is logged in,
        // so it must not bring up the button.
        insere(kit::test::linhas::mensagem(1, "00002", "00002"));
        // The poll handler is called directly, so the test does not wait for the timer's interval.
        w.Timer1Timer();
        EXPECT_TRUE(w.SpeedButton2->isHidden());   // another user's message
        insere(kit::test::linhas::mensagem(2, "00002", "00001"));
        w.Timer1Timer();
        EXPECT_FALSE(w.SpeedButton2->isHidden());
        w.SpeedButton2->click();
        EXPECT_EQ(donoDaAgenda, &w);
        EXPECT_TRUE(timerParado);
        // The timer was stopped while the agenda was open and has to run again afterwards, or
        // later messages would go unnoticed.
        EXPECT_TRUE(w.Timer1->isActive());
        // Message 1 is still unread at this point, but it belongs to the other user, so reading
        // message 2 is enough to hide the button.
        env.t.exec("update AGENDA_I set LIDO = '1' where CODIGO = 2");
        w.Timer1Timer();
        EXPECT_TRUE(w.SpeedButton2->isHidden());
    });
}

TEST_F(JanelaDeVendas, TheCalculatorOpensBesideTheWindowWithoutHoldingIt)
{
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        w.SpeedButton4->click();
        // The assertion leaves the lambda on a null pointer, before the lines below dereference
        // it.
        ASSERT_NE(w.calculadora, nullptr);
        EXPECT_TRUE(w.calculadora->isVisible());
        // Not being modal lets the quote window be used while the calculator is open, and the
        // second click below can reach the button for the same reason.
        EXPECT_FALSE(w.calculadora->isModal());
        TF_Calculadora* c = w.calculadora;
        w.SpeedButton4->click();   // the same one again
        EXPECT_EQ(w.calculadora, c);
        // Keys are worked out from left to right without precedence: 12 + 3 = 15, then 15 x 2 =
        // 30. With precedence the result would be 18.
        for (const char* t : {"1", "2", "+", "3", "*", "2", "="}) c->tecla(t);
        EXPECT_EQ(c->visor(), "30");
        // Dividing 7,5 by zero puts a message on the display instead of a number.
        for (const char* t : {"7", ",", "5", "/", "0", "="}) c->tecla(t);
        EXPECT_EQ(c->visor(), "Não é possível dividir por zero");
        // The next digit clears the error and starts a new sum, 9 - 10 = -1, so no reset key is
        // needed.
        for (const char* t : {"9", "-", "1", "0", "="}) c->tecla(t);
        EXPECT_EQ(c->visor(), "-1");
    });
    // Closing the quote window clears its global pointer even though the calculator had been
    // opened from it.
    EXPECT_EQ(F_Vendasd, nullptr);
}

TEST_F(JanelaDeVendas, TypedSlabsJoinTheListPricedInReaisAndRefusalsLeaveItAsItWas)
{
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        digita(w, "1");
        digita(w, "2");
        // An accepted number empties the field for the next one, while Edit3 keeps the description
        // of the slab added last.
        EXPECT_EQ(w.Edit10->text(), "");
        EXPECT_EQ(w.Edit3->text(), "GRANITO PRETO 2");
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2)}));
        // Slab 1 costs 100 x 2.5 = 250 and slab 2 costs 10 dollars x 5 x 5.2 = 260.
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 250 + 260);
        EXPECT_DOUBLE_EQ(w.doc.totais.totalGeral, 510);
        env.seams.prompts.expectNothingShown();

        // The duplicate check works on the number, not on the typed text: 000000002 is the slab
        // that was entered as 2.
        digita(w, "000000002");
        env.seams.prompts.expectShown("Este item já consta da lista de venda");
        digita(w, "55");
        env.seams.prompts.expectShown("Chapa Inexistente...");
        EXPECT_EQ(w.Edit10->text(), "");
        // Text that is not a number stays in the field to be corrected, unlike the unknown slab
        // 55, which was cleared.
        digita(w, "5x");
        env.seams.prompts.expectShown("'5x' não é um número inteiro válido.");
        EXPECT_EQ(w.Edit10->text(), "5x");   // left as typed
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 510);
    });
    // The unit price is stored already converted to reais, 10 dollars x 5 = 50, and the refused
    // entries left no rows behind.
    EXPECT_EQ(linhas(data::sessao().copia), (QList<QVariantList>{{n(1), 100.0, 250.0, QVariant()}, {n(2), 50.0, 260.0, QVariant()}}));
    // Listing slabs in a quote does not touch the stock: no slab's STATUS leaves '0'.
    EXPECT_EQ(env.t.scalar("select count(*) from CHAPA where STATUS <> '0'").toInt(), 0);
}

TEST_F(JanelaDeVendas, TheStockListInReservationModeFeedsTheListAsTypedNumbersDo)
{
    entra("JOAO22");
    abre([&](TF_Vendasd& w) {
        // Slab 2 is typed first so that the stock list later hands over one slab that is already
        // there.
        digita(w, "2");
        // The handler has to be registered before the button is clicked, since the click returns
        // only after the modal window has closed.
        env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& s) {
            EXPECT_TRUE(s.modoReserva());
            EXPECT_TRUE(s.Qy_Produtos.locate("CODIGO", 7));
            s.BitBtn3->click();
            // The product has four slabs, so asking for five takes none of them rather than the
            // four there are.
            s.RealEdit1->setValue(5);   // more than listed: nothing
            s.Button1->click();
            EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(2)}));
            s.RealEdit1->setValue(3);   // the first three of the list
            s.Button1->click();
            return kit::ui::mrOk;
        });
        w.BitBtn14->click();
        // Slab 2 was already listed: refused with the typed message.
        env.seams.prompts.expectShown("Este item já consta da lista de venda");
        // Slabs 1, 2 and 3 are handed over; the refusal of 2 does not stop 3, and the accepted
        // ones follow the one typed earlier.
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(2), n(1), n(3)}));
        // Slab 3 brings 10 euros x 6.25 x 2 = 125, so the total is 635.
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 260 + 250 + 125);
        // The receiver of the reservation is cleared when the stock list closes, so it does not
        // keep pointing at a quote window that may be gone.
        EXPECT_EQ(DestinoDaReserva, nullptr);

        env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& s) {
            EXPECT_TRUE(s.Qy_Produtos.locate("CODIGO", 7));
            s.BitBtn3->click();
            EXPECT_TRUE(s.Qy_Chapa.locate("CODIGO", 4));
            // A double click hands over just the current slab, without the quantity field.
            s.DBGrid1DblClick();
            return kit::ui::mrOk;
        });
        w.BitBtn14->click();

        // With its right, the hidden client registry entry opens the registry.
        env.seams.modals.once<TF_Clientes>([&](TF_Clientes&) { return kit::ui::mrOk; });
        w.CadastrodeClientes1->trigger();
        EXPECT_EQ(OrigemPesqFun, "2");
    });
    // COD1 follows the order of acceptance, not the slab numbers, and the refused second copy of
    // slab 2 left no row.
    EXPECT_EQ(env.t.rows("select N_FABRICANTE from X_MOVITEMP where USUARIO = :U order by COD1", {{"U", data::sessao().copia}}),
              (QList<QVariantList>{{n(2)}, {n(1)}, {n(3)}, {n(4)}}));
}

TEST_F(JanelaDeVendas, TheRemovalMarkTogglesOnlyWhileReservedAndOnlyTheUsersOwnRows)
{
    // A row of another copy of the program, still running (the test's own
    // connection).
    const int outra = data::copiaDaConexao(env.t.db());
    // The other copy's row carries the same slab number as the one typed below, so an update that
    // filtered by slab alone would mark it too.
    insere(kit::test::linhas::itemDeTrabalho(900, outra, "7", "GRANITO PRETO 1", 1).com("N_FABRICANTE", "000000001"));
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        digita(w, "1");
        digita(w, "3");
        // After the two entries the current row is the first one, so the mark lands on slab 1 and
        // not on the slab typed last.
        w.DBGrid1DblClick();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 0), (QStringList{"X", ""}));
        w.DBGrid1DblClick();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 0), (QStringList{"", ""}));
        // Marked again so that slab 1 holds an X when the state changes below, which shows that
        // the existing mark is kept as well.
        w.DBGrid1DblClick();
        w.RadioButton2->setChecked(true);   // "Baixado": the grid ignores it
        // Moves to the unmarked slab 3; if the double click still worked, a second X would appear
        // there.
        ASSERT_TRUE(w.tMovitemp.locate("N_FABRICANTE", n(3)));
        w.DBGrid1DblClick();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 0), (QStringList{"X", ""}));
    });
    // The mark is stored in the row and leaves prices alone: slab 3 keeps 10 x 6.25 = 62.5 per
    // metre and 125 in total.
    EXPECT_EQ(linhas(data::sessao().copia), (QList<QVariantList>{{n(1), 100.0, 250.0, "X"}, {n(3), 62.5, 125.0, QVariant()}}));
    EXPECT_EQ(env.t.rows("select EXCLUIR from X_MOVITEMP where USUARIO = :U", {{"U", outra}}),
              (QList<QVariantList>{{QVariant()}}));
}

TEST_F(JanelaDeVendas, PartySearchesMatchAnywhereInTheNameAndHandBackOnAnyClose)
{
    insere(kit::test::linhas::solicitante(4, "Ana Paula Souza").com("DATA_CADASTRO", QDate(2024, 1, 1)));
    insere(kit::test::linhas::solicitante(5, "BRUNO LIMA").com("DATA_CADASTRO", QDate(2024, 1, 1)));
    // Client 4 and requester 4 are different parties with the same number, which the e-mail step
    // below relies on.
    insere(kit::test::linhas::cliente(4, "CONSTRUTORA PAULISTA"));
    insere(kit::test::linhas::cliente(5, "Maria das Dores"));
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        // Requester: typed in lower case, found in mixed case, handed back on "Sair" of the box.
        env.seams.modals.once<TF_Pesclivend>([&](TF_Pesclivend& d) {
            // The requester search runs as the text is typed; the client search further down needs
            // its button.
            ui::type(d.Edit1, "paula");
            EXPECT_EQ(d.Query1.recordCount(), 1);
            return kit::ui::mrCancel;
        });
        // The handler is called directly because the button is disabled in the idle window, where
        // a click would do nothing.
        w.SpeedButton1Click();
        EXPECT_EQ(w.Edit5->text(), "4");
        EXPECT_EQ(w.Edit2->text(), "Ana Paula Souza");
        // The choice goes to the document header as well as to the fields, since the header is
        // kept apart from what is shown.
        EXPECT_EQ(w.doc.cabecalho.codcli, "4");

        env.seams.modals.once<TF_Pesclivend>([&](TF_Pesclivend& d) {
            ui::type(d.Edit1, "zz");
            env.seams.prompts.expectShown("Nenhum registro encontrado!");
            return kit::ui::mrCancel;
        });
        w.SpeedButton1Click();
        // Closing an empty search hands back number 0 and no name, so it replaces Ana Paula
        // instead of keeping her.
        EXPECT_EQ(w.Edit5->text(), "0");
        EXPECT_EQ(w.Edit2->text(), "");

        // Client: nothing done in it hands back the first row.
        env.seams.modals.once<TF_Pesclivenf>([&](TF_Pesclivenf&) { return kit::ui::mrCancel; });
        w.BitBtn17->click();
        EXPECT_EQ(w.Edit12->text(), "CONSTRUTORA PAULISTA");
        env.seams.modals.once<TF_Pesclivenf>([&](TF_Pesclivenf& d) {
            ui::type(d.Edit1, "dores");
            d.Button1->click();
            return kit::ui::mrCancel;
        });
        w.BitBtn17->click();
        EXPECT_EQ(w.Edit12->text(), "Maria das Dores");
        // The typed part matches in the middle of a mixed-case name, and the new choice replaces
        // the earlier client in the header too.
        EXPECT_EQ(w.doc.cabecalho.cliente, "Maria das Dores");

        // The e-mail goes to the client numbered as the requester.
        w.BitBtn18->click();
        // The failed search left the requester number at 0, so no client is found and the message
        // appears.
        env.seams.prompts.expectShown("Cliente sem e-mail cadastrado.");
        env.t.exec("update CLIENTES set CLI_EMAIL = 'obra@paulista.com.br' where CLI_NUMERO = 4");
        // Puts back number 4, which the empty search had replaced. The address is then taken from
        // client 4, although Edit12 shows client 5.
        w.Edit5->setText("4");
        w.BitBtn18->click();
        // The launcher seam records the link instead of starting a mail program.
        EXPECT_EQ(env.seams.launcher.urls(), (QStringList{"mailto:obra@paulista.com.br"}));
    });
}

TEST_F(JanelaDeVendas, TheOrderLookupAcceptsOnlyTheNumberOfAnOrder)
{
    insere(kit::test::linhas::movimento(12).com("TIPO", "2").com("NOMCLI", "CONSTRUTORA PAULISTA"));
    // Movement 13 exists but has TIPO 1, so finding a row with the number is not enough to accept
    // it.
    insere(kit::test::linhas::movimento(13).com("TIPO", "1").com("NOMCLI", "ORCAMENTO"));
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        // The leading space is trimmed and the cleaned number is written back to the field.
        ui::type(w.Edit11, " 12");
        ui::leave(w.Edit11);
        EXPECT_EQ(w.Edit11->text(), "12");
        EXPECT_EQ(w.Edit12->text(), "CONSTRUTORA PAULISTA");
        EXPECT_EQ(w.doc.cabecalho.pedidoOrigem, "12");
        // Covers a movement that is not an order, a missing number, a stray quote, a space inside
        // the number and letters. Neither 12' nor 1 2 may be read as 12.
        for (const char* texto : {"13", "99", "12'", "1 2", "abc"}) {
            SCOPED_TRACE(texto);
            ui::type(w.Edit11, texto);
            ui::leave(w.Edit11);
            env.seams.prompts.expectShown("Pedido não localizado");
            // Cleared in each round so that the message of one text cannot satisfy the check of
            // the next.
            env.seams.prompts.clearShown();
            EXPECT_EQ(w.Edit11->text(), "");
            // A refused number also removes the client name left by the earlier order, so the name
            // does not stay beside an empty number.
            EXPECT_EQ(w.Edit12->text(), "");
        }
        ui::leave(w.Edit11);   // empty: nothing
        env.seams.prompts.expectNothingShown();
    });
}

TEST_F(JanelaDeVendas, TheHiddenItemFieldsWriteAndDeleteRowsAndTheTotalsFollow)
{
    // The product gets a 5 % commission and a 10 % GANHO_LIQ, the two rates behind the amounts
    // expected below.
    env.t.exec("update PRODUTOS set COMISSAO1 = 5, GANHO_LIQ = 10 where CODIGO = 7");
    // Discounts up to 5, 10, 15, 20 and 25 % cut the commission by 10, 20, 30, 40 and 50 %.
    env.t.exec("update PARAM set LIMITE_C1 = 5, LIMITE_C2 = 10, LIMITE_C3 = 15, LIMITE_C4 = 20, LIMITE_C5 = 25, "
               "REDUTOR_1 = 10, REDUTOR_2 = 20, REDUTOR_3 = 30, REDUTOR_4 = 40, REDUTOR_5 = 50");
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        // A reference into the window's document, so the assignments below fill the hidden fields
        // directly.
        sales::CamposItem& i = w.doc.item;
        // The description is checked before the value: with both missing the product message comes
        // first, and with a description the zero value is refused.
        w.BitBtn13Click();
        env.seams.prompts.expectShown("É Necessario Ter Produto...");
        i.descricao = "BANCADA";
        w.BitBtn13Click();
        env.seams.prompts.expectShown("Não Pode Ter Lançamento Com Valor 0.00");

        w.doc.cabecalho.tipoVenda = sales::kVendaAPrazo;
        i.codigoProduto = "7";
        i.qtde = 2;
        i.comprimento = 1.5;
        i.largura = 0.6;
        i.precoUnit = 100;
        // Set by hand to match the other fields: 2 x 1.5 x 0.6 = 1.8 square metres at 100 make
        // 180.
        i.total = 180;
        i.reservaTecnica = 10;
        w.BitBtn13Click();
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 180);
        // 5 % of 180 is 9, and the technical reserve of 10 is summed in a total of its own.
        EXPECT_DOUBLE_EQ(w.doc.totais.comissao, 9);
        EXPECT_DOUBLE_EQ(w.doc.totais.totalReserva, 10);
        // The fields are emptied once the row is written, ready for the next item.
        EXPECT_TRUE(i.descricao.isEmpty());
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        // GL is 10 % of 180 = 18 and the cash price 180 - 18 = 162; the commission on the
        // instalment price stays at 9.
        EXPECT_EQ(env.t.rows("select DESCRICAO, COD_PRODUTO, QTDE_M2, GL, PRECO_VISTA, COMISSAO_PRAZO, I_VENDAS "
                             "from X_MOVITEMP where USUARIO = :U",
                             {{"U", data::sessao().copia}}),
                  (QList<QVariantList>{{"BANCADA", "7", 0.6 * 1.5 * 2, 18.0, 162.0, 9.0, 1}}));

        // The discount exit reads the window's bands: 30 % is above the last one.
        w.doc.totais.desconto = 54;
        // 54 of 180 is 30 %, above the top limit of 25, so the window waits for a password and
        // keeps BitBtn2 disabled.
        w.RealEdit13Exit();
        EXPECT_TRUE(w.descontoAguardaSenha);
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        w.doc.totais.comissao = 9;    // as a refused release puts it back
        w.doc.totais.desconto = 18;   // 10 %: the second band
        w.RealEdit13Exit();
        EXPECT_FALSE(w.descontoAguardaSenha);
        // 18 of 180 is exactly 10 %, which still belongs to the second band. The commission is 5 %
        // of 162 = 8.10 less 20 %, that is 6.48.
        EXPECT_NEAR(w.doc.totais.comissao, 162 * 0.05 * 0.8, 1e-9);

        // The click picks the row that the removal command works on.
        w.DBGrid1CellClick();
        // The answer is queued before the command asks; No has to leave the row in the grid.
        env.seams.prompts.answerNo("Confirma a exclusão?");
        w.cmdExcluirClick();
        EXPECT_EQ(w.DBGrid1->rowCount(), 1);
        env.seams.prompts.answerYes("Confirma a exclusão?");
        w.cmdExcluirClick();
        EXPECT_EQ(w.DBGrid1->rowCount(), 0);
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 0);
        // Removing the last item also clears the discount, which would otherwise stand against a
        // total of zero.
        EXPECT_DOUBLE_EQ(w.doc.totais.desconto, 0);
    });
    // This command deletes the row itself, unlike the double click in the grid, which only marks
    // it.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP").toInt(), 0);
}

TEST_F(JanelaDeVendas, F5InTheGridAsksForThePartyAndTheSellerAndEscapeDropsTheArchitect)
{
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        ui::pressKey(w.DBGrid1, Qt::Key_F5);
        // The party is checked before the seller: with both missing, this is the message expected.
        env.seams.prompts.expectShown("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro...");
        env.seams.prompts.clearShown();
        w.Edit5->setText("4");
        ui::pressKey(w.DBGrid1, Qt::Key_F5);
        env.seams.prompts.expectShown("É Obrigatório O Representante Comercial...");
        env.seams.prompts.clearShown();
        // CARLOS is the single entry, so index 0 selects him, and the last F5 finds both
        // requirements met.
        w.DBLookupComboBox1->setCurrentIndex(0);
        ui::pressKey(w.DBGrid1, Qt::Key_F5);
        env.seams.prompts.expectNothingShown();

        w.doc.cabecalho.arquiteto = "JOANA";
        w.doc.cabecalho.indComissaoArquiteto = 3;
        // The field is disabled in the idle window and has to be enabled to take the key.
        w.Edit2->setEnabled(true);
        ui::pressKey(w.Edit2, Qt::Key_Escape);
        EXPECT_TRUE(w.doc.cabecalho.arquiteto.isEmpty());
        // Escape drops the architect's name and commission index together, so no commission is
        // left without a name.
        EXPECT_EQ(w.doc.cabecalho.indComissaoArquiteto, 0);
        EXPECT_TRUE(w.isVisible() || !w.modalEnded());   // Escape does not close the window
    });
}

TEST_F(JanelaDeVendas, ThePartySearchesHandTheirChoiceToWhicheverQuoteWindowOpenedThem)
{
    insere(kit::test::linhas::solicitante(4, "Ana Paula Souza").com("DATA_CADASTRO", QDate(2024, 1, 1)));
    insere(kit::test::linhas::cliente(4, "CONSTRUTORA PAULISTA"));
    entra("MARIA1");
    // Another quote window than the slab one, with no slab window open.
    struct OutraJanela : QWidget, sales::RecebedorParte {
        QString codigo, nome, cliente;
        // Here n is the name parameter and hides the padding helper of the same name. The code
        // arrives as text.
        void recebeSolicitante(const QString& c, const QString& n) override
        {
            codigo = c;
            nome = n;
        }
        void recebeCliente(const QString& n) override { cliente = n; }
    } outra;
    // With no slab window open, the searches cannot hand their choice back through the F_Vendasd
    // global.
    ASSERT_EQ(F_Vendasd, nullptr);
    env.seams.modals.once<TF_Pesclivend>([&](TF_Pesclivend& d) {
        ui::type(d.Edit1, "paula");
        return kit::ui::mrCancel;
    });
    // The window passed as owner is the one that receives the choice, through the RecebedorParte
    // interface it implements.
    kit::ui::runModal<TF_Pesclivend>(&outra, F_Pesclivend);
    EXPECT_EQ(outra.codigo, "4");
    EXPECT_EQ(outra.nome, "Ana Paula Souza");
    env.seams.modals.once<TF_Pesclivenf>([&](TF_Pesclivenf&) { return kit::ui::mrCancel; });
    kit::ui::runModal<TF_Pesclivenf>(&outra, F_Pesclivenf);
    // Nothing was typed or picked, so the first row is handed over, as it is for the slab window.
    EXPECT_EQ(outra.cliente, "CONSTRUTORA PAULISTA");
}
