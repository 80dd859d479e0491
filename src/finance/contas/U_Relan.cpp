/*
 * Lets the user pick a period, a condition and at most one client or supplier, then prints the
 * matching entries. The condition decides which search group is enabled; each group searches again
 * as its text changes, and the current grid row, not the typed text, is what the printout takes.
 * opcoes turns the controls into relan::Opcoes, then BitBtn1Click adds the period, has the work
 * rows written and previews the report on the same transaction, which the two search queries are
 * linked to as well.
 */
#include "finance/contas/U_Relan.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "finance/contas/U_Relan1.h"
#include "forms/Pesquisa.h"
#include "forms/Relatorio.h"
#include "kit/report/Preview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Relan* F_Relan = nullptr;

namespace {

// Reruns a name search with the text anywhere in the name: typing sil binds %SIL%, which matches
// because the statements upper-case the column as well. An empty text binds %%, so every row whose
// name is not null comes back. The statement passed in has to call its parameter N.
void busca(kit::db::Query& q, const QString& sql, const QString& texto)
{
    q.close();
    q.setSql(sql);
    q.setParam("N", QStringLiteral("%") + texto.toUpper() + QStringLiteral("%"));
    q.open();
    if (q.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

}  // namespace

TF_Relan::TF_Relan(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relan");
    setCaption(QStringLiteral("Relação de Lançamentos de Créditos e Débitos"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Clientes, &Qy_Fornecedores});
    Qy_Clientes.setSql(QStringLiteral("Select * from CLIENTES"));
    Qy_Fornecedores.setSql(QStringLiteral("Select * from FORNECEDORES"));

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Crédito");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Débito");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Crédito/Débito");
    auto* g = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        g->addButton(r);
        kit::ui::onClick(r, this, &TF_Relan::CondicaoClick);
    }
    RadioButton3->setChecked(true);

    GroupBox1 = named<QGroupBox>("GroupBox1", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", GroupBox1, "Por Cliente");
    Edit1 = named<QLineEdit>("Edit1", GroupBox1);
    Ds_Clientes = new kit::ui::DataSource(this, &Qy_Clientes);
    DBGrid1 = new kit::ui::DBGrid(GroupBox1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Clientes);
    DBGrid1->setColumns({{"CLI_NOME", "NOME", 260}});
    GroupBox2 = named<QGroupBox>("GroupBox2", this);
    CheckBox2 = named<QCheckBox>("CheckBox2", GroupBox2, "Por Fornecedor");
    Edit2 = named<QLineEdit>("Edit2", GroupBox2);
    Ds_Fornecedores = new kit::ui::DataSource(this, &Qy_Fornecedores);
    DBGrid2 = new kit::ui::DBGrid(GroupBox2);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setDataSource(Ds_Fornecedores);
    DBGrid2->setColumns({{"RAZAO", "NOME", 260}});
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Imprimir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    // Enter moves from field to field here, so no button may take it as Qt's auto-default buttons
    // do in a dialog.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    GroupBox1->setLayout(column({CheckBox1, Edit1, grow(DBGrid1)}));
    GroupBox2->setLayout(column({CheckBox2, Edit2, grow(DBGrid2)}));
    set(this, column({
                  row({field(QStringLiteral(" Período "), MaskEdit1), field(QStringLiteral("Até"), MaskEdit2), stretch()}),
                  row({new QLabel(QStringLiteral("Condição"), this), RadioButton1, RadioButton2, RadioButton3, stretch()}),
                  row({grow(GroupBox1), grow(GroupBox2)}),
                  buttons({BitBtn1, BitBtn2}),
              }));
    QWidget* ordem[] = {MaskEdit1, MaskEdit2, RadioButton1, RadioButton2, RadioButton3, CheckBox1, Edit1, DBGrid1,
                        CheckBox2, Edit2, DBGrid2, BitBtn1, BitBtn2};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);
    kit::ui::onClick(CheckBox1, this, &TF_Relan::CheckBox1Click);
    kit::ui::onClick(CheckBox2, this, &TF_Relan::CheckBox2Click);
    kit::ui::onChange(Edit1, this, &TF_Relan::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Relan::Edit2Change);
    kit::ui::onClick(BitBtn1, this, &TF_Relan::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Relan::BitBtn2Click);
    GroupBox1->setEnabled(false);
    GroupBox2->setEnabled(false);
    // A disabled group disables its children, yet Qt keeps a child's own disabled state when the
    // group comes back: Edit1 and Edit2 stay closed until their box is ticked, while the grids
    // open with the group.
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
}

TF_Relan::~TF_Relan()
{
    if (F_Relan == this) F_Relan = nullptr;
}

