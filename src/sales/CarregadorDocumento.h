// How a search hands the slab document it found to the slab quote window.
//
// The window implements this interface; the search finds the window as its
// owner. By the time the search calls it, the document's items are already
// the current user's work rows (X_MOVITEMP, committed), so the window only
// reloads its header and its work list and shows the figures given.
#pragma once

#include <QString>

namespace sales {

// What the window shows of the document loaded.
struct DocumentoCarregado {
    int codigo = 0;            // MOVIMENTO.CODIGO; the window reloads its header by it (sales::leDocumento)
    int itens = 0;             // work rows written
    double totalVendas = 0;    // "Total de Vendas:", the items' TOTAL_VISTA added up
    double maoDeObra = 0;      // the hidden labour field, header MAODEOBRA
    double desconto = 0;       // "Valor do Desc.:", header DESCONTO
    double frete = 0;          // "Frete", header IPI when above 0, else 0
    double totalGeral = 0;     // "Total Geral:", frete + labour − discount + items
    bool reservado = true;     // header TIPO "1": "Reservado"; any other: "Baixado"
    QString nPedido;           // "N. Pedido:", header N_ORIGEM as text
    QString cliente;           // "Cliente:", header ARQUITETO
};

class CarregadorDocumento {
public:
    virtual ~CarregadorDocumento() = default;
    // The search closed on a document.
    virtual void carregaDocumento(const DocumentoCarregado& documento) = 0;
    // The search closed on an empty list: the window reopens its header
    // dataset as it was, and has no work rows.
    virtual void semDocumento() = 0;
};

}  // namespace sales
