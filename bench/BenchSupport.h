// Shared pieces of the benchmarks: a scratch database built from schema/,
// bulk rows, wall-clock medians, and the same SELECT timed through isql-fb
// so that each figure is printed beside the raw database's.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Preview.h"
#include "kit/ui/Seams.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>
#include <memory>
#include <stdexcept>

namespace kit::report {
struct Document;
class Report;
}

class QAbstractButton;
class QLineEdit;

namespace bench {

// How many times a depot's size the benchmarks fill: ZUV_BENCH_FATOR (1
// when unset), read once. `vezes(n)` is n times that, at least 1.
//   ZUV_BENCH_FATOR=10 build/bench/zuv_bench_caixa
// A fraction (0.01) makes a small run: every step runs and is checked as at
// full size (its rows, its messages, its refusals), over a small depot and
// with fewer runs, so that a change that breaks a benchmark is caught
// quickly (CTest runs them so); its figures say nothing of speed.
double fator();
int vezes(int n);
// Whether this is a small run (a fraction).
bool pequena();
// The runs a timed step is repeated for its median: `n`, and at most 2 in a
// small run.
int rodadas(int n);

// A benchmark whose step did not do its work: the step refused, showed a
// message or changed other rows than it must. The program prints it and ends with 1.
class Falha : public std::runtime_error {
public:
    explicit Falha(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};
[[noreturn]] void falha(const QString& texto);

// The message boxes of every benchmark (the program installs them before
// it runs one): each text shown is kept, questions are answered yes and
// input boxes cancelled; nothing waits for a person.
class Caixas : public kit::ui::Prompts {
public:
    void message(const QString& t) override { guarda(t); }
    void information(const QString& t, const QString&) override { guarda(t); }
    void warning(const QString& t, const QString&) override { guarda(t); }
    void error(const QString& t, const QString&) override { guarda(t); }
    bool confirm(const QString&, const QString&) override { return true; }
    bool confirmOkCancel(const QString&, const QString&) override { return true; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    bool passwordQuery(const QString&, const QString&, QString&) override { return false; }
    void errorBox(const QString& t) override { guarda(t); }

    // The texts shown since the last call, and forgets them.
    QStringList tira();

private:
    void guarda(const QString& t) { textos_ << t; }
    QStringList textos_;
};
Caixas& caixas();

// Fails (Falha) when any message was shown since the last check other than
// those `permitidas` (a step that expects "Nenhum registro encontrado!").
void semMensagens(const QString& passo, const QStringList& permitidas = {});

// The rows the database inserted, updated and deleted (a rolled-back
// change counts), from its monitoring tables: every attachment of this
// process to that database, since the first of them opened it.
struct Mudancas {
    qint64 inseridas = 0, alteradas = 0, apagadas = 0;
    bool operator==(const Mudancas&) const = default;
};
Mudancas operator-(const Mudancas& a, const Mudancas& b);
Mudancas operator+(const Mudancas& a, const Mudancas& b);
// Read through `db` in a transaction of its own.
Mudancas mudancas(kit::db::Connection& db);
// "3 inseridas, 1 alterada e 0 apagadas".
QString descreve(const Mudancas& m);

// Fails (Falha) unless a run of write step `passo` changed exactly the rows
// it must (`deve`), saying both: a step that left a statement out, or ran
// one that changed nothing, would be timed as a quicker step.
void confereLinhas(const QString& passo, const Mudancas& mudou, const Mudancas& deve);

// One run of write step `passo`: its milliseconds, with the rows it changed
// counted around it (off the clock) and checked (confereLinhas), and no
// message shown. A run that ends in an error having changed other rows than
// it must fails with that count, the error after it: a step that ran no
// statement meets its first error at the commit ("Transaction is not
// active"), which names neither the step nor what it left undone.
double escritaMedida(kit::db::Connection& db, const QString& passo, const Mudancas& deve,
                     const std::function<void()>& fn);

// `runs` runs of write step `passo` (escritaMedida each): the median, and
// the rows each run changed, which are `deve`.
struct Medida {
    double ms = 0;
    Mudancas linhas;
};
Medida medeEscrita(kit::db::Connection& db, const QString& passo, int runs, const Mudancas& deve,
                   const std::function<void()>& fn);

// `select` reading only its first `n` rows ("select first n ..."): the
// page a window's grid fetches, for the raw side of a search keystroke.
QString primeiras(int n, const QString& select);

// The statement a window's query last ran, its parameters written in as
// literals (texts quoted, dates as 'yyyy-mm-dd hh:mm:ss'), for isql-fb to
// run the same statement; and the page its grid read of it (and one row
// more, which a grid that read every row looked for too).
QString literal(const kit::db::Query& q);
QString paginaLida(kit::db::Query& q);

// One keystroke of a search a run, `runs` times: the text of `campo`
// alternating between `a` and `b` (so that every run changes it), then
// `botao` clicked when there is one, and the window painted. The median,
// and what the last run read for the raw side to run: the count of the text
// in the first rows stored (`amostra`, which tells the window how to read
// the list) and the page of `lista` its grid read.
struct Tecla {
    double ms = 0;
    QString sql;
};
Tecla tecla(int runs, QLineEdit* campo, const QString& a, const QString& b, const kit::db::Query& amostra,
            kit::db::Query& lista, QAbstractButton* botao = nullptr);

// The insert of one work row of user `usuario` into `tabela` as the program
// writes it (data::textoInsercao, its key from the table's generator), its
// values, one per column of `colunas`, written in as literals.
QString insercaoDeTrabalho(const QString& tabela, const QStringList& colunas, const QVariantList& valores,
                           int usuario);

// The schema folder: ZUV_SCHEMA_DIR, or the source tree's schema/.
QString schemaDir();

// The link that runs benchmark `nome` (zuv_bench_<nome>, beside the
// benchmark program), for a benchmark that starts copies of itself.
QString atalho(const char* nome);

// The blank-separated fields of the last line a copy started through
// atalho() printed: its figures (the lines before, such as the size it ran
// at, are not).
QList<QByteArray> camposDaUltimaLinha(const QByteArray& saida);

// A new database `banco` (a file, or "host:path" on the server) with the
// program's schema, `db` attached to it. A small run copies the test run's
// template database (ZUV_TEMPLATE_DB, built from the same schema, writing
// without waiting for the disk) when there is one: loading the schema waits
// for the disk at each statement, seconds that would dwarf the run.
void criaBanco(kit::db::Connection& db, const QString& banco);

// A new database in a scratch folder, loaded from schema/ (ZUV_SCHEMA_DIR,
// or the source tree's), removed when the object goes.
class ScratchDb {
public:
    ScratchDb();
    ~ScratchDb();
    const QString& path() const { return path_; }
    kit::db::Connection& db() { return *db_; }
    // Runs a statement in its own committed transaction.
    void exec(const QString& sql);

private:
    QString dir_, path_;
    std::unique_ptr<kit::db::Connection> db_;
};

// `count` slabs with CODIGO 1..count over `products` products (PRODUTOS rows
// 1..products), sizes, prices and statuses varied, written on the server by
// one EXECUTE BLOCK per product so that filling stays quick.
void fillSlabs(ScratchDb& s, int count, int products = 50);

// CONFIG.INI and Connect.ini in `dir` (the program's folder), naming `db`.
void writeProgramConfig(const QString& dir, const QString& db);

// A printout's peak memory in a process of its own: runs benchmark `nome`
// as `--memoria banco modo` (a copy that prints "before peak pages", in KiB,
// last) and prints "rotulo (N pages): X MB peak (Y MB before it), goal
// 200 MB: met" or "NOT met". Fails when the copy failed.
void picoDaImpressao(const char* nome, const QString& banco, const QString& modo, const QString& rotulo);

// The program's data module (DM) attached to `banco` as SYSDBA, its schema
// the scratch database's own (no CONFIG.INI read, no upgrade checked).
void ligaDM(const QString& banco);

// The program's data module (DM) started over the program configuration
// written in folder `dir` (writeProgramConfig), for as long as it lives:
// gone again also when a step fails, so that the engine never finds the
// attachment still open when the process ends.
class ModuloDeDados {
public:
    explicit ModuloDeDados(const QString& dir);
    ~ModuloDeDados();
    ModuloDeDados(const ModuloDeDados&) = delete;
    ModuloDeDados& operator=(const ModuloDeDados&) = delete;
};

// The copy's side of picoDaImpressao: the program's data module (DM) over
// `banco`, the company "MARMORARIA", then `imprime` in a transaction rolled
// back after it. `imprime` gathers and lays out the printout as its window
// does, what the window keeps alive as long, and prints it into the PDF
// file it is given (imprimeRelatorio), returning the pages. Prints "before
// peak pages" (KiB) last; returns the copy's exit code.
int impressaoMedida(const QString& banco, const std::function<int(kit::db::Transaction&, const QString& pdf)>& imprime);

// Milliseconds of one run of `fn`.
double timeMs(const std::function<void()>& fn);
// Median milliseconds of `runs` runs.
double medianMs(int runs, const std::function<void()>& fn);
// The median of `v` (the upper one of an even count); 0 when empty.
double mediana(std::vector<double> v);

// Median milliseconds of `select` (one statement or several, `;` between
// them) run by isql-fb over `database` and every row read, through one
// attachment reused for every run (its start and attach left out; the first
// run only warms up). Each run is timed on the server's clock between the
// statements around it; a run under 20 ms is repeated within its timing so
// that whole milliseconds don't round it away. Negative when isql-fb is
// missing or fails. A small run (pequena) runs the statements once through
// an attachment of this process instead (the same transactions, every row
// read), which checks that the engine takes them; its figure is that run's.
double isqlMedianMs(const QString& database, const QString& select, int runs);

// Whether a raw side failed in this run (isql-fb refused a statement):
// the benchmark then fails once it has printed its figures.
bool ladoPuroFalhou();

// The peak memory of this process so far (VmHWM), in KiB.
long picoKiB();
// A laid-out printout as "Imprimir" sends it to paper: its first page
// painted as the preview paints it, then every page painted onto a printer
// writing the PDF `arquivo`. Milliseconds.
double imprimeEmPdf(const kit::report::Document& doc, const QString& arquivo);
// `r` laid out and printed into `pdf` (imprimeEmPdf): its pages.
int imprimeRelatorio(kit::report::Report& r, const QString& pdf);

// While it lives, the preview a window opens prints the document laid out
// into `pdf` (imprimeEmPdf) and keeps nothing of it: a printout reached
// through its window's own button.
class PreviewQueImprime : public kit::report::PreviewHost {
public:
    explicit PreviewQueImprime(QString pdf) : pdf_(std::move(pdf)), anterior_(kit::report::setPreviewHost(this)) {}
    ~PreviewQueImprime() override { kit::report::setPreviewHost(anterior_); }
    void preview(const kit::report::Document& doc, const kit::report::PreviewOptions&) override;
    int paginas = 0;

private:
    QString pdf_;
    kit::report::PreviewHost* anterior_;
};

// One line "label  X ms   raw Y ms   ratio Z": the program's time, the raw
// statement's own, and the first divided by the second.
void printVs(const char* label, double ms, double rawMs);
// The same line followed by the rows the step changed per run.
void printVs(const char* label, const Medida& m, double rawMs);
// The line "  rows changed per run: ..." of a step's rows.
void printLinhas(const Mudancas& linhas);

}  // namespace bench
