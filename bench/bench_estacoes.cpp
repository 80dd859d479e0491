// Many workstations selling from one pool of 300 slabs over the Firebird
// server on loopback (ZUV_FB_SERVER, ZUV_FB_DBDIR): 2, then 4, then 8
// program processes at once, each making a mix of new quotes, alterations,
// conversions into orders, releases and returns to reservation, as the slab
// window makes them (work rows, search load, save, one transaction each).
//
// Prints the attempts by kind and outcome, the invariant violations after
// each round (must be 0: no slab in two documents, every slab's state as its
// documents say, nothing half-written, contract numbers unique), the raw
// boxes (must be 0: every refusal is a Portuguese message of the program,
// never a server error) and the save's median and 95th-percentile time.
// A lost race is refused, and counts as such; a document refused as
// "changed elsewhere" that no other workstation changed since it was read
// is a fault, and so is a kind of attempt that never went through: either
// fails the run, as a violation or a raw box does. A small run
// (bench::pequena) makes fewer attempts.
//
//   build/bench/zuv_bench_estacoes            (the workstations are this same program)
#include "Bancadas.h"
#include "BenchSupport.h"
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "kit/db/Db.h"
#include "kit/db/Schema.h"
#include "orders/CargaDocumento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Itens.h"
#include "sales/Liberacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

// What a save is given: the document as a window holds it, and its context.
struct Gravar {
    sales::Documento d;
    sales::Contexto c;
};

}  // namespace

namespace {

constexpr int kPool = 300;
// Attempts per workstation in each round: 2×1000 + 4×500 + 8×800 = 10,400;
// a small run, 2×60 + 4×30 = 240.
struct Rodada {
    int estacoes, porEstacao;
};
const std::vector<Rodada> kRodadas = bench::pequena() ? std::vector<Rodada>{{2, 60}, {4, 30}}
                                                      : std::vector<Rodada>{{2, 1000}, {4, 500}, {8, 800}};
// The outcome of a refusal of a document no other workstation changed since
// it was read.
const QString kSemMudanca = QStringLiteral("RECUSA SEM MUDANÇA: ");

std::unique_ptr<kit::db::Connection> conecta(const QString& banco)
{
    auto c = std::make_unique<kit::db::Connection>();
    c->setDatabaseName(banco);
    c->setDialect(1);
    c->setParam("User_Name", "SYSDBA");
    c->setParam("Password", qEnvironmentVariable("ZUV_FB_PASSWORD", "masterkey"));
    c->setParam("lc_ctype", "ISO8859_1");
    return c;
}

// The kinds of attempt, as the outcomes name them.
const char* const kTipos[] = {"novo", "alteracao", "conversao", "liberacao", "retorno"};

// ---------------------------------------------------------------------------
// One workstation

class Estacao {
public:
    Estacao(const QString& banco, int numero, unsigned semente) : db_(conecta(banco)), usuario_(numero), sorte_(semente)
    {
        db_->open();
    }

    void tenta()
    {
        static const int kPesos[] = {30, 22, 16, 18, 14};
        std::discrete_distribution<int> tipo(std::begin(kPesos), std::end(kPesos));
        const int t = tipo(sorte_);
        QString resultado;
        mudouDesdeALeitura_ = nullptr;
        try {
            switch (t) {
            case 0: resultado = novo(); break;
            case 1: resultado = altera(false); break;
            case 2: resultado = altera(true); break;
            case 3: resultado = libera(); break;
            case 4: resultado = retorna(); break;
            }
        } catch (const data::Recusa& r) {
            resultado = "recusa: " + r.text();
            if (r.text() == sales::kDocumentoAlterado) resultado = semMotivo(resultado);
        } catch (const kit::db::RowChangedElsewhere&) {
            // Told as a window tells it, the document read again.
            resultado = semMotivo("recusa: " + kit::db::kRowChangedElsewhere);
        } catch (const std::exception& e) {
            resultado = "CAIXA BRUTA: " + QString::fromUtf8(e.what());
        }
        // Numbers vary from attempt to attempt; the message is what counts.
        resultado = resultado.section(QStringLiteral("\n"), 0, 0);
        resultado.replace(QRegularExpression("[0-9]+"), "N");
        ++contagem_[QString(kTipos[t]) + "\t" + resultado];
    }

