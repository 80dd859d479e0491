#include "kit/ui/Guard.h"

#include "kit/db/Db.h"
#include "kit/ui/DataBound.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"

#include <QFocusEvent>

namespace kit::ui {

namespace {

thread_local QString errorContext;

QString withContext(const QString& message) {
    QString text = errorContext.isEmpty() ? message : errorContext + QLatin1Char('\n') + message;
    errorContext.clear();
    return text;
}

bool showsField(QWidget* w, const kit::db::DatasetError& e) {
    auto* bound = dynamic_cast<DataBound*>(w);
    if (!bound || w->isHidden() || bound->dataField().compare(e.fieldName(), Qt::CaseInsensitive) != 0)
        return false;
    return !e.dataset() || !bound->boundDataset() || bound->boundDataset() == e.dataset();
}

// The control bound to the refused field: the one that refused it, or else
// in the window of `context` one the window shows, the one that takes the
// focus first; of the refused dataset, when the refusal tells it.
QWidget* fieldControl(QWidget* context, const kit::db::DatasetError& e) {
    if (!context || e.fieldName().isEmpty())
        return nullptr;
    if (showsField(context, e))
        return context;
    QWidget* found = nullptr;
    const auto children = context->window()->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (!showsField(w, e))
            continue;
        if (w->isEnabled())
            return w;
        if (!found)
            found = w;
    }
    return found;
}

}  // namespace

QString errorMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro inesperado.");
    }
}

void setErrorContext(const QString& context) { errorContext = context; }

bool guard(const std::function<void()>& handler, QWidget* context) {
    try {
        handler();
        return true;
    } catch (const Abort&) {
        errorContext.clear();
        return false;
    } catch (const Refusal& r) {
        errorContext.clear();
        prompts().message(r.text());
    } catch (const kit::db::DatasetError& e) {
        // The refused field gets the focus, and is named as its box's
        // caption says.
        QWidget* box = fieldControl(context, e);
        if (box && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
        prompts().errorBox(withContext(QString::fromUtf8(e.namedAs(shownCaption(box)).what())));
    } catch (...) {
        // kit::db::Error, any other std::exception and the unknown ones.
        prompts().errorBox(withContext(errorMessage(std::current_exception())));
    }
    return false;
}

namespace detail {

ExitFilter::ExitFilter(QWidget* watched, std::function<void()> onExit)
    : QObject(watched), onExit_(std::move(onExit)) {
    watched->installEventFilter(this);
}

bool ExitFilter::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            onExit_();
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace detail

}  // namespace kit::ui
