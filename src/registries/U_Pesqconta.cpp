/*
 * Searches CONTATOS by either of two columns through the shared incremental search, and moves the
 * Query1 of F_Contatos to the key that devolve receives.
 */
#include "registries/U_Pesqconta.h"

#include "registries/Pesquisas.h"
#include "registries/U_Contatos.h"

TF_Pesqconta* F_Pesqconta = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = cadastro::pesquisaEmGradeAlternada("Pesquisa de Contatos");
    d.linhaInteira = true;
    // Both search columns carry a caption to tell them apart; searches with a single column, such
    // as the one for production staff, leave it empty.
    pesquisa::sobreTabela(d, "CONTATOS", {{"NOME", "Por Nome:"}, {"CONTATO", "Por Obs/Ramo Atividade/Contato"}}, "Nome");
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME"},    {"CONTATO", "OBS/ATIVIDADE/CONTATO"},
               {"TELEFONE"},         {"CELULAR"}, {"CIDADE"},
               {"UF"}};
    return d;
}

}  // namespace

TF_Pesqconta::TF_Pesqconta(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqconta");
}

TF_Pesqconta::~TF_Pesqconta()
{
    if (F_Pesqconta == this) F_Pesqconta = nullptr;
}

void TF_Pesqconta::devolve(const QVariant& chave)
{
    localiza(F_Contatos ? &F_Contatos->Query1 : nullptr, "CODIGO", chave);
}
