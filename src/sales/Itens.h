// The items of the document open in a quote window: the current user's
// rows of the work table X_MOVITEMP, and the entry of a slab by its number.
//
// Every statement here filters on the user's code, so two users never see
// or touch each other's rows. The routines write in the caller's
// transaction and never commit.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"
#include "sales/Totais.h"

#include <QString>

#include <optional>
#include <vector>

namespace sales {

// ---------------------------------------------------------------------------
// Work list

// The user's rows in the order the grid shows them (room, joint, key).
std::vector<ItemTrabalho> itensDoUsuario(kit::db::Transaction& tr, int usuario);
// Every row of an open select of the work list, from its first; the query
// is left past its last row.
std::vector<ItemTrabalho> itensDaConsulta(kit::db::Query& q);

// The select the grid of the list runs: the user's rows, bound to :USUARIO.
QString sqlItensDoUsuario();

// Inserts the row with a key from GEN_X_MOVITEMP_ID; returns the key.
int gravaItem(kit::db::Transaction& tr, const ItemTrabalho& item);

// Rewrites the user's row `cod1` with the item's values (false: no such
// row of the user).
bool regravaItem(kit::db::Transaction& tr, int cod1, const ItemTrabalho& item);

// Deletes the user's row `cod1` (false: no such row of the user).
bool excluiItem(kit::db::Transaction& tr, int usuario, int cod1);

// The product of an item's code, when the registry has it.
std::optional<Produto> produtoDoCodigo(kit::db::Transaction& tr, const QString& codigo);

// Empties the user's item list and instalment plan (X_MOVITEMP and
// X_PARCETEMP); other users' rows stay.
void limpaItens(kit::db::Transaction& tr, int usuario);

// Sets or clears the removal mark of the user's row `cod1`; returns the
// mark now stored. A row of another user is left alone (false).
bool alternaExclusao(kit::db::Transaction& tr, int usuario, int cod1);

// ---------------------------------------------------------------------------
// Slab entry by number

// The typed number as it is looked up: a whole number from 1 to 999,999,999
// completed with "0" to nine digits when `completar`, anything else as
// typed. Nothing when completion is asked and the text is not a whole
// number (the caller says so and leaves the field as it is).
std::optional<QString> numeroParaBusca(const QString& texto, bool completar);

// The text shown for a number that is not a whole number.
QString mensagemNumeroInvalido(const QString& texto);

// Messages of the refusals, exactly as the user reads them.
inline const QString kJaNaLista = QStringLiteral("Este item já consta da lista de venda");
inline const QString kChapaInexistente = QStringLiteral("Chapa Inexistente...");
inline const QString kNoOrcamento = QStringLiteral("Esta Chapa Já Consta no ORÇAMENTO N.  ");
inline const QString kNoPedido = QStringLiteral("Esta Chapa Já Consta no PEDIDO N.  ");
inline const QString kMoedaDesconhecida = QStringLiteral("Moeda da chapa não reconhecida");

// Where the number came from: typed in the slab-number field, or handed
// over by the slab stock list.
enum class Origem { Digitada, ListaDeEstoque };

struct EntradaChapa {
    QString texto;             // the number as typed or handed over
    Origem origem = Origem::Digitada;
    QString controle;          // PARAM.CONTROLE (characters 35 and 39)
    int usuario = 0;           // the user's code (X_MOVITEMP.USUARIO)
    int contadorItens = 0;     // I_VENDAS of the new row
    QDate data;                // document date
    QString ambiente;          // room label of the item fields
    double descontoDocumento = 0;   // "Valor do Desc.:" now
    double descontoItem = 0;        // the item adjustment field now
    double reservaTecnica = 0;      // the R.T. field now (percent)
    Cotacoes cotacoes;
};

struct ResultadoEntrada {
    enum class Tipo {
        Aceita,          // a work row was written
        NumeroInvalido,  // not a whole number: the field stays as typed
        Recusada,        // `mensagem` says why; nothing written
        Ignorada,        // a status other than free, reserved or sold: nothing, no message
    };
    Tipo tipo = Tipo::Recusada;
    QString numero;      // the number looked up
    QString mensagem;
    ItemTrabalho item;   // the row written (Aceita)
};

// Looks the slab up and, when it is free and can be priced, writes its work
// row. Refuses a number already in the user's list, a missing slab, a slab
// reserved or sold (with the number of the document holding it) and a slab
// whose currency is not "Real", "Dolar" or "Euro". Never changes CHAPA.
ResultadoEntrada lancaChapa(kit::db::Transaction& tr, const EntradaChapa& e);

// The latest rates (rows of DOLAR and EURO with the latest DATA).
Cotacoes cotacoesAtuais(kit::db::Transaction& tr);

}  // namespace sales
