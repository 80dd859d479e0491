/*
 * Runs the entry, change and deletion of received cheques over two queries: Qy_Clientes, whose
 * current row is the chosen client, and Qy_Cheques, the list on screen. modo_ tells what is under
 * way and edita sets the controls to suit. During an entry or change, Edit1EnterExit copies the
 * chosen client into the fields and reopens the list for that client, so a change holds its own
 * cheque in emAlteracao_ and lido_. Saving and deleting write inside data::gravaOuRele, then
 * reopen the list through abreCheques and show what is stored.
 */
#include "finance/cheques/U_Cadcheq.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Exclusao.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/cheques/Cheques.h"
#include "finance/cheques/U_Pesqclich.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

TF_Cadcheq* F_Cadcheq = nullptr;

namespace {
const QString kFormatoTotal = QStringLiteral("#########,0.00");
const QString kTodos = QStringLiteral("Select * from Cheques Order By DATA");
}  // namespace

TF_Cadcheq::TF_Cadcheq(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Cadcheq");
    setCaption(QStringLiteral("Manutenção do Cadastro de Cheques"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Clientes, &Qy_Cheques});
    Qy_Clientes.setSql(QStringLiteral("Select * from Clientes Order By CLI_NOME"));
    Qy_Cheques.setSql(kTodos);

    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(11);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    // A click on the search button leaves the focus where it is, so the click by itself does not
    // count as leaving the client code.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Edit3 = named<QLineEdit>("Edit3", this);
    Edit3->setMaxLength(60);   // EMITENTE holds a client's whole name
    Edit3->setMinimumWidth(kit::ui::widthForCapitals(*Edit3, 34));
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Cheque de Terceiro");
    ComboBox1 = named<QComboBox>("ComboBox1", this);
    ComboBox1->setEditable(true);
    ComboBox1->addItems(cheques::bancos());
    // Filling an empty combo box selects its first item. Setting -1 undoes that, so passing
    // through the list without a choice gives ComboBox1Exit an empty text and the bank fields keep
    // their contents.
    ComboBox1->setCurrentIndex(-1);
    Edit4 = named<QLineEdit>("Edit4", this);
    Edit4->setMaxLength(5);
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(40);
    Edit5 = named<QLineEdit>("Edit5", this);
    Edit5->setMaxLength(5);
    Edit6 = named<QLineEdit>("Edit6", this);
    Edit6->setMaxLength(10);
    Edit7 = named<QLineEdit>("Edit7", this);
    Edit7->setMaxLength(10);
    RealEdit2 = named<kit::ui::NumericEdit>("RealEdit2", this);
    RealEdit2->setFieldWidth(10);
    RealEdit2->setDecimals(2);
    RealEdit2->setValue(0);
    DateTimePicker1 = named<kit::ui::MaskDateEdit>("DateTimePicker1", this);
    Label12 = named<QLabel>("Label12", this, "0,00");

    // b refers to the member pointer itself, so the loop below both creates each button and stores
    // it in its BitBtn member.
    struct Botao {
        QPushButton*& b;
        const char* nome;
        const char* texto;
        const char* dica;
    };
    for (const Botao& d : {Botao{BitBtn1, "BitBtn1", "&Novo", "Inclusão de Cheques Recebidos."},
                           Botao{BitBtn2, "BitBtn2", "&Alterar", "Alteração do Cheque Selecionado."},
                           Botao{BitBtn3, "BitBtn3", "&Excluir", "Excluir o Cheque Selecionado."},
                           Botao{BitBtn4, "BitBtn4", "&Gravar", "Gravar os Dados Lançados."},
                           Botao{BitBtn5, "BitBtn5", "&Cancelar", "Cancelar as Operações em Andamento."},
                           Botao{BitBtn6, "BitBtn6", "&Sair", "Encerrar a Rotina  Entrada."}}) {
        d.b = named<QPushButton>(d.nome, this, d.texto);
        d.b->setToolTip(QString::fromUtf8(d.dica));
        d.b->setAutoDefault(false);
    }
    DataSource1 = new kit::ui::DataSource(this, &Qy_Cheques);
    DataSource1->setAutoEdit(false);
    DBNavigator1 = new kit::ui::DBNavigator(this);
    DBNavigator1->setObjectName("DBNavigator1");
    DBNavigator1->setDataSource(DataSource1);
    using B = kit::ui::DBNavigator::Button;
    DBNavigator1->button(B::First)->setToolTip(QStringLiteral("Seleciona o Primeiro Cheque Lançado"));
    DBNavigator1->button(B::Prior)->setToolTip(QStringLiteral("Seleciona o Cheque Anterior ao Selecionado"));
    DBNavigator1->button(B::Next)->setToolTip(QStringLiteral("Seleciona o Cheque Posterior ao Selecionado"));
    DBNavigator1->button(B::Last)->setToolTip(QStringLiteral("Seleciona o Ultimo Cheque Lançado."));
    // The edits are plain controls, not bound to the query. Whatever can move the current row
    // (this navigator, a click in the grid, a key in the grid) therefore has to call mostraCheque.
    DBNavigator1->onClick = [this](B) { kit::ui::guard([&] { mostraCheque(); }); };
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setColumns({{"CLIENTE", "CLIENTE"},
                         {"BANCO", QString::fromUtf8("Nº BANCO")},
                         {"N_BANCO", "BANCO"},
                         {"AGENCIA", QString::fromUtf8("AGÊNCIA")},
                         {"CONTA", "CONTA"},
                         {"EMITENTE", "EMITENTE"},
                         {"DATA", "DATA"},
                         {"DTVEN", "VENCIMENTO"},
                         {"VALOR", "VALOR"}});
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([&] { mostraCheque(); }); };
    // Key up rather than key down: by then an arrow key has already moved the row.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([&] { mostraCheque(); }); };

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("Cliente:"), Edit1), SpeedButton1, grow(Edit3), CheckBox1}),
                  field(QStringLiteral("Bancos"), ComboBox1),
                  row({field(QStringLiteral("Banco"), Edit4), field(QStringLiteral("Nome do Banco"), Edit2),
                       field(QStringLiteral("Agência"), Edit5), field(QStringLiteral("C/C"), Edit6)}),
                  row({field(QStringLiteral("Nº Cheque"), Edit7), field(QStringLiteral("Valor"), RealEdit2),
                       field(QStringLiteral("Para:"), DateTimePicker1), stretch(),
                       field(QStringLiteral("Total................:"), Label12)}),
                  row({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, DBNavigator1, stretch()}),
                  grow(DBGrid1),
              }));
    // BitBtn4 follows the due date directly, so moving through the fields ends on saving. The loop
    // starts at 1 because each call links a control to the one before it.
    QWidget* ordem[] = {Edit1, ComboBox1, Edit4, Edit2, Edit5, Edit6, Edit7, RealEdit2, DateTimePicker1,
                        BitBtn4, BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn6, Edit3, CheckBox1};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(BitBtn1, this, &TF_Cadcheq::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Cadcheq::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Cadcheq::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Cadcheq::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Cadcheq::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &TF_Cadcheq::BitBtn6Click);
    kit::ui::onClick(SpeedButton1, this, &TF_Cadcheq::SpeedButton1Click);
    kit::ui::onClick(CheckBox1, this, &TF_Cadcheq::CheckBox1Click);
    kit::ui::onExit(Edit1, this, &TF_Cadcheq::Edit1EnterExit);
    kit::ui::onExit(ComboBox1, this, &TF_Cadcheq::ComboBox1Exit);
    // Edit3 stands near the end of the tab order, where the check box would come next; a name
    // typed there has to lead on to the bank fields instead.
    kit::ui::onExit(Edit3, this, [this] { Edit4->setFocus(); });
    Edit1->installEventFilter(this);
    // The queries are still closed here, so edita finds no cheque and the change and delete
    // buttons start disabled.
    edita(false, false);
}

