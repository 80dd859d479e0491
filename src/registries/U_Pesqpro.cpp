/*
 * Extends the product search by kind with changes to PRODUTOS, where LINHA serves as both kind and
 * state. Moving in the grid takes the registry along and decides whether deletion is enabled, and
 * the buttons act on the current row of Query1. A post or a deletion then fires its handler, which
 * commits in Ib_Query. FormShow starts that transaction if needed, and FormClose rolls back what
 * is still open.
 */
#include "registries/U_Pesqpro.h"

#include "data/Rights.h"
#include "data/Commit.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/U_Produto.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::Query;
using kit::ui::named;

TF_Pesqpro* F_Pesqpro = nullptr;

namespace {

// The LINHA of a deactivated product. It overwrites the former kind, "1" to "4", which is then not
// kept in LINHA; that is why reactivation has to ask for a kind.
const QString kInativo = QStringLiteral("5");

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeProdutos(true);
    d.transacaoPropria = true;
    return d;
}

// The grid getting the focus moves the registry as a click does.
class AoEntrar : public QObject {
public:
    // The watched widget is also the parent, so it deletes this filter with itself, and
    // eventFilter gets the widget back from parent() for the guard.
    AoEntrar(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) kit::ui::guard(f_, qobject_cast<QWidget*>(parent()));
        // The event is never consumed, so the grid still does its own focus handling.
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

TF_Pesqpro::TF_Pesqpro(QWidget* owner)
    : pesquisa::PesquisaPorLinha(owner, desenhoDaJanela(), true), Ib_Query(IBTransaction1)
{
    setObjectName("F_Pesqpro");

    // The dialog writes the kind (LINHA) of a product, and deletes one; the
    // other columns stay as the registry or other workstations left them.
    // Both go only while the product still has the kind the list showed: a
    // product deactivated or reactivated at another workstation meanwhile
    // is neither put back nor deleted. A deletion also needs every column
    // the list read to hold what it showed (see BitBtn4Click).
    Query1.setReadOnly(false);
    kit::db::UpdateSql u;
    u.refreshSql = "select * from PRODUTOS where CODIGO = :CODIGO";
    // "is not distinct from" also matches when both sides are null, where "=" would match no row
    // and a product without a kind could not be updated. If the list showed "2" and the row now
    // holds "5", nothing is updated.
    u.modifySql =
        "update PRODUTOS set LINHA = :LINHA where CODIGO = :OLD_CODIGO and LINHA is not distinct from :OLD_LINHA";
    Query1.setUpdateSql(u);
    Query1.afterPost = [this](Query&) { Query1AfterPost(); };
    Query1.afterDelete = [this](Query&) { Query1AfterDelete(); };

    // Takes the fourth button of the list, so this name depends on the order in which RadioButtons
    // is filled.
    RadioButton8 = RadioButtons.at(3);
    RadioButton8->setObjectName("RadioButton8");

    // The cast is unchecked and holds only while the dialog's layout is a QVBoxLayout.
    auto* raiz = static_cast<QVBoxLayout*>(layout());
    CheckBox1 = named<QCheckBox>("CheckBox1", GroupBox1, QStringLiteral("Listar Produtos Inativos"));
    GroupBox1->layout()->addWidget(CheckBox1);

    Panel3 = named<QGroupBox>("Panel3", this);
    auto* reativa = new QHBoxLayout(Panel3);
    RadioButton9 = named<QRadioButton>("RadioButton9", Panel3, QStringLiteral("Materia Prima"));
    RadioButton10 = named<QRadioButton>("RadioButton10", Panel3, QStringLiteral("Produto Revenda"));
    RadioButton11 = named<QRadioButton>("RadioButton11", Panel3, QStringLiteral("Serviços"));
    RadioButton12 = named<QRadioButton>("RadioButton12", Panel3, QStringLiteral("Mão de Obra"));
    for (QRadioButton* b : {RadioButton9, RadioButton10, RadioButton11, RadioButton12}) reativa->addWidget(b);
    BitBtn3 = named<QPushButton>("BitBtn3", Panel3, QStringLiteral("Ativar"));
    Button1 = named<QPushButton>("Button1", Panel3, QStringLiteral("X"));
    reativa->addWidget(BitBtn3);
    reativa->addWidget(Button1);
    BitBtn3->setEnabled(false);
    Panel3->setVisible(false);
    raiz->addWidget(Panel3);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = named<QPushButton>("BitBtn1", this, QStringLiteral("Desativar"));
    BitBtn4 = named<QPushButton>("BitBtn4", this, QStringLiteral("Exclusão Definitiva"));
    BitBtn2 = named<QPushButton>("BitBtn2", this, QStringLiteral("&Sair"));
    BitBtn4->setEnabled(false);
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn2}) {
        // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of these
        // three, deletion included.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    for (QRadioButton* b : {RadioButton9, RadioButton10, RadioButton11, RadioButton12})
        aoMarcar(b, [this] { RadioButton9Click(); });
    kit::ui::onClick(CheckBox1, this, &TF_Pesqpro::CheckBox1Click);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqpro::BitBtn1Click);
    kit::ui::onClick(BitBtn3, this, &TF_Pesqpro::BitBtn3Click);
    kit::ui::onClick(Button1, this, &TF_Pesqpro::Button1Click);
    kit::ui::onClick(BitBtn4, this, &TF_Pesqpro::BitBtn4Click);
    kit::ui::onClick(BitBtn2, this, &TF_Pesqpro::BitBtn2Click);
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    new AoEntrar(DBGrid1, [this] { DBGrid1CellClick(); });
}

