// Postings: cash book, journal, balance and settled document written
// together in the caller's transaction, or not at all.
#include "data/Reintento.h"
#include "data/Operacao.h"
#include "data/Registro.h"
#include "finance/contas/Lancamentos.h"
#include "kit/db/Db.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

using kit::test::TestDb;
using lancamentos::Lancamento;
namespace linhas = kit::test::linhas;
namespace L = lancamentos;

namespace {

// The date the postings in these tests carry. The fixture's opening cash-book row is dated the day
// before, so it stands apart from what a test posts.
const QDate kDia(2024, 3, 15);

// Every account's balance is the credits minus the debits of its
// cash-book rows, in cents (an empty balance is 0).
void confereSaldos(TestDb& t, const std::string& quando)
{
    // COALESCE turns an account with no balance yet into 0, so a new account with no cash-book
    // rows passes as 0 = 0. The loop reads the whole CONTAS table, so an account a posting should
    // have left alone is checked as well.
    for (const QVariantList& r : t.rows("SELECT CONTA, COALESCE(SALDO, 0) FROM CONTAS")) {
        const QVariant soma = t.scalar("SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM CAIXA WHERE CONTA = :C",
                                       {{"C", r[0]}});
        // Both sides are compared in whole cents because amounts such as 30.10 have no exact
        // double, and a balance reached by successive sums may differ from the SUM of the rows in
        // its last bits.
        EXPECT_EQ(L::centavos(r[1].toDouble()), L::centavos(soma.toDouble())) << r[0].toString().toStdString() << " " << quando;
    }
}

// Gives each test two contrasting accounts: 001 with a null balance and holder data, to show that
// a first posting starts from zero, and 002 with 500.00 already in it. Tests post through grava,
// or open a transaction of their own when a refusal is expected, then compare stored rows,
// balances and the Gravado result.
class Lancamentos : public ::testing::Test {
protected:
    TestDb t;

    void SetUp() override
    {
        // A new account: its balance is empty.
        linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "237").com("TITUL", "MARMORES SUL").com("RECUR", "PROPRIO").grava(t);
        // The balance of 500.00 and the cash-book row of 500 on the next line belong together:
        // confereSaldos recomputes the balance from the rows, so changing one without the other
        // makes it fail before anything is posted.
        linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 500.0).grava(t);
        linhas::caixa(1, "002", kDia.addDays(-1), 500).grava(t);
        // The opening row was written with key 1 by hand, so the generator is moved to 1 and the
        // next posting takes key 2 instead of colliding with it.
        kit::test::gerador(t, "GEN_CAIXA_ID", 1);
    }

    // For postings expected to succeed. lanca works inside the caller's transaction and the commit
    // here makes the result lasting; if lanca throws, the commit is skipped and the exception
    // fails the test.
    L::Gravado grava(const Lancamento& l)
    {
        kit::db::Transaction tr(&t.db());
        const L::Gravado g = L::lanca(tr, l);
        tr.commit();
        return g;
    }

    // A null balance reads as 0.0 here, so this cannot tell an account without a balance from one
    // at zero. Retrato keeps the raw QVariant instead.
    double saldo(const QString& conta) { return t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble(); }
    // It shares its name with the namespace alias linhas. A name followed by :: is looked up
    // without regard to functions, so linhas::conta(...) still reaches the row builders inside the
    // fixture and its tests.
    int linhas(const QString& tabela) { return t.scalar("SELECT COUNT(*) FROM " + tabela).toInt(); }

    // What one posting must leave untouched when it fails.
    struct Retrato {
        // Row counts of the cash book and the two journals. The contents of settled documents are
        // not part of the snapshot, so tests that settle a title also check its PC or CREDI column
        // directly.
        int caixa, lancre, landeb;
        QVariant saldo1, saldo2;
        bool operator==(const Retrato&) const = default;
    };
    // Taken before the failing posting and again after its rollback, so that equality shows the
    // database is back where it was. Calling it before the rollback would compare against an
    // unfinished transaction.
    Retrato retrato()
    {
        return {linhas("CAIXA"), linhas("LANCRE"), linhas("LANDEB"), t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '001'"),
                t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '002'")};
    }
};

}  // namespace

