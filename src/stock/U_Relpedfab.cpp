/*
 * Prints a purchase order as an A4 report built from data its caller hands over. The constructor
 * only lays out the bands and their named labels. The text arrives later, when QuickRep1 calls the
 * before-print handler of each band, which finds its labels by name and fills them from the
 * Pedido, the company record and the CONTROLE parameter. The item rows are walked by the report
 * through itens_, which wraps the caller's query. Pedido holds references to three queries, so
 * these must outlive the report.
 */
#include "stock/U_Relpedfab.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "stock/Colunas.h"

#include <QWidget>

#include <utility>

using kit::report::Band;
using kit::text::formatFloat;

TF_Relpedfab* F_Relpedfab = nullptr;

namespace {

// Quantities print without decimals; measures, areas and money use the two-decimal mask below.
const QString kQtde = QStringLiteral("###########,0");
const QString kValor = QStringLiteral("###########,0.00");

// Name, left edge, width and alignment of each column. The edges must not overlap: Comp starts at
// 96 and is 16 wide, so it ends at 112, and Larg starts at 113. The names also form the label
// names, "lb" plus the name in the page header and "qr" plus the name in the item rows, so
// renaming one means changing the handlers that look it up.
const kit::report::Column kColunas[] = {
    {"Codigo", 1, 18, kColunaEsq},  {"Qtde", 20, 13, kColunaDir},    {"Produto", 35, 60, kColunaEsq}, {"Comp", 96, 16, kColunaDir},
    {"Larg", 113, 16, kColunaDir},  {"M2", 130, 18, kColunaDir},     {"Unit", 149, 19, kColunaDir},   {"Total", 169, 20, kColunaDir},
};

QString empresa(const char* campo)
{
    return data::sessao().campoEmpresa(campo);
}

}  // namespace

// The test is case-sensitive and looks at the first character alone, so "C1" gives "COD.PROD"
// while "c", or an empty parameter, falls through to the last caption.
QString TF_Relpedfab::legendaCodigo(const QString& controle)
{
    if (controle.startsWith(QLatin1Char('C'))) return QStringLiteral("COD.PROD");
    if (controle.startsWith(QLatin1Char('F'))) return QStringLiteral("COD.FABR");
    return QStringLiteral("COD. PROD.");
}

