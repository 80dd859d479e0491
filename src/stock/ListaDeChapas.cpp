#include "stock/ListaDeChapas.h"

#include "kit/text/Text.h"
#include "stock/U_Relestoqued.h"

#include <QRegularExpression>
#include <QWidget>

#include <utility>

using kit::text::formatFloat;
using kit::text::roundTo;

namespace estoque {

ImpressoDeChapas::ImpressoDeChapas(QWidget* owner, ChapasDoProduto origem)
    : QObject(owner), origem_(std::move(origem)), chapas_(lista_)
{
    QuickRep1.afterPrint = [this](kit::report::Report&) { QuickRep1AfterPrint(); };
}

void ImpressoDeChapas::QuickRep1AfterPrint() { lista_.close(); }

void ImpressoDeChapas::abreLista(const QString& colunas)
{
    nChapas = 0;
    totalM2 = 0;
    totalValor = 0;
    // The window's slab statements all read every column of CHAPA.
    static const QRegularExpression todas(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+chapa\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    kit::db::Query& chapas = origem_.chapas;
    QString sql = chapas.sqlText();
    sql.replace(todas, "Select " + colunas + " from CHAPA");
    lista_.close();
    lista_.setDatabase(chapas.database());
    lista_.setTransaction(chapas.transaction());
    lista_.setSql(sql);
    for (const QString& nome : lista_.paramNames()) lista_.setParam(nome, chapas.paramByName(nome).value);
    lista_.open();
    // Every row read before the layout: the server lets go of its sort at
    // once rather than holding it while the pages are laid out.
    lista_.fetchAll();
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
