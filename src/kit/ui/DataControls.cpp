#include "kit/ui/DataControls.h"

#include "kit/image/Jpeg.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace kit::ui {

using kit::db::DatasetState;
using kit::db::Field;
using kit::db::FieldType;
using kit::db::Query;

// ---------------------------------------------------------------------------
// DataSource

DataSource::DataSource(QObject* parent, Query* dataset) : QObject(parent) { setDataSet(dataset); }

DataSource::~DataSource() {
    if (q_)
        q_->removeObserver(this);
}

void DataSource::setDataSet(Query* dataset) {
    if (q_ == dataset)
        return;
    if (q_)
        q_->removeObserver(this);
    q_ = dataset;
    if (q_)
        q_->addObserver(this);
    datasetStateChanged(q_);
    datasetScrolled(q_);
}

void DataSource::datasetDestroyed(Query* dataset) {
    if (dataset != q_)
        return;
    // The dataset is still whole while it tells; after this nobody here
    // touches it again.
    q_->removeObserver(this);
    q_ = nullptr;
    emit stateChanged();
    emit dataChanged(nullptr);
}

DatasetState DataSource::state() const { return q_ ? q_->state() : DatasetState::Inactive; }

Field* DataSource::field(const QString& name) const {
    if (!q_ || !q_->active() || name.isEmpty())
        return nullptr;
    return q_->findField(name);
}

bool DataSource::startEdit() {
    if (!q_ || !q_->active())
        return false;
    if (q_->isEditing())
        return true;
    if (!autoEdit_)
        return false;
    q_->edit();
    return q_->isEditing();
}

void DataSource::datasetStateChanged(Query*) {
    emit stateChanged();
    if (onStateChange)
        onStateChange();
}

void DataSource::datasetScrolled(Query*) {
    emit dataChanged(nullptr);
    if (onDataChange)
        onDataChange(nullptr);
}

void DataSource::datasetFieldChanged(Query*, Field* field) {
    emit dataChanged(field);
    if (onDataChange)
        onDataChange(field);
}

void DataSource::datasetUpdateRecord(Query*) { emit updateRecord(); }

// ---------------------------------------------------------------------------
// Field text

namespace {

bool isNumber(FieldType t) { return t == FieldType::Numeric || t == FieldType::Double; }
bool isDate(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; }

// A text that is no value of the kind `wanted`, refused naming the field as
// its box's caption, or else by its display label.
[[noreturn]] void badValue(const Field& f, FieldType wanted, const QString& text, const QString& shownName) {
    throw kit::db::invalidValue(wanted, shownName.isEmpty() ? f.displayLabel() : shownName, text, f.name());
}

// A box writes a floating-point value as fieldText shows it: in 15
// significant digits, all a double keeps exactly. With the two decimals of
// money and measures that leaves 13 whole digits; a greater value would
// come back shown otherwise than typed.
constexpr double kLargestShown = 9999999999999.99;
constexpr int kDecimalsShown = 2;

void checkShown(const Field& f, double v, const QString& shownName) {
    if (kit::text::roundTo(std::abs(v), kDecimalsShown) <= kLargestShown)
        return;
    const double limit = v < 0 ? -kLargestShown : kLargestShown;
    throw kit::db::DatasetError([=](const QString& n) { return kit::text::fieldPastLimit(n, limit, kDecimalsShown); },
                                shownName.isEmpty() ? f.displayLabel() : shownName, f.name());
}

// Only digits, with a leading minus: a whole number, however long.
bool allDigits(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype from = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() <= from)
        return false;
    for (qsizetype i = from; i < t.size(); ++i)
        if (!t[i].isDigit())
            return false;
    return true;
}

void writeFieldText(Field& f, const QString& text, const QString& shownName);

}  // namespace

QString shownCaption(const QWidget* control) {
    if (!control)
        return {};
    const auto labels = control->window()->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        if (l->buddy() != control)
            continue;
        // "&x" shows x with its letter marked; "&&" shows "&".
        const QString text = l->text();
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            shown += text[i];
        }
        shown = shown.trimmed();
        while (shown.endsWith(QLatin1Char(':')))
            shown = shown.chopped(1).trimmed();
        if (!shown.isEmpty())
            return shown;
    }
    return {};
}

QString fieldText(const Field& f) {
    if (f.isNull())
        return {};
    if (isNumber(f.type()))
        return kit::text::plainNumber(f.asDouble());
    return f.asString();
}

void setFieldText(Field& f, const QString& text, const QString& shownName) {
    try {
        writeFieldText(f, text, shownName);
    } catch (const kit::db::DatasetError& e) {
        // The field's own refusals (a text too long, a number past its
        // column) name it by its display label; the box knows its caption.
        kit::db::DatasetError named = e.namedAs(shownName);
        throw named.inDataset(f.dataset());
    }
}

