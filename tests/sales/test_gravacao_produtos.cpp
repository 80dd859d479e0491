// Saving a product and service document: what a save writes in each mode
// (a new quote and its family, an alteration, a quote turned into a cash or
// credit order, the payment terms redone), that a refusal or a failure at
// any write leaves nothing written, and two workstations saving at once.
#include "data/Counters.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/Documento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/GravacaoProdutos.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "support/DataEnv.h"
#include "support/BancoNoServidor.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestDb.h"


#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <mutex>
#include <thread>

using kit::db::Transaction;
using namespace sales;
namespace linhas = kit::test::linhas;

namespace {

const QStringList kNowait{"read_committed", "rec_version", "nowait"};

struct Gravar {
    Documento d;
    Contexto c;
};

Gravar novo(int usuario = 1)
{
    Gravar g;
    g.d.estado.modo = Modo::Novo;
    g.c.usuario = usuario;
    g.c.nomeUsuario = "MARIA";
    g.c.hoje = QDate(2024, 3, 15);
    g.c.tipo = TipoDocumento::Produtos;
    Cabecalho& h = g.d.cabecalho;
    h.codcli = "5";
    h.nomcli = "CONSTRUTORA ALFA";
    h.data = QDate(2024, 3, 15);
    h.vendedor = "CARLOS";
    h.obra = {"EDIFICIO SOL", "RUA A", "", "CENTRO", "VITORIA", "ES", "2733334444", "", "", ""};
    return g;
}

// The quote `codigo` altered (into an order when `tipoVenda` is given), as
// loaded now through `db`: with the header's change stamp read.
Gravar alteracao(kit::db::Connection& db, int codigo, const QString& tipoVenda = {})
{
    Gravar g = novo();
    g.d.estado.modo = Modo::Alteracao;
    g.d.cabecalho.codigo = codigo;
    {
        Transaction tr(&db);
        g.d.cabecalho.versao = versaoDoDocumento(tr, codigo);
        g.d.cabecalho.itens = carimboDosItens(tr, codigo);
        tr.commit();
    }
    g.d.cabecalho.baixado = !tipoVenda.isEmpty();
    g.d.cabecalho.tipoVenda = tipoVenda;
    g.d.cabecalho.tipoPagamento = tipoVenda.isEmpty() ? QString() : QStringLiteral("1");
    return g;
}

ResultadoGravacaoProdutos grava(kit::db::Connection& db, const Gravar& g)
{
    Transaction tr(&db);
    tr.setParams(kNowait);
    try {
        ResultadoGravacaoProdutos r = gravaDocumentoDeProdutos(tr, g.d, g.c);
        tr.commit();
        return r;
    } catch (...) {
        if (tr.active()) tr.rollback();
        throw;
    }
}

// A service row of user `u`: `qtde` × `preco` of product 8.
void linha(kit::db::Connection& db, int u, double qtde, double preco, int iVendas = 0)
{
    linhas::itemDeTrabalho(static_cast<int>(db.generatorValue("GEN_X_MOVITEMP_ID")), u, "8", "PIA, INOX", qtde)
        .com("PRECO_UNIT", preco)
        .com("TOTAL_VISTA", qtde * preco)
        .com("LINHA", "3")
        .com("UN", "UN")
        .com("I_VENDAS", iVendas == 0 ? QVariant() : QVariant(iVendas))
        .grava(db);
}

// What `sql` reads at workstation `db` now: a row a line, columns by "|".
QString lido(kit::db::Connection& db, const QString& sql)
{
    Transaction tr(&db);
    kit::db::Query q(&db, &tr);
    q.setSql(sql);
    QStringList s;
    for (q.open(); !q.eof(); q.next()) {
        QStringList c;
        for (int i = 0; i < q.fieldCount(); ++i) c << q.field(i).asString();
        s << c.join('|');
    }
    q.close();
    tr.commit();
    return s.join('\n');
}

struct GravacoesDeProdutos : ::testing::Test {
    kit::test::TestDb t;

