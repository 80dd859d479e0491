// The product and service quote and order search: what each user sees, the
// filters of the type buttons and boxes, the yellow rows, and the document
// loaded into the product window however the search closes.
#include "data/Sessao.h"
#include "orders/U_Consped.h"
#include "sales/CarregadorDocumento.h"
#include "support/Fixtures.h"

#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

// The product window as the search sees it.
class Janela : public kit::ui::Form, public sales::CarregadorDocumento {
public:
    std::optional<sales::DocumentoCarregado> carregado;
    // Counts the searches that closed with no document to hand over; `carregado` then stays as it
    // was.
    int vazios = 0;
    void carregaDocumento(const sales::DocumentoCarregado& d) override { carregado = d; }
    void semDocumento() override { ++vazios; }
};

// Seeds nine documents chosen so that the filters separate them, and logs in ANA, who sees every
// seller. Type 1 rows are quotes and type 2 orders; 2 and 9 are worth 0, 6 is a loss, and 7 is a
// slab document by its ID. A test opens the search through pesquisa(), and the window reports to
// `janela` when it closes. The expected lists depend on these rows, so a change here reaches many
// tests.
struct Consped : kit::test::SalesFixture<> {
    Janela janela;
    int usuarios = 0;

    Consped()
    {
        auto doc = [this](int codigo, const char* tipo, const char* vendedor, const char* nome, double valor,
                          QDate data) {
            return linhas::documentoDeProdutos(codigo, tipo, "5", nome)
                .com("VENDEDOR", vendedor)
                .com("VALOR", valor)
                .com("DATA", data.startOfDay());
        };
        insere(doc(1, "1", "ANA", "CONSTRUTORA ALFA", 100, QDate(2024, 3, 1)).com("OBRA", "EDIFICIO SOL"));
        // The apostrophe in the seller's name checks that a filter by the logged-in user's name
        // copes with a quote character.
        insere(doc(2, "1", "D'AVILA", "JOAO", 0, QDate(2024, 3, 5)));
        insere(doc(3, "2", "ANA", "ALFA OBRAS", 200, QDate(2024, 3, 10)).com("CONTRATO", 301)
                   .com("ARQUITETO", "ARQ UM"));
        insere(doc(4, "2", "ANA", "MARIA", 150, QDate(2024, 3, 12)).com("CONTRATO", 302).com("ROMANEIO", "1"));
        // Contract 3010 contains 301, the contract of document 3, so a search by part of the
        // number finds both. Document 4 has ROMANEIO without FINAL and this one has both, which
        // tells the two delivery filters apart.
        insere(doc(5, "2", "BETO", "ALFA", 300, QDate(2024, 3, 15)).com("CONTRATO", 3010).com("ROMANEIO", "1")
                   .com("FINAL", "1"));
        insere(doc(6, "2", "ANA", "PREJUIZO", -10, QDate(2024, 3, 16)).com("ARQUITETO", "ARQ UM"));
        insere(doc(7, "1", "ANA", "ALFA CHAPAS", 80, QDate(2024, 3, 2)).com("ID", "1"));
        insere(doc(8, "1", "ANA", "ALFA", 90, QDate(2024, 3, 3)).com("ORC_ORIGEM", "12/1"));
        insere(doc(9, "1", "ANA", "ZERADO", 0, QDate(2024, 3, 4)));
        insere(linhas::funcionario(1, "BETO").com("SETOR", "1"));
        insere(linhas::funcionario(2, "ANA").com("SETOR", "1"));
        insere(linhas::arquiteto(1, "ARQ UM"));
        entra("ANA", true);
    }
    ~Consped() override { data::encerraSessao(); }

    // The next user named `nome`, who sees every seller's documents when
    // `todos`, logged in.
    void entra(const QString& nome, bool todos, bool master = false)
    {
        // The counter gives each login a new code, 00001, then 00002, so a test can log in the
        // same name several times with different rights.
        const QString codigo = QStringLiteral("%1").arg(++usuarios, 5, 10, QLatin1Char('0'));
        usuario(codigo, nome, "S" + codigo, master,
                kit::test::comS(todos ? std::initializer_list<int>{76} : std::initializer_list<int>{}));
        entraComo(codigo);
    }

