// "Pesquisa de Endereço de Obra para Agenda de Medição": every sale document
// with its items, narrowed by the client's name. "&Retornar", a double
// click or closing the window copies the current document's client, job
// address, district, city and phone into the agenda, chooses its seller and
// ties the measurement to the document by its number; an empty list empties
// them. The list, whole or narrowed, opens on its newest documents and reads
// the older ones when the user reaches the top.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

class TF_Pesqmed : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Pesqmed(QWidget* owner = nullptr);
    ~TF_Pesqmed() override;

    void Edit1Change();
    void DBGrid1CellClick();
    void BitBtn1Click();   // "&Retornar"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;
    kit::db::Query Qy_Movimento1;
    kit::db::Query Qy_Amostra;   // how many of the first sales stored hold a searched name

    QLineEdit* Edit1;
    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* BitBtn1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void abreItens();
    kit::ui::DataSource* Ds_Movimento;
    kit::ui::DataSource* Ds_Movimento1;
    orders::ListaRecente documentos_{Qy_Movimento, this};
};

extern TF_Pesqmed* F_Pesqmed;
