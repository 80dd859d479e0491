// The purchase acts at two workstations on the server on loopback: the
// approval and the conversion of the quote the purchase window showed
// (support/EntreEstacoes.h, registraAtos), and, in the slab receipt the
// purchase window opens, a batch received on a line and the liquidation
// with its adjustment. The receipt window lives inside the purchase
// window's "&En&trada", so the table cannot reach into it: its cases are a
// table of their own below, run the same two ways.
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "stock/U_Entrad.h"
#include "stock/U_Entradad.h"
#include "stock/U_Pesqentrad.h"
#include "support/AppEnv.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace entre_estacoes_compras {

using kit::test::AppEnv;
using kit::ui::test::NaTela;
namespace linhas = kit::test::linhas;

// Purchase 1 of PEDREIRA SUL with two lines, 10 (20 slabs of granite) and
// 11 (2 of marble), in the state `tipo`/`aprovado`.
void compra(AppEnv& env, const QString& tipo, const QVariant& aprovado)
{
    linhas::fornecedor(3, "PEDREIRA SUL LTDA").grava(env.t);
    linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("VL_VENDA", 120.0).grava(env.t);
    linhas::produto(9, "MARMORE BRANCO").com("LINHA", "1").com("VL_VENDA", 200.0).grava(env.t);
    linhas::compra(1, 3, "PEDREIRA SUL LTDA")
        .com("N_ENTRADA", 1)
        .com("TIPO", tipo)
        .com("APROVADO", aprovado)
        .com("DATA_ENTRADA", QDate(2024, 3, 10))
        .com("VLR_FRETE", 0.0)
        .grava(env.t);
    for (const auto& [codigo, produto, nome, qtde] :
         {std::tuple{10, 7, "GRANITO PRETO", 20.0}, std::tuple{11, 9, "MARMORE BRANCO", 2.0}})
        linhas::itemDeCompra(codigo, 1, produto, nome, qtde)
            .com("TIPO", tipo)
            .com("COMP", 3.0)
            .com("ALTURA", 2.0)
            .com("VALOR", 40.0)
            .com("COD_FOR", 3)
            .com("FORNECEDOR", "PEDREIRA SUL LTDA")
            .grava(env.t);
}

// "&Pesquisa": purchase 1 found among the purchases of state `estado`.
void acha(TF_Entradad& w, AppEnv& env, QRadioButton* TF_Pesqentrad::*estado)
{
    env.seams.modals.once<TF_Pesqentrad>([estado](TF_Pesqentrad& d) {
        (d.*estado)->click();
        EXPECT_TRUE(d.Query1.locate("CODIGO", 1));
        return kit::ui::mrOk;
    });
    QTest::mouseClick(w.BitBtn8, Qt::LeftButton);
}

TF_Entradad& janela(kit::ui::Form& f) { return static_cast<TF_Entradad&>(f); }

// The approval: the freight amounts the boxes show would be written over
// those saved there since.
kit::test::entre_estacoes::Ato aprovacao()
{
    return {"PedidoDeCompra_Aprovacao",
            [](AppEnv& env) { compra(env, "1", QVariant()); },
            QStringLiteral("PedidodeComprasChapas1Click"),
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                acha(janela(f), env, &TF_Pesqentrad::RadioButton1);
                ASSERT_TRUE(janela(f).BitBtn9->isEnabled());
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                env.seams.prompts.answerYes(kConfirmaAprovacao);
                QTest::mouseClick(janela(f).BitBtn9, Qt::LeftButton);
            },
            {QStringLiteral("update ENTRADA set VLR_FRETE = 150, TIPO_FRETE = 'CIF' where CODIGO = 1")},
            QStringLiteral("select coalesce(APROVADO, '-'), VLR_FRETE, coalesce(TIPO_FRETE, '-') from ENTRADA "
                           "where CODIGO = 1"),
            QStringLiteral("- | 150 | CIF"),
            QStringLiteral("OK | 0 | -"),
            kit::db::kRowChangedElsewhere,
            [](kit::ui::Form& f) { return janela(f).RealEdit3->text().trimmed(); },
            QStringLiteral("150,00")};
}

