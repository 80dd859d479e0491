// A sale's receivables and commission rows: the rows computed from the
// terms, what the order save and the redo of the terms write as the cash
// desk and the reports read it, and two workstations converting one quote
// or redoing terms while an instalment is being received.
#include "data/Counters.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "sales/Recebiveis.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

using kit::db::Transaction;
namespace linhas = kit::test::linhas;
using namespace sales;

namespace {

// What a save is given: the document as a window holds it, and its context.
struct Gravar {
    Documento d;
    Contexto c;
};
ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Gravar& g)
{
    return sales::gravaDocumento(tr, g.d, g.c);
}

const QStringList kNowait{"read_committed", "rec_version", "nowait"};
const QDate kData(2024, 3, 15);
const QDate kHoje(2024, 3, 20);

using kit::text::centavos;

std::vector<Parcela> plano(int n, double valor, const QDate& primeiro = QDate(2024, 4, 15))
{
    std::vector<Parcela> p;
    for (int k = 1; k <= n; ++k) p.push_back({QString::number(k), vencimentoDaParcela(primeiro, k), valor});
    return p;
}

DadosRecebiveis venda()
{
    DadosRecebiveis d;
    d.venda = 50;
    d.codcli = "5";
    d.nomcli = "CONSTRUTORA ALFA";
    d.data = kData;
    d.hoje = kHoje;
    d.tipoVenda = kVendaAPrazo;
    d.tipoPagamento = "4";
    d.valor = 1000;
    d.comissaoVendedor = 30;
    d.comissaoArquiteto = 100;
    d.vendedor = {"3", "CARLOS"};
    d.arquiteto = {"4", "BEATRIZ"};
    return d;
}

}  // namespace

// Each case: the rows owed (SEQU, due date, amount) and whether the seller
// and the architect are credited; the shares always add up to the header.
TEST(CalculaRecebiveis, TheRowsOwedAndTheCommissionSharesAddingUpToTheHeader)
{
    using Linha = std::tuple<int, QDate, double>;
    struct Caso {
        const char* nome;
        std::function<void(DadosRecebiveis&)> prepara;
        std::vector<Linha> linhas;
        bool vendedor = true, arquiteto = true;
        std::vector<double> partesVendedor = {};   // checked when given
    };
    auto parcelas = [](int n, double cada, double primeira, double entrada = 0) {
        std::vector<Linha> l;
        if (entrada > 0) l.push_back({0, kData, entrada});
        for (int k = 1; k <= n; ++k)
            l.push_back({k, vencimentoDaParcela(QDate(2024, 4, 15), k), k == 1 ? primeira : cada});
        return l;
    };
    auto planoComPrimeira = [](int n, double cada, double primeira) {
        std::vector<Parcela> p = plano(n, cada);
        p.front().valor = primeira;
        return p;
    };
    const Caso casos[] = {
        {"cash: one row of the order's value, plan and down payment aside",
         [](DadosRecebiveis& d) {
             d.tipoVenda = kVendaAVista;
             d.plano = plano(3, 300);
             d.entrada = 100;
         },
         {{1, kData, 1000}}},
        {"credit with a down payment",
         [](DadosRecebiveis& d) {
             d.entrada = 100;
             d.plano = plano(3, 300);
         },
         parcelas(3, 300, 300, 100), true, true, {3, 9, 9, 9}},
        {"credit without a down payment, one instalment", [](DadosRecebiveis& d) { d.plano = plano(1, 1000); },
         parcelas(1, 1000, 1000), true, true, {30}},
        {"twelve instalments", [&](DadosRecebiveis& d) { d.plano = planoComPrimeira(12, 83.33, 83.37); },
         parcelas(12, 83.33, 83.37)},
        {"twenty-four instalments", [&](DadosRecebiveis& d) { d.plano = planoComPrimeira(24, 41.67, 41.59); },
         parcelas(24, 41.67, 41.59)},
        {"cents that do not divide: 100,00 over three",
         [](DadosRecebiveis& d) {
             d.plano = plano(3, 333.33);
             d.comissaoVendedor = 100;
         },
         parcelas(3, 333.33, 333.33), true, true, {33.34, 33.33, 33.33}},
        {"no seller commission", [](DadosRecebiveis& d) { d.plano = plano(2, 500); d.comissaoVendedor = 0; },
         parcelas(2, 500, 500), false, true},
        {"no architect chosen: no R.T. rows whatever the header holds",
         [](DadosRecebiveis& d) {
             d.plano = plano(2, 500);
             d.arquiteto = {};
         },
         parcelas(2, 500, 500), true, false},
        {"an order of neither kind without a plan owes its value",
         [](DadosRecebiveis& d) {
             d.tipoVenda.clear();
             d.entrada = 100;
         },
         {{1, kData, 1000}}},
        {"a plan row of 0,00 is owed nothing",
         [](DadosRecebiveis& d) {
             d.plano = plano(3, 500);
             d.plano[1].valor = 0;
         },
         {{1, QDate(2024, 4, 15), 500}, {3, QDate(2024, 6, 15), 500}}},
        {"a cash sale of 0,00 owes nothing",
         [](DadosRecebiveis& d) {
             d.tipoVenda = kVendaAVista;
             d.valor = 0;
         },
         {}, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosRecebiveis d = venda();
        c.prepara(d);
        const std::vector<Recebivel> r = calculaRecebiveis(d);
        ASSERT_EQ(r.size(), c.linhas.size());
        qint64 vendedor = 0, arquiteto = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r[i].sequ, std::get<0>(c.linhas[i]));
            EXPECT_EQ(r[i].vencimento, std::get<1>(c.linhas[i]));
            EXPECT_EQ(centavos(r[i].valor), centavos(std::get<2>(c.linhas[i])));
            EXPECT_EQ(r[i].comissaoVendedor.has_value(), c.vendedor);
            EXPECT_EQ(r[i].comissaoArquiteto.has_value(), c.arquiteto);
            vendedor += centavos(r[i].comissaoVendedor.value_or(0));
            arquiteto += centavos(r[i].comissaoArquiteto.value_or(0));
            if (!c.partesVendedor.empty()) {
                EXPECT_EQ(centavos(*r[i].comissaoVendedor), centavos(c.partesVendedor[i]));
            }
        }
        if (c.vendedor) {
            EXPECT_EQ(vendedor, centavos(d.comissaoVendedor));
        }
        if (c.arquiteto) {
            EXPECT_EQ(arquiteto, centavos(d.comissaoArquiteto));
        }
    }
}

