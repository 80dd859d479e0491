// The items of a quote changed alone at another workstation (a material
// substituted from the order search, the header left as it was) after the
// quote window loaded or saved them. The window's next save rewrites the
// items from its work list: it is refused and told, never undoing the
// other workstation's change; loaded again, the quote saves with it. Both
// quote windows, at two workstations on the Firebird server on loopback,
// driven through their own buttons with real keys.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "orders/U_Consped.h"
#include "orders/U_Conspedd.h"
#include "sales/Gravacao.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Vendas.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

QString n(int chapa) { return kit::text::padLeft(QString::number(chapa), 9, '0'); }

class ItensEntreEstacoes : public ::testing::Test {
protected:
    kit::test::NoServidor servidor;
    std::unique_ptr<AppEnv> env;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<AppEnv>(AppEnv::Start::Nothing);
        kit::test::TestDb& t = env->t;
        linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-95").grava(t);
        linhas::funcionario(1, "CARLOS").com("SETOR", "1").grava(t);
        // Slabs 1 to 3 of a granite, for the slab window.
        linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("COMISSAO1", 3).grava(t);
        for (int c = 1; c <= 3; ++c)
            linhas::chapa(c, 7, "GRANITO PRETO")
                .com("VL_VENDA", 100).com("QTDE_M2", 3).com("COMP", 2.5).com("ALTURA", 1.2).com("NLOTE", 10)
                .grava(t);
        kit::test::codificador(t, "VENDAS", 40);
        // Quote 41 of a sink of 300,00, for the product window.
        linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 300).grava(t);
        linhas::produto(9, "CUBA DUPLA").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 300).grava(t);
        linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS").com("VALOR", 300).grava(t);
        linhas::itemDeDocumento(1000000101, 41, "8", "CUBA INOX", 1)
            .com("ID", QVariant()).com("TIPO_ITEM", "2").com("UN", "UN").com("PRECO_UNIT", 300).com("TOTAL_VISTA", 300)
            .com("PRECO_VISTA", 300).grava(t);
        kit::test::altera(t, "PARAM", {{"CONTROLE", QString(40, 'N')}, {"CL", "0"}, {"RT", ""}, {"IND_SER", "0"}});
        env->addUser("00001", "CARLOS", "CARL01", "S", QString(202, 'S'));
        servidor.abrePrograma(*env, "CARL01");
    }
    void TearDown() override { env.reset(); }

    QString noServidor(const QString& sql) { return servidor.linha(sql); }
};

}  // namespace

// The slab window: a quote of slabs 1 and 2 saved here; the other
// workstation changes slab 1's item alone; the quote altered here (slab 3
// typed in) is refused, whether from the stamp its own save left or from
// a load that came before the change. Loaded after it, it saves, the
// change kept.
TEST_F(ItensEntreEstacoes, TheSlabWindowNeverRewritesAnItemChangedAloneElsewhere)
{
    env->abre<TF_Vendasd>("SpeedButton9Click", [&](TF_Vendasd& w) {
        ui::NaTela tela(&w);
        auto digitaChapa = [&](int c) {
            tela.clica(w.Edit10);
            tela.digita(n(c) + "\r");
        };
        // Enter in the slab box left empty goes to "&Gravar".
        auto grava = [&] {
            tela.clica(w.Edit10);
            tela.digita("\r");
            ASSERT_EQ(tela.foco(), w.BitBtn2);
            env->seams.prompts.answerYes(", Confirma Esta Operação?");
            tela.digita(" ");
        };
        auto consulta = [&] {
            env->seams.modals.once<TF_Conspedd>([](TF_Conspedd&) { return kit::ui::mrCancel; });
            tela.clica(w.BitBtn5);
            tela.digita(" ");
        };
        auto altera = [&] {
            tela.clica(w.BitBtn4);
            tela.digita(" ");
            ASSERT_EQ(w.doc.estado.modo, sales::Modo::Alteracao);
            w.Edit12->setText("CONSTRUTORA ALFA");   // the reference client, from the client search
        };

        env->seams.modals.once<TF_Pesclivend>([](TF_Pesclivend&) { return kit::ui::mrCancel; });
        tela.clica(w.BitBtn1);
        tela.digita(" ");
        w.Edit5->setText("5");   // the requester and the client, from their searches
        w.Edit2->setText("CONSTRUTORA ALFA");
        w.Edit12->setText("CONSTRUTORA ALFA");
        w.DBLookupComboBox1->setCurrentIndex(0);
        digitaChapa(1);
        digitaChapa(2);
        grava();
        const QString codigo = w.Edit1->text();
        ASSERT_FALSE(codigo.isEmpty());
        ASSERT_EQ(noServidor("select count(*) from MOVIMENTO1 where N_VENDAS = " + codigo), "2");

        // From the stamp its save left, and then from a load, each before
        // the other workstation's change.
        for (const bool carregado : {false, true}) {
            SCOPED_TRACE(carregado ? "loaded" : "saved");
            if (carregado) consulta();
            const QString outra = carregado ? "GRANITO PRETO POLIDO" : "GRANITO PRETO ABSOLUTO";
            servidor.executa(QStringLiteral("update MOVIMENTO1 set DESCRICAO = '%1' where N_FABRICANTE = '%2'").arg(outra, n(1)));
            altera();
            digitaChapa(3);
            env->seams.prompts.clearShown();
            grava();
            EXPECT_EQ(env->seams.prompts.count(sales::kDocumentoAlterado), 1) << env->seams.prompts.texts().join('\n').toStdString();
            EXPECT_EQ(noServidor("select list(DESCRICAO, '|') from (select DESCRICAO from MOVIMENTO1 where N_VENDAS = " +
                                 codigo + " order by N_FABRICANTE)"),
                      outra + "|GRANITO PRETO");
            EXPECT_EQ(noServidor("select list(STATUS, '') from (select STATUS from CHAPA order by CODIGO)"), "110");
            env->seams.prompts.answerYes("Confirma o cancelamento?");
            tela.clica(w.BitBtn7);   // "&Cancelar"
            tela.digita(" ");
        }

        // Loaded after the change, the alteration goes through and keeps it.
        consulta();
        altera();
        digitaChapa(3);
        grava();
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
        EXPECT_EQ(noServidor("select list(DESCRICAO, '|') from (select DESCRICAO from MOVIMENTO1 where N_VENDAS = " +
                             codigo + " order by N_FABRICANTE)"),
                  "GRANITO PRETO POLIDO|GRANITO PRETO|GRANITO PRETO");
        EXPECT_EQ(noServidor("select list(STATUS, '') from (select STATUS from CHAPA order by CODIGO)"), "111");
    });
}

