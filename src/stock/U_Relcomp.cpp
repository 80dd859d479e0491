/*
 * Prints three text lines per product almost entirely through data fields bound to columns of the
 * product query, so no handler copies figures. A single table drives the nine caption and value
 * pairs. The detail handler steps in before each product to choose two captions that depend on its
 * LINHA. Nothing is added up, so there is no summary band and no state to reset between
 * generations.
 */
#include "stock/U_Relcomp.h"

#include "kit/text/Codigo.h"
#include "kit/text/Text.h"
#include "stock/Colunas.h"
#include "stock/U_Relestoqued.h"

using kit::report::Band;
using kit::text::formatFloat;

namespace {

const QString kMascara = QStringLiteral("#########,0.00");

// One entry yields a caption "lb" + nome and a data field "qr" + nome. As nome is also the
// database column, it must match the query's field name exactly.
struct Valor {
    const char* nome;   // label name and the column it prints
    const char* rotulo;
    double x, y;
};
// Lines 2 and 3: caption and value, side by side.
const Valor kValores[] = {
    {"CUSTO", "Custo Unitário:", 0, 5.5},   {"FRETE", "Frete:", 40, 5.5},
    {"GANHO", "Ganho (Margem):", 76, 5.5},  {"AD_DESCONTO", "Desconto:", 118, 5.5},
    {"VL_VENDA", "Preço de Venda:", 152, 5.5},
    {"PERDA", "Perda:", 0, 10},              {"COMISSAO1", "Comissão:", 40, 10},
    {"ICMS_D", "Imposto:", 76, 10},          {"SALDO_M2", "Saldo:", 118, 10},
};
constexpr double kLarguraRotulo = 22;
// A value box starts where its caption ends: the sale price has its caption from 152 to 174 and
// its value from 174 to 190, the right edge of the Grupo column.
constexpr double kLarguraValor = 16;

}  // namespace

TF_Relcomp::TF_Relcomp(QWidget* owner, kit::db::Query& produtos) : QObject(owner), produtos_(produtos)
{
    QuickRep1.title = "Relatório Completo";
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& header = QuickRep1.addPageHeader(25);
    cabecalhoEstoque(header, kLarguraA4);
    header.addLabel("lbTitulo", {0, 13, 150, 5}, "Relação de Custos").font = kit::report::reportFont(9, true);
    header.addLabel("lbFab", {0, 19.5, 24, 4}, "Nº Fab.");
    header.addLabel("lbDescricao", {25, 19.5, 85, 4}, "Descrição");
    header.addLabel("lbMarca", {111, 19.5, 38, 4}, "Marca");
    header.addLabel("lbGrupo", {150, 19.5, 40, 4}, "Grupo");
    header.addLine("lnCabecalho", {0, 24.5, kLarguraA4, 24.5});
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // The height of 15 holds text lines at 0.5, 5.5 and 10 and the separator at 14.8. A fourth
    // line would need a taller band and a lower separator.
    Band& line = QuickRep1.setDetail(&produtos_, 15).band();
    line.addDataField("qrFab", {0, 0.5, 24, 4}, &produtos_, "C_FABRICANTE");
    line.addDataField("qrDescricao", {25, 0.5, 85, 4}, &produtos_, "DESCRICAO");
    line.addDataField("qrMarca", {111, 0.5, 38, 4}, &produtos_, "MARCA");
    line.addDataField("qrGrupo", {150, 0.5, 40, 4}, &produtos_, "GRUPO");
    for (const Valor& v : kValores) {
        line.addLabel(QString("lb") + v.nome, {v.x, v.y, kLarguraRotulo, 4}, QString::fromUtf8(v.rotulo));
        // CUSTO, for example, becomes "qrCUSTO" at x = 22, width 16. Right alignment with two
        // decimals in the mask keeps the figures of successive products in line.
        line.addDataField(QString("qr") + v.nome, {v.x + kLarguraRotulo, v.y, kLarguraValor, 4}, &produtos_, v.nome,
                          kMascara)
            .alignment = Qt::AlignRight | Qt::AlignTop;
    }
    line.addLine("lnSeparador", {0, 14.8, kLarguraA4, 14.8});
    line.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relcomp::QRBand1BeforePrint(Band& band, bool&) { preencheCabecalhoEstoque(band); }

void TF_Relcomp::QRBand2BeforePrint(Band& band, bool&)
{
    // A labour product keeps its placing cost where the others keep the
    // unit cost.
    const bool maoDeObra = kit::text::codigoGuardado(produtos_.text("LINHA")) == "4";
    // Both captions are set for every product, not just for labour ones. The band's labels are
    // reused from row to row, so a caption changed for one product would otherwise stay on the
    // next. The names "lbCUSTO" and "lbPERDA" come from the table above.
    band.label("lbCUSTO").text = maoDeObra ? QStringLiteral("Custo Colocação:") : QStringLiteral("Custo Unitário:");
    band.label("lbPERDA").text = maoDeObra ? QStringLiteral("Custo:") : QStringLiteral("Perda:");
}
