// "Consulta de Boletim de Ocorrências": finds a saved bulletin by a part of
// the client's or the installer's name (never an order's follow-up log)
// and, however it closes, copies the row it stands on into the bulletin
// window (an empty list copies the empty row: number "0").
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Consbol : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Consbol(QWidget* owner = nullptr);
    ~TF_Consbol() override;

    void Edit1Change();   // "CLIENTE"
    void Edit2Change();   // "PROFISSIONAL"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Query1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    kit::ui::DBGrid* DBGrid1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void busca(const QString& coluna, const QString& texto);
    kit::ui::DataSource* DataSource1;
};

extern TF_Consbol* F_Consbol;
