#include "VendaDeChapas.h"

#include "BenchSupport.h"

#include "sales/Gravacao.h"
#include "sales/Parcelas.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {


// The work rows' keys: fixed, so that the raw statements name the rows the
// save rewrites; far above what the generator hands the windows.
constexpr int kPrimeiraLinha = 1900000000;

// The `i`th slab of the set `conjunto`: the sets are the slabs from the
// first, the second... every passoDasChapas()-th.
int codigoDaChapa(int i, int conjunto) { return 1 + conjunto + i * passoDasChapas(); }

QString numero(int i) { return QString::number(codigoDaChapa(i, 0)).rightJustified(9, QLatin1Char('0')); }

std::vector<sales::Parcela> plano(int parcelas)
{
    std::vector<sales::Parcela> p;
    for (int k = 1; k <= parcelas; ++k)
        p.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2024, 4, 15), k), 2500});
    return p;
}

}  // namespace

int passoDasChapas()
{
    static const int passo = std::min(487, bench::vezes(100000) / 200);
    return passo;
}

void numeraChapas(kit::db::Connection& db, int chapas, int conjuntos)
{
    // Numbers only reach this statement: nothing typed.
    db.executeImmediate(QString("update CHAPA set NUMERO = lpad(CODIGO, 9, '0'), STATUS = '0' where CODIGO <= %1 and "
                                "mod(CODIGO - 1, %2) < %3")
                            .arg(codigoDaChapa(chapas - 1, conjuntos - 1))
                            .arg(passoDasChapas())
                            .arg(conjuntos));
}

void listaDeChapas(kit::db::Connection& db, int chapas, int conjunto)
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
                "lpad(cast(%4 + :i * %2 as integer), 9, '0'), '1', 'GRANITO', 1, 1.2, 2.5, 100, 300, 3, '1', 'M2', "
                "'M2'); i = i + 1; end end")
            .arg(chapas)
            .arg(passoDasChapas())
            .arg(kPrimeiraLinha)
            .arg(codigoDaChapa(0, conjunto)));
}

namespace {

// The new quote of user 1's work list, as the slab window hands it to the save.
struct Venda {
    sales::Documento d;
    sales::Contexto c;
};

Venda vendaNova()
{
    Venda v;
    v.d.estado.modo = sales::Modo::Novo;
    v.c.usuario = 1;
    v.c.nomeUsuario = "MARIA";
    v.d.cabecalho.codcli = "5";
    v.d.cabecalho.nomcli = v.d.cabecalho.cliente = "CONSTRUTORA ALFA";
    v.d.cabecalho.data = v.c.hoje = QDate(2024, 3, 15);
    v.d.cabecalho.vendedor = "CARLOS";
    v.d.cabecalho.arquiteto = "BEATRIZ";
    v.d.cabecalho.indComissaoArquiteto = 10;
    return v;
}

// The saved quote `o`, still on screen, turned into an order on credit, its
// plan given as the window holds it in the document: a slab order owes its
// schedule only when its terms were given. The header's and the items'
// stamps are those the save left, as the window keeps them.
void paraPedido(Venda& v, const Orcamento& o, int parcelas)
{
    v.d.estado.modo = sales::Modo::Alteracao;
    v.d.cabecalho.codigo = o.codigo;
    v.d.cabecalho.versao = o.versao;
    v.d.cabecalho.itens = o.itens;
    v.d.cabecalho.baixado = true;
    v.d.cabecalho.tipoVenda = sales::kVendaAPrazo;
    v.d.parcelas = plano(parcelas);
}

// The save's transaction, as the window's operation starts it.
void prepara(kit::db::Transaction& tr)
{
    tr.setParams({"read_committed", "rec_version", "nowait"});
    // A refusal halfway leaves nothing behind in a kept database.
    tr.setDefaultAction(kit::db::EndAction::Rollback);
}

// Fails unless the document `codigo` holds `chapas` items of kind `tipo`,
// each slab in `situacao`, and `parcelas` instalments.
void confereDocumento(kit::db::Connection& db, kit::db::Transaction& tr, int codigo, const char* tipo,
                      const char* situacao, int chapas, int parcelas, const char* rotulo)
{
    kit::db::Query q(&db, &tr);
    q.setSql("select (select count(*) from MOVIMENTO_C1 where N_VENDAS = :C and TIPO = :T), (select count(*) from "
             "MOVIMENTO_C1 i join CHAPA c on c.NUMERO = i.N_FABRICANTE where i.N_VENDAS = :C and c.STATUS = :S), "
             "(select count(*) from CONTASR where C_VENDA = :C) from RDB$DATABASE");
    q.setParam("C", codigo);
    q.setParam("T", QString::fromLatin1(tipo));
    q.setParam("S", QString::fromLatin1(situacao));
    q.open();
    const int itens = static_cast<int>(q.field(0).asInteger());
    const int chapasNaSituacao = static_cast<int>(q.field(1).asInteger());
    const int n = static_cast<int>(q.field(2).asInteger());
    std::printf("%s %d: %d items, %d slabs in state %s, %d instalments\n", rotulo, codigo, itens, chapasNaSituacao,
                situacao, n);
    if (itens != chapas || chapasNaSituacao != chapas || n != parcelas)
        falha(QStringLiteral("%1 %2 não foi gravado inteiro").arg(QString::fromLatin1(rotulo)).arg(codigo));
}

}  // namespace