    // Opens the search from the product window and runs `acts` while it is
    // open; the search then closes as its title-bar button closes it.
    void pesquisa(const std::function<void(TF_Consped&)>& acts)
    {
        // The handler is registered before runModal because that call returns only after the
        // handler has run and given the window its result.
        env.seams.modals.once<TF_Consped>([&](TF_Consped& w) {
            ui::NaTela tela(&w);
            acts(w);
            return kit::ui::mrCancel;
        });
        kit::ui::runModal<TF_Consped>(&janela, F_Consped);
    }

    // Lists the codes in the order of the search's dataset. The walk leaves the cursor at the end,
    // so the current document is noted first and located again; otherwise atual() would no longer
    // see the row the window had. A noted 0 means an empty list, as the seeded codes start at 1.
    static QList<int> codigos(TF_Consped& w)
    {
        QList<int> out;
        if (!w.Qy_Movimento.active()) return out;
        const int atual = w.Qy_Movimento.isEmpty() ? 0 : w.Qy_Movimento.fieldByName("CODIGO").asInt();
        for (w.Qy_Movimento.first(); !w.Qy_Movimento.eof(); w.Qy_Movimento.next())
            out << w.Qy_Movimento.fieldByName("CODIGO").asInt();
        if (atual) w.Qy_Movimento.locate("CODIGO", atual);
        return out;
    }
    static int atual(TF_Consped& w) { return w.Qy_Movimento.fieldByName("CODIGO").asInt(); }
};

void digitaNumero(TF_Consped& w, QRadioButton* tipoDeNumero, const QString& texto)
{
    // The number box is disabled until a number type is chosen, so the click must come before the
    // typing.
    tipoDeNumero->click();
    ui::type(w.Edit2, texto);
}

}  // namespace