TEST(CalculaRecebiveis, ACreditSaleWithoutPlanOrWithABadPlanRowIsRefused)
{
    struct Caso {
        const char* nome;
        std::function<void(DadosRecebiveis&)> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"credit without instalments", [](DadosRecebiveis&) {}, kObrigatorioGerarParcelas},
        {"an amount below 0",
         [](DadosRecebiveis& d) {
             d.plano = plano(3, 300);
             d.plano[1].valor = -0.01;
         },
         kParcelaInvalida.arg(2)},
        {"no due date",
         [](DadosRecebiveis& d) {
             d.plano = plano(3, 300);
             d.plano[2].vencimento = QDate();
         },
         kParcelaInvalida.arg(3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosRecebiveis d = venda();
        c.prepara(d);
        try {
            calculaRecebiveis(d);
            ADD_FAILURE() << "accepted";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), c.mensagem);
        }
    }
    EXPECT_EQ(kParcelaInvalida.arg(2), QString("Parcela 2 com valor ou vencimento inválido"));
}

namespace {

// A depot with a client registered with his tax number (and one with a
// placeholder), a product paying 3 % commission, two registry rows named
// CARLOS (the first is the seller's), an architect, four slabs, and the work
// rows of users 1 and 2, each holding two slabs of 1,20 × 2,50 at 100,00
// (300,00 each).
struct Recebiveis : ::testing::Test {
    kit::test::TestDb t;

    Recebiveis()
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-95").grava(t);
        linhas::cliente(6, "OBRA SEM CADASTRO").com("CLI_CPF", "000.000.000-00").grava(t);
        linhas::produto(7, "GRANITO").com("LINHA", "1").com("COMISSAO1", 3).grava(t);
        linhas::funcionario(3, "CARLOS").grava(t);
        linhas::funcionario(9, "CARLOS").grava(t);
        linhas::arquiteto(4, "BEATRIZ").grava(t);
        kit::test::codificador(t, "VENDAS", 40);
        for (int c = 1; c <= 4; ++c) linhas::chapa(c, 7, "GRANITO").grava(t);
        for (int u = 1; u <= 2; ++u)
            for (int c = 2 * u - 1; c <= 2 * u; ++c)
                linhas::itemDeTrabalho(10 * u + c, u, "7", "GRANITO", 1)
                    .com("N_FABRICANTE", QString::number(c).rightJustified(9, '0'))
                    .com("LARGURA", 1.2)
                    .com("COMPRIMENTO", 2.5)
                    .com("PRECO_UNIT", 100)
                    .com("TOTAL_VISTA", 300)
                    .com("QTDE_M2", 3)
                    .com("LINHA", "1")
                    .com("UN", "M2")
                    .grava(t);
    }

