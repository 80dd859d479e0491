/*
 * Searches employees for two different openers, with OrigemPesqVen choosing both the list shown at
 * first and the window that receives the choice. The mode is read once while the window is built
 * and again when it closes, so it must be set beforehand and stay unchanged meanwhile.
 */
#include "reports/U_Pesqven.h"

#include "data/Sessao.h"
#include "reports/U_Relextraven.h"
#include "reports/U_Relmed.h"

TF_Pesqven* F_Pesqven = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Vendedor";
    d.gradeAlternada = true;
    // The sector is a constant of the caller's mode, never typed text.
    d.consultaInicial = OrigemPesqVen == QLatin1String("2")
                            ? "Select * from Funcionarios Where Setor = '6' Order By Nome"
                            : "Select * from Funcionarios Where Setor = '1' Order By Nome";
    d.selecao = "SELECT * FROM FUNCIONARIOS ";
    d.colunas = {{"NOME", {}}};
    d.ordem = "Order By NOME";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesqven::TF_Pesqven(QWidget* owner) : pesquisa::PesquisaCodigoNome(owner, desenhoDaJanela(), "NOME")
{
    setObjectName("F_Pesqven");
}

TF_Pesqven::~TF_Pesqven()
{
    if (F_Pesqven == this) F_Pesqven = nullptr;
}

void TF_Pesqven::FormClose()
{
    // Code and name are taken before Query1 is closed below.
    const QString codigo = codigoEscolhido();
    const QString nome = nomeEscolhido();
    // With another mode, or with the opener already gone, the choice is dropped.
    if (OrigemPesqVen == QLatin1String("1") && F_Relextraven) F_Relextraven->recebeDaPesquisa(codigo, nome);
    if (OrigemPesqVen == QLatin1String("2") && F_Relmed) F_Relmed->recebeDaPesquisa(codigo, nome);
    Query1.close();
}
