/*
 * Reads the data of one delivery order and prints it as a romaneio. leRomaneio gathers header,
 * client, architect, items and terms into a RomaneioImpresso. The TF_Impedido_rm constructor only
 * lays out bands with named labels and ties each band to a handler. When printing starts,
 * QuickRep1BeforePrint takes a copy of the data from the source and fills the item dataset, and
 * the band handlers then write from that copy into the labels, finding them by name.
 */
#include "orders/U_Impedido_rm.h"

#include "data/Comandos.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"
#include "printouts/U_Romaneiod.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace orders {

// Origin "1520" with code 37 prints as "1520-37", and as "1520-37/EX" when final is "1".
QString numeroImpresso(const RomaneioImpresso& r)
{
    return r.orcOrigem + "-" + QString::number(r.codigo) + (r.final == QLatin1String("1") ? "/EX" : "");
}

// The CPF is compared as text, punctuation included, so only the placeholder written exactly this
// way selects the order's own name.
QString nomeDoCliente(const RomaneioImpresso& r)
{
    return r.cliCpf == QLatin1String("000.000.000-00") ? r.nomcli : r.cliNome;
}

// All queries run in the caller's transaction. A lookup that finds nothing leaves its fields at
// their empty defaults, so the printout can still be made.
RomaneioImpresso leRomaneio(kit::db::Transaction& tr, const OrdemDeEntrega& o, int usuario, const QString& nomcli,
                            const QString& dataTexto, const QString& arquiteto)
{
    RomaneioImpresso r;
    r.codigo = o.codigo;
    r.orcOrigem = o.orcOrigem;
    r.final = o.final;
    r.dtEntrega = o.dtEntrega;
    r.dataTexto = dataTexto;
    r.nomcli = nomcli;
    r.arquiteto = arquiteto;

    // The client is the one whose number is the order's code, never one
    // whose number merely contains it.
    bool numero = false;
    // Blanks around the code are dropped. A code such as "12A" is no number: numero stays false
    // and the registry is not searched at all.
    const int codcli = o.codcli.trimmed().toInt(&numero);
    if (numero) {
        kit::db::Query c(tr.database(), &tr);
        c.setSql("select * from CLIENTES where CLI_NUMERO = :N");
        c.setParam("N", codcli);
        c.open();
        if (!c.eof()) {
            const auto f = [&](const char* col) { return c.fieldByName(QString::fromLatin1(col)).asString(); };
            r.cliNome = f("CLI_NOME");
            r.cliEndereco = f("CLI_ENDERECO");
            r.cliBairro = f("CLI_BAIRRO");
            r.cliCpf = f("CLI_CPF");
            r.cliTelefone = f("CLI_TELEFONE");
            r.cliCidade = f("CLI_CIDADE");
            r.cliCep = f("CLI_CEP");
            r.cliUf = f("CLI_UF");
            r.cliRg = f("CLI_RG");
            r.cliCelular = f("CLI_CELULAR");
            r.cliFax = f("CLI_FAX");
        }
    }
    // Without an architect's name there is nothing to look up, and both telephone fields stay
    // empty.
    if (!arquiteto.isEmpty()) {
        const printouts::TelefonesArquiteto t = printouts::telefonesDoArquiteto(tr, arquiteto);
        r.arqCelular = t.celular;
        r.arqTelefone = t.telefone;
    }
    kit::db::Query i(tr.database(), &tr);
    // X_MOVITEMP holds rows of several users, told apart by USUARIO, so without this condition
    // another user's items would be printed too.
    i.setSql("select QTDE, COD_PRODUTO, DESCRICAO, DESCRICAO1, UM from X_MOVITEMP where USUARIO = :U "
             "order by COD2, COD1");
    i.setParam("U", usuario);
    i.open();
    // The values follow the field order of ItemImpresso: qtde, codProduto, descricao, descricao1,
    // um. Four of them are strings, so swapping two would still compile and print under the wrong
    // heading.
    for (i.first(); !i.eof(); i.next())
        r.itens.push_back({i.fieldByName("QTDE").asDouble(), i.fieldByName("COD_PRODUTO").asString(),
                           i.fieldByName("DESCRICAO").asString(), i.fieldByName("DESCRICAO1").asString(),
                           i.fieldByName("UM").asString()});
    kit::db::Query t(tr.database(), &tr);
    t.setSql("Select * from TEXTOS");
    t.open();
    // Only the first row of TEXTOS is used; an empty table leaves the terms blank.
    if (!t.eof()) r.termos = t.fieldByName("ENTREGA").asString();
    return r;
}

}  // namespace orders

namespace {
// The width shared by the elements that span the page: the client box, the remark lines, the terms
// and the footer.
constexpr double kLargura = 190;
// QuickRep1BeforePrint appends each row's values in exactly this order, and the item band reads
// them back by these names.
const QStringList kCampos = {"QTDE", "COD_PRODUTO", "DESCRICAO", "UM"};
}  // namespace

