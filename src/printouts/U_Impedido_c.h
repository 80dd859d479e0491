// Print model 4, the reference quote layout: the party block, a heading
// with the document's kind, number, date and validity, room by room the
// column titles, the lines and a room subtotal, then the totals, the notes,
// the delivery term and the signatures.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <functional>
#include <optional>

class TF_impedido_c : public QObject {
public:
    TF_impedido_c(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    // The party block, page header, room subtotal, summary and page footer
    // are the printout frame's (printouts/Moldura.h).
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);       // room heading
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one line

    double subTotalSala = 0;   // zeroed at report start and at each room

    // A line's unit price as the layout prints it: nothing when the divisor
    // on the path taken is zero.
    struct Linha {
        double qtde = 0, qtdeM2 = 0, comprimento = 0, totalVista = 0;
        QString un, linha;
    };
    static std::optional<double> precoUnitario(const Linha& l, int variante);

    // The divisor the unit price takes, and whether a variant rule replaced
    // the base one (the models choose their masks from this).
    struct RegraPreco {
        double divisor = 0;
        bool substituido = false;   // a variant rule replaced the base value
        bool sempreDuas = false;    // the "ML" rule of variant "2"
    };
    static RegraPreco regraPreco(const Linha& l, int variante);

protected:
    // Runs `extra` after what the band already does before it prints; the
    // other models build on this layout's bands this way.
    static void depois(kit::report::Band& band, std::function<void(kit::report::Band&)> extra);
    int variante() const;
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset salas_;
    kit::report::MemoryDataset linhas_;

private:
    std::map<QString, QByteArray> imagens_;
};
