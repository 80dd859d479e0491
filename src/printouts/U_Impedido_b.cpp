/*
 * Changes the base report into a model that chooses its own line source and totals a weight. At
 * report start the base loads rooms and pictures, then carrega empties the lines, reads them again
 * by varianteB and adds up pesoTotal. The band handlers follow: titulo fills the party block or
 * its short form, linha works out quantity, unit and price afresh, and the summary handler prints
 * the finished weight. The handlers share linhas_ and pesoTotal, which must be complete before the
 * first band prints.
 */
#include "printouts/U_Impedido_b.h"

#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"
#include "sales/Composicao.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;
using printouts::ligado;
using printouts::unidades;

namespace {

// Hidden together in the short form. The last two labels exist in this model alone, so the base's
// own hiding does not reach them.
const char* const kObra[] = {"Obra", "EndObra", "Bairro", "Cidade", "Cep", "Uf", "TelObra", "Celular", "Fax",
                             "ContatoB", "Engenheiro"};

}  // namespace

TF_Impedido_b::TF_Impedido_b(QWidget* owner, const sales::FonteDocumento& fonte) : TF_impedido_c(owner, fonte)
{
    // Lines are read afresh after model 4's reading: only variant "3" takes
    // the print lines, and the weight is figured over what prints.
    auto antes = QuickRep1.beforePrint;
    // The base has to go first: carrega reads neither rooms nor pictures, and it replaces the
    // lines and the title height which the base has set.
    QuickRep1.beforePrint = [this, antes](kit::report::Report& r) {
        if (antes) antes(r);
        carrega();
    };

    // Party block: client, documents, then the work site, its telephones,
    // the contact and the engineer.
    Band& t = *QuickRep1.band(kit::report::BandType::Title);
    const double r = 5.2;
    // Moves a caption and its value to a row and leaves their columns alone. Rows count from 0, so
    // row 4 has its top at 1 + 4 * 5.2 = 21.8.
    auto linhaY = [&](const char* nome, double y) {
        t.label(QStringLiteral("lb") + nome).rect.moveTop(1 + y * r);
        t.label(QStringLiteral("qr") + nome).rect.moveTop(1 + y * r);
    };
    linhaY("Obra", 2);
    linhaY("EndObra", 3);
    t.label("qrEndObra").rect.setWidth(160);
    for (const char* n : {"Bairro", "Cidade", "Cep", "Uf"}) linhaY(n, 4);
    for (const char* n : {"TelObra", "Celular", "Fax"}) linhaY(n, 5);
    t.addLabel("lbContatoB", {0, 1 + 6 * r, 26, 4}, "Contato:");
    t.addLabel("qrContatoB", {26, 1 + 6 * r, 60, 4});
    t.addLabel("lbEngenheiro", {95, 1 + 6 * r, 26, 4}, "Engenheiro:");
    t.addLabel("qrEngenheiro", {121, 1 + 6 * r, 65, 4});
    depois(t, [this](Band& b) { titulo(b); });

    // Room heading without the room's name; the quantity takes the area's
    // place after the measures.
    auto* detalhe = QuickRep1.detail();
    Band& sala = detalhe->band();
    Band& linhaBand = detalhe->subDetails()[0]->band();
    const double xArea = sala.label("lbM2").rect.x();
    sala.label("lbQtde").rect.moveLeft(xArea);
    sala.label("lbDescricao").rect.moveLeft(0);
    linhaBand.label("qrQtde").rect.moveLeft(linhaBand.label("qrM2").rect.x());
    linhaBand.label("qrDescricao").rect.moveLeft(0);
    depois(sala, [this](Band& b) {
        const auto& c = fonte_.dadosImpressao().caixas;
        b.label("qrSala").visible = false;
        // The base's heading handler sets these again for each room, so hiding them in the
        // constructor would not last.
        for (const char* n : {"lbM2", "lbComp", "lbLarg"}) b.label(n).visible = false;
        b.label("lbVlTotal").visible = true;
        b.label("lbVlUnit").visible = !c.valorUnitario;
    });
    depois(linhaBand, [this](Band& b) { linha(b); });

    // The weight takes the closing phrase's place; no payment terms.
    Band& resumo = *QuickRep1.band(kit::report::BandType::Summary);
    resumo.label("lbPeso").rect = {0, 56, 15, 4};
    // The phrase label is reused for the weight. It starts where the 15 wide caption ends.
    resumo.label("qrFrase").rect = {15, 56, 60, 4};
    depois(resumo, [this](Band& b) {
        b.label("lbPeso").text = QStringLiteral("PESO:");
        // Read when the summary prints; carrega has finished the sum before the first band.
        b.label("qrFrase").text = formatFloat("#########,0.00", pesoTotal) + " KG";
        b.label("qrCondPgto").visible = false;
    });
}

