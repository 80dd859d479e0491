#include "registries/U_Contatos.h"

#include "kit/ui/DataControls.h"
#include "registries/U_Pesqconta.h"

using kit::db::FieldType;
using kit::ui::DBEdit;

TF_Contatos* F_Contatos = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

}  // namespace

TF_Contatos::TF_Contatos(QWidget* owner)
    : registro::ManutencaoCadastro(owner, registro::Desenho::ficha(), modoEdicaoDaUnidade)
{
    setObjectName("F_Contatos");
    setCaption("Manutenção do Cadastro Contatos");

    Query1.setSql("select * from CONTATOS");
    kit::db::TableStatements tabela;
    tabela.table = "CONTATOS";
    tabela.columns = QStringList{
        "NOME", "ENDERECO", "CIDADE", "UF", "BAIRRO", "CEP", "TELEFONE", "CELULAR", "EMAIL", "CONTATO"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_CONTATOS_ID");

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit2 = campo("DBEdit2", "NOME");
    DBEdit3 = campo("DBEdit3", "ENDERECO");
    DBEdit4 = campo("DBEdit4", "BAIRRO");
    DBEdit5 = campo("DBEdit5", "CIDADE");
    DBEdit6 = campo("DBEdit6", "UF");
    DBEdit7 = campo("DBEdit7", "CEP");
    DBEdit8 = campo("DBEdit8", "TELEFONE");
    DBEdit9 = campo("DBEdit9", "CELULAR");
    DBEdit10 = campo("DBEdit10", "EMAIL");
    DBEdit11 = campo("DBEdit11", "CONTATO");

    adicionaCampo("Código", DBEdit1);
    adicionaCampo("Nome", DBEdit2);
    adicionaCampo("Endereço", DBEdit3);
    adicionaCampo("Bairro", DBEdit4);
    adicionaCampo("Cidade", DBEdit5);
    adicionaCampo("UF", DBEdit6);
    adicionaCampo("CEP", DBEdit7);
    adicionaCampo("Telefone", DBEdit8);
    adicionaCampo("Celular", DBEdit9);
    adicionaCampo("E-Mail", DBEdit10);
    adicionaCampo("Obs/Ramo Atividade/Contato", DBEdit11);

    // The e-mail is typed in lower case.
    DBEdit10->setLowerCase();

    // The key is drawn by the server.
    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
}

TF_Contatos::~TF_Contatos()
{
    if (F_Contatos == this) F_Contatos = nullptr;
}

void TF_Contatos::abrePesquisa() { kit::ui::runModal<TF_Pesqconta>(this, F_Pesqconta); }
