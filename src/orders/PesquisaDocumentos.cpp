/*
 * Common base of the slab and product order searches: it builds the window's parts, opens the
 * document list, prints it and hands the chosen document over on closing. A derived window calls
 * the monta functions to assemble its layout, then ligaHandlers once the controls and the
 * Manutencao panels exist. After that, choosing a row refreshes the detail labels and the comment
 * box, while the radio buttons and check boxes lead to a new search through BuscaClick and
 * TipoClick. The document type fixed at construction selects the tables, the ID condition and the
 * way the maintenance panels behave.
 */
#include "orders/PesquisaDocumentos.h"

#include "data/Ligacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/PaineisManutencao.h"
#include "printouts/Abre.h"
#include "printouts/U_Relped.h"
#include "sales/CarregadorDocumento.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orders {

namespace {

bool chapas(sales::TipoDocumento tipo) { return tipo == sales::TipoDocumento::Chapas; }

}  // namespace

// Slabs are read from MOVIMENTO_C with ID = '1', other types from MOVIMENTO with ID null.
// proprios_ keeps that condition for the searches to add to their own.
PesquisaDocumentos::PesquisaDocumentos(QWidget* owner, const char* nome, sales::TipoDocumento tipo)
    : JanelaPesquisa(owner, nome, "Pesquisa de Orçamentos e Pedidos"), tipo_(tipo),
      proprios_(chapas(tipo) ? QStringLiteral("ID = '1'") : QStringLiteral("ID IS NULL"))
{
    data::liga(Grava, kit::db::EndAction::Rollback);
    const QString tabela = chapas(tipo) ? QStringLiteral("MOVIMENTO_C") : QStringLiteral("MOVIMENTO");
    // The items table is the list table's name followed by 1, so MOVIMENTO_C leads to
    // MOVIMENTO_C1. montaManutencao relies on the same rule.
    ligaConsultas(Qy_Movimento, tMovimento1, tabela,
                  "Select * from " + tabela + "1 Where N_VENDAS = :CODIGO Order By N_VENDAS, I_VENDAS",
                  {&Qy_Funcionario, &Qy_Arquiteto, &Qy_Clientes});
    documentos_.seguidaPor(tMovimento1);
    preparaConsultas(Qy_Funcionario, Qy_Arquiteto, Qy_Clientes);
}

// Creates one radio button per choice and stores each pointer through e.botao, which fills the
// window's members. The list must not be empty, since the first button is taken as the default.
QList<QRadioButton*> PesquisaDocumentos::montaEscolhas(QWidget* pai, std::initializer_list<Escolha> escolhas,
                                                       void (PesquisaDocumentos::*clique)())
{
    QList<QRadioButton*> botoes;
    // The group limits exclusivity to these buttons. Without it, Qt would treat all radio buttons
    // under one parent as a single set, and choosing a search would clear the type.
    auto* grupo = new QButtonGroup(this);
    for (const Escolha& e : escolhas) {
        *e.botao = named(new QRadioButton(e.texto, pai), e.nome);
        grupo->addButton(*e.botao);
        kit::ui::onClick(*e.botao, this, clique);
        botoes << *e.botao;
    }
    // setChecked does not emit clicked, so preselecting the default starts no search while the
    // window is still being built.
    botoes.first()->setChecked(true);
    return botoes;
}

// The choices fill row 0 of the grid, one column each, in the order given; the returned grid lets
// the caller place more beside them.
QGridLayout* PesquisaDocumentos::montaBuscas(QVBoxLayout* root, std::initializer_list<Escolha> escolhas)
{
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    int coluna = 0;
    for (QRadioButton* r : montaEscolhas(this, escolhas, &PesquisaDocumentos::BuscaClick)) topo->addWidget(r, 0, coluna++);
    montaCaixas(topo);
    return topo;
}

kit::ui::GridColumn PesquisaDocumentos::centrada(const char* campo, const char* titulo, int largura, bool marcada)
{
    kit::ui::GridColumn c(campo, titulo, largura);
    c.alignment = Qt::AlignCenter;
    if (marcada) {
        c.color = Qt::red;
        c.bold = true;
    }
    return c;
}

