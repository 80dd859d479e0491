#include "reports/U_Relvenp.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/report/Chart.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relvenp1.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relvenp* F_Relvenp = nullptr;

TF_Relvenp::TF_Relvenp(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relvenp");
    setCaption("Detalhamento Geral de Vendas");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {});

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Ordenar por Vl.Total");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Imprimir");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Sair");
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    Label3 = named<QLabel>("Label3", this, kit::text::formatFloat("#############,0.00", 0));
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName("DBChart1");
    DBChart1->setMinimumHeight(260);

    using namespace kit::ui::layout;
    auto* lbVendas = named<QLabel>("Label4", this, "Vendas..:");
    auto* lbTotal = named<QLabel>("Label2", this, "Total...:");
    QLayout* periodo = row({field("Período:", MaskEdit1), MaskEdit2, CheckBox1, stretch()});
    QLayout* progresso = row({lbVendas, grow(Gauge1), lbTotal, Label3});
    kit::ui::layout::set(this, column({periodo, progresso, grow(DBChart1), buttons({BitBtn1, BitBtn2, BitBtn3})}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relvenp::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relvenp::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relvenp::BitBtn3Click);
    kit::ui::onExit(MaskEdit2, this, &TF_Relvenp::MaskEdit2Exit);
}

TF_Relvenp::~TF_Relvenp()
{
    if (F_Relvenp == this) F_Relvenp = nullptr;
}

// The user's rows (and those nobody owns) go when the window opens and
// when it closes.
void TF_Relvenp::limpa()
{
    data::Operacao op(IBTransaction1, {}, data::kErroExclusao);
    reports::limpaVendasPorProduto(op.transacao(), data::sessao().usuario.numero);
    op.conclui();
}

void TF_Relvenp::FormShow()
{
    centerOnScreen();
    kit::ui::guard([this] { limpa(); });
}

void TF_Relvenp::FormClose()
{
    kit::ui::guard([this] { limpa(); });
}

void TF_Relvenp::MaskEdit2Exit() { BitBtn1->setEnabled(true); }

void TF_Relvenp::BitBtn1Click()
{
    // Given back only when the focus leaves the second date field.
    BitBtn1->setEnabled(false);
    TotaisRelvenp = {};
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const int usuario = data::sessao().usuario.numero;
    data::Operacao op(IBTransaction1, {BitBtn2}, data::kErroGravacao);
    const reports::DadosRelvenp d = reports::reuneVendasPorProduto(op.transacao(), p.de, p.ate);
    Gauge1->setMaximum(static_cast<int>(d.produtos.size()));
    Gauge1->setProgress(static_cast<int>(d.produtos.size()));
    reports::gravaVendasPorProduto(op.transacao(), usuario, d);
    op.conclui();
    TotaisRelvenp = d.totais;
    Label3->setText(kit::text::formatFloat("#############,0.00", TotaisRelvenp.vendasLiquidas));
    grafico = reports::graficoMaisVendidos(d.top);
    desenhaGrafico();
}

void TF_Relvenp::desenhaGrafico()
{
    QChart* antes = DBChart1->chart();
    DBChart1->setChart(kit::report::buildChart(grafico));
    delete antes;
}

void TF_Relvenp::BitBtn2Click()
{
    const int usuario = data::sessao().usuario.numero;
    DadosRelvenp1 d;
    d.titulo = QStringLiteral("Detalhamento Geral de Vendas no Período de:  ") + MaskEdit1->text()
               + QStringLiteral("    Até   ") + MaskEdit2->text();
    d.totalTexto = Label3->text();
    d.totais = TotaisRelvenp;
    {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        d.produtos = reports::leVendasPorProduto(op.transacao(), usuario, CheckBox1->isChecked());
        d.grafico = reports::graficoMaisVendidos(reports::leMaisVendidos(op.transacao(), usuario));
        op.conclui();
    }
    TF_Relvenp1 printout(d, this);
    kit::report::PreviewOptions o;
    o.caption = printout.QuickRep1.title;
    o.pdfFileName = printout.QuickRep1.title + " " + MaskEdit1->text().replace('/', '-') + " a "
                    + MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(o);
}

void TF_Relvenp::BitBtn3Click() { close(); }
