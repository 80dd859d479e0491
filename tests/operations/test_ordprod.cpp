// The production-order window: the menu row by the settings' ENTREGA, the
// order searches, marking at the keyboard, generation, the order panel's
// follow-up as a table of button presses, deletions under rights 124, the
// list panel by state, and both printouts; "&Desenho" and "Imprimir Qtde."
// where the workstation shows every control.
#include "app/U_Abertura.h"
#include "data/Comandos.h"
#include "data/Janelas.h"
#include "data/Sessao.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Producao.h"
#include "operations/U_Improd.h"
#include "operations/U_Ordprod.h"
#include "operations/U_OsBS.h"
#include "operations/U_Relordprod.h"
#include "orders/ListaRecente.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace kit::test;
namespace ui = kit::ui;
namespace P = producao;

namespace {

const QString kAbridor = QStringLiteral("OrdemdeProduoServio1Click");
const QDate kHoje(2024, 5, 10);

// A workstation whose CONFIG.INI asks for every control, from the login
// (which starts the main window, which reads the setting) to the end of
// the test.
struct TodosOsControles {
    TodosOsControles() { data::sessao().controlesCompletos = true; }
    ~TodosOsControles() { data::sessao().controlesCompletos = false; }
};

struct Ordprod : SalesFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 0)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}, {"TELEFONE", "27 3333-4444"}});
        altera(env.t, "PARAM", {{"ENTREGA", "0"}});
        insere(linhas::cliente(55, "CLIENTE UM").com("CLI_TELEFONE", "3222-1111").com("CLI_CELULAR", "9999-0000")
                   .com("CLI_ENDERECO", "RUA A, 1").com("CLI_CIDADE", "VITORIA"));
        insere(linhas::arquiteto(1, "ARQ UM").com("TELEFONE", "3000-0001"));
        insere(linhas::funcionario(1, "JOSE").com("SETOR", "6"));
        insere(linhas::funcionario(2, "PEDRO").com("SETOR", "6"));
        insere(linhas::funcionario(3, "VENDEDORA").com("SETOR", "1"));
        documentoCom(linhas::pedido(100, "55", "CLIENTE UM")
                         .com("VALOR", 900)
                         .com("DESCONTO", 100)
                         .com("ARQUITETO", "ARQ UM")
                         .com("VENDEDOR", "CARLOS")
                         .com("MEDIDOR", "PEDRO")
                         .com("OBRA", "CASA DA PRAIA")
                         .com("DATA", QDate(2024, 4, 1)),
                     1,
                     {linhas::itemParaProducao(0, 0, "1", "7", "GRANITO PRETO", 3).com("QTDE_M2", 5).com("TOTAL_VISTA", 500)
                          .com("AMBIENTE", "COZINHA"),
                      linhas::itemParaProducao(0, 0, "2", "12", "CUBA INOX", 1).com("TOTAL_VISTA", 200),
                      linhas::itemDeMaoDeObra(0, 0, "COLOCACAO", 1, 50)});
        documentoCom(linhas::pedido(101, "56", "OUTRO CLIENTE"), 10,
                     {linhas::itemParaProducao(0, 0, "2", "12", "CUBA", 1)});
        insere(linhas::pedido(102, "57", "ENTREGUE").com("FINAL", "1"));
        gerador(env.t, "GEN_MOVIPRO_ID", 10);
        gerador(env.t, "GEN_MOVIPRO1_ID", 20);
    }

    static void mostra(TF_Ordprod& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    QVariantList item(int i)
    {
        return env.t
            .rows("SELECT OS, QTDE_LAN, COMP_LAN, LARG_LAN, M2_SALDO, QTDE_E, QTDE_M2_E, OBS FROM MOVIMENTO1 WHERE I_VENDAS = :I",
                  {{"I", i}})
            .value(0);
    }

    // Marks the current item with a batch and confirms the writing.
    void marca(TF_Ordprod& f, const QString& q, const QString& c = {}, const QString& w = {})
    {
        ui::test::type(f.RealEdit1, q);
        if (!c.isEmpty()) ui::test::type(f.RealEdit2, c);
        if (!w.isEmpty()) ui::test::type(f.RealEdit3, w);
        env.seams.prompts.answerYes(ordprod::kConfirmaGravacao);
        f.BitBtn1->click();
    }

    // A production order of the sale's item `item` (by default its first
    // product), marked with `lote`, each step over the item as it stands.
    void geraUma(int venda = 100, qint64 item = 0, P::Lote lote = {1, 0, 0})
    {
        if (item == 0) item = venda == 100 ? 2 : 10;
        kit::db::Transaction tr(&env.t.db());
        auto comoEsta = [&] { return data::leLinha(tr, "MOVIMENTO1", {{"I_VENDAS", item}}, P::colunasDaMarca()); };
        P::confirma(tr, item, lote, true, comoEsta());
        P::gera(tr, venda, kHoje, {{item, comoEsta()}});
        tr.commit();
    }
};

