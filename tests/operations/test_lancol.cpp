// Installation entries typed by a user: the entry with the percentage
// buttons, the reversal, the refusals, the price correction and the
// control printout; an entry or reversal over an item corrected at another
// workstation since the grid read it.
#include "app/U_Abertura.h"
#include "data/Commit.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Colocacao.h"
#include "operations/U_Lancol.h"
#include "data/Comandos.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("LanamentodePagamentodeColocador1Click");

struct Lancol : SalesFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
        insere(linhas::colocador(2, "BENTO"));
        insere(linhas::colocador(1, "ANTONIO"));
        documentoCom(linhas::pedido(100, "1", "CLIENTE UM").com("OBRA", "CASA DA PRAIA"), 1,
                     {linhas::itemDeMaoDeObra(0, 0, "BANCADA", 10, 12)
                          .com("METRAGEM", 4.0)
                          .com("MAODEOBRA", 48.0)
                          .com("AMBIENTE", "COZINHA"),
                      linhas::itemDeMaoDeObra(0, 0, "SOLEIRA", 5, 20).com("AMBIENTE", "SALA"),
                      linhas::itemDeDocumento(0, 0, "7", "GRANITO", 2)});
        gerador(env.t, "GEN_COMICOLO_ID", 0);
    }

    static void mostra(TF_Lancol& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Types the order number and Enter; the focus lands in the item grid.
    static void carrega(TF_Lancol& f, const QString& pedido)
    {
        ui::test::type(f.Edit1, pedido);
        ui::test::pressKey(f.Edit1, Qt::Key_Return);
    }

    QList<QVariantList> item(int i)
    {
        return env.t.rows("SELECT METRAGEM, MAODEOBRA, NOMCOL, DTCOL FROM MOVIMENTO1 WHERE I_VENDAS = :I", {{"I", i}});
    }
    QList<QVariantList> conta()
    {
        return env.t.rows("SELECT VENDA, CLIENTE, HISTORICO, CREDI, METRAGEM, CODCOL, COLOCADOR FROM COMICOLO ORDER BY CODIGO");
    }
};

}  // namespace

TEST_F(Lancol, AnEntryByKeysAndPercentageThenAReversal)
{
    env.loginWithRights({117});
    const QDateTime dia(QDate(2024, 5, 10), QTime(0, 0));
    env.abre(kAbridor, F_Lancol, [&](TF_Lancol& f) {
        mostra(f);
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        carrega(f, "100");
        EXPECT_EQ(f.Label2->text(), "CLIENTE UM");
        EXPECT_EQ(QApplication::focusWidget(), f.DBGrid1);
        EXPECT_EQ(f.DBGrid1->rowCount(), 2) << "labour items only";
        EXPECT_EQ(f.RealEdit1->value(), 72.0);
        EXPECT_EQ(f.RealEdit2->value(), 6.0);
        EXPECT_EQ(f.RealEdit3->value(), 12.0);
        EXPECT_EQ(f.RealEdit4->value(), 10.0);
        EXPECT_FALSE(f.MaskEdit1->isEnabled());
        EXPECT_EQ(f.MaskEdit1->text(), ui::MaskDateEdit::emptyText);

        // A key released in the grid chooses the item it stands on.
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home);
        EXPECT_EQ(f.MaskEdit1->text(), "10/05/2024");
        EXPECT_TRUE(f.MaskEdit1->isEnabled());
        f.RadioButton2->click();
        EXPECT_EQ(f.RealEdit2->value(), 3.0);
        EXPECT_EQ(f.RealEdit1->value(), 36.0);
        env.seams.prompts.answerYes(lancol::kConfirma);
        f.BitBtn1->click();
        EXPECT_EQ(conta(), (QList<QVariantList>{{100, "COZINHA", "BANCADA", 36.0, 3.0, 1, "ANTONIO"}}));
        EXPECT_EQ(item(1), (QList<QVariantList>{{7.0, 84.0, "ANTONIO", dia}}));
        // On to the next item.
        EXPECT_EQ(f.Qy_Itens.fieldByName("I_VENDAS").asInt(), 2);
        EXPECT_EQ(f.RealEdit1->value(), 100.0);
        EXPECT_EQ(f.RealEdit2->value(), 5.0);
        EXPECT_FALSE(f.RadioButton2->isChecked());

        // Another installer, found by a part of the name; a quantity typed.
        ui::test::type(f.Edit2, "BEN");
        ui::test::type(f.RealEdit2, "2");
        ui::test::pressKey(f.RealEdit2, Qt::Key_Return);
        EXPECT_EQ(f.RealEdit1->value(), 40.0);
        env.seams.prompts.answerNo(lancol::kConfirmaExtorno);
        f.BitBtn2->click();
        EXPECT_EQ(conta().size(), 1) << "a reversal answered No writes nothing";
        env.seams.prompts.answerYes(lancol::kConfirma);
        f.BitBtn1->click();
        // Back to the first item for a reversal of 2 worth 24.
        ui::test::pressKey(f.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(f.Qy_Itens.fieldByName("I_VENDAS").asInt(), 1);
        ui::test::type(f.RealEdit2, "2");
        ui::test::leave(f.RealEdit2);
        EXPECT_EQ(f.RealEdit1->value(), 24.0);
        env.seams.prompts.answerYes(lancol::kConfirmaExtorno);
        f.BitBtn2->click();
        EXPECT_EQ(conta(), (QList<QVariantList>{{100, "COZINHA", "BANCADA", 36.0, 3.0, 1, "ANTONIO"},
                                                {100, "SALA", "SOLEIRA", 40.0, 2.0, 2, "BENTO"},
                                                {100, "COZINHA", "BANCADA", -24.0, -2.0, 2, "BENTO"}}));
        EXPECT_EQ(item(1), (QList<QVariantList>{{5.0, 60.0, "BENTO", dia}}));
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_EQ(f.MaskEdit1->text(), ui::MaskDateEdit::emptyText);
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        f.BitBtn4->click();
    });
}