TF_Cadcheq::~TF_Cadcheq()
{
    if (F_Cadcheq == this) F_Cadcheq = nullptr;
}

bool TF_Cadcheq::eventFilter(QObject* o, QEvent* e)
{
    // The constructor connects the client rule to leaving Edit1; entering it is caught here. The
    // event still goes to the base class, so it is watched and not consumed.
    if (o == Edit1 && e->type() == QEvent::FocusIn) kit::ui::guard([&] { Edit1EnterExit(); });
    return kit::ui::Form::eventFilter(o, e);
}

void TF_Cadcheq::FormShow()
{
    Qy_Clientes.close();
    Qy_Clientes.open();
    abreCheques({});
    // edita looks at whether the list holds a cheque, so the list has to be open by now; the other
    // way round, the first showing would leave change and delete disabled.
    edita(false, false);
    // The total covers one showing of the window: it restarts here, and only BitBtn4Click adds to
    // it.
    total_ = 0;
    Label12->setText(kit::text::formatFloat(kFormatoTotal, total_));
}

void TF_Cadcheq::FormClose()
{
    Qy_Clientes.close();
    Qy_Cheques.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Opens the list for one client or for all and remembers which, so that a reload after a save, a
// refusal or a deletion brings the same selection back. "12" is bound as the number 12; a text
// that is no number would bind 0, so callers pass a client number or nothing.
void TF_Cadcheq::abreCheques(const QString& cliente)
{
    Qy_Cheques.close();
    // cliente can be a reference to clienteDaLista_ itself, as in the reloads. Assigning it to
    // itself changes nothing, but clearing the member beforehand would empty the argument too.
    clienteDaLista_ = cliente;
    if (cliente.isEmpty()) {
        Qy_Cheques.setSql(kTodos);
    } else {
        Qy_Cheques.setSql(QStringLiteral("Select * from Cheques Where Cliente = :C"));
        Qy_Cheques.setParam(QStringLiteral("C"), cliente.toInt());
    }
    Qy_Cheques.open();
}

// Switches entry on or off, novo telling a new cheque from a change. Apart from unticking the
// check box it leaves the field values to the caller. The grid and navigator are locked while the
// fields are open, so that browsing cannot overwrite typed values through mostraCheque.
void TF_Cadcheq::edita(bool ligado, bool novo)
{
    BitBtn1->setEnabled(!ligado);
    // Altering and deleting need a cheque of the list.
    const bool temCheque = Qy_Cheques.active() && !Qy_Cheques.isEmpty();
    BitBtn2->setEnabled(!ligado && temCheque);
    BitBtn3->setEnabled(!ligado && temCheque);
    BitBtn4->setEnabled(ligado);
    BitBtn5->setEnabled(ligado);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit4, Edit2, Edit5, Edit6, Edit7, RealEdit2, DateTimePicker1})
        w->setEnabled(ligado);
    // The drawer's name opens for typing only afterwards, in the third-person branches of
    // Edit1EnterExit and CheckBox1Click.
    Edit3->setEnabled(false);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(ligado && novo);
    SpeedButton1->setEnabled(ligado && novo);
    DBNavigator1->setEnabled(!ligado);
    DBGrid1->setEnabled(!ligado);
    // Empty means nothing is under way, "1" a new cheque, "2" a change. While it is empty the
    // client rule and the check box do nothing. BitBtn4Click needs the value and so reads it
    // before calling edita.
    if (!ligado) modo_.clear();
}

