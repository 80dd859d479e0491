// The cash desk's work on an instalment: the entry panel's figures, the
// receipt and its reversal with every row they leave, the refusals and
// failures that leave nothing, and two workstations at one desk.
#include "data/Comandos.h"
#include "data/Reintento.h"
#include "data/Operacao.h"
#include "finance/receber/Baixas.h"
#include "finance/contas/Lancamentos.h"
#include "finance/receber/Programacao.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "sales/Recebiveis.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "DuasEstacoes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

using kit::db::Transaction;
namespace linhas = kit::test::linhas;
namespace B = baixas;
namespace L = lancamentos;

namespace {

const QDate kVenda(2024, 3, 1);
const QDate kHoje(2024, 5, 20);
const QStringList kNowait{"read_committed", "rec_version", "nowait"};

// ---------------------------------------------------------------------------
// The panel.

B::Parcela parcela(double pa, double pg, double juros, double multa, double tarifa, double cartorio, bool quitada)
{
    B::Parcela p;
    p.codigo = 1;
    p.vencimento = kHoje.addDays(-10);
    p.valorPa = pa;
    p.valorPg = pg;
    p.juros = juros;
    p.multa = multa;
    p.tarifa = tarifa;
    p.cartorio = cartorio;
    p.histPgto = quitada ? "1" : "0";
    return p;
}

}  // namespace

// One instalment of 100,00 with 20,00 received, stored interest 2,00, fine
// 3,00, fee 4,00 and discount 5,00, due ten days before today, reached
// every way, with and without interest charged at 0,1 % a day. The panel
// before each: rate 0,5, interest 7,00, amount 50,00, total 1,00, date
// 15/05 (five days late), fine, fee and discount 0.
TEST(PainelDoCaixa, EachWayOfReachingAnInstalmentFillsThePanelByItsOwnFormulas)
{
    using V = B::Via;
    struct Caso {
        const char* nome;
        V via;
        bool cobra, quitada;
        double valor, taxa, juros, multa, tarifa, desconto, total;
        QDate data;
    };
    const QDate dig(2024, 5, 15);
    const Caso casos[] = {
        // remaining 80,00
        {"click", V::Clique, false, false, 80, 0.1, 2, 3, 4, 5, 75, kHoje},
        {"click, interest", V::Clique, true, false, 80, 0.1, 0.8, 3, 4, 5, 82.8, kHoje},
        {"click, interest, settled: the stored interest", V::Clique, true, true, 80, 0.1, 2, 3, 4, 5, 84, kHoje},
        {"key released", V::TeclaSolta, false, false, 82, 0.5, 2, 3, 4, 5, 82, kHoje},
        {"key released, interest", V::TeclaSolta, true, false, 82, 0.5, 4.1, 3, 4, 5, 86.1, kHoje},
        {"key pressed", V::TeclaPressionada, false, false, 87, 0.5, 7, 3, 4, 5, 82, kHoje},
        {"key pressed, interest", V::TeclaPressionada, true, false, 87, 0.5, 4.35, 3, 4, 5, 86.35, kHoje},
        {"state button", V::Estado, false, false, 80, 0.1, 7, 3, 4, 5, 82, kHoje},
        {"state button, interest", V::Estado, true, false, 80, 0.1, 0.8, 3, 4, 5, 82.8, kHoje},
        {"client field: date emptied at the end", V::Cliente, false, false, 80, 0.1, 2, 0, 4, 0, 80, QDate()},
        {"client field, interest", V::Cliente, true, false, 80, 0.1, 0.8, 0, 4, 0, 80.8, QDate()},
        {"order number", V::Pedido, false, false, 80, 0.1, 2, 0, 4, 0, 80, kHoje},
        {"order number, interest", V::Pedido, true, false, 80, 0.1, 0.8, 0, 4, 0, 80.8, kHoje},
        {"leaving the date", V::SaidaData, false, false, 80, 0.5, 7, 0, 0, 0, 80, dig},
        {"leaving the date, interest", V::SaidaData, true, false, 80, 0.5, 2, 0, 0, 0, 82, dig},
        {"leaving the amount", V::SaidaValor, false, false, 50, 0.5, 7, 0, 0, 0, 80, dig},
        {"leaving the amount, interest", V::SaidaValor, true, false, 50, 0.5, 1.25, 0, 0, 0, 51.25, dig},
        {"leaving the amount, interest, settled: total kept", V::SaidaValor, true, true, 50, 0.5, 2, 0, 0, 0, 1, dig},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        B::Painel antes;
        antes.taxa = 0.5;
        antes.juros = 7;
        antes.valor = 50;
        antes.total = 1;
        antes.data = dig;
        antes.valorParcela = 33;
        const B::Painel r =
            B::atualiza(parcela(100, 20, 2, 3, 4, 5, c.quitada), c.via, {c.cobra, 0.1}, antes, kHoje);
        EXPECT_EQ(r.data, c.data);
        EXPECT_DOUBLE_EQ(r.valor, c.valor);
        EXPECT_DOUBLE_EQ(r.taxa, c.taxa);
        EXPECT_DOUBLE_EQ(r.juros, c.juros);
        EXPECT_DOUBLE_EQ(r.multa, c.multa);
        EXPECT_DOUBLE_EQ(r.tarifa, c.tarifa);
        EXPECT_DOUBLE_EQ(r.desconto, c.desconto);
        EXPECT_DOUBLE_EQ(r.total, c.total);
        EXPECT_DOUBLE_EQ(r.valorParcela, c.via == V::SaidaValor ? 33 : 100);
    }
}

