#include "orders/U_Check.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "orders/DetalhesPesquisa.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/OrdensDeEntrega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Check* F_Check = nullptr;

TF_Check::TF_Check(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Check");
    setCaption("Controle de Entrega");
    data::liga(IBTransaction1, EndAction::Rollback);
    orders::somenteLeitura(IBTransaction1, {&Qy_Movimento, &Qy_Itens, &Qy_Arquiteto, &Qy_Clientes});
    Qy_Itens.setSql("Select * from Movimento1 Where N_VENDAS = :C order by I_VENDAS");
    Qy_Arquiteto.setSql("Select * from arquiteto Where DESCRICAO = :D");
    Qy_Clientes.setSql("Select * from clientes Where CLI_NUMERO = :N");

    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto* root = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    orders::montaLocalizar(this, topo);
    BitBtn1 = named(new QPushButton("&Retornar", this), "BitBtn1");
    topo->addWidget(BitBtn1, 2, 5);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Movimento);
    DataSource2 = new kit::ui::DataSource(this, &Qy_Itens);
    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    kit::ui::GridColumn valor("VALOR", "VALOR", 80);
    valor.displayFormat = "########,0.00";
    DBGrid1->setColumns({{"CODIGO", "NÚMERO", 70}, {"NOMCLI", "CLIENTE", 220}, {"DATA", "DATA", 90},
                         {"VENDEDOR", "VENDEDOR", 110}, valor, {"OBS", "OBS", 150}, {"ARQUITETO", "ARQUITETO", 150},
                         {"TIPO_ATEND", "TIPO_ATEND", 80}, {"ENTREGA", "ENTREGA", 90}, {"DESCONTO", "DESCONTO", 70},
                         {"MAODEOBRA", "MAODEOBRA", 70}, {"COMISSAO_ARQ", "COMISSAO_ARQ", 70},
                         {"COMISSAO_VEN", "COMISSAO_VEN", 70}, {"DATA_PGTO", "DATA_PGTO", 90},
                         {"VALOR_PGTO", "VALOR_PGTO", 70}, {"HIST_PGTO", "HIST_PGTO", 40}});
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 2);
    DBNavigator1 = named(new kit::ui::DBNavigator(this), "DBNavigator1");
    DBNavigator1->setDataSource(DataSource1);
    root->addWidget(DBNavigator1);

    auto* contatos = new QGridLayout;
    root->addLayout(contatos);
    LabelArquiteto = named(new QLabel(this), "LabelArquiteto");
    LabelFoneArquiteto = named(new QLabel(this), "LabelFoneArquiteto");
    LabelCelularArquiteto = named(new QLabel(this), "LabelCelularArquiteto");
    LabelCliente = named(new QLabel(this), "LabelCliente");
    LabelFoneCliente = named(new QLabel(this), "LabelFoneCliente");
    LabelCelularCliente = named(new QLabel(this), "LabelCelularCliente");
    contatos->addWidget(new QLabel("Arquiteto:", this), 0, 0);
    contatos->addWidget(LabelArquiteto, 0, 1);
    contatos->addWidget(new QLabel("Fone:", this), 0, 2);
    contatos->addWidget(LabelFoneArquiteto, 0, 3);
    contatos->addWidget(new QLabel("Celular:", this), 0, 4);
    contatos->addWidget(LabelCelularArquiteto, 0, 5);
    contatos->addWidget(new QLabel("Cliente:", this), 1, 0);
    contatos->addWidget(LabelCliente, 1, 1);
    contatos->addWidget(new QLabel("Fone:", this), 1, 2);
    contatos->addWidget(LabelFoneCliente, 1, 3);
    contatos->addWidget(new QLabel("Celular:", this), 1, 4);
    contatos->addWidget(LabelCelularCliente, 1, 5);

    DBGrid2 = named(new kit::ui::DBGrid(this), "DBGrid2");
    DBGrid2->setReadOnly(true);
    kit::ui::GridColumn marca("ROMANEIO", "", 25);
    marca.color = Qt::red;
    marca.bold = true;
    DBGrid2->setColumns({marca, {"COD_PRODUTO", "CÓDIGO", 70}, {"DESCRICAO", "DESCRIÇÃO", 260}, {"QTDE", "QTDE", 50},
                         {"COMPRIMENTO", "COMP.", 60}, {"LARGURA", "LARG.", 60}, {"QTDE_M2", "M2", 60},
                         {"TOTAL_VISTA", "VALOR", 80}, {"AMBIENTE", "AMBIENTE", 110}, {"UM", "UM", 40},
                         {"N_VENDAS", "NUMERO", 60}, {"DATA", "DATA", 90}, {"COND_PGTO", "COND_PGTO", 40},
                         {"MARCA", "MARCA", 90}});
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);

    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid1CellClick(); }, this); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { DBGrid1CellClick(); }, this); };
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }, this); };
    setKeyPreviewMoves(KeyMoves::Enter);
    // Its grids scroll: the window fits an 800 x 600 screen, title bar and borders included.
    resize(760, 520);
}

