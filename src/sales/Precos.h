// The item price fields of the quote windows: what leaving each of them
// does to the item being priced (quantity, dimensions, discount, unit
// price, technical reserve, item total). Plain functions over the item
// fields of Documento.h; a refusal comes back as its message and leaves the
// values as typed.
#pragma once

#include "sales/Documento.h"

#include <QString>

namespace sales {

inline const QString kQuantidadeObrigatoria = QStringLiteral("É Obrigatório Informar a Quantidade...");
inline const QString kQuantidadeInvalida = QStringLiteral("Quantidade invalida");
inline const QString kDescontoNegativo = QStringLiteral("Este valor não pode ser negativo");
inline const QString kDescontoAcima = QStringLiteral("Este valor esta acima do permitido");

// The settings that steer the price fields.
struct RegrasPreco {
    bool aceitaNegativo = false;     // CONTROLE position 3 "V": a negative discount (a surcharge) is allowed
    bool precoDigitavel = false;     // CONTROLE position 5 "V": unit price and item total may be typed
    bool reservaForaDoTotal = false; // CL "1": the technical reserve is not added to the item total
    bool calculaReserva = false;     // RT "X": leaving the quantity computes the technical reserve
    bool servicoLinear = false;      // IND_SER "1": an area item sold by "ML" is priced by length
    bool habilitaDesconto = false;   // ACRESCIMO "1": leaving the quantity enables the discount
    static RegrasPreco dosParametros(const QString& controle, const QString& cl, const QString& rt,
                                     const QString& indSer, const QString& acrescimo);
};

// The product of the item being priced.
struct ProdutoPreco {
    QString linha;            // PRODUTOS.LINHA: "1" slabs, "2" resale, "3" services, "4" labour
    double limiteDesconto = 0;   // PRODUTOS.AD_DESCONTO: the largest surcharge a non-master may give
};

// Leaving the quantity. Empty when accepted (the item total and technical
// reserve are recomputed), kQuantidadeObrigatoria for a quantity of 0.
QString saidaQuantidade(CamposItem& c, const RegrasPreco& r, const ProdutoPreco& p, double percentualArquiteto);

// Leaving the length: kQuantidadeInvalida while the quantity is not above 0.
QString saidaComprimento(const CamposItem& c);

// Leaving the width of an "M2" item (other units: nothing). A length or
// width of 0 makes both 1; the item is priced by area, or by length for a
// linear service item.
// `casas`: the decimals the area is rounded to (the product window's);
// below 0 the area is kept whole, as the slab window keeps it.
void saidaLargura(CamposItem& c, const RegrasPreco& r, double percentualArquiteto, int casas = -1);

// Leaving the discount field.
struct SaidaDescontoItem {
    QString recusa;          // a message, the values left as typed
    bool travaCampos = false;   // quantity, length, width and discount are closed
};
SaidaDescontoItem saidaDescontoItem(CamposItem& c, const RegrasPreco& r, const ProdutoPreco& p, bool master);

// Leaving the unit price or the item total (only where they may be typed):
// each recomputes the other. A total over a zero quantity or area leaves the
// unit price as it was.
void saidaPrecoUnitario(CamposItem& c);
void saidaTotalItem(CamposItem& c);

// The discount mode an altered row opens in: a percentage discount left a
// negative amount, an amount discount a positive one.
inline bool abreEmPercentual(const CamposItem& c) { return !(c.descontoItem > 0); }

}  // namespace sales
