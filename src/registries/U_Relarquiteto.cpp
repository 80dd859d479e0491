/*
 * Supplies the texts and SQL pieces with which the base window offers the architect list by code
 * or by name, and directs printing to the F_Relarq1 report.
 */
#include "registries/U_Relarquiteto.h"

#include "registries/U_Relarq1.h"

TF_Relarquiteto* F_Relarquiteto = nullptr;

namespace {

relacao::DesenhoJanela desenhoDaJanela()
{
    relacao::DesenhoJanela d;
    d.nome = "F_Relarquiteto";
    d.legenda = "Relação de Arquitetos";
    d.consulta = "Select * from Arquiteto";
    // The trailing space separates the table name from an order clause put after it, as in "SELECT
    // * FROM ARQUITETO Order By Codigo".
    d.selecao = "SELECT * FROM ARQUITETO ";
    d.ordemCodigo = "Order By Codigo";
    d.ordemNome = "Order By Descricao";
    d.rotuloCodigo = "Por Ordem de Códigos";
    d.rotuloNome = "Por Ordem Alfabética";
    return d;
}

}  // namespace

TF_Relarquiteto::TF_Relarquiteto(QWidget* owner) : relacao::JanelaRelacao(owner, desenhoDaJanela()) {}

TF_Relarquiteto::~TF_Relarquiteto()
{
    if (F_Relarquiteto == this) F_Relarquiteto = nullptr;
}

void TF_Relarquiteto::imprime() { mostra(F_Relarq1); }
