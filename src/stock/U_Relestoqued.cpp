/*
 * Drives the stock query window: its filters become one CHAPA statement in Qy_Chapa, which then
 * feeds the slab list on screen, a per-material printout or a per-product summary.
 * MontaConsultaMaterial and MontaConsultaGeral check the typed filters and write the statement but
 * leave Qy_Chapa closed, so the caller decides when to open it. The summary is computed slab by
 * slab in memory, written to X_MOVITEMP as temporary rows, previewed and then deleted. The queries
 * share IBTransaction1, so a commit or rollback made for one of them covers the pending work of
 * all. modoReserva_, settled in FormShow, decides whether slabs may be handed to DestinoDaReserva
 * and whether the summary may run.
 */
#include "stock/U_Relestoqued.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Exclusao.h"
#include "data/Rights.h"
#include "data/U_DM.h"
#include "forms/Escolha.h"
#include "kit/text/Codigo.h"
#include "kit/report/Report.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "stock/U_Relcaval.h"
#include "stock/U_Relchapa.h"
#include "stock/U_Relchapacb.h"
#include "stock/U_Relestoque1d.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::prompts;

TF_Relestoqued* F_Relestoqued = nullptr;

namespace {

const QString kSemChapas = QStringLiteral("Não existe chapas para esta condição");


// BitBtn4Click uses this twice: with the status shown in the list before the delete, and with the
// status read again when the delete removed nothing. Any code other than "1" or "2" gets the
// general refusal.
QString recusaExclusao(const QString& status)
{
    if (status == "1") return QStringLiteral("Chapa reservada em orçamento não pode ser excluída.");
    if (status == "2") return QStringLiteral("Chapa vendida não pode ser excluída.");
    return QStringLiteral("Somente uma chapa disponível pode ser excluída.");
}

}  // namespace

// Both the stored euro mark and the word "Euro" come out as the sign. Every other unit passes
// through unchanged, an empty one included.
QString marcaMoedaImpressa(const QString& un)
{
    if (un == kUnEuro || un == QLatin1String("Euro")) return QStringLiteral("€");
    return un;
}

