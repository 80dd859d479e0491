/*
 * Lists instalments from CONTASR, shows the current one in a payment panel, and settles or
 * reverses it. Filters by client, order number or state all go through lista, which remembers its
 * condition so that relista can repeat it after a write. Moving about the window calls atualiza,
 * which sends the row and the panel through baixas::atualiza and shows the result. Reading uses
 * IBTransaction1; each write runs in a data::Operacao on IBTransaction2. The handlers check what
 * the user entered, and the baixas functions do the writing.
 */
#include "finance/U_Recebimento.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/U_DM.h"
#include "finance/Lancamentos.h"
#include "finance/Listas.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;
namespace R = recebimentos;

// TF_Idupli reads Qy_Parcelas and IBTransaction1 through this pointer, so the destructor resets
// it.
TF_Recebimento* F_Recebimento = nullptr;

namespace {

// Open: HIST_PGTO not "1", null included.
const QString kAbertas = QStringLiteral("(HIST_PGTO IS NULL OR HIST_PGTO <> '1')");
// The opposite of kAbertas. That one has to name null itself, because in SQL a null HIST_PGTO <>
// '1' is not true and the row would drop out of both lists.
const QString kRecebidas = QStringLiteral("HIST_PGTO = '1'");

kit::ui::NumericEdit* valor(const char* nome, QWidget* pai)
{
    auto* e = named<kit::ui::NumericEdit>(nome, pai);
    e->setFieldWidth(10);
    e->setDecimals(2);
    e->setValue(0);
    return e;
}

}  // namespace

