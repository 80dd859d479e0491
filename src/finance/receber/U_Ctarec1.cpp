/*
 * Lays out the receivables listing on landscape A4: a heading on each page, a line per receivable,
 * a block of totals, then a line per payment form. The constructor places the labels and fills in
 * the fixed texts and totals, while two handlers fill the repeating bands just before each is
 * printed. The receivables are read through the transaction as the pages are made, so it must stay
 * usable while the report or its preview is.
 */
#include "finance/receber/U_Ctarec1.h"

#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {

// The right edge of the last column: "Vendedor" starts at 255 and is 22 wide.
constexpr double kLargura = 277;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
QString valor(double v) { return kit::text::formatFloat(QStringLiteral("#########,0.00"), v); }
// An empty date prints as blank.
QString dia(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Name, left edge, width and alignment. The name is also a key: "lb" or "qr" before it names the
// heading and line labels, and the totals look columns up by it. A column renamed here must be
// renamed in QRLinhaBeforePrint and in the totals too.
const kit::report::Column kColunas[] = {
    {"Pedido", 0, 14, kDireita},  {"Cliente", 16, 60},          {"Dt.Venda.", 77, 18},   {"Dt.Vcto.", 96, 18},
    {"Dt.Pgto.", 115, 18},        {"Vr. Parc.", 134, 20, kDireita}, {"Vr. Pago", 155, 20, kDireita},
    {"Vr. Desc.", 176, 18, kDireita}, {"Aberto", 195, 20, kDireita}, {"Localização", 217, 30}, {"EM", 248, 6},
    {"Vendedor", 255, 22},
};

}  // namespace

TF_Ctarec1::TF_Ctarec1(kit::db::Transaction& tr, const receber::Dados& dados, const receber::Opcoes& opcoes,
                       QWidget* owner)
    : QObject(owner), dados_(dados), opcoes_(opcoes), formas_(receber::formasImpressas(dados)),
      linhas_(tr, opcoes, dados.formas), formasDs_({"I"})
{
    // The dataset carries only positions in formas_: three forms give rows 0, 1 and 2, which
    // QRFormaBeforePrint turns back into forms. The list must therefore not change after this.
    for (std::size_t i = 0; i < formas_.size(); ++i) formasDs_.append({int(i)});

    QuickRep1.title = QStringLiteral("Contas a Receber");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.page().orientation = kit::report::PageSetup::Orientation::Landscape;

    Band& cab = QuickRep1.addPageHeader(22);
    cab.addLabel("lbTitulo", {0, 2, 200, 5}, receber::titulo(opcoes_)).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {240, 0, 37, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {240, 4, 37, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {240, 8, 37, 4}, SystemData::Kind::Time, "Hora: ");
    // "EM" marks a line; it has no heading.
    for (const auto& c : kColunas)
        cab.addLabel(QStringLiteral("lb") + c.name, c, 15, qstrcmp(c.name, "EM") == 0 ? QString() : QString::fromUtf8(c.name));
    cab.addLine("lnCabecalho", {0, 20, kLargura, 20});

    // The main detail has no data and no height; it only carries the three sub-details below, in
    // printing order.
    kit::report::DataSection& corpo = QuickRep1.setDetail(nullptr, 0);
    Band& linha = corpo.addSubDetail(&linhas_, 4.5).band();
    for (const auto& c : kColunas) linha.addLabel(QStringLiteral("qr") + c.name, c, 0.3);
    linha.beforePrint = [this](Band& b, bool&) { QRLinhaBeforePrint(b); };

    // No dataset: the amounts come ready in dados_ and are not added up as the lines print.
    Band& totais = corpo.addSubDetail(nullptr, 14).band();
    totais.addLine("lnTotais", {0, 0.5, kLargura, 0.5});
    totais.addLabel("lbTotais", {16, 2, 50, 4}, "Valores Totais...:");
    // Each total takes its place from its column, so it stays under the amounts when a column
    // moves. "Vr. Desc." shows the cartorio amount, here as in the lines.
    for (const auto& [nome, coluna, v] :
         {std::tuple{"qrTotalParcela", "Vr. Parc.", dados_.parcela}, std::tuple{"qrTotalPago", "Vr. Pago", dados_.pago},
          std::tuple{"qrTotalDesconto", "Vr. Desc.", dados_.cartorio}, std::tuple{"qrTotalAberto", "Aberto", dados_.aberto}})
        totais.addLabel(nome, kit::report::columnNamed(kColunas, coluna), 2, valor(v));
    totais.addLabel("lbAVista", {16, 7, 20, 4}, "A Vista:");
    totais.addLabel("qrAVista", {36, 7, 25, 4}, valor(dados_.aVista)).alignment = kDireita;
    totais.addLabel("lbManual", {70, 7, 20, 4}, "Manual:");
    totais.addLabel("qrManual", {90, 7, 25, 4}, valor(dados_.manual)).alignment = kDireita;

    Band& forma = corpo.addSubDetail(&formasDs_, 4.5).band();
    forma.addLabel("qrFormaDescricao", {16, 0.3, 60, 4});
    forma.addLabel("qrFormaTotal", {77, 0.3, 30, 4}).alignment = kDireita;
    forma.beforePrint = [this](Band& b, bool&) { QRFormaBeforePrint(b); };

    Band& resumo = QuickRep1.addSummary(3);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
}

void TF_Ctarec1::QRLinhaBeforePrint(Band& band)
{
    const receber::Linha& l = linhas_.atual();
    const std::pair<const char*, QString> textos[] = {
        {"qrPedido", QString::number(l.cVenda)}, {"qrCliente", l.cliente},      {"qrDt.Venda.", dia(l.dtlan)},
        {"qrDt.Vcto.", dia(l.dtven)},            {"qrDt.Pgto.", dia(l.dtpgto)}, {"qrVr. Parc.", valor(l.parcela)},
        {"qrVr. Pago", valor(l.pago)},           {"qrVr. Desc.", valor(l.cartorio)}, {"qrAberto", valor(l.aberto)},
        {"qrLocalização", l.localizacao},        {"qrEM", l.emitido ? QStringLiteral("EM") : QString()},
        {"qrVendedor", l.vendedor}};
    // The same labels serve all the lines, so each text and colour is set every time, blanks
    // included; an "EM" left unset would carry over to the next line.
    for (const auto& [nome, texto] : textos) {
        kit::report::Label& x = band.label(QString::fromUtf8(nome));
        x.text = texto;
        x.color = l.cor;
    }
    // These come after the loop, which has just given all the labels the line's general colour and
    // would otherwise overwrite them.
    band.label("qrVr. Pago").color = l.corPagoAberto;
    band.label("qrAberto").color = l.corPagoAberto;
    band.label(QStringLiteral("qrLocalização")).color = l.corLocalizacao;
}

void TF_Ctarec1::QRFormaBeforePrint(Band& band)
{
    // The row holds a position, not the form itself.
    const receber::Forma& f = formas_[formasDs_.value("I").toInt()];
    band.label("qrFormaDescricao").text = f.descricao;
    band.label("qrFormaTotal").text = kit::text::formatFloat(QStringLiteral("##########,0.00"), f.total);
}
