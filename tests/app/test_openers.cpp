#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "app/U_Agenda_IN.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

using kit::test::AppEnv;

using kit::test::comS;

namespace {

const QString kRecusa = QString::fromUtf8("Usuário Não Autorizado..., Acesso Negado...");
const QString kRecusaAlias = "Acesso Negado";
// Differs from kRecusa in its spelling. The texts are compared letter for letter, so the two
// constants cannot be merged.
const QString kRecusaMoeda = QString::fromUtf8("Usuário Não Atuorizado..., Acesso Negado...");

// The entries and buttons the main window shows, by control.
const QStringList kMostradas{"CadastrodeCavaletes1", "LanamentodeCompras1", "PedidodeComprasChapas1", "GerarNotaFiscalContribuinte1",
                             "VendasporPerodo1",     "RelaodeChapas1",      "ParametrosdoSistema1",   "SpeedButton6",
                             "SpeedButton9",         "sp1"};

// The eight caller-mode strings as a reader sees them, named.
std::map<QString, QString> modosAgora()
{
    // The map holds copies, so a snapshot taken inside an opening keeps its values after the
    // globals are cleared.
    return {{"OrigemPesqFun", OrigemPesqFun},   {"OrigemPesqPro", OrigemPesqPro},   {"ConsultaProdutos", ConsultaProdutos},
            {"OrigemRecibo", OrigemRecibo},     {"TipoBaixaPagar", TipoBaixaPagar}, {"OrigemPesqCliRec", OrigemPesqCliRec},
            {"OrigemPesqFor", OrigemPesqFor},   {"OrigemPesqVen", OrigemPesqVen}};
}

// All eight empty but the given ones.
std::map<QString, QString> modos(std::initializer_list<std::pair<const QString, QString>> dados = {})
{
    // modosAgora() supplies only the eight names here; its values are blanked. A name in dados
    // that is not one of the eight adds a ninth key, and the result then equals no snapshot.
    std::map<QString, QString> m;
    for (const auto& [nome, valor] : modosAgora()) m[nome] = QString();
    for (const auto& [nome, valor] : dados) m[nome] = valor;
    return m;
}

// Chooses an entry as a person does: a button is clicked, a menu entry
// triggered (hidden ones too: showing them is a matter of visibility only).
void aciona(TF_Abertura& w, const QString& controle)
{
    if (auto* b = w.findChild<QPushButton*>(controle)) {
        b->click();
        return;
    }
    QAction* a = w.findChild<QAction*>(controle);
    // ASSERT_NE returns from this helper only, so the calling test records the failure and carries
    // on with its next step.
    ASSERT_NE(a, nullptr) << controle.toStdString();
    a->trigger();
}

// Stands in for what the entries open, for the length of a test, and records
// each opening with the mode strings it found.
class Aberturas {
public:
    void cobre(const QStringList& controles)
    {
        for (const QString& c : controles) cobre(c, [](TF_Abertura&) {});
    }
    void cobre(const QString& controle, std::function<void(TF_Abertura&)> dentro)
    {
        const QString handler = controle + "Click";
        // The recording comes before dentro runs, so an opening whose body throws is still
        // counted.
        auto abre = [this, controle, dentro](TF_Abertura& principal) {
            EXPECT_EQ(&principal, F_Abertura);
            abertas << controle;
            modos.push_back(modosAgora());
            dentro(principal);
        };
        // substituiAbertura hands back the opener it replaced, which is kept for the destructor.
        antes_.push_back({handler, openers::substituiAbertura(handler, abre)});
    }
    ~Aberturas()
    {
        for (auto it = antes_.rbegin(); it != antes_.rend(); ++it) openers::substituiAbertura(it->first, it->second);
    }

    // One entry per opening, in the order chosen. It matches modos index by index only until a
    // test clears abertas alone, as the rights tests do between cases.
    QStringList abertas;
    std::vector<std::map<QString, QString>> modos;

private:
    std::vector<std::pair<QString, openers::Abre>> antes_;
};

// GoogleTest builds a new fixture for each test, so the environment and the user counter start
// afresh every time.
class Openers : public ::testing::Test {
protected:
    AppEnv env{AppEnv::Start::DataModule};

