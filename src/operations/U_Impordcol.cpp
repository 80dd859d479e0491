/*
 * Prints the installation order of one sale. Before printing, QuickRep1BeforePrint() gathers the
 * items, a closing block and the lines of the terms into one list, linhas_, and also keeps the
 * dates and client data that the title needs. One detail band prints all three kinds of row, and
 * its handler picks height and visible items from the row's TIPO. Order data comes from the
 * caller's movimento_ and itens_, while terms and client are read here.
 */
#include "operations/U_Impordcol.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Seams.h"

using kit::report::Band;
using kit::text::formatFloat;

TF_Impordcol* F_Impordcol = nullptr;

namespace impordcol {

// Returns the text and its font size. A description starting with " - .," loses those five
// characters, is indented by eight blanks, cut to 60 characters and set in size 7, without the
// room. Thus " - .,Cuba" becomes eight blanks and "Cuba", while "Bancada" in "Sala" becomes "Sala
// - Bancada" in size 8.
Descricao descricao(const QString& descricao, const QString& ambiente)
{
    if (descricao.left(5) == QStringLiteral(" - .,")) return {QString(8, QLatin1Char(' ')) + descricao.mid(5, 60), 7};
    return {ambiente + QStringLiteral(" - ") + descricao, 8};
}

// Breaks the text into lines of at most `largura` characters, at blanks where it can. Empty lines
// are kept, so the spacing between paragraphs survives. `largura` must be above zero, or the inner
// loop would not shorten the line.
QStringList quebra(const QString& texto, int largura)
{
    QStringList r;
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QString linha : t.split(QLatin1Char('\n'))) {
        while (linha.size() > largura) {
            // The search starts at index `largura` itself, so words that fill the line exactly
            // stay together. With 10, "abcd fghij klm" gives "abcd fghij" and "klm".
            int corte = linha.lastIndexOf(QLatin1Char(' '), largura);
            // No blank, or just a leading one, means the word is cut at the full width; cutting at
            // 0 would repeat the loop forever.
            if (corte <= 0) corte = largura;
            r << linha.left(corte).trimmed();
            linha = linha.mid(corte).trimmed();
        }
        r << linha;
    }
    return r;
}

// A missing or blank installer leaves a rule to write the name on.
QString linhaDoColocador(const QString& colocador)
{
    const QString nome = colocador.trimmed();
    return QStringLiteral("Qtde.: (           )    Colocador: ") +
           (nome.isEmpty() ? QStringLiteral("_________________________________________") : nome);
}

}  // namespace impordcol

namespace {
const QString kMascara = QStringLiteral("########,0.000");
constexpr double kLargura = 190;
// Heights of the three row kinds. An item's lowest label ends at 9.5 + 4.5 = 14, and the closing
// frame runs from 1 to 27 within its 30.
constexpr double kAlturaItem = 14;
constexpr double kAlturaFecho = 30;
constexpr double kAlturaTermo = 4.5;
}  // namespace

