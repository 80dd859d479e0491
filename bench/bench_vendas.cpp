// Slab entry by number in the slab quote window over 100,000 slabs: the
// median time from leaving the slab-number field to the new row in the
// grid (duplicate check, slab lookup, product, pricing, work row written
// and committed, list reloaded), beside isql-fb looking the same slab up.
//
// Then the product and service window with 100,000 products: a quote of
// 500 lines loaded through "&Consultar" (the order search chooses it and
// closes; work rows, header, receivables, list), beside isql-fb reading the
// same rows and writing the work rows; and one item confirmed into the
// altered quote of 500 lines and into one of 50, beside the statements a
// confirm makes (product read, work row written, list read back).
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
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

namespace {

const int kSlabs = bench::vezes(100000);
const int kProdutos = bench::vezes(100000);
constexpr int kRuns = 21;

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
        // Another user's 500 work rows, for the raw statements of a confirm.
        s.exec("execute block as declare i integer = 1; begin while (i <= 500) do begin "
               "insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA) values "
               "(gen_id(GEN_X_MOVITEMP_ID, 1), 9, '8', 'PRODUTO 8', 1, 10); i = i + 1; end end");
    }));
    std::fflush(stdout);

    s.db().close();
    const double raw = bench::isqlMedianMs(s.path(), "select * from CHAPA where NUMERO = '000054321'", kRuns);
    const double rawCarga = bench::isqlMedianMs(
        s.path(),
        "select * from MOVIMENTO where TIPO = '1' and ID is null order by CODIGO; "
        "delete from X_MOVITEMP where USUARIO = 8; "
        "insert into X_MOVITEMP (COD1, USUARIO, I_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, UN, PRECO_UNIT, "
        "PRECO_VISTA, TOTAL_VISTA, LINHA, TIPO_ITEM) select gen_id(GEN_X_MOVITEMP_ID, 1), 8, I_VENDAS, COD_PRODUTO, "
        "DESCRICAO, QTDE, UN, PRECO_UNIT, PRECO_VISTA, TOTAL_VISTA, TIPO_ITEM, OS from MOVIMENTO1 where N_VENDAS = 1; "
        "select * from MOVIMENTO where CODIGO = 1; select * from CONTASR where C_VENDA = 1 order by SEQU; "
        "select * from X_MOVITEMP where USUARIO = 8 order by AMBIENTE, JUNTA, COD1; commit",
        kRuns);
    const double rawConfirma = bench::isqlMedianMs(
        s.path(),
        "select * from PRODUTOS where CODIGO = 60; "
        "insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA) values "
        "(gen_id(GEN_X_MOVITEMP_ID, 1), 9, '8', 'PRODUTO 8', 1, 10); commit; "
        "select * from X_MOVITEMP where USUARIO = 9 order by AMBIENTE, JUNTA, COD1",
        kRuns);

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
    int proximo = 50000;
    int linhas = 0;
    const double ms = bench::medianMs(kRuns, [&] {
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
    const double carga = bench::medianMs(kRuns, [&] {
        v->BitBtn5Click();
        carregadas = v->itens().size();
    });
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
            bench::medeEscrita(DM->IBDatabase1, "confirmar um item", kRuns, [&] {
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
                       confirma, rawConfirma);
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
