#include "app/Codificacao.h"
#include "app/U_Abertura.h"
#include "app/U_Codificacao.h"
#include "data/Comandos.h"
#include "data/Counters.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "registries/U_Pedreiro.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/BancoNoServidor.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <functional>
#include <set>
#include <vector>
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
    kit::test::Linha linha = kit::test::Linha(tb.table).com(tb.key, key);
    // An item belongs to a document.
    if (linha.tabela() == "MOVIMENTO1") linha.com("N_VENDAS", 1);
    linha.grava(t);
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

// The pause between two draws of a held counter, for the test's lifetime:
// tests never sleep, they act there as the other workstation.
class PausaDeTeste {
public:
    explicit PausaDeTeste(data::CounterPause p) : anterior_(data::setCounterPause(std::move(p))) {}
    ~PausaDeTeste() { data::setCounterPause(anterior_); }
    void troca(data::CounterPause p) { data::setCounterPause(std::move(p)); }

private:
    data::CounterPause anterior_;
};

// A copy of the template database on the loopback server, when the test
// run started one: each workstation reaches it as the program does.
class BaseNoServidor : public kit::test::BancoNoServidor {
public:
    BaseNoServidor()
    {
        if (disponivel() && !copia(kit::test::templatePath())) ADD_FAILURE() << "cannot copy the template to the server";
    }
};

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

        // Every counter set here goes down from 77: the user is asked first,
        // with each counter named.
        QStringList lowered;
        for (int i = 0; i < 18; ++i)
            lowered << QStringLiteral("%1: de 77 para %2").arg(kTabelas[i].counter).arg(i % 5 == 4 ? 0 : 10 + i);
        env.seams.prompts.answerYes(kDiminuiContadores.arg(lowered.join('\n')));
        f.BitBtn1->click();
        EXPECT_EQ(env.seams.prompts.texts().size(), 1);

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
    // The sales counters take the highest keys stored when "Executar" is
    // pressed: the sale saved meanwhile counts.
    EXPECT_EQ(counter(env.t, "VENDAS"), 31);
    EXPECT_EQ(counter(env.t, "VENDAS1"), 90);
    // The client code drawn meanwhile is not written back over.
    EXPECT_EQ(counter(env.t, "CLIENTES"), 5);
    for (const QString& c : data::counterColumns()) {
        if (c != "VENDAS" && c != "VENDAS1" && c != "CLIENTES") {
            EXPECT_EQ(counter(env.t, c), 4) << c.toStdString();
        }
    }
}

// Two workstations over the server: a client registered at the other one
// after the window opened keeps its code, and a counter that would go down
// is lowered only when the user agrees.
TEST(Codificacao, CodesRegisteredElsewhereAfterOpeningAreNotHandedOutAgain)
{
    BaseNoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    AppEnv env(AppEnv::Start::DataModule);
    servidor.liga(DM->IBDatabase1);
    auto outra = servidor.conecta();
    const auto naOutra = [&](const std::function<void(kit::db::Transaction&)>& faz) {
        kit::db::Transaction tr(outra.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        tr.start();
        faz(tr);
        tr.commit();
    };
    const auto contador = [&](const QString& c) {
        int v = 0;
        naOutra([&](kit::db::Transaction& tr) { v = static_cast<int>(data::escalar(tr, "select " + c + " from CODIFICADOR", {})); });
        return v;
    };
    // Clients up to 20; brands up to 12, though codes up to 30 were drawn.
    naOutra([](kit::db::Transaction& tr) {
        data::executa(tr, "update CODIFICADOR set CLIENTES = 20, MARCAS = 30", {});
        for (int k : {1, 7, 20}) kit::test::Linha("CLIENTES").com("CLI_NUMERO", k).grava(tr);
        kit::test::Linha("MARCAS").com("CODIGO", 12).grava(tr);
    });
    const QString marcas = kDiminuiContadores.arg("MARCAS: de 30 para 12");

    openWindow(env, [&](TF_Codificacao& f) {
        for (QCheckBox* box : f.findChildren<QCheckBox*>()) box->setChecked(f.Ck2 == box || f.Ck8 == box);
        // Meanwhile the other workstation registers a client.
        naOutra([](kit::db::Transaction& tr) {
            const int codigo = data::nextCounter(tr, "CLIENTES");
            EXPECT_EQ(codigo, 21);
            kit::test::Linha("CLIENTES").com("CLI_NUMERO", codigo).grava(tr);
        });

        env.seams.prompts.answerNo(marcas);
        f.BitBtn1->click();
        EXPECT_EQ(contador("CLIENTES"), 21);
        EXPECT_EQ(contador("MARCAS"), 30);
        EXPECT_EQ(f.DBEdit2->text(), "21");
        naOutra([](kit::db::Transaction& tr) { EXPECT_EQ(data::nextCounter(tr, "CLIENTES"), 22); });

        f.Ck2->setChecked(false);
        env.seams.prompts.answerYes(marcas);
        f.BitBtn1->click();
        EXPECT_EQ(contador("MARCAS"), 12);
        EXPECT_EQ(contador("CLIENTES"), 22);
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{marcas, marcas}));
    });
}

