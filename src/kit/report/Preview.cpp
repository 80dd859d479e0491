#include "kit/report/Preview.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kit::report {

namespace {

PreviewHost*& installedHost()
{
    static PreviewHost* host = nullptr;
    return host;
}

WindowPreviewHost& windowHost()
{
    static WindowPreviewHost host;
    return host;
}

}  // namespace

PreviewHost* previewHost()
{
    PreviewHost* h = installedHost();
    return h ? h : &windowHost();
}

PreviewHost* setPreviewHost(PreviewHost* host)
{
    PreviewHost* previous = installedHost();
    installedHost() = host;
    return previous;
}

void WindowPreviewHost::preview(const Document& doc, const PreviewOptions& options)
{
    PreviewWindow w(doc, options);
    w.exec();
}

// ---------------------------------------------------------------------------

PreviewWindow::PreviewWindow(const Document& doc, const PreviewOptions& options, QWidget* parent)
    : QDialog(parent), doc_(doc), options_(options)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(options.caption.isEmpty() ? doc.title : options.caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (options.minimizeMaximizeButtons) flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    resize(900, 700);

    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("Primeira"), "btPrimeira");
    prior_ = button(QStringLiteral("Anterior"), "btAnterior");
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lbPagina"));
    bar->addWidget(pageLabel_);
    next_ = button(QStringLiteral("Próxima"), "btProxima");
    last_ = button(QStringLiteral("Última"), "btUltima");
    bar->addSpacing(16);
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("cbZoom"));
    for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(2);
    bar->addWidget(zoomBox_);
    bar->addStretch();
    QPushButton* print = button(QStringLiteral("Imprimir"), "btImprimir");
    QPushButton* pdf = button(QStringLiteral("Salvar PDF"), "btSalvarPdf");
    QPushButton* close = button(QStringLiteral("Fechar"), "btFechar");

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("imgPagina"));
    scroll_->setWidget(image_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QPushButton::clicked, this, &PreviewWindow::firstPage);
    connect(prior_, &QPushButton::clicked, this, &PreviewWindow::priorPage);
    connect(next_, &QPushButton::clicked, this, &PreviewWindow::nextPage);
    connect(last_, &QPushButton::clicked, this, &PreviewWindow::lastPage);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    connect(print, &QPushButton::clicked, this, &PreviewWindow::print);
    connect(pdf, &QPushButton::clicked, this, &PreviewWindow::savePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    print->setEnabled(doc_.pageCount() > 0);
    pdf->setEnabled(doc_.pageCount() > 0);

    showPage();
}

void PreviewWindow::firstPage() { setPage(0); }
void PreviewWindow::priorPage() { setPage(page_ - 1); }
void PreviewWindow::nextPage() { setPage(page_ + 1); }
void PreviewWindow::lastPage() { setPage(doc_.pageCount() - 1); }

void PreviewWindow::setPage(int page)
{
    page_ = std::clamp(page, 0, std::max(0, doc_.pageCount() - 1));
    showPage();
}

void PreviewWindow::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    showPage();
}

void PreviewWindow::showPage()
{
    const int n = doc_.pageCount();
    pageLabel_->setText(n ? QStringLiteral("Página %1 de %2").arg(page_ + 1).arg(n) : QString());
    first_->setEnabled(page_ > 0);
    prior_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
    if (!n) {
        image_->clear();
        return;
    }
    const double dpr = devicePixelRatioF();
    QImage img = renderImage(doc_, page_, 96.0 * zoom_ * dpr);
    img.setDevicePixelRatio(dpr);
    image_->setPixmap(QPixmap::fromImage(img));
    image_->resize(image_->pixmap().deviceIndependentSize().toSize());
}

Document PreviewWindow::printable()
{
    // What goes to paper is a fresh generation, as the report is run again.
    if (options_.regenerate) return options_.regenerate();
    return doc_;
}

void PreviewWindow::print()
{
    if (!doc_.pageCount()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(doc_.title);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, doc_.pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    const Document doc = printable();
    int first = 0, last = doc.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = page_;
    }
    if (!paintPages(doc, printer, first, last))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Não foi possível imprimir."));
}

void PreviewWindow::savePdf()
{
    if (!doc_.pageCount()) return;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"), options_.pdfFileName,
                                                QStringLiteral("Documento PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    if (!writePdf(printable(), path))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
}

}  // namespace kit::report
