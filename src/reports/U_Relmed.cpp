/*
 * Asks for a measurer and a period and previews the production orders with their commission. The
 * print click reads everything into a plain structure, concludes the operation and only then
 * builds the printout.
 */
#include "reports/U_Relmed.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/ProducaoMedidor.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relmed1.h"

#include <QLabel>
#include <QPushButton>

TF_Relmed* F_Relmed = nullptr;

TF_Relmed::TF_Relmed(QWidget* owner)
    : JanelaPeriodoPessoa(owner, "F_Relmed", "Relatório de Produção por Medidor",
                          {"Medidor", &reports::nomeDoFuncionario, reports::kVendedorNaoLocalizado})
{
    monta();
}

TF_Relmed::~TF_Relmed()
{
    if (F_Relmed == this) F_Relmed = nullptr;
}

void TF_Relmed::FormShow()
{
    JanelaPeriodoPessoa::FormShow();
    // Done after the base's FormShow so that today's date is what remains in the first field.
    MaskEdit1->setDate(kit::ui::today());
}

void TF_Relmed::SpeedButton1Click()
{
    OrigemPesqVen = "2";
    kit::ui::runModal<TF_Pesqven>(this, F_Pesqven);
}

void TF_Relmed::BitBtn1Click()
{
    exigePeriodo(kDataInvalidaRelmed);
    data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
    // The measurer is looked up by the name shown in Label4, not by the typed code, so that label
    // must be filled before printing.
    const reports::ProducaoDoMedidor dados =
        reports::reuneProducaoDoMedidor(op.transacao(), Label4->text(), MaskEdit1->date(), MaskEdit2->date());
    op.conclui();
    BitBtn1->setEnabled(false);

    TextosMedidor t;
    t.periodo = periodo("Relatório de Ordem de Produção por Medidor no Período de:  ");
    t.medidor = "Medidor:  " + Label4->text();
    TF_Relmed1 printout(dados, t, this);
    previa(printout.QuickRep1, arquivoPdf(printout.QuickRep1.title));
}
