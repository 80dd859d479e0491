/*
 * Builds a box of captioned amounts with a gauge beside each, and holds the lists of figures for
 * receivables and payables that fill such boxes. A figure's key ties everything together: it names
 * the widgets, finds them in the two maps and picks the amount to show. Gauges are not addressed
 * by key but by row set and column, so one reading moves all the gauges that depend on it.
 * Progress callbacks pass each reading on to several boxes.
 */
#include "finance/relatorios/PainelSituacao.h"

#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Seams.h"

#include "kit/ui/Layout.h"

#include <QLabel>

namespace situacao {

namespace {
const QString kMascara = QStringLiteral("###########,0.00");
}

// The body reads `figuras_`, as the parameter has been moved from. Keys must be unique: a repeated
// one would leave the earlier label and gauge on the grid but out of reach of the maps.
Painel::Painel(const QString& titulo, std::vector<Figura> figuras, QWidget* parent)
    : QGroupBox(titulo, parent), figuras_(std::move(figuras))
{
    using namespace kit::ui::layout;
    // The period's figures on the left, the overall ones on the right.
    std::vector<std::vector<Item>> linhas{{new QLabel(QStringLiteral("Por Período"), this), gap(0), gap(0),
                                           new QLabel(QStringLiteral("Geral"), this)}};
    // The next free row of each column, period first; both start at 1 because row 0 holds the
    // headings.
    std::vector<std::size_t> proxima(2, 1);
    for (const Figura& f : figuras_) {
        auto* valor = new QLabel(this);
        valor->setObjectName(QStringLiteral("lb_") + f.chave);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(90);
        auto* gauge = new kit::ui::GaugeBar(this);
        gauge->setObjectName(QStringLiteral("Gauge_") + f.chave);
        gauge->setMaximumHeight(14);
        gauge->setMinimumWidth(50);
        valores_[f.chave] = valor;
        gauges_[f.chave] = gauge;
        std::size_t& linha = proxima[f.periodo ? 0 : 1];
        // A row is added when a column outgrows the grid, and before the reference below is taken,
        // since growing the vector could invalidate it.
        if (linhas.size() <= linha) linhas.emplace_back();
        // Items are only appended, so the period figure of a row must come before its overall one
        // in the list. With three period and four overall figures, the fourth overall one finds an
        // empty row and gets the three gaps, for caption, amount and gauge.
        std::vector<Item>& itens = linhas[linha++];
        // An overall figure with no period figure beside it keeps its column.
        if (!f.periodo && itens.empty()) itens = {gap(0), gap(0), gap(0)};
        itens.push_back(field(f.legenda, valor));
        itens.push_back(gauge);
    }
    setLayout(grid(linhas));
    // Needs both maps filled, so it comes last.
    zera();
}

void Painel::zera()
{
    for (auto& [k, l] : valores_) l->setText(kit::text::formatFloat(kMascara, 0));
    for (auto& [k, g] : gauges_) {
        g->setMaximum(1000);
        g->setProgress(0);
    }
}

// Keys without a figure in this box are passed over, and a figure whose key is not given keeps the
// amount it shows.
void Painel::mostra(const std::map<QString, double>& valores)
{
    for (const auto& [k, v] : valores)
        if (auto it = valores_.find(k); it != valores_.end()) it->second->setText(kit::text::formatFloat(kMascara, v));
}

void Painel::inicia(Conjunto c, bool periodo, int linhas)
{
    for (const Figura& f : figuras_)
        if (f.conjunto == c && f.periodo == periodo) {
            kit::ui::GaugeBar* g = gauges_.at(f.chave);
            // 250 rows give a scale of 250 starting at 0. With no rows no step would follow, so
            // the gauge is set full at once rather than left looking unfinished.
            g->setMaximum(linhas > 0 ? linhas : 1000);
            g->setProgress(linhas > 0 ? 0 : 1000);
        }
    // Lets the window show the new scales before the reading goes on.
    kit::ui::processMessages();
}

void Painel::avanca(Conjunto c, bool periodo, int linhas)
{
    for (const Figura& f : figuras_)
        if (f.conjunto == c && f.periodo == periodo) gauges_.at(f.chave)->addProgress(linhas);
}

// The period's figures stand before the overall ones, as the box's layout needs. Each key ends in
// P or G and must match one made in valoresReceber(), or its amount stays at zero.
std::vector<Figura> figurasReceber()
{
    using C = Conjunto;
    return {
        {"AVencerP", "A Vencer no Período:", C::ReceberAbertas, true},
        {"VencidasP", "Vencidas no Período:", C::ReceberAbertas, true},
        {"JurosP", "Juros no Período", C::ReceberAbertas, true},
        {"CartorioP", "Cartório no Período", C::ReceberTodas, true},
        {"TarifasP", "Tarifas no Período", C::ReceberTodas, true},
        {"MultasP", "Multas no Período", C::ReceberTodas, true},
        {"RecebidasP", "Recebidas no Período", C::ReceberQuitadas, true},
        {"TotalP", "Total A Receber", C::ReceberAbertas, true},
        {"AVencerG", "Total a Vencer", C::ReceberAbertas, false},
        {"VencidasG", "Total Vencidas", C::ReceberAbertas, false},
        {"JurosG", "Total de Juros", C::ReceberAbertas, false},
        {"CartorioG", "Total em Cartório", C::ReceberTodas, false},
        {"TarifasG", "Total de Tarifas", C::ReceberTodas, false},
        {"MultasG", "Total de Multas", C::ReceberTodas, false},
        {"RecebidasG", "Total Recebidas", C::ReceberQuitadas, false},
        {"TotalG", "Total Geral", C::ReceberAbertas, false},
    };
}

// Builds the keys by adding the suffix to a common stem, so "Juros" gives "JurosP" from the period
// and "JurosG" from the overall figures. `aVencerAberto` changes only the "AVencer" pair.
std::map<QString, double> valoresReceber(const Receber& p, const Receber& g, bool aVencerAberto)
{
    std::map<QString, double> v;
    for (const auto& [s, r] : {std::pair{QStringLiteral("P"), p}, std::pair{QStringLiteral("G"), g}}) {
        v["AVencer" + s] = aVencerAberto ? r.aberto : r.aVencer;
        v["Vencidas" + s] = r.vencidas;
        v["Juros" + s] = r.juros;
        v["Cartorio" + s] = r.cartorio;
        v["Tarifas" + s] = r.tarifas;
        v["Multas" + s] = r.multas;
        v["Recebidas" + s] = r.recebidas;
        v["Total" + s] = r.total;
    }
    return v;
}

std::vector<Figura> figurasPagar()
{
    using C = Conjunto;
    return {
        {"AVencerP", "A Vencer no Período:", C::PagarAbertas, true},
        {"VencidasP", "Vencidas no Período:", C::PagarAbertas, true},
        {"PagasP", "Pagas No Período", C::PagarPagas, true},
        {"TotalP", "Total a Pagar", C::PagarAbertas, true},
        {"AVencerG", "Total a Vencer", C::PagarAbertas, false},
        {"VencidasG", "Total Vencidas", C::PagarAbertas, false},
        {"PagasG", "Total Pagas", C::PagarPagas, false},
        {"TotalG", "Total Geral", C::PagarAbertas, false},
    };
}

// Keys are made as in valoresReceber() and must match figurasPagar().
std::map<QString, double> valoresPagar(const Pagar& p, const Pagar& g)
{
    std::map<QString, double> v;
    for (const auto& [s, r] : {std::pair{QStringLiteral("P"), p}, std::pair{QStringLiteral("G"), g}}) {
        v["AVencer" + s] = r.aVencer;
        v["Vencidas" + s] = r.vencidas;
        v["Pagas" + s] = r.pagas;
        v["Total" + s] = r.total;
    }
    return v;
}

Progresso progressoDe(std::vector<Painel*> paineis)
{
    Progresso p;
    // Each callback keeps its own copy of the list of pointers, not of the boxes, so the boxes
    // must outlive the Progresso returned.
    p.inicia = [paineis](Conjunto c, bool periodo, int n) {
        for (Painel* x : paineis) x->inicia(c, periodo, n);
    };
    p.avanca = [paineis](Conjunto c, bool periodo, int linhas) {
        for (Painel* x : paineis) x->avanca(c, periodo, linhas);
    };
    return p;
}

// Judged in whole cents: -0.001 counts as zero and is blue, -0.01 is red.
QColor corDoResultado(double valor) { return kit::text::centavos(valor) >= 0 ? QColor(Qt::blue) : QColor(Qt::red); }

}  // namespace situacao
