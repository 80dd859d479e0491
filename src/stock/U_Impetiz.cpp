#include "stock/U_Impetiz.h"

#include "kit/report/Code39.h"

#include <QWidget>

#include <algorithm>
#include <numeric>
#include <utility>

using kit::report::Band;

TF_impetiz* F_impetiz = nullptr;

namespace {

constexpr double kLargura = 86;    // the strip less its 2 mm margins
constexpr double kEtiqueta = 42;   // each of the two labels
constexpr double kModulo = 0.25;   // the narrow bar, mm
constexpr double kRazao = 2.0;

// The narrow bar for `codigo`: the module, or narrower when the symbol
// would not fit its label (it never runs into the label beside it).
double barraEstreita(const QString& codigo)
{
    const std::vector<double> e = kit::report::code39::elements(codigo, kRazao);
    const double unidades = std::accumulate(e.begin(), e.end(), 0.0);
    if (unidades <= 0) return kModulo;
    return std::min(kModulo, kEtiqueta / unidades);
}

}  // namespace

TF_impetiz::TF_impetiz(QWidget* owner, Etiqueta etiqueta) : QObject(owner), etiqueta_(std::move(etiqueta))
{
    QuickRep1.title = "Impressão de Etiqueta";
    FormCreate();

    Band& band = QuickRep1.setDetail(nullptr, 21).band();
    const double xs[] = {0, kLargura - kEtiqueta};
    for (int i = 0; i < 2; ++i) {
        kit::report::Memo& texto = band.addMemo(QString("QRMemo%1").arg(i + 1), {xs[i], 0, kEtiqueta, 9});
        // A fixed label: the text is cut at its box, the strip never grows.
        texto.wordWrap = false;
        texto.autoStretch = false;
        kit::report::Barcode& barras = band.addBarcode(QString("QRImage%1").arg(i + 1), {xs[i], 9.5, kEtiqueta, 11}, kRazao);
        barras.showText = true;
    }
    band.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };
}

void TF_impetiz::FormCreate()
{
    kit::report::PageSetup& p = QuickRep1.page();
    p.paper = QSizeF(90, 25);
    p.orientation = kit::report::PageSetup::Orientation::Portrait;
    p.margins = QMarginsF(2, 2, 2, 2);
}

void TF_impetiz::QRBand1BeforePrint(Band& band, bool&)
{
    const QString& codigo = etiqueta_.codigo;
    const QString& texto = etiqueta_.texto;
    for (const char* memo : {"QRMemo1", "QRMemo2"}) band.get<kit::report::Memo>(memo).text = texto;
    for (const char* imagem : {"QRImage1", "QRImage2"}) {
        auto& barras = band.get<kit::report::Barcode>(imagem);
        barras.data = codigo;
        barras.narrowWidth = barraEstreita(codigo);
    }
}