    void SetUp() override { env.startMainWindow(); }

    // A user of its own, logged in on a fresh main window.
    TF_Abertura& entra(const QString& senha, const QString& master, const QString& libera, bool liberaNula = false)
    {
        // The first user of a test gets "00001", the second "00002", so several logins in one test
        // never share a code.
        const QString codigo = QString::number(++usuarios_).rightJustified(5, '0');
        env.addUser(codigo, "USUARIO " + codigo, senha, master, libera);
        // Written straight to the table after addUser and before the login, so that the session
        // starts from a null column rather than an empty string.
        if (liberaNula) env.t.exec("update USUARIOS set LIBERA = null where CODIGO = :C", {{"C", codigo}});
        env.restartMainWindow();
        env.login(senha);
        EXPECT_TRUE(env.main().loggedIn());
        // Drops whatever the restart and login showed, so the test's checks see only prompts
        // caused by its own choices.
        env.seams.prompts.clearShown();
        return env.main();
    }

private:
    int usuarios_ = 0;
};

}  // namespace

TEST_F(Openers, ShownEntriesOpenOnlyForTheRightOrTheMasterFlagTheyTest)
{
    Aberturas aberturas;
    aberturas.cobre(kMostradas);
    // These two open in every case below, even with a null rights string.
    const QStringList semTeste{"CadastrodeCavaletes1", "sp1"};
    // The system parameters entry is left out because a full string of "S" does not open it; of
    // the cases below only the master does.
    QStringList menosParametros = kMostradas;
    menosParametros.removeAll("ParametrosdoSistema1");

    QString outras(202, 's');   // every other letter refuses, lower-case "s" too
    // Rights positions count from 1 and the string from 0, hence the - 1: position 42 is index 41.
    outras[42 - 1] = 'X';
    outras[173 - 1] = '1';
    outras[174 - 1] = ' ';
    outras[175 - 1] = 'N';
    outras[176 - 1] = 'Y';
    outras[177 - 1] = '*';

    struct Caso {
        const char* nome;
        QString senha, master, libera;
        bool nula;
        QStringList abre;
    };
    const Caso casos[] = {
        {"S in every position", "TODAS", "N", QString(202, 'S'), false, menosParametros},
        // What the user registry writes ends at 140: 173 to 177 lie beyond.
        {"140 positions", "CURTA", "N", QString(140, 'S'), false, semTeste + QStringList{"LanamentodeCompras1"}},
        {"S at 175 only", "SO175", "N", comS(175, {175}), false, semTeste + QStringList{"GerarNotaFiscalContribuinte1", "SpeedButton9"}},
        {"other letters", "OUTRAS", "N", outras, false, semTeste},
        {"null string", "NULA", "N", {}, true, semTeste},
        {"master, empty string", "MESTRE", "S", "", false, kMostradas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_Abertura& w = entra(c.senha, c.master, c.libera, c.nula);
        // The recorder lives through all the cases, so the openings of the previous user must go
        // first.
        aberturas.abertas.clear();
        for (const QString& controle : kMostradas) aciona(w, controle);

        // The expected list is rebuilt in the order of the clicks, since abre is not in that
        // order. For "S at 175 only", abre has "sp1" second, while it is clicked last.
        QStringList esperadas;
        for (const QString& controle : kMostradas)
            if (c.abre.contains(controle)) esperadas << controle;
        // The 175 case opens four of the ten controls, so the check after this one expects six
        // copies of kRecusa.
        EXPECT_EQ(aberturas.abertas, esperadas);
        // One plain refusal per entry refused, and nothing else shown.
        EXPECT_EQ(env.seams.prompts.texts(), QStringList(kMostradas.size() - esperadas.size(), kRecusa));
        env.seams.prompts.clearShown();
    }
}

TEST_F(Openers, HiddenEntriesKeepTheirTestsAndTheirOwnRefusalWords)
{
    // "NF1" is not covered: it is refused to the first user and opens nothing when granted.
    const QStringList cobertas{"ManutenodeRuas1", "SpeedButton3", "InformarALIASparaacessoremoto1", "Dolar1", "Euro1",
                               "CotaodoDolar1", "DadosdaEmpresa1", "ManutenodoCadastrodeUsurios1"};
    Aberturas aberturas;
    aberturas.cobre(cobertas);

    struct Caso {
        QString controle;
        QString recusa;   // empty: it opens
    };
    struct Usuario {
        const char* nome;
        QString senha, master, libera;
        std::vector<Caso> casos;
    };
    // Each user lists only the controls worth telling apart. The master opens the alias and
    // company entries with an empty string, yet is refused those that test a plain position.
    const Usuario usuarios[] = {
        {"nothing granted", "NADA", "N", "",
         {{"InformarALIASparaacessoremoto1", kRecusaAlias},
          {"Euro1", kRecusaMoeda},
          {"CotaodoDolar1", kRecusa},
          {"DadosdaEmpresa1", kRecusa},
          {"ManutenodoCadastrodeUsurios1", {}},
          {"NF1", kRecusa}}},
        // A plain position takes no master flag in its place.
        {"master, empty string", "MESTRE", "S", "",
         {{"ManutenodeRuas1", kRecusa},
          {"SpeedButton3", kRecusa},
          {"Dolar1", kRecusaMoeda},
          {"InformarALIASparaacessoremoto1", {}},
          {"DadosdaEmpresa1", {}}}},
        {"positions 23, 89 and 127", "P89", "N", comS(140, {23, 89, 127}),
         {{"ManutenodeRuas1", {}}, {"SpeedButton3", {}}, {"Dolar1", {}}, {"Euro1", {}}, {"CotaodoDolar1", {}}}},
    };
    for (const Usuario& u : usuarios) {
        SCOPED_TRACE(u.nome);
        TF_Abertura& w = entra(u.senha, u.master, u.libera);
        for (const Caso& c : u.casos) {
            SCOPED_TRACE(c.controle.toStdString());
            aberturas.abertas.clear();
            aciona(w, c.controle);
            if (c.recusa.isEmpty()) {
                EXPECT_EQ(aberturas.abertas, QStringList{c.controle});
                env.seams.prompts.expectNothingShown();
            } else {
                EXPECT_TRUE(aberturas.abertas.isEmpty());
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{c.recusa});
            }
            // Without this, a refusal would still be in the list when the next control is checked.
            env.seams.prompts.clearShown();
        }
    }

    // A rights-only entry that is granted, and "Amoxarifado", do nothing at all.
    TF_Abertura& w = env.main();
    // The last user of the loop is still logged in, with positions 23, 89 and 127 granted. The
    // first user, with nothing granted, was refused this same entry.
    aciona(w, "NF1");
    aciona(w, "Amoxarifado1");
    env.seams.prompts.expectNothingShown();
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
}

