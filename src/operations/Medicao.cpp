/*
 * Turns a measurement order into column values and writes them to ORDMED, and builds the query
 * that lists orders for printing. Both inclui and altera check the order with confere and then
 * convert it with colunas, so the two store the same values for the same input. The writing
 * functions work in the caller's transaction and do not commit it. The printed mark IE is kept
 * apart from the order's own columns and has its own two functions.
 */
#include "operations/Medicao.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "operations/Campos.h"

#include <QStringList>

namespace medicao {

namespace {

// Empty text becomes a null value, not an empty string; longer text keeps its first `largura`
// characters.
QVariant texto(const QString& t, int largura)
{
    if (t.isEmpty()) return {};
    return t.left(largura);
}

// Surrounding blanks are ignored, so " 12 " gives 12. Text that is not a whole number, such as ""
// or "12a", gives null rather than 0.
QVariant inteiroDoUsuario(const QString& codigo)
{
    bool ok = false;
    const int v = codigo.trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant();
}

// These names serve both as columns and as parameters of the INSERT, so they must match the keys
// of the map built by colunas(). A column added to one must be added to the other.
const QStringList kColunas{"CODUSU",   "USUARIO", "CODMED", "NOMEDI", "CODVEN", "NOMVEN",   "DTANOT",
                           "DTMARC",   "OBS",     "NOMCLI", "ENDERECO", "FONE",  "BAIRRO",  "CIDADE",
                           "MOTMED",   "CODPER",  "PERFIL", "COMPLEMENTO", "REFERENCIA", "CELULAR", "ORCPED"};

}  // namespace

QString dataInvalida(const QString& rotulo)
{
    return QStringLiteral("Data Invalida em \"%1\": informe dia, mês e ano (dd/mm/aaaa).").arg(rotulo);
}

// ORCPED is trimmed before the empty test, so a number of blanks alone is stored as null.
QVariantMap colunas(const Ordem& o, const QString& codigoUsuario, const QString& nomeUsuario)
{
    return {
        {"CODUSU", inteiroDoUsuario(codigoUsuario)},
        {"USUARIO", texto(nomeUsuario, 30)},
        {"CODMED", o.medidor ? QVariant(o.medidor->codigo) : QVariant()},
        {"NOMEDI", o.medidor ? texto(o.medidor->nome, 30) : QVariant()},
        {"CODVEN", o.vendedor ? QVariant(o.vendedor->codigo) : QVariant()},
        {"NOMVEN", o.vendedor ? texto(o.vendedor->nome, 30) : QVariant()},
        {"DTANOT", o.dtanot},
        {"DTMARC", o.dtmarc},
        {"OBS", texto(o.obs, 50)},
        {"NOMCLI", texto(o.nomcli, 50)},
        {"ENDERECO", texto(o.endereco, 60)},
        {"FONE", texto(o.fone, 20)},
        {"BAIRRO", texto(o.bairro, 30)},
        {"CIDADE", texto(o.cidade, 30)},
        {"MOTMED", texto(o.motmed, 120)},
        {"CODPER", o.codper ? QVariant(*o.codper) : QVariant()},
        {"PERFIL", texto(o.perfil, 60)},
        {"COMPLEMENTO", texto(o.complemento, 60)},
        {"REFERENCIA", texto(o.referencia, 60)},
        {"CELULAR", texto(o.celular, 20)},
        {"ORCPED", texto(o.orcped.trimmed(), 10)},
    };
}

namespace {

// The dates are checked first, then the texts in the order listed. Each text is checked whole,
// before colunas() cuts it, so a refused character beyond the column's width still stops the save.
void confere(kit::db::Transaction& tr, const Ordem& o)
{
    if (!o.dtanot.isValid()) data::recusa(dataInvalida(kDataAnotacao));
    if (!o.dtmarc.isValid()) data::recusa(dataInvalida(kDataMarcada));
    for (const auto& [rotulo, texto] : {std::pair{"Cliente", &o.nomcli}, std::pair{"Endereço", &o.endereco},
                                        std::pair{"Compl.", &o.complemento}, std::pair{"Bairro", &o.bairro},
                                        std::pair{"Cidade", &o.cidade}, std::pair{"Telefone", &o.fone},
                                        std::pair{"Celular", &o.celular}, std::pair{"P. Ref.", &o.referencia},
                                        std::pair{"Obs.", &o.obs}, std::pair{"Motivo Medição", &o.motmed},
                                        std::pair{"Perfil de Acabamento", &o.perfil}})
        campos::confereTexto(tr, QString::fromUtf8(rotulo), *texto);
}

}  // namespace

// Derived from kColunas once, on the first call, so a column added there is shown and compared as
// well. The user's two columns are left out because altera() writes them separately.
const QStringList& colunasMostradas()
{
    static const QStringList c = [] {
        QStringList r = kColunas;
        r.removeAll(QStringLiteral("CODUSU"));
        r.removeAll(QStringLiteral("USUARIO"));
        return r;
    }();
    return c;
}

// The order is checked before the key is drawn, because a generator does not take a number back
// when the transaction is rolled back.
qint64 inclui(kit::db::Transaction& tr, const Ordem& o, const QString& codigoUsuario, const QString& nomeUsuario)
{
    confere(tr, o);
    QVariantMap p = colunas(o, codigoUsuario, nomeUsuario);
    const qint64 novo = data::escalar(tr, QStringLiteral("SELECT GEN_ID(GEN_ORDMED_ID, 1) FROM RDB$DATABASE"), {});
    p.insert("CODIGO", novo);
    data::executa(tr,
                  "INSERT INTO ORDMED (CODIGO, " + kColunas.join(", ") + ") VALUES (:CODIGO, :" + kColunas.join(", :") + ")",
                  p);
    return novo;
}

void altera(kit::db::Transaction& tr, qint64 codigo, const Ordem& o, const QVariantMap& lida,
            const QString& codigoUsuario, const QString& nomeUsuario)
{
    confere(tr, o);
    QVariantMap novos = colunas(o, codigoUsuario, nomeUsuario);
    // take() removes the user's columns from `novos`, so that a different user alone does not
    // count as a change to the order.
    const QVariantMap usuario{{"CODUSU", novos.take("CODUSU")}, {"USUARIO", novos.take("USUARIO")}};
    const QVariantMap chave{{"CODIGO", codigo}};
    // Who saved last is no value the window showed: it goes with a change
    // that was written, over whoever saved before.
    if (data::altera(tr, {QStringLiteral("ORDMED"), chave, lida, novos}) > 0)
        data::alteraPorChave(tr, QStringLiteral("ORDMED"), usuario, chave);
}

void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    data::exclui(tr, {QStringLiteral("ORDMED"), {{"CODIGO", codigo}}, lida});
}

