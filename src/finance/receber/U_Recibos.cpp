/*
 * Drives a receipt window whose edits and labels are filled by hand from the current row of one
 * query, Qy_Recibo, rather than bound to it. A new receipt clears the controls and swaps the
 * enabled buttons; saving gathers the controls into a Recibo, stores it within an Operacao and
 * reopens the list at the number it received. Deleting starts from the query's row, not from what
 * is typed. The printout mixes both sources, so the query must stand on the receipt the controls
 * show when it is opened.
 */
#include "finance/receber/U_Recibos.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "finance/receber/Recibos.h"
#include "finance/receber/U_Pesqclir.h"
#include "finance/receber/U_Pesqrec.h"
#include "finance/receber/U_Recibos1.h"
#include "kit/report/Report.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using kit::ui::named;

TF_Recibos* F_Recibos = nullptr;

namespace {

const QString kNaoAutorizadoIncluir = QStringLiteral("Usuário Não Autorizado...");
const QString kNaoAutorizadoExcluir = QStringLiteral("Usuario Não Autorizado...");
const QString kNaoAutorizadoPesquisar = QStringLiteral("Usuario Não Autorizado");

// Ordered by number, so right after opening the query stands on the lowest-numbered receipt, not
// the newest.
const QString kTodos = QStringLiteral("Select * from RECIBO Order By Numero");

}  // namespace

// The cash desk's client is only kept here; FormShow uses it, and only when OrigemRecibo is "1".
TF_Recibos::TF_Recibos(QWidget* owner, std::optional<ClienteDoCaixa> doCaixa)
    : kit::ui::Form(owner), doCaixa_(std::move(doCaixa))
{
    setObjectName("F_Recibos");
    setCaption(QStringLiteral("Emissão de Recibos"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Recibo});
    Qy_Recibo.setSql(kTodos);

    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(11);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    // Without a focus policy the button stays out of the Tab chain, and clicking it leaves the
    // caret in the field being typed in.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoDefault(false);
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(60);
    Label9 = named<QLabel>("Label9", this, "");
    Label10 = named<QLabel>("Label10", this, "");
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(10);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);
    Label4 = named<QLabel>("Label4", this, "");
    Label5 = named<QLabel>("Label5", this, "");
    for (QLabel* l : {Label4, Label5}) l->setStyleSheet(QStringLiteral("color: blue"));
    Memo1 = named<QPlainTextEdit>("Memo1", this);
    // Tab leaves the memo instead of being typed into the history.
    Memo1->setTabChangesFocus(true);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit1->setRefusesBadDateOnExit(true);
    Edit5 = named<QLineEdit>("Edit5", this);
    Edit5->setMaxLength(40);   // RECIBO.EMITENTE
    Edit5->setMinimumWidth(kit::ui::widthForCapitals(*Edit5, 34));   // a firm's whole name
    Edit6 = named<QLineEdit>("Edit6", this);
    Edit6->setMaxLength(20);
    // The history holds at most 300 characters.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo1->toPlainText();
        // setPlainText fires textChanged again; that nested call finds 300 characters and does
        // nothing, so it ends there. Pasting 20 characters into the middle of 290 gives 310, and
        // the last 10 of the old text are cut. The cursor is put at the end because replacing the
        // text sends it back to the start.
        if (t.size() > 300) {
            Memo1->setPlainText(t.left(300));
            Memo1->moveCursor(QTextCursor::End);
        }
    });

    struct Botao {
        // A reference to the member pointer, so the loop below can store each new button straight
        // into BitBtn1 to BitBtn7.
        QPushButton*& b;
        const char* nome;
        const char* texto;
    };
    for (const Botao& d : {Botao{BitBtn1, "BitBtn1", "Incluir"}, Botao{BitBtn2, "BitBtn2", "Excluir"},
                           Botao{BitBtn3, "BitBtn3", "Cancelar"}, Botao{BitBtn4, "BitBtn4", "Gravar"},
                           Botao{BitBtn5, "BitBtn5", "Pesquisar"}, Botao{BitBtn6, "BitBtn6", "Imprimir"},
                           Botao{BitBtn7, "BitBtn7", "Sair"}}) {
        d.b = named<QPushButton>(d.nome, this, QString::fromUtf8(d.texto));
        // Enter moves between the fields here, so no button may take it as its own click.
        d.b->setAutoDefault(false);
    }

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("Cliente:"), Edit1), SpeedButton1, grow(Edit2)}),
                  Label9,
                  Label10,
                  row({field(QStringLiteral("Valor:"), RealEdit1), stretch()}),
                  Label4,
                  Label5,
                  field(QStringLiteral("Histórico:"), Memo1),
                  row({field(QStringLiteral("Data:"), MaskEdit1), field(QStringLiteral("Emitente:"), Edit5),
                       field(QStringLiteral("CPF/CNPJ"), Edit6)}),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7}),
              }));
    resize(720, 460);
    // The history comes after the issuer's fields in this order, although it is laid out above
    // them, and Gravar and Cancelar come before Incluir.
    QWidget* ordem[] = {Edit1, Edit2, RealEdit1, MaskEdit1, Edit5, Edit6, Memo1, BitBtn4, BitBtn3,
                        BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onClick(BitBtn1, this, &TF_Recibos::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Recibos::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Recibos::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Recibos::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Recibos::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &TF_Recibos::BitBtn6Click);
    kit::ui::onClick(BitBtn7, this, &TF_Recibos::BitBtn7Click);
    kit::ui::onClick(SpeedButton1, this, &TF_Recibos::SpeedButton1Click);
    kit::ui::onExit(RealEdit1, this, &TF_Recibos::RealEdit1Exit);

    // Incluir, Pesquisar and Sair start enabled. Gravar, Cancelar and the client search belong to
    // a receipt being typed and are switched on by novoRecibo.
    for (QWidget* w : {BitBtn2, BitBtn3, BitBtn4, BitBtn6, SpeedButton1}) w->setEnabled(false);
}

