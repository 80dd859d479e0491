// Operations on many items of a product and service document at once, over
// the current user's work rows (X_MOVITEMP): copying a room's items into
// another room, deleting a room, a discount or surcharge in percent for all
// items of a class or for the rows marked in the discount panel, prices and
// surcharges set to zero, and the print grouping code of an item.
//
// Rooms are compared as stored (case counts; an empty room matches the rows
// without one) and always reach the statements as bound values. The
// routines write in the caller's transaction and never commit.
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <set>

namespace sales {

inline const QString kAmbientesIguais = QStringLiteral("Os ambientes não podem ser iguais...");
inline const QString kSemItensParaCopiar = QStringLiteral("Não possui itens a ser copiados");
inline const QString kNaoEOrcamento = QStringLiteral("Não se trata de orçamento...");
inline const QString kOrcamentoForaDeEdicao = QStringLiteral("O orçamento não esta em edição...");
inline const QString kForaDeEdicao = QStringLiteral("Este orçamento não esta em edição");
inline const QString kItemForaDeEdicao = QStringLiteral("Este item não esta em modo de edição.");
inline const QString kOpcaoNaoAutorizada = QStringLiteral("Opção não autorizada...");
inline const QString kDescontoNaoAutorizado = QStringLiteral("Desconto não autorizado");
inline const QString kJaHouveDesconto =
    QStringLiteral("Ja foi realizado Desconto ou Acréscimo para este orçamento, Deseja fazer outro?");
inline const QString kConfirmaDesconto = QStringLiteral("Confirma efetuar o desconto/acréscimo...");
inline const QString kConfirmaExcluirAmbiente = QStringLiteral(", Confirma Excluir Este Ambiente?");
inline const QString kConfirmaZerarMateriais = QStringLiteral("Confirma Alterar o Valor de Todo o Material Para 0.00");
inline const QString kConfirmaZerarMaterial = QStringLiteral("Confirma Alterar o Valor Deste Material Para 0.00");
inline const QString kConfirmaZerarAcrescimos = QStringLiteral("Confirma os Acréscimos Para 0.00");

// Source and destination rooms of a copy are the same when their texts
// agree ignoring case (and the blanks around them).
bool ambientesIguais(const QString& origem, const QString& destino);

// Rows of the user's room `ambiente`.
int contaItensDoAmbiente(kit::db::Transaction& tr, int usuario, const QString& ambiente);

// Copies every row of the user's room `origem` into room `destino`, beside
// whatever that room holds: the item's values and prices, its order item key
// (I_VENDAS); the commission, delivery mark, grouping code and production
// columns start empty. `pedido` (0: none) goes into PEDIDO. Returns the rows
// added.
int copiaAmbiente(kit::db::Transaction& tr, int usuario, const QString& origem, const QString& destino, int pedido);

// Deletes the user's rows of room `ambiente` (the text exactly as stored).
int excluiAmbiente(kit::db::Transaction& tr, int usuario, const QString& ambiente);

// Which rows a discount or surcharge for all items changes.
enum class ClasseItens {
    Todos,          // every class ("1" to "4", or none)
    MateriaPrima,   // LINHA "1"
    Revenda,        // "2"
    Servico,        // "3"
    MaoDeObra,      // "4"
    Marcados,       // no box ticked: the rows marked in the panel
};

// The percentage p applied to the chosen rows: a positive p is a discount,
// a negative one a surcharge. Every row alike: unit price, item total and
// service surcharge each reduced by p % and rounded to cents. `marcados`
// (COD1) counts only for ClasseItens::Marcados. Returns the rows changed.
int aplicaPercentual(kit::db::Transaction& tr, int usuario, ClasseItens classe, const std::set<int>& marcados,
                     double p);

// Materials (LINHA "1") at price 0: every one, or those of product
// `codProduto` when given. Returns the rows changed.
int zeraMateriais(kit::db::Transaction& tr, int usuario, const QString& codProduto = {});
// The service surcharges of the materials set to 0.
int zeraAcrescimos(kit::db::Transaction& tr, int usuario);

// The print grouping code (JUNTA, two characters) of the user's row `cod1`.
bool gravaJunta(kit::db::Transaction& tr, int usuario, int cod1, const QString& codigo);

}  // namespace sales
