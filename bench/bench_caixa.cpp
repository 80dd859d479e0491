// The cash desk over 100,000 instalments (a tenth open, each with its
// seller's commission row) and a cash book of 100,000 rows: the settlement
// window opened on the open list, a client filter, and one receipt
// (instalment, commission row, cash-book row, journal row, balance,
// commit) through the cash desk's operation; each beside the same
// statements run raw through isql-fb. The receipt is timed again after the
// cash book has doubled, to show it does not grow with it.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/U_DM.h"
#include "finance/receber/Baixas.h"
#include "finance/receber/U_Recebimento.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const int kRows = bench::vezes(100000);
// Per isql-fb script, and for the median; 10 in a small run, whose 1,000
// instalments leave the client filter's open one (170) to no receipt
// before the filter runs.
const int kReceipts = bench::pequena() ? 10 : 200;
const int kRuns = bench::rodadas(5);

QString cashBook(int from, int count)
{
    return QString("execute block as declare i integer = %1; begin while (i < %2) do begin "
                   "insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD) values "
                   "(:i, '237', case mod(:i, 3) when 0 then '001' when 1 then '002' else '003' end, "
                   "case when mod(:i, 4) = 0 then 10 + mod(:i, 90) end, case when mod(:i, 4) <> 0 then 20 + mod(:i, 70) end, "
                   "dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), 'LANCAMENTO ' || :i, "
                   "'HISTORICO DO LANCAMENTO ' || :i, '1010', :i); i = i + 1; end end")
        .arg(from)
        .arg(from + count);
}

// Every instalment a sale of its own (C_VENDA = CODIGO), 2,000 clients, due
// dates over three years; each tenth open, the rest settled.
void povoa(bench::ScratchDb& s)
{
    for (const char* c : {"001", "002", "003"})
        s.exec(QString("insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('%1', '237', 'CONTA %1', 0)").arg(c));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, SEQU, TIPO, "
                   "HIST_PGTO, FPGTO) values (:i, :i, mod(:i, 2000), 'CLIENTE ' || mod(:i, 2000), '01.01.2024', "
                   "dateadd(mod(:i, 1095) day to cast('01.01.2024' as timestamp)), 100, "
                   "case when mod(:i, 10) = 0 then 0 else 100 end, 1, '0', case when mod(:i, 10) = 0 then '0' else '1' end, '4'); "
                   "insert into COMISSOES (CODIGO, C_PARCELA, C_VENDA, TIPO, CODVEN, VENDEDOR, COMISSAO_ARQ, HIST_PGTO, "
                   "DATA_VENCIMENTO) values (:i, :i, :i, '1', '3', 'CARLOS', 3, case when mod(:i, 10) = 0 then '0' else '1' end, "
                   "dateadd(mod(:i, 1095) day to cast('01.01.2024' as timestamp))); i = i + 1; end end")
               .arg(kRows));
    s.exec(cashBook(1, kRows));
    for (const char* g : {"GEN_CONTASR_ID", "GEN_COMISSOES_ID", "GEN_CAIXA_ID"})
        s.exec(QString("set generator %1 to %2").arg(g).arg(kRows * 2));
}

// What one receipt runs, as literal statements, for the instalments 10 × k.
QString receiptScript(int first, int n)
{
    QStringList s;
    for (int j = first; j < first + n; ++j) {
        const int k = 10 * j;
        s << QString("SELECT C_VENDA, C_CLIENTE, CLIENTE, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO, TIPO, JUROS, MULTA, TARIFA, "
                     "CARTORIO, IE_B, IE_D, FPGTO FROM CONTASR WHERE CODIGO = %1;\n"
                     "SELECT MIN(CODIGO) FROM COMISSOES WHERE C_VENDA = %1 AND C_PARCELA = %1;\n"
                     "SELECT MIN(CODIGO) FROM COMIARQ WHERE C_VENDA = %1 AND C_PARCELA = %1;\n"
                     "SELECT HIST_PGTO, VALOR_PGTO FROM COMISSOES WHERE CODIGO = %1;\n"
                     "SELECT BANCO, TITUL, RECUR FROM CONTAS WHERE CONTA = '001';\n"
                     "INSERT INTO CAIXA (CODIGO, BANCO, CONTA, CREDI, DTLAN, HIST, HIST1, PLCON) VALUES "
                     "(GEN_ID(GEN_CAIXA_ID, 1), '237', '001', 100, '20.05.2026', 'PEDIDO Nº %1- CLIENTE', 'PEDIDO Nº %1- CLIENTE', '1010');\n"
                     "INSERT INTO LANCRE (CODIGO, BANCO, CONTA, CREDI, DTLAN, HIST, HIST1, PLCON, CODFOR, NOMFOR) VALUES "
                     "(GEN_ID(GEN_LANCRE_ID, 1), '237', '001', 100, '20.05.2026', 'PEDIDO Nº %1- CLIENTE', 'PEDIDO Nº %1- CLIENTE', "
                     "'1010', 1, 'CLIENTE');\n"
                     "UPDATE CONTAS SET SALDO = COALESCE(SALDO, 0) + 100 WHERE CONTA = '001';\n"
                     "UPDATE CONTASR SET DTPGTO = '20.05.2026', HIST_PGTO = '1', TIPO = '2', VALOR_PG = COALESCE(VALOR_PG, 0) + 100 "
                     "WHERE CODIGO = %1 AND VALOR_PA = 100;\n"
                     "UPDATE COMISSOES SET DATA_PGTO = '20.05.2026', VALOR_PGTO = 100, HIST_PGTO = '1' WHERE CODIGO = %1;\n"
                     "COMMIT")
                 .arg(k);
    }
    return s.join(";\n");
}

