/*
 * Fills the receipt window from a client search; the layout function is shared with F_Pesqclira's
 * window, so a change to its columns shows in both.
 */
#include "finance/receber/U_Pesqclir.h"

#include "finance/receber/Recibos.h"
#include "finance/receber/U_Recibos.h"

TF_Pesqclir* F_Pesqclir = nullptr;

pesquisa::Desenho desenhoPesquisaDeClientes()
{
    pesquisa::Desenho d = pesquisa::desenhoDeClientes();
    d.grade = {{"CLI_NUMERO", "CODIGO"}, {"CLI_NOME", "NOME", 320}};
    return d;
}

TF_Pesqclir::TF_Pesqclir(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoPesquisaDeClientes())
{
    setObjectName("F_Pesqclir");
}

TF_Pesqclir::~TF_Pesqclir()
{
    if (F_Pesqclir == this) F_Pesqclir = nullptr;
}

void TF_Pesqclir::devolve(const QVariant& chave)
{
    if (!F_Recibos) return;
    // Name and address come from Query1's current row, which must still be the client that chave
    // identifies.
    auto f = [&](const char* n) { return Query1.fieldByName(n).asString(); };
    F_Recibos->recebeDaPesquisa(chave.toString(), f("CLI_NOME"), f("CLI_ENDERECO"),
                                recibos::endereco2(f("CLI_BAIRRO"), f("CLI_CIDADE"), f("CLI_UF")));
}
