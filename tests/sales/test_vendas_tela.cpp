// The product and service window as a newcomer meets it on a laptop
// screen: opened maximised, nothing scrolled sideways, every panel and the
// command buttons in view at 1366x768 and 1024x768, the document number shown only once it is the one saved, the
// totals shown after a save as they were stored, and the order's kind kept
// on show while its delivery is chosen.
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Consped.h"
#include "sales/PainelPagamento.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "NaTelaDaVenda.h"
#include "RegrasDeComissao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using kit::test::AppEnv;
using kit::test::inteiro;
using kit::test::kMolduraEPainel;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

class TelaDeProdutos : public kit::test::SalesFixture<AppEnv> {
protected:
    TelaDeProdutos()
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 250)
                   .com("COMISSAO1", 2).com("SALDO_M2", 10));
        insere(linhas::descricao("SERVICO", 1, "NENHUM").com("UM", "UN").com("INDICE", 0));
        insere(linhas::formaDePagamento(1, "BOLETO"));
        env.t.exec("update CODIFICADOR set VENDAS = 300");
        kit::test::regrasDeComissao(env.t);
        env.t.exec("update PARAM set ENTREGA = '0'");
        // Quote 41, and order 40 on credit with a sink still to deliver.
        insere(linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA")
                   .com("TIPO_V", QVariant()).com("VENDEDOR", "CARLOS").com("REP_COM", "CARLOS").com("VALOR", 1000));
        insere(linhas::documentoDeProdutos(40, "2", "5", "CONSTRUTORA ALFA")
                   .com("TIPO_V", "2").com("VENDEDOR", "CARLOS").com("REP_COM", "CARLOS").com("VALOR", 500));
        for (const auto& [item, documento] : {std::pair{401, 40}, {402, 40}, {411, 41}, {412, 41}})
            insere(linhas::itemDeDocumento(item, documento, "8", "CUBA INOX", 2).com("ID", QVariant())
                       .com("TIPO_ITEM", "2").com("UN", "UN").com("PRECO_UNIT", 250).com("TOTAL_VISTA", 500));
        usuario("00001", "MARIA", "S00001", true, kit::test::comS({49, 50, 52, 76}));
        entraComo("00001");
        // The client search of "&Novo" and the product search of "Inc&luir",
        // closed on the client and the sink.
        AbrePesquisaClientesProdutos = [](QWidget* dono) {
            dynamic_cast<sales::RecebedorParte&>(*dono).recebeSolicitante("5", "CONSTRUTORA ALFA");
        };
        AbrePesquisaProdutos = [](QWidget* dono) { dynamic_cast<sales::RecebedorProduto&>(*dono).recebeProduto("8", 1); };
        env.seams.prompts.clearShown();
    }
    // The openers go back to what they were, so that the windows of later
    // tests open their searches again.
    ~TelaDeProdutos() override
    {
        AbrePesquisaClientesProdutos = clientes_;
        AbrePesquisaProdutos = produtos_;
    }
    const std::function<void(QWidget*)> clientes_ = AbrePesquisaClientesProdutos, produtos_ = AbrePesquisaProdutos;

    // The window from its menu row, shown.
    void abre(const std::function<void(TF_Vendas&, ui::NaTela&)>& acts)
    {
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) {
            auto& w = dynamic_cast<TF_Vendas&>(f);
            ui::NaTela tela(&w);
            acts(w, tela);
        });
    }

    // "&Consultar": the order search closed on document `codigo`.
    void consulta(TF_Vendas& w, int codigo)
    {
        env.seams.modals.once<TF_Consped>([codigo](TF_Consped& s) {
            s.RadioButton8->click();   // "Todos"
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
            emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
            return kit::ui::mrOk;
        });
        w.BitBtn5->click();
        ASSERT_EQ(w.Edit1->text(), QString::number(codigo));
    }

    static QAction* entrada(TF_Vendas& w, const char* nome) { return w.PopupMenu1->findChild<QAction*>(nome); }

public:
    // Quote 41 altered into an order on credit, its work site asked for as
    // the client name is left and its plan of three instalments generated.
    void obraEParcelas(TF_Vendas& w, ui::NaTela& tela)
    {
        consulta(w, 41);
        w.BitBtn4->click();
        ASSERT_EQ(w.ModoEdicao(), "2");
        tela.clica(w.Edit2);
        tela.digita("\r");
        ASSERT_TRUE(w.Panel12->isVisible());
        ASSERT_EQ(tela.foco(), w.Edit18);
        w.RadioButton2->click();
        w.RadioButton4->click();
        w.Button1->click();
        ASSERT_EQ(tela.foco(), w.pagamento->RealEdit15);
        tela.digita("\b\b\b\b\b0\r");
        tela.clica(w.pagamento->RealEdit14);
        tela.digita("\b\b\b3\r");
        w.pagamento->MaskEdit2->clear();
        ui::type(w.pagamento->MaskEdit2, "15042024");
        w.pagamento->BitBtn8->click();
        ASSERT_EQ(w.pagamento->EvDBGrid3D1->rowCount(), 3);
    }

    // Quote 41 altered, its room copy opened at the foot of the body.
    void ambientes(TF_Vendas& w, ui::NaTela&)
    {
        consulta(w, 41);
        w.BitBtn4->click();
        entrada(w, "CopiarAmbiente1")->trigger();
        ASSERT_TRUE(w.Panel9->isVisible());
    }

    // Order 40's delivery choice.
    void entrega(TF_Vendas& w, ui::NaTela&)
    {
        consulta(w, 40);
        entrada(w, "GerarRomaneiodeEntrega1")->trigger();
        ASSERT_TRUE(w.Panel18->isVisible());
    }
};

}  // namespace

