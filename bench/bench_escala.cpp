// The selling road at a busy depot's size: 100,000 slabs, 100,000 sale
// documents over four years (half quotes, half orders) and 500,000 items,
// plus one quote of 200 slabs. The database is generated once (fixed
// formulas, no chance involved) and kept on disk under a name that follows
// the schema, so later runs start at once; ZUV_BENCH_ESCALA names another
// folder for it.
//
// For each step the real window is driven offscreen and timed beside the same
// statements run raw through isql-fb, with the ratio:
//   "Movimento de Saidas" / "Processar" over one month and one year;
//   the order list printed from the order search, one month and one year
//   (and the milliseconds per page of both, to show linearity);
//   opening the order search (the quotes' newest page first);
//   opening the measurement agenda's job-site search (every document, the
//   newest page first) and the job analysis window (every order, the same);
//   loading the items of the 200-slab quote into the slab window;
//   the movement report "Por Pedido";
//   saving the 200-slab quote and turning it into a 24-instalment order.
// Then the peak memory (VmHWM of a process of its own) of the slab list,
// plain and with barcodes (the whole stock and one batch), of the stock
// summary of every product (every slab read for it), of the
// movement report (a year and a month) and of the order list printed from
// the search (a year and the four years of quotes), each laid out, previewed and
// printed, against the goal of 200 MB,
// with the milliseconds a page of the layout and of the printing, and what
// each page adds to the printing between the two sizes.
// "--memoria" runs this last part alone.
#include "Bancadas.h"
#include "BenchSupport.h"
#include "VendaDeChapas.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/db/Schema.h"
#include "kit/report/Report.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Estilo.h"
#include "operations/U_Pesqmed.h"
#include "orders/U_Conspedd.h"
#include "reports/Movimento.h"
#include "reports/U_Relobra.h"
#include "reports/U_Relven.h"
#include "sales/CarregadorDocumento.h"
#include "stock/U_Relchapa.h"
#include "stock/U_Relestoqued.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kSlabs = bench::vezes(100000);
const int kDocs = bench::vezes(100000);
constexpr int kItensPorDoc = 5;
const int kQuote = bench::pequena() ? 20 : 200;   // slabs of the big quote (a tenth in a small run)
const int kQuoteCodigo = kDocs + 1;
const int kPedido = kDocs - 2;         // an order of five items ("Por Pedido")
constexpr int kParcelas = 24;          // of the order the big quote becomes
const int kRuns = bench::rodadas(5);

// A digest of the schema and of this generator's version: a changed schema
// (an index added) builds a new database.
QString schemaDigest()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayLiteral("escala-3"));
    h.addData(QByteArray::number(bench::fator(), 'g', 10));
    const QDir d(bench::schemaDir() + "/ddl");
    for (const QString& f : d.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(d.filePath(f));
        file.open(QIODevice::ReadOnly);
        h.addData(file.readAll());
    }
    return QString::fromLatin1(h.result().toHex().left(10));
}

kit::db::Connection& conecta(kit::db::Connection& db)
{
    db.setDialect(1);
    db.setParam("User_Name", "SYSDBA");
    db.setParam("Password", "masterkey");
    db.setParam("lc_ctype", "ISO8859_1");
    return db;
}

void exec(kit::db::Connection& db, const QString& sql) { db.executeImmediate(sql); }

