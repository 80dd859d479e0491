// The instalment tools on the cash desk, driven as the cashier: a part
// split off through the pop-up menu and its panel, the data of an
// instalment changed, a receipt started for the desk's client, and the
// tools the desk keeps hidden, shown where the workstation shows every
// control.
#include "data/Rights.h"
#include "data/Sessao.h"
#include "finance/receber/Programacao.h"
#include "finance/receber/U_Pesclirec.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "finance/receber/U_Recebimento.h"
#include "finance/receber/U_Recibos.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "sales/Recebiveis.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"
#include "TodosOsControles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <optional>
#include <utility>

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
    static void mostra(TF_Recebimento& f) { ui::test::naFrente(f); }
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
        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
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

// "Alterar Dados" sets the instalment to 160,00: the entry panel then shows
// it as stored, as a click on it would, so "Vl. Baixa" and "Valor Total"
// read 160,00 beside the list's "Total:", and "&Baixar" settles all of it.
// A discount and a fine the desk keeps on it afterwards ("&Alterar",
// "&Confirmar") are received as the panel shows them, never taken for
// another workstation's change.
TEST_F(Ferramentas, AfterItsDataChangedThePanelShowsTheInstalmentAsStored)
{
    insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001"));
    env.loginWithRights({68, 128});
    TodosOsControles todos;
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        const auto redigita = [&](QWidget* caixa, const QString& valor) {
            tela.clica(caixa);
            tela.tecla(Qt::Key_End);
            tela.digita(QString(12, QLatin1Char('\b')) + valor);
        };
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
        ASSERT_EQ(f.RealEdit3->text().trimmed(), "100,00");
        f.AlterarDados1->trigger();
        ASSERT_TRUE(f.Panel6->isVisible());
        redigita(f.RealEdit10, "160\r");
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.scalar("SELECT VALOR_PA FROM CONTASR").toDouble(), 160.0);
        EXPECT_EQ(f.Label8->text(), "160,00");
        EXPECT_EQ(f.RealEdit3->text().trimmed(), "160,00") << "Vl. Baixa";
        EXPECT_EQ(f.RealEdit8->text().trimmed(), "160,00") << "Valor Total";
        EXPECT_EQ(f.RealEdit10->text().trimmed(), "160,00");

        // 10,00 off (leaving the discount takes it off the amount), and a
        // fine of 7,00, kept on the instalment.
        QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
        redigita(f.RealEdit7, "10\r");
        ASSERT_EQ(tela.foco(), f.RealEdit5);
        redigita(f.RealEdit5, "7\r\r");
        ASSERT_EQ(tela.foco(), f.BitBtn9);
        tela.digita(" ");
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(f.RealEdit3->text().trimmed(), "150,00");
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.rows("SELECT VALOR_PA, VALOR_PG, CARTORIO, MULTA, HIST_PGTO FROM CONTASR").value(0),
                  (QVariantList{160.0, 150.0, 10.0, 7.0, "1"}));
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

// The controls the desk keeps hidden, by window state: none shows as the
// window is configured; every one shows where the workstation shows every
// control, whole, but the three panel fields no tool needs in view.
TEST_F(Ferramentas, EveryControlShowsTheHiddenToolsAndNothingElseChanges)
{
    for (const bool completos : {false, true}) {
        env.loginWithRights({68});
        std::optional<TodosOsControles> todos;
        if (completos) todos.emplace();
        env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
            mostra(f);
            ui::test::NaTela tela(&f);
            ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
            const std::pair<const char*, bool> controles[] = {
                {"SpeedButton1", completos},       {"BitBtn7", completos},   {"BitBtn8", completos},
                {"BitBtn9", completos},            {"BitBtn10", completos},  {"RealEdit5", completos},
                {"RealEdit6", completos},          {"ImprimirBoleto1", completos},
                {"ImprimirDuplicata1", completos}, {"RealEdit1", false},     {"RealEdit2", false},
                {"RealEdit4", false},              {"Programar1", true},     {"AlterarDados1", true},
                {"BitBtn2", true},                 {"Edit1", true},          {"RealEdit7", true},
            };
            for (const auto& [nome, mostrado] : controles) {
                QObject* o = f.findChild<QObject*>(nome);
                ASSERT_NE(o, nullptr) << nome;
                const auto* a = qobject_cast<QAction*>(o);
                EXPECT_EQ(a ? a->isVisible() : static_cast<QWidget*>(o)->isVisible(), mostrado)
                    << nome << (completos ? " with every control" : " as configured");
            }
            EXPECT_EQ(ui::test::cortados(&f), QStringList());
            f.BitBtn3->click();
        });
    }
}

