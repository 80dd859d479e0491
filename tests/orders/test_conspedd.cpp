// The slab quote and order search: what each user sees, the filters, and the
// document loaded into the slab window however the search closes.
#include "Documentos.h"
#include "data/Sessao.h"
#include "orders/ListaRecente.h"
#include "orders/U_Conspedd.h"
#include "sales/CarregadorDocumento.h"
#include "support/Fixtures.h"

#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace {

// The slab window as the search sees it.
class Janela : public kit::ui::Form, public sales::CarregadorDocumento {
public:
    std::optional<sales::DocumentoCarregado> carregado;
    // Counts the calls instead of setting a flag, so a test can see that a search without a
    // document reports itself once and not twice.
    int vazios = 0;
    void carregaDocumento(const sales::DocumentoCarregado& d) override { carregado = d; }
    void semDocumento() override { ++vazios; }
};

// The seeded codes and dates run in different orders: quote 12 is dated 20 March and 312 15 March,
// yet the tests expect 312 as the newest, so newest means the highest code. The expected lists
// below depend on these rows.
struct Conspedd : kit::test::SalesFixture<> {
    Janela janela;
    int usuarios = 0;

    Conspedd()
    {
        kit::test::TestDb& t = env.t;
        documento(t, {1, "1", "ANA", "CONSTRUTORA ALFA", 100, QDate(2024, 3, 1)});
        documento(t, {2, "1", "D'AVILA", "JOAO DA SILVA", 200, QDate(2024, 3, 5)});
        documento(t, {12, "1", "ANA", "MARIA", 80, QDate(2024, 3, 20)});
        // A quote of value 0 is in the list the window opens with, but the requester and period
        // filters leave it out.
        documento(t, {13, "1", "ANA", "ALFA ZERO", 0, QDate(2024, 3, 1)});
        documento(t, {120, "1", "D'AVILA", "ALFA OBRAS", 50, QDate(2024, 3, 10)});
        documento(t, {312, "1", "ANA", "ALFA", 300, QDate(2024, 3, 15)});
        // The last argument is null here, and this quote is absent from the expected lists
        // although its requester contains ALFA.
        documento(t, {400, "1", "ANA", "ALFA PRODUTOS", 70, QDate(2024, 3, 2), QVariant()});
        // Type 2 makes this an order: it is absent from the opening list and shows once
        // RadioButton7 is clicked. Its figures feed the total checked after loading.
        Doc pedido{500, "2", "ANA", "ALFA", 150, QDate(2024, 3, 2)};
        pedido.nOrigem = 77;
        pedido.arquiteto = "CLIENTE FINAL";
        pedido.maoDeObra = 10;
        pedido.desconto = 5;
        pedido.ipi = -3;
        documento(t, pedido);
        // The totals, 100 and 50, add up to the order's 150. The second item has no sixth value,
        // which comes back as a null TIPO_ITEM.
        item(t, {1, 500, numeroChapa(41), 100, "1", "X"});
        item(t, {2, 500, numeroChapa(42), 50, "2"});
        entra("ANA", true);
    }
    ~Conspedd() override { data::encerraSessao(); }

    // The next user ("00001", "00002"...) named `nome`, who sees every
    // seller's documents when `todos`, logged in.
    void entra(const QString& nome, bool todos)
    {
        // The counter moves before it is used, giving 00001 first. A new code on every call lets
        // one test log in ANA again with other rights.
        const QString codigo = QStringLiteral("%1").arg(++usuarios, 5, 10, QLatin1Char('0'));
        // Right 76 opens every seller's documents. Both branches spell out their initializer_list
        // type because a conditional expression cannot take bare braces.
        usuario(codigo, nome, "S" + codigo, false,
                kit::test::comS(todos ? std::initializer_list<int>{76} : std::initializer_list<int>{}));
        entraComo(codigo);
    }

