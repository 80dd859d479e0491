// Slab entry by number in the slab quote window over 100,000 slabs: the
// median time from leaving the slab-number field to the new row in the
// grid (duplicate check, slab lookup, product, pricing, work row written
// and committed, list reloaded), beside isql-fb looking the same slab up.
//
// Then the product and service window with 100,000 products: a quote of
// 500 lines loaded through "&Consultar" (the order search chooses it and
// closes; work rows, header, receivables, list), beside isql-fb running the
// statements the window runs, over the same rows; and one item confirmed into the
// altered quote of 500 lines and into one of 50, beside the statements a
// confirm makes (product and settings read, work row written, list read
// back for the grid and for the totals).
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/U_Consped.h"
#include "sales/RecebedorProduto.h"
#include "sales/U_Vendas.h"
#include "sales/U_Vendasd.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

const int kSlabs = bench::vezes(100000);
const int kProdutos = bench::vezes(100000);
const int kRuns = bench::rodadas(21);
// The slab the raw side enters by number, and where the numbers the window
// enters start (each run 37 further): within the stock at any size.
const int kChapaDoLadoPuro = bench::vezes(54321);
const int kPrimeiraEntrada = bench::vezes(50000);

// Modal windows run a script instead of waiting for a user.
struct Roteiro : kit::ui::ModalHost {
    std::function<int(kit::ui::Form&)> script;
    int exec(kit::ui::Form& f) override
    {
        f.beginModal(false);
        f.runShow();
        int r = kit::ui::mrCancel;
        if (!f.modalEnded() && script) r = script(f);
        if (!f.modalEnded()) f.endModal(r == kit::ui::mrNone ? kit::ui::mrCancel : r);
        return f.modalResult();
    }
};

// A quote `codigo` of `linhas` resale lines, with a down payment and two instalments.
void orcamento(bench::ScratchDb& s, int codigo, int linhas)
{
    s.exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, TIPO_V, CODCLI, NOMCLI, DATA, VENDEDOR, REP_COM, VALOR) "
                          "values (%1, '1', '1', '5', 'CONSTRUTORA ALFA', cast('TODAY' as timestamp), 'BENCH', 'BENCH', "
                          "%2)")
               .arg(codigo)
               .arg(linhas * 10));
    s.exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %2) do begin "
                          "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, UN, "
                          "PRECO_UNIT, PRECO_VISTA, TOTAL_VISTA, TIPO_ITEM) values (%1 * 1000 + :i, %1, "
                          "mod(:i, %3) + 1, 'PRODUTO ' || (mod(:i, %3) + 1), 1, 'UN', 10, 10, 10, '2'); "
                          "i = i + 1; end end")
               .arg(codigo)
               .arg(linhas)
               .arg(kProdutos));
    for (int sequ = 0; sequ <= 2; ++sequ)
        s.exec(QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, SEQU, PARCELA, DTVEN, VALOR_PA, VALOR_PG) "
                              "values (%1, %2, %3, %3, cast('TODAY' as timestamp) + 30 * %3, %4, 0)")
                   .arg(codigo * 10 + sequ)
                   .arg(codigo)
                   .arg(sequ)
                   .arg(linhas * 10 / 3.0));
}

}  // namespace