// Only lays out the header; the company label stays empty until preencheCabecalhoEstoque fills it.
// The right column is 40 wide and the label stops 5 before it: with a usable width of 190 the
// label takes 145 and the column starts at 150.
void cabecalhoEstoque(kit::report::Band& header, double larguraUtil)
{
    using kit::report::SystemData;
    constexpr Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;
    header.addLabel("lbEmpresa", {0, 0, larguraUtil - 45, 5}).font = kit::report::reportFont(10, true);
    header.addSystemData("sdPagina", {larguraUtil - 40, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ").alignment =
        direita;
    header.addSystemData("sdData", {larguraUtil - 40, 4, 40, 4}, SystemData::Kind::Date).alignment = direita;
    header.addSystemData("sdHora", {larguraUtil - 40, 8, 40, 4}, SystemData::Kind::Time).alignment = direita;
}

// Finds the label by the name cabecalhoEstoque gave it, so that function must have built this band
// first.
void preencheCabecalhoEstoque(kit::report::Band& header)
{
    header.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
}

// ---------------------------------------------------------------------------

TF_Relestoqued::TF_Relestoqued(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relestoqued");
    setCaption("Relação do Estoque");
    buildDatasets();
    buildControls();
}

TF_Relestoqued::~TF_Relestoqued()
{
    // The grids let go of their queries before the queries go.
    Ds_Produtos->setDataSet(nullptr);
    Ds_Chapa->setDataSet(nullptr);
}

// Puts all the queries on one connection and one transaction and gives each its starting text.
// Qy_Produtos gets none here because abreProdutos and Edit2Change write it, and Qy_Chapa's is
// replaced as soon as a filter is applied.
void TF_Relestoqued::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    data::liga(IBTransaction1, EndAction::Rollback);
    // The cast is needed because a braced list must have a single element type, and tCavalete is
    // of a class derived from Query.
    for (Query* q : {&Qy_Produtos, &Qy_Prd, &Qy_Chapa, &tMovitemp, &Qy_Dolar, &Qy_Euro, static_cast<Query*>(&tCavalete),
                     &tChapas}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
    }
    Qy_Prd.setSql("Select * from Produtos");
    Qy_Chapa.setSql("Select * From Chapa");

    tMovitemp.setSql("Select * from X_Movitemp");
    // The four statements are, in order, refresh, update, insert and delete. COD1 is the key, and
    // :OLD_COD1 carries its value from before the edit, so update and delete find the row as it
    // was read.
    tMovitemp.setUpdateSql({
        "Select * from X_MOVITEMP where COD1 = :COD1",
        "update X_MOVITEMP set USUARIO = :USUARIO, N_VENDAS = :N_VENDAS, DESCRICAO = :DESCRICAO, QTDE = :QTDE, "
        "QTDE_M2 = :QTDE_M2, TOTAL_VISTA = :TOTAL_VISTA, PR_CUSTO = :PR_CUSTO, UN = :UN where COD1 = :OLD_COD1",
        "insert into X_MOVITEMP (COD1, USUARIO, N_VENDAS, DESCRICAO, QTDE, QTDE_M2, TOTAL_VISTA, PR_CUSTO, UN) "
        "values (:COD1, :USUARIO, :N_VENDAS, :DESCRICAO, :QTDE, :QTDE_M2, :TOTAL_VISTA, :PR_CUSTO, :UN)",
        "delete from X_MOVITEMP where COD1 = :OLD_COD1",
    });
    // COD1 comes from the generator, which is why preencheResumo fills in the other columns and
    // leaves this one alone.
    tMovitemp.setGeneratorField("COD1", "GEN_X_MOVITEMP_ID");
    tMovitemp.afterPost = [this](Query&) { tMovitempAfterPost(); };

    // The ascending order by DATA is what makes the last row the latest rate; without it, last()
    // in FormShow would land on an arbitrary one.
    Qy_Dolar.setSql("Select * from DOLAR order by DATA");
    Qy_Euro.setSql("Select * from EURO order by DATA");

    tCavalete.setTableName("CAVALETE");
    tCavalete.setOrderBy("DESCRI");
    // The slabs of the trestle under tCavalete's cursor.
    tChapas.setSql("Select * from CHAPA Where CAVALETE = :DESCRI Order By CAVALETE, NUMERO");
    tChapas.setMasterSource(&tCavalete);
}

void TF_Relestoqued::buildControls()
{
    using kit::ui::onClick;
    // Returns the pointer with its own type, so a control can be created, named and assigned to
    // its member in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto check = [&](const char* name, const QString& text, bool checked, QWidget* parent) {
        auto* c = named(new QCheckBox(text, parent), name);
        c->setChecked(checked);
        return c;
    };
    auto edit = [&](const char* name, QWidget* parent) { return named(new QLineEdit(parent), name); };
    auto button = [&](const char* name, const QString& text, QWidget* parent) {
        return named(new QPushButton(text, parent), name);
    };

    auto* root = new QVBoxLayout(this);
    Panel1 = named(new QFrame(this), "Panel1");
    auto* body = new QHBoxLayout(Panel1);
    root->addWidget(Panel1, 1);

    // Left: search boxes over the product grid, or the slab list over it.
    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);
    auto* search = new QGridLayout;
    search->addWidget(new QLabel("Código", Panel1), 0, 0);
    search->addWidget(new QLabel("Descrição", Panel1), 0, 1);
    search->addWidget(new QLabel("LOTE", Panel1), 0, 2);
    Edit1 = edit("Edit1", Panel1);
    Edit2 = edit("Edit2", Panel1);
    Edit3 = edit("Edit3", Panel1);
    Edit4 = edit("Edit4", Panel1);
    // This box is never put in the layout. It only holds the LIKE pattern that MontaConsultaGeral
    // builds from Edit2.
    Edit4->setVisible(false);
    search->addWidget(Edit1, 1, 0);
    search->addWidget(Edit2, 1, 1);
    search->addWidget(Edit3, 1, 2);
    search->setColumnStretch(1, 1);
    left->addLayout(search);

    // The product grid and Panel2 share the single cell of this widget, so showing the slab list
    // covers the products instead of moving the other controls.
    auto* stack = new QWidget(Panel1);
    auto* stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    left->addWidget(stack, 1);

    Ds_Produtos = new kit::ui::DataSource(this, &Qy_Produtos);
    Ds_Produtos->setObjectName("Ds_Produtos");
    EvDBGrid3D1 = named(new kit::ui::DBGrid(stack), "EvDBGrid3D1");
    EvDBGrid3D1->setDataSource(Ds_Produtos);
    EvDBGrid3D1->setColumns({{"CODIGO", "CÓDIGO", 70}, {"DESCRICAO", "DESCRIÇÃO", 360}});
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setRowSelect(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    stackLayout->addWidget(EvDBGrid3D1, 0, 0);

    Panel2 = named(new QFrame(stack), "Panel2");
    // Without a filled background the product grid underneath would show through the panel.
    Panel2->setAutoFillBackground(true);
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* p2 = new QVBoxLayout(Panel2);
    Ds_Chapa = new kit::ui::DataSource(this, &Qy_Chapa);
    Ds_Chapa->setObjectName("Ds_Chapa");
    DBGrid1 = named(new kit::ui::DBGrid(Panel2), "DBGrid1");
    DBGrid1->setDataSource(Ds_Chapa);
    {
        // Metres with three decimals and areas with two, as the printouts
        // write them; every column shows whole at the window's default size.
        std::vector<kit::ui::GridColumn> colunas{{"NUMERO", "NÚMERO", 80},  {"DESCRICAO", "DESCRIÇÃO", 240},
                                                 {"COMP", "COMP.", 60},     {"ALTURA", "ALTURA", 60},
                                                 {"QTDE_M2", "M²", 70},     {"CAVALETE", "CAVALETE", 100}};
        // The indexes follow the order of the list above: 2 is COMP, 3 is ALTURA and 4 is QTDE_M2.
        // Moving or inserting a column means changing them too.
        colunas[2].displayFormat = colunas[3].displayFormat = "#,##0.000";
        colunas[4].displayFormat = "#,##0.00";
        DBGrid1->setColumns(colunas);
    }
    DBGrid1->setReadOnly(true);
    // Must come after setColumns, since the minimum is taken from the widths of the columns just
    // set.
    DBGrid1->setMinimumWidth(DBGrid1->columnsWidth());
    DBGrid1->setRowSelect(true);
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }, this); };
    p2->addWidget(DBGrid1, 1);
    auto* p2Bottom = new QHBoxLayout;
    p2Bottom->addWidget(new QLabel("Qtde", Panel2));
    Edit5 = edit("Edit5", Panel2);
    Edit5->setReadOnly(true);
    Edit5->setMaximumWidth(80);
    p2Bottom->addWidget(Edit5);
    BitBtn4 = button("BitBtn4", "Excluir Chapa Selecionada", Panel2);
    p2Bottom->addWidget(BitBtn4);
    SpeedButton1 = button("SpeedButton1", "&Fechar", Panel2);
    p2Bottom->addWidget(SpeedButton1);
    p2Bottom->addStretch();
    Label6 = named(new QLabel("Lançar para Reserva:", Panel2), "Label6");
    RealEdit1 = named(new kit::ui::NumericEdit(Panel2), "RealEdit1");
    RealEdit1->setDecimals(0);
    RealEdit1->setMaximumWidth(80);
    Button1 = button("Button1", "Confirma", Panel2);
    // The reservation controls start hidden; FormShow reveals them when the window was opened to
    // pick slabs and there are slabs to pick.
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, RealEdit1, Button1}) {
        p2Bottom->addWidget(w);
        w->setVisible(false);
    }
    p2->addLayout(p2Bottom);
    stackLayout->addWidget(Panel2, 0, 0);
    Panel2->setVisible(false);

    // Right: the filters and print options.
    auto* right = new QVBoxLayout;
    body->addLayout(right, 2);
    right->addWidget(escolha::grupo(Panel1, {},
                                   {{RadioButton3, "RadioButton3", "Diponíveis"},
                                    {RadioButton5, "RadioButton5", "Reservadas"},
                                    {RadioButton10, "RadioButton10", "Todas"}},
                                   0));
    right->addWidget(escolha::grupo(Panel1, {},
                                   {{RadioButton11, "RadioButton11", "Chapas"},
                                    {RadioButton12, "RadioButton12", "Retalhos"},
                                    {RadioButton13, "RadioButton13", "Chapas/Retalhos"}},
                                   2));

    CheckBox3 = check("CheckBox3", "Somente do Material Selecionado", true, Panel1);
    right->addWidget(CheckBox3);
    Panel4 = named(new QFrame(Panel1), "Panel4");
    Panel4->setFrameShape(QFrame::StyledPanel);
    auto* sizes = new QGridLayout(Panel4);
    CheckBox8 = check("CheckBox8", "Usar estes dados na pesquisa", false, Panel4);
    sizes->addWidget(CheckBox8, 0, 0, 1, 2);
    RealEdit4 = edit("RealEdit4", Panel4);
    RealEdit2 = edit("RealEdit2", Panel4);
    RealEdit5 = edit("RealEdit5", Panel4);
    RealEdit3 = edit("RealEdit3", Panel4);
    const std::pair<const char*, QLineEdit*> medidas[] = {
        {"De Comprimento", RealEdit4}, {"Até Comprimento", RealEdit2}, {"De Altura", RealEdit5}, {"Até Altura", RealEdit3}};
    // Row 0 holds CheckBox8, so the measures start at row 1. The increment sits in the second call
    // of the loop, which keeps each label on the same row as its box.
    int linha = 1;
    for (const auto& [rotulo, e] : medidas) {
        sizes->addWidget(new QLabel(QString::fromUtf8(rotulo), Panel4), linha, 0);
        sizes->addWidget(e, linha++, 1);
        e->setAlignment(Qt::AlignRight);
        e->setToolTip("Decimais com , ou . (ex.: 2,80)");
    }
    right->addWidget(Panel4);

    CheckBox6 = check("CheckBox6", "Ordem Alfabética", true, Panel1);
    CheckBox7 = check("CheckBox7", "Ordem de Código", false, Panel1);
    // The slab order by number is offered only where the workstation shows
    // every control.
    CheckBox7->setVisible(data::sessao().controlesCompletos);
    CheckBox4 = check("CheckBox4", "Valor de Custo (Inventário)", false, Panel1);
    // Stays hidden until mostraCustoSomenteMaster has checked the user's rights, the first time in
    // FormShow.
    CheckBox4->setVisible(false);
    CheckBox5 = check("CheckBox5", "Com Codigo de Barras", false, Panel1);
    CheckBox9 = check("CheckBox9", "Impressão p/Cavalete", false, Panel1);
    CheckBox10 = check("CheckBox10", "Impressão - Materiais S/Cavalete", false, Panel1);
    CheckBox10->setVisible(false);
    for (QCheckBox* c : {CheckBox6, CheckBox7, CheckBox4, CheckBox5, CheckBox9, CheckBox10}) right->addWidget(c);
    right->addStretch();

    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    root->addWidget(ProgressBar1);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = button("BitBtn1", "&Imprimir", this);
    BitBtn3 = button("BitBtn3", "&Mostrar Relação de Chapas do Material Selecionado", this);
    BitBtn2 = button("BitBtn2", "&Sair", this);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    root->addLayout(buttons);
    resize(900, 560);

    kit::ui::onChange(Edit2, this, &TF_Relestoqued::Edit2Change);
    onClick(CheckBox3, this, &TF_Relestoqued::CheckBox3Click);
    onClick(CheckBox6, this, &TF_Relestoqued::CheckBox6Click);
    onClick(CheckBox7, this, &TF_Relestoqued::CheckBox7Click);
    onClick(CheckBox9, this, &TF_Relestoqued::CheckBox9Click);
    onClick(CheckBox10, this, &TF_Relestoqued::CheckBox10Click);
    onClick(BitBtn1, this, &TF_Relestoqued::BitBtn1Click);
    onClick(BitBtn3, this, &TF_Relestoqued::BitBtn3Click);
    onClick(BitBtn2, this, &TF_Relestoqued::BitBtn2Click);
    onClick(SpeedButton1, this, &TF_Relestoqued::SpeedButton1Click);
    onClick(BitBtn4, this, &TF_Relestoqued::BitBtn4Click);
    onClick(Button1, this, &TF_Relestoqued::Button1Click);
}