// What does not fit, a zero value and a failure on the server write
// nothing, neither the installer's row nor the item.
TEST_F(Lancol, RefusedAndFailedEntriesWriteNothing)
{
    env.loginWithRights({117});
    struct Caso {
        const char* nome;
        bool extorno;
        const char* metragem;
        bool falhaNoItem;
        QString mensagem;
    };
    const Caso casos[] = {
        {"um centesimo alem do que falta", false, "6.01", false, colocacao::kSemSaldo},
        {"valor zero", false, "0", false, colocacao::kValorZero},
        {"estorno alem do instalado", true, "4.01", false, colocacao::kSemSaldo},
        {"falha ao gravar o item", false, "1", true, data::kErroGravacao},
    };
    // The failure is armed by a row: a trigger created meanwhile by another
    // attachment would not reach the statements the program keeps prepared.
    env.t.db().executeImmediate("CREATE EXCEPTION TESTE_FALHA 'falha de teste'");
    env.t.db().executeImmediate("CREATE TABLE TESTE_FALHA_LIGADA (X INTEGER)");
    env.t.db().executeImmediate("CREATE TRIGGER TESTE_T FOR MOVIMENTO1 BEFORE UPDATE AS BEGIN "
                                "IF (EXISTS(SELECT 1 FROM TESTE_FALHA_LIGADA)) THEN EXCEPTION TESTE_FALHA; END");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.falhaNoItem) kit::test::Linha("TESTE_FALHA_LIGADA").com("X", 1).grava(env.t);
        env.abre(kAbridor, F_Lancol, [&](TF_Lancol& f) {
            mostra(f);
            carrega(f, "100");
            ui::test::pressKey(f.DBGrid1, Qt::Key_Home);
            ui::test::type(f.RealEdit2, c.metragem);
            ui::test::leave(f.RealEdit2);
            if (c.extorno) {
                env.seams.prompts.answerYes(lancol::kConfirmaExtorno);
                f.BitBtn2->click();
            } else {
                if (c.mensagem != colocacao::kValorZero) env.seams.prompts.answerYes(lancol::kConfirma);
                f.BitBtn1->click();
            }
            const QStringList vistos = env.seams.prompts.texts();
            ASSERT_FALSE(vistos.isEmpty());
            EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
            env.seams.prompts.clearShown();
            EXPECT_TRUE(conta().isEmpty());
            EXPECT_EQ(item(1), (QList<QVariantList>{{4.0, 48.0, QVariant(), QVariant()}}));
            EXPECT_TRUE(f.BitBtn4->isEnabled());
            f.BitBtn4->click();
        });
    }
}

