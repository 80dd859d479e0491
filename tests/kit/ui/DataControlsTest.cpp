/*
 * Runs edits, memos, combos, check boxes, pictures, a navigator and a grid against a small
 * database table, and checks apart from them how JPEG bytes are decoded or refused. The fixture
 * fills the table and leaves a closed query; a test ties controls to that query through a
 * DataSource and usually opens it afterwards, so that the rows reach controls already bound. Typed
 * text goes the other way, from the control to the field when the control is left or the row is
 * posted, and then by the update SQL to the table. Results are read back apart from the query,
 * once its transaction has been committed. Refused input has to leave the row in editing, with an
 * error box naming the field.
 */
#include "kit/image/Jpeg.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Form.h"
#include "kit/ui/Guard.h"
#include "support/Linhas.h"
#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kit::ui;
using kit::db::DatasetState;
using kit::db::Query;
using kit::db::Transaction;
using kit::db::UpdateSql;
using kit::image::decodeJpeg;
using Kind = test::TestPrompts::Kind;

namespace {

struct Data : ::testing::Test {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // query goes before its transaction and the transaction before the database both point to.
    kit::test::TestDb t;
    std::unique_ptr<Transaction> tr;
    std::unique_ptr<Query> q;

    // The rows differ on purpose: 1 has a value, a date and a flag, 2 has no date, and 3 has
    // neither value, date nor flag, so the tests find nulls without preparing them. The query is
    // left closed, because several tests look at the controls before it opens.
    void SetUp() override {
        t.db().executeImmediate(
            "CREATE TABLE KT (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), DESCRICAO VARCHAR(40), "
            "VALOR NUMERIC(9,2), DATA TIMESTAMP, OBS BLOB SUB_TYPE 1, FOTO BLOB SUB_TYPE 0, FLAG CHAR(1))");
        // Returns the row unsaved, so that each call can add its own columns; nothing reaches the
        // table until grava.
        const auto kt = [](int codigo, const QString& nome, const QString& descricao) {
            return kit::test::Linha("KT").com("CODIGO", codigo).com("NOME", nome).com("DESCRICAO", descricao);
        };
        kt(1, "UM", "GRANITO").com("VALOR", 1234.57).com("DATA", QDate(2024, 3, 5)).com("FLAG", "S").grava(t);
        kt(2, "DOIS", "MARMORE").com("VALOR", 10).com("FLAG", "N").grava(t);
        kt(3, "TRES", "QUARTZO").grava(t);
        tr = std::make_unique<Transaction>(&t.db());
        q = std::make_unique<Query>(&t.db(), tr.get());
        // Ordered by the key, so that for the fixture's rows the record number equals CODIGO; the
        // tests of the cursor and the grid count on it.
        q->setSql("select * from KT order by CODIGO");
        UpdateSql u;
        // CODIGO is not in the SET list: the key of an existing row is only used to find it, and a
        // new key typed over it would not be stored by this statement.
        u.modifySql = "update KT set NOME = :NOME, DESCRICAO = :DESCRICAO, VALOR = :VALOR, DATA = :DATA, OBS = :OBS, "
                      "FOTO = :FOTO, FLAG = :FLAG where CODIGO = :OLD_CODIGO";
        u.insertSql = "insert into KT (CODIGO, NOME, DESCRICAO, VALOR, DATA, OBS, FOTO, FLAG) "
                      "values (:CODIGO, :NOME, :DESCRICAO, :VALOR, :DATA, :OBS, :FOTO, :FLAG)";
        u.deleteSql = "delete from KT where CODIGO = :OLD_CODIGO";
        q->setUpdateSql(u);
    }
    // Commits first, because the reading below is not given tr and has to see what was posted
    // through it. The commit is a retaining one, so a test can go on using the open query
    // afterwards.
    QVariant stored(const char* column, int codigo) {
        tr->commitRetaining();
        return t.scalar(QStringLiteral("select %1 from KT where CODIGO = :C").arg(column), {{"C", codigo}});
    }
};

// A window with data-aware controls, as the registry windows have them.
class TF_Cadastro : public Form {
    Q_OBJECT
public:
    // The query is borrowed and must already exist; the data source and the controls are children
    // of the form and are deleted with it.
    TF_Cadastro(Query* q) : Form(nullptr), Query1(q) {
        DataSource1 = new DataSource(this, q);
        // The pairs hold the addresses of the member pointers, since the loop creates the edits
        // and stores them there. The caption loop further down can take the pointers themselves,
        // because by then they are set.
        for (auto [edit, field] : {std::pair{&DBEdit1, "CODIGO"}, {&DBEdit2, "DESCRICAO"}, {&DBEdit3, "NOME"},
                                   {&DBEdit4, "VALOR"}, {&DBEdit5, "DATA"}}) {
            *edit = new DBEdit(this);
            (*edit)->setDataSource(DataSource1);
            (*edit)->setDataField(field);
        }
        // Gives the box fixed slashes, so the tests type only digits: 05032024 is shown as
        // 05/03/2024, day first.
        DBEdit5->setDateMask(true);
        // Captions name their boxes; "DATA" and "DESCRICAO" have none.
        for (auto [edit, caption] : {std::pair{DBEdit1, "Có&digo:"}, {DBEdit3, "Nome:"}, {DBEdit4, "Valor (R$):"}})
            (new QLabel(QString::fromUtf8(caption), this))->setBuddy(edit);
        bt_grava = new QPushButton(this);
        // Tests that expect an error box press this button, so that the failure passes through
        // onClick; the ones that expect the post to work may call the handler directly.
        onClick(bt_grava, this, &TF_Cadastro::bt_gravaClick);
    }
    Query* Query1;
    DataSource* DataSource1;
    DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
    QPushButton* bt_grava;
    // Posts without writing the edits first: the text of a box not yet left has to be collected by
    // the post itself.
    void bt_gravaClick() { Query1->post(); }
};

}  // namespace

