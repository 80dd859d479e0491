// The instalment tools as operations: splitting programmed parts off an
// instalment (its commission rows divided with it) and changing its data
// (its commission rows moved with it), the refusals, and a failure midway
// that leaves nothing written.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "finance/receber/Baixas.h"
#include "finance/receber/Programacao.h"
#include "sales/Recebiveis.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kit::test;

namespace {

const QDate kHoje(2024, 5, 20);

struct Programacao : FinanceFixture<DataEnv> {
    void SetUp() override
    {
        // Order 50: two instalments of 100,00 (15/04 and 15/05), 3% to the
        // seller and 1% to the architect.
        primeira = vende(50, 2);
    }
    // Order `venda` with `parcelas` instalments of 100,00 due monthly from
    // 15/04, its commissions 3% and 1% of each; returns the first one.
    qint64 vende(int venda, int parcelas = 1)
    {
        sales::DadosRecebiveis d;
        d.venda = venda;
        d.codcli = "5";
        d.nomcli = "CONSTRUTORA ALFA";
        d.data = d.hoje = QDate(2024, 3, 1);
        d.tipoVenda = sales::kVendaAPrazo;
        d.tipoPagamento = "4";
        d.valor = 100 * parcelas;
        for (int i = 0; i < parcelas; ++i) d.plano.push_back({QString::number(i + 1), QDate(2024, 4 + i, 15), 100});
        d.comissaoVendedor = 3 * parcelas;
        d.comissaoArquiteto = parcelas;
        d.vendedor = {"3", "CARLOS"};
        d.arquiteto = {"7", "DORA"};
        kit::db::Transaction tr(&env.t.db());
        sales::gravaRecebiveis(tr, d);
        tr.commit();
        return env.t.scalar("SELECT CODIGO FROM CONTASR WHERE C_VENDA = :V AND SEQU = 1", {{"V", venda}}).toLongLong();
    }
    // The instalment as the cash desk's panel shows it now.
    baixas::Parcela::Estado painel()
    {
        kit::db::Transaction tr(&env.t.db());
        const baixas::Parcela::Estado e = programacao::comoMostrada(baixas::carrega(tr, primeira));
        tr.commit();
        return e;
    }
    // A split of the instalment as the panel showed it (as it stands now
    // when none is given).
    qint64 programa(double valor, const QDate& venc, int forma = 7, std::optional<baixas::Parcela::Estado> como = {})
    {
        const baixas::Parcela::Estado e = como ? *como : painel();
        kit::db::Transaction tr(&env.t.db());
        const qint64 k = programacao::programa(tr, {primeira, valor, venc, forma, kHoje, e});
        tr.commit();
        return k;
    }
    // Everything a split writes, as text: the instalments and the
    // commission rows.
    QString tudo()
    {
        QStringList r;
        for (const char* t : {"CONTASR", "COMISSOES", "COMIARQ"})
            for (const QVariantList& l : env.t.rows(QStringLiteral("SELECT * FROM %1 ORDER BY CODIGO").arg(t))) {
                QStringList c;
                for (const QVariant& v : l) c << v.toString();
                r << c.join('|');
            }
        return r.join('\n');
    }
    QVariantList parcela(qint64 codigo)
    {
        return env.t.rows("SELECT VALOR_PA, VALOR_PG, HIST_PGTO, TIPO, SEQU, DTVEN, FPGTO FROM CONTASR WHERE CODIGO = :C",
                          {{"C", codigo}})
            .value(0);
    }
    // COMISSAO_ARQ, DATA_VENCIMENTO and VALOR of the rows naming instalment `codigo`.
    QList<QVariantList> comissoes(const char* tabela, qint64 codigo)
    {
        return env.t.rows(QStringLiteral("SELECT COMISSAO_ARQ, DATA_VENCIMENTO, VALOR, HIST_PGTO FROM %1 "
                                         "WHERE C_PARCELA = :C ORDER BY CODIGO")
                              .arg(tabela),
                          {{"C", codigo}});
    }
    double totalDe(const char* tabela)
    {
        return env.t.scalar(QStringLiteral("SELECT SUM(COMISSAO_ARQ) FROM %1 WHERE C_VENDA = 50").arg(tabela)).toDouble();
    }
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime()); }
    // The instalment's columns as the cash desk's list shows them now.
    QVariantMap mostrada(const QStringList& colunas)
    {
        kit::db::Transaction tr(&env.t.db());
        const QVariantMap r = data::leLinha(tr, "CONTASR", {{"CODIGO", primeira}}, colunas);
        tr.commit();
        return r;
    }
    void alteraDados(const programacao::Dados& d)
    {
        kit::db::Transaction tr(&env.t.db());
        programacao::alteraDados(tr, d);
        tr.commit();
    }
    qint64 primeira = 0;
};

}  // namespace

