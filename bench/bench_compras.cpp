// The slab purchase's upkeep over 100,000 slabs received in 2,000 batches
// of 50, two batches to a purchase: the slabs of a purchase counted before
// it is deleted, the purchase deleted, the cost of all its batches and its
// supplier changed. Each in a transaction rolled back, beside the same
// statements run raw through isql-fb, and beside the statements as they
// were, which named the purchase's slabs through a subquery on its batches.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Comandos.h"
#include "stock/Chapas.h"
#include "stock/Recebimento.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

const int kChapas = bench::vezes(100000);
constexpr int kPorLote = 50;
constexpr int kLotesPorCompra = 2;
const int kRuns = bench::rodadas(5);
int lotes() { return kChapas / kPorLote; }

// A purchase in the middle of the stock; its batches and their slabs.
const int kCompra = std::max(1, lotes() / kLotesPorCompra / 2);

void povoa(bench::ScratchDb& s)
{
    s.exec("insert into FORNECEDORES (CODIGO, RAZAO) values (1, 'PEDREIRA UM')");
    s.exec("insert into FORNECEDORES (CODIGO, RAZAO) values (2, 'PEDREIRA DOIS')");
    // Numbers only reach these statements: nothing typed.
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into ENTRADA (CODIGO, TIPO, COD_FOR, FORNECEDOR) values (:i, '2', 1, 'PEDREIRA UM'); "
                   "i = i + 1; end end")
               .arg(lotes() / kLotesPorCompra));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CONCHAPA (CODIGO, ENTRADA, CODPRO, CODFOR, VL_CUSTO) values (:i, (:i - 1) / %2 + 1, "
                   "1, 1, 100); i = i + 1; end end")
               .arg(lotes())
               .arg(kLotesPorCompra));
    s.exec("insert into PRODUTOS (CODIGO, DESCRICAO, UN) values (1, 'GRANITO', 'M2')");
    // One slab in ten of each batch reserved or sold.
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, CODPRO, ENTRADA, CODFOR, VL_CUSTO, STATUS) values "
                   "(:i, lpad(:i, 9, '0'), 'GRANITO', 1, (:i - 1) / %2 + 1, 1, 100, iif(mod(:i, 10) = 0, '2', '0')); "
                   "i = i + 1; end end")
               .arg(kChapas)
               .arg(kPorLote));
}

// The statement as it was: the purchase's slabs named by a subquery.
QString antes(const QString& resto)
{
    return QString("select count(*) from CHAPA where ENTRADA in (select CODIGO from CONCHAPA where ENTRADA = %1)%2")
        .arg(kCompra)
        .arg(resto);
}

}  // namespace

