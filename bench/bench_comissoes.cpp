// The commission reports over 100,000 seller commission rows, 100,000
// architect commission rows and 30,000 orders: the seller's and the
// architect's commission report, the orders sold per seller, the seller's
// statement and the architects' payable list gathered, each beside the same
// selects run raw through isql-fb (through one attachment, its start left out); and
// the commission printouts with their chart laid out over growing numbers
// of lines, read as the pages are, their time per page; and each printout's
// peak memory over four years, and the peak memory of the orders sold per
// seller over four years, of the list of every client, of the statement
// of the seller with the most rows, of the address labels of every
// client from the mailing list and of those of one month's birthdays, each
// in a process of its own.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "kit/report/Document.h"
#include "kit/ui/Estilo.h"
#include "reports/Comissoes.h"
#include "reports/ExtratoComissao.h"
#include "reports/U_Relarqui1.h"
#include "reports/U_Relcomi1.h"
#include "reports/U_Relextraven1.h"
#include "kit/report/Preview.h"
#include "registries/U_Mdireta1.h"
#include "registries/U_Relcli.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kComissoes = bench::vezes(100000);
const int kComiarq = bench::vezes(100000);
const int kPedidos = bench::vezes(30000);
const int kClientes = bench::vezes(10000);
// The clients born in March once their birth dates are written.
const int kAniversariantes = (kClientes + 9) / 12;
constexpr int kVendedores = 40;
constexpr int kArquitetos = 20;
const int kRuns = bench::rodadas(5);
constexpr int kUsuario = 1;

// Rows spread over four years from 01/01/2023: sellers (sector "1"),
// architects, 10,000 clients (one in twelve born in March), orders; commission rows of every seller and
// architect, one in ten a debit (TIPO "0"), two in three paid.
void povoa(bench::ScratchDb& s)
{
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into FUNCIONARIOS (CODIGO, NOME, SETOR) values (:i, 'VENDEDOR ' || :i, '1'); "
                   "i = i + 1; end end")
               .arg(kVendedores));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into ARQUITETO (CODIGO, DESCRICAO) values (:i, 'ARQUITETO ' || :i); i = i + 1; end end")
               .arg(kArquitetos));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CLIENTES (CLI_NUMERO, CLI_NOME, CLI_CPF, CLI_DATA_NASC) values (:i, 'CLIENTE ' || :i, "
                   "'111.222.333-96', dateadd(mod(:i, 12) month to cast('01.01.1980' as timestamp))); i = i + 1; end end")
               .arg(kClientes));
    // Integer variables: in dialect 1 an expression such as mod(i, 40) + 1
    // would turn into "10.000" as text.
    s.exec(QString("execute block as declare i integer = 1; declare c integer; declare v integer; declare a integer; "
                   "begin while (i <= %1) do begin c = mod(i, %4) + 1; v = mod(i, %2) + 1; a = mod(i, %3) + 1; "
                   "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, ARQUITETO, VALOR) values (:i, "
                   "'2', dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), cast(:c as varchar(7)), "
                   "'CLIENTE', 'VENDEDOR ' || :v, 'ARQUITETO ' || :a, 1000 + mod(:i, 9000)); i = i + 1; end end")
               .arg(kPedidos)
               .arg(kVendedores)
               .arg(kArquitetos)
               .arg(kClientes));
    const auto comissoes = [&](const char* tabela, int linhas, int pessoas, const char* nome) {
        s.exec(QString("execute block as declare i integer = 1; declare p integer; declare v integer; declare c "
                       "integer; begin while (i <= %1) do begin p = mod(i, %3) + 1; v = mod(i, %5) + 1; c = mod(i, 500); "
                       "insert into %2 (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, CODVEN, VENDEDOR, "
                       "VALOR, ARQUITETO, COMISSAO_ARQ, DATA_PGTO, HIST_PGTO, DATA_VENCIMENTO) values (:i, :i, :v, "
                       "case when mod(:i, 10) = 0 then '0' else '1' end, '1', 'CLIENTE ' || :c, "
                       "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), cast(:p as varchar(7)), "
                       "'%4 ' || :p, 500 + mod(:i, 500), 'ARQUITETO', 10 + mod(:i, 90), case when mod(:i, 3) > 0 then "
                       "dateadd(mod(:i, 1460) + 30 day to cast('01.01.2023' as timestamp)) end, case when mod(:i, 3) > 0 "
                       "then '1' else '0' end, dateadd(mod(:i, 1460) + 30 day to cast('01.01.2023' as timestamp))); "
                       "i = i + 1; end end")
                   .arg(linhas)
                   .arg(tabela)
                   .arg(pessoas)
                   .arg(nome)
                   .arg(kPedidos));
    };
    comissoes("COMISSOES", kComissoes, kVendedores, "VENDEDOR");
    comissoes("COMIARQ", kComiarq, kArquitetos, "ARQUITETO");
    s.exec("update PARAM set CM_VENDEDOR = '1'");
}

