/*
 * Shows one query in a read-only grid: the constructor ties query, data source and grid together,
 * FormShow opens the query, and FormClose closes it and rolls back the transaction if it is still
 * active. Nothing is read before the window is shown, and each showing reads the accounts afresh.
 */
#include "finance/contas/U_Disponibilidade.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QPushButton>

using kit::ui::named;

TF_Disponibilidade* F_Disponibilidade = nullptr;

TF_Disponibilidade::TF_Disponibilidade(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Disponibilidade");
    setCaption("Disponibilidades das Contas");
    // The query runs in the window's own transaction, which ends in a rollback because there is
    // nothing here to commit.
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas});
    Qy_Contas.setReadOnly(true);
    Qy_Contas.setSql("Select * from Contas Order By Conta");
    Ds_Contas = new kit::ui::DataSource(this, &Qy_Contas);

    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    kit::ui::GridColumn saldo("SALDO", "SALDO");
    saldo.displayFormat = "##########,0.00";
    DBGrid1->setColumns({{"CONTA", "CONTA"},
                         {"BANCO", "BANCO"},
                         {"DESCRI", "DESCRIÇÃO"},
                         {"AGENCIA", "AGÊNCIA"},
                         {"TITUL", "TITULAR"},
                         saldo,
                         {"RECUR", "RECURSO"}});
    DBGrid1->setDataSource(Ds_Contas);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Sair");

    using namespace kit::ui::layout;
    set(this, column({grow(DBGrid1), buttons({BitBtn1})}));
    resize(760, 360);

    kit::ui::onClick(BitBtn1, this, &TF_Disponibilidade::BitBtn1Click);
}

TF_Disponibilidade::~TF_Disponibilidade()
{
    // Qy_Contas is a member and is destroyed before the child widgets are, so the grid and the
    // data source are detached first; otherwise they would outlive the query they point to.
    DBGrid1->setDataSource(nullptr);
    Ds_Contas->setDataSet(nullptr);
    if (F_Disponibilidade == this) F_Disponibilidade = nullptr;
}

void TF_Disponibilidade::FormShow()
{
    centerOnScreen();
    Qy_Contas.open();
}

void TF_Disponibilidade::FormClose()
{
    Qy_Contas.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Disponibilidade::BitBtn1Click() { close(); }
