/*
 * Books installers' labour on sale items and keeps their accounts. Entries and reversals share one
 * path: the movement is checked, the MOVIMENTO1 item is updated under conditions held in the
 * statement itself, and a signed row is appended to COMICOLO. Scheduling touches the item alone.
 * Payments are debit rows, written once the installer's record is held and his account still
 * equals the one the window showed. All of it runs in the caller's transaction, which nothing here
 * commits, and refusals leave by exception, so the caller has to roll back.
 */
#include "operations/Colocacao.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "kit/text/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace colocacao {

using kit::db::Query;

namespace {

// Rounds to two decimals, for quantities as well as money: 10.004 becomes 10 and 10.006 becomes
// 10.01.
double centavos(double v) { return std::round(v * 100) / 100; }

// Quantities are typed with two decimals; half a hundredth absorbs the
// binary error of sums of them.
constexpr double kFolga = 0.0005;

// The item update, its conflict with another workstation's entry that has
// not ended told in Portuguese.
int atualizaItem(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    try {
        return data::executa(tr, sql, params);
    } catch (const kit::db::Error& e) {
        // Just the update conflict turns into a refusal; other database errors go on to the caller
        // as they came.
        if (!e.isUpdateConflict()) throw;
        data::recusa(kItemEmUso);
    }
}

qint64 novoCodigo(kit::db::Transaction& tr)
{
    // A generator steps outside transaction control: two workstations never draw the same code,
    // and a rolled back entry leaves a gap in the numbering.
    return data::escalar(tr, QStringLiteral("SELECT GEN_ID(GEN_COMICOLO_ID, 1) FROM RDB$DATABASE"), {});
}

// Names written to NOMCOL are cut here; the COMICOLO rows cut theirs at 50 characters instead.
QString nomeNoItem(const QString& nome) { return nome.left(kTamanhoNomcol); }

// Runs before any statement of the movement. The value is tested after rounding, so 0.004 counts
// as zero, and the quantity test is written as a negation so that a NaN is refused too.
void confere(const Movimento& m)
{
    if (m.codcol <= 0) data::recusa(kColocadorObrigatorio);
    if (centavos(m.valor) == 0) data::recusa(kValorZero);
    if (!(m.quantidade > 0)) data::recusa(kSemSaldo);
    if (!m.data.isValid()) data::recusa(QStringLiteral("Data inválida"));
}

// Appends the installer's row from the item's order, room and description.
qint64 linhaDoItem(kit::db::Transaction& tr, const Movimento& m, double sinal)
{
    Query item(tr.database(), &tr);
    item.setSql(QStringLiteral("SELECT N_VENDAS, AMBIENTE, DESCRICAO FROM MOVIMENTO1 WHERE I_VENDAS = :I"));
    item.setParam("I", m.item);
    item.open();
    item.first();
    // The sale, room and description come from the stored item, not from the window, so without
    // the item there is nothing to append.
    if (item.eof()) data::recusa(kSemSaldo);
    const qint64 codigo = novoCodigo(tr);
    // The sign is 1 for an entry and -1 for a reversal. Taking back 2 units worth 30 appends CREDI
    // -30 and METRAGEM -2, so that sums over the account net out while the earlier row stays as it
    // was.
    data::executa(tr,
                  QStringLiteral("INSERT INTO COMICOLO (CODIGO, VENDA, CLIENTE, HISTORICO, DATA, CREDI, CODCOL, COLOCADOR, "
                                 "METRAGEM) VALUES (:CODIGO, :VENDA, :CLIENTE, :HISTORICO, :DATA, :CREDI, :CODCOL, "
                                 ":COLOCADOR, :METRAGEM)"),
                  {{"CODIGO", codigo},
                   {"VENDA", item.fieldByName("N_VENDAS").asInteger()},
                   {"CLIENTE", item.fieldByName("AMBIENTE").asString().left(50)},
                   {"HISTORICO", item.fieldByName("DESCRICAO").asString().left(60)},
                   {"DATA", m.data},
                   {"CREDI", sinal * centavos(m.valor)},
                   {"CODCOL", m.codcol},
                   {"COLOCADOR", m.colocador.left(50)},
                   {"METRAGEM", sinal * m.quantidade}});
    return codigo;
}

}  // namespace

double quantidadeRestante(const Item& item) { return centavos(item.qtde - item.metragem); }

