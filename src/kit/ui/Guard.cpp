#include "kit/ui/Guard.h"

#include "kit/db/Db.h"
#include "kit/ui/DataBound.h"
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

// Puts the focus in the control bound to `field` in the window of `context`,
// as a failed required-field check asks for.
void focusFieldControl(QWidget* context, const QString& field) {
    if (!context || field.isEmpty())
        return;
    QWidget* window = context->window();
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        auto* bound = dynamic_cast<DataBound*>(w);
        if (bound && bound->dataField().compare(field, Qt::CaseInsensitive) == 0 && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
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
        focusFieldControl(context, e.fieldName());
        prompts().errorBox(withContext(QString::fromUtf8(e.what())));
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
