/*
 * Builds the base report of this family and fills it while it prints. The constructor ties the
 * lines to the rooms by room name and creates the bands and their named labels, which derived
 * models look up, move and overwrite. At report start QuickRep1BeforePrint loads rooms, lines and
 * pictures and sets the heights; each room heading then resets the subtotal, and each line prints
 * its cells and adds to it. The price divisor comes from one rule, regraDoPreco, which derived
 * models reach through regraPreco.
 */
#include "printouts/U_Impedido_c.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;
using printouts::ligado;
using printouts::unidades;

namespace {

constexpr double kLargura = printouts::kLarguraDocumento;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kEsq = Qt::AlignLeft | Qt::AlignTop;

const printouts::Resumo kResumo{QStringLiteral("(-)Desconto.................:"),
                                QStringLiteral("(+)IPI..........................:"), true, true, true};

// Lines are appended by position in this order, here and in derived models. A new field must be
// given its place in each append call, or the values after it land under the wrong names.
const QStringList kCamposLinha = {"COD_PRODUTO", "QTDE", "DESCRICAO", "DESCRICAO1", "HIST_MOD3", "UM", "UN",
                                  "COMPRIMENTO", "LARGURA", "QTDE_M2", "TOTAL_VISTA", "LINHA", "AMBIENTE"};

// Left to right: quantity, description, picture, length, "X", width, area,
// unit, unit price, line total.
const kit::report::Column kColunas[] = {
    {"Qtde", 0, 15, kDir},    {"Descricao", 16, 72, kEsq}, {"Modelo", 89, 20, kEsq},
    {"Comp", 110, 14, kDir},  {"X", 124, 3, Qt::AlignHCenter | Qt::AlignTop}, {"Larg", 127, 14, kDir},
    {"M2", 142, 12, kDir},    {"Und", 155, 8, kEsq},       {"VlUnit", 163, 13, kDir},
    {"VlTotal", 176, 14, kDir},
};
// Column names double as label suffixes: "Qtde" yields lbQtde in the heading and qrQtde in the
// line. Renaming one breaks the lookups in the handlers.
const kit::report::Column& col(const char* n) { return kit::report::columnNamed(kColunas, n); }

bool eh(const QString& s, std::initializer_list<const char*> valores)
{
    for (const char* v : valores)
        if (s == QLatin1String(v)) return true;
    return false;
}

// What a line's total is divided by, and how the result is to be formatted. A divisor of 0 means
// the line has no unit price.
struct Preco {
    double divisor = 0;
    bool substituido = false;   // a variant rule replaced the base value
    bool sempreDuas = false;    // the "ML" rule of variant "2"
};

Preco regraDoPreco(const TF_impedido_c::Linha& l, int variante)
{
    // Starting value: LINHA "1" divides by the area, the rest by the quantity. Area 6 and total
    // 300 on an "M2" line of variant 0 give 50, as no rule below replaces it.
    Preco p{l.linha == QLatin1String("1") ? l.qtdeM2 : l.qtde};
    // Marks the divisor as replaced even when the number comes out the same, since the number of
    // decimals depends on the mark.
    auto troca = [&](double divisor, bool duas = false) { p = {divisor, true, duas}; };
    // Variant 2 leaves goods with another LINHA on their quantity, whatever their unit.
    if (variante == 2) {
        if (l.linha == QLatin1String("1") && eh(l.un, {"PC", "UN"})) troca(l.qtde);
        else if (l.linha == QLatin1String("1") && l.un == QLatin1String("ML")) troca(l.comprimento * l.qtde, true);
    } else if (variante == 3 || variante == 4) {
        // Variants 3 and 4 ignore LINHA. "ML" and "M2" both go by length times quantity; a length
        // of 0 falls back to the quantity, so the price can still be worked out.
        if (eh(l.un, {"PC", "UN"})) troca(l.qtde);
        else if (eh(l.un, {"ML", "M2"})) troca(l.comprimento > 0 ? l.comprimento * l.qtde : l.qtde);
    } else {
        // Without a variant the unit alone decides. Unit "ML", length 2.5 and quantity 4 divide by
        // 10.
        if (eh(l.un, {"PC", "UN"})) troca(l.qtde);
        else if (l.un == QLatin1String("ML")) troca(l.comprimento * l.qtde);
    }
    return p;
}

}  // namespace