// ---------------------------------------------------------------------------
// Show and close

void TF_Relestoqued::FormShow()
{
    // Only an opening by the slab quote window hands slabs over. That window
    // opens this one with itself as owner, after the main window has set
    // OrigemPesqPro to "1"; the main menu opens it with the main window as
    // owner and leaves the string as an earlier opening left it, so an
    // opening from the menu runs in the plain mode whatever the string says.
    QWidget* principal = data::sessao().janelaPrincipal;
    // With no main window recorded in the session the opening counts as plain, so no slab can be
    // handed over by mistake.
    modoReserva_ = OrigemPesqPro == QLatin1String("1") && principal && owner() != principal;
    centerOnScreen();
    // Qy_Prd holds the whole product table, from which preencheResumo takes origin, freight and
    // cost. Qy_Chapa runs here with whatever statement it last received.
    Qy_Prd.open();
    Qy_Chapa.open();
    abreProdutos("where linha = '1' or linha = '5'");
    Edit2->setFocus();
    mostraCustoSomenteMaster();
    Qy_Chapa.first();
    // An empty slab query leaves the reservation controls hidden, as there would be nothing to
    // hand over.
    if (modoReserva_ && !Qy_Chapa.eof()) {
        Label6->setVisible(true);
        RealEdit1->setVisible(true);
        Button1->setVisible(true);
    }
    Qy_Dolar.open();
    Qy_Dolar.last();
    Qy_Euro.open();
    Qy_Euro.last();
}

