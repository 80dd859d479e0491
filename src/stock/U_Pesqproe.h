// The product search of the loose-label dialog: finds a product by a part of
// its code, description, brand or maker's code, and on closing, whatever
// closed it, hands the current product back into the dialog (F_Impetio):
// its code to encode and the label text (code, then description).
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

class TF_Pesqproe : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqproe(QWidget* owner = nullptr);
    ~TF_Pesqproe() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn2Click();   // "&Sair"

    // The search's own transaction ("read_committed", "rec_version",
    // "nowait"); it only reads.
    kit::db::Transaction& Ib_Query = IBTransaction1;

    QPushButton* BitBtn2;

protected:
    void FormClose() override;
};

extern TF_Pesqproe* F_Pesqproe;
