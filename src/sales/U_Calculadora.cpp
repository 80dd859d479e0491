/*
 * A four-operation calculator in which buttons and keyboard both end in tecla(), which holds all
 * the input rules. Digits gather as text in digitando_; an operation key makes opera() apply the
 * pending operation to acumulado_ and then becomes the pending one itself. Evaluation is therefore
 * strictly left to right: 2 + 3 * 4 = gives 20, not 14.
 */
#include "sales/U_Calculadora.h"

#include "kit/text/Text.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

TF_Calculadora::TF_Calculadora(QWidget* owner) : QDialog(owner)
{
    setObjectName("F_Calculadora");
    setWindowTitle("Calculadora");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grade = new QGridLayout(this);
    Visor = new QLineEdit("0", this);
    Visor->setObjectName("Visor");
    Visor->setReadOnly(true);
    Visor->setAlignment(Qt::AlignRight);
    // The keys go to the window itself (keyPressEvent): no button takes the
    // focus, so Enter is never the click of the last button pressed.
    Visor->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    grade->addWidget(Visor, 0, 0, 1, 4);
    const char* teclas[4][4] = {{"7", "8", "9", "/"}, {"4", "5", "6", "*"}, {"1", "2", "3", "-"}, {"0", ",", "=", "+"}};
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 4; ++c) {
            const QString t = QString::fromLatin1(teclas[l][c]);
            auto* b = new QPushButton(t, this);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            // `t` is captured by value because it is local to this turn of the loop and the click
            // comes later.
            connect(b, &QPushButton::clicked, this, [this, t] { tecla(t); });
            grade->addWidget(b, l + 1, c);
        }
    auto* limpa = new QPushButton("C", this);
    limpa->setFocusPolicy(Qt::NoFocus);
    limpa->setAutoDefault(false);
    connect(limpa, &QPushButton::clicked, this, [this] { tecla("C"); });
    grade->addWidget(limpa, 5, 0, 1, 4);
}

void TF_Calculadora::keyPressEvent(QKeyEvent* e)
{
    // Ctrl and Alt combinations go to the dialog, so Ctrl+C is not taken for the "C" key.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QDialog::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tecla("=");
        return;
    case Qt::Key_Escape:   // clears, as "C" does; the window stays open
        tecla("C");
        return;
    default:
        break;
    }
    const QString t = e->text();
    if (t.size() == 1) {
        const QChar c = t.at(0);
        if (c.isDigit() || QStringLiteral("+-*/=").contains(c)) {
            tecla(t);
            return;
        }
        // The point is turned into a comma because tecla() knows only the comma as decimal
        // separator.
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            tecla(",");
            return;
        }
        if (c == QLatin1Char('c') || c == QLatin1Char('C')) {
            tecla("C");
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

QString TF_Calculadora::visor() const { return Visor->text(); }

// With no operation pending the typed number becomes the accumulated value; otherwise it is the
// right-hand operand. Division by zero only raises erro_ and leaves the accumulated value alone.
void TF_Calculadora::opera()
{
    const double v = kit::text::parseNumber(digitando_.isEmpty() ? QStringLiteral("0") : digitando_);
    if (operacao_.isEmpty()) acumulado_ = v;
    else if (operacao_ == "+") acumulado_ += v;
    else if (operacao_ == "-") acumulado_ -= v;
    else if (operacao_ == "*") acumulado_ *= v;
    else if (operacao_ == "/") {
        if (v == 0) erro_ = true;
        else acumulado_ /= v;
    }
}

void TF_Calculadora::tecla(const QString& t)
{
    // After an error any key first resets everything, then is handled as usual unless it is "C",
    // so a digit starts a new number straight away.
    if (t == "C" || erro_) {
        acumulado_ = 0;
        operacao_.clear();
        digitando_.clear();
        erro_ = false;
        Visor->setText("0");
        if (t == "C") return;
    }
    if (t.size() == 1 && (t[0].isDigit() || t == ",")) {
        // A second comma in the same number is ignored.
        if (t == "," && digitando_.contains(',')) return;
        digitando_ += t;
        Visor->setText(digitando_);
        return;
    }
    // An operation after another (no number typed between) only replaces it.
    if (!digitando_.isEmpty() || operacao_.isEmpty()) opera();
    digitando_.clear();
    // "=" leaves no operation pending. In 8 + - 3 = the "-" replaces the "+" and the result is 5.
    operacao_ = t == "=" ? QString() : t;
    // The expression strips trailing zeros, and the comma too when only zeros follow it:
    // "1,5000000000" becomes "1,5" and "2,0000000000" becomes "2".
    Visor->setText(erro_ ? QStringLiteral("Não é possível dividir por zero")
                         : kit::text::formatNumber(acumulado_, 10, false).remove(QRegularExpression(",?0+$")));
}

void mostraCalculadora(QWidget* dono, QPointer<TF_Calculadora>& calculadora)
{
    // The dialog deletes itself on closing, which empties the QPointer, so the next call creates a
    // new one; one still open is brought to the front with its calculation intact.
    if (!calculadora) calculadora = new TF_Calculadora(dono);
    calculadora->show();
    calculadora->raise();
    calculadora->activateWindow();
}
