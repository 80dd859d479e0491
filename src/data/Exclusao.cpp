/*
 * Locks or deletes one row on the condition that it still holds what was read from it. Both writes
 * join the key's conditions from daChave with the column conditions from aindaComoLido, and the
 * number of rows touched tells whether the row still matched. Values travel as bound parameters
 * with the prefixes CHAVE_, OLD_ and OLDMS_, while names pass through identificador before they
 * enter the text. The lock or the deletion belongs to the caller's transaction, which is neither
 * committed nor rolled back here.
 */
#include "data/Exclusao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Registro.h"
#include "data/Reintento.h"

#include <QDateTime>
#include <QRegularExpression>

#include <stdexcept>

namespace data {

namespace {

const QString& identificador(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valido.match(nome).hasMatch()) throw std::invalid_argument("not a table or column name: " + nome.toStdString());
    return nome;
}

bool ehData(const QVariant& v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; }

}  // namespace

QVariantMap linhaComoLida(kit::db::Query& q)
{
    QVariantMap r;
    for (int i = 0; i < q.fieldCount(); ++i) {
        kit::db::Field& f = q.field(i);
        // Fields with a negative index are left out. If two fields share a name, the later one's
        // value stays.
        if (f.index() >= 0) r.insert(f.name(), f.value());
    }
    return r;
}

// An empty result means there was nothing to compare, so callers must test for it before joining
// it with "and". The lookup in `fora` is case-sensitive: key columns must be spelt alike in both
// maps.
QString aindaComoLido(const QVariantMap& lidos, QVariantMap& params, const QVariantMap& fora)
{
    QStringList condicoes;
    for (auto it = lidos.begin(); it != lidos.end(); ++it) {
        const QString& c = identificador(it.key());
        if (fora.contains(c)) continue;
        const QVariant& lido = it.value();
        const bool data = ehData(lido);
        condicoes << kit::db::stillHolds(c, data);
        if (!data) {
            params.insert("OLD_" + c, lido);
            continue;
        }
        // A day read is the timestamp of its midnight.
        const QDateTime quando = lido.isNull() ? QDateTime()
                                 : lido.typeId() == QMetaType::QDate
                                     ? QDateTime(lido.toDate(), QTime(0, 0))
                                     : QDateTime(lido.toDateTime().date(), lido.toDateTime().time());
        params.insert("OLD_" + c, quando.isValid() ? QVariant(quando) : QVariant());
        // A date takes two parameters: for 10:30:00.000 read, OLD_ is that instant and OLDMS_ is
        // 10:30:00.001. A null date binds null to both.
        params.insert("OLDMS_" + c, quando.isValid() ? QVariant(quando.addMSecs(1)) : QVariant());
    }
    return condicoes.join(QLatin1String(" and "));
}

namespace {

// The key's and the caller's conditions of `e`, with their values put into
// `params`.
QStringList daChave(const Exclusao& e, QVariantMap& params)
{
    // Without a key the statement could reach rows other than the one meant.
    if (e.chave.isEmpty()) throw std::invalid_argument("a write of a row needs its key");
    QStringList condicoes;
    for (auto it = e.chave.begin(); it != e.chave.end(); ++it) {
        condicoes << QStringLiteral("%1 = :CHAVE_%1").arg(identificador(it.key()));
        params.insert("CHAVE_" + it.key(), it.value());
    }
    // The parentheses keep an "or" in the caller's condition from escaping the key's conditions.
    if (!e.condicao.isEmpty()) condicoes << "(" + e.condicao + ")";
    return condicoes;
}

const QString& ocupadoDe(const Exclusao& e)
{
    static const QString generico = QStringLiteral("O registro está sendo alterado em outra estação.");
    return e.ocupado.isEmpty() ? generico : e.ocupado;
}

}  // namespace

bool tomaComoLida(kit::db::Transaction& tr, const Exclusao& e, const QString& excluido)
{
    QVariantMap params = e.parametros;
    QStringList condicoes = daChave(e, params);
    const QString comoLido = aindaComoLido(e.lidos, params, e.chave);
    if (!comoLido.isEmpty()) condicoes << comoLido;
    const QString& chave = identificador(e.chave.firstKey());
    // Setting a key column to itself changes no value, yet as an update it makes the row held by
    // `tr` until that transaction ends.
    const QString sql = QStringLiteral("update %1 set %2 = %2 where %3")
                            .arg(identificador(e.tabela), chave, condicoes.join(QLatin1String(" and ")));
    if (escreve(tr, sql, params, ocupadoDe(e), excluido) > 0) return true;
    // Starts again from the caller's parameters, without the OLD_ values this statement does not
    // name. A count of 0 returns false, also for a row that exists but fails `condicao`; otherwise
    // the row is there with other values, and that throws.
    QVariantMap chaveParams = e.parametros;
    const QStringList soChave = daChave(e, chaveParams);
    if (escalar(tr,
                QStringLiteral("select count(*) from %1 where %2")
                    .arg(identificador(e.tabela), soChave.join(QLatin1String(" and "))),
                chaveParams) == 0)
        return false;
    throw kit::db::RowChangedElsewhere();
}

void exclui(kit::db::Transaction& tr, const Exclusao& e)
{
    QVariantMap params = e.parametros;
    QStringList condicoes = daChave(e, params);
    const QString comoLido = aindaComoLido(e.lidos, params, e.chave);
    if (!comoLido.isEmpty()) condicoes << comoLido;
    const QString sql =
        QStringLiteral("delete from %1 where %2").arg(identificador(e.tabela), condicoes.join(QLatin1String(" and ")));
    int linhas = 0;
    if (const auto conflito = tentaAteLiberar([&] { linhas = executa(tr, sql, params); })) {
        if (conflito->isRecordDeleted()) throw kit::db::RowChangedElsewhere();
        registra(textoOcupado(ocupadoDe(e)), QString::fromUtf8(conflito->what()));
        recusa(textoOcupado(ocupadoDe(e)));
    }
    // Unlike tomaComoLida, this does not separate a row that is gone from one that changed: both
    // throw.
    if (linhas == 0) throw kit::db::RowChangedElsewhere();
}

}  // namespace data