// Interest is counted on whole days late, none before the due date, and
// each figure is held to the cent as its field shows it.
TEST(PainelDoCaixa, InterestCountsWholeDaysLateAndFiguresAreHeldToTheCent)
{
    const B::Parcela p = parcela(100, 0, 0, 0, 0, 0, false);
    const B::Ajustes a{true, 0.033};
    struct Caso {
        QDate hoje;
        double juros;
    };
    const Caso casos[] = {
        {p.vencimento.addDays(-3), 0},
        {p.vencimento, 0},
        // The rate field shows 0,03: the interest is counted on that.
        {p.vencimento.addDays(1), 0.03},
        {p.vencimento.addDays(10), 0.3},
        {p.vencimento.addDays(30), 0.9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString("dd/MM/yyyy").toStdString());
        const B::Painel r = B::atualiza(p, B::Via::Clique, a, {}, c.hoje);
        EXPECT_DOUBLE_EQ(r.juros, c.juros);
        EXPECT_DOUBLE_EQ(r.total, 100 + c.juros);
    }
}

// ---------------------------------------------------------------------------
// Receipts and reversals on a depot's database.

namespace {

class Caixa : public kit::test::FinanceFixture<> {
protected:
    kit::test::TestDb& t = env.t;

    void SetUp() override
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(t);
        linhas::funcionario(3, "CARLOS").grava(t);
        linhas::arquiteto(4, "BEATRIZ").grava(t);
        linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "237").com("TITUL", "MARMORES SUL").com("SALDO", 1000.0).grava(t);
        linhas::conta("002", "CAIXA").com("BANCO", "000").grava(t);
    }

    // A credit sale `venda` of the instalments `valores`, due a month apart
    // from 15/04 (all on that day when `mesmoDia`), its schedule and
    // commission rows written as the order save writes them. Returns the
    // instalments' keys in order.
    std::vector<qint64> vende(int venda, const std::vector<double>& valores, bool comissoes = true,
                              bool mesmoDia = false)
    {
        sales::DadosRecebiveis d;
        d.venda = venda;
        d.codcli = "5";
        d.nomcli = "CONSTRUTORA ALFA";
        d.data = kVenda;
        d.hoje = kVenda;
        d.tipoVenda = sales::kVendaAPrazo;
        d.tipoPagamento = "4";
        for (std::size_t k = 0; k < valores.size(); ++k) {
            d.valor += valores[k];
            d.plano.push_back({QString::number(k + 1), QDate(2024, 4, 15).addMonths(mesmoDia ? 0 : int(k)), valores[k]});
        }
        if (comissoes) {
            d.comissaoVendedor = d.valor * 0.03;
            d.comissaoArquiteto = d.valor * 0.1;
            d.vendedor = {"3", "CARLOS"};
            d.arquiteto = {"4", "BEATRIZ"};
        }
        Transaction tr(&t.db());
        sales::gravaRecebiveis(tr, d);
        tr.commit();
        std::vector<qint64> r;
        for (const QVariantList& l : t.rows("SELECT CODIGO FROM CONTASR WHERE C_VENDA = :V ORDER BY SEQU", {{"V", venda}}))
            r.push_back(l[0].toLongLong());
        return r;
    }

    // The instalment as a list read now shows it.
    B::Parcela::Estado listada(qint64 parcela)
    {
        Transaction tr(&t.db());
        const std::optional<B::Parcela> p = B::procura(tr, parcela);
        tr.commit();
        return p ? p->estado : B::Parcela::Estado{};
    }

    B::Baixa baixa(qint64 parcela, double valor, double desconto = 0)
    {
        B::Baixa b;
        b.parcela = parcela;
        b.estado = listada(parcela);
        b.conta = "001";
        b.data = kHoje;
        b.hoje = kHoje;
        b.valor = valor;
        b.desconto = desconto;
        return b;
    }
    B::Estorno estorno(qint64 parcela, double valor)
    {
        return {parcela, "001", kHoje, valor, listada(parcela)};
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
    B::Resultado recebe(const B::Baixa& b)
    {
        return roda([&](Transaction& tr) { return B::recebe(tr, b); });
    }
    B::Resultado estorna(const B::Estorno& e)
    {
        return roda([&](Transaction& tr) { return B::estorna(tr, e); });
    }

    // Every row the desk may write.
    QList<QList<QVariantList>> retrato()
    {
        QList<QList<QVariantList>> r;
        for (const char* tabela : {"CONTASR", "COMISSOES", "COMIARQ", "CAIXA", "LANCRE", "CONTAS", "MOVIMENTO"})
            r << t.rows(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(tabela));
        return r;
    }
    // The refusal's text, or empty when `f` went through.
    template <typename F>
    QString recusa(F f)
    {
        try {
            f();
        } catch (const data::Recusa& r) {
            return r.text();
        } catch (const kit::db::RowChangedElsewhere&) {
            return kit::db::kRowChangedElsewhere;
        }
        return {};
    }
    // The columns `colunas` of the instalment as a list read now shows them.
    QVariantMap mostrada(qint64 parcela, const QStringList& colunas)
    {
        Transaction tr(&t.db());
        const QVariantMap r = data::leLinha(tr, "CONTASR", {{"CODIGO", parcela}}, colunas);
        tr.commit();
        return r;
    }
    B::FormaLida formaMostrada(qint64 parcela, int venda)
    {
        Transaction tr(&t.db());
        const std::optional<QVariant> daVenda = B::formaDaVenda(tr, venda);
        tr.commit();
        return {mostrada(parcela, {"FPGTO"}).value("FPGTO"), daVenda.value_or(QVariant())};
    }

    // The first row of `sql` for the key `codigo`, nulls as QVariant() and
    // timestamps as dates.
    QVariantList linha(const QString& sql, qint64 codigo)
    {
        QVariantList r = t.rows(sql, {{"C", codigo}}).value(0);
        for (QVariant& v : r) {
            if (v.isNull())
                v = QVariant();
            else if (v.typeId() == QMetaType::QDateTime)
                v = v.toDateTime().date();
        }
        return r;
    }
    // HIST_PGTO, VALOR_PGTO and DATA_PGTO of the instalment's commission row in `tabela`.
    QVariantList comissao(const char* tabela, qint64 parcela)
    {
        return linha(QStringLiteral("SELECT HIST_PGTO, VALOR_PGTO, DATA_PGTO FROM %1 WHERE C_PARCELA = :C").arg(tabela),
                     parcela);
    }
    qint64 centavos(const QString& sql) { return L::centavos(t.scalar(sql).toDouble()); }
};

}  // namespace

