/*
 * Prints an installer statement that has already been worked out: nothing is queried or added up
 * here. The constructor lays out the header, the movement line and the summary. Before the report
 * prints, the statement's rows are copied into linhas_, the dataset the movement band walks; the
 * band handlers then write their labels, the header and summary from extrato_ and textos_, the
 * movement line from the current row of linhas_.
 */
#include "operations/U_Relcolo1.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <utility>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

TF_Relcolo1* F_Relcolo1 = nullptr;

namespace {
// Shared by the movement line and the summary, so the last running balance and the total read
// alike.
const QString kValor = QStringLiteral("#########,0.00");
constexpr double kLargura = 190;
}  // namespace

// Keeps a reference to the statement but its own copy of the texts, so the caller's statement has
// to outlive this object. The names given to linhas_ fix the order in which QuickRep1BeforePrint
// must append its values.
TF_Relcolo1::TF_Relcolo1(QWidget* owner, const colocacao::Extrato& extrato, Textos textos)
    : QObject(owner), extrato_(extrato), textos_(std::move(textos)), linhas_({"DATA", "VENDA", "HISTORICO", "METRAGEM", "UNITARIO", "CREDI", "DEBIT", "SALDO"})
{
    QuickRep1.title = QStringLiteral("Extrato de Colocador");
    // The rows are loaded when printing starts, not here; the band below is tied to linhas_ while
    // it is still empty.
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(30);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdData", {150, 0, 40, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {150, 4, 40, 4}, SystemData::Kind::Time);
    cab.addSystemData("sdPagina", {150, 8, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addLabel("lbTitulo", {0, 7, 145, 5}).font = kit::report::reportFont(9, true);
    cab.addLabel("lbColocador", {0, 13, 120, 5});
    cab.addLabel("lbSaldoAnterior", {120, 13, 30, 5}, QStringLiteral("Saldo Anterior:"));
    cab.addLabel("qrSaldoAnterior", {150, 13, 40, 5}).alignment = Qt::AlignRight | Qt::AlignTop;
    // Position and width of each heading. The movement labels further down repeat the same x and
    // w, so a column has to be moved in both places.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
        bool direita;
    } titulos[] = {{"lbData", "Data", 0, 18, false},          {"lbPed", "Ped.:", 19, 12, false},
                   {"lbHist", "Histórico", 32, 62, false},    {"lbMetragem", "Metragem", 95, 16, true},
                   {"lbUnit", "Vl.Un.", 112, 16, true},       {"lbCredito", "Crédito", 129, 20, true},
                   {"lbDebito", "Débito", 150, 20, true},     {"lbSaldo", "Saldo", 171, 19, true}};
    for (const auto& t : titulos) {
        auto& l = cab.addLabel(t.nome, {t.x, 24, t.w, 4}, QString::fromUtf8(t.texto));
        // Amount headings align right, over figures that do the same.
        if (t.direita) l.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    cab.addLine("lnCab", {0, 29, kLargura, 29});
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // The dataset is handed over by address, so later changes to linhas_ reach the band.
    Band& linha = QuickRep1.setDetail(&linhas_, 5).band();
    linha.addLabel("qrData", {0, 0.5, 18, 4});
    linha.addLabel("qrPed", {19, 0.5, 12, 4});
    linha.addLabel("qrHist", {32, 0.5, 62, 4});
    for (const auto& [nome, x, w] : {std::tuple{"qrMetragem", 95.0, 16.0}, std::tuple{"qrUnit", 112.0, 16.0},
                                     std::tuple{"qrCredito", 129.0, 20.0}, std::tuple{"qrDebito", 150.0, 20.0},
                                     std::tuple{"qrSaldo", 171.0, 19.0}})
        linha.addLabel(nome, {x, 0.5, w, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(20);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbSaldoTotal", {129, 2, 40, 4}, QStringLiteral("Saldo Total"));
    // Ends at 150 + 40 = 190, as the running balance column does at 171 + 19, so the total stands
    // under it.
    resumo.addLabel("qrSaldoTotal", {150, 2, 40, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    // The note may run over several lines, hence the wrap and the height of 12.
    auto& obs = resumo.addLabel("qrObs", {0, 8, kLargura, 12});
    obs.wordWrap = true;
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };
}

void TF_Relcolo1::QuickRep1BeforePrint()
{
    // Emptied first, so that printing the same report again does not list the movements twice.
    linhas_.clear();
    // The values follow the column order given in the constructor. A movement without a unit price
    // stores a null QVariant, not 0, so that the line can tell the two apart.
    for (const colocacao::LinhaDoExtrato& l : extrato_.linhas)
        linhas_.append({l.data, l.venda, l.historico, l.metragem, l.unitario ? QVariant(*l.unitario) : QVariant(),
                        l.credito, l.debito, l.saldo});
}

void TF_Relcolo1::QRBand1BeforePrint(Band& band, bool&)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTitulo").text = QStringLiteral("Extrato de Movimento do Período de:  ") + textos_.inicio +
                                  QStringLiteral("    Até   ") + textos_.fim;
    band.label("lbColocador").text = QStringLiteral("Colocador:  ") + textos_.colocador;
    band.label("qrSaldoAnterior").text = formatFloat(QStringLiteral("##########,0.00"), extrato_.anterior);
}

void TF_Relcolo1::QRBand2BeforePrint(Band& band, bool& imprime)
{
    // No movement in the period: no line at all.
    if (linhas_.rowCount() == 0) {
        // Leaves before the reads below, which need a current row.
        imprime = false;
        return;
    }
    band.label("qrData").text = kit::text::formatDate(linhas_.value("DATA").toDate());
    const int venda = linhas_.value("VENDA").toInt();
    // A movement with sale number 0 prints a blank, not "0".
    band.label("qrPed").text = venda != 0 ? QString::number(venda) : QString();
    band.label("qrHist").text = linhas_.value("HISTORICO").toString();
    band.label("qrMetragem").text = formatFloat(kValor, linhas_.value("METRAGEM").toDouble());
    const QVariant unit = linhas_.value("UNITARIO");
    // A null unit price prints blank, while a real price of 0 is still formatted as a number.
    band.label("qrUnit").text = unit.isNull() ? QString() : formatFloat(QStringLiteral("########,0.00"), unit.toDouble());
    band.label("qrCredito").text = formatFloat(kValor, linhas_.value("CREDI").toDouble());
    band.label("qrDebito").text = formatFloat(kValor, linhas_.value("DEBIT").toDouble());
    band.label("qrSaldo").text = formatFloat(kValor, linhas_.value("SALDO").toDouble());
}

void TF_Relcolo1::QRBand3BeforePrint(Band& band, bool&)
{
    // The total comes ready from the statement and is not summed from the printed lines.
    band.label("qrSaldoTotal").text = formatFloat(kValor, extrato_.total);
    band.label("qrObs").text = textos_.obs;
}