TEST_F(Data, EditShowsTheCurrentRowAndAutoEditWritesWhatIsTyped) {
    TF_Cadastro f(q.get());
    // Bound to a closed query, the edit is empty rather than failing.
    EXPECT_EQ(f.DBEdit2->text(), "");
    q->open();
    EXPECT_EQ(f.DBEdit2->text(), "GRANITO");
    EXPECT_EQ(f.DBEdit4->text(), "1234,57");
    EXPECT_EQ(f.DBEdit5->text(), "05/03/2024");
    // The limit comes from the column, NOME VARCHAR(10); nothing in the window sets it.
    EXPECT_EQ(f.DBEdit3->maxLength(), 10);
    q->next();
    EXPECT_EQ(f.DBEdit2->text(), "MARMORE");
    // Row 2 has no date, so only the mask is left: two blanks, two blanks and four blanks between
    // the slashes. An empty date box is therefore not an empty string.
    EXPECT_EQ(f.DBEdit5->text(), "  /  /    ");

    // Typing while browsing starts editing; leaving the field writes it.
    test::type(f.DBEdit2, "ONIX");
    EXPECT_EQ(q->state(), DatasetState::Edit);
    test::leave(f.DBEdit2);
    EXPECT_EQ(q->fieldByName("DESCRICAO").asString(), "ONIX");
    // Posting takes what is typed in a field not yet left.
    test::type(f.DBEdit4, "1.500,5");
    test::type(f.DBEdit5, "01022023");
    f.bt_gravaClick();
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_EQ(stored("DESCRICAO", 2).toString(), "ONIX");
    EXPECT_DOUBLE_EQ(stored("VALOR", 2).toDouble(), 1500.5);
    EXPECT_EQ(stored("DATA", 2).toDateTime().date(), QDate(2023, 2, 1));
    // Typed as 1.500,5, where the dot groups thousands and the comma marks decimals, the value is
    // 1500.5; after the post it is shown again from the field, without the grouping dot.
    EXPECT_EQ(f.DBEdit4->text(), "1500,5");

    // A date the user blanks is stored as no date.
    q->first();
    // Delete over the whole selection takes the digits but not the slashes, so the post has to
    // read a mask of blanks as null and not as a bad date.
    f.DBEdit5->selectAll();
    test::pressKey(f.DBEdit5, Qt::Key_Delete);
    EXPECT_EQ(f.DBEdit5->text(), "  /  /    ");
    f.bt_gravaClick();
    EXPECT_TRUE(stored("DATA", 1).isNull());
}