    Gravar quote(int usuario = 1)
    {
        Gravar g;
        g.d.estado.modo = Modo::Novo;
        g.c.usuario = usuario;
        g.c.nomeUsuario = "MARIA";
        g.d.cabecalho.codcli = "5";
        g.d.cabecalho.nomcli = g.d.cabecalho.cliente = "CONSTRUTORA ALFA";
        g.d.cabecalho.data = g.c.hoje = kData;
        g.d.cabecalho.vendedor = "CARLOS";
        g.d.cabecalho.arquiteto = "BEATRIZ";
        g.d.cabecalho.indComissaoArquiteto = 10;
        return g;
    }
    // The same document turned into an order on `hoje`, with the payment
    // terms `termos` (TIPO_V; empty: none given).
    static Gravar conversao(Gravar g, int codigo, const QString& termos = {})
    {
        g.d.estado.modo = Modo::Alteracao;
        g.d.cabecalho.codigo = codigo;
        g.d.cabecalho.baixado = true;
        g.d.cabecalho.tipoVenda = termos;
        g.d.cabecalho.data = g.c.hoje = kHoje;
        return g;
    }
    template <typename F>
    auto roda(F f)
    {
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        try {
            auto r = f(tr);
            tr.commit();
            return r;
        } catch (...) {
            if (tr.active()) tr.rollback();
            throw;
        }
    }
    // An alteration is saved over the document as it stands now: these
    // cases load it afresh (its change stamp) right before saving.
    ResultadoGravacao grava(Gravar g)
    {
        return roda([&](Transaction& tr) {
            if (g.d.estado.modo == Modo::Alteracao && !g.d.cabecalho.versao) {
                g.d.cabecalho.versao = versaoDoDocumento(tr, g.d.cabecalho.codigo);
                g.d.cabecalho.itens = carimboDosItens(tr, g.d.cabecalho.codigo);
            }
            return gravaDocumento(tr, g);
        });
    }
    void planoDoUsuario(int usuario, const std::vector<Parcela>& p)
    {
        roda([&](Transaction& tr) {
            gravaPlano(tr, usuario, p);
            return 0;
        });
    }
    int linhasDe(const char* tabela, int venda)
    {
        return t.scalar(QStringLiteral("select count(*) from %1 where C_VENDA = :V").arg(tabela), {{"V", venda}})
            .toInt();
    }
};

}  // namespace

