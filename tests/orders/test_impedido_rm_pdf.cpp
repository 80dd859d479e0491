// The printed delivery order saved as a PDF file reads back, page by page,
// as the driver sees it: heading and client on the first page, the items in
// order across pages, the delivery date and the signature blocks at the end.
#include "data/Sessao.h"
#include "kit/report/Document.h"
#include "orders/U_Impedido_rm.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Feeds the printout from memory in place of a database: the test fills `r` and the printout gets
// a copy of it on request.
class Fonte : public orders::FonteEntrega {
public:
    orders::RomaneioImpresso r;
    orders::RomaneioImpresso romaneio() const override { return r; }
};

// Returns the text of one page, counted from 1, by running pdftotext with that page as both first
// and last. The closing "-" sends the text to standard output, and -layout keeps the columns side
// by side, so an item's quantity, code and description stay on one line.
QString paginaDoPdf(const QString& pdftotext, const QString& arquivo, int pagina)
{
    QProcess leitor;
    leitor.start(pdftotext, {"-f", QString::number(pagina), "-l", QString::number(pagina), "-layout", arquivo, "-"});
    // Waits without a time limit; the exit code and output are only complete once the process has
    // ended.
    leitor.waitForFinished(-1);
    EXPECT_EQ(leitor.exitCode(), 0) << leitor.readAllStandardError().toStdString();
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

TEST(RomaneioEmPdf, TheSavedFileReadsAsThePrintedPages)
{
    data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    Fonte f;
    // Origin and order code are joined in the printed heading: 1530/1 and 10 read there as
    // 1530/1-10/EX.
    f.r.codigo = 10;
    f.r.orcOrigem = "1530/1";
    f.r.final = "1";
    f.r.dataTexto = "02/05/2024";
    // Differs from the document date above, so the two cannot be mistaken for each other in the
    // text: 02/05/2024 belongs to the heading and 06/05/2024 to the delivery line.
    f.r.dtEntrega = QDate(2024, 5, 6);
    f.r.cliNome = "JOAO DA SILVA";
    f.r.nomcli = "JOAO DA SILVA";
    f.r.cliCpf = "111.222.333-44";
    f.r.cliBairro = "CENTRO";
    f.r.termos = "A conferência é feita na entrega.";
    // Enough items for a second page.
    for (int i = 1; i <= 60; ++i)
        f.r.itens.push_back({double(i), QString::number(100 + i), QStringLiteral("GRANITO %1").arg(i, 2, 10, QLatin1Char('0')),
                             i == 1 ? "POLIDO" : "", "M2"});
    TF_Impedido_rm printout(nullptr, f);
    const kit::report::Document doc = printout.QuickRep1.generate();
    // The page checks below take the last item to be on page 2, so another page count stops the
    // test here.
    ASSERT_EQ(doc.pageCount(), 2);

    QTemporaryDir dir;
    const QString arquivo = dir.filePath("romaneio.pdf");
    ASSERT_TRUE(kit::report::writePdf(doc, arquivo));
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page count in the file itself is checked without any outside tool, so this part also
    // runs where pdftotext is missing.
    EXPECT_TRUE(bytes.contains("/Count 2"));

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Placed after the byte checks, so a machine without the tool still runs those before skipping
    // the rest.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const QString p1 = paginaDoPdf(pdftotext, arquivo, 1);
    const QString p2 = paginaDoPdf(pdftotext, arquivo, 2);
    // In reading order; the layout mode may widen or narrow the gaps.
    static const QRegularExpression primeira(
        "MARMORARIA PEDRA BELA\\s+Romaneio de Entrega: 1530/1-10/EX.*Data\\s+02/05/2024.*"
        "Nome do Cliente:\\s+JOAO DA SILVA.*CENTRO.*111\\.222\\.333-44.*"
        "Qtde\\.:\\s+Descrição:\\s+Und\\.:.*1,00\\s+101\\s+GRANITO 01 \\( POLIDO \\)\\s+M2.*"
        "2,00\\s+102\\s+GRANITO 02\\s+M2",
        QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(primeira.match(p1).hasMatch()) << p1.toStdString();
    EXPECT_FALSE(p1.contains("GRANITO 60"));
    // Page 2 repeats the heading, ends the items with number 60 and only then prints the delivery
    // date, the signatures and the terms.
    static const QRegularExpression segunda(
        "Romaneio de Entrega: 1530/1-10/EX.*60,00\\s+160\\s+GRANITO 60\\s+M2.*"
        "Entregue em:\\s+06/05/2024.*Entregador:.*Responsável pela Obra.*A conferência é feita na entrega\\.",
        QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(segunda.match(p2).hasMatch()) << p2.toStdString();
    EXPECT_FALSE(p2.contains("Nome do Cliente:")) << "the client block heads the first page only";
}

}  // namespace
