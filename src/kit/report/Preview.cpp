/*
 * Puts a laid-out document on screen and sends that same document to a printer or a PDF file,
 * without laying it out again. Callers reach it through a replaceable host pointer, which falls
 * back to the modal window built here. Inside the window, buttons, keys and the zoom box change
 * three pieces of state: the page index, the zoom factor and the way the zoom follows the window.
 * Changes to them end in showPage, which renders the page and updates the label and buttons; a
 * fitted zoom is worked out by applyFit on the way there.
 */
#include "kit/report/Preview.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace kit::report {

namespace {

// The slot is a static inside a function, made on first use, so it is ready even when a host is
// installed during start-up. It is returned by reference for setPreviewHost to overwrite; null
// means that none is installed.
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
    // The old pointer is read before it is overwritten, so that the caller can put it back later.
    // Neither host is deleted here: a host stays its owner's and must live while it is installed.
    PreviewHost* previous = installedHost();
    installedHost() = host;
    return previous;
}

void WindowPreviewHost::preview(const Document& doc, const PreviewOptions& options)
{
    PreviewWindow w(doc, options);
    // The page as large as the screen allows.
    w.setWindowState(w.windowState() | Qt::WindowMaximized);
    // exec() runs its own event loop and comes back when the window closes, so the window can live
    // on the stack.
    w.exec();
}

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPageMargin = 8;   // pixels of background around the page
// Zoom box entries for the fitted zooms (the steps carry their factor).
constexpr double kFitWidth = -1;
constexpr double kFitWhole = -2;

}  // namespace

// ---------------------------------------------------------------------------

PreviewWindow::PreviewWindow(const Document& doc, const PreviewOptions& options, QWidget* parent)
    : QDialog(parent), doc_(doc), options_(options)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(options.caption.isEmpty() ? doc.title : options.caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (options.minimizeMaximizeButtons) flags |= Qt::WindowMinMaxButtonsHint;
    // This call replaces the whole set of flags, hence they are gathered first.
    setWindowFlags(flags);
    // Most of the screen's work area; the program's host maximises it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 9 / 10, area.height() * 9 / 10);
    } else {
        resize(900, 700);
    }

    auto* bar = new QHBoxLayout;
    // Adds each button at the end of the bar, so the order of the calls is the order on screen.
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default, and Enter would press one of them.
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
    zoomBox_->addItem(QStringLiteral("Largura da página"), kFitWidth);
    zoomBox_->addItem(QStringLiteral("Página inteira"), kFitWhole);
    // Each step carries its factor as data, 125 as 1.25, and syncZoomBox finds the entry again by
    // that value.
    for (int z : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(0);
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
    // The scroll area takes ownership of the label. It is not set to resize its widget, so the
    // label keeps the size showPage gives it.
    scroll_->setWidget(image_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QPushButton::clicked, this, &PreviewWindow::firstPage);
    connect(prior_, &QPushButton::clicked, this, &PreviewWindow::priorPage);
    connect(next_, &QPushButton::clicked, this, &PreviewWindow::nextPage);
    connect(last_, &QPushButton::clicked, this, &PreviewWindow::lastPage);
    // activated comes from the user's choice and not from setCurrentIndex, so syncZoomBox can move
    // the box without starting this again.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) {
        const double z = zoomBox_->itemData(i).toDouble();
        if (z == kFitWidth) setFit(Fit::PageWidth);
        else if (z == kFitWhole) setFit(Fit::WholePage);
        else setZoom(z);
    });
    auto key = [this](QKeySequence seq, void (PreviewWindow::*slot)()) {
        connect(new QShortcut(seq, this), &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_PageDown), &PreviewWindow::nextPage);
    key(QKeySequence(Qt::Key_PageUp), &PreviewWindow::priorPage);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewWindow::firstPage);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewWindow::lastPage);
    connect(print, &QPushButton::clicked, this, &PreviewWindow::print);
    connect(pdf, &QPushButton::clicked, this, &PreviewWindow::savePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    print->setEnabled(doc_.pageCount() > 0);
    pdf->setEnabled(doc_.pageCount() > 0);

    // The window has no final size yet; showEvent fits the page again once it has.
    applyFit();
}

void PreviewWindow::firstPage() { setPage(0); }
void PreviewWindow::priorPage() { setPage(page_ - 1); }
void PreviewWindow::nextPage() { setPage(page_ + 1); }
void PreviewWindow::lastPage() { setPage(doc_.pageCount() - 1); }

void PreviewWindow::setPage(int page)
{
    // Callers may pass an index out of range. With 5 pages, next on index 4 stays at 4; with none,
    // lastPage passes -1 and the index stays 0.
    page_ = std::clamp(page, 0, std::max(0, doc_.pageCount() - 1));
    // Pages of another size or orientation are fitted again.
    applyFit();
}

void PreviewWindow::setZoom(double zoom)
{
    // Dropping the fit first keeps a later resize or page change from replacing the zoom chosen
    // here.
    fit_ = Fit::None;
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    syncZoomBox();
    showPage();
}

void PreviewWindow::setFit(Fit fit)
{
    fit_ = fit;
    syncZoomBox();
    applyFit();
}