TF_Check::~TF_Check()
{
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Check == this) F_Check = nullptr;
}

void TF_Check::lista(const QStringList& condicoes, const QVariantMap& params, bool ultima)
{
    orders::abreLista(Qy_Movimento, orders::selecao("Movimento", condicoes, ultima ? "Codigo" : QString()), params,
                      ultima);
    reabreItens();
}

void TF_Check::reabreItens()
{
    Qy_Itens.close();
    Qy_Itens.setParam("C", Qy_Movimento.isEmpty() ? 0 : Qy_Movimento.fieldByName("CODIGO").asInt());
    Qy_Itens.open();
}

void TF_Check::FormShow()
{
    // At the corner of an 800 x 600 screen, which it fits; otherwise beside the main window's menu.
    if (data::sessao().resolucao800) placeAt(0, 0);
    else placeAt(120, 139);
    lista({"TIPO = '2'"}, {}, true);
}

void TF_Check::FormClose()
{
    Qy_Itens.close();
    Qy_Movimento.close();
}

void TF_Check::BuscaClick()
{
    orders::CamposBusca{Edit1, Edit2, MaskEdit1, MaskEdit2}.habilita(RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked());
}

void TF_Check::Edit1Change()
{
    lista({"TIPO = '2'", "UPPER(NOMCLI) LIKE :N"},
          orders::contendo(kit::text::upper(Edit1->text())), false);
}

void TF_Check::Edit2Change()
{
    lista({"TIPO = '2'", "CAST(CODIGO AS VARCHAR(11)) LIKE :N"},
          orders::contendo(Edit2->text().trimmed()), false);
}

void TF_Check::MaskEdit2Exit()
{
    QVariantMap p;
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    lista({"Data >= :DE", "Data <= :ATE", "Tipo = '2'"}, p, false);
}

void TF_Check::DBGrid1CellClick()
{
    reabreItens();
    for (QLabel* l : {LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto, LabelCliente, LabelFoneCliente,
                      LabelCelularCliente})
        l->clear();
    if (Qy_Movimento.isEmpty()) return;
    Qy_Arquiteto.close();
    Qy_Arquiteto.setParam("D", Qy_Movimento.fieldByName("ARQUITETO").asString());
    Qy_Arquiteto.open();
    if (!Qy_Arquiteto.isEmpty())
        orders::Contato{LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto}.mostraArquiteto(Qy_Arquiteto);
    Qy_Arquiteto.close();
    orders::Contato{LabelCliente, LabelFoneCliente, LabelCelularCliente}.mostraCliente(
        Qy_Clientes, Qy_Movimento.fieldByName("CODCLI").asString());
}

void TF_Check::DBGrid2DblClick()
{
    if (!Qy_Itens.active() || Qy_Itens.isEmpty()) return;
    const int item = Qy_Itens.fieldByName("I_VENDAS").asInt();
    const bool entregue = Qy_Itens.fieldByName("ROMANEIO").asString() != QLatin1String("X");
    {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        orders::marcaItemEntregue(IBTransaction1, item, entregue);
        op.conclui();
    }
    reabreItens();
    Qy_Itens.locate("I_VENDAS", item);
}
