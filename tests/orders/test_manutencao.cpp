// The document maintenance of the two order searches: the lost toggle, the
// comment, the discard and its return, the origin, the follow-up and the
// substitution of an item's material (no product balance moved), each
// committed at once and shown in the list; and the controls the searches
// keep hidden, shown and pressed where the workstation shows every control.
#include "Documentos.h"
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "orders/PaineisManutencao.h"
#include "orders/U_Consped.h"
#include "orders/U_Conspedd.h"
#include "sales/CarregadorDocumento.h"
#include "sales/U_Acompanhamento.h"
#include "sales/U_Pesqprod1.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <type_traits>

namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

// A workstation whose CONFIG.INI asks for every control, for one test.
struct TodosOsControles {
    // The flag sits in the session, outside any window, so it must be set before a search is
    // opened and must stay set while the search is in use.
    TodosOsControles() { data::sessao().controlesCompletos = true; }
    // Put back to false whatever it was before: with two of these alive at once, the first to go
    // would switch the flag off for the other.
    ~TodosOsControles() { data::sessao().controlesCompletos = false; }
};

// `nome`, a control or a pop-up entry of `janela`, shows.
bool mostrado(QWidget& janela, const char* nome)
{
    // Searched by object name through all descendants. A name that is not found fails the
    // expectation, but the function goes on and returns false instead of using the null pointer.
    QObject* o = janela.findChild<QObject*>(nome);
    EXPECT_NE(o, nullptr) << nome;
    // A pop-up entry is a QAction, which is no QWidget, so it is told apart first; the cast below
    // relies on everything else asked for being a widget. QWidget's isVisible() is true only while
    // its ancestors show too, so the window must be on the screen when this is asked.
    if (const auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    return o && static_cast<QWidget*>(o)->isVisible();
}

// The owner window handed to both searches. It has to be a loader of documents as well as a form,
// but these tests look at nothing that is loaded, so both callbacks are empty.
class Janela : public kit::ui::Form, public sales::CarregadorDocumento {
public:
    void carregaDocumento(const sales::DocumentoCarregado&) override {}
    void semDocumento() override {}
};

// Starts each test with products 7 and 8, one order for each search and a master user logged in.
// The tests drive a window inside pesquisa() and then compare what the tables hold, through
// cabecalho() and estoqueEItem(), so a change seen only in the window does not pass.
struct Manutencao : kit::test::SalesFixture<> {
    Janela janela;
    int usuarios = 0;

    // The balances 50 and 20 are the figures that estoqueEItem() is expected to give back
    // unchanged. A test about a user who is not a master calls entra(false) later, which replaces
    // the master logged in here.
    Manutencao()
    {
        insere(linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("SALDO_M2", 50));
        insere(linhas::produto(8, "GRANITO PRETO").com("LINHA", "1").com("SALDO_M2", 20));
        insereDocumentos();
        entra(true);
    }
    // Order 3 of products with items 31 and 32, slab order 500.
    void insereDocumentos()
    {
        // No mark, comment or origin is given, so cabecalho(3) reads "-" three times until a test
        // writes something.
        insere(linhas::documentoDeProdutos(3, "2", "5", "ALFA OBRAS").com("VENDEDOR", "ANA").com("VALOR", 200)
                   .com("DATA", QDate(2024, 3, 10).startOfDay()));
        // Item 31 has an area of 2.5 and item 32 has none, so the substitution can be tried both
        // with an area and without one.
        insere(linhas::itemDeDocumento(31, 3, "7", "GRANITO BRANCO", 1).com("ID", QVariant()).com("QTDE_M2", 2.5));
        insere(linhas::itemDeDocumento(32, 3, "7", "GRANITO BRANCO", 1).com("ID", QVariant()));
        Doc chapas{500, "2", "ANA", "CONSTRUTORA ALFA", 150, QDate(2024, 3, 2)};
        documento(env.t, chapas);
    }
    // Ends the login made by entra(), so that no user is carried over into the next test.
    ~Manutencao() override { data::encerraSessao(); }

    // The next follow-up dialog notes its document in `acompanhado`.
    int acompanhado = 0;
    // Must be called before the entry that opens the dialog is triggered, and serves for one
    // opening only. The dialog is cancelled at once, so the number is compared after the search
    // has closed; 0 there means that the dialog never came up.
    void esperaAcompanhamento()
    {
        env.seams.modals.once<TF_Acompanhamento>([this](TF_Acompanhamento& d) {
            acompanhado = d.pedido();
            return kit::ui::mrCancel;
        });
    }

    void entra(bool master)
    {
        // Each login makes a new user under the next number, padded to five digits: the
        // constructor's is "00001", and a second entra() in the same test makes "00002". Reusing a
        // code would try to insert the same user twice.
        const QString codigo = QStringLiteral("%1").arg(++usuarios, 5, 10, QLatin1Char('0'));
        usuario(codigo, "ANA", "S" + codigo, master, kit::test::comS({76}));
        entraComo(codigo);
    }

    // Opens search F and runs `acts` while it is open. The handler has to be queued first, because
    // runModal() does not return until the window closes; by then `acts` has run and the cancel
    // has closed the search, so whatever follows a call to pesquisa() sees the final state. An
    // ASSERT that fails inside `acts` leaves only that lambda, and the test goes on after the
    // call.
    template <class F>
    void pesquisa(const std::function<void(F&)>& acts)
    {
        env.seams.modals.once<F>([&](F& w) {
            ui::NaTela tela(&w);
            acts(w);
            return kit::ui::mrCancel;
        });
        // Each search has its own global window pointer, so the call is chosen at compile time.
        // Any F other than TF_Consped takes the second branch, so a third kind of search would
        // need a branch of its own.
        if constexpr (std::is_same_v<F, TF_Consped>) kit::ui::runModal<TF_Consped>(&janela, F_Consped);
        else kit::ui::runModal<TF_Conspedd>(&janela, F_Conspedd);
    }

    // The order under the cursor of the product search, item `item` chosen.
    static void naOrdem(TF_Consped& w, int item = 31)
    {
        // The option is chosen before the order is looked for, since locate() finds only rows that
        // the list holds at that moment.
        w.RadioButton7->click();
        // A failed ASSERT here returns from this helper only. The caller still runs its next
        // steps, so later failures in the same test may just be the result of this one.
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 3));
        ASSERT_TRUE(w.tMovimento1.locate("I_VENDAS", item));
    }

    // Gives OP, COMENTARIO and ORC_ORIGEM in that order, with "-" for null. An empty text would
    // come back as "" and not as "-", so a cleared comment must really be null to match. A
    // document that is gone gives an empty list, which is what the cases with an empty `depois`
    // compare with.
    QVariantList cabecalho(int codigo)
    {
        return env.t.rows("select coalesce(OP, '-'), coalesce(COMENTARIO, '-'), coalesce(ORC_ORIGEM, '-') "
                          "from MOVIMENTO where CODIGO = :C",
                          {{"C", codigo}})
            .value(0);
    }
    // Gives the balance of 7, the balance of 8, then the item's code and description. The order by
    // CODIGO keeps the two balances in place, and they are turned into doubles to compare with
    // literals such as 50.0.
    QVariantList estoqueEItem(int item)
    {
        const auto p = env.t.rows("select SALDO_M2 from PRODUTOS order by CODIGO");
        const auto i = env.t.rows("select COD_PRODUTO, DESCRICAO from MOVIMENTO1 where I_VENDAS = :I", {{"I", item}});
        return {p.value(0).value(0).toDouble(), p.value(1).value(0).toDouble(), i.value(0).value(0),
                i.value(0).value(1)};
    }
};

}  // namespace

