// Two workstations through the server writing the same payable title or
// receivable row: the one that comes second waits for the first to end,
// then goes through or is refused in Portuguese by what the first did (paid,
// received, deleted), never with the server's "update conflicts with
// concurrent update", and writes nothing when refused.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/contas/Lancamentos.h"
#include "finance/pagar/Pagamentos.h"
#include "finance/pagar/Titulos.h"
#include "finance/receber/Baixas.h"
#include "finance/receber/Programacao.h"
#include "finance/receber/ReceberManual.h"
#include "kit/db/Db.h"
#include "support/Linhas.h"
#include "DuasEstacoes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using kit::db::Transaction;
namespace linhas = kit::test::linhas;

namespace {

const QDate kDia(2024, 3, 15);
const QStringList kNowait{"read_committed", "rec_version", "nowait"};

using Passo = std::function<void(Transaction&)>;

// A's step runs in a transaction left open; B's step then meets A's hold,
// and A's transaction ends (committed) at B's first pause between tries.
struct Corrida : kit::test::DuasEstacoes {
    // A's step left open, then B's: B's refusal text (empty when it went
    // through, committed). A's step always stands.
    QString corrida(const Passo& emA, const Passo& emB, bool* esperou = nullptr)
    {
        auto aberta = std::make_unique<Transaction>(a.get());
        aberta->setParams(kNowait);
        emA(*aberta);
        data::PausaNoEscopo pausa([&](int) {
            if (aberta) aberta->commit();
            aberta.reset();
        });
        Transaction tr(b.get());
        tr.setParams(kNowait);
        QString recusa;
        try {
            emB(tr);
            tr.commit();
        } catch (const data::Recusa& r) {
            recusa = r.text();
            tr.rollback();
        } catch (const kit::db::RowChangedElsewhere&) {
            recusa = kit::db::kRowChangedElsewhere;
            tr.rollback();
        }
        if (esperou) *esperou = aberta == nullptr;
        if (aberta) aberta->commit();
        return recusa;
    }
    // Row `codigo` of `tabela` as a window at B read it, before either step.
    QVariantMap lida(const QString& tabela, qint64 codigo, const QStringList& colunas)
    {
        Transaction tr(b.get());
        tr.setParams(kNowait);
        const QVariantMap l = data::leLinha(tr, tabela, {{"CODIGO", codigo}}, colunas);
        tr.commit();
        return l;
    }
};

struct Titulos : Corrida {
    void preenche(kit::test::TestDb& t) override
    {
        linhas::fornecedor(7, "PEDREIRA SUL").grava(t);
        linhas::fornecedor(8, "TRANSPORTES NORTE").grava(t);
        linhas::despesa(1, "5010", "MATERIAL").grava(t);
        linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 5000.0).grava(t);
        // Each title as the entry below writes it, but for the supplier and
        // the amount.
        for (int k = 1; k <= 7; ++k)
            linhas::contaAPagar(k, "7", "PEDREIRA SUL", kDia, 300)
                .com("PLCON", "5010")
                .com("HIST", "MATERIAL")
                .com("CREDI", 0.0)
                .com("CONTA", " ")
                .com("DTLAN", kDia)
                .com("NUMD", "NF 12")
                .com("HIST1", "AREIA")
                .com("PLCONH", "NORMAL")
                .grava(t);
    }
    static titulos::Entrada entrada(const QString& codfor, double valor)
    {
        titulos::Entrada e;
        e.plcon = "5010";
        e.codfor = codfor;
        e.dtlan = e.vencimento = kDia;
        e.numd = "NF 12";
        e.valor = valor;
        e.hist1 = "AREIA";
        e.forma = "NORMAL";
        return e;
    }
    pagamentos::Titulo le(Transaction& tr, qint64 codigo)
    {
        kit::db::Query q(tr.database(), &tr);
        q.setSql("SELECT * FROM CONTASP WHERE CODIGO = :C");
        q.setParam("C", codigo);
        q.open();
        return pagamentos::le(q);
    }
};

struct Receber : Corrida {
    void preenche(kit::test::TestDb& t) override
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(t);
        linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 5000.0).grava(t);
        kit::test::gerador(t, "GEN_CONTASR_ID", 100);
        for (int k = 1; k <= 6; ++k)
            linhas::contaAReceber(k, 0, 1, kDia, 100).com("C_CLIENTE", 5).com("CLIENTE", "CONSTRUTORA ALFA").grava(t);
    }
    static baixas::Baixa baixa(Transaction& lista, qint64 parcela, double valor)
    {
        baixas::Baixa x;
        x.parcela = parcela;
        x.estado = baixas::carrega(lista, parcela).estado;
        x.conta = "001";
        x.data = x.hoje = kDia;
        x.valor = valor;
        return x;
    }
};

}  // namespace

