#include "registries/U_Solicitante.h"

#include "kit/ui/DataControls.h"

#include <QLabel>

using kit::db::FieldType;

TF_Solicitante* F_Solicitante = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::ficha();
    // The table stays open from the show on; delete and cancel close it.
    d.fechaAoMostrar = false;
    d.comPesquisa = false;
    return d;
}

}  // namespace

TF_Solicitante::TF_Solicitante(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Solicitante");
    setCaption("Manutenção do Cadastro Contatos");

    Query1.setSql("select * from SOLICITANTE");
    Query1.declareField("DATA_CADASTRO").setRequired(true);
    Query1.declareField("NOME").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = "SOLICITANTE";
    tabela.columns = QStringList{"DATA_CADASTRO", "NOME"};
    Query1.setTableStatements(tabela);
    // Only a code left empty is drawn.
    Query1.setGeneratorField("CODIGO", "GEN_SOLICITANTE_ID");

    DBEdit1 = kit::ui::bound<kit::ui::DBEdit>("DBEdit1", DataSource1, "CODIGO");
    DBEdit3 = kit::ui::bound<kit::ui::DBEdit>("DBEdit3", DataSource1, "DATA_CADASTRO");
    DBEdit4 = kit::ui::bound<kit::ui::DBEdit>("DBEdit4", DataSource1, "NOME");
    Label1 = adicionaCampo("CÓDIGO", DBEdit1, "Label1");
    Label3 = adicionaCampo("DATA_CADASTRO", DBEdit3, "Label3");
    Label4 = adicionaCampo("NOME", DBEdit4, "Label4");
    campoInicial = DBEdit3;
}

TF_Solicitante::~TF_Solicitante()
{
    if (F_Solicitante == this) F_Solicitante = nullptr;
}

void TF_Solicitante::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    // Available from the opening; once an include, alter, delete or cancel
    // has disabled them they stay so, as there is no search to enable them.
    habilitaAlteraExclui(true);
}
