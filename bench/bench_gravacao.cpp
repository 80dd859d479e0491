// Saving a slab document over 100,000 slabs: a quote of 200 slabs saved new
// and then altered into a 24-instalment order with a seller and an
// architect, in one transaction, beside isql-fb running the same writes raw
// in one transaction (header, items, slab states, the contract counter, the
// items rewritten, the receivables and both commissions); and the schedule
// alone beside its raw inserts.
#include "BenchSupport.h"

#include "sales/Gravacao.h"
#include "sales/Parcelas.h"
#include "sales/Recebiveis.h"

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

constexpr int kSlabs = 100000;
constexpr int kQuote = 200;
constexpr int kRuns = 5;
constexpr int kParcelas = 24;

QString numero(int codigo) { return QString::number(codigo).rightJustified(9, QLatin1Char('0')); }

}  // namespace

int main()
{
    bench::ScratchDb s;
    std::printf("filling %d slabs: %.0f ms\n", kSlabs,
                bench::timeMs([&] { bench::fillSlabs(s, kSlabs); }));
    s.exec("update CHAPA set STATUS = '0'");
    s.exec("insert into CLIENTES (CLI_NUMERO, CLI_NOME) values (5, 'CONSTRUTORA ALFA')");
    // The seller's work list: 200 slabs spread over the stock.
    s.exec(QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                   "insert into X_MOVITEMP (COD1, USUARIO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, QTDE, LARGURA, "
                   "COMPRIMENTO, PRECO_UNIT, TOTAL_VISTA, QTDE_M2, LINHA, UN, UM) values (:i + 1, 1, "
                   "lpad(1 + :i * 487, 9, '0'), '1', 'GRANITO', 1, 1.2, 2.5, 100, 300, 3, '1', 'M2', 'M2'); "
                   "i = i + 1; end end")
               .arg(kQuote));
    s.exec("insert into FUNCIONARIOS (CODIGO, NOME) values (3, 'CARLOS')");
    s.exec("insert into ARQUITETO (CODIGO, DESCRICAO) values (4, 'BEATRIZ')");
    s.exec("update PRODUTOS set COMISSAO1 = 3");
    std::vector<sales::Parcela> plano;
    for (int k = 1; k <= kParcelas; ++k)
        plano.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2024, 4, 15), k), 2500});
    {
        kit::db::Transaction tr(&s.db());
        sales::gravaPlano(tr, 1, plano);
        tr.commit();
    }
    std::fflush(stdout);

    Gravar g;
    g.d.estado.modo = sales::Modo::Novo;
    g.c.usuario = 1;
    g.c.nomeUsuario = "MARIA";
    g.d.cabecalho.codcli = "5";
    g.d.cabecalho.nomcli = g.d.cabecalho.cliente = "CONSTRUTORA ALFA";
    g.d.cabecalho.data = g.c.hoje = QDate(2024, 3, 15);
    g.d.cabecalho.vendedor = "CARLOS";
    g.d.cabecalho.arquiteto = "BEATRIZ";
    g.d.cabecalho.indComissaoArquiteto = 10;
    const double ms = bench::medianMs(kRuns, [&] {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        Gravar q = g;
        const sales::ResultadoGravacao r = sales::gravaDocumento(tr, q.d, q.c);
        q.d.estado.modo = sales::Modo::Alteracao;
        q.d.cabecalho.codigo = r.codigo;
        q.d.cabecalho.versao = r.versao;
        q.d.cabecalho.baixado = true;
        sales::gravaDocumento(tr, q.d, q.c);
        tr.rollback();
    });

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
    const double msAgenda = bench::medianMs(kRuns, [&] {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        sales::gravaRecebiveis(tr, d);
        tr.rollback();
    });
    QStringList agenda;
    for (int k = 1; k <= kParcelas; ++k) {
        const QString venc = sales::vencimentoDaParcela(QDate(2024, 4, 15), k).toString("yyyy-MM-dd");
        agenda << QString("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
                          "SEQU, PARCELA, TIPO, HIST_PGTO, PLCON) values (gen_id(GEN_CONTASR_ID, 1), 999999, 5, "
                          "'CONSTRUTORA ALFA', '2024-03-15', '%1', 2500, 0, %2, %2, '0', '0', '1010')")
                      .arg(venc)
                      .arg(k);
        for (const char* tabela : {"COMISSOES", "COMIARQ"})
            agenda << QString("insert into %1 (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, CODVEN, "
                              "VENDEDOR, VALOR, REP_COM, ARQUITETO, DESCONTO, COMISSAO_ARQ, VALOR_PGTO, HIST_PGTO, "
                              "DATA_VENCIMENTO) values (gen_id(GEN_%1_ID, 1), gen_id(GEN_CONTASR_ID, 0), 999999, '1', "
                              "'5', 'CONSTRUTORA ALFA', '2024-03-15', '3', 'CARLOS', 2500, 'CARLOS', 'BEATRIZ', 0, "
                              "67.5, 0, '0', '%2')")
                          .arg(tabela, venc);
    }

    // The same writes as plain statements with literal values.
    QStringList raw;
    const QString item = "insert into MOVIMENTO_C1 (I_VENDAS, N_VENDAS, TIPO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, "
                         "QTDE, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, COMPRIMENTO, LARGURA, TIPO_ITEM, ID, "
                         "COMISSAO_VISTA, COMISSAO_PRAZO) values (gen_id(GEN_MOVIMENTO_C1_ID, 1), 999999, '%2', "
                         "'%1', '1', 'GRANITO', 1, 3, 100, 300, 2.5, 1.2, '1', '1', 0, 0)";
    auto itens = [&](const char* tipo) {
        for (int i = 0; i < kQuote; ++i) raw << item.arg(numero(1 + i * 487), tipo);
    };
    raw << "insert into MOVIMENTO_C (CODIGO, TIPO, CODCLI, NOMCLI, VALOR, ID, DATA) values (999999, '1', '5', "
           "'CONSTRUTORA ALFA', 60000, '1', '2024-03-15')";
    itens("1");
    for (int i = 0; i < kQuote; ++i)
        raw << QString("update CHAPA set STATUS = '1' where NUMERO = '%1' and STATUS in ('0', '1')")
                   .arg(numero(1 + i * 487));
    raw << "update CODIFICADOR set VENDAS = coalesce(VENDAS, 0) + 1";
    raw << "update MOVIMENTO_C set TIPO = '2', CONTRATO = 1 where CODIGO = 999999 and TIPO = '1'";
    raw << "delete from MOVIMENTO_C1 where N_VENDAS = 999999";
    itens("2");
    for (int i = 0; i < kQuote; ++i)
        raw << QString("update CHAPA set STATUS = '2' where NUMERO = '%1' and STATUS in ('0', '1')")
                   .arg(numero(1 + i * 487));
    raw << agenda;
    raw << "rollback";
    agenda << "rollback";
    s.db().close();
    const double rawMs = bench::isqlMedianMs(s.path(), raw.join(";\n"), kRuns);
    const double rawAgenda = bench::isqlMedianMs(s.path(), agenda.join(";\n"), kRuns);
    bench::printVs("save a quote of 200 slabs and turn it into a 24-instalment order (one transaction)", ms, rawMs);
    bench::printVs("the 24-instalment schedule with seller and architect commissions", msAgenda, rawAgenda);
    return 0;
}
