// The payment terms of the product and service window: the instalment
// panel driven by keys over the user's plan rows, its release by any
// user's password, "Confirmar", the cash-form panel and the checks of the
// redo of an order's terms.
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Form.h"
#include "kit/ui/Layout.h"
#include "sales/Liberacao.h"
#include "sales/PainelPagamento.h"
#include "sales/PainelSenha.h"
#include "sales/Parcelas.h"
#include "support/Linhas.h"
#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace sales;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

const QDate kHoje(2026, 12, 12);
constexpr int kUsuario = 7;

QStringList coluna(const QTableWidget* g, int c)
{
    QStringList l;
    for (int i = 0; i < g->rowCount(); ++i) l << g->item(i, c)->text().trimmed();
    return l;
}

// An order being typed, Total Geral 1000, in a window whose Enter moves on;
// credit forms "BOLETO" (5) and "CHEQUE" (6), cash form "DINHEIRO" (9);
// PAR1 0.1 a day after PAR2 30 days; the clerk's password is "C".
class Pagamento : public ::testing::Test {
protected:
    ui::Seams seams;
    kit::test::TestDb t;
    std::unique_ptr<kit::db::Transaction> tr;
    Documento doc;
    kit::ui::Form janela;
    PainelPagamento* p = nullptr;
    QPushButton *gravar = nullptr, *cancelar = nullptr, *parcelas = nullptr;
    int confirmou = 0, abortou = 0;

    void SetUp() override
    {
        seams.clock.setToday(kHoje);
        linhas::formaDePagamento(5, "BOLETO").grava(t);
        linhas::formaDePagamento(6, "CHEQUE").grava(t);
        linhas::formaDePagamento(9, "DINHEIRO").com("PLCON", "X").grava(t);
        tr = std::make_unique<kit::db::Transaction>(&t.db());
        janela.setKeyPreviewMoves(kit::ui::Form::KeyMoves::Enter);
        p = new PainelPagamento(doc, *tr, kUsuario, &janela);
        gravar = new QPushButton("&Gravar", &janela);
        cancelar = new QPushButton("&Cancelar", &janela);
        parcelas = new QPushButton("Parcelas", &janela);
        using namespace kit::ui::layout;
        set(&janela, column({p, p->Panel17, row({parcelas, gravar, cancelar})}));
        p->gravar = gravar;
        p->cancelar = cancelar;
        p->parcelas = parcelas;
        p->jurosDia = 0.1;
        p->diasSemJuros = 30;
        p->consultaSenha = [](const QString& s) { return s == "C" ? Senha::NaoMaster : Senha::NaoLocalizada; };
        p->aoConfirmar = [this] { ++confirmou; };
        p->aoAbortar = [this] { ++abortou; };
        p->carregaFormas(*tr);
        doc.estado.modo = Modo::Novo;
        doc.cabecalho.baixado = true;
        doc.cabecalho.tipoVenda = kVendaAPrazo;
        doc.totais.totalGeral = 1000;
    }

    // "Parcelas", then the down payment, the count and the first due date
    // typed with Enter, and "Gerar".
    void gera(ui::NaTela& tela, const QString& entrada, const QString& n, const QString& data)
    {
        p->Button1Click();
        p->RealEdit15->clear();
        tela.digita(entrada + "\r");
        if (p->ComboBox1->isEnabled()) {
            p->ComboBox1->setCurrentIndex(1);
            tela.digita("\r");
        }
        p->RealEdit14->clear();
        tela.digita(n + "\r");
        p->MaskEdit2->clear();
        ui::type(p->MaskEdit2, data);
        p->BitBtn8->click();
    }

    std::vector<double> valoresGravados()
    {
        std::vector<double> v;
        for (const Parcela& x : lePlano(*tr, kUsuario)) v.push_back(x.valor);
        return v;
    }
};

}  // namespace

