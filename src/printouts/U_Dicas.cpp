/*
 * Prints a leaflet whose body is fixed text and whose heading names the document, the client and
 * the seller. The constructor places the page header, a title band with five paragraphs and the
 * motto, and four section headings that lie on the page itself. Because those headings and the
 * paragraphs use different origins, their positions are both derived from the same array of tops.
 * Only the page header changes between documents, and QRBand1BeforePrint fills it from fonte_ and
 * the session.
 */
#include "printouts/U_Dicas.h"

#include "data/Sessao.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using printouts::addCampo;
using kit::report::SystemData;

namespace {

constexpr double kLargura = 190;

// The standing texts of the leaflet, kept with the program.
const QString kRochas = QStringLiteral(
    "Rochas são agregados naturais de minerais formados ao longo de milhões de anos. As rochas ornamentais usadas em "
    "pisos, bancadas e revestimentos pertencem a dois grandes grupos: os mármores, rochas metamórficas de origem "
    "calcária, e os granitos, rochas ígneas formadas pelo resfriamento lento do magma.");
const QString kDiferencas = QStringLiteral(
    "O mármore é mais macio, de cristais finos e veios contínuos, e reage a ácidos como limão e vinagre, que o mancham "
    "e tiram seu brilho. O granito é mais duro e resistente a riscos e ácidos, com aspecto granulado de pontos "
    "distribuídos por toda a peça. Ambos apresentam ampla gama de cores, do branco ao preto, passando por verdes, "
    "amarelos, rosas e marrons, e cada chapa tem tonalidade e desenho próprios.");
const QString kPreparo = QStringLiteral(
    "Antes do assentamento, as peças e a base devem estar limpas, secas e livres de poeira, óleo, graxa e restos de "
    "obra. Não use ácidos para limpar a pedra nem a base, e proteja as peças já polidas contra respingos de cimento, "
    "tinta e gesso.");
const QString kAssentamento = QStringLiteral(
    "A base deve ser impermeabilizada antes do assentamento, para que a umidade não suba pela pedra e não cause "
    "manchas. Use argamassas próprias para rochas ornamentais; em pedras claras e em ambientes úmidos, como banheiros, "
    "cozinhas e áreas externas, use argamassa branca, que não escurece a pedra. Respeite as juntas de dilatação e o "
    "tempo de cura da argamassa antes de liberar o uso.");
const QString kLimpeza = QStringLiteral(
    "Na limpeza do dia a dia use apenas pano úmido com água e detergente neutro, secando em seguida. Nunca use ácidos, "
    "água sanitária, cloro, saponáceos, palha de aço, removedores ou produtos abrasivos, que corroem o polimento e "
    "mancham a pedra. Limpe logo qualquer líquido derramado, principalmente sucos, vinho, café e óleo.");
const QString kLema = QStringLiteral("Qualidade na pedra, cuidado no serviço e respeito ao cliente.");

}  // namespace