void TF_Relestoqued::FormClose()
{
    for (Query* q : {&Qy_Prd, &Qy_Chapa, &Qy_Produtos, &tMovitemp, &Qy_Dolar, &Qy_Euro}) q->close();
}

void TF_Relestoqued::BitBtn2Click() { close(); }

// ---------------------------------------------------------------------------
// Product list

void TF_Relestoqued::abreProdutos(const QString& where)
{
    // The condition is pasted into the statement as it stands, so callers may pass only fixed
    // text; anything typed must go in as a parameter, as Edit2Change does. The sort follows
    // CheckBox6 alone: description when ticked, code otherwise.
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("Select * from produtos " + where);
    Qy_Produtos.addSql(CheckBox6->isChecked() ? "Order By Descricao" : "Order By CODIGO");
    Qy_Produtos.open();
}

// Hiding the box is not enough: both print paths pass CheckBox4's state to the reports, so a box
// left ticked would still print costs for a user who can't see it. It is therefore cleared as
// well.
void TF_Relestoqued::mostraCustoSomenteMaster()
{
    const bool master = rights::UsuarioMaster();
    CheckBox4->setVisible(master);
    if (!master) CheckBox4->setChecked(false);
}

// Runs on each change of the text and searches anywhere in the description, with both sides in
// capitals: "gra" becomes "%GRA%". An emptied box gives "%%", which matches every description that
// is not null.
void TF_Relestoqued::Edit2Change()
{
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("SELECT * FROM PRODUTOS ");
    Qy_Produtos.addSql("WHERE LINHA = '1' and UPPER(DESCRICAO) LIKE :N");
    Qy_Produtos.addSql("Order By Descricao");
    Qy_Produtos.setParam("N", "%" + kit::text::upper(Edit2->text()) + "%");
    Qy_Produtos.open();
    Qy_Produtos.first();
    if (Qy_Produtos.eof()) prompts().message("Nenhum registro encontrado!");
}

void TF_Relestoqued::CheckBox6Click()
{
    // The two orders exclude each other, but both may be off. In that case products sort by code,
    // a material's slabs by description and the general summary's slabs by CODPRO.
    if (CheckBox6->isChecked()) CheckBox7->setChecked(false);
    if (!Qy_Prd.active()) Qy_Prd.open();
    if (!Qy_Chapa.active()) Qy_Chapa.open();
    abreProdutos("where linha <> '5'");
    mostraCustoSomenteMaster();
}

void TF_Relestoqued::CheckBox7Click()
{
    if (CheckBox7->isChecked()) CheckBox6->setChecked(false);
    if (!Qy_Prd.active()) Qy_Prd.open();
    if (!Qy_Chapa.active()) Qy_Chapa.open();
    abreProdutos("where linha <> '5'");
    mostraCustoSomenteMaster();
}

// The measures in Panel4 are read only by MontaConsultaMaterial, so they are hidden while the
// general summary is the one selected.
void TF_Relestoqued::CheckBox3Click() { Panel4->setVisible(CheckBox3->isChecked()); }

void TF_Relestoqued::CheckBox9Click()
{
    // The two trestle printouts exclude each other, though neither has to be ticked.
    if (CheckBox9->isChecked()) CheckBox10->setChecked(false);
}

void TF_Relestoqued::CheckBox10Click()
{
    if (CheckBox10->isChecked()) CheckBox9->setChecked(false);
}

// ---------------------------------------------------------------------------
// Slab queries. Every typed value goes in as a parameter; the texts are
// checked first so that a bad entry gets a message and not a server error.

void TF_Relestoqued::condicaoStatus(QString& sql)
{
    // Adds exactly one condition with no leading "and", so it must be the first of the condicao
    // methods called, right after text ending in "Where" or "and". Status '0' is a free slab and
    // '1' a reserved one; the last case takes both and leaves out the sold ones, '2'.
    if (RadioButton3->isChecked()) sql += "STATUS = '0'";
    else if (RadioButton5->isChecked()) sql += "STATUS = '1'";
    else sql += "STATUS < '2'";
}

