/*
 * Lists purchase headers with their lines and invoice data, and hands the chosen one to the
 * purchase window. Three searches, by state, by text and by period, each rebuild the SQL of Query1
 * from nothing, so the latest one replaces the others and only the state buttons count in all of
 * them. Query2 and the bound controls follow the row of Query1. The choice is made on closing:
 * FormClose reads the current row, closes both queries and calls CarregaCompra.
 */
#include "stock/U_Pesqentrad.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "stock/U_Entradad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Pesqentrad* F_Pesqentrad = nullptr;

namespace {

const QString kPeriodoInvalido = QStringLiteral("Período inválido: informe as duas datas como dd/mm/aaaa.");

}  // namespace

TF_Pesqentrad::TF_Pesqentrad(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Pesqentrad");
    setCaption("Pesquisa de Orçamentos e Pedidos de Compra");
    kit::db::Connection* db = &DM->IBDatabase1;
    data::liga(IBTransaction1, EndAction::Rollback, {&Query1});
    Query1.setReadOnly(true);
    Query2.setDatabase(db);
    // Headers and lines are read in the same transaction, and both queries are read-only.
    Query2.setTransaction(&IBTransaction1);
    Query2.setReadOnly(true);
    // The lines follow the header under the cursor.
    Query2.setSql("Select * from ENTRADA1 Where N_ENTRADA = :CODIGO");
    // The :CODIGO of the lines' SQL is not set anywhere in this dialog; it comes from the CODIGO
    // column of the header row.
    Query2.setMasterSource(&Query1);
    buildControls();
    setKeyPreviewMoves(KeyMoves::Enter);
    setEscapeCloses(true);   // as the close box
}

TF_Pesqentrad::~TF_Pesqentrad()
{
    // The queries are members and are destroyed before the base class deletes its child objects,
    // the data sources among them. Detaching first keeps the sources from pointing at queries that
    // are gone.
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    // Cleared only when it still points here, so another instance that has taken the global keeps
    // it.
    if (F_Pesqentrad == this) F_Pesqentrad = nullptr;
}

