// What a quote window shows, as a person sees it on the screen: a control
// shown whole, the room a window manager takes from a screen, and the
// pop-up menu as it draws.
#pragma once

#include <QAction>
#include <QMenu>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace kit::test {

// The room a window manager takes from a screen for a window: its title bar
// and borders, and the desktop's panel.
inline const QSize kMolduraEPainel(10, 90);

// The control's rectangle in its window.
inline QRect naJanela(const QWidget* c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); }

// Shown, and not cut by any widget it lies in (a scroll area's view
// included) nor by the window.
inline bool inteiro(const QWidget* c)
{
    if (!c->isVisible()) return false;
    QRect r = naJanela(c);
    for (const QWidget* p = c; !p->isWindow();) {
        p = p->parentWidget();
        r &= naJanela(p);
    }
    return r == naJanela(c);
}

// The entries of a pop-up menu as it draws them: hidden ones left out, a
// line ("-") only between two entries.
inline QStringList menuVisivel(const QMenu* menu)
{
    QStringList v;
    bool linha = false;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible()) continue;
        if (a->isSeparator()) {
            linha = !v.isEmpty();
            continue;
        }
        if (linha) v << "-";
        linha = false;
        v << a->text();
    }
    return v;
}

}  // namespace kit::test
