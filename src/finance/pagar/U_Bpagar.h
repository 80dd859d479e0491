// Payment of payables: pays a title in full or in part from an account,
// reverses a payment, or pays several marked titles with one cheque.
//
// Each payment or reversal is one posting of the posting service: the
// title(s), the cash-book row, the journal rows and the balance are written
// in one transaction or not at all. A title is paid or reversed only in the
// state the list shows it: one paid, altered or deleted at another
// workstation meanwhile (its payment reversed and made again from another
// account included) refuses the posting: the user is told
// kit::db::kRowChangedElsewhere and the list is read again. After its own
// payments, reversals and marks the window reads the list again, so that
// the next act finds the titles as they are stored.
//
// Marks for the payment of several titles are stored at once in the shared
// table (BX "X"), and only on a title with nothing paid; closing the window
// takes back only the marks this window made.
//
// So are the marks of the received cheques passed on with a payment (PRED
// "X"). The window keeps each marked cheque as its panel showed it once
// marked, and the payment passes it on only as kept: a cheque redirected,
// corrected, written off or deleted at another workstation since refuses
// the whole payment, the user is told which cheque, and the panel and its
// totals are read again, so that the next "Confirma" takes the cheques as
// the panel then shows them.
//
// An amount the window fills in from rows it showed goes out only with
// those rows as shown, and is filled in again whenever a refusal has them
// read again: "Vlr. Pgto" taken from the title the list stands on (its
// open balance or its amount) or from the marked cheques ("&Fechar"), and
// "Total a Baixar" from the titles marked for the payment of several. So
// the next "Confirma" pays what the title and the cheques now make. An
// amount the user typed over is the user's and stays as typed.
#pragma once

#include "finance/pagar/Pagamentos.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <map>
#include <optional>
#include <set>

namespace bpagar {
inline const QString kInformeConta = QStringLiteral("É necessario informar a conta...");
inline const QString kInformeData = QStringLiteral("É necessario informar a data...");
inline const QString kInformePeriodo = QStringLiteral("É necessario informar período...");
inline const QString kValorZero = QStringLiteral("O Valor a ser baixado não pode ser 0.00");
inline const QString kValorMaiorQueSaldo = QStringLiteral("O valor é maior que o saldo do título. Confirma?");
inline const QString kConfirmaBaixa = QStringLiteral("Confirma a Baixa?");
inline const QString kConfirmaEstornoBaixada = QStringLiteral("Conta Baixada, Confirma o Estorno?");
inline const QString kConfirmaEstorno = QStringLiteral("Confirma o Estorno?");
inline const QString kVariosDesmarcado = QStringLiteral("A opção Baixar Varios Titulos esta desmarcada");
inline const QString kExisteBaixa = QStringLiteral("Existe baixa nesta conta");
// Rights: the account statement.
inline constexpr int kPosicaoExtrato = 67;
}  // namespace bpagar

// What the payables entry hands down when it opens the window on its
// current title: the titles of the same history and document are listed.
struct TituloDoLancamento {
    QString hist1;
    QString numd;
};

// What the list printout reads of the payment window.
class ListaDePagamentos {
public:
    virtual ~ListaDePagamentos() = default;
    virtual kit::db::Query& titulos() = 0;
    // "Em Aberto", "Baixados" or "Todos".
    virtual QString situacao() const = 0;
    virtual QString periodoDe() const = 0;
    virtual QString periodoAte() const = 0;
};

class TF_Bpagar : public kit::ui::Form, public ListaDePagamentos {
    Q_OBJECT
public:
    explicit TF_Bpagar(QWidget* owner = nullptr, std::optional<TituloDoLancamento> titulo = std::nullopt);
    ~TF_Bpagar() override;

