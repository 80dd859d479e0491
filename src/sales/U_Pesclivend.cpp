/*
 * Configures the shared code and name search for the SOLICITANTE table, places the window and
 * passes the chosen requester to its owner on closing.
 */
#include "sales/U_Pesclivend.h"

#include "data/Sessao.h"
#include "sales/RecebedorParte.h"

TF_Pesclivend* F_Pesclivend = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeTabela("Pesquisa de Clientes", "SOLICITANTE", {{"Nome", {}}}, "NOME");
    d.transacaoPropria = true;
    d.gradeAlternada = true;
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DATA_CADASTRO", "DATA CADASTRO"}, {"NOME", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesclivend::TF_Pesclivend(QWidget* owner) : pesquisa::PesquisaCodigoNome(owner, desenhoDaJanela(), "NOME")
{
    setObjectName("F_Pesclivend");
}

TF_Pesclivend::~TF_Pesclivend()
{
    if (F_Pesclivend == this) F_Pesclivend = nullptr;
}

void TF_Pesclivend::FormShow()
{
    pesquisa::PesquisaCodigoNome::FormShow();
    // Placed after the base class has shown the form, so this position is the one that stays.
    if (data::sessao().resolucao800) placeAt(0, 0);
    else placeAt(108, 122);
}

void TF_Pesclivend::FormClose()
{
    // An owner that is not a RecebedorParte gives a null cast, and the choice is dropped.
    if (auto* destino = dynamic_cast<sales::RecebedorParte*>(owner()))
        destino->recebeSolicitante(codigoEscolhido(), nomeEscolhido());
    Query1.close();
}
