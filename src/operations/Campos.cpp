/*
 * Checks typed values against what a column can keep: one function refuses a text by exception,
 * the other returns the refusal for a number and leaves raising it to the caller.
 */
#include "operations/Campos.h"

#include "data/Operacao.h"
#include "kit/text/Text.h"

#include <cmath>

namespace campos {

void confereTexto(kit::db::Transaction& tr, const QString& rotulo, const QString& texto, int largura)
{
    try {
        kit::db::checkStorable(*tr.database(), rotulo, texto, largura, rotulo);
    } catch (const kit::db::DatasetError& e) {
        data::recusa(QString::fromUtf8(e.what()));
    }
}

QString foraDaFaixa(const QString& rotulo, double valor, double maximo, int casas)
{
    const double passo = std::pow(10.0, -casas);
    // Half a step: what the column rounds to its smallest step still fits.
    const double folga = passo / 2;
    const double v = std::abs(valor);
    // With casas 2 and maximo 999.99, 0.006 passes, 0.004 does not, and 1000 is too large.
    if (v == 0 || (v >= passo - folga && v < maximo + folga)) return {};
    const QString mascara = QStringLiteral("#,0.") + QString(casas, QLatin1Char('0'));
    return QStringLiteral("O campo \"%1\" aceita valores de %2 a %3, ou 0.")
        .arg(rotulo, kit::text::formatFloat(mascara, passo), kit::text::formatFloat(mascara, maximo));
}

}  // namespace campos
