#include "registries/U_Pedreiro.h"

#include "data/Rights.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"
#include "registries/U_Pesqped.h"

TF_Pedreiro* F_Pedreiro = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

constexpr int kPosInclui = 91;
constexpr int kPosAltera = 92;
constexpr int kPosExclui = 93;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::comDireitos(registro::Desenho::ficha(), kPosInclui, kPosAltera, kPosExclui);
    d.recusa = rights::kNaoAtuorizado;
    // Drawn on the server in the window's transaction at the save, so two
    // workstations never take one code and a row that cannot be written
    // gives its code back.
    d.contador = QStringLiteral("PEDREIRO");
    d.guardaCampos = true;
    return d;
}

}  // namespace

TF_Pedreiro::TF_Pedreiro(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Pedreiro",
                         "Manutenção do Cadastro de Mestres de Obras e Pedreiros",
                         {"select * from PEDREIRO", "PEDREIRO",
                          {"NOME", "ENDERECO", "CIDADE", "UF", "TELEFONE", "DTNAS", "DTLAN", "FUNCAO"}})
{
    DBEdit1 = campo("Código", "DBEdit1", "CODIGO");
    DBEdit8 = campo("Data", "DBEdit8", "DTLAN");
    DBEdit2 = campo("Nome", "DBEdit2", "NOME");
    DBEdit3 = campo("Endereço", "DBEdit3", "ENDERECO");
    DBEdit4 = campo("Cidade", "DBEdit4", "CIDADE");
    DBEdit5 = campo("UF", "DBEdit5", "UF");
    DBEdit6 = campo("Telefone", "DBEdit6", "TELEFONE");
    DBEdit7 = campo("Data de Nascimento", "DBEdit7", "DTNAS");
    DBEdit9 = campo("Função", "DBEdit9", "FUNCAO");
    DBEdit7->setDateMask(true);
    DBEdit8->setDateMask(true);

    DBEdit1->setEnabled(false);
    DBEdit8->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    guarda({DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit9});
}

TF_Pedreiro::~TF_Pedreiro()
{
    if (F_Pedreiro == this) F_Pedreiro = nullptr;
}

void TF_Pedreiro::bt_incluiClick()
{
    cadastro::Cadastro::bt_incluiClick();
    if (!Query1.isEditing()) return;
    Query1.fieldByName("DTLAN").setDate(kit::ui::today());
}

void TF_Pedreiro::abrePesquisa() { kit::ui::runModal<TF_Pesqped>(this, F_Pesqped); }
