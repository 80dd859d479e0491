// The product and service window's operations on the document as a whole:
// rooms copied and deleted, a discount or surcharge for many items, prices
// set to zero and print grouping codes; one material substituted for
// another; the delivery orders of an order; the work-site and billing
// addresses; and the quote copies. The work is done by the sales/ modules
// (Ambientes, Substituicao, Entregas, Cobranca); the handlers here read the
// controls, ask, and show the result.
#include "sales/U_Vendas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Form.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/Ambientes.h"
#include "sales/CorpoRolavel.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Entregas.h"
#include "sales/Itens.h"
#include "sales/PainelCobranca.h"
#include "sales/PainelDesconto.h"
#include "sales/PainelPagamento.h"
#include "sales/Substituicao.h"
#include "sales/Transicoes.h"
#include "sales/U_Pestroca.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <optional>

using kit::ui::named;
using kit::ui::NumericEdit;

namespace {

// Handed to data::Operacao as the text for a failed write. The second one serves the room deletion
// alone, and the delivery write brings a text of its own.
const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");

// Gives the columns shared by the copy, print code and substitution grids. Only the first column
// depends on junta: true puts the grouping code there, so the user sees it while typing codes, and
// false puts the product code.
std::vector<kit::ui::GridColumn> colunasDeItens(bool junta)
{
    // A column built without a format keeps an empty displayFormat, which is how the text columns
    // are made.
    auto coluna = [](const char* campo, const char* titulo, int largura, const char* formato = "") {
        kit::ui::GridColumn c(campo, titulo, largura);
        c.displayFormat = formato;
        return c;
    };
    std::vector<kit::ui::GridColumn> c;
    if (junta) c.push_back(coluna("JUNTA", "FT", 30));
    else c.push_back(coluna("COD_PRODUTO", "CÓDIGO", 60));
    // The format for square metres keeps two decimals and shows up to six: 1.5 is shown with two
    // decimals and 1.2345 with four. Quantities are cut to two and lengths and widths to three.
    for (const auto& x : {coluna("DESCRICAO", "DESCRIÇÃO", 240), coluna("QTDE", "QTDE", 50, "#,##0.00"),
                          coluna("COMPRIMENTO", "COMP.", 60, "#,##0.000"), coluna("LARGURA", "LARG.", 60, "#,##0.000"),
                          coluna("QTDE_M2", "M2", 70, "#,##0.00####"), coluna("PRECO_UNIT", "VL. VENDA", 80, "#,##0.00"),
                          coluna("TOTAL_VISTA", "VL. TOTAL", 90, "#,##0.00"), coluna("AMBIENTE", "AMBIENTE", 120)})
        c.push_back(x);
    return c;
}

}  // namespace

