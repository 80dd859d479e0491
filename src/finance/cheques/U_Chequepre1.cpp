#include "finance/cheques/U_Chequepre1.h"

#include "data/Sessao.h"
#include "finance/cheques/ChequesEmitidos.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("##########,0.00");
}  // namespace

TF_Chequepre1::TF_Chequepre1(kit::db::Query& cheques, const QString& de, const QString& ate, QWidget* owner)
    : QObject(owner), cheques_(cheques),
      titulo_(QStringLiteral("Relação de Cheques Pré no Vencimento de ") + de + QStringLiteral(" Até ") + ate)
{
    QuickRep1.title = QStringLiteral("Impressão dos Cheques Predatados Emitidos.");
    QuickRep1.beforePrint = [this](kit::report::Report&) { total = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date);
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbConta", "CONTA", 0, 16},       {"lbVenc", "VENCIMENTO", 17, 19}, {"lbFornecedor", "FORNECEDOR", 37, 45},
                   {"lbDoc", "DOC", 83, 16},          {"lbBco", "BCO", 100, 9},         {"lbDataC", "DATA", 110, 18},
                   {"lbBaixa", "BAIXA", 129, 16},     {"lbDtBaixa", "DT.BAIXA", 146, 18}, {"lbValor", "VALOR", 165, 25}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 18, c.w, 4}, c.texto);
    cab.addLine("lnCabecalho", {0, 23, kLargura, 23});
    cab.beforePrint = [this](Band& b, bool&) {
        b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
        b.label("lbTitulo").text = titulo_;
    };

    Band& linha = QuickRep1.setDetail(&cheques_, 5).band();
    linha.addDataField("qrConta", {0, 0.5, 16, 4}, &cheques_, "CONTA");
    linha.addDataField("qrDtven", {17, 0.5, 19, 4}, &cheques_, "DTVEN");
    linha.addDataField("qrEmitente", {37, 0.5, 45, 4}, &cheques_, "EMITENTE");
    linha.addDataField("qrDocumento", {83, 0.5, 16, 4}, &cheques_, "DOCUMENTO");
    linha.addDataField("qrBanco", {100, 0.5, 9, 4}, &cheques_, "BANCO");
    linha.addDataField("qrData", {110, 0.5, 18, 4}, &cheques_, "DATA");
    linha.addLabel("qrBaixa", {129, 0.5, 16, 4});
    linha.addDataField("qrDtBaixa", {146, 0.5, 18, 4}, &cheques_, "DTBAIXA");
    linha.addDataField("qrValor", {165, 0.5, 25, 4}, &cheques_, "VALOR", kMascara).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool&) {
        const bool baixado = !emitidos::emAberto(cheques_.value("BAIXA"));
        b.label("qrBaixa").text = baixado ? QStringLiteral("BAIXADO") : QString();
        b.label("qrDtBaixa").visible = baixado;
        total += cheques_.value("VALOR").toDouble();
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotal", {129, 2.5, 30, 4}, QStringLiteral("TOTAL..:"));
    resumo.addLabel("qrTotal", {160, 2.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { b.label("qrTotal").text = kit::text::formatFloat(kMascara, total); };
}
