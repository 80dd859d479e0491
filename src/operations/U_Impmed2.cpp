/*
 * Prints the orders as blocks in two columns, from a dataset filled up front with one row per
 * order. Columns, captions and header come from the namespace shared with the separate sheets.
 */
#include "operations/U_Impmed2.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

using kit::report::Band;
using kit::report::SystemData;

TF_Impmed2* F_Impmed2 = nullptr;

namespace impmed {

void imprimeRelacao(QWidget* owner, const std::vector<Ficha>& f, const QDate& de, const QDate& ate)
{
    previa(owner, F_Impmed2, f, de, ate);
}

}  // namespace impmed

TF_Impmed2::TF_Impmed2(QWidget* owner, std::vector<impmed::Ficha> fichas, const QDate& de, const QDate& ate)
    : QObject(owner), fichas_(std::move(fichas)), linhas_(impmed::colunas())
{
    for (const impmed::Ficha& f : fichas_) {
        QVariantList linha;
        // Converted through texto() here, so the data fields show dates just as the sheets do.
        for (const QString& c : impmed::colunas()) linha << impmed::texto(f.linha.value(c));
        linhas_.append(linha);
    }
    QuickRep1.title = QStringLiteral("Impressão da Ordem de Medição - Relação Continua");

    Band& cab = impmed::cabecalho(QuickRep1, 20, de, ate);
    cab.addLine("lnCab", {0, 19, 190, 19});

    // The report has no dataset of its own: one block per order of the selection.
    Band& d = QuickRep1.setDetail(nullptr, 0).addSubDetail(&linhas_, 6.0 * 8 + 4).band();
    int n = 0;
    for (const impmed::Campo& c : impmed::campos()) {
        // Even entries go left and odd ones right; n = 5 gives x = 95, y = 12. Sixteen captions
        // fill the 8 rows that the band height and the closing line count on.
        const double x = (n % 2) * 95.0, y = (n / 2) * 6.0;
        d.addLabel(QStringLiteral("lb%1").arg(n), {x, y, 25, 5}, QString::fromUtf8(c.rotulo));
        d.addDataField(QStringLiteral("qr%1").arg(n), {x + 25, y, 70, 5}, &linhas_, c.coluna);
        ++n;
    }
    d.addLine("lnOrdem", {0, 6.0 * 8 + 2, 190, 6.0 * 8 + 2});
}