TEST_F(TelaDeProdutos, EveryPanelFitsTheScreenWithTheCommandButtonsAndItsGridInView)
{
    struct Caso {
        const char* nome;
        std::function<void(TelaDeProdutos&, TF_Vendas&, ui::NaTela&)> abrePaineis;
        std::function<std::vector<QWidget*>(TF_Vendas&)> paineis;
    };
    const Caso casos[] = {
        {"work site and payment terms",
         [](TelaDeProdutos& t, TF_Vendas& w, ui::NaTela& tela) { t.obraEParcelas(w, tela); },
         [](TF_Vendas& w) { return std::vector<QWidget*>{w.Panel12, w.pagamento, w.pagamento->EvDBGrid3D1}; }},
        {"delivery choice", [](TelaDeProdutos& t, TF_Vendas& w, ui::NaTela& tela) { t.entrega(w, tela); },
         [](TF_Vendas& w) { return std::vector<QWidget*>{w.Panel18, w.DBGrid6}; }},
        {"room copy", [](TelaDeProdutos& t, TF_Vendas& w, ui::NaTela& tela) { t.ambientes(w, tela); },
         [](TF_Vendas& w) { return std::vector<QWidget*>{w.Panel9}; }},
    };
    for (const QSize tela : {QSize(1366, 768), QSize(1024, 768)})
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << tela.width() << "x" << tela.height() << ", " << c.nome);
            abre([&](TF_Vendas& w, ui::NaTela& naTela) {
                const QSize janela = tela - kMolduraEPainel;
                w.resize(janela);
                c.abrePaineis(*this, w, naTela);
                if (HasFatalFailure()) return;
                QCoreApplication::processEvents();
                EXPECT_EQ(w.size(), janela) << "the window keeps to the screen";
                for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6, w.BitBtn3})
                    EXPECT_TRUE(inteiro(b)) << b->text().toStdString();
                for (QWidget* p : c.paineis(w)) EXPECT_TRUE(inteiro(p)) << p->objectName().toStdString();

                // The instalments: every row and the whole of its value.
                QTableWidget* g = w.pagamento->EvDBGrid3D1;
                for (int i = 0; g->isVisible() && i < g->rowCount(); ++i) {
                    const QRect celula = g->visualRect(g->model()->index(i, 2));
                    EXPECT_TRUE(g->viewport()->rect().contains(celula)) << "instalment " << i + 1;
                    EXPECT_LE(g->fontMetrics().horizontalAdvance(g->item(i, 2)->text()), celula.width() - 4)
                        << g->item(i, 2)->text().toStdString();
                }
                // The delivery choice: its columns whole, its rows in view.
                if (w.DBGrid6->isVisible()) {
                    EXPECT_EQ(ui::colunasSemEspaco(*w.DBGrid6), 0);
                    ASSERT_EQ(w.DBGrid6->rowCount(), 2);
                    EXPECT_TRUE(w.DBGrid6->viewport()->rect().contains(
                        w.DBGrid6->visualRect(w.DBGrid6->model()->index(1, 1))));
                }
            });
        }
}

