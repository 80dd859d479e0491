// Saving a slab document: what a save writes in each mode, that a refusal or
// a failure at any step writes nothing, and two workstations saving quotes
// over the same slabs.
#include "data/Counters.h"
#include "data/Operacao.h"
#include "kit/text/Text.h"
#include "sales/Documento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Parcelas.h"
#include "support/BancoNoServidor.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/TestDb.h"


#include <gtest/gtest.h>

#include <functional>

using kit::db::Transaction;
using namespace sales;
namespace linhas = kit::test::linhas;

namespace {

// What a save is given: the document as a window holds it, and its context.
struct Gravar {
    Documento d;
    Contexto c;
};
// Lets the tests pass a document and its context as one value. The call is qualified so that it
// plainly means the three-argument save under test and not this overload.
ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Gravar& g)
{
    return sales::gravaDocumento(tr, g.d, g.c);
}

// Slab number as the nine-digit text that N_FABRICANTE holds: n(2) is "000000002". Statements and
// messages that name a slab are matched against this form, not against the bare number.
QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

// With "nowait" a row held by another transaction raises an error at once. The two-workstation
// test needs this: both transactions run on one thread, so a save that waited for the other's
// commit would never return. "rec_version" lets a read see the last committed version of a row
// while a newer one is pending.
const QStringList kNowait{"read_committed", "rec_version", "nowait"};

// Work rows and slabs over one database; `db` is the workstation's attachment.
struct Deposito {
    // Not owned: the attachment must outlive this struct.
    kit::db::Connection* db;
    std::function<void(const QString&, const QVariantMap&)> exec;

    // A slab starts free, with STATUS "0". The tests below expect a quote to leave it at "1" and
    // an order at "2".
    void chapa(int codigo, const QString& status = "0")
    {
        linhas::chapa(codigo, 7, "GRANITO").com("STATUS", status).grava(*db);
    }
    // A slab row of user `u`'s work list: L × C × P, of `produto`.
    void linha(int u, int chapa, double largura = 1.2, double comprimento = 2.5, double preco = 100,
               bool marcada = false, const QString& produto = "7")
    {
        // The key comes from the generator, so rows of several users can share the table. The
        // figures are worked out here, as a window would leave them: with the defaults, 1.2 × 2.5
        // = 3 m² and 3 × 100 = 300, the amount most expectations below start from. The slab itself
        // is not created here; the row only points at it through its padded number.
        linhas::itemDeTrabalho(static_cast<int>(db->generatorValue("GEN_X_MOVITEMP_ID")), u, produto, "GRANITO", 1)
            .com("N_FABRICANTE", n(chapa))
            .com("LARGURA", largura)
            .com("COMPRIMENTO", comprimento)
            .com("PRECO_UNIT", preco)
            .com("TOTAL_VISTA", largura * comprimento * preco)
            .com("QTDE_M2", largura * comprimento)
            .com("LINHA", "1")
            .com("UN", "M2")
            .com("UM", "M2")
            .com("EXCLUIR", marcada ? QVariant("X") : QVariant())
            .grava(*db);
    }
};

// A new quote that the save accepts as it stands, so a test changes only what it is about. It
// relies on client 5 being registered, and it stays a quote because `baixado` is not set. Altering
// takes more: the mode, the document's code, and the `versao` and `itens` returned by the previous
// save.
Gravar novo(int usuario = 1)
{
    Gravar g;
    g.d.estado.modo = Modo::Novo;
    g.c.usuario = usuario;
    g.c.nomeUsuario = "MARIA";
    g.d.cabecalho.codcli = "5";
    g.d.cabecalho.nomcli = "CONSTRUTORA ALFA";
    g.d.cabecalho.cliente = "CONSTRUTORA ALFA";
    g.d.cabecalho.data = QDate(2024, 3, 15);
    g.c.hoje = QDate(2024, 3, 15);
    g.d.cabecalho.vendedor = "CARLOS";
    return g;
}