// Each posting of the system, and each reversal, on the account with the
// empty balance in turn: the cash-book row, the journal row and the change
// of the balance.
TEST_F(Lancamentos, EachPostingWritesItsCashBookRowJournalRowAndBalance)
{
    // One row of the table of cases. The cases are cumulative: saldo is the balance of account 001
    // after this posting and the ones above it, so inserting, removing or reordering a case
    // changes the expected balance of those that follow.
    struct Caso {
        const char* nome;
        Lancamento l;
        const char* lado;         // CAIXA column holding the amount
        QString hist, hist1, plcon, numd, nCheque;
        bool titular;
        const char* diario;       // "" none
        const char* colunaDiario;
        double valorDiario;
        int codfor;
        QString nomfor;
        double saldo;             // balance after it
    };
    // The text the posting itself is expected to compose, including the two spaces before the
    // name. The comparison further down is exact, so the spacing counts.
    const QString vend = QStringLiteral("PAGAMENTO DO VENDEDOR  JOAO");
    // The rows some postings add beside them: the debit's already-paid
    // payable, the seller's payment row.
    Lancamento debito = L::debito("001", 30.10, kDia, "ENERGIA", "5020", "778");
    // An entry with an empty code asks for a new row, whereas one with a code changes an existing
    // row. The new row takes its key from its table's generator, which is why GEN_CONTASP_ID is
    // set to 40 below and the row is expected as 41.
    debito.documentos.push_back({"CONTASP", {}, {{"CODFOR", "99999"}, {"NOMFOR", QString::fromUtf8("Fornecedor Não Informado")},
                                                 {"DEBIT", 30.10}, {"CREDI", 30.10}, {"PC", "1"}}, {}, {}, {}, {}});
    Lancamento vendedor = L::pagamentoDeVendedor("001", 10, kDia, "JOAO", "COMISSAO MARCO", "5060", "9");
    vendedor.documentos.push_back({"COMISSOES", {}, {{"TIPO", "0"}, {"CODVEN", "3"}, {"COMISSAO_ARQ", 10.0}}, {}, {}, {}, {}});
    kit::test::gerador(t, "GEN_CONTASP_ID", 40);
    kit::test::gerador(t, "GEN_COMISSOES_ID", 60);
    // The expected balances run 100, 69.90 (less 30.10), 49.90, 44.90, 64.90, 315.40, 265.40,
    // 250.40, 240.40, 200 and 200.01. A reversal moves the cash book to the opposite side but
    // stays in the journal of the original posting with the sign turned: reversing the payment of
    // 20 credits CAIXA with 20 and writes -20 in LANDEB, and reversing 50 of a receipt debits
    // CAIXA and writes -50 in LANCRE.
    const Caso casos[] = {
        {"credito", L::credito("001", 100, kDia, "DEPOSITO", "1020", "55"), "CREDI", "DEPOSITO", "DEPOSITO", "1020", "55", "",
         false, "LANCRE", "CREDI", 100, 0, "", 100},
        {"debito", debito, "DEBIT", "ENERGIA", "ENERGIA", "5020", "778", "778",
         false, "LANDEB", "DEBIT", 30.10, 0, "", 69.90},
        {"pagamento de titulo", L::pagamentoDeTitulo("001", 20, kDia, 9, "PEDREIRA SUL", "NF 1", "X", "5030", "1234"), "DEBIT",
         "PEDREIRA SUL", "PEDREIRA SUL", "5030", "1234", "1234", false, "LANDEB", "DEBIT", 20, 9, "PEDREIRA SUL", 49.90},
        {"titulo sem fornecedor", L::pagamentoDeTitulo("001", 5, kDia, 0, "", "ALUGUEL", "MARCO", "5040", ""), "DEBIT",
         "ALUGUEL", "MARCO", "5040", "", "", false, "LANDEB", "DEBIT", 5, 0, "", 44.90},
        {"estorno de pagamento", L::estornoDePagamento("001", 20, kDia, 9, "PEDREIRA SUL", "5030", "1234"), "CREDI",
         QString::fromUtf8("ESTORNO DE LANÇAMENTO"), QString::fromUtf8("ESTORNO DE LANÇAMENTO"), "5030", "1234", "1234", false,
         "LANDEB", "DEBIT", -20, 9, "PEDREIRA SUL", 64.90},
        {"recebimento", L::recebimento("001", 250.5, kDia, 12, 4, "ANA LIMA"), "CREDI", QString::fromUtf8("PEDIDO Nº 12- ANA LIMA"),
         QString::fromUtf8("PEDIDO Nº 12- ANA LIMA"), "1010", "", "", true, "LANCRE", "CREDI", 250.5, 4, "ANA LIMA", 315.40},
        {"estorno do recebimento", L::estornoDoRecebimento("001", 50, kDia, 12, 4, "ANA LIMA"), "DEBIT",
         QString::fromUtf8("ESTORNO DO RECEBIMENTO DO PEDIDO Nº 12"), QString::fromUtf8("ESTORNO DO RECEBIMENTO DO PEDIDO Nº 12"),
         "1010", "", "", true, "LANCRE", "CREDI", -50, 4, "ANA LIMA", 265.40},
        {"mao de obra", L::pagamentoDeMaoDeObra("001", 15, kDia, "12", "COLOCACAO", "5050", ""), "DEBIT",
         QString::fromUtf8("Pgto mão de obra, conf. pedido n. 12"), "COLOCACAO", "5050", "", "", true, "LANDEB", "DEBIT", 15, 0,
         "", 250.40},
        {"vendedor", vendedor, "DEBIT", vend,
         "COMISSAO MARCO", "5060", "9", "", true, "LANDEB", "DEBIT", 10, 0, "", 240.40},
        {"arquiteto", L::pagamentoDeArquiteto("001", 40.4, kDia, "BRUNO", "RT", "5070", ""), "DEBIT", "PGTO DO ARQUITETO BRUNO",
         "RT", "5070", "", "", true, "LANDEB", "DEBIT", 40.4, 0, "", 200},
        {"um centavo", L::credito("001", 0.01, kDia, "CENTAVO", "1020", ""), "CREDI", "CENTAVO", "CENTAVO", "1020", "", "", false,
         "LANCRE", "CREDI", 0.01, 0, "", 200.01},
    };
    // The journal's own generators, whatever the cash book's: the debit
    // journal never takes its keys from the cash book's generator.
    kit::test::gerador(t, "GEN_CAIXA_ID", 700);
    kit::test::gerador(t, "GEN_LANCRE_ID", 300);
    kit::test::gerador(t, "GEN_LANDEB_ID", 100);
    // Local copies of the three generators. Their starting points lie far apart, so a key drawn
    // from the wrong generator shows at once: a debit journal key of 70x instead of 10x, for
    // example.
    qint64 caixa = 700, lancre = 300, landeb = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Committed before the next case runs, so each posting starts from the balance the
        // previous one stored.
        const L::Gravado g = grava(c.l);
        EXPECT_EQ(g.caixa, ++caixa);
        // The other amount column must be null rather than 0, which is what the check on cx[3]
        // tells apart.
        const QString outro = QString(c.lado) == "CREDI" ? "DEBIT" : "CREDI";
        const QVariantList cx = t.rows("SELECT BANCO, CONTA, " + QString(c.lado) + ", " + outro +
                                           ", DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, TITUL, RECUR FROM CAIXA WHERE CODIGO = :C",
                                       {{"C", g.caixa}})
                                    .value(0);
        // value(0) yields an empty list when no row has the key, and indexing that would be out of
        // range. The fatal assertion stops the test first; it must match the number of columns
        // selected above, whose order the indexes below follow.
        ASSERT_EQ(cx.size(), 12);
        // The posting was given the account code alone, so the bank number 237 has to come from
        // the account's row in CONTAS.
        EXPECT_EQ(cx[0].toString(), "237");
        EXPECT_EQ(cx[1].toString(), "001");
        // The cash book holds the amount as a positive number even for a reversal, since the side
        // already gives the direction. Only the journal carries a negative amount.
        EXPECT_EQ(L::centavos(cx[2].toDouble()), L::centavos(c.l.valor));
        EXPECT_TRUE(cx[3].isNull()) << "one side only";
        EXPECT_EQ(cx[4].toDate(), kDia);
        EXPECT_EQ(cx[5].toString(), c.hist);
        EXPECT_EQ(cx[6].toString(), c.hist1);
        EXPECT_EQ(cx[7].toString(), c.plcon);
        EXPECT_EQ(cx[8].toString(), c.numd);
        EXPECT_EQ(cx[9].toString(), c.nCheque);
        // The holder and the resource are copied from the account for some kinds of posting and
        // left empty for the others; titular in the case says which. The journal's TITUL follows
        // the same flag.
        EXPECT_EQ(cx[10].toString(), c.titular ? "MARMORES SUL" : "");
        EXPECT_EQ(cx[11].toString(), c.titular ? "PROPRIO" : "");

        const QString diario = c.diario;
        // The conditional advances only the counter of the journal this case writes to, so the
        // other one keeps its value until a case uses it.
        EXPECT_EQ(g.diario, diario == "LANCRE" ? ++lancre : ++landeb);
        const QString outraColuna = QString(c.colunaDiario) == "CREDI" ? "DEBIT" : "CREDI";
        const QVariantList j = t.rows("SELECT " + QString(c.colunaDiario) + ", " + outraColuna +
                                          ", BANCO, CONTA, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, CODFOR, NOMFOR, TITUL FROM " +
                                          diario + " WHERE CODIGO = :C",
                                      {{"C", g.diario}})
                                   .value(0);
        ASSERT_EQ(j.size(), 13);
        // Compared with its sign, so a reversal must appear as -2000 or -5000 cents here and not
        // as an amount in the other column.
        EXPECT_EQ(L::centavos(j[0].toDouble()), L::centavos(c.valorDiario));
        EXPECT_TRUE(j[1].isNull());
        EXPECT_EQ(j[2].toString(), "237");
        EXPECT_EQ(j[3].toString(), "001");
        EXPECT_EQ(j[4].toDate(), kDia);
        EXPECT_EQ(j[5].toString(), c.hist);
        EXPECT_EQ(j[6].toString(), c.hist1);
        EXPECT_EQ(j[7].toString(), c.plcon);
        EXPECT_EQ(j[8].toString(), c.numd);
        EXPECT_EQ(j[9].toString(), c.nCheque);
        // toInt reads null as 0, so a case with codfor 0 accepts a journal row with no client or
        // supplier code.
        EXPECT_EQ(j[10].toInt(), c.codfor);
        EXPECT_EQ(j[11].toString(), c.nomfor);
        EXPECT_EQ(j[12].toString(), c.titular ? "MARMORES SUL" : "");

        // The stored balance and the one returned in Gravado are both checked: a caller may show
        // the returned value without reading the account again.
        EXPECT_EQ(L::centavos(saldo("001")), L::centavos(c.saldo));
        EXPECT_EQ(L::centavos(g.saldo), L::centavos(c.saldo));
        confereSaldos(t, c.nome);
    }
    EXPECT_EQ(saldo("002"), 500.0) << "no other account moves";
    // Checked after the loop, with no filter, so it also shows that only the debit case added a
    // payable. Key 41 is the generator's 40 plus one.
    EXPECT_EQ(t.rows("SELECT CODIGO, CODFOR, NOMFOR, DEBIT, CREDI, PC FROM CONTASP"),
              (QList<QVariantList>{{41, "99999", QString::fromUtf8("Fornecedor Não Informado"), 30.10, 30.10, "1"}}));
    EXPECT_EQ(t.rows("SELECT CODIGO, TIPO, CODVEN, COMISSAO_ARQ FROM COMISSOES"), (QList<QVariantList>{{61, "0", "3", 10.0}}));
}