void TF_Relestoqued::condicaoLote(QString& sql)
{
    // A blank box means no lot filter. Text that is not a whole number, such as "12a", ends the
    // whole click through Abort before the current statement has been touched.
    const QString lote = Edit3->text().trimmed();
    if (lote.isEmpty()) return;
    bool ok = false;
    const int numero = lote.toInt(&ok);
    if (!ok) {
        prompts().message("O campo \"LOTE\" deve conter um número inteiro.");
        Edit3->setFocus();
        throw kit::ui::Abort();
    }
    sql += " and NLOTE = :NLOTE";
    // The value is set before the caller clears and rewrites the statement, so this relies on the
    // query keeping parameter values by name across clearSql. The same holds for the other
    // filters.
    Qy_Chapa.setParam("NLOTE", numero);
}

void TF_Relestoqued::condicaoTipo(QString& sql)
{
    // An offcut is marked with '1' and a whole slab has null, hence IS NULL and not a comparison.
    // RadioButton13 adds no condition, so both kinds come.
    if (RadioButton12->isChecked()) sql += " and RETALHO = '1'";
    else if (RadioButton11->isChecked()) sql += " and RETALHO IS NULL";
}

// Returns the typed measure, or names the box in a message, puts the focus there and throws Abort.
// The caller never goes on with a number it could not read.
double TF_Relestoqued::medida(QLineEdit* edit, const QString& rotulo)
{
    bool ok = false;
    const double v = kit::text::parseNumber(edit->text().trimmed(), &ok);
    if (!ok) {
        prompts().message("O campo \"" + rotulo + "\" deve conter um número (ex.: 2,80 ou 2.80).");
        edit->setFocus();
        throw kit::ui::Abort();
    }
    return v;
}

void TF_Relestoqued::MontaConsultaMaterial()
{
    // Filters for the product under the grid's cursor. All the checks that can abort come before
    // the close below, so a bad entry leaves the open list and its statement as they were.
    QString sql = "Select * from CHAPA Where CODPRO = :CODPRO and ";
    condicaoStatus(sql);
    condicaoLote(sql);
    condicaoTipo(sql);
    // Both ends of each range are included: lengths from 2,80 to 3,00 take a slab of exactly 2,80
    // and one of exactly 3,00. A lower limit above the upper one simply lists nothing.
    if (CheckBox8->isChecked()) {
        Qy_Chapa.setParam("COMP_DE", medida(RealEdit4, "De Comprimento"));
        Qy_Chapa.setParam("COMP_ATE", medida(RealEdit2, "Até Comprimento"));
        Qy_Chapa.setParam("ALTURA_DE", medida(RealEdit5, "De Altura"));
        Qy_Chapa.setParam("ALTURA_ATE", medida(RealEdit3, "Até Altura"));
        sql += " and COMP >= :COMP_DE and COMP <= :COMP_ATE and ALTURA >= :ALTURA_DE and ALTURA <= :ALTURA_ATE";
    }
    // No product in the grid lists nothing.
    const bool temProduto = Qy_Produtos.active() && Qy_Produtos.fetchedCount() > 0;
    // With an empty product grid the parameter is null, and a comparison with null is never true
    // in SQL, so no row comes back.
    Qy_Chapa.setParam("CODPRO", temProduto ? Qy_Produtos.fieldByName("CODIGO").value() : QVariant());
    Qy_Chapa.close();
    Qy_Chapa.clearSql();
    Qy_Chapa.addSql(sql);
    Qy_Chapa.addSql(CheckBox7->isChecked() ? "Order By Numero" : "Order By DESCRICAO, RETALHO desc");
}

// Packs the slab statement, a title such as "12 - GRANITO" and the cost choice for the two slab
// reports. The title is read from the product under the cursor, so that must still be the one
// MontaConsultaMaterial used.
estoque::ChapasDoProduto TF_Relestoqued::chapasDoProduto()
{
    return {Qy_Chapa,
            Qy_Produtos.fieldByName("CODIGO").asString() + " - " + Qy_Produtos.fieldByName("DESCRICAO").asString(),
            CheckBox4->isChecked()};
}

void TF_Relestoqued::MontaConsultaGeral()
{
    // Covers every product, so neither the grid's selection nor the measures in Panel4 take part.
    // Of the typed filters only the lot and the description apply.
    QString sql = "Select * from CHAPA Where ";
    condicaoStatus(sql);
    condicaoLote(sql);
    if (!Edit2->text().isEmpty()) {
        Edit4->setText("%" + kit::text::upperAscii(Edit2->text()) + "%");
        sql += " and DESCRICAO like :DESCRICAO";
        Qy_Chapa.setParam("DESCRICAO", Edit4->text());
    }
    condicaoTipo(sql);
    Qy_Chapa.close();
    Qy_Chapa.clearSql();
    Qy_Chapa.addSql(sql);
    // The order decides how preencheResumo groups. By CODPRO each product forms one run and gets
    // one row; by description, a product whose slabs carry different descriptions can be split by
    // another product's slabs and get several.
    Qy_Chapa.addSql(CheckBox6->isChecked() ? "Order By DESCRICAO, RETALHO Desc" : "Order By CODPRO");
}

// ---------------------------------------------------------------------------
// Slab list

void TF_Relestoqued::BitBtn3Click()
{
    MontaConsultaMaterial();
    Qy_Chapa.open();
    // This count is more than display: Button1Click reads it back from Edit5 as the limit for a
    // reservation.
    Edit5->setText(QString::number(Qy_Chapa.recordCount()));
    Qy_Chapa.first();
    Panel2->setVisible(true);
    Panel2->raise();
}

void TF_Relestoqued::SpeedButton1Click() { Panel2->setVisible(false); }

