// "Movimentação de Vendas": the order items of a period (or of one order),
// their number, and a line chart of the items per day; "Imprimir" prints
// the list with each slab's size and area (TF_Relven1).
#pragma once

#include "reports/JanelaRelatorio.h"
#include "reports/Movimento.h"
#include "kit/ui/Declaracoes.h"

#include <optional>

inline const QString kDataInvalidaRelven = QStringLiteral("Data Inválida !");
inline const QString kPedidoInvalidoRelven = QStringLiteral("Número do pedido inválido");

class TF_Relven : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relven(QWidget* owner = nullptr);
    ~TF_Relven() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "Imprimir"
    void BitBtn3Click();   // "&Sair"

    kit::db::Query& Qy_Item = consultaLista;   // the order items listed

    QCheckBox* CheckBox1;               // "Por Pedido"
    QLineEdit* Edit1;                   // the order number
    QLabel* Label4;                     // the item count after "Qtde....:"

    int totalItens = 0;                 // the items processed

protected:
    void FormShow() override;

private:
    // The filter the list was processed with: the printout reads the same
    // items again, one way.
    std::optional<reports::FiltroMovimento> processado_;
};

extern TF_Relven* F_Relven;
