#include "reports/U_Relvendam.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/report/Chart.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_relvendam1.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relvendam* F_Relvendam = nullptr;

TF_Relvendam::TF_Relvendam(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relvendam");
    setCaption("Estatísticas de Marketing");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&Qy_Funcionario});
    Ds_Funcionario = new kit::ui::DataSource(this, &Qy_Funcionario);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Impressão");
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    Label5 = named<QLabel>("Label5", this, "0");
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    DBGrid1->setDataSource(Ds_Funcionario);
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName("DBChart1");
    DBChart1->setMinimumHeight(220);

    using namespace kit::ui::layout;
    auto* lbVendas = named<QLabel>("Label4", this, "Vendas..:");
    auto* lbTotal = named<QLabel>("Label3", this, "Total de Informações:");
    QLayout* periodo = row({field("Período:", MaskEdit1), MaskEdit2, stretch()});
    QLayout* progresso = row({lbVendas, grow(Gauge1), lbTotal, Label5});
    kit::ui::layout::set(this, column({periodo, grow(DBGrid1), progresso, DBChart1, buttons({BitBtn1, BitBtn3, BitBtn2})}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relvendam::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relvendam::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relvendam::BitBtn3Click);
}

TF_Relvendam::~TF_Relvendam()
{
    DBGrid1->setDataSource(nullptr);
    Ds_Funcionario->setDataSet(nullptr);
    if (F_Relvendam == this) F_Relvendam = nullptr;
}

void TF_Relvendam::FormShow()
{
    centerOnScreen();
    Qy_Funcionario.close();
    Qy_Funcionario.setSql("Select * from Ambientes Order By Codigo");
    Qy_Funcionario.open();
}

void TF_Relvendam::FormClose() { Qy_Funcionario.close(); }

void TF_Relvendam::BitBtn1Click()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const int usuario = data::sessao().usuario.numero;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const reports::Marketing contadas = reports::contaModalidades(op.transacao(), p.de, p.ate);
    Gauge1->setMaximum(contadas.total);
    Gauge1->setProgress(contadas.total);
    reports::gravaMarketing(op.transacao(), usuario, contadas);
    const reports::Marketing m = reports::leMarketing(op.transacao(), usuario);
    op.conclui();
    Label5->setText(kit::text::formatFloat("#######,0", m.total));
    grafico = reports::graficoMarketing(m);
    desenhaGrafico();
}

void TF_Relvendam::desenhaGrafico()
{
    QChart* antes = DBChart1->chart();
    DBChart1->setChart(kit::report::buildChart(grafico));
    delete antes;
}

void TF_Relvendam::BitBtn2Click() { close(); }

void TF_Relvendam::BitBtn3Click()
{
    const QString titulo = QStringLiteral("Estatística de Marketing no Período de:  ") + MaskEdit1->text()
                           + QStringLiteral("    Até   ") + MaskEdit2->text();
    TF_relvendam1 printout(titulo, grafico, this);
    kit::report::PreviewOptions o;
    o.caption = printout.QuickRep1.title;
    printout.QuickRep1.preview(o);
}