// What each commission printout reads, as the raw selects of the same
// rows: the persons, the chart's amounts, then each person's rows of the
// quarter.
QString comissoesDoTrimestre(const char* pessoas, const char* tabela, const char* data, int quantas)
{
    QString r = QString(pessoas) + ";\nselect VENDEDOR, TOTAL_VISTA from X_MOVPRAZO1 where USUARIO = 1 order by COD1;\n";
    for (int p = 1; p <= quantas; ++p)
        r += QString("select CODVEN, DATA, NOMCLI, COMISSAO_ARQ, C_VENDA, ARQUITETO, VALOR from %1 where CODVEN = '%3' "
                     "and %2 >= '01.01.2024' and %2 < '01.04.2024' and TIPO <> '0' order by DATA, CODIGO;\n")
                 .arg(tabela, data)
                 .arg(p);
    return r;
}
const QString kComissaoVendedor = comissoesDoTrimestre(
    "select CODIGO, NOME from FUNCIONARIOS where SETOR = '1' order by NOME", "COMISSOES", "DATA", kVendedores);
const QString kComissaoArquiteto = comissoesDoTrimestre("select CODIGO, DESCRICAO from ARQUITETO order by DESCRICAO",
                                                        "COMIARQ", "DATA_PGTO", kArquitetos);
// The orders of the quarter that are sales, each with its client found by
// the number its code holds, as the program reads them.
const QString kClienteDoPedido =
    "(select first 1 c.CLI_NOME from CLIENTES c where c.CLI_NUMERO = iif(trim(m.CODCLI) similar to '[-]?[0-9]{1,9}', "
    "cast(trim(m.CODCLI) as integer), null) and cast(c.CLI_NUMERO as varchar(20)) = trim(m.CODCLI))";
const QString kPedidosDoTrimestre =
    "from MOVIMENTO m where m.DATA >= '01.01.2024' and m.DATA < '01.04.2024' and m.TIPO = '2' and (m.ID is distinct "
    "from '1' or coalesce(m.TIPO_V, '') in ('1', '2'))";
const QString kPedidosSql =
    "select m.CODIGO, m.DATA, m.VENDEDOR, m.VALOR, " + kClienteDoPedido + " " + kPedidosDoTrimestre + " order by m.CODIGO";
// The same orders written into the user's work rows, as one raw script.
const QString kPedidosGravadosSql =
    "delete from X_MOVITEMP1 where USUARIO = 1;\n"
    "delete from X_MOVPRAZO1 where USUARIO = 1;\n"
    "insert into X_MOVPRAZO1 (COD1, VENDEDOR, TOTAL_VISTA, USUARIO) select gen_id(GEN_X_MOVPRAZO1_ID, 1), VENDEDOR, "
    "T, 1 from (select m.VENDEDOR, sum(m.VALOR) as T " + kPedidosDoTrimestre + " group by m.VENDEDOR);\n"
    "insert into X_MOVITEMP1 (COD1, DESCRICAO, N_VENDAS, DATA, VENDEDOR, TOTAL_VISTA, USUARIO) select "
    "gen_id(GEN_X_MOVITEMP1_ID, 1), " + kClienteDoPedido + ", m.CODIGO, m.DATA, m.VENDEDOR, m.VALOR, 1 " +
    kPedidosDoTrimestre + " order by m.CODIGO;\n"
    "commit;";
