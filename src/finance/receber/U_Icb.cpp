/*
 * Builds a one-band report of empty labels in three columns.
 */
#include "finance/receber/U_Icb.h"

#include <QWidget>

TF_Icb::TF_Icb(QWidget* owner) : QObject(owner)
{
    QuickRep1.title = QStringLiteral("F_ICB");
    QuickRep1.page().paper = QSizeF(215.9, 101.34);
    QuickRep1.page().margins = QMarginsF(10, 10, 5, 0);
    kit::report::Band& titulo = QuickRep1.addTitle(90);
    // Places run left to right, then down: i = 5 lands at x 67, y 20.
    for (int i = 1; i <= 13; ++i)
        titulo.addLabel(QStringLiteral("QRLabel%1").arg(i), {2.0 + (i - 1) % 3 * 65, 4.0 + (i - 1) / 3 * 16, 60, 5});
}
