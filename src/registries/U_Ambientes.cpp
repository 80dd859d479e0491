#include "registries/U_Ambientes.h"

#include "registries/U_Pesqamb.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

#include <QLabel>

using kit::db::FieldType;
using registro::Apaga;

TF_Ambientes* F_Ambientes = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.posInclui = 29;
    d.posAltera = 30;
    d.posExclui = 31;
    d.guardaCampos = true;
    d.aoMostrar = Apaga::ChaveEPrimeiro;
    d.aoPesquisar = Apaga::ChaveEPrimeiro;
    d.aoGravar = Apaga::ChaveEPrimeiro;
    d.aoExcluir = Apaga::ChaveEPrimeiro;
    // A cancel leaves the edits showing the row.
    d.aoCancelar = Apaga::Nada;
    // The form does not preview keys: Enter moves nothing.
    d.teclas = kit::ui::Form::KeyMoves::None;
    return d;
}

}  // namespace

TF_Ambientes::TF_Ambientes(QWidget* owner)
    : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Ambientes");
    setCaption("Manutenção de Modalidades de Marketing");

    Query1.setSql("select * from Ambientes Order By DESCRICAO");
    Query1.declareField("DESCRICAO").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = "AMBIENTES";
    tabela.columns = QStringList{"DESCRICAO"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_AMBIENTES_ID");

    DBEdit1 = kit::ui::bound<kit::ui::DBEdit>("DBEdit1", DataSource1, "CODIGO");
    DBEdit1->setEnabled(false);
    DBEdit2 = kit::ui::bound<kit::ui::DBEdit>("DBEdit2", DataSource1, "DESCRICAO");
    Label1 = adicionaCampo("CÓDIGO", DBEdit1, "Label1");
    Label2 = adicionaCampo("DESCRIÇÃO", DBEdit2, "Label2");
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = {DBEdit2};

    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
}

TF_Ambientes::~TF_Ambientes()
{
    if (F_Ambientes == this) F_Ambientes = nullptr;
}

void TF_Ambientes::abrePesquisa() { kit::ui::runModal<TF_Pesqamb>(this, F_Pesqamb); }
