// The slab window on a workstation that asks for every control (line 3 of
// CONFIG.INI "MENUS=COMPLETO"): its money laid out as the product window's
// (item prices, totals with discount, commission and architect rate, the
// kind of sale with its payment forms and instalment plan) and driven by
// the keyboard; its hidden pop-up entries and print options shown, each
// behind its own right; and without the setting, the window as it always
// was.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "sales/CaixasOpcoes.h"
#include "sales/Parcelas.h"
#include "sales/PainelCobranca.h"
#include "sales/PainelDesconto.h"
#include "sales/PainelPagamento.h"
#include "sales/PainelPrecos.h"
#include "sales/PainelSenha.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Pesclivenf.h"
#include "sales/U_Sitfind.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "NaTelaDaVenda.h"
#include "RegrasDeComissao.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;
using kit::test::inteiro;
using kit::test::kMolduraEPainel;

namespace {

QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }
long long centavos(double v) { return std::llround(v * 100); }

// A depot selling slabs 1 to 4 of GRANITO PRETO (3 % commission) at
// 100,00 the square metre, 3 m² each, to CONSTRUTORA ALFA, by CARLOS, on
// the advice of JOANA; the commission bands of the product window's tests;
// BOLETO for credit sales and DINHEIRO for cash. MARIA, a master with the
// rights of the slab window, works at a workstation that shows every
// control.
class ValoresDaChapa : public kit::test::SalesFixture<AppEnv> {
protected:
    ValoresDaChapa()
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        kit::test::regrasDeComissao(env.t);
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-95"));
        insere(linhas::solicitante(5, "CONSTRUTORA ALFA"));
        insere(linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("COMISSAO1", 3));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::arquiteto(1, "JOANA"));
        insere(linhas::formaDePagamento(1, "BOLETO"));
        insere(linhas::formaDePagamento(2, "DINHEIRO").com("PLCON", "X"));
        for (int c = 1; c <= 4; ++c)
            insere(linhas::chapa(c, 7, QString("GRANITO PRETO %1").arg(c))
                       .com("VL_VENDA", 100)
                       .com("QTDE_M2", 3)
                       .com("COMP", 2.5)
                       .com("ALTURA", 1.2)
                       .com("NLOTE", 10));
        usuario("00001", "MARIA", "S00001", true, kit::test::comS({23, 49, 50, 88, 107, 129, 175}));
        entraComo("00001");
        completo(true);
    }
    ~ValoresDaChapa() override { completo(false); }

    // The workstation's line 3, as the main window hands it to the session.
    static void completo(bool sim) { data::sessao().controlesCompletos = sim; }

    void abre(const std::function<void(TF_Vendasd&, ui::NaTela&)>& acts)
    {
        env.abre("GerarNotaFiscalContribuinte1Click", [&](kit::ui::Form& f) {
            auto& w = static_cast<TF_Vendasd&>(f);
            ui::NaTela tela(&w);
            acts(w, tela);
        });
    }

    // "&Novo" typed as the seller types it: the requester from its search,
    // the seller and the architect chosen by their first letter, the slabs
    // by their numbers, the client from "Pesquisar"; Enter on the empty slab
    // number goes on to "&Gravar".
    void novo(TF_Vendasd& w, ui::NaTela& tela, std::initializer_list<int> chapas, bool arquiteto = false)
    {
        env.seams.modals.once<TF_Pesclivend>([](TF_Pesclivend&) { return kit::ui::mrCancel; });
        w.BitBtn1->click();
        ASSERT_EQ(tela.foco(), w.Edit2);
        tela.digita("\rC\r");
        ASSERT_EQ(tela.foco(), w.DBLookupComboBox2);
        tela.digita(arquiteto ? "J\r" : "\r");
        ASSERT_EQ(tela.foco(), w.Edit10);
        for (int c : chapas) tela.digita(n(c) + "\r");
        env.seams.modals.once<TF_Pesclivenf>([](TF_Pesclivenf&) { return kit::ui::mrCancel; });
        w.BitBtn17->click();
        tela.clica(w.Edit10);
        tela.digita("\r");
        ASSERT_EQ(tela.foco(), w.BitBtn2);
        ASSERT_EQ(w.Edit12->text(), "CONSTRUTORA ALFA");
    }

    // "&Gravar" pressed with Enter where the focus is on it.
    void grava(TF_Vendasd& w, ui::NaTela& tela)
    {
        ASSERT_TRUE(w.BitBtn2->isEnabled());
        w.BitBtn2->setFocus(Qt::MouseFocusReason);
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        tela.digita("\r");
        env.seams.prompts.expectShown(", Confirma Esta Operação?");
        env.seams.prompts.clearShown();
        ASSERT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
    }

    // "A Prazo" on an order being typed, and its plan typed in "Parcelas":
    // no down payment, `quantas` instalments from 15/04/2024, on BOLETO.
    void aPrazo(TF_Vendasd& w, ui::NaTela& tela, int quantas)
    {
        w.RadioButton4->click();   // "A Prazo"
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        ASSERT_EQ(tela.foco(), w.Button1);
        tela.digita("\r");   // "Parcelas"
        ASSERT_TRUE(w.pagamento->isVisible());
        ASSERT_EQ(tela.foco(), w.pagamento->RealEdit15);
        tela.digita("\r");   // no down payment
        ASSERT_EQ(tela.foco(), w.pagamento->RealEdit14);
        tela.digita("\b\b" + QString::number(quantas) + "\r");
        ASSERT_EQ(tela.foco(), w.pagamento->MaskEdit2);
        tela.digita("15042024\r");
        ASSERT_EQ(tela.foco(), w.pagamento->BitBtn8);
        tela.digita("\r");   // "Gerar"
        ASSERT_EQ(w.pagamento->EvDBGrid3D1->rowCount(), quantas);
        ASSERT_EQ(tela.foco(), w.pagamento->ComboBox2);
        tela.digita("B");
        w.pagamento->BitBtn10->click();   // "Confirmar"
        env.seams.prompts.expectNothingShown();
        EXPECT_FALSE(w.pagamento->isVisible());
        EXPECT_TRUE(w.BitBtn2->isEnabled());
    }

    // A row of the item grid clicked.
    static void clicaLinha(TF_Vendasd& w, int linha)
    {
        const QRect r = w.DBGrid1->visualRect(w.DBGrid1->model()->index(linha, 2));
        QTest::mouseClick(w.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    static QAction* entrada(TF_Vendasd& w, const char* nome) { return w.PopupMenu1->findChild<QAction*>(nome); }
};

}  // namespace