    GravacoesDeProdutos()
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90").grava(t);
        linhas::cliente(6, "BALCAO").com("CLI_CPF", "000.000.000-00").grava(t);
        linhas::produto(8, "PIA INOX").com("LINHA", "3").com("COMISSAO1", 5).com("VL_VENDA", 100).grava(t);
        linhas::funcionario(1, "CARLOS").grava(t);
        linhas::arquiteto(2, "BEATRIZ").grava(t);
        kit::test::codificador(t, "VENDAS", 40);
        t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', IND_SER = '0', IPI = 0, OSI = '0', "
               "LIMITE_C1 = 5, LIMITE_C2 = 10, LIMITE_C3 = 15, LIMITE_C4 = 20, LIMITE_C5 = 25, "
               "REDUTOR_1 = 0, REDUTOR_2 = 0, REDUTOR_3 = 0, REDUTOR_4 = 0, REDUTOR_5 = 0",
               {{"C", QString(40, 'N')}});
    }

    ResultadoGravacaoProdutos grava(const Gravar& g) { return ::grava(t.db(), g); }
    Gravar alteracao(int codigo, const QString& tipoVenda = {}) { return ::alteracao(t.db(), codigo, tipoVenda); }
    void linha(int u, double qtde, double preco, int iVendas = 0) { ::linha(t.db(), u, qtde, preco, iVendas); }
    int cod1() { return static_cast<int>(t.db().generatorValue("GEN_X_MOVITEMP_ID")); }

    QString uma(const QString& sql, const QVariantMap& p = {})
    {
        QStringList s;
        for (const QVariantList& r : t.rows(sql, p)) {
            QStringList c;
            for (const QVariant& v : r) c << (v.isNull() ? QStringLiteral("-") : v.toString());
            s << c.join('|');
        }
        return s.join('\n');
    }
    // Everything a save may write, as one text to compare before and after.
    QString tudo()
    {
        QStringList s;
        for (const char* sql :
             {"select * from MOVIMENTO order by CODIGO", "select * from MOVIMENTO1 order by I_VENDAS",
              "select COD1, PRECO_UNIT, DESCRICAO, TOTAL_VISTA, QTDE_M2 from X_MOVITEMP order by COD1",
              "select * from CODIFICADOR", "select * from CONTASR order by CODIGO",
              "select * from COMISSOES order by CODIGO", "select * from COMIARQ order by CODIGO",
              "select count(*) from CHAPA"})
            s << uma(sql);
        return s.join('\n');
    }
};

}  // namespace

TEST_F(GravacoesDeProdutos, ANewQuoteAndItsFamilyOfCopies)
{
    t.exec("update PARAM set IPI = 10");
    // A stone row (IPI on its total before the save) and a service row.
    linhas::itemDeTrabalho(cod1(), 1, "8", "GRANITO", 1)
        .com("LINHA", "1").com("UN", "M2").com("COMPRIMENTO", 2).com("LARGURA", 1).com("PRECO_UNIT", 100)
        .com("TOTAL_VISTA", 200).com("DESCRICAO1", QString(80, 'D')).com("TIPO_ITEM", "X").com("QTDE_E", 3)
        .grava(t);
    linha(1, 2, 50);
    Gravar g = novo();
    g.d.cabecalho.arquiteto = "BEATRIZ";
    g.d.cabecalho.indComissaoArquiteto = 10;
    g.d.totais.desconto = 30;
    const ResultadoGravacaoProdutos q = grava(g);
    ASSERT_GT(q.codigo, 1000000);
    // Gross-up: 200 / 0.9 = 222.22 and 100 / 0.9 = 111.11; IPI 10 % of 200.
    EXPECT_EQ(uma("select TIPO, TIPO_V, VALOR, IPI, DESCONTO, COMISSAO_ARQ, COMISSAO_VEN, CF, SITUACAO, ID, "
                  "N_ORIGEM, S_ORIGEM, ORC_ORIGEM, CONTRATO, OBRA, CIDADE, USUARIO, VENDEDOR, REP_COM, ARQUITETO "
                  "from MOVIMENTO"),
              QString("1|-|323.33|20|30|30.33|13.65|-303.33|Não Terceirizado|-|%1|0|%1/0|-|EDIFICIO SOL|VITORIA|"
                      "MARIA|CARLOS|CARLOS|BEATRIZ")
                  .arg(q.codigo));
    // Every item carries the document's commission; the marks of the work
    // rows do not go into a new document; DESCRICAO1 goes whole (its column takes 120).
    EXPECT_EQ(uma("select N_VENDAS, TIPO, TIPO_ITEM, TOTAL_VISTA, COMISSAO_VISTA, COMISSAO_PRAZO, OS, QTDE_E, "
                  "char_length(DESCRICAO1) from MOVIMENTO1 order by I_VENDAS"),
              QString("%1|1|1|222.22|13.65|13.65|-|-|80\n%1|1|3|111.11|13.65|13.65|-|-|-").arg(q.codigo));
    EXPECT_GT(t.scalar("select min(I_VENDAS) from MOVIMENTO1").toLongLong(), 1000000000);
    EXPECT_EQ(uma("select TOTAL_VISTA from X_MOVITEMP order by COD1"), "222.22\n111.11");
    EXPECT_EQ(uma("select count(*) from CONTASR"), "0");
    EXPECT_EQ(q.totais.totalVendas, 333.33);

    // Copies of the quote: numbered 1, 2 in its family; a copy of a quote
    // outside any family starts one of its own at 1.
    linhas::documentoDeProdutos(50, "1", "5", "CONSTRUTORA ALFA").grava(t);
    const struct {
        int origem;
        QString familia;
        bool atualizada;
    } copias[] = {{q.codigo, QString("%1|1|%1/1").arg(q.codigo), false},
                  {q.codigo, QString("%1|2|%1/2").arg(q.codigo), true},
                  {50, "50|1|50/1", false}};
    for (const auto& k : copias) {
        Gravar c = novo();
        c.d.estado.copiaOrcamento = "1";
        c.d.estado.documentoOrigem = QString::number(k.origem);
        if (k.atualizada) c.d.estado.copiaAtualizada = "1";
        const int codigo = grava(c).codigo;
        EXPECT_EQ(uma("select N_ORIGEM, S_ORIGEM, ORC_ORIGEM from MOVIMENTO where CODIGO = :C", {{"C", codigo}}),
                  k.familia);
        if (k.atualizada) {
            // Priced again from the registry (no service: its sale price),
            // the description after its comma renamed; the work rows too.
            EXPECT_EQ(uma("select PRECO_UNIT, DESCRICAO, TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :C "
                          "order by I_VENDAS",
                          {{"C", codigo}}),
                      "100|GRANITO|200\n100|PIA, PIA INOX|200");
            EXPECT_EQ(uma("select PRECO_UNIT, DESCRICAO from X_MOVITEMP order by COD1"),
                      "100|GRANITO\n100|PIA, PIA INOX");
        }
    }
}

