// Labour payments typed by a user: the installer's balance, the normal
// payment with its cash-book and journal rows, "Extra Caixa", the
// refusals and the failures at each write; the deletion of a payment row
// from the installer's account, its cash movement reversed; a balance
// paid at another workstation since the window showed it.
#include "app/U_Abertura.h"
#include "data/Commit.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/MaoDeObra.h"
#include "finance/contas/U_Pginstal.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Colocacao.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("PagamentodeModeObra1Click");
const QDate kHoje(2024, 3, 15);

struct Pginstal : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("TITUL", "MARMORES").com("RECUR", "PROPRIO"));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 1000.0));
        insere(linhas::despesa(1, "5010", "MAO DE OBRA"));
        insere(linhas::despesa(2, "5020", "ALUGUEL"));
        insere(linhas::colocador(7, "JOAO"));
        insere(linhas::colocador(8, "ANTONIO"));
        insere(linhas::movimentoDeColocador(1, 7, QDate(2024, 1, 5), 500).com("VENDA", 100));
        insere(linhas::movimentoDeColocador(2, 7, QDate(2024, 2, 5), 200).com("VENDA", 101));
        insere(linhas::movimentoDeColocador(3, 7, QDate(2024, 2, 20), -300));
        insere(linhas::movimentoDeColocador(4, 8, QDate(2024, 2, 20), 90));
        insere(linhas::pedido(100, "1", "CLIENTE").com("MAODEOBRA", 50.0));
        gerador(env.t, "GEN_COMICOLO_ID", 10);
    }

    static void mostra(TF_Pginstal& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Types into the focused control, then Enter.
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }

    int linhasDe(const QString& tabela) { return env.t.scalar("SELECT COUNT(*) FROM " + tabela).toInt(); }
    double saldo(const QString& conta)
    {
        return env.t.scalar("SELECT COALESCE(SALDO, 0) FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble();
    }
    QList<QVariantList> pagamentos()
    {
        return env.t.rows("SELECT VENDA, CLIENTE, CODCOL, COLOCADOR, HISTORICO, DEBIT, CREDI, DATA FROM COMICOLO "
                          "WHERE CODIGO > 10 ORDER BY CODIGO");
    }
};

}  // namespace

TEST_F(Pginstal, ANormalPaymentTypedByKeysPostsEverythingOnce)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Pagamento de Mão de Obra"));
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        digitaEnter("002");
        digitaEnter("MAO");
        EXPECT_TRUE(f.BitBtn1->isEnabled()) << "once the expense is left";
        digitaEnter("");           // the date as it is
        EXPECT_EQ(QApplication::focusWidget(), f.RealEdit1);
        digitaEnter("");
        digitaEnter("123");        // "Doc.:"
        digitaEnter("PAGAMENTO DE MARCO");
        EXPECT_EQ(QApplication::focusWidget(), f.DBLookupComboBox3);
        digitaEnter("JOAO");
        // Credits 500 and 200, a debit of 300.
        EXPECT_EQ(f.RealEdit1->value(), 400.0);
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        f.BitBtn1->click();

        const QDateTime dia(kHoje, QTime(0, 0));
        EXPECT_EQ(pagamentos(), (QList<QVariantList>{{0, "Pagamento", 7, "JOAO", "PAGAMENTO DE MARCO", 400.0, QVariant(), dia}}));
        const QVariantList cols{"002", "000", 400.0, "5010", QString::fromUtf8("Pgto mão de obra, conf. pedido n. "),
                                "PAGAMENTO DE MARCO", "123", "123", dia};
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE, DTLAN FROM CAIXA"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE, DTLAN FROM LANDEB WHERE CODFOR = 0"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(saldo("002"), 600.0);
        EXPECT_EQ(env.t.scalar("SELECT MAODEOBRA FROM MOVIMENTO WHERE CODIGO = 100").toDouble(), 50.0) << "no sale changes";
        {
            kit::db::Transaction tr(&env.t.db());
            EXPECT_EQ(colocacao::saldo(tr, 7), 0.0);
        }
        // Cleared for the next one; the account shows the payment.
        EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.DBLookupComboBox2->currentIndex(), -1);
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_EQ(f.Edit2->text(), "");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        f.BitBtn2->click();
    });
}

