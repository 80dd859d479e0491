/*
 * Reads the stock window's slab statement again with fewer columns, to list, count or probe the
 * slabs, by rewriting its text and carrying its values over. For a printed list, abreLista has to
 * run before contaChapa, which reads the current row and adds it to the totals that preencheTotais
 * prints; the query is closed after printing.
 */
#include "stock/ListaDeChapas.h"

#include "kit/text/Text.h"
#include "stock/U_Relestoqued.h"

#include <QRegularExpression>
#include <QWidget>

#include <utility>

using kit::text::formatFloat;
using kit::text::roundTo;

namespace estoque {

// chapas_ is built on lista_, so lista_ must stay declared before it. origem_ keeps a reference to
// the window's query, which has to outlive this object.
ImpressoDeChapas::ImpressoDeChapas(QWidget* owner, ChapasDoProduto origem)
    : QObject(owner), origem_(std::move(origem)), chapas_(lista_)
{
    QuickRep1.afterPrint = [this](kit::report::Report&) { QuickRep1AfterPrint(); };
}

void ImpressoDeChapas::QuickRep1AfterPrint() { lista_.close(); }

namespace {

// `chapas`'s statement with `colunas` read in place of every column of CHAPA
// (the window's slab statements all read them), put into `q` with the same
// values.
void copiaConsulta(kit::db::Query& chapas, kit::db::Query& q, const QString& colunas, bool comOrdem)
{
    static const QRegularExpression todas(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+chapa\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ordem(QStringLiteral("\\s+order\\s+by\\s.*$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QString sql = chapas.sqlText();
    sql.replace(todas, "Select " + colunas + " from CHAPA");
    // A count cannot be sorted by a plain column, and a probe for one row needs no sort. For
    // contaChapas, "select * from chapa where CODPRO = :P order by NUMERO" becomes "Select
    // count(*) from CHAPA where CODPRO = :P".
    if (!comOrdem) sql.remove(ordem);
    q.close();
    q.setDatabase(chapas.database());
    q.setTransaction(chapas.transaction());
    q.setSql(sql);
    // The names come from the rewritten text, so a parameter used only in a removed order by is
    // not copied.
    for (const QString& nome : q.paramNames()) q.setParam(nome, chapas.paramByName(nome).value);
}

}  // namespace

void abreUmSentido(kit::db::Query& chapas, kit::db::Query& lista, const QString& colunas)
{
    copiaConsulta(chapas, lista, colunas, true);
    lista.setUnidirectional(true);
    lista.open();
}

int contaChapas(kit::db::Query& chapas)
{
    kit::db::Query conta;
    copiaConsulta(chapas, conta, QStringLiteral("count(*)"), false);
    conta.open();
    return static_cast<int>(conta.field(0).asInteger());
}

bool haChapas(kit::db::Query& chapas)
{
    kit::db::Query primeira;
    copiaConsulta(chapas, primeira, QStringLiteral("first 1 CODIGO"), false);
    primeira.open();
    primeira.first();
    // Being at the end right after first() means the statement lists no slab.
    return !primeira.eof();
}

void ImpressoDeChapas::abreLista(const QString& colunas)
{
    // Without this reset a second layout would add to the totals of the first.
    nChapas = 0;
    totalM2 = 0;
    totalValor = 0;
    abreUmSentido(origem_.chapas, lista_, colunas);
}

void ImpressoDeChapas::preencheTitulo(kit::report::Band& band)
{
    preencheCabecalhoEstoque(band);
    band.label("lbTitulo").text = origem_.produto + (origem_.custo ? " (Vl. Custo)" : " (Vl. Venda)");
}

ValoresDaChapa ImpressoDeChapas::contaChapa(kit::report::Band& band, double unitario)
{
    const double comp = chapas_.value("COMP").toDouble();
    const double altura = chapas_.value("ALTURA").toDouble();
    ValoresDaChapa v;
    v.area = comp * altura;
    v.valor = v.area * unitario;
    band.label("qrNumero").text = chapas_.text("NUMERO");
    band.label("qrDescricao").text = chapas_.text("DESCRICAO");
    band.label("qrLote").text = chapas_.text("NLOTE");
    band.label("qrComp").text = formatFloat(kMascaraChapa, comp);
    band.label("qrAltura").text = formatFloat(kMascaraChapa, altura);
    band.label("qrM2").text = formatFloat(kMascaraChapa, v.area);
    band.label("qrUnitario").text = formatFloat(kMascaraChapa, unitario);
    band.label("qrValor").text = formatFloat(kMascaraChapa, v.valor);

    ++nChapas;
    // Rounding each partial sum can differ from rounding once: two areas of 1.234 give 1.23, then
    // 2.464 kept as 2.46, not 2.47. The returned values stay unrounded.
    totalM2 = roundTo(totalM2 + v.area, 2);
    totalValor = roundTo(totalValor + v.valor, 2);
    return v;
}

void ImpressoDeChapas::preencheTotais(kit::report::Band& band)
{
    band.label("lbQtdeChapas").text = QString::number(nChapas) + "  " + "Chapas";
    band.label("totM2").text = formatFloat(kMascaraChapa, totalM2);
    band.label("totValor").text = formatFloat(kMascaraChapa, totalValor);
}

}  // namespace estoque