    // Opens the search from the slab window and runs `acts` while it is open;
    // the search then closes as its title-bar button closes it, unless
    // `acts` closed it.
    void pesquisa(const std::function<void(TF_Conspedd&)>& acts)
    {
        // The handler has to be registered before runModal, which returns after the search has
        // closed; what was loaded can then be read from janela.
        env.seams.modals.once<TF_Conspedd>([&](TF_Conspedd& w) {
            acts(w);
            return kit::ui::mrCancel;
        });
        kit::ui::runModal<TF_Conspedd>(&janela, F_Conspedd);
    }

    // Walks the list from first to eof and leaves the cursor there. A caller that still needs a
    // current document, such as the one loaded on closing, must locate it again.
    static QList<int> codigos(TF_Conspedd& w)
    {
        QList<int> out;
        for (w.Qy_Movimento.first(); !w.Qy_Movimento.eof(); w.Qy_Movimento.next())
            out << w.Qy_Movimento.fieldByName("CODIGO").asInt();
        return out;
    }
    static QList<int> listaEAtual(TF_Conspedd& w)
    {
        // The current code is read before codigos moves the cursor, then located again. With 120
        // current in a list of 2 and 120, the result is 2, 120, -120. The list must have a row.
        const int atual = w.Qy_Movimento.fieldByName("CODIGO").asInt();
        QList<int> l = codigos(w);
        w.Qy_Movimento.locate("CODIGO", atual);
        return l << -atual;
    }
};

}  // namespace

TEST_F(Conspedd, BothGridsShowEveryColumnWholeAtTheDefaultSize)
{
    pesquisa([&](TF_Conspedd& w) {
        kit::ui::test::NaTela tela(&w);
        EXPECT_EQ(kit::ui::test::colunasSemEspaco(*w.DBGrid1), 0) << "at " << w.width() << " pixels";
        EXPECT_EQ(kit::ui::test::colunasSemEspaco(*w.DBGrid2), 0);
    });
}