// Runs over finished columns and overrides their colour: one made red and bold by centrada turns
// dark blue but stays bold. OS alone keeps its own colour. Measures get three decimals.
void PesquisaDocumentos::pintaItens(std::vector<kit::ui::GridColumn>& itens)
{
    for (auto& c : itens) {
        if (c.field != "OS") c.color = QColor(0, 0, 128);
        if (c.field == "COMPRIMENTO" || c.field == "LARGURA" || c.field == "QTDE_M2") c.displayFormat = "#,##0.000";
    }
}

// Splits documents by value with no overlap; a value of exactly 0 falls on the checked side.
QString PesquisaDocumentos::valorMarcado() const
{
    return CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QStringLiteral("VALOR > 0");
}

void PesquisaDocumentos::montaMarcas(QWidget* pai, const char* marca)
{
    CheckBox1 = named(new QCheckBox(marca, pai), "CheckBox1");
    CheckBox2 = named(new QCheckBox("Não imprimir marcados", pai), "CheckBox2");
    kit::ui::onClick(CheckBox1, this, &PesquisaDocumentos::CheckBox1Click);
    kit::ui::onClick(CheckBox2, this, &PesquisaDocumentos::CheckBox2Click);
}

void PesquisaDocumentos::montaNomes(QWidget* pai)
{
    DBLookupComboBox1 = named(new QComboBox(pai), "DBLookupComboBox1");
    DBLookupComboBox2 = named(new QComboBox(pai), "DBLookupComboBox2");
    // activated fires only on a choice by the user, not on setCurrentText, so FormShow can
    // preselect the seller without starting a search. As this is a plain connect, the handler is
    // wrapped in guard here.
    QObject::connect(DBLookupComboBox1, &QComboBox::activated, this,
                     [this] { kit::ui::guard([this] { DBLookupComboBox1Click(); }, this); });
    QObject::connect(DBLookupComboBox2, &QComboBox::activated, this,
                     [this] { kit::ui::guard([this] { DBLookupComboBox2Click(); }, this); });
}

void PesquisaDocumentos::montaDetalhes(QWidget* pai)
{
    // The two arrays are matched by position and the loop runs to a fixed 8, so a new label has to
    // be added to both at the same place and the bound raised.
    QLabel** labels[] = {&LabelCliente,       &LabelFoneCliente,      &LabelCelularCliente, &LabelArquiteto,
                         &LabelFoneArquiteto, &LabelCelularArquiteto, &LabelMarketing,      &LabelColocador};
    const char* nomes[] = {"LabelCliente",       "LabelFoneCliente",      "LabelCelularCliente", "LabelArquiteto",
                           "LabelFoneArquiteto", "LabelCelularArquiteto", "LabelMarketing",      "LabelColocador"};
    for (int i = 0; i < 8; ++i) *labels[i] = named(new QLabel(pai), nomes[i]);
}

void PesquisaDocumentos::montaGrades(QVBoxLayout* root, std::vector<kit::ui::GridColumn> lista,
                                     std::vector<kit::ui::GridColumn> itens)
{
    montaLista(root, std::move(lista), true);
    coresDaLista(DBGrid1);
    montaItens(root, std::move(itens));
}

// Call it after the grids exist, because their pointers are copied into the panels' Ligacao, and
// before ligaHandlers, which connects to Manutencao. The panels go just above `antes`; if that
// widget is not in the layout, indexOf gives -1 and Qt appends them at the end.
void PesquisaDocumentos::montaManutencao(QVBoxLayout* root, QWidget* antes)
{
    const auto pesquisa = chapas(tipo_) ? PaineisManutencao::Pesquisa::Chapas : PaineisManutencao::Pesquisa::Produtos;
    Manutencao = new PaineisManutencao(
        this, pesquisa, {&IBTransaction1, &Qy_Movimento, tabela(), &tMovimento1, tabela() + "1", DBGrid1, DBGrid2});
    root->insertWidget(root->indexOf(antes), Manutencao);
}

