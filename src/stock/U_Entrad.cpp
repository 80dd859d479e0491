/*
 * Runs the window for one purchase entry, identified by entrada_: its header, its lines, the
 * batches received against it and the slabs of the current batch. Choosing a line fills the entry
 * fields, and the buttons turn those fields into one operation each: receive a batch, change
 * prices or cost, change the supplier, save the invoice data, or liquidate. A write command
 * collects its input and the rows as shown first, then hands data::gravaOuRele a write and a
 * reread, and reopens the queries that the change touched. The header snapshot cabecalhoMostrado_
 * and the cursors of the queries are shared by these commands, so the current rows decide what a
 * command acts on. Queries are bound in the constructor but opened only from FormShow onwards.
 */
#include "stock/U_Entrad.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "forms/Pesquisa.h"
#include "stock/Chapas.h"
#include "stock/Recebimento.h"
#include "stock/U_Etiquetas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::named;
using kit::ui::prompts;

TF_Entrad* F_Entrad = nullptr;

namespace {

// The comparison is exact and case-sensitive: "Real" passes, while "real" or an empty text does
// not. The same three names fill ComboBox1, so a new currency has to be added in both places.
bool moedaValida(const QString& m) { return m == "Real" || m == "Dolar" || m == "Euro"; }

// The line grid tells when the cursor enters another column.
class GradeLinhas : public kit::ui::DBGrid {
public:
    using kit::ui::DBGrid::DBGrid;
    // May stay empty; currentChanged tests it before calling.
    std::function<void()> onColEnter;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        kit::ui::DBGrid::currentChanged(current, previous);
        // Both indexes must be valid, so the first cell to become current after a reload does not
        // count as a column change. Moving from row 2 to row 3 in the same column does not count
        // either.
        if (onColEnter && current.isValid() && previous.isValid() && current.column() != previous.column())
            onColEnter();
    }
};

}  // namespace

// The same list decides which values notaPendente collects, so a box added in buildNota is saved
// with the others only if its column is listed there too.
const QStringList& TF_Entrad::colunasNota() { return recebimento::colunasDaNota(); }

// The datasets come before the controls because the data sources and bound boxes built by
// buildControls are attached to the queries. Nothing is read from the database yet.
TF_Entrad::TF_Entrad(QWidget* owner, int entrada) : kit::ui::Form(owner), entrada_(entrada)
{
    setObjectName("F_Entrad");
    setCaption("Manutenção de Entradas");
    buildDatasets();
    buildControls();
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_Entrad::~TF_Entrad()
{
    // The data sources are children of the window and are deleted by the base class, after the
    // query members are already gone. Detaching them here keeps them from pointing at destroyed
    // queries.
    for (kit::ui::DataSource* ds : {Ds_MovEntrada, Ds_MovEntrada1, Ds_Conchapa, Ds_Fornec, Ds_Cavalete})
        ds->setDataSet(nullptr);
    // The global is cleared only when it holds this window, so destroying one instance does not
    // drop the pointer to another.
    if (F_Entrad == this) F_Entrad = nullptr;
}

void TF_Entrad::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    // Every write is committed when its operation ends; what is left open
    // at closing is only reading.
    for (kit::db::Transaction* t : {&IBTransaction1, &IBTransaction2}) data::liga(*t, EndAction::Rollback);
    // The window's write operations also run on IBTransaction1, the transaction these queries read
    // through, while batches and slabs are read through IBTransaction2. Rows shown here are
    // therefore copied out before an operation starts and the queries reopened after it.
    for (Query* q : {&Qy_MovEntrada, &Qy_MovEntrada1, &Qy_Produtos, &Qy_Fornec, &Qy_Cavalete}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
    }
    for (Query* q : {&Qy_Conchapa, &Qy_Chapa}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction2);
    }
    // The header is edited in the window (the invoice data) but written only
    // by the window's own statements, which name the columns they change.
    Qy_MovEntrada.setSql("Select * from Entrada Where CODIGO = :CODIGO");
    // The state's abbreviation: two letters, whatever the column holds.
    Qy_MovEntrada.declareField("UF", kit::db::FieldType::Text, 2);
    Qy_MovEntrada1.setSql("Select * from Entrada1 Where N_Entrada = :N_ENTRADA");
    Qy_MovEntrada1.setReadOnly(true);
    Qy_Conchapa.setSql("Select * from CONCHAPA Where Entrada = :ENTRADA");
    Qy_Conchapa.setReadOnly(true);
    // ENTRADA does not mean the same here as in the batch query: there it is the purchase number,
    // here AbreChapas binds the CODIGO of a batch.
    Qy_Chapa.setSql("Select * from CHAPA Where Entrada = :ENTRADA");
    Qy_Chapa.setReadOnly(true);
    Qy_Produtos.setSql("Select * from PRODUTOS Order By Codigo");
    Qy_Produtos.setReadOnly(true);
    Qy_Fornec.setSql("SELECT * FROM FORNECEDORES Order By Razao");
    Qy_Fornec.setReadOnly(true);
    Qy_Cavalete.setSql("Select * from CAVALETE order By DESCRI");
    Qy_Cavalete.setReadOnly(true);
}