// The product window: quote 41 loaded through the order search; the other
// workstation substitutes the sink's material; the alteration typed here is
// refused and the substitution stays. Loaded again, it saves with it.
TEST_F(ItensEntreEstacoes, TheProductWindowNeverRewritesAnItemChangedAloneElsewhere)
{
    env->abre<TF_Vendas>("SpeedButton1Click", [&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        auto consulta = [&] {
            env->seams.modals.once<TF_Consped>([](TF_Consped& s) {
                EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", 41));
                return kit::ui::mrCancel;
            });
            tela.clica(w.BitBtn5);
            tela.digita(" ");
            ASSERT_EQ(w.doc.cabecalho.codigo, 41);
        };
        auto alteraEGrava = [&](const QString& obs) {
            tela.clica(w.BitBtn4);
            tela.digita(" ");
            ASSERT_EQ(w.ModoEdicao(), "2");
            tela.clica(w.Memo1);
            tela.digita(obs);
            env->seams.prompts.answerYes("Confirma a Gravação?");
            tela.clica(w.BitBtn2);
            tela.digita(" ");
        };

        consulta();
        servidor.executa("update MOVIMENTO1 set COD_PRODUTO = '9', DESCRICAO = 'CUBA DUPLA' where I_VENDAS = 1000000101");
        env->seams.prompts.clearShown();
        alteraEGrava("ENTREGAR PELA MANHA");
        EXPECT_EQ(env->seams.prompts.count(sales::kDocumentoAlterado), 1) << env->seams.prompts.texts().join('\n').toStdString();
        EXPECT_EQ(noServidor("select I.COD_PRODUTO || '|' || I.DESCRICAO || '|' || coalesce(M.OBS, '-') from MOVIMENTO1 I "
                             "join MOVIMENTO M on M.CODIGO = I.N_VENDAS where I.N_VENDAS = 41"),
                  "9|CUBA DUPLA|-");
        env->seams.prompts.answerYes("Confirma o cancelamento?");
        tela.clica(w.BitBtn7);   // "&Cancelar"
        tela.digita(" ");

        consulta();
        env->seams.prompts.clearShown();
        alteraEGrava("ENTREGAR PELA MANHA");
        EXPECT_EQ(env->seams.prompts.texts(), QStringList{"Confirma a Gravação?"});
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(noServidor("select I.COD_PRODUTO || '|' || I.DESCRICAO || '|' || coalesce(M.OBS, '-') from MOVIMENTO1 I "
                             "join MOVIMENTO M on M.CODIGO = I.N_VENDAS where I.N_VENDAS = 41"),
                  "9|CUBA DUPLA|ENTREGAR PELA MANHA");
    });
}