// Copies the current row into the fields without touching modo_ or what is enabled, so it serves
// browsing, the start of a change and the display after a save alike.
void TF_Cadcheq::mostraCheque()
{
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) {
        // No cheque listed: no cheque's values either.
        for (QLineEdit* e : {Edit1, Edit3, Edit4, Edit2, Edit5, Edit6, Edit7}) e->clear();
        RealEdit2->setValue(0);
        DateTimePicker1->clear();
        return;
    }
    Edit1->setText(Qy_Cheques.fieldByName("CLIENTE").asString());
    Edit3->setText(Qy_Cheques.fieldByName("EMITENTE").asString());
    Edit4->setText(Qy_Cheques.fieldByName("BANCO").asString());
    Edit2->setText(Qy_Cheques.fieldByName("N_BANCO").asString());
    Edit5->setText(Qy_Cheques.fieldByName("AGENCIA").asString());
    Edit6->setText(Qy_Cheques.fieldByName("CONTA").asString());
    Edit7->setText(Qy_Cheques.fieldByName("DOCUMENTO").asString());
    RealEdit2->setValue(Qy_Cheques.fieldByName("VALOR").asDouble());
    DateTimePicker1->setDate(Qy_Cheques.fieldByName("DTVEN").value().toDate());
}

void TF_Cadcheq::BitBtn1Click()
{
    modo_ = QStringLiteral("1");
    emAlteracao_ = 0;
    edita(true, true);
    for (QLineEdit* e : {Edit1, Edit3, Edit4, Edit2, Edit5, Edit6, Edit7}) e->clear();
    RealEdit2->setValue(0);
    DateTimePicker1->setDate(kit::ui::today());
    // Entering the field runs Edit1EnterExit through the event filter, so a new cheque starts with
    // the client chosen last, if there is one. edita has to come first, because a disabled widget
    // takes no focus.
    Edit1->setFocus();
}