// Each row appended to linhas_ must give seven values in this column order.
TF_Impordcol::TF_Impordcol(QWidget* owner, kit::db::Query& movimento, kit::db::Query& itens)
    : QObject(owner), movimento_(movimento), itens_(itens), linhas_({"TIPO", "TEXTO", "PONTOS", "QTDE", "COMPRIMENTO", "LARGURA", "COLOCADOR"})
{
    QuickRep1.title = QStringLiteral("Ordem de Colocação");
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(26);
    auto& logo = cab.addPicture("QRImage1", {0, 0, 32, 20});
    logo.stretch = false;
    cab.addLabel("lbEmpresa", {36, 0, 154, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbPedido", {36, 8, 50, 5});
    cab.addLabel("lbVendedor", {36, 13, 80, 5});
    cab.addLabel("lbMedidor", {120, 13, 70, 5});
    cab.addLine("lnCab", {0, 25, kLargura, 25});
    cab.beforePrint = [this](Band& b, bool& p) { PageHeaderBeforePrint(b, p); };

    Band& titulo = QuickRep1.addTitle(40);
    const char* rotulos[] = {"lbNome", "lbEndereco", "lbBairro", "lbCidade", "lbCep", "lbTelefone",
                             "lbCelular", "lbFax", "lbUf", "lbCompra", "lbEntrega"};
    const QRectF lugares[] = {{0, 0, 190, 5},   {0, 5, 190, 5},   {0, 10, 95, 5},   {95, 10, 95, 5},
                              {0, 15, 60, 5},   {60, 15, 65, 5},  {125, 15, 65, 5}, {0, 20, 60, 5},
                              {60, 20, 30, 5},  {0, 25, 60, 5},   {60, 25, 70, 5}};
    // Names and places are paired by index, eleven of each, so an entry added to one array needs
    // its partner in the other.
    for (size_t i = 0; i < std::size(rotulos); ++i) titulo.addLabel(rotulos[i], lugares[i]);
    titulo.addLabel("lbColDescricao", {0, 34, 120, 5}, QStringLiteral("Descrição do Produto:"));
    titulo.addLabel("lbColQtde", {120, 34, 20, 5}, QStringLiteral("QTDE"));
    titulo.addLabel("lbColComp", {145, 34, 20, 5}, QStringLiteral("Comp."));
    titulo.addLabel("lbColLarg", {170, 34, 20, 5}, QStringLiteral("Larg."));
    titulo.beforePrint = [this](Band& b, bool& p) { TitleBeforePrint(b, p); };

    // The items of all three row kinds lie over one another in this band; DetailBeforePrint()
    // shows one set and hides the others.
    Band& linha = QuickRep1.setDetail(&linhas_, kAlturaItem).band();
    // An item.
    linha.addLabel("qrDescricao", {0, 0.5, 120, 4.5});
    for (const auto& [nome, x] : {std::pair{"qrQtde", 120.0}, std::pair{"qrComp", 140.0}, std::pair{"qrLarg", 168.0}})
        linha.addLabel(nome, {x, 0.5, 20, 4.5}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrX", {161, 0.5, 5, 4.5}, QStringLiteral("X"));
    const char* caixas[] = {"25%", "50%", "75%", "100%", "Colocado:"};
    double x = 0;
    for (const char* c : caixas) {
        // The caption is also part of the item names, as in "sh25%" and "lb25%". The boxes stand
        // 24 apart, from 0 to 96.
        const QString n = QString::fromUtf8(c);
        linha.addShape("sh" + n, {x, 6, 3, 3});
        linha.addLabel("lb" + n, {x + 4, 5.5, 20, 4.5}, n);
        x += 24;
    }
    linha.addLabel("lbQtdeColocador", {0, 9.5, 190, 4.5});
    // The closing block.
    linha.addLabel("lbData", {0, 4, 80, 5}, QStringLiteral("Data:____/____/_______"));
    linha.addLabel("lbNome", {90, 4, 100, 5}, QStringLiteral("Nome:"));
    linha.addShape("shFecho", {0, 1, kLargura, 26});
    // A line of the terms.
    linha.addLabel("qrTermo", {0, 0, kLargura, kAlturaTermo});
    linha.beforePrint = [this](Band& b, bool& p) { DetailBeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbEndereco", {0, 2, kLargura, 5}).font = kit::report::reportFont(7);
    resumo.beforePrint = [this](Band& b, bool& p) { SummaryBeforePrint(b, p); };
}

void TF_Impordcol::QuickRep1BeforePrint()
{
    // Starting from an empty list keeps a second run from printing the items twice.
    linhas_.clear();
    kit::db::Query& itens = itens_;
    compra_ = entrega_ = QDate();
    bool primeiro = true;
    // With the query closed no items are listed and both dates stay null, but the closing block is
    // still added.
    if (itens.active())
        for (itens.first(); !itens.eof(); itens.next()) {
            // The purchase and delivery dates in the title are those of the first item.
            if (primeiro) {
                compra_ = itens.fieldByName("DATA").asDate();
                entrega_ = itens.fieldByName("DTCOL").asDate();
                primeiro = false;
            }
            const auto d = impordcol::descricao(itens.fieldByName("DESCRICAO").asString(),
                                                itens.fieldByName("AMBIENTE").asString());
            linhas_.append({"I", d.texto, d.pontos, itens.fieldByName("QTDE").asDouble(),
                            itens.fieldByName("COMPRIMENTO").asDouble(), itens.fieldByName("LARGURA").asDouble(),
                            itens.fieldByName("NOMCOL").asString()});
        }
    // Comes after the items and before the terms. The unused columns are filled to keep the row
    // complete.
    linhas_.append({"F", QString(), 0, 0.0, 0.0, 0.0, QString()});

    // Terms and client are read in a short transaction of their own, apart from the one behind the
    // caller's queries.
    kit::db::Transaction tr(&DM->IBDatabase1);
    tr.setParams(data::parametrosTransacao(data::Acesso::Leitura));
    kit::db::Query q(&DM->IBDatabase1, &tr);
    q.setSql(QStringLiteral("select COLOCACAO from TEXTOS order by CODIGO"));
    q.open();
    // Just the first row by CODIGO is used; without one, or with blank terms, no "T" rows are
    // added.
    const QString termos = q.eof() ? QString() : q.fieldByName("COLOCACAO").asString();
    q.close();
    if (!termos.trimmed().isEmpty())
        for (const QString& l : impordcol::quebra(termos, impordcol::kLarguraTermos)) linhas_.append({"T", l, 8, 0.0, 0.0, 0.0, QString()});

    // Emptied first because TitleBeforePrint() takes an empty map to mean that the client was not
    // found. A client that is found fills all five keys, even with empty texts.
    cliente_.clear();
    q.setSql(QStringLiteral("select CLI_CEP, CLI_TELEFONE, CLI_CELULAR, CLI_FAX, CLI_UF from CLIENTES where CLI_NUMERO = :N"));
    q.setParam("N", movimento_.fieldByName("CODCLI").asString());
    q.open();
    if (!q.eof())
        for (const char* c : {"CLI_CEP", "CLI_TELEFONE", "CLI_CELULAR", "CLI_FAX", "CLI_UF"})
            cliente_.insert(c, q.fieldByName(c).asString());
    tr.commit();
}

void TF_Impordcol::PageHeaderBeforePrint(Band& band, bool&)
{
    kit::db::Query& cab = movimento_;
    auto& logo = band.get<kit::report::Picture>("QRImage1");
    // The picture item is reused from page to page, so it is emptied before loading. No stored
    // logo simply leaves it blank.
    logo.clear();
    const QByteArray bytes = data::sessao().bytesEmpresa("LOGO");
    // The header runs again on later pages; the page test keeps an unreadable logo from being
    // reported on each of them.
    if (!bytes.isEmpty() && !logo.loadData(bytes) && QuickRep1.pageNumber() == 1)
        kit::ui::prompts().message(QStringLiteral("Não é um arquivo de som ou imagem Válido"));
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbPedido").text = QStringLiteral("Pedido: ") + cab.fieldByName("CODIGO").asString();
    band.label("lbVendedor").text = QStringLiteral("Vendedor: ") + cab.fieldByName("VENDEDOR").asString();
    band.label("lbMedidor").text = QStringLiteral("Medidor: ") + cab.fieldByName("MEDIDOR").asString();
}

void TF_Impordcol::TitleBeforePrint(Band& band, bool&)
{
    kit::db::Query& cab = movimento_;
    const bool achado = !cliente_.isEmpty();
    // Without a client record the caption is dropped along with the value, so no bare "CEP: " is
    // printed.
    auto doCliente = [&](const char* rotulo, const char* coluna) {
        return achado ? QString::fromUtf8(rotulo) + cliente_.value(coluna).toString() : QString();
    };
    band.label("lbNome").text = QStringLiteral("Nome do Cliente: ") + cab.fieldByName("OBRA").asString();
    band.label("lbEndereco").text = QStringLiteral("Endereço..........: ") + cab.fieldByName("ENDERECO").asString();
    band.label("lbBairro").text = QStringLiteral("Bairro...............: ") + cab.fieldByName("BAIRRO").asString();
    band.label("lbCidade").text = QStringLiteral("Cidade: ") + cab.fieldByName("CIDADE").asString();
    band.label("lbCep").text = doCliente("CEP: ", "CLI_CEP");
    band.label("lbTelefone").text = doCliente("Telefone............: ", "CLI_TELEFONE");
    band.label("lbCelular").text = doCliente("Celular: ", "CLI_CELULAR");
    band.label("lbFax").text = doCliente("Fax: ", "CLI_FAX");
    band.label("lbUf").text = doCliente("UF: ", "CLI_UF");
    band.label("lbCompra").text = QStringLiteral("Compra: ") + kit::text::formatDate(compra_);
    band.label("lbEntrega").text = QStringLiteral("Data da Entrega: ") + kit::text::formatDate(entrega_);
}

void TF_Impordcol::DetailBeforePrint(Band& band, bool&)
{
    const QString tipo = linhas_.value("TIPO").toString();
    const bool item = tipo == QLatin1String("I"), fecho = tipo == QLatin1String("F"), termo = tipo == QLatin1String("T");
    // Set for every row, because the band still has the height of the row before.
    band.setHeight(item ? kAlturaItem : fecho ? kAlturaFecho : kAlturaTermo);
    for (const auto& it : band.items()) {
        const QString& n = it->name();
        // Whatever is not named in these two tests counts as part of an item. A new control for
        // the closing block or the terms has to be added here, or it shows on the item rows.
        const bool doFecho = n == QLatin1String("lbData") || n == QLatin1String("lbNome") || n == QLatin1String("shFecho");
        const bool doTermo = n == QLatin1String("qrTermo");
        it->visible = doFecho ? fecho : doTermo ? termo : item;
    }
    if (termo) band.label("qrTermo").text = linhas_.value("TEXTO").toString();
    if (!item) return;
    auto& desc = band.label("qrDescricao");
    desc.text = linhas_.value("TEXTO").toString();
    desc.font = kit::report::reportFont(linhas_.value("PONTOS").toInt());
    band.label("qrQtde").text = formatFloat(kMascara, linhas_.value("QTDE").toDouble());
    const double comp = linhas_.value("COMPRIMENTO").toDouble();
    // A length of zero marks an item without measures, and then the width is left out too,
    // whatever it holds.
    const bool medidas = comp != 0;
    band.label("qrComp").text = medidas ? formatFloat(kMascara, comp) : QString();
    band.label("qrLarg").text = medidas ? formatFloat(kMascara, linhas_.value("LARGURA").toDouble()) : QString();
    // Has to follow the loop above, which makes the "X" visible on every item row.
    band.label("qrX").visible = medidas;
    band.label("lbQtdeColocador").text = impordcol::linhaDoColocador(linhas_.value("COLOCADOR").toString());
}

void TF_Impordcol::SummaryBeforePrint(Band& band, bool&)
{
    const auto& s = data::sessao();
    // The title band has an "lbEndereco" of its own; the lookup goes through the band passed in,
    // so this one is the company's address line. The separators are fixed and remain when a field
    // is empty.
    band.label("lbEndereco").text = s.campoEmpresa("ENDERECO") + " - Fone: " + s.campoEmpresa("TELEFONE") +
                                    " CEP: " + s.campoEmpresa("CEP") + " - " + s.campoEmpresa("BAIRRO") + " - " +
                                    s.campoEmpresa("CIDADE") + "-" + s.campoEmpresa("ESTADO") + " - " +
                                    s.campoEmpresa("EMAIL");
}
