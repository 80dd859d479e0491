/*
 * Maintains the expense chart on top of planos::JanelaPlano, adding filters, cost marks and
 * printing. The radio buttons and the check box rebuild Query1 through remontaLista, and the
 * report is given that same SQL, so it follows the filter on screen. BitBtn1 shows or hides a
 * second grid over Qy_Custo, where a double-click turns an account's cost mark on or off. Both
 * queries and the marking share IBTransaction1.
 */
#include "finance/contas/U_PlconD.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/contas/U_Relplano.h"
#include "kit/report/Report.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using kit::ui::named;

TF_PlconD* F_PlconD = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

const QString kMarcar = QStringLiteral("Marcar p/ Custos");
const QString kFechar = QStringLiteral("Fechar Custos");

// Both grids take the CL column from here, so the mark looks the same in each.
kit::ui::GridColumn colunaCusto()
{
    kit::ui::GridColumn cl("CL", "C.OP.");
    cl.alignment = Qt::AlignCenter;
    cl.color = Qt::red;
    cl.bold = true;
    return cl;
}

}  // namespace

TF_PlconD::TF_PlconD(QWidget* owner) : planos::JanelaPlano(owner, planos::Plano::Despesa, modoEdicaoDaUnidade)
{
    setObjectName("F_PlconD");
    setCaption("Manutenção do Plano de Contas");
    // The same list that sqlDaLista gives for the controls' starting state: all accounts, by
    // description.
    Query1.setSql("select * from TABDES Order By Descri");
    Query1.setGeneratorField("CODIGO", "GEN_TABDES_ID");
    DBGrid1->setColumns({{"PLCON", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO"}, colunaCusto()});

    // This query only reads; the marks are written by planos::marcaCusto, on the same transaction.
    data::somenteLeitura(IBTransaction1, {&Qy_Custo});
    Qy_Custo.setSql("Select * from TABDES Order By PLCON");
    Ds_Custo = new kit::ui::DataSource(this, &Qy_Custo);

    GroupBox1 = named<QGroupBox>("GroupBox1", this);
    RadioButton1 = named<QRadioButton>("RadioButton1", GroupBox1, "Totas as Contas");
    RadioButton2 = named<QRadioButton>("RadioButton2", GroupBox1, "Somente Marcadas  p/ Custo");
    RadioButton3 = named<QRadioButton>("RadioButton3", GroupBox1, "Somente Não Marcadas p/ Custos");
    CheckBox1 = named<QCheckBox>("CheckBox1", GroupBox1, "Ordenar Por Código");
    RadioButton1->setChecked(true);
    BitBtn1 = named<QPushButton>("BitBtn1", this, kMarcar);

    Panel1 = named<QWidget>("Panel1", this);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", Panel1);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setColumns({{"PLCON", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO"}, colunaCusto()});
    DBGrid2->setDataSource(Ds_Custo);
    Panel1->setVisible(false);

    bt_imprime = named<QToolButton>("bt_imprime", ToolBar1);
    bt_imprime->setText("&Imprimir");
    bt_imprime->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bt_imprime->setAutoRaise(true);
    // Beside the other commands that act on the list.
    static_cast<QBoxLayout*>(ToolBar1->layout())->insertWidget(3, bt_imprime);

    using namespace kit::ui::layout;
    kit::ui::layout::set(GroupBox1, column({RadioButton1, RadioButton2, RadioButton3, CheckBox1}));
    Panel1->setLayout(column({grow(DBGrid2)}));
    Panel1->layout()->setContentsMargins(0, 0, 0, 0);
    // Taken once, before anything is added: rowCount grows as widgets go in, and both the group
    // and the button are placed from this first free row.
    const int linha = gradePainel()->rowCount();
    gradePainel()->addWidget(GroupBox1, linha, 0, 1, 2);
    gradePainel()->addWidget(BitBtn1, linha + 1, 0, 1, 2);
    // The panel takes the width of the window, between the list and the toolbar.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, Panel1, 1);

    using kit::ui::onClick;
    onClick(RadioButton1, this, &TF_PlconD::RadioButton1Click);
    onClick(RadioButton2, this, &TF_PlconD::RadioButton2Click);
    onClick(RadioButton3, this, &TF_PlconD::RadioButton3Click);
    onClick(CheckBox1, this, &TF_PlconD::CheckBox1Click);
    onClick(BitBtn1, this, &TF_PlconD::BitBtn1Click);
    onClick(bt_imprime, this, &TF_PlconD::bt_imprimeClick);
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }, this); };
}

