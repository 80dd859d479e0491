// Data-aware controls: a DataSource follows one query, and each control
// bound through it to a field shows the current row's value and writes what
// the user types back into the field.
//
// Typing into a control while the dataset browses starts editing when the
// source's autoEdit is on (the default); with it off, a control takes no
// typing until the window itself puts the dataset into editing (registry
// windows work that way). What was typed is written into the field when
// the control is left and whenever the dataset posts.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/DataBound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <functional>

namespace kit::ui {

// ---------------------------------------------------------------------------

class DataSource : public QObject, public kit::db::DatasetObserver {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr, kit::db::Query* dataset = nullptr);
    ~DataSource() override;

    void setDataSet(kit::db::Query* dataset);
    kit::db::Query* dataSet() const { return q_; }

    void setAutoEdit(bool on) { autoEdit_ = on; }
    bool autoEdit() const { return autoEdit_; }

    // Inactive when there is no dataset.
    kit::db::DatasetState state() const;
    bool active() const { return q_ && q_->active(); }
    bool editing() const { return q_ && q_->isEditing(); }
    kit::db::Field* field(const QString& name) const;

    // What a control asks before it takes typing: true when the dataset is
    // editing, or was browsing and autoEdit put it into editing.
    bool startEdit();

    // The window's handlers: on every state change of the dataset
    // (DataSource1StateChange), and when the row moves or a value of it
    // changes (field null: the whole row).
    std::function<void()> onStateChange;
    std::function<void(kit::db::Field*)> onDataChange;

    // Called by a dataset that is going away, so that a source outliving
    // its query (a window's member query dies before the window's child
    // controls) never reaches it again.
    void datasetDestroyed(kit::db::Query* dataset) override;

signals:
    void stateChanged();
    void dataChanged(kit::db::Field* field);
    void updateRecord();

protected:
    void datasetStateChanged(kit::db::Query*) override;
    void datasetScrolled(kit::db::Query*) override;
    void datasetFieldChanged(kit::db::Query*, kit::db::Field* field) override;
    void datasetUpdateRecord(kit::db::Query*) override;

private:
    kit::db::Query* q_ = nullptr;
    bool autoEdit_ = true;
};

// ---------------------------------------------------------------------------
// Text of a field as a control shows it, and the reverse. Numbers use the
// decimal comma; dates read "dd/mm/yyyy". Writing an empty text (or the
// empty date mask) into a field that is not text stores null; a text that
// is not a number or a date raises a DatasetError naming the field by
// `shownName` (the caption of its box) or else by its display label:
// "O campo "Data Nasc." não tem uma data válida: 31/02/2026". So does
// every other refusal of the field's (a text too long or outside ISO
// 8859-1, a number past what its column keeps) and a floating-point value
// past what the box shows in its 15 digits with cents (9.999.999.999.999,99):
// "O campo "Capacidade" passa do maior valor que se pode gravar: ...".
QString fieldText(const kit::db::Field& f);
void setFieldText(kit::db::Field& f, const QString& text, const QString& shownName = {});

// The caption a window shows for `control`: the text of the label whose
// buddy it is, without the "&" of its marked letter and its closing colon
// ("Data Nasc.:" reads "Data Nasc."). Empty when no label names it.
QString shownCaption(const QWidget* control);

// Common binding of the controls below.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QWidget* control);

    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return ds_; }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return name_; }
    // The bound field, or null (no source, closed dataset, unknown name).
    kit::db::Field* field() const;
    bool canModify() const;

    std::function<void()> load;    // show the field's value
    std::function<void()> store;   // write pending input into the field
    std::function<void()> stateChanged;

private:
    QPointer<DataSource> ds_;
    QString name_;
    QMetaObject::Connection c1_, c2_, c3_;
};

// What the controls below share: the source and field they are bound to,
// told through DataBound too, and the showing of the field's value
// (load) whenever the source's state, row or field changes.
class FieldBinding : public DataBound {
public:
    void setDataSource(DataSource* ds) { link_.setDataSource(ds); }
    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const override { return link_.fieldName(); }
    kit::db::Query* boundDataset() const override;
    kit::db::Field* field() const { return link_.field(); }

protected:
    explicit FieldBinding(QWidget* control);
    virtual void load() = 0;

