// The depot's day on the demo data alone, driven from the main window's
// menus and buttons (the complete menus) as the staff drive them, keys and
// clicks on shown windows: a quote of a granite top, a sink and a finishing
// service from "&Vendas Produtos", made an order in three instalments and
// delivered in a delivery order, printed and confirmed from "&Retirada";
// the first instalment received at the cash desk and its receipt issued; a
// bill entered and paid from the cash box; and the day's statement and cash
// flow, whose figures are what came in and what went out. And the receipt
// the cash desk offers after a receipt, and the workshop's drawing of a
// production order.
#include "app/U_Abertura.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_ContasP.h"
#include "finance/relatorios/U_Extcon.h"
#include "finance/receber/U_Pesqclir.h"
#include "finance/receber/U_Recebimento.h"
#include "finance/receber/U_Recibos.h"
#include "kit/image/Jpeg.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Consped.h"
#include "orders/U_Consped_rm.h"
#include "orders/U_Pespro.h"
#include "orders/U_Vendas_rm.h"
#include "operations/U_Ordprod.h"
#include "operations/U_OsBS.h"
#include "registries/U_Pescliven.h"
#include "sales/PainelPagamento.h"
#include "sales/Recebiveis.h"
#include "sales/U_Pestroca.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/TestDb.h"
#include "support/TextosEmOrdem.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using kit::test::AppEnv;
using kit::ui::mrOk;
namespace ui = kit::ui::test;

namespace {

std::string nome(QWidget* w) { return w ? (w->objectName() + " " + w->metaObject()->className()).toStdString() : "none"; }

const QDate kHoje(2024, 3, 18);

class DiaDoDeposito : public ::testing::Test {
protected:
    DiaDoDeposito()
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(8, 30)));
        // The workstation shows every menu; the database holds the demo rows.
        env.writeConfigIni(env.t.path() + "\r\nmasterkey\r\nMENUS=COMPLETO\r\n");
        kit::test::carregaDemo(env.t);
        env.startDataModule();
        env.startMainWindow();
    }

    AppEnv env{AppEnv::Start::Nothing};
    kit::report::TestPreviewHost previews;

    TF_Abertura& w() { return env.main(); }
    qint64 centavos(const QString& sql, const QVariantMap& p = {})
    {
        return std::llround(env.t.scalar(sql, p).toDouble() * 100);
    }

    // The entry at `caminho` of the menu bar, chosen as a click chooses it:
    // every menu on the way and the entry itself shown and enabled.
    void escolhe(const QStringList& caminho)
    {
        QList<QAction*> acoes = w().MainMenu1->actions();
        QAction* achada = nullptr;
        for (const QString& parte : caminho) {
            achada = nullptr;
            for (QAction* a : acoes)
                if (a->isVisible() && a->text() == parte) achada = a;
            ASSERT_NE(achada, nullptr) << caminho.join(" > ").toStdString();
            ASSERT_TRUE(achada->isEnabled()) << parte.toStdString();
            if (achada->menu()) {
                ASSERT_TRUE(achada->menu()->isEnabled()) << parte.toStdString();
                acoes = achada->menu()->actions();
            }
        }
        ASSERT_EQ(achada->menu(), nullptr) << caminho.join(" > ").toStdString() << " is a menu";
        achada->trigger();
    }

    // The next opening of a window of class F runs `dentro` on it, shown and
    // active; when it closes, the window that was active before is active
    // again, as the window system makes the owner of a closed modal window.
    template <class F>
    void quandoAbrir(const std::function<int(F&, ui::NaTela&)>& dentro)
    {
        env.seams.modals.once<F>([dentro](F& f) {
            struct Devolve {
                QWidget* antes = QApplication::activeWindow();
                ~Devolve()
                {
                    if (!antes) return;
                    antes->activateWindow();
                    for (int i = 0; i < 100 && QApplication::activeWindow() != antes; ++i) QApplication::processEvents();
                }
            } devolve;
            ui::NaTela tela(&f);
            return dentro(f, tela);
        });
    }

    // Every text of every page, in order.
    static QStringList textos(const kit::report::Document& d)
    {
        QStringList t;
        for (int p = 0; p < static_cast<int>(d.pages.size()); ++p) t << kit::report::pageTexts(d, p);
        return t;
    }

    // The balance of an account, in cents.
    qint64 saldo(const QString& conta) { return centavos("select SALDO from CONTAS where CONTA = :C", {{"C", conta}}); }

    // What the prompts showed since the last look is `texto` alone.
    void soPerguntou(const QString& texto)
    {
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{texto});
        env.seams.prompts.clearShown();
    }

    // The entry `nome` of a window's pop-up menu, chosen as a click chooses it.
    static void escolhe(QMenu* menu, const char* nome)
    {
        QAction* a = menu->findChild<QAction*>(nome);
        ASSERT_NE(a, nullptr) << nome;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << nome;
        a->trigger();
    }

    static void clica(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void duploClique(kit::ui::DBGrid* g, int linha)
    {
        const QRect r = g->visualRect(g->model()->index(linha, 1));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    // "Inc&luir": the product search, the description typed and the product
    // chosen with a double click; then the item's fields typed and
    // "&Confirma" pressed with Enter.
    void item(TF_Vendas& v, ui::NaTela& tela, const QString& descricao, const QString& teclas)
    {
        quandoAbrir<TF_Pespro>([&](TF_Pespro& s, ui::NaTela& t) {
            EXPECT_EQ(t.foco(), s.Edit1);
            t.digita("\r" + descricao);
            EXPECT_EQ(s.DBGrid1->rowCount(), 1) << descricao.toStdString();
            duploClique(s.DBGrid1, 0);
            return mrOk;
        });
        clica(v.cmdNovo);
        ASSERT_EQ(tela.foco(), v.RealEdit1) << descricao.toStdString() << " " << nome(tela.foco());
        tela.digita(teclas);
        ASSERT_EQ(tela.foco(), v.BitBtn13) << descricao.toStdString() << " " << nome(tela.foco());
        tela.digita("\r");
    }

    // The program started as the staff start it: the date confirmed with a
    // click, the demo master's password typed.
    void entraComoAdministrador()
    {
        w().FormActivate();
        ui::NaTela tela(&w());
        clica(w().BitBtn2);   // "&Data e Hora OK"
        tela.digita("admin\r");
        ASSERT_TRUE(w().loggedIn());
    }

    // "&Novo" in the product window: the client typed in its search and
    // taken with Enter, the work site from the client's address, the seller
    // typed into his box.
    void novoDoJose(TF_Vendas& v, ui::NaTela& tela)
    {
        quandoAbrir<TF_Pescliven>([](TF_Pescliven&, ui::NaTela& t) {
            t.digita("jose\r");
            return mrOk;
        });
        clica(v.BitBtn1);   // "&Novo"
        clica(v.BitBtn25);  // the work site: the client's address
        clica(v.BitBtn17);  // "Fechar"
        ASSERT_EQ(tela.foco(), v.DBLookupComboBox1);
        tela.digita("carlos\r");
    }

    // The window of class F opened by `abre` runs `dentro` and is closed.
    template <class F>
    void naJanela(const std::function<void()>& abre, const std::function<void(F&, ui::NaTela&)>& dentro)
    {
        bool aberta = false;
        quandoAbrir<F>([&](F& f, ui::NaTela& tela) {
            aberta = true;
            dentro(f, tela);
            return kit::ui::mrNone;
        });
        abre();
        EXPECT_TRUE(aberta) << F::staticMetaObject.className();
    }
};

}  // namespace

