// Payment of payables typed by a user: one title in part and in full, the
// two reversal paths, the refusals, several marked titles, the date lock
// and the list chosen from the payables entry.
#include "data/Commit.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "finance/contas/Lancamentos.h"
#include "finance/pagar/Pagamentos.h"
#include "finance/contas/U_Altlanc.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_ContasP.h"
#include "finance/pagar/U_Rbpagar.h"
#include "forms/Pesquisa.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/TextosEmOrdem.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("BaixadeContasaPagar1Click");
const QDate kHoje(2024, 3, 15);

struct BaixaDeContas : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 0)));
        insere(linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 5000.0));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 0.0));
    }
    Linha titulo(int codigo, double valor, const QString& numd = "NF1")
    {
        return linhas::contaAPagar(codigo, "7", "PEDREIRA SUL", kHoje, valor)
            .com("PLCON", QString::number(5000 + 10 * codigo))
            .com("NUMD", numd)
            .com("HIST", "ALUGUEL")
            .com("HIST1", "BLOCOS")
            .com("CREDI", 0.0)
            .com("DTLAN", kHoje.addDays(-30));
    }
    static void mostra(ui::Form& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    // An account chosen by keys: the first, then down the list.
    static void escolheConta(TF_Bpagar& f, const QString& conta)
    {
        ui::test::pressKey(f.cb_Conta, Qt::Key_Home);
        if (f.cb_Conta->currentIndex() < 0) ui::test::pressKey(f.cb_Conta, Qt::Key_Down);
        while (f.cb_Conta->currentData().toString() != conta && f.cb_Conta->currentIndex() + 1 < f.cb_Conta->count())
            ui::test::pressKey(f.cb_Conta, Qt::Key_Down);
        ASSERT_EQ(f.cb_Conta->currentData().toString(), conta);
    }
    // The account, the payment date (when given), the amount and the
    // cheque, typed field by field.
    static void digita(TF_Bpagar& f, const QString& conta, const QString& data, const QString& valor, const QString& cheque)
    {
        if (!conta.isEmpty()) escolheConta(f, conta);
        if (!data.isEmpty()) {
            f.MaskEdit3->clear();
            ui::test::type(f.MaskEdit3, data);
        }
        ui::test::type(f.RealEdit1, valor);
        ui::test::type(f.ed_Cheque, cheque);
    }
    QVariantList titulo1() { return env.t.rows("SELECT CREDI, PC, CONTA, DTPAG FROM CONTASP WHERE CODIGO = 1").value(0); }
    double saldo(const QString& c) { return env.t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = :C", {{"C", c}}).toDouble(); }
    QList<QVariantList> caixa() { return env.t.rows("SELECT CONTA, DEBIT, CREDI, HIST, PLCON, NUMD, N_CHEQUE FROM CAIXA ORDER BY CODIGO"); }
    QList<QVariantList> landeb() { return env.t.rows("SELECT CONTA, DEBIT, HIST, PLCON, NUMD, N_CHEQUE, CODFOR, NOMFOR FROM LANDEB ORDER BY CODIGO"); }
    static void vaiPara(TF_Bpagar& f, qint64 codigo)
    {
        ASSERT_TRUE(f.Qy_Contasp.locate("CODIGO", codigo));
        f.moveuNaLista(false);
    }
};

const QVariant nulo;
QDateTime dia(const QDate& d) { return QDateTime(d, QTime()); }

}  // namespace

// Part, then the rest and more; a reversal through "Confirma" of the paid
// title, then a payment and a part of it given back through the panel.
TEST_F(BaixaDeContas, OneTitlePaidInPartsAndReversedBothWays)
{
    insere(titulo(1, 1000));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), "Baixa de Contas a Pagar");
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_EQ(f.MaskEdit3->text(), "15/03/2024");
        EXPECT_TRUE(f.MaskEdit3->isEnabled());
        EXPECT_EQ(f.RealEdit1->value(), 1000.0);
        EXPECT_EQ(f.DBGrid1->rowCount(), 1);

        EXPECT_FALSE(f.bt_Confirma->isEnabled()) << "until an account is chosen";
        digita(f, "001", "", "400", "55");
        EXPECT_TRUE(f.bt_Confirma->isEnabled());
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        EXPECT_EQ(titulo1(), (QVariantList{400.0, "0", "001", dia(kHoje)}));
        EXPECT_EQ(caixa(), (QList<QVariantList>{{"001", 400.0, nulo, "PEDREIRA SUL", "5010", "NF1", "55"}}));
        EXPECT_EQ(landeb(), (QList<QVariantList>{{"001", 400.0, "PEDREIRA SUL", "5010", "NF1", "55", 7, "PEDREIRA SUL"}}));
        EXPECT_EQ(saldo("001"), 4600.0);
        // The fields are cleared for the next payment.
        EXPECT_EQ(f.cb_Conta->currentIndex(), -1);
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        EXPECT_EQ(f.ed_Cheque->text(), "");
        EXPECT_TRUE(f.MaskEdit3->isEmpty());
        EXPECT_FALSE(f.bt_Confirma->isEnabled());

        // 700 more: over the amount, asked first, settled.
        vaiPara(f, 1);
        digita(f, "001", "16032024", "700", "");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        env.seams.prompts.answerYes(bpagar::kValorMaiorQueSaldo);
        f.bt_Confirma->click();
        EXPECT_EQ(titulo1(), (QVariantList{1100.0, "1", "001", dia(kHoje.addDays(1))}));
        EXPECT_EQ(saldo("001"), 3900.0);
        EXPECT_EQ(f.DBGrid1->rowCount(), 0) << "an open list leaves settled titles out";

        // "Confirma" on the settled title reverses it.
        f.rb_Todos->click();
        EXPECT_EQ(f.DBGrid1->rowCount(), 1);
        vaiPara(f, 1);
        EXPECT_TRUE(f.bt_Estorno->isEnabled());
        digita(f, "002", "", "1100", "");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        env.seams.prompts.answerYes(bpagar::kConfirmaEstornoBaixada);
        f.bt_Confirma->click();
        EXPECT_EQ(titulo1(), (QVariantList{0.0, "0", "001", nulo}));
        EXPECT_EQ(caixa().last(), (QVariantList{"002", nulo, 1100.0, "ESTORNO DE LANÇAMENTO", "5010", "NF1", nulo}));
        EXPECT_EQ(landeb().last(), (QVariantList{"002", -1100.0, "ESTORNO DE LANÇAMENTO", "5010", "NF1", nulo, 7, "PEDREIRA SUL"}));
        EXPECT_EQ(saldo("002"), 1100.0);

        // Paid 300 again from 001, then the panel gives back 100 to the
        // account that paid, after refusing 0 and more than was paid.
        f.rb_Todos->click();
        vaiPara(f, 1);
        digita(f, "001", "15032024", "300", "");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        EXPECT_EQ(saldo("001"), 3600.0);
        f.rb_Todos->click();
        vaiPara(f, 1);
        f.MaskEdit3->setDate(kHoje);
        const int linhasAntes = caixa().size();
        struct Caso {
            const char* valor;
            QString mensagem;
        };
        for (const Caso& c : {Caso{"0", pagamentos::kEstornoZero}, Caso{"300,01", pagamentos::kEstornoAcima}}) {
            SCOPED_TRACE(c.valor);
            vaiPara(f, 1);
            f.bt_Estorno->click();
            EXPECT_TRUE(f.pn_Estorno->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), f.RealEdit3);
            ui::test::type(f.RealEdit3, c.valor);
            env.seams.prompts.answerYes(bpagar::kConfirmaEstorno);
            f.bt_ConfEstorno->click();
            env.seams.prompts.expectShown(c.mensagem);
            EXPECT_FALSE(f.pn_Estorno->isVisible());
            EXPECT_EQ(caixa().size(), linhasAntes);
        }
        vaiPara(f, 1);
        f.bt_Estorno->click();
        ui::test::type(f.RealEdit3, "100");
        env.seams.prompts.answerYes(bpagar::kConfirmaEstorno);
        f.bt_ConfEstorno->click();
        EXPECT_EQ(titulo1(), (QVariantList{200.0, "0", "001", nulo}));
        EXPECT_EQ(f.cb_Conta->currentData().toString(), "001");
        EXPECT_EQ(saldo("001"), 3700.0);
        EXPECT_FALSE(f.bt_Estorno->isEnabled());
        f.bt_Sair->click();
    });
}

