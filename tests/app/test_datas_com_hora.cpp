// A date box shows the day of a column that may hold a time of day too. The
// alteration of another field in the window leaves the box on that day, and
// the time stays. Each window of the table of window cases
// (support/EntreEstacoes.h) whose row shows such a date in a date box, at
// one workstation, through its own buttons and with real keys.
#include "support/AppEnv.h"
#include "support/EntreEstacoes.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

namespace {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Caso;
using Kind = kit::ui::test::TestPrompts::Kind;

struct DatasDaJanela {
    const char* caso;       // the case of the table that alters another field
    const char* tabela;     // the row it shows, CODIGO 1
    QStringList colunas;    // its date boxes' columns
};

const Caso* casoDe(const std::string& nome)
{
    for (const Caso& c : kit::test::entre_estacoes::casos())
        if (c.nome == nome) return &c;
    return nullptr;
}

}  // namespace

TEST(DatasComHora, AnAlterationOfAnotherFieldKeepsTheTimeOfDayOfEachDateBox)
{
    const DatasDaJanela janelas[] = {
        {"Medicao_Obs", "ORDMED", {"DTANOT", "DTMARC"}},            // "Agenda de Medição"
        {"Boletim_Ocorrencia", "BOLETIM", {"DATA"}},                // "Boletim de Ocorrências"
        {"Cadcheq_Valor", "CHEQUES", {"DTVEN"}},                    // "Manutenção do Cadastro de Cheques"
        {"PedidoDeCompra_Observacao", "ENTRADA", {"DATA_ENTRADA"}}, // the purchase order
    };
    const QTime hora(14, 30, 15);
    for (const DatasDaJanela& j : janelas) {
        SCOPED_TRACE(j.caso);
        const Caso* c = casoDe(j.caso);
        ASSERT_NE(c, nullptr);
        AppEnv env(AppEnv::Start::Nothing);
        env.addUser("00001", "ANA", "ANA111", "S", QString(202, 'S'));
        c->prepara(env);
        // Each date of the row gets a time of day on its own day.
        QMap<QString, QDateTime> guardadas;
        for (const QString& coluna : j.colunas) {
            const QString onde = QStringLiteral(" from %1 where CODIGO = 1").arg(j.tabela);
            const QDate dia = env.t.scalar("select " + coluna + onde).toDateTime().date();
            ASSERT_TRUE(dia.isValid()) << coluna.toStdString();
            guardadas[coluna] = QDateTime(dia, hora);
            env.t.exec(QStringLiteral("update %1 set %2 = :V where CODIGO = 1").arg(j.tabela, coluna),
                       {{"V", guardadas[coluna]}});
        }
        env.startDataModule();
        env.startMainWindow();
        env.login("ANA111");
        env.abre(c->abridor, [&](kit::ui::Form& f) {
            kit::ui::test::NaTela tela(&f);
            c->comeca(f, env, tela);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            env.seams.prompts.clearShown();
            c->grava(f, env, tela, c->digitado);
            for (const auto& s : env.seams.prompts.shown())
                EXPECT_FALSE(s.kind == Kind::ErrorBox || s.kind == Kind::Error) << s.text.toStdString();
        });
        // The field typed is saved, and every date keeps its time.
        EXPECT_EQ(env.t.rows(c->consulta).value(0).value(0).toString(), c->digitado);
        for (auto it = guardadas.begin(); it != guardadas.end(); ++it)
            EXPECT_EQ(env.t.scalar(QStringLiteral("select %1 from %2 where CODIGO = 1").arg(it.key(), j.tabela))
                          .toDateTime()
                          .toString(Qt::ISODate)
                          .toStdString(),
                      it.value().toString(Qt::ISODate).toStdString())
                << it.key().toStdString();
    }
}
