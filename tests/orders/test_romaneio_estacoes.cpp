// The save of an exceptional delivery order at two workstations on the
// Firebird server on loopback. A loads the order into "Romaneio de Entrega"
// and corrects it in the grid with real keys; meanwhile B saves the same
// order through the same save, having added, changed or removed an item.
// A's "&Gravar" removes only what A removed, only while it still holds what
// A loaded; it keeps what B added, or is refused, told and shows the order
// again; and the header's total is always its items as stored.
#include "data/Sessao.h"
#include "orders/OrdensDeEntrega.h"
#include "orders/U_Consped_rm.h"
#include "orders/U_Vendas_rm.h"
#include "support/Fixtures.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include "kit/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;
using kit::db::Transaction;

namespace {

constexpr int kOrdem = 10;
constexpr int kUsuarioB = 9;   // the other workstation's user

// What B does to its own working copy of the order before saving it.
enum class EmB { Acrescenta, MudaDescricao, Remove };
// What A does in the grid before "&Gravar".
enum class EmA { CorrigeDescricao, Remove };

struct Caso {
    const char* nome;
    EmB b;
    EmA a;
    bool recusada;     // A is told kRowChangedElsewhere and nothing of A's is written
    QString itens;     // the items stored after A's save: "key:description:total", key order
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Order 10, exceptional, saved once with a granite of 300 and a sink of 150.
struct RomaneioEntreEstacoes : ::testing::TestWithParam<Caso> {
    kit::test::NoServidor servidor;
    std::unique_ptr<kit::test::DataEnv> env;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<kit::test::DataEnv>(kit::test::Start::Nothing);
        kit::test::TestDb& t = env->t;
        linhas::funcionario(1, "ANA").com("SETOR", "1").grava(t);
        linhas::movimento(1530).com("FINAL", "1").grava(t);
        linhas::ordemDeEntrega(kOrdem, 1530, 1, "12", "JOAO DA SILVA", QDate(2024, 5, 2))
            .com("FINAL", "1").com("VENDEDOR", "ANA").com("REP_COM", "ANA").com("VALOR", 450).grava(t);
        // As its last save left them: dated and signed as the header.
        for (const auto& item : {linhas::itemDeEntrega(101, kOrdem, "7", "GRANITO PRETO", 2, 300).com("TIPO_ITEM", "1"),
                                 linhas::itemDeEntrega(102, kOrdem, "8", "PIA", 1, 150).com("TIPO_ITEM", "2")})
            kit::test::Linha(item).com("DATA", QDate(2024, 5, 2)).com("VENDEDOR", "ANA").com("CODCLI", "12").grava(t);
        env->addUser("00001", "ANA", "S00001", "S", kit::test::comS({76}));
        env->loginAs("00001");   // read from the rows before they move to the server
        servidor.recebe(*env);
        env->startDataModule();
    }
    void TearDown() override
    {
        data::encerraSessao();
        env.reset();
    }

    // B's workstation loads the order into its own working copy, changes it
    // as `b` says and saves it, all through the delivery-order save.
    void salvaEmB(EmB b)
    {
        Transaction tr(&servidor.outra());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        orders::esvaziaTrabalho(tr, kUsuarioB);
        orders::copiaItensParaTrabalho(tr, kOrdem, kUsuarioB);
        orders::GravacaoDeEntrega g;
        g.lida = *orders::leOrdem(tr, kOrdem);
        g.itensLidos = orders::itensDoTrabalho(tr, kUsuarioB);
        auto executa = [&](const QString& sql) {
            kit::db::Query q(&servidor.outra(), &tr);
            q.setSql(sql);
            q.setParam("U", kUsuarioB);
            q.execSql();
        };
        switch (b) {
        case EmB::Acrescenta:
            linhas::itemDeTrabalho(900, kUsuarioB, "9", "SOLEIRA", 3).com("TOTAL_VISTA", 90).com("COD2", 3).grava(tr);
            break;
        case EmB::MudaDescricao:
            executa("update X_MOVITEMP set DESCRICAO = 'PIA DE COZINHA' where USUARIO = :U and I_VENDAS = 102");
            break;
        case EmB::Remove:
            executa("delete from X_MOVITEMP where USUARIO = :U and I_VENDAS = 102");
            break;
        }
        g.codigo = kOrdem;
        g.usuario = kUsuarioB;
        g.codcli = g.lida.codcli;
        g.nomcli = g.lida.nomcli;
        g.vendedor = g.lida.vendedor;
        g.repCom = g.lida.repCom;
        g.arquiteto = g.lida.arquiteto;
        g.data = g.lida.data;   // the window's date shows the order's
        orders::gravaExcepcional(tr, g);
        orders::esvaziaTrabalho(tr, kUsuarioB);
        tr.commit();
    }

