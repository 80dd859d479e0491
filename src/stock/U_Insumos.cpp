/*
 * Prints a product table whose columns can be switched off one by one. The constructor lays out
 * heading and line from the same column list, and each band's handler then sets the visibility of
 * its labels just before printing. The labels are found by prefix and column name, "lb" for the
 * heading and "qr" for the lines, so the names in kColunas and mostraColunas must agree.
 */
#include "stock/U_Insumos.h"

#include "stock/Colunas.h"
#include "stock/TabelaDeProdutos.h"
#include "stock/U_Relestoqued.h"

using kit::report::Band;
using kit::report::Column;

namespace {

const QString kMascara = QStringLiteral("###########,0.00");

const Column kColunas[] = {
    {"Fabricante", 0, 26, kColunaEsq}, {"Descricao", 27, 72, kColunaEsq}, {"Un", 100, 10, kColunaEsq},
    {"Venda", 111, 22, kColunaDir},    {"Saldo", 134, 22, kColunaDir},    {"Quantidade", 160, 30, kColunaEsq},
};
// Titles and fields are matched to kColunas by position, so the three lists must keep the same
// order.
const char* const kTitulos[] = {"Nº Fabricante", "Descrição", "UN", "Pr. Venda", "Saldo", "Quantidade"};
// The last entry is empty because the quantity has no field; the constructor leaves that column
// out when it places the fields.
const char* const kCampos[] = {"C_FABRICANTE", "DESCRICAO", "UN", "VL_VENDA", "SALDO_M2", ""};

}  // namespace

TF_Insumos::TF_Insumos(QWidget* owner, kit::db::Query& produtos, Colunas colunas)
    : estoque::TabelaDeProdutos(owner, produtos), colunas_(colunas)
{
    QuickRep1.title = "Controle de Insummos";
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& header = estoque::cabecalhoDaTabela(QuickRep1, kLarguraA4, "Controle de Produtos de Revenda", kColunas, kTitulos);
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&produtos_, 6).band();
    // The last column is the box the counted quantity is written in.
    estoque::camposDaLinha(line, produtos_, std::span(kColunas).first(std::size(kColunas) - 1), kCampos, 1, 3, kMascara);
    // Named with the "qr" prefix like the rest of the line, since mostraColunas looks it up that
    // way.
    line.addLabel("qrQuantidade", kColunas[5], 1, "|__________|");
    line.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

namespace {

// Only visibility changes: a hidden column leaves its space blank and the others stay where they
// are.
void mostraColunas(const TF_Insumos::Colunas& c, Band& band, const char* prefixo)
{
    const std::pair<const char*, bool> colunas[] = {
        {"Fabricante", c.fabricante}, {"Descricao", c.descricao}, {"Un", c.un},
        {"Venda", c.venda},           {"Saldo", c.saldo},         {"Quantidade", c.quantidade},
    };
    for (const auto& [nome, visivel] : colunas) band.label(QString(prefixo) + nome).visible = visivel;
}

}  // namespace

void TF_Insumos::QRBand1BeforePrint(Band& band, bool&)
{
    preencheCabecalhoEstoque(band);
    mostraColunas(colunas_, band, "lb");
}

void TF_Insumos::QRBand2BeforePrint(Band& band, bool&) { mostraColunas(colunas_, band, "qr"); }