TEST_F(Openers, HiddenEntriesAreOrdinaryEntriesOfTheirHiddenMenus)
{
    TF_Abertura& w = env.main();
    auto* clientes = w.findChild<QAction*>("ManutenodeRuas1");
    ASSERT_NE(clientes, nullptr);
    // In the hidden menu "Cadastros": showing the menu is all it takes.
    EXPECT_FALSE(w.Cadastros->menuAction()->isVisible());
    // isVisible() on an action tells its own flag, not whether the menus above it are shown, so an
    // entry can be visible inside a hidden menu.
    EXPECT_TRUE(clientes->isVisible());
    // Entries and sub-menus declared in a shown menu are hidden themselves.
    auto* dolar = w.findChild<QAction*>("Dolar1");
    ASSERT_NE(dolar, nullptr);
    // The entry's parent is the sub-menu that holds it. That sub-menu is hidden although
    // "Utilitários", a shown menu, stays visible.
    auto* moeda = qobject_cast<QMenu*>(dolar->parent());
    ASSERT_NE(moeda, nullptr);
    EXPECT_EQ(moeda->title(), QString::fromUtf8("Atualização de Moeda"));
    EXPECT_FALSE(moeda->menuAction()->isVisible());
    EXPECT_TRUE(w.Utilitarios1->menuAction()->isVisible());
    for (const char* escondida : {"NF1", "GerarBackup1", "AgendaInterna1", "RelatriodeSaidaContbil1"}) {
        auto* a = w.findChild<QAction*>(escondida);
        ASSERT_NE(a, nullptr) << escondida;
        EXPECT_FALSE(a->isVisible()) << escondida;
    }
    for (const QString& mostrada : kMostradas) {
        // Names in the list that belong to buttons find no QAction and are passed over.
        if (auto* a = w.findChild<QAction*>(mostrada)) {
            EXPECT_TRUE(a->isVisible()) << mostrada.toStdString();
        }
    }
}

