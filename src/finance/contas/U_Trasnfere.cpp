/*
 * Records a transfer between two accounts, each chosen by code or from a grid. Both grids and both
 * code fields work on one query, Qy_Contas, so its current row only serves to fill the fields; the
 * accounts of the transfer are what Edit1 and Edit2 hold. BitBtn1Click starts an entry and
 * proposes a history, which follows the accounts until the user changes it. BitBtn3Click
 * validates, has the amount confirmed, writes in one operation and then reads the accounts again;
 * BitBtn2Click drops the entry.
 */
#include "finance/contas/U_Trasnfere.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/contas/JanelaLancamento.h"
#include "finance/contas/Transferencias.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Transfere* F_Transfere = nullptr;

namespace {

const QString kFormatoSaldo = QStringLiteral("#########,0.00");

// Turns what the user types into capitals. Qt does not emit textEdited for setText, so the handler
// does not set itself off, and text the program puts in stays as given. The object is a child of
// the field and is deleted with it.
class Maiusculas : public QObject {
public:
    explicit Maiusculas(QLineEdit* e) : QObject(e)
    {
        QObject::connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
            const QString u = t.toUpper();
            if (u == t) return;
            // setText leaves the cursor at the end, so typing in the middle of the text needs the
            // position put back.
            const int pos = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(pos);
        });
    }
};

}  // namespace

TF_Transfere::TF_Transfere(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Transfere");
    setCaption(QStringLiteral("Lançamento de Transferências"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas});
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));

    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(10);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    Label_Descri1 = named<QLabel>("Label_Descri1", this);
    Label_Saldo1 = named<QLabel>("Label_Saldo1", this);
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(10);
    SpeedButton2 = named<QPushButton>("SpeedButton2", this, "...");
    Label_Descri2 = named<QLabel>("Label_Descri2", this);
    Label_Saldo2 = named<QLabel>("Label_Saldo2", this);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Edit3 = named<QLineEdit>("Edit3", this);
    Edit3->setMaxLength(50);   // HIST, HIST1
    new Maiusculas(Edit3);
    Edit4 = named<QLineEdit>("Edit4", this);
    Edit4->setMaxLength(10);   // NUMD
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(10);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Incluir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Cancelar");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Gravar");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "&Sair");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, BitBtn1, BitBtn2, BitBtn3, BitBtn4}) b->setAutoDefault(false);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Contas);
    DataSource1->setAutoEdit(false);
    // The loop fills the two members through their addresses. Sharing DataSource1 means that a row
    // chosen in one grid is current in the other as well.
    for (kit::ui::DBGrid** g : {&DBGrid1, &DBGrid2}) {
        *g = new kit::ui::DBGrid(this);
        (*g)->setReadOnly(true);
        (*g)->setRowSelect(true);
        (*g)->setDataSource(DataSource1);
        (*g)->setColumns({{"CONTA", "CONTA"}, {"BANCO", "BANCO"}, {"DESCRI", "DESCRIÇÃO", 160}, {"SALDO", "SALDO"}});
        (*g)->hide();
    }
    DBGrid1->setObjectName("DBGrid1");
    DBGrid2->setObjectName("DBGrid2");
    DBGrid1->onDblClick = [this] { kit::ui::guard([&] { DBGrid1DblClick(); }, this); };
    DBGrid2->onDblClick = [this] { kit::ui::guard([&] { DBGrid2DblClick(); }, this); };

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("Da Conta:"), Edit1), SpeedButton1, grow(Label_Descri1),
                       field(QStringLiteral("Saldo:"), Label_Saldo1)}),
                  DBGrid1,
                  row({field(QStringLiteral("Para Conta:"), Edit2), SpeedButton2, grow(Label_Descri2),
                       field(QStringLiteral("Saldo:"), Label_Saldo2)}),
                  DBGrid2,
                  new QLabel(QStringLiteral("Lançamento da transferência."), this),
                  row({field(QStringLiteral("Data"), MaskEdit1), field(QStringLiteral("Doc.:"), Edit4),
                       field(QStringLiteral("Valor:"), RealEdit1), stretch()}),
                  field(QStringLiteral("Histórico:"), Edit3),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4}),
              }));
    // The order leads from the amount straight to BitBtn3, ahead of the buttons laid out before
    // it, so filling in the fields ends on the button that saves.
    QWidget* ordem[] = {Edit1, Edit2, MaskEdit1, Edit3, Edit4, RealEdit1, BitBtn3, BitBtn1, BitBtn2, BitBtn4};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onExit(Edit1, this, &TF_Transfere::Edit1Exit);
    kit::ui::onExit(Edit2, this, &TF_Transfere::Edit2Exit);
    kit::ui::onClick(SpeedButton1, this, &TF_Transfere::SpeedButton1Click);
    kit::ui::onClick(SpeedButton2, this, &TF_Transfere::SpeedButton2Click);
    kit::ui::onClick(BitBtn1, this, &TF_Transfere::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Transfere::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Transfere::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Transfere::BitBtn4Click);
    emEntrada(false);
}

TF_Transfere::~TF_Transfere()
{
    if (F_Transfere == this) F_Transfere = nullptr;
}

void TF_Transfere::FormShow()
{
    releContas();
    Edit1->setFocus();
}