    QWidget* control_;
    FieldLink link_;
};

// What the two text controls add: the window's own read-only choice, the
// writing of what was typed, and the start of editing by typing.
class TextBinding : public FieldBinding {
public:
    // Read-only by the window's choice, whatever the dataset's state.
    void setReadOnly(bool on);
    // Writes the text into the field now if the user changed it.
    virtual void updateRecord() = 0;

protected:
    explicit TextBinding(QWidget* control);
    // The control takes typing only while its field may be written.
    virtual void refreshReadOnly() = 0;
    // Before a key that changes the text: a field that may be written puts
    // the dataset into editing first. False when it did not go into
    // editing: the key is dropped.
    bool startTyping();

    bool userReadOnly_ = false;
    bool loading_ = false;
};

// ---------------------------------------------------------------------------

class DBEdit : public QLineEdit, public TextBinding {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    // The date mask "!99/99/0000;1;_": empty reads "  /  /    ".
    void setDateMask(bool on);
    bool dateMask() const { return dateMask_; }
    // Any other Qt input mask (tax numbers, phones).
    void setEditMask(const QString& qtMask);
    // What is typed goes in lower case (e-mails, sites).
    void setLowerCase();

    // The text shown (blanks of a mask as spaces).
    QString text() const;
    void setText(const QString& text);

    using TextBinding::setReadOnly;
    void updateRecord() override;

    // With the date mask, never narrower than a whole date.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A click into the empty masked box starts it at its first position
    // (emptyMaskFromItsStart).
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void load() override;
    void refreshReadOnly() override;
    bool dateMask_ = false;
};

class DBMemo : public QPlainTextEdit, public TextBinding {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    using TextBinding::setReadOnly;
    void updateRecord() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void load() override;
    void refreshReadOnly() override;
    bool modified_ = false;
};

// A fixed list of items; choosing one writes its text into the field.
class DBComboBox : public QComboBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    // Chooses the item as a person does (writes the field).
    void choose(int index);

private:
    void load() override;
    bool loading_ = false;
};

// Ticked when the field holds valueChecked ("S"), unticked otherwise;
// ticking writes valueChecked or valueUnchecked ("N").
class DBCheckBox : public QCheckBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);

    void setValueChecked(const QString& v) { checked_ = v; load(); }
    void setValueUnchecked(const QString& v) { unchecked_ = v; load(); }
    const QString& valueChecked() const { return checked_; }
    const QString& valueUnchecked() const { return unchecked_; }

protected:
    void nextCheckState() override;

private:
    void load() override;
    QString checked_ = QStringLiteral("True");
    QString unchecked_ = QStringLiteral("False");
};

// The JPEG picture of a blob field, scaled to the control keeping its
// proportions. Shows nothing when the field is empty or not a picture.
class DBImage : public QLabel, public FieldBinding {
    Q_OBJECT
public:
    explicit DBImage(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void load() override;
    void rescale();
    QImage image_;
};

// ---------------------------------------------------------------------------
// First, prior, next and last over a data source.

class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last };

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return ds_; }

    QToolButton* button(Button b) const { return buttons_[static_cast<int>(b)]; }
    // Presses a button as a person does.
    void press(Button b);

    // Runs after each move (DBNavigator1Click).
    std::function<void(Button)> onClick;

private:
    void refresh();
    QPointer<DataSource> ds_;
    QToolButton* buttons_[4];
    QMetaObject::Connection c1_, c2_;
};

// A data-aware control named `name` and bound to `field` of `ds`:
// bound<DBEdit>("DBEdit2", DataSource1, "DESCRI").
template <class W>
W* bound(const QString& name, DataSource* ds, const QString& field, QWidget* parent = nullptr)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setDataSource(ds);
    w->setDataField(field);
    return w;
}

}  // namespace kit::ui
