// The client search of the manual receivables ("Pesquisa de Clientes"): on
// closing, whatever closed it, the client under the cursor goes into the
// receivable window's client code and name, and the cursor into the code,
// so that leaving it lists the client's receivables.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqclira : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqclira(QWidget* owner = nullptr);
    ~TF_Pesqclira() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqclira* F_Pesqclira;
