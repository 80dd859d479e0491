// One keystroke of a search dialog over 100,000 rows: the query rebuilt with
// the typed text, run on the server and the grid filled, timed as the
// trestle search does it, beside the same SELECT run by isql-fb. Then one
// keystroke of the trestle transfer window over 100,000 slabs on 2,000
// trestles, beside its statements run raw.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Seams.h"
#include "forms/Pesquisa.h"
#include "registries/U_Pesqmarc.h"
#include "stock/U_Corcava.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kLinhas = bench::vezes(100000);
const int kVezes = bench::rodadas(21);

void preenche(bench::ScratchDb& s)
{
    // Numbers only: nothing typed reaches these statements.
    for (int de = 1; de <= kLinhas; de += 10000)
        s.exec(QString("execute block as declare i integer; begin i = %1; while (i <= %2) do begin "
                       "insert into CAVALETE (CODIGO, DESCRI, LOCAL, CAPAC) values (:i, 'CAVALETE ' || :i, "
                       "'PATIO ' || mod(:i, 20), 10 + mod(:i, 7)); i = i + 1; end end")
                   .arg(de)
                   .arg(de + 9999));
}

// One text's keystrokes: its median and the page its grid read.
struct Tecla {
    double ms = 0;
    QString pagina;
};

// `vezes` keystrokes alternating between two texts of the same kind, so
// that every one changes the text box; each text has its own median and
// page, since the two can lie far apart in the order the grid walks.
std::pair<Tecla, Tecla> tecla(TF_Pesqmarc& p, const QString& a, const QString& b)
{
    std::vector<double> tempos[2];
    Tecla t[2];
    for (int n = 0; n < 2 * kVezes; ++n) {
        const int i = n % 2;
        tempos[i].push_back(bench::timeMs([&] {
            p.Edit1->setText(i ? b : a);
            QApplication::processEvents();   // the grid paints its rows
        }));
        // The dialog first counts the text in the first trestles stored,
        // which tells it how to read the list: the raw side runs both.
        t[i].pagina = bench::literal(p.Qy_Amostra) + ";\n" + bench::paginaLida(p.Query1);
    }
    for (int i : {0, 1}) {
        std::sort(tempos[i].begin(), tempos[i].end());
        t[i].ms = tempos[i][tempos[i].size() / 2];
    }
    return {t[0], t[1]};
}

// Whether isql-fb reads the database (it fails quickly when it cannot, which
// would pass for a fast query).
bool isqlAbre(const QString& caminho)
{
    const QString isql = QStandardPaths::findExecutable("isql-fb");
    if (isql.isEmpty()) return true;   // printVs says it is missing
    QProcess p;
    p.start(isql, {"-q", "-user", "SYSDBA", "-password", "masterkey", caminho});
    p.waitForStarted();
    p.write("select count(*) from CAVALETE;\nquit;\n");
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return p.exitCode() == 0 && p.readAllStandardOutput().contains(QByteArray::number(kLinhas));
}

