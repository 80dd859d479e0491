/*
 * Builds SQL text from table names, column names and value maps, and runs it in the transaction
 * the caller passes. Inserts and keyed updates end in executa, and single-value reads end in
 * escalar. Names are checked before they enter the text, while values travel as bound parameters.
 * The guarded update, altera, compares the values read earlier with the new ones and writes only
 * the differences. Nothing here commits, so the caller decides when the work becomes permanent.
 */
#include "data/Comandos.h"

#include "data/Operacao.h"
#include "data/Registro.h"
#include "data/Reintento.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace data {

using kit::db::Query;

namespace {

void vincula(Query& q, const QVariantMap& params)
{
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
}

// Names cannot be bound as parameters, so they are matched against a strict pattern before being
// joined into SQL. The result is the argument's own reference and lives only as long as the
// argument.
const QString& identificador(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valido.match(nome).hasMatch()) throw std::invalid_argument("not a table or column name: " + nome.toStdString());
    return nome;
}

}  // namespace

QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// An invalid date becomes a null value; a valid one becomes the first moment of its day.
QVariant dataOuNula(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }

// The generated key comes first, with its value drawn by the server. Table PEDIDO, column NOME and
// key CODIGO give "insert into PEDIDO (CODIGO, NOME) values (gen_id(GEN_PEDIDO_ID, 1), :NOME)".
QString textoInsercao(const QString& tabela, const QStringList& colunas, const QString& chaveGerada)
{
    QStringList nomes, valores;
    if (!chaveGerada.isEmpty()) {
        nomes << identificador(chaveGerada);
        valores << QStringLiteral("gen_id(GEN_%1_ID, 1)").arg(identificador(tabela));
    }
    for (const QString& c : colunas) {
        nomes << identificador(c);
        valores << ":" + c;
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(identificador(tabela), nomes.join(", "), valores.join(", "));
}

int insere(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& colunas, const QString& chaveGerada)
{
    return executa(tr, textoInsercao(tabela, colunas.keys(), chaveGerada), colunas);
}

// Writes every column given without checking what the row holds now; altera is the one that
// compares. Returns the number of rows affected, or 0 without touching the database when there is
// nothing to set.
int alteraPorChave(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& colunas, const QVariantMap& chave,
                   const QVariantMap& somas)
{
    if (colunas.isEmpty() && somas.isEmpty()) return 0;
    QStringList sets, condicoes;
    QVariantMap params = colunas;
    for (auto it = colunas.begin(); it != colunas.end(); ++it)
        sets << identificador(it.key()) + " = :" + it.key();
    // The server adds to the value stored at that moment, with null counting as 0: a stored 10 and
    // a sum of 5 give 15, even if the caller last read 8.
    for (auto it = somas.begin(); it != somas.end(); ++it) {
        const QString& c = identificador(it.key());
        sets << QStringLiteral("%1 = coalesce(%1, 0) + :SOMA_%1").arg(c);
        params.insert("SOMA_" + c, it.value());
    }
    for (auto it = chave.begin(); it != chave.end(); ++it) {
        // In SQL "= null" is never true, so a null key part needs "is null".
        if (it.value().isNull()) {
            condicoes << identificador(it.key()) + " is null";
        } else {
            // The OLD_ prefix lets a key column be changed too: its new value and the one that
            // finds the row are separate parameters.
            condicoes << identificador(it.key()) + " = :OLD_" + it.key();
            params.insert("OLD_" + it.key(), it.value());
        }
    }
    QString sql = QStringLiteral("update %1 set %2").arg(identificador(tabela), sets.join(", "));
    if (!condicoes.isEmpty()) sql += " where " + condicoes.join(" and ");
    return executa(tr, sql, params);
}

namespace {

QString condicaoDaChave(const QVariantMap& chave, QVariantMap& params)
{
    if (chave.isEmpty()) throw std::invalid_argument("an alteration of a row needs its key");
    QStringList condicoes;
    for (auto it = chave.begin(); it != chave.end(); ++it) {
        condicoes << QStringLiteral("%1 = :CHAVE_%1").arg(identificador(it.key()));
        params.insert("CHAVE_" + it.key(), it.value());
    }
    return condicoes.join(" and ");
}

bool ehNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool ehData(const QVariant& v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; }

// Rebuilds the value from its date and clock time, dropping any time zone it carried, so that
// comparisons go by what the clock shows.
QDateTime comoDataHora(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QDateTime d = v.toDateTime();
    return QDateTime(d.date(), d.time());
}

QString semBrancosAoFim(QString s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// What a date box writes: the day alone, or its midnight.
bool soODia(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || (v.typeId() == QMetaType::QDateTime && v.toDateTime().time() == QTime(0, 0));
}

// Null and empty text count as the same absence of a value; text made only of blanks does not.
bool vazio(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

}  // namespace

bool mesmoValor(const QVariant& lido, const QVariant& novo)
{
    if (vazio(lido) || vazio(novo)) return vazio(lido) && vazio(novo);
    if (ehNumero(lido) || ehNumero(novo)) {
        bool a = false, b = false;
        const double x = lido.toDouble(&a), y = novo.toDouble(&b);
        // The tolerance grows with the numbers: at 1000000 it is 0.001, so 1000000.0005 counts as
        // unchanged. Below 1 it stays at 1e-9.
        if (a && b) return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
    }
    if (ehData(lido) || ehData(novo)) {
        const QDateTime a = comoDataHora(lido), b = comoDataHora(novo);
        // A date box shows the day of a value stored with its time of day:
        // left on that day, it is the value read, and the time stays.
        return a == b || (soODia(novo) && a.date() == b.date());
    }
    // Trailing blanks are ignored, since fixed-width columns come back padded.
    if (lido.typeId() == QMetaType::QString || novo.typeId() == QMetaType::QString)
        return semBrancosAoFim(lido.toString()) == semBrancosAoFim(novo.toString());
    return lido == novo;
}

// Returns how many columns changed, not how many rows; 0 means the row is still there and nothing
// differed.
int altera(kit::db::Transaction& tr, const Alteracao& a)
{
    // The caller's parameters share one map with the generated ones, so their names must not
    // collide with the column names or the CHAVE_, OLD_ and OLDMS_ prefixes.
    QVariantMap params = a.parametros;
    QStringList sets, condicoes{condicaoDaChave(a.chave, params)};
    // The parentheses keep an "or" inside the extra condition from escaping the key test.
    if (!a.condicao.isEmpty()) condicoes << "(" + a.condicao + ")";
    for (auto it = a.novos.begin(); it != a.novos.end(); ++it) {
        const QString& c = identificador(it.key());
        // The lookup is case-sensitive: each new column must be spelled exactly as in the values
        // read.
        if (!a.lidos.contains(c)) throw std::invalid_argument("no value read for column " + c.toStdString());
        const QVariant lido = a.lidos.value(c);
        if (mesmoValor(lido, it.value())) continue;
        sets << c + " = :" + c;
        params.insert(c, it.value());
        // Only columns being changed are tested against their old value, so a change made
        // elsewhere to another column does not block this one.
        condicoes << kit::db::stillHolds(c, ehData(lido));
        params.insert("OLD_" + c, ehData(lido) ? QVariant(comoDataHora(lido)) : lido);
        // A date read as 10:00:00.123 also binds 10:00:00.124 as its second value.
        if (ehData(lido)) params.insert("OLDMS_" + c, comoDataHora(lido).addMSecs(1));
    }
    const QString onde = condicoes.join(" and ");
    // Nothing differs: nothing to write, but a row that went is still told.
    const QString sql = sets.isEmpty()
                            ? QStringLiteral("select count(*) from %1 where %2").arg(identificador(a.tabela), onde)
                            : QStringLiteral("update %1 set %2 where %3").arg(identificador(a.tabela), sets.join(", "), onde);
    int linhas = 0;
    if (const auto conflito = tentaAteLiberar([&] { linhas = sets.isEmpty() ? escalar(tr, sql, params) : executa(tr, sql, params); })) {
        if (conflito->isRecordDeleted()) throw kit::db::RowChangedElsewhere();
        const QString ocupado = a.ocupado.isEmpty() ? QStringLiteral("O registro está sendo alterado em outra estação.") : a.ocupado;
        registra(textoOcupado(ocupado), QString::fromUtf8(conflito->what()));
        recusa(textoOcupado(ocupado));
    }
    // Zero rows means the key, the extra condition or one of the old values no longer matches.
    if (linhas == 0) throw kit::db::RowChangedElsewhere();
    return static_cast<int>(sets.size());
}

QVariantMap linhaDe(kit::db::Query& q, const QStringList& colunas)
{
    QVariantMap r;
    for (const QString& c : colunas) r.insert(c, q.fieldByName(c).value());
    return r;
}

// Returns an empty map when no row has the key. Otherwise the map is keyed by the names as passed
// in, the form altera looks up in its values read.
QVariantMap leLinha(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& chave, const QStringList& colunas)
{
    QVariantMap params;
    QStringList nomes;
    for (const QString& c : colunas) nomes << identificador(c);
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select %1 from %2 where %3")
                 .arg(nomes.join(", "), identificador(tabela), condicaoDaChave(chave, params)));
    vincula(q, params);
    q.open();
    q.first();
    return q.eof() ? QVariantMap() : linhaDe(q, colunas);
}

int executa(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.execSql();
    return q.rowsAffected();
}

// No row gives 0, the same as a stored 0.
qint64 escalar(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.open();
    q.first();
    return q.eof() ? 0 : q.field(0).asInteger();
}

// A value drawn from a generator is not given back by a rollback, so gaps in the numbering are
// normal.
qint64 proximoValor(kit::db::Transaction& tr, const QString& gerador)
{
    return escalar(tr, QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(identificador(gerador)), {});
}

QStringList primeiraColuna(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
}

// Takes the last row in the query's own order, so that order decides which quotation counts. The
// query is left open on that row; without rows the result is 0.
double ultimaCotacao(kit::db::Query& q)
{
    if (!q.active()) q.open();
    q.last();
    if (q.fetchedCount() == 0) return 0;
    return q.fieldByName("VALOR").asDouble();
}

bool haMensagensNaoLidas(kit::db::Transaction& tr, const QString& usuario)
{
    return escalar(tr, "select count(*) from AGENDA_I where DESTINO = :U and LIDO is null", {{"U", usuario}}) > 0;
}

}  // namespace data
