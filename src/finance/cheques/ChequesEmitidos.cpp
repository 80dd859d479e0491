#include "finance/cheques/ChequesEmitidos.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "finance/cheques/MovimentoCheques.h"

namespace emitidos {

bool emAberto(const QVariant& baixa) { return !baixa.isNull() && baixa.toString() == QStringLiteral("0"); }

Consulta lista(const QDate& de, const QDate& ate, Estado estado, const std::optional<QString>& conta)
{
    QString sql = QStringLiteral("Select * From PRED Where DTVEN >= :DE and DTVEN <= :ATE");
    if (estado == Estado::EmAberto) sql += QStringLiteral(" and BAIXA <> '1'");
    else if (estado == Estado::Baixados) sql += QStringLiteral(" and BAIXA = '1'");
    QVariantMap p{{"DE", de}, {"ATE", ate}};
    if (conta) {
        sql += QStringLiteral(" and CONTA = :CONTA");
        p.insert("CONTA", *conta);
    }
    return {sql + QStringLiteral(" Order By DTVEN"), p};
}

void baixa(kit::db::Transaction& tr, qint64 codigo, const QDate& data)
{
    if (!data.isValid()) data::recusa(kDataBaixaInvalida);
    cheques::alteraCheque(tr, QStringLiteral("UPDATE PRED SET BAIXA = '1', DTBAIXA = :D WHERE CODIGO = :C AND BAIXA = '0'"),
                          {{"D", data}, {"C", codigo}}, codigo);
}

void estorna(kit::db::Transaction& tr, qint64 codigo)
{
    cheques::alteraCheque(tr,
                          QStringLiteral("UPDATE PRED SET BAIXA = '0', DTBAIXA = NULL WHERE CODIGO = :C AND (BAIXA IS NULL OR BAIXA <> '0')"),
                          {{"C", codigo}}, codigo);
}

void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lido)
{
    data::exclui(tr, {QStringLiteral("PRED"), {{QStringLiteral("CODIGO"), codigo}}, lido, {}, {},
                      cheques::chequeOcupado(codigo)});
}

}  // namespace emitidos
