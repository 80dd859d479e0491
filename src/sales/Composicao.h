// The print work tables of the current user, composed from the document's
// items before a quote, an order, a summary or a packing list is printed:
//   X_AMBIENTE   the rooms of the document, or the item groups "1".."4"
//                of the summary (never both at once);
//   X_MOVITEMP2  print lines: a slab or resale product begins a line and
//                the services and labour after it join that line;
//   X_MOVITEMP1  summary lines: one per product, quantities and values
//                added up.
//
// The rules are plain functions over the items; the compose* routines read
// the user's items, delete the user's rows of the table and write the new
// ones in the caller's transaction. Rows of other users are never touched.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace sales {

// A row of X_MOVITEMP2 or X_MOVITEMP1 (the columns the compositions write).
struct LinhaComposta {
    int nVendas = 0;
    QString tipo;
    QDate data;
    QString vendedor;
    QString codcli;
    QString condPgto;
    QString nFabricante;
    QString codProduto;
    QString descricao;     // cut to 60
    QString descricao1;
    QString marca;
    double qtde = 0, qtdeM2 = 0;
    QString um, un;
    double icms = 0, totalIcms = 0, precoUnit = 0, precoVista = 0, precoPrazo = 0, desconto = 0;
    double totalVista = 0;
    double gl = 0;
    double comprimento = 0, largura = 0;
    QString ambiente;
    double maodeobra = 0;
    QString grupo;
    QString linha;
    double prFrete = 0, prIcmsD = 0, prCustoProducao = 0, prCustoFixo = 0, prCustoInsumos = 0, prGanhoLiq = 0,
           prCusto = 0;
    double qtdeE = 0, qtdeM2E = 0, comprimentoE = 0, larguraE = 0;
    QString histMod3;      // the line's whole description (print lines)
};

// An item with the columns ItemTrabalho does not carry.
struct ItemComposto {
    ItemTrabalho item;
    QString condPgto;
    int nVendas = 0;
};

// The registry key a line's product code stands for: the code must read
// exactly as the number does ("7", not "07" nor " 7"); nothing otherwise.
std::optional<int> codigoDeProduto(const QString& codigo);

// The room names in the order the items first name them; rooms differing
// only in letter case are different rooms; items without a room share "".
QStringList salasDosItens(const std::vector<ItemTrabalho>& itens);

// Print lines from the items in room, junction and key order. An item of
// LINHA "1" or "2" begins a line; any other item joins the line before it
// (whatever its room). An item of another kind that comes first begins a
// complete line of its own, since there is no line for it to join.
std::vector<LinhaComposta> linhasDeImpressao(const std::vector<ItemComposto>& itens);

// Summary lines from the items in product-code order (equal codes adjacent).
// `descricaoProduto` gives the registry description of a code, nothing when
// the registry has no such product (the line's description stays empty).
std::vector<LinhaComposta> linhasDeResumo(
    const std::vector<ItemComposto>& itens,
    const std::function<std::optional<QString>(const QString& codigo)>& descricaoProduto);

// The group rows that stay: those of "1".."4" some summary line has as LINHA.
QStringList gruposDoResumo(const std::vector<LinhaComposta>& resumo);

// ---------------------------------------------------------------------------
// What the slab window's print command prints, by its settings, the
// document kind and the user's summary right.

struct ConfiguracaoImpressao {
    QString pedido;            // PARAM.PEDIDO: "1" prints the document
    QString controle;          // PARAM.CONTROLE (character 16)
    int nDiasLim = 0;          // PARAM.N_DIAS_LIM: the print model
    QString romaneio;          // PARAM.ROMANEIO
    QString resumo;            // PARAM.RESUMO
    QString checkL;            // PARAM.CHECK_L
    bool direitoResumo = false;   // rights position 107 is "S"
    bool ehPedido = false;     // "Baixado" chosen
    double terceirizado = 0;   // the hidden amount the check list needs above 0
};

struct PlanoImpressao {
    bool compoeDocumento = false;   // room rows and print lines are composed
    QString documento;              // the document printout, empty: none
    bool resumo = false;            // the sale summary
    bool checkList = false;         // the check list
};

PlanoImpressao planoDeImpressao(const ConfiguracaoImpressao& c);

// ---------------------------------------------------------------------------
// The compositions over the database (caller's transaction, never commits).

// The user's items with their COND_PGTO, in room, junction and key order.
std::vector<ItemComposto> itensParaComposicao(kit::db::Transaction& tr, int usuario);

// Room rows: the user's X_AMBIENTE rows become the rooms of the items.
void compoeSalas(kit::db::Transaction& tr, int usuario);
// Print lines: the user's X_MOVITEMP2 rows become the print lines.
void compoeLinhas(kit::db::Transaction& tr, int usuario);
// Summary lines and group rows: X_MOVITEMP1 and X_AMBIENTE of the user.
void compoeResumo(kit::db::Transaction& tr, int usuario);

// Rows as the printouts read them back: the user's print lines
// (X_MOVITEMP2) or summary lines (X_MOVITEMP1), in key order.
enum class Tabela { Impressao, Resumo };
std::vector<LinhaComposta> leLinhas(kit::db::Transaction& tr, Tabela tabela, int usuario);
QStringList leSalas(kit::db::Transaction& tr, int usuario);   // NOME, "Order By Nome"

// Appends rows to the user's print lines or summary lines (each with a new
// COD1, texts cut to their columns, empty texts as null).
void gravaLinhasCompostas(kit::db::Transaction& tr, Tabela tabela, int usuario, const std::vector<LinhaComposta>& linhas);
void gravaLinhaComposta(kit::db::Transaction& tr, Tabela tabela, int usuario, const LinhaComposta& l);

}  // namespace sales
