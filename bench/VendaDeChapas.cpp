#include "VendaDeChapas.h"

#include "BenchSupport.h"

#include "sales/Gravacao.h"
#include "sales/Parcelas.h"

#include <QDate>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace bench {

namespace {

// The slabs a quote names: every 487th, from the first.
constexpr int kPasso = 487;

// The work rows' keys: fixed, so that the raw statements name the rows the
// save rewrites; far above what the generator hands the windows.
constexpr int kPrimeiraLinha = 1900000000;

QString numero(int i) { return QString::number(1 + i * kPasso).rightJustified(9, QLatin1Char('0')); }

std::vector<sales::Parcela> plano(int parcelas)
{
    std::vector<sales::Parcela> p;
    for (int k = 1; k <= parcelas; ++k)
        p.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2024, 4, 15), k), 2500});
    return p;
}

int conta(kit::db::Connection& db, kit::db::Transaction& tr, const char* sql, int codigo)
{
    kit::db::Query c(&db, &tr);
    c.setSql(sql);
    c.setParam("C", codigo);
    c.open();
    return static_cast<int>(c.field(0).asInteger());
}

}  // namespace

void numeraChapas(kit::db::Connection& db, int chapas)
{
    // Numbers only reach this statement: nothing typed.
    db.executeImmediate(QString("update CHAPA set NUMERO = lpad(CODIGO, 9, '0'), STATUS = '0' where CODIGO <= %1 and "
                                "mod(CODIGO - 1, %2) = 0")
                            .arg(1 + (chapas - 1) * kPasso)
                            .arg(kPasso));
}

void listaDeChapas(kit::db::Connection& db, int chapas)
{
    db.executeImmediate("update or insert into CLIENTES (CLI_NUMERO, CLI_NOME, CLI_CPF) values (5, 'CONSTRUTORA ALFA', "
                        "'12.345.678/0001-95') "
                        "matching (CLI_NUMERO)");
    db.executeImmediate("update or insert into FUNCIONARIOS (CODIGO, NOME) values (3, 'CARLOS') matching (CODIGO)");
    db.executeImmediate("update or insert into ARQUITETO (CODIGO, DESCRICAO) values (4, 'BEATRIZ') matching (CODIGO)");
    db.executeImmediate("update PRODUTOS set COMISSAO1 = 3");
    db.executeImmediate("delete from X_MOVITEMP where USUARIO = 1");
    // Numbers only reach this statement: nothing typed.
    db.executeImmediate(
        QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                "insert into X_MOVITEMP (COD1, USUARIO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, QTDE, LARGURA, "
                "COMPRIMENTO, PRECO_UNIT, TOTAL_VISTA, QTDE_M2, LINHA, UN, UM) values (%3 + :i, 1, "
                "lpad(cast(1 + :i * %2 as integer), 9, '0'), '1', 'GRANITO', 1, 1.2, 2.5, 100, 300, 3, '1', 'M2', "
                "'M2'); i = i + 1; end end")
            .arg(chapas)
            .arg(kPasso)
            .arg(kPrimeiraLinha));
}

void salvaEConverte(kit::db::Connection& db, int chapas, int parcelas, bool confere)
{
    sales::Documento d;
    sales::Contexto c;
    d.estado.modo = sales::Modo::Novo;
    c.usuario = 1;
    c.nomeUsuario = "MARIA";
    d.cabecalho.codcli = "5";
    d.cabecalho.nomcli = d.cabecalho.cliente = "CONSTRUTORA ALFA";
    d.cabecalho.data = c.hoje = QDate(2024, 3, 15);
    d.cabecalho.vendedor = "CARLOS";
    d.cabecalho.arquiteto = "BEATRIZ";
    d.cabecalho.indComissaoArquiteto = 10;

    kit::db::Transaction tr(&db);
    tr.setParams({"read_committed", "rec_version", "nowait"});
    // A refusal halfway leaves nothing behind in a kept database.
    tr.setDefaultAction(kit::db::EndAction::Rollback);
    const sales::ResultadoGravacao r = sales::gravaDocumento(tr, d, c);
    d.estado.modo = sales::Modo::Alteracao;
    d.cabecalho.codigo = r.codigo;
    d.cabecalho.versao = r.versao;
    d.cabecalho.baixado = true;
    // On credit, its plan given as the window holds it in the document: a
    // slab order owes its schedule only when its terms were given.
    d.cabecalho.tipoVenda = sales::kVendaAPrazo;
    d.parcelas = plano(parcelas);
    const sales::ResultadoGravacao pedido = sales::gravaDocumento(tr, d, c);
    if (confere) {
        const int itens = conta(db, tr, "select count(*) from MOVIMENTO_C1 where N_VENDAS = :C and TIPO = '2'", r.codigo);
        const int vendidas = conta(db, tr,
                                   "select count(*) from MOVIMENTO_C1 i join CHAPA c on c.NUMERO = i.N_FABRICANTE "
                                   "where i.N_VENDAS = :C and c.STATUS = '2'",
                                   r.codigo);
        const int n = conta(db, tr, "select count(*) from CONTASR where C_VENDA = :C", r.codigo);
        std::printf("the order %d: %d items, %d slabs sold, %d instalments, contract %d\n", r.codigo, itens, vendidas,
                    n, pedido.contrato);
        if (itens != chapas || vendidas != chapas || n != parcelas || pedido.contrato <= 0)
            falha(QStringLiteral("a conversão não gravou o pedido inteiro"));
    }
    tr.rollback();
}