TF_Pesqpro::~TF_Pesqpro()
{
    if (F_Pesqpro == this) F_Pesqpro = nullptr;
}

QString TF_Pesqpro::tipoSelecionado() const { return linhaMarcada(); }

// The check box outranks the kind buttons: ticked, the filter is "5" whichever kind is marked.
// Unticked with no kind marked, it is empty.
QString TF_Pesqpro::linhaDoFiltro() const { return CheckBox1->isChecked() ? kInativo : tipoSelecionado(); }

// ---------------------------------------------------------------------------
// Show and close

void TF_Pesqpro::FormShow()
{
    if (!Ib_Query.active()) Ib_Query.start();
    pesquisa::PesquisaPorLinha::FormShow();
    // The list keeps to the registry's kind.
    const QString tipo = F_Produto ? F_Produto->tipoSelecionado() : QString();
    QRadioButton* const botoes[] = {RadioButton4, RadioButton5, RadioButton6, RadioButton7};
    for (int i = 0; i < 4; ++i) {
        // Kind "2" matches at i = 1, so RadioButton5 alone is enabled and gets marked. An empty
        // kind, as when there is no registry window, disables all four.
        const bool doRegistro = tipo == QString::number(i + 1);
        botoes[i]->setEnabled(doRegistro);
        if (doRegistro) botoes[i]->setChecked(true);
    }
    const bool master = rights::UsuarioMaster();
    BitBtn1->setVisible(master);
    CheckBox1->setVisible(master);
    Edit1->setFocus();
}

void TF_Pesqpro::devolve(const QVariant& chave)
{
    if (!F_Produto) return;
    // The kind comes from this dialog's row, not from the registry's query, and is applied last,
    // after the registry has loaded its lists and picture.
    const QString linha = Query1.fieldByName("LINHA").asString();
    localiza(&F_Produto->Query1, "CODIGO", chave);
    F_Produto->CarregaDaLinha();
    F_Produto->MostraImagem();
    // A deactivated product selects no kind.
    F_Produto->selecionaTipo(linha);
}

void TF_Pesqpro::FormClose()
{
    pesquisa::PesquisaPorLinha::FormClose();
    // Posts and deletions commit in their own handlers, so this ends the transaction and drops
    // only what was not committed.
    if (Ib_Query.active()) Ib_Query.rollback();
}

// ---------------------------------------------------------------------------
// The list

void TF_Pesqpro::CheckBox1Click()
{
    // Unticking the box with no kind marked leaves the list as it is.
    if (CheckBox1->isChecked()) abreLinha(kInativo);
    else if (!tipoSelecionado().isEmpty()) abreLinha(tipoSelecionado());
}

// Gives the LINHA of the current row, or an empty string without one. Empty differs from kInativo,
// so BitBtn3Click and BitBtn4Click stop on an empty list by that comparison alone. BitBtn1Click
// tests for a row itself, as empty would pass there for an active product.
QString TF_Pesqpro::linhaAtual()
{
    if (!Query1.active() || Query1.recNo() < 1) return {};
    return Query1.fieldByName("LINHA").asString();
}

void TF_Pesqpro::DBGrid1CellClick()
{
    if (!Query1.active() || Query1.recNo() < 1) {
        BitBtn4->setEnabled(false);
        return;
    }
    if (F_Produto) localiza(&F_Produto->Query1, "Codigo", Query1.fieldByName("CODIGO").value());
    // Deletion is open to deactivated products only; this is worked out again at each move, as the
    // list can change under the cursor.
    BitBtn4->setEnabled(linhaAtual() == kInativo);
}

// ---------------------------------------------------------------------------
// Deactivation, reactivation and deletion

template <class F>
void TF_Pesqpro::grava(F muda)
{
    // Editing starts outside the try: if it fails, there is no edit to cancel and the error goes
    // straight to the caller.
    Query1.edit();
    try {
        muda();
        Query1.post();
    } catch (...) {
        // Cancelling before the rethrow keeps a refused post from leaving the row in editing with
        // the new kind in it.
        Query1.cancel();
        throw;
    }
    Query1.refresh();
}

