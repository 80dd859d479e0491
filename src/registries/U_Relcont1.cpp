#include "registries/U_Relcont1.h"

#include "registries/U_Relcont.h"

TF_Relcont1* F_Relcont1 = nullptr;

namespace {

relacao::DesenhoImpresso desenhoDoImpresso()
{
    relacao::DesenhoImpresso d;
    d.titulo = "Relação de Contatos";
    d.empresaSublinhada = true;
    d.comPagina = true;
    d.regraNoPe = true;
    d.colunaCodigo = "CODIGO";
    d.colunaNome = "NOME";
    d.colunaEndereco = "ENDERECO";
    d.colunaBairro = "BAIRRO";
    d.colunaCep = "CEP";
    d.colunaCidade = "CIDADE";
    d.colunaUf = "UF";
    d.linhas = {
        {{"CÓDIGO/NOME:", relacao::Valor::CodigoNome, "", 0, 28, 160}},
        {{"ENDEREÇO.....:", relacao::Valor::Endereco, "", 0, 28, 160}},
        {{"TELEFONE......:", relacao::Valor::Coluna, "TELEFONE", 0, 28, 45}, {"CELULAR:", relacao::Valor::Coluna, "CELULAR", 75, 20, 35}, {"E-MAIL:", relacao::Valor::Coluna, "EMAIL", 132, 14, 44, true}},
        {{"CONTATO.......:", relacao::Valor::Coluna, "CONTATO", 0, 28, 160}},
    };
    return d;
}

}  // namespace

TF_Relcont1::TF_Relcont1(QWidget* owner) : relacao::ImpressoRelacao(owner, F_Relcont->Query1, desenhoDoImpresso()) {}