// Hands the file's private rule to derived models, so that their prices and the ones printed here
// rest on the same divisor.
TF_impedido_c::RegraPreco TF_impedido_c::regraPreco(const Linha& l, int variante)
{
    const Preco p = regraDoPreco(l, variante);
    return {p.divisor, p.substituido, p.sempreDuas};
}

void TF_impedido_c::depois(Band& band, std::function<void(Band&)> extra)
{
    printouts::depois(band, std::move(extra));
}

// Returns no value, rather than 0, when there is nothing to divide by, so a caller can tell a
// missing price from a price of zero.
std::optional<double> TF_impedido_c::precoUnitario(const Linha& l, int variante)
{
    const Preco p = regraDoPreco(l, variante);
    if (p.divisor == 0) return std::nullopt;
    return l.totalVista / p.divisor;
}

TF_impedido_c::TF_impedido_c(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner), fonte_(fonte), salas_({"NOME"}), linhas_(kCamposLinha)
{
    QuickRep1.title = QStringLiteral("Impressão de Pedidos/Orçamento");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    // Derived constructors copy this handler and wrap it, so it has to be in place when this
    // constructor ends.
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    // Ties AMBIENTE on the line to NOME of the room, so that the sub-detail under a heading runs
    // through that room's lines.
    linhas_.setMaster(&salas_, "NOME", "AMBIENTE");

    // Title: the party block, nine rows of caption and value; the short form
    // keeps rows 1 to 4.
    using printouts::LinhaParte;
    Band& titulo = printouts::addBlocoParte(
        QuickRep1, fonte_, unidades(181),
        {LinhaParte::Nome, LinhaParte::Identificacao, LinhaParte::EnderecoCliente, LinhaParte::ContatoCliente,
         LinhaParte::Obra, LinhaParte::ResponsavelObra, LinhaParte::EnderecoObraComplemento, LinhaParte::LocalObra,
         LinhaParte::TelefonesObra});
    // The short form hides the work-site labels. They are set both ways, so a change of the switch
    // between printings takes effect.
    depois(titulo, [this](Band& b) {
        const bool curto = ligado(fonte_.dadosImpressao().controle, 30);
        for (const char* n : {"Obra", "Resp", "EmailObra", "EndObra", "Comp", "Bairro", "Cidade", "Cep", "Uf",
                              "TelObra", "Celular", "Fax"}) {
            b.label(QStringLiteral("lb") + n).visible = !curto;
            b.label(QStringLiteral("qr") + n).visible = !curto;
        }
    });
    printouts::addCabecalhoDocumento(QuickRep1, fonte_, printouts::LinhaTopo::Digitador);

    auto& detalhe = QuickRep1.setDetail(&salas_, 12);
    Band& sala = detalhe.band();
    sala.addLabel("qrSala", {0, 1, kLargura, 5}).font = kit::report::reportFont(9, true);
    const std::pair<const char*, const char*> titulos[] = {
        {"Qtde", "Qtde.:"}, {"Descricao", "Descrição:"}, {"Modelo", "Modelo:"}, {"Comp", "Comp.:"},
        {"Larg", "Larg.:"}, {"M2", "M2"},  {"Und", "Und.:"}, {"VlUnit", "Vl.Unit."}, {"VlTotal", "Vl. Total"}};
    for (const auto& [c, t] : titulos) sala.addLabel(QStringLiteral("lb") + c, col(c), 7, t);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&linhas_, unidades(20)).band();
    // "Modelo" gets no text label because its column holds the picture added below.
    for (const auto& c : kColunas)
        if (qstrcmp(c.name, "Modelo") != 0) linha.addLabel(QStringLiteral("qr") + c.name, c, 0.5);
    linha.addPicture("QRImage2", {col("Modelo").x, 0.5, col("Modelo").width, unidades(38)});
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    printouts::addTotalSala(detalhe, fonte_, subTotalSala, "SubTotal", "Sub Total..........:");
    printouts::addResumo(QuickRep1, fonte_, kResumo);
    printouts::addRodapeDocumento(QuickRep1, fonte_);
}

