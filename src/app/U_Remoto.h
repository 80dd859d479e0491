// The remote-access alias of each user, set by a master user. The column
// that keeps it, USUARIOS.ALIAS_REMOTO, is also the in-use flag: login
// writes "2" into it and leaving the program "1", over any alias set here.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

// The alias a user gets when none is typed and the row holds none.
inline const QString kAliasPadrao = QStringLiteral("TMP_M");

class TF_Remoto : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Remoto(QWidget* owner = nullptr);
    ~TF_Remoto() override;

    // --- Handlers -----------------------------------------------------------
    void bt_alterarClick();   // "&Alterar"
    void bt_gravaClick();     // "&Grava"
    void Bt_SairClick();      // "&Sair"
    void Query1AfterPost();

    // --- Datasets ---------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Query1;
    kit::db::Field* Query1ALIAS_REMOTO;

    // --- Controls -------------------------------------------------------------
    QPushButton* bt_alterar;
    QPushButton* bt_grava;
    QPushButton* Bt_Sair;
    QLineEdit* Edit1;
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildDatasets();
    void buildControls();
    // Browsing: "&Alterar" and the list available; editing: "&Grava" only.
    void setEditando(bool editando);
    // Reads the rows again, staying on the user `codigo`.
    void releUsuarios(const QString& codigo);
};

extern TF_Remoto* F_Remoto;