TEST_F(Ordprod, TheMenuRowOpensByTheSettingsDelivery)
{
    env.loginWithRights({120});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) { EXPECT_EQ(f.caption(), "Manutenção da Ordem de Produção"); });

    // Any other value opens the delivery-order window by its class.
    altera(env.t, "PARAM", {{"ENTREGA", "1"}});
    env.loginWithRights({120});
    int entregas = 0;
    data::registraJanela("TF_Vendas_rm", [&](QWidget*) { ++entregas; });
    env.main().executaAbridor(kAbridor);
    EXPECT_EQ(entregas, 1);
    EXPECT_EQ(F_Ordprod, nullptr);
}

TEST_F(Ordprod, SearchesAndMarkingAtTheKeyboard)
{
    env.loginWithRights({120});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        // Open orders, on the last one; the delivered one is not listed.
        EXPECT_EQ(f.DBGrid1->rowCount(), 2);
        EXPECT_EQ(f.Qy_Movimento.fieldByName("CODIGO").asInt(), 101);
        EXPECT_EQ(f.MaskEdit3->text(), "10/05/2024");
        EXPECT_FALSE(f.Edit2->isEnabled());
        // The number search finds delivered orders too.
        f.RadioButton2->click();
        EXPECT_TRUE(f.Edit2->isEnabled());
        ui::test::type(f.Edit2, "10");
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        ui::test::type(f.Edit2, "102");
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 1), QStringList({"ENTREGUE"}));
        f.RadioButton1->click();
        ui::test::type(f.Edit1, "cliente um");
        ASSERT_EQ(f.DBGrid1->rowCount(), 1);
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(f.Label_Arquiteto->text(), "ARQ UM");
        EXPECT_EQ(f.Label_FoneArq->text(), "3000-0001");
        EXPECT_EQ(f.Label_Cliente->text(), "CLIENTE UM");
        EXPECT_EQ(f.Label_CelCli->text(), "9999-0000");
        // Labour is not listed.
        EXPECT_EQ(f.DBGrid2->rowCount(), 2);

        // A slab: its sizes enabled; Enter moves on; a negative refused.
        ui::test::pressKey(f.DBGrid2, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(f.RealEdit2->isEnabled());
        ui::test::NaTela tela(&f);
        ui::test::type(f.RealEdit1, "-1");
        tela.tecla(Qt::Key_Return);
        env.seams.prompts.expectShown(P::kValorNegativo);
        env.seams.prompts.clearShown();
        EXPECT_EQ(tela.foco(), f.RealEdit1);
        ui::test::type(f.RealEdit1, "2");
        tela.tecla(Qt::Key_Return);
        EXPECT_EQ(tela.foco(), f.RealEdit2);
        ui::test::type(f.RealEdit2, "1,5");
        tela.tecla(Qt::Key_Return);
        EXPECT_EQ(tela.foco(), f.RealEdit3);
        ui::test::type(f.RealEdit3, "0,6");
        env.seams.prompts.answerYes(ordprod::kConfirmaGravacao);
        f.BitBtn1->click();
        const QVariantList slab = item(1);
        EXPECT_EQ(slab.value(0), "X");
        EXPECT_DOUBLE_EQ(slab.value(4).toDouble(), 3);
        EXPECT_NEAR(slab.value(6).toDouble(), 1.8, 1e-9);
        // On to the next item: a product, its sizes disabled at 0.
        EXPECT_EQ(f.Qy_Movimento1.fieldByName("I_VENDAS").asInt(), 2);
        EXPECT_FALSE(f.RealEdit2->isEnabled());
        EXPECT_EQ(f.RealEdit1->value(), 0);

        // Marking a marked item again is refused; "No" writes nothing.
        ui::test::pressKey(f.DBGrid2, Qt::Key_Home, Qt::ControlModifier);
        ui::test::type(f.RealEdit1, "1");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(P::kJaMarcada);
        ui::test::pressKey(f.DBGrid2, Qt::Key_End, Qt::ControlModifier);
        ui::test::type(f.RealEdit1, "1");
        env.seams.prompts.answerNo(ordprod::kConfirmaGravacao);
        f.BitBtn1->click();
        EXPECT_EQ(item(2).value(0).toString(), "");

        // The observation travels into the production item.
        ui::test::type(f.Edit3, "BORDA REDONDA");
        f.BitBtn15->click();
        EXPECT_EQ(item(2).value(7), "BORDA REDONDA");
        marca(f, "1");

        // A reversal by double click, then marked again, then generated.
        ui::test::pressKey(f.DBGrid2, Qt::Key_End, Qt::ControlModifier);
        env.seams.prompts.answerYes(ordprod::kConfirmaExtorno);
        f.DBGrid2->onDblClick();
        EXPECT_EQ(item(2).value(0).toString(), "");
        marca(f, "1");
        f.BitBtn2->click();
        EXPECT_EQ(env.t.rows("SELECT SEQUENCIA, VALOR, DESCRICAO FROM MOVIPRO"),
                  (QList<QVariantList>{{1, 630.0, "CLIENTE UM"}}));
        EXPECT_EQ(env.t.rows("SELECT SEQUENCIA, N_ITEM, OBS FROM MOVIPRO1 ORDER BY SEQUENCIA"),
                  (QList<QVariantList>{{1, 1, QVariant()}, {2, 2, "BORDA REDONDA"}}));
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid2, 0), QStringList({"G", "G"}));
        // A "G" item is not reversed; nothing marked, nothing generated.
        f.DBGrid2->onDblClick();
        f.BitBtn2->click();
        env.seams.prompts.expectShown(P::kSemItens);
        env.seams.prompts.clearShown();

        // Zeroing a sale with orders, answered Yes, is refused.
        ui::test::type(f.RealEdit1, "0");
        env.seams.prompts.answerYes(P::kZerarItem);
        f.BitBtn1->click();
        env.seams.prompts.expectShown(P::kPossuiOrdens);
        env.seams.prompts.clearShown();

        // By period of sale, open orders only; an invalid date is refused.
        f.RadioButton3->click();
        ui::test::type(f.MaskEdit1, "01042024");
        ui::test::type(f.MaskEdit2, "30042024");
        ui::test::leave(f.MaskEdit2);
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 0), QStringList({"100"}));
        f.MaskEdit2->clear();
        ui::test::leave(f.MaskEdit2);
        env.seams.prompts.expectShown(ordprod::kDataInvalida);
        env.seams.prompts.clearShown();
        // Leaving with no order listed is refused.
        f.RadioButton1->click();
        ui::test::type(f.Edit1, "NINGUEM");
        f.BitBtn4->click();
        env.seams.prompts.expectShown(ordprod::kSelecione);
        EXPECT_TRUE(f.isVisible());
    });
}

