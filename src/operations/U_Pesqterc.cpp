/*
 * Describes a search over TERCERIZADO by NOME to the shared incremental search and uses the chosen
 * key to position the installer registry's own query.
 */
#include "operations/U_Pesqterc.h"

#include "operations/U_Terceiros.h"

TF_Pesqterc* F_Pesqterc = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeTabela("Pesquisa de Tercerizados", "TERCERIZADO", {{"NOME", {}}}, "Nome");
    d.rotulo = "Descrição:";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME"},  {"TELEFONE"}, {"CELULAR"},
               {"ENDERECO", "ENDEREÇO"}, {"CIDADE"}, {"UF"}};
    return d;
}

}  // namespace

TF_Pesqterc::TF_Pesqterc(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqterc");
}

TF_Pesqterc::~TF_Pesqterc()
{
    if (F_Pesqterc == this) F_Pesqterc = nullptr;
}

void TF_Pesqterc::devolve(const QVariant& chave)
{
    // The registry's Query1 is looked up by Codigo; when that window does not exist, a null
    // pointer goes in its place.
    localiza(F_Terceiros ? &F_Terceiros->Query1 : nullptr, "Codigo", chave);
}
