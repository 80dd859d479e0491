/*
 * Runs the window that turns a sale's items into production orders and follows those orders
 * through to delivery. The order list drives the item list; items are marked with a batch of
 * quantity, length and width, and the marked ones become a production order, which then gets a
 * forecast, is sent to production, printed and sent to delivery. Panel1 and Panel2 show the same
 * two queries, Qy_Movpro and Qy_Movpro1, and listaProducao_, producaoRecente_ and listaPorEstado_
 * remember which list to reopen. Writes take the row as shown, run in a data::Operacao inside
 * data::gravaOuRele, and are followed by a fresh read, so nothing on screen is patched by hand.
 */
#include "operations/U_Ordprod.h"
#include "operations/U_OsBS.h"

#include "data/Ligacao.h"
#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Janelas.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Producao.h"
#include "operations/U_Improd.h"
#include "operations/U_Relordprod.h"
#include "orders/FiltrosPesquisa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

using kit::ui::named;

TF_Ordprod* F_Ordprod = nullptr;

namespace {

// The value starts at 0, which is not neutral: BitBtn1Click takes a quantity of 0 as a possible
// request to clear the item.
kit::ui::NumericEdit* numero(const char* nome, QWidget* dono)
{
    auto* e = named<kit::ui::NumericEdit>(nome, dono);
    e->setFieldWidth(10);
    e->setDecimals(3);
    e->setValue(0);
    return e;
}

}  // namespace