void TF_Pesqentrad::buildControls()
{
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto* root = new QVBoxLayout(this);
    auto* estados = new QHBoxLayout;
    root->addLayout(estados);
    RadioButton1 = named(new QRadioButton("Orçamento", this), "RadioButton1");
    RadioButton2 = named(new QRadioButton("Aprovado", this), "RadioButton2");
    RadioButton3 = named(new QRadioButton("Pedido", this), "RadioButton3");
    // The three buttons share one parent, so Qt keeps just one of them checked. That is why the
    // searches test the first two and take "Pedido" as the remaining case.
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        estados->addWidget(r);
        kit::ui::onClick(r, this, &TF_Pesqentrad::RadioButtonClick);
    }
    estados->addStretch();

    // Created before the grids and the invoice fields, which are bound to them further down.
    DataSource1 = new kit::ui::DataSource(this, &Query1);
    DataSource2 = new kit::ui::DataSource(this, &Query2);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    root->addWidget(PageControl1, 1);

    auto* dados = new QWidget(PageControl1);
    PageControl1->addTab(dados, "Dados da Entrada");
    auto* d = new QVBoxLayout(dados);
    auto* filtros = new QGridLayout;
    d->addLayout(filtros);
    MaskEdit1 = named(new kit::ui::MaskDateEdit(dados), "MaskEdit1");
    MaskEdit2 = named(new kit::ui::MaskDateEdit(dados), "MaskEdit2");
    Edit1 = named(new QLineEdit(dados), "Edit1");
    Edit2 = named(new QLineEdit(dados), "Edit2");
    Edit3 = named(new QLineEdit(dados), "Edit3");
    const std::pair<const char*, QWidget*> campos[] = {
        {"Período", MaskEdit1}, {"Até", MaskEdit2}, {"N. PEDIDO", Edit1}, {"Fornecedor:", Edit2}, {"N. NOTA", Edit3}};
    int col = 0;
    for (const auto& [rotulo, w] : campos) {
        filtros->addWidget(new QLabel(rotulo, dados), 0, col);
        // The caption goes in row 0 and its control below it in row 1; the column moves on only
        // after both are placed.
        filtros->addWidget(w, 1, col++);
    }
    // Column 3, counted from 0, is the supplier's, so the name field takes the spare width.
    filtros->setColumnStretch(3, 1);

    EvDBGrid3D1 = named(new kit::ui::DBGrid(dados), "EvDBGrid3D1");
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setRowSelect(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    EvDBGrid3D1->setColumns({{"CODIGO", "CÓDIGO"},
                             {"COD_FOR", "COD. FORN."},
                             {"FORNECEDOR"},
                             {"DATA_ENTRADA", "DT. ENTRADA"},
                             {"QTDE"},
                             {"N_NOTA", "N. NOTA"},
                             {"VALOR"}});
    EvDBGrid3D1->setDataSource(DataSource1);
    d->addWidget(EvDBGrid3D1, 2);
    DBGrid2 = named(new kit::ui::DBGrid(dados), "DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{"N_ENTRADA", "DOCUMENTO"},
                         {"COD_PRO", "COD. PROD."},
                         {"PRODUTO"},
                         {"QTDE"},
                         {"VALOR"},
                         {"COD_FOR", "COD. FORN."},
                         {"FORNECEDOR"},
                         {"DATA_ENTRADA", "DATA ENTRADA"},
                         {"DATA_MOVIMENTO", "DATA MOVIMENTO"},
                         {"CODIGO", "CÓDIGO"}});
    DBGrid2->setDataSource(DataSource2);
    d->addWidget(DBGrid2, 1);

    // The invoice data of the header under the cursor, to be read only.
    auto* nota = new QWidget(PageControl1);
    PageControl1->addTab(nota, "Dados da Nota");
    auto* n = new QGridLayout(nota);
    const std::pair<const char*, const char*> dadosNota[] = {
        {"NATUREZA DA OPERAÇÃO", "NAT_OPER"},     {"CFOP", "CFOP"},
        {"INSC.EST. SUB. TRIBUTÁRIO", "IEST"},    {"DATA DA EMISSÃO", "DTEMISSAO"},
        {"DATA DA SAIDA", "DTSAIDA"},             {"BASE DE CALC. ICMS", "BASEICMS"},
        {"VALOR DO ICMS", "VLICMS"},              {"BASE CALC. ICMS SUBST.", "BASEICMSSUB"},
        {"VL. ICMS SUBSTITUIÇÃO", "VLSUBS"},      {"VL. TOTAL DOS PROD.", "VLTOTAL"},
        {"VALOR DO FRETE", "VLFRETE"},            {"VALOR DO SEGURO", "VLSEGURO"},
        {"OUTRAS DESP. ACESS.", "ACESS"},         {"VALOR DO IPI", "VLIPI"},
        {"VALOR TOTAL DA NOTA", "VLNOTA"},        {"TRANSPORTADORA", "NOMETRANS"},
        {"FRETE POR CONTA DE?", "PORCONTA"},      {"PLACA", "PLACA"},
        {"UF", "UF"},                             {"CODIGO TRIBUTÁRIO", "CODTRIBU"},
        {"CLASSIFICAÇÃO FISCAL", "CLASSFISCAL"},
    };
    int i = 0;
    for (const auto& [rotulo, campo] : dadosNota) {
        auto* e = kit::ui::bound<kit::ui::DBEdit>(QStringLiteral("DBEdit_%1").arg(campo), DataSource1, campo, nota);
        e->setReadOnly(true);
        // Three fields to a row, each taking two grid rows, caption above value. Entry 7 gives 7 /
        // 3 = 2 and 7 % 3 = 1: caption in row 4, value in row 5, column 1.
        n->addWidget(new QLabel(rotulo, nota), (i / 3) * 2, i % 3);
        n->addWidget(e, (i / 3) * 2 + 1, i % 3);
        ++i;
    }

    kit::ui::onChange(Edit1, this, &TF_Pesqentrad::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Pesqentrad::Edit2Change);
    kit::ui::onChange(Edit3, this, &TF_Pesqentrad::Edit3Change);
    // Only the second date starts the period search; leaving the first does nothing, as the period
    // is not complete yet.
    kit::ui::onExit(MaskEdit2, this, &TF_Pesqentrad::MaskEdit2Exit);
    EvDBGrid3D1->onDblClick = [this] { kit::ui::guard([this] { EvDBGrid3D1DblClick(); }, this); };
}

void TF_Pesqentrad::FormShow()
{
    centerOnScreen();
    // FormClose leaves the queries closed, so the list has to be opened again at each show.
    porEstado();
}

// A quote is Tipo '1' without APROVADO, an approved one is Tipo '1' with 'OK', and an order is
// Tipo '2'; all three need an empty ID. MaskEdit2Exit repeats these conditions, so a change to a
// state belongs in both.
void TF_Pesqentrad::porEstado()
{
    Query1.close();
    Query1.clearSql();
    if (RadioButton1->isChecked()) Query1.addSql("Select * from ENTRADA Where Tipo = '1'and APROVADO IS NULL and ID IS NULL");
    else if (RadioButton2->isChecked())
        Query1.addSql("Select * from ENTRADA Where Tipo = '1'and APROVADO = 'OK'and ID IS NULL");
    else Query1.addSql("Select * from ENTRADA Where Tipo = '2'and ID IS NULL");
    // The order matters for the cursor: last() lands on the highest Codigo, and that row is what
    // closing the dialog would load.
    Query1.addSql("Order By Codigo");
    Query1.open();
    // The newest purchase under the cursor.
    Query1.last();
}