// 40,00 and then the remaining 60,00 split off the first instalment: the
// parts are receivables of their own with their share of each commission.
TEST_F(Programacao, SplittingDividesTheInstalmentAndItsCommissions)
{
    ASSERT_EQ(comissoes("COMISSOES", primeira), (QList<QVariantList>{{3.0, dia(15, 4, 2024), 100.0, "0"}}));
    const qint64 a = programa(40, QDate(2024, 6, 10));
    EXPECT_EQ(parcela(a), (QVariantList{40.0, 0.0, "0", "6", 1, dia(10, 6, 2024), "7"}));
    EXPECT_EQ(parcela(primeira), (QVariantList{100.0, 40.0, "0", "0", 1, dia(15, 4, 2024), "4"}));
    EXPECT_EQ(comissoes("COMISSOES", a), (QList<QVariantList>{{1.2, dia(10, 6, 2024), 40.0, "0"}}));
    EXPECT_EQ(comissoes("COMISSOES", primeira), (QList<QVariantList>{{1.8, dia(15, 4, 2024), 100.0, "0"}}));
    EXPECT_EQ(comissoes("COMIARQ", a), (QList<QVariantList>{{0.4, dia(10, 6, 2024), 40.0, "0"}}));

    // The rest settles the instalment and takes all its remaining share.
    const qint64 b = programa(60, QDate(2024, 7, 10));
    EXPECT_EQ(parcela(primeira).mid(0, 3), (QVariantList{100.0, 100.0, "1"}));
    EXPECT_EQ(comissoes("COMISSOES", b), (QList<QVariantList>{{1.8, dia(10, 7, 2024), 60.0, "0"}}));
    EXPECT_EQ(comissoes("COMISSOES", primeira).value(0).value(0), 0.0);
    EXPECT_DOUBLE_EQ(totalDe("COMISSOES"), 6.0);
    EXPECT_DOUBLE_EQ(totalDe("COMIARQ"), 2.0);
    EXPECT_EQ(env.t.rows("SELECT DTPGTO FROM CONTASR WHERE CODIGO = :C", {{"C", primeira}}).value(0).value(0),
              dia(10, 7, 2024));
}

// Each refusal writes nothing; a failure after the new row was written
// leaves nothing either.
TEST_F(Programacao, RefusalsAndAFailureMidwayWriteNothing)
{
    env.t.exec("UPDATE CONTASR SET VALOR_PG = 30 WHERE CODIGO = :C", {{"C", primeira}});
    const baixas::Parcela::Estado e = painel();
    struct Caso {
        const char* nome;
        programacao::Programa p;
        QString recusa;
    };
    const Caso casos[] = {
        {"valor zero", {primeira, 0.004, QDate(2024, 6, 1), 7, kHoje, e}, programacao::kValorErrado},
        {"sem forma", {primeira, 10, QDate(2024, 6, 1), -1, kHoje, e}, programacao::kInformarForma},
        {"acima do saldo", {primeira, 70.01, QDate(2024, 6, 1), 7, kHoje, e}, programacao::kSemSaldo},
        {"vencimento invalido", {primeira, 10, QDate(), 7, kHoje, e}, programacao::kVencimentoInvalido},
    };
    const auto antes = env.t.rows("SELECT * FROM CONTASR ORDER BY CODIGO");
    for (const Caso& c : casos) {
        kit::db::Transaction tr(&env.t.db());
        try {
            programacao::programa(tr, c.p);
            ADD_FAILURE() << c.nome;
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), c.recusa) << c.nome;
        }
        if (tr.active()) tr.rollback();
    }
    // The commission table refuses its write: the caller's rollback leaves
    // no new instalment and the original as it was.
    {
        kit::test::FalhaProvocada falha(env.t, {{"COMIARQ", "before insert"}});
        falha.em("COMIARQ");
        kit::db::Transaction tr(&env.t.db());
        EXPECT_THROW(programacao::programa(tr, {primeira, 70, QDate(2024, 6, 1), 7, kHoje, e}), kit::db::Error);
        if (tr.active()) tr.rollback();
    }
    EXPECT_EQ(env.t.rows("SELECT * FROM CONTASR ORDER BY CODIGO"), antes);
    EXPECT_DOUBLE_EQ(totalDe("COMISSOES"), 6.0);
    // 70,00 is exactly what remains: accepted.
    programa(70, QDate(2024, 6, 1));
    EXPECT_EQ(parcela(primeira).mid(0, 3), (QVariantList{100.0, 100.0, "1"}));
}

