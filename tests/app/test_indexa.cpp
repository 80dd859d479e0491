// The local work-table rebuild, run from its menu entry on a local tables'
// file made by the database-creation code: indexes spoiled beforehand come
// back as the schema defines them, rows stay, and a missing table, a table
// held by another program and a missing folder end as the staff expect.
#include "app/U_Abertura.h"
#include "app/UIndexa.h"
#include "data/TabelasLocais.h"
#include "kit/db/Schema.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>

using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;
namespace locais = data::locais;

namespace {

// A connection of its own to a local tables' file, as another program has.
struct Sqlite {
    sqlite3* h = nullptr;
    explicit Sqlite(const QString& file) { EXPECT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK); }
    ~Sqlite() { sqlite3_close(h); }
    // The ASSERT leaves only this function, so the calling test goes on after a failure. One call
    // may hold several statements separated by semicolons.
    void exec(const QString& sql) { ASSERT_EQ(sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.toStdString(); }
    // Gives the first column of each row as text. Queries that need more join their columns with
    // || in the SQL.
    QStringList col(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sql.toStdString();
        while (sqlite3_step(st) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // Without this the statement would stay open, and sqlite3_close would refuse to close the
        // connection.
        sqlite3_finalize(st);
        return out;
    }
    // Every index of the file with its definition.
    QStringList indices() { return col("select name || ': ' || sql from sqlite_master where type = 'index' and sql is not null order by name"); }
};

// What one step showed: its panels and how far the bar went.
struct Passo {
    QString numero, arquivo;
    int ate;
    // Lets whole lists of steps be compared at once with EXPECT_EQ.
    bool operator==(const Passo&) const = default;
};

struct Indexa : RegistriesFixture<AppEnv> {
    QTemporaryDir pasta;
    // Uses pasta in its initializer, so pasta must stay declared before it.
    QString arquivo = pasta.filePath(locais::kArquivo);
    QString localSql = kit::test::schemaDir() + "/local/local.sql";

    void SetUp() override
    {
        // The file must exist and the data folder must point to it before the main window starts.
        kit::db::schema::createLocalTables(arquivo, localSql);
        locais::definePastaDados(pasta.path());
        // No rights at all: the entry tests none.
        env.addUser("00001", "ANA", "SENHA1", "N", {});
        env.startMainWindow();
        env.login("SENHA1");
    }
    // The folder setting outlives the fixture, so it is cleared before the temporary folder is
    // removed.
    void TearDown() override { locais::definePastaDados({}); }

    // The indexes a new file gets.
    QStringList indicesNovos()
    {
        QTemporaryDir d;
        kit::db::schema::createLocalTables(d.filePath("novo.sqlite"), localSql);
        // The temporary connection closes at the end of this statement, before d deletes its
        // folder. Indexes SQLite makes by itself for keys have no sql text and are left out of the
        // list.
        return Sqlite(d.filePath("novo.sqlite")).indices();
    }

    // Presses "&Iniciar" and records the steps as the status bar showed them.
    static std::vector<Passo> inicia(TFrmIndexa& f)
    {
        std::vector<Passo> passos;
        // Steps are recorded when the bar moves, so the panels must already show the step's number
        // and file by then.
        QObject::connect(f.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
            const Passo p{f.Panels[0]->text(), f.Panels[1]->text(), v};
            // Several movements under one number count as one step that keeps the last value.
            // Whatever the bar passes through during No.1, its entry ends at 20.
            if (!passos.empty() && passos.back().numero == p.numero) passos.back().ate = v;
            else passos.push_back(p);
        });
        // The whole rebuild runs inside this click, so the list is complete when it returns.
        f.SpeedButton1->click();
        EXPECT_FALSE(f.SpeedButton1->isEnabled()) << "once per opening";
        return passos;
    }
};

}  // namespace

TEST_F(Indexa, RebuildsTheSpoiledIndexesTableByTableAndKeepsTheRows)
{
    // Taken from a freshly made file, so the expectation follows the schema when that changes.
    const QStringList esperados = indicesNovos();
    {
        Sqlite s(arquivo);
        s.exec("insert into Ambiente (Nome) values ('sala'); insert into Ambiente (Nome) values ('COZINHA');"
               "insert into Carta (Codcli, Nome, Tipo) values ('0000001', 'JOAO', 'C');"
               "insert into Rectemp (C_VENDA, VALOR_PA) values (7, 10.5);");
        // One index gone, one defined on the wrong column.
        s.exec("drop index Movitemp_iLinha; drop index Carta_Icodcli; create index Carta_Icodcli on Carta (Nome)");
        // Makes sure the spoiling took effect; otherwise the equality after the run would prove
        // nothing.
        ASSERT_NE(s.indices(), esperados);
    }
    env.abre("ReconstruodeArquivosTemporrios1Click", FrmIndexa, [&](TFrmIndexa& f) {
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Reconstrução de Arquivos Temporários"));
        EXPECT_TRUE(f.Label1->text().isEmpty());
        const std::vector<Passo> passos = inicia(f);
        // The first four tables move the bar by 20 each and the last two by 10 each: 4 x 20 + 2 x
        // 10 = 100.
        const std::vector<Passo> esperado{{"No.1", "Arquivo: Ambiente.DB", 20},  {"No.2", "Arquivo: Movitemp.DB", 40},
                                          {"No.3", "Arquivo: Movitemp1.DB", 60}, {"No.4", "Arquivo: Movcompra.DB", 80},
                                          {"No.5", "Arquivo: Carta.DB", 90},     {"No.6", "Arquivo: Rectemp.DB", 100}};
        EXPECT_EQ(passos, esperado);
        EXPECT_EQ(f.ProgressBar1->value(), 100);
        EXPECT_EQ(f.Label1->text(), kIndexaConcluido);
        f.SpeedButton2->click();
    });
    env.seams.prompts.expectNothingShown();
    Sqlite s(arquivo);
    EXPECT_EQ(s.indices(), esperados);
    EXPECT_EQ(s.col("select Cod1 || ' ' || Nome from Ambiente order by Cod1"), (QStringList{"1 sala", "2 COZINHA"}));
    // With "indexed by" SQLite refuses the query if that index cannot serve it. An index still on
    // Nome would give an error here and not JOAO.
    EXPECT_EQ(s.col("select Nome from Carta indexed by Carta_Icodcli where Codcli = '0000001'"), QStringList{"JOAO"});
    // Finds 'sala' from 'Sala' through the index, which works only if the index itself ignores
    // case.
    EXPECT_EQ(s.col("select Nome from Ambiente indexed by Ambiente_iNome where Nome = 'Sala' collate nocase"), QStringList{"sala"});
}

