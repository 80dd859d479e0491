#include "finance/cheques/U_Rconsch.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("#######,0.00");
}  // namespace

TF_Rconsch::TF_Rconsch(kit::db::Query& cheques, const QString& titulo, QWidget* owner)
    : QObject(owner), cheques_(cheques), titulo_(titulo)
{
    QuickRep1.title = QStringLiteral("Consulta de cheques");
    QuickRep1.beforePrint = [this](kit::report::Report&) { total = 0; };

    Band& cab = QuickRep1.addPageHeader(28);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 160, 5}).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdData", {150, 0, 40, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {150, 4, 40, 4}, SystemData::Kind::Time);
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbEmitente", "Cliente/Emitente", 0, 50}, {"lbBanco", "Banco", 51, 12},  {"lbAgencia", "Agência", 64, 14},
                   {"lbConta", "Conta", 79, 20},             {"lbCheque", "Nº Cheque", 100, 20}, {"lbData", "Data", 121, 18},
                   {"lbValor", "Valor", 140, 20},            {"lbVcto", "Vcto", 161, 18},    {"lbPedido", "Pedido", 180, 10}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 17, c.w, 4}, QString::fromUtf8(c.texto));
    cab.addLabel("lbDestino", {0, 22, 60, 4}, QStringLiteral("Destino"));
    cab.addLine("lnCabecalho", {0, 27, kLargura, 27});
    cab.beforePrint = [this](Band& b, bool&) {
        b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
        b.label("lbTitulo").text = titulo_;
    };

    Band& linha = QuickRep1.setDetail(&cheques_, 10).band();
    linha.addDataField("qrEmitente", {0, 0.5, 50, 4}, &cheques_, "EMITENTE");
    linha.addDataField("qrBanco", {51, 0.5, 12, 4}, &cheques_, "BANCO");
    linha.addDataField("qrAgencia", {64, 0.5, 14, 4}, &cheques_, "AGENCIA");
    linha.addDataField("qrConta", {79, 0.5, 20, 4}, &cheques_, "CONTA");
    linha.addDataField("qrDocumento", {100, 0.5, 20, 4}, &cheques_, "DOCUMENTO");
    linha.addDataField("qrData", {121, 0.5, 18, 4}, &cheques_, "DATA");
    linha.addDataField("qrValor", {140, 0.5, 20, 4}, &cheques_, "VALOR", kMascara).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrDtven", {161, 0.5, 18, 4}, &cheques_, "DTVEN");
    linha.addDataField("qrPedido", {180, 0.5, 10, 4}, &cheques_, "PEDIDO");
    linha.addDataField("qrDestino", {0, 5, 120, 4}, &cheques_, "DESTINO");
    linha.beforePrint = [this](Band&, bool&) { total += cheques_.value("VALOR").toDouble(); };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotal", {100, 2.5, 30, 4}, QStringLiteral("Total:"));
    resumo.addLabel("qrTotal", {140, 2.5, 20, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { b.label("qrTotal").text = kit::text::formatFloat(kMascara, total); };
}
