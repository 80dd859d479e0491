#include "reports/U_Relprodu.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/U_Relproducao.h"

#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relprodu* F_Relprodu = nullptr;

namespace {
QString total(double v) { return kit::text::formatFloat("#########,0.00", v); }
}  // namespace

TF_Relprodu::TF_Relprodu(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relprodu");
    setCaption("Ánalise da Produção");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&tMovitemp2});
    Ds_Movitemp2 = new kit::ui::DataSource(this, &tMovitemp2);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Imprimir");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Sair");
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    lbMetragem = named<QLabel>("lbMetragem", this);
    lbServicoML = named<QLabel>("lbServicoML", this);
    lbServicoM2 = named<QLabel>("lbServicoM2", this);
    lbOutras = named<QLabel>("lbOutras", this);
    for (QLabel* l : {lbMetragem, lbServicoML, lbServicoM2, lbOutras}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
    }
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    kit::ui::GridColumn qtde("QTDE", "QTDE", 90);
    qtde.displayFormat = "#########,0.00";
    DBGrid1->setColumns({{"COD_PRODUTO", "COD_PRODUTO", 90}, {"DESCRICAO", "DESCRICAO", 330}, qtde, {"UM", "UN", 45}});
    DBGrid1->setDataSource(Ds_Movitemp2);

    using namespace kit::ui::layout;
    QLayout* periodo = row({field("Período:", MaskEdit1), MaskEdit2, stretch()});
    QLayout* progresso = row({named<QLabel>("Label2", this, "Processando"), grow(Gauge1)});
    QLayout* totais = form({field("Metragem Quadrada (M2):", lbMetragem),
                            field("Serviço.......................(ML):", lbServicoML),
                            field("Serviço.......................(M2):", lbServicoM2),
                            field("Outras.......(UN, PC, CX,..):", lbOutras)});
    kit::ui::layout::set(this, column({periodo, progresso, row({totais, stretch()}), grow(DBGrid1),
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
    DBGrid1->setDataSource(nullptr);
    Ds_Movitemp2->setDataSet(nullptr);
    if (F_Relprodu == this) F_Relprodu = nullptr;
}

void TF_Relprodu::FormShow() { centerOnScreen(); }

void TF_Relprodu::FormClose() { tMovitemp2.close(); }

void TF_Relprodu::MaskEdit2Exit() { BitBtn1->setEnabled(true); }

void TF_Relprodu::reabreServicos()
{
    tMovitemp2.close();
    tMovitemp2.setSql("select * from X_MOVITEMP2 where USUARIO = :U order by DESCRICAO, COD1");
    tMovitemp2.setParam("U", data::sessao().usuario.numero);
    tMovitemp2.open();
}

void TF_Relprodu::BitBtn1Click()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const int usuario = data::sessao().usuario.numero;
    const reports::FonteProducao fonte = reports::fonteDaProducao(data::sessao().parametro("ENTREGA"));
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
    relatorio::Progresso progresso(Gauge1);
    const reports::AnaliseProducao a = reports::analisaProducao(op.transacao(), fonte, p.de, p.ate, &progresso);
    reports::gravaAnaliseProducao(op.transacao(), usuario, a);
    servicos = reports::leServicosProduzidos(op.transacao(), usuario);
    op.conclui();
    // Processed once; the period's second date gives the button back.
    BitBtn1->setEnabled(false);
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
    TF_Relproducao printout(t, servicos, this);
    kit::report::PreviewOptions o;
    o.caption = printout.QuickRep1.title;
    o.pdfFileName = printout.QuickRep1.title + " " + MaskEdit1->text().replace('/', '-') + " a "
                    + MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(o);
}

void TF_Relprodu::BitBtn3Click() { close(); }