// Goes through the product search's maintenance in one sitting on order 3. Each check lists all
// three columns, so a write that disturbs what an earlier step left is caught too.
TEST_F(Manutencao, TheProductSearchMarksLostWritesCommentAndOriginAndOpensTheFollowUp)
{
    int acompanhado = 0;
    // Queued here but used only when the follow-up entry is triggered near the end. The local
    // variable hides the fixture's field of the same name, so the final comparison reads the local
    // one.
    env.seams.modals.once<TF_Acompanhamento>([&](TF_Acompanhamento& d) {
        acompanhado = d.pedido();
        return kit::ui::mrCancel;
    });
    pesquisa<TF_Consped>([&](TF_Consped& w) {
        naOrdem(w);
        orders::PaineisManutencao& m = *w.Manutencao;
        EXPECT_TRUE(w.SpeedButton1->isVisible());
        EXPECT_TRUE(w.BitBtn2->isVisible());

        // The same button marks and unmarks: the first press writes "X" and the second puts the
        // column back to null. The list is checked after the first, as it must show the mark
        // without a new search.
        w.SpeedButton1->click();
        EXPECT_EQ(cabecalho(3), (QVariantList{"X", "-", "-"}));
        EXPECT_EQ(w.Qy_Movimento.fieldByName("OP").asString(), "X") << "the list shows it";
        w.SpeedButton1->click();
        EXPECT_EQ(cabecalho(3), (QVariantList{"-", "-", "-"})) << "twice in a row: no mark";

        w.BitBtn2->click();
        ASSERT_TRUE(m.PainelComentario->isVisible());
        EXPECT_EQ(m.BtConfirmaComentario->text(), "Gravar");
        // The apostrophe is deliberate test data: a comment pasted into the text of an SQL
        // statement would end its string there, and the write would fail or be cut.
        ui::type(m.EditComentario, "D'AVILA desistiu");
        m.BtConfirmaComentario->click();
        EXPECT_EQ(cabecalho(3), (QVariantList{"-", "D'AVILA desistiu", "-"})) << "the mark is not touched";
        EXPECT_EQ(w.Qy_Movimento.fieldByName("COMENTARIO").asString(), "D'AVILA desistiu");
        m.BtSairComentario->click();
        EXPECT_FALSE(m.PainelComentario->isVisible());

        // The entry is hidden as configured, so the action is triggered directly and no menu has
        // to be opened.
        w.InformarnOrigem1->trigger();
        ASSERT_TRUE(m.PainelOrigem->isVisible());
        ui::type(m.EditOrigem, "77/2");
        m.BtGravaOrigem->click();
        EXPECT_EQ(cabecalho(3), (QVariantList{"-", "D'AVILA desistiu", "77/2"}));

        w.Acompanhamento1->trigger();
        // Another workstation deleted the document meanwhile: told, nothing written.
        env.t.exec("delete from MOVIMENTO1 where N_VENDAS = 3");
        env.t.exec("delete from MOVIMENTO where CODIGO = 3");
        // The window still holds the row as it was read before the deletion. The press must end in
        // the message and not in a silent update of no rows.
        w.SpeedButton1->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
    });
    EXPECT_EQ(acompanhado, 3);
}

