#include "orders/U_Excluped_rm.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/OrdensDeEntrega.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Excluped_rm* F_Excluped_rm = nullptr;

TF_Excluped_rm::TF_Excluped_rm(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Excluped_rm");
    setCaption("Exclusão de Ordem de Produção ");
    data::liga(IBTransaction1, EndAction::Rollback);
    orders::somenteLeitura(IBTransaction1, {&Qy_Entrega, &Qy_Itens});
    Qy_Entrega.setSql("Select * from Moventrega Order By Codigo");
    Qy_Itens.setSql("Select * from Moventrega1 Where N_VENDAS = :CODIGO");
    Qy_Itens.setMasterSource(&Qy_Entrega);

    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto* root = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    const orders::LinhaLocalizar l = orders::montaLocalizar(this, topo, {"A Entregar", "Entregue", "Todos"});
    RadioButton4 = l.escolha[0];
    RadioButton5 = l.escolha[1];
    RadioButton6 = l.escolha[2];
    for (QRadioButton* r : l.escolha) kit::ui::onClick(r, this, &TF_Excluped_rm::StatusClick);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Entrega);
    DataSource2 = new kit::ui::DataSource(this, &Qy_Itens);
    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setColumns({{"ORC_ORIGEM", "NÚMERO", 80},
                         {"TIPO", "TIPO", 40},
                         {"NOMCLI", "CLIENTE", 240},
                         {"DATA", "DATA", 90},
                         {"VENDEDOR", "VENDEDOR", 120},
                         {"VALOR", "VALOR", 80}});
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 2);
    const orders::ParteExclusao baixo = orders::montaParteExclusao(this, root, DataSource2);
    DBGrid2 = baixo.itens;
    bt_exclui = baixo.exclui;
    bt_sair = baixo.sair;
    kit::ui::onClick(bt_exclui, this, &TF_Excluped_rm::bt_excluiClick);
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_Excluped_rm::~TF_Excluped_rm()
{
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Excluped_rm == this) F_Excluped_rm = nullptr;
}

QString TF_Excluped_rm::statusCondicao() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("TIPO = '1'");
    if (RadioButton5->isChecked()) return QStringLiteral("TIPO = '2'");
    return {};
}

void TF_Excluped_rm::lista(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima)
{
    orders::abreLista(Qy_Entrega, orders::selecao("Moventrega", condicoes, ordena ? "Codigo" : QString()), params,
                      ultima);
}

void TF_Excluped_rm::FormShow()
{
    centerOnScreen();
    StatusClick();
}

void TF_Excluped_rm::FormClose()
{
    Qy_Itens.close();
    Qy_Entrega.close();
}

void TF_Excluped_rm::BuscaClick()
{
    orders::CamposBusca{Edit1, Edit2, MaskEdit1, MaskEdit2}.habilita(RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked());
}

void TF_Excluped_rm::StatusClick() { lista({statusCondicao()}, {}, true, true); }

void TF_Excluped_rm::Edit1Change()
{
    lista({statusCondicao(), "UPPER(NOMCLI) LIKE :N"},
          orders::contendo(kit::text::upper(Edit1->text())), false, false);
}

void TF_Excluped_rm::Edit2Change()
{
    // The key as the digits it is written with.
    lista({statusCondicao(), "CAST(CODIGO AS VARCHAR(11)) LIKE :N"},
          orders::contendo(Edit2->text().trimmed()), false, false);
}

void TF_Excluped_rm::MaskEdit2Exit()
{
    QVariantMap p;
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    lista({"Data >= :DE", "Data <= :ATE", statusCondicao()}, p, true, true);
}

void TF_Excluped_rm::bt_excluiClick()
{
    if (!Qy_Entrega.active() || Qy_Entrega.isEmpty()) return;
    const int codigo = Qy_Entrega.fieldByName("CODIGO").asInt();
    if (!kit::ui::prompts().confirm("Tem certeza que deseja excluir esta ordem de entrega?")) return;
    const int linha = Qy_Entrega.recNo();
    {
        data::Operacao op(IBTransaction1, {bt_exclui}, data::kErroExclusao);
        orders::excluiOrdem(IBTransaction1, codigo);
        op.conclui();
    }
    // The list stays where it was: the neighbouring order is current.
    Qy_Entrega.close();
    Qy_Entrega.open();
    if (!Qy_Entrega.isEmpty()) Qy_Entrega.setRecNo(qMin(linha, Qy_Entrega.recordCount()));
}
