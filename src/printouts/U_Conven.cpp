/*
 * Prints a whole control form from a single title band: a sales card at the top, a quality
 * checklist in the middle, an installation block below and a notice at the foot. The constructor
 * places every item by name and records the names of the two optional blocks in ficha_ and
 * colocacao_. QRBand1BeforePrint later fills all values and then uses those lists to show or hide
 * each block. Hidden blocks leave their space empty, since the positions are fixed.
 */
#include "printouts/U_Conven.h"

#include "data/Sessao.h"
#include "forms/Impresso.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;

// All three tables land in the same band, where items are found by name. The prefixes F, Q and C
// keep fields such as FNome, QNome and CNome apart. The numbers are laid out for the 190 mm width:
// QTelefone starts at 135 and takes 18 and 37, ending exactly at 190.
const std::vector<printouts::CampoRotulado> kFicha = {
    {"FVendedor", 0, 0, "Vendedor..:", 20, 80},          {"FData", 110, 0, "Data da Venda:", 26, 40},
    {"FPedido", 0, 5, "Nº Pedido:", 20, 30},             {"FNome", 60, 5, "Nome do Cliente:", 30, 100},
    {"FArquiteto", 0, 10, "Arquiteto:", 20, 100},        {"FValor", 0, 15, "Valor da Venda.:", 30, 28},
    {"FComissao", 65, 15, "Comissão:", 20, 28},          {"FDesconto", 125, 15, "Desconto:", 20, 28},
};
const std::vector<printouts::CampoRotulado> kQualidade = {
    {"QNome", 0, 37, "Nome do Cliente:", 30, 100}, {"QTelefone", 135, 37, "Telefone:", 18, 37},
};
const std::vector<printouts::CampoRotulado> kColocacao = {
    {"CPedido", 0, 81, "Nº Pedido:", 20, 30},       {"CEntrega", 110, 81, "Data da Entrega:", 30, 40},
    {"CNome", 0, 86, "Nome do Cliente:", 30, 150},  {"CEndereco", 0, 91, "Endereço:", 20, 160},
    {"CBairro", 0, 96, "Bairro:", 20, 50},          {"CCidade", 75, 96, "Cidade:", 15, 45},
    {"CFones", 140, 96, "Fones:", 12, 38},          {"CVendedor", 0, 101, "Vendedor:", 20, 70},
    {"CArquiteto", 95, 101, "Arquiteto:", 20, 75},
};

}  // namespace