void TF_Entrad::buildControls()
{
    using kit::ui::onClick;
    // Without a parent the button starts as a child of the window; adding it to a page's layout
    // then moves it to that page. The panel buttons pass their panel explicitly.
    auto button = [this](const char* name, const QString& text, QWidget* parent = nullptr) {
        return named<QPushButton>(name, parent ? parent : this, text);
    };
    auto numero = [this](const char* name, int decimais) {
        auto* e = named<kit::ui::NumericEdit>(name, this);
        e->setDecimals(decimais);
        e->setValue(0);
        return e;
    };
    // Grids only display. What the user changes goes through the entry fields or the invoice
    // boxes, never through a cell.
    auto grade = [](kit::ui::DBGrid* g, kit::ui::DataSource* ds, std::vector<kit::ui::GridColumn> colunas) {
        g->setColumns(std::move(colunas));
        g->setReadOnly(true);
        g->setDataSource(ds);
    };

    auto* root = new QVBoxLayout(this);
    PageControl1 = named<QTabWidget>("PageControl1", this);
    root->addWidget(PageControl1);
    auto* pagina1 = new QWidget(PageControl1);
    auto* pagina2 = new QWidget(PageControl1);
    PageControl1->addTab(pagina1, "Entrada");
    PageControl1->addTab(pagina2, "Dados da Nota");
    auto* p1 = new QVBoxLayout(pagina1);

    // Created before the grids and before buildNota, since both take these pointers when they are
    // bound.
    Ds_MovEntrada = new kit::ui::DataSource(this, &Qy_MovEntrada);
    Ds_MovEntrada1 = new kit::ui::DataSource(this, &Qy_MovEntrada1);
    Ds_Conchapa = new kit::ui::DataSource(this, &Qy_Conchapa);
    Ds_Fornec = new kit::ui::DataSource(this, &Qy_Fornec);
    Ds_Cavalete = new kit::ui::DataSource(this, &Qy_Cavalete);

    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", pagina1);
    grade(DBGrid1, Ds_MovEntrada,
          {{"N_ENTRADA", "DOCUMENTO"},
           {"COD_FOR", "COD. FORN."},
           {"FORNECEDOR"},
           {"DATA_ENTRADA", "DATA ENTRADA"},
           {"DATA_MOVIMENTO", "DATA MOVIMENTO"},
           {"VALOR"},
           {"CODIGO", "CÓDIGO"}});
    DBGrid1->setMaximumHeight(60);
    p1->addWidget(DBGrid1);

    auto* gradeLinhas = named<GradeLinhas>("DBGrid2", pagina1);
    // GradeLinhas is private to this anonymous namespace, so the member holds it as a plain
    // DBGrid. The local pointer is kept because onColEnter can only be set through the derived
    // type.
    DBGrid2 = gradeLinhas;
    kit::ui::GridColumn marca("ENTRADA", "ETA");
    marca.color = Qt::red;
    marca.bold = true;
    grade(DBGrid2, Ds_MovEntrada1,
          {marca,
           {"COD_PRO", "COD. PROD."},
           {"PRODUTO"},
           {"QTDE", "QTDE_OR."},
           {"VALOR", "VLR. ORÇ."},
           {"QTDE_ENTRADA", "QTDE_ETDA"},
           {"VLR_ENTRADA", "VLR. ETDA"}});
    p1->addWidget(DBGrid2, 1);

    auto* faixa = new QHBoxLayout;
    p1->addLayout(faixa);
    faixa->addWidget(new QLabel("Movimento de Entrada de Chapas", pagina1));
    CheckBox1 = named<QCheckBox>("CheckBox1", pagina1, "Chapa");
    CheckBox2 = named<QCheckBox>("CheckBox2", pagina1, "Retalho");
    faixa->addWidget(CheckBox1);
    faixa->addWidget(CheckBox2);
    faixa->addStretch();

    DBGrid3 = named<kit::ui::DBGrid>("DBGrid3", pagina1);
    grade(DBGrid3, Ds_Conchapa,
          {{"ENTRADA"},
           {"DATA"},
           {"NCHAPA", "QTDE_CH"},
           {"VL_VENDA", "VALOR"},
           {"MOEDA"},
           {"COMP"},
           {"ALTURA"},
           {"QTDE_M2"},
           {"TOTAL_M2"},
           {"LOTE"},
           {"VL_CUSTO"},
           {"CODFOR"},
           {"FORNECEDOR"}});
    p1->addWidget(DBGrid3, 1);

    // The row of entry fields.
    RealEdit1 = numero("RealEdit1", 0);
    RealEdit3 = numero("RealEdit3", 2);
    RealEdit4 = numero("RealEdit4", 2);
    RealEdit5 = numero("RealEdit5", 2);
    ComboBox1 = named<QComboBox>("ComboBox1", this);
    // An editable box accepts free text, which is why the commands check the currency with
    // moedaValida instead of relying on the list.
    ComboBox1->setEditable(true);
    ComboBox1->addItems({"Real", "Dolar", "Euro"});
    // No currency is preselected: the field stays blank until a line is chosen or the user fills
    // it in.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    Edit2 = named<QLineEdit>("Edit2", this);
    RealEdit6 = numero("RealEdit6", 2);
    RealEdit2 = numero("RealEdit2", 2);
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(15);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    SpeedButton1 = button("SpeedButton1", "Cavalete");
    Edit4 = named<QLineEdit>("Edit4", this);
    // Filled only by a double click in the trestle grid and emptied by SpeedButton2, so its text
    // is either blank or a DESCRI taken from CAVALETE.
    Edit4->setReadOnly(true);
    SpeedButton2 = button("SpeedButton2", "-");
    auto* campos = new QGridLayout;
    p1->addLayout(campos);
    const std::pair<const char*, QWidget*> linha[] = {
        {"Qtde Chapas", RealEdit1}, {"Comp.", RealEdit3},     {"Altura", RealEdit4},
        {"Vlr. Venda", RealEdit5},  {"Moeda", ComboBox1},     {"N.Lote", Edit2},
        {"Vlr. Custo (R$)", RealEdit6}, {"Vlr. Nota", RealEdit2}, {"N. da Nota:", Edit1},
        {"Data da Entrada:", MaskEdit1}};
    // Each pair takes one column, caption above and field below. The ten pairs use columns 0 to 9,
    // so the trestle button and Edit4 share column 10 and SpeedButton2 lands in column 11.
    int col = 0;
    for (const auto& [rotulo, w] : linha) {
        campos->addWidget(new QLabel(rotulo, this), 0, col);
        campos->addWidget(w, 1, col++);
    }
    campos->addWidget(SpeedButton1, 0, col);
    campos->addWidget(Edit4, 1, col++);
    campos->addWidget(SpeedButton2, 1, col);

    CheckBox3 = named<QCheckBox>("CheckBox3", pagina1, "Alterar valores de todos as chapas disponíveis deste material");
    CheckBox4 = named<QCheckBox>("CheckBox4", pagina1, "Imprimir todas as etiquetas desta entrada");
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(CheckBox3);
    caixas->addWidget(CheckBox4);
    caixas->addStretch();
    p1->addLayout(caixas);

    auto* barra = new QHBoxLayout;
    p1->addLayout(barra);
    BitBtn6 = button("BitBtn6", "&Confirma Entrada");
    BitBtn19 = button("BitBtn19", "&Imprimir Etiquetas");
    BitBtn5 = button("BitBtn5", "Alterar Valores");
    BitBtn7 = button("BitBtn7", "Alterar Fornecedor");
    BitBtn8 = button("BitBtn8", "&Sair");
    BitBtn12 = button("BitBtn12", "Custo-Item");
    BitBtn11 = button("BitBtn11", "Custo-Todos");
    for (QPushButton* b : {BitBtn12, BitBtn11})
        b->setToolTip("Altera o Valor de Custo de Todas as Chapas da Entrada Selecionada");
    for (QPushButton* b : {BitBtn6, BitBtn19, BitBtn5, BitBtn7, BitBtn8, BitBtn12, BitBtn11}) barra->addWidget(b);

    // The liquidation, offered only where the workstation shows every
    // control.
    auto* liquidacao = new QHBoxLayout;
    p1->addLayout(liquidacao);
    auto* rotuloLiquidacao = named<QLabel>("LabelLiquidacao", pagina1, "Data da Liquidação:");
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", pagina1);
    BitBtn1 = button("BitBtn1", "&Confirma a Liquidação do Pedido");
    liquidacao->addWidget(rotuloLiquidacao);
    liquidacao->addWidget(MaskEdit2);
    liquidacao->addWidget(BitBtn1);
    liquidacao->addStretch();
    // The element type is spelled out because the three pointers have different classes and the
    // list could not be deduced. The controls exist even when hidden, so FormShow can set
    // MaskEdit2 without a test.
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloLiquidacao, MaskEdit2, BitBtn1})
        w->setVisible(data::sessao().controlesCompletos);

    // The trestle panel, over the first tab until a choice or "X".
    Panel2 = named<QFrame>("Panel2", pagina1);
    Panel2->setFrameShape(QFrame::Panel);
    auto* pc = new QGridLayout(Panel2);
    Edit5 = named<QLineEdit>("Edit5", Panel2);
    BitBtn15 = button("BitBtn15", "X", Panel2);
    DBGrid4 = named<kit::ui::DBGrid>("DBGrid4", Panel2);
    grade(DBGrid4, Ds_Cavalete, {{"CODIGO"}, {"DESCRI", "DESCRIÇÃO"}, {"LOCAL", "LOCALIZAÇÃO"}, {"CAPAC"}});
    DBGrid4->setRowSelect(true);
    pc->addWidget(new QLabel("Pesquisa", Panel2), 0, 0);
    pc->addWidget(Edit5, 0, 1);
    pc->addWidget(BitBtn15, 0, 2);
    pc->addWidget(DBGrid4, 1, 0, 1, 3);
    Panel2->setVisible(false);
    p1->addWidget(Panel2);

    // The supplier panel.
    Panel3 = named<QFrame>("Panel3", pagina1);
    Panel3->setFrameShape(QFrame::Panel);
    auto* pf = new QGridLayout(Panel3);
    Edit6 = named<QLineEdit>("Edit6", Panel3);
    DBGrid5 = named<kit::ui::DBGrid>("DBGrid5", Panel3);
    grade(DBGrid5, Ds_Fornec, {{"CODIGO"}, {"RAZAO", "NOME"}});
    DBGrid5->setRowSelect(true);
    BitBtn9 = button("BitBtn9", "&Confirma", Panel3);
    BitBtn10 = button("BitBtn10", "&Fechar", Panel3);
    pf->addWidget(new QLabel("Pesq. Fornecedor:", Panel3), 0, 0);
    pf->addWidget(Edit6, 0, 1);
    pf->addWidget(DBGrid5, 1, 0, 1, 4);
    pf->addWidget(BitBtn9, 2, 2);
    pf->addWidget(BitBtn10, 2, 3);
    Panel3->setVisible(false);
    p1->addWidget(Panel3);

    // Must run before the click handlers are connected: BitBtn13 and BitBtn14 are created in
    // there.
    buildNota(pagina2);

    onClick(CheckBox1, this, &TF_Entrad::CheckBox1Click);
    onClick(CheckBox2, this, &TF_Entrad::CheckBox2Click);
    onClick(SpeedButton1, this, &TF_Entrad::SpeedButton1Click);
    onClick(SpeedButton2, this, &TF_Entrad::SpeedButton2Click);
    onClick(BitBtn15, this, &TF_Entrad::BitBtn15Click);
    onClick(BitBtn6, this, &TF_Entrad::BitBtn6Click);
    onClick(BitBtn19, this, &TF_Entrad::BitBtn19Click);
    onClick(BitBtn5, this, &TF_Entrad::BitBtn5Click);
    onClick(BitBtn11, this, &TF_Entrad::BitBtn11Click);
    onClick(BitBtn12, this, &TF_Entrad::BitBtn12Click);
    onClick(BitBtn7, this, &TF_Entrad::BitBtn7Click);
    onClick(BitBtn9, this, &TF_Entrad::BitBtn9Click);
    onClick(BitBtn10, this, &TF_Entrad::BitBtn10Click);
    onClick(BitBtn13, this, &TF_Entrad::BitBtn13Click);
    onClick(BitBtn14, this, &TF_Entrad::BitBtn14Click);
    onClick(BitBtn1, this, &TF_Entrad::BitBtn1Click);
    onClick(BitBtn8, this, [this] { close(); });
    kit::ui::onChange(Edit5, this, &TF_Entrad::Edit5Change);
    kit::ui::onChange(Edit6, this, &TF_Entrad::Edit6Change);
    kit::ui::onExit(RealEdit1, this, &TF_Entrad::RealEdit1Exit);
    DBGrid2->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid2CellClick(); }, this); };
    DBGrid2->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { DBGrid2KeyUp(); }, this); };
    gradeLinhas->onColEnter = [this] { kit::ui::guard([this] { DBGrid2ColEnter(); }, this); };
    DBGrid4->onDblClick = [this] { kit::ui::guard([this] { DBGrid4DblClick(); }, this); };

    resize(1000, 700);
}