TEST_F(Openers, EveryRowHasOneControlAtItsMenuPathReachableOnlyWhenShown)
{
    TF_Abertura& w = env.main();
    for (const openers::Abridor& row : openers::tabela()) {
        const QString controle = row.controle();
        SCOPED_TRACE(controle.toStdString());
        // Buttons and actions go into one list, so a name used once by each kind fails the count
        // as well.
        QList<QObject*> achados;
        for (QPushButton* b : w.findChildren<QPushButton*>(controle)) achados << b;
        for (QAction* a : w.findChildren<QAction*>(controle)) achados << a;
        ASSERT_EQ(achados.size(), 1);

        bool alcancavel = false;
        if (auto* b = qobject_cast<QPushButton*>(achados[0])) {
            EXPECT_TRUE(row.menu.isEmpty());
            alcancavel = !b->isHidden();
        } else {
            auto* a = static_cast<QAction*>(achados[0]);
            // The entry's path from the menu bar, as a person reads it.
            QStringList caminho{a->text()};
            // An entry is reachable only if it and every menu above it are visible. "Dolar1" fails
            // through its hidden sub-menu. The walk stops at the pop-up menu, which has no menu
            // bar path to compare.
            alcancavel = a->isVisible();
            for (auto* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent())) {
                if (m == w.PopupMenu1) break;
                caminho.prepend(m->title());
                alcancavel = alcancavel && m->menuAction()->isVisible();
            }
            if (a->parent() != w.PopupMenu1) {
                EXPECT_EQ(caminho, row.menu);
            }
        }
        // The indicator's button shows only while unread messages exist.
        EXPECT_EQ(alcancavel, row.visivel && controle != "SpeedButton7");
    }
}

