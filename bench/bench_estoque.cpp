// The slab stock query and its plain slab list over 100,000 slabs of one
// product: showing the window, beside isql-fb reading what the window's
// queries read on showing it (the page of each that its grids fetched);
// opening the list's query (every row fetched, as its count needs) and
// laying out the whole printout, beside isql-fb running the same SELECT;
// then the layout time per page for lists of about 500, 1000, 2000 and 3000
// pages, which should stay flat as the report grows.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/report/Report.h"
#include "kit/ui/Estilo.h"
#include "stock/U_Relchapa.h"
#include "stock/U_Relestoqued.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kSlabs = bench::vezes(100000);
const int kRuns = bench::rodadas(3);

// Product 1 holds every slab; lengths come in four tiers so that the size
// filter lists 16,500, 33,000, 66,000 or (without it) all 100,000 slabs:
// about 500, 1000, 2000 and 3000 pages of 33 lines.
void povoa(bench::ScratchDb& s)
{
    s.exec("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, ORIGEM, CUSTO, FRETE) "
           "values (1, 'GRANITO PRETO SAO GABRIEL', '1', '1', 0, 0)");
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_VENDA, CODPRO, "
                   "NLOTE, ENTRADA, DATA, MOEDA, STATUS, RETALHO, CAVALETE) values (:i, lpad(:i, 9, '0'), "
                   "'GRANITO PRETO SAO GABRIEL', case when :i <= 16500 then 2.0 when :i <= 33000 then 2.5 "
                   "when :i <= 66000 then 3.0 else 3.5 end, 1.6 + mod(:i, 5) * 0.1, 4.5, 100 + mod(:i, 13), "
                   "250 + mod(:i, 7), 1, mod(:i, 40), 1, '01.01.2026', 'Real', '0', "
                   "case when mod(:i, 10) = 0 then '1' else null end, 'CAV ' || mod(:i, 60)); "
                   "i = i + 1; end end")
               .arg(kSlabs));
}

struct Tier {
    const char* name;
    QString ateComprimento;   // empty: no size filter
};

}  // namespace

ZUV_BANCADA(estoque)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d slabs: %.0f ms\n", kSlabs, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    // The raw database first: isql-fb opens the file itself (embedded
    // engine), so this process holds no attachment meanwhile.
    s.db().close();
    const double raw = bench::isqlMedianMs(
        s.path(), "Select * from CHAPA Where CODPRO = 1 and STATUS = '0' Order By DESCRICAO, RETALHO desc", kRuns);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    F_Abertura = nullptr;   // no main window: the printout's heading goes without a company name

    // Showing the window opens its queries: the products, the slabs, the
    // product list and the two rate tables. What they read is kept for the
    // raw side, which runs once this process holds the file no longer.
    QString sqlMostrada;
    const double showMs = bench::medianMs(kRuns, [&] {
        TF_Relestoqued shown;
        F_Relestoqued = &shown;
        shown.runShow();
        QStringList lidas;
        for (kit::db::Query* q : {&shown.Qy_Prd, &shown.Qy_Chapa, &shown.Qy_Produtos, &shown.Qy_Dolar, &shown.Qy_Euro})
            if (q->active()) lidas << bench::paginaLida(*q);
        sqlMostrada = lidas.join(QStringLiteral(";\n"));
        F_Relestoqued = nullptr;
    });

    auto* w = new TF_Relestoqued();
    F_Relestoqued = w;
    w->runShow();
    w->Qy_Produtos.locate("CODIGO", 1);

    const Tier tiers[] = {
        {"16,500 slabs", "2.0"},
        {"33,000 slabs", "2.5"},
        {"66,000 slabs", "3.0"},
        {"100,000 slabs", ""},
    };
    for (const Tier& t : tiers) {
        const bool filtro = !t.ateComprimento.isEmpty();
        w->CheckBox8->setChecked(filtro);
        w->RealEdit4->setText("0");
        w->RealEdit2->setText(t.ateComprimento);
        w->RealEdit5->setText("0");
        w->RealEdit3->setText("9");

        // "&Mostrar Relação...": the query rebuilt, opened and counted.
        const double queryMs = bench::medianMs(kRuns, [&] { w->BitBtn3Click(); });
        int pages = 0;
        const double layoutMs = bench::medianMs(kRuns, [&] {
            TF_Relchapa printout(w, w->chapasDoProduto());
            pages = printout.QuickRep1.generate().pageCount();
        });
        std::printf("%-14s rows %6s  query %8.1f ms   layout %8.1f ms for %4d pages = %.3f ms/page\n", t.name,
                    qPrintable(w->Edit5->text()), queryMs, layoutMs, pages, layoutMs / pages);
        std::fflush(stdout);
        if (!filtro) {
            bench::printVs("window's query over 100,000 slabs", queryMs, raw);
            bench::printVs("query + layout of the whole slab list", queryMs + layoutMs, raw);
        }
    }

    delete w;
    F_Relestoqued = nullptr;
    delete DM;
    DM = nullptr;
    // isql-fb attaches once this process holds the file no longer.
    bench::printVs("window shown (raw: what its queries read)", showMs,
                   bench::isqlMedianMs(s.path(), sqlMostrada, kRuns));
    return 0;
}
