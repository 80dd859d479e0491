// A client's financial situation: every receivable of the client (CONTASR
// by C_CLIENTE), what was billed, what was paid and what is still open.
#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace sales {

struct ParcelaDoCliente {
    double parcela = 0;   // VALOR_PA, amount due (null: 0)
    double pago = 0;      // VALOR_PG, amount paid (null: 0)
};

struct SomasSituacao {
    double parcela = 0;     // "Parcela": every instalment's whole amount
    double pagamento = 0;   // "Pagamento": every amount paid
    double aberto = 0;      // "Aberto": billed less paid (negative when overpaid)
};

SomasSituacao somaSituacao(const std::vector<ParcelaDoCliente>& recebiveis);

// The client code as the receivables carry it (an integer), from the text
// the quote window holds; null when the text is not a client number, so
// that it matches no receivable.
QVariant codigoDoCliente(const QString& texto);

}  // namespace sales
