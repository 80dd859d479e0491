// A box of figures of the financial windows: for each figure its caption,
// its amount and the gauge that fills while the figure's rows are read,
// in two columns (the period's and the overall figures).
#pragma once

#include "finance/relatorios/Situacao.h"
#include "kit/ui/Declaracoes.h"

#include <QGroupBox>

#include <map>
#include <vector>

namespace situacao {

struct Figura {
    QString chave;      // e.g. "AVencerP": the amount's label is "lb_" + chave
    QString legenda;
    Conjunto conjunto;  // the rows the gauge follows
    bool periodo;       // the period's column or the overall one
};

class Painel : public QGroupBox {
public:
    Painel(const QString& titulo, std::vector<Figura> figuras, QWidget* parent);

    // Every amount "0,00", every gauge empty on a scale of 1000.
    void zera();
    // Shows the amounts by key, with the pattern "###########,0.00".
    void mostra(const std::map<QString, double>& valores);

    // The gauges of one row set: a scale of the rows read (full at 1000
    // when there are none), advanced by `linhas` rows a step.
    void inicia(Conjunto c, bool periodo, int linhas);
    void avanca(Conjunto c, bool periodo, int linhas);

    QLabel* valor(const QString& chave) const { return valores_.at(chave); }
    kit::ui::GaugeBar* gauge(const QString& chave) const { return gauges_.at(chave); }

private:
    std::vector<Figura> figuras_;
    std::map<QString, QLabel*> valores_;
    std::map<QString, kit::ui::GaugeBar*> gauges_;
};

// The receivables' boxes of the situation and of the receivables report;
// `aVencerAberto`: "A Vencer" shows every open amount (the report) rather
// than only what is still to come.
std::vector<Figura> figurasReceber();
std::map<QString, double> valoresReceber(const Receber& periodo, const Receber& geral, bool aVencerAberto);
std::vector<Figura> figurasPagar();
std::map<QString, double> valoresPagar(const Pagar& periodo, const Pagar& geral);

// Progress that reaches every box given.
Progresso progressoDe(std::vector<Painel*> paineis);

// The colour of a result: blue from zero up, red below.
QColor corDoResultado(double valor);

}  // namespace situacao