TF_Recebimento::TF_Recebimento(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Recebimento");
    setCaption(QStringLiteral("Recebimento de Contas"));
    kit::db::Connection* db = &DM->IBDatabase1;
    // Two transactions keep the open list apart from the writes: ending a write on IBTransaction2
    // does not end the one Qy_Parcelas reads in.
    for (kit::db::Transaction* t : {&IBTransaction1, &IBTransaction2}) data::liga(*t, kit::db::EndAction::Rollback);
    for (kit::db::Query* q : {&Qy_Parcelas, &Qy_Contas, &Qy_Fpgto}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
        q->setReadOnly(true);
    }
    Qy_Contas.setSql(QStringLiteral("Select * from CONTAS Order By Conta"));
    Qy_Fpgto.setSql(QStringLiteral("Select * from TABDESH Order By Codigo"));
    Ds_Parcelas = new kit::ui::DataSource(this, &Qy_Parcelas);

    Label1 = named<QLabel>("Label1", this, "Cliente");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(60);
    Label2 = named<QLabel>("Label2", this, "");
    Label3 = named<QLabel>("Label3", this, "Conta:");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    SpeedButton7 = named<QPushButton>("SpeedButton7", this, "OK");
    SpeedButton7->setToolTip(QStringLiteral("Alterar a Forma de Pagamento"));
    Label4 = named<QLabel>("Label4", this, "Nº Pedido");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(10);
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Todas");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Abertas");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Recebidas");
    // Matches the condition FormShow first lists by, kAbertas.
    RadioButton2->setChecked(true);
    ComboBox1 = named<QComboBox>("ComboBox1", this);
    SpeedButton6 = named<QPushButton>("SpeedButton6", this, "OK");
    SpeedButton6->setToolTip(QStringLiteral("Alterar a Forma de Pagamento"));
    Label15 = named<QLabel>("Label15", this, "Impresso");
    Label15->hide();

    EvDBGrid3D2 = named<kit::ui::DBGrid>("EvDBGrid3D2", this);
    EvDBGrid3D2->setReadOnly(true);
    EvDBGrid3D2->setRowSelect(true);
    auto dinheiro = [](const char* campo, const char* titulo) {
        kit::ui::GridColumn c(campo, titulo);
        c.displayFormat = QStringLiteral("##########,0.00");
        return c;
    };
    EvDBGrid3D2->setColumns({{"C_VENDA", "Nº PED."},
                             {"SEQU", "PARC"},
                             {"CLIENTE", "CLIENTE", 220},
                             {"DTLAN", "DATA"},
                             {"DTVEN", "VENCIMENTO"},
                             dinheiro("VALOR_PA", "VLR. PARC."),
                             dinheiro("VALOR_PG", "VLR. PAGO"),
                             dinheiro("CARTORIO", "DESC."),
                             {"DTPGTO", "DT. PGTO"},
                             {"C_CLIENTE", "CLIENTE"}});
    EvDBGrid3D2->setDataSource(Ds_Parcelas);

    Label5 = named<QLabel>("Label5", this, "Data:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label6 = named<QLabel>("Label6", this, "Vl. Baixa:");
    RealEdit3 = valor("RealEdit3", this);
    Label7 = named<QLabel>("Label7", this, "Desconto");
    RealEdit7 = valor("RealEdit7", this);
    Label9 = named<QLabel>("Label9", this, "Valor Total");
    RealEdit8 = valor("RealEdit8", this);
    // The total is written by mostra alone; the user can neither type in it nor reach it.
    RealEdit8->setReadOnly(true);
    RealEdit8->setFocusPolicy(Qt::NoFocus);
    // These five fields are never shown, yet they are part of the panel's state: painel reads them
    // and mostra writes them. They carry the instalment's value, interest, fine, fee and rate from
    // one refresh to the next, and BitBtn2Click takes interest, fine and fee from them.
    RealEdit1 = valor("RealEdit1", this);
    RealEdit2 = valor("RealEdit2", this);
    RealEdit4 = valor("RealEdit4", this);
    RealEdit5 = valor("RealEdit5", this);
    RealEdit6 = valor("RealEdit6", this);
    for (QWidget* w : {RealEdit1, RealEdit2, RealEdit4, RealEdit5, RealEdit6}) w->hide();
    RealEdit5->setEnabled(false);
    RealEdit6->setEnabled(false);
    Label10 = named<QLabel>("Label10", this, "Total:");
    Label8 = named<QLabel>("Label8", this, "0,00");

    BitBtn6 = named<QPushButton>("BitBtn6", this, "Estorno");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "Cheques");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Baixar");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Sair");
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn6, BitBtn4, BitBtn2, BitBtn3}) b->setAutoDefault(false);
    // They wait for a current instalment: GridClick enables them, with BitBtn6 only where
    // something was paid. Edit2Exit can also enable BitBtn2, and GridKeyUp the two small OK
    // buttons.
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn6, BitBtn4, BitBtn2}) b->setEnabled(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(Label1, Edit1), Label2, field(Label3, DBLookupComboBox1), SpeedButton7}),
                  row({field(Label4, Edit2), RadioButton1, RadioButton2, RadioButton3, ComboBox1, SpeedButton6, Label15,
                       stretch()}),
                  grow(EvDBGrid3D2),
                  row({field(Label5, MaskEdit1), field(Label6, RealEdit3), field(Label7, RealEdit7),
                       field(Label9, RealEdit8), stretch(), Label10, Label8}),
                  buttons({BitBtn6, BitBtn4, BitBtn2, BitBtn3}),
              }));
    resize(900, 520);
    setTabOrder(Edit1, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, Edit2);
    setTabOrder(Edit2, EvDBGrid3D2);
    setTabOrder(EvDBGrid3D2, MaskEdit1);
    setTabOrder(MaskEdit1, RealEdit3);
    setTabOrder(RealEdit3, RealEdit7);
    setTabOrder(RealEdit7, BitBtn2);
    // Enter moves on in the client, order and amount fields.
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onChange(Edit1, this, &TF_Recebimento::Edit1Change);
    kit::ui::onExit(Edit1, this, &TF_Recebimento::Edit1Exit);
    kit::ui::onExit(Edit2, this, &TF_Recebimento::Edit2Exit);
    kit::ui::onExit(MaskEdit1, this, &TF_Recebimento::MaskEdit1Exit);
    kit::ui::onExit(RealEdit3, this, &TF_Recebimento::RealEdit3Exit);
    kit::ui::onExit(RealEdit7, this, &TF_Recebimento::RealEdit7Exit);
    // Entering the field has no handler of its own among those below, so eventFilter watches for
    // its FocusIn.
    Edit1->installEventFilter(this);
    // A key pressed in the grid fills the panel before the row moves.
    EvDBGrid3D2->installEventFilter(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) kit::ui::onClick(r, this, &TF_Recebimento::RadioClick);
    // The grid calls plain function objects, so the guard is put around the handler here.
    EvDBGrid3D2->onCellClick = [this](const QString&) { kit::ui::guard([this] { GridClick(); }, this); };
    EvDBGrid3D2->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { GridKeyUp(); }, this); };
    kit::ui::onClick(BitBtn2, this, &TF_Recebimento::BitBtn2Click);
    kit::ui::onClick(BitBtn6, this, &TF_Recebimento::BitBtn6Click);
    kit::ui::onClick(BitBtn4, this, &TF_Recebimento::BitBtn4Click);
    kit::ui::onClick(SpeedButton7, this, &TF_Recebimento::SpeedButton7Click);
    kit::ui::onClick(SpeedButton6, this, &TF_Recebimento::SpeedButton6Click);
    kit::ui::onClick(BitBtn3, this, &TF_Recebimento::BitBtn3Click);
    // The instalment tools' pop-up menu hangs on the grid.
    EvDBGrid3D2->setContextMenuPolicy(Qt::NoContextMenu);
}

