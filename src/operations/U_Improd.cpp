/*
 * Gathers one production order into a plain Folha and previews it as a printed sheet. leFolha does
 * all the database reading first; imprime then hands the result to a TF_Improd, whose constructor
 * lays out the header and item bands and copies the items into an in-memory dataset. While the
 * report prints, two handlers fill the bands, finding each label by the name the constructor gave
 * it, so a label renamed in one place must be renamed in the other. The company and the user shown
 * come from the session rather than from the Folha.
 */
#include "operations/U_Improd.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <tuple>

using kit::report::Band;
using kit::text::formatDate;
using kit::text::formatFloat;

TF_Improd* F_Improd = nullptr;

namespace {
const QString kMascara = QStringLiteral("#######,0.000");
// The right edge shared by the rules and the last column: the M2 label starts at 173 and is 17
// wide, which ends at 190.
constexpr double kLargura = 190;
// Height of an item's single line; labels set 0.5 down and 4.5 high fill it exactly. An item with
// an observation takes two of these.
constexpr double kLinha = 5;
}  // namespace

namespace improd {

// Reads in a chain, each query keyed by the one before: the order gives N_VENDA, the sale gives
// CODCLI, and that gives the client. An order that is not found returns a default Folha, with sale
// 0 and no items. A sale or client that is not found only leaves its own map empty, and the items
// are still read.
Folha leFolha(kit::db::Transaction& tr, qint64 ordem)
{
    Folha f;
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT N_VENDA, SEQUENCIA, DESCRICAO, DATA_PRODUCAO, DATA_PREVISAO FROM MOVIPRO WHERE CODIGO = :C"));
    q.setParam("C", ordem);
    q.open();
    if (q.isEmpty()) return f;
    f.venda = q.fieldByName("N_VENDA").asInt();
    f.sequencia = q.fieldByName("SEQUENCIA").asInt();
    f.cliente = q.fieldByName("DESCRICAO").asString();
    f.producao = q.fieldByName("DATA_PRODUCAO").asDate();
    f.previsao = q.fieldByName("DATA_PREVISAO").asDate();
    q.close();

    q.setSql(QStringLiteral("SELECT * FROM MOVIMENTO WHERE CODIGO = :V"));
    q.setParam("V", f.venda);
    q.open();
    QString codcli;
    if (!q.isEmpty()) {
        // The column names become the map's keys, and PageHeaderBeforePrint looks them up by the
        // same spelling; a name changed on one side prints as a blank.
        for (const char* c : {"OBRA", "ENDERECO", "BAIRRO", "CIDADE", "CEP", "UF", "VENDEDOR", "MEDIDOR"})
            f.dadosVenda.insert(c, q.fieldByName(c).asString());
        f.compra = q.fieldByName("DATA").asDate();
        codcli = q.fieldByName("CODCLI").asString().trimmed();
    }
    q.close();

    // CODCLI is held as text while CLI_NUMERO is searched as a number, so " 0012 " finds client
    // 12. Blank or non-numeric text leaves ok false, and the client query is skipped.
    bool ok = false;
    const int cliente = codcli.toInt(&ok);
    if (ok) {
        q.setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_NUMERO = :N"));
        q.setParam("N", cliente);
        q.open();
        if (!q.isEmpty())
            for (const char* c : {"CLI_ENDERECO", "CLI_BAIRRO", "CLI_CIDADE", "CLI_CEP", "CLI_UF", "CLI_TELEFONE", "CLI_CELULAR",
                                  "CLI_FAX"})
                f.dadosCliente.insert(c, q.fieldByName(c).asString());
        q.close();
    }

    // In MOVIPRO1 the column N_VENDA is matched with the order's own code, whereas in MOVIPRO the
    // column of that name holds the sale number. Binding f.venda here would fetch the wrong items.
    // CODIGO settles the order of rows with equal SEQUENCIA.
    q.setSql(QStringLiteral("SELECT AMBIENTE, DESCRICAO, OBS, QTDE, COMPRIMENTO, LARGURA, M2_LANC FROM MOVIPRO1 "
                            "WHERE N_VENDA = :C ORDER BY SEQUENCIA, CODIGO"));
    q.setParam("C", ordem);
    q.open();
    // The values fill Item by position, and four of them are plain doubles, so this list must keep
    // the order of the struct's members: a swap would compile and print the wrong figures.
    for (q.first(); !q.eof(); q.next())
        f.itens.push_back({q.fieldByName("AMBIENTE").asString(), q.fieldByName("DESCRICAO").asString(),
                           q.fieldByName("OBS").asString(), q.fieldByName("QTDE").asDouble(),
                           q.fieldByName("COMPRIMENTO").asDouble(), q.fieldByName("LARGURA").asDouble(),
                           q.fieldByName("M2_LANC").asDouble()});
    return f;
}

// The marker is five characters, blank, dash, blank, dot, comma, and it is dropped from the text:
// " - .,POLIDO" becomes eight blanks and "POLIDO" in 7-point. Text without it is returned
// untouched and uncut.
Descricao descricao(const QString& d)
{
    if (d.left(5) == QStringLiteral(" - .,")) return {QString(8, QLatin1Char(' ')) + d.mid(5, 60), 7};
    return {d, 10};
}

void imprime(QWidget* owner, const Folha& folha, bool imprimeM2)
{
    // The report lives on this stack frame, which is enough because the preview is modal and ends
    // before the function returns.
    TF_Improd rel(owner, folha, imprimeM2);
    kit::report::previewAs(rel, F_Improd, printouts::opcoesPreview(rel.QuickRep1.title));
}

}  // namespace improd

