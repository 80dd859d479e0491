/*
 * Lets the user pick an architect and, on closing, hands the code and name to the statement window
 * if that window exists.
 */
#include "reports/U_Pesqarqui1.h"

#include "reports/U_Relexarq.h"

TF_Pesqarqui1* F_Pesqarqui1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoPesquisaDeArquiteto();
    d.gradeAlternada = true;
    return d;
}

}  // namespace

TF_Pesqarqui1::TF_Pesqarqui1(QWidget* owner) : pesquisa::PesquisaCodigoNome(owner, desenhoDaJanela(), "DESCRICAO")
{
    setObjectName("F_Pesqarqui1");
}

TF_Pesqarqui1::~TF_Pesqarqui1()
{
    // Another instance may have taken the global; its pointer must survive this one's end.
    if (F_Pesqarqui1 == this) F_Pesqarqui1 = nullptr;
}

void TF_Pesqarqui1::FormClose()
{
    if (F_Relexarqu) F_Relexarqu->recebeDaPesquisa(codigoEscolhido(), nomeEscolhido());
    Query1.close();
}
