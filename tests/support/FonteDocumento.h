// The document a printout reads, held in plain values: the tests of the
// printouts fill `doc` and `d` and hand it to the printout as a quote window
// hands itself.
#pragma once

#include "sales/Documento.h"

#include <vector>

namespace kit::test {

class FonteDocumento : public sales::FonteDocumento {
public:
    sales::Documento doc;
    sales::DadosImpressao d;
    const sales::Documento& documento() const override { return doc; }
    std::vector<sales::ItemTrabalho> itens() const override { return {}; }
    const sales::DadosImpressao& dadosImpressao() const override { return d; }
};

}  // namespace kit::test
