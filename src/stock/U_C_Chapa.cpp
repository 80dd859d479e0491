#include "stock/U_C_Chapa.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "stock/Chapas.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kit::db::Query;
using kit::ui::named;

TF_C_Chapa* F_C_Chapa = nullptr;

const QStringList& TF_C_Chapa::colunasChapa()
{
    static const QStringList colunas{"CODIGO", "NUMERO", "DESCRICAO", "COMP",  "ALTURA", "QTDE_M2", "VL_CUSTO", "VL_IMPOSTOS",
                                     "VL_VENDA", "CODPRO", "CODFOR",  "NLOTE", "ENTRADA", "DATA",   "MOEDA",    "STATUS"};
    return colunas;
}

TF_C_Chapa::TF_C_Chapa(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_C_Chapa");
    setCaption("Controle do Estoque de Chapas");
    buildDatasets();
    buildControls();
}

TF_C_Chapa::~TF_C_Chapa()
{
    if (F_C_Chapa == this) F_C_Chapa = nullptr;
}

void TF_C_Chapa::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    // A slab held at another workstation is reported, never waited for.
    data::liga(IBTransaction1, kit::db::EndAction::Commit);

    Qy_Movimento1.setDatabase(db);
    Qy_Movimento1.setTransaction(&IBTransaction1);
    Qy_Movimento1.setSql("Select * from Movimento1 where id = '1'");
    Qy_Movimento1.setReadOnly(true);

    Qy_Chapa.setDatabase(db);
    Qy_Chapa.setTransaction(&IBTransaction1);
    Qy_Chapa.setSql("Select * from CHAPA");
    // A slab typed into the grid writes only the columns typed, and only
    // while each still holds what the grid read: a slab reserved or sold at
    // another workstation meanwhile stays so when a price is typed here
    // (RETALHO and CAVALETE are never written). The grid neither adds nor
    // deletes slabs.
    upd_Chapas.table = "CHAPA";
    upd_Chapas.keys = QStringList{"CODIGO"};
    upd_Chapas.columns = colunasChapa().mid(1);
    upd_Chapas.alterable = upd_Chapas.columns;
    Qy_Chapa.setTableStatements(upd_Chapas);
    Qy_Chapa.afterPost = [this](Query&) { Qy_ChapaAfterPost(); };

    Qy_Produtos.setDatabase(db);
    Qy_Produtos.setTransaction(&IBTransaction1);
    Qy_Produtos.setSql("Select * from produtos");
}

void TF_C_Chapa::buildControls()
{
    auto* root = new QVBoxLayout(this);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Movimento1);
    DataSource1->setObjectName("DataSource1");
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setDataSource(DataSource1);
    // For reference only: its query has no update statements.
    DBGrid1->setReadOnly(true);
    root->addWidget(DBGrid1, 1);

    DataSource2 = new kit::ui::DataSource(this, &Qy_Chapa);
    DataSource2->setObjectName("DataSource2");
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    std::vector<kit::ui::GridColumn> colunas;
    for (const QString& c : colunasChapa()) colunas.emplace_back(c);
    // The key is what the row is written by: changed in the grid it would
    // show a code the database never got.
    colunas.front().readOnly = true;
    DBGrid2->setColumns(std::move(colunas));
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    Button1 = named<QPushButton>("Button1", this, "Processar");
    Button2 = named<QPushButton>("Button2", this, "Sair");
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    root->addLayout(botoes);

    kit::ui::onClick(Button1, this, &TF_C_Chapa::Button1Click);
    kit::ui::onClick(Button2, this, &TF_C_Chapa::Button2Click);

    resize(900, 600);
}

void TF_C_Chapa::FormShow()
{
    Qy_Movimento1.open();
    Qy_Chapa.open();
}

void TF_C_Chapa::gravaEdicaoPendente()
{
    if (Qy_Chapa.isEditing()) Qy_Chapa.post();
}

void TF_C_Chapa::FormClose()
{
    kit::ui::guard([this] { gravaEdicaoPendente(); }, this);
    Qy_Chapa.cancel();
    Qy_Movimento1.close();
    Qy_Chapa.close();
}

void TF_C_Chapa::Qy_ChapaAfterPost()
{
    data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao);
    // The row shows the slab as stored: what was typed here with what
    // another workstation changed in its other columns (a sale, say).
    Qy_Chapa.refresh();
}

void TF_C_Chapa::Button1Click()
{
    gravaEdicaoPendente();
    Qy_Chapa.close();
    Qy_Chapa.clearSql();
    Qy_Chapa.addSql("Select * from CHAPA Where STATUS = '0'and vl_venda = 0.00");
    Qy_Chapa.open();

    std::vector<chapas::SemPreco> lista;
    for (Qy_Chapa.first(); !Qy_Chapa.eof(); Qy_Chapa.next())
        lista.push_back({Qy_Chapa.fieldByName("CODIGO").asInteger(), Qy_Chapa.fieldByName("NUMERO").asString(),
                         Qy_Chapa.fieldByName("CODPRO").asInt()});
    QStringList recusadas;
    {
        data::Operacao op(IBTransaction1, {Button1}, data::kErroGravacao);
        recusadas = chapas::precificaSemPreco(op.transacao(), lista);
        op.conclui();
    }
    // The list stays as read, each row with what the database now holds.
    for (Qy_Chapa.first(); !Qy_Chapa.eof(); Qy_Chapa.next()) Qy_Chapa.refresh();
    Qy_Chapa.first();
    if (!recusadas.isEmpty()) kit::ui::prompts().message(kChapasNaoPrecificadas + recusadas.join(", "));
    kit::ui::prompts().message(kProcessoEncerrado);
}

void TF_C_Chapa::Button2Click() { close(); }
