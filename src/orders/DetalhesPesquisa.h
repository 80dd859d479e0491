// What the two quote and order searches show and do around their lists: the
// seller and architect boxes filled from their tables, the contact data of
// the document under the cursor, and the load of that document into the
// window that opened the search.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

namespace sales {
class CarregadorDocumento;
}

namespace orders {

// The statements of the sellers, the architects and the requester of a
// document, as both searches read them.
void preparaConsultas(kit::db::Query& funcionarios, kit::db::Query& arquitetos, kit::db::Query& clientes);

// The colours of the document list: alternate rows and the selected one.
void coresDaLista(kit::ui::DBGrid* lista);

// An empty entry, then `campo` of every row of `tabela` (reopened), in `combo`.
void preencheNomes(QComboBox* combo, kit::db::Query& tabela, const QString& campo);

// The labels of a party's name, phone and mobile.
struct Contato {
    QLabel* nome = nullptr;
    QLabel* fone = nullptr;
    QLabel* celular = nullptr;

    // The client of code `codcli`, read through `clientes` (":N"); the code
    // is text in the documents, and one that is no number names no client.
    void mostraCliente(kit::db::Query& clientes, const QString& codcli) const;
    // The architect of the current row of `arquitetos`.
    void mostraArquiteto(kit::db::Query& arquitetos) const;
};

// The details of the document under the cursor of a search's list.
struct DetalhesDocumento {
    Contato cliente;
    Contato arquiteto;
    QLabel* marketing = nullptr;
    QLabel* colocador = nullptr;

    void limpa() const;
    // The requester (through `clientes`), the architect (found in the open
    // `arquitetos`) and the installer of the current row of `documento`.
    void mostra(kit::db::Query& documento, kit::db::Query& clientes, kit::db::Query& arquitetos) const;
};

// The progress shown while a document loads: the items' grid and its source
// give way to the gauge's panel.
struct PainelCarga {
    kit::ui::DataSource* itens = nullptr;
    QWidget* grade = nullptr;
    QWidget* painel = nullptr;
    kit::ui::GaugeBar* gauge = nullptr;
};

// Hands the document under the cursor of `lista` to `destino`, its items
// first copied into the user's work rows in one unit (through `grava`); with
// no document, or when the copy fails (its message shown over `janela`),
// `destino` is told there is none. A slab document also brings its origin
// number and architect; the product window has neither.
void carregaDocumento(QWidget* janela, kit::db::Query& lista, kit::db::Transaction& grava, sales::TipoDocumento tipo,
                      const PainelCarga& painel, sales::CarregadorDocumento* destino);

}  // namespace orders
