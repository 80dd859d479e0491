// "Lançamento no Contas a Receber": receivables that no sale produced,
// typed by hand with a due date and a history, and changed or deleted while
// nothing was received on them. Leaving the client code lists every
// receivable of that client, sale instalments included; otherwise the list
// shows the manual ones (order number 0).
//
// A change ("&Alterar") writes over the row it began on, whatever the list
// shows when "&Gravar" is pressed, and only what differs from that row as
// the fields showed it: a row another workstation changed meanwhile in a
// field changed here, or deleted, is told and shown as it stands. Codes,
// numbers and dates are read and checked before anything is written; the
// writing is finance/ReceberManual.h.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

class TF_Lanrec : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Lanrec(QWidget* owner = nullptr);
    ~TF_Lanrec() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();            // the client code
    void SpeedButton1Click();    // the client search
    // The client search's hand-back: the client's code and name, and the
    // cursor into the code, so that leaving it lists the client's receivables.
    void recebeDaPesquisa(const QString& codigo, const QString& nome);
    void DBGrid1Pick();          // a click on a cell, a key released in the grid
    void BitBtn1Click();         // "&Incluir"
    void BitBtn2Click();         // "&Alterar"
    void BitBtn3Click();         // "&Excluir"
    void BitBtn4Click();         // "&Cancelar"
    void BitBtn5Click();         // "&Gravar"
    void BitBtn6Click();         // "&Sair"

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contasr;

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;                   // "CLIENTE:"
    QPushButton* SpeedButton1;          // the client search
    QLabel* Label3;                     // the client's name
    kit::ui::MaskDateEdit* MaskEdit1;   // "DATA LANÇAMENTO"
    kit::ui::MaskDateEdit* MaskEdit2;   // "VENCIMENTO"
    QLineEdit* Edit2;                   // "N. PEDIDO"
    kit::ui::NumericEdit* RealEdit1;    // "VALOR"
    QLineEdit* Edit3;                   // "HISTÓRICO"
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;

    // "1" a new receivable, "2" a change, empty at rest.
    QString modo() const { return modo_; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void listaManuais();
    void listaDoCliente(int cliente);
    void reabre();
    void repouso();
    // The list's current row in the fields, or the row's fields empty when
    // the list has none.
    void mostraAtual();
    void edita();
    bool temLinhas();

    QString modo_;
    qint64 emAlteracao_ = 0;   // the row "&Alterar" began on
    // The row the fields were last filled from, as read then; "&Alterar"
    // keeps it as the row the change began from.
    qint64 mostrado_ = 0;
    QVariantMap linhaMostrada_;
    QVariantMap lido_;
    int clienteDaLista_ = -1;  // the client listed; -1: the manual receivables
    bool dataTravada_ = false;
};

extern TF_Lanrec* F_Lanrec;