void TF_Entrad::buildNota(QWidget* page)
{
    auto* g = new QGridLayout(page);
    const std::pair<const char*, const char*> campos[] = {
        {"NATUREZA DA OPERAÇÃO", "NAT_OPER"},
        {"CFOP", "CFOP"},
        {"INSC.EST. SUB. TRIBUTÁRIO", "IEST"},
        {"DATA DA EMISSÃO", "DTEMISSAO"},
        {"DATA DA SAIDA", "DTSAIDA"},
        {"BASE DE CALC. ICMS", "BASEICMS"},
        {"VALOR DO ICMS", "VLICMS"},
        {"BASE CALC. ICMS SUBST.", "BASEICMSSUB"},
        {"VL. ICMS SUBSTITUIÇÃO", "VLSUBS"},
        {"VL. TOTAL DOS PROD.", "VLTOTAL"},
        {"VALOR DO FRETE", "VLFRETE"},
        {"VALOR DO SEGURO", "VLSEGURO"},
        {"OUTRAS DESP. ACESS.", "ACESS"},
        {"VALOR DO IPI", "VLIPI"},
        {"VALOR TOTAL DA NOTA", "VLNOTA"},
        {"TRANSPORTADORA", "NOMETRANS"},
        {"FRETE POR CONTA DE?", "PORCONTA"},
        {"PLACA", "PLACA"},
        {"UF", "UF"},
        {"CODIGO TRIBUTÁRIO", "CODTRIBU"},
        {"CLASSIFICAÇÃO FISCAL", "CLASSFISCAL"},
    };
    int i = 0;
    // Three boxes fit side by side, and each group of three uses two grid rows, captions then
    // boxes. For i = 7, 7 / 3 is 2 and 7 % 3 is 1, so the caption goes to row 4 and the box to row
    // 5, both in column 1.
    for (const auto& [rotulo, coluna] : campos) {
        auto* e = kit::ui::bound<kit::ui::DBEdit>(QStringLiteral("DBEdit_") + coluna, Ds_MovEntrada, coluna, page);
        const QString c = coluna;
        if (c == "DTEMISSAO" || c == "DTSAIDA") e->setDateMask(true);
        if (c == "VLNOTA") {
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
        }
        // Kept so that notaPendente can push the text of every box into the dataset, including the
        // one that still has the focus.
        camposNota.push_back(e);
        // The caption above names the box, also when it refuses a value.
        auto* legenda = new QLabel(rotulo, page);
        legenda->setBuddy(e);
        g->addWidget(legenda, (i / 3) * 2, i % 3);
        g->addWidget(e, (i / 3) * 2 + 1, i % 3);
        ++i;
    }
    BitBtn13 = named<QPushButton>("BitBtn13", page, "Lançar");
    BitBtn14 = named<QPushButton>("BitBtn14", page, "&Confirma");
    // Rounds the number of groups up to find the first free row: 21 boxes give (21 + 2) / 3 = 7
    // groups, rows 0 to 13, and the buttons go to row 14. The row below them takes the spare
    // height.
    const int fim = ((i + 2) / 3) * 2;
    g->addWidget(BitBtn13, fim, 0);
    g->addWidget(BitBtn14, fim, 1);
    g->setRowStretch(fim + 1, 1);
}