// Builds the panels once, hides them, places them in the scrolling body and ties the menu entries
// and controls to their handlers. The item grid, its data source and the popup menu are used here,
// so they must exist before this runs.
void TF_Vendas::montaPeriferia()
{
    auto edit = [](const char* nome, QWidget* pai) { return named<QLineEdit>(nome, pai); };
    auto painel = [this](const char* nome) {
        auto* p = named<QFrame>(nome, this);
        p->setFrameShape(QFrame::StyledPanel);
        return p;
    };
    // These grids share Ds_Movitemp with the window, so moving the row in one of them moves the
    // current item for the others too. Handlers that read tMovitemp rely on that.
    auto grade = [this](const char* nome, QWidget* pai, bool junta) {
        auto* g = named<kit::ui::DBGrid>(nome, pai);
        g->setDataSource(Ds_Movitemp);
        g->setColumns(colunasDeItens(junta));
        g->setReadOnly(true);
        return g;
    };
    using namespace kit::ui::layout;

    // Room copy: the source room's rows through a cursor of their own.
    tMovDupli.setDatabase(&DM->IBDatabase1);
    // The copy preview reads through Transtemp, the transaction the work rows are written in, so
    // it sees rows not yet committed. Having its own query leaves the SQL and the current row of
    // tMovitemp alone.
    tMovDupli.setTransaction(&Transtemp);
    tMovDupli.setReadOnly(true);
    auto* dsDupli = new kit::ui::DataSource(this, &tMovDupli);
    Panel9 = painel("Panel9");
    Edit21 = edit("Edit21", Panel9);
    Edit22 = edit("Edit22", Panel9);
    // Both names are held to the length the sales module sets for a room, so a longer name can't
    // be typed here.
    for (QLineEdit* e : {Edit21, Edit22}) e->setMaxLength(sales::kTamanhoAmbiente);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", Panel9);
    DBGrid2->setDataSource(dsDupli);
    DBGrid2->setColumns(colunasDeItens(false));
    DBGrid2->setReadOnly(true);
    BitBtn14 = named<QPushButton>("BitBtn14", Panel9, "Con&firma");
    // Stays off until Edit22Exit finds a target room.
    BitBtn14->setEnabled(false);
    BitBtn19 = named<QPushButton>("BitBtn19", Panel9, "&Fechar");
    set(Panel9, column({row({field("Copiar do Ambiente:", Edit21), field("Para o Ambiente:", Edit22)}), grow(DBGrid2),
                        row({stretch(), BitBtn14, BitBtn19})}));

    // Discount or surcharge for many items.
    Panel13 = painel("Panel13");
    // A plain table and not a DBGrid, because its first column shows marks held in
    // doc.estado.marcadosDesconto and not a field of the work rows. mostraMarcas fills it.
    DBGrid5 = named<QTableWidget>("DBGrid5", Panel13);
    DBGrid5->setColumnCount(7);
    DBGrid5->setHorizontalHeaderLabels({"D", "DESCRIÇÃO", "QTDE", "M2", "VL. VENDA", "VL. TOTAL", "AMBIENTE"});
    DBGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid5->verticalHeader()->setVisible(false);
    CheckBox24 = named<QCheckBox>("CheckBox24", Panel13, "Matéria Prima");
    CheckBox25 = named<QCheckBox>("CheckBox25", Panel13, "Revenda");
    CheckBox26 = named<QCheckBox>("CheckBox26", Panel13, "Serviço");
    CheckBox27 = named<QCheckBox>("CheckBox27", Panel13, "Mão de Obra");
    CheckBox22 = named<QCheckBox>("CheckBox22", Panel13, "Todos");
    RealEdit18 = named<NumericEdit>("RealEdit18", Panel13);
    RealEdit18->setDecimals(2);
    BitBtn20 = named<QPushButton>("BitBtn20", Panel13, "Con&firma");
    // Stays off until RealEdit18Exit accepts a percentage other than zero.
    BitBtn20->setEnabled(false);
    BitBtn21 = named<QPushButton>("BitBtn21", Panel13, "&Fechar");
    set(Panel13, column({new QLabel("Desconto/Acréscimo por intens:", Panel13), grow(DBGrid5),
                         row({CheckBox24, CheckBox25, CheckBox26, CheckBox27, CheckBox22}),
                         row({field("Desconto", RealEdit18), new QLabel("%", Panel13), stretch(), BitBtn20, BitBtn21})}));

    // Print grouping codes.
    Panel14 = painel("Panel14");
    Edit23 = edit("Edit23", Panel14);
    // The grouping code has at most two characters.
    Edit23->setMaxLength(2);
    Button2 = named<QPushButton>("Button2", Panel14, "OK");
    DBGrid3 = grade("DBGrid3", Panel14, true);
    BitBtn23 = named<QPushButton>("BitBtn23", Panel14, "&Fechar");
    set(Panel14, column({row({field("Codigo:", Edit23), Button2, stretch()}), grow(DBGrid3), row({stretch(), BitBtn23})}));

    // Material substitution.
    Panel15 = painel("Panel15");
    Edit26 = edit("Edit26", Panel15);
    Edit24 = edit("Edit24", Panel15);
    Edit27 = edit("Edit27", Panel15);
    Edit25 = edit("Edit25", Panel15);
    Edit28 = edit("Edit28", Panel15);
    // None of these is typed. The old material comes from the row chosen in DBGrid4, the new one
    // from the search window and the room from the item grid.
    for (QLineEdit* e : {Edit26, Edit24, Edit27, Edit25, Edit28}) e->setReadOnly(true);
    SpeedButton6 = named<QPushButton>("SpeedButton6", Panel15, "...");
    // Without focus the button leaves the keyboard where it was when it is clicked with the mouse.
    SpeedButton6->setFocusPolicy(Qt::NoFocus);
    CheckBox21 = named<QCheckBox>("CheckBox21", Panel15, "Somente do Ambiente");
    DBGrid4 = grade("DBGrid4", Panel15, false);
    BitBtn22 = named<QPushButton>("BitBtn22", Panel15, "Con&firma");
    BitBtn24 = named<QPushButton>("BitBtn24", Panel15, "&Fechar");
    set(Panel15, column({row({field("Trocar do Material:", Edit26), Edit24}),
                         row({field("Para o Material:", Edit27), Edit25, SpeedButton6}),
                         row({CheckBox21, Edit28, stretch()}), grow(DBGrid4), row({stretch(), BitBtn22, BitBtn24})}));

    // Delivery choice: the delivery mark in red.
    Panel18 = painel("Panel18");
    DBGrid6 = named<kit::ui::DBGrid>("DBGrid6", Panel18);
    DBGrid6->setDataSource(Ds_Movitemp);
    {
        // TIPO_ITEM carries the delivery mark. DBGrid6DblClick changes it for one row and
        // BitBtn29Click for the whole list.
        kit::ui::GridColumn marca("TIPO_ITEM", "0S", 30);
        marca.color = Qt::red;
        kit::ui::GridColumn qtde("QTDE", "QTDE", 50);
        qtde.displayFormat = "#,##0.00";
        kit::ui::GridColumn m2("QTDE_M2", "M2", 70);
        m2.displayFormat = "#,##0.00####";
        DBGrid6->setColumns({marca, {"DESCRICAO", "DESCRIÇÃO", 260}, qtde, m2});
    }
    DBGrid6->setReadOnly(true);
    BitBtn29 = named<QPushButton>("BitBtn29", Panel18, "Marcar Todos");
    BitBtn28 = named<QPushButton>("BitBtn28", Panel18, "&Fechar");
    set(Panel18, column({grow(DBGrid6), row({BitBtn29, stretch(), BitBtn28})}));
    PainelProgresso = painel("PainelProgresso");
    GaugeMarcados = named<QProgressBar>("GaugeMarcados", PainelProgresso);
    GaugeGravados = named<QProgressBar>("GaugeGravados", PainelProgresso);
    set(PainelProgresso, column({GaugeMarcados, GaugeGravados}));

    // The billing panel, as the slab window has it; here a confirmed client
    // goes into the stored header at once.
    Panel16 = new sales::PainelCobranca(this);
    // Gives the panel its answer: false when the stored header could not be written, and then the
    // code in memory is not replaced by this one. A document with code 0 is not stored yet, so the
    // choice stays in memory until the save.
    Panel16->aoConfirmar = [this](int codigo) {
        if (doc.cabecalho.codigo > 0 && !gravaCobranca(codigo)) return false;
        doc.cabecalho.codColo = codigo;
        return true;
    };

    // The delivery choice beside the item grid, its columns whole; the
    // other panels at the foot of the window's body. Each is brought into
    // view as it opens.
    DBGrid6->setMinimumWidth(DBGrid6->columnsWidth());
    // The list is typed as QFrame pointers because Panel16 is of another class than the rest, and
    // a braced list of mixed pointer types would not be deduced.
    for (QFrame* p : std::initializer_list<QFrame*>{Panel9, Panel13, Panel14, Panel15, Panel18, PainelProgresso, Panel16}) {
        p->setVisible(false);
        // Panel18 goes into the layout named LinhaDosItens, found by its object name, so renaming
        // that layout would leave the panel without a place. The others go to the body's main
        // layout.
        auto* l = p == Panel18 ? rolagem_->corpo()->findChild<QBoxLayout*>("LinhaDosItens")
                               : qobject_cast<QBoxLayout*>(rolagem_->corpo()->layout());
        // Adding to the layout also moves the panel from the window to the scrolling body as its
        // parent, which Qt does by itself.
        if (l) l->addWidget(p);
        rolagem_->mostraAoAbrir(p);
    }

    // The room of the item last selected in the item grid, while a quote.
    for (auto* gancho : {&DBGrid1->onCellClick}) {
        // The handler already there is copied before it is replaced, and the copy is captured by
        // value. A reference would end up calling the new handler, which would call itself without
        // end.
        auto antes = *gancho;
        *gancho = [this, antes](const QString& campo) {
            // The earlier handler runs first, and it may be empty, in which case calling it would
            // throw.
            if (antes) antes(campo);
            // The room is read only with a current row, since an empty or finished list has no
            // item to take it from. For an order the field keeps what it last held.
            if (RadioButton1->isChecked() && tMovitemp.active() && !tMovitemp.eof())
                Edit28->setText(tMovitemp.fieldByName("AMBIENTE").asString());
        };
    }
    {
        // The same chaining for the keyboard, so that a row reached with the arrow keys updates
        // the room as a click does.
        auto antes = DBGrid1->onKeyUp;
        DBGrid1->onKeyUp = [this, antes](QKeyEvent* e) {
            if (antes) antes(e);
            if (RadioButton1->isChecked() && tMovitemp.active() && !tMovitemp.eof())
                Edit28->setText(tMovitemp.fieldByName("AMBIENTE").asString());
        };
    }

    using kit::ui::onClick;
    using kit::ui::onExit;
    // Ties a menu entry to its handler by object name. A name not in the menu is passed over
    // silently, so a misspelled or renamed entry shows up only as a menu item that does nothing.
    auto entrada = [this](const char* nome, void (TF_Vendas::*h)()) {
        if (QAction* a = PopupMenu1->findChild<QAction*>(nome)) onClick(a, this, h);
    };
    entrada("CopiarAmbiente1", &TF_Vendas::CopiarAmbiente1Click);
    entrada("ExcluirAmbiente1", &TF_Vendas::ExcluirAmbiente1Click);
    entrada("EfetuarDescontoAcrscimo1", &TF_Vendas::EfetuarDescontoparaTotosoItensdoOramento1Click);
    // The slot's name speaks of quantities and of the selected item, but it runs zeraMateriais for
    // the user's whole list.
    entrada("Alterarpara000todososmateriais1", &TF_Vendas::Alterarpara000asquantidadesdoitemselicionado1Click);
    entrada("Alterarpara000SomenteoMaterialSelecionado1", &TF_Vendas::Alterarpara000SomenteoMaterialSelecionadol1Click);
    entrada("Alterarpara000osacrscimos1", &TF_Vendas::Alterarpara000osacrscimosdosservioesnosmateriais1Click);
    entrada("SubstituirMaterial1", &TF_Vendas::SubstituirMaterial1Click);
    entrada("GerarRomaneiodeEntrega1", &TF_Vendas::GerarRomaneiodeEntrega1Click);
    entrada("GerarEndereodeCobrana1", &TF_Vendas::GerarEndereodeCobrana1Click);
    entrada("GerarumOramentoaPartirDeste1", &TF_Vendas::GerarumOramentoaPartirDeste1Click);
    entrada("GerarumOramentoaPartirDesteComValoresAtualizados1",
            &TF_Vendas::GerarumOramentoaPartirDesteComValoresAtualizados1Click);

    onExit(Edit21, this, &TF_Vendas::Edit21Exit);
    onExit(Edit22, this, &TF_Vendas::Edit22Exit);
    onClick(BitBtn14, this, &TF_Vendas::BitBtn14Click);
    onClick(BitBtn19, this, &TF_Vendas::BitBtn19Click);
    onExit(RealEdit18, this, &TF_Vendas::RealEdit18Exit);
    // Each box is captured by value, because the loop variable is gone by the time a click comes.
    // The handler needs to know which box was clicked in order to clear the others.
    for (QCheckBox* c : {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27})
        onClick(c, this, [this, c] { CheckBoxClasseClick(c); });
    // The handler runs inside guard because this is a direct Qt connection: code called from here
    // can throw, and Qt does not support an exception leaving a slot.
    connect(DBGrid5, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { kit::ui::guard([&] { DBGrid5DblClick(linha); }, this); });
    onClick(BitBtn20, this, &TF_Vendas::BitBtn20Click);
    onClick(BitBtn21, this, &TF_Vendas::BitBtn21Click);
    onClick(Button2, this, &TF_Vendas::Button2Click);
    onClick(BitBtn23, this, &TF_Vendas::BitBtn23Click);
    // Click and key both refill the old material, so the fields follow the row however it was
    // reached.
    DBGrid4->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid4CellClick(); }, this); };
    DBGrid4->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { DBGrid4CellClick(); }, this); };
    onClick(SpeedButton6, this, &TF_Vendas::SpeedButton6Click);
    onClick(BitBtn22, this, &TF_Vendas::BitBtn22Click);
    onClick(BitBtn24, this, &TF_Vendas::BitBtn24Click);
    DBGrid6->onDblClick = [this] { kit::ui::guard([this] { DBGrid6DblClick(); }, this); };
    onClick(BitBtn29, this, &TF_Vendas::BitBtn29Click);
    onClick(BitBtn28, this, &TF_Vendas::BitBtn28Click);
    onClick(BitBtn25, this, &TF_Vendas::BitBtn25Click);
    onClick(BitBtn17, this, &TF_Vendas::BitBtn17Click);
    // Enter walks the copy panel's fields.
    for (QLineEdit* e : {Edit21, Edit22})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // Enter does the same as the OK button. As Button2Click moves to the next item and selects the
    // text, codes can be given to a run of items from the keyboard alone.
    connect(Edit23, &QLineEdit::returnPressed, this, [this] { kit::ui::guard([this] { Button2Click(); }, this); });
}

