#include "kit/ui/Controls.h"

#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextEdit>

#include <algorithm>

namespace kit::ui {

QColor colorFromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

namespace detail {

void markExitHandled(QWidget* w) {
    if (auto* n = qobject_cast<NumericEdit*>(w))
        n->setReformatOnExit(false);
}

}  // namespace detail

// ---------------------------------------------------------------------------
// NumericEdit

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

void NumericEdit::setFieldWidth(int width) {
    width_ = std::max(0, width);
    reformat();
}

void NumericEdit::setDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, 15);
    reformat();
}

void NumericEdit::setFormat(Format format) {
    format_ = format;
    reformat();
}

double NumericEdit::value() const { return kit::text::numericFieldValue(QLineEdit::text()); }

void NumericEdit::setValue(double v) {
    setText(kit::text::numericFieldText(v, width_, decimals_, format_ == Format::Number));
}

void NumericEdit::keyPressEvent(QKeyEvent* e) {
    const QString typed = e->text();
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys that type a character are filtered; editing and moving keys
    // (backspace, delete, arrows, home, end, copy and paste) pass.
    if (command || typed.size() != 1 || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QString current = QLineEdit::text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        // The typed character replaces the selection.
        cursor = selectionStart();
        current.remove(cursor, selectedText().size());
    }
    const QChar put = kit::text::numericFieldKey(current, cursor, typed.at(0));
    if (!put.isNull())
        insert(QString(put));
    e->accept();
}

void NumericEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    const auto reason = e->reason();
    if (reformatOnExit_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        reformat();
}

// ---------------------------------------------------------------------------
// MaskDateEdit

const QString MaskDateEdit::emptyText = QStringLiteral("  /  /    ");

MaskDateEdit::MaskDateEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt's "0" is an optional digit and "9" a required one: day and month
    // may be left short, the year takes four digits.
    setInputMask(QStringLiteral("00/00/9999;_"));
}

QSize leastSizeFor(const QLineEdit& edit, const QString& text) {
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    const QMargins m = edit.textMargins();
    const QMargins c = edit.contentsMargins();
    // The edit's own margin of 2 pixels on each side, and the cursor.
    const int width =
        edit.fontMetrics().horizontalAdvance(text) + 2 * frame + 4 + 2 + m.left() + m.right() + c.left() + c.right();
    return {width, edit.QLineEdit::minimumSizeHint().height()};
}

int widthForCapitals(const QLineEdit& edit, int letters) {
    // The alphabet with a blank between words, about one in seven.
    static const QString sample = QStringLiteral("ABCDEF GHIJKL MNOPQR STUVWX YZ");
    QString text;
    while (text.size() < letters)
        text += sample;
    return leastSizeFor(edit, text.left(letters)).width();
}

QSize MaskDateEdit::minimumSizeHint() const {
    // A date typed, or the blanks of the empty mask.
    return QLineEdit::minimumSizeHint()
        .expandedTo(leastSizeFor(*this, QStringLiteral("00/00/0000")))
        .expandedTo(leastSizeFor(*this, QStringLiteral("__/__/____")));
}

QString MaskDateEdit::text() const {
    QString t = displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void MaskDateEdit::setText(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(' '), QLatin1Char('_'));
    QLineEdit::setText(t);
}

QDate MaskDateEdit::date() const {
    const QString t = text();
    const QStringList parts = t.split(QLatin1Char('/'));
    if (parts.size() != 3 || parts.at(2).trimmed().size() != 4)
        return {};
    return kit::text::parseDate(t);
}

void MaskDateEdit::setDate(const QDate& d) {
    setText(d.isValid() ? kit::text::formatDate(d) : QString());
}

bool MaskDateEdit::isEmpty() const { return kit::text::isEmptyMaskDate(text()); }

void MaskDateEdit::refuse() const {
    const QString caption = shownCaption(this);
    if (isEmpty())
        throw kit::db::missingValue(caption);
    throw kit::db::invalidValue(kit::db::FieldType::Date, caption, text());
}

void MaskDateEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    const auto reason = e->reason();
    if (!refusesOnExit_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        leftForAPress(e) || isEmpty() || date().isValid())
        return;
    guard([this] { refuse(); }, this);
    // Stay in the field until it holds a date.
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void MaskDateEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    emptyMaskFromItsStart(*this);
}

void MaskDateEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    emptyMaskFromItsStart(*this);
}

