// Production orders over 100,000 sales and 300,000 items: the
// production-order window opened on the open orders, and its order
// searches by client and by number, one keystroke at a time (the list and
// the items of the order under the cursor, as far as the grids read them),
// each beside the same statements
// run raw through isql-fb reading as many rows (through one attachment,
// its start left out); then, over 20,000 production orders of two items
// each, the list of production orders laid out over 1,250 to 5,000 orders,
// with its time per page, which should stay flat as the pages grow, the
// list panel opened on every order ("Todos", its newest page), and the peak
// memory of the list of every order printed, in a process of its own.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/U_DM.h"
#include "kit/report/Preview.h"
#include "kit/report/Document.h"
#include "kit/ui/Estilo.h"
#include "operations/U_Ordprod.h"
#include "operations/U_Relordprod.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const int kVendas = bench::vezes(100000);
const int kItens = bench::vezes(300000);
const int kOrdensProducao = bench::vezes(20000);
const int kRuns = bench::rodadas(5);

void povoa(bench::ScratchDb& s)
{
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO (CODIGO, ID, TIPO, CODCLI, NOMCLI, VALOR, DATA) values (:i, '1', '2', :i, "
                   "'CLIENTE ' || :i, 1000, dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp))); i = i + 1; end end")
               .arg(kVendas));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, ID, TIPO, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA) "
                   "values (:i, 1 + mod(:i, %2), '1', '2', '1', '7', 'GRANITO ' || :i, 2, 300); i = i + 1; end end")
               .arg(kItens)
               .arg(kVendas));
}

// Production orders over two years from 01/01/2024, one per sale, each
// with two items; one in three finished.
void povoaProducao(bench::ScratchDb& s)
{
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, DATA_PRODUCAO, DATA_PREVISAO, "
                   "FINAL) values (:i, :i, 1, 'CLIENTE ' || :i, dateadd(mod(:i, 730) day to cast('01.01.2024' as "
                   "timestamp)), dateadd(mod(:i, 730) + 2 day to cast('01.01.2024' as timestamp)), "
                   "dateadd(mod(:i, 730) + 20 day to cast('01.01.2024' as timestamp)), case when mod(:i, 3) = 0 then "
                   "'1' end); "
                   "insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, OE) values (2 * :i - 1, :i, 1, "
                   "'GRANITO PRETO - BANCADA', 'X'); "
                   "insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, OE) values (2 * :i, :i, 2, "
                   "'CUBA INOX - ', ''); i = i + 1; end end")
               .arg(kOrdensProducao));
}

// The list of every production order of `banco` ("Todos"), in this process
// alone, as the window prints it: the state chosen, the list panel's query
// read, the list printed from it, previewed and printed. Prints the peak
// memory (KiB) before and after, and the pages.
int memoriaDaLista(const QString& banco)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        // The window reads through a transaction of its own; the one handed
        // here is only rolled back after.
        tr.start();
        bench::PreviewQueImprime previa(pdf);
        TF_Ordprod w;
        F_Ordprod = &w;
        w.show();
        w.runShow();
        w.RadioButton6->setChecked(true);
        w.EstadoClick();
        w.BitBtn13Click();
        F_Ordprod = nullptr;
        return previa.paginas;
    });
}

}  // namespace