// A quote of two slabs saved, altered into an order: on credit, with a 10 %
// discount and three instalments, it writes its schedule with the seller's
// and the architect's commission on each instalment, the commission shown
// as typed being the one stored; left without terms, it writes none.
TEST_F(ValoresDaChapa, TheSlabOrderWritesItsScheduleAndCommissionsOnlyFromTermsTypedInItsOwnPanels)
{
    struct Caso {
        const char* nome;
        bool aPrazo;
    };
    for (const Caso& c : {Caso{"on credit in three instalments", true}, Caso{"without terms", false}}) {
        SCOPED_TRACE(c.nome);
        int codigo = 0;
        double comissaoNaTela = 0;
        abre([&](TF_Vendasd& w, ui::NaTela& tela) {
            novo(w, tela, c.aPrazo ? std::initializer_list<int>{1, 2} : std::initializer_list<int>{3, 4}, true);
            if (HasFatalFailure()) return;
            // The architect's rate behind "$": 5 %.
            w.desconto->SpeedButton3->click();
            ASSERT_EQ(tela.foco(), w.desconto->RealEdit16);
            tela.digita("\b\b\b\b\b\b5\r");
            EXPECT_FALSE(w.desconto->Panel5->isVisible());
            EXPECT_EQ(w.doc.cabecalho.indComissaoArquiteto, 5);
            grava(w, tela);
            if (HasFatalFailure()) return;
            codigo = w.Edit1->text().toInt();
            ASSERT_GT(codigo, 0);

            w.BitBtn4->click();   // "Al&terar"
            ASSERT_EQ(w.doc.estado.modo, sales::Modo::Alteracao);
            // 10 % off the sale: the commission of the second band.
            tela.clica(w.desconto->RealEdit9);
            tela.digita("\b\b\b\b\b\b10\r");
            ASSERT_EQ(tela.foco(), w.desconto->RealEdit13);
            tela.digita("\r");
            ASSERT_EQ(tela.foco(), w.BitBtn2);
            env.seams.prompts.expectNothingShown();
            comissaoNaTela = w.desconto->RealEdit8->value();
            EXPECT_GT(comissaoNaTela, 0);

            w.RadioButton2->click();   // "Baixado"
            EXPECT_TRUE(w.RadioButton3->isEnabled());
            EXPECT_TRUE(w.RadioButton4->isEnabled());
            EXPECT_TRUE(w.BitBtn2->isEnabled()) << "an order may go without terms";
            if (c.aPrazo) aPrazo(w, tela, 3);
            if (HasFatalFailure()) return;
            grava(w, tela);
            if (HasFatalFailure()) return;
            EXPECT_EQ(centavos(w.desconto->RealEdit8->value()), centavos(comissaoNaTela)) << "as stored";
        });
        if (HasFatalFailure()) return;

        const QVariantList h = env.t.rows("select TIPO, TIPO_V, TIPO_PGTO, VALOR, COMISSAO_VEN, COMISSAO_ARQ from MOVIMENTO "
                                          "where CODIGO = :C",
                                          {{"C", codigo}})
                                   .value(0);
        ASSERT_EQ(h.size(), 6);
        EXPECT_EQ(h[0].toString(), "2");
        EXPECT_EQ(centavos(h[4].toDouble()), centavos(comissaoNaTela)) << "the commission shown is the one stored";
        auto soma = [&](const char* tabela, const char* coluna) {
            return centavos(env.t.scalar(QString("select sum(%1) from %2 where C_VENDA = :C").arg(coluna, tabela),
                                         {{"C", codigo}})
                                .toDouble());
        };
        auto conta = [&](const char* tabela) {
            return env.t.scalar(QString("select count(*) from %1 where C_VENDA = :C").arg(tabela), {{"C", codigo}}).toInt();
        };
        if (!c.aPrazo) {
            EXPECT_TRUE(h[1].isNull());
            for (const char* t : {"CONTASR", "COMISSOES", "COMIARQ"}) EXPECT_EQ(conta(t), 0) << t;
            continue;
        }
        EXPECT_EQ(h[1].toString(), "2");
        EXPECT_EQ(h[2].toString(), "1");
        const QList<QVariantList> parcelas =
            env.t.rows("select SEQU, DTVEN from CONTASR where C_VENDA = :C order by SEQU", {{"C", codigo}});
        EXPECT_EQ(parcelas, (QList<QVariantList>{{1, QDateTime(QDate(2024, 4, 15), QTime())},
                                                 {2, QDateTime(QDate(2024, 5, 15), QTime())},
                                                 {3, QDateTime(QDate(2024, 6, 15), QTime())}}));
        EXPECT_EQ(soma("CONTASR", "VALOR_PA"), centavos(h[3].toDouble()));
        EXPECT_EQ(conta("COMISSOES"), 3);
        EXPECT_EQ(soma("COMISSOES", "COMISSAO_ARQ"), centavos(h[4].toDouble()));
        EXPECT_EQ(conta("COMIARQ"), 3);
        EXPECT_GT(centavos(h[5].toDouble()), 0);
        EXPECT_EQ(soma("COMIARQ", "COMISSAO_ARQ"), centavos(h[5].toDouble()));
    }
}

