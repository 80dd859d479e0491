/*
 * Lays out the price table as one line per product of the query it is given. The constructor
 * builds the header and detail bands from three parallel tables, and the two print handlers then
 * apply the column choices to the titles and to the values under them.
 */
#include "stock/U_Precos1.h"

#include "kit/text/Text.h"
#include "stock/Colunas.h"
#include "stock/TabelaDeProdutos.h"
#include "stock/U_Relestoqued.h"

using kit::report::Band;
using kit::report::Column;
using kit::text::formatFloat;

namespace {

const QString kMascara = QStringLiteral("###########,0.00");
constexpr double kLargura = 195.9;   // letter portrait less the 10 mm margins

// Each entry gives a name, a left edge, a width and an alignment. Columns stand 1 mm apart: the
// first covers 0 to 24 and the next starts at 25. The last ends at 178 + 17.9 = 195.9, exactly
// kLargura, so widening one means taking the room from another.
const Column kColunas[] = {
    {"Fabricante", 0, 24, kColunaEsq}, {"Descricao", 25, 62, kColunaEsq}, {"Un", 88, 8, kColunaEsq},
    {"Saldo", 97, 16, kColunaDir},     {"Prev15", 114, 15, kColunaDir},   {"Prev30", 130, 15, kColunaDir},
    {"Prev60", 146, 15, kColunaDir},   {"Prev90", 162, 15, kColunaDir},   {"Vista", 178, 17.9, kColunaDir},
};
// Titles here and fields in kCampos pair with kColunas by position, nine of each; a column is
// added or moved in all three.
const char* const kTitulos[] = {"Nº Fabricante", "Descrição", "UN",      "Saldo",     "Prev_15",
                                "Prev_30",       "Prev_60",   "Prev_90", "Vlr. Vista"};
const char* const kCampos[] = {"C_FABRICANTE", "DESCRICAO", "UN",     "SALDO_M2", "PREV15",
                               "PREV30",       "PREV60",    "PREV90", "VL_VENDA"};

}  // namespace

TF_Precos1::TF_Precos1(QWidget* owner, kit::db::Query& produtos, Colunas colunas)
    : estoque::TabelaDeProdutos(owner, produtos), colunas_(colunas)
{
    QuickRep1.title = "Tabela de Preços";
    QuickRep1.page().paper = kit::report::PageSetup::letter();

    Band& header = estoque::cabecalhoDaTabela(QuickRep1, kLargura, "Tabela de Preços", kColunas, kTitulos);
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&produtos_, 5).band();
    estoque::camposDaLinha(line, produtos_, kColunas, kCampos, 0.5, 3, kMascara);
    line.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

// The unit and the four forecasts have no box and stay visible. Hiding a column leaves its space
// blank, since the others keep their fixed positions.
void TF_Precos1::QRBand1BeforePrint(Band& band, bool&)
{
    preencheCabecalhoEstoque(band);
    band.label("lbFabricante").visible = colunas_.fabricante;
    band.label("lbDescricao").visible = colunas_.descricao;
    band.label("lbSaldo").visible = colunas_.saldo;
    band.label("lbVista").visible = colunas_.vista;
}

// Must use the same choices as the header, or values would print without a title.
void TF_Precos1::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrFabricante").visible = colunas_.fabricante;
    band.label("qrDescricao").visible = colunas_.descricao;
    band.label("qrSaldo").visible = colunas_.saldo;
    band.label("qrVista").visible = colunas_.vista;
}