struct Gravacoes : ::testing::Test {
    kit::test::TestDb t;
    // Declared after `t` because it takes the address of that database's connection, and members
    // are built in order of declaration.
    Deposito d{&t.db(), [this](const QString& s, const QVariantMap& p) { t.exec(s, p); }};

    Gravacoes()
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(t);
        linhas::produto(7, "GRANITO").com("LINHA", "1").com("COMISSAO1", 3).grava(t);
        // The contract counter starts at 40, so the first order of a test gets 41, and a counter
        // still at 40 shows that none was drawn.
        kit::test::codificador(t, "VENDAS", 40);
        for (int c = 1; c <= 4; ++c) d.chapa(c);
    }

    // One save as a workstation does it, in a transaction of its own: committed if it succeeds,
    // otherwise rolled back and the exception passed on. The tests can therefore look at the
    // database straight after a refusal. The rollback is skipped when the transaction has already
    // ended.
    ResultadoGravacao grava(const Gravar& g)
    {
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        try {
            ResultadoGravacao r = gravaDocumento(tr, g);
            tr.commit();
            return r;
        } catch (...) {
            if (tr.active()) tr.rollback();
            throw;
        }
    }
    // One character a slab, in order of CODIGO: "1110" means slabs 1 to 3 are in a quote and slab
    // 4 is free.
    QString estados()
    {
        QString s;
        for (const QVariantList& r : t.rows("select STATUS from CHAPA order by CODIGO")) s += r[0].toString();
        return s;
    }
    // Everything a save may write, as one text to compare before and after.
    QString tudo()
    {
        // Each query is ordered by a key, so equal contents give equal text. Only the columns
        // listed are compared, so a table or column that a save starts to write has to be added
        // here to be covered. A null and an empty text look the same in the result.
        QStringList s;
        for (const char* sql :
             {"select CODIGO, TIPO, VALOR, CONTRATO, COMISSAO_ARQ, COMISSAO_VEN, DATA from MOVIMENTO order by CODIGO",
              "select I_VENDAS, N_VENDAS, N_FABRICANTE, TIPO, TOTAL_VISTA from MOVIMENTO1 order by I_VENDAS",
              "select NUMERO, STATUS from CHAPA order by NUMERO",
              "select COD1, N_FABRICANTE, TOTAL_VISTA, QTDE_M2, EXCLUIR from X_MOVITEMP order by COD1",
              "select VENDAS from CODIFICADOR",
              "select C_VENDA, SEQU, VALOR_PA from CONTASR order by CODIGO",
              "select C_PARCELA, COMISSAO_ARQ from COMISSOES order by CODIGO",
              "select C_PARCELA, COMISSAO_ARQ from COMIARQ order by CODIGO"})
            for (const QVariantList& r : t.rows(sql)) {
                QStringList c;
                for (const QVariant& v : r) c << v.toString();
                s << c.join('|');
            }
        return s.join('\n');
    }
};

}  // namespace

