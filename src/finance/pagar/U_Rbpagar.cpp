/*
 * Lays out and fills the printed list of payables. The constructor builds a page header, a detail
 * line per title and a summary, and gives each band a handler that sets its texts just before it
 * prints. The detail handler also adds up the amounts due and paid, which the summary prints at
 * the end, so the totals depend on the detail lines having gone first.
 */
#include "finance/pagar/U_Rbpagar.h"

#include "data/Sessao.h"
#include "finance/contas/Lancamentos.h"
#include "finance/pagar/U_Bpagar.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

// Letter is 215.9 mm wide, which leaves 20 mm for the two side margins together.
constexpr double kLargura = 195.9;   // Letter less the margins
const QString kMascara = QStringLiteral("#######,0.00");

}  // namespace

QString TF_Rbpagar::titulo(const QString& situacao, const QString& de, const QString& ate)
{
    // Any situation other than the two tested keeps this general wording. "Baixados" with X and Y
    // gives "Relação de Contas Pagas no Período de: X  Até  Y".
    QString inicio = QStringLiteral("Relação de Contas no Período de: ");
    if (situacao == QLatin1String("Em Aberto")) inicio = QStringLiteral("Relação de Contas a Pagar no Período de: ");
    else if (situacao == QLatin1String("Baixados")) inicio = QStringLiteral("Relação de Contas Pagas no Período de: ");
    return inicio + de + QStringLiteral("  Até  ") + ate;
}

TF_Rbpagar::TF_Rbpagar(ListaDePagamentos& lista, QWidget* owner)
    : QObject(owner), lista_(lista), titulos_(kit::report::linhasDaLista(lista.titulos(), releitura_))
{
    QuickRep1.title = QStringLiteral("Relação de Contas a Pagar");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    QuickRep1.beforePrint = [this](kit::report::Report&) {
        // Without this, running the same report twice would add the second pass to the first: a
        // total of 100 would print as 200.
        totalDevido = 0;
        totalPago = 0;
    };

    Band& cab = QuickRep1.addPageHeader(26);
    cab.addShape("shMoldura", {0, 0, kLargura, 18});
    cab.addLabel("lbEmpresa", {2, 1, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {2, 8, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdData", {155, 1, 38, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {155, 5, 38, 4}, SystemData::Kind::Time);
    // Columns are 1 apart: the first ends at 19 and the next starts at 20, and the last ends at
    // 176 + 19 = 195, within kLargura. The detail fields repeat these positions, so change both
    // together.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbVencimento", "Vencimento", 0, 19}, {"lbDoc", "N.Doc.", 20, 18},
                   {"lbDescricao", "Descrição - Conta", 39, 45}, {"lbFornecedor", "Fornecedor", 85, 50},
                   {"lbDtPgto", "Dt.Pgto", 136, 19}, {"lbValor", "Valor", 156, 19}, {"lbPago", "Vl. Pago", 176, 19}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 20, c.w, 4}, c.texto);
    cab.addLine("lnCabecalho", {0, 25, kLargura, 25});
    cab.beforePrint = [this](Band& b, bool&) { QRBand1BeforePrint(b); };

    Band& linha = QuickRep1.setDetail(&titulos_, 5).band();
    linha.addDataField("qrVencimento", {0, 0.5, 19, 4}, &titulos_, "PRED");
    linha.addDataField("qrDoc", {20, 0.5, 18, 4}, &titulos_, "NUMD");
    linha.addDataField("qrDescricao", {39, 0.5, 45, 4}, &titulos_, "HIST");
    linha.addDataField("qrFornecedor", {85, 0.5, 50, 4}, &titulos_, "NOMFOR");
    linha.addDataField("qrDtPgto", {136, 0.5, 19, 4}, &titulos_, "DTPAG");
    // The two amounts are plain labels because QRBand2BeforePrint sets both their text and their
    // colour.
    linha.addLabel("qrValor", {156, 0.5, 19, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrPago", {176, 0.5, 19, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool&) { QRBand2BeforePrint(b); };

    Band& resumo = QuickRep1.addSummary(10);
    resumo.addShape("shResumo", {0, 1, kLargura, 7});
    resumo.addLabel("lbTotais", {2, 2.5, 100, 4}, "Valores Totais.....................:");
    // Wider than the column above to fit a larger sum, yet with the same right edge: 146 + 29 =
    // 156 + 19 = 175.
    resumo.addLabel("qrTotalValor", {146, 2.5, 29, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.addLabel("qrTotalPago", {176, 2.5, 19, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { QRBand3BeforePrint(b); };
}

void TF_Rbpagar::QRBand1BeforePrint(Band& band)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    // Situation and period are read from the list when the header prints, not when the report is
    // built.
    band.label("lbTitulo").text = titulo(lista_.situacao(), lista_.periodoDe(), lista_.periodoAte());
}

void TF_Rbpagar::QRBand2BeforePrint(Band& band)
{
    const double devido = titulos_.value("DEBIT").toDouble();
    const double pago = titulos_.value("CREDI").toDouble();
    totalDevido += devido;
    totalPago += pago;
    // Partly paid: something paid, less than due.
    const bool parcial = lancamentos::centavos(pago) > 0 && lancamentos::centavos(pago) < lancamentos::centavos(devido);
    for (const auto& [nome, valor] : {std::pair{"qrValor", devido}, std::pair{"qrPago", pago}}) {
        kit::report::Label& l = band.label(nome);
        l.text = formatFloat(kMascara, valor);
        // Black is set explicitly because the same labels serve each row and would otherwise stay
        // red after a partly paid title.
        l.color = parcial ? QColor(Qt::red) : QColor(Qt::black);
    }
    band.label("qrDtPgto").visible = !titulos_.value("DTPAG").isNull();
}

void TF_Rbpagar::QRBand3BeforePrint(Band& band)
{
    band.label("qrTotalValor").text = formatFloat(kMascara, totalDevido);
    band.label("qrTotalPago").text = formatFloat(kMascara, totalPago);
}