// Another workstation writes the document after the search showed it, then
// this one writes through a panel: over a column the other changed, or a
// document deleted there, nothing is written, the user is told as the
// registries tell it and the search shows the document read again; a
// change to another column stays beside this one's.
TEST_F(Manutencao, AWriteOverWhatChangedElsewhereSinceTheSearchShowedItIsToldAndNothingIsLost)
{
    // Descarte and Retorno go through the same panel and button of the slab search. What separates
    // them is the document's mark at the start: none for the first, "X" for the second.
    enum Acao { Comentario, Perdido, Origem, Material, Descarte, Retorno };
    struct Caso {
        const char* nome;
        Acao acao;
        // May hold several statements, run one by one after a split at "; ", so neither a
        // statement nor a text inside it may contain that pair of characters.
        QString la;            // what the other workstation commits
        bool contado;          // told, nothing written
        QVariantList depois;   // OP, COMENTARIO, ORC_ORIGEM (item 31's code and description for Material)
        // A null text, written {}, means that the box is not checked, while "" is an empty text
        // but not null. In the deleted case the "" is not compared either, because `depois` is
        // empty there.
        QString naTela;        // the comment box afterwards (Comentario, Descarte, Retorno)
    };
    // These statements touch both 3 and 500, so the same text serves a case of either search.
    const QString comentario = "update MOVIMENTO set COMENTARIO = 'DE B' where CODIGO in (3, 500)";
    const QString origem = "update MOVIMENTO set ORC_ORIGEM = '2/2' where CODIGO in (3, 500)";
    const QString perdido = "update MOVIMENTO set OP = 'X' where CODIGO in (3, 500)";
    const QString exclui = "delete from MOVIMENTO1 where N_VENDAS in (3, 500); delete from MOVIMENTO where CODIGO in (3, 500)";
    // The clash is judged by column. With the row at "ANTIGO" and "1/1", another workstation's
    // origin "2/2" does not clash with this one's comment "DE A", and the row ends with both.
    // Another comment "DE B" does clash: it stays, and "DE A" is not written. A refused discard
    // leaves the mark as it was too, so mark and comment are written together or not at all.
    const Caso casos[] = {
        {"comment, the comment changed there", Comentario, comentario, true, {"-", "DE B", "1/1"}, "DE B"},
        {"comment, the origin changed there", Comentario, origem, false, {"-", "DE A", "2/2"}, "DE A"},
        {"comment, deleted there", Comentario, exclui, true, {}, ""},
        {"lost mark, marked there too", Perdido, perdido, true, {"X", "ANTIGO", "1/1"}, {}},
        {"lost mark, the comment changed there", Perdido, comentario, false, {"X", "DE B", "1/1"}, {}},
        {"origin, the origin changed there", Origem, origem, true, {"-", "ANTIGO", "2/2"}, {}},
        {"origin, the comment changed there", Origem, comentario, false, {"-", "DE B", "9/9"}, {}},
        {"material, the description changed there", Material,
         "update MOVIMENTO1 set DESCRICAO = 'GRANITO DE B' where I_VENDAS = 31", true, {"7", "GRANITO DE B"}, {}},
        {"material, the item deleted there", Material, "delete from MOVIMENTO1 where I_VENDAS = 31", true, {}, {}},
        {"discard, the comment changed there", Descarte, comentario, true, {"-", "DE B", "1/1"}, "DE B"},
        {"discard, the origin changed there", Descarte, origem, false, {"X", "DE A", "2/2"}, "DE A"},
        {"return, the comment changed there", Retorno, comentario, true, {"X", "DE B", "1/1"}, "DE B"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool chapas = c.acao == Descarte || c.acao == Retorno;
        const int codigo = chapas ? 500 : 3;
        // Done before the search opens, so that these are the values it shows and later compares
        // with. OP is null except for Retorno, which needs a document already discarded.
        env.t.exec("update MOVIMENTO set OP = :OP, COMENTARIO = 'ANTIGO', ORC_ORIGEM = '1/1' where CODIGO = :C",
                   {{"OP", c.acao == Retorno ? QVariant("X") : QVariant()}, {"C", codigo}});
        // Written once for both windows. Only the branch for the window's own type is compiled, so
        // each window needs just the entries named in its own branch.
        const auto escreve = [&](auto& w) {
            orders::PaineisManutencao& m = *w.Manutencao;
            w.DBGrid1CellClick();   // the row chosen: its comment in the box
            ASSERT_EQ(m.EditComentario->text(), "ANTIGO");
            if constexpr (std::is_same_v<std::decay_t<decltype(w)>, TF_Consped>) {
                if (c.acao == Material) w.AlterarPedido1->trigger();
                if (c.acao == Comentario) w.BitBtn2->click();
            } else {
                w.InformarDescarte1->trigger();
            }
            if (c.acao == Origem) w.InformarnOrigem1->trigger();
            // The other workstation's write has to fall here, after this window has read the row
            // and opened its panel and before it writes. Done before the search opened, it would
            // simply be shown, and there would be no clash to detect.
            for (const QString& sql : c.la.split("; ")) env.t.exec(sql);
            // Leaves only the messages of the write below to be counted.
            env.seams.prompts.clearShown();
            switch (c.acao) {
            case Comentario:
                ui::type(m.EditComentario, "DE A");
                m.BtConfirmaComentario->click();
                break;
            case Descarte:
            case Retorno:
                ui::type(m.EditComentario, "DE A");
                // The answers are set before the click because the questions come up inside it. A
                // marked document brings the second question, about the return, on top of the
                // first.
                env.seams.prompts.answerYes("Confirma o Descarte Destes Materiais?");
                if (c.acao == Retorno) env.seams.prompts.answerYes("Material Descartado, Confirma o Retorno?");
                m.BtConfirmaComentario->click();
                break;
            case Perdido: w.SpeedButton1->click(); break;
            case Origem:
                ui::type(m.EditOrigem, "9/9");
                m.BtGravaOrigem->click();
                break;
            case Material:
                ui::type(m.EditCodigoNovo, "8");
                ui::type(m.EditDescricaoNova, "GRANITO PRETO");
                env.seams.prompts.answerYes("Confirma esta alteração?");
                m.BtGravaSubstituicao->click();
                break;
            }
            // The confirmations are in the list of shown messages too, so the whole list is
            // searched for the one about the changed row. The comparison works both ways: a
            // message in a case that should go through fails just as a missing one does.
            bool contado = false;
            for (const auto& msg : env.seams.prompts.shown()) contado |= msg.text == kit::db::kRowChangedElsewhere;
            EXPECT_EQ(contado, c.contado);
            if (!c.naTela.isNull() && !c.depois.isEmpty()) EXPECT_EQ(m.EditComentario->text(), c.naTela);
            // After the refusal the panel must show the description committed elsewhere, not the
            // one it was opened with. When the item was deleted there is nothing to show, so that
            // case is left out.
            if (c.acao == Material && !c.depois.isEmpty()) EXPECT_EQ(m.EditDescricaoAtual->text(), "GRANITO DE B");
        };
        if (chapas) {
            pesquisa<TF_Conspedd>([&](TF_Conspedd& w) {
                w.RadioButton7->click();
                ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 500));
                escreve(w);
            });
        } else {
            pesquisa<TF_Consped>([&](TF_Consped& w) {
                naOrdem(w);
                escreve(w);
            });
        }
        // A substitution changes the item and not the header, so this case reads MOVIMENTO1. For
        // the deleted item value(0) is an empty list, equal to the empty `depois`.
        if (c.acao == Material) {
            const auto i = env.t.rows("select COD_PRODUTO, DESCRICAO from MOVIMENTO1 where I_VENDAS = 31");
            EXPECT_EQ(i.value(0), c.depois);
        } else {
            EXPECT_EQ(cabecalho(codigo), c.depois);
        }
        env.seams.prompts.clearShown();
        // Each case from the same rows.
        env.t.exec("delete from MOVIMENTO1");
        env.t.exec("delete from MOVIMENTO");
        // Only the documents are made anew; the products and the user stay from the constructor.
        insereDocumentos();
    }
}

