/*
 * Describes the printed architect list and passes that description, with the caller's query, to
 * the base report. The class adds no behaviour of its own, so the fields printed are changed in
 * desenhoDoImpresso.
 */
#include "registries/U_Relarq1.h"

#include "registries/ImpressoCadastro.h"

TF_Relarq1* F_Relarq1 = nullptr;

namespace {

relacao::DesenhoImpresso desenhoDoImpresso()
{
    relacao::DesenhoImpresso d = cadastro::impressoDeEnderecos("Relação de Arquitetos", "DESCRICAO", {true, true, false});
    // The assignment replaces any lines the helper set and keeps its other settings.
    d.linhas = {
        {{"CÓDIGO/NOME", relacao::Valor::CodigoNome, "", 0, 28, 160}},
        {{"ENDEREÇO:", relacao::Valor::Endereco, "", 0, 28, 160}},
        {{"CPF/CNPJ...:", relacao::Valor::Coluna, "CPF", 0, 28, 45}, {"DATA NASC.:", relacao::Valor::Coluna, "DTNAS", 75, 20, 35}, {"TELEFONE:", relacao::Valor::Coluna, "TELEFONE", 132, 22, 36}},
        {{"CELULAR....:", relacao::Valor::Coluna, "CELULAR", 0, 28, 45}, {"E-MAIL........:", relacao::Valor::Coluna, "EMAIL", 75, 20, 95}},
    };
    return d;
}

}  // namespace

TF_Relarq1::TF_Relarq1(QWidget* owner, kit::db::Query& lista) : relacao::ImpressoRelacao(owner, lista, desenhoDoImpresso()) {}