// The grid and the data source are children of the window and are deleted by the base class, after
// the member Qy_Parcelas is already gone. Detaching them first keeps them from holding on to a
// destroyed query.
TF_Recebimento::~TF_Recebimento()
{
    EvDBGrid3D2->setDataSource(nullptr);
    Ds_Parcelas->setDataSet(nullptr);
    if (F_Recebimento == this) F_Recebimento = nullptr;
}

bool TF_Recebimento::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit1 && e->type() == QEvent::FocusIn) kit::ui::guard([this] { Edit1Enter(); }, this);
    // The filter runs before the grid handles the key, so the panel is worked out for the row
    // being left. GridKeyUp does it again for the row reached. The event is then passed on, so the
    // grid still moves.
    if (o == EvDBGrid3D2 && e->type() == QEvent::KeyPress)
        kit::ui::guard([this] { atualiza(baixas::Via::TeclaPressionada); }, this);
    return kit::ui::Form::eventFilter(o, e);
}

// Loads what the rest of the window relies on: the account list, the payment forms, the interest
// settings in ajustes_ and the first list of open instalments. The settings are read at each
// showing, so a change in PARAM takes effect when the window is next shown.
void TF_Recebimento::FormShow()
{
    centerOnScreen();
    listas::preencheContas(Qy_Contas, DBLookupComboBox1);
    Qy_Fpgto.close();
    Qy_Fpgto.open();
    ComboBox1->clear();
    // The item's data is the code as an int, which mostraForma searches for and SpeedButton6Click
    // writes.
    for (Qy_Fpgto.first(); !Qy_Fpgto.eof(); Qy_Fpgto.next())
        ComboBox1->addItem(Qy_Fpgto.fieldByName("DESCRI").asString(), Qy_Fpgto.fieldByName("CODIGO").asInt());
    ComboBox1->setCurrentIndex(-1);
    {
        kit::db::Query q(&DM->IBDatabase1, &IBTransaction1);
        q.setSql(QStringLiteral("SELECT FIRST 1 JUROS, C_JUROS FROM PARAM"));
        q.open();
        // Without a row in PARAM the rate is 0 and no interest is charged. C_JUROS turns interest
        // on only when it is exactly "1".
        ajustes_.taxa = q.eof() ? 0 : q.field(0).asDouble();
        ajustes_.cobraJuros = !q.eof() && q.field(1).asString() == QLatin1String("1");
    }
    MaskEdit1->setDate(kit::ui::today());
    // Such a user receives only on the date the window puts there.
    if (rights::PosicaoLiberada(R::kPosicaoData) && !rights::UsuarioMaster()) MaskEdit1->setEnabled(false);
    // Starts with the open instalments of all clients, without the name condition that
    // filtroDoCliente adds.
    lista(kAbertas, {});
    Edit1->setFocus();
}

