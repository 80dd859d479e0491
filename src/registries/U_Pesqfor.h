// The supplier search: finds a supplier by a part of its corporate or trade
// name and hands it back to the window that opened it, as the caller-mode
// string OrigemPesqFor says ("1": the supplier registry).
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqfor : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqfor(QWidget* owner = nullptr);
    ~TF_Pesqfor() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqfor* F_Pesqfor;
