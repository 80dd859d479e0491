/*
 * The common commission window set up with comissoes::arquiteto(); abrePesquisa runs its search
 * modally, and that search answers through F_Pgarqui.
 */
#include "finance/contas/U_Pgarqui.h"

#include "finance/contas/U_Pesqarqui.h"
#include "kit/ui/Form.h"

TF_Pgarqui* F_Pgarqui = nullptr;

TF_Pgarqui::TF_Pgarqui(QWidget* owner) : JanelaComissao(owner, comissoes::arquiteto()) { setObjectName("F_Pgarqui"); }

TF_Pgarqui::~TF_Pgarqui()
{
    if (F_Pgarqui == this) F_Pgarqui = nullptr;
}

void TF_Pgarqui::abrePesquisa() { kit::ui::runModal<TF_Pesqarqui>(this, F_Pesqarqui); }