// The user agrees to lower a counter from the value the question showed; a
// code drawn meanwhile at another workstation moved it on, so lowering it
// now would hand that code out again: nothing is written.
TEST(Codificacao, ALoweringAgreedToIsRefusedWhenTheCounterMovedMeanwhile)
{
    BaseNoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    auto aqui = servidor.conecta(), outra = servidor.conecta();
    const QStringList nowait{"read_committed", "rec_version", "nowait"};
    const auto naOutra = [&](const QString& sql) {
        kit::db::Transaction tr(outra.get());
        tr.setParams(nowait);
        tr.start();
        const int v = static_cast<int>(data::escalar(tr, sql, {}));
        tr.commit();
        return v;
    };
    naOutra("update CODIFICADOR set MARCAS = 30, CLIENTES = 5 returning MARCAS");
    const int marcas = TF_Codificacao::counters().indexOf("MARCAS");
    const int clientes = TF_Codificacao::counters().indexOf("CLIENTES");
    const std::vector<codificacao::Novo> novos{{marcas, 12, false}, {clientes, 9, false}};
    struct Caso {
        const char* nome;
        bool moveAntes;   // the other workstation draws a brand's code after the question
        int marcasDepois, clientesDepois;
    };
    for (const Caso& c : {Caso{"movido", true, 31, 5}, Caso{"parado", false, 12, 9}}) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(aqui.get());
        tr.setParams(nowait);
        tr.start();
        const std::vector<codificacao::Reducao> reducoes = codificacao::reducoes(tr, novos);
        ASSERT_EQ(reducoes.size(), 1u);
        if (c.moveAntes) {
            kit::db::Transaction desenha(outra.get());
            desenha.setParams(nowait);
            desenha.start();
            EXPECT_EQ(data::nextCounter(desenha, "MARCAS"), 31);
            desenha.commit();
        }
        try {
            codificacao::grava(tr, novos, reducoes);
            EXPECT_FALSE(c.moveAntes) << "lowered over a code drawn meanwhile";
            tr.commit();
        } catch (const data::Recusa& r) {
            EXPECT_TRUE(c.moveAntes);
            EXPECT_EQ(r.text(), QString::fromUtf8("MARCAS mudou em outra estação depois de lido. Nada foi gravado."));
            tr.rollback();
        }
        EXPECT_EQ(naOutra("select MARCAS from CODIFICADOR"), c.marcasDepois);
        EXPECT_EQ(naOutra("select CLIENTES from CODIFICADOR"), c.clientesDepois);
        naOutra("update CODIFICADOR set MARCAS = 30, CLIENTES = 5 returning MARCAS");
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

    // A draw while the other workstation's draw is still open waits for it
    // instead of repeating its code: here the other save ends during the
    // first pause.
    EXPECT_EQ(data::nextCounter(ta, "PEDREIRO"), 50);
    std::vector<int> pauses;
    PausaDeTeste pausa([&](int attempt) {
        pauses.push_back(attempt);
        ta.commit();
    });
    EXPECT_EQ(data::nextCounter(tb, "PEDREIRO"), 51);
    EXPECT_EQ(pauses, std::vector<int>{1});
    tb.commit();

    // Held for longer than the tries last: refused with the counter named
    // (the server's text goes to the log), nothing drawn; a rolled-back draw
    // gives its code back, and the same transaction draws once the row is free.
    EXPECT_EQ(data::nextCounter(ta, "PEDREIRO"), 52);
    pauses.clear();
    pausa.troca([&](int attempt) { pauses.push_back(attempt); });
    try {
        data::nextCounter(tb, "PEDREIRO");
        ADD_FAILURE() << "drew a code while the counter row was held";
    } catch (const data::Recusa& r) {
        EXPECT_TRUE(r.text().startsWith(QString::fromUtf8("Não foi possível obter o próximo código de PEDREIRO: "
                                                          "outra estação está gravando ao mesmo tempo.")))
            << r.what();
        EXPECT_FALSE(r.text().contains("update conflicts", Qt::CaseInsensitive) ||
                     r.text().contains("deadlock", Qt::CaseInsensitive))
            << r.what();
    }
    EXPECT_EQ(static_cast<int>(pauses.size()), data::kCounterTries - 1);
    ta.rollback();
    EXPECT_EQ(data::nextCounter(tb, "PEDREIRO"), 52);
    tb.commit();
    EXPECT_EQ(counter(env.t, "PEDREIRO"), 52);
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

// A registry save that draws its code while another workstation's save holds
// the counter row: it waits for it instead of showing a raw conflict, and a
// row held for too long is refused in Portuguese, the row still there to save.
TEST(Counters, ARegistrySaveWaitsForTheOtherWorkstationsDraw)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.t.exec("update CODIFICADOR set PEDREIRO = 4");
    env.loginWithRights({91, 92, 93, 94});
    auto outra = env.t.connect();
    kit::db::Transaction tb(outra.get());
    tb.setParams({"read_committed", "rec_version", "nowait"});
    const auto outraInclui = [&](const QString& nome) {
        const int codigo = data::nextCounter(tb, "PEDREIRO");
        kit::test::linhas::pedreiro(codigo, nome).grava(tb);
    };
    const auto grava = [&](TF_Pedreiro& f) {
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
    };

    env.seams.modals.once<TF_Pedreiro>([&](TF_Pedreiro& f) -> int {
        outraInclui("DA OUTRA ESTACAO");   // code 5, not committed yet
        PausaDeTeste pausa([&](int) { tb.commit(); });
        f.bt_inclui->click();
        kit::ui::test::type(f.DBEdit2, "PEDRO MESTRE");
        grava(f);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Confirma a gravação?"});
        EXPECT_EQ(f.DBEdit1->text(), "6");

        outraInclui("AINDA EM GRAVACAO");   // code 7, held
        pausa.troca([](int) {});
        env.seams.prompts.clearShown();
        f.bt_inclui->click();
        kit::ui::test::type(f.DBEdit2, "JOAO MESTRE");
        grava(f);
        const QStringList textos = env.seams.prompts.texts();
        EXPECT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos.value(1).startsWith(QString::fromUtf8("Não foi possível obter o próximo código de PEDREIRO"))) << textos.value(1).toStdString();
        EXPECT_EQ(f.DBEdit2->text(), "JOAO MESTRE");
        // Once the other save is given up, the same row is saved.
        tb.rollback();
        grava(f);
        EXPECT_EQ(f.DBEdit1->text(), "7");
        return kit::ui::mrNone;
    });
    env.main().executaAbridor("MestredeObrasPredreiros1Click");
    EXPECT_EQ(env.t.rows("select CODIGO, NOME from PEDREIRO order by CODIGO"),
              (QList<QVariantList>{{5, "DA OUTRA ESTACAO"}, {6, "PEDRO MESTRE"}, {7, "JOAO MESTRE"}}));
    EXPECT_EQ(counter(env.t, "PEDREIRO"), 7);
}
