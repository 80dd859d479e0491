/*
 * Lays out and fills the flat delivery list of the slab window, and holds itensDoRomaneio, the row
 * filter that TF_Romaneio uses as well, so a change to it alters both lists. QuickRep1BeforePrint
 * loads the filtered rows into itens_ at each report start; the band handlers then move the
 * current row, the client and seller names and the company address into labels found by name. The
 * handlers leave their printBand argument alone, so none of them suppresses its band.
 */
#include "printouts/U_Romaneiod.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

#include <algorithm>

using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
const QString kNumero = QStringLiteral("#########,0.00");
// QuickRep1BeforePrint appends its values by position in this order; moving a name here without
// moving its value there would put figures in the wrong column.
const QStringList kCampos = {"QTDE", "N_FABRICANTE", "DESCRICAO", "ITEM_SERV", "LINHA", "COMPRIMENTO", "LARGURA",
                             "QTDE_M2"};

QString numero(double v) { return formatFloat(kNumero, v); }

}  // namespace

namespace printouts {

// Filters and sorts its own by-value parameter and hands that back. The test compares text, not
// numbers: of lines "1", "3" and "2" the first and last stay; an empty linha also sorts below "3"
// and stays, while "30" goes.
std::vector<sales::ItemTrabalho> itensDoRomaneio(std::vector<sales::ItemTrabalho> itens)
{
    // Slabs ("1") and resale products ("2") go to the site; services,
    // labour and deactivated products do not.
    std::erase_if(itens, [](const sales::ItemTrabalho& i) { return !(i.linha < QLatin1String("3")); });
    // Rows sharing a cod1 keep the order they arrived in, which a plain sort would not guarantee.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const sales::ItemTrabalho& a, const sales::ItemTrabalho& b) { return a.cod1 < b.cod1; });
    return itens;
}

}  // namespace printouts

TF_Romaneiod::TF_Romaneiod(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner), fonte_(fonte), itens_(kCampos)
{
    QuickRep1.title = QStringLiteral("Romaneio");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    printouts::addCabecalhoRomaneio(QuickRep1, fonte_);

    Band& cliente = QuickRep1.addTitle(8);
    cliente.addLabel("lbNome", {0, 1, 30, 4}, "Nome do Cliente:").font = kit::report::reportFont(9, true);
    cliente.addLabel("qrNome", {30, 1, 160, 4});
    cliente.addLine("lnCliente", {0, 6.5, kLargura, 6.5});
    cliente.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    // The column headings: one pass, before the first item only.
    auto& detalhe = QuickRep1.setDetail(nullptr, 6);
    Band& colunas = detalhe.band();
    int n = 0;
    for (const auto& [texto, x] : std::vector<std::pair<QString, double>>{{"Qtde.:", 0},
                                                                          {"Codigo", 22},
                                                                          {"Descrição:", 46},
                                                                          {"Lote", 112},
                                                                          {"Compri.:", 126},
                                                                          {"Largura:", 146},
                                                                          {"M2", 166}})
        colunas.addLabel(QStringLiteral("lbColuna%1").arg(n++), {x, 1, 20, 4}, texto).font =
            kit::report::reportFont(8, true);

    // These rows hang under the single heading pass and have no master link, so the list runs
    // through itens_ once, without groups.
    Band& item = detalhe.addSubDetail(&itens_, 5.5).band();
    // The right edge of a figure is x + w: the length ends at 140, just before the X at 141, and
    // the width ends at 160. Change x and w together to keep an edge in place.
    auto direita = [&](const char* nome, double x, double w) {
        item.addLabel(QString::fromLatin1(nome), {x, 0.5, w, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    };
    direita("qrQtde", 0, 18);
    item.addLabel("qrCodigo", {22, 0.5, 24, 4});
    item.addLabel("qrDescricao", {46, 0.5, 65, 4});
    item.addLabel("qrLote", {112, 0.5, 14, 4});
    direita("qrComprimento", 124, 16);
    item.addLabel("qrX", {141, 0.5, 4, 4});
    direita("qrLargura", 144, 16);
    direita("qrM2", 162, 18);
    item.addShape("shMarca", {184, 0.5, 4, 4});
    item.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& assinaturas = QuickRep1.addSummary(22);
    printouts::addAssinaturasEntrega(assinaturas, 14);
    assinaturas.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.addLabel("qrRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Romaneiod::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    itens_.clear();
    for (const sales::ItemTrabalho& i : printouts::itensDoRomaneio(leitura.itens(d.usuario))) {
        // ITEM_SERV as stored: a row written without it has none.
        const QVariant lote = i.temProduto || i.itemServ != 0 ? QVariant(i.itemServ) : QVariant();
        itens_.append({i.qtde, i.nFabricante, i.descricao, lote, i.linha, i.comprimento, i.largura, i.qtdeM2});
    }
}

void TF_Romaneiod::QRBand3BeforePrint(Band& band, bool&)
{
    band.label("qrNome").text = fonte_.dadosImpressao().cliente.nome;
}

void TF_Romaneiod::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const auto f = [&](const char* c) { return itens_.value(QString::fromLatin1(c)); };
    band.label("qrQtde").text = numero(f("QTDE").toDouble());
    band.label("qrCodigo").text = f("N_FABRICANTE").toString();
    band.label("qrDescricao").text = f("DESCRICAO").toString();
    const QVariant lote = f("ITEM_SERV");
    // Null is kept apart from zero, since toInt would turn it into 0. A row without a product and
    // with itemServ 0 prints blank here, while a product row with itemServ 0 prints "0".
    band.label("qrLote").text = lote.isNull() ? QString() : QString::number(lote.toInt());
    // Dimensions belong to slabs only.
    const bool chapa = f("LINHA").toString() <= QLatin1String("1");
    band.label("qrComprimento").text = chapa ? numero(f("COMPRIMENTO").toDouble()) : QString();
    band.label("qrX").text = chapa ? QStringLiteral("X") : QString();
    band.label("qrLargura").text = chapa ? numero(f("LARGURA").toDouble()) : QString();
    // Filled for resale lines too, unlike the dimensions above.
    band.label("qrM2").text = numero(f("QTDE_M2").toDouble());
}

void TF_Romaneiod::QRBand5BeforePrint(Band& band, bool&)
{
    // The label comes from addAssinaturasEntrega, so this handler depends on the constructor
    // having called it on the same band.
    band.label("qrVendedor").text = fonte_.dadosImpressao().vendedor.nome;
}

void TF_Romaneiod::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrRodape").text = printouts::enderecoDaEmpresa();
}