// A save rewrites only the work rows whose figures or key it changes: a
// row that already holds what was saved stays as it is, a row repriced at
// the window takes its new total, and a row without its cost takes it.
TEST_F(GravacoesDeProdutos, ASaveAgainRewritesOnlyTheWorkRowsItChanges)
{
    for (double preco : {50, 30, 70}) linha(1, 1, preco);
    const ResultadoGravacaoProdutos q = grava(novo());
    const QStringList cod1 = uma("select COD1 from X_MOVITEMP order by COD1").split('\n');
    ASSERT_EQ(cod1.size(), 3);
    const auto versao = [&](const QString& k) {
        return uma("select RDB$RECORD_VERSION from X_MOVITEMP where COD1 = :K", {{"K", k}});
    };
    t.exec("update X_MOVITEMP set PRECO_UNIT = 40 where COD1 = :K", {{"K", cod1[1]}});
    t.exec("update X_MOVITEMP set PR_CUSTO = null where COD1 = :K", {{"K", cod1[2]}});
    const QString antes = versao(cod1[0]);

    grava(alteracao(q.codigo));
    EXPECT_EQ(versao(cod1[0]), antes);
    EXPECT_EQ(uma("select TOTAL_VISTA, PR_CUSTO from X_MOVITEMP order by COD1"), "50|0\n40|0\n70|0");
    EXPECT_EQ(uma("select TOTAL_VISTA from MOVIMENTO1 order by TOTAL_VISTA"), "40\n50\n70");
}