TEST_F(Gravacoes, AQuoteIsSavedThenAlteredIntoAnOrderWithAMarkedRowFreed)
{
    // Three rows of 300 each, which gives the 900 of the header; slab 4 stays out of the document.
    d.linha(1, 1);
    d.linha(1, 2);
    d.linha(1, 3);
    const ResultadoGravacao q = grava(novo());
    ASSERT_GT(q.codigo, 0);
    // Zero stands for no contract number; the column itself is left null, as checked below.
    EXPECT_EQ(q.contrato, 0);
    EXPECT_EQ(estados(), "1110");
    EXPECT_EQ(t.rows("select TIPO, ID from MOVIMENTO1 where N_VENDAS = :C", {{"C", q.codigo}}),
              (QList<QVariantList>{{"1", "1"}, {"1", "1"}, {"1", "1"}}));
    const auto cab = t.rows("select TIPO, ID, VALOR, COMISSAO_VEN, CONTRATO, CODCLI, VENDEDOR, SITUACAO from MOVIMENTO "
                            "where CODIGO = :C",
                            {{"C", q.codigo}});
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][0], "1");
    EXPECT_EQ(cab[0][1], "1");
    EXPECT_DOUBLE_EQ(cab[0][2].toDouble(), 900);
    EXPECT_DOUBLE_EQ(cab[0][3].toDouble(), 27);   // 3 % of 900, in the header as in the items
    EXPECT_TRUE(cab[0][4].isNull());
    EXPECT_EQ(cab[0][5], "5");
    EXPECT_EQ(cab[0][6], "CARLOS");
    EXPECT_EQ(cab[0][7], QString::fromUtf8("Não Terceirizado"));
    EXPECT_EQ(t.scalar("select VENDAS from CODIFICADOR").toInt(), 40) << "a quote draws no contract number";

    // Altered without "Baixado": still a quote, date and contract kept.
    Gravar alt = novo();
    alt.d.estado.modo = Modo::Alteracao;
    // An alteration names its document by code and hands back the stamps of the last save. That
    // save returns new ones, which are copied into `alt` before it is saved again.
    alt.d.cabecalho.codigo = q.codigo;
    alt.d.cabecalho.versao = q.versao;
    alt.d.cabecalho.itens = q.itens;
    // A later date than the stored one: altering the quote must keep 15 March, and only turning it
    // into an order takes 1 April.
    alt.d.cabecalho.data = QDate(2024, 4, 1);
    const ResultadoGravacao quote = grava(alt);
    alt.d.cabecalho.versao = quote.versao;
    alt.d.cabecalho.itens = quote.itens;
    EXPECT_EQ(t.scalar("select TIPO from MOVIMENTO where CODIGO = :C", {{"C", q.codigo}}), "1");
    EXPECT_EQ(t.scalar("select DATA from MOVIMENTO where CODIGO = :C", {{"C", q.codigo}}).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(estados(), "1110");

    // Slab 2 marked, "Baixado": an order of two items with the next contract number.
    t.exec("update X_MOVITEMP set EXCLUIR = 'X' where N_FABRICANTE = :N", {{"N", n(2)}});
    // This flag alone turns the alteration into an order: TIPO goes from "1" to "2" in header and
    // items, and the contract number is drawn, 40 + 1 = 41.
    alt.d.cabecalho.baixado = true;
    const ResultadoGravacao o = grava(alt);
    EXPECT_EQ(o.codigo, q.codigo);
    EXPECT_EQ(o.contrato, 41);
    EXPECT_EQ(t.scalar("select VENDAS from CODIFICADOR").toInt(), 41);
    EXPECT_EQ(t.rows("select TIPO, CONTRATO, DATA from MOVIMENTO where CODIGO = :C", {{"C", q.codigo}}),
              (QList<QVariantList>{{"2", 41, QDateTime(QDate(2024, 4, 1), QTime())}}));
    EXPECT_EQ(t.rows("select N_FABRICANTE, TIPO from MOVIMENTO1 where N_VENDAS = :C order by N_FABRICANTE",
                     {{"C", q.codigo}}),
              (QList<QVariantList>{{n(1), "2"}, {n(3), "2"}}));
    // Slabs 1 and 3 go to the order, slab 2 is freed by its mark, and slab 4 was never taken.
    EXPECT_EQ(estados(), "2020");
    // The marked row also leaves the work list, so the two rows left are the two items of the
    // order.
    EXPECT_EQ(t.scalar("select count(*) from X_MOVITEMP where EXCLUIR = 'X'").toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from X_MOVITEMP").toInt(), 2);
}

TEST_F(Gravacoes, TheSavedFiguresCarryTheReserveTheCommissionAndTheLinkedOrder)
{
    struct Caso {
        const char* nome;
        double arquiteto;           // architect percentage
        QString nomeArquiteto;
        QString pedidoOrigem;
        // What one row of 300 must become. `comissaoVen` is expected in the header and in both
        // commission columns of the item.
        double totalItem, comissaoArq, comissaoVen;
        QString arquitetoGravado;
    };
    // In the first case the seller earns 3 % of 333.33 - 33.33 = 300, hence 9.00. A percentage
    // with no architect named still raises the price, but nobody is owed the reserve and the
    // seller's share stays at 9.00. A linked order puts the client's name in the architect column.
    const Caso casos[] = {
        // 300 / 0.9 = 333.33 with 33.33 of reserve; commission 3 % less the architect's 10 %.
        {"architect reserve", 10, "ARQ. LIMA", {}, 333.33, 33.33, 9.00, "ARQ. LIMA"},
        {"percentage without an architect", 10, {}, {}, 333.33, 0, 9.00, {}},
        {"no architect", 0, {}, {}, 300, 0, 9.00, {}},
        {"linked order", 0, {}, "77", 300, 0, 9.00, "CONSTRUTORA ALFA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case saves slab 1 for user 1 again, so the earlier document and work row are
        // removed and the slab is freed first. The counter needs no reset because these are all
        // quotes.
        t.exec("delete from X_MOVITEMP");
        t.exec("delete from MOVIMENTO1");
        t.exec("delete from MOVIMENTO");
        t.exec("update CHAPA set STATUS = '0'");
        d.linha(1, 1);
        Gravar g = novo();
        g.d.cabecalho.indComissaoArquiteto = c.arquiteto;
        g.d.cabecalho.arquiteto = c.nomeArquiteto;
        g.d.cabecalho.pedidoOrigem = c.pedidoOrigem;
        const ResultadoGravacao r = grava(g);
        const auto cab = t.rows("select COMISSAO_ARQ, COMISSAO_VEN, ARQUITETO, N_ORIGEM, IND_COMARQ from MOVIMENTO "
                                "where CODIGO = :C",
                                {{"C", r.codigo}});
        // The tolerance only absorbs floating-point noise: an unrounded 333.3333 would fail
        // against 333.33.
        EXPECT_NEAR(cab[0][0].toDouble(), c.comissaoArq, 1e-9);
        EXPECT_NEAR(cab[0][1].toDouble(), c.comissaoVen, 1e-9);
        EXPECT_EQ(cab[0][2].toString(), c.arquitetoGravado);
        EXPECT_EQ(cab[0][3].toString(), c.pedidoOrigem);
        const auto it = t.rows("select TOTAL_VISTA, COMISSAO_VISTA, COMISSAO_PRAZO, ITEM_SERV from MOVIMENTO1 where "
                               "N_VENDAS = :C",
                               {{"C", r.codigo}});
        EXPECT_NEAR(it[0][0].toDouble(), c.totalItem, 1e-9);
        EXPECT_NEAR(it[0][1].toDouble(), c.comissaoVen, 1e-9);
        EXPECT_NEAR(it[0][2].toDouble(), c.comissaoVen, 1e-9);
        EXPECT_EQ(it[0][3].toString(), c.pedidoOrigem);
        EXPECT_NEAR(t.scalar("select TOTAL_VISTA from X_MOVITEMP").toDouble(), c.totalItem, 1e-9)
            << "the work row shows what was saved";
    }
}

TEST_F(Gravacoes, EachRowEarnsTheRateOfItsOwnProductWhenSeveralRowsShareOne)
{
    // The products are read once a save: rows of one product repeated, of
    // another, and of one the registry lacks (no rate).
    linhas::produto(8, "MARMORE").com("LINHA", "1").com("COMISSAO1", 5).grava(t);
    // Products 7, 8, 7 and the unregistered 99 give 9 + 15 + 9 + 0 = 33. Using the first product's
    // rate for every row would give 36, so a mix-up between rows shows in the sum.
    const char* produtos[] = {"7", "8", "7", "99"};
    for (int c = 1; c <= 4; ++c) d.linha(1, c, 1.2, 2.5, 100, false, produtos[c - 1]);
    const ResultadoGravacao r = grava(novo());
    // 300 each: 3 % + 5 % + 3 % + nothing.
    EXPECT_NEAR(t.scalar("select COMISSAO_VEN from MOVIMENTO where CODIGO = :C", {{"C", r.codigo}}).toDouble(), 33,
                1e-9);
}

TEST_F(Gravacoes, ADocumentWhoseRowsAreAllMarkedIsDeletedAndItsSlabsFreed)
{
    d.linha(1, 1);
    d.linha(1, 2);
    const ResultadoGravacao q = grava(novo());
    // With every row marked nothing is left to keep, so the alteration below removes the header
    // too instead of leaving a document without items.
    t.exec("update X_MOVITEMP set EXCLUIR = 'X'");
    Gravar alt = novo();
    alt.d.estado.modo = Modo::Alteracao;
    alt.d.cabecalho.codigo = q.codigo;
    alt.d.cabecalho.versao = q.versao;
    alt.d.cabecalho.itens = q.itens;
    const ResultadoGravacao r = grava(alt);
    // The result reports the deletion, so the caller can tell it from an ordinary alteration.
    EXPECT_TRUE(r.excluido);
    EXPECT_EQ(t.scalar("select count(*) from MOVIMENTO").toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from MOVIMENTO1").toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from X_MOVITEMP").toInt(), 0);
    EXPECT_EQ(estados(), "0000");
}

TEST_F(Gravacoes, ARefusalWritesNothing)
{
    // One good row for user 1, so each refusal below comes from what its case changes and not from
    // an empty list.
    d.linha(1, 1);
    d.chapa(9, "1");
    struct Caso {
        const char* nome;
        // Applied to a fresh, acceptable document, so cases do not build on each other.
        std::function<void(Gravar&)> prepara;
        QString mensagem;
    };
    // User 2 has no work rows, which makes the list empty. At 100 % the price would be divided by
    // 1 - 1 = 0, so that percentage has to be refused. Code 999 belongs to no document, and
    // altering it gives the same message as altering one that changed.
    const Caso casos[] = {
        {"requester is no client", [](Gravar& g) { g.d.cabecalho.codcli = "6"; }, kClienteNaoLocalizado},
        {"requester not a number", [](Gravar& g) { g.d.cabecalho.codcli = "5'"; }, kClienteNaoLocalizado},
        {"nothing in the list", [](Gravar& g) { g.c.usuario = 2; }, kNadaAGravar},
        {"an order on credit to a client with no tax number", [](Gravar& g) { g.d.cabecalho.baixado = true; g.d.cabecalho.tipoVenda = kVendaAPrazo; }, kCompletarCadastro},
        {"architect takes it all", [](Gravar& g) { g.d.cabecalho.indComissaoArquiteto = 100; }, kPercentualArquitetoInvalido},
        {"altering a document that is gone", [](Gravar& g) { g.d.estado.modo = Modo::Alteracao; g.d.cabecalho.codigo = 999; }, kDocumentoAlterado},
    };
    // Taken once for all the cases, so something written by one of them also shows in those that
    // follow.
    const QString antes = tudo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravar g = novo();
        c.prepara(g);
        try {
            grava(g);
            ADD_FAILURE() << "expected a refusal";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), c.mensagem);
        }
        EXPECT_EQ(tudo(), antes);
    }
    // The check on its own, with no database: a requester of blanks only is refused.
    EXPECT_THROW(confereCliente("  "), data::Recusa);
}