void TF_Recebimento::FormClose()
{
    Qy_Parcelas.close();
    Qy_Contas.close();
    Qy_Fpgto.close();
    // A transaction that was never started, or has already ended, is skipped.
    for (kit::db::Transaction* t : {&IBTransaction1, &IBTransaction2})
        if (t->active()) t->rollback();
}

// --- The list --------------------------------------------------------------------

void TF_Recebimento::lista(const QString& where, const QVariantMap& params)
{
    // Kept for relista, which passes these same members back in; the assignments then change
    // nothing.
    where_ = where;
    params_ = params;
    Qy_Parcelas.close();
    // The condition becomes part of the SQL text, so callers put typed values into params and only
    // name them in the condition.
    Qy_Parcelas.setSql(QStringLiteral("SELECT * FROM CONTASR WHERE %1 ORDER BY DTVEN").arg(where));
    for (auto it = params.begin(); it != params.end(); ++it) Qy_Parcelas.setParam(it.key(), it.value());
    Qy_Parcelas.open();
    kit::db::Query soma(&DM->IBDatabase1, &IBTransaction1);
    // Uses the same condition and parameters as the list, so the total in Label8 covers exactly
    // the rows shown. It adds VALOR_PA, not what was paid. SUM returns one row even when nothing
    // matches, so no test for eof is needed.
    soma.setSql(QStringLiteral("SELECT SUM(VALOR_PA) FROM CONTASR WHERE %1").arg(where));
    for (auto it = params.begin(); it != params.end(); ++it) soma.setParam(it.key(), it.value());
    soma.open();
    Label8->setText(kit::text::formatFloat(QStringLiteral("##########,0.00"), soma.field(0).asDouble()));
}

// Runs at each change of the client text and at each radio click. Typing silva searches for
// %SILVA% anywhere in the name, and an empty text becomes %%, which matches every name that is not
// null. "Todas" adds no condition.
void TF_Recebimento::filtroDoCliente()
{
    QString where = QStringLiteral("UPPER(CLIENTE) LIKE :N");
    if (RadioButton2->isChecked()) where += QStringLiteral(" AND ") + kAbertas;
    if (RadioButton3->isChecked()) where += QStringLiteral(" AND ") + kRecebidas;
    lista(where, {{"N", QStringLiteral("%") + Edit1->text().toUpper() + QStringLiteral("%")}});
    if (Qy_Parcelas.isEmpty()) kit::ui::prompts().message(R::kNenhumRegistro);
}

// Moves to an instalment with nothing paid, or to the first row if there is none. As lista orders
// by DTVEN, that first row is the one due earliest.
void TF_Recebimento::primeiraAberta()
{
    if (Qy_Parcelas.isEmpty()) return;
    if (!Qy_Parcelas.locate(QStringLiteral("VALOR_PG"), 0.0)) Qy_Parcelas.first();
}

// Copies the current row into a plain value, so callers can go on using it after relista has
// closed the query. With no row it returns an untouched Parcela, which callers recognise by codigo
// 0.
baixas::Parcela TF_Recebimento::parcelaAtual()
{
    baixas::Parcela p;
    if (!Qy_Parcelas.active() || Qy_Parcelas.isEmpty()) return p;
    auto f = [&](const char* n) -> kit::db::Field& { return Qy_Parcelas.fieldByName(n); };
    p.codigo = f("CODIGO").asInteger();
    p.venda = f("C_VENDA").asInt();
    p.cliente = f("C_CLIENTE").asInt();
    p.nomeCliente = f("CLIENTE").asString();
    p.vencimento = f("DTVEN").asDate();
    p.valorPa = f("VALOR_PA").asDouble();
    p.valorPg = f("VALOR_PG").asDouble();
    p.histPgto = f("HIST_PGTO").value();
    p.tipo = f("TIPO").asString();
    p.juros = f("JUROS").asDouble();
    p.multa = f("MULTA").asDouble();
    p.tarifa = f("TARIFA").asDouble();
    p.cartorio = f("CARTORIO").asDouble();
    // Either of the two flags is enough to count the instalment as printed.
    p.impresso = f("IE_B").asString() == QLatin1String("1") || f("IE_D").asString() == QLatin1String("1");
    p.fpgto = f("FPGTO").asString();
    return p;
}