// Money moved between own accounts is neither income nor expense, so this case expects two
// cash-book rows and both journals empty.
TEST_F(Lancamentos, ATransferIsADebitAndACreditUnderTheTransferCodeWithNoJournal)
{
    kit::db::Transaction tr(&t.db());
    // The fields are the account the money leaves, the one it enters, the amount, the date, the
    // text and the document number.
    const auto g = L::transfere(tr, {"002", "001", 50, kDia, "TRANSF. DA C/ 002 P/ C/: 001", "77"});
    tr.commit();
    // CODIGO > 1 leaves out the opening row of the fixture. The order by key also fixes that the
    // debit of the origin is written before the credit of the destination, whatever order the
    // balances are taken in.
    const QList<QVariantList> rows =
        t.rows("SELECT CONTA, BANCO, DEBIT, CREDI, PLCON, HIST, HIST1, NUMD, TITUL FROM CAIXA WHERE CODIGO > 1 ORDER BY CODIGO");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QVariantList{"002", "000", 50.0, QVariant(), "0000", "TRANSF. DA C/ 002 P/ C/: 001",
                                     "TRANSF. DA C/ 002 P/ C/: 001", "77", QVariant()}));
    EXPECT_EQ(rows[1], (QVariantList{"001", "237", QVariant(), 50.0, "0000", "TRANSF. DA C/ 002 P/ C/: 001",
                                     "TRANSF. DA C/ 002 P/ C/: 001", "77", QVariant()}));
    EXPECT_EQ(linhas("LANCRE") + linhas("LANDEB"), 0);
    EXPECT_EQ(saldo("002"), 450.0);
    // Account 001 had a null balance, so 50.00 here shows that the credit counted null as zero;
    // 002 goes from 500 to 450.
    EXPECT_EQ(saldo("001"), 50.0);
    EXPECT_EQ(g.origem.saldo, 450.0);
    EXPECT_EQ(g.destino.saldo, 50.0);
    confereSaldos(t, "transferencia");
}