// The parameter is moved into folha_, so the body must read the items from folha_ and not from the
// emptied parameter. The band handlers capture this, and the report holding them is a member of
// the same object.
TF_Improd::TF_Improd(QWidget* owner, improd::Folha folha, bool imprimeM2)
    : QObject(owner), folha_(std::move(folha)), imprimeM2_(imprimeM2),
      itens_({"AMBIENTE", "DESCRICAO", "OBS", "QTDE", "COMPRIMENTO", "LARGURA", "M2"})
{
    // Values go in by position and must follow the column names given to itens_ above.
    for (const improd::Item& i : folha_.itens)
        itens_.append({i.ambiente, i.descricao, i.obs, i.qtde, i.comprimento, i.largura, i.m2});
    QuickRep1.title = QStringLiteral("Impressão da Ordem de Serviço");

    Band& cab = QuickRep1.addPageHeader(100);
    cab.addLabel("lbEmpresa", {0, 0, 150, 6}).font = kit::report::reportFont(11, true);
    cab.addLabel("lbTitulo", {0, 7, 80, 7}, QStringLiteral("Ordem de Produção")).font = kit::report::reportFont(14, true);
    cab.addLabel("lbX", {82, 7, 6, 7}, QStringLiteral("X")).font = kit::report::reportFont(14, true);
    cab.addLabel("lbPedido", {120, 7, 70, 7}).font = kit::report::reportFont(12, true);
    // These labels get no text here; PageHeaderBeforePrint writes them. Each row is name, left,
    // top and width, with a common height of 5.
    const struct {
        const char* nome;
        double x, y, w;
    } campos[] = {
        {"lbCliente", 0, 15, 190},  {"lbEndereco", 0, 20, 190}, {"lbBairro", 0, 25, 80},   {"lbCidade", 80, 25, 60},
        {"lbCep", 140, 25, 30},     {"lbUf", 170, 25, 20},      {"lbTelefone", 0, 30, 80}, {"lbCelular", 80, 30, 60},
        {"lbFax", 140, 30, 50},     {"lbObra", 0, 37, 190},     {"lbEndObra", 0, 42, 190}, {"lbBairroObra", 0, 47, 80},
        {"lbCidadeObra", 80, 47, 60}, {"lbCepObra", 140, 47, 30}, {"lbUfObra", 170, 47, 20}, {"lbVendedor", 0, 54, 80},
        {"lbMedidor", 80, 54, 110}, {"lbCompra", 0, 59, 60},    {"lbEnvio", 60, 59, 65},   {"lbPrevisao", 125, 59, 65},
        {"lbDigitador", 0, 64, 190},
    };
    for (const auto& c : campos) cab.addLabel(c.nome, {c.x, c.y, c.w, 5});
    const QString inicio = QStringLiteral("DT. INICIO____/____/______ HR. INICIO____:____");
    const QString fim = QStringLiteral("DT. FINAL____/____/______ HR. FINAL____:____");
    cab.addLabel("lbCorte", {0, 70, 30, 5}, QStringLiteral("CORTE:"));
    cab.addLabel("lbCorteInicio", {30, 70, 80, 5}, inicio);
    cab.addLabel("lbCorteFim", {110, 70, 80, 5}, fim);
    cab.addLabel("lbAcabamento", {0, 76, 30, 5}, QStringLiteral("ACABAMENTO:"));
    cab.addLabel("lbAcabamentoInicio", {30, 76, 80, 5}, inicio);
    cab.addLabel("lbAcabamentoFim", {110, 76, 80, 5}, fim);
    cab.addLabel("lbEncarregado", {0, 83, 190, 5}, QStringLiteral("Enc. Prod.___________________________:"));
    cab.addLine("lnCab", {0, 89, kLargura, 89});
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
        bool direita;
    } colunas[] = {{"lbColAmbiente", "Ambiente", 0, 35, false}, {"lbColDescricao", "Descrição", 36, 84, false},
                   {"lbColQtde", "Qtde", 120, 17, true},        {"lbColComp", "Comp.", 138, 17, true},
                   {"lbColLarg", "Larg.", 156, 16, true},       {"lbColM2", "M2", 173, 17, true}};
    // Left and width repeat those of the item labels below, such as 120 and 17 for Qtde, so a
    // column must be moved in both places to keep figures under their heading.
    for (const auto& c : colunas) {
        auto& l = cab.addLabel(c.nome, {c.x, 91, c.w, 5}, QString::fromUtf8(c.texto));
        if (c.direita) l.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    cab.addLine("lnColunas", {0, 97, kLargura, 97});
    cab.beforePrint = [this](Band& b, bool& p) { PageHeaderBeforePrint(b, p); };

    Band& linha = QuickRep1.setDetail(&itens_, kLinha).band();
    linha.addLabel("qrAmbiente", {0, 0.5, 35, 4.5});
    linha.addLabel("qrDescricao", {36, 0.5, 84, 4.5});
    for (const auto& [nome, x, w] : {std::tuple{"qrQtde", 120.0, 17.0}, std::tuple{"qrComp", 138.0, 17.0},
                                     std::tuple{"qrLarg", 156.0, 16.0}, std::tuple{"qrM2", 173.0, 17.0}})
        linha.addLabel(nome, {x, 0.5, w, 4.5}).alignment = Qt::AlignRight | Qt::AlignTop;
    // Starts below the 5-high band and only fits once DetailBeforePrint has doubled the height.
    linha.addLabel("qrObs", {36, 5.5, 154, 4.5});
    linha.addLine("lnItem", {0, kLinha - 0.2, kLargura, kLinha - 0.2});
    linha.beforePrint = [this](Band& b, bool& p) { DetailBeforePrint(b, p); };
}

