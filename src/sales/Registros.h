// The product and service registries as a save reads them for its work
// rows: each code looked up once a save, since many rows name one product.
#pragma once

#include "kit/db/Db.h"
#include "sales/RecalculoProdutos.h"

#include <QHash>
#include <QString>

#include <optional>

namespace sales {

class Registros {
public:
    explicit Registros(kit::db::Transaction& tr);

    // The product a row names (COD_PRODUTO), when the registry has it.
    std::optional<ProdutoDaLinha> produto(const QString& codigo);
    // The service a row names (ITEM_SERV, 0 for none), when the registry has it.
    std::optional<ServicoDaLinha> servico(int codigo);

private:
    kit::db::Query produto_, servico_;
    QHash<int, std::optional<ProdutoDaLinha>> produtos_;
    QHash<int, std::optional<ServicoDaLinha>> servicos_;
};

}  // namespace sales
