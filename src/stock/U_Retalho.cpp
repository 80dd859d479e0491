/*
 * Copies each product whose line is '1' into a new product with a typed extension on its
 * description. The constructor ties three queries to one transaction and starts it; showing the
 * window opens them and closing it shuts them. Confirming walks Qy_Produtos, appends to Qy_Prod
 * and commits once at the end. Commit and rollback are both of the retaining kind, so the same
 * transaction serves the next pass.
 */
#include "stock/U_Retalho.h"

#include "data/Commit.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "stock/BotoesConfirma.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kit::db::Query;
using kit::ui::named;

TF_Retalho* F_Retalho = nullptr;

// Cutting the source to 54 leaves at least 6 characters for the extension. A 58-character
// description with " RETALHO" makes 54 + 8 = 62, cut to 60, so it ends in " RETAL". No space is
// added between the two parts.
QString TF_Retalho::descricaoDaCopia(const QString& origem, const QString& extensao)
{
    return (origem.left(54) + extensao).left(60);
}

TF_Retalho::TF_Retalho(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Retalho");
    setCaption("Criar Produtos - Recortados");
    buildDatasets();
    buildControls();
}

TF_Retalho::~TF_Retalho()
{
    // The global is cleared only when it points to this window, so destroying another instance
    // leaves it alone.
    if (F_Retalho == this) F_Retalho = nullptr;
}

void TF_Retalho::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    IBTransaction1.setDatabase(db);
    for (Query* q : {&Qy_Grupos, &Qy_Produtos, &Qy_Prod}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
    }
    Qy_Grupos.setSql("Select * from GRUPOS order by DESCRICAO");
    Qy_Grupos.setReadOnly(true);
    Qy_Produtos.setSql("Select * from Produtos where linha = '1' order by DESCRICAO");
    Qy_Produtos.setReadOnly(true);

    Qy_Prod.setSql("Select * from PRODUTOS");
    // A copy carries these four; every other column stays empty (no line,
    // no prices), so lists that select by line do not show it.
    kit::db::TableStatements produtos;
    produtos.table = "PRODUTOS";
    produtos.columns = {"GRUPO", "DESCRICAO", "UN"};
    Qy_Prod.setTableStatements(produtos);
    // CODIGO comes from the generator, which is why the copying loop never sets it.
    Qy_Prod.setGeneratorField("CODIGO", "GEN_PRODUTOS_ID");

    IBTransaction1.start();
}

void TF_Retalho::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel("Grupo", this), 0, 0);
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    campos->addWidget(DBLookupComboBox1, 1, 0);
    campos->addWidget(new QLabel("Extensão", this), 0, 1);
    Edit1 = named<QLineEdit>("Edit1", this);
    campos->addWidget(Edit1, 1, 1);
    root->addLayout(campos);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Produtos);
    DataSource1->setObjectName("DataSource1");
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 1);

    estoque::montaConfirmaSair(this, root);

    resize(900, 550);
}

void TF_Retalho::FormShow()
{
    Qy_Grupos.open();
    Qy_Produtos.open();
    Qy_Prod.open();
    DBLookupComboBox1->clear();
    for (Qy_Grupos.first(); !Qy_Grupos.eof(); Qy_Grupos.next())
        DBLookupComboBox1->addItem(Qy_Grupos.fieldByName("DESCRICAO").asString());
    Qy_Grupos.first();
    // Qt selects the first item added to an empty combo box; this leaves the box with no choice.
    DBLookupComboBox1->setCurrentIndex(-1);
}

void TF_Retalho::FormClose()
{
    // Drops an append still pending before its query is closed.
    Qy_Prod.cancel();
    Qy_Grupos.close();
    Qy_Produtos.close();
    Qy_Prod.close();
}

void TF_Retalho::reabreDestino()
{
    // A refused post can leave the new row still being edited, so it is cancelled before the query
    // is closed and read again.
    Qy_Prod.cancel();
    Qy_Prod.close();
    Qy_Prod.open();
}

void TF_Retalho::BitBtn1Click()
{
    const QString extensao = Edit1->text();
    if (!kit::ui::prompts().confirm(kConfirmaCriacao + extensao + "?")) return;

    // The pass is one unit: a copy the database refuses undoes the copies
    // made before it, and the server's message is shown.
    try {
        for (Qy_Produtos.first(); !Qy_Produtos.eof(); Qy_Produtos.next()) {
            Qy_Prod.append();
            Qy_Prod.fieldByName("GRUPO").setValue(Qy_Produtos.fieldByName("GRUPO").value());
            Qy_Prod.fieldByName("DESCRICAO").setString(
                descricaoDaCopia(Qy_Produtos.fieldByName("DESCRICAO").asString(), extensao));
            // The copy's unit is fixed, whatever unit the source has.
            Qy_Prod.fieldByName("UN").setString("M2");
            Qy_Prod.post();
        }
    } catch (...) {
        // The rollback comes before the reopening so that the target is read without the undone
        // copies; the exception then goes on to the caller.
        IBTransaction1.rollbackRetaining();
        reabreDestino();
        throw;
    }
    // A commit that fails is reported by a false result, and the target is then read again to
    // match the database.
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) reabreDestino();
}

void TF_Retalho::BitBtn2Click() { close(); }