// A batch field beyond what the production order keeps, or below its
// smallest step, is refused naming the field when it is left and again at
// "Confirma", the cursor back in it and nothing written; an observation the
// database cannot keep is refused naming "Obs.".
TEST_F(Ordprod, ABusyDepotsOpenOrdersOpenOnTheNewestPageAndAFilterIsNotOverwrittenAtTheTop)
{
    for (int c = 1000; c < 1250; ++c) insere(linhas::pedido(c, "55", QStringLiteral("OUTRO %1").arg(c)));
    env.loginWithRights({120});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        EXPECT_EQ(f.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249) << "the newest open order is current";
        EXPECT_EQ(f.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        // The top brings the older open orders; the delivered one stays out.
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(f.Qy_Movimento.recordCount(), 252);
        // A search by client, then the top: the search stays.
        ui::test::type(f.Edit1, "cliente um");
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 1), QStringList({"CLIENTE UM"}));
    });
}

TEST_F(Ordprod, OutOfRangeBatchesAndObservationsAreRefusedByTheirLabels)
{
    env.loginWithRights({120});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        ui::test::type(f.Edit1, "cliente um");
        ui::test::pressKey(f.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        ui::test::pressKey(f.DBGrid2, Qt::Key_Home, Qt::ControlModifier);
        ASSERT_TRUE(f.RealEdit2->isEnabled()) << "a slab";
        ui::test::NaTela tela(&f);
        const QString qtde = QStringLiteral("O campo \"Qtde.\" aceita valores de 0,01 a 9.999.999,99, ou 0.");
        const QString medida = QStringLiteral("O campo \"%1\" aceita valores de 0,001 a 999.999,999, ou 0.");
        // Each field left with Enter holding a value out of range: refused,
        // the cursor back in it, where the value is then corrected.
        const struct {
            kit::ui::NumericEdit* campo;
            const char* digitado;
            QString recusa;
            const char* corrigido;
        } casos[] = {{f.RealEdit1, "99999999999", qtde, "2"},
                     {f.RealEdit1, "0,004", qtde, "2"},
                     {f.RealEdit2, "99999999", medida.arg("Comp."), "1,5"}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.digitado);
            ui::test::type(c.campo, c.digitado);
            tela.digita("\r");
            env.seams.prompts.expectShown(c.recusa);
            env.seams.prompts.clearShown();
            EXPECT_EQ(tela.foco(), c.campo);
            ui::test::type(c.campo, c.corrigido);
        }
        tela.digita("\r0,6\r");
        env.seams.prompts.expectNothingShown();

        // "Confirma" checks the batch as it stands, before asking anything.
        ui::test::type(f.RealEdit3, "99999999");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(medida.arg("Larg."));
        env.seams.prompts.clearShown();
        EXPECT_EQ(item(1).value(0), QVariant()) << "not marked";
        EXPECT_EQ(tela.foco(), f.RealEdit3);

        // Each measure within its field, their product past the largest area
        // an item keeps: refused as the product window refuses it.
        ui::test::type(f.RealEdit1, "1");
        ui::test::type(f.RealEdit2, "99999");
        ui::test::type(f.RealEdit3, "99999");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(QStringLiteral("A área do item (Comprimento x Largura x Qtde) passa do maior "
                                                     "valor que se pode gravar: 999.999,999 m²."));
        env.seams.prompts.clearShown();
        EXPECT_EQ(item(1).value(0), QVariant()) << "not marked";
        EXPECT_EQ(tela.foco(), f.RealEdit3);
        ui::test::type(f.RealEdit3, "0,6");

        ui::test::type(f.Edit3, QString::fromUtf8("BORDA \u2603"));
        f.BitBtn15->click();
        EXPECT_EQ(env.seams.prompts.texts(),
                  QStringList({QString::fromUtf8("O campo \"Obs.\" não aceita o caractere \"\u2603\": o banco de dados "
                                                 "guarda apenas letras, números e sinais do alfabeto latino.")}));
        env.seams.prompts.clearShown();
        EXPECT_EQ(item(1).value(7), QVariant());
    });
}