// The product road takes no stock: substituting the material of an order's
// item moves no balance, whatever its area.
TEST_F(Manutencao, TheSubstitutionChangesTheItemsMaterialAndNoProductBalance)
{
    struct Caso {
        const char* nome;
        int item;
        QString codigo;       // typed; empty: chosen with "?" (product 8)
        QString descricao;
        bool confirma;
        QVariantList depois;  // stock of 7 and 8, item code and description
        QString mensagem;
    };
    // The cases run in order on the same rows, and each starts from what the one before left. "not
    // confirmed" expects product 8 because the first case put it there, and the unknown product
    // keeps the description "GRANITO PRETO POLIDO" written by the third. Moving a case means
    // working out the expected values again.
    const Caso casos[] = {
        {"chosen with ?", 31, "", "", true, {50.0, 20.0, "8", "GRANITO PRETO"}, {}},
        {"not confirmed", 31, "7", "X", false, {50.0, 20.0, "8", "GRANITO PRETO"}, {}},
        {"the same product", 31, "8", "GRANITO PRETO POLIDO", true, {50.0, 20.0, "8", "GRANITO PRETO POLIDO"}, {}},
        {"a product that does not exist", 31, "999", "NADA", true, {50.0, 20.0, "8", "GRANITO PRETO POLIDO"},
         "Produto Não Encontrado..."},
        {"no area", 32, "8", "GRANITO PRETO", true, {50.0, 20.0, "8", "GRANITO PRETO"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The product search opens inside the order search, so its handler is queued before either
        // window. It is closed with a cancel and code 8 is still expected in the panel, so the
        // choice must not depend on the modal result.
        if (c.codigo.isEmpty())
            env.seams.modals.once<TF_Pesqprod1>([](TF_Pesqprod1& d) {
                d.RadioButton1->setChecked(true);
                ui::type(d.Edit1, "8");
                return kit::ui::mrCancel;
            });
        if (c.confirma) env.seams.prompts.answerYes("Confirma esta alteração?");
        else env.seams.prompts.answerNo("Confirma esta alteração?");
        pesquisa<TF_Consped>([&](TF_Consped& w) {
            naOrdem(w, c.item);
            orders::PaineisManutencao& m = *w.Manutencao;
            w.AlterarPedido1->trigger();
            ASSERT_TRUE(m.PainelSubstituicao->isVisible());
            // With both grids disabled the cursor cannot be moved to another item while the panel
            // is open; closing the panel must enable them again.
            EXPECT_FALSE(w.DBGrid1->isEnabled());
            EXPECT_FALSE(w.DBGrid2->isEnabled());
            if (c.codigo.isEmpty()) {
                m.BtPesquisaProduto->click();
                EXPECT_EQ(m.EditCodigoNovo->text(), "8");
            } else {
                ui::type(m.EditCodigoNovo, c.codigo);
                ui::type(m.EditDescricaoNova, c.descricao);
            }
            m.BtGravaSubstituicao->click();
            if (!c.mensagem.isEmpty()) env.seams.prompts.expectShown(c.mensagem);
            // The item list in the window must agree with the table: position 2 of `depois` is the
            // item's code. After a refusal that is still the code from before.
            EXPECT_EQ(w.tMovimento1.fieldByName("COD_PRODUTO").asString(), c.depois.value(2).toString());
            m.BtSairSubstituicao->click();
            EXPECT_TRUE(w.DBGrid1->isEnabled());
            EXPECT_FALSE(m.PainelSubstituicao->isVisible());
        });
        // Item 31 has an area of 2.5, so giving it back to product 7 and taking it from 8 would
        // show here as 52.5 and 17.5 instead of 50 and 20.
        EXPECT_EQ(estoqueEItem(c.item), c.depois);
        env.seams.prompts.clearShown();
    }
}

// The refusal must come from the handlers themselves and not only from hidden controls, so both
// are reached in ways a hidden entry or button does not stop.
TEST_F(Manutencao, OnlyAMasterSubstitutesOrDiscards)
{
    entra(false);
    pesquisa<TF_Consped>([&](TF_Consped& w) {
        naOrdem(w);
        // The handler is called directly, past the visibility of its entry.
        w.AlterarPedido1Click();
        env.seams.prompts.expectShown("Lançamento não autorizado...");
        EXPECT_FALSE(w.Manutencao->PainelSubstituicao->isVisible());
    });
    pesquisa<TF_Conspedd>([&](TF_Conspedd& w) {
        w.RadioButton7->click();
        EXPECT_FALSE(w.InformarDescarte1->isVisible());
        w.BitBtn3->click();
        env.seams.prompts.expectShown("Usuário Não Autorizado");
        EXPECT_FALSE(w.Manutencao->PainelComentario->isVisible());
    });
}

// Follows slab order 500 from no mark to discarded and back through one panel that stays open,
// then records its origin and opens its follow-up.
TEST_F(Manutencao, TheSlabSearchDiscardsWithItsReasonAndReturnsTheMaterial)
{
    int acompanhado = 0;
    env.seams.modals.once<TF_Acompanhamento>([&](TF_Acompanhamento& d) {
        acompanhado = d.pedido();
        return kit::ui::mrCancel;
    });
    pesquisa<TF_Conspedd>([&](TF_Conspedd& w) {
        orders::PaineisManutencao& m = *w.Manutencao;
        w.RadioButton7->click();   // "Baixado"
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 500));
        EXPECT_TRUE(w.InformarDescarte1->isVisible());
        w.InformarDescarte1->trigger();
        ASSERT_TRUE(m.PainelComentario->isVisible());
        EXPECT_EQ(m.BtConfirmaComentario->text(), "Confirmar");
        ui::type(m.EditComentario, "quebrou no corte");

        // Answering no must write nothing, neither the mark nor the comment already typed.
        env.seams.prompts.answerNo("Confirma o Descarte Destes Materiais?");
        m.BtConfirmaComentario->click();
        EXPECT_EQ(cabecalho(500), (QVariantList{"-", "-", "-"}));

        // The text is still in the box from the refused try, so it is not typed again; mark and
        // comment arrive with the one confirmation.
        env.seams.prompts.answerYes("Confirma o Descarte Destes Materiais?");
        m.BtConfirmaComentario->click();
        EXPECT_EQ(cabecalho(500), (QVariantList{"X", "quebrou no corte", "-"}));
        EXPECT_TRUE(m.PainelComentario->isVisible()) << "the panel stays open";

        // The document now carries "X", so the same button asks a second question and takes the
        // discard back. Both columns return to null, the reason included.
        env.seams.prompts.answerYes("Confirma o Descarte Destes Materiais?");
        env.seams.prompts.answerYes("Material Descartado, Confirma o Retorno?");
        m.BtConfirmaComentario->click();
        EXPECT_EQ(cabecalho(500), (QVariantList{"-", "-", "-"}));

        w.InformarnOrigem1->trigger();
        ui::type(m.EditOrigem, "9/1");
        m.BtGravaOrigem->click();
        EXPECT_EQ(cabecalho(500), (QVariantList{"-", "-", "9/1"}));
        w.Acompanhamento1->trigger();

        // With another option chosen the discard entry must go away again, even for a master.
        w.RadioButton6->click();
        EXPECT_FALSE(w.InformarDescarte1->isVisible());
    });
    EXPECT_EQ(acompanhado, 500);
}