// "Extra Caixa": the installer's debit row alone, the box stays ticked.
TEST_F(Pginstal, ExtraCaixaWritesOnlyTheInstallersDebit)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        mostra(f);
        ui::test::type(f.DBLookupComboBox1, "002");
        f.CheckBox1->click();
        EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_FALSE(f.DBLookupComboBox1->isEnabled());
        EXPECT_FALSE(f.DBLookupComboBox2->isEnabled());
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        ui::test::type(f.DBLookupComboBox3, "ANTONIO");
        ui::test::leave(f.DBLookupComboBox3);
        EXPECT_EQ(f.RealEdit1->value(), 90.0);
        ui::test::type(f.RealEdit1, "60");
        ui::test::type(f.Edit1, "POR FORA");
        f.BitBtn1->click();
        EXPECT_EQ(pagamentos(), (QList<QVariantList>{{0, "Pagamento", 8, "ANTONIO", "POR FORA", 60.0, QVariant(),
                                                      QDateTime(kHoje, QTime(0, 0))}}));
        EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANDEB"), 0);
        EXPECT_EQ(saldo("002"), 1000.0);
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        kit::db::Transaction tr(&env.t.db());
        EXPECT_EQ(colocacao::saldo(tr, 8), 30.0);
        f.CheckBox1->click();
        EXPECT_TRUE(f.DBLookupComboBox1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        f.BitBtn2->click();
    });
}

// Refused payments write nothing and keep what was typed; a failure at any
// write leaves nothing either.
TEST_F(Pginstal, RefusedOrFailedPaymentsWriteNothing)
{
    env.loginWithRights({81});
    struct Caso {
        const char* nome;
        bool extra;
        const char* conta;
        const char* valor;
        const char* historico;
        const char* data;       // "" today
        const char* falhaEm;    // table whose insert or update the server refuses
        QString mensagem;
    };
    const Caso casos[] = {
        {"valor zero", false, "001", "0", "H", "", "", colocacao::kValorZero},
        {"historico em branco", false, "001", "10", "", "", "", pginstal::kHistoricoEmBranco},
        {"sem conta", false, "", "10", "H", "", "", pginstal::kCamposObrigatorios},
        {"valor negativo", false, "001", "-50", "H", "", "", lancamentos::kValorNegativo},
        {"valor negativo extra caixa", true, "", "-10", "H", "", "", lancamentos::kValorNegativo},
        {"data incompleta", false, "001", "10", "H", "1203", "", QString::fromUtf8("'12/03/    ' não é uma data válida")},
        {"falha no caixa", false, "001", "10", "H", "", "CAIXA", data::kErroGravacao},
        {"falha no diario", false, "001", "10", "H", "", "LANDEB", data::kErroGravacao},
        {"falha no saldo", false, "001", "10", "H", "", "CONTAS", data::kErroGravacao},
        {"falha na conta do colocador", false, "001", "10", "H", "", "COMICOLO", data::kErroGravacao},
        {"falha extra caixa", true, "", "10", "H", "", "COMICOLO", data::kErroGravacao},
    };
    kit::test::FalhaProvocada falhas(env.t, {{"CAIXA", "before insert"},
                                             {"LANDEB", "before insert"},
                                             {"CONTAS", "before update"},
                                             {"COMICOLO", "before insert"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        falhas.em(c.falhaEm);
        env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
            mostra(f);
            if (c.extra) f.CheckBox1->click();
            if (*c.conta) ui::test::type(f.DBLookupComboBox1, c.conta);
            if (!c.extra) ui::test::type(f.DBLookupComboBox2, "MAO");
            ui::test::leave(f.DBLookupComboBox2);
            ui::test::type(f.DBLookupComboBox3, "JOAO");
            ui::test::leave(f.DBLookupComboBox3);
            if (*c.data) {
                f.MaskEdit1->clear();
                ui::test::type(f.MaskEdit1, c.data);
            }
            ui::test::type(f.RealEdit1, c.valor);
            ui::test::type(f.Edit1, c.historico);
            f.BitBtn1->click();
            const QStringList vistos = env.seams.prompts.texts();
            ASSERT_FALSE(vistos.isEmpty());
            EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
            if (*c.falhaEm) {
                EXPECT_TRUE(vistos.last().contains("falha provocada"));
            }
            env.seams.prompts.clearShown();
            EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANDEB"), 0);
            EXPECT_TRUE(pagamentos().isEmpty());
            EXPECT_EQ(saldo("001"), 0.0);
            EXPECT_EQ(f.RealEdit1->value(), QString(c.valor).toDouble());
            EXPECT_EQ(f.Edit1->text(), c.historico);
            f.BitBtn2->click();
        });
    }
}

