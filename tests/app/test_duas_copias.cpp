// One user logged in twice, two copies of the program on the Firebird server
// on loopback (two copies on one computer, or the same user at two
// computers): each copy's work rows are its own. Copy A loads a document
// and alters it; copy B, the same user, loads another one; A's save keeps
// its own document's lines. And every window that fills a work table in
// copy B leaves copy A's rows as they were. Each window is driven through
// its own buttons, the dates typed with real keys.
#include "app/U_Abertura.h"
#include "data/Janelas.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/contas/U_Relan.h"
#include "finance/pagar/U_Relctap.h"
#include "finance/receber/U_Ctarec.h"
#include "finance/relatorios/U_Extcon.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Consped.h"
#include "orders/U_Vendas_rm.h"
#include "registries/U_Mdireta1.h"
#include "reports/U_Relcomi.h"
#include "reports/U_Relexarq.h"
#include "reports/U_Relprodu.h"
#include "reports/U_Relven.h"
#include "reports/U_Relvenda.h"
#include "reports/U_Relvendam.h"
#include "reports/U_Relvenp.h"
#include "sales/U_Vendas.h"
#include "stock/U_Entradad.h"
#include "stock/U_Pesqentrad.h"
#include "stock/U_Relestoqued.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/SegundaCopia.h"
#include "support/TestUi.h"
#include "sales/RegrasDeComissao.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

using kit::test::AppEnv;
using kit::test::SegundaCopia;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

const QString kSenha = QStringLiteral("MARIA1");

// Presses a window's button as a person does: the focus on it, then the
// space bar.
void aperta(QWidget* janela, QPushButton* botao)
{
    ui::NaTela tela(janela);
    tela.clica(botao);
    tela.digita(" ");
}

class DuasCopias : public ::testing::Test {
protected:
    kit::test::NoServidor servidor;
    std::unique_ptr<AppEnv> env;
    kit::report::TestPreviewHost previews;

    void TearDown() override { env.reset(); }

    // The database with the rows `prepara` writes moves to the server; copy
    // A starts on it and MARIA logs in.
    void sobe(const std::function<void(kit::test::TestDb&)>& prepara)
    {
        env = std::make_unique<AppEnv>(AppEnv::Start::Nothing);
        env->seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env->addUser("00001", "MARIA", kSenha, "S", QString(202, 'S'));
        prepara(env->t);
        servidor.abrePrograma(*env, kSenha);
        ASSERT_TRUE(data::sessao().logado);
    }

    // Every row of a select as the server holds it now, each column as text
    // joined by " | ".
    QStringList linhasDe(const QString& sql, const QVariantMap& p = {})
    {
        QStringList r;
        kit::test::numaTransacao(servidor.outra(), sql, p, [&](kit::db::Query& q) {
            for (q.open(); !q.eof(); q.next()) {
                QStringList c;
                for (int i = 0; i < q.fieldCount(); ++i) c << q.field(i).asString();
                r << c.join(QLatin1String(" | "));
            }
        });
        return r;
    }

};

// --- The slab purchase ----------------------------------------------------------

void duasCompras(kit::test::TestDb& t)
{
    linhas::fornecedor(3, "PEDREIRA SUL LTDA").grava(t);
    for (const auto& [codigo, descricao] : {std::pair{7, "GRANITO PRETO"}, {9, "MARMORE BRANCO"}})
        linhas::produto(codigo, descricao).com("LINHA", "1").com("UN", "M2").com("CUSTO", 50).grava(t);
    // Two orders to the supplier: 1 of three black granite slabs, 2 of five
    // white marble ones.
    struct Pedido {
        int codigo, linha, produto;
        const char* descricao;
        double qtde;
    };
    for (const Pedido& p : {Pedido{1, 10, 7, "GRANITO PRETO", 3}, Pedido{2, 20, 9, "MARMORE BRANCO", 5}}) {
        linhas::compra(p.codigo, 3, "PEDREIRA SUL LTDA")
            .com("DATA_ENTRADA", QDate(2024, 3, 10))
            .com("DATA_MOVIMENTO", QDate(2024, 3, 11))
            .com("USUARIO", "MARIA")
            .com("VALOR", p.qtde * 6 * 50)
            .grava(t);
        linhas::itemDeCompra(p.linha, p.codigo, p.produto, p.descricao, p.qtde)
            .com("COD_FOR", 3)
            .com("COMP", 3.0)
            .com("ALTURA", 2.0)
            .com("QTDE_M2", p.qtde * 6)
            .com("VALOR", 50)
            .com("VL_TOTAL", p.qtde * 6 * 50)
            .com("DATA_MOVIMENTO", QDate(2024, 3, 11))
            .grava(t);
    }
}