TEST_F(DiaDoDeposito, QuoteOrderDeliveryReceiptBillPaymentStatementAndCashFlowFromTheMenus)
{
    // Start: the date confirmed with a click, the demo master's password typed.
    {
        // Maximised before it shows, as the program starts it.
        w().FormActivate();
        ui::NaTela tela(&w());
        ASSERT_EQ(tela.foco(), w().Edit2) << nome(tela.foco());
        clica(w().BitBtn2);   // "&Data e Hora OK"
        EXPECT_TRUE(w().Panel2->isHidden());
        tela.digita("admin\r");
        env.seams.prompts.expectNothingShown();
        ASSERT_TRUE(w().loggedIn());
        EXPECT_EQ(w().Edit1->text(), "ADMINISTRADOR");
    }

    // --- The quote, from "&Vendas Produtos" ---------------------------------
    int pedido = 0;
    naJanela<TF_Vendas>([&] { clica(w().SpeedButton1); }, [&](TF_Vendas& v, ui::NaTela& tela) {
        // "&Novo": the client search opens at once; the client typed and taken with Enter.
        quandoAbrir<TF_Pescliven>([](TF_Pescliven& p, ui::NaTela& t) {
            t.digita("jose");
            EXPECT_EQ(p.EvDBGrid3D1->rowCount(), 1);
            t.digita("\r");
            return mrOk;
        });
        clica(v.BitBtn1);
        EXPECT_EQ(v.Edit2->text(), "JOSE DA SILVA");
        const QString numeroAntes = v.Edit1->text();
        // The work site, asked for as the client is chosen: the client's address.
        ASSERT_TRUE(v.Panel12->isVisible());
        clica(v.BitBtn25);   // "? End.Cliente:"
        EXPECT_EQ(v.Edit12->text(), "VITORIA");
        clica(v.BitBtn17);   // "Fechar"
        // The seller, typed into his box.
        ASSERT_EQ(tela.foco(), v.DBLookupComboBox1);
        tela.digita("carlos\r");
        EXPECT_EQ(v.DBLookupComboBox1->currentText(), "CARLOS");

        // The items: a granite top of 2,00 x 0,60, a sink and 3 m of finishing.
        item(v, tela, "sao gabriel", "\b\b\b\b\b\b1\r\b\b\b\b\b\b2\r\b\b\b\b\b\b0,6\r\r");
        item(v, tela, "cuba", "\b\b\b\b\b\b1\r");
        item(v, tela, "meia esquadria", "\b\b\b\b\b\b3\r");
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 0), (QStringList{"1", "6", "4"}));
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 7), (QStringList{"420,00", "320,00", "180,00"}));
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(v.RealEdit11->value(), 920.0);

        // "&Gravar": the quote.
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        pedido = env.t.scalar("select CODIGO from MOVIMENTO").toInt();
        EXPECT_EQ(v.Edit1->text(), QString::number(pedido));
        EXPECT_TRUE(numeroAntes.isEmpty() || numeroAntes == v.Edit1->text()) << "no other number promised before";
        EXPECT_EQ(v.RealEdit10->value(), 920.0) << "\"Total de Vendas\" as stored";
        EXPECT_EQ(v.RealEdit11->value(), 920.0);
        EXPECT_EQ(env.t.rows("select TIPO, CODCLI, VENDEDOR, VALOR from MOVIMENTO"),
                  (QList<QVariantList>{{"1", "1", "CARLOS", 920.0}}));

        // "&Consultar": the quote found again in the order search.
        quandoAbrir<TF_Consped>([&](TF_Consped& s, ui::NaTela&) {
            EXPECT_EQ(s.DBGrid1->rowCount(), 1);
            duploClique(s.DBGrid1, 0);
            return mrOk;
        });
        clica(v.BitBtn5);
        EXPECT_EQ(v.Edit1->text(), QString::number(pedido));

        // "Al&terar", made an order on credit in three instalments, the
        // first due today.
        clica(v.BitBtn4);
        ASSERT_EQ(v.ModoEdicao(), "2");
        clica(v.RadioButton2);
        clica(v.RadioButton4);
        clica(v.Button1);
        sales::PainelPagamento& p = *v.pagamento;
        ASSERT_EQ(tela.foco(), p.RealEdit15);
        // No down payment; 3 instalments; the first due today.
        tela.digita("\b\b\b\b\b0\r");
        ASSERT_EQ(tela.foco(), p.RealEdit14);
        tela.digita("\b\b\b3\r");
        ASSERT_EQ(tela.foco(), p.MaskEdit2);
        tela.digita("18032024\r");
        ASSERT_EQ(tela.foco(), p.BitBtn8);
        tela.digita("\r");   // "Gerar"
        ASSERT_EQ(p.EvDBGrid3D1->rowCount(), 3);
        ASSERT_EQ(tela.foco(), p.ComboBox2);
        tela.digita("boleto\r");
        EXPECT_EQ(p.ComboBox2->currentText(), "BOLETO");
        clica(p.BitBtn10);   // "Confirmar"
        EXPECT_FALSE(p.isVisible());
        ASSERT_TRUE(v.BitBtn2->isEnabled());
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        EXPECT_EQ(env.t.rows("select TIPO, TIPO_V, CONTRATO, VALOR from MOVIMENTO"),
                  (QList<QVariantList>{{"2", "2", 1, 920.0}}));
        // Its receivables: three instalments of the whole, the rounding on the first.
        EXPECT_EQ(env.t.rows("select SEQU, DTVEN, VALOR_PA from CONTASR where C_VENDA = :P order by SEQU", {{"P", pedido}}),
                  (QList<QVariantList>{{1, QDateTime(kHoje, {}), 306.0},
                                       {2, QDateTime(kHoje.addMonths(1), {}), 307.0},
                                       {3, QDateTime(kHoje.addMonths(2), {}), 307.0}}));
        EXPECT_TRUE(v.RadioButton2->isChecked());
        EXPECT_TRUE(v.RadioButton4->isChecked());
        EXPECT_EQ(v.RealEdit10->value(), 920.0);

        // --- The delivery order: every item, chosen from the window's pop-up menu.
        escolhe(v.PopupMenu1, "GerarRomaneiodeEntrega1");
        ASSERT_TRUE(v.Panel18->isVisible());
        EXPECT_TRUE(v.RadioButton2->isChecked()) << "still an order";
        EXPECT_TRUE(v.RadioButton4->isChecked()) << "still on credit";
        clica(v.BitBtn29);   // "Marcar Todos"
        clica(v.BitBtn2);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.rows("select N_VENDA, SEQUENCIA, TIPO, NOMCLI from MOVENTREGA"),
                  (QList<QVariantList>{{pedido, 1, "1", "JOSE DA SILVA"}}));
        EXPECT_EQ(env.t.rows("select COD_PRODUTO, QTDE from MOVENTREGA1 order by COD_PRODUTO"),
                  (QList<QVariantList>{{"1", 1.0}, {"4", 3.0}, {"6", 1.0}}));
        EXPECT_EQ(env.t.scalar("select FINAL from MOVIMENTO").toString(), "1") << "delivered whole";
        clica(v.BitBtn3);   // "&Sair"
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(pedido, 0);

    // --- The delivery order printed from "&Retirada", and the delivery confirmed.
    naJanela<TF_Vendas_rm>([&] { clica(w().SpeedButton8); }, [&](TF_Vendas_rm& r, ui::NaTela&) {
        quandoAbrir<TF_Consped_rm>([&](TF_Consped_rm& c, ui::NaTela& t) {
            // Those to deliver, ours the last.
            EXPECT_EQ(c.DBGrid1->rowCount(), 1);
            EXPECT_EQ(ui::gridColumn(*c.DBGrid1, 1), QStringList{QString("%1/1").arg(pedido)});
            EXPECT_EQ(ui::gridColumn(*c.DBGrid2, 1),
                      (QStringList{"GRANITO SAO GABRIEL", "CUBA DE INOX 50X40", "ACABAMENTO MEIA ESQUADRIA"}));
            // "Informar a Data da Entrega": today, confirmed.
            EXPECT_TRUE(c.InformaraDatadaEntrega1->isVisible() && c.InformaraDatadaEntrega1->isEnabled());
            c.InformaraDatadaEntrega1->trigger();
            EXPECT_EQ(t.foco(), c.MaskEdit3);
            EXPECT_EQ(c.MaskEdit3->text(), "18/03/2024");
            clica(c.bt_confirma);
            env.seams.prompts.expectNothingShown();
            EXPECT_EQ(env.t.rows("select TIPO, DT_ENTREGA from MOVENTREGA"), (QList<QVariantList>{{"2", QDateTime(kHoje, {})}}));
            EXPECT_EQ(env.t.scalar("select ROMANEIO from MOVIMENTO").toString(), "1") << "the sale delivered whole";
            EXPECT_EQ(c.DBGrid1->rowCount(), 0) << "none left to deliver";
            // Among those delivered, chosen with a double click.
            clica(c.RadioButton5);
            duploClique(c.DBGrid1, 0);
            return mrOk;
        });
        clica(r.bt_consulta);
        EXPECT_EQ(r.EditNomcli->text(), "JOSE DA SILVA");
        EXPECT_EQ(r.DBGrid1->rowCount(), 3);
        clica(r.bt_imprime);
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(kit::test::emOrdem(textos(previews.last()),
                            {QString("Romaneio de Entrega: %1/1-1").arg(pedido), "JOSE DA SILVA", "RUA DAS PALMEIRAS",
                             "1,00", "GRANITO SAO GABRIEL", "1,00", "CUBA DE INOX 50X40", "3,00",
                             "ACABAMENTO MEIA ESQUADRIA", "Entregue em:", "18/03/2024"}));
        clica(r.bt_sair);
    });

    // --- The first instalment received at the cash desk --------------------
    const QString historico = QString::fromUtf8("PEDIDO Nº %1- JOSE DA SILVA").arg(pedido);
    naJanela<TF_Recebimento>([&] { escolhe({"Financeiro", "Recebimento"}); }, [&](TF_Recebimento& r, ui::NaTela& tela) {
        // The order's number, the document number the sale window showed.
        tela.clica(r.Edit2);
        tela.digita(QString::number(pedido) + "\r");
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(r.EvDBGrid3D2->rowCount(), 3);
        // The first open instalment proposed, today, whole.
        EXPECT_EQ(r.RealEdit3->value(), 306.0);
        EXPECT_EQ(r.MaskEdit1->text(), "18/03/2024");
        // Into the cash box.
        tela.clica(r.DBLookupComboBox1);
        tela.digita("caixa");
        EXPECT_EQ(r.DBLookupComboBox1->currentText(), "CAIXA  CAIXA DA LOJA");
        clica(r.BitBtn2);   // "&Baixar"
        env.seams.prompts.expectNothingShown();
        // The instalment settled, its commission due, the money in the cash
        // book, the credit journal and the cash box's balance.
        EXPECT_EQ(env.t.rows("select SEQU, VALOR_PG, HIST_PGTO from CONTASR order by SEQU"),
                  (QList<QVariantList>{{1, 306.0, "1"}, {2, 0.0, "0"}, {3, 0.0, "0"}}));
        EXPECT_EQ(env.t.rows("select HIST_PGTO, VALOR_PGTO from COMISSOES order by DATA_VENCIMENTO"),
                  (QList<QVariantList>{{"1", 306.0}, {"0", 0.0}, {"0", 0.0}}));
        EXPECT_EQ(env.t.rows("select CONTA, DTLAN, CREDI, HIST from CAIXA"),
                  (QList<QVariantList>{{"CAIXA", QDateTime(kHoje, {}), 306.0, historico}}));
        EXPECT_EQ(env.t.rows("select CONTA, CREDI, PLCON, CODFOR from LANCRE"),
                  (QList<QVariantList>{{"CAIXA", 306.0, "1010", 1}}));
        EXPECT_EQ(saldo("CAIXA"), 30600);
        clica(r.BitBtn3);   // "&Sair"
    });

    // --- Its receipt --------------------------------------------------------
    naJanela<TF_Recibos>([&] { escolhe({"Rotina Diária", "Emissão de Recibos"}); }, [&](TF_Recibos& r, ui::NaTela& tela) {
        clica(r.BitBtn1);   // "Incluir"
        EXPECT_EQ(tela.foco(), r.Edit1);
        quandoAbrir<TF_Pesqclir>([](TF_Pesqclir& d, ui::NaTela& t) {
            t.digita("jose");
            return kit::ui::mrNone;
        });
        clica(r.SpeedButton1);
        EXPECT_EQ(r.Edit1->text(), "1");
        EXPECT_EQ(r.Edit2->text(), "JOSE DA SILVA");
        tela.digita("\r\r");
        ASSERT_EQ(tela.foco(), r.RealEdit1);
        tela.digita("306\r");
        EXPECT_EQ(r.Label4->text(), QString::fromUtf8("TREZENTOS E SEIS REAIS"));
        tela.clica(r.Memo1);
        tela.digita(QString("PARCELA 1 DO PEDIDO %1").arg(pedido));
        clica(r.BitBtn4);   // "Gravar"
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.rows("select NUMERO, CODCLI, CLIENTE, VALOR, HISTORICO, DATA from RECIBO"),
                  (QList<QVariantList>{{1, 1, "JOSE DA SILVA", 306.0, QString("PARCELA 1 DO PEDIDO %1").arg(pedido),
                                        QDateTime(kHoje, {})}}));
        clica(r.BitBtn6);   // "Imprimir"
        ASSERT_EQ(previews.count(), 2);
        EXPECT_TRUE(kit::test::emOrdem(kit::report::pageTexts(previews.last(), 0),
                            {"MARMORARIA PEDRA FORTE LTDA", "RECIBO", "306,00", "Recebi de:", "JOSE DA SILVA",
                             "TREZENTOS E SEIS REAIS", QString("PARCELA 1 DO PEDIDO %1").arg(pedido),
                             QString::fromUtf8("CARIACICA-ES, 18 de Março de 2024"), "27.150.438/0001-02"}));
        clica(r.BitBtn7);   // "Sair"
    });

    // --- A bill entered ------------------------------------------------------
    naJanela<TF_ContasP>([&] { escolhe({"Financeiro", QString::fromUtf8("Lançamentos"), "Contas a Pagar"}); },
                         [&](TF_ContasP& c, ui::NaTela& tela) {
        clica(c.bt_Incluir);
        ASSERT_EQ(tela.foco(), c.ed_Plcon);
        // expense account, supplier, order, date, due date, form, document,
        // amount, history, instalments
        tela.digita("5010\r1\r\r\r18032024\r\rNF 4521\r250\rCHAPAS PARA ESTOQUE\r\r");
        EXPECT_EQ(c.lb_Plano->text(), "COMPRA DE MATERIAL");
        EXPECT_EQ(c.lb_Fornecedor->text(), "GRANITOS DO ESPIRITO SANTO LTDA");
        ASSERT_EQ(tela.foco(), c.bt_Grava);
        env.seams.prompts.answerYes("Confirma a gravação?");
        tela.digita(" ");
        soPerguntou("Confirma a gravação?");
        EXPECT_EQ(env.t.rows("select CODFOR, NOMFOR, PLCON, HIST, PRED, NUMD, DEBIT, HIST1, PC from CONTASP"),
                  (QList<QVariantList>{{"1", "GRANITOS DO ESPIRITO SANTO LTDA", "5010", "COMPRA DE MATERIAL",
                                        QDateTime(kHoje, {}), "NF 4521", 250.0, "CHAPAS PARA ESTOQUE", "0"}}));
        clica(c.bt_Sair);
    });

    // --- ... and paid from the cash box -------------------------------------
    naJanela<TF_Bpagar>([&] { escolhe({"Financeiro", "Pagamentos"}); }, [&](TF_Bpagar& b, ui::NaTela& tela) {
        // The titles due today, the first proposed whole.
        EXPECT_EQ(b.DBGrid1->rowCount(), 1);
        EXPECT_EQ(b.RealEdit1->value(), 250.0);
        EXPECT_EQ(b.MaskEdit3->text(), "18/03/2024");
        EXPECT_EQ(tela.foco(), b.MaskEdit1) << "the cursor in \"Período:\"";
        tela.clica(b.cb_Conta);
        tela.digita("caixa");
        EXPECT_EQ(b.cb_Conta->currentText(), "CAIXA  CAIXA DA LOJA");
        ASSERT_TRUE(b.bt_Confirma->isEnabled());
        env.seams.prompts.answerYes("Confirma a Baixa?");
        clica(b.bt_Confirma);
        soPerguntou("Confirma a Baixa?");
        EXPECT_EQ(env.t.rows("select PC, CREDI, CONTA, DTPAG from CONTASP"),
                  (QList<QVariantList>{{"1", 250.0, "CAIXA", QDateTime(kHoje, {})}}));
        EXPECT_EQ(env.t.rows("select CONTA, DTLAN, DEBIT, HIST, PLCON, NUMD from CAIXA where DEBIT <> 0"),
                  (QList<QVariantList>{{"CAIXA", QDateTime(kHoje, {}), 250.0, "GRANITOS DO ESPIRITO SANTO LTDA",
                                        "5010", "NF 4521"}}));
        EXPECT_EQ(env.t.rows("select CONTA, DEBIT, CODFOR, PLCON from LANDEB"),
                  (QList<QVariantList>{{"CAIXA", 250.0, 1, "5010"}}));
        EXPECT_EQ(saldo("CAIXA"), 30600 - 25000);
        clica(b.bt_Sair);
    });

    // --- The day's statement and cash flow ----------------------------------
    // What came in and what went out, as the journals hold them.
    const double recebido = env.t.scalar("select sum(CREDI) from LANCRE").toDouble();
    const double pago = env.t.scalar("select sum(DEBIT) from LANDEB").toDouble();
    ASSERT_EQ(recebido, 306.0);
    ASSERT_EQ(pago, 250.0);
    using kit::text::money;
    naJanela<TF_Extcon>([&] { escolhe({"Financeiro", QString::fromUtf8("Relatórios do Financeiro"),
                                       "Extratos de Contas Correntes"}); },
                        [&](TF_Extcon& e, ui::NaTela& tela) {
        // Today to today, the whole cash book.
        EXPECT_EQ(e.MaskEdit1->text(), "18/03/2024");
        EXPECT_EQ(e.MaskEdit2->text(), "18/03/2024");
        EXPECT_TRUE(e.ck_CaixaGeral->isChecked());
        clica(e.bt_Imprimir);
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), 3);
        // The day's lines: the instalment in, the bill out, what is left in
        // the cash box; and what is still to come in.
        EXPECT_TRUE(kit::test::emOrdem(textos(previews.last()),
                            {QString::fromUtf8("MOVIMENTO DE CAIXA NO PERÍODO DE:   18/03/2024   ATÉ   18/03/2024"),
                             "Saldo Anterior..............", "0,00",
                             "18/03/2024", historico, "CAIXA", money(recebido), money(recebido),
                             "18/03/2024", "GRANITOS DO ESPIRITO SANTO LTDA", "CAIXA", "NF 4521", money(pago),
                             money(recebido - pago),
                             "TOTAIS................:", money(pago), money(recebido), money(recebido - pago),
                             "Conta.:  12345-6", "0,00", "Conta.:  CAIXA", money(recebido - pago),
                             "Total de Vendas do Dia:", "920,00", "(+) Receber a Vencer....:", "614,00",
                             "(+) Receber Vencidas...:", "0,00", "(+) Saldo das Contas....:", money(recebido - pago),
                             "(-) Pagar a Vencer........:", "0,00", "(-) Pagar Vencidas.......:", "0,00",
                             "Resultado....................:", money(614 + recebido - pago)}));

        // The cash flow of the day: nothing open falls due today any more;
        // the accounts hold what came in less what went out.
        clica(e.ck_Fluxo);
        clica(e.bt_Imprimir);
        ASSERT_EQ(previews.count(), 4);
        EXPECT_EQ(textos(previews.last()).mid(3),
                  (QStringList{QString::fromUtf8("FLUXO DE CAIXA DO PERIODO:   18/03/2024   ATÉ   18/03/2024"),
                               "Hora: 08:30:00", "Saldo das Contas", money(recebido - pago),
                               "Contas a receber antes do periodo:", "0,00",
                               QString::fromUtf8("Contas a pagar antes do período"), "0,00", "Saldo Final",
                               money(recebido - pago)}));

        // The same up to the last instalment: the two still open come in on
        // their days, and the flow ends where the statement's result is.
        tela.clica(e.MaskEdit1);
        tela.digita("\r18052024\r");
        EXPECT_EQ(e.MaskEdit2->text(), "18/05/2024");
        clica(e.bt_Imprimir);
        ASSERT_EQ(previews.count(), 5);
        EXPECT_TRUE(kit::test::emOrdem(textos(previews.last()),
                            {"Saldo das Contas", money(recebido - pago), "18/04/2024", "Contas a Receber", "307,00",
                             "Saldo do Dia", money(recebido - pago + 307), "18/05/2024", "Contas a Receber", "307,00",
                             "Saldo do Dia", money(recebido - pago + 614), "Saldo Final", money(recebido - pago + 614)}));
        clica(e.bt_Sair);
    });
}