// A sale that holds no measurer: its measurement's measurer is proposed in
// "Medidor", asked to be confirmed, printed on the sheet and kept on the
// sale and the order.
TEST_F(Ordprod, TheMeasurerOfTheSalesMeasurementIsProposedAndPrinted)
{
    geraUma(101);
    {
        kit::db::Transaction tr(&env.t.db());
        P::previsao(tr, 11, QDate(2024, 6, 1), {});
        P::enviaParaProducao(tr, 11, kHoje, {});
        tr.commit();
    }
    insere(linhas::ordemDeMedicao(1, "OUTRO CLIENTE", QDate(2024, 4, 20)).com("ORCPED", "101").com("CODMED", 1)
               .com("NOMEDI", "JOSE"));
    env.loginWithRights({120});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        ASSERT_EQ(f.Qy_Movimento.fieldByName("CODIGO").asInt(), 101);
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);   // "Visualizar"
        ASSERT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(f.ComboBox1->currentText(), "JOSE");
        env.seams.prompts.answerYes(ordprod::kConfirmaMedidor);
        QTest::mouseClick(f.BitBtn9, Qt::LeftButton);   // "Imprimir"
    });
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(kit::report::pageTexts(previews.last(), 0).contains("Medidor: JOSE"));
    EXPECT_EQ(env.t.rows("SELECT V.MEDIDOR, O.MEDIDOR FROM MOVIMENTO V JOIN MOVIPRO O ON O.N_VENDA = V.CODIGO"),
              (QList<QVariantList>{{"JOSE", "JOSE"}}));
}

// The follow-up of one production order: each press, the answers it
// takes, what it shows and the state it leaves.
TEST_F(Ordprod, FollowUpStateMachine)
{
    geraUma();
    env.loginWithRights({120});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        // The sale 101 has none.
        f.BitBtn3->click();
        env.seams.prompts.expectShown(ordprod::kSemOrdem);
        EXPECT_FALSE(f.Panel1->isVisible());
        f.BitBtn10->click();
        env.seams.prompts.expectShown(ordprod::kSemColocacao);
        env.seams.prompts.clearShown();

        ui::test::type(f.Edit1, "CLIENTE UM");
        f.BitBtn3->click();
        ASSERT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(f.ComboBox1->currentText(), "PEDRO");
        EXPECT_EQ(f.DBGrid4->rowCount(), 1);
        EXPECT_EQ(f.MaskEdit4->text(), "10/05/2024");

        enum class Resposta { Nenhuma, Sim, Nao };
        struct Passo {
            const char* nome;
            QPushButton* botao;
            Resposta resposta;
            QString pergunta;
            QStringList mensagens;
            const char* estado;   // DATA_PREVISAO | DATA_PRODUCAO | FINAL | DATA_DESENHO
            int previas;
        };
        const QString vazio;
        const Passo passos[] = {
            {"producao sem previsao", f.BitBtn6, Resposta::Nenhuma, {}, {P::kSemPrevisao}, " |  |  | ", 0},
            {"entrega sem previsao", f.BitBtn7, Resposta::Nenhuma, {}, {P::kSemPrevisao}, " |  |  | ", 0},
            {"imprimir sem envio", f.BitBtn9, Resposta::Nenhuma, {}, {ordprod::kSemEnvio}, " |  |  | ", 0},
            {"previsao", f.BitBtn8, Resposta::Nenhuma, {}, {}, "01/06/2024 |  |  | ", 0},
            {"entrega sem producao", f.BitBtn7, Resposta::Nenhuma, {}, {P::kNaoEnviada}, "01/06/2024 |  |  | ", 0},
            {"producao", f.BitBtn6, Resposta::Nenhuma, {}, {}, "01/06/2024 | 10/05/2024 |  | ", 0},
            {"medidor recusado", f.BitBtn9, Resposta::Nao, ordprod::kConfirmaMedidor, {}, "01/06/2024 | 10/05/2024 |  | ", 0},
            {"impressao", f.BitBtn9, Resposta::Sim, ordprod::kConfirmaMedidor, {}, "01/06/2024 | 10/05/2024 |  | 10/05/2024", 1},
            {"entrega recusada", f.BitBtn7, Resposta::Nao, ordprod::kConfirmaGravacao, {}, "01/06/2024 | 10/05/2024 |  | 10/05/2024", 1},
            {"entrega", f.BitBtn7, Resposta::Sim, ordprod::kConfirmaGravacao, {ordprod::kEnviadoEntrega},
             "01/06/2024 | 10/05/2024 | 1 | 10/05/2024", 1},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            if (p.botao == f.BitBtn8) ui::test::type(f.MaskEdit5, "01062024");
            if (p.resposta == Resposta::Sim) env.seams.prompts.answerYes(p.pergunta);
            if (p.resposta == Resposta::Nao) env.seams.prompts.answerNo(p.pergunta);
            p.botao->click();
            QStringList esperadas = p.mensagens;
            if (p.resposta != Resposta::Nenhuma) esperadas.prepend(p.pergunta);
            EXPECT_EQ(env.seams.prompts.texts(), esperadas);
            env.seams.prompts.clearShown();
            const QVariantList o = env.t.rows("SELECT DATA_PREVISAO, DATA_PRODUCAO, FINAL, DATA_DESENHO FROM MOVIPRO").value(0);
            QStringList textos;
            for (const QVariant& v : o)
                textos << (v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("dd/MM/yyyy") : v.toString());
            EXPECT_EQ(textos.join(" | "), p.estado);
            EXPECT_EQ(previews.count(), p.previas);
        }
        EXPECT_FALSE(f.BitBtn6->isEnabled());
        EXPECT_FALSE(f.BitBtn7->isEnabled());
        EXPECT_FALSE(f.BitBtn8->isEnabled());
        EXPECT_EQ(f.MaskEdit5->text(), "01/06/2024");
        EXPECT_TRUE(f.BitBtn9->isEnabled());
        EXPECT_FALSE(previews.shown.front().options.minimizeMaximizeButtons);

        // The measurer goes to the sale and to the order.
        f.ComboBox1->setCurrentText("JOSE");
        f.BitBtn5->click();
        EXPECT_EQ(env.t.scalar("SELECT MEDIDOR FROM MOVIMENTO WHERE CODIGO = 100"), "JOSE");
        EXPECT_EQ(env.t.scalar("SELECT MEDIDOR FROM MOVIPRO"), "JOSE");

        // Installation scheduling opens for a sale with labour.
        int agendas = 0;
        env.seams.modals.once("TF_Agencol", [&](ui::Form&) {
            ++agendas;
            return ui::mrNone;
        });
        f.BitBtn10->click();
        EXPECT_EQ(agendas, 1);

        // Deletion needs rights position 124.
        f.DBGrid4->onDblClick();
        f.DBGrid3->onDblClick();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList({ordprod::kNaoAutorizado, ordprod::kNaoAutorizado}));
        f.BitBtn11->click();
        EXPECT_FALSE(f.Panel1->isVisible());
    });
}

