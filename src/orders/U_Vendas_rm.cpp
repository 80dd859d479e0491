/*
 * Shows one delivery order with its items, prints it, and lets an order that reports itself as
 * exceptional be altered and saved. The search window, run from here, has an order loaded by its
 * code into the header fields and item grid. The grid edits per-user rows in a working table
 * rather than the order, so changes reach the order only when the save writes them back. Work rows
 * are edited on one transaction while orders are read and saved on another, so each side has to
 * commit before the other relies on its rows. Whether an order is currently held decides if the
 * grid opens and if saving or printing proceeds.
 */
#include "orders/U_Vendas_rm.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/Comandos.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/U_Consped_rm.h"
#include "printouts/Moldura.h"
#include "sales/U_Calculadora.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Vendas_rm* F_Vendas_rm = nullptr;


// Sets up the two transactions and the queries before the controls, because the grid's data source
// is bound to Qy_Trabalho while the controls are built. Both transactions are given Rollback as
// their end action, so work has to be committed explicitly to be kept.
TF_Vendas_rm::TF_Vendas_rm(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Vendas_rm");
    setCaption("Romaneio de Entrega");
    data::liga(IBTransaction1, EndAction::Rollback);
    data::liga(Trabalho, EndAction::Rollback);
    data::somenteLeitura(IBTransaction1, {&Qy_Funcionario, &Qy_Arquiteto});
    Qy_Funcionario.setSql("Select * from Funcionarios Where Setor = '1' and setor = '1'\nOrder By Nome");
    Qy_Arquiteto.setSql("Select * from ARQUITETO Order By DESCRICAO");
    Qy_Trabalho.setDatabase(&DM->IBDatabase1);
    Qy_Trabalho.setTransaction(&Trabalho);
    Qy_Trabalho.setSql("Select * from X_Movitemp Where Usuario = :USUARIO\nOrder By cod2, cod1");
    kit::db::TableStatements t;
    // Grid changes go back to X_MOVITEMP with COD1 as the row key. The columns listed are the same
    // six the grid shows, so a column added to the grid for editing has to be added here too.
    t.table = "X_MOVITEMP";
    t.keys = {"COD1"};
    t.columns = {"COD_PRODUTO", "DESCRICAO", "QTDE", "QTDE_M2", "PRECO_UNIT", "TOTAL_VISTA"};
    Qy_Trabalho.setTableStatements(t);
    // Posting and deleting share one handler, so either kind of change to a work row is committed
    // at once and enables the save button.
    Qy_Trabalho.afterPost = [this](kit::db::Query&) { trabalhoGravado(); };
    Qy_Trabalho.afterDelete = [this](kit::db::Query&) { trabalhoGravado(); };
    buildControls();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    kit::ui::onTimeout(Timer1, this, &TF_Vendas_rm::Timer1Timer);
    Timer1->start();
}

TF_Vendas_rm::~TF_Vendas_rm()
{
    // Qy_Trabalho, a member, is destroyed before the base class deletes the child widgets.
    // Detaching it here keeps the data source, and the grid behind it, from holding a query that
    // no longer exists.
    DataSource1->setDataSet(nullptr);
    // The global is cleared only if it points at this instance, so destroying a second window
    // leaves the first one reachable.
    if (F_Vendas_rm == this) F_Vendas_rm = nullptr;
}