    void imprime() const
    {
        for (auto it = contagem_.cbegin(); it != contagem_.cend(); ++it)
            std::printf("R\t%d\t%s\n", it.value(), it.key().toUtf8().constData());
        for (double ms : gravacoes_) std::printf("T\t%.3f\n", ms);
    }

private:
    // A refusal of a document as changed elsewhere stands when it did change
    // since this workstation read it; marked kSemMudanca otherwise.
    QString semMotivo(const QString& resultado)
    {
        if (!mudouDesdeALeitura_) return resultado;
        bool mudou = true;
        try {
            mudou = mudouDesdeALeitura_();
        } catch (const std::exception&) {
        }
        if (mudou) return resultado;
        // Which document, and what was read of it, for whoever looks into it.
        std::fprintf(stderr, "estação %d: %s (%s)\n", usuario_, qPrintable(resultado), qPrintable(lidoAgora_));
        return kSemMudanca + resultado;
    }

    std::unique_ptr<kit::db::Transaction> transacao()
    {
        auto tr = std::make_unique<kit::db::Transaction>(db_.get());
        tr->setParams({"read_committed", "rec_version", "nowait"});
        tr->start();
        return tr;
    }
    // One operation, committed at its end or rolled back.
    template <class F>
    void emUma(F f)
    {
        auto tr = transacao();
        try {
            f(*tr);
            tr->commit();
        } catch (...) {
            tr->rollback();
            throw;
        }
    }
    int aoAcaso(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(sorte_); }

    // A document of kind `tipo` picked from the list, as the search shows it.
    int escolhe(const char* tipo)
    {
        int codigo = 0;
        emUma([&](kit::db::Transaction& tr) {
            const int n = static_cast<int>(data::escalar(
                tr, "select count(*) from MOVIMENTO where ID = '1' and TIPO = :T", {{"T", QString(tipo)}}));
            if (n == 0) return;
            kit::db::Query q(db_.get(), &tr);
            q.setSql("select first 1 skip :S CODIGO from MOVIMENTO where ID = '1' and TIPO = :T order by CODIGO");
            q.setParam("S", aoAcaso(0, n - 1));
            q.setParam("T", QString(tipo));
            q.open();
            if (!q.eof()) codigo = q.field(0).asInt();
        });
        return codigo;
    }
    // The seller types slab numbers; those taken are refused at entry.
    int lancaChapas(kit::db::Transaction& tr, int quantas)
    {
        int aceitas = 0;
        for (int i = 0; i < quantas; ++i) {
            sales::EntradaChapa e;
            e.texto = QString::number(aoAcaso(1, kPool));
            e.usuario = usuario_;
            e.data = QDate(2024, 3, 15);
            if (sales::lancaChapa(tr, e).tipo == sales::ResultadoEntrada::Tipo::Aceita) ++aceitas;
        }
        return aceitas;
    }
    Gravar gravacao() const
    {
        Gravar g;
        g.d.estado.modo = sales::Modo::Novo;
        g.c.usuario = usuario_;
        g.c.nomeUsuario = "VENDEDOR";
        g.d.cabecalho.codcli = "5";
        g.d.cabecalho.nomcli = g.d.cabecalho.cliente = "CONSTRUTORA ALFA";
        g.d.cabecalho.data = g.c.hoje = QDate(2024, 3, 15);
        g.d.cabecalho.vendedor = "CARLOS";
        return g;
    }
    void grava(const Gravar& g)
    {
        QElapsedTimer relogio;
        relogio.start();
        emUma([&](kit::db::Transaction& tr) { sales::gravaDocumento(tr, g.d, g.c); });
        gravacoes_.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }

    QString novo()
    {
        int aceitas = 0;
        emUma([&](kit::db::Transaction& tr) {
            sales::limpaItens(tr, usuario_);
            aceitas = lancaChapas(tr, aoAcaso(1, 4));
        });
        if (aceitas == 0) return "todas as chapas digitadas já estavam ocupadas";
        grava(gravacao());
        return "ok";
    }

