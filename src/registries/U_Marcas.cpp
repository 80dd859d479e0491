#include "registries/U_Marcas.h"

#include "registries/U_Pesqmarc.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

#include <QLabel>

using registro::Apaga;

TF_Marcas* F_Marcas = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::listaQueApaga(33, 34, 35);
    // Only the key edit, which is hidden, is ever blanked: the trestle's
    // name shows beside its place and capacity for the row the list stands
    // on, on opening, after a save and after a delete, as after a click on
    // the list. Blanked alone, it made the row look nameless.
    d.aoMostrar = Apaga::Chave;
    d.aoPesquisar = Apaga::Chave;
    d.aoGravar = Apaga::Chave;
    d.aoExcluir = Apaga::Chave;
    d.aoNavegar = Apaga::Chave;
    return d;
}

}  // namespace

TF_Marcas::TF_Marcas(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Marcas", "Manutenção do Cadastro de Marcas",
                         {"select * from CAVALETE order by DESCRI", "CAVALETE", {"DESCRI", "LOCAL", "QTDE", "CAPAC"},
                          "GEN_CAVALETE_ID"})
{
    DBEdit1 = campo("Código", "DBEdit1", "CODIGO", &Label1, "Label1");
    DBEdit1->setEnabled(false);
    DBEdit2 = campo("Descrição/Codificação", "DBEdit2", "DESCRI", &Label2, "Label2");
    DBEdit3 = campo("Localização", "DBEdit3", "LOCAL", &Label3, "Label3");
    DBEdit4 = campo("Capacidade", "DBEdit4", "CAPAC", &Label4, "Label4");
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
