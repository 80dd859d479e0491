/*
 * Runs the entry window for the cheques received from one client, switching between browsing and
 * editing. While browsing, the current row of Qy_Cheques is copied into plain editors; while
 * editing, the grid and navigator are disabled and the editors belong to the user. The toolbar
 * buttons go through Manutencao, which moves between the two states with edita, writes through the
 * cheque functions and then reopens the list. The instalment in parcela_ supplies both the client
 * to list and the values proposed on entering certain fields.
 */
#include "finance/cheques/U_Cheques.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/cheques/Cheques.h"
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
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;
using kit::ui::namedText;

TF_Cheques* F_Cheques = nullptr;

// Builds the controls in code and leaves the window browsing; the list itself is opened only in
// FormShow. The instalment is kept as a member because the handlers need it long after the
// constructor returns.
TF_Cheques::TF_Cheques(QWidget* owner, const chequesDoCliente::Parcela& parcela)
    : kit::ui::Form(owner), parcela_(parcela)
{
    setObjectName("F_Cheques");
    setCaption(QStringLiteral("Lançamento de Cheques Recebidos"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Cheques});

    ComboBox1 = named<QComboBox>("ComboBox1", this);
    ComboBox1->addItems(cheques::bancos());
    ComboBox1->setCurrentIndex(-1);
    DBEdit1 = namedText("DBEdit1", this, 5);
    DBEdit2 = namedText("DBEdit2", this, 40);
    DBEdit3 = namedText("DBEdit3", this, 5);
    DBEdit4 = namedText("DBEdit4", this, 10);
    DBEdit5 = namedText("DBEdit5", this, 60);
    DBEdit6 = named<kit::ui::MaskDateEdit>("DBEdit6", this);
    DBEdit7 = namedText("DBEdit7", this, 10);
    DBEdit8 = named<kit::ui::MaskDateEdit>("DBEdit8", this);
    DBEdit9 = named<kit::ui::NumericEdit>("DBEdit9", this);
    DBEdit9->setFieldWidth(10);
    DBEdit9->setDecimals(2);
    DBEdit9->setValue(0);
    DBEdit10 = namedText("DBEdit10", this, 11);

    // The first member refers to the window's own button pointer, so the loop below both creates
    // each button and stores it in its member.
    struct Botao {
        QPushButton*& b;
        const char* nome;
        const char* legenda;
        int tag;
    };
    for (const Botao& d : {Botao{bt_inclui, "bt_inclui", "&Incluir", 1}, Botao{bt_altera, "bt_altera", "&Alterar", 2},
                           Botao{bt_exclui, "bt_exclui", "&Excluir", 3}, Botao{bt_grava, "bt_grava", "&Grava", 4},
                           Botao{bt_cancela, "bt_cancela", "&Cancela", 5}, Botao{bt_sair, "bt_sair", "&Sair", 7}}) {
        d.b = named<QPushButton>(d.nome, this, QString::fromUtf8(d.legenda));
        d.b->setAutoDefault(false);
        // Copied to a local and captured by value: the click comes long after d and the list it
        // refers to are gone. The tags skip 6, for which Manutencao has no case.
        const int tag = d.tag;
        kit::ui::onClick(d.b, this, [this, tag] { Manutencao(tag); });
    }
    DataSource1 = new kit::ui::DataSource(this, &Qy_Cheques);
    DataSource1->setAutoEdit(false);
    DBNavigator1 = new kit::ui::DBNavigator(this);
    DBNavigator1->setObjectName("DBNavigator1");
    DBNavigator1->setDataSource(DataSource1);
    // The editors are not bound to the dataset, so a move to another row has to copy the row into
    // them. The same holds for the grid's click and key handlers below.
    DBNavigator1->onClick = [this](kit::ui::DBNavigator::Button) { kit::ui::guard([&] { mostraCheque(); }, this); };
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    kit::ui::GridColumn valor("VALOR", "VALOR");
    valor.displayFormat = QStringLiteral("##########,0.00");
    DBGrid1->setColumns({{"BANCO", "Nº BANCO"},
                         {"N_BANCO", "BANCO"},
                         {"AGENCIA", QStringLiteral("AGÊNCIA")},
                         {"CONTA", "CONTA"},
                         {"EMITENTE", "EMITENTE"},
                         {"DATA", "DATA"},
                         {"PRED", "BX"},
                         {"DTVEN", "VENCIMENTO"},
                         valor});
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([&] { mostraCheque(); }, this); };
    // Taken on release of the key, when the grid has already handled the press and moved to its
    // new row.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([&] { mostraCheque(); }, this); };

    using namespace kit::ui::layout;
    set(this, column({
                  row({bt_inclui, bt_altera, bt_exclui, bt_grava, bt_cancela, bt_sair, DBNavigator1, stretch()}),
                  field(QStringLiteral("BANCOS"), ComboBox1),
                  row({field(QStringLiteral("BANCO"), DBEdit1), field(QStringLiteral("NOME DO BANCO"), DBEdit2),
                       field(QStringLiteral("AGÊNCIA"), DBEdit3), field(QStringLiteral("CONTA"), DBEdit4)}),
                  row({field(QStringLiteral("EMITENTE"), DBEdit5), field(QStringLiteral("DATA"), DBEdit6)}),
                  row({field(QStringLiteral("Nº CHEQUE"), DBEdit7), field(QStringLiteral("VENCIMENTO"), DBEdit8),
                       field(QStringLiteral("VALOR"), DBEdit9), field(QStringLiteral("Nº DO PEDIDO"), DBEdit10)}),
                  grow(DBGrid1),
              }));
    resize(760, 460);
    QWidget* ordem[] = {ComboBox1, DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onExit(ComboBox1, this, &TF_Cheques::ComboBox1Exit);
    // Only these five editors have a value to propose; propoe tells them apart by pointer.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit5, DBEdit6, DBEdit8, DBEdit9, DBEdit10}) w->installEventFilter(this);
    // Comes last because it touches nearly all the controls created above.
    edita(false);
}