// Numbers only reach these statements: nothing typed.
void gera(const QString& path)
{
    kit::db::Connection db;
    conecta(db);
    bench::criaBanco(db, path);
    exec(db, "insert into PRODUTOS (CODIGO, DESCRICAO, UN, LINHA, ORIGEM, CUSTO, FRETE, VL_VENDA) "
             "values (1, 'GRANITO PRETO SAO GABRIEL', 'M2', '1', '1', 0, 0, 250)");
    exec(db, "insert into CLIENTES (CLI_NUMERO, CLI_NOME) values (5, 'CONSTRUTORA ALFA')");
    // Every slab of one product, so that its list is the whole stock.
    exec(db, QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                     "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_VENDA, CODPRO, "
                     "NLOTE, ENTRADA, DATA, MOEDA, STATUS, RETALHO, CAVALETE) values (:i, lpad(:i, 9, '0'), "
                     "'GRANITO PRETO SAO GABRIEL', 2.0 + mod(:i, 16) * 0.1, 1.6 + mod(:i, 5) * 0.1, 4.5, "
                     "100 + mod(:i, 13), 250 + mod(:i, 7), 1, mod(:i, 40), 1, '01.01.2023', 'Real', '0', "
                     "case when mod(:i, 10) = 0 then '1' else null end, 'CAV ' || mod(:i, 60)); "
                     "i = i + 1; end end")
                 .arg(kSlabs));
    // Documents 1..100,000 spread evenly over 2023-2026 (1,461 days, dated
    // without a time, as the windows save them), odd
    // numbers quotes and even numbers orders, every fifth a day earlier
    // than its number says (documents are not always typed in order).
    exec(db, QString("execute block as declare i integer = 1; declare d timestamp; begin while (i <= %1) do begin "
                     "d = cast('2023-01-01' as timestamp) + floor((i - 1) * 1461.0 / %1) - iif(mod(i, 5) = 0, 1, 0); "
                     "if (d < '2023-01-01') then d = '2023-01-01'; "
                     "insert into MOVIMENTO (CODIGO, TIPO, ID, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, OP, COMENTARIO, "
                     "OBRA) values (:i, iif(mod(:i, 2) = 1, '1', '2'), '1', mod(:i * 7919, 5000) + 1, "
                     "'CLIENTE ' || mod(:i * 7919, 5000), :d, 'VENDEDOR ' || mod(:i, 12), 1000 + mod(:i, 97) * 10, "
                     "iif(mod(:i, 23) = 0, 'X', null), 'OBSERVACAO DO DOCUMENTO ' || :i, 'OBRA ' || mod(:i, 900)); "
                     "i = i + 1; end end")
                 .arg(kDocs));
    // Five items a document, dated as their document; an order's items carry
    // its number in ITEM_SERV.
    exec(db, QString("execute block as declare i integer = 1; declare j integer; declare d timestamp; "
                     "declare t varchar(1); begin while (i <= %1) do begin "
                     "select DATA, TIPO from MOVIMENTO where CODIGO = :i into :d, :t; j = 1; "
                     "while (j <= %2) do begin "
                     "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, N_FABRICANTE, COD_PRODUTO, DESCRICAO, "
                     "DESCRICAO1, QTDE, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, COMPRIMENTO, LARGURA, TIPO_ITEM, UM, UN, "
                     "ITEM_SERV, VENDEDOR) values ((:i - 1) * %2 + :j, :i, :t, :d, lpad(mod(:i * 13 + :j * 7919, %3) + 1, 9, '0'), "
                     "'1', 'GRANITO PRETO SAO GABRIEL', 'POLIDO', 1, 4.5, 250, 1125, 2.0 + mod(:j, 16) * 0.1, "
                     "1.6 + mod(:i, 5) * 0.1, '1', 'M2', 'M2', :i, 'VENDEDOR ' || mod(:i, 12)); "
                     "j = j + 1; end i = i + 1; end end")
                 .arg(kDocs)
                 .arg(kItensPorDoc)
                 .arg(kSlabs));
    // The big quote: 200 slabs, the newest document.
    exec(db, QString("insert into MOVIMENTO (CODIGO, TIPO, ID, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, COMENTARIO) "
                     "values (%1, '1', '1', '5', 'CONSTRUTORA ALFA', '2026-12-31', 'VENDEDOR 1', 225000, 'GRANDE')")
                 .arg(kQuoteCodigo));
    exec(db, QString("execute block as declare j integer = 1; begin while (j <= %1) do begin "
                     "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, N_FABRICANTE, COD_PRODUTO, DESCRICAO, "
                     "DESCRICAO1, QTDE, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, COMPRIMENTO, LARGURA, TIPO_ITEM, UM, UN, "
                     "AMBIENTE, VENDEDOR) values (%2 + :j, %3, '1', '2026-12-31', lpad(cast(1 + :j * %4 as integer), 9, '0'), '1', "
                     "'GRANITO PRETO SAO GABRIEL', 'POLIDO', 1, 4.5, 250, 1125, 2.8, 1.6, '1', 'M2', 'M2', "
                     "'COZINHA', 'VENDEDOR 1'); j = j + 1; end end")
                 .arg(kQuote)
                 .arg(kDocs * kItensPorDoc)
                 .arg(kQuoteCodigo)
                 .arg(bench::passoDasChapas()));
    exec(db, QString("set generator GEN_MOVIMENTO_C1_ID to %1").arg(kDocs * kItensPorDoc + kQuote));
    exec(db, QString("set generator GEN_MOVIMENTO_C_ID to %1").arg(kQuoteCodigo));
    kit::db::schema::recomputeStatistics(db);
    db.close();
}

