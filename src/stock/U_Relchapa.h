// "Estoque de Chapas": the slabs the stock query lists for one product, one
// line each with measures, unit value and value (sale, or cost when the
// query window asks for cost), and the totals. A4 landscape.
#pragma once

#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"
#include "stock/ListaDeChapas.h"

class TF_Relchapa : public estoque::ImpressoDeChapas {
public:
    // `origem`: what the query window lists, handed down when it opens the list.
    TF_Relchapa(QWidget* owner, estoque::ChapasDoProduto origem);

    // Band handlers, run again on every generation.
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);       // page header
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one slab
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);       // totals
};

extern TF_Relchapa* F_Relchapa;
