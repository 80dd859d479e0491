/*
 * Edits the rows of CONTATOS by describing the table to the shared Cadastro window and binding one
 * edit to each column. Including, altering, saving and cancelling run entirely on the inherited
 * handlers; only the search window is supplied here.
 */
#include "registries/U_Contatos.h"

#include "kit/ui/DataControls.h"
#include "registries/U_Pesqconta.h"

TF_Contatos* F_Contatos = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

}  // namespace

// CODIGO has an edit but is absent from the column list. Edits are bound by column name, so the
// two orders may differ: BAIRRO is fifth in the list yet sits in DBEdit4.
TF_Contatos::TF_Contatos(QWidget* owner)
    : cadastro::Cadastro(owner, registro::Desenho::ficha(), modoEdicaoDaUnidade, "F_Contatos",
                         "Manutenção do Cadastro Contatos",
                         {"select * from CONTATOS", "CONTATOS",
                          {"NOME", "ENDERECO", "CIDADE", "UF", "BAIRRO", "CEP", "TELEFONE", "CELULAR", "EMAIL", "CONTATO"},
                          "GEN_CONTATOS_ID"})
{
    DBEdit1 = campo("Código", "DBEdit1", "CODIGO");
    DBEdit2 = campo("Nome", "DBEdit2", "NOME");
    DBEdit3 = campo("Endereço", "DBEdit3", "ENDERECO");
    DBEdit4 = campo("Bairro", "DBEdit4", "BAIRRO");
    DBEdit5 = campo("Cidade", "DBEdit5", "CIDADE");
    DBEdit6 = campo("UF", "DBEdit6", "UF");
    DBEdit7 = campo("CEP", "DBEdit7", "CEP");
    DBEdit8 = campo("Telefone", "DBEdit8", "TELEFONE");
    DBEdit9 = campo("Celular", "DBEdit9", "CELULAR");
    DBEdit10 = campo("E-Mail", "DBEdit10", "EMAIL");
    DBEdit11 = campo("Obs/Ramo Atividade/Contato", "DBEdit11", "CONTATO");

    // The e-mail is typed in lower case.
    DBEdit10->setLowerCase();

    // The key is drawn by the server.
    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
}

// Another instance's pointer is left untouched.
TF_Contatos::~TF_Contatos()
{
    if (F_Contatos == this) F_Contatos = nullptr;
}

void TF_Contatos::abrePesquisa() { kit::ui::runModal<TF_Pesqconta>(this, F_Pesqconta); }