// ---------------------------------------------------------------------------

void TF_Entrad::FormShow()
{
    if (data::sessao().resolucao800) placeAt(0, 0);
    else placeAt(120, 139);
    MaskEdit2->setDate(kit::ui::today());

    Qy_Produtos.open();
    // The header is read before mostraNumeroEData, which takes the invoice number and date from
    // it. The empty arguments to the next two calls mean there is no earlier row to return to. The
    // supplier and trestle queries stay closed until their panels are opened.
    reabreCabecalho();
    reabreLinhas({});
    reabreLotes({});

    mostraNumeroEData();

    PageControl1->setCurrentIndex(0);
    // BitBtn13 starts an edit of the invoice data and BitBtn14 ends it, so one is enabled while
    // the other is not. The header has just been reopened and is not being edited.
    BitBtn13->setEnabled(true);
    BitBtn14->setEnabled(false);
}

void TF_Entrad::FormClose()
{
    for (Query* q : {&Qy_MovEntrada, &Qy_MovEntrada1, &Qy_Conchapa, &Qy_Chapa, &Qy_Produtos, &Qy_Fornec, &Qy_Cavalete})
        q->close();
}

// Falls back to today's date when there is no header or its DATA_MOVIMENTO is not a valid date,
// and to a blank number when there is no header.
void TF_Entrad::mostraNumeroEData()
{
    const QDate movimento = Qy_MovEntrada.isEmpty() ? QDate() : Qy_MovEntrada.fieldByName("DATA_MOVIMENTO").asDate();
    MaskEdit1->setDate(movimento.isValid() ? movimento : kit::ui::today());
    Edit1->setText(Qy_MovEntrada.isEmpty() ? QString() : Qy_MovEntrada.fieldByName("N_NOTA").asString());
}

void TF_Entrad::reabreCabecalho()
{
    Qy_MovEntrada.close();
    Qy_MovEntrada.setParam("CODIGO", entrada_);
    Qy_MovEntrada.open();
    // The snapshot is taken on each reopening, so it matches what the grid and boxes were loaded
    // with. The commands pass it on with their writes; an empty map stands for a header that was
    // not found.
    cabecalhoMostrado_ =
        Qy_MovEntrada.isEmpty() ? QVariantMap() : data::linhaDe(Qy_MovEntrada, recebimento::colunasDoCabecalho());
}

// Reloads the whole window, dropping any invoice edit in progress, and puts the cursors back on
// the given line and batch. The batches are reopened before the slabs because the slabs follow
// whichever batch is current afterwards; with no batch, 0 is used as its code.
void TF_Entrad::releCompra(const QVariant& linha, const QVariant& lote)
{
    notaGravada();
    mostraNumeroEData();
    reabreLinhas(linha);
    reabreLotes(lote);
    AbreChapas(temLote() ? Qy_Conchapa.fieldByName("CODIGO").asInt() : 0);
}

void TF_Entrad::reabreLinhas(const QVariant& linha)
{
    Qy_MovEntrada1.close();
    Qy_MovEntrada1.setParam("N_ENTRADA", entrada_);
    Qy_MovEntrada1.open();
    // An invalid or null value skips the search and leaves the cursor where opening the query put
    // it. The batches are treated the same way.
    if (linha.isValid() && !linha.isNull()) Qy_MovEntrada1.locate("CODIGO", linha);
}

void TF_Entrad::reabreLotes(const QVariant& lote)
{
    Qy_Conchapa.close();
    Qy_Conchapa.setParam("ENTRADA", entrada_);
    Qy_Conchapa.open();
    if (lote.isValid() && !lote.isNull()) Qy_Conchapa.locate("CODIGO", lote);
}

