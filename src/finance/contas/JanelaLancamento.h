// The window of one posting typed by hand: an account, a chart account, a
// date, an amount, a document number and a history. The credit postings
// (TF_Lancre, revenue chart) and the debit entries (TF_Landeb, expense
// chart) are this window with their own chart, texts and posting.
//
// It posts only what the screen shows: the account and chart account
// chosen in their lists and what the subclass's check accepts; after a
// posting both lists show no choice again, so the next posting is chosen
// anew. A user holding rights position 134 who is not a master user posts
// only on today's date.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>
#include <QString>

// The fields of a posting typed by hand, as this window and the labour
// payment (TF_Pginstal) lay them out.
struct CamposLancamento {
    QComboBox* conta;
    QComboBox* plano;
    kit::ui::MaskDateEdit* data;
    kit::ui::NumericEdit* valor;
    QLineEdit* documento;
    QLineEdit* historico;

    // On showing: today's date, which a user held to it (rights position
    // 134) may not change; the cursor on the account.
    void abre() const;
    // After a posting: no account or chart account chosen, no amount,
    // today's date, no texts.
    void limpa() const;

    // "&Confirma" (BitBtn1), disabled until the window enables it, and
    // "&Sair" (BitBtn2); Enter moves on and presses neither.
    static void montaBotoes(QWidget* janela, QPushButton*& confirma, QPushButton*& sair);
};

// True when the amount may be posted: at or below the ceiling of the
// postings typed by hand (lancamentos::kTetoCentavos), or above it and
// confirmed by the person.
bool valorConfirmado(double valor);

class JanelaLancamento : public kit::ui::Form {
    Q_OBJECT
public:
    ~JanelaLancamento() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();              // "&Confirma"
    void BitBtn2Click();              // "&Sair"
    void DBLookupComboBox1Exit();     // leaving the account list

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas"

    // --- Controls, in tab order -----------------------------------------------
    QLabel* Label1;
    QComboBox* DBLookupComboBox1;      // "Conta:" CONTA and DESCRI, keyed by CONTA
    QLabel* Label2;
    QComboBox* DBLookupComboBox2;      // the chart account, keyed by DESCRI
    QLabel* Label3;
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data:"
    QLabel* Label4;
    kit::ui::NumericEdit* RealEdit1;   // "Valor:"
    QLabel* Label5;
    QLineEdit* Edit1;                  // "Doc.:"
    QLabel* Label6;
    QLineEdit* Edit2;                  // "Histórico"
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Sair"

    // The date field left empty.
    static inline const QString kInformeData = QStringLiteral("É necessario informar a data...");

    // What the screen shows when "&Confirma" is pressed; an account or chart
    // account not chosen is empty.
    struct Tela {
        QString conta, plcon;
        double valor = 0;
        QDate data;
        QString documento, historico;
    };

protected:
    struct Desenho {
        QString legenda;        // the caption
        QString rotuloPlano;    // "Receita:", "Despesa:"
        QString consultaPlano;  // the chart's list
    };
    JanelaLancamento(QWidget* owner, const Desenho& desenho);

    // Refuses (data::Recusa) what may not be posted; the window then puts
    // the cursor on the first field missing.
    virtual void valida(const Tela& t) const = 0;
    virtual QString confirmacao() const = 0;
    // The posting, in the operation's transaction.
    virtual void lanca(kit::db::Transaction& tr, const Tela& t) = 0;

    void FormShow() override;
    void FormClose() override;

    kit::db::Query Qy_Plano;   // the chart's accounts: DESCRI and PLCON

private:
    void carregaListas();
    CamposLancamento campos() const;
};