// What an order owes follows the payment terms given at its save: none
// (a slab withdrawal, whatever plan the document holds) writes no
// receivable and no commission, and the header keeps no kind of sale; cash
// owes the order's value on its date; credit owes its down payment and its
// plan. Whatever was written, the return to reservation takes it all.
TEST_F(Recebiveis, AnOrderOwesAndEarnsOnlyOnThePaymentTermsGivenAndTheReturnToReservationTakesItAll)
{
    struct Caso {
        const char* nome;
        std::function<void(Gravar&)> termos;
        QList<QVariantList> contas;   // SEQU, DTVEN, VALOR_PA (null: the header's VALOR), FPGTO
        QVariant tipoV;               // the header's TIPO_V
    };
    const QDateTime hoje = kHoje.startOfDay();
    const auto semTermos = [](Gravar& g) {
        g.d.parcelas = plano(3, 200);   // a plan left in the document is no terms
        g.d.totais.entrada = 50;
    };
    const Caso casos[] = {
        {"no terms", semTermos, {}, QVariant()},
        {"no terms, the quote saved earlier as a cash sale",
         [&](Gravar& g) {
             Gravar q = quote();
             q.d.estado.modo = Modo::Alteracao;
             q.d.cabecalho.codigo = g.d.cabecalho.codigo;
             q.d.cabecalho.tipoVenda = kVendaAVista;
             grava(q);
             ASSERT_EQ(t.scalar("select TIPO_V from MOVIMENTO where CODIGO = :C", {{"C", q.d.cabecalho.codigo}})
                           .toString(),
                       "1");
             semTermos(g);
         },
         {}, QVariant()},
        {"cash",
         [](Gravar& g) {
             g.d.cabecalho.tipoVenda = kVendaAVista;
             g.d.cabecalho.tipoPagamento = "2";
             g.d.parcelas = plano(3, 200);   // not a cash sale's
         },
         {{1, hoje, QVariant(), "2"}}, "1"},
        {"credit with its plan and down payment",
         [](Gravar& g) {
             g.d.cabecalho.tipoVenda = kVendaAPrazo;
             g.d.cabecalho.tipoPagamento = "6";
             g.d.parcelas = plano(3, 200);
             g.d.totais.entrada = 50;
         },
         {{0, hoje, 50.0, "6"},
          {1, QDate(2024, 4, 15).startOfDay(), 200.0, "6"},
          {2, QDate(2024, 5, 15).startOfDay(), 200.0, "6"},
          {3, QDate(2024, 6, 15).startOfDay(), 200.0, "6"}},
         "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int q = grava(quote()).codigo;
        Gravar g = conversao(quote(), q);
        c.termos(g);
        const ResultadoGravacao r = grava(g);
        EXPECT_GT(r.contrato, 0) << "an order all the same";
        EXPECT_EQ(t.rows("select TIPO, TIPO_V from MOVIMENTO where CODIGO = :C", {{"C", q}}),
                  (QList<QVariantList>{{"2", c.tipoV}}));
        QList<QVariantList> contas = c.contas;
        for (QVariantList& l : contas)
            if (l[2].isNull()) l[2] = t.scalar("select VALOR from MOVIMENTO where CODIGO = :C", {{"C", q}});
        EXPECT_EQ(t.rows("select SEQU, DTVEN, VALOR_PA, FPGTO from CONTASR where C_VENDA = :C order by SEQU",
                         {{"C", q}}),
                  contas);
        // A commission row of each kind per instalment, adding up to the header.
        const auto cab = t.rows("select COMISSAO_VEN, COMISSAO_ARQ from MOVIMENTO where CODIGO = :C", {{"C", q}});
        ASSERT_GT(cab[0][0].toDouble(), 0);
        ASSERT_GT(cab[0][1].toDouble(), 0);
        for (int k : {0, 1}) {
            const char* tabela = k == 0 ? "COMISSOES" : "COMIARQ";
            SCOPED_TRACE(tabela);
            const auto com = t.rows(
                QStringLiteral("select count(*), sum(COMISSAO_ARQ) from %1 where C_VENDA = :C").arg(tabela), {{"C", q}});
            EXPECT_EQ(com[0][0].toInt(), c.contas.size());
            EXPECT_EQ(centavos(com[0][1].toDouble()), c.contas.isEmpty() ? 0 : centavos(cab[0][k].toDouble()));
        }

        const qint64 versao = roda([&](Transaction& tr) { return retornaParaReserva(tr, q, {versaoDoDocumento(tr, q), carimboDosRecebiveis(tr, q)}); });
        EXPECT_EQ(linhasDe("CONTASR", q) + linhasDe("COMISSOES", q) + linhasDe("COMIARQ", q), 0);
        // Released, its slabs free for the next case; the work rows it
        // deletes are another user's (none), user 1's stay.
        roda([&](Transaction& tr) {
            cancelaReserva(tr, q, versao, 99);
            return 0;
        });
    }

    // Credit is sold only to a client registered with his tax number, and
    // only with its plan: refused, nothing is written.
    const struct {
        const char* nome;
        QString cliente;
        bool comPlano;
        QString recusa;
    } recusas[] = {
        {"a placeholder tax number", "6", true, kCompletarCadastro},
        {"no plan", "5", false, kObrigatorioGerarParcelas},
    };
    const int q = grava(quote()).codigo;
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.nome);
        Gravar g = conversao(quote(), q, kVendaAPrazo);
        g.d.cabecalho.codcli = c.cliente;
        if (c.comPlano) g.d.parcelas = plano(3, 200);
        try {
            grava(g);
            ADD_FAILURE() << "saved";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), c.recusa);
        }
        EXPECT_EQ(t.scalar("select TIPO from MOVIMENTO where CODIGO = :C", {{"C", q}}).toString(), "1");
        EXPECT_EQ(t.scalar("select count(*) from CONTASR").toInt() + t.scalar("select count(*) from COMISSOES").toInt() +
                      t.scalar("select count(*) from COMIARQ").toInt(),
                  0);
    }
}