// A row re-priced through the item fields keeps its slab: "&Alterar" on
// the row clicked, 10 % off typed in "Desconto", "&Confirma" with Enter; the
// totals follow and the save reserves the slab at the new price. "&Excluir"
// takes the row the grid stands on out.
TEST_F(ValoresDaChapa, ARowRepricedThroughTheItemFieldsKeepsItsSlabAndTheTotalsFollow)
{
    int codigo = 0;
    abre([&](TF_Vendasd& w, ui::NaTela& tela) {
        novo(w, tela, {1, 2});
        if (HasFatalFailure()) return;
        EXPECT_EQ(centavos(w.desconto->RealEdit10->value()), 60000);
        EXPECT_EQ(centavos(w.desconto->RealEdit8->value()), 1800) << "3 % of the slabs before the save";

        clicaLinha(w, 1);
        EXPECT_EQ(w.Edit3->text(), "GRANITO PRETO 2");
        ASSERT_TRUE(w.precos->BitBtn15->isEnabled());
        ASSERT_TRUE(w.cmdExcluir->isEnabled());
        w.precos->BitBtn15->click();   // "&Alterar"
        ASSERT_EQ(tela.foco(), w.precos->RealEdit1);
        EXPECT_EQ(w.precos->SpeedButton9->text(), "%");
        tela.digita("\r\r\r");   // quantity, length and width as they are
        ASSERT_EQ(tela.foco(), w.precos->RealEdit4);
        tela.digita("\b\b\b\b\b\b10\r");
        EXPECT_EQ(w.precos->RealEdit7->text().trimmed(), "270,00");
        ASSERT_EQ(tela.foco(), w.precos->BitBtn13);
        tela.digita("\r");   // "&Confirma"
        env.seams.prompts.expectNothingShown();
        EXPECT_FALSE(w.precos->BitBtn13->isVisible());
        EXPECT_EQ(env.t.rows("select N_FABRICANTE, TOTAL_VISTA, TOTAL_PRAZO from X_MOVITEMP where USUARIO = :U "
                             "order by N_FABRICANTE",
                             {{"U", data::sessao().copia}}),
                  (QList<QVariantList>{{n(1), 300.0, 0.0}, {n(2), 270.0, -30.0}}));
        EXPECT_EQ(centavos(w.desconto->RealEdit10->value()), 57000);
        EXPECT_EQ(centavos(w.desconto->RealEdit11->value()), 57000);
        EXPECT_EQ(centavos(w.desconto->RealEdit8->value()), 1710);

        clicaLinha(w, 0);
        EXPECT_EQ(w.Edit3->text(), "GRANITO PRETO 1");
        env.seams.prompts.answerYes("Confirma a exclusão?");
        w.cmdExcluir->click();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), QStringList{n(2)});
        EXPECT_EQ(centavos(w.desconto->RealEdit10->value()), 27000);
        EXPECT_EQ(centavos(w.desconto->RealEdit8->value()), 810);

        grava(w, tela);
        codigo = w.Edit1->text().toInt();
    });
    EXPECT_EQ(env.t.rows("select N_FABRICANTE, TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :C", {{"C", codigo}}),
              (QList<QVariantList>{{n(2), 270.0}}));
    EXPECT_EQ(env.t.rows("select STATUS from CHAPA where CODIGO <= 2 order by CODIGO"),
              (QList<QVariantList>{{"0"}, {"1"}}));
}

