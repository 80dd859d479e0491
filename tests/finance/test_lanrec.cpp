// Manual receivables: typed by keys by a user whose launch date is fixed,
// changed and deleted under the master and non-master rules, and the
// client search; the rules of finance/ReceberManual.h as a table.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "finance/receber/ReceberManual.h"
#include "finance/receber/U_Lanrec.h"
#include "finance/receber/U_Pesqclira.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("ContasaReceber1Click");
const QDate kHoje(2024, 5, 20);

struct Lanrec : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::cliente(1, "ANA SILVA"));
        insere(linhas::cliente(2, "BRUNO COSTA"));
        // Order 50 of Ana: an instalment of a sale; a manual receivable of
        // Bruno, and one of Ana on which 10,00 was received.
        insere(linhas::pedido(50, "1", "ANA SILVA"));
        insere(linhas::contaAReceber(10, 50, 2, QDate(2024, 6, 15), 300)
                   .com("C_CLIENTE", 1).com("CLIENTE", "ANA SILVA").com("DTLAN", QDate(2024, 3, 1)).com("TIPO", "1")
                   .com("CONTABIL", "PARCELA 2"));
        insere(linhas::contaAReceber(11, 0, 0, QDate(2024, 6, 1), 80)
                   .com("C_CLIENTE", 2).com("CLIENTE", "BRUNO COSTA").com("DTLAN", QDate(2024, 4, 2)));
        insere(linhas::contaAReceber(12, 0, 0, QDate(2024, 7, 1), 40)
                   .com("C_CLIENTE", 1).com("CLIENTE", "ANA SILVA").com("VALOR_PG", 10.0));
        gerador(env.t, "GEN_CONTASR_ID", 100);
    }
    static void mostra(TF_Lanrec& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    QVariantList linha(int codigo)
    {
        return env.t
            .rows("SELECT C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, CONTABIL, VALOR_PG, HIST_PGTO, SEQU, TIPO "
                  "FROM CONTASR WHERE CODIGO = :C",
                  {{"C", codigo}})
            .value(0);
    }
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime()); }
};

}  // namespace