TEST_F(Conspedd, EachUserSeesTheQuotesHisRightsAllowWithTheNewestCurrent)
{
    struct Caso {
        QString nome;
        bool todos;
        QList<int> lista;   // the list, then the current document negated
    };
    // ANA appears with and without the right: she sees six quotes or just her own four. D'AVILA
    // carries an apostrophe, which would break a seller filter pasted unescaped into SQL; ZECA
    // owns no quote.
    const Caso casos[] = {
        {"ANA", true, {1, 2, 12, 13, 120, 312, -312}},
        {"D'AVILA", false, {2, 120, -120}},
        {"ANA", false, {1, 12, 13, 312, -312}},
        {"ZECA", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        entra(c.nome, c.todos);
        QList<int> visto;
        bool vendedorLivre = true;
        pesquisa([&](TF_Conspedd& w) {
            visto = w.Qy_Movimento.isEmpty() ? QList<int>{} : listaEAtual(w);
            vendedorLivre = w.DBLookupComboBox1->isEnabled();
            if (!c.lista.isEmpty()) w.Qy_Movimento.locate("CODIGO", -c.lista.last());
        });
        EXPECT_EQ(visto, c.lista);
        EXPECT_EQ(vendedorLivre, c.todos);
        if (c.lista.isEmpty()) env.seams.prompts.expectShown("Não possui dados...");
    }
}

TEST_F(Conspedd, OpensOnTheNewestQuotesAndReadsTheOlderOnesOnceTheTopOfTheListIsReached)
{
    // A busy depot: more quotes than the first page holds.
    for (int c = 1000; c < 1250; ++c) documento(env.t, {c, "1", "ANA", "CLIENTE", 10, QDate(2024, 4, 1)});
    // The six quotes of the fixture plus 250 new ones, 256 in all, by rising code.
    QList<int> todos{1, 2, 12, 13, 120, 312};
    for (int c = 1000; c < 1250; ++c) todos << c;
    pesquisa([&](TF_Conspedd& w) {
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249) << "the newest is current";
        EXPECT_LT(w.Qy_Movimento.fetchedCount(), todos.size()) << "only the newest page is read";

        // Printing reads the whole list by itself: the window's list and its
        // cursor stay as they are.
        kit::report::TestPreviewHost previews;
        w.Imprimir1Click();
        ASSERT_EQ(previews.count(), 1);
        const kit::report::Document& doc = previews.last();
        // The totals stand on the last page; the count is the text right after the label, here
        // 256.
        const QStringList resumo = kit::report::pageTexts(doc, doc.pageCount() - 1);
        const int i = resumo.indexOf("TODOS:");
        ASSERT_GE(i, 0);
        EXPECT_EQ(resumo.at(i + 1), QString::number(todos.size()));
        EXPECT_EQ(kit::report::pageTexts(doc, 0).indexOf("1") >= 0, true) << "the oldest quote is printed";
        // Every document of the list once, in the list's order, across the
        // page breaks: the printout reads its rows in one pass.
        ASSERT_GT(doc.pageCount(), 2);
        // The number column starts 7 mm right of the heading "Ped/Orç".
        const kit::report::TextItem* cabecalho = kit::report::findText(doc.pages[0], "Ped/Orç");
        ASSERT_NE(cabecalho, nullptr);
        const double coluna = cabecalho->rect.left() + 7;
        QList<int> impressos;
        // Numbers are picked by their left edge alone. A text there that is not a number would
        // enter as 0 and fail the comparison, as would a row lost, repeated or out of order.
        for (const kit::report::Page& p : doc.pages)
            for (const kit::report::PageItem& item : p.items)
                if (const auto* t = std::get_if<kit::report::TextItem>(&item);
                    t && qAbs(t->rect.left() - coluna) < 0.01)
                    impressos << t->text.toInt();
        EXPECT_EQ(impressos, todos);
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249);

        // Reaching the top of the page brings the rest, the cursor staying on
        // the document it reached.
        w.Qy_Movimento.first();
        // The oldest document of the first page, which must still be current after the older rows
        // come in above it.
        const int topo = w.Qy_Movimento.fieldByName("CODIGO").asInt();
        // The older documents are read while events are processed, so the loop has to run before
        // the result is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), topo);
        EXPECT_EQ(codigos(w), todos);

        // A type chosen opens on its newest page too, and reads the older
        // documents at the top.
        for (QRadioButton* tipo : {w.RadioButton8, w.RadioButton6}) {
            SCOPED_TRACE(tipo->text().toStdString());
            tipo->click();
            // Choosing a type starts over with a single page, even though the whole list was read
            // just before.
            EXPECT_EQ(w.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
            EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249) << "the newest is current";
            w.Qy_Movimento.first();
            QCoreApplication::processEvents();
            EXPECT_GT(w.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "the older documents are read";
        }

        // The keystroke filters search every document.
        w.Edit1->setText("alfa o");
        EXPECT_EQ(codigos(w), (QList<int>{120}));
        // codigos left the cursor past the end; the document located here is the one loaded when
        // the search closes.
        w.Qy_Movimento.locate("CODIGO", 120);
    });
    ASSERT_TRUE(janela.carregado.has_value());
    EXPECT_EQ(janela.carregado->codigo, 120);
}

