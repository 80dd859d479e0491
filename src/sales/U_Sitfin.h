// The client's financial situation as the product and service quote window
// opens it: the same dialog as TF_Sitfind (U_Sitfind.h).
#pragma once

#include "sales/U_Sitfind.h"

class TF_Sitfin : public SituacaoFinanceiraCliente {
    Q_OBJECT
public:
    explicit TF_Sitfin(QWidget* owner = nullptr, const QString& codigoCliente = {});
    ~TF_Sitfin() override;
};

extern TF_Sitfin* F_Sitfin;
