// The cash desk window driven as a cashier: finding an instalment, receiving
// it in two parts, the reversal, the account and the payment form, the
// refusals and a failure that leave the tables and the panel as they were.
#include "finance/receber/Baixas.h"
#include "finance/receber/Programacao.h"
#include "finance/receber/U_Recebimento.h"
#include "kit/ui/Controls.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "sales/Recebiveis.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "TodosOsControles.h"

#include "data/Commit.h"
#include "data/Operacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("Recebimento1Click");
const QDate kHoje(2024, 5, 20);

// Credit sale `venda`: its instalments `valores`, due a month apart from
// 15/04 (60: from 15/06), with the seller's commission rows, written as the
// order save writes them.
void vende(kit::test::TestDb& t, int venda, const QString& cliente, const std::vector<double>& valores)
{
    sales::DadosRecebiveis d;
    d.venda = venda;
    d.codcli = "5";
    d.nomcli = cliente;
    d.data = d.hoje = QDate(2024, 3, 1);
    d.tipoVenda = sales::kVendaAPrazo;
    d.tipoPagamento = "4";
    for (std::size_t k = 0; k < valores.size(); ++k) {
        d.valor += valores[k];
        d.plano.push_back({QString::number(k + 1), QDate(2024, 4, 15).addMonths(int(k) + (venda == 60 ? 2 : 0)), valores[k]});
    }
    d.comissaoVendedor = d.valor * 0.03;
    d.vendedor = {"3", "CARLOS"};
    kit::db::Transaction tr(&t.db());
    sales::gravaRecebiveis(tr, d);
    tr.commit();
}

struct Recebimento : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("SALDO", 1000.0));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000"));
        insere(linhas::formaDePagamento(4, "BOLETO"));
        insere(linhas::formaDePagamento(7, "CHEQUE"));
        insere(linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "4"));
        // Order 50: two instalments of 100,00 (15/04 and 15/05) with the
        // seller's commission rows; another client's instalment due later.
        vende(env.t, 50, "CONSTRUTORA ALFA", {100, 100});
        vende(env.t, 60, "MARMORARIA BETA", {250});
    }

    static void mostra(TF_Recebimento& f) { ui::test::naFrente(f); }
    // A mouse click on a row of the grid.
    static void clica(TF_Recebimento& f, int linha) { ui::test::clicaNaLinha(*f.EvDBGrid3D2, linha, 2); }
    // Types into the focused control, then Enter.
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }
    QVariantList parcela(int venda, int sequ)
    {
        return env.t.rows("SELECT VALOR_PG, HIST_PGTO, TIPO FROM CONTASR WHERE C_VENDA = :V AND SEQU = :S",
                          {{"V", venda}, {"S", sequ}})
            .value(0);
    }
    QString comissao(int venda, int sequ)
    {
        return env.t
            .scalar("SELECT C.HIST_PGTO FROM COMISSOES C JOIN CONTASR R ON R.CODIGO = C.C_PARCELA "
                    "WHERE R.C_VENDA = :V AND R.SEQU = :S",
                    {{"V", venda}, {"S", sequ}})
            .toString();
    }
    double saldo() { return env.t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '001'").toDouble(); }
    int linhasDe(const char* tabela) { return env.t.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt(); }
};

}  // namespace