// Makes the item's update fail in the middle of a substitution and checks that the user is told,
// the panel stays open and the tables keep their old values.
TEST_F(Manutencao, ASubstitutionThatFailsAtTheItemLeavesBothStocksAsTheyWere)
{
    // The failure is bound to updates of MOVIMENTO1 that change COD_PRODUTO, so other writes to
    // the table are not hit. "is distinct from" also counts a change from or to null, which "<>"
    // would not.
    kit::test::FalhaProvocada falha(
        env.t, {{"MOVIMENTO1", "before update", "new.COD_PRODUTO is distinct from old.COD_PRODUTO"}});
    falha.em("MOVIMENTO1");
    env.seams.prompts.answerYes("Confirma esta alteração?");
    pesquisa<TF_Consped>([&](TF_Consped& w) {
        naOrdem(w);
        orders::PaineisManutencao& m = *w.Manutencao;
        w.AlterarPedido1->trigger();
        ui::type(m.EditCodigoNovo, "8");
        ui::type(m.EditDescricaoNova, "GRANITO PRETO");
        m.BtGravaSubstituicao->click();
        // Stops here when nothing was shown, since last() below needs a message to read.
        ASSERT_FALSE(env.seams.prompts.shown().empty());
        EXPECT_TRUE(env.seams.prompts.last().contains("Houve erro na gravação!")) << env.seams.prompts.last().toStdString();
        EXPECT_TRUE(env.seams.prompts.last().contains("falha provocada"));
        env.seams.prompts.texts();
        EXPECT_TRUE(m.PainelSubstituicao->isVisible());
    });
    EXPECT_EQ(estoqueEItem(31), (QVariantList{50.0, 20.0, "7", "GRANITO BRANCO"}));
}

