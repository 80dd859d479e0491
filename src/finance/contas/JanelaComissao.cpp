/*
 * Runs the window that finds a payee by code, shows its balance and pays it through
 * comissoes::paga. Leaving the code field looks the payee up and fills codigo_, which the confirm
 * handler requires; editing the code empties it again. Ticking the first check box opens a
 * password panel, and leaving the password field settles the release through liberaExtraCaixa.
 * emCurso_ is shared by the handlers so that check boxes changed by the program do not ask for the
 * password. The lists, lookups and the payment all use IBTransaction1.
 */
#include "finance/contas/JanelaComissao.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "finance/contas/Listas.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/Liberacoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using kit::ui::named;

// The Favorecido is kept by reference and must outlive the window, as the static ones from
// vendedor() and arquiteto() do.
JanelaComissao::JanelaComissao(QWidget* owner, const comissoes::Favorecido& favorecido)
    : kit::ui::Form(owner), favorecido_(favorecido)
{
    setCaption(favorecido.legenda);
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas, &Qy_Despesa});
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));
    Qy_Despesa.setSql(QStringLiteral("Select * from Tabdes Order By Descri"));

    // The order is fixed: dispoe and ligaControles use the control pointers, which have no value
    // until criaControles has run.
    criaControles();
    dispoe();
    ligaControles();
}

