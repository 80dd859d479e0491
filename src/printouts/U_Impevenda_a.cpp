/*
 * Prints a sale in one of two layouts that share the same code: one flat list, or a section per
 * room. QuickRep1BeforePrint must run first: it opens leitura_, copies the lines into dados_ and
 * fills the data sets, and the band methods rely on these. Each heading clears subtotal_, each
 * line adds to subtotal_ and in the flat layout to peso_, and the subtotal and summary bands print
 * the results. porSala_ is fixed at construction and decides which labels exist, so the band
 * methods test it before they ask for a room-only label.
 */
#include "printouts/U_Impevenda_a.h"

#include "forms/Impresso.h"
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/text/Text.h"

#include <QWidget>

#include <algorithm>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

const QStringList TF_Impevenda_a::kAviso = {
    QStringLiteral("*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade, veios e "
                   "manchas."),
    QStringLiteral("Ao comparar preços com outras empresas, certifique-se de que os orçamentos informam os materiais"),
    QStringLiteral("com a sua procedência, a qualidade dos itens, as medidas quadradas e lineares, a espessura e o"),
    QStringLiteral("tipo de acabamento."),
};

const QString TF_Impevenda_a::kAceite =
    QStringLiteral("Declaro estar de acordo com os itens, valores, prazos e condições de pagamento desta confirmação.");

namespace {

constexpr double kLargura = 190;
const QString kSubTotal = QStringLiteral("Sub Total..........:");

// A quotient, or nothing when the divisor is not positive: nothing divides
// by zero and no cell shows an infinite or negative price.
std::optional<double> divide(double a, double b)
{
    // A negative divisor is refused as well as zero, so the price cell is left blank in both
    // cases.
    if (b <= 0) return std::nullopt;
    return a / b;
}

}  // namespace