TEST_F(Data, WithoutAutoEditTypingWaitsForTheWindowAndFailuresStayInTheField) {
    test::Seams ui;
    TF_Cadastro f(q.get());
    // From here on, typing no longer puts the dataset into editing; the edits stay read-only until
    // something else does, here the append.
    f.DataSource1->setAutoEdit(false);
    q->open();

    test::type(f.DBEdit2, "XX");
    EXPECT_EQ(f.DBEdit2->text(), "GRANITO");
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_TRUE(f.DBEdit2->isReadOnly());

    // The window's include button puts the dataset into editing.
    q->append();
    EXPECT_FALSE(f.DBEdit2->isReadOnly());
    EXPECT_EQ(f.DBEdit2->text(), "");
    test::type(f.DBEdit1, "9");
    // February never has 31 days, so the eight digits fill the mask and still make no date. The
    // later 29022024 is good because 2024 is a leap year.
    test::type(f.DBEdit5, "31022024");
    // The focus is moved to another box first, so that finding it on DBEdit5 after the click shows
    // that the failed post put it there.
    f.DBEdit2->setFocus();
    f.bt_grava->click();
    ui.prompts.expectShown(QString::fromUtf8("O campo \"DATA\" não tem uma data válida: 31/02/2024"), Kind::ErrorBox);
    EXPECT_EQ(q->state(), DatasetState::Insert) << "the row stays in editing";
    EXPECT_EQ(f.focusWidget(), f.DBEdit5) << "the field that failed gets the focus";

    test::type(f.DBEdit5, "29022024");
    f.bt_grava->click();
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_EQ(stored("DATA", 9).toDateTime().date(), QDate(2024, 2, 29));
}

TEST_F(Data, TypingStopsAtTheColumnsSizeAndTextTheDatabaseCannotHoldIsRefusedNamingTheField) {
    test::Seams ui;
    TF_Cadastro f(q.get());
    DBMemo memo(&f);
    memo.setDataSource(f.DataSource1);
    memo.setDataField("DESCRICAO");   // VARCHAR(40) shown in a memo
    q->open();

    test::type(f.DBEdit3, QString::fromUtf8("Conceição Aparecida"));
    // The limit counts characters, not UTF-8 bytes: the nine letters of the first name and the
    // space make ten, though two of the letters take two bytes each.
    EXPECT_EQ(f.DBEdit3->text(), QString::fromUtf8("Conceição "));
    // The row already holds GRANITO, 7 characters, so of the 45 keys only 33 fit: 7 + 33 = 40.
    test::type(&memo, QString("x").repeated(45));
    EXPECT_EQ(memo.toPlainText().size(), 40);
    EXPECT_TRUE(memo.toPlainText().contains("GRANITO")) << "what was there stays; the keys past the size are not taken";
    EXPECT_EQ(memo.toPlainText().count('x'), 33);

    // Seven characters, within the ten of the column, so it is the characters and not the length
    // that get it refused. The message names just the first one that does not fit.
    test::type(f.DBEdit3, QString::fromUtf8("Rosa 大理"));
    f.bt_grava->click();
    ui.prompts.expectShown(QString::fromUtf8("O campo \"Nome\" não aceita o caractere \"大\": o banco de dados guarda "
                                             "apenas letras, números e sinais do alfabeto latino."),
                           Kind::ErrorBox);
    EXPECT_EQ(q->state(), DatasetState::Edit) << "nothing written, the row stays in editing";
    EXPECT_EQ(f.focusWidget(), f.DBEdit3);
    // The commit inside stored does not write the row being edited: nothing was posted, so the
    // table still has the old name.
    EXPECT_EQ(stored("NOME", 1).toString(), "UM");

    test::type(f.DBEdit3, "Rosa");
    f.bt_grava->click();
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_EQ(stored("NOME", 1).toString(), "Rosa");
    // The memo was typed before the refused post and is stored by the next one, so a refusal in
    // one field does not lose what the others hold.
    EXPECT_EQ(stored("DESCRICAO", 1).toString(), memo.toPlainText());
}