// Reopens the current statement and returns to about the same place. After deleting row 5 of 5 the
// cursor goes to row 4; after deleting row 3 of 5 it stays at 3, now the slab that followed. An
// empty list gets no cursor move.
void TF_Relestoqued::reabreChapas(int linha)
{
    Qy_Chapa.close();
    Qy_Chapa.open();
    const int total = Qy_Chapa.recordCount();
    // The count is what "Confirma" hands over at most: it follows the list.
    Edit5->setText(QString::number(total));
    if (total > 0) Qy_Chapa.setRecNo(std::min(linha, total));
}

void TF_Relestoqued::BitBtn4Click()
{
    if (!rights::UsuarioMaster()) {
        prompts().message("Operação não autorizada...");
        return;
    }
    if (!Qy_Chapa.active() || Qy_Chapa.fetchedCount() == 0) return;
    // Quotes and orders name their slabs: only a free slab may go.
    const QString listado = Qy_Chapa.fieldByName("STATUS").asString();
    if (listado != "0") {
        prompts().message(recusaExclusao(listado));
        return;
    }
    if (!prompts().confirm("Confirma a exclusão desta chapa?")) return;

    // Code and position are taken before the delete because reopening the list moves the cursor,
    // and both are needed afterwards.
    const QVariant codigo = Qy_Chapa.fieldByName("CODIGO").value();
    const int linha = Qy_Chapa.recNo();
    Query apaga(&DM->IBDatabase1, &IBTransaction1);
    // The state is checked in the delete itself: a slab reserved meanwhile
    // at another workstation stays, and so does one changed there since the
    // list read it (its measures, price or place).
    QVariantMap p{{"C", codigo}};
    // Gives an extra condition comparing the row with the values the list read, and p supplies the
    // values to bind for it. When the condition is empty, only the code and the free status guard
    // the delete.
    const QString comoLida = data::aindaComoLido(data::linhaComoLida(Qy_Chapa), p, {{"CODIGO", codigo}});
    apaga.setSql("DELETE FROM CHAPA WHERE CODIGO = :C AND STATUS = '0'" + (comoLida.isEmpty() ? QString() : " AND " + comoLida));
    for (auto it = p.cbegin(); it != p.cend(); ++it) apaga.setParam(it.key(), it.value());
    try {
        apaga.execSql();
    } catch (const kit::db::Error&) {
        // Another workstation holds the slab (a quote being saved): nothing
        // was deleted.
        try {
            // Clears the failed statement while keeping the transaction in use, so the list can be
            // reopened on it. A failure here is swallowed so that the user still gets the message
            // below.
            IBTransaction1.rollbackRetaining();
        } catch (const std::exception&) {
        }
        prompts().message(data::kErroGravacao);
        reabreChapas(linha);
        return;
    }
    // Nothing deleted has three possible causes: the slab is gone, its status changed, or it is
    // still free but other values differ. Reading the status again tells which one to report.
    if (apaga.rowsAffected() == 0) {
        Query atual(&DM->IBDatabase1, &IBTransaction1);
        atual.setSql("select STATUS from CHAPA where CODIGO = :C");
        atual.setParam("C", codigo);
        atual.open();
        atual.first();
        const bool existe = !atual.eof();
        const QString status = existe ? atual.fieldByName("STATUS").asString() : QString();
        atual.close();
        reabreChapas(linha);
        // Still free: changed there, and shown now as it stands.
        if (existe && status == "0") {
            // reabreChapas restores a row number, and the changed values may have moved the slab
            // to another one, so it is looked up by its code.
            Qy_Chapa.locate("CODIGO", codigo);
            prompts().errorBox(kit::db::kRowChangedElsewhere);
            return;
        }
        prompts().message(existe ? recusaExclusao(status) : QStringLiteral("Esta chapa já foi excluída."));
        return;
    }
    // Called by hand because the delete ran on a separate query, not through Qy_Chapa. The commit
    // comes before the list is reopened.
    Qy_ChapaAfterDelete();
    reabreChapas(linha);
}

void TF_Relestoqued::Qy_ChapaAfterDelete() { data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao); }

void TF_Relestoqued::tMovitempAfterPost()
{
    // While the summary is written its rows are committed together at its end.
    if (!gravandoResumo_) data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao);
}

// ---------------------------------------------------------------------------
// Reservation

RecebedorDeChapas* DestinoDaReserva = nullptr;

void TF_Relestoqued::LancaParaReserva(const QString& numero)
{
    // With no receiver registered the slab number is dropped silently.
    if (DestinoDaReserva) DestinoDaReserva->recebeChapa(numero);
}

void TF_Relestoqued::DBGrid1DblClick()
{
    if (!modoReserva_) return;
    if (!Qy_Chapa.active() || Qy_Chapa.fetchedCount() == 0) return;
    LancaParaReserva(Qy_Chapa.fieldByName("NUMERO").asString());
}

void TF_Relestoqued::Button1Click()
{
    // Hands over the first n slabs in list order, not the ones around the cursor: with 12 listed
    // and 3 typed, rows 1 to 3 go. More than the listed count hands over nothing at all instead of
    // a part, and zero or less makes no pass through the loop. A blank Edit5 counts as 0.
    if (!modoReserva_) return;
    const int n = static_cast<int>(RealEdit1->value());
    const int total = Edit5->text().trimmed().toInt();
    if (n > total || !Qy_Chapa.active()) return;
    Qy_Chapa.first();
    for (int i = 1; i <= n && !Qy_Chapa.eof(); ++i) {
        LancaParaReserva(Qy_Chapa.fieldByName("NUMERO").asString());
        Qy_Chapa.next();
    }
    Qy_Chapa.first();
}

// ---------------------------------------------------------------------------
// Print