// A cashier whose launch date is fixed to today types a receivable by keys,
// for the client found by code, with an order number that is no sale.
TEST_F(Lanrec, ANonMasterTypesAReceivableOnTodaysDate)
{
    env.loginWithRights({116, 134});
    env.abre(kAbridor, F_Lanrec, [&](TF_Lanrec& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Lançamento no Contas a Receber"));
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 0), (QStringList{"11", "12"})) << "the manual receivables";
        EXPECT_FALSE(f.MaskEdit1->isEnabled());
        EXPECT_EQ(f.MaskEdit1->text(), "20/05/2024");
        for (QPushButton* b : {f.BitBtn1, f.BitBtn2, f.BitBtn3, f.BitBtn4, f.BitBtn5}) EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(tela.foco(), f.Edit1);

        // A code no client has.
        tela.digita("7\r");
        env.seams.prompts.expectShown(receberManual::kClienteNaoEncontrado);
        env.seams.prompts.clearShown();
        EXPECT_FALSE(f.BitBtn1->isEnabled());

        // Ana: every receivable of hers, the sale's instalment included.
        tela.clica(f.Edit1);
        f.Edit1->selectAll();
        tela.digita("1\r");
        EXPECT_EQ(f.Label3->text(), "ANA SILVA");
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 0), (QStringList{"10", "12"}));
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());

        f.BitBtn1->click();
        EXPECT_EQ(f.modo(), "1");
        EXPECT_EQ(tela.foco(), f.MaskEdit2) << "the launch date is locked";
        EXPECT_EQ(f.MaskEdit2->text(), "20/05/2024");
        f.MaskEdit2->clear();
        ui::test::type(f.MaskEdit2, "30062024");
        tela.digita("\r");
        tela.digita("777\r");
        tela.digita("125,5\r");
        tela.digita("MULTA CONTRATUAL\r");
        EXPECT_EQ(tela.foco(), f.BitBtn5);
        tela.tecla(Qt::Key_Space);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(linha(101), (QVariantList{777, 1, "ANA SILVA", dia(20, 5, 2024), dia(30, 6, 2024), 125.5,
                                            "MULTA CONTRATUAL", 0.0, "0", 0, "0"}));
        EXPECT_EQ(f.modo(), "");
        EXPECT_EQ(ui::test::gridColumn(*f.DBGrid1, 0), (QStringList{"10", "12", "101"}));
        EXPECT_FALSE(f.BitBtn5->isEnabled());
        EXPECT_FALSE(f.Edit2->isEnabled());

        // The sale's instalment is neither changed nor deleted by him; the
        // row with a receipt is not changed.
        f.Qy_Contasr.locate("CODIGO", 10);
        f.BitBtn2->click();
        env.seams.prompts.expectShown(receberManual::kRelacionado);
        f.BitBtn3->click();
        env.seams.prompts.expectShown(receberManual::kRelacionado);
        f.Qy_Contasr.locate("CODIGO", 12);
        f.BitBtn2->click();
        env.seams.prompts.expectShown(receberManual::kRecebidoAlterar);
        EXPECT_EQ(f.modo(), "");
        // Deleting it is refused after the question.
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.BitBtn3->click();
        env.seams.prompts.expectShown(receberManual::kRecebidoExcluir);
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CONTASR").toInt(), 4);

        // The new one: picked, changed (the launch date kept), deleted.
        f.Qy_Contasr.locate("CODIGO", 101);
        f.DBGrid1->onKeyUp(nullptr);
        EXPECT_EQ(f.Edit2->text(), "777");
        f.BitBtn2->click();
        EXPECT_EQ(tela.foco(), f.MaskEdit2);
        tela.digita("\r\r");   // to the amount
        f.RealEdit1->selectAll();
        tela.digita("130\r");
        f.Edit3->clear();      // an empty history keeps the stored one
        f.BitBtn5->click();
        EXPECT_EQ(linha(101), (QVariantList{777, 1, "ANA SILVA", dia(20, 5, 2024), dia(30, 6, 2024), 130.0,
                                            "MULTA CONTRATUAL", 0.0, "0", 0, "0"}));
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.BitBtn3->click();
        EXPECT_TRUE(linha(101).isEmpty());
        f.BitBtn6->click();
    });
}

// A master user changes a sale's instalment: only the edited columns are
// written, so it stays that sale's instalment 2, received by nobody; the
// client search fills the code and name.
TEST_F(Lanrec, AMasterChangesASaleInstalmentKeepingItsNumberAndKind)
{
    env.loginWithRights({116});
    data::sessao().usuario.master = true;
    env.abre(kAbridor, F_Lanrec, [&](TF_Lanrec& f) {
        mostra(f);
        ui::test::NaTela tela(&f);
        env.seams.modals.once<TF_Pesqclira>([&](TF_Pesqclira& d) {
            ui::test::type(d.Edit1, "ana");
            EXPECT_EQ(d.Query1.recordCount(), 1);
            return ui::mrOk;
        });
        f.SpeedButton1->click();
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(f.Label3->text(), "ANA SILVA");
        EXPECT_EQ(tela.foco(), f.Edit1);
        tela.digita("\r");
        f.Qy_Contasr.locate("CODIGO", 10);
        f.DBGrid1->onCellClick("CLIENTE");
        EXPECT_EQ(f.MaskEdit1->text(), "01/03/2024");
        f.BitBtn2->click();
        EXPECT_EQ(f.modo(), "2");
        f.MaskEdit2->clear();
        ui::test::type(f.MaskEdit2, "20062024");
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), f.Edit2);
        f.BitBtn5->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(linha(10), (QVariantList{50, 1, "ANA SILVA", dia(1, 3, 2024), dia(20, 6, 2024), 300.0, "PARCELA 2",
                                           0.0, "0", 2, "1"}));
        // Still nobody deletes it.
        f.BitBtn3->click();
        env.seams.prompts.expectShown(receberManual::kRelacionado);

        // The save refuses a missing client and a zero amount and goes back
        // to rest; a date that does not read keeps the window editing.
        f.BitBtn1->click();
        f.Edit1->clear();
        f.BitBtn5->click();
        env.seams.prompts.expectShown(receberManual::kClienteNaoInformado);
        EXPECT_EQ(f.modo(), "");
        f.BitBtn1->click();
        f.Edit1->setText("2");
        f.BitBtn5->click();
        env.seams.prompts.expectShown(receberManual::kValorInvalido);
        f.BitBtn1->click();
        f.RealEdit1->setValue(-10);
        f.MaskEdit2->setText("31/02/2024");
        f.BitBtn5->click();
        EXPECT_TRUE(env.seams.prompts.last().endsWith(QString::fromUtf8("não é uma data válida")));
        EXPECT_EQ(f.modo(), "1");
        f.MaskEdit2->setDate(QDate(2024, 8, 1));
        f.BitBtn5->click();
        EXPECT_EQ(linha(101), (QVariantList{0, 2, "BRUNO COSTA", dia(20, 5, 2024), dia(1, 8, 2024), -10.0, QVariant(),
                                            0.0, "0", 0, "0"}));
        f.BitBtn6->click();
    });
}

