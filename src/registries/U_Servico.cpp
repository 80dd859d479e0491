#include "registries/U_Servico.h"

#include "registries/U_Pesqserv.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

#include <QLabel>

using kit::db::FieldType;
using registro::Apaga;

TF_Servico* F_Servico = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.posInclui = 9;
    d.posAltera = 15;
    d.posExclui = 21;
    d.guardaCampos = true;
    // Alter and delete are there whenever no row is being edited, from the
    // opening on.
    d.alteraExcluiSeguemEstado = true;
    d.aoMostrar = Apaga::ChaveEPrimeiro;
    d.aoPesquisar = Apaga::ChaveEPrimeiro;
    d.aoGravar = Apaga::Chave;
    d.aoCancelar = Apaga::Chave;
    d.aoExcluir = Apaga::Chave;
    d.teclas = kit::ui::Form::KeyMoves::Enter;
    return d;
}

}  // namespace

TF_Servico::TF_Servico(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Servico");
    setCaption("Manutenção do Cadastro de Grupos de Serviços");

    Query1.setSql("select * from Servico Order By DESCRICAO");
    Query1.declareField("DESCRICAO").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = "SERVICO";
    tabela.columns = QStringList{"DESCRICAO", "UM", "INDICE", "OP"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_SERVICO_ID");

    DBEdit1 = kit::ui::bound<kit::ui::DBEdit>("DBEdit1", DataSource1, "CODIGO");
    DBEdit1->setEnabled(false);
    DBEdit2 = kit::ui::bound<kit::ui::DBEdit>("DBEdit2", DataSource1, "DESCRICAO");
    DBEdit3 = kit::ui::bound<kit::ui::DBEdit>("DBEdit3", DataSource1, "UM");
    DBEdit4 = kit::ui::bound<kit::ui::DBEdit>("DBEdit4", DataSource1, "INDICE");
    DBEdit5 = kit::ui::bound<kit::ui::DBEdit>("DBEdit5", DataSource1, "OP");
    Label1 = adicionaCampo("CÓDIGO", DBEdit1, "Label1");
    Label2 = adicionaCampo("DESCRIÇÃO", DBEdit2, "Label2");
    Label3 = adicionaCampo("UN", DBEdit3, "Label3");
    Label4 = adicionaCampo("INDICE (%)", DBEdit4, "Label4");
    Label5 = adicionaCampo("ES", DBEdit5, "Label5");
    // Only the name is edited here.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit4, DBEdit5, Label3, Label4, Label5})
        w->setVisible(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = {DBEdit2, DBEdit3, DBEdit4, DBEdit5};

    DBGrid1->setColumns({{"CODIGO"}, {"DESCRICAO"}, {"UM"}, {"INDICE"}, {"OP"}});
}

TF_Servico::~TF_Servico()
{
    if (F_Servico == this) F_Servico = nullptr;
}

void TF_Servico::bt_cancelaClick()
{
    ModoEdicao.clear();
    registro::ManutencaoCadastro::bt_cancelaClick();
}

void TF_Servico::abrePesquisa() { kit::ui::runModal<TF_Pesqserv>(this, F_Pesqserv); }