// A loaded quote altered, then turned into a cash order: the loaded rows
// keep their keys and what was measured and marked on them; the order takes
// a contract number and its receivables; an order is not altered again.
TEST_F(GravacoesDeProdutos, AnAlterationKeepsTheLoadedItemsThenTheQuoteBecomesACashOrder)
{
    linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").com("TIPO_V", QVariant()).grava(t);
    linhas::itemDeDocumento(1000000101, 41, "8", "PIA", 1).com("ID", QVariant()).com("OS", "G").com("OC", "X")
        .com("QTDE_E", 1).com("LARGURA_E", 0.6).grava(t);
    linhas::itemDeDocumento(1000000102, 41, "8", "PIA", 1).com("ID", QVariant()).grava(t);
    // The work rows as the load left them (OS in TIPO_ITEM), the second
    // stored item removed, and a new row.
    linhas::itemDeTrabalho(cod1(), 1, "8", "PIA", 1).com("I_VENDAS", 1000000101).com("TIPO_ITEM", "G")
        .com("QTDE_E", 1).com("LARGURA_E", 0.6).com("PRECO_UNIT", 100).com("LINHA", "3").grava(t);
    linha(1, 1, 300, 5);   // a new row with the small number item entry gives
    linha(1, 1, 20, 1000000101);   // a copy of the loaded row carries its key too

    grava(alteracao(41));
    EXPECT_EQ(uma("select I_VENDAS, OS, OC, QTDE_E, LARGURA_E, TOTAL_VISTA from MOVIMENTO1 order by TOTAL_VISTA"),
              uma("select I_VENDAS, '-', '-', '-', '-', TOTAL_VISTA from X_MOVITEMP where COD1 = 3") + "\n" +
                  "1000000101|G|X|1|0.6|100\n" +
                  uma("select I_VENDAS, '-', '-', '-', '-', TOTAL_VISTA from X_MOVITEMP where COD1 = 2"));
    // The work rows now carry the keys of the items they became.
    EXPECT_EQ(uma("select count(distinct I_VENDAS) from X_MOVITEMP where I_VENDAS > 1000000000"), "3");
    EXPECT_EQ(uma("select TIPO, VALOR, CONTRATO from MOVIMENTO"), "1|420|-");
    EXPECT_EQ(t.scalar("select VENDAS from CODIFICADOR").toInt(), 40);

    Gravar pedido = alteracao(41, kVendaAVista);
    pedido.d.cabecalho.arquiteto = "BEATRIZ";
    pedido.d.cabecalho.indComissaoArquiteto = 10;
    const ResultadoGravacaoProdutos r = grava(pedido);
    EXPECT_EQ(r.contrato, 41);
    EXPECT_EQ(uma("select TIPO, TIPO_V, TIPO_PGTO, CONTRATO, VALOR, COMISSAO_ARQ, COMISSAO_VEN from MOVIMENTO"),
              "2|1|1|41|466.66|46.67|21");
    EXPECT_EQ(uma("select distinct TIPO from MOVIMENTO1"), "2");
    EXPECT_EQ(uma("select C_VENDA, SEQU, VALOR_PA from CONTASR"), "41|1|466.66");
    // The loaded rows kept their keys through both saves.
    EXPECT_EQ(uma("select count(*) from MOVIMENTO1 m join X_MOVITEMP x on x.I_VENDAS = m.I_VENDAS"), "3");
    EXPECT_EQ(uma("select CODVEN, COMISSAO_ARQ from COMISSOES"), "1|21");
    EXPECT_EQ(uma("select CODVEN, COMISSAO_ARQ from COMIARQ"), "2|46.67");

    // Now an order: altering it again is refused and writes nothing.
    const QString antes = tudo();
    try {
        grava(alteracao(41));
        ADD_FAILURE() << "an order is no longer the quote it was";
    } catch (const data::Recusa& e) {
        EXPECT_EQ(e.text(), kDocumentoAlterado);
    }
    EXPECT_EQ(tudo(), antes);
}

