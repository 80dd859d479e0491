/*
 * Passes the supplier chosen in the inherited search to the entry window, taking the name from the
 * query's current row, which is not read when the key is null.
 */
#include "finance/pagar/U_Pespag.h"

#include "finance/pagar/U_ContasP.h"

TF_Pespag* F_Pespag = nullptr;

TF_Pespag::TF_Pespag(QWidget* owner) : TF_Pesqfor(owner) { setObjectName("F_Pespag"); }

TF_Pespag::~TF_Pespag()
{
    if (F_Pespag == this) F_Pespag = nullptr;
}

void TF_Pespag::devolve(const QVariant& chave)
{
    if (!F_ContasP) return;
    // An empty list empties the supplier of the entry.
    const QString razao = chave.isNull() ? QString() : Query1.fieldByName("RAZAO").asString();
    F_ContasP->recebeFornecedor(chave, razao);
}
