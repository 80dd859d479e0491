#include "finance/contas/U_Relan1.h"

#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("#########,0.00");
}  // namespace

TF_Relan1::TF_Relan1(const std::vector<relan::Linha>& linhas, const QString& titulo, const QString& subtitulo,
                     QWidget* owner)
    : QObject(owner), linhas_({"DTVEN", "HIST", "N_CHEQUE", "HIST1", "VALOR_PA", "VALOR_PG"}), titulo_(titulo),
      subtitulo_(subtitulo)
{
    for (const relan::Linha& l : linhas)
        linhas_.append({l.data.isValid() ? QVariant(l.data) : QVariant(), l.hist, l.nCheque, l.conta,
                        l.credito ? QVariant(l.valor) : QVariant(), l.credito ? QVariant() : QVariant(l.valor)});

    QuickRep1.title = QStringLiteral("Relação de Lançamentos de Créditos e Débitos");
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalCredito = totalDebito = 0; };

    Band& cab = QuickRep1.addPageHeader(26);
    cab.addLabel("lbTitulo", {0, 0, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addLabel("lbSubtitulo", {0, 6, 150, 5});
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {155, 8, 35, 4}, SystemData::Kind::Time, "Hora: ");
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbData", "Data", 0, 18},       {"lbHist", "Historico", 19, 70}, {"lbConta", "Conta", 90, 20},
                   {"lbCheque", "N_Cheque", 111, 20}, {"lbCredito", "Crédito", 132, 28}, {"lbDebito", "Débito", 161, 28}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 20, c.w, 4}, QString::fromUtf8(c.texto));
    cab.addLine("lnCabecalho", {0, 25, kLargura, 25});
    cab.beforePrint = [this](Band& b, bool&) {
        b.label("lbTitulo").text = titulo_;
        b.label("lbSubtitulo").text = subtitulo_;
    };

    Band& linha = QuickRep1.setDetail(&linhas_, 5).band();
    linha.addDataField("qrData", {0, 0.5, 18, 4}, &linhas_, "DTVEN");
    linha.addDataField("qrHist", {19, 0.5, 70, 4}, &linhas_, "HIST");
    linha.addDataField("qrConta", {90, 0.5, 20, 4}, &linhas_, "HIST1");
    linha.addDataField("qrCheque", {111, 0.5, 20, 4}, &linhas_, "N_CHEQUE");
    linha.addDataField("qrCredito", {132, 0.5, 28, 4}, &linhas_, "VALOR_PA", kMascara).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrDebito", {161, 0.5, 28, 4}, &linhas_, "VALOR_PG", kMascara).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band&, bool&) {
        totalCredito += linhas_.value("VALOR_PA").toDouble();
        totalDebito += linhas_.value("VALOR_PG").toDouble();
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotais", {90, 2.5, 30, 4}, QStringLiteral("Totais:"));
    resumo.addLabel("qrTotalCredito", {132, 2.5, 28, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.addLabel("qrTotalDebito", {161, 2.5, 28, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) {
        b.label("qrTotalCredito").text = kit::text::formatFloat(kMascara, totalCredito);
        b.label("qrTotalDebito").text = kit::text::formatFloat(kMascara, totalDebito);
    };
}
