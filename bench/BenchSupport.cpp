#include "BenchSupport.h"

#include "data/Comandos.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/db/Schema.h"
#include "kit/report/Document.h"
#include "kit/report/Report.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

double fator()
{
    static const double f = [] {
        bool ok = false;
        const double n = qEnvironmentVariable("ZUV_BENCH_FATOR").toDouble(&ok);
        return ok && n > 0 ? n : 1.0;
    }();
    return f;
}

bool pequena() { return fator() < 1; }

int vezes(int n) { return std::max(1, static_cast<int>(std::lround(n * fator()))); }

int rodadas(int n) { return pequena() ? std::min(n, 2) : n; }

void falha(const QString& texto) { throw Falha(texto); }

QStringList Caixas::tira()
{
    QStringList r;
    r.swap(textos_);
    return r;
}

Caixas& caixas()
{
    static Caixas c;
    return c;
}

void semMensagens(const QString& passo, const QStringList& permitidas)
{
    for (const QString& t : caixas().tira())
        if (!permitidas.contains(t)) falha(passo + QStringLiteral(": a janela mostrou \"") + t + QStringLiteral("\""));
}

Mudancas operator-(const Mudancas& a, const Mudancas& b)
{
    return {a.inseridas - b.inseridas, a.alteradas - b.alteradas, a.apagadas - b.apagadas};
}

Mudancas operator+(const Mudancas& a, const Mudancas& b)
{
    return {a.inseridas + b.inseridas, a.alteradas + b.alteradas, a.apagadas + b.apagadas};
}

Mudancas mudancas(kit::db::Connection& db)
{
    kit::db::Transaction tr(&db);
    kit::db::Query q(&db, &tr);
    q.setSql(QStringLiteral("select r.MON$RECORD_INSERTS, r.MON$RECORD_UPDATES, r.MON$RECORD_DELETES from MON$DATABASE d "
                            "join MON$RECORD_STATS r on r.MON$STAT_ID = d.MON$STAT_ID"));
    q.open();
    const Mudancas m{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asInteger()};
    q.close();
    tr.commit();
    return m;
}

QString descreve(const Mudancas& m)
{
    const auto parte = [](qint64 n, const char* uma, const char* varias) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? uma : varias));
    };
    return parte(m.inseridas, "inserida", "inseridas") + QStringLiteral(", ") +
           parte(m.alteradas, "alterada", "alteradas") + QStringLiteral(" e ") +
           parte(m.apagadas, "apagada", "apagadas");
}

namespace {

QString divergencia(const QString& passo, const Mudancas& mudou, const Mudancas& deve)
{
    return QStringLiteral("%1: as linhas mudadas foram %2; devem ser %3").arg(passo, descreve(mudou), descreve(deve));
}

}  // namespace

void confereLinhas(const QString& passo, const Mudancas& mudou, const Mudancas& deve)
{
    if (mudou != deve) falha(divergencia(passo, mudou, deve));
}

double escritaMedida(kit::db::Connection& db, const QString& passo, const Mudancas& deve,
                     const std::function<void()>& fn)
{
    caixas().tira();
    const Mudancas antes = mudancas(db);
    double ms = 0;
    try {
        ms = timeMs(fn);
    } catch (const std::exception& erro) {
        std::optional<Mudancas> mudou;
        try {
            mudou = mudancas(db) - antes;
        } catch (const std::exception&) {
        }
        if (!mudou || *mudou == deve) throw;
        falha(divergencia(passo, *mudou, deve) + QStringLiteral(" (o passo parou em: %1)").arg(QString::fromUtf8(erro.what())));
    }
    const Mudancas mudou = mudancas(db) - antes;
    semMensagens(passo);
    confereLinhas(passo, mudou, deve);
    return ms;
}

Medida medeEscrita(kit::db::Connection& db, const QString& passo, int runs, const Mudancas& deve,
                   const std::function<void()>& fn)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i)
        v.push_back(escritaMedida(db, QStringLiteral("%1 (rodada %2 de %3)").arg(passo).arg(i + 1).arg(runs), deve, fn));
    return {mediana(std::move(v)), deve};
}

QString primeiras(int n, const QString& select)
{
    QString s = select.trimmed();
    if (!s.startsWith(QLatin1String("select "), Qt::CaseInsensitive)) falha("not a select: " + select);
    return s.left(7) + QStringLiteral("first %1 ").arg(n) + s.mid(7);
}

