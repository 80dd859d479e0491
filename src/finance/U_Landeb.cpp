/*
 * Takes a debit from the screen and hands it to debitos::lancaDebito. FormShow loads the account
 * and expense lists and sets today's date; BitBtn1Click gathers the controls into a Debito, has it
 * validated, checks the date, asks for confirmation, writes inside a data::Operacao and then
 * empties the screen. The list queries and the posting share IBTransaction1, which FormClose rolls
 * back if it is still active.
 */
#include "finance/U_Landeb.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/U_DM.h"
#include "finance/Debitos.h"
#include "finance/Lancamentos.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Landeb* F_Landeb = nullptr;

namespace {
// The position of the rights string that locks the date for non-masters.
constexpr int kPosicaoData = 134;
}  // namespace

TF_Landeb::TF_Landeb(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Lançamento de Débitos"));
    kit::db::Connection* db = &DM->IBDatabase1;
    IBTransaction1.setDatabase(db);
    // Reads see what others have committed, and a lock conflict fails at once instead of leaving
    // the window waiting.
    IBTransaction1.setParams({"read_committed", "rec_version", "nowait"});
    IBTransaction1.setDefaultAction(kit::db::EndAction::Rollback);
    for (kit::db::Query* q : {&Qy_Contas, &Qy_Despesa}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
        q->setReadOnly(true);
    }
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));
    Qy_Despesa.setSql(QStringLiteral("Select * from TABDES Order By Descri"));

    Label1 = named<QLabel>("Label1", this, "Conta:");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    Label2 = named<QLabel>("Label2", this, "Despesa:");
    DBLookupComboBox2 = named<QComboBox>("DBLookupComboBox2", this);
    Label3 = named<QLabel>("Label3", this, "Data:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label4 = named<QLabel>("Label4", this, "Valor:");
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(10);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);
    Label5 = named<QLabel>("Label5", this, "Doc.:");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(10);   // NUMD
    Label6 = named<QLabel>("Label6", this, "Histórico");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(50);   // HIST, HIST1
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    // DBLookupComboBox1Exit enables it, so the user has to pass through the account list first.
    BitBtn1->setEnabled(false);

    using namespace kit::ui::layout;
    set(this, column({
                  form({field(Label1, DBLookupComboBox1), field(Label2, DBLookupComboBox2)}),
                  row({field(Label3, MaskEdit1), field(Label4, RealEdit1), field(Label5, Edit1), stretch()}),
                  column({Label6, Edit2}),
                  buttons({BitBtn1, BitBtn2}),
              }));
    setTabOrder(DBLookupComboBox1, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, MaskEdit1);
    setTabOrder(MaskEdit1, RealEdit1);
    setTabOrder(RealEdit1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // Enter moves on, inside the amount too; Up and Down stay the controls'.
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(BitBtn1, this, &TF_Landeb::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Landeb::BitBtn2Click);
    kit::ui::onExit(DBLookupComboBox1, this, &TF_Landeb::DBLookupComboBox1Exit);
}

TF_Landeb::~TF_Landeb() = default;

void TF_Landeb::FormShow()
{
    carregaListas();
    MaskEdit1->setDate(kit::ui::today());
    // Such a user posts only on today's date.
    if (rights::PosicaoLiberada(kPosicaoData) && !rights::UsuarioMaster()) MaskEdit1->setEnabled(false);
    DBLookupComboBox1->setFocus();
}

// The queries are closed before the transaction they read in is ended.
void TF_Landeb::FormClose()
{
    Qy_Contas.close();
    Qy_Despesa.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Both queries are reopened each time, so accounts and expenses added since the last showing
// appear. Clearing the boxes first keeps a second showing from doubling the items.
void TF_Landeb::carregaListas()
{
    Qy_Contas.close();
    Qy_Contas.open();
    DBLookupComboBox1->clear();
    for (Qy_Contas.first(); !Qy_Contas.eof(); Qy_Contas.next()) {
        // The code is stored as the item's data as well as shown: account 12 named Banco reads "12
        // Banco", while BitBtn1Click gets back just 12.
        const QString conta = Qy_Contas.fieldByName("CONTA").asString();
        DBLookupComboBox1->addItem(conta + QStringLiteral("  ") + Qy_Contas.fieldByName("DESCRI").asString(), conta);
    }
    Qy_Despesa.close();
    Qy_Despesa.open();
    DBLookupComboBox2->clear();
    for (Qy_Despesa.first(); !Qy_Despesa.eof(); Qy_Despesa.next())
        DBLookupComboBox2->addItem(Qy_Despesa.fieldByName("DESCRI").asString());
    // Nothing is shown until the user chooses.
    DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox2->setCurrentIndex(-1);
}

// Walks Qy_Despesa from its first row, so the query must still be open from carregaListas, and its
// cursor is moved. Expenses sharing a description resolve to the one that comes first in the list.
// An empty result means that no row matched.
QString TF_Landeb::plconDaDespesa(const QString& descricao)
{
    for (Qy_Despesa.first(); !Qy_Despesa.eof(); Qy_Despesa.next())
        if (Qy_Despesa.fieldByName("DESCRI").asString() == descricao) return Qy_Despesa.fieldByName("PLCON").asString();
    return {};
}

// Leaving the list is enough, even with nothing chosen; the missing account is caught by the
// checks in BitBtn1Click.
void TF_Landeb::DBLookupComboBox1Exit() { BitBtn1->setEnabled(true); }

// Puts back the state FormShow starts from without reading the lists again. The confirm button is
// left as it is.
void TF_Landeb::limpa()
{
    DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox2->setCurrentIndex(-1);
    RealEdit1->setValue(0);
    MaskEdit1->setDate(kit::ui::today());
    Edit1->clear();
    Edit2->clear();
}

void TF_Landeb::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    // What the screen shows, never a row a list merely stands on.
    debitos::Debito d;
    // An index below 0 means no choice and is passed on as an empty code, which the catch block
    // below uses to find the control to focus.
    d.conta = DBLookupComboBox1->currentIndex() < 0 ? QString() : DBLookupComboBox1->currentData().toString();
    d.plcon = DBLookupComboBox2->currentIndex() < 0 ? QString() : plconDaDespesa(DBLookupComboBox2->currentText());
    d.valor = RealEdit1->value();
    d.data = MaskEdit1->date();
    d.documento = Edit1->text();
    d.historico = Edit2->text();
    try {
        // A refusal arrives as a data::Recusa carrying the text to show. Focus goes to the first
        // missing choice, account before expense, and to the amount when both are present.
        debitos::valida(d);
    } catch (const data::Recusa& r) {
        prompts.message(r.text());
        if (d.conta.isEmpty()) DBLookupComboBox1->setFocus();
        else if (d.plcon.isEmpty()) DBLookupComboBox2->setFocus();
        else RealEdit1->setFocus();
        return;
    }
    // The date is tested here, after valida, so a missing account, expense or amount is reported
    // first.
    if (!d.data.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        // For a user whose date is locked the field is disabled and cannot take the focus.
        if (MaskEdit1->isEnabled()) MaskEdit1->setFocus();
        return;
    }
    if (!prompts.confirm(debitos::kConfirma)) return;
    {
        // The block ends the operation before the screen is emptied. If lancaDebito or conclui
        // throws, limpa is not reached and the entries stay for another try.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        debitos::lancaDebito(op.transacao(), d);
        op.conclui();
    }
    limpa();
}

void TF_Landeb::BitBtn2Click() { close(); }
