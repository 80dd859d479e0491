/*
 * Lays out and fills a delivery list grouped by room. The constructor places the bands and hooks
 * their handlers; the work rows are read in QuickRep1BeforePrint, which refills salas_, itens_ and
 * cobranca_ at each report start. The band handlers then copy the current dataset row, or the
 * print data of fonte_, into labels found by name, so a label renamed in the constructor has to be
 * renamed in its handler too. Items are filtered and sorted by itensDoRomaneio, which the slab
 * window's list shares.
 */
#include "printouts/U_Romaneio.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"
#include "printouts/U_Romaneiod.h"

#include <QWidget>

using kit::db::Query;
using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
const QColor kSombra(0xE8, 0xE8, 0xE8);
const QString kNumero = QStringLiteral("#########,0.00");
const QString kLinhaData = QStringLiteral("_____/_____/________        ___________________________");

QString numero(double v) { return formatFloat(kNumero, v); }

}  // namespace

// fonte_ is held by reference and asked again at print time, so the source has to outlive this
// object. The two column lists fix the order in which QuickRep1BeforePrint appends its values.
TF_Romaneio::TF_Romaneio(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner),
      fonte_(fonte),
      salas_({"NOME"}),
      itens_({"AMBIENTE", "QTDE", "DESCRICAO", "DESCRICAO1", "UM", "LINHA", "COMPRIMENTO", "LARGURA"})
{
    QuickRep1.title = QStringLiteral("Romaneio");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    printouts::addCabecalhoRomaneio(QuickRep1, fonte_).background = kSombra;
    printouts::addBlocoCobranca(QuickRep1, cobranca_, true);

    auto& detalhe = QuickRep1.setDetail(&salas_, 12);
    Band& sala = detalhe.band();
    auto& nome = sala.addLabel("qrSala", {0, 1, kLargura, 5});
    nome.font = kit::report::reportFont(10, true);
    nome.font.setUnderline(true);
    int n = 0;
    for (const auto& [texto, x] : std::vector<std::pair<QString, double>>{
             {"Qtde.:", 0}, {"Descrição:", 22}, {"Und.:", 122}, {"Compri.:", 134}, {"Largura:", 156}})
        sala.addLabel(QStringLiteral("lbColuna%1").arg(n++), {x, 7, 20, 4}, texto).font =
            kit::report::reportFont(8, true);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    // Joins items to rooms by text: an item belongs to the room whose NOME equals its AMBIENTE, so
    // both must be filled with the same spelling.
    itens_.setMaster(&salas_, "NOME", "AMBIENTE");
    Band& item = detalhe.addSubDetail(&itens_, 9.5).band();
    item.addLabel("qrQtde", {0, 0.5, 18, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addLabel("qrDescricao", {22, 0.5, 98, 4});
    item.addLabel("qrDescricao1", {22, 5, 98, 4});
    item.addLabel("qrUm", {122, 0.5, 10, 4});
    item.addLabel("qrComprimento", {132, 0.5, 16, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addLabel("qrX", {149, 0.5, 4, 4});
    item.addLabel("qrLargura", {152, 0.5, 16, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addShape("shMarca", {184, 0.5, 4, 4});
    item.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& fecho = QuickRep1.addSummary(78);
    fecho.addShape("shEntregas", {0, 1, kLargura, 52});
    // Four delivery blocks 12.5 apart: y is 3, 15.5, 28 and 40.5. The client label of the last one
    // spans 48.5 to 52.5, just inside the box that ends at 53, so a larger step would push it out.
    // Block i = 3 is the final delivery.
    for (int i = 0; i < 4; ++i) {
        const double y = 3 + i * 12.5;
        auto& rotulo = fecho.addLabel(QStringLiteral("lbEntrega%1").arg(i), {2, y, 60, 4},
                                      i < 3 ? QStringLiteral("Entrega Parcial") : QStringLiteral("Finalização da Entrega"));
        if (i == 3) rotulo.font = kit::report::reportFont(8, true);
        fecho.addLabel(QStringLiteral("lbLinhaEntrega%1").arg(i), {2, y + 4, 100, 4}, kLinhaData);
        fecho.addLabel(QStringLiteral("qrClienteEntrega%1").arg(i), {42, y + 8, 60, 4});
    }
    fecho.addLabel("lbObservacoes", {110, 3, 60, 4}, "Observações:").font = kit::report::reportFont(8, true);
    for (int i = 0; i < 4; ++i) {
        const double y = 13 + i * 8;
        fecho.addLine(QStringLiteral("lnObs%1").arg(i), {110, y, 188, y});
    }
    fecho.addLabel("lbMateriais", {110, 46, 78, 4}, "(   ) Suporte de Ferro                  (   ) Massa Plástica");
    // Brings the qrVendedor label that QRBand5BeforePrint fills; this constructor does not add it
    // itself.
    printouts::addAssinaturasEntrega(fecho, 70);
    fecho.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.background = kSombra;
    rodape.addLabel("qrRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Romaneio::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    kit::db::Transaction& tr = leitura.tr();

    // The rooms in the order the preparation added them.
    salas_.clear();
    Query q(tr.database(), &tr);
    q.setSql("select NOME from X_AMBIENTE where USUARIO = :USUARIO order by COD1");
    q.setParam("USUARIO", d.usuario);
    q.open();
    for (q.first(); !q.eof(); q.next()) salas_.append({q.fieldByName("NOME").asString()});

    // Emptied first, like salas_, so running the same report again does not list the rows twice.
    itens_.clear();
    // The rows arrive sorted by cod1, which sets the order of the items inside a room.
    for (const sales::ItemTrabalho& i : printouts::itensDoRomaneio(leitura.itens(d.usuario)))
        itens_.append({i.ambiente, i.qtde, i.descricao, i.descricao1, i.um, i.linha, i.comprimento, i.largura});

    // The billing address of the document's client, under the name the
    // document shows.
    cobranca_ = printouts::leCobranca(tr, d.cliente.numero, fonte_.documento().cabecalho.arquiteto);
    // Set after leCobranca, whose result replaces the whole structure; the other way round this
    // name would be overwritten.
    cobranca_.nome = d.cliente.nome;
}

void TF_Romaneio::QRBand4BeforePrint(Band& band, bool&)
{
    band.label("qrSala").text = salas_.value("NOME").toString();
}

void TF_Romaneio::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const auto f = [&](const char* c) { return itens_.value(QString::fromLatin1(c)); };
    band.label("qrQtde").text = numero(f("QTDE").toDouble());
    band.label("qrDescricao").text = f("DESCRICAO").toString();
    band.label("qrDescricao1").text = f("DESCRICAO1").toString().left(40);
    band.label("qrUm").text = f("UM").toString();
    // A text comparison: "1" and an empty LINHA count as slabs and show both dimensions, while "2"
    // sorts after "1" and gets blanks. The blanks are written explicitly because one band serves
    // all items, and a slab's figures would otherwise stay on the resale line after it.
    const bool chapa = f("LINHA").toString() <= QLatin1String("1");
    band.label("qrComprimento").text = chapa ? numero(f("COMPRIMENTO").toDouble()) : QString();
    band.label("qrX").text = chapa ? QStringLiteral("X") : QString();
    band.label("qrLargura").text = chapa ? numero(f("LARGURA").toDouble()) : QString();
}

void TF_Romaneio::QRBand5BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // The bound has to match the four qrClienteEntrega labels added in the constructor.
    for (int i = 0; i < 4; ++i) band.label(QStringLiteral("qrClienteEntrega%1").arg(i)).text = d.cliente.nome;
    band.label("qrVendedor").text = d.vendedor.nome;
}

void TF_Romaneio::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrRodape").text = printouts::enderecoDaEmpresa();
}
