#include "registries/U_Pedreiro.h"

#include "data/Rights.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"
#include "registries/U_Pesqped.h"

using kit::db::FieldType;
using kit::ui::DBEdit;

TF_Pedreiro* F_Pedreiro = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

constexpr int kPosInclui = 91;
constexpr int kPosAltera = 92;
constexpr int kPosExclui = 93;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::ficha();
    d.posInclui = kPosInclui;
    d.posAltera = kPosAltera;
    d.posExclui = kPosExclui;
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
    : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Pedreiro");
    setCaption("Manutenção do Cadastro de Mestres de Obras e Pedreiros");

    Query1.setSql("select * from PEDREIRO");
    kit::db::TableStatements tabela;
    tabela.table = "PEDREIRO";
    tabela.columns = QStringList{"NOME", "ENDERECO", "CIDADE", "UF", "TELEFONE", "DTNAS", "DTLAN", "FUNCAO"};
    Query1.setTableStatements(tabela);

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit2 = campo("DBEdit2", "NOME");
    DBEdit3 = campo("DBEdit3", "ENDERECO");
    DBEdit4 = campo("DBEdit4", "CIDADE");
    DBEdit5 = campo("DBEdit5", "UF");
    DBEdit6 = campo("DBEdit6", "TELEFONE");
    DBEdit7 = campo("DBEdit7", "DTNAS");
    DBEdit8 = campo("DBEdit8", "DTLAN");
    DBEdit9 = campo("DBEdit9", "FUNCAO");

    adicionaCampo("Código", DBEdit1);
    adicionaCampo("Data", DBEdit8);
    adicionaCampo("Nome", DBEdit2);
    adicionaCampo("Endereço", DBEdit3);
    adicionaCampo("Cidade", DBEdit4);
    adicionaCampo("UF", DBEdit5);
    adicionaCampo("Telefone", DBEdit6);
    adicionaCampo("Data de Nascimento", DBEdit7);
    adicionaCampo("Função", DBEdit9);
    DBEdit7->setDateMask(true);
    DBEdit8->setDateMask(true);

    DBEdit1->setEnabled(false);
    DBEdit8->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = {DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit9};
    for (QWidget* w : camposGuardados) w->setEnabled(false);
}

TF_Pedreiro::~TF_Pedreiro()
{
    if (F_Pedreiro == this) F_Pedreiro = nullptr;
}

void TF_Pedreiro::bt_incluiClick()
{
    registro::ManutencaoCadastro::bt_incluiClick();
    if (!Query1.isEditing()) return;
    Query1.fieldByName("DTLAN").setDate(kit::ui::today());
}

void TF_Pedreiro::abrePesquisa() { kit::ui::runModal<TF_Pesqped>(this, F_Pesqped); }
