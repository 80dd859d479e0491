// Places a window's controls, which the window has already created as named
// members, in columns, rows and grids, with captions beside their controls
// and the standard button row at the bottom right. Margins and spacing are
// chosen here once, so every window built with it looks alike.
//
//   using namespace kit::ui::layout;
//   set(this, column({
//       grow(DBGrid1),
//       form({field("Data:", MaskEdit1), field(Label2, RealEdit1)}),
//       buttons({BitBtn1, BitBtn2, BitBtn3}),
//   }));
//
// Only the placing is done here: controls keep the names, parents and
// handlers the window gave them. Captions given as text become labels whose
// buddy is their control (Alt + the marked letter moves there); a caption
// the window names itself (a QLabel member) is placed the same way.
#pragma once

// Complete, so that the layouts made here convert to items.
#include <QBoxLayout>
#include <QGridLayout>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace kit::ui::layout {

// Space around a window's contents and between its controls, in pixels.
inline constexpr int kMargin = 8;
inline constexpr int kSpacing = 6;

// One thing to place: a control, a nested layout, a caption with its
// control, or a stretch that takes the free space.
class Item {
public:
    Item(QWidget* control);   // NOLINT: a control is an item as it is
    Item(QLayout* layout);    // NOLINT: so is a nested layout

    enum class Kind { Control, Layout, Field, Stretch, Gap };
    Kind kind() const { return kind_; }

private:
    friend Item grow(QWidget*, int);
    friend Item grow(QLayout*, int);
    friend Item field(const QString&, QWidget*);
    friend Item field(QLabel*, QWidget*);
    friend Item stretch(int);
    friend Item gap(int);
    friend struct Placer;
    Item() = default;

    Kind kind_ = Kind::Stretch;
    QWidget* control_ = nullptr;
    QLayout* layout_ = nullptr;
    QLabel* caption_ = nullptr;
    int factor_ = 0;   // stretch factor, or the size of a gap
};

// A control or layout that takes a share (`factor`) of the free space along
// its row or column: the grid of a window, a memo.
Item grow(QWidget* control, int factor = 1);
Item grow(QLayout* layout, int factor = 1);
// A caption beside its control (caption on the left). In a grid or a form
// it takes two cells: caption, then control.
Item field(const QString& caption, QWidget* control);
Item field(QLabel* caption, QWidget* control);
// Free space that pushes what follows to the far end.
Item stretch(int factor = 1);
// A fixed space of `pixels`.
Item gap(int pixels);

// Items one above the other.
QVBoxLayout* column(const std::vector<Item>& items);
// Items side by side, left to right.
QHBoxLayout* row(const std::vector<Item>& items);
// Rows of items, each item in the next column (a field takes two); the
// columns line up across rows. An empty item list leaves the row empty.
QGridLayout* grid(const std::vector<std::vector<Item>>& rows);
// Fields one per row: captions in the first column, controls in the second.
QGridLayout* form(const std::vector<Item>& fields);
// Captions above their controls, side by side (a band of entry fields over
// a grid): row 0 holds the captions, row 1 the controls.
QGridLayout* captionsAbove(const std::vector<Item>& fields);
// The standard button row ("&Novo", "&Gravar", ..., "&Sair"): the buttons in
// the order given, at the right end.
QHBoxLayout* buttons(const std::vector<QPushButton*>& list);

// Installs `layout` as the top layout of `window` with the standard margins.
void set(QWidget* window, QLayout* layout);

// The caption placed beside `control` by field(), or null.
QLabel* captionOf(const QWidget* control);

}  // namespace kit::ui::layout
