// Receipts: the amount in words cut into two lines, the numbering (gaps,
// deletes, two workstations at once), the window typed by keys with its
// searches and rights, and the printout's texts and places by the switches.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "finance/receber/Recibos.h"
#include "finance/receber/U_Pesqclir.h"
#include "finance/receber/U_Pesqrec.h"
#include "finance/receber/U_Recibos.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "orders/ListaRecente.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <mutex>
#include <set>
#include <thread>

using namespace kit::test;
namespace ui = kit::ui;
using Kind = kit::ui::test::TestPrompts::Kind;

namespace {

// Each test that opens the window passes this name to env.abre together with F_Recibos.
const QString kAbridor = QStringLiteral("EmissodeRecibos1Click");
// The window fixture sets its clock to this day, so the date box opens with 05/03/2023 and the
// receipt prints "5 de Março de 2023".
const QDate kHoje(2023, 3, 5);

// The client code stays 1 whatever the name, and the issuer is left unset. VALORE comes from
// porExtenso on the same amount, so the words and the number in the row agree.
recibos::Recibo recibo(const QString& cliente, double valor)
{
    recibos::Recibo r;
    r.data = kHoje;
    r.cliente = cliente;
    r.codcli = 1;
    r.valor = valor;
    r.valore = recibos::porExtenso(valor).junto();
    return r;
}

}  // namespace

TEST(Recibos, TheAmountInWordsInTwoLinesOfSeventy)
{
    struct Caso {
        double valor;
        QString linha1, linha2;
    };
    // The expected text comes from the same words routine, put in capitals, so only the cutting is
    // under test here. It must pass 140 characters, or the second line would not be full and
    // nothing would be left over to drop.
    const QString longo = kit::text::upper(kit::text::amountInWords(777777777777.77));
    ASSERT_GT(longo.size(), 140) << "a long amount passes both lines";
    const Caso casos[] = {
        {1234.56, "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS", ""},
        {0.5, "CINQUENTA CENTAVOS", ""},
        {3, QString::fromUtf8("TRÊS REAIS"), ""},
        {2300000, QString::fromUtf8("DOIS MILHÕES E TREZENTOS MIL REAIS"), ""},
        {0, "", ""},
        // Cut at character 70 even inside a word; past 140 is dropped.
        {777777777777.77, longo.left(70), longo.mid(70, 70)},
    };
    for (const Caso& c : casos) {
        const recibos::Extenso e = recibos::porExtenso(c.valor);
        EXPECT_EQ(e.linha1, c.linha1) << c.valor;
        EXPECT_EQ(e.linha2, c.linha2) << c.valor;
        // junto() gives the single text kept in VALORE, and linhasDe must cut it back at the same
        // place. The "|" between the lines makes a moved cut visible: without it "AB" + "C" would
        // compare equal to "A" + "BC".
        const recibos::Extenso de = recibos::linhasDe(e.junto());
        EXPECT_EQ(de.linha1 + "|" + de.linha2, e.linha1 + "|" + e.linha2) << "read back from VALORE";
    }
    const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Months count from 1 and the array from 0, so m = 3 reads meses[2], "Março".
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(kit::text::dateInWords(QDate(2023, m, 5)), QString::fromUtf8("5 de %1 de 2023").arg(QString::fromUtf8(meses[m - 1])));
}

// Saves and deletes receipts, each call in a transaction of its own that is committed before
// returning. The next call therefore works from what the previous one left stored, which the
// number checks rely on.
struct Numeracao : FinanceFixture<DataEnv> {
    int grava(const recibos::Recibo& r)
    {
        kit::db::Transaction tr(&env.t.db());
        const int n = recibos::grava(tr, r);
        tr.commit();
        return n;
    }
    void exclui(int n)
    {
        kit::db::Transaction tr(&env.t.db());
        // The delete takes the row as well as the number. The row is read just before, inside the
        // same transaction, with the columns of kColunasLidas.
        recibos::exclui(tr, n, data::leLinha(tr, "RECIBO", {{"NUMERO", n}}, recibos::kColunasLidas));
        tr.commit();
    }
};

