/*
 * Searches FUNCIONARIOS by name for two callers, told apart by the shared string OrigemPesqFun. It
 * is read both on showing and on handing back, so it must keep its value while the dialog is open.
 */
#include "registries/U_Pesqfun.h"

#include "data/Sessao.h"
#include "registries/U_Clientes.h"
#include "registries/U_Funcionarios.h"

TF_Pesqfun* F_Pesqfun = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Funcionários";
    d.consultaInicial = "Select * from Funcionarios Order By Nome";
    d.selecao = "SELECT * FROM FUNCIONARIOS ";
    d.colunas = {{"NOME", {}}};
    d.ordem = "Order By NOME";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME"}};
    return d;
}

}  // namespace

TF_Pesqfun::TF_Pesqfun(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqfun");
}

TF_Pesqfun::~TF_Pesqfun()
{
    if (F_Pesqfun == this) F_Pesqfun = nullptr;
}

void TF_Pesqfun::FormShow()
{
    // The base runs first, so that the sellers' list below replaces the query it leaves behind.
    pesquisa::PesquisaIncremental::FormShow();
    if (OrigemPesqFun != QLatin1String("2")) return;
    // For the client registry: the sellers only, until something is typed.
    Query1.close();
    Query1.setSql("SELECT * FROM FUNCIONARIOS WHERE SETOR = '1'");
    Query1.open();
}

void TF_Pesqfun::devolve(const QVariant& chave)
{
    if (OrigemPesqFun == QLatin1String("1")) {
        if (F_Funcionarios) F_Funcionarios->recebeDaPesquisa(chave);
    } else if (OrigemPesqFun == QLatin1String("2")) {
        // The client registry takes the name from the current row, and chave goes unused. An
        // origin other than "1" or "2" hands nothing back.
        if (F_Clientes) F_Clientes->recebeVendedor(Query1.fieldByName("NOME").asString());
    }
}