TEST_F(Conspedd, TheItemsShownAreThoseOfTheCurrentDocumentAsTheListOpensMovesAndGrows)
{
    auto itens = [](TF_Conspedd& w) {
        QList<int> out;
        for (w.tMovimento1.first(); !w.tMovimento1.eof(); w.tMovimento1.next())
            out << w.tMovimento1.fieldByName("I_VENDAS").asInt();
        return out;
    };
    item(env.t, {3, 312, numeroChapa(43), 30});
    item(env.t, {4, 1, numeroChapa(44), 20});
    pesquisa([&](TF_Conspedd& w) {
        ASSERT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 312);
        EXPECT_EQ(itens(w), (QList<int>{3})) << "the list opens on its newest document";
        w.Qy_Movimento.first();
        EXPECT_EQ(itens(w), (QList<int>{4}));
    });

    // A newest page only: the items follow the row the page lands on, and
    // the row kept when the older documents are read.
    for (int c = 1000; c < 1250; ++c) documento(env.t, {c, "1", "ANA", "CLIENTE", 10, QDate(2024, 4, 1)});
    item(env.t, {5, 1249, numeroChapa(45), 10});
    pesquisa([&](TF_Conspedd& w) {
        ASSERT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249);
        EXPECT_EQ(itens(w), (QList<int>{5}));
        w.Qy_Movimento.first();
        const int topo = w.Qy_Movimento.fieldByName("CODIGO").asInt();
        QCoreApplication::processEvents();
        ASSERT_GT(w.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "the older documents are read";
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), topo);
        // The row reached has no items, so an empty result shows that item 5 of document 1249 was
        // let go and that the reload did not bring in another row's items.
        EXPECT_EQ(itens(w), QList<int>{});
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 1));
        EXPECT_EQ(itens(w), (QList<int>{4}));
    });
}

TEST_F(Conspedd, FiltersByRequesterNumberPeriodAndType)
{
    struct Caso {
        const char* nome;
        std::function<void(TF_Conspedd&)> filtra;
        QList<int> lista;
        bool naOrdem = false;   // the list is ordered (by DATA)
    };
    const Caso casos[] = {
        {"requester, any part, quotes above 0 only", [](TF_Conspedd& w) { w.Edit1->setText("alfa"); }, {1, 120, 312}},
        {"requester emptied", [](TF_Conspedd& w) {
             // QLineEdit signals a change when its text differs, so a letter goes in first to make
             // the clearing count. The result lacks quote 13, which the opening list holds.
             w.Edit1->setText("x");
             w.Edit1->setText("");
         }, {1, 2, 12, 120, 312}},
        {"number, any part", [](TF_Conspedd& w) {
             // The digits are sought anywhere in the number: at the start of 120, at the end of
             // 312, and 12 itself.
             w.RadioButton2->click();
             w.Edit2->setText("12");
         }, {12, 120, 312}},
        {"period, in date order", [](TF_Conspedd& w) {
             // Both ends of the period belong to it: quote 1 is dated 1 March and quote 2 5 March.
             // 13 drops out for its value 0 and 500 for being an order. The exit handler is called
             // directly, since setText moves no focus.
             w.RadioButton3->click();
             w.MaskEdit1->setText("01/03/2024");
             w.MaskEdit2->setText("05/03/2024");
             w.MaskEdit2Exit();
         }, {1, 2}, true},
        {"orders", [](TF_Conspedd& w) { w.RadioButton7->click(); }, {500}},
        {"seller box", [](TF_Conspedd& w) {
             w.DBLookupComboBox1->setCurrentText("D'AVILA");
             w.DBLookupComboBox1Click();
         }, {2, 120}, true},
    };
    // Registers D'AVILA as an employee before the searches open, so that the seller box has the
    // name to choose.
    insere(kit::test::linhas::funcionario(1, "D'AVILA").com("SETOR", "1"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<int> visto;
        pesquisa([&](TF_Conspedd& w) {
            c.filtra(w);
            visto = codigos(w);
        });
        // Lists without an order of their own are compared as sets.
        if (!c.naOrdem) std::sort(visto.begin(), visto.end());
        EXPECT_EQ(visto, c.lista);
    }
}

TEST_F(Conspedd, AnIncompletePeriodIsToldAndTheListStays)
{
    pesquisa([&](TF_Conspedd& w) {
        w.RadioButton3->click();
        w.MaskEdit1->setText("01/03/2024");
        // Complete in form but no real date, as February 2024 has 29 days. The period is refused
        // as a whole and the list keeps its opening rows, 13 included.
        w.MaskEdit2->setText("31/02/2024");
        w.MaskEdit2Exit();
        EXPECT_EQ(codigos(w), (QList<int>{1, 2, 12, 13, 120, 312}));
        w.Qy_Movimento.last();
    });
    env.seams.prompts.expectShown("Período inválido: informe as duas datas como dd/mm/aaaa.");
}

TEST_F(Conspedd, RetornarLoadsTheCurrentDocumentIntoTheSlabWindow)
{
    pesquisa([&](TF_Conspedd& w) {
        w.RadioButton7->click();
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 500));
        w.BitBtn1Click();
        EXPECT_TRUE(w.modalEnded());
    });
    ASSERT_TRUE(janela.carregado.has_value());
    const sales::DocumentoCarregado& d = *janela.carregado;
    EXPECT_EQ(d.codigo, 500);
    EXPECT_EQ(d.itens, 2);
    EXPECT_DOUBLE_EQ(d.totalVendas, 150);
    EXPECT_DOUBLE_EQ(d.maoDeObra, 10);
    EXPECT_DOUBLE_EQ(d.desconto, 5);
    EXPECT_DOUBLE_EQ(d.frete, 0) << "a freight below 0 is none";
    // 150 of items + 10 labour - 5 discount + 0 freight = 155; taking the stored -3 as freight
    // would give 152.
    EXPECT_DOUBLE_EQ(d.totalGeral, 155);
    EXPECT_FALSE(d.reservado);
    EXPECT_EQ(d.nPedido, "77");
    // The customer name comes from the value seeded in arquiteto, not from the requester ALFA.
    EXPECT_EQ(d.cliente, "CLIENTE FINAL");
    // The items are this copy's work rows, the item type in LINHA and the
    // production mark in TIPO_ITEM.
    const auto linhas = env.t.rows(
        "select N_FABRICANTE, LINHA, TIPO_ITEM, TOTAL_VISTA, I_VENDAS, USUARIO, COMPRIMENTO, LARGURA, DESCRICAO "
        "from X_MOVITEMP order by COD1");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], (QVariantList{numeroChapa(41), "1", "X", 100.0, 1, data::sessao().copia, 2.5, 1.2, "GRANITO PRETO"}));
    EXPECT_EQ(linhas[1][0].toString(), numeroChapa(42));
    EXPECT_EQ(linhas[1][1].toString(), "2");
    EXPECT_TRUE(linhas[1][2].isNull());
}