// Builds the controls, lays them out, hides both panels and then connects the remaining handlers.
// No list is opened here; FormShow does that, so each showing of the window starts from fresh
// data.
TF_Ordprod::TF_Ordprod(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Manutenção da Ordem de Produção"));
    // The five queries read through one transaction that ends in a rollback. The changes made in
    // this window go through op.transacao() of a data::Operacao instead.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Movimento, &Qy_Movimento1, &Qy_Movpro, &Qy_Movpro1, &Qy_Funciona1});
    // Employees of sector 6 fill ComboBox1 with measurers. A stored measurer outside this sector
    // is not in the result, which is why mostraMedidor can add a name of its own.
    Qy_Funciona1.setSql(QStringLiteral("Select * from  Funcionarios where setor = '6' Order By Nome"));

    // --- Order search and the orders ---------------------------------------------
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Cliente");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Número");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Data");
    // The search buttons and the state buttons further down have the same parent, and Qt makes
    // sibling radio buttons exclude each other. Without a group for each set, choosing a state
    // would uncheck the search mode.
    auto* busca = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) busca->addButton(r);
    RadioButton1->setChecked(true);
    auto* l1 = named<QLabel>("Label1", this, "Cliente:");
    Edit1 = named<QLineEdit>("Edit1", this);
    auto* l2 = named<QLabel>("Label2", this, "Número:");
    Edit2 = named<QLineEdit>("Edit2", this);
    auto* l3 = named<QLabel>("Label3", this, "Período:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    auto* l4 = named<QLabel>("Label4", this, "Até");
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);

    Ds_Movimento = new kit::ui::DataSource(this, &Qy_Movimento);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    ordens_.vigia(DBGrid1);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Movimento);
    DBGrid1->setColumns({{"CODIGO", "NÚMERO"}, {"NOMCLI", "CLIENTE"}, {"DATA", "DATA"}, {"VENDEDOR", "VENDEDOR"},
                         {"VALOR", "VALOR"}});
    // Clicks and key releases lead to the same handler, so moving through the list with the arrow
    // keys also brings the items and contacts of the new row.
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };

    Label_Arquiteto = named<QLabel>("Label_Arquiteto", this);
    Label_FoneArq = named<QLabel>("Label_FoneArq", this);
    Label_CelArq = named<QLabel>("Label_CelArq", this);
    Label_Cliente = named<QLabel>("Label_Cliente", this);
    Label_FoneCli = named<QLabel>("Label_FoneCli", this);
    Label_CelCli = named<QLabel>("Label_CelCli", this);

    // --- Items and marking ---------------------------------------------------------
    Ds_Movimento1 = new kit::ui::DataSource(this, &Qy_Movimento1);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setDataSource(Ds_Movimento1);
    // OS holds X on an item already marked with a batch, the value tested by the marking,
    // reversing and generating handlers. Bold red makes those rows stand out.
    kit::ui::GridColumn os("OS", "OS");
    os.bold = true;
    os.color = Qt::red;
    os.alignment = Qt::AlignCenter;
    DBGrid2->setColumns({os,
                         {"COD_PRODUTO", "CÓDIGO"},
                         {"DESCRICAO", "DESCRIÇÃO"},
                         {"QTDE", "QTDE"},
                         {"COMPRIMENTO", "COMP."},
                         {"LARGURA", "LARG."},
                         {"QTDE_M2", "M2"},
                         {"QTDE_E", "QTDE L"},
                         {"COMPRIMENTO_E", "COMP. L"},
                         {"LARGURA_E", "LARG. L"},
                         {"QTDE_M2_E", "M2 LAN"},
                         {"AMBIENTE", "AMBIENTE"}});
    DBGrid2->onCellClick = [this](const QString&) { DBGrid2CellClick(); };
    DBGrid2->onKeyUp = [this](QKeyEvent*) { DBGrid2CellClick(); };
    DBGrid2->onDblClick = [this] { DBGrid2DblClick(); };

    auto* l5 = named<QLabel>("Label5", this, "Data:");
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    MaskEdit3->setReadOnly(true);
    auto* l6 = named<QLabel>("Label6", this, "Qtde.:");
    RealEdit1 = numero("RealEdit1", this);
    auto* l7 = named<QLabel>("Label7", this, "Comp.:");
    RealEdit2 = numero("RealEdit2", this);
    auto* l8 = named<QLabel>("Label8", this, "Larg.:");
    RealEdit3 = numero("RealEdit3", this);
    auto* l9 = named<QLabel>("Label9", this, "Obs.:");
    Edit3 = named<QLineEdit>("Edit3", this);
    Edit3->setMaxLength(150);
    BitBtn15 = named<QPushButton>("BitBtn15", this, "Ok");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Gerar Ord. Prod.");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Visualizar");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "&Sair");

    RadioButton4 = named<QRadioButton>("RadioButton4", this, "Andamento");
    RadioButton5 = named<QRadioButton>("RadioButton5", this, "Encerrado");
    RadioButton6 = named<QRadioButton>("RadioButton6", this, "Todos");
    RadioButton7 = named<QRadioButton>("RadioButton7", this, "Não Encaminhado");
    RadioButton8 = named<QRadioButton>("RadioButton8", this, "Somente Selecionado");
    // The group is exclusive, so a click cannot leave all five unchecked; BitBtn14Click has to
    // lift that for a moment to clear them.
    auto* estados = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8}) estados->addButton(r);

    // --- The order panel -------------------------------------------------------------
    Ds_Movpro = new kit::ui::DataSource(this, &Qy_Movpro);
    Ds_Movpro1 = new kit::ui::DataSource(this, &Qy_Movpro1);
    // Both panels show orders with these columns. A field added here must also go into
    // kColunasDaProducao, or the lists that read those columns alone will not have it.
    const std::vector<kit::ui::GridColumn> colunasOrdens{{"SEQUENCIA", "SEQ"},
                                                         {"DESCRICAO", "DESCRIÇÃO"},
                                                         {"DATA", "DATA"},
                                                         {"DATA_PRODUCAO", "DT. PRODUÇÃO"},
                                                         {"DATA_PREVISAO", "DT. PREVISÃO"}};
    const std::vector<kit::ui::GridColumn> colunasItens{{"QTDE", "QTDE"},
                                                        {"DESCRICAO", "DESCRIÇÃO"},
                                                        {"COMPRIMENTO", "COMPRIMENTO"},
                                                        {"LARGURA", "LARGURA"},
                                                        {"M2_LANC", "M2 LANÇADO"}};
    Panel1 = named<QWidget>("Panel1", this);
    auto* l10 = named<QLabel>("Label10", Panel1, "Medidor");
    ComboBox1 = named<QComboBox>("ComboBox1", Panel1);
    BitBtn5 = named<QPushButton>("BitBtn5", Panel1, "Gravar");
    DBGrid3 = named<kit::ui::DBGrid>("DBGrid3", Panel1);
    producao_.vigia(DBGrid3);
    DBGrid4 = named<kit::ui::DBGrid>("DBGrid4", Panel1);
    DBGrid3->setDataSource(Ds_Movpro);
    DBGrid3->setColumns(colunasOrdens);
    DBGrid4->setDataSource(Ds_Movpro1);
    DBGrid4->setColumns(colunasItens);
    for (kit::ui::DBGrid* g : {DBGrid3, DBGrid4}) {
        g->setReadOnly(true);
        g->setRowSelect(true);
    }
    DBGrid3->onCellClick = [this](const QString&) { DBGrid3CellClick(); };
    DBGrid3->onKeyUp = [this](QKeyEvent*) { DBGrid3CellClick(); };
    DBGrid3->onDblClick = [this] { DBGrid3DblClick(); };
    DBGrid4->onDblClick = [this] { DBGrid4DblClick(); };
    MaskEdit4 = named<kit::ui::MaskDateEdit>("MaskEdit4", Panel1);
    MaskEdit4->setReadOnly(true);
    BitBtn6 = named<QPushButton>("BitBtn6", Panel1, "Enviar P/ Produção");
    BitBtn7 = named<QPushButton>("BitBtn7", Panel1, "Enviar para entrega");
    MaskEdit5 = named<kit::ui::MaskDateEdit>("MaskEdit5", Panel1);
    BitBtn8 = named<QPushButton>("BitBtn8", Panel1, "Previsão da Dt. Entrega");
    BitBtn9 = named<QPushButton>("BitBtn9", Panel1, "Imprimir");
    BitBtn10 = named<QPushButton>("BitBtn10", Panel1, "Agendar Colocação");
    BitBtn11 = named<QPushButton>("BitBtn11", Panel1, "Sair");
    // Never shown as the window is configured; shown where the workstation
    // shows every control.
    BitBtn12 = named<QPushButton>("BitBtn12", Panel1, "&Desenho");
    BitBtn12->setVisible(data::sessao().controlesCompletos);
    CheckBox1 = named<QCheckBox>("CheckBox1", Panel1, "Imprimir Qtde.");
    // Stays checked where the box is hidden, so BitBtn9Click then passes true to improd::imprime.
    CheckBox1->setChecked(true);
    CheckBox1->setVisible(data::sessao().controlesCompletos);

    // --- The list panel ----------------------------------------------------------------
    Panel2 = named<QWidget>("Panel2", this);
    DBGrid5 = named<kit::ui::DBGrid>("DBGrid5", Panel2);
    // DBGrid3 and DBGrid5 show the same Qy_Movpro, so producao_ is given both grids and serves
    // whichever panel is in use.
    producao_.vigia(DBGrid5);
    DBGrid6 = named<kit::ui::DBGrid>("DBGrid6", Panel2);
    DBGrid5->setDataSource(Ds_Movpro);
    DBGrid5->setColumns(colunasOrdens);
    DBGrid6->setDataSource(Ds_Movpro1);
    DBGrid6->setColumns(colunasItens);
    for (kit::ui::DBGrid* g : {DBGrid5, DBGrid6}) {
        g->setReadOnly(true);
        g->setRowSelect(true);
    }
    DBGrid5->onCellClick = [this](const QString&) { DBGrid5CellClick(); };
    DBGrid5->onKeyUp = [this](QKeyEvent*) { DBGrid5CellClick(); };
    // DBGrid6 shows the same Qy_Movpro1 as DBGrid4, so the same deletion handler serves both
    // without knowing which grid was clicked.
    DBGrid6->onDblClick = [this] { DBGrid4DblClick(); };
    CheckBox2 = named<QCheckBox>("CheckBox2", Panel2, "Por Periodo de:");
    MaskEdit6 = named<kit::ui::MaskDateEdit>("MaskEdit6", Panel2);
    auto* l11 = named<QLabel>("Label11", Panel2, "Até");
    MaskEdit7 = named<kit::ui::MaskDateEdit>("MaskEdit7", Panel2);
    MaskEdit6->setEnabled(false);
    MaskEdit7->setEnabled(false);
    BitBtn13 = named<QPushButton>("BitBtn13", Panel2, "Imprimir");
    BitBtn14 = named<QPushButton>("BitBtn14", Panel2, "Sair");

    // In a Qt dialog an auto-default button can take the Enter key. Here Enter is given to
    // setKeyPreviewMoves, so it must not press a button on the way through the fields.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10,
                           BitBtn11, BitBtn12, BitBtn13, BitBtn14, BitBtn15})
        b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(Panel1, column({
                    row({field(l10, ComboBox1), BitBtn5, stretch()}),
                    grow(DBGrid3, 2),
                    grow(DBGrid4, 1),
                    row({MaskEdit4, BitBtn6, BitBtn7, MaskEdit5, BitBtn8}),
                    buttons({BitBtn9, BitBtn10, BitBtn11, BitBtn12}),
                    CheckBox1,
                }));
    set(Panel2, column({
                    grow(DBGrid5, 2),
                    grow(DBGrid6, 1),
                    row({CheckBox2, MaskEdit6, field(l11, MaskEdit7), stretch(), BitBtn13, BitBtn14}),
                }));
    set(this, column({
                  row({RadioButton1, RadioButton2, RadioButton3, field(l1, Edit1), field(l2, Edit2), field(l3, MaskEdit1),
                       field(l4, MaskEdit2)}),
                  row({grow(DBGrid1, 3), column({Label_Arquiteto, Label_FoneArq, Label_CelArq, Label_Cliente, Label_FoneCli,
                                                 Label_CelCli, stretch()})}),
                  grow(DBGrid2, 3),
                  row({field(l5, MaskEdit3), field(l6, RealEdit1), field(l7, RealEdit2), field(l8, RealEdit3),
                       field(l9, Edit3), BitBtn15}),
                  row({BitBtn1, BitBtn2, BitBtn3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
                       stretch(), BitBtn4}),
                  grow(Panel1, 3),
                  grow(Panel2, 3),
              }));
    // BitBtn3Click shows Panel1 and EstadoClick shows Panel2. Because they share their queries,
    // opening a list for one replaces the rows held by the other.
    Panel1->setVisible(false);
    Panel2->setVisible(false);
    resize(900, 640);
    setKeyPreviewMoves(KeyMoves::Enter);

    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) kit::ui::onClick(r, this, &TF_Ordprod::RadioButtonClick);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8})
        kit::ui::onClick(r, this, &TF_Ordprod::EstadoClick);
    kit::ui::onChange(Edit1, this, &TF_Ordprod::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Ordprod::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Ordprod::MaskEdit2Exit);
    // The pointer e is captured by value: it is the loop's own variable, and a reference to it
    // would dangle once the loop moves on.
    for (kit::ui::NumericEdit* e : {RealEdit1, RealEdit2, RealEdit3}) kit::ui::onExit(e, this, [this, e] { QtdeExit(e); });
    kit::ui::onClick(BitBtn1, this, &TF_Ordprod::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Ordprod::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Ordprod::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Ordprod::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Ordprod::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &TF_Ordprod::BitBtn6Click);
    kit::ui::onClick(BitBtn7, this, &TF_Ordprod::BitBtn7Click);
    kit::ui::onClick(BitBtn8, this, &TF_Ordprod::BitBtn8Click);
    kit::ui::onClick(BitBtn9, this, &TF_Ordprod::BitBtn9Click);
    kit::ui::onClick(BitBtn10, this, &TF_Ordprod::BitBtn10Click);
    kit::ui::onClick(BitBtn11, this, &TF_Ordprod::BitBtn11Click);
    kit::ui::onClick(BitBtn12, this, &TF_Ordprod::BitBtn12Click);
    kit::ui::onClick(BitBtn13, this, &TF_Ordprod::BitBtn13Click);
    kit::ui::onClick(BitBtn14, this, &TF_Ordprod::BitBtn14Click);
    kit::ui::onClick(BitBtn15, this, &TF_Ordprod::BitBtn15Click);
    kit::ui::onClick(CheckBox2, this, &TF_Ordprod::CheckBox2Click);
    kit::ui::onExit(MaskEdit7, this, &TF_Ordprod::MaskEdit7Exit);
}