const char* kExtratoSql =
    "select first 1 CM_VENDEDOR from PARAM;\n"
    "select coalesce(sum(case when TIPO = '0' then -COMISSAO_ARQ else COMISSAO_ARQ end), 0) from COMISSOES where "
    "CODVEN = '7' and DATA_PGTO > '01.01.1900' and DATA_PGTO < '01.01.2024';\n"
    "select DATA_PGTO, C_VENDA, NOMCLI, TIPO, COMISSAO_ARQ from COMISSOES where CODVEN = '7' and DATA_PGTO >= "
    "'01.01.2024' and DATA_PGTO < '01.01.2025' order by DATA_PGTO, CODIGO;\n"
    "select DATA_VENCIMENTO, C_VENDA, NOMCLI, COMISSAO_ARQ from COMISSOES where CODVEN = '7' and (HIST_PGTO is null "
    "or HIST_PGTO <> '1') and TIPO <> '0' order by DATA_VENCIMENTO, CODIGO;\n"
    "select DATA_PGTO, C_VENDA, NOMCLI, COMISSAO_ARQ from COMISSOES where CODVEN = '7' and DATA_PGTO >= '01.01.2025' "
    "and COMISSAO_ARQ <> 0 and TIPO <> '0' order by DATA_PGTO, CODIGO";
const char* kRtSql =
    "select CODVEN, VENDEDOR, TIPO, COMISSAO_ARQ from COMIARQ where DATA >= '01.01.1900' and DATA < '01.01.2025' "
    "and COMISSAO_ARQ <> 0 order by CODVEN, CODIGO";

}  // namespace

// The seller's or the architect's commission printout over the four years
// of `banco`, in this process alone: gathered, laid out and printed. Prints
// the peak memory (KiB) before and after, and the pages.
int memoriaDoImpresso(const QString& banco, bool arquitetos)
{
    reports::OpcoesComissao o;
    o.de = QDate(2023, 1, 1);
    o.ate = QDate(2026, 12, 31);
    if (arquitetos) {
        o.quem = reports::Quem::Arquiteto;
        o.liquida = true;
    }
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        const reports::DadosComissao dados = reports::reuneComissoes(tr, kUsuario, o);
        if (arquitetos) {
            TF_Relarqui1 r(tr, dados);
            return bench::imprimeRelatorio(r.QuickRep1, pdf);
        }
        TF_Relcomi1 r(tr, dados);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

// The orders sold per seller over the four years of `banco`, every seller,
// in this process alone, as the window runs it: "Processar" gathers the
// orders and writes the user's rows, "Imprimir" (orders, not commissions)
// reads them back and lays the printout out, which is printed. Prints the
// peak memory (KiB) before and after, and the pages.
int memoriaDosPedidos(const QString& banco)
{
    const QDate de(2023, 1, 1), ate(2026, 12, 31);
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        {
            const auto pedidos = reports::pedidosDoPeriodo(tr, de, ate);
            reports::gravaVendas(tr, kUsuario, reports::vendidoPorVendedor(pedidos), pedidos);
        }
        const auto dados = reports::reunePedidos(tr, kUsuario, de, ate, std::nullopt);
        TF_Relcomi2 r(tr, dados);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

// The list of every client of `banco` in alphabetical order, in this
// process alone, as its window's "Imprimir" does it: the window's query of
// the whole registry, the list laid out, previewed and printed. Prints the
// peak memory (KiB) before and after, and the pages.
int memoriaDosClientes(const QString& banco)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        // The window reads through a transaction of its own; the one handed
        // here is only rolled back after.
        tr.start();
        bench::PreviewQueImprime previa(pdf);
        TF_Relcli w;
        w.BitBtn1Click();
        return previa.paginas;
    });
}

