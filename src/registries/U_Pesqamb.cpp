/*
 * Sets up a lookup over AMBIENTES for the shared incremental search, and moves the Query1 of
 * F_Ambientes to the key that devolve receives.
 */
#include "registries/U_Pesqamb.h"

#include "registries/U_Ambientes.h"

TF_Pesqamb* F_Pesqamb = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeTabela("Pesquisa de Ambientes", "AMBIENTES", {{"DESCRICAO", {}}}, "DESCRICAO");
    d.transacaoPropria = true;
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}};
    return d;
}

}  // namespace

TF_Pesqamb::TF_Pesqamb(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqamb");
}

TF_Pesqamb::~TF_Pesqamb()
{
    if (F_Pesqamb == this) F_Pesqamb = nullptr;
}

void TF_Pesqamb::devolve(const QVariant& chave)
{
    // Without a registry window localiza gets a null query, not an address inside a null object.
    localiza(F_Ambientes ? &F_Ambientes->Query1 : nullptr, "Codigo", chave);
}
