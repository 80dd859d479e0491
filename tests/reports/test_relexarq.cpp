// The architect statement and the list of reserve payable per architect.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/ExtratoComissao.h"
#include "reports/U_Pesqarqui1.h"
#include "reports/U_Relexarq.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

// The same commissions feed both printouts, which count them differently. For BEATRIZ ARQUITETA
// the statement runs 100 - 30 = 70 brought forward, then + 15 - 20 = 65. The payable list ignores
// the 15 of TIPO "3" and gives 100 - 30 - 20 = 50.
class Relexarq : public TesteDeRelatorio {
protected:
    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        linhas::arquiteto(1, "BEATRIZ ARQUITETA").grava(env.t);
        linhas::arquiteto(2, "ANDRE PROJETOS").grava(env.t);
        linhas::arquiteto(3, "CLARA").grava(env.t);
        // codigo, codven, tipo, data, valor
        rt(1, "1", "1", dia(10, 2), 100);
        rt(2, "1", "0", dia(20, 2), 30);
        rt(3, "1", "3", dia(5), 15);     // a credit in the statement, not in the list
        rt(4, "1", "2", dia(6), 0);      // no amount: in neither printout
        rt(5, "1", "0", dia(7), 20);
        rt(6, "2", "1", dia(8), 40);
        rt(7, "2", "0", dia(9), 40);     // cancels out: listed with 0,00
        rt(8, "3", "0", dia(9), 12);     // negative: lowers the total
        rt(9, "1", "1", dia(1, 4), 500); // after the date
        linhas::linhaDeTrabalho("X_MOVITEMP", 900, 4).com("DESCRICAO", "DE OUTRO").grava(env.t);
    }

    // Commission date and payment date are the same here, so these rows cannot show which of the
    // two a printout goes by. The order number is 800 plus the code, so "803" on paper is
    // commission 3. The architect's name is stored in VENDEDOR.
    void rt(int codigo, const QString& codven, const QString& tipo, const QDateTime& data, double valor)
    {
        linhas::comissaoArquiteto(codigo, 800 + codigo, tipo, codven, valor)
            .com("DATA", data)
            .com("DATA_PGTO", data)
            .com("HIST_PGTO", "1")
            .com("VENDEDOR", codven == "1" ? "BEATRIZ ARQUITETA" : codven == "2" ? "ANDRE PROJETOS" : "CLARA")
            .com("NOMCLI", QStringLiteral("CLIENTE %1").arg(codigo))
            .grava(env.t);
    }
};

TEST_F(Relexarq, TheStatementCountsEveryNonPaymentAsCreditAndPrintsTheNote)
{
    TF_Relexarqu w;
    F_Relexarqu = &w;
    w.runShow();
    {
        kit::ui::test::NaTela tela(&w);
        w.MaskEdit2->setText("31/03/2024");
        tela.clica(w.MaskEdit1);
        // The first Return leaves the opening date, the second passes over the closing date set
        // above, and 9 lands in the code field, where Return looks it up. No architect has that
        // code.
        tela.digita("01032024\r\r9\r");
        env.seams.prompts.expectShown(reports::kArquitetoNaoLocalizado);
        EXPECT_EQ(tela.foco(), w.Edit1);
        // The rejected 9 is removed so that the next digit typed stands alone as the code.
        w.Edit1->clear();
        tela.digita("1\r");
        EXPECT_EQ(w.Label4->text(), "BEATRIZ ARQUITETA");
        EXPECT_EQ(tela.foco(), w.BitBtn1);
    }
    w.Memo1->setPlainText(QString(200, 'x'));
    // The note is cut to 150 characters, even when the text is set from code.
    EXPECT_EQ(w.Memo1->toPlainText().size(), 150);
    w.Memo1->setPlainText("Pagar na sexta-feira");
    w.BitBtn1Click();
    EXPECT_DOUBLE_EQ(w.saldoAnterior, 70);
    ASSERT_EQ(previews.count(), 1);
    const QStringList t = pageTexts(previews.last(), 0);
    // The last column is the running balance: 70 + 15 = 85, then 85 - 20 = 65. Commission 9, dated
    // 1 April, is left out and opens no future section, so Saldo Total equals the available 65.
    EXPECT_TRUE(emOrdem(t, {"Arquiteto:  BEATRIZ ARQUITETA", "Saldo Anterior:", "70,00", "05/03/2024", "803",
                            "15,00", "85,00", "07/03/2024", "805", "20,00", "65,00", "Saldo Disponivel", "65,00",
                            "Pagar na sexta-feira", "Saldo Total", "65,00"}));
    EXPECT_FALSE(t.contains("804"));
    EXPECT_FALSE(t.contains("Lançamentos Futuros, Não Liberados"));
    // Printing uses up the entered code, and the button goes off again.
    EXPECT_FALSE(w.BitBtn1->isEnabled());
}

TEST_F(Relexarq, ThePayableListCountsOnlyCreditTypesUpToTheDate)
{
    TF_Relexarqu w;
    F_Relexarqu = &w;
    w.runShow();
    w.MaskEdit2->setText("31/03/2024");
    // click() emits clicked as a user's click does, which setChecked() would not.
    w.CheckBox1->click();
    // The list covers every architect up to one date, so the opening date and the code are locked,
    // and printing needs no code.
    EXPECT_FALSE(w.MaskEdit1->isEnabled());
    EXPECT_FALSE(w.Edit1->isEnabled());
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    w.BitBtn1Click();
    const QStringList t = pageTexts(previews.last(), 0);
    // A negative balance is printed and deducted: 50 + 0 - 12 = 38. ANDRE PROJETOS stays listed
    // although 40 - 40 leaves nothing.
    EXPECT_TRUE(emOrdem(t, {"Relação de RT a pagar até a data de: 31/03/2024", "Código", "Profissional", "Valor", "1",
                            "BEATRIZ ARQUITETA", "50,00", "2", "ANDRE PROJETOS", "0,00", "3", "CLARA", "-12,00",
                            "Valor Total", "38,00"}));
    // One work row per architect, the zero balance included; user 4's row survives.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 3);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 4").toInt(), 1);
    EXPECT_FALSE(w.BitBtn1->isEnabled());
    w.CheckBox1->click();
    EXPECT_TRUE(w.Edit1->isEnabled());
}

TEST_F(Relexarq, TheSearchHandsBackTheArchitect)
{
    TF_Relexarqu w;
    F_Relexarqu = &w;
    w.runShow();
    // The handler is queued before the click because the click opens the dialog modally. It works
    // on the open dialog and its return value closes it as accepted.
    env.seams.modals.once<TF_Pesqarqui1>([](TF_Pesqarqui1& d) {
        EXPECT_EQ(d.Query1.fieldByName("DESCRICAO").asString(), "ANDRE PROJETOS");
        // Typing narrows the list without regard to case: "cla" leaves CLARA alone.
        kit::ui::test::type(d.Edit1, "cla");
        EXPECT_EQ(d.Query1.recordCount(), 1);
        return kit::ui::mrOk;
    });
    w.SpeedButton1->click();
    EXPECT_EQ(w.Edit1->text(), "3");
    EXPECT_EQ(w.Label4->text(), "CLARA");
}

}  // namespace