// "&Novo" shows no number: the document's number is drawn by the save, and
// the window shows it then. After each save the totals are those stored:
// the items' sum, the discount as typed and its percentage, the net value.
TEST_F(TelaDeProdutos, TheNumberShowsOnceSavedAndTheTotalsAsStored)
{
    abre([&](TF_Vendas& w, ui::NaTela& tela) {
        w.BitBtn1->click();   // "&Novo"
        ASSERT_EQ(w.ModoEdicao(), "1");
        EXPECT_EQ(w.Edit1->text(), "") << "no number before the save";
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        // Three sinks at 250,00, and 10 % off: 75,00.
        w.cmdNovo->click();
        tela.digita("\b\b\b\b\b\b3\r");
        ASSERT_EQ(tela.foco(), w.BitBtn13);
        tela.digita("\r");
        tela.clica(w.RealEdit9);
        tela.digita("\b\b\b\b\b\b10\r");
        ASSERT_EQ(tela.foco(), w.RealEdit13);
        tela.digita("\r");
        ASSERT_EQ(tela.foco(), w.BitBtn2);
        env.seams.prompts.expectNothingShown();

        const struct {
            const char* nome;
            std::function<void()> ate;   // up to "&Gravar" focused
        } gravacoes[] = {
            {"new document", [] {}},
            {"the same, altered", [&] {
                 w.BitBtn4->click();   // "Al&terar"
                 ASSERT_EQ(w.ModoEdicao(), "2");
                 tela.clica(w.RealEdit13);
                 tela.digita("\r");
                 ASSERT_EQ(tela.foco(), w.BitBtn2);
             }},
        };
        for (const auto& g : gravacoes) {
            SCOPED_TRACE(g.nome);
            g.ate();
            if (HasFatalFailure()) return;
            env.seams.prompts.answerYes("Confirma a Gravação?");
            tela.digita("\r");
            ASSERT_EQ(w.ModoEdicao(), "");
            const QVariantList h = env.t.rows("select CODIGO, VALOR, DESCONTO from MOVIMENTO where CODIGO <> 40 "
                                              "and CODIGO <> 41").value(0);
            ASSERT_EQ(h.size(), 3);
            EXPECT_GT(h[0].toInt(), 41);
            EXPECT_EQ(w.Edit1->text(), h[0].toString()) << "the number it was saved under";
            const double itens =
                env.t.scalar("select sum(TOTAL_VISTA) from MOVIMENTO1 where N_VENDAS = :C", {{"C", h[0]}}).toDouble();
            auto centavos = [](double v) { return std::llround(v * 100); };
            EXPECT_EQ(centavos(itens), 75000);
            EXPECT_EQ(centavos(w.RealEdit10->value()), centavos(itens)) << "Total de Vendas";
            EXPECT_EQ(w.RealEdit9->text().trimmed(), "10,00") << "Desconto (%)";
            EXPECT_EQ(centavos(w.RealEdit13->value()), centavos(h[2].toDouble())) << "Valor do Desc.";
            EXPECT_EQ(centavos(w.RealEdit11->value()), centavos(h[1].toDouble())) << "Total Geral";
            EXPECT_EQ(centavos(h[1].toDouble()), 67500);
        }
    });
}

// The delivery choice of an order on credit leaves "Pedido" and "A Prazo"
// on show; the delivery order written from it is a delivery all the same,
// and the order stays as it was.
TEST_F(TelaDeProdutos, TheDeliveryChoiceKeepsTheOrdersKindAndPaymentOnShow)
{
    abre([&](TF_Vendas& w, ui::NaTela& tela) {
        auto marcados = [&w] {
            QString s;
            for (QRadioButton* r : {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4})
                s += r->isChecked() ? '1' : '0';
            return s;
        };
        entrega(w, tela);
        if (HasFatalFailure()) return;
        EXPECT_EQ(marcados(), "0101") << "Pedido, A Prazo";
        EXPECT_EQ(tela.foco(), w.DBGrid6);
        w.BitBtn28->click();   // "&Fechar"
        EXPECT_EQ(marcados(), "0101");

        entrada(w, "GerarRomaneiodeEntrega1")->trigger();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(marcados(), "0101");
        ASSERT_TRUE(w.tMovitemp.locate("I_VENDAS", 401));
        w.DBGrid6->onDblClick();
        w.BitBtn2->click();   // "&Gravar"
        env.seams.prompts.expectNothingShown();
    });
    EXPECT_EQ(env.t.rows("select TIPO, N_VENDA from MOVENTREGA"), (QList<QVariantList>{{"1", 40}}));
    EXPECT_EQ(env.t.rows("select TIPO, TIPO_V from MOVIMENTO where CODIGO = 40"), (QList<QVariantList>{{"2", "2"}}));
}

// The window opens maximised, not at the share of the screen a window gets
// by default (910x512 on a 1366x768 screen, its body scrolled sideways and,
// at 1024x768, its totals cut): on either laptop screen its body needs no
// sideways scrolling, the totals are whole and the title fits.
TEST_F(TelaDeProdutos, TheWindowOpensMaximisedWithNothingScrolledSideways)
{
    abre([&](TF_Vendas& w, ui::NaTela&) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        auto* rolagem = w.findChild<QScrollArea*>("RolagemDoCorpo");
        ASSERT_NE(rolagem, nullptr);
        for (const QSize tela : {QSize(1366, 768), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << tela.width() << "x" << tela.height());
            w.resize(tela - kMolduraEPainel);
            QCoreApplication::processEvents();
            EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0) << "nothing scrolled sideways";
            for (QWidget* c : std::initializer_list<QWidget*>{w.desconto, w.RealEdit10, w.RealEdit11, w.RealEdit8,
                                                              w.DBGrid1, w.Edit2, w.BitBtn13})
                EXPECT_TRUE(inteiro(c)) << c->objectName().toStdString();
            // The caption, with the room the title bar's buttons take.
            EXPECT_LT(w.fontMetrics().horizontalAdvance(w.windowTitle()) + 150, w.width());
        }
    });
}
