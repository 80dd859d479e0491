#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QCache>
#include <QFrame>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QThread>

#include <memory>

namespace kit::ui {

namespace {

// A text field repaints whole on every keystroke, and the style draws its
// panel again each time: the base filled and the rounded frame stroked
// with antialiasing, about a tenth of a search keystroke in a wide field.
// The panel's picture is kept while everything the style draws it from
// stands as it was; the text and the cursor are drawn over it as before.
class KeptPanels : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt);
        if (pe != PE_PanelLineEdit || !frame || !guardavel(p) || opt->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        const qreal ratio = p->device()->devicePixelRatio();
        const Look look{opt->rect.size(),       int(opt->state),   opt->direction,
                        opt->palette.cacheKey(), opt->palette.currentColorGroup(),
                        frame->lineWidth,        frame->midLineWidth, int(frame->features),
                        frame->frameShape,       ratio};
        QPixmap* kept = panels_.object(look);
        if (!kept) {
            QStyleOptionFrame at(*frame);
            at.rect.moveTo(0, 0);
            auto picture = std::make_unique<QPixmap>(
                keptPicture(opt->rect.size(), ratio, [&](QPainter& q) { QProxyStyle::drawPrimitive(pe, &at, &q, w); }));
            kept = picture.get();
            panels_.insert(look, picture.release());
        }
        p->drawPixmap(opt->rect.topLeft(), *kept);
    }

private:
    // Everything the style draws a panel from.
    struct Look {
        QSize size;
        int state;
        Qt::LayoutDirection direction;
        qint64 palette;
        QPalette::ColorGroup group;   // the palette's key leaves it out
        int lineWidth, midLineWidth, features;
        QFrame::Shape shape;
        qreal ratio;
        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.size.width(), k.size.height(), k.state, int(k.direction), k.palette,
                              k.lineWidth, k.features, k.ratio);
        }
    };

    // Kept pictures are drawn as they were made: on the interface's
    // thread, onto pixels (a printer or a PDF gets the style's own lines),
    // through a painter that only moves them.
    static bool guardavel(QPainter* p)
    {
        return QThread::currentThread() == qApp->thread() && p->paintEngine() &&
               p->paintEngine()->type() == QPaintEngine::Raster && p->opacity() == 1.0 &&
               p->compositionMode() == QPainter::CompositionMode_SourceOver &&
               p->worldTransform().type() <= QTransform::TxTranslate &&
               p->worldTransform().dx() == qRound(p->worldTransform().dx()) &&
               p->worldTransform().dy() == qRound(p->worldTransform().dy());
    }

    mutable QCache<Look, QPixmap> panels_{64};
};

}  // namespace

QPixmap keptPicture(QSize size, qreal ratio, const std::function<void(QPainter&)>& paint)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        paint(p);
    }
    return picture;
}

void instalaEstilo()
{
    // Over the style Qt chose for this desktop, as before.
    QApplication::setStyle(new KeptPanels);
}

}  // namespace kit::ui