// A row changed in the installer's account grid is written and committed
// when the user leaves it; a failure writes nothing and is told.
TEST_F(Pginstal, ARowChangedInTheAccountGridIsCommittedWhenLeft)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        mostra(f);
        ui::test::type(f.DBLookupComboBox3, "JOAO");
        ui::test::leave(f.DBLookupComboBox3);
        ASSERT_EQ(f.DBGrid1->rowCount(), 3);
        auto* m = f.DBGrid1->gridModel();
        f.Qy_Comicolo.first();
        ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODIGO").asInt(), 1);
        EXPECT_FALSE(m->flags(m->index(0, 5)) & Qt::ItemIsEditable) << "the installer's code stays";
        EXPECT_TRUE(m->setData(m->index(0, 2), "CORRIGIDO", Qt::EditRole));
        EXPECT_TRUE(m->setData(m->index(0, 4), "450", Qt::EditRole));
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(env.t.rows("SELECT HISTORICO, CREDI, CODCOL FROM COMICOLO WHERE CODIGO = 1"),
                  (QList<QVariantList>{{"CORRIGIDO", 450.0, 7}}));

        kit::test::FalhaProvocada falha(env.t, {{"COMICOLO", "before update"}});
        falha.em("COMICOLO");
        EXPECT_TRUE(m->setData(m->index(1, 4), "1", Qt::EditRole));
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        const QStringList vistos = env.seams.prompts.texts();
        ASSERT_FALSE(vistos.isEmpty());
        EXPECT_TRUE(vistos.last().contains("falha provocada")) << vistos.last().toStdString();
        env.seams.prompts.clearShown();
        EXPECT_EQ(env.t.scalar("SELECT CREDI FROM COMICOLO WHERE CODIGO = 2").toDouble(), 200.0);
        f.Qy_Comicolo.cancel();
        f.BitBtn2->click();
    });
}

// --- Deleting a row of the installer's account --------------------------------

namespace {

// JOAO paid 400 from account 002 on 10/03, with a typed history and
// document, committed; returns the payment's code.
qint64 pagaJoao(TestDb& t)
{
    maodeobra::Pagamento p;
    p.codcol = 7;
    p.colocador = "JOAO";
    p.historico = "ADIANTAMENTO";
    p.valor = 400;
    p.data = QDate(2024, 3, 10);
    p.conta = "002";
    p.plcon = "5010";
    p.documento = "77";
    kit::db::Transaction tr(&t.db());
    p.mostrada = colocacao::leConta(tr, 7);
    const qint64 codigo = maodeobra::paga(tr, p);
    tr.commit();
    return codigo;
}

// JOAO (balance 400) paid 400 from account 002 (balance 1000) on 10/03,
// with a typed history and document.
struct ExclusaoDePagamento : Pginstal {
    void SetUp() override
    {
        Pginstal::SetUp();
        pago = pagaJoao(env.t);
        env.loginWithRights({81});
    }

    // The window on the screen with JOAO's account chosen by keys.
    static void escolheJoao(TF_Pginstal& f, ui::test::NaTela& tela)
    {
        tela.clica(f.DBLookupComboBox3);
        tela.digita("JOAO\r");
        ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODCOL").asInt(), 7);
    }
    // A click on the row of the account whose key is `codigo`, then Ctrl+Delete.
    static void excluiComTeclas(TF_Pginstal& f, ui::test::NaTela& tela, qint64 codigo)
    {
        int linha = -1;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
            if (f.Qy_Comicolo.valueAt(i, f.Qy_Comicolo.fieldByName("CODIGO").index()).toLongLong() == codigo) linha = i;
        ASSERT_GE(linha, 0) << codigo;
        const QPoint p = f.DBGrid1->visualRect(f.DBGrid1->model()->index(linha, 2)).center();
        QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        ASSERT_EQ(tela.foco(), f.DBGrid1);
        ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODIGO").asInteger(), codigo);
        tela.tecla(Qt::Key_Delete, Qt::ControlModifier);
    }

    // The account 002 as its balance, cash book and debit journal hold it:
    // the balance moved from its 1000 by exactly the cash book's movements.
    void contaConfere(double saldoEsperado)
    {
        EXPECT_EQ(saldo("002"), saldoEsperado);
        const double movimento =
            env.t.scalar("SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM CAIXA WHERE CONTA = '002'")
                .toDouble();
        EXPECT_EQ(1000.0 + movimento, saldoEsperado) << "the cash book and the balance agree";
        const double diario =
            env.t.scalar("SELECT COALESCE(SUM(DEBIT), 0) FROM LANDEB WHERE CONTA = '002'").toDouble();
        EXPECT_EQ(diario, -movimento) << "the debit journal and the cash book agree";
    }
    double saldoDoColocador(int codcol)
    {
        kit::db::Transaction tr(&env.t.db());
        return colocacao::saldo(tr, codcol);
    }

    qint64 pago = 0;
};

}  // namespace