    QString altera(bool converte)
    {
        const int codigo = escolhe("1");
        if (codigo == 0) return "nenhum orçamento na lista";
        // The search copies the items into the work rows, then the window
        // reads the header.
        emUma([&](kit::db::Transaction& tr) {
            sales::limpaItens(tr, usuario_);
            orders::copiaItensParaLista(tr, codigo, usuario_);
        });
        std::optional<sales::DocumentoSalvo> doc;
        emUma([&](kit::db::Transaction& tr) { doc = sales::leDocumento(tr, codigo, usuario_); });
        if (!doc) return "recusa: " + sales::kDocumentoExcluido;
        if (!converte) {
            emUma([&](kit::db::Transaction& tr) {
                const auto itens = sales::itensDoUsuario(tr, usuario_);
                if (!itens.empty() && aoAcaso(0, 1) == 1)
                    sales::alternaExclusao(tr, usuario_, itens[static_cast<size_t>(aoAcaso(0, int(itens.size()) - 1))].cod1);
                lancaChapas(tr, 1);
            });
        }
        Gravar g = gravacao();
        g.d.estado.modo = sales::Modo::Alteracao;
        g.d.cabecalho.codigo = codigo;
        // The header's and the items' stamps as the window keeps them from
        // its load (sales::carregado).
        g.d.cabecalho.versao = doc->versao;
        g.d.cabecalho.itens = doc->itens;
        g.d.cabecalho.baixado = converte;
        // A stamp of 0 is a load that found the work list no longer the
        // stored items, and a document loaded as an order was turned into
        // one after the list showed it a quote: another save came between,
        // and the save refuses.
        const sales::DocumentoSalvo lido = *doc;
        mudouDesdeALeitura_ = [this, codigo, lido] {
            bool mudou = true;
            emUma([&](kit::db::Transaction& tr) {
                const qint64 agora = sales::versaoDoDocumento(tr, codigo);
                const bool itensIguais = sales::carimboDosItens(tr, codigo) == lido.itens;
                mudou = lido.versao == 0 || lido.tipo != sales::kTipoOrcamento || agora != lido.versao || !itensIguais;
                lidoAgora_ = QStringLiteral("documento %1, lido com o tipo %2: versão lida %3, agora %4; itens %5")
                                 .arg(codigo)
                                 .arg(lido.tipo)
                                 .arg(lido.versao)
                                 .arg(agora)
                                 .arg(itensIguais ? "iguais" : "mudados");
            });
            return mudou;
        };
        if (converte) g.d.cabecalho.tipoVenda = sales::kVendaAVista;
        grava(g);
        return "ok";
    }

    QString libera()
    {
        const int codigo = escolhe("1");
        if (codigo == 0) return "nenhum orçamento na lista";
        // Released as a window shows it: its change stamp read first.
        qint64 versao = 0;
        emUma([&](kit::db::Transaction& tr) { versao = sales::versaoDoDocumento(tr, codigo); });
        mudouDesdeALeitura_ = [this, codigo, versao] {
            qint64 agora = 0;
            emUma([&](kit::db::Transaction& tr) { agora = sales::versaoDoDocumento(tr, codigo); });
            lidoAgora_ = QStringLiteral("documento %1: versão lida %2, agora %3").arg(codigo).arg(versao).arg(agora);
            return versao == 0 || agora != versao;
        };
        emUma([&](kit::db::Transaction& tr) { sales::cancelaReserva(tr, codigo, versao, usuario_); });
        return "ok";
    }