// "&Pesquisa": the search, on the orders, closed on purchase `codigo`.
void pesquisa(AppEnv& env, TF_Entradad& w, int codigo)
{
    env.seams.modals.once<TF_Pesqentrad>([codigo](TF_Pesqentrad& d) {
        d.RadioButton3->click();
        EXPECT_TRUE(d.Query1.locate("CODIGO", codigo));
        return kit::ui::mrOk;
    });
    w.BitBtn8->click();
}

}  // namespace

// Copy A loads purchase 1 and alters it; copy B, MARIA again, starts and
// loads purchase 2; A saves. Purchase 1 keeps its own line, and so does
// purchase 2.
TEST_F(DuasCopias, APurchaseSavedInOneCopyKeepsItsLinesWhileTheOtherCopyLoadsAnother)
{
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    sobe(duasCompras);
    env->abre("PedidodeComprasChapas1Click", F_Entradad, [&](TF_Entradad& a) {
        pesquisa(*env, a, 1);
        ASSERT_EQ(a.Edit1->text(), "1");
        env->seams.prompts.clearShown();
        a.Bt_Alterar->click();
        env->seams.prompts.expectShown(kAvisoAlteracao);
        ASSERT_EQ(a.ModoGravacao, "2");

        // The second copy starts (its start-up purge runs now) and loads
        // purchase 2 into its own window.
        SegundaCopia b(*env);
        b.login(kSenha);
        ASSERT_NE(b.sessao().copia, data::sessao().copia);
        auto wb = b.abre<TF_Entradad>();
        b.age(F_Entradad, *wb, [&] { pesquisa(*env, *wb, 2); });
        EXPECT_EQ(wb->Edit1->text(), "2");
        EXPECT_EQ(ui::gridColumn(*wb->DBGrid1, 0).size(), 1);

        env->seams.prompts.clearShown();
        ASSERT_TRUE(a.BitBtn6->isEnabled());
        a.BitBtn6->click();   // "&Grava"
        env->seams.prompts.expectNothingShown();
        EXPECT_TRUE(a.ModoGravacao.isEmpty()) << "saved";
        b.fecha(wb);
    });
    EXPECT_EQ(linhasDe("select N_ENTRADA, COD_PRO, PRODUTO, QTDE from ENTRADA1 order by N_ENTRADA, CODIGO"),
              (QStringList{"1 | 7 | GRANITO PRETO | 3.00", "2 | 9 | MARMORE BRANCO | 5.00"}));
    EXPECT_EQ(linhasDe("select CODIGO, VALOR from ENTRADA order by CODIGO"), (QStringList{"1 | 900", "2 | 1500"}));
}

namespace {

// --- The product quote ----------------------------------------------------------

void duasCotacoes(kit::test::TestDb& t)
{
    linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90").grava(t);
    linhas::funcionario(1, "CARLOS").com("SETOR", "1").grava(t);
    linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 250).com("COMISSAO1", 2).grava(t);
    linhas::produto(9, "COLOCACAO").com("LINHA", "3").com("UN", "UN").com("VL_VENDA", 500).com("COMISSAO1", 6).grava(t);
    linhas::produto(10, "PIA DE GRANITO").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 400).com("COMISSAO1", 2).grava(t);
    kit::test::regrasDeComissao(t);
    // Quote 41: two sinks and their fitting, 1.000,00. Quote 42: a sink top,
    // 400,00.
    struct Item {
        int iVendas, nVendas;
        const char *produto, *descricao, *tipo;
        double qtde, preco;
    };
    for (int codigo : {41, 42})
        linhas::documentoDeProdutos(codigo, "1", "5", "CONSTRUTORA ALFA")
            .com("TIPO_V", QVariant())
            .com("VENDEDOR", "CARLOS")
            .com("REP_COM", "CARLOS")
            .com("VALOR", codigo == 41 ? 1000 : 400)
            .com("DATA", QDate(2024, 3, 1).startOfDay())
            .grava(t);
    for (const Item& i : {Item{411, 41, "8", "CUBA INOX", "2", 2, 250}, Item{412, 41, "9", "COLOCACAO", "3", 1, 500},
                          Item{421, 42, "10", "PIA DE GRANITO", "2", 1, 400}})
        linhas::itemDeDocumento(i.iVendas, i.nVendas, i.produto, i.descricao, i.qtde)
            .com("ID", QVariant())
            .com("TIPO_ITEM", i.tipo)
            .com("UN", "UN")
            .com("PRECO_UNIT", i.preco)
            .com("TOTAL_VISTA", i.qtde * i.preco)
            .grava(t);
}