TEST_F(Conspedd, ClosingByTheTitleBarStillLoadsAndADocumentWithoutItemsLoadsItsHeaderFigures)
{
    // Sets figures on the quote that is current on opening: with no items the total is 0 + 20 - 4
    // + 15 = 31.
    env.t.exec("update MOVIMENTO set MAODEOBRA = 20, DESCONTO = 4, IPI = 15, N_ORIGEM = null where CODIGO = 312");
    pesquisa([](TF_Conspedd&) {});
    ASSERT_TRUE(janela.carregado.has_value());
    EXPECT_EQ(janela.carregado->codigo, 312);
    EXPECT_EQ(janela.carregado->itens, 0);
    EXPECT_DOUBLE_EQ(janela.carregado->totalVendas, 0);
    EXPECT_DOUBLE_EQ(janela.carregado->frete, 15);
    EXPECT_DOUBLE_EQ(janela.carregado->totalGeral, 31);
    EXPECT_TRUE(janela.carregado->reservado);
    EXPECT_EQ(janela.carregado->nPedido, "");
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP").toInt(), 0);
}

TEST_F(Conspedd, AnEmptyListKeepsTheWindowOpenOnRetornarAndLoadsNothingWhenClosed)
{
    entra("ZECA", false);
    pesquisa([&](TF_Conspedd& w) {
        w.BitBtn1Click();
        EXPECT_FALSE(w.modalEnded());
        env.seams.prompts.expectShown("É Necessario Ter Pelo Menos um Item Selecionado...");
    });
    env.seams.prompts.expectShown("Não possui dados...");
    EXPECT_FALSE(janela.carregado.has_value());
    // One call, from the closing; the refused button press adds none.
    EXPECT_EQ(janela.vazios, 1);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP").toInt(), 0);
}