TF_Ordprod::~TF_Ordprod() = default;

// Sets the dates, refills the measurers, enables the fields of the chosen search mode and opens
// the newest orders of type 2 whose FINAL is empty. The dates come first because BitBtn2Click
// later takes the production order's date from the read-only MaskEdit3.
void TF_Ordprod::FormShow()
{
    const QDate hoje = kit::ui::today();
    MaskEdit3->setDate(hoje);
    MaskEdit4->setDate(hoje);
    // Closed and opened again so that employees changed since the last showing appear.
    Qy_Funciona1.close();
    Qy_Funciona1.open();
    ComboBox1->clear();
    for (Qy_Funciona1.first(); !Qy_Funciona1.eof(); Qy_Funciona1.next())
        ComboBox1->addItem(Qy_Funciona1.fieldByName("NOME").asString());
    // Qt selects the first entry when items are added to an empty combo box. Without this reset,
    // the first employee would look like a chosen measurer before any order is shown.
    ComboBox1->setCurrentIndex(-1);
    RadioButtonClick();
    abreOrdens({QStringLiteral("TIPO = '2'"), QStringLiteral("FINAL IS NULL")}, QStringLiteral("Codigo"), {}, true);
}

void TF_Ordprod::FormClose()
{
    // The queries are closed before the transaction they read through is ended.
    for (kit::db::Query* q : {&Qy_Movimento, &Qy_Movimento1, &Qy_Movpro, &Qy_Movpro1, &Qy_Funciona1}) q->close();
    // Every change was committed when it ended: nothing is left to keep.
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// --- Orders -------------------------------------------------------------------------

void TF_Ordprod::abreOrdens(const QStringList& condicoes, const QString& ordem, const QVariantMap& params, bool recentes)
{
    // The last argument asks for the newest page alone, as in abreProducao. FormShow passes true;
    // the searches pass false and so reach older orders. The items are then read for whatever row
    // the new list stands on.
    ordens_.abre(QStringLiteral("MOVIMENTO"), condicoes, ordem, params, recentes, recentes);
    abreItens(0);
}

// Changes which fields can be typed in and nothing else. The list keeps its rows until a text
// changes or the second date is left.
void TF_Ordprod::RadioButtonClick()
{
    Edit1->setEnabled(RadioButton1->isChecked());
    Edit2->setEnabled(RadioButton2->isChecked());
    MaskEdit1->setEnabled(RadioButton3->isChecked());
    MaskEdit2->setEnabled(RadioButton3->isChecked());
}

// Reopens the list on a change of the client text, comparing both sides in upper case. FINAL is
// not tested, so unlike the opening list and the period search this one also finds orders that
// have it set.
void TF_Ordprod::Edit1Change()
{
    abreOrdens({QStringLiteral("TIPO = '2'"), QStringLiteral("UPPER(NOMCLI) LIKE :N")}, {},
               orders::contendo(Edit1->text().toUpper()), false);
}

// The number is cast to text so that LIKE can match part of it: a pattern of %12% finds 12, 120
// and 3125. As in the client search, FINAL is not tested.
void TF_Ordprod::Edit2Change()
{
    abreOrdens({QStringLiteral("TIPO = '2'"), QStringLiteral("CAST(CODIGO AS VARCHAR(12)) LIKE :N")}, {},
               orders::contendo(Edit2->text().trimmed().toUpper()), false);
}

// Runs the period search on leaving the second date. Both dates must be valid, otherwise the user
// is told and the list stays as it was. Both limits are included, so giving the same day twice
// lists that day.
void TF_Ordprod::MaskEdit2Exit()
{
    const QDate de = MaskEdit1->date(), ate = MaskEdit2->date();
    if (!de.isValid() || !ate.isValid()) {
        kit::ui::prompts().message(ordprod::kDataInvalida);
        return;
    }
    abreOrdens({QStringLiteral("Data >= :D1"), QStringLiteral("Data <= :D2"), QStringLiteral("Tipo = '2'"),
                QStringLiteral("FINAL IS NULL")},
               QStringLiteral("Codigo"), {{"D1", de}, {"D2", ate}}, false);
}

void TF_Ordprod::DBGrid1CellClick() { selecionaOrdem(); }

// Reads the items of the order under the cursor, then the contacts of its architect and client.
// The architect is looked up by name and the client by number, since that is what the order row
// holds.
void TF_Ordprod::selecionaOrdem()
{
    abreItens(0);
    // Cleared before the lookups, so a contact that is not found shows blank and not the one from
    // the previous order.
    for (QLabel* l : {Label_Arquiteto, Label_FoneArq, Label_CelArq, Label_Cliente, Label_FoneCli, Label_CelCli}) l->clear();
    if (!temOrdem()) return;
    kit::db::Query q(&DM->IBDatabase1, &IBTransaction1);
    q.setSql(QStringLiteral("Select DESCRICAO, TELEFONE, CELULAR from ARQUITETO Where DESCRICAO = :A"));
    q.setParam("A", Qy_Movimento.fieldByName("ARQUITETO").asString());
    q.open();
    if (!q.isEmpty()) {
        Label_Arquiteto->setText(q.fieldByName("DESCRICAO").asString());
        Label_FoneArq->setText(q.fieldByName("TELEFONE").asString());
        Label_CelArq->setText(q.fieldByName("CELULAR").asString());
    }
    q.close();
    q.setSql(QStringLiteral("Select CLI_NOME, CLI_TELEFONE, CLI_CELULAR from CLIENTES Where CLI_NUMERO = :C"));
    bool ok = false;
    // CODCLI is read as text so that a blank can be told from a number: 42 with spaces around it
    // gives 42, while an empty or non-numeric value sets ok to false and the client labels stay
    // blank.
    const int codcli = Qy_Movimento.fieldByName("CODCLI").asString().trimmed().toInt(&ok);
    if (!ok) return;
    q.setParam("C", codcli);
    q.open();
    if (!q.isEmpty()) {
        Label_Cliente->setText(q.fieldByName("CLI_NOME").asString());
        Label_FoneCli->setText(q.fieldByName("CLI_TELEFONE").asString());
        Label_CelCli->setText(q.fieldByName("CLI_CELULAR").asString());
    }
}

// Reopens the items of the order under the cursor, or leaves the list closed when there is none. A
// position of 0 means no particular item; callers that have just written pass the item's number to
// return to it.
void TF_Ordprod::abreItens(qint64 posicionaEm)
{
    Qy_Movimento1.close();
    if (temOrdem()) {
        // Types below 4 are listed here. Type 4 is left out of the marking and is what
        // BitBtn10Click counts before it opens the scheduling window.
        Qy_Movimento1.setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :N and TIPO_ITEM < '4' Order By I_VENDAS"));
        Qy_Movimento1.setParam("N", venda());
        Qy_Movimento1.open();
        if (posicionaEm) Qy_Movimento1.locate("I_VENDAS", posicionaEm);
    }
    // Also needed when no items were opened: the fields are then zeroed, and length and width are
    // disabled.
    preparaCampos();
}

// Readies the batch fields for the item under the cursor. They go back to 0 so that figures typed
// for one item are not applied to the next, and length and width are enabled for type 1 alone.
// Quantity stays enabled for other types too.
void TF_Ordprod::preparaCampos()
{
    for (kit::ui::NumericEdit* e : {RealEdit1, RealEdit2, RealEdit3}) e->setValue(0);
    const bool chapa = temItem() && Qy_Movimento1.fieldByName("TIPO_ITEM").asString() == QLatin1String("1");
    RealEdit2->setEnabled(chapa);
    RealEdit3->setEnabled(chapa);
}

void TF_Ordprod::DBGrid2CellClick() { preparaCampos(); }

// The one mapping between the fields of a batch and their controls. BitBtn1Click uses it to focus
// the refused field, and QtdeExit searches it backwards to learn which field was left.
kit::ui::NumericEdit* TF_Ordprod::campoDoLote(producao::Campo campo) const
{
    switch (campo) {
    case producao::Campo::Qtde: return RealEdit1;
    case producao::Campo::Comp: return RealEdit2;
    case producao::Campo::Larg: return RealEdit3;
    }
    // Reached only by a value outside the three enumerators; the quantity field then serves.
    return RealEdit1;
}

// Checks one field as it is left. The control is turned back into its producao::Campo by comparing
// pointers, then that field's own rule is applied; a refusal is shown and the focus returns to the
// field. The batch as a whole is checked later, in BitBtn1Click.
void TF_Ordprod::QtdeExit(kit::ui::NumericEdit* campo)
{
    for (const producao::Campo c : {producao::Campo::Qtde, producao::Campo::Comp, producao::Campo::Larg})
        if (campoDoLote(c) == campo) {
            const QString recusa = producao::recusaDoCampo(c, campo->value());
            if (recusa.isEmpty()) return;
            kit::ui::prompts().message(recusa);
            campo->setFocus();
        }
}

// Marks the item under the cursor with the typed batch. The batch is checked first, then the
// clearing case, then whether the item is already marked, and the final confirmation comes last,
// so the user is not asked to confirm something that would be refused.
void TF_Ordprod::BitBtn1Click()
{
    if (!temItem()) return;
    const producao::Lote lote{RealEdit1->value(), RealEdit2->value(), RealEdit3->value()};
    if (const auto r = producao::recusaDoLote(lote)) {
        kit::ui::prompts().message(r->texto);
        campoDoLote(r->campo)->setFocus();
        return;
    }
    bool soSemOrdens = false;
    if (lote.q == 0 && kit::ui::prompts().confirm(producao::kZerarItem)) {
        soSemOrdens = true;
        // Clearing an item is refused while the sale has production orders. The check opens them
        // through abreProducao, so the production list now holds this sale's orders. With none
        // found, soSemOrdens goes on to producao::confirma as true.
        abreProducao(daVenda(), 0);
        if (temProducao()) {
            kit::ui::prompts().message(producao::kPossuiOrdens);
            return;
        }
    }
    // A marked item cannot be marked over; the mark has to be reversed first by a double click on
    // the row.
    if (Qy_Movimento1.fieldByName("OS").asString() == QLatin1String("X")) {
        kit::ui::prompts().message(producao::kJaMarcada);
        return;
    }
    if (!kit::ui::prompts().confirm(ordprod::kConfirmaGravacao)) {
        RealEdit1->setFocus();
        return;
    }
    // The number and the row are copied before the write, because abreItens closes the query they
    // come from.
    const qint64 item = Qy_Movimento1.fieldByName("I_VENDAS").asInteger();
    const QVariantMap lido = data::linhaDe(Qy_Movimento1, producao::colunasDaMarca());
    // Marked over the item as listed; marked, reversed or changed elsewhere
    // since, nothing is written, the user is told and the items are shown
    // as they are now.
    if (!data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4}, data::kErroGravacao);
                producao::confirma(op.transacao(), item, lote, soSemOrdens, lido);
                op.conclui();
            },
            [&] { abreItens(item); }))
        return;
    // After a write the cursor returns to the item and steps to the next one, so a sale can be
    // marked from top to bottom without the mouse. The fields are prepared again because abreItens
    // set them for the item just marked, and the next may be of another type.
    abreItens(item);
    Qy_Movimento1.next();
    preparaCampos();
    RealEdit1->setFocus();
}

