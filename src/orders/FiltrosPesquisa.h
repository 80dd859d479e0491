// What the order searches share to list their documents: the statement a
// list of filters makes, the list opened on it, the "contains" value of a
// text search and the period of two date boxes.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Declaracoes.h"

#include <QStringList>
#include <QVariantMap>

namespace orders {

// "Select <colunas> from <tabela>", with " Where " and the conditions that
// are not empty joined by " and " when there are any, and a second line
// "Order By <ordem>" when an order is given.
QStringList selecao(const QString& tabela, const QStringList& condicoes, const QString& ordem = {},
                    const QString& colunas = QStringLiteral("*"));

// The conditions that are not empty, as " Where a and b"; nothing without any.
QString onde(const QStringList& condicoes);

// Replaces the statement of `lista` with `sql`, binds `params`, opens it and
// goes to its last row (`ultima`) or its first.
void abreLista(kit::db::Query& lista, const QStringList& sql, const QVariantMap& params, bool ultima);

// The value of ":N" in a "LIKE :N" that finds `texto` anywhere.
QVariantMap contendo(const QString& texto);

// The period typed in `de` and `ate` as the values ":DE" and ":ATE" (the
// start of each day); false, with the message of an invalid period, when
// either box holds no whole date.
bool periodo(const kit::ui::MaskDateEdit* de, const kit::ui::MaskDateEdit* ate, QVariantMap& params);

}  // namespace orders