// The paid row goes with the reversal of its cash movement, dated the day
// of the deletion; the question comes first, and a row of an installed item
// is refused with the reason.
TEST_F(ExclusaoDePagamento, APaidRowDeletedByKeysReversesItsCashMovement)
{
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        escolheJoao(f, tela);
        ASSERT_EQ(f.DBGrid1->rowCount(), 4);
        contaConfere(600);

        excluiComTeclas(f, tela, 1);   // the credit of an installed item
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{maodeobra::kNaoEPagamento}) << "refused before asking";
        env.seams.prompts.clearShown();

        env.seams.prompts.answerNo(pginstal::kConfirmaExclusao);
        excluiComTeclas(f, tela, pago);
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        EXPECT_EQ(linhasDe("CAIXA"), 1);

        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes(pginstal::kConfirmaExclusao);
        excluiComTeclas(f, tela, pago);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{pginstal::kConfirmaExclusao}) << "nothing after the question";
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM COMICOLO WHERE CODIGO = :C", {{"C", pago}}).toInt(), 0);
        EXPECT_EQ(env.t.rows("SELECT CODIGO FROM COMICOLO ORDER BY CODIGO"),
                  (QList<QVariantList>{{1}, {2}, {3}, {4}})) << "the other rows stay";
        const QDateTime hoje(kHoje, QTime(0, 0)), pagamento(QDate(2024, 3, 10), QTime(0, 0));
        const QString hist = QString::fromUtf8("Pgto mão de obra, conf. pedido n. ");
        EXPECT_EQ(env.t.rows("SELECT CONTA, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE FROM CAIXA ORDER BY CODIGO"),
                  (QList<QVariantList>{{"002", 400.0, QVariant(), pagamento, hist, "ADIANTAMENTO", "5010", "77", "77"},
                                       {"002", QVariant(), 400.0, hoje, maodeobra::kHistEstorno, "ADIANTAMENTO", "5010",
                                        "77", "77"}}));
        EXPECT_EQ(env.t.rows("SELECT DEBIT, DTLAN, HIST, PLCON FROM LANDEB ORDER BY CODIGO"),
                  (QList<QVariantList>{{400.0, pagamento, hist, "5010"}, {-400.0, hoje, maodeobra::kHistEstorno, "5010"}}));
        contaConfere(1000);
        EXPECT_EQ(saldoDoColocador(7), 400.0);
        // The grid shows the account as it stands, on the row that took the
        // deleted one's place, and the window goes on.
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        EXPECT_EQ(tela.foco(), f.DBGrid1);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        f.BitBtn2->click();
    });
}

// A payment whose date another workstation corrected since the grid read it
// is another payment: it is not deleted, the user is told, and the account
// is shown as it stands.
TEST_F(ExclusaoDePagamento, APaymentChangedElsewhereSinceTheGridReadItIsNotDeleted)
{
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        escolheJoao(f, tela);
        env.t.exec("UPDATE COMICOLO SET DATA = '2024-03-12' WHERE CODIGO = :C", {{"C", pago}});
        env.seams.prompts.answerYes(pginstal::kConfirmaExclusao);
        excluiComTeclas(f, tela, pago);
        env.seams.prompts.expectShown(maodeobra::kAlteradoEmOutraEstacao);
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM COMICOLO WHERE CODIGO = :C", {{"C", pago}}).toInt(), 1);
        EXPECT_EQ(linhasDe("CAIXA"), 1) << "no reversal";
        contaConfere(600);
        ASSERT_TRUE(f.Qy_Comicolo.locate("CODIGO", pago));
        EXPECT_EQ(f.Qy_Comicolo.fieldByName("DATA").asDate(), QDate(2024, 3, 12)) << "the account as it stands";
        f.BitBtn2->click();
    });
}

