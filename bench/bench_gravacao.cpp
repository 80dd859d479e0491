// Saving a slab document over 100,000 slabs: a quote of 200 slabs saved new
// and then altered into a 24-instalment order with a seller and an
// architect, in one transaction (VendaDeChapas.h), beside isql-fb running the
// same writes raw; each of those two saves alone, as the slab window makes
// them (the quote saved; the saved quote turned into an order); the three
// again with the database's writes not waiting for the disk, and the two
// saves each committed on slabs of their own, as the depot makes them; the
// schedule alone beside its raw inserts; and a product quote of 500 rows
// turned into a 12-instalment credit order, in one transaction beside its raw
// statements, and as two saves each committed. Every save timed fails the
// run when it changed other rows than its raw statements change.
#include "Bancadas.h"
#include "BenchSupport.h"
#include "VendaDeChapas.h"

#include "sales/Gravacao.h"
#include "sales/GravacaoProdutos.h"
#include "sales/Parcelas.h"
#include "sales/Recebiveis.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace {

// What a save is given: the document as a window holds it, and its context.
struct Gravar {
    sales::Documento d;
    sales::Contexto c;
};

}  // namespace

namespace {

const int kSlabs = bench::vezes(100000);
// The quote's slabs and the product quote's rows: a tenth in a small run.
const int kQuote = bench::pequena() ? 20 : 200;
const int kRuns = bench::rodadas(5);
constexpr int kParcelas = 24;
const int kLinhasProdutos = bench::pequena() ? 50 : 500;
constexpr int kParcelasProdutos = 12;

// The scratch database's writes made to wait for the disk at each page
// (forced writes, as the depot's own database has them) or not, with this
// process's attachment closed meanwhile. The saves measured both ways show
// how much of a save is the engine writing its pages to the disk.
void esperaODisco(bench::ScratchDb& s, bool espera)
{
    s.db().close();
    QProcess gfix;
    gfix.start("gfix", {"-write", espera ? "sync" : "async", s.path(), "-user", "SYSDBA", "-password", "masterkey"});
    if (!gfix.waitForFinished(60000) || gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0)
        bench::falha(QStringLiteral("gfix -write não rodou: ") + QString::fromLocal8Bit(gfix.readAllStandardError()));
    s.db().open();
}


}  // namespace