namespace {

void writeFieldText(Field& f, const QString& text, const QString& shownName) {
    const FieldType t = f.type();
    if (t == FieldType::Text || t == FieldType::BlobText || t == FieldType::BlobBinary || t == FieldType::Unknown) {
        f.setString(text);
        return;
    }
    if (text.trimmed().isEmpty() || (isDate(t) && kit::text::isEmptyMaskDate(text))) {
        f.clear();
        return;
    }
    if (isNumber(t)) {
        bool ok = false;
        const double v = kit::text::parseNumber(text, &ok);
        if (!ok)
            badValue(f, t, text, shownName);
        if (t == FieldType::Double)
            checkShown(f, v, shownName);
        f.setDouble(v);
        return;
    }
    if (t == FieldType::Integer) {
        bool ok = false;
        const qint64 v = text.trimmed().toLongLong(&ok);
        if (!ok) {
            // More digits than any integer holds: past what the column keeps.
            if (allDigits(text))
                f.checkNumber(text.trimmed().toDouble());
            badValue(f, t, text, shownName);
        }
        f.setInteger(v);
        return;
    }
    if (isDate(t)) {
        const QString trimmed = text.trimmed();
        const QDate d = kit::text::parseDate(trimmed.left(10));
        if (!d.isValid())
            badValue(f, t, text, shownName);
        QTime time(0, 0);
        if (trimmed.size() > 10) {
            time = QTime::fromString(trimmed.mid(10).trimmed(), QStringLiteral("HH:mm:ss"));
            if (!time.isValid())
                badValue(f, t, text, shownName);
        }
        f.setDateTime(QDateTime(d, time));
        return;
    }
    if (t == FieldType::Time) {
        // As the box shows it ("HH:mm:ss"), or without the seconds.
        const QString trimmed = text.trimmed();
        QTime time = QTime::fromString(trimmed, QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(trimmed, QStringLiteral("HH:mm"));
        if (!time.isValid())
            badValue(f, t, text, shownName);
        f.setValue(time);
        return;
    }
    f.setString(text);
}

}  // namespace

// ---------------------------------------------------------------------------
// FieldLink

FieldLink::FieldLink(QWidget* control) : QObject(control) {}

void FieldLink::setDataSource(DataSource* ds) {
    if (ds_ == ds)
        return;
    disconnect(c1_);
    disconnect(c2_);
    disconnect(c3_);
    ds_ = ds;
    if (ds) {
        c1_ = connect(ds, &DataSource::stateChanged, this, [this] {
            if (stateChanged)
                stateChanged();
            if (load)
                load();
        });
        c2_ = connect(ds, &DataSource::dataChanged, this, [this](Field* f) {
            if ((!f || f == field()) && load)
                load();
        });
        c3_ = connect(ds, &DataSource::updateRecord, this, [this] {
            if (store)
                store();
        });
    }
    if (stateChanged)
        stateChanged();
    if (load)
        load();
}

void FieldLink::setFieldName(const QString& name) {
    name_ = name;
    if (stateChanged)
        stateChanged();
    if (load)
        load();
}

Field* FieldLink::field() const { return ds_ ? ds_->field(name_) : nullptr; }

bool FieldLink::canModify() const {
    Field* f = field();
    return f && !f->readOnly() && (ds_->editing() || ds_->autoEdit());
}

// ---------------------------------------------------------------------------
// FieldBinding, TextBinding

FieldBinding::FieldBinding(QWidget* control) : control_(control), link_(control) { link_.load = [this] { load(); }; }

Query* FieldBinding::boundDataset() const { return dataSource() ? dataSource()->dataSet() : nullptr; }

TextBinding::TextBinding(QWidget* control) : FieldBinding(control) {
    link_.store = [this] { updateRecord(); };
    link_.stateChanged = [this] { refreshReadOnly(); };
}

void TextBinding::setReadOnly(bool on) {
    userReadOnly_ = on;
    refreshReadOnly();
}

bool TextBinding::startTyping() {
    Field* f = link_.field();
    if (userReadOnly_ || !f || f->readOnly())
        return true;   // the control itself takes or refuses the key
    bool editing = false;
    const bool ok = guard([&] { editing = dataSource()->startEdit(); }, control_);
    if (!ok || !editing)
        return false;
    refreshReadOnly();
    return true;
}

namespace {

// Keys that change the text of an edit.
bool isEditingKey(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo) || e->matches(QKeySequence::Delete) || e->matches(QKeySequence::DeleteEndOfWord) ||
        e->matches(QKeySequence::DeleteStartOfWord))
        return true;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

// ---------------------------------------------------------------------------
// DBEdit

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), TextBinding(this) { refreshReadOnly(); }

