/*
 * Prints either one architect's statement for a period or the list of RT owed to all architects up
 * to a date. The check box chooses between them and enables only the fields the chosen one needs.
 * The print click checks the dates, gathers the figures and hands them to a printout for preview,
 * so a printout never has to go back to the window's fields.
 */
#include "reports/U_Relexarq.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "reports/U_Pesqarqui1.h"
#include "reports/U_RelRTpg.h"
#include "reports/U_Relextraven1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

TF_Relexarqu* F_Relexarqu = nullptr;

namespace {
constexpr int kNotaMaxima = 150;
}

TF_Relexarqu::TF_Relexarqu(QWidget* owner)
    : JanelaPeriodoPessoa(owner, "F_Relexarqu", "Extrato do Movimento de Arquiteto",
                          {"Arquiteto:", &reports::nomeDoArquiteto, reports::kArquitetoNaoLocalizado})
{
    Label1 = named<QLabel>("Label1", this, "Período:");
    Memo1 = named<QPlainTextEdit>("Memo1", this);
    Memo1->setMaximumHeight(60);
    Memo1->setTabChangesFocus(true);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Relação de RT a pagar");
    monta({Memo1, CheckBox1}, Label1);

    // The note holds at most 150 characters.
    QObject::connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo1->toPlainText();
        if (t.size() > kNotaMaxima) {
            // setPlainText emits textChanged again, so this handler runs a second time inside
            // itself; the text is then exactly 150 long, the test fails and the recursion ends.
            // Replacing the text also puts the cursor at the start, so it is moved to the end to
            // let typing go on.
            Memo1->setPlainText(t.left(kNotaMaxima));
            Memo1->moveCursor(QTextCursor::End);
        }
    });
    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this] { kit::ui::guard([this] { CheckBox1Click(); }); });
}

TF_Relexarqu::~TF_Relexarqu()
{
    // Another window may already have taken the global pointer, so it is cleared only when it
    // still points at this one.
    if (F_Relexarqu == this) F_Relexarqu = nullptr;
}

void TF_Relexarqu::SpeedButton1Click() { kit::ui::runModal<TF_Pesqarqui1>(this, F_Pesqarqui1); }

void TF_Relexarqu::CheckBox1Click()
{
    const bool lista = CheckBox1->isChecked();
    // The list covers every architect and has no first date, so the person fields and the start
    // date are locked; MaskEdit2, the closing date, stays editable in both modes.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, MaskEdit1, Edit1, SpeedButton1}) w->setEnabled(!lista);
    // The list needs no architect, so printing is allowed as soon as the box is ticked; unticking
    // it takes that permission back.
    BitBtn1->setEnabled(lista);
}

void TF_Relexarqu::BitBtn1Click()
{
    const bool lista = CheckBox1->isChecked();
    exigePeriodo(kDataInvalidaRelexarq, lista);   // the list ignores the first date
    if (lista) {
        const int usuario = data::sessao().copia;
        data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
        const bool porPagamento = reports::parametroLigado(op.transacao(), "CM_ARQUITETO");
        const auto rts = reports::reuneRtAPagar(op.transacao(), MaskEdit2->date(), porPagamento);
        // The rows printed below are the same ones stored here under the user's number, and the
        // operation is concluded before the preview opens.
        reports::gravaRtAPagar(op.transacao(), usuario, rts);
        op.conclui();
        TF_RelRTpg printout(rts, MaskEdit2->text(), this);
        previa(printout.QuickRep1, printout.QuickRep1.title + " " + MaskEdit2->text().replace('/', '-'));
    } else {
        // Cleared first, so that a failure while gathering does not leave the previous statement's
        // balance in the field.
        saldoAnterior = 0;
        reports::OpcoesExtrato o;
        o.livro = QStringLiteral("COMIARQ");
        o.semValorZero = true;
        const reports::ExtratoComissao e = reuneExtrato(o, "CM_ARQUITETO");
        saldoAnterior = e.saldoAnterior;
        TextosExtrato t;
        t.titulo = QStringLiteral("Extrato de Arquiteto");
        t.nome = "Arquiteto:  " + Label4->text();
        t.disponivel = QStringLiteral("Saldo Disponivel");
        t.nota = Memo1->toPlainText();
        imprimeExtrato(e, t);
    }
    BitBtn1->setEnabled(false);
}
