// The price table window: its product filters and its four printouts.
#include "app/U_Abertura.h"
#include "kit/report/TestPreview.h"
#include "stock/U_Precos.h"
#include "data/Sessao.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using kit::report::Document;
using kit::report::pageTexts;
using kit::test::AppEnv;
using kit::test::comS;
namespace linhas = kit::test::linhas;

namespace {

// Same text as the constructor writes to EMPRESA, because every expected page starts with it;
// change both together.
const QString kEmpresa = "MARMORARIA PEDRA BELA";
const QString kData = "12/12/2026";   // the test clock
// Expected on the two sheets headed "Relação de Custos"; the price table and the resale control
// sheet carry the date without the time.
const QString kHora = "09:30:15";

// Filled by position in braces, so the order of the fields is part of its use: a field added
// anywhere but at the end shifts the values in every test.
struct Produto {
    int codigo;
    QString descricao;
    // The tests use "1" for raw material, "2" for resale, "3" for services, "4" for labour and "5"
    // for a deactivated product, which the lists leave out.
    QString linha = "2";
    QString grupo, fornecedor, marca, fabricante;
    // Keyed by database column name. A column left out here stays unset unless the base row fills
    // it, and the sheets then print no text for it.
    QVariantMap valores = {};   // other columns
};

// Fills the tables and captures the printouts for the tests below. The order is rows first, then
// entra(), then env.abre() with the checks inside its callback, so the window finds its data when
// it opens.
class Precos : public kit::test::StockFixture<AppEnv> {
protected:
    kit::report::TestPreviewHost previews;

    Precos()
    {
        env.addUser("00001", "ANA", "SENHA1", "N", comS({57}));
        // An update, not an insert: it relies on the database already holding the company row.
        env.t.exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BELA'");
    }

    void produto(const Produto& p)
    {
        kit::test::Linha linha = linhas::produto(p.codigo, p.descricao)
                                     .com("LINHA", p.linha)
                                     .com("GRUPO", p.grupo)
                                     .com("FORNECEDOR", p.fornecedor)
                                     .com("MARCA", p.marca)
                                     .com("C_FABRICANTE", p.fabricante);
        // Runs after the named columns, so a test can add any further column of the product
        // without a new field in Produto.
        for (auto it = p.valores.begin(); it != p.valores.end(); ++it) linha.com(it.key(), it.value());
        insere(linha);
    }

    // Any table name other than "EURO" is stored as a dollar quote.
    void cotacao(const QString& tabela, int codigo, const QString& data, double valor)
    {
        // The text must be day/month/year with two-digit day and month; anything else gives an
        // invalid QDate.
        const QDate dia = QDate::fromString(data, "dd/MM/yyyy");
        insere(tabela == "EURO" ? linhas::euro(codigo, dia, valor) : linhas::dolar(codigo, dia, valor));
    }

    // ANA logged in on the main window, whose menu opens the window.
    void entra()
    {
        // The login acts on the main window, so that window has to be started first.
        env.startMainWindow();
        env.login("SENHA1");
    }

    // Keeps the order of the query, so comparing the result checks sorting as well as filtering.
    // It leaves the cursor at the end, so a test that needs a current record must position it
    // again.
    static QList<int> codigos(kit::db::Query& q)
    {
        QList<int> out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("CODIGO").asInt();
        return out;
    }

    // Picks an entry as a user would. Setting the index from code does not make Qt emit activated,
    // so the signal is sent by hand for handlers that listen to it. A text that is not found fails
    // the test, but ASSERT_GE leaves just this helper and the caller carries on.
    static void escolhe(QComboBox* box, const QString& texto)
    {
        const int i = box->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }

    // Expects exactly one preview since the last previews.clear(), so a test that prints several
    // times must clear between prints.
    const Document& unico()
    {
        EXPECT_EQ(previews.count(), 1);
        return previews.last();
    }
};

}  // namespace

