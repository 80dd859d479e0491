// The receipt search ("Pesquisa de Recibos"): by number (the typed digits
// anywhere in it) or by client name, the highest-numbered match under the
// cursor. On closing, whatever closed it, the receipt under the cursor
// becomes the receipt window's current receipt and fills its controls.
// The list, whole or narrowed, opens on its newest receipts and reads the
// older ones when the user reaches the top.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

class TF_Pesqrec : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqrec(QWidget* owner = nullptr);
    ~TF_Pesqrec() override;

    void Edit1Change() override;   // the number field
    void Edit2Change();            // the client field

    QLineEdit* Edit2;     // "Cliente"
    QPushButton* BitBtn1; // "&Sair"

protected:
    void FormShow() override;
    void devolve(const QVariant& chave) override;

private:
    // The receipts whose `coluna` holds `texto`, the highest number current.
    void lista(const QString& coluna, const QString& texto);
    orders::ListaRecente recibos_{Query1, this};
};

extern TF_Pesqrec* F_Pesqrec;