TEST_F(Data, ANumberPastWhatItsColumnKeepsIsRefusedNamingItsCaptionAndTheRowStaysInEditing) {
    test::Seams ui;
    TF_Cadastro f(q.get());
    q->open();
    // The field is named by its label as the user reads it: "Có&digo:" becomes Código, without the
    // shortcut mark and the colon.
    const QString codigo = QString::fromUtf8("O campo \"Código\" aceita no ");
    const QString valor = QString::fromUtf8("O campo \"Valor (R$)\" aceita no ");
    const struct {
        DBEdit* box;
        const char* typed;
        QString shown;
    } cases[] = {
        // INTEGER: its whole range.
        {f.DBEdit1, "99999999999999", codigo + QString::fromUtf8("máximo 2.147.483.647.")},
        {f.DBEdit1, "2147483648", codigo + QString::fromUtf8("máximo 2.147.483.647.")},
        {f.DBEdit1, "99999999999999999999999", codigo + QString::fromUtf8("máximo 2.147.483.647.")},
        {f.DBEdit1, "-2147483649", codigo + QString::fromUtf8("mínimo -2.147.483.648.")},
        // NUMERIC(9,2): nine digits, two of them decimals, as it stores them.
        {f.DBEdit4, "10000000", valor + QString::fromUtf8("máximo 9.999.999,99.")},
        {f.DBEdit4, "9.999.999,999", valor + QString::fromUtf8("máximo 9.999.999,99.")},
        {f.DBEdit4, "-10000000", valor + QString::fromUtf8("mínimo -9.999.999,99.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::type(c.box, c.typed);
        f.bt_grava->click();
        ui.prompts.expectShown(c.shown, Kind::ErrorBox);
        // Emptied between the two checks, so that the second one can only be met by the box that
        // leaving the field brings up.
        ui.prompts.clearShown();
        EXPECT_EQ(q->state(), DatasetState::Edit) << "the row stays in editing";
        EXPECT_EQ(f.focusWidget(), c.box);
        EXPECT_EQ(c.box->text(), c.typed) << "what was typed stays to be mended";
        // Leaving the box refuses it the same way.
        test::leave(c.box);
        ui.prompts.expectShown(c.shown, Kind::ErrorBox);
        ui.prompts.clearShown();
        // Drops the refused text and goes back to browsing, so that the next case starts from the
        // row as stored.
        q->cancel();
    }
    EXPECT_EQ(stored("CODIGO", 1).toInt(), 1);
    EXPECT_DOUBLE_EQ(stored("VALOR", 1).toDouble(), 1234.57);

    // The greatest of each is taken.
    q->append();
    // Exactly on the limits, to show that the bounds themselves are allowed. The row is new, and
    // its key is then used to read the value back.
    test::type(f.DBEdit1, "2147483647");
    test::type(f.DBEdit4, "9.999.999,99");
    f.bt_grava->click();
    ui.prompts.expectNothingShown();
    EXPECT_DOUBLE_EQ(stored("VALOR", 2147483647).toDouble(), 9999999.99);
}

// A click anywhere into an empty masked box (dates, CPF, CNPJ, CEP) puts
// the cursor on its first position, so that every digit typed lands in the
// box; in a box holding a value the click puts the cursor where it points,
// to mend one digit.
TEST_F(Data, AClickIntoAnEmptyMaskedBoxStartsAtItsFirstPosition) {
    // DESCRICAO and DATA are left null, so the bound boxes start out empty.
    kit::test::Linha("KT").com("CODIGO", 4).com("NOME", "QUATRO").grava(t);
    struct Caso {
        const char* nome;
        const char* mascara;   // of an edit of DESCRICAO; null: the date mask
        bool ligada;           // bound to the row, else the free date field
        const char* digitos;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"data", nullptr, false, "05032024", "05/03/2024"},
        {"data de um campo", nullptr, true, "05032024", "05/03/2024"},
        {"CPF", "999.999.999-99;_", true, "12345678909", "123.456.789-09"},
        {"CNPJ", ">NN.NNN.NNN/NNNN-99;_", true, "11222333000181", "11.222.333/0001-81"},
        {"CEP", "99999-999;_", true, "29000000", "29000-000"},
    };
    q->open();
    // The row already being edited (a registry's "Alterar"), or edited from
    // the first key typed (a window whose data source edits on typing).
    for (const bool editando : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(editando ? "editando" : "edita ao digitar");
            ASSERT_TRUE(q->locate("CODIGO", 4));
            // Built anew for each case, with its data source as a child, so no mask, cursor
            // position or binding passes from one case to the next.
            Form janela(nullptr);
            auto* linha = new QHBoxLayout(&janela);
            // Stands ahead of the tested box in the window, so that the focus found on that box
            // later is the work of the click.
            linha->addWidget(new QLineEdit(&janela));
            QLineEdit* caixa = nullptr;
            if (!c.ligada) {
                caixa = new MaskDateEdit(&janela);
            } else {
                auto* e = new DBEdit(&janela);
                e->setDataSource(new DataSource(&janela, q.get()));
                e->setDataField(c.mascara ? "DESCRICAO" : "DATA");
                if (c.mascara) e->setEditMask(QString::fromLatin1(c.mascara));
                else e->setDateMask(true);
                caixa = e;
            }
            linha->addWidget(caixa);
            if (editando) q->edit();
            test::NaTela tela(&janela);
            // The middle of the box lies well past its first position; if the cursor stayed there,
            // the first digits would land in the middle of the mask and the shown text would
            // differ.
            QTest::mouseClick(caixa, Qt::LeftButton, Qt::NoModifier, caixa->rect().center());
            EXPECT_EQ(tela.foco(), caixa);
            QTest::keyClicks(caixa, QString::fromLatin1(c.digitos));
            EXPECT_EQ(caixa->displayText(), QString::fromLatin1(c.mostrado));

            QTest::mouseClick(caixa, Qt::LeftButton, Qt::NoModifier, caixa->rect().center());
            EXPECT_GT(caixa->cursorPosition(), 0) << "a box holding a value keeps the click's place";
            // Throws away the digits typed, so that row 4 is empty again for the next case.
            q->cancel();
        }
    }
}