QString sqlAgenda(int parcelas, int venda)
{
    QStringList agenda;
    for (int k = 1; k <= parcelas; ++k) {
        const QString venc = sales::vencimentoDaParcela(QDate(2024, 4, 15), k).toString("yyyy-MM-dd");
        agenda << QString("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
                          "SEQU, PARCELA, TIPO, HIST_PGTO, PLCON) values (gen_id(GEN_CONTASR_ID, 1), %3, 5, "
                          "'CONSTRUTORA ALFA', '2024-03-15', '%1', 2500, 0, %2, %2, '0', '0', '1010')")
                      .arg(venc)
                      .arg(k)
                      .arg(venda);
        for (const char* tabela : {"COMISSOES", "COMIARQ"})
            agenda << QString("insert into %1 (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, CODVEN, "
                              "VENDEDOR, VALOR, REP_COM, ARQUITETO, DESCONTO, COMISSAO_ARQ, VALOR_PGTO, HIST_PGTO, "
                              "DATA_VENCIMENTO) values (gen_id(GEN_%1_ID, 1), gen_id(GEN_CONTASR_ID, 0), %3, '1', "
                              "'5', 'CONSTRUTORA ALFA', '2024-03-15', '3', 'CARLOS', 2500, 'CARLOS', 'BEATRIZ', 0, "
                              "67.5, 0, '0', '%2')")
                          .arg(tabela, venc)
                          .arg(venda);
    }
    return agenda.join(";\n");
}

QString sqlSalvaEConverte(int chapas, int parcelas, int codigo)
{
    QStringList raw;
    const QString item = "insert into MOVIMENTO_C1 (I_VENDAS, N_VENDAS, TIPO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, "
                         "QTDE, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, COMPRIMENTO, LARGURA, TIPO_ITEM, ID, "
                         "COMISSAO_VISTA, COMISSAO_PRAZO) values (gen_id(GEN_MOVIMENTO_C1_ID, 1), %3, '%2', "
                         "'%1', '1', 'GRANITO', 1, 3, 100, 300, 2.5, 1.2, '1', '1', 0, 0)";
    auto itens = [&](const char* tipo) {
        for (int i = 0; i < chapas; ++i) raw << item.arg(numero(i), tipo).arg(codigo);
    };
    auto estados = [&](const char* para) {
        for (int i = 0; i < chapas; ++i)
            raw << QString("update CHAPA set STATUS = '%2' where NUMERO = '%1' and coalesce(STATUS, '') in ('0', '1', '1') and not exists "
                           "(select 1 from MOVIMENTO1 M where M.N_FABRICANTE = CHAPA.NUMERO and M.ID = '1' and "
                           "M.N_VENDAS <> %3)")
                       .arg(numero(i), para)
                       .arg(codigo);
    };
    // Each save first reads the work list, each row's product and the
    // parameters, writes the recomputed totals back into every work row, and
    // reads the client's registration; and last drops the marked work rows.
    auto recalculo = [&] {
        raw << "select * from X_MOVITEMP where USUARIO = 1 order by AMBIENTE, JUNTA, COD1";
        for (int i = 0; i < chapas; ++i) raw << "select COMISSAO1 from PRODUTOS where CODIGO = 1";
        raw << "select RT, CL, IND_SER, IPI, OSI, CONTROLE, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5, "
               "REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM";
        for (int i = 0; i < chapas; ++i)
            raw << QString("update X_MOVITEMP set TOTAL_VISTA = 300, QTDE_M2 = 3 where COD1 = %1 and USUARIO = 1")
                       .arg(kPrimeiraLinha + i);
        raw << "select CLI_CPF from CLIENTES where CLI_NUMERO = 5";
    };
    const QString marcadas = "delete from X_MOVITEMP where USUARIO = 1 and EXCLUIR = 'X'";
    recalculo();
    raw << QString("insert into MOVIMENTO_C (CODIGO, TIPO, CODCLI, NOMCLI, VALOR, ID, DATA) values (%1, '1', '5', "
                   "'CONSTRUTORA ALFA', 60000, '1', '2024-03-15')")
               .arg(codigo);
    itens("1");
    estados("1");
    raw << marcadas;
    recalculo();
    raw << QString("update MOVIMENTO_C set TIPO = '2' where CODIGO = %1 and TIPO = '1' and ID = '1'").arg(codigo);
    raw << QString("select N_FABRICANTE from MOVIMENTO1 where N_VENDAS = %1 and N_FABRICANTE is not null").arg(codigo);
    raw << QString("delete from MOVIMENTO_C1 where N_VENDAS = %1").arg(codigo);
    itens("2");
    raw << sqlAgenda(parcelas, codigo);
    estados("2");
    raw << marcadas;
    raw << "update CODIFICADOR set VENDAS = coalesce(VENDAS, 0) + 1";
    raw << QString("update MOVIMENTO set CONTRATO = 1 where CODIGO = %1").arg(codigo);
    raw << "rollback";
    return raw.join(";\n");
}

}  // namespace bench