// The room layout differs in paper, in column set and in the data set behind the section.
// "qrSala", "lbComp", "lbLarg", "qrComp", "lbX" and "qrLarg" are created for it alone, and asking
// for them in the flat layout would look for labels that are not there.
TF_Impevenda_a::TF_Impevenda_a(QWidget* owner, const sales::FonteDocumento& fonte, bool porSala)
    : QObject(owner), fonte_(fonte), porSala_(porSala)
{
    QuickRep1.title = QStringLiteral("Confirmação de Venda");
    QuickRep1.page().paper = porSala ? kit::report::PageSetup::letter() : kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report& r) { QuickRep1BeforePrint(r); };

    // Heading.
    Band& cab = QuickRep1.addPageHeader(26);
    printouts::addCabecalhoEmpresa(cab, 0, 0);
    cab.addLabel("lbDigitador", {0, 20, 80, 4});
    cab.addLabel("lbTipo", {126, 0, 64, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbDataCap", {126, 6, 12, 4}, "Data");
    cab.addLabel("qrData", {138, 6, 40, 4});
    cab.addLabel("lbNumero", {126, 10, 64, 4});
    cab.addLabel("lbContrato", {126, 14, 64, 4});
    cab.addLabel("lbSite", {126, 18, 64, 4});
    printouts::addCarimbo(cab, "lbDtImp", "Dt.Imp.", {80, 20, 12, 4}, "sdData", SystemData::Kind::Date, 92, 22);
    printouts::addCarimbo(cab, "lbHora", "Hora:", {126, 22, 10, 4}, "sdHora", SystemData::Kind::Time, 136, 20);
    printouts::addCarimbo(cab, "lbPag", "Pag.:", {160, 22, 10, 4}, "sdPag", SystemData::Kind::PageNumber, 170, 20);
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // Party, work site and architect.
    Band& titulo = QuickRep1.addTitle(47);
    // Each name here yields a caption "lb" plus name and a value "qr" plus name;
    // QRBand3BeforePrint fills and hides them by those names.
    printouts::addCampos(titulo, {
        {"Nome", 0, 1, "Nome do Cliente:", 30, 160}, {"Endereco", 0, 5, "Endereço..........:", 30, 160},
        {"Bairro", 0, 9, "Bairro...............:", 30, 40}, {"Cidade", 72, 9, "Cidade:", 14, 50},
        {"Cep", 138, 9, "CEP:", 9, 22}, {"Uf", 172, 9, "UF:", 7, 10},
        {"Cpf", 0, 13, "CPF/CNPJ.........:", 30, 40}, {"Rg", 72, 13, "RG/Inscrição:", 24, 50},
        {"Telefone", 0, 17, "Telefone............:", 30, 30}, {"Celular", 72, 17, "Celular:", 14, 30},
        {"Fax", 138, 17, "Fax:", 9, 30}, {"Obra", 0, 22, "Nome da Obra...:", 30, 160},
        {"EndObra", 0, 26, "Endereço..........:", 30, 160}, {"BairroObra", 0, 30, "Bairro...............:", 30, 40},
        {"CidadeObra", 72, 30, "Cidade:", 14, 50}, {"CepObra", 138, 30, "CEP:", 9, 22},
        {"UfObra", 172, 30, "UF:", 7, 10}, {"Arquiteto", 0, 35, "Arquiteto:", 30, 60},
        {"CelArq", 92, 35, "Celular:", 14, 30}, {"TelArq", 138, 35, "Telefone:", 16, 30},
    });
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    // Column headings: once, or once per room.
    kit::report::DataSection& detalhe = QuickRep1.setDetail(porSala ? &salas_ : nullptr, porSala ? 10 : 5);
    Band& cols = detalhe.band();
    // The room's name takes the top 5 of the band, so the headings move down by that much.
    const double y0 = porSala ? 5 : 0;
    if (porSala) cols.addLabel("qrSala", {0, 0, 120, 5}).font = kit::report::reportFont(9, true);
    cols.addLabel("lbQtde", {0, y0, 18, 4}, "Qtde");
    cols.addLabel("lbDescricao", {20, y0, 40, 4}, "Descrição:");
    cols.addLabel("lbModelo", {86, y0, 16, 4}, "Modelo:");
    if (porSala) {
        cols.addLabel("lbComp", {104, y0, 14, 4}, "Comp.:");
        cols.addLabel("lbLarg", {122, y0, 14, 4}, "Larg.:");
    }
    cols.addLabel("lbUnd", {138, y0, 10, 4}, "Und.:");
    cols.addLabel("lbVlUnit", {148, y0, 20, 4}, "Vlr.Unit.");
    cols.addLabel("lbVlTotal", {170, y0, 20, 4}, "Vl. Total");
    cols.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&linhas_, 5).band();
    linha.addLabel("qrQtde", {0, 0, 18, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    // Lies exactly over the quantity cell. The line method shows at most one of the two, and both
    // at once would print on top of each other.
    linha.addLabel("qrM2", {0, 0, 18, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrDescricao", {20, 0, porSala ? 64.0 : 84.0, 4});
    linha.addPicture("imModelo", {86, 0, 16, 9});
    if (porSala) {
        linha.addLabel("qrComp", {102, 0, 16, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
        linha.addLabel("lbX", {118, 0, 4, 4}, "X");
        linha.addLabel("qrLarg", {120, 0, 16, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    }
    linha.addLabel("qrUnd", {138, 0, 10, 4});
    linha.addLabel("qrVlUnit", {148, 0, 20, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrVlTotal", {170, 0, 20, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    // Placed after the line section so that it prints once the lines above it have been added up.
    Band& sub = detalhe.addSubDetail(nullptr, 6).band();
    sub.addLabel("lbSubTotal", {120, 1, 40, 4}, kSubTotal);
    sub.addLabel("qrSubTotal", {160, 1, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    sub.beforePrint = [this](Band& b, bool& p) { QRSubDetail2BeforePrint(b, p); };

    // Totals, payment, instalments, texts and signatures.
    Band& resumo = QuickRep1.addSummary(112);
    // Creates the caption and value pair that QRBand5BeforePrint later finds by the same name.
    auto valor = [&](const QString& nome, double y, const QString& rotulo) {
        resumo.addLabel("lb" + nome, {120, y, 42, 4}, rotulo);
        resumo.addLabel("qr" + nome, {162, y, 28, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    };
    resumo.addShape("shTotal", {119, 1, 71, 18});
    valor("SubTot", 2, "Sub-Total");
    valor("Desconto", 6, "(-)Desconto..................:");
    valor("Ipi", 10, "(+)IPI...........................:");
    valor("Total", 14, "Valor Total..............:");
    resumo.addLabel("lbPrevEntrega", {0, 2, 30, 4}, "Prev. Entrega");
    resumo.addLabel("qrPrevEntrega", {0, 6, 60, 4});
    resumo.addLabel("lbPeso", {62, 2, 12, 4}, "Peso:");
    resumo.addLabel("qrPeso", {74, 2, 40, 4});
    resumo.addLabel("lbForma", {0, 21, 22, 4}, "Forma  Pgto:");
    resumo.addLabel("qrForma", {22, 21, 70, 4});
    resumo.addLabel("lbEntrada", {120, 21, 20, 4}, "Entrada:");
    resumo.addLabel("qrEntrada", {140, 21, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    // Fills the left column first and then the right, six to a column. Slot 8, for example, goes
    // to x 96 and y 26 + (7 % 6) * 4 = 30.
    for (int i = 1; i <= kSlots; ++i) {
        const double x = i <= 6 ? 0 : 96;
        const double y = 26 + ((i - 1) % 6) * 4;
        resumo.addLabel(QStringLiteral("QN%1").arg(i), {x, y, 30, 4});
        resumo.addLabel(QStringLiteral("QVC%1").arg(i), {x + 32, y, 24, 4});
        resumo.addLabel(QStringLiteral("QV%1").arg(i), {x + 58, y, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    }
    resumo.addLabel("lbObs", {0, 51, 12, 4}, "Obs.:");
    auto& obs = resumo.addLabel("qrObs", {12, 51, 178, 8});
    obs.wordWrap = true;
    obs.autoStretch = true;
    // Starts with the default notice; the report start puts the depot's own text in its place when
    // there is one.
    resumo.addMemo("QRRichText1", {0, 60, kLargura, 20}, kAviso);
    auto& aceite = resumo.addLabel("lbAceite", {0, 82, kLargura, 4}, kAceite);
    aceite.wordWrap = true;
    resumo.addLine("lnVendedor", {0, 96, 80, 96});
    resumo.addLabel("qrVendedor", {0, 97, 80, 4});
    resumo.addLine("lnCliente", {110, 96, kLargura, 96});
    resumo.addLabel("qrCliente", {110, 97, 80, 4});
    resumo.addLabel("lbEmail", {0, 101, 14, 4}, "E-Mail:");
    resumo.addLabel("qrEmail", {14, 101, 66, 4});
    resumo.addLabel("lbFone", {0, 105, 10, 4}, "Fone:");
    resumo.addLabel("qrFone", {10, 105, 60, 4});
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.addLabel("lbRodape", {0, 1, kLargura, 4});
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

// When several variant options are on, the lowest number wins; with none on, the result is 1.
int TF_Impevenda_a::variante() const
{
    const auto& c = fonte_.dadosImpressao().caixas;
    if (c.variante2) return 2;
    if (c.variante3) return 3;
    if (c.variante4) return 4;
    return 1;
}

// Looks a product up once per run and keeps the answer, including a miss, so a repeated unknown
// code costs no second query. The reference returned points into the cache, which the next report
// start clears, so it must not be kept beyond the line in hand.
const TF_Impevenda_a::Produto& TF_Impevenda_a::produto(const QString& codigo)
{
    auto it = produtos_.find(codigo);
    if (it != produtos_.end()) return it->second;
    Produto p;
    // A code that cannot be turned into a product number is not queried; the entry stays with
    // existe unset.
    if (const auto c = sales::codigoDeProduto(codigo); c && leitura_) {
        kit::db::Query q(leitura_->tr().database(), &leitura_->tr());
        q.setSql("select LINHA, PESO from PRODUTOS where CODIGO = :C");
        q.setParam("C", *c);
        q.open();
        if (!q.eof()) {
            p.existe = true;
            p.linha = q.fieldByName("LINHA").asString();
            p.peso = q.fieldByName("PESO").asDouble();
        }
    }
    return produtos_[codigo] = p;
}

// Prepares everything the bands read, in a fixed order: the reader first, since the rows, the
// texts and the later product and payment lookups go through its transaction. It is a member and
// not a local because the line and summary bands still need it after this method returns.
void TF_Impevenda_a::QuickRep1BeforePrint(kit::report::Report&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    // Every run reads the rows afresh and starts its figures from zero.
    leitura_ = std::make_unique<printouts::Leitura>();
    // Emptied so that a product changed since the last run is read again.
    produtos_.clear();
    subtotal_ = 0;
    peso_ = 0;
    // The lines set this while they print, and the summary reads it.
    prevEntrega_ = false;

    dados_.clear();
    salas_.clear();
    linhas_.clear();
    const int v = variante();
    if (v == 3 || v == 4) {
        // Variants 3 and 4 take the print lines, which bring the text HIST_MOD3. The values are
        // matched to the fields of Linha by position, so the order here and in the branch below
        // must be the same.
        for (const auto& l : leitura_->linhasImpressao(d.usuario))
            dados_.push_back({l.codProduto, l.descricao, l.descricao1, l.histMod3, l.um, l.un, l.linha, l.ambiente,
                              l.qtde, l.qtdeM2, l.totalVista, l.comprimento, l.largura});
    } else {
        // The items have no HIST_MOD3, so it is left empty; variant 4 is the one that prints it
        // and never comes through here.
        for (const auto& i : leitura_->itens(d.usuario))
            dados_.push_back({i.codProduto, i.descricao, i.descricao1, QString(), i.um, i.un, i.linha, i.ambiente,
                              i.qtde, i.qtdeM2, i.totalVista, i.comprimento, i.largura});
    }
    if (porSala_) {
        // Every room that has a line, in the order the rooms are listed,
        // then any room a line names that the list lacks.
        QStringList nomes = leitura_->salas(d.usuario);
        // Appending while checking keeps each extra room to a single entry. With rooms A and B
        // listed and lines in A and C, the names become A, B, C and the sections printed are A and
        // C.
        for (const Linha& l : dados_)
            if (!nomes.contains(l.ambiente)) nomes << l.ambiente;
        for (const QString& n : nomes)
            if (std::any_of(dados_.begin(), dados_.end(), [&](const Linha& l) { return l.ambiente == n; }))
                salas_.append({n});
        // From here on the line section shows the rows whose AMBIENTE equals the current room's
        // NOME.
        linhas_.setMaster(&salas_, "NOME", "AMBIENTE");
    } else {
        // One list of every line, whatever room it belongs to.
        linhas_.setMaster(nullptr, {}, {});
    }
    // The data set carries just the index into dados_ and the room to link by; the line method
    // fetches the rest by that index. dados_ must therefore not be reordered or shortened once
    // these rows exist.
    for (int i = 0; i < static_cast<int>(dados_.size()); ++i) linhas_.append({i, dados_[i].ambiente});

    QuickRep1.item<kit::report::Picture>("imModelo").visible = c.imagemPadrao;
    // The picture is 9 high, so lines that carry one need the taller band.
    QuickRep1.detail()->subDetails().at(0)->band().setHeight(c.imagemPadrao ? 10 : 5);
    // The client's postcode by the requester's number, and the architect's
    // telephones by the name the window shows.
    cepCliente_ = printouts::cepDoCliente(leitura_->tr(), d.codigoSolicitante);
    // Fetched once per run and kept, so the title band has no query to make.
    const printouts::TelefonesArquiteto fones = printouts::telefonesDoArquiteto(leitura_->tr(), fonte_.documento().cabecalho.arquiteto);
    celularArquiteto_ = fones.celular;
    telefoneArquiteto_ = fones.telefone;

    // The depot's order text, when it keeps one, replaces the notice.
    QString pedido;
    {
        kit::db::Query t(leitura_->tr().database(), &leitura_->tr());
        // Just the first row by CODIGO is used; later rows are ignored.
        t.setSql("select PEDIDO from TEXTOS order by CODIGO");
        t.open();
        if (!t.eof()) pedido = t.fieldByName("PEDIDO").asString();
    }
    auto& texto = QuickRep1.item<kit::report::Memo>("QRRichText1");
    // A text of nothing but blanks counts as none and leaves the default notice.
    texto.setLines(pedido.trimmed().isEmpty() ? kAviso : pedido.split(QLatin1Char('\n')));
    // The option that hides the text works in the flat layout; by room the text prints regardless.
    texto.visible = porSala_ || !c.texto;
}

void TF_Impevenda_a::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::preencheCabecalhoEmpresa(band, d, 26);
    band.label("lbDigitador").text = "Digitador: " + d.usuarioMovimento;
    // Switch 32 makes an order print as a quote, with asterisks that tell it from a real one.
    band.label("lbTipo").text = !d.pedido ? QStringLiteral("ORÇAMENTO")
                                : printouts::ligado(d.controle, 32) ? QStringLiteral("*ORÇAMENTO*")
                                                                    : QStringLiteral("PEDIDO");
    band.label("qrData").text = d.dataTexto;
    band.label("lbNumero").text = "Numero.: " + d.numero;
    // A contract number of zero leaves the caption with nothing after it.
    band.label("lbContrato").text =
        "Contrato.: " + (fonte_.documento().cabecalho.contrato ? QString::number(fonte_.documento().cabecalho.contrato)
                                                               : QString());
    band.label("lbSite").text = data::sessao().campoEmpresa("SITE");
}

void TF_Impevenda_a::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& cli = d.cliente;
    impresso::preenche(band, {
        {"qrNome", cli.nome},
        {"qrEndereco", cli.endereco + (cli.numNulo ? QString() : ", " + cli.num)},
        {"qrBairro", cli.bairro},
        {"qrCidade", cli.cidade},
        {"qrCep", cepCliente_},
        {"qrUf", cli.uf},
        {"qrCpf", cli.cpf},
        {"qrRg", cli.rg},
        {"qrTelefone", cli.telefone},
        {"qrCelular", cli.celular},
        {"qrFax", cli.fax},
        {"qrObra", d.obra},
        {"qrEndObra", d.endereco + (d.complemento.isEmpty() ? QString() : ", Compl.: " + d.complemento)},
        {"qrBairroObra", d.bairro},
        {"qrCidadeObra", d.cidade},
        {"qrCepObra", d.cep},
        {"qrUfObra", d.uf},
    });
    const QString arquiteto = fonte_.documento().cabecalho.arquiteto;
    band.label("qrArquiteto").text = arquiteto;
    // The telephones only beside an architect's name.
    band.label("qrCelArq").text = arquiteto.isEmpty() ? QString() : celularArquiteto_;
    band.label("qrTelArq").text = arquiteto.isEmpty() ? QString() : telefoneArquiteto_;

    const bool semObra = printouts::ligado(d.controle, 30);
    // The client's rows end at 21 and the work site starts at 22, so the short height cuts exactly
    // between the two. The labels below must be hidden too, or they would lie outside the band.
    band.setHeight(semObra ? 21 : 47);
    for (const char* n : {"Obra", "EndObra", "BairroObra", "CidadeObra", "CepObra", "UfObra", "Arquiteto", "CelArq",
                          "TelArq"}) {
        band.label(QStringLiteral("lb") + n).visible = !semObra;
        band.label(QStringLiteral("qr") + n).visible = !semObra;
    }
}

// Besides choosing the headings, this is where a subtotal begins: once per room, or once for the
// whole flat list.
void TF_Impevenda_a::QRBand4BeforePrint(Band& band, bool&)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    subtotal_ = 0;
    band.label("lbUnd").visible = !c.unidade;
    band.label("lbModelo").visible = c.imagemPadrao;
    band.label("lbQtde").visible = !c.quantidades;
    if (porSala_) {
        band.label("qrSala").text = salas_.value("NOME").toString();
        // By room, valorUnitario also governs the line total; the flat layout has a separate
        // option, totalPorItem, for it.
        band.label("lbVlTotal").visible = !c.valorUnitario;
        band.label("lbComp").visible = !c.medidas;
        band.label("lbLarg").visible = !c.medidas;
        band.label("lbVlUnit").visible = true;
    } else {
        band.label("lbVlTotal").visible = !c.totalPorItem;
        band.label("lbVlUnit").visible = !c.valorUnitario;
    }
}

// Formats one line and also feeds the running figures, so it has to run exactly once per printed
// line. It starts from base values for quantity, unit and price, lets the variant rules replace
// them, and settles visibility last, when the final unit is known.
void TF_Impevenda_a::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    const Linha& l = dados_.at(linhas_.value("I").toInt());
    const int v = variante();

    QString qtde = formatFloat("######,0.00", l.qtde);

    const bool subLinha = l.descricao.startsWith(QLatin1Char('.'));
    QString corpo = v == 4 ? l.histMod3 : l.descricao + " - " + l.descricao1;
    // The dot and the character after it are dropped and the rest is cut to 60, so ". Furo" prints
    // as "Furo" behind five blanks. Outside variant 4 a sub-line also loses the second
    // description.
    if (subLinha) corpo = (v == 4 ? l.histMod3 : l.descricao).mid(2, 60);
    auto& desc = band.label("qrDescricao");
    // The product code is put in front in the flat layout alone, and after the indent of a
    // sub-line.
    const QString codigo = !porSala_ && c.codigo ? l.codProduto + QStringLiteral(" - ") : QString();
    desc.text = (subLinha ? QStringLiteral("     ") : QString()) + codigo + corpo;
    desc.font = kit::report::reportFont(subLinha ? 6 : 8);

    auto& imagem = band.get<kit::report::Picture>("imModelo");
    imagem.visible = c.imagemPadrao;
    const Produto& p = produto(l.codProduto);
    // Only products of LINHA "1" weigh in, and a code not found adds nothing. Three pieces of 12.5
    // add 37.5. The room layout hides the weight, so nothing is gathered there.
    if (!porSala_ && p.existe && p.linha == "1") peso_ += l.qtde * p.peso;
    // The image is read only when it will print, which saves a lookup on each line otherwise.
    if (c.imagemPadrao) printouts::carregaImagem(imagem, leitura_->imagemDoProduto(l.codProduto));

    QString und = l.um;
    const QString m2 = formatFloat("#########,0.00", l.qtdeM2);
    auto preco = [](std::optional<double> x, const char* mascara) {
        return x ? formatFloat(mascara, *x) : QString();
    };
    // The base price divides by area for LINHA "1" and by quantity for the rest, with three
    // decimals: a total of 300 over 2.5 square metres gives 120.000. Without an area such a line
    // has a blank price.
    QString unit = preco(divide(l.totalVista, l.linha == "1" ? l.qtdeM2 : l.qtde), "#######,0.000");
    // Added whatever the options hide, so the subtotal matches the lines and not the visible
    // cells.
    subtotal_ += l.totalVista;

    const bool porMetro3e4 = v == 3 || v == 4;
    // In variant 2 the rules below reach only lines of LINHA "1"; others keep the base unit,
    // quantity and price. The other three variants apply them to all lines.
    if (v == 1 || porMetro3e4 || (v == 2 && l.linha == "1")) {
        und = l.un.isEmpty() ? l.um : l.un;
        // Priced by the piece even for LINHA "1": a total of 300 for 4 pieces gives 75.00.
        if (l.un == "PC" || l.un == "UN") {
            unit = preco(divide(l.totalVista, l.qtde), "#########,0.00");
        } else if (l.un == "ML" || (porMetro3e4 && l.un == "M2")) {
            if (l.comprimento > 0) {
                // Quantity and price must use the same product so that they multiply back to the
                // total. Two pieces of 3 metres print 6.00, and a total of 300 then gives 50.00 a
                // metre. Without a length the line falls back to the piece, and the quantity set
                // earlier stays.
                qtde = formatFloat("#########,0.00", l.qtde * l.comprimento);
                unit = preco(divide(l.totalVista, l.qtde * l.comprimento), "#########,0.00");
            } else {
                unit = preco(divide(l.totalVista, l.qtde), "#########,0.00");
            }
        }
        if (porMetro3e4) prevEntrega_ = l.un == "M2" || l.um == "M2";
    }

    impresso::preenche(band, {
        {"qrUnd", und},
        {"qrQtde", qtde},
        {"qrM2", m2},
        {"qrVlUnit", unit},
        {"qrVlTotal", formatFloat("#########,0.00", l.totalVista)},
    });
    // One of the two cells: the area of a line in square metres that has
    // one, otherwise the quantity.
    const bool emM2 = printouts::imprimeArea(und, l.qtdeM2);
    // The choice is made from the unit after the variant rules, since these may have replaced UM
    // with UN.
    band.label("qrM2").visible = emM2;
    band.label("qrQtde").visible = !emM2;

    if (porSala_) {
        band.label("qrUnd").visible = !c.unidade;
        band.label("qrVlUnit").visible = !c.valorUnitario;
        band.label("qrVlTotal").visible = !c.valorUnitario;
        // Comes after the choice between the two cells, because that choice has just turned one of
        // them on.
        if (c.quantidades) {
            band.label("qrM2").visible = false;
            band.label("qrQtde").visible = false;
        }
        bool medidas = !c.medidas;
        // Variants 3 and 4 print measures for lines in square metres, in either unit field; the
        // others go by LINHA, compared as text, up to "1".
        if (porMetro3e4)
            medidas = medidas && (l.un == "M2" || l.um == "M2");
        else
            medidas = medidas && !(l.linha > QStringLiteral("1"));
        // A size of exactly 1 by 1 is treated as no size and prints no measures.
        if (l.comprimento == 1 && l.largura == 1) medidas = false;
        band.label("qrComp").text = formatFloat("#######,0.000", l.comprimento);
        band.label("qrLarg").text = formatFloat("#######,0.000", l.largura);
        for (const char* n : {"qrComp", "lbX", "qrLarg"}) band.label(n).visible = medidas;
        // Set last, so that with measures hidden the delivery caption shows whatever the variant
        // rules left above.
        if (c.medidas) prevEntrega_ = true;
    } else {
        band.label("qrUnd").visible = !c.unidade;
        band.label("qrVlUnit").visible = !c.valorUnitario;
        band.label("qrVlTotal").visible = !c.totalPorItem;
        // In the flat layout either option clears the shared cell, whichever of the two figures
        // would have shown.
        if (c.m2 || c.quantidades) {
            band.label("qrM2").visible = false;
            band.label("qrQtde").visible = false;
        }
    }
}

void TF_Impevenda_a::QRSubDetail2BeforePrint(Band& band, bool& printBand)
{
    // Refusing the band drops the whole row, caption and space included, which hiding the labels
    // would not do.
    printBand = !fonte_.dadosImpressao().caixas.valores;
    band.label("qrSubTotal").text = formatFloat("##########,0.00", subtotal_);
}

// Closes the document: its totals are the ones stored with the sale, not sums of the lines
// printed. Only the weight and the delivery flag come from the line method, so this band depends
// on the lines having run.
void TF_Impevenda_a::QRBand5BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    const sales::Documento& doc = fonte_.documento();
    const bool valores = !c.valores;

    impresso::preenche(band, {
        {"qrSubTot", formatFloat("##########,0.00", d.totalVendas)},
        {"qrDesconto", formatFloat("##########,0.00", d.desconto)},
        {"qrIpi", formatFloat("##########,0.00", d.ipi)},
        {"qrTotal", formatFloat("##########,0.00", d.totalGeral)},
    });
    for (const char* n : {"SubTot", "Total"}) {
        band.label(QStringLiteral("lb") + n).visible = valores;
        band.label(QStringLiteral("qr") + n).visible = valores;
    }
    // A document without a discount shows no discount row, even when values print.
    const bool desconto = valores && d.desconto > 0;
    band.label("lbDesconto").visible = desconto;
    band.label("qrDesconto").visible = desconto;
    band.label("lbIpi").visible = d.ipi > 0;
    band.label("qrIpi").visible = d.ipi > 0;
    band.get<kit::report::Shape>("shTotal").visible = valores;

    band.label("qrVendedor").text = d.vendedor.nome;
    band.label("qrCliente").text = d.cliente.nome;

    // The caption depends on the lines only in variants 3 and 4 or when the room layout hides
    // measures; otherwise it is always shown. The term itself prints in either case.
    band.label("lbPrevEntrega").visible = (variante() == 3 || variante() == 4 || (porSala_ && c.medidas))
                                              ? prevEntrega_
                                              : true;
    // With switch 13 on the term prints as it was entered; otherwise "15" becomes "15 Dias Úteis".
    band.label("qrPrevEntrega").text =
        printouts::ligado(d.controle, 13) ? d.prazoEntrega : d.prazoEntrega + " Dias Úteis";

    // The payment form's description; a code that names no form prints
    // nothing rather than some other form.
    QString forma;
    bool ok = false;
    const int codigo = doc.cabecalho.tipoPagamento.trimmed().toInt(&ok);
    // An empty or non-numeric code fails the conversion and skips the query, which leaves the
    // description blank.
    if (ok && leitura_) {
        kit::db::Query q(leitura_->tr().database(), &leitura_->tr());
        // Cash sales take their forms from the rows marked "X", credit
        // sales from the unmarked ones.
        const bool aVista = doc.cabecalho.tipoVenda == sales::kVendaAVista;
        q.setSql(aVista ? QStringLiteral("select DESCRI from TABDESH where CODIGO = :C and PLCON = 'X'")
                        : QStringLiteral("select DESCRI from TABDESH where CODIGO = :C and PLCON is null"));
        q.setParam("C", codigo);
        q.open();
        if (!q.eof()) forma = q.fieldByName("DESCRI").asString();
    }
    band.label("qrForma").text = forma;
    band.label("lbForma").visible = valores;
    band.label("qrForma").visible = valores;
    band.label("qrEntrada").text = formatFloat("#########,0.00", d.entrada);
    // On pre-printed stationery the caption is left out while the amount still prints.
    band.label("lbEntrada").visible = valores && !printouts::papelTimbrado(d);
    band.label("qrEntrada").visible = valores;

    // Instalments: up to twelve, in the plan's numeric order.
    // Sorted by the instalment's number as a number, so that 10 follows 9.
    std::vector<sales::Parcela> plano = d.parcelas;
    std::stable_sort(plano.begin(), plano.end(), [](const sales::Parcela& a, const sales::Parcela& b) {
        // Instalments with equal numbers keep their stored order. A number that is not numeric
        // converts to 0 and so sorts before the first instalment.
        return a.parcela.toInt() < b.parcela.toInt();
    });
    const int n = static_cast<int>(plano.size());
    // A plan longer than the slots prints none of its instalments, not a cut list that would look
    // complete: with 13, each of the twelve slots stays blank.
    const bool cabe = n >= 1 && n <= kSlots;
    for (int i = 1; i <= kSlots; ++i) {
        auto& num = band.label(QStringLiteral("QN%1").arg(i));
        auto& venc = band.label(QStringLiteral("QVC%1").arg(i));
        auto& val = band.label(QStringLiteral("QV%1").arg(i));
        if (cabe && i <= n) {
            const sales::Parcela& p = plano[i - 1];
            // Reads as document, number of instalments, then this one: the second of three on
            // document 500 is "500-3/2".
            num.text = d.numero + "-" + QString::number(n) + "/" + p.parcela;
            venc.text = p.vencimento.toString("dd/MM/yyyy");
            val.text = formatFloat("#########,0.00", p.valor);
        } else {
            // Unused slots are blanked, since a label keeps its text and an earlier run may have
            // filled it.
            num.text = venc.text = val.text = QString();
        }
        num.visible = venc.visible = val.visible = valores;
    }

    band.label("qrObs").text = d.obs;

    // The weight and the seller's contacts belong to the flat layout, the only one in which peso_
    // is added up.
    band.label("lbPeso").visible = !porSala_;
    band.label("qrPeso").visible = !porSala_;
    band.label("qrPeso").text = formatFloat("########,0.00", peso_) + " KG";
    for (const char* n : {"lbEmail", "qrEmail", "lbFone", "qrFone"}) band.label(n).visible = !porSala_;
    band.label("qrEmail").text = d.vendedor.email;
    band.label("qrFone").text = d.vendedor.celular;
}

void TF_Impevenda_a::QRBand2BeforePrint(Band& band, bool&)
{
    // A copy, so that the switch changed below affects this footer and not the document. Index 24
    // is switch 25, and the length test keeps a shorter string from being written past its end.
    sales::DadosImpressao d = fonte_.dadosImpressao();
    // The room layout always prints the company's own address.
    if (porSala_ && d.controle.size() >= 25) d.controle[24] = QLatin1Char('F');
    band.label("lbRodape").text = printouts::linhaRodape(d);
    // Decided from the same copy as the text, after the switch was changed.
    band.label("lbRodape").visible = !printouts::papelTimbrado(d);
}