// fonte is kept as a reference and read at each printing, so it must outlive this object. The
// owner is the QObject parent and deletes it. The label names given here are the ones the band
// handlers look up, so a renamed label must be renamed in both places.
TF_Impedido_rm::TF_Impedido_rm(QWidget* owner, const orders::FonteEntrega& fonte)
    : QObject(owner), fonte_(fonte), itens_(kCampos)
{
    QuickRep1.title = QStringLiteral("Romaneio de Entrega");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    // Runs before the bands are printed, which is why their handlers can rely on r_ and itens_
    // being filled.
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(30);
    cab.addLabel("lbEmpresa", {0, 1, 120, 7}).font = kit::report::reportFont(14, true);
    cab.addPicture("imLogo", {0, 9, 40, 20});
    cab.addShape("shDocumento", {112, 0.5, 78, 28});
    cab.addLabel("lbNumero", {114, 2, 74, 6}).font = kit::report::reportFont(11, true);
    cab.addLabel("lbData", {114, 9, 14, 4}, "Data");
    cab.addLabel("qrData", {130, 9, 40, 4});
    printouts::addCarimbo(cab, "lbDtImp", "Dt.Imp.", {114, 13, 14, 4}, "sdData", SystemData::Kind::Date, 130, 40);
    printouts::addCarimbo(cab, "lbHora", "Hora:", {114, 17, 14, 4}, "sdHora", SystemData::Kind::Time, 130, 40);
    printouts::addCarimbo(cab, "lbPag", "Pag.:", {114, 21, 14, 4}, "sdPagina", SystemData::Kind::PageNumber, 130, 20);
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& cliente = QuickRep1.addTitle(42);
    cliente.addShape("shCliente", {0, 0.5, kLargura, 40});
    // Each entry gives the name suffix, the caption, x, y and the width of the value. "Bairro"
    // makes the caption lbBairro at x 2, 28 wide, and the value label qrBairro at x 31 (2 + 29),
    // 70 wide.
    const std::vector<std::tuple<const char*, QString, double, double, double>> rotulos = {
        {"Nome", "Nome do Cliente:", 2, 2, 150}, {"Endereco", "Endereço..........:", 2, 7, 150},
        {"Bairro", "Bairro...............:", 2, 12, 70}, {"Cidade", "Cidade:", 100, 12, 60},
        {"Cpf", "CPF/CNPJ.........:", 2, 17, 70},  {"Rg", "RG/Inscrição:", 100, 17, 60},
        {"Telefone", "Telefone............:", 2, 22, 50}, {"Celular", "Celular:", 80, 22, 40},
        {"Fax", "Fax:", 140, 22, 30},                {"Cep", "CEP:", 2, 27, 40},
        {"Uf", "UF:", 80, 27, 20},                   {"Arquiteto", "Arquiteto:", 2, 32, 70},
        {"ArqCelular", "Celular:", 100, 32, 30},     {"ArqTelefone", "Telefone:", 145, 32, 30}};
    for (const auto& [nome, texto, x, y, w] : rotulos) {
        cliente.addLabel(QStringLiteral("lb%1").arg(QString::fromLatin1(nome)), {x, y, 28, 4}, texto).font =
            kit::report::reportFont(8, true);
        cliente.addLabel(QStringLiteral("qr%1").arg(QString::fromLatin1(nome)), {x + 29, y, w, 4});
    }
    cliente.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    // The detail has no dataset of its own: its band carries the column headings, and the
    // sub-detail below it runs through itens_, one band for each item.
    auto& detalhe = QuickRep1.setDetail(nullptr, 6);
    Band& colunas = detalhe.band();
    colunas.addLabel("lbQtde", {0, 1, 20, 4}, "Qtde.:").font = kit::report::reportFont(8, true);
    colunas.addLabel("lbDescricao", {24, 1, 60, 4}, "Descrição:").font = kit::report::reportFont(8, true);
    colunas.addLabel("lbUnd", {172, 1, 18, 4}, "Und.:").font = kit::report::reportFont(8, true);
    Band& item = detalhe.addSubDetail(&itens_, 5.5).band();
    item.addLabel("qrQtde", {0, 0.5, 20, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addLabel("qrCodigo", {24, 0.5, 20, 4});
    item.addLabel("qrDescricao", {46, 0.5, 124, 4});
    item.addLabel("qrUnd", {172, 0.5, 18, 4});
    item.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(70);
    resumo.addLabel("lbEntrega", {0, 2, 40, 4}, "Data da Entrega:").font = kit::report::reportFont(9, true);
    resumo.addLabel("qrEntrega", {42, 2, 60, 4});
    int n = 0;
    // Makes two signature boxes, their labels numbered 1 and 2 through n. Each is 93 wide, so the
    // second one at x 97 leaves a gap of 4 and ends at 190, the full width.
    for (const auto& [titulo, x] : std::vector<std::pair<QString, double>>{{"Entregador:", 0},
                                                                           {"Responsável pela Obra", 97}}) {
        const QString s = QString::number(++n);
        resumo.addShape("shAssinatura" + s, {x, 8, 93, 22});
        resumo.addLabel("lbAssinatura" + s, {x + 2, 9, 80, 4}, titulo).font = kit::report::reportFont(9, true);
        resumo.addLabel("lbNomeAss" + s, {x + 2, 16, 88, 4}, "Nome:_________________________________________");
        resumo.addLabel("lbRgAss" + s, {x + 2, 23, 88, 4}, "RG/CPF:_______________________________________");
    }
    resumo.addLabel("lbObs", {0, 33, kLargura, 4},
                    "Obs.:_________________________________________________________________________________");
    resumo.addLabel("lbObs2", {0, 38, kLargura, 4},
                    "______________________________________________________________________________________");
    resumo.addMemo("qrTermos", {0, 44, kLargura, 24});
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.addLabel("qrRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Impedido_rm::QuickRep1BeforePrint()
{
    // The source is asked once for each printing, so all the bands show the same state of the
    // order.
    r_ = fonte_.romaneio();
    // Without this, a second printing from the same object would list the items twice.
    itens_.clear();
    for (const orders::ItemImpresso& i : r_.itens) {
        // The second description is added in brackets only when there is one: "PIA" with "POLIDA"
        // prints as "PIA ( POLIDA ) ".
        const QString descricao =
            i.descricao1.isEmpty() ? i.descricao : i.descricao + " ( " + i.descricao1 + " ) ";
        itens_.append({i.qtde, i.codProduto, descricao, i.um});
    }
}

void TF_Impedido_rm::QRBand1BeforePrint(Band& band, bool&)
{
    // With company type "1" the logo prints beside the name; otherwise the
    // name alone.
    const bool comLogo = data::sessao().campoEmpresa("TIPO") == QLatin1String("1");
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    // The picture is set in both cases, with no bytes when the logo is not wanted, so its content
    // follows the company type each time the band prints.
    printouts::carregaImagem(band.get<kit::report::Picture>("imLogo"), comLogo ? data::sessao().bytesEmpresa("LOGO") : QByteArray());
    band.label("lbNumero").text = "Romaneio de Entrega: " + orders::numeroImpresso(r_);
    band.label("qrData").text = r_.dataTexto;
}

void TF_Impedido_rm::QRBand3BeforePrint(Band& band, bool&)
{
    const bool arquiteto = !r_.arquiteto.isEmpty();
    // The names must be the same as in the constructor's list, because each value label is found
    // as "qr" plus the name.
    const std::vector<std::pair<const char*, QString>> valores = {
        {"Nome", orders::nomeDoCliente(r_)}, {"Endereco", r_.cliEndereco}, {"Bairro", r_.cliBairro},
        {"Cidade", r_.cliCidade},            {"Cpf", r_.cliCpf},           {"Rg", r_.cliRg},
        {"Telefone", r_.cliTelefone},        {"Celular", r_.cliCelular},   {"Fax", r_.cliFax},
        {"Cep", r_.cliCep},                  {"Uf", r_.cliUf},             {"Arquiteto", r_.arquiteto},
        {"ArqCelular", arquiteto ? r_.arqCelular : QString()},
        {"ArqTelefone", arquiteto ? r_.arqTelefone : QString()}};
    for (const auto& [nome, valor] : valores) band.label(QStringLiteral("qr%1").arg(QString::fromLatin1(nome))).text = valor;
}

void TF_Impedido_rm::QRSubDetail1BeforePrint(Band& band, bool&)
{
    // The values come from the row of itens_ that the sub-detail stands on; the description
    // already has its second part joined.
    band.label("qrQtde").text = kit::text::formatFloat("######,0.00", itens_.value("QTDE").toDouble());
    band.label("qrCodigo").text = itens_.value("COD_PRODUTO").toString();
    band.label("qrDescricao").text = itens_.value("DESCRICAO").toString();
    band.label("qrUnd").text = itens_.value("UM").toString();
}

void TF_Impedido_rm::QRBand5BeforePrint(Band& band, bool&)
{
    // Both branches set the caption as well as the value, because the band is used again: a later
    // printing of an order with no date must not keep the "Entregue em:" of an earlier one.
    if (r_.dtEntrega.isValid()) {
        band.label("lbEntrega").text = "Entregue em:";
        band.label("qrEntrega").text = kit::text::formatDate(r_.dtEntrega);
    } else {
        band.label("lbEntrega").text = "Data da Entrega:";
        band.label("qrEntrega").text = "_____/_____/__________";
    }
    band.get<kit::report::Memo>("qrTermos").text = r_.termos;
}

void TF_Impedido_rm::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrRodape").text = printouts::enderecoDaEmpresa();
}