// Not the same as the base's variante(): here 3 is tested before 2, and variant 4 counts as 0.
// With boxes 2 and 3 both ticked this gives 3 where the base gives 2.
int TF_Impedido_b::varianteB() const
{
    const auto& c = fonte_.dadosImpressao().caixas;
    return c.variante3 ? 3 : c.variante2 ? 2 : 0;
}

// Refills the lines and the weight in one pass, so the weight covers exactly the lines in linhas_.
// Both start from empty, otherwise a second printing would add to the first.
void TF_Impedido_b::carrega()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;

    // Weight: raw-material products of the registry, quantity times the
    // product's weight; each product is read once, by bound code.
    pesoTotal = 0;
    std::map<QString, double> pesoPorProduto;
    auto peso = [&](const QString& codigo) {
        auto it = pesoPorProduto.find(codigo);
        if (it != pesoPorProduto.end()) return it->second;
        double kg = 0;
        // A code that yields no product code skips the query and weighs 0.
        if (const auto c = sales::codigoDeProduto(codigo)) {
            kit::db::Query q(leitura.tr().database(), &leitura.tr());
            q.setSql("select LINHA, PESO from PRODUTOS where CODIGO = :C");
            q.setParam("C", *c);
            q.open();
            // Just products whose LINHA is "1" carry weight. Quantity 3 at a PESO of 2.5 adds 7.5;
            // the same line with another LINHA adds 0.
            if (!q.eof() && q.fieldByName("LINHA").asString() == QLatin1String("1"))
                kg = q.fieldByName("PESO").asDouble();
        }
        // Zeros are stored too, so a product that is absent or has another LINHA is not queried
        // again on its next line.
        return pesoPorProduto[codigo] = kg;
    };

    linhas_.clear();
    if (varianteB() == 3) {
        for (const auto& l : leitura.linhasImpressao(d.usuario)) {
            // Thirteen values by position, in the order of the base's kCamposLinha. HIST_MOD3 is
            // the fifth, and linha prints it as the description under variant 3.
            linhas_.append({l.codProduto, l.qtde, l.descricao, l.descricao1, l.histMod3, l.um, l.un, l.comprimento,
                            l.largura, l.qtdeM2, l.totalVista, l.linha, l.ambiente});
            pesoTotal += l.qtde * peso(l.codProduto);
        }
    } else {
        for (const auto& it : leitura.itens(d.usuario)) {
            // Items bring no HIST_MOD3 text; the empty string holds its place so that the later
            // values do not shift.
            linhas_.append({it.codProduto, it.qtde, it.descricao, it.descricao1, QString(), it.um, it.un,
                            it.comprimento, it.largura, it.qtdeM2, it.totalVista, it.linha, it.ambiente});
            pesoTotal += it.qtde * peso(it.codProduto);
        }
    }
    // Puts the room list back on its first record after the lines, which are tied to it by room
    // name, have been replaced.
    salas_.first();

    Band& titulo = *QuickRep1.band(kit::report::BandType::Title);
    // Overrides the base's 80 or 181. Switch 30 also drives the hiding in titulo; if the two
    // disagreed, rows would be cut off or leave a blank.
    titulo.setHeight(unidades(ligado(d.controle, 30) ? 49 : 171));
}