// With several boxes ticked the lowest variant wins: 2 before 3 before 4. No box gives 0.
int TF_impedido_c::variante() const
{
    const auto& c = fonte_.dadosImpressao().caixas;
    return c.variante2 ? 2 : c.variante3 ? 3 : c.variante4 ? 4 : 0;
}

// Prepares one printing from scratch. Everything kept from an earlier run is cleared first, and
// the lists must be full before the first band asks for a record.
void TF_impedido_c::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    subTotalSala = 0;
    imagens_.clear();
    printouts::Leitura leitura;
    leitura.salas(d.usuario, salas_);
    linhas_.clear();
    QStringList produtos;
    // Variants 3 and 4 take the stored print lines, which bring a HIST_MOD3 text; the others take
    // the items and leave that field empty.
    if (variante() == 3 || variante() == 4) {
        for (const auto& l : leitura.linhasImpressao(d.usuario)) {
            linhas_.append({l.codProduto, l.qtde, l.descricao, l.descricao1, l.histMod3, l.um, l.un, l.comprimento,
                            l.largura, l.qtdeM2, l.totalVista, l.linha, l.ambiente});
            produtos << l.codProduto;
        }
    } else {
        for (const auto& it : leitura.itens(d.usuario)) {
            linhas_.append({it.codProduto, it.qtde, it.descricao, it.descricao1, QString(), it.um, it.un,
                            it.comprimento, it.largura, it.qtdeM2, it.totalVista, it.linha, it.ambiente});
            produtos << it.codProduto;
        }
    }
    // Pictures are read once per product; a code no product has gives none.
    if (d.caixas.imagemPadrao || d.caixas.imagemAmpliada)
        for (const QString& codigo : produtos) imagens_.emplace(codigo, leitura.imagemDoProduto(codigo));
    // Loading may have moved the room list, and printing begins with its current record.
    salas_.first();

    Band& titulo = *QuickRep1.band(kit::report::BandType::Title);
    // Switch 30 is the one the title handler tests; the height has to match the rows it leaves
    // visible.
    titulo.setHeight(unidades(ligado(d.controle, 30) ? 80 : 181));
    QuickRep1.item<kit::report::Label>("lbIpi").visible = d.ipi > 0;
    QuickRep1.item<kit::report::Label>("qrIpi").visible = d.ipi > 0;
    // The enlarged picture wins when both boxes are ticked. The heights leave room for the
    // pictures: 140 for one of 120, 40 for one of 38.
    const double altura = d.caixas.imagemAmpliada ? 140 : d.caixas.imagemPadrao ? 40 : 20;
    QuickRep1.detail()->subDetails()[0]->band().setHeight(unidades(altura));
}

void TF_impedido_c::QRBand4BeforePrint(Band& band, bool&)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    // Each room begins its own sum; without this the subtotal would carry on from the room before.
    subTotalSala = 0;
    band.label("qrSala").text = salas_.value("NOME").toString();
    band.label("lbUnd").visible = !c.unidade;
    band.label("lbQtde").visible = !c.quantidades;
    band.label("lbM2").visible = !c.m2 && !c.medidas;
    band.label("lbVlUnit").visible = !c.valorUnitario;
    band.label("lbVlTotal").visible = !c.totalPorItem;
    band.label("lbModelo").visible = c.imagemPadrao;
    band.label("lbComp").visible = !c.medidas;
    band.label("lbLarg").visible = !c.medidas;
}