void TF_Transfere::FormClose()
{
    Qy_Contas.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Transfere::releContas()
{
    Qy_Contas.close();
    Qy_Contas.open();
}

void TF_Transfere::mostraConta(QLineEdit* campo, QLabel* descri, QLabel* saldo)
{
    campo->setText(Qy_Contas.fieldByName("CONTA").asString());
    descri->setText(Qy_Contas.fieldByName("DESCRI").asString());
    saldo->setText(kit::text::formatFloat(kFormatoSaldo, Qy_Contas.fieldByName("SALDO").asDouble()));
}

// Looks up the typed code when the field is left. An empty field is passed over with its labels as
// they were; an unknown code stays in the field, but its labels are cleared so they do not
// describe another account.
void TF_Transfere::procura(QLineEdit* campo, QLabel* descri, QLabel* saldo)
{
    if (campo->text().isEmpty()) return;
    if (!Qy_Contas.active()) releContas();
    if (Qy_Contas.locate(QStringLiteral("CONTA"), campo->text())) {
        mostraConta(campo, descri, saldo);
        atualizaHistorico();
    } else {
        descri->clear();
        saldo->clear();
        kit::ui::prompts().message(transferencias::kContaNaoExiste);
    }
}

void TF_Transfere::Edit1Exit() { procura(Edit1, Label_Descri1, Label_Saldo1); }
void TF_Transfere::Edit2Exit() { procura(Edit2, Label_Descri2, Label_Saldo2); }

void TF_Transfere::SpeedButton1Click()
{
    DBGrid1->show();
    DBGrid1->setFocus();
}

void TF_Transfere::SpeedButton2Click()
{
    DBGrid2->show();
    DBGrid2->setFocus();
}

// The double-clicked row is the query's current row, so no code has to be read from the grid. With
// the focus back on the field, procura runs again when it is left and looks up the same account.
void TF_Transfere::escolhe(kit::ui::DBGrid* grade, QLineEdit* campo, QLabel* descri, QLabel* saldo)
{
    if (!Qy_Contas.active() || Qy_Contas.isEmpty()) return;
    mostraConta(campo, descri, saldo);
    atualizaHistorico();
    grade->hide();
    campo->setFocus();
}

void TF_Transfere::DBGrid1DblClick() { escolhe(DBGrid1, Edit1, Label_Descri1, Label_Saldo1); }
void TF_Transfere::DBGrid2DblClick() { escolhe(DBGrid2, Edit2, Label_Descri2, Label_Saldo2); }

// The enabled state of BitBtn3 also serves as the record that an entry is under way:
// atualizaHistorico reads it.
void TF_Transfere::emEntrada(bool on)
{
    BitBtn1->setEnabled(!on);
    BitBtn2->setEnabled(on);
    BitBtn3->setEnabled(on);
}

// The accounts, their names and balances are left in place, so the new balances stay on view after
// a transfer is saved.
void TF_Transfere::limpa()
{
    Edit3->clear();
    Edit4->clear();
    MaskEdit1->clear();
    RealEdit1->setValue(0);
}

// Replaces the history only during an entry and while it still equals the last proposal. Going
// from accounts 1 and 2 to 1 and 3 renews an untouched text; one the user has edited no longer
// matches and is kept.
void TF_Transfere::atualizaHistorico()
{
    if (!BitBtn3->isEnabled() || Edit3->text() != historicoProposto_) return;
    historicoProposto_ = transferencias::historico(Edit1->text(), Edit2->text());
    Edit3->setText(historicoProposto_);
}

void TF_Transfere::BitBtn1Click()
{
    emEntrada(true);
    MaskEdit1->setDate(kit::ui::today());
    historicoProposto_ = transferencias::historico(Edit1->text(), Edit2->text());
    Edit3->setText(historicoProposto_);
    MaskEdit1->setFocus();
}

void TF_Transfere::BitBtn2Click()
{
    emEntrada(false);
    limpa();
}

void TF_Transfere::BitBtn3Click()
{
    lancamentos::Transferencia t;
    t.origem = Edit1->text();
    t.destino = Edit2->text();
    t.valor = RealEdit1->value();
    t.data = MaskEdit1->date();
    // The history proposed and left as it was names the accounts the
    // transfer moves, whenever they were chosen; a history typed stays.
    t.hist = Edit3->text() == historicoProposto_ ? transferencias::historico(t.origem, t.destino) : Edit3->text();
    t.numd = Edit4->text();
    // What may not be written is told before the amount is asked about.
    transferencias::valida(t);
    if (!valorConfirmado(t.valor)) {
        RealEdit1->setFocus();
        return;
    }
    // Declared outside the block so the new balances outlive the operation, which is over before
    // releContas reopens the query on the same transaction. If the write throws, nothing below
    // runs and the entry stays filled in.
    lancamentos::TransferenciaGravada g;
    {
        data::Operacao op(IBTransaction1, {BitBtn3, BitBtn2, BitBtn4}, data::kErroGravacao);
        g = transferencias::transfere(op.transacao(), t);
        op.conclui();
    }
    releContas();
    // The labels take the balances returned by the write, as the reopened query need not stand on
    // either account.
    Label_Saldo1->setText(kit::text::formatFloat(kFormatoSaldo, g.origem.saldo));
    Label_Saldo2->setText(kit::text::formatFloat(kFormatoSaldo, g.destino.saldo));
    // Has to come before the focus change below, because a disabled button cannot take the focus.
    emEntrada(false);
    limpa();
    BitBtn1->setFocus();
}

void TF_Transfere::BitBtn4Click() { close(); }