// A forecast before 1999 counts as none: the button stays enabled and the
// field is cleared.
TEST_F(Ordprod, AnOldForecastCountsAsNone)
{
    insere(linhas::ordemDeProducao(1, 101, 1, "OUTRO CLIENTE", kHoje).com("DATA_PREVISAO", QDate(1998, 5, 15)));
    env.loginWithRights({120});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        f.BitBtn3->click();
        ASSERT_TRUE(f.Panel1->isVisible());
        EXPECT_TRUE(f.BitBtn8->isEnabled());
        EXPECT_EQ(f.MaskEdit5->text(), "  /  /    ");
        ui::test::type(f.MaskEdit5, "20052024");
        f.BitBtn8->click();
        EXPECT_EQ(env.t.scalar("SELECT DATA_PREVISAO FROM MOVIPRO"), QDateTime(QDate(2024, 5, 20), QTime(0, 0)));
        EXPECT_FALSE(f.BitBtn8->isEnabled());
    });
}

TEST_F(Ordprod, DeletionsGiveTheItemsBack)
{
    geraUma();
    geraUma(100, 1, {2, 1.5, 0.6});
    env.loginWithRights({120, 124});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        ui::test::type(f.Edit1, "CLIENTE UM");
        f.BitBtn3->click();
        ASSERT_EQ(f.DBGrid3->rowCount(), 2);
        // The item of the last order, refused once, then deleted.
        env.seams.prompts.answerNo(ordprod::kExcluiItem);
        f.DBGrid4->onDblClick();
        EXPECT_EQ(item(1).value(0), "G");
        env.seams.prompts.answerYes(ordprod::kExcluiItem);
        f.DBGrid4->onDblClick();
        EXPECT_EQ(item(1).value(0).toString(), "");
        EXPECT_DOUBLE_EQ(item(1).value(4).toDouble(), 5);
        EXPECT_EQ(f.DBGrid3->rowCount(), 2);
        EXPECT_EQ(f.DBGrid4->rowCount(), 0);
        EXPECT_NEAR(env.t.scalar("SELECT VALOR FROM MOVIPRO WHERE SEQUENCIA = 2").toDouble(), 0, 1e-9);
        // The first order whole.
        ui::test::pressKey(f.DBGrid3, Qt::Key_Home, Qt::ControlModifier);
        env.seams.prompts.answerYes(ordprod::kExcluiOrdem);
        f.DBGrid3->onDblClick();
        EXPECT_EQ(env.t.rows("SELECT SEQUENCIA FROM MOVIPRO"), (QList<QVariantList>{{2}}));
        EXPECT_EQ(item(2).value(0).toString(), "");
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid2, 0), QStringList({"", ""}));
    });
}