// The conversion: a line's quantity rewritten there since the quote was
// shown would go into the order unseen.
kit::test::entre_estacoes::Ato conversao()
{
    return {"PedidoDeCompra_Conversao",
            [](AppEnv& env) { compra(env, "1", "OK"); },
            QStringLiteral("PedidodeComprasChapas1Click"),
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                acha(janela(f), env, &TF_Pesqentrad::RadioButton2);
                ASSERT_TRUE(janela(f).BitBtn12->isEnabled());
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                env.seams.prompts.answerYes(kConfirmaConversao);
                QTest::mouseClick(janela(f).BitBtn12, Qt::LeftButton);
            },
            {QStringLiteral("update ENTRADA1 set QTDE = 30 where CODIGO = 10")},
            QStringLiteral("select E.TIPO, L.TIPO, L.QTDE from ENTRADA E join ENTRADA1 L on L.N_ENTRADA = E.CODIGO "
                           "where L.CODIGO = 10"),
            QStringLiteral("1 | 1 | 30.00"),
            QStringLiteral("2 | 2 | 20.00"),
            kit::db::kRowChangedElsewhere,
            [](kit::ui::Form& f) {
                TF_Entradad& w = janela(f);
                if (!w.tMovEntrada1.active() || w.tMovEntrada1.isEmpty()) return QStringLiteral("(sem linhas)");
                w.tMovEntrada1.first();
                return QString::number(w.tMovEntrada1.fieldByName("QTDE").asDouble());
            },
            QStringLiteral("30")};
}

const bool atosRegistrados = kit::test::entre_estacoes::registraAtos({aprovacao(), conversao()});

}  // namespace entre_estacoes_compras

// ---------------------------------------------------------------------------
// The slab receipt, opened from the purchase window on order 1

namespace {

using entre_estacoes_compras::janela;
using kit::test::AppEnv;
using kit::ui::test::NaTela;

struct NoRecebimento {
    const char* nome;
    // The order's lines as received before the window opens.
    QStringList recebido;
    // In the receipt window, up to the act, and the act itself through its
    // own keys and buttons, answering its questions.
    std::function<void(TF_Entrad&, AppEnv&, NaTela&)> mostra, age;
    QString refaz;   // a batch received on line 10 at the other workstation
    QString consulta, depoisDoRefeito, depoisDoAto;
};

// "&Confirma Entrada": 3 slabs of line 10, batch 152, on trestle A1.
void recebeTres(TF_Entrad& r, AppEnv&, NaTela& tela)
{
    kit::ui::test::clicaNaLinha(*r.DBGrid2, 0, 0);
    ASSERT_EQ(r.Qy_MovEntrada1.fieldByName("CODIGO").asInt(), 10);
    tela.clica(r.CheckBox1);
    tela.digita(" ");
    QTest::mouseClick(r.SpeedButton1, Qt::LeftButton);
    tela.digita("A1");
    kit::ui::test::clicaDuasVezesNaLinha(*r.DBGrid4, 0, 0);
    ASSERT_EQ(r.Edit4->text(), "A1");
    tela.clica(r.RealEdit1);
    tela.tecla(Qt::Key_A, Qt::ControlModifier);
    tela.digita("3");
    tela.clica(r.Edit2);
    tela.tecla(Qt::Key_A, Qt::ControlModifier);
    tela.digita("152");
    QTest::mouseClick(r.BitBtn6, Qt::LeftButton);
}

// "&Confirma a Liquidação do Pedido", the difference adjusted.
void liquida(TF_Entrad& r, AppEnv& env, NaTela&)
{
    env.seams.prompts.answerYes(kConfirmaLiquidacao);
    env.seams.prompts.answerYes(kAjusteDiferenca);
    QTest::mouseClick(r.BitBtn1, Qt::LeftButton);
}

const QString kRecebidoLa = QStringLiteral(
    "update ENTRADA1 set QTDE_ENTRADA = coalesce(QTDE_ENTRADA, 0) + 2, VLR_ENTRADA = coalesce(VLR_ENTRADA, 0) + 480, "
    "VLR_LANC = 2, ENTRADA = 'OK', N_PEDIDO = 77 where CODIGO = 10");

const NoRecebimento kCasos[] = {
    {"Recebimento_LoteNaLinha",
     {},
     [](TF_Entrad&, AppEnv&, NaTela&) {},
     recebeTres,
     kRecebidoLa,
     QStringLiteral("select QTDE_ENTRADA, N_PEDIDO from ENTRADA1 where CODIGO = 10"),
     QStringLiteral("2 | 77"),
     QStringLiteral("3 | 152")},
    {"Recebimento_LiquidacaoComAjuste",
     {QStringLiteral("update ENTRADA1 set QTDE_ENTRADA = 8, VLR_LANC = 8, ENTRADA = 'OK', N_PEDIDO = 152 where "
                     "CODIGO = 10"),
      QStringLiteral("update ENTRADA1 set QTDE_ENTRADA = 2, VLR_LANC = 2, ENTRADA = 'OK', N_PEDIDO = 153 where "
                     "CODIGO = 11")},
     [](TF_Entrad& r, AppEnv&, NaTela&) { ASSERT_TRUE(r.BitBtn1->isVisible()); },
     liquida,
     kRecebidoLa,
     QStringLiteral("select coalesce(E.CONFIRMACAO, '-'), L.QTDE, L.QTDE_ENTRADA from ENTRADA E join ENTRADA1 L on "
                    "L.N_ENTRADA = E.CODIGO where L.CODIGO = 10"),
     QStringLiteral("- | 20.00 | 10"),
     QStringLiteral("1 | 8.00 | 8")},
};

struct Vez {
    const NoRecebimento* caso;
    bool refeito;   // a batch received on the line at the other workstation after the window read it
};

std::vector<Vez> vezes()
{
    std::vector<Vez> v;
    for (const NoRecebimento& c : kCasos)
        for (bool refeito : {true, false}) v.push_back({&c, refeito});
    return v;
}

struct RecebimentoEntreEstacoes : kit::test::ProgramaNoServidor<::testing::TestWithParam<Vez>> {
    void prepara(AppEnv& env) override
    {
        entre_estacoes_compras::compra(env, "2", "OK");
        kit::test::linhas::cavalete(1, "A1").grava(env.t);
        for (const QString& sql : GetParam().caso->recebido) env.t.exec(sql);
    }
    void SetUp() override
    {
        ProgramaNoServidor::SetUp();
        // The liquidation shows with every control.
        data::sessao().controlesCompletos = true;
    }
    void TearDown() override
    {
        data::sessao().controlesCompletos = false;
        ProgramaNoServidor::TearDown();
    }
};

}  // namespace