// Checks in their order, the amounts a payment may not take, a question
// answered No and a failure on the server, typed with keys: nothing
// written, the window as it was.
TEST_F(BaixaDeContas, RefusedPaymentsWriteNothingAndKeepTheFields)
{
    insere(titulo(1, 1000));
    env.loginWithRights({3});
    struct Caso {
        const char* nome;
        const char* conta;
        const char* data;     // "" left as it opened; "-" emptied
        const char* valor;
        QString mensagem;
        bool pergunta = false;
        bool falha = false;
        bool acimaDoSaldo = false;   // "O valor é maior..." asked after "Confirma a Baixa?", answered No
    };
    const Caso casos[] = {
        {"sem conta", "", "", "10", bpagar::kInformeConta},
        {"sem data", "001", "-", "10", bpagar::kInformeData},
        {"valor zero", "001", "", "0", bpagar::kValorZero},
        {"abaixo de um centavo", "001", "", "0,004", bpagar::kValorZero},
        {"valor negativo", "001", "", "-50", lancamentos::kValorNegativo},
        {"alem da coluna", "001", "", "99999999999999", lancamentos::valorAlemDoCampo("Vlr. Pgto")},
        {"data invalida", "001", "3102", "10", QString::fromUtf8("'31/02/    ' não é uma data válida")},
        {"nao confirmado", "001", "", "10", "", true},
        {"acima do saldo nao confirmado", "001", "", "1000,01", "", true, false, true},
        {"falha no servidor", "001", "", "10", data::kErroGravacao, true, true},
    };
    kit::test::FalhaProvocada falha(env.t, {{"CONTAS", "before update"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        falha.em(c.falha ? "CONTAS" : "");
        env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
            mostra(f);
            f.rb_Aberto->click();   // the status option makes the listed title payable
            EXPECT_TRUE(f.bt_Confirma->isEnabled());
            if (QString(c.data) == "-") f.MaskEdit3->clear();
            digita(f, c.conta, QString(c.data) == "-" ? "" : c.data, c.valor, "77");
            if (c.pergunta) {
                if (c.falha || c.acimaDoSaldo)
                    env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
                else
                    env.seams.prompts.answerNo(bpagar::kConfirmaBaixa);
                if (c.acimaDoSaldo) env.seams.prompts.answerNo(bpagar::kValorMaiorQueSaldo);
            }
            ui::test::pressKey(f.bt_Confirma, Qt::Key_Space);
            const QStringList vistos = env.seams.prompts.texts();
            if (!c.mensagem.isEmpty()) {
                ASSERT_FALSE(vistos.isEmpty());
                EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
                EXPECT_EQ(f.ed_Cheque->text(), "77");
                // As the field shows it once left: at two decimals.
                EXPECT_EQ(f.RealEdit1->value(), kit::text::roundTo(kit::text::numericFieldValue(c.valor), 2));
            }
            env.seams.prompts.clearShown();
            EXPECT_EQ(titulo1(), (QVariantList{0.0, "0", nulo, nulo}));
            EXPECT_EQ(caixa().size() + landeb().size(), 0);
            EXPECT_EQ(saldo("001"), 5000.0);
            f.bt_Sair->click();
        });
    }
}