void TF_Cadcheq::BitBtn2Click()
{
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
    modo_ = QStringLiteral("2");
    // The cheque the change applies to, whatever the list shows later, and
    // what the fields start from: the cheque as the list read it, written
    // over only as such.
    emAlteracao_ = Qy_Cheques.fieldByName("CODIGO").asInteger();
    lido_ = data::linhaDe(Qy_Cheques, cheques::kColunas);
    mostraCheque();
    edita(true, false);
    // The focus can set off Edit1EnterExit, which reopens the list and may make another row
    // current. The code and lido_ must therefore be taken before this point.
    Edit1->setFocus();
}

// Serves both entering and leaving the client code. The client is the row Qy_Clientes stands on,
// not a lookup of what was typed: with the query on client 12, a typed 15 turns back into 12.
// Choosing another client means moving that row, as recebeDaPesquisa does.
void TF_Cadcheq::Edit1EnterExit()
{
    if (modo_.isEmpty()) return;
    if (Edit1->text() == cheques::kTerceiroDigitado) {
        Edit3->setEnabled(true);
        Edit3->setFocus();
        return;
    }
    if (CheckBox1->isChecked()) return;   // the third person's reserved code stays
    if (!Qy_Clientes.active() || Qy_Clientes.isEmpty()) return;
    Edit1->setText(Qy_Clientes.fieldByName("CLI_NUMERO").asString());
    Edit3->setText(Qy_Clientes.fieldByName("CLI_NOME").asString());
    abreCheques(Edit1->text());
}

void TF_Cadcheq::CheckBox1Click()
{
    if (modo_.isEmpty()) return;
    if (CheckBox1->isChecked()) {
        // The code comes from kTerceiro, not from the kTerceiroDigitado that Edit1EnterExit
        // compares with, which is why that method looks at the tick as well.
        Edit1->setText(QString::number(cheques::kTerceiro));
        Edit3->setEnabled(true);
        Edit3->clear();
        Edit3->setFocus();
    } else {
        Edit1->setEnabled(false);
        Edit3->setEnabled(false);
    }
}

void TF_Cadcheq::ComboBox1Exit()
{
    const QString texto = ComboBox1->currentText();
    // Without a bank taken from the list, a number and name typed by hand stay; any other text
    // replaces both.
    if (texto.isEmpty()) return;
    const cheques::Banco b = cheques::bancoDaLista(texto);
    Edit4->setText(b.numero);
    Edit2->setText(b.nome);
}

void TF_Cadcheq::SpeedButton1Click() { kit::ui::runModal<TF_Pesqclich>(this, F_Pesqclich); }