void PreviewWindow::syncZoomBox()
{
    // With the zoom fixed at 1.5 the box selects its 150% entry; 1.1 has no entry, so the box is
    // left without a selection and shows 110%.
    const double wanted = fit_ == Fit::PageWidth ? kFitWidth : fit_ == Fit::WholePage ? kFitWhole : zoom_;
    const int i = zoomBox_->findData(wanted);
    if (i >= 0) {
        zoomBox_->setCurrentIndex(i);
    } else {
        // A zoom between the steps shows as its percentage.
        zoomBox_->setCurrentIndex(-1);
        zoomBox_->setPlaceholderText(QStringLiteral("%1%").arg(std::lround(zoom_ * 100)));
    }
}

void PreviewWindow::applyFit()
{
    if (fit_ != Fit::None && doc_.pageCount() > 0) {
        const QSizeF mm = doc_.pages.at(static_cast<size_t>(page_)).size;
        const double pxPerMm = 96.0 / kMmPerInch;
        const QSize view = scroll_->viewport()->size();
        // Room for the vertical scroll bar is kept either way, so that the
        // bar appearing does not cut the page it was fitted to.
        const int bar = scroll_->verticalScrollBar()->sizeHint().width();
        // The floor of 50 pixels keeps a tiny window from giving a zero or negative zoom. In a
        // viewport 1000 wide with a 16 pixel bar, 968 remain; a page 210 mm wide takes about 794
        // at full size, so the zoom is about 1.22.
        const double w = std::max(50, view.width() - 2 * kPageMargin - (fit_ == Fit::PageWidth ? bar : 0));
        const double h = std::max(50, view.height() - 2 * kPageMargin);
        double z = w / (mm.width() * pxPerMm);
        // The smaller of the two ratios is the one at which both sides fit.
        if (fit_ == Fit::WholePage) z = std::min(z, h / (mm.height() * pxPerMm));
        zoom_ = std::clamp(z, 0.1, 8.0);
    }
    showPage();
}

void PreviewWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (fit_ != Fit::None) applyFit();
}

void PreviewWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The viewport has its real size only once the window is laid out.
    if (fit_ != Fit::None) applyFit();
}

void PreviewWindow::showPage()
{
    const int n = doc_.pageCount();
    // The index counts from 0 and the label from 1: index 0 of 3 pages reads as page 1 of 3.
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
    // The page is rendered in the screen's physical pixels so that it stays sharp: zoom 1.5 at a
    // device ratio of 2 asks for 288. Marking the image with the ratio then brings it back to its
    // intended size on screen.
    QImage img = renderImage(doc_, page_, 96.0 * zoom_ * dpr);
    img.setDevicePixelRatio(dpr);
    image_->setPixmap(QPixmap::fromImage(img));
    image_->resize(image_->pixmap().deviceIndependentSize().toSize());
}

QString PreviewWindow::proposedPdfPath() const
{
    QString name = options_.pdfFileName;
    if (name.isEmpty()) name = windowTitle();
    if (name.isEmpty()) name = doc_.title;
    // Characters no file name may hold become hyphens.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Replacing keeps the parts of a name apart: "12/2024" becomes "12-2024". Line breaks and tabs
    // are control characters and turn into hyphens as well, before blanks are trimmed and
    // collapsed.
    for (QChar& c : name)
        if (forbidden.contains(c) || c.unicode() < 32) c = QLatin1Char('-');
    name = name.simplified();
    if (name.isEmpty()) name = QStringLiteral("Relatório");
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name += QLatin1String(".pdf");
    // The remembered folder may have been removed or sit on a drive now absent, so it is checked
    // before use; the documents folder and then the home folder stand in for it.
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

namespace {
const QString kPastaPdf = QStringLiteral("Visualizacao/pastaPdf");
}  // namespace

QString PreviewWindow::lastPdfFolder() { return QSettings().value(kPastaPdf).toString(); }

void PreviewWindow::rememberPdfFolder(const QString& savedFile)
{
    QSettings().setValue(kPastaPdf, QFileInfo(savedFile).absolutePath());
}

void PreviewWindow::print()
{
    if (!doc_.pageCount()) return;
    QPrinter printer(QPrinter::HighResolution);
    // Page coordinates start at the sheet's corner and already include the margins, so the
    // printer's own margins must not shift them.
    printer.setFullPage(true);
    printer.setDocName(doc_.title);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, doc_.pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    // The pages shown are the pages printed: the one laid-out document.
    int first = 0, last = doc_.pageCount() - 1;
    // The dialog counts pages from 1 and paintPages from 0: pages 2 to 3 become 1 to 2. Any choice
    // other than a range or the current page prints the whole document.
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = page_;
    }
    if (!paintPages(doc_, printer, first, last))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Não foi possível imprimir."));
    else if (options_.printed)
        options_.printed();
}

void PreviewWindow::savePdf()
{
    if (!doc_.pageCount()) return;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"), proposedPdfPath(),
                                                QStringLiteral("Documento PDF (*.pdf)"));
    // An empty path means that the user cancelled.
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    if (!writePdf(doc_, path))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
    else {
        // Reached when the file was written, so a failed save changes neither the remembered
        // folder nor the caller's state.
        rememberPdfFolder(path);
        if (options_.printed) options_.printed();
    }
}

}  // namespace kit::report