// The whole item's cost less what was already booked, which need not equal the remaining quantity
// at the price. With 10 units at 15 and 4 of them booked for 50, this gives 100, while 6 units at
// 15 would be 90.
double valorRestante(const Item& item) { return centavos(item.qtde * item.prCusto - item.maodeobra); }

double valorDe(const Item& item, double quantidade) { return centavos(quantidade * item.prCusto); }

Parte porcentagem(const Item& item, int porcento)
{
    // The share is of what is left, not of the whole item, and the value is taken from the
    // quantity already rounded so that the two agree: 33 percent of 5.55 is 1.8315, kept as 1.83,
    // worth 27.45 at a price of 15.
    const double q = centavos(quantidadeRestante(item) * porcento / 100.0);
    return {q, valorDe(item, q)};
}

bool entradaCabe(const Item& item, double quantidade)
{
    // Works on figures already read, so it can be out of date; the condition inside the update of
    // lanca() has the last word. The 1e-9 absorbs binary error in a sum that lands on the limit.
    return quantidade + item.metragem <= item.qtde + kTolerancia + 1e-9;
}

bool estornoCabe(const Item& item, double quantidade, double valor)
{
    // With 4 booked, a quantity of 4.0004 passes and 4.01 does not. The value is compared after
    // rounding both sides to cents.
    return quantidade > 0 && quantidade <= item.metragem + kFolga && centavos(valor) <= centavos(item.maodeobra) + 1e-9;
}

namespace {

// The item named as its grid and printout name it (description and room),
// with its sale, for a refusal.
[[noreturn]] void recusaItemAlterado(kit::db::Transaction& tr, qint64 codigo)
{
    Query item(tr.database(), &tr);
    item.setSql(QStringLiteral("SELECT DESCRICAO, AMBIENTE, N_VENDAS FROM MOVIMENTO1 WHERE I_VENDAS = :I"));
    item.setParam("I", codigo);
    item.open();
    item.first();
    QString nome = item.fieldByName("DESCRICAO").asString().trimmed();
    const QString ambiente = item.fieldByName("AMBIENTE").asString().trimmed();
    // An item without a room is named by its description alone, with no dash left hanging.
    if (!ambiente.isEmpty()) nome += QStringLiteral(" - ") + ambiente;
    throw ItemAlterado(nome, item.fieldByName("N_VENDAS").asInt());
}

// Moves the item by `m` through `sql`, which touches no row when the item's
// balance does not hold the movement, and writes the installer's row with
// `sinal`. `mais` holds the statement's parameters beyond the movement's own.
qint64 moveItem(kit::db::Transaction& tr, const Movimento& m, QString sql, QVariantMap mais, double sinal,
                const QStringList& exigidas = {})
{
    confere(m);
    // The columns the figures were derived from, and those the act itself
    // requires (`exigidas`), must still hold what the window showed, in the
    // statement that moves the item.
    QStringList colunas = colunasDaOrigem(m.origem);
    // Adds just the columns the origin does not already list, so none is compared twice. A
    // reversal of a typed quantity ends up with PR_CUSTO, METRAGEM and MAODEOBRA.
    for (const QString& c : exigidas)
        if (!colunas.contains(c)) colunas << c;
    QVariantMap lidas, paramsComoMostrado{{"I", m.item}};
    for (const QString& c : colunas) {
        // A missing column is a mistake in the calling code, not something the user can put right,
        // hence a plain invalid_argument instead of a refusal. It is thrown before anything is
        // written.
        if (!m.mostrado.contains(c)) throw std::invalid_argument("the item's column was not shown: " + c.toStdString());
        lidas.insert(c, m.mostrado.value(c));
    }
    // The condition and its parameters are kept apart from `sql` and `mais` because a failed
    // update is diagnosed further down by a count that uses this same condition. That count needs
    // the item's key too, which is why the map starts with I.
    QString comoMostrado = data::aindaComoLido(lidas, paramsComoMostrado);
    if (!comoMostrado.isEmpty()) {
        comoMostrado.prepend(QStringLiteral(" AND "));
        sql += comoMostrado;
        for (auto it = paramsComoMostrado.begin(); it != paramsComoMostrado.end(); ++it) mais.insert(it.key(), it.value());
    }
    mais.insert("V", centavos(m.valor));
    // The quantity goes in under two names because the statements use it twice, once in SET and
    // once in the limit.
    mais.insert("M", m.quantidade);
    mais.insert("M2", m.quantidade);
    mais.insert("I", m.item);
    if (atualizaItem(tr, sql, mais) != 1) {
        // Deleted elsewhere since the window showed it, no longer as the
        // figures were derived from, or short of the movement: told as such.
        const QString doItem = QStringLiteral("SELECT COUNT(*) FROM MOVIMENTO1 WHERE I_VENDAS = :I");
        // The order of these tests matters: a deleted item would also give zero in the second
        // count and be reported as altered. Whatever passes both counts, an item whose TIPO_ITEM
        // is not '4' included, is told as lacking balance.
        if (data::escalar(tr, doItem, {{"I", m.item}}) == 0) throw kit::db::RowChangedElsewhere();
        if (data::escalar(tr, doItem + comoMostrado, paramsComoMostrado) == 0) recusaItemAlterado(tr, m.item);
        data::recusa(kSemSaldo);
    }
    // The installer and the date go over those the window showed (the
    // item is held by the update above): an installer scheduled elsewhere
    // meanwhile is kept, and the entry told.
    data::altera(tr, {QStringLiteral("MOVIMENTO1"),
                      {{"I_VENDAS", m.item}},
                      m.mostrado,
                      {{"NOMCOL", nomeNoItem(m.colocador)}, {"DTCOL", m.data}}});
    // Appended last, so that a movement refused above has no row in the installer's account.
    return linhaDoItem(tr, m, sinal);
}

}  // namespace

