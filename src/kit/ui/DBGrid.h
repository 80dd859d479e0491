// The data grid: a table view over the rows of a data source's query.
//
// The grid reads cells straight from the query's row buffer (valueAt). It
// reads a first batch of rows when the query opens and asks for more only
// as the user scrolls down, so a query of a hundred thousand rows opens as
// fast as one of ten. The grid's current row is the
// dataset's current row: moving the cursor in code moves the grid, and
// clicking a row moves the cursor.
#pragma once

#include "kit/ui/DataControls.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace kit::ui {

struct GridColumn {
    GridColumn(QString fieldName = {}, QString columnTitle = {}, int pixels = -1)
        : field(std::move(fieldName)), title(std::move(columnTitle)), width(pixels) {}

    QString field;
    QString title;              // empty: the field's name
    int width = -1;             // pixels; -1: the view's default
    bool readOnly = false;
    QString checkValue;         // not empty: a tick column, ticked when the value equals it
    Qt::Alignment alignment{};  // empty: numbers right, the rest left
    QColor color;               // text colour; invalid: the grid's
    bool bold = false;
    QString displayFormat;      // digit pattern for numbers (kit::text::formatFloat)
};

// --- Presentation of columns the window does not describe ------------------
// A column without a title shows its field's name in readable Portuguese
// ("VL_CUSTO" -> "VALOR CUSTO", "QTDE_M2" -> "QTDE M²", "DESCRI" ->
// "DESCRIÇÃO"); a number column without a pattern whose field holds money
// (VL..., VALOR, PRECO, CUSTO, TOTAL, SALDO...) shows as money, "1.234,56";
// a column without a width is as wide as its title and the rows read so far
// need, and the description column (DESCRI..., NOME, RAZAO...) takes the
// grid's free width when the window gave no widths at all.
QString readableTitle(const QString& fieldName);
bool isMoneyField(const QString& fieldName);
inline const QString kMoneyFormat = QStringLiteral("#,##0.00");

class DBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DBGridModel(QObject* parent = nullptr);

    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return ds_; }
    // True while rows are being added or taken to follow the dataset.
    bool rowsChanging() const { return rowsChanging_; }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    // Rows drawn marked: where `mark` answers yes for a dataset row, its
    // first `columns` cells get `background` and black text (a selected
    // cell keeps the selection's colours).
    using RowMark = std::function<bool(kit::db::Query& q, int datasetRow)>;
    void setRowMark(RowMark mark, int columns, QColor background);

    // Model row of the dataset's current row, or -1.
    int currentRow() const;
    // Field name of a shown column.
    QString fieldAt(int column) const;
    // Dataset row number (0-based, as the row buffer counts) of a model row.
    int datasetRow(int modelRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // The dataset's cursor moved or its rows changed.
    void cursorMoved();

private:
    void datasetChanged(bool structure);
    void followRows();
    void rebuildVisible();
    // Reads the next batch of rows into the dataset's buffer.
    void fetchBatch(kit::db::Query& q);
    kit::db::Field* fieldOf(int column) const;
    kit::db::Query* query() const;

    QPointer<DataSource> ds_;
    // The dataset's state as last told: entering or leaving an edit changes
    // no rows' structure, and must not reset the view (a reset throws away
    // the cell editor that is committing the edit).
    kit::db::DatasetState lastState_ = kit::db::DatasetState::Inactive;
    bool rowsChanging_ = false;
    std::vector<GridColumn> columns_;
    std::vector<GridColumn> shown_;      // columns_ or, when none given, every field
    std::vector<int> fieldIndex_;        // buffer index of each shown column's field, -1 if absent
    std::vector<int> fieldPos_;          // where each shown column's field stands among the query's, -1 if absent
    bool readOnly_ = false;
    RowMark rowMark_;
    int markColumns_ = 0;
    QColor markColor_;
    int rows_ = 0;
    bool atEnd_ = true;
    bool filtered_ = false;
    std::vector<int> visible_;           // dataset rows shown, when the dataset filters
    QMetaObject::Connection c1_, c2_;
};

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return model_->dataSource(); }

    void setColumns(std::vector<GridColumn> columns);
    void addColumn(GridColumn column);
    void addColumn(const QString& field, const QString& title = {}, int width = -1);
    const std::vector<GridColumn>& columns() const { return model_->columns(); }
    // Makes the column of `field` a tick column, ticked for `value`.
    void setCheckColumn(const QString& field, const QString& value);
    void setRowMark(DBGridModel::RowMark mark, int columns, QColor background)
    {
        model_->setRowMark(std::move(mark), columns, std::move(background));
    }

    void setRowSelect(bool on);
    void setReadOnly(bool on);
    // Teal header cells (the class library grid's fixed colour 0x808000).
    void setTealFixedCells(bool on);

    DBGridModel* gridModel() const { return model_; }
    int rowCount() const { return model_->rowCount(); }
    // The text a cell shows.
    QString cellText(int row, int column) const;
    // The width the columns need side by side, with room for a vertical
    // scroll bar once the rows fill the grid: a window gives it as the
    // grid's least width, so every column shows at its default size.
    int columnsWidth() const;
    bool cellChecked(int row, int column) const;

    std::function<void()> onDblClick;
    std::function<void(const QString& field)> onCellClick;
    std::function<void(QKeyEvent*)> onKeyUp;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void followCursor();
    void applyWidths();
    // Presentation of undescribed columns (see readableTitle).
    void sizeUndescribedColumns();
    void widenDescription();
    int descriptionColumn_ = -1;
    // The description's content width, measured with the other columns.
    int descriptionContent_ = 0;
    DBGridModel* model_;
    bool syncing_ = false;
    // The widths of the texts measured to size the columns, kept while the
    // grid lives.
    struct TextWidths;
    std::unique_ptr<TextWidths> widths_;
};

}  // namespace kit::ui