TEST_F(Indexa, AMissingTableIsPassedOverAndTheRunGoesOn)
{
    {
        Sqlite s(arquivo);
        // Dropping Carta takes its indexes with it. Rectemp comes after Carta in the run, so its
        // index returning shows that the run went past the gap.
        s.exec("drop table Carta; drop index Rectemp_Ic_venda");
    }
    env.abre("ReconstruodeArquivosTemporrios1Click", FrmIndexa, [&](TFrmIndexa& f) {
        inicia(f);
        EXPECT_EQ(f.Panels[0]->text(), "No.6");
        EXPECT_EQ(f.Panels[1]->text(), "Arquivo: Rectemp.DB");
        EXPECT_EQ(f.Label1->text(), kIndexaConcluido);
    });
    env.seams.prompts.expectNothingShown();
    Sqlite s(arquivo);
    EXPECT_TRUE(s.col("select name from sqlite_master where name like 'Carta%'").isEmpty()) << "not made again";
    EXPECT_EQ(s.col("select name from sqlite_master where name = 'Rectemp_Ic_venda'"), QStringList{"Rectemp_Ic_venda"});
}

TEST_F(Indexa, ATableHeldElsewhereStopsTheRunWithItsIndexesKeptAndANewOpeningRunsAgain)
{
    const QStringList antes = Sqlite(arquivo).indices();
    {
        Sqlite outro(arquivo);
        // "begin immediate" takes SQLite's write lock at once, and that lock covers the whole
        // file. The rebuild therefore fails at its first table.
        outro.exec("begin immediate; insert into Ambiente (Nome) values ('varanda')");
        env.abre("ReconstruodeArquivosTemporrios1Click", FrmIndexa, [&](TFrmIndexa& f) {
            inicia(f);
            EXPECT_EQ(f.Panels[0]->text(), "No.1");
            EXPECT_TRUE(f.Label1->text().isEmpty());
            f.SpeedButton1->click();   // disabled: nothing happens
        });
        env.seams.prompts.expectShown(
            QString::fromUtf8("Não foi possível reconstruir os índices de Ambiente.DB (tabela em uso?): database is locked"),
            Kind::ErrorBox);
        // One box for the whole run, not one for each table, and none from the second click.
        EXPECT_EQ(env.seams.prompts.shown().size(), 1u);
        // Frees the lock and discards the 'varanda' row, so the second opening below can run to
        // the end.
        outro.exec("rollback");
    }
    EXPECT_EQ(Sqlite(arquivo).indices(), antes);

    env.seams.prompts.clearShown();
    env.abre("ReconstruodeArquivosTemporrios1Click", FrmIndexa, [&](TFrmIndexa& f) {
        // The button is used up only for one opening; a new window has it enabled again.
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        inicia(f);
        EXPECT_EQ(f.Label1->text(), kIndexaConcluido);
    });
    env.seams.prompts.expectNothingShown();
}

TEST_F(Indexa, AMissingDataFolderIsToldAndNothingIsMade)
{
    const QString semPasta = pasta.filePath("nao_existe");
    locais::definePastaDados(semPasta);
    env.abre("ReconstruodeArquivosTemporrios1Click", FrmIndexa, [&](TFrmIndexa& f) {
        inicia(f);
        EXPECT_TRUE(f.Label1->text().isEmpty());
        EXPECT_EQ(f.ProgressBar1->value(), 0);
    });
    // An ASSERT, because front() below needs at least one entry.
    ASSERT_EQ(env.seams.prompts.shown().size(), 1u);
    const auto& erro = env.seams.prompts.shown().front();
    EXPECT_EQ(erro.kind, Kind::ErrorBox);
    EXPECT_TRUE(erro.text.startsWith(QString::fromUtf8("Não foi possível abrir as tabelas locais em "))) << erro.text.toStdString();
    // The box was examined by hand here and not through expectShown, so it is marked as looked at.
    erro.looked = true;
    // Opening the local tables must not create the missing folder along the way.
    EXPECT_FALSE(QDir(semPasta).exists());
}