// Reverses the mark of a marked item after confirmation. A double click on an unmarked item does
// nothing.
void TF_Ordprod::DBGrid2DblClick()
{
    if (!temItem() || Qy_Movimento1.fieldByName("OS").asString() != QLatin1String("X")) return;
    if (!kit::ui::prompts().confirm(ordprod::kConfirmaExtorno)) return;
    const qint64 item = Qy_Movimento1.fieldByName("I_VENDAS").asInteger();
    // The batch the list shows is the one taken out: another batch marked
    // there since stays, and the user is told.
    const QVariantMap lido = data::linhaDe(Qy_Movimento1, producao::colunasDaMarca());
    // The reread callback is empty because abreItens below runs whether the reversal was written
    // or refused.
    data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4}, data::kErroGravacao);
            producao::estornaMarca(op.transacao(), item, lido);
            op.conclui();
        },
        [] {});
    abreItens(item);
}

// Stores the text of Edit3 as the note of the item under the cursor, marked or not. The note as
// listed goes along, so that a change made elsewhere can be noticed. Edit3 keeps its text when the
// cursor moves, since preparaCampos resets just the three numeric fields.
void TF_Ordprod::BitBtn15Click()
{
    if (!temItem()) return;
    const qint64 item = Qy_Movimento1.fieldByName("I_VENDAS").asInteger();
    const QVariant mostrada = Qy_Movimento1.fieldByName("OBS").value();
    // Written, or refused as changed elsewhere (told): the items as they
    // are now.
    if (data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4, BitBtn15}, data::kErroGravacao);
                producao::gravaObs(op.transacao(), item, Edit3->text(), mostrada);
                op.conclui();
            },
            [&] { abreItens(item); }))
        abreItens(item);
}