// A statement made to fail at each step of an order's save: the counter, the
// header, the items, the slabs, the work rows, the receivables and the
// commissions stay as they were.
TEST_F(Gravacoes, AFailureAtAnyStepOfTheSaveWritesNothing)
{
    // The setup makes one save do every kind of work: slab 1 is kept, slab 2 is marked and freed,
    // and slab 3 is added after the quote was saved.
    d.linha(1, 1);
    d.linha(1, 2);
    const ResultadoGravacao q = grava(novo());
    t.exec("update X_MOVITEMP set EXCLUIR = 'X' where N_FABRICANTE = :N", {{"N", n(2)}});
    d.linha(1, 3);
    kit::test::FalhaProvocada falhas(
        t, {"CODIFICADOR", "MOVIMENTO", "MOVIMENTO1", "CHAPA", "X_MOVITEMP", "CONTASR", "COMISSOES", "COMIARQ"});
    Gravar alt = novo();
    alt.d.estado.modo = Modo::Alteracao;
    alt.d.cabecalho.codigo = q.codigo;
    alt.d.cabecalho.versao = q.versao;
    alt.d.cabecalho.itens = q.itens;
    alt.d.cabecalho.baixado = true;
    alt.d.cabecalho.tipoVenda = kVendaAVista;   // a cash order: its receivable and commissions too
    alt.d.cabecalho.arquiteto = "BEATRIZ";
    alt.d.cabecalho.indComissaoArquiteto = 10;
    // Taken after the marking and the new row, so it is the state each failed save has to leave
    // behind.
    const QString antes = tudo();
    falhas.emCada([&] {
        try {
            grava(alt);
            ADD_FAILURE() << "the step should have failed";
        } catch (const kit::db::Error& e) {
            // The text is checked so that an unrelated database error does not pass for the
            // provoked one.
            EXPECT_TRUE(QString(e.what()).contains("falha provocada")) << e.what();
        }
        EXPECT_EQ(tudo(), antes);
    });
    // The same document, with the same stamps, now goes through. This shows that the failures came
    // from the provoked errors alone and that none of them used up the stamps.
    grava(alt);
    EXPECT_EQ(estados(), "2020");
    for (const char* tabela : {"CONTASR", "COMISSOES", "COMIARQ"})
        EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt(), 1) << tabela;
}

