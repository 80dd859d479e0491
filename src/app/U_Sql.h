// The SQL console: after its access code, runs typed SQL against the
// database, either as a query whose rows fill the grid or as one statement
// committed at once. It also opens the pricing of unpriced slabs.
//
// Anyone may open it, but its statements run for a master user alone: the
// access code unlocks the buttons, and each run asks the session's master
// flag first (a statement could otherwise make its user a master or read
// every password).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

// Eight characters: five capital letters, an underscore and two digits.
inline const QString kChaveSql = QStringLiteral("QTRVN_64");

inline const QString kSqlSucesso = QStringLiteral("Operação realizada com sucesso...");
inline const QString kSqlErroGravacao = QStringLiteral("Houve erro na Gravação!");

class TF_Sql : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Sql(QWidget* owner = nullptr);
    ~TF_Sql() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();      // compares the access code
    void BitBtn1Click();   // "Executar SQL"
    void BitBtn2Click();   // "Executar Script"
    void BitBtn3Click();   // "Sair"
    void BitBtn4Click();   // "Estoque de Chapas"

    // --- Datasets (the transaction first: it outlives its statements) ----------
    kit::db::Transaction IBTransaction1;
    kit::db::Query IBSQL1;
    kit::db::Query Qy_Sql;

    // --- Controls -------------------------------------------------------------
    QLabel* Label1;
    QLineEdit* Edit1;
    QPlainTextEdit* Memo1;
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBNavigator* DBNavigator1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QCheckBox* CheckBox1;

protected:
    void FormShow() override;

private:
    void buildDatasets();
    void buildControls();
};

extern TF_Sql* F_Sql;