TEST_F(Recebiveis, TurningAQuoteIntoAnOrderWritesTheScheduleAndCommissionsAsTheCashDeskAndReportsReadThem)
{
    const int q = grava(quote()).codigo;
    EXPECT_EQ(linhasDe("CONTASR", q), 0) << "a quote owes nothing";
    // Altered as a quote still: nothing either.
    Gravar alt = quote();
    alt.d.estado.modo = Modo::Alteracao;
    alt.d.cabecalho.codigo = q;
    grava(alt);
    EXPECT_EQ(linhasDe("CONTASR", q) + linhasDe("COMISSOES", q) + linhasDe("COMIARQ", q), 0);

    Gravar g = conversao(quote(), q, kVendaAPrazo);
    g.d.parcelas = plano(3, 200);
    g.d.totais.entrada = 66.66;
    grava(g);
    const auto cab = t.rows("select VALOR, COMISSAO_VEN, COMISSAO_ARQ from MOVIMENTO where CODIGO = :C", {{"C", q}});
    const double comissaoVen = cab[0][1].toDouble(), comissaoArq = cab[0][2].toDouble();
    ASSERT_GT(comissaoVen, 0);
    ASSERT_GT(comissaoArq, 0);

    // The schedule: the down payment on the document date, the plan's rows.
    const auto r = t.rows("select SEQU, PARCELA, DTVEN, VALOR_PA, VALOR_PG, C_CLIENTE, CLIENTE, DTLAN, TIPO, HIST_PGTO, "
                          "FPGTO, PLCON from CONTASR where C_VENDA = :C order by SEQU",
                          {{"C", q}});
    ASSERT_EQ(r.size(), 4);
    const QDate vencimentos[] = {kHoje, QDate(2024, 4, 15), QDate(2024, 5, 15), QDate(2024, 6, 15)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i][0].toInt(), i);
        EXPECT_EQ(r[i][1].toInt(), i);
        EXPECT_EQ(r[i][2].toDate(), vencimentos[i]);
        EXPECT_DOUBLE_EQ(r[i][3].toDouble(), i == 0 ? 66.66 : 200);
        EXPECT_DOUBLE_EQ(r[i][4].toDouble(), 0);
        EXPECT_EQ(r[i][5].toInt(), 5);
        EXPECT_EQ(r[i][6].toString(), "CONSTRUTORA ALFA");
        EXPECT_EQ(r[i][7].toDate(), kHoje);
        EXPECT_EQ(r[i][8].toString(), "0");
        EXPECT_EQ(r[i][9].toString(), "0");
        EXPECT_TRUE(r[i][10].isNull()) << "the slab save chose no payment form";
        EXPECT_EQ(r[i][11].toString(), "1010");
    }

    // One commission row of each kind per instalment, linked by its key.
    for (const char* tabela : {"COMISSOES", "COMIARQ"}) {
        SCOPED_TRACE(tabela);
        const auto c = t.rows(QStringLiteral("select count(*), sum(c.COMISSAO_ARQ), sum(c.VALOR) from %1 c "
                                             "join CONTASR r on r.CODIGO = c.C_PARCELA and r.DTVEN = c.DATA_VENCIMENTO "
                                             "and r.VALOR_PA = c.VALOR where c.C_VENDA = :C")
                                  .arg(tabela),
                              {{"C", q}});
        EXPECT_EQ(c[0][0].toInt(), 4);
        EXPECT_EQ(centavos(c[0][1].toDouble()),
                  centavos(QLatin1String(tabela) == QLatin1String("COMISSOES") ? comissaoVen : comissaoArq));
        EXPECT_DOUBLE_EQ(c[0][2].toDouble(), 666.66);
    }
    auto ven = t.rows("select TIPO, CODCLI, NOMCLI, DATA, CODVEN, VENDEDOR, REP_COM, ARQUITETO, ENTREGA, "
                            "DESCONTO, VALOR_PGTO, HIST_PGTO, DATA_PGTO from COMISSOES where C_VENDA = :C and "
                            "DATA_VENCIMENTO = :D",
                            {{"C", q}, {"D", QDate(2024, 5, 15).startOfDay()}});
    ASSERT_EQ(ven.size(), 1) << "the cash desk finds the instalment's row by sale and due date";
    EXPECT_TRUE(ven[0].takeLast().isNull()) << "not yet received";
    EXPECT_EQ(ven[0], (QVariantList{"1", "5", "CONSTRUTORA ALFA", QDate(kHoje).startOfDay(), "3", "CARLOS", "CARLOS",
                                    "BEATRIZ", QDate(kHoje).startOfDay(), 0.0, 0.0, "0"}));
    EXPECT_EQ(t.rows("select CODVEN, VENDEDOR from COMIARQ where C_VENDA = :C group by CODVEN, VENDEDOR", {{"C", q}}),
              (QList<QVariantList>{{"4", "BEATRIZ"}}));

    // The readers' own selections: open rows, waiting commissions, the
    // seller's ledger (credits less what was paid to him).
    EXPECT_EQ(t.scalar("select count(*) from CONTASR where C_VENDA = :C and HIST_PGTO <> '1'", {{"C", q}}).toInt(), 4);
    EXPECT_EQ(t.scalar("select count(*) from CONTASR where C_VENDA = :C and HIST_PGTO = '0'", {{"C", q}}).toInt(), 4);
    EXPECT_EQ(t.scalar("select count(*) from COMISSOES where CODVEN = '3' and HIST_PGTO = '0'").toInt(), 4);
    linhas::comissao(900, 0, "0", "3", 5).grava(t);
    const double saldo =
        t.scalar("select sum(case when TIPO <> '0' then COMISSAO_ARQ else -COMISSAO_ARQ end) from COMISSOES "
                 "where CODVEN = :V",
                 {{"V", "3"}})
            .toDouble();
    EXPECT_EQ(centavos(saldo), centavos(comissaoVen) - 500);
}

