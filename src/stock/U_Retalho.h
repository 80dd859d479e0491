// Remnant products ("Criar Produtos - Recortados"): in one pass, a new
// product for every stone product of the registry, with the stone's group,
// its description followed by a typed extension, and the unit "M2". The
// source products are not changed.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

// The question before the pass: this text, the extension, then "?".
inline const QString kConfirmaCriacao = QStringLiteral("Confirma a Criação dos Produtos com a extensão = ");

class TF_Retalho : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Retalho(QWidget* owner = nullptr);
    ~TF_Retalho() override;

    // The description of the copy of a product described `origem`: 54
    // characters of it, then the extension (the column keeps 60).
    static QString descricaoDaCopia(const QString& origem, const QString& extensao);

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();   // "Confirma"
    void BitBtn2Click();   // "Sair"

    // --- Datasets (the transaction first: it outlives its queries) ---------------
    // The server's default transaction mode, started with the window.
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Grupos;
    kit::db::Query Qy_Produtos;   // the stone products, the sources
    kit::db::Query Qy_Prod;       // where the copies are appended

    // --- Controls -------------------------------------------------------------
    QComboBox* DBLookupComboBox1;   // "Grupo": lists the groups, used by nothing
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;
    QLineEdit* Edit1;               // "Extensão"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildDatasets();
    void buildControls();
    // Drops the rows of a pass that was undone from the target's buffer.
    void reabreDestino();
};

extern TF_Retalho* F_Retalho;