// One button with two jobs. On an active product it asks and writes "5" at once; on a deactivated
// one it only opens Panel3, and nothing is written until BitBtn3Click.
void TF_Pesqpro::BitBtn1Click()
{
    if (!Query1.active() || Query1.recNo() < 1) return;
    if (linhaAtual() != kInativo) {
        if (!kit::ui::prompts().confirm(kConfirmaDesativar)) return;
        grava([this] { Query1.fieldByName("LINHA").setString(kInativo); });
        return;
    }
    if (!kit::ui::prompts().confirm(kAbrirReativacao)) return;
    Panel3->setVisible(true);
    // Enabled before a kind is picked, so BitBtn3Click has to answer the case of none marked.
    BitBtn3->setEnabled(true);
}

void TF_Pesqpro::RadioButton9Click() { BitBtn3->setEnabled(true); }

void TF_Pesqpro::desmarcaReativacao()
{
    for (QRadioButton* b : {RadioButton9, RadioButton10, RadioButton11, RadioButton12}) {
        // Qt does not let the marked button of an exclusive group be unmarked, so exclusivity is
        // lifted for the change and then restored.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    BitBtn3->setEnabled(false);
    Panel3->setVisible(false);
}

void TF_Pesqpro::BitBtn3Click()
{
    QString tipo;
    if (RadioButton9->isChecked()) tipo = QStringLiteral("1");
    else if (RadioButton10->isChecked()) tipo = QStringLiteral("2");
    else if (RadioButton11->isChecked()) tipo = QStringLiteral("3");
    else if (RadioButton12->isChecked()) tipo = QStringLiteral("4");
    if (tipo.isEmpty()) {
        kit::ui::prompts().message(kNenhumTipoMarcado);
        return;
    }
    // Panel3 stays open while the cursor moves, so the current row may by now be an active
    // product, whose kind must not be overwritten here.
    if (linhaAtual() != kInativo) return;
    if (!kit::ui::prompts().confirm(kConfirmaReativacao)) return;
    grava([this, tipo] { Query1.fieldByName("LINHA").setString(tipo); });
    // Skipped when grava throws, so the panel and the marked kind remain for another try.
    desmarcaReativacao();
}

void TF_Pesqpro::Button1Click() { desmarcaReativacao(); }

void TF_Pesqpro::BitBtn4Click()
{
    // Checked again here, not left to the button's enabled state, which dates from the last grid
    // event.
    if (linhaAtual() != kInativo) return;
    if (!kit::ui::prompts().confirm(kConfirmaExclusaoDefinitiva)) return;
    // Sales items keep the code of what they sold: such a product stays.
    if (produto::temItemDeVenda(Ib_Query, Query1.fieldByName("CODIGO").asInteger())) {
        kit::ui::prompts().message(kProdutoComDependente);
        return;
    }
    // The product goes only as the list shows it: changed at another
    // workstation since, it is told and shown as it stands now.
    QStringList comoLido{QStringLiteral("CODIGO = :OLD_CODIGO")};
    for (int i = 0; i < Query1.fieldCount(); ++i) {
        const kit::db::Field& f = Query1.field(i);
        // CODIGO already heads the list and is left out here, whatever its case; fields with a
        // negative index are left out too.
        if (f.index() < 0 || f.name().compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0) continue;
        comoLido << kit::db::stillHolds(f.name(), f.type() == kit::db::FieldType::DateTime);
    }
    // Built anew for each deletion, as its tests come from the fields of the open query. With
    // CODIGO, DESCRICAO and LINHA it holds the CODIGO test and one test for each of the other two,
    // joined by "and", so a single changed column is enough to stop the deletion.
    Query1.updateSql().deleteSql = "delete from PRODUTOS where " + comoLido.join(QLatin1String(" and "));
    try {
        Query1.del();
    } catch (const kit::db::RowChangedElsewhere&) {
        // Brings the registry and the delete button in line with the row as it now stands before
        // the error goes on to the caller; other errors pass without this step.
        DBGrid1CellClick();
        throw;
    }
    // The deleted row is gone, so the registry and the button must follow the row now under the
    // cursor, or the button is disabled if none is left.
    DBGrid1CellClick();
}

void TF_Pesqpro::BitBtn2Click()
{
    // Done before close(), so that whatever closing reads from Query1 is read after the refresh;
    // an empty list has no row to refresh.
    if (Query1.active() && Query1.recNo() > 0) Query1.refresh();
    close();
}

// A retaining commit makes the change permanent but keeps the transaction open, so the list stays
// in use until FormClose ends it.
void TF_Pesqpro::Query1AfterPost() { data::commitRetainingOrWarn(Ib_Query, data::kErroGravacao); }

void TF_Pesqpro::Query1AfterDelete() { data::commitRetainingOrWarn(Ib_Query, data::kErroGravacao); }
