/*
 * Shows the sale items in a read-only grid and, on request, runs the correction of the seller
 * names. The query is open for as long as the form is shown, and the correction works through the
 * same transaction the grid reads from. After it the query is opened again, since the rows already
 * fetched still carry the old names.
 */
#include "orders/U_Corfun.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "orders/CorrecaoVendedor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kit::ui::named;

TF_Corfun* F_Corfun = nullptr;

TF_Corfun::TF_Corfun(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Corfun");
    setCaption("Atualização do Vendedor no Arquivos de Movimento");
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Movimento1});
    Qy_Movimento1.setReadOnly(true);
    Qy_Movimento1.setSql("Select * from Movimento1");

    auto* root = new QVBoxLayout(this);
    DataSource1 = new kit::ui::DataSource(this, &Qy_Movimento1);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"DATA", "DATA", 90}, {"VENDEDOR", "VENDEDOR", 200}, {"DESCRICAO", "DESCRIÇÃO", 320}});
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    BitBtn1 = named<QPushButton>("BitBtn1", this, QStringLiteral("Executar"));
    BitBtn2 = named<QPushButton>("BitBtn2", this, QStringLiteral("Sair"));
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    kit::ui::onClick(BitBtn1, this, &TF_Corfun::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, [this] { close(); });
}

TF_Corfun::~TF_Corfun()
{
    // The data source is a child of the form and is destroyed after the form's own members, the
    // query among them, so it is detached while the query still exists.
    DataSource1->setDataSet(nullptr);
    if (F_Corfun == this) F_Corfun = nullptr;
}

void TF_Corfun::FormShow()
{
    centerOnScreen();
    Qy_Movimento1.open();
}

void TF_Corfun::FormClose() { Qy_Movimento1.close(); }

void TF_Corfun::BitBtn1Click()
{
    {
        // The inner block ends the operation before the grid is read again. If the correction
        // throws, conclui() is not reached and the reload below is skipped.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        orders::corrigeVendedores(IBTransaction1);
        op.conclui();
    }
    // The grid shows the names as they now stand.
    const int linha = Qy_Movimento1.recNo();
    Qy_Movimento1.close();
    Qy_Movimento1.open();
    // Keeps the cursor near its former row: with 35 rows left, a former row 40 becomes 35, and a
    // former 0 becomes 1. An empty result has no row to go to.
    if (!Qy_Movimento1.isEmpty()) Qy_Movimento1.setRecNo(qMin(qMax(linha, 1), Qy_Movimento1.recordCount()));
}