// Each case receives one instalment of a sale in one or more steps. The
// instalment, its commission rows (released with the receipt that settles
// it, holding that receipt's amount), and the money: one cash-book credit
// and one journal row per receipt and the balance raised by their sum.
TEST_F(Caixa, ReceiptsLeaveTheInstalmentCommissionsCashBookJournalAndBalance)
{
    struct Passo {
        double valor, desconto = 0, juros = 0;
    };
    struct Caso {
        const char* nome;
        std::vector<double> venda;
        int alvo;   // which instalment of the sale
        std::vector<Passo> passos;
        double pago, cartorio, juros;
        bool quitada;
        bool comissoes = true;
        bool mesmoDia = false;
    };
    const Caso casos[] = {
        {"full", {100, 200}, 0, {{100}}, 100, 0, 0, true},
        {"partial", {100, 200}, 0, {{99.98}}, 99.98, 0, 0, false},
        {"partial then completing", {100, 200}, 1, {{40}, {160}}, 200, 0, 0, true},
        {"with discount: the discount settles, only the amount is credited", {100}, 0, {{90, 10}}, 90, 10, 0, true},
        {"a discount of all that is still open settles", {100}, 0, {{40}, {0.01, 60}}, 40.01, 60, 0, true},
        {"with interest proposed: stored, added to nothing", {100}, 0, {{100, 0, 1.5}}, 100, 0, 1.5, true},
        {"no commission rows", {100}, 0, {{100}}, 100, 0, 0, true, false},
        {"two instalments due the same day: each releases its own row", {100, 100}, 1, {{100}}, 100, 0, 0, true, true, true},
    };
    int venda = 50;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<qint64> parcelas = vende(++venda, c.venda, c.comissoes, c.mesmoDia);
        const qint64 p = parcelas[c.alvo];
        const qint64 saldo = centavos("SELECT SALDO FROM CONTAS WHERE CONTA = '001'");
        const int caixa = t.scalar("SELECT COUNT(*) FROM CAIXA").toInt();
        qint64 soma = 0;
        for (const Passo& s : c.passos) {
            B::Baixa b = baixa(p, s.valor, s.desconto);
            b.juros = s.juros;
            recebe(b);
            soma += L::centavos(s.valor);
        }
        EXPECT_EQ(linha("SELECT HIST_PGTO, TIPO, DTPGTO, DATAD FROM CONTASR WHERE CODIGO = :C", p),
                  (QVariantList{c.quitada ? "1" : "0", "2", kHoje, kHoje}));
        EXPECT_EQ(L::centavos(t.scalar("SELECT VALOR_PG FROM CONTASR WHERE CODIGO = :C", {{"C", p}}).toDouble()),
                  L::centavos(c.pago));
        EXPECT_EQ(linha("SELECT CARTORIO, JUROS FROM CONTASR WHERE CODIGO = :C", p), (QVariantList{c.cartorio, c.juros}));
        for (const char* tabela : {"COMISSOES", "COMIARQ"}) {
            SCOPED_TRACE(tabela);
            if (!c.comissoes) {
                EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE C_VENDA = :V").arg(tabela), {{"V", venda}}).toInt(), 0);
                continue;
            }
            if (c.quitada)
                EXPECT_EQ(comissao(tabela, p), (QVariantList{"1", c.passos.back().valor, kHoje}));
            else
                EXPECT_EQ(comissao(tabela, p).value(0), "0");
            // The sale's other instalments keep theirs waiting.
            for (qint64 outra : parcelas) {
                if (outra == p) continue;
                EXPECT_EQ(comissao(tabela, outra), (QVariantList{"0", 0.0, QVariant()}));
            }
        }
        EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM CAIXA").toInt(), caixa + int(c.passos.size()));
        const QVariantMap h{{"H", QStringLiteral("PEDIDO Nº %1- CONSTRUTORA ALFA").arg(venda)}};
        EXPECT_EQ(L::centavos(t.scalar("SELECT SUM(CREDI) FROM CAIXA WHERE HIST = :H AND HIST1 = :H", h).toDouble()), soma);
        EXPECT_EQ(L::centavos(t.scalar("SELECT SUM(CREDI) FROM LANCRE WHERE CODFOR = 5 AND PLCON = '1010' AND HIST = :H", h)
                                  .toDouble()),
                  soma);
        EXPECT_EQ(centavos("SELECT SALDO FROM CONTAS WHERE CONTA = '001'"), saldo + soma);
    }
}

// Settlement is decided in whole cents, alike at every size: one cent short
// settles, two do not.
TEST_F(Caixa, OneCentShortSettlesAtEverySizeTwoCentsDoNot)
{
    struct Caso {
        double devido, recebido;
        bool quita;
    };
    const Caso casos[] = {
        {10, 9.99, true},          {100, 99.99, true},        {0.3, 0.29, true},
        {1234567.89, 1234567.88, true}, {100, 99.98, false}, {10, 9.98, false}, {1234567.89, 1234567.87, false},
    };
    int venda = 70;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recebido);
        const qint64 p = vende(++venda, {c.devido}, false).front();
        EXPECT_EQ(recebe(baixa(p, c.recebido)).quitada, c.quita);
        EXPECT_EQ(t.scalar("SELECT HIST_PGTO FROM CONTASR WHERE CODIGO = :C", {{"C", p}}).toString(), c.quita ? "1" : "0");
    }
}

