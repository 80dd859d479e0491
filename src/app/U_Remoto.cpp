#include "app/U_Remoto.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/Named.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kit::db::FieldType;
using kit::db::Query;

TF_Remoto* F_Remoto = nullptr;

using kit::ui::named;

namespace {

}  // namespace

TF_Remoto::TF_Remoto(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Remoto");
    setCaption("Informar - Alias ( Acesso Remoto )");
    buildDatasets();
    buildControls();
}

TF_Remoto::~TF_Remoto()
{
    if (F_Remoto == this) F_Remoto = nullptr;
}

void TF_Remoto::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    data::liga(IBTransaction1, kit::db::EndAction::Commit);

    Query1.setDatabase(db);
    Query1.setTransaction(&IBTransaction1);
    Query1.setSql("select * from Usuarios");
    Query1ALIAS_REMOTO = &Query1.declareField("ALIAS_REMOTO", FieldType::Text, 10);
    // Only the alias is written: the name, password and rights read when the
    // window opened may have been changed since in the user registry, and
    // writing them back would undo that change.
    kit::db::TableStatements usuarios;
    usuarios.table = "USUARIOS";
    usuarios.alterable = {"ALIAS_REMOTO"};
    Query1.setTableStatements(usuarios);
    Query1.afterPost = [this](Query&) { Query1AfterPost(); };
}

void TF_Remoto::buildControls()
{
    auto* root = new QVBoxLayout(this);

    auto* toolbar = new QHBoxLayout;
    bt_alterar = named<QPushButton>("bt_alterar", this, "&Alterar");
    bt_grava = named<QPushButton>("bt_grava", this, "&Grava");
    Bt_Sair = named<QPushButton>("Bt_Sair", this, "&Sair");
    toolbar->addWidget(bt_alterar);
    toolbar->addWidget(bt_grava);
    toolbar->addWidget(Bt_Sair);
    toolbar->addStretch();
    root->addLayout(toolbar);

    auto* alias = new QHBoxLayout;
    auto* label = new QLabel("ALIAS:", this);
    label->setObjectName("Label1");
    alias->addWidget(label);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    alias->addWidget(Edit1);
    alias->addStretch();
    root->addLayout(alias);

    DataSource1 = new kit::ui::DataSource(this, &Query1);
    DataSource1->setObjectName("DataSource1");
    DataSource1->setAutoEdit(false);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"NOME", "NOME"}, {"ALIAS_REMOTO", "ALIAS"}});
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    root->addWidget(DBGrid1);

    kit::ui::onClick(bt_alterar, this, &TF_Remoto::bt_alterarClick);
    kit::ui::onClick(bt_grava, this, &TF_Remoto::bt_gravaClick);
    kit::ui::onClick(Bt_Sair, this, &TF_Remoto::Bt_SairClick);
}

void TF_Remoto::setEditando(bool editando)
{
    bt_alterar->setEnabled(!editando);
    bt_grava->setEnabled(editando);
    // The list stays on the row being altered, so that "&Grava" writes the
    // row "&Alterar" chose.
    DBGrid1->setEnabled(!editando);
}

void TF_Remoto::FormShow()
{
    centerOnScreen();
    IBTransaction1.start();
    Query1.open();
    setEditando(false);
    // The user is chosen in the list first.
    DBGrid1->setFocus();
}

void TF_Remoto::bt_alterarClick()
{
    // The window only changes existing users; with none listed there is
    // nothing to alter.
    if (Query1.isEmpty()) return;
    setEditando(true);
    Query1.edit();
}

void TF_Remoto::bt_gravaClick()
{
    if (!Query1.isEditing()) return;
    setEditando(false);

    // Whatever is typed is the alias, blanks too; an untouched edit keeps
    // whatever the row holds, and only a row that holds nothing (null) gets
    // the default.
    const QString digitado = Edit1->text().left(10);
    if (!digitado.isEmpty())
        Query1ALIAS_REMOTO->setString(digitado);
    else if (Query1ALIAS_REMOTO->isNull())
        Query1ALIAS_REMOTO->setString(kAliasPadrao);

    try {
        Query1.post();
    } catch (...) {
        // Refused (the row locked at another workstation, say): nothing was
        // written, and the window is back to browsing with the server's
        // message.
        if (Query1.isEditing()) Query1.cancel();
        throw;
    }
}

void TF_Remoto::Query1AfterPost()
{
    if (data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) return;
    // Rolled back: show what is stored, not what was posted.
    releUsuarios(Query1.fieldByName("CODIGO").asString());
}

void TF_Remoto::releUsuarios(const QString& codigo)
{
    Query1.close();
    Query1.open();
    Query1.locate("CODIGO", codigo);
}

void TF_Remoto::Bt_SairClick() { close(); }

void TF_Remoto::FormClose()
{
    // An alteration not yet saved is dropped; every save was committed.
    if (Query1.isEditing()) Query1.cancel();
    Query1.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}
