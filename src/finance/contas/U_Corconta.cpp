/*
 * Recomputes the stored balance of each account in the register, one account at a time.
 * BitBtn1Click first collects the codes from Qy_Contas, then for each one shows its cash-book rows
 * in the lower grid and calls correcoes::corrigeSaldo. A single operation spans the whole loop and
 * is concluded after the last account. Gauge1 counts accounts and Gauge2 follows the rows of the
 * current one.
 */
#include "finance/contas/U_Corconta.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/contas/Correcoes.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>

using kit::ui::named;

TF_Corconta* F_Corconta = nullptr;

TF_Corconta::TF_Corconta(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Corconta");
    setCaption(QStringLiteral("Utilitário Para Correção de Saldo das Contas."));
    // Both grids read through the window's own transaction, which the corrections also run under.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas, &Qy_Caixa});
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));
    Qy_Caixa.setSql(QStringLiteral("Select * From CAIXA Order By Codigo"));

    Ds_Contas = new kit::ui::DataSource(this, &Qy_Contas);
    Ds_Caixa = new kit::ui::DataSource(this, &Qy_Caixa);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(Ds_Contas);
    DBGrid1->setColumns({{"CONTA", "CONTA"}, {"BANCO", "BANCO"}, {"DESCRI", QStringLiteral("DESCRIÇÃO"), 160}, {"SALDO", "SALDO"}});
    DBGrid2 = new kit::ui::DBGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setDataSource(Ds_Caixa);
    DBGrid2->setColumns({{"BANCO", "BANCO"}, {"CONTA", "CONTA"}, {"RECUR", "RECURSO", 160}, {"DEBIT", QStringLiteral("DÉBITO")},
                         {"CREDI", QStringLiteral("CRÉDITO")}});
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    Gauge2 = named<kit::ui::GaugeBar>("Gauge2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({grow(DBGrid1), Gauge1, grow(DBGrid2), Gauge2, buttons({BitBtn1, BitBtn2})}));
    setTabOrder(BitBtn1, BitBtn2);
    kit::ui::onClick(BitBtn1, this, &TF_Corconta::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Corconta::BitBtn2Click);
}

TF_Corconta::~TF_Corconta()
{
    if (F_Corconta == this) F_Corconta = nullptr;
}

void TF_Corconta::FormShow()
{
    Qy_Contas.open();
    Qy_Caixa.open();
    BitBtn1->setFocus();
}

void TF_Corconta::FormClose()
{
    Qy_Contas.close();
    Qy_Caixa.close();
    // Runs after both queries are closed, and only if a transaction is still running.
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Corconta::BitBtn1Click()
{
    if (!Qy_Contas.active()) Qy_Contas.open();
    QStringList contas;
    // The codes are copied before any balance is touched, so the loop does not depend on the
    // grid's cursor, and their number is known for Gauge1: 3 accounts give a range of 0 to 3.
    for (Qy_Contas.first(); !Qy_Contas.eof(); Qy_Contas.next()) contas << Qy_Contas.fieldByName("CONTA").asString();
    Gauge1->setMinimum(0);
    Gauge1->setMaximum(static_cast<int>(contas.size()));
    Gauge1->setProgress(0);
    {
        // The inner block ends the operation before the accounts are read again below.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        for (const QString& conta : contas) {
            // The rows being summed, as the lower grid shows them.
            Qy_Caixa.close();
            // Replaces the full listing the window opened with, so the lower grid shows only this
            // account's rows.
            Qy_Caixa.setSql(QStringLiteral("Select * from Caixa Where CONTA = :CONTA"));
            Qy_Caixa.setParam("CONTA", conta);
            Qy_Caixa.open();
            const int linhas = Qy_Caixa.recordCount();
            Gauge2->setMinimum(0);
            Gauge2->setMaximum(linhas);
            correcoes::corrigeSaldo(op.transacao(), conta);
            // The balance is corrected by one call with no progress of its own, so this gauge goes
            // to its end in one step.
            Gauge2->setProgress(linhas);
            Gauge1->addProgress(1);
            // Lets the grid and the gauges repaint during the loop. User input is held back, so a
            // click on "&Sair" cannot close the window halfway through.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        // Reached only once every account has been processed, so the new balances are committed
        // together.
        op.conclui();
    }
    // The upper grid still holds the balances read before the correction; opening the query again
    // shows the new SALDO.
    Qy_Contas.close();
    Qy_Contas.open();
}

void TF_Corconta::BitBtn2Click() { close(); }
