// The client search for billing ("Pesquisa de Clientes"), opened by the
// billing panel of the quote windows: clients searched by name; closing the
// dialog, whatever closed it, hands the billing values of the client under
// the cursor to the opener (code "0" and empty values for an empty list).
#pragma once

#include "forms/Pesquisa.h"
#include "sales/Cobranca.h"
#include "kit/ui/Declaracoes.h"

#include <functional>

using DevolveCobranca = std::function<void(const sales::ClienteCobranca&)>;

class TF_Pescliven1 : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pescliven1(QWidget* owner = nullptr, DevolveCobranca devolve = {});
    ~TF_Pescliven1() override;

    void BitBtn2Click();   // "Sair"

    // The client handed back when the dialog closed.
    sales::ClienteCobranca escolhido;

    QPushButton* BitBtn1;   // "&Pesquisa" (no action)
    QPushButton* BitBtn2;   // "Sair"

protected:
    void FormClose() override;

private:
    DevolveCobranca devolve_;
};

extern TF_Pescliven1* F_Pescliven1;