// Takes the CODIGO of a batch, not the purchase number. It does not follow the batch grid by
// itself, so code that changes the current batch and needs its slabs has to call it.
void TF_Entrad::AbreChapas(int lote)
{
    Qy_Chapa.close();
    Qy_Chapa.setParam("ENTRADA", lote);
    Qy_Chapa.open();
}

// Asks whether the query is open before asking whether it has rows. Handlers use this test and the
// next one before they read fields of the current row.
bool TF_Entrad::temLinha() { return Qy_MovEntrada1.active() && !Qy_MovEntrada1.isEmpty(); }
bool TF_Entrad::temLote() { return Qy_Conchapa.active() && !Qy_Conchapa.isEmpty(); }

// Copies the quantity columns of each line in grid order. Reading them moves the dataset's cursor,
// so the current line's CODIGO is saved first and located again at the end; otherwise the next
// command would act on another line.
std::vector<recebimento::LinhaMostrada> TF_Entrad::linhasMostradas()
{
    std::vector<recebimento::LinhaMostrada> linhas;
    if (!temLinha()) return linhas;
    const QVariant atual = Qy_MovEntrada1.fieldByName("CODIGO").value();
    for (Qy_MovEntrada1.first(); !Qy_MovEntrada1.eof(); Qy_MovEntrada1.next())
        linhas.push_back(data::linhaDe(Qy_MovEntrada1, recebimento::kQuantidadesDaLinha));
    Qy_MovEntrada1.locate("CODIGO", atual);
    return linhas;
}

// Slabs still to arrive for the current line: 10 ordered and 4 received give 6. The result is 0
// without a line, and negative when more was received than ordered.
double TF_Entrad::aReceber()
{
    if (!temLinha()) return 0;
    return Qy_MovEntrada1.fieldByName("QTDE").asDouble() - Qy_MovEntrada1.fieldByName("QTDE_ENTRADA").asDouble();
}

void TF_Entrad::recusa(const QString& mensagem) { data::recusa(mensagem); }

QVariantMap TF_Entrad::notaPendente()
{
    QVariantMap nota;
    // An empty map tells the caller that no invoice edit is open. The test comes before
    // updateRecord, so the boxes are flushed only while the header is in edit state.
    if (!Qy_MovEntrada.isEditing()) return nota;
    // What is typed in a field not yet left goes in too; a date that is no
    // date stops the command here, before anything is written.
    for (kit::ui::DBEdit* e : camposNota) e->updateRecord();
    for (const QString& c : colunasNota()) nota[c] = Qy_MovEntrada.fieldByName(c).value();
    return nota;
}

// Ends the edit by cancelling it, not posting it: the values were sent by the operation's own
// statements, and reopening the header shows what is stored. Also used by releCompra, where the
// typed values are discarded in favour of the stored ones.
void TF_Entrad::notaGravada()
{
    if (Qy_MovEntrada.isEditing()) {
        Qy_MovEntrada.cancel();
        BitBtn13->setEnabled(true);
        BitBtn14->setEnabled(false);
    }
    reabreCabecalho();
}

// ---------------------------------------------------------------------------
// Choosing a line

void TF_Entrad::escolheLinha(bool custoDoProduto)
{
    // Fills the entry fields from the current line and its product. The flag picks the source of
    // the cost: the line's VALOR when false, the product's CUSTO when true.
    if (!temLinha()) return;
    Query& l = Qy_MovEntrada1;
    // Also moves the products query to the line's product, which the reads below depend on. If the
    // product is not found, the sale price and currency keep their earlier contents, and so does
    // the cost when it was to come from the product.
    const bool produto = Qy_Produtos.active() && Qy_Produtos.locate("CODIGO", l.fieldByName("COD_PRO").value());
    if (produto) {
        RealEdit5->setValue(Qy_Produtos.fieldByName("VL_VENDA").asDouble());
        ComboBox1->setEditText("Real");
    }
    if (!custoDoProduto) RealEdit6->setValue(l.fieldByName("VALOR").asDouble());
    else if (produto) RealEdit6->setValue(Qy_Produtos.fieldByName("CUSTO").asDouble());
    // Called directly because a click or key may change the row without changing the column, and
    // then onColEnter does not fire.
    DBGrid2ColEnter();
}

void TF_Entrad::DBGrid2CellClick() { escolheLinha(false); }

void TF_Entrad::DBGrid2ColEnter()
{
    if (!temLinha()) return;
    Query& l = Qy_MovEntrada1;
    // Proposes the whole outstanding quantity again, replacing a count typed earlier. It has to be
    // set before the invoice value, which reads it back from the field.
    RealEdit1->setValue(aReceber());
    // Area of one slab times slabs still to arrive times cost per m². A slab of 2.00 by 3.00, with
    // 5 to arrive at 100, gives 6 × 5 × 100 = 3000.
    RealEdit2->setValue(l.fieldByName("ALTURA").asDouble() * l.fieldByName("COMP").asDouble() * RealEdit1->value() *
                        l.fieldByName("VALOR").asDouble());
    RealEdit3->setValue(l.fieldByName("COMP").asDouble());
    RealEdit4->setValue(l.fieldByName("ALTURA").asDouble());
    Edit2->setText(l.fieldByName("N_PEDIDO").asString());
}

// Moving through the lines with the keyboard proposes the product's
// registry cost. The invoice value stays the value of the slabs still to
// arrive at the line's cost, as a click gives it: the line's cost per m²
// less the value already received is no amount of anything.
void TF_Entrad::DBGrid2KeyUp() { escolheLinha(true); }

void TF_Entrad::RealEdit1Exit()
{
    RealEdit1->reformat();
    if (!temLinha()) return;
    // Typing exactly what is outstanding is accepted. With 6 to arrive, typing 8 gives -2, so the
    // user is told and the count goes back to 0, a count that BitBtn6Click does not receive.
    if (aReceber() - RealEdit1->value() < 0) {
        prompts().message(kEntradaMaior);
        RealEdit1->setValue(0);
    }
}

// The two boxes exclude each other, but unticking one does not tick the other. Both can be off,
// and BitBtn6Click refuses that state. CheckBox2 alone then decides whether the batch is marked as
// retalho.
void TF_Entrad::CheckBox1Click()
{
    if (CheckBox1->isChecked()) CheckBox2->setChecked(false);
}