TEST_F(Recebiveis, ACashOrderOwesItsValueOnTheDocumentDateAndABadPlanRefusesTheWholeSave)
{
    const int q = grava(quote()).codigo;
    // The second instalment's date cleared in the unlocked grid.
    Gravar mau = conversao(quote(), q, kVendaAPrazo);
    mau.d.parcelas = plano(2, 300);
    mau.d.parcelas[1].vencimento = QDate();
    planoDoUsuario(1, mau.d.parcelas);
    try {
        grava(mau);
        ADD_FAILURE() << "saved";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), kParcelaInvalida.arg(2));
    }
    EXPECT_EQ(t.scalar("select TIPO from MOVIMENTO where CODIGO = :C", {{"C", q}}).toString(), "1");
    EXPECT_EQ(t.scalar("select VENDAS from CODIFICADOR").toInt(), 40);
    EXPECT_EQ(linhasDe("CONTASR", q) + linhasDe("COMISSOES", q) + linhasDe("COMIARQ", q), 0);

    // Cash: one amount owed, whatever plan rows an earlier plan left in the
    // work table.
    grava(conversao(quote(), q, kVendaAVista));
    const QVariant valor = t.scalar("select VALOR from MOVIMENTO where CODIGO = :C", {{"C", q}});
    EXPECT_EQ(t.rows("select SEQU, DTVEN, VALOR_PA from CONTASR where C_VENDA = :C", {{"C", q}}),
              (QList<QVariantList>{{1, QDate(kHoje).startOfDay(), valor}}));
    EXPECT_EQ(linhasDe("COMISSOES", q), 1);
}

TEST_F(Recebiveis, ARedoReplacesTheUnpaidRowsKeepsPaymentsToTheSellerAndAReturnToReservationLeavesNone)
{
    const int q = grava(quote()).codigo;
    grava(conversao(quote(), q, kVendaAVista));
    linhas::contaAReceber(800, q + 1, 1, kData, 50).grava(t);   // another sale's
    linhas::comissao(801, q, "0", "3", 4).grava(t);            // a payment to the seller on this sale

    // Over the order as a window reads it right before.
    auto refaz = [&](const FormaDePagamento& f) {
        roda([&](Transaction& tr) {
            refazFormaDePagamento(tr, q, {versaoDoDocumento(tr, q), carimboDosRecebiveis(tr, q)}, f);
            return 0;
        });
    };
    refaz({kVendaAPrazo, "6", 100, plano(5, 100, QDate(2024, 4, 30)), kHoje});
    EXPECT_EQ(t.rows("select SEQU, VALOR_PA, FPGTO from CONTASR where C_VENDA = :C order by SEQU", {{"C", q}}),
              (QList<QVariantList>{{0, 100.0, "6"}, {1, 100.0, "6"}, {2, 100.0, "6"}, {3, 100.0, "6"}, {4, 100.0, "6"},
                                   {5, 100.0, "6"}}));
    EXPECT_EQ(t.scalar("select count(*) from COMISSOES where C_VENDA = :C and TIPO = '1'", {{"C", q}}).toInt(), 6);
    EXPECT_EQ(t.scalar("select count(*) from COMISSOES where CODIGO = 801").toInt(), 1);
    EXPECT_EQ(linhasDe("COMIARQ", q), 6) << "the architect the order was saved with";
    EXPECT_EQ(linhasDe("CONTASR", q + 1), 1);
    EXPECT_EQ(centavos(t.scalar("select sum(COMISSAO_ARQ) from COMISSOES where C_VENDA = :C and TIPO = '1'",
                                {{"C", q}})
                           .toDouble()),
              centavos(t.scalar("select COMISSAO_VEN from MOVIMENTO where CODIGO = :C", {{"C", q}}).toDouble()));

    // Cash now: one row of the order's value.
    refaz({kVendaAVista, "2", 100, plano(5, 100), kHoje});
    EXPECT_EQ(t.rows("select SEQU, VALOR_PA from CONTASR where C_VENDA = :C", {{"C", q}}),
              (QList<QVariantList>{{1, t.scalar("select VALOR from MOVIMENTO where CODIGO = :C", {{"C", q}})}}));
    EXPECT_EQ(linhasDe("COMISSOES", q), 2);

    // The return to reservation takes every row the sale wrote.
    roda([&](Transaction& tr) {
        retornaParaReserva(tr, q, {versaoDoDocumento(tr, q), carimboDosRecebiveis(tr, q)});
        return 0;
    });
    EXPECT_EQ(linhasDe("CONTASR", q) + linhasDe("COMISSOES", q) + linhasDe("COMIARQ", q), 0);
    EXPECT_EQ(linhasDe("CONTASR", q + 1), 1);
}

