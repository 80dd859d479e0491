// A database made by an earlier build is brought up to this build's schema
// when the program starts, and a second start changes nothing.
#include "data/Esquema.h"
#include "data/U_DM.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using kit::test::DataEnv;

namespace {

// What schema/ddl gained after the first database was made: the pieces a
// database of that time lacks.
const QStringList kAcrescentados = {
    "índice AGENDA_I_IDX2",     "índice PRODUTOS_IDX5",      "índice PRODUTOS_IDX6",
    "índice CHAPA_IDX7",        "índice CHAPA_IDX8",         "índice ENTRADA_IDX4",
    "índice ENTRADA1_IDX5",     "índice ENTRADA1_IDX6",      "índice OCORRENCIAS_IDX2",
    "índice MOVIMENTO_IDX5",
    "índice MOVIMENTO_IDX8",    "índice MOVIMENTO_IDX9",     "índice MOVIMENTO1_IDX5",
    "índice MOVIMENTO1_IDX6",
    "índice MOVIMENTO1_IDX7",   "índice MOVIMENTO1_IDX8",    "visão MOVIMENTO_C1 e seus gatilhos", "gerador GEN_TEXTOS_ID",
    "índice MOVENTREGA_IDX5",   "índice MOVENTREGA_IDX6",    "índice MOVENTREGA_IDX7",
    "índice MOVENTREGA1_IDX3",
    "índice MOVIPRO_IDX4",      "índice MOVIPRO_IDX5",       "índice MOVIPRO_IDX6",
    "índice MOVIPRO_IDX7",      "índice OSI_IDX2",
    "índice ORDMED_IDX3",       "índice ORDMED_IDX4",       "coluna COMICOLO.CODCAIXA", "índice PRODUCAO_IDX2",      "índice CONTASR_IDX6",
    "índice CONTASR_IDX8",      "índice CONTASR_IDX9",       "índice CONTASR_IDX10",
    "índice COMISSOES_IDX4",    "índice COMIARQ_IDX4",       "índice COMIARQ_IDX5",
    "índice RECIBO_IDX3",       "índice CAIXA_IDX4",        "índice CONTASP_IDX8",       "índice CONTASP_IDX9",
    "índice único TABDES_IDX1", "índice único TABREC_IDX1",  "índice CHEQUES_IDX5",
    "índice CHEQUES_IDX6",
};

// Turns the test database into one an earlier build made: without what the
// schema gained since, and with a row in each table the upgrade touches.
void envelhece(kit::test::TestDb& t)
{
    kit::db::Connection& db = t.db();
    for (const char* indice : {"AGENDA_I_IDX2", "PRODUTOS_IDX5", "PRODUTOS_IDX6", "ENTRADA_IDX4", "ENTRADA1_IDX5", "MOVIMENTO_IDX5",
                               "MOVIMENTO_IDX8", "MOVIMENTO1_IDX5", "MOVENTREGA_IDX5", "MOVIPRO_IDX4", "CONTASR_IDX6", "COMIARQ_IDX4",
                               "CHEQUES_IDX5", "TABDES_IDX1", "TABREC_IDX1", "CHAPA_IDX7", "ENTRADA1_IDX6", "OCORRENCIAS_IDX2",
                               "MOVIMENTO1_IDX6", "MOVIMENTO1_IDX7", "MOVIMENTO1_IDX8", "MOVENTREGA_IDX6", "MOVENTREGA_IDX7",
                               "MOVENTREGA1_IDX3", "MOVIPRO_IDX5",
                               "OSI_IDX2", "PRODUCAO_IDX2", "CONTASR_IDX8", "CONTASR_IDX9", "CONTASR_IDX10", "COMISSOES_IDX4",
                               "COMIARQ_IDX5", "CONTASP_IDX8", "CONTASP_IDX9", "CAIXA_IDX4", "CHAPA_IDX8", "CHEQUES_IDX6",
                               "MOVIMENTO_IDX9", "ORDMED_IDX3", "MOVIPRO_IDX6", "MOVIPRO_IDX7", "RECIBO_IDX3", "ORDMED_IDX4"})
        db.executeImmediate(QStringLiteral("DROP INDEX %1").arg(indice));
    db.executeImmediate("CREATE INDEX TABDES_IDX1 ON TABDES (PLCON)");
    db.executeImmediate("CREATE INDEX TABREC_IDX1 ON TABREC (PLCON)");
    db.executeImmediate("ALTER TABLE COMICOLO DROP CODCAIXA");
    db.executeImmediate("DROP GENERATOR GEN_TEXTOS_ID");
    // The item view was a plain one, the area as MOVIMENTO1 keeps it.
    for (const char* gatilho : {"MOVIMENTO_C1_BI", "MOVIMENTO_C1_BU", "MOVIMENTO_C1_BD"})
        db.executeImmediate(QStringLiteral("DROP TRIGGER %1").arg(gatilho));
    QString visao;
    for (const QString& script : data::esquema::ddlDoPrograma())
        for (const QString& comando : kit::db::splitSqlScript(script))
            if (comando.startsWith("CREATE VIEW MOVIMENTO_C1 ")) visao = comando;
    ASSERT_TRUE(visao.contains("CAST(QTDE_M2 AS NUMERIC(9,2)) AS QTDE_M2"));
    visao.replace("CAST(QTDE_M2 AS NUMERIC(9,2)) AS QTDE_M2", "QTDE_M2").replace("CREATE VIEW", "CREATE OR ALTER VIEW");
    db.executeImmediate(visao);

    kit::test::Linha("COMICOLO").com("CODIGO", 1).com("VENDA", 10).com("CODCOL", 3).grava(t);
    kit::test::Linha("TABDES").com("CODIGO", 1).com("DESCRI", "COMPRA DE MATERIAL").com("PLCON", "5010").grava(t);
}

QString logDoPrograma()
{
    QFile f(QDir(DM->exeDir()).filePath("zuv_deposito.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QVariant valor(kit::test::TestDb& t, const QString& sql) { return t.scalar(sql); }

}  // namespace

TEST(Esquema, ADatabaseMadeFromTheSchemaLacksNothing)
{
    kit::test::TestDb t;
    EXPECT_TRUE(data::esquema::faltas(t.db()).empty());
}

TEST(Esquema, AnOlderDatabaseIsBroughtUpToDateAtStartAndASecondStartChangesNothing)
{
    DataEnv env(kit::test::Start::Nothing);
    envelhece(env.t);
    QStringList faltando;
    for (const data::esquema::Passo& p : data::esquema::faltas(env.t.db())) faltando << p.oQue;
    EXPECT_EQ(faltando, kAcrescentados);

    env.startDataModule();
    env.seams.prompts.expectNothingShown();
    EXPECT_TRUE(data::esquema::faltas(env.t.db()).empty());
    const QString log = logDoPrograma();
    for (const QString& oQue : kAcrescentados) EXPECT_TRUE(log.contains("Banco de dados atualizado: " + oQue)) << oQue.toStdString();

    // The rows stored before are there; what was added works as in a new
    // database.
    EXPECT_EQ(valor(env.t, "select count(*) from COMICOLO where CODIGO = 1 and VENDA = 10 and CODCAIXA is null").toInt(), 1);
    env.t.exec("update COMICOLO set CODCAIXA = 7 where CODIGO = 1");
    EXPECT_EQ(valor(env.t, "select gen_id(GEN_TEXTOS_ID, 1) from RDB$DATABASE").toInt(), 1);
    EXPECT_EQ(valor(env.t, "select list(trim(s.RDB$FIELD_NAME)) from RDB$INDEX_SEGMENTS s "
                           "where s.RDB$INDEX_NAME = 'MOVIMENTO_IDX5'")
                  .toString(),
              "TIPO,ID");
    EXPECT_EQ(valor(env.t, "select RDB$UNIQUE_FLAG from RDB$INDICES where RDB$INDEX_NAME = 'TABDES_IDX1'").toInt(), 1);
    EXPECT_ANY_THROW(kit::test::Linha("TABDES").com("CODIGO", 2).com("DESCRI", "OUTRA").com("PLCON", "5010").grava(env.t));
    // An item written through the view is written once, its area with the
    // two decimals the view shows.
    env.t.exec("insert into MOVIMENTO_C1 (I_VENDAS, N_VENDAS, QTDE_M2) values (1, 1, 1.326)");
    EXPECT_EQ(valor(env.t, "select count(*) from MOVIMENTO1").toInt(), 1);
    EXPECT_DOUBLE_EQ(valor(env.t, "select QTDE_M2 from MOVIMENTO1 where I_VENDAS = 1").toDouble(), 1.33);

    // The next start finds nothing to do.
    delete DM;
    DM = nullptr;
    env.startDataModule();
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(logDoPrograma(), log);
    EXPECT_EQ(data::esquema::atualiza(env.t.db()).feitos, QStringList{});
}

// A table the schema gained is made whole, its generator and index with it.
TEST(Esquema, ATableTheSchemaGainedIsCreatedWithItsGeneratorAndIndexOnce)
{
    kit::test::TestDb t;
    const QStringList ddl = data::esquema::ddlDoPrograma()
                            << "CREATE TABLE NOVA (\n  CODIGO INTEGER NOT NULL,\n  VALOR NUMERIC(9,2),\n"
                               "  CONSTRAINT PK_NOVA PRIMARY KEY (CODIGO)\n);\n"
                               "CREATE GENERATOR GEN_NOVA_ID;\nCREATE INDEX NOVA_IDX1 ON NOVA (VALOR);\n";
    const data::esquema::Resultado r = data::esquema::atualiza(t.db(), ddl);
    EXPECT_EQ(r.feitos, (QStringList{"tabela NOVA", "gerador GEN_NOVA_ID", "índice NOVA_IDX1"}));
    EXPECT_TRUE(r.falhas.isEmpty());
    t.exec("insert into NOVA (CODIGO, VALOR) values (1, 12.34)");
    EXPECT_DOUBLE_EQ(t.scalar("select VALOR from NOVA").toDouble(), 12.34);
    EXPECT_TRUE(data::esquema::faltas(t.db(), ddl).empty());
}

// Two accounts stored under one code keep the code's index from becoming
// unique: that piece is told at start and logged, nothing stored is lost,
// and everything else is added.
TEST(Esquema, APieceThatCannotBeAddedIsToldAndTheRestIsDone)
{
    DataEnv env(kit::test::Start::Nothing);
    envelhece(env.t);
    kit::test::Linha("TABDES").com("CODIGO", 2).com("DESCRI", "COMPRA DE MATERIAL (2)").com("PLCON", "5010").grava(env.t);

    env.startDataModule();
    EXPECT_TRUE(DM->IBDatabase1.connected());
    EXPECT_EQ(env.seams.prompts.texts(),
              QStringList{QString::fromUtf8("O banco de dados não pôde ser atualizado por completo para esta edição do sistema; "
                                            "ficou faltando: índice único TABDES_IDX1.\n"
                                            "O sistema abre assim mesmo, mas o que depende disso pode ser recusado.\n"
                                            "O motivo dado pelo servidor foi gravado no arquivo zuv_deposito.log.")});
    EXPECT_TRUE(logDoPrograma().contains("índice único TABDES_IDX1 não pôde ser acrescentado"));
    QStringList faltando;
    for (const data::esquema::Passo& p : data::esquema::faltas(env.t.db())) faltando << p.oQue;
    EXPECT_EQ(faltando, QStringList{"índice único TABDES_IDX1"});
    EXPECT_EQ(valor(env.t, "select count(*) from TABDES where PLCON = '5010'").toInt(), 2);
    EXPECT_EQ(valor(env.t, "select RDB$UNIQUE_FLAG from RDB$INDICES where RDB$INDEX_NAME = 'TABDES_IDX1'").toInt(), 0);
}
