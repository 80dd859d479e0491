// The bank slip ("F_ICB"): a page the size of a pre-printed slip with its
// thirteen places; nothing fills them yet.
#pragma once

#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Icb : public QObject {
public:
    explicit TF_Icb(QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
};