// Every panel of the money, opened as a seller opens it, shows whole on the
// laptop screens of the depot with the command buttons in view and nothing
// cut short.
TEST_F(ValoresDaChapa, EveryPanelFitsTheScreenWithTheCommandButtonsInView)
{
    env.t.exec("update PARAM set LIMIRT = 3");
    // A saved quote of two slabs, being altered into an order.
    auto pedido = [this](TF_Vendasd& w, ui::NaTela& tela) {
        novo(w, tela, {1, 2});
        if (HasFatalFailure()) return;
        grava(w, tela);
        if (HasFatalFailure()) return;
        w.BitBtn4->click();
        w.RadioButton2->click();
    };
    struct Caso {
        const char* nome;
        std::function<void(TF_Vendasd&, ui::NaTela&)> abrePaineis;
        std::function<std::vector<QWidget*>(TF_Vendasd&)> paineis;
    };
    const Caso casos[] = {
        {"architect rate above its limit",
         [this](TF_Vendasd& w, ui::NaTela& tela) {
             novo(w, tela, {1, 2}, true);
             w.desconto->SpeedButton3->click();
             tela.digita("\b\b\b\b\b\b5\r");
         },
         [](TF_Vendasd& w) { return std::vector<QWidget*>{w.desconto->Panel5, w.desconto->Panel19}; }},
        {"discount above the last band",
         [this](TF_Vendasd& w, ui::NaTela& tela) {
             novo(w, tela, {1, 2});
             tela.clica(w.desconto->RealEdit9);
             tela.digita("\b\b\b\b\b\b30\r\r");
         },
         [](TF_Vendasd& w) { return std::vector<QWidget*>{w.desconto, w.desconto->Panel6}; }},
        {"instalments and their release",
         [&](TF_Vendasd& w, ui::NaTela& tela) {
             pedido(w, tela);
             w.RadioButton4->click();
             tela.digita("\r\r\b\b3\r15042024\r\r");
             QTest::mouseDClick(w.pagamento->EvDBGrid3D1->viewport(), Qt::LeftButton);
         },
         [](TF_Vendasd& w) {
             return std::vector<QWidget*>{w.pagamento, w.pagamento->EvDBGrid3D1, w.pagamento->Panel11};
         }},
        {"cash payment form",
         [&](TF_Vendasd& w, ui::NaTela& tela) {
             pedido(w, tela);
             w.RadioButton3->click();
         },
         [](TF_Vendasd& w) { return std::vector<QWidget*>{w.pagamento->Panel17}; }},
        {"billing address",
         [this](TF_Vendasd& w, ui::NaTela&) { entrada(w, "GerarEndereodeCobrana1")->trigger(); },
         [](TF_Vendasd& w) { return std::vector<QWidget*>{w.Panel16}; }},
        {"item re-priced",
         [this](TF_Vendasd& w, ui::NaTela& tela) {
             novo(w, tela, {1, 2});
             clicaLinha(w, 0);
             w.precos->BitBtn15->click();
         },
         [](TF_Vendasd& w) { return std::vector<QWidget*>{w.precos, w.precos->BitBtn13, w.PanelOpcoes}; }},
    };
    for (const QSize tela : {QSize(1366, 768), QSize(1024, 768)})
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << tela.width() << "x" << tela.height() << ", " << c.nome);
            abre([&](TF_Vendasd& w, ui::NaTela& naTela) {
                const QSize janela = tela - kMolduraEPainel;
                w.resize(janela);
                c.abrePaineis(w, naTela);
                if (HasFatalFailure()) return;
                QCoreApplication::processEvents();
                EXPECT_EQ(w.size(), janela) << "the window keeps to the screen";
                for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6, w.BitBtn3})
                    EXPECT_TRUE(inteiro(b)) << b->text().toStdString();
                for (QWidget* p : c.paineis(w)) EXPECT_TRUE(inteiro(p)) << p->objectName().toStdString();
                EXPECT_EQ(ui::cortados(&w), QStringList());
                env.seams.prompts.clearShown();
            });
            // The next case sells the same slabs again.
            for (const char* sql : {"delete from MOVIMENTO1", "delete from MOVIMENTO", "update CHAPA set STATUS = '0'"})
                env.t.exec(sql);
        }
}

