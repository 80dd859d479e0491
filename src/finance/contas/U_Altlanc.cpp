/*
 * Shows the cash book in a read-only grid, ordered by posting date and then by code. The
 * constructor ties Qy_Caixa to a transaction that ends in rollback and gives lancamentos_ the
 * order and the columns. FormShow then opens the list through lancamentos_, and FormClose closes
 * the query before it ends the transaction.
 */
#include "finance/contas/U_Altlanc.h"

#include "data/Ligacao.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

TF_Altlanc* F_Altlanc = nullptr;

TF_Altlanc::TF_Altlanc(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Ultimos Lançamentos"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Caixa}, data::Acesso::Leitura);
    // Only the columns the grid shows; rows of one day in the order they
    // were posted, so the last row is the latest posting.
    lancamentos_.ordenadaPor({QStringLiteral("DTLAN"), QStringLiteral("CODIGO")},
                             QStringLiteral("CODIGO, CONTA, DTLAN, HIST1, DEBIT, CREDI"));

    Ds_Caixa = new kit::ui::DataSource(this, &Qy_Caixa);
    DBGrid1 = kit::ui::named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setDataSource(Ds_Caixa);
    // Both amounts share one format, so 1234.5 shows with two decimals in either column.
    kit::ui::GridColumn debito("DEBIT", "DEBITO"), credito("CREDI", "CREDITO");
    debito.displayFormat = credito.displayFormat = QStringLiteral("#########,0.00");
    DBGrid1->setColumns({{"CONTA", "CONTA"}, {"DTLAN", "DATA"}, {"HIST1", "HISTORICO"}, debito, credito});
    DBGrid1->onDblClick = [this] { DBGrid1DblClick(); };
    lancamentos_.vigia(DBGrid1);

    using namespace kit::ui::layout;
    set(this, column({grow(DBGrid1)}));
    resize(640, 420);
}

TF_Altlanc::~TF_Altlanc() = default;

void TF_Altlanc::FormShow()
{
    lancamentos_.abre(QStringLiteral("CAIXA"), {}, QStringLiteral("DTLAN, CODIGO"), {}, true, true);
}

void TF_Altlanc::FormClose()
{
    Qy_Caixa.close();
    // Nothing was written, so the rollback merely ends the read; the test covers a close with no
    // transaction running.
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Altlanc::DBGrid1DblClick() { close(); }