    QString retorna()
    {
        const int codigo = escolhe("2");
        if (codigo == 0) return "nenhum pedido na lista";
        sales::PedidoLido lido;
        emUma([&](kit::db::Transaction& tr) {
            lido = {sales::versaoDoDocumento(tr, codigo), sales::carimboDosRecebiveis(tr, codigo)};
        });
        mudouDesdeALeitura_ = [this, codigo, lido] {
            bool mudou = true;
            emUma([&](kit::db::Transaction& tr) {
                const qint64 agora = sales::versaoDoDocumento(tr, codigo);
                const bool recebiveisIguais = sales::carimboDosRecebiveis(tr, codigo) == lido.recebiveis;
                mudou = lido.versao == 0 || agora != lido.versao || !recebiveisIguais;
                lidoAgora_ = QStringLiteral("documento %1: versão lida %2, agora %3; recebíveis %4")
                                 .arg(codigo)
                                 .arg(lido.versao)
                                 .arg(agora)
                                 .arg(recebiveisIguais ? "iguais" : "mudados");
            });
            return mudou;
        };
        emUma([&](kit::db::Transaction& tr) { sales::retornaParaReserva(tr, codigo, lido); });
        return "ok";
    }

    std::unique_ptr<kit::db::Connection> db_;
    // Whether the document the attempt read changed since (none: the attempt
    // read no document).
    std::function<bool()> mudouDesdeALeitura_;
    QString lidoAgora_;   // what it read, and holds now
    int usuario_;
    std::mt19937 sorte_;
    QMap<QString, int> contagem_;
    std::vector<double> gravacoes_;
};

int estacao(const QStringList& args)
{
    const QString banco = args.value(2);
    const int numero = args.value(3).toInt();
    const int tentativas = args.value(4).toInt();
    Estacao e(banco, numero, 1000u + static_cast<unsigned>(numero) * 7919u + static_cast<unsigned>(tentativas));
    for (int i = 0; i < tentativas; ++i) e.tenta();
    e.imprime();
    return 0;
}

// ---------------------------------------------------------------------------
// The coordinator

QStringList violacoes(kit::db::Connection& db)
{
    kit::db::Transaction tr(&db);
    QStringList v;
    auto conta = [&](const char* oque, const char* sql) {
        const qint64 n = data::escalar(tr, QString::fromUtf8(sql), {});
        if (n > 0) v << QStringLiteral("%1: %2").arg(QString::fromUtf8(oque)).arg(n);
    };
    conta("slabs in two documents",
          "select count(*) from (select N_FABRICANTE from MOVIMENTO1 where ID = '1' and N_FABRICANTE is not null "
          "group by N_FABRICANTE having count(distinct N_VENDAS) > 1)");
    conta("slabs whose state disagrees with the documents",
          "select count(*) from CHAPA C where coalesce(C.STATUS, '0') <> coalesce((select max(M.TIPO) from MOVIMENTO1 "
          "I join MOVIMENTO M on M.CODIGO = I.N_VENDAS where I.N_FABRICANTE = C.NUMERO and M.ID = '1'), '0')");
    conta("items without header",
          "select count(*) from MOVIMENTO1 I where not exists (select 1 from MOVIMENTO M where M.CODIGO = I.N_VENDAS)");
    conta("documents without items",
          "select count(*) from MOVIMENTO M where M.ID = '1' and not exists (select 1 from MOVIMENTO1 I where "
          "I.N_VENDAS = M.CODIGO)");
    conta("contract numbers shared",
          "select count(*) from (select CONTRATO from MOVIMENTO where CONTRATO is not null group by CONTRATO having "
          "count(*) > 1)");
    tr.commit();
    return v;
}

double percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

int coordena(const QString& programa)
{
    const QString host = qEnvironmentVariable("ZUV_FB_SERVER");
    const QString dir = qEnvironmentVariable("ZUV_FB_DBDIR");
    if (host.isEmpty() || dir.isEmpty()) {
        std::printf("many workstations: no server (set ZUV_FB_SERVER and ZUV_FB_DBDIR)\n");
        return 0;
    }
    const QString caminho = dir + "/bench_estacoes_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
    const QString banco = host + ":" + caminho;
    auto db = conecta(banco);
    bench::criaBanco(*db, banco);
    db->executeImmediate("insert into CLIENTES (CLI_NUMERO, CLI_NOME) values (5, 'CONSTRUTORA ALFA')");
    db->executeImmediate("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, COMISSAO1) values (7, 'GRANITO', '1', 3)");
    db->executeImmediate(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                 "insert into CHAPA (CODIGO, NUMERO, CODPRO, DESCRICAO, STATUS, VL_VENDA, MOEDA, COMP, "
                                 "ALTURA, QTDE_M2) values (:i, lpad(:i, 9, '0'), 7, 'GRANITO', '0', 100, 'Real', 2.5, "
                                 "1.2, 3); i = i + 1; end end")
                             .arg(kPool));