// Books an entry and returns the code of its COMICOLO row. With 10 units on the item and 8 booked,
// 2 more pass, while 2.01 makes 10.01 against a limit of 10.00501 and updates no row. Nulls in the
// item's figures count as 0.
qint64 lanca(kit::db::Transaction& tr, const Movimento& m)
{
    // The check lives in the update: another workstation's entry on the
    // same item, committed or not, is counted (or waited for). The limit
    // is QTDE + 0.005, a hair above so that binary sums at the edge pass.
    return moveItem(
        tr, m,
        QStringLiteral("UPDATE MOVIMENTO1 SET MAODEOBRA = COALESCE(MAODEOBRA, 0) + :V, METRAGEM = COALESCE(METRAGEM, 0) + :M "
                       "WHERE I_VENDAS = :I AND TIPO_ITEM = '4' "
                       "AND COALESCE(METRAGEM, 0) + :M2 <= COALESCE(QTDE, 0) + 0.00501"),
        {}, 1);
}

// Takes back a booked quantity and value, each limited by what the item holds, with 0.0005 of
// slack. METRAGEM and MAODEOBRA must still be as shown whatever the origin of the figures, because
// those are the amounts being reduced. Returns the code of the negative row it appends.
qint64 estorna(kit::db::Transaction& tr, const Movimento& m)
{
    return moveItem(
        tr, m,
        QStringLiteral("UPDATE MOVIMENTO1 SET MAODEOBRA = COALESCE(MAODEOBRA, 0) - :V, METRAGEM = COALESCE(METRAGEM, 0) - :M "
                       "WHERE I_VENDAS = :I AND TIPO_ITEM = '4' "
                       "AND COALESCE(METRAGEM, 0) + 0.0005 >= :M2 AND COALESCE(MAODEOBRA, 0) + 0.0005 >= :V2"),
        {{"V2", centavos(m.valor)}}, -1, {QStringLiteral("METRAGEM"), QStringLiteral("MAODEOBRA")});
}

namespace {

// The scheduling of one labour item, from what the window showed of it.
void agendaItem(kit::db::Transaction& tr, qint64 item, const QVariantMap& mostrado, const QVariantMap& novos)
{
    data::altera(tr, {QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", item}}, mostrado, novos,
                      QStringLiteral("TIPO_ITEM = '4'")});
}

// The three columns that mark an item as scheduled; desagenda() resets the same three, so a column
// added here has to be added there and in colunasDoAgendamento().
QVariantMap agendado(int codcol, const QString& nome)
{
    return {{"OC", QStringLiteral("X")}, {"CODCOL", codcol}, {"NOMCOL", nomeNoItem(nome)}};
}

}  // namespace

// Holds the columns of each origin, those a reversal requires, and NOMCOL and DTCOL, which a
// movement overwrites. A window that keeps all of these in `mostrado` does not run into the
// invalid_argument of moveItem().
const QStringList& colunasDoLancamento()
{
    static const QStringList c{QStringLiteral("NOMCOL"),   QStringLiteral("DTCOL"),    QStringLiteral("METRAGEM"),
                               QStringLiteral("MAODEOBRA"), QStringLiteral("PR_CUSTO"), QStringLiteral("QTDE")};
    return c;
}

