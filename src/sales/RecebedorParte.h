// How a party search hands the party it stands on to the quote window that
// opened it.
//
// A quote window implements this interface; the search finds it as its
// owner, so any quote window can open the searches without the search
// knowing which one it is. The window writes its document (sales::Documento)
// and shows it.
#pragma once

#include <QString>

namespace sales {

class RecebedorParte {
public:
    virtual ~RecebedorParte() = default;
    // The requester chosen: its code as text ("0" when the list was empty)
    // and its name (empty then).
    virtual void recebeSolicitante(const QString& codigo, const QString& nome) = 0;
    // The reference client chosen ("Cliente:"), by its name.
    virtual void recebeCliente(const QString& nome) = 0;
};

}  // namespace sales
