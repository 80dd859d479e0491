/*
 * Searches PEDREIRO by name in the alternating-grid variant of the shared search, and moves the
 * Query1 of F_Pedreiro to the key that devolve receives.
 */
#include "registries/U_Pesqped.h"

#include "registries/Pesquisas.h"
#include "registries/U_Pedreiro.h"

TF_Pesqped* F_Pesqped = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    // The common design must come first: the assignments below replace what it holds in those
    // members, and its other settings stay.
    pesquisa::Desenho d = cadastro::pesquisaEmGradeAlternada("Pesquisa de Mestre de Obras / Pedreiro");
    d.consultaInicial = "Select * from PEDREIRO Order By Nome";
    d.selecao = "SELECT * FROM PEDREIRO ";
    d.colunas = {{"NOME", {}}};
    d.ordem = "Order By Nome";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME"}, {"TELEFONE"},          {"ENDERECO", "ENDEREÇO"},
               {"CIDADE"},           {"UF"},   {"DTNAS", "DT. NASC."}, {"FUNCAO", "FUNÇÃO"}};
    return d;
}

}  // namespace

TF_Pesqped::TF_Pesqped(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqped");
}

TF_Pesqped::~TF_Pesqped()
{
    if (F_Pesqped == this) F_Pesqped = nullptr;
}

void TF_Pesqped::devolve(const QVariant& chave)
{
    localiza(F_Pedreiro ? &F_Pedreiro->Query1 : nullptr, "CODIGO", chave);
}