// The product list follows the look-up boxes, the line filter and, at the
// next rebuild, the order option; the printout (04) is for resale products.
TEST_F(Precos, ProductListFollowsLookupsLineAndOrder)
{
    insere(linhas::descricao("GRUPOS", 1, "GRANITOS"));
    insere(linhas::descricao("GRUPOS", 2, "CUBAS"));
    insere(linhas::fornecedor(1, "PEDREIRA D'OESTE").com("TIPO", "2"));
    insere(linhas::fornecedor(2, "ACOS SUL").com("TIPO", "2"));
    insere(linhas::descricao("MARCAS", 1, "TRAMONTINA"));
    // The F- numbers and the codes run differently from the descriptions across these products, so
    // a change of order is visible in the resale list.
    produto({1, "GRANITO PRETO", "1", "GRANITOS", "PEDREIRA D'OESTE", "", "F-300"});
    produto({2, "CUBA INOX", "2", "CUBAS", "ACOS SUL", "TRAMONTINA", "F-100"});
    produto({3, "ARGAMASSA", "2", "CUBAS", "PEDREIRA D'OESTE", "", "F-200"});
    produto({4, "COLOCACAO", "4", "", "", "", ""});
    produto({5, "BRANCO ANTIGO", "5", "GRANITOS", "PEDREIRA D'OESTE", "", ""});   // deactivated

    entra();

    env.abre("ControledeNF1Click", F_Precos, [&](TF_Precos& w) {
        EXPECT_EQ(w.windowTitle(), "Tabela de Preços");
        // By description: ARGAMASSA, COLOCACAO, CUBA INOX, GRANITO PRETO. Product 5 is missing
        // because it is deactivated.
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{3, 4, 2, 1}));

        escolhe(w.DBLookupComboBox1, "GRANITOS");
        // Product 5 is in GRANITOS too, so this also shows that the group filter does not bring
        // deactivated products back.
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{1}));
        // A supplier empties the group; a name with a quote selects as any other.
        escolhe(w.DBLookupComboBox2, "PEDREIRA D'OESTE");
        EXPECT_EQ(w.DBLookupComboBox1->currentIndex(), -1);
        // Product 3 belongs to CUBAS, so it could not appear if the earlier group still applied.
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{3, 1}));

        // The order takes effect at the next rebuild only.
        w.RadioButton6->click();
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{3, 1}));
        w.RadioButton4->click();   // "Produto de Revenda" empties the boxes
        EXPECT_EQ(w.DBLookupComboBox2->currentIndex(), -1);
        // By description this would be {3, 2}; the reversed pair shows that the order chosen one
        // click earlier now applies.
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{2, 3}));

        escolhe(w.DBLookupComboBox3, "TRAMONTINA");
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{2}));
        // Escape empties the box and lists the line again.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack and the checks can follow at once.
        QCoreApplication::sendEvent(w.DBLookupComboBox3, &esc);
        EXPECT_EQ(w.DBLookupComboBox3->currentIndex(), -1);
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{2, 3}));

        w.RadioButton3->click();
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{1}));

        // (04) selects its page and the resale line, with empty boxes.
        escolhe(w.DBLookupComboBox1, "GRANITOS");
        w.RadioButton13->click();
        // Tab pages count from 0, so option 04 is index 3 and option 02 is index 1.
        EXPECT_EQ(w.PageControl1->currentIndex(), 3);
        EXPECT_TRUE(w.RadioButton4->isChecked());
        EXPECT_EQ(w.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{2, 3}));
        w.RadioButton11->click();
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
    });
}

