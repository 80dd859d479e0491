// Rows written from a map of columns: every value a bound parameter, names
// checked before they go into the statement, the empty stored as null.
#include "data/Comandos.h"

#include "kit/db/Db.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Comandos : public ::testing::Test {
protected:
    kit::test::TestDb t;
    kit::db::Transaction tr{&t.db()};

};

}  // namespace

TEST_F(Comandos, InsereBindsEachColumnAndDrawsTheGeneratedKey)
{
    tr.start();
    // A value that would break a spliced statement goes in as it is.
    EXPECT_EQ(data::insere(tr, "GRUPOS", {{"CODIGO", 7}, {"DESCRICAO", "D'AGUA; --"}}), 1);
    t.exec("set generator GEN_GRUPOS_ID to 40");
    EXPECT_EQ(data::insere(tr, "GRUPOS", {{"DESCRICAO", data::textoOuNulo("")}}, "CODIGO"), 1);
    tr.commit();
    const auto rows = t.rows("select CODIGO, DESCRICAO from GRUPOS order by CODIGO");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QVariantList{7, "D'AGUA; --"}));
    EXPECT_EQ(rows[1][0].toInt(), 41);
    EXPECT_TRUE(rows[1][1].isNull());
}

TEST_F(Comandos, AlteraTouchesOnlyTheRowsOfItsKeyANullKeyIncluded)
{
    using kit::test::linhas::descricao;
    descricao("GRUPOS", 1, "MARMORES").grava(t);
    descricao("GRUPOS", 2, "").com("DESCRICAO", QVariant()).grava(t);
    descricao("GRUPOS", 3, "GRANITOS").grava(t);
    tr.start();
    // The key column is set too: its old value is a parameter of its own.
    EXPECT_EQ(data::alteraPorChave(tr, "GRUPOS", {{"CODIGO", 10}, {"DESCRICAO", "QUARTZITOS"}}, {{"CODIGO", 1}}), 1);
    EXPECT_EQ(data::alteraPorChave(tr, "GRUPOS", {{"DESCRICAO", "SEM NOME"}}, {{"DESCRICAO", QVariant()}}), 1);
    EXPECT_EQ(data::alteraPorChave(tr, "GRUPOS", {{"DESCRICAO", "X"}}, {{"CODIGO", 99}}), 0);
    EXPECT_EQ(data::alteraPorChave(tr, "GRUPOS", {}, {{"CODIGO", 3}}), 0);
    // A sum grows on the server from what the row holds.
    EXPECT_EQ(data::alteraPorChave(tr, "GRUPOS", {}, {{"CODIGO", 3}}, {{"CODIGO", 4}}), 1);
    EXPECT_EQ(data::alteraPorChave(tr, "GRUPOS", {}, {{"CODIGO", 7}}, {{"CODIGO", -4}}), 1);
    tr.commit();
    const auto rows = t.rows("select CODIGO, DESCRICAO from GRUPOS order by CODIGO");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QVariantList{2, "SEM NOME"}));
    EXPECT_EQ(rows[1], (QVariantList{3, "GRANITOS"}));
    EXPECT_EQ(rows[2], (QVariantList{10, "QUARTZITOS"}));
}

TEST_F(Comandos, ANameThatIsNoIdentifierNeverReachesTheDatabase)
{
    tr.start();
    const QVariantMap ok{{"DESCRICAO", "X"}};
    EXPECT_THROW(data::insere(tr, "GRUPOS; drop table GRUPOS", ok), std::invalid_argument);
    EXPECT_THROW(data::insere(tr, "GRUPOS", {{"DESCRICAO) values ('X'); --", "X"}}), std::invalid_argument);
    EXPECT_THROW(data::insere(tr, "GRUPOS", ok, "CODIGO, DESCRICAO"), std::invalid_argument);
    EXPECT_THROW(data::alteraPorChave(tr, "GRUPOS", ok, {{"1 = 1 or CODIGO", 1}}), std::invalid_argument);
    EXPECT_THROW(data::proximoValor(tr, "GEN_GRUPOS_ID, 100) from RDB$DATABASE --"), std::invalid_argument);
    tr.rollback();
}

TEST_F(Comandos, AKeyDrawnInTheOperationsTransactionFollowsItsGeneratorAndOutlivesARollback)
{
    tr.start();
    const qint64 primeiro = data::proximoValor(tr, "GEN_GRUPOS_ID");
    EXPECT_EQ(data::proximoValor(tr, "GEN_GRUPOS_ID"), primeiro + 1);
    tr.rollback();
    // A generator is outside the transaction: a key once drawn is never given again.
    tr.start();
    EXPECT_EQ(data::proximoValor(tr, "GEN_GRUPOS_ID"), primeiro + 2);
    tr.rollback();
}