// The rules inside one transaction: what each operation refuses.
TEST_F(Lanrec, TheRulesRefuseBeforeWriting)
{
    struct Caso {
        const char* nome;
        std::function<void(kit::db::Transaction&)> faz;
        QString recusa;
    };
    receberManual::Lancamento bom{2, QDate(2024, 5, 1), QDate(2024, 6, 1), 50, {}, {}};
    receberManual::Lancamento semCliente = bom;
    semCliente.cliente = 9;
    receberManual::Lancamento zero = bom;
    zero.valor = 0.004;
    // Each row as a window read it.
    const auto lida = [&](qint64 codigo) {
        kit::db::Transaction tr(&env.t.db());
        const QVariantMap l = data::leLinha(tr, "CONTASR", {{"CODIGO", codigo}}, receberManual::kColunasLidas);
        tr.commit();
        return l;
    };
    const QVariantMap lida10 = lida(10), lida12 = lida(12);
    const Caso casos[] = {
        {"cliente inexistente", [&](auto& tr) { receberManual::inclui(tr, semCliente); }, receberManual::kClienteNaoEncontrado},
        {"valor zero", [&](auto& tr) { receberManual::inclui(tr, zero); }, receberManual::kValorInvalido},
        {"parcela de venda, nao master", [&](auto& tr) { receberManual::altera(tr, 10, bom, lida10, false); },
         receberManual::kRelacionado},
        {"recebido, master", [&](auto& tr) { receberManual::altera(tr, 12, bom, lida12, true); },
         receberManual::kRecebidoAlterar},
        {"linha que sumiu", [&](auto& tr) { receberManual::altera(tr, 99, bom, lida10, true); },
         kit::db::kRowChangedElsewhere},
        {"excluir parcela de venda", [&](auto& tr) { receberManual::exclui(tr, 10, {}); }, receberManual::kRelacionado},
        {"excluir recebido", [&](auto& tr) { receberManual::exclui(tr, 12, {}); }, receberManual::kRecebidoExcluir},
    };
    for (const Caso& c : casos) {
        kit::db::Transaction tr(&env.t.db());
        try {
            c.faz(tr);
            ADD_FAILURE() << c.nome << ": nada recusado";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), c.recusa) << c.nome;
        } catch (const kit::db::RowChangedElsewhere&) {
            EXPECT_EQ(kit::db::kRowChangedElsewhere, c.recusa) << c.nome;
        }
        if (tr.active()) tr.rollback();
    }
    EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CONTASR").toInt(), 3);
}