// "&Consultar": the order search, on every document, closed on `codigo` by a
// double click.
void consulta(AppEnv& env, TF_Vendas& w, int codigo)
{
    env.seams.modals.once<TF_Consped>([codigo](TF_Consped& s) {
        s.RadioButton8->click();   // "Todos"
        EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
        emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
        return kit::ui::mrOk;
    });
    w.BitBtn5->click();
    ASSERT_EQ(w.Edit1->text(), QString::number(codigo));
}

}  // namespace

// Copy A finds quote 41 and alters it; copy B, MARIA again, finds quote 42
// in its own window; A saves. Quote 41 keeps its items and its total.
TEST_F(DuasCopias, AProductQuoteSavedInOneCopyKeepsItsItemsWhileTheOtherCopyLoadsAnother)
{
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    sobe(duasCotacoes);
    const auto pesquisaAntes = AbrePesquisaPedidos;
    AbrePesquisaPedidos = [](QWidget* dono) { data::abreJanela("TF_Consped", dono); };
    env->abre("SpeedButton1Click", [&](kit::ui::Form& f) {
        auto& a = dynamic_cast<TF_Vendas&>(f);
        consulta(*env, a, 41);
        EXPECT_EQ(a.tMovitemp.recordCount(), 2);
        a.BitBtn4->click();   // "Al&terar"
        ASSERT_EQ(a.ModoEdicao(), "2");

        SegundaCopia b(*env);
        b.login(kSenha);
        auto wb = b.abre<TF_Vendas>();
        b.age(F_Vendas, *wb, [&] { consulta(*env, *wb, 42); });
        EXPECT_EQ(wb->tMovitemp.recordCount(), 1);

        env->seams.prompts.clearShown();
        env->seams.prompts.answerYes("Confirma a Gravação?");
        aperta(&a, a.BitBtn2);   // "&Gravar"
        EXPECT_EQ(a.ModoEdicao(), "");
        b.fecha(wb);
    });
    AbrePesquisaPedidos = pesquisaAntes;
    EXPECT_EQ(linhasDe("select N_VENDAS, COD_PRODUTO, QTDE, TOTAL_VISTA from MOVIMENTO1 order by N_VENDAS, COD_PRODUTO"),
              (QStringList{"41 | 8 | 2.00 | 500", "41 | 9 | 1.00 | 500", "42 | 10 | 1.00 | 400"}));
    EXPECT_EQ(linhasDe("select CODIGO, VALOR from MOVIMENTO order by CODIGO"), (QStringList{"41 | 1000", "42 | 400"}));
}

