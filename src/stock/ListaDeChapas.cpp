#include "stock/ListaDeChapas.h"

#include "kit/text/Text.h"

#include <QRegularExpression>

using kit::text::formatFloat;

namespace estoque {

QString tituloDoProduto(const ChapasDoProduto& origem)
{
    return origem.produto + (origem.custo ? " (Vl. Custo)" : " (Vl. Venda)");
}

void abreListaDeChapas(kit::db::Query& lista, const ChapasDoProduto& origem, const QString& colunas)
{
    // The window's slab statements all read every column of CHAPA.
    static const QRegularExpression todas(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+chapa\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    kit::db::Query& chapas = origem.chapas;
    QString sql = chapas.sqlText();
    sql.replace(todas, "Select " + colunas + " from CHAPA");
    lista.close();
    lista.setDatabase(chapas.database());
    lista.setTransaction(chapas.transaction());
    lista.setSql(sql);
    for (const QString& nome : lista.paramNames()) lista.setParam(nome, chapas.paramByName(nome).value);
    lista.open();
    // Every row read before the layout: the server lets go of its sort at
    // once rather than holding it while the pages are laid out.
    lista.fetchAll();
}

ValoresDaChapa preencheChapa(kit::report::Band& band, const kit::report::QueryDataset& chapas, double unitario)
{
    const double comp = chapas.value("COMP").toDouble();
    const double altura = chapas.value("ALTURA").toDouble();
    ValoresDaChapa v;
    v.area = comp * altura;
    v.valor = v.area * unitario;
    band.label("qrNumero").text = chapas.text("NUMERO");
    band.label("qrDescricao").text = chapas.text("DESCRICAO");
    band.label("qrLote").text = chapas.text("NLOTE");
    band.label("qrComp").text = formatFloat(kMascaraChapa, comp);
    band.label("qrAltura").text = formatFloat(kMascaraChapa, altura);
    band.label("qrM2").text = formatFloat(kMascaraChapa, v.area);
    band.label("qrUnitario").text = formatFloat(kMascaraChapa, unitario);
    band.label("qrValor").text = formatFloat(kMascaraChapa, v.valor);
    return v;
}

void preencheTotais(kit::report::Band& band, int chapas, double area, double valor)
{
    band.label("lbQtdeChapas").text = QString::number(chapas) + "  " + "Chapas";
    band.label("totM2").text = formatFloat(kMascaraChapa, area);
    band.label("totValor").text = formatFloat(kMascaraChapa, valor);
}

}  // namespace estoque