void DBEdit::setDateMask(bool on) {
    dateMask_ = on;
    QLineEdit::setInputMask(on ? QStringLiteral("00/00/9999;_") : QString());
    load();
}

QSize DBEdit::minimumSizeHint() const {
    const QSize least = QLineEdit::minimumSizeHint();
    if (!dateMask_) return least;
    return least.expandedTo(leastSizeFor(*this, QStringLiteral("00/00/0000")))
        .expandedTo(leastSizeFor(*this, QStringLiteral("__/__/____")));
}

void DBEdit::setEditMask(const QString& qtMask) {
    dateMask_ = false;
    QLineEdit::setInputMask(qtMask);
    load();
}

namespace {

class LowerCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        text = text.toLower();
        return Acceptable;
    }
};

}  // namespace

void DBEdit::setLowerCase() {
    setValidator(new LowerCase(this));
    // A text the validator changed counts as not typed for the line edit;
    // it was typed, and goes into the row.
    connect(this, &QLineEdit::textEdited, this, [this] { setModified(true); });
}

QString DBEdit::text() const {
    if (inputMask().isEmpty())
        return QLineEdit::text();
    QString t = displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void DBEdit::setText(const QString& text) {
    QString t = text;
    if (!inputMask().isEmpty())
        t.replace(QLatin1Char(' '), QLatin1Char('_'));
    QLineEdit::setText(t);
}

void DBEdit::refreshReadOnly() {
    Field* f = link_.field();
    QLineEdit::setReadOnly(userReadOnly_ || !link_.canModify());
    // (Setting the length resets the text's selection: only on a change.)
    if (f && f->type() == FieldType::Text && f->size() > 0 && inputMask().isEmpty() && maxLength() != f->size())
        setMaxLength(f->size());
}

void DBEdit::load() {
    if (loading_)
        return;
    loading_ = true;
    refreshReadOnly();
    Field* f = link_.field();
    QString t = f ? fieldText(*f) : QString();
    if (dateMask_ && f && isDate(f->type()) && !f->isNull())
        t = kit::text::formatDate(f->asDate());
    // An empty field leaves an empty masked box as it is: set again, its
    // cursor would go past the mask's end, and the first key typed (which
    // may be what starts the edit and brings the row here again) with it.
    if (t != text() && !(t.isEmpty() && emptyMask(*this)))
        setText(t);
    setModified(false);
    loading_ = false;
}

void DBEdit::updateRecord() {
    if (!isModified())
        return;
    Field* f = link_.field();
    if (!f || !dataSource()->editing())
        return;
    setFieldText(*f, text(), shownCaption(this));
    setModified(false);
}

void DBEdit::keyPressEvent(QKeyEvent* e) {
    if (isEditingKey(e) && !startTyping()) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DBEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    emptyMaskFromItsStart(*this);
}

void DBEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    emptyMaskFromItsStart(*this);
}

void DBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (leftForAPress(e)) {
        // A click on a button hands what was typed to the button: "Grava"
        // writes it or refuses it naming the field, "Cancela" gives the
        // field's stored value back. Refused here, on the way out, the text
        // would stop the click, and "Cancela" could never leave it. What the
        // field does not take stays typed, unwritten, until then.
        try {
            updateRecord();
        } catch (const kit::db::DatasetError&) {
        }
        return;
    }
    if (!guard([this] { updateRecord(); }, this)) {
        // Stay in the field until it holds something the field takes.
        selectAll();
        setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------------------
// DBMemo

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), TextBinding(this) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_)
            return;
        modified_ = true;
        // A memo over a text column takes no more than the column holds,
        // as an edit's length does; what goes past it is not taken.
        Field* f = link_.field();
        if (!f || f->type() != FieldType::Text || f->size() <= 0)
            return;
        const QString text = toPlainText();
        if (text.size() <= f->size())
            return;
        QTextCursor c = textCursor();
        const int excess = static_cast<int>(text.size()) - f->size();
        const int at = std::max(0, c.position() - excess);   // the characters just typed or pasted
        loading_ = true;
        setPlainText(text.left(at) + text.mid(at + excess));
        loading_ = false;
        c = textCursor();
        c.setPosition(at);
        setTextCursor(c);
    });
    refreshReadOnly();
}

void DBMemo::refreshReadOnly() { QPlainTextEdit::setReadOnly(userReadOnly_ || !link_.canModify()); }

