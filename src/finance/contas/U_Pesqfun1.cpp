/*
 * Sets up the common code-and-name search over FUNCIONARIOS and, on closing, hands the choice to
 * the window in F_Pgvende, if there is one, before Query1 is closed.
 */
#include "finance/contas/U_Pesqfun1.h"

#include "finance/contas/U_Pgvende.h"

TF_Pesqfun1* F_Pesqfun1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Vendedor";
    d.consultaInicial = "SELECT * FROM FUNCIONARIOS WHERE SETOR = '1'";
    d.selecao = "SELECT * FROM FUNCIONARIOS ";
    d.colunas = {{"NOME", {}}};
    // The sector filter travels with the order and starts with "and", so it has to follow a WHERE
    // condition.
    d.ordem = "and SETOR = '1' Order By NOME";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesqfun1::TF_Pesqfun1(QWidget* owner) : pesquisa::PesquisaCodigoNome(owner, desenhoDaJanela(), "NOME")
{
    setObjectName("F_Pesqfun1");
}

TF_Pesqfun1::~TF_Pesqfun1()
{
    if (F_Pesqfun1 == this) F_Pesqfun1 = nullptr;
}

void TF_Pesqfun1::FormClose()
{
    if (F_Pgvende) F_Pgvende->recebeDaPesquisa(codigoEscolhido(), nomeEscolhido());
    Query1.close();
}
