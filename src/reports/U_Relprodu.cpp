/*
 * Analyses production over a period and shows the result. Processing runs the analysis, stores it
 * under the session's user number, reads the service rows back into servicos and reopens the grid
 * on the stored rows; the four total labels come straight from the analysis. Printing runs no
 * analysis of its own: it hands servicos and the texts now in the fields and labels to
 * TF_Relproducao.
 */
#include "reports/U_Relprodu.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relproducao.h"

#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relprodu* F_Relprodu = nullptr;

namespace {
QString total(double v) { return kit::text::formatFloat("#########,0.00", v); }
}  // namespace

TF_Relprodu::TF_Relprodu(QWidget* owner) : JanelaPeriodo(owner, "F_Relprodu", "Ánalise da Produção")
{
    // Buttons, gauge, labels and grid come first because the layouts and signal connections below
    // use their pointers.
    criaBotoes({"&Processar", "&Imprimir", "&Sair"});
    criaGauge();
    lbMetragem = named<QLabel>("lbMetragem", this);
    lbServicoML = named<QLabel>("lbServicoML", this);
    lbServicoM2 = named<QLabel>("lbServicoM2", this);
    lbOutras = named<QLabel>("lbOutras", this);
    for (QLabel* l : {lbMetragem, lbServicoML, lbServicoM2, lbOutras}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
    }
    kit::ui::GridColumn qtde("QTDE", "QTDE", 90);
    qtde.displayFormat = "#########,0.00";
    criaGrade({{"COD_PRODUTO", "CÓDIGO", 90}, {"DESCRICAO", "DESCRIÇÃO", 330}, qtde, {"UM", "UN", 45}});

    using namespace kit::ui::layout;
    QLayout* progresso = row({named<QLabel>("Label2", this, "Processando"), grow(Gauge1)});
    QLayout* totais = form({field("Metragem Quadrada (M2):", lbMetragem),
                            field("Serviço.......................(ML):", lbServicoML),
                            field("Serviço.......................(M2):", lbServicoM2),
                            field("Outras.......(UN, PC, CX,..):", lbOutras)});
    kit::ui::layout::set(this, column({linhaPeriodo(), progresso, row({totais, stretch()}), grow(DBGrid1),
                                       buttons({BitBtn1, BitBtn2, BitBtn3})}));
    resize(620, 480);

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relprodu::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relprodu::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relprodu::BitBtn3Click);
    kit::ui::onExit(MaskEdit2, this, &TF_Relprodu::MaskEdit2Exit);
}

TF_Relprodu::~TF_Relprodu()
{
    // Another instance may be the one registered, so the global is cleared only when it points
    // here.
    if (F_Relprodu == this) F_Relprodu = nullptr;
}

// Leaving the field is enough; the date need not have changed.
void TF_Relprodu::MaskEdit2Exit() { BitBtn1->setEnabled(true); }

void TF_Relprodu::reabreServicos()
{
    // Filters on the same user number the analysis was stored under, so the grid lists this user's
    // rows; COD1 settles the order of equal descriptions.
    abreLista("select * from X_MOVITEMP2 where USUARIO = :U order by DESCRICAO, COD1",
              {{"U", data::sessao().copia}});
}

void TF_Relprodu::BitBtn1Click()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const int usuario = data::sessao().copia;
    const reports::FonteProducao fonte = reports::fonteDaProducao(data::sessao().parametro("ENTREGA"));
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
    relatorio::Progresso progresso(Gauge1);
    const reports::AnaliseProducao a = reports::analisaProducao(op.transacao(), fonte, p.de, p.ate, &progresso);
    reports::gravaAnaliseProducao(op.transacao(), usuario, a);
    // Read through the transaction that wrote them, so the new rows are visible before
    // op.conclui() ends the work.
    servicos = reports::leServicosProduzidos(op.transacao(), usuario);
    op.conclui();
    // Processed once; the period's second date gives the button back.
    BitBtn1->setEnabled(false);
    // Reached only if nothing above threw, so the grid and labels are not refreshed from a run
    // that failed.
    reabreServicos();
    lbMetragem->setText(total(a.totais.m2));
    lbServicoML->setText(total(a.totais.servicoML));
    lbServicoM2->setText(total(a.totais.servicoM2));
    lbOutras->setText(total(a.totais.outras));
}

void TF_Relprodu::BitBtn2Click()
{
    TextosProducao t{MaskEdit1->text(), MaskEdit2->text(), lbMetragem->text(), lbServicoML->text(),
                     lbServicoM2->text(), lbOutras->text()};
    // The constructor copies the rows into its own dataset. The printout is local, so the preview
    // must be finished with QuickRep1 when previaDoPeriodo returns.
    TF_Relproducao printout(t, servicos, this);
    previaDoPeriodo(printout.QuickRep1);
}

void TF_Relprodu::BitBtn3Click() { close(); }