// A key absent from either map yields an empty string, so an unknown client or sale prints the
// captions with nothing after them. The client's name still appears, as it comes from the order
// itself.
void TF_Improd::PageHeaderBeforePrint(Band& band, bool&)
{
    const auto& s = data::sessao();
    const QVariantMap& c = folha_.dadosCliente;
    const QVariantMap& v = folha_.dadosVenda;
    band.label("lbEmpresa").text = s.campoEmpresa("NOME") + QStringLiteral("    Fone: ") + s.campoEmpresa("TELEFONE");
    band.label("lbPedido").text =
        QStringLiteral("Pedido: ") + QString::number(folha_.venda) + QStringLiteral("/") + QString::number(folha_.sequencia);
    band.label("lbCliente").text = QStringLiteral("Nome do Cliente: ") + folha_.cliente;
    band.label("lbEndereco").text = QStringLiteral("Endereço..........: ") + c.value("CLI_ENDERECO").toString();
    band.label("lbBairro").text = QStringLiteral("Bairro...............: ") + c.value("CLI_BAIRRO").toString();
    band.label("lbCidade").text = QStringLiteral("Cidade: ") + c.value("CLI_CIDADE").toString();
    band.label("lbCep").text = QStringLiteral("CEP: ") + c.value("CLI_CEP").toString();
    band.label("lbUf").text = QStringLiteral("UF: ") + c.value("CLI_UF").toString();
    band.label("lbTelefone").text = QStringLiteral("Telefone............: ") + c.value("CLI_TELEFONE").toString();
    band.label("lbCelular").text = QStringLiteral("Celular: ") + c.value("CLI_CELULAR").toString();
    band.label("lbFax").text = QStringLiteral("Fax: ") + c.value("CLI_FAX").toString();
    band.label("lbObra").text = QStringLiteral("Nome da Obra: ") + v.value("OBRA").toString();
    band.label("lbEndObra").text = QStringLiteral("Endereço..........: ") + v.value("ENDERECO").toString();
    band.label("lbBairroObra").text = QStringLiteral("Bairro...............: ") + v.value("BAIRRO").toString();
    band.label("lbCidadeObra").text = QStringLiteral("Cidade: ") + v.value("CIDADE").toString();
    band.label("lbCepObra").text = QStringLiteral("CEP: ") + v.value("CEP").toString();
    band.label("lbUfObra").text = QStringLiteral("UF: ") + v.value("UF").toString();
    band.label("lbVendedor").text = QStringLiteral("Vendedor: ") + v.value("VENDEDOR").toString();
    band.label("lbMedidor").text = QStringLiteral("Medidor: ") + v.value("MEDIDOR").toString();
    band.label("lbCompra").text = QStringLiteral("Compra: ") + formatDate(folha_.compra);
    band.label("lbEnvio").text = QStringLiteral("Envio p/ produção: ") + formatDate(folha_.producao);
    band.label("lbPrevisao").text = QStringLiteral("Previsão de Entrega: ") + formatDate(folha_.previsao);
    band.label("lbDigitador").text = QStringLiteral("Digitador: ") + s.usuario.nome;
}