// Detaches the grid, navigator and data source from the query first. Members such as Qy_Cheques
// are destroyed before the base class deletes the child widgets, which would otherwise still point
// at a query that is gone.
TF_Cheques::~TF_Cheques()
{
    DBGrid1->setDataSource(nullptr);
    DBNavigator1->setDataSource(nullptr);
    DataSource1->setDataSet(nullptr);
    // Clears the global only if it still names this window, so that destroying one window does not
    // unregister another.
    if (F_Cheques == this) F_Cheques = nullptr;
}

// Fills in a proposal when one of the watched editors receives focus during an edit. The event is
// then passed to the base class, so focus handling goes on as usual.
bool TF_Cheques::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && editando_)
        if (auto* w = qobject_cast<QWidget*>(o)) kit::ui::guard([&] { propoe(w); }, this);
    return kit::ui::Form::eventFilter(o, e);
}

void TF_Cheques::FormShow()
{
    centerOnScreen();
    // The instalment the cash desk handed down: its client's cheques, and
    // the proposals.
    abre();
    mostraCheque();
    bt_inclui->setFocus();
}

// The query is closed before its transaction ends. Rolling back loses no entry, since this
// transaction serves the list and saved changes have already been concluded.
void TF_Cheques::FormClose()
{
    Qy_Cheques.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Closing first forces a fresh read, so calling this after a write shows the new state. Reopening
// loses the current position; callers that must stay on a cheque keep its CODIGO beforehand and
// locate it afterwards.
void TF_Cheques::abre()
{
    Qy_Cheques.close();
    Qy_Cheques.setSql(QStringLiteral("Select * from Cheques Where Cliente = :C"));
    Qy_Cheques.setParam("C", parcela_.cliente);
    Qy_Cheques.open();
}

// The one switch between browsing and editing. The four browsing buttons and the pair for saving
// and cancelling are enabled in opposition, so an edit can end only through its own two buttons or
// by closing the window. Disabling the navigator and grid keeps the current row fixed meanwhile,
// which lets cancelling restore the editors from it.
void TF_Cheques::edita(bool ligado)
{
    editando_ = ligado;
    for (QWidget* w : {bt_inclui, bt_altera, bt_exclui, bt_sair}) w->setEnabled(!ligado);
    for (QWidget* w : {bt_grava, bt_cancela}) w->setEnabled(ligado);
    ComboBox1->setEnabled(ligado);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit7, DBEdit10})
        static_cast<QLineEdit*>(w)->setReadOnly(!ligado);
    DBEdit6->setReadOnly(!ligado);
    DBEdit8->setReadOnly(!ligado);
    DBEdit9->setReadOnly(!ligado);
    DBNavigator1->setEnabled(!ligado);
    DBGrid1->setEnabled(!ligado);
}