void PesquisaDocumentos::montaBotoesManutencao(QWidget* pai)
{
    SpeedButton1 = named(new QPushButton("X", pai), "SpeedButton1");
    SpeedButton1->setToolTip("Considerar orçamento como perdido. (Fazer anotaçao em comentário)");
    BitBtn2 = named(new QPushButton("Comentário", pai), "BitBtn2");
}

// The progress panel stays hidden here; carrega passes it with its gauge to carregaDocumento.
void PesquisaDocumentos::montaCarga(QVBoxLayout* root)
{
    Panel1 = named(new QWidget(this), "Panel1");
    auto* p = new QHBoxLayout(Panel1);
    Gauge1 = named(new kit::ui::GaugeBar(Panel1), "Gauge1");
    p->addWidget(Gauge1);
    root->addWidget(Panel1);
    Panel1->setVisible(false);
}

// Builds the context menu in array order, with the caller's own action second. Every action starts
// hidden; the three common ones are then shown as the session allows, while the caller's is
// returned still hidden, for the caller to show.
QAction* PesquisaDocumentos::montaAcoes(bool imprimirVisivel, const char* texto, const char* nome)
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* propria = nullptr;
    QAction** acoes[] = {&Imprimir1, &propria, &InformarnOrigem1, &Acompanhamento1};
    const char* textos[] = {"Imprimir", texto, "Informar n. de origem", "Acompanhamento"};
    const char* nomes[] = {"Imprimir1", nome, "InformarnOrigem1", "Acompanhamento1"};
    for (int i = 0; i < 4; ++i) {
        *acoes[i] = named(new QAction(textos[i], this), nomes[i]);
        (*acoes[i])->setVisible(false);
        addAction(*acoes[i]);
    }
    // Printing appears when the caller asks for it or the session has complete controls; the next
    // two need complete controls.
    Imprimir1->setVisible(imprimirVisivel || completos());
    InformarnOrigem1->setVisible(completos());
    Acompanhamento1->setVisible(completos());
    return propria;
}

bool PesquisaDocumentos::completos() { return data::sessao().controlesCompletos; }

void PesquisaDocumentos::ligaHandlers()
{
    kit::ui::onClick(Imprimir1, this, &PesquisaDocumentos::Imprimir1Click);
    kit::ui::onClick(InformarnOrigem1, Manutencao, &PaineisManutencao::mostraOrigem);
    kit::ui::onClick(Acompanhamento1, Manutencao, &PaineisManutencao::acompanhamento);
    kit::ui::onClick(SpeedButton1, Manutencao, &PaineisManutencao::alternaPerdido);
    // False leaves the box alone: DBGrid1CellClick has already put the chosen row's comment there.
    kit::ui::onClick(BitBtn2, Manutencao, [this] { Manutencao->mostraComentario(false); });
    ligaGrades();
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    // Moving with the arrow keys changes the row without a click, so key releases refresh the
    // details too.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    // Reaching the top of the newest page brings the older documents.
    documentos_.vigia(DBGrid1);
}

bool PesquisaDocumentos::todosDocumentos() const { return rights::PosicaoLiberada(76); }

void PesquisaDocumentos::lista(const QStringList& condicoes, const QString& ordem, const QVariantMap& params,
                               bool ultima, bool recentes)
{
    documentos_.abre(tabela(), condicoes, ordem, params, ultima, recentes);
}

// Same as lista but with the table named by the caller, for a search that reads from somewhere
// other than tabela().
void PesquisaDocumentos::listaDe(const QString& tabela, const QStringList& condicoes, const QString& ordem,
                                 const QVariantMap& params, bool ultima, bool recentes)
{
    documentos_.abre(tabela, condicoes, ordem, params, ultima, recentes);
}