// Three titles paid at once: a journal row and a settled title each, one
// cash-book row for the sum, one balance change.
TEST_F(Lancamentos, SeveralTitlesArePaidByOneCashBookRowAndOneJournalRowEach)
{
    const double valores[] = {100, 200, 300.10};
    std::vector<L::Titulo> titulos;
    for (int i = 0; i < 3; ++i) {
        linhas::contaAPagar(i + 1, QString::number(i + 5), "FORN " + QString::number(i), kDia, valores[i]).com("PLCON", "5010").grava(t);
        L::Titulo ti;
        ti.valor = valores[i];
        ti.codfor = i + 5;
        // The middle title has no supplier name and falls back to the text TITULO, so the test
        // shows that each journal row takes the text of its own title and not that of the first.
        ti.nomfor = i == 1 ? QString() : "FORN " + QString::number(i);
        ti.hist = ti.nomfor.isEmpty() ? "TITULO" : ti.nomfor;
        ti.hist1 = ti.hist;
        // Plan codes 5010, 5020 and 5030, although the three stored titles all hold 5010: the
        // journal row must use the code given in the Titulo.
        ti.plcon = QString::number(5010 + 10 * i);
        // Settles the existing title with this code: PC, the payment date and the document number
        // are set and the paid amount goes to CREDI. The condition PC = 0 makes the posting refuse
        // a title that has been paid in the meantime, and the description names it in that
        // refusal.
        ti.documentos.push_back({"CONTASP", i + 1, {{"PC", "1"}, {"DTPAG", kDia}, {"NUMD", "88"}},
                                 {{"CREDI", valores[i]}}, {{"PC", "0"}}, "o título " + QString::number(i + 1), {}});
        titulos.push_back(ti);
    }
    // The amount is left at 0 because lancaVarios works it out from the titles: 100 + 200 + 300.10
    // = 600.10. The account, date, text and document number of this head serve the cash-book row.
    Lancamento pg = L::debito("002", 0, kDia, L::kHistVariosTitulos, "5010", "88");
    kit::db::Transaction tr(&t.db());
    const L::Gravado g = L::lancaVarios(tr, pg, titulos);
    tr.commit();

    EXPECT_EQ(t.rows("SELECT DEBIT, HIST, PLCON, N_CHEQUE FROM CAIXA WHERE CODIGO = :C", {{"C", g.caixa}}),
              (QList<QVariantList>{{600.10, L::kHistVariosTitulos, "5010", "88"}}));
    // The opening row plus one for the three titles together.
    EXPECT_EQ(linhas("CAIXA"), 2);
    // The document number 88 was given once, in the head of the payment, and must reach each of
    // the three journal rows as the cheque number.
    EXPECT_EQ(t.rows("SELECT DEBIT, CODFOR, HIST, PLCON, N_CHEQUE FROM LANDEB ORDER BY CODIGO"),
              (QList<QVariantList>{{100.0, 5, "FORN 0", "5010", "88"}, {200.0, 6, "TITULO", "5020", "88"},
                                   {300.10, 7, "FORN 2", "5030", "88"}}));
    EXPECT_EQ(t.rows("SELECT PC, CREDI, NUMD FROM CONTASP ORDER BY CODIGO"),
              (QList<QVariantList>{{"1", 100.0, "88"}, {"1", 200.0, "88"}, {"1", 300.10, "88"}}));
    // 500.00 less 600.10 leaves -100.10: a payment larger than the balance is accepted and the
    // balance goes below zero.
    EXPECT_EQ(L::centavos(saldo("002")), 50000 - 60010);
    EXPECT_EQ(L::centavos(g.saldo), 50000 - 60010);
    confereSaldos(t, "varios titulos");
}

// A title already paid (by another workstation meanwhile) or an account
// that is gone refuse the whole posting; nothing of it is left.
TEST_F(Lancamentos, AnAccountOrDocumentNotAsExpectedRefusesThePostingWhole)
{
    // Stored as already paid, while the posting below requires PC = 0. That mismatch is what the
    // second case must detect.
    linhas::contaAPagar(1, "5", "FORN", kDia, 80).com("PC", "1").grava(t);
    struct Caso {
        const char* nome;
        Lancamento l;
        QString mensagem;
    };
    Lancamento pago = L::pagamentoDeTitulo("001", 80, kDia, 5, "FORN", {}, {}, "5010", "");
    pago.documentos.push_back({"CONTASP", 1, {{"PC", "1"}}, {{"CREDI", 80}}, {{"PC", "0"}}, QString::fromUtf8("o título 1"), {}});
    // The same posting aimed at a code that does not exist, with no description, so the refusal
    // has to fall back to the general words "O documento".
    Lancamento semTitulo = pago;
    semTitulo.documentos[0].codigo = 99;
    semTitulo.documentos[0].descricao.clear();
    // The sentence agrees with the row it names.
    Lancamento parcela = L::recebimento("001", 10, kDia, 0, 5, "ANA");
    // No row 7 was stored in CONTASR. The description begins with the feminine article, and the
    // expected message must follow it with "alterada ou excluída".
    parcela.documentos.push_back({"CONTASR", 7, {{"HIST_PGTO", "1"}}, {}, {}, "a parcela 7", {}});
    const Caso casos[] = {
        {"conta inexistente", L::credito("999", 10, kDia, "X", "1010", ""), L::kContaInexistente},
        {"titulo ja pago", pago, QString::fromUtf8("O título 1 foi alterado ou excluído por outra estação. Nada foi gravado.")},
        {"titulo excluido", semTitulo, QString::fromUtf8("O documento foi alterado ou excluído por outra estação. Nada foi gravado.")},
        {"parcela", parcela, QString::fromUtf8("A parcela 7 foi alterada ou excluída por outra estação. Nada foi gravado.")},
        {"data invalida", L::credito("001", 10, QDate(), "X", "1010", ""), QString::fromUtf8("Data do lançamento inválida.")},
    };
    const Retrato antes = retrato();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&t.db());
        try {
            L::lanca(tr, c.l);
            // A non-fatal failure, so a posting that wrongly goes through is still rolled back
            // below and the remaining cases run.
            ADD_FAILURE() << "posted";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(QString::fromUtf8(r.what()), c.mensagem);
        }
        // The rollback is done by the caller, not assumed of lanca, and it comes before the
        // snapshot is compared.
        if (tr.active()) tr.rollback();
        EXPECT_TRUE(retrato() == antes);
    }
    // The paid title was stored without an amount in CREDI, so a null here shows the refused
    // posting did not write 80 into it.
    EXPECT_EQ(t.scalar("SELECT CREDI FROM CONTASP WHERE CODIGO = 1").isNull(), true);
}