void TF_Vendas_rm::buildControls()
{
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto* root = new QVBoxLayout(this);
    auto* cab = new QGridLayout;
    root->addLayout(cab);
    EditCodigo = named(new QLineEdit(this), "EditCodigo");
    MaskEdit1 = named(new kit::ui::MaskDateEdit(this), "MaskEdit1");
    EditCodcli = named(new QLineEdit(this), "EditCodcli");
    EditNomcli = named(new QLineEdit(this), "EditNomcli");
    DBLookupComboBox1 = named(new QComboBox(this), "DBLookupComboBox1");
    DBLookupComboBox2 = named(new QComboBox(this), "DBLookupComboBox2");
    bt_comissao = named(new QPushButton("$", this), "bt_comissao");
    bt_comissao->setToolTip("Informar a Comissão do Arquiteto");
    cab->addWidget(new QLabel("Documento:", this), 0, 0);
    cab->addWidget(EditCodigo, 0, 1);
    cab->addWidget(new QLabel("Data:", this), 0, 2);
    cab->addWidget(MaskEdit1, 0, 3);
    cab->addWidget(new QLabel("Cliente:", this), 1, 0);
    cab->addWidget(EditCodcli, 1, 1);
    cab->addWidget(EditNomcli, 1, 2, 1, 3);
    cab->addWidget(new QLabel("Representante Comercial", this), 2, 0);
    cab->addWidget(DBLookupComboBox1, 2, 1, 1, 2);
    cab->addWidget(new QLabel("Arquiteto", this), 2, 3);
    cab->addWidget(DBLookupComboBox2, 2, 4);
    cab->addWidget(bt_comissao, 2, 5);
    // The header is shown, not edited.
    for (QWidget* w : std::initializer_list<QWidget*>{EditCodigo, MaskEdit1, EditCodcli, EditNomcli, DBLookupComboBox1,
                                                      DBLookupComboBox2, bt_comissao})
        w->setEnabled(false);
    EditCodcli->setReadOnly(true);
    EditNomcli->setReadOnly(true);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Trabalho);
    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setColumns({{"COD_PRODUTO", "CÓDIGO", 70},
                         {"DESCRICAO", "DESCRIÇÃO", 330},
                         {"QTDE", "QTDE", 60},
                         {"QTDE_M2", "M2", 70},
                         {"PRECO_UNIT", "VL. VENDA", 90},
                         {"TOTAL_VISTA", "VL. TOTAL", 90}});
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    root->addWidget(DBGrid1, 1);

    Navegador = named(new QWidget(this), "Navegador");
    auto* nav = new QHBoxLayout(Navegador);
    bt_excluiItem = named(new QToolButton(Navegador), "bt_excluiItem");
    bt_excluiItem->setText("-");
    bt_excluiItem->setToolTip("Excluir");
    bt_editaItem = named(new QToolButton(Navegador), "bt_editaItem");
    bt_editaItem->setText("▲");
    bt_editaItem->setToolTip("Alterar");
    bt_postaItem = named(new QToolButton(Navegador), "bt_postaItem");
    bt_postaItem->setText("✓");
    bt_postaItem->setToolTip("Gravar");
    for (QToolButton* b : {bt_excluiItem, bt_editaItem, bt_postaItem}) nav->addWidget(b);
    nav->addStretch();
    root->addWidget(Navegador);

    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    bt_consulta = named(new QPushButton("&Consultar", this), "bt_consulta");
    bt_grava = named(new QPushButton("&Gravar", this), "bt_grava");
    bt_imprime = named(new QPushButton("&Imprimir", this), "bt_imprime");
    bt_calculadora = named(new QPushButton("Calculadora", this), "bt_calculadora");
    bt_sair = named(new QPushButton("&Sair", this), "bt_sair");
    for (QPushButton* b : {bt_consulta, bt_grava, bt_imprime, bt_calculadora, bt_sair}) botoes->addWidget(b);
    kit::ui::onClick(bt_consulta, this, &TF_Vendas_rm::bt_consultaClick);
    kit::ui::onClick(bt_grava, this, &TF_Vendas_rm::bt_gravaClick);
    kit::ui::onClick(bt_imprime, this, &TF_Vendas_rm::bt_imprimeClick);
    kit::ui::onClick(bt_calculadora, this, &TF_Vendas_rm::bt_calculadoraClick);
    kit::ui::onClick(bt_excluiItem, this, &TF_Vendas_rm::bt_excluiItemClick);
    kit::ui::onClick(bt_editaItem, this, &TF_Vendas_rm::bt_editaItemClick);
    kit::ui::onClick(bt_postaItem, this, &TF_Vendas_rm::bt_postaItemClick);
    QObject::connect(bt_sair, &QPushButton::clicked, this, [this] { close(); });
    // This has to come last, as it touches the save button, the item buttons and the grid, which
    // must all exist by then. The window thus starts with the grid read-only.
    modoExcepcional(false);
}

// Refills both lists from the database on each showing. Each gets a blank entry first, so index 0
// means no name chosen; limpa and mostraNaLista depend on that position. Printing stays disabled
// until carregaEntrega has an order.
void TF_Vendas_rm::FormShow()
{
    centerOnScreen();
    DBLookupComboBox1->clear();
    DBLookupComboBox1->addItem(QString());
    Qy_Funcionario.close();
    Qy_Funcionario.open();
    for (Qy_Funcionario.first(); !Qy_Funcionario.eof(); Qy_Funcionario.next())
        DBLookupComboBox1->addItem(Qy_Funcionario.fieldByName("NOME").asString());
    DBLookupComboBox2->clear();
    DBLookupComboBox2->addItem(QString());
    Qy_Arquiteto.close();
    Qy_Arquiteto.open();
    for (Qy_Arquiteto.first(); !Qy_Arquiteto.eof(); Qy_Arquiteto.next())
        DBLookupComboBox2->addItem(Qy_Arquiteto.fieldByName("DESCRICAO").asString());
    bt_imprime->setEnabled(false);
    MaskEdit1->setDate(kit::ui::clockSeam().today());
    reabreTrabalho();
}

void TF_Vendas_rm::FormClose()
{
    // Stopped first, so that no later tick queries the database for a closed window.
    Timer1->stop();
    Qy_Trabalho.close();
    Qy_Funcionario.close();
    Qy_Arquiteto.close();
}