// --- The panel -------------------------------------------------------------------

baixas::Painel TF_Recebimento::painel() const
{
    // painel and mostra must cover the same fields. One left out of either would lose its value at
    // the next refresh.
    baixas::Painel p;
    p.data = MaskEdit1->date();
    p.valor = RealEdit3->value();
    p.taxa = RealEdit4->value();
    p.juros = RealEdit2->value();
    p.multa = RealEdit5->value();
    p.tarifa = RealEdit6->value();
    p.desconto = RealEdit7->value();
    p.total = RealEdit8->value();
    p.valorParcela = RealEdit1->value();
    return p;
}

void TF_Recebimento::mostra(const baixas::Painel& p)
{
    MaskEdit1->setDate(p.data);
    RealEdit3->setValue(p.valor);
    RealEdit4->setValue(p.taxa);
    RealEdit2->setValue(p.juros);
    RealEdit5->setValue(p.multa);
    RealEdit6->setValue(p.tarifa);
    RealEdit7->setValue(p.desconto);
    RealEdit8->setValue(p.total);
    RealEdit1->setValue(p.valorParcela);
}

// The single way the panel is recalculated. The current row, the settings, what the panel holds
// now and today's date go in, and the whole panel is written back. Via tells baixas::atualiza
// which action caused the refresh. With no current row the panel stays as it was.
void TF_Recebimento::atualiza(baixas::Via via)
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    mostra(baixas::atualiza(p, via, ajustes_, painel(), kit::ui::today()));
}

void TF_Recebimento::mostraForma(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.toInt(&ok);
    // The text is turned into a number because the items carry ints: "3" finds the item with code
    // 3. A text that is not a number, or a code not in the list, gives index -1 and shows no
    // choice.
    ComboBox1->setCurrentIndex(ok ? ComboBox1->findData(c) : -1);
}

// Leaving the client or the order number shows the payment form of the
// current instalment's sale, or none for an instalment of no sale.
void TF_Recebimento::mostraFormaDaVenda()
{
    const std::optional<QString> forma = baixas::formaDaVenda(IBTransaction1, parcelaAtual().venda);
    if (forma)
        mostraForma(*forma);
    else
        ComboBox1->setCurrentIndex(-1);
}

// --- Handlers ----------------------------------------------------------------------

void TF_Recebimento::Edit1Change() { filtroDoCliente(); }

// A new client search is starting, so the buttons that act on an instalment go off until one is
// picked again.
void TF_Recebimento::Edit1Enter()
{
    BitBtn2->setEnabled(false);
    BitBtn4->setEnabled(false);
}

void TF_Recebimento::Edit1Exit()
{
    // With no client typed the list is not narrowed to anyone, so no instalment is picked for the
    // user.
    if (!Edit1->text().isEmpty() && !Qy_Parcelas.isEmpty()) {
        primeiraAberta();
        mostraFormaDaVenda();
        atualiza(baixas::Via::Cliente);
    }
    // Comes after atualiza, so a date it has just written is removed too. BitBtn2Click and estorno
    // both refuse an empty date.
    MaskEdit1->clear();
}

void TF_Recebimento::Edit2Exit()
{
    const QString texto = Edit2->text().trimmed();
    // An empty order number leaves the list as it is and only turns the payment button off.
    if (texto.isEmpty()) {
        BitBtn2->setEnabled(false);
        return;
    }
    BitBtn2->setEnabled(true);
    bool ok = false;
    const int pedido = texto.toInt(&ok);
    // A text that is not a whole number keeps the previous list; a number without instalments
    // leaves the list empty. The message is the same for both.
    if (!ok) {
        kit::ui::prompts().message(R::kNaoLocalizado);
        return;
    }
    // The order number replaces the client condition and ignores the radio buttons, so paid and
    // open instalments of the sale appear together.
    lista(QStringLiteral("C_VENDA = :V"), {{"V", pedido}});
    if (Qy_Parcelas.isEmpty()) {
        kit::ui::prompts().message(R::kNaoLocalizado);
        return;
    }
    primeiraAberta();
    mostraFormaDaVenda();
    atualiza(baixas::Via::Pedido);
}