// A manual receivable (no order, no commission rows) with the longest
// client name: the texts carry it whole.
TEST_F(Caixa, AManualReceivableIsReceivedUnderOrderZero)
{
    const QString nome = "DISTRIBUIDORA DE REVESTIMENTOS E MARMORES DO VALE DO ITAJAI LTDA";
    linhas::contaAReceber(900, 0, 1, QDate(2024, 5, 1), 250).com("C_CLIENTE", 8).com("CLIENTE", nome.left(60)).grava(t);
    EXPECT_TRUE(recebe(baixa(900, 250)).quitada);
    const QString texto = "PEDIDO Nº 0- " + nome.left(60);
    EXPECT_EQ(t.rows("SELECT HIST, HIST1, CREDI FROM CAIXA"), (QList<QVariantList>{{texto, texto, 250.0}}));
    EXPECT_EQ(t.rows("SELECT HIST, CODFOR, NOMFOR, CREDI FROM LANCRE"), (QList<QVariantList>{{texto, 8, nome.left(60), 250.0}}));
}

// Reversals: a settled instalment reopens and its commission rows' release
// is undone; a partly received one reopens and its rows stay as they were.
TEST_F(Caixa, AReversalReopensTheInstalmentAndUndoesOnlyAReleaseItMade)
{
    struct Caso {
        const char* nome;
        std::vector<double> recebidos;
        double estorno;
        double pago;
        bool dtpgto;                // the receipt date kept
        QVariantList comissao;      // HIST_PGTO, VALOR_PGTO, DATA_PGTO after
    };
    const Caso casos[] = {
        {"settled, all reversed", {100}, 100, 0, false, {"0", 0.0, QVariant()}},
        {"settled, part reversed", {100}, 30, 70, true, {"0", 70.0, QVariant()}},
        {"settled by a completing receipt, all reversed: never below 0", {40, 60}, 100, 0, false, {"0", 0.0, QVariant()}},
        {"partly received, reversed", {40}, 40, 0, false, {"0", 0.0, QVariant()}},
    };
    int venda = 90;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 p = vende(++venda, {100}).front();
        for (double v : c.recebidos) recebe(baixa(p, v, 0));
        const qint64 saldo = centavos("SELECT SALDO FROM CONTAS WHERE CONTA = '001'");
        estorna(estorno(p, c.estorno));
        EXPECT_EQ(linha("SELECT HIST_PGTO, TIPO, JUROS, MULTA, TARIFA, CARTORIO, DATAD FROM CONTASR WHERE CODIGO = :C", p),
                  (QVariantList{"0", "0", 0.0, 0.0, 0.0, 0.0, QVariant()}));
        EXPECT_EQ(L::centavos(t.scalar("SELECT VALOR_PG FROM CONTASR WHERE CODIGO = :C", {{"C", p}}).toDouble()),
                  L::centavos(c.pago));
        EXPECT_EQ(t.scalar("SELECT DTPGTO FROM CONTASR WHERE CODIGO = :C", {{"C", p}}).isNull(), !c.dtpgto);
        for (const char* tabela : {"COMISSOES", "COMIARQ"}) EXPECT_EQ(comissao(tabela, p), c.comissao) << tabela;
        const QString h = QStringLiteral("ESTORNO DO RECEBIMENTO DO PEDIDO Nº %1").arg(venda);
        EXPECT_EQ(t.rows("SELECT DEBIT, HIST FROM CAIXA WHERE HIST = :H", {{"H", h}}), (QList<QVariantList>{{c.estorno, h}}));
        EXPECT_EQ(t.rows("SELECT CREDI, CODFOR FROM LANCRE WHERE HIST = :H", {{"H", h}}), (QList<QVariantList>{{-c.estorno, 5}}));
        EXPECT_EQ(centavos("SELECT SALDO FROM CONTAS WHERE CONTA = '001'"), saldo - L::centavos(c.estorno));
        // Received again after it, the instalment settles as before.
        recebe(baixa(p, 100 - c.pago));
        EXPECT_EQ(t.scalar("SELECT HIST_PGTO FROM CONTASR WHERE CODIGO = :C", {{"C", p}}).toString(), "1");
    }
}

