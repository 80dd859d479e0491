#include "registries/U_Servico.h"

#include "registries/U_Pesqserv.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

#include <QLabel>

using registro::Apaga;

TF_Servico* F_Servico = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::listaQueApaga(9, 15, 21);
    d.guardaCampos = true;
    // Alter and delete are there whenever no row is being edited, from the
    // opening on.
    d.alteraExcluiSeguemEstado = true;
    d.aoGravar = Apaga::Chave;
    d.aoCancelar = Apaga::Chave;
    d.aoExcluir = Apaga::Chave;
    return d;
}

}  // namespace

TF_Servico::TF_Servico(QWidget* owner)
    : cadastro::CadastroDeDescricao(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Servico",
                                   "Manutenção do Cadastro de Grupos de Serviços",
                                   {"select * from Servico Order By DESCRICAO", "SERVICO", {"DESCRICAO", "UM", "INDICE", "OP"},
                                    "GEN_SERVICO_ID", {"DESCRICAO"}})
{
    DBEdit3 = campo("UN", "DBEdit3", "UM", &Label3, "Label3");
    DBEdit4 = campo("INDICE (%)", "DBEdit4", "INDICE", &Label4, "Label4");
    DBEdit5 = campo("ES", "DBEdit5", "OP", &Label5, "Label5");
    // Only the name is edited here.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit4, DBEdit5, Label3, Label4, Label5})
        w->setVisible(false);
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
    cadastro::CadastroDeDescricao::bt_cancelaClick();
}

void TF_Servico::abrePesquisa() { kit::ui::runModal<TF_Pesqserv>(this, F_Pesqserv); }