// Two workstations over the shared server save quotes holding the same
// slabs, again and again, each interleaving in turn: the second saver's
// work waits uncommitted at the first, or the first has committed.
TEST(GravacaoEntreEstacoes, TwoSellersSavingTheSameSlabOneWinsTheOtherIsToldTheNumberAndWritesNothing)
{
    kit::test::BancoNoServidor banco;
    if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    auto a = banco.cria();
    auto b = banco.conecta();
    // Commits each statement at once, because the other attachment sees only committed rows.
    auto exec = [](kit::db::Connection& c, const QString& sql, const QVariantMap& p) {
        Transaction tr(&c);
        kit::db::Query q(&c, &tr);
        q.setSql(sql);
        for (auto i = p.cbegin(); i != p.cend(); ++i) q.setParam(i.key(), i.value());
        q.execSql();
        tr.commit();
    };
    Deposito da{a.get(), [&](const QString& s, const QVariantMap& p) { exec(*a, s, p); }};
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(*a);

    const int rodadas = 12;
    for (int i = 0; i < rodadas; ++i) {
        // Three new slabs a round, 100 to 102 and then 103 to 105, so no slab has to be freed
        // between rounds.
        SCOPED_TRACE(i);
        // Each seller has a slab of his own and one both want.
        const int comum = 100 + 3 * i, deA = comum + 1, deB = comum + 2;
        for (int c : {comum, deA, deB}) da.chapa(c);
        // Saved rows stay in the work list, so both sellers' rows of the previous round are
        // cleared.
        exec(*a, "delete from X_MOVITEMP", {});
        da.linha(1, deA);
        da.linha(1, comum);
        da.linha(2, comum);
        // Nobody else wants this slab, so it shows whether the refusal undid the second seller's
        // whole save or only the shared row.
        da.linha(2, deB);

        Transaction ta(a.get()), tb(b.get());
        ta.setParams(kNowait);
        tb.setParams(kNowait);
        const ResultadoGravacao ra = gravaDocumento(ta, novo(1));
        // Even rounds leave the first save uncommitted while the second runs; odd rounds commit it
        // before.
        const bool aConfirmaAntes = i % 2 == 1;
        if (aConfirmaAntes) ta.commit();
        try {
            gravaDocumento(tb, novo(2));
            ADD_FAILURE() << "the shared slab was already taken";
            tb.commit();
        } catch (const data::Recusa& r) {
            tb.rollback();
            // The refusal names the slab in both interleavings. The document number is expected
            // only after the commit, since until then the second attachment cannot read the first
            // one's rows.
            EXPECT_TRUE(r.text().contains(n(comum))) << r.text().toStdString();
            if (aConfirmaAntes) {
                EXPECT_TRUE(r.text().contains(QString("documento %1").arg(ra.codigo))) << r.text().toStdString();
            }
        }
        if (!aConfirmaAntes) ta.commit();

        // Read through the second workstation in a new transaction, after both saves have ended,
        // so only committed work counts.
        Transaction tc(b.get());
        kit::db::Query q(b.get(), &tc);
        q.setSql("select STATUS from CHAPA where CODIGO = :C");
        // Reuses one query: it has to be closed before the next slab's code is set and it is
        // opened again.
        auto status = [&](int c) {
            q.close();
            q.setParam("C", c);
            q.open();
            return q.field(0).asString();
        };
        // The shared slab and the first seller's own are taken; the second seller's stays free.
        EXPECT_EQ(status(comum) + status(deA) + status(deB), "110");
        q.close();
        q.setSql("select count(*) from MOVIMENTO1 where N_FABRICANTE = :N");
        q.setParam("N", n(comum));
        q.open();
        EXPECT_EQ(q.field(0).asInt(), 1) << "one document holds the slab";
        q.close();
        q.setSql("select count(*) from MOVIMENTO1 where N_FABRICANTE = :N");
        q.setParam("N", n(deB));
        q.open();
        EXPECT_EQ(q.field(0).asInt(), 0) << "nothing of the refused save is written";
        q.close();
        tc.commit();
    }

    // Two orders drawn at once never share a contract number: the second
    // draw meets the first one's, tries again while it is held and then
    // refuses; drawn again after, it takes the next.
    int contratos[2] = {0, 0};
    {
        Transaction ta(a.get()), tb(b.get());
        ta.setParams(kNowait);
        tb.setParams(kNowait);
        // Left uncommitted on purpose, so the counter row is held when the second workstation
        // tries to draw.
        contratos[0] = data::nextCounter(ta, "VENDAS");
        // The pause is shared by later code, so the previous one is kept and put back.
        // EXPECT_THROW catches the refusal, which lets the restoring line run.
        const auto pausaAnterior = data::setCounterPause([](int) {});   // no waiting between tries
        EXPECT_THROW(data::nextCounter(tb, "VENDAS"), data::Recusa);
        data::setCounterPause(pausaAnterior);
        tb.rollback();
        ta.commit();
        // The counter is free by now, so this transaction needs no "nowait". The refused draw was
        // rolled back and leaves no gap in the numbers.
        Transaction tb2(b.get());
        contratos[1] = data::nextCounter(tb2, "VENDAS");
        tb2.commit();
    }
    EXPECT_EQ(contratos[1], contratos[0] + 1);
    b->close();
    a->close();
}

