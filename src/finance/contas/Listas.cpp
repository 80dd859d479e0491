/*
 * Fills combo boxes from account queries and finds the chart code behind a description.
 */
#include "finance/contas/Listas.h"

#include <QComboBox>

namespace listas {

void preencheContas(kit::db::Query& contas, QComboBox* lista)
{
    contas.close();
    contas.open();
    lista->clear();
    for (contas.first(); !contas.eof(); contas.next()) {
        const QString conta = contas.fieldByName("CONTA").asString();
        lista->addItem(conta + QStringLiteral("  ") + contas.fieldByName("DESCRI").asString(), conta);
    }
    // Qt makes the first item added to an empty box current, so the choice is cleared after the
    // fill.
    lista->setCurrentIndex(-1);
}

void preenchePlano(kit::db::Query& plano, QComboBox* lista)
{
    plano.close();
    plano.open();
    lista->clear();
    for (plano.first(); !plano.eof(); plano.next()) lista->addItem(plano.fieldByName("DESCRI").asString());
    lista->setCurrentIndex(-1);
}

QString plconPorDescricao(kit::db::Query& plano, const QString& descricao)
{
    // plano must already be open, as preenchePlano leaves it; this search only moves its cursor.
    for (plano.first(); !plano.eof(); plano.next())
        if (plano.fieldByName("DESCRI").asString() == descricao) return plano.fieldByName("PLCON").asString();
    return {};
}

}  // namespace listas
