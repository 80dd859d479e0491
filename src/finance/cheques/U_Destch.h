// Cheque destination, write-off and clearing ("Destinação e Baixa de
// Cheques"): the received cheques of a period (by due or entry date), of a
// number or of a drawer; "Destino:" shows the current cheque's destination
// and writes the text typed for it; "Baixa" writes the current cheque off
// on "Data da Baixa:" or, after the question, reverses the write-off;
// "Imprimir" prints the conference list. Each change is committed at once.
#pragma once

#include "finance/cheques/JanelaCheques.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariant>

class TF_Destch : public JanelaCheques {
    Q_OBJECT
public:
    explicit TF_Destch(QWidget* owner = nullptr);
    ~TF_Destch() override;

    // --- Handlers -----------------------------------------------------------
    void MaskEdit2Exit();    // the period
    void Button1Click();     // "OK": search by number
    void Edit3Change();      // "Emitente"
    void Edit1Exit();        // "Destino:" left
    void BitBtn2Click();     // "Baixa"
    void BitBtn3Click();     // "Imprimir"
    void BitBtn1Click();     // "&Sair"

    QRadioButton* RadioButton1;            // "Vencimento"
    QRadioButton* RadioButton2;            // "Data de Lançamento"
    kit::ui::MaskDateEdit* MaskEdit3;      // "Data da Baixa:"
    kit::ui::MaskDateEdit* MaskEdit1;      // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;      // "Até"
    QLineEdit* Edit1;                      // "Destino:"
    QLineEdit* Edit2;                      // "Nº Cheque:"
    QPushButton* Button1;                  // "OK"
    QLineEdit* Edit3;                      // "Emitente"
    QPushButton* BitBtn2;                  // "Baixa"
    QPushButton* BitBtn3;                  // "Imprimir"
    QPushButton* BitBtn1;                  // "&Sair"

protected:
    void FormShow() override;

private:
    void mostraDestino();

    qint64 destinoDe_ = 0;   // the cheque "Destino:" shows
    QVariant destinoLido_;   // its DESTINO as the list read it (null stays null)
    QString destinoMostrado_;
};

extern TF_Destch* F_Destch;
