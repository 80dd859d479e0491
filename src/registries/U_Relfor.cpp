/*
 * Sets up the suppliers' list window by filling a relacao::DesenhoJanela with its captions,
 * statement and two orderings; the shared JanelaRelacao does the work and imprime picks the
 * preview.
 */
#include "registries/U_Relfor.h"

#include "registries/U_Relarq2.h"

TF_Relfor* F_Relfor = nullptr;

namespace {

relacao::DesenhoJanela desenhoDaJanela()
{
    relacao::DesenhoJanela d;
    d.nome = "F_Relfor";
    d.legenda = "Relação de Fornecedores";
    d.consulta = "Select * from FORNECEDORES";
    d.selecao = "SELECT * FROM FORNECEDORES ";
    d.ordemCodigo = "Order By Codigo";
    d.ordemNome = "Order By RAZAO";
    d.rotuloCodigo = "Em Ordem de Códigos";
    d.rotuloNome = "Em Ordem Alfabética";
    return d;
}

}  // namespace

TF_Relfor::TF_Relfor(QWidget* owner) : relacao::JanelaRelacao(owner, desenhoDaJanela()) {}

TF_Relfor::~TF_Relfor()
{
    // Clears the global pointer just when it points here, so another window's pointer survives.
    if (F_Relfor == this) F_Relfor = nullptr;
}

void TF_Relfor::imprime() { mostra(F_Relarq2); }