QString bancoEmCache()
{
    QString dir = qEnvironmentVariable("ZUV_BENCH_ESCALA");
    if (dir.isEmpty()) dir = QDir::tempPath() + "/zuv_bench_escala";
    QDir().mkpath(dir);
    const QString path = dir + "/escala-" + schemaDigest() + ".fdb";
    if (QFileInfo::exists(path)) return path;
    const QString parcial = path + ".novo";
    QFile::remove(parcial);
    std::printf("generating %d slabs, %d documents, %d items in %s: ", kSlabs, kDocs, kDocs * kItensPorDoc,
                qPrintable(path));
    std::fflush(stdout);
    std::printf("%.0f s\n", bench::timeMs([&] { gera(parcial); }) / 1000);
    QFile::rename(parcial, path);
    return path;
}

QString isoData(const QDate& d) { return d.toString("yyyy-MM-dd"); }

struct Periodo {
    const char* nome;
    QDate de, ate;
};
const Periodo kMes{"one month", QDate(2026, 3, 1), QDate(2026, 3, 31)};
const Periodo kAno{"one year", QDate(2026, 1, 1), QDate(2026, 12, 31)};
// Every day the documents span.
const Periodo kTudo{"the four years", QDate(2023, 1, 1), QDate(2026, 12, 31)};

QString sqlLista(const Periodo& p)
{
    return QString("Select * from MOVIMENTO_C Where DATA >= '%1' and DATA <= '%2' and TIPO = '1' and VALOR > 0 and "
                   "ID = '1' Order By DATA")
        .arg(isoData(p.de), isoData(p.ate));
}
// What the order search reads on opening: its two name lists, the newest
// page of quotes and the items of the newest one, the row it stands on.
const QString kSqlBuscaPagina =
    QString("Select * from Funcionarios Where Setor = '1' and setor = '1' Order By Nome;\n"
            "Select * from arquiteto;\n"
            "Select * from (Select first 200 * from MOVIMENTO_C Where TIPO = '1' and ID = '1' "
            "Order By CODIGO desc) Order By CODIGO;\n"
            "Select * from MOVIMENTO_C1 Where N_VENDAS = %1 Order By N_VENDAS, I_VENDAS")
        .arg(kQuoteCodigo);

// What the measurement agenda's job-site search reads on opening: the
// newest page of documents and the items of the newest one, the row it
// stands on.
const QString kSqlObrasPagina =
    QString("Select * from (Select first 200 * from MOVIMENTO Order By CODIGO desc) Order By CODIGO;\n"
            "Select * from Movimento1 Where N_VENDAS = %1 Order By I_VENDAS")
        .arg(kQuoteCodigo);

// What the job analysis window ("Relatório Análitico de Obra") reads on
// opening: the newest page of orders.
const QString kSqlAnaliseObraPagina =
    "Select * from (Select first 200 CODIGO, NOMCLI, OBRA, VALOR from MOVIMENTO Where TIPO = '2' Order By CODIGO desc) "
    "Order By CODIGO";