// Every refusal of the desk, each leaving every table as it was.
TEST_F(Caixa, RefusalsWriteNothing)
{
    const std::vector<qint64> p = vende(50, {100, 100});
    linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "4").grava(t);
    linhas::formaDePagamento(4, "BOLETO").grava(t);
    recebe(baixa(p[1], 100));   // settled
    recebe(baixa(p[0], 30));    // partly received
    const qint64 impressa = vende(51, {80}).front();
    t.db().executeImmediate(QStringLiteral("UPDATE CONTASR SET IE_D = '1' WHERE CODIGO = %1").arg(impressa));

    struct Caso {
        const char* nome;
        std::function<void(Transaction&)> faz;
        QString mensagem;
    };
    auto com = [&](qint64 parcela, double valor, std::function<void(B::Baixa&)> muda) {
        B::Baixa b = baixa(parcela, valor);
        muda(b);
        return [b](Transaction& tr) { B::recebe(tr, b); };
    };
    auto nada = [](B::Baixa&) {};
    // p[0]: 100,00 with 30,00 received.
    const QVariantMap encargos0 = mostrada(p[0], programacao::kColunasEncargos);
    const auto contaMostrada = [&](qint64 parcela) { return mostrada(parcela, B::kColunasConta); };
    const QString descontoAlem = QString::fromUtf8(
        "O campo \"Desconto\" aceita no máximo o que falta receber desta parcela: R$ 70,00. Nada foi gravado.");
    auto alem = [](const char* campo) { return L::valorAlemDoCampo(campo); };
    auto negativo = [](const char* campo) {
        return QString::fromUtf8("O campo \"%1\" não aceita valor negativo. Nada foi gravado.").arg(campo);
    };
    const Caso casos[] = {
        {"printed, the right set", com(impressa, 80, [](B::Baixa& b) { b.bloqueiaImpressos = true; }), B::kJaEmitidoRecebimento},
        {"no date", com(p[0], 70, [](B::Baixa& b) { b.data = QDate(); }), B::kDataNaoInformada},
        {"invalid date", com(p[0], 70, [](B::Baixa& b) { b.data = QDate(2024, 2, 30); }), B::kDataNaoInformada},
        {"settled", com(p[1], 10, nada), B::kParcelaJaBaixada},
        {"no account", com(p[0], 70, [](B::Baixa& b) { b.conta = ""; }), B::kCampoEmBranco},
        {"amount 0", com(p[0], 0, nada), B::kValorBaixaZero},
        {"amount below 0", com(p[0], -5, nada), B::kValorBaixaZero},
        {"amount rounding to 0", com(p[0], 0.004, nada), B::kValorBaixaZero},
        {"discount a cent above what is open", com(p[0], 1, [](B::Baixa& b) { b.desconto = 70.01; }), descontoAlem},
        {"discount beyond any instalment", com(p[0], 1, [](B::Baixa& b) { b.desconto = 99999999999; }), descontoAlem},
        {"discount not a number", com(p[0], 1, [](B::Baixa& b) { b.desconto = std::nan(""); }), descontoAlem},
        {"discount below 0", com(p[0], 70, [](B::Baixa& b) { b.desconto = -0.01; }), negativo("Desconto")},
        {"fine beyond the columns", com(p[0], 70, [](B::Baixa& b) { b.multa = 1e13; }), alem("Multa")},
        {"fee beyond the columns", com(p[0], 70, [](B::Baixa& b) { b.tarifa = 10000000000000.01; }), alem("Tarifa")},
        {"fee below 0", com(p[0], 70, [](B::Baixa& b) { b.tarifa = -2; }), negativo("Tarifa")},
        {"kept discount above what is open", [&](Transaction& tr) { programacao::gravaEncargos(tr, p[0], 0, 0, 70.01, encargos0); }, descontoAlem},
        {"kept fine beyond the columns", [&](Transaction& tr) { programacao::gravaEncargos(tr, p[0], 1e13, 0, 0, encargos0); }, alem("Multa")},
        {"kept fee below 0", [&](Transaction& tr) { programacao::gravaEncargos(tr, p[0], 0, -2, 0, encargos0); }, negativo("Tarifa")},
        {"account unknown", com(p[0], 70, [](B::Baixa& b) { b.conta = "999"; }), L::kContaInexistente},
        {"instalment gone", com(12345, 70, nada), kit::db::kRowChangedElsewhere},
        {"reversal without account", [&](Transaction& tr) { B::estorna(tr, {p[0], "", kHoje, 10, listada(p[0])}); }, B::kEstornoSemConta},
        {"reversal of 0", [&](Transaction& tr) { B::estorna(tr, {p[0], "001", kHoje, 0, listada(p[0])}); }, B::kEstornoZero},
        {"reversal below 0", [&](Transaction& tr) { B::estorna(tr, {p[0], "001", kHoje, -30, listada(p[0])}); }, B::kEstornoZero},
        {"reversal above what was received", [&](Transaction& tr) { B::estorna(tr, {p[0], "001", kHoje, 30.01, listada(p[0])}); }, B::kEstornoAcima},
        {"reversal of an open instalment", [&](Transaction& tr) { B::estorna(tr, {impressa, "001", kHoje, 1, listada(impressa)}); }, B::kEstornoAcima},
        {"reversal without date", [&](Transaction& tr) { B::estorna(tr, {p[0], "001", QDate(), 10, listada(p[0])}); }, B::kDataNaoInformada},
        {"form of a printed instalment", [&](Transaction& tr) { B::mudaFormaDePagamento(tr, impressa, 4, true, formaMostrada(impressa, 51)); }, B::kJaEmitidoForma},
        {"unknown form", [&](Transaction& tr) { B::mudaFormaDePagamento(tr, p[0], 77, false, formaMostrada(p[0], 50)); }, B::kFormaInexistente},
        {"unknown account assigned", [&](Transaction& tr) { B::atribuiConta(tr, p[0], "999", contaMostrada(p[0])); }, L::kContaInexistente},
        {"account assigned to a gone instalment", [&](Transaction& tr) { B::atribuiConta(tr, 12345, "001", contaMostrada(p[0])); }, kit::db::kRowChangedElsewhere},
    };
    const auto antes = retrato();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(recusa([&] { roda([&](Transaction& tr) { c.faz(tr); return 0; }); }), c.mensagem);
        EXPECT_TRUE(retrato() == antes);
    }
    // Printed, but the user may receive it.
    EXPECT_TRUE(recebe(baixa(impressa, 80)).quitada);
}