    // A's "Consulta": the order found in the search and loaded, by keys.
    void carregaOrdem(TF_Vendas_rm& v, ui::NaTela& tela)
    {
        env->seams.modals.once<TF_Consped_rm>([&](TF_Consped_rm& w) {
            EXPECT_TRUE(w.Qy_Entrega.locate("CODIGO", kOrdem));
            w.BitBtn1->click();
            return kit::ui::mrCancel;
        });
        tela.clica(v.bt_consulta);
        tela.digita(" ");
    }

    // The grid row of item `chave` in A's working copy.
    static int linhaDoItem(TF_Vendas_rm& v, int chave)
    {
        for (int i = 0; i < v.DBGrid1->rowCount(); ++i)
            if (v.Qy_Trabalho.valueAt(i, v.Qy_Trabalho.fieldByName("I_VENDAS").index()).toInt() == chave) return i;
        return -1;
    }
    static void clicaNaCelula(TF_Vendas_rm& v, int linha, int coluna)
    {
        const QPoint p = v.DBGrid1->visualRect(v.DBGrid1->model()->index(linha, coluna)).center();
        QTest::mouseClick(v.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
};

}  // namespace

TEST_P(RomaneioEntreEstacoes, ASaveRemovesOnlyWhatThisWindowRemovedAndItsTotalIsItsItems)
{
    const Caso& c = GetParam();
    env->seams.modals.once<TF_Vendas_rm>([&](TF_Vendas_rm& v) {
        ui::NaTela tela(&v);
        carregaOrdem(v, tela);
        EXPECT_TRUE(v.bt_grava->isVisibleTo(&v)) << "an exceptional order";

        salvaEmB(c.b);

        const int linha = linhaDoItem(v, 102);
        EXPECT_GE(linha, 0);
        if (c.a == EmA::CorrigeDescricao) {
            clicaNaCelula(v, linha, 1);
            tela.digita("PIA INOX\r");
            QTest::mouseClick(v.bt_postaItem, Qt::LeftButton);
        } else {
            clicaNaCelula(v, linha, 0);
            QTest::mouseClick(v.bt_excluiItem, Qt::LeftButton);
        }
        EXPECT_TRUE(v.bt_grava->isEnabled());
        env->seams.prompts.clearShown();
        tela.clica(v.bt_grava);
        tela.digita(" ");
        EXPECT_EQ(env->seams.prompts.count(kit::db::kRowChangedElsewhere), c.recusada ? 1 : 0);
        if (c.recusada) {
            // The order as stored now, in place of what was typed over it.
            EXPECT_EQ(v.EditCodigo->text(), QString::number(kOrdem));
            EXPECT_EQ(v.Qy_Trabalho.recordCount(), v.DBGrid1->rowCount());
            EXPECT_EQ(QString::number(v.Qy_Trabalho.recordCount()),
                      servidor.linha("select count(*) from MOVENTREGA1 where N_VENDAS = 10"));
        }
        return kit::ui::mrCancel;
    });
    kit::ui::runModal<TF_Vendas_rm>(nullptr, F_Vendas_rm);

    QStringList itens;
    kit::test::numaTransacao(
        servidor.outra(), "select I_VENDAS, DESCRICAO, TOTAL_VISTA from MOVENTREGA1 where N_VENDAS = 10 "
        "order by case when I_VENDAS in (101, 102) then 0 else 1 end, I_VENDAS",
        {}, [&](kit::db::Query& q) {
            for (q.open(); !q.eof(); q.next())
            {
                const int chave = q.field(0).asInt();
                itens << QStringLiteral("%1:%2:%3").arg(chave == 101 || chave == 102 ? q.field(0).asString() : "B",
                                                         q.field(1).asString(), q.field(2).asString());
            }
        });
    EXPECT_EQ(itens.join(' '), c.itens);
    EXPECT_EQ(servidor.linha("select VALOR - (select sum(TOTAL_VISTA) from MOVENTREGA1 where N_VENDAS = 10) "
                             "from MOVENTREGA where CODIGO = 10"),
              "0")
        << "the header's total is its items as stored";
}

// A seller and an architect stored on the order that the window's lists no
// longer offer are shown as stored, and a save of other changes keeps them.
TEST_F(RomaneioEntreEstacoes, ANameTheListsNoLongerOfferIsShownAndKeptAsStored)
{
    servidor.executa("update MOVENTREGA set VENDEDOR = 'ZECA', ARQUITETO = 'CARLA' where CODIGO = 10");
    env->seams.modals.once<TF_Vendas_rm>([&](TF_Vendas_rm& v) {
        ui::NaTela tela(&v);
        carregaOrdem(v, tela);
        EXPECT_EQ(v.DBLookupComboBox1->currentText(), "ZECA");
        EXPECT_EQ(v.DBLookupComboBox2->currentText(), "CARLA");
        clicaNaCelula(v, linhaDoItem(v, 102), 1);
        tela.digita("PIA INOX\r");
        QTest::mouseClick(v.bt_postaItem, Qt::LeftButton);
        env->seams.prompts.clearShown();
        tela.clica(v.bt_grava);
        tela.digita(" ");
        EXPECT_EQ(env->seams.prompts.count(kit::db::kRowChangedElsewhere), 0);
        return kit::ui::mrCancel;
    });
    kit::ui::runModal<TF_Vendas_rm>(nullptr, F_Vendas_rm);
    EXPECT_EQ(servidor.linha("select VENDEDOR || '|' || ARQUITETO from MOVENTREGA where CODIGO = 10"), "ZECA|CARLA");
    EXPECT_EQ(servidor.linha("select DESCRICAO from MOVENTREGA1 where I_VENDAS = 102"), "PIA INOX");
}

// "Informar a Data da Entrega" on an order confirmed: A confirms order 10
// on 10/04 in the search and finds it among those delivered; B then
// corrects the date the only way the windows offer, reversing it and
// confirming it again on 12/04. A's reversal of the confirmation of 10/04
// writes nothing, A is told and the list shows B's 12/04, which stays.
// Nobody touched it: the reversal of A's own confirmation goes unsaid.
TEST_F(RomaneioEntreEstacoes, AReversalUndoesOnlyTheConfirmationTheListShowed)
{
    env->seams.clock.setToday(QDate(2024, 4, 10));
    for (const bool refeita : {true, false}) {
        SCOPED_TRACE(refeita ? "reversed and confirmed again on 12/04 there" : "as shown");
        servidor.executa("update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 10");
        env->seams.prompts.clearShown();
        env->seams.modals.once<TF_Vendas_rm>([&](TF_Vendas_rm& v) {
            env->seams.modals.once<TF_Consped_rm>([&](TF_Consped_rm& w) {
                QTest::mouseClick(w.RadioButton4, Qt::LeftButton);   // "A Entregar"
                EXPECT_TRUE(w.Qy_Entrega.locate("CODIGO", kOrdem));
                w.InformaraDatadaEntrega1->trigger();
                EXPECT_EQ(w.MaskEdit3->text(), "10/04/2024");
                QTest::mouseClick(w.bt_confirma, Qt::LeftButton);
                env->seams.prompts.expectNothingShown();
                QTest::mouseClick(w.RadioButton5, Qt::LeftButton);   // "Entregues"
                EXPECT_TRUE(w.Qy_Entrega.locate("CODIGO", kOrdem));
                EXPECT_EQ(w.Qy_Entrega.fieldByName("DT_ENTREGA").asDate(), QDate(2024, 4, 10));

                if (refeita) {
                    servidor.executa("update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 10");
                    servidor.executa("update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2024-04-12' where CODIGO = 10");
                }
                w.InformaraDatadaEntrega1->trigger();
                env->seams.prompts.answerYes("Já foi informado baixado esta ordem de entrega, deseja estorná-la?");
                QTest::mouseClick(w.bt_confirma, Qt::LeftButton);
                EXPECT_EQ(env->seams.prompts.count(kit::db::kRowChangedElsewhere), refeita ? 1 : 0);
                if (refeita) {
                    EXPECT_EQ(w.Qy_Entrega.fieldByName("CODIGO").asInt(), kOrdem);
                    EXPECT_EQ(w.Qy_Entrega.fieldByName("DT_ENTREGA").asDate(), QDate(2024, 4, 12))
                        << "the list shows the order as stored";
                }
                return kit::ui::mrCancel;
            });
            QTest::mouseClick(v.bt_consulta, Qt::LeftButton);
            return kit::ui::mrCancel;
        });
        kit::ui::runModal<TF_Vendas_rm>(nullptr, F_Vendas_rm);
        EXPECT_EQ(servidor.linha("select TIPO || ' ' || coalesce(extract(day from DT_ENTREGA) || '/' || "
                                 "extract(month from DT_ENTREGA), '-') from MOVENTREGA where CODIGO = 10"),
                  refeita ? "2 12/4" : "1 -");
    }
}

// B's new item takes a key of its own ("B" below, listed last).
INSTANTIATE_TEST_SUITE_P(
    Casos, RomaneioEntreEstacoes,
    ::testing::Values(
        Caso{"ItemAddedThereDescriptionCorrectedHere", EmB::Acrescenta, EmA::CorrigeDescricao, false,
             "101:GRANITO PRETO:300 102:PIA INOX:150 B:SOLEIRA:90"},
        Caso{"ItemAddedThereAnotherRemovedHere", EmB::Acrescenta, EmA::Remove, false,
             "101:GRANITO PRETO:300 B:SOLEIRA:90"},
        Caso{"ItemChangedThereRemovedHere", EmB::MudaDescricao, EmA::Remove, true,
             "101:GRANITO PRETO:300 102:PIA DE COZINHA:150"},
        Caso{"ItemRemovedThereAndHere", EmB::Remove, EmA::Remove, true, "101:GRANITO PRETO:300"},
        Caso{"ItemRemovedThereChangedHere", EmB::Remove, EmA::CorrigeDescricao, true, "101:GRANITO PRETO:300"}),
    [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.nome); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RomaneioEntreEstacoes);
