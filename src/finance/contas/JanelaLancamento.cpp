/*
 * Provides an entry window for posting an amount to an account, with the caption, the second
 * list's label and its query taken from a Desenho. Showing the window fills both lists and
 * prepares the fields; confirming gathers them into a Tela, checks it, asks the user and posts it
 * within one data::Operacao. The checks, the question and the posting go through valida,
 * confirmacao and lanca. CamposLancamento holds pointers to the input controls, so opening and
 * clearing them is written once.
 */
#include "finance/contas/JanelaLancamento.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/Listas.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

JanelaLancamento::JanelaLancamento(QWidget* owner, const Desenho& desenho) : kit::ui::Form(owner)
{
    setCaption(desenho.legenda);
    // Both lists are read through one transaction whose end action is rollback, as reading them
    // leaves nothing to keep.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas, &Qy_Plano});
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));
    Qy_Plano.setSql(desenho.consultaPlano);

    Label1 = named<QLabel>("Label1", this, "Conta:");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    Label2 = named<QLabel>("Label2", this, desenho.rotuloPlano);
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
    // Fills BitBtn1 and BitBtn2, so it has to come before the layout, the tab order and the click
    // handlers that use them.
    CamposLancamento::montaBotoes(this, BitBtn1, BitBtn2);

    using namespace kit::ui::layout;
    set(this, column({
                  form({field(Label1, DBLookupComboBox1), field(Label2, DBLookupComboBox2)}),
                  row({field(Label3, MaskEdit1), field(Label4, RealEdit1), field(Label5, Edit1), stretch()}),
                  column({Label6, Edit2}),
                  buttons({BitBtn1, BitBtn2}),
              }));
    // The calls form a chain in which every control is placed after the one before it, so their
    // sequence matters.
    setTabOrder(DBLookupComboBox1, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, MaskEdit1);
    setTabOrder(MaskEdit1, RealEdit1);
    setTabOrder(RealEdit1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // Enter moves on, inside the amount too; Up and Down stay the controls'.
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(BitBtn1, this, &JanelaLancamento::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &JanelaLancamento::BitBtn2Click);
    kit::ui::onExit(DBLookupComboBox1, this, &JanelaLancamento::DBLookupComboBox1Exit);
}

JanelaLancamento::~JanelaLancamento() = default;

// The question is put just for an amount above the ceiling; otherwise the || ends early and the
// answer is true without a prompt.
bool valorConfirmado(double valor)
{
    return !lancamentos::acimaDoTeto(valor) || kit::ui::prompts().confirm(lancamentos::perguntaAcimaDoTeto(valor));
}

// const because the pointers stay the same while the controls behind them change. A user with a
// locked date keeps today's date, set here before the field is disabled.
void CamposLancamento::abre() const
{
    data->setDate(kit::ui::today());
    if (rights::DataTravada()) data->setEnabled(false);
    conta->setFocus();
}

// The date returns to today instead of going blank, which also suits a locked field: setDate works
// on a disabled control that the user could not refill.
void CamposLancamento::limpa() const
{
    conta->setCurrentIndex(-1);
    plano->setCurrentIndex(-1);
    valor->setValue(0);
    data->setDate(kit::ui::today());
    documento->clear();
    historico->clear();
}

// The buttons are returned through the two references. Confirm starts disabled, and Enter is kept
// from triggering either button as an automatic default.
void CamposLancamento::montaBotoes(QWidget* janela, QPushButton*& confirma, QPushButton*& sair)
{
    confirma = named<QPushButton>("BitBtn1", janela, "&Confirma");
    sair = named<QPushButton>("BitBtn2", janela, "&Sair");
    for (QPushButton* b : {confirma, sair}) b->setAutoDefault(false);
    confirma->setEnabled(false);
}

// The controls are matched by position. The two combo boxes share a type, as do the two line
// edits, so a swapped pair would compile and mix up the fields.
CamposLancamento JanelaLancamento::campos() const
{
    return {DBLookupComboBox1, DBLookupComboBox2, MaskEdit1, RealEdit1, Edit1, Edit2};
}

void JanelaLancamento::FormShow()
{
    carregaListas();
    campos().abre();
}

// The queries are closed before the transaction they read through is rolled back.
void JanelaLancamento::FormClose()
{
    Qy_Contas.close();
    Qy_Plano.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void JanelaLancamento::carregaListas()
{
    listas::preencheContas(Qy_Contas, DBLookupComboBox1);
    listas::preenchePlano(Qy_Plano, DBLookupComboBox2);
}

// Leaving the account list is enough to enable the button, chosen account or not; BitBtn1Click
// does the checking.
void JanelaLancamento::DBLookupComboBox1Exit() { BitBtn1->setEnabled(true); }

void JanelaLancamento::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    // What the screen shows, never a row a list merely stands on.
    Tela t;
    t.conta = DBLookupComboBox1->currentIndex() < 0 ? QString() : DBLookupComboBox1->currentData().toString();
    // The code is found from the description on display; with no choice made it stays empty, which
    // the focus choice below relies on.
    t.plcon = DBLookupComboBox2->currentIndex() < 0 ? QString() : listas::plconPorDescricao(Qy_Plano, DBLookupComboBox2->currentText());
    t.valor = RealEdit1->value();
    t.data = MaskEdit1->date();
    t.documento = Edit1->text();
    t.historico = Edit2->text();
    // Both checks report by throwing Recusa. The handler shows its text and picks the field by
    // testing in order: with an account chosen and no expense, the focus goes to the second list,
    // and with both present it goes to the amount.
    try {
        valida(t);
        // Beyond what the columns keep is refused, never asked.
        lancamentos::validaValor(t.valor);
    } catch (const data::Recusa& r) {
        prompts.message(r.text());
        if (t.conta.isEmpty()) DBLookupComboBox1->setFocus();
        else if (t.plcon.isEmpty()) DBLookupComboBox2->setFocus();
        else RealEdit1->setFocus();
        return;
    }
    // A blank date gets the request to fill it in, while an unreadable one is quoted back as
    // typed.
    if (!t.data.isValid()) {
        prompts.message(MaskEdit1->isEmpty() ? kInformeData
                                             : QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        if (MaskEdit1->isEnabled()) MaskEdit1->setFocus();
        return;
    }
    // A large amount brings two questions, this one and the general confirmation. Both are
    // answered before the Operacao begins, so no write waits for the user, and a refusal keeps the
    // entries.
    if (!valorConfirmado(t.valor)) {
        RealEdit1->setFocus();
        return;
    }
    if (!prompts.confirm(confirmacao())) return;
    {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        // An exception from here skips conclui and the clearing below, so the user finds the
        // entries still on screen.
        lanca(op.transacao(), t);
        op.conclui();
    }
    campos().limpa();
}

void JanelaLancamento::BitBtn2Click() { close(); }
