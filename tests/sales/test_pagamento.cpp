// "Refazer forma de pagamento" in the slab window: who may redo the terms of
// which order, and the save of the terms as one operation.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/ui/Guard.h"
#include "sales/CarregadorDocumento.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"
#include "support/TestUi.h"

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

    // The window with order 7 loaded by "&Consultar", the order search
    // closing on it.
    void abre(const std::function<void(TF_Vendasd&)>& acts)
    {
        kit::test::abreJanela(env.seams, &env.main(), F_Vendasd, [&](TF_Vendasd& w) {
            consulta(w);
            ASSERT_EQ(w.doc.cabecalho.codigo, 7);
            acts(w);
        });
    }
    static void consulta(TF_Vendasd& w)
    {
        const auto antes = AbrePesquisaDocumentos;
        AbrePesquisaDocumentos = [](QWidget* dono) {
            sales::DocumentoCarregado d;
            d.codigo = 7;
            d.reservado = false;
            d.cliente = "ANA";
            dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
        };
        w.BitBtn5->click();
        AbrePesquisaDocumentos = antes;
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
        std::vector<sales::Parcela> plano;
        {
            kit::db::Transaction tr(&env.t.db());
            for (int k = 1; k <= 10; ++k)
                plano.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2027, 1, 31), k), 80});
            sales::gravaPlano(tr, data::sessao().copia, plano);
            tr.commit();
            w.doc.parcelas = plano;
        }
        // Paid at another workstation after the entry was chosen: told,
        // nothing changed, the order shown as stored: no redo of it now.
        env.t.exec("update CONTASR set VALOR_PG = 400 where CODIGO = 902");
        w.Edit12->setText("ANA");
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        kit::ui::guard([&] { w.BitBtn2Click(); }, &w);
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(recebiveis().size(), 3);
        EXPECT_EQ(env.t.scalar("select TIPO_PGTO from MOVIMENTO where CODIGO = 7").toString(), "3");
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown(sales::kPossuiPagamento);

        env.t.exec("update CONTASR set VALOR_PG = 0 where CODIGO = 902");
        consulta(w);
        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        ASSERT_EQ(w.doc.estado.modo, sales::Modo::Pagamento);
        w.doc.cabecalho.tipoPagamento = "5";
        w.doc.parcelas = plano;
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

// The order changed at another workstation after the window read it: its
// terms redone there, a due date moved at the cash desk, the order deleted.
// The redo typed here writes nothing, is told as the registries tell it,
// and the window shows the order as stored (none when it is gone).
TEST_F(RefazerPagamento, ARedoOverAnOrderChangedElsewhereIsToldAndTheOrderShownAsStored)
{
    struct Caso {
        const char* nome;
        std::function<void()> la;         // what the other workstation commits
        QList<QVariantList> recebiveis;   // SEQU, VALOR_PA as stored after
        QString forma;                    // what the window shows afterwards
        int parcelasNaTela;
    };
    const Caso casos[] = {
        {"terms redone there",
         [&] {
             env.t.exec("update MOVIMENTO set TIPO_PGTO = '5' where CODIGO = 7");
             env.t.exec("delete from CONTASR where C_VENDA = 7");
             insere(kit::test::linhas::contaAReceber(911, 7, 1, QDate(2027, 1, 10), 500));
             insere(kit::test::linhas::contaAReceber(912, 7, 2, QDate(2027, 2, 10), 500));
         },
         {{1, 500.0}, {2, 500.0}},
         "5",
         2},
        {"a due date moved at the cash desk",
         [&] { env.t.exec("update CONTASR set DTVEN = '2027-03-05' where CODIGO = 903"); },
         {{0, 200.0}, {1, 400.0}, {2, 400.0}},
         "3",
         2},
        {"the order deleted",
         [&] {
             env.t.exec("delete from CONTASR where C_VENDA = 7");
             env.t.exec("delete from MOVIMENTO where CODIGO = 7");
         },
         {},
         "",
         0},
    };
    entra("MARIA1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        env.t.exec("delete from CONTASR");
        env.t.exec("delete from MOVIMENTO");
        insere(kit::test::linhas::pedido(7, "25", "ANA").com("TIPO_V", "2").com("TIPO_PGTO", "3").com("VALOR", 1000)
                   .com("CONTRATO", 1));
        receber(1, 0, 200);
        receber(2, 1, 400);
        receber(3, 2, 400);
        abre([&](TF_Vendasd& w) {
            env.seams.prompts.answerYes(sales::kConfirmaRefazer);
            w.Refazerformadepagamento1->trigger();
            ASSERT_EQ(w.doc.estado.modo, sales::Modo::Pagamento);
            w.doc.cabecalho.tipoPagamento = "6";   // the window has no box of its own for them
            w.doc.parcelas = {{"1", QDate(2027, 1, 31), 800}};
            c.la();
            env.seams.prompts.clearShown();
            env.seams.prompts.answerYes(", Confirma Esta Operação?");
            kit::ui::test::NaTela tela(&w);
            tela.clica(w.BitBtn2);
            tela.digita(" ");
            env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
            EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
            EXPECT_FALSE(w.BitBtn2->isEnabled());
            EXPECT_EQ(w.doc.cabecalho.tipoPagamento, c.forma);
            EXPECT_EQ(static_cast<int>(w.doc.parcelas.size()), c.parcelasNaTela);
        });
        EXPECT_EQ(recebiveis(), c.recebiveis);
        EXPECT_EQ(env.t.scalar("select count(*) from COMISSOES").toInt(), 0);
        env.seams.prompts.clearShown();
    }
}
