// How the delivery-order search hands the order it closed on to the
// delivery-order window. By the time it calls, the order's items are the
// current user's working copy (X_MOVITEMP, committed); the window reads the
// header by its code and reloads its working copy.
#pragma once

namespace orders {

class CarregadorEntrega {
public:
    virtual ~CarregadorEntrega() = default;
    // The search closed on delivery order `codigo`.
    virtual void carregaEntrega(int codigo) = 0;
    // The search closed on an empty list: nothing is loaded.
    virtual void semEntrega() = 0;
};

}  // namespace orders
