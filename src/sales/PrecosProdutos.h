// The item price fields of the product and service quote window: what the
// product and service search hands over, what leaving the quantity, the
// width and the surcharge does, the stock test, the row a confirmation
// writes and the document totals derived from the rows. Plain functions
// over the item fields of Documento.h (the surcharge lives in
// CamposItem::descontoItem, the field both windows call the item's own
// adjustment; here it is added, not taken off). A refusal comes back as its
// message and leaves the values as typed.
#pragma once

#include "sales/Documento.h"
#include "sales/Precos.h"
#include "sales/Totais.h"

#include <QString>

#include <vector>

namespace sales {

inline const QString kSaldoInsuficiente = QStringLiteral("SALDO INSUFICIENTE");
inline const QString kSemProduto = QStringLiteral("É Necessario Ter Produto...");
inline const QString kLancamentoZero = QStringLiteral("Não Pode Ter Lançamento Com Valor 0.00");
inline const QString kSemCliente =
    QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro...");
inline const QString kSemRepresentante = QStringLiteral("É Obrigatório O Representante Comercial...");

// The item's measures as the document keeps them: the quantity in
// MOVIMENTO1.QTDE (up to 9.999.999,99, two decimals), length and width at
// the three decimals of their fields, and the area, length x width x
// quantity, in QTDE_M2 (up to 999.999,999, three decimals). None may be
// negative, go past its column or be finer than its column keeps (0,0004 of
// a quantity would be stored as 0 while priced as 0,0004): each is refused
// naming its field.
inline constexpr double kMaiorQuantidade = 9999999.99;
inline constexpr double kMaiorArea = 999999.999;
inline const QString kRotuloQuantidade = QStringLiteral("Qtde");
inline const QString kRotuloComprimento = QStringLiteral("Comprimento");
inline const QString kRotuloLargura = QStringLiteral("Largura");
// What refuses the value `valor` of the field captioned `rotulo`, kept at
// `casas` decimals up to `maior`; empty when it may be kept.
QString recusaDoCampo(const QString& rotulo, double valor, double maior, int casas);
// The area's refusal: past QTDE_M2 or, not zero, below its precision.
QString recusaDaArea(double area);
// The quantity, the length, the width and the area of the item fields, in
// that order; empty when all may be kept.
QString recusaDasMedidas(const CamposItem& c);

// The product of the item as the registry holds it (PRODUTOS).
struct ProdutoVenda {
    Produto produto;            // code, brand, group, line, costs, commission rate
    QString descricao;          // DESCRICAO
    QString un;                 // UN: "M2" and "ML" steer the pricing
    QString fabricante;         // C_FABRICANTE
    double vlVenda = 0;         // VL_VENDA
    double saldoM2 = 0;         // SALDO_M2
    double unm2 = 0;            // UNM2: units per package (0: sold by unit)
    double adDesconto = 0;      // AD_DESCONTO: largest negative surcharge in percent
};

// The service group chosen with it (SERVICO).
struct ServicoVenda {
    int codigo = 0;
    QString um;                 // "ML": priced per linear metre
    double indice = 0;          // surcharge index in percent
};

// Unit price and surcharge as the search leaves them, by the product's line
// and IND_SER ("1": the index is folded into the price or taken per linear
// metre).
struct PrecoDaPesquisa {
    double precoUnit = 0;
    double acrescimo = 0;
};
PrecoDaPesquisa precoDaPesquisa(const QString& linha, double vlVenda, bool indSer, const ServicoVenda& s);

// Which entry fields the search leaves open.
struct CamposAbertos {
    bool comprimentoLargura = false;
    bool acrescimo = false;
};

// The search closed on `p` and `s`: the item fields take the product, its
// price and surcharge; unless an item is being altered, quantity, length
// and width start again (a line after "1" is priced by quantity alone, any
// other starts at quantity 1). The toggle reads "%" when CONTROLE position
// 8 is "F".
CamposAbertos preencheDaPesquisa(CamposItem& c, const ProdutoVenda& p, const ServicoVenda& s, bool indSer,
                                 bool alterando, const QString& controle);

// Lines "1" and "2" hold stock: too little when the balance is below the
// quantity, both taken at four decimals. Only a warning: nothing is posted.
bool saldoInsuficiente(const QString& linha, double saldoM2, double qtde);

// Decimals the item's area is kept with: 2 when CONTROLE position 9 is "V",
// else 6.
int casasDaArea(const QString& controle);

// Leaving the quantity. `recusa` is the quantity's refusal (recusaDoCampo)
// or kQuantidadeObrigatoria for a quantity of 0 (nothing else changes);
// `saldo` says the stock warning is due.
struct SaidaQuantidadeProduto {
    QString recusa;
    bool saldoInsuficiente = false;
};
SaidaQuantidadeProduto saidaQuantidadeProduto(CamposItem& c, const RegrasPreco& r, const ProdutoVenda& p,
                                              double percentualArquiteto);

// Leaving the width of an "M2" item (other units: nothing): priced by area
// kept at `casas` decimals, or by length for a linear service.
void saidaLarguraProduto(CamposItem& c, const RegrasPreco& r, double percentualArquiteto, int casas);

// Leaving the surcharge: by percentage (the field then holds the amount) or
// by amount, by the toggle; a negative one only for a master, or with
// CONTROLE position 3 "V" within the product's AD_DESCONTO.
SaidaDescontoItem saidaAcrescimo(CamposItem& c, const RegrasPreco& r, double adDesconto, bool master);

// What "&Confirma" refuses, empty when the item may be written: no product,
// a measure that cannot be kept (recusaDasMedidas), a total not above 0.
// An order takes items of value 0.
QString recusaConfirmacao(const CamposItem& c, bool pedido);

// The work row a confirmation writes: the item fields, the product's values
// and the seller's commission by the payment kind (none for a quote). The
// area is kept at `casas` decimals; the cash price is the total less the
// R.T. amount.
ItemTrabalho itemDoProduto(const Documento& d, const Produto& p, int casas);

// The R.T. amount a row carries: its total less its cash price.
inline double reservaDoItem(const ItemTrabalho& i) { return i.totalVista - i.precoVista; }

// The document figures recomputed from the rows: "Total de Vendas", the
// rows' seller commission and the R.T. total; "Total Geral" is the sales
// total less the discount. (The window shows the commission its save would
// store instead of the rows' sum: sales::previaDeProdutos.)
void totaisDosItens(Totais& t, const std::vector<ItemTrabalho>& itens);

}  // namespace sales
