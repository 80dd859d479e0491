#include "app/U_Abertura.h"
#include "app/U_Codificacao.h"
#include "data/Counters.h"
#include "data/U_DM.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <functional>
#include <set>
#include <stdexcept>

using kit::test::AppEnv;
using kit::ui::test::TestPrompts;

namespace {

// The tables behind the eighteen counters, with their keys.
struct Tabela {
    const char* counter;
    const char* table;
    const char* key;
};
const Tabela kTabelas[] = {
    {"ARQUITETO", "ARQUITETO", "CODIGO"},   {"CLIENTES", "CLIENTES", "CLI_NUMERO"}, {"FORNECEDORES", "FORNECEDORES", "CODIGO"},
    {"FUNCIONARIOS", "FUNCIONARIOS", "CODIGO"}, {"G_PRODUTO", "GRUPOS", "CODIGO"}, {"G_SERVICO", "SERVICO", "CODIGO"},
    {"G_AMBIENTE", "AMBIENTES", "CODIGO"},  {"MARCAS", "MARCAS", "CODIGO"},         {"PEDREIRO", "PEDREIRO", "CODIGO"},
    {"PATRIMONIO", "PATRIMONIO", "CODIGO"}, {"PRODUTOS", "PRODUTOS", "CODIGO"},     {"COLOCACAO", "COLOCACAO", "CODIGO"},
    {"VENDAS", "MOVIMENTO", "CODIGO"},      {"VENDAS1", "MOVIMENTO1", "I_VENDAS"},  {"COMPRAS", "MOVCOMPRA", "SEQUENCIA"},
    {"COMPRAS1", "MOVCOMPRA1", "SEQUENCIA"}, {"AGENDA", "AGENDA_I", "CODIGO"},      {"CONTATOS", "CONTATOS", "CODIGO"},
};

void addKey(kit::test::TestDb& t, const Tabela& tb, int key)
{
    const QString table = tb.table;
    if (table == "MOVIMENTO1")
        t.exec("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS) values (:K, 1)", {{"K", key}});
    else
        t.exec("insert into " + table + " (" + tb.key + ") values (:K)", {{"K", key}});
}

int counter(kit::test::TestDb& t, const QString& column)
{
    return t.scalar("select " + column + " from CODIFICADOR").toInt();
}

// Every counter column set to `value`.
void setAllCounters(kit::test::TestDb& t, int value)
{
    QStringList sets;
    for (const QString& c : data::counterColumns()) sets << c + " = :V";
    t.exec("update CODIFICADOR set " + sets.join(", "), {{"V", value}});
}

// Opens the window as its menu entry does; `inside` acts on it while it is open.
void openWindow(AppEnv& env, std::function<void(TF_Codificacao&)> inside)
{
    env.seams.modals.once<TF_Codificacao>([&](TF_Codificacao& f) {
        inside(f);
        f.BitBtn2->click();
        return kit::ui::mrNone;
    });
    kit::ui::runModal<TF_Codificacao>(nullptr, F_Codificacao);
    EXPECT_EQ(F_Codificacao, nullptr);
}

kit::ui::DBEdit* editOf(TF_Codificacao& f, const QString& counter)
{
    return f.findChild<kit::ui::DBEdit*>(QStringLiteral("DBEdit%1").arg(TF_Codificacao::counters().indexOf(counter) + 1));
}

}  // namespace

TEST(Codificacao, OpensFromItsMenuEntryOnlyWithRightsPosition95)
{
    struct Caso {
        const char* master;
        QString libera;
        bool abre;
    };
    const Caso casos[] = {
        {"N", QString(94, 'N') + "S", true},
        {"N", QString(94, 'S') + "N" + QString(45, 'S'), false},
        // The master flag does not stand in for the position.
        {"S", QString(140, 'N'), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.libera.toStdString());
        AppEnv env(AppEnv::Start::DataModule);
        env.addUser("00001", "ANA", "SENHA1", c.master, c.libera);
        env.startMainWindow();
        env.login("SENHA1");
        bool aberta = false;
        if (c.abre) {
            env.seams.modals.once<TF_Codificacao>([&](TF_Codificacao& f) {
                aberta = F_Codificacao == &f && f.owner() == F_Abertura;
                return kit::ui::mrCancel;
            });
        }
        env.main().findChild<QAction*>("ParametrodeCodificaes1")->trigger();
        EXPECT_EQ(aberta, c.abre);
        if (c.abre)
            env.seams.prompts.expectNothingShown();
        else
            env.seams.prompts.expectShown(QString::fromUtf8("Usuário Não Autorizado..., Acesso Negado..."));
        EXPECT_EQ(F_Codificacao, nullptr);
    }
}