// The cashier finds order 50, receives its first instalment in two parts,
// reverses part of it, and gives it an account and a payment form.
TEST_F(Recebimento, AnInstalmentReceivedInTwoPartsThenPartlyReversed)
{
    env.loginWithRights({68});
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), "Recebimento de Contas");
        EXPECT_TRUE(f.RadioButton2->isChecked());
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 3) << "every open instalment";
        EXPECT_EQ(f.Label8->text(), "450,00");
        EXPECT_EQ(f.MaskEdit1->text(), "20/05/2024");
        for (QPushButton* b : {f.BitBtn2, f.BitBtn4, f.BitBtn6, f.SpeedButton6, f.SpeedButton7})
            EXPECT_FALSE(b->isEnabled());

        // The order number: its instalments, the first open one current.
        ui::test::type(f.Edit2, "50");
        ui::test::leave(f.Edit2);
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 2);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        EXPECT_EQ(f.RealEdit3->value(), 100.0);
        EXPECT_EQ(f.ComboBox1->currentText(), "BOLETO");

        // The account list, by keys: the first account.
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), "001  BANCO DO BRASIL");
        clica(f, 0);
        EXPECT_TRUE(f.BitBtn6->isEnabled() == false);
        EXPECT_TRUE(f.SpeedButton7->isEnabled());
        // 60,00 now: typed, Enter leaves the amount.
        ui::test::type(f.RealEdit3, "60");
        ui::test::pressKey(f.RealEdit3, Qt::Key_Return);
        EXPECT_EQ(f.RealEdit8->value(), 100.0) << "the total stays what is due";
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(parcela(50, 1), (QVariantList{60.0, "0", "2"}));
        EXPECT_EQ(comissao(50, 1), "0");
        EXPECT_EQ(saldo(), 1060.0);
        EXPECT_EQ(f.MaskEdit1->text(), "  /  /    ") << "emptied after the receipt";
        EXPECT_FALSE(f.BitBtn2->isEnabled()) << "no instalment is chosen after a receipt";

        // The rest: clicking proposes the 40,00 still due.
        clica(f, 0);
        EXPECT_TRUE(f.BitBtn6->isEnabled());
        EXPECT_EQ(f.RealEdit3->value(), 40.0);
        EXPECT_EQ(f.MaskEdit1->text(), "20/05/2024");
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        EXPECT_EQ(parcela(50, 1), (QVariantList{100.0, "1", "2"}));
        EXPECT_EQ(comissao(50, 1), "1");
        EXPECT_EQ(comissao(50, 2), "0");
        EXPECT_EQ(saldo(), 1100.0);

        // "&Baixar" on it now offers the reversal; No changes nothing.
        clica(f, 0);
        env.seams.prompts.answerNo(baixas::kParcelaBaixada);
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        EXPECT_EQ(linhasDe("CAIXA"), 2);

        // "Estorno" of 30,00.
        ui::test::type(f.RealEdit3, "30");
        env.seams.prompts.answerYes(recebimentos::kDesejaEstorno);
        ui::test::pressKey(f.BitBtn6, Qt::Key_Space);
        EXPECT_EQ(parcela(50, 1), (QVariantList{70.0, "0", "0"}));
        EXPECT_EQ(comissao(50, 1), "0");
        EXPECT_EQ(saldo(), 1070.0);
        EXPECT_FALSE(f.BitBtn2->isEnabled()) << "nor after a reversal";

        // Account and payment form.
        clica(f, 0);
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        ui::test::pressKey(f.SpeedButton7, Qt::Key_Space);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText("CHEQUE"));
        ui::test::pressKey(f.SpeedButton6, Qt::Key_Space);
        EXPECT_EQ(env.t.rows("SELECT CONTA, DESCRI, FPGTO FROM CONTASR WHERE C_VENDA = 50 AND SEQU = 1").value(0),
                  (QVariantList{"002", "CAIXA", "7"}));
        EXPECT_EQ(env.t.scalar("SELECT TIPO_PGTO FROM MOVIMENTO WHERE CODIGO = 50").toString(), "7");
        f.BitBtn3->click();
    });
}