TEST_F(Data, MemoComboCheckBoxAndPicture) {
    // Twice as wide as the control it is shown in, so that the picture kept and the pixmap scaled
    // for display can be told apart by their sizes.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    t.exec("update KT set FOTO = :F, OBS = :O where CODIGO = 1", {{"F", jpeg}, {"O", QString::fromUtf8("linha 1\nação")}});
    t.exec("update KT set FOTO = :F where CODIGO = 2", {{"F", QByteArray("not a picture")}});

    DataSource ds(nullptr, q.get());
    DBMemo memo;
    memo.setDataSource(&ds);
    memo.setDataField("OBS");
    DBComboBox combo;
    combo.addItems({"S", "N"});
    combo.setDataSource(&ds);
    combo.setDataField("FLAG");
    DBCheckBox check;
    check.setDataSource(&ds);
    check.setDataField("FLAG");
    check.setValueChecked("S");
    check.setValueUnchecked("N");
    DBImage image;
    image.resize(20, 20);
    image.setDataSource(&ds);
    image.setDataField("FOTO");

    // Chosen while the dataset is closed: taken back. A combo the window
    // has disabled stays so when the dataset opens.
    combo.choose(1);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setEnabled(false);
    q->open();
    EXPECT_FALSE(combo.isEnabled());
    combo.setEnabled(true);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("linha 1\nação"));
    EXPECT_EQ(combo.currentText(), "S");
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(image.image().size(), QSize(40, 20));
    // JPEG is lossy, so the pixel is only checked to be strongly red, not equal to the colour
    // painted.
    EXPECT_EQ(QColor(image.image().pixel(20, 10)).red() > 200, true);
    ASSERT_NE(image.pixmap().width(), 0);
    EXPECT_LE(image.pixmap().width(), 20) << "scaled to the control";

    q->next();
    EXPECT_FALSE(check.isChecked());
    EXPECT_TRUE(image.image().isNull()) << "bytes that are not a picture show nothing";

    check.click();   // ticking starts editing and writes "S"
    EXPECT_EQ(q->fieldByName("FLAG").asString(), "S");
    // Combo and check box are bound to the same field, so choosing N in one has to untick the
    // other through the field, with no link between the two controls.
    combo.choose(1);
    EXPECT_EQ(q->fieldByName("FLAG").asString(), "N");
    EXPECT_FALSE(check.isChecked());
    test::type(&memo, "obs");
    q->post();
    EXPECT_EQ(stored("FLAG", 2).toString(), "N");
    EXPECT_EQ(stored("OBS", 2).toString(), "obs");
}