// What one receipt must change, as its raw statements do: the cash-book and
// journal rows written; the instalment, its commission row and the
// account's balance updated.
const bench::Mudancas kLinhasDaBaixa{2, 3, 0};

bench::Medida receipts(int first)
{
    kit::db::Transaction tr(&DM->IBDatabase1);
    tr.setParams({"read_committed", "rec_version", "nowait"});
    // The instalments as the cashier's list shows them, read before the
    // clock starts: the receipt writes from that state.
    std::vector<baixas::Parcela::Estado> listadas;
    for (int k = 0; k < kReceipts; ++k) listadas.push_back(baixas::carrega(tr, 10 * (first + k)).estado);
    tr.commit();
    int j = first;
    return bench::medeEscrita(DM->IBDatabase1, "uma baixa", kReceipts, kLinhasDaBaixa, [&] {
        baixas::Baixa b;
        b.estado = listadas[j - first];
        b.parcela = 10 * j++;
        b.conta = "001";
        b.data = b.hoje = QDate(2026, 5, 20);
        b.valor = 100;
        baixas::recebe(tr, b);
        tr.commit();
    });
}

}  // namespace

ZUV_BANCADA(caixa)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d instalments, their commission rows and %d cash-book rows: %.0f ms\n", kRows, kRows,
                bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    // The raw database first: isql-fb opens the file itself (embedded
    // engine), so this process holds no attachment meanwhile.
    s.db().close();
    const double rawReceipts = bench::isqlMedianMs(s.path(), receiptScript(1, kReceipts), kRuns);
    const bool temIsql = rawReceipts > 0;
    // Receipts of the newest sales' instalments, the raw side on others of
    // the same age: the commission rows of a recent sale lie at the end of
    // their table, where a look-up that walks the key index from its start
    // would find them last.
    const int recentes = kRows / 10 - 2 * kReceipts + 1;
    const double rawRecentes = bench::isqlMedianMs(s.path(), receiptScript(recentes, kReceipts), kRuns);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();

    // The window's statements as it last ran them, its list read as far as
    // the grid read it, and their total: the raw side runs the same.
    auto comSoma = [](kit::db::Query& lista) {
        QString soma = bench::literal(lista);
        soma.replace(QStringLiteral("SELECT * FROM"), QStringLiteral("SELECT SUM(VALOR_PA) FROM"));
        soma.replace(QStringLiteral(" ORDER BY DTVEN"), QString());
        return bench::paginaLida(lista) + ";\n" + soma;
    };
    double openMs = 0, filterMs = 0;
    QString sqlLista, sqlFiltro;
    {
        TF_Recebimento w;
        F_Recebimento = &w;
        w.show();
        openMs = bench::medianMs(kRuns, [&] {
            w.runShow();
            QApplication::processEvents();
        });
        // Each show also reads the accounts and the payment forms again for
        // its two lists: the raw side of the open reads them too.
        sqlLista = bench::literal(w.Qy_Contas) + ";\n" + bench::literal(w.Qy_Fpgto) + ";\n" + comSoma(w.Qy_Parcelas);
        int n = 0;
        filterMs = bench::medianMs(kRuns, [&] {
            w.Edit1->setText(n++ % 2 ? "CLIENTE 17" : "cliente 17");
            QApplication::processEvents();
        });
        sqlFiltro = comSoma(w.Qy_Parcelas);
        bench::semMensagens("recebimento: a lista e o filtro por cliente");
        w.hide();
        F_Recebimento = nullptr;
    }

    bench::printVs("one receipt (5 reads, 5 writes + commit), cash book 100,000", receipts(kReceipts + 1),
                   temIsql ? rawReceipts / kReceipts : -1);
    bench::printVs("one receipt, the newest sales' instalments", receipts(recentes + kReceipts),
                   temIsql ? rawRecentes / kReceipts : -1);
    // The cash book doubled through the scratch connection, opened again.
    s.db().open();
    s.exec(cashBook(kRows + 1, kRows));
    s.exec(QString("set generator GEN_CAIXA_ID to %1").arg(kRows * 3));
    bench::printVs("one receipt, cash book doubled", receipts(2 * kReceipts + 1), temIsql ? rawReceipts / kReceipts : -1);
    s.db().close();

    delete DM;
    DM = nullptr;
    // isql-fb attaches once this process holds the file no longer.
    bench::printVs("settlement window opened on the open list and its total", openMs,
                   bench::isqlMedianMs(s.path(), sqlLista, kRuns));
    bench::printVs("client filter \"CLIENTE 17\" on the open list and its total", filterMs,
                   bench::isqlMedianMs(s.path(), sqlFiltro, kRuns));
    return 0;
}