// Generates a production order from all marked items of the sale, not just the one under the
// cursor. With no item marked, the empty list is still handed to producao::gera, which decides the
// outcome.
void TF_Ordprod::BitBtn2Click()
{
    if (!temOrdem()) return;
    const qint64 item = temItem() ? Qy_Movimento1.fieldByName("I_VENDAS").asInteger() : 0;
    // The batches the list shows marked, as it shows them, are what the
    // order takes.
    std::vector<producao::ItemMostrado> marcados;
    if (temItem()) {
        // Keeps the grid from following the cursor through the scan. It lasts to the end of this
        // block, so the cursor is already back on its item when the grid is enabled again.
        kit::db::ControlsDisabled parado(Qy_Movimento1);
        for (Qy_Movimento1.first(); !Qy_Movimento1.eof(); Qy_Movimento1.next())
            if (Qy_Movimento1.fieldByName("OS").asString() == QLatin1String("X"))
                marcados.push_back({Qy_Movimento1.fieldByName("I_VENDAS").asInteger(),
                                    data::linhaDe(Qy_Movimento1, producao::colunasDaMarca())});
        Qy_Movimento1.locate("I_VENDAS", item);
    }
    data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4}, data::kErroGravacao);
            producao::gera(op.transacao(), venda(), MaskEdit3->date(), marcados);
            op.conclui();
        },
        [] {});
    abreItens(item);
}

void TF_Ordprod::BitBtn4Click()
{
    if (!temOrdem()) {
        kit::ui::prompts().message(ordprod::kSelecione);
        return;
    }
    close();
}

// --- The order panel ------------------------------------------------------------------

namespace {
// What the window reads of a production order: its grids' columns and the
// state its buttons follow. A list of every order read whole holds these
// alone.
const QString kColunasDaProducao =
    QStringLiteral("CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, DATA_PRODUCAO, DATA_PREVISAO, FINAL");
}  // namespace

// Selects the production orders of the sale under the cursor of the order list. The sale number is
// taken at the moment of the call, so it has to be called again after the cursor moves;
// recarregaProducao does so.
relordprod::Selecao TF_Ordprod::daVenda()
{
    return {{QStringLiteral("N_VENDA = :N")}, QStringLiteral("N_VENDA, SEQUENCIA"), {{"N", venda()}}};
}

// The common way to open a list of production orders. It keeps the selection, which
// recarregaProducao uses to reopen the list and BitBtn13Click to print it, then positions the
// cursor and reads the items of that row. It does not refresh the buttons or the measurer; callers
// that need them do so afterwards.
void TF_Ordprod::abreProducao(const relordprod::Selecao& selecao, qint64 posicionaEm, bool recentes,
                              const QString& ordemDosItens)
{
    listaProducao_ = selecao;
    producaoRecente_ = recentes;
    // The newest page is read backwards by the list's own order, which then
    // ends in the number.
    QStringList chave;
    // Splits the order clause into column names: "DATA_PREVISAO, CODIGO" becomes DATA_PREVISAO and
    // CODIGO. A list opened with recentes must therefore have an order clause that ends in CODIGO.
    for (const QString& coluna : selecao.ordem.split(QLatin1Char(','), Qt::SkipEmptyParts)) chave << coluna.trimmed();
    producao_.ordenadaPor(chave, kColunasDaProducao);
    producao_.abre(QStringLiteral("MOVIPRO"), selecao.condicoes, selecao.ordem, selecao.params, true, recentes);
    // A position of 0 skips the search. An order that is not in the list, such as one just
    // deleted, leaves the cursor on the last row.
    if (posicionaEm && !Qy_Movpro.locate("CODIGO", posicionaEm)) {
        // An order older than the newest page is found in the whole list.
        if (recentes) {
            // Leaving out the last argument reads the whole list. producaoRecente_ stays true, so
            // the next reload tries the newest page first again.
            producao_.abre(QStringLiteral("MOVIPRO"), selecao.condicoes, selecao.ordem, selecao.params, true);
            if (!Qy_Movpro.locate("CODIGO", posicionaEm)) Qy_Movpro.last();
        } else {
            Qy_Movpro.last();
        }
    }
    abreItensProducao(ordemDosItens);
}

// Reads the items of the production order under the cursor, or leaves them closed when there is
// none. The order column is joined into the SQL as text, so it must come from the code and never
// from user input.
void TF_Ordprod::abreItensProducao(const QString& ordem)
{
    Qy_Movpro1.close();
    if (!temProducao()) return;
    Qy_Movpro1.setSql(QStringLiteral("Select * from Movipro1 Where N_VENDA = :N Order By ") + ordem);
    // N_VENDA in Movipro1 is matched with the production order's CODIGO, whereas in MOVIPRO a
    // column of the same name holds the sale's number. Binding venda() here would read the wrong
    // items.
    Qy_Movpro1.setParam("N", Qy_Movpro.fieldByName("CODIGO").asInteger());
    Qy_Movpro1.open();
}

