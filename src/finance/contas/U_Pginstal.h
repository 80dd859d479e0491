// Labour payment: pays an installer from a bank or cash account. The
// installer's account and balance show when the installer is chosen; a
// payment is the installer's debit row, the cash-book row, the debit
// journal row and the account's balance, in one transaction. "Extra Caixa"
// is a payment made outside the accounts: only the installer's debit row.
// A user holding rights position 134 who is not a master user pays on
// today's date only. A payment leaves every sale unchanged.
// Ctrl+Delete in the account grid deletes a payment row after asking: one
// made outside the accounts goes alone, one made from an account goes with
// the reversal of its cash movement (see finance/MaoDeObra.h); the rows of
// installed items are refused with the reason.
// The balance filled into "Valor:" is paid only while the installer's
// account still stands as the window showed it (colocacao::confereConta):
// one paid, credited or corrected elsewhere since is refused, nothing
// written, and the account and its balance shown as they now are.
#pragma once

#include "finance/contas/JanelaLancamento.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"
#include "operations/Colocacao.h"

#include <QString>

namespace pginstal {
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kHistoricoEmBranco = QStringLiteral("Histórico não pode ser em branco");
inline const QString kCamposObrigatorios = QStringLiteral("Ficaram campos obrigatório sem preenchimento...");
}  // namespace pginstal

class TF_Pginstal : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Pginstal(QWidget* owner = nullptr);
    ~TF_Pginstal() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();              // "&Confirma"
    void BitBtn2Click();              // "&Sair"
    void DBLookupComboBox2Exit();     // leaving "Despesa:"
    void DBLookupComboBox3Exit();     // leaving "Colocador": the installer's account
    void CheckBox1Click();            // "Extra Caixa"
    void DBGrid1ExcluiLinha();        // Ctrl+Delete in the account grid: deletes its current row

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas"
    kit::db::Query Qy_Despesa;             // "Select * from Tabdes Order By Descri"
    kit::db::Query Qy_Terc;                // "Select * from Tercerizado Order By Nome"
    kit::db::Query Qy_Comicolo;            // the installer's account rows

    // --- Controls, in tab order -----------------------------------------------
    QComboBox* DBLookupComboBox1;      // "Conta:" CONTA and DESCRI, keyed by CONTA
    QComboBox* DBLookupComboBox2;      // "Despesa:" by DESCRI
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data:"
    kit::ui::NumericEdit* RealEdit1;   // "Valor:"
    QLineEdit* Edit1;                  // "Histórico"
    QLineEdit* Edit2;                  // "Doc.:"
    QComboBox* DBLookupComboBox3;      // "Colocador" by NOME, keyed by CODIGO
    kit::ui::DBGrid* DBGrid1;          // the installer's account
    QCheckBox* CheckBox1;              // "Extra Caixa"
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Sair"

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(QKeyEvent* e) override;

private:
    void carregaListas();
    CamposLancamento campos() const;
    void abreConta(int codcol);
    // The installer's account read, and "Valor:" filled with his balance
    // derived from the rows read.
    void mostraConta(int codcol);
    // A row of the account grid as the user's own change wrote it: the
    // account as shown follows, and "Valor:" shows its balance again.
    void contaAposAlteracao(kit::db::Query& q);
    QString plconDaDespesa(const QString& descricao);

    kit::ui::DataSource* Ds_Comicolo;
    // The installer's account as the window shows it: as read when his
    // balance was filled in, with the window's own writes since.
    colocacao::ContaMostrada conta_;
    // The money columns (CREDI, DEBIT) of the grid row being posted.
    QStringList dinheiroAlterado_;
};

extern TF_Pginstal* F_Pginstal;