// The list showed the title open; another workstation paid it meanwhile.
// The payment typed here is refused as a row changed elsewhere, writes
// nothing, and the list is read again (the paid title leaves the open
// list).
TEST_F(BaixaDeContas, ATitlePaidAtAnotherWorkstationSinceTheListWasReadIsNotPaidAgain)
{
    insere(titulo(1, 1000));
    insere(titulo(2, 500, "NF2"));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        ASSERT_EQ(f.DBGrid1->rowCount(), 2);
        vaiPara(f, 1);
        {
            // The other workstation, from its own list.
            kit::db::Transaction tr(&env.t.db());
            kit::db::Query q(&env.t.db(), &tr);
            q.setSql("SELECT * FROM CONTASP WHERE CODIGO = 1");
            q.open();
            pagamentos::paga(tr, pagamentos::le(q), "002", 1000, kHoje, "");
            q.close();
            tr.commit();
        }
        digita(f, "001", "", "1000", "55");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        ui::test::pressKey(f.bt_Confirma, Qt::Key_Space);
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{bpagar::kConfirmaBaixa, kit::db::kRowChangedElsewhere}));
        env.seams.prompts.clearShown();
        EXPECT_EQ(caixa(), (QList<QVariantList>{{"002", 1000.0, nulo, "PEDREIRA SUL", "5010", "NF1", nulo}}));
        EXPECT_EQ(landeb().size(), 1);
        EXPECT_EQ(saldo("001"), 5000.0);
        EXPECT_EQ(titulo1(), (QVariantList{1000.0, "1", "002", dia(kHoje)}));
        EXPECT_EQ(f.DBGrid1->rowCount(), 1) << "the list as it stands now";
        EXPECT_EQ(f.Qy_Contasp.fieldByName("CODIGO").asInteger(), 2);
        f.bt_Sair->click();
    });
}

// Ticking "Usar cheques de terceiros para pagamento" lists every received
// cheque in hand by due date, those due before today too; leaving the
// panel's "Até" narrows it to the panel's period.
TEST_F(BaixaDeContas, TheChequePanelListsEveryChequeInHandUntilAPeriodIsLeft)
{
    insere(titulo(1, 1000));
    insere(linhas::chequeRecebido(1, "CLIENTE A", kHoje.addDays(40), 150));
    insere(linhas::chequeRecebido(2, "CLIENTE B", kHoje.addDays(-45), 250));
    insere(linhas::chequeRecebido(3, "CLIENTE C", kHoje, 90));
    insere(linhas::chequeRecebido(4, "CLIENTE D", kHoje.addDays(-10), 60).com("PRED", "1"));   // passed on
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        const auto emitentes = [&] { return ui::test::gridColumn(*f.DBGrid2, 1); };
        ui::test::pressKey(f.ck_Cheques, Qt::Key_Space);
        ASSERT_TRUE(f.ck_Cheques->isChecked());
        EXPECT_TRUE(f.pn_Cheques->isVisible());
        EXPECT_EQ(emitentes(), (QStringList{"CLIENTE B", "CLIENTE C", "CLIENTE A"}));

        // The panel's period, typed: the cheques due within it.
        f.MaskEdit4->clear();
        ui::test::type(f.MaskEdit4, "01012024");
        f.MaskEdit5->clear();
        ui::test::type(f.MaskEdit5, "15032024");
        ui::test::leave(f.MaskEdit5);
        EXPECT_EQ(emitentes(), (QStringList{"CLIENTE B", "CLIENTE C"}));

        // Unticked and ticked again: all of them again.
        ui::test::pressKey(f.ck_Cheques, Qt::Key_Space);
        EXPECT_FALSE(f.pn_Cheques->isVisible());
        ui::test::pressKey(f.ck_Cheques, Qt::Key_Space);
        EXPECT_EQ(emitentes(), (QStringList{"CLIENTE B", "CLIENTE C", "CLIENTE A"}));
        f.bt_Sair->click();
    });
}

// Marks taken at once and only on unpaid titles; the payment writes a
// journal row per title and one cash-book row; closing gives back only
// this window's marks.
TEST_F(BaixaDeContas, SeveralMarkedTitlesArePaidWithOneCashBookRow)
{
    insere(titulo(1, 100, "A"));
    insere(titulo(2, 200, "B"));
    insere(titulo(3, 300, "C"));
    insere(titulo(4, 500, "D").com("CREDI", 50.0));     // partly paid
    insere(titulo(5, 700, "E").com("BX", "X"));          // marked at another workstation
    insere(titulo(6, 900, "F"));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        ASSERT_EQ(f.DBGrid1->rowCount(), 6);
        vaiPara(f, 1);
        f.DBGrid1->onDblClick();
        env.seams.prompts.expectShown(bpagar::kVariosDesmarcado);
        f.ck_Varios->click();
        EXPECT_TRUE(f.bt_Varios->isEnabled());
        EXPECT_FALSE(f.bt_Confirma->isEnabled());
        for (qint64 c : {4, 5}) {
            vaiPara(f, c);
            f.DBGrid1->onDblClick();
        }
        EXPECT_EQ(env.seams.prompts.last(), QString::fromUtf8("Este título está marcado em outra estação."));
        env.seams.prompts.expectShown(bpagar::kExisteBaixa);
        for (qint64 c : {3, 1, 2, 6, 6}) {
            vaiPara(f, c);
            f.DBGrid1->onDblClick();
        }
        EXPECT_EQ(f.RealEdit2->value(), 600.0);
        EXPECT_EQ(env.t.rows("SELECT CODIGO FROM CONTASP WHERE BX = 'X' ORDER BY CODIGO"),
                  (QList<QVariantList>{{1}, {2}, {3}, {5}}));

        escolheConta(f, "001");
        ui::test::type(f.ed_Cheque, "1234");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Varios->click();
        const QString hist1 = QString::fromUtf8("Ref.pgto.vários títulos - Conta: 001 - ch.: 1234");
        EXPECT_EQ(env.t.rows("SELECT CODIGO, CREDI, PC, NUMD, HIST1, CONTA, BX FROM CONTASP WHERE PC = '1' ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, 100.0, "1", "1234", hist1, "001", nulo},
                                       {2, 200.0, "1", "1234", hist1, "001", nulo},
                                       {3, 300.0, "1", "1234", hist1, "001", nulo}}));
        // Under the first marked title of the list: 5010.
        EXPECT_EQ(caixa(), (QList<QVariantList>{{"001", 600.0, nulo, lancamentos::kHistVariosTitulos, "5010", "1234", "1234"}}));
        EXPECT_EQ(landeb().size(), 3);
        EXPECT_EQ(env.t.scalar("SELECT SUM(DEBIT) FROM LANDEB").toDouble(), 600.0);
        EXPECT_EQ(saldo("001"), 4400.0);
        EXPECT_EQ(f.RealEdit2->value(), 0.0);

        // A mark left when the window closes goes back; the other's stays.
        f.rb_Todos->click();
        vaiPara(f, 6);
        f.DBGrid1->onDblClick();
        EXPECT_EQ(env.t.scalar("SELECT BX FROM CONTASP WHERE CODIGO = 6").toString(), "X");
        f.bt_Sair->click();
    });
    EXPECT_EQ(env.t.rows("SELECT CODIGO FROM CONTASP WHERE BX = 'X'"), (QList<QVariantList>{{5}}));
}