// The list read again without a click (a state chosen, no client typed)
// may stand on another instalment than the one whose figures the panel
// holds: "&Baixar" never settles those figures on it. The panel takes that
// instalment's own, the cashier is told, and the next "&Baixar" receives
// it as now shown.
TEST_F(Recebimento, TheFiguresOfOneInstalmentAreNeverSettledOnAnother)
{
    env.loginWithRights({68});
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        clica(f, 2);
        ASSERT_EQ(f.RealEdit3->value(), 250.0);
        ui::test::pressKey(f.RadioButton1, Qt::Key_Space);
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        env.seams.prompts.expectShown(baixas::kPainelDeOutraParcela);
        EXPECT_EQ(saldo(), 1000.0) << "nothing received";
        EXPECT_EQ(f.RealEdit3->value(), 100.0) << "the figures of the instalment now current";
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        EXPECT_EQ(parcela(50, 1), (QVariantList{100.0, "1", "2"}));
        EXPECT_EQ(saldo(), 1100.0);
        f.BitBtn3->click();
    });
}

// In the open list a settled instalment leaves the list when it is read
// again after the receipt, so none is current: "&Baixar" is disabled until
// the cashier clicks the next one, and after a reversal the same.
TEST_F(Recebimento, AfterAReceiptOrAReversalBaixarWaitsForTheNextInstalment)
{
    env.loginWithRights({68});
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ASSERT_EQ(f.EvDBGrid3D2->rowCount(), 3);
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        clica(f, 0);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        EXPECT_EQ(parcela(50, 1), (QVariantList{100.0, "1", "2"}));
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 2) << "the settled instalment left the open list";
        EXPECT_FALSE(f.BitBtn2->isEnabled());

        // The next one, in part, then part of it reversed.
        clica(f, 0);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        ui::test::type(f.RealEdit3, "30");
        ui::test::pressKey(f.RealEdit3, Qt::Key_Return);
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        EXPECT_EQ(parcela(50, 2), (QVariantList{30.0, "0", "2"}));
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        clica(f, 0);
        ui::test::type(f.RealEdit3, "10");
        env.seams.prompts.answerYes(recebimentos::kDesejaEstorno);
        ui::test::pressKey(f.BitBtn6, Qt::Key_Space);
        EXPECT_EQ(parcela(50, 2), (QVariantList{20.0, "0", "0"}));
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{recebimentos::kDesejaEstorno});
        EXPECT_EQ(linhasDe("CAIXA"), 3);
        f.BitBtn3->click();
    });
}

// The filters: by client name (bound, so a quote in it is only text), by
// state, and an order number that is not a number or not there.
TEST_F(Recebimento, TheFiltersFindByClientStateAndOrderNumber)
{
    // A manual receivable whose state was never written counts as open.
    insere(linhas::contaAReceber(900, 0, 1, QDate(2024, 7, 1), 30).com("CLIENTE", "AVULSO").com("HIST_PGTO", QVariant()));
    env.loginWithRights({68});
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 4);
        // A key in the grid fills the panel from the row it moved to.
        clica(f, 1);
        EXPECT_EQ(f.RealEdit3->value(), 100.0);
        ui::test::pressKey(f.EvDBGrid3D2, Qt::Key_Down);
        EXPECT_EQ(f.RealEdit3->value(), 250.0);
        EXPECT_EQ(f.MaskEdit1->text(), "20/05/2024");
        EXPECT_FALSE(f.BitBtn6->isEnabled());

        ui::test::type(f.Edit1, "avulso");
        EXPECT_EQ(ui::test::gridColumn(*f.EvDBGrid3D2, 2), QStringList{"AVULSO"});
        ui::test::type(f.Edit1, "beta");
        EXPECT_EQ(ui::test::gridColumn(*f.EvDBGrid3D2, 2), QStringList{"MARMORARIA BETA"});
        // Leaving the client shows the payment form of the instalment's
        // sale: none for an instalment whose sale is not there, the sale's
        // own form (not the instalment's) otherwise.
        ui::test::leave(f.Edit1);
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        env.t.exec("UPDATE MOVIMENTO SET TIPO_PGTO = '7' WHERE CODIGO = 50");
        ui::test::type(f.Edit1, "ALFA");
        ui::test::leave(f.Edit1);
        EXPECT_EQ(f.ComboBox1->currentText(), "CHEQUE");
        ui::test::type(f.Edit1, "O'B");
        env.seams.prompts.expectShown(recebimentos::kNenhumRegistro);
        env.seams.prompts.clearShown();
        ui::test::type(f.Edit1, "ALFA");
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 2);
        ui::test::pressKey(f.RadioButton3, Qt::Key_Space);
        env.seams.prompts.expectShown(recebimentos::kNenhumRegistro);
        env.seams.prompts.clearShown();
        ui::test::pressKey(f.RadioButton1, Qt::Key_Space);
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 2);

        for (const char* texto : {"5x", "999"}) {
            ui::test::type(f.Edit2, texto);
            ui::test::leave(f.Edit2);
            env.seams.prompts.expectShown(recebimentos::kNaoLocalizado);
            env.seams.prompts.clearShown();
            EXPECT_TRUE(f.BitBtn2->isEnabled());
        }
        f.BitBtn3->click();
    });
}

