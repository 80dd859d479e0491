// The product searches kept to a product line: "Pesquisa de Produtos" by
// code, description (chosen at start) or brand, and in the registry's own
// search by the manufacturer's code too. A box of lines ("Materia Prima",
// "Insumos", "Serviços" and, where offered, "Mão de Obra") keeps the typed
// search to the line ticked; ticking a line lists every product of it.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

#include <functional>

namespace pesquisa {

// `comFabricante`: the manufacturer's code is searched and shown too.
Desenho desenhoDeProdutos(bool comFabricante);

class PesquisaPorLinha : public PesquisaIncremental {
    Q_OBJECT
public:
    // --- Handlers -----------------------------------------------------------
    // The rebuild on every change of the text, kept to the line of
    // `linhaDoFiltro`.
    void Edit1Change();
    void RadioButton4Click();   // "Materia Prima"
    void RadioButton5Click();   // "Insumos"
    void RadioButton6Click();   // "Serviços"
    void RadioButton7Click();   // "Mão de Obra"

    // The line ticked ("1" to "4"), or empty.
    QString linhaMarcada() const;

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;   // "Por Codigo"
    QRadioButton* RadioButton2;   // "Por Descrição"
    QRadioButton* RadioButton3;   // "Por Marca"
    QGroupBox* GroupBox1;         // the lines
    QRadioButton* RadioButton4;   // "Materia Prima" (1)
    QRadioButton* RadioButton5;   // "Insumos" (2)
    QRadioButton* RadioButton6;   // "Serviços" (3)
    QRadioButton* RadioButton7;   // "Mão de Obra" (4), null where not offered

protected:
    PesquisaPorLinha(QWidget* owner, const Desenho& desenho, bool comMaoDeObra);

    // The line the typed search keeps to (empty: every line).
    virtual QString linhaDoFiltro() const { return linhaMarcada(); }
    // Lists every product of `linha`.
    void abreLinha(const QString& linha);
    // Runs `f` when `b` becomes ticked.
    void aoMarcar(QRadioButton* b, std::function<void()> f);
};

}  // namespace pesquisa
