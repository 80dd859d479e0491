/*
 * Selects measurement orders, lists them, prints them and changes their printed mark. "Processar"
 * turns the filters into the SQL of Qy_Ordmed, and the later steps work on that result: a double
 * click switches one order, while "Imprimir" collects the codes, previews them and marks them.
 * After either change reabre() runs the same query again, so the list shows what the database now
 * holds. The three queries share IBTransaction1, which also reads the printouts' data and is
 * handed to the marking operations.
 */
#include "operations/U_Impmed.h"

#include "data/Ligacao.h"
#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Medicao.h"
#include "operations/U_Impmed1.h"
#include "operations/U_Impmed2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Impmed* F_Impmed = nullptr;

TF_Impmed::TF_Impmed(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Relação da Ordem de Medição"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Ordmed, &Qy_Medidor, &Qy_Vendedor});
    Qy_Medidor.setSql(QStringLiteral("Select * from FUNCIONARIOS Where SETOR = '6' Order By NOME"));
    Qy_Vendedor.setSql(QStringLiteral("Select * from FUNCIONARIOS Where SETOR = '1' Order By NOME"));

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Não Impresso");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Impresso");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Todos");
    // Radio buttons under one parent exclude one another by default. The two groups keep the
    // printed-state choice independent of the layout choice further down.
    auto* g1 = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) g1->addButton(r);
    RadioButton1->setChecked(true);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Medidor");
    CheckBox2 = named<QCheckBox>("CheckBox2", this, "Vendedor");
    Ds_Medidor = new kit::ui::DataSource(this, &Qy_Medidor);
    Ds_Vendedor = new kit::ui::DataSource(this, &Qy_Vendedor);
    Ds_Ordmed = new kit::ui::DataSource(this, &Qy_Ordmed);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setDataSource(Ds_Medidor);
    DBGrid1->setColumns({{"NOME", "NOME"}});
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    DBGrid2->setDataSource(Ds_Vendedor);
    DBGrid2->setColumns({{"NOME", "NOME"}});
    DBGrid3 = named<kit::ui::DBGrid>("DBGrid3", this);
    DBGrid3->setDataSource(Ds_Ordmed);
    // This column is built apart from the others because it needs its own alignment.
    kit::ui::GridColumn ie("IE", "IE");
    ie.alignment = Qt::AlignCenter;
    DBGrid3->setColumns({ie, {"DTMARC", "PREVISÃO"}, {"NOMCLI", "CLIENTE"}, {"NOMEDI", "MEDIDOR"}, {"OBS", "OBS."}});
    DBGrid3->setAlternatingRowColors(true);
    for (kit::ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3}) {
        g->setReadOnly(true);
        g->setRowSelect(true);
    }
    DBGrid3->onDblClick = [this] { DBGrid3DblClick(); };
    RadioButton4 = named<QRadioButton>("RadioButton4", this, "Impresso em folhas separadas");
    RadioButton5 = named<QRadioButton>("RadioButton5", this, "Impresso em relatório contínuo");
    auto* g2 = new QButtonGroup(this);
    g2->addButton(RadioButton4);
    g2->addButton(RadioButton5);
    RadioButton4->setChecked(true);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Processar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Imprimir");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Sair");
    // In a dialog an auto-default button answers Enter, the key that is given to
    // setKeyPreviewMoves() below.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field("Previsão:", MaskEdit1), field("Até", MaskEdit2), RadioButton1, RadioButton2, RadioButton3,
                       stretch()}),
                  row({column({CheckBox1, grow(DBGrid1)}), column({CheckBox2, grow(DBGrid2)})}),
                  buttons({BitBtn1}),
                  grow(DBGrid3, 2),
                  row({RadioButton4, RadioButton5, stretch(), BitBtn2, BitBtn3}),
              }));
    resize(760, 600);
    setKeyPreviewMoves(KeyMoves::Enter);
    kit::ui::onClick(BitBtn1, this, &TF_Impmed::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Impmed::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Impmed::BitBtn3Click);
}

TF_Impmed::~TF_Impmed() = default;

// Opens just the two filter lists. Qy_Ordmed stays closed until "Processar" gives it its SQL,
// which is why the methods using the result test active().
void TF_Impmed::FormShow()
{
    Qy_Medidor.open();
    Qy_Vendedor.open();
}

