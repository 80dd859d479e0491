/*
 * Runs the window that filters the product table and sends the result to one of four printouts.
 * One query, Qy_Produtos, is the shared state: the look-up boxes and line options rewrite its SQL
 * through MontaConsulta, and the print button passes that same query to the printout, with the box
 * states read at that moment. At most one look-up filters at a time, because choosing one clears
 * the other two, while the line option combines with it. FormShow fills the look-ups and opens the
 * quotes that the cost list needs; FormClose closes all six queries again.
 */
#include "stock/U_Precos.h"

#include "data/Comandos.h"
#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "forms/Escolha.h"
#include "kit/ui/Guard.h"
#include "stock/U_Insumos.h"
#include "stock/U_Precos1.h"
#include "stock/U_Rbalanco.h"
#include "stock/U_Relcomp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

using kit::db::EndAction;
using kit::db::Query;

TF_Precos* F_Precos = nullptr;

namespace {

// The printout P over the listed products and what else the window hands
// it, previewed.
template <class P, class... Valores>
void imprime(TF_Precos* owner, Valores... valores)
{
    // The printout is handed the window's own Qy_Produtos, not a second query, so it lists just
    // what was last selected there. The unique_ptr destroys the printout as soon as preview
    // returns, instead of leaving it to pile up under the window that owns it.
    auto printout = std::make_unique<P>(owner, owner->Qy_Produtos, valores...);
    printout->QuickRep1.preview();
}

}  // namespace

TF_Precos::TF_Precos(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Precos");
    setCaption("Tabela de Preços");
    // DM must already exist when the window is built, since its connection is taken here.
    kit::db::Connection* db = &DM->IBDatabase1;
    // All six queries share this one transaction and are read-only, so ending it by rollback loses
    // nothing.
    data::liga(IBTransaction1, EndAction::Rollback);
    for (Query* q : {&Qy_Produtos, &Qy_Grupos, &Qy_Fornecedor, &Qy_Marcas, &Qy_Dolar, &Qy_Euro}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
        q->setReadOnly(true);
    }
    Qy_Grupos.setSql("Select * from Grupos");
    Qy_Fornecedor.setSql("Select * from FORNECEDORES Order By RAZAO");
    Qy_Marcas.setSql("Select * from MARCAS Order By DESCRICAO");
    // Ascending date puts the newest quote in the last row, with CODIGO settling two quotes of the
    // same day. cotacaoDolar and cotacaoEuro depend on this order.
    Qy_Dolar.setSql("Select * from Dolar Order By DATA,CODIGO");
    Qy_Euro.setSql("Select * from Euro Order By DATA,CODIGO");
    buildControls();
}

