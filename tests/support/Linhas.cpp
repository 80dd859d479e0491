/*
 * Collects a row as an ordered list of column and value pairs and writes it as one insert with
 * each value bound as a parameter. The builders below are layered: a general one names the table
 * and keys, a narrower one calls it and adds columns, and a test may go on chaining before it
 * writes. Nothing reaches the database until `grava` is called, and no builder checks that the
 * keys it is given exist in another table. Generators and one-row tables are not built as rows;
 * they are set directly by statements run through TestDb.
 */
#include "support/Linhas.h"

#include "support/TestDb.h"

#include "kit/db/Db.h"

#include <QStringList>

namespace kit::test {

// The name is upper-cased and looked up first, so setting a column again in any letter case
// replaces its value in place. That is what lets a test override a builder's default: chapa(...)
// sets STATUS to "0", and .com("status", "1") leaves one STATUS column holding "1". Appending
// instead would name the column twice in the insert, which SQL refuses. The reference returned is
// to this same row, so a chain begun on a temporary must be copied or written before the statement
// ends.
Linha& Linha::com(const QString& coluna, const QVariant& valor)
{
    const QString c = coluna.toUpper();
    for (auto& [nome, v] : colunas_) {
        if (nome == c) {
            v = valor;
            return *this;
        }
    }
    colunas_.emplace_back(c, valor);
    return *this;
}

// A column that was never set gives an invalid QVariant, the same as one set to QVariant(), so
// this cannot tell a column left out from one written as null.
QVariant Linha::valor(const QString& coluna) const
{
    for (const auto& [nome, v] : colunas_)
        if (nome == coluna.toUpper()) return v;
    return {};
}

void Linha::grava(TestDb& t) const { grava(t.db()); }

// The commit is reached only when the insert returned normally. Once it is done, other connections
// can see the row, which the overload taking a transaction leaves to its caller.
void Linha::grava(kit::db::Connection& db) const
{
    kit::db::Transaction tr(&db);
    grava(tr);
    tr.commit();
}

// Column names and markers are built side by side, so the n-th name matches the n-th marker:
// cliente(1, "ANA") gives "insert into CLIENTES (CLI_NUMERO, CLI_NOME) values (:P0, :P1)". Table
// and column names go into the text as they are, since SQL cannot bind them. A row with no column
// at all would give empty lists, which is not valid SQL.
void Linha::grava(kit::db::Transaction& tr) const
{
    QStringList nomes, marcas;
    kit::db::Query q(tr.database(), &tr);
    int i = 0;
    for (const auto& [nome, v] : colunas_) {
        nomes << nome;
        marcas << QStringLiteral(":P%1").arg(i++);
    }
    q.setSql("insert into " + tabela_ + " (" + nomes.join(", ") + ") values (" + marcas.join(", ") + ")");
    // Numbering restarts at 0 and the list is walked in the same order, so P0 gets the value of
    // the first column named above.
    i = 0;
    for (const auto& [nome, v] : colunas_) q.setParam(QStringLiteral("P%1").arg(i++), v);
    q.execSql();
}

void gerador(TestDb& t, const QString& nome, qint64 valor)
{
    // A generator's value cannot be a parameter; the name is the test's own.
    t.exec(QStringLiteral("set generator %1 to %2").arg(nome).arg(valor));
}

void codificador(TestDb& t, const QString& coluna, qint64 valor) { altera(t, "CODIFICADOR", {{coluna, valor}}); }

// QVariantMap is walked in key order, not in the order written: {{"B", 2}, {"A", 1}} becomes "set
// A = :P0, B = :P1". Each value is stored under the marker made in the same pass, so the order
// does no harm. There is no where clause, so a table with several rows has them all changed, and
// an empty map leaves a statement with nothing to set.
void altera(TestDb& t, const QString& tabela, const QVariantMap& valores)
{
    QStringList sets;
    QVariantMap params;
    int i = 0;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        const QString p = QStringLiteral("P%1").arg(i++);
        sets << it.key() + " = :" + p;
        params.insert(p, it.value());
    }
    t.exec("update " + tabela + " set " + sets.join(", "), params);
}

