// The road of a slab sale, as a seller walks it from the main window's menu:
// a quote of received slabs (typed, and one handed over by the stock query)
// saved and its reservation sheet printed; the quote found again, turned
// into an order and its sheet printed; the sales movement report listing
// the order, and the order list printed from the search.
#include "app/U_Abertura.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Conspedd.h"
#include "reports/U_Relven.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Pesclivenf.h"
#include "sales/U_Vendasd.h"
#include "stock/U_Relestoqued.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/TextosEmOrdem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using kit::test::AppEnv;
using kit::ui::mrCancel;
using kit::ui::mrOk;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

using kit::test::emOrdem;

QString estados(AppEnv& env)
{
    QString s;
    for (const QVariantList& r : env.t.rows("select STATUS from CHAPA order by CODIGO")) s += r[0].toString();
    return s;
}

}  // namespace

TEST(PercursoDaVenda, QuoteReservedPrintedFoundSoldPrintedReportedAndListed)
{
    AppEnv env{AppEnv::Start::DataModule};
    kit::report::TestPreviewHost previews;
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    // A master, who still needs the window's own rights: "&Novo" (49),
    // "Al&terar" (50), the stock query (23, 88) and every seller's documents (76).
    env.addUser("00001", "MARIA", "MARIA1", "S", kit::test::comS({23, 49, 50, 76, 88}));
    env.t.exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BELA'");
    env.t.exec("update PARAM set PEDIDO = '1', N_DIAS_LIM = 1, RESUMO = '0', CONTROLE = :C", {{"C", QString(40, 'F')}});
    kit::test::codificador(env.t, "VENDAS", 40);
    // The requester, registered as a client under the same number.
    linhas::solicitante(5, "CONSTRUTORA ALFA").com("DATA_CADASTRO", QDate(2024, 1, 1)).grava(env.t);
    linhas::solicitante(6, "BETA OBRAS").com("DATA_CADASTRO", QDate(2024, 1, 1)).grava(env.t);
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::cliente(6, "BETA OBRAS").grava(env.t);
    linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("COMISSAO1", 3).grava(env.t);
    linhas::funcionario(1, "CARLOS").com("SETOR", "1").grava(env.t);
    linhas::dolar(1, QDate(2024, 3, 10), 5).grava(env.t);
    // Received slabs of 2,50 x 1,20: two in reais, one in dollars.
    for (auto [c, moeda, venda] : {std::tuple{1, "Real", 100.0}, std::tuple{2, "Dolar", 20.0}, std::tuple{3, "Real", 100.0}})
        linhas::chapa(c, 7, "GRANITO PRETO")
            .com("MOEDA", QString(moeda))
            .com("VL_VENDA", venda)
            .com("QTDE_M2", 3)
            .com("COMP", 2.5)
            .com("ALTURA", 1.2)
            .com("NLOTE", 152)
            .com("CAVALETE", "A1")
            .grava(env.t);

    env.startMainWindow();
    env.login("MARIA1");
    env.seams.prompts.clearShown();

    int codigo = 0;
    env.abre<TF_Vendasd>("GerarNotaFiscalContribuinte1Click", [&](TF_Vendasd& w) {
        // "&Novo": the requester search opens at once.
        env.seams.modals.once<TF_Pesclivend>([](TF_Pesclivend& d) {
            ui::type(d.Edit1, "alfa");
            EXPECT_EQ(d.Query1.recordCount(), 1);
            return mrOk;
        });
        w.BitBtn1->click();
        EXPECT_EQ(w.Edit5->text(), "5");
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(w.Edit1->text(), "") << "the number comes with the save";
        env.seams.modals.once<TF_Pesclivenf>([](TF_Pesclivenf& d) {
            ui::type(d.Edit1, "alfa");
            d.Button1->click();
            return mrCancel;
        });
        w.BitBtn17->click();
        EXPECT_EQ(w.Edit12->text(), "CONSTRUTORA ALFA");
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));

        for (int c : {1, 2}) {
            ui::type(w.Edit10, n(c));
            ui::leave(w.Edit10);
        }
        // "C.Estoque": the stock query in reservation mode hands slab 3 over.
        env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& s) {
            EXPECT_TRUE(s.modoReserva());
            EXPECT_TRUE(s.Qy_Produtos.locate("CODIGO", 7));
            s.BitBtn3->click();
            EXPECT_TRUE(s.Qy_Chapa.locate("CODIGO", 3));
            s.DBGrid1DblClick();
            return mrOk;
        });
        w.BitBtn14->click();
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2), n(3)}));
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 900);
        env.seams.prompts.expectNothingShown();

        // "&Gravar": the quote is saved and its slabs reserved.
        if (w.Edit10->isEnabled()) ui::leave(w.Edit10);
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        w.BitBtn2->click();
        env.seams.prompts.clearShown();
        codigo = env.t.scalar("select CODIGO from MOVIMENTO").toInt();
        ASSERT_GT(codigo, 0);
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        const auto cab = env.t.rows("select TIPO, CODCLI, VENDEDOR, VALOR, CONTRATO from MOVIMENTO");
        ASSERT_EQ(cab.size(), 1);
        EXPECT_EQ(cab[0][0], "1");
        EXPECT_EQ(cab[0][1], "5");
        EXPECT_EQ(cab[0][2], "CARLOS");
        EXPECT_DOUBLE_EQ(cab[0][3].toDouble(), 900);
        EXPECT_TRUE(cab[0][4].isNull());
        EXPECT_EQ(estados(env), "111");

        // "&Imprimir": the reservation sheet.
        previews.clear();
        w.BitBtn6->click();
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(emOrdem(pageTexts(previews.last(), 0),
                            {"Digitador: MARIA", "RESERVA", "MARMORARIA PEDRA BELA",
                             "Numero.: " + QString::number(codigo), "15/03/2024", "Pag.: 1", "Solicitante:",
                             "5 - CONSTRUTORA ALFA", "000000001 - GRANITO PRETO", "152", "2,500", "1,200", "3,00",
                             "000000002 - GRANITO PRETO", "000000003 - GRANITO PRETO", "TOTAL DE CHAPAS:  3",
                             "TOTAL M2:  9,00", "Responsável"}));

        // "&Consultar": the search finds the quote and hands it back.
        env.seams.modals.once<TF_Conspedd>([&](TF_Conspedd& s) {
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
            return mrCancel;
        });
        w.BitBtn5->click();
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2), n(3)}));

        // "Al&terar", "Baixado", "&Gravar": the order, with its contract number.
        w.BitBtn4->click();
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Alteracao);
        // A quote without a linked order keeps no reference client: the
        // seller picks it again.
        EXPECT_EQ(w.Edit12->text(), "");
        env.seams.modals.once<TF_Pesclivenf>([](TF_Pesclivenf& d) {
            ui::type(d.Edit1, "alfa");
            d.Button1->click();
            return mrCancel;
        });
        w.BitBtn17->click();
        EXPECT_EQ(w.Edit12->text(), "CONSTRUTORA ALFA");
        w.RadioButton2->setChecked(true);
        if (w.Edit10->isEnabled()) ui::leave(w.Edit10);
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        w.BitBtn2->click();
        env.seams.prompts.clearShown();
        EXPECT_EQ(env.t.rows("select CODIGO, TIPO, CONTRATO from MOVIMENTO"),
                  (QList<QVariantList>{{codigo, "2", 41}}));
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO1 where TIPO = '2'").toInt(), 3);
        EXPECT_EQ(estados(env), "222");

        previews.clear();
        w.BitBtn6->click();
        env.seams.prompts.expectNothingShown();
        ASSERT_EQ(previews.count(), 1);
        const QStringList baixa = pageTexts(previews.last(), 0);
        EXPECT_TRUE(emOrdem(baixa, {"Digitador: MARIA", "BAIXA", "MARMORARIA PEDRA BELA",
                                    "Numero.: " + QString::number(codigo), "5 - CONSTRUTORA ALFA",
                                    "000000001 - GRANITO PRETO", "000000002 - GRANITO PRETO",
                                    "000000003 - GRANITO PRETO", "TOTAL DE CHAPAS:  3", "TOTAL M2:  9,00"}));
        EXPECT_FALSE(baixa.contains("RESERVA"));

        // The order list, printed from the search's pop-up.
        previews.clear();
        env.seams.modals.once<TF_Conspedd>([&](TF_Conspedd& s) {
            s.RadioButton7->setChecked(true);
            s.TipoClick();
            EXPECT_EQ(s.Qy_Movimento.recordCount(), 1);
            s.Imprimir1->trigger();
            return mrCancel;
        });
        w.BitBtn5->click();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(emOrdem(pageTexts(previews.last(), 0),
                            {"RELAÇÃO DE ORÇAMENTO E PEDIDOS", "Ped/Orç", "P", QString::number(codigo),
                             "CONSTRUTORA ALFA", "15/03/2024", "900,00", "N. ORÇAMENTOS:", "0", "N. PEDIDOS:", "1",
                             "100,00%", "VLR. PEDIDOS:", "900,00", "TODOS:", "1", "VALOR TOTAL:", "900,00"}));
    }, mrOk);

    // "Relatórios / Movimento de Saidas" lists the order's slabs.
    previews.clear();
    env.abre<TF_Relven>("VendasporPerodo1Click", [&](TF_Relven& r) {
        r.MaskEdit1->setText("01/03/2024");
        r.MaskEdit2->setText("31/03/2024");
        r.BitBtn1->click();
        EXPECT_EQ(r.DBGrid1->rowCount(), 3);
        r.BitBtn2->click();
        ASSERT_EQ(previews.count(), 1);
        QStringList esperado{"Movimentação de Chapas no período de:  01/03/2024    Até   31/03/2024"};
        for (int c : {1, 2, 3})
            esperado << "15/03/2024" << QString::number(codigo) << n(c) << "GRANITO PRETO" << "2,50" << "1,20" << "3,00";
        esperado << "N. de Chapas" << "3" << "Total M2" << "9,00";
        EXPECT_TRUE(emOrdem(pageTexts(previews.last(), 0), esperado));
    });
    env.seams.prompts.expectNothingShown();
}