// Two titles marked here; another workstation pays one of them meanwhile.
// The payment of the marked titles is refused as a row changed elsewhere;
// shown paid, the title is not paid again among several, and this
// window's mark on it is taken back by a double click; the other title is
// then paid alone.
TEST_F(BaixaDeContas, AMarkedTitlePaidAtAnotherWorkstationIsNotPaidAgainAmongSeveral)
{
    insere(titulo(1, 100, "A"));
    insere(titulo(2, 200, "B"));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        f.ck_Varios->click();
        for (qint64 c : {1, 2}) {
            vaiPara(f, c);
            f.DBGrid1->onDblClick();
        }
        ASSERT_EQ(f.RealEdit2->value(), 300.0);
        {
            // The other workstation pays title 1 from its own list.
            kit::db::Transaction tr(&env.t.db());
            kit::db::Query q(&env.t.db(), &tr);
            q.setSql("SELECT * FROM CONTASP WHERE CODIGO = 1");
            q.open();
            pagamentos::paga(tr, pagamentos::le(q), "002", 100, kHoje, "");
            q.close();
            tr.commit();
        }
        escolheConta(f, "001");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Varios->click();
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{bpagar::kConfirmaBaixa, kit::db::kRowChangedElsewhere}));
        env.seams.prompts.clearShown();
        EXPECT_EQ(landeb().size(), 1) << "only the other workstation's payment";

        f.rb_Todos->click();
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Varios->click();
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{bpagar::kConfirmaBaixa, pagamentos::kVariosComPagamento.arg(1)}));
        env.seams.prompts.clearShown();
        EXPECT_EQ(landeb().size(), 1);

        vaiPara(f, 1);
        f.DBGrid1->onDblClick();
        env.seams.prompts.expectNotShown(bpagar::kExisteBaixa);
        EXPECT_EQ(f.RealEdit2->value(), 200.0);
        escolheConta(f, "001");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Varios->click();
        EXPECT_EQ(env.t.rows("SELECT CODIGO, CREDI, PC, CONTA, BX FROM CONTASP ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, 100.0, "1", "002", nulo}, {2, 200.0, "1", "001", nulo}}));
        EXPECT_EQ(saldo("001"), 4800.0);
        EXPECT_EQ(saldo("002"), -100.0);
        f.bt_Sair->click();
    });
}

// A title whose payments were given back to a float remainder of CREDI (as
// older data keeps) has nothing paid, to the cent: it is marked and paid in
// full among several.
TEST_F(BaixaDeContas, ATitleWithAFloatRemainderOfPaymentsGivenBackIsPaidAmongSeveral)
{
    insere(titulo(1, 100).com("CREDI", 5.55e-17).com("CONTA", "002"));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        f.ck_Varios->click();
        vaiPara(f, 1);
        f.DBGrid1->onDblClick();
        env.seams.prompts.expectNotShown(bpagar::kExisteBaixa);
        EXPECT_EQ(f.RealEdit2->value(), 100.0);
        escolheConta(f, "001");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Varios->click();
        EXPECT_EQ(env.t.rows("SELECT CREDI, PC, CONTA, BX FROM CONTASP"), (QList<QVariantList>{{100.0, "1", "001", nulo}}));
        EXPECT_EQ(saldo("001"), 4900.0);
        f.bt_Sair->click();
    });
}

// A user held on today's date (position 134, not a master) pays on it, and
// the date stays today's for the next payment.
TEST_F(BaixaDeContas, ALockedPaymentDateStaysTodaysForTheNextPayment)
{
    insere(titulo(1, 100));
    insere(titulo(2, 100, "NF2"));
    env.addUser("00001", "ANA", "S1", "N", comS({3, 134}));
    env.restartMainWindow();
    env.login("S1");
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        EXPECT_FALSE(f.MaskEdit3->isEnabled());
        vaiPara(f, 1);
        digita(f, "001", "", "10", "");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        EXPECT_EQ(titulo1().value(0), 10.0) << "paid";
        EXPECT_EQ(f.MaskEdit3->text(), "15/03/2024") << "kept for the next payment";
        EXPECT_FALSE(f.MaskEdit3->isEnabled());
        f.bt_Sair->click();
    });
}

