#include "operations/U_Relter.h"

#include "operations/U_Relter1.h"

TF_Relter* F_Relter = nullptr;

namespace {

relacao::DesenhoJanela desenhoDaJanela()
{
    relacao::DesenhoJanela d;
    d.nome = "F_Relter";
    d.legenda = "Relação de Tercerizados";
    d.consulta = "SELECT * FROM TERCERIZADO Order By NOME";
    d.selecao = "SELECT * FROM TERCERIZADO ";
    d.ordemCodigo = "Order By CODIGO";
    d.ordemNome = "Order By NOME";
    d.rotuloCodigo = "Em Ordem de Código";
    d.rotuloNome = "Em Ordem Alfabética";
    return d;
}

}  // namespace

TF_Relter::TF_Relter(QWidget* owner) : relacao::JanelaRelacao(owner, desenhoDaJanela()) {}

TF_Relter::~TF_Relter()
{
    if (F_Relter == this) F_Relter = nullptr;
}

void TF_Relter::imprime() { mostra(F_Relter1); }
