// Two workstations receiving one purchase order through the Firebird server
// on loopback: each confirms 200 receipts, each of a different line, and
// every confirmation of one workstation is open while the other's runs
// (A confirms, B confirms, A commits, B commits). Prints the successes, the
// conflicts and the median time per confirmation (the receipt's statements
// and its commit). Receipts of different lines never wait on one another:
// a confirmation that failed (a conflict, a refusal), or a purchase that
// does not end with every line received once and a slab for each, fails
// the run, naming the first error.
//
// Needs the server (scripts/fbserver.sh start) named by ZUV_FB_SERVER
// (without it, it says so and measures nothing, as the other benchmarks of
// several workstations do); reads ZUV_FB_DBDIR (default
// /var/tmp/zuv_fbserver/db), ZUV_FB_PASSWORD (default masterkey) and
// ZUV_SCHEMA_DIR.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "kit/db/Db.h"
#include "kit/db/Schema.h"
#include "stock/Recebimento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A small run (bench::pequena) confirms 20 each.
const int kPorEstacao = bench::pequena() ? 20 : 200;

QString env(const char* nome, const char* padrao)
{
    const QString v = qEnvironmentVariable(nome);
    return v.isEmpty() ? QString::fromLatin1(padrao) : v;
}

std::unique_ptr<kit::db::Connection> conexao(const QString& banco)
{
    auto c = std::make_unique<kit::db::Connection>();
    c->setDatabaseName(banco);
    c->setDialect(1);
    c->setParam("User_Name", "SYSDBA");
    c->setParam("Password", env("ZUV_FB_PASSWORD", "masterkey"));
    c->setParam("lc_ctype", "ISO8859_1");
    return c;
}

void executa(kit::db::Connection& c, const QString& sql)
{
    kit::db::Transaction t(&c);
    kit::db::Query q(&c, &t);
    q.setSql(sql);
    q.execSql();
    t.commit();
}

struct Estacao {
    std::unique_ptr<kit::db::Connection> db;
    std::unique_ptr<kit::db::Transaction> tr;
    int sucessos = 0, conflitos = 0;
    std::vector<double> ms;
    QElapsedTimer relogio;
    double gasto = 0;
    bool falhou = false;
    QString primeiroErro;   // of the first confirmation that failed

    void anota(const std::exception& e, int linha)
    {
        falhou = true;
        if (primeiroErro.isEmpty())
            primeiroErro = QStringLiteral("linha %1: %2").arg(linha).arg(QString::fromUtf8(e.what()));
    }

    int linha = 0;   // being confirmed

    void abre(const QString& banco)
    {
        db = conexao(banco);
        db->open();
        tr = std::make_unique<kit::db::Transaction>(db.get());
        tr->setParams({"read_committed", "rec_version", "nowait"});
    }
    void confirma(int linha)
    {
        recebimento::Confirmacao c;
        c.entrada = 1;
        c.linha = linha;
        c.nchapas = 1;
        c.lote = "1";
        c.nlote = 1;
        c.data = QDate(2026, 1, 5);
        c.numeroNota = "NF-500";
        c.valorNota = 240;
        c.comp = 3;
        c.altura = 2;
        c.custo = 40;
        c.venda = 90;
        c.moeda = "Real";
        c.cavalete = "A1";
        // Each line is received once: the window would show it never
        // received (no last batch, no mark).
        for (const QString& col : recebimento::kRecebimentoDaLinha) c.linhaMostrada[col] = QVariant();
        falhou = false;
        this->linha = linha;
        relogio.start();
        try {
            tr->start();
            recebimento::confirma(*tr, c);
        } catch (const std::exception& e) {
            anota(e, linha);
        }
        gasto = relogio.nsecsElapsed() / 1e6;
    }
    void termina()
    {
        relogio.start();
        try {
            if (falhou) tr->rollback();
            else tr->commit();
        } catch (const std::exception& e) {
            anota(e, linha);
            try {
                tr->rollback();
            } catch (const std::exception&) {
            }
        }
        gasto += relogio.nsecsElapsed() / 1e6;
        ms.push_back(gasto);
        (falhou ? conflitos : sucessos)++;
    }
};

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