TEST_F(Consped, EachUserOpensOnHisQuotesOfProductsWithTheNewestCurrent)
{
    struct Caso {
        QString nome;
        bool todos;
        QList<int> lista;
        bool vendedorLivre;
    };
    // The opening list holds quotes only, including 2 and 9, which are worth 0, and leaves out
    // slab document 7. Without position 76 a user sees just the quotes under his own name and
    // cannot change the seller; ZECA has none.
    const Caso casos[] = {
        {"ANA", true, {1, 2, 8, 9}, true},
        {"ANA", false, {1, 8, 9}, false},
        {"D'AVILA", false, {2}, false},
        {"ZECA", false, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        entra(c.nome, c.todos);
        pesquisa([&](TF_Consped& w) {
            EXPECT_EQ(codigos(w), c.lista);
            if (!c.lista.isEmpty()) {
                EXPECT_EQ(atual(w), c.lista.last());
            }
            EXPECT_EQ(w.DBLookupComboBox1->isEnabled(), c.vendedorLivre);
        });
        if (c.lista.isEmpty()) env.seams.prompts.expectShown("Não possui dados...");
    }
}

TEST_F(Consped, FiltersByTypeButtonBoxesAndMarks)
{
    struct Caso {
        const char* nome;
        bool todos;   // position 76
        std::function<void(TF_Consped&)> filtra;
        QList<int> lista;
        bool naOrdem = false;   // the list has an order of its own
    };
    const Caso casos[] = {
        // Requester box: quotes above 0 of product documents.
        {"requester", true, [](TF_Consped& w) { ui::type(w.Edit1, "alfa"); }, {1, 8}},
        {"site", true, [](TF_Consped& w) {
             w.RadioButton5->click();
             ui::type(w.Edit1, "sol");
         }, {1}},
        {"requester, orders", true, [](TF_Consped& w) {
             w.RadioButton7->click();
             ui::type(w.Edit1, "alfa");
         }, {3, 5}},
        // The delivery state: by FINAL in the boxes, by ROMANEIO in the buttons.
        {"requester, to deliver", true, [](TF_Consped& w) {
             // The click alone lists orders above 0 without ROMANEIO, which leaves 3. Typing in
             // the box switches to orders without FINAL at any value, so 4 and the loss 6 can
             // appear.
             w.RadioButton9->click();
             ui::type(w.Edit1, "a");
             // Clearing the box runs its filter again with no text, which brings in order 6:
             // PREJUIZO has no letter a.
             w.Edit1->clear();
         }, {3, 4, 6}},
        {"button, to deliver", true, [](TF_Consped& w) { w.RadioButton9->click(); }, {3}, true},
        {"requester, delivered", true, [](TF_Consped& w) {
             w.RadioButton10->click();
             ui::type(w.Edit1, "a");
         }, {5}},
        {"button, delivered", true, [](TF_Consped& w) { w.RadioButton10->click(); }, {4, 5}, true},
        // Number box: any part of the number, origin or contract.
        {"contract of orders", true, [](TF_Consped& w) {
             // Orders must be chosen first, because the contract option is refused while quotes
             // are listed. The text then matches 301 and 3010 but not 302.
             w.RadioButton7->click();
             digitaNumero(w, w.RadioButton11, "301");
         }, {3, 5}},
        {"origin", true, [](TF_Consped& w) { digitaNumero(w, w.RadioButton4, "12/"); }, {8}},
        {"number under Todos, slab documents too", true, [](TF_Consped& w) {
             w.RadioButton8->click();
             digitaNumero(w, w.RadioButton2, "7");
         }, {7}},
        {"number of quotes", true, [](TF_Consped& w) { digitaNumero(w, w.RadioButton2, "7"); }, {}},
        // Period: in date order, above 0.
        {"period", true, [](TF_Consped& w) {
             w.RadioButton3->click();
             ui::type(w.MaskEdit1, "01032024");
             ui::type(w.MaskEdit2, "10032024");
             // The exit handler is called directly once both dates are in. Of the documents dated
             // 1 to 10 March, 2 and 9 are worth 0, 3 is an order and 7 a slab document, which
             // leaves 1 and 8.
             w.MaskEdit2Exit();
         }, {1, 8}, true},
        // "Prejuízo": every type at or below 0.
        {"loss", true, [](TF_Consped& w) { w.CheckBox1->click(); }, {2, 6, 9}, true},
        {"loss unchecked again", true, [](TF_Consped& w) {
             w.CheckBox1->click();
             // Unchecking does not restore the opening list: quotes 2 and 9, worth 0, stay out.
             w.CheckBox1->click();
         }, {1, 8}, true},
        // Without position 76: his own, whatever the value.
        {"own, all types", false, [](TF_Consped& w) { w.RadioButton8->click(); }, {1, 3, 4, 6, 8, 9}, true},
        {"own quotes", false, [](TF_Consped& w) { w.RadioButton6->click(); }, {1, 8, 9}},
        {"own, loss", false, [](TF_Consped& w) { w.CheckBox1->click(); }, {6, 9}, true},
        // Seller and architect boxes.
        {"seller, all types", true, [](TF_Consped& w) {
             w.RadioButton8->click();
             w.DBLookupComboBox1->setCurrentText("BETO");
             w.DBLookupComboBox1Click();
         }, {5}, true},
        {"seller, loss to deliver by click", true, [](TF_Consped& w) {
             w.CheckBox1->click();
             w.RadioButton9->click();
             w.DBLookupComboBox1->setCurrentText("ANA");
             // The click handler ignores that the delivery state concerns orders, so quote 9 is
             // listed with order 6. They come by date, 4 March before 16 March, and not by code.
             w.DBLookupComboBox1Click();
         }, {9, 6}, true},
        {"seller, loss to deliver by key", true, [](TF_Consped& w) {
             w.CheckBox1->click();
             w.RadioButton9->click();
             w.DBLookupComboBox1->setCurrentText("ANA");
             // With the same marks, the key handler keeps only order 6, so the two handlers must
             // be checked apart.
             w.DBLookupComboBox1KeyUp();
         }, {6}, true},
        {"architect, to deliver, above 0 even at a loss", true, [](TF_Consped& w) {
             w.CheckBox1->click();
             w.RadioButton9->click();
             w.DBLookupComboBox2->setCurrentText("ARQ UM");
             // The architect has orders 3 and 6, but this filter drops the loss of 6 although the
             // loss box is checked.
             w.DBLookupComboBox2Click();
         }, {3}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        entra("ANA", c.todos);
        QList<int> visto;
        pesquisa([&](TF_Consped& w) {
            c.filtra(w);
            visto = codigos(w);
        });
        // Cases that do not fix an order are compared as sorted codes, so only the content of
        // their list counts.
        if (!c.naOrdem) std::sort(visto.begin(), visto.end());
        EXPECT_EQ(visto, c.lista);
        env.seams.prompts.clearShown();
    }
}

TEST_F(Consped, ContratoIsForOrdersOnlyAndTheTypeButtonsShowAlterarPedidoToAMaster)
{
    entra("ANA", true, true);
    pesquisa([&](TF_Consped& w) {
        w.RadioButton11->click();
        // The search opens on quotes, so the contract option is refused and the choice falls back
        // to the requester box.
        env.seams.prompts.expectShown("Não se trata de pedido");
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_FALSE(w.Edit2->isEnabled());
        EXPECT_TRUE(w.Edit1->isEnabled());
        EXPECT_FALSE(w.AlterarPedido1->isVisible());

        w.RadioButton7->click();
        EXPECT_TRUE(w.AlterarPedido1->isVisible());
        w.RadioButton11->click();
        EXPECT_TRUE(w.Edit2->isEnabled());
        w.RadioButton8->click();
        EXPECT_FALSE(w.AlterarPedido1->isVisible());
    });
    entra("BIA", true, false);
    pesquisa([&](TF_Consped& w) {
        w.RadioButton7->click();
        EXPECT_FALSE(w.AlterarPedido1->isVisible());
    });
}

TEST_F(Consped, OrdersWithoutADeliveryNoteAndItemsInADeliveryAreYellow)
{
    insere(linhas::itemDeDocumento(31, 3, "7", "GRANITO", 1).com("ID", QVariant()).com("OS", "G"));
    insere(linhas::itemDeDocumento(32, 3, "8", "CUBA", 1).com("ID", QVariant()));
    auto amarelo = [](kit::ui::DBGrid& g, int linha, int coluna) {
        // The colour number holds blue, green and red from the high byte down: 65535 is 0x00FFFF,
        // blue 0 with green and red at 255, which is yellow.
        return g.gridModel()->data(g.gridModel()->index(linha, coluna), Qt::BackgroundRole) ==
               QVariant(QBrush(kit::ui::colorFromBgr(65535)));
    };
    pesquisa([&](TF_Consped& w) {
        w.RadioButton8->click();
        ASSERT_EQ(codigos(w), (QList<int>{1, 3, 4, 5, 8}));
        // Rows 0, 1 and 2 are documents 1, 3 and 4, as asserted above. Only order 3 lacks
        // ROMANEIO, and its yellow reaches column 8 but not 9; quote 1 is not marked although it
        // lacks one too.
        EXPECT_EQ((QList<bool>{amarelo(*w.DBGrid1, 0, 0), amarelo(*w.DBGrid1, 1, 0), amarelo(*w.DBGrid1, 1, 8),
                               amarelo(*w.DBGrid1, 1, 9), amarelo(*w.DBGrid1, 2, 0)}),
                  (QList<bool>{false, true, true, false, false}));
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 3));
        // Item 31, with OS filled, is yellow in columns 0 and 6 but not 7; item 32, without OS,
        // stays plain.
        EXPECT_EQ((QList<bool>{amarelo(*w.DBGrid2, 0, 0), amarelo(*w.DBGrid2, 0, 6), amarelo(*w.DBGrid2, 0, 7),
                               amarelo(*w.DBGrid2, 1, 0)}),
                  (QList<bool>{true, true, false, false}));
    });
}