TEST_F(Data, StateChangesReachTheWindowAndTheNavigatorFollowsTheCursor) {
    DataSource ds(nullptr, q.get());
    QList<DatasetState> states;
    ds.onStateChange = [&] { states << ds.state(); };
    DBNavigator nav;
    nav.setDataSource(&ds);
    QList<DBNavigator::Button> clicks;
    nav.onClick = [&](DBNavigator::Button b) { clicks << b; };
    using B = DBNavigator::Button;
    // One digit per button, in the order first, prior, next, last: 0011 means that the cursor is
    // on the first row and can only go forward.
    auto enabled = [&] {
        QString s;
        for (B b : {B::First, B::Prior, B::Next, B::Last})
            s += nav.button(b)->isEnabled() ? '1' : '0';
        return s;
    };

    EXPECT_EQ(enabled(), "0000");
    q->open();
    EXPECT_EQ(enabled(), "0011");
    nav.button(B::Next)->click();
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), 2);
    EXPECT_EQ(enabled(), "1111");
    // Must count as a click just like the real one above, so onClick reports both.
    nav.press(B::Last);
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), 3);
    EXPECT_EQ(clicks, (QList<B>{B::Next, B::Last}));
    q->edit();
    q->cancel();
    q->close();
    EXPECT_EQ(enabled(), "0000");
    // Opening, editing, cancelling and closing give one entry each. The two moves between rows add
    // none, since the state stays Browse.
    EXPECT_EQ(states, (QList<DatasetState>{DatasetState::Browse, DatasetState::Edit, DatasetState::Browse,
                                           DatasetState::Inactive}));
}