void TF_Precos::buildControls()
{
    using kit::ui::onClick;
    // Returns the widget it has named, so that creating, naming and assigning fit in one
    // expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    // Boxes start ticked; only the two tax columns of page 03 pass false.
    auto check = [&](const char* name, const QString& text, QWidget* parent, bool checked = true) {
        auto* c = named(new QCheckBox(text, parent), name);
        c->setChecked(checked);
        return c;
    };

    auto* root = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    DBLookupComboBox1 = named(new QComboBox(this), "DBLookupComboBox1");
    DBLookupComboBox2 = named(new QComboBox(this), "DBLookupComboBox2");
    DBLookupComboBox3 = named(new QComboBox(this), "DBLookupComboBox3");
    filtros->addWidget(new QLabel("Grupos", this), 0, 0);
    filtros->addWidget(DBLookupComboBox1, 0, 1);
    filtros->addWidget(new QLabel("Fornecedor", this), 1, 0);
    filtros->addWidget(DBLookupComboBox2, 1, 1);
    filtros->addWidget(new QLabel("Marca", this), 2, 0);
    filtros->addWidget(DBLookupComboBox3, 2, 1);
    filtros->setColumnStretch(1, 1);
    root->addLayout(filtros);
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) c->installEventFilter(this);
    // The activated signal comes from a choice by the user, not from setCurrentIndex. That lets
    // limpaLookups and preencheLista change the boxes without setting off these handlers and
    // rebuilding the list each time.
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            [this] { kit::ui::guard([this] { DBLookupComboBox1Click(); }, this); });
    connect(DBLookupComboBox2, &QComboBox::activated, this,
            [this] { kit::ui::guard([this] { DBLookupComboBox2Click(); }, this); });
    connect(DBLookupComboBox3, &QComboBox::activated, this,
            [this] { kit::ui::guard([this] { DBLookupComboBox3Click(); }, this); });

    auto* opcoes = new QHBoxLayout;
    // The call sets the five button pointers, so it has to come before the loop and the setVisible
    // calls that use them.
    opcoes->addWidget(escolha::grupo(this, {},
                                    {{RadioButton14, "RadioButton14", "Todos"},
                                     {RadioButton3, "RadioButton3", "Matéria Prima"},
                                     {RadioButton4, "RadioButton4", "Produto de Revenda"},
                                     {RadioButton5, "RadioButton5", "Serviços"},
                                     {RadioButton15, "RadioButton15", "Mão de Obra"}},
                                    0));
    for (QRadioButton* r : {RadioButton14, RadioButton3, RadioButton4, RadioButton5, RadioButton15})
        onClick(r, this, &TF_Precos::RadioLinhaClick);
    // The services and labour lines, and the tax columns of the cost list,
    // are offered only where the workstation shows every control.
    RadioButton5->setVisible(data::sessao().controlesCompletos);
    RadioButton15->setVisible(data::sessao().controlesCompletos);

    opcoes->addWidget(escolha::grupo(this, "Ordem dos Dados",
                                    {{RadioButton6, "RadioButton6", "Nº Fabricante"},
                                     {RadioButton7, "RadioButton7", "Descrição"},
                                     {RadioButton8, "RadioButton8", "Marca"},
                                     {RadioButton9, "RadioButton9", "Grupo"}},
                                    1));

    opcoes->addWidget(escolha::grupo(this, {},
                                    {{RadioButton10, "RadioButton10", "(01) - Tabela de Preços"},
                                     {RadioButton11, "RadioButton11", "(02) - Tabela Completa"},
                                     {RadioButton12, "RadioButton12", "(03) - Tabela de Custos"},
                                     {RadioButton13, "RadioButton13", "(04) - Controle de Produtos de Revenda"}},
                                    0));
    for (QRadioButton* r : {RadioButton10, RadioButton11, RadioButton12, RadioButton13})
        onClick(r, this, &TF_Precos::RadioImpressoClick);
    root->addLayout(opcoes);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    // Tabs take their index from the order of these calls, and RadioImpressoClick selects them by
    // the fixed numbers 0 to 3. Adding or moving a page means changing both places.
    auto pagina = [&](const QString& titulo, const QString& descricao) {
        auto* page = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(page);
        auto* texto = new QTextEdit(page);
        texto->setReadOnly(true);
        texto->setPlainText(descricao);
        texto->setMaximumHeight(80);
        l->addWidget(texto);
        PageControl1->addTab(page, titulo);
        return page;
    };
    const QString administrativo =
        "Relatório \"Tabela de Preços\"\nPara uso administrativo, contém todos dados utilizados no cadastro, "
        "composição de custos,\nsaldos, entradas...";
    QWidget* p1 = pagina("( 01 )", "Relatório \"Tabela de Preços\"\nPara uso em balcão e vendas externas\n"
                                   "Modelo em colunas\n(Nº Fabricante) - (Descrição do Produto) - (Preço a Vista) - (Saldo)");
    CheckBox1 = check("CheckBox1", "Nº Fabricante", p1);
    CheckBox2 = check("CheckBox2", "Descrição dos Produtos", p1);
    CheckBox3 = check("CheckBox3", "Preço a Vista", p1);
    CheckBox4 = check("CheckBox4", "Saldo de Estoque", p1);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) p1->layout()->addWidget(c);
    // Printout 02 takes no column choices, so its page holds just the description. It still has to
    // be added here to keep the next two pages at indexes 2 and 3.
    pagina("( 02 )", administrativo);
    QWidget* p3 = pagina("( 03 )", administrativo);
    CheckBox9 = check("CheckBox9", "Nº Fabricante", p3);
    CheckBox10 = check("CheckBox10", "Descrição", p3);
    CheckBox11 = check("CheckBox11", "Saldo Estoque", p3);
    CheckBox12 = check("CheckBox12", "Custo Un.", p3);
    CheckBox6 = check("CheckBox6", "Frete", p3);
    CheckBox13 = check("CheckBox13", "Custo Total", p3);
    // The tax boxes start unticked, and the print button reads them whether they are visible or
    // not. Where they are hidden below, the user can't tick them, so the cost list prints without
    // those columns.
    CheckBox7 = check("CheckBox7", "ICMS", p3, false);
    CheckBox8 = check("CheckBox8", "IPI", p3, false);
    for (QCheckBox* c : {CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox6, CheckBox13, CheckBox7, CheckBox8})
        p3->layout()->addWidget(c);
    CheckBox7->setVisible(data::sessao().controlesCompletos);
    CheckBox8->setVisible(data::sessao().controlesCompletos);
    QWidget* p4 = pagina("( 04 )", "Relatório \"Controle de Insumos\"\nRelatório para conferência, controle de estoque.");
    CheckBox5 = check("CheckBox5", "Nº Fabricante", p4);
    CheckBox14 = check("CheckBox14", "Descrição", p4);
    CheckBox15 = check("CheckBox15", "Un", p4);
    CheckBox16 = check("CheckBox16", "Preço Venda", p4);
    CheckBox17 = check("CheckBox17", "Saldo", p4);
    CheckBox19 = check("CheckBox19", "Quantidade", p4);
    for (QCheckBox* c : {CheckBox5, CheckBox14, CheckBox15, CheckBox16, CheckBox17, CheckBox19})
        p4->layout()->addWidget(c);
    root->addWidget(PageControl1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    SpeedButton5 = named(new QPushButton("&Imprimir", this), "SpeedButton5");
    SpeedButton4 = named(new QPushButton("Sair", this), "SpeedButton4");
    botoes->addWidget(SpeedButton5);
    botoes->addWidget(SpeedButton4);
    root->addLayout(botoes);
    onClick(SpeedButton5, this, &TF_Precos::SpeedButton5Click);
    onClick(SpeedButton4, this, &TF_Precos::SpeedButton4Click);
}