// The workshop's side of a sale, and the receipt of its instalment, on a
// workstation showing every control: an order of the demo client with two
// instalments and its delivery order, as the product window saves them;
// from the menus, its first instalment received at the cash desk and the
// receipt "RECIBO" offers then issued and printed for that client; its
// granite top made a production order, whose "&Desenho" stores the
// workshop's drawing on the sale's delivery order.
TEST_F(DiaDoDeposito, TheReceiptOfferedAfterAReceiptAndTheDrawingOfAProductionOrderFromTheMenus)
{
    namespace linhas = kit::test::linhas;
    const int pedido = 70;
    linhas::documentoDeProdutos(pedido, "2", "1", "JOSE DA SILVA")
        .com("TIPO_V", "2").com("TIPO_PGTO", "4").com("VENDEDOR", "CARLOS").com("VALOR", 720.0).com("DATA", kHoje)
        .grava(env.t);
    linhas::itemParaProducao(1, pedido, "1", "1", "GRANITO SAO GABRIEL", 1)
        .com("ID", QVariant()).com("COMPRIMENTO", 2.0).com("LARGURA", 0.6).com("QTDE_M2", 1.2).com("TOTAL_VISTA", 420.0)
        .grava(env.t);
    linhas::itemParaProducao(2, pedido, "2", "6", "CUBA DE INOX 50X40", 1)
        .com("ID", QVariant()).com("TOTAL_VISTA", 300.0).grava(env.t);
    linhas::ordemDeEntrega(5, pedido, 1, "1", "JOSE DA SILVA", kHoje).grava(env.t);
    linhas::itemDeEntrega(1, 5, "1", "GRANITO SAO GABRIEL", 1, 420.0).grava(env.t);
    {
        sales::DadosRecebiveis d;
        d.venda = pedido;
        d.codcli = "1";
        d.nomcli = "JOSE DA SILVA";
        d.data = d.hoje = kHoje;
        d.tipoVenda = sales::kVendaAPrazo;
        d.tipoPagamento = "4";
        d.valor = 720;
        d.plano = {{"1", kHoje, 360}, {"2", kHoje.addMonths(1), 360}};
        d.comissaoVendedor = 3;
        d.vendedor = {"1", "CARLOS"};
        kit::db::Transaction tr(&env.t.db());
        sales::gravaRecebiveis(tr, d);
        tr.commit();
    }
    entraComoAdministrador();
    ASSERT_FALSE(HasFatalFailure());

    // --- The first instalment at the cash desk, and its receipt ----------
    naJanela<TF_Recebimento>([&] { escolhe({"Financeiro", "Recebimento"}); }, [&](TF_Recebimento& r, ui::NaTela& tela) {
        tela.clica(r.Edit2);
        tela.digita(QString::number(pedido) + "\r");
        EXPECT_EQ(r.EvDBGrid3D2->rowCount(), 2);
        EXPECT_EQ(r.RealEdit3->value(), 360.0);
        tela.clica(r.DBLookupComboBox1);
        tela.digita("caixa");
        clica(r.BitBtn2);   // "&Baixar"
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.rows("select SEQU, VALOR_PG, HIST_PGTO from CONTASR order by SEQU"),
                  (QList<QVariantList>{{1, 360.0, "1"}, {2, 0.0, "0"}}));

        // "RECIBO": a new receipt for the client just served, ready for the amount.
        quandoAbrir<TF_Recibos>([&](TF_Recibos& rec, ui::NaTela& t) {
            EXPECT_EQ(rec.Edit1->text(), "1");
            EXPECT_EQ(rec.Edit2->text(), "JOSE DA SILVA");
            EXPECT_EQ(t.foco(), rec.RealEdit1);
            t.digita("360\r");
            EXPECT_EQ(rec.Label4->text(), QString::fromUtf8("TREZENTOS E SESSENTA REAIS"));
            t.clica(rec.Memo1);
            t.digita(QString("PARCELA 1 DO PEDIDO %1").arg(pedido));
            clica(rec.BitBtn4);   // "Gravar"
            env.seams.prompts.expectNothingShown();
            clica(rec.BitBtn6);   // "Imprimir"
            clica(rec.BitBtn7);   // "Sair"
            return kit::ui::mrNone;
        });
        ASSERT_TRUE(r.BitBtn7->isVisible());
        clica(r.BitBtn7);   // "RECIBO"
        clica(r.BitBtn3);   // "&Sair"
    });
    EXPECT_EQ(env.t.rows("select NUMERO, CODCLI, CLIENTE, VALOR, HISTORICO from RECIBO"),
              (QList<QVariantList>{{1, 1, "JOSE DA SILVA", 360.0, QString("PARCELA 1 DO PEDIDO %1").arg(pedido)}}));
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(kit::test::emOrdem(kit::report::pageTexts(previews.last(), 0),
                                   {"RECIBO", "360,00", "Recebi de:", "JOSE DA SILVA", "TREZENTOS E SESSENTA REAIS",
                                    QString("PARCELA 1 DO PEDIDO %1").arg(pedido)}));

    // --- The granite top made a production order, and its drawing --------
    QTemporaryDir pasta;
    QImage desenho(16, 8, QImage::Format_RGB32);
    desenho.fill(Qt::darkGray);
    const QString arquivo = pasta.filePath("bancada.jpg");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kit::image::encodeJpeg(desenho));
    }
    TF_OsBS::escolhaDeArquivo = [&](const QString&) { return arquivo; };
    struct Esquece {
        ~Esquece() { TF_OsBS::escolhaDeArquivo = nullptr; }
    } esquece;
    naJanela<TF_Ordprod>([&] { escolhe({QString::fromUtf8("Rotina Diária"), QString::fromUtf8("Ordem de Produção(Serviço)")}); },
                         [&](TF_Ordprod& o, ui::NaTela& tela) {
        // The open order, its granite top first: one piece of 2,00 x 0,60.
        ASSERT_EQ(o.Qy_Movimento.fieldByName("CODIGO").asInt(), pedido);
        ASSERT_EQ(o.DBGrid2->rowCount(), 2);
        auto campo = [&](QWidget* w, const QString& valor) {
            ASSERT_EQ(tela.foco(), w) << nome(tela.foco());
            tela.tecla(Qt::Key_End);
            tela.digita("\b\b\b\b\b\b\b" + valor + "\r");
        };
        tela.clica(o.RealEdit1);
        campo(o.RealEdit1, "1");
        campo(o.RealEdit2, "2");
        campo(o.RealEdit3, "0,6");
        env.seams.prompts.answerYes(ordprod::kConfirmaGravacao);
        clica(o.BitBtn1);   // "Confirma"
        soPerguntou(ordprod::kConfirmaGravacao);
        clica(o.BitBtn2);   // "Gerar Ord. Prod."
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(env.t.rows("select N_VENDA, SEQUENCIA from MOVIPRO"), (QList<QVariantList>{{pedido, 1}}));
        clica(o.BitBtn3);   // "Visualizar"
        ASSERT_TRUE(o.Panel1->isVisible());
        ASSERT_TRUE(o.BitBtn12->isVisible());
        quandoAbrir<TF_OsBS>([&](TF_OsBS& d, ui::NaTela&) {
            // The sale's delivery order, its granite top.
            EXPECT_EQ(ui::gridColumn(*d.DBGrid1, 0), QStringList{"5"});
            EXPECT_EQ(ui::gridColumn(*d.DBGrid2, 1), QStringList{"GRANITO SAO GABRIEL"});
            env.seams.prompts.answerYes("Deseja gravar este arquivo?");
            clica(d.SpeedButton3);   // "Selecionar e Gravar Imagem"
            soPerguntou("Deseja gravar este arquivo?");
            EXPECT_FALSE(d.Image1->pixmap().isNull());
            EXPECT_TRUE(d.Button3->isEnabled());
            clica(d.Button1);   // "Sair"
            return kit::ui::mrNone;
        });
        clica(o.BitBtn12);   // "&Desenho"
        clica(o.BitBtn11);   // the panel's "Sair"
        clica(o.BitBtn4);    // "&Sair"
    });
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(env.t.rows("select PEDIDO from OSI"), (QList<QVariantList>{{5}}));
    EXPECT_EQ(env.t.scalar("select IMAGEM from OSI").toByteArray(), lido.readAll());
}