QString literal(const kit::db::Query& q)
{
    kit::db::Query& query = const_cast<kit::db::Query&>(q);
    QString sql = q.sqlText();
    static const QRegularExpression nome(QStringLiteral(":([A-Za-z_][A-Za-z0-9_$]*)"));
    QString out;
    qsizetype de = 0;
    for (auto it = nome.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += sql.mid(de, m.capturedStart() - de);
        const QVariant v = query.paramByName(m.captured(1)).value;
        QString valor;
        if (!v.isValid() || v.isNull()) {
            valor = QStringLiteral("null");
        } else if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
            valor = "'" + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + "'";
        } else if (v.typeId() == QMetaType::QString) {
            valor = "'" + v.toString().replace("'", "''") + "'";
        } else {
            valor = v.toString();
        }
        out += valor;
        de = m.capturedEnd();
    }
    return out + sql.mid(de);
}

QString insercaoDeTrabalho(const QString& tabela, const QStringList& colunas, const QVariantList& valores,
                           int usuario)
{
    kit::db::Query q;
    q.setSql(data::textoInsercao(tabela, QStringList(colunas) << QStringLiteral("USUARIO"), QStringLiteral("COD1")));
    for (int i = 0; i < colunas.size(); ++i) q.setParam(colunas[i], valores.value(i));
    q.setParam("USUARIO", usuario);
    return literal(q);
}

void picoDaImpressao(const char* nome, const QString& banco, const QString& modo, const QString& rotulo)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(atalho(nome), {QStringLiteral("--memoria"), banco, modo});
    p.waitForFinished(-1);
    const QList<QByteArray> f = camposDaUltimaLinha(p.readAllStandardOutput());
    if (p.exitCode() != 0 || f.size() < 3) falha(QStringLiteral("%1: não foi impresso").arg(rotulo));
    const double pico = f[1].toDouble() / 1024;
    std::printf("%s (%s pages): %.0f MB peak (%.0f MB before it), goal 200 MB: %s\n", rotulo.toUtf8().constData(),
                f[2].constData(), pico, f[0].toDouble() / 1024, pico <= 200 ? "met" : "NOT met");
    std::fflush(stdout);
}

void ligaDM(const QString& banco)
{
    DM = new TDM(QDir::tempPath());
    DM->IBDatabase1.setDatabaseName(banco);
    DM->IBDatabase1.setParam("User_Name", "SYSDBA");
    DM->IBDatabase1.setParam("Password", "masterkey");
    DM->IBDatabase1.open();
}

ModuloDeDados::ModuloDeDados(const QString& dir)
{
    DM = new TDM(dir);
    DM->DataModuleCreate();
}

ModuloDeDados::~ModuloDeDados()
{
    delete DM;
    DM = nullptr;
}

int impressaoMedida(const QString& banco, const std::function<int(kit::db::Transaction&, const QString& pdf)>& imprime)
{
    QTemporaryDir dir;
    writeProgramConfig(dir.path(), banco);
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::sessao().empresa["NOME"] = "MARMORARIA";
    const long antes = picoKiB();
    int paginas = 0;
    {
        kit::db::Transaction tr(&DM->IBDatabase1);
        paginas = imprime(tr, dir.filePath("impresso.pdf"));
        tr.rollback();
    }
    std::printf("%ld %ld %d\n", antes, picoKiB(), paginas);
    delete DM;
    DM = nullptr;
    return 0;
}

int imprimeRelatorio(kit::report::Report& r, const QString& pdf)
{
    const kit::report::Document doc = r.generate();
    imprimeEmPdf(doc, pdf);
    return doc.pageCount();
}

void PreviewQueImprime::preview(const kit::report::Document& doc, const kit::report::PreviewOptions&)
{
    paginas = doc.pageCount();
    imprimeEmPdf(doc, pdf_);
}

// One row more than the grid holds: a grid that read every row went on to
// find there was no other, and the raw side looks for it as well.
QString paginaLida(kit::db::Query& q) { return primeiras(q.fetchedCount() + 1, literal(q)); }

Tecla tecla(int runs, QLineEdit* campo, const QString& a, const QString& b, const kit::db::Query& amostra,
            kit::db::Query& lista, QAbstractButton* botao)
{
    Tecla t;
    int n = 0;
    t.ms = medianMs(runs, [&] {
        campo->setText(n++ % 2 ? b : a);
        if (botao) botao->click();
        QCoreApplication::processEvents();
    });
    t.sql = literal(amostra) + QStringLiteral(";\n") + paginaLida(lista);
    return t;
}