void TF_Entrad::CheckBox2Click()
{
    if (CheckBox2->isChecked()) CheckBox1->setChecked(false);
}

// ---------------------------------------------------------------------------
// The trestle

void TF_Entrad::SpeedButton1Click()
{
    Qy_Cavalete.close();
    // The last search may have left its filter in the query, so the full list is set again each
    // time the panel opens.
    Qy_Cavalete.setSql("Select * from CAVALETE order By DESCRI");
    Qy_Cavalete.open();
    Panel2->setVisible(true);
    Panel2->raise();
    Edit5->setFocus();
}

void TF_Entrad::SpeedButton2Click() { Edit4->clear(); }

void TF_Entrad::Edit5Change()
{
    Qy_Cavalete.close();
    Qy_Cavalete.clearSql();
    Qy_Cavalete.addSql("SELECT * FROM CAVALETE ");
    Qy_Cavalete.addSql("WHERE UPPER(DESCRI) LIKE :N");
    Qy_Cavalete.addSql("Order By DESCRI");
    // Both sides are in upper case and the text may stand anywhere in the description: typing "a1"
    // searches for %A1%. An empty box gives %%, which matches each row whose DESCRI is not null.
    Qy_Cavalete.setParam("N", QLatin1Char('%') + kit::text::upper(Edit5->text()) + QLatin1Char('%'));
    Qy_Cavalete.open();
    if (Qy_Cavalete.isEmpty()) prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Entrad::DBGrid4DblClick()
{
    // A double click can land on a grid with nothing in it, for example after a search without
    // results. Edit4 and the panel are then left as they are.
    if (!Qy_Cavalete.active() || Qy_Cavalete.isEmpty()) return;
    Edit4->setText(Qy_Cavalete.fieldByName("DESCRI").asString());
    Panel2->setVisible(false);
}

void TF_Entrad::BitBtn15Click() { Panel2->setVisible(false); }

// ---------------------------------------------------------------------------
// Receiving a batch

void TF_Entrad::BitBtn6Click()
{
    // The refusals in this handler rely on recusa leaving by an exception, since the code after
    // each one assumes that its check has passed.
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked()) recusa(kChapaOuRetalho);
    if (Edit4->text().trimmed().isEmpty()) recusa(kInformeCavalete);
    const QString moeda = ComboBox1->currentText();
    if (!moedaValida(moeda)) recusa(kVerifiqueMoeda);
    RealEdit1->reformat();
    // The field shows no decimals: the slabs counted are the ones it shows.
    const int qtde = static_cast<int>(std::lround(RealEdit1->value()));
    // A zero count, or no line to receive against, ends the command without a message.
    if (!(qtde > 0)) return;
    if (!temLinha()) return;

    // The batch number and the date are checked before anything is
    // written: a batch that cannot be numbered or dated is no batch.
    QString lote = Edit2->text().trimmed();
    int nlote = 0;
    // This compares texts, not numbers. "12" sorts after "0" and becomes number 12; "A7" sorts
    // after it too but does not convert, so it is refused; an empty field or "0" takes the other
    // branch and is stored as "0" with number 0.
    if (lote > QLatin1String("0")) {
        bool ok = false;
        nlote = lote.toInt(&ok);
        if (!ok) {
            Edit2->setFocus();
            recusa(kLoteInvalido);
        }
    } else {
        lote = QStringLiteral("0");
    }
    // Puts the normalized text back so that the field shows the batch number that will be written.
    Edit2->setText(lote);
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        MaskEdit1->setFocus();
        recusa(kDataEntradaInvalida);
    }
    recebimento::Confirmacao c;
    c.entrada = entrada_;
    c.linha = Qy_MovEntrada1.fieldByName("CODIGO").asInt();
    c.nchapas = qtde;
    c.lote = lote;
    c.nlote = nlote;
    c.data = data;
    c.numeroNota = Edit1->text();
    c.valorNota = RealEdit2->value();
    c.comp = RealEdit3->value();
    c.altura = RealEdit4->value();
    c.custo = RealEdit6->value();
    c.venda = RealEdit5->value();
    c.moeda = moeda;
    c.retalho = CheckBox2->isChecked();
    c.cavalete = Edit4->text();
    // An invoice edit still open is saved together with the batch. Collecting it here means that a
    // value refused by one of the boxes stops the command before the operation begins.
    c.nota = notaPendente();
    c.cabecalho = cabecalhoMostrado_;
    // The line as the user saw it when confirming goes along with the typed values.
    c.linhaMostrada = data::linhaDe(Qy_MovEntrada1, recebimento::kRecebimentoDaLinha);

    const QVariant linha = c.linha;
    // The codes of the current rows are noted before writing, because reopening the queries loses
    // their cursors.
    const QVariant loteAtual = temLote() ? Qy_Conchapa.fieldByName("CODIGO").value() : QVariant();
    chapas::LoteGravado gravado;
    // The batch, its slabs, the line's received quantity and the purchase's
    // invoice data: all written and committed together, or nothing.
    const bool gravou = data::gravaOuRele(
        [&] {
            // The count is cleared when the batch is larger than what the line can still take, and
            // the exception is thrown again. If it were swallowed, the write would look finished
            // and gravaOuRele could not tell that it had failed.
            try {
                data::Operacao op(IBTransaction1, {BitBtn6}, data::kErroGravacao);
                // Registered before the write so that a failure reloads the lines with their
                // current received quantities, keeping the cursor on the same line.
                op.aoFalhar([this, linha] { reabreLinhas(linha); });
                gravado = recebimento::confirma(op.transacao(), c);
                op.conclui();
            } catch (const recebimento::EntradaMaior&) {
                RealEdit1->setValue(0);
                throw;
            }
        },
        [&] { releCompra(linha, loteAtual); });
    if (!gravou) return;
    // Clearing both boxes means that a second click on the button is refused until the user
    // chooses the kind again, so the same fields do not produce another batch by accident.
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    notaGravada();
    reabreLinhas(linha);
    // The batch just received is the current one: its labels print next.
    reabreLotes(gravado.codigo);
    AbreChapas(gravado.codigo);
}

// ---------------------------------------------------------------------------
// Labels

void TF_Entrad::BitBtn19Click() { ImprimeEtiquetas(CheckBox4->isChecked()); }