// "Alterar" corrects the item's price and quantity, for position 137 only.
TEST_F(Lancol, PriceAndQuantityAreCorrectedOnlyWithPosition137)
{
    for (bool com137 : {false, true}) {
        SCOPED_TRACE(com137);
        env.loginWithRights(com137 ? std::initializer_list<int>{117, 137} : std::initializer_list<int>{117});
        env.abre(kAbridor, F_Lancol, [&](TF_Lancol& f) {
            mostra(f);
            carrega(f, "100");
            ui::test::pressKey(f.DBGrid1, Qt::Key_Home);
            ui::test::type(f.RealEdit3, "15");
            ui::test::type(f.RealEdit4, "12.35");
            f.BitBtn5->click();
            if (com137) {
                EXPECT_TRUE(env.seams.prompts.texts().isEmpty());
                EXPECT_EQ(f.RealEdit1->value(), 137.25);
                EXPECT_EQ(f.RealEdit2->value(), 8.35);
            } else {
                env.seams.prompts.expectShown(lancol::kNaoAutorizado);
                env.seams.prompts.clearShown();
            }
            f.BitBtn4->click();
        });
        EXPECT_EQ(env.t.rows("SELECT PR_CUSTO, QTDE FROM MOVIMENTO1 WHERE I_VENDAS = 1"),
                  (QList<QVariantList>{com137 ? QVariantList{15.0, 12.35} : QVariantList{12.0, 10.0}}));
    }
}

TEST_F(Lancol, TheControlPrintoutListsSoldInstalledAndRemaining)
{
    env.loginWithRights({117});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Lancol, [&](TF_Lancol& f) {
        mostra(f);
        f.BitBtn3->click();
        env.seams.prompts.expectShown(lancol::kSemDados);
        env.seams.prompts.clearShown();
        carrega(f, "100");
        f.BitBtn3->click();
        f.BitBtn4->click();
    });
    ASSERT_EQ(previews.count(), 1);
    const QStringList textos = kit::report::pageTexts(previews.last(), 0);
    const QString tudo = textos.join("|");
    EXPECT_TRUE(tudo.contains("MARMORES ZUV"));
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Controle de Colocaçao do Pedido:  100  -  CASA DA PRAIA")));
    EXPECT_TRUE(tudo.contains("BANCADA - COZINHA|10,00|4,00|6,00")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("SOLEIRA - SALA|5,00|0,00|5,00")) << tudo.toStdString();
}

// --- An item corrected at another workstation ---------------------------------

namespace {

// How the window came by the figures of the entry or reversal.
enum class Figuras { DoItem, CemPorCento, TresDigitados, UmDigitado };

struct CorrigidoLa {
    std::string nome;
    bool estorno;
    double instalado;          // of the 10 sold at 12,00, before the act
    Figuras figuras;
    double preco, vendido;     // the item as corrected there
    bool recusado;
    QString depois;            // METRAGEM | MAODEOBRA | installer rows, once the window is done
};

// Two workstations on the server: sale 100 with one labour item, BANCADA
// in the kitchen, 10 sold at 12,00, installed by TIAO.
struct LancolNoServidor : kit::test::ProgramaNoServidor<::testing::TestWithParam<CorrigidoLa>> {
    void prepara(AppEnv& env) override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        linhas::colocador(1, "TIAO COLOCADOR").grava(env.t);
        linhas::pedido(100, "55", "CLIENTE UM").grava(env.t);
        const double instalado = GetParam().instalado;
        linhas::itemDeMaoDeObra(1, 100, "BANCADA", 10, 12)
            .com("AMBIENTE", "COZINHA")
            .com("METRAGEM", instalado)
            .com("MAODEOBRA", instalado * 12)
            .com("NOMCOL", "TIAO COLOCADOR")
            .grava(env.t);
    }

    // The other workstation corrects the item's price and sold quantity
    // through what its window calls, from the item as it reads it.
    void corrigeLa(double preco, double vendido)
    {
        kit::db::Transaction t(&servidor.outra());
        const QVariantMap lido = data::leLinha(t, "MOVIMENTO1", {{"I_VENDAS", 1}}, {"PR_CUSTO", "QTDE"});
        colocacao::corrigeItem(t, 1, preco, vendido, lido);
        t.commit();
    }

    QString item()
    {
        return servidor.linha("SELECT METRAGEM, MAODEOBRA, (SELECT COUNT(*) FROM COMICOLO) FROM MOVIMENTO1 WHERE I_VENDAS = 1");
    }
};

std::string nomeDe(const ::testing::TestParamInfo<CorrigidoLa>& p) { return p.param.nome; }
void PrintTo(const CorrigidoLa& c, std::ostream* os) { *os << c.nome; }

}  // namespace

