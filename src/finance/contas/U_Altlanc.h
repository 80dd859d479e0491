// The last entries of the cash book: every row by posting date, the grid on
// the latest one. Opened from the payables payment window; it writes
// nothing, and a double click on the grid closes it. It opens on the newest
// page and reads the older rows when the user reaches the top.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

class TF_Altlanc : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Altlanc(QWidget* owner = nullptr);
    ~TF_Altlanc() override;

    void DBGrid1DblClick();

    kit::db::Transaction IBTransaction1;   // read committed, read only
    kit::db::Query Qy_Caixa;               // the cash book by posting date

    kit::ui::DataSource* Ds_Caixa;
    kit::ui::DBGrid* DBGrid1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    orders::ListaRecente lancamentos_{Qy_Caixa, this};
};

extern TF_Altlanc* F_Altlanc;