// A document a window showed, expected as read: a date-time stored finer
// than the millisecond it was read to is still the value read, and so are
// a null and a fraction; one changed within the second is not. A row shown
// that is no longer as read, or gone, refuses the posting as a row changed
// elsewhere (the window reads it again), with nothing of it written.
TEST_F(Lancamentos, ADocumentAWindowShowedIsExpectedAsItWasRead)
{
    // One third has no finite decimal form, so the fine tests that a value read into a double
    // still matches the stored one when it is sent back as a condition.
    linhas::contaAReceber(7, 0, 1, kDia, 100).com("MULTA", 1e0 / 3).grava(t);
    // Firebird keeps ten-thousandths of a second, while QDateTime stops at the millisecond. The
    // value is therefore read as 10:00:00.123 and would not equal the stored .1234 in a plain
    // comparison.
    t.exec("UPDATE CONTASR SET DTPGTO = '2024-03-01 10:00:00.1234' WHERE CODIGO = 7");
    // Stands for what a window does on showing the row: it reads the columns it will later expect
    // unchanged.
    const auto mostrada = [&] {
        return t.rows("SELECT DTPGTO, MULTA, DATAD FROM CONTASR WHERE CODIGO = 7").value(0);
    };
    const auto recebimento = [](const QVariantList& lida) {
        Lancamento l = L::recebimento("001", 10, kDia, 0, 5, "ANA");
        // The last member marks the row as one that was shown to the user. A mismatch is then
        // raised as RowChangedElsewhere, not as the Recusa seen in the test before, so a window
        // can tell that it has to read the row again.
        L::Alteracao a{"CONTASR", 7, {{"DTPGTO", kDia}}, {{"VALOR_PG", 10}}, {}, "a parcela 7", {}, true};
        a.exige = {{"DTPGTO", lida.value(0)}, {"MULTA", lida.value(1)}, {"DATAD", lida.value(2)}};
        l.documentos.push_back(a);
        return l;
    };
    // Turns the outcome into a string: empty when posted and committed, the shared message when
    // the row had changed. An exception of another kind is left to escape and fail the test.
    const auto lanca = [&](const Lancamento& l) {
        kit::db::Transaction tr(&t.db());
        try {
            L::lanca(tr, l);
            tr.commit();
            return QString();
        } catch (const kit::db::RowChangedElsewhere&) {
            tr.rollback();
            return kit::db::kRowChangedElsewhere;
        }
    };
    EXPECT_EQ(lanca(recebimento(mostrada())), QString()) << "as read, to the millisecond";
    EXPECT_EQ(t.scalar("SELECT VALOR_PG FROM CONTASR WHERE CODIGO = 7").toDouble(), 10.0);

    // Run in order on the same row. The accepted posting left DTPGTO at midnight of 2024-03-15, so
    // the first change differs from it by half a second only. The deletion comes last because the
    // other two need the row.
    const std::pair<const char*, const char*> mudancas[] = {
        {"a date-time changed within the second", "UPDATE CONTASR SET DTPGTO = '2024-03-15 00:00:00.5' WHERE CODIGO = 7"},
        {"a null given a value", "UPDATE CONTASR SET DATAD = '2024-03-15' WHERE CODIGO = 7"},
        {"gone", "DELETE FROM CONTASR WHERE CODIGO = 7"},
    };
    for (const auto& [nome, sql] : mudancas) {
        SCOPED_TRACE(nome);
        // The row is read again in each round, before the change, so the only difference the
        // posting can meet is the one this case makes.
        const Lancamento l = recebimento(mostrada());
        t.exec(sql);
        // Taken after the change, which is the other workstation's and must stay; only the effects
        // of the refused posting are compared.
        const Retrato antes = retrato();
        EXPECT_EQ(lanca(l), kit::db::kRowChangedElsewhere);
        EXPECT_TRUE(retrato() == antes);
    }
    // The opening row and the one posting accepted at the start; the three refused ones added
    // nothing.
    EXPECT_EQ(linhas("CAIXA"), 2);
}

// The service refuses an amount that may not move, whatever the window
// checked: negative, zero, below a cent once held to the cent, and beyond
// what the columns keep to the cent (never rounded or cut to fit), at every
// kind of posting; nothing of it is written. One cent goes through, and so
// does a reversal, whose journal holds the amount negated.
TEST_F(Lancamentos, AnAmountBelowOneCentOrBeyondTheColumnIsRefusedAtEveryPosting)
{
    linhas::contaAPagar(1, "5", "FORN", kDia, 80).com("PLCON", "5010").grava(t);
    const QString alemDoCampo = L::valorAlemDoCampo("Valor");
    struct Valor {
        const char* nome;
        double valor;
        QString recusa;
    };
    // The sign is judged before rounding: -0.004 would round to zero cents but is refused as
    // negative, while 0.004 is refused as below the minimum. 10000000000000.0 is one cent above
    // the largest amount accepted further down, 9999999999999.99.
    const Valor valores[] = {
        {"negativo", -50, L::kValorNegativo},
        {"meio centavo negativo", -0.004, L::kValorNegativo},
        {"zero", 0, L::kValorMinimo},
        {"abaixo de um centavo", 0.004, L::kValorMinimo},
        {"alem da coluna", 10000000000000.0, alemDoCampo},
        {"dezessete digitos", 12345678901234567.0, alemDoCampo},
        {"infinito", std::numeric_limits<double>::infinity(), alemDoCampo},
    };
    using Posta = std::function<void(kit::db::Transaction&, double)>;
    // Each entry wraps one kind of posting behind the same signature, so the loops below can cross
    // the five kinds with the seven amounts.
    const std::pair<const char*, Posta> postagens[] = {
        {"credito", [](kit::db::Transaction& tr, double v) { L::lanca(tr, L::credito("001", v, kDia, "C", "1020", "")); }},
        {"debito", [](kit::db::Transaction& tr, double v) { L::lanca(tr, L::debito("001", v, kDia, "D", "5010", "")); }},
        {"estorno de recebimento",
         [](kit::db::Transaction& tr, double v) { L::lanca(tr, L::estornoDoRecebimento("002", v, kDia, 3, 4, "ANA")); }},
        {"transferencia", [](kit::db::Transaction& tr, double v) { L::transfere(tr, {"002", "001", v, kDia, "T", ""}); }},
        {"varios titulos",
         [](kit::db::Transaction& tr, double v) {
             // The amount under test goes into the title while the head stays at 0, so the check
             // has to act on the titles and not just on the amount of the Lancamento.
             L::Titulo ti;
             ti.valor = v;
             ti.documentos.push_back({"CONTASP", 1, {{"PC", "1"}}, {}, {}, "o título 1", {}});
             L::lancaVarios(tr, L::debito("002", 0, kDia, L::kHistVariosTitulos, "5010", ""), {ti});
         }},
    };
    // One snapshot serves the whole loop, because each of the 35 combinations is expected to leave
    // the database as it was.
    const Retrato antes = retrato();
    for (const auto& [nome, posta] : postagens) {
        for (const Valor& v : valores) {
            SCOPED_TRACE(std::string(nome) + " / " + v.nome);
            kit::db::Transaction tr(&t.db());
            try {
                posta(tr, v.valor);
                ADD_FAILURE() << "posted";
            } catch (const data::Recusa& r) {
                EXPECT_EQ(r.text(), v.recusa);
            }
            if (tr.active()) tr.rollback();
            EXPECT_TRUE(retrato() == antes);
        }
    }
    EXPECT_EQ(t.scalar("SELECT PC FROM CONTASP").toString(), "0");
    // The smallest and the largest amounts go through, the reversal too.
    for (const auto& [nome, posta] : postagens) {
        SCOPED_TRACE(nome);
        // Both limits are tried in separate transactions that are rolled back, so the large
        // amounts do not add up in a balance and the snapshot taken earlier still holds
        // afterwards.
        for (double v : {0.01, 9999999999999.99}) {
            kit::db::Transaction tr(&t.db());
            posta(tr, v);
            tr.rollback();
        }
    }
    EXPECT_TRUE(retrato() == antes);
    // Committed this time, on an account with 500.00: one cent is taken back, the journal holds
    // -0.01 and the balance ends at 49999 cents.
    grava(L::estornoDoRecebimento("002", 0.01, kDia, 3, 4, "ANA"));
    EXPECT_EQ(t.scalar("SELECT CREDI FROM LANCRE").toDouble(), -0.01);
    EXPECT_EQ(L::centavos(saldo("002")), 49999);
}

