#include "app/U_Sql.h"

#include "data/Rights.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "stock/U_C_Chapa.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kit::ui::named;

TF_Sql* F_Sql = nullptr;

TF_Sql::TF_Sql(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Sql");
    setCaption("SQL");
    buildDatasets();
    buildControls();
}

TF_Sql::~TF_Sql()
{
    if (F_Sql == this) F_Sql = nullptr;
}

void TF_Sql::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    // The server's default transaction mode; what it still holds when the
    // window goes is committed.
    IBTransaction1.setDatabase(db);
    IBTransaction1.setDefaultAction(kit::db::EndAction::Commit);

    IBSQL1.setDatabase(db);
    IBSQL1.setTransaction(&IBTransaction1);

    // No update statements: the rows of a query are only looked at.
    Qy_Sql.setDatabase(db);
    Qy_Sql.setTransaction(&IBTransaction1);
    Qy_Sql.setReadOnly(true);
}

void TF_Sql::buildControls()
{
    auto* root = new QVBoxLayout(this);

    auto* chave = new QHBoxLayout;
    Label1 = named<QLabel>("Label1", this, "Chave:");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Typed letters are kept in upper case, so the code goes in either case.
    connect(Edit1, &QLineEdit::textEdited, Edit1, [this](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            const int pos = Edit1->cursorPosition();
            Edit1->setText(up);
            Edit1->setCursorPosition(pos);
        }
    });
    chave->addWidget(Label1);
    chave->addWidget(Edit1);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Script");
    CheckBox1->setVisible(false);
    chave->addWidget(CheckBox1);
    chave->addStretch();
    root->addLayout(chave);

    Memo1 = named<QPlainTextEdit>("Memo1", this);
    root->addWidget(Memo1, 1);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Sql);
    DataSource1->setObjectName("DataSource1");
    DataSource1->setAutoEdit(false);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    root->addWidget(DBGrid1, 2);
    DBNavigator1 = named<kit::ui::DBNavigator>("DBNavigator1", this);
    DBNavigator1->setDataSource(DataSource1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(DBNavigator1);
    botoes->addStretch();
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Executar SQL");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Executar Script");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "Estoque de Chapas");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4}) {
        b->setEnabled(false);
        botoes->addWidget(b);
    }
    botoes->addWidget(BitBtn3);
    root->addLayout(botoes);

    kit::ui::onExit(Edit1, this, &TF_Sql::Edit1Exit);
    kit::ui::onClick(BitBtn1, this, &TF_Sql::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Sql::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Sql::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Sql::BitBtn4Click);

    resize(760, 560);
}

void TF_Sql::FormShow() { centerOnScreen(); }

void TF_Sql::Edit1Exit()
{
    // A wrong code is ignored without a word, and once unlocked the window
    // stays unlocked.
    if (Edit1->text() != kChaveSql) return;
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
    BitBtn4->setEnabled(true);
}

namespace {

// The statements of the console run for a master user only; anyone else is
// refused before anything reaches the server.
bool podeExecutar()
{
    if (rights::UsuarioMaster()) return true;
    kit::ui::prompts().message(rights::kNaoAutorizado);
    return false;
}

}  // namespace

void TF_Sql::BitBtn1Click()
{
    if (!podeExecutar()) return;
    Qy_Sql.close();
    Qy_Sql.clearSql();
    Qy_Sql.addSql(Memo1->toPlainText());
    Qy_Sql.open();
}

void TF_Sql::BitBtn2Click()
{
    if (!podeExecutar()) return;
    if (!IBTransaction1.active()) IBTransaction1.start();
    IBSQL1.close();
    IBSQL1.clearSql();
    // The whole text goes to the server as one statement, never split.
    IBSQL1.addSql(Memo1->toPlainText());
    IBSQL1.execSql();
    try {
        IBTransaction1.commitRetaining();
    } catch (const std::exception&) {
        try {
            IBTransaction1.rollbackRetaining();
        } catch (const std::exception&) {
        }
        kit::ui::prompts().message(kSqlErroGravacao);
        return;
    }
    kit::ui::prompts().message(kSqlSucesso);
}

void TF_Sql::BitBtn3Click() { close(); }

void TF_Sql::BitBtn4Click() { kit::ui::runModal<TF_C_Chapa>(this, F_C_Chapa); }
