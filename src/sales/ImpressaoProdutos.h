// What the product and service window's "&Imprimir" prints, and in which
// order: the document printout the settings record and the option boxes
// choose, the conference sheet of an order, the sale summary, and the
// companion sheets the settings and the boxes ask for. A plain function of
// the settings, the document kind, the boxes, the labour total and the
// user's summary right.
#pragma once

#include <QString>
#include <QStringList>

namespace sales {

struct ConfiguracaoProdutos {
    // The settings row (PARAM) as the window reads it.
    QString pedido;           // PEDIDO: "1" prints the document
    QString controle;         // CONTROLE: character 16 "V" picks the picture layouts
    int nDiasLim = 0;         // N_DIAS_LIM: the print model
    QString conferencia;      // CONFERENCIA
    QString resumo;           // RESUMO
    QString checkL;           // CHECK_L
    QString contrato;         // CONTRATO
    QString forma;            // FORMA
    QString odProducao;       // OD_PRODUCAO
    // The document and the window.
    bool ehPedido = false;    // "Pedido" (otherwise a quote)
    bool seis = false;        // box "6": the room layout of a quote
    bool dicas = false;       // "Dicas Orça."
    bool contratoServico = false;   // "Contrato c/Prestador de Serviço"
    double maoDeObra = 0;     // the labour total (the check list needs it above 0)
    bool direitoResumo = false;     // rights position 107 is "S"
};

struct PlanoProdutos {
    bool compoeDocumento = false;   // room rows and print lines are composed first
    QStringList documento;          // the main printout and the conference sheet, in order
    bool resumo = false;            // the sale summary after them
    QStringList companheiros;       // the companion sheets, in order

    // Every printout run, in order.
    QStringList sequencia() const;
};

PlanoProdutos planoDeImpressaoProdutos(const ConfiguracaoProdutos& c);

}  // namespace sales