// itens_ is built from the member pedido_, not from the parameter, which has been moved from by
// then. This relies on pedido_ being declared before itens_ in the class.
TF_Relpedfab::TF_Relpedfab(QWidget* owner, Pedido pedido)
    : QObject(owner), pedido_(std::move(pedido)), itens_(pedido_.itens)
{
    QuickRep1.title = "Orçamento e Pedidos";
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& header = QuickRep1.addPageHeader(42);
    auto& logo = header.addPicture("QRImage1", {0, 0, 45, 22});
    logo.stretch = true;
    header.addSystemData("sdPagina", {kLarguraA4 - 40, 0, 40, 4}, kit::report::SystemData::Kind::PageNumber, "Pag.: ")
        .alignment = kColunaDir;
    header.addLabel("lbData", {kLarguraA4 - 40, 5, 40, 4}).alignment = kColunaDir;
    header.addLabel("lbNumero", {50, 6, 100, 6}).font = kit::report::reportFont(12, true);
    header.addLabel("lbFornecedor", {50, 14, 140, 5}).font = kit::report::reportFont(9);
    header.addShape("shColunas", {0, 35, kLarguraA4, 6});
    const std::pair<const char*, const char*> titulos[] = {{"Codigo", "COD. PROD."}, {"Qtde", "QTDE"},
                                                           {"Produto", "PRODUTO"},   {"Comp", "COMP."},
                                                           {"Larg", "LARG."},        {"M2", "M2."},
                                                           {"Unit", "VLR. UNIT."},   {"Total", "VLR. TOTAL"}};
    // Each title takes its position from kColunas, so moving a column there moves its title and
    // its values together.
    for (const auto& [coluna, titulo] : titulos)
        header.addLabel(QStringLiteral("lb%1").arg(coluna), kit::report::columnNamed(kColunas, coluna), 36, titulo)
            .font = kit::report::reportFont(8, true);
    header.beforePrint = [this](Band& b, bool& p) { PageHeaderBeforePrint(b, p); };

    // The detail band prints once for each row of itens_; its labels stay empty until
    // DetailBeforePrint fills them for the current row.
    Band& linha = QuickRep1.setDetail(&itens_, 5).band();
    for (const auto& c : kColunas) linha.addLabel(QStringLiteral("qr%1").arg(c.name), c, 0.5);
    linha.beforePrint = [this](Band& b, bool& p) { DetailBeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(44);
    resumo.addLabel("lbPrazo", {0, 2, 120, 4});
    resumo.addLabel("lbObs", {0, 8, 120, 4});
    resumo.addLabel("lbTitProdutos", {125, 2, 30, 4}, "Total Produtos:");
    resumo.addLabel("lbProdutos", {155, 2, 35, 4}).alignment = kColunaDir;
    resumo.addLabel("lbTitFrete", {125, 7, 30, 4}, "Frete-Outros:");
    resumo.addLabel("lbFrete", {155, 7, 35, 4}).alignment = kColunaDir;
    resumo.addShape("shGeral", {124, 12, 66, 6});
    resumo.addLabel("lbTitGeral", {125, 13, 30, 4}, "Total Geral:").font = kit::report::reportFont(8, true);
    auto& geral = resumo.addLabel("lbGeral", {155, 13, 34, 4});
    geral.alignment = kColunaDir;
    geral.font = kit::report::reportFont(8, true);
    resumo.addShape("shAssinaturas", {0, 21, kLarguraA4, 6});
    resumo.addLabel("lbElaborador", {2, 22, 90, 4});
    resumo.addLabel("lbAutorizado", {97, 22, 90, 4});
    resumo.addShape("shOcorrencia", {0, 29, kLarguraA4, 12});
    // The note may be longer than one line, so it wraps inside the frame drawn just before it: the
    // text starts at 30 and is 10 high, within a frame running from 29 to 41.
    auto& ocorrencia = resumo.addLabel("lbOcorrencia", {2, 30, kLarguraA4 - 4, 10});
    ocorrencia.wordWrap = true;
    resumo.beforePrint = [this](Band& b, bool& p) { SummaryBeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.addLabel("lbEndereco", {0, 1, kLarguraA4, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { PageFooterBeforePrint(b, p); };
}

void TF_Relpedfab::PageHeaderBeforePrint(Band& band, bool&)
{
    auto& logo = band.get<kit::report::Picture>("QRImage1");
    // Cleared first so that a picture loaded for an earlier page or printing cannot remain when
    // there are no bytes to load now.
    logo.clear();
    // No logo, or one that does not load: the frame stays empty.
    const QByteArray bytes = data::sessao().bytesEmpresa("LOGO");
    if (!bytes.isEmpty()) logo.loadData(bytes);
    band.label("lbNumero").text = "Ordem de Compra - N. " + pedido_.numero;
    band.label("lbFornecedor").text = "Fornecedor: " + pedido_.fornecedor + " - " + pedido_.razao;
    // The purchase header may be closed or have no row; the date is then left blank instead of
    // reading a field that is not there.
    kit::db::Query& cab = pedido_.cabecalho;
    band.label("lbData").text =
        cab.active() && cab.fetchedCount() > 0 ? kit::text::formatDate(cab.fieldByName("DATA_ENTRADA").asDate()) : QString();
    const QString controle = data::sessao().parametro("CONTROLE");
    // Replaces the title set in the constructor, since the caption depends on a parameter read at
    // printing time.
    band.label("lbCodigo").text = legendaCodigo(controle);
}

// Fills one item row from the record itens_ stands on. ALTURA is what prints under the "LARG."
// title.
void TF_Relpedfab::DetailBeforePrint(Band& band, bool&)
{
    const double qtde = itens_.value("QTDE").toDouble();
    const double comp = itens_.value("COMP").toDouble();
    const double altura = itens_.value("ALTURA").toDouble();
    const double valor = itens_.value("VALOR").toDouble();
    band.label("qrCodigo").text = itens_.text("COD_PRO");
    band.label("qrQtde").text = formatFloat(kQtde, qtde);
    band.label("qrProduto").text = itens_.text("PRODUTO");
    band.label("qrComp").text = formatFloat(kValor, comp);
    band.label("qrLarg").text = formatFloat(kValor, altura);
    // The area is worked out here from the measures: 2.80 by 1.90 with 3 pieces gives 15.96.
    band.label("qrM2").text = formatFloat(kValor, comp * altura * qtde);
    band.label("qrUnit").text = formatFloat(kValor, valor);
    // The total uses the area stored in QTDE_M2, not the product printed in the M2 column. With
    // 15.96 stored and a unit value of 100, it prints 1596.
    band.label("qrTotal").text = formatFloat(kValor, itens_.value("QTDE_M2").toDouble() * valor);
}

// The three totals are copied as the texts received and are not added up from the printed rows, so
// any change in how they are calculated belongs to the caller.
void TF_Relpedfab::SummaryBeforePrint(Band& band, bool&)
{
    band.label("lbPrazo").text = "Prazo Pgto: " + pedido_.prazo;
    band.label("lbObs").text = "Observação: " + pedido_.obs;
    band.label("lbProdutos").text = pedido_.produtos;
    band.label("lbFrete").text = pedido_.frete;
    band.label("lbGeral").text = pedido_.geral;
    kit::db::Query& cab = pedido_.cabecalho;
    // Without a header row the two signature captions still print, with no name after them.
    const bool temCab = cab.active() && cab.fetchedCount() > 0;
    band.label("lbElaborador").text = "Elaborador por: " + (temCab ? cab.fieldByName("USUARIO").asString() : QString());
    band.label("lbAutorizado").text = "Autorizado por: " + (temCab ? cab.fieldByName("APROVADOR").asString() : QString());
    kit::db::Query& oc = pedido_.ocorrencias;
    // The note query may never have been opened, so active() is tested before any row is counted
    // or read.
    band.label("lbOcorrencia").text = oc.active() && oc.fetchedCount() > 0 ? oc.fieldByName("TEXTO").asString() : QString();
}

void TF_Relpedfab::PageFooterBeforePrint(Band& band, bool&)
{
    // The separators are fixed text, so an empty company field leaves its caption or dash in the
    // line.
    band.label("lbEndereco").text = empresa("ENDERECO") + " - Fone: " + empresa("TELEFONE") + " CEP: " + empresa("CEP") +
                                    " - " + empresa("BAIRRO") + " - " + empresa("CIDADE") + "-" + empresa("ESTADO") +
                                    " - " + empresa("EMAIL");
}
