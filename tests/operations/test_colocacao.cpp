// The installer account: what is left of a labour item, the percentage
// buttons, entries and reversals written with the item in one transaction,
// the balance and the statement's gathering.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/db/Db.h"
#include "operations/Colocacao.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kit::test;
namespace C = colocacao;

namespace {

const QDate kDia(2024, 5, 10);

TEST(ColocacaoRegras, RemainingPartsPercentagesAndLimits)
{
    struct Caso {
        const char* nome;
        C::Item item;             // qtde, metragem, prCusto, maodeobra
        double restante, valorRestante;
        int porcento;
        C::Parte parte;
        double entrada;           // a quantity entered on top
        bool entradaCabe;
        double estorno, valorEstorno;
        bool estornoCabe;
    };
    const Caso casos[] = {
        {"metade do que falta", {10, 4, 12, 48}, 6, 72, 50, {3, 36}, 6, true, 2, 24, true},
        {"tudo o que falta", {10, 4, 12, 48}, 6, 72, 100, {6, 72}, 6.005, true, 4, 48, true},
        {"um centesimo alem", {10, 4, 12, 48}, 6, 72, 25, {1.5, 18}, 6.01, false, 4.01, 48, false},
        {"valor alem do lancado", {10, 4, 12, 48}, 6, 72, 75, {4.5, 54}, 0, true, 1, 48.01, false},
        {"nada instalado", {2.5, 0, 33.4, 0}, 2.5, 83.5, 75, {1.88, 62.79}, 2.5, true, 0.01, 0, false},
        {"estorno sem quantidade", {10, 4, 12, 48}, 6, 72, 25, {1.5, 18}, 0, true, 0, 0, false},
        {"instalado alem do vendido", {3, 3.005, 10, 30.05}, 0, -0.05, 50, {0, 0}, 0.01, false, 3.005, 30.05, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(C::quantidadeRestante(c.item), c.restante);
        EXPECT_DOUBLE_EQ(C::valorRestante(c.item), c.valorRestante);
        const C::Parte p = C::porcentagem(c.item, c.porcento);
        EXPECT_DOUBLE_EQ(p.quantidade, c.parte.quantidade);
        EXPECT_DOUBLE_EQ(p.valor, c.parte.valor);
        EXPECT_EQ(C::entradaCabe(c.item, c.entrada), c.entradaCabe);
        EXPECT_EQ(C::estornoCabe(c.item, c.estorno, c.valorEstorno), c.estornoCabe);
    }
}

// Each way the window derives an entry's quantity and value from the item
// compares exactly the columns those figures move with: a change to one of
// them makes other figures, a change to any other leaves them as they were.
TEST(ColocacaoRegras, EachWayOfDerivingComparesExactlyTheColumnsItsFiguresMoveWith)
{
    const C::Item item{10, 4, 12, 48};
    struct Coluna {
        QString nome;
        double C::Item::*campo;
    };
    const Coluna colunas[] = {{"QTDE", &C::Item::qtde},
                              {"METRAGEM", &C::Item::metragem},
                              {"PR_CUSTO", &C::Item::prCusto},
                              {"MAODEOBRA", &C::Item::maodeobra}};
    struct Forma {
        const char* nome;
        C::Origem origem;
        std::function<C::Parte(const C::Item&)> figuras;
    };
    const Forma formas[] = {
        {"o que falta", C::Origem::Restante,
         [](const C::Item& i) { return C::Parte{C::quantidadeRestante(i), C::valorRestante(i)}; }},
        {"metade do que falta", C::Origem::Porcentagem, [](const C::Item& i) { return C::porcentagem(i, 50); }},
        {"tres digitados", C::Origem::Quantidade, [](const C::Item& i) { return C::Parte{3, C::valorDe(i, 3)}; }},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        const QStringList comparadas = C::colunasDaOrigem(f.origem);
        for (const Coluna& c : colunas) {
            SCOPED_TRACE(c.nome.toStdString());
            C::Item mudado = item;
            mudado.*c.campo += 1;
            EXPECT_EQ(!(f.figuras(mudado) == f.figuras(item)), comparadas.contains(c.nome));
        }
        for (const QString& c : comparadas)
            EXPECT_TRUE(std::any_of(std::begin(colunas), std::end(colunas), [&](const Coluna& k) { return k.nome == c; }))
                << c.toStdString() << " is no column the figures come from";
        // The window shows every one of them.
        for (const QString& c : comparadas) EXPECT_TRUE(C::colunasDoLancamento().contains(c)) << c.toStdString();
    }
}

struct Colocacao : SalesFixture<DataEnv> {
    void SetUp() override
    {
        insere(linhas::colocador(7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT"));
        insere(linhas::pedido(100, "1", "CLIENTE UM"));
        insere(linhas::itemDeMaoDeObra(1, 100, "COLOCACAO DE BANCADA", 10, 12).com("AMBIENTE", "COZINHA"));
        insere(linhas::itemDeDocumento(2, 100, "5", "GRANITO", 3));
        gerador(env.t, "GEN_COMICOLO_ID", 20);
    }

    C::Movimento movimento(double q, double v, qint64 item = 1)
    {
        return {item, kDia, q, v, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", mostrado(item)};
    }
    // The item's installer, date and installed amounts as a window shows
    // them now.
    QVariantMap mostrado(qint64 item)
    {
        kit::db::Transaction tr(&env.t.db());
        QVariantMap m = data::leLinha(tr, "MOVIMENTO1", {{"I_VENDAS", item}}, C::colunasDoLancamento());
        tr.commit();
        return m;
    }

    // Runs one entry or reversal in its own transaction; returns the refusal
    // or the error, empty when it stood.
    QString roda(bool entrada, const C::Movimento& m)
    {
        kit::db::Transaction tr(&env.t.db());
        try {
            entrada ? C::lanca(tr, m) : C::estorna(tr, m);
            tr.commit();
            return {};
        } catch (const data::Recusa& r) {
            if (tr.active()) tr.rollback();
            return r.text();
        } catch (const std::exception& e) {
            if (tr.active()) tr.rollback();
            return QString::fromUtf8(e.what());
        }
    }

    QList<QVariantList> item() { return env.t.rows("SELECT METRAGEM, MAODEOBRA, NOMCOL, DTCOL FROM MOVIMENTO1 WHERE I_VENDAS = 1"); }
    QList<QVariantList> conta()
    {
        return env.t.rows("SELECT CODIGO, VENDA, CLIENTE, HISTORICO, DATA, CREDI, DEBIT, CODCOL, COLOCADOR, METRAGEM "
                          "FROM COMICOLO ORDER BY CODIGO");
    }
};

TEST_F(Colocacao, EntriesAndReversalsMoveTheItemAndTheInstallerTogether)
{
    const QString nome = "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT";
    EXPECT_EQ(roda(true, movimento(6, 72)), "");
    EXPECT_EQ(roda(false, movimento(2, 24)), "");
    // To exactly what was sold, then the tolerance at its edge.
    EXPECT_EQ(roda(true, movimento(6, 72)), "");
    EXPECT_EQ(roda(true, movimento(0.005, 0.06)), "");
    EXPECT_EQ(conta().size(), 4);
    const QDateTime dia(kDia, QTime(0, 0));
    EXPECT_EQ(conta().mid(0, 3), (QList<QVariantList>{
                           {21, 100, "COZINHA", "COLOCACAO DE BANCADA", dia, 72.0, QVariant(), 7, nome, 6.0},
                           {22, 100, "COZINHA", "COLOCACAO DE BANCADA", dia, -24.0, QVariant(), 7, nome, -2.0},
                           {23, 100, "COZINHA", "COLOCACAO DE BANCADA", dia, 72.0, QVariant(), 7, nome, 6.0},
                                                  }));
    // The item's name column holds the installer's whole name.
    const QVariantList i = item().value(0);
    ASSERT_EQ(i.size(), 4);
    EXPECT_NEAR(i[0].toDouble(), 10.005, 1e-9);
    EXPECT_NEAR(i[1].toDouble(), 120.06, 1e-9);
    EXPECT_EQ(i[2], nome);
    EXPECT_EQ(i[3], dia);
    kit::db::Transaction tr(&env.t.db());
    EXPECT_DOUBLE_EQ(C::saldo(tr, 7), 120.06);
}

// A refused or failed entry or reversal writes neither the installer's row
// nor the item.
TEST_F(Colocacao, RefusalsAndFailuresLeaveNothing)
{
    ASSERT_EQ(roda(true, movimento(4, 48)), "");
    const auto itemAntes = item();
    const auto contaAntes = conta();
    struct Caso {
        const char* nome;
        bool entrada;
        C::Movimento m;
        const char* falhaEm;   // table whose write the server refuses
        QString mensagem;
    };
    const Caso casos[] = {
        {"um centesimo alem do vendido", true, movimento(6.01, 72.12), "", C::kSemSaldo},
        {"valor zero", true, movimento(1, 0), "", C::kValorZero},
        {"item que nao e mao de obra", true, movimento(1, 12, 2), "", C::kSemSaldo},
        {"estorno alem do instalado", false, movimento(4.01, 48), "", C::kSemSaldo},
        {"estorno alem do valor", false, movimento(1, 48.01), "", C::kSemSaldo},
        {"estorno sem quantidade", false, movimento(0, 10), "", C::kSemSaldo},
        {"sem colocador", true, {1, kDia, 1, 12, 0, "", {}}, "", C::kColocadorObrigatorio},
        {"falha no item", true, movimento(1, 12), "MOVIMENTO1", "falha de teste"},
        {"falha na conta do colocador", true, movimento(1, 12), "COMICOLO", "falha de teste"},
        {"falha na conta num estorno", false, movimento(1, 12), "COMICOLO", "falha de teste"},
    };
    env.t.db().executeImmediate("CREATE EXCEPTION TESTE_FALHA 'falha de teste'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.falhaEm)
            env.t.db().executeImmediate(QStringLiteral("CREATE TRIGGER TESTE_T FOR %1 BEFORE %2 AS BEGIN EXCEPTION TESTE_FALHA; END")
                                            .arg(c.falhaEm, QString(c.falhaEm) == "COMICOLO" ? "INSERT" : "UPDATE"));
        const QString r = roda(c.entrada, c.m);
        EXPECT_TRUE(r.contains(c.mensagem)) << r.toStdString();
        if (*c.falhaEm) env.t.db().executeImmediate("DROP TRIGGER TESTE_T");
        EXPECT_EQ(item(), itemAntes);
        EXPECT_EQ(conta(), contaAntes);
    }
}

// An entry adds its amounts to the item whatever was entered elsewhere
// meanwhile; a reversal undoes only from what the window showed installed,
// so that an entry reversed there, or one entered there, is told, naming
// the item, with nothing undone. Both write the item's installer and date only where they
// differ from what the window showed and still hold it: an installer
// scheduled there or another date there is kept, and an entry that would
// write over it is told with nothing written; so is one on an item deleted
// there. A change to another column merges.
TEST_F(Colocacao, AnEntryWritesTheItemsInstallerAndDateOnlyOverThoseShown)
{
    insere(linhas::colocador(8, "PEDRO"));
    const QString mudou = kit::db::kRowChangedElsewhere;
    const QString alterado = C::ItemAlterado("COLOCACAO DE BANCADA - COZINHA", 100).text();
    const QString joao = QString("JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT");
    const QDate amanha = kDia.addDays(1);
    struct Caso {
        const char* nome;
        bool entrada;
        int codcol;
        const char* colocador;
        QDate dia;
        const char* la;          // committed elsewhere after the window read the item
        QString resultado;
        QVariantList item;       // METRAGEM, MAODEOBRA, NOMCOL, DTCOL
        int linhas;              // installer rows written
    };
    const Caso casos[] = {
        {"outro colocador, outro agendado la", true, 8, "PEDRO", kDia, "UPDATE MOVIMENTO1 SET NOMCOL = 'BENTO' WHERE I_VENDAS = 1",
         mudou, {4.0, 48.0, "BENTO", kDia}, 0},
        {"o mesmo colocador, outro agendado la", true, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", kDia,
         "UPDATE MOVIMENTO1 SET NOMCOL = 'BENTO' WHERE I_VENDAS = 1", "", {5.0, 60.0, "BENTO", kDia}, 1},
        {"outra data, outra la", true, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", amanha,
         "UPDATE MOVIMENTO1 SET DTCOL = '2024-05-09' WHERE I_VENDAS = 1", mudou, {4.0, 48.0, joao, kDia.addDays(-1)}, 0},
        {"quantidade lancada la", true, 8, "PEDRO", amanha,
         "UPDATE MOVIMENTO1 SET METRAGEM = METRAGEM + 2, MAODEOBRA = MAODEOBRA + 24 WHERE I_VENDAS = 1", "",
         {7.0, 84.0, "PEDRO", amanha}, 1},
        {"estorno, outro agendado la", false, 8, "PEDRO", kDia, "UPDATE MOVIMENTO1 SET NOMCOL = 'BENTO' WHERE I_VENDAS = 1",
         mudou, {4.0, 48.0, "BENTO", kDia}, 0},
        {"estorno, o mesmo estornado la", false, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", kDia,
         "UPDATE MOVIMENTO1 SET METRAGEM = METRAGEM - 1, MAODEOBRA = MAODEOBRA - 12 WHERE I_VENDAS = 1", alterado,
         {3.0, 36.0, joao, kDia}, 0},
        {"estorno, lancado la", false, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", kDia,
         "UPDATE MOVIMENTO1 SET METRAGEM = METRAGEM + 2, MAODEOBRA = MAODEOBRA + 24 WHERE I_VENDAS = 1", alterado,
         {6.0, 72.0, joao, kDia}, 0},
        {"estorno, outra coluna mudada la", false, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", kDia,
         "UPDATE MOVIMENTO1 SET AMBIENTE = 'SALA' WHERE I_VENDAS = 1", "", {3.0, 36.0, joao, kDia}, 1},
        {"item excluido la", true, 7, "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT", kDia,
         "DELETE FROM MOVIMENTO1 WHERE I_VENDAS = 1", mudou, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The item as the window shows it: 4 installed by JOAO today.
        env.t.exec("UPDATE MOVIMENTO1 SET METRAGEM = 4, MAODEOBRA = 48, NOMCOL = :N, DTCOL = :D WHERE I_VENDAS = 1",
                   {{"N", joao}, {"D", kDia}});
        const C::Movimento m{1, c.dia, 1, 12, c.codcol, c.colocador, mostrado(1)};
        const int antes = static_cast<int>(conta().size());
        env.t.exec(c.la);
        EXPECT_EQ(roda(c.entrada, m), c.resultado);
        QVariantList i = item().value(0);
        if (i.size() == 4) i[3] = i[3].toDateTime().date();
        EXPECT_EQ(i, c.item);
        EXPECT_EQ(static_cast<int>(conta().size()) - antes, c.linhas);
    }
}

// An entry or a reversal goes only while the item still holds what its
// figures were derived from: the price always, the sold quantity for what
// is left or a share of it, the installed amounts for what is left. One
// that changed since is refused naming the item, nothing written; a change
// to a column its figures do not come from refuses nothing.
TEST_F(Colocacao, AnEntryGoesOnlyWhileTheItemHoldsWhatItsFiguresCameFrom)
{
    const QString alterado = C::ItemAlterado("COLOCACAO DE BANCADA - COZINHA", 100).text();
    const char* const preco = "UPDATE MOVIMENTO1 SET PR_CUSTO = 15 WHERE I_VENDAS = 1";
    const char* const vendido = "UPDATE MOVIMENTO1 SET QTDE = 12 WHERE I_VENDAS = 1";
    struct Caso {
        const char* nome;
        bool entrada;
        C::Origem origem;
        const char* la;   // committed elsewhere after the window read the item
        bool recusado;
    };
    const Caso casos[] = {
        {"o que falta, preco corrigido la", true, C::Origem::Restante, preco, true},
        {"porcentagem, preco corrigido la", true, C::Origem::Porcentagem, preco, true},
        {"quantidade digitada, preco corrigido la", true, C::Origem::Quantidade, preco, true},
        {"o que falta, quantidade vendida corrigida la", true, C::Origem::Restante, vendido, true},
        {"porcentagem, quantidade vendida corrigida la", true, C::Origem::Porcentagem, vendido, true},
        {"quantidade digitada, quantidade vendida corrigida la", true, C::Origem::Quantidade, vendido, false},
        {"porcentagem, lancado la", true, C::Origem::Porcentagem,
         "UPDATE MOVIMENTO1 SET METRAGEM = METRAGEM + 1, MAODEOBRA = MAODEOBRA + 12 WHERE I_VENDAS = 1", true},
        {"o que falta, outra coluna mudada la", true, C::Origem::Restante,
         "UPDATE MOVIMENTO1 SET DESCRICAO1 = 'GRANITO' WHERE I_VENDAS = 1", false},
        {"estorno, preco corrigido la", false, C::Origem::Quantidade, preco, true},
        {"estorno, quantidade vendida corrigida la", false, C::Origem::Quantidade, vendido, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The item as the window shows it: 10 at 12,00, 4 of it installed.
        env.t.exec("UPDATE MOVIMENTO1 SET QTDE = 10, PR_CUSTO = 12, METRAGEM = 4, MAODEOBRA = 48 WHERE I_VENDAS = 1");
        C::Movimento m = movimento(1, 12);
        m.origem = c.origem;
        env.t.exec(c.la);
        const auto itemLa = env.t.rows("SELECT METRAGEM, MAODEOBRA FROM MOVIMENTO1 WHERE I_VENDAS = 1");
        const auto contaLa = conta();
        EXPECT_EQ(roda(c.entrada, m), c.recusado ? alterado : QString());
        if (c.recusado) {
            EXPECT_EQ(env.t.rows("SELECT METRAGEM, MAODEOBRA FROM MOVIMENTO1 WHERE I_VENDAS = 1"), itemLa);
            EXPECT_EQ(conta(), contaLa);
        } else {
            EXPECT_EQ(conta().size(), contaLa.size() + 1);
        }
    }
}

// The installer's payment goes only while his account still stands as the
// window showed it when it filled in his balance: a payment, a credit, an
// amount corrected, a row deleted or passed to another installer there
// refuses it naming him, nothing written; his rows' history or date, or
// another installer's account, changed there refuse nothing.
TEST_F(Colocacao, APaymentGoesOnlyWhileTheInstallersAccountStandsAsShown)
{
    const QString joao = "JOAO DA SILVA COLOCACOES E REFORMAS DE MARMORES LT";
    insere(linhas::colocador(8, "PEDRO"));
    const QString alterada = C::ContaAlterada(joao).text();
    struct Caso {
        const char* nome;
        std::function<void()> la;   // committed elsewhere after the window read the account
        QString resultado;
    };
    auto exec = [&](const char* sql) { return [this, sql] { env.t.exec(sql); }; };
    const Caso casos[] = {
        {"nada mudou", [] {}, ""},
        {"pago la", [&] { insere(linhas::movimentoDeColocador(40, 7, kDia, -700)); }, alterada},
        {"creditado la", [&] { insere(linhas::movimentoDeColocador(40, 7, kDia, 60).com("VENDA", 100)); }, alterada},
        {"valor corrigido la", exec("UPDATE COMICOLO SET CREDI = 450 WHERE CODIGO = 31"), alterada},
        {"linha excluida la", exec("DELETE FROM COMICOLO WHERE CODIGO = 32"), alterada},
        {"linha passada a outro colocador la", exec("UPDATE COMICOLO SET CODCOL = 8 WHERE CODIGO = 32"), alterada},
        {"historico e data corrigidos la",
         exec("UPDATE COMICOLO SET HISTORICO = 'CORRIGIDO', DATA = '2024-05-02' WHERE CODIGO = 31"), ""},
        {"outro colocador pago la", [&] { insere(linhas::movimentoDeColocador(40, 8, kDia, -90)); }, ""},
        {"colocador excluido do cadastro la", exec("DELETE FROM TERCERIZADO WHERE CODIGO = 7"), C::colocadorExcluido(joao)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // JOAO's credits of 500 and 200, PEDRO's of 90.
        env.t.exec("DELETE FROM COMICOLO");
        insere(linhas::movimentoDeColocador(31, 7, kDia.addDays(-9), 500).com("VENDA", 100));
        insere(linhas::movimentoDeColocador(32, 7, kDia.addDays(-5), 200).com("VENDA", 101));
        insere(linhas::movimentoDeColocador(33, 8, kDia.addDays(-5), 90).com("VENDA", 101));
        C::ContaMostrada mostrada;
        {
            kit::db::Transaction tr(&env.t.db());
            mostrada = C::leConta(tr, 7);
            tr.commit();
        }
        ASSERT_DOUBLE_EQ(mostrada.saldo(), 700);
        c.la();
        const auto antes = conta();
        kit::db::Transaction tr(&env.t.db());
        QString resultado;
        try {
            C::pagaForaDoCaixa(tr, 7, joao, "SALDO", mostrada.saldo(), kDia, mostrada);
            tr.commit();
        } catch (const data::Recusa& r) {
            tr.rollback();
            resultado = r.text();
        }
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_EQ(conta().size(), antes.size() + (resultado.isEmpty() ? 1 : 0));
        if (!resultado.isEmpty()) EXPECT_EQ(conta(), antes);
    }
}

// Scheduling and the correction of price and quantity go from the item as
// the window showed it: an installer scheduled, changed or removed
// elsewhere meanwhile, a price corrected there or the item deleted there is
// never written over, and a whole sale's scheduling leaves every item as it
// was; a change to another column merges.
TEST_F(Colocacao, SchedulingAndCorrectionsNeverWriteOverAnotherWorkstation)
{
    insere(linhas::itemDeMaoDeObra(3, 100, "RODAPE", 8, 5));
    insere(linhas::colocador(8, "PEDRO"));
    auto passo = [&](const std::function<void(kit::db::Transaction&)>& f) -> QString {
        kit::db::Transaction tr(&env.t.db());
        try {
            f(tr);
            tr.commit();
            return {};
        } catch (const std::exception& e) {
            if (tr.active()) tr.rollback();
            return QString::fromUtf8(e.what());
        }
    };
    auto le = [&](qint64 item, const QStringList& colunas) {
        QVariantMap m;
        passo([&](kit::db::Transaction& tr) { m = data::leLinha(tr, "MOVIMENTO1", {{"I_VENDAS", item}}, colunas); });
        return m;
    };
    auto agenda = [&](qint64 item) {
        return env.t.rows("SELECT OC, CODCOL, NOMCOL FROM MOVIMENTO1 WHERE I_VENDAS = :I", {{"I", item}}).value(0);
    };
    const QString mudou = kit::db::kRowChangedElsewhere;
    const QStringList colunas = C::colunasDoAgendamento();

    // Shown free; JOAO scheduled elsewhere: PEDRO is not put over him.
    QVariantMap livre = le(1, colunas);
    env.t.exec("UPDATE MOVIMENTO1 SET OC = 'X', CODCOL = 7, NOMCOL = 'JOAO' WHERE I_VENDAS = 1");
    EXPECT_EQ(passo([&](auto& tr) { C::agenda(tr, 1, 8, "PEDRO", livre); }), mudou);
    EXPECT_EQ(agenda(1), (QVariantList{"X", 7, "JOAO"}));
    // Shown with JOAO; PEDRO put there elsewhere: the unscheduling keeps him.
    const QVariantMap comJoao = le(1, colunas);
    env.t.exec("UPDATE MOVIMENTO1 SET CODCOL = 8, NOMCOL = 'PEDRO' WHERE I_VENDAS = 1");
    EXPECT_EQ(passo([&](auto& tr) { C::desagenda(tr, 1, comJoao); }), mudou);
    EXPECT_EQ(agenda(1), (QVariantList{"X", 8, "PEDRO"}));
    // Unchanged since shown: unscheduled.
    const QVariantMap comPedro = le(1, colunas);
    EXPECT_EQ(passo([&](auto& tr) { C::desagenda(tr, 1, comPedro); }), "");
    EXPECT_EQ(agenda(1), (QVariantList{"", QVariant(), QVariant()}));

    // The whole sale: both items shown free, one scheduled elsewhere: neither
    // is written.
    livre = le(1, colunas);
    const std::vector<C::ItemMostrado> itens{{1, livre}, {3, le(3, colunas)}};
    env.t.exec("UPDATE MOVIMENTO1 SET OC = 'X', CODCOL = 7, NOMCOL = 'JOAO' WHERE I_VENDAS = 3");
    EXPECT_EQ(passo([&](auto& tr) { C::agendaTodos(tr, itens, 8, "PEDRO"); }), mudou);
    EXPECT_EQ(agenda(1), (QVariantList{"", QVariant(), QVariant()}));
    EXPECT_EQ(agenda(3), (QVariantList{"X", 7, "JOAO"}));
    // A product item is no labour item to schedule.
    EXPECT_EQ(passo([&](auto& tr) { C::agenda(tr, 2, 8, "PEDRO", le(2, colunas)); }), mudou);

    // The correction: the quantity corrected elsewhere merges with the price
    // corrected here; the price corrected elsewhere is kept; a deleted item
    // is told.
    const QStringList precoEQtde{"PR_CUSTO", "QTDE"};
    QVariantMap mostrado = le(1, precoEQtde);
    auto precoEQuantidade = [&] { return env.t.rows("SELECT PR_CUSTO, QTDE FROM MOVIMENTO1 WHERE I_VENDAS = 1").value(0); };
    env.t.exec("UPDATE MOVIMENTO1 SET QTDE = 11 WHERE I_VENDAS = 1");
    EXPECT_EQ(passo([&](auto& tr) { C::corrigeItem(tr, 1, 15, 10, mostrado); }), "");
    EXPECT_EQ(precoEQuantidade(), (QVariantList{15.0, 11.0}));
    mostrado = le(1, precoEQtde);
    env.t.exec("UPDATE MOVIMENTO1 SET PR_CUSTO = 13 WHERE I_VENDAS = 1");
    EXPECT_EQ(passo([&](auto& tr) { C::corrigeItem(tr, 1, 16, 11, mostrado); }), mudou);
    EXPECT_EQ(precoEQuantidade(), (QVariantList{13.0, 11.0}));
    mostrado = le(1, precoEQtde);
    env.t.exec("DELETE FROM MOVIMENTO1 WHERE I_VENDAS = 1");
    EXPECT_EQ(passo([&](auto& tr) { C::corrigeItem(tr, 1, 16, 11, mostrado); }), mudou);
    EXPECT_EQ(passo([&](auto& tr) { C::agenda(tr, 1, 8, "PEDRO", livre); }), mudou);
}

// Two workstations entering on one item: one waits for the other's entry
// to end and is told so; once it has, what is left is all that goes.
TEST(ColocacaoDuasEstacoes, TwoWorkstationsCannotPassTheSoldQuantity)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::colocador(7, "JOAO").grava(env.t);
    linhas::pedido(100, "1", "CLIENTE UM").grava(env.t);
    linhas::itemDeMaoDeObra(1, 100, "COLOCACAO", 10, 12).grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    const auto transacao = kit::test::transacaoSemEspera;
    auto ta = transacao(*a);
    // Both workstations show the item as it was.
    const C::Movimento seis{1, kDia, 6, 72, 7, "JOAO",
                            data::leLinha(*ta, "MOVIMENTO1", {{"I_VENDAS", 1}}, C::colunasDoLancamento())};
    C::lanca(*ta, seis);
    auto tb = transacao(*b);
    try {
        C::lanca(*tb, seis);
        ADD_FAILURE() << "the second entry went through";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), C::kItemEmUso);
    }
    tb->rollback();
    ta->commit();
    tb = transacao(*b);
    try {
        C::lanca(*tb, seis);
        ADD_FAILURE() << "the second entry went through";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), C::kSemSaldo);
    }
    tb->rollback();
    tb = transacao(*b);
    // What is left, from the item as it stands after the first entry.
    C::lanca(*tb, {1, kDia, 4, 48, 7, "JOAO", data::leLinha(*tb, "MOVIMENTO1", {{"I_VENDAS", 1}}, C::colunasDoLancamento())});
    tb->commit();
    EXPECT_EQ(servidor.linha("SELECT METRAGEM, MAODEOBRA FROM MOVIMENTO1 WHERE I_VENDAS = 1"), "10 | 120");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), SUM(METRAGEM), SUM(CREDI) FROM COMICOLO"), "2 | 10 | 120");
}

// Two workstations paying one installer the balance both showed: the one
// that comes second waits for the first to end, then finds his account
// changed and pays nothing.
TEST(ColocacaoDuasEstacoes, TwoPaymentsToOneInstallerNeverGoFromOneBalance)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::colocador(7, "JOAO").grava(env.t);
    linhas::movimentoDeColocador(1, 7, kDia, 700).com("VENDA", 100).grava(env.t);
    gerador(env.t, "GEN_COMICOLO_ID", 10);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    const auto transacao = kit::test::transacaoSemEspera;
    // Both show JOAO's account, 700,00.
    auto ta = transacao(*a);
    const C::ContaMostrada emA = C::leConta(*ta, 7);
    auto tb = transacao(*b);
    const C::ContaMostrada emB = C::leConta(*tb, 7);
    C::pagaForaDoCaixa(*ta, 7, "JOAO", "EM A", 700, kDia, emA);
    bool esperou = false;
    {
        data::PausaNoEscopo pausa([&](int) {
            if (!ta) return;
            ta->commit();
            ta.reset();
            esperou = true;
        });
        try {
            C::pagaForaDoCaixa(*tb, 7, "JOAO", "EM B", 700, kDia, emB);
            ADD_FAILURE() << "the second payment went through";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), C::ContaAlterada("JOAO").text());
        }
    }
    tb->rollback();
    EXPECT_TRUE(esperou) << "the second payment did not wait for the first";
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), SUM(DEBIT) FROM COMICOLO WHERE DEBIT > 0"), "1 | 700");
}