    // --- Handlers -----------------------------------------------------------
    void bt_ConfirmaClick();
    void bt_EstornoClick();           // shows the reversal panel
    void bt_ConfEstornoClick();       // the panel's "Confirma"
    void bt_SairEstornoClick();       // the panel's "Sair"
    void bt_VariosClick();            // "Baixar Vários Títulos (marcados)"
    void ck_VariosClick();
    void bt_ImprimirClick();
    void bt_SairClick();
    void DBGrid1DblClick();           // marks or unmarks a title
    void MaskEdit2Exit();             // leaving "Até"
    void situacaoClick();             // a status option
    void moveuNaLista(bool peloNavegador);
    void ck_ChequesClick();           // "Usar cheques de terceiros para pagamento"
    void DBGrid2DblClick();           // marks or unmarks a received cheque
    void MaskEdit5Exit();             // leaving the cheque panel's "Até"
    void bt_FecharClick();            // the cheque panel's "&Fechar"
    void ck_ChequePreClick();         // "Cheque Pré:"
    void bt_OKClick();                // records the post-dated cheque

    // ListaDePagamentos
    kit::db::Query& titulos() override { return Qy_Contasp; }
    QString situacao() const override;
    QString periodoDe() const override;
    QString periodoAte() const override;

    // --- Datasets ----------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // the list, the accounts and every posting
    kit::db::Query Qy_Contasp;             // the list of titles
    kit::db::Query Qy_Contas;              // "Select * from CONTAS"
    kit::db::Query Qy_Cheques;             // the received cheques in hand
    kit::db::Query Qy_Amostra;             // how many of the first titles stored hold a searched text

    // --- Controls --------------------------------------------------------------
    QRadioButton* rb_Periodo;       // "Período de Vencimento"
    QRadioButton* rb_Documento;     // "Número de Documento"
    QRadioButton* rb_Historico;     // "Histórico do Documento"
    QRadioButton* rb_Fornecedor;    // "Fornecedor"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    kit::ui::MaskDateEdit* MaskEdit3;   // "Dt. Pgto:"
    kit::ui::NumericEdit* RealEdit1;    // "Vlr. Pgto:"
    QComboBox* cb_Conta;                // "Conta Nº"
    QLineEdit* ed_Cheque;               // "N. Ch."
    QRadioButton* rb_Aberto;            // "Em Aberto"
    QRadioButton* rb_Baixados;          // "Baixados"
    QRadioButton* rb_Todos;             // "Todos"
    kit::ui::DBNavigator* DBNavigator1;
    QLineEdit* ed_Documento;            // "Nº Doc.:"
    QLabel* lb_Historico;               // "Histórico:", "Historico" or "Fornecedor"
    QLineEdit* ed_Historico;
    QCheckBox* ck_Varios;               // "Baixar Varios Titulos"
    kit::ui::NumericEdit* RealEdit2;    // "Total a Baixar"
    QPushButton* bt_Varios;             // "Baixar Vários Títulos (marcados)"
    QPushButton* bt_Confirma;
    QPushButton* bt_Imprimir;
    QPushButton* bt_Sair;
    QPushButton* bt_Estorno;
    QGroupBox* pn_Estorno;              // the reversal panel
    kit::ui::NumericEdit* RealEdit3;    // "Vlr. Estorno:"
    QPushButton* bt_ConfEstorno;
    QPushButton* bt_SairEstorno;
    QCheckBox* ck_Cheques;              // "Usar cheques de terceiros para pagamento"
    QGroupBox* pn_Cheques;              // the received cheques
    kit::ui::MaskDateEdit* MaskEdit4;   // the panel's period
    kit::ui::MaskDateEdit* MaskEdit5;
    kit::ui::DataSource* Ds_Cheques;
    kit::ui::DBGrid* DBGrid2;
    kit::ui::NumericEdit* RealEdit4;    // "Valor dos Cheques Marcados"
    kit::ui::NumericEdit* RealEdit5;    // "Diferença:"
    QPushButton* bt_Fechar;             // "&Fechar"
    QCheckBox* ck_ChequePre;            // "Cheque Pré:"
    QLineEdit* ed_NumChequePre;         // "Nº do Cheque:"
    kit::ui::MaskDateEdit* MaskEdit6;   // "Vencimento:"
    kit::ui::NumericEdit* RealEdit6;    // "Valor:"
    QPushButton* bt_OK;                 // "OK"
    kit::ui::DataSource* Ds_Contasp;
    kit::ui::DBGrid* DBGrid1;
    QAction* act_Altlanc;               // "Ultimos Lançamentos"
    QAction* act_Disponibilidade;       // "Disponibilidades"
    QAction* act_Extcon;                // "Extratos de Contas/Caixa"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void listaPeriodo(const QString& condicao);
    // The list read by `sql`, its parameter N bound to `valor`.
    void listaBusca(const QString& sql, const QString& valor);
    // The titles that meet `onde` (its :N bound to `valor`; `colunas`, the
    // columns it reads), in due-date order.
    void listaPeloVencimento(const QString& onde, const QString& colunas, const QString& valor);
    // The history or supplier search, at each keystroke.
    void buscaHistorico();
    void carregaContas();
    void ajustaConfirma();
    void depoisDaBaixa();
    // The reversal of `valor` of the listed title's payment on `conta`;
    // false when nothing was written because another workstation changed
    // the title (the user told, the list read again).
    bool estorna(double valor, const QString& conta);
    qint64 codigoAtual();
    bool modoUm() const;