// Loads one look-up with the names found in a column of its query. Clearing first keeps a second
// showing of the window from doubling the entries.
void TF_Precos::preencheLista(QComboBox* box, Query& q, const QString& campo)
{
    q.open();
    box->clear();
    for (q.first(); !q.eof(); q.next()) box->addItem(q.fieldByName(campo).asString());
    // Qt selects the first item added to an empty box. Without this reset MontaConsulta would see
    // an index of 0 and filter by a name nobody chose.
    box->setCurrentIndex(-1);
}

void TF_Precos::FormShow()
{
    centerOnScreen();
    preencheLista(DBLookupComboBox1, Qy_Grupos, "DESCRICAO");
    preencheLista(DBLookupComboBox2, Qy_Fornecedor, "RAZAO");
    preencheLista(DBLookupComboBox3, Qy_Marcas, "DESCRICAO");
    Qy_Dolar.open();
    Qy_Euro.open();
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("Select * from Produtos where LINHA < '5'");
    Qy_Produtos.addSql("Order By Descricao");
    Qy_Produtos.open();
}

void TF_Precos::FormClose()
{
    for (Query* q : {&Qy_Produtos, &Qy_Grupos, &Qy_Fornecedor, &Qy_Marcas, &Qy_Dolar, &Qy_Euro}) q->close();
}

// Catches Escape and Enter in the three look-ups before the boxes or the form act on them.
// Returning true ends the handling of the key; other keys and other widgets go on to the base
// class.
bool TF_Precos::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        for (QComboBox* box : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) {
            if (watched != box) continue;
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
                kit::ui::guard([&] { LookupKeyDown(box, key); }, this);
                return true;
            }
        }
    }
    return kit::ui::Form::eventFilter(watched, e);
}

void TF_Precos::LookupKeyDown(QComboBox* box, int key)
{
    // Escape drops this box's choice and rebuilds the list, which then depends on the line option
    // alone, as the other two boxes were cleared when this one was chosen. Enter only moves the
    // focus on, since choosing an entry has already rebuilt the list.
    if (key == Qt::Key_Escape) {
        box->setCurrentIndex(-1);
        MontaConsulta();
    } else {
        focusNextChild();
    }
}

// Keeps the rule that no more than one look-up has a choice. Without an argument exceto is null,
// matches no box, and all three are cleared.
void TF_Precos::limpaLookups(QComboBox* exceto)
{
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        if (c != exceto) c->setCurrentIndex(-1);
}

void TF_Precos::DBLookupComboBox1Click()
{
    limpaLookups(DBLookupComboBox1);
    MontaConsulta();
}

void TF_Precos::DBLookupComboBox2Click()
{
    limpaLookups(DBLookupComboBox2);
    MontaConsulta();
}

void TF_Precos::DBLookupComboBox3Click()
{
    limpaLookups(DBLookupComboBox3);
    MontaConsulta();
}

void TF_Precos::RadioLinhaClick()
{
    limpaLookups();
    MontaConsulta();
}

// Shows the page that belongs to the chosen printout. The option decides what is printed; turning
// to another tab by hand does not change it.
void TF_Precos::RadioImpressoClick()
{
    if (RadioButton10->isChecked()) PageControl1->setCurrentIndex(0);
    else if (RadioButton11->isChecked()) PageControl1->setCurrentIndex(1);
    else if (RadioButton12->isChecked()) PageControl1->setCurrentIndex(2);
    else {
        PageControl1->setCurrentIndex(3);
        // The control sheet is for resale products, so the line is switched with it. setChecked
        // emits no clicked signal, hence the direct call that clears the look-ups and rebuilds the
        // list.
        RadioButton4->setChecked(true);
        RadioLinhaClick();
    }
}

