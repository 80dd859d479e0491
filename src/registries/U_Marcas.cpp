#include "registries/U_Marcas.h"

#include "registries/U_Pesqmarc.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

#include <QLabel>

using kit::db::FieldType;
using registro::Apaga;

TF_Marcas* F_Marcas = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.posInclui = 33;
    d.posAltera = 34;
    d.posExclui = 35;
    d.aoMostrar = Apaga::ChaveEPrimeiro;
    d.aoPesquisar = Apaga::Chave;
    d.aoGravar = Apaga::ChaveEPrimeiro;
    d.aoExcluir = Apaga::ChaveEPrimeiro;
    d.aoNavegar = Apaga::Chave;
    return d;
}

}  // namespace

TF_Marcas::TF_Marcas(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Marcas");
    setCaption("Manutenção do Cadastro de Marcas");

    Query1.setSql("select * from CAVALETE order by DESCRI");
    kit::db::TableStatements tabela;
    tabela.table = "CAVALETE";
    tabela.columns = QStringList{"DESCRI", "LOCAL", "QTDE", "CAPAC"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_CAVALETE_ID");

    DBEdit1 = kit::ui::bound<kit::ui::DBEdit>("DBEdit1", DataSource1, "CODIGO");
    DBEdit1->setEnabled(false);
    DBEdit2 = kit::ui::bound<kit::ui::DBEdit>("DBEdit2", DataSource1, "DESCRI");
    DBEdit3 = kit::ui::bound<kit::ui::DBEdit>("DBEdit3", DataSource1, "LOCAL");
    DBEdit4 = kit::ui::bound<kit::ui::DBEdit>("DBEdit4", DataSource1, "CAPAC");
    Label1 = adicionaCampo("Código", DBEdit1, "Label1");
    Label2 = adicionaCampo("Descrição/Codificação", DBEdit2, "Label2");
    Label3 = adicionaCampo("Localização", DBEdit3, "Label3");
    Label4 = adicionaCampo("Capacidade", DBEdit4, "Label4");
    // The key is not shown: the trestle is known by its name.
    DBEdit1->setVisible(false);
    Label1->setVisible(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;

    DBGrid1->setColumns({{"CODIGO"}, {"DESCRI"}, {"LOCAL"}, {"CAPAC"}});
}

TF_Marcas::~TF_Marcas()
{
    if (F_Marcas == this) F_Marcas = nullptr;
}

void TF_Marcas::abrePesquisa() { kit::ui::runModal<TF_Pesqmarc>(this, F_Pesqmarc); }
