// The room layout of the quote: the party and work-site block, then room by
// room each line as descriptive text with its value and the room's total,
// without quantities or unit prices, then the totals, notes and signatures.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Impedido_f : public QObject {
public:
    TF_Impedido_f(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    // The party block, page header, room total, summary and page footer are
    // the printout frame's (printouts/Moldura.h).
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);       // room heading
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one line

    double totalSala = 0;   // zeroed at report start and at each room

    // Where the set value goes under a line's text in line variant "4":
    // from the font size and the width the text takes on one line.
    struct Conjunto {
        int topoValor = 0, topoTraco = 0, brancos = 0;
    };
    static Conjunto posicaoConjunto(int fonte, double largura);

private:
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset salas_;
    kit::report::MemoryDataset linhas_;
};