// A quote turned into a credit order: the document's plan and the down
// payment are what the order is owed. Then its payment terms are redone in
// cash: only its kind, its form and its receivables.
TEST_F(GravacoesDeProdutos, ACreditOrderOwesItsPlanAndRedoingTheTermsChangesOnlyThem)
{
    linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").grava(t);
    linha(1, 3, 100);
    Gravar g = alteracao(41, kVendaAPrazo);
    for (int i = 1; i <= 2; ++i) g.d.parcelas.push_back({QString::number(i), QDate(2024, 4, 15).addMonths(i - 1), 100});
    g.d.totais.entrada = 100;
    g.d.totais.totalParcelas = 200;
    const ResultadoGravacaoProdutos salvo = grava(g);
    EXPECT_EQ(uma("select TIPO_V, VALOR, CF, CONTRATO from MOVIMENTO"), "2|300|-100|41");
    EXPECT_EQ(uma("select SEQU, VALOR_PA from CONTASR order by SEQU"), "0|100\n1|100\n2|100");
    EXPECT_EQ(uma("select sum(COMISSAO_ARQ) from COMISSOES"), "15");

    const QString itens = uma("select * from MOVIMENTO1 order by I_VENDAS");
    Gravar refaz = novo();
    refaz.d.estado.modo = Modo::Pagamento;
    refaz.d.cabecalho.codigo = 41;
    // The order as the save left it on screen.
    refaz.d.cabecalho.versao = salvo.versao;
    refaz.d.cabecalho.recebiveis = salvo.recebiveis;
    refaz.d.cabecalho.baixado = true;
    refaz.d.cabecalho.tipoVenda = kVendaAVista;
    refaz.d.cabecalho.tipoPagamento = "7";
    refaz.d.cabecalho.vendedor = "OUTRO";   // nothing else of the header is written
    grava(refaz);
    EXPECT_EQ(uma("select TIPO_V, TIPO_PGTO, VALOR, CF, VENDEDOR from MOVIMENTO"), "1|7|300|-100|CARLOS");
    EXPECT_EQ(uma("select SEQU, VALOR_PA, FPGTO from CONTASR order by SEQU"), "1|300|7");
    EXPECT_EQ(uma("select sum(COMISSAO_ARQ) from COMISSOES"), "15");
    EXPECT_EQ(uma("select * from MOVIMENTO1 order by I_VENDAS"), itens);
}

TEST_F(GravacoesDeProdutos, TheChecksBeforeTheConfirmation)
{
    const QString endereco = QString(40, 'N');
    const QString semEndereco = QString(29, 'N') + "V";
    struct Caso {
        const char* nome;
        bool pedido;
        QString tipoVenda;
        std::optional<QString> cpf;
        QString cidade, controle;
        RecusaPrevia recusa;
    };
    const Caso casos[] = {
        {"quote on cash, placeholder", false, kVendaAVista, "11.111.111/1111-11", "VITORIA", endereco,
         RecusaPrevia::Nenhuma},
        {"quote on credit, placeholder", false, kVendaAPrazo, "111.111.111-11", "VITORIA", endereco,
         RecusaPrevia::CadastroIncompleto},
        {"order, placeholder", true, kVendaAVista, "00.000.000/0000-00", "VITORIA", endereco,
         RecusaPrevia::CadastroIncompleto},
        {"order, client not found", true, kVendaAVista, std::nullopt, "VITORIA", endereco, RecusaPrevia::Nenhuma},
        {"order, no kind", true, "", "1", "VITORIA", endereco, RecusaPrevia::FormaDePagamento},
        {"order, no city", true, kVendaAPrazo, "1", "", endereco, RecusaPrevia::EnderecoDaObra},
        {"order, no city, not asked", true, kVendaAPrazo, "1", "", semEndereco, RecusaPrevia::Nenhuma},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Gravar g = novo();
        g.d.cabecalho.baixado = k.pedido;
        g.d.cabecalho.tipoVenda = k.tipoVenda;
        g.d.cabecalho.obra.cidade = k.cidade;
        EXPECT_EQ(recusaAntesDeConfirmar(g.d, k.cpf, k.controle), k.recusa);
    }
}

// Each refusal of the save itself leaves nothing written, the work rows as
// they were included.
TEST_F(GravacoesDeProdutos, ARefusalWritesNothing)
{
    linhas::documentoDeProdutos(41, "1", "6", "BALCAO").grava(t);
    linha(1, 1, 100);
    // Rows no window would have written: a quantity past its column, and
    // one so small it would be stored as none.
    linha(3, 99999999999, 1);
    linha(4, 0.0004, 250);
    struct Caso {
        const char* nome;
        std::function<void(Gravar&)> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"client not found", [](Gravar& g) { g.d.cabecalho.codcli = "99"; }, kClienteNaoLocalizado},
        {"no client number", [](Gravar& g) { g.d.cabecalho.codcli = "X"; }, kClienteNaoLocalizado},
        {"credit order, walk-in client",
         [this](Gravar& g) {
             g = alteracao(41, kVendaAPrazo);
             g.d.cabecalho.codcli = "6";
         },
         kCompletarCadastro},
        {"nothing to save", [](Gravar& g) { g.c.usuario = 2; }, kNadaAGravar},
        {"architect at 100 %", [](Gravar& g) { g.d.cabecalho.indComissaoArquiteto = 100; },
         kPercentualArquitetoInvalido},
        {"credit order without a plan", [this](Gravar& g) { g = alteracao(41, kVendaAPrazo); },
         kObrigatorioGerarParcelas},
        {"quantity past its column", [](Gravar& g) { g.c.usuario = 3; },
         "Item \"PIA, INOX\": O campo \"Qtde\" passa do maior valor que se pode gravar: 9.999.999,99."},
        {"quantity below its precision", [](Gravar& g) { g.c.usuario = 4; },
         "Item \"PIA, INOX\": O campo \"Qtde\" aceita até 2 casas decimais (o menor valor é 0,01)."},
    };
    const QString antes = tudo();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Gravar g = novo();
        g.d.cabecalho.indComissaoArquiteto = 10;   // the work rows would change
        k.prepara(g);
        try {
            grava(g);
            ADD_FAILURE() << "refused";
        } catch (const data::Recusa& e) {
            EXPECT_EQ(e.text(), k.mensagem);
        }
        EXPECT_EQ(tudo(), antes);
    }
}

