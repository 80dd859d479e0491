// The body of a quote window in a scroll area that asks for the whole body:
// only a screen too small for the panels open at once makes it scroll, and
// what the window places outside it (the command buttons) stays in view. A
// panel the window names comes into view each time it opens, and so does
// the control of the body that takes the focus.
#pragma once
#include "kit/ui/Declaracoes.h"

#include <QScrollArea>

namespace sales {

class CorpoRolavel : public QScrollArea {
    Q_OBJECT
public:
    // `janela`: the window whose body this is (and the area's parent).
    explicit CorpoRolavel(QWidget* janela);

    // The body, to lay the window's controls out in.
    QWidget* corpo() const { return corpo_; }
    // Brings `painel`, a widget of the body, into view each time it is
    // shown; or, when given, the widget `emVista` it opens in.
    void mostraAoAbrir(QWidget* painel, QWidget* emVista = nullptr);

    QSize sizeHint() const override;

private:
    QWidget* janela_;
    QWidget* corpo_;
};

}  // namespace sales