// Typed text and dates stay in their fields but no longer filter: the list goes back to the state
// alone.
void TF_Pesqentrad::RadioButtonClick() { porEstado(); }

// The column name becomes part of the SQL, so callers pass fixed names; the typed text goes in as
// the parameter N. No order is asked for and the cursor is not sent to the end, unlike in the
// other two searches.
void TF_Pesqentrad::porTexto(const QString& coluna, const QString& texto)
{
    Query1.close();
    Query1.clearSql();
    Query1.addSql("Select * From ENTRADA");
    QString estado;
    if (RadioButton1->isChecked()) estado = "WHERE TIPO = '1'and APROVADO IS NULL AND ID IS NULL AND ";
    else if (RadioButton2->isChecked()) estado = "WHERE TIPO = '1'and APROVADO = 'OK'AND ID IS NULL AND ";
    // By text, "Pedido" lists purchases of every state.
    else estado = "WHERE TIPO > '0'and ID IS NULL AND ";
    // The number is a key: it is matched as the digits it is written with.
    const QString alvo = coluna == QLatin1String("CODIGO") ? QStringLiteral("CAST(CODIGO AS VARCHAR(11))") : coluna;
    // Each state text ends in "AND ", so this condition must follow it directly.
    Query1.addSql(estado + QStringLiteral("UPPER(%1) LIKE :N").arg(alvo));
    // Matches anywhere in the value and in either case: "12" finds purchases 12, 112 and 1205.
    // Empty text gives "%%", which keeps each row whose column is not null.
    Query1.setParam("N", QLatin1Char('%') + kit::text::upper(texto) + QLatin1Char('%'));
    Query1.open();
}

// The fields do not combine: each passes its own text only, so typing a supplier drops a number
// typed before.
void TF_Pesqentrad::Edit1Change() { porTexto("CODIGO", Edit1->text()); }
void TF_Pesqentrad::Edit2Change() { porTexto("FORNECEDOR", Edit2->text()); }
void TF_Pesqentrad::Edit3Change() { porTexto("N_NOTA", Edit3->text()); }

void TF_Pesqentrad::MaskEdit2Exit()
{
    // With no dates at all no period is wanted, so passing through the field leaves the list
    // alone.
    if (MaskEdit1->isEmpty() && MaskEdit2->isEmpty()) return;
    const QDate de = MaskEdit1->date();
    const QDate ate = MaskEdit2->date();
    // Checked before Query1 is touched, so after the message the previous list is still there.
    if (!de.isValid() || !ate.isValid()) {
        kit::ui::prompts().message(kPeriodoInvalido);
        return;
    }
    Query1.close();
    Query1.clearSql();
    Query1.addSql("Select * from ENTRADA Where DATA_MOVIMENTO >= :DE and DATA_MOVIMENTO <= :ATE");
    if (RadioButton1->isChecked()) Query1.addSql("and Tipo = '1' and ID IS NULL and APROVADO IS NULL");
    else if (RadioButton2->isChecked()) Query1.addSql("and Tipo = '1' and APROVADO = 'OK' AND ID IS NULL");
    else Query1.addSql("and Tipo = '2' and ID IS NULL");
    Query1.addSql("Order By Codigo");
    Query1.setParam("DE", QVariant(de.startOfDay()));
    Query1.setParam("ATE", QVariant(ate.startOfDay()));
    Query1.open();
    Query1.last();
}

// Loading is left to FormClose, so a double click, Escape and the close box have the same result.
void TF_Pesqentrad::EvDBGrid3D1DblClick() { close(); }

void TF_Pesqentrad::FormClose()
{
    // Whatever closed the dialog, the purchase under the cursor is loaded;
    // an empty list loads nothing.
    if (Query1.active() && Query1.fetchedCount() > 0 && F_Entradad) {
        // The number is copied before the queries close, since the row cannot be read afterwards.
        // Both are closed before the purchase window starts loading.
        const int codigo = Query1.fieldByName("CODIGO").asInt();
        Query2.close();
        Query1.close();
        F_Entradad->CarregaCompra(codigo);
        return;
    }
    // Reached when the list is empty or not open, or when there is no purchase window to load
    // into.
    Query2.close();
    Query1.close();
}
