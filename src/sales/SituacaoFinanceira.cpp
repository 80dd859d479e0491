/*
 * Totals a client's instalments and turns a client code typed as text into a value for a query.
 */
#include "sales/SituacaoFinanceira.h"

namespace sales {

SomasSituacao somaSituacao(const std::vector<ParcelaDoCliente>& recebiveis)
{
    SomasSituacao s;
    for (const ParcelaDoCliente& r : recebiveis) {
        s.parcela += r.parcela;
        s.pagamento += r.pago;
    }
    s.aberto = s.parcela - s.pagamento;
    return s;
}

// Text that is not an integer gives an invalid QVariant, not code 0.
QVariant codigoDoCliente(const QString& texto)
{
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    return ok ? QVariant(codigo) : QVariant();
}

}  // namespace sales
