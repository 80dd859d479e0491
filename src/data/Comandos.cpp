#include "data/Comandos.h"

#include <QRegularExpression>

#include <stdexcept>

namespace data {

using kit::db::Query;

namespace {

void vincula(Query& q, const QVariantMap& params)
{
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
}

const QString& identificador(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valido.match(nome).hasMatch()) throw std::invalid_argument("not a table or column name: " + nome.toStdString());
    return nome;
}

}  // namespace

QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

QVariant dataOuNula(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }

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

int altera(kit::db::Transaction& tr, const QString& tabela, const QVariantMap& colunas, const QVariantMap& chave,
           const QVariantMap& somas)
{
    if (colunas.isEmpty() && somas.isEmpty()) return 0;
    QStringList sets, condicoes;
    QVariantMap params = colunas;
    for (auto it = colunas.begin(); it != colunas.end(); ++it)
        sets << identificador(it.key()) + " = :" + it.key();
    for (auto it = somas.begin(); it != somas.end(); ++it) {
        const QString& c = identificador(it.key());
        sets << QStringLiteral("%1 = coalesce(%1, 0) + :SOMA_%1").arg(c);
        params.insert("SOMA_" + c, it.value());
    }
    for (auto it = chave.begin(); it != chave.end(); ++it) {
        if (it.value().isNull()) {
            condicoes << identificador(it.key()) + " is null";
        } else {
            condicoes << identificador(it.key()) + " = :OLD_" + it.key();
            params.insert("OLD_" + it.key(), it.value());
        }
    }
    QString sql = QStringLiteral("update %1 set %2").arg(identificador(tabela), sets.join(", "));
    if (!condicoes.isEmpty()) sql += " where " + condicoes.join(" and ");
    return executa(tr, sql, params);
}

int executa(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.execSql();
    return q.rowsAffected();
}

qint64 escalar(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    vincula(q, params);
    q.open();
    q.first();
    return q.eof() ? 0 : q.field(0).asInteger();
}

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
