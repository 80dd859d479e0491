// Saving a slab document over 100,000 slabs: a quote of 200 slabs saved new
// and then altered into an order, in one transaction, beside isql-fb running
// the same writes raw in one transaction (header, items, slab states, the
// contract counter, the items rewritten).
#include "BenchSupport.h"

#include "sales/Gravacao.h"

#include <QStringList>

#include <cstdio>

namespace {

constexpr int kSlabs = 100000;
constexpr int kQuote = 200;
constexpr int kRuns = 5;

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
    std::fflush(stdout);

    sales::Gravacao g;
    g.modo = "1";
    g.usuario = 1;
    g.nomeUsuario = "MARIA";
    g.codcli = "5";
    g.nomcli = g.cliente = "CONSTRUTORA ALFA";
    g.data = g.hoje = QDate(2024, 3, 15);
    g.vendedor = "CARLOS";
    const double ms = bench::medianMs(kRuns, [&] {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        sales::Gravacao q = g;
        const sales::ResultadoGravacao r = sales::gravaDocumento(tr, q);
        q.modo = "2";
        q.codigo = r.codigo;
        q.versao = r.versao;
        q.pedido = true;
        sales::gravaDocumento(tr, q);
        tr.rollback();
    });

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
    raw << "rollback";
    s.db().close();
    const double rawMs = bench::isqlMedianMs(s.path(), raw.join(";\n"), kRuns);
    bench::printVs("save a quote of 200 slabs and turn it into an order (one transaction)", ms, rawMs);
    return 0;
}
