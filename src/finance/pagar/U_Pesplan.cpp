/*
 * Configures the inherited search over TABDES by DESCRI and hands the chosen PLCON to the entry
 * window, which looks up the description itself.
 */
#include "finance/pagar/U_Pesplan.h"

#include "finance/pagar/U_ContasP.h"

TF_Pesplan* F_Pesplan = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa no Plano de Contas";
    d.consultaInicial = "Select * from TABDES Order By DESCRI";
    d.selecao = "SELECT * FROM TABDES ";
    d.colunas = {{"DESCRI", ""}};
    d.ordem = "Order By DESCRI";
    d.grade = {{"PLCON", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO"}};
    d.chave = "PLCON";
    return d;
}

}  // namespace

TF_Pesplan::TF_Pesplan(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesplan");
}

TF_Pesplan::~TF_Pesplan()
{
    // Another instance may be the registered one, so the pointer is cleared only by its owner.
    if (F_Pesplan == this) F_Pesplan = nullptr;
}

void TF_Pesplan::devolve(const QVariant& chave)
{
    if (F_ContasP) F_ContasP->recebeConta(chave.isNull() ? QString() : chave.toString());
}