TEST_F(Ordprod, TheListByStateAndItsPrintout)
{
    insere(linhas::ordemDeProducao(1, 100, 1, "NAO ENVIADA", QDate(2024, 5, 1)));
    insere(linhas::ordemDeProducao(2, 100, 2, "EM PRODUCAO", QDate(2024, 5, 2)).com("DATA_PRODUCAO", QDate(2024, 5, 3))
               .com("DATA_PREVISAO", QDate(2024, 6, 2)));
    insere(linhas::ordemDeProducao(3, 101, 1, "ENCERRADA", QDate(2024, 5, 2)).com("DATA_PRODUCAO", QDate(2024, 5, 4))
               .com("DATA_PREVISAO", QDate(2024, 6, 1)).com("FINAL", "1"));
    insere(linhas::itemDeOrdemDeProducao(1, 2, 1, 1, "GRANITO PRETO - BANCADA", 2).com("OE", "X"));
    insere(linhas::itemDeOrdemDeProducao(2, 2, 2, 2, "CUBA INOX - ", 1));
    insere(linhas::itemDeOrdemDeProducao(3, 3, 1, 10, "CUBA - ", 1));
    env.loginWithRights({120});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        struct Caso {
            QRadioButton* botao;
            QStringList clientes;
            QString titulo;
        };
        const Caso casos[] = {
            {f.RadioButton4, {"EM PRODUCAO"}, "Relação de Serviços Em Andamento"},
            {f.RadioButton5, {"ENCERRADA"}, "Relação de Serviços Encerrados (Encaminhados para entrega)"},
            {f.RadioButton7, {"NAO ENVIADA"}, "Relação de Serviços a Encaminhar"},
            {f.RadioButton6, {"NAO ENVIADA", "ENCERRADA", "EM PRODUCAO"}, "Relação de Todos os Serviços"},
            // The sale listed (101) alone.
            {f.RadioButton8, {"ENCERRADA"}, "Relação de Serviços a Entregar"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.titulo.toStdString());
            c.botao->click();
            EXPECT_TRUE(f.Panel2->isVisible());
            EXPECT_EQ(ui::test::gridColumn(*f.DBGrid5, 1), c.clientes);
            previews.clear();
            f.BitBtn13->click();
            ASSERT_EQ(previews.count(), 1);
            EXPECT_EQ(kit::report::pageTexts(previews.last(), 0).value(1), c.titulo);
        }
        // The list in production carries its items under each order.
        f.RadioButton4->click();
        f.BitBtn13->click();
        const QStringList textos = kit::report::pageTexts(previews.last(), 0);
        const int i = textos.indexOf("EM PRODUCAO");
        ASSERT_GE(i, 1);
        EXPECT_EQ(textos.mid(i - 1, 10), QStringList({"100", "EM PRODUCAO", "03/05/2024", "02/05/2024", "02/06/2024", "2",
                                                      "GRANITO PRETO - BANCADA", "X", "2", "CUBA INOX - "}));

        // A period of production dates, only for the two states that have one.
        f.CheckBox2->click();
        EXPECT_EQ(f.MaskEdit6->text(), "10/05/2024");
        ui::test::type(f.MaskEdit6, "01052024");
        ui::test::type(f.MaskEdit7, "03052024");
        ui::test::leave(f.MaskEdit7);
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid5, 1), QStringList({"EM PRODUCAO"}));
        f.RadioButton5->click();
        ui::test::type(f.MaskEdit7, "03052024");
        ui::test::leave(f.MaskEdit7);
        EXPECT_EQ(f.DBGrid5->rowCount(), 0);
        previews.clear();
        f.BitBtn13->click();
        env.seams.prompts.expectShown(ordprod::kListaVazia);
        EXPECT_EQ(previews.count(), 0);

        f.BitBtn14->click();
        EXPECT_FALSE(f.Panel2->isVisible());
        EXPECT_FALSE(f.RadioButton5->isChecked());
    });
}