// Moves the row of Qy_Clientes, which is what makes the choice last: Edit1EnterExit reads that
// same row at the next entry or exit, and the cheque list is reopened only then.
void TF_Cadcheq::recebeDaPesquisa(const QVariant& chave)
{
    if (!Qy_Clientes.active()) return;
    if (chave.isValid()) Qy_Clientes.locate("CLI_NUMERO", chave);
    if (Qy_Clientes.isEmpty()) return;
    Edit1->setText(Qy_Clientes.fieldByName("CLI_NUMERO").asString());
    Edit3->setText(Qy_Clientes.fieldByName("CLI_NOME").asString());
}

void TF_Cadcheq::BitBtn4Click()
{
    auto& prompts = kit::ui::prompts();
    bool numero = false;
    cheques::Cheque c;
    // numero turns false for an empty text, for one that is no number and for one beyond the int
    // range: " 12 " gives 12, while "12a" is refused.
    c.cliente = Edit1->text().trimmed().toInt(&numero);
    if (!numero) {
        prompts.message(QStringLiteral("Informe o cliente do cheque."));
        return;
    }
    c.dtven = DateTimePicker1->date();
    if (!c.dtven.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(DateTimePicker1->text()));
        DateTimePicker1->setFocus();
        return;
    }
    c.emitente = Edit3->text();
    c.banco = Edit4->text();
    c.nBanco = Edit2->text();
    c.agencia = Edit5->text();
    c.conta = Edit6->text();
    c.documento = Edit7->text();
    c.valor = RealEdit2->value();
    c.data = kit::ui::today();
    const bool alteracao = modo_ == QStringLiteral("2");
    // Captured by reference below: for a new cheque it starts at 0 and receives the code from
    // cheques::grava, which the search in the reopened list then needs.
    qint64 codigo = alteracao ? emAlteracao_ : 0;
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn4, BitBtn5}, data::kErroGravacao);
            if (alteracao)
                cheques::altera(op.transacao(), codigo, c, lido_);
            else
                codigo = cheques::grava(op.transacao(), c);
            op.conclui();
        },
        [&] {
            // The change is over; the cheque shows as it now stands, or,
            // gone, the list's current one.
            abreCheques(clienteDaLista_);
            Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
            edita(false, false);
            mostraCheque();
        });
    if (!gravou) return;
    // Counts each successful save with its whole amount, a change included: 150.00 entered and
    // then saved again as 200.00 brings total_ to 350.00.
    total_ += c.valor;
    abreCheques(clienteDaLista_);
    Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
    // Called after the list is reopened: a first cheque saved into an empty list is what enables
    // change and delete.
    edita(false, false);
    // As stored: with what another workstation changed of its other fields.
    mostraCheque();
    Label12->setText(kit::text::formatFloat(kFormatoTotal, total_));
    BitBtn1->setFocus();
}

void TF_Cadcheq::BitBtn5Click()
{
    // Nothing has been written yet, so showing the current row again is the whole undo. The list
    // stays with the client it was last opened for.
    edita(false, false);
    mostraCheque();
}

void TF_Cadcheq::BitBtn3Click()
{
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
    if (!kit::ui::prompts().confirm(cheques::kConfirmaExclusao)) return;
    const qint64 codigo = Qy_Cheques.fieldByName("CODIGO").asInteger();
    // The cheque goes as the list shows it, every column (a cheque passed on
    // or cleared elsewhere since is no longer the one shown); changed
    // elsewhere since, it is told and shown as it stands now.
    const QVariantMap lido = data::linhaComoLida(Qy_Cheques);
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn3}, cheques::kErroExclusao);
            cheques::exclui(op.transacao(), codigo, lido);
            op.conclui();
        },
        [&] {
            abreCheques(clienteDaLista_);
            Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
            mostraCheque();
        });
    if (!excluiu) return;
    abreCheques(clienteDaLista_);
    // The last listed cheque may just have gone, in which case edita disables change and delete.
    // total_ is not reduced by a deletion.
    edita(false, false);
    mostraCheque();
}

void TF_Cadcheq::BitBtn6Click() { close(); }
