// The on-screen preview of a laid-out report, and the seam every preview
// goes through: the program shows the modal preview window, tests install
// a host that keeps the documents (TestPreview.h).
#pragma once

#include "kit/report/Document.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace kit::report {

struct PreviewOptions {
    QString caption;                       // window title; empty: the document's title
    bool minimizeMaximizeButtons = true;   // false takes both buttons off the title bar
    QString pdfFileName;                   // name proposed by "Salvar PDF"
    // Lays the report out again, as of the moment the preview shows (every
    // handler runs again). Printing and saving from the preview do not need
    // it: they paint the document shown. Valid only while the preview is open.
    std::function<Document()> regenerate;
    // Called once the document shown has gone to a printer or into a PDF
    // (a form marked "issued" is marked from here, not when only viewed).
    std::function<void()> printed;
};

class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    // Shows the document; returns when the preview is closed.
    virtual void preview(const Document& doc, const PreviewOptions& options) = 0;
};

// The host in use: the modal preview window unless another was installed.
PreviewHost* previewHost();
// Installs `host` (nullptr: the preview window again); returns the previous.
PreviewHost* setPreviewHost(PreviewHost* host);

// The program's host: a modal PreviewWindow.
class WindowPreviewHost : public PreviewHost {
public:
    void preview(const Document& doc, const PreviewOptions& options) override;
};

// The preview window: page navigation (buttons and keys), zoom, print and
// save as PDF. It opens fitting the page's width in the window.
//   Page Down / Page Up: next / prior page; Ctrl+Home / Ctrl+End: first /
//   last page.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // How the zoom follows the window: a fixed step, or fitted to it.
    enum class Fit { None, PageWidth, WholePage };

    PreviewWindow(const Document& doc, const PreviewOptions& options, QWidget* parent = nullptr);

    int currentPage() const { return page_; }
    double zoom() const { return zoom_; }
    Fit fit() const { return fit_; }
    const QLabel* pageLabel() const { return pageLabel_; }
    const QLabel* pageImage() const { return image_; }
    const QScrollArea* pageArea() const { return scroll_; }

    // The file "Salvar PDF" proposes: the name the printout asks for (the
    // document's kind and number, a list's title and period) or else its
    // title, in the folder the user saved the last PDF in, or else the
    // user's documents folder.
    QString proposedPdfPath() const;
    // The folder of the last PDF saved, kept in the user's settings.
    static QString lastPdfFolder();
    static void rememberPdfFolder(const QString& savedFile);

public slots:
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void setPage(int page);
    void setZoom(double zoom);   // 1.0 = actual size on a 96 dpi screen; fixes the zoom
    void setFit(kit::report::PreviewWindow::Fit fit);
    void print();                // printer dialog, then prints the pages shown
    void savePdf();              // file dialog, then writes the pages shown

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void showPage();
    void applyFit();
    void syncZoomBox();

    const Document doc_;   // read only: it shares its pages with the opener's
    PreviewOptions options_;
    int page_ = 0;
    double zoom_ = 1.0;
    Fit fit_ = Fit::PageWidth;
    QScrollArea* scroll_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QPushButton *first_ = nullptr, *prior_ = nullptr, *next_ = nullptr, *last_ = nullptr;
};

}  // namespace kit::report
