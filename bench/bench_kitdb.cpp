// The data layer against the raw database: opening a query over 100,000
// slab rows and fetching them all into the cursor, beside isql-fb running
// the same SELECT; and the program's start-up to its login panel.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/ui/Seams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kSlabs = bench::vezes(100000);
const QString kSelect = QStringLiteral("select * from CHAPA order by CODIGO");

void fetchAll(bench::ScratchDb& s)
{
    const double ms = bench::medianMs(5, [&] {
        kit::db::Transaction tr(&s.db());
        kit::db::Query q(&s.db(), &tr);
        q.setSql(kSelect);
        q.open();
        q.fetchAll();
        if (q.recordCount() != kSlabs) std::fprintf(stderr, "expected %d rows, got %d\n", kSlabs, q.recordCount());
        q.close();
        tr.commit();
    });
    s.db().close();   // isql-fb opens the file itself (embedded engine)
    const double raw = bench::isqlMedianMs(s.path(), kSelect, 5);
    bench::printVs("open + fetch 100,000 CHAPA rows", ms, raw);
    s.db().open();
}

void startUp(bench::ScratchDb& s)
{
    // The program's folder: the executable's CONFIG.INI names the database.
    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    s.db().close();
    const double ms = bench::medianMs(5, [&] {
        DM = new TDM(dir.path());
        DM->DataModuleCreate();
        F_Abertura = new TF_Abertura();
        F_Abertura->FormActivate();
        F_Abertura->beginModal(false);
        F_Abertura->runShow();
        QApplication::processEvents();
        delete F_Abertura;
        F_Abertura = nullptr;
        delete DM;
        DM = nullptr;
    });
    std::printf("%-52s %9.1f ms\n", "start-up to the login panel (embedded database)", ms);
    s.db().open();
}

}  // namespace

ZUV_BANCADA(kitdb)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchDb s;
    bench::fillSlabs(s, kSlabs);
    fetchAll(s);
    startUp(s);
    return 0;
}