// A statement made to fail at each write of a quote turned into an order:
// nothing is written.
TEST_F(GravacoesDeProdutos, AFailureAtAnyWriteOfTheSaveWritesNothing)
{
    linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").grava(t);
    linhas::itemDeDocumento(1000000101, 41, "8", "PIA", 1).com("ID", QVariant()).grava(t);
    linha(1, 1, 100, 1000000101);
    linha(1, 2, 100);
    kit::test::FalhaProvocada falhas(
        t, {"CODIFICADOR", "MOVIMENTO", "MOVIMENTO1", "X_MOVITEMP", "CONTASR", "COMISSOES", "COMIARQ"});
    Gravar g = alteracao(41, kVendaAVista);
    g.d.cabecalho.arquiteto = "BEATRIZ";
    g.d.cabecalho.indComissaoArquiteto = 10;
    const QString antes = tudo();
    falhas.emCada([&] {
        try {
            grava(g);
            ADD_FAILURE() << "the step should have failed";
        } catch (const kit::db::Error& e) {
            EXPECT_TRUE(QString(e.what()).contains("falha provocada")) << e.what();
        }
        EXPECT_EQ(tudo(), antes);
    });
    grava(g);
    for (const char* tabela : {"CONTASR", "COMISSOES", "COMIARQ"})
        EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt(), 1) << tabela;
}

