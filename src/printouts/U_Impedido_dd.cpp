/*
 * Prints a slab movement as a flat list with a count and a total area. The constructor lays out
 * the bands once and ties each to a method here; at report start QuickRep1BeforePrint loads the
 * rows into linhas_ and clears the totals. The line band then formats the current row and adds it
 * to nChapas and totalM2, which the summary prints. The totals are therefore right only if the
 * line method runs once per row and before the summary.
 */
#include "printouts/U_Impedido_dd.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;
using printouts::unidades;

namespace {

constexpr double kLargura = 190;
constexpr double kAlturaCabecalho = 30;
// Rows are appended by position, so this order must match both append calls in
// QuickRep1BeforePrint.
const QStringList kCampos = {"QTDE", "COMPRIMENTO", "UM", "UN", "N_FABRICANTE", "DESCRICAO", "ITEM_SERV", "LARGURA",
                             "QTDE_M2", "COD_PRODUTO"};

constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;

// Left to right: quantity, description, lot, length, "X", width, area.
const kit::report::Column kColunas[] = {
    {"Qtde", 0, 18, kDir},        {"Descricao", 20, 95, Qt::AlignLeft | Qt::AlignTop},
    {"Lote", 117, 16, Qt::AlignLeft | Qt::AlignTop},
    {"Comp", 134, 16, kDir},      {"X", 151, 3, Qt::AlignHCenter | Qt::AlignTop},
    {"Larg", 155, 16, kDir},      {"M2", 172, 18, kDir},
};
// Headings and cells both take their place from the table through this lookup, so moving a column
// there moves the two together.
const kit::report::Column& col(const char* n) { return kit::report::columnNamed(kColunas, n); }

}  // namespace

