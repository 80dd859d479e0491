// Rows for the test database, written with every value bound:
//
//   linhas::cliente(1, "MARMORARIA SUL LTDA").com("CLI_TIPO", 2).com("CLI_CPF", "11.222.333/0001-81").grava(t);
//   linhas::chapa(41, 7, "GRANITO PRETO").com("STATUS", "1").grava(t);
//
// A builder starts a row with its key and the column a person reads (name,
// description) and the defaults the table needs; `com` sets any other
// column (a null QVariant writes null). Only the columns given are written,
// so the row holds exactly what the test says.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace kit::db {
class Connection;
class Transaction;
}

namespace kit::test {

class TestDb;

class Linha {
public:
    explicit Linha(QString tabela) : tabela_(std::move(tabela)) {}

    // Sets a column (replacing what it held).
    Linha& com(const QString& coluna, const QVariant& valor);
    QVariant valor(const QString& coluna) const;

    // Inserts the row in its own committed transaction.
    void grava(TestDb& t) const;
    // The same through another attachment to the database (a second
    // workstation).
    void grava(kit::db::Connection& db) const;
    // Inserts the row in the caller's transaction, left open (a write
    // another workstation has made but not committed yet).
    void grava(kit::db::Transaction& tr) const;

    const QString& tabela() const { return tabela_; }

private:
    QString tabela_;
    std::vector<std::pair<QString, QVariant>> colunas_;
};

// Sets a generator (the next key the windows take is `valor` + 1).
void gerador(TestDb& t, const QString& nome, qint64 valor);
// Sets one counter of CODIFICADOR.
void codificador(TestDb& t, const QString& coluna, qint64 valor);
// Sets columns of every row of a one-row table (EMPRESA, PARAM, CODIFICADOR).
void altera(TestDb& t, const QString& tabela, const QVariantMap& valores);

// The builders, called by the tables they fill: linhas::cliente(...), so that
// they never meet a test's own helper of the same name.
namespace linhas {

// --- Registries -------------------------------------------------------------------
Linha usuario(const QString& codigo, const QString& nome, const QString& senha);
Linha cliente(int numero, const QString& nome);              // CLIENTES
Linha fornecedor(int codigo, const QString& razao);          // FORNECEDORES
Linha solicitante(int codigo, const QString& nome);          // SOLICITANTE
Linha arquiteto(int codigo, const QString& descricao);       // ARQUITETO
Linha funcionario(int codigo, const QString& nome);          // FUNCIONARIOS
Linha produto(int codigo, const QString& descricao);         // PRODUTOS
Linha cavalete(int codigo, const QString& descri);           // CAVALETE
Linha contato(int codigo, const QString& nome);              // CONTATOS
Linha pedreiro(int codigo, const QString& nome);             // PEDREIRO
Linha comprodu(int codigo, const QString& nome);             // COMPRODU (production staff)
// GRUPOS, SERVICO, AMBIENTES, MARCAS and the other code-and-description lists.
Linha descricao(const QString& tabela, int codigo, const QString& descricao);
// A dollar or euro rate of a day (DOLAR, EURO).
Linha dolar(int codigo, const QDate& data, double valor);
Linha euro(int codigo, const QDate& data, double valor);

// --- Stock ------------------------------------------------------------------------
// A purchase (ENTRADA, TIPO "2": slabs) from a supplier, approved ("OK").
Linha compra(int codigo, int codFor, const QString& fornecedor);
// The same purchase received: confirmed ("1") on `data`.
Linha compraRecebida(int codigo, int codFor, const QString& fornecedor, const QDate& data);
// A line of a purchase (ENTRADA1): product and quantity.
Linha itemDeCompra(int codigo, int entrada, int codPro, const QString& produto, double qtde);
// A slab in stock (CHAPA): its number is the code padded to nine digits,
// status "0" (free), in reais.
Linha chapa(int codigo, int codpro, const QString& descricao);

// --- Sales ------------------------------------------------------------------------
// A slab document header (MOVIMENTO, ID "1"): `tipo` "1" quote, "2" order,
// cash (TIPO_V "1"), for a client.
Linha documento(int codigo, const QString& tipo, const QString& codcli, const QString& nomcli);
inline Linha orcamento(int codigo, const QString& codcli, const QString& nomcli)
{
    return documento(codigo, "1", codcli, nomcli);
}
inline Linha pedido(int codigo, const QString& codcli, const QString& nomcli) { return documento(codigo, "2", codcli, nomcli); }
// An item of a document (MOVIMENTO1, ID "1"): N_VENDAS is the header's code.
Linha itemDeDocumento(int iVendas, int nVendas, const QString& codProduto, const QString& descricao, double qtde);
// A row of a working item list (X_MOVITEMP); USUARIO is the key of the copy of
// the program it belongs to (data::Sessao::copia).
Linha itemDeTrabalho(int cod1, int usuario, const QString& codProduto, const QString& descricao, double qtde);

// --- Installation -----------------------------------------------------------------
// An installer (TERCERIZADO).
Linha colocador(int codigo, const QString& nome);
// A labour item of an order (MOVIMENTO1, TIPO_ITEM "4"): sold quantity and
// installation price per unit (PR_CUSTO); nothing installed yet.
Linha itemDeMaoDeObra(int iVendas, int nVendas, const QString& descricao, double qtde, double prCusto);
// A row of an installer's account (COMICOLO): a credit when `valor` > 0,
// a debit (a payment, VENDA 0, CLIENTE "Pagamento") when < 0.
Linha movimentoDeColocador(int codigo, int codcol, const QDate& data, double valor);

// --- Finance ----------------------------------------------------------------------
// A bank account or the cash box (CONTAS); its balance is left empty.
Linha conta(const QString& conta, const QString& descri);
// A revenue (TABREC) or expense (TABDES) account of the charts, with its code.
Linha receita(int codigo, const QString& plcon, const QString& descri);
Linha despesa(int codigo, const QString& plcon, const QString& descri);
// A cash-book row (CAIXA) of an account: a credit when `valor` > 0, a debit
// when < 0, dated `data`.
Linha caixa(int codigo, const QString& conta, const QDate& data, double valor);
// A receivable instalment (CONTASR) of a sale, open (HIST_PGTO "0").
Linha contaAReceber(int codigo, int cVenda, int sequ, const QDate& vencimento, double valor);
// A seller's (COMISSOES) or architect's (COMIARQ) commission row of a sale:
// `tipo` "0" a payment made to him (a debit), "1" a credit, waiting
// (HIST_PGTO "0"); the amount in COMISSAO_ARQ.
Linha comissao(int codigo, int cVenda, const QString& tipo, const QString& codven, double valor);
Linha comissaoArquiteto(int codigo, int cVenda, const QString& tipo, const QString& codven, double valor);
// A payable title (CONTASP) of a supplier, due on PRED, open (PC "0").
Linha contaAPagar(int codigo, const QString& codfor, const QString& nomfor, const QDate& vencimento, double valor);
// A payment form (TABDESH) offered for credit sales (PLCON null); add
// .com("PLCON", "X") for a cash form.
Linha formaDePagamento(int codigo, const QString& descri);
// A received cheque (CHEQUES) of a client, in hand (PRED null), entered on
// `data` and due 30 days later.
Linha cheque(int codigo, int cliente, const QDate& data, double valor);
// The same cheque of no client, by its drawer (EMITENTE), due on `vencimento`.
Linha chequeRecebido(int codigo, const QString& emitente, const QDate& vencimento, double valor);
// A stored receipt (RECIBO) of a client, numbered `numero`, dated `data`.
Linha recibo(int numero, const QString& cliente, double valor, const QDate& data);
// A work row of a user's receivables follow-up (X_RECTEMP) copying instalment `codigo`.
Linha trabalhoDeRecebiveis(int cod1, int codigo, int usuario);

// --- Production -------------------------------------------------------------------
// An item of a sale for the workshop (MOVIMENTO1, TIPO "2"): `tipoItem`
// "1" slab, "2" product, "3" service; nothing marked yet.
Linha itemParaProducao(int iVendas, int nVendas, const QString& tipoItem, const QString& codProduto,
                       const QString& descricao, double qtde);
// A production order (MOVIPRO) of a sale, made on `data`, not sent yet.
Linha ordemDeProducao(int codigo, int venda, int sequencia, const QString& descricao, const QDate& data);
// An item of a production order (MOVIPRO1) taken from the sale item `nItem`.
Linha itemDeOrdemDeProducao(int codigo, int ordem, int sequencia, int nItem, const QString& descricao, double qtde);

// A measurement order (ORDMED) of a client, booked for `dtmarc`, noted the
// day before, not printed.
Linha ordemDeMedicao(int codigo, const QString& nomcli, const QDate& dtmarc);
// An issued post-dated cheque (PRED) drawn on account `conta`, written on
// `data` and due on `vencimento`, not cleared (BAIXA "0").
Linha chequePre(int codigo, const QString& conta, const QDate& data, const QDate& vencimento, double valor);

// --- Sales: rows the document tests set column by column ----------------------------
// A document header (MOVIMENTO) holding its code alone; `com` gives the rest.
Linha movimento(int codigo);
// A document item (MOVIMENTO1) holding its keys alone.
Linha itemDeMovimento(int iVendas, int nVendas);
// A room of a user's working item list (X_AMBIENTE).
Linha ambienteDeTrabalho(int cod1, int usuario, const QString& nome);
// An instalment of a user's working plan (X_PARCETEMP).
Linha parcelaDeTrabalho(int cod1, int usuario, const QString& parcela);
// A role row of an order's production control (PRODUCAO): N_VENDA is the
// order's number as text.
Linha producao(int codigo, const QVariant& nVenda);
// A follow-up note of an order (BOLETIM).
Linha boletim(int codigo, int pedido, const QString& texto);
// A message of the internal diary (AGENDA_I) from user `origem` to `destino`.
Linha mensagem(int codigo, const QString& origem, const QString& destino);
// A receivable (CONTASR) of a sale holding its amount alone: no sequence,
// due date, payment or mark (a null mark counts as open) unless `com`
// gives them; contaAReceber gives a whole open instalment.
Linha recebivel(int codigo, int cVenda, double valor);
// An entry of the credit journal (LANCRE) or the debit journal (LANDEB) of
// an account on `data`: the amount in CREDI or DEBIT, the history given.
Linha lancamentoDeCredito(int codigo, const QString& conta, const QDate& data, double valor, const QString& hist);
Linha lancamentoDeDebito(int codigo, const QString& conta, const QDate& data, double valor, const QString& hist);
// An issued post-dated cheque (PRED) drawn on account `conta` to `emitente`,
// due on `vencimento`, open (BAIXA "0").
Linha chequeEmitido(int codigo, const QString& conta, const QString& emitente, const QDate& vencimento, double valor);
// An asset (PATRIMONIO) of `data`.
Linha patrimonio(int codigo, const QString& descricao, const QDate& data, double aquisicao, double atual);

// A product and service document header (MOVIMENTO with ID null) of kind
// `tipo` ("1" quote, "2" order), paid in cash.
Linha documentoDeProdutos(int codigo, const QString& tipo, const QString& codcli, const QString& nomcli);
// --- Delivery orders --------------------------------------------------------------
// A delivery order (MOVENTREGA) of sale `nVenda`, numbered "nVenda/sequencia",
// to deliver (TIPO "1"), of a client, made on `data`; not exceptional.
Linha ordemDeEntrega(int codigo, int nVenda, int sequencia, const QString& codcli, const QString& nomcli,
                     const QDate& data);
// An item of a delivery order (MOVENTREGA1): product, quantity and total.
Linha itemDeEntrega(int iVendas, int nVendas, const QString& codProduto, const QString& descricao, double qtde,
                    double totalVista);

// --- Warehouse -------------------------------------------------------------------
// A warehouse product (AMX_PRODUTO) and its unit value.
Linha produtoDoAlmoxarifado(int codigo, double valor);
// A warehouse issue line (AMX_SAIDA1) of issue `nSaida` for order `nPedido`.
Linha saidaDoAlmoxarifado(int nSaida, int codPro, const QString& produto, double qtde, int nPedido);

// A row of one of the work tables (X_MOVITEMP, X_MOVITEMP1, X_MOVITEMP2,
// X_MOVITEMP3, X_MOVPRAZO1...); USUARIO is the key of the copy of the program
// it belongs to (data::Sessao::copia).
Linha linhaDeTrabalho(const QString& tabela, int cod1, int usuario);

// An occurrence bulletin (BOLETIM with CPD 0) of order `pedido`, its
// occurrence typed; no installer or inspector unless `com` gives them.
Linha boletimDeOcorrencia(int codigo, int pedido, const QString& ocorrencia);

}  // namespace linhas

}  // namespace kit::test