// The window derives the figures from the item as its grid read it, then
// the other workstation corrects the item. An act whose figures came from
// what changed is refused naming the item, nothing written, and the item
// shown as it now is with its figures derived again; confirmed again, that
// goes with nothing but the question asked. An act whose figures came from
// nothing that changed goes.
TEST_P(LancolNoServidor, FiguresFromAnItemCorrectedElsewhereAreRefusedAndDerivedAgain)
{
    const CorrigidoLa& c = GetParam();
    const QString botao = c.estorno ? lancol::kConfirmaExtorno : lancol::kConfirma;
    env->abre(kAbridor, F_Lancol, [&](TF_Lancol& f) {
        ui::test::NaTela tela(&f);
        tela.clica(f.Edit1);
        tela.digita("100\r");
        ASSERT_EQ(f.DBGrid1->rowCount(), 1);
        ui::test::clicaNaLinha(*f.DBGrid1, 0, 2);
        ASSERT_TRUE(f.BitBtn1->isEnabled()) << "the item was not chosen";
        auto digitaQuantidade = [&](const QString& q) {
            tela.clica(f.RealEdit2);
            tela.tecla(Qt::Key_A, Qt::ControlModifier);
            tela.digita(q + "\r");
        };
        switch (c.figuras) {
        case Figuras::DoItem: break;
        case Figuras::CemPorCento: QTest::mouseClick(f.RadioButton4, Qt::LeftButton); break;
        case Figuras::TresDigitados: digitaQuantidade("3"); break;
        case Figuras::UmDigitado: digitaQuantidade("1"); break;
        }
        const QString valor = f.RealEdit1->text().trimmed();

        corrigeLa(c.preco, c.vendido);
        env->seams.prompts.clearShown();
        env->seams.prompts.answerYes(botao);
        QTest::mouseClick(c.estorno ? f.BitBtn2 : f.BitBtn1, Qt::LeftButton);
        if (!c.recusado) {
            EXPECT_EQ(env->seams.prompts.texts(), QStringList{botao});
            return;
        }
        EXPECT_EQ(env->seams.prompts.texts(),
                  (QStringList{botao, colocacao::ItemAlterado("BANCADA - COZINHA", 100).text()}));
        env->seams.prompts.clearShown();
        EXPECT_EQ(item(), QStringLiteral("%1 | %2 | 0").arg(c.instalado).arg(c.instalado * 12)) << "nothing written";
        // The item as it now is, in every box; what is left at its price.
        EXPECT_EQ(f.RealEdit3->value(), c.preco);
        EXPECT_EQ(f.RealEdit4->value(), c.vendido);
        EXPECT_EQ(f.RealEdit1->value(), c.vendido * c.preco - c.instalado * 12) << "was " << valor.toStdString();
        EXPECT_EQ(f.RealEdit2->value(), c.vendido - c.instalado);
        if (c.estorno) return;
        env->seams.prompts.answerYes(botao);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(env->seams.prompts.texts(), QStringList{botao});
    });
    EXPECT_EQ(item(), c.depois);
}

INSTANTIATE_TEST_SUITE_P(
    Lancamento, LancolNoServidor,
    ::testing::Values(
        // The whole 10 at 12,00 as the item showed it, the price corrected
        // to 15,00 there: 150,00 is credited once confirmed again.
        CorrigidoLa{"TudoOQueFalta_PrecoCorrigido", false, 0, Figuras::DoItem, 15, 10, true, "10 | 150 | 1"},
        CorrigidoLa{"CemPorCento_PrecoCorrigido", false, 0, Figuras::CemPorCento, 15, 10, true, "10 | 150 | 1"},
        CorrigidoLa{"TresDigitados_PrecoCorrigido", false, 0, Figuras::TresDigitados, 15, 10, true, "10 | 150 | 1"},
        // 3 typed are worth 3 at the price whatever was sold: they go.
        CorrigidoLa{"TresDigitados_VendidoCorrigido", false, 0, Figuras::TresDigitados, 12, 12, false, "3 | 36 | 1"},
        // What is left derives from what was sold too.
        CorrigidoLa{"TudoOQueFalta_VendidoCorrigido", false, 0, Figuras::DoItem, 12, 12, true, "12 | 144 | 1"},
        // 1 of the 4 installed reversed at 12,00, the price corrected there.
        CorrigidoLa{"EstornoDeUm_PrecoCorrigido", true, 4, Figuras::UmDigitado, 15, 10, true, "4 | 48 | 0"}),
    nomeDe);
