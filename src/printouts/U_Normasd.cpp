/*
 * Picks the slab variant of the shared sheet through the base constructor.
 */
#include "printouts/U_Normasd.h"

#include "printouts/Moldura.h"

TF_Normasd::TF_Normasd(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Normas(owner, fonte, Janela::Chapas)
{
}