// The amount or the date of a paid row typed over in the grid is refused
// with the reason, the row shown as stored again and the cash book, the
// journal, the balance and the installer's account left agreeing; its
// history may still be corrected.
TEST_F(ExclusaoDePagamento, APaidRowsAmountOrDateTypedInTheGridIsRefused)
{
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        escolheJoao(f, tela);
        int linha = -1;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
            if (f.Qy_Comicolo.valueAt(i, f.Qy_Comicolo.fieldByName("CODIGO").index()).toLongLong() == pago) linha = i;
        ASSERT_GE(linha, 1);
        auto clicaNaCelula = [&](int l, int coluna) {
            const QPoint p = f.DBGrid1->visualRect(f.DBGrid1->model()->index(l, coluna)).center();
            QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        };
        // Types over the paid row's cell of grid column `coluna`, then
        // leaves the row for the one above.
        auto digitaNaCelula = [&](int coluna, const QString& texto) {
            clicaNaCelula(linha, coluna);
            ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODIGO").asInteger(), pago);
            tela.digita(texto + "\r");
            clicaNaCelula(linha - 1, coluna);
        };
        const QDateTime pagamento(QDate(2024, 3, 10), QTime(0, 0));
        for (const auto& [coluna, texto] : {std::pair{3, QString("350")}, std::pair{0, QString("01/03/2024")}}) {
            SCOPED_TRACE(coluna);
            digitaNaCelula(coluna, texto);
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{colocacao::kPagamentoNoCaixa});
            env.seams.prompts.clearShown();
            EXPECT_EQ(env.t.rows("SELECT DEBIT, DATA FROM COMICOLO WHERE CODIGO = :C", {{"C", pago}}),
                      (QList<QVariantList>{{400.0, pagamento}}));
            EXPECT_FALSE(f.Qy_Comicolo.isEditing());
            EXPECT_EQ(f.Qy_Comicolo.valueAt(linha, f.Qy_Comicolo.fieldByName("DEBIT").index()).toDouble(), 400.0)
                << "the grid shows the row as stored";
            contaConfere(600);
            EXPECT_EQ(saldoDoColocador(7), 0.0);
        }
        digitaNaCelula(2, "ADIANTAMENTO DE MARCO");
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.rows("SELECT HISTORICO, DEBIT FROM COMICOLO WHERE CODIGO = :C", {{"C", pago}}),
                  (QList<QVariantList>{{"ADIANTAMENTO DE MARCO", 400.0}}));
        f.BitBtn2->click();
    });
}

// A row written with "Extra Caixa" goes alone: no account moves.
TEST_F(ExclusaoDePagamento, AnExtraCaixaRowDeletesAlone)
{
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        f.CheckBox1->click();
        escolheJoao(f, tela);
        ui::test::type(f.RealEdit1, "60");
        ui::test::type(f.Edit1, "POR FORA");
        f.BitBtn1->click();
        ASSERT_EQ(f.DBGrid1->rowCount(), 5);
        const qint64 extra = env.t.scalar("SELECT MAX(CODIGO) FROM COMICOLO").toLongLong();
        EXPECT_EQ(saldoDoColocador(7), -60.0);

        env.seams.prompts.answerYes(pginstal::kConfirmaExclusao);
        excluiComTeclas(f, tela, extra);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{pginstal::kConfirmaExclusao}) << "nothing after the question";
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM COMICOLO WHERE CODIGO = :C", {{"C", extra}}).toInt(), 0);
        EXPECT_EQ(saldoDoColocador(7), 0.0);
        EXPECT_EQ(linhasDe("CAIXA"), 1);
        EXPECT_EQ(linhasDe("LANDEB"), 1);
        contaConfere(600);
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        f.BitBtn2->click();
    });
}