// Keeps a reference to fonte and reads it only when the header prints, so the source must outlive
// this object. The standing texts are placed here once and are not touched again.
TF_Dicas::TF_Dicas(QWidget* owner, const sales::FonteDocumento& fonte) : QObject(owner), fonte_(fonte)
{
    QuickRep1.title = QStringLiteral("Dicas ");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    // The height of 34 is used again as a plain number when the section headings are placed.
    // Changing it here alone would shift the paragraphs but leave their headings behind.
    Band& cab = QuickRep1.addPageHeader(34);
    cab.background = QColor(0xE8, 0xE8, 0xE8);
    cab.addLabel("lbEmpresa", {0, 1, 120, 6}).font = kit::report::reportFont(11, true);
    cab.addLabel("lbTipo", {130, 1, 60, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {130, 7, 60, 4});
    cab.addLabel("lbData", {130, 11, 12, 4}, QStringLiteral("Data:"));
    // Date and time are filled by the report itself, which is why the header callback does not set
    // them.
    cab.addSystemData("sdData", {142, 11, 22, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {164, 11, 26, 4}, SystemData::Kind::Time, QStringLiteral("Hora: "));
    addCampo(cab, "Nome", 0, 17, QStringLiteral("Nome do Cliente:"), 28, 150);
    // The field name given here reappears with the prefix "qr" in QRBand1BeforePrint, so renaming
    // one side breaks the lookup.
    addCampo(cab, "Telefone", 0, 22, QStringLiteral("Telefone............:"), 28, 35);
    addCampo(cab, "Celular", 70, 22, QStringLiteral("Celular:"), 28, 30);
    addCampo(cab, "Fax", 130, 22, QStringLiteral("Fax:"), 28, 30);
    addCampo(cab, "Vendedor", 0, 27, QStringLiteral("Vendedor..........:"), 28, 100);
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // The tips: a heading, five paragraphs under the section headings that
    // sit on the page, and the motto.
    Band& dicas = QuickRep1.addTitle(230);
    dicas.addLabel("lbInformacoes", {0, 0, kLargura, 6}, QStringLiteral("INFORMAÇÕES SOBRE ROCHAS")).font =
        kit::report::reportFont(11, true);
    // Paragraphs, tops and section headings are matched by position. Adding a paragraph means
    // extending all three arrays and both loop limits.
    const QString paragrafos[] = {kRochas, kDiferencas, kPreparo, kAssentamento, kLimpeza};
    // Tops in millimetres from the start of the title band. The gaps differ to suit the length of
    // each text and leave room for a heading above every paragraph but the first, which stands
    // under the band's own title.
    const double topo[] = {7, 40, 82, 118, 160};
    for (int i = 0; i < 5; ++i) {
        auto& p = dicas.addMemo(QStringLiteral("QRRichText%1").arg(i + 1), {0, topo[i], kLargura, 30}, {paragrafos[i]});
        // Each paragraph is handed over as a single string without line breaks, so it depends on
        // wrapping to fit the width.
        p.wordWrap = true;
    }
    // The motto starts at 200, below the last paragraph's box, which ends at 160 + 30 = 190.
    dicas.addLabel("lbLema", {0, 200, kLargura, 5}, QStringLiteral("NOSSO LEMA")).font = kit::report::reportFont(10, true);
    dicas.addLabel("qrLema", {0, 206, kLargura, 5}, kLema);

    // Section headings over the second to fifth paragraph, at their places
    // on the sheet (the title band starts under the 34 mm heading).
    Band& pagina = QuickRep1.pageItems();
    // Converts a top inside the title band into a height on the sheet by adding the top margin and
    // the page header.
    const double margem = QuickRep1.page().margins.top() + 34;
    const char* const secoes[] = {"INFORMAÇÕES SOBRE MÁRMORES E GRANITOS.",
                                  "INFORMAÇÕES TECNICAS E RECOMENDAÇÕES PARA ASSENTAMENTO DE MARMORES E GRANITOS",
                                  "CUIDADOS NECESSARIOS NO ASSENTAMENTO COM ARGAMASSAS.",
                                  "INSTRUÇÕES ESPECIAIS PARA MANUTENÇÃO E LIMPEZA DE MARMORES "};
    // Heading i belongs to paragraph i + 1 and starts 6 mm above it; being 5 mm high, it leaves 1
    // mm between them. The first one goes with the top at 40, so it lies 34 mm into the band and
    // 68 mm below the top margin.
    for (int i = 0; i < 4; ++i)
        pagina.addLabel(QStringLiteral("lbSecao%1").arg(i + 1), {QuickRep1.page().margins.left(), margem + topo[i + 1] - 6, kLargura, 5},
                        QString::fromUtf8(secoes[i]))
            .font = kit::report::reportFont(9, true);
}

// Fills the page header just before it prints. The same leaflet serves quotes and orders, and
// d.pedido alone decides which of the two words appears beside the number. Client fields are
// copied as they stand, so an empty phone or fax leaves only its caption.
void TF_Dicas::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    band.label("lbEmpresa").text = data::sessao().campoEmpresa(QStringLiteral("NOME"));
    band.label("lbTipo").text = d.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    band.label("lbNumero").text = "Numero.: " + d.numero;
    band.label("qrNome").text = d.cliente.nome;
    band.label("qrTelefone").text = d.cliente.telefone;
    band.label("qrCelular").text = d.cliente.celular;
    band.label("qrFax").text = d.cliente.fax;
    band.label("qrVendedor").text = d.vendedor.nome;
}
