/*
 * Lists GRUPOS in DESCRICAO order through the shared incremental search, and moves the Query1 of
 * F_Grupos to the key that devolve receives.
 */
#include "registries/U_Pesqgru.h"

#include "registries/U_Grupos.h"

TF_Pesqgru* F_Pesqgru = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Grupos";
    d.consultaInicial = "SELECT * FROM GRUPOS ORDER BY DESCRICAO";
    d.selecao = "SELECT * FROM GRUPOS";
    d.colunas = {{"DESCRICAO", {}}};
    d.ordem = "Order By DESCRICAO";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "NOME"}};
    return d;
}

}  // namespace

TF_Pesqgru::TF_Pesqgru(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqgru");
}

TF_Pesqgru::~TF_Pesqgru()
{
    if (F_Pesqgru == this) F_Pesqgru = nullptr;
}

// The test on F_Grupos comes before its member is addressed; with no registry window localiza gets
// a null query.
void TF_Pesqgru::devolve(const QVariant& chave) { localiza(F_Grupos ? &F_Grupos->Query1 : nullptr, "Codigo", chave); }
