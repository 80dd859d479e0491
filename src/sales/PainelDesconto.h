// The document discount of the product and service window, as one panel:
// "Total de Vendas:", "Desconto (%)", "Valor do Desc.:", "Total Geral:",
// "Comissão", the R.T. total behind "R.T.=", the architect rate behind "$"
// (panel Panel5), and the two release password panels (Panel6 for a
// discount above the last band, Panel19 for an architect rate above
// LIMIRT). The fields show the window's document; leaving one applies its
// rule (sales/DescontoProdutos.h) to the document.
//
// The window places the panel, gives it "&Gravar" (which the discount
// enables and disables), the control that follows the architect rate
// ("Modalidade de Marketing"), the settings, a way to ask whose a password
// is and the commission its save would store; after every change of its
// items it sets the totals of the document and calls atualizaComissao().
#pragma once

#include "sales/DescontoProdutos.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace sales {

class PainelSenha;

class PainelDesconto : public QWidget {
    Q_OBJECT
public:
    explicit PainelDesconto(Documento& doc, QWidget* parent = nullptr);

    // --- What the window gives --------------------------------------------
    FaixasComissao faixas;            // LIMITE_C1..5, REDUTOR_1..5, OSI
    double limiteArquiteto = 0;       // LIMIRT (0 or less: no limit)
    bool reservaForaDoTotal = false;  // CL "1"
    double comissaoBase = 0;          // the items' commission before any discount
    // The seller's commission the save would store for the document as it
    // now stands (the window gives its save's own recomputation). Unset, the
    // rule (comissaoDoDocumento) over `comissaoBase` and the totals shown.
    std::function<double()> comissaoPrevista;
    std::function<Senha(const QString&)> consultaSenha;   // whose password it is (sales::consultaSenha)
    QPointer<QPushButton> gravar;     // "&Gravar"
    QPointer<QWidget> proximoFoco;    // "Modalidade de Marketing"

    // The document's totals and architect rate into the fields.
    void mostra();
    // The document changed (its items, rate, discount or payment kind): the
    // commission it would be saved with, shown.
    void atualizaComissao();
    // "&Novo" and "Al&terar" open the discount fields; showing closes them
    // (and any release panel).
    void abre();
    void fecha();
    // Escape in a header field: no architect and no rate.
    void limpaArquiteto();

    // --- Handlers -------------------------------------------------------------
    void RealEdit9Exit();    // "Desconto (%)" left
    void RealEdit13Enter();  // "Valor do Desc.:" entered
    void RealEdit13Exit();   // "Valor do Desc.:" left
    void Edit7Exit();        // discount release password left
    void SpeedButton3Click();   // "$": the architect rate
    void RealEdit16Exit();   // architect rate left
    void Edit29Exit();       // architect release password left
    void Label40Click();     // "R.T.=": shows or hides the R.T. total

    // --- Controls -------------------------------------------------------------
    kit::ui::NumericEdit* RealEdit10;   // "Total de Vendas:"
    kit::ui::NumericEdit* RealEdit9;    // "Desconto (%)"
    kit::ui::NumericEdit* RealEdit13;   // "Valor do Desc.:"
    kit::ui::NumericEdit* RealEdit11;   // "Total Geral:"
    kit::ui::NumericEdit* RealEdit8;    // "Comissão"
    QPushButton* SpeedButton3;          // "$"
    QWidget* Panel5;                    // the architect rate
    kit::ui::NumericEdit* RealEdit16;   // "Comissão - Arquiteto (%)"
    PainelSenha* Panel6;                // discount release (Edit7)
    PainelSenha* Panel19;               // architect rate release (Edit29)
    QLabel* Label40;                    // "R.T.="
    QLabel* Label39;                    // the R.T. total

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Documento& doc_;
    void habilitaGravar(bool sim);
    bool emEdicao() const;
    Senha senha(const QString& texto) const;
    void fechaArquiteto();
};

}  // namespace sales
