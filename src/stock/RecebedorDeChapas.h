// Who takes the slabs the stock list hands over in reservation mode: the
// slab quote window, which runs its own slab entry on each number (adding
// the slab or refusing it with its message). That window sets itself here
// for as long as the list it opened (by its class name, "TF_Relestoqued")
// is open; the list knows nothing else of it.
#pragma once

#include <QString>

class RecebedorDeChapas {
public:
    virtual ~RecebedorDeChapas() = default;
    virtual void recebeChapa(const QString& numero) = 0;
};
extern RecebedorDeChapas* DestinoDaReserva;