// What "Processar" runs for `f`, as literal statements over the same rows:
// the list's first page (what its grid reads), the count per day, the day
// rows written in place of the user's (user 99's here) and read back, and
// the commit.
QString sqlProcessar(const QString& banco, const reports::FiltroMovimento& f)
{
    std::vector<reports::DiaMovimento> dias;
    {
        kit::db::Connection db;
        conecta(db);
        db.setDatabaseName(banco);
        db.open();
        kit::db::Transaction t(&db);
        dias = reports::movimentoPorDia(t, f);
        t.rollback();
        db.close();
    }
    const auto literal = [&f](QString (*sql)(const reports::FiltroMovimento&, QVariantMap&)) {
        QVariantMap params;
        kit::db::Query q;
        q.setSql(sql(f, params));
        for (auto p = params.cbegin(); p != params.cend(); ++p) q.setParam(p.key(), p.value());
        return bench::literal(q);
    };
    QStringList sql{bench::primeiras(257, literal(reports::sqlItensDeSaida)), literal(reports::sqlContagemPorDia),
                    "delete from X_MOVITEMP3 where USUARIO = 99"};
    for (const reports::DiaMovimento& d : dias)
        sql << QString("insert into X_MOVITEMP3 (COD1, N_VENDAS, DATA, DESCRICAO, TOTAL_VISTA, GL, USUARIO) values "
                       "(gen_id(GEN_X_MOVITEMP3_ID, 1), %1, '%2', '%3', %4, 0, 99)")
                   .arg(d.dia)
                   .arg(d.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                   .arg(d.descricao.left(60).replace(QLatin1Char('\''), QStringLiteral("''")))
                   .arg(d.itens);
    sql << "select DATA, N_VENDAS, DESCRICAO, TOTAL_VISTA from X_MOVITEMP3 where USUARIO = 99 order by COD1"
        << "commit";
    return sql.join(";\n");
}

// The day rows "Processar" writes for `f`, counted by the database: one per
// date its items carry (what the raw side inserts, one per row of the count).
qint64 diasDoMovimento(kit::db::Connection& db, const reports::FiltroMovimento& f)
{
    kit::db::Transaction t(&db);
    kit::db::Query q(&db, &t);
    if (f.pedido) {
        q.setSql("select count(*) from (select DATA from MOVIMENTO_C1 where ITEM_SERV = :P and TIPO = '2' group by DATA)");
        q.setParam("P", *f.pedido);
    } else {
        q.setSql("select count(*) from (select DATA from MOVIMENTO_C1 where DATA >= :DE and DATA < :ATE and TIPO = '2' "
                 "group by DATA)");
        q.setParam("DE", f.de.startOfDay());
        q.setParam("ATE", f.ate.addDays(1).startOfDay());
    }
    q.open();
    const qint64 n = q.field(0).asInteger();
    q.close();
    t.rollback();
    return n;
}

// The copy of the quote's items into the work rows, as one statement.
QString sqlCarga()
{
    const QString cols = "I_VENDAS, COD_PRODUTO, TIPO, DATA, VENDEDOR, CODCLI, N_FABRICANTE, DESCRICAO, DESCRICAO1, "
                         "MARCA, QTDE, QTDE_M2, QTDE_E, QTDE_M2_E, UM, UN, ICMS, TOTAL_ICMS, PRECO_UNIT, TOTAL_PRAZO, "
                         "PRECO_VISTA, PRECO_PRAZO, DESCONTO, TOTAL_VISTA, COMPRIMENTO, LARGURA, COMPRIMENTO_E, "
                         "LARGURA_E, AMBIENTE, MAODEOBRA, GRUPO, GL, JUNTA, ITEM_SERV, PR_FRETE, PR_ICMS_D, "
                         "PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO";
    return QString("select * from MOVIMENTO_C where CODIGO = %1;\n"
                   "insert into X_MOVITEMP (COD1, %2, TIPO_ITEM, LINHA, USUARIO) select gen_id(GEN_X_MOVITEMP_ID, 1), "
                   "%2, OS, TIPO_ITEM, 1 from MOVIMENTO_C1 where N_VENDAS = %1;\n"
                   "rollback")
        .arg(kQuoteCodigo)
        .arg(cols);
}

// The slab window as the order search sees it.
class Janela : public kit::ui::Form, public sales::CarregadorDocumento {
public:
    int itens = 0;
    void carregaDocumento(const sales::DocumentoCarregado& d) override { itens = d.itens; }
    void semDocumento() override { itens = -1; }
};

// A window over the documents made, shown and hidden again: the median of
// its openings and how many rows its list read.
struct Abertura {
    double ms = 0;
    int lidas = 0;
};

template <class JanelaDaLista>
Abertura abre(QWidget& dono)
{
    Abertura a;
    a.ms = bench::medianMs(kRuns, [&] {
        JanelaDaLista w(&dono);
        w.show();
        a.lidas = w.Qy_Movimento.fetchedCount();
        w.hide();
    });
    return a;
}

void abreSessao(const QString& dir, const QString& banco)
{
    bench::writeProgramConfig(dir, banco);
    DM = new TDM(dir);
    DM->DataModuleCreate();
    data::Usuario& u = data::sessao().usuario;
    u.codigo = "00001";
    u.numero = 1;
    u.nome = "MARIA";
    u.libera = QString(200, QLatin1Char('S'));
    data::sessao().logado = true;
    data::sessao().empresa["NOME"] = "MARMORARIA";
}

// One printout at one size, in a process of its own: laid out, previewed
// (its first page painted as the preview window paints it) and printed
// (every page painted onto a printer writing a PDF file, as "Imprimir" does
// after the printer dialog). Prints the peak memory (VmHWM) before and
// after, the pages, the milliseconds of the layout and of the printing, and
// the bytes the document itself takes.
int memoria(const QString& qual, const QString& tamanho, const QString& banco)
{
    QTemporaryDir dir;
    abreSessao(dir.path(), banco);
    const bool grande = tamanho == "grande";
    TF_Relven* movimento = nullptr;
    TF_Conspedd* busca = nullptr;
    if (qual == "pedidos") {
        // The search opened over the slab window, its period chosen and
        // listed, as the user does before "Imprimir"; both stay open to the
        // end, as the other windows here.
        auto* janela = new Janela;
        busca = new TF_Conspedd(janela);
        busca->setCarregador(janela);
        busca->runShow();
        busca->RadioButton3->click();
        const Periodo& p = tamanho == "tudo" ? kTudo : kAno;
        busca->MaskEdit1->setDate(p.de);
        busca->MaskEdit2->setDate(p.ate);
        busca->MaskEdit2Exit();
    } else if (qual == "movimento") {
        // The window's own work first: "Processar" lists the items.
        movimento = new TF_Relven();
        F_Relven = movimento;
        movimento->show();
        const Periodo& p = grande ? kAno : kMes;
        movimento->MaskEdit1->setDate(p.de);
        movimento->MaskEdit2->setDate(p.ate);
        movimento->BitBtn1Click();
    }
    const long antes = bench::picoKiB();

    kit::report::TestPreviewHost previews;
    int paginas = 0;
    double msImpressao = 0;
    std::size_t bytes = 0;
    previews.onPreview = [&](const kit::report::TestPreviewHost::Shown& s) {
        const kit::report::Document& doc = s.document;
        paginas = doc.pageCount();
        for (const kit::report::Page& p : doc.pages) bytes += sizeof p + p.items.bytes();
        msImpressao = bench::imprimeEmPdf(doc, dir.filePath("impresso.pdf"));
    };
    double ms = 0;
    if (busca) {
        ms = bench::timeMs([&] { busca->Imprimir1Click(); });
    } else if (movimento) {
        ms = bench::timeMs([&] { movimento->BitBtn2Click(); });
    } else {
        auto* w = new TF_Relestoqued();
        F_Relestoqued = w;
        w->runShow();
        w->Qy_Produtos.locate("CODIGO", 1);
        // One product's slabs, or the summary of every product's.
        w->CheckBox3->setChecked(qual != "resumo");
        w->CheckBox5->setChecked(qual == "chapascb");   // with barcodes
        // The whole stock, or one batch of it.
        w->Edit3->setText(grande ? QString() : QStringLiteral("7"));
        ms = bench::timeMs([&] { w->BitBtn1Click(); });
    }
    std::printf("%ld %ld %d %.1f %.1f %zu\n", antes, bench::picoKiB(), paginas, ms - msImpressao, msImpressao, bytes);
    return 0;
}

// The pages of one printout and the milliseconds of their printing.
struct Impressao {
    int paginas = 0;
    double ms = 0;
};

// The printouts whose process failed in this run: the run fails once the
// others are printed.
QStringList impressoesFalhas;

Impressao mostraMemoria(const char* rotulo, const QString& qual, const QString& tamanho, const QString& banco)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(bench::atalho("escala"), {"--memoria", qual, tamanho, banco});
    p.waitForFinished(-1);
    const QList<QByteArray> f = bench::camposDaUltimaLinha(p.readAllStandardOutput());
    const bool terminou = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!terminou || f.size() < 6 || f[2].toInt() <= 0) {
        std::printf("%-58s (failed)\n", rotulo);
        std::fflush(stdout);
        impressoesFalhas << QString::fromUtf8(rotulo);
        return {};
    }
    const int paginas = f[2].toInt();
    const double pico = f[1].toDouble() / 1024;
    const QString nome = QString("%1 (%2 pages)").arg(rotulo).arg(paginas);
    std::printf("%-58s %5.0f MB peak (%3.0f MB before it), goal 200 MB: %s\n", qPrintable(nome), pico,
                f[0].toDouble() / 1024, pico <= 200 ? "met" : "NOT met");
    if (paginas)
        std::printf("%-58s layout %.2f ms a page, printing %.2f ms a page, document %.1f KiB a page\n", "",
                    f[3].toDouble() / paginas, f[4].toDouble() / paginas, f[5].toDouble() / 1024 / paginas);
    std::fflush(stdout);
    return {paginas, f[4].toDouble()};
}