void TF_Entrad::ImprimeEtiquetas(bool todosOsLotes)
{
    if (!temLote()) return;
    // Every batch in the grid's order, or only the current one (right after
    // a confirmation, the batch just received); one round of previews each.
    const int atual = Qy_Conchapa.fieldByName("CODIGO").asInt();
    // The codes are collected before any preview opens, so printing does not depend on where the
    // batch cursor stands in the meantime.
    QList<int> lotes;
    if (todosOsLotes) {
        for (Qy_Conchapa.first(); !Qy_Conchapa.eof(); Qy_Conchapa.next()) lotes << Qy_Conchapa.fieldByName("CODIGO").asInt();
    } else {
        lotes << atual;
    }
    for (int lote : lotes) {
        // The labels are produced from Qy_Chapa, so it must hold the slabs of this batch before
        // each call.
        AbreChapas(lote);
        etiquetas::imprime(this, Qy_Chapa, !todosOsLotes);
    }
    // The grids stand again on the batch the user had.
    Qy_Conchapa.locate("CODIGO", atual);
    AbreChapas(atual);
}

// ---------------------------------------------------------------------------
// Prices

void TF_Entrad::BitBtn5Click()
{
    // Without a positive sale price there is nothing to apply, and the command ends silently. A
    // missing batch, by contrast, is reported.
    if (!(RealEdit5->value() > 0)) return;
    if (!temLote()) recusa(kSemLote);
    QString moeda = ComboBox1->currentText();
    // A blank currency counts as Real here, whereas receiving a batch refuses it.
    if (moeda.isEmpty()) moeda = QStringLiteral("Real");
    // A currency the sales window does not know would leave the slabs
    // unpriced there.
    if (!moedaValida(moeda)) recusa(kVerifiqueMoeda);
    const bool todas = CheckBox3->isChecked();
    const int lote = Qy_Conchapa.fieldByName("CODIGO").asInt();
    const double custo = RealEdit6->value();
    // A cost of zero or less is passed on as 0, so a price change never carries a negative cost.
    const bool comCusto = custo > 0;
    const double venda = RealEdit5->value();
    QVariant linha;
    int produto = 0;
    if (todas) {
        // The wider change needs a line, because its product tells which slabs are meant. The
        // change to one batch works without a line.
        if (!temLinha()) return;
        linha = Qy_MovEntrada1.fieldByName("CODIGO").value();
        produto = Qy_MovEntrada1.fieldByName("COD_PRO").asInt();
        // The batch's price goes to every free slab of the line's material:
        // both must be the same stone.
        if (Qy_Conchapa.fieldByName("CODPRO").asInt() != produto) recusa(kLoteDeOutroProduto);
    }

    recebimento::Precos p;
    p.lote = data::linhaDe(Qy_Conchapa, recebimento::kColunasDoLote);
    p.venda = venda;
    p.moeda = moeda;
    p.custo = comCusto ? custo : 0;
    p.todasDoProduto = todas;
    p.produto = produto;
    // When only the batch is changed, linha was never set and converts to 0, and produto is 0 as
    // well; todasDoProduto tells the two cases apart.
    p.linha = linha.toInt();
    if (todas) p.custoDaLinha = Qy_MovEntrada1.fieldByName("VALOR").value();
    // Unlike linha, this is filled for a single batch too, since a reread after a failed write has
    // to restore the line cursor in both cases.
    const QVariant linhaAtual = temLinha() ? Qy_MovEntrada1.fieldByName("CODIGO").value() : QVariant();
    QStringList mantidas;
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn5}, data::kErroGravacao);
            mantidas = recebimento::alteraPrecos(op.transacao(), p);
            op.conclui();
        },
        [&] { releCompra(linhaAtual, lote); });
    if (!gravou) return;
    // The line takes part in the change only when all slabs of the product are included, so only
    // then are the lines reopened.
    if (todas) reabreLinhas(linha);
    reabreLotes(lote);
    AbreChapas(lote);
    if (!mantidas.isEmpty()) prompts().message(kChapasNaoAlteradas + mantidas.join(", "));
}

// Serves both cost buttons. Without a batch, the single-batch form is refused, while the form for
// all batches goes on with an empty list.
void TF_Entrad::alteraCusto(bool todosOsLotes)
{
    if (!todosOsLotes && !temLote()) recusa(kSemLote);
    const double custo = RealEdit6->value();
    const QVariant atual = temLote() ? Qy_Conchapa.fieldByName("CODIGO").value() : QVariant();
    // The batches as the grid shows them: the current one, or all.
    std::vector<recebimento::LoteMostrado> lotes;
    if (todosOsLotes && temLote()) {
        for (Qy_Conchapa.first(); !Qy_Conchapa.eof(); Qy_Conchapa.next())
            lotes.push_back(data::linhaDe(Qy_Conchapa, recebimento::kColunasDoLote));
        // The loop leaves the cursor past the last batch; this returns it to the one the user had
        // chosen.
        Qy_Conchapa.locate("CODIGO", atual);
    } else if (temLote()) {
        lotes.push_back(data::linhaDe(Qy_Conchapa, recebimento::kColunasDoLote));
    }
    const QVariant linha = temLinha() ? Qy_MovEntrada1.fieldByName("CODIGO").value() : QVariant();
    QStringList mantidas;
    const bool gravou = data::gravaOuRele(
        [&] {
            // Both buttons are handed to the operation because either of them starts this method.
            data::Operacao op(IBTransaction1, {BitBtn11, BitBtn12}, data::kErroGravacao);
            mantidas = recebimento::alteraCusto(op.transacao(), lotes, custo);
            op.conclui();
        },
        [&] { releCompra(linha, atual); });
    if (!gravou) return;
    reabreLotes(atual);
    // The code is invalid only when the purchase had no batch, and then there are no slabs to
    // open.
    if (atual.isValid()) AbreChapas(atual.toInt());
    if (!mantidas.isEmpty()) prompts().message(kChapasNaoAlteradas + mantidas.join(", "));
}

void TF_Entrad::BitBtn11Click() { alteraCusto(true); }

void TF_Entrad::BitBtn12Click() { alteraCusto(false); }

// ---------------------------------------------------------------------------
// The supplier