// From the payables entry: only the titles of the entry's history and
// document, and after a payment the list stays on them.
TEST_F(BaixaDeContas, FromThePayablesEntryTheListHoldsTheEntryTitlesAndStays)
{
    insere(titulo(1, 100, "NF9").com("HIST1", "CAL D'AGUA").com("PRED", kHoje.addMonths(2)));
    insere(titulo(2, 100, "NF9").com("HIST1", "CAL D'AGUA").com("PRED", kHoje.addMonths(3)));
    insere(titulo(3, 100, "NF8").com("HIST1", "CAL D'AGUA"));
    insere(titulo(4, 100, "NF9").com("HIST1", "AREIA"));
    env.loginWithRights({2, 3});
    env.abre(QStringLiteral("LanamentosdeContasaPagar1Click"), F_ContasP, [&](TF_ContasP& e) {
        ASSERT_TRUE(e.Qy_ContasP.locate("CODIGO", 2));
        const QString antes = TipoBaixaPagar;
        env.seams.modals.once<TF_Bpagar>([&](TF_Bpagar& f) {
            EXPECT_EQ(TipoBaixaPagar, "1");
            EXPECT_EQ(f.DBGrid1->rowCount(), 2);
            EXPECT_EQ(f.RealEdit1->value(), 100.0);
            escolheConta(f, "001");
            f.RealEdit1->setValue(40);
            env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
            f.bt_Confirma->click();
            EXPECT_EQ(f.DBGrid1->rowCount(), 2);
            EXPECT_EQ(f.cb_Conta->currentData().toString(), "001");
            return ui::mrOk;
        });
        e.BaixaClick();
        EXPECT_EQ(TipoBaixaPagar, antes);
        EXPECT_EQ(env.t.scalar("SELECT CREDI FROM CONTASP WHERE CODIGO = 1").toDouble(), 40.0);
        e.bt_Sair->click();
    });
    // Without position 3 the entry refuses.
    env.loginWithRights({2});
    env.abre(QStringLiteral("LanamentosdeContasaPagar1Click"), F_ContasP, [&](TF_ContasP& e) {
        e.BaixaClick();
        env.seams.prompts.expectShown(rights::kNaoAutorizado);
        e.bt_Sair->click();
    });
}

// The list printout: the titles as listed, red amounts for a part payment,
// no payment date while unpaid, the totals and the title of the status.
TEST_F(BaixaDeContas, TheListPrintsTheListedTitlesWithTheirTotals)
{
    insere(titulo(1, 500, "P1").com("CREDI", 200.0).com("DTPAG", kHoje));
    insere(titulo(2, 500, "P2").com("CREDI", 500.0).com("PC", "1").com("DTPAG", kHoje));
    insere(titulo(3, 300, "P3"));
    env.loginWithRights({3});
    data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        f.rb_Todos->click();
        vaiPara(f, 3);
        f.bt_Imprimir->click();
        EXPECT_FALSE(f.bt_Confirma->isEnabled());
        EXPECT_EQ(f.Qy_Contasp.recNo(), 1) << "back on the first title";
        ASSERT_EQ(previews.count(), 1);
        const kit::report::Page& pagina = previews.last().pages.at(0);
        QStringList textos;
        std::map<QString, QColor> cores;
        for (const auto& item : pagina.items)
            if (const auto* t = std::get_if<kit::report::TextItem>(&item)) {
                textos << t->text;
                cores[t->text] = t->color;
            }
        ASSERT_TRUE(emOrdem(textos, {"MARMORARIA PEDRA BELA",
                                     QString::fromUtf8("Relação de Contas no Período de: 15/03/2024  Até  15/03/2024"),
                                     "Vencimento", "Vl. Pago", "P1", "500,00", "200,00", "P2", "P3", "300,00",
                                     "Valores Totais.....................:", "1.300,00", "700,00"}));
        EXPECT_EQ(cores["200,00"], QColor(Qt::red));
        EXPECT_EQ(cores["300,00"], QColor(Qt::black));
        // The unpaid title prints no payment date between its document and amount.
        const int p3 = textos.indexOf("P3");
        EXPECT_EQ(textos.mid(p3, textos.indexOf("300,00", p3) - p3).count("15/03/2024"), 0);
        const int p1 = textos.indexOf("P1");
        EXPECT_EQ(textos.mid(p1, textos.indexOf("500,00", p1) - p1).count("15/03/2024"), 1);
        f.bt_Sair->click();
    });
    EXPECT_EQ(TF_Rbpagar::titulo("Em Aberto", "01/03/2024", "31/03/2024"),
              QString::fromUtf8("Relação de Contas a Pagar no Período de: 01/03/2024  Até  31/03/2024"));
    EXPECT_EQ(TF_Rbpagar::titulo("Baixados", "01/03/2024", "31/03/2024"),
              QString::fromUtf8("Relação de Contas Pagas no Período de: 01/03/2024  Até  31/03/2024"));
}

// A list longer than the grid has read prints every title all the same, read
// for the printout alone: the window still holds the rows it had read and
// stands on the first. Once the window has read every title (the person
// went to the last), the same pages; a search list narrowed as the person
// typed on prints the titles it shows.
TEST_F(BaixaDeContas, ALongListPrintsEveryTitleWithoutTheWindowReadingThemAll)
{
    double devido = 0, pago = 0;
    QStringList documentos;
    for (int i = 1; i <= 400; ++i) {
        Linha t = titulo(i, 100 + i, QString("D-%1").arg(i)).com("HIST1", QString("AREIA %1").arg(i)).com("PRED", kHoje.addDays(i));
        double credi = 0;
        if (i % 3 == 0) {
            credi = 100 + i;
            t = t.com("PC", "1").com("DTPAG", kHoje.addDays(i + 1));
        } else if (i % 5 == 0) {
            credi = 50;
            t = t.com("DTPAG", kHoje);
        }
        insere(t.com("CREDI", credi));
        devido += 100 + i;
        pago += credi;
        documentos << QString("D-%1").arg(i);
    }
    env.loginWithRights({3});
    data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    kit::report::TestPreviewHost previews;
    const auto impresso = [&](TF_Bpagar& f) {
        const int antes = previews.count();
        f.bt_Imprimir->click();
        EXPECT_EQ(previews.count(), antes + 1);
        QStringList textos;
        for (int p = 0; p < previews.last().pageCount(); ++p) textos += kit::report::pageTexts(previews.last(), p);
        return textos;
    };
    const auto valor = [](double v) { return kit::text::formatFloat("#######,0.00", v); };
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        f.MaskEdit2->setDate(QDate(2025, 12, 31));
        f.MaskEdit2Exit();
        f.rb_Todos->click();
        ASSERT_FALSE(f.Qy_Contasp.allFetched()) << "the grid reads only the titles it shows";
        const int lidas = f.Qy_Contasp.fetchedCount();
        const QStringList longa = impresso(f);
        EXPECT_GT(previews.last().pageCount(), 1);
        EXPECT_TRUE(emOrdem(longa, documentos));
        EXPECT_EQ(longa.filter(QRegularExpression("^D-\\d+$")).size(), 400);
        EXPECT_TRUE(emOrdem(longa, {"D-400", "Valores Totais.....................:", valor(devido), valor(pago)}));
        EXPECT_EQ(f.Qy_Contasp.fetchedCount(), lidas);
        EXPECT_FALSE(f.Qy_Contasp.allFetched());
        EXPECT_EQ(f.Qy_Contasp.recNo(), 1);
        EXPECT_EQ(f.Qy_Contasp.fieldByName("CODIGO").asInteger(), 1);

        f.Qy_Contasp.last();
        EXPECT_EQ(impresso(f), longa);
        EXPECT_EQ(f.Qy_Contasp.recNo(), 1);

        f.rb_Historico->click();
        ui::test::NaTela tela(&f);
        tela.clica(f.ed_Historico);
        tela.digita("areia 29");
        tela.digita("5");
        ASSERT_TRUE(f.Qy_Contasp.filtered()) << "narrowed on the titles read";
        const QStringList estreita = impresso(f);
        EXPECT_EQ(estreita.filter(QRegularExpression("^D-\\d+$")), QStringList{"D-295"});
        EXPECT_TRUE(emOrdem(estreita, {"D-295", valor(395), valor(50), "Valores Totais.....................:",
                                       valor(395), valor(50)}));
        f.bt_Sair->click();
    });
}

