#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <set>

using kit::test::AppEnv;
using namespace rights;

using kit::test::comS;


TEST(Rights, APositionGrantsOnlyAnUpperCaseSInsideTheString)
{
    struct Caso {
        QString libera;
        int posicao;
        bool concede;
    };
    const std::vector<Caso> casos{
        {QString(), 1, false},           // null column
        {"", 1, false},
        {"S", 1, true},
        {"S", 2, false},                 // beyond the end
        {"s", 1, false},                 // lower case refuses
        {"NS", 2, true},
        {"SN", 2, false},
        {"X", 1, false},
        {" ", 1, false},
        {"S", 0, false},
        {"S", -1, false},
        {comS(140, {}, 'S'), 140, true},
        {comS(140, {}, 'S'), 141, false},     // what the user registry writes ends at 140
        {comS(202, {175}), 175, true},        // written outside the system
        {comS(202, {}, 'S'), 202, true},
        {comS(202, {}, 'S'), 203, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(posicaoLiberada(c.libera, c.posicao), c.concede) << c.libera.toStdString() << " @" << c.posicao;
}

TEST(Rights, TheFourTestsCombineThePositionAndTheMasterFlag)
{
    const QString com42 = comS(140, {42});
    struct Caso {
        Exigencia e;
        QString libera, master;
        bool concede;
    };
    const std::vector<Caso> casos{
        {sem(), "", "N", true},
        {pos(42), com42, "N", true},
        {pos(42), "", "S", false},            // a plain position ignores the master flag
        {posOuMaster(42), com42, "N", true},
        {posOuMaster(42), "", "S", true},
        {posOuMaster(42), "", "N", false},
        {posOuMaster(42), "", "s", false},    // the flag is compared exactly too
        {soMaster(), comS(202, {}, 'S'), "N", false},
        {soMaster(), "", "S", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(atende(c.e, c.libera, c.master), c.concede)
            << static_cast<int>(c.e.teste) << " " << c.libera.size() << " " << c.master.toStdString();
}

TEST(Rights, TheCurrentUserRecordIsWhatTheTestsRead)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N", comS(150, {3, 150}));
    env.startMainWindow();
    EXPECT_FALSE(PosicaoLiberada(3));   // nobody logged in yet: the record is no user's
    env.login("SENHA1");
    EXPECT_TRUE(PosicaoLiberada(3));
    EXPECT_TRUE(PosicaoLiberada(150));
    EXPECT_FALSE(PosicaoLiberada(4));
    EXPECT_FALSE(UsuarioMaster());
    // Rights saved meanwhile take effect at the next login, not now.
    env.t.exec("update USUARIOS set LIBERA = 'NNN', MASTER = 'S' where CODIGO = '00001'");
    EXPECT_TRUE(PosicaoLiberada(3));
    EXPECT_FALSE(UsuarioMaster());
}

TEST(Rights, TheTableHoldsPositionsOneTo140WithTheirBoxesTabsAndGridRows)
{
    const auto& t = PosicoesLibera();
    ASSERT_EQ(t.size(), 140u);
    const std::set<QString> abas(Abas().begin(), Abas().end());
    for (int p = 1; p <= 140; ++p) {
        const Posicao& e = t[static_cast<size_t>(p - 1)];
        SCOPED_TRACE(p);
        EXPECT_EQ(e.posicao, p);
        EXPECT_EQ(posicao(p), &e);
        // CheckBox99 is "MASTER" and CheckBox103 a command: the boxes of the
        // later positions are shifted past them.
        const int quadro = p <= 98 ? p : (p <= 101 ? p + 1 : p + 2);
        EXPECT_EQ(e.quadro, "CheckBox" + QString::number(quadro));
        EXPECT_NE(e.quadro, kQuadroMaster);
        EXPECT_NE(e.quadro, kQuadroLimpar);
        EXPECT_FALSE(e.legenda.isEmpty());
        if (p == 114) {
            EXPECT_TRUE(e.aba.isEmpty());   // the box above the tabs
        } else {
            EXPECT_TRUE(abas.count(e.aba));
        }
    }
    EXPECT_EQ(posicao(0), nullptr);
    EXPECT_EQ(posicao(141), nullptr);
    EXPECT_EQ(Abas(), (std::vector<QString>{"CADASTROS", "ROTINA DIARIA", "RELATÓRIOS", "FINANCEIRO", "UTILITÁRIOS", "OUTROS"}));

    // Each grid box lies in its row's column, on its row's tab, hidden with
    // its row; the boxes of each row are exactly its columns.
    std::set<int> naGrade;
    for (const LinhaGrade& l : LinhasGrade()) {
        const std::vector<std::pair<int, QString>> colunas{{l.I, "I"}, {l.A, "A"}, {l.E, "E"}, {l.C, "C"}, {l.R, "R"}};
        for (const auto& [p, letra] : colunas) {
            if (p == 0) continue;
            SCOPED_TRACE(p);
            const Posicao* e = posicao(p);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->linha, l.linha);
            EXPECT_EQ(e->aba, l.aba);
            if (l.linha != Linha::Compras || letra == "C") {
                EXPECT_EQ(e->legenda, letra);
            }
            if (l.oculta) {
                EXPECT_TRUE(e->oculta);
            }
            naGrade.insert(p);
        }
    }
    for (const Posicao& e : t) {
        if (e.linha != Linha::Nenhuma) {
            EXPECT_TRUE(naGrade.count(e.posicao)) << e.posicao;
        }
    }
    EXPECT_EQ(posicao(53)->legenda, "Incluir");
    EXPECT_EQ(posicao(54)->legenda, "Aprovar");
    EXPECT_EQ(posicao(55)->legenda, QString::fromUtf8("Transf. Orçamento em Pedido"));
    // The "R" beside the contacts box.
    EXPECT_EQ(posicao(105)->legenda, "R");
    EXPECT_EQ(posicao(105)->aoLadoDe, 98);
    EXPECT_EQ(posicao(98)->legenda, QString::fromUtf8("Manutenção do Cadastro de Contatos"));
    EXPECT_EQ(posicao(76)->legenda, QString::fromUtf8("Acesso à Todos Orç. e Pedidos"));
}

TEST(Rights, RestrictionsAndTheSpecialTableAreMarkedAndTheMasterTickSparesOrClearsThem)
{
    std::set<int> restringem, alternam;
    for (const Posicao& e : PosicoesLibera()) {
        if (e.sentido == Sentido::Restringe) restringem.insert(e.posicao);
        if (e.sentido == Sentido::Alterna) alternam.insert(e.posicao);
    }
    EXPECT_EQ(restringem, (std::set<int>{123, 134, 135, 136}));
    EXPECT_EQ(alternam, (std::set<int>{131}));

    // From nothing ticked and from everything ticked.
    for (bool todos : {false, true}) {
        SCOPED_TRACE(todos);
        Quadros q;
        for (int p = 1; p <= 140; ++p) q.marca(p, todos);
        marcaMaster(q);
        for (int p = 1; p <= 140; ++p) {
            bool esperado = true;
            if (p == 123 || p == 131) esperado = todos;   // left as they are
            if (p >= 135 && p <= 137) esperado = false;
            EXPECT_EQ(q.marcado(p), esperado) << p;
        }
    }
}

TEST(Rights, BoxesBecomeA140CharacterStringAndBack)
{
    Quadros q;
    for (int p : {1, 76, 98, 99, 102, 140}) q.marca(p, true);
    const QString s = liberaDosQuadros(q);
    ASSERT_EQ(s.size(), 140);
    EXPECT_EQ(s.count('S'), 6);
    EXPECT_EQ(s.count('N'), 134);
    for (int p : {1, 76, 98, 99, 102, 140}) EXPECT_EQ(s[p - 1], 'S') << p;
    EXPECT_EQ(quadrosDaLibera(s), q);
    EXPECT_EQ(liberaDosQuadros(Quadros{}), QString(140, 'N'));

    // Reading: only "S" ticks; short, null and longer strings never fail, and
    // what lies beyond 140 is dropped on the next save.
    const Quadros lidos = quadrosDaLibera("SsXS");
    EXPECT_TRUE(lidos.marcado(1));
    EXPECT_FALSE(lidos.marcado(2));
    EXPECT_FALSE(lidos.marcado(3));
    EXPECT_TRUE(lidos.marcado(4));
    EXPECT_FALSE(lidos.marcado(5));
    EXPECT_EQ(quadrosDaLibera(QString()), Quadros{});
    EXPECT_EQ(liberaDosQuadros(quadrosDaLibera(QString(202, 'S'))), QString(140, 'S'));
}
