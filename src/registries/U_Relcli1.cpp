/*
 * Defines the whole layout of the printed client list and gives it to the base report together
 * with the caller's query. The settings and column names are assigned one by one here, since the
 * client columns carry the CLI_ prefix.
 */
#include "registries/U_Relcli1.h"


TF_Relcli1* F_Relcli1 = nullptr;

namespace {

relacao::DesenhoImpresso desenhoDoImpresso()
{
    relacao::DesenhoImpresso d;
    d.titulo = "Relação de Clientes";
    d.empresaSublinhada = true;
    d.comPagina = true;
    d.regraNoPe = false;
    d.colunaCodigo = "CLI_NUMERO";
    d.colunaNome = "CLI_NOME";
    d.colunaEndereco = "CLI_ENDERECO";
    d.colunaBairro = "CLI_BAIRRO";
    d.colunaCep = "CLI_CEP";
    d.colunaCidade = "CLI_CIDADE";
    d.colunaUf = "CLI_UF";
    // CodigoNome and Endereco entries leave the column text empty, because the code, name and
    // address columns are named in the settings above. A Coluna entry names its own column, which
    // the query must return.
    d.linhas = {
        {{"CÓDIGO/NOME:", relacao::Valor::CodigoNome, "", 0, 28, 160}},
        {{"ENDEREÇO.....:", relacao::Valor::Endereco, "", 0, 28, 160}},
        {{"CPF/CNPJ.......:", relacao::Valor::Coluna, "CLI_CPF", 0, 28, 45}, {"RG/INSC", relacao::Valor::Coluna, "CLI_RG", 75, 20, 35}, {"DATA NASC.:", relacao::Valor::Coluna, "CLI_DATA_NASC", 132, 22, 36}},
        {{"TELEFONE......:", relacao::Valor::Coluna, "CLI_TELEFONE", 0, 28, 45}, {"CELULAR:", relacao::Valor::Coluna, "CLI_CELULAR", 75, 20, 35}, {"FAX:", relacao::Valor::Coluna, "CLI_FAX", 132, 22, 36}},
        {{"E-MAIL............:", relacao::Valor::Coluna, "CLI_EMAIL", 0, 28, 160}},
    };
    return d;
}

}  // namespace

TF_Relcli1::TF_Relcli1(QWidget* owner, kit::db::Query& lista) : relacao::ImpressoRelacao(owner, lista, desenhoDoImpresso()) {}
