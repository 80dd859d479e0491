#include "registries/U_Pesqfor.h"

#include "data/Sessao.h"
#include "registries/U_Fornecedores.h"

TF_Pesqfor* F_Pesqfor = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Fornecedores";
    d.consultaInicial = "Select * from Fornecedores Order By Razao";
    d.selecao = "SELECT * FROM FORNECEDORES ";
    d.colunas = {{"RAZAO", "Razão Social"}, {"FANTAZIA", "Fantasia"}};
    d.ordem = "Order By Razao";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"RAZAO", "NOME"}, {"FANTAZIA", "FANTASIA"}, {"TELEFONE"}};
    return d;
}

}  // namespace

TF_Pesqfor::TF_Pesqfor(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqfor");
}

TF_Pesqfor::~TF_Pesqfor()
{
    if (F_Pesqfor == this) F_Pesqfor = nullptr;
}

void TF_Pesqfor::devolve(const QVariant& chave)
{
    // Only the supplier registry takes a supplier back from this dialog; the
    // payables entry finds its supplier with a search of its own.
    if (OrigemPesqFor == QLatin1String("1")) localiza(F_Fornecedores ? &F_Fornecedores->Query1 : nullptr, "CODIGO", chave);
}