// The common end of the handlers that change items or prices: the work rows are read again and the
// totals worked out from what was read. Call it after the operation is concluded. Delivery marks
// and print codes leave the amounts alone, so their handlers only reload the list.
void TF_Vendas::posAlteracaoDosItens()
{
    recalculaTotais(recarregaItensLidos());
}

// ---------------------------------------------------------------------------
// Rooms

void TF_Vendas::CopiarAmbiente1Click()
{
    // Copying is allowed for a new document as well as for one being changed, unlike the room
    // deletion, which asks for Alteracao alone.
    if (doc.estado.modo != sales::Modo::Novo && doc.estado.modo != sales::Modo::Alteracao)
        return kit::ui::prompts().message(sales::kForaDeEdicao);
    Panel9->setVisible(true);
    Edit21->setFocus();
}

// Lists the source room's items when its field is left. The query is closed first because its text
// and parameters are set anew each time.
void TF_Vendas::Edit21Exit()
{
    tMovDupli.close();
    // A room stored as null is compared as an empty name, so a blank field lists the items without
    // a room. A plain comparison would miss them, as null equals nothing in SQL.
    tMovDupli.setSql("Select * from X_Movitemp Where Usuario = :U and coalesce(Ambiente, '') = :A Order By cod1");
    tMovDupli.setParam("U", usuario());
    tMovDupli.setParam("A", Edit21->text());
    tMovDupli.open();
}

void TF_Vendas::Edit22Exit()
{
    // Only the target is needed to enable the button. A blank source is accepted, since it stands
    // for the items without a room.
    BitBtn14->setEnabled(!Edit22->text().isEmpty());
    // The comparison is left to ambientesIguais, the same rule BitBtn14Click uses, so the two
    // checks can't disagree. With either field blank there is nothing to compare yet.
    if (!Edit21->text().isEmpty() && !Edit22->text().isEmpty() &&
        sales::ambientesIguais(Edit21->text(), Edit22->text())) {
        kit::ui::prompts().message(sales::kAmbientesIguais);
        // The refused name is typed again.
        Edit22->clear();
        // Clearing the text does not run this handler again, so the button enabled above has to be
        // turned off here.
        BitBtn14->setEnabled(false);
        Edit22->setFocus();
    }
}

