#include "reports/U_Relven.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/report/Chart.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/U_Relven1.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Relven* F_Relven = nullptr;

TF_Relven::TF_Relven(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relven");
    setCaption("Movimentação de Vendas");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&Qy_Item});
    Ds_Item = new kit::ui::DataSource(this, &Qy_Item);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Por Pedido");
    Edit1 = named<QLineEdit>("Edit1", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Imprimir");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Sair");
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    Label4 = named<QLabel>("Label4", this);
    auto* vendas = named<QLabel>("Label5", this, "Vendas..:");
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    kit::ui::GridColumn data("DATA", "DATA");
    data.color = Qt::darkBlue;
    kit::ui::GridColumn descricao("DESCRICAO", "DESCRICAO");
    descricao.color = Qt::darkBlue;
    DBGrid1->setColumns({data, {"N_VENDAS", "N.Saida"}, {"N_FABRICANTE", "COD. CHAPA"}, descricao,
                         {"COMPRIMENTO", "COMP."}, {"LARGURA", "ALTURA"}});
    DBGrid1->setDataSource(Ds_Item);
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName("DBChart1");
    DBChart1->setMinimumHeight(180);

    using namespace kit::ui::layout;
    QLayout* periodo = row({field("Período:", MaskEdit1), MaskEdit2, CheckBox1, Edit1, stretch()});
    QLayout* qtde = row({field("Qtde....:", Label4), vendas, stretch(), Gauge1});
    QLayout* comandos = buttons({BitBtn1, BitBtn2, BitBtn3});
    kit::ui::layout::set(this, column({periodo, grow(DBGrid1), DBChart1, qtde, comandos}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relven::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relven::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relven::BitBtn3Click);
}

TF_Relven::~TF_Relven()
{
    DBGrid1->setDataSource(nullptr);
    Ds_Item->setDataSet(nullptr);
    if (F_Relven == this) F_Relven = nullptr;
}

void TF_Relven::FormShow()
{
    centerOnScreen();
    totalItens = 0;
}

void TF_Relven::FormClose() { Qy_Item.close(); }

void TF_Relven::BitBtn1Click()
{
    reports::FiltroMovimento f;
    if (CheckBox1->isChecked()) {
        bool ok = false;
        const int pedido = Edit1->text().trimmed().toInt(&ok);
        if (!ok) data::recusa(kPedidoInvalidoRelven);
        f.pedido = pedido;
    } else {
        f.de = MaskEdit1->date();
        f.ate = MaskEdit2->date();
        if (!f.de.isValid() || !f.ate.isValid()) data::recusa(kDataInvalidaRelven);
    }
    grafico = {};
    desenhaGrafico();

    QVariantMap params;
    Qy_Item.close();
    Qy_Item.setSql(reports::sqlItensDeSaida(f, params));
    for (auto it = params.begin(); it != params.end(); ++it) Qy_Item.setParam(it.key(), it.value());
    Qy_Item.open();

    std::vector<reports::ItemSaida> itens;
    Gauge1->setMaximum(Qy_Item.recordCount());
    Gauge1->setProgress(0);
    {
        // The grid shows the list once the walk is over, not row by row.
        Qy_Item.disableControls();
        struct Reativa {
            kit::db::Query& q;
            ~Reativa() { q.enableControls(); }
        } reativa{Qy_Item};
        kit::db::Field& dataItem = Qy_Item.fieldByName("DATA");
        kit::db::Field& descricao = Qy_Item.fieldByName("DESCRICAO");
        itens.reserve(Qy_Item.recordCount());
        for (Qy_Item.first(); !Qy_Item.eof(); Qy_Item.next()) {
            reports::ItemSaida it;
            it.data = dataItem.asDateTime();
            it.descricao = descricao.asString();
            itens.push_back(std::move(it));
            Gauge1->addProgress(1);
        }
        Qy_Item.first();
    }

    const int usuario = data::sessao().usuario.numero;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
    reports::gravaMovimento(op.transacao(), usuario, reports::movimentoPorDia(itens));
    const auto dias = reports::leMovimento(op.transacao(), usuario);
    op.conclui();

    totalItens = reports::totalDeItens(dias);
    Label4->setText(kit::text::formatFloat("#############,0.00", totalItens));
    grafico = reports::graficoDoMovimento(dias);
    desenhaGrafico();
}

void TF_Relven::desenhaGrafico()
{
    // The printouts' own chart setup: the days along the X axis, the items
    // with the report's number pattern.
    QChart* antes = DBChart1->chart();
    DBChart1->setChart(kit::report::buildChart(grafico));
    delete antes;
}

void TF_Relven::BitBtn2Click()
{
    TF_Relven1 printout(this);
    TF_Relven1* anterior = F_Relven1;
    F_Relven1 = &printout;
    struct Volta {
        TF_Relven1* anterior;
        ~Volta() { F_Relven1 = anterior; }
    } volta{anterior};
    kit::report::PreviewOptions o;
    o.caption = printout.QuickRep1.title;
    // "Salvar PDF" proposes the list's title and what it covers.
    QString titulo = printout.QuickRep1.title;
    if (titulo.endsWith(QLatin1Char('.'))) titulo.chop(1);
    o.pdfFileName = CheckBox1->isChecked()
                        ? titulo + " Pedido " + Edit1->text().trimmed()
                        : titulo + " " + MaskEdit1->text().replace('/', '-') + " a " + MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(o);
}

void TF_Relven::BitBtn3Click() { close(); }