void PesquisaDocumentos::FormShow()
{
    centerOnScreen();
    const data::Usuario& u = data::sessao().usuario;

    // The names have to be loaded before the seller is preselected: on a combo box that is not
    // editable, setCurrentText only selects an entry already present.
    preencheNomes(DBLookupComboBox1, Qy_Funcionario, "NOME");
    preencheNomes(DBLookupComboBox2, Qy_Arquiteto, "DESCRICAO");

    if (todosDocumentos()) {
        lista({"TIPO = '1'", proprios()}, "Codigo", {}, true, true);
        return;
    }
    // A seller without the right sees his own documents only.
    DBLookupComboBox1->setCurrentText(u.nome);
    DBLookupComboBox1->setEnabled(false);
    // The seller's name travels as a parameter rather than inside the SQL text, so a quote in a
    // name cannot break the condition.
    lista({"TIPO = '1'", "VENDEDOR = :VENDEDOR", proprios()}, "Codigo", {{"VENDEDOR", u.nome}}, true, true);
}

// Puts the radio buttons in the state that Imprimir1Click demands for a printout without marked
// documents, or back to the other pair when unchecked. setChecked raises no click, hence the
// direct calls: TipoClick after the type changes, and BuscaClick last, once both choices are set.
void PesquisaDocumentos::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        RadioButton8->setChecked(true);
        TipoClick();
        RadioButton3->setChecked(true);
    } else {
        RadioButton6->setChecked(true);
        TipoClick();
        RadioButton1->setChecked(true);
    }
    BuscaClick();
}

void PesquisaDocumentos::DBGrid1CellClick()
{
    // Clearing comes before the empty test, so a search that finds nothing does not leave the
    // previous client's details on screen. mostraDocumento deals with an empty list itself.
    detalhes().limpa();
    Manutencao->mostraDocumento();
    if (Qy_Movimento.isEmpty()) return;
    detalhes().mostra(Qy_Movimento, Qy_Clientes, Qy_Arquiteto);
}

// Built afresh on each call from the label pointers; it holds no state, and its changes land on
// the window's own labels.
DetalhesDocumento PesquisaDocumentos::detalhes() const
{
    return {{LabelCliente, LabelFoneCliente, LabelCelularCliente},
            {LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto},
            LabelMarketing,
            LabelColocador};
}

void PesquisaDocumentos::Imprimir1Click()
{
    if (CheckBox2->isChecked()) {
        // The user may have changed the radio buttons after ticking the box, so both are checked
        // again before the list is replaced.
        if (!RadioButton8->isChecked() || !RadioButton3->isChecked()) {
            kit::ui::prompts().message(
                "Para emissão deste relatório, é necessário que as opções TODOS e DATA, estejam marcadas");
            return;
        }
        QVariantMap p;
        if (!periodo(MaskEdit1, MaskEdit2, p)) return;
        // The list is reopened without the marked documents before the empty test below, which
        // then judges the new result and not the one displayed earlier.
        listaSemMarcados(p);
    }
    if (Qy_Movimento.isEmpty()) {
        kit::ui::prompts().message("Não possui registros a serem impressos");
        return;
    }
    // The printout reads the list's rows through a query of its own: walking
    // the window's list would move its cursor, reopen the items of every
    // document and drag the grids along, and the list may hold only the
    // newest page.
    kit::db::Query rows(&DM->IBDatabase1, &IBTransaction1);
    rows.setReadOnly(true);
    // Walked once from its first row to its last: a period of years holds
    // hundreds of thousands of documents, none needed once its line is laid
    // out.
    rows.setUnidirectional(true);
    documentos_.abreInteira(rows);
    printouts::abre<TF_Relped, printouts::Previa::Simples>(this, rows);
}

void PesquisaDocumentos::FormClose()
{
    // Only the lookup queries are closed at this point. Qy_Movimento must stay open for carrega,
    // which hands over its current document, so the base class's FormClose comes last.
    Qy_Funcionario.close();
    Qy_Arquiteto.close();
    Qy_Clientes.close();
    carrega();
    JanelaPesquisa::FormClose();
}

void PesquisaDocumentos::carrega()
{
    // An explicitly set loader wins; otherwise the owner is used if it implements the interface.
    // For any other owner, or none, dynamic_cast gives null and carregaDocumento receives that.
    sales::CarregadorDocumento* destino = carregador_ ? carregador_ : dynamic_cast<sales::CarregadorDocumento*>(owner());
    carregaDocumento(this, Qy_Movimento, Grava, tipo_, {DataSource2, DBGrid2, Panel1, Gauge1}, destino);
}

}  // namespace orders