ZUV_BANCADA(compras)
{
    bench::ScratchDb s;
    std::printf("filling %d slabs in %d batches, %d purchases: %.0f ms\n", kChapas, lotes(),
                lotes() / kLotesPorCompra, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    // The batches of the purchase, as the program reads them, and the same
    // list written in for the raw side.
    const QString lotesSql = QString("select CODIGO from CONCHAPA where ENTRADA = %1 order by CODIGO").arg(kCompra);
    QStringList codigos;
    for (int l = (kCompra - 1) * kLotesPorCompra + 1; l <= kCompra * kLotesPorCompra; ++l) codigos << QString::number(l);
    const QString daCompra = "ENTRADA in (" + codigos.join(", ") + ")";
    const QString ocupadas = " and (STATUS is null or STATUS <> '0')";

    const auto rolado = [&](const std::function<void(kit::db::Transaction&)>& f) {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        f(tr);
        tr.rollback();
    };
    int ocupadasAchadas = 0;
    const double msOcupadas =
        bench::medianMs(kRuns, [&] { rolado([&](auto& tr) { ocupadasAchadas = chapas::chapasOcupadasDaCompra(tr, kCompra); }); });
    std::printf("reserved or sold slabs of the purchase: %d\n", ocupadasAchadas);
    if (ocupadasAchadas != kPorLote * kLotesPorCompra / 10) bench::falha("a contagem das chapas da compra errou");
    // What each step must change, as its raw statements do. The purchase's
    // slabs, and of them the free ones.
    const int daCompraToda = kPorLote * kLotesPorCompra;
    const int livres = daCompraToda - ocupadasAchadas;
    // The deletion refused once the free slabs are gone: the purchase held
    // as shown, those deleted, nothing else.
    const bench::Mudancas linhasDaExclusao{0, 1, livres};
    // The cost: each batch and each free slab.
    const bench::Mudancas linhasDoCusto{0, kLotesPorCompra + livres, 0};
    // The supplier: the purchase, its batches and every slab of it (the
    // purchase has no product lines).
    const bench::Mudancas linhasDoFornecedor{0, 1 + kLotesPorCompra + daCompraToda, 0};
    const bench::Medida msExclusao = bench::medeEscrita(s.db(), "excluir a compra", kRuns, linhasDaExclusao, [&] {
        rolado([&](auto& tr) {
            if (chapas::excluiCompra(tr, kCompra, {}, {}) != chapas::Exclusao::ChapasOcupadas)
                bench::falha("a exclusão não achou as chapas vendidas");
        });
    });
    QStringList vendidas;
    const bench::Medida msCusto = bench::medeEscrita(s.db(), "alterar o custo da compra", kRuns, linhasDoCusto, [&] {
        rolado([&](auto& tr) {
            // Every batch as the receipt window lists them.
            std::vector<recebimento::LoteMostrado> lotes;
            kit::db::Query q(&s.db(), &tr);
            q.setSql(QString(lotesSql).replace("select CODIGO", "select " + recebimento::kColunasDoLote.join(", ")));
            q.open();
            for (q.first(); !q.eof(); q.next()) lotes.push_back(data::linhaDe(q, recebimento::kColunasDoLote));
            vendidas = recebimento::alteraCusto(tr, lotes, 123.45);
        });
    });
    if (vendidas.size() != ocupadasAchadas) bench::falha("a alteração do custo não listou as chapas vendidas");
    const bench::Medida msFornecedor = bench::medeEscrita(s.db(), "trocar o fornecedor da compra", kRuns, linhasDoFornecedor, [&] {
        rolado([&](auto& tr) {
            const auto mostrado =
                data::leLinha(tr, "ENTRADA", {{"CODIGO", kCompra}}, recebimento::colunasDoCabecalho());
            recebimento::trocaFornecedor(tr, kCompra, 2, "PEDREIRA DOIS", {}, mostrado);
        });
    });

    s.db().close();
    const double rawOcupadas = bench::isqlMedianMs(s.path(), lotesSql + ";\nselect count(*) from CHAPA where " + daCompra + ocupadas, kRuns);
    const double rawExclusao = bench::isqlMedianMs(
        s.path(),
        QString("select count(*) from ENTRADA where CODIGO = %1;\n%2;\ndelete from CHAPA where %3 and STATUS = '0';\n"
                "select count(*) from CHAPA where %3;\nrollback")
            .arg(kCompra)
            .arg(lotesSql, daCompra),
        kRuns);
    const double rawCusto = bench::isqlMedianMs(
        s.path(),
        QString("update CONCHAPA set VL_CUSTO = 123.45 where ENTRADA = %1;\n%2;\nupdate CHAPA set VL_CUSTO = 123.45 "
                "where %3 and STATUS = '0';\nselect NUMERO from CHAPA where %3%4 order by CODIGO;\nrollback")
            .arg(kCompra)
            .arg(lotesSql, daCompra, ocupadas),
        kRuns);
    const double rawFornecedor = bench::isqlMedianMs(
        s.path(),
        QString("update ENTRADA set COD_FOR = 2, FORNECEDOR = 'PEDREIRA DOIS' where CODIGO = %1;\nupdate ENTRADA1 set "
                "COD_FOR = 2, FORNECEDOR = 'PEDREIRA DOIS' where N_ENTRADA = %1;\nupdate CONCHAPA set CODFOR = 2, "
                "FORNECEDOR = 'PEDREIRA DOIS' where ENTRADA = %1;\n%2;\nupdate CHAPA set CODFOR = 2 where %3;\nrollback")
            .arg(kCompra)
            .arg(lotesSql, daCompra),
        kRuns);
    const double rawAntes = bench::isqlMedianMs(s.path(), antes(ocupadas), kRuns);

    bench::printVs("reserved or sold slabs of a purchase counted", msOcupadas, rawOcupadas);
    bench::printVs("a purchase with a sold slab deleted (refused; rolled back)", msExclusao, rawExclusao);
    bench::printVs("the cost of every batch of a purchase changed", msCusto, rawCusto);
    bench::printVs("the supplier of a purchase changed", msFornecedor, rawFornecedor);
    std::printf("the count as it was, the slabs named by a subquery on the batches: %.1f ms raw\n", rawAntes);
    return bench::ladoPuroFalhou() ? 1 : 0;
}
