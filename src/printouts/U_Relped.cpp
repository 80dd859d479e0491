/*
 * Lists the quotes and orders of an open query and closes with counts, sums and percentage shares.
 * The constructor binds the detail band to the query and creates the summary labels by row number.
 * While printing, QRSubDetail1BeforePrint marks each row and adds it to the running totals, which
 * QRBand2BeforePrint turns into the summary. The totals are therefore complete only after the last
 * row, and QuickRep1BeforePrint has to zero them before the first.
 */
#include "printouts/U_Relped.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
const QString kMascaraValor = QStringLiteral("##########,0.00");

// A share in percent; nothing to share gives 0.
double parte(double v, double total) { return total == 0 ? 0 : v / total * 100; }

}  // namespace

TF_Relped::TF_Relped(QWidget* owner, kit::db::Query& lista) : QObject(owner), lista_(lista)
{
    QuickRep1.title = QStringLiteral("Relação de Orçamentos e Pedidos");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 130, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 130, 5}, "RELAÇÃO DE ORÇAMENTO E PEDIDOS").font = kit::report::reportFont(10, true);
    cab.addSystemData("sdPagina", {150, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 4, 40, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {150, 8, 40, 4}, SystemData::Kind::Time, "Data: ");
    cab.addLine("lnCabecalho", {0, 14, kLargura, 14});
    cab.addLabel("lbPedOrc", {0, 17, 25, 4}, "Ped/Orç");
    cab.addLabel("lbDescr", {27, 17, 100, 4}, "Descr/Histórico");
    cab.addLabel("lbData", {130, 17, 22, 4}, "Data");
    cab.addLabel("lbValor", {155, 17, 35, 4}, "Valor").alignment = Qt::AlignRight | Qt::AlignTop;
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };

    Band& linha = QuickRep1.setDetail(&lista_, 10).band();
    linha.addLabel("qrMarca", {0, 0.5, 6, 4});
    linha.addDataField("qrCodigo", {7, 0.5, 18, 4}, &lista_, "CODIGO");
    linha.addDataField("qrNomcli", {27, 0.5, 100, 4}, &lista_, "NOMCLI");
    linha.addDataField("qrData", {130, 0.5, 22, 4}, &lista_, "DATA");
    // A plain label rather than a data field, because the row handler reads the value anyway for
    // the totals and formats it there.
    linha.addLabel("qrValor", {155, 0.5, 35, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrComentario", {27, 4.5, 160, 4}, &lista_, "COMENTARIO");
    linha.addDottedRule("lnPontilhado", 9.5, 0, kLargura);
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(26);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    const char* rotulosQtde[] = {"N. ORÇAMENTOS:", "N. DESCART.", "N. PEDIDOS:", "TODOS:"};
    const char* rotulosValor[] = {"VLR. ORÇAMENTOS:", "VLR. DESCART.", "VLR. PEDIDOS:", "VALOR TOTAL:"};
    // The row number becomes part of the label names, qrQtde0 to qrQtde3 and so on.
    // QRBand2BeforePrint fills them by the same index, so the order of the captions above must
    // match the order of its arrays.
    for (int i = 0; i < 4; ++i) {
        const double y = 3 + i * 5;
        resumo.addLabel(QStringLiteral("lbQtde%1").arg(i), {0, y, 30, 4}, rotulosQtde[i]);
        resumo.addLabel(QStringLiteral("qrQtde%1").arg(i), {30, y, 20, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
        resumo.addLabel(QStringLiteral("qrPQtde%1").arg(i), {52, y, 25, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
        resumo.addLabel(QStringLiteral("lbValor%1").arg(i), {95, y, 35, 4}, rotulosValor[i]);
        resumo.addLabel(QStringLiteral("qrValor%1").arg(i), {130, y, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
        resumo.addLabel(QStringLiteral("qrPValor%1").arg(i), {162, y, 28, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    }
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relped::QuickRep1BeforePrint()
{
    // The counters are members and outlive a run; without the reset a second run would add to the
    // first.
    nOrcamentos = nDescartes = nPedidos = nTodos = 0;
    vOrcamentos = vDescartes = vPedidos = vTodos = 0;
}

void TF_Relped::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const QString tipo = lista_.value("TIPO").toString();
    const bool descarte = lista_.value("OP").toString() == QLatin1String("X");
    const double valor = lista_.value("VALOR").toDouble();
    auto& marca = band.label("qrMarca");
    // Gives "O" or "P", with an "X" appended for a discarded document, so a discarded quote reads
    // "OX" in red.
    marca.text = QString(tipo == QLatin1String("1") ? "O" : "P") + (descarte ? "X" : "");
    marca.color = descarte ? QColor(Qt::red) : QColor(Qt::black);
    if (tipo == QLatin1String("1")) {
        nOrcamentos += 1;
        vOrcamentos += valor;
    }
    // Discarding is counted on top of the type, not instead of it: a discarded quote of 100.00
    // goes into the quotes, the discards and the overall totals.
    if (descarte) {
        nDescartes += 1;
        vDescartes += valor;
    }
    if (tipo == QLatin1String("2")) {
        nPedidos += 1;
        vPedidos += valor;
    }
    // Rows of any type count here, including a TIPO that is neither "1" nor "2".
    nTodos += 1;
    vTodos += valor;
    band.label("qrValor").text = formatFloat(kMascaraValor, valor);
}

void TF_Relped::QRBand2BeforePrint(Band& band, bool&)
{
    const QString qtde = QStringLiteral("######,0");
    const QString dec = QStringLiteral("######,0.00");
    // The base of the shares is the sum of the three groups, so the three percentages add up to
    // 100. With 3 quotes, one of them discarded, and 2 orders, the base is 6 and the shares are
    // 50.00%, 16.67% and 33.33%.
    const double somaQtde = nOrcamentos + nDescartes + nPedidos;
    const double somaValor = vOrcamentos + vDescartes + vPedidos;
    // In the same example the quantity column shows 2, 1, 2 and 5: the first row leaves out the
    // discarded documents, the last counts the listed rows.
    const double quantidades[] = {nOrcamentos - nDescartes, nDescartes, nPedidos, nTodos};
    const double partesQtde[] = {nOrcamentos, nDescartes, nPedidos};
    const double valores[] = {vOrcamentos, vDescartes, vPedidos, vTodos - vDescartes};
    const double partesValor[] = {vOrcamentos, vDescartes, vPedidos};
    for (int i = 0; i < 4; ++i) {
        band.label(QStringLiteral("qrQtde%1").arg(i)).text = formatFloat(qtde, quantidades[i]);
        band.label(QStringLiteral("qrValor%1").arg(i)).text = formatFloat(dec, valores[i]);
        // The share arrays have three entries, so the fourth row gets an empty text and must not
        // index them.
        band.label(QStringLiteral("qrPQtde%1").arg(i)).text =
            i < 3 ? formatFloat(dec, parte(partesQtde[i], somaQtde)) + "%" : QString();
        band.label(QStringLiteral("qrPValor%1").arg(i)).text =
            i < 3 ? formatFloat(dec, parte(partesValor[i], somaValor)) + "%" : QString();
    }
}
