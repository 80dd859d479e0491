/*
 * Builds the list of issued cheques and clears, reverses or deletes one of them. Clearing and
 * reversal first judge the state from the row the window read, then pass the move to
 * cheques::mudaEstado, which received cheques use too. Here PRED is the table and BAIXA holds the
 * state, whereas in CHEQUES PRED is the state column.
 */
#include "finance/cheques/ChequesEmitidos.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "finance/cheques/MovimentoCheques.h"

#include <stdexcept>

namespace emitidos {

bool emAberto(const QVariant& baixa) { return !baixa.isNull() && baixa.toString() == QStringLiteral("0"); }

Consulta lista(const QDate& de, const QDate& ate, Estado estado, const std::optional<QString>& conta)
{
    QString sql = QStringLiteral("Select * From PRED Where DTVEN >= :DE and DTVEN <= :ATE");
    if (estado == Estado::EmAberto) sql += QStringLiteral(" and BAIXA <> '1'");
    else if (estado == Estado::Baixados) sql += QStringLiteral(" and BAIXA = '1'");
    QVariantMap p{{"DE", de}, {"ATE", ate}};
    // No value means every account; an empty text that is given still filters, on an empty CONTA.
    if (conta) {
        sql += QStringLiteral(" and CONTA = :CONTA");
        p.insert("CONTA", *conta);
    }
    return {sql + QStringLiteral(" Order By DTVEN"), p};
}

namespace {

const QString kPred = QStringLiteral("PRED");

// Whether `lida`, the whole clearing as read, shows the cheque open.
bool mostradoEmAberto(const QVariantMap& lida)
{
    // A column absent from the map would read as null and pass for a cleared cheque, so an
    // incomplete row is stopped here as a caller's error.
    for (const QString& c : kColunasBaixa)
        if (!lida.contains(c)) throw std::invalid_argument("the cheque as read lacks " + c.toStdString());
    return emAberto(lida.value(QStringLiteral("BAIXA")));
}

}  // namespace

void baixa(kit::db::Transaction& tr, qint64 codigo, const QDate& data, const QVariantMap& lida)
{
    if (!data.isValid()) data::recusa(kDataBaixaInvalida);
    if (!mostradoEmAberto(lida)) data::recusa(kJaBaixado);
    cheques::mudaEstado(tr, kPred, codigo, lida,
                        {{QStringLiteral("BAIXA"), QStringLiteral("1")}, {QStringLiteral("DTBAIXA"), data::dataOuNula(data)}});
}

void estorna(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    if (mostradoEmAberto(lida)) data::recusa(kNaoBaixado);
    cheques::mudaEstado(tr, kPred, codigo, lida,
                        {{QStringLiteral("BAIXA"), QStringLiteral("0")}, {QStringLiteral("DTBAIXA"), QVariant()}});
}

void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lido)
{
    data::exclui(tr, {QStringLiteral("PRED"), {{QStringLiteral("CODIGO"), codigo}}, lido, {}, {},
                      cheques::chequeOcupado(codigo)});
}

}  // namespace emitidos