// What each search keeps hidden as configured, and what it shows either way:
// as configured nothing changes; with every control everything shows, whole.
TEST_F(Manutencao, EveryControlShowsWhatTheSearchesKeepHiddenAndNothingElseChanges)
{
    struct Caso {
        bool slabs;
        const char* controle;
        bool configurado;   // shown as configured
    };
    const Caso casos[] = {
        {false, "Imprimir1", false},        {false, "InformarnOrigem1", false}, {false, "Acompanhamento1", false},
        {false, "SpeedButton1", true},      {false, "BitBtn2", true},           {false, "RadioButton9", true},
        {false, "DBLookupComboBox2", true}, {false, "LabelCliente", true},      {true, "Imprimir1", true},
        {true, "InformarnOrigem1", false},  {true, "Acompanhamento1", false},   {true, "SpeedButton1", false},
        {true, "BitBtn2", false},           {true, "BitBtn3", false},           {true, "RadioButton4", false},
        {true, "RadioButton5", false},      {true, "RadioButton6", false},      {true, "RadioButton7", false},
        {true, "RadioButton8", false},      {true, "CheckBox1", false},         {true, "CheckBox2", false},
        {true, "DBLookupComboBox1", false}, {true, "DBLookupComboBox2", false}, {true, "LabelCliente", false},
        {true, "LabelArquiteto", false},    {true, "Memo1", false},             {true, "RadioButton1", true},
        {true, "Edit1", true},              {true, "BitBtn1", true},
    };
    auto confere = [&](QWidget& w, bool slabs, bool completos) {
        for (const Caso& c : casos) {
            if (c.slabs != slabs) continue;
            // As configured, a control must show exactly as the table says. With every control all
            // of them must show, so BitBtn3 of the slab search goes from hidden to shown while
            // Edit1 stays shown.
            EXPECT_EQ(mostrado(w, c.controle), c.configurado || completos)
                << c.controle << (slabs ? " slabs" : " products") << (completos ? ", every control" : "");
        }
        // Shown only by the window's own choices, at their start not chosen.
        EXPECT_FALSE(mostrado(w, slabs ? "InformarDescarte1" : "AlterarPedido1"));
        // The slab search lays the controls out: each shows whole.
        if (slabs) {
            EXPECT_EQ(ui::cortados(&w), QStringList());
        }
    };
    for (const bool completos : {false, true}) {
        // The optional keeps the setting for one round only: the first round runs as configured,
        // and the second sets it before either window is created.
        std::optional<TodosOsControles> todos;
        if (completos) todos.emplace();
        pesquisa<TF_Consped>([&](TF_Consped& w) { confere(w, false, completos); });
        pesquisa<TF_Conspedd>([&](TF_Conspedd& w) { confere(w, true, completos); });
    }
}

