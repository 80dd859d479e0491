// Loose product labels ("Impressão de Etiquetas Avulsas"): a product chosen
// through the product search gives the code to encode (Label1) and the label
// text (Memo1, which the user may edit); "Imprimir" previews one strip of
// two identical labels.
#pragma once

#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Impetio : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Impetio(QWidget* owner = nullptr);
    ~TF_Impetio() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();    // "Pesquisa de Produtos"
    void BitBtn31Click();   // "Imprimir"
    void BitBtn32Click();   // "Sair"
    // The product search's hand-back: the code to encode and the label
    // text (code, then description); both empty when nothing was found.
    void recebeDaPesquisa(const QString& codigo, const QString& descricao);

    // --- Controls -------------------------------------------------------------
    QLabel* Label1;          // the code the barcode encodes
    QPlainTextEdit* Memo1;   // the text of each label
    QPushButton* BitBtn1;
    QPushButton* BitBtn31;
    QPushButton* BitBtn32;
    // "Quantidade": hidden and read by nothing; one strip per print.
    QLabel* Label2;
    kit::ui::NumericEdit* RealEdit24;

protected:
    void FormShow() override;
};

extern TF_Impetio* F_Impetio;
