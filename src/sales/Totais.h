// The pure rules of a quote's money: slab pricing by currency, the item
// values written with a row, the running totals, and the commission bands
// of the document discount. Plain functions over the structs of
// Documento.h; nothing here reads the database or a widget.
#pragma once

#include "sales/Documento.h"

#include <QString>

#include <optional>

namespace sales {

// Latest reais per dollar and per euro (0 when no rate is recorded).
struct Cotacoes {
    double dolar = 0;
    double euro = 0;
};

struct Preco {
    double unitario = 0;   // per square metre, reais
    double total = 0;      // unitario × area
};

// Whether `guardado`, a code read from a text column, is `codigo` as the
// database compares them: blanks at the end do not count (a column may
// keep them after the code); case and blanks at the start do.
bool mesmoCodigo(const QString& guardado, QLatin1String codigo);

// A slab's price in reais by its currency: "Real" as it is, "Dolar" and
// "Euro" at the latest rate, each as mesmoCodigo compares it. Nothing for
// any other currency (including an empty one): such a slab cannot be
// priced.
std::optional<Preco> precoDaChapa(const QString& moeda, double vlVenda, double area, const Cotacoes& c);

// An item total less its technical-reserve share: total − rt × total / 100.
double precoAVista(double total, double percentualReserva);

// A value reduced by `percentual` percent.
inline double reduzido(double valor, double percentual) { return valor - percentual * valor / 100; }

// A slab accepted with `total`: "Total de Vendas" grows by it and
// "Total Geral" follows it.
void somaChapa(Totais& t, double total);

// The settings that steer the commission of a discounted document.
struct FaixasComissao {
    double limite[5] = {0, 0, 0, 0, 0};    // LIMITE_C1..C5, ascending (percent)
    double redutor[5] = {0, 0, 0, 0, 0};   // REDUTOR_1..5 (percent)
    bool semReducao = false;               // PARAM.OSI "1"
};

// The reduction percentage of the band a discount percentage falls in:
// below the first limit none; exactly the first limit the first reduction;
// then each band up to and including its limit. Above the last limit there
// is no band (a password release decides).
double redutorDaFaixa(const FaixasComissao& f, double percentualDesconto);

// What leaving "Valor do Desc.:" does to the totals. With no sale yet
// (Total de Vendas 0) both percentages are 0: a percentage of nothing is
// nothing.
struct SaidaDesconto {
    bool pedeSenha = false;   // the discount is above the last band: a master's password must release it
    // Kept to put back when the release is refused.
    double totalGeralAnterior = 0;
    double comissaoAnterior = 0;
};
SaidaDesconto saidaDoDesconto(Totais& t, const FaixasComissao& f, bool aVista);

// Item confirm: the values of the row written from the item fields, and the
// totals after it (a new row adds, an altered one replaces the remembered
// amounts).
struct Produto {
    QString codigo;
    QString marca, grupo, linha;
    double ganhoLiq = 0, frete = 0, perda = 0, custoProducao = 0, custoFixo = 0, custoInsumos = 0, custo = 0;
    double comissao = 0;   // COMISSAO1, percent
};
ItemTrabalho itemConfirmado(const Documento& d, const Produto& p);
void aplicaConfirmacao(Documento& d, const ItemTrabalho& item, bool alterado);

// An existing row confirmed again (an item alteration): what the confirm
// writes (`confirmado`, from itemConfirmado) over the row as it stands
// (`atual`). The rest of the row stays as it was: its slab number, room,
// junction, removal mark, commission rate and the columns only the work
// list keeps. A row whose product the registry no longer has keeps its
// product, line and cost columns; one confirmed with no document number
// keeps its own.
ItemTrabalho itemRegravado(const ItemTrabalho& atual, const ItemTrabalho& confirmado);

// Row delete: totals without the row.
void aplicaExclusao(Documento& d, const ItemTrabalho& item, double comissaoProduto);

}  // namespace sales
