// "Emissão de Recibos": numbered receipts typed for a client, with the
// amount in words, found again through the receipt search, printed and
// deleted. Opened from the cash desk, it starts a new receipt for the desk's
// client, ready for the amount.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <optional>

// The client the cash desk hands down when it opens the window: its code
// and name as the desk shows them.
struct ClienteDoCaixa {
    QString codigo;
    QString nome;
};

class TF_Recibos : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Recibos(QWidget* owner = nullptr, std::optional<ClienteDoCaixa> doCaixa = std::nullopt);
    ~TF_Recibos() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();       // "Incluir"
    void BitBtn2Click();       // "Excluir"
    void BitBtn3Click();       // "Cancelar"
    void BitBtn4Click();       // "Gravar"
    void BitBtn5Click();       // "Pesquisar"
    void BitBtn6Click();       // "Imprimir"
    void BitBtn7Click();       // "Sair"
    void SpeedButton1Click();  // the client search
    // The client search's hand-back: the client's code, name and the two
    // address lines the receipt prints.
    void recebeDaPesquisa(const QString& codigo, const QString& nome, const QString& endereco1,
                          const QString& endereco2);
    void RealEdit1Exit();      // the amount in words
    // The current receipt of the list into the controls.
    void mostraRecibo();
    // Reads the list again standing on receipt `numero`; false, with the
    // whole list read again, when it is no longer stored.
    bool abreEm(const QVariant& numero);

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Recibo;              // "Select * from RECIBO Order By Numero", or from one receipt on

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;                   // "Cliente:" (code)
    QPushButton* SpeedButton1;          // the client search
    QLineEdit* Edit2;                   // the client's name
    QLabel* Label9;                     // first address line
    QLabel* Label10;                    // second address line
    kit::ui::NumericEdit* RealEdit1;    // "Valor:"
    QLabel* Label4;                     // first line of the amount in words
    QLabel* Label5;                     // second line
    QPlainTextEdit* Memo1;              // "Histórico:"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Data:"
    QLineEdit* Edit5;                   // "Emitente:"
    QLineEdit* Edit6;                   // "CPF/CNPJ"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(QKeyEvent* e) override;

private:
    void abreLista();
    void novoRecibo();
    void repouso();

    std::optional<ClienteDoCaixa> doCaixa_;
};

extern TF_Recibos* F_Recibos;
