// The balance correction ("Utilitário Para Correção de Saldo das Contas."):
// "&Processar" recomputes the balance of every account of the register
// from its cash-book rows, account by account on the server, and commits
// the lot at once (correcoes::corrigeSaldo). Two gauges follow the accounts
// and the rows of the account being processed.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Corconta : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Corconta(QWidget* owner = nullptr);
    ~TF_Corconta() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"

    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas"
    kit::db::Query Qy_Caixa;               // the whole cash book, then each account's rows

    kit::ui::DataSource* Ds_Contas;
    kit::ui::DataSource* Ds_Caixa;
    kit::ui::DBGrid* DBGrid1;
    kit::ui::GaugeBar* Gauge1;             // accounts processed
    kit::ui::DBGrid* DBGrid2;
    kit::ui::GaugeBar* Gauge2;             // rows of the current account
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Corconta* F_Corconta;