TEST_F(Consped, ClosingLoadsTheOrderWithTheItemLineAndDeliveryMarkSwappedAndItsAreaWhole)
{
    kit::test::TestDb& t = env.t;
    // These values feed the expected total: items 200 + 50 = 250, plus labour 10, less discount
    // 20, plus the 5 expected in `frete`, gives 245. N_ORIGEM is filled so that the empty
    // `nPedido` below means something.
    t.exec("update MOVIMENTO set MAODEOBRA = 10, DESCONTO = 20, IPI = 5, N_ORIGEM = 44 where CODIGO = 3");
    insere(linhas::itemDeDocumento(31, 3, "7", "GRANITO", 1).com("ID", QVariant()).com("OS", "G")
               .com("TIPO_ITEM", "1").com("QTDE_M2", 1.235).com("TOTAL_VISTA", 200));
    insere(linhas::itemDeDocumento(32, 3, "9", "INSTALACAO", 1).com("ID", QVariant()).com("TIPO_ITEM", "4")
               .com("TOTAL_VISTA", 50));
    pesquisa([&](TF_Consped& w) {
        w.RadioButton7->click();
        // The current row decides what is loaded on closing, so the order is located last, after
        // the type button has refreshed the list.
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 3));
    });
    ASSERT_TRUE(janela.carregado.has_value());
    const sales::DocumentoCarregado& d = *janela.carregado;
    EXPECT_EQ(d.codigo, 3);
    EXPECT_EQ(d.itens, 2);
    EXPECT_DOUBLE_EQ(d.totalVendas, 250);
    EXPECT_DOUBLE_EQ(d.frete, 5);
    EXPECT_DOUBLE_EQ(d.totalGeral, 245);
    EXPECT_FALSE(d.reservado);
    EXPECT_EQ(d.nPedido, "") << "the product window has no order number";
    EXPECT_EQ(d.cliente, "");
    // TIPO_ITEM of the stored item arrives in LINHA, and OS arrives in TIPO_ITEM: item 31 turns 1
    // and G into those columns. The area keeps its three decimals, 1.235, and coalesce makes the
    // blanks of item 32 visible as - and -1.
    EXPECT_EQ(t.rows("select I_VENDAS, LINHA, coalesce(TIPO_ITEM, '-'), coalesce(QTDE_M2, -1), USUARIO "
                     "from X_MOVITEMP order by COD1"),
              (QList<QVariantList>{{31, "1", "G", 1.235, data::sessao().copia},
                                   {32, "4", "-", -1.0, data::sessao().copia}}));
}

