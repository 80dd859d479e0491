/*
 * Prints each room as a heading, its lines of text with a value, and a total. QuickRep1BeforePrint
 * loads the rooms and the lines, which the data sets link by room name; the room heading then
 * clears totalSala and each line adds to it. In line variant 4 the line method also measures the
 * text and asks posicaoConjunto how far down the value must go. The labels are reused from line to
 * line, so that method puts back the normal position before it decides.
 */
#include "printouts/U_Impedido_f.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QFontMetricsF>
#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;
using printouts::ligado;
using printouts::unidades;

namespace {

constexpr double kLargura = printouts::kLarguraDocumento;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;
const QString kMascara = QStringLiteral("#########,0.00");

// No "Peso:", the discount line whenever totals print, always " Dias Úteis".
const printouts::Resumo kResumo{QStringLiteral("(-)Desconto...............:"),
                                QStringLiteral("(+)IPI.........................:")};

}  // namespace

// For font 8, a width of 600 gives {18, 31, 4} and one of 1000 gives {30, 44, 8}. With font 10 and
// a width of 500 both the 474 to 893 row and the last row hold, so the result is {2, 19, 4}. A
// font size not in the table also gets {2, 19, 4}.
TF_Impedido_f::Conjunto TF_Impedido_f::posicaoConjunto(int fonte, double largura)
{
    // The rows are tried in order and the last one that holds wins, so with
    // font 10 a width from 474 to 545 still ends on the first row's place.
    struct Regra {
        int fonte;
        double de, ate;
        Conjunto c;
    };
    constexpr double inf = 1e18;
    static const Regra regras[] = {
        {8, 474, 946, {18, 31, 4}},   {8, 946.000001, inf, {30, 44, 8}}, {8, -inf, 473.999999, {2, 19, 4}},
        {10, 474, 893, {18, 31, 4}},  {10, 894, 1313, {34, 50, 8}},      {10, 1313.000001, inf, {56, 73, 12}},
        {10, -inf, 545.999999, {2, 19, 4}},
    };
    Conjunto c{2, 19, 4};
    for (const Regra& r : regras)
        if (r.fonte == fonte && largura >= r.de && largura <= r.ate) c = r.c;
    return c;
}

// The field lists set the order in which QuickRep1BeforePrint must append its values.
TF_Impedido_f::TF_Impedido_f(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner), fonte_(fonte), salas_({"NOME"}), linhas_({"DESCRICAO", "HIST_MOD3", "TOTAL_VISTA", "AMBIENTE"})
{
    QuickRep1.title = QStringLiteral("Impressão de Pedidos/Orçamento");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    // Links the lines to the current room: those whose AMBIENTE equals the room's NOME print under
    // it.
    linhas_.setMaster(&salas_, "NOME", "AMBIENTE");

    // Title: the party name and the work site.
    using printouts::LinhaParte;
    Band& titulo = printouts::addBlocoParte(QuickRep1, fonte_, unidades(120),
                                            {LinhaParte::Nome, LinhaParte::AosCuidados, LinhaParte::Obra,
                                             LinhaParte::EnderecoObra, LinhaParte::LocalObra});
    // Kept for the layout's dollar variant, which this depot never prints.
    titulo.addLabel("lbDolar", {150, 1 + 5 * printouts::kPassoParte, 40, 4}, "Valores em Dolar").visible = false;
    printouts::addCabecalhoDocumento(QuickRep1, fonte_, printouts::LinhaTopo::Vendedor);

    auto& detalhe = QuickRep1.setDetail(&salas_, 8);
    Band& sala = detalhe.band();
    sala.addLabel("qrSala", {0, 1, kLargura, 5}).font = kit::report::reportFont(9, true);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&linhas_, unidades(16)).band();
    auto& descricao = linha.addLabel("qrDescricao", {0, 0.5, 160, 4});
    descricao.wordWrap = true;
    descricao.autoStretch = true;
    linha.addLabel("qrValor", {162, 0.5, 28, 4}).alignment = kDir;
    // Variant "4": the value set under the text.
    auto& medida = linha.addLabel("qrMedida", {0, 0, 10, 4});
    medida.autoSize = true;
    medida.visible = false;
    linha.addLabel("lbConjunto", {120, 0, 22, 4}, "Vlr. do Conj.:").visible = false;
    linha.addLine("lnConjunto", {120, 0, kLargura, 0}).visible = false;
    // A narrow wrapping label that takes 4, 8 or 12 blanks, more of them the lower the set value
    // is placed.
    auto& espaco = linha.addLabel("qrEspaco", {0, 4.5, 4, 4});
    espaco.wordWrap = true;
    espaco.autoStretch = true;
    espaco.visible = false;
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    printouts::addTotalSala(detalhe, fonte_, totalSala, "TotalSala", "Total do Ambiente.:");
    printouts::addResumo(QuickRep1, fonte_, kResumo);
    printouts::addRodapeDocumento(QuickRep1, fonte_);
}