// Copies the source room's items to the target room, then refreshes the list and totals. The panel
// stays open, so the same room can be copied again to another name.
void TF_Vendas::BitBtn14Click()
{
    // Checked again here because the source can be changed after the target was accepted:
    // Edit21Exit only lists items and compares nothing.
    if (sales::ambientesIguais(Edit21->text(), Edit22->text())) {
        kit::ui::prompts().message(sales::kAmbientesIguais);
        Edit22->setFocus();
        return;
    }
    bool ok = false;
    // The document code shown in the window. A blank or non-numeric text makes ok false, and 0 is
    // passed on in its place.
    const int pedido = Edit1->text().trimmed().toInt(&ok);
    {
        data::Operacao op(Transtemp, {BitBtn14}, kErroGravacao);
        // Counted inside the operation, so the count and the copy see the same transaction. With
        // no items the refusal leaves the block before conclui is reached.
        if (sales::contaItensDoAmbiente(op.transacao(), usuario(), Edit21->text()) == 0)
            data::recusa(sales::kSemItensParaCopiar);
        sales::copiaAmbiente(op.transacao(), usuario(), Edit21->text(), Edit22->text(), ok ? pedido : 0);
        op.conclui();
    }
    // The preview was read before the copy and is dropped; leaving Edit21 again reads it afresh.
    tMovDupli.close();
    posAlteracaoDosItens();
}

void TF_Vendas::BitBtn19Click()
{
    tMovDupli.close();
    Panel9->setVisible(false);
}

// Deletes the items in the room of the current row. It is open only to a quote being changed, and
// the room's name is taken from the list and not typed.
void TF_Vendas::ExcluirAmbiente1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    if (RadioButton2->isChecked()) return p.message(sales::kNaoEOrcamento);
    if (doc.estado.modo != sales::Modo::Alteracao) return p.message(sales::kOrcamentoForaDeEdicao);
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    // The name is kept in a variable before the question and the deletion, so both speak of the
    // same room whatever the list does later.
    const QString ambiente = tMovitemp.fieldByName("AMBIENTE").asString();
    if (!p.confirm(ambiente + sales::kConfirmaExcluirAmbiente)) return;
    // The document discount starts over with the items.
    doc.totais.descontoPercentual = 0;
    doc.totais.desconto = 0;
    {
        data::Operacao op(Transtemp, {}, kErroExclusao);
        sales::excluiAmbiente(op.transacao(), usuario(), ambiente);
        op.conclui();
    }
    posAlteracaoDosItens();
}

// ---------------------------------------------------------------------------
// Discount or surcharge for many items, prices set to zero

void TF_Vendas::mostraMarcas()
{
    const std::vector<sales::ItemTrabalho> lista = itens();
    DBGrid5->setRowCount(static_cast<int>(lista.size()));
    auto numero = [](double v, const char* f) { return kit::text::formatFloat(f, v); };
    for (int r = 0; r < static_cast<int>(lista.size()); ++r) {
        const sales::ItemTrabalho& i = lista[r];
        const QStringList celulas{doc.estado.marcadosDesconto.count(i.cod1) ? QStringLiteral("X") : QString(),
                                  i.descricao,
                                  numero(i.qtde, "#,##0.00"),
                                  numero(i.qtdeM2, "#,##0.00####"),
                                  numero(i.precoUnit, "#,##0.00"),
                                  numero(i.totalVista, "#,##0.00"),
                                  i.ambiente};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            // The item's code goes with every cell of the row, so a double click can find its item
            // without going back to the list. DBGrid5DblClick reads it from column 0.
            item->setData(Qt::UserRole, i.cod1);
            DBGrid5->setItem(r, c, item);
        }
    }
}

// Opens the discount panel with no marks and the box for all items ticked, so nothing is left over
// from an earlier use.
void TF_Vendas::EfetuarDescontoparaTotosoItensdoOramento1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    // The right itself: being a master does not stand in for it here.
    if (!rights::PosicaoLiberada(129)) return p.message(sales::kOpcaoNaoAutorizada);
    // A stored percentage above zero means a discount was already given to this document, and the
    // user is asked before giving another on top. Surcharges don't count, as BitBtn20Click records
    // positive values only.
    if (doc.cabecalho.maoDeObras > 0 && !p.confirm(sales::kJaHouveDesconto)) return;
    if (doc.estado.modo != sales::Modo::Novo && doc.estado.modo != sales::Modo::Alteracao)
        return p.message(sales::kForaDeEdicao);
    doc.estado.marcadosDesconto.clear();
    CheckBox22->setChecked(true);
    // Called by hand because setChecked does not emit Qt's clicked signal, and the other boxes
    // would otherwise stay ticked.
    CheckBoxClasseClick(CheckBox22);
    mostraMarcas();
    Panel13->setVisible(true);
    RealEdit18->setFocus();
}

// Decides whether the percentage may be confirmed. A positive value is a discount and a negative
// one a surcharge: where the discount is refused, 5 gives the message and -5 enables the button.
// Zero never enables it.
void TF_Vendas::RealEdit18Exit()
{
    const double p = RealEdit18->value();
    // A user who may not give discounts gives surcharges only.
    if (rights::PosicaoLiberada(136) && p >= 0) {
        kit::ui::prompts().message(sales::kDescontoNaoAutorizado);
        RealEdit18->setFocus();
        BitBtn20->setEnabled(false);
        return;
    }
    BitBtn20->setEnabled(p != 0);
}

// The class boxes are one choice; with none ticked the marked rows change.
void TF_Vendas::CheckBoxClasseClick(QCheckBox* marcada)
{
    // Unticking a box clears no other, so it can leave all five empty. That state is valid and
    // means the marked rows.
    if (!marcada->isChecked()) return;
    for (QCheckBox* c : {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27}) {
        if (c == marcada) continue;
        // The signals of the other boxes are held back while they are cleared, so one click does
        // not set off a chain of changes.
        const QSignalBlocker quieto(c);
        c->setChecked(false);
    }
}

// Turns the mark of a row on or off. The change is made in the set first and the cell is then
// written from the set, so the two agree.
void TF_Vendas::DBGrid5DblClick(int linha)
{
    QTableWidgetItem* item = DBGrid5->item(linha, 0);
    if (!item) return;
    const int cod1 = item->data(Qt::UserRole).toInt();
    std::set<int>& m = doc.estado.marcadosDesconto;
    // erase returns how many codes it removed, so 0 means the item was not marked and is to be
    // marked now. This saves a separate search.
    if (m.erase(cod1) == 0) {
        m.insert(cod1);
        // Marking a row chooses the marked rows as the target, so the class boxes are cleared.
        // With one still ticked, BitBtn20Click would take the class instead. Unmarking a row
        // leaves the boxes as they are.
        for (QCheckBox* c : {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27}) {
            const QSignalBlocker quieto(c);
            c->setChecked(false);
        }
    }
    item->setText(m.count(cod1) ? QStringLiteral("X") : QString());
}