void TF_Relestoqued::BitBtn1Click()
{
    if (CheckBox9->isChecked() || CheckBox10->isChecked()) {
        // Both are closed first so that the rows are read afresh. The trestles open before the
        // slabs because the slab query takes its :DESCRI from the current trestle.
        tCavalete.close();
        tChapas.close();
        tCavalete.openTable();
        // The trestle printout lists free slabs only, whatever status the radio buttons select.
        tChapas.setFilter([](Query& q) { return q.fieldByName("STATUS").asString() == QLatin1String("0"); });
        tChapas.open();
        if (CheckBox9->isChecked()) kit::report::runPreview(this, F_Relcaval, {}, tCavalete, tChapas);
        return;
    }
    if (CheckBox3->isChecked()) {
        MontaConsultaMaterial();
        // The list reads (and the server sorts) the slabs as its pages are
        // laid out; the window's own list, every column sorted apart, is
        // opened on the same statement only once the printout is done.
        const bool vazia = !estoque::haChapas(Qy_Chapa);
        if (!vazia) {
            if (CheckBox5->isChecked()) kit::report::runPreview(this, F_Relchapacb, {}, chapasDoProduto());
            else kit::report::runPreview(this, F_Relchapa, {}, chapasDoProduto());
        }
        Qy_Chapa.open();
        if (vazia) prompts().message(kSemChapas);
        return;
    }
    resumoGeral();
}

int TF_Relestoqued::codigoUsuario() const
{
    // The work rows are this copy's own, not the user's: another copy under
    // the same user keeps its rows.
    return data::sessao().copia;
}

void TF_Relestoqued::resumoGeral()
{
    // The quote that opened this window keeps its items in the same user
    // rows of X_MOVITEMP: the summary would wipe them.
    if (modoReserva_) {
        prompts().message("O resumo de todos os materiais não pode ser impresso com um orçamento aberto.");
        return;
    }
    // Comes before the flag is raised and anything is deleted: a bad lot number aborts here with
    // the work rows untouched.
    MontaConsultaGeral();
    const int usuario = codigoUsuario();

    // The clearing and the new rows are one unit: committed together once
    // every row is written, or not at all.
    gravandoResumo_ = true;
    // Lowers the flag on every way out, early returns and exceptions included. Left raised, it
    // would stop tMovitempAfterPost from committing any later post.
    struct FimGravacao {
        bool& flag;
        ~FimGravacao() { flag = false; }
    } fimGravacao{gravandoResumo_};
    try {
        // Only this user's rows go: another workstation's summary stays.
        tMovitemp.close();
        apagaResumo(usuario);
        tMovitemp.clearSql();
        tMovitemp.addSql("Select * from X_Movitemp Where Usuario = :USUARIO");
        // Since COD1 is drawn from a generator, ordering by it returns the rows in the order they
        // were inserted.
        tMovitemp.addSql(CheckBox6->isChecked() ? "Order By DESCRICAO" : "Order By cod1");
        tMovitemp.setParam("USUARIO", usuario);
        tMovitemp.open();
        if (!preencheResumo(usuario)) {
            // With no slabs the clearing of the old rows is still committed. The "no slabs"
            // message appears only if that commit went through, so a failed one does not bring up
            // two messages.
            if (data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) prompts().message(kSemChapas);
            return;
        }
    } catch (...) {
        // Brings back the rows deleted above along with undoing the new ones. A failing rollback
        // is swallowed so that the original error is the one passed on.
        tMovitemp.close();
        try {
            IBTransaction1.rollbackRetaining();
        } catch (const std::exception&) {
        }
        throw;
    }
    gravandoResumo_ = false;
    // Without a successful commit nothing is printed, so a preview never shows rows that were not
    // stored.
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) {
        tMovitemp.close();
        return;
    }
    tMovitemp.first();
    Qy_Chapa.first();
    kit::report::runPreview(this, F_Relestoque1d, {}, tMovitemp, CheckBox4->isChecked());

    // The rows carry the user's code, as the quote windows' item rows do:
    // left behind they would turn up in this user's next quote. Nothing
    // reads them once the printout is closed.
    tMovitemp.close();
    apagaResumo(usuario);
    data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao);
}

// Deletes without committing; the caller commits. That lets resumoGeral join the first clearing
// with the new rows in one unit and make the second one a unit of its own.
void TF_Relestoqued::apagaResumo(int usuario)
{
    Query limpa(&DM->IBDatabase1, &IBTransaction1);
    limpa.setSql("Delete from X_Movitemp Where Usuario = :USUARIO");
    limpa.setParam("USUARIO", usuario);
    limpa.execSql();
}