// One band serves every item, so whatever varies, such as height, font, visibility and text, is
// set on both outcomes; otherwise an item would inherit the look of the one before.
void TF_Improd::DetailBeforePrint(Band& band, bool&)
{
    const QString obs = itens_.value("OBS").toString();
    const bool comObs = !obs.isEmpty();
    band.setHeight(comObs ? 2 * kLinha : kLinha);
    // The rule follows the band's bottom edge: at 4.8 for a plain item, at 9.8 for one with an
    // observation.
    band.get<kit::report::Line>("lnItem").line = QLineF(0, band.height() - 0.2, kLargura, band.height() - 0.2);
    band.label("qrAmbiente").text = itens_.value("AMBIENTE").toString();
    const improd::Descricao d = improd::descricao(itens_.value("DESCRICAO").toString());
    auto& desc = band.label("qrDescricao");
    desc.text = d.texto;
    desc.font = kit::report::reportFont(d.pontos);
    band.label("qrQtde").text = formatFloat(kMascara, itens_.value("QTDE").toDouble());
    const double comp = itens_.value("COMPRIMENTO").toDouble();
    // The length alone decides whether measures print. With length 2.5, width 0.6 and M2 1.5 all
    // three appear, M2 only if imprimeM2_ is set; with length 0 the three stay blank even when
    // width or M2 hold a value. The quantity prints regardless.
    const bool medidas = comp > 0;
    band.label("qrComp").text = medidas ? formatFloat(kMascara, comp) : QString();
    band.label("qrLarg").text = medidas ? formatFloat(kMascara, itens_.value("LARGURA").toDouble()) : QString();
    band.label("qrM2").text = medidas && imprimeM2_ ? formatFloat(kMascara, itens_.value("M2").toDouble()) : QString();
    auto& o = band.label("qrObs");
    o.visible = comObs;
    o.text = comObs ? QStringLiteral(" - Obs.: ") + obs : QString();
}
