#include "stock/U_Relestoque1d.h"

#include "kit/text/Text.h"
#include "stock/U_Relestoqued.h"

#include <QCheckBox>
#include <QWidget>

using kit::report::Band;
using kit::report::Label;
using kit::text::formatFloat;
using kit::text::roundTo;

TF_Relestoque1d* F_Relestoque1d = nullptr;

namespace {

constexpr double kLargura = 190;   // A4 portrait less the 10 mm margins
constexpr Qt::Alignment kEsq = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;

struct Coluna {
    const char* nome;
    const char* titulo;
    double x, w;
    Qt::Alignment alinhamento;
};
const Coluna kColunas[] = {
    {"Codigo", "Código", 0, 14, kDir},          {"Descricao", "Descrição", 17, 74, kEsq},
    {"Chapas", "N.CHAPAS", 92, 18, kDir},       {"M2", "Est. (M2)", 111, 22, kDir},
    {"Unitario", "Vl.Unit.", 134, 22, kDir},    {"Valor", "Vlr.Est.", 157, 25, kDir},
    {"Moeda", "", 183, 7, kEsq},
};

const Coluna& coluna(const char* nome)
{
    for (const Coluna& c : kColunas)
        if (qstrcmp(c.nome, nome) == 0) return c;
    return kColunas[0];
}

Label& rotulo(Band& band, const QString& prefixo, const Coluna& c, double y, const QString& texto = {})
{
    Label& l = band.addLabel(prefixo + c.nome, {c.x, y, c.w, 4}, texto);
    l.alignment = c.alinhamento;
    return l;
}

}  // namespace

TF_Relestoque1d::TF_Relestoque1d(QWidget* owner) : QObject(owner), linhas_(F_Relestoqued->tMovitemp)
{
    QuickRep1.title = "Relação do Estoque";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = QuickRep1.addPageHeader(25);
    cabecalhoEstoque(header, kLargura);
    header.addLabel("lbTitulo", {0, 13, 150, 5}).font = kit::report::reportFont(9, true);
    for (const Coluna& c : kColunas)
        if (*c.titulo) rotulo(header, "lb", c, 19.5, QString::fromUtf8(c.titulo));
    header.addLine("lnCabecalho", {0, 24.5, kLargura, 24.5});
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&linhas_, 5).band();
    for (const Coluna& c : kColunas) rotulo(line, "qr", c, 0.5);
    line.addDottedRule("lnPontilhado", 4.8, 0, kLargura);
    line.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& summary = QuickRep1.addSummary(8);
    summary.addLine("lnTotais", {0, 0.5, kLargura, 0.5});
    summary.addLabel("lbTotais", {17, 2, 40, 4}, "Totais............:");
    rotulo(summary, "tot", coluna("Chapas"), 2);
    rotulo(summary, "tot", coluna("M2"), 2);
    rotulo(summary, "tot", coluna("Valor"), 2);
    summary.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relestoque1d::QuickRep1BeforePrint()
{
    totalChapas = 0;
    totalM2 = 0;
    totalValor = 0;
    custo_ = F_Relestoqued->CheckBox4->isChecked();
}

void TF_Relestoque1d::QRBand1BeforePrint(Band& band, bool&)
{
    preencheCabecalhoEstoque(band);
    band.label("lbTitulo").text = custo_ ? "Relação de Materiais em Estoque com preço de CUSTO"
                                         : "Relação de Materiais em Estoque com preço de Venda";
}

void TF_Relestoque1d::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double chapas = linhas_.value("QTDE_M2").toDouble();
    const double area = linhas_.value("QTDE").toDouble();
    const double valor = linhas_.value(custo_ ? "PR_CUSTO" : "TOTAL_VISTA").toDouble();

    band.label("qrCodigo").text = linhas_.text("N_VENDAS");
    band.label("qrDescricao").text = linhas_.text("DESCRICAO");
    band.label("qrChapas").text = formatFloat("######,0", chapas);
    band.label("qrM2").text = formatFloat("######,0.00", area);
    // Slabs without measures have no unit value.
    band.label("qrUnitario").text = area != 0 ? formatFloat("##########,0.00", valor / area) : QString();
    band.label("qrValor").text = formatFloat("##########,0.00", valor);
    band.label("qrMoeda").text = custo_ ? QStringLiteral("R$") : marcaMoedaImpressa(linhas_.text("UN"));

    totalChapas = roundTo(totalChapas + chapas, 2);
    totalM2 = roundTo(totalM2 + area, 2);
    totalValor = roundTo(totalValor + valor, 2);
}

void TF_Relestoque1d::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("totChapas").text = formatFloat("##########,0", totalChapas);
    band.label("totM2").text = formatFloat("##########,0.00", totalM2);
    band.label("totValor").text = formatFloat("##########,0.00", totalValor);
}
