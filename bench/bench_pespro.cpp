// Opening the product and service search over 100,000 slabs of 2,000 slab
// products: the recount of every slab product's balance included, timed as
// a user opens the window, beside the raw recount statements run by isql-fb:
// with every balance stale, the whole recount; with the balances standing,
// the window's own statements, which find the slabs not yet counted through
// their index.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Seams.h"
#include "orders/PesquisaProdutos.h"
#include "orders/U_Pespro.h"

#include <QApplication>

#include <algorithm>
#include <vector>

#include <cstdio>

namespace {

const int kChapas = bench::vezes(100000);
const int kProdutos = bench::vezes(2000);

// One opening from the main window's "&Produtos": created, shown (the
// recount and the lists), painted, closed.
void abre()
{
    TF_Pespro p;
    p.beginModal(false);
    // Shown as a modal window is: its show handler runs once, from here.
    p.show();
    QApplication::processEvents();
    p.endModal(kit::ui::mrCancel);
}

}  // namespace

ZUV_BANCADA(pespro)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    bench::fillSlabs(s, kChapas, kProdutos);
    s.exec("update PRODUTOS set LINHA = '1'");
    std::printf("%d slabs of %d slab products in CHAPA, a third of them free\n", kChapas, kProdutos);

    bench::ligaDM(s.path());
    OrigemPesqPro = "2";
    ConsultaProdutos = "1";

    // Every balance and counting mark stale: the recount writes them all.
    auto desatualiza = [&] {
        kit::db::Transaction t(&DM->IBDatabase1);
        kit::db::Query q(&DM->IBDatabase1, &t);
        q.setSql("update CHAPA set CONT = null");
        q.execSql();
        q.setSql("update PRODUTOS set SALDO_M2 = -1");
        q.execSql();
        t.commit();
    };
    std::vector<double> vezes;
    for (int i = 0; i < 5; ++i) {
        desatualiza();
        vezes.push_back(bench::timeMs(abre));
    }
    std::sort(vezes.begin(), vezes.end());
    const double tudo = vezes[vezes.size() / 2];
    // As a user meets it: the balances as the last opening left them.
    const double igual = bench::medianMs(bench::rodadas(11), abre);
    bench::semMensagens("abrir a pesquisa de produtos");
    // The recount alone, as the window runs it: its statements and the commit.
    const double soRecontagem = bench::medianMs(bench::rodadas(11), [&] {
        kit::db::Transaction t(&DM->IBDatabase1);
        t.setParams({"read_committed", "rec_version", "nowait"});
        orders::recontaChapas(t);
        t.commit();
    });
    std::printf("the recount alone, balances standing: %.1f ms\n", soRecontagem);
    {
        kit::db::Transaction t(&DM->IBDatabase1);
        kit::db::Query q(&DM->IBDatabase1, &t);
        q.setSql("select count(*) from PRODUTOS where SALDO_M2 < 0");
        q.open();
        std::printf("slab products left unrecounted: %d\n", q.field(0).asInt());
    }
    DM->IBDatabase1.close();
    delete DM;
    DM = nullptr;
    // The embedded engine holds the file while this process is attached.
    s.db().close();

    // The recount as plain statements: every slab marked, every slab
    // product's balance counted and written, committed.
    const QString bruto =
        "update CHAPA set CONT = 1; "
        "update PRODUTOS set SALDO_M2 = (select count(*) from CHAPA where CHAPA.CODPRO = PRODUTOS.CODIGO "
        "and CHAPA.STATUS = '0') where LINHA = '1'; commit";
    const double raw = bench::isqlMedianMs(s.path(), bruto, 5);
    // The window's own statements when every balance stands: the slabs not
    // yet counted (none) found through their index, the balances that
    // differ (none) written, the commit, and the page of the product list
    // and the services the grids show.
    const QString doPrograma =
        "update CHAPA set CONT = 1 where CONT is null or CONT < 1 or CONT > 1; "
        "update PRODUTOS set SALDO_M2 = (select count(*) from CHAPA where CHAPA.CODPRO = PRODUTOS.CODIGO and "
        "CHAPA.STATUS = '0') where LINHA = '1' and SALDO_M2 is distinct from (select count(*) from CHAPA where "
        "CHAPA.CODPRO = PRODUTOS.CODIGO and CHAPA.STATUS = '0'); commit; select CONTROLE from PARAM; "
        "Select * from SERVICO Order By Descricao; " +
        bench::primeiras(256, "Select * from Produtos Where Linha = '1' Order By Descricao");
    const double rawIgual = bench::isqlMedianMs(s.path(), doPrograma, 5);
    bench::printVs("opening, every balance stale", tudo, raw);
    bench::printVs("opening, balances as the last one left them", igual, rawIgual);
    std::printf("(every slab marked and every balance counted raw, as the recount first did: %.0f ms)\n", raw);
    return 0;
}
