// Slab entry by number in the slab quote window over 100,000 slabs: the
// median time from leaving the slab-number field to the new row in the
// grid (duplicate check, slab lookup, product, pricing, work row written
// and committed, list reloaded), beside isql-fb looking the same slab up.
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "sales/U_Vendasd.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kSlabs = 100000;
constexpr int kRuns = 21;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bench::ScratchDb s;
    std::printf("filling %d slabs: %.0f ms\n", kSlabs, bench::timeMs([&] { bench::fillSlabs(s, kSlabs); }));
    s.exec("update CHAPA set NUMERO = lpad(CODIGO, 9, '0'), STATUS = '0', MOEDA = 'Dolar'");
    s.exec("insert into DOLAR (CODIGO, DATA, VALOR) values (1, '2026-01-01', 5)");
    std::fflush(stdout);

    s.db().close();
    const double raw = bench::isqlMedianMs(s.path(), "select * from CHAPA where NUMERO = '000054321'", kRuns);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::Sessao& sessao = data::sessao();
    sessao.logado = true;
    sessao.usuario.codigo = "00001";
    sessao.usuario.numero = 1;
    sessao.usuario.nome = "BENCH";
    sessao.usuario.master = true;

    auto* w = new TF_Vendasd();
    F_Vendasd = w;
    w->runShow();
    w->Edit10->setEnabled(true);
    int proximo = 50000;
    int linhas = 0;
    const double ms = bench::medianMs(kRuns, [&] {
        w->Edit10->setText(QString::number(proximo += 37));
        w->Edit10Exit();
        linhas = w->DBGrid1->rowCount();
    });
    std::printf("rows in the grid: %d\n", linhas);
    bench::printVs("slab entry by number, Enter to the row in the grid", ms, raw);

    delete w;
    F_Vendasd = nullptr;
    delete DM;
    DM = nullptr;
    return 0;
}
