/*
 * Supplies the shared parts of the printouts: preview options, header, party, billing, summary and
 * footer bands, measure columns, and the reads behind them. The band builders work in two steps:
 * they place named labels first, then a beforePrint handler looks those names up and fills them
 * from the source. The handlers keep references to the source, so it has to outlive the report,
 * and changes made to it before printing still show. Labels are paired by name, "lb" for a caption
 * and "qr" for a value, which ties the layout code to the code that fills it. Single-character
 * switches in the document's controle string and its caixas flags decide what is hidden or
 * reworded. Leitura holds one transaction for the item, room and picture reads.
 */
#include "printouts/Moldura.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "printouts/Abre.h"
#include "sales/Itens.h"

using kit::db::Query;

namespace printouts {

// Fallback for textoNotas when the document has no text of its own. Each entry is one printed
// line, so a sentence runs over several entries and rewording one may mean breaking the lines
// again.
const QStringList kNotasPadrao = {
    QStringLiteral("*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade"),
    QStringLiteral("veios e ou manchas. Ao comparar preços com outras empresas, certifique-se de que"),
    QStringLiteral("estão constando os materiais com respectiva procedência, qualidade dos itens"),
    QStringLiteral("orçados, metragem quadrada, linear, espessura e tipo de acabamento."),
    QStringLiteral("*   Caso não haja condições para colocação à contratante deverá informar à"),
    QStringLiteral("contratada a nova data de instalação com no mínimo, 05 (cinco) dias de antecedência."),
};

// Positions count from 1, and only a capital V means on. A string shorter than the position reads
// as off: with "FFV", position 3 is on, while 4 and 0 are off. The bounds are tested first, so
// at() is not reached with a bad index.
bool ligado(const QString& controle, int pos)
{
    return pos >= 1 && controle.size() >= pos && controle.at(pos - 1) == QLatin1Char('V');
}

// The unit must be exactly "M2"; "m2" or a padded value does not count, nor does an area of zero.
bool imprimeArea(const QString& unidade, double area) { return unidade == QLatin1String("M2") && area > 0; }

// Pieces sold by length are turned into total length: 3 pieces of 2.5 give 7.5. A zero or negative
// length leaves the plain quantity, 3.
double metrosOuQuantidade(double qtde, double comprimento) { return comprimento > 0 ? qtde * comprimento : qtde; }

// A client record whose CPF is exactly 000.000.000-00 does not name the party; the name kept on
// the document does. An empty CPF still takes the client record's name.
QString nomeDaParte(const sales::DadosImpressao& d)
{
    return d.cliente.cpf == QLatin1String("000.000.000-00") ? d.nome : d.cliente.nome;
}

// Switch 25 prints the company address held with the seller instead of the session's company. The
// addCabecalhoDocumento and addBlocoParte bands are not affected by it.
QString linhaRodape(const sales::DadosImpressao& d)
{
    if (ligado(d.controle, 25)) {
        const auto& v = d.vendedor;
        return v.endEmp + " Bairro: " + v.bairroEmp + " - CEP: " + v.cepEmp + " - " + v.cidadeEmp +
               " - Fone: " + v.teleEmp;
    }
    return enderecoDaEmpresa();
}

QString enderecoDaEmpresa()
{
    const auto e = [](const char* c) { return data::sessao().campoEmpresa(QString::fromLatin1(c)); };
    return e("ENDERECO") + " - Fone: " + e("TELEFONE") + " CEP: " + e("CEP") + " - " + e("BAIRRO") + " - " +
           e("CIDADE") + "-" + e("ESTADO") + " - " + e("EMAIL");
}

// The document's own text replaces the standard notes entirely; the two are not merged.
QStringList textoNotas(const sales::DadosImpressao& d)
{
    if (!d.textoOrcamento.isEmpty()) {
        QString t = d.textoOrcamento;
        // Without this, text with Windows line ends would keep a stray carriage return at the end
        // of each split line. A final line break still yields a last empty line: "A\r\nB\r\n"
        // becomes "A", "B" and "".
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return t.split(QLatin1Char('\n'));
    }
    return kNotasPadrao;
}

// Counts calendar days from the movement date: 10 March with 15 days gives 25 March. An invalid
// date gives an empty text.
QString validade(const sales::DadosImpressao& d)
{
    return d.dataMovimento.isValid() ? kit::text::formatDate(d.dataMovimento.addDays(d.diasEntrega)) : QString();
}

kit::report::PreviewOptions opcoesPreview(const QString& titulo)
{
    kit::report::PreviewOptions o;
    o.caption = titulo;
    o.minimizeMaximizeButtons = false;
    return o;
}

// An empty result means the document has no number yet, which is how a blank or "0" is read.
// Otherwise the prefix follows the kind of document: " 152 " gives "Baixa 152" for an order and
// "Reserva 152" for a quote.
QString nomeDoPdf(const sales::DadosImpressao& d)
{
    const QString numero = d.numero.trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0")) return {};
    return (d.pedido ? QStringLiteral("Baixa ") : QStringLiteral("Reserva ")) + numero;
}

// Builds on the title-only overload, so the minimise and maximise buttons are off here too; a
// caller that wants them has to turn them on afterwards.
kit::report::PreviewOptions opcoesPreview(const QString& titulo, const sales::FonteDocumento& fonte)
{
    kit::report::PreviewOptions o = opcoesPreview(titulo);
    o.pdfFileName = nomeDoPdf(fonte.dadosImpressao());
    return o;
}

// A null source is valid: abre passes one when what it prints is not a document, and the preview
// then gets no PDF name.
kit::report::PreviewOptions opcoesDaPrevia(Previa previa, const QString& titulo, const sales::FonteDocumento* fonte)
{
    kit::report::PreviewOptions o;
    switch (previa) {
    // Returns before opcoesPreview is involved, so the button setting keeps the default of
    // PreviewOptions.
    case Previa::Simples: o.caption = titulo; return o;
    case Previa::SoTitulo: return opcoesPreview(titulo);
    case Previa::Documento:
    case Previa::DocumentoComBotoes: break;
    }
    o = fonte ? opcoesPreview(titulo, *fonte) : opcoesPreview(titulo);
    // Has to come after the options are built, because opcoesPreview has just switched these
    // buttons off.
    if (previa == Previa::DocumentoComBotoes) o.minimizeMaximizeButtons = true;
    return o;
}

// Creates the two elements that preencheCabecalhoEmpresa looks up by name, so a band must pass
// through here before it is filled there.
void addCabecalhoEmpresa(kit::report::Band& band, double x, double y)
{
    auto& logo = band.addPicture("QRImage1", {x, y, 32, 20});
    logo.stretch = false;
    band.addLabel("lbEmpresa", {x + 34, y + 2, 80, 6}).font = kit::report::reportFont(11, true);
}

// Switch 14 marks paper that already carries the company's heading: it hides the logo, the company
// name and the page footer text.
bool papelTimbrado(const sales::DadosImpressao& d) { return ligado(d.controle, 14); }

// Sets height, visibility and picture again at each call, in both directions, so a band printed
// once for headed paper returns to its normal look when the switch is off.
void preencheCabecalhoEmpresa(kit::report::Band& band, const sales::DadosImpressao& d, double altura)
{
    auto& logo = band.get<kit::report::Picture>("QRImage1");
    auto& nome = band.label("lbEmpresa");
    const bool timbrado = papelTimbrado(d);
    // Two different reasons hide the logo and name, but only headed paper also changes the band's
    // height. With semLogomarca alone the space stays, so the rest of the header does not move.
    const bool semLogo = timbrado || d.caixas.semLogomarca;
    band.setHeight(timbrado ? unidades(d.nvias) : altura);
    // A default-constructed QColor is invalid, which Qt uses for "no colour"; it is not black.
    band.background = QColor();
    nome.text = data::sessao().campoEmpresa("NOME");
    nome.visible = !semLogo;
    logo.visible = !semLogo;
    carregaImagem(logo, semLogo ? QByteArray() : data::sessao().bytesEmpresa("LOGO"));
}

// Clearing comes first so that empty bytes leave no picture, instead of the one loaded for an
// earlier record.
void carregaImagem(kit::report::Picture& picture, const QByteArray& bytes)
{
    picture.clear();
    if (!bytes.isEmpty()) picture.loadData(bytes);
}

QString tipoDoDocumento(const sales::DadosImpressao& d)
{
    return d.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
}

// ---------------------------------------------------------------------------
// The quote layouts

namespace {

using kit::report::Band;
using kit::report::SystemData;

constexpr double kLargura = kLarguraDocumento;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
const QColor kSombra(0xE8, 0xE8, 0xE8);

// A caption and its value beside it on one row.
struct Campo {
    // The stem of both label names: "Cpf" becomes lbCpf and qrCpf. It must match a name in
    // addBlocoParte's value table, or the value stays blank.
    const char* nome;
    double x;
    const char* rotulo;
    double largura;   // the value's
};

}  // namespace

// The value starts where the caption's width ends: at x 70 with a caption 26 wide, it begins at
// 96. The names built here are the ones the print handlers search for, so renaming a field means
// changing both sides.
void addCampo(Band& band, const QString& nome, double x, double y, const QString& rotulo, double larguraRotulo,
              double largura)
{
    band.addLabel("lb" + nome, {x, y, larguraRotulo, 4}, rotulo);
    band.addLabel("qr" + nome, {x + larguraRotulo, y, largura, 4});
}

// The value takes its row and height from the caption's rectangle, but xValor is measured from the
// band's edge, not from the caption.
void addCarimbo(Band& band, const QString& rotuloNome, const QString& rotulo, const QRectF& r, const QString& nome,
                SystemData::Kind tipo, double xValor, double larguraValor)
{
    band.addLabel(rotuloNome, r, rotulo);
    band.addSystemData(nome, {xValor, r.y(), larguraValor, r.height()}, tipo);
}

// Names are read as Latin-1 because they are plain identifiers; captions are read as UTF-8 because
// they may hold accents.
void addCampos(Band& band, const std::vector<CampoRotulado>& campos)
{
    for (const CampoRotulado& c : campos)
        addCampo(band, QString::fromLatin1(c.nome), c.x, c.y, QString::fromUtf8(c.rotulo), c.larguraRotulo, c.largura);
}

namespace {

// Positions allow for the caption width of 26 that addBlocoParte uses: Rg at x 70 has its value
// from 96 to 126, just short of Telefone at 130. The dots only pad the captions so that their
// colons line up.
std::vector<Campo> camposDaLinha(LinhaParte linha)
{
    switch (linha) {
    case LinhaParte::Nome: return {{"Nome", 0, "Nome do Cliente:", 160}};
    case LinhaParte::Identificacao:
        return {{"Cpf", 0, "CPF/CNPJ.........:", 40}, {"Rg", 70, "RG/Inscrição:", 30}, {"Telefone", 130, "Telefone:", 30}};
    case LinhaParte::EnderecoCliente: return {{"Endereco", 0, "Endereço..........:", 160}};
    case LinhaParte::ContatoCliente: return {{"Contato", 0, "Contato.............:", 60}, {"Email", 95, "E-mail:", 65}};
    case LinhaParte::Obra: return {{"Obra", 0, "Nome da Obra...:", 160}};
    case LinhaParte::ResponsavelObra:
        return {{"Resp", 0, "Resp. Obra........:", 60}, {"EmailObra", 95, "e-mail:", 65}};
    case LinhaParte::AosCuidados: return {{"AosCuidados", 0, "A/C de................:", 160}};
    case LinhaParte::EnderecoObra: return {{"EndObra", 0, "Endereço..........:", 160}};
    case LinhaParte::EnderecoObraComplemento:
        // Uses the same EndObra name as the plain address line, with a shorter value to make room
        // for the complement at 125. Both therefore print the same document field.
        return {{"EndObra", 0, "Endereço..........:", 90}, {"Comp", 125, "Comp.", 35}};
    case LinhaParte::LocalObra:
        return {{"Bairro", 0, "Bairro...............:", 40}, {"Cidade", 70, "Cidade:", 30}, {"Cep", 128, "CEP:", 15},
                {"Uf", 165, "UF:", 5}};
    case LinhaParte::TelefonesObra:
        return {{"TelObra", 0, "Telefone............:", 40}, {"Celular", 70, "Celular:", 30}, {"Fax", 128, "Fax:", 30}};
    }
    return {};
}

}  // namespace

// Adds work to a band without losing the handler it already has. The earlier handler is copied
// before being replaced and runs first, so extra can override what it set. Repeated calls stack up
// in the order they were made.
void depois(Band& band, std::function<void(Band&)> extra)
{
    auto antes = band.beforePrint;
    band.beforePrint = [antes, extra](Band& b, bool& p) {
        if (antes) antes(b, p);
        extra(b);
    };
}

// The source is captured by reference and read whenever the header prints. The top line's label is
// named after topo, so a layout that adjusts it must ask for lbDigitador or lbVendedor to match.
Band& addCabecalhoDocumento(kit::report::Report& report, const sales::FonteDocumento& fonte, LinhaTopo topo)
{
    constexpr double altura = kAlturaCabecalhoDocumento;
    Band& band = report.addPageHeader(altura);
    addCabecalhoEmpresa(band, 0, 5);
    const QString linhaTopo = topo == LinhaTopo::Digitador ? QStringLiteral("lbDigitador") : QStringLiteral("lbVendedor");
    band.addLabel(linhaTopo, {128, 0, 62, 4});
    band.addShape("shDocumento", {126, 4.5, 64, 27});
    band.addLabel("lbTipo", {128, 5, 60, 6}).font = kit::report::reportFont(12, true);
    band.addLabel("lbNumero", {128, 11.5, 60, 4});
    band.addLabel("lbValidade", {128, 15.5, 60, 4});
    band.addLabel("lbData", {128, 19.5, 12, 4}, "Data");
    band.addLabel("qrData", {140, 19.5, 22, 4});
    band.addSystemData("sdHora", {163, 19.5, 26, 4}, SystemData::Kind::Time, "Hora: ");
    band.addLabel("lbDtImp", {128, 23.5, 12, 4}, "Dt.Imp.");
    band.addSystemData("sdData", {140, 23.5, 22, 4}, SystemData::Kind::Date);
    band.addSystemData("sdPagina", {163, 23.5, 26, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    band.beforePrint = [&fonte, topo, linhaTopo](Band& b, bool&) {
        const sales::DadosImpressao& d = fonte.dadosImpressao();
        // The normal height is passed again because headed paper replaces it; this is what puts it
        // back.
        preencheCabecalhoEmpresa(b, d, altura);
        b.label(linhaTopo).text = topo == LinhaTopo::Digitador ? "Digitador: " + d.usuarioMovimento
                                                               : "Vendedor: " + d.vendedor.nome;
        b.label("lbTipo").text = tipoDoDocumento(d);
        b.label("lbNumero").text = "Numero.: " + d.numero;
        b.label("lbValidade").text = "Validade..: " + validade(d);
        b.label("qrData").text = d.dataTexto;
    };
    return band;
}

// Lines print in the order given, kPassoParte apart, starting at 1. The band does not grow with
// them, so altura must already have room for as many lines as the caller lists.
Band& addBlocoParte(kit::report::Report& report, const sales::FonteDocumento& fonte, double altura,
                    std::initializer_list<LinhaParte> linhas)
{
    Band& band = report.addTitle(altura);
    double y = 1;
    for (LinhaParte linha : linhas) {
        for (const Campo& c : camposDaLinha(linha))
            addCampo(band, QString::fromLatin1(c.nome), c.x, y, QString::fromUtf8(c.rotulo), 26, c.largura);
        y += kPassoParte;
    }
    band.beforePrint = [&fonte](Band& b, bool&) {
        const sales::DadosImpressao& d = fonte.dadosImpressao();
        const auto& k = d.cliente;
        // A null street number drops its comma as well: "Rua A, 12, Centro - Santos-SP" becomes
        // "Rua A, Centro - Santos-SP".
        const QString enderecoCliente =
            k.endereco + ", " + (k.numNulo ? QString() : k.num + ", ") + k.bairro + " - " + k.cidade + "-" + k.uf;
        // Lists the values for all the line kinds, whichever ones this block was built with.
        // Contact and address fields of the work come from the document, while Celular and Fax
        // come from the client record.
        const std::pair<const char*, QString> valores[] = {
            {"Nome", nomeDaParte(d)},     {"Cpf", k.cpf},           {"Rg", k.rg},
            {"Telefone", k.telefone},     {"Endereco", enderecoCliente}, {"Contato", k.contato},
            {"Email", k.email},           {"Obra", d.obra},         {"Resp", d.contato},
            {"EmailObra", d.engenheiro},  {"AosCuidados", d.contato}, {"EndObra", d.endereco},
            {"Comp", d.complemento},      {"Bairro", d.bairro},     {"Cidade", d.cidade},
            {"Cep", d.cep},               {"Uf", d.uf},             {"TelObra", d.telefone},
            {"Celular", k.celular},       {"Fax", k.fax},
        };
        // A field this layout did not ask for is not found; the cast of a null pointer is null
        // too, so it is skipped. That is why one table serves blocks with different lines.
        for (const auto& [nome, valor] : valores)
            if (auto* l = dynamic_cast<kit::report::Label*>(b.find(QStringLiteral("qr") + nome))) l->text = valor;
    };
    return band;
}

// The total is held by reference and read when the band prints, so the caller can keep adding to
// its own variable while the room's items go by. That variable has to live as long as the report;
// a temporary would not do.
Band& addTotalSala(kit::report::DataSection& detalhe, const sales::FonteDocumento& fonte, const double& total,
                   const QString& nome, const QString& rotulo)
{
    Band& band = detalhe.addSubDetail(nullptr, 6).band();
    band.addLabel("lb" + nome, {110, 1, 50, 4}, rotulo);
    band.addLabel("qr" + nome, {160, 1, 30, 4}).alignment = kDir;
    band.beforePrint = [&fonte, &total, nome](Band& b, bool&) {
        // The flag works in reverse: when valores is set, amounts are hidden, not shown.
        const bool valores = fonte.dadosImpressao().caixas.valores;
        b.label("qr" + nome).text = kit::text::formatFloat("##########,0.00", total);
        b.label("qr" + nome).visible = !valores;
        b.label("lb" + nome).visible = !valores;
    };
    return band;
}

// Lays out the closing band and fills it at print time. The options in r are used in both steps
// and are copied into the handler, so the caller may pass a temporary; the source is only
// referenced and must stay alive.
Band& addResumo(kit::report::Report& report, const sales::FonteDocumento& fonte, const Resumo& r)
{
    Band& band = report.addSummary(90);
    band.addMemo("qrNotas", {0, 2, 125, 26});
    const std::pair<const char*, QString> totais[] = {{"SubTotal", QStringLiteral("Sub-Total")},
                                                      {"Desconto", r.rotuloDesconto},
                                                      {"Ipi", r.rotuloIpi},
                                                      {"Total", QStringLiteral("Valor Total...........R$:")}};
    // The four rows fall at 2, 7, 12 and 17. The grey box below is placed by hand at 16.5 with
    // height 5 to surround the last one, so adding a row or changing the step means moving the
    // box.
    double y = 2;
    for (const auto& [n, t] : totais) {
        band.addLabel(QStringLiteral("lb") + n, {130, y, 35, 4}, t);
        band.addLabel(QStringLiteral("qr") + n, {165, y, 25, 4}).alignment = kDir;
        y += 5;
    }
    band.addShape("shTotal", {129, 16.5, 61, 5}).fill = QColor(0xE0, 0xE0, 0xE0);
    band.addLabel("lbPrevisao", {0, 30, 40, 4}, "Previsão de entrega:");
    band.addLabel("qrPrevisao", {0, 34, 40, 4});
    band.addLabel("qrCondPgto", {42, 30, 110, 4});
    if (r.peso) band.addLabel("lbPeso", {160, 30, 30, 4}, "Peso:");
    band.addShape("shObs", {0, 39.5, kLargura, 15});
    band.addMemo("qrObs", {1, 40, kLargura - 2, 14});
    band.addLabel("qrFrase", {0, 56, kLargura, 4});
    band.addLine("lnVendedor", {0, 72, 80, 72});
    band.addLabel("qrVendedor", {0, 66, 80, 4}).alignment = kCentro;
    band.addLabel("lbComercial", {0, 73, 80, 4}, "Departamento Comercial").alignment = kCentro;
    band.addLabel("lbEmailVend", {0, 78, 12, 4}, "E-Mail:");
    band.addLabel("qrEmailVend", {12, 78, 68, 4});
    band.addLabel("lbFoneVend", {0, 82, 12, 4}, "Fone:");
    band.addLabel("qrFoneVend", {12, 82, 68, 4});
    band.addLine("lnCliente", {110, 72, kLargura, 72});
    band.addLabel("qrCliente", {110, 73, 80, 4}).alignment = kCentro;

    band.beforePrint = [&fonte, r](Band& b, bool&) {
        const sales::DadosImpressao& d = fonte.dadosImpressao();
        const auto& c = d.caixas;
        const QString m = QStringLiteral("##########,0.00");
        b.label("qrSubTotal").text = kit::text::formatFloat(m, d.totalVendas);
        b.label("qrDesconto").text = kit::text::formatFloat(m, d.desconto);
        b.label("qrIpi").text = kit::text::formatFloat(m, d.ipi);
        b.label("qrTotal").text = kit::text::formatFloat(m, d.totalGeral);
        // Hiding the amounts hides the discount as well. With descontoSoComValor a discount of 0
        // also disappears, while without it the row prints as 0,00.
        const bool desconto = !c.valores && (!r.descontoSoComValor || d.desconto > 0);
        for (const char* n : {"SubTotal", "Total", "Desconto"}) {
            // Compares the characters with qstrcmp, since == on two const char pointers would
            // compare addresses.
            const bool visivel = qstrcmp(n, "Desconto") == 0 ? desconto : !c.valores;
            b.label(QStringLiteral("lb") + n).visible = visivel;
            b.label(QStringLiteral("qr") + n).visible = visivel;
        }
        // Follows the total's visibility, so that no empty grey box is left on the page.
        b.get<kit::report::Shape>("shTotal").visible = !c.valores;

        auto& notas = b.get<kit::report::Memo>("qrNotas");
        notas.setLines(textoNotas(d));
        notas.visible = !c.texto;
        // Switch 13 counts only for layouts that set prazoPelaChave13. Then the term prints as
        // typed, which suits a text such as "a combinar"; otherwise "30" becomes "30 Dias Úteis".
        const bool semDiasUteis = r.prazoPelaChave13 && ligado(d.controle, 13);
        b.label("qrPrevisao").text = semDiasUteis ? d.prazoEntrega : d.prazoEntrega + " Dias Úteis";
        b.label("qrCondPgto").text = d.textoCondPgto;
        // Longer remarks are cut at 500 characters, because the memo has a fixed height inside its
        // frame.
        b.get<kit::report::Memo>("qrObs").text = d.obs.left(500);
        b.label("qrFrase").text = d.frase;
        b.label("qrVendedor").text = d.vendedor.nome;
        b.label("qrEmailVend").text = d.vendedor.email;
        b.label("qrFoneVend").text = d.vendedor.celular;
        // Uses the same rule as the party block, so the name under the signature line agrees with
        // the one at the top.
        b.label("qrCliente").text = nomeDaParte(d);
    };
    return band;
}

// On headed paper the band keeps its height and only the text is hidden, so the space at the foot
// of the page stays reserved.
Band& addRodapeDocumento(kit::report::Report& report, const sales::FonteDocumento& fonte)
{
    Band& band = report.addPageFooter(6);
    band.addLabel("lbRodape", {0, 1, kLargura, 4}).alignment = kCentro;
    band.beforePrint = [&fonte](Band& b, bool&) {
        const sales::DadosImpressao& d = fonte.dadosImpressao();
        auto& rodape = b.label("lbRodape");
        rodape.visible = !papelTimbrado(d);
        rodape.text = linhaRodape(d);
    };
    return band;
}

// ---------------------------------------------------------------------------
// The companion sheets

void preencheCabecalhoFolha(Band& band, const sales::DadosImpressao& d)
{
    // Serves both addCabecalhoFolha and addCabecalhoRomaneio, so each of them has to create these
    // four labels under exactly these names.
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTipo").text = tipoDoDocumento(d);
    band.label("qrData").text = d.dataTexto;
    band.label("lbNumero").text = "Numero.: " + d.numero;
}

// The right-hand rows share a running y, so optional rows push the later ones down. With
// validadeEPagina the print date falls at 19 and the page number at 23; without it the print date
// moves up to 15. The altura in c has to cover the lowest row, which ends at 27 or at 19.
Band& addCabecalhoFolha(kit::report::Report& report, const sales::FonteDocumento& fonte, const Cabecalho& c)
{
    Band& band = report.addPageHeader(c.altura);
    if (c.logotipo) band.addPicture("QRImage1", {0, 1, 40, 24}).stretch = false;
    band.addLabel("lbEmpresa", {0, c.logotipo ? 2.0 : 1.0, 120, 6}).font = kit::report::reportFont(11, true);
    band.addLabel("lbTitulo", c.logotipo ? QRectF(45, 12, 80, 6) : QRectF(0, 9, 120, 6), c.titulo).font =
        kit::report::reportFont(12, true);
    band.addLabel("lbTipo", {128, 1, 62, 6}).font = kit::report::reportFont(12, true);
    double y = 7;
    band.addLabel("lbData", {128, y, 12, 4}, "Data");
    band.addLabel("qrData", {140, y, 50, 4});
    // The step is taken inside the rectangle, so the label lands on the new row: Data at 7, the
    // number at 11.
    band.addLabel("lbNumero", {128, y += 4, 62, 4});
    if (c.validadeEPagina) band.addLabel("lbValidade", {128, y += 4, 62, 4});
    y += 4;
    band.addLabel("lbDtImp", {128, y, 12, 4}, "Dt.Imp.");
    band.addSystemData("sdData", {140, y, 22, 4}, SystemData::Kind::Date);
    band.addLabel("lbHora", {163, y, 10, 4}, "Hora:");
    band.addSystemData("sdHora", {173, y, 17, 4}, SystemData::Kind::Time);
    if (c.validadeEPagina) band.addSystemData("sdPagina", {163, y + 4, 27, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    band.beforePrint = [&fonte](Band& b, bool&) { preencheCabecalhoFolha(b, fonte.dadosImpressao()); };
    return band;
}

// Uses the label names of the companion sheets so that preencheCabecalhoFolha can fill it, though
// the layout is its own. The frame ends at 24.5, inside the band's 26.
Band& addCabecalhoRomaneio(kit::report::Report& report, const sales::FonteDocumento& fonte)
{
    Band& band = report.addPageHeader(26);
    band.addLabel("lbEmpresa", {0, 1, 120, 7}).font = kit::report::reportFont(14, true);
    auto& titulo = band.addLabel("lbTitulo", {0, 11, 120, 6}, "Romaneio de Entrega");
    titulo.font = kit::report::reportFont(12, true);
    titulo.font.setItalic(true);
    band.addShape("shDocumento", {126, 0.5, 64, 24});
    band.addLabel("lbTipo", {128, 1, 60, 6}).font = kit::report::reportFont(12, true);
    band.addLabel("lbNumero", {128, 7.5, 60, 4});
    band.addLabel("lbData", {128, 12, 12, 4}, "Data");
    band.addLabel("qrData", {142, 12, 40, 4});
    band.addLabel("lbDtImp", {128, 16, 14, 4}, "Dt.Imp.");
    band.addSystemData("sdData", {142, 16, 40, 4}, SystemData::Kind::Date);
    band.addLabel("lbHora", {128, 20, 14, 4}, "Hora:");
    band.addSystemData("sdHora", {142, 20, 40, 4}, SystemData::Kind::Time);
    band.beforePrint = [&fonte](Band& b, bool&) { preencheCabecalhoFolha(b, fonte.dadosImpressao()); };
    return band;
}

// Only places the two signature lines. The seller's name in qrVendedor gets no text here, so the
// caller has to fill it; the band needs at least 5 units below y.
void addAssinaturasEntrega(Band& band, double y)
{
    band.addLine("lnVendedor", {5, y, 85, y});
    band.addLabel("qrVendedor", {5, y + 1, 80, 4}).alignment = kCentro;
    band.addLine("lnEntregador", {105, y, 185, y});
    band.addLabel("lbEntregador", {105, y + 1, 80, 4}, "ENTREGADOR").alignment = kCentro;
}

namespace {

// Serves as both the select list and the keys of the client map in leCobranca. A column that
// addBlocoCobranca prints but that is absent here would come out blank, since Cobranca::valor
// answers unknown columns with an empty text.
const QStringList kColunasCobranca = {"CLI_NOME",    "CLI_END_COB", "CLI_BAIRRO_COB", "CLI_CIDADE_COB",
                                      "CLI_CEP_COB", "CLI_UF_COB",  "CLI_CPF",        "CLI_RG",
                                      "CLI_TELEFONE", "CLI_CELULAR", "CLI_FAX",       "CLI_REFERENCIA"};

}  // namespace

// Keeps a reference to cobranca and reads it at print time, so it may be loaded after the band is
// built but must outlive the report.
Band& addBlocoCobranca(kit::report::Report& report, const Cobranca& cobranca, bool realce)
{
    Band& band = report.addTitle(38);
    if (realce) band.background = kSombra;
    auto campo = [&](const char* nome, double x, double y, const char* rotulo, double larguraRotulo, double largura) {
        addCampo(band, QString::fromLatin1(nome), x, y, QString::fromUtf8(rotulo), larguraRotulo, largura);
    };
    campo("Nome", 0, 1, "Nome do Cliente:", 30, 160);
    campo("Endereco", 0, 6, "Endereço..........:", 30, 160);
    campo("Bairro", 0, 11, "Bairro...............:", 30, 40);
    campo("Cidade", 72, 11, "Cidade:", 14, 40);
    campo("Cep", 128, 11, "CEP:", 9, 22);
    campo("Uf", 170, 11, "UF:", 7, 13);
    campo("Cpf", 0, 16, "CPF/CNPJ.........:", 30, 40);
    campo("Rg", 72, 16, "RG/Inscrição:", 24, 40);
    campo("Telefone", 0, 21, "Telefone............:", 30, 40);
    campo("Celular", 72, 21, "Celular:", 14, 40);
    campo("Fax", 128, 21, "Fax:", 9, 40);
    campo("Referencia", 0, 26, "Ponto de Referência:", 34, 156);
    // The architect's row, between rules when set off.
    const double y = realce ? 31.5 : 31;
    // When set off, the row sits at 31.5 and ends at 35.5, between the rules at 30.5 and 36.
    // Moving one of these three means checking the others.
    campo("Arquiteto", 0, y, "Arquiteto:", 30, 60);
    campo("CelArq", 92, y, "Celular:", 14, 30);
    campo("TelArq", 140, y, "Telefone:", 17, 33);
    if (realce) {
        band.addLine("lnArquiteto1", {0, 30.5, kLargura, 30.5});
        band.addLine("lnArquiteto2", {0, 36, kLargura, 36});
    }
    band.beforePrint = [&cobranca](Band& b, bool&) {
        const std::pair<const char*, const char*> valores[] = {
            {"Endereco", "CLI_END_COB"}, {"Bairro", "CLI_BAIRRO_COB"}, {"Cidade", "CLI_CIDADE_COB"},
            {"Cep", "CLI_CEP_COB"},      {"Uf", "CLI_UF_COB"},         {"Cpf", "CLI_CPF"},
            {"Rg", "CLI_RG"},            {"Telefone", "CLI_TELEFONE"}, {"Celular", "CLI_CELULAR"},
            {"Fax", "CLI_FAX"},          {"Referencia", "CLI_REFERENCIA"},
        };
        b.label("qrNome").text = cobranca.nome;
        for (const auto& [campo, coluna] : valores)
            b.label(QStringLiteral("qr") + campo).text = cobranca.valor(QString::fromLatin1(coluna));
        // Without an architect's name the phones are blanked too, so numbers never print without
        // an owner.
        const bool arquiteto = !cobranca.arquiteto.isEmpty();
        b.label("qrArquiteto").text = cobranca.arquiteto;
        b.label("qrCelArq").text = arquiteto ? cobranca.celularArquiteto : QString();
        b.label("qrTelArq").text = arquiteto ? cobranca.telefoneArquiteto : QString();
    };
    return band;
}

// The client and the architect are looked up independently: an unusable client number leaves the
// client's fields empty but still brings the architect's phones. Both reads run in the caller's
// transaction.
Cobranca leCobranca(kit::db::Transaction& tr, const QString& numeroCliente, const QString& arquiteto)
{
    Cobranca c;
    bool ok = false;
    // Blanks around the number are ignored. An empty or non-numeric text leaves ok false and the
    // query is skipped, rather than searching for client 0.
    const int numero = numeroCliente.trimmed().toInt(&ok);
    if (ok) {
        Query q(tr.database(), &tr);
        q.setSql("select " + kColunasCobranca.join(", ") + " from CLIENTES where CLI_NUMERO = :N");
        q.setParam("N", numero);
        q.open();
        // With no matching client the map stays empty, and the name taken from it below is empty
        // as well.
        if (!q.eof())
            for (const QString& coluna : kColunasCobranca) c.cliente[coluna] = q.fieldByName(coluna).asString();
    }
    c.nome = c.valor("CLI_NOME");
    c.arquiteto = arquiteto;
    const TelefonesArquiteto fones = telefonesDoArquiteto(tr, arquiteto);
    c.celularArquiteto = fones.celular;
    c.telefoneArquiteto = fones.telefone;
    return c;
}

// Searches with find because the method is const and must not insert; a missing column is reported
// as empty text, not as an error.
QString Cobranca::valor(const QString& coluna) const
{
    const auto it = cliente.find(coluna);
    return it == cliente.end() ? QString() : it->second;
}

// One place defines the columns for titles and cells, which keeps them aligned. With a description
// 80 wide, the unit starts at 102 and the length at 113; each measure gets (163 - 4 - 113) / 2 =
// 23, so the width column ends at 163, before the last one at 165. The description must stay below
// 126, or nothing is left for the measures.
kit::report::Column colunaMedidas(const ColunasMedidas& c, const QString& nome)
{
    // The measures share what the description leaves before the last column.
    const double und = 22 + c.larguraDescricao;
    const double comp = und + 11;
    const double medida = (163 - 4 - comp) / 2;
    const Qt::Alignment esq = Qt::AlignLeft | Qt::AlignTop;
    if (nome == QLatin1String("Qtde")) return {"", 0, 18, kDir};
    if (nome == QLatin1String("Descricao")) return {"", 20, c.larguraDescricao, esq};
    if (nome == QLatin1String("Und")) return {"", und, 10, esq};
    if (nome == QLatin1String("Comp")) return {"", comp, medida, kDir};
    if (nome == QLatin1String("X")) return {"", comp + medida, 4, kCentro};
    if (nome == QLatin1String("Larg")) return {"", comp + medida + 4, medida, kDir};
    // Any other name gets the last column, which lets each layout choose its own name for it
    // through c.ultima. A misspelt column name also lands here.
    return {"", 165, 25, kDir};
}

// The titles take their positions from colunaMedidas, as the cells do. The X between the measures
// has a column but no title.
void addSalaComTitulos(Band& band, const ColunasMedidas& c)
{
    band.addLabel("qrSala", {0, 1, kLargura, 5}).font = kit::report::reportFont(9, true);
    const std::pair<QString, QString> titulos[] = {{"Qtde", "Qtde.:"},       {"Descricao", "Descrição:"},
                                                   {"Und", "Und.:"},         {"Comp", c.comprimento},
                                                   {"Larg", c.largura},      {c.ultima, c.tituloUltima}};
    for (const auto& [nome, titulo] : titulos) band.addLabel("lb" + nome, colunaMedidas(c, nome), 7, titulo);
}

// Cells are created empty for the layout to fill by name; only X holds fixed text, its own name,
// as the sign between length and width.
void addCelulasMedidas(Band& band, const ColunasMedidas& c)
{
    for (const QString& nome : {QStringLiteral("Qtde"), QStringLiteral("Descricao"), QStringLiteral("Und"),
                                QStringLiteral("Comp"), QStringLiteral("X"), QStringLiteral("Larg"), c.ultima})
        band.addLabel("qr" + nome, colunaMedidas(c, nome), 0.5, nome == QLatin1String("X") ? nome : QString());
}

// ---------------------------------------------------------------------------

Leitura::Leitura() : tr_(&DM->IBDatabase1)
{
    // The transaction is tied to the database of DM, so DM has to exist before a Leitura is built.
    // The parameters are set here, ahead of the first read that uses it.
    tr_.setParams(data::parametrosTransacao());
}

std::vector<sales::ItemTrabalho> Leitura::itens(int usuario) { return sales::itensDoUsuario(tr_, usuario); }

std::vector<sales::LinhaComposta> Leitura::linhasImpressao(int usuario)
{
    auto linhas = sales::leLinhas(tr_, sales::Tabela::Impressao, usuario);
    // Brings the lines of one room together, as printing room by room needs. The sort is stable so
    // that lines keep their read order within a room: rooms B, A, B become A, then the two B lines
    // in their first order.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const sales::LinhaComposta& a, const sales::LinhaComposta& b) { return a.ambiente < b.ambiente; });
    return linhas;
}

QStringList Leitura::salas(int usuario) { return sales::leSalas(tr_, usuario); }

// Clears the target first, so calling it again replaces the rooms instead of repeating them. Each
// room becomes a row with a single value.
void Leitura::salas(int usuario, kit::report::MemoryDataset& destino)
{
    destino.clear();
    for (const QString& s : salas(usuario)) destino.append({s});
}

// Reads the client's main postal code, not the billing one that leCobranca loads. A number that
// cannot be read and a client that is not found both give an empty text.
QString cepDoCliente(kit::db::Transaction& tr, const QString& numero)
{
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok) return {};
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select CLI_CEP from CLIENTES where CLI_NUMERO = :N");
    q.setParam("N", n);
    q.open();
    return q.eof() ? QString() : q.fieldByName("CLI_CEP").asString();
}

// Finds the architect by name, because the caller has no code to give. If several share the name,
// the one with the lowest CODIGO is used; no name or no match gives empty phones.
TelefonesArquiteto telefonesDoArquiteto(kit::db::Transaction& tr, const QString& nome)
{
    if (nome.isEmpty()) return {};
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select CELULAR, TELEFONE from ARQUITETO where DESCRICAO = :D order by CODIGO");
    // Only the first 40 characters are compared, so a longer name finds a record stored with just
    // those 40.
    q.setParam("D", nome.left(40));
    q.open();
    if (q.eof()) return {};
    return {q.fieldByName("CELULAR").asString(), q.fieldByName("TELEFONE").asString()};
}

// Keeps each picture by product code, so a product repeated in the document is read once. A
// picture changed in the database is not noticed while this Leitura lives.
QByteArray Leitura::imagemDoProduto(const QString& codigo)
{
    const auto c = sales::codigoDeProduto(codigo);
    if (!c) return {};
    auto it = imagens_.find(*c);
    if (it != imagens_.end()) return it->second;
    Query q(tr_.database(), &tr_);
    q.setSql("select IMAGEM from PRODUTOS where CODIGO = :C");
    q.setParam("C", *c);
    q.open();
    QByteArray bytes = q.eof() ? QByteArray() : q.fieldByName("IMAGEM").asBytes();
    // An empty result is stored as well, so a product without a picture or without a record is not
    // queried again for each of its lines.
    imagens_[*c] = bytes;
    return bytes;
}

}  // namespace printouts