// The cost list converts a dollar or euro cost at the latest quote, takes
// the taxes on the registered cost, and keeps both totals to the cent.
TEST_F(Precos, CostListConvertsAtTheLatestQuoteAndTotalsToTheCent)
{
    // The older quote is there to be passed over: at 4.80 the unit cost would print as 48,00
    // instead of 50,00.
    cotacao("DOLAR", 1, "01/12/2026", 4.80);
    cotacao("DOLAR", 2, "10/12/2026", 5.00);
    cotacao("EURO", 1, "10/12/2026", 6.00);
    // Cost 10 x 5.00 = 50. IPI is 10% of the registered 10, not of the converted 50, so it adds 1:
    // (50 + 2 freight + 1) x 3 = 159,00.
    produto({1, "CUBA DOLAR", "2", "", "", "", "D-1",
             {{"ORIGEM", "2"}, {"CUSTO", 10.0}, {"FRETE", 2.0}, {"IPI", 10.0}, {"ICMS_D", 0.0}, {"SALDO_M2", 3.0}}});
    produto({2, "CUBA EURO", "2", "", "", "", "E-1",
             {{"ORIGEM", "3"}, {"CUSTO", 2.0}, {"FRETE", 0.0}, {"IPI", 0.0}, {"ICMS_D", 0.0}, {"SALDO_M2", 1.0}}});
    // 0.333 x 1 and 0.333 x 1: each line 0.33, so the totals add 0.66.
    produto({3, "DISCO A", "2", "", "", "", "R-1",
             {{"ORIGEM", "1"}, {"CUSTO", 0.333}, {"FRETE", 0.0}, {"ICMS_D", 0.0}, {"SALDO_M2", 1.0}}});
    // ICMS of 10% on 0.333 gives 0.3663, printed as 0,37, while the unit cost column still shows
    // 0,33.
    produto({4, "DISCO B", "2", "", "", "", "R-2",
             {{"ORIGEM", "1"}, {"CUSTO", 0.333}, {"FRETE", 0.0}, {"ICMS_D", 10.0}, {"SALDO_M2", 1.0}}});

    entra();

    env.abre("ControledeNF1Click", F_Precos, [&](TF_Precos& w) {
        w.RadioButton12->click();
        // Hiding the column does not take freight out of the sum: the 159,00 below still includes
        // it.
        w.CheckBox6->setChecked(false);   // no freight column
        w.SpeedButton5->click();
        const Document& doc = unico();
        // Fatal on purpose, since pages[0] is read next.
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.pages[0].size, QSizeF(210, 297));
        // Texts in the order they are printed, rows by description. Unrounded lines would total
        // 32.666 and print 32,67, so the 32,66 proves that each line is rounded before it is
        // added.
        const QStringList esperado =
            QStringList{kEmpresa, "Pag.: 1", kData, kHora, "Relação de Custos", "Nº Fab.", "Descrição", "Saldo",
                        "Custo Un.", "Custo Total"} +
            QStringList{"D-1", "CUBA DOLAR", "3,00", "50,00", "159,00"} +
            QStringList{"E-1", "CUBA EURO", "1,00", "12,00", "12,00"} +
            QStringList{"R-1", "DISCO A", "1,00", "0,33", "0,33"} +
            // 0.333 + 0.0333 of ICMS
            QStringList{"R-2", "DISCO B", "1,00", "0,33", "0,37"} +
            // 30 + 2 + 0.33 + 0.33 at stored cost; 159 + 12 + 0.33 + 0.37
            QStringList{"TOTAIS", "32,66", "171,70"};
        EXPECT_EQ(pageTexts(doc, 0), esperado);
    });
}

// Options 01, 02 and 04 with their column boxes; an empty list prints the
// heading alone.
TEST_F(Precos, PriceCompleteAndControlSheetsPrintTheirColumns)
{
    // PREV60 is a stored zero and prints 0,00, unlike the unset columns of product 2, which print
    // nothing. PREV90 checks the thousands point: 1.234,50.
    produto({1, "CUBA INOX", "2", "CUBAS", "", "TRAMONTINA", "F-100",
             {{"UN", "PC"}, {"SALDO_M2", 4.0}, {"PREV15", 1.0}, {"PREV30", 2.0}, {"PREV60", 0.0}, {"PREV90", 1234.5},
              {"VL_VENDA", 199.9}, {"CUSTO", 100.0}, {"FRETE", 5.0}, {"GANHO", 30.0}, {"AD_DESCONTO", 2.0},
              {"PERDA", 1.0}, {"COMISSAO1", 3.0}, {"ICMS_D", 18.0}}});
    // A labour product gets other labels on the complete sheet: its cost stands under "Custo
    // Colocação:" and its PERDA of 10 under "Custo:".
    produto({2, "COLOCACAO PIA", "4", "", "", "", "M-1", {{"CUSTO", 40.0}, {"PERDA", 10.0}}});

    entra();

    env.abre("ControledeNF1Click", F_Precos, [&](TF_Precos& w) {
        // No print option is clicked before this, so the first sheet also shows that option 01 is
        // the one preselected.
        w.CheckBox3->setChecked(false);   // no cash price
        w.SpeedButton5->click();
        const Document& tabela = unico();
        EXPECT_EQ(tabela.pages[0].size, QSizeF(215.9, 279.4));   // letter
        EXPECT_EQ(pageTexts(tabela, 0),
                  (QStringList{kEmpresa, "Pag.: 1", kData, "Tabela de Preços", "Nº Fabricante", "Descrição", "UN",
                               "Saldo", "Prev_15", "Prev_30", "Prev_60", "Prev_90", "M-1", "COLOCACAO PIA", "F-100",
                               "CUBA INOX", "PC", "4,00", "1,00", "2,00", "0,00", "1.234,50"}));

        // Drops the sheet already checked, so that unico() counts one again.
        previews.clear();
        w.RadioButton11->click();
        w.SpeedButton5->click();
        EXPECT_EQ(pageTexts(unico(), 0),
                  (QStringList{kEmpresa, "Pag.: 1", kData, kHora, "Relação de Custos", "Nº Fab.", "Descrição", "Marca",
                               "Grupo"} +
                   QStringList{"M-1", "COLOCACAO PIA", "Custo Colocação:", "40,00", "Frete:", "Ganho (Margem):",
                               "Desconto:", "Preço de Venda:", "Custo:", "10,00", "Comissão:", "Imposto:", "Saldo:"} +
                   QStringList{"F-100", "CUBA INOX", "TRAMONTINA", "CUBAS", "Custo Unitário:", "100,00", "Frete:",
                               "5,00", "Ganho (Margem):", "30,00", "Desconto:", "2,00", "Preço de Venda:", "199,90",
                               "Perda:", "1,00", "Comissão:", "3,00", "Imposto:", "18,00", "Saldo:", "4,00"}));

        previews.clear();
        w.RadioButton13->click();   // resale products only
        w.CheckBox15->setChecked(false);
        w.SpeedButton5->click();
        EXPECT_EQ(pageTexts(unico(), 0),
                  (QStringList{kEmpresa, "Pag.: 1", kData, "Controle de Produtos de Revenda", "Nº Fabricante",
                               "Descrição", "Pr. Venda", "Saldo", "Quantidade", "F-100", "CUBA INOX", "199,90", "4,00",
                               "|__________|"}));

        previews.clear();
        // Changing the line after picking option 04 keeps that sheet selected, so the same heading
        // prints over an empty list.
        w.RadioButton3->click();   // no raw material registered
        w.SpeedButton5->click();
        EXPECT_EQ(pageTexts(unico(), 0),
                  (QStringList{kEmpresa, "Pag.: 1", kData, "Controle de Produtos de Revenda", "Nº Fabricante",
                               "Descrição", "Pr. Venda", "Saldo", "Quantidade"}));
    });
}