Mudancas linhasDoOrcamento(int chapas) { return {1 + chapas, 2 * chapas, 0}; }

Mudancas linhasDaConversao(int chapas, int parcelas)
{
    return {chapas + 3 * parcelas, 1 + chapas + chapas + 2, chapas};
}

void salvaEConverte(kit::db::Connection& db, int chapas, int parcelas, bool confere)
{
    Venda v = vendaNova();
    kit::db::Transaction tr(&db);
    prepara(tr);
    const sales::ResultadoGravacao r = sales::gravaDocumento(tr, v.d, v.c);
    paraPedido(v, {r.codigo, r.versao, r.itens}, parcelas);
    const sales::ResultadoGravacao pedido = sales::gravaDocumento(tr, v.d, v.c);
    if (confere) {
        confereDocumento(db, tr, r.codigo, "2", "2", chapas, parcelas, "the order");
        if (pedido.contrato <= 0) falha(QStringLiteral("a conversão não tomou número de contrato"));
    }
    tr.rollback();
}

void salvaOrcamento(kit::db::Connection& db, int chapas, bool confere)
{
    Venda v = vendaNova();
    kit::db::Transaction tr(&db);
    prepara(tr);
    const sales::ResultadoGravacao r = sales::gravaDocumento(tr, v.d, v.c);
    if (confere) confereDocumento(db, tr, r.codigo, "1", "1", chapas, 0, "the quote");
    tr.rollback();
}

Orcamento gravaOrcamento(kit::db::Connection& db)
{
    Venda v = vendaNova();
    kit::db::Transaction tr(&db);
    prepara(tr);
    const sales::ResultadoGravacao r = sales::gravaDocumento(tr, v.d, v.c);
    tr.commit();
    return {r.codigo, r.versao, r.itens};
}

Gravacoes salvaEConverteGravando(kit::db::Connection& db, int chapas, int parcelas, int conjunto, bool confere)
{
    listaDeChapas(db, chapas, conjunto);
    Venda v = vendaNova();
    Gravacoes g;
    Orcamento o;
    g.orcamento = escritaMedida(db, QStringLiteral("gravar o orçamento (gravado)"), linhasDoOrcamento(chapas), [&] {
        kit::db::Transaction tr(&db);
        prepara(tr);
        const sales::ResultadoGravacao r = sales::gravaDocumento(tr, v.d, v.c);
        tr.commit();
        o = {r.codigo, r.versao, r.itens};
    });
    paraPedido(v, o, parcelas);
    int contrato = 0;
    g.conversao = escritaMedida(db, QStringLiteral("converter em pedido (gravado)"),
                                linhasDaConversao(chapas, parcelas), [&] {
        kit::db::Transaction tr(&db);
        prepara(tr);
        contrato = sales::gravaDocumento(tr, v.d, v.c).contrato;
        tr.commit();
    });
    if (confere) {
        kit::db::Transaction tr(&db);
        prepara(tr);
        confereDocumento(db, tr, o.codigo, "2", "2", chapas, parcelas, "the committed order");
        if (contrato <= 0) falha(QStringLiteral("a conversão não tomou número de contrato"));
    }
    return g;
}