TEST_F(Conspedd, PrintingAMarkedListNeedsTodosAndData)
{
    pesquisa([&](TF_Conspedd& w) {
        w.CheckBox2->setChecked(true);
        w.RadioButton6->setChecked(true);
        w.Imprimir1Click();
        env.seams.prompts.expectShown(
            "Para emissão deste relatório, é necessário que as opções TODOS e DATA, estejam marcadas");
        w.RadioButton8->setChecked(true);
        w.RadioButton3->setChecked(true);
        // The options are now right, but the seeded documents are all from 2024, so the period
        // holds nothing to print.
        w.MaskEdit1->setText("01/01/2020");
        w.MaskEdit2->setText("31/12/2020");
        w.Imprimir1Click();
        env.seams.prompts.expectShown("Não possui registros a serem impressos");
    });
    env.seams.prompts.expectShown("Não possui dados...");
}

TEST_F(Conspedd, ARowClickedShowsItsRequesterArchitectMarketingAndCommentAndBlanksWhatIsNotFound)
{
    // The label shows this registry name, not the requester ALFA stored with document 312, so the
    // customer is looked up rather than copied from the row.
    insere(kit::test::linhas::cliente(5, "CONSTRUTORA ALFA LTDA").com("CLI_TELEFONE", "3333-1111").com("CLI_CELULAR", "9999-2222"));
    insere(kit::test::linhas::arquiteto(1, "ARQ UM").com("TELEFONE", "3222-0000").com("CELULAR", "9888-0000"));
    env.t.exec("update MOVIMENTO set ARQUITETO = 'ARQ UM', COLOCADOR = 'INDICACAO', COMENTARIO = 'LIGAR SEXTA' "
               "where CODIGO = 312");
    // A code that is not a number and matches no customer: the lookup must come out empty rather
    // than fail.
    env.t.exec("update MOVIMENTO set CODCLI = 'A-7' where CODIGO = 2");
    auto detalhes = [](TF_Conspedd& w) {
        return QStringList{w.LabelCliente->text(),       w.LabelFoneCliente->text(),
                           w.LabelCelularCliente->text(), w.LabelArquiteto->text(),
                           w.LabelFoneArquiteto->text(),  w.LabelCelularArquiteto->text(),
                           w.LabelMarketing->text(),      w.LabelColocador->text(),
                           w.Memo1->toPlainText()};
    };
    pesquisa([&](TF_Conspedd& w) {
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 312));
        w.DBGrid1CellClick();
        EXPECT_EQ(detalhes(w), (QStringList{"CONSTRUTORA ALFA LTDA", "3333-1111", "9999-2222", "ARQ UM", "3222-0000",
                                            "9888-0000", "Marketing", "INDICACAO", "LIGAR SEXTA"}));
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 2));
        w.DBGrid1CellClick();
        // Document 312 filled everything just before, so all nine texts have to be cleared;
        // leftovers would describe the wrong document.
        EXPECT_EQ(detalhes(w), QStringList(9, QString()));
    });
}

TEST_F(Conspedd, ALoadThatFailsHalfwayWritesNoWorkRowAndLeavesTheSlabWindowEmpty)
{
    env.t.exec("create exception E_TESTE 'falha de teste'");
    // Lets item 1 in and refuses item 2, so the failure comes after a row has already been
    // written, and the count of 0 below proves the rollback.
    env.t.exec("create trigger T_TESTE for X_MOVITEMP before insert as begin if (new.I_VENDAS = 2) then exception "
               "E_TESTE; end");
    pesquisa([&](TF_Conspedd& w) {
        w.RadioButton7->click();
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 500));
        w.BitBtn1Click();
    });
    ASSERT_FALSE(env.seams.prompts.shown().empty());
    EXPECT_TRUE(env.seams.prompts.last().contains("falha de teste")) << env.seams.prompts.last().toStdString();
    env.seams.prompts.texts();   // the error box has been read
    EXPECT_FALSE(janela.carregado.has_value());
    EXPECT_EQ(janela.vazios, 1);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP").toInt(), 0) << "the first item is not left behind";
}