// Each case: title k altered or deleted at B while A's alteration, payment
// or deletion of it is still open. B waits, then stands on what A left.
TEST_F(Titulos, AnAlterationOrDeletionWaitsForTheOtherWorkstationAndIsToldWhatItDid)
{
    // Each alteration writes over the title as it was before either step.
    const auto altera = [this](qint64 k, const QString& codfor, double valor) {
        const QVariantMap lida = this->lida("CONTASP", k, titulos::kColunasLidas);
        return [=](Transaction& tr) { titulos::altera(tr, k, entrada(codfor, valor), lida); };
    };
    // So does each deletion.
    const auto exclui = [this](qint64 k) {
        const QVariantMap lida = this->lida("CONTASP", k, titulos::kColunasLidas);
        return [=](Transaction& tr) { titulos::exclui(tr, k, lida); };
    };
    const auto paga = [&](qint64 k) {
        return [=, this](Transaction& tr) { pagamentos::paga(tr, le(tr, k), "001", 100, kDia, ""); };
    };
    struct Caso {
        const char* nome;
        qint64 titulo;
        Passo emA, emB;
        QString recusa;
        QString depois;   // CODFOR | DEBIT | CREDI of the title (every column empty when gone)
    };
    const QString semTitulo = " |  | ";
    const Caso casos[] = {
        {"altered at both, each its own field: both stand", 1, altera(1, "7", 350), altera(1, "8", 300), "",
         "8 | 350 | 0"},
        {"altered at both, the same field: the later is told", 7, altera(7, "7", 350), altera(7, "8", 400),
         kit::db::kRowChangedElsewhere, "7 | 350 | 0"},
        {"altered here, paid there", 2, paga(2), altera(2, "8", 400), titulos::kNaoAltera, "7 | 300 | 100"},
        {"altered here, deleted there", 3, exclui(3), altera(3, "8", 400), kit::db::kRowChangedElsewhere, semTitulo},
        {"deleted here, paid there", 4, paga(4), exclui(4), titulos::kNaoExclui, "7 | 300 | 100"},
        {"deleted at both", 5, exclui(5), exclui(5), titulos::kTituloExcluido, semTitulo},
        {"deleted here, altered there: the deletion is told", 6, altera(6, "8", 250), exclui(6),
         kit::db::kRowChangedElsewhere, "8 | 250 | 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool esperou = false;
        EXPECT_EQ(corrida(c.emA, c.emB, &esperou), c.recusa);
        EXPECT_TRUE(esperou);
        EXPECT_EQ(servidor.linha("SELECT CODFOR, CAST(DEBIT AS INTEGER), CAST(CREDI AS INTEGER) FROM CONTASP "
                                 "WHERE CODIGO = :C",
                                 {{"C", c.titulo}}),
                  c.depois);
    }
    // Only A's two payments reached the money.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), CAST(SUM(DEBIT) AS INTEGER) FROM CAIXA"), "2 | 200");
}

// Receivable rows changed at B while the cash desk at A receives them, or
// A deletes them: B waits, then is refused by what A did, or goes through
// when A left the row as B needs it.
TEST_F(Receber, AChangeOrSplitWaitsForTheCashDeskOrADeletionAndIsToldWhatItDid)
{
    const auto recebe = [](qint64 k, double v) { return [=](Transaction& tr) { baixas::recebe(tr, baixa(tr, k, v)); }; };
    const auto exclui = [this](qint64 k) {
        const QVariantMap lida = this->lida("CONTASR", k, receberManual::kColunasLidas);
        return [=](Transaction& tr) { receberManual::exclui(tr, k, lida); };
    };
    const auto altera = [this](qint64 k, double v) {
        const QVariantMap lida = this->lida("CONTASR", k, receberManual::kColunasLidas);
        return [=](Transaction& tr) {
            receberManual::altera(tr, k, {5, kDia, kDia.addDays(30), v, "AJUSTE", {}}, lida, false);
        };
    };
    // Split from the instalment as the cash desk at B showed it, before either step.
    const auto divide = [this](qint64 k) {
        Transaction lista(b.get());
        const baixas::Parcela::Estado mostrada = programacao::comoMostrada(baixas::carrega(lista, k));
        lista.commit();
        return [=](Transaction& tr) { programacao::programa(tr, {k, 40, kDia.addMonths(2), 4, kDia, mostrada}); };
    };
    // As the cash desk showed every row of preenche().
    const QVariantMap mostrada{{"DTVEN", QDateTime(kDia, QTime())}, {"VALOR_PA", 100.0}, {"FPGTO", QVariant()}, {"VALOR_PG", 0.0}};
    const auto dados = [=](qint64 k) {
        return [=](Transaction& tr) { programacao::alteraDados(tr, {k, kDia.addMonths(1), 120, 4, mostrada}); };
    };
    struct Caso {
        const char* nome;
        qint64 parcela;
        Passo emA, emB;
        QString recusa;
        QString depois;   // VALOR_PA | VALOR_PG of the row (both empty when gone)
    };
    const QString semLinha = " | ";
    const Caso casos[] = {
        {"altered here, received there", 1, recebe(1, 30), altera(1, 150), receberManual::kRecebidoAlterar, "100 | 30"},
        {"deleted here, deleted there", 2, exclui(2), exclui(2), receberManual::kLancamentoInexistente, semLinha},
        {"split here, received there", 3, recebe(3, 30), divide(3), kit::db::kRowChangedElsewhere, "100 | 30"},
        {"split here, deleted there", 4, exclui(4), divide(4), kit::db::kRowChangedElsewhere, semLinha},
        {"its data changed here, deleted there", 5, exclui(5), dados(5), kit::db::kRowChangedElsewhere, semLinha},
        {"split here, its data changed there", 6, dados(6), divide(6), kit::db::kRowChangedElsewhere, "120 | 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool esperou = false;
        EXPECT_EQ(corrida(c.emA, c.emB, &esperou), c.recusa);
        EXPECT_TRUE(esperou);
        EXPECT_EQ(servidor.linha("SELECT CAST(VALOR_PA AS INTEGER), CAST(VALOR_PG AS INTEGER) FROM CONTASR WHERE CODIGO = :C",
                                 {{"C", c.parcela}}),
                  c.depois);
    }
    // No part split off: each split met a change it was not shown.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CONTASR WHERE CODIGO > 6"), "0");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*), CAST(SUM(CREDI) AS INTEGER) FROM CAIXA"), "2 | 60");
}