TEST_F(Gravacoes, TheBillingClientIsWrittenWhenConfirmedAndReadBackByTheLoader)
{
    d.linha(1, 1);
    Gravar g = novo();
    g.d.cabecalho.codColo = 8;
    const int com = grava(g).codigo;
    // The first document's row would otherwise still be in user 1's list and go into the second
    // save, with its slab already taken.
    t.exec("delete from X_MOVITEMP");
    d.linha(1, 2);
    const int sem = grava(novo()).codigo;
    EXPECT_EQ(t.scalar("select COD_COLO from MOVIMENTO where CODIGO = :C", {{"C", com}}).toInt(), 8);
    // Zero in memory means no billing client: it is stored as null and read back as zero.
    EXPECT_TRUE(t.scalar("select COD_COLO from MOVIMENTO where CODIGO = :C", {{"C", sem}}).isNull());
    Transaction tr(&t.db());
    EXPECT_EQ(leDocumento(tr, com)->codColo, 8);
    EXPECT_EQ(leDocumento(tr, sem)->codColo, 0);
}

TEST_F(Gravacoes, RedoingThePaymentTermsWithoutAKindOfSaleIsRefusedAndWritesNothing)
{
    linhas::pedido(7, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "3").com("VALOR", 100).grava(t);
    // One receivable with nothing paid, which the refused save must leave in place.
    linhas::recebivel(901, 7, 100).com("SEQU", 1).com("VALOR_PG", 0).grava(t);
    Gravar g = novo();
    // No kind of sale is set and user 1's list is empty. The expected message is about the
    // payment, so in this mode the empty list is not what gets refused.
    g.d.estado.modo = Modo::Pagamento;
    g.d.cabecalho.codigo = 7;
    const QString antes = tudo();
    try {
        grava(g);
        ADD_FAILURE() << "saved";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), kObrigatorioFormaPagamento);
    }
    EXPECT_EQ(tudo(), antes);
    EXPECT_EQ(t.scalar("select count(*) from CONTASR where C_VENDA = 7").toInt(), 1);
}