namespace {

// The database on the server: this program at one workstation (the data
// module's connection), another workstation beside it.
struct RecebiveisDuasEstacoes : ::testing::Test {
    kit::test::NoServidor servidor;
    std::unique_ptr<kit::test::DataEnv> env;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<kit::test::DataEnv>(kit::test::Start::Nothing);
        kit::test::TestDb& t = env->t;
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(t);
        linhas::produto(7, "GRANITO").com("LINHA", "1").com("COMISSAO1", 3).grava(t);
        linhas::funcionario(3, "CARLOS").grava(t);
        for (int c = 1; c <= 2; ++c) linhas::chapa(c, 7, "GRANITO").grava(t);
        // Both sellers list the same two slabs.
        for (int u = 1; u <= 2; ++u)
            for (int c = 1; c <= 2; ++c)
                linhas::itemDeTrabalho(10 * u + c, u, "7", "GRANITO", 1)
                    .com("N_FABRICANTE", QString::number(c).rightJustified(9, '0'))
                    .com("LARGURA", 1.2)
                    .com("COMPRIMENTO", 2.5)
                    .com("PRECO_UNIT", 100)
                    .com("LINHA", "1")
                    .com("UN", "M2")
                    .grava(t);
        servidor.recebe(*env);
        env->startDataModule();
    }
    void TearDown() override { env.reset(); }

    kit::db::Connection& aqui() { return DM->IBDatabase1; }
    QString conta(const QString& sql, int venda) { return servidor.linha(sql, {{"V", venda}}); }

    Gravar documento(int usuario, int codigo)
    {
        Gravar g;
        g.d.estado.modo = codigo ? Modo::Alteracao : Modo::Novo;
        g.d.cabecalho.codigo = codigo;
        g.d.cabecalho.baixado = codigo != 0;
        if (g.d.cabecalho.baixado) g.d.cabecalho.tipoVenda = kVendaAVista;
        g.c.usuario = usuario;
        g.d.cabecalho.codcli = "5";
        g.d.cabecalho.nomcli = g.d.cabecalho.cliente = "CONSTRUTORA ALFA";
        g.d.cabecalho.data = g.c.hoje = kData;
        g.d.cabecalho.vendedor = "CARLOS";
        return g;
    }
    // The document as workstation `tr` loads it now, to be saved there.
    Gravar carregado(Transaction& tr, int usuario, int codigo)
    {
        Gravar g = documento(usuario, codigo);
        g.d.cabecalho.versao = versaoDoDocumento(tr, codigo);
        g.d.cabecalho.itens = carimboDosItens(tr, codigo);
        return g;
    }
};

}  // namespace

