// The figures a product and service document is saved with: the prices of
// the items of a quote copied "Com Valores Atualizados", every item total
// with the architect's reserve ("R.T."), the document totals, the IPI, and
// the seller's commission after the architect's share and the discount
// ladder of the settings.
//
// Plain functions over plain values: the caller fills the rows from the
// user's work rows, with the product and the service of each row looked up
// in the registries, and the settings from PARAM; it writes back what comes
// out. Unlike the slab window's recomputation (sales/Recalculo.h), the
// reserve here is a gross-up of the item (or, with CL "1", a share kept out
// of it), stone rows carry IPI, and the commission has its own ladder.
//
// Every figure the window shows in a field is rounded to two decimals
// before anything further is computed from it, as the window's fields keep
// two decimals; item totals are kept in cents.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace sales {

// An architect percentage of 100 or more would leave no price to build the
// reserve into (also sales::kPercentualArquitetoInvalido).
extern const QString kPercentualArquitetoInvalido;

// What the registry of products holds for a row's COD_PRODUTO.
struct ProdutoDaLinha {
    double vlVenda = 0;     // VL_VENDA
    double custo = 0;       // CUSTO
    double perda = 0;       // PERDA
    double comissao = 0;    // COMISSAO1, the seller's percentage
    QString descricao;      // DESCRICAO
};

// What the registry of services holds for a row's ITEM_SERV.
struct ServicoDaLinha {
    QString um;             // UM
    double indice = 0;      // INDICE, the surcharge percentage
};

// One work row as the recomputation reads it.
struct LinhaProduto {
    QString linha;          // LINHA: "1" stone, "2" resale, "3" service, "4" labour
    QString un, um;
    double qtde = 0, qtdeM2 = 0, comprimento = 0, largura = 0;
    double precoUnit = 0;
    double totalPrazo = 0;  // the row's service surcharge amount
    double totalVista = 0;  // the row's total as it stands
    QString descricao;
    double prCusto = 0, prIcmsD = 0;
    std::optional<ProdutoDaLinha> produto;   // none: not in PRODUTOS
    std::optional<ServicoDaLinha> servico;   // none: not in SERVICO (a service without surcharge)
};

struct ParametrosProdutos {
    bool rtNaRevenda = false;       // RT "X": resale rows carry R.T. too
    bool rtForaDoItem = false;      // CL "1": the reserve is kept out of the item totals
    bool indiceServico = false;     // IND_SER "1": linear pricing of "ML" services
    double ipi = 0;                 // IPI percentage of stone rows; 0 or less: none
    bool osi = false;               // OSI "1": a cash sale keeps its commission
    bool areaEmDuasCasas = false;   // CONTROLE character 9 "V"
    bool rtSemAcrescimo = false;    // CONTROLE character 27 "F": R.T. without the surcharge
    std::array<double, 5> limites{};    // LIMITE_C1..C5
    std::array<double, 5> redutores{};  // REDUTOR_1..5

    static ParametrosProdutos dos(const QString& rt, const QString& cl, const QString& indSer, double ipi,
                                  const QString& osi, const QString& controle, const std::array<double, 5>& limites,
                                  const std::array<double, 5>& redutores);
};

// A description after "Com Valores Atualizados": the text up to its first
// comma within the first 30 characters (from the second on), then ", " and
// the product's description now. Without such a comma it stays as it is.
// Done once, however many commas follow. Held to the column's 60.
QString descricaoAtualizada(const QString& atual, const QString& produto);

// Re-prices the row of an updated copy from its product and service now:
// PRECO_UNIT, PR_CUSTO, PR_ICMS_D and the description. A row whose product
// is not in the registry stays as it is.
void reprecaCopia(LinhaProduto& l, const ParametrosProdutos& p);

struct EntradaProdutos {
    std::vector<LinhaProduto> linhas;   // in the order of the grid
    double percentualArquiteto = 0;     // IND, "Comissão - Arquiteto (%)"
    double desconto = 0;                // D, "Valor do Desc.:"
    double percentualDescontoAntes = 0; // "Desconto (%)" as shown when the save starts
    bool aVista = false;                // "A Vista" chosen
    bool temArquiteto = false;          // the architect box shows a name
    ParametrosProdutos parametros;
};

struct LinhaProdutoRecalculada {
    bool recalculada = false;   // false: the line left out of the reserve; its values as they were
    double totalVista = 0;      // in cents
    double qtdeM2 = 0;
    double reserva = 0;         // the row's R.T.
};

struct ResultadoProdutos {
    std::vector<LinhaProdutoRecalculada> linhas;   // one per input row
    double reservaLinhas = 0;     // the rows' R.T. added up (the item entry's "R.T." field)
    double totalVendas = 0;       // G, "Total de Vendas:"
    double ipi = 0;               // "IPI", less the discount percentage shown before
    double totalGeral = 0;        // IPI + G − D
    double percentualDesconto = 0;   // "Desconto (%)": D / G × 100 (0 when G is 0)
    double comissaoItens = 0;     // the items' commission before the discount, less the architect's share
    double comissao = 0;          // "Comissão", the seller's commission of the document
                                  // (sales::comissaoDoDocumento)
    double reservaTecnica = 0;    // COMISSAO_ARQ: the R.T. total, 0 without architect or
                                  // percentage, less the discount percentage
};

// Item totals, R.T., document totals, IPI and commission (the rows given
// as they stand after any re-pricing). Refuses (data::Recusa) an architect
// percentage of 100 or more when the reserve is built into the items.
ResultadoProdutos recalculaProdutos(const EntradaProdutos& e);

}  // namespace sales
