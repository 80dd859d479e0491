// Test entry point: a QApplication (offscreen) for the windows under test.
#include "kit/db/Db.h"
#include "kit/report/Report.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Seams.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::db::readLocalTimeZoneOnce();
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    // As the program does: printouts are dated by the windows' clock, which
    // the test seams replace.
    kit::report::setClock([] { return kit::ui::now(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