// The trestle transfer window ("Cavalete Atual"): each keystroke lists the
// trestles whose name holds the text and the slabs standing on them.
void transferencia()
{
    const int slabs = bench::vezes(100000);
    // 50 slabs a trestle, as a depot's 100,000 stand on 2,000.
    const int kCavaletes = std::max(2, slabs / 50);
    bench::ScratchDb s;
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CAVALETE (CODIGO, DESCRI, LOCAL, CAPAC) values (:i, 'CAVALETE ' || :i, 'PATIO', 60); "
                   "i = i + 1; end end")
               .arg(kCavaletes));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, STATUS, CAVALETE) values (:i, "
                   "lpad(:i, 9, '0'), 'GRANITO PRETO SAO GABRIEL', 3, 2, 6, '0', 'CAVALETE ' || (mod(:i * 7, %2) + 1)); "
                   "i = i + 1; end end")
               .arg(slabs)
               .arg(kCavaletes));
    std::printf("%d slabs on %d trestles\n", slabs, kCavaletes);
    // Each text alternates with another of its kind, so that every
    // keystroke changes the text box; each has its own median and page.
    const std::pair<QString, QString> pares[] = {
        {QStringLiteral("CAVALETE %1").arg(kCavaletes - 1), QStringLiteral("CAVALETE %1").arg(kCavaletes - 2)},
        {"CAVALETE 1", "CAVALETE 2"}};
    std::vector<std::pair<QString, Tecla>> linhas;
    // The window's attachment alone, as at a workstation.
    s.db().close();
    {
        QTemporaryDir dir;
        bench::writeProgramConfig(dir.path(), s.path());
        DM = new TDM(dir.path());
        DM->DataModuleCreate();
        TF_Corcava w;
        F_Corcava = &w;
        w.show();
        w.runShow();
        QApplication::processEvents();
        for (const auto& [a, b] : pares) {
            std::vector<double> tempos[2];
            Tecla t[2];
            int lidas[2] = {0, 0};
            for (int n = 0; n < 2 * kVezes; ++n) {
                const int i = n % 2;
                tempos[i].push_back(bench::timeMs([&] {
                    w.Edit1->setText(i ? b : a);
                    QApplication::processEvents();
                }));
                // The count of the text among the first slabs stored, the
                // two trestle lists and the slabs, as far as the grids read.
                t[i].pagina = bench::literal(w.Qy_Amostra) + ";\n" + bench::paginaLida(w.Qy_Cv1) + ";\n" +
                              bench::paginaLida(w.Qy_Cv2) + ";\n" + bench::paginaLida(w.Qy_Chapa);
                lidas[i] = w.Qy_Chapa.fetchedCount();
            }
            for (int i : {0, 1}) {
                std::sort(tempos[i].begin(), tempos[i].end());
                t[i].ms = tempos[i][tempos[i].size() / 2];
                linhas.emplace_back(QStringLiteral("trestle transfer keystroke (\"%1\"), %2 slabs read")
                                        .arg(i ? b : a)
                                        .arg(lidas[i]),
                                    t[i]);
            }
        }
        bench::semMensagens("uma tecla na transferência de cavaletes");
        w.close();
        F_Corcava = nullptr;
        delete DM;
        DM = nullptr;
    }
    for (const auto& [rotulo, t] : linhas)
        bench::printVs(qPrintable(rotulo), t.ms, bench::isqlMedianMs(s.path(), t.pagina, 5));
}

}  // namespace

ZUV_BANCADA(pesquisa)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    preenche(s);
    std::printf("%d trestles in CAVALETE\n", kLinhas);

    bench::ligaDM(s.path());
    F_Abertura = new TF_Abertura();

    struct Caso {
        const char* rotulo;
        QString a, b;      // typed texts
    };
    const Caso casos[] = {
        {"10% of the rows match", "CAVALETE 1", "CAVALETE 2"},
        {"11 rows match", "9999", "8888"},
        {"nothing matches", "X", "Y"},
    };
    struct Linha {
        QString rotulo;
        Tecla tecla;
    };
    std::vector<Linha> linhas;
    {
        TF_Pesqmarc p(F_Abertura);
        p.beginModal(false);
        p.runShow();
        p.show();
        QApplication::processEvents();
        for (const Caso& c : casos) {
            const auto [a, b] = tecla(p, c.a, c.b);
            linhas.push_back({QStringLiteral("keystroke, %1 (\"%2\")").arg(c.rotulo, c.a), a});
            linhas.push_back({QStringLiteral("keystroke, %1 (\"%2\")").arg(c.rotulo, c.b), b});
        }
        std::printf("grid rows after the last keystroke: %d\n", p.DBGrid1->rowCount());
        // A text no row holds is told so; nothing else is shown.
        bench::semMensagens("uma tecla na pesquisa de cavaletes", {pesquisa::kNenhumRegistro});
        p.endModal(kit::ui::mrCancel);
    }
    delete F_Abertura;
    F_Abertura = nullptr;
    DM->IBDatabase1.close();
    delete DM;
    DM = nullptr;
    // The embedded engine holds the file for this process while it is
    // attached: isql-fb can open it only once every attachment is gone.
    s.db().close();
    if (!isqlAbre(s.path())) std::printf("isql-fb could not open the database: its figures below mean nothing\n");

    // The same statement as the window's keystrokes on each text, read as
    // far as its grid read it.
    for (const Linha& l : linhas)
        bench::printVs(qPrintable(l.rotulo), l.tecla.ms, bench::isqlMedianMs(s.path(), l.tecla.pagina, 5));
    std::fflush(stdout);
    transferencia();
    return 0;
}
