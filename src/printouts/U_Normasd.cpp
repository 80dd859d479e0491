#include "printouts/U_Normasd.h"

#include "printouts/Moldura.h"

TF_Normasd* F_Normasd = nullptr;

TF_Normasd::TF_Normasd(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Normas(owner, fonte, Janela::Chapas)
{
}

void TF_Normasd::abre(QWidget* owner, const sales::FonteDocumento& fonte)
{
    TF_Normasd* anterior = F_Normasd;
    TF_Normasd printout(owner, fonte);
    F_Normasd = &printout;
    struct Volta {
        TF_Normasd* anterior;
        ~Volta() { F_Normasd = anterior; }
    } volta{anterior};
    printout.QuickRep1.preview(printouts::opcoesPreview(printout.QuickRep1.title, fonte));
}
