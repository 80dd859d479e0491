/*
 * Keeps the focused control and newly opened panels of a window's body in view by scrolling to
 * them. Focus changes are followed application-wide, panels through an event filter on each.
 */
#include "sales/CorpoRolavel.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <functional>

namespace sales {

namespace {

// Calls `aoAbrir` each time the watched panel is shown, once the layout has
// placed it.
class AoMostrarPainel : public QObject {
public:
    // The panel owns its watcher, so both are destroyed together.
    AoMostrarPainel(QWidget* painel, std::function<void()> aoAbrir) : QObject(painel), aoAbrir_(std::move(aoAbrir))
    {
        painel->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Spontaneous shows come from the window system, as on restoring a minimised window, and
        // must not scroll.
        if (e->type() == QEvent::Show && !e->spontaneous()) QTimer::singleShot(0, this, aoAbrir_);
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> aoAbrir_;
};

}  // namespace

CorpoRolavel::CorpoRolavel(QWidget* janela) : QScrollArea(janela), janela_(janela)
{
    setObjectName("RolagemDoCorpo");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    corpo_ = new QWidget(viewport());
    corpo_->setObjectName("CorpoDaJanela");
    setWidget(corpo_);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && janela_->isVisible() && corpo_->isAncestorOf(agora)) ensureWidgetVisible(agora, 0, 0);
    });
}

void CorpoRolavel::mostraAoAbrir(QWidget* painel, QWidget* emVista)
{
    QWidget* alvo = emVista ? emVista : painel;
    new AoMostrarPainel(painel, [this, painel, alvo] {
        // The call runs after the show event, when the panel may already be hidden again.
        if (janela_->isVisible() && painel->isVisible()) ensureWidgetVisible(alvo, 0, 0);
    });
}

QSize CorpoRolavel::sizeHint() const
{
    // QScrollArea's own hint is capped, which would make large bodies scroll needlessly.
    return corpo_->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
}

}  // namespace sales