TEST_F(Gravacoes, EachKindOfDocumentIsWrittenWithItsIdAndAlteredOnlyAsThatKind)
{
    // A product and service document carries no ID, header and items alike;
    // a slab window's alteration never writes over it, nor the other way.
    d.linha(1, 1);
    Gravar produto = novo();
    produto.c.tipo = TipoDocumento::Produtos;
    const ResultadoGravacao p = grava(produto);
    EXPECT_TRUE(t.scalar("select ID from MOVIMENTO where CODIGO = :C", {{"C", p.codigo}}).isNull());
    EXPECT_TRUE(t.scalar("select ID from MOVIMENTO1 where N_VENDAS = :C", {{"C", p.codigo}}).isNull());

    Gravar alt = produto;
    alt.d.estado.modo = Modo::Alteracao;
    alt.d.cabecalho.codigo = p.codigo;
    alt.d.cabecalho.versao = p.versao;
    alt.d.cabecalho.itens = p.itens;
    // Code and stamps are those of the last save, so the kind of document is the only thing left
    // to refuse.
    alt.c.tipo = TipoDocumento::Chapas;
    try {
        grava(alt);
        ADD_FAILURE() << "a product document altered as a slab one";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), kDocumentoAlterado);
    }
    // The refusal wrote nothing, so the same stamps still serve for an alteration made as the
    // right kind.
    alt.c.tipo = TipoDocumento::Produtos;
    alt.d.cabecalho.obs = "ALTERADO";
    EXPECT_NO_THROW(grava(alt));
    EXPECT_EQ(t.scalar("select OBS from MOVIMENTO where CODIGO = :C", {{"C", p.codigo}}), "ALTERADO");
}

