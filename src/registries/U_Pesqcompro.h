// The production-staff search: finds a worker by a part of the name and
// hands them back to the production-staff registry, with their function in
// its list box.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqcompro : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqcompro(QWidget* owner = nullptr);
    ~TF_Pesqcompro() override;

    kit::db::Query& Qy_Contatos = Query1;

protected:
    void devolve(const QVariant& chave) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TF_Pesqcompro* F_Pesqcompro;