// A deletion that fails at any write, or finds the row changed or gone at
// another workstation, or its cash-book row missing, leaves everything as
// it was, the row in the grid included, and says why.
TEST_F(ExclusaoDePagamento, AFailedDeletionLeavesTheAccountsAsTheyWere)
{
    struct Caso {
        const char* nome;
        // The table whose write of the deletion fails on the server, or
        // what another workstation does to the payment row (:K) or its
        // cash-book row (:X).
        const char* falhaEm;
        const char* antes;
        QString mensagem;
        bool falhaProvocada;   // the server's error follows the message
    };
    const Caso casos[] = {
        {"falha no estorno do caixa", "CAIXA", "", data::kErroExclusao, true},
        {"falha no diario", "LANDEB", "", data::kErroExclusao, true},
        {"falha no saldo", "CONTAS", "", data::kErroExclusao, true},
        {"falha na conta do colocador", "COMICOLO", "", data::kErroExclusao, true},
        {"alterado em outra estacao", "", "UPDATE COMICOLO SET DEBIT = 300 WHERE CODIGO = :K",
         maodeobra::kAlteradoEmOutraEstacao, false},
        {"excluido em outra estacao", "", "DELETE FROM COMICOLO WHERE CODIGO = :K", maodeobra::kAlteradoEmOutraEstacao,
         false},
        {"sem o lancamento de caixa", "", "UPDATE CAIXA SET CODIGO = CODIGO + 1000 WHERE CODIGO = :X",
         maodeobra::kSemCaixa, false},
    };
    kit::test::FalhaProvocada falhas(env.t, {{"CAIXA", "before insert"},
                                             {"LANDEB", "before insert"},
                                             {"CONTAS", "before update"},
                                             {"COMICOLO", "before delete"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
            ui::test::NaTela tela(&f);
            escolheJoao(f, tela);
            const int linhas = f.DBGrid1->rowCount();
            if (*c.falhaEm)
                falhas.em(c.falhaEm);
            else
                env.t.exec(c.antes, {{"K", pago},
                                     {"X", env.t.scalar("SELECT CODCAIXA FROM COMICOLO WHERE CODIGO = :K", {{"K", pago}})}});
        const QList<QVariantList> conta = env.t.rows("SELECT * FROM COMICOLO ORDER BY CODIGO");
            const QList<QVariantList> caixa = env.t.rows("SELECT * FROM CAIXA ORDER BY CODIGO");
            const QList<QVariantList> diario = env.t.rows("SELECT * FROM LANDEB ORDER BY CODIGO");
            const double saldoAntes = saldo("002");

            env.seams.prompts.answerYes(pginstal::kConfirmaExclusao);
            excluiComTeclas(f, tela, pago);
            const QStringList vistos = env.seams.prompts.texts();
            ASSERT_EQ(vistos.size(), 2);
            EXPECT_EQ(vistos.first(), pginstal::kConfirmaExclusao);
            EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
            EXPECT_EQ(vistos.last().contains("falha provocada"), c.falhaProvocada) << vistos.last().toStdString();
            env.seams.prompts.clearShown();

            EXPECT_EQ(env.t.rows("SELECT * FROM COMICOLO ORDER BY CODIGO"), conta);
            EXPECT_EQ(env.t.rows("SELECT * FROM CAIXA ORDER BY CODIGO"), caixa);
            EXPECT_EQ(env.t.rows("SELECT * FROM LANDEB ORDER BY CODIGO"), diario);
            EXPECT_EQ(saldo("002"), saldoAntes);
            if (c.mensagem == maodeobra::kAlteradoEmOutraEstacao)
                EXPECT_EQ(f.DBGrid1->rowCount(), env.t.scalar("SELECT COUNT(*) FROM COMICOLO WHERE CODCOL = 7").toInt())
                    << "the account as it stands";
            else
                EXPECT_EQ(f.DBGrid1->rowCount(), linhas) << "the grid as it was";
            EXPECT_TRUE(f.DBGrid1->isEnabled());
            f.BitBtn2->click();
        });
        falhas.em({});
        // The next case deletes a payment of its own.
        pago = pagaJoao(env.t);
    }
}

// Two workstations through the server. The installer's account is on the
// screen at one; the other deletes a payment of it (its cash movement
// reversed) and then the first types a history over that payment in the
// grid and leaves the row: nothing is written, the user is told in
// Portuguese, and the grid shows the account as it now stands. Another
// row typed afterwards is written as usual.
TEST(PginstalDuasEstacoes, AHistoryTypedOverAPaymentDeletedAtAnotherWorkstationIsToldAndTheGridReadAgain)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    AppEnv env(AppEnv::Start::Nothing);
    env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
    linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 1000.0).grava(env.t);
    linhas::despesa(1, "5010", "MAO DE OBRA").grava(env.t);
    linhas::colocador(7, "JOAO").grava(env.t);
    linhas::movimentoDeColocador(1, 7, QDate(2024, 1, 5), 500).com("VENDA", 100).grava(env.t);
    linhas::movimentoDeColocador(2, 7, QDate(2024, 2, 5), 200).com("VENDA", 101).grava(env.t);
    linhas::pedido(100, "1", "CLIENTE").com("MAODEOBRA", 50.0).grava(env.t);
    gerador(env.t, "GEN_COMICOLO_ID", 10);
    const qint64 pago = pagaJoao(env.t);
    env.addUser("00001", "ANA", "ANA111", "N", kit::test::comS({81}));
    servidor.recebe(env);
    env.startDataModule();
    env.startMainWindow();
    env.login("ANA111");

    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        tela.clica(f.DBLookupComboBox3);
        tela.digita("JOAO\r");
        ASSERT_EQ(f.DBGrid1->rowCount(), 3);
        const int codigo = f.Qy_Comicolo.fieldByName("CODIGO").index();
        int linha = -1;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
            if (f.Qy_Comicolo.valueAt(i, codigo).toLongLong() == pago) linha = i;
        ASSERT_EQ(linha, 2);
        auto clicaNaCelula = [&](int l, int coluna) {
            const QPoint p = f.DBGrid1->visualRect(f.DBGrid1->model()->index(l, coluna)).center();
            QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        };

        // The other desk deletes the payment, its cash movement reversed.
        {
            kit::db::Transaction outra(&servidor.outra());
            kit::db::Query q(&servidor.outra(), &outra);
            q.setSql("SELECT VENDA, CLIENTE, DEBIT, CREDI, CODCAIXA FROM COMICOLO WHERE CODIGO = :C");
            q.setParam("C", pago);
            q.open();
            maodeobra::Linha l;
            l.codigo = pago;
            l.venda = q.fieldByName("VENDA").value();
            l.cliente = q.fieldByName("CLIENTE").value();
            l.debit = q.fieldByName("DEBIT").value();
            l.credi = q.fieldByName("CREDI").value();
            l.codcaixa = q.fieldByName("CODCAIXA").value();
            q.close();
            ASSERT_EQ(maodeobra::exclui(outra, l, kHoje), maodeobra::Exclusao::ComEstorno);
            outra.commit();
        }

        // The history typed over the payment, then the row above clicked.
        clicaNaCelula(linha, 2);
        ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODIGO").asInteger(), pago);
        tela.digita("ADIANTAMENTO DE MARCO\r");
        clicaNaCelula(linha - 1, 2);
        env.seams.prompts.expectShown(QString::fromUtf8("O registro foi excluído ou alterado em outra estação. "
                                                        "Os dados foram relidos."),
                                      ui::test::TestPrompts::Kind::ErrorBox);
        EXPECT_EQ(env.seams.prompts.texts().size(), 1);
        env.seams.prompts.clearShown();
        EXPECT_FALSE(f.Qy_Comicolo.isEditing());
        EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM COMICOLO WHERE CODIGO = :C OR HISTORICO = 'ADIANTAMENTO DE MARCO'",
                                 {{"C", pago}}),
                  "0");
        // The grid shows the account as it stands: the payment is gone.
        ASSERT_EQ(f.DBGrid1->rowCount(), 2);
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 1), (QStringList{"100", "101"}));
        EXPECT_TRUE(f.DBGrid1->isEnabled());

        // The grid goes on: a history typed over a row still there is written.
        clicaNaCelula(1, 2);
        tela.digita("CORRIGIDO\r");
        clicaNaCelula(0, 2);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(servidor.linha("SELECT HISTORICO FROM COMICOLO WHERE CODIGO = 2"), "CORRIGIDO");
        f.BitBtn2->click();
    });
}

