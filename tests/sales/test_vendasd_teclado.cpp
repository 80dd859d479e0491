// The slab window on the screen, driven by the keyboard as a salesperson
// does it: slab numbers typed one after another with Enter, the requester
// field, the built-in calculator. The window is shown and active and every
// key goes to wherever the focus is.
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Conspedd.h"
#include "sales/U_Calculadora.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Pesclivenf.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "NaTelaDaVenda.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

// Free slabs 1 to 3 and 6 at 100,00 the square metre; slab 4 reserved in
// quote 30, slab 5 sold in order 31.
class TecladoDeVendas : public kit::test::SalesFixture<AppEnv> {
protected:
    TecladoDeVendas()
    {
        insere(linhas::produto(7, "GRANITO PRETO").com("LINHA", "1"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        for (int c = 1; c <= 6; ++c)
            insere(linhas::chapa(c, 7, QString("GRANITO PRETO %1").arg(c))
                       .com("VL_VENDA", 100)
                       .com("QTDE_M2", 3)
                       .com("COMP", 2.5)
                       .com("ALTURA", 1.2)
                       .com("STATUS", c == 4 ? "1" : c == 5 ? "2" : "0"));
        documentoCom(linhas::orcamento(30, "5", "CONSTRUTORA ALFA"), 1,
                     {linhas::itemDeDocumento(0, 0, "7", "GRANITO PRETO 4", 1).com("N_FABRICANTE", n(4))});
        documentoCom(linhas::pedido(31, "5", "CONSTRUTORA ALFA"), 2,
                     {linhas::itemDeDocumento(0, 0, "7", "GRANITO PRETO 5", 1).com("N_FABRICANTE", n(5))});
        entra({49, 50, 88, 175});
    }

    // Opens the window from the main window's menu and runs `acts` in it.
    void abre(const std::function<void(TF_Vendasd&)>& acts)
    {
        env.abre("GerarNotaFiscalContribuinte1Click", [&](kit::ui::Form& f) { acts(static_cast<TF_Vendasd&>(f)); });
    }

    // "&Novo": the requester search opens and is closed at once; the focus
    // is then in the requester name.
    void novo(TF_Vendasd& w)
    {
        env.seams.modals.once<TF_Pesclivend>([](TF_Pesclivend&) { return kit::ui::mrCancel; });
        w.BitBtn1->click();
    }
};

}  // namespace

TEST_F(TecladoDeVendas, SlabNumbersTypedWithEnterAllEnterAndEachRefusalLeavesTheFieldEmptyAndFocused)
{
    abre([&](TF_Vendasd& w) {
        ui::NaTela tela(&w);
        novo(w);
        ASSERT_EQ(tela.foco(), w.Edit2);
        tela.digita("\r\r");   // requester name, seller: on to the slab number
        ASSERT_EQ(tela.foco(), w.Edit10);

        tela.digita(n(1) + "\r" + n(2) + "\r" + "3\r");
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2), n(3)}));
        EXPECT_EQ(tela.foco(), w.Edit10);
        EXPECT_EQ(w.Edit10->text(), "");
        env.seams.prompts.expectNothingShown();

        struct Caso {
            QString digitado;
            QString mensagem;
        };
        for (const Caso& c : {Caso{n(2), "Este item já consta da lista de venda"},
                              Caso{"55", "Chapa Inexistente..."},
                              Caso{n(4), "Esta Chapa Já Consta no ORÇAMENTO N.  30"},
                              Caso{n(5), "Esta Chapa Já Consta no PEDIDO N.  31"}}) {
            SCOPED_TRACE(c.digitado.toStdString());
            tela.digita(c.digitado + "\r");
            EXPECT_EQ(env.seams.prompts.last(), c.mensagem);
            EXPECT_EQ(w.Edit10->text(), "");
            EXPECT_EQ(tela.foco(), w.Edit10);
        }
        // A number that is no number stays to be mended, in the field.
        tela.digita("5x\r");
        env.seams.prompts.expectShown("'5x' não é um número inteiro válido.");
        EXPECT_EQ(w.Edit10->text(), "5x");
        EXPECT_EQ(tela.foco(), w.Edit10);
        env.seams.prompts.clearShown();

        // Mended, the next number enters; Enter on the empty field goes on
        // to "&Gravar".
        tela.digita("\b\b6\r");
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2), n(3), n(6)}));
        tela.digita("\r");
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        EXPECT_EQ(tela.foco(), w.BitBtn2);
        EXPECT_EQ(env.seams.modals.opened().count("TF_Relestoqued"), 0) << "Enter never reached \"C.Estoque\"";
    });
}