TEST_F(Gravacoes, TheItemColumnsAreTheWorkRowsOwnAndTheDocumentsWhereverAnItemIsWritten)
{
    // The item's own columns are the same map in the work list and in the
    // saved document; the saved one adds what the document gives it.
    ItemTrabalho it;
    it.nFabricante = n(1);
    it.descricao = QString(70, 'D');
    it.linha = "1";
    // Differs from the document's seller, to show which of the two reaches the saved item.
    it.vendedor = "OUTRO";
    Gravar g = novo();
    // The blanks around the number must not matter: the item stores it as the integer 12.
    g.d.cabecalho.pedidoOrigem = " 12 ";
    const QVariantMap comum = colunasDoItem(it);
    const QVariantMap salvo = colunasDoItemSalvo(it, g.d, g.c, 40, 27);
    // Every column of the work row must reach the saved item unchanged. As the saved VENDEDOR is
    // the document's, this also holds the item's own seller out of the shared map.
    for (auto c = comum.cbegin(); c != comum.cend(); ++c) EXPECT_EQ(salvo.value(c.key()), c.value()) << qPrintable(c.key());
    // A description of 70 characters is cut to 60.
    EXPECT_EQ(comum.value("DESCRICAO").toString().size(), 60) << "held to the column";
    EXPECT_EQ(salvo.value("VENDEDOR"), "CARLOS") << "the document's seller";
    EXPECT_EQ(salvo.value("TIPO_ITEM"), "1");
    EXPECT_EQ(salvo.value("ITEM_SERV"), 12);
    EXPECT_EQ(salvo.value("ID"), "1");
    EXPECT_DOUBLE_EQ(salvo.value("COMISSAO_VISTA").toDouble(), 27);
}
