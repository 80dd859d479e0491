// The lines of a purchase at two workstations on the Firebird server on
// loopback. "Manutenção do Orçamento/Pedido de Compra" finds purchase 1 and
// alters its remark with real keys; its save writes the work rows back as
// the purchase's lines in place of those it loaded. Meanwhile the other
// workstation changes one line alone (the header left as it was), adds a
// line, or is writing a line when the save comes. The save never replaces
// a line it did not load as it stands: it is refused, told, and the
// purchase is shown as stored, the other workstation's line kept.
#include "data/Reintento.h"
#include "stock/U_Entradad.h"
#include "stock/U_Pesqentrad.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;

namespace {

enum class La { LinhaReprecada, ColunaForaDaLista, LinhaAcrescentada, LinhaSendoGravada };

struct Caso {
    const char* nome;
    La la;
    QString linhas;   // the purchase's lines after A's save: CODIGO:VALOR:N_CHAPAS, in key order
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

struct ComprasEntreEstacoes : kit::test::ProgramaNoServidor<::testing::TestWithParam<Caso>> {
    void prepara(AppEnv& env) override
    {
        kit::test::TestDb& t = env.t;
        linhas::fornecedor(3, "PEDREIRA SUL LTDA").grava(t);
        linhas::compra(1, 3, "PEDREIRA SUL LTDA")
            .com("N_ENTRADA", 1).com("DATA_ENTRADA", QDate(2024, 3, 10)).com("CONDI_PGTO", "BOLETO").grava(t);
        for (const auto& [codigo, produto, nome] :
             {std::tuple{10, 7, "GRANITO PRETO"}, std::tuple{11, 9, "MARMORE BRANCO"}})
            linhas::itemDeCompra(codigo, 1, produto, nome, 20)
                .com("COMP", 3.0).com("ALTURA", 2.0).com("VALOR", 40.0).com("COD_FOR", 3)
                .com("FORNECEDOR", "PEDREIRA SUL LTDA").grava(t);
    }
};

}  // namespace

TEST_P(ComprasEntreEstacoes, ASaveReplacesOnlyTheLinesItLoadedAsTheyStand)
{
    const Caso& c = GetParam();
    kit::db::Transaction outra(&servidor.outra());   // the other workstation's save still open
    outra.setParams({"read_committed", "rec_version", "nowait"});
    env->abre("PedidodeComprasChapas1Click", [&](kit::ui::Form& f) {
        auto& w = static_cast<TF_Entradad&>(f);
        kit::ui::test::NaTela tela(&w);
        env->seams.modals.once<TF_Pesqentrad>([](TF_Pesqentrad& d) {
            d.RadioButton3->click();
            EXPECT_TRUE(d.Query1.locate("CODIGO", 1));
            return kit::ui::mrOk;
        });
        QTest::mouseClick(w.BitBtn8, Qt::LeftButton);
        QTest::mouseClick(w.Bt_Alterar, Qt::LeftButton);
        ASSERT_EQ(w.ModoGravacao, "2");
        tela.clica(w.Edit5);
        tela.tecla(Qt::Key_A, Qt::ControlModifier);
        tela.digita("PIX");

        switch (c.la) {
        case La::LinhaReprecada:   // as a receipt reprices a line's cost
            servidor.executa("update ENTRADA1 set VALOR = 55 where CODIGO = 10");
            break;
        case La::ColunaForaDaLista:   // a column the work rows do not carry
            servidor.executa("update ENTRADA1 set N_CHAPAS = 12 where CODIGO = 10");
            break;
        case La::LinhaAcrescentada:
            linhas::itemDeCompra(12, 1, 7, "GRANITO PRETO", 5)
                .com("COMP", 3.0).com("ALTURA", 2.0).com("VALOR", 40.0).grava(servidor.outra());
            break;
        case La::LinhaSendoGravada: {
            // Written there, not yet committed; committed while the save
            // here waits for the line.
            kit::db::Query q(&servidor.outra(), &outra);
            q.setSql("update ENTRADA1 set VALOR = 60 where CODIGO = 11");
            q.execSql();
            break;
        }
        }
        data::PausaNoEscopo pausa([&](int) {
            if (outra.active()) outra.commit();
        });
        env->seams.prompts.clearShown();
        QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
        EXPECT_EQ(env->seams.prompts.texts(), QStringList{kit::db::kRowChangedElsewhere});
        EXPECT_EQ(w.Edit5->text(), "BOLETO") << "the purchase as stored";
        EXPECT_EQ(QString::number(w.tMovEntrada1.recordCount()),
                  servidor.linha("select count(*) from ENTRADA1 where N_ENTRADA = 1"));
    });
    if (outra.active()) outra.rollback();
    EXPECT_EQ(servidor.linha("select CONDI_PGTO from ENTRADA where CODIGO = 1"), "BOLETO");
    QStringList linhasDaCompra;
    kit::test::numaTransacao(servidor.outra(),
                             "select CODIGO, VALOR, coalesce(N_CHAPAS, 0) from ENTRADA1 where N_ENTRADA = 1 order by CODIGO",
                             {}, [&](kit::db::Query& q) {
                                 for (q.open(); !q.eof(); q.next())
                                     linhasDaCompra << QStringLiteral("%1:%2:%3").arg(
                                         q.field(0).asString(), q.field(1).asString(), q.field(2).asString());
                             });
    EXPECT_EQ(linhasDaCompra.join(' '), c.linhas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComprasEntreEstacoes,
    ::testing::Values(Caso{"LineRepricedThere", La::LinhaReprecada, "10:55:0 11:40:0"},
                      Caso{"ColumnTheWorkRowsDoNotCarryChangedThere", La::ColunaForaDaLista, "10:40:12 11:40:0"},
                      Caso{"LineAddedThere", La::LinhaAcrescentada, "10:40:0 11:40:0 12:40:0"},
                      Caso{"LineBeingWrittenThereWhenTheSaveComes", La::LinhaSendoGravada, "10:40:0 11:60:0"}),
    [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.nome); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ComprasEntreEstacoes);
