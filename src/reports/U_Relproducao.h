// "Relação de Produção em M2 E ML": the heading block with the period and
// the window's four totals printed once, then one line per service product.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/AnaliseProducao.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <vector>

struct TextosProducao {
    QString de, ate;   // the period fields' texts
    QString metragem, servicoML, servicoM2, outras;   // the window's total texts
};

class TF_Relproducao : public QObject {
public:
    TF_Relproducao(const TextosProducao& textos, const std::vector<reports::ServicoProduzido>& servicos,
                   QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    TextosProducao textos_;
    kit::report::MemoryDataset servicos_;
};