// The highest stored number + 1: gaps stay, the top numbers come back.
TEST_F(Numeracao, NumbersFollowTheHighestStored)
{
    // The table starts without receipts, so the first number given is 1 and the seven saves return
    // 1 to 7.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(grava(recibo("ANA", 10 * i)), i);
    // Deleting 5 leaves 7 as the highest, so the next number is 8 and the gap is not filled.
    exclui(5);
    EXPECT_EQ(grava(recibo("ANA", 80)), 8);
    // With 8 and 7 both gone the highest is 6, so 7 is handed out a second time.
    exclui(8);
    exclui(7);
    EXPECT_EQ(grava(recibo("ANA", 70)), 7);
    // Texts cut to the columns; no client or no amount is refused.
    recibos::Recibo r = recibo(QString(65, 'C'), 5);
    // The 65 and 45 characters pass the columns' 60 and 40. The save must succeed with the texts
    // cut, and its number is 8 because 7 is the highest again.
    r.emitente = QString(45, 'E');
    EXPECT_EQ(grava(r), 8);
    EXPECT_EQ(env.t.rows("SELECT CHAR_LENGTH(CLIENTE), CHAR_LENGTH(EMITENTE) FROM RECIBO WHERE NUMERO = 8").value(0),
              (QVariantList{60, 40}));
    // An amount of 0.001 is not zero but lies below one cent, and it is refused just like a
    // missing client. The transaction is never committed, so a refused receipt leaves no row.
    for (const recibos::Recibo& falta : {recibo("", 5), recibo("ANA", 0.001)}) {
        kit::db::Transaction tr(&env.t.db());
        try {
            recibos::grava(tr, falta);
            ADD_FAILURE() << "saved";
        } catch (const data::Recusa& e) {
            EXPECT_EQ(e.text(), recibos::kCampoObrigatorio);
        }
    }
}

// Two workstations saving receipts at once never share a number.
TEST(RecibosDuasEstacoes, TwoWorkstationsNeverShareANumber)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    servidor.recebe(env);
    // One connection for each thread: thread e uses only estacoes[e], so the two meet in the
    // database and not in a shared connection object.
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta()};
    constexpr int n = 20;
    std::mutex m;
    QStringList erros;
    std::vector<int> numeros;
    auto grava = [&](int e) {
        try {
            for (int i = 0; i < n; ++i) {
                kit::db::Transaction tr(estacoes[e].get());
                // Read committed lets a transaction see numbers the other station committed after
                // it began. With nowait a lock conflict is reported at once instead of waiting for
                // the other transaction to end.
                tr.setParams({"read_committed", "rec_version", "nowait"});
                const int numero = recibos::grava(tr, recibo(e == 0 ? "ANA" : "BRUNO", 1 + i));
                tr.commit();
                // The lock is taken only after the commit. It protects the vector and does not put
                // the saves in turn, so the two stations can still collide in the database.
                std::lock_guard<std::mutex> g(m);
                numeros.push_back(numero);
            }
        } catch (const std::exception& x) {
            // An exception leaving a thread's function would end the whole program, so the text is
            // kept here and reported after the joins.
            std::lock_guard<std::mutex> g(m);
            erros << QString::fromUtf8(x.what());
        }
    };
    std::thread a(grava, 0), b(grava, 1);
    // Both threads must have ended before erros and numeros are read, since the reads below take
    // no lock.
    a.join();
    b.join();
    ASSERT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    // The set drops repeated values, so one shared number would give 39 instead of 2 * 20 = 40.
    EXPECT_EQ(std::set<int>(numeros.begin(), numeros.end()).size(), std::size_t(2 * n));
    // Forty rows running from 1 to 40, with distinct numbers, also show that the collisions left
    // no gap.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), MIN(NUMERO), MAX(NUMERO) FROM RECIBO"), "40 | 1 | 40");
}

