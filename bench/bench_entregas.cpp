// The delivery orders at scale: 100,000 delivery orders with 300,000 items.
// The search's opening list (the newest orders to deliver, standing on the last
// with its items) and one keystroke of its client filter, timed as the
// window does them, beside the same selects run raw through isql-fb
// (through one attachment, its start left out); and the printed delivery order laid out
// with growing numbers of items, its time per page.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "forms/Pesquisa.h"
#include "kit/report/Document.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Seams.h"
#include "orders/U_Consped_rm.h"
#include "orders/U_Impedido_rm.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

namespace {

const int kOrdens = bench::vezes(100000);
constexpr int kItensPorOrdem = 3;
const int kVezes = bench::rodadas(11);


// Orders over four years from 01/01/2023, half of them to deliver, clients
// "CLIENTE 0" to "CLIENTE 4999"; three items each. Integer variables: in
// dialect 1 an expression such as mod(i, 300) would print as "12.000".
void preenche(bench::ScratchDb& s)
{
    // Numbers only: nothing typed reaches these statements.
    for (int de = 1; de <= kOrdens; de += 20000)
        s.exec(QString("execute block as declare i integer; declare j integer; declare c integer; declare p integer; "
                       "begin i = %1; while (i <= %2) do begin c = mod(i, 5000); "
                       "insert into MOVENTREGA (CODIGO, TIPO, CT_ENTREGA, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, "
                       "DATA, VENDEDOR, VALOR) values (:i, case when mod(:i, 2) = 0 then '1' else '2' end, '0', :i, 1, "
                       "cast(:i as varchar(10)) || '/1', cast(:c as varchar(10)), 'CLIENTE ' || :c, "
                       "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), 'VENDEDOR', 100 + mod(:i, 900)); "
                       "j = 1; while (j <= %3) do begin p = mod(i + j, 300); "
                       "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, UM, TIPO_ITEM, "
                       "TOTAL_VISTA) values ((:i - 1) * %3 + :j, :i, cast(:p as varchar(10)), 'GRANITO ' || :p, :j, "
                       "1.5 * :j, 'M2', '1', 50 * :j); j = j + 1; end "
                       "i = i + 1; end end")
                   .arg(de)
                   .arg(std::min(kOrdens, de + 19999))
                   .arg(kItensPorOrdem));
}

class Fonte : public orders::FonteEntrega {
public:
    orders::RomaneioImpresso r;
    orders::RomaneioImpresso romaneio() const override { return r; }
};

}  // namespace

ZUV_BANCADA(entregas)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d delivery orders, %d items: %.0f ms\n", kOrdens, kOrdens * kItensPorOrdem,
                bench::timeMs([&] { preenche(s); }));
    std::fflush(stdout);

    bench::ligaDM(s.path());
    // A user who sees every seller's orders (position 76).
    data::sessao().logado = true;
    data::sessao().usuario.numero = 1;
    data::sessao().usuario.nome = "ANA";
    data::sessao().usuario.libera = QString(75, 'N') + "S";

    double abertura = 0, tecla = 0, nada = 0;
    int linhas = 0, filtradas = 0;
    // Each keystroke's statements as the window last ran them, read as far
    // as its grids read them: the list and the items of its current order.
    QString sqlAbertura, sqlTecla, sqlNada;
    {
        abertura = bench::medianMs(kVezes, [&] {
            TF_Consped_rm w;
            w.runShow();   // the newest orders to deliver, on the last with its items
            linhas = w.Qy_Entrega.recordCount();
        });
        TF_Consped_rm w;
        w.runShow();
        sqlAbertura = bench::paginaLida(w.Qy_Entrega) + ";\n" + bench::paginaLida(w.Qy_Itens);
        w.show();
        QApplication::processEvents();
        int n = 0;
        tecla = bench::medianMs(kVezes, [&] {
            w.Edit1->setText(n++ % 2 ? "CLIENTE 13" : "CLIENTE 12");
            QApplication::processEvents();   // the grids paint their rows
        });
        sqlTecla = bench::paginaLida(w.Qy_Entrega) + ";\n" + bench::paginaLida(w.Qy_Itens);
        filtradas = w.Qy_Entrega.recordCount();
        nada = bench::medianMs(kVezes, [&] {
            w.Edit1->setText(n++ % 2 ? "XY" : "YX");
            QApplication::processEvents();
        });
        // The items' statement runs too, for the order that is no longer there.
        sqlNada = bench::literal(w.Qy_Entrega) + ";\n" + bench::literal(w.Qy_Itens);
        bench::semMensagens("uma tecla na pesquisa de ordens de entrega", {pesquisa::kNenhumRegistro});
        w.hide();
    }
    std::printf("opening list: %d orders to deliver read; client filter: %d orders\n", linhas, filtradas);
    DM->IBDatabase1.close();
    delete DM;
    DM = nullptr;
    // isql-fb can attach only once this process holds the file no longer.
    s.db().close();
    bench::printVs("search opened: orders to deliver, last one's items", abertura, bench::isqlMedianMs(s.path(), sqlAbertura, 5));
    bench::printVs("keystroke of the client filter (the page read)", tecla, bench::isqlMedianMs(s.path(), sqlTecla, 5));
    bench::printVs("keystroke of the client filter, nothing matches", nada, bench::isqlMedianMs(s.path(), sqlNada, 5));

    // The printed delivery order, laid out with growing numbers of items.
    data::sessao().empresa["NOME"] = "MARMORARIA";
    for (int itens : {100, 300, 600, 1200}) {
        Fonte f;
        f.r.codigo = 10;
        f.r.orcOrigem = "1530/1";
        f.r.dataTexto = "02/05/2024";
        f.r.cliNome = "CLIENTE";
        f.r.termos = "A conferência é feita na entrega.";
        for (int i = 1; i <= itens; ++i)
            f.r.itens.push_back({double(i), QString::number(i), QStringLiteral("GRANITO %1").arg(i), "POLIDO", "M2"});
        TF_Impedido_rm printout(nullptr, f);
        int paginas = 0;
        const double ms = bench::medianMs(bench::rodadas(3), [&] { paginas = printout.QuickRep1.generate().pageCount(); });
        std::printf("delivery order of %d items: %d pages, %.0f ms, %.2f ms per page\n", itens, paginas, ms,
                    paginas ? ms / paginas : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