// A test trigger makes the journal, the balance or the settled title fail:
// the cash-book row already written goes with the rollback, the balance
// stays as it was.
TEST_F(Lancamentos, AFailureAnywhereInThePostingLeavesNothingWritten)
{
    linhas::contaAPagar(1, "5", "FORN", kDia, 80).com("PLCON", "5010").grava(t);
    // The journal, the balance, the settled title.
    kit::test::FalhaProvocada falhas(
        t, {{"LANDEB", "before insert"}, {"CONTAS", "before update"}, {"CONTASP", "before update"}});
    // This payment touches the three tables that carry a trigger: it inserts into LANDEB, updates
    // the balance in CONTAS and updates the title in CONTASP.
    Lancamento l = L::pagamentoDeTitulo("002", 80, kDia, 5, "FORN", {}, {}, "5010", "");
    l.documentos.push_back({"CONTASP", 1, {{"PC", "1"}}, {{"CREDI", 80}}, {{"PC", "0"}}, {}, {}});
    const Retrato antes = retrato();
    // The body runs once for each provoked failure, so the three points of the posting are tested
    // separately and the same snapshot must hold after each.
    falhas.emCada([&] {
        kit::db::Transaction tr(&t.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        EXPECT_THROW(
            {
                try {
                    L::lanca(tr, l);
                } catch (const kit::db::Error& e) {
                    // The text is checked so that an unrelated database error does not pass for
                    // the provoked one. The exception is thrown on, because EXPECT_THROW has to
                    // see it leave the block.
                    EXPECT_NE(QString::fromUtf8(e.what()).indexOf("falha provocada"), -1) << e.what();
                    throw;
                }
            },
            kit::db::Error);
        tr.rollback();
        EXPECT_TRUE(retrato() == antes);
        EXPECT_EQ(t.rows("SELECT PC, CREDI FROM CONTASP").value(0), (QVariantList{"0", QVariant()}));
    });
    // Without the trigger the same posting goes through whole.
    grava(l);
    // 500 less 80. The same Lancamento object is used again after the failures, which shows that
    // they left nothing behind in it either.
    EXPECT_EQ(saldo("002"), 420.0);
    EXPECT_EQ(t.rows("SELECT PC, CREDI FROM CONTASP").value(0), (QVariantList{"1", 80.0}));
    confereSaldos(t, "depois");
}

// ---------------------------------------------------------------------------
// Two workstations on the server.

namespace {

// Replaces the pause made between two tries of a held posting and puts the former one back when it
// goes out of scope, also when a fatal assertion leaves the test early. In the tests it is
// declared after the variables its callback captures by reference, so they outlive it.
class PausaDeTeste {
public:
    // definePausaReintento hands back the pause that was in force, which is kept for the
    // destructor.
    explicit PausaDeTeste(data::PausaReintento p) : anterior_(data::definePausaReintento(std::move(p))) {}
    ~PausaDeTeste() { data::definePausaReintento(anterior_); }

private:
    data::PausaReintento anterior_;
};

}  // namespace

// Each workstation posts while the other's posting on the same account is
// still open: the second waits for the first to end (its pause ends the
// other's transaction) and then moves the balance as stored by then. Many
// credits and debits later no update is lost and the balance is the cash
// book's.
TEST(LancamentosDuasEstacoes, PostingsOnOneAccountAtOnceLoseNoUpdate)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    // The rows are stored before recebe passes the database to the server, and the workstations
    // connect after it. The other server tests keep the same order.
    linhas::conta("001", "BANCO").com("BANCO", "237").grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();

    std::unique_ptr<kit::db::Transaction> aberta;   // the posting the other workstation waits for
    int esperas = 0;
    // Makes the race repeatable in one thread: when the second posting finds the account held, its
    // own pause commits the first one, and the next try finds the account free. The reset leaves a
    // null pointer that the loop uses as proof that the pause ran.
    PausaDeTeste pausa([&](int) {
        ++esperas;
        if (aberta) aberta->commit();
        aberta.reset();
    });
    // Kept in whole cents, so the expected total gathers no rounding error over the 80 postings.
    qint64 esperado = 0;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        // The two connections swap roles each round, so each is sometimes the holder and sometimes
        // the one that waits.
        kit::db::Connection& primeira = i % 2 ? *a : *b;
        kit::db::Connection& segunda = i % 2 ? *b : *a;
        const double v1 = 10 + i * 1.25, v2 = 3 + i * 0.5;
        aberta = std::make_unique<kit::db::Transaction>(&primeira);
        // With nowait the server reports a held row at once instead of blocking. That is essential
        // here: a wait inside the server would stop the only thread able to commit the first
        // posting.
        aberta->setParams({"read_committed", "rec_version", "nowait"});
        // Credits and debits are mixed by i % 3 here and by i % 2 below. For i = 0 the first
        // posting debits 10.00 and the second credits 3.00, so the expected total becomes -700
        // cents.
        L::lanca(*aberta, i % 3 ? L::credito("001", v1, kDia, "C", "1010", "") : L::debito("001", v1, kDia, "D", "5010", ""));
        esperado += i % 3 ? L::centavos(v1) : -L::centavos(v1);

        kit::db::Transaction tr(&segunda);
        tr.setParams({"read_committed", "rec_version", "nowait"});
        L::lanca(tr, i % 2 ? L::debito("001", v2, kDia, "D", "5010", "") : L::credito("001", v2, kDia, "C", "1010", ""));
        esperado += i % 2 ? -L::centavos(v2) : L::centavos(v2);
        // Commits the second posting only. The first was committed by the pause; had the pause not
        // run, the next line would report it.
        tr.commit();
        EXPECT_EQ(aberta, nullptr) << "the second posting waited for the first";
    }
    // One pause in each round: the try after it already succeeds.
    EXPECT_EQ(esperas, n);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), esperado);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SUM(CREDI) - SUM(DEBIT) FROM CAIXA").toDouble()), esperado);
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA"), QString::number(2 * n));
    // The journal row goes to one table or the other depending on the side, so the two counts
    // together must equal the number of postings.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM LANCRE") .toInt() + servidor.linha("SELECT COUNT(*) FROM LANDEB").toInt(), 2 * n);
}

