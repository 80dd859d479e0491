#include "orders/U_Excluped.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/Exclusao.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Excluped* F_Excluped = nullptr;

TF_Excluped::TF_Excluped(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Excluped");
    setCaption("Exclusão de Orçamento/Pedidos");
    data::liga(IBTransaction1, EndAction::Rollback);
    for (kit::db::Query* q : {&Qy_Movimento, &Qy_Itens}) {
        q->setDatabase(&DM->IBDatabase1);
        q->setTransaction(&IBTransaction1);
        q->setReadOnly(true);
    }
    Qy_Movimento.setSql("Select * from Movimento Where ID IS NULL Order By Codigo");
    Qy_Itens.setSql("Select * from Movimento1 Where N_VENDAS = :CODIGO");
    Qy_Itens.setMasterSource(&Qy_Movimento);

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
    RadioButton4 = named(new QRadioButton("Orçamento", this), "RadioButton4");
    RadioButton5 = named(new QRadioButton("Pedido", this), "RadioButton5");
    RadioButton6 = named(new QRadioButton("Todos", this), "RadioButton6");
    busca_ = new QButtonGroup(this);
    tipo_ = new QButtonGroup(this);
    int col = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        busca_->addButton(r);
        topo->addWidget(r, 0, col++);
        kit::ui::onClick(r, this, &TF_Excluped::BuscaClick);
    }
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6}) {
        tipo_->addButton(r);
        topo->addWidget(r, 0, col++);
        kit::ui::onClick(r, this, &TF_Excluped::TipoClick);
    }
    RadioButton1->setChecked(true);
    RadioButton4->setChecked(true);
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

    DataSource1 = new kit::ui::DataSource(this, &Qy_Movimento);
    DataSource2 = new kit::ui::DataSource(this, &Qy_Itens);
    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    kit::ui::GridColumn valor("VALOR", "VALOR", 90);
    valor.displayFormat = "########,0.00";
    DBGrid1->setColumns({{"CODIGO", "NÚMERO", 70},
                         {"TIPO", "TIPO", 40},
                         {"NOMCLI", "CLIENTE", 260},
                         {"DATA", "DATA", 90},
                         {"VENDEDOR", "VENDEDOR", 120},
                         valor});
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 2);
    DBGrid2 = named(new kit::ui::DBGrid(this), "DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{"N_VENDAS", "NÚMERO", 60},
                         {"COD_PRODUTO", "CÓD. PRODUTO", 80},
                         {"DESCRICAO", "DESCRIÇÃO", 260},
                         {"COND_PGTO", "COND. PGTO", 50},
                         {"MARCA", "MARCA", 90},
                         {"QTDE", "QTDE", 50},
                         {"QTDE_M2", "M2", 60},
                         {"DATA", "DATA", 90},
                         {"UM", "UM", 40},
                         {"VENDEDOR", "VENDEDOR", 100},
                         {"COMPRIMENTO", "COMPRIMENTO", 70},
                         {"LARGURA", "LARGURA", 70}});
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);
    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    bt_exclui = named(new QPushButton("Excluir", this), "bt_exclui");
    bt_sair = named(new QPushButton("Sair", this), "bt_sair");
    botoes->addStretch();
    botoes->addWidget(bt_exclui);
    botoes->addWidget(bt_sair);
    kit::ui::onClick(bt_exclui, this, &TF_Excluped::bt_excluiClick);
    QObject::connect(bt_sair, &QPushButton::clicked, this, [this] { close(); });
    kit::ui::onChange(Edit1, this, &TF_Excluped::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Excluped::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Excluped::MaskEdit2Exit);
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_Excluped::~TF_Excluped()
{
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Excluped == this) F_Excluped = nullptr;
}

QString TF_Excluped::tipoCondicao() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("TIPO = '1' and ID IS NULL");
    if (RadioButton5->isChecked()) return QStringLiteral("TIPO = '2' and ID IS NULL");
    return QStringLiteral("ID IS NULL");
}

void TF_Excluped::lista(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima)
{
    Qy_Movimento.close();
    Qy_Movimento.clearSql();
    Qy_Movimento.addSql("Select * from Movimento Where " + condicoes.join(" and "));
    if (ordena) Qy_Movimento.addSql("Order By Codigo");
    for (auto it = params.begin(); it != params.end(); ++it) Qy_Movimento.setParam(it.key(), it.value());
    Qy_Movimento.open();
    if (ultima) Qy_Movimento.last();
    else Qy_Movimento.first();
}

void TF_Excluped::FormShow()
{
    centerOnScreen();
    TipoClick();
    Edit1->setFocus();
}

void TF_Excluped::FormClose()
{
    Qy_Itens.close();
    Qy_Movimento.close();
}

void TF_Excluped::BuscaClick()
{
    Edit1->setEnabled(RadioButton1->isChecked());
    Edit2->setEnabled(RadioButton2->isChecked());
    MaskEdit1->setEnabled(RadioButton3->isChecked());
    MaskEdit2->setEnabled(RadioButton3->isChecked());
    if (RadioButton1->isChecked()) Edit1->setFocus();
    else if (RadioButton2->isChecked()) Edit2->setFocus();
    else MaskEdit1->setFocus();
}

void TF_Excluped::TipoClick() { lista({tipoCondicao()}, {}, true, true); }

void TF_Excluped::Edit1Change()
{
    lista({tipoCondicao(), "UPPER(NOMCLI) LIKE :N"},
          {{"N", QLatin1Char('%') + kit::text::upper(Edit1->text()) + QLatin1Char('%')}}, false, false);
}

void TF_Excluped::Edit2Change()
{
    const QString numero = Edit2->text().trimmed();
    for (const QChar c : numero) {
        if (!c.isDigit()) {
            kit::ui::prompts().message(QStringLiteral("Número inválido: digite apenas algarismos."));
            return;
        }
    }
    // A code containing the digits typed.
    lista({tipoCondicao(), "CAST(CODIGO AS VARCHAR(11)) LIKE :N"},
          {{"N", QLatin1Char('%') + numero + QLatin1Char('%')}}, false, false);
}

void TF_Excluped::MaskEdit2Exit()
{
    const QDate de = MaskEdit1->date();
    const QDate ate = MaskEdit2->date();
    if (!de.isValid() || !ate.isValid()) {
        kit::ui::prompts().message(QStringLiteral("Período inválido: informe as duas datas como dd/mm/aaaa."));
        return;
    }
    lista({"Data >= :DE", "Data <= :ATE", tipoCondicao()},
          {{"DE", QVariant(de.startOfDay())}, {"ATE", QVariant(ate.startOfDay())}}, true, true);
}

void TF_Excluped::bt_excluiClick()
{
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) return;
    const int codigo = Qy_Movimento.fieldByName("CODIGO").asInt();
    if (!kit::ui::prompts().confirm("Tem certeza que deseja excluir este Orçamento/Pedio?")) return;
    const int linha = Qy_Movimento.recNo();
    auto relista = [this, linha] {
        // The list as it stands now: the neighbouring document is current.
        Qy_Movimento.close();
        Qy_Movimento.open();
        if (!Qy_Movimento.isEmpty()) Qy_Movimento.setRecNo(qMin(linha, Qy_Movimento.recordCount()));
    };
    {
        data::Operacao op(IBTransaction1, {bt_exclui}, data::kErroExclusao);
        op.aoFalhar(relista);
        orders::excluiDocumento(IBTransaction1, codigo);
        op.conclui();
    }
    relista();
}