void TF_Impedido_b::titulo(Band& b)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    b.label("qrEndObra").text = d.complemento.isEmpty() ? d.endereco : d.endereco + ", Comp.: " + d.complemento;
    b.label("qrContatoB").text = d.contato;
    b.label("qrEngenheiro").text = fonte_.documento().cabecalho.arquiteto;
    // Resp, EmailObra and Comp are among the labels the base's title handler shows again in the
    // long form. The complement is printed after the address instead.
    for (const char* n : {"Telefone", "Endereco", "Contato", "Email", "Resp", "EmailObra", "Comp"}) {
        b.label(QStringLiteral("lb") + n).visible = false;
        b.label(QStringLiteral("qr") + n).visible = false;
    }
    // The short form keeps the client's name and documents.
    const bool curto = ligado(d.controle, 30);
    for (const char* n : kObra) {
        b.label(QStringLiteral("lb") + n).visible = !curto;
        b.label(QStringLiteral("qr") + n).visible = !curto;
    }
}

void TF_Impedido_b::linha(Band& band)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    const int v = varianteB();
    auto s = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toString(); };
    auto n = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toDouble(); };
    const QString un = s("UN"), um = s("UM"), linhaProduto = s("LINHA");
    const double qtde = n("QTDE"), comp = n("COMPRIMENTO"), larg = n("LARGURA"), m2 = n("QTDE_M2");
    const double total = n("TOTAL_VISTA");
    const bool materiaPrima = linhaProduto == QLatin1String("1");

    auto& descricao = band.label("qrDescricao");
    // Replaces the base's text, its indent for service lines included. Variant 3 prints HIST_MOD3
    // alone, the others both descriptions with a dash.
    descricao.text = v == 3 ? s("HIST_MOD3") : s("DESCRICAO") + " - " + s("DESCRICAO1");
    descricao.font = kit::report::reportFont(8);

    // Base: the area when there is one, otherwise the quantity; the unit
    // reads "PC" on raw material sold by a unit other than square metres.
    const bool porUnidade = materiaPrima && !un.isEmpty() && un != QLatin1String("M2");
    double quantidade = m2 > 0 ? m2 : qtde;
    QString unidade = porUnidade ? QStringLiteral("PC") : um;
    // Raw material with unit "M2" divides by its area: area 6 and total 300 print the quantity 6
    // and the price 50. Goods with another LINHA divide by the quantity.
    double divisor = (!materiaPrima || porUnidade) ? qtde : m2;
    const char* mascara = "#######,0.00";

    // Variant rules: the quantity printed is the one the price divides by.
    if (v == 3 || (v == 2 && materiaPrima)) {
        // An empty UN falls back to UM, and the tests below work on the result. A unit none of
        // them matches is still printed, but keeps the quantity and divisor chosen above.
        const QString u = un.isEmpty() ? um : un;
        unidade = u;
        if (u == QLatin1String("PC") || u == QLatin1String("UN")) {
            unidade = QStringLiteral("PC");
            divisor = quantidade = qtde;
            mascara = "#########,0.00";
        } else if (u == QLatin1String("ML") || (v == 3 && u == QLatin1String("M2"))) {
            // Running metres: length 2.5 times quantity 4 prints 10, and a total of 200 gives the
            // price 20. Under variant 2 an "M2" line does not come here and keeps its area.
            divisor = quantidade = comp * qtde;
            mascara = "#########,0.00";
        }
    }

    auto& q = band.label("qrQtde");
    q.text = formatFloat("#########,0.00", quantidade);
    // Overrides the base, which hides the quantity for the quantities box and for the unit "SE".
    q.visible = true;
    band.label("qrM2").visible = false;
    band.label("qrUnd").text = unidade;

    auto& unit = band.label("qrVlUnit");
    unit.text = divisor == 0 ? QString() : formatFloat(mascara, total / divisor);
    unit.visible = !c.valorUnitario;

    // A text comparison: an empty LINHA, "0" and "1" pass, "2" does not. A piece of exactly 1 by 1
    // counts as having no measures to show.
    const bool medidas = !c.medidas && linhaProduto <= QLatin1String("1") && !(comp == 1 && larg == 1);
    for (const char* nome : {"qrComp", "qrLarg", "qrX"}) band.label(nome).visible = medidas;
}
