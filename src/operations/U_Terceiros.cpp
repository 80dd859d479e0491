#include "operations/U_Terceiros.h"

#include "kit/ui/DataControls.h"
#include "operations/U_Pesqterc.h"

using kit::db::FieldType;
using kit::ui::DBEdit;

TF_Terceiros* F_Terceiros = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

}  // namespace

TF_Terceiros::TF_Terceiros(QWidget* owner)
    : registro::ManutencaoCadastro(owner, registro::Desenho::ficha(), modoEdicaoDaUnidade)
{
    setObjectName("F_Terceiros");
    setCaption("Manutenção do Cadastro de Colocadores");

    Query1.setSql("select * from TERCERIZADO");
    kit::db::TableStatements tabela;
    tabela.table = "TERCERIZADO";
    tabela.columns = QStringList{"NOME", "ENDERECO", "CIDADE", "UF", "BAIRRO", "CEP", "TELEFONE", "CELULAR", "EMAIL"};
    Query1.setTableStatements(tabela);
    // The counter CODIFICADOR.TERCEIROS is never read nor moved: codes come
    // from the generator only.
    Query1.setGeneratorField("CODIGO", "GEN_TERCERIZADO_ID");

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit2 = campo("DBEdit2", "NOME");
    DBEdit3 = campo("DBEdit3", "ENDERECO");
    DBEdit4 = campo("DBEdit4", "CIDADE");
    DBEdit5 = campo("DBEdit5", "UF");
    DBEdit6 = campo("DBEdit6", "BAIRRO");
    DBEdit7 = campo("DBEdit7", "CEP");
    DBEdit8 = campo("DBEdit8", "TELEFONE");
    DBEdit9 = campo("DBEdit9", "CELULAR");
    DBEdit10 = campo("DBEdit10", "EMAIL");

    adicionaCampo("Código", DBEdit1);
    adicionaCampo("Nome", DBEdit2);
    adicionaCampo("Endereço", DBEdit3);
    adicionaCampo("Cidade", DBEdit4);
    adicionaCampo("UF", DBEdit5);
    adicionaCampo("Bairro", DBEdit6);
    adicionaCampo("CEP", DBEdit7);
    adicionaCampo("Telefone", DBEdit8);
    adicionaCampo("Celular", DBEdit9);
    adicionaCampo("E-Mail", DBEdit10);

    // The e-mail is typed in lower case.
    DBEdit10->setLowerCase();

    // The key is drawn by the server.
    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
}

TF_Terceiros::~TF_Terceiros()
{
    if (F_Terceiros == this) F_Terceiros = nullptr;
}

void TF_Terceiros::abrePesquisa() { kit::ui::runModal<TF_Pesqterc>(this, F_Pesqterc); }