namespace linhas {

Linha usuario(const QString& codigo, const QString& nome, const QString& senha)
{
    return Linha("USUARIOS").com("CODIGO", codigo).com("NOME", nome).com("SENHA", senha);
}

Linha cliente(int numero, const QString& nome) { return Linha("CLIENTES").com("CLI_NUMERO", numero).com("CLI_NOME", nome); }
Linha fornecedor(int codigo, const QString& razao) { return Linha("FORNECEDORES").com("CODIGO", codigo).com("RAZAO", razao); }
Linha solicitante(int codigo, const QString& nome) { return Linha("SOLICITANTE").com("CODIGO", codigo).com("NOME", nome); }
Linha arquiteto(int codigo, const QString& descricao)
{
    return Linha("ARQUITETO").com("CODIGO", codigo).com("DESCRICAO", descricao);
}
Linha funcionario(int codigo, const QString& nome) { return Linha("FUNCIONARIOS").com("CODIGO", codigo).com("NOME", nome); }
Linha produto(int codigo, const QString& descricao)
{
    return Linha("PRODUTOS").com("CODIGO", codigo).com("DESCRICAO", descricao);
}
Linha cavalete(int codigo, const QString& descri) { return Linha("CAVALETE").com("CODIGO", codigo).com("DESCRI", descri); }
Linha contato(int codigo, const QString& nome) { return Linha("CONTATOS").com("CODIGO", codigo).com("NOME", nome); }
Linha pedreiro(int codigo, const QString& nome) { return Linha("PEDREIRO").com("CODIGO", codigo).com("NOME", nome); }
Linha comprodu(int codigo, const QString& nome) { return Linha("COMPRODU").com("CODIGO", codigo).com("NOME", nome); }
Linha descricao(const QString& tabela, int codigo, const QString& descricao)
{
    return Linha(tabela).com("CODIGO", codigo).com("DESCRICAO", descricao);
}
Linha dolar(int codigo, const QDate& data, double valor)
{
    return Linha("DOLAR").com("CODIGO", codigo).com("DATA", data).com("VALOR", valor);
}
Linha euro(int codigo, const QDate& data, double valor)
{
    return Linha("EURO").com("CODIGO", codigo).com("DATA", data).com("VALOR", valor);
}

// compraRecebida starts from this row, so a default changed here reaches received purchases as
// well.
Linha compra(int codigo, int codFor, const QString& fornecedor)
{
    return Linha("ENTRADA")
        .com("CODIGO", codigo)
        .com("COD_FOR", codFor)
        .com("FORNECEDOR", fornecedor)
        .com("TIPO", "2")
        .com("APROVADO", "OK");
}

Linha compraRecebida(int codigo, int codFor, const QString& fornecedor, const QDate& data)
{
    return compra(codigo, codFor, fornecedor).com("CONFIRMACAO", "1").com("DATA_CONFIRMACAO", data);
}

// `entrada` is the CODIGO given to the purchase, while `codigo` is the line's own key. TIPO
// repeats the "2" of the purchase header.
Linha itemDeCompra(int codigo, int entrada, int codPro, const QString& produto, double qtde)
{
    return Linha("ENTRADA1")
        .com("CODIGO", codigo)
        .com("N_ENTRADA", entrada)
        .com("COD_PRO", codPro)
        .com("PRODUTO", produto)
        .com("QTDE", qtde)
        .com("TIPO", "2");
}

Linha chapa(int codigo, int codpro, const QString& descricao)
{
    // NUMERO is derived from the code: 41 gives "000000041". A code of more than nine digits is
    // kept whole, not cut. Changing CODIGO later with `com` does not change NUMERO.
    return Linha("CHAPA")
        .com("CODIGO", codigo)
        .com("NUMERO", QString::number(codigo).rightJustified(9, '0'))
        .com("CODPRO", codpro)
        .com("DESCRICAO", descricao)
        .com("STATUS", "0")
        .com("MOEDA", "Real");
}

namespace {

// The product, its description and the quantity of a line of a document,
// a work list or a delivery.
Linha deProduto(Linha linha, const QString& codProduto, const QString& descricao, double qtde)
{
    // `linha` is this function's own copy, and `com` returns a reference to it; returning by value
    // copies the row out before that copy is destroyed.
    return linha.com("COD_PRODUTO", codProduto).com("DESCRICAO", descricao).com("QTDE", qtde);
}

}  // namespace

// The ID column is the sole difference from documentoDeProdutos, so any default changed there
// changes quotes and orders made here too.
Linha documento(int codigo, const QString& tipo, const QString& codcli, const QString& nomcli)
{
    return documentoDeProdutos(codigo, tipo, codcli, nomcli).com("ID", "1");
}

// Built from the bare item keys, then ID, then the product columns. For a header made with code
// 10, `nVendas` is 10 on each of its items and `iVendas` tells them apart.
Linha itemDeDocumento(int iVendas, int nVendas, const QString& codProduto, const QString& descricao, double qtde)
{
    return deProduto(itemDeMovimento(iVendas, nVendas).com("ID", "1"), codProduto, descricao, qtde);
}

Linha itemDeTrabalho(int cod1, int usuario, const QString& codProduto, const QString& descricao, double qtde)
{
    return deProduto(linhaDeTrabalho("X_MOVITEMP", cod1, usuario), codProduto, descricao, qtde);
}

Linha colocador(int codigo, const QString& nome)
{
    return Linha("TERCERIZADO").com("CODIGO", codigo).com("NOME", nome);
}

// Starts from the bare keys rather than itemDeDocumento, so COD_PRODUTO is left out of the insert:
// labour is identified by its description alone.
Linha itemDeMaoDeObra(int iVendas, int nVendas, const QString& descricao, double qtde, double prCusto)
{
    return itemDeMovimento(iVendas, nVendas)
        .com("ID", "1")
        .com("TIPO", "2")
        .com("TIPO_ITEM", "4")
        .com("DESCRICAO", descricao)
        .com("QTDE", qtde)
        .com("PR_CUSTO", prCusto);
}

// The sign of `valor` picks the column and is then dropped: 150 writes CREDI 150, while -80 writes
// DEBIT 80 with VENDA and CLIENTE. The opposite column is not written at all, rather than written
// as zero. Zero counts as a credit of 0.
Linha movimentoDeColocador(int codigo, int codcol, const QDate& data, double valor)
{
    Linha l("COMICOLO");
    l.com("CODIGO", codigo).com("CODCOL", codcol).com("DATA", data);
    if (valor >= 0) return l.com("CREDI", valor);
    return l.com("DEBIT", -valor).com("VENDA", 0).com("CLIENTE", "Pagamento");
}

Linha conta(const QString& conta, const QString& descri)
{
    return Linha("CONTAS").com("CONTA", conta).com("DESCRI", descri);
}

Linha receita(int codigo, const QString& plcon, const QString& descri)
{
    return Linha("TABREC").com("CODIGO", codigo).com("PLCON", plcon).com("DESCRI", descri);
}

Linha despesa(int codigo, const QString& plcon, const QString& descri)
{
    return Linha("TABDES").com("CODIGO", codigo).com("PLCON", plcon).com("DESCRI", descri);
}

// The column and the amount depend on the same test and must stay in step: 40 writes CREDI 40,
// -25.5 writes DEBIT 25.5, and 0 writes CREDI 0. Amounts are therefore stored without a sign.
Linha caixa(int codigo, const QString& conta, const QDate& data, double valor)
{
    return Linha("CAIXA")
        .com("CODIGO", codigo)
        .com("CONTA", conta)
        .com("DTLAN", data)
        .com(valor >= 0 ? "CREDI" : "DEBIT", valor >= 0 ? valor : -valor);
}

// `sequ` fills both SEQU and PARCELA; a test that needs them to differ sets PARCELA again.
// VALOR_PG is an explicit zero, not null, unlike in recebivel, which leaves it out.
Linha contaAReceber(int codigo, int cVenda, int sequ, const QDate& vencimento, double valor)
{
    return Linha("CONTASR")
        .com("CODIGO", codigo)
        .com("C_VENDA", cVenda)
        .com("SEQU", sequ)
        .com("PARCELA", sequ)
        .com("DTVEN", vencimento)
        .com("VALOR_PA", valor)
        .com("VALOR_PG", 0.0)
        .com("TIPO", "0")
        .com("HIST_PGTO", "0");
}

namespace {

// Both commission tables take the same columns, COMISSAO_ARQ included, so only the table name
// varies. Unlike in caixa, the sign of `valor` plays no part: `tipo` alone tells a debit from a
// credit, and the amount is stored as given.
Linha comissaoEm(const QString& tabela, int codigo, int cVenda, const QString& tipo, const QString& codven,
                 double valor)
{
    return Linha(tabela)
        .com("CODIGO", codigo)
        .com("C_VENDA", cVenda)
        .com("TIPO", tipo)
        .com("CODVEN", codven)
        .com("COMISSAO_ARQ", valor)
        .com("HIST_PGTO", "0");
}

}  // namespace

Linha comissao(int codigo, int cVenda, const QString& tipo, const QString& codven, double valor)
{
    return comissaoEm("COMISSOES", codigo, cVenda, tipo, codven, valor);
}

Linha comissaoArquiteto(int codigo, int cVenda, const QString& tipo, const QString& codven, double valor)
{
    return comissaoEm("COMIARQ", codigo, cVenda, tipo, codven, valor);
}

// The amount goes to DEBIT as given, with no test of its sign, so it is passed as a positive
// number.
Linha contaAPagar(int codigo, const QString& codfor, const QString& nomfor, const QDate& vencimento, double valor)
{
    return Linha("CONTASP")
        .com("CODIGO", codigo)
        .com("CODFOR", codfor)
        .com("NOMFOR", nomfor)
        .com("PRED", vencimento)
        .com("DEBIT", valor)
        .com("PC", "0");
}

Linha formaDePagamento(int codigo, const QString& descri)
{
    return Linha("TABDESH").com("CODIGO", codigo).com("DESCRI", descri);
}

// The due date counts 30 days, not a month: a cheque entered on 1 March falls due on 31 March.
Linha cheque(int codigo, int cliente, const QDate& data, double valor)
{
    return Linha("CHEQUES")
        .com("CODIGO", codigo)
        .com("CLIENTE", cliente)
        .com("DATA", data)
        .com("DTVEN", data.addDays(30))
        .com("VALOR", valor);
}

// Taking 30 days off here cancels the 30 that `cheque` adds, so DTVEN is exactly `vencimento`; the
// two numbers must change together. The client 0 is only a filler: it is replaced by a null before
// the row is written.
Linha chequeRecebido(int codigo, const QString& emitente, const QDate& vencimento, double valor)
{
    return cheque(codigo, 0, vencimento.addDays(-30), valor).com("CLIENTE", QVariant()).com("EMITENTE", emitente);
}

Linha recibo(int numero, const QString& cliente, double valor, const QDate& data)
{
    return Linha("RECIBO").com("NUMERO", numero).com("CLIENTE", cliente).com("VALOR", valor).com("DATA", data);
}

// `cod1` is the work row's own key and `codigo` the instalment's. Nothing is read from CONTASR, so
// other instalment columns have to be given with `com`.
Linha trabalhoDeRecebiveis(int cod1, int codigo, int usuario)
{
    return Linha("X_RECTEMP").com("COD1", cod1).com("CODIGO", codigo).com("USUARIO", usuario);
}

// --- Production -------------------------------------------------------------------

Linha itemParaProducao(int iVendas, int nVendas, const QString& tipoItem, const QString& codProduto,
                       const QString& descricao, double qtde)
{
    // TIPO and TIPO_ITEM are added on top of an ordinary document item, so ID "1" comes along from
    // there.
    return itemDeDocumento(iVendas, nVendas, codProduto, descricao, qtde).com("TIPO", "2").com("TIPO_ITEM", tipoItem);
}

Linha ordemDeProducao(int codigo, int venda, int sequencia, const QString& descricao, const QDate& data)
{
    return Linha("MOVIPRO")
        .com("CODIGO", codigo)
        .com("N_VENDA", venda)
        .com("SEQUENCIA", sequencia)
        .com("DESCRICAO", descricao)
        .com("DATA", data);
}

// N_VENDA holds the production order here, whereas in ordemDeProducao the column of that name
// holds the sale. The two M2 columns start at an explicit zero, not null.
Linha itemDeOrdemDeProducao(int codigo, int ordem, int sequencia, int nItem, const QString& descricao, double qtde)
{
    return Linha("MOVIPRO1")
        .com("CODIGO", codigo)
        .com("N_VENDA", ordem)
        .com("SEQUENCIA", sequencia)
        .com("N_ITEM", nItem)
        .com("DESCRICAO", descricao)
        .com("QTDE", qtde)
        .com("M2_SAIDA", 0.0)
        .com("M2_SALDO", 0.0);
}

Linha ordemDeMedicao(int codigo, const QString& nomcli, const QDate& dtmarc)
{
    // DTANOT follows from `dtmarc`: booked for the 10th, noted on the 9th. Setting DTMARC again
    // with `com` leaves DTANOT where it was.
    return Linha("ORDMED").com("CODIGO", codigo).com("NOMCLI", nomcli).com("DTMARC", dtmarc).com("DTANOT", dtmarc.addDays(-1));
}

namespace {

// An issued post-dated cheque (PRED) drawn on `conta`, due on `vencimento`, not cleared.
Linha chequeDaConta(int codigo, const QString& conta, const QDate& vencimento, double valor)
{
    // Shared by chequePre, which adds the DATA column, and chequeEmitido, which adds EMITENTE;
    // each leaves the other's column out.
    return Linha("PRED")
        .com("CODIGO", codigo)
        .com("CONTA", conta)
        .com("DTVEN", vencimento)
        .com("VALOR", valor)
        .com("BAIXA", "0");
}

// The caller must pair the table with its amount column, LANCRE with CREDI and LANDEB with DEBIT.
// The amount is not negated for a debit.
Linha lancamento(const QString& tabela, const QString& coluna, int codigo, const QString& conta, const QDate& data,
                 double valor, const QString& hist)
{
    return Linha(tabela).com("CODIGO", codigo).com("CONTA", conta).com("DTLAN", data).com(coluna, valor).com("HIST", hist);
}

}  // namespace

Linha chequePre(int codigo, const QString& conta, const QDate& data, const QDate& vencimento, double valor)
{
    return chequeDaConta(codigo, conta, vencimento, valor).com("DATA", data);
}

Linha movimento(int codigo) { return Linha("MOVIMENTO").com("CODIGO", codigo); }

// itemDeDocumento and itemDeMaoDeObra both start here, so a default added to this row would reach
// them and the items for the workshop.
Linha itemDeMovimento(int iVendas, int nVendas)
{
    return Linha("MOVIMENTO1").com("I_VENDAS", iVendas).com("N_VENDAS", nVendas);
}

Linha ambienteDeTrabalho(int cod1, int usuario, const QString& nome)
{
    return Linha("X_AMBIENTE").com("COD1", cod1).com("USUARIO", usuario).com("NOME", nome);
}

Linha parcelaDeTrabalho(int cod1, int usuario, const QString& parcela)
{
    return Linha("X_PARCETEMP").com("COD1", cod1).com("USUARIO", usuario).com("PARCELA", parcela);
}

// `nVenda` is bound as it comes, with no conversion: a caller wanting text passes a QString, and
// QVariant() writes null.
Linha producao(int codigo, const QVariant& nVenda) { return Linha("PRODUCAO").com("CODIGO", codigo).com("N_VENDA", nVenda); }

Linha boletim(int codigo, int pedido, const QString& texto)
{
    return Linha("BOLETIM").com("CODIGO", codigo).com("PEDIDO", pedido).com("TEXTO", texto);
}

Linha mensagem(int codigo, const QString& origem, const QString& destino)
{
    return Linha("AGENDA_I").com("CODIGO", codigo).com("ORIGEM", origem).com("DESTINO", destino);
}

Linha recebivel(int codigo, int cVenda, double valor)
{
    // Only these three columns are named in the insert; contaAReceber fills the same table but
    // does not build on this row.
    return Linha("CONTASR").com("CODIGO", codigo).com("C_VENDA", cVenda).com("VALOR_PA", valor);
}

Linha lancamentoDeCredito(int codigo, const QString& conta, const QDate& data, double valor, const QString& hist)
{
    return lancamento("LANCRE", "CREDI", codigo, conta, data, valor, hist);
}

Linha lancamentoDeDebito(int codigo, const QString& conta, const QDate& data, double valor, const QString& hist)
{
    return lancamento("LANDEB", "DEBIT", codigo, conta, data, valor, hist);
}

Linha chequeEmitido(int codigo, const QString& conta, const QString& emitente, const QDate& vencimento, double valor)
{
    return chequeDaConta(codigo, conta, vencimento, valor).com("EMITENTE", emitente);
}

Linha patrimonio(int codigo, const QString& descricao, const QDate& data, double aquisicao, double atual)
{
    return Linha("PATRIMONIO")
        .com("CODIGO", codigo)
        .com("DESCRICAO", descricao)
        .com("DATA", data)
        .com("VALOR_AQUISICAO", aquisicao)
        .com("VALOR_ATUAL", atual);
}

// ID is not named in the insert. `documento` builds on this row and adds it, so setting ID here
// would erase what separates the two kinds of header.
Linha documentoDeProdutos(int codigo, const QString& tipo, const QString& codcli, const QString& nomcli)
{
    return Linha("MOVIMENTO")
        .com("CODIGO", codigo)
        .com("TIPO", tipo)
        .com("TIPO_V", "1")
        .com("CODCLI", codcli)
        .com("NOMCLI", nomcli);
}

Linha ordemDeEntrega(int codigo, int nVenda, int sequencia, const QString& codcli, const QString& nomcli,
                     const QDate& data)
{
    // ORC_ORIGEM is made from the two arguments: sale 120 with sequence 2 gives "120/2". Replacing
    // N_VENDA or SEQUENCIA later with `com` does not rebuild it, so a test that changes one sets
    // ORC_ORIGEM too.
    return Linha("MOVENTREGA")
        .com("CODIGO", codigo)
        .com("TIPO", "1")
        .com("CT_ENTREGA", "0")
        .com("N_VENDA", nVenda)
        .com("SEQUENCIA", sequencia)
        .com("ORC_ORIGEM", QStringLiteral("%1/%2").arg(nVenda).arg(sequencia))
        .com("CODCLI", codcli)
        .com("NOMCLI", nomcli)
        .com("DATA", data);
}

Linha itemDeEntrega(int iVendas, int nVendas, const QString& codProduto, const QString& descricao, double qtde,
                    double totalVista)
{
    // `totalVista` is stored as given and is not worked out from the quantity, so the test keeps
    // the two consistent.
    return deProduto(Linha("MOVENTREGA1").com("I_VENDAS", iVendas).com("N_VENDAS", nVendas), codProduto, descricao, qtde)
        .com("TOTAL_VISTA", totalVista);
}

Linha produtoDoAlmoxarifado(int codigo, double valor)
{
    return Linha("AMX_PRODUTO").com("CODIGO", codigo).com("VALOR", valor);
}

Linha saidaDoAlmoxarifado(int nSaida, int codPro, const QString& produto, double qtde, int nPedido)
{
    // Lines of one issue share the same `nSaida`; no separate line key is set.
    return Linha("AMX_SAIDA1")
        .com("N_SAIDA", nSaida)
        .com("COD_PRO", codPro)
        .com("PRODUTO", produto)
        .com("QTDE", qtde)
        .com("N_PEDIDO", nPedido);
}

// itemDeTrabalho builds on this for X_MOVITEMP, while ambienteDeTrabalho and parcelaDeTrabalho set
// the same two keys themselves.
Linha linhaDeTrabalho(const QString& tabela, int cod1, int usuario)
{
    return Linha(tabela).com("COD1", cod1).com("USUARIO", usuario);
}

Linha boletimDeOcorrencia(int codigo, int pedido, const QString& ocorrencia)
{
    // Goes to the same table as `boletim`, but fills OCORRENCIA instead of TEXTO and sets CPD,
    // which `boletim` leaves out.
    return Linha("BOLETIM").com("CODIGO", codigo).com("PEDIDO", pedido).com("OCORRENCIA", ocorrencia).com("CPD", 0);
}

}  // namespace linhas

}  // namespace kit::test