TEST_P(RecebimentoEntreEstacoes, AReceiptActGoesOnlyOnTheLineAndOrderAsTheWindowShowedThem)
{
    const NoRecebimento& c = *GetParam().caso;
    const bool refeito = GetParam().refeito;
    bool abriu = false;
    env->abre("PedidodeComprasChapas1Click", [&](kit::ui::Form& f) {
        TF_Entradad& w = janela(f);
        entre_estacoes_compras::acha(w, *env, &TF_Pesqentrad::RadioButton3);
        env->seams.modals.once<TF_Entrad>([&](TF_Entrad& r) {
            abriu = true;
            r.show();
            r.activateWindow();
            QApplication::processEvents();
            NaTela tela(&r);
            c.mostra(r, *env, tela);
            if (::testing::Test::HasFatalFailure()) return kit::ui::mrOk;
            if (refeito) servidor.executa(c.refaz);
            env->seams.prompts.clearShown();
            c.age(r, *env, tela);
            EXPECT_EQ(env->seams.prompts.count(kit::db::kRowChangedElsewhere), refeito ? 1 : 0)
                << env->seams.prompts.texts().join(" / ").toStdString();
            if (refeito) {
                // The line read again: what the other workstation received.
                EXPECT_TRUE(r.Qy_MovEntrada1.locate("CODIGO", 10));
                EXPECT_EQ(r.Qy_MovEntrada1.fieldByName("N_PEDIDO").asInt(), 77) << "the window shows the line as stored";
            }
            return kit::ui::mrOk;
        });
        QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
    });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(servidor.linha(c.consulta), refeito ? c.depoisDoRefeito : c.depoisDoAto)
        << (refeito ? "the act wrote over what the other workstation received" : "the act on the line as shown did not go");
}

INSTANTIATE_TEST_SUITE_P(Janelas, RecebimentoEntreEstacoes, ::testing::ValuesIn(vezes()),
                         [](const ::testing::TestParamInfo<Vez>& p) {
                             return std::string(p.param.caso->nome) + (p.param.refeito ? "_RefeitoLa" : "_ComoMostrado");
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecebimentoEntreEstacoes);
