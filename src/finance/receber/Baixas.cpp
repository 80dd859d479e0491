/*
 * Records receipts on the instalments of CONTASR, takes them back, works out the figures of the
 * cashier's panel and changes an instalment's account or payment form. A receipt or reversal reads
 * the instalment again and goes on only if it is still as the panel showed it. It then checks the
 * amounts in cents and gathers the changes to the instalment and its commission rows in one
 * Lancamento, which lancamentos::lanca receives last. The functions work in the caller's
 * transaction and do not commit it.
 */
#include "finance/receber/Baixas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/DocumentoSalvo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using kit::db::Query;
using kit::db::Transaction;

namespace baixas {

namespace {

// A numeric field of the panel keeps two decimals.
double campo(double v) { return std::round(v * 100.0) / 100.0; }

double reais(qint64 centavos) { return static_cast<double>(centavos) / 100.0; }

// The commission row of the instalment in `tabela`: the one that names it
// in C_PARCELA, else one of the sale due on its day that names no
// instalment; the lowest key among several. 0: none.
qint64 comissaoDa(Transaction& tr, const QString& tabela, const Parcela& p)
{
    // By the sale first: its index keeps the look-up to the sale's rows.
    qint64 c = data::escalar(
        tr, QStringLiteral("SELECT MIN(CODIGO) FROM %1 WHERE C_VENDA = :V AND C_PARCELA = :P").arg(tabela),
        {{"V", p.venda}, {"P", p.codigo}});
    // The exact match wins. Without one, the due date is the only other way to find the row, so an
    // instalment with no due date ends here with 0.
    if (c != 0 || !p.vencimento.isValid()) return c;
    return data::escalar(tr,
                         QStringLiteral("SELECT MIN(CODIGO) FROM %1 WHERE C_VENDA = :V AND DATA_VENCIMENTO = :D "
                                        "AND (C_PARCELA IS NULL OR C_PARCELA = 0)")
                             .arg(tabela),
                         {{"V", p.venda}, {"D", p.vencimento}});
}

// HIST_PGTO is kept as read, null included, because the later write expects exactly that value.
struct Comissao {
    QString tabela;
    qint64 codigo = 0;
    QVariant hist;
    double valorPgto = 0;
};

std::vector<Comissao> comissoesDa(Transaction& tr, const Parcela& p)
{
    std::vector<Comissao> r;
    // Each table gives at most one row, so an instalment has between none and two commission
    // changes.
    for (const QString& tabela : {QStringLiteral("COMISSOES"), QStringLiteral("COMIARQ")}) {
        const qint64 c = comissaoDa(tr, tabela, p);
        if (c == 0) continue;
        Query q(tr.database(), &tr);
        q.setSql(QStringLiteral("SELECT HIST_PGTO, VALOR_PGTO FROM %1 WHERE CODIGO = :C").arg(tabela));
        q.setParam("C", c);
        q.open();
        r.push_back({tabela, c, q.field(0).value(), q.field(1).asDouble()});
    }
    return r;
}

// The change of a commission row released or taken back with its
// instalment, from the mark it was read with.
lancamentos::Alteracao alteracaoDa(const Comissao& c)
{
    lancamentos::Alteracao a;
    a.tabela = c.tabela;
    a.codigo = c.codigo;
    a.descricao = QStringLiteral("a comissão %1").arg(c.codigo);
    a.exige = {{QStringLiteral("HIST_PGTO"), c.hist}};
    return a;
}

// How a refusal names the instalment; a manual receivable has no order.
QString nomeDa(const Parcela& p)
{
    if (p.venda == 0) return QStringLiteral("a parcela %1").arg(p.codigo);
    return QStringLiteral("a parcela %1 do pedido %2").arg(p.codigo).arg(p.venda);
}

bool tem(const Parcela::Estado& estado, const QString& coluna)
{
    return std::any_of(estado.begin(), estado.end(), [&](const auto& c) { return c.first == coluna; });
}

// Whether `agora` holds every column of `mostrado` as shown.
bool comoMostrado(const Parcela& agora, const Parcela::Estado& mostrado)
{
    // Only the columns in `mostrado` count, and one missing from the fresh row is a difference. An
    // empty `mostrado` would match anything, which is why esperaComoMostrada() refuses it.
    for (const auto& [coluna, valor] : mostrado) {
        const auto a = std::find_if(agora.estado.begin(), agora.estado.end(),
                                    [&](const auto& c) { return c.first == coluna; });
        if (a == agora.estado.end() || !data::mesmoValor(valor, a->second)) return false;
    }
    return true;
}

// The instalment `codigo` as it stands, when it is still as the panel
// showed it; else nothing of the operation goes on: no refusal worked out
// from figures the cashier never saw.
Parcela comoMostrada(Transaction& tr, qint64 codigo, const Parcela::Estado& mostrado)
{
    // A deleted instalment is treated the same as a changed one.
    const std::optional<Parcela> p = procura(tr, codigo);
    if (!p || !comoMostrado(*p, mostrado)) throw kit::db::RowChangedElsewhere();
    return *p;
}

// The instalment's write `a` (its values and sums set), expecting the state
// the cashier's panel showed: the statement finds it only while each column
// shown still holds its value.
void esperaComoMostrada(lancamentos::Alteracao& a, const Parcela& p, const Parcela::Estado& mostrado)
{
    // Money is never moved on an instalment from a state nobody saw, and
    // nothing is written over a column the panel did not show.
    if (mostrado.empty()) throw std::logic_error("the listed state of the instalment was not given");
    for (const auto& c : a.valores)
        if (!tem(mostrado, c.first)) throw std::logic_error("the instalment's column was not shown: " + c.first.toStdString());
    for (const auto& c : a.somas)
        if (!tem(mostrado, c.first)) throw std::logic_error("the instalment's column was not shown: " + c.first.toStdString());
    a.tabela = QStringLiteral("CONTASR");
    a.codigo = p.codigo;
    a.descricao = nomeDa(p);
    // The whole state shown is expected, not only the columns written. comoMostrada() made the
    // same comparison on reading; repeating it in the write covers a change made in between.
    a.exige = mostrado;
    a.linhaMostrada = true;
}

QString negativo(const QString& campo)
{
    return QStringLiteral("O campo \"%1\" não aceita valor negativo. Nada foi gravado.").arg(campo);
}

// What rounds to 0,00 either way.
bool nulo(double v) { return std::abs(v) < 0.005; }

}  // namespace

// Accepts a discount from zero up to what is still open on the instalment. A negative that rounds
// to zero, such as -0.004, passes; -0.01 does not.
void validaDesconto(const Parcela& p, double desconto)
{
    if (desconto < 0 && !nulo(desconto)) data::recusa(negativo(kCampoDesconto));
    // With 100.00 due and 30.00 received, 70.00 is accepted and 70.01 refused. An instalment
    // received in excess has 0 open, not a negative amount. The negated comparison below also
    // refuses NaN, which is not less than anything.
    const qint64 aberto = std::max<qint64>(0, lancamentos::centavos(p.valorPa) - lancamentos::centavos(p.valorPg));
    // Compared on the double first: a discount past what cents can count is
    // beyond any instalment before it is counted.
    if (!(desconto < 1e13) || lancamentos::centavos(desconto) > aberto)
        data::recusa(QStringLiteral("O campo \"%1\" aceita no máximo o que falta receber desta parcela: R$ %2. "
                                    "Nada foi gravado.")
                         .arg(kCampoDesconto, kit::text::money(reais(aberto))));
}

void validaEncargo(double valor, const QString& campo)
{
    if (valor < 0 && !nulo(valor)) data::recusa(negativo(campo));
    // A charge may be zero, so it is accepted before the amount check that the others go through.
    if (nulo(valor)) return;
    lancamentos::validaValor(valor, campo);
}

// An empty result means the sale does not exist; a null value inside it means the sale exists with
// no payment form recorded.
std::optional<QVariant> formaDaVenda(Transaction& tr, int venda)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT TIPO_PGTO FROM MOVIMENTO WHERE CODIGO = :C"));
    q.setParam("C", venda);
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(0).value();
}

// Reads the row the query stands on. The query must select every field named here and every column
// of kColunasBaixa.
Parcela daLinha(Query& q)
{
    auto f = [&](const char* n) -> kit::db::Field& { return q.fieldByName(n); };
    Parcela p;
    p.codigo = f("CODIGO").asInteger();
    p.venda = f("C_VENDA").asInt();
    p.cliente = f("C_CLIENTE").asInt();
    p.nomeCliente = f("CLIENTE").asString();
    p.lancamento = f("DTLAN").asDate();
    p.vencimento = f("DTVEN").asDate();
    p.sequencia = f("SEQU").asString();
    p.valorPa = f("VALOR_PA").asDouble();
    p.valorPg = f("VALOR_PG").asDouble();
    p.histPgto = f("HIST_PGTO").value();
    p.tipo = f("TIPO").asString();
    p.juros = f("JUROS").asDouble();
    p.multa = f("MULTA").asDouble();
    p.tarifa = f("TARIFA").asDouble();
    p.cartorio = f("CARTORIO").asDouble();
    // Either of the two flags is enough to count as issued.
    p.impresso = f("IE_B").asString() == QLatin1String("1") || f("IE_D").asString() == QLatin1String("1");
    p.fpgto = f("FPGTO").asString();
    // The raw values are kept beside the converted members, so that a null is not confused with 0
    // or an empty text when states are compared.
    for (const QString& c : kColunasBaixa) p.estado.emplace_back(c, q.fieldByName(c).value());
    return p;
}

