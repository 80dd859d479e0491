// Slab stock control: gives every free slab without a sale price the price
// of its product in one pass ("Processar"), and shows the slab items of the
// slab documents and the slab rows, the latter editable in place.
//
// Opened from the SQL console once its access code is typed.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

inline const QString kProcessoEncerrado = QStringLiteral("Processo encerrado");
// Before "Processo encerrado", when slabs changed at another workstation
// during the pass could not be priced; their numbers follow.
inline const QString kChapasNaoPrecificadas =
    QStringLiteral("As chapas abaixo foram alteradas em outra estação e não receberam preço:\n");

class TF_C_Chapa : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_C_Chapa(QWidget* owner = nullptr);
    ~TF_C_Chapa() override;

    // The slab columns the lower grid shows; an alteration of a slab row may
    // write any of them but the key, and writes only those typed.
    static const QStringList& colunasChapa();

    // --- Handlers -----------------------------------------------------------
    void Button1Click();   // "Processar"
    void Button2Click();   // "Sair"
    void Qy_ChapaAfterPost();

    // --- Datasets (the transaction first: it outlives its queries) ---------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento1;
    kit::db::Query Qy_Chapa;
    kit::db::TableStatements upd_Chapas;
    kit::db::Query Qy_Produtos;

    // --- Controls -------------------------------------------------------------
    kit::ui::DataSource* DataSource1;   // Qy_Movimento1
    kit::ui::DataSource* DataSource2;   // Qy_Chapa
    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildDatasets();
    void buildControls();
    // A slab typed into the grid and not yet posted is written before the
    // list is read again or the window closes.
    void gravaEdicaoPendente();
};

extern TF_C_Chapa* F_C_Chapa;