// What each page adds to the printing, from the two sizes of a printout,
// and what is paid once (the preview's first page, the fonts written at the
// end): the cost grows with the pages alone when the first is steady.
void mostraLinearidade(const char* rotulo, const Impressao& grande, const Impressao& pequena)
{
    if (grande.paginas <= pequena.paginas || pequena.paginas == 0) return;
    const double porPagina = (grande.ms - pequena.ms) / (grande.paginas - pequena.paginas);
    std::printf("%-58s printing %.2f ms each page more, %.0f ms once\n", rotulo, porPagina,
                pequena.ms - porPagina * pequena.paginas);
    std::fflush(stdout);
}

// The largest printouts, each at two sizes (the time a page shows
// whether the cost grows with the pages alone); a small run, whose figures
// say nothing, prints each at its larger size alone.
void mostraImpressoes(const QString& banco)
{
    const auto duas = [&](const char* nome, const char* grande, const char* pequena, const QString& qual,
                          const QString& tamanhoGrande, const QString& tamanhoPequeno) {
        const Impressao maior = mostraMemoria(grande, qual, tamanhoGrande, banco);
        if (!bench::pequena()) mostraLinearidade(nome, maior, mostraMemoria(pequena, qual, tamanhoPequeno, banco));
    };
    duas("slab list", "slab list, the whole stock", "slab list, one batch", "chapas", "grande", "pequeno");
    duas("slab list with barcodes", "slab list with barcodes, the whole stock", "slab list with barcodes, one batch",
         "chapascb", "grande", "pequeno");
    mostraMemoria("stock summary, every product", "resumo", "grande", banco);
    duas("movement report", "movement report, one year", "movement report, one month", "movimento", "grande", "pequeno");
    duas("order list", "order list from the search, four years", "order list from the search, one year", "pedidos",
         "tudo", "grande");
    if (!impressoesFalhas.isEmpty())
        bench::falha(QStringLiteral("impressões que falharam: ") + impressoesFalhas.join(QStringLiteral("; ")));
}

}  // namespace