// Every order ("Todos") opens on its newest page, by forecast then number
// (no forecast first), and the top of the list brings the rest; its
// printout lists every order once, in that order, each with its item,
// across the pages; an older order changed is stood on again. "Sair" opens
// every order on the newest by number.
TEST_F(Ordprod, EveryProductionOrderOpensOnTheNewestPageAndPrintsWhole)
{
    struct Ordem {
        int codigo;
        QDate previsao;
    };
    std::vector<Ordem> ordens;
    for (int c = 1; c <= 250; ++c) {
        const QDate previsao = c % 10 == 0 ? QDate() : QDate(2024, 6, 1).addDays(c % 7);
        Linha o = linhas::ordemDeProducao(c, 1000 + c, 1, QStringLiteral("ORDEM %1").arg(c), QDate(2024, 5, 1));
        if (previsao.isValid()) o.com("DATA_PREVISAO", previsao);
        insere(o);
        insere(linhas::itemDeOrdemDeProducao(c, c, 1, 1, QStringLiteral("ITEM %1").arg(c), 1));
        ordens.push_back({c, previsao});
    }
    std::stable_sort(ordens.begin(), ordens.end(), [](const Ordem& a, const Ordem& b) {
        return a.previsao.isValid() != b.previsao.isValid() ? !a.previsao.isValid() : a.previsao < b.previsao;
    });
    QStringList esperadas, itens;
    for (const Ordem& o : ordens) {
        esperadas << QStringLiteral("ORDEM %1").arg(o.codigo);
        itens << QStringLiteral("ITEM %1").arg(o.codigo);
    }
    env.loginWithRights({120});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        f.RadioButton6->click();
        EXPECT_EQ(f.Qy_Movpro.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        EXPECT_EQ(f.Qy_Movpro.fieldByName("CODIGO").asInt(), ordens.back().codigo);
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid6, 1), QStringList({itens.back()}));

        f.BitBtn13->click();
        ASSERT_EQ(previews.count(), 1);
        const kit::report::Document& doc = previews.last();
        ASSERT_GE(doc.pageCount(), 2);
        QStringList impressas, impressos;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const QString& t : kit::report::pageTexts(doc, p)) {
                if (t.startsWith("ORDEM ")) impressas << t;
                if (t.startsWith("ITEM ")) impressos << t;
            }
        EXPECT_EQ(impressas, esperadas);
        EXPECT_EQ(impressos, itens);

        ui::test::pressKey(f.DBGrid5, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(f.Qy_Movpro.recordCount(), 250);
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid5, 1).mid(0, 3), esperadas.mid(0, 3));
        // An order older than the newest page, sent to production: the list
        // read again still stands on it.
        ui::test::pressKey(f.DBGrid5, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 25; ++i) ui::test::pressKey(f.DBGrid5, Qt::Key_Down);
        ASSERT_EQ(f.Qy_Movpro.fieldByName("CODIGO").asInt(), 7);
        f.BitBtn6->click();
        EXPECT_EQ(env.t.scalar("SELECT DATA_PRODUCAO FROM MOVIPRO WHERE CODIGO = 7").isNull(), false);
        EXPECT_EQ(f.Qy_Movpro.fieldByName("CODIGO").asInt(), 7);

        f.BitBtn14->click();
        EXPECT_EQ(f.Qy_Movpro.fetchedCount(), orders::ListaRecente::kPagina);
        EXPECT_EQ(f.Qy_Movpro.fieldByName("CODIGO").asInt(), 250);
    });
}

// The workshop sheet: header texts, the small-font finishing line, the
// observation on its own line, no sizes for a product.
TEST_F(Ordprod, TheOrderSheet)
{
    env.loginWithRights({120});
    insere(linhas::ordemDeProducao(1, 100, 3, "CLIENTE UM", kHoje).com("DATA_PRODUCAO", kHoje));
    insere(linhas::itemDeOrdemDeProducao(1, 1, 1, 1, "GRANITO PRETO - BANCADA", 2)
               .com("AMBIENTE", "COZINHA")
               .com("COMPRIMENTO", 1.5)
               .com("LARGURA", 0.6)
               .com("M2_LANC", 1.8)
               .com("OBS", "BORDA REDONDA"));
    insere(linhas::itemDeOrdemDeProducao(2, 1, 2, 1, " - .,POLIMENTO", 2));
    insere(linhas::itemDeOrdemDeProducao(3, 1, 3, 2, "CUBA INOX - ", 1));
    kit::db::Transaction tr(&env.t.db());
    const improd::Folha folha = improd::leFolha(tr, 1);
    tr.commit();
    TF_Improd rel(nullptr, folha, true);
    const kit::report::Document doc = rel.QuickRep1.generate();
    const QStringList t = kit::report::pageTexts(doc, 0);
    for (const QString& s : {QString("MARMORES ZUV    Fone: 27 3333-4444"), QString("Pedido: 100/3"),
                             QString("Nome do Cliente: CLIENTE UM"), QString("Endereço..........: RUA A, 1"),
                             QString("Nome da Obra: CASA DA PRAIA"), QString("Compra: 01/04/2024"),
                             QString("Envio p/ produção: 10/05/2024"), QString("Previsão de Entrega: "),
                             QString("Medidor: PEDRO"), QString("Digitador: ANA")})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    const int i = t.indexOf("COZINHA");
    ASSERT_GE(i, 0);
    // Empty cells print nothing: the product has a quantity and no sizes.
    EXPECT_EQ(t.mid(i), QStringList({"COZINHA", "GRANITO PRETO - BANCADA", "2,000", "1,500", "0,600", "1,800",
                                     " - Obs.: BORDA REDONDA", "        POLIMENTO", "2,000", "CUBA INOX - ", "1,000"}));
    const auto* fino = kit::report::findText(doc.pages.front(), "        POLIMENTO");
    ASSERT_NE(fino, nullptr);
    EXPECT_EQ(fino->font.pointSize(), 7);
    EXPECT_EQ(kit::report::findText(doc.pages.front(), "GRANITO PRETO - BANCADA")->font.pointSize(), 10);
}

}  // namespace