ZUV_BANCADA(recebimento)
{
    QCoreApplication app(argc, argv);
    const QString host = qEnvironmentVariable("ZUV_FB_SERVER");
    if (host.isEmpty()) {
        std::printf("two workstations receiving: no server (set ZUV_FB_SERVER and ZUV_FB_DBDIR)\n");
        return 0;
    }
    const QString dir = env("ZUV_FB_DBDIR", "/var/tmp/zuv_fbserver/db");
    const QString banco = host + ":" + dir + "/bench_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";

    Estacao a, b;
    const char* passo = "criar o banco";
    try {
        auto dono = conexao(banco);
        bench::criaBanco(*dono, banco);
        passo = "gravar a compra";
        executa(*dono, "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA) values (1, 'GRANITO PRETO', '1')");
        executa(*dono,
                "insert into ENTRADA (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, TIPO, APROVADO, N_NOTA, DATA_MOVIMENTO) "
                "values (1, 1, 1, 'PEDREIRA', '2', 'OK', 'NF-500', '05.01.2026')");
        {
            kit::db::Transaction t(dono.get());
            kit::db::Query linha(dono.get(), &t);
            linha.setSql("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, QTDE, COMP, "
                         "ALTURA, VALOR, TIPO) values (:C, 1, 1, 'PEDREIRA', 1, 'GRANITO PRETO', 1, 3, 2, 40, '2')");
            for (int i = 1; i <= 2 * kPorEstacao; ++i) {
                linha.setParam("C", i);
                linha.execSql();
            }
            t.commit();
        }
        dono->close();
        passo = "conectar as estações";
        a.abre(banco);
        b.abre(banco);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falhou ao %s (%s): %s\n", passo, qPrintable(banco), e.what());
        try {
            a.db.reset();
            b.db.reset();
            auto dono = conexao(banco);
            dono->open();
            dono->dropDatabase();
        } catch (const std::exception&) {
        }
        return 1;
    }

    for (int i = 1; i <= kPorEstacao; ++i) {
        a.confirma(i);
        b.confirma(kPorEstacao + i);
        a.termina();
        b.termina();
    }

    std::printf("duas estações, %d confirmações cada, linhas diferentes de uma compra, sempre sobrepostas\n",
                kPorEstacao);
    for (auto [nome, e] : {std::pair{"A", &a}, std::pair{"B", &b}})
        std::printf("estação %s: sucessos %d, conflitos %d, mediana por confirmação %.2f ms\n", nome, e->sucessos,
                    e->conflitos, mediana(e->ms));
    std::vector<double> todas = a.ms;
    todas.insert(todas.end(), b.ms.begin(), b.ms.end());
    std::printf("total: sucessos %d, conflitos %d, mediana por confirmação %.2f ms\n", a.sucessos + b.sucessos,
                a.conflitos + b.conflitos, mediana(todas));
    a.tr.reset();
    b.tr.reset();
    a.db->close();
    b.db->close();
    // What the purchase holds after them: every line received once, a slab
    // for each.
    QString falta;
    try {
        auto dono = conexao(banco);
        dono->open();
        {
            kit::db::Transaction t(dono.get());
            kit::db::Query q(dono.get(), &t);
            q.setSql("select (select count(*) from ENTRADA1 where N_ENTRADA = 1 and QTDE_ENTRADA = 1), "
                     "(select count(*) from CHAPA) from RDB$DATABASE");
            q.open();
            const int recebidas = q.field(0).asInt(), chapas = q.field(1).asInt();
            q.close();
            t.commit();
            std::printf("lines received once: %d, slabs written: %d (of %d)\n", recebidas, chapas, 2 * kPorEstacao);
            if (recebidas != 2 * kPorEstacao || chapas != 2 * kPorEstacao)
                falta = QStringLiteral("a compra terminou com %1 linhas recebidas e %2 chapas, devem ser %3")
                            .arg(recebidas)
                            .arg(chapas)
                            .arg(2 * kPorEstacao);
        }
        dono->dropDatabase();
    } catch (const std::exception& e) {
        if (falta.isEmpty()) falta = QStringLiteral("a compra não foi relida: ") + QString::fromUtf8(e.what());
    }
    if (a.conflitos + b.conflitos > 0)
        bench::falha(QStringLiteral("%1 de %2 confirmações falharam; a primeira, %3")
                         .arg(a.conflitos + b.conflitos)
                         .arg(2 * kPorEstacao)
                         .arg(a.primeiroErro.isEmpty() ? b.primeiroErro : a.primeiroErro));
    if (!falta.isEmpty()) bench::falha(falta);
    return 0;
}