// Sets the buttons and dates of Panel1 from the order under the cursor. An order sent on 10 May
// disables BitBtn6 and shows 10 May in MaskEdit4; one not yet sent enables it and shows today, the
// date BitBtn6Click then stores. With no order the buttons stay enabled, and their handlers return
// by themselves.
void TF_Ordprod::estadoBotoes()
{
    const bool tem = temProducao();
    const QDate producao = tem ? Qy_Movpro.fieldByName("DATA_PRODUCAO").asDate() : QDate();
    const QDate previsao = tem ? Qy_Movpro.fieldByName("DATA_PREVISAO").asDate() : QDate();
    BitBtn7->setEnabled(!tem || Qy_Movpro.fieldByName("FINAL").asString() != QLatin1String("1"));
    BitBtn6->setEnabled(!producao.isValid());
    MaskEdit4->setDate(producao.isValid() ? producao : kit::ui::today());
    if (producao::temPrevisao(previsao)) {
        MaskEdit5->setDate(previsao);
        BitBtn8->setEnabled(false);
    } else {
        MaskEdit5->clear();
        BitBtn8->setEnabled(true);
    }
}

// Moving the cursor of Qy_Movpro does not refresh what depends on it, so the items, the button
// states and the measurer are each brought up to date here.
void TF_Ordprod::mostraOrdemProducao()
{
    abreItensProducao(QStringLiteral("SEQUENCIA"));
    estadoBotoes();
    mostraMedidor();
}

// Shows the measurer proposed for the order and keeps in medidores_ the values read along with it.
// The saving handlers pass those values back, so a measurer changed elsewhere after this point can
// be noticed. No order or no proposed name leaves the box without a selection.
void TF_Ordprod::mostraMedidor()
{
    medidores_ = temProducao() ? producao::medidores(IBTransaction1, Qy_Movpro.fieldByName("CODIGO").asInteger())
                               : std::nullopt;
    const QString nome =
        temProducao() ? producao::medidorProposto(IBTransaction1, Qy_Movpro.fieldByName("CODIGO").asInteger()) : QString();
    // By default findText wants an exact match, including upper and lower case. A name that
    // differs only in case is treated as not found and gets its own entry below.
    int i = nome.isEmpty() ? -1 : ComboBox1->findText(nome);
    // A name the list no longer holds (a measurer moved to another sector)
    // is still shown.
    if (i < 0 && !nome.isEmpty()) {
        ComboBox1->addItem(nome);
        i = ComboBox1->count() - 1;
    }
    ComboBox1->setCurrentIndex(i);
}

// Returns the values read with the shown measurer, provided they belong to the order under the
// cursor. If medidores_ was read for order 12 and the cursor is on 15, it is read again for 15.
// There must be a current production order when this is called.
producao::Medidores TF_Ordprod::medidoresMostrados()
{
    const qint64 ordem = Qy_Movpro.fieldByName("CODIGO").asInteger();
    if (!medidores_ || medidores_->ordem != ordem) medidores_ = producao::medidores(IBTransaction1, ordem);
    // The dereference that follows relies on data::recusa not returning, as medidores_ is empty
    // here when the order no longer exists.
    if (!medidores_) data::recusa(producao::kOrdemInexistente);
    return *medidores_;
}

// Reopens the list the user was looking at, on the same order where it still exists.
// listaPorEstado_ chooses between the stored selection of the list panel and the orders of the
// current sale. The measurer is not refreshed, so handlers that may change it also call
// mostraMedidor.
void TF_Ordprod::recarregaProducao()
{
    // Taken before the reopening, which loses the cursor.
    const qint64 atual = temProducao() ? Qy_Movpro.fieldByName("CODIGO").asInteger() : 0;
    if (listaPorEstado_)
        abreProducao(listaProducao_, atual, producaoRecente_);
    else
        abreProducao(daVenda(), atual);
    estadoBotoes();
}

// Opens Panel1 on the production orders of the current sale. Clearing listaPorEstado_ makes later
// reloads stay with this sale and not return to a list by state. A sale without orders gets a
// message and the panel is not opened.
void TF_Ordprod::BitBtn3Click()
{
    if (!temOrdem()) return;
    listaPorEstado_ = false;
    abreProducao(daVenda(), 0);
    estadoBotoes();
    if (!temProducao()) {
        kit::ui::prompts().message(ordprod::kSemOrdem);
        return;
    }
    mostraMedidor();
    Panel1->setVisible(true);
}

void TF_Ordprod::DBGrid3CellClick() { mostraOrdemProducao(); }

// Stores the delivery forecast of the order. An empty date is ignored quietly, an invalid one is
// reported. After the reload estadoBotoes disables the button if a forecast is now stored.
void TF_Ordprod::BitBtn8Click()
{
    if (!temProducao() || MaskEdit5->isEmpty()) return;
    const QDate data = MaskEdit5->date();
    if (!data.isValid()) {
        kit::ui::prompts().message(ordprod::kDataInvalida);
        MaskEdit5->setFocus();
        return;
    }
    const qint64 ordem = Qy_Movpro.fieldByName("CODIGO").asInteger();
    const QVariant mostrada = Qy_Movpro.fieldByName("DATA_PREVISAO").value();
    // Written, or refused as set or deleted elsewhere (told): either way the
    // order as it is now, with its stored forecast.
    if (data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn6, BitBtn7, BitBtn8, BitBtn9}, data::kErroGravacao);
                producao::previsao(op.transacao(), ordem, data, mostrada);
                op.conclui();
            },
            [&] { recarregaProducao(); }))
        recarregaProducao();
}

// Sends the order to production, which needs a forecast first; BitBtn7Click in turn needs both the
// forecast and this step. The date comes from the read-only MaskEdit4, which estadoBotoes set to
// today for an order not yet sent.
void TF_Ordprod::BitBtn6Click()
{
    if (!temProducao()) return;
    if (Qy_Movpro.fieldByName("DATA_PREVISAO").isNull()) {
        kit::ui::prompts().message(producao::kSemPrevisao);
        return;
    }
    const qint64 ordem = Qy_Movpro.fieldByName("CODIGO").asInteger();
    const QVariant mostrada = Qy_Movpro.fieldByName("DATA_PRODUCAO").value();
    // As the forecast: the sending as stored now, made here or elsewhere.
    if (data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn6, BitBtn7, BitBtn8, BitBtn9}, data::kErroGravacao);
                producao::enviaParaProducao(op.transacao(), ordem, MaskEdit4->date(), mostrada);
                op.conclui();
            },
            [&] { recarregaProducao(); }))
        recarregaProducao();
}

