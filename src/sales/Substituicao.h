// Replacing one material by another in the items of a product and service
// quote: every work row of the user that carries the old product (in one
// room or in all) gets the new product's code, its description the new
// material's name after its first comma, and its unit price, service
// surcharge and cost taken again from the new product as item entry takes
// them (sales/PrecosProdutos.h). Writes in the caller's transaction.
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <optional>

namespace sales {

inline const QString kArquivoForaDeEdicao = QStringLiteral("O arquivo não esta em edição");

// The description of a row after the substitution: when its first comma is
// at position 2 to 41, what stands before it, ", " and the new material's
// name; otherwise the description as it was. The new name is put in once,
// commas of its own included.
QString descricaoSubstituida(const QString& descricao, const QString& novoMaterial);

struct Substituicao {
    int usuario = 0;
    QString codigoAntigo;
    QString codigoNovo;
    std::optional<QString> ambiente;   // only this room's rows (as stored), none: every room
    bool indSer = false;               // PARAM.IND_SER "1"
};

// Substitutes; returns the rows changed. A new code the product registry
// lacks changes nothing (0).
int substituiMaterial(kit::db::Transaction& tr, const Substituicao& s);

}  // namespace sales