// Two workstations over the shared server, each saving in its own "nowait"
// transaction while the other's save is still open: the first one's commit
// is what the second one's retry waits for.
TEST(GravacaoDeProdutosEntreEstacoes, ContractNumbersFamilyNumbersAndOneConversionOfAQuote)
{
    kit::test::BancoNoServidor banco;
    if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    auto a = banco.cria();
    auto b = banco.conecta();
    linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90").grava(*a);
    linhas::produto(8, "PIA INOX").grava(*a);
    linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").com("N_ORIGEM", 41).com("S_ORIGEM", 0).grava(*a);
    linhas::documentoDeProdutos(42, "1", "5", "CONSTRUTORA ALFA").grava(*a);
    {
        Transaction tr(a.get());
        kit::db::Query q(a.get(), &tr);
        q.setSql("update CODIFICADOR set VENDAS = 300");
        q.execSql();
        tr.commit();
    }
    linha(*a, 1, 1, 100);
    linha(*a, 2, 1, 200);
    auto leitura = [&](const QString& sql) { return lido(*b, sql); };

    // The first save is held open; the second one's first retry lets it end.
    Transaction ta(a.get()), tb(b.get());
    ta.setParams(kNowait);
    tb.setParams(kNowait);
    auto fimDaPrimeira = [&](int) {
        if (ta.active()) ta.commit();
    };
    // The counter's tries pause where every held row's do: one pause set,
    // and the one it replaced put back at the end, so that no later test
    // pauses into this test's gone transactions.
    const auto pausa = data::definePausaReintento(fimDaPrimeira);
    struct Repoe {
        std::function<void()> f;
        ~Repoe() { f(); }
    } repoe{[&] { data::definePausaReintento(pausa); }};
    auto emParalelo = [&](const Gravar& primeira, const Gravar& segunda) {
        ta.start();
        tb.start();
        const ResultadoGravacaoProdutos r1 = gravaDocumentoDeProdutos(ta, primeira.d, primeira.c);
        try {
            const ResultadoGravacaoProdutos r2 = gravaDocumentoDeProdutos(tb, segunda.d, segunda.c);
            tb.commit();
            if (ta.active()) ta.commit();
            return std::make_pair(r1, std::optional<ResultadoGravacaoProdutos>(r2));
        } catch (...) {
            tb.rollback();
            if (ta.active()) ta.commit();
            throw;
        }
    };

    // Two quotes turned into orders at once: two contract numbers.
    Gravar de41 = alteracao(*a, 41, kVendaAVista), de42 = alteracao(*b, 42, kVendaAVista);
    de42.c.usuario = 2;
    const auto [p41, p42] = emParalelo(de41, de42);
    EXPECT_EQ(p41.contrato, 301);
    EXPECT_EQ(p42->contrato, 302);
    EXPECT_EQ(leitura("select CODIGO, CONTRATO from MOVIMENTO where CODIGO in (41, 42) order by CODIGO"),
              "41|301\n42|302");

    // One quote turned into an order twice: the second is told, and writes nothing.
    linhas::documentoDeProdutos(43, "1", "5", "CONSTRUTORA ALFA").grava(*a);
    Gravar de43 = alteracao(*a, 43, kVendaAVista), outra43 = alteracao(*b, 43, kVendaAVista);
    outra43.c.usuario = 2;
    try {
        emParalelo(de43, outra43);
        ADD_FAILURE() << "the quote was already an order";
    } catch (const data::Recusa& e) {
        EXPECT_EQ(e.text(), kDocumentoAlterado);
    }
    EXPECT_EQ(leitura("select CONTRATO from MOVIMENTO where CODIGO = 43"), "303");
    EXPECT_EQ(leitura("select count(*), sum(VALOR_PA) from CONTASR where C_VENDA = 43"), "1|100");
    EXPECT_EQ(leitura("select VENDAS from CODIFICADOR"), "303");

    // Two copies of one quote made at once: numbers 1 and 2 of its family.
    linhas::documentoDeProdutos(44, "1", "5", "CONSTRUTORA ALFA").com("N_ORIGEM", 44).com("S_ORIGEM", 0).grava(*a);
    Gravar copia1 = novo(1), copia2 = novo(2);
    for (Gravar* g : {&copia1, &copia2}) {
        g->d.estado.copiaOrcamento = "1";
        g->d.estado.documentoOrigem = "44";
    }
    const auto [c1, c2] = emParalelo(copia1, copia2);
    EXPECT_EQ(c1.familia.texto, "44/1");
    EXPECT_EQ(c2->familia.texto, "44/2");
    EXPECT_EQ(leitura("select S_ORIGEM from MOVIMENTO where N_ORIGEM = 44 order by S_ORIGEM"), "0\n1\n2");
    b->close();
    a->close();
}

// One quote loaded at two workstations and altered at both: the first save
// stands, the other is refused with nothing of its stale load written, one
// after the other as when both saves are open at once; loaded again, the
// second workstation's alteration goes through.
TEST(GravacaoDeProdutosEntreEstacoes, AQuoteAlteredAtTwoWorkstationsKeepsTheFirstSaveAndRefusesTheStaleOne)
{
    kit::test::BancoNoServidor banco;
    if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    auto a = banco.cria();
    auto b = banco.conecta();
    linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90").grava(*a);
    linhas::produto(8, "PIA INOX").com("LINHA", "3").grava(*a);
    linha(*a, 1, 1, 100);   // workstation A's list: one sink of 100
    linha(*a, 2, 2, 100);   // B's: two
    auto leitura = [&](const QString& sql) { return lido(*b, sql); };
    auto falha = [](const std::function<void()>& f) -> QString {
        try {
            f();
        } catch (const data::Recusa& r) {
            return r.text();
        }
        return {};
    };

    const struct {
        const char* nome;
        bool aoMesmoTempo;   // A's save still open when B saves
    } casos[] = {{"one after the other", false}, {"at once", true}};
    int quote = 40;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ++quote;
        linhas::documentoDeProdutos(quote, "1", "5", "CONSTRUTORA ALFA").com("VALOR", 50).grava(*a);
        Gravar deA = alteracao(*a, quote), deB = alteracao(*b, quote);
        deB.c.usuario = 2;
        Transaction ta(a.get()), tb(b.get());
        ta.setParams(kNowait);
        tb.setParams(kNowait);
        // B's save waits for the header A's open save holds: A commits at
        // B's first retry.
        const auto pausa = data::definePausaReintento([&](int) {
            if (ta.active()) ta.commit();
        });
        struct Repoe {
            data::PausaReintento p;
            ~Repoe() { data::definePausaReintento(p); }
        } repoe{pausa};
        ta.start();
        gravaDocumentoDeProdutos(ta, deA.d, deA.c);
        if (!caso.aoMesmoTempo) ta.commit();
        tb.start();
        EXPECT_EQ(falha([&] { gravaDocumentoDeProdutos(tb, deB.d, deB.c); }), kDocumentoAlterado);
        tb.rollback();
        if (ta.active()) ta.commit();
        EXPECT_EQ(leitura(QString("select VALOR from MOVIMENTO where CODIGO = %1").arg(quote)), "100")
            << "A's alteration stands";
        EXPECT_EQ(leitura(QString("select sum(QTDE) from MOVIMENTO1 where N_VENDAS = %1").arg(quote)), "1.00");

        // Loaded again, B's alteration is saved over A's.
        deB = alteracao(*b, quote);
        deB.c.usuario = 2;
        tb.start();
        gravaDocumentoDeProdutos(tb, deB.d, deB.c);
        tb.commit();
        EXPECT_EQ(leitura(QString("select VALOR from MOVIMENTO where CODIGO = %1").arg(quote)), "200");
        EXPECT_EQ(leitura(QString("select sum(QTDE) from MOVIMENTO1 where N_VENDAS = %1").arg(quote)), "2.00");
    }
    b->close();
    a->close();
}