std::optional<Parcela> procura(Transaction& tr, qint64 codigo)
{
    Query q(tr.database(), &tr);
    // DTPGTO and DATAD fill no member of their own. They are read for `estado`, which must hold
    // every column that recebe() and estorna() write.
    q.setSql(QStringLiteral("SELECT CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, SEQU, VALOR_PA, VALOR_PG, "
                            "HIST_PGTO, TIPO, JUROS, MULTA, TARIFA, CARTORIO, IE_B, IE_D, FPGTO, DTPGTO, DATAD FROM CONTASR "
                            "WHERE CODIGO = :C"));
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) return std::nullopt;
    return daLinha(q);
}

// For callers that cannot go on without the instalment; procura() leaves a missing one to its
// caller.
Parcela carrega(Transaction& tr, qint64 codigo)
{
    std::optional<Parcela> p = procura(tr, codigo);
    if (!p) data::recusa(kParcelaInexistente);
    return *p;
}

int escreveParcela(Transaction& tr, qint64 codigo, const QString& sql, const QVariantMap& params)
{
    return data::escreve(tr, sql, params, QStringLiteral("A parcela %1 está sendo alterada em outra estação.").arg(codigo),
                         kParcelaInexistente);
}

// An instalment that has since been deleted counts as changed.
bool mudou(Transaction& tr, const Parcela& listada)
{
    const std::optional<Parcela> agora = procura(tr, listada.codigo);
    return !agora || !comoMostrado(*agora, listada.estado);
}

void recusaSeImpresso(const Parcela& p, bool bloqueiaImpressos, const QString& texto)
{
    if (bloqueiaImpressos && p.impresso) data::recusa(texto);
}

