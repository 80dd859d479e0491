// The instalment tools on the cash desk, driven as the cashier: a part
// split off through the pop-up menu and its panel, the data of an
// instalment changed, and a receipt started for the desk's client.
#include "finance/Programacao.h"
#include "finance/U_Recebimento.h"
#include "finance/U_Recibos.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "sales/Recebiveis.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QDate kHoje(2024, 5, 20);

struct Ferramentas : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::formaDePagamento(4, "BOLETO"));
        insere(linhas::formaDePagamento(7, "CHEQUE"));
        insere(linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "4"));
        sales::DadosRecebiveis d;
        d.venda = 50;
        d.codcli = "5";
        d.nomcli = "CONSTRUTORA ALFA";
        d.data = d.hoje = QDate(2024, 3, 1);
        d.tipoVenda = sales::kVendaAPrazo;
        d.tipoPagamento = "4";
        d.valor = 100;
        d.plano = {{"1", QDate(2024, 4, 15), 100}};
        d.comissaoVendedor = 3;
        d.vendedor = {"3", "CARLOS"};
        kit::db::Transaction tr(&env.t.db());
        sales::gravaRecebiveis(tr, d);
        tr.commit();
    }
    static void mostra(TF_Recebimento& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    static void clicaLinha(ui::DBGrid* g, int linha)
    {
        const QPoint p = g->visualRect(g->model()->index(linha, 2)).center();
        QMouseEvent press(QEvent::MouseButtonPress, p, g->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, g->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &release);
    }
    QList<QVariantList> parcelas()
    {
        return env.t.rows("SELECT VALOR_PA, VALOR_PG, HIST_PGTO, TIPO, DTVEN, FPGTO FROM CONTASR ORDER BY CODIGO");
    }
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime()); }
};

}  // namespace

TEST_F(Ferramentas, APartSplitOffByKeysAndTheDataChanged)
{
    env.loginWithRights({68, 128});
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        EXPECT_FALSE(f.ImprimirBoleto1->isVisible());
        EXPECT_FALSE(f.Panel5->isVisible());
        clicaLinha(f.EvDBGrid3D2, 0);
        f.Programar1->trigger();
        EXPECT_TRUE(f.Panel5->isVisible());
        EXPECT_EQ(tela.foco(), f.RealEdit9);
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        tela.digita("40\r");
        EXPECT_EQ(tela.foco(), f.MaskEdit2);
        tela.digita("10062024");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(programacao::kInformarForma);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText("CHEQUE"));
        f.RealEdit9->setValue(100.01);
        f.BitBtn1->click();
        env.seams.prompts.expectShown(programacao::kSemSaldo);
        f.RealEdit9->setValue(40);
        env.seams.prompts.answerNo(programacao::kConfirmaProgramada);
        f.BitBtn1->click();
        EXPECT_EQ(parcelas().size(), 1) << "No writes nothing";
        env.seams.prompts.answerYes(programacao::kConfirmaProgramada);
        f.BitBtn1->click();
        EXPECT_EQ(parcelas(), (QList<QVariantList>{{100.0, 40.0, "0", "0", dia(15, 4, 2024), "4"},
                                                   {40.0, 0.0, "0", "6", dia(10, 6, 2024), "7"}}));
        EXPECT_EQ(tela.foco(), f.Edit1);
        EXPECT_TRUE(f.Panel5->isVisible()) << "the panel stays until its X";
        f.SpeedButton8->click();
        EXPECT_FALSE(f.Panel5->isVisible());

        // The new part's data changed: due date, amount and form.
        f.Qy_Parcelas.locate("TIPO", "6");
        f.AlterarDados1->trigger();
        EXPECT_TRUE(f.Panel6->isVisible());
        EXPECT_EQ(f.MaskEdit3->text(), "10/06/2024");
        EXPECT_EQ(f.RealEdit10->value(), 40.0);
        EXPECT_EQ(f.ComboBox2->currentText(), "CHEQUE");
        EXPECT_EQ(tela.foco(), f.MaskEdit3);
        f.MaskEdit3->clear();
        ui::test::type(f.MaskEdit3, "30062024");
        tela.digita("\r");
        f.RealEdit10->selectAll();
        tela.digita("45\r");
        f.ComboBox2->setCurrentIndex(f.ComboBox2->findText("BOLETO"));
        f.BitBtn5->click();
        EXPECT_EQ(parcelas().value(1), (QVariantList{45.0, 0.0, "0", "6", dia(30, 6, 2024), "4"}));
        // The instalment with 40,00 moved out counts as received: no change.
        f.Qy_Parcelas.locate("TIPO", "0");
        f.AlterarDados1->trigger();
        env.seams.prompts.expectShown(programacao::kPossuiRecebimento);
        f.BitBtn3->click();
    });
}

TEST_F(Ferramentas, ChangingDataNeedsItsRight)
{
    env.loginWithRights({68});
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        f.AlterarDados1->trigger();
        env.seams.prompts.expectShown(programacao::kNaoAutorizado);
        EXPECT_FALSE(f.Panel6->isVisible());
        f.BitBtn3->click();
    });
}

// "RECIBO" opens the receipt window on a new receipt for the desk's client,
// ready for the amount.
TEST_F(Ferramentas, TheReceiptStartsForTheDesksClient)
{
    env.loginWithRights({68, 109, 112});
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        {
            const QSignalBlocker b(f.Edit1);
            f.Edit1->setText("5");
        }
        f.Label2->setText("CONSTRUTORA ALFA");
        env.seams.modals.once<TF_Recibos>([](TF_Recibos& r) {
            EXPECT_EQ(r.Edit1->text(), "5");
            EXPECT_EQ(r.Edit2->text(), "CONSTRUTORA ALFA");
            EXPECT_TRUE(r.BitBtn4->isEnabled()) << "a new receipt: Gravar available";
            EXPECT_EQ(r.focusWidget(), r.RealEdit1);
            return ui::mrNone;
        });
        f.BitBtn7->click();
        f.BitBtn3->click();
    });
}
