// The item price fields of a quote window, as one panel: quantity,
// dimensions, unit, discount with its percentage/amount switch, unit price,
// technical reserve, item total and area. The fields show the item being
// priced of the window's document; leaving a field applies its rule
// (sales/Precos.h) to the document and shows the result. A window places
// the panel and its "&Confirma" and connects that button to its item
// confirm.
#pragma once

#include "sales/Documento.h"
#include "sales/Precos.h"
#include "kit/ui/Declaracoes.h"

#include <QWidget>

namespace sales {

class PainelPrecos : public QWidget {
    Q_OBJECT
public:
    PainelPrecos(Documento& doc, QWidget* parent = nullptr);

    // What steers the rules: the settings, the product of the row being
    // priced, whether the user is a master, and the area format ("10.2"
    // when CONTROLE position 9 is "V", otherwise "10.6").
    RegrasPreco regras;
    ProdutoPreco produto;
    double comissaoProduto = 0;   // PRODUTOS.COMISSAO1, percent
    bool master = false;
    void setDecimaisDaArea(int decimais);

    // The document's item fields into the controls, and back.
    void mostra();
    void le();
    // Every field disabled (start, after confirm, save, cancel, load).
    void fecha();

    // --- Handlers -------------------------------------------------------------
    void BitBtn15Click();     // "&Alterar": opens the current row for re-pricing
    void SpeedButton9Click(); // "%" / "$"
    void RealEdit1Enter();    // quantity entered: the reserve starts over
    void RealEdit1Exit();
    void RealEdit2Exit();
    void RealEdit3Exit();
    void RealEdit4Exit();
    void RealEdit5Exit();
    void RealEdit7Exit();

    // --- Controls -------------------------------------------------------------
    kit::ui::NumericEdit* RealEdit1;   // "Qtde"
    kit::ui::NumericEdit* RealEdit2;   // "Comprimento"
    kit::ui::NumericEdit* RealEdit3;   // "Largura"
    QLineEdit* Edit4;                  // "Und."
    QLineEdit* Edit17;                 // second unit
    kit::ui::NumericEdit* RealEdit4;   // "Desconto"
    QPushButton* SpeedButton9;         // "%" or "$"
    kit::ui::NumericEdit* RealEdit5;   // "Preço Unit. "
    kit::ui::NumericEdit* RealEdit6;   // "R.T."
    kit::ui::NumericEdit* RealEdit7;   // "Total do Item"
    kit::ui::NumericEdit* v_Re7;       // area
    QPushButton* BitBtn15;             // "&Alterar"
    QPushButton* BitBtn13;             // "&Confirma"

private:
    Documento& doc_;
    void recusa(const QString& texto, QWidget* campo);
    void travaCampos();
};

}  // namespace sales