// Works out the panel from its arguments alone, without the database. It starts from the panel as
// it stands, so whatever `via` does not touch keeps its value. The steps depend on each other:
// interest needs the date, rate and amount, and the total needs the interest.
Painel atualiza(const Parcela& p, Via via, const Ajustes& a, const Painel& atual, const QDate& hoje)
{
    Painel r = atual;
    const double restante = campo(p.restante());
    const bool carregaTudo = via == Via::Clique || via == Via::TeclaSolta || via == Via::TeclaPressionada ||
                             via == Via::Estado;
    const bool soTarifa = via == Via::Cliente || via == Via::Pedido;

    // The date step.
    if (via != Via::SaidaData && via != Via::SaidaValor) r.data = hoje;

    // Rate and interest before the rule.
    if (via == Via::Clique || via == Via::Estado || soTarifa) r.taxa = campo(a.taxa);
    // When interest is charged, the rule further down replaces this figure; it stands only when
    // a.cobraJuros is off.
    if (via == Via::Clique || via == Via::TeclaSolta || soTarifa) r.juros = campo(p.juros);

    // The amount step.
    switch (via) {
    // Here the interest recorded on the instalment is added; the next case adds the interest now
    // in the panel.
    case Via::TeclaSolta: r.valor = campo(restante + p.juros); break;
    case Via::TeclaPressionada: r.valor = campo(restante + atual.juros); break;
    case Via::SaidaValor: r.valor = campo(atual.valor); break;
    default: r.valor = restante; break;
    }

    if (carregaTudo) {
        r.multa = campo(p.multa);
        r.tarifa = campo(p.tarifa);
        r.desconto = campo(p.cartorio);
    } else if (soTarifa) {
        r.tarifa = campo(p.tarifa);
    }

    // The interest rule, days late counted from the date field as it now stands.
    if (a.cobraJuros) {
        if (!p.quitada()) {
            // Before the due date, or with either date missing, the days are 0 and so is the
            // interest. The rate is a percentage per day: 0.10 over 10 days on 200.00 gives 0.10 *
            // 10 * 200 / 100 = 2.00. Via::Cliente empties the date only after this count has used
            // it.
            const qint64 dias = r.data.isValid() && p.vencimento.isValid() ? std::max<qint64>(0, p.vencimento.daysTo(r.data)) : 0;
            r.juros = campo(r.taxa * static_cast<double>(dias) * r.valor / 100.0);
        } else {
            // A settled instalment keeps the interest it was received with, however late it is
            // now.
            r.juros = campo(p.juros);
        }
    }

    // The total.
    if (a.cobraJuros) {
        // With 200.00 open, 2.00 interest, 5.00 fine, 1.50 fee and 3.00 discount, a full load
        // totals 205.50. Leaving the amount field totals the amount typed plus interest, except on
        // a settled instalment, whose total stays.
        if (carregaTudo)
            r.total = restante + r.juros + r.multa + r.tarifa - r.desconto;
        else if (via == Via::SaidaValor)
            r.total = p.quitada() ? atual.total : r.valor + r.juros;
        else
            r.total = restante + r.juros;
    } else {
        // Without interest, a click takes off only the discount, while the other full loads also
        // add the fine and the fee.
        if (via == Via::Clique)
            r.total = restante - r.desconto;
        else if (carregaTudo)
            r.total = restante + r.multa + r.tarifa - r.desconto;
        else
            r.total = restante;
    }
    r.total = campo(r.total);

    if (via != Via::SaidaValor) r.valorParcela = campo(p.valorPa);
    // Leaving the client field empties the date again at the end.
    if (via == Via::Cliente) r.data = QDate();
    return r;
}