void converte(kit::db::Connection& db, const Orcamento& o, int chapas, int parcelas, bool confere)
{
    Venda v = vendaNova();
    paraPedido(v, o, parcelas);
    kit::db::Transaction tr(&db);
    prepara(tr);
    const sales::ResultadoGravacao pedido = sales::gravaDocumento(tr, v.d, v.c);
    if (confere) {
        confereDocumento(db, tr, o.codigo, "2", "2", chapas, parcelas, "the order");
        if (pedido.contrato <= 0) falha(QStringLiteral("a conversão não tomou número de contrato"));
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

namespace {

const QString kItem = "insert into MOVIMENTO_C1 (I_VENDAS, N_VENDAS, TIPO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, "
                      "QTDE, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, COMPRIMENTO, LARGURA, TIPO_ITEM, ID, "
                      "COMISSAO_VISTA, COMISSAO_PRAZO) values (gen_id(GEN_MOVIMENTO_C1_ID, 1), %3, '%2', "
                      "'%1', '1', 'GRANITO', 1, 3, 100, 300, 2.5, 1.2, '1', '1', 0, 0)";

void itens(QStringList& raw, int chapas, const char* tipo, int codigo)
{
    for (int i = 0; i < chapas; ++i) raw << kItem.arg(numero(i), tipo).arg(codigo);
}

void estados(QStringList& raw, int chapas, const char* para, int codigo)
{
    for (int i = 0; i < chapas; ++i)
        raw << QString("update CHAPA set STATUS = '%2' where NUMERO = '%1' and coalesce(STATUS, '') in ('0', '1', "
                       "'1') and not exists (select 1 from MOVIMENTO1 M where M.N_FABRICANTE = CHAPA.NUMERO and "
                       "M.ID = '1' and M.N_VENDAS <> %3)")
                   .arg(numero(i), para)
                   .arg(codigo);
}

// Each save first reads the work list, the product its rows name (one, read
// once) and the parameters, writes the recomputed totals back into the work
// rows whose figures changed (`regrava`: every row, on the first save of the
// list), and reads the client's registration; and last drops the marked
// work rows.
void recalculo(QStringList& raw, int chapas, bool regrava)
{
    raw << "select * from X_MOVITEMP where USUARIO = 1 order by AMBIENTE, JUNTA, COD1";
    raw << "select VL_VENDA, CUSTO, PERDA, COMISSAO1, DESCRICAO from PRODUTOS where CODIGO = 1";
    raw << "select RT, CL, IND_SER, IPI, OSI, CONTROLE, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5, "
           "REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM";
    if (regrava)
        for (int i = 0; i < chapas; ++i)
            raw << QString("update X_MOVITEMP set TOTAL_VISTA = 300, QTDE_M2 = 3 where COD1 = %1 and USUARIO = 1")
                       .arg(kPrimeiraLinha + i);
    raw << "select CLI_CPF from CLIENTES where CLI_NUMERO = 5";
}

const QString kMarcadas = "delete from X_MOVITEMP where USUARIO = 1 and EXCLUIR = 'X'";

// The stored items read whole, in order: what a save compares with the
// items the window loaded, and the stamp it leaves the window.
QString itensLidos(int codigo)
{
    return QString("select * from MOVIMENTO1 where N_VENDAS = %1 order by I_VENDAS").arg(codigo);
}

// What every save reads last for the window: the header's change stamp and
// the stamps of the receivables and of the items as it leaves them.
void carimbos(QStringList& raw, int codigo)
{
    raw << QString("select cast(RDB$RECORD_VERSION as double precision) from MOVIMENTO where CODIGO = %1").arg(codigo);
    raw << QString("select * from CONTASR where C_VENDA = %1 order by SEQU, CODIGO").arg(codigo);
    raw << itensLidos(codigo);
}

QStringList salva(int chapas, int codigo)
{
    QStringList raw;
    recalculo(raw, chapas, true);
    raw << QString("insert into MOVIMENTO_C (CODIGO, TIPO, CODCLI, NOMCLI, VALOR, ID, DATA) values (%1, '1', '5', "
                   "'CONSTRUTORA ALFA', 60000, '1', '2024-03-15')")
               .arg(codigo);
    itens(raw, chapas, "1", codigo);
    estados(raw, chapas, "1", codigo);
    raw << kMarcadas;
    carimbos(raw, codigo);
    return raw;
}

QStringList converteSql(int chapas, int parcelas, int codigo)
{
    QStringList raw;
    recalculo(raw, chapas, false);
    raw << QString("update MOVIMENTO_C set TIPO = '2' where CODIGO = %1 and TIPO = '1' and ID = '1'").arg(codigo);
    // The stored items held, then compared with those loaded.
    raw << QString("update MOVIMENTO1 set N_VENDAS = N_VENDAS where N_VENDAS = %1").arg(codigo);
    raw << itensLidos(codigo);
    raw << QString("select N_FABRICANTE from MOVIMENTO1 where N_VENDAS = %1 and N_FABRICANTE is not null").arg(codigo);
    raw << QString("delete from MOVIMENTO_C1 where N_VENDAS = %1").arg(codigo);
    itens(raw, chapas, "2", codigo);
    raw << sqlAgenda(parcelas, codigo);
    estados(raw, chapas, "2", codigo);
    raw << kMarcadas;
    raw << "update CODIFICADOR set VENDAS = coalesce(VENDAS, 0) + 1";
    raw << QString("update MOVIMENTO set CONTRATO = 1 where CODIGO = %1").arg(codigo);
    carimbos(raw, codigo);
    return raw;
}

}  // namespace

QString sqlSalvaEConverte(int chapas, int parcelas, int codigo)
{
    return (salva(chapas, codigo) + converteSql(chapas, parcelas, codigo) + QStringList{"rollback"}).join(";\n");
}

QString sqlSalva(int chapas, int codigo) { return (salva(chapas, codigo) + QStringList{"rollback"}).join(";\n"); }

QString sqlConverte(int chapas, int parcelas, int codigo)
{
    return (converteSql(chapas, parcelas, codigo) + QStringList{"rollback"}).join(";\n");
}

}  // namespace bench
