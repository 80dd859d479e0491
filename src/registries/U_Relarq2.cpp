/*
 * Builds the layout of the printed supplier list and constructs the base report from it and the
 * caller's query. The shared helper supplies the starting layout, and the lines specific to
 * suppliers are filled in here.
 */
#include "registries/U_Relarq2.h"

#include "registries/ImpressoCadastro.h"

TF_Relarq2* F_Relarq2 = nullptr;

namespace {

// The unnamed namespace lets the other reports define a function of this same name without a
// clash.
relacao::DesenhoImpresso desenhoDoImpresso()
{
    relacao::DesenhoImpresso d = cadastro::impressoDeEnderecos("Relação de Fornecedores", "RAZAO", {false, false, true});
    d.linhas = {
        {{"CÓDIGO/NOME", relacao::Valor::CodigoNome, "", 0, 28, 160}},
        {{"Endereço....:", relacao::Valor::Endereco, "", 0, 28, 160}},
        {{"CNPJ.........:", relacao::Valor::Coluna, "CGC", 0, 28, 45}, {"INSC.:", relacao::Valor::Coluna, "INSCRICAO", 75, 20, 35}, {"DATA CAD.:", relacao::Valor::Coluna, "DTCAD", 132, 22, 36}},
        {{"TELEFONE:", relacao::Valor::Coluna, "TELEFONE", 0, 28, 45}, {"FAX:", relacao::Valor::Coluna, "FAX", 75, 20, 95}},
        {{"E-MAIL.......:", relacao::Valor::Coluna, "EMAIL", 0, 28, 160}},
    };
    return d;
}

}  // namespace

TF_Relarq2::TF_Relarq2(QWidget* owner, kit::db::Query& lista) : relacao::ImpressoRelacao(owner, lista, desenhoDoImpresso()) {}