// Sends the order to delivery. The forecast is tested before the sending to production, so the
// message names the earliest step still to be done.
void TF_Ordprod::BitBtn7Click()
{
    if (!temProducao()) return;
    if (Qy_Movpro.fieldByName("DATA_PREVISAO").isNull()) {
        kit::ui::prompts().message(producao::kSemPrevisao);
        return;
    }
    if (Qy_Movpro.fieldByName("DATA_PRODUCAO").isNull()) {
        kit::ui::prompts().message(producao::kNaoEnviada);
        return;
    }
    if (!kit::ui::prompts().confirm(ordprod::kConfirmaGravacao)) return;
    const qint64 ordem = Qy_Movpro.fieldByName("CODIGO").asInteger();
    const QVariant mostrado = Qy_Movpro.fieldByName("FINAL").value();
    // As the sending to production: sent elsewhere meanwhile, or deleted
    // there, the user is told and the order shown as it is now.
    const bool enviou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn6, BitBtn7, BitBtn8, BitBtn9}, data::kErroGravacao);
            producao::enviaParaEntrega(op.transacao(), ordem, mostrado);
            op.conclui();
        },
        [] {});
    recarregaProducao();
    if (enviou) kit::ui::prompts().message(ordprod::kEnviadoEntrega);
}

// Confirms the measurer, records the printing and then prints the order, which must have been sent
// to production. The data is written before the sheet is read, so the sheet shows the measurer as
// stored.
void TF_Ordprod::BitBtn9Click()
{
    if (!temProducao()) return;
    if (Qy_Movpro.fieldByName("DATA_PRODUCAO").isNull()) {
        kit::ui::prompts().message(ordprod::kSemEnvio);
        return;
    }
    if (!kit::ui::prompts().confirm(ordprod::kConfirmaMedidor)) {
        ComboBox1->setFocus();
        return;
    }
    const qint64 ordem = Qy_Movpro.fieldByName("CODIGO").asInteger();
    // Taken before anything is written: these are the values the confirmation is compared with,
    // and they must belong to the order the user was looking at.
    const producao::Medidores lidos = medidoresMostrados();
    BitBtn9->setEnabled(false);
    // Gives the button back on every way out, including an exception or the early return after a
    // refusal. The button stays disabled beyond the operation itself, until the printing call
    // returns, so a second click cannot start another print.
    struct Religa {
        QPushButton* b;
        ~Religa() { b->setEnabled(true); }
    } religa{BitBtn9};
    // A measurer changed elsewhere since proposed: nothing is written nor
    // printed, and the measurer proposed again.
    if (!data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn6, BitBtn7, BitBtn8}, data::kErroGravacao);
                // The measurer and the print date are written in one operation, so they are
                // concluded together or not at all.
                producao::confirmaMedidor(op.transacao(), lidos, ComboBox1->currentText());
                producao::marcaImpressao(op.transacao(), ordem, kit::ui::today());
                op.conclui();
            },
            [&] { releMedidor(); }))
        return;
    recarregaProducao();
    mostraMedidor();
    // The sheet is read by the number kept from before the write, since the reload may have left
    // the cursor on another order.
    const improd::Folha folha = improd::leFolha(IBTransaction1, ordem);
    improd::imprime(this, folha, CheckBox1->isChecked());
}

// Saves the chosen measurer without printing. It needs a sale as well as a production order,
// because releMedidor afterwards reads both again.
void TF_Ordprod::BitBtn5Click()
{
    if (!temProducao() || !temOrdem()) return;
    const producao::Medidores lidos = medidoresMostrados();
    // Written, or refused as changed elsewhere (nothing written, the user
    // told): the sale's and the order's measurer as they are now.
    if (data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn5}, data::kErroGravacao);
                producao::gravaMedidor(op.transacao(), lidos, ComboBox1->currentText());
                op.conclui();
            },
            [&] { releMedidor(); }))
        releMedidor();
}

// Reads everything that shows a measurer again, starting with the order list. That list must be
// back on its sale before the production orders are reloaded: daVenda takes the number from its
// cursor, and a freshly opened query stands on its first row.
void TF_Ordprod::releMedidor()
{
    // The sale's measurer: the list read again on the same row.
    const qint64 v = venda();
    Qy_Movimento.close();
    Qy_Movimento.open();
    Qy_Movimento.locate("CODIGO", v);
    // Moving the cursor with locate does not go through the grid's click handler, so the items are
    // read again here.
    abreItens(0);
    recarregaProducao();
    mostraMedidor();
}

// Opens the scheduling window if the sale has at least one item of type 4. They are counted in the
// database because the item list on screen leaves that type out.
void TF_Ordprod::BitBtn10Click()
{
    if (!temOrdem()) return;
    if (data::escalar(IBTransaction1,
                      QStringLiteral("SELECT COUNT(*) FROM MOVIMENTO1 WHERE N_VENDAS = :N AND TIPO_ITEM = '4'"),
                      {{"N", venda()}}) == 0) {
        kit::ui::prompts().message(ordprod::kSemColocacao);
        return;
    }
    data::abreJanela(QStringLiteral("TF_Agencol"), this);
}

void TF_Ordprod::BitBtn11Click() { Panel1->setVisible(false); }

// Deletes the production item under the cursor of DBGrid4 or DBGrid6. The right to delete is
// checked before the question is asked, so a user without it sees only the refusal.
void TF_Ordprod::DBGrid4DblClick()
{
    if (!Qy_Movpro1.active() || Qy_Movpro1.isEmpty()) return;
    if (!rights::PosicaoLiberada(ordprod::kDireitoExclusao)) {
        kit::ui::prompts().message(ordprod::kNaoAutorizado);
        return;
    }
    if (!kit::ui::prompts().confirm(ordprod::kExcluiItem)) return;
    // The item goes as the list shows it; changed elsewhere since, it is
    // told and the lists show it as it stands now.
    const qint64 item = Qy_Movpro1.fieldByName("CODIGO").asInteger();
    const QVariantMap lido = data::linhaComoLida(Qy_Movpro1);
    data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn6, BitBtn7, BitBtn8, BitBtn9}, data::kErroExclusao);
            producao::excluiItem(op.transacao(), item, lido);
            op.conclui();
        },
        [] {});
    // Both lists are read again on success and on refusal, hence the empty callback above. The
    // sale's items are included because they may be affected by what happens to its production
    // orders.
    recarregaProducao();
    if (temOrdem()) abreItens(0);
}