TEST(Codificacao, ExecutarSetsEveryTickedCounterToTheHighestKeyOfItsTable)
{
    AppEnv env(AppEnv::Start::DataModule);
    setAllCounters(env.t, 77);
    // Keys out of order, some tables left empty (their counter goes to 0).
    for (int i = 0; i < 18; ++i) {
        if (i % 5 == 4) continue;
        for (int key : {3, 10 + i, 5}) addKey(env.t, kTabelas[i], key);
    }

    openWindow(env, [&](TF_Codificacao& f) {
        EXPECT_EQ(f.caption(), "Atualizar todas as Codificaçoes");
        for (auto* box : f.findChildren<QCheckBox*>()) EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_EQ(f.findChildren<QCheckBox*>().size(), 16);
        EXPECT_EQ(f.Ck13->text(), "Codificação do Arquivo de Vendas");
        EXPECT_EQ(f.DBEdit1->text(), "77");

        f.BitBtn1->click();
        env.seams.prompts.expectNothingShown();

        // Committed while the window stays open: another workstation sees
        // the counters and can draw the next code at once.
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(counter(env.t, kTabelas[i].counter), i % 5 == 4 ? 0 : 10 + i) << kTabelas[i].counter;
        auto other = env.t.connect();
        kit::db::Transaction tr(other.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        EXPECT_EQ(data::nextCounter(tr, "CLIENTES"), 12);
        tr.commit();
        EXPECT_EQ(f.DBEdit2->text(), "11");
    });
    // The counters the window does not keep are left alone.
    for (const char* c : {"TERCEIROS", "BOLETIM", "CONTASP", "CONTASR", "COMIARQ", "COMISSOES", "CAIXA", "DOLAR", "COMPRODU", "CHEQUE"})
        EXPECT_EQ(counter(env.t, c), 77) << c;
    EXPECT_EQ(counter(env.t, "CLIENTES"), 12);
}

TEST(Codificacao, OnlyTheTickedTablesChangeAndCodesDrawnMeanwhileAreKept)
{
    AppEnv env(AppEnv::Start::DataModule);
    setAllCounters(env.t, 4);
    addKey(env.t, kTabelas[12], 30);   // MOVIMENTO
    addKey(env.t, kTabelas[13], 90);   // MOVIMENTO1
    addKey(env.t, kTabelas[1], 20);    // CLIENTES

    openWindow(env, [&](TF_Codificacao& f) {
        for (QCheckBox* box : f.findChildren<QCheckBox*>()) box->setChecked(false);
        f.Ck13->setChecked(true);
        // After the window was shown, another workstation saves a sale and
        // draws a client code.
        addKey(env.t, kTabelas[12], 31);
        auto other = env.t.connect();
        kit::db::Transaction tr(other.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        EXPECT_EQ(data::nextCounter(tr, "CLIENTES"), 5);
        tr.commit();

        f.BitBtn1->click();
    });
    // The sales counters take the highest keys seen when the window opened.
    EXPECT_EQ(counter(env.t, "VENDAS"), 30);
    EXPECT_EQ(counter(env.t, "VENDAS1"), 90);
    // The client code drawn meanwhile is not written back over.
    EXPECT_EQ(counter(env.t, "CLIENTES"), 5);
    for (const QString& c : data::counterColumns()) {
        if (c != "VENDAS" && c != "VENDAS1" && c != "CLIENTES") {
            EXPECT_EQ(counter(env.t, c), 4) << c.toStdString();
        }
    }
}

TEST(Codificacao, TypedCounterIsStoredOnlyWithAtLeastOneBoxTicked)
{
    AppEnv env(AppEnv::Start::DataModule);
    setAllCounters(env.t, 4);
    addKey(env.t, kTabelas[0], 8);   // ARQUITETO

    openWindow(env, [&](TF_Codificacao& f) {
        for (QCheckBox* box : f.findChildren<QCheckBox*>()) box->setChecked(false);
        kit::ui::test::type(editOf(f, "PRODUTOS"), "50");
        f.BitBtn1->click();
        for (const QString& c : data::counterColumns()) EXPECT_EQ(counter(env.t, c), 4) << c.toStdString();

        f.Ck1->setChecked(true);
        f.BitBtn1->click();
        EXPECT_EQ(counter(env.t, "PRODUTOS"), 50);
        EXPECT_EQ(counter(env.t, "ARQUITETO"), 8);
    });

    // Typed but never executed: dropped when the window closes.
    openWindow(env, [&](TF_Codificacao& f) { kit::ui::test::type(editOf(f, "MARCAS"), "60"); });
    EXPECT_EQ(counter(env.t, "MARCAS"), 4);
    env.seams.prompts.expectNothingShown();
}

TEST(Codificacao, AMissingCounterRowIsMadeByTheFirstExecutar)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.t.exec("delete from CODIFICADOR");
    addKey(env.t, kTabelas[1], 20);   // CLIENTES

    openWindow(env, [&](TF_Codificacao& f) {
        for (QCheckBox* box : f.findChildren<QCheckBox*>()) box->setChecked(false);
        f.Ck2->setChecked(true);
        f.BitBtn1->click();
    });
    env.seams.prompts.expectNothingShown();
    ASSERT_EQ(env.t.scalar("select count(*) from CODIFICADOR").toInt(), 1);
    EXPECT_EQ(counter(env.t, "CODIGO"), 1);
    for (const QString& c : data::counterColumns()) EXPECT_EQ(counter(env.t, c), c == "CLIENTES" ? 20 : 0) << c.toStdString();
}

TEST(Codificacao, CounterRowLockedElsewhereFailsWithTheServerMessageAndWritesNothing)
{
    AppEnv env(AppEnv::Start::DataModule);
    addKey(env.t, kTabelas[1], 20);   // CLIENTES
    auto other = env.t.connect();
    kit::db::Transaction tr(other.get());
    tr.setParams({"read_committed", "rec_version", "nowait"});

    openWindow(env, [&](TF_Codificacao& f) {
        EXPECT_EQ(data::nextCounter(tr, "COMPRAS"), 1);   // not committed yet: the row is locked
        f.BitBtn1->click();
        ASSERT_EQ(env.seams.prompts.shown().size(), 1u);
        EXPECT_EQ(env.seams.prompts.shown()[0].kind, TestPrompts::Kind::ErrorBox);
        env.seams.prompts.texts();
        tr.rollback();
        EXPECT_EQ(counter(env.t, "CLIENTES"), 0);

        // Once the row is free the same command goes through.
        env.seams.prompts.clearShown();
        f.BitBtn1->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(counter(env.t, "CLIENTES"), 20);
    });
}

TEST(Counters, TwoWorkstationsInterleavedNeverDrawTheSameCode)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.t.exec("update CODIFICADOR set PEDREIRO = 41");
    auto a = env.t.connect();
    auto b = env.t.connect();
    kit::db::Transaction ta(a.get()), tb(b.get());
    for (kit::db::Transaction* t : {&ta, &tb}) t->setParams({"read_committed", "rec_version", "nowait"});

    std::set<int> drawn;
    for (int round = 0; round < 4; ++round) {
        drawn.insert(data::nextCounter(ta, "PEDREIRO"));
        ta.commit();
        drawn.insert(data::nextCounter(tb, "pedreiro"));
        tb.commit();
    }
    EXPECT_EQ(drawn, (std::set<int>{42, 43, 44, 45, 46, 47, 48, 49}));

    // A draw while the other workstation's draw is still open fails at once
    // instead of repeating its code; a rolled-back draw gives its code back.
    EXPECT_EQ(data::nextCounter(ta, "PEDREIRO"), 50);
    try {
        data::nextCounter(tb, "PEDREIRO");
        ADD_FAILURE() << "drew a code while the counter row was locked";
    } catch (const kit::db::Error& e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    tb.rollback();
    ta.commit();
    EXPECT_EQ(data::nextCounter(tb, "PEDREIRO"), 51);
    tb.commit();
    EXPECT_EQ(counter(env.t, "PEDREIRO"), 51);
}

TEST(Counters, OnlyKnownCounterColumnsAndAnEmptyCounterCountsFromZero)
{
    AppEnv env(AppEnv::Start::DataModule);
    kit::db::Transaction tr(&DM->IBDatabase1);
    for (const char* bad : {"CODIGO", "NOME", "CLIENTES = 0, VENDAS", "CLIENTES; delete from CLIENTES", ""})
        EXPECT_THROW(data::nextCounter(tr, bad), std::invalid_argument) << bad;

    env.t.exec("update CODIFICADOR set CHEQUE = null");
    EXPECT_EQ(data::nextCounter(tr, "CHEQUE"), 1);
    EXPECT_EQ(data::nextCounter(tr, "Cheque"), 2);
    tr.commit();
    EXPECT_EQ(counter(env.t, "CHEQUE"), 2);

    env.t.exec("delete from CODIFICADOR");
    EXPECT_THROW(data::nextCounter(tr, "CHEQUE"), kit::db::DatasetError);
}
