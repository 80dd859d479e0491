#include "registries/U_Ambientes.h"

#include "registries/U_Pesqamb.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

using registro::Apaga;

TF_Ambientes* F_Ambientes = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::listaQueApaga(29, 30, 31);
    d.guardaCampos = true;
    // A cancel leaves the edits showing the row.
    d.aoCancelar = Apaga::Nada;
    // The form does not preview keys: Enter moves nothing.
    d.teclas = kit::ui::Form::KeyMoves::None;
    return d;
}

}  // namespace

TF_Ambientes::TF_Ambientes(QWidget* owner)
    : cadastro::CadastroDeDescricao(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Ambientes",
                                   "Manutenção de Modalidades de Marketing",
                                   {"select * from Ambientes Order By DESCRICAO", "AMBIENTES", {"DESCRICAO"},
                                    "GEN_AMBIENTES_ID", {"DESCRICAO"}})
{
}

TF_Ambientes::~TF_Ambientes()
{
    if (F_Ambientes == this) F_Ambientes = nullptr;
}

void TF_Ambientes::abrePesquisa() { kit::ui::runModal<TF_Pesqamb>(this, F_Pesqamb); }
