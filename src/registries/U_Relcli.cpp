/*
 * Configures the base list window for clients, with its queries, two orderings and captions, and
 * sends printing to the F_Relcli1 report.
 */
#include "registries/U_Relcli.h"

#include "registries/U_Relcli1.h"

TF_Relcli* F_Relcli = nullptr;

namespace {

relacao::DesenhoJanela desenhoDaJanela()
{
    relacao::DesenhoJanela d;
    d.nome = "F_Relcli";
    d.legenda = "Relação de Clientes";
    // Already sorted by name, unlike selecao, which carries no order so that either clause can
    // follow it.
    d.consulta = "Select * from Clientes Order By CLI_NOME";
    d.selecao = "SELECT * FROM CLIENTES ";
    d.ordemCodigo = "Order By Cli_Numero";
    d.ordemNome = "Order By Cli_Nome";
    d.rotuloCodigo = "Em Ordem de Código";
    d.rotuloNome = "Em Ordem Alfabética";
    return d;
}

}  // namespace

TF_Relcli::TF_Relcli(QWidget* owner) : relacao::JanelaRelacao(owner, desenhoDaJanela()) {}

TF_Relcli::~TF_Relcli()
{
    if (F_Relcli == this) F_Relcli = nullptr;
}

void TF_Relcli::imprime() { mostra(F_Relcli1); }