// Between the panel's read of an instalment and "&Baixar" or "Estorno",
// another workstation changes one column the operation writes, or the
// amount due it is worked out from: the operation is refused as a row
// changed elsewhere and writes nothing. Stored values the desk reads back
// otherwise (a date-time finer than a millisecond, nulls, zeros, empty
// texts, fractions of a cent), changed by nobody, are never refused.
TEST_F(Caixa, AReceiptOrReversalFindsEveryColumnItWritesAsThePanelShowedIt)
{
    const qint64 aberta = vende(50, {100}).front();
    const qint64 quitada = vende(51, {100}).front();
    recebe(baixa(quitada, 100));
    const std::pair<const char*, QVariant> mudancas[] = {
        {"VALOR_PA", 120.0},  {"VALOR_PG", 10.0},   {"HIST_PGTO", "9"},
        {"DTPGTO", QDateTime(QDate(2024, 5, 1), QTime(0, 0))},   {"TIPO", "1"},
        {"JUROS", 1.5},       {"MULTA", 20.0},      {"TARIFA", 3.0},
        {"CARTORIO", 5.0},    {"DATAD", QDateTime(QDate(2024, 5, 1), QTime(0, 0))},
    };
    QStringList cobertas;
    for (const auto& m : mudancas) cobertas << m.first;
    EXPECT_EQ(cobertas, B::kColunasBaixa) << "every column the desk checks is changed once";
    for (const auto& [coluna, valor] : mudancas) {
        for (const bool reversao : {false, true}) {
            SCOPED_TRACE(std::string(coluna) + (reversao ? ", reversal" : ", receipt"));
            const qint64 p = reversao ? quitada : aberta;
            const QString sql = QStringLiteral("UPDATE CONTASR SET %1 = :V WHERE CODIGO = :C").arg(coluna);
            const QVariant lido = t.scalar(QStringLiteral("SELECT %1 FROM CONTASR WHERE CODIGO = :C").arg(coluna), {{"C", p}});
            const B::Baixa b = baixa(p, 10);
            const B::Estorno e = estorno(p, 10);
            t.exec(sql, {{"V", valor}, {"C", p}});
            const auto antes = retrato();
            EXPECT_EQ(recusa([&] { reversao ? estorna(e) : recebe(b); }), kit::db::kRowChangedElsewhere);
            EXPECT_TRUE(retrato() == antes);
            t.exec(sql, {{"V", lido}, {"C", p}});
        }
    }

    const std::pair<const char*, QString> armazenados[] = {
        {"date-times finer than a millisecond",
         "DTPGTO = '2024-05-01 10:00:00.1234', DATAD = '2024-05-02 23:59:59.9999'"},
        {"nulls", "JUROS = NULL, MULTA = NULL, TARIFA = NULL, CARTORIO = NULL, TIPO = NULL, DTPGTO = NULL, DATAD = NULL"},
        {"zeros and empty texts", "JUROS = 0, MULTA = 0, TARIFA = 0, CARTORIO = 0, TIPO = '', HIST_PGTO = ''"},
        {"fractions", "JUROS = 0.1 + 0.2, MULTA = 1e0 / 3, TARIFA = 2.675, CARTORIO = 0.005, VALOR_PA = 100.004999"},
    };
    for (const auto& [nome, colunas] : armazenados) {
        SCOPED_TRACE(nome);
        t.exec(QStringLiteral("UPDATE CONTASR SET %1 WHERE CODIGO = :A OR CODIGO = :Q").arg(colunas),
               {{"A", aberta}, {"Q", quitada}});
        EXPECT_EQ(recusa([&] { recebe(baixa(aberta, 10)); }), QString());
        EXPECT_EQ(recusa([&] { estorna(estorno(quitada, 10)); }), QString());
    }
    EXPECT_EQ(L::centavos(t.scalar("SELECT VALOR_PG FROM CONTASR WHERE CODIGO = :C", {{"C", aberta}}).toDouble()), 4000);
    EXPECT_EQ(L::centavos(t.scalar("SELECT VALOR_PG FROM CONTASR WHERE CODIGO = :C", {{"C", quitada}}).toDouble()), 6000);
}

// A server failure at each write of a receipt and of a reversal (a test
// trigger) leaves every table as it was; the same operation then goes
// through whole.
TEST_F(Caixa, AFailureAtAnyWriteOfAReceiptOrReversalLeavesNothing)
{
    const qint64 p = vende(50, {100}).front();
    kit::test::FalhaProvocada falhas(t, {{"CONTASR", "before update"},
                                         {"COMISSOES", "before update"},
                                         {"COMIARQ", "before update"},
                                         {"CAIXA", "before insert"},
                                         {"LANCRE", "before insert"},
                                         {"CONTAS", "before update"}});
    for (bool reversao : {false, true}) {
        SCOPED_TRACE(reversao ? "reversal" : "receipt");
        const auto antes = retrato();
        falhas.emCada([&] {
            EXPECT_THROW(reversao ? estorna(estorno(p, 100)) : recebe(baixa(p, 100)), kit::db::Error);
            EXPECT_TRUE(retrato() == antes);
        });
        reversao ? estorna(estorno(p, 100)) : recebe(baixa(p, 100));
        EXPECT_EQ(comissao("COMISSOES", p).value(0), reversao ? "0" : "1");
    }
}

// The account and the payment form of an instalment.
TEST_F(Caixa, AssigningAnAccountAndChangingThePaymentForm)
{
    const qint64 p = vende(50, {100}).front();
    linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "4").grava(t);
    linhas::formaDePagamento(7, "CHEQUE").grava(t);
    const QVariantMap conta = mostrada(p, B::kColunasConta);
    const B::FormaLida forma = formaMostrada(p, 50);
    roda([&](Transaction& tr) {
        B::atribuiConta(tr, p, "002", conta);
        B::mudaFormaDePagamento(tr, p, 7, false, forma);
        return 0;
    });
    EXPECT_EQ(linha("SELECT CONTA, BANCO, DESCRI, FPGTO FROM CONTASR WHERE CODIGO = :C", p),
              (QVariantList{"002", "000", "CAIXA", "7"}));
    EXPECT_EQ(t.scalar("SELECT TIPO_PGTO FROM MOVIMENTO WHERE CODIGO = 50").toString(), "7");
    // A manual receivable has no sale to change.
    linhas::contaAReceber(900, 0, 1, kHoje, 10).grava(t);
    const B::FormaLida manual = formaMostrada(900, 0);
    roda([&](Transaction& tr) {
        B::mudaFormaDePagamento(tr, 900, 7, true, manual);
        return 0;
    });
    EXPECT_EQ(t.scalar("SELECT FPGTO FROM CONTASR WHERE CODIGO = 900").toString(), "7");
    EXPECT_EQ(t.scalar("SELECT TIPO_PGTO FROM MOVIMENTO WHERE CODIGO = 50").toString(), "7");
}

// ---------------------------------------------------------------------------
// Two workstations on the server.

namespace {

struct CaixaDuasEstacoes : kit::test::DuasEstacoes {
    void preenche(kit::test::TestDb& t) override
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(t);
        linhas::funcionario(3, "CARLOS").grava(t);
        linhas::conta("001", "BANCO").com("SALDO", 500.0).grava(t);
        linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS").com("VALOR", 4000.0)
            .com("COMISSAO_VEN", 120.0).grava(t);
    }