void TF_impedido_c::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    const int v = variante();
    auto s = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toString(); };
    auto n = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toDouble(); };
    const QString un = s("UN"), um = s("UM"), linhaProduto = s("LINHA");
    const double qtde = n("QTDE"), comp = n("COMPRIMENTO"), larg = n("LARGURA"), m2 = n("QTDE_M2");
    const double total = n("TOTAL_VISTA");

    // Description.
    auto& descricao = band.label("qrDescricao");
    const QString base = v == 4 ? s("HIST_MOD3") : s("DESCRICAO");
    // A leading full stop in DESCRICAO marks a service. The test stays on DESCRICAO even under
    // variant 4, which prints HIST_MOD3.
    const bool servico = s("DESCRICAO").startsWith(QLatin1Char('.'));
    if (servico) {
        const QString recuo = c.fonteServico6 ? QStringLiteral("     ") : QStringLiteral(" ");
        // Drops the first two characters and keeps at most 60 of the rest: ". Montagem" becomes
        // "Montagem" behind the indent, which is five spaces with the small font and one
        // otherwise.
        descricao.text = recuo + base.mid(2, 60) + (v == 4 ? QString() : " - " + s("DESCRICAO1"));
        descricao.font = kit::report::reportFont(c.fonteServico6 ? 6 : 8);
    } else {
        descricao.text = v == 4 ? base : base + " - " + s("DESCRICAO1");
        descricao.font = kit::report::reportFont(8);
    }

    // Picture: only the line's own product's, none when the code is no
    // product of the registry.
    auto& figura = band.get<kit::report::Picture>("QRImage2");
    const auto img = imagens_.find(s("COD_PRODUTO"));
    printouts::carregaImagem(figura, img == imagens_.end() ? QByteArray() : img->second);
    figura.visible = c.imagemPadrao || c.imagemAmpliada;
    if (c.imagemAmpliada) {
        figura.rect = {unidades(250), 0.5, unidades(180), unidades(120)};
        descricao.rect.setWidth(unidades(210));
    } else {
        // The band's labels are reused from line to line, so the normal places are set again
        // explicitly and not assumed.
        figura.rect = {col("Modelo").x, 0.5, col("Modelo").width, unidades(38)};
        descricao.rect.setWidth(col("Descricao").width);
    }

    // Quantity.
    auto& q = band.label("qrQtde");
    // Metres are length times quantity, so 4 pieces of 2.5 print 10. Variants 3 and 4 do this for
    // "ML" and "M2", variant 0 for "ML", and variant 2 for "ML" with LINHA "1".
    const bool porMetro = (v == 3 || v == 4) ? eh(un, {"ML", "M2"})
                                             : un == QLatin1String("ML") && (v == 0 || linhaProduto == QLatin1String("1"));
    q.text = porMetro ? formatFloat("#########,0.00", qtde * comp) : formatFloat("######,0.00", qtde);
    q.visible = !c.quantidades && um != QLatin1String("SE");

    // Unit.
    auto& und = band.label("qrUnd");
    // Variant 2 prints UM for goods whose LINHA is not "1". Otherwise UN is preferred, and UM
    // fills in when UN is empty.
    und.text = (v == 2 && linhaProduto != QLatin1String("1")) ? um : (un.isEmpty() ? um : un);
    und.visible = !c.unidade;

    // Length and width.
    const bool medidas = !c.medidas && ((v == 3 || v == 4) ? (un == QLatin1String("M2") || um == QLatin1String("M2"))
                                                           : linhaProduto <= QLatin1String("1")) &&
                         !(comp == 1 && larg == 1);
    band.label("qrComp").text = formatFloat("#######,0.000", comp);
    band.label("qrLarg").text = formatFloat("#######,0.000", larg);
    band.label("qrX").text = QStringLiteral("X");
    for (const char* nome : {"qrComp", "qrLarg", "qrX"}) band.label(nome).visible = medidas;

    // Area.
    auto& area = band.label("qrM2");
    area.text = m2 > 0 ? formatFloat("#########,0.00", m2) : QString();
    area.visible = !c.m2;

    // Unit price.
    const bool duas = ligado(d.controle, 9);
    // The order of the values is that of Linha: quantity, area, length, total, unit, LINHA.
    const Preco p = regraDoPreco({qtde, m2, comp, total, un, linhaProduto}, v);
    // Switch 9 chooses two decimals over three. The "ML" rule of variant 2 takes two whatever the
    // switch says.
    const QString mascara = p.sempreDuas ? QStringLiteral("#########,0.00")
                            : p.substituido ? (duas ? QStringLiteral("#########,0.00") : QStringLiteral("#########,0.000"))
                                            : (duas ? QStringLiteral("#######,0.00") : QStringLiteral("#######,0.000"));
    auto& unit = band.label("qrVlUnit");
    unit.text = p.divisor == 0 ? QString() : formatFloat(mascara, total / p.divisor);
    unit.visible = !c.valorUnitario;

    auto& tot = band.label("qrVlTotal");
    tot.text = formatFloat("#########,0.00", total);
    tot.visible = !c.totalPorItem;
    // Added even when the line's own total is hidden, so the subtotal does not depend on that box.
    // Handlers of derived models run on the same line and must not add it again.
    subTotalSala += total;
}