// Eight workstations turning quotes into orders at the same moment, fifteen
// each, every one in its own "nowait" transaction: none is refused, and no
// two orders share a contract number. The counter row is drawn last in each
// save, so a conversion waits for the others only while they commit.
TEST(GravacaoDeProdutosEntreEstacoes, EightWorkstationsConvertingAtOnceAreAllServed)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    constexpr int estacoes = 8, rodadas = 15;
    kit::test::DataEnv env(kit::test::Start::Nothing);
    linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90").grava(env.t);
    linhas::produto(8, "PIA INOX").com("LINHA", "3").com("COMISSAO1", 5).grava(env.t);
    kit::test::codificador(env.t, "VENDAS", 300);
    auto quote = [](int e, int r) { return 1000 + 100 * e + r; };
    for (int e = 1; e <= estacoes; ++e) {
        linha(env.t.db(), e, 1, 100);
        for (int r = 0; r < rodadas; ++r)
            linhas::documentoDeProdutos(quote(e, r), "1", "5", "CONSTRUTORA ALFA").grava(env.t);
    }
    servidor.recebe(env);
    std::vector<std::unique_ptr<kit::db::Connection>> conexoes;
    for (int e = 0; e < estacoes; ++e) conexoes.push_back(servidor.conecta());

    std::mutex m;
    QStringList recusas;
    std::latch largada(estacoes);
    auto converte = [&](int e) {
        largada.arrive_and_wait();
        for (int r = 0; r < rodadas; ++r) {
            Gravar g = alteracao(*conexoes[e - 1], quote(e, r), kVendaAVista);
            g.c.usuario = e;
            Transaction tr(conexoes[e - 1].get());
            tr.setParams(kNowait);
            try {
                gravaDocumentoDeProdutos(tr, g.d, g.c);
                tr.commit();
            } catch (const std::exception& x) {
                if (tr.active()) tr.rollback();
                std::lock_guard<std::mutex> trava(m);
                recusas << QString("%1: %2").arg(quote(e, r)).arg(QString::fromUtf8(x.what()));
            }
        }
    };
    std::vector<std::thread> ts;
    for (int e = 1; e <= estacoes; ++e) ts.emplace_back(converte, e);
    for (std::thread& t : ts) t.join();

    EXPECT_TRUE(recusas.isEmpty()) << recusas.size() << " refused:\n" << recusas.join("\n").toStdString();
    const int n = estacoes * rodadas;
    EXPECT_EQ(servidor.linha("select count(*), count(distinct CONTRATO), min(CONTRATO), max(CONTRATO) from MOVIMENTO "
                             "where TIPO = '2'"),
              QString("%1 | %1 | 301 | %2").arg(n).arg(300 + n));
    EXPECT_EQ(servidor.linha("select VENDAS from CODIFICADOR"), QString::number(300 + n));
    EXPECT_EQ(servidor.linha("select count(*) from CONTASR"), QString::number(n)) << "each order its receivable";
}
