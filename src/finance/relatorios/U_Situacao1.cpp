/*
 * Builds an A4 report of receivables, payables and result entirely in the constructor. The figures
 * are copied into the object, turned into lists of captions and amounts, and handed to a helper
 * that draws one box and returns where the next one starts, so the box calls must run from top to
 * bottom. Amounts become text at construction; the company name is looked up later, as the page
 * header prints.
 */
#include "finance/relatorios/U_Situacao1.h"

#include "data/Sessao.h"
#include "finance/relatorios/PainelSituacao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {

constexpr double kLargura = 190;
constexpr double kLinha = 5;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
QString valor(double v) { return kit::text::formatFloat(QStringLiteral("###########,0.00"), v); }

// The caption is a borrowed pointer, decoded as UTF-8 when its label is made, so it has to live
// until then; string literals do.
struct Linha {
    const char* legenda;
    double valor;
};

// A box: its heading and two columns of captions and amounts.
double caixa(Band& b, const QString& nome, double y, const QString& titulo, const std::vector<Linha>& esquerda,
             const std::vector<Linha>& direita, const QString& tituloEsq = QStringLiteral("Por Período:"),
             const QString& tituloDir = QStringLiteral("Geral"))
{
    // The longer column sets the height, with one line for the heading, one for the column titles
    // and 2 mm to spare: eight rows give (8 + 2) * 5 + 2 = 52.
    const double altura = (std::max(esquerda.size(), direita.size()) + 2) * kLinha + 2;
    b.addShape(nome, {0, y, kLargura, altura});
    b.addLabel(nome + "Titulo", {2, y + 1, 80, 4}, titulo).font = kit::report::reportFont(9, true);
    b.addLabel(nome + "Esq", {2, y + 1 + kLinha, 60, 4}, tituloEsq).font = kit::report::reportFont(8, true);
    b.addLabel(nome + "Dir", {97, y + 1 + kLinha, 60, 4}, tituloDir).font = kit::report::reportFont(8, true);
    for (const auto& [lista, x] : {std::pair{&esquerda, 2.0}, std::pair{&direita, 97.0}}) {
        double yy = y + 1 + 2 * kLinha;
        int i = 0;
        for (const Linha& l : *lista) {
            // The name carries the side and a row number from zero, so the sixth row at the left
            // of "bxResultado" is "bxResultadoE5". The constructor finds labels again by these
            // names.
            const QString n = nome + (x < 50 ? "E" : "D") + QString::number(i++);
            b.addLabel(n + "Leg", {x, yy, 55, 4}, QString::fromUtf8(l.legenda));
            b.addLabel(n, {x + 55, yy, 35, 4}, valor(l.valor)).alignment = kDireita;
            yy += kLinha;
        }
    }
    // Leaves 3 mm between boxes: one starting at 2 and 52 high puts the next at 57.
    return y + altura + 3;
}

}  // namespace

TF_Situacao1::TF_Situacao1(const situacao::Figuras& figuras, const QString& titulo, QWidget* owner)
    : QObject(owner), figuras_(figuras), titulo_(titulo)
{
    QuickRep1.title = QStringLiteral("Situação Financeira - relatório");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(18);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdData", {155, 0, 35, 4}, SystemData::Kind::Date, "Data: ");
    cab.addLabel("lbTitulo", {0, 8, 150, 5}, titulo_).font = kit::report::reportFont(9, true);
    cab.addLine("lnCabecalho", {0, 16, kLargura, 16});
    // Runs at print time, so the name is the one the session holds then.
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };

    const situacao::Receber& rp = figuras_.receberPeriodo;
    const situacao::Receber& rg = figuras_.receberGeral;
    const situacao::Pagar& pp = figuras_.pagarPeriodo;
    const situacao::Pagar& pg = figuras_.pagarGeral;
    const auto receber = [](const situacao::Receber& r) {
        return std::vector<Linha>{{"A Vencer no Período:", r.aVencer}, {"Vencidas no Período:", r.vencidas},
                                  {"Juros no Período:", r.juros},      {"Cartório no Período:", r.cartorio},
                                  {"Tarífas no Período:", r.tarifas},  {"Multas no Período:", r.multas},
                                  {"Recebidas no Período:", r.recebidas}, {"Total a Receber:", r.total}};
    };
    // "Valor Apurado" has to stay sixth, since the colouring at the end addresses it by index 5.
    // The signs are caption text; nothing is added up here.
    const auto resultado = [](const situacao::Resultado& r) {
        return std::vector<Linha>{{"Receber a vencer (+)", r.receberAVencer}, {"Receber Vencidas (+)", r.receberVencidas},
                                  {"Pagar a Vencer (-)", r.pagarAVencer},     {"Pagar Vencidas (-)", r.pagarVencidas},
                                  {"Saldo das Contas (+)", r.saldoContas},    {"Valor Apurado", r.valor}};
    };

    // Sized to its boxes: three boxes of up to ten lines.
    Band& corpo = QuickRep1.addTitle(170);
    double y = 2;
    y = caixa(corpo, "bxReceber", y, "A RECEBER", receber(rp), receber(rg));
    y = caixa(corpo, "bxPagar", y, "A PAGAR",
              {{"A Vencer no Período:", pp.aVencer}, {"Vencidas no Período:", pp.vencidas}, {"Pagas no Período:", pp.pagas},
               {"Total a Pagar:", pp.total}},
              {{"Total a Vencer:", pg.aVencer}, {"Total Vencidas:", pg.vencidas}, {"Total Pagas:", pg.pagas},
               {"Total Geral:", pg.total}});
    y = caixa(corpo, "bxResultado", y, "RESULTADO", resultado(figuras_.periodo), resultado(figuras_.geral));
    // Replaces the provisional 170 with the end of the last box: with eight, four and six rows, y
    // goes 2, 57, 92, 137.
    corpo.setHeight(y);
    // "Valor Apurado" in the colour the window gave it.
    corpo.label("bxResultadoE5").color = situacao::corDoResultado(figuras_.periodo.valor);
    corpo.label("bxResultadoD5").color = situacao::corDoResultado(figuras_.geral.valor);
}