// Writes one summary row per run of consecutive slabs of one product, in the
// list's order; false when the list has no slab.
bool TF_Relestoqued::preencheResumo(int usuario)
{
    // The window's list follows the summary's statement; the summary itself
    // counts the slabs on the server for its progress bar and reads them
    // once, one way and only the columns it sums: every product's slabs run
    // to a million at the largest depots.
    Qy_Chapa.open();
    const int total = estoque::contaChapas(Qy_Chapa);
    if (total == 0) return false;
    Query chapas;
    // Only the columns named here can be read in the loop below, so a new field in the sums must
    // be added to this list as well.
    estoque::abreUmSentido(Qy_Chapa, chapas, "CODPRO, DESCRICAO, COMP, ALTURA, VL_VENDA, VL_CUSTO, MOEDA");

    struct Produto {
        QString origem;
        double frete = 0;
        double custo = 0;
    };
    // The products are loaded once, keyed by code, so each slab costs a hash lookup and not
    // another query.
    QHash<qint64, Produto> produtos;
    if (!Qy_Prd.active()) Qy_Prd.open();
    for (Qy_Prd.first(); !Qy_Prd.eof(); Qy_Prd.next())
        produtos.insert(Qy_Prd.fieldByName("CODIGO").asInteger(),
                        {Qy_Prd.fieldByName("ORIGEM").asString(), Qy_Prd.fieldByName("FRETE").asDouble(),
                         Qy_Prd.fieldByName("CUSTO").asDouble()});
    // The rates are read once, before the loop, so every slab in the summary is converted at the
    // same rate.
    const double dolar = data::ultimaCotacao(Qy_Dolar);
    const double euro = data::ultimaCotacao(Qy_Euro);

    // One row per run of consecutive slabs of one product, in the list's order.
    struct Linha {
        qint64 codpro = 0;
        QString descricao;
        double area = 0, chapas = 0, venda = 0, custo = 0;
        QString un;
    };
    std::vector<Linha> linhas;
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(0);
    // The fields are looked up by name once. The references follow the cursor, so each pass reads
    // the current slab without a search per column.
    kit::db::Field& fCodpro = chapas.fieldByName("CODPRO");
    kit::db::Field& fDescricao = chapas.fieldByName("DESCRICAO");
    kit::db::Field& fComp = chapas.fieldByName("COMP");
    kit::db::Field& fAltura = chapas.fieldByName("ALTURA");
    kit::db::Field& fVenda = chapas.fieldByName("VL_VENDA");
    kit::db::Field& fCusto = chapas.fieldByName("VL_CUSTO");
    kit::db::Field& fMoeda = chapas.fieldByName("MOEDA");
    int lidas = 0;
    for (chapas.first(); !chapas.eof(); chapas.next()) {
        const qint64 codpro = fCodpro.asInteger();
        // Compares only with the last row, so a product that comes back later starts a new one:
        // codes 7, 7, 9 give two rows, while 7, 9, 7 give three.
        if (linhas.empty() || linhas.back().codpro != codpro) linhas.push_back(Linha{codpro, {}, 0, 0, 0, 0, {}});
        Linha& l = linhas.back();
        // Each slab overwrites the description, so the row ends up with that of the last slab in
        // its run.
        l.descricao = fDescricao.asString();
        // The area is worked out from the measures, not read from the slab's stored QTDE_M2. A
        // slab of 2,80 by 1,50 has 4,20, and at a sale price of 100 it adds 420 to the value.
        const double area = fComp.asDouble() * fAltura.asDouble();
        l.area += area;
        l.venda += fVenda.asDouble() * area;
        const QString moeda = kit::text::codigoGuardado(fMoeda.asString());
        // A slab whose product is gone contributes no cost.
        if (auto p = produtos.constFind(codpro); p != produtos.constEnd()) {
            if (p->origem == "1") {
                // Freight is per area, like the cost. A slab cost of 80 with freight 5 over 4,20
                // adds 85 × 4,20 = 357.
                l.custo += (fCusto.asDouble() + p->frete) * area;
            } else if (p->origem == "2" || p->origem == "3") {
                // The converted unit cost is kept at two decimals.
                const double cotacao = p->origem == "2" ? dolar : euro;
                // A slab priced in reais uses its own cost; otherwise the product's cost is
                // converted. For example, 10,37 at a rate of 5,123 gives 53,12551, kept as 53,13;
                // with freight 5 over 4,20 that adds 58,13 × 4,20 = 244,146. Rounding after the
                // multiplication would give other totals. An origin outside 1 to 3 adds no cost,
                // though the slab still counts in area and sale value.
                const double unitario =
                    kit::text::roundTo(moeda == QLatin1String("Real") ? fCusto.asDouble() : p->custo * cotacao, 2);
                l.custo += (unitario + p->frete) * area;
            }
        }
        l.chapas += 1;
        // The last recognised currency in the run sets the unit. An unknown one leaves the earlier
        // mark in place, and if none was recognised the unit stays empty.
        if (moeda == QLatin1String("Euro")) l.un = kUnEuro;
        else if (moeda == QLatin1String("Dolar")) l.un = QStringLiteral("US$");
        else if (moeda == QLatin1String("Real")) l.un = QStringLiteral("R$");
        ProgressBar1->setValue(++lidas);
        // Let the bar repaint, but no click may start another run meanwhile.
        if (lidas % 2000 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Rows are written only once all slabs have been read, so an error while reading leaves no new
    // row behind.
    for (const Linha& l : linhas) {
        tMovitemp.append();
        tMovitemp.fieldByName("USUARIO").setInteger(usuario);
        tMovitemp.fieldByName("N_VENDAS").setInteger(l.codpro);
        tMovitemp.fieldByName("DESCRICAO").setString(l.descricao);
        // QTDE receives the area and QTDE_M2 the number of slabs, the reverse of what the names
        // suggest, and N_VENDAS above holds the product code. Whatever reads these rows must use
        // the same mapping.
        tMovitemp.fieldByName("QTDE").setDouble(l.area);
        tMovitemp.fieldByName("QTDE_M2").setDouble(l.chapas);
        tMovitemp.fieldByName("TOTAL_VISTA").setDouble(l.venda);
        tMovitemp.fieldByName("PR_CUSTO").setDouble(l.custo);
        // UN is left unset, not written as an empty text, when no slab in the run had a known
        // currency.
        if (!l.un.isEmpty()) tMovitemp.fieldByName("UN").setString(l.un);
        // Does not commit here, because gravandoResumo_ is raised; resumoGeral commits all the
        // rows together.
        tMovitemp.post();
    }
    return true;
}