TEST(ComandosNulos, TheEmptyTextAndTheInvalidDateAreNull)
{
    EXPECT_TRUE(data::textoOuNulo("").isNull());
    EXPECT_EQ(data::textoOuNulo(" "), QVariant(" "));
    EXPECT_TRUE(data::dataOuNula(QDate()).isNull());
    EXPECT_EQ(data::dataOuNula(QDate(2026, 3, 1)), QVariant(QDate(2026, 3, 1).startOfDay()));
}

// A row a window showed, altered while another workstation changes it: the
// other's change to a column this save writes is never undone, one to any
// other column stays, and a row no longer there is told.
TEST_F(Comandos, AlteraWritesOnlyWhatDiffersFromTheRowAsReadAndWhereItStillHoldsIt)
{
    using kit::test::linhas::contaAPagar;
    const QStringList colunas{"NOMFOR", "DEBIT", "PRED", "HIST1"};
    const QDate venc(2026, 12, 20);
    struct Caso {
        const char* nome;
        const char* outra;     // committed at the other workstation after the read
        QVariantMap novos;     // what this save writes
        bool recusa;
        QVariantList depois;   // NOMFOR, DEBIT, PRED, HIST1
    };
    const QDateTime meiaNoite = venc.startOfDay();
    const Caso casos[] = {
        {"mesmo valor mudado la", "update CONTASP set DEBIT = 450 where CODIGO = 1", {{"DEBIT", 320.0}}, true,
         {"ACME", 450.0, meiaNoite, "luz"}},
        {"mesma data mudada la", "update CONTASP set PRED = '2026-12-28' where CODIGO = 1", {{"PRED", QDate(2026, 12, 22)}},
         true, {"ACME", 300.0, QDate(2026, 12, 28).startOfDay(), "luz"}},
        {"outro campo mudado la", "update CONTASP set DEBIT = 450 where CODIGO = 1",
         {{"HIST1", "agua"}, {"DEBIT", 300.0}, {"PRED", venc}}, false, {"ACME", 450.0, meiaNoite, "agua"}},
        {"regravado la como estava", "update CONTASP set HIST1 = 'luz', DEBIT = 300 where CODIGO = 1", {{"HIST1", "agua"}},
         false, {"ACME", 300.0, meiaNoite, "agua"}},
        {"de nulo a valor", "update CONTASP set NOMFOR = null where CODIGO = 1", {{"NOMFOR", "BETA"}}, true,
         {QVariant(), 300.0, meiaNoite, "luz"}},
        {"excluido la", "delete from CONTASP where CODIGO = 1", {{"HIST1", "agua"}}, true, {}},
        {"excluido la, nada a gravar", "delete from CONTASP where CODIGO = 1", {{"HIST1", "luz"}}, true, {}},
        {"condicao propria", "update CONTASP set CREDI = 300 where CODIGO = 1", {{"HIST1", "agua"}}, true,
         {"ACME", 300.0, meiaNoite, "luz"}},
    };
    auto outra = t.connect();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("delete from CONTASP");
        contaAPagar(1, "7", "ACME", venc, 300).com("HIST1", "luz").com("CREDI", 0).grava(t);
        tr.start();
        const QVariantMap lidos = data::leLinha(tr, "CONTASP", {{"CODIGO", 1}}, colunas);
        tr.commit();
        kit::test::numaTransacao(*outra, c.outra, {}, [](kit::db::Query& q) { q.execSql(); });
        tr.start();
        const data::Alteracao a{"CONTASP", {{"CODIGO", 1}}, lidos, c.novos, "coalesce(CREDI, 0) = 0"};
        try {
            data::altera(tr, a);
            EXPECT_FALSE(c.recusa) << "saved over the other workstation's change";
        } catch (const kit::db::RowChangedElsewhere&) {
            EXPECT_TRUE(c.recusa);
        }
        tr.commit();
        const auto linhas = t.rows("select NOMFOR, DEBIT, PRED, HIST1 from CONTASP");
        EXPECT_EQ(linhas, c.depois.isEmpty() ? QList<QVariantList>{} : QList<QVariantList>{c.depois});
    }
}

// A date-time stored finer than the millisecond it is read to still counts
// as the value read: a save at a single workstation is never refused.
TEST_F(Comandos, AlteraMatchesADateTimeStoredFinerThanItIsRead)
{
    kit::test::linhas::contaAPagar(1, "7", "ACME", QDate(2026, 12, 20), 300).grava(t);
    t.exec("update CONTASP set DTLAN = '2026-12-01 10:00:00.1234' where CODIGO = 1");
    tr.start();
    const QVariantMap lidos = data::leLinha(tr, "CONTASP", {{"CODIGO", 1}}, {"DTLAN"});
    EXPECT_EQ(data::altera(tr, {"CONTASP", {{"CODIGO", 1}}, lidos, {{"DTLAN", QDate(2026, 12, 2)}}}), 1);
    tr.commit();
    EXPECT_EQ(t.scalar("select DTLAN from CONTASP").toDateTime(), QDate(2026, 12, 2).startOfDay());

    // Changed there by less than a second, it is another value.
    tr.start();
    const QVariantMap relidos = data::leLinha(tr, "CONTASP", {{"CODIGO", 1}}, {"DTLAN"});
    tr.commit();
    t.exec("update CONTASP set DTLAN = '2026-12-02 00:00:00.5' where CODIGO = 1");
    tr.start();
    EXPECT_THROW(data::altera(tr, {"CONTASP", {{"CODIGO", 1}}, relidos, {{"DTLAN", QDate(2026, 12, 3)}}}),
                 kit::db::RowChangedElsewhere);
    tr.rollback();
}