// Received cheques handed over with a payment: marked at once, their total
// brought to the amount, passed on with the payment in its transaction;
// a mark left when the window closes goes back, another workstation's
// stays. A post-dated cheque issued is recorded on its own.
TEST_F(BaixaDeContas, ReceivedChequesPassOnWithThePaymentAndAPostDatedChequeIsRecorded)
{
    insere(titulo(1, 1000));
    insere(linhas::chequeRecebido(1, "CLIENTE A", kHoje, 150));
    insere(linhas::chequeRecebido(2, "CLIENTE B", kHoje, 250));
    insere(linhas::chequeRecebido(3, "CLIENTE C", kHoje, 90));
    insere(linhas::chequeRecebido(4, "CLIENTE D", kHoje, 60).com("PRED", "X"));   // another workstation's
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        f.ck_Cheques->click();
        EXPECT_TRUE(f.pn_Cheques->isVisible());
        ASSERT_EQ(f.DBGrid2->rowCount(), 4);
        const auto marca = [&](qint64 c) {
            ASSERT_TRUE(f.Qy_Cheques.locate("CODIGO", c));
            f.DBGrid2->onDblClick();
        };
        marca(4);
        env.seams.prompts.expectShown(QString::fromUtf8("Este cheque está marcado em outra estação."));
        for (qint64 c : {1, 2, 3, 3}) marca(c);
        EXPECT_EQ(f.RealEdit4->value(), 400.0);
        EXPECT_EQ(f.RealEdit5->value(), 600.0) << "the amount less the cheques";
        EXPECT_EQ(env.t.rows("SELECT CODIGO FROM CHEQUES WHERE PRED = 'X' ORDER BY CODIGO"),
                  (QList<QVariantList>{{1}, {2}, {4}}));
        f.bt_Fechar->click();
        EXPECT_FALSE(f.pn_Cheques->isVisible());
        EXPECT_EQ(f.RealEdit1->value(), 400.0);

        // The post-dated cheque: a PRED row and nothing else.
        vaiPara(f, 1);
        f.RealEdit1->setValue(400);
        escolheConta(f, "001");
        EXPECT_TRUE(f.ck_ChequePre->isEnabled());
        f.ck_ChequePre->click();
        ui::test::type(f.ed_NumChequePre, "880");
        f.MaskEdit6->clear();
        ui::test::type(f.MaskEdit6, "15042024");
        ui::test::type(f.RealEdit6, "123,45");
        f.bt_OK->click();
        EXPECT_EQ(env.t.rows("SELECT BANCO, N_BANCO, CONTA, EMITENTE, DTVEN, VALOR, DOCUMENTO, BAIXA FROM PRED"),
                  (QList<QVariantList>{{"237", "BANCO", "001", "PEDREIRA SUL", dia(QDate(2024, 4, 15)), 123.45, "880", "0"}}));
        EXPECT_FALSE(f.bt_OK->isEnabled());
        EXPECT_EQ(caixa().size(), 0);

        // The payment passes on the two cheques this window marked.
        f.ck_Cheques->setChecked(true);
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        EXPECT_EQ(env.t.rows("SELECT CODIGO, PRED, DESTINO FROM CHEQUES ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, "1", "Pgto de PEDREIRA SUL"}, {2, "1", "Pgto de PEDREIRA SUL"}, {3, nulo, nulo},
                                       {4, "X", nulo}}));
        EXPECT_EQ(titulo1().value(0).toDouble(), 400.0);
        EXPECT_FALSE(f.ck_Cheques->isChecked());

        // Marked and left unpaid: back in hand when the window closes.
        f.ck_Cheques->click();
        marca(3);
        EXPECT_EQ(env.t.scalar("SELECT PRED FROM CHEQUES WHERE CODIGO = 3").toString(), "X");
        f.bt_Sair->click();
    });
    EXPECT_EQ(env.t.rows("SELECT CODIGO, PRED FROM CHEQUES WHERE CODIGO IN (3, 4) ORDER BY CODIGO"),
              (QList<QVariantList>{{3, nulo}, {4, "X"}}));
}