void TF_Impmed::FormClose()
{
    // The queries are closed before the transaction they read in is ended.
    for (kit::db::Query* q : {&Qy_Ordmed, &Qy_Medidor, &Qy_Vendedor}) q->close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Runs the last selection again with its SQL and parameters, so "Processar" must have run before.
// A code of 0 asks for no particular row. The list then goes to its last row, as it does when the
// order no longer matches the filter, for instance one just marked while "Não Impresso" was
// selected.
void TF_Impmed::reabre(qint64 posicionaEm)
{
    Qy_Ordmed.close();
    Qy_Ordmed.open();
    if (!posicionaEm || !Qy_Ordmed.locate("CODIGO", posicionaEm)) Qy_Ordmed.last();
}

void TF_Impmed::BitBtn1Click()
{
    const QDate de = MaskEdit1->date(), ate = MaskEdit2->date();
    // The first invalid date stops the processing with its own message and takes the focus; the
    // list shown so far stays untouched.
    for (const auto& [campo, rotulo] : {std::pair{MaskEdit1, "Previsão"}, std::pair{MaskEdit2, "Até"}})
        if (!campo->date().isValid()) {
            kit::ui::prompts().message(medicao::dataInvalida(QString::fromUtf8(rotulo)));
            campo->setFocus();
            return;
        }
    medicao::Selecao s;
    s.de = de;
    s.ate = ate;
    // A ticked box narrows the search by the row its grid stands on. With an empty grid there is
    // no row to read, and the filter is left unset.
    if (CheckBox1->isChecked() && !Qy_Medidor.isEmpty()) s.codmed = Qy_Medidor.fieldByName("CODIGO").asInt();
    if (CheckBox2->isChecked() && !Qy_Vendedor.isEmpty()) s.codven = Qy_Vendedor.fieldByName("CODIGO").asInt();
    s.impressao = RadioButton1->isChecked()   ? medicao::Impressao::NaoImpresso
                  : RadioButton2->isChecked() ? medicao::Impressao::Impresso
                                              : medicao::Impressao::Todos;
    const medicao::Consulta c = medicao::consulta(s);
    // The old result is closed before the query receives new SQL and parameters.
    Qy_Ordmed.close();
    Qy_Ordmed.setSql(c.sql);
    for (auto it = c.params.begin(); it != c.params.end(); ++it) Qy_Ordmed.setParam(it.key(), it.value());
    Qy_Ordmed.open();
    Qy_Ordmed.last();
    // Kept for the printout heading. Dates edited afterwards without a new "Processar" do not
    // change it, so the heading matches the list.
    de_ = de;
    ate_ = ate;
}

// Returns the codes in list order, or an empty vector before the first "Processar". The walk moves
// the grid's own cursor and leaves it past the last row, so the caller has to position it again.
std::vector<qint64> TF_Impmed::resultado()
{
    std::vector<qint64> r;
    if (!Qy_Ordmed.active()) return r;
    for (Qy_Ordmed.first(); !Qy_Ordmed.eof(); Qy_Ordmed.next()) r.push_back(Qy_Ordmed.fieldByName("CODIGO").asInteger());
    return r;
}

void TF_Impmed::DBGrid3DblClick()
{
    if (!Qy_Ordmed.active() || Qy_Ordmed.isEmpty()) return;
    // Code and mark are copied now because reabre() closes the query they come from. The mark
    // stays a QVariant, so a null reaches alternaImpresso() as null and not as an empty text.
    const qint64 codigo = Qy_Ordmed.fieldByName("CODIGO").asInteger();
    const QVariant mostrado = Qy_Ordmed.fieldByName("IE").value();
    // The mark goes from the state the list shows; switched or deleted
    // elsewhere meanwhile, nothing is written and the list is read again.
    if (data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
                medicao::alternaImpresso(op.transacao(), codigo, mostrado);
                // Reached when the switch did not throw. The list is read again by one of the two
                // reabre() calls below, which return to this order if it is still listed.
                op.conclui();
            },
            [&] { reabre(codigo); }))
        reabre(codigo);
}

void TF_Impmed::BitBtn2Click()
{
    const std::vector<qint64> codigos = resultado();
    if (codigos.empty()) {
        kit::ui::prompts().message(medicao::kSemDados);
        return;
    }
    // Reads the orders afresh by code into memory, so the preview depends on neither the grid nor
    // its cursor. The period is valid here, since a non-empty result means "Processar" has
    // accepted both dates.
    const std::vector<impmed::Ficha> f = impmed::fichas(IBTransaction1, codigos);
    if (RadioButton4->isChecked())
        impmed::imprimeFolhas(this, f, de_, ate_);
    else
        impmed::imprimeRelacao(this, f, de_, ate_);
    // Marked once the preview has closed, printed from it or not.
    {
        // Marks the codes that were listed. The braces end the operation before the list is read
        // again.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        medicao::marcaImpressos(op.transacao(), codigos);
        op.conclui();
    }
    // resultado() left the cursor at the end and the marks have changed, so the list is reloaded
    // without looking for an order.
    reabre(0);
}

void TF_Impmed::BitBtn3Click() { close(); }
