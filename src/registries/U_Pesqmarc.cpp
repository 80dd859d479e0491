/*
 * Searches the table CAVALETE by DESCRI, although the caption and class names speak of Marcas, and
 * moves the Query1 of F_Marcas to the chosen key.
 */
#include "registries/U_Pesqmarc.h"

#include "registries/U_Marcas.h"

TF_Pesqmarc* F_Pesqmarc = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Marcas";
    d.consultaInicial = "Select * from CAVALETE Order By DESCRI";
    d.selecao = "SELECT * FROM CAVALETE ";
    d.colunas = {{"DESCRI", {}}};
    d.ordem = "Order By DESCRI";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO"}};
    return d;
}

}  // namespace

TF_Pesqmarc::TF_Pesqmarc(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqmarc");
}

TF_Pesqmarc::~TF_Pesqmarc()
{
    // A newer instance may already own the global; it is then left untouched.
    if (F_Pesqmarc == this) F_Pesqmarc = nullptr;
}

void TF_Pesqmarc::devolve(const QVariant& chave) { localiza(F_Marcas ? &F_Marcas->Query1 : nullptr, "CODIGO", chave); }
