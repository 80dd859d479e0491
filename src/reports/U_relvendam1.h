// The marketing statistics printout: the chart of the documents counted per
// modality under the period's heading.
#pragma once

#include "kit/report/Document.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_relvendam1 : public QObject {
public:
    TF_relvendam1(const QString& titulo, const kit::report::ChartData& grafico, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
};
