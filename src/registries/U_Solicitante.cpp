#include "registries/U_Solicitante.h"

#include "kit/ui/DataControls.h"

#include <QLabel>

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

TF_Solicitante::TF_Solicitante(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Solicitante", "Manutenção do Cadastro Contatos",
                         // Only a code left empty is drawn.
                         {"select * from SOLICITANTE", "SOLICITANTE", {"DATA_CADASTRO", "NOME"}, "GEN_SOLICITANTE_ID",
                          {"DATA_CADASTRO", "NOME"}})
{
    DBEdit1 = campo("CÓDIGO", "DBEdit1", "CODIGO", &Label1, "Label1");
    DBEdit3 = campo("DATA_CADASTRO", "DBEdit3", "DATA_CADASTRO", &Label3, "Label3");
    DBEdit4 = campo("NOME", "DBEdit4", "NOME", &Label4, "Label4");
    campoInicial = DBEdit3;
}

TF_Solicitante::~TF_Solicitante()
{
    if (F_Solicitante == this) F_Solicitante = nullptr;
}

void TF_Solicitante::FormShow()
{
    cadastro::Cadastro::FormShow();
    // Available from the opening; once an include, alter, delete or cancel
    // has disabled them they stay so, as there is no search to enable them.
    habilitaAlteraExclui(true);
}