// Closes the query even when no order is held, which is what empties the grid after limpa. Callers
// must therefore set or reset ordem_ before calling.
void TF_Vendas_rm::reabreTrabalho()
{
    Qy_Trabalho.close();
    // The working table is the copy's, which the quote windows fill too:
    // its rows are this window's only once the search has copied an order's
    // items there and the window holds that order, never before.
    if (!ordem_) return;
    Qy_Trabalho.setParam("USUARIO", data::sessao().copia);
    Qy_Trabalho.open();
}

// Switches the window between viewing and altering: the save button, the item buttons and grid
// editing go on and off together. Visibility is separate from enabling, so a visible save button
// can still be disabled until an item changes.
void TF_Vendas_rm::modoExcepcional(bool sim)
{
    bt_grava->setVisible(sim);
    Navegador->setVisible(sim);
    DBGrid1->setReadOnly(!sim);
}

void TF_Vendas_rm::trabalhoGravado()
{
    // If the commit fails the save button keeps its previous state, so a change that was not
    // committed does not by itself enable saving.
    if (!data::commitRetainingOrWarn(Trabalho, data::kErroGravacao)) return;
    bt_grava->setEnabled(true);
}

void TF_Vendas_rm::bt_consultaClick()
{
    // The items are about to be replaced, so saving waits until a row of the newly loaded order is
    // posted or deleted.
    bt_grava->setEnabled(false);
    {
        // The inner block ends the operation before the modal search opens, so it does not stay
        // open while the user is choosing. The grid's query is closed before its rows are removed.
        data::Operacao op(Trabalho, {bt_consulta}, data::kErroGravacao);
        Qy_Trabalho.close();
        orders::esvaziaTrabalho(Trabalho, data::sessao().copia);
        op.conclui();
    }
    reabreTrabalho();
    // The search loads its choice through this window (its owner).
    kit::ui::runModal<TF_Consped_rm>(this, F_Consped_rm);
}

// Takes the order and its items into the window. The working table must already hold this order's
// items, because they are read from there and not from the order. When the code finds no order,
// ordem_ becomes empty, the grid stays closed and the header fields keep their previous contents.
void TF_Vendas_rm::carregaEntrega(int codigo)
{
    IBTransaction1.commitRetaining();   // read what the search committed
    ordem_ = orders::leOrdem(IBTransaction1, codigo);
    // The items as the search just copied them: what the save alters.
    itensLidos_ = orders::itensDoTrabalho(IBTransaction1, data::sessao().copia);
    // Must follow the assignment of ordem_, since the query opens only while an order is held.
    reabreTrabalho();
    if (!ordem_) {
        modoExcepcional(false);
        return;
    }
    modoExcepcional(ordem_->excepcional());
    bt_imprime->setEnabled(true);
    EditCodigo->setText(QString::number(ordem_->codigo));
    MaskEdit1->setDate(ordem_->data);
    EditCodcli->setText(ordem_->codcli);
    EditNomcli->setText(ordem_->nomcli);
    mostraNaLista(DBLookupComboBox1, ordem_->vendedor);
    mostraNaLista(DBLookupComboBox2, ordem_->arquiteto);
}

// A name stored on the order that the list no longer offers (an employee or
// architect renamed or gone) is shown as stored, not as the empty entry: a
// save of the box left as it was writes it back unchanged, never null.
void TF_Vendas_rm::mostraNaLista(QComboBox* lista, const QString& nome)
{
    // With three entries and a stored name that is not among them, findText gives -1, the name is
    // appended as the fourth and index 3 is selected. An empty name is never appended and ends at
    // index 0, the blank entry.
    int i = lista->findText(nome);
    if (i < 0 && !nome.isEmpty()) {
        lista->addItem(nome);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(qMax(0, i));
}

// Reopens the work rows for whatever order is already held, leaving ordem_ and the header
// untouched.
void TF_Vendas_rm::semEntrega() { reabreTrabalho(); }

void TF_Vendas_rm::bt_gravaClick()
{
    if (!ordem_) {
        kit::ui::prompts().message(orders::kNadaAGravar);
        return;
    }
    // A row still being edited is posted first, which also commits it through trabalhoGravado;
    // otherwise the save, running on the other transaction, would not see it.
    if (Qy_Trabalho.isEditing()) Qy_Trabalho.post();
    orders::GravacaoDeEntrega g;
    g.codigo = ordem_->codigo;
    g.usuario = data::sessao().copia;
    g.codcli = EditCodcli->text();
    g.nomcli = EditNomcli->text();
    g.vendedor = DBLookupComboBox1->currentText();
    g.repCom = DBLookupComboBox1->currentText();
    g.arquiteto = DBLookupComboBox2->currentText();
    g.data = MaskEdit1->date();
    // The order and items as they were loaded travel with the new values, so the save has both
    // states at hand.
    g.lida = *ordem_;
    g.itensLidos = itensLidos_;
    // Writing the order and emptying the working table belong to one operation, so they are
    // concluded together. The window is cleared only when this reports success; otherwise the
    // order stays on screen.
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_grava, bt_consulta}, data::kErroGravacao);
            orders::gravaExcepcional(IBTransaction1, g);
            orders::esvaziaTrabalho(IBTransaction1, g.usuario);
            op.conclui();
        },
        [&] { releEntrega(); });
    if (gravou) limpa();
}

