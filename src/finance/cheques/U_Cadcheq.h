// The received-cheque registry ("Manutenção do Cadastro de Cheques"): the
// cheques clients hand over, entered, changed and deleted one at a time,
// with the running total of what was saved since the window opened.
//
// The client is chosen through the client search; entering or leaving the
// client code writes the chosen client back into it (unless it reads
// "9999999", a third person typed by hand) and lists that client's cheques.
// A change ("&Alterar") shows the cheque that is current when it begins
// and writes over it, whatever the list shows meanwhile, only where it
// still holds what was shown: another workstation's change to a field it
// writes refuses the save, which is told and shows the cheque again. Typed dates are checked before
// anything is written.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

class TF_Cadcheq : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Cadcheq(QWidget* owner = nullptr);
    ~TF_Cadcheq() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();        // "&Novo"
    void BitBtn2Click();        // "&Alterar"
    void BitBtn3Click();        // "&Excluir"
    void BitBtn4Click();        // "&Gravar"
    void BitBtn5Click();        // "&Cancelar"
    void BitBtn6Click();        // "&Sair"
    void SpeedButton1Click();   // the client search
    // The client search's hand-back: the client of key `chave` becomes the
    // chosen one (none found, or `chave` empty: the one chosen before stays)
    // and goes into the client code and drawer.
    void recebeDaPesquisa(const QVariant& chave);
    void Edit1EnterExit();      // the client-code rule
    void CheckBox1Click();      // "Cheque de Terceiro"
    void ComboBox1Exit();       // the bank list
    void mostraCheque();        // the current cheque into the fields

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Clientes;            // "Select * from Clientes Order By CLI_NOME"
    kit::db::Query Qy_Cheques;             // "Select * from Cheques Order By DATA"

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;                  // "Cliente:"
    QPushButton* SpeedButton1;
    QLineEdit* Edit3;                  // the drawer
    QCheckBox* CheckBox1;              // "Cheque de Terceiro"
    QComboBox* ComboBox1;              // "Bancos"
    QLineEdit* Edit4;                  // "Banco"
    QLineEdit* Edit2;                  // "Nome do Banco"
    QLineEdit* Edit5;                  // "Agência"
    QLineEdit* Edit6;                  // "C/C"
    QLineEdit* Edit7;                  // "Nº Cheque"
    kit::ui::NumericEdit* RealEdit2;   // "Valor"
    kit::ui::MaskDateEdit* DateTimePicker1;   // "Para:"
    QLabel* Label12;                   // the running total
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    kit::ui::DataSource* DataSource1;
    kit::ui::DBNavigator* DBNavigator1;
    kit::ui::DBGrid* DBGrid1;

    QString modo() const { return modo_; }
    double total() const { return total_; }

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void edita(bool ligado, bool novo);
    void abreCheques(const QString& cliente);   // empty: all

    QString modo_;
    qint64 emAlteracao_ = 0;   // the cheque "&Alterar" began on
    QVariantMap lido_;         // and its cheques::kColunas as the list read them
    QString clienteDaLista_;   // the client whose cheques are listed; empty: all
    double total_ = 0;
};

extern TF_Cadcheq* F_Cadcheq;