const QStringList& colunasDaOrigem(Origem origem)
{
    // What is left is QTDE - METRAGEM worth QTDE * PR_CUSTO - MAODEOBRA; a
    // percentage is a share of that quantity at the price; a typed quantity
    // is worth that quantity at the price.
    static const QStringList restante{QStringLiteral("QTDE"), QStringLiteral("METRAGEM"), QStringLiteral("PR_CUSTO"),
                                      QStringLiteral("MAODEOBRA")};
    static const QStringList porcentagem{QStringLiteral("QTDE"), QStringLiteral("METRAGEM"), QStringLiteral("PR_CUSTO")};
    static const QStringList quantidade{QStringLiteral("PR_CUSTO")};
    switch (origem) {
    case Origem::Restante: return restante;
    case Origem::Porcentagem: return porcentagem;
    case Origem::Quantidade: break;
    }
    // Reached for Origem::Quantidade; placed after the switch so that the function returns a list
    // on each path.
    return quantidade;
}

// The text says that the item was read again and the figures recalculated, so whoever catches this
// has to do both before showing it.
ItemAlterado::ItemAlterado(const QString& item, int venda)
    : data::Recusa(QStringLiteral("O item %1 da venda %2 foi alterado em outra estação depois que a janela o mostrou. "
                                  "Nada foi gravado; o item foi lido de novo e os valores, recalculados.")
                       .arg(item)
                       .arg(venda))
{
}

const QStringList& colunasDoAgendamento()
{
    static const QStringList c{QStringLiteral("OC"), QStringLiteral("CODCOL"), QStringLiteral("NOMCOL")};
    return c;
}

void agenda(kit::db::Transaction& tr, qint64 item, int codcol, const QString& nome, const QVariantMap& mostrado)
{
    if (codcol <= 0) data::recusa(kColocadorObrigatorio);
    agendaItem(tr, item, mostrado, agendado(codcol, nome));
}

void desagenda(kit::db::Transaction& tr, qint64 item, const QVariantMap& mostrado)
{
    // OC goes back to an empty text, whereas the code and the name go back to null.
    agendaItem(tr, item, mostrado, {{"OC", QStringLiteral("")}, {"CODCOL", QVariant()}, {"NOMCOL", QVariant()}});
}

int agendaTodos(kit::db::Transaction& tr, const std::vector<ItemMostrado>& itens, int codcol, const QString& nome)
{
    if (codcol <= 0) data::recusa(kColocadorObrigatorio);
    // An item changed elsewhere throws out of the loop with the earlier ones already written in
    // this transaction; scheduling all or none depends on the caller rolling back. An empty list
    // writes nothing and returns 0.
    for (const ItemMostrado& i : itens) agendaItem(tr, i.item, i.mostrado, agendado(codcol, nome));
    return static_cast<int>(itens.size());
}

void corrigeItem(kit::db::Transaction& tr, qint64 item, double prCusto, double qtde, const QVariantMap& mostrado)
{
    // The quantity is rounded to two decimals, while the price is passed on as given.
    data::altera(tr, {QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", item}}, mostrado,
                      {{"PR_CUSTO", prCusto}, {"QTDE", centavos(qtde)}}});
}

double saldo(kit::db::Transaction& tr, int codcol)
{
    Query q(tr.database(), &tr);
    // Reversals need no case of their own, since they are stored as negative CREDI. The COALESCE
    // calls make an account without rows give 0 instead of null.
    q.setSql(QStringLiteral("SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM COMICOLO WHERE CODCOL = :C"));
    q.setParam("C", codcol);
    q.open();
    q.first();
    return q.eof() ? 0 : centavos(q.field(0).asDouble());
}

// The same balance as the query in saldo() above, taken from the rows in memory and rounded once,
// after the sum.
double ContaMostrada::saldo() const
{
    double s = 0;
    for (const LinhaDaConta& l : linhas) s += l.credi - l.debit;
    return centavos(s);
}

void ContaMostrada::poe(const LinhaDaConta& linha)
{
    // Binary search, which relies on the rows being in ascending order of code, and the insertion
    // keeps them so. With codes 3 and 7 held, a row with code 5 goes between them, and one with
    // code 7 replaces the row there.
    auto it = std::lower_bound(linhas.begin(), linhas.end(), linha.codigo,
                               [](const LinhaDaConta& l, qint64 codigo) { return l.codigo < codigo; });
    if (it != linhas.end() && it->codigo == linha.codigo)
        *it = linha;
    else
        linhas.insert(it, linha);
}