// With every control shown, the services and labour lines and the tax
// columns of the cost list are offered and work.
TEST_F(Precos, EveryControlShowsTheServiceAndLabourLinesAndTheTaxColumns)
{
    // One product in each line, so every line button should list exactly one code.
    produto({1, "GRANITO", "1", "", "", "", "G-1"});
    produto({2, "POLIMENTO", "3", "", "", "", "S-1"});
    produto({3, "COLOCACAO", "4", "", "", "", "M-1"});
    produto({4, "CUBA", "2", "", "", "", "D-1",
             {{"ORIGEM", "1"}, {"CUSTO", 10.0}, {"FRETE", 2.0}, {"IPI", 10.0}, {"ICMS_D", 5.0}, {"SALDO_M2", 3.0}}});
    entra();
    kit::ui::test::ControlesComTodos controles({"RadioButton5", "RadioButton15", "CheckBox7", "CheckBox8"});
    for (const bool completos : {false, true}) {
        // Set before the window opens; each pass opens it anew, first with the reduced set of
        // controls and then with all of them.
        data::sessao().controlesCompletos = completos;
        env.abre("ControledeNF1Click", F_Precos, [&](TF_Precos& w) {
            // Every page in turn.
            QStringList mostrados;
            // Controls on a tab page that is not current are not visible, so the names have to be
            // gathered page by page.
            for (int i = 0; i < w.PageControl1->count(); ++i) {
                w.PageControl1->setCurrentIndex(i);
                mostrados += kit::ui::test::controlesMostrados(w);
            }
            // Controls outside the tabs are found again on every page.
            mostrados.removeDuplicates();
            controles.confere(mostrados, completos);
            // Leaves the callback, not the test: the loop goes on to the second pass.
            if (!completos) return;

            w.RadioButton5->click();
            EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{2}));
            w.RadioButton15->click();
            EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{3}));

            // Back to resale, because the labour line is still selected and the cost list prints
            // the products listed.
            w.RadioButton4->click();
            w.RadioButton12->click();
            // The tax boxes start unticked, so one click each turns their columns on; the freight
            // box is left alone and its column prints too.
            EXPECT_FALSE(w.CheckBox7->isChecked());
            EXPECT_FALSE(w.CheckBox8->isChecked());
            w.CheckBox7->click();
            w.CheckBox8->click();
            w.SpeedButton5->click();
            // IPI 10% and ICMS 5% of the cost 10; (10 + 2 + 1 + 0,50) x 3.
            EXPECT_EQ(pageTexts(unico(), 0),
                      (QStringList{kEmpresa, "Pag.: 1", kData, kHora, "Relação de Custos", "Nº Fab.", "Descrição", "IPI", "ICMS",
                                   "Saldo", "Custo Un.", "Frete", "Custo Total", "D-1", "CUBA", "1,00", "0,50", "3,00",
                                   "10,00", "2,00", "40,50", "TOTAIS", "30,00", "40,50"}));
        });
    }
}