void TF_Relan::FormShow()
{
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
    Qy_Clientes.open();
    Qy_Fornecedores.open();
    MaskEdit1->setFocus();
}

void TF_Relan::FormClose()
{
    Qy_Clientes.close();
    Qy_Fornecedores.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Keeps at most one filter in force. Going from credit with a ticked client box to debit disables
// the client group, clears its box and closes Edit1; the supplier group opens with its box
// unticked. The two handlers are called directly, so the text fields follow the boxes without
// relying on setChecked to trigger them.
void TF_Relan::CondicaoClick()
{
    GroupBox1->setEnabled(RadioButton1->isChecked());
    GroupBox2->setEnabled(RadioButton2->isChecked());
    if (!RadioButton1->isChecked()) CheckBox1->setChecked(false);
    if (!RadioButton2->isChecked()) CheckBox2->setChecked(false);
    CheckBox1Click();
    CheckBox2Click();
}

void TF_Relan::CheckBox1Click() { Edit1->setEnabled(CheckBox1->isChecked()); }
void TF_Relan::CheckBox2Click() { Edit2->setEnabled(CheckBox2->isChecked()); }

void TF_Relan::Edit1Change()
{
    busca(Qy_Clientes, QStringLiteral("SELECT * FROM CLIENTES WHERE UPPER(Cli_Nome) LIKE :N Order By CLI_NOME"), Edit1->text());
}

void TF_Relan::Edit2Change()
{
    busca(Qy_Fornecedores, QStringLiteral("SELECT * FROM FORNECEDORES WHERE UPPER(RAZAO) LIKE :N Order By RAZAO"), Edit2->text());
}

// Takes the filter from the grid's current row, so a ticked box over an empty result leaves the
// client or supplier unset, and BitBtn1Click tests for that. The period is not filled here; the
// caller sets de and ate.
relan::Opcoes TF_Relan::opcoes()
{
    relan::Opcoes o;
    o.condicao = RadioButton1->isChecked()   ? relan::Condicao::Credito
                 : RadioButton2->isChecked() ? relan::Condicao::Debito
                                             : relan::Condicao::CreditoDebito;
    if (CheckBox1->isChecked() && Qy_Clientes.active() && !Qy_Clientes.isEmpty())
        o.cliente = Qy_Clientes.fieldByName("CLI_NUMERO").asInt();
    if (CheckBox2->isChecked() && Qy_Fornecedores.active() && !Qy_Fornecedores.isEmpty())
        o.fornecedor = Qy_Fornecedores.fieldByName("CODIGO").asInt();
    return o;
}

void TF_Relan::BitBtn1Click()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    relan::Opcoes o = opcoes();
    o.de = p.de;
    o.ate = p.ate;
    // Tested before the operation starts, so a refusal leaves nothing begun. Without the test, a
    // ticked box with no row would reach grava looking just like an unticked one.
    if (CheckBox1->isChecked() && !o.cliente) data::recusa(QStringLiteral("Escolha o cliente."));
    if (CheckBox2->isChecked() && !o.fornecedor) data::recusa(QStringLiteral("Escolha o fornecedor."));
    // The work rows are written and the printout reads the entries as it
    // lays its pages out (also again while its preview is open), in one
    // operation that lasts as long: a failure on the way leaves no work row.
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
    if (relan::grava(op.transacao(), data::sessao().copia, o) == 0) {
        // The operation is finished before the message, so it is not held while the user reads.
        op.conclui();
        kit::ui::prompts().message(relan::kSemDados);
        return;
    }
    QString subtitulo;
    // CondicaoClick keeps the two filters from being set together, so the order of these tests
    // does not matter. Client 12 gives "Cliente : 12 - " and the name; without a filter the line
    // stays empty.
    if (o.cliente)
        subtitulo = QStringLiteral("Cliente : ") + QString::number(*o.cliente) + QStringLiteral(" - ") +
                    Qy_Clientes.fieldByName("CLI_NOME").asString();
    else if (o.fornecedor)
        subtitulo = QStringLiteral("Fornecedor : ") + QString::number(*o.fornecedor) + QStringLiteral(" - ") +
                    Qy_Fornecedores.fieldByName("RAZAO").asString();
    {
        // The inner block destroys the report, which reads through op's transaction, before
        // conclui ends the operation.
        TF_Relan1 relatorio(op.transacao(), o, relan::titulo(o.condicao, MaskEdit1->text(), MaskEdit2->text()),
                            subtitulo, this);
        relatorio.QuickRep1.preview();
    }
    op.conclui();
}

void TF_Relan::BitBtn2Click() { close(); }