namespace {

// Prepares what the window and the printout show: a fixed clock, the company's lines and two
// clients, of whom only the first has an address. The tests add receipts, switches and rights
// themselves.
struct JanelaDeRecibos : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        // The clock is set before any window opens, because a new window takes its date from it.
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES DO VALE LTDA"}, {"CNPJ", "11.222.333/0001-81"},
                                          {"ENDERECO", "RUA DAS PEDRAS, 100"}, {"BAIRRO", "CENTRO"},
                                          {"CIDADE", "VITORIA"}, {"ESTADO", "ES"}, {"TELEFONE", "3222-0000"}});
        insere(linhas::cliente(1, "ANA SILVA")
                   .com("CLI_ENDERECO", "AV. BEIRA MAR, 5").com("CLI_BAIRRO", "PRAIA").com("CLI_CIDADE", "SERRA")
                   .com("CLI_UF", "ES"));
        insere(linhas::cliente(2, "BRUNO COSTA"));
    }
    // CONTROLE holds one character per switch, read by position, with 'F' for off and 'V' for on.
    // NVIAS matters to the blank header, whose height it gives.
    void controle(const QString& chaves, int nvias = 0)
    {
        altera(env.t, "PARAM", {{"CONTROLE", chaves}, {"NVIAS", nvias}});
    }
    static void mostra(TF_Recibos& f)
    {
        // Qt gives the keyboard focus only to widgets of an active window, so the window is shown,
        // activated and its events run before keys are typed or the focus is checked.
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    static double topo(const kit::report::Document& d, const QString& texto)
    {
        // Looks only at the first page. A missing text gives -1, a place no caller expects, so the
        // comparison fails instead of following a null pointer.
        const kit::report::TextItem* t = kit::report::findText(d.pages.at(0), texto);
        return t ? t->rect.top() : -1;
    }
};

}  // namespace

// A receipt typed by keys: the client from the search, the amount in words,
// saved with the next number; printed; found again by number; deleted.
TEST_F(JanelaDeRecibos, AReceiptTypedSavedPrintedFoundAndDeleted)
{
    controle(QString(20, 'F'));
    // Right 112 alone is enough to reach printing, as EachButtonAsksItsRight shows; the other two
    // are needed here for the new receipt and the delete.
    env.loginWithRights({109, 111, 112});
    // With 7 already stored, the receipt typed below must become number 8.
    insere(linhas::recibo(7, "OUTRO", 1, QDate(2023, 1, 2)));
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Recibos, [&](TF_Recibos& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Emissão de Recibos"));
        EXPECT_EQ(f.Edit5->text(), "MARMORES DO VALE LTDA");
        EXPECT_EQ(f.Edit6->text(), "11.222.333/0001-81");
        EXPECT_EQ(f.MaskEdit1->text(), "05/03/2023");
        for (QPushButton* b : {f.BitBtn2, f.BitBtn3, f.BitBtn4, f.BitBtn6}) EXPECT_FALSE(b->isEnabled());

        f.BitBtn1->click();
        EXPECT_EQ(tela.foco(), f.Edit1);
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        // The answer for the search window is registered before the click, because the search
        // opens and closes inside click().
        env.seams.modals.once<TF_Pesqclir>([](TF_Pesqclir& d) {
            ui::test::type(d.Edit1, "silva");
            return ui::mrNone;
        });
        f.SpeedButton1->click();
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(f.Edit2->text(), "ANA SILVA");
        EXPECT_EQ(f.Label9->text(), "AV. BEIRA MAR, 5");
        EXPECT_EQ(f.Label10->text(), "PRAIA - SERRA-ES");
        tela.digita("\r\r");
        EXPECT_EQ(tela.foco(), f.RealEdit1);
        tela.digita("1234,56\r");
        EXPECT_EQ(tela.foco(), f.Edit5) << "Enter in the amount goes past the date";
        EXPECT_EQ(f.Label4->text(), "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");
        tela.clica(f.Memo1);
        // Enter in the memo starts a new line instead of moving to the next box, and the saved
        // HISTORICO holds it as "\n".
        tela.digita("SINAL DA BANCADA\rDE GRANITO");
        f.BitBtn4->click();
        env.seams.prompts.expectNothingShown();
        // The row is compared with the date at midnight: the clock's 9:30 must not reach DATA.
        EXPECT_EQ(env.t.rows("SELECT NUMERO, DATA, HISTORICO, VALORE, VALOR, EMITENTE, CPF_CNPJ, CODCLI, CLIENTE, "
                             "ENDERECO1, ENDERECO2, USUARIO FROM RECIBO WHERE NUMERO = 8")
                      .value(0),
                  (QVariantList{8, QDateTime(kHoje, QTime()), "SINAL DA BANCADA\nDE GRANITO",
                                "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS", 1234.56,
                                "MARMORES DO VALE LTDA", "11.222.333/0001-81", 1, "ANA SILVA", "AV. BEIRA MAR, 5",
                                "PRAIA - SERRA-ES", data::sessao().usuario.nome}));
        for (QPushButton* b : {f.BitBtn1, f.BitBtn2, f.BitBtn5, f.BitBtn6}) EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(f.BitBtn4->isEnabled());

        f.BitBtn6->click();
        ASSERT_EQ(previews.count(), 1);
        const kit::report::Document& d = previews.last();
        const QStringList textos = kit::report::pageTexts(d, 0);
        // contains() on a list compares whole entries, so "8" must be printed as a text of its own
        // and is not satisfied by a digit inside another.
        for (const QString& t : {QString("MARMORES DO VALE LTDA"), QString("RUA DAS PEDRAS, 100"),
                                 QString("CENTRO - VITORIA-ES   FONE: 3222-0000"), QString("8"), QString("RECIBO"),
                                 QString("1.234,56"), QString("ANA SILVA"), QString("AV. BEIRA MAR, 5 - PRAIA - SERRA-ES"),
                                 QString("VITORIA-ES, 5 de Março de 2023"), QString::fromUtf8("Usuário: ") + data::sessao().usuario.nome})
            EXPECT_TRUE(textos.contains(t)) << t.toStdString() << "\n" << textos.join("\n").toStdString();
        // The header starts at 10 and is 19.8 high, and the title lies 1.6 below it, at 31.4. The
        // closing sentence is measured from the same edge, at 91.7, so both move when the header's
        // height changes.
        EXPECT_NEAR(topo(d, "RECIBO"), 10 + 19.8 + 1.6, 0.01);
        EXPECT_NEAR(topo(d, "Para maior clareza firmo o presente,"), 10 + 19.8 + 61.9, 0.01);
        EXPECT_NEAR(topo(d, "MARMORES DO VALE LTDA"), 10 + 1.1, 0.01);

        // The search by number as text: "8" finds 8 only, the highest current.
        env.seams.modals.once<TF_Pesqrec>([](TF_Pesqrec& d) {
            EXPECT_EQ(d.Query1.fieldByName("NUMERO").asInt(), 8) << "the highest under the cursor";
            ui::test::type(d.Edit1, "7");
            EXPECT_EQ(d.Query1.recordCount(), 1);
            return ui::mrNone;
        });
        f.BitBtn5->click();
        EXPECT_EQ(f.Edit2->text(), "OUTRO");
        EXPECT_EQ(f.RealEdit1->value(), 1.0);

        // The answer has to be waiting before the click, since the question is asked while the
        // click is still running.
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.BitBtn2->click();
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM RECIBO").toInt(), 1);
        EXPECT_EQ(f.Edit2->text(), "ANA SILVA") << "the lowest remaining is shown";
        f.BitBtn7->click();
    });
}