// The window opens maximised, as the product window does, not at the share
// of the screen a window gets by default (762x512 on a 1366x768 screen,
// 682x512 at 1024x768, its body scrolled sideways, labels and totals cut):
// on either laptop screen, with every control and without, with a document
// of two slabs typed, nothing scrolls sideways, no text is cut and the
// totals and command buttons show whole.
TEST_F(ValoresDaChapa, TheWindowOpensMaximisedWithNothingScrolledSidewaysNorCut)
{
    for (bool todos : {true, false}) {
        completo(todos);
        abre([&](TF_Vendasd& w, ui::NaTela& tela) {
            SCOPED_TRACE(todos ? "every control" : "the usual controls");
            QCoreApplication::processEvents();
            EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
            std::vector<QWidget*> inteiros{w.DBGrid1, w.Edit2, w.Edit12, w.BitBtn1, w.BitBtn2, w.BitBtn3, w.BitBtn6};
            if (todos) {
                novo(w, tela, {1, 2});
                if (HasFatalFailure()) return;
                for (QWidget* c : std::initializer_list<QWidget*>{w.desconto, w.desconto->RealEdit10,
                                                                  w.desconto->RealEdit11, w.precos, w.RealEdit23})
                    inteiros.push_back(c);
            }
            auto* rolagem = w.findChild<QScrollArea*>("RolagemDoCorpo");
            EXPECT_EQ(rolagem != nullptr, todos);
            for (const QSize tela : {QSize(1366, 768), QSize(1024, 768)}) {
                SCOPED_TRACE(testing::Message() << tela.width() << "x" << tela.height());
                w.resize(tela - kMolduraEPainel);
                QCoreApplication::processEvents();
                EXPECT_EQ(w.size(), tela - kMolduraEPainel) << "the window keeps to the screen";
                if (rolagem) {
                    EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0) << "nothing scrolled sideways";
                }
                EXPECT_EQ(ui::cortados(&w), QStringList());
                for (QWidget* c : inteiros) EXPECT_TRUE(inteiro(c)) << c->objectName().toStdString();
                // The caption, with the room the title bar's buttons take.
                EXPECT_LT(w.fontMetrics().horizontalAdvance(w.windowTitle()) + 150, w.width());
            }
            env.seams.prompts.clearShown();
        });
    }
}