// Applies the percentage to the chosen class of items, or to the marked rows when no box is
// ticked. The marks, the recorded percentage and the panel are changed only after the operation is
// concluded, so a failure leaves the user's choices in place.
void TF_Vendas::BitBtn20Click()
{
    kit::ui::Prompts& pr = kit::ui::prompts();
    if (doc.estado.modo != sales::Modo::Alteracao) return pr.message(sales::kItemForaDeEdicao);
    if (!pr.confirm(sales::kConfirmaDesconto)) return;
    const double p = RealEdit18->value();
    // Marcados is the value that stands when the loop below finds no ticked box.
    // CheckBoxClasseClick keeps at most one ticked, so the order of the pairs does not matter.
    sales::ClasseItens classe = sales::ClasseItens::Marcados;
    const std::pair<QCheckBox*, sales::ClasseItens> caixas[] = {
        {CheckBox22, sales::ClasseItens::Todos},   {CheckBox24, sales::ClasseItens::MateriaPrima},
        {CheckBox25, sales::ClasseItens::Revenda}, {CheckBox26, sales::ClasseItens::Servico},
        {CheckBox27, sales::ClasseItens::MaoDeObra}};
    for (const auto& [c, k] : caixas)
        if (c->isChecked()) classe = k;
    {
        data::Operacao op(Transtemp, {BitBtn20}, kErroGravacao);
        sales::aplicaPercentual(op.transacao(), usuario(), classe, doc.estado.marcadosDesconto, p);
        op.conclui();
    }
    doc.estado.marcadosDesconto.clear();
    // The save keeps the percentage of the last change for all items.
    if (p > 0) doc.cabecalho.maoDeObras = p;
    Panel13->setVisible(false);
    posAlteracaoDosItens();
}

// Closes without applying. The value and the marks are dropped so they can't be applied by a later
// opening.
void TF_Vendas::BitBtn21Click()
{
    Panel13->setVisible(false);
    RealEdit18->setValue(0);
    doc.estado.marcadosDesconto.clear();
}

void TF_Vendas::Alterarpara000asquantidadesdoitemselicionado1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    if (doc.estado.modo != sales::Modo::Alteracao) return p.message(sales::kItemForaDeEdicao);
    if (!p.confirm(sales::kConfirmaZerarMateriais)) return;
    {
        data::Operacao op(Transtemp, {}, kErroGravacao);
        // Called without a product code it covers the materials of the whole list; the next
        // handler passes a code to limit it to one.
        sales::zeraMateriais(op.transacao(), usuario());
        op.conclui();
    }
    posAlteracaoDosItens();
}

void TF_Vendas::Alterarpara000SomenteoMaterialSelecionadol1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    if (doc.estado.modo != sales::Modo::Alteracao) return p.message(sales::kItemForaDeEdicao);
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    // Taken from the current row before the question is asked, so the code is the one the user had
    // selected.
    const QString produto = tMovitemp.fieldByName("COD_PRODUTO").asString();
    if (!p.confirm(sales::kConfirmaZerarMaterial)) return;
    {
        data::Operacao op(Transtemp, {}, kErroGravacao);
        // An item without a product code changes nothing. The call must not be made with no code,
        // as that form is meant for all materials.
        if (!produto.isEmpty()) sales::zeraMateriais(op.transacao(), usuario(), produto);
        op.conclui();
    }
    posAlteracaoDosItens();
}

void TF_Vendas::Alterarpara000osacrscimosdosservioesnosmateriais1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    if (doc.estado.modo != sales::Modo::Alteracao) return p.message(sales::kItemForaDeEdicao);
    if (!p.confirm(sales::kConfirmaZerarAcrescimos)) return;
    {
        data::Operacao op(Transtemp, {}, kErroGravacao);
        sales::zeraAcrescimos(op.transacao(), usuario());
        op.conclui();
    }
    posAlteracaoDosItens();
}

// ---------------------------------------------------------------------------
// Print grouping codes

void TF_Vendas::abreCodigosDeImpressao(bool porJunta)
{
    tMovitemp.close();
    tMovitemp.setSql(porJunta ? sales::sqlItensDoUsuario()
                              : QStringLiteral("Select * from X_Movitemp Where Usuario = :USUARIO\nOrder By Ambiente,cod1"));
    // Both statements must name their parameter USUARIO, as it is set here and again in
    // Button2Click whichever one was chosen.
    tMovitemp.setParam("USUARIO", usuario());
    tMovitemp.open();
    tMovitemp.first();
    Panel14->setVisible(true);
    Edit23->setFocus();
}

// Writes the typed code to the current item and steps to the next one. Past the end of the list it
// does nothing, which also stops a repeated Enter on an empty list.
void TF_Vendas::Button2Click()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    // Position and item code are read before the write, because the list is closed and read again
    // afterwards.
    const int linha = tMovitemp.recNo();
    const int cod1 = tMovitemp.fieldByName("COD1").asInt();
    {
        data::Operacao op(Transtemp, {Button2}, kErroGravacao);
        sales::gravaJunta(op.transacao(), usuario(), cod1, Edit23->text());
        op.conclui();
    }
    // The list read again in the same order, on the next item.
    const QString sql = tMovitemp.sql().join(QLatin1Char('\n'));
    tMovitemp.close();
    tMovitemp.setSql(sql);
    tMovitemp.setParam("USUARIO", usuario());
    tMovitemp.open();
    tMovitemp.first();
    // Row numbers start at 1, so moving by that number from the first row lands one further: from
    // item 3 the list goes to the first row, moves 3 and stops on item 4.
    tMovitemp.moveBy(linha);
    Edit23->setFocus();
    // With the old code selected, the next one typed replaces it, and Enter alone repeats it.
    Edit23->selectAll();
}

void TF_Vendas::BitBtn23Click()
{
    Panel14->setVisible(false);
    // The window's usual list is read again, since the panel may have left the item query in
    // another order.
    recarregaItens();
    tMovitemp.first();
}

// ---------------------------------------------------------------------------
// Material substitution

void TF_Vendas::SubstituirMaterial1Click()
{
    if (doc.estado.modo != sales::Modo::Alteracao) return kit::ui::prompts().message(sales::kArquivoForaDeEdicao);
    Panel15->setVisible(true);
    // The old material is filled from the row selected when the menu was used. This has to come
    // before the move to the first row, or that row's material would be offered instead.
    DBGrid4CellClick();
    if (tMovitemp.active()) tMovitemp.first();
}

