/*
 * Prints an order's pieces room by room with their measures and a total per line. The constructor
 * lays out the bands and ties the line dataset to the room dataset. When the report starts,
 * QuickRep1BeforePrint loads both datasets and the billing block. The band handlers then copy the
 * current record into the labels, so they depend on that load having run first.
 */
#include "printouts/U_Referencia.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
const printouts::ColunasMedidas kColunas{90, QStringLiteral("Compri.:"), QStringLiteral("Largura:"),
                                         QStringLiteral("Total"), QStringLiteral("Total:")};

}  // namespace

double TF_Conferencia::totalDaLinha(double qtde, double comprimento, double largura)
{
    const double t = comprimento * largura * qtde;
    // Three pieces of 2.00 x 0.60 give 3.60. With a zero length or width the product is 0 and the
    // quantity 3 is shown instead.
    return t > 0 ? t : qtde;
}

TF_Conferencia::TF_Conferencia(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner),
      fonte_(fonte),
      tAmbiente({"NOME"}),
      tMovitemp({"QTDE", "DESCRICAO", "DESCRICAO1", "UM", "COMPRIMENTO", "LARGURA", "LINHA", "AMBIENTE"})
{
    QuickRep1.title = QStringLiteral("Relatório de Conferencia");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    // Under each room the sub-detail shows the lines whose AMBIENTE equals the room's NOME.
    tMovitemp.setMaster(&tAmbiente, "NOME", "AMBIENTE");

    printouts::addCabecalhoFolha(QuickRep1, fonte_, {QStringLiteral("Relatório de Conferência")});
    printouts::addBlocoCobranca(QuickRep1, cobranca_, false);

    auto& detalhe = QuickRep1.setDetail(&tAmbiente, 12);
    Band& sala = detalhe.band();
    printouts::addSalaComTitulos(sala, kColunas);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&tMovitemp, 9).band();
    printouts::addCelulasMedidas(linha, kColunas);
    linha.addLabel("qrDescricao1", {20, 4.5, kColunas.larguraDescricao, 4});
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(4);
    resumo.addLine("lnFim", {0, 1, kLargura, 1});
}

void TF_Conferencia::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    leitura.salas(d.usuario, tAmbiente);
    // Without this, printing a second time would append the same lines again.
    tMovitemp.clear();
    // The values are positional and must keep the order of the column list given to tMovitemp in
    // the constructor.
    for (const auto& it : leitura.itens(d.usuario))
        tMovitemp.append({it.qtde, it.descricao, it.descricao1, it.um, it.comprimento, it.largura, it.linha, it.ambiente});
    tAmbiente.first();

    // The client's billing address, by the requester's number; the
    // architect's telephones, by the name the window shows.
    cobranca_ = printouts::leCobranca(leitura.tr(), d.codigoSolicitante, fonte_.documento().cabecalho.arquiteto);
}

void TF_Conferencia::QRBand4BeforePrint(Band& band, bool&)
{
    band.label("qrSala").text = tAmbiente.value("NOME").toString();
}

void TF_Conferencia::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double qtde = tMovitemp.value("QTDE").toDouble();
    const double comp = tMovitemp.value("COMPRIMENTO").toDouble();
    const double larg = tMovitemp.value("LARGURA").toDouble();
    band.label("qrQtde").text = formatFloat(QStringLiteral("######,0.00"), qtde);
    band.label("qrDescricao").text = tMovitemp.value("DESCRICAO").toString();
    // The second description has a single row of its own below the first, so it is cut at 40
    // characters.
    band.label("qrDescricao1").text = tMovitemp.value("DESCRICAO1").toString().left(40);
    band.label("qrUnd").text = tMovitemp.value("UM").toString();
    band.label("qrComp").text = formatFloat(QStringLiteral("#######,0.00"), comp);
    band.label("qrLarg").text = formatFloat(QStringLiteral("#######,0.00"), larg);
    band.label("qrTotal").text = formatFloat(QStringLiteral("#####,0.00"), totalDaLinha(qtde, comp, larg));
    // Measures belong to raw material (or a line without a product line).
    const bool medidas = tMovitemp.value("LINHA").toString() <= QLatin1String("1");
    // The comparison is on text: an empty LINHA and "1" pass, "2" does not. Quantity and total
    // stay visible either way.
    for (const char* n : {"qrComp", "qrX", "qrLarg"}) band.label(n).visible = medidas;
}
