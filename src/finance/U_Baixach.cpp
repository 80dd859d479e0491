/*
 * Runs the window that lists cheques and marks the current one as cleared, or takes the clearing
 * back. The list always comes from `consulta_`: leaving the second date replaces that query, and
 * "&Confirma" runs it again after a change. Reading and writing share IBTransaction1, with each
 * change wrapped in a data::Operacao. The data module must exist before the window is built, since
 * the constructor takes its connection from DM.
 */
#include "finance/U_Baixach.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QPushButton>

using kit::ui::named;

TF_Baixach* F_Baixach = nullptr;

TF_Baixach::TF_Baixach(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Baixach");
    setCaption(QStringLiteral("Baixa de Cheques (Compensados)"));
    kit::db::Connection* db = &DM->IBDatabase1;
    IBTransaction1.setDatabase(db);
    // Reads see the latest committed version of a row even while another user is changing it. A
    // write that meets such a lock fails at once instead of waiting.
    IBTransaction1.setParams({"read_committed", "rec_version", "nowait"});
    IBTransaction1.setDefaultAction(kit::db::EndAction::Rollback);
    Qy_Cheques.setDatabase(db);
    Qy_Cheques.setTransaction(&IBTransaction1);
    Qy_Cheques.setReadOnly(true);
    consulta_ = {QStringLiteral("Select * from Cheques Order By Data"), {}};

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    // Enter moves between fields in this window, so no button may claim that key for itself.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    DataSource1 = new kit::ui::DataSource(this, &Qy_Cheques);
    DataSource1->setAutoEdit(false);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    std::vector<kit::ui::GridColumn> colunas;
    for (const char* c : {"CODIGO", "CLIENTE", "BANCO", "N_BANCO", "AGENCIA", "CONTA", "EMITENTE", "DOCUMENTO", "DATA",
                          "PRED", "DTVEN", "VALOR", "DESTINO"})
        colunas.emplace_back(c, c);
    DBGrid1->setColumns(colunas);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("Vencimento:"), MaskEdit1), field(QStringLiteral("Até"), MaskEdit2), stretch(),
                       BitBtn1, BitBtn2}),
                  grow(DBGrid1),
              }));
    setTabOrder(MaskEdit1, MaskEdit2);
    setTabOrder(MaskEdit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setKeyPreviewMoves(KeyMoves::Enter);
    kit::ui::onExit(MaskEdit2, this, &TF_Baixach::MaskEdit2Exit);
    kit::ui::onClick(BitBtn1, this, &TF_Baixach::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Baixach::BitBtn2Click);
}

TF_Baixach::~TF_Baixach()
{
    // Clears the global only if it still points to this window, so that destroying another
    // instance leaves it alone.
    if (F_Baixach == this) F_Baixach = nullptr;
}

void TF_Baixach::FormShow()
{
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
    // On the first showing this is the whole table, although both dates say today; the period
    // takes effect when MaskEdit2 is left.
    cheques::abre(Qy_Cheques, consulta_);
    MaskEdit1->setFocus();
}

void TF_Baixach::FormClose()
{
    Qy_Cheques.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Baixach::MaskEdit2Exit()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    consulta_ = cheques::periodo(cheques::DataDe::Lancamento, p.de, p.ate, cheques::Estado::Todos, QStringLiteral("DATA"));
    cheques::abre(Qy_Cheques, consulta_);
}

void TF_Baixach::BitBtn1Click()
{
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
    const qint64 codigo = Qy_Cheques.fieldByName("CODIGO").asInteger();
    // The state in PRED decides the direction: a cleared cheque is reversed after a question, any
    // other is cleared without one.
    const bool baixado = cheques::baixado(Qy_Cheques.fieldByName("PRED").value());
    if (baixado && !kit::ui::prompts().confirmOkCancel(cheques::kConfirmaExtorno)) return;
    {
        // The inner block ends the operation before the list is read again. An error on the way
        // skips conclui and the reload.
        data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
        if (baixado) cheques::estornaCompensacao(op.transacao(), codigo);
        else cheques::compensa(op.transacao(), codigo);
        op.conclui();
    }
    cheques::abre(Qy_Cheques, consulta_);
    // Reopening loses the position, so the cheque is found again by the key saved before the
    // change.
    Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
}

void TF_Baixach::BitBtn2Click() { close(); }