TEST_F(Data, GridShowsColumnsAndItsCurrentRowIsTheCursor) {
    test::Seams ui;
    DataSource ds(nullptr, q.get());
    DBGrid grid;
    grid.setReadOnly(true);
    grid.setRowSelect(true);
    grid.addColumn("CODIGO", QString::fromUtf8("CÓDIGO"), 60);
    grid.addColumn("DESCRICAO", QString::fromUtf8("DESCRIÇÃO"));
    GridColumn valor("VALOR", "VALOR");
    // The format is written with a comma for thousands and a dot for decimals, but the text comes
    // out with the Brazilian separators: 1234.57 gives 1.234,57 and 10 gives 10,00. A null stays
    // empty instead of becoming 0,00.
    valor.displayFormat = "##########,0.00";
    grid.addColumn(valor);
    // Without a title the column's heading is the field name.
    grid.addColumn("DATA");
    grid.addColumn("FLAG", "X");
    grid.setCheckColumn("FLAG", "S");
    grid.setDataSource(&ds);
    int dblClicks = 0;
    grid.onDblClick = [&] { ++dblClicks; };

    EXPECT_EQ(grid.rowCount(), 0);
    q->open();
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("CÓDIGO"));
    EXPECT_EQ(grid.model()->headerData(3, Qt::Horizontal).toString(), "DATA");
    EXPECT_EQ(grid.columnWidth(0), 60);
    EXPECT_EQ(grid.cellText(0, 2), "1.234,57");
    EXPECT_EQ(grid.cellText(1, 2), "10,00");
    EXPECT_EQ(grid.cellText(2, 2), "");
    EXPECT_EQ(grid.cellText(0, 3), "05/03/2024");
    EXPECT_TRUE(grid.cellChecked(0, 4));
    EXPECT_FALSE(grid.cellChecked(1, 4));
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // The link is tried both ways: moving the query moves the grid's current row, and selecting a
    // row in the grid then moves the query. Grid rows count from 0, so CODIGO 3 is row 2.
    q->locate("CODIGO", 3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.selectRow(1);
    EXPECT_EQ(q->fieldByName("DESCRICAO").asString(), "MARMORE");
    emit grid.doubleClicked(grid.currentIndex());
    EXPECT_EQ(dblClicks, 1);

    // Rows the dataset adds and removes show at once.
    q->append();
    q->fieldByName("CODIGO").setInteger(4);
    q->fieldByName("DESCRICAO").setString("ONIX");
    // The new row counts before it is posted, and cancelling takes it away again.
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cellText(3, 1), "ONIX");
    EXPECT_EQ(grid.currentIndex().row(), 3);
    q->cancel();
    EXPECT_EQ(grid.rowCount(), 3);
    q->close();
    EXPECT_EQ(grid.rowCount(), 0);
    ui.prompts.expectNothingShown();
}

TEST_F(Data, EditableGridWritesTheCellIntoTheCurrentRow) {
    test::Seams ui;
    DataSource ds(nullptr, q.get());
    DBGrid grid;
    grid.addColumn("CODIGO");
    grid.addColumn("NOME");
    grid.addColumn("VALOR", QString::fromUtf8("Preço (R$)"));
    grid.setDataSource(&ds);
    q->open();
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    // Row 2 of the model is the third record. The cursor is still on the first one, so the write
    // has to move it before editing starts; otherwise the name would go to the wrong row.
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(2, 1), "NOVO"));
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_EQ(q->state(), DatasetState::Edit);
    // A cell that takes no such text is refused naming its column's title.
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(2, 2), "abc"));
    ui.prompts.expectShown(QString::fromUtf8("O campo \"Preço (R$)\" não tem um número válido: abc"), Kind::ErrorBox);
    q->post();
    EXPECT_EQ(stored("NOME", 3).toString(), "NOVO");
    EXPECT_TRUE(stored("VALOR", 3).isNull());
}

// Typed as a person types into the grid: the cell's editor commits the
// edit and the cursor goes on down, row after row.
TEST_F(Data, TypingIntoTheGridAndPressingDownWritesTheRowAndMovesOn) {
    test::Seams ui;
    DataSource ds(nullptr, q.get());
    DBGrid grid;
    grid.addColumn("CODIGO");
    grid.addColumn("NOME");
    grid.setDataSource(&ds);
    q->open();
    grid.resize(400, 200);
    test::NaTela tela(&grid);
    grid.setCurrentIndex(grid.model()->index(0, 1));
    tela.digita("NOVO");
    // Down does three things: it closes the cell's editor, posts the row and moves to the next
    // one, hence Browse on record 2.
    tela.tecla(Qt::Key_Down);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(q->state(), DatasetState::Browse);
    // Enter only writes the cell into the field and gives the focus back to the grid; the row
    // stays in editing until the post below.
    tela.digita("OUTRO\r");
    EXPECT_EQ(q->state(), DatasetState::Edit);
    EXPECT_EQ(q->fieldByName("NOME").asString(), "OUTRO");
    EXPECT_EQ(tela.foco(), &grid);
    q->post();
    EXPECT_EQ(stored("NOME", 1).toString(), "NOVO");
    EXPECT_EQ(stored("NOME", 2).toString(), "OUTRO");
}