void ContaMostrada::tira(qint64 codigo)
{
    // A code that is not in the account changes nothing, and the order of the remaining rows is
    // kept.
    std::erase_if(linhas, [codigo](const LinhaDaConta& l) { return l.codigo == codigo; });
}

// Rows are compared position by position, which works because both sides are in order of code.
// Accounts with different numbers of rows are unequal.
bool ContaMostrada::operator==(const ContaMostrada& outra) const
{
    // Compared in whole cents, as money is.
    return std::equal(linhas.begin(), linhas.end(), outra.linhas.begin(), outra.linhas.end(),
                      [](const LinhaDaConta& a, const LinhaDaConta& b) {
                          return a.codigo == b.codigo && kit::text::centavos(a.credi) == kit::text::centavos(b.credi) &&
                                 kit::text::centavos(a.debit) == kit::text::centavos(b.debit);
                      });
}

ContaMostrada contaDe(Query& q)
{
    ContaMostrada c;
    const int codigo = q.fieldByName("CODIGO").index(), credi = q.fieldByName("CREDI").index(),
              debit = q.fieldByName("DEBIT").index();
    const int n = q.recordCount();
    // Rows are read by index, with no first() or next() on a query that belongs to the caller. A
    // null CREDI or DEBIT, such as the credit a payment leaves unset, becomes 0.
    for (int i = 0; i < n; ++i)
        c.linhas.push_back(
            {q.valueAt(i, codigo).toLongLong(), q.valueAt(i, credi).toDouble(), q.valueAt(i, debit).toDouble()});
    // Sorted whatever order the query came in, because poe() searches by code and the comparison
    // goes by position.
    std::sort(c.linhas.begin(), c.linhas.end(),
              [](const LinhaDaConta& a, const LinhaDaConta& b) { return a.codigo < b.codigo; });
    return c;
}

ContaMostrada leConta(kit::db::Transaction& tr, int codcol)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT CODIGO, CREDI, DEBIT FROM COMICOLO WHERE CODCOL = :C ORDER BY CODIGO"));
    q.setParam("C", codcol);
    q.open();
    return contaDe(q);
}

ContaAlterada::ContaAlterada(const QString& colocador)
    : data::Recusa(QStringLiteral("A conta do colocador %1 foi alterada em outra estação depois que o saldo foi "
                                  "mostrado. Nada foi gravado; a conta e o saldo foram lidos de novo: confira o valor "
                                  "antes de confirmar.")
                       .arg(colocador))
{
}

QString colocadorEmUso(const QString& colocador)
{
    return QStringLiteral("A conta do colocador %1 está sendo movimentada em outra estação neste momento.").arg(colocador);
}

QString colocadorExcluido(const QString& colocador)
{
    return QStringLiteral("O colocador %1 foi excluído do cadastro em outra estação. Nada foi gravado.").arg(colocador);
}

// Passes when the installer still exists, his record could be held and his account is as shown;
// any other outcome is an exception. It has to run in the transaction that writes the payment, as
// the hold ends with it.
void confereConta(kit::db::Transaction& tr, int codcol, const QString& colocador, const ContaMostrada& mostrada)
{
    if (codcol <= 0) data::recusa(kColocadorObrigatorio);
    // Held before his account is read, so that what is read stays as read
    // until this transaction ends: two payments to him never both go from
    // one balance.
    if (!data::tomaComoLida(tr,
                            {QStringLiteral("TERCERIZADO"), {{QStringLiteral("CODIGO"), codcol}}, {}, {}, {},
                             colocadorEmUso(colocador)},
                            colocadorExcluido(colocador)))
        data::recusa(colocadorExcluido(colocador));
    // The rows are compared, not just the balance: an entry of 50 and a payment of 50 made
    // elsewhere leave the balance the same, yet the payment is refused.
    if (!(leConta(tr, codcol) == mostrada)) throw ContaAlterada(colocador);
}