void TF_Entrad::BitBtn7Click()
{
    Qy_Fornec.close();
    // As with the trestles, an earlier search may have narrowed the statement, so the full list is
    // restored before the panel appears.
    Qy_Fornec.setSql("SELECT * FROM FORNECEDORES Order By Razao");
    Qy_Fornec.open();
    Panel3->setVisible(true);
    Panel3->raise();
    Edit6->setFocus();
}

// Searches by any part of RAZAO regardless of case, with the same pattern as the trestle search.
void TF_Entrad::Edit6Change()
{
    Qy_Fornec.close();
    Qy_Fornec.clearSql();
    Qy_Fornec.addSql("SELECT * FROM FORNECEDORES ");
    Qy_Fornec.addSql("WHERE UPPER(RAZAO) LIKE :N");
    Qy_Fornec.addSql("Order By Razao");
    Qy_Fornec.setParam("N", QLatin1Char('%') + kit::text::upper(Edit6->text()) + QLatin1Char('%'));
    Qy_Fornec.open();
    if (Qy_Fornec.isEmpty()) prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Entrad::BitBtn9Click()
{
    // Nobody chosen: the purchase would lose its supplier.
    if (!Qy_Fornec.active() || Qy_Fornec.isEmpty()) recusa(kSemFornecedorEscolhido);
    // Answering no skips the write but still closes the panel below.
    if (prompts().confirm(kConfirmaFornecedor)) {
        const QVariantMap nota = notaPendente();
        // Code and name are copied out of the supplier query before the operation starts, since
        // that query reads through the same transaction the operation uses.
        const int codigo = Qy_Fornec.fieldByName("CODIGO").asInt();
        const QString razao = Qy_Fornec.fieldByName("RAZAO").asString();
        // The purchase, its lines, its batches and every slab of them,
        // whatever the slab's state: the supplier is a fact of the purchase.
        const QVariant linha = temLinha() ? Qy_MovEntrada1.fieldByName("CODIGO").value() : QVariant();
        const QVariant lote = temLote() ? Qy_Conchapa.fieldByName("CODIGO").value() : QVariant();
        const bool gravou = data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn9}, data::kErroGravacao);
                recebimento::trocaFornecedor(op.transacao(), entrada_, codigo, razao, nota, cabecalhoMostrado_);
                op.conclui();
            },
            [&] { releCompra(linha, lote); });
        // When the write did not go through there is nothing further to refresh here; the reload
        // belongs to the second function given to gravaOuRele.
        if (gravou) {
            notaGravada();
            reabreLinhas(linha);
            reabreLotes(lote);
        }
    }
    BitBtn10Click();
}

// Hides the panel and closes the query as well, so no supplier counts as chosen until the panel is
// opened again. BitBtn9Click ends here whether or not the supplier was changed.
void TF_Entrad::BitBtn10Click()
{
    Panel3->setVisible(false);
    Qy_Fornec.close();
}

// ---------------------------------------------------------------------------
// Invoice data

void TF_Entrad::BitBtn13Click()
{
    // Editing an empty header would start a purchase of its own.
    if (!Qy_MovEntrada.active() || Qy_MovEntrada.isEmpty()) return;
    // From here until notaGravada, receiving a batch, changing the supplier and liquidating also
    // save the typed invoice data, because each of them calls notaPendente.
    Qy_MovEntrada.edit();
    BitBtn13->setEnabled(false);
    BitBtn14->setEnabled(true);
}

void TF_Entrad::BitBtn14Click()
{
    // If a box refuses its value, the exception leaves the edit open and the buttons as they are,
    // so the user can correct it and confirm again.
    const QVariantMap nota = notaPendente();
    if (!nota.isEmpty()) {
        const QVariant linha = temLinha() ? Qy_MovEntrada1.fieldByName("CODIGO").value() : QVariant();
        const QVariant lote = temLote() ? Qy_Conchapa.fieldByName("CODIGO").value() : QVariant();
        const bool gravou = data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn14}, data::kErroGravacao);
                recebimento::gravaNota(op.transacao(), entrada_, nota, cabecalhoMostrado_);
                op.conclui();
            },
            [&] { releCompra(linha, lote); });
        if (gravou) notaGravada();
    }
    // notaGravada already resets the buttons after a save; these lines also cover the case where
    // no edit was open and nothing was written.
    BitBtn14->setEnabled(false);
    BitBtn13->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Liquidation (shown only with every control)

void TF_Entrad::BitBtn1Click()
{
    // The date shown is the one written: a date typed wrong is refused, not
    // replaced by another.
    const QDate data = MaskEdit2->date();
    if (!data.isValid()) recusa(kDataLiquidacaoInvalida);
    // Liquidated as shown (by this very window, a moment ago): said before
    // anything is asked.
    if (recebimento::liquidada(cabecalhoMostrado_)) recusa(recebimento::kCompraLiquidada);
    // Declining ends the command here. Declining the later question about the difference only
    // liquidates without the adjustment.
    if (!prompts().confirm(kConfirmaLiquidacao)) return;
    // The adjustment is asked about, and made, over the lines as the grid
    // shows them.
    const std::vector<recebimento::LinhaMostrada> linhas = linhasMostradas();
    const recebimento::Quantidades q = recebimento::quantidades(linhas);
    // The totals are doubles, so a tiny tolerance stands in for equality. With 10 ordered and 10
    // received the question is skipped; with 10 and 7 the difference of 3 makes it appear, and
    // ajusta is true only if the user agrees.
    const bool ajusta = std::fabs(q.pedido - q.recebido) > 1e-6 && prompts().confirm(kAjusteDiferenca);
    // Collected after the questions but before the operation, so a refused box value still stops
    // the liquidation with nothing written.
    const QVariantMap nota = notaPendente();
    const QVariant linha = temLinha() ? Qy_MovEntrada1.fieldByName("CODIGO").value() : QVariant();
    const QVariant lote = temLote() ? Qy_Conchapa.fieldByName("CODIGO").value() : QVariant();
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
            recebimento::liquida(op.transacao(), entrada_, data, ajusta, nota, cabecalhoMostrado_, linhas);
            op.conclui();
        },
        [&] { releCompra(linha, lote); });
    if (!gravou) return;
    // Reopening the header also renews cabecalhoMostrado_, which is what lets a second click find
    // the purchase already liquidated.
    notaGravada();
    reabreLinhas(linha);
}
