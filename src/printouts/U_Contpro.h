// The production control sheet of an order: the post-sale commission of
// each production role, one line per role, for entry into the commission
// records. Each role's amount is the row of PRODUCAO keyed by the order
// number, "/" and the role's number.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <array>
#include <optional>

class TF_Contpro : public QObject {
public:
    TF_Contpro(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    struct Funcao {
        const char* rotulo;   // caption on the sheet
        const char* coluna;   // the role's column of PRODUCAO
    };
    static const std::array<Funcao, 16> kFuncoes;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    // Role k (1 to 16).
    void QRSubDetailBeforePrint(int k, kit::report::Band& band, bool& printBand);

private:
    const sales::FonteDocumento& fonte_;
    std::array<std::optional<double>, 16> valores_;   // read at report start; empty: no row
};