TEST_F(RecebiveisDuasEstacoes, OneQuoteConvertedAtTwoWorkstationsGivesOneSchedule)
{
    Transaction t0(&aqui());
    const int q = gravaDocumento(t0, documento(1, 0)).codigo;
    t0.commit();
    const auto pausa = data::setCounterPause([](int) {});
    // The other converts first and holds its work open, then has it
    // committed before this one tries.
    for (bool confirmaAntes : {false, true}) {
        SCOPED_TRACE(confirmaAntes);
        if (confirmaAntes) {
            // Back to a quote, for the second round.
            Transaction tr(&aqui());
            retornaParaReserva(tr, q, {versaoDoDocumento(tr, q), carimboDosRecebiveis(tr, q)});
            tr.commit();
        }
        Transaction b(&servidor.outra()), a(&aqui());
        b.setParams(kNowait);
        a.setParams(kNowait);
        // Both load the quote before either converts it.
        const Gravar emB = carregado(b, 2, q), emA = carregado(a, 1, q);
        gravaDocumento(b, emB);
        if (confirmaAntes) b.commit();
        EXPECT_ANY_THROW(gravaDocumento(a, emA));
        a.rollback();
        if (!confirmaAntes) b.commit();
        EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = :V", q), "1");
        EXPECT_EQ(conta("select count(*) from COMISSOES where C_VENDA = :V", q), "1");
        EXPECT_EQ(conta("select TIPO from MOVIMENTO where CODIGO = :V", q), "2");
    }
    data::setCounterPause(pausa);
}

TEST_F(RecebiveisDuasEstacoes, ARedoRacingAReceiptNeverDeletesAPaidInstalment)
{
    Transaction t0(&aqui());
    const int q = gravaDocumento(t0, documento(1, 0)).codigo;
    gravaDocumento(t0, carregado(t0, 1, q));
    t0.commit();
    const FormaDePagamento termos{kVendaAPrazo, "6", 0, plano(2, 300), kHoje};
    // The order as the window at A reads it now.
    const auto mostrado = [&](Transaction& tr) { return PedidoLido{versaoDoDocumento(tr, q), carimboDosRecebiveis(tr, q)}; };
    auto recebe = [&](Transaction& b) {
        kit::db::Query u(&servidor.outra(), &b);
        u.setSql("update CONTASR set VALOR_PG = VALOR_PA, HIST_PGTO = '1', TIPO = '2' where C_VENDA = :V and SEQU = 1");
        u.setParam("V", q);
        u.execSql();
        return u.rowsAffected();
    };

    // The redo held open: the receipt meets it, and once it is committed
    // finds the instalment it aimed at gone... and the new one open.
    {
        Transaction a(&aqui()), b(&servidor.outra());
        a.setParams(kNowait);
        b.setParams(kNowait);
        refazFormaDePagamento(a, q, mostrado(a), termos);
        kit::db::Query antigo(&servidor.outra(), &b);
        antigo.setSql("select CODIGO from CONTASR where C_VENDA = :V");
        antigo.setParam("V", q);
        antigo.open();
        const int chave = antigo.field(0).asInt();
        antigo.close();
        EXPECT_ANY_THROW(recebe(b));
        b.rollback();
        a.commit();
        Transaction b2(&servidor.outra());
        kit::db::Query u(&servidor.outra(), &b2);
        u.setSql("update CONTASR set VALOR_PG = VALOR_PA where CODIGO = :K");
        u.setParam("K", chave);
        u.execSql();
        EXPECT_EQ(u.rowsAffected(), 0) << "the receipt finds no instalment";
        b2.commit();
    }
    EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = :V and VALOR_PG > 0", q), "0");

    // The receipt held open: the redo fails on it; once the receipt is
    // committed the redo of the order as shown before it is refused as
    // changed elsewhere, and one read after it as paid: the paid
    // instalment stays.
    {
        Transaction b(&servidor.outra()), a(&aqui());
        b.setParams(kNowait);
        a.setParams(kNowait);
        const PedidoLido antes = mostrado(a);
        EXPECT_EQ(recebe(b), 1);
        EXPECT_ANY_THROW(refazFormaDePagamento(a, q, antes, termos));
        a.rollback();
        b.commit();
        Transaction a2(&aqui());
        a2.setParams(kNowait);
        EXPECT_THROW(refazFormaDePagamento(a2, q, antes, termos), kit::db::RowChangedElsewhere);
        if (a2.active()) a2.rollback();
        try {
            refazFormaDePagamento(a2, q, mostrado(a2), termos);
            ADD_FAILURE() << "redone over a payment";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), kPossuiPagamento);
        }
        a2.rollback();
    }
    EXPECT_EQ(conta("select count(*), cast(sum(VALOR_PG) as integer) from CONTASR where C_VENDA = :V", q), "2 | 300");
    EXPECT_EQ(conta("select count(*) from COMISSOES where C_VENDA = :V", q), "2");
}
