#include "app/U_Empresa.h"

#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QToolButton>

using kit::db::FieldType;

TF_Empresa* F_Empresa = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

// Of the eight edited columns, only those changed in an edit are written:
// the others are filled outside the program, and a column saved meanwhile
// at another workstation keeps what it holds.
registro::Tabela tabela()
{
    return {"Select * from Empresa", "EMPRESA", {"ENDERECO", "BAIRRO", "CIDADE", "ESTADO", "CEP", "TELEFONE", "EMAIL", "SITE"}};
}

}  // namespace

TF_Empresa::TF_Empresa(QWidget* owner)
    : registro::ManutencaoDeLinhaUnica(owner, modoEdicaoDaUnidade, KeyMoves::EnterDownUp, "F_Empresa",
                                       "Manutenção de Dados da Empresa", tabela()),
      Qy_Empresa(Query1), Ds_Param(DataSource1)
{
    // The fields edit the row directly.
    Ds_Param->setAutoEdit(true);

    Qy_Empresa.declareField("CODIGO", FieldType::Integer);
    Qy_Empresa.declareField("ENDERECO", FieldType::Text, 40);
    Qy_Empresa.declareField("BAIRRO", FieldType::Text, 30);
    Qy_Empresa.declareField("CIDADE", FieldType::Text, 30);
    Qy_Empresa.declareField("ESTADO", FieldType::Text, 2);
    Qy_Empresa.declareField("CEP", FieldType::Text, 10);
    Qy_Empresa.declareField("TELEFONE", FieldType::Text, 30);
    Qy_Empresa.declareField("EMAIL", FieldType::Text, 40);
    Qy_Empresa.declareField("SITE", FieldType::Text, 40);

    using kit::ui::DBEdit;
    auto campo = [this](const char* nome, const char* coluna) {
        auto* e = kit::ui::bound<DBEdit>(nome, Ds_Param, coluna);
        adicionaCampo(QString::fromLatin1(coluna), e);
        return e;
    };
    DBEdit1 = campo("DBEdit1", "ENDERECO");
    DBEdit2 = campo("DBEdit2", "BAIRRO");
    DBEdit3 = campo("DBEdit3", "CIDADE");
    DBEdit4 = campo("DBEdit4", "ESTADO");
    DBEdit5 = campo("DBEdit5", "CEP");
    DBEdit6 = campo("DBEdit6", "TELEFONE");
    DBEdit7 = campo("DBEdit7", "EMAIL");
    DBEdit8 = campo("DBEdit8", "SITE");
    // The address, e-mail and site hold up to 40 characters.
    for (DBEdit* e : {DBEdit1, DBEdit7, DBEdit8}) e->setMinimumWidth(kit::ui::widthForCapitals(*e, 40));
    campoInicial = DBEdit1;

    bt_alterar->setEnabled(true);
    bt_grava->setEnabled(false);
    bt_sair->setEnabled(true);
}

TF_Empresa::~TF_Empresa()
{
    if (F_Empresa == this) F_Empresa = nullptr;
}

void TF_Empresa::FormShow()
{
    registro::ManutencaoDeLinhaUnica::FormShow();
    focaBarra();
}

void TF_Empresa::bt_alterarClick()
{
    abreSeFechada();
    // The row is made outside the program; an empty table has nothing to
    // correct, and a row started here could not be written.
    if (Qy_Empresa.state() == kit::db::DatasetState::Insert || (!Qy_Empresa.isEditing() && Qy_Empresa.isEmpty())) {
        kit::ui::prompts().message(kEmpresaSemDados);
        return;
    }
    bt_alterar->setEnabled(false);
    bt_grava->setEnabled(true);
    registro::ManutencaoDeLinhaUnica::bt_alterarClick();
}

void TF_Empresa::bt_gravaClick()
{
    bt_alterar->setEnabled(true);
    bt_grava->setEnabled(false);
    registro::ManutencaoDeLinhaUnica::bt_gravaClick();
}
