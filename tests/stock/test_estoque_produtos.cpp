// The product stock report and the stock adjustment window.
#include "app/U_Abertura.h"
#include "data/Reintento.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "stock/U_Estoque.h"
#include "stock/U_Relestoque.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using kit::report::pageTexts;
using kit::test::AppEnv;
using kit::test::comS;

namespace {

const QString kEmpresa = "MARMORARIA PEDRA BELA";
const QString kData = "12/12/2026";   // the test clock
const QString kHora = "09:30:15";

class EstoqueProdutos : public kit::test::StockFixture<AppEnv> {
protected:
    kit::report::TestPreviewHost previews;

    EstoqueProdutos()
    {
        env.addUser("00001", "ANA", "SENHA1", "N", comS({85, 88}));
        env.t.exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BELA'");
    }

    void produto(int codigo, const QString& descricao, const QString& linha, const QVariantMap& outros = {})
    {
        kit::test::Linha l = kit::test::linhas::produto(codigo, descricao).com("LINHA", linha);
        for (auto it = outros.begin(); it != outros.end(); ++it) l.com(it.key(), it.value());
        insere(l);
    }

    // ANA logs in on a newly started main window, whose menu opens the window.
    void relatorio(const std::function<void(TF_Relestoque&)>& acts)
    {
        env.startMainWindow();
        env.login("SENHA1");
        env.abre<TF_Relestoque>("SituaodoEstoque1Click", acts, kit::ui::mrOk);
    }
    void acerto(const std::function<void(TF_Estoque&)>& acts)
    {
        env.startMainWindow();
        env.login("SENHA1");
        env.abre<TF_Estoque>("ManutenoeAcertodeEstoque1Click", acts, kit::ui::mrOk);
    }

    QVariantList linha(int codigo)
    {
        return env.t.rows("select SALDO_M2, SALDO_MINIMO, UN, PREV15, PREV30, PREV60, PREV90, SALPREV from PRODUTOS "
                          "where CODIGO = :C",
                          {{"C", codigo}})
            .value(0);
    }
};

QStringList cabecalho(const QString& tipoValor, const QString& titulo)
{
    return {kEmpresa, tipoValor, "Pag.: 1", kData, kHora, titulo, "Código", "Descrição", "UN", "Sal.Min.", "Sal.At.",
            "Vlr.Est."};
}

QStringList resumo(const QStringList& v)
{
    QStringList out{"ESTOQUE FÍSICO:", v[0], v[1], "QUANTIDADE", "VALOR"};
    const QStringList rotulos{"ESTOQUE 15 DIAS", "ESTOQUE 30 DIAS", "ESTOQUE 60 DIAS", "ESTOQUE 90 DIAS",
                              "TOTAL PREVISTO",  "TOTAL GERAL:"};
    for (int i = 0; i < 6; ++i) out << rotulos[i] << v[2 + 2 * i] << v[3 + 2 * i];
    return out;
}

}  // namespace