// The named controls of the window a person sees.
namespace {

QStringList controlesVisiveis(TF_Vendasd& w)
{
    QStringList v;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const bool controle = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                              qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c) ||
                              qobject_cast<QLabel*>(c);
        if (controle && !c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->isVisible())
            v << c->objectName();
    }
    v.sort();
    return v;
}

}  // namespace

TEST_F(ValoresDaChapa, WithoutTheSettingTheWindowShowsWhatItAlwaysShowedAndWithItEveryHiddenControl)
{
    const QStringList hoje{"BitBtn1",  "BitBtn14", "BitBtn17", "BitBtn18", "BitBtn2",  "BitBtn3",
                           "BitBtn4",  "BitBtn5",  "BitBtn6",  "BitBtn7",  "DBGrid1",  "DBLookupComboBox1",
                           "Edit1",    "Edit10",   "Edit11",   "Edit12",   "Edit2",    "Edit3",
                           "Edit5",    "Label24",  "Label26",  "Label39",  "Label40",  "Label92",
                           "MaskEdit1", "RadioButton1", "RadioButton2", "SpeedButton1", "SpeedButton4"};
    const QStringList menuDeHoje{"Mensagem Interna", "-", "Cancelar Reserva", "-", "Retornar um Pedido para Reserva",
                                 "-", "Refazer forma de pagamento"};
    QStringList completos = hoje;
    completos << "BitBtn15" << "Button1" << "CheckBox1" << "CheckBox13" << "CheckBox14" << "CheckBox16"
              << "CheckBox17" << "CheckBox23" << "CheckBox28" << "DBLookupComboBox2" << "Edit17" << "Edit4"
              << "Edit6" << "LabelModelos" << "RadioButton3" << "RadioButton4" << "RealEdit1" << "RealEdit10"
              << "RealEdit11" << "RealEdit13" << "RealEdit2" << "RealEdit23" << "RealEdit3" << "RealEdit4"
              << "RealEdit5" << "RealEdit6" << "RealEdit7" << "RealEdit8" << "RealEdit9" << "SpeedButton3"
              << "SpeedButton9" << "cmdExcluir" << "v_Re7";
    completos.sort();
    const QStringList menuCompleto{"Mensagem Interna",
                                   "Cadastro de Clientes",
                                   "-",
                                   "Cancelar Reserva",
                                   "-",
                                   "Retornar um Pedido para Reserva",
                                   "-",
                                   "Refazer forma de pagamento",
                                   "Gerar/Consultar Endereço de Cobrança",
                                   "Situação Financeira",
                                   "Normas para entrega do material",
                                   "Efetuar (Desconto/Acréscimo)  para Todos o  Itens do Orçamento",
                                   "Impressão do Resumo Completo",
                                   "Impressão do Resumo Simples",
                                   "Impressão do Romaneio de Entrega"};
    struct Caso {
        bool completo;
        QStringList controles, menu;
    };
    for (const Caso& c : {Caso{false, hoje, menuDeHoje}, Caso{true, completos, menuCompleto}}) {
        SCOPED_TRACE(c.completo ? "MENUS=COMPLETO" : "line 3 absent");
        completo(c.completo);
        abre([&](TF_Vendasd& w, ui::NaTela&) {
            EXPECT_EQ(w.valoresNaTela(), c.completo);
            emit w.PopupMenu1->aboutToShow();
            EXPECT_EQ(controlesVisiveis(w), c.controles);
            EXPECT_EQ(kit::test::menuVisivel(w.PopupMenu1), c.menu);
        });
    }
}

