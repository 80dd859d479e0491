/*
 * Describes the contacts list as data for the shared relacao::ImpressoRelacao: the constructor
 * passes on the list window's query and a layout built from the registries' common address layout.
 */
#include "registries/U_Relcont1.h"

#include "registries/ImpressoCadastro.h"

TF_Relcont1* F_Relcont1 = nullptr;

namespace {

relacao::DesenhoImpresso desenhoDoImpresso()
{
    relacao::DesenhoImpresso d = cadastro::impressoDeEnderecos("Relação de Contatos", "NOME", {true, true, true});
    // Replaces whatever lines the common layout came with, so each contact prints as these four.
    d.linhas = {
        {{"CÓDIGO/NOME:", relacao::Valor::CodigoNome, "", 0, 28, 160}},
        {{"ENDEREÇO.....:", relacao::Valor::Endereco, "", 0, 28, 160}},
        {{"TELEFONE......:", relacao::Valor::Coluna, "TELEFONE", 0, 28, 45}, {"CELULAR:", relacao::Valor::Coluna, "CELULAR", 75, 20, 35}, {"E-MAIL:", relacao::Valor::Coluna, "EMAIL", 132, 14, 44, true}},
        {{"CONTATO.......:", relacao::Valor::Coluna, "CONTATO", 0, 28, 160}},
    };
    return d;
}

}  // namespace

TF_Relcont1::TF_Relcont1(QWidget* owner, kit::db::Query& lista) : relacao::ImpressoRelacao(owner, lista, desenhoDoImpresso()) {}
