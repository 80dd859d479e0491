#include "orders/U_Check.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/OrdensDeEntrega.h"

#include <QButtonGroup>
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
    for (kit::db::Query* q : {&Qy_Movimento, &Qy_Itens, &Qy_Arquiteto, &Qy_Clientes}) {
        q->setDatabase(&DM->IBDatabase1);
        q->setTransaction(&IBTransaction1);
        q->setReadOnly(true);
    }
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
    topo->addWidget(new QLabel("Localizar por...:", this), 0, 0);
    RadioButton1 = named(new QRadioButton("Cliente", this), "RadioButton1");
    RadioButton2 = named(new QRadioButton("Número", this), "RadioButton2");
    RadioButton3 = named(new QRadioButton("Data", this), "RadioButton3");
    busca_ = new QButtonGroup(this);
    int col = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        busca_->addButton(r);
        topo->addWidget(r, 0, col++);
        kit::ui::onClick(r, this, &TF_Check::BuscaClick);
    }
    RadioButton1->setChecked(true);
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    MaskEdit1 = named(new kit::ui::MaskDateEdit(this), "MaskEdit1");
    MaskEdit2 = named(new kit::ui::MaskDateEdit(this), "MaskEdit2");
    Edit2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    MaskEdit2->setEnabled(false);
    topo->addWidget(new QLabel("Cliente:", this), 1, 0);
    topo->addWidget(Edit1, 1, 1, 1, 2);
    topo->addWidget(new QLabel("Número:", this), 1, 3);
    topo->addWidget(Edit2, 1, 4);
    topo->addWidget(new QLabel("Período:", this), 2, 0);
    topo->addWidget(MaskEdit1, 2, 1);
    topo->addWidget(new QLabel("Até", this), 2, 2);
    topo->addWidget(MaskEdit2, 2, 3);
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
    kit::ui::onChange(Edit1, this, &TF_Check::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Check::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Check::MaskEdit2Exit);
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
    Qy_Movimento.close();
    Qy_Movimento.clearSql();
    Qy_Movimento.addSql("Select * from Movimento Where " + condicoes.join(" and "));
    if (ultima) Qy_Movimento.addSql("Order By Codigo");
    for (auto it = params.begin(); it != params.end(); ++it) Qy_Movimento.setParam(it.key(), it.value());
    Qy_Movimento.open();
    if (ultima) Qy_Movimento.last();
    else Qy_Movimento.first();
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
    Edit1->setEnabled(RadioButton1->isChecked());
    Edit2->setEnabled(RadioButton2->isChecked());
    MaskEdit1->setEnabled(RadioButton3->isChecked());
    MaskEdit2->setEnabled(RadioButton3->isChecked());
    if (RadioButton1->isChecked()) Edit1->setFocus();
    else if (RadioButton2->isChecked()) Edit2->setFocus();
    else MaskEdit1->setFocus();
}

void TF_Check::Edit1Change()
{
    lista({"TIPO = '2'", "UPPER(NOMCLI) LIKE :N"},
          {{"N", QLatin1Char('%') + kit::text::upper(Edit1->text()) + QLatin1Char('%')}}, false);
}

void TF_Check::Edit2Change()
{
    lista({"TIPO = '2'", "CAST(CODIGO AS VARCHAR(11)) LIKE :N"},
          {{"N", QLatin1Char('%') + Edit2->text().trimmed() + QLatin1Char('%')}}, false);
}

void TF_Check::MaskEdit2Exit()
{
    const QDate de = MaskEdit1->date();
    const QDate ate = MaskEdit2->date();
    if (!de.isValid() || !ate.isValid()) {
        kit::ui::prompts().message(QStringLiteral("Período inválido: informe as duas datas como dd/mm/aaaa."));
        return;
    }
    lista({"Data >= :DE", "Data <= :ATE", "Tipo = '2'"},
          {{"DE", QVariant(de.startOfDay())}, {"ATE", QVariant(ate.startOfDay())}}, false);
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
    if (!Qy_Arquiteto.isEmpty()) {
        LabelArquiteto->setText(Qy_Arquiteto.fieldByName("DESCRICAO").asString());
        LabelFoneArquiteto->setText(Qy_Arquiteto.fieldByName("TELEFONE").asString());
        LabelCelularArquiteto->setText(Qy_Arquiteto.fieldByName("CELULAR").asString());
    }
    Qy_Arquiteto.close();
    // The client code is text; one that is no number names no client.
    bool numero = false;
    const int codcli = Qy_Movimento.fieldByName("CODCLI").asString().trimmed().toInt(&numero);
    if (!numero) return;
    Qy_Clientes.close();
    Qy_Clientes.setParam("N", codcli);
    Qy_Clientes.open();
    if (!Qy_Clientes.isEmpty()) {
        LabelCliente->setText(Qy_Clientes.fieldByName("CLI_NOME").asString());
        LabelFoneCliente->setText(Qy_Clientes.fieldByName("CLI_TELEFONE").asString());
        LabelCelularCliente->setText(Qy_Clientes.fieldByName("CLI_CELULAR").asString());
    }
    Qy_Clientes.close();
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
