#include "stock/ListaDeChapas.h"

#include "kit/text/Text.h"
#include "stock/U_Relestoqued.h"

using kit::text::formatFloat;

namespace estoque {

QString tituloDoProduto(bool custo)
{
    kit::db::Query& produtos = F_Relestoqued->Qy_Produtos;
    return produtos.fieldByName("CODIGO").asString() + " - " + produtos.fieldByName("DESCRICAO").asString() +
           (custo ? " (Vl. Custo)" : " (Vl. Venda)");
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
