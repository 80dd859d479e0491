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
    Query1.declareField("CODIGO", FieldType::Integer);
    Query1.declareField("NOME", FieldType::Text, 50);
    Query1.declareField("ENDERECO", FieldType::Text, 60);
    Query1.declareField("CIDADE", FieldType::Text, 30);
    Query1.declareField("UF", FieldType::Text, 2);
    Query1.declareField("BAIRRO", FieldType::Text, 30);
    Query1.declareField("CEP", FieldType::Text, 10);
    Query1.declareField("TELEFONE", FieldType::Text, 35);
    Query1.declareField("CELULAR", FieldType::Text, 30);
    Query1.declareField("EMAIL", FieldType::Text, 40);
    Query1.declareField("CONTATO", FieldType::Text, 50);
    kit::db::UpdateSql u;
    u.refreshSql = "select * from CONTATOS where CODIGO = :CODIGO";
    u.modifySql =
        "update CONTATOS set NOME = :NOME, ENDERECO = :ENDERECO, CIDADE = :CIDADE, UF = :UF, BAIRRO = :BAIRRO, "
        "CEP = :CEP, TELEFONE = :TELEFONE, CELULAR = :CELULAR, EMAIL = :EMAIL, CONTATO = :CONTATO "
        "where CODIGO = :OLD_CODIGO";
    u.insertSql =
        "insert into CONTATOS (CODIGO, NOME, ENDERECO, CIDADE, UF, BAIRRO, CEP, TELEFONE, CELULAR, EMAIL, CONTATO) "
        "values (:CODIGO, :NOME, :ENDERECO, :CIDADE, :UF, :BAIRRO, :CEP, :TELEFONE, :CELULAR, :EMAIL, :CONTATO)";
    u.deleteSql = "delete from CONTATOS where CODIGO = :OLD_CODIGO";
    Query1.setUpdateSql(u);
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
