// The seller correction ("Atualização do Vendedor no Arquivos de
// Movimento"): lists every sale item and, on "Executar", writes the seller
// names of items and commission rows again from the employee registry in
// one unit, committed when it ends (orders/CorrecaoVendedor.h).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Corfun : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Corfun(QWidget* owner = nullptr);
    ~TF_Corfun() override;

    void BitBtn1Click();   // "Executar"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento1;

    kit::ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;   // "Executar"
    QPushButton* BitBtn2;   // "Sair"
    kit::ui::DataSource* DataSource1;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Corfun* F_Corfun;