// Receives an amount on an instalment. All refusals come before the changes are put together, and
// these are handed over in a single lanca() call at the end.
Resultado recebe(Transaction& tr, const Baixa& b)
{
    const Parcela p = comoMostrada(tr, b.parcela, b.estado);
    recusaSeImpresso(p, b.bloqueiaImpressos, kJaEmitidoRecebimento);
    if (!b.data.isValid()) data::recusa(kDataNaoInformada);
    if (p.quitada()) data::recusa(kParcelaJaBaixada);
    if (b.conta.trimmed().isEmpty()) data::recusa(kCampoEmBranco);
    // Tested in cents, so an amount that does not come to one cent is refused as zero.
    const qint64 valor = lancamentos::centavos(b.valor);
    if (valor <= 0) data::recusa(kValorBaixaZero);
    validaDesconto(p, b.desconto);
    validaEncargo(b.multa, kCampoMulta);
    validaEncargo(b.tarifa, kCampoTarifa);

    const qint64 devido = lancamentos::centavos(p.valorPa);
    // The discount counts towards settling, and one cent may be missing. For 100.00 with 66.66
    // already received, 33.33 more gives 9999 + 1 = 10000 and settles; 33.32 does not.
    const bool quita = devido <= lancamentos::centavos(p.valorPg) + valor + lancamentos::centavos(b.desconto) + 1;

    lancamentos::Alteracao parcela;
    // Interest, fine, fee and discount replace what an earlier partial receipt left in these
    // columns.
    parcela.valores = {{QStringLiteral("DTPGTO"), b.data},
                       {QStringLiteral("JUROS"), campo(b.juros)},
                       {QStringLiteral("MULTA"), campo(b.multa)},
                       {QStringLiteral("TARIFA"), campo(b.tarifa)},
                       {QStringLiteral("CARTORIO"), campo(b.desconto)},
                       {QStringLiteral("DATAD"), b.hoje}};
    // A partial receipt leaves the settled mark alone.
    if (quita) parcela.valores.push_back({QStringLiteral("HIST_PGTO"), QStringLiteral("1")});
    if (p.tipo != QLatin1String("1")) parcela.valores.push_back({QStringLiteral("TIPO"), QStringLiteral("2")});
    // Added to the stored amount rather than written over it, so earlier partial receipts remain
    // counted. Only the money received goes in; the discount stays in CARTORIO.
    parcela.somas = {{QStringLiteral("VALOR_PG"), reais(valor)}};
    esperaComoMostrada(parcela, p, b.estado);

    lancamentos::Lancamento l =
        lancamentos::recebimento(b.conta, reais(valor), b.data, p.venda, p.cliente, p.nomeCliente);
    // push_back stores a copy, so the change has to be complete by now.
    l.documentos.push_back(parcela);
    if (quita) {
        // Commissions are released only by the receipt that settles the instalment, with that
        // receipt's own amount as the value paid.
        for (const Comissao& c : comissoesDa(tr, p)) {
            lancamentos::Alteracao a = alteracaoDa(c);
            a.valores = {{QStringLiteral("DATA_PGTO"), b.data},
                         {QStringLiteral("VALOR_PGTO"), reais(valor)},
                         {QStringLiteral("HIST_PGTO"), QStringLiteral("1")}};
            l.documentos.push_back(a);
        }
    }
    return {quita, lancamentos::lanca(tr, l)};
}

// Takes back all or part of what was received. The instalment is opened again in both cases.
Resultado estorna(Transaction& tr, const Estorno& e)
{
    const Parcela p = comoMostrada(tr, e.parcela, e.estado);
    if (e.conta.trimmed().isEmpty()) data::recusa(kEstornoSemConta);
    const qint64 valor = lancamentos::centavos(e.valor);
    if (valor <= 0) data::recusa(kEstornoZero);
    if (!e.data.isValid()) data::recusa(kDataNaoInformada);
    const qint64 recebido = lancamentos::centavos(p.valorPg);
    // No more can go back than was received, so VALOR_PG does not fall below zero.
    if (valor > recebido) data::recusa(kEstornoAcima);

    lancamentos::Alteracao parcela;
    // Even a partial reversal clears the settled mark and the charges of the last receipt.
    parcela.valores = {{QStringLiteral("TIPO"), QStringLiteral("0")},
                       {QStringLiteral("HIST_PGTO"), QStringLiteral("0")},
                       {QStringLiteral("JUROS"), 0.0},
                       {QStringLiteral("MULTA"), 0.0},
                       {QStringLiteral("TARIFA"), 0.0},
                       {QStringLiteral("CARTORIO"), 0.0},
                       {QStringLiteral("DATAD"), QVariant()}};
    // The payment date goes only when nothing received is left. Taking 40.00 back from 100.00
    // keeps the date and leaves 60.00 in VALOR_PG.
    if (valor >= recebido) parcela.valores.push_back({QStringLiteral("DTPGTO"), QVariant()});
    parcela.somas = {{QStringLiteral("VALOR_PG"), -reais(valor)}};
    esperaComoMostrada(parcela, p, e.estado);

    lancamentos::Lancamento l =
        lancamentos::estornoDoRecebimento(e.conta, reais(valor), e.data, p.venda, p.cliente, p.nomeCliente);
    l.documentos.push_back(parcela);
    // Only a settled instalment had released its commission rows.
    if (p.quitada()) {
        // `p` was read before the reversal, so quitada() still tells whether the instalment had
        // been settled.
        for (const Comissao& c : comissoesDa(tr, p)) {
            lancamentos::Alteracao a = alteracaoDa(c);
            a.valores = {{QStringLiteral("DATA_PGTO"), QVariant()}, {QStringLiteral("HIST_PGTO"), QStringLiteral("0")}};
            // What the row recorded as paid never goes below 0.
            const qint64 pago = std::max<qint64>(0, lancamentos::centavos(c.valorPgto));
            // With 30.00 recorded on the commission row, reversing 50.00 subtracts 30.00 and
            // leaves 0; reversing 20.00 leaves 10.00.
            a.somas = {{QStringLiteral("VALOR_PGTO"), -reais(std::min(valor, pago))}};
            l.documentos.push_back(a);
        }
    }
    return {false, lancamentos::lanca(tr, l)};
}