TEST_F(TecladoDeVendas, EnterInTheRequesterNameGoesToTheSellerAndNeverReopensTheSearch)
{
    abre([&](TF_Vendasd& w) {
        ui::NaTela tela(&w);
        novo(w);
        w.Edit5->setText("5");
        w.Edit2->setText("CONSTRUTORA ALFA");
        ASSERT_EQ(tela.foco(), w.Edit2);
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), w.DBLookupComboBox1);
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), w.Edit10);
        // The search button takes no focus: Tab from the name also skips it.
        w.Edit2->setFocus(Qt::MouseFocusReason);
        tela.digita("\t");
        EXPECT_EQ(tela.foco(), w.DBLookupComboBox1);
        EXPECT_EQ(env.seams.modals.opened().count("TF_Pesclivend"), 1) << "only the search of \"&Novo\"";
        EXPECT_EQ(w.Edit5->text(), "5");
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
    });
}

TEST_F(TecladoDeVendas, TheCalculatorAnswersTheKeyboardAsItsButtons)
{
    abre([&](TF_Vendasd& w) {
        ui::NaTela tela(&w);
        w.SpeedButton4->click();
        ASSERT_NE(w.calculadora, nullptr);
        TF_Calculadora* c = w.calculadora;
        for (int i = 0; i < 100 && QApplication::activeWindow() != c; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), c) << "the calculator takes the keys when it opens";

        struct Caso {
            QString teclas;
            QString visor;
        };
        for (const Caso& k : {Caso{"12+3*2\r", "30"}, Caso{"7,5+2.5=", "10"}, Caso{"9-10\r", "-1"},
                              Caso{"1/4\r", "0,25"}, Caso{"12\x1b", "0"}, Caso{"8/0\r", "Não é possível dividir por zero"},
                              Caso{"\x1b" "6\r", "6"}}) {
            SCOPED_TRACE(k.teclas.toStdString());
            tela.digita(k.teclas);
            EXPECT_EQ(c->visor(), k.visor);
        }
        // Enter is "=", never the click of the last button the mouse pressed.
        tela.digita("\x1b");
        c->findChildren<QPushButton*>().first()->click();   // "7"
        tela.digita("+1\r");
        EXPECT_EQ(c->visor(), "8");
        EXPECT_TRUE(c->isVisible()) << "Esc clears, the calculator stays";
    });
}

TEST_F(TecladoDeVendas, ThePopUpMenuSeparatesItsEntriesWithLines)
{
    abre([&](TF_Vendasd& w) {
        EXPECT_EQ(kit::test::menuVisivel(w.PopupMenu1), (QStringList{"Mensagem Interna", "-", "Cancelar Reserva", "-", "Retornar um Pedido para Reserva",
                                     "-", "Refazer forma de pagamento"}));
    });
}

TEST_F(TecladoDeVendas, TheGridShowsEveryColumnWholeAtTheDefaultSizeWithTheMeasuresAsPrinted)
{
    abre([&](TF_Vendasd& w) {
        ui::NaTela tela(&w);
        novo(w);
        tela.digita("\r\r");
        for (int c : {1, 2, 3, 6}) tela.digita(n(c) + "\r");
        EXPECT_EQ(ui::colunasSemEspaco(*w.DBGrid1), 0) << "at " << w.width() << " pixels";
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 4).first(), "2,500");
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 5).first(), "1,200");
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 6).first(), "3,00");
    });
}