// The controls, with the payee's captions.
void JanelaComissao::criaControles()
{
    Label1 = named<QLabel>("Label1", this, favorecido_.rotulo);
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(11);   // CODVEN
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    // Without a focus policy, a click on the search button does not itself take the focus from
    // Edit1, so it does not set off the lookup of a half-typed code.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label9 = named<QLabel>("Label9", this);
    Label10 = named<QLabel>("Label10", this);
    Label2 = named<QLabel>("Label2", this, "Conta:");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    Label3 = named<QLabel>("Label3", this, "Despesa:");
    DBLookupComboBox2 = named<QComboBox>("DBLookupComboBox2", this);
    Label4 = named<QLabel>("Label4", this, "Data:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label5 = named<QLabel>("Label5", this, "Valor:");
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(10);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);
    Label6 = named<QLabel>("Label6", this, "Doc.:");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(10);   // NUMD
    Label7 = named<QLabel>("Label7", this, "Histórico");
    Edit3 = named<QLineEdit>("Edit3", this);
    Edit3->setMaxLength(debitos::kLarguraHistorico);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Extra Caixa");
    CheckBox2 = named<QCheckBox>("CheckBox2", this, favorecido_.caixaCredito);
    // Stays disabled until liberaExtraCaixa enables it, because a credit needs the release first.
    CheckBox2->setEnabled(false);
    Panel1 = named<QFrame>("Panel1", this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Label8 = named<QLabel>("Label8", Panel1, "Senha para Liberação:");
    Edit5 = named<QLineEdit>("Edit5", Panel1);
    Edit5->setEchoMode(QLineEdit::Password);
    Panel1->hide();
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    // Enter is used to move between the fields, so neither button may claim it as a dialog's
    // automatic default.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    // Enabled again when the user leaves the expense list.
    BitBtn1->setEnabled(false);
}

// Where the controls stand and the order Tab and Enter take through them.
void JanelaComissao::dispoe()
{
    using namespace kit::ui::layout;
    Panel1->setLayout(column({Label8, field(QStringLiteral("Senha......:"), Edit5)}));
    set(this, column({
                  row({field(Label1, Edit1), SpeedButton1, grow(Label9), Label10}),
                  form({field(Label2, DBLookupComboBox1), field(Label3, DBLookupComboBox2)}),
                  row({field(Label4, MaskEdit1), field(Label5, RealEdit1), field(Label6, Edit2), stretch()}),
                  column({Label7, Edit3}),
                  row({CheckBox1, CheckBox2, stretch()}),
                  Panel1,
                  buttons({BitBtn1, BitBtn2}),
              }));
    // Every call places its second control right after its first, so the calls have to follow the
    // chain from start to end. A new control needs both of its neighbours' calls changed.
    setTabOrder(Edit1, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, MaskEdit1);
    setTabOrder(MaskEdit1, RealEdit1);
    setTabOrder(RealEdit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, Edit5);
    setTabOrder(Edit5, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setKeyPreviewMoves(KeyMoves::Enter);
}

void JanelaComissao::ligaControles()
{
    kit::ui::onClick(BitBtn1, this, &JanelaComissao::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &JanelaComissao::BitBtn2Click);
    kit::ui::onClick(SpeedButton1, this, &JanelaComissao::SpeedButton1Click);
    kit::ui::onExit(Edit1, this, &JanelaComissao::Edit1Exit);
    kit::ui::onExit(DBLookupComboBox2, this, &JanelaComissao::DBLookupComboBox2Exit);
    kit::ui::onExit(Edit5, this, &JanelaComissao::Edit5Exit);
    // A box's state set by the program runs its handler too; the running
    // mark tells the two apart.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { kit::ui::guard([&] { CheckBox1Click(); }); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { kit::ui::guard([&] { CheckBox2Click(); }); });
    // A code changed by hand is not the payee found any more.
    connect(Edit1, &QLineEdit::textEdited, this, [this] {
        // textEdited is not emitted by setText, so code that fills or empties Edit1 itself, such
        // as recebeDaPesquisa and limpa, has to clear codigo_ on its own.
        codigo_.clear();
        Label9->clear();
        Label10->clear();
    });
}

JanelaComissao::~JanelaComissao() = default;

void JanelaComissao::FormShow()
{
    carregaListas();
    MaskEdit1->setDate(kit::ui::today());
    // Such a user pays only on today's date.
    if (rights::DataTravada()) MaskEdit1->setEnabled(false);
    // Starting in the code field means that moving on from it runs the payee lookup.
    Edit1->setFocus();
}

// The queries are closed before the transaction they read through is ended. The rollback is
// skipped when no transaction is active.
void JanelaComissao::FormClose()
{
    Qy_Contas.close();
    Qy_Despesa.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void JanelaComissao::carregaListas()
{
    listas::preencheContas(Qy_Contas, DBLookupComboBox1);
    listas::preenchePlano(Qy_Despesa, DBLookupComboBox2);
}

QString JanelaComissao::plconDaDespesa(const QString& descricao)
{
    return listas::plconPorDescricao(Qy_Despesa, descricao);
}

void JanelaComissao::SpeedButton1Click() { abrePesquisa(); }

void JanelaComissao::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label9->setText(nome);
    // A code from the search is treated like a typed one: the name shows at once, but the payee
    // counts as found after Edit1Exit has looked it up, and until then the confirm handler
    // refuses.
    codigo_.clear();
    Label10->clear();
    Edit1->setFocus();
}

void JanelaComissao::mostraSaldo()
{
    const double s = comissoes::saldo(IBTransaction1, favorecido_, codigo_);
    Label10->setText(QStringLiteral("Saldo: ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(s, 'f', 2));
}

void JanelaComissao::Edit1Exit()
{
    const QString codigo = Edit1->text().trimmed();
    // Passing through an empty field is no error, so the user can leave it without a message.
    if (codigo.isEmpty()) return;
    const std::optional<QString> nome = comissoes::nome(IBTransaction1, favorecido_, codigo);
    if (!nome) {
        // Cleared before the message, so that a payee found earlier cannot be paid under the new
        // code.
        codigo_.clear();
        Label10->clear();
        kit::ui::prompts().message(favorecido_.naoLocalizado);
        return;
    }
    // Has to be set before mostraSaldo, which reads it.
    codigo_ = codigo;
    Label9->setText(*nome);
    mostraSaldo();
}

void JanelaComissao::DBLookupComboBox2Exit() { BitBtn1->setEnabled(true); }

// setChecked emits toggled before it returns, so the mark is up while the handler runs. The former
// value is put back instead of false because BitBtn1Click calls this with the mark already set and
// needs it to last until its own end.
void JanelaComissao::marca(QCheckBox* box, bool ligado)
{
    const bool antes = emCurso_;
    emCurso_ = true;
    box->setChecked(ligado);
    emCurso_ = antes;
}

// Brings the box, the account list and the credit box into step with the release. Granting it
// empties and locks the account list, since such a payment moves no account; withdrawing it
// unlocks the list but does not bring back the earlier choice.
void JanelaComissao::liberaExtraCaixa(bool liberado)
{
    marca(CheckBox1, liberado);
    if (liberado) DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox1->setEnabled(!liberado);
    if (liberado) {
        CheckBox2->setEnabled(true);
        return;
    }
    // A credit is made only "Extra Caixa".
    marca(CheckBox2, false);
    // With creditoAposPagamento set, the credit box keeps whatever enabled state it had.
    if (!favorecido_.creditoAposPagamento) CheckBox2->setEnabled(false);
}

// A user's tick just opens the password panel; Edit5Exit then decides whether the tick stands.
void JanelaComissao::CheckBox1Click()
{
    if (emCurso_) return;
    if (!CheckBox1->isChecked()) {
        // Leaving "Extra Caixa" asks for nothing: the account list is back.
        Panel1->hide();
        Edit5->clear();
        liberaExtraCaixa(false);
        return;
    }
    Panel1->show();
    Edit5->setFocus();
}

void JanelaComissao::CheckBox2Click()
{
    // The credit box is enabled only once "Extra Caixa" was released (or,
    // in the architect's window, after a payment): a click on it asks for
    // the release while "Extra Caixa" is not ticked.
    if (emCurso_ || CheckBox1->isChecked()) return;
    Panel1->show();
    Edit5->setFocus();
}

void JanelaComissao::Edit5Exit()
{
    // Hiding the panel can take the focus from Edit5 and run this handler again. A hidden panel
    // means that no release is pending, so that second run ends here.
    if (Panel1->isHidden()) return;
    auto& prompts = kit::ui::prompts();
    // The password is read first, then the field is emptied and the panel hidden before a message
    // can open, so it does not stay on screen behind the prompt.
    const sales::Senha s = sales::consultaSenha(IBTransaction1, Edit5->text());
    Edit5->clear();
    Panel1->hide();
    switch (s) {
    case sales::Senha::NaoLocalizada:
        prompts.message(comissoes::kUsuarioNaoLocalizado);
        liberaExtraCaixa(false);
        break;
    case sales::Senha::NaoMaster:
        // Either answer leaves "Extra Caixa" unticked: it is never ticked
        // without a master's release.
        (void)prompts.confirm(comissoes::kUsuarioNaoAutorizado);
        liberaExtraCaixa(false);
        break;
    case sales::Senha::Master:
        liberaExtraCaixa(true);
        break;
    }
}

// Leaves the check boxes and the balance label alone; BitBtn1Click resets those itself.
void JanelaComissao::limpa()
{
    DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox2->setCurrentIndex(-1);
    RealEdit1->setValue(0);
    MaskEdit1->setDate(kit::ui::today());
    Edit2->clear();
    Edit3->clear();
    Edit1->clear();
    Label9->clear();
    codigo_.clear();
}

// Checks the payee, gathers the screen into a Pagamento, checks the fields, pays, and then resets
// the window. The early returns leave what was typed in place for correction.
void JanelaComissao::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    // The running mark, cleared however the handler ends.
    struct Marca {
        bool& m;
        explicit Marca(bool& x) : m(x) { m = true; }
        ~Marca() { m = false; }
    } marcaEmCurso(emCurso_);

    // Tests the payee found, not the text in Edit1, so a code that was typed but not looked up is
    // refused.
    if (codigo_.isEmpty()) {
        prompts.message(favorecido_.naoLocalizado);
        Edit1->setFocus();
        return;
    }
    comissoes::Pagamento p;
    p.codigo = codigo_;
    p.extraCaixa = CheckBox1->isChecked();
    // A credit box still ticked without "Extra Caixa" does not count.
    p.credito = p.extraCaixa && CheckBox2->isChecked();
    // With nothing chosen the index is -1 and the account becomes an empty text, which the check
    // below refuses unless "Extra Caixa" is ticked.
    p.conta = DBLookupComboBox1->currentIndex() < 0 ? QString() : DBLookupComboBox1->currentData().toString();
    p.plcon = DBLookupComboBox2->currentIndex() < 0 ? QString() : plconDaDespesa(DBLookupComboBox2->currentText());
    p.valor = RealEdit1->value();
    p.data = MaskEdit1->date();
    p.documento = Edit2->text();
    p.historico = Edit3->text();
    // An untouched date mask trims to "/  /" and counts as a missing field. A partly typed or
    // impossible date passes here and gets its own message below.
    if (p.plcon.isEmpty() || (!p.extraCaixa && p.conta.isEmpty()) || lancamentos::centavos(p.valor) <= 0 ||
        MaskEdit1->text().trimmed() == QStringLiteral("/  /")) {
        prompts.message(comissoes::kCamposObrigatorios);
        return;
    }
    if (!p.data.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        // The date field is disabled for users tied to today's date, and a disabled control cannot
        // take the focus.
        if (MaskEdit1->isEnabled()) MaskEdit1->setFocus();
        return;
    }
    {
        // If paga throws, neither conclui nor the reset below runs, so the entries stay. The block
        // ends the operation, which was handed both buttons, before BitBtn1's state is set.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        comissoes::paga(op.transacao(), favorecido_, p);
        op.conclui();
    }
    const bool extra = p.extraCaixa;
    liberaExtraCaixa(false);
    // Has to follow liberaExtraCaixa, which can disable this box: the architect's window ends with
    // it enabled and the seller's with it disabled.
    CheckBox2->setEnabled(favorecido_.creditoAposPagamento);
    // After an "Extra Caixa" payment the architect's button stays enabled and the seller's does
    // not. After a cash-book payment it is disabled in both, until the expense list is left again.
    BitBtn1->setEnabled(extra && favorecido_.confirmaAposExtraCaixa);
    limpa();
    Label10->clear();
}

void JanelaComissao::BitBtn2Click() { close(); }