// The order panel's two controls never shown as configured: with every
// control they show, whole; "Imprimir Qtde." unticked leaves the area out
// of the sheet; "&Desenho" opens the drawings of the production order's
// sale, even once the order list moved to another sale.
TEST_F(Ordprod, EveryControlShowsDesenhoAndImprimirQtdeAndTheyWork)
{
    insere(linhas::ordemDeProducao(1, 100, 1, "CLIENTE UM", kHoje).com("DATA_PRODUCAO", kHoje));
    insere(linhas::itemDeOrdemDeProducao(1, 1, 1, 1, "GRANITO PRETO - BANCADA", 2)
               .com("AMBIENTE", "COZINHA")
               .com("COMPRIMENTO", 1.5)
               .com("LARGURA", 0.6)
               .com("M2_LANC", 1.8));
    insere(linhas::ordemDeEntrega(10, 100, 1, "55", "CLIENTE UM", kHoje));
    for (const bool completos : {false, true}) {
        env.loginWithRights({120});
        std::optional<TodosOsControles> todos;
        if (completos) todos.emplace();
        kit::report::TestPreviewHost previews;
        env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
            mostra(f);
            ui::test::NaTela tela(&f);
            tela.clica(f.Edit1);
            tela.digita("cliente um");
            QTest::mouseClick(f.BitBtn3, Qt::LeftButton);   // "Visualizar"
            ASSERT_TRUE(f.Panel1->isVisible());
            EXPECT_EQ(f.BitBtn12->isVisible(), completos);
            EXPECT_EQ(f.CheckBox1->isVisible(), completos);
            for (QWidget* w : {f.BitBtn9, f.BitBtn10, f.BitBtn11}) EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(ui::test::cortados(f.Panel1), QStringList());
            if (!completos) return;

            // The sheet with its area, then without.
            for (const bool area : {true, false}) {
                // A click on its box.
                if (!area) QTest::mouseClick(f.CheckBox1, Qt::LeftButton, {}, QPoint(8, f.CheckBox1->height() / 2));
                EXPECT_EQ(f.CheckBox1->isChecked(), area);
                env.seams.prompts.answerYes(ordprod::kConfirmaMedidor);
                QTest::mouseClick(f.BitBtn9, Qt::LeftButton);   // "Imprimir"
                ASSERT_EQ(previews.count(), area ? 1 : 2);
                const QStringList t = kit::report::pageTexts(previews.last(), 0);
                const int i = t.indexOf("COZINHA");
                ASSERT_GE(i, 0);
                EXPECT_EQ(t.mid(i, 6).contains("1,800"), area) << t.mid(i, 6).join(" | ").toStdString();
                EXPECT_TRUE(t.mid(i, 6).contains("1,500"));
            }

            // The order list moves to another sale; the panel still shows
            // sale 100's production order, whose drawings open.
            tela.clica(f.Edit1);
            tela.digita("\b\b\b\b\b\b\b\b\b\boutro");
            ASSERT_EQ(f.Qy_Movimento.fieldByName("CODIGO").asInt(), 101);
            bool aberta = false;
            env.seams.modals.once<TF_OsBS>([&](TF_OsBS& d) {
                aberta = true;
                EXPECT_EQ(d.Qy_Entregas.recordCount(), 1);
                EXPECT_EQ(d.Qy_Entregas.fieldByName("CODIGO").asInt(), 10);
                EXPECT_TRUE(d.SpeedButton3->isEnabled());
                return ui::mrNone;
            });
            QTest::mouseClick(f.BitBtn12, Qt::LeftButton);   // "&Desenho"
            EXPECT_TRUE(aberta);
        });
    }
}

// The production orders and their items are headed in Portuguese, in both
// panels, and every title and cell shows whole.
TEST_F(Ordprod, TheProductionGridsHeadTheirColumnsInPortuguese)
{
    geraUma();
    env.loginWithRights({120});
    env.abre(kAbridor, F_Ordprod, [&](TF_Ordprod& f) {
        mostra(f);
        const QStringList ordens{"SEQ", "DESCRIÇÃO", "DATA", "DT. PRODUÇÃO", "DT. PREVISÃO"};
        const QStringList itens{"QTDE", "DESCRIÇÃO", "COMPRIMENTO", "LARGURA", "M2 LANÇADO"};
        ui::test::type(f.Edit1, "CLIENTE UM");
        f.BitBtn3->click();
        ASSERT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(ui::test::titulos(*f.DBGrid3), ordens);
        EXPECT_EQ(ui::test::titulos(*f.DBGrid4), itens);
        ASSERT_EQ(f.DBGrid4->rowCount(), 1);
        EXPECT_EQ(ui::test::cortados(f.Panel1), QStringList());
        f.BitBtn11->click();
        f.RadioButton6->click();   // "Todos": the list panel
        ASSERT_TRUE(f.Panel2->isVisible());
        EXPECT_EQ(ui::test::titulos(*f.DBGrid5), ordens);
        EXPECT_EQ(ui::test::titulos(*f.DBGrid6), itens);
        ASSERT_GT(f.DBGrid5->rowCount(), 0);
        EXPECT_EQ(ui::test::cortados(f.Panel2), QStringList());
    });
}
