/*
 * Lists the entries of the credit and debit journals for a period, for a report. Lancamentos walks
 * the credits first and then the debits, each by date, so the dates start over where the second
 * journal begins. restart and advance move the walk and keep the current and the previous entry,
 * which read serves by field name. grava makes the same walk and stores it in X_RECTEMP under the
 * user's number.
 */
#include "finance/contas/RelacaoLancamentos.h"

#include "data/Comandos.h"

#include <stdexcept>

namespace relan {

namespace {

// One journal's entries under the options, by date, walked once.
void consulta(kit::db::Query& q, bool credito, const Opcoes& o)
{
    // CODFOR narrows the list only when a single journal is asked for: the client for credits, the
    // supplier for debits. With both journals, neither option has any effect.
    std::optional<int> codfor;
    if (credito && o.condicao == Condicao::Credito) codfor = o.cliente;
    if (!credito && o.condicao == Condicao::Debito) codfor = o.fornecedor;
    // Rows are read forward only, so a new walk has to reopen the query, as abreDesde does.
    q.setUnidirectional(true);
    q.setSql(QStringLiteral("SELECT CODIGO, CONTA, DTLAN, HIST, N_CHEQUE, %1 FROM %2 WHERE DTLAN >= :DE AND DTLAN < :ATE%3 "
                            "ORDER BY DTLAN, CODIGO")
                 .arg(credito ? QStringLiteral("CREDI") : QStringLiteral("DEBIT"),
                      credito ? QStringLiteral("LANCRE") : QStringLiteral("LANDEB"),
                      codfor ? QStringLiteral(" AND CODFOR = :CODFOR") : QString()));
    q.setParam("DE", o.de);
    // The upper bound is the day after, exclusive, so an entry on the last day with a time of day
    // is still included: up to the 31st means before the 1st.
    q.setParam("ATE", o.ate.addDays(1));
    if (codfor) q.setParam("CODFOR", *codfor);
}

Linha le(kit::db::Query& q, bool credito)
{
    Linha l;
    l.codigo = q.fieldByName("CODIGO").asInteger();
    l.credito = credito;
    l.conta = q.fieldByName("CONTA").asString();
    l.data = q.fieldByName("DTLAN").value().toDate();
    l.hist = q.fieldByName("HIST").asString();
    l.nCheque = q.fieldByName("N_CHEQUE").asString();
    l.valor = q.fieldByName(credito ? QStringLiteral("CREDI") : QStringLiteral("DEBIT")).asDouble();
    return l;
}

}  // namespace

// le_ has the same index as diario_: 0 for credits, 1 for debits. Both queries are prepared, but
// abreDesde opens only those marked here.
Lancamentos::Lancamentos(kit::db::Transaction& tr, const Opcoes& o)
    : creditos_(tr.database(), &tr), debitos_(tr.database(), &tr),
      le_{o.condicao != Condicao::Debito, o.condicao != Condicao::Credito}
{
    consulta(creditos_, true, o);
    consulta(debitos_, false, o);
}

// Stops at the first wanted journal, from diario on, that has entries, and loads its first one.
// When none is left diario_ ends at 2, which marks the end of the walk, and atual_ is not touched.
void Lancamentos::abreDesde(int diario)
{
    for (diario_ = diario; diario_ < 2; ++diario_) {
        if (!le_[diario_]) continue;
        kit::db::Query& q = diario_ == 0 ? creditos_ : debitos_;
        q.close();
        q.open();
        if (!q.eof()) {
            atual_ = le(q, diario_ == 0);
            return;
        }
        q.close();
    }
}

void Lancamentos::restart()
{
    anterior_ = {};
    atual_ = {};
    abreDesde(0);
}

void Lancamentos::advance()
{
    if (diario_ >= 2) return;
    kit::db::Query& q = diario_ == 0 ? creditos_ : debitos_;
    q.next();
    if (q.eof()) {
        // On to the next journal; past the last entry, the last stays current.
        q.close();
        // Copied, not moved, because atual_ must survive when no journal follows. If a debit
        // follows the last credit, that credit becomes anterior_; at the end of the walk both
        // entries stay as they were.
        Linha ultima = atual_;
        abreDesde(diario_ + 1);
        if (diario_ < 2) anterior_ = std::move(ultima);
        return;
    }
    anterior_ = std::move(atual_);
    atual_ = le(q, diario_ == 0);
}

// HIST1 answers with the account and HIST with the history. An entry fills just one of VALOR_PA
// (credit) and VALOR_PG (debit); the other is null, not zero. An unknown name throws.
QVariant Lancamentos::read(const QString& field, bool previous) const
{
    const Linha& l = previous ? anterior_ : atual_;
    if (field == QLatin1String("DTVEN")) return l.data.isValid() ? QVariant(l.data) : QVariant();
    if (field == QLatin1String("HIST")) return l.hist;
    if (field == QLatin1String("N_CHEQUE")) return l.nCheque;
    if (field == QLatin1String("HIST1")) return l.conta;
    if (field == QLatin1String("VALOR_PA")) return l.credito ? QVariant(l.valor) : QVariant();
    if (field == QLatin1String("VALOR_PG")) return l.credito ? QVariant() : QVariant(l.valor);
    throw std::invalid_argument("no field " + field.toStdString());
}

int grava(kit::db::Transaction& tr, int usuario, const Opcoes& o)
{
    // Clears the user's earlier list first, so each call replaces it; a period without entries
    // leaves the user no rows and returns 0.
    data::executa(tr, QStringLiteral("DELETE FROM X_RECTEMP WHERE USUARIO = :U"), {{"U", usuario}});
    Lancamentos lancamentos(tr, o);
    int n = 0;
    // COD1 comes from a generator as the walk advances, so its rising values keep the order of the
    // walk, credits before debits.
    for (lancamentos.first(); !lancamentos.eof(); lancamentos.next(), ++n) {
        const Linha& l = lancamentos.atual();
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_RECTEMP (COD1, C_VENDA, HIST1, DTVEN, FORNEC, VALOR_PA, VALOR_PG, USUARIO) "
                                     "VALUES (GEN_ID(GEN_X_RECTEMP_ID, 1), :C, :CONTA, :DT, :HIST, :PA, :PG, :U)"),
                      {{"C", l.codigo},
                       {"CONTA", l.conta.isEmpty() ? QVariant() : QVariant(l.conta.left(40))},
                       {"DT", l.data.isValid() ? QVariant(l.data) : QVariant()},
                       {"HIST", l.hist.isEmpty() ? QVariant() : QVariant(l.hist.left(100))},
                       {"PA", l.credito ? QVariant(l.valor) : QVariant()},
                       {"PG", l.credito ? QVariant() : QVariant(l.valor)},
                       {"U", usuario}});
    }
    return n;
}

QString titulo(Condicao c, const QString& de, const QString& ate)
{
    const QString inicio = c == Condicao::Credito  ? QStringLiteral("Relação de Lançamentos de Créditos no Período de: ")
                           : c == Condicao::Debito ? QStringLiteral("Relação de Lançamentos de Débitos no Período de: ")
                                                   : QStringLiteral("Relação de Lançamentos de Créditos e Débitos no Período de: ");
    return inicio + de + QStringLiteral(" Até ") + ate;
}

}  // namespace relan