ZUV_BANCADA(escala)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args[1] == "--memoria") return memoria(args[2], args[3], args[4]);
    if (args.size() >= 2 && args[1] == "--memoria") {
        // Only the printouts' memory and time a page.
        const QString banco = bancoEmCache();
        mostraImpressoes(banco);
        return 0;
    }

    const QString banco = bancoEmCache();

    // The raw figures first: isql-fb opens the file itself (embedded engine),
    // so this process holds no attachment meanwhile.
    std::printf("raw statements through isql-fb...\n");
    std::fflush(stdout);
    const double rawMes = bench::isqlMedianMs(banco, sqlProcessar(banco, {kMes.de, kMes.ate, {}}), kRuns);
    const double rawAno = bench::isqlMedianMs(banco, sqlProcessar(banco, {kAno.de, kAno.ate, {}}), kRuns);
    const double rawListaMes = bench::isqlMedianMs(banco, sqlLista(kMes), kRuns);
    const double rawListaAno = bench::isqlMedianMs(banco, sqlLista(kAno), kRuns);
    const double rawBuscaPagina = bench::isqlMedianMs(banco, kSqlBuscaPagina, kRuns);
    const double rawObrasPagina = bench::isqlMedianMs(banco, kSqlObrasPagina, kRuns);
    const double rawAnaliseObraPagina = bench::isqlMedianMs(banco, kSqlAnaliseObraPagina, kRuns);
    const double rawCarga = bench::isqlMedianMs(banco, sqlCarga(), kRuns);
    const double rawPedido = bench::isqlMedianMs(banco, sqlProcessar(banco, {{}, {}, kPedido}), kRuns);
    // The save's work list in place while its raw statements run, so that
    // they rewrite the work rows the save does; gone again before the
    // windows open.
    const auto listaDoUsuario1 = [&](bool poe) {
        kit::db::Connection db;
        conecta(db);
        db.setDatabaseName(banco);
        db.open();
        if (poe)
            bench::listaDeChapas(db, kQuote);
        else
            exec(db, "delete from X_MOVITEMP where USUARIO = 1");
        db.close();
    };
    listaDoUsuario1(true);
    const double rawGravacao = bench::isqlMedianMs(banco, bench::sqlSalvaEConverte(kQuote, kParcelas, kQuoteCodigo + 1), kRuns);
    listaDoUsuario1(false);

    QTemporaryDir dir;
    abreSessao(dir.path(), banco);

    // "Movimento de Saidas": "Processar" with the window shown, so the gauge
    // paints as it goes. Each "Processar" writes the user's day rows in
    // place of those it had: one run first, not timed (as the raw side's
    // first run), so that every timed run deletes and inserts a row per day
    // of the items, counted by the database.
    {
        TF_Relven w;
        F_Relven = &w;
        w.show();
        // `rotulo` once the warm-up run has listed the items.
        const auto processar = [&](const QString& passo, const reports::FiltroMovimento& f,
                                   const std::function<QString()>& rotulo, double raw) {
            w.BitBtn1Click();
            const qint64 dias = diasDoMovimento(DM->IBDatabase1, f);
            const bench::Medida m = bench::medeEscrita(DM->IBDatabase1, passo, kRuns, bench::Mudancas{dias, 0, dias},
                                                       [&] { w.BitBtn1Click(); });
            bench::printVs(qPrintable(rotulo()), m, raw);
        };
        for (const Periodo* p : {&kMes, &kAno}) {
            w.CheckBox1->setChecked(false);
            w.MaskEdit1->setDate(p->de);
            w.MaskEdit2->setDate(p->ate);
            const QString periodo = p == &kMes ? QStringLiteral("um mês") : QStringLiteral("um ano");
            processar(QStringLiteral("\"Processar\" do movimento de saídas, %1").arg(periodo), {p->de, p->ate, {}},
                      [&] { return QString("\"Processar\", %1 (%2 items)").arg(p->nome).arg(w.totalItens); },
                      p == &kMes ? rawMes : rawAno);
        }
        // "Por Pedido": the items of one order.
        w.CheckBox1->setChecked(true);
        w.Edit1->setText(QString::number(kPedido));
        processar(QStringLiteral("\"Processar\" do movimento de saídas, por pedido"), {{}, {}, kPedido},
                  [] { return QStringLiteral("\"Por Pedido\", one order"); }, rawPedido);
        F_Relven = nullptr;
    }

    Janela janela;
    bench::Tecla teclaObras, teclaObrasComum;
    // Opening the order search: the window shown with its list.
    {
        const double ms = bench::medianMs(kRuns, [&] {
            TF_Conspedd w(&janela);
            w.setCarregador(&janela);
            w.show();
            w.hide();
            w.Qy_Movimento.close();
        });
        // Every odd document is a quote; raw, what the window reads of them.
        bench::printVs(qPrintable(QString("opening the order search (%1 quotes)").arg(kDocs - kDocs / 2)), ms,
                       rawBuscaPagina);
        std::printf("  (raw: its name lists, the newest page of quotes and the items of the newest)\n");
    }
    // Opening the job-site search of the measurement agenda and the job
    // analysis window: each made and shown, its list read, as the order
    // search above.
    {
        const Abertura obras = abre<TF_Pesqmed>(janela);
        std::printf("job-site search opened: %d documents read\n", obras.lidas);
        bench::printVs(qPrintable(QString("opening the job-site search (%1 documents)").arg(kDocs + 1)), obras.ms,
                       rawObrasPagina);
        std::printf("  (raw: the newest page of documents and the items of the newest)\n");
        // One keystroke of its client name: a name few sales hold (20 of
        // 100,000), then names most sales hold.
        {
            TF_Pesqmed w(&janela);
            w.show();
            teclaObras = bench::tecla(kRuns, w.Edit1, "CLIENTE 4242", "CLIENTE 4243", w.Qy_Amostra, w.Qy_Movimento);
            teclaObrasComum = bench::tecla(kRuns, w.Edit1, "CLIENTE 1", "CLIENTE 2", w.Qy_Amostra, w.Qy_Movimento);
            bench::semMensagens("uma tecla na pesquisa de endereço de obra");
            w.hide();
        }
        const Abertura analise = abre<TF_Relobra>(janela);
        std::printf("job analysis window opened: %d orders read\n", analise.lidas);
        bench::printVs("opening the job analysis window", analise.ms, rawAnaliseObraPagina);
        std::printf("  (raw: the newest page of orders)\n");
    }

    // The order list printed from the search, over a month and a year of
    // quotes; the preview host keeps the document.
    {
        TF_Conspedd w(&janela);
        w.setCarregador(&janela);
        w.runShow();
        w.RadioButton3->click();
        double msPagina[2] = {0, 0};
        int i = 0;
        for (const Periodo* p : {&kMes, &kAno}) {
            w.MaskEdit1->setDate(p->de);
            w.MaskEdit2->setDate(p->ate);
            w.MaskEdit2Exit();
            int paginas = 0;
            const double ms = bench::medianMs(kRuns, [&] {
                kit::report::TestPreviewHost previews;
                w.Imprimir1Click();
                paginas = previews.count() ? previews.last().pageCount() : 0;
            });
            const QString rotulo = QString("order list, %1 (%2 pages)").arg(p->nome).arg(paginas);
            bench::printVs(qPrintable(rotulo), ms, p == &kMes ? rawListaMes : rawListaAno);
            msPagina[i++] = paginas ? ms / paginas : 0;
        }
        std::printf("%-52s %9.3f ms a page (month)   %9.3f ms a page (year)\n", "order list, time per page",
                    msPagina[0], msPagina[1]);
        w.Qy_Movimento.close();
    }

    // Loading the 200-slab quote (the newest document, current when the
    // search opens) into the slab window: the search closing on it.
    {
        std::vector<double> v;
        for (int r = 0; r < kRuns; ++r) {
            TF_Conspedd w(&janela);
            w.setCarregador(&janela);
            w.show();
            v.push_back(bench::timeMs([&] { w.close(); }));
            DM->IBDatabase1.executeImmediate("delete from X_MOVITEMP");
        }
        std::sort(v.begin(), v.end());
        const QString rotulo = QString("loading the items of a %1-slab quote").arg(janela.itens);
        bench::printVs(qPrintable(rotulo), v[v.size() / 2], rawCarga);
    }

    // Saving a 200-slab quote and turning it into a 24-instalment order,
    // one transaction (VendaDeChapas.h).
    {
        bench::listaDeChapas(DM->IBDatabase1, kQuote);
        // The next sale number past every generated document.
        DM->IBDatabase1.executeImmediate(QString("set generator GEN_MOVIMENTO_C_ID to %1").arg(kQuoteCodigo));
        bench::salvaEConverte(DM->IBDatabase1, kQuote, kParcelas, true);
        const bench::Medida m = bench::medeEscrita(
            DM->IBDatabase1, "gravar e converter", kRuns,
            bench::linhasDoOrcamento(kQuote) + bench::linhasDaConversao(kQuote, kParcelas), [&] {
            bench::salvaEConverte(DM->IBDatabase1, kQuote, kParcelas, false);
        });
        bench::printVs(qPrintable(QStringLiteral("save a %1-slab quote and turn it into a 24-instalment order").arg(kQuote)),
                       m, rawGravacao);
        DM->IBDatabase1.executeImmediate("delete from X_MOVITEMP");
    }
    delete DM;
    DM = nullptr;
    // isql-fb attaches once this process holds the file no longer.
    bench::printVs("one keystroke of the job-site search, a name few sales hold", teclaObras.ms,
                   bench::isqlMedianMs(banco, teclaObras.sql, kRuns));
    bench::printVs("one keystroke of the job-site search, names most sales hold", teclaObrasComum.ms,
                   bench::isqlMedianMs(banco, teclaObrasComum.sql, kRuns));

    mostraImpressoes(banco);
    return 0;
}
