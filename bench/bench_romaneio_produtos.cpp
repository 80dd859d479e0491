// Delivery orders and bulk changes of product and service documents over a
// 500-line order: a delivery order of 300 items (and of 50 and 500, for the
// time per item), and a discount for all 500 work rows, each beside isql-fb
// running the same statements raw in one transaction; a run that changed
// other rows than those statements do fails.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "sales/Ambientes.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Entregas.h"

#include <QStringList>

#include <cstdio>

namespace {

constexpr int kLinhas = 500;
constexpr int kPedido = 1000;
constexpr int kUsuario = 3;
const int kRuns = bench::rodadas(5);

void povoa(bench::ScratchDb& s)
{
    s.exec("insert into CLIENTES (CLI_NUMERO, CLI_NOME, CLI_ENDERECO, CLI_NUM, CLI_CIDADE, CLI_UF) values "
           "(5, 'CONSTRUTORA ALFA', 'Rua das Pedras', '120', 'Santos', 'SP')");
    s.exec(QString("insert into MOVIMENTO (CODIGO, TIPO, TIPO_V, CODCLI, NOMCLI) values (%1, '2', '1', '5', "
                   "'CONSTRUTORA ALFA')")
               .arg(kPedido));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE) values "
                   "(:i, %2, '7', 'BANCADA, GRANITO PRETO', 1); "
                   "insert into X_MOVITEMP (COD1, USUARIO, I_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, LINHA, "
                   "PRECO_UNIT, TOTAL_VISTA, TOTAL_PRAZO, AMBIENTE) values (:i, %3, :i, '7', "
                   "'BANCADA, GRANITO PRETO', 1, 2.5, '1', 133.33, 333.33, 10, 'COZINHA'); i = i + 1; end end")
               .arg(kLinhas)
               .arg(kPedido)
               .arg(kUsuario));
    s.exec(QString("set generator GEN_X_MOVITEMP_ID to %1").arg(kLinhas));
}

// The order's items as the window loaded them.
sales::DadosEntrega dados(const sales::MarcasDosItens& carregados)
{
    sales::DadosEntrega d;
    d.itensComoCarregados = carregados;
    d.pedido = kPedido;
    d.usuario = kUsuario;
    d.nomeUsuario = "MARIA";
    d.hoje = d.dataDocumento = QDate(2024, 3, 15);
    d.parametroEntrega = "0";
    d.codcli = "5";
    d.vendedor = "CARLOS";
    d.desconto = 100;
    d.totalVendas = 1000;
    d.comissao = 10;
    return d;
}

// Each item's mark, batch and copied columns compared, as the delivery
// compares them with the item as loaded (here with what the item holds:
// the same work).
QString comoCarregado()
{
    QStringList c;
    for (const QString& coluna : sales::colunasComparadasNaEntrega())
        c << QString("%1 is not distinct from %1").arg(coluna);
    return c.join(" and ");
}

// The statements of a delivery of `n` items, as literals.
QString entregaRaw(int n)
{
    QStringList sql;
    sql << QString("update MOVIMENTO set FINAL = FINAL where CODIGO = %1 and TIPO = '2'").arg(kPedido);
    sql << QString("select max(SEQUENCIA) from MOVENTREGA where N_VENDA = %1").arg(kPedido);
    sql << QString("insert into MOVENTREGA (CODIGO, TIPO, CODCLI, NOMCLI, DATA, N_VENDA, SEQUENCIA, ORC_ORIGEM) "
                   "values (gen_id(GEN_MOVENTREGA_ID, 1), '1', '5', 'CONSTRUTORA ALFA', '2024-03-15', %1, 1, '%1/1')")
               .arg(kPedido);
    sql << QString("select * from X_MOVITEMP where USUARIO = %1 order by AMBIENTE, JUNTA, COD1").arg(kUsuario);
    for (int i = 1; i <= n; ++i)
        sql << QString("update MOVIMENTO1 set OS = 'G' where I_VENDAS = %2 and N_VENDAS = %1 and %3")
                   .arg(kPedido)
                   .arg(i)
                   .arg(comoCarregado());
    for (int i = 1; i <= n; ++i)
        sql << QString("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, COD_ITEM, TIPO, COD_PRODUTO, DESCRICAO, QTDE, "
                       "QTDE_M2, PRECO_UNIT, PRECO_VISTA, TOTAL_VISTA, AMBIENTE, TIPO_ITEM) values "
                       "(gen_id(GEN_MOVENTREGA1_ID, 1), 1, %1, '1', '7', 'BANCADA, GRANITO PRETO', 1, 2.5, 133.33, "
                       "333.33, 333.33, 'COZINHA', '1')")
                   .arg(i);
    sql << QString("select count(*) from MOVIMENTO1 where N_VENDAS = %1 and (OS is null or OS <> 'G')").arg(kPedido);
    sql << QString("delete from X_MOVITEMP where USUARIO = %1").arg(kUsuario);
    sql << QString("delete from X_PARCETEMP where USUARIO = %1").arg(kUsuario);
    sql << "rollback";
    return sql.join(";\n");
}