// A top of granite sold by area, from "&Vendas Produtos": the commission
// shown while the quote is typed is the one its save stores and shows after
// it; the quote printed and, made a cash order, its sale confirmation list
// each item with the quantity, unit and price the window showed (the top as
// 1,32 M2 at 350,00, not as linear metres of a service nobody chose).
TEST_F(DiaDoDeposito, AProductOrderShowsItsCommissionAndIsConfirmedAsTheWindowShowedIt)
{
    entraComoAdministrador();
    ASSERT_FALSE(HasFatalFailure());
    naJanela<TF_Vendas>([&] { clica(w().SpeedButton1); }, [&](TF_Vendas& v, ui::NaTela& tela) {
        novoDoJose(v, tela);
        ASSERT_FALSE(HasFatalFailure());
        // A top of 2,20 x 0,60 of granite at 350,00 the square metre, and a sink.
        item(v, tela, "sao gabriel", "\b\b\b\b\b\b1\r\b\b\b\b\b\b2,2\r\b\b\b\b\b\b0,6\r\r");
        item(v, tela, "cuba", "\b\b\b\b\b\b1\r");
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 5), (QStringList{"1,32", "1,00"}));
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 6), (QStringList{"350,00", "320,00"}));
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 7), (QStringList{"462,00", "320,00"}));
        // 3 % of each: 13,86 and 9,60, though no payment kind is chosen yet.
        EXPECT_EQ(v.RealEdit8->text().trimmed(), "23,46");
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        EXPECT_EQ(centavos("select COMISSAO_VEN from MOVIMENTO"), 2346);
        EXPECT_EQ(v.RealEdit8->text().trimmed(), "23,46") << "as stored";
        // Each item stored with its own unit and no service it was not given.
        EXPECT_EQ(env.t.rows("select UM, coalesce(UN, ''), coalesce(ITEM_SERV, 0), QTDE_M2, PRECO_UNIT "
                             "from MOVIMENTO1 order by TOTAL_VISTA desc"),
                  (QList<QVariantList>{{"M2", "", 0, 1.32, 350.0}, {"PC", "", 0, 1.0, 320.0}}));

        // The quote printed: the top by its measures and area, the sink by the piece.
        {
            const int antes = previews.count();
            clica(v.BitBtn6);
            env.seams.prompts.expectNothingShown();
            ASSERT_EQ(previews.count(), antes + 1);
            const QStringList orcamento = textos(previews.last());
            EXPECT_TRUE(kit::test::emOrdem(orcamento, {"ORÇAMENTO", "Qtde.:", "Descrição:", "Comp.:", "Larg.:", "M2",
                                                       "Und.:", "Vl.Unit.", "Vl. Total", "1,00",
                                                       "GRANITO SAO GABRIEL - ", "2,200", "X", "0,600", "1,32", "M2",
                                                       "350,00", "462,00", "1,00", "CUBA DE INOX 50X40 - ", "1,00",
                                                       "PC", "320,00", "320,00", "Sub Total..........:", "782,00"}))
                << orcamento.join(" | ").toStdString();
            EXPECT_FALSE(orcamento.contains("ML"));
        }
        // Altered into a cash order.
        clica(v.BitBtn4);
        ASSERT_EQ(v.ModoEdicao(), "2");
        clica(v.RadioButton2);
        clica(v.RadioButton3);
        ASSERT_EQ(tela.foco(), v.pagamento->Panel17->ComboBox3);
        tela.digita("dinheiro");
        clica(v.pagamento->Panel17->Button3);   // "OK"
        EXPECT_EQ(v.RealEdit8->text().trimmed(), "23,46");
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        EXPECT_EQ(env.t.rows("select TIPO, TIPO_V, VALOR from MOVIMENTO"), (QList<QVariantList>{{"2", "1", 782.0}}));
        EXPECT_EQ(centavos("select COMISSAO_VEN from MOVIMENTO"), 2346);
        EXPECT_EQ(v.RealEdit8->text().trimmed(), "23,46");

        // "&Imprimir": the sale confirmation, as the window showed the items.
        const int antes = previews.count();
        clica(v.BitBtn6);
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), antes + 1);
        const QStringList confirmacao = textos(previews.last());
        EXPECT_TRUE(kit::test::emOrdem(confirmacao,
                                       {"PEDIDO", "Nome do Cliente:", "JOSE DA SILVA", "Qtde", "Descrição:", "Und.:",
                                        "Vlr.Unit.", "Vl. Total", "1,32", "GRANITO SAO GABRIEL - ", "M2", "350,000",
                                        "462,00", "1,00", "CUBA DE INOX 50X40 - ", "PC", "320,000", "320,00",
                                        "Sub Total..........:", "782,00", "Valor Total..............:", "782,00",
                                        "Forma  Pgto:", "DINHEIRO"}))
            << confirmacao.join(" | ").toStdString();
        EXPECT_FALSE(confirmacao.contains("ML"));
        clica(v.BitBtn3);   // "&Sair"
    });
}


