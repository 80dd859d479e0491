#include "finance/relatorios/U_Relpatri.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("###########,0.00");
}  // namespace

TF_Relpatri::TF_Relpatri(kit::db::Query& patrimonio, QWidget* owner) : QObject(owner), lista_(patrimonio)
{
    QuickRep1.title = QStringLiteral("Relação de Patrimonio.");
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalAquisicao = totalAtual = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 140, 5}, QStringLiteral("Relação Patrimonial")).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date);
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbCodigo", "Código", 0, 14},     {"lbDescricao", "Descrição", 15, 70}, {"lbData", "Data", 86, 18},
                   {"lbNf", "N.F.", 105, 25},        {"lbAquisicao", "Vl. Aquisicao", 131, 29}, {"lbAtual", "Vl. Atual", 161, 29}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 18, c.w, 4}, QString::fromUtf8(c.texto));
    cab.addLine("lnCabecalho", {0, 23, kLargura, 23});
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };

    Band& linha = QuickRep1.setDetail(&lista_, 5).band();
    linha.addDataField("qrCodigo", {0, 0.5, 14, 4}, &lista_, "CODIGO");
    linha.addDataField("qrDescricao", {15, 0.5, 70, 4}, &lista_, "DESCRICAO");
    linha.addDataField("qrData", {86, 0.5, 18, 4}, &lista_, "DATA");
    linha.addDataField("qrNf", {105, 0.5, 25, 4}, &lista_, "NUMERO_NF");
    linha.addDataField("qrAquisicao", {131, 0.5, 29, 4}, &lista_, "VALOR_AQUISICAO", kMascara).alignment =
        Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrAtual", {161, 0.5, 29, 4}, &lista_, "VALOR_ATUAL", kMascara).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band&, bool&) {
        totalAquisicao += lista_.value("VALOR_AQUISICAO").toDouble();
        totalAtual += lista_.value("VALOR_ATUAL").toDouble();
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotais", {86, 2.5, 40, 4}, QStringLiteral("Totais.......:"));
    resumo.addLabel("qrTotalAquisicao", {131, 2.5, 29, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.addLabel("qrTotalAtual", {161, 2.5, 29, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) {
        b.label("qrTotalAquisicao").text = kit::text::formatFloat(kMascara, totalAquisicao);
        b.label("qrTotalAtual").text = kit::text::formatFloat(kMascara, totalAtual);
    };
}
