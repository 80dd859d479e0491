/*
 * Counts the sales documents of a period per marketing modality and charts the counts. Processing
 * stores the counts as the user's rows, reads them back and keeps the resulting chart in
 * `grafico`; printing hands over that chart without touching the database. The grid of Ambientes
 * is no filter: its current row plays no part in the count.
 */
#include "reports/U_Relvendam.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_relvendam1.h"

#include <QChartView>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relvendam* F_Relvendam = nullptr;

TF_Relvendam::TF_Relvendam(QWidget* owner) : JanelaPeriodo(owner, "F_Relvendam", "Estatísticas de Marketing")
{
    criaBotoes({"&Processar", "&Sair", "Impressão"});
    criaGauge();
    Label5 = named<QLabel>("Label5", this, "0");
    criaGrade({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    criaGrafico(220);

    using namespace kit::ui::layout;
    auto* lbVendas = named<QLabel>("Label4", this, "Vendas..:");
    auto* lbTotal = named<QLabel>("Label3", this, "Total de Informações:");
    QLayout* progresso = row({lbVendas, grow(Gauge1), lbTotal, Label5});
    kit::ui::layout::set(this, column({linhaPeriodo(), grow(DBGrid1), progresso, DBChart1, buttons({BitBtn1, BitBtn3, BitBtn2})}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relvendam::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relvendam::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relvendam::BitBtn3Click);
}

TF_Relvendam::~TF_Relvendam()
{
    // Cleared only when it points to this window, so that destroying another instance leaves it
    // valid.
    if (F_Relvendam == this) F_Relvendam = nullptr;
}

void TF_Relvendam::FormShow()
{
    JanelaPeriodo::FormShow();
    abreLista("Select * from Ambientes Order By Codigo");
}

void TF_Relvendam::BitBtn1Click()
{
    // The period is read before the operation begins, so the dates are settled before the database
    // is used.
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const int usuario = data::sessao().copia;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const reports::Marketing contadas = reports::contaModalidades(op.transacao(), p.de, p.ate);
    mostraContagem(contadas.total);
    reports::gravaMarketing(op.transacao(), usuario, contadas);
    // The label and the chart come from the stored rows read back here, while the gauge was given
    // the fresh count above.
    const reports::Marketing m = reports::leMarketing(op.transacao(), usuario);
    op.conclui();
    Label5->setText(kit::text::formatFloat("#######,0", m.total));
    grafico = reports::graficoMarketing(m);
    desenhaGrafico();
}

void TF_Relvendam::BitBtn2Click() { close(); }

void TF_Relvendam::BitBtn3Click()
{
    // The heading takes the dates now in the fields, but the chart is the one last processed:
    // after a change of dates, process again before printing.
    TF_relvendam1 printout(periodo("Estatística de Marketing no Período de:  "), grafico, this);
    previa(printout.QuickRep1, {});
}