// The same with both workstations posting at full speed from threads of
// their own, each posting committed at once: the waits are real, and still
// every credit and debit reaches the balance.
TEST(LancamentosDuasEstacoes, TwoWorkstationsPostingFreelyLeaveTheBalanceOfTheCashBook)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    linhas::conta("001", "BANCO").grava(env.t);
    servidor.recebe(env);
    // One connection for each thread; the threads share only the total and the list of errors,
    // both guarded by the mutex.
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta()};

    constexpr int n = 50;
    std::mutex m;
    QStringList erros;
    qint64 esperado = 0;
    auto posta = [&](int e) {
        try {
            for (int i = 0; i < n; ++i) {
                // The two stations use different amounts: station 0 runs from 1.00 to 19.13 and
                // station 1 from 19.50 to 37.63. A lost posting would therefore change the total
                // by an amount that can be traced.
                const double v = 1 + (e * n + i) * 0.37;
                const bool credito = (i + e) % 3 != 0;
                kit::db::Transaction tr(estacoes[e].get());
                tr.setParams({"read_committed", "rec_version", "nowait"});
                L::lanca(tr, credito ? L::credito("001", v, kDia, "C", "1010", "") : L::debito("001", v, kDia, "D", "5010", ""));
                tr.commit();
                // Locked after the commit and only for the sum, so the mutex does not put the
                // postings in a queue and the database really sees them compete. An amount enters
                // the expected total only once it is stored.
                std::lock_guard<std::mutex> g(m);
                esperado += credito ? L::centavos(v) : -L::centavos(v);
            }
        } catch (const std::exception& x) {
            // An exception leaving a thread's function would end the whole program, so its text is
            // kept and reported after the joins. It also ends this station's loop, so the row
            // count at the end falls short too.
            std::lock_guard<std::mutex> g(m);
            erros << QString::fromUtf8(x.what());
        }
    };
    std::thread a(posta, 0), b(posta, 1);
    // Both threads must be finished before the expected total and the errors are read below
    // without the lock.
    a.join();
    b.join();
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), esperado);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SUM(CREDI) - SUM(DEBIT) FROM CAIXA").toDouble()), esperado);
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA"), QString::number(2 * n));
}

// A posting held up for longer than the tries is refused in Portuguese
// alone and leaves nothing; the server's own text goes to the program's
// log, dated; the one that held the account stands.
TEST(LancamentosDuasEstacoes, AnAccountHeldTooLongRefusesThePostingInPortuguese)
{
    QTemporaryDir pasta;
    const QString log = pasta.filePath("zuv_deposito.log");
    // Sends the program's log to a temporary folder, so the test reads only its own lines. The
    // previous path is returned and restored once the refusal has been logged.
    const QString logAnterior = data::defineCaminhoDoLog(log);
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    linhas::conta("001", "BANCO").com("SALDO", 10.0).grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    int esperas = 0;
    // This pause counts and does nothing else. The holder's transaction stays open, so each new
    // try meets the same lock until the tries run out.
    PausaDeTeste pausa([&](int) { ++esperas; });

    kit::db::Transaction ta(a.get());
    ta.setParams({"read_committed", "rec_version", "nowait"});
    // Left uncommitted on purpose: the changed balance keeps the row of account 001 locked while
    // the other workstation tries to post.
    L::lanca(ta, L::credito("001", 100, kDia, "A", "1010", ""));

    kit::db::Transaction tb(b.get());
    tb.setParams({"read_committed", "rec_version", "nowait"});
    const QString sentenca =
        QString::fromUtf8("A conta 001 está sendo movimentada por outra estação neste momento. Nada foi gravado. Tente novamente.");
    try {
        L::lanca(tb, L::debito("001", 30, kDia, "B", "5010", ""));
        ADD_FAILURE() << "posted over a held account";
    } catch (const data::Recusa& r) {
        // The exact comparison also shows that none of the server's own wording reaches the user.
        EXPECT_EQ(r.text(), sentenca);
    }
    data::defineCaminhoDoLog(logAnterior);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString registro = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d  ").match(registro).hasMatch()) << registro.toStdString();
    EXPECT_TRUE(registro.contains(sentenca + ": ")) << registro.toStdString();
    // Firebird may word the same situation as a lock conflict or as a deadlock, so either word is
    // accepted.
    EXPECT_TRUE(registro.contains("conflict", Qt::CaseInsensitive) || registro.contains("deadlock", Qt::CaseInsensitive))
        << registro.toStdString();
    // One newline in the whole file: the several tries leave a single entry, and a server message
    // of more than one line has been put on one.
    EXPECT_EQ(registro.count('\n'), 1);
    tb.rollback();
    ta.commit();
    // There is a pause between tries but none after the last, hence one less than the number of
    // tries.
    EXPECT_EQ(esperas, data::kTentativas - 1);
    // The opening 10 plus the holder's credit of 100; the refused debit of 30 has no part in it.
    // In the next check the sum of the debits is null and prints as nothing after the last bar.
    EXPECT_EQ(servidor.linha("SELECT SALDO FROM CONTAS"), "110");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), SUM(CREDI), SUM(DEBIT) FROM CAIXA"), "1 | 100 | ");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM LANDEB"), "0");
}