Consulta consulta(const Selecao& s)
{
    Consulta c;
    c.sql = QStringLiteral("Select * from ORDMED Where DTMARC >= :DE and DTMARC <= :ATE");
    c.params = {{"DE", QDateTime(s.de, QTime(0, 0))}, {"ATE", QDateTime(s.ate, QTime(23, 59, 59))}};
    if (s.codmed) {
        c.sql += QStringLiteral(" and CODMED = :MED");
        c.params.insert("MED", *s.codmed);
    }
    if (s.codven) {
        c.sql += QStringLiteral(" and CODVEN = :VEN");
        c.params.insert("VEN", *s.codven);
    }
    if (s.impressao == Impressao::NaoImpresso) c.sql += QStringLiteral(" and IE IS NULL");
    if (s.impressao == Impressao::Impresso) c.sql += QStringLiteral(" and IE = 'X'");
    c.sql += QStringLiteral(" Order By Codigo");
    return c;
}

// Any value other than "X" counts as not printed and becomes "X". Unmarking writes null, not an
// empty string, because consulta() finds unprinted orders with IS NULL.
void alternaImpresso(kit::db::Transaction& tr, qint64 codigo, const QVariant& mostrado)
{
    const bool impresso = mostrado.toString() == QLatin1String("X");
    data::altera(tr, {QStringLiteral("ORDMED"),
                      {{"CODIGO", codigo}},
                      {{"IE", mostrado}},
                      {{"IE", impresso ? QVariant() : QVariant(QStringLiteral("X"))}}});
}

void marcaImpressos(kit::db::Transaction& tr, const std::vector<qint64>& codigos)
{
    // The update is by key alone, so a repeated key just writes the same mark again, and an empty
    // list writes nothing.
    for (qint64 c : codigos) data::executa(tr, QStringLiteral("UPDATE ORDMED SET IE = 'X' WHERE CODIGO = :C"), {{"C", c}});
}

}  // namespace medicao