void TF_Vendas::DBGrid4CellClick()
{
    // With no current row the fields keep the last material chosen.
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    Edit26->setText(tMovitemp.fieldByName("COD_PRODUTO").asString());
    Edit24->setText(tMovitemp.fieldByName("DESCRICAO").asString());
}

void TF_Vendas::SpeedButton6Click()
{
    // The search window hands back the chosen code and description through this callback. Only the
    // fields change here; the items are touched when BitBtn22Click confirms.
    kit::ui::runModal<TF_Pestroca>(this, F_Pestroca, [this](const QString& codigo, const QString& descricao) {
        Edit27->setText(codigo);
        Edit25->setText(descricao);
    });
}

// Replaces one material with another in the user's items, in the room shown or in all of them. The
// request is gathered in one structure before the operation starts, so the controls are read once.
void TF_Vendas::BitBtn22Click()
{
    sales::Substituicao s;
    s.usuario = usuario();
    s.codigoAntigo = Edit26->text();
    s.codigoNovo = Edit27->text();
    // Without the tick the room is left unset and the substitution is not limited to one. The name
    // comes from the item last selected in the main grid while the document was a quote.
    if (CheckBox21->isChecked()) s.ambiente = Edit28->text();
    s.indSer = parametro("IND_SER").trimmed() == QLatin1String("1");
    {
        data::Operacao op(Transtemp, {BitBtn22}, kErroGravacao);
        sales::substituiMaterial(op.transacao(), s);
        op.conclui();
    }
    posAlteracaoDosItens();
    tMovitemp.first();
}

// Closing only hides the panel; the materials chosen stay in their fields for the next opening.
void TF_Vendas::BitBtn24Click() { Panel15->setVisible(false); }

// ---------------------------------------------------------------------------
// Delivery orders

void TF_Vendas::GerarRomaneiodeEntrega1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    // Cleared before the checks, so a value left by an earlier attempt can't make this delivery
    // final.
    EntregaFinal.clear();
    const std::vector<sales::ItemTrabalho> lista = itens();
    if (!sales::temItensAEntregar(lista)) {
        // With nothing left to deliver, only a user with this right goes on, and the delivery is
        // then flagged as final for GravaEntrega.
        if (!rights::PosicaoLiberada(138)) return p.message(sales::kSemItensAEntregar);
        EntregaFinal = QStringLiteral("1");
    }
    if (!RadioButton2->isChecked()) return p.message(sales::kNaoEPedido);
    const QString entrega = parametro("ENTREGA").trimmed();
    // With the parameter at 9 the items are not chosen one by one, so the panel stays closed.
    if (entrega != QLatin1String("9")) {
        Panel18->setVisible(true);
        DBGrid6->setFocus();
    }
    const sales::EntregasDoPedido anteriores = sales::entregasDoPedido(Consulta, doc.cabecalho.codigo);
    // Asked only when the order already has deliveries and the parameter is 1. The panel was
    // opened above so the items can be seen behind the question, and a refusal closes it again
    // before any state has changed.
    if (anteriores.quantidade > 0 && entrega == QLatin1String("1") && !p.confirm(sales::kPerguntaOutraEntrega)) {
        Panel18->setVisible(false);
        return;
    }
    // The delivery state. The kind and payment radios go on showing the
    // order as it is: the delivery order writes its own kind, whatever they
    // show.
    RadioButton4->setEnabled(false);
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn5}) b->setEnabled(false);
    for (QPushButton* b : {BitBtn7, BitBtn2}) b->setEnabled(true);
    doc.totais.totalComissao = doc.totais.comissao;
    // This is the flag GravaEntrega looks at. It is set only after the questions are answered, so
    // giving up earlier leaves the window outside the delivery state.
    doc.estado.geraEntrega = QStringLiteral("1");
    doc.totais.totalReserva = 0;
    doc.estado.alteraItem.clear();
    doc.estado.comissaoLembrada = doc.estado.reservaLembrada = doc.estado.totalLembrado = 0;
}

void TF_Vendas::DBGrid6DblClick()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    // The sales module decides the new mark from the present one and the user's right, and gives
    // either a mark or the text of a refusal. Nothing is written when it refuses.
    const sales::Alternancia a = sales::alternaMarcaEntrega(tMovitemp.fieldByName("TIPO_ITEM").asString(),
                                                            rights::PosicaoLiberada(138));
    if (!a.recusa.isEmpty()) return kit::ui::prompts().message(a.recusa);
    const int linha = tMovitemp.recNo();
    {
        data::Operacao op(Transtemp, {}, kErroGravacao);
        sales::gravaMarcaEntrega(op.transacao(), usuario(), tMovitemp.fieldByName("COD1").asInt(), a.marca);
        op.conclui();
    }
    recarregaItens();
    tMovitemp.first();
    // Returns to the same row after the reload: from row 3 it goes to the first and moves 2.
    // Button2Click moves by the full number because it wants the next row.
    tMovitemp.moveBy(linha - 1);
}

void TF_Vendas::BitBtn29Click()
{
    {
        data::Operacao op(Transtemp, {BitBtn29}, kErroGravacao);
        sales::marcaTodosParaEntrega(op.transacao(), usuario());
        op.conclui();
    }
    recarregaItens();
}

// Closing the choice does not give up the delivery: the state set by the menu entry stays, and the
// save still writes the delivery order with the marks made.
void TF_Vendas::BitBtn28Click() { Panel18->setVisible(false); }