ZUV_BANCADA(vendas)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d slabs: %.0f ms\n", kSlabs, bench::timeMs([&] { bench::fillSlabs(s, kSlabs); }));
    s.exec("update CHAPA set NUMERO = lpad(CODIGO, 9, '0'), STATUS = '0', MOEDA = 'Dolar'");
    s.exec("insert into DOLAR (CODIGO, DATA, VALOR) values (1, '2026-01-01', 5)");
    std::printf("filling %d products and two quotes: %.0f ms\n", kProdutos, bench::timeMs([&] {
        s.exec(QStringLiteral("execute block as declare i integer = %1; begin while (i <= %2) do begin "
                              "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, VL_VENDA, SALDO_M2) values "
                              "(:i, 'PRODUTO ' || :i, '2', 'UN', 10, 100000); i = i + 1; end end")
                   .arg(51)
                   .arg(kProdutos));
        s.exec("update PRODUTOS set SALDO_M2 = 100000 where CODIGO <= 50");
        s.exec("insert into CLIENTES (CLI_NUMERO, CLI_NOME) values (5, 'CONSTRUTORA ALFA')");
        s.exec("insert into FUNCIONARIOS (CODIGO, NOME, SETOR) values (1, 'BENCH', '1')");
        s.exec("update PARAM set CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', VERRT = '1', "
               "VERCOMISSAO = '1', IPI = 0");
        orcamento(s, 1, 500);
        orcamento(s, 2, 50);
        // Other users' work rows, 500 and 50, for the raw statements of a
        // confirm into each quote.
        for (const auto& [outro, linhas] : {std::pair{9, 500}, std::pair{10, 50}, std::pair{11, 15}})
            s.exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %2) do begin "
                                  "insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA) "
                                  "values (gen_id(GEN_X_MOVITEMP_ID, 1), %1, '8', 'PRODUTO 8', 1, 10); i = i + 1; "
                                  "end end")
                       .arg(outro)
                       .arg(linhas));
    }));
    std::fflush(stdout);

    int codpro = 0;
    {
        kit::db::Transaction t(&s.db());
        kit::db::Query q(&s.db(), &t);
        q.setSql("select CODPRO from CHAPA where NUMERO = :N");
        q.setParam("N", QString::number(kChapaDoLadoPuro).rightJustified(9, QLatin1Char('0')));
        q.open();
        codpro = q.field(0).asInt();
    }
    s.db().close();
    // The statements an entry by number runs, in its order, over as many
    // rows (another user's list, as long as the window's): the slab looked
    // for in the list, read, its product read, the row written with the
    // number it draws, and the list read back for the grid.
    const QString numero = "'" + QString::number(kChapaDoLadoPuro).rightJustified(9, QLatin1Char('0')) + "'";
    const double raw = bench::isqlMedianMs(
        s.path(),
        QStringList{
            "select count(*) from X_MOVITEMP where USUARIO = 11 and N_FABRICANTE = " + numero,
            "select STATUS, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_VENDA, MOEDA, VL_CUSTO, CODPRO, NLOTE from CHAPA "
            "where NUMERO = " + numero,
            "select CODIGO, FRETE, PERDA, CUSTO_PRODUCAO, CUSTO_FIXO, CUSTO_INSUMOS, GANHO_LIQ, VL_VENDA from PRODUTOS "
            "where CODIGO = " + QString::number(codpro),
            "insert into X_MOVITEMP (COD1, USUARIO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, COMPRIMENTO, "
            "LARGURA, PRECO_UNIT, TOTAL_VISTA, UN, UM, LINHA) values (gen_id(GEN_X_MOVITEMP_ID, 1), 11, " + numero +
                ", '1', 'CHAPA', 1, 5.6, 2.8, 2, 100, 560, 'M2', 'M2', '1') returning COD1",
            "commit",
            "select * from X_MOVITEMP where USUARIO = 11 order by AMBIENTE, JUNTA, COD1",
        }.join("; "),
        kRuns);
    // The statements the window runs for it, in its order, over the same rows:
    // the user's list emptied; the search's lists and the newest page of
    // quotes, the items grid of the last quote and then of the one chosen
    // (a grid reads its first page, 256 rows); the items copied into work
    // rows and counted; the header checked against them; the receivables
    // written as the plan; the list read back for its grid.
    const QString colunasItem =
        "COD_PRODUTO, TIPO, DATA, VENDEDOR, CODCLI, N_FABRICANTE, DESCRICAO, DESCRICAO1, MARCA, QTDE, QTDE_M2, "
        "QTDE_E, QTDE_M2_E, UM, ICMS, TOTAL_ICMS, PRECO_UNIT, TOTAL_PRAZO, PRECO_VISTA, PRECO_PRAZO, DESCONTO, "
        "TOTAL_VISTA, COMPRIMENTO, LARGURA, AMBIENTE, MAODEOBRA, GRUPO, GL, PR_FRETE, PR_ICMS_D, "
        "PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, I_VENDAS, UN, "
        "COMPRIMENTO_E, LARGURA_E, JUNTA, ITEM_SERV";
    const double rawCarga = bench::isqlMedianMs(
        s.path(),
        QStringList{
            "delete from X_MOVITEMP where USUARIO = 8",
            "delete from X_PARCETEMP where USUARIO = 8",
            "commit",
            "select first 256 * from X_MOVITEMP where USUARIO = 8 order by AMBIENTE, JUNTA, COD1",
            "select * from FUNCIONARIOS where SETOR = '1' and SETOR = '1' order by NOME",
            "select * from ARQUITETO",
            "select * from (select first 200 * from MOVIMENTO where TIPO = '1' and ID is null order by CODIGO desc) "
            "order by CODIGO",
            "select first 256 * from MOVIMENTO1 where N_VENDAS = 2 order by N_VENDAS, I_VENDAS",
            "select first 256 * from MOVIMENTO1 where N_VENDAS = 1 order by N_VENDAS, I_VENDAS",
            "insert into X_MOVITEMP (COD1, " + colunasItem + ", TIPO_ITEM, LINHA, USUARIO) select "
            "gen_id(GEN_X_MOVITEMP_ID, 1), " + colunasItem + ", OS, TIPO_ITEM, 8 from MOVIMENTO1 "
            "where N_VENDAS = 1 order by N_VENDAS, I_VENDAS",
            "select count(*) as ITENS, sum(TOTAL_VISTA) as TOTAL from MOVIMENTO1 where N_VENDAS = 1",
            "commit",
            "select M.*, cast(M.RDB$RECORD_VERSION as double precision) as VERSAO_LIDA, "
            "(select count(*) from MOVIMENTO1 I where I.N_VENDAS = M.CODIGO) as ITENS_GUARDADOS, "
            "(select count(distinct X.I_VENDAS) from X_MOVITEMP X join MOVIMENTO1 I on I.I_VENDAS = X.I_VENDAS "
            "where X.USUARIO = 8 and I.N_VENDAS + 0 = M.CODIGO) as ITENS_NA_LISTA, "
            "(select count(*) from X_MOVITEMP X where X.USUARIO = 8) as LINHAS_DA_LISTA "
            "from MOVIMENTO M where M.CODIGO = 1 and M.ID is null",
            "select SEQU, DTVEN, VALOR_PA from CONTASR where C_VENDA = 1 and (SEQU is null or SEQU <> 99) "
            "order by SEQU",
            "delete from X_PARCETEMP where USUARIO = 8",
            "insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, USUARIO) values "
            "(gen_id(GEN_X_PARCETEMP_ID, 1), '1', cast('TODAY' as timestamp) + 30, 1666.67, 8)",
            "insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, USUARIO) values "
            "(gen_id(GEN_X_PARCETEMP_ID, 1), '2', cast('TODAY' as timestamp) + 60, 1666.67, 8)",
            "commit",
            "select first 256 * from X_MOVITEMP where USUARIO = 8 order by AMBIENTE, JUNTA, COD1",
        }.join("; "),
        kRuns);
    // A confirm's statements: the product and the settings it is priced
    // with, the row written and committed, the list read back for its grid
    // (every row: the totals and the commission are worked out from them,
    // looking the items' products and settings up).
    auto rawConfirma = [&](int outro) {
        return bench::isqlMedianMs(
            s.path(),
            QStringList{
                "select * from PRODUTOS where CODIGO = 60",
                "select IND_SER, CONTROLE from PARAM",
                "select CODIGO, UM, INDICE from SERVICO where CODIGO = 0",
                "select * from PRODUTOS where CODIGO = 60",
                "select CONTROLE, CL, RT, IND_SER, ACRESCIMO from PARAM",
                "insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA) values "
                "(gen_id(GEN_X_MOVITEMP_ID, 1), " + QString::number(outro) + ", '8', 'PRODUTO 8', 1, 10) returning COD1",
                "commit",
                "select * from X_MOVITEMP where USUARIO = " + QString::number(outro) + " order by AMBIENTE, JUNTA, COD1",
                "select VL_VENDA, CUSTO, PERDA, COMISSAO1, DESCRICAO from PRODUTOS where CODIGO = 8",
                "select RT, CL, IND_SER, IPI, OSI, CONTROLE, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5, "
                "REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM",
            }.join("; "),
            kRuns);
    };
    const double rawConfirma500 = rawConfirma(9);
    const double rawConfirma50 = rawConfirma(10);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::Sessao& sessao = data::sessao();
    sessao.logado = true;
    sessao.usuario.codigo = "00001";
    sessao.usuario.numero = 1;
    sessao.usuario.nome = "BENCH";
    sessao.usuario.master = true;

    auto* w = new TF_Vendasd();
    F_Vendasd = w;
    w->runShow();
    w->Edit10->setEnabled(true);
    int proximo = kPrimeiraEntrada;
    int linhas = 0;
    // Each entry writes its slab's work row and nothing else, as each
    // confirm below writes its item's.
    const bench::Medida ms = bench::medeEscrita(DM->IBDatabase1, "entrada de chapa pelo número", kRuns,
                                                 bench::Mudancas{1, 0, 0}, [&] {
        w->Edit10->setText(QString::number(proximo += 37));
        w->Edit10Exit();
        linhas = w->DBGrid1->rowCount();
    });
    std::printf("rows in the grid: %d\n", linhas);
    bench::printVs("slab entry by number, Enter to the row in the grid", ms, raw);

    delete w;
    F_Vendasd = nullptr;

    // --- The product and service window -------------------------------------------
    sessao.usuario.libera = QString(200, 'S');
    Roteiro roteiro;
    kit::ui::setModalHost(&roteiro);
    bench::semMensagens("a entrada de chapas");
    int escolhido = 1;
    roteiro.script = [&](kit::ui::Form& f) {
        auto& pesquisa = dynamic_cast<TF_Consped&>(f);
        pesquisa.Qy_Movimento.locate("CODIGO", escolhido);
        return kit::ui::mrCancel;
    };
    AbrePesquisaPedidos = [](QWidget* dono) { kit::ui::runModal<TF_Consped>(dono, F_Consped); };
    AbrePesquisaProdutos = [](QWidget* dono) { dynamic_cast<sales::RecebedorProduto&>(*dono).recebeProduto("60", 0); };

    auto* v = new TF_Vendas();
    F_Vendas = v;
    v->runShow();
    size_t carregadas = 0;
    // The rows counted after the runs: reading the list back is the
    // benchmark's check, not the window's step.
    const double carga = bench::medianMs(kRuns, [&] { v->BitBtn5Click(); });
    carregadas = v->itens().size();
    std::printf("lines loaded: %zu\n", carregadas);
    bench::semMensagens("&Consultar");
    if (carregadas != 500) bench::falha(QStringLiteral("&Consultar carregou %1 linhas, não 500").arg(carregadas));
    bench::printVs("loading a quote of 500 lines through &Consultar", carga, rawCarga);

    for (int codigo : {2, 1}) {
        escolhido = codigo;
        v->BitBtn5Click();
        v->BitBtn4Click();
        const size_t antes = v->itens().size();
        const bench::Medida confirma =
            bench::medeEscrita(DM->IBDatabase1, "confirmar um item", kRuns, bench::Mudancas{1, 0, 0}, [&] {
                v->cmdNovoClick();
                // The quantity typed, as the user enters the field and leaves it.
                QFocusEvent entra(QEvent::FocusIn);
                QApplication::sendEvent(v->RealEdit1, &entra);
                v->RealEdit1->setValue(1);
                v->RealEdit1Exit();
                kit::ui::guard([&] { v->BitBtn13Click(); }, v);
            });
        std::printf("lines before and after the confirms: %zu, %zu\n", antes, v->itens().size());
        if (v->itens().size() != antes + kRuns)
            bench::falha(QStringLiteral("confirmar: %1 linhas antes, %2 depois de %3 confirmações")
                             .arg(antes)
                             .arg(v->itens().size())
                             .arg(kRuns));
        bench::printVs(codigo == 1 ? "confirming one item into 500 lines" : "confirming one item into 50 lines",
                       confirma, codigo == 1 ? rawConfirma500 : rawConfirma50);
        v->BitBtn7Click();
    }

    delete v;
    F_Vendas = nullptr;
    AbrePesquisaPedidos = {};
    AbrePesquisaProdutos = {};
    kit::ui::setModalHost(nullptr);
    delete DM;
    DM = nullptr;
    return 0;
}
