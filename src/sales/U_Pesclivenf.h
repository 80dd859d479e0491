// The client search of the quote windows ("Pesquisa de Clientes" over the
// client registry): on closing, whatever closed it, the name of the client
// under the cursor becomes the document's client reference, handed to the
// window that opened it (sales::RecebedorParte). An empty list hands nothing
// back.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

class TF_Pesclivenf : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesclivenf(QWidget* owner = nullptr);
    ~TF_Pesclivenf() override;

    QPushButton* Button1;   // "Sair"

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesclivenf* F_Pesclivenf;