namespace {

QString parcelaOcupada(qint64 codigo)
{
    return QStringLiteral("A parcela %1 está sendo alterada em outra estação.").arg(codigo);
}

}  // namespace

// Puts an instalment under another account. Its bank and description are copied from CONTAS along
// with the number, so the three columns change together.
void atribuiConta(Transaction& tr, qint64 parcela, const QString& conta, const QVariantMap& lida)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT BANCO, DESCRI FROM CONTAS WHERE CONTA = :C"));
    q.setParam("C", conta);
    q.open();
    // A blank account is refused whatever the query found, and so is one that CONTAS does not
    // have.
    if (conta.trimmed().isEmpty() || q.eof()) data::recusa(lancamentos::kContaInexistente);
    data::Alteracao a;
    a.tabela = QStringLiteral("CONTASR");
    a.chave = {{QStringLiteral("CODIGO"), parcela}};
    a.lidos = lida;
    a.novos = {{QStringLiteral("CONTA"), conta},
               {QStringLiteral("BANCO"), q.field(0).value()},
               {QStringLiteral("DESCRI"), q.field(1).value()}};
    a.ocupado = parcelaOcupada(parcela);
    data::altera(tr, a);
}

// Changes the payment form on the instalment and on its sale, if it has one. The two writes share
// the caller's transaction; if the second fails, the caller must roll back, or the sale would keep
// a form its instalment does not have.
void mudaFormaDePagamento(Transaction& tr, qint64 parcela, int forma, bool bloqueiaImpressos, const FormaLida& lida)
{
    const std::optional<Parcela> p = procura(tr, parcela);
    // The user picked the instalment from a list, so its absence means that it changed elsewhere.
    if (!p) throw kit::db::RowChangedElsewhere();
    recusaSeImpresso(*p, bloqueiaImpressos, kJaEmitidoForma);
    if (data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM TABDESH WHERE CODIGO = :F"), {{"F", forma}}) == 0)
        data::recusa(kFormaInexistente);
    const QString codigo = QString::number(forma);
    // A receivable without a sale has only its own row to change.
    if (p->venda != 0) {
        data::Alteracao v;
        v.tabela = QStringLiteral("MOVIMENTO");
        v.chave = {{QStringLiteral("CODIGO"), p->venda}};
        v.lidos = {{QStringLiteral("TIPO_PGTO"), lida.venda}};
        v.novos = {{QStringLiteral("TIPO_PGTO"), codigo}};
        v.ocupado = sales::documentoOcupado(p->venda);
        data::altera(tr, v);
    }
    data::Alteracao a;
    a.tabela = QStringLiteral("CONTASR");
    a.chave = {{QStringLiteral("CODIGO"), parcela}};
    // The instalment is expected to hold its own earlier form, which may differ from the one read
    // from the sale.
    a.lidos = {{QStringLiteral("FPGTO"), lida.parcela}};
    a.novos = {{QStringLiteral("FPGTO"), codigo}};
    a.ocupado = parcelaOcupada(parcela);
    data::altera(tr, a);
}

}  // namespace baixas
