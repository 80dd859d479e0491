// The instalment tools as operations: splitting programmed parts off an
// instalment (its commission rows divided with it) and changing its data
// (its commission rows moved with it), the refusals, and a failure midway
// that leaves nothing written.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "finance/receber/Programacao.h"
#include "sales/Recebiveis.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kit::test;

namespace {

const QDate kHoje(2024, 5, 20);

struct Programacao : FinanceFixture<DataEnv> {
    void SetUp() override
    {
        // Order 50: two instalments of 100,00 (15/04 and 15/05), 3% to the
        // seller and 1% to the architect.
        sales::DadosRecebiveis d;
        d.venda = 50;
        d.codcli = "5";
        d.nomcli = "CONSTRUTORA ALFA";
        d.data = d.hoje = QDate(2024, 3, 1);
        d.tipoVenda = sales::kVendaAPrazo;
        d.tipoPagamento = "4";
        d.valor = 200;
        d.plano = {{"1", QDate(2024, 4, 15), 100}, {"2", QDate(2024, 5, 15), 100}};
        d.comissaoVendedor = 6;
        d.comissaoArquiteto = 2;
        d.vendedor = {"3", "CARLOS"};
        d.arquiteto = {"7", "DORA"};
        kit::db::Transaction tr(&env.t.db());
        sales::gravaRecebiveis(tr, d);
        tr.commit();
        primeira = env.t.scalar("SELECT CODIGO FROM CONTASR WHERE C_VENDA = 50 AND SEQU = 1").toLongLong();
    }
    qint64 programa(double valor, const QDate& venc, int forma = 7)
    {
        kit::db::Transaction tr(&env.t.db());
        const qint64 k = programacao::programa(tr, {primeira, valor, venc, forma, kHoje});
        tr.commit();
        return k;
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
    struct Caso {
        const char* nome;
        programacao::Programa p;
        QString recusa;
    };
    const Caso casos[] = {
        {"valor zero", {primeira, 0.004, QDate(2024, 6, 1), 7, kHoje}, programacao::kValorErrado},
        {"sem forma", {primeira, 10, QDate(2024, 6, 1), -1, kHoje}, programacao::kInformarForma},
        {"acima do saldo", {primeira, 70.01, QDate(2024, 6, 1), 7, kHoje}, programacao::kSemSaldo},
        {"vencimento invalido", {primeira, 10, QDate(), 7, kHoje}, programacao::kVencimentoInvalido},
        {"parcela que sumiu", {999, 10, QDate(2024, 6, 1), 7, kHoje}, programacao::kParcelaInexistente},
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
        EXPECT_THROW(programacao::programa(tr, {primeira, 70, QDate(2024, 6, 1), 7, kHoje}), kit::db::Error);
        if (tr.active()) tr.rollback();
    }
    EXPECT_EQ(env.t.rows("SELECT * FROM CONTASR ORDER BY CODIGO"), antes);
    EXPECT_DOUBLE_EQ(totalDe("COMISSOES"), 6.0);
    // 70,00 is exactly what remains: accepted.
    programa(70, QDate(2024, 6, 1));
    EXPECT_EQ(parcela(primeira).mid(0, 3), (QVariantList{100.0, 100.0, "1"}));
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
