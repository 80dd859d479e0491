#include "reports/U_Relvenda.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/report/Chart.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relvenda1.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Relvenda* F_Relvenda = nullptr;

TF_Relvenda::TF_Relvenda(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relvenda");
    setCaption("Vendas Por Grupo");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&Qy_Funcionario});
    Ds_Funcionario = new kit::ui::DataSource(this, &Qy_Funcionario);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Somento o Grupo Selecionado");
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Todos");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Materia Prima");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Insumos");
    RadioButton4 = named<QRadioButton>("RadioButton4", this, "Serviços");
    RadioButton1->setChecked(true);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Impressão");
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    DBGrid1->setDataSource(Ds_Funcionario);
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName("DBChart1");
    DBChart1->setMinimumHeight(200);
    Label3 = named<QLabel>("Label3", this, "0,00");

    // One group at a time goes with every item type; another type drops the group.
    QObject::connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (on) RadioButton1->setChecked(true);
    });
    for (QRadioButton* r : {RadioButton2, RadioButton3, RadioButton4})
        QObject::connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) CheckBox1->setChecked(false);
        });

    using namespace kit::ui::layout;
    auto* lbTotal = named<QLabel>("Label2", this, "Total...:");
    auto* lbVendas = named<QLabel>("Label4", this, "Vendas..:");
    QWidget* tipos = new QWidget(this);
    tipos->setObjectName("Panel2");
    kit::ui::layout::set(tipos, row({RadioButton1, RadioButton2, RadioButton3, RadioButton4}));
    tipos->hide();
    QWidget* total = new QWidget(this);
    total->setObjectName("Panel3");
    kit::ui::layout::set(total, row({lbTotal, Label3}));
    total->hide();
    QLayout* periodo = row({field("Período:", MaskEdit1), MaskEdit2, CheckBox1, stretch()});
    QLayout* progresso = row({lbVendas, grow(Gauge1)});
    QLayout* comandos = buttons({BitBtn1, BitBtn3, BitBtn2});
    kit::ui::layout::set(this,
                         column({periodo, tipos, grow(DBGrid1), progresso, DBChart1, total, comandos}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relvenda::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relvenda::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relvenda::BitBtn3Click);
}

TF_Relvenda::~TF_Relvenda()
{
    DBGrid1->setDataSource(nullptr);
    Ds_Funcionario->setDataSet(nullptr);
    if (F_Relvenda == this) F_Relvenda = nullptr;
}

void TF_Relvenda::FormShow()
{
    centerOnScreen();
    Qy_Funcionario.close();
    Qy_Funcionario.setSql("Select * from Grupos Order By Codigo");
    Qy_Funcionario.open();
}

void TF_Relvenda::FormClose() { Qy_Funcionario.close(); }

reports::OpcoesVendasGrupo TF_Relvenda::opcoes()
{
    reports::OpcoesVendasGrupo o;
    o.de = MaskEdit1->date();
    o.ate = MaskEdit2->date();
    if (!o.de.isValid()) {
        MaskEdit1->setFocus();
        data::recusa(kDataInvalidaRelvenda);
    }
    if (!o.ate.isValid()) {
        MaskEdit2->setFocus();
        data::recusa(kDataInvalidaRelvenda);
    }
    if (RadioButton2->isChecked()) o.tipo = reports::TipoItem::MateriaPrima;
    if (RadioButton3->isChecked()) o.tipo = reports::TipoItem::Insumos;
    if (RadioButton4->isChecked()) o.tipo = reports::TipoItem::Servicos;
    if (CheckBox1->isChecked() && Qy_Funcionario.active() && !Qy_Funcionario.isEmpty())
        o.soGrupo = Qy_Funcionario.fieldByName("DESCRICAO").asString();
    return o;
}

void TF_Relvenda::BitBtn1Click()
{
    const reports::OpcoesVendasGrupo o = opcoes();
    const int usuario = data::sessao().usuario.numero;
    totalGeral = 0;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const auto itens = reports::itensDoPeriodo(op.transacao(), o);
    Gauge1->setMaximum(static_cast<int>(itens.size()));
    Gauge1->setProgress(static_cast<int>(itens.size()));
    reports::gravaVendasPorGrupo(op.transacao(), usuario, reports::somaPorGrupo(itens));
    const auto somas = reports::leVendasPorGrupo(op.transacao(), usuario);
    op.conclui();
    totalGeral = reports::totalDeVendas(somas);
    Label3->setText(kit::text::formatFloat("#############,0.00", totalGeral));
    grafico = reports::graficoPorGrupo(somas);
    desenhaGrafico();
}

void TF_Relvenda::desenhaGrafico()
{
    QChart* antes = DBChart1->chart();
    DBChart1->setChart(kit::report::buildChart(grafico));
    delete antes;
}

void TF_Relvenda::BitBtn2Click() { close(); }

void TF_Relvenda::BitBtn3Click()
{
    const reports::OpcoesVendasGrupo o = opcoes();
    std::optional<QString> soCodigo;
    if (o.soGrupo) soCodigo = Qy_Funcionario.fieldByName("CODIGO").asString();
    const int usuario = data::sessao().usuario.numero;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const auto dados = reports::reuneVendasPorGrupo(op.transacao(), usuario, o, soCodigo);
    op.conclui();
    TF_Relvenda1 printout(dados, this);
    kit::report::PreviewOptions p;
    p.caption = printout.QuickRep1.title;
    p.pdfFileName = printout.QuickRep1.title + " " + MaskEdit1->text().replace('/', '-') + " a "
                    + MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(p);
}