// Selection by line and sign of the balance, the stock value at sale or
// cost, totals kept at two decimals, and the conference sheet.
TEST_F(EstoqueProdutos, StockReportSelectsValuesAndTotals)
{
    produto(1, "CUBA INOX", "2",
            {{"UN", "PC"}, {"SALDO_M2", 2.5}, {"SALDO_MINIMO", 1.0}, {"VL_VENDA", 100.0}, {"CUSTO", 60.0},
             {"PREV15", 1.0}, {"PREV30", 2.0}, {"PREV60", 0.0}, {"PREV90", 0.5}, {"SALPREV", 6.0}});
    // 0.333 x 1 twice: each line 0,33, the totals 0,66.
    produto(2, "DISCO A", "2", {{"UN", "UN"}, {"SALDO_M2", 1.0}, {"VL_VENDA", 0.333}, {"CUSTO", 0.333}});
    produto(3, "DISCO B", "2", {{"UN", "UN"}, {"SALDO_M2", 1.0}, {"VL_VENDA", 0.333}, {"CUSTO", 0.333}});
    produto(4, "GRANITO PRETO", "1", {{"UN", "M2"}, {"SALDO_M2", 0.0}, {"VL_VENDA", 300.0}});
    produto(5, "ANTIGO", "5", {{"UN", "PC"}, {"SALDO_M2", -2.0}, {"VL_VENDA", 10.0}, {"CUSTO", 4.0}});
    produto(6, "POLIMENTO", "3", {{"SALDO_M2", -1.0}});

    relatorio([&](TF_Relestoque& w) {
        EXPECT_EQ(w.windowTitle(), "Relação do Estoque");
        w.RadioButton2->setChecked(true);
        w.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(previews.last().pages[0].size, QSizeF(210, 297));
        EXPECT_EQ(pageTexts(previews.last(), 0), QStringList(
                  cabecalho("VALOR DE VENDA", "Situação do estoque de insumos") +
                      QStringList{"1", "CUBA INOX", "PC", "1,00", "2,50", "250,00"} +
                      QStringList{"2", "DISCO A", "UN", "0,00", "1,00", "0,33"} +
                      QStringList{"3", "DISCO B", "UN", "0,00", "1,00", "0,33"} +
                      resumo({"4,50", "250,66", "1,00", "100,00", "2,00", "200,00", "0,00", "0,00", "0,50", "50,00",
                              "3,50", "350,00", "6,00", "600,00"})));

        // At cost; "Todos" with negatives takes the deactivated line, not services.
        previews.clear();
        w.CheckBox3->setChecked(true);
        w.RadioButton4->setChecked(true);
        w.RadioButton8->setChecked(true);
        w.BitBtn1->click();
        EXPECT_EQ(pageTexts(previews.last(), 0), QStringList(
                  cabecalho("VALOR DE CUSTO", "Situação do estoque, com saldo negativo") +
                      QStringList{"5", "ANTIGO", "PC", "0,00", "-2,00", "-8,00"} +
                      resumo({"-2,00", "-8,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                              "0,00", "0,00", "0,00"})));

        // The conference sheet: a box to count in, nothing summed.
        previews.clear();
        w.CheckBox1->setChecked(true);
        w.RadioButton1->setChecked(true);
        w.RadioButton7->setChecked(true);
        w.BitBtn1->click();
        QStringList zeros;
        for (int i = 0; i < 14; ++i) zeros << "0,00";
        EXPECT_EQ(pageTexts(previews.last(), 0), QStringList(
                  cabecalho("VALOR DE CUSTO", "Situação do estoque de materia prima, com saldo zerado") +
                      QStringList{"4", "GRANITO PRETO", "M2", "|________|"} + resumo(zeros)));

        // Nothing to list.
        previews.clear();
        w.RadioButton6->setChecked(true);
        w.BitBtn1->click();
        env.seams.prompts.expectShown("Não há itens a serem impressos");
        EXPECT_EQ(previews.count(), 0);
    });
}

// Each correction writes the product's row on the server from the row as
// it stands, so what another workstation committed meanwhile is kept.
TEST_F(EstoqueProdutos, AdjustmentsCorrectTheCurrentProduct)
{
    produto(1, "Cuba Inox", "2",
            {{"UN", "PC"}, {"SALDO_M2", 10.0}, {"SALDO_MINIMO", 1.0}, {"PERDA", 5.0}, {"PREV15", 1.0},
             {"PREV30", 2.0}, {"PREV60", 3.0}, {"PREV90", 4.0}, {"SALPREV", 20.0}});
    produto(2, "GRANITO PRETO", "1", {{"UN", "M2"}, {"SALDO_M2", 3.0}, {"PREV15", 7.0}});

    acerto([&](TF_Estoque& w) {
        EXPECT_EQ(w.windowTitle(), "Manutenção e Acerto de Estoque");
        EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 1);
        EXPECT_EQ(w.RealEdit1->value(), 10.0);
        EXPECT_EQ(w.Edit2->text(), "PC");
        EXPECT_EQ(w.RealEdit7->value(), 4.0);

        // Gross, then net of the 5 % loss; the forecast total stays.
        w.RealEdit3->setValue(10);
        w.BitBtn5->click();
        EXPECT_EQ(linha(1).value(0).toDouble(), 20.0);
        // Meanwhile another workstation takes 4 out.
        env.t.exec("update PRODUTOS set SALDO_M2 = SALDO_M2 - 4 where CODIGO = 1");
        w.RadioButton6->click();
        w.BitBtn5->click();
        EXPECT_EQ(linha(1).value(0).toDouble(), 25.5);
        EXPECT_EQ(linha(1).value(7).toDouble(), 20.0);
        EXPECT_EQ(w.Qy_Produtos.fieldByName("SALDO_M2").asDouble(), 25.5);

        // The balance sets the forecast total from the stored forecasts.
        w.RealEdit1->setValue(20);
        w.BitBtn1->click();
        EXPECT_EQ(linha(1).value(0).toDouble(), 20.0);
        EXPECT_EQ(linha(1).value(7).toDouble(), 30.0);

        w.RealEdit2->setValue(2.5);
        w.BitBtn3->click();
        w.Edit2->setText("cx");
        w.BitBtn4->click();
        for (auto* e : {w.RealEdit4, w.RealEdit5, w.RealEdit6, w.RealEdit7}) e->setValue(1.25);
        w.BitBtn6->click();
        EXPECT_EQ(linha(1), (QVariantList{20.0, 2.5, "CX", 1.25, 1.25, 1.25, 1.25, 25.0}));
        env.seams.prompts.expectNothingShown();

        // The navigator shows the next product's figures.
        w.DBNavigator1->press(kit::ui::DBNavigator::Button::Next);
        EXPECT_EQ(w.RealEdit1->value(), 3.0);
        EXPECT_EQ(w.Edit2->text(), "M2");
        EXPECT_EQ(w.RealEdit4->value(), 7.0);
        EXPECT_EQ(w.RealEdit5->value(), 0.0);

        // A search in lower case finds any case; a miss says so.
        w.Edit1->setText("cuba");
        EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 1);
        EXPECT_EQ(w.RealEdit1->value(), 20.0);
        w.RadioButton1->click();
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 2);
        w.Edit1->setText("cuba");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        // Nothing to correct then.
        w.RealEdit3->setValue(5);
        w.BitBtn5->click();
        EXPECT_EQ(linha(1).value(0).toDouble(), 20.0);
    });
}

// A correction that meets another workstation's open change to the same
// product writes nothing and says so; it goes through once that is over.
TEST_F(EstoqueProdutos, AdjustmentMeetingAnotherOpenChangeIsRefused)
{
    produto(1, "CUBA INOX", "2", {{"SALDO_M2", 10.0}});
    auto outra = env.t.connect();
    kit::db::Transaction tr(outra.get());
    tr.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query q(outra.get(), &tr);

    acerto([&](TF_Estoque& w) {
        q.setSql("update PRODUTOS set SALDO_M2 = SALDO_M2 + 1 where CODIGO = 1");
        q.execSql();
        w.RealEdit3->setValue(2);
        // Tried again while the other change holds the row (here it never
        // ends), then refused naming the product; the server's reason goes
        // to the log, not into the box.
        const auto pausaAnterior = data::definePausaReintento([](int) {});
        w.BitBtn5->click();
        data::definePausaReintento(pausaAnterior);
        const QString erro = env.seams.prompts.last();
        EXPECT_TRUE(erro.startsWith("O produto 1 está sendo alterado em outra estação. Nada foi gravado.")) << erro.toStdString();
        EXPECT_FALSE(erro.contains("conflict", Qt::CaseInsensitive) || erro.contains("deadlock", Qt::CaseInsensitive))
            << erro.toStdString();
        env.seams.prompts.clearShown();
        tr.commit();
        EXPECT_EQ(linha(1).value(0).toDouble(), 11.0);
        w.BitBtn5->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(linha(1).value(0).toDouble(), 13.0);
    });
}

// The tests above start a main window for each report or adjustment they
// open, over the one already started; none may outlive its test, or its
// timers would go on querying a database that is closed by then.
TEST(JanelaPrincipalDoTeste, AMainWindowStartedOverAnotherLeavesNoneBehindWhenTheTestEnds)
{
    const auto principais = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TF_Abertura*>(w)) ++n;
        return n;
    };
    const int antes = principais();
    {
        AppEnv env;
        env.addUser("00001", "ANA", "SENHA1", "N", comS({85, 88}));
        for (int vez = 0; vez < 2; ++vez) {
            env.startMainWindow();
            env.login("SENHA1");
            ASSERT_TRUE(env.main().Timer1->isActive());
        }
        EXPECT_EQ(principais(), antes + 1);
    }
    EXPECT_EQ(principais(), antes);
}

// With every control shown, the adjustment window offers the services line,
// which lists and searches the services only.
TEST_F(EstoqueProdutos, EveryControlShowsTheServicesLine)
{
    produto(1, "POLIMENTO", "3");
    produto(2, "POLIMENTO DE BORDA", "1");
    produto(3, "REPARO", "3");
    env.startMainWindow();
    env.login("SENHA1");
    kit::ui::test::ControlesComTodos controles({"RadioButton3"});
    for (const bool completos : {false, true}) {
        data::sessao().controlesCompletos = completos;
        env.abre<TF_Estoque>(
            "ManutenoeAcertodeEstoque1Click",
            [&](TF_Estoque& w) {
                controles.confere(kit::ui::test::controlesMostrados(w), completos);
                if (!completos) return;

                EXPECT_EQ(w.RadioButton3->text(), QString::fromUtf8("Serviço"));
                w.RadioButton3->click();
                EXPECT_EQ(w.Qy_Produtos.recordCount(), 2);
                kit::ui::test::type(w.Edit1, "poli");
                EXPECT_EQ(w.Qy_Produtos.recordCount(), 1);
                EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 1);
            },
            kit::ui::mrOk);
    }
    env.seams.prompts.expectNothingShown();
}