// With every control, each shown control of the slab search does what its
// maintenance says, pressed as a person presses it: a master discards from
// "Informar Descarte." once "Baixado" is chosen, marks and unmarks as lost,
// opens the comment, records the origin, opens the follow-up and prints
// the list; another user does not see the entry and is refused "Descarte".
TEST_F(Manutencao, EveryControlMakesTheSlabSearchsMaintenanceUsable)
{
    TodosOsControles todos;
    // Has to exist before the list is printed, as it collects the preview that the checks near the
    // end read.
    kit::report::TestPreviewHost previews;
    esperaAcompanhamento();
    pesquisa<TF_Conspedd>([&](TF_Conspedd& w) {
        ui::NaTela tela(&w);
        orders::PaineisManutencao& m = *w.Manutencao;
        QTest::mouseClick(w.RadioButton7, Qt::LeftButton);   // "Baixado"
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 500));
        ASSERT_TRUE(mostrado(w, "InformarDescarte1"));
        w.InformarDescarte1->trigger();
        ASSERT_TRUE(m.PainelComentario->isVisible());
        // digita() types into whatever has the focus, so the focus is checked first; otherwise the
        // text could land in another control unnoticed.
        EXPECT_EQ(tela.foco(), m.EditComentario);
        tela.digita("quebrou no corte");
        env.seams.prompts.answerYes("Confirma o Descarte Destes Materiais?");
        QTest::mouseClick(m.BtConfirmaComentario, Qt::LeftButton);
        EXPECT_EQ(cabecalho(500), (QVariantList{"X", "quebrou no corte", "-"}));
        env.seams.prompts.expectShown("Confirma o Descarte Destes Materiais?");
        // Clearing here lets the last check of this window prove that the steps from now on show
        // no message at all.
        env.seams.prompts.clearShown();
        QTest::mouseClick(m.BtSairComentario, Qt::LeftButton);

        // "X": the lost mark off and on again.
        QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
        // Unlike the return through the panel, which clears both columns, this button changes the
        // mark alone and leaves the reason in place.
        EXPECT_EQ(cabecalho(500), (QVariantList{"-", "quebrou no corte", "-"}));
        QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(cabecalho(500), (QVariantList{"X", "quebrou no corte", "-"}));

        // "Descarte": the panel with the document's comment; "Comentário": the panel.
        QTest::mouseClick(w.BitBtn3, Qt::LeftButton);
        ASSERT_TRUE(m.PainelComentario->isVisible());
        EXPECT_EQ(m.EditComentario->text(), "quebrou no corte");
        QTest::mouseClick(m.BtSairComentario, Qt::LeftButton);
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        EXPECT_TRUE(m.PainelComentario->isVisible());
        QTest::mouseClick(m.BtSairComentario, Qt::LeftButton);

        // "Informar n. de origem", typed.
        w.InformarnOrigem1->trigger();
        ASSERT_TRUE(m.PainelOrigem->isVisible());
        EXPECT_EQ(tela.foco(), m.EditOrigem);
        tela.digita("9/1");
        QTest::mouseClick(m.BtGravaOrigem, Qt::LeftButton);
        EXPECT_EQ(cabecalho(500), (QVariantList{"X", "quebrou no corte", "9/1"}));

        w.Acompanhamento1->trigger();
        w.Imprimir1->trigger();
        // Exactly one preview is expected, and the test must stop without it because last() is
        // read next.
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(kit::report::pageTexts(previews.last(), 0).contains("CONSTRUTORA ALFA"));
        env.seams.prompts.expectNothingShown();
    });
    EXPECT_EQ(acompanhado, 500);

    entra(false);
    pesquisa<TF_Conspedd>([&](TF_Conspedd& w) {
        ui::NaTela tela(&w);
        QTest::mouseClick(w.RadioButton7, Qt::LeftButton);
        EXPECT_FALSE(mostrado(w, "InformarDescarte1")) << "for a master user only";
        QTest::mouseClick(w.BitBtn3, Qt::LeftButton);
        env.seams.prompts.expectShown("Usuário Não Autorizado");
        EXPECT_FALSE(w.Manutencao->PainelComentario->isVisible());
    });
}

