/*
 * Puts transactions and queries on the main connection, which belongs to the data module: DM must
 * exist before anything here is wired. The read-only variant wires the transaction first and then
 * its queries.
 */
#include "data/Ligacao.h"

#include "data/U_DM.h"

namespace data {

QStringList parametrosTransacao(Acesso acesso)
{
    QStringList p{"read_committed", "rec_version", "nowait"};
    if (acesso == Acesso::Leitura) p << "read";
    return p;
}

void liga(kit::db::Transaction& tr, kit::db::EndAction fim, std::initializer_list<kit::db::Query*> consultas,
          Acesso acesso)
{
    kit::db::Connection* db = &DM->IBDatabase1;
    tr.setDatabase(db);
    tr.setParams(parametrosTransacao(acesso));
    tr.setDefaultAction(fim);
    // The pointers are used without a test, so none may be null.
    for (kit::db::Query* q : consultas) {
        q->setDatabase(db);
        q->setTransaction(&tr);
    }
}

void somenteLeitura(kit::db::Transaction& tr, std::initializer_list<kit::db::Query*> consultas)
{
    for (kit::db::Query* q : consultas) {
        q->setDatabase(&DM->IBDatabase1);
        q->setTransaction(&tr);
        q->setReadOnly(true);
    }
}

void ligaSomenteLeitura(kit::db::Transaction& tr, kit::db::EndAction fim, std::initializer_list<kit::db::Query*> consultas,
                        Acesso acesso)
{
    // The empty list leaves the queries to somenteLeitura, which attaches them itself.
    liga(tr, fim, {}, acesso);
    somenteLeitura(tr, consultas);
}

}  // namespace data