// The statement: the balance brought forward up to the day before the
// period, whatever the sale; movements of the period (both edges), of one
// sale when asked; payments and reversals without unit value.
TEST_F(Colocacao, TheStatementBringsTheBalanceForwardAndRunsIt)
{
    const QDate inicio(2024, 5, 1), fim(2024, 5, 31);
    insere(linhas::movimentoDeColocador(1, 7, QDate(1900, 1, 1), 1000));      // never counts
    insere(linhas::movimentoDeColocador(2, 7, inicio.addDays(-1), 500).com("VENDA", 200).com("METRAGEM", 5.0));
    insere(linhas::movimentoDeColocador(3, 7, QDate(2024, 4, 2), -300));
    insere(linhas::movimentoDeColocador(4, 7, inicio, 120).com("VENDA", 100).com("METRAGEM", 10.0)
               .com("HISTORICO", "BANCADA").com("CLIENTE", "COZINHA"));
    insere(linhas::movimentoDeColocador(5, 7, QDate(2024, 5, 15), -250).com("HISTORICO", "PGTO"));
    insere(linhas::movimentoDeColocador(6, 7, fim, 0).com("CREDI", -24.0).com("VENDA", 100).com("METRAGEM", -2.0));
    insere(linhas::movimentoDeColocador(7, 7, fim.addDays(1), 77).com("VENDA", 100));
    insere(linhas::movimentoDeColocador(8, 8, inicio, 999));                  // another installer
    insere(linhas::movimentoDeColocador(9, 7, QDate(2024, 5, 20), 60).com("VENDA", 200).com("METRAGEM", 1.0));

    kit::db::Transaction tr(&env.t.db());
    const C::Extrato e = C::extrato(tr, 7, inicio, fim);
    EXPECT_DOUBLE_EQ(e.anterior, 200);
    ASSERT_EQ(e.linhas.size(), 4u);
    struct Esperada {
        QDate data;
        int venda;
        QString historico;
        std::optional<double> unitario;
        double saldo;
    };
    const Esperada esperadas[] = {{inicio, 100, "BANCADA - COZINHA", 12.0, 320},
                                  {QDate(2024, 5, 15), 0, "PGTO - Pagamento", std::nullopt, 70},
                                  {QDate(2024, 5, 20), 200, " - ", 60.0, 130},
                                  {fim, 100, " - ", std::nullopt, 106}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.linhas[i].data, esperadas[i].data);
        EXPECT_EQ(e.linhas[i].venda, esperadas[i].venda);
        EXPECT_EQ(e.linhas[i].historico, esperadas[i].historico);
        EXPECT_EQ(e.linhas[i].unitario, esperadas[i].unitario);
        EXPECT_DOUBLE_EQ(e.linhas[i].saldo, esperadas[i].saldo);
    }
    EXPECT_DOUBLE_EQ(e.total, 106);

    const C::Extrato so100 = C::extrato(tr, 7, inicio, fim, 100);
    EXPECT_DOUBLE_EQ(so100.anterior, 200);
    ASSERT_EQ(so100.linhas.size(), 2u);
    EXPECT_DOUBLE_EQ(so100.total, 296);

    const C::Extrato depois = C::extrato(tr, 7, QDate(2024, 7, 1), QDate(2024, 7, 31));
    EXPECT_TRUE(depois.linhas.empty());
    EXPECT_DOUBLE_EQ(depois.anterior, depois.total);
    EXPECT_DOUBLE_EQ(depois.total, 183);
}

}  // namespace