TF_Recibos::~TF_Recibos()
{
    // Cleared only while it still points here, so destroying one window does not lose the pointer
    // to another opened since.
    if (F_Recibos == this) F_Recibos = nullptr;
}

void TF_Recibos::FormShow()
{
    centerOnScreen();
    const data::Sessao& s = data::sessao();
    // The company is the default issuer. Neither novoRecibo nor Cancelar touches these two fields,
    // so they keep their text until it is typed over or another receipt is shown.
    Edit5->setText(s.campoEmpresa("NOME"));
    Edit6->setText(s.campoEmpresa("CNPJ"));
    abreLista();
    MaskEdit1->setDate(kit::ui::today());
    // From the cash desk: a new receipt for the desk's client, ready for
    // the amount (when the user may include receipts).
    if (OrigemRecibo == QLatin1String("1") && doCaixa_) {
        // Without the right the client is still shown, but Gravar stays disabled. novoRecibo has
        // to run before the client is filled in, because it clears both fields.
        if (rights::PosicaoLiberada(recibos::kPosicaoIncluir)) novoRecibo();
        Edit1->setText(doCaixa_->codigo);
        Edit2->setText(doCaixa_->nome);
        RealEdit1->setFocus();
    }
}

void TF_Recibos::FormClose()
{
    // The query is closed before the transaction it reads in is ended.
    Qy_Recibo.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Recibos::FormKeyDown(QKeyEvent* e)
{
    // Enter in the amount goes on past the date, to the issuer.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() == RealEdit1) {
        // Covers the main and the keypad Enter. Moving the focus also leaves RealEdit1, so its
        // exit handler writes the amount in words on the way.
        e->accept();
        Edit5->setFocus();
    }
}

void TF_Recibos::abreLista()
{
    // The SQL is set again each time because abreEm may have left its narrower query in place.
    Qy_Recibo.close();
    Qy_Recibo.setSql(kTodos);
    Qy_Recibo.open();
}

bool TF_Recibos::abreEm(const QVariant& numero)
{
    // The window shows only the list's current receipt: the list is read
    // from that receipt on, instead of through every receipt issued before
    // it (the newest of a depot's is the last of them all).
    Qy_Recibo.close();
    Qy_Recibo.setSql(QStringLiteral("Select * from RECIBO Where NUMERO >= :N Order By Numero"));
    Qy_Recibo.setParam(QStringLiteral("N"), numero);
    Qy_Recibo.open();
    // When the number is gone, the first row is the next higher one, so being non-empty is not
    // enough. With receipts 5, 7 and 8, asking for 7 stands on 7 and gives true; asking for 6
    // stands on 7, which differs, so the whole list is reopened and the answer is false.
    if (!Qy_Recibo.eof() && Qy_Recibo.fieldByName("NUMERO").asInt() == numero.toInt()) return true;
    abreLista();
    return false;
}