long picoKiB()
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

double imprimeEmPdf(const kit::report::Document& doc, const QString& arquivo)
{
    return timeMs([&] {
        kit::report::renderImage(doc, 0, 96);
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        kit::report::paintPages(doc, printer, 0, doc.pageCount() - 1);
    });
}

QString schemaDir()
{
    const QString env = qEnvironmentVariable("ZUV_SCHEMA_DIR");
    return env.isEmpty() ? QStringLiteral(ZUV_BENCH_SCHEMA_DIR) : env;
}

QString atalho(const char* nome)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zuv_bench_") + QString::fromUtf8(nome);
}

QList<QByteArray> camposDaUltimaLinha(const QByteArray& saida)
{
    const QByteArray t = saida.trimmed();
    return t.mid(t.lastIndexOf('\n') + 1).split(' ');
}

void criaBanco(kit::db::Connection& db, const QString& banco)
{
    const QString modelo = qEnvironmentVariable("ZUV_TEMPLATE_DB");
    if (!pequena() || modelo.isEmpty()) {
        kit::db::schema::createDatabase(db, banco);
        kit::db::schema::load(db, schemaDir());
        return;
    }
    // "host:path": the file is the server's, in a folder this process writes.
    const qsizetype doisPontos = banco.indexOf(QLatin1Char(':'));
    const QString arquivo = doisPontos > 1 ? banco.mid(doisPontos + 1) : banco;
    if (!QFile::copy(modelo, arquivo)) falha(QStringLiteral("o banco modelo %1 não foi copiado para %2").arg(modelo, arquivo));
    // The server runs as its own user.
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ReadOther | QFile::WriteOther);
    db.setDatabaseName(banco);
    if (db.param("lc_ctype").isEmpty()) db.setParam("lc_ctype", "ISO8859_1");
    db.open();
}

ScratchDb::ScratchDb()
{
    QTemporaryDir tmp(QDir::tempPath() + "/zuv_bench.XXXXXX");
    tmp.setAutoRemove(false);
    dir_ = tmp.path();
    path_ = dir_ + "/bench.fdb";
    db_ = std::make_unique<kit::db::Connection>();
    db_->setDialect(1);
    db_->setParam("User_Name", "SYSDBA");
    db_->setParam("Password", "masterkey");
    db_->setParam("lc_ctype", "ISO8859_1");
    criaBanco(*db_, path_);
}

ScratchDb::~ScratchDb()
{
    try {
        db_->close();
    } catch (...) {
    }
    db_.reset();
    QDir(dir_).removeRecursively();
}

void ScratchDb::exec(const QString& sql) { db_->executeImmediate(sql); }

void fillSlabs(ScratchDb& s, int count, int products)
{
    for (int p = 1; p <= products; ++p)
        s.exec(QString("insert into PRODUTOS (CODIGO, DESCRICAO, UN, CUSTO, VL_VENDA) values (%1, 'GRANITO %1', 'M2', 100, 250)")
                   .arg(p));
    const int perProduct = (count + products - 1) / products;
    for (int p = 1; p <= products; ++p) {
        const int first = (p - 1) * perProduct + 1;
        const int last = std::min(count, p * perProduct);
        if (first > last) break;
        // Numbers only: nothing typed reaches this statement.
        s.exec(QString("execute block as declare i integer; begin i = %1; while (i <= %2) do begin "
                       "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_VENDA, CODPRO, "
                       "NLOTE, ENTRADA, DATA, MOEDA, STATUS, CAVALETE, RETALHO, LARGURA, CODEMP) values (:i, :i, "
                       "'GRANITO %3', 2.8 + mod(:i, 7) * 0.1, 1.6 + mod(:i, 5) * 0.1, 4.5, 100 + mod(:i, 13), 250, %3, "
                       "mod(:i, 40), mod(:i, 300), '2026-01-01', 'R$', mod(:i, 3), 'CAV' || mod(:i, 60), 'N', 2, 1); "
                       "i = i + 1; end end")
                   .arg(first)
                   .arg(last)
                   .arg(p));
    }
}

