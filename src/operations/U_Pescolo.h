// The installer search of the installer statement: finds an installer by a
// part of the name and, however it closes, hands its code and name back to
// the statement window (an empty list empties them).
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

class TF_Pescolo : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pescolo(QWidget* owner = nullptr);
    ~TF_Pescolo() override;

    // "&Pesquisa": runs the search the text box runs on every change.
    QPushButton* BitBtn1 = nullptr;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pescolo* F_Pescolo;
