/*
 * Lists ARQUITETO in DESCRICAO order through the shared incremental search, and moves the Query1
 * of F_Arquiteto to the key that devolve receives.
 */
#include "registries/U_Pesqarq.h"

#include "registries/U_Arquiteto.h"

TF_Pesqarq* F_Pesqarq = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Arquitetos";
    d.consultaInicial = "Select * from Arquiteto Order By DESCRICAO";
    d.selecao = "SELECT * FROM ARQUITETO ";
    d.colunas = {{"DESCRICAO", {}}};
    d.ordem = "Order By DESCRICAO";
    d.linhaInteira = true;
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "NOME"}, {"TELEFONE"}, {"CELULAR"}};
    return d;
}

}  // namespace

TF_Pesqarq::TF_Pesqarq(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqarq");
}

TF_Pesqarq::~TF_Pesqarq()
{
    // The global is cleared only while it still points here, so destroying one instance cannot
    // blank a pointer already set to another.
    if (F_Pesqarq == this) F_Pesqarq = nullptr;
}

void TF_Pesqarq::devolve(const QVariant& chave)
{
    localiza(F_Arquiteto ? &F_Arquiteto->Query1 : nullptr, "CODIGO", chave);
}