// Writes the delivery order and empties the window. False means no delivery was in progress and
// nothing was done; true means it was written. Refusals and failures leave as exceptions, so a
// caller must not read false as an error.
bool TF_Vendas::GravaEntrega()
{
    if (doc.estado.geraEntrega != QLatin1String("1")) return false;
    // What the write needs is copied from the window first, as the document in memory is cleared
    // further down and may be reloaded if the order has changed.
    sales::DadosEntrega d;
    d.pedido = doc.cabecalho.codigo;
    d.usuario = usuario();
    d.nomeUsuario = data::sessao().usuario.nome;
    d.hoje = kit::ui::today();
    d.dataDocumento = doc.cabecalho.data;
    d.parametroEntrega = parametro("ENTREGA");
    d.semItens = posicao(controle(), 15) == QLatin1Char('S');
    d.entregaFinal = EntregaFinal == QLatin1String("1");
    d.itensComoCarregados = doc.cabecalho.marcas;
    d.codcli = doc.cabecalho.codcli;
    d.vendedor = doc.cabecalho.vendedor;
    d.arquiteto = doc.cabecalho.arquiteto;
    d.modalidade = doc.cabecalho.modalidade;
    d.obs = doc.cabecalho.obs;
    d.desconto = doc.totais.desconto;
    d.totalVendas = doc.totais.totalVendas;
    d.indComissaoArquiteto = doc.cabecalho.indComissaoArquiteto;
    d.comissao = doc.totais.comissao;
    // The gauges are painted as the work goes; no event is taken meanwhile.
    for (QProgressBar* g : {GaugeMarcados, GaugeGravados}) g->setValue(0);
    PainelProgresso->setVisible(true);
    d.progresso = [this](int marcados, int deMarcar, int gravados, int deGravar) {
        const std::pair<QProgressBar*, std::pair<int, int>> gs[] = {{GaugeMarcados, {marcados, deMarcar}},
                                                                    {GaugeGravados, {gravados, deGravar}}};
        for (const auto& [g, v] : gs) {
            // The maximum is kept at 1 or more because a Qt bar whose range is 0 to 0 shows a
            // moving busy sign. With nothing to mark, the bar simply stays at 0 of 1.
            g->setMaximum(std::max(v.second, 1));
            g->setValue(v.first);
            // repaint draws at once, without going through the event loop, so the bar moves while
            // the work holds the thread and no click can get in between.
            g->repaint();
        }
    };
    // Hides the gauges however the method is left, by return or by exception. It is declared
    // outside the try block, so the panel is still up while the order is being reloaded.
    struct Esconde {
        QFrame* p;
        ~Esconde() { p->setVisible(false); }
    } esconde{PainelProgresso};
    sales::ResultadoEntrega r;
    try {
        // Refused or failed, nothing is written and the delivery state stays.
        data::Operacao op(Transtemp, {BitBtn2, BitBtn7}, QStringLiteral("Houve erro na Gravação!"));
        r = sales::gravaEntrega(op.transacao(), d);
        op.conclui();
    } catch (const sales::PedidoMudouNaEntrega& m) {
        // The order changed elsewhere since it was loaded: what the window
        // holds of it is stale, so the delivery is given up and the order
        // shown as it now stands before the user is told.
        const bool pedido = releEntrega() && doc.cabecalho.baixado;
        throw data::Recusa(pedido ? m.text() + "\n" + sales::kPedidoRelidoEntrega : m.text());
    }
    // The window emptied, showing the delivery order's code.
    sales::EstadoJanela& e = doc.estado;
    // Reached only after the delivery is concluded. The flags go first, so nothing called below
    // still finds the window in the delivery state.
    e.geraEntrega.clear();
    e.copiaOrcamento.clear();
    e.reservaCalculada.clear();
    e.alteraItem.clear();
    e.modo = sales::Modo::Nenhum;
    e.contadorItens = 0;
    EntregaFinal.clear();
    doc.totais = {};
    doc.parcelas.clear();
    Panel18->setVisible(false);
    recarregaItens();
    pagamento->recarregaPlano();
    limpaCampos();
    doc.cabecalho.codigo = 0;
    doc.cabecalho.numeroPrevisto = 0;
    // A user without this right can't choose the seller, so the emptied header starts with the
    // user's own name.
    if (!rights::PosicaoLiberada(76)) doc.cabecalho.vendedor = data::sessao().usuario.nome;
    mostraCabecalho();
    estadoMostrando();
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) r->setEnabled(false);
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn5}) b->setEnabled(true);
    for (QPushButton* b : {BitBtn4, BitBtn7, BitBtn2, BitBtn6}) b->setEnabled(false);
    // The new code is shown while doc.cabecalho.codigo stays 0: the window holds no loaded
    // document, only the number to look it up by.
    Edit1->setText(QString::number(r.codigo));
    return true;
}

namespace {
// Keeps what the order's reload hands the window, for the window to show
// once the reload is committed.
struct DocumentoRelido : sales::CarregadorDocumento {
    // Empty means that the reload found no order. The copy is kept here because the document
    // handed over is only a reference during the call.
    std::optional<sales::DocumentoCarregado> documento;
    void carregaDocumento(const sales::DocumentoCarregado& d) override { documento = d; }
    void semDocumento() override { documento.reset(); }
};
}  // namespace

// Gives up the delivery and loads the order again under the same code. True means the order still
// exists and is shown; false means it is gone and the window was emptied.
bool TF_Vendas::releEntrega()
{
    // Kept apart because the document in memory is reset before the reload is finished.
    const int codigo = doc.cabecalho.codigo;
    sales::EstadoJanela& e = doc.estado;
    e.geraEntrega.clear();
    e.copiaOrcamento.clear();
    e.reservaCalculada.clear();
    e.alteraItem.clear();
    e.comissaoLembrada = e.reservaLembrada = e.totalLembrado = 0;
    EntregaFinal.clear();
    Panel18->setVisible(false);
    DocumentoRelido relido;
    {
        // The work rows replaced by the order's items as they now stand, or
        // by none when the order is gone.
        data::Operacao op(Transtemp, {}, kErroGravacao);
        // Clearing and refilling the work rows share one operation, so a failure between the two
        // does not leave the user with an empty list.
        sales::limpaItens(op.transacao(), usuario());
        // The loader is a hook that may not be set. Nothing is then read, relido stays empty and
        // the window ends as it does for an order that is gone.
        if (RecarregaDocumentoDeProdutos)
            RecarregaDocumentoDeProdutos(op.transacao(), codigo, usuario(), relido);
        op.conclui();
    }
    // As "&Consultar" shows an order it loads.
    sales::consultando(doc);
    doc.cabecalho.maoDeObra = 0;
    estadoMostrando();
    // Shown only after the operation is concluded and the window is in its consulting state, so
    // the controls never show a document whose rows were not kept.
    if (relido.documento) carregaDocumento(*relido.documento);
    recarregaItens();
    if (relido.documento) return true;
    limpaCampos();
    doc.cabecalho.codigo = 0;
    doc.cabecalho.numeroPrevisto = 0;
    mostraCabecalho();
    BitBtn4->setEnabled(false);
    BitBtn6->setEnabled(false);
    return false;
}

// ---------------------------------------------------------------------------
// Work site and billing address

