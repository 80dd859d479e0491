// The cheques a client hands over at the cash desk, typed by keys from the
// settlement window: the proposals of the instalment, the bank list, a
// change and a deletion, and a list of that client's cheques only.
#include "finance/cheques/U_Cheques.h"
#include "finance/receber/U_Recebimento.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "sales/Recebiveis.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// Later than both the sale date (1 March) and the due date (15 April), so a cheque date wrongly
// proposed from the clock would show as 20/05/2024 and fail the test.
const QDate kHoje(2024, 5, 20);

// Starts each test with one open instalment of 350 for client 5, from sale 50, and one cheque of
// client 6 that must stay out of the lists and survive every step.
struct ChequesNoCaixa : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        sales::DadosRecebiveis d;
        d.venda = 50;
        d.codcli = "5";
        d.nomcli = "CONSTRUTORA ALFA";
        d.data = d.hoje = QDate(2024, 3, 1);
        d.tipoVenda = sales::kVendaAPrazo;
        d.tipoPagamento = "7";
        d.valor = 350;
        d.plano.push_back({"1", QDate(2024, 4, 15), 350});
        kit::db::Transaction tr(&env.t.db());
        sales::gravaRecebiveis(tr, d);
        // Other transactions cannot see these rows until they are committed, so this comes before
        // any window opens.
        tr.commit();
        // Another client's cheque is not listed.
        insere(linhas::cheque(1, 6, QDate(2024, 3, 1), 80));
        // Puts the generator at the code inserted by hand above, so that cheques typed in the
        // window get codes above 1, which cheques() relies on.
        gerador(env.t, "GEN_CHEQUES_ID", 1);
        env.loginWithRights({68});
    }
    // Leaves out the fixture's cheque by its code, and does not return the generated code, so
    // expectations do not depend on its value. They must follow the column order of this SELECT.
    QList<QVariantList> cheques()
    {
        return env.t.rows("SELECT CLIENTE, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, DATA, DOCUMENTO, DTVEN, VALOR, "
                          "PEDIDO, PRED, DESTINO, DTBX FROM CHEQUES WHERE CODIGO > 1 ORDER BY CODIGO");
    }
    // Takes day, month, year. An invalid QTime with a valid date gives midnight, which is how the
    // stored dates are compared.
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime()); }
};

}  // namespace

TEST_F(ChequesNoCaixa, TheInstalmentProposesTheChequeTypedByKeys)
{
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        ui::test::naFrente(f);
        EXPECT_FALSE(f.BitBtn4->isEnabled());
        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
        ASSERT_TRUE(f.BitBtn4->isEnabled());
        // Registered before the click on BitBtn4 further down: the body runs while that click has
        // the cheque window open.
        env.seams.modals.once<TF_Cheques>([&](TF_Cheques& c) {
            ui::test::NaTela tela(&c);
            EXPECT_EQ(c.caption(), QString::fromUtf8("Lançamento de Cheques Recebidos"));
            EXPECT_EQ(c.cliente(), 5);
            EXPECT_EQ(c.DBGrid1->rowCount(), 0) << "only the client's cheques";
            EXPECT_FALSE(c.ComboBox1->isEnabled());
            EXPECT_FALSE(c.bt_grava->isEnabled());
            // Browsing: entering a proposing field proposes nothing.
            tela.clica(c.DBEdit5);
            EXPECT_EQ(c.DBEdit5->text(), "");

            c.bt_inclui->click();
            EXPECT_EQ(tela.foco(), c.DBEdit1);
            EXPECT_TRUE(c.ComboBox1->isEnabled());
            EXPECT_FALSE(c.bt_sair->isEnabled());
            tela.clica(c.ComboBox1);
            c.ComboBox1->setCurrentIndex(2);   // "004 - Banco do Nordeste do Brasil S.A."
            // The Enter takes the chosen item apart at its dash: "004" goes to DBEdit1 and the
            // name to DBEdit2, and the focus skips both to reach DBEdit3.
            tela.digita("\r");
            EXPECT_EQ(c.DBEdit1->text(), "004");
            EXPECT_EQ(c.DBEdit2->text(), QString::fromUtf8("Banco do Nordeste do Brasil S.A."));
            EXPECT_EQ(tela.foco(), c.DBEdit3);
            tela.digita("0123\r45678-9\r");
            EXPECT_EQ(tela.foco(), c.DBEdit5);
            // While including, a proposal appears as the focus enters an empty field, so each
            // Enter below both accepts one value and brings up the next: client, sale date, due
            // date, amount, sale number.
            EXPECT_EQ(c.DBEdit5->text(), "CONSTRUTORA ALFA");
            tela.digita("\r");
            EXPECT_EQ(c.DBEdit6->text(), "01/03/2024");
            tela.digita("\r000321\r");
            EXPECT_EQ(c.DBEdit8->text(), "15/04/2024");
            tela.digita("\r");
            EXPECT_EQ(c.DBEdit9->value(), 350.0);
            tela.digita("\r");
            EXPECT_EQ(c.DBEdit10->text(), "50");
            env.seams.prompts.answerYes("Confirma a gravação?");
            c.bt_grava->click();
            // The last three columns, PRED, DESTINO and DTBX, stay null: a newly entered cheque is
            // neither written off nor passed on.
            EXPECT_EQ(cheques(), (QList<QVariantList>{{5, "004", QString::fromUtf8("Banco do Nordeste do Brasil S.A."),
                                                       "0123", "45678-9", "CONSTRUTORA ALFA", dia(1, 3, 2024), "000321",
                                                       dia(15, 4, 2024), 350.0, 50, QVariant(), QVariant(), QVariant()}}));
            EXPECT_EQ(c.DBGrid1->rowCount(), 1);
            EXPECT_TRUE(c.bt_inclui->isEnabled());
            EXPECT_FALSE(c.ComboBox1->isEnabled());

            // A change: the value entered is proposed again, then typed over.
            c.bt_altera->click();
            tela.clica(c.DBEdit9);
            EXPECT_EQ(c.DBEdit9->value(), 350.0);
            // Without the selection the typed digits could join the 350 already there instead of
            // replacing it.
            c.DBEdit9->selectAll();
            tela.digita("200");
            // A cancel asked and refused keeps the edit.
            env.seams.prompts.answerNo("Cancelar a edição?");
            c.bt_cancela->click();
            EXPECT_TRUE(c.editando());
            env.seams.prompts.answerYes("Confirma a gravação?");
            c.bt_grava->click();
            // Finding 200 here also shows that the refused cancel kept the typed amount.
            EXPECT_EQ(env.t.scalar("SELECT VALOR FROM CHEQUES WHERE CODIGO > 1").toDouble(), 200.0);
            // Two rows, the fixture's and this one: the change updated the cheque and did not
            // insert another.
            EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CHEQUES").toInt(), 2);

            env.seams.prompts.answerYes("Confirma a exclusão?");
            c.bt_exclui->click();
            EXPECT_TRUE(cheques().isEmpty());
            EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CHEQUES").toInt(), 1);
            c.bt_sair->click();
            return ui::mrNone;
        });
        f.BitBtn4->click();
        // The click returns only after the modal window has closed, and by then its global pointer
        // must be cleared.
        EXPECT_EQ(F_Cheques, nullptr);
        f.BitBtn3->click();
    });
}