TEST_F(Openers, ModeStringsHoldOnlyForTheOpeningThatSetsThem)
{
    struct Caso {
        QString controle;
        std::map<QString, QString> modos;
    };
    // The order matters: "RelaodeChapas1" comes after openings that set strings, so a value left
    // behind by the one before would show in its snapshot.
    const std::vector<Caso> casos{
        {"SpeedButton2", modos({{"ConsultaProdutos", "1"}, {"OrigemPesqPro", "2"}})},
        {"RelaodeChapas1", modos()},   // the slab query after a product look-up: plain
        {"GerarNotaFiscalContribuinte1", modos({{"OrigemPesqPro", "1"}})},
        {"RelaodeChapas1", modos()},   // and after "Saida de Chapas": plain again
        {"SpeedButton9", modos({{"OrigemPesqPro", "1"}})},
        {"PedidodeComprasChapas1", modos({{"OrigemPesqPro", "3"}})},
        {"SpeedButton1", modos({{"OrigemPesqPro", "1"}})},
        {"ManutenodeRuas1", modos({{"OrigemPesqFun", "2"}})},
        {"Funcionarios1", modos({{"OrigemPesqFun", "1"}})},
        {"SpeedButton3", modos({{"OrigemPesqFun", "2"}})},
        {"Arquitetos1", modos({{"OrigemPesqFun", "2"}})},
        {"Fornecedores1", modos({{"OrigemPesqFor", "1"}})},
        {"LanamentosdeContasaPagar1", modos({{"OrigemPesqFor", "2"}})},
        {"BaixadeContasaPagar1", modos({{"TipoBaixaPagar", "2"}})},
        {"Recebimento1", modos({{"OrigemRecibo", "1"}, {"OrigemPesqCliRec", "1"}})},
        {"EmissodeRecibos1", modos({{"OrigemRecibo", "2"}})},
        {"ExtratodeVendedor1", modos({{"OrigemPesqVen", "1"}})},
        {"RelatriodeProduoporMedidor1", modos({{"OrigemPesqVen", "2"}})},
        {"VendasporPerodo1", modos()},
    };
    Aberturas aberturas;
    // insert().second is true only for a name's first appearance, so "RelaodeChapas1", listed
    // twice, is covered once.
    std::set<QString> cobertas;
    for (const Caso& c : casos)
        if (cobertas.insert(c.controle).second) aberturas.cobre(QStringList{c.controle});

    // Master flag and a full string together, so that no control in the list is refused and each
    // one leaves a snapshot.
    TF_Abertura& w = entra("MESTRE", "S", QString(202, 'S'));
    for (const Caso& c : casos) aciona(w, c.controle);
    env.seams.prompts.expectNothingShown();
    // Stops here on a mismatch, because the loop below reads both lists by the same index.
    ASSERT_EQ(aberturas.modos.size(), casos.size());
    for (size_t i = 0; i < casos.size(); ++i) EXPECT_EQ(aberturas.modos[i], casos[i].modos) << casos[i].controle.toStdString();
    EXPECT_EQ(modosAgora(), modos());

    // "Débitos Para o Cliente" opens nothing: its string holds for no window.
    aciona(w, "LanamentodeDbitosParaoCliente1");
    env.seams.prompts.expectNothingShown();
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
    EXPECT_EQ(modosAgora(), modos());
}

TEST_F(Openers, TheStringsReachTheDialogsOfTheOpenedWindowAndGoEvenWhenItFails)
{
    TF_Abertura& w = entra("MESTRE", "S", "");
    Aberturas aberturas;
    QString visto;
    // The quote window opens a dialog of its own while it is open.
    aberturas.cobre("GerarNotaFiscalContribuinte1", [&](TF_Abertura& principal) {
        // Registered for one dialog only. It reads the global while that dialog is open inside the
        // quote opening, two levels below the click.
        env.seams.modals.once<TF_Agenda_IN>([&](TF_Agenda_IN&) {
            visto = OrigemPesqPro;
            return kit::ui::mrOk;
        });
        kit::ui::runModal<TF_Agenda_IN>(&principal, F_Agenda_IN);
        // Thrown after the dialog has closed, so the strings have to be cleared on the way out of
        // a failed opening too.
        throw std::runtime_error("falhou");
    });
    aberturas.cobre(QStringList{"RelaodeChapas1"});

    aciona(w, "GerarNotaFiscalContribuinte1");
    EXPECT_EQ(visto, "1");
    // The exception does not leave the click: its text is shown to the user and the program goes
    // on.
    env.seams.prompts.expectShown("falhou");
    EXPECT_EQ(modosAgora(), modos());
    aciona(w, "RelaodeChapas1");
    // The failed opening counts as the first snapshot, so index 1 is the slab query, which must
    // find all eight strings empty.
    ASSERT_EQ(aberturas.modos.size(), 2u);
    EXPECT_EQ(aberturas.modos[1], modos());
}