// A busy depot's receipts: the search opens on the newest page and reads the
// older ones at the top; a text many receipts hold narrows to the newest of
// them, one few hold lists all of them by number; the chosen receipt becomes
// the window's current one.
TEST_F(JanelaDeRecibos, ABusyDepotsReceiptSearchOpensOnTheNewestAndTheWindowStandsOnTheOneChosen)
{
    env.loginWithRights({112});
    // The amount equals the number, so the amount box later tells which receipt is current. Three
    // receipts belong to CARLOS LIMA, which leaves 247 for ANA SILVA.
    for (int n = 1; n <= 250; ++n)
        insere(linhas::recibo(n, n == 5 || n == 120 || n == 249 ? "CARLOS LIMA" : "ANA SILVA", n, kHoje));
    // Walking the query moves its current record and leaves it past the last row. The checks on
    // the current receipt must therefore come before a call to this, and the list needs a new
    // position afterwards.
    const auto numeros = [](kit::db::Query& q) {
        QList<int> r;
        for (q.first(); !q.eof(); q.next()) r << q.fieldByName("NUMERO").asInt();
        return r;
    };
    env.abre(kAbridor, F_Recibos, [&](TF_Recibos& f) {
        mostra(f);
        env.seams.modals.once<TF_Pesqrec>([&](TF_Pesqrec& d) {
            EXPECT_EQ(d.Query1.fieldByName("NUMERO").asInt(), 250) << "the newest receipt is current";
            // fetchedCount tells how many rows were really read, so it shows that opening the
            // search did not read the 250 receipts.
            EXPECT_EQ(d.Query1.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
            ui::test::type(d.Edit1, "249");
            EXPECT_EQ(numeros(d.Query1), QList<int>{249});
            // The name search replaces the number search: the earlier "249" no longer narrows the
            // list, and 250 is current again.
            ui::test::type(d.Edit2, "ana");
            EXPECT_EQ(d.Query1.fieldByName("NUMERO").asInt(), 250);
            EXPECT_EQ(d.Query1.fetchedCount(), orders::ListaRecente::kPagina);
            // The top brings the older ones; the user stays where he stood.
            ui::test::pressKey(d.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
            QApplication::processEvents();
            // These are the 250 receipts less the three of CARLOS LIMA.
            EXPECT_EQ(d.Query1.recordCount(), 247);
            // The first Ctrl+Home stopped at the top of the page then read and brought in the
            // older rows. Only this second one reaches the real first row, number 1.
            ui::test::pressKey(d.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
            EXPECT_EQ(d.Query1.fieldByName("NUMERO").asInt(), 1);
            env.seams.prompts.expectNothingShown();
            ui::test::type(d.Edit2, "xyz");
            env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
            ui::test::type(d.Edit2, "carlos");
            EXPECT_EQ(d.Query1.fieldByName("NUMERO").asInt(), 249) << "the highest of the few is current";
            EXPECT_EQ(numeros(d.Query1), (QList<int>{5, 120, 249}));
            // The list runs 5, 120, 249, so one step up from the last row stands on 120, a receipt
            // that is neither end of the list.
            d.Query1.last();
            ui::test::pressKey(d.DBGrid1, Qt::Key_Up);
            return ui::mrNone;
        });
        f.BitBtn5->click();
        EXPECT_EQ(f.Qy_Recibo.fieldByName("NUMERO").asInt(), 120);
        EXPECT_EQ(f.Edit2->text(), "CARLOS LIMA");
        EXPECT_EQ(f.RealEdit1->value(), 120.0);
        // Reading from receipt 1 onwards would need at least 120 rows to arrive here, so a smaller
        // count proves the window went straight to the chosen one.
        EXPECT_LT(f.Qy_Recibo.fetchedCount(), 120) << "the receipts before it are not read";
        f.BitBtn7->click();
    });
}

// Rights: each button asks its position, with its own wording.
// The receipt's date is refused as every date box refuses one, naming the
// box: on leaving it, and at "Gravar" for a date typed or left empty; a
// click on "Cancelar" still blanks what was typed.
TEST_F(JanelaDeRecibos, ADateThatIsNoDayIsRefusedNamingItsBoxOnLeavingItAndAtGravar)
{
    const QString invalida = QString::fromUtf8("O campo \"Data\" não tem uma data válida: 31/02/2023");
    controle(QString(20, 'F'));
    env.loginWithRights({109, 111, 112});
    env.abre(kAbridor, F_Recibos, [&](TF_Recibos& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        f.BitBtn1->click();
        tela.digita("1\tANA SILVA\t150\t");
        ASSERT_EQ(tela.foco(), f.MaskEdit1);
        // Only digits are typed, since the mask supplies the slashes. The closing Tab tries to
        // leave the box, which sets off the check.
        tela.digita("31022023\t");
        env.seams.prompts.expectShown(invalida, Kind::ErrorBox);
        EXPECT_EQ(tela.foco(), f.MaskEdit1) << "the box keeps the focus";

        env.seams.prompts.clearShown();
        // click() does not move the focus, so this message comes from saving and not from leaving
        // the box. Comparing the whole list also shows that it appears only once.
        f.BitBtn4->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{invalida});
        EXPECT_EQ(tela.foco(), f.MaskEdit1);

        // Left empty it is let go, and "Gravar" asks for it.
        env.seams.prompts.clearShown();
        tela.tecla(Qt::Key_Delete);
        tela.digita("\t");
        env.seams.prompts.expectNothingShown();
        f.BitBtn4->click();
        env.seams.prompts.expectShown(QString::fromUtf8("O campo \"Data\" precisa ser preenchido."), Kind::ErrorBox);
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        // Neither of the two refused saves left a row behind.
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM RECIBO").toInt(), 0);

        // A click on "Cancelar" takes a bad date without a word and blanks it.
        env.seams.prompts.clearShown();
        tela.digita("31022023");
        // The mouse click takes the focus out of the box while it holds the bad date, a path that
        // click() alone would not go through.
        tela.clica(f.BitBtn3);
        f.BitBtn3->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_TRUE(f.MaskEdit1->isEmpty());

        // The same window must accept a new receipt after the cancel. The typed day differs from
        // the clock's 5 March, so the stored date can only come from the box.
        f.BitBtn1->click();
        tela.digita("1\tANA SILVA\t150\t28022023\t");
        env.seams.prompts.expectNothingShown();
        f.BitBtn4->click();
        env.seams.prompts.expectNothingShown();
    });
    EXPECT_EQ(env.t.scalar("SELECT DATA FROM RECIBO").toDateTime().date(), QDate(2023, 2, 28));
}

// With right 112 alone, the new and delete buttons are refused, while printing gets past its right
// and stops only because no receipt is current.
TEST_F(JanelaDeRecibos, EachButtonAsksItsRight)
{
    env.loginWithRights({112});
    env.abre(kAbridor, F_Recibos, [&](TF_Recibos& f) {
        f.BitBtn1->click();
        env.seams.prompts.expectShown(QString::fromUtf8("Usuário Não Autorizado..."));
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        // These buttons are disabled while no receipt is shown, and Qt ignores click() on a
        // disabled button. Enabling them by hand lets the click reach the right check.
        f.BitBtn2->setEnabled(true);
        f.BitBtn2->click();
        env.seams.prompts.expectShown(QString::fromUtf8("Usuario Não Autorizado..."));
        f.BitBtn6->setEnabled(true);
        f.BitBtn6->click();
        env.seams.prompts.expectShown(recibos::kNadaAImprimir);
        f.BitBtn7->click();
    });
}

// The header by the switches: 7 the logo (none stored: nothing), 14 a blank
// header NVIAS high with only the moment of printing.
TEST_F(JanelaDeRecibos, TheHeaderFollowsTheSwitches)
{
    // One printing: the switches and NVIAS to store, whether the company's name must appear, and
    // where the title must lie.
    struct Caso {
        const char* nome;
        QString controle;
        int nvias;
        bool empresa;
        double topoRecibo;
    };
    QString so7(20, 'F'), so14(20, 'F');
    // Switch n is the character at index n - 1, so switch 7 is index 6 and switch 14 is index 13.
    so7[6] = 'V';
    so14[13] = 'V';
    // A logo without an image prints no company lines but keeps the 19.8 height, so the title
    // stays at 31.4. With switch 14 and NVIAS at 150 the header is 39.6 high and the title moves
    // down to 51.2.
    const Caso casos[] = {
        {"linhas da empresa", QString(20, 'F'), 0, true, 10 + 19.8 + 1.6},
        {"logotipo sem imagem", so7, 0, false, 10 + 19.8 + 1.6},
        {"cabecalho em branco", so14, 150, false, 10 + 39.6 + 1.6},
    };
    insere(linhas::recibo(1, "ANA SILVA", 10, kHoje));
    // The search opens once in each of the three turns, so a single-use answer would not be
    // enough.
    env.seams.modals.always<TF_Pesqrec>([](TF_Pesqrec&) { return ui::mrNone; });
    for (const Caso& c : casos) {
        // The switches are stored before the login and the opening, so each turn runs with its own
        // header.
        controle(c.controle, c.nvias);
        env.loginWithRights({112});
        // A new preview host in each turn keeps the count at 1 and makes last() the printout of
        // this case.
        kit::report::TestPreviewHost previews;
        env.abre(kAbridor, F_Recibos, [&](TF_Recibos& f) {
            f.BitBtn5->click();
            f.BitBtn6->click();
            f.BitBtn7->click();
        });
        ASSERT_EQ(previews.count(), 1) << c.nome;
        const QStringList textos = kit::report::pageTexts(previews.last(), 0);
        EXPECT_EQ(textos.contains("MARMORES DO VALE LTDA"), c.empresa) << c.nome;
        EXPECT_NEAR(topo(previews.last(), "RECIBO"), c.topoRecibo, 0.01) << c.nome;
    }
}