// The cashier's panel showed an instalment (after the desk's own split of
// 10,00 off it); another workstation then received part of it, split a
// part off it, moved its due date, kept a fine on it or deleted it. A split
// of 40,00 from the panel is refused as changed elsewhere and writes
// nothing: no new part, no due date of its own over the other's receipt
// date, no commission share worked out from figures never shown. As shown
// it goes; a state from before the desk's own split is one no longer shown.
TEST_F(Programacao, ASplitGoesOnlyOnTheInstalmentAsThePanelShowedIt)
{
    const baixas::Parcela::Estado antes = painel();
    programa(10, QDate(2024, 5, 1), 7, antes);
    EXPECT_THROW(programa(40, QDate(2024, 5, 30), 7, antes), kit::db::RowChangedElsewhere);
    programa(40, QDate(2024, 5, 30), 7, painel());
    EXPECT_EQ(parcela(primeira).mid(0, 3), (QVariantList{100.0, 50.0, "0"}));

    struct Caso {
        const char* nome;
        const char* la;   // committed there after the panel read the instalment :C
    };
    const Caso casos[] = {
        {"parte recebida", "UPDATE CONTASR SET VALOR_PG = 40, DTPGTO = '2024-04-10', TIPO = '2' WHERE CODIGO = :C"},
        {"parte programada", "UPDATE CONTASR SET VALOR_PG = 50, DTPGTO = '2024-06-10' WHERE CODIGO = :C"},
        {"vencimento mudado", "UPDATE CONTASR SET DTVEN = '2024-04-30' WHERE CODIGO = :C"},
        {"multa guardada", "UPDATE CONTASR SET MULTA = 20 WHERE CODIGO = :C"},
        {"excluida", "DELETE FROM CONTASR WHERE CODIGO = :C"},
    };
    int venda = 60;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An order of its own: one instalment of 100,00 with its commissions.
        primeira = vende(++venda);
        programa(10, QDate(2024, 5, 1));
        const baixas::Parcela::Estado comoNoPainel = painel();
        env.t.exec(c.la, {{"C", primeira}});
        const QString depoisDeLa = tudo();
        kit::db::Transaction tr(&env.t.db());
        try {
            programacao::programa(tr, {primeira, 40, QDate(2024, 5, 30), 7, kHoje, comoNoPainel});
            tr.commit();
            ADD_FAILURE() << "split over the other workstation's change";
        } catch (const kit::db::RowChangedElsewhere&) {
            tr.rollback();
        }
        EXPECT_EQ(tudo(), depoisDeLa) << "nothing written";
    }
}

// "Alterar Dados": due date, amount and form, the commission rows with them;
// refused once anything was received.
TEST_F(Programacao, ChangingTheDataMovesTheCommissionRows)
{
    alteraDados({primeira, QDate(2024, 4, 30), 120, 7, mostrada(programacao::kColunasDados)});
    EXPECT_EQ(parcela(primeira), (QVariantList{120.0, 0.0, "0", "0", 1, dia(30, 4, 2024), "7"}));
    EXPECT_EQ(comissoes("COMISSOES", primeira), (QList<QVariantList>{{3.0, dia(30, 4, 2024), 120.0, "0"}}));
    EXPECT_EQ(comissoes("COMIARQ", primeira), (QList<QVariantList>{{1.0, dia(30, 4, 2024), 120.0, "0"}}));

    // Received as shown: refused at once; received since it was shown:
    // changed elsewhere.
    const QVariantMap antes = mostrada(programacao::kColunasDados);
    env.t.exec("UPDATE CONTASR SET VALOR_PG = 0.01 WHERE CODIGO = :C", {{"C", primeira}});
    try {
        alteraDados({primeira, QDate(2024, 5, 30), 90, 4, mostrada(programacao::kColunasDados)});
        ADD_FAILURE() << "changed";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), programacao::kPossuiRecebimento);
    }
    EXPECT_THROW(alteraDados({primeira, QDate(2024, 5, 30), 90, 4, antes}), kit::db::RowChangedElsewhere);
    EXPECT_EQ(parcela(primeira), (QVariantList{120.0, 0.01, "0", "0", 1, dia(30, 4, 2024), "7"}));
}

// Two cash desks showed the instalment; the other one changed its amount
// (or its due date) first. A change of the due date here keeps the other's
// amount on the instalment and on its commission rows; a change of the
// amount here, which the other changed too, writes nothing at all.
TEST_F(Programacao, AChangeOfTheDataNeverUndoesTheOtherWorkstationsNorItsCommissions)
{
    const QVariantMap aquiMostrada = mostrada(programacao::kColunasDados);
    alteraDados({primeira, QDate(2024, 4, 15), 130, 4, mostrada(programacao::kColunasDados)});   // there
    alteraDados({primeira, QDate(2024, 4, 25), 100, 4, aquiMostrada});                           // here
    EXPECT_EQ(parcela(primeira), (QVariantList{130.0, 0.0, "0", "0", 1, dia(25, 4, 2024), "4"}));
    EXPECT_EQ(comissoes("COMISSOES", primeira), (QList<QVariantList>{{3.0, dia(25, 4, 2024), 130.0, "0"}}));
    EXPECT_EQ(comissoes("COMIARQ", primeira), (QList<QVariantList>{{1.0, dia(25, 4, 2024), 130.0, "0"}}));

    EXPECT_THROW(alteraDados({primeira, QDate(2024, 6, 1), 90, 4, aquiMostrada}), kit::db::RowChangedElsewhere);
    EXPECT_EQ(parcela(primeira), (QVariantList{130.0, 0.0, "0", "0", 1, dia(25, 4, 2024), "4"}));
    EXPECT_EQ(comissoes("COMISSOES", primeira), (QList<QVariantList>{{3.0, dia(25, 4, 2024), 130.0, "0"}}));
}