// A slab output from the menu "Saida de Chapas": a quote of two slabs made an
// order ("Baixado") with no payment terms given. It is stock leaving, not a
// sale on terms: what other sales owe and earn stays as it was, and nothing
// is added for it, though its seller's commission figure is on the header.
TEST(PercursoDaVenda, ASlabOutputWithoutTermsLeavesReceivablesAndCommissionsUntouched)
{
    AppEnv env{AppEnv::Start::DataModule};
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    env.addUser("00001", "MARIA", "MARIA1", "S", kit::test::comS({49, 50, 76}));
    kit::test::codificador(env.t, "VENDAS", 40);
    linhas::solicitante(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("COMISSAO1", 3).grava(env.t);
    linhas::funcionario(1, "CARLOS").com("SETOR", "1").grava(env.t);
    for (int c : {1, 2})
        linhas::chapa(c, 7, "GRANITO PRETO").com("VL_VENDA", 100.0).com("QTDE_M2", 3).com("COMP", 2.5).com("ALTURA", 1.2).grava(env.t);
    // What an earlier sale owes and earns; new rows would take keys past these.
    for (const char* g : {"GEN_CONTASR_ID", "GEN_COMISSOES_ID", "GEN_COMIARQ_ID"}) kit::test::gerador(env.t, g, 100);
    linhas::recebivel(1, 900, 450).com("SEQU", 1).grava(env.t);
    linhas::comissao(1, 900, "1", "1", 13.5).grava(env.t);
    linhas::comissaoArquiteto(1, 900, "1", "4", 45).grava(env.t);
    const auto dinheiro = [&] {
        return std::tuple{env.t.rows("select * from CONTASR order by CODIGO"),
                          env.t.rows("select * from COMISSOES order by CODIGO"),
                          env.t.rows("select * from COMIARQ order by CODIGO")};
    };
    const auto antes = dinheiro();

    env.startMainWindow();
    env.login("MARIA1");
    env.seams.prompts.clearShown();
    const auto clienteDeReferencia = [&](TF_Vendasd& w) {
        env.seams.modals.once<TF_Pesclivenf>([](TF_Pesclivenf& d) {
            ui::type(d.Edit1, "alfa");
            d.Button1->click();
            return mrCancel;
        });
        w.BitBtn17->click();
    };
    const auto grava = [&](TF_Vendasd& w) {
        if (w.Edit10->isEnabled()) ui::leave(w.Edit10);
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        w.BitBtn2->click();
        env.seams.prompts.clearShown();
    };
    env.abre<TF_Vendasd>("GerarNotaFiscalContribuinte1Click", [&](TF_Vendasd& w) {
        env.seams.modals.once<TF_Pesclivend>([](TF_Pesclivend& d) {
            ui::type(d.Edit1, "alfa");
            return mrOk;
        });
        w.BitBtn1->click();
        clienteDeReferencia(w);
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        for (int c : {1, 2}) {
            ui::type(w.Edit10, n(c));
            ui::leave(w.Edit10);
        }
        grava(w);
        const int codigo = env.t.scalar("select CODIGO from MOVIMENTO").toInt();

        env.seams.modals.once<TF_Conspedd>([&](TF_Conspedd& s) {
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
            return mrCancel;
        });
        w.BitBtn5->click();
        w.BitBtn4->click();
        clienteDeReferencia(w);
        w.RadioButton2->setChecked(true);
        grava(w);
        EXPECT_EQ(env.t.rows("select CODIGO, TIPO, CONTRATO from MOVIMENTO"), (QList<QVariantList>{{codigo, "2", 41}}));
        EXPECT_GT(env.t.scalar("select COMISSAO_VEN from MOVIMENTO").toDouble(), 0);
        EXPECT_EQ(estados(env), "22");
    }, mrOk);
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(dinheiro(), antes) << "CONTASR, COMISSOES and COMIARQ as they were";
}
