/*
 * Builds the inherited summary report with Janela::Chapas, fixed at construction.
 */
#include "printouts/U_Resumod.h"

#include "printouts/Moldura.h"

TF_Resumod::TF_Resumod(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Resumo(owner, fonte, Janela::Chapas)
{
}
