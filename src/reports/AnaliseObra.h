// Everything the database holds about one order (a job): the warehouse
// issues and the purchases made for it, its receivables and payables, its
// installation entries, the seller commissions and the architect's reserve
// (RT), and the job's result: the order value less the fixed cost per
// square metre sold, the payables, the commissions, the RT and the
// installation. Nothing is written.
#pragma once

#include "kit/db/Db.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace reports {

struct SaidaDaObra {       // AMX_SAIDA1
    QDateTime data;
    int nSaida = 0;
    QString produto;       // COD_PRO + " - " + PRODUTO
    double qtde = 0;
    double valor = 0;      // QTDE × AMX_PRODUTO.VALOR, 0 when the product is missing
};

struct CompraDaObra {      // ENTRADA1
    QDateTime data;
    int nEntrada = 0;
    QString produto;       // COD_PRO + " - " + PRODUTO
    double qtde = 0;
    double valor = 0;      // unit value
    double total = 0;      // VALOR × QTDE
};

struct ReceberDaObra {     // CONTASR
    QDateTime vencimento;
    QString cliente;       // C_CLIENTE + " - " + CLIENTE
    double valor = 0;      // VALOR_PA
    double recebido = 0;   // VALOR_PG
    QDateTime recebimento;
    double aReceber = 0;
};

struct PagarDaObra {       // CONTASP
    QDateTime vencimento;  // PRED
    QString fornecedor;    // CODFOR + " - " + NOMFOR
    double valor = 0;      // DEBIT
    double pago = 0;       // CREDI
    QDateTime pagamento;
    double aPagar = 0;
};

struct ColocacaoDaObra {   // COMICOLO
    QDateTime data;
    QString historico;     // HISTORICO + " - " + CLIENTE
    double metragem = 0;
    double valor = 0;      // CREDI
};

struct ComissaoDaObra {    // COMISSOES or COMIARQ, amount above 0
    QDateTime data;
    QString cliente;
    QString beneficiario;  // VENDEDOR
    double valor = 0;      // COMISSAO_ARQ
};

// The result block; each percentage is of the order value, 0 when that is 0.
struct ResultadoObra {
    double m2Vendido = 0, m2Comprado = 0, diferenca = 0, totalMaterial = 0;
    double venda = 0, despesas = 0, comissoes = 0, rt = 0, colocacao = 0, custoFixo = 0, resultado = 0;
    double pVenda = 0, pDespesas = 0, pComissoes = 0, pRt = 0, pColocacao = 0, pCustoFixo = 0, pResultado = 0;
};

struct DadosObra {
    int codigo = 0;
    QString obra, cliente;
    double valor = 0;               // the order's VALOR
    double ValorRelobra = 0;        // square metres sold: Σ QTDE_M2 of the items of TIPO_ITEM "1"
    double indiceColocacao = 0;     // PARAM.INDICE_COLOCACAO, a fixed cost per square metre
    std::vector<SaidaDaObra> saidas;
    std::vector<CompraDaObra> compras;
    std::vector<ReceberDaObra> receber;
    std::vector<PagarDaObra> pagar;
    std::vector<ColocacaoDaObra> colocacoes;
    std::vector<ComissaoDaObra> comissoes;
    std::vector<ComissaoDaObra> rt;
    // The list totals.
    double totalSaidas = 0, totalCompras = 0, qtdeComprada = 0, totalAReceber = 0, totalAPagar = 0,
           totalPagarDebito = 0, totalColocacao = 0, totalComissoes = 0, totalRt = 0;
};

// The order `codigo` (an order, TIPO "2") and its lists; an order that does
// not exist is refused in Portuguese.
inline const QString kPedidoNaoEncontrado = QStringLiteral("Pedido não encontrado.");
DadosObra reuneObra(kit::db::Transaction& tr, int codigo);

// The lists' totals (set on `d`) and the result block.
void totalizaObra(DadosObra& d);
ResultadoObra resultadoDaObra(const DadosObra& d);

}  // namespace reports