TEST_F(Openers, MessageButtonsAndEntryOpenTheMessageWindowTheIndicatorOnePausingThePoll)
{
    // A user without any right: none of the three controls may ask for one.
    TF_Abertura& w = entra("NADA", "N", "");
    ASSERT_TRUE(w.Timer3->isActive());
    struct Caso {
        const char* controle;
        bool pollDurante;
    };
    const Caso casos[] = {{"BitBtn1", true}, {"SpeedButton7", false}, {"AgendaInterna1", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        // Starts as the opposite of what is expected, so the check fails if the window never opens
        // and the handler never runs.
        bool pollAtivo = !c.pollDurante;
        env.seams.modals.once<TF_Agenda_IN>([&](TF_Agenda_IN& f) {
            EXPECT_EQ(f.owner(), &w);
            EXPECT_EQ(F_Agenda_IN, &f);
            pollAtivo = w.Timer3->isActive();
            return kit::ui::mrOk;
        });
        aciona(w, c.controle);
        EXPECT_EQ(pollAtivo, c.pollDurante);
        // The indicator's button stops the timer while the window is open, and the poll must be
        // running again once it closes.
        EXPECT_TRUE(w.Timer3->isActive());
        EXPECT_EQ(F_Agenda_IN, nullptr);   // released
    }
    EXPECT_EQ(env.seams.modals.opened(), QStringList(3, "TF_Agenda_IN"));
}

TEST_F(Openers, BackupRunsGbakBesideTheDatabaseWithoutThePasswordInItsArguments)
{
    const QDateTime momento(QDate(2026, 3, 7), QTime(8, 5, 9));
    struct Caso {
        QString banco;
        QStringList args;
    };
    // A server before the path moves into the "-se" argument and the file names keep only the
    // path. The "C:" of a drive is not taken for a server. The last extension gives way to the
    // time stamp and ".fbk"; a name without one just gets them added.
    const Caso casos[] = {
        {"/dados/ZUV.FDB", {"-b", "-user", "SYSDBA", "/dados/ZUV.FDB", "/dados/ZUV_20260307_080509.fbk"}},
        {"servidor:/dados/ZUV.FDB",
         {"-b", "-user", "SYSDBA", "-se", "servidor:service_mgr", "/dados/ZUV.FDB", "/dados/ZUV_20260307_080509.fbk"}},
        {"C:\\Dados\\ZUV.GDB", {"-b", "-user", "SYSDBA", "C:\\Dados\\ZUV.GDB", "C:\\Dados\\ZUV_20260307_080509.fbk"}},
        {"/dados/zuv", {"-b", "-user", "SYSDBA", "/dados/zuv", "/dados/zuv_20260307_080509.fbk"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(openers::comandoBackup(c.banco, momento).args, c.args) << c.banco.toStdString();

    TF_Abertura& w = entra("NADA", "N", "");
    // Taken before the backup so the check at the end can tell that the program's own environment
    // has not gained or lost the variable.
    const bool senhaAntes = qEnvironmentVariableIsSet("ISC_PASSWORD");
    aciona(w, "GerarBackup1");
    env.seams.prompts.expectNothingShown();
    ASSERT_EQ(env.seams.launcher.starts().size(), 1u);
    const auto& inicio = env.seams.launcher.starts()[0];
    EXPECT_EQ(inicio.program, "/usr/bin/gbak");
    const QFileInfo banco(env.t.path());
    // completeBaseName() drops only the last extension, and the backup is expected in the
    // database's own folder.
    EXPECT_EQ(inicio.args, (QStringList{"-b", "-user", "SYSDBA", env.t.path(),
                                        banco.path() + "/" + banco.completeBaseName() + "_20261212_093015.fbk"}));
    // The arguments are joined first, so the password is also found when it is only part of one.
    EXPECT_FALSE(inicio.args.join(' ').contains("masterkey"));
    EXPECT_EQ(qEnvironmentVariableIsSet("ISC_PASSWORD"), senhaAntes);

    // Not installed: said so, and the program goes on.
    env.seams.launcher.setMissing("/usr/bin/gbak");
    aciona(w, "GerarBackup1");
    // The first backup showed nothing, so this message is the only one in the list.
    EXPECT_EQ(env.seams.prompts.texts(),
              QStringList{QString::fromUtf8("Programa de backup (gbak) não encontrado. Instale o pacote firebird3.0-utils.")});
}
