#include "registries/U_Grupos.h"

#include "registries/U_Pesqgru.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

#include <QLabel>

using kit::db::FieldType;
using registro::Apaga;

TF_Grupos* F_Grupos = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.posInclui = 8;
    d.posAltera = 14;
    d.posExclui = 20;
    d.guardaCampos = true;
    d.aoMostrar = Apaga::ChaveEPrimeiro;
    d.aoPesquisar = Apaga::ChaveEPrimeiro;
    d.aoGravar = Apaga::ChaveEPrimeiro;
    d.aoCancelar = Apaga::ChaveEPrimeiro;
    d.aoExcluir = Apaga::ChaveEPrimeiro;
    // The window has an Enter handler, but the form does not preview keys:
    // it never acts while a control has the focus.
    d.teclas = kit::ui::Form::KeyMoves::None;
    return d;
}

}  // namespace

TF_Grupos::TF_Grupos(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Grupos");
    setCaption("Manutenção do Cadastro de Grupos de Produtos");

    Query1.setSql("select * from Grupos Order By Descricao");
    Query1.declareField("DESCRICAO").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = "GRUPOS";
    tabela.columns = QStringList{"DESCRICAO"};
    tabela.alterable = QStringList{"CODIGO", "DESCRICAO"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_GRUPOS_ID");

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

TF_Grupos::~TF_Grupos()
{
    if (F_Grupos == this) F_Grupos = nullptr;
}

void TF_Grupos::bt_gravaClick()
{
    registro::ManutencaoCadastro::bt_gravaClick();
    // A save carried out ends the include or alteration.
    if (!Query1.isEditing()) ModoEdicao.clear();
}

void TF_Grupos::bt_cancelaClick()
{
    ModoEdicao.clear();
    registro::ManutencaoCadastro::bt_cancelaClick();
}

void TF_Grupos::abrePesquisa() { kit::ui::runModal<TF_Pesqgru>(this, F_Pesqgru); }
