// "Refazer forma de pagamento" in the slab window: who may redo the terms of
// which order, and the save of the terms as one operation.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/ui/Guard.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;

namespace {

// A master (MARIA), a seller with the redo right (ANA) and one without
// (JOAO); order 7 of client 25 with an unpaid down payment and two unpaid
// instalments, whose plan the user's work rows hold as loaded.
class RefazerPagamento : public kit::test::SalesFixture<AppEnv> {
protected:
    RefazerPagamento()
    {
        usuario("00001", "MARIA", "MARIA1", true);
        usuario("00002", "JOAO", "JOAO22", false, kit::test::comS({}));
        usuario("00003", "ANA", "ANA333", false, kit::test::comS({128}));
        insere(kit::test::linhas::pedido(7, "25", "ANA")
                   .com("TIPO_V", "2")
                   .com("TIPO_PGTO", "3")
                   .com("VALOR", 1000)
                   .com("CONTRATO", 1));
        receber(1, 0, 200);
        receber(2, 1, 400);
        receber(3, 2, 400);
    }
    ~RefazerPagamento() override { data::encerraSessao(); }

    void receber(int codigo, int sequ, double valor)
    {
        insere(kit::test::linhas::recebivel(900 + codigo, 7, valor).com("SEQU", sequ).com("VALOR_PG", 0));
    }

    // The user of the password logged in on a newly started main window,
    // which fills the session.
    void entra(const QString& senha)
    {
        env.restartMainWindow();
        env.login(senha);
        ASSERT_TRUE(data::sessao().logado) << senha.toStdString();
    }

    // The window with order 7 loaded as the order search leaves it.
    void abre(const std::function<void(TF_Vendasd&)>& acts)
    {
        kit::test::abreJanela(env.seams, &env.main(), F_Vendasd, [&](TF_Vendasd& w) {
            w.doc.cabecalho.codigo = 7;
            w.doc.cabecalho.tipo = sales::kTipoPedido;
            w.doc.cabecalho.tipoVenda = sales::kVendaAPrazo;
            w.doc.cabecalho.tipoPagamento = "3";
            w.doc.totais.entrada = 200;
            w.RadioButton2->setChecked(true);
            acts(w);
        });
    }

    QList<QVariantList> recebiveis()
    {
        return env.t.rows("select SEQU, VALOR_PA from CONTASR where C_VENDA = 7 order by SEQU");
    }
};

}  // namespace

TEST_F(RefazerPagamento, OnlyAnIdleOrderWithoutPaymentsByAnAuthorisedUserEntersThePaymentOnlyState)
{
    entra("JOAO22");
    abre([&](TF_Vendasd& w) {
        emit w.PopupMenu1->aboutToShow();
        EXPECT_TRUE(w.Refazerformadepagamento1->isVisible());
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown(sales::kRefazerNaoAutorizado);
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
    });
    env.seams.prompts.clearShown();
    entra("ANA333");
    abre([&](TF_Vendasd& w) {
        w.RadioButton1->setChecked(true);
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown(sales::kNaoEPedido);
        w.RadioButton2->setChecked(true);
        w.doc.estado.modo = sales::Modo::Alteracao;
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown(sales::kOrcamentoEmEdicao);
        w.doc.estado.modo = sales::Modo::Nenhum;

        env.t.exec("update CONTASR set VALOR_PG = 10 where CODIGO = 903");
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown(sales::kPossuiPagamento);
        env.t.exec("update CONTASR set VALOR_PG = 0 where CODIGO = 903");

        env.seams.prompts.answerNo(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
        EXPECT_FALSE(w.BitBtn2->isEnabled());

        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Pagamento);
        EXPECT_EQ(w.doc.estado.pagamentoRefeito, "1");
        EXPECT_EQ(w.doc.estado.vencimentoLivre, "1");
        for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn5, w.BitBtn6}) EXPECT_FALSE(b->isEnabled());
        for (QPushButton* b : {w.BitBtn7, w.BitBtn2}) EXPECT_TRUE(b->isEnabled());
    });
    EXPECT_EQ(recebiveis().size(), 3);   // nothing written by entering the state
}

TEST_F(RefazerPagamento, TheSettingsCanTakeTheEntryOutOfTheMenu)
{
    env.t.exec("update PARAM set CONTROLE = 'NNNNNNNNNV'");
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        emit w.PopupMenu1->aboutToShow();
        EXPECT_FALSE(w.Refazerformadepagamento1->isVisible());
    });
}

TEST_F(RefazerPagamento, TheSaveReplacesTheReceivablesAtOnceOrLeavesThemAllWhenOneIsPaidMeanwhile)
{
    entra("MARIA1");
    abre([&](TF_Vendasd& w) {
        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        ASSERT_EQ(w.doc.estado.modo, sales::Modo::Pagamento);
        w.doc.cabecalho.tipoPagamento = "5";
        {
            kit::db::Transaction tr(&env.t.db());
            std::vector<sales::Parcela> plano;
            for (int k = 1; k <= 10; ++k)
                plano.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2027, 1, 31), k), 80});
            sales::gravaPlano(tr, 1, plano);
            tr.commit();
            w.doc.parcelas = plano;
        }
        // Paid at another workstation after the entry was chosen: refused, nothing changed.
        env.t.exec("update CONTASR set VALOR_PG = 400 where CODIGO = 902");
        w.Edit12->setText("ANA");
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        EXPECT_FALSE(kit::ui::guard([&] { w.BitBtn2Click(); }, &w));
        env.seams.prompts.expectShown(sales::kPossuiPagamento);
        EXPECT_EQ(recebiveis().size(), 3);
        EXPECT_EQ(env.t.scalar("select TIPO_PGTO from MOVIMENTO where CODIGO = 7").toString(), "3");
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Pagamento);
        EXPECT_TRUE(w.BitBtn2->isEnabled());

        env.t.exec("update CONTASR set VALOR_PG = 0 where CODIGO = 902");
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        EXPECT_TRUE(kit::ui::guard([&] { w.BitBtn2Click(); }, &w));
        const auto r = recebiveis();
        ASSERT_EQ(r.size(), 11);
        EXPECT_EQ(r[0][0].toInt(), 0);
        EXPECT_DOUBLE_EQ(r[0][1].toDouble(), 200);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(r[k][0].toInt(), k);
        EXPECT_EQ(env.t.scalar("select DTVEN from CONTASR where C_VENDA = 7 and SEQU = 2").toDate(),
                  QDate(2027, 2, 28));
        EXPECT_EQ(env.t.scalar("select TIPO_PGTO from MOVIMENTO where CODIGO = 7").toString(), "5");
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
        EXPECT_TRUE(w.doc.estado.pagamentoRefeito.isEmpty());
    });
}
