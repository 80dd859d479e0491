/*
 * Turns lists of items into Qt layouts. An Item only records what to place and with which factor;
 * Placer reads it later and adds it to a box or a grid, since a field spreads differently in each.
 * The layouts come out with no parent and no margins, so they can be nested, and set() hands the
 * outermost one to the window and gives it the margins.
 */
#include "kit/ui/Layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit::ui::layout {

Item::Item(QWidget* control) : kind_(Kind::Control), control_(control) {}
Item::Item(QLayout* layout) : kind_(Kind::Layout), layout_(layout) {}

Item grow(QWidget* control, int factor)
{
    Item i(control);
    i.factor_ = factor;
    return i;
}

Item grow(QLayout* layout, int factor)
{
    Item i(layout);
    i.factor_ = factor;
    return i;
}

Item field(QLabel* caption, QWidget* control)
{
    Item i(control);
    i.kind_ = Item::Kind::Field;
    i.caption_ = caption;
    // The buddy link is also what captionOf() looks for; a caption without it would not be found.
    caption->setBuddy(control);
    return i;
}

Item field(const QString& caption, QWidget* control)
{
    // Made beside the control, so that it goes with it wherever it is placed.
    return field(new QLabel(caption, control->parentWidget()), control);
}

Item stretch(int factor)
{
    Item i;
    i.kind_ = Item::Kind::Stretch;
    i.factor_ = factor;
    return i;
}

Item gap(int pixels)
{
    Item i;
    i.kind_ = Item::Kind::Gap;
    // The pixels share the member that holds stretch factors, so code reading factor_ has to look
    // at the kind first.
    i.factor_ = pixels;
    return i;
}

namespace {

template <class L>
L* fresh()
{
    auto* l = new L;
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(kSpacing);
    return l;
}

}  // namespace

struct Placer {
    static void intoBox(QBoxLayout* box, const Item& i)
    {
        switch (i.kind_) {
        case Item::Kind::Control: box->addWidget(i.control_, i.factor_); break;
        case Item::Kind::Layout: box->addLayout(i.layout_, i.factor_); break;
        case Item::Kind::Stretch: box->addStretch(i.factor_); break;
        case Item::Kind::Gap: box->addSpacing(i.factor_); break;
        case Item::Kind::Field:
            // A row takes caption and control as two entries of its own; a column wraps them in a
            // row, where the control gets the width the caption leaves.
            if (box->direction() == QBoxLayout::LeftToRight) {
                box->addWidget(i.caption_);
                box->addWidget(i.control_);
            } else {
                auto* pair = fresh<QHBoxLayout>();
                pair->addWidget(i.caption_);
                pair->addWidget(i.control_, 1);
                box->addLayout(pair);
            }
            break;
        }
    }

    // Places `i` at (r, c) and returns the next free column.
    static int intoGrid(QGridLayout* g, int r, int c, const Item& i)
    {
        switch (i.kind_) {
        case Item::Kind::Control: g->addWidget(i.control_, r, c); break;
        case Item::Kind::Layout: g->addLayout(i.layout_, r, c); break;
        // Stretch and gap act on the whole column, across all rows, and use up cell c though
        // nothing is put in it.
        case Item::Kind::Stretch: g->setColumnStretch(c, i.factor_); break;
        case Item::Kind::Gap: g->setColumnMinimumWidth(c, i.factor_); break;
        case Item::Kind::Field:
            g->addWidget(i.caption_, r, c);
            g->addWidget(i.control_, r, c + 1);
            return c + 2;
        }
        // A stretch has already set its column, and a gap's factor is pixels: gap(20) must not
        // become a stretch of 20.
        if (i.factor_ > 0 && (i.kind_ == Item::Kind::Control || i.kind_ == Item::Kind::Layout))
            g->setColumnStretch(c, i.factor_);
        return c + 1;
    }

    static void above(QGridLayout* g, int c, const Item& i)
    {
        // A field fills one column here, not two as in intoGrid(), so the caller steps by one for
        // each item.
        if (i.kind_ == Item::Kind::Field) {
            g->addWidget(i.caption_, 0, c);
            g->addWidget(i.control_, 1, c);
        } else {
            intoGrid(g, 1, c, i);   // no caption: the control sits in the controls' row
        }
    }
};

QVBoxLayout* column(const std::vector<Item>& items)
{
    auto* l = fresh<QVBoxLayout>();
    for (const Item& i : items) Placer::intoBox(l, i);
    return l;
}

QHBoxLayout* row(const std::vector<Item>& items)
{
    auto* l = fresh<QHBoxLayout>();
    for (const Item& i : items) Placer::intoBox(l, i);
    return l;
}

QGridLayout* grid(const std::vector<std::vector<Item>>& rows)
{
    auto* g = fresh<QGridLayout>();
    int r = 0;
    for (const auto& cells : rows) {
        int c = 0;
        for (const Item& i : cells) c = Placer::intoGrid(g, r, c, i);
        ++r;
    }
    return g;
}

QGridLayout* form(const std::vector<Item>& fields)
{
    auto* g = fresh<QGridLayout>();
    g->setColumnStretch(1, 1);
    int r = 0;
    // An item without a caption goes to column 1, in line with the controls.
    for (const Item& i : fields) Placer::intoGrid(g, r++, i.kind() == Item::Kind::Field ? 0 : 1, i);
    return g;
}

QGridLayout* captionsAbove(const std::vector<Item>& fields)
{
    auto* g = fresh<QGridLayout>();
    g->setVerticalSpacing(2);
    int c = 0;
    for (const Item& i : fields) Placer::above(g, c++, i);
    return g;
}

QHBoxLayout* buttons(const std::vector<QPushButton*>& list)
{
    auto* l = fresh<QHBoxLayout>();
    l->addStretch(1);
    for (QPushButton* b : list) l->addWidget(b);
    return l;
}

// The window takes ownership of the layout. Qt refuses a second layout on a widget that already
// has one, so call this once per window.
void set(QWidget* window, QLayout* layout)
{
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    window->setLayout(layout);
}

QLabel* captionOf(const QWidget* control)
{
    // Only labels with the same parent as the control are searched, and field() creates its text
    // captions there. A control with no parent yields null.
    const QWidget* holder = control->parentWidget();
    if (!holder) return nullptr;
    for (QLabel* l : holder->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == control) return l;
    return nullptr;
}

}  // namespace kit::ui::layout