// The hidden tools, shown with every control and pressed: the client
// search; the duplicate on its form, marked only once printed; the slip
// refused for another form; the fine and fee typed after "&Alterar", the
// total following them, kept with the discount by "&Confirmar".
TEST_F(Ferramentas, TheToolsShownWithEveryControlWork)
{
    insere(linhas::formaDePagamento(9, "DUPLICATA"));
    insere(linhas::cliente(5, "CONSTRUTORA ALFA")
               .com("CLI_END_COB", "RUA DO PORTO, 9").com("CLI_CIDADE_COB", "VITORIA").com("CLI_BAIRRO_COB", "CENTRO")
               .com("CLI_UF_COB", "ES").com("CLI_CEP_COB", "29000-000").com("CLI_CPF", "11.222.333/0001-81"));
    env.t.exec("UPDATE CONTASR SET FPGTO = '9'");
    env.loginWithRights({68});
    TodosOsControles todos;
    kit::report::TestPreviewHost previews;
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        // The client search: the name typed, the number into the client
        // field, the list by it.
        env.seams.modals.once<TF_Pesclirec>([](TF_Pesclirec& d) {
            ui::test::NaTela t(&d);
            t.digita("alfa");
            return ui::mrOk;
        });
        QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(f.Edit1->text(), "5");
        EXPECT_EQ(f.Label2->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(f.EvDBGrid3D2->rowCount(), 1);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        env.seams.prompts.expectNothingShown();

        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
        EXPECT_EQ(f.ComboBox1->currentText(), "DUPLICATA");
        f.ImprimirBoleto1->trigger();
        env.seams.prompts.expectShown(programacao::kNaoEBoleto);
        EXPECT_EQ(previews.count(), 0);

        // Previewed and closed: not printed, no mark.
        f.ImprimirDuplicata1->trigger();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(env.t.scalar("SELECT IE_D FROM CONTASR").isNull());
        const kit::report::Page& pagina = previews.last().pages.at(0);
        EXPECT_NEAR(pagina.size.height(), 135.73, 0.01);
        const kit::report::TextItem* valor = kit::report::findText(pagina, "100,00");
        ASSERT_NE(valor, nullptr);
        EXPECT_NEAR(valor->rect.right(), 10 + 71.4, 0.01);
        EXPECT_NEAR(valor->rect.top(), 10 + 47.1, 0.01);
        const kit::report::TextItem* emissao = kit::report::findText(pagina, "01/03/2024");
        ASSERT_NE(emissao, nullptr);
        EXPECT_NEAR(emissao->rect.left(), 10 + 138.1, 0.01);
        const QStringList textos = kit::report::pageTexts(pagina);
        for (const char* t : {"50/1", "15/04/2024", "5-CONSTRUTORA ALFA", "RUA DO PORTO, 9", "CENTRO", "29000-000",
                              "11.222.333/0001-81", "CEM REAIS"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;

        // Printed: marked; a second one asks first.
        previews.printOnPreview = true;
        f.ImprimirDuplicata1->trigger();
        EXPECT_EQ(env.t.scalar("SELECT IE_D FROM CONTASR").toString(), "1");
        env.seams.prompts.answerNo(programacao::kDuplicataEmitida);
        f.ImprimirDuplicata1->trigger();
        EXPECT_EQ(previews.count(), 2);

        // Fine, fee and discount, typed: the discount lowers the amount to
        // 97,00; each charge left puts the total at amount + charges - discount.
        // The desk active again, as after the preview closes.
        ui::test::NaTela voltou(&f);
        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
        EXPECT_FALSE(f.RealEdit5->isEnabled());
        QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
        EXPECT_TRUE(f.RealEdit5->isEnabled());
        EXPECT_TRUE(f.RealEdit6->isEnabled());
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(f.BitBtn8->isEnabled());
        voltou.clica(f.RealEdit3);
        voltou.digita("\r");
        ASSERT_EQ(voltou.foco(), f.RealEdit7);
        voltou.digita("3\r");
        EXPECT_EQ(f.RealEdit3->value(), 97.0);
        ASSERT_EQ(voltou.foco(), f.RealEdit5);
        voltou.digita("2\r");
        EXPECT_EQ(f.RealEdit8->value(), 96.0);
        ASSERT_EQ(voltou.foco(), f.RealEdit6);
        voltou.digita("1,5\r");
        EXPECT_EQ(f.RealEdit8->value(), 97.5);
        ASSERT_EQ(voltou.foco(), f.BitBtn9);
        voltou.digita(" ");
        EXPECT_EQ(env.t.rows("SELECT MULTA, TARIFA, CARTORIO FROM CONTASR").value(0), (QVariantList{2.0, 1.5, 3.0}));
        EXPECT_FALSE(f.RealEdit5->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        EXPECT_TRUE(f.BitBtn8->isEnabled());
        // "&Cancelar" closes them again, writing nothing.
        QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
        voltou.clica(f.RealEdit5);
        voltou.digita("\b\b\b\b9\r");
        QTest::mouseClick(f.BitBtn10, Qt::LeftButton);
        EXPECT_FALSE(f.RealEdit5->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        EXPECT_EQ(env.t.rows("SELECT MULTA, TARIFA, CARTORIO FROM CONTASR").value(0), (QVariantList{2.0, 1.5, 3.0}));
        f.BitBtn3->click();
    });
}

// "&Confirmar" of the charges writes over the charges the panel was filled
// with, not over the list read again since: a fine another workstation
// kept, which the list read but the panel does not show, is told, not
// undone.
TEST_F(Ferramentas, TheChargesAreWrittenOverThoseThePanelShowed)
{
    env.loginWithRights({68});
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        f.Encargos->show();
        mostra(f);
        ui::test::NaTela tela(&f);
        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
        ASSERT_EQ(f.RealEdit5->value(), 0.0);
        env.t.exec("UPDATE CONTASR SET MULTA = 20");
        // "Todos": the list read again, the same instalment current.
        QTest::mouseClick(f.RadioButton1, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
        tela.clica(f.RealEdit6);
        tela.digita("1,5\r");
        QTest::mouseClick(f.BitBtn9, Qt::LeftButton);
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(env.t.rows("SELECT MULTA, coalesce(TARIFA, 0) FROM CONTASR").value(0), (QVariantList{20.0, 0.0}));
        EXPECT_EQ(f.RealEdit5->value(), 20.0) << "the panel shows the instalment as stored";
        f.BitBtn3->click();
    });
}

// "RECIBO" after a receipt starts the receipt of the client just served,
// whatever piece of a name the client field holds; without its right it is
// refused.
TEST_F(Ferramentas, TheReceiptAfterAReceiptIsTheInstalmentsClients)
{
    insere(linhas::conta("002", "CAIXA").com("BANCO", "000"));
    env.loginWithRights({68, 109, 112});
    std::optional<TodosOsControles> todos(std::in_place);
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        tela.clica(f.Edit1);
        tela.digita("alfa\r");
        ui::test::clicaNaLinha(*f.EvDBGrid3D2, 0, 2);
        ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);
        ui::test::pressKey(f.BitBtn2, Qt::Key_Space);
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(env.t.scalar("SELECT HIST_PGTO FROM CONTASR").toString(), "1");

        bool aberta = false;
        env.seams.modals.once<TF_Recibos>([&](TF_Recibos& r) {
            aberta = true;
            ui::test::NaTela t(&r);
            EXPECT_EQ(r.Edit1->text(), "5");
            EXPECT_EQ(r.Edit2->text(), "CONSTRUTORA ALFA");
            EXPECT_EQ(t.foco(), r.RealEdit1);
            t.digita("100\r");
            QTest::mouseClick(r.BitBtn4, Qt::LeftButton);   // "Gravar"
            env.seams.prompts.expectNothingShown();
            return ui::mrNone;
        });
        QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
        EXPECT_TRUE(aberta);
        EXPECT_EQ(env.t.rows("SELECT NUMERO, CODCLI, CLIENTE, VALOR FROM RECIBO"),
                  (QList<QVariantList>{{1, 5, "CONSTRUTORA ALFA", 100.0}}));
        f.BitBtn3->click();
    });

    env.loginWithRights({68});
    todos.emplace();
    env.abre("Recebimento1Click", F_Recebimento, [&](TF_Recebimento& f) {
        mostra(f);
        QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
        env.seams.prompts.expectShown(rights::kNaoAutorizado);
        f.BitBtn3->click();
    });
}