// Each control the setting shows works as its handler says: it opens its
// window or printout, or refuses with its own message a user without its
// right or a document it does not serve.
TEST_F(ValoresDaChapa, EachControlTheSettingShowsOpensItsWindowOrRefusesWithItsMessage)
{
    QStringList impressos;
    const auto antes = sales::impressos();
    for (const char* classe : {"TF_Resumod", "TF_Romaneiod", "TF_Normasd"})
        sales::impressos()[classe] = [&impressos, classe](QWidget*, const sales::FonteDocumento&) {
            impressos << classe;
        };
    env.t.exec("update PARAM set ROMANEIO = '1'");
    const QString todos = kit::test::comS({23, 49, 50, 88, 107, 129, 175});
    const QString semDireitos = kit::test::comS({49, 50, 88, 175});

    struct Caso {
        const char* entrada;
        QString libera;
        std::function<void(TF_Vendasd&)> antes;   // the document as the case needs it
        QString mensagem;                          // the refusal, or
        QString aberto;                            // the window or printout it opens
    };
    const std::function<void(TF_Vendasd&)> nada = [](TF_Vendasd&) {};
    const std::function<void(TF_Vendasd&)> emEdicao = [](TF_Vendasd& w) {
        if (w.doc.estado.modo == sales::Modo::Nenhum) w.BitBtn4->click();   // "Al&terar"
    };
    const std::function<void(TF_Vendasd&)> emPedido = [&emEdicao](TF_Vendasd& w) {
        emEdicao(w);
        w.RadioButton2->click();   // "Baixado"
    };
    const Caso casos[] = {
        {"CadastrodeClientes1", semDireitos, nada, rights::kNaoAtuorizado, {}},
        {"CadastrodeClientes1", todos, nada, {}, "TF_Clientes"},
        {"ImpressodoResumo1", semDireitos, nada, "Usuário não atuorizado...", {}},
        {"ImpressodoResumo1", todos, nada, {}, "TF_Resumod"},
        {"ImpressodoResumoSimples1", semDireitos, nada, {}, "TF_Resumod"},
        {"Normasparaentregadomaterial1", semDireitos, nada, {}, "TF_Normasd"},
        {"SituaoFinanceira1", semDireitos, nada, {}, "TF_Sitfind"},
        {"EfetuarDescontoAcrscimo1", semDireitos, nada, "Opção não autorizada...", {}},
        {"EfetuarDescontoAcrscimo1", todos, nada, "Este orçamento não esta em edição", {}},
        {"EfetuarDescontoAcrscimo1", todos, emEdicao, {}, {}},
        {"ImpressodeRomaneiosemordemdeproduo1", todos, emEdicao, "Não se trada de pedido, romaneio cancelado", {}},
        {"ImpressodeRomaneiosemordemdeproduo1", todos, emPedido, {}, "TF_Romaneiod"},
    };
    abre([&](TF_Vendasd& w, ui::NaTela& tela) {
        novo(w, tela, {1, 2});
        if (HasFatalFailure()) return;
        grava(w, tela);
        if (HasFatalFailure()) return;
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.entrada << (c.libera == todos ? ", every right" : ", few rights"));
            data::sessao().usuario.libera = c.libera;
            c.antes(w);
            impressos.clear();
            const int janelas = static_cast<int>(env.seams.modals.opened().size());
            if (c.aberto == "TF_Clientes" || c.aberto == "TF_Sitfind")
                env.seams.modals.once(c.aberto, [](kit::ui::Form&) { return kit::ui::mrCancel; });
            QAction* a = entrada(w, c.entrada);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->isVisible());
            a->trigger();
            if (c.mensagem.isEmpty()) env.seams.prompts.expectNothingShown();
            else env.seams.prompts.expectShown(c.mensagem);
            env.seams.prompts.clearShown();
            QStringList abertos = impressos;
            for (int i = janelas; i < env.seams.modals.opened().size(); ++i) abertos << env.seams.modals.opened()[i];
            EXPECT_EQ(abertos, c.aberto.isEmpty() ? QStringList() : QStringList{c.aberto});
        }

        // The billing panel opens in the body, and "&Fechar" closes it.
        entrada(w, "GerarEndereodeCobrana1")->trigger();
        EXPECT_TRUE(w.Panel16->isVisible());
        w.BitBtn26->click();
        EXPECT_FALSE(w.Panel16->isVisible());

        // The model boxes keep their rules: "6" (model 4 in the settings)
        // ticks "4"; the two image boxes exclude each other.
        w.CheckBox28->click();
        EXPECT_TRUE(w.CheckBox16->isChecked());
        EXPECT_TRUE(w.doc.opcoes.layoutAmbientes);
        w.CheckBox1->click();
        w.CheckBox23->click();
        EXPECT_FALSE(w.CheckBox1->isChecked());
        EXPECT_TRUE(w.doc.opcoes.imagemAmpliada);
        env.t.exec("update PARAM set N_DIAS_LIM = 2");
        w.Qy_Param.close();
        w.CheckBox28->click();   // unticked
        w.CheckBox28->click();
        env.seams.prompts.expectShown(sales::kLayoutSoModelo4);
        EXPECT_FALSE(w.CheckBox28->isChecked());
    });
    sales::impressos() = antes;
}

