// The trestle registry: the trestles the slabs stand on, with where each
// stands and its capacity. A trestle's name is what every slab records as
// its place.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Marcas : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Marcas(QWidget* owner = nullptr);
    ~TF_Marcas() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, hidden
    kit::ui::DBEdit* DBEdit2;   // DESCRI
    kit::ui::DBEdit* DBEdit3;   // LOCAL
    kit::ui::DBEdit* DBEdit4;   // CAPAC
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

protected:
    void abrePesquisa() override;
};

extern TF_Marcas* F_Marcas;