// The demo's labour, COLOCACAO DE BANCADA, is sold by the unit: the window
// asks its quantity alone, and the order's sale confirmation prints it as
// the window showed it, 1,00 UN at 95,00 (the unit price with the three
// decimals it prints every unit price with).
TEST_F(DiaDoDeposito, TheLabourItemIsConfirmedAsTheWindowShowedIt)
{
    entraComoAdministrador();
    ASSERT_FALSE(HasFatalFailure());
    naJanela<TF_Vendas>([&] { clica(w().SpeedButton1); }, [&](TF_Vendas& v, ui::NaTela& tela) {
        novoDoJose(v, tela);
        ASSERT_FALSE(HasFatalFailure());
        item(v, tela, "colocacao", "\b\b\b\b\b\b1\r");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 2), QStringList{"1,00"});
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 6), QStringList{"95,00"});
        EXPECT_EQ(ui::gridColumn(*v.DBGrid1, 7), QStringList{"95,00"});
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        // Altered into a cash order.
        clica(v.BitBtn4);
        ASSERT_EQ(v.ModoEdicao(), "2");
        clica(v.RadioButton2);
        clica(v.RadioButton3);
        ASSERT_EQ(tela.foco(), v.pagamento->Panel17->ComboBox3);
        tela.digita("dinheiro");
        clica(v.pagamento->Panel17->Button3);   // "OK"
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");

        const int antes = previews.count();
        clica(v.BitBtn6);   // "&Imprimir": the sale confirmation
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), antes + 1);
        const QStringList confirmacao = textos(previews.last());
        const int i = confirmacao.indexOf("COLOCACAO DE BANCADA - ");
        ASSERT_GT(i, 0) << confirmacao.join(" | ").toStdString();
        EXPECT_EQ(confirmacao.mid(i - 1, 5), (QStringList{"1,00", "COLOCACAO DE BANCADA - ", "UN", "95,000", "95,00"}))
            << confirmacao.join(" | ").toStdString();
        clica(v.BitBtn3);   // "&Sair"
    });
}

