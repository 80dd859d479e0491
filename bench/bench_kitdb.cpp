// The data layer against the raw database: opening a query over 100,000
// slab rows and fetching them all into the cursor, beside isql-fb running
// the same SELECT; 50 rows deleted through the dataset layer, as a registry
// window deletes the row it shows (by its key and only while every column
// read still holds what was read), beside the same rows deleted by key raw;
// and the program's start-up to its login panel, as a process of its own
// makes it (the engine loaded and the database attached for the first time
// in the process) step by step, and again within one process.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "app/Janelas.h"
#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Seams.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const int kSlabs = bench::vezes(100000);
const QString kSelect = QStringLiteral("select * from CHAPA order by CODIGO");

void fetchAll(bench::ScratchDb& s)
{
    const double ms = bench::medianMs(bench::rodadas(5), [&] {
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
    const double raw = bench::isqlMedianMs(s.path(), kSelect, bench::rodadas(5));
    bench::printVs("open + fetch 100,000 CHAPA rows", ms, raw);
    s.db().open();
}

// 50 slabs listed whole (select *, as a registry window lists its table),
// the table's statements generated from the columns read, and each row
// deleted through the dataset (del), in one transaction rolled back; the
// list read again before each run, off the clock. Beside the same rows
// deleted by key raw.
void exclusao(bench::ScratchDb& s)
{
    constexpr int kExcluidas = 50;
    const int primeira = std::max(1, kSlabs / 2 - kExcluidas);
    const QString lista = QStringLiteral("select * from CHAPA where CODIGO between %1 and %2 order by CODIGO")
                              .arg(primeira)
                              .arg(primeira + kExcluidas - 1);
    const bench::Mudancas linhas{0, 0, kExcluidas};
    std::vector<double> vezes;
    for (int r = 0; r < bench::rodadas(5); ++r) {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query q(&s.db(), &tr);
        q.setSql(lista);
        q.open();
        q.fetchAll();
        kit::db::TableStatements t;
        t.table = "CHAPA";
        for (const auto& f : q.fields())
            if (f->name() != QLatin1String("CODIGO")) t.columns << f->name();
        q.setTableStatements(t);
        if (q.recordCount() != kExcluidas)
            bench::falha(QStringLiteral("exclusão pelo conjunto de dados: %1 chapas listadas, devem ser %2")
                             .arg(q.recordCount())
                             .arg(kExcluidas));
        vezes.push_back(bench::escritaMedida(
            s.db(), QStringLiteral("excluir 50 chapas pelo conjunto de dados (rodada %1 de %2)").arg(r + 1).arg(bench::rodadas(5)),
            linhas, [&] {
                for (q.first(); !q.isEmpty();) q.del();
                tr.rollback();
            }));
    }
    QStringList raw;
    for (int c = primeira; c < primeira + kExcluidas; ++c) raw << QStringLiteral("delete from CHAPA where CODIGO = %1").arg(c);
    raw << QStringLiteral("rollback");
    s.db().close();
    const double rawMs = bench::isqlMedianMs(s.path(), raw.join(QStringLiteral(";\n")), bench::rodadas(5));
    s.db().open();
    bench::printVs("50 rows deleted through the dataset (one transaction)", bench::Medida{bench::mediana(vezes), linhas},
                   rawMs);
}

// A start as main() makes it, in this process alone, each step timed: the
// application, the window registry, the data module (the database engine
// loaded, both connections attached), the main window built, and shown
// (its rows read, the work tables' orphan rows deleted) and painted.
int partida(int& argc, char** argv, const QString& dir)
{
    QElapsedTimer t;
    t.start();
    std::vector<std::pair<const char*, double>> passos;
    auto marca = [&](const char* passo) {
        passos.emplace_back(passo, t.nsecsElapsed() / 1e6);
        t.restart();
    };
    kit::db::readLocalTimeZoneOnce();
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    marca("Qt application");
    app::registraTodasAsJanelas();
    marca("window registry");
    DM = new TDM(dir);
    DM->DataModuleCreate();
    marca("engine loaded, both connections attached");
    F_Abertura = new TF_Abertura();
    F_Abertura->FormActivate();
    marca("main window built");
    F_Abertura->beginModal(false);
    F_Abertura->runShow();
    marca("main window shown (its rows read)");
    QApplication::processEvents();
    marca("painted");
    for (const auto& [passo, ms] : passos) std::printf("%s=%.1f\n", passo, ms);
    delete F_Abertura;
    F_Abertura = nullptr;
    delete DM;
    DM = nullptr;
    return 0;
}

void startUp(bench::ScratchDb& s)
{
    // The program's folder: the executable's CONFIG.INI names the database.
    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    s.db().close();
    const double ms = bench::medianMs(bench::rodadas(5), [&] {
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
    std::printf("%-52s %9.1f ms\n", "start-up to the login panel, again in one process", ms);

    // A start in a process of its own, as a second start of the program:
    // the medians of five, step by step.
    std::map<QString, std::vector<double>> passos;
    QStringList ordem;
    for (int i = 0; i < bench::rodadas(5); ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(bench::atalho("kitdb"), {"--partida", dir.path()});
        p.waitForFinished(-1);
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            const int igual = l.indexOf('=');
            if (igual < 0) continue;
            const QString passo = QString::fromUtf8(l.left(igual));
            if (!passos.count(passo)) ordem << passo;
            passos[passo].push_back(l.mid(igual + 1).toDouble());
        }
    }
    double total = 0;
    for (const QString& passo : ordem) {
        std::vector<double>& v = passos[passo];
        std::sort(v.begin(), v.end());
        total += v[v.size() / 2];
        std::printf("  start in a process of its own: %-44s %7.1f ms\n", qPrintable(passo), v[v.size() / 2]);
    }
    std::printf("  start in a process of its own, in all %39s %7.1f ms\n", "", total);
    s.db().open();
}

}  // namespace

ZUV_BANCADA(kitdb)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--partida") return partida(argc, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    bench::ScratchDb s;
    bench::fillSlabs(s, kSlabs);
    fetchAll(s);
    exclusao(s);
    startUp(s);
    return 0;
}
