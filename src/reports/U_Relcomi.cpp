#include "reports/U_Relcomi.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/report/Chart.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relarqui1.h"
#include "reports/U_Relcomi1.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relcomi* F_Relcomi = nullptr;
TF_Relarqui* F_Relarqui = nullptr;

TF_Relcomi::TF_Relcomi(QWidget* owner) : TF_Relcomi(owner, reports::Quem::Vendedor) {}

TF_Relcomi::TF_Relcomi(QWidget* owner, reports::Quem quem) : kit::ui::Form(owner), quem_(quem)
{
    setObjectName("F_Relcomi");
    setCaption("Comissão Sobre Vendas");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&Qy_Vendedor});
    Ds_Vendedor = new kit::ui::DataSource(this, &Qy_Vendedor);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Imprimir Somente o Funcionário Informado");
    CheckBox2 = named<QCheckBox>("CheckBox2", this, "Comissão Bruta");
    CheckBox3 = named<QCheckBox>("CheckBox3", this, "Comissão Liquida");
    CheckBox4 = named<QCheckBox>("CheckBox4", this, "Por Valor Vendido");
    CheckBox2->setChecked(true);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Imprimir");
    BitBtn3->setEnabled(false);
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"NOME", "DESCRIÇÃO"}});
    DBGrid1->setDataSource(Ds_Vendedor);
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName("DBChart1");
    DBChart1->setMinimumHeight(200);

    // Gross and net exclude each other: ticking one unticks the other,
    // unticking one ticks the other.
    QObject::connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { CheckBox3->setChecked(!on); });
    QObject::connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { CheckBox2->setChecked(!on); });

    using namespace kit::ui::layout;
    auto* somente = named<QLabel>("Label2", this, "Somente Para Impressão");
    QLayout* periodo = row({field("Período:", MaskEdit1), MaskEdit2, stretch()});
    QLayout* opcoes = row({somente, CheckBox1, CheckBox2, CheckBox3, CheckBox4, stretch()});
    QLayout* comandos = buttons({BitBtn1, BitBtn3, BitBtn2});
    kit::ui::layout::set(this, column({periodo, opcoes, grow(DBGrid1), Gauge1, DBChart1, comandos}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relcomi::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relcomi::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relcomi::BitBtn3Click);
}

TF_Relcomi::~TF_Relcomi()
{
    DBGrid1->setDataSource(nullptr);
    Ds_Vendedor->setDataSet(nullptr);
    if (F_Relcomi == this) F_Relcomi = nullptr;
}

void TF_Relcomi::FormShow()
{
    centerOnScreen();
    Qy_Vendedor.close();
    if (quem_ == reports::Quem::Arquiteto) {
        Qy_Vendedor.setSql("Select * from ARQUITETO Order By DESCRICAO");
    } else {
        Qy_Vendedor.setSql("Select * from Funcionarios Where Setor = :S Order By Nome");
        Qy_Vendedor.setParam("S", QStringLiteral("1"));
    }
    Qy_Vendedor.open();
}

void TF_Relcomi::FormClose() { Qy_Vendedor.close(); }

reports::OpcoesComissao TF_Relcomi::opcoes()
{
    reports::OpcoesComissao o;
    o.de = MaskEdit1->date();
    o.ate = MaskEdit2->date();
    if (!o.de.isValid()) {
        MaskEdit1->setFocus();
        data::recusa(kDataInvalidaRelcomi);
    }
    if (!o.ate.isValid()) {
        MaskEdit2->setFocus();
        data::recusa(kDataInvalidaRelcomi);
    }
    o.liquida = !CheckBox2->isChecked();
    o.quem = quem_;
    if (CheckBox1->isChecked() && Qy_Vendedor.active() && !Qy_Vendedor.isEmpty())
        o.soVendedor = Qy_Vendedor.fieldByName("CODIGO").asString();
    return o;
}

void TF_Relcomi::BitBtn1Click()
{
    const reports::OpcoesComissao o = opcoes();
    const int usuario = data::sessao().usuario.numero;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const auto pedidos = reports::pedidosDoPeriodo(op.transacao(), o.de, o.ate, quem_);
    Gauge1->setMaximum(static_cast<int>(pedidos.size()));
    Gauge1->setProgress(static_cast<int>(pedidos.size()));
    reports::gravaVendas(op.transacao(), usuario, reports::vendidoPorVendedor(pedidos), pedidos, quem_);
    const auto vendidos = reports::leVendidos(op.transacao(), usuario);
    op.conclui();
    grafico = reports::graficoDeVendas(vendidos);
    desenhaGrafico();
    BitBtn3->setEnabled(true);
}

void TF_Relcomi::desenhaGrafico()
{
    QChart* antes = DBChart1->chart();
    DBChart1->setChart(kit::report::buildChart(grafico));
    delete antes;
}

void TF_Relcomi::BitBtn2Click() { close(); }

void TF_Relcomi::BitBtn3Click()
{
    const reports::OpcoesComissao o = opcoes();
    const int usuario = data::sessao().usuario.numero;
    kit::report::PreviewOptions p;
    const QString periodo = MaskEdit1->text().replace('/', '-') + " a " + MaskEdit2->text().replace('/', '-');
    if (!CheckBox4->isChecked()) {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
        const auto dados = reports::reuneComissoes(op.transacao(), usuario, o);
        op.conclui();
        if (quem_ == reports::Quem::Arquiteto) {
            TF_Relarqui1 printout(dados, this);
            p.caption = printout.QuickRep1.title;
            p.pdfFileName = printout.QuickRep1.title + " " + periodo;
            p.minimizeMaximizeButtons = false;
            printout.QuickRep1.preview(p);
        } else {
            TF_Relcomi1 printout(dados, this);
            p.caption = printout.QuickRep1.title;
            p.pdfFileName = printout.QuickRep1.title + " " + periodo;
            printout.QuickRep1.preview(p);
        }
    } else {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
        const auto dados = reports::reunePedidos(op.transacao(), usuario, o.de, o.ate, o.soVendedor, quem_);
        op.conclui();
        TF_Relcomi2 printout(dados, this);
        p.caption = printout.QuickRep1.title;
        p.pdfFileName = QStringLiteral("Serviços por funcionarios ") + periodo;
        printout.QuickRep1.preview(p);
    }
}

TF_Relarqui::TF_Relarqui(QWidget* owner) : TF_Relcomi(owner, reports::Quem::Arquiteto)
{
    setObjectName("F_Relarqui");
    setCaption("Movimento de R.T.");
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    CheckBox1->setText("Somente do Arquiteto Informado");
    CheckBox2->setText("Relação de R.T.");
    // The net choice is reached by unticking "Relação de R.T.".
    CheckBox3->hide();
}

TF_Relarqui::~TF_Relarqui()
{
    if (F_Relarqui == this) F_Relarqui = nullptr;
}