// --- A balance shown, and changed since -------------------------------------

// The window's own writes since it showed the balance are no change made
// elsewhere: an amount corrected in the grid shows the balance again, and
// that balance, a second payment and one after a payment deleted go
// without a word.
TEST_F(Pginstal, TheWindowsOwnWritesSinceTheBalanceWasShownRefuseNothing)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        tela.clica(f.Edit1);
        tela.digita("ACERTO\r");
        ASSERT_EQ(tela.foco(), f.DBLookupComboBox3);
        tela.digita("JOAO\r");
        ASSERT_EQ(f.RealEdit1->text().trimmed(), "400,00");
        const auto saldo = [&] {
            kit::db::Transaction tr(&env.t.db());
            return colocacao::saldo(tr, 7);
        };
        const auto confirma = [&] {
            ASSERT_TRUE(f.BitBtn1->isEnabled());
            QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
            env.seams.prompts.expectNothingShown();
            // "Confirma" comes back as "Extra Caixa" is ticked again.
            QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
            QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        };

        const auto clicaNaCelula = [&](int linha, int coluna) {
            const QPoint p = f.DBGrid1->visualRect(f.DBGrid1->model()->index(linha, coluna)).center();
            QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        };

        // The credit of 500 typed over with 450, the row left.
        clicaNaCelula(0, 4);
        tela.digita("450\r");
        clicaNaCelula(1, 4);
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(env.t.scalar("SELECT CREDI FROM COMICOLO WHERE CODIGO = 1").toDouble(), 450.0);
        EXPECT_EQ(f.RealEdit1->text().trimmed(), "350,00") << "the balance as the user's change left it";
        confirma();
        EXPECT_EQ(saldo(), 0.0);

        // A second payment, typed.
        tela.clica(f.Edit1);
        tela.digita("ADIANTAMENTO");
        tela.clica(f.RealEdit1);
        tela.tecla(Qt::Key_A, Qt::ControlModifier);
        tela.digita("50");
        confirma();
        EXPECT_EQ(saldo(), -50.0);

        // That payment deleted: the balance shown again, and paid.
        const qint64 adiantamento = env.t.scalar("SELECT MAX(CODIGO) FROM COMICOLO").toLongLong();
        env.seams.prompts.answerYes(pginstal::kConfirmaExclusao);
        clicaNaCelula(ui::test::linhaCom(*f.DBGrid1, 2, "ADIANTAMENTO"), 2);
        ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODIGO").asInteger(), adiantamento);
        tela.tecla(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{pginstal::kConfirmaExclusao});
        env.seams.prompts.clearShown();
        EXPECT_EQ(saldo(), 0.0);
        EXPECT_EQ(f.RealEdit1->text().trimmed(), "0,00");
        tela.clica(f.RealEdit1);
        tela.tecla(Qt::Key_A, Qt::ControlModifier);
        tela.digita("20");
        tela.clica(f.Edit1);
        tela.digita("VALE");
        confirma();
        EXPECT_EQ(saldo(), -20.0);
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    });
}

