#include "reports/U_Relexarq.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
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

TF_Relexarqu::TF_Relexarqu(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relexarqu");
    setCaption("Extrato do Movimento de Arquiteto");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {});

    Label1 = named<QLabel>("Label1", this, "Período:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit1 = named<QLineEdit>("Edit1", this);
    SpeedButton1 = named<QToolButton>("SpeedButton1", this);
    SpeedButton1->setText("...");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label4 = named<QLabel>("Label4", this);
    Memo1 = named<QPlainTextEdit>("Memo1", this);
    Memo1->setMaximumHeight(60);
    Memo1->setTabChangesFocus(true);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Relação de RT a pagar");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Imprimir");
    BitBtn1->setEnabled(false);
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");

    // The note holds at most 150 characters.
    QObject::connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo1->toPlainText();
        if (t.size() > kNotaMaxima) {
            Memo1->setPlainText(t.left(kNotaMaxima));
            Memo1->moveCursor(QTextCursor::End);
        }
    });

    using namespace kit::ui::layout;
    QLayout* periodo = row({Label1, MaskEdit1, field("Até", MaskEdit2), stretch()});
    QLayout* arquiteto = row({field("Arquiteto:", Edit1), SpeedButton1, grow(Label4)});
    kit::ui::layout::set(this, column({periodo, arquiteto, Memo1, CheckBox1, buttons({BitBtn1, BitBtn2})}));

    using kit::ui::onClick;
    kit::ui::onExit(Edit1, this, &TF_Relexarqu::Edit1Exit);
    onClick(SpeedButton1, this, &TF_Relexarqu::SpeedButton1Click);
    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this] { kit::ui::guard([this] { CheckBox1Click(); }); });
    onClick(BitBtn1, this, &TF_Relexarqu::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relexarqu::BitBtn2Click);
}

TF_Relexarqu::~TF_Relexarqu()
{
    if (F_Relexarqu == this) F_Relexarqu = nullptr;
}

void TF_Relexarqu::FormShow()
{
    centerOnScreen();
    MaskEdit2->setDate(kit::ui::today());
}

void TF_Relexarqu::Edit1Exit()
{
    const QString codigo = Edit1->text().trimmed();
    if (codigo.isEmpty()) return;
    bool achou = false;
    const QString nome = reports::nomeDoArquiteto(IBTransaction1, codigo, &achou);
    if (!achou) {
        BitBtn1->setEnabled(false);
        Label4->clear();
        Edit1->setFocus();
        kit::ui::prompts().message(reports::kArquitetoNaoLocalizado);
        return;
    }
    Label4->setText(nome);
    BitBtn1->setEnabled(true);
    BitBtn1->setFocus();
}

void TF_Relexarqu::SpeedButton1Click() { kit::ui::runModal<TF_Pesqarqui1>(this, F_Pesqarqui1); }

void TF_Relexarqu::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label4->setText(nome);
    Edit1->setFocus();
}

void TF_Relexarqu::CheckBox1Click()
{
    const bool lista = CheckBox1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, MaskEdit1, Edit1, SpeedButton1}) w->setEnabled(!lista);
    BitBtn1->setEnabled(lista);
}

void TF_Relexarqu::BitBtn1Click()
{
    const bool lista = CheckBox1->isChecked();
    for (kit::ui::MaskDateEdit* campo : {MaskEdit1, MaskEdit2}) {
        if (lista && campo == MaskEdit1) continue;   // the list ignores the first date
        if (!campo->date().isValid()) {
            campo->setFocus();
            data::recusa(kDataInvalidaRelexarq);
        }
    }
    kit::report::PreviewOptions p;
    if (lista) {
        const int usuario = data::sessao().usuario.numero;
        data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
        const bool porPagamento = reports::parametroLigado(op.transacao(), "CM_ARQUITETO");
        const auto rts = reports::reuneRtAPagar(op.transacao(), MaskEdit2->date(), porPagamento);
        reports::gravaRtAPagar(op.transacao(), usuario, rts);
        op.conclui();
        TF_RelRTpg printout(rts, MaskEdit2->text(), this);
        p.caption = printout.QuickRep1.title;
        p.pdfFileName = printout.QuickRep1.title + " " + MaskEdit2->text().replace('/', '-');
        printout.QuickRep1.preview(p);
    } else {
        saldoAnterior = 0;
        reports::OpcoesExtrato o;
        o.livro = QStringLiteral("COMIARQ");
        o.codigo = Edit1->text().trimmed();
        o.de = MaskEdit1->date();
        o.ate = MaskEdit2->date();
        o.semValorZero = true;
        data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
        o.porPagamento = reports::parametroLigado(op.transacao(), "CM_ARQUITETO");
        const reports::ExtratoComissao e = reports::reuneExtrato(op.transacao(), o);
        op.conclui();
        saldoAnterior = e.saldoAnterior;
        TextosExtrato t;
        t.titulo = QStringLiteral("Extrato de Arquiteto");
        t.periodo = "Extrato de Movimento do Período de:  " + MaskEdit1->text() + "    Até   " + MaskEdit2->text();
        t.nome = "Arquiteto:  " + Label4->text();
        t.disponivel = QStringLiteral("Saldo Disponivel");
        t.nota = Memo1->toPlainText();
        TF_Relextraven1 printout(e, t, this);
        p.caption = t.titulo;
        p.pdfFileName = t.titulo + " " + Label4->text() + " " + MaskEdit1->text().replace('/', '-') + " a " +
                        MaskEdit2->text().replace('/', '-');
        printout.QuickRep1.preview(p);
    }
    BitBtn1->setEnabled(false);
}

void TF_Relexarqu::BitBtn2Click() { close(); }