namespace {

// --- Every other window that fills work tables ------------------------------------

// A window that fills work tables, opened by copy B from its menu row and
// run as its user runs it, on the screen; the searches it opens on the way
// are closed without a choice.
struct Enche {
    std::string nome;
    QString abridor;
    std::function<void(kit::ui::Form&, ui::NaTela&)> faz;
    QStringList pesquisas = {};
};

// The period typed with real keys from its first date box on.
void digitaPeriodo(ui::NaTela& tela, QWidget* de)
{
    tela.clica(de);
    tela.digita("01032024\r31032024\r");
}

void aperta(ui::NaTela& tela, QPushButton* botao)
{
    tela.clica(botao);
    tela.digita(" ");
}

template <class F>
std::function<void(kit::ui::Form&, ui::NaTela&)> em(std::function<void(F&, ui::NaTela&)> faz)
{
    return [faz](kit::ui::Form& f, ui::NaTela& tela) { faz(static_cast<F&>(f), tela); };
}

const std::vector<Enche>& janelas()
{
    static const std::vector<Enche> t{
        {"DetalhamentoGeralDeVendas", "MovimentodeVendasporProdutos1Click", em<TF_Relvenp>([](TF_Relvenp& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"MovimentoDeSaidas", "VendasporPerodo1Click", em<TF_Relven>([](TF_Relven& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"AnaliticoVendedor", "ComissosVendas1Click", em<TF_Relcomi>([](TF_Relcomi& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"VendasPorGrupo", "MovimentaodeVendas1Click", em<TF_Relvenda>([](TF_Relvenda& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"EstatisticaDeMarketing", "EstatsticadeMarketing1Click", em<TF_Relvendam>([](TF_Relvendam& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"AnaliseDeProducao", "AnalisedeProduo1Click", em<TF_Relprodu>([](TF_Relprodu& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"ExtratoDeArquitetos", "ExtratodeArquiteto1Click", em<TF_Relexarqu>([](TF_Relexarqu& w, ui::NaTela& tela) {
             w.CheckBox1->click();   // "Relação de RT a pagar"
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"ContasAReceber", "PorCliente1Click", em<TF_Ctarec>([](TF_Ctarec& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.bt_Imprimir);
         })},
        {"ContasAPagar", "ContasaPagarePagas1Click", em<TF_Relctap>([](TF_Relctap& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.bt_Imprimir);
         })},
        {"DebitoECredito", "RelaodeDbitoeCrdito1Click", em<TF_Relan>([](TF_Relan& w, ui::NaTela& tela) {
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.BitBtn1);
         })},
        {"FluxoDeCaixa", "ExtratosdeContasCorrentes1Click", em<TF_Extcon>([](TF_Extcon& w, ui::NaTela& tela) {
             w.ck_Fluxo->click();
             digitaPeriodo(tela, w.MaskEdit1);
             aperta(tela, w.bt_Imprimir);
         })},
        {"MalaDireta", "MalaDireta1Click", em<TF_Mdireta1>([](TF_Mdireta1& w, ui::NaTela&) { w.RadioButton2->click(); })},
        {"RelacaoDeChapas", "RelaodeChapas1Click", em<TF_Relestoqued>([](TF_Relestoqued& w, ui::NaTela& tela) {
             w.CheckBox3->click();   // every product
             aperta(tela, w.BitBtn1);
         })},
        {"OrdemDeEntrega", "SpeedButton8Click",
         em<TF_Vendas_rm>([](TF_Vendas_rm& w, ui::NaTela& tela) { aperta(tela, w.bt_consulta); }), {"TF_Consped_rm"}},
        {"CompraDeChapas", "PedidodeComprasChapas1Click",
         em<TF_Entradad>([](TF_Entradad& w, ui::NaTela& tela) { aperta(tela, w.BitBtn8); }), {"TF_Pesqentrad"}},
        {"OrcamentoDeProdutos", "SpeedButton1Click",
         em<TF_Vendas>([](TF_Vendas& w, ui::NaTela& tela) { aperta(tela, w.BitBtn5); }), {"TF_Consped"}},
    };
    return t;
}

std::string nomeDe(const ::testing::TestParamInfo<const Enche*>& p) { return p.param->nome; }

std::vector<const Enche*> casos()
{
    std::vector<const Enche*> c;
    for (const Enche& e : janelas()) c.push_back(&e);
    return c;
}

class TrabalhoDeOutraCopia : public DuasCopias, public ::testing::WithParamInterface<const Enche*> {
protected:
    // The key column of a work table.
    static QString chave(const QString& tabela)
    {
        if (tabela == "X_CARTA") return "COD";
        if (tabela == "X_AMX_ENTRADA1") return "CODIGO";
        return "COD1";
    }
    // Copy A's rows, one per work table, as the server holds them now.
    QStringList linhasDaCopia(int copia)
    {
        QStringList r;
        for (const QString& t : TF_Abertura::workTablesByCopy())
            for (const QString& l : linhasDe("select " + chave(t) + " from " + t + " where USUARIO = :U", {{"U", copia}}))
                r << t + " " + l;
        return r;
    }
};

}  // namespace

// Copy A holds rows in every work table: its purchase window's lines, as it
// keys them, and a row under the same key in each other table. Copy B, the
// same user, opens a window that fills its own and runs it. A's rows are
// as they were.
TEST_P(TrabalhoDeOutraCopia, AWindowFillingItsWorkRowsInOneCopyLeavesTheOtherCopysRows)
{
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    sobe(duasCompras);
    env->abre("PedidodeComprasChapas1Click", F_Entradad, [&](TF_Entradad& w) { pesquisa(*env, w, 1); });
    const QStringList chaves = linhasDe("select distinct USUARIO from X_AMX_ENTRADA1");
    ASSERT_EQ(chaves.size(), 1);
    const int a = chaves[0].toInt();
    for (const QString& t : TF_Abertura::workTablesByCopy())
        if (t != "X_AMX_ENTRADA1") kit::test::Linha(t).com(chave(t), -1).com("USUARIO", a).grava(servidor.outra());
    const QStringList deA = linhasDaCopia(a);
    ASSERT_EQ(deA.size(), TF_Abertura::workTablesByCopy().size());

    SegundaCopia b(*env);
    b.login(kSenha);
    const Enche& c = *GetParam();
    for (const QString& p : c.pesquisas) env->seams.modals.once(p, [](kit::ui::Form&) { return kit::ui::mrNone; });
    b.abre(env->seams, c.abridor, [&](kit::ui::Form& f) {
        ui::NaTela tela(&f);
        c.faz(f, tela);
    });
    EXPECT_EQ(linhasDaCopia(a), deA) << "copy A's work rows";
}

INSTANTIATE_TEST_SUITE_P(Janelas, TrabalhoDeOutraCopia, ::testing::ValuesIn(casos()), nomeDe);