TEST_F(Data, GridShowsOnlyTheRowsTheFilterLets) {
    DataSource ds(nullptr, q.get());
    DBGrid grid;
    grid.addColumn("CODIGO");
    grid.setDataSource(&ds);
    // Set before opening. With CODIGO 2 filtered out, grid rows and records no longer run
    // together: grid row 1 is CODIGO 3.
    q->setFilter([](Query& r) { return r.fieldByName("CODIGO").asInteger() != 2; });
    q->open();
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(1, 0), "3");
    q->locate("CODIGO", 3);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), 1);
}

TEST_F(Data, ControlsOutliveTheirQuery) {
    // A window's member query dies before the window's child controls.
    auto member = std::make_unique<Query>(&t.db(), tr.get());
    member->setSql("select * from KT order by CODIGO");
    DataSource ds(nullptr, member.get());
    DBEdit edit;
    edit.setDataSource(&ds);
    edit.setDataField("NOME");
    DBGrid grid;
    grid.setDataSource(&ds);
    member->open();
    EXPECT_EQ(edit.text(), "UM");
    // The data source holds only a plain pointer, so it has to let go of the query as it is
    // destroyed, and the controls have to clear themselves instead of reading from it again.
    member.reset();
    EXPECT_EQ(ds.dataSet(), nullptr);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(grid.rowCount(), 0);
}

TEST_F(Data, GridOverAHundredThousandRowsReadsOnlyWhatItShows) {
    // Adds keys 4 to 100000 to the fixture's three rows, which makes exactly 100000 rows, filled
    // on the server in one statement.
    t.db().executeImmediate(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 4; BEGIN WHILE (I <= 100000) DO BEGIN "
        "INSERT INTO KT (CODIGO, DESCRICAO) VALUES (:I, 'LINHA ' || :I); I = I + 1; END END");
    DataSource ds(nullptr, q.get());
    DBGrid grid;
    grid.setReadOnly(true);
    grid.addColumn("CODIGO");
    grid.addColumn("DESCRICAO");
    grid.resize(400, 300);
    grid.setDataSource(&ds);
    grid.show();

    q->open();
    test::enter(&grid);
    // Lets the pending layout and painting happen first, so that the rows they ask for are
    // included in the counts below.
    QCoreApplication::processEvents();
    EXPECT_LT(q->fetchedCount(), 2000) << "opening must not read every row";
    EXPECT_LT(grid.rowCount(), 2000);

    // Scrolling to the end asks for more a batch at a time, as the bar
    // reaches it.
    const int before = grid.rowCount();
    grid.scrollToBottom();
    EXPECT_GT(grid.rowCount(), before);
    QCoreApplication::processEvents();
    EXPECT_LT(grid.rowCount(), 5000);

    // Going to the last record is what makes the query read all the rows; the grid must then count
    // them all and stand on index 99999.
    q->last();
    EXPECT_EQ(grid.rowCount(), 100000);
    EXPECT_EQ(grid.currentIndex().row(), 99999);
    EXPECT_EQ(grid.cellText(99999, 1), "LINHA 100000");
    grid.hide();
}

TEST(Jpeg, DecodesPicturesAndRefusesAnythingElse) {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));

    const QImage decoded = decodeJpeg(jpeg);
    ASSERT_EQ(decoded.size(), QSize(8, 6));
    EXPECT_GT(QColor(decoded.pixel(4, 3)).blue(), 200);

    // Empty input and the signature of another picture format both give a null image, which is how
    // a caller learns of the refusal.
    EXPECT_TRUE(decodeJpeg({}).isNull());
    EXPECT_TRUE(decodeJpeg("GIF89a....").isNull());
    // Damaged pictures must come back, not end the program.
    (void)decodeJpeg(jpeg.left(20));
    QByteArray broken = jpeg;
    // Keeps the first 30 bytes and the last two, where a JPEG has its end marker, and overwrites
    // all between, so the data still starts and ends like a picture. Writing to the copy leaves
    // jpeg as it was.
    for (int i = 30; i < broken.size() - 2; ++i)
        broken[i] = static_cast<char>(0xFF);
    (void)decodeJpeg(broken);
}

#include "DataControlsTest.moc"
