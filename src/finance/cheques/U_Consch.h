// The received-cheque query ("Consulta de cheques"): one criterion at a
// time (entry or due-date period, drawer, number, bank, value, order,
// destination) combined with a state (passed on, in hand, all), and the
// printout of the list with a title naming the criterion. It only reads.
#pragma once

#include "finance/cheques/JanelaCheques.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

class TF_Consch : public JanelaCheques {
    Q_OBJECT
public:
    explicit TF_Consch(QWidget* owner = nullptr);
    ~TF_Consch() override;

    // --- Handlers -----------------------------------------------------------
    void CriterioClick();      // a criterion button
    void EstadoClick();        // a state button
    void MaskEdit2Exit();      // the period
    void Edit1Change();        // the text
    void RealEdit1Change();    // the value
    void BitBtn1Click();       // "&Imprimir"
    void BitBtn2Click();       // "&Sair"

    QRadioButton* RadioButton1;   // "Período"
    QRadioButton* RadioButton2;   // "Emitente"
    QRadioButton* RadioButton3;   // "Cheque"
    QRadioButton* RadioButton4;   // "Banco"
    QRadioButton* RadioButton5;   // "Vencimento"
    QRadioButton* RadioButton6;   // "Valor"
    QRadioButton* RadioButton7;   // "Nº Pedido"
    QRadioButton* RadioButton8;   // "Por Destino"
    QRadioButton* RadioButton9;   // "Baixados"
    QRadioButton* RadioButton10;  // "Não Baixados"
    QRadioButton* RadioButton11;  // "Todos"
    QLabel* Label1;               // the caption in front of the input
    kit::ui::MaskDateEdit* MaskEdit1;
    QLabel* Label2;               // "Até"
    kit::ui::MaskDateEdit* MaskEdit2;
    QLineEdit* Edit1;
    kit::ui::NumericEdit* RealEdit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // "1" to "7" as the criterion buttons give it; the value sets none.
    QString modo() const { return modo_; }
    cheques::Estado estado() const;
    // The printout's title, from the criterion buttons and the typed dates.
    QString titulo() const;

protected:
    void FormShow() override;

private:
    void leModo();
    void mostraEntrada(bool datas, bool texto, bool valor);

    QString modo_;
};

extern TF_Consch* F_Consch;
