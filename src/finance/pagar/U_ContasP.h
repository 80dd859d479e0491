// Payables entry: the bills the depot has to pay, one title per instalment.
//
// "&Incluir" writes a monthly schedule of titles of the same amount (the
// amount typed is each instalment's); "&Alterar" writes what was changed
// in the title shown (a title another workstation changed meanwhile in a
// field changed here, or deleted, is told and shown as it stands);
// "&Excluir" deletes it. A title with any payment is neither altered nor
// deleted. Titles are paid in the payment window, opened from here on the
// title of the list.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

#include <QString>
#include <QVariantMap>

namespace contasp {
inline const QString kInformeConta = QStringLiteral("É Obrigatório Informar a Conta do Plano de Contas");
inline const QString kInformeFornecedor = QStringLiteral("É Obrigatório Informar o Fornecedor");
inline const QString kValorZero = QStringLiteral("É necessario que o valor seje diferente de 0");
inline const QString kConfirmaGravacao = QStringLiteral("Confirma a gravação?");
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kCancelar = QStringLiteral("Cancelar a edição?");
// The rights position of the payment window.
inline constexpr int kPosicaoBaixa = 3;
}  // namespace contasp

class TF_ContasP : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_ContasP(QWidget* owner = nullptr);
    ~TF_ContasP() override;

    // --- Handlers -----------------------------------------------------------
    void bt_IncluirClick();
    void bt_AlterarClick();
    void bt_ExcluirClick();
    void bt_GravaClick();
    void bt_CancelaClick();
    void bt_SairClick();
    void sb_PlanoClick();          // the chart search beside "PLANO DE CONTAS"
    void sb_FornecedorClick();     // the supplier search beside "FORNECEDOR"
    void ed_PlconExit();
    void ed_FornecedorExit();
    void BaixaClick();             // pop-up "Baixa de Contas a Pagar" and double click on the list
    // The searches below the list: the button enables its field, each
    // keystroke lists the matches.
    void pesquisa(QLineEdit* campo, const QString& coluna);

    // What the search dialogs hand back.
    void recebeFornecedor(const QVariant& codigo, const QString& razao);
    void recebeConta(const QString& plcon);

    // The title current in the list (HIST1 and NUMD for the payment window).
    QString hist1Atual();
    QString numdAtual();

    QString modo() const { return modo_; }

    // --- Datasets ----------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_ContasP;             // the list
    kit::db::Query Qy_Amostra;             // how many of the first titles stored hold a searched text

    // --- Controls --------------------------------------------------------------
    QLineEdit* ed_Plcon;                // "PLANO DE CONTAS"
    QToolButton* sb_Plano;
    QLabel* lb_Plano;                   // the account's description
    QLineEdit* ed_Fornecedor;           // "FORNECEDOR"
    QToolButton* sb_Fornecedor;
    QLabel* lb_Fornecedor;              // the supplier's name
    QLineEdit* ed_Pedido;               // "PEDIDO"
    kit::ui::MaskDateEdit* MaskEdit1;   // "DATA"
    kit::ui::MaskDateEdit* MaskEdit2;   // "VENCIMENTO"
    QComboBox* cb_Forma;                // "FORMA"
    QLineEdit* ed_Documento;            // "DOCUMENTO"
    kit::ui::NumericEdit* RealEdit1;    // "VALOR"
    QLineEdit* ed_Historico;            // "HISTÓRICOS"
    kit::ui::NumericEdit* RealEdit2;    // "N.PARC."
    QPushButton* bt_Incluir;
    QPushButton* bt_Alterar;
    QPushButton* bt_Excluir;
    QPushButton* bt_Grava;
    QPushButton* bt_Cancela;
    kit::ui::DBNavigator* DBNavigator1;
    QPushButton* bt_Sair;
    kit::ui::DataSource* Ds_ContasP;
    kit::ui::DBGrid* DBGrid1;
    QAction* act_Baixa;                 // "Baixa de Contas a Pagar"
    QPushButton* bt_PesqHistorico;      // "Histórico"
    QLineEdit* ed_PesqHistorico;
    QPushButton* bt_PesqFornecedor;     // "Fornecedor"
    QLineEdit* ed_PesqFornecedor;
    QPushButton* bt_PesqDocumento;      // "Documento"
    QLineEdit* ed_PesqDocumento;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void abreLista(qint64 posicionaEm = 0);
    // Fills the fields from the list's current title; `completo` false
    // shows only its account and supplier.
    void mostraTitulo(bool completo = true);
    void mostraConta();
    void mostraFornecedor();
    void limpaContaEFornecedor();
    void limpaTitulo();       // every field empty: the list has no title
    // "&Alterar" and "&Excluir" act on the list's current title: off while
    // the list has none.
    void botoesDoTitulo();
    void editando(bool sim);   // the toolbar and list between idle and editing
    void ocioso();
    qint64 codigoAtual();

    QString modo_;            // "1" new entry, "2" altering, empty idle
    qint64 emAlteracao_ = 0;  // the title "&Alterar" took
    QVariantMap lido_;        // that title as the fields showed it then
    bool limpandoPesquisa_ = false;
    // The titles open on their newest page; the older ones are read once the
    // top of the list is reached.
    orders::ListaRecente titulos_{Qy_ContasP, this};
};

extern TF_ContasP* F_ContasP;
