// "Lançamento de Cheques Recebidos": the cheques of the client of the
// instalment selected at the cash desk, added, changed and deleted one at a
// time. Entering the drawer, the dates, the value or the order number while
// a cheque is added or changed proposes the instalment's; the bank list
// fills the bank's number and name. The entry posts nothing to the cash
// book: the receipt is made at the desk.
#pragma once

#include "finance/receber/ChequesDoCliente.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

class TF_Cheques : public kit::ui::Form {
    Q_OBJECT
public:
    // `parcela`: the instalment selected at the cash desk that opens it.
    explicit TF_Cheques(QWidget* owner = nullptr, const chequesDoCliente::Parcela& parcela = {});
    ~TF_Cheques() override;

    // --- Handlers -----------------------------------------------------------
    // The toolbar's one routine, by the button's tag: 1 include, 2 alter,
    // 3 delete, 4 save, 5 cancel, 7 close.
    void Manutencao(int tag);
    void ComboBox1Exit();       // the bank list
    void mostraCheque();        // the current cheque into the fields

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Cheques;             // the client's cheques

    // --- Controls -------------------------------------------------------------
    QComboBox* ComboBox1;                  // "BANCOS"
    QLineEdit* DBEdit1;                    // "BANCO"
    QLineEdit* DBEdit2;                    // "NOME DO BANCO"
    QLineEdit* DBEdit3;                    // "AGÊNCIA"
    QLineEdit* DBEdit4;                    // "CONTA"
    QLineEdit* DBEdit5;                    // "EMITENTE"
    kit::ui::MaskDateEdit* DBEdit6;        // "DATA"
    QLineEdit* DBEdit7;                    // "Nº CHEQUE"
    kit::ui::MaskDateEdit* DBEdit8;        // "VENCIMENTO"
    kit::ui::NumericEdit* DBEdit9;         // "VALOR"
    QLineEdit* DBEdit10;                   // "Nº DO PEDIDO"
    QPushButton* bt_inclui;                // "&Incluir", tag 1
    QPushButton* bt_altera;                // "&Alterar", tag 2
    QPushButton* bt_exclui;                // "&Excluir", tag 3
    QPushButton* bt_grava;                 // "&Grava", tag 4
    QPushButton* bt_cancela;               // "&Cancela", tag 5
    QPushButton* bt_sair;                  // "&Sair", tag 7
    kit::ui::DataSource* DataSource1;
    kit::ui::DBNavigator* DBNavigator1;
    kit::ui::DBGrid* DBGrid1;

    // The client whose cheques are listed (the instalment's, at opening).
    int cliente() const { return parcela_.cliente; }
    bool editando() const { return editando_; }

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void abre();
    void edita(bool ligado);
    void propoe(QWidget* campo);

    chequesDoCliente::Parcela parcela_;
    bool editando_ = false;
    qint64 emAlteracao_ = 0;   // the cheque "&Alterar" began on; 0: a new one
    QVariantMap lido_;         // and its chequesDoCliente::kColunas as the list read them
};

extern TF_Cheques* F_Cheques;