namespace {

// Two workstations on the server. JOAO's account holds credits of 500 and
// 200; the cash account 002 holds 1.000,00.
struct PginstalNoServidor : kit::test::ProgramaNoServidor<::testing::TestWithParam<bool>> {
    void prepara(AppEnv& env) override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 1000.0).grava(env.t);
        linhas::despesa(1, "5010", "MAO DE OBRA").grava(env.t);
        linhas::colocador(7, "JOAO").grava(env.t);
        linhas::movimentoDeColocador(1, 7, QDate(2024, 1, 5), 500).com("VENDA", 100).grava(env.t);
        linhas::movimentoDeColocador(2, 7, QDate(2024, 2, 5), 200).com("VENDA", 101).grava(env.t);
        gerador(env.t, "GEN_COMICOLO_ID", 10);
    }

    // The other workstation pays JOAO 300, from account 002 or outside the
    // accounts, through what its window calls, from his account as it
    // reads it.
    void pagaLa(bool extra)
    {
        kit::db::Transaction t(&servidor.outra());
        const colocacao::ContaMostrada conta = colocacao::leConta(t, 7);
        if (extra) {
            colocacao::pagaForaDoCaixa(t, 7, "JOAO", "VALE", 300, kHoje, conta);
        } else {
            maodeobra::Pagamento p;
            p.codcol = 7;
            p.colocador = "JOAO";
            p.historico = "VALE";
            p.valor = 300;
            p.data = kHoje;
            p.conta = "002";
            p.plcon = "5010";
            p.mostrada = conta;
            maodeobra::paga(t, p);
        }
        t.commit();
    }
};

}  // namespace

// The window shows JOAO's balance, 700,00, filled into "Valor:"; the other
// workstation pays him 300 of it; "Confirma" is refused naming him, with
// nothing written, and "Valor:" shows his balance as it now is, 400,00,
// which "Confirma" then pays with nothing said. The window pays from an
// account (the other outside the accounts) or outside the accounts (the
// other from an account).
TEST_P(PginstalNoServidor, ABalancePaidElsewhereSinceItWasShownIsRefusedAndShownAgain)
{
    const bool extra = GetParam();
    env->abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        ui::test::NaTela tela(&f);
        if (extra) {
            QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
            tela.clica(f.Edit1);
            tela.digita("SALDO DE MARCO\r");
        } else {
            tela.clica(f.DBLookupComboBox1);
            tela.digita("002\rMAO\r\r\r\rSALDO DE MARCO\r");
        }
        ASSERT_EQ(tela.foco(), f.DBLookupComboBox3);
        tela.digita("JOAO\r");
        ASSERT_EQ(f.RealEdit1->text().trimmed(), "700,00");
        ASSERT_TRUE(f.BitBtn1->isEnabled());

        pagaLa(!extra);
        env->seams.prompts.clearShown();
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(env->seams.prompts.texts(), QStringList{colocacao::ContaAlterada("JOAO").text()});
        env->seams.prompts.clearShown();
        EXPECT_EQ(servidor.linha("SELECT COUNT(*), SUM(DEBIT) FROM COMICOLO WHERE CODCOL = 7 AND DEBIT > 0"), "1 | 300")
            << "paid once, there";
        EXPECT_EQ(servidor.linha("SELECT SALDO, (SELECT COUNT(*) FROM CAIXA) FROM CONTAS WHERE CONTA = '002'"),
                  extra ? "700 | 1" : "1000 | 0");
        EXPECT_EQ(f.RealEdit1->text().trimmed(), "400,00") << "the balance as it now is";
        EXPECT_EQ(f.DBGrid1->rowCount(), 3) << "the account as it now is";
        EXPECT_EQ(f.Edit1->text(), "SALDO DE MARCO");

        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        env->seams.prompts.expectNothingShown();
        EXPECT_EQ(servidor.linha("SELECT COUNT(*), SUM(DEBIT), SUM(CREDI) FROM COMICOLO WHERE CODCOL = 7"), "4 | 700 | 700");
        EXPECT_EQ(servidor.linha("SELECT SALDO, (SELECT COUNT(*) FROM CAIXA) FROM CONTAS WHERE CONTA = '002'"),
                  extra ? "700 | 1" : "600 | 1");
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    });
}

INSTANTIATE_TEST_SUITE_P(Pagamento, PginstalNoServidor, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "ExtraCaixa" : "DaConta"; });