TF_Conven::TF_Conven(QWidget* owner, const sales::FonteDocumento& fonte) : QObject(owner), fonte_(fonte)
{
    QuickRep1.title = QStringLiteral("Controle de Vendas");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& b = QuickRep1.addTitle(277);
    // Captions and values side by side; `lista` collects their names.
    auto pares = [&](QStringList* lista, const std::vector<printouts::CampoRotulado>& campos) {
        // addCampos creates the items, and the loop records them under the names "lb" and "qr"
        // plus the field name. A null list means the fields do not belong to an optional block.
        printouts::addCampos(b, campos);
        for (const auto& c : campos)
            if (lista) *lista << QStringLiteral("lb") + c.nome << QStringLiteral("qr") + c.nome;
    };
    // Draws a 4 mm tick box with its caption beside it. Shape and caption are both recorded,
    // because hiding only one would leave half a box on the paper.
    auto caixa = [&](QStringList* lista, const QString& nome, double x, double y, const QString& rotulo) {
        b.addShape("sh" + nome, {x, y, 4, 4});
        b.addLabel("lb" + nome, {x + 6, y, 40, 4}, rotulo);
        if (lista) *lista << "sh" + nome << "lb" + nome;
    };
    // Draws a 12 mm high signing box with its caption in the lowest 4 mm, leaving the space above
    // for the signature.
    auto assinatura = [&](QStringList* lista, const QString& nome, double x, double y, double w, const QString& rotulo) {
        b.addShape("sh" + nome, {x, y, w, 12});
        b.addLabel("lb" + nome, {x + 1, y + 8, w - 2, 4}, rotulo).alignment = Qt::AlignHCenter | Qt::AlignTop;
        if (lista) *lista << "sh" + nome << "lb" + nome;
    };

    // Sales card.
    pares(&ficha_, kFicha);
    for (const char* n : {"qrFValor", "qrFComissao", "qrFDesconto"}) b.label(n).alignment = Qt::AlignRight | Qt::AlignTop;

    // The separator is not recorded in ficha_, so it still prints when the sales card is hidden.
    b.addLine("lnSeparador", {0, 22, kLargura, 22});
    b.addLabel("lbEmpresa", {0, 24, 110, 5}).font = kit::report::reportFont(10, true);
    b.addLabel("lbSite", {115, 24, 75, 5});

    // Quality block.
    b.addLabel("lbQualidade", {0, 31, kLargura, 5}, QStringLiteral("CONTROLE DE QUALIDADE")).font =
        kit::report::reportFont(10, true);
    // The quality block passes null lists throughout and is therefore printed for every document.
    pares(nullptr, kQualidade);
    const char* const itens[] = {"Acabamento", "Corte", "Projeto", "Quantidade de Peças", "Polimento",
                                 "Polimento de Bordas"};
    // Fills a grid of three columns and two rows, left to right: item 4, "Polimento", goes to
    // column 1 of row 1, at x 63 and y 49.
    for (int i = 0; i < 6; ++i)
        caixa(nullptr, QStringLiteral("Q%1").arg(i + 1), (i % 3) * 63.0, 43.0 + (i / 3) * 6, QString::fromUtf8(itens[i]));
    assinatura(nullptr, "Motorista", 0, 57, 90, QStringLiteral("Motorista/Entregador"));
    assinatura(nullptr, "Gerente", 100, 57, 90, QStringLiteral("Gerente de Produção"));

    // Installation block.
    b.addLabel("lbColocacao", {0, 75, kLargura, 5}, QStringLiteral("CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO")).font =
        kit::report::reportFont(10, true);
    // Items added directly, without the helpers, have to be recorded by hand. One left out would
    // stay on the sheet when the installation block is hidden.
    colocacao_ << "lbColocacao";
    pares(&colocacao_, kColocacao);
    b.addLabel("lbClassificacao", {0, 107, 50, 4}, QStringLiteral("Classificação dos Serviços:"));
    colocacao_ << "lbClassificacao";
    const char* const notas[] = {"Otimo", "Bom", "Regular", "Ruim"};
    for (int i = 0; i < 4; ++i) caixa(&colocacao_, QStringLiteral("C%1").arg(i + 1), 52 + i * 34.0, 107, QString::fromUtf8(notas[i]));
    // The amount stays out of colocacao_ because it has a stricter condition of its own, applied
    // at the end of QRBand1BeforePrint.
    pares(nullptr, {{"CValor", 0, 113, "Valor da Colocação:", 35, 30}});
    b.label("qrCValor").alignment = Qt::AlignRight | Qt::AlignTop;
    assinatura(&colocacao_, "Aceite", 0, 119, 90, QStringLiteral("Visto de Aceito e Padrão de Qualidade"));
    // The client's name is printed inside the acceptance box, above its caption, so this label has
    // to be created after the box's place is settled at y 119.
    b.addLabel("qrAceiteNome", {1, 120, 88, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    colocacao_ << "qrAceiteNome";
    assinatura(&colocacao_, "Colocador", 100, 119, 90, QStringLiteral("Nome do Colocador"));

    // Foot, always printed.
    auto& aviso = b.addLabel("lbAviso", {0, 135, kLargura, 8},
                             QStringLiteral("O tercerizado, somente receberá a quantia determinada neste controle, após "
                                            "termino integral dos serviços, e com aceite do cliente ou responsável pela "
                                            "obra, e ainda, com este controle em mãos."));
    aviso.wordWrap = true;
    b.addLabel("lbObs", {0, 145, kLargura, 4},
               QStringLiteral("Obs.:- No caso do assinante não ser o cliente, informar o nome com RG na linha abaixo:"));
    b.addLine("lnObs", {0, 154, kLargura, 154});
    b.beforePrint = [this](Band& band, bool& p) { QRBand1BeforePrint(band, p); };
}

// Fills every value first and decides visibility afterwards, so a hidden item still carries its
// text. Visibility is set both ways on each run, which lets a changed parameter or document take
// effect at the next printing.
void TF_Conven::QRBand1BeforePrint(Band& b, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const sales::Documento& doc = fonte_.documento();
    const data::Sessao& s = data::sessao();
    const QString valor = QStringLiteral("###########,0.00");
    const QString arquiteto = doc.cabecalho.arquiteto;

    // The names must match those built in the constructor. The sales card and the quality block
    // take the name from d.nome, while the installation block takes it from the client record;
    // these are separate fields. The delivery date is set to an empty text and prints blank.
    impresso::preenche(b, {
        {"qrFVendedor", d.vendedor.nome},
        {"qrFData", d.dataTexto},
        {"qrFPedido", d.numero},
        {"qrFNome", d.nome},
        {"qrFArquiteto", arquiteto},
        {"qrFValor", formatFloat(valor, d.totalGeral)},
        {"qrFComissao", formatFloat(valor, doc.totais.comissao)},
        {"qrFDesconto", formatFloat(valor, d.desconto)},
        {"lbEmpresa", s.campoEmpresa(QStringLiteral("NOME"))},
        {"lbSite", "Site:  " + s.campoEmpresa(QStringLiteral("SITE"))},
        {"qrQNome", d.nome},
        {"qrQTelefone", d.cliente.telefone},
        {"qrCPedido", d.numero},
        {"qrCEntrega", QString()},
        {"qrCNome", d.cliente.nome},
        {"qrCEndereco", d.cliente.endereco},
        {"qrCBairro", d.cliente.bairro},
        {"qrCCidade", d.cliente.cidade},
        {"qrCFones", d.cliente.telefone},
        {"qrCVendedor", d.vendedor.nome},
        {"qrCArquiteto", arquiteto},
        {"qrAceiteNome", d.cliente.nome},
    });
    const bool ficha = s.parametro(QStringLiteral("FICHA_CONTROLE")) == QLatin1String("1");
    // The result of find is used directly, so each recorded name must exist in the band.
    for (const QString& n : ficha_) b.find(n)->visible = ficha;

    const double base = doc.totais.terceirizado;
    const double indice = s.parametros.value(QStringLiteral("INDICE_COLOCACAO")).toDouble();
    // An outsourced total of 1500 with an index of 40 gives 600. The contract in TF_Contserv uses
    // the same formula.
    b.label("qrCValor").text = formatFloat(QStringLiteral("##########,0.00"), base * indice / 100);
    // A document without outsourced work has nothing to control here, so the whole block
    // disappears.
    const bool colocacao = base > 0;
    for (const QString& n : colocacao_) b.find(n)->visible = colocacao;
    // Both conditions must hold: with VERCOLO at "1" but no outsourced total, the amount would
    // otherwise print alone in the emptied block.
    const bool valorColocacao = colocacao && s.parametro(QStringLiteral("VERCOLO")) == QLatin1String("1");
    b.label("lbCValor").visible = valorColocacao;
    b.label("qrCValor").visible = valorColocacao;
}