std::vector<std::pair<QString, QVariant>> linhaDePagamento(int codcol, const QString& colocador, const QString& historico,
                                                           double valor, const QDate& data)
{
    // CODIGO is missing on purpose, for the caller to add as pagaForaDoCaixa() does. The amount
    // goes to DEBIT, which lowers the balance, and VENDA is 0 because a payment belongs to no
    // single sale.
    return {{"VENDA", 0},
            {"CLIENTE", kClientePagamento},
            {"CODCOL", codcol},
            {"COLOCADOR", colocador.left(50)},
            {"HISTORICO", historico},
            {"DEBIT", centavos(valor)},
            {"DATA", data}};
}

// A payment without a CODCAIXA may change freely. With one, HISTORICO is the one column that may
// differ, its name matched in any letter case, and the first other column in the list is refused.
void confereAlteracao(const QVariant& codcaixa, const QStringList& alteradas)
{
    if (codcaixa.isNull() || !codcaixa.isValid()) return;
    for (const QString& coluna : alteradas)
        if (coluna.compare(QLatin1String("HISTORICO"), Qt::CaseInsensitive) != 0) data::recusa(kPagamentoNoCaixa);
}

qint64 pagaForaDoCaixa(kit::db::Transaction& tr, int codcol, const QString& colocador, const QString& historico,
                       double valor, const QDate& data, const ContaMostrada& mostrada)
{
    // Comes before the code is drawn and the row inserted, so that a refused payment writes
    // nothing and uses up no number.
    confereConta(tr, codcol, colocador, mostrada);
    const qint64 codigo = novoCodigo(tr);
    QVariantMap valores{{"CODIGO", codigo}};
    for (const auto& [coluna, v] : linhaDePagamento(codcol, colocador, historico, valor, data))
        valores.insert(coluna, v);
    data::insere(tr, "COMICOLO", valores);
    return codigo;
}

Extrato extrato(kit::db::Transaction& tr, int codcol, const QDate& inicio, const QDate& fim, int venda)
{
    Extrato e;
    Query ant(tr.database(), &tr);
    // Opening balance: the movements before the first day, that day itself excluded since the
    // second query starts with it. Rows without a date match neither query.
    ant.setSql(QStringLiteral("SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM COMICOLO "
                              "WHERE CODCOL = :C AND DATA > :D0 AND DATA < :I"));
    ant.setParam("C", codcol);
    ant.setParam("D0", QDate(1900, 1, 1));
    ant.setParam("I", inicio);
    ant.open();
    ant.first();
    e.anterior = ant.eof() ? 0 : centavos(ant.field(0).asDouble());

    Query q(tr.database(), &tr);
    QString sql = QStringLiteral("SELECT DATA, VENDA, HISTORICO, CLIENTE, METRAGEM, CREDI, DEBIT FROM COMICOLO "
                                 "WHERE CODCOL = :C AND DATA >= :I AND DATA < :F");
    // The condition and its parameter depend on the same test, here and below, and have to stay
    // together.
    if (venda > 0) sql += QStringLiteral(" AND VENDA = :V");
    // The code breaks ties between rows of one date, so the running balance comes out the same on
    // each reading.
    q.setSql(sql + QStringLiteral(" ORDER BY DATA, CODIGO"));
    q.setParam("C", codcol);
    q.setParam("I", inicio);
    // The end date counts whole, whatever time a row carries.
    q.setParam("F", fim.addDays(1));
    if (venda > 0) q.setParam("V", venda);
    q.open();
    double corrente = e.anterior;
    for (q.first(); !q.eof(); q.next()) {
        LinhaDoExtrato l;
        l.data = q.fieldByName("DATA").asDate();
        l.venda = q.fieldByName("VENDA").asInt();
        l.historico = q.fieldByName("HISTORICO").asString() + QStringLiteral(" - ") + q.fieldByName("CLIENTE").asString();
        l.metragem = q.fieldByName("METRAGEM").asDouble();
        l.credito = q.fieldByName("CREDI").asDouble();
        l.debito = q.fieldByName("DEBIT").asDouble();
        // Payments carry no quantity and reversals a negative one, so neither gets a unit price;
        // the test also keeps the division away from zero.
        if (l.metragem > 0) l.unitario = centavos(l.credito / l.metragem);
        // Rounded at each row so that binary error does not build up. From an opening 100, a
        // credit of 50 and then a debit of 30 show 150 and 120.
        corrente = centavos(corrente + l.credito - l.debito);
        l.saldo = corrente;
        e.linhas.push_back(l);
    }
    // The balance after the last row, or the opening balance when the period has none.
    e.total = corrente;
    return e;
}

}  // namespace colocacao
