// Print model 1: model 4's design with a plainer party block (the client's
// and the work site's rows, the user, the architect), the description,
// picture, quantity, unit, unit price and total of each line, and three
// signature lines.
#pragma once

#include "printouts/U_Impedido_c.h"

#include <map>

class TF_Impedido : public TF_impedido_c {
public:
    TF_Impedido(QWidget* owner, const sales::FonteDocumento& fonte);

private:
    void inicio();
    void titulo(kit::report::Band& band);
    void linha(kit::report::Band& band);
    void resumo(kit::report::Band& band);

    QString cepCliente_, celularArquiteto_, telefoneArquiteto_;
    std::map<QString, QByteArray> figuras_;
};