void TF_Recibos::mostraRecibo()
{
    // Without a current row the controls keep what they show.
    if (!Qy_Recibo.active() || Qy_Recibo.isEmpty()) return;
    auto f = [&](const char* n) -> kit::db::Field& { return Qy_Recibo.fieldByName(n); };
    MaskEdit1->setDate(f("DATA").isNull() ? QDate() : f("DATA").asDate());
    Memo1->setPlainText(f("HISTORICO").asString());
    // The words come from the stored text, not from VALOR again, so a receipt shows the wording it
    // was saved with.
    const recibos::Extenso e = recibos::linhasDe(f("VALORE").asString());
    Label4->setText(e.linha1);
    Label5->setText(e.linha2);
    RealEdit1->setValue(f("VALOR").asDouble());
    Edit1->setText(f("CODCLI").asString());
    Edit2->setText(f("CLIENTE").asString());
    Label9->setText(f("ENDERECO1").asString());
    Label10->setText(f("ENDERECO2").asString());
    Edit5->setText(f("EMITENTE").asString());
    Edit6->setText(f("CPF_CNPJ").asString());
}

void TF_Recibos::novoRecibo()
{
    // With Pesquisar and Excluir off, the list cannot be moved or cut from this window while a
    // receipt is being typed. repouso is the counterpart.
    for (QWidget* w : {BitBtn1, BitBtn2, BitBtn5, BitBtn6}) w->setEnabled(false);
    for (QWidget* w : {BitBtn3, BitBtn4, SpeedButton1}) w->setEnabled(true);
    for (QLineEdit* e : {Edit1, Edit2}) e->clear();
    for (QLabel* l : {Label9, Label10, Label4, Label5}) l->clear();
    RealEdit1->setValue(0);
    Memo1->clear();
    MaskEdit1->setDate(kit::ui::today());
    Edit1->setFocus();
}

// Leaves Imprimir alone: BitBtn4Click switches it on after a save, while after Cancelar it stays
// off until the next search.
void TF_Recibos::repouso()
{
    for (QWidget* w : {BitBtn1, BitBtn2, BitBtn5}) w->setEnabled(true);
    for (QWidget* w : {BitBtn3, BitBtn4, SpeedButton1}) w->setEnabled(false);
}

void TF_Recibos::BitBtn1Click()
{
    if (!rights::PosicaoLiberada(recibos::kPosicaoIncluir)) {
        kit::ui::prompts().message(kNaoAutorizadoIncluir);
        return;
    }
    novoRecibo();
}

void TF_Recibos::RealEdit1Exit()
{
    RealEdit1->reformat();
    const recibos::Extenso e = recibos::porExtenso(RealEdit1->value());
    Label4->setText(e.linha1);
    Label5->setText(e.linha2);
}

void TF_Recibos::SpeedButton1Click() { kit::ui::runModal<TF_Pesqclir>(this, F_Pesqclir); }

void TF_Recibos::recebeDaPesquisa(const QString& codigo, const QString& nome, const QString& endereco1,
                                  const QString& endereco2)
{
    Edit1->setText(codigo);
    Edit2->setText(nome);
    Label9->setText(endereco1);
    Label10->setText(endereco2);
}