// Deletes the whole production order under the cursor of DBGrid3, after the same right and a
// confirmation. The reload then looks for the deleted number, does not find it and goes to the
// last row: with orders 7, 8 and 9, deleting 8 leaves the cursor on 9.
void TF_Ordprod::DBGrid3DblClick()
{
    if (!temProducao()) return;
    if (!rights::PosicaoLiberada(ordprod::kDireitoExclusao)) {
        kit::ui::prompts().message(ordprod::kNaoAutorizado);
        return;
    }
    if (!kit::ui::prompts().confirm(ordprod::kExcluiOrdem)) return;
    // The order goes as the list shows it; changed elsewhere since, it is
    // told and the lists show it as it stands now.
    const qint64 ordem = Qy_Movpro.fieldByName("CODIGO").asInteger();
    const QVariantMap lida = data::linhaComoLida(Qy_Movpro);
    data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn6, BitBtn7, BitBtn8, BitBtn9}, data::kErroExclusao);
            producao::excluiOrdem(op.transacao(), ordem, lida);
            op.conclui();
        },
        [] {});
    recarregaProducao();
    if (temOrdem()) abreItens(0);
}

// --- The list panel -----------------------------------------------------------------------

QRadioButton* TF_Ordprod::estadoMarcado() const
{
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8})
        if (r->isChecked()) return r;
    return nullptr;
}

// Opens Panel2 with the production orders in the chosen state. The state is not a column of its
// own but follows from two: both empty is not forwarded, DATA_PRODUCAO set with FINAL empty is in
// progress, and DATA_PRODUCAO set with FINAL at 1 is finished.
void TF_Ordprod::EstadoClick()
{
    QRadioButton* r = estadoMarcado();
    if (!r) return;
    listaPorEstado_ = true;
    Panel2->setVisible(true);
    // Ties in the order go by number, as the printout lists them. The
    // finished orders and every order grow with the years: those lists open
    // on their newest page and read the rest at the top of the list.
    const QString previsao = QStringLiteral("DATA_PREVISAO, CODIGO");
    relordprod::Selecao selecao;
    bool recentes = false;
    if (r == RadioButton4) {
        selecao = {{QStringLiteral("DATA_PRODUCAO IS NOT NULL and FINAL IS NULL")}, previsao, {}};
    } else if (r == RadioButton5) {
        selecao = {{QStringLiteral("NOT DATA_PRODUCAO IS NULL and FINAL = '1'")}, previsao, {}};
        recentes = true;
    } else if (r == RadioButton6) {
        selecao = {{}, previsao, {}};
        recentes = true;
    } else if (r == RadioButton7) {
        selecao = {{QStringLiteral("DATA_PRODUCAO IS NULL and FINAL IS NULL")}, QStringLiteral("N_VENDA, CODIGO"), {}};
    } else {
        // Lists the orders of the sale under the cursor of the order list. With no sale there, 0
        // is bound so that the query still has its parameter.
        selecao = {{QStringLiteral("N_VENDA = :N")}, QStringLiteral("CODIGO"), {{"N", temOrdem() ? venda() : 0}}};
    }
    abreProducao(selecao, 0, recentes, QStringLiteral("N_VENDA"));
}

// Only the items follow the cursor here, since the buttons and the measurer belong to Panel1.
void TF_Ordprod::DBGrid5CellClick() { abreItensProducao(QStringLiteral("SEQUENCIA")); }

// Enables the period and starts it at today for both dates, or clears and disables it. The list
// itself does not change at this point; it is narrowed when MaskEdit7 is left.
void TF_Ordprod::CheckBox2Click()
{
    const bool marcado = CheckBox2->isChecked();
    MaskEdit6->setEnabled(marcado);
    MaskEdit7->setEnabled(marcado);
    if (marcado) {
        MaskEdit6->setDate(kit::ui::today());
        MaskEdit7->setDate(kit::ui::today());
        MaskEdit6->setFocus();
    } else {
        MaskEdit6->clear();
        MaskEdit7->clear();
    }
}

// Narrows the list to orders sent to production within the period, both days included. It applies
// to the in-progress and finished states and returns silently for the others. The narrowed
// selection replaces listaProducao_, so a reload or the printout keeps to the period.
void TF_Ordprod::MaskEdit7Exit()
{
    const bool andamento = RadioButton4->isChecked(), encerrado = RadioButton5->isChecked();
    if (!andamento && !encerrado) return;
    const QDate de = MaskEdit6->date(), ate = MaskEdit7->date();
    if (!de.isValid() || !ate.isValid()) {
        kit::ui::prompts().message(ordprod::kDataInvalida);
        return;
    }
    abreProducao({{QStringLiteral("DATA_PRODUCAO >= :D1 and DATA_PRODUCAO <= :D2") +
                       (andamento ? QStringLiteral(" and FINAL IS NULL") : QStringLiteral(" and FINAL = '1'"))},
                  QStringLiteral("CODIGO"),
                  {{"D1", de}, {"D2", ate}}},
                 0, false, QStringLiteral("N_VENDA"));
}

void TF_Ordprod::BitBtn13Click()
{
    if (!temProducao()) {
        kit::ui::prompts().message(ordprod::kListaVazia);
        return;
    }
    // This title remains for the orders of the selected sale, which have no branch below. The
    // title follows the radio buttons, while the rows come from listaProducao_.
    QString titulo = QStringLiteral("Relação de Serviços a Entregar");
    if (RadioButton7->isChecked())
        titulo = QStringLiteral("Relação de Serviços a Encaminhar");
    else if (RadioButton4->isChecked())
        titulo = QStringLiteral("Relação de Serviços Em Andamento");
    else if (RadioButton5->isChecked())
        titulo = QStringLiteral("Relação de Serviços Encerrados (Encaminhados para entrega)");
    else if (RadioButton6->isChecked())
        titulo = QStringLiteral("Relação de Todos os Serviços");
    // The whole list, also where the window has read only its newest page.
    relordprod::imprime(this, IBTransaction1, titulo, listaProducao_);
}

// Leaves the list panel: later reloads go back to the current sale's orders, the production list
// is reopened on the newest page of all orders, and the state buttons are cleared so that none
// looks chosen next time.
void TF_Ordprod::BitBtn14Click()
{
    listaPorEstado_ = false;
    abreProducao({{}, QStringLiteral("CODIGO"), {}}, 0, true, QStringLiteral("N_VENDA"));
    Panel2->setVisible(false);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8}) {
        auto* grupo = r->group();
        // Qt does not let the checked button of an exclusive group be unchecked, so the group is
        // opened for the change and closed again at once. setChecked does not emit clicked, so
        // this does not count as the user choosing a state.
        if (grupo) grupo->setExclusive(false);
        r->setChecked(false);
        if (grupo) grupo->setExclusive(true);
    }
}

// The local variable venda hides the member function of the same name, which would give the sale
// of the order list. Without a production order under the cursor, 0 is passed to the window.
void TF_Ordprod::BitBtn12Click()
{
    // The drawings belong to the delivery orders of the sale of the
    // production order the panel stands on, whichever sale the order list
    // moved to meanwhile.
    const int venda = temProducao() ? Qy_Movpro.fieldByName("N_VENDA").asInt() : 0;
    kit::ui::runModal<TF_OsBS>(this, F_OsBS, venda);
}