// Copies the current row into the editors, or blanks them when the list is closed or empty, so
// that no deleted or earlier cheque stays on show.
void TF_Cheques::mostraCheque()
{
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) {
        for (QLineEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit7, DBEdit10}) e->clear();
        DBEdit6->clear();
        DBEdit8->clear();
        DBEdit9->setValue(0);
        return;
    }
    auto f = [&](const char* n) -> kit::db::Field& { return Qy_Cheques.fieldByName(n); };
    DBEdit1->setText(f("BANCO").asString());
    DBEdit2->setText(f("N_BANCO").asString());
    DBEdit3->setText(f("AGENCIA").asString());
    DBEdit4->setText(f("CONTA").asString());
    DBEdit5->setText(f("EMITENTE").asString());
    // A null date becomes an invalid QDate, which stands for no date here, rather than being
    // converted by asDate.
    DBEdit6->setDate(f("DATA").isNull() ? QDate() : f("DATA").asDate());
    DBEdit7->setText(f("DOCUMENTO").asString());
    DBEdit8->setDate(f("DTVEN").isNull() ? QDate() : f("DTVEN").asDate());
    DBEdit9->setValue(f("VALOR").asDouble());
    DBEdit10->setText(f("PEDIDO").asString());
}

// Replaces whatever the entered field holds, on a new cheque and on one being altered alike, and
// does so at each entry. The name is cut to 60 characters, the figure DBEdit5 was created with.
void TF_Cheques::propoe(QWidget* campo)
{
    if (campo == DBEdit5) DBEdit5->setText(parcela_.nome.left(60));
    if (campo == DBEdit6) DBEdit6->setDate(parcela_.dtlan);
    if (campo == DBEdit8) DBEdit8->setDate(parcela_.dtven);
    if (campo == DBEdit9) DBEdit9->setValue(parcela_.valorPa);
    if (campo == DBEdit10) DBEdit10->setText(QString::number(parcela_.venda));
}

// Does nothing while browsing or when no bank is chosen (index -1), so a number and name typed by
// hand survive passing through the list. After a choice, focus skips the two fields just filled
// and goes to the agency.
void TF_Cheques::ComboBox1Exit()
{
    if (!editando_ || ComboBox1->currentIndex() < 0) return;
    const cheques::Banco b = cheques::bancoDaLista(ComboBox1->currentText());
    DBEdit1->setText(b.numero);
    DBEdit2->setText(b.nome);
    DBEdit3->setFocus();
}

