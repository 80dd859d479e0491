/*
 * Adds an object name and the upkeep of F_Sitfin to SituacaoFinanceiraCliente.
 */
#include "sales/U_Sitfin.h"

TF_Sitfin* F_Sitfin = nullptr;

TF_Sitfin::TF_Sitfin(QWidget* owner, const QString& codigoCliente) : SituacaoFinanceiraCliente(owner, codigoCliente)
{
    setObjectName("F_Sitfin");
}

TF_Sitfin::~TF_Sitfin()
{
    if (F_Sitfin == this) F_Sitfin = nullptr;
}
