/*
 * Checks that guard catches what a handler throws, shows its message and abandons the rest, and
 * that a handler connected through onClick runs guarded too. test::Seams records the prompts so
 * that the tests can compare them. Given the window, guard also looks for the DataBound box whose
 * dataField is the refused column, moves the focus there and names the field by its label.
 */
#include "kit/db/Db.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataBound.h"
#include "kit/ui/Form.h"
#include "kit/ui/Guard.h"
#include "support/TestUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kit::ui;
using Kind = test::TestPrompts::Kind;

TEST(Guard, ShowsTheMessageOfWhatFailedAndAbandonsTheHandler) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString shown;   // empty: nothing shown
    };
    const Case cases[] = {
        {"server error", [] { throw kit::db::Error("violation of FOREIGN KEY constraint \"FK_X\""); },
         "violation of FOREIGN KEY constraint \"FK_X\""},
        {"dataset rule", [] { throw kit::db::missingValue("DESCRICAO", "DESCRICAO"); },
         "O campo \"DESCRICAO\" precisa ser preenchido."},
        {"any std::exception, accents kept", [] { throw std::runtime_error("Operação inválida"); }, "Operação inválida"},
        {"unknown exception", [] { throw 42; }, "Erro inesperado."},
        {"abort after the handler's own message", [] {
             // Abort adds no box of its own, so texts() holds just this message; the check
             // compares the whole list, and a second box would fail it.
             prompts().message("Informe a data!");
             throw Abort();
         }, "Informe a data!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Seams ui;
        bool reachedEnd = false;
        EXPECT_FALSE(guard([&] {
            c.fail();
            reachedEnd = true;
        }));
        EXPECT_FALSE(reachedEnd);
        ASSERT_EQ(ui.prompts.texts(), QStringList{c.shown});
    }

    test::Seams ui;
    EXPECT_TRUE(guard([] {}));
    ui.prompts.expectNothingShown();
}

namespace {

// A stand-in for a data-aware edit.
class BoundEdit : public QLineEdit, public DataBound {
public:
    BoundEdit(const QString& field, QWidget* parent) : QLineEdit(parent), field_(field) {}
    QString dataField() const override { return field_; }
    kit::db::Query* boundDataset() const override { return nullptr; }

private:
    QString field_;
};

class TF_Handlers : public Form {
    Q_OBJECT
public:
    TF_Handlers() : Form(nullptr) {
        DBEdit1 = new BoundEdit("CODIGO", this);
        // The label made next is tied to this box as its buddy. Its shortcut mark and colon must
        // be dropped, since the message expected below says only "Descrição".
        DBEdit2 = new BoundEdit("DESCRICAO", this);
        (new QLabel("&Descrição:", this))->setBuddy(DBEdit2);
        bt_grava = new QPushButton(this);
        RealEdit1 = new NumericEdit(this);
        RealEdit2 = new NumericEdit(this);
        onClick(bt_grava, this, &TF_Handlers::bt_gravaClick);
        onExit(RealEdit1, this, &TF_Handlers::RealEdit1Exit);
    }
    BoundEdit *DBEdit1, *DBEdit2;
    QPushButton* bt_grava;
    NumericEdit *RealEdit1, *RealEdit2;
    int exits = 0;

    // The first argument is the name to show, the second the column. The column is in lower case
    // here while the box says DESCRICAO, so the match must ignore case.
    void bt_gravaClick() { throw kit::db::missingValue("DESCRICAO", "descricao"); }
    void RealEdit1Exit() { ++exits; }
};

}  // namespace

TEST(Guard, ConnectedHandlersRunGuardedAndAFailedFieldGetsTheFocusNamedByItsCaption) {
    test::Seams ui;
    TF_Handlers f;
    // The focus starts on the other box, so that the move to DBEdit2 can be seen.
    f.DBEdit1->setFocus();

    f.bt_grava->click();
    ui.prompts.expectShown(QString::fromUtf8("O campo \"Descrição\" precisa ser preenchido."), Kind::ErrorBox);
    EXPECT_EQ(f.focusWidget(), f.DBEdit2);

    // A column no box shows keeps the name the refusal gave it.
    EXPECT_FALSE(guard([] { throw kit::db::missingValue("Observação", "OBS"); }, &f));
    ui.prompts.expectShown(QString::fromUtf8("O campo \"Observação\" precisa ser preenchido."), Kind::ErrorBox);
    EXPECT_EQ(f.focusWidget(), f.DBEdit2);
}

TEST(Guard, ExitHandlerRunsOnLeavingAndReplacesTheNumericReformat) {
    TF_Handlers f;
    for (NumericEdit* e : {f.RealEdit1, f.RealEdit2}) {
        e->setText("");
        test::type(e, "5,2345");
        test::leave(e);
    }
    // Both fields are left once, but only RealEdit1 was given an exit handler.
    EXPECT_EQ(f.exits, 1);
    // The field with a handler of its own keeps what was typed.
    EXPECT_EQ(f.RealEdit1->text(), "5,2345");
    // The comma is the decimal mark and leaving the field rounds to two places, so 5,2345 becomes
    // 5.23.
    EXPECT_EQ(f.RealEdit2->value(), 5.23);
}

#include "GuardTest.moc"