// A marked cheque corrected at another workstation while the panel's
// period leaves it out: "Confirma" writes nothing and names the cheque;
// the marked total, and the amount the panel's "&Fechar" made of it, are
// the cheque as stored now, and "Confirma" again pays that and passes the
// cheque on as such.
TEST_F(BaixaDeContas, AChequeChangedElsewhereIsToldAndTheNextConfirmaTakesItAsItNowIs)
{
    insere(titulo(1, 1000));
    insere(linhas::chequeRecebido(1, "JOAO DA SILVA", kHoje, 80).com("DOCUMENTO", "000123"));
    insere(linhas::chequeRecebido(2, "MARIA SOUZA", kHoje.addDays(40), 50));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        vaiPara(f, 1);
        ui::test::pressKey(f.ck_Cheques, Qt::Key_Space);
        ASSERT_TRUE(f.Qy_Cheques.locate("CODIGO", 1));
        f.DBGrid2->onDblClick();
        ASSERT_EQ(f.RealEdit4->value(), 80.0);
        // Only MARIA SOUZA's cheque is due in the period typed.
        f.MaskEdit4->clear();
        ui::test::type(f.MaskEdit4, "01042024");
        f.MaskEdit5->clear();
        ui::test::type(f.MaskEdit5, "30042024");
        ui::test::leave(f.MaskEdit5);
        ASSERT_EQ(ui::test::gridColumn(*f.DBGrid2, 1), QStringList{"MARIA SOUZA"});
        f.bt_Fechar->click();
        ASSERT_EQ(f.RealEdit1->value(), 80.0);
        escolheConta(f, "001");

        env.t.exec("UPDATE CHEQUES SET VALOR = 90 WHERE CODIGO = 1");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        env.seams.prompts.expectShown(QString::fromUtf8(
            "O cheque 000123 de JOAO DA SILVA, de R$ 80,00, foi alterado ou excluído em outra estação. Nada foi gravado."));
        EXPECT_EQ(titulo1().value(0).toDouble(), 0.0);
        EXPECT_EQ(env.t.rows("SELECT VALOR, PRED, DESTINO FROM CHEQUES WHERE CODIGO = 1"),
                  (QList<QVariantList>{{90.0, "X", nulo}}));
        EXPECT_EQ(f.RealEdit4->value(), 90.0);
        EXPECT_EQ(f.RealEdit1->value(), 90.0);
        EXPECT_EQ(f.RealEdit5->value(), 0.0) << "the amount less the cheques";

        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        EXPECT_EQ(titulo1().value(0).toDouble(), 90.0);
        EXPECT_EQ(env.t.rows("SELECT CODIGO, VALOR, PRED, DESTINO FROM CHEQUES ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, 90.0, "1", "Pgto de PEDREIRA SUL"}, {2, 50.0, nulo, nulo}}));
        f.bt_Sair->click();
    });
}

// The only cheque marked, deleted at another workstation: refused and
// named; the amount "&Fechar" made of it goes with it, so that "Confirma"
// again pays nothing rather than the deleted cheque's 80,00 from the
// account.
TEST_F(BaixaDeContas, TheOnlyMarkedChequeDeletedElsewhereLeavesNoAmountToPay)
{
    insere(titulo(1, 1000));
    insere(linhas::chequeRecebido(1, "JOAO DA SILVA", kHoje, 80).com("DOCUMENTO", "000123"));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        vaiPara(f, 1);
        ui::test::pressKey(f.ck_Cheques, Qt::Key_Space);
        ASSERT_TRUE(f.Qy_Cheques.locate("CODIGO", 1));
        f.DBGrid2->onDblClick();
        f.bt_Fechar->click();
        ASSERT_EQ(f.RealEdit1->value(), 80.0);
        escolheConta(f, "001");

        env.t.exec("DELETE FROM CHEQUES WHERE CODIGO = 1");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        env.seams.prompts.expectShown(QString::fromUtf8(
            "O cheque 000123 de JOAO DA SILVA, de R$ 80,00, foi alterado ou excluído em outra estação. Nada foi gravado."));
        EXPECT_EQ(f.RealEdit4->value(), 0.0);
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        env.seams.prompts.clearShown();

        f.bt_Confirma->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{bpagar::kValorZero});
        EXPECT_EQ(titulo1().value(0).toDouble(), 0.0);
        EXPECT_EQ(caixa().size(), 0);
        f.bt_Sair->click();
    });
}

// The list chosen by document, history or supplier, by keystroke; after a
// payment such a list stays on its titles. The pop-up entries open the
// last entries freely and the account statement only with position 67.
TEST_F(BaixaDeContas, SearchesChooseTheListAndThePopUpEntriesOpenTheirWindows)
{
    insere(titulo(1, 100, "NF-10").com("HIST1", "AREIA FINA").com("TITUL", "PEDREIRA SUL").com("PRED", kHoje.addMonths(3)));
    insere(titulo(2, 100, "NF-20").com("HIST1", "AREIA GROSSA").com("TITUL", "CEMIG").com("PC", "1").com("CREDI", 100.0));
    insere(titulo(3, 100, "F_1").com("HIST1", "BLOCOS").com("TITUL", "CEMIG"));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        struct Caso {
            QRadioButton* opcao;
            QRadioButton* situacao;
            QLineEdit* campo;
            const char* texto;
            std::vector<qint64> codigos;
        };
        const Caso casos[] = {
            {f.rb_Documento, f.rb_Aberto, f.ed_Documento, "nf", {2, 1}},   // by document, whatever the state
            {f.rb_Documento, f.rb_Aberto, f.ed_Documento, "f_1", {3}},      // "_" is the character typed, not any
            {f.rb_Historico, f.rb_Aberto, f.ed_Historico, "areia", {1}},
            {f.rb_Historico, f.rb_Baixados, f.ed_Historico, "areia", {2}},
            {f.rb_Historico, f.rb_Todos, f.ed_Historico, "areia", {2, 1}},
            {f.rb_Fornecedor, f.rb_Todos, f.ed_Historico, "cemig", {2, 3}},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.texto);
            c.situacao->click();
            c.opcao->click();
            EXPECT_TRUE(c.campo->isEnabled());
            ui::test::type(c.campo, c.texto);
            std::vector<qint64> codigos;
            for (f.Qy_Contasp.first(); !f.Qy_Contasp.eof(); f.Qy_Contasp.next())
                codigos.push_back(f.Qy_Contasp.fieldByName("CODIGO").asInteger());
            EXPECT_EQ(codigos, c.codigos);
        }
        EXPECT_EQ(f.lb_Historico->text(), "Fornecedor");
        ui::test::type(f.ed_Historico, "ninguem");
        env.seams.prompts.expectShown(QString::fromUtf8("Nenhum registro encontrado!"));

        // Paid from the search list: the list stays on its titles.
        f.rb_Aberto->click();
        f.rb_Historico->click();
        ui::test::type(f.ed_Historico, "areia");
        vaiPara(f, 1);
        escolheConta(f, "001");
        ui::test::type(f.RealEdit1, "40");
        env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
        f.bt_Confirma->click();
        EXPECT_EQ(f.DBGrid1->rowCount(), 1);
        EXPECT_EQ(f.cb_Conta->currentData().toString(), "001") << "the fields stay too";
        EXPECT_EQ(f.Qy_Contasp.fieldByName("CODIGO").asInteger(), 1);

        env.seams.modals.once<TF_Altlanc>([](TF_Altlanc&) { return ui::mrOk; });
        f.act_Altlanc->trigger();
        f.act_Extcon->trigger();
        env.seams.prompts.expectShown(rights::kNaoAtuorizado);
        f.bt_Sair->click();
    });
}

