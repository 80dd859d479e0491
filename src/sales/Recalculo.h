// The totals and commissions a slab document is saved with: every item total
// with the architect's technical reserve ("R.T.") built in, the document
// totals, the reserve total, the discount percentage and the seller's
// commission after the architect's share and the discount bands.
//
// A plain function over plain values: the caller fills the rows from the work
// list (with the product's commission rate and the service's index looked up)
// and the settings from PARAM, and writes back what comes out. The window's
// money fields keep two decimals and every later step uses the rounded
// value, so the document figures here are rounded where the window rounds
// them; item totals are given as computed (the item columns keep two
// decimals when written).
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace sales {

struct LinhaRecalculo {
    double qtde = 0;          // Q
    double precoUnit = 0;     // P
    double comprimento = 0;   // C
    double largura = 0;       // L
    double ajuste = 0;        // A, the row's TOTAL_PRAZO
    QString linha;            // LINHA: "1" slabs, "2" resale...
    QString un;               // "ML" marks a linear-metre item
    bool excluir = false;     // removal mark (EXCLUIR "X")
    double totalVista = 0;    // the row's total as it stands (kept by rows left out)
    double qtdeM2 = 0;        // the row's area as it stands
    // Looked up by the caller: the product of COD_PRODUTO (its COMISSAO1)
    // and the service of ITEM_SERV (its INDICE).
    bool produtoEncontrado = false;
    double comissaoProduto = 0;
    double indiceServico = 0;
};

struct ParametrosRecalculo {
    QString rt;                        // PARAM.RT: "X" leaves line "5" out, otherwise line "2"
    QString cl;                        // PARAM.CL: "1" the reserve is a plain percentage
    QString indSer;                    // PARAM.IND_SER: "1" linear-metre items by length
    bool areaEmDuasCasas = false;      // CONTROLE character 9 "V"
    bool ajusteForaDaReserva = false;  // CONTROLE character 27 "F"
    std::array<double, 5> limites{};   // LIMITE_C1..C5, ascending
    std::array<double, 5> redutores{}; // REDUTOR_1..5
    bool osi = false;                  // OSI "1": a cash sale keeps its whole commission

    // Reads the switches out of the settings row's columns as stored.
    static ParametrosRecalculo dos(const QString& rt, const QString& cl, const QString& indSer,
                                   const QString& controle, const std::array<double, 5>& limites,
                                   const std::array<double, 5>& redutores, const QString& osi);
};

struct EntradaRecalculo {
    std::vector<LinhaRecalculo> linhas;   // in list order
    double percentualArquiteto = 0;       // p, "Comissão - Arquiteto (%)"
    double desconto = 0;                  // "Valor do Desc.:"
    double frete = 0;                     // "Frete"
    bool aVista = false;                  // "A Vista" selected
    bool temArquiteto = false;            // the architect box shows a name
    ParametrosRecalculo parametros;
};

struct LinhaRecalculada {
    bool recalculada = false;   // false: left out (marked, or of the line left out); values as they were
    double totalVista = 0;
    double qtdeM2 = 0;
};

struct ResultadoRecalculo {
    std::vector<LinhaRecalculada> linhas;   // one per input row, same order
    double reservaItens = 0;      // T, the reserve of the rows ("R.T." item field)
    double totalReserva = 0;      // COMISSAO_ARQ: T when p > 0 and an architect is chosen, else 0
    double totalVendas = 0;       // "Total de Vendas:"
    double totalGeral = 0;        // "Total Geral:"
    // "Desconto (%)": set by every branch but that of a cash sale under OSI,
    // which leaves the field as it was.
    std::optional<double> percentualDesconto;
    double comissao = 0;          // "Comissão", the seller's commission of the document
    int faixa = 0;                // discount band applied, 1..5; 0 none
};

// The message of an architect percentage of 100 or more, which would leave
// no price to build the reserve into.
extern const QString kPercentualArquitetoInvalido;

// Throws data::Recusa (kPercentualArquitetoInvalido) when p >= 100.
ResultadoRecalculo recalcula(const EntradaRecalculo& entrada);

}  // namespace sales