// A quote typed at the keyboard takes its number when the save draws it, not
// the contract counter's next; made an order ("Baixado") without payment
// terms, it is a slab withdrawal: it owes nothing and earns no commission,
// and the receivables and commissions of other sales stay as they were.
TEST_F(TecladoDeVendas, ASlabOutputWithoutTermsTakesItsNumberAtTheSaveAndOwesNothing)
{
    entra({49, 50, 76, 88, 175});   // every seller's documents in the search
    insere(linhas::solicitante(5, "CONSTRUTORA ALFA"));
    insere(linhas::cliente(5, "CONSTRUTORA ALFA"));
    kit::test::codificador(env.t, "VENDAS", 40);
    kit::test::gerador(env.t, "GEN_MOVIMENTO_C_ID", 500);
    kit::test::gerador(env.t, "GEN_MOVIMENTO_C1_ID", 100);   // past the fixture's items
    // What order 31 owes and earns; new rows would take keys past these.
    for (const char* g : {"GEN_CONTASR_ID", "GEN_COMISSOES_ID", "GEN_COMIARQ_ID"}) kit::test::gerador(env.t, g, 100);
    insere(linhas::recebivel(1, 31, 300).com("SEQU", 1));
    insere(linhas::comissao(1, 31, "1", "1", 9));
    insere(linhas::comissaoArquiteto(1, 31, "1", "4", 30));
    const auto dinheiro = [&] {
        QList<QVariantList> r;
        for (const char* sql : {"select CODIGO, C_VENDA, VALOR_PA, VALOR_PG, HIST_PGTO from CONTASR order by CODIGO",
                                "select CODIGO, C_VENDA, COMISSAO_ARQ, TIPO from COMISSOES order by CODIGO",
                                "select CODIGO, C_VENDA, COMISSAO_ARQ, TIPO from COMIARQ order by CODIGO"})
            r += env.t.rows(sql) << QVariantList{"--"};
        return r;
    };
    const auto antes = dinheiro();
    const auto gravaPeloTeclado = [&](ui::NaTela& tela, TF_Vendasd& w) {
        // The reference client, from its search (its button takes no focus:
        // the mouse opens it).
        env.seams.modals.once<TF_Pesclivenf>([](TF_Pesclivenf& d) {
            ui::type(d.Edit1, "alfa");
            d.Button1->click();
            return kit::ui::mrCancel;
        });
        w.BitBtn17->click();
        ASSERT_EQ(w.Edit12->text(), "CONSTRUTORA ALFA");
        tela.clica(w.Edit10);
        tela.digita("\r");
        ASSERT_EQ(tela.foco(), w.BitBtn2);
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        tela.digita(" ");
        EXPECT_EQ(env.seams.prompts.last(), ", Confirma Esta Operação?") << "and nothing after it";
    };

    abre([&](TF_Vendasd& w) {
        ui::NaTela tela(&w);
        env.seams.modals.once<TF_Pesclivend>([](TF_Pesclivend& d) {
            ui::type(d.Edit1, "alfa");
            return kit::ui::mrOk;
        });
        w.BitBtn1->click();
        EXPECT_EQ(w.Edit5->text(), "5");
        EXPECT_EQ(w.Edit1->text(), "") << "no number is promised before the save";
        tela.digita("\r\r" + n(1) + "\r" + n(2) + "\r");
        EXPECT_EQ(w.Edit1->text(), "");
        gravaPeloTeclado(tela, w);
        EXPECT_EQ(env.t.rows("select CODIGO, TIPO from MOVIMENTO where CODIGO > 31"),
                  (QList<QVariantList>{{501, "1"}}));
        EXPECT_EQ(w.Edit1->text(), "501") << "the number the save drew";
        EXPECT_EQ(env.t.scalar("select VENDAS from CODIFICADOR").toInt(), 40);

        // Found, altered and saved as "Baixado": no terms were given.
        env.seams.modals.once<TF_Conspedd>([](TF_Conspedd& s) {
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", 501));
            return kit::ui::mrCancel;
        });
        w.BitBtn5->click();
        ASSERT_EQ(w.Edit1->text(), "501");
        w.BitBtn4->click();
        ASSERT_EQ(w.doc.estado.modo, sales::Modo::Alteracao);
        tela.clica(w.RadioButton2);
        tela.digita(" ");
        ASSERT_TRUE(w.RadioButton2->isChecked());
        gravaPeloTeclado(tela, w);
        EXPECT_EQ(env.t.rows("select TIPO, CONTRATO, TIPO_V from MOVIMENTO where CODIGO = 501"),
                  (QList<QVariantList>{{"2", 41, QVariant()}}));
        EXPECT_EQ(env.t.rows("select STATUS from CHAPA where CODIGO in (1, 2)"),
                  (QList<QVariantList>{{"2"}, {"2"}}));
        EXPECT_EQ(w.Edit1->text(), "501");
        EXPECT_TRUE(w.RadioButton2->isChecked());
    });
    EXPECT_EQ(dinheiro(), antes) << "no receivable and no commission for a withdrawal without terms";
}