bool emptyMask(const QLineEdit& edit) {
    if (edit.inputMask().isEmpty())
        return false;
    // The line edit's own text of a masked box leaves the blanks out and
    // keeps the separators, which in every mask of the system are
    // punctuation: anything else was typed.
    const QString held = edit.QLineEdit::text();
    return std::none_of(held.cbegin(), held.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

void emptyMaskFromItsStart(QLineEdit& edit) {
    if (emptyMask(edit))
        edit.setCursorPosition(0);
}

bool leftForAPress(const QFocusEvent* e) {
    const QWidget* now = QApplication::focusWidget();
    return e->reason() == Qt::MouseFocusReason && now && !qobject_cast<const QLineEdit*>(now) &&
           !qobject_cast<const QAbstractSpinBox*>(now) && !qobject_cast<const QComboBox*>(now) &&
           !qobject_cast<const QPlainTextEdit*>(now) && !qobject_cast<const QTextEdit*>(now) &&
           !qobject_cast<const QAbstractItemView*>(now);
}

void MaskDateEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (clearOnEscape_)
            clear();
        emit escapePressed();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------------------
// GaugeBar

GaugeBar::GaugeBar(QWidget* parent) : QWidget(parent) {}

void GaugeBar::setKind(Kind k) {
    kind_ = k;
    update();
}

void GaugeBar::setMinimum(int v) {
    min_ = v;
    if (max_ < min_)
        max_ = min_;
    progress_ = std::clamp(progress_, min_, max_);
    update();
}

void GaugeBar::setMaximum(int v) {
    max_ = v;
    if (min_ > max_)
        min_ = max_;
    progress_ = std::clamp(progress_, min_, max_);
    update();
}

void GaugeBar::setProgress(int v) {
    const int antes = percent();
    progress_ = std::clamp(v, min_, max_);
    // The drawing shows whole percents only: a step inside the same percent
    // changes nothing on screen.
    if (percent() == antes && pintado_.isValid())
        return;
    update();
    if (!isVisible())
        return;
    // Long handlers advance the gauge item by item without letting events
    // run, so the bar is painted here; but painting costs far more than an
    // item, so it is painted at most a few times a second, and always at
    // the start and at the end of the run.
    const bool ponta = progress_ == min_ || progress_ == max_;
    if (ponta || !pintado_.isValid() || pintado_.elapsed() >= kIntervaloPintura) {
        repaint();
        pintado_.start();
    }
}

int GaugeBar::percent() const {
    if (max_ <= min_)
        return 0;
    return static_cast<int>((static_cast<qint64>(progress_ - min_) * 100) / (static_cast<qint64>(max_) - min_));
}

void GaugeBar::setForeColor(const QColor& c) {
    fore_ = c;
    update();
}

void GaugeBar::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

QSize GaugeBar::sizeHint() const { return kind_ == Kind::Pie ? QSize(80, 80) : QSize(200, 20); }

void GaugeBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ == Kind::Pie);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QString label = QString::number(percent()) + QLatin1Char('%');
    if (kind_ == Kind::Bar) {
        p.fillRect(r, back_);
        QRect done = r;
        done.setWidth(r.width() * percent() / 100);
        p.fillRect(done, fore_);
        p.setPen(Qt::black);
        p.drawRect(r);
        // The percentage reads in the back colour over the filled part.
        p.save();
        p.setClipRect(done);
        p.setPen(back_);
        p.drawText(r, Qt::AlignCenter, label);
        p.restore();
        p.save();
        p.setClipRegion(QRegion(r).subtracted(QRegion(done)));
        p.setPen(fore_);
        p.drawText(r, Qt::AlignCenter, label);
        p.restore();
    } else {
        const int side = std::min(r.width(), r.height());
        const QRect square(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
        p.setPen(Qt::black);
        p.setBrush(back_);
        p.drawEllipse(square);
        p.setBrush(fore_);
        // Clockwise from the top, as far as the percentage goes.
        p.drawPie(square, 90 * 16, -percent() * 360 * 16 / 100);
        p.setPen(Qt::black);
        p.drawText(square, Qt::AlignCenter, label);
    }
}

// ---------------------------------------------------------------------------
// Label3D

Label3D::Label3D(QWidget* parent) : QLabel(parent) {}

Label3D::Label3D(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void Label3D::setShadowColor(const QColor& c) {
    shadow_ = c;
    update();
}

void Label3D::setDepth(int pixels) {
    depth_ = std::max(0, pixels);
    updateGeometry();
    update();
}

QSize Label3D::sizeHint() const { return QLabel::sizeHint() + QSize(depth_, depth_); }

void Label3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QRect area = contentsRect().adjusted(0, 0, -depth_, -depth_);
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setPen(shadow_);
    p.drawText(area.translated(depth_, depth_), flags, text());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(area, flags, text());
}

}  // namespace kit::ui
