/*
 * Searches CLIENTES by name and gives the key to the client registry, which takes it through
 * recebeDaPesquisa instead of being moved by localiza.
 */
#include "registries/U_Pesqcli.h"

#include "registries/U_Clientes.h"

TF_Pesqcli* F_Pesqcli = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Clientes";
    d.consultaInicial = "Select * from clientes Order By CLI_NOME";
    d.selecao = "SELECT * FROM CLIENTES ";
    d.colunas = {{"Cli_Nome", {}}};
    d.ordem = "Order By CLI_NOME";
    d.grade = {{"CLI_NUMERO", "NÚMERO"}, {"CLI_NOME", "NOME"}, {"CLI_TELEFONE", "TELEFONE"}, {"CLI_CELULAR", "CELULAR"}};
    // Names the key column, because clients are numbered in CLI_NUMERO, where the architect search
    // shows CODIGO and leaves this setting alone.
    d.chave = "CLI_NUMERO";
    d.linhaInteira = true;
    d.focaTexto = false;
    return d;
}

}  // namespace

TF_Pesqcli::TF_Pesqcli(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqcli");
}

TF_Pesqcli::~TF_Pesqcli()
{
    if (F_Pesqcli == this) F_Pesqcli = nullptr;
}

void TF_Pesqcli::devolve(const QVariant& chave)
{
    if (F_Clientes) F_Clientes->recebeDaPesquisa(chave);
}