// The source is held by reference and read again at print time, so it must outlive this object.
TF_Impedido_dd::TF_Impedido_dd(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner), fonte_(fonte), linhas_(kCampos)
{
    QuickRep1.title = QStringLiteral("Impressão de Pedidos/Orçamento");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(kAlturaCabecalho);
    printouts::addCabecalhoEmpresa(cab, 0, 4);
    cab.addLabel("lbDigitador", {130, 0, 60, 4});
    auto& tipo = cab.addLabel("lbTipo", {130, 5, 60, 6});
    tipo.font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {130, 12, 60, 4});
    cab.addLabel("lbDescarte", {130, 16, 60, 4});
    cab.addLabel("lbData", {130, 20, 13, 4}, "Data");
    cab.addLabel("qrData", {143, 20, 22, 4});
    cab.addLabel("lbDtImp", {130, 24, 13, 4}, "Dt.Imp.");
    cab.addSystemData("sdData", {143, 24, 22, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {166, 20, 24, 4}, SystemData::Kind::Time, "Hora: ");
    cab.addSystemData("sdPagina", {166, 24, 24, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& titulo = QuickRep1.addTitle(8);
    titulo.addLabel("lbSolicitante", {0, 2, 22, 4}, "Solicitante:");
    titulo.addLabel("qrSolicitante", {22, 2, 160, 4});
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    // No data set drives the section: there are no rooms here, and the headings stand over one
    // continuous list.
    auto& detalhe = QuickRep1.setDetail(nullptr, 7);
    Band& titulos = detalhe.band();
    titulos.addLabel("lbQtde", col("Qtde"), 1, "Qtde.:");
    titulos.addLabel("lbDescricao", col("Descricao"), 1, "Descrição:");
    titulos.addLabel("lbLote", col("Lote"), 1, "Lote");
    titulos.addLabel("lbComp", col("Comp"), 1, "Comp.:");
    titulos.addLabel("lbLarg", col("Larg"), 1, "Larg.:");
    titulos.addLabel("lbM2", col("M2"), 1, "M2");
    titulos.addLine("lnTitulos", {0, 6, kLargura, 6});

    Band& linha = detalhe.addSubDetail(&linhas_, unidades(20)).band();
    // The names built here, such as "qrQtde" and "qrM2", are the ones QRSubDetail1BeforePrint
    // looks up, so a renamed column has to change in both places.
    for (const char* c : {"Qtde", "Descricao", "Lote", "Comp", "X", "Larg", "M2"})
        linha.addLabel(QStringLiteral("qr") + c, col(c), 0.5);
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(40);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotalChapas", {0, 3, 80, 5}).font = kit::report::reportFont(9, true);
    resumo.addLabel("lbTotalM2", {90, 3, 80, 5}).font = kit::report::reportFont(9, true);
    resumo.addLabel("lbReferencia", {0, 10, 180, 5});
    resumo.addLine("lnAssinatura", {60, 30, 130, 30});
    resumo.addLabel("lbResponsavel", {60, 31, 70, 4}, "Responsável").alignment = Qt::AlignHCenter | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.addLabel("lbRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Impedido_dd::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // Cleared here and not in the constructor, because one object can run its report more than
    // once, as preview and then print.
    nChapas = 0;
    totalM2 = 0;

    // With the variants that read the print lines, every line of the user's
    // document prints, whatever its room.
    linhas_.clear();
    printouts::Leitura leitura;
    if (d.caixas.variante3 || d.caixas.variante4) {
        // The lot is left null for these rows, so its cell prints blank in variants 3 and 4.
        for (const auto& l : leitura.linhasImpressao(d.usuario))
            linhas_.append({l.qtde, l.comprimento, l.um, l.un, l.nFabricante, l.descricao, QVariant(), l.largura,
                            l.qtdeM2, l.codProduto});
    } else {
        // A lot number of zero is stored as null, because a stored 0 would print as "0" in the lot
        // column.
        for (const auto& it : leitura.itens(d.usuario))
            linhas_.append({it.qtde, it.comprimento, it.um, it.un, it.nFabricante, it.descricao,
                            it.itemServ == 0 ? QVariant() : QVariant(it.itemServ), it.largura, it.qtdeM2,
                            it.codProduto});
    }
    // The enlarged image wins when both image options are on. The height is only worked out here;
    // the line method applies it to the band.
    alturaLinha_ = unidades(d.caixas.imagemAmpliada ? 140 : d.caixas.imagemPadrao ? 40 : 20);
}

void TF_Impedido_dd::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // The height passed is the one the band was created with, so both uses share the constant.
    printouts::preencheCabecalhoEmpresa(band, d, kAlturaCabecalho);
    band.label("lbDigitador").text = "Digitador: " + d.usuarioMovimento;
    band.label("lbTipo").text = d.pedido ? QStringLiteral("BAIXA") : QStringLiteral("RESERVA");
    band.label("lbNumero").text = "Numero.: " + d.numero;
    band.label("lbDescarte").text = d.op == QLatin1String("X") ? QStringLiteral("Descarte") : QString();
    band.label("qrData").text = d.dataTexto;
}

void TF_Impedido_dd::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    band.label("qrSolicitante").text = d.codigoSolicitante + " - " + d.nome;
}

void TF_Impedido_dd::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // This replaces the height of 20 units the band was built with.
    band.setHeight(alturaLinha_);
    auto f = [&](const char* c) { return linhas_.value(QString::fromLatin1(c)).toDouble(); };
    auto s = [&](const char* c) { return linhas_.value(QString::fromLatin1(c)).toString(); };
    // Each row counts as one slab whatever its QTDE, while the area is added as stored for the
    // whole row.
    nChapas += 1;
    totalM2 += f("QTDE_M2");

    auto& qtde = band.label("qrQtde");
    const bool semVariante = !d.caixas.variante2 && !d.caixas.variante3 && !d.caixas.variante4;
    // A line sold by the metre shows pieces times length only when no variant is chosen: 2 pieces
    // of 3.5 print 7.00. Under variants 2 to 4 the same line prints 2.00.
    qtde.text = semVariante && s("UN") == QLatin1String("ML")
                    ? formatFloat("#########,0.00", f("QTDE") * f("COMPRIMENTO"))
                    : formatFloat("######,0.00", f("QTDE"));
    // Lines whose UM is "SE" print no quantity, but they still count in both totals.
    qtde.visible = !d.caixas.quantidades && s("UM") != QLatin1String("SE");

    auto& descricao = band.label("qrDescricao");
    descricao.text = s("N_FABRICANTE") + " - " + s("DESCRICAO");
    // With the enlarged image the text gets a width of its own instead of the column's.
    descricao.rect.setWidth(d.caixas.imagemAmpliada ? unidades(210) : col("Descricao").width);

    band.label("qrLote").text = s("ITEM_SERV");
    band.label("qrComp").text = formatFloat("#######,0.000", f("COMPRIMENTO"));
    band.label("qrX").text = QStringLiteral("X");
    band.label("qrLarg").text = formatFloat("#######,0.000", f("LARGURA"));
    // A line without area leaves the cell blank rather than printing 0.00.
    band.label("qrM2").text = f("QTDE_M2") > 0 ? formatFloat("#########,0.00", f("QTDE_M2")) : QString();
}

void TF_Impedido_dd::QRBand5BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // By the time the summary prints, the line method has gone through the rows, so both figures
    // are complete.
    band.label("lbTotalChapas").text = "TOTAL DE CHAPAS:  " + QString::number(nChapas);
    band.label("lbTotalM2").text = "TOTAL M2:  " + formatFloat("#########,0.00", totalM2);
    // The origin number decides the whole line: without it the architect's name is not printed
    // either.
    band.label("lbReferencia").text = d.nOrigem.isEmpty() ? QString() : "REF.: " + d.nOrigem + " - " + d.arquiteto;
}

void TF_Impedido_dd::QRBand2BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    auto& rodape = band.label("lbRodape");
    // Pre-printed stationery gets no footer text; the text is set all the same and merely hidden.
    rodape.visible = !printouts::papelTimbrado(d);
    rodape.text = printouts::linhaRodape(d);
}
