/*
 * Rewrites seller names in two passes over data gathered first: the employees by code, the first
 * commission row of each sale, and every distinct CODVEN text. The first pass updates sale items
 * by sale number, the second commission rows by CODVEN; both look the name up through
 * `funcionario` and skip codes it cannot resolve.
 */
#include "orders/CorrecaoVendedor.h"

#include "data/Comandos.h"
#include "data/Reintento.h"

#include <QHash>
#include <QMap>
#include <QString>

using kit::db::Query;

namespace orders {

namespace {

// The employee a code written as text names ("7", "007", " 7 "), if any.
const QString* funcionario(const QHash<int, QString>& nomes, const QString& codven)
{
    // Text that is no number, the empty one included, gives null. The pointer returned leads into
    // `nomes`, which must not change while it is in use.
    bool ok = false;
    const int codigo = codven.trimmed().toInt(&ok);
    if (!ok) return nullptr;
    auto it = nomes.constFind(codigo);
    return it == nomes.constEnd() ? nullptr : &it.value();
}

}  // namespace

CorrecaoDeVendedores corrigeVendedores(kit::db::Transaction& tr)
{
    QHash<int, QString> nomes;
    {
        Query q(tr.database(), &tr);
        q.setSql("select CODIGO, NOME from FUNCIONARIOS");
        q.open();
        for (; !q.eof(); q.next()) nomes.insert(q.fieldByName("CODIGO").asInt(), q.fieldByName("NOME").asString());
    }
    // Each sale's first commission row, and every code the rows carry.
    QMap<int, QString> primeiro;
    // Keyed by the text as stored: "7" and "007" are two entries naming the same employee, and
    // each updates the rows that carry exactly its text.
    QMap<QString, bool> codigos;
    {
        Query q(tr.database(), &tr);
        q.setSql("select C_VENDA, CODVEN from COMISSOES order by CODIGO");
        q.open();
        for (; !q.eof(); q.next()) {
            const QString codven = q.fieldByName("CODVEN").asString();
            codigos.insert(codven, true);
            if (q.fieldByName("C_VENDA").isNull()) continue;
            const int venda = q.fieldByName("C_VENDA").asInt();
            // Rows come by ascending CODIGO, so the first one met stays. If its code names nobody
            // the sale is skipped; later rows are not tried.
            if (!primeiro.contains(venda)) primeiro.insert(venda, codven);
        }
    }
    CorrecaoDeVendedores r;
    for (auto it = primeiro.cbegin(); it != primeiro.cend(); ++it) {
        const QString* nome = funcionario(nomes, it.value());
        if (!nome) continue;
        // "is distinct from" also matches a null VENDEDOR, and leaves out rows already right, so
        // the sum counts real changes only.
        r.itens += data::escreve(tr, "update MOVIMENTO1 set VENDEDOR = :V where N_VENDAS = :S and VENDEDOR is distinct from :V2",
                                 {{"V", *nome}, {"V2", *nome}, {"S", it.key()}},
                                 QStringLiteral("Os itens da venda %1 estão sendo alterados em outra estação.").arg(it.key()));
    }
    for (auto it = codigos.cbegin(); it != codigos.cend(); ++it) {
        const QString* nome = funcionario(nomes, it.key());
        if (!nome) continue;
        r.comissoes += data::escreve(tr, "update COMISSOES set VENDEDOR = :V where CODVEN = :C and VENDEDOR is distinct from :V2",
                                     {{"V", *nome}, {"V2", *nome}, {"C", it.key()}},
                                     QStringLiteral("As comissões do vendedor %1 estão sendo alteradas em outra estação.")
                                         .arg(it.key()));
    }
    return r;
}

}  // namespace orders