// A date box shows the day of a column that holds a time of day too: an
// alteration of another field, with the box left on that day, keeps the
// time; a day changed, or a time given, is written. Over the tables whose
// windows show such a date in a date box.
TEST_F(Comandos, AlteraKeepsTheTimeOfDayOfADateTheBoxLeftOnItsDay)
{
    using namespace kit::test::linhas;
    const QDate dia(2024, 5, 15);
    const QDateTime comHora(dia, QTime(14, 30, 15));
    struct Tabela {
        const char* tabela;
        const char* data;
        const char* outra;
        QVariant outroValor;
        kit::test::Linha linha;
    };
    const Tabela tabelas[] = {
        {"ORDMED", "DTANOT", "OBS", "TRAZER AMOSTRA", ordemDeMedicao(1, "CONSTRUTORA ALFA", dia).com("DTANOT", comHora)},
        {"ORDMED", "DTMARC", "OBS", "TRAZER AMOSTRA", ordemDeMedicao(1, "CONSTRUTORA ALFA", dia).com("DTMARC", comHora)},
        {"BOLETIM", "DATA", "OCORRENCIA", "PEDRA TROCADA", boletimDeOcorrencia(1, 100, "PEDRA TRINCADA").com("DATA", comHora)},
        {"CHEQUES", "DTVEN", "VALOR", 250.0, cheque(1, 2, dia, 200).com("DTVEN", comHora)},
        {"ENTRADA", "DATA_ENTRADA", "VLR_FRETE", 80.0, compra(1, 3, "GRANITOS SA").com("DATA_ENTRADA", comHora)},
    };
    struct Caso {
        const char* nome;
        QVariant novo;      // what the date box gives
        QDateTime depois;   // what the column then holds
    };
    const Caso casos[] = {
        {"o dia", dia, comHora},
        {"a meia-noite do dia", dia.startOfDay(), comHora},
        {"outro dia", QDate(2024, 5, 16), QDate(2024, 5, 16).startOfDay()},
        {"uma hora dada", QDateTime(dia, QTime(9, 0)), QDateTime(dia, QTime(9, 0))},
    };
    for (const Tabela& tb : tabelas)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(tb.tabela) + "." + tb.data + ": " + c.nome);
            t.exec(QStringLiteral("delete from %1").arg(tb.tabela));
            tb.linha.grava(t);
            tr.start();
            const QVariantMap lidos = data::leLinha(tr, tb.tabela, {{"CODIGO", 1}}, {tb.data, tb.outra});
            data::altera(tr, {tb.tabela, {{"CODIGO", 1}}, lidos, {{tb.data, c.novo}, {tb.outra, tb.outroValor}}});
            tr.commit();
            const auto linha = t.rows(QStringLiteral("select %1, %2 from %3").arg(tb.data, tb.outra, tb.tabela));
            ASSERT_EQ(linha.size(), 1);
            EXPECT_EQ(linha[0][0].toDateTime(), c.depois);
            EXPECT_EQ(linha[0][1], tb.outroValor);
        }
}

TEST(ComandosValores, MesmoValorComparesAsTheWindowShowsIt)
{
    struct Caso {
        QVariant lido, novo;
        bool mesmo;
    };
    const Caso casos[] = {
        {QVariant(), "", true},
        {QVariant(), "x", false},
        {"ABC  ", "ABC", true},
        {300.0, 300, true},
        {300.0, 300.01, false},
        {QDate(2026, 1, 2).startOfDay(), QDate(2026, 1, 2), true},
        {QDateTime(QDate(2026, 1, 2), QTime(10, 0)), QDate(2026, 1, 2), true},
        {QDateTime(QDate(2026, 1, 2), QTime(10, 0)), QDate(2026, 1, 2).startOfDay(), true},
        {QDateTime(QDate(2026, 1, 2), QTime(10, 0)), QDate(2026, 1, 3), false},
        {QDateTime(QDate(2026, 1, 2), QTime(10, 0)), QDateTime(QDate(2026, 1, 2), QTime(9, 0)), false},
        {QDate(2026, 1, 2).startOfDay(), QDateTime(QDate(2026, 1, 2), QTime(9, 0)), false},
        {7, "7", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(data::mesmoValor(c.lido, c.novo), c.mesmo) << c.lido.toString().toStdString() << " / "
                                                            << c.novo.toString().toStdString();
}
