/*
 * Configures the ManutencaoCadastro base window for the TABDESH table, leaving the general work of
 * showing, altering and saving to the base handlers. Its own addition is two Sim/Não pairs for
 * PLCON and PLCONC, which are not bound to the data source. bt_alterarClick sets them from the
 * row, and aoConfirmarGravacao writes them into it.
 */
#include "finance/receber/U_fpgto.h"

#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Named.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QWidget>

using registro::Apaga;

TF_Fpgto* F_Fpgto = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.posInclui = 29;
    d.posAltera = 30;
    d.posExclui = 31;
    d.guardaCampos = true;
    d.comPesquisa = false;
    d.aoMostrar = Apaga::ChaveEPrimeiro;
    d.aoGravar = Apaga::ChaveEPrimeiro;
    d.aoExcluir = Apaga::ChaveEPrimeiro;
    return d;
}

// Stands for "Sim" in PLCON and PLCONC. It is compared exactly, so a lower-case x reads as "Não".
const QString kMarca = QStringLiteral("X");

}  // namespace

TF_Fpgto::TF_Fpgto(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Fpgto");
    setCaption(QStringLiteral("Manutenção do Cadastro de Formas de Pagamentos"));

    Query1.setSql(QStringLiteral("select * from TABDESH Order By CODIGO"));
    kit::db::TableStatements tabela;
    tabela.table = QStringLiteral("TABDESH");
    tabela.columns = QStringList{"PLCON", "PLCONH", "PLCONC", "DESCRI"};
    Query1.setTableStatements(tabela);
    // The code comes from the generator rather than from typing.
    Query1.setGeneratorField("CODIGO", "GEN_TABDESH_ID");

    DBEdit1 = kit::ui::bound<kit::ui::DBEdit>("DBEdit1", DataSource1, "CODIGO");
    DBEdit1->setEnabled(false);
    DBEdit2 = kit::ui::bound<kit::ui::DBEdit>("DBEdit2", DataSource1, "DESCRI");
    DBEdit2->setEnabled(false);
    adicionaCampo(QStringLiteral("CÓDIGO"), DBEdit1, "Label1");
    adicionaCampo(QStringLiteral("DESCRIÇÃO"), DBEdit2, "Label2");

    // Each pair is a choice of its own.
    auto par = [this](const char* sim, const char* nao, QRadioButton*& rSim, QRadioButton*& rNao, QButtonGroup*& grupo) {
        // Builds one pair inside its own widget, hands the buttons and their group back through
        // the reference parameters, and returns the widget so that adicionaCampo can place it as a
        // single field.
        auto* caixa = new QWidget(Painel1);
        auto* l = new QHBoxLayout(caixa);
        l->setContentsMargins(0, 0, 0, 0);
        rSim = kit::ui::named<QRadioButton>(sim, caixa, "Sim");
        rNao = kit::ui::named<QRadioButton>(nao, caixa, "Não");
        l->addWidget(rSim);
        l->addWidget(rNao);
        l->addStretch();
        grupo = new QButtonGroup(this);
        grupo->addButton(rSim);
        grupo->addButton(rNao);
        // A pair stands on "Não" until someone chooses or a row is altered, so it is never without
        // an answer.
        rNao->setChecked(true);
        return caixa;
    };
    adicionaCampo(QStringLiteral("A Vista:"), par("RadioButton1", "RadioButton2", RadioButton1, RadioButton2, aVista_),
                  "Label3");
    adicionaCampo(QStringLiteral("Cad.Ch."), par("RadioButton3", "RadioButton4", RadioButton3, RadioButton4, cadCh_),
                  "Label4");
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = {DBEdit2};

    // The grid shows the stored mark itself, not the words "Sim" and "Não" of the pairs.
    kit::ui::GridColumn aVista("PLCON", "A VISTA");
    aVista.alignment = Qt::AlignCenter;
    kit::ui::GridColumn cadCh("PLCONC", "CAD.CH.");
    cadCh.alignment = Qt::AlignCenter;
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO"}, aVista, cadCh});
}

TF_Fpgto::~TF_Fpgto()
{
    if (F_Fpgto == this) F_Fpgto = nullptr;
}

void TF_Fpgto::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    // Comes after the base FormShow, so that this setting is the one that stands.
    habilitaAlteraExclui(true);
}

void TF_Fpgto::bt_gravaClick()
{
    registro::ManutencaoCadastro::bt_gravaClick();
    // A query still in editing after the base handler means the record was not finished, and the
    // buttons are then left as they are.
    if (!Query1.isEditing()) habilitaAlteraExclui(true);
}

void TF_Fpgto::bt_alterarClick()
{
    registro::ManutencaoCadastro::bt_alterarClick();
    // The base handler may return without having opened the row for editing; the pairs are then
    // left alone.
    if (Query1.state() != kit::db::DatasetState::Edit) return;
    // The row's own marks, so that a save without touching them keeps them.
    (Query1.fieldByName("PLCON").asString() == kMarca ? RadioButton1 : RadioButton2)->setChecked(true);
    (Query1.fieldByName("PLCONC").asString() == kMarca ? RadioButton3 : RadioButton4)->setChecked(true);
}

// The reverse of bt_alterarClick: "Sim" becomes X and "Não" null, while on reading X gives "Sim"
// and anything else, null included, gives "Não".
void TF_Fpgto::aoConfirmarGravacao()
{
    // "Não" is stored as null, as the lists of the sale windows read it.
    Query1.fieldByName("PLCON").setValue(RadioButton1->isChecked() ? QVariant(kMarca) : QVariant());
    Query1.fieldByName("PLCONC").setValue(RadioButton3->isChecked() ? QVariant(kMarca) : QVariant());
}