void TF_Impedido_f::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    totalSala = 0;
    printouts::Leitura leitura;
    leitura.salas(d.usuario, salas_);
    // Always the print lines: the whole text of each line, room by room.
    linhas_.clear();
    // The order of the values follows the field list given to linhas_ in the constructor.
    for (const auto& l : leitura.linhasImpressao(d.usuario))
        linhas_.append({l.descricao, l.histMod3, l.totalVista, l.ambiente});
    // Loading the rooms moves the cursor, so it is put back on the first one before printing
    // starts.
    salas_.first();

    QuickRep1.item<kit::report::Label>("lbIpi").visible = d.ipi > 0;
    QuickRep1.item<kit::report::Label>("qrIpi").visible = d.ipi > 0;
    // The enlarged image is tested first and wins over the standard one; without either the line
    // keeps the 16 units it was built with.
    const double altura = d.caixas.imagemAmpliada ? 140 : d.caixas.imagemPadrao ? 40 : 16;
    QuickRep1.detail()->subDetails()[0]->band().setHeight(unidades(altura));
}

void TF_Impedido_f::QRBand4BeforePrint(Band& band, bool&)
{
    // Must happen before the room's first line, or the previous room's value would be carried into
    // this total.
    totalSala = 0;
    band.label("qrSala").text = salas_.value("NOME").toString();
}

void TF_Impedido_f::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    const QString hist = linhas_.value("HIST_MOD3").toString();
    const double total = linhas_.value("TOTAL_VISTA").toDouble();
    // Switch 17 picks the larger font for the text and the value alike.
    const int tamanho = ligado(d.controle, 17) ? 10 : 8;

    auto& descricao = band.label("qrDescricao");
    int tamanhoTexto = tamanho;
    // The dot in DESCRICAO marks a sub-line, but the text printed comes from HIST_MOD3, without
    // its first two characters and cut to 60. A history of ". Furo" prints "Furo" after the
    // indent. With fonteServico6 the indent is five blanks and the font size stays; otherwise it
    // is one blank in size 8.
    if (linhas_.value("DESCRICAO").toString().startsWith(QLatin1Char('.'))) {
        descricao.text = (c.fonteServico6 ? QStringLiteral("     ") : QStringLiteral(" ")) + hist.mid(2, 60);
        if (!c.fonteServico6) tamanhoTexto = 8;
        descricao.font = kit::report::reportFont(tamanhoTexto);
    } else {
        descricao.text = hist;
        descricao.font = kit::report::reportFont(tamanho);
    }

    auto& valor = band.label("qrValor");
    valor.text = formatFloat(kMascara, total);
    valor.visible = !c.imagemPadrao;
    valor.font = kit::report::reportFont(tamanho);
    // Added even when the value itself is hidden, so the room total does not depend on the image
    // option.
    totalSala += total;

    auto& rotulo = band.label("lbConjunto");
    auto& traco = band.get<kit::report::Line>("lnConjunto");
    auto& espaco = band.label("qrEspaco");
    // A line of no value gets no set value, even in variant 4.
    const bool conjunto = c.variante4 && total > 0;
    rotulo.visible = traco.visible = espaco.visible = conjunto;
    // Back to the normal place first, because the label keeps the position of the line before; a
    // plain line after a set line would otherwise print its value too low.
    valor.rect = {162, 0.5, 28, 4};
    if (!conjunto) {
        // Old blanks are cleared for the same reason.
        espaco.text.clear();
        return;
    }
    // The width the text would take on one line, in screen units, tells how
    // many lines it wraps to and so how far down the set value goes.
    auto& medida = band.label("qrMedida");
    medida.text = descricao.text;
    medida.font = descricao.font;
    const double largura = QFontMetricsF(descricao.font).horizontalAdvance(descricao.text);
    // Takes the size the text is really printed in, which on a sub-line can be 8 while the value
    // uses 10.
    const Conjunto pos = posicaoConjunto(tamanhoTexto, largura);
    rotulo.rect.moveTop(unidades(pos.topoValor));
    valor.rect = {162, unidades(pos.topoValor), 28, 4};
    // The rule is drawn from the caption's left edge to the right margin, below the value: for
    // {18, 31, 4} the value is at 18 units and the rule at 31.
    traco.line = QLineF(120, unidades(pos.topoTraco), kLargura, unidades(pos.topoTraco));
    espaco.text = QString(pos.brancos, QLatin1Char(' '));
}
