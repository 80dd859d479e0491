// What the orders of a period sold per product, what that cost, the gross
// margin, the operating expenses booked in the cash book and the result.
//
// The items are summed per product in code order; an item that would leave
// its product's running total at 0 or below is dropped (the row keeps what
// it had, or is not made). Slab products cost their last item's PR_CUSTO in
// the product's currency (dollar "2", euro "3", reais otherwise) plus the
// surcharge and freight, per square metre sold; resale products cost the
// registry's price less its net gain. The expenses are the cash-book entries
// of the period on the expense accounts carrying the cost mark.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Document.h"
#include "sales/Totais.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

// The cost columns an order item carries (PR_FRETE, PR_ICMS_D,
// PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ,
// PR_CUSTO), in that order.
struct CustosDoItem {
    double prFrete = 0, prIcmsD = 0, prCustoProducao = 0, prCustoFixo = 0, prCustoInsumos = 0, prGanhoLiq = 0,
           prCusto = 0;
};

// An order item (MOVIMENTO1, TIPO "2") of the period.
struct ItemDeProduto : CustosDoItem {
    QString codProduto;
    QString descricao;
    double total = 0;     // TOTAL_VISTA
    double qtde = 0;
    double qtdeM2 = 0;
    QString um;
};

// What the cost pass reads of the product registry (PRODUTOS).
struct ProdutoRegistrado {
    QString descricao;
    QString linha;        // "1" slabs, "2" resale, "3" services, "4" labour
    QString origem;       // "1" reais, "2" dollar, "3" euro
    double perda = 0;     // surcharge rate when the item carries none
    double vlVenda = 0;
    double ganhoLiq = 0;
};
// By the product's code as text.
using RegistroDeProdutos = QHash<QString, ProdutoRegistrado>;

// One product row (X_MOVITEMP): the product's items summed; the cost
// columns are its last kept item's.
struct ProdutoVendido : CustosDoItem {
    QString codProduto;
    QString descricao;    // the registry's, else the item's
    QString linha;        // empty when the product is not registered
    bool registrado = false;
    double total = 0, qtde = 0, qtdeM2 = 0;
    QString um;
};

// The unit-level totals the printout reads, in reais.
struct TotaisRelvenp {
    double vendasLiquidas = 0;    // product totals + labour − discount
    double custoColocacao = 0;    // Σ headers' MAODEOBRA × INDICE_COLOCACAO / 100
    double maoDeObra = 0;         // Σ headers' MAODEOBRA
    double desconto = 0;          // Σ headers' DESCONTO
    double custoChapas = 0;
    double custoRevenda = 0;
    double custoMercadorias = 0;  // slabs + installation + resale
    double margemBruta = 0;       // net sales − cost of goods
    double despesas = 0;          // operating expenses
    double somaVendas = 0;        // Σ product totals
};

// An order header's labour and discount.
struct CabecalhoDeVenda {
    double maoDeObra = 0;
    double desconto = 0;
};

// The item pass: one row per product, in the items' order. The items are
// handed one at a time as they are read, so that a year's items are never
// held together.
class SomaPorProduto {
public:
    explicit SomaPorProduto(const RegistroDeProdutos& produtos) : produtos_(produtos) {}
    void soma(const ItemDeProduto& item);
    // The rows made so far, given away.
    std::vector<ProdutoVendido> tira() { return std::move(linhas_); }

private:
    const RegistroDeProdutos& produtos_;
    std::vector<ProdutoVendido> linhas_;
    // The code whose row is the last one made: an item of that code edits it.
    std::optional<QString> codigoDaLinha_;
};

// The totals of the cost and header passes (the expenses given).
TotaisRelvenp totaisRelvenp(const std::vector<ProdutoVendido>& linhas, const RegistroDeProdutos& produtos,
                            const std::vector<CabecalhoDeVenda>& cabecalhos, double indiceColocacao,
                            const sales::Cotacoes& cotacoes, double despesas);

// The first 20 rows by total, highest first (ties in the rows' order).
std::vector<ProdutoVendido> maisVendidos(const std::vector<ProdutoVendido>& linhas);

// One bar per product, each its own colour, values "#,##0.####".
kit::report::ChartData graficoMaisVendidos(const std::vector<ProdutoVendido>& top);

struct DadosRelvenp {
    std::vector<ProdutoVendido> produtos;   // by product code
    std::vector<ProdutoVendido> top;        // at most 20
    TotaisRelvenp totais;
};

// Reads the period's order headers and items, the registry, the latest
// rates, the installation rate and the expenses; both days whole.
DadosRelvenp reuneVendasPorProduto(kit::db::Transaction& tr, const QDate& de, const QDate& ate);

// Replaces the user's rows of X_MOVITEMP (products) and X_MOVITEMP1 (top
// products), and the rows nobody owns, in the caller's transaction.
void gravaVendasPorProduto(kit::db::Transaction& tr, int usuario, const DadosRelvenp& dados);
// Deletes the user's and the unowned rows of both work tables.
void limpaVendasPorProduto(kit::db::Transaction& tr, int usuario);

// The user's product rows as the printout lists them: by total (ascending)
// or by description.
std::vector<ProdutoVendido> leVendasPorProduto(kit::db::Transaction& tr, int usuario, bool porValor);
// The user's top-product rows (description and total).
std::vector<ProdutoVendido> leMaisVendidos(kit::db::Transaction& tr, int usuario);

// The summary of the printout, worked from the rows it lists and the
// window's totals. A figure divided by nothing is 0.
struct ResumoRelvenp {
    double somaVendas = 0;        // Σ printed totals
    double linha[4] = {0, 0, 0, 0};   // sums of lines "1".."4"
    double m2Chapas = 0;          // Σ QTDE_M2 of line "1"
    double vendasLiquidas = 0;    // somaVendas + labour − discount
    double custoMercadorias = 0, margemBruta = 0, despesas = 0;
    double resultado = 0;         // gross margin − expenses
    double margemPorM2 = 0;
    double ganhoPercentual = 0;
    double subTotal = 0;          // Σ of the four lines
    double desconto = 0;
    double descontoPercentual = 0;
};
ResumoRelvenp resumoRelvenp(const std::vector<ProdutoVendido>& linhas, const TotaisRelvenp& totais);

}  // namespace reports
