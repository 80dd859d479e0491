/*
 * Lays out the cash-flow report from figures computed beforehand; it runs no query for them. The
 * constructor copies the figures and fills two small datasets that hold only positions: dias_ the
 * index of a day, linhas_ the indexes of a day and of a line in it. While the report prints, the
 * band handlers use the current positions to look the values up in dados_, so its days and lines
 * must not be reordered or removed after construction. A day is laid out as a heading, its lines
 * and a closing balance.
 */
#include "finance/relatorios/U_Relfluxo.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {

constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("#########,0.00");
QString valor(double v) { return kit::text::formatFloat(kMascara, v); }
QString dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;

}  // namespace

TF_Relfluxo::TF_Relfluxo(const extrato::Fluxo& dados, const relatorio::Periodo& periodo, QWidget* owner)
    : QObject(owner), dados_(dados), periodo_(periodo), dias_({"D"}), linhas_({"D", "L"})
{
    // Two days with 2 and 1 lines give dias_ 0, 1 and linhas_ (0,0), (0,1), (1,0). A day without
    // lines still gets its row in dias_.
    for (std::size_t d = 0; d < dados_.dias.size(); ++d) {
        dias_.append({int(d)});
        for (std::size_t l = 0; l < dados_.dias[d].linhas.size(); ++l) linhas_.append({int(d), int(l)});
    }
    // Ties the lines to the current day through D; without the link a day would list the lines of
    // the other days too.
    linhas_.setMaster(&dias_, "D", "D");

    QuickRep1.title = QStringLiteral("Fluxo de Caixa");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(20);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {155, 8, 35, 4}, SystemData::Kind::Time, "Hora: ");
    cab.addLine("lnCabecalho", {0, 18, kLargura, 18});
    cab.beforePrint = [this](Band& b, bool&) { QRBand1BeforePrint(b); };

    Band& titulo = QuickRep1.addTitle(8);
    titulo.addLabel("lbSaldoContas", {0, 2, 50, 4}, "Saldo das Contas");
    titulo.addLabel("qrSaldoContas", {140, 2, 30, 4}, valor(dados_.saldoContas)).alignment = kDireita;

    kit::report::DataSection& dias = QuickRep1.setDetail(&dias_, 10);
    Band& data = dias.band();
    data.addLine("lnDia", {0, 0.5, kLargura, 0.5});
    data.addLabel("qrData", {0, 2, 30, 4}).font = kit::report::reportFont(8, true);
    data.addLabel("lbReceber", {80, 5.5, 30, 4}, "Receber").alignment = kDireita;
    data.addLabel("lbPagar", {112, 5.5, 30, 4}, "Pagar").alignment = kDireita;
    data.addLabel("lbSaldo", {144, 5.5, 30, 4}, "Saldo").alignment = kDireita;
    data.beforePrint = [this](Band& b, bool&) { QRDiaBeforePrint(b); };

    Band& linha = dias.addSubDetail(&linhas_, 5).band();
    linha.addLabel("qrDescricao", {10, 0.5, 60, 4});
    // The positions 80, 112 and 144 and the width of 30 repeat those of the headings in the day's
    // band; change them together or the columns no longer line up.
    for (const auto& [nome, x] : {std::pair{"qrReceber", 80.0}, std::pair{"qrPagar", 112.0}, std::pair{"qrSaldo", 144.0}})
        linha.addLabel(nome, {x, 0.5, 30, 4}).alignment = kDireita;
    linha.beforePrint = [this](Band& b, bool&) { QRLinhaBeforePrint(b); };

    // This band has no dataset of its own: its handler reads the current row of dias_. It is added
    // after the lines' band so that the balance follows them.
    Band& saldo = dias.addSubDetail(nullptr, 6).band();
    saldo.addLabel("lbSaldoDia", {112, 1, 30, 4}, "Saldo do Dia").alignment = kDireita;
    saldo.addLabel("qrSaldoDia", {144, 1, 30, 4}).alignment = kDireita;
    saldo.beforePrint = [this](Band& b, bool&) { QRSaldoBeforePrint(b); };

    Band& resumo = QuickRep1.addSummary(20);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    const struct {
        const char* nome;
        const char* texto;
        double v;
    } linhas[] = {{"ReceberAntes", "Contas a receber antes do periodo:", dados_.receberAntes},
                  {"PagarAntes", "Contas a pagar antes do período", dados_.pagarAntes},
                  {"SaldoFinal", "Saldo Final", dados_.saldoFinal}};
    // The rows start at 3, 8 and 13 and are 4 high, so the last ends at 17, inside the band's
    // height of 20. A further row would need a higher band.
    double y = 3;
    for (const auto& l : linhas) {
        resumo.addLabel(QStringLiteral("lb") + l.nome, {60, y, 70, 4}, QString::fromUtf8(l.texto));
        resumo.addLabel(QStringLiteral("qr") + l.nome, {144, y, 30, 4}, valor(l.v)).alignment = kDireita;
        y += 5;
    }
}

void TF_Relfluxo::QRBand1BeforePrint(Band& band)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTitulo").text =
        QStringLiteral("FLUXO DE CAIXA DO PERIODO:   ") + dia(periodo_.de) + QStringLiteral("   ATÉ   ") + dia(periodo_.ate);
}

void TF_Relfluxo::QRDiaBeforePrint(Band& band)
{
    band.label("qrData").text = dia(dados_.dias[dias_.value("D").toInt()].data);
}

void TF_Relfluxo::QRLinhaBeforePrint(Band& band)
{
    // D picks the day and L the line within that day; L starts again from 0 for the next day.
    const extrato::LinhaFluxo& l = dados_.dias[linhas_.value("D").toInt()].linhas[linhas_.value("L").toInt()];
    // The amount goes in one column and zero in the other: a receivable of 150 shows 150 and 0.
    // Whatever is not Receber falls under "Pagar".
    const bool receber = l.tipo == extrato::Tipo::Receber;
    band.label("qrDescricao").text = l.descricao;
    band.label("qrReceber").text = valor(receber ? l.valor : 0);
    band.label("qrPagar").text = valor(receber ? 0 : l.valor);
    // The balance comes ready with the line. Nothing is accumulated while printing, so laying the
    // pages out again gives the same figures.
    band.label("qrSaldo").text = valor(l.saldoDoDia);
}

void TF_Relfluxo::QRSaldoBeforePrint(Band& band)
{
    band.label("qrSaldoDia").text = valor(dados_.dias[dias_.value("D").toInt()].saldo);
}