TF_PlconD::~TF_PlconD()
{
    // Qy_Custo is a member and is destroyed before the child widgets, so the grid and the data
    // source let go of it first.
    DBGrid2->setDataSource(nullptr);
    Ds_Custo->setDataSet(nullptr);
    if (F_PlconD == this) F_PlconD = nullptr;
}

// Marked accounts hold 'X' in CL and unmarked ones NULL. With "Somente Marcadas" and the order by
// code chosen, the result is: select * from TABDES where CL = 'X' Order By PLCON.
QString TF_PlconD::sqlDaLista() const
{
    QString sql = QStringLiteral("select * from TABDES");
    if (RadioButton2->isChecked()) sql += QStringLiteral(" where CL = 'X'");
    else if (RadioButton3->isChecked()) sql += QStringLiteral(" where CL IS NULL");
    sql += CheckBox1->isChecked() ? QStringLiteral(" Order By PLCON") : QStringLiteral(" Order By Descri");
    return sql;
}

// The query is closed before its SQL is replaced. The row that was current is not looked for again
// in the new list.
void TF_PlconD::remontaLista()
{
    Query1.close();
    Query1.setSql(sqlDaLista());
    Query1.open();
}

void TF_PlconD::RadioButton1Click() { remontaLista(); }
void TF_PlconD::RadioButton2Click() { remontaLista(); }
void TF_PlconD::RadioButton3Click() { remontaLista(); }
void TF_PlconD::CheckBox1Click() { remontaLista(); }

void TF_PlconD::DataSource1StateChange()
{
    planos::JanelaPlano::DataSource1StateChange();
    // Rebuilding the list or printing it would drop the row being edited.
    const bool editando = Query1.isEditing();
    bt_imprime->setEnabled(!editando);
    GroupBox1->setEnabled(!editando);
}

void TF_PlconD::BitBtn1Click()
{
    // isHidden tells the panel's own state; isVisible would also be false while the window itself
    // is not shown.
    if (!Panel1->isHidden()) {
        Panel1->setVisible(false);
        Qy_Custo.close();
        BitBtn1->setText(kMarcar);
        return;
    }
    Qy_Custo.open();
    Panel1->setVisible(true);
    BitBtn1->setText(kFechar);
}

void TF_PlconD::DBGrid2DblClick()
{
    if (!Qy_Custo.active() || Qy_Custo.isEmpty()) return;
    const int codigo = Qy_Custo.fieldByName("CODIGO").asInt();
    // An empty CL means unmarked, so the double-click asks for the opposite of what the row shows.
    const bool marcar = Qy_Custo.fieldByName("CL").asString().isEmpty();
    {
        // The inner block ends the operation before Qy_Custo is read again.
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        planos::marcaCusto(op.transacao(), codigo, marcar);
        op.conclui();
    }
    // Reopening brings in the new mark but loses the cursor, so the account is found again by the
    // code saved above.
    Qy_Custo.close();
    Qy_Custo.open();
    Qy_Custo.locate("CODIGO", codigo);
}

void TF_PlconD::bt_imprimeClick()
{
    // The report reads in the window's transaction and is a local object, gone once preview
    // returns.
    TF_Relplano relacao({&IBTransaction1, Query1.sqlText()}, this);
    relacao.QuickRep1.preview();
}

void TF_PlconD::exclui(kit::db::Transaction& tr, int codigo, const QVariantMap& lida)
{
    planos::excluiDespesa(tr, codigo, lida);
}