// Open is every state but "1": none, an empty one, "0" and "2" are listed
// and summed as open; "1" only as received; all five under "Todos".
TEST_F(Recebimento, EveryStateButSettledIsListedAndSummedAsOpen)
{
    const std::pair<QVariant, double> estados[] = {
        {QVariant(), 10}, {QString(""), 20}, {QString("0"), 40}, {QString("2"), 80}, {QString("1"), 160}};
    int codigo = 900;
    for (const auto& [estado, valor] : estados) {
        ++codigo;
        insere(linhas::contaAReceber(codigo, 0, 1, QDate(2024, 7, 1).addDays(codigo), valor)
                   .com("CLIENTE", "AVULSO")
                   .com("HIST_PGTO", estado));
    }
    env.loginWithRights({68});
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ui::test::type(f.Edit1, "avulso");
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 4);
        EXPECT_EQ(f.Label8->text(), "150,00");
        ui::test::pressKey(f.RadioButton3, Qt::Key_Space);
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 1);
        EXPECT_EQ(f.Label8->text(), "160,00");
        ui::test::pressKey(f.RadioButton1, Qt::Key_Space);
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 5);
        EXPECT_EQ(f.Label8->text(), "310,00");
        f.BitBtn3->click();
    });
}

// Refusals and a server failure: the message, nothing written, and the
// panel as it was before the button.
TEST_F(Recebimento, RefusedOrFailedReceiptsLeaveTablesAndPanelAsTheyWere)
{
    env.loginWithRights({68, 123});
    env.t.db().executeImmediate("UPDATE CONTASR SET IE_B = '1' WHERE C_VENDA = 60");
    // The server refuses a journal row of 77,00 and the release of a
    // commission row by a receipt of 100,00.
    kit::test::FalhaProvocada falhas(
        env.t, {{"LANCRE", "before insert", "new.CREDI = 77"}, {"COMISSOES", "before update", "new.VALOR_PGTO = 100"}});
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        struct Caso {
            const char* nome;
            int linha;                  // grid row clicked (the list in due-date order)
            bool conta;                 // the first account chosen
            const char* valor;          // typed over the amount; "" as proposed
            bool semData;
            const char* falhaEm;        // the table whose write the server refuses; "" none
            QString mensagem;
        };
        const Caso casos[] = {
            {"printed", 2, true, "", false, "", baixas::kJaEmitidoRecebimento},
            {"no date", 0, true, "", true, "", baixas::kDataNaoInformada},
            {"no account", 0, false, "", false, "", baixas::kCampoEmBranco},
            {"amount 0", 0, true, "0", false, "", baixas::kCampoEmBranco},
            {"amount below 0", 0, true, "-5", false, "", baixas::kValorBaixaZero},
            {"journal fails", 0, true, "77", false, "LANCRE", data::kErroGravacao},
            {"commission fails", 0, true, "", false, "COMISSOES", data::kErroGravacao},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            falhas.em(c.falhaEm);
            f.DBLookupComboBox1->setCurrentIndex(-1);
            clica(f, c.linha);
            if (c.conta) ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
            if (*c.valor) {
                ui::test::type(f.RealEdit3, c.valor);
                ui::test::leave(f.RealEdit3);
            }
            if (c.semData) f.MaskEdit1->clear();
            const QString data = f.MaskEdit1->text();
            const double valor = f.RealEdit3->value(), total = f.RealEdit8->value();
            ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
            const QStringList vistos = env.seams.prompts.texts();
            ASSERT_FALSE(vistos.isEmpty());
            EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
            if (*c.falhaEm) {
                EXPECT_NE(vistos.last().indexOf("falha provocada"), -1) << "the server's text";
            }
            env.seams.prompts.clearShown();
            EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANCRE"), 0);
            EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CONTASR WHERE VALOR_PG <> 0").toInt(), 0);
            EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM COMISSOES WHERE HIST_PGTO = '1'").toInt(), 0);
            EXPECT_EQ(saldo(), 1000.0);
            EXPECT_EQ(f.MaskEdit1->text(), data);
            EXPECT_EQ(f.RealEdit3->value(), valor);
            EXPECT_EQ(f.RealEdit8->value(), total);
            EXPECT_TRUE(f.BitBtn2->isEnabled());
        }
        f.BitBtn3->click();
    });
}