void DBMemo::load() {
    if (loading_)
        return;
    loading_ = true;
    refreshReadOnly();
    Field* f = link_.field();
    const QString t = f ? f->asString() : QString();
    if (t != toPlainText())
        setPlainText(t);
    modified_ = false;
    loading_ = false;
}

void DBMemo::updateRecord() {
    Field* f = link_.field();
    if (!modified_ || !f || !dataSource()->editing())
        return;
    f->setString(toPlainText());
    modified_ = false;
}

void DBMemo::keyPressEvent(QKeyEvent* e) {
    const bool typing = isEditingKey(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (typing && !startTyping()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void DBMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        guard([this] { updateRecord(); }, this);
}

// ---------------------------------------------------------------------------
// DBComboBox

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), FieldBinding(this) {
    // Whether the combo is enabled is the window's choice (a guarded edit,
    // a look-up kept still): without a field to write, a choice is simply
    // taken back.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (loading_)
            return;
        const bool ok = guard([&] {
            Field* f = link_.field();
            if (!f || f->readOnly() || !dataSource()->startEdit())
                throw Abort();
            f->setString(itemText(index));
        }, this);
        if (!ok)
            load();   // back to what the field holds
    });
}

void DBComboBox::choose(int index) {
    setCurrentIndex(index);
    emit activated(index);
}

void DBComboBox::load() {
    loading_ = true;
    Field* f = link_.field();
    const QString value = f ? f->asString() : QString();
    if (isEditable() && lineEdit() && f && f->type() == FieldType::Text && f->size() > 0)
        lineEdit()->setMaxLength(f->size());
    const int i = findText(value);
    if (i >= 0 || !isEditable())
        setCurrentIndex(i);
    else
        setEditText(value);
    loading_ = false;
}

// ---------------------------------------------------------------------------
// DBCheckBox

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), FieldBinding(this) {}

void DBCheckBox::load() {
    Field* f = link_.field();
    setChecked(f && f->asString().compare(checked_, Qt::CaseInsensitive) == 0);
}

void DBCheckBox::nextCheckState() {
    guard([this] {
        Field* f = link_.field();
        if (!f || f->readOnly() || !dataSource()->startEdit())
            return;
        f->setString(isChecked() ? unchecked_ : checked_);
    }, this);
    load();
}

// ---------------------------------------------------------------------------
// DBImage

DBImage::DBImage(QWidget* parent) : QLabel(parent), FieldBinding(this) {
    setAlignment(Qt::AlignCenter);
}

void DBImage::load() {
    Field* f = link_.field();
    QImage next;
    if (f && !f->isNull()) {
        // A picture that cannot be read shows nothing; the window goes on.
        guard([&] { next = kit::image::decodeJpeg(f->asBytes()); }, this);
    }
    image_ = next;
    rescale();
}

void DBImage::rescale() {
    if (image_.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(image_.scaled(contentsRect().size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)));
}

void DBImage::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    rescale();
}

// ---------------------------------------------------------------------------
// DBNavigator

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QStyle::StandardPixmap icons[4] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                             QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    const char* hints[4] = {"Primeiro registro", "Registro anterior", "Próximo registro", "Último registro"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icons[i]));
        b->setToolTip(QString::fromUtf8(hints[i]));
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        buttons_[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { press(static_cast<Button>(i)); });
    }
    refresh();
}

void DBNavigator::setDataSource(DataSource* ds) {
    disconnect(c1_);
    disconnect(c2_);
    ds_ = ds;
    if (ds) {
        c1_ = connect(ds, &DataSource::stateChanged, this, [this] { refresh(); });
        c2_ = connect(ds, &DataSource::dataChanged, this, [this](Field* f) {
            if (!f)
                refresh();
        });
    }
    refresh();
}

void DBNavigator::press(Button b) {
    if (!ds_ || !ds_->active() || !button(b)->isEnabled())
        return;
    guard([&] {
        Query* q = ds_->dataSet();
        switch (b) {
        case Button::First: q->first(); break;
        case Button::Prior: q->prior(); break;
        case Button::Next: q->next(); break;
        case Button::Last: q->last(); break;
        }
        if (onClick)
            onClick(b);
    }, this);
    refresh();
}

void DBNavigator::refresh() {
    const bool active = ds_ && ds_->active();
    Query* q = active ? ds_->dataSet() : nullptr;
    const bool up = active && !q->bof();
    const bool down = active && !q->eof();
    button(Button::First)->setEnabled(up);
    button(Button::Prior)->setEnabled(up);
    button(Button::Next)->setEnabled(down);
    button(Button::Last)->setEnabled(down);
}

}  // namespace kit::ui
