#include "printouts/U_Resumod.h"

#include "printouts/Moldura.h"

TF_Resumod* F_Resumod = nullptr;

TF_Resumod::TF_Resumod(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Resumo(owner, fonte, Janela::Chapas)
{
}

void TF_Resumod::abre(QWidget* owner, const sales::FonteDocumento& fonte)
{
    TF_Resumod f(owner, fonte);
    F_Resumod = &f;
    f.QuickRep1.preview(printouts::opcoesPreview(f.QuickRep1.title));
    F_Resumod = nullptr;
}