// The address labels of every client of `banco`, in this process alone, as
// the mailing window makes them: the clients chosen, each of their rows
// picked into the user's list one after the other (the widest list the
// window takes: "Processar" only picks the birthdays of one month), then
// "Etiquetas" and "Imprimir", whose labels are previewed and printed; the
// window stays open to the end. Prints the peak memory (KiB) before and
// after, and the pages.
int memoriaDasEtiquetas(const QString& banco, bool aniversariantes)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        // The window writes and reads through a transaction of its own; the
        // one handed here is only rolled back after.
        tr.start();
        data::sessao().usuario.numero = kUsuario;
        TF_Mdireta1 w;
        w.runShow();
        w.RadioButton1->click();
        if (aniversariantes) {
            w.Edit8->setText("01");
            w.Edit9->setText("31");
            w.Edit7->setText("03");
            w.BitBtn3->click();
            if (w.Label12->text().toInt() != kAniversariantes)
                bench::falha(QStringLiteral("etiquetas: %1 de %2 aniversariantes na lista").arg(w.Label12->text()).arg(kAniversariantes));
        } else {
            for (w.tCliente.first(); !w.tCliente.eof(); w.tCliente.next()) w.GradeCadastroDblClick();
            if (w.ContaEtiquetas != kClientes)
                bench::falha(QStringLiteral("etiquetas: %1 de %2 clientes na lista").arg(w.ContaEtiquetas).arg(kClientes));
        }
        bench::semMensagens("etiquetas");
        bench::PreviewQueImprime previa(pdf);
        w.RadioButton5->setChecked(true);
        w.BitBtn1->click();
        bench::semMensagens("etiquetas");
        return previa.paginas;
    });
}

// The statement of the seller with the most commission rows over the four
// years of `banco`, by payment, in this process alone, as the seller
// statement's window prints it: the account gathered, laid out and
// printed. Prints the peak memory (KiB) before and after, and the pages.
int memoriaDoExtrato(const QString& banco)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        reports::OpcoesExtrato o;
        {
            kit::db::Query q(tr.database(), &tr);
            q.setSql("select first 1 CODVEN from COMISSOES group by CODVEN order by count(*) desc, CODVEN");
            q.open();
            o.codigo = q.fields().at(0)->asString().trimmed();
        }
        o.de = QDate(2023, 1, 1);
        o.ate = QDate(2026, 12, 31);
        o.porPagamento = reports::parametroLigado(tr, "CM_VENDEDOR");
        const reports::ExtratoComissao e = reports::reuneExtrato(tr, o);
        TextosExtrato t;
        t.titulo = QStringLiteral("Extrato de Vendedor");
        t.nome = "Vendedor:  VENDEDOR " + o.codigo;
        t.periodo = "Extrato de Movimento do Período de:  01/01/2023 a 31/12/2026";
        TF_Relextraven1 r(e, t);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

