// Controls the windows use that Qt has no equivalent for: the numeric entry
// field, the masked date field, the gauge and the raised-text label.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace kit::ui {

// A colour written as the class library's integer (0x00BBGGRR), as the
// window layouts give them (teal 0x808000, banner shadow 8208128).
QColor colorFromBgr(int bgr);

// ---------------------------------------------------------------------------
// Numeric entry field: right-aligned, formats its value with a minimum width
// and a number of decimals, with thousands separators in the number format
// and without them in the fixed format. Takes digits, backspace, one decimal
// separator ("," or a typed ".") and a minus only as the first character.
// Leaving the field reformats what was typed, unless the window handles the
// field's exit itself (onExit in Guard.h).
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Format { Number, Fixed };

    explicit NumericEdit(QWidget* parent = nullptr);

    // Minimum width of the formatted text, in characters.
    void setFieldWidth(int width);
    int fieldWidth() const { return width_; }
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setFormat(Format format);
    Format format() const { return format_; }

    // The text read back: blanks, thousands separators and "R$" removed,
    // "," as the decimal separator; empty or a lone minus reads as zero.
    double value() const;
    // Formats at once.
    void setValue(double v);
    // Formats what the text holds now (what leaving the field does).
    void reformat() { setValue(value()); }

    void setReformatOnExit(bool on) { reformatOnExit_ = on; }
    bool reformatOnExit() const { return reformatOnExit_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int width_ = 10;
    int decimals_ = 2;
    Format format_ = Format::Number;
    bool reformatOnExit_ = true;
};

// ---------------------------------------------------------------------------
// Masked date field, as the edit mask "!99/99/0000;1;_": the literals stay in
// the text, blanks show as "_" and read as spaces, so the empty field's text
// is "  /  /    ".
// The least size of a line edit that shows `text` whole: the text, the
// edit's margins and frame, and room for the cursor.
QSize leastSizeFor(const QLineEdit& edit, const QString& text);
// The least width of a line edit for a text of `letters` capitals and
// blanks as names and descriptions are typed ("CONSTRUTORA HORIZONTE LTDA").
int widthForCapitals(const QLineEdit& edit, int letters);

class MaskDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskDateEdit(QWidget* parent = nullptr);

    static const QString emptyText;   // "  /  /    "

    // The text with blanks as spaces ("05/03/2024", "  /  /    ").
    QString text() const;
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // Invalid when empty, incomplete or not a calendar date.
    QDate date() const;
    // An invalid date empties the field.
    void setDate(const QDate& d);
    // Nothing typed: only blanks and the separators.
    bool isEmpty() const;

    // Escape blanks the field when on (off by default; a window choice).
    void setClearOnEscape(bool on) { clearOnEscape_ = on; }
    bool clearOnEscape() const { return clearOnEscape_; }

    // Refuses what the field holds (a kit::db::DatasetError), naming it by
    // its caption (shownCaption) as every refused date is named:
    // "O campo "Data" não tem uma data válida: 31/02/2026", or, with
    // nothing typed, "O campo "Data" precisa ser preenchido.".
    [[noreturn]] void refuse() const;
    // When on, leaving the field (Tab, Enter, a click into another field)
    // with a date typed that is no day of the calendar shows refuse()'s
    // text and keeps the focus; an empty field is left as it is. A click on
    // a button leaves the date to the button ("Gravar" refuses it there,
    // "Cancelar" may still blank it). Off by default: a window choice.
    void setRefusesBadDateOnExit(bool on) { refusesOnExit_ = on; }

    // Never narrower than a whole date, however the layout squeezes it.
    QSize minimumSizeHint() const override;

signals:
    // Escape pressed in the field (after clearing it, when that is on).
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool clearOnEscape_ = false;
    bool refusesOnExit_ = false;
};

// Whether a masked box (an edit with an input mask) holds nothing but the
// mask's separators and blanks.
bool emptyMask(const QLineEdit& edit);
// After a click into an empty masked box: the cursor goes to its first
// position. Left where the click fell, it would take the first digits
// typed past the mask's end, where they are lost without a word. A box
// holding something keeps the cursor where the click put it.
void emptyMaskFromItsStart(QLineEdit& edit);

// Whether a field lost the focus `e` tells of to a click on something
// pressed (a button, the bar that holds it) rather than to another place
// to type or choose in: such a click hands what was typed to the button,
// which writes it or refuses it, and leaving the field refuses nothing.
bool leftForAPress(const QFocusEvent* e);

// ---------------------------------------------------------------------------
// Gauge: progress between a minimum and a maximum, drawn as a bar or a pie
// with the percentage.
class GaugeBar : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Bar, Pie };

    explicit GaugeBar(QWidget* parent = nullptr);

    void setKind(Kind k);
    Kind kind() const { return kind_; }
    void setMinimum(int v);
    int minimum() const { return min_; }
    void setMaximum(int v);
    int maximum() const { return max_; }
    void setProgress(int v);
    int progress() const { return progress_; }
    void addProgress(int delta) { setProgress(progress_ + delta); }
    // Whole percent of the way from minimum to maximum; 0 when the range is
    // empty.
    int percent() const;

    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_ = Kind::Bar;
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    QColor fore_{Qt::black};
    QColor back_{Qt::white};
    // Since the last synchronous paint of a progress step.
    QElapsedTimer pintado_;
    static constexpr qint64 kIntervaloPintura = 100;   // ms
};

// ---------------------------------------------------------------------------
// Raised-text label: the text drawn over a shadow of its own offset down and
// to the right.
class Label3D : public QLabel {
    Q_OBJECT
public:
    explicit Label3D(QWidget* parent = nullptr);
    explicit Label3D(const QString& text, QWidget* parent = nullptr);

    void setShadowColor(const QColor& c);
    QColor shadowColor() const { return shadow_; }
    void setDepth(int pixels);
    int depth() const { return depth_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor shadow_{Qt::gray};
    int depth_ = 2;
};

}  // namespace kit::ui