// "Refazer forma de pagamento" on the credit order just saved: the kind of
// sale may change in its panel, and the save replaces the schedule by the
// cash sale's one instalment.
TEST_F(ValoresDaChapa, RedoingTheTermsOfAnOrderInThePanelsReplacesItsSchedule)
{
    int codigo = 0;
    abre([&](TF_Vendasd& w, ui::NaTela& tela) {
        novo(w, tela, {1, 2});
        if (HasFatalFailure()) return;
        grava(w, tela);
        w.BitBtn4->click();
        w.RadioButton2->click();
        aPrazo(w, tela, 2);
        if (HasFatalFailure()) return;
        grava(w, tela);
        if (HasFatalFailure()) return;
        codigo = w.Edit1->text().toInt();
        ASSERT_EQ(env.t.scalar("select count(*) from CONTASR where C_VENDA = :C", {{"C", codigo}}).toInt(), 2);
        EXPECT_FALSE(w.RadioButton3->isEnabled());

        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        ASSERT_EQ(w.doc.estado.modo, sales::Modo::Pagamento);
        EXPECT_TRUE(w.RadioButton3->isEnabled());
        EXPECT_TRUE(w.Button1->isEnabled()) << "the order is on credit";
        w.RadioButton3->click();   // "A Vista"
        ASSERT_TRUE(w.pagamento->Panel17->isVisible());
        ASSERT_EQ(tela.foco(), w.pagamento->Panel17->ComboBox3);
        tela.digita("D");
        w.pagamento->Panel17->Button3->click();   // "OK"
        EXPECT_FALSE(w.pagamento->Panel17->isVisible());
        grava(w, tela);
    });
    EXPECT_EQ(env.t.rows("select TIPO_V, TIPO_PGTO from MOVIMENTO where CODIGO = :C", {{"C", codigo}}),
              (QList<QVariantList>{{"1", "2"}}));
    const QList<QVariantList> parcelas =
        env.t.rows("select SEQU, VALOR_PA from CONTASR where C_VENDA = :C", {{"C", codigo}});
    ASSERT_EQ(parcelas.size(), 1);
    EXPECT_EQ(parcelas[0][0].toInt(), 1);
    EXPECT_EQ(centavos(parcelas[0][1].toDouble()),
              centavos(env.t.scalar("select VALOR from MOVIMENTO where CODIGO = :C", {{"C", codigo}}).toDouble()));
}