ZUV_BANCADA(comissoes)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria"))
        return args[3] == QLatin1String("extrato")   ? memoriaDoExtrato(args[2])
               : args[3] == QLatin1String("clientes")  ? memoriaDosClientes(args[2])
               : args[3] == QLatin1String("pedidos") ? memoriaDosPedidos(args[2])
               : args[3] == QLatin1String("etiquetas") ? memoriaDasEtiquetas(args[2], false)
               : args[3] == QLatin1String("aniversariantes") ? memoriaDasEtiquetas(args[2], true)
                                                     : memoriaDoImpresso(args[2], args[3] == QLatin1String("arquitetos"));

    bench::ScratchDb s;
    std::printf("filling %d seller and %d architect commission rows, %d orders: %.0f ms\n", kComissoes, kComiarq,
                kPedidos, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    const QDate de(2024, 1, 1), ate(2024, 3, 31);
    const auto le = [&](const std::function<void(kit::db::Transaction&)>& f) {
        kit::db::Transaction tr(&s.db());
        f(tr);
        tr.rollback();
    };
    // The bars per seller the commission printout draws: the user's rows of
    // a processed quarter, committed.
    {
        kit::db::Transaction tr(&s.db());
        const auto pedidos = reports::pedidosDoPeriodo(tr, de, ate);
        reports::gravaVendas(tr, kUsuario, reports::vendidoPorVendedor(pedidos), pedidos);
        tr.commit();
    }

    s.db().close();
    const double raw[] = {bench::isqlMedianMs(s.path(), kComissaoVendedor, kRuns),
                          bench::isqlMedianMs(s.path(), kComissaoArquiteto, kRuns),
                          bench::isqlMedianMs(s.path(), kPedidosSql, kRuns),
                          bench::isqlMedianMs(s.path(), kExtratoSql, kRuns),
                          bench::isqlMedianMs(s.path(), kRtSql, kRuns),
                          bench::isqlMedianMs(s.path(), kPedidosGravadosSql, kRuns)};
    s.db().open();

    // The heading and chart gathered, then every person's rows read as the
    // printout reads them.
    int lidas = 0;
    const auto leComissoes = [&](const reports::OpcoesComissao& o) {
        le([&](auto& tr) {
            const reports::DadosComissao dados = reports::reuneComissoes(tr, kUsuario, o);
            QString pessoa;
            reports::ComissoesDaPessoa linhas(tr, dados.opcoes, [&] { return pessoa; });
            lidas = 0;
            for (const auto& p : dados.vendedores) {
                pessoa = p.codigo;
                for (linhas.first(); !linhas.eof(); linhas.next()) ++lidas;
            }
        });
    };
    reports::OpcoesComissao vendedor;
    vendedor.de = de;
    vendedor.ate = ate;
    bench::printVs("seller commission report of one quarter", bench::medianMs(kRuns, [&] { leComissoes(vendedor); }),
                   raw[0]);
    std::printf("(%d rows read)\n", lidas);
    reports::OpcoesComissao arquiteto = vendedor;
    arquiteto.quem = reports::Quem::Arquiteto;
    arquiteto.liquida = true;
    bench::printVs("architect commission report of one quarter, paid",
                   bench::medianMs(kRuns, [&] { leComissoes(arquiteto); }), raw[1]);
    std::printf("(%d rows read)\n", lidas);
    bench::printVs("orders per seller of one quarter, gathered",
                   bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) { reports::vendidoPorVendedor(reports::pedidosDoPeriodo(tr, de, ate)); });
                   }),
                   raw[2]);
    // The rows the raw script writes, counted by the database: a row per
    // seller of the quarter's orders and one per order. The user's rows of
    // the same quarter are there (written above, then by the raw script),
    // and the step deletes them first, as the raw script does; each run is
    // rolled back.
    const bench::Mudancas linhasGravadas = [&] {
        qint64 n = 0;
        le([&](auto& tr) {
            for (const QString& sql : {"select count(*) from (select m.VENDEDOR " + kPedidosDoTrimestre +
                                           " group by m.VENDEDOR)",
                                       "select count(*) " + kPedidosDoTrimestre}) {
                kit::db::Query q(&s.db(), &tr);
                q.setSql(sql);
                q.open();
                n += q.field(0).asInteger();
            }
        });
        return bench::Mudancas{n, 0, n};
    }();
    bench::printVs("orders per seller of one quarter, work rows written",
                   bench::medeEscrita(s.db(), QStringLiteral("pedidos por vendedor gravados"), kRuns, linhasGravadas, [&] {
                       le([&](auto& tr) {
                           const auto pedidos = reports::pedidosDoPeriodo(tr, de, ate);
                           reports::gravaVendas(tr, kUsuario, reports::vendidoPorVendedor(pedidos), pedidos);
                       });
                   }),
                   raw[5]);
    size_t movimentos = 0;
    reports::OpcoesExtrato extrato;
    extrato.codigo = "7";
    extrato.de = QDate(2024, 1, 1);
    extrato.ate = QDate(2024, 12, 31);
    extrato.porPagamento = true;
    bench::printVs("seller statement of one year, by payment",
                   bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) {
                           reports::parametroLigado(tr, "CM_VENDEDOR");
                           movimentos = reports::reuneExtrato(tr, extrato).movimentos.size();
                       });
                   }),
                   raw[3]);
    std::printf("(the statement holds %d rows)\n", int(movimentos));
    bench::printVs("architects' payable list up to a date",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { reports::reuneRtAPagar(tr, QDate(2024, 12, 31), false); }); }),
                   raw[4]);

    // The commission printouts laid out, their rows read as the pages are:
    // the chart a page high on the first page, then the lines of periods
    // from 01/01/2023 growing until they hold about each number of lines.
    data::sessao().empresa["NOME"] = "MARMORARIA";
    const auto linhas = [&](const char* tabela, const char* data, const QDate& de, const QDate& ate) {
        kit::db::Transaction tr(&s.db());
        kit::db::Query q(&s.db(), &tr);
        q.setSql(QString("select count(*) from %1 where %2 >= :DE and %2 < :ATE and TIPO <> '0'").arg(tabela, data));
        q.setParam("DE", de.startOfDay());
        q.setParam("ATE", ate.addDays(1).startOfDay());
        q.open();
        const int n = q.fields().at(0)->asInt();
        tr.rollback();
        return n;
    };
    // Commissions from 01/01/2023, paid 30 days after, over 1,460 days.
    const QDate inicio(2023, 1, 1), pagamento = inicio.addDays(30);
    const int todasVendedores = linhas("COMISSOES", "DATA", inicio, inicio.addDays(1459)),
              todasArquitetos = linhas("COMIARQ", "DATA_PGTO", pagamento, pagamento.addDays(1459));
    std::printf("printouts over %d sellers with %d lines, %d architects with %d lines, in four years\n", kVendedores,
                todasVendedores, kArquitetos, todasArquitetos);
    const auto dispoe = [&](reports::OpcoesComissao o, const char* tabela, const char* data, const QDate& desde,
                            int total, const char* nome) {
        // A small run's few lines fit the smallest period: it lays that one out.
        for (int n : bench::pequena() ? std::vector<int>{2500} : std::vector<int>{2500, 5000, 10000, 20000}) {
            // The rows spread evenly over the 1,460 days.
            o.de = desde;
            o.ate = o.de.addDays(std::max(1, int(1460.0 * n / std::max(total, 1))) - 1);
            int paginas = 0;
            double ms = 0;
            le([&](auto& tr) {
                const reports::DadosComissao dados = reports::reuneComissoes(tr, kUsuario, o);
                const auto gera = [&](auto& relatorio) {
                    ms = bench::medianMs(bench::rodadas(3), [&] { paginas = relatorio.QuickRep1.generate().pageCount(); });
                };
                if (o.quem == reports::Quem::Arquiteto) {
                    TF_Relarqui1 r(tr, dados);
                    gera(r);
                } else {
                    TF_Relcomi1 r(tr, dados);
                    gera(r);
                }
            });
            std::printf("%s commission printout, %d lines: %d pages, %.0f ms, %.2f ms per page\n", nome,
                        linhas(tabela, data, o.de, o.ate), paginas, ms, paginas ? ms / paginas : 0.0);
            std::fflush(stdout);
        }
    };
    dispoe(vendedor, "COMISSOES", "DATA", inicio, todasVendedores, "seller");
    dispoe(arquiteto, "COMIARQ", "DATA_PGTO", pagamento, todasArquitetos, "architect");
    // The orders per seller of the four years laid out, each seller's
    // orders read from the user's rows as the pages are.
    le([&](auto& tr) {
        const auto pedidos = reports::pedidosDoPeriodo(tr, inicio, inicio.addDays(1459));
        reports::gravaVendas(tr, kUsuario, reports::vendidoPorVendedor(pedidos), pedidos);
        const auto dados = reports::reunePedidos(tr, kUsuario, inicio, inicio.addDays(1459), std::nullopt);
        TF_Relcomi2 relatorio(tr, dados);
        int paginas = 0;
        const double ms = bench::medianMs(bench::rodadas(3), [&] { paginas = relatorio.QuickRep1.generate().pageCount(); });
        std::printf("orders per seller printout, %zu orders of %zu sellers: %d pages, %.0f ms, %.2f ms per page\n",
                    pedidos.size(), dados.vendedores.size(), paginas, ms, paginas ? ms / paginas : 0.0);
    });

    // The peak memory of each printout over the four years, each in a
    // process of its own (this one lets the database go first).
    s.db().close();
    bench::picoDaImpressao("comissoes", s.path(), "vendedores", "commission printout of the sellers over four years");
    bench::picoDaImpressao("comissoes", s.path(), "arquitetos", "commission printout of the architects over four years");
    bench::picoDaImpressao("comissoes", s.path(), "pedidos", "orders sold per seller over four years, every seller");
    bench::picoDaImpressao("comissoes", s.path(), "clientes", "list of every client in alphabetical order");
    bench::picoDaImpressao("comissoes", s.path(), "extrato",
                           "statement of the seller with the most rows over four years, by payment");
    // The labels of March's birthdays (one client in twelve), "Processar"
    // passing every client; then those of every client picked one by one.
    bench::picoDaImpressao("comissoes", s.path(), "aniversariantes",
                           "address labels of March's birthdays, every client's registry passed");
    bench::picoDaImpressao("comissoes", s.path(), "etiquetas", "address labels of every client from the mailing list");
    return 0;
}
