/*
 * Runs the incremental search over SERVICO and puts Query1 of the service window on the row whose
 * Codigo is the chosen key.
 */
#include "registries/U_Pesqserv.h"

#include "registries/U_Servico.h"

TF_Pesqserv* F_Pesqserv = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Serviços";
    d.consultaInicial = "SELECT * FROM SERVICO ORDER BY DESCRICAO";
    d.selecao = "SELECT * FROM SERVICO";
    d.colunas = {{"DESCRICAO", {}}};
    d.ordem = "Order By DESCRICAO";
    d.grade = {{"CODIGO"}, {"DESCRICAO"}, {"UM"}, {"INDICE"}};
    return d;
}

}  // namespace

TF_Pesqserv::TF_Pesqserv(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqserv");
}

TF_Pesqserv::~TF_Pesqserv()
{
    // Another instance may own the global by now, so only this window's own pointer is cleared.
    if (F_Pesqserv == this) F_Pesqserv = nullptr;
}

void TF_Pesqserv::devolve(const QVariant& chave) { localiza(F_Servico ? &F_Servico->Query1 : nullptr, "Codigo", chave); }