// In the slab search "X" and the comment panel's confirm mark the document
// discarded or take the mark off, as "Descarte" leads to: with every
// control shown, a user who is not a master is refused at each of them with
// the text of "Descarte", whether the document is marked or not, and
// nothing is written. The product search's lost mark and comment stay every
// user's.
TEST_F(Manutencao, EveryControlOfTheSlabSearchDiscardsForAMasterOnly)
{
    TodosOsControles todos;
    // Document 501 is already discarded and 500 is not, so a refusal is checked both for setting
    // the mark and for taking it off.
    Doc descartado{501, "2", "ANA", "CONSTRUTORA BETA", 90, QDate(2024, 3, 3)};
    descartado.op = "X";
    documento(env.t, descartado);
    const QString recusa = QStringLiteral("Usuário Não Autorizado");
    entra(false);
    pesquisa<TF_Conspedd>([&](TF_Conspedd& w) {
        orders::PaineisManutencao& m = *w.Manutencao;
        QTest::mouseClick(w.RadioButton7, Qt::LeftButton);   // "Baixado"
        for (const int codigo : {500, 501}) {
            ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", codigo));
            const QVariantList antes = cabecalho(codigo);
            for (QPushButton* b : {w.SpeedButton1, w.BitBtn2, w.BitBtn3}) {
                SCOPED_TRACE(QStringLiteral("%1, \"%2\"").arg(codigo).arg(b->text()).toStdString());
                ASSERT_TRUE(b->isVisible());
                QTest::mouseClick(b, Qt::LeftButton);
                // The whole list of messages is compared, not just searched: a confirmation asked
                // before or after the refusal would fail as well.
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{recusa});
                env.seams.prompts.clearShown();
                EXPECT_FALSE(m.PainelComentario->isVisible());
                EXPECT_EQ(cabecalho(codigo), antes) << "nothing written";
            }
            // However the panel came to be open, its confirm neither asks
            // nor writes.
            m.PainelComentario->setVisible(true);
            ui::type(m.EditComentario, "quebrou no corte");
            QTest::mouseClick(m.BtConfirmaComentario, Qt::LeftButton);
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{recusa});
            env.seams.prompts.clearShown();
            EXPECT_EQ(cabecalho(codigo), antes) << "nothing written";
            // Closed by hand, because the next document's round expects the panel to be hidden
            // after each press.
            m.PainelComentario->setVisible(false);
        }
    });
    EXPECT_EQ(cabecalho(500), (QVariantList{"-", "-", "-"}));
    EXPECT_EQ(cabecalho(501), (QVariantList{"X", "-", "-"}));

    // Still the user who is not a master: the same kinds of button must write here, and without
    // any message.
    pesquisa<TF_Consped>([&](TF_Consped& w) {
        naOrdem(w);
        orders::PaineisManutencao& m = *w.Manutencao;
        QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(cabecalho(3), (QVariantList{"X", "-", "-"}));
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        ASSERT_TRUE(m.PainelComentario->isVisible());
        ui::type(m.EditComentario, "desistiu");
        QTest::mouseClick(m.BtConfirmaComentario, Qt::LeftButton);
        EXPECT_EQ(cabecalho(3), (QVariantList{"X", "desistiu", "-"}));
        env.seams.prompts.expectNothingShown();
    });
}

// With every control, the product search's three pop-up entries work: the
// origin recorded, the follow-up opened, the list printed.
TEST_F(Manutencao, EveryControlMakesTheProductSearchsEntriesUsable)
{
    TodosOsControles todos;
    kit::report::TestPreviewHost previews;
    esperaAcompanhamento();
    pesquisa<TF_Consped>([&](TF_Consped& w) {
        ui::NaTela tela(&w);
        naOrdem(w);
        w.InformarnOrigem1->trigger();
        ASSERT_TRUE(w.Manutencao->PainelOrigem->isVisible());
        // Typed without clicking the box, so this also relies on the panel giving it the focus on
        // opening; if it did not, the origin read below would not be "77/2".
        tela.digita("77/2");
        QTest::mouseClick(w.Manutencao->BtGravaOrigem, Qt::LeftButton);
        EXPECT_EQ(cabecalho(3), (QVariantList{"-", "-", "77/2"}));
        w.Acompanhamento1->trigger();
        w.Imprimir1->trigger();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(kit::report::pageTexts(previews.last(), 0).contains("ALFA OBRAS"));
        env.seams.prompts.expectNothingShown();
    });
    EXPECT_EQ(acompanhado, 3);
}