QString descontoRaw()
{
    QStringList sql;
    sql << QString("select * from X_MOVITEMP where USUARIO = %1 order by AMBIENTE, JUNTA, COD1").arg(kUsuario);
    for (int i = 1; i <= kLinhas; ++i)
        sql << QString("update X_MOVITEMP set PRECO_UNIT = 120, TOTAL_VISTA = 300, TOTAL_PRAZO = 9 where COD1 = %1 "
                       "and USUARIO = %2")
                   .arg(i)
                   .arg(kUsuario);
    sql << "rollback";
    return sql.join(";\n");
}

}  // namespace

ZUV_BANCADA(romaneio_produtos)
{
    bench::ScratchDb s;
    std::printf("filling an order of %d lines: %.0f ms\n", kLinhas, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    sales::MarcasDosItens carregados;
    {
        kit::db::Transaction tr(&s.db());
        carregados = sales::leItensGuardados(tr, kPedido).marcas;
        tr.rollback();
    }

    double ms[3] = {};
    bench::Medida de300;
    const int tamanhos[3] = {50, 300, 500};
    for (int k = 0; k < 3; ++k) {
        const int n = tamanhos[k];
        s.exec("update X_MOVITEMP set TIPO_ITEM = null");
        s.exec(QString("update X_MOVITEMP set TIPO_ITEM = 'X' where COD1 <= %1").arg(n));
        // As the raw statements: the order's header touched, the delivery
        // order and one row per item written, each item marked delivered,
        // and the user's whole work list emptied; with every item of the
        // order delivered, the order marked final too.
        const int fecha = n == kLinhas ? 1 : 0;
        const bench::Mudancas deve{1 + n, 1 + n + fecha, kLinhas};
        const bench::Medida m =
            bench::medeEscrita(s.db(), QStringLiteral("ordem de entrega de %1 itens").arg(n), kRuns, deve, [&] {
                kit::db::Transaction tr(&s.db());
                sales::gravaEntrega(tr, dados(carregados));
                tr.rollback();
            });
        ms[k] = m.ms;
        if (n == 300) de300 = m;
    }
    // Every work row repriced.
    const bench::Medida desconto = bench::medeEscrita(s.db(), QStringLiteral("desconto nas linhas"), kRuns,
                                                      bench::Mudancas{0, kLinhas, 0}, [&] {
        kit::db::Transaction tr(&s.db());
        sales::aplicaPercentual(tr, kUsuario, sales::ClasseItens::Todos, {}, 10);
        tr.rollback();
    });
    s.db().close();

    for (int k = 0; k < 3; ++k)
        std::printf("delivery order of %3d items: %8.1f ms, %.3f ms per item\n", tamanhos[k], ms[k],
                    ms[k] / tamanhos[k]);
    // What each further item costs, the order's fixed part (its work rows
    // read and emptied, the header) aside.
    std::printf("each further item, 50 to 500: %.3f ms; 50 to 300: %.3f ms\n", (ms[2] - ms[0]) / 450,
                (ms[1] - ms[0]) / 250);
    const double rawEntrega = bench::isqlMedianMs(s.path(), entregaRaw(300), kRuns);
    bench::printVs("delivery order of 300 of 500 items (one transaction)", de300, rawEntrega);
    const double rawDesconto = bench::isqlMedianMs(s.path(), descontoRaw(), kRuns);
    bench::printVs("discount for all 500 work rows (one transaction)", desconto, rawDesconto);
    return 0;
}
