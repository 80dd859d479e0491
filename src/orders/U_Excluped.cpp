#include "orders/U_Excluped.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/Exclusao.h"
#include "orders/FiltrosPesquisa.h"

#include <QGridLayout>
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
    orders::somenteLeitura(IBTransaction1, {&Qy_Movimento, &Qy_Itens});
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
    const orders::LinhaLocalizar l = orders::montaLocalizar(this, topo, {"Orçamento", "Pedido", "Todos"});
    RadioButton4 = l.escolha[0];
    RadioButton5 = l.escolha[1];
    RadioButton6 = l.escolha[2];
    for (QRadioButton* r : l.escolha) kit::ui::onClick(r, this, &TF_Excluped::TipoClick);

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
    const orders::ParteExclusao baixo = orders::montaParteExclusao(this, root, DataSource2);
    DBGrid2 = baixo.itens;
    bt_exclui = baixo.exclui;
    bt_sair = baixo.sair;
    kit::ui::onClick(bt_exclui, this, &TF_Excluped::bt_excluiClick);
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
    orders::abreLista(Qy_Movimento, orders::selecao("Movimento", condicoes, ordena ? "Codigo" : QString()), params,
                      ultima);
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
    orders::CamposBusca{Edit1, Edit2, MaskEdit1, MaskEdit2}.habilita(RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked());
}

void TF_Excluped::TipoClick() { lista({tipoCondicao()}, {}, true, true); }

void TF_Excluped::Edit1Change()
{
    lista({tipoCondicao(), "UPPER(NOMCLI) LIKE :N"},
          orders::contendo(kit::text::upper(Edit1->text())), false, false);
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
          orders::contendo(numero), false, false);
}

void TF_Excluped::MaskEdit2Exit()
{
    QVariantMap p;
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    lista({"Data >= :DE", "Data <= :ATE", tipoCondicao()}, p, true, true);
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