TEST_F(Pagamento, GeneratingWritesTheUsersPlanAndConfirmingNeedsThePlanAndTheCreditForm)
{
    ui::NaTela tela(&janela);
    p->Button1Click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(tela.foco(), p->RealEdit15);
    EXPECT_FALSE(gravar->isEnabled());
    EXPECT_EQ(p->BitBtn10->text(), "Confirmar");
    p->BitBtn10->click();
    seams.prompts.expectShown(kObrigatorioGerarParcelas);
    EXPECT_TRUE(p->isVisible());

    // 30 days to the first due date, 3 instalments: 90 days, 60 charged at
    // 0.1 % a day on 1000, so 1060 in whole reais with the rest on the first.
    gera(tela, "0", "3", "11012027");
    EXPECT_FALSE(p->ComboBox1->isEnabled());   // no down payment, no means
    EXPECT_EQ(coluna(p->EvDBGrid3D1, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(coluna(p->EvDBGrid3D1, 1), (QStringList{"11/01/2027", "11/02/2027", "11/03/2027"}));
    EXPECT_EQ(coluna(p->EvDBGrid3D1, 2), (QStringList{"354,00", "353,00", "353,00"}));
    EXPECT_EQ(valoresGravados(), (std::vector<double>{354, 353, 353}));
    EXPECT_DOUBLE_EQ(doc.totais.totalParcelas, 1060);
    EXPECT_EQ(p->Label46->text(), "1.060,00");
    EXPECT_EQ(tela.foco(), p->ComboBox2);

    p->BitBtn10->click();
    seams.prompts.expectShown(kObrigatorioFormaPagamento);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(confirmou, 0);
    p->ComboBox2->setCurrentIndex(p->ComboBox2->findText("CHEQUE"));
    p->BitBtn10->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(doc.cabecalho.tipoPagamento, "6");
    EXPECT_TRUE(gravar->isEnabled());
    EXPECT_EQ(confirmou, 1);
    EXPECT_EQ(doc.parcelas.size(), 3u);

    // Opened again, the panel shows the document's form and plan.
    p->Button1Click();
    EXPECT_EQ(p->ComboBox2->currentText(), "CHEQUE");
    EXPECT_EQ(p->Label46->text(), "1.060,00");
    EXPECT_EQ(p->EvDBGrid3D1->rowCount(), 3);
}

TEST_F(Pagamento, ADownPaymentNeedsItsMeansAndBadCountsOrDatesLeaveNothingHalfDone)
{
    ui::NaTela tela(&janela);
    p->Button1Click();
    p->RealEdit15->clear();
    tela.digita("200\r");
    EXPECT_EQ(tela.foco(), p->ComboBox1);
    tela.digita("\r");   // leaving it empty
    seams.prompts.expectShown(kObrigatorioFormaEntrada);
    EXPECT_EQ(tela.foco(), p->ComboBox1);
    seams.prompts.clearShown();
    p->ComboBox1->setCurrentIndex(0);   // "Dinheiro"
    tela.digita("\r");
    EXPECT_EQ(tela.foco(), p->RealEdit14);
    seams.prompts.expectNothingShown();

    // 12 instalments, 800 after the down payment: 30 + 330 days less 30.
    gera(tela, "200", "12", "11012027");
    seams.prompts.expectNothingShown();
    EXPECT_EQ(valoresGravados().size(), 12u);
    EXPECT_DOUBLE_EQ(doc.totais.totalParcelas, 800 + 800 * 0.1 * 330 / 100);
    EXPECT_DOUBLE_EQ(doc.totais.entrada, 200);

    // A past, partial or empty first due date keeps the plan there is.
    for (const QString data : {"11122026", "1101", ""}) {
        SCOPED_TRACE(data.toStdString());
        p->MaskEdit2->clear();
        if (!data.isEmpty()) ui::type(p->MaskEdit2, data);
        p->BitBtn8->click();
        seams.prompts.expectShown(kVencimentoInvalido);
        seams.prompts.clearShown();
        EXPECT_EQ(valoresGravados().size(), 12u);
    }
    // Leaving a past date says so at once.
    p->MaskEdit2->clear();
    ui::type(p->MaskEdit2, "01122026");
    ui::leave(p->MaskEdit2);
    seams.prompts.expectShown(kVencimentoInvalido);
    p->MaskEdit2->clear();

    // A count outside 1 to 24 drops the plan and "Gerar".
    for (const char* n : {"25", "0"}) {
        p->RealEdit14->clear();
        ui::type(p->RealEdit14, n);
        ui::leave(p->RealEdit14);
        EXPECT_FALSE(p->BitBtn8->isEnabled());
        EXPECT_TRUE(valoresGravados().empty());
        EXPECT_EQ(p->EvDBGrid3D1->rowCount(), 0);
        EXPECT_DOUBLE_EQ(doc.totais.totalParcelas, 0);
    }
    // A down payment that covers the total leaves nothing to finance.
    seams.prompts.clearShown();
    gera(tela, "1000", "2", "11012027");
    seams.prompts.expectShown(kSemValorAParcelar);
    EXPECT_TRUE(valoresGravados().empty());
}

TEST_F(Pagamento, RedoingAnOrdersTermsAcceptsAPastFirstDueDate)
{
    doc.estado.modo = Modo::Nenhum;
    doc.cabecalho.codigo = 31;
    EXPECT_EQ(recusaDoRefazer(doc, true, false), "");
    iniciaRefazer(doc);
    EXPECT_EQ(doc.estado.modo, Modo::Pagamento);
    ui::NaTela tela(&janela);
    gera(tela, "0", "13", "01112026");   // 13 instalments carry no charge
    seams.prompts.expectNothingShown();
    const auto plano = lePlano(*tr, kUsuario);
    ASSERT_EQ(plano.size(), 13u);
    EXPECT_EQ(plano.front().vencimento, QDate(2026, 11, 1));
    EXPECT_EQ(plano.back().vencimento, QDate(2027, 11, 1));
    EXPECT_DOUBLE_EQ(doc.totais.totalParcelas, 1000);
}

TEST_F(Pagamento, AnyUsersPasswordReleasesThePlanWhoseEditsAreWrittenAndAddedUp)
{
    ui::NaTela tela(&janela);
    gera(tela, "0", "3", "11012027");
    // Only while a document is in edit ("&Cancelar" enabled).
    cancelar->setEnabled(false);
    p->EvDBGrid3D1DblClick();
    EXPECT_FALSE(p->Panel11->isVisible());
    cancelar->setEnabled(true);

    p->EvDBGrid3D1DblClick();
    ASSERT_TRUE(p->Panel11->isVisible());
    EXPECT_EQ(tela.foco(), p->Panel11->campo);
    tela.digita("X\r");
    seams.prompts.expectShown(kUsuarioNaoLocalizado);
    EXPECT_FALSE(p->Panel11->isVisible());
    EXPECT_FALSE(p->planoLiberado());
    EXPECT_FALSE(p->Sbt1->isEnabled());

    p->EvDBGrid3D1DblClick();
    tela.digita("C\r");   // a clerk's password is enough
    EXPECT_TRUE(p->planoLiberado());
    EXPECT_TRUE(p->Sbt1->isEnabled());

    p->EvDBGrid3D1->item(1, 2)->setText("400,50");
    EXPECT_EQ(valoresGravados(), (std::vector<double>{354, 400.5, 353}));
    ASSERT_EQ(doc.parcelas.size(), 3u);
    EXPECT_DOUBLE_EQ(doc.parcelas[1].valor, 400.5) << "the edit is the document's plan";
    EXPECT_DOUBLE_EQ(doc.totais.totalParcelas, 1107.5);
    EXPECT_EQ(p->Label46->text(), "1.107,50");
    p->EvDBGrid3D1->item(2, 1)->setText("15/04/2027");
    EXPECT_EQ(lePlano(*tr, kUsuario).back().vencimento, QDate(2027, 4, 15));

    // What is no amount, date or number is refused and the plan shown again.
    struct Caso {
        int linha, coluna;
        const char* texto;
        QString mensagem;
    };
    for (const Caso& c : {Caso{0, 2, "abc", kRecusaValorDaParcela}, Caso{0, 1, "31/02/2027", kVencimentoInvalido},
                          Caso{0, 0, "x", kMesesInvalidos}}) {
        SCOPED_TRACE(c.texto);
        p->EvDBGrid3D1->item(c.linha, c.coluna)->setText(c.texto);
        seams.prompts.expectShown(c.mensagem);
        seams.prompts.clearShown();
        EXPECT_EQ(coluna(p->EvDBGrid3D1, 2), (QStringList{"354,00", "400,50", "353,00"}));
        EXPECT_EQ(coluna(p->EvDBGrid3D1, 0), (QStringList{"1", "2", "3"}));
    }
    EXPECT_EQ(valoresGravados(), (std::vector<double>{354, 400.5, 353}));

    p->Sbt1->click();
    EXPECT_FALSE(p->planoLiberado());
    EXPECT_FALSE(p->Sbt1->isEnabled());
}

TEST_F(Pagamento, AbortingDropsThePlanAndAShownDocumentOnlyClosesThePanel)
{
    ui::NaTela tela(&janela);
    gera(tela, "0", "2", "11012027");
    p->BitBtn9->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(abortou, 1);
    EXPECT_TRUE(valoresGravados().empty());
    EXPECT_TRUE(doc.parcelas.empty());

    // A saved document only shown: "Fechar" closes without any check.
    doc.parcelas = {{"1", QDate(2027, 1, 11), 500}};
    doc.estado.modo = Modo::Nenhum;
    p->Button1Click();
    EXPECT_EQ(p->BitBtn10->text(), "Fechar");
    EXPECT_EQ(p->EvDBGrid3D1->rowCount(), 1);
    p->BitBtn10->click();
    EXPECT_FALSE(p->isVisible());
    seams.prompts.expectNothingShown();
    EXPECT_EQ(confirmou, 0);
}

TEST_F(Pagamento, CashTakesItsFormFromTheCashListAndCreditOpensTheInstalmentsOnlyForAnOrder)
{
    ui::NaTela tela(&janela);
    EXPECT_EQ(p->Panel17->ComboBox3->count(), 1);
    EXPECT_EQ(p->ComboBox2->count(), 2);
    doc.estado.modo = Modo::Alteracao;
    gravar->setEnabled(false);
    parcelas->setEnabled(true);
    p->RadioButton3Click();
    EXPECT_TRUE(p->Panel17->isVisible());
    EXPECT_EQ(tela.foco(), p->Panel17->ComboBox3);
    EXPECT_FALSE(parcelas->isEnabled());
    EXPECT_TRUE(gravar->isEnabled());   // altering: the save is open at once
    gravar->setEnabled(false);
    p->Panel17->Button3->click();       // no form: the panel stays
    EXPECT_TRUE(p->Panel17->isVisible());
    EXPECT_FALSE(gravar->isEnabled());
    p->Panel17->ComboBox3->setCurrentIndex(0);
    p->Panel17->Button3->click();
    EXPECT_FALSE(p->Panel17->isVisible());
    EXPECT_EQ(doc.cabecalho.tipoPagamento, "9");
    EXPECT_EQ(doc.cabecalho.tipoVenda, kVendaAVista);
    EXPECT_TRUE(gravar->isEnabled());

    // Credit on a quote changes nothing else; on an order it opens "Parcelas".
    doc.cabecalho.baixado = false;
    parcelas->setEnabled(false);
    p->RadioButton4Click();
    EXPECT_FALSE(parcelas->isEnabled());
    doc.cabecalho.baixado = true;
    p->RadioButton3Click();
    p->RadioButton4Click();
    EXPECT_FALSE(p->Panel17->isVisible());
    EXPECT_FALSE(gravar->isEnabled());
    EXPECT_TRUE(parcelas->isEnabled());
    EXPECT_EQ(tela.foco(), parcelas);

    // Nothing in edit: "A Vista" opens no panel.
    doc.estado.modo = Modo::Nenhum;
    p->RadioButton3Click();
    EXPECT_FALSE(p->Panel17->isVisible());
}

TEST(RecusaDoRefazer, OnlyAnOrderAtRestByAnAllowedUserWithNothingPaid)
{
    Documento d;
    d.cabecalho.baixado = true;
    struct Caso {
        bool pedido;
        Modo modo;
        bool autorizado, pago;
        QString mensagem;
    };
    const Caso casos[] = {
        {false, Modo::Nenhum, true, false, kNaoEPedido},
        {true, Modo::Alteracao, true, false, kOrcamentoEmEdicao},
        {true, Modo::Nenhum, false, false, kRefazerNaoAutorizado},
        {true, Modo::Nenhum, true, true, kPossuiPagamento},
        {true, Modo::Nenhum, true, false, ""},
    };
    for (const Caso& c : casos) {
        d.cabecalho.baixado = c.pedido;
        d.estado.modo = c.modo;
        EXPECT_EQ(recusaDoRefazer(d, c.autorizado, c.pago), c.mensagem);
    }
}