// Always goes back to the client condition, so a list made by order number is replaced by one
// built from the client text.
void TF_Recebimento::RadioClick()
{
    filtroDoCliente();
    if (!Edit1->text().isEmpty() && !Qy_Parcelas.isEmpty()) {
        primeiraAberta();
        atualiza(baixas::Via::Estado);
    }
}

// A click is what makes the row ready for payment: it fills the panel, enables the payment and
// cheque buttons and shows the printed mark and the payment form of the instalment itself, where
// Edit1Exit and Edit2Exit show the form of its sale.
void TF_Recebimento::GridClick()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    atualiza(baixas::Via::Clique);
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn4, BitBtn2}) b->setEnabled(true);
    Label15->setVisible(p.impresso);
    mostraForma(p.fpgto);
    // A reversal needs something paid. The comparison is in cents, not on the floating-point
    // value.
    BitBtn6->setEnabled(lancamentos::centavos(p.valorPg) > 0);
}

// Does for the keyboard what GridClick does for the mouse, except that the payment and cheque
// buttons are left as they were.
void TF_Recebimento::GridKeyUp()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    atualiza(baixas::Via::TeclaSolta);
    for (QPushButton* b : {SpeedButton7, SpeedButton6}) b->setEnabled(true);
    Label15->setVisible(p.impresso);
    mostraForma(p.fpgto);
    BitBtn6->setEnabled(lancamentos::centavos(p.valorPg) > 0);
}