    QMap<QString, int> total;
    int tentativas = 0, violadas = 0, brutas = 0, semMudanca = 0;
    std::printf("%d slabs, one server; each workstation is a process of its own\n", kPool);
    for (const Rodada& rodada : kRodadas) {
        const int estacoes = rodada.estacoes, porEstacao = rodada.porEstacao;
        std::vector<std::unique_ptr<QProcess>> processos;
        QElapsedTimer relogio;
        relogio.start();
        for (int e = 0; e < estacoes; ++e) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(programa, {"--estacao", banco, QString::number(e + 1), QString::number(porEstacao)});
            processos.push_back(std::move(p));
        }
        std::vector<double> tempos;
        for (auto& p : processos) {
            p->waitForFinished(-1);
            for (const QByteArray& l : p->readAllStandardOutput().split('\n')) {
                const QList<QByteArray> c = l.split('\t');
                if (c.value(0) == "T") tempos.push_back(c.value(1).toDouble());
                if (c.value(0) != "R") continue;
                const int n = c.value(1).toInt();
                const QString chave = QString::fromUtf8(c.value(2)) + "\t" + QString::fromUtf8(c.value(3));
                total[chave] += n;
                tentativas += n;
                if (chave.contains("CAIXA BRUTA")) brutas += n;
                if (chave.contains(kSemMudanca)) semMudanca += n;
            }
        }
        const double segundos = static_cast<double>(relogio.elapsed()) / 1000.0;
        const QStringList v = violacoes(*db);
        violadas += static_cast<int>(v.size());
        std::printf("%d workstations: %d attempts in %.1f s; save median %.1f ms, p95 %.1f ms (%zu saves); "
                    "violations %lld%s%s\n",
                    estacoes, estacoes * porEstacao, segundos, percentil(tempos, 0.5), percentil(tempos, 0.95),
                    tempos.size(), static_cast<long long>(v.size()), v.isEmpty() ? "" : ": ",
                    v.join("; ").toUtf8().constData());
        std::fflush(stdout);
    }
    std::printf("\nattempts by kind and outcome (%d in all):\n", tentativas);
    for (auto it = total.cbegin(); it != total.cend(); ++it)
        std::printf("%7d  %s\n", it.value(), QString(it.key()).replace('\t', "  ").toUtf8().constData());
    // Each kind of attempt went through at least once: one that was always
    // refused timed nothing it claims.
    QStringList nuncaGravados;
    for (const char* tipo : kTipos)
        if (total.value(QString::fromLatin1(tipo) + "\tok") == 0) nuncaGravados << QString::fromLatin1(tipo);
    std::printf("\ninvariant violations: %d\nraw boxes: %d\nrefusals of documents nobody changed: %d\n"
                "kinds never saved: %s\n",
                violadas, brutas, semMudanca, nuncaGravados.isEmpty() ? "none" : qPrintable(nuncaGravados.join(", ")));
    std::fflush(stdout);
    db->dropDatabase();
    // A refusal is what a lost race should give; a server's own message
    // shown to the staff, a broken invariant, a refusal no race explains or
    // a kind never saved is a fault.
    if (violadas || brutas || semMudanca || !nuncaGravados.isEmpty())
        bench::falha(QStringLiteral("%1 violações de invariantes, %2 caixas brutas, %3 recusas de documentos que "
                                    "ninguém mudou; nunca gravados: %4")
                         .arg(violadas)
                         .arg(brutas)
                         .arg(semMudanca)
                         .arg(nuncaGravados.isEmpty() ? QStringLiteral("nenhum") : nuncaGravados.join(", ")));
    return 0;
}

}  // namespace

ZUV_BANCADA(estacoes)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--estacao")) return estacao(args);
    return coordena(bench::atalho("estacoes"));
}
