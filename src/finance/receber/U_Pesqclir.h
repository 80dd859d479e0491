// The client search of the receipts ("Pesquisa de Clientes"): on closing,
// whatever closed it, the client under the cursor goes into the receipt
// window: code, name and the two address lines.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqclir : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqclir(QWidget* owner = nullptr);
    ~TF_Pesqclir() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqclir* F_Pesqclir;

// "Pesquisa de Clientes" by name, handing back CLI_NUMERO; the manual
// receivables' client search is the same list.
pesquisa::Desenho desenhoPesquisaDeClientes();