    // Order 50's terms: `n` instalments of `valor`, written by the redo of
    // the terms at `c` over the order as read there right before.
    void termos(kit::db::Connection& c, int n, double valor, bool confirma = true, Transaction* tr = nullptr)
    {
        sales::FormaDePagamento f{sales::kVendaAPrazo, "4", 0, {}, kVenda};
        for (int k = 1; k <= n; ++k) f.parcelas.push_back({QString::number(k), QDate(2024, 4, 15).addMonths(k - 1), valor});
        Transaction proprio(&c);
        Transaction& t = tr ? *tr : proprio;
        t.setParams(kNowait);
        sales::refazFormaDePagamento(t, 50, {sales::versaoDoDocumento(t, 50), sales::carimboDosRecebiveis(t, 50)}, f);
        if (confirma) t.commit();
    }
    std::vector<qint64> parcelas()
    {
        std::vector<qint64> r;
        for (const QString& s : servidor.linha("SELECT LIST(CAST(CODIGO AS VARCHAR(12)), ',') FROM (SELECT CODIGO FROM CONTASR ORDER BY SEQU)").split(','))
            r.push_back(s.toLongLong());
        return r;
    }
    // A receipt of `valor` on instalment `p` as the list read through
    // `lista` shows it.
    static B::Baixa baixa(Transaction& lista, qint64 p, double valor)
    {
        B::Baixa x;
        x.parcela = p;
        x.estado = listada(lista, p);
        x.conta = "001";
        x.data = x.hoje = kHoje;
        x.valor = valor;
        return x;
    }
    static B::Parcela::Estado listada(Transaction& lista, qint64 p)
    {
        const std::optional<B::Parcela> x = B::procura(lista, p);
        return x ? x->estado : B::Parcela::Estado{};
    }
};

}  // namespace

// Two workstations receiving different instalments into one account at
// full speed: every receipt reaches the balance.
TEST_F(CaixaDuasEstacoes, ManyReceiptsIntoOneAccountLoseNoUpdate)
{
    termos(*a, 40, 100);
    const std::vector<qint64> p = parcelas();
    ASSERT_EQ(p.size(), 40u);
    std::mutex m;
    QStringList erros;
    qint64 soma = 0;
    auto recebe = [&](int e) {
        try {
            for (std::size_t i = e; i < p.size(); i += 2) {
                const double v = 100;
                Transaction tr(e ? b.get() : a.get());
                tr.setParams(kNowait);
                B::recebe(tr, baixa(tr, p[i], v));
                tr.commit();
                std::lock_guard<std::mutex> g(m);
                soma += L::centavos(v);
            }
        } catch (const std::exception& x) {
            std::lock_guard<std::mutex> g(m);
            erros << QString::fromUtf8(x.what());
        }
    };
    std::thread ta(recebe, 0), tb(recebe, 1);
    ta.join();
    tb.join();
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), 50000 + soma);
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CONTASR WHERE VALOR_PG > 0"), "40");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM COMISSOES WHERE HIST_PGTO = '1'"), "40");
}

// Two receipts of one instalment, the second begun while the first is
// still open: whether the first is a full or a partial receipt, of a sale's
// instalment or of a manual receivable, the second never passes the state
// check, is refused as an instalment changed elsewhere (the desk reads it
// again), and nothing of it stays.
TEST_F(CaixaDuasEstacoes, TwoReceiptsOfOneInstalmentNeverBothPass)
{
    termos(*a, 2, 100);
    const std::vector<qint64> p = parcelas();
    linhas::contaAReceber(900, 0, 1, QDate(2024, 4, 20), 100).com("C_CLIENTE", 5).com("CLIENTE", "AVULSO").grava(*a);
    std::unique_ptr<Transaction> aberta;
    data::PausaNoEscopo pausa([&](int) {
        if (aberta) aberta->commit();
        aberta.reset();
    });
    struct Caso {
        qint64 parcela;
        double valor;
    };
    const Caso casos[] = {{p[0], 100.0}, {p[1], 60.0}, {900, 40.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parcela);
        aberta = std::make_unique<Transaction>(a.get());
        aberta->setParams(kNowait);
        B::recebe(*aberta, baixa(*aberta, c.parcela, c.valor));
        Transaction tr(b.get());
        tr.setParams(kNowait);
        EXPECT_THROW(B::recebe(tr, baixa(tr, c.parcela, c.valor)), kit::db::RowChangedElsewhere) << "received twice";
        tr.rollback();
        EXPECT_EQ(aberta, nullptr);
        EXPECT_EQ(servidor.linha("SELECT VALOR_PG FROM CONTASR WHERE CODIGO = :C", {{"C", c.parcela}}).toDouble(), c.valor);
    }
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), CAST(SUM(CREDI) AS INTEGER) FROM CAIXA"), "3 | 200");
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), 50000 + 20000);
}

// A receipt racing a redo of the same sale's terms: once the redo stands,
// the receipt finds its instalment gone and writes nothing; a receipt that
// stands first keeps the redo from deleting it.
TEST_F(CaixaDuasEstacoes, AReceiptAgainstARedoOfTheTermsNeverLosesEither)
{
    termos(*a, 2, 300);
    const qint64 antiga = parcelas().front();
    {
        std::unique_ptr<Transaction> redo = std::make_unique<Transaction>(a.get());
        termos(*a, 3, 200, false, redo.get());
        data::PausaNoEscopo pausa([&](int) {
            if (redo) redo->commit();
            redo.reset();
        });
        Transaction tr(b.get());
        tr.setParams(kNowait);
        EXPECT_THROW(B::recebe(tr, baixa(tr, antiga, 300)), kit::db::RowChangedElsewhere);
        tr.rollback();
    }
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), CAST(SUM(VALOR_PG) AS INTEGER) FROM CONTASR"), "3 | 0");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA"), "0");
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), 50000);

    const qint64 nova = parcelas().front();
    {
        Transaction tr(b.get());
        tr.setParams(kNowait);
        B::recebe(tr, baixa(tr, nova, 200));
        tr.commit();
    }
    Transaction redo(a.get());
    try {
        termos(*a, 2, 300, false, &redo);
        ADD_FAILURE() << "redone over a receipt";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), sales::kPossuiPagamento);
    }
    redo.rollback();
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), CAST(SUM(VALOR_PG) AS INTEGER) FROM CONTASR"), "3 | 200");
}