// Typed on, the history search narrows its list to the titles holding the
// longer text, in any case, a "%" taken as typed; a letter taken back reads
// the titles again. The grid shows what the list holds.
TEST_F(BaixaDeContas, TheHistorySearchNarrowsAsThePersonTypesOnAndReadsAgainWhenItMust)
{
    // More titles than the grid reads at once, due in the order of their number.
    for (int i = 1; i <= 300; ++i) insere(titulo(i, 10).com("HIST1", QString("AREIA %1").arg(i)).com("PRED", kHoje.addDays(i)));
    insere(titulo(301, 10).com("HIST1", QString::fromUtf8("Pó de mármore 10% à vista")).com("PRED", kHoje.addDays(301)));
    insere(titulo(302, 10).com("HIST1", QString::fromUtf8("PÓ DE MÁRMORE 10 PARCELAS")).com("PRED", kHoje.addDays(302)));
    insere(titulo(303, 10).com("HIST1", nulo).com("PRED", kHoje.addDays(303)));
    env.loginWithRights({3});
    env.abre(kAbridor, F_Bpagar, [&](TF_Bpagar& f) {
        mostra(f);
        f.rb_Todos->click();
        f.rb_Historico->click();
        const auto lista = [&f] {
            std::vector<qint64> codigos;
            for (f.Qy_Contasp.first(); !f.Qy_Contasp.isEmpty() && !f.Qy_Contasp.eof(); f.Qy_Contasp.next())
                codigos.push_back(f.Qy_Contasp.fieldByName("CODIGO").asInteger());
            EXPECT_EQ(f.DBGrid1->rowCount(), static_cast<int>(codigos.size())) << "the grid shows the list";
            return codigos;
        };
        // The "AREIA <n>" titles whose number starts with `inicio`, by due date.
        const auto areias = [](const QString& inicio, std::vector<qint64> mais = {}) {
            std::vector<qint64> c;
            for (int i = 1; i <= 300; ++i)
                if (QString::number(i).startsWith(inicio)) c.push_back(i);
            c.insert(c.end(), mais.begin(), mais.end());
            return c;
        };
        ui::test::NaTela tela(&f);
        tela.clica(f.ed_Historico);
        tela.digita("areia 2");   // typed on a list of more titles than the grid read
        EXPECT_EQ(lista(), areias("2"));
        tela.digita("9");
        EXPECT_EQ(lista(), areias("29"));
        // Added meanwhile: a letter taken back reads the titles again.
        insere(titulo(304, 10).com("HIST1", "areia 2000").com("PRED", kHoje.addDays(304)));
        tela.digita("\b");
        EXPECT_EQ(f.ed_Historico->text(), "areia 2");
        EXPECT_EQ(lista(), areias("2", {304}));
        env.seams.prompts.expectNotShown(pesquisa::kNenhumRegistro);
        tela.digita("x");
        EXPECT_EQ(lista(), std::vector<qint64>{});
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);

        // Accents in either case; "%" is a character like any other.
        ui::test::type(f.ed_Historico, QString::fromUtf8("MÁRMORE 10%"));
        EXPECT_EQ(lista(), std::vector<qint64>{301});
        tela.digita("\b");
        EXPECT_EQ(lista(), (std::vector<qint64>{301, 302}));
        tela.digita(QString::fromUtf8(" parcelas"));
        EXPECT_EQ(lista(), std::vector<qint64>{302});

        // A text few titles hold, stored out of due-date order: listed by
        // due date all the same, the paid one left out of the open titles.
        insere(titulo(305, 10).com("HIST1", "CASCALHO").com("PRED", kHoje.addDays(400)));
        insere(titulo(306, 10).com("HIST1", "cascalho fino").com("PRED", kHoje.addDays(350)));
        insere(titulo(307, 10).com("HIST1", "cascalho pago").com("PRED", kHoje.addDays(360)).com("PC", "1"));
        ui::test::type(f.ed_Historico, "cascalho");
        EXPECT_EQ(lista(), (std::vector<qint64>{306, 307, 305}));
        f.rb_Aberto->click();
        ui::test::type(f.ed_Historico, "cascalh");
        EXPECT_EQ(lista(), (std::vector<qint64>{306, 305}));
        // Another list shown meanwhile (a period, a number search) is not
        // taken for the search's: typed on, the search reads again.
        tela.clica(f.MaskEdit1);
        tela.digita(kHoje.addDays(1).toString("ddMMyyyy") + "\r");
        tela.digita(kHoje.addDays(3).toString("ddMMyyyy") + "\r");
        EXPECT_EQ(lista(), (std::vector<qint64>{1, 2, 3}));
        f.rb_Historico->click();
        tela.digita("o");
        EXPECT_EQ(f.ed_Historico->text(), "cascalho");
        EXPECT_EQ(lista(), (std::vector<qint64>{306, 305}));
        f.rb_Documento->click();
        tela.digita("nf");
        EXPECT_EQ(lista().size(), 307u);
        f.rb_Historico->click();
        tela.digita(" fino");
        EXPECT_EQ(lista(), std::vector<qint64>{306});
        f.bt_Sair->click();
    });
}