void TF_Recibos::BitBtn4Click()
{
    auto& prompts = kit::ui::prompts();
    // The amount is tested in cents, so a value that comes to no cent at all counts as missing.
    if (Edit1->text().trimmed().isEmpty() || Edit2->text().trimmed().isEmpty() ||
        kit::text::centavos(RealEdit1->value()) == 0) {
        prompts.message(recibos::kCampoObrigatorio);
        return;
    }
    recibos::Recibo r;
    bool ok = false;
    // The field takes 11 characters, more than an int can hold: 99999999999 leaves ok false just
    // as letters do, and nothing is stored.
    r.codcli = Edit1->text().trimmed().toInt(&ok);
    if (!ok) {
        prompts.message(QStringLiteral("'%1' não é um valor inteiro válido").arg(Edit1->text().trimmed()));
        return;
    }
    r.data = MaskEdit1->date();
    if (!r.data.isValid()) {
        MaskEdit1->setFocus();
        MaskEdit1->refuse();
    }
    // The words as the amount stands now, also when the field was not left.
    RealEdit1Exit();
    r.historico = Memo1->toPlainText();
    // Both lines of words go into one column with nothing between them; mostraRecibo splits them
    // again through linhasDe.
    r.valore = Label4->text() + Label5->text();
    r.valor = RealEdit1->value();
    r.cliente = Edit2->text();
    r.endereco1 = Label9->text();
    r.endereco2 = Label10->text();
    r.emitente = Edit5->text();
    r.cpfCnpj = Edit6->text();
    r.usuario = data::sessao().usuario.nome;
    int numero = 0;
    {
        // The block ends op before the list is read again below. If grava throws, conclui is not
        // reached and neither is repouso, so the typed receipt stays in the controls.
        data::Operacao op(IBTransaction1, {BitBtn4, BitBtn3}, data::kErroGravacao);
        numero = recibos::grava(op.transacao(), r);
        op.conclui();
    }
    // Puts the query on the receipt just stored, since the printout takes the number and the user
    // from that row. The controls already show the rest.
    abreEm(numero);
    repouso();
    BitBtn6->setEnabled(true);
}

void TF_Recibos::BitBtn3Click()
{
    for (QLineEdit* e : {Edit1, Edit2}) e->clear();
    for (QLabel* l : {Label9, Label10, Label4, Label5}) l->clear();
    RealEdit1->setValue(0);
    Memo1->clear();
    // The date is left blank here, whereas novoRecibo sets it to today.
    MaskEdit1->clear();
    repouso();
}

void TF_Recibos::BitBtn2Click()
{
    auto& prompts = kit::ui::prompts();
    if (!rights::PosicaoLiberada(recibos::kPosicaoExcluir)) {
        prompts.message(kNaoAutorizadoExcluir);
        return;
    }
    // Needed because repouso enables Excluir without looking at whether the list has a row.
    if (!Qy_Recibo.active() || Qy_Recibo.isEmpty()) return;
    if (!prompts.confirm(QStringLiteral("Confirma a exclusão?"))) return;
    // The number and the row's values are copied out first, because abreEm and abreLista replace
    // the row they come from.
    const int numero = Qy_Recibo.fieldByName("NUMERO").asInt();
    // The receipt goes as the window shows it; another under its number
    // since is told and shown.
    const QVariantMap lido = data::linhaDe(Qy_Recibo, recibos::kColunasLidas);
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn2}, QStringLiteral("Houve erro na exclusão!"));
            recibos::exclui(op.transacao(), numero, lido);
            op.conclui();
        },
        [&] {
            abreEm(numero);
            mostraRecibo();
        });
    // On false there is nothing to refresh here; the list and the controls are left as gravaOuRele
    // left them.
    if (!excluiu) return;
    // The whole list is reopened at its start, so after deleting 7 from 5, 7 and 8 the window
    // shows 5.
    abreLista();
    mostraRecibo();
}

void TF_Recibos::BitBtn5Click()
{
    if (!rights::PosicaoLiberada(recibos::kPosicaoConsultar)) {
        kit::ui::prompts().message(kNaoAutorizadoPesquisar);
        return;
    }
    // Imprimir can be enabled before anything is found because its handler checks for a row
    // itself.
    BitBtn6->setEnabled(true);
    kit::ui::runModal<TF_Pesqrec>(this, F_Pesqrec);
    // Decided after the modal search has closed, when the query stands where the search left it.
    BitBtn2->setEnabled(Qy_Recibo.active() && !Qy_Recibo.isEmpty());
}

void TF_Recibos::BitBtn6Click()
{
    if (!Qy_Recibo.active() || Qy_Recibo.isEmpty()) {
        kit::ui::prompts().message(recibos::kNadaAImprimir);
        return;
    }
    kit::report::runPreview<TF_Recibos1>(this, F_Recibos1);
}

void TF_Recibos::BitBtn7Click() { close(); }