// The cashier's list is read, then another workstation changes the
// instalment: splits 40,00 off it (committed before "Baixar", or still
// under way and ending while the receipt waits), receives part of it,
// reverses part of a settled one, or keeps a fine of 20,00 (and a discount
// of 5,00 on an open one) through the desk's "&Alterar"/"&Confirmar". The
// receipt of what the list showed (100,00; the reversal of the 40,00 it
// believed paid beyond the 60,00 reversed, or of a settled one whose fine
// it showed as none) is refused as an instalment changed elsewhere, and
// the desk writes nothing: the instalment stays as the other workstation
// left it, never with more received than it is worth, its charges kept.
TEST_F(CaixaDuasEstacoes, AReceiptOrReversalFromAListOlderThanAnotherWorkstationsChangeWritesNothing)
{
    termos(*a, 7, 100);
    const std::vector<qint64> p = parcelas();
    ASSERT_EQ(p.size(), 7u);
    // At A, as one unit, committed at once unless `aberta` takes it.
    std::unique_ptr<Transaction> aberta;
    auto emA = [&](const std::function<void(Transaction&)>& f, bool confirma = true) {
        aberta = std::make_unique<Transaction>(a.get());
        aberta->setParams(kNowait);
        f(*aberta);
        if (confirma) {
            aberta->commit();
            aberta.reset();
        }
    };
    const auto divide = [&](qint64 x) {
        return [x](Transaction& tr) {
            programacao::programa(tr, {x, 40, QDate(2024, 8, 15), 4, kHoje, programacao::comoMostrada(B::carrega(tr, x))});
        };
    };
    const auto recebeEmA = [&](qint64 x, double v) { return [=](Transaction& tr) { B::recebe(tr, baixa(tr, x, v)); }; };
    // The charges kept as the desk keeps them, over the instalment as read.
    const auto encargos = [&](qint64 x, double desconto) {
        return [=](Transaction& tr) {
            programacao::gravaEncargos(tr, x, 20, 0, desconto,
                                       data::leLinha(tr, "CONTASR", {{"CODIGO", x}}, programacao::kColunasEncargos));
        };
    };
    // Instalments 4 and 7 are settled before the list is read.
    emA(recebeEmA(p[3], 100));
    emA(recebeEmA(p[6], 100));

    struct Caso {
        const char* nome;
        qint64 parcela;
        std::function<void(Transaction&)> outra;   // at A, after the list is read at B
        bool emCurso;                                // A's change still open when B writes
        bool estorno;                                // B reverses 40,00; else receives 100,00
        QString depois;                              // VALOR_PA | VALOR_PG | HIST_PGTO | MULTA | CARTORIO after
    };
    const Caso casos[] = {
        {"split off, committed", p[0], divide(p[0]), false, false, "100 | 40 | 0 | 0 | 0"},
        {"split off, still under way", p[1], divide(p[1]), true, false, "100 | 40 | 0 | 0 | 0"},
        {"part received", p[2], recebeEmA(p[2], 30), false, false, "100 | 30 | 0 | 0 | 0"},
        {"part of a settled one reversed",
         p[3],
         [&](Transaction& tr) { B::estorna(tr, {p[3], "001", kHoje, 60, listada(tr, p[3])}); },
         false, true, "100 | 40 | 0 | 0 | 0"},
        {"fine and discount kept, committed", p[4], encargos(p[4], 5), false, false, "100 | 0 | 0 | 20 | 5"},
        {"fine and discount kept, still under way", p[5], encargos(p[5], 5), true, false, "100 | 0 | 0 | 20 | 5"},
        {"fine kept on a settled one, still under way", p[6], encargos(p[6], 0), true, true, "100 | 100 | 1 | 20 | 0"},
    };
    data::PausaNoEscopo pausa([&](int) {
        if (aberta) aberta->commit();
        aberta.reset();
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Transaction tr(b.get());
        tr.setParams(kNowait);
        const B::Parcela::Estado lista = listada(tr, c.parcela);
        emA(c.outra, !c.emCurso);
        const QString caixa = servidor.linha("SELECT COUNT(*), CAST(SUM(CREDI) - SUM(DEBIT) AS INTEGER) FROM CAIXA");
        const QString saldo = servidor.linha("SELECT SALDO FROM CONTAS");
        try {
            if (c.estorno) {
                B::estorna(tr, {c.parcela, "001", kHoje, 40, lista});
            } else {
                B::Baixa x = baixa(tr, c.parcela, 100);
                x.estado = lista;
                B::recebe(tr, x);
            }
            ADD_FAILURE() << "written over another workstation's change";
        } catch (const kit::db::RowChangedElsewhere&) {
        }
        tr.rollback();
        EXPECT_EQ(aberta, nullptr) << "A's change ended while B waited";
        EXPECT_EQ(servidor.linha("SELECT CAST(VALOR_PA AS INTEGER), CAST(VALOR_PG AS INTEGER), HIST_PGTO, "
                                 "CAST(COALESCE(MULTA, 0) AS INTEGER), CAST(COALESCE(CARTORIO, 0) AS INTEGER) FROM CONTASR "
                                 "WHERE CODIGO = :C",
                                 {{"C", c.parcela}}),
                  c.depois);
        EXPECT_EQ(servidor.linha("SELECT COUNT(*), CAST(SUM(CREDI) - SUM(DEBIT) AS INTEGER) FROM CAIXA"), caixa);
        EXPECT_EQ(servidor.linha("SELECT SALDO FROM CONTAS"), saldo);
    }
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CONTASR WHERE VALOR_PG > VALOR_PA"), "0");
}