    QString modo_;                // "1": chosen titles; otherwise a period
    std::optional<TituloDoLancamento> titulo_;
    QString buscaTexto_;          // the text the history search last listed
    QString buscaSql_;            // and the statement it read them by
    std::set<qint64> marcados_;   // the titles this window marked
    // The received cheques this window marked, as the panel showed each
    // once marked.
    std::map<qint64, pagamentos::ChequeRecebido> chequesMarcados_;
    // The received cheques in hand (and this window's marks), by due date;
    // within the panel's period when `doPeriodo`.
    void listaCheques(bool doPeriodo);
    // Cheque `codigo` as the panel now shows it or, outside the panel's
    // period, as stored (the columns `colunas`); none when it is gone.
    std::optional<pagamentos::ChequeRecebido> chequeComoEsta(qint64 codigo, const QStringList& colunas);
    // The panel read again, and the marked cheques kept as it now shows
    // them: one gone or no longer marked is no longer this payment's.
    void releCheques();
    // "Valor dos Cheques Marcados" and "Diferença" from the marked cheques.
    void somaCheques();
    // The cheques this window marked, in cents, as it keeps them.
    qint64 centavosDosCheques() const;

    // Where "Vlr. Pgto" came from when the window last filled it in.
    enum class Origem {
        Digitado,       // typed, or set to no row (0): the user's
        SaldoDoTitulo,  // what is open of the title the list stood on
        ValorDoTitulo,  // that title's amount
        Cheques,        // the marked cheques ("&Fechar")
    };
    struct ValorPgto {
        Origem origem = Origem::Digitado;
        qint64 titulo = 0;     // the title it came from
        qint64 centavos = 0;   // what it was filled in with
    };
    ValorPgto valorPgto_;
    // "Vlr. Pgto" filled in from the rows `origem` names, as shown now.
    void preencheValorPgto(Origem origem);
    // "Vlr. Pgto" left as the user's: typed, or set to no row.
    void valorPgtoDoUsuario(double valor);
    // After the rows were read again: "Vlr. Pgto", as the window last
    // filled it in and not typed over since, filled in again from them; 0
    // once those rows are gone.
    void refazValorPgto();
    // "Total a Baixar": the titles this window marked, as stored now; one
    // gone or no longer marked is no longer this payment's.
    void somaTitulosMarcados();
    void releLista(qint64 codigo);
    void liberaMarcas();
    void camposChequePre(bool habilitados);
};

extern TF_Bpagar* F_Bpagar;