// "" for "Todos" (every line but the deactivated one).
QString TF_Precos::codigoLinha() const
{
    if (RadioButton3->isChecked()) return "1";
    if (RadioButton4->isChecked()) return "2";
    if (RadioButton5->isChecked()) return "3";
    if (RadioButton15->isChecked()) return "4";
    return {};
}

// Description order is the fallback, so RadioButton7 needs no test of its own.
QString TF_Precos::linhaOrdem() const
{
    if (RadioButton6->isChecked()) return "Order By C_Fabricante";
    if (RadioButton8->isChecked()) return "Order By Marca";
    if (RadioButton9->isChecked()) return "Order By Grupo";
    return "Order By Descricao";
}

void TF_Precos::MontaConsulta()
{
    // The chosen name is compared as a bound value, so a name with a quote
    // in it selects its products like any other.
    QString coluna;
    QString valor;
    // The products are matched by the name shown in the box, not by a code. An index of -1 means
    // no choice; if all three are -1, coluna stays empty and only the line filters.
    if (DBLookupComboBox1->currentIndex() >= 0) {
        coluna = "Grupo";
        valor = DBLookupComboBox1->currentText();
    } else if (DBLookupComboBox2->currentIndex() >= 0) {
        coluna = "FORNECEDOR";
        valor = DBLookupComboBox2->currentText();
    } else if (DBLookupComboBox3->currentIndex() >= 0) {
        coluna = "MARCA";
        valor = DBLookupComboBox3->currentText();
    }
    const QString linha = codigoLinha();
    const QString condicaoLinha = linha.isEmpty() ? "LINHA < '5'" : "LINHA = '" + linha + "'";

    // The query is closed before its text is replaced, and VALOR is bound only once the text that
    // names it is complete. A brand with "Produto de Revenda" and maker's number order gives:
    // Select * from Produtos Where MARCA = :VALOR and LINHA = '2' Order By C_Fabricante.
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    if (coluna.isEmpty()) Qy_Produtos.addSql("Select * from Produtos Where " + condicaoLinha);
    else Qy_Produtos.addSql("Select * from Produtos Where " + coluna + " = :VALOR and " + condicaoLinha);
    Qy_Produtos.addSql(linhaOrdem());
    // Without a look-up the text has no VALOR, so nothing is bound.
    if (!coluna.isEmpty()) Qy_Produtos.setParam("VALOR", valor);
    Qy_Produtos.open();
}

double TF_Precos::cotacaoDolar() { return data::ultimaCotacao(Qy_Dolar); }
double TF_Precos::cotacaoEuro() { return data::ultimaCotacao(Qy_Euro); }

void TF_Precos::SpeedButton5Click()
{
    // MontaConsulta leaves the query closed if its open fails; this tries again with the text
    // already set.
    if (!Qy_Produtos.active()) Qy_Produtos.open();
    if (RadioButton10->isChecked()) {
        // Designated initializers must follow the order in which Colunas declares its fields,
        // which is why saldo (CheckBox4) stands before vista (CheckBox3).
        imprime<TF_Precos1>(this, TF_Precos1::Colunas{.fabricante = CheckBox1->isChecked(),
                                                      .descricao = CheckBox2->isChecked(),
                                                      .saldo = CheckBox4->isChecked(),
                                                      .vista = CheckBox3->isChecked()});
    } else if (RadioButton11->isChecked()) {
        imprime<TF_Relcomp>(this);
    } else if (RadioButton12->isChecked()) {
        // The only printout that needs exchange rates. They are read at each print and passed as
        // plain numbers, so the report itself never touches the quote queries.
        imprime<TF_Rbalanco>(this,
                             TF_Rbalanco::Colunas{.fab = CheckBox9->isChecked(),
                                                  .descricao = CheckBox10->isChecked(),
                                                  .ipi = CheckBox8->isChecked(),
                                                  .icms = CheckBox7->isChecked(),
                                                  .saldo = CheckBox11->isChecked(),
                                                  .unitario = CheckBox12->isChecked(),
                                                  .frete = CheckBox6->isChecked(),
                                                  .total = CheckBox13->isChecked()},
                             TF_Rbalanco::Cotacoes{.dolar = cotacaoDolar(), .euro = cotacaoEuro()});
    } else {
        imprime<TF_Insumos>(this, TF_Insumos::Colunas{.fabricante = CheckBox5->isChecked(),
                                                      .descricao = CheckBox14->isChecked(),
                                                      .un = CheckBox15->isChecked(),
                                                      .venda = CheckBox16->isChecked(),
                                                      .saldo = CheckBox17->isChecked(),
                                                      .quantidade = CheckBox19->isChecked()});
    }
}

void TF_Precos::SpeedButton4Click() { close(); }