void TF_Vendas::BitBtn25Click()
{
    bool ok = false;
    const int numero = doc.cabecalho.codcli.trimmed().toInt(&ok);
    if (!ok) return;
    kit::db::Query q(&DM->IBDatabase1, &Consulta);
    q.setSql("select CLI_NOME, CLI_ENDERECO, CLI_NUM, CLI_COMPLEMENTO, CLI_BAIRRO, CLI_CIDADE, CLI_CEP, CLI_UF, "
             "CLI_TELEFONE, CLI_EMAIL from CLIENTES where CLI_NUMERO = :C");
    q.setParam("C", numero);
    q.open();
    if (q.eof()) return;
    // Missing values become a placeholder and not a blank, so they pass the test for blank fields
    // that BitBtn17Click makes on an order.
    auto v = [&q](const char* c) {
        const QString s = q.fieldByName(c).asString();
        return s.isEmpty() ? QStringLiteral("-.-") : s;
    };
    QString endereco = v("CLI_ENDERECO");
    // The number is added only when there is one: a street "Rua A" with number 120 gives "Rua A,
    // 120", and without it just "Rua A".
    if (!q.fieldByName("CLI_NUM").isNull()) endereco += ", " + q.fieldByName("CLI_NUM").asString();
    // The name gets no placeholder, so a client without one is still stopped by BitBtn17Click on
    // an order.
    Edit18->setText(q.fieldByName("CLI_NOME").asString());
    Edit10->setText(endereco);
    Edit32->setText(v("CLI_COMPLEMENTO"));
    Edit11->setText(v("CLI_BAIRRO"));
    Edit12->setText(v("CLI_CIDADE"));
    Edit31->setText(v("CLI_CEP"));
    Edit13->setText(v("CLI_UF"));
    Edit14->setText(v("CLI_TELEFONE"));
    Edit20->setText(v("CLI_EMAIL"));
    // No column read above feeds this field, so it gets the placeholder directly.
    Edit19->setText(QStringLiteral("-.-"));
}

void TF_Vendas::BitBtn17Click()
{
    // Only an order needs the address complete; a quote may be closed with blanks. Spaces alone
    // count as blank, and the focus goes to the first field whichever one is missing.
    if (RadioButton2->isChecked()) {
        for (QLineEdit* e : {Edit18, Edit10, Edit11, Edit12, Edit13}) {
            if (e->text().trimmed().isEmpty()) {
                kit::ui::prompts().message("Endereco Incompleto");
                Edit18->setFocus();
                return;
            }
        }
    }
    Panel12->setVisible(false);
    // Qt gives no focus to a disabled control, so the move is made only when the box can take it.
    if (DBLookupComboBox1->isEnabled()) DBLookupComboBox1->setFocus();
}

// The billing client confirmed for the stored document, written over the
// one the window read only. The header's change stamp follows this write
// when nothing else wrote the header since the window read it.
bool TF_Vendas::gravaCobranca(int codigo)
{
    sales::Cabecalho& h = doc.cabecalho;
    return data::gravaOuRele(
        [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            // A short transaction of its own, apart from Transtemp, so the window's uncommitted
            // work is not committed along with this one field. With nowait a row locked by another
            // user fails at once and does not hang the window.
            tr.setParams({"read_committed", "rec_version", "nowait"});
            data::Operacao op(tr, {Panel16->BitBtn27}, kErroGravacao, data::Operacao::Fim::Fechando);
            // No billing client is stored as null or, in older rows, as 0,
            // and the window reads both as none: the none it read is the
            // one stored, whichever it is.
            QVariant lido = h.codColo > 0 ? QVariant(h.codColo) : QVariant();
            if (h.codColo == 0 &&
                data::escalar(op.transacao(), "select count(*) from MOVIMENTO where CODIGO = :C and COD_COLO = 0",
                              {{"C", h.codigo}}) > 0)
                lido = 0;
            // Compared before the write, since the write itself moves the stamp. If the window
            // read 7 and 7 is stored, the new stamp is taken over; if 9 is stored, someone else
            // wrote and the window keeps 7, so the difference can still be noticed.
            const bool emDia = sales::versaoDoDocumento(op.transacao(), h.codigo) == h.versao;
            data::altera(op.transacao(), {"MOVIMENTO", {{"CODIGO", h.codigo}}, {{"COD_COLO", lido}},
                                          {{"COD_COLO", codigo}}, {}, {}, sales::documentoOcupado(h.codigo)});
            // Read inside the same transaction, before it ends, so the stamp belongs to this write
            // and not to a later one by another user.
            const qint64 versao = sales::versaoDoDocumento(op.transacao(), h.codigo);
            op.conclui();
            // Set only after the commit; a failure before it leaves the window with the stamp it
            // had.
            if (emDia) h.versao = versao;
        },
        [&] {
            // The billing client stored now, shown in the panel.
            h.codColo = static_cast<int>(data::escalar(
                Consulta, "select coalesce(COD_COLO, 0) from MOVIMENTO where CODIGO = :C", {{"C", h.codigo}}));
            mostraCobranca();
        });
}

// The panel is opened first and then filled from the code in memory, so a choice not yet saved is
// shown as well.
void TF_Vendas::GerarEndereodeCobrana1Click()
{
    Panel16->abre();
    mostraCobranca();
}

void TF_Vendas::mostraCobranca()
{
    if (doc.cabecalho.codColo == 0) {
        Panel16->limpa();
        return;
    }
    kit::db::Query q(&DM->IBDatabase1, &Consulta);
    q.setSql("select * from CLIENTES where CLI_NUMERO = :C");
    q.setParam("C", doc.cabecalho.codColo);
    q.open();
    // A billing client no longer in the registry leaves the values shown.
    if (!q.eof()) Panel16->mostra(sales::cobrancaDaLinha(q));
}

// ---------------------------------------------------------------------------
// Quote copies

void TF_Vendas::copiaOrcamento()
{
    DBLookupComboBox3->setCurrentIndex(-1);
    RadioButton1->setChecked(true);
    // Called by hand, since setting the radio in code does not count as a click.
    RadioButton1Click();
    RadioButton3->setChecked(false);
    RadioButton4->setChecked(false);
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn5}) b->setEnabled(false);
    for (QPushButton* b : {BitBtn7, BitBtn2}) b->setEnabled(true);
    sales::EstadoJanela& e = doc.estado;
    doc.totais.totalComissao = doc.totais.comissao;
    // The code shown is remembered as the origin while the mode becomes Novo, which keeps the link
    // to the document copied from.
    e.documentoOrigem = Edit1->text();
    e.modo = sales::Modo::Novo;
    e.copiaOrcamento = QStringLiteral("1");
    doc.totais.totalReserva = 0;
    e.alteraItem.clear();
    e.comissaoLembrada = e.reservaLembrada = e.totalLembrado = 0;
}

void TF_Vendas::GerarumOramentoaPartirDeste1Click()
{
    copiaOrcamento();
    // Cleared explicitly because an earlier copy with updated values may have left the flag set,
    // and copiaOrcamento does not touch it.
    doc.estado.copiaAtualizada.clear();
    // The copy is dated today in the document and in the field alike, so both hold the same date.
    doc.cabecalho.data = kit::ui::today();
    MaskEdit1->setText(kit::text::formatDate(doc.cabecalho.data));
}

void TF_Vendas::GerarumOramentoaPartirDesteComValoresAtualizados1Click()
{
    copiaOrcamento();
    // Set after the common steps; this flag is what tells this copy from the plain one.
    doc.estado.copiaAtualizada = QStringLiteral("1");
}