ZUV_BANCADA(producao)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria")) return memoriaDaLista(args[2]);

    bench::ScratchDb s;
    std::printf("filling %d sales and %d items: %.0f ms\n", kVendas, kItens, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);
    s.db().close();

    double abertura = 0, cliente = 0, numero = 0;
    QString sqlAbertura, sqlCliente, sqlNumero;
    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    // The window shown over the program's data module, which lets the
    // database go after, so that isql-fb can attach.
    const auto naJanela = [&](const std::function<void(TF_Ordprod&)>& f) {
        DM = new TDM(dir.path());
        DM->DataModuleCreate();
        {
            TF_Ordprod w;
            F_Ordprod = &w;
            w.show();
            f(w);
            w.hide();
            F_Ordprod = nullptr;
        }
        delete DM;
        DM = nullptr;
    };

    naJanela([&](TF_Ordprod& w) {
        // Opening: the employees' list, the open orders' newest page and the
        // items of the order it stands on.
        abertura = bench::medianMs(kRuns, [&] {
            w.runShow();
            QApplication::processEvents();
        });
        std::printf("window opened: %d open orders read\n", w.Qy_Movimento.fetchedCount());
        sqlAbertura = bench::literal(w.Qy_Funciona1) + ";\n" + bench::paginaLida(w.Qy_Movimento) + ";\n" +
                      bench::paginaLida(w.Qy_Movimento1);
        // The text typed once; each run is the search that keystroke runs,
        // its grids reading the rows they show. The raw side runs the same
        // statements and reads as many rows.
        w.Edit1->setText("cliente 4711");
        cliente = bench::medianMs(kRuns, [&] {
            w.Edit1Change();
            QApplication::processEvents();
        });
        sqlCliente = bench::paginaLida(w.Qy_Movimento) + ";\n" + bench::paginaLida(w.Qy_Movimento1);
        w.RadioButton2->click();
        w.Edit2->setText("4711");
        numero = bench::medianMs(kRuns, [&] {
            w.Edit2Change();
            QApplication::processEvents();
        });
        sqlNumero = bench::paginaLida(w.Qy_Movimento) + ";\n" + bench::paginaLida(w.Qy_Movimento1);
        bench::semMensagens("uma tecla na pesquisa da ordem de produção");
    });
    // isql-fb attaches once this process holds the file no longer.
    bench::printVs("production-order window opened on the open orders", abertura,
                   bench::isqlMedianMs(s.path(), sqlAbertura, kRuns));
    bench::printVs("order search by client, one keystroke (the page read)", cliente,
                   bench::isqlMedianMs(s.path(), sqlCliente, kRuns));
    bench::printVs("order search by number, one keystroke (the page read)", numero,
                   bench::isqlMedianMs(s.path(), sqlNumero, kRuns));

    // The production orders the list prints, written only now so that the
    // figures above stay as they were; then its peak memory in a process of
    // its own (this one lets the database go first).
    s.db().open();
    std::printf("filling %d production orders: %.0f ms\n", kOrdensProducao,
                bench::timeMs([&] { povoaProducao(s); }));
    std::fflush(stdout);
    // The list laid out over the first 1,250 to 5,000 orders by number, in
    // the list's order, the orders and their items read as the pages are.
    for (int n : {1250, 2500, 5000}) {
        kit::db::Transaction tr(&s.db());
        const relordprod::Selecao selecao{{"CODIGO <= :N"}, "DATA_PREVISAO, CODIGO", {{"N", n}}};
        int paginas = 0;
        const double ms = bench::medianMs(bench::rodadas(3), [&] {
            TF_Relordprod r(nullptr, tr, "Relação de Todos os Serviços", selecao);
            paginas = r.QuickRep1.generate().pageCount();
        });
        tr.rollback();
        std::printf("list of %d production orders laid out: %.1f ms, %d pages, %.3f ms per page\n", n, ms, paginas,
                    paginas ? ms / paginas : 0.0);
    }
    s.db().close();

    // "Todos" clicked in the list panel: the newest page of every order by
    // forecast, and the items of the order it stands on.
    double todos = 0;
    QString sqlTodos;
    naJanela([&](TF_Ordprod& w) {
        w.runShow();
        w.RadioButton6->setChecked(true);
        todos = bench::medianMs(kRuns, [&] {
            w.EstadoClick();
            QApplication::processEvents();
        });
        std::printf("\"Todos\": %d of %d production orders read\n", w.Qy_Movpro.fetchedCount(), kOrdensProducao);
        sqlTodos = bench::paginaLida(w.Qy_Movpro) + ";\n" + bench::paginaLida(w.Qy_Movpro1);
        bench::semMensagens("\"Todos\" na lista das ordens de produção");
    });
    bench::printVs("production-order list panel opened on every order (\"Todos\")", todos,
                   bench::isqlMedianMs(s.path(), sqlTodos, kRuns));
    s.db().close();
    bench::picoDaImpressao("producao", s.path(), "todas", "list of every production order (\"Todos\")");
    return 0;
}
