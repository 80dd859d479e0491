// "Disponibilidades das Contas": every account with its balance, in code
// order, read when the window opens. It writes nothing.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Disponibilidade : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Disponibilidade(QWidget* owner = nullptr);
    ~TF_Disponibilidade() override;

    void BitBtn1Click();   // "&Sair"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Contas;
    kit::ui::DataSource* Ds_Contas;

    kit::ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Disponibilidade* F_Disponibilidade;