// Dispatches on the button's tag. Including and altering only open the editors; nothing reaches
// the database until saving, and emAlteracao_ carries from one call to the next whether that save
// inserts or updates.
void TF_Cheques::Manutencao(int tag)
{
    auto& prompts = kit::ui::prompts();
    switch (tag) {
    case 1:   // "&Incluir"
        // Zero makes the later save insert a new cheque.
        emAlteracao_ = 0;
        edita(true);
        for (QLineEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit7, DBEdit10}) e->clear();
        DBEdit6->clear();
        DBEdit8->clear();
        DBEdit9->setValue(0);
        // Without this, a bank chosen for an earlier cheque would still be selected, and leaving
        // the list would write it into the new one.
        ComboBox1->setCurrentIndex(-1);
        DBEdit1->setFocus();
        break;
    case 2:   // "&Alterar"
        if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
        emAlteracao_ = Qy_Cheques.fieldByName("CODIGO").asInteger();
        // The cheque as the list read it: written over only as such.
        lido_ = data::linhaDe(Qy_Cheques, chequesDoCliente::kColunas);
        edita(true);
        DBEdit1->setFocus();
        break;
    case 3: {   // "&Excluir"
        if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
        if (!prompts.confirm(QStringLiteral("Confirma a exclusão?"))) return;
        // Kept before the write, because the reread path reopens the list and needs the code to
        // find the row again.
        const qint64 codigo = Qy_Cheques.fieldByName("CODIGO").asInteger();
        // As the list shows it, every column; changed elsewhere since, told
        // and shown.
        const QVariantMap lido = data::linhaComoLida(Qy_Cheques);
        // The first function deletes, the second rereads and shows the cheque. conclui is reached
        // only if exclui returned without throwing.
        const bool excluiu = data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {bt_exclui}, chequesDoCliente::kErroExclusao);
                cheques::exclui(op.transacao(), codigo, lido);
                op.conclui();
            },
            [&] {
                abre();
                Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
                mostraCheque();
            });
        // The reload below belongs to a completed deletion; the reread path has done its own.
        if (!excluiu) return;
        abre();
        mostraCheque();
        break;
    }
    case 4: {   // "&Grava"
        if (!prompts.confirm(QStringLiteral("Confirma a gravação?"))) return;
        // What was typed is read first: a date or number that does not
        // read leaves the cheque being edited.
        chequesDoCliente::Cheque c;
        c.cliente = parcela_.cliente;
        c.banco = DBEdit1->text();
        c.nBanco = DBEdit2->text();
        c.agencia = DBEdit3->text();
        c.conta = DBEdit4->text();
        c.emitente = DBEdit5->text();
        c.documento = DBEdit7->text();
        c.valor = DBEdit9->value();
        // An empty date is accepted and stored as an invalid QDate; only text that forms no valid
        // date stops the save. DATA is checked before DTVEN, and the first bad one is reported.
        for (kit::ui::MaskDateEdit* d : {DBEdit6, DBEdit8})
            if (!d->isEmpty() && !d->date().isValid()) {
                prompts.message(QStringLiteral("'%1' não é uma data válida").arg(d->text()));
                d->setFocus();
                return;
            }
        c.data = DBEdit6->date();
        c.dtven = DBEdit8->date();
        const QString pedido = DBEdit10->text().trimmed();
        // A blank order number is allowed and leaves c.pedido at its initial value. Otherwise the
        // whole text must fit an int: "123" passes, while "12a" and "3000000000" both fail, the
        // latter by overflow.
        if (!pedido.isEmpty()) {
            bool ok = false;
            c.pedido = pedido.toInt(&ok);
            if (!ok) {
                prompts.message(QStringLiteral("'%1' não é um valor inteiro válido").arg(pedido));
                DBEdit10->setFocus();
                return;
            }
        }
        // A local copy that the functions below capture by reference. For an altered cheque it is
        // already the code; for a new one it starts at 0 and takes the code grava returns, say 57,
        // so that the locate after saving finds the row in both cases.
        qint64 codigo = emAlteracao_;
        const bool gravou = data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {bt_grava, bt_cancela}, chequesDoCliente::kErroGravacao);
                if (codigo != 0)
                    chequesDoCliente::altera(op.transacao(), codigo, c, lido_);
                else
                    codigo = chequesDoCliente::grava(op.transacao(), c);
                op.conclui();
            },
            [&] {
                // The change is over; the cheque shows as it now stands.
                edita(false);
                abre();
                Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
                mostraCheque();
            });
        // When the write did not go through, whatever state the editors are in now is kept.
        if (!gravou) return;
        edita(false);
        abre();
        Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
        mostraCheque();
        // Must follow edita(false): the button is disabled during an edit, and a disabled widget
        // cannot take focus.
        bt_inclui->setFocus();
        break;
    }
    case 5:   // "&Cancela"
        ComboBox1->setEnabled(false);
        if (!prompts.confirm(QStringLiteral("Cancelar a edição?"))) return;
        // Nothing was written, and the row could not move during the edit, so copying it back
        // undoes all that was typed.
        edita(false);
        mostraCheque();
        break;
    case 7:   // "&Sair"
        close();
        break;
    }
}
