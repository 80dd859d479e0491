/*
 * Builds the printout once in the constructor and fills it band by band while the pages are laid
 * out. The column table drives both the headings and the detail labels, so each amount stands
 * under its title. For each instalment the report walks, the detail handler asks the dataset for
 * fields by name, writes the labels and adds to three running totals. The summary handler prints
 * those totals, so it depends on the detail rows having gone before it, and the totals start again
 * from zero with each new layout.
 */
#include "finance/receber/U_Ctarec2.h"

#include "kit/text/Text.h"

#include <QWidget>

#include <stdexcept>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

const QString kMascara = QStringLiteral("#########,0.00");
// The right end of the last column, 171 + 19, so the rules span exactly the width of the table.
constexpr double kLargura = 190;

struct Coluna {
    const char* titulo;
    const char* nome;
    double x, w;
    bool direita;
};
// Each column starts 1 after the previous one ends: "Pedido" covers 0 to 12 and "Cliente" begins
// at 13. The names are the keys by which QRBand2BeforePrint finds its labels, so a rename must be
// made in both places.
const Coluna kColunas[] = {
    {"Pedido", "qrPedido", 0, 12, false},        {"Cliente", "qrCliente", 13, 45, false},
    {"Dt.Venda.", "qrDtLan", 59, 17, false},     {"Dt.Vcto.", "qrDtVen", 77, 17, false},
    {"Dt.Pgto.", "qrDtPgto", 95, 17, false},     {"Vr. Parc.", "qrParcela", 113, 18, true},
    {"Vr. Pago", "qrPago", 132, 18, true},       {"Aberto", "qrAberto", 151, 18, true},
    {"Localização", "qrLocal", 171, 19, false},
};

// A date as printed: blank when empty or before 1900 (the zero date).
QString dia(const QVariant& v)
{
    // An empty value gives an invalid date, which is tested first; 30/12/1899 is valid but falls
    // under the limit and is left blank as well.
    const QDate d = v.toDate();
    return d.isValid() && d >= QDate(1900, 1, 1) ? kit::text::formatDate(d) : QString();
}

}  // namespace

// Answers from the current row by exact field name and ignores the flag for the previous row. An
// unknown name throws, so a misspelt field stops the printout and does not leave an empty column.
QVariant LinhasDoAcompanhamento::read(const QString& field, bool) const
{
    const situacaoVendedor::Linha& l = atual();
    if (field == QLatin1String("C_VENDA")) return l.venda;
    if (field == QLatin1String("CLIENTE")) return l.cliente;
    if (field == QLatin1String("DTLAN")) return l.dtlan;
    if (field == QLatin1String("DTVEN")) return l.dtven;
    if (field == QLatin1String("DTPGTO")) return l.dtpgto;
    if (field == QLatin1String("VALOR_PA")) return l.parcela;
    if (field == QLatin1String("VALOR_PG")) return l.pago;
    if (field == QLatin1String("LOCAL")) return l.local;
    throw std::invalid_argument("no field " + field.toStdString());
}

TF_Ctarec2::TF_Ctarec2(kit::db::Transaction& tr, const Acompanhamento& a, QWidget* owner)
    : QObject(owner), acompanhamento_(a), linhas_(tr, a.selecao)
{
    QuickRep1.title = QStringLiteral("Acompanhamento do Recebimento Por Funcionario");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    // The same object may be laid out several times; without this reset a second pass would print
    // doubled totals.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalParcela = totalPago = totalAberto = 0; };

    Band& cab = QuickRep1.addPageHeader(26);
    cab.addLabel("lbTitulo", {0, 0, 150, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbVendedor", {0, 6, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {155, 8, 35, 4}, SystemData::Kind::Time, "Hora: ");
    cab.addLine("lnCabecalho", {0, 19, kLargura, 19});
    for (const Coluna& c : kColunas) {
        // Headings take the column's name with "lb" in front, such as "lbqrPago", which keeps them
        // apart from the detail labels.
        kit::report::Label& l = cab.addLabel(QStringLiteral("lb") + c.nome, {c.x, 20.5, c.w, 4}, QString::fromUtf8(c.titulo));
        if (c.direita) l.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    cab.beforePrint = [this](Band& b, bool&) { QRBand1BeforePrint(b); };

    Band& linha = QuickRep1.setDetail(&linhas_, 5).band();
    for (const Coluna& c : kColunas) {
        kit::report::Label& l = linha.addLabel(c.nome, {c.x, 0.5, c.w, 4});
        if (c.direita) l.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    linha.beforePrint = [this](Band& b, bool&) { QRBand2BeforePrint(b); };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotais", {13, 2.5, 60, 4}, QStringLiteral("Valores Totais...:"));
    // These positions repeat the x of the three amount columns in kColunas and must move with
    // them.
    for (const auto& [nome, x] : {std::pair{"qrTotalParcela", 113.0}, std::pair{"qrTotalPago", 132.0},
                                  std::pair{"qrTotalAberto", 151.0}})
        resumo.addLabel(nome, {x, 2.5, 18, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { QRBand3BeforePrint(b); };
}

void TF_Ctarec2::QRBand1BeforePrint(Band& band)
{
    band.label("lbTitulo").text = acompanhamento_.titulo;
    kit::report::Label& vendedor = band.label("lbVendedor");
    vendedor.visible = acompanhamento_.mostraVendedor;
    vendedor.text = QStringLiteral("VENDEDOR..: ") + acompanhamento_.vendedor;
}

// Adds to the totals as well as printing, so it must run once per instalment in a pass. An
// instalment of 100.00 with 30.00 received adds 100, 30 and 70.
void TF_Ctarec2::QRBand2BeforePrint(Band& band)
{
    const double parcela = linhas_.value("VALOR_PA").toDouble();
    const double pago = linhas_.value("VALOR_PG").toDouble();
    const double aberto = parcela - pago;
    totalParcela += parcela;
    totalPago += pago;
    totalAberto += aberto;
    band.label("qrPedido").text = linhas_.value("C_VENDA").toString();
    band.label("qrCliente").text = linhas_.value("CLIENTE").toString();
    band.label("qrDtLan").text = dia(linhas_.value("DTLAN"));
    band.label("qrDtVen").text = dia(linhas_.value("DTVEN"));
    band.label("qrDtPgto").text = dia(linhas_.value("DTPGTO"));
    band.label("qrParcela").text = formatFloat(kMascara, parcela);
    const QString local = linhas_.value("LOCAL").toString();
    band.label("qrLocal").text = local.isEmpty() ? QStringLiteral("Manual") : local;
    // Compared in whole cents, so that a rounding trace in the doubles does not make a settled
    // instalment look partly paid. With 100.00 due, 30.00 received is red (3000 lies between 0 and
    // 10000), while 0.00 and 100.00 stay black.
    const bool parcial = kit::text::centavos(pago) > 0 && kit::text::centavos(pago) < kit::text::centavos(parcela);
    for (const auto& [nome, valor] : {std::pair{"qrPago", pago}, std::pair{"qrAberto", aberto}}) {
        kit::report::Label& l = band.label(nome);
        l.text = formatFloat(kMascara, valor);
        // Black is set explicitly because the labels are reused: a red row would otherwise colour
        // the ones after it.
        l.color = parcial ? QColor(Qt::red) : QColor(Qt::black);
    }
}

void TF_Ctarec2::QRBand3BeforePrint(Band& band)
{
    band.label("qrTotalParcela").text = formatFloat(kMascara, totalParcela);
    band.label("qrTotalPago").text = formatFloat(kMascara, totalPago);
    band.label("qrTotalAberto").text = formatFloat(kMascara, totalAberto);
}
