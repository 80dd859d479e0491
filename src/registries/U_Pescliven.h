// The client search of the sales windows: lists the clients by name, shows
// a detail sheet of the client under the cursor, lets the user add a client
// through the client registry, and on closing writes the chosen client's
// number and name into the window that opened it (its client code field
// Edit5 and client name field Edit2).
//
// A sales window opens it with itself as owner:
//     kit::ui::runModal<TF_Pescliven>(this, F_Pescliven);
// and finds the client's number in its Edit5 ("0" when the list was empty)
// and the name in its Edit2, enabled and focused.
#pragma once

#include "forms/PesquisaCodigoNome.h"
#include "kit/ui/Declaracoes.h"

class TF_Pescliven : public pesquisa::PesquisaCodigoNome {
    Q_OBJECT
public:
    explicit TF_Pescliven(QWidget* owner = nullptr);
    ~TF_Pescliven() override;

    // --- Handlers -----------------------------------------------------------
    void EvDBGrid3D1DblClick();
    void BitBtn2Click();        // "Ficha Detalhada"
    void SpeedButton1Click();   // "Sair" of the detail sheet
    void Panel1DblClick();
    void BitBtn3Click();        // "Cadastro de Clientes"

    // --- Controls -------------------------------------------------------------
    kit::ui::DBGrid* EvDBGrid3D1;   // the grid of the pattern, under its name
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;
    QFrame* Panel1;                 // the detail sheet, hidden at opening
    std::vector<kit::ui::DBEdit*> ficha;   // its edits, in caption order
    QToolButton* SpeedButton1;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TF_Pescliven* F_Pescliven;
