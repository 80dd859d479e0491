#include "registries/U_Relcont.h"

#include "registries/U_Relcont1.h"

TF_Relcont* F_Relcont = nullptr;

namespace {

relacao::DesenhoJanela desenhoDaJanela()
{
    relacao::DesenhoJanela d;
    d.nome = "F_Relcont";
    d.legenda = "Relação de Contatos";
    d.consulta = "Select * from Contatos Order By NOME";
    d.selecao = "SELECT * FROM CONTATOS ";
    d.ordemCodigo = "Order By CODIGO";
    d.ordemNome = "Order By NOME";
    d.rotuloCodigo = "Em Ordem de Código";
    d.rotuloNome = "Em Ordem Alfabética";
    return d;
}

}  // namespace

TF_Relcont::TF_Relcont(QWidget* owner) : relacao::JanelaRelacao(owner, desenhoDaJanela()) {}

TF_Relcont::~TF_Relcont()
{
    if (F_Relcont == this) F_Relcont = nullptr;
}

void TF_Relcont::imprime() { mostra(F_Relcont1); }
