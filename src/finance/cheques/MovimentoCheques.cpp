/*
 * Moves received cheques between in hand and passed on, sets their destination, and builds the
 * queries that list them. Each move checks the state the window read, then goes through
 * mudaEstado, which ties the write to that whole state. The query builders touch no database: they
 * return SQL with its parameters, and abre puts these into a query and opens it.
 */
#include "finance/cheques/MovimentoCheques.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"

#include <stdexcept>

namespace cheques {

namespace {

QString condicao(Estado e)
{
    switch (e) {
    case Estado::Baixados: return QStringLiteral(" AND PRED = '1'");
    case Estado::NaoBaixados: return QStringLiteral(" AND PRED IS NULL");
    case Estado::Todos: break;
    }
    return {};
}

// Uppercase to match the UPPER() in the conditions: "silva" becomes "%SILVA%". An empty text gives
// "%%", which matches any value except null.
QString contem(const QString& texto) { return QStringLiteral("%") + texto.toUpper() + QStringLiteral("%"); }

// Every cheque whose `onde` holds `texto`, in the order of `ordem`.
Consulta busca(const QString& onde, const char* ordem, const QString& texto)
{
    // `onde` must name its parameter :N, the one filled here. It is also returned by itself,
    // because JanelaCheques::lista hands the bare condition to pesquisa::comoLer.
    return {QStringLiteral("SELECT * FROM CHEQUES WHERE %1 Order By %2").arg(onde, QLatin1String(ordem)),
            {{"N", contem(texto)}},
            onde};
}

}  // namespace

QString chequeOcupado(qint64 codigo) { return QStringLiteral("O cheque %1 está sendo alterado em outra estação.").arg(codigo); }

// Shared by both cheque tables, hence the table name as argument. `lida` should hold the whole
// state and not just the columns in `novos`: compensa writes PRED alone, yet every column in
// `lida` is still compared.
void mudaEstado(kit::db::Transaction& tr, const QString& tabela, qint64 codigo, const QVariantMap& lida,
                const QVariantMap& novos)
{
    data::Alteracao a;
    a.tabela = tabela;
    // Filled before the condition below, which is built with it.
    a.chave = {{QStringLiteral("CODIGO"), codigo}};
    a.lidos = lida;
    a.novos = novos;
    // data::altera checks the columns it writes; a column the move leaves
    // or puts back as it was (no date before and after, the destination)
    // must hold too, or the move would undo a write-off it never showed.
    a.condicao = data::aindaComoLido(lida, a.parametros, a.chave);
    a.ocupado = chequeOcupado(codigo);
    data::altera(tr, a);
}

// Null and "X" both count as not passed on.
bool baixado(const QVariant& pred) { return !pred.isNull() && pred.toString() == QStringLiteral("1"); }

void destina(kit::db::Transaction& tr, qint64 codigo, const QString& destino, const QVariant& mostrado)
{
    data::Alteracao a;
    a.tabela = QStringLiteral("CHEQUES");
    a.chave = {{QStringLiteral("CODIGO"), codigo}};
    a.lidos = {{QStringLiteral("DESTINO"), mostrado}};
    // An empty destination is stored as null, unlike the cheque's own texts, which are stored as
    // empty text. Only DESTINO is compared with what was shown; the state is not looked at.
    a.novos = {{QStringLiteral("DESTINO"), destino.isEmpty() ? QVariant() : QVariant(destino.left(kTamanhoDestino))}};
    a.ocupado = chequeOcupado(codigo);
    data::altera(tr, a);
}

namespace {

const QString kCheques = QStringLiteral("CHEQUES");

// Whether `lida`, the whole settled state, shows the cheque passed on.
bool mostradoBaixado(const QVariantMap& lida)
{
    // Without this check a missing PRED would read as null, that is, as a cheque in hand, and the
    // other missing columns would go uncompared in mudaEstado.
    for (const QString& c : kColunasBaixa)
        if (!lida.contains(c)) throw std::invalid_argument("the cheque as read lacks " + c.toStdString());
    return baixado(lida.value(QStringLiteral("PRED")));
}

}  // namespace

// Writes the date along with the state, and estornaBaixa empties both. compensa and
// estornaCompensacao move PRED alone and leave DTBX as it is.
void baixa(kit::db::Transaction& tr, qint64 codigo, const QDate& dtbx, const QVariantMap& lida)
{
    if (!dtbx.isValid()) data::recusa(kDataBaixaInvalida);
    if (mostradoBaixado(lida)) data::recusa(kJaBaixado);
    mudaEstado(tr, kCheques, codigo, lida,
               {{QStringLiteral("PRED"), QStringLiteral("1")}, {QStringLiteral("DTBX"), data::dataOuNula(dtbx)}});
}

void estornaBaixa(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    if (!mostradoBaixado(lida)) data::recusa(kNaoBaixado);
    mudaEstado(tr, kCheques, codigo, lida, {{QStringLiteral("PRED"), QVariant()}, {QStringLiteral("DTBX"), QVariant()}});
}

void compensa(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    if (mostradoBaixado(lida)) data::recusa(kJaBaixado);
    mudaEstado(tr, kCheques, codigo, lida, {{QStringLiteral("PRED"), QStringLiteral("1")}});
}

void estornaCompensacao(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    if (!mostradoBaixado(lida)) data::recusa(kNaoBaixado);
    mudaEstado(tr, kCheques, codigo, lida, {{QStringLiteral("PRED"), QVariant()}});
}

Consulta periodo(DataDe coluna, const QDate& de, const QDate& ate, Estado estado, const QString& ordem)
{
    const QString c = coluna == DataDe::Lancamento ? QStringLiteral("DATA") : QStringLiteral("DTVEN");
    // `ordem` goes into the SQL as a column name, so it is reduced to two known ones: anything but
    // exactly "DATA" sorts by DTVEN.
    const QString o = ordem == QStringLiteral("DATA") ? QStringLiteral("DATA") : QStringLiteral("DTVEN");
    // The end is the day after `ate`, excluded: up to 31 January becomes < 1 February, which keeps
    // rows of the 31st that carry a time of day.
    return {QStringLiteral("Select * from Cheques Where %1 >= :DE and %1 < :ATE%2 Order By %3").arg(c, condicao(estado), o),
            {{"DE", de}, {"ATE", ate.addDays(1)}}};
}

Consulta porEstado(Estado estado)
{
    QString where;
    if (estado == Estado::Baixados) where = QStringLiteral(" Where PRED = '1'");
    else if (estado == Estado::NaoBaixados) where = QStringLiteral(" Where PRED IS NULL");
    return {QStringLiteral("Select * from Cheques%1 Order By DTVEN").arg(where), {}};
}

Consulta porNumero(const QString& texto) { return busca(QStringLiteral("UPPER(DOCUMENTO) LIKE :N"), "DATA", texto); }

Consulta porEmitente(const QDate& de, const QDate& ate, const QString& texto)
{
    // Returned without a separate search condition, so JanelaCheques::lista opens it as it stands.
    return {QStringLiteral("SELECT * FROM CHEQUES WHERE DATA >= :DE AND DATA < :ATE AND UPPER(EMITENTE) LIKE :N "
                           "Order By DATA"),
            {{"DE", de}, {"ATE", ate.addDays(1)}, {"N", contem(texto)}}};
}

Consulta porTexto(Campo campo, const QString& texto, Estado estado)
{
    QString coluna;
    switch (campo) {
    case Campo::Emitente: coluna = QStringLiteral("UPPER(EMITENTE)"); break;
    case Campo::Documento: coluna = QStringLiteral("UPPER(DOCUMENTO)"); break;
    case Campo::Banco: coluna = QStringLiteral("UPPER(N_BANCO)"); break;
    // The order is compared as text, so "12" also finds 120 and 512.
    case Campo::Pedido: coluna = QStringLiteral("CAST(PEDIDO AS VARCHAR(12))"); break;
    case Campo::Destino: coluna = QStringLiteral("UPPER(DESTINO)"); break;
    }
    // A null column never satisfies LIKE, so cheques without a destination stay out of a search by
    // Destino even when the text is empty.
    return busca(coluna + QStringLiteral(" LIKE :N") + condicao(estado), "DTVEN", texto);
}

// The amount is searched as text too: 150 becomes "%150.00%" and also finds 1150.00. Outside the
// BETWEEN range the CASE yields null, so the row is left out and the narrowing cast is not applied
// to it.
Consulta porValor(double valor, Estado estado)
{
    // NUMERIC(9,2) is an exact scaled integer, also in dialect 1, so its
    // text is the amount with two decimals.
    return busca(QStringLiteral("CASE WHEN VALOR BETWEEN -21000000 AND 21000000 THEN CAST(CAST(VALOR AS NUMERIC(9,2)) AS "
                                "VARCHAR(16)) END LIKE :N") +
                     condicao(estado),
                 "DTVEN", QString::number(valor, 'f', 2));
}

void abre(kit::db::Query& q, const Consulta& c)
{
    // The order matters: the query is closed before its text changes, and the parameters are set
    // once the text that names them is in place.
    q.close();
    q.setSql(c.sql);
    for (auto it = c.params.begin(); it != c.params.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
}

}  // namespace cheques
