// "Relatório Análitico de Obra": the user picks one order in the list
// (searched by number or client) and prints everything known about the job
// with its result.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/AnaliseObra.h"

class QLineEdit;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
}  // namespace kit::ui

inline const QString kEscolhaPedido = QStringLiteral("Escolha um pedido na lista.");

class TF_Relobra : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relobra(QWidget* owner = nullptr);
    ~TF_Relobra() override;

    void Edit1Change();    // "Pedido:"
    void Edit2Change();    // "Cliente:"
    void BitBtn1Click();   // "Imprimir"
    void BitBtn2Click();   // "Sair"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;         // the orders
    kit::ui::DataSource* Ds_Movimento;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    kit::ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    double ValorRelobra = 0;   // the square metres sold of the order last printed

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void procura(const char* coluna, const QString& texto);
};

extern TF_Relobra* F_Relobra;
