#include "kit/ui/Idioma.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kit::ui {

bool instalaPortugues(QApplication& app)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    // "qt_pt_BR" pulls in the translations of every Qt module installed
    // (qtbase_pt_BR and the others); the translator lives as long as the
    // application.
    auto* traducao = new QTranslator(&app);
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traducao->load(brasil, QStringLiteral("qt"), QStringLiteral("_"), pasta)) {
        delete traducao;
        return false;
    }
    app.installTranslator(traducao);
    return true;
}

}  // namespace kit::ui
