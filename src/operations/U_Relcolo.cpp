/*
 * Takes a period, an installer, an optional sale number and a note, gathers the installer's
 * statement and opens its print preview. Printing is locked until Edit1Exit finds the installer's
 * code in TERCERIZADO, and locks again at each print. The search window hands its choice back
 * through recebeDaPesquisa, which returns the cursor to the code so that leaving the field runs
 * the same check. The statement is kept in the member extrato, which the printout reads.
 */
#include "operations/U_Relcolo.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/Form.h"
#include "kit/report/Report.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/U_Pescolo.h"
#include "operations/U_Relcolo1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

TF_Relcolo* F_Relcolo = nullptr;

TF_Relcolo::TF_Relcolo(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Extrato do Movimento de Colocadores"));
    auto* l1 = named<QLabel>("Label1", this, "Período:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    auto* l2 = named<QLabel>("Label2", this, "Até");
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    auto* l3 = named<QLabel>("Label3", this, "Colocador:");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(11);
    SpeedButton1 = named<QToolButton>("SpeedButton1", this);
    SpeedButton1->setText(QStringLiteral("..."));
    // Without focus of its own, the button's click does not by itself take the cursor out of the
    // field being typed in.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label4 = named<QLabel>("Label4", this);
    auto* l5 = named<QLabel>("Label5", this, "N. Pedido:");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(11);
    Memo1 = named<QPlainTextEdit>("Memo1", this);
    Memo1->setTabChangesFocus(true);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Imprimir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    // Edit1Exit enables it once the installer is found.
    BitBtn1->setEnabled(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(l1, MaskEdit1), field(l2, MaskEdit2), stretch()}),
                  row({field(l3, Edit1), SpeedButton1, grow(Label4)}),
                  row({field(l5, Edit2), stretch()}),
                  grow(Memo1),
                  buttons({BitBtn1, BitBtn2}),
              }));
    resize(520, 300);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    // The note holds what the statement prints of it.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again; that second pass finds exactly the limit, not
        // more, and stops. It also sends the cursor to the start, hence the move to the end.
        if (Memo1->toPlainText().size() > relcolo::kTamanhoObs) {
            Memo1->setPlainText(Memo1->toPlainText().left(relcolo::kTamanhoObs));
            Memo1->moveCursor(QTextCursor::End);
        }
    });

    kit::ui::onExit(Edit1, this, &TF_Relcolo::Edit1Exit);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    kit::ui::onClick(BitBtn1, this, &TF_Relcolo::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Relcolo::BitBtn2Click);
}

TF_Relcolo::~TF_Relcolo() = default;

void TF_Relcolo::FormShow()
{
    placeAt(120, 139);
    MaskEdit2->setDate(kit::ui::today());
    MaskEdit1->setFocus();
}

void TF_Relcolo::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    // An empty code passes without a message, so the user can move on through the window.
    if (texto.isEmpty()) return;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    QString nome;
    // Text that is not a whole number, such as "12a", skips the query and ends in the same message
    // as an unknown code.
    if (ok) {
        kit::db::Transaction tr(&DM->IBDatabase1);
        tr.setParams(data::parametrosTransacao(data::Acesso::Leitura));
        kit::db::Query q(&DM->IBDatabase1, &tr);
        q.setSql(QStringLiteral("Select NOME from TERCERIZADO Where CODIGO = :C"));
        q.setParam("C", codigo);
        q.open();
        // At the end right after opening means no such code. The name is read before the query
        // closes.
        ok = !q.eof();
        if (ok) nome = q.fieldByName("NOME").asString();
        q.close();
        // The transaction ends before any message appears, so none stays open while the user reads
        // it.
        tr.commit();
    }
    if (!ok) {
        kit::ui::prompts().message(relcolo::kColocadorNaoEncontrado);
        return;
    }
    Label4->setText(nome);
    BitBtn1->setEnabled(true);
    BitBtn1->setFocus();
}

void TF_Relcolo::SpeedButton1Click() { kit::ui::runModal<TF_Pescolo>(this, F_Pescolo); }

void TF_Relcolo::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label4->setText(nome);
    // The print button is not enabled here: leaving the code runs Edit1Exit, which checks the code
    // and does that.
    Edit1->setFocus();
}

void TF_Relcolo::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    const QDate inicio = MaskEdit1->date(), fim = MaskEdit2->date();
    // Stops at the first bad date, the start before the end, and puts the cursor there.
    for (auto* campo : {MaskEdit1, MaskEdit2})
        if (!campo->date().isValid()) {
            prompts.message(QStringLiteral("'%1' não é uma data válida").arg(campo->text()));
            campo->setFocus();
            return;
        }
    // A blank field goes on as 0. A typed number has to be above 0, so "0" is refused rather than
    // taken for a blank.
    int pedido = 0;
    if (!Edit2->text().trimmed().isEmpty()) {
        bool ok = false;
        pedido = Edit2->text().trimmed().toInt(&ok);
        if (!ok || pedido <= 0) {
            prompts.message(QStringLiteral("'%1' não é um número de pedido válido").arg(Edit2->text()));
            Edit2->setFocus();
            return;
        }
    }
    // From here on another print needs Edit1Exit to find the installer again.
    BitBtn1->setEnabled(false);
    kit::db::Transaction tr(&DM->IBDatabase1);
    tr.setParams(data::parametrosTransacao(data::Acesso::Leitura));
    // Stored in the member, not in a local: TF_Relcolo1 keeps a reference to it and reads the rows
    // while printing, so it must stay alive and unchanged until then.
    extrato = colocacao::extrato(tr, Edit1->text().trimmed().toInt(), inicio, fim, pedido);
    tr.commit();
    kit::report::runPreview(this, F_Relcolo1, {}, extrato,
                            TF_Relcolo1::Textos{MaskEdit1->text(), MaskEdit2->text(), Label4->text(), Memo1->toPlainText()});
}

void TF_Relcolo::BitBtn2Click() { close(); }