void TF_Recebimento::MaskEdit1Exit()
{
    // An empty date goes through to the refresh; one that is filled in but invalid gives a message
    // and leaves the panel untouched.
    if (!MaskEdit1->isEmpty() && !MaskEdit1->date().isValid()) {
        kit::ui::prompts().message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    atualiza(baixas::Via::SaidaData);
}

void TF_Recebimento::RealEdit3Exit()
{
    // Reformatted first, since atualiza reads the field's value through painel.
    RealEdit3->reformat();
    atualiza(baixas::Via::SaidaValor);
}

// With an amount of 100 and a discount of 10, the first exit leaves 90 and the next one 80. The
// panel is not refreshed here, so the total keeps its value until another action calls atualiza.
void TF_Recebimento::RealEdit7Exit()
{
    RealEdit7->reformat();
    // Each time the discount is left, the amount goes down by it again.
    RealEdit3->setValue(RealEdit3->value() - RealEdit7->value());
}

// An empty result means no account is chosen. BitBtn2Click and estorno stop on it, while
// SpeedButton7Click passes it on.
QString TF_Recebimento::contaEscolhida() const
{
    return DBLookupComboBox1->currentIndex() < 0 ? QString() : DBLookupComboBox1->currentData().toString();
}

// Repeats the last list after a write and returns to the same instalment by its CODIGO. The row
// may no longer fit the condition, as when a payment is made under "Abertas"; the cursor then goes
// to the first row.
void TF_Recebimento::relista(qint64 codigo)
{
    lista(where_, params_);
    if (!Qy_Parcelas.locate(QStringLiteral("CODIGO"), codigo)) Qy_Parcelas.first();
}

// Receives the current instalment, or offers to reverse it if it is already settled. The checks
// run from the instalment to the entries: printed, date empty, settled, account or amount missing,
// date invalid. Each one that fails ends the handler before anything is written.
void TF_Recebimento::BitBtn2Click()
{
    auto& prompts = kit::ui::prompts();
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    if (rights::PosicaoLiberada(R::kPosicaoImpresso) && p.impresso) {
        prompts.message(baixas::kJaEmitidoRecebimento);
        return;
    }
    if (MaskEdit1->isEmpty()) {
        prompts.message(baixas::kDataNaoInformada);
        return;
    }
    // Settled instalments leave here. This question takes the place of the one in BitBtn6Click, so
    // estorno itself does not ask.
    if (p.quitada()) {
        if (prompts.confirm(baixas::kParcelaBaixada)) estorno();
        return;
    }
    if (contaEscolhida().isEmpty() || lancamentos::centavos(RealEdit3->value()) == 0) {
        prompts.message(baixas::kCampoEmBranco);
        return;
    }
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    // Holds what the panel shows plus the hidden interest, fine and fee, as left by the last
    // refresh.
    baixas::Baixa b;
    b.parcela = p.codigo;
    b.conta = contaEscolhida();
    b.data = data;
    b.valor = RealEdit3->value();
    b.desconto = RealEdit7->value();
    b.juros = RealEdit2->value();
    b.multa = RealEdit5->value();
    b.tarifa = RealEdit6->value();
    b.hoje = kit::ui::today();
    // Only tells baixas::recebe whether printed instalments are blocked for this user; the test
    // above used the row as it was listed.
    b.bloqueiaImpressos = rights::PosicaoLiberada(R::kPosicaoImpresso);
    {
        // The block finishes the write before relista reads again. If recebe or conclui throws,
        // the lines after it are skipped, so the list and the entered date stay as they were.
        data::Operacao op(IBTransaction2, {BitBtn2, BitBtn6}, data::kErroGravacao);
        baixas::recebe(op.transacao(), b);
        op.conclui();
    }
    relista(p.codigo);
    MaskEdit1->clear();
}

void TF_Recebimento::BitBtn6Click()
{
    if (kit::ui::prompts().confirm(R::kDesejaEstorno)) estorno();
}

// Reached from BitBtn6Click and from the settled case of BitBtn2Click, both after a confirmation.
// It tests account, amount and date itself, because BitBtn6Click checks nothing and BitBtn2Click
// gets here before its own tests of account and amount.
void TF_Recebimento::estorno()
{
    auto& prompts = kit::ui::prompts();
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    if (contaEscolhida().isEmpty()) {
        prompts.message(baixas::kEstornoSemConta);
        return;
    }
    // The amount reversed is the one in the panel, not the one stored in the row, and it must be
    // at least one cent.
    if (lancamentos::centavos(RealEdit3->value()) <= 0) {
        prompts.message(baixas::kEstornoZero);
        RealEdit3->setFocus();
        return;
    }
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        // An empty field has no valid date either, so the two cases are told apart here just for
        // the message.
        prompts.message(MaskEdit1->isEmpty() ? baixas::kDataNaoInformada
                                             : QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    {
        data::Operacao op(IBTransaction2, {BitBtn2, BitBtn6}, data::kErroGravacao);
        // In order: instalment, account, date and amount.
        baixas::estorna(op.transacao(), {p.codigo, contaEscolhida(), data, RealEdit3->value()});
        op.conclui();
    }
    relista(p.codigo);
    MaskEdit1->clear();
}

void TF_Recebimento::BitBtn4Click()
{
    // The client's cheque entry opens here.
}

// Writes the account chosen above to the current instalment without a question. The panel's date
// and amount play no part.
void TF_Recebimento::SpeedButton7Click()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    {
        data::Operacao op(IBTransaction2, {SpeedButton7}, data::kErroGravacao);
        baixas::atribuiConta(op.transacao(), p.codigo, contaEscolhida());
        op.conclui();
    }
    relista(p.codigo);
}

void TF_Recebimento::SpeedButton6Click()
{
    const baixas::Parcela p = parcelaAtual();
    // Without a chosen form there is no code to write, as the data of an empty choice would turn
    // into 0.
    if (p.codigo == 0 || ComboBox1->currentIndex() < 0) return;
    {
        data::Operacao op(IBTransaction2, {SpeedButton6}, data::kErroGravacao);
        // The last argument tells the function whether printed instalments are blocked for this
        // user, as bloqueiaImpressos does in BitBtn2Click.
        baixas::mudaFormaDePagamento(op.transacao(), p.codigo, ComboBox1->currentData().toInt(),
                                     rights::PosicaoLiberada(R::kPosicaoImpresso));
        op.conclui();
    }
    relista(p.codigo);
}

void TF_Recebimento::BitBtn3Click() { close(); }