void writeProgramConfig(const QString& dir, const QString& db)
{
    QFile cfg(dir + "/CONFIG.INI");
    cfg.open(QIODevice::WriteOnly);
    cfg.write((db + "\r\nmasterkey\r\n").toLatin1());
    QFile ini(dir + "/Connect.ini");
    ini.open(QIODevice::WriteOnly);
    ini.write(QString("[MARMORE]\r\nDriverName=Interbase\r\nDatabase=%1\r\nUser_Name=sysdba\r\nPassword=masterkey\r\n"
                      "SQLDialect=3\r\n")
                  .arg(db)
                  .toLatin1());
}

double timeMs(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double medianMs(int runs, const std::function<void()>& fn)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) v.push_back(timeMs(fn));
    return mediana(std::move(v));
}

namespace {
bool puroFalhou = false;
}

bool ladoPuroFalhou() { return puroFalhou; }

namespace {

// What one isql-fb run printed: the server's clock before each timed group
// and after the last, in milliseconds.
struct SaidaIsql {
    bool ok = false;
    std::vector<double> marcas;
};

const QString kMarca = QStringLiteral(
    "select 'ZUVT', datediff(millisecond from timestamp '2000-01-01 00:00' to current_timestamp) "
    "from rdb$database;\n");

// `grupos` groups of `vezes` runs of `select`, each group between two marks
// of the server's clock; the first group only warms the cache, as the
// program's own attachment is warm.
SaidaIsql rodaIsql(const QString& database, const QString& select, int grupos, int vezes)
{
    SaidaIsql saida;
    const QString isql = QStandardPaths::findExecutable("isql-fb");
    if (isql.isEmpty()) return saida;
    // The statements run in the transactions the program runs them in (read
    // committed, record version, no wait), kept after each commit: isql-fb's
    // own default, a snapshot, reads a long list about a fifth quicker than
    // any workstation may, since each must see what the others commit.
    QString script = QStringLiteral(
        "set keep_tran_params on;\nset transaction read committed record_version no wait;\n"
        "set heading off;\n");
    for (int g = 0; g < grupos; ++g) {
        script += kMarca;
        for (int i = 0; i < vezes; ++i) script += select + QStringLiteral(";\n");
    }
    script += kMarca + QStringLiteral("quit;\n");
    QTemporaryDir dir;
    const QString out = dir.path() + "/isql.out";
    const QString err = dir.path() + "/isql.err";
    // The script from a file (-i): isql-fb reads what comes through a pipe
    // one character at a time, a system call each, and that reading would
    // fall between the marks.
    const QString entrada = dir.path() + "/isql.sql";
    {
        QFile f(entrada);
        if (!f.open(QIODevice::WriteOnly) || f.write(script.toLatin1()) < 0) return saida;
    }
    QProcess p;
    p.setStandardOutputFile(out);
    p.setStandardErrorFile(err);
    p.start(isql, {"-q", "-user", "SYSDBA", "-password", "masterkey", "-ch", "ISO8859_1", "-i", entrada, database});
    p.waitForFinished(-1);
    QFile f(out);
    if (p.exitCode() == 0 && f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd()) {
            const QByteArray l = f.readLine().trimmed();
            if (l.startsWith("ZUVT")) saida.marcas.push_back(l.mid(4).trimmed().toDouble());
        }
    }
    // A database still attached by this process is locked against isql-fb
    // (embedded engine), and a statement it refuses says why on its error
    // output: either is no measure. Quitting with the last transaction open
    // (a step that ends in no commit) is only reported, not an error.
    QFile erros(err);
    const bool calado = !erros.open(QIODevice::ReadOnly) ||
                        erros.readAll().replace("Rolling back work.", "").trimmed().isEmpty();
    saida.ok = calado && saida.marcas.size() == static_cast<size_t>(grupos) + 1;
    if (!saida.ok) {
        std::fprintf(stderr, "isql-fb failed on %s (is the database still attached?)\n", qPrintable(database));
        puroFalhou = true;
        // What isql-fb said: the statement that failed and why.
        QFile erro(err);
        if (erro.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", erro.read(2000).constData());
    }
    return saida;
}

// Median of the timed groups (the first only warmed up), each group's span on
// the server's clock divided by its runs.
double medianaDosGrupos(const SaidaIsql& s, int vezes)
{
    std::vector<double> v;
    for (size_t g = 1; g + 1 < s.marcas.size(); ++g) v.push_back((s.marcas[g + 1] - s.marcas[g]) / vezes);
    return mediana(std::move(v));
}

// A small run's raw side: the statements once, through an attachment of
// this process of their own (the engine is loaded already; an isql-fb
// loads it again, a second or so of work each time, for no figure a small
// run keeps), in the transactions isql-fb runs them in. "commit" and
// "rollback" end the transaction and start the next; every row of a select
// is read; the last transaction is rolled back, as isql-fb leaves it. A
// statement the engine refuses fails the raw side, as isql-fb's would.
double rodaAqui(const QString& database, const QString& select)
{
    try {
        kit::db::Connection db;
        db.setDatabaseName(database);
        db.setDialect(1);
        db.setParam("User_Name", "SYSDBA");
        db.setParam("Password", "masterkey");
        db.setParam("lc_ctype", "ISO8859_1");
        db.open();
        QString comando;
        try {
            return timeMs([&] {
                kit::db::Transaction tr(&db);
                tr.setParams({"read_committed", "rec_version", "nowait"});
                tr.setDefaultAction(kit::db::EndAction::Rollback);
                tr.start();
                for (const QString& c : kit::db::splitSqlScript(select)) {
                    comando = c;
                    if (c.compare(QLatin1String("commit"), Qt::CaseInsensitive) == 0) {
                        tr.commit();
                        tr.start();
                    } else if (c.compare(QLatin1String("rollback"), Qt::CaseInsensitive) == 0) {
                        tr.rollback();
                        tr.start();
                    } else {
                        kit::db::Query q(&db, &tr);
                        q.setSql(c);
                        if (c.startsWith(QLatin1String("select"), Qt::CaseInsensitive)) {
                            q.open();
                            q.fetchAll();
                        } else {
                            q.execSql();
                        }
                    }
                }
                tr.rollback();
            });
        } catch (const std::exception& e) {
            std::fprintf(stderr, "o banco puro recusou um comando: %s\n%s\n", e.what(), qPrintable(comando.left(2000)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "o banco puro não abriu %s: %s\n", qPrintable(database), e.what());
    }
    puroFalhou = true;
    return -1;
}

}  // namespace

double isqlMedianMs(const QString& database, const QString& select, int runs)
{
    if (pequena()) return std::max(rodaAqui(database, select), 0.01);
    if (QStandardPaths::findExecutable("isql-fb").isEmpty()) return -1;
    // One attachment for every run, so isql-fb's start and the engine's
    // attach stay out of the figure. A run is timed on the server's clock,
    // from the statement before it to the statement after, as the program's
    // step is timed from before its first statement to after its last.
    // What isql-fb reports per statement (SET STATS) is whole milliseconds
    // and leaves out part of each statement's turn: a step of several quick
    // statements (a setting, a product) added up to a floor, and 1,000
    // one-row reads showed 84 ms there against 225 ms between the marks.
    const SaidaIsql primeira = rodaIsql(database, select, runs + 1, 1);
    if (!primeira.ok) return -1;
    const double estimativa = medianaDosGrupos(primeira, 1);
    constexpr double kGrupoMinimoMs = 20;
    if (estimativa >= kGrupoMinimoMs) return estimativa;
    // The clock reads whole milliseconds too: a quick step runs several
    // times in each group, so that each group lasts about 20 ms.
    const int vezes = std::clamp(static_cast<int>(std::ceil(kGrupoMinimoMs / std::max(estimativa, 0.25))), 2, 80);
    const SaidaIsql repetida = rodaIsql(database, select, runs + 1, vezes);
    if (!repetida.ok) return -1;
    return std::max(medianaDosGrupos(repetida, vezes), 0.01);
}

void printVs(const char* label, const Medida& m, double rawMs)
{
    printVs(label, m.ms, rawMs);
    printLinhas(m.linhas);
}

void printLinhas(const Mudancas& linhas)
{
    std::printf("  rows changed per run: %lld inserted, %lld updated, %lld deleted\n",
                static_cast<long long>(linhas.inseridas), static_cast<long long>(linhas.alteradas),
                static_cast<long long>(linhas.apagadas));
    std::fflush(stdout);
}

void printVs(const char* label, double ms, double rawMs)
{
    if (rawMs > 0)
        std::printf("%-52s %9.1f ms   raw %9.2f ms   ratio %.2f\n", label, ms, rawMs, ms / rawMs);
    else
        std::printf("%-52s %9.1f ms   %s\n", label, ms,
                    puroFalhou ? "(raw side FAILED: isql-fb's message above)" : "(isql-fb not found)");
    std::fflush(stdout);
}

}  // namespace bench