// A transfer takes the lower account code first whichever way the money
// goes: held up at account 001 by another workstation's posting, a transfer
// from 002 to 001 has not taken 002 yet, so a third workstation still moves
// 002 freely meanwhile.
TEST(LancamentosDuasEstacoes, ATransferTakesTheLowerAccountCodeFirstWhicheverWayItGoes)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    linhas::conta("001", "BANCO").com("SALDO", 1000.0).grava(env.t);
    linhas::conta("002", "CAIXA").com("SALDO", 1000.0).grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();

    auto aberta = std::make_unique<kit::db::Transaction>(a.get());
    aberta->setParams({"read_committed", "rec_version", "nowait"});
    // Holds account 001, the destination of the transfer below. A transfer that took its origin
    // first would already hold 002 by the time it had to wait here.
    L::lanca(*aberta, L::credito("001", 10, kDia, "A", "1010", ""));
    QStringList vistos;
    // Runs while the transfer waits for 001. The third workstation's update of 002 succeeds only
    // if the transfer does not hold that row yet; after recording the result, the first posting is
    // committed so the transfer can go on.
    PausaDeTeste pausa([&](int) {
        try {
            servidor.executa("UPDATE CONTAS SET SALDO = SALDO + 5 WHERE CONTA = '002'");
            vistos << "002 livre";
        } catch (const kit::db::Error&) {
            vistos << "002 tomada";
        }
        if (aberta) aberta->commit();
        aberta.reset();
    });
    kit::db::Transaction tr(b.get());
    tr.setParams({"read_committed", "rec_version", "nowait"});
    const L::TransferenciaGravada g = L::transfere(tr, {"002", "001", 100, kDia, "T", ""});
    tr.commit();
    // A single entry also shows that there was exactly one pause.
    EXPECT_EQ(vistos, QStringList{"002 livre"});
    // Account 002 ends at 1000 + 5 - 100 = 905.00 and 001 at 1000 + 10 + 100 = 1110.00. The 5 and
    // the 10 were stored by others during the wait, so the transfer must have worked from the
    // balances as they stood afterwards.
    EXPECT_EQ(L::centavos(g.origem.saldo), 90500);
    EXPECT_EQ(L::centavos(g.destino.saldo), 111000);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS WHERE CONTA = '001'").toDouble()), 111000);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS WHERE CONTA = '002'").toDouble()), 90500);
}

// Opposite transfers between two accounts at full speed, beside postings on
// each account, from four workstations: none is refused (each waits its
// turn at the first balance it needs) and both balances are exact.
TEST(LancamentosDuasEstacoes, OppositeTransfersRacingPostingsOnBothAccountsAreAllServed)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    linhas::conta("001", "BANCO").com("SALDO", 5000.0).grava(env.t);
    linhas::conta("002", "CAIXA").com("SALDO", 5000.0).grava(env.t);
    servidor.recebe(env);
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta(), servidor.conecta(),
                                                       servidor.conecta()};
    constexpr int n = 40;
    std::mutex m;
    QStringList erros;
    // Starts from the opening 5000.00 of each account, in cents.
    std::map<QString, qint64> esperado{{"001", 500000}, {"002", 500000}};
    auto trabalha = [&](int e) {
        for (int i = 0; i < n; ++i) {
            const double v = 1 + (e * n + i) * 0.13;
            kit::db::Transaction tr(estacoes[e].get());
            tr.setParams({"read_committed", "rec_version", "nowait"});
            // The try stands inside the loop, so a refusal does not stop the station: the
            // remaining postings still run and the list counts how many were refused.
            try {
                // 0 and 1 transfer in opposite directions; 2 and 3 post on one account each.
                const QString conta = e % 2 ? "002" : "001", outra = e % 2 ? "001" : "002";
                // Stations 0 and 1 cross each other, 001 to 002 and 002 to 001, which is the
                // pattern that would deadlock if each took its origin first. Stations 2 and 3 add
                // pressure on one account each.
                if (e < 2) L::transfere(tr, {conta, outra, v, kDia, "T", ""});
                else L::lanca(tr, i % 2 ? L::credito(conta, v, kDia, "C", "1010", "") : L::debito(conta, v, kDia, "D", "5010", ""));
                tr.commit();
                std::lock_guard<std::mutex> g(m);
                // Mirrors the call above: a transfer lowers one account and raises the other by
                // the same cents, while a posting moves its own account alone.
                if (e < 2) {
                    esperado[conta] -= L::centavos(v);
                    esperado[outra] += L::centavos(v);
                } else {
                    esperado[conta] += i % 2 ? L::centavos(v) : -L::centavos(v);
                }
            } catch (const std::exception& x) {
                // Ends the failed transaction before the next round, so it does not go on holding
                // an account the other stations need.
                if (tr.active()) tr.rollback();
                std::lock_guard<std::mutex> g(m);
                erros << QString::fromUtf8(x.what());
            }
        }
    };
    std::vector<std::thread> fios;
    for (int e = 0; e < 4; ++e) fios.emplace_back(trabalha, e);
    for (std::thread& f : fios) f.join();
    EXPECT_TRUE(erros.isEmpty()) << erros.size() << " refused: " << erros.join("\n").toStdString();
    for (const auto& [conta, centavos] : esperado) {
        SCOPED_TRACE(conta.toStdString());
        EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble()), centavos);
        // The opening balances were stored without a cash-book row behind them, so 5000 is added
        // to the sum of the rows before comparing.
        EXPECT_EQ(L::centavos(servidor.linha("SELECT 5000 + SUM(COALESCE(CREDI, 0)) - SUM(COALESCE(DEBIT, 0)) FROM CAIXA "
                                             "WHERE CONTA = :C",
                                             {{"C", conta}})
                                  .toDouble()),
                  centavos);
    }
    // A transfer writes two cash-book rows and a posting one: 2 stations x 40 x 2 = 160, plus 2 x
    // 40 = 80, makes 240.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA"), QString::number(2 * n * 2 + 2 * n));
}