ZUV_BANCADA(gravacao)
{
    bench::ScratchDb s;
    std::printf("filling %d slabs: %.0f ms\n", kSlabs,
                bench::timeMs([&] { bench::fillSlabs(s, kSlabs); }));
    // One set of slabs for the saves rolled back, and one more for each save
    // committed (the first only checks).
    bench::numeraChapas(s.db(), kQuote, 2 + kRuns);
    bench::listaDeChapas(s.db(), kQuote);
    std::vector<sales::Parcela> plano;
    for (int k = 1; k <= kParcelas; ++k)
        plano.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2024, 4, 15), k), 2500});
    std::fflush(stdout);
    // What each save must change (VendaDeChapas.h), both in one transaction.
    const bench::Mudancas linhasDoOrcamento = bench::linhasDoOrcamento(kQuote);
    const bench::Mudancas linhasDaConversao = bench::linhasDaConversao(kQuote, kParcelas);
    const bench::Mudancas linhasDasDuas = linhasDoOrcamento + linhasDaConversao;
    bench::salvaEConverte(s.db(), kQuote, kParcelas, true);
    const bench::Medida ms = bench::medeEscrita(s.db(), "gravar e converter", kRuns, linhasDasDuas,
                                                [&] { bench::salvaEConverte(s.db(), kQuote, kParcelas, false); });

    // Each save alone, as the window makes them: a new quote, rolled back;
    // then the quote saved once for good and turned into an order, rolled
    // back. The conversion is measured last: the saved quote holds the
    // slabs from here on.
    bench::salvaOrcamento(s.db(), kQuote, true);
    const bench::Medida msOrcamento = bench::medeEscrita(s.db(), "gravar o orçamento", kRuns, linhasDoOrcamento,
                                                         [&] { bench::salvaOrcamento(s.db(), kQuote, false); });
    s.db().close();
    const double rawOrcamento = bench::isqlMedianMs(s.path(), bench::sqlSalva(kQuote, 999999), kRuns);
    const double rawMs = bench::isqlMedianMs(s.path(), bench::sqlSalvaEConverte(kQuote, kParcelas, 999999), kRuns);
    s.db().open();
    esperaODisco(s, false);
    const double msSemDisco =
        bench::medeEscrita(s.db(), "gravar e converter, sem esperar o disco", kRuns, linhasDasDuas, [&] {
            bench::salvaEConverte(s.db(), kQuote, kParcelas, false);
        }).ms;
    const double msOrcamentoSemDisco =
        bench::medeEscrita(s.db(), "gravar o orçamento, sem esperar o disco", kRuns, linhasDoOrcamento, [&] {
            bench::salvaOrcamento(s.db(), kQuote, false);
        }).ms;
    esperaODisco(s, true);
    const bench::Orcamento orcamento = bench::gravaOrcamento(s.db());
    bench::converte(s.db(), orcamento, kQuote, kParcelas, true);
    const bench::Medida msConversao =
        bench::medeEscrita(s.db(), "converter o orçamento em pedido", kRuns, linhasDaConversao,
                           [&] { bench::converte(s.db(), orcamento, kQuote, kParcelas, false); });

    // The schedule alone, as the conversion writes it.
    sales::DadosRecebiveis d;
    d.venda = 999999;
    d.codcli = "5";
    d.nomcli = "CONSTRUTORA ALFA";
    d.data = d.hoje = QDate(2024, 3, 15);
    d.valor = 60000;
    d.plano = plano;
    d.comissaoVendedor = 1620;
    d.comissaoArquiteto = 6000;
    d.vendedor = {"3", "CARLOS"};
    d.arquiteto = {"4", "BEATRIZ"};
    d.repCom = "CARLOS";
    d.arquitetoCabecalho = "BEATRIZ";
    // An instalment and the two commissions of each, as the raw inserts.
    const bench::Mudancas linhasDaAgenda{3 * kParcelas, 0, 0};
    const bench::Medida msAgenda = bench::medeEscrita(s.db(), "a agenda de recebíveis", kRuns, linhasDaAgenda, [&] {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        sales::gravaRecebiveis(tr, d);
        tr.rollback();
    });
    // A product and service quote of 500 rows (user 2): stone by area,
    // services and resale, saved new and then turned into a credit order of
    // 12 instalments, in one transaction.
    s.exec("insert into PRODUTOS (CODIGO, DESCRICAO, UN, VL_VENDA, COMISSAO1) values (900001, 'PIA INOX', 'UN', 100, 5)");
    s.exec("insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (3, 'POLIMENTO', 'M2', 10)");
    const QString listaDeProdutos =
        QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                "insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, QTDE, LARGURA, COMPRIMENTO, "
                "PRECO_UNIT, TOTAL_PRAZO, TOTAL_VISTA, QTDE_M2, LINHA, UN, UM, ITEM_SERV, AMBIENTE) values "
                "(100000 + :i, 2, iif(mod(:i, 2) = 0, '1', '900001'), 'PECA ' || :i, 2, 0.6, 1.5, 100, 10, 190, "
                "1.8, iif(mod(:i, 3) = 0, '1', iif(mod(:i, 3) = 1, '3', '2')), 'M2', 'M2', 3, 'COZINHA'); "
                "i = i + 1; end end")
            .arg(kLinhasProdutos);
    s.exec(listaDeProdutos);
    std::vector<sales::Parcela> planoProdutos;
    for (int k = 1; k <= kParcelasProdutos; ++k)
        planoProdutos.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2024, 4, 15), k), 1000});
    Gravar p;
    p.d.estado.modo = sales::Modo::Novo;
    p.c.usuario = 2;
    p.c.nomeUsuario = "MARIA";
    p.c.tipo = sales::TipoDocumento::Produtos;
    p.d.cabecalho.codcli = "5";
    p.d.cabecalho.nomcli = "CONSTRUTORA ALFA";
    p.d.cabecalho.data = p.c.hoje = QDate(2024, 3, 15);
    p.d.cabecalho.vendedor = "CARLOS";
    p.d.cabecalho.arquiteto = "BEATRIZ";
    p.d.cabecalho.indComissaoArquiteto = 10;
    p.d.cabecalho.obra = {"EDIFICIO SOL", "RUA A", "", "CENTRO", "VITORIA", "ES", "2733334444", "", "", ""};
    // The saved quote `r`, still on screen, turned into a credit order of 12
    // instalments: the header's and the items' stamps those the save left,
    // as the window keeps them.
    const auto paraPedido = [&](Gravar& q, const sales::ResultadoGravacaoProdutos& r) {
        q.d.estado.modo = sales::Modo::Alteracao;
        q.d.cabecalho.codigo = r.codigo;
        q.d.cabecalho.versao = r.versao;
        q.d.cabecalho.itens = r.itens;
        q.d.cabecalho.baixado = true;
        q.d.cabecalho.tipoVenda = sales::kVendaAPrazo;
        q.d.cabecalho.tipoPagamento = "1";
        q.d.totais.totalParcelas = 12000;
        q.d.parcelas = planoProdutos;
    };
    // What each save must change, as the raw statements below: the new quote
    // rewrites its work rows with their figures and writes the header and an
    // item per row; the order rewrites the header, holds the stored items
    // (each updated in place) and writes them anew and the schedule (an
    // instalment and the two commissions each), then takes a contract number
    // from the counter and writes it on the header.
    const bench::Mudancas linhasDoOrcamentoDeProdutos{1 + kLinhasProdutos, kLinhasProdutos, 0};
    const bench::Mudancas linhasDoPedidoDeProdutos{kLinhasProdutos + 3 * kParcelasProdutos, 3 + kLinhasProdutos,
                                                   kLinhasProdutos};
    // Fails unless the order `codigo` holds every item, every instalment and
    // a contract number.
    const auto confereProdutos = [&](kit::db::Transaction& tr, int codigo, int contrato, const char* rotulo) {
        kit::db::Query c(&s.db(), &tr);
        c.setSql("select (select count(*) from MOVIMENTO_C1 where N_VENDAS = :C and TIPO = '2'), (select count(*) "
                 "from CONTASR where C_VENDA = :C) from RDB$DATABASE");
        c.setParam("C", codigo);
        c.open();
        const int itens = static_cast<int>(c.field(0).asInteger());
        const int parcelas = static_cast<int>(c.field(1).asInteger());
        c.close();
        std::printf("%s %d: %d items, %d instalments, contract %d\n", rotulo, codigo, itens, parcelas, contrato);
        if (itens != kLinhasProdutos || parcelas != kParcelasProdutos || contrato <= 0)
            bench::falha(QStringLiteral("a conversão do orçamento de produtos não gravou o pedido inteiro"));
    };
    auto produtos = [&](bool confere) {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        Gravar q = p;
        const sales::ResultadoGravacaoProdutos r = sales::gravaDocumentoDeProdutos(tr, q.d, q.c);
        paraPedido(q, r);
        const sales::ResultadoGravacaoProdutos pedido = sales::gravaDocumentoDeProdutos(tr, q.d, q.c);
        if (confere) confereProdutos(tr, r.codigo, pedido.contrato, "the product order");
        tr.rollback();
    };
    // The same two saves as the depot makes them, each committed, the work
    // list written again before each run; the milliseconds of each.
    auto produtosGravando = [&](bool confere) {
        s.exec("delete from X_MOVITEMP where USUARIO = 2");
        s.exec(listaDeProdutos);
        Gravar q = p;
        const auto salva = [&](const QString& passo, const bench::Mudancas& deve) {
            sales::ResultadoGravacaoProdutos r;
            const double ms = bench::escritaMedida(s.db(), passo, deve, [&] {
                kit::db::Transaction tr(&s.db());
                tr.setParams({"read_committed", "rec_version", "nowait"});
                tr.setDefaultAction(kit::db::EndAction::Rollback);
                r = sales::gravaDocumentoDeProdutos(tr, q.d, q.c);
                tr.commit();
            });
            return std::pair{ms, r};
        };
        const auto [orcamento, r] = salva(QStringLiteral("gravar o orçamento de produtos (gravado)"),
                                          linhasDoOrcamentoDeProdutos);
        paraPedido(q, r);
        const auto [conversao, pedido] =
            salva(QStringLiteral("converter o orçamento de produtos (gravado)"), linhasDoPedidoDeProdutos);
        if (confere) {
            kit::db::Transaction tr(&s.db());
            confereProdutos(tr, r.codigo, pedido.contrato, "the committed product order");
            tr.commit();
        }
        return std::pair<double, double>{orcamento, conversao};
    };
    produtos(true);
    const bench::Medida msProdutos =
        bench::medeEscrita(s.db(), "gravar e converter o orçamento de produtos", kRuns,
                           linhasDoOrcamentoDeProdutos + linhasDoPedidoDeProdutos, [&] { produtos(false); });
    // The same writes raw: the work rows recomputed, the header, the items,
    // then the header rewritten, the stored items held and read, the items
    // replaced, the 12 instalments with both commissions, and the contract
    // number drawn and written; after each save, the stamps it reads.
    QStringList rawProdutos;
    {
        const QString trabalho = "update X_MOVITEMP set PRECO_UNIT = 100, PR_CUSTO = 0, PR_ICMS_D = 0, DESCRICAO = "
                                 "'PECA %1', TOTAL_VISTA = 211.11, QTDE_M2 = 1.8, I_VENDAS = %2 where COD1 = %3 and "
                                 "USUARIO = 2";
        const QString itemP = "insert into MOVIMENTO_C1 (I_VENDAS, N_VENDAS, TIPO, DATA, VENDEDOR, CODCLI, COD_PRODUTO, "
                              "DESCRICAO, QTDE, QTDE_M2, UM, UN, PRECO_UNIT, TOTAL_PRAZO, TOTAL_VISTA, COMPRIMENTO, "
                              "LARGURA, AMBIENTE, COMISSAO_VISTA, COMISSAO_PRAZO, TIPO_ITEM, ITEM_SERV) values (%1, "
                              "1999999, '%2', '2024-03-15', 'CARLOS', '5', '900001', 'PECA %3', 2, 1.8, 'M2', 'M2', "
                              "100, 10, 211.11, 1.5, 0.6, 'COZINHA', 4000, 4000, '3', 3)";
        // The second save finds the work rows holding their figures and
        // keys already, and writes only the items.
        auto passada = [&](const char* tipo, int base, bool regrava) {
            for (int i = 0; i < kLinhasProdutos; ++i) {
                if (regrava) rawProdutos << trabalho.arg(i).arg(base + i).arg(100000 + i);
                rawProdutos << itemP.arg(base + i).arg(tipo).arg(i);
            }
        };
        rawProdutos << "insert into MOVIMENTO_C (CODIGO, TIPO, CODCLI, NOMCLI, VENDEDOR, REP_COM, ARQUITETO, DATA, "
                       "ENTREGA, DESCONTO, IND_COMARQ, VALOR, IPI, SITUACAO, COMISSAO_ARQ, CF, COMISSAO_VEN, OBRA, "
                       "ENDERECO, BAIRRO, CIDADE, UF, TELEFONE, CT_ENTREGA, USUARIO, N_ORIGEM, S_ORIGEM, ORC_ORIGEM) "
                       "values (1999999, '1', '5', 'CONSTRUTORA ALFA', 'CARLOS', 'CARLOS', 'BEATRIZ', '2024-03-15', "
                       "'2024-03-15', 0, 10, 105555, 0, 'Não Terceirizado', 10555.5, -105555, 4000, 'EDIFICIO SOL', "
                       "'RUA A', 'CENTRO', 'VITORIA', 'ES', '2733334444', '0', 'MARIA', 1999999, 0, '1999999/0')";
        // What each save reads last for the window: the header's change
        // stamp, the receivables' and the items' stamps.
        const QStringList carimbos{
            "select cast(RDB$RECORD_VERSION as double precision) from MOVIMENTO where CODIGO = 1999999",
            "select * from CONTASR where C_VENDA = 1999999 order by SEQU, CODIGO",
            "select * from MOVIMENTO1 where N_VENDAS = 1999999 order by I_VENDAS"};
        passada("1", 1900000000, true);
        rawProdutos << carimbos;
        rawProdutos << "update MOVIMENTO set TIPO = '2', TIPO_V = '2', TIPO_PGTO = '1', VALOR = 105555, "
                       "CF = -93555, COMISSAO_VEN = 4000 where CODIGO = 1999999 and TIPO = '1' and ID is null";
        // The stored items held, then compared with those loaded.
        rawProdutos << "update MOVIMENTO1 set N_VENDAS = N_VENDAS where N_VENDAS = 1999999";
        rawProdutos << "select * from MOVIMENTO1 where N_VENDAS = 1999999 order by I_VENDAS";
        rawProdutos << "delete from MOVIMENTO_C1 where N_VENDAS = 1999999";
        passada("2", 1900000000, false);
        for (int k = 1; k <= kParcelasProdutos; ++k) {
            const QString venc = sales::vencimentoDaParcela(QDate(2024, 4, 15), k).toString("yyyy-MM-dd");
            rawProdutos << QString("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, "
                                   "VALOR_PG, SEQU, PARCELA, TIPO, HIST_PGTO, FPGTO, PLCON) values (gen_id(GEN_CONTASR_ID, "
                                   "1), 1999999, 5, 'CONSTRUTORA ALFA', '2024-03-15', '%1', 1000, 0, %2, %2, '0', '0', "
                                   "'1', '1010')")
                               .arg(venc)
                               .arg(k);
            for (const char* tabela : {"COMISSOES", "COMIARQ"})
                rawProdutos << QString("insert into %1 (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, CODVEN, "
                                       "VENDEDOR, VALOR, REP_COM, ARQUITETO, DESCONTO, COMISSAO_ARQ, VALOR_PGTO, "
                                       "HIST_PGTO, DATA_VENCIMENTO) values (gen_id(GEN_%1_ID, 1), "
                                       "gen_id(GEN_CONTASR_ID, 0), 1999999, '1', '5', 'CONSTRUTORA ALFA', "
                                       "'2024-03-15', '3', 'CARLOS', 1000, 'CARLOS', 'BEATRIZ', 0, 333.33, 0, '0', "
                                       "'%2')")
                                   .arg(tabela, venc);
        }
        rawProdutos << "update CODIFICADOR set VENDAS = coalesce(VENDAS, 0) + 1";
        rawProdutos << "update MOVIMENTO set CONTRATO = 1 where CODIGO = 1999999";
        rawProdutos << carimbos;
        rawProdutos << "rollback";
    }

    s.db().close();
    const double rawConversao =
        bench::isqlMedianMs(s.path(), bench::sqlConverte(kQuote, kParcelas, orcamento.codigo), kRuns);
    const double rawAgenda = bench::isqlMedianMs(s.path(), bench::sqlAgenda(kParcelas, 999999) + ";\nrollback", kRuns);
    const double rawProdutosMs = bench::isqlMedianMs(s.path(), rawProdutos.join(";\n"), kRuns);
    s.db().open();
    esperaODisco(s, false);
    const double msConversaoSemDisco =
        bench::medeEscrita(s.db(), "converter o orçamento em pedido, sem esperar o disco", kRuns, linhasDaConversao,
                           [&] { bench::converte(s.db(), orcamento, kQuote, kParcelas, false); })
            .ms;
    esperaODisco(s, true);

    // The two saves as the depot makes them: each ends in a commit, which
    // writes its pages once (a rollback also writes back what it undid), so
    // each run takes slabs no run took before. Last: these sales stay.
    bench::salvaEConverteGravando(s.db(), kQuote, kParcelas, 1, true);
    std::vector<double> orcamentos, conversoes;
    for (int k = 0; k < kRuns; ++k) {
        const bench::Gravacoes g = bench::salvaEConverteGravando(s.db(), kQuote, kParcelas, 2 + k, false);
        orcamentos.push_back(g.orcamento);
        conversoes.push_back(g.conversao);
    }
    produtosGravando(true);
    std::vector<double> orcamentosDeProdutos, pedidosDeProdutos;
    for (int k = 0; k < kRuns; ++k) {
        const auto [orcamento, pedido] = produtosGravando(false);
        orcamentosDeProdutos.push_back(orcamento);
        pedidosDeProdutos.push_back(pedido);
    }
    bench::printVs(qPrintable(QStringLiteral("save a quote of %1 slabs and turn it into a 24-instalment order (one "
                                             "transaction)")
                                  .arg(kQuote)),
                   ms, rawMs);
    bench::printVs(qPrintable(QStringLiteral("save a new quote of %1 slabs (its own transaction)").arg(kQuote)),
                   msOrcamento, rawOrcamento);
    bench::printVs(qPrintable(QStringLiteral("turn the saved %1-slab quote into a 24-instalment order (its own "
                                             "transaction)")
                                  .arg(kQuote)),
                   msConversao, rawConversao);
    std::printf("the same three with the database's writes not waiting for the disk (gfix -write async): %.1f ms, "
                "%.1f ms, %.1f ms\n",
                msSemDisco, msOrcamentoSemDisco, msConversaoSemDisco);
    std::printf("the two saves each committed, as the depot makes them: the new quote %.1f ms, turning it into an "
                "order %.1f ms\n",
                bench::mediana(orcamentos), bench::mediana(conversoes));
    bench::printLinhas(linhasDasDuas);
    bench::printVs("the 24-instalment schedule with seller and architect commissions", msAgenda, rawAgenda);
    bench::printVs(qPrintable(QStringLiteral("save a product quote of %1 rows and turn it into a 12-instalment credit "
                                             "order (one transaction)")
                                  .arg(kLinhasProdutos)),
                   msProdutos, rawProdutosMs);
    std::printf("the product quote's two saves each committed, as the depot makes them: the new quote %.1f ms, "
                "turning it into an order %.1f ms\n",
                bench::mediana(orcamentosDeProdutos), bench::mediana(pedidosDeProdutos));
    bench::printLinhas(linhasDoOrcamentoDeProdutos + linhasDoPedidoDeProdutos);
    return 0;
}