// A quote of a granite top and a sink from "&Vendas Produtos", its granite
// replaced by another while it is altered into a cash order, through the
// window's own pop-up entries a workstation with every control shows; then
// the order's packing list and its measurement worksheet, each previewed
// with the items as the window holds them.
TEST_F(DiaDoDeposito, AMaterialIsSubstitutedAndTheOrdersPackingListAndWorksheetPrinted)
{
    // This depot prints packing lists of its product orders (a setting no
    // window edits; the demo leaves it off).
    env.t.exec("update PARAM set ROMANEIO = '1'");
    entraComoAdministrador();
    ASSERT_FALSE(HasFatalFailure());
    naJanela<TF_Vendas>([&] { clica(w().SpeedButton1); }, [&](TF_Vendas& v, ui::NaTela& tela) {
        novoDoJose(v, tela);
        ASSERT_FALSE(HasFatalFailure());
        item(v, tela, "sao gabriel", "\b\b\b\b\b\b1\r\b\b\b\b\b\b2\r\b\b\b\b\b\b0,6\r\r");
        item(v, tela, "cuba", "\b\b\b\b\b\b1\r");
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        EXPECT_EQ(env.t.scalar("select VALOR from MOVIMENTO").toDouble(), 740.0);   // 1,20 M2 at 350,00 and 320,00

        // "Al&terar": "Substituir Material", the new granite typed in the
        // exchange search and taken with a double click, then "Con&firma".
        clica(v.BitBtn4);
        ASSERT_EQ(v.ModoEdicao(), "2");
        escolhe(v.PopupMenu1, "SubstituirMaterial1");
        ASSERT_TRUE(v.Panel15->isVisible());
        EXPECT_EQ(v.Edit26->text(), "1");
        quandoAbrir<TF_Pestroca>([](TF_Pestroca& s, ui::NaTela& t) {
            EXPECT_EQ(t.foco(), s.Edit1);
            t.digita("itaunas");
            EXPECT_EQ(s.DBGrid1->rowCount(), 1);
            duploClique(s.DBGrid1, 0);
            return mrOk;
        });
        clica(v.SpeedButton6);
        EXPECT_EQ(v.Edit27->text(), "2");
        EXPECT_EQ(v.Edit25->text(), "GRANITO BRANCO ITAUNAS");
        clica(v.BitBtn22);   // "Con&firma"
        env.seams.prompts.expectNothingShown();
        clica(v.BitBtn24);   // "&Fechar"
        EXPECT_FALSE(v.Panel15->isVisible());

        // Made a cash order and saved: the top at the new granite's price.
        clica(v.RadioButton2);
        clica(v.RadioButton3);
        ASSERT_EQ(tela.foco(), v.pagamento->Panel17->ComboBox3);
        tela.digita("dinheiro");
        clica(v.pagamento->Panel17->Button3);   // "OK"
        env.seams.prompts.answerYes("Confirma a Gravação?");
        clica(v.BitBtn2);
        soPerguntou("Confirma a Gravação?");
        ASSERT_EQ(v.ModoEdicao(), "");
        EXPECT_EQ(env.t.rows("select COD_PRODUTO, PRECO_UNIT, TOTAL_VISTA, PR_CUSTO from MOVIMENTO1 "
                             "order by TOTAL_VISTA desc"),
                  (QList<QVariantList>{{"2", 420.0, 504.0, 220.0}, {"6", 320.0, 320.0, 180.0}}));
        EXPECT_EQ(env.t.rows("select TIPO, VALOR from MOVIMENTO"), (QList<QVariantList>{{"2", 824.0}}));
        const QString numero = v.Edit1->text();

        // "Impressão de Romaneio [sem ordem de produção]": the packing list.
        int antes = previews.count();
        escolhe(v.PopupMenu1, "ImpressodeRomaneiosemordemdeproduo1");
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), antes + 1);
        const QStringList romaneio = textos(previews.last());
        EXPECT_TRUE(kit::test::emOrdem(romaneio, {"MARMORARIA PEDRA FORTE LTDA", "PEDIDO", "Numero.: " + numero,
                                                  "Romaneio de Entrega", "JOSE DA SILVA", "1,00",
                                                  "GRANITO SAO GABRIEL", "M2", "2,00", "X", "0,60", "1,00",
                                                  "CUBA DE INOX 50X40", "PC", "CARLOS"}))
            << romaneio.join(" | ").toStdString();

        // "Planilha para Medição": the worksheet, the sizes sold and no prices.
        antes = previews.count();
        escolhe(v.PopupMenu1, "PlanilhaparaMedio1");
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), antes + 1);
        const QStringList planilha = textos(previews.last());
        const QString kCaixa = "|_________|";   // where the measurer writes
        EXPECT_TRUE(kit::test::emOrdem(planilha, {"PEDIDO", "MARMORARIA PEDRA FORTE LTDA", "18/03/2024",
                                                  "Numero.: " + numero, "Planilha para Medição", "Validade..: 28/03/2024",
                                                  "JOSE DA SILVA", "1,00", " - GRANITO SAO GABRIEL", "M2", "2,000", "X",
                                                  "0,600", "1,200", kCaixa, "1,00", " - CUBA DE INOX 50X40", "PC"}))
            << planilha.join(" | ").toStdString();
        EXPECT_FALSE(planilha.contains("420,00") || planilha.contains("824,00")) << "no prices";
        EXPECT_TRUE(v.ImprimeMedicao.isEmpty());
        clica(v.BitBtn3);   // "&Sair"
    });
}
