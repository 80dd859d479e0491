/*
 * Lists received cheques by entry date and switches the current one between in hand and cleared.
 * Leaving the second date field builds a new list from both dates. The confirm button then passes
 * two opposite functions to passaOuEstorna, which uses the one that fits the cheque.
 */
#include "finance/cheques/U_Baixach.h"

#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QPushButton>

using kit::ui::named;

TF_Baixach* F_Baixach = nullptr;

TF_Baixach::TF_Baixach(QWidget* owner)
    : JanelaCheques(owner, QStringLiteral("F_Baixach"), QStringLiteral("Baixa de Cheques (Compensados)"))
{
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    criaGrade(cheques::colunas({"CODIGO", "CLIENTE", "BANCO", "N_BANCO", "AGENCIA", "CONTA", "EMITENTE", "DOCUMENTO",
                                "DATA", "PRED", "DTVEN", "VALOR", "DESTINO"}));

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
    // Another window may have taken over the global by now, so it is emptied only when it still
    // points here.
    if (F_Baixach == this) F_Baixach = nullptr;
}

void TF_Baixach::FormShow()
{
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
    // The list opens with the query already held in consulta_; today's dates set above do not
    // filter it until MaskEdit2 is left.
    lista(consulta_);
    MaskEdit1->setFocus();
}

void TF_Baixach::MaskEdit2Exit()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    // Both states are asked for because the one button works both ways: a cheque already marked
    // has to be listed before it can be taken back.
    lista(cheques::periodo(cheques::DataDe::Lancamento, p.de, p.ate, cheques::Estado::Todos, QStringLiteral("DATA")));
}

void TF_Baixach::BitBtn1Click() { passaOuEstorna(BitBtn1, &cheques::compensa, &cheques::estornaCompensacao); }

void TF_Baixach::BitBtn2Click() { close(); }