// The figures typed at the desk besides the date: the amount, fine and fee
// as the posting windows take theirs (above R$ 100.000,00 asked first,
// beyond what the columns keep refused naming the box, never asked), and
// the discount at most what is open on the instalment. A refusal or a No
// writes nothing (the instalment still open, no cash-book row, the
// commission not released) and leaves the cursor in the box to be mended.
// Each case takes the first open instalment of 100,00 of a client of
// several; the fine and fee are typed under "&Alterar" and kept by
// "&Cancelar", as the boxes keep what they show.
TEST_F(Recebimento, FiguresBeyondWhatTheyMayHoldAreRefusedByTheirBoxAndLargeOnesAskedFirst)
{
    vende(env.t, 70, "GRANITOS GAMA", std::vector<double>(6, 100));
    env.loginWithRights({68});
    TodosOsControles todos;
    const auto pergunta = [](const char* valor) {
        return QStringLiteral("O valor de R$ %1 passa de R$ 100.000,00. Confirma este valor?").arg(valor);
    };
    const auto alem = [](const char* campo) {
        return QStringLiteral("O campo \"%1\" aceita no máximo 9.999.999.999.999,99. Nada foi gravado.").arg(campo);
    };
    const QString desconto =
        QStringLiteral("O campo \"Desconto\" aceita no máximo o que falta receber desta parcela: R$ 100,00. "
                       "Nada foi gravado.");
    using Caixa = kit::ui::NumericEdit* TF_Recebimento::*;
    struct Caso {
        const char* nome;
        const char* multa;      // typed under "&Alterar"; "" none
        const char* tarifa;
        const char* desconto;   // typed, Enter; "" none
        const char* valor;      // typed over "Vl. Baixa" after it; "" as the window left it
        QString mensagem;       // the refusal or the question; empty: none
        int resposta;           // to the question: 0 none asked, 1 No, 2 Yes
        Caixa caixa;            // where the cursor is left when nothing is written
        QVariantList gravada;   // VALOR_PG, CARTORIO, MULTA, TARIFA once received; empty: nothing written
    };
    const Caso casos[] = {
        {"amount beyond the columns", "", "", "", "99999999999999", alem("Vl. Baixa"), 0, &TF_Recebimento::RealEdit3, {}},
        {"amount asked, No", "", "", "", "99999999999", pergunta("99.999.999.999,00"), 1, &TF_Recebimento::RealEdit3, {}},
        {"discount a cent above what is open", "", "", "100,01", "1", desconto, 0, &TF_Recebimento::RealEdit7, {}},
        {"discount beyond any instalment", "", "", "99999999999", "1", desconto, 0, &TF_Recebimento::RealEdit7, {}},
        {"fine beyond the columns", "99999999999999", "", "", "", alem("Multa"), 0, &TF_Recebimento::RealEdit5, {}},
        {"fee beyond the columns", "", "99999999999999", "", "", alem("Tarifa"), 0, &TF_Recebimento::RealEdit6, {}},
        {"fine asked, No", "150000", "", "", "", pergunta("150.000,00"), 1, &TF_Recebimento::RealEdit5, {}},
        {"fee asked, No", "", "150000", "", "", pergunta("150.000,00"), 1, &TF_Recebimento::RealEdit6, {}},
        {"amount asked, Yes", "", "", "", "99999999999", pergunta("99.999.999.999,00"), 2, {}, {99999999999.0, 0.0, 0.0, 0.0}},
        {"amount at the ceiling", "", "", "", "100000", {}, 0, {}, {100000.0, 0.0, 0.0, 0.0}},
        {"90,00 received with a discount of 10,00", "", "", "10", "", {}, 0, {}, {90.0, 10.0, 0.0, 0.0}},
        {"a discount of all that is open", "", "", "100", "1", {}, 0, {}, {1.0, 100.0, 0.0, 0.0}},
        {"fine asked, Yes", "150000", "", "", "", pergunta("150.000,00"), 2, {}, {100.0, 0.0, 150000.0, 0.0}},
        {"fee asked, Yes", "", "150000", "", "", pergunta("150.000,00"), 2, {}, {100.0, 0.0, 0.0, 150000.0}},
    };
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        // The client's open instalments; Enter leaves the field (which
        // empties the date) for the account.
        ui::test::type(f.Edit1, "GAMA");
        ui::test::pressKey(f.Edit1, Qt::Key_Return);
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            const int caixa = linhasDe("CAIXA");
            const double saldoAntes = saldo();
            clica(f, 0);
            const qint64 codigo = f.parcelaAtual().codigo;
            ASSERT_EQ(f.RealEdit3->value(), 100.0);
            if (*c.multa || *c.tarifa) {
                ui::test::pressKey(f.BitBtn8, Qt::Key_Space);
                if (*c.multa) ui::test::type(f.RealEdit5, c.multa);
                if (*c.tarifa) ui::test::type(f.RealEdit6, c.tarifa);
                ui::test::pressKey(f.BitBtn10, Qt::Key_Space);
            }
            if (*c.desconto) {
                ui::test::type(f.RealEdit7, c.desconto);
                ui::test::pressKey(f.RealEdit7, Qt::Key_Return);
            }
            if (*c.valor) ui::test::type(f.RealEdit3, c.valor);
            if (c.resposta == 1) env.seams.prompts.answerNo(c.mensagem);
            if (c.resposta == 2) env.seams.prompts.answerYes(c.mensagem);
            const double digitado = c.caixa ? (f.*c.caixa)->value() : 0;
            ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
            EXPECT_EQ(env.seams.prompts.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
            env.seams.prompts.clearShown();
            const QVariantList lida =
                env.t.rows("SELECT VALOR_PG, CARTORIO, MULTA, TARIFA, HIST_PGTO FROM CONTASR WHERE CODIGO = :C",
                           {{"C", codigo}})
                    .value(0);
            const QVariantList parcela{lida.value(0).toDouble(), lida.value(1).toDouble(), lida.value(2).toDouble(),
                                       lida.value(3).toDouble(), lida.value(4).toString()};
            const QString liberada =
                env.t.scalar("SELECT HIST_PGTO FROM COMISSOES WHERE C_PARCELA = :C", {{"C", codigo}}).toString();
            if (!c.gravada.isEmpty()) {
                EXPECT_EQ(parcela, c.gravada + QVariantList{"1"});
                EXPECT_EQ(liberada, "1");
                EXPECT_EQ(linhasDe("CAIXA"), caixa + 1);
                EXPECT_EQ(kit::text::centavos(saldo()), kit::text::centavos(saldoAntes + c.gravada[0].toDouble()));
                continue;
            }
            EXPECT_EQ(parcela, (QVariantList{0.0, 0.0, 0.0, 0.0, "0"})) << "the instalment still open";
            EXPECT_EQ(liberada, "0") << "the commission not released";
            EXPECT_EQ(linhasDe("CAIXA"), caixa);
            EXPECT_EQ(saldo(), saldoAntes);
            kit::ui::NumericEdit* campo = f.*c.caixa;
            EXPECT_EQ(QApplication::focusWidget(), campo) << "the cursor in the box to be mended";
            EXPECT_EQ(campo->value(), digitado) << "what was typed stays to be mended";
            const bool encargo = campo == f.RealEdit5 || campo == f.RealEdit6;
            EXPECT_EQ(f.BitBtn2->isEnabled(), !encargo) << "the fine and fee are mended under \"&Alterar\"";
            // Mended or not, the cashier closes them again.
            if (encargo) ui::test::pressKey(f.BitBtn10, Qt::Key_Space);
        }
        f.BitBtn3->click();
    });
}

