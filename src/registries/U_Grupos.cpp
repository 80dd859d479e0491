#include "registries/U_Grupos.h"

#include "registries/U_Pesqgru.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

TF_Grupos* F_Grupos = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::listaQueApaga(8, 14, 20);
    d.guardaCampos = true;
    d.aoCancelar = registro::Apaga::ChaveEPrimeiro;
    // The window has an Enter handler, but the form does not preview keys:
    // it never acts while a control has the focus.
    d.teclas = kit::ui::Form::KeyMoves::None;
    return d;
}

cadastro::Tabela tabela()
{
    cadastro::Tabela t{"select * from Grupos Order By Descricao", "GRUPOS", {"DESCRICAO"}, "GEN_GRUPOS_ID", {"DESCRICAO"}};
    t.alteraveis = QStringList{"CODIGO", "DESCRICAO"};
    return t;
}

}  // namespace

TF_Grupos::TF_Grupos(QWidget* owner)
    : cadastro::CadastroDeDescricao(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Grupos",
                                   "Manutenção do Cadastro de Grupos de Produtos", tabela())
{
}

TF_Grupos::~TF_Grupos()
{
    if (F_Grupos == this) F_Grupos = nullptr;
}

void TF_Grupos::bt_gravaClick()
{
    cadastro::CadastroDeDescricao::bt_gravaClick();
    // A save carried out ends the include or alteration.
    if (!Query1.isEditing()) ModoEdicao.clear();
}

void TF_Grupos::bt_cancelaClick()
{
    ModoEdicao.clear();
    cadastro::CadastroDeDescricao::bt_cancelaClick();
}

void TF_Grupos::abrePesquisa() { kit::ui::runModal<TF_Pesqgru>(this, F_Pesqgru); }