TEST_F(Consped, AnEmptyListKeepsTheSearchOpenOnRetornarAndLoadsNothing)
{
    entra("ZECA", false);
    pesquisa([&](TF_Consped& w) {
        w.BitBtn1->click();
        EXPECT_FALSE(w.modalEnded());
        env.seams.prompts.expectShown("É Necessario Ter Pelo Menos um Item Selecionado...");
    });
    env.seams.prompts.expectShown("Não possui dados...");
    EXPECT_FALSE(janela.carregado.has_value());
    // Closing without a current document still reports to the product window, exactly once.
    EXPECT_EQ(janela.vazios, 1);
}

TEST_F(Consped, ABadPeriodIsToldAndQueriesNothing)
{
    pesquisa([&](TF_Consped& w) {
        w.RadioButton3->click();
        ui::type(w.MaskEdit1, "01032024");
        ui::type(w.MaskEdit2, "31022024");
        w.MaskEdit2Exit();
        // 31 February does not exist, so the opening list must stay. Quotes 2 and 9 show that no
        // period filter ran, since it would drop values of 0.
        EXPECT_EQ(codigos(w), (QList<int>{1, 2, 8, 9}));
    });
    env.seams.prompts.expectShown("Período inválido: informe as duas datas como dd/mm/aaaa.");
}

TEST_F(Consped, PrintingAMarkedListTakesThePeriodWithoutTheMarkedDocuments)
{
    env.t.exec("update MOVIMENTO set OP = 'X' where CODIGO = 3");
    pesquisa([&](TF_Consped& w) {
        kit::report::TestPreviewHost previews;
        w.CheckBox2->click();
        EXPECT_TRUE(w.RadioButton8->isChecked());
        EXPECT_TRUE(w.RadioButton3->isChecked());
        w.RadioButton6->setChecked(true);
        w.Imprimir1->trigger();
        env.seams.prompts.expectShown(
            "Para emissão deste relatório, é necessário que as opções TODOS e DATA, estejam marcadas");
        w.RadioButton8->setChecked(true);
        ui::type(w.MaskEdit1, "01012020");
        ui::type(w.MaskEdit2, "31122020");
        w.Imprimir1->trigger();
        env.seams.prompts.expectShown("Não possui registros a serem impressos");
        EXPECT_EQ(previews.count(), 0);

        w.MaskEdit1->clear();
        w.MaskEdit2->clear();
        ui::type(w.MaskEdit1, "01032024");
        ui::type(w.MaskEdit2, "31032024");
        // No exit handler is called here: printing itself reads the dates and refills the list.
        // That list lacks 3, which is marked, and slab document 7, but keeps 2, 6 and 9, so values
        // at or below 0 are not filtered out.
        w.Imprimir1->trigger();
        // Every product document of the period but the marked one, by number.
        EXPECT_EQ(codigos(w), (QList<int>{1, 2, 4, 5, 6, 8, 9}));
        EXPECT_EQ(previews.count(), 1);
    });
}
