/*
 * Sets up the common code-and-name search for architects and, on closing, hands the choice to the
 * window in F_Pgarqui, if there is one, before Query1 is closed.
 */
#include "finance/contas/U_Pesqarqui.h"

#include "finance/contas/U_Pgarqui.h"

TF_Pesqarqui* F_Pesqarqui = nullptr;

TF_Pesqarqui::TF_Pesqarqui(QWidget* owner)
    : pesquisa::PesquisaCodigoNome(owner, pesquisa::desenhoPesquisaDeArquiteto(), "DESCRICAO")
{
    setObjectName("F_Pesqarqui");
}

TF_Pesqarqui::~TF_Pesqarqui()
{
    if (F_Pesqarqui == this) F_Pesqarqui = nullptr;
}

void TF_Pesqarqui::FormClose()
{
    if (F_Pgarqui) F_Pgarqui->recebeDaPesquisa(codigoEscolhido(), nomeEscolhido());
    Query1.close();
}