// The order and its items as stored now, in place of what was typed over
// them, as the search loads them.
void TF_Vendas_rm::releEntrega()
{
    // Copied out first because carregaEntrega, called with it below, replaces ordem_.
    const int codigo = ordem_->codigo;
    Qy_Trabalho.close();
    {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        const int usuario = data::sessao().copia;
        orders::esvaziaTrabalho(IBTransaction1, usuario);
        orders::copiaItensParaTrabalho(IBTransaction1, codigo, usuario);
        op.conclui();
    }
    // The rows were replaced through IBTransaction1 while the grid reads through Trabalho, so that
    // transaction is committed before the grid's query is opened again. The copy has to be
    // finished before carregaEntrega, which takes its list of loaded items from the working table.
    Trabalho.commitRetaining();
    carregaEntrega(codigo);
}

void TF_Vendas_rm::limpa()
{
    bt_consulta->setEnabled(true);
    bt_grava->setEnabled(false);
    bt_imprime->setEnabled(false);
    // Reset before reabreTrabalho, which then leaves the query closed and the grid empty.
    ordem_.reset();
    Trabalho.commitRetaining();
    reabreTrabalho();
    EditNomcli->clear();
    MaskEdit1->setDate(kit::ui::clockSeam().today());
    DBLookupComboBox2->setCurrentIndex(0);
    // A seller who sees only his own orders keeps his name as the seller.
    if (rights::PosicaoLiberada(76)) DBLookupComboBox1->setCurrentIndex(0);
    else DBLookupComboBox1->setCurrentIndex(qMax(0, DBLookupComboBox1->findText(data::sessao().usuario.nome)));
}

void TF_Vendas_rm::bt_imprimeClick()
{
    if (!ordem_) return;
    // The printout reads through its own transaction, so a pending edit has to be posted, and
    // thereby committed, to appear on paper.
    if (Qy_Trabalho.isEditing()) Qy_Trabalho.post();
    TF_Impedido_rm impresso(this, *this);
    impresso.QuickRep1.preview(printouts::opcoesPreview(impresso.QuickRep1.title));
}

// Needs a held order, which bt_imprimeClick checks beforehand. If the order can no longer be read,
// the copy loaded earlier is printed instead. Client name, date and architect come from the
// controls as displayed. The local transaction only reads, so it ends in a rollback.
orders::RomaneioImpresso TF_Vendas_rm::romaneio() const
{
    // Read afresh on every generation: the order may have been confirmed
    // since it was loaded.
    kit::db::Transaction tr(&DM->IBDatabase1);
    std::optional<orders::OrdemDeEntrega> o = orders::leOrdem(tr, ordem_->codigo);
    const orders::OrdemDeEntrega cab = o ? *o : *ordem_;
    orders::RomaneioImpresso r = orders::leRomaneio(tr, cab, data::sessao().copia, EditNomcli->text(),
                                                    MaskEdit1->text(), DBLookupComboBox2->currentText());
    tr.rollback();
    return r;
}

void TF_Vendas_rm::bt_calculadoraClick()
{
    mostraCalculadora(this, calculadora_);
}

// Runs every 1000 ms and keeps the answer in naoLidas_. It shares IBTransaction1 with loading and
// saving.
void TF_Vendas_rm::Timer1Timer()
{
    naoLidas_ = data::haMensagensNaoLidas(IBTransaction1, data::sessao().usuario.codigo);
}

// Does nothing when the query is closed or has no rows. The deletion is committed to the working
// table immediately, but the order keeps the item until it is saved.
void TF_Vendas_rm::bt_excluiItemClick()
{
    if (Qy_Trabalho.active() && !Qy_Trabalho.isEmpty()) Qy_Trabalho.del();
}

void TF_Vendas_rm::bt_editaItemClick()
{
    // The row stays in edit state until it is posted, by the item button or by saving or printing,
    // which both post it first.
    if (Qy_Trabalho.active() && !Qy_Trabalho.isEmpty()) Qy_Trabalho.edit();
}

void TF_Vendas_rm::bt_postaItemClick()
{
    if (Qy_Trabalho.isEditing()) Qy_Trabalho.post();
}
