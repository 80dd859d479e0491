/*
 * Asks for a seller and a period and prints the seller's commission statement. The print click
 * checks the dates, gathers the account with the default options and passes it on with its texts
 * to the inherited print step.
 */
#include "reports/U_Relextraven.h"

#include "data/Sessao.h"
#include "kit/ui/Guard.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relextraven1.h"

#include <QLabel>
#include <QPushButton>

TF_Relextraven* F_Relextraven = nullptr;

TF_Relextraven::TF_Relextraven(QWidget* owner)
    : JanelaPeriodoPessoa(owner, "F_Relextraven", "Extrato de Comissão de Vendedor",
                          {"Vendedor:", &reports::nomeDoFuncionario, reports::kVendedorNaoLocalizado})
{
    monta();
}

TF_Relextraven::~TF_Relextraven()
{
    if (F_Relextraven == this) F_Relextraven = nullptr;
}

void TF_Relextraven::SpeedButton1Click()
{
    // Must be set before the search opens; the measurer's window sets "2" for the same search.
    OrigemPesqVen = "1";
    kit::ui::runModal<TF_Pesqven>(this, F_Pesqven);
}

void TF_Relextraven::BitBtn1Click()
{
    exigePeriodo(kDataInvalidaRelextraven);
    const reports::ExtratoComissao e = reuneExtrato({}, "CM_VENDEDOR");
    TextosExtrato t;
    t.titulo = QStringLiteral("Extrato de Vendedor");
    t.nome = "Vendedor:  " + Label4->text();
    imprimeExtrato(e, t);
    BitBtn1->setEnabled(false);
}
