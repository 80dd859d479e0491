/*
 * Sets up the shared incremental search for the supplier table and hands the chosen row's code and
 * name to the purchase window, if there is one.
 */
#include "stock/U_Pesqforc.h"

#include "stock/U_Entradad.h"

TF_Pesqforc* F_Pesqforc = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeTabela("Pesquisa de Fornecedor", "FORNECEDORES",
                                                    {{"RAZAO", "Razão Social"}, {"FANTAZIA", "Fantasia"}}, "Razao");
    d.transacaoPropria = true;
    d.focaTexto = false;
    d.grade = {{"CODIGO", "CÓDIGO"}, {"RAZAO", "NOME"}, {"FANTAZIA", "FANTASIA"}};
    return d;
}

}  // namespace

TF_Pesqforc::TF_Pesqforc(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqforc");
}

TF_Pesqforc::~TF_Pesqforc()
{
    if (F_Pesqforc == this) F_Pesqforc = nullptr;
}

void TF_Pesqforc::devolve(const QVariant& chave)
{
    // The name is read from the current row, so Query1 must still be open on the chosen supplier
    // here.
    if (F_Entradad) F_Entradad->recebeDaPesquisa(chave.toString(), Query1.fieldByName("RAZAO").asString());
}