// Two workstations through the server. The cashier clicks the first
// instalment of order 50 (the panel proposes its 100,00), then another
// workstation splits 40,00 off it, then "&Baixar" with the 100,00 proposed:
// refused as a row changed elsewhere and nothing written, never 140,00
// received on an instalment of 100,00. The list and the panel then show
// the instalment as it stands, proposing the 60,00 left, which "&Baixar"
// receives.
TEST(RecebimentoDuasEstacoes, BaixarAfterAnotherWorkstationSplitTheInstalmentWritesNothingAndThePanelProposesWhatIsLeft)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    AppEnv env(AppEnv::Start::Nothing);
    env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
    linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("SALDO", 1000.0).grava(env.t);
    linhas::formaDePagamento(4, "BOLETO").grava(env.t);
    linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "4").grava(env.t);
    vende(env.t, 50, "CONSTRUTORA ALFA", {100, 100});
    env.addUser("00001", "ANA", "ANA111", "N", kit::test::comS({68}));
    servidor.recebe(env);
    env.startDataModule();
    env.startMainWindow();
    env.login("ANA111");
    const qint64 parcela = servidor.linha("SELECT CODIGO FROM CONTASR WHERE C_VENDA = 50 AND SEQU = 1").toLongLong();
    const QString estado = "SELECT CAST(VALOR_PA AS INTEGER), CAST(VALOR_PG AS INTEGER), HIST_PGTO FROM CONTASR "
                           "WHERE CODIGO = :C";
    env.abre(kAbridor, F_Recebimento, [&](TF_Recebimento& f) {
        Recebimento::mostra(f);
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        Recebimento::clica(f, 0);
        ASSERT_EQ(f.RealEdit3->value(), 100.0);
        {
            kit::db::Transaction outra(&servidor.outra());
            programacao::programa(outra, {parcela, 40, QDate(2024, 8, 15), 4, kHoje,
                                          programacao::comoMostrada(baixas::carrega(outra, parcela))});
            outra.commit();
        }
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kit::db::kRowChangedElsewhere});
        env.seams.prompts.clearShown();
        EXPECT_EQ(servidor.linha(estado, {{"C", parcela}}), "100 | 40 | 0");
        EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA"), "0");
        EXPECT_EQ(servidor.linha("SELECT CAST(SALDO AS INTEGER) FROM CONTAS"), "1000");
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 3) << "the part split off is listed too";
        EXPECT_EQ(f.parcelaAtual().codigo, parcela);
        EXPECT_EQ(f.RealEdit3->value(), 60.0) << "the panel shows the instalment as it stands";
        EXPECT_EQ(f.MaskEdit1->text(), "20/05/2024");
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(servidor.linha(estado, {{"C", parcela}}), "100 | 100 | 1");
        EXPECT_EQ(servidor.linha("SELECT CAST(SALDO AS INTEGER) FROM CONTAS"), "1060");
        f.BitBtn3->click();
    });
}
