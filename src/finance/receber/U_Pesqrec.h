// The receipt search ("Pesquisa de Recibos"): by number (the typed digits
// anywhere in it) or by client name, the highest-numbered match under the
// cursor. On closing, whatever closed it, the receipt under the cursor
// becomes the receipt window's current receipt and fills its controls.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

class TF_Pesqrec : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqrec(QWidget* owner = nullptr);
    ~TF_Pesqrec() override;

    void Edit2Change();   // the client field

    QLineEdit* Edit2;     // "Cliente"
    QPushButton* BitBtn1; // "&Sair"

protected:
    void FormShow() override;
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqrec* F_Pesqrec;
