// The requester search of the quote windows ("Pesquisa de Clientes" over
// the requester registry SOLICITANTE): on closing, whatever closed it, the
// requester under the cursor becomes the document's party (code and name),
// handed to the window that opened it (sales::RecebedorParte); an empty list
// leaves code "0" and no name.
#pragma once

#include "forms/PesquisaCodigoNome.h"
#include "kit/ui/Declaracoes.h"

class TF_Pesclivend : public pesquisa::PesquisaCodigoNome {
    Q_OBJECT
public:
    explicit TF_Pesclivend(QWidget* owner = nullptr);
    ~TF_Pesclivend() override;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Pesclivend* F_Pesclivend;
