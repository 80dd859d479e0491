// "Recebimento de Contas": the cash desk. The cashier finds a client's
// instalment (by client name, by order number, open, received or all),
// the panel proposes what is still due with late interest, and "&Baixar"
// receives it whole or in part; "Estorno" reverses a receipt; the two "OK"
// buttons give the instalment an account and a payment form.
//
// The panel's figures come from baixas::atualiza; every write is one
// operation of finance/Baixas.h in one transaction, so a refused or failed
// receipt leaves the tables and the panel as they were before the button.
//
// The pop-up menu carries the instalment tools of finance/Programacao.h:
// "Programar Recebimento" splits a programmed part off the instalment,
// "Alterar Dados" changes its due date, amount and form. Controls hidden as
// the window is configured show where the workstation shows every control:
// the duplicate and bank slip printouts (the printed mark written only once
// the preview printed), the client search "?", the receipt button and the
// fine and fee with their buttons. "Cheques" opens the client's cheque entry.
#pragma once

#include "finance/receber/Baixas.h"
#include "finance/receber/Programacao.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

struct ClienteDoCaixa;

namespace recebimentos {
inline const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");
inline const QString kNaoLocalizado = QStringLiteral("Lançamento não localizado");
inline const QString kDesejaEstorno = QStringLiteral("Deseja Fazer o Estorno...?");
// Rights position: receiving or changing the form of an instalment whose
// slip or duplicate was printed.
inline constexpr int kPosicaoImpresso = 123;
}  // namespace recebimentos

class TF_Recebimento : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Recebimento(QWidget* owner = nullptr);
    ~TF_Recebimento() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Change();              // client filter
    void Edit1Enter();
    void Edit1Exit();
    void Edit2Exit();                // order-number search
    void RadioClick();               // the three state buttons
    void GridClick();                // a click on a row
    void GridKeyUp();                // a key released in the grid
    void MaskEdit1Exit();
    void RealEdit3Exit();            // the amount
    void RealEdit7Exit();            // the discount
    void EncargoExit();              // leaving the interest, fine or fee: the total
    void BitBtn2Click();             // "&Baixar"
    void BitBtn6Click();             // "Estorno"
    void BitBtn4Click();             // "Cheques"
    void SpeedButton7Click();        // account "OK"
    void SpeedButton6Click();        // payment-form "OK"
    void BitBtn3Click();             // "&Sair"

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // the lists, read only
    kit::db::Transaction IBTransaction2;   // the operations
    kit::db::Query Qy_Parcelas;            // CONTASR, rebuilt by the filters
    kit::db::Query Qy_Contas;              // "Select * from CONTAS Order By Conta"
    kit::db::Query Qy_Fpgto;               // "Select * from TABDESH Order By Codigo"
    kit::ui::DataSource* Ds_Parcelas;

    // --- Controls ---------------------------------------------------------------
    QLabel* Label1;
    QLineEdit* Edit1;                   // "Cliente"
    QLabel* Label2;                     // the client's name (client search)
    QLabel* Label3;
    QComboBox* DBLookupComboBox1;       // "Conta:"
    QPushButton* SpeedButton7;          // "OK": the account
    QLabel* Label4;
    QLineEdit* Edit2;                   // "Nº Pedido"
    QRadioButton* RadioButton1;         // "Todas"
    QRadioButton* RadioButton2;         // "Abertas"
    QRadioButton* RadioButton3;         // "Recebidas"
    QComboBox* ComboBox1;               // payment form
    QPushButton* SpeedButton6;          // "OK": the payment form
    QLabel* Label15;                    // "Impresso"
    kit::ui::DBGrid* EvDBGrid3D2;
    QLabel* Label5;
    kit::ui::MaskDateEdit* MaskEdit1;   // "Data:"
    QLabel* Label6;
    kit::ui::NumericEdit* RealEdit3;    // "Vl. Baixa:"
    QLabel* Label7;
    kit::ui::NumericEdit* RealEdit7;    // "Desconto"
    QLabel* Label9;
    kit::ui::NumericEdit* RealEdit8;    // "Valor Total", read only
    kit::ui::NumericEdit* RealEdit1;    // hidden: the instalment's value
    kit::ui::NumericEdit* RealEdit2;    // hidden: interest
    kit::ui::NumericEdit* RealEdit4;    // hidden: daily rate
    kit::ui::NumericEdit* RealEdit5;    // "Multa:", in Encargos
    kit::ui::NumericEdit* RealEdit6;    // "Tarifa", in Encargos
    QLabel* Label10;                    // "Total:"
    QLabel* Label8;                     // sum of the listed instalments
    QPushButton* BitBtn6;               // "Estorno"
    QPushButton* BitBtn4;               // "Cheques"
    QPushButton* BitBtn2;               // "&Baixar"
    QPushButton* BitBtn3;               // "&Sair"

    // The instalment the grid shows as current; codigo 0 when none.
    baixas::Parcela parcelaAtual();
    // The same, as the entry panel was filled from it: what "&Baixar" and
    // "Estorno" write over. The list's row when the panel was not filled
    // from the current instalment.
    baixas::Parcela parcelaDoPainel();

    // --- The instalment tools: pop-up menu, split and change panels ---------
    void Programar1Click();          // "Programar Recebimento"
    void AlterarDados1Click();       // "Alterar Dados"
    void BitBtn1Click();             // split panel "&Confirma"
    void BitBtn5Click();             // change panel "&Confirma"
    void BitBtn7Click();             // "RECIBO": a receipt for the instalment's client
    QMenu* PopupMenu1;
    QAction* ImprimirBoleto1;        // shown with every control
    QAction* ImprimirDuplicata1;     // shown with every control
    QAction* Programar1;
    QAction* AlterarDados1;
    QFrame* Panel5;                  // the split panel
    kit::ui::NumericEdit* RealEdit9; // "Valor:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Vencimento:"
    QPushButton* BitBtn1;            // "&Confirma"
    QPushButton* SpeedButton8;       // "X"
    QFrame* Panel6;                  // the change panel
    kit::ui::MaskDateEdit* MaskEdit3;   // "Vencimento:"
    kit::ui::NumericEdit* RealEdit10;   // "Valor"
    QComboBox* ComboBox2;            // "Forma Pgto:"
    QPushButton* BitBtn5;            // "&Confirma"
    QPushButton* SpeedButton9;       // "X"
    QPushButton* BitBtn7;            // "RECIBO"
    // Hidden as the window is configured; shown, with "RECIBO" and the two
    // printouts, where the workstation shows every control.
    void ImprimirDuplicata1Click();
    void ImprimirBoleto1Click();
    void SpeedButton1Click();        // the client search "?"
    void BitBtn8Click();             // "&Alterar": fine, fee and discount
    void BitBtn9Click();             // "&Confirmar"
    void BitBtn10Click();            // "&Cancelar"
    QPushButton* SpeedButton1;       // "?"
    QPushButton* BitBtn8;
    QPushButton* BitBtn9;
    QPushButton* BitBtn10;
    QWidget* Encargos;               // "Multa:", "Tarifa" and the three buttons above

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void FormShow() override;
    void FormClose() override;

private:
    void montaFerramentas();
    // The duplicate or slip of the current instalment: checked against its
    // payment form and printed mark, previewed, and marked as issued once
    // the preview sent it to paper (or a PDF).
    void emite(programacao::Documento d);
    void encargos(bool editando);
    // After a refused or unconfirmed receipt: the cursor into `caixa`.
    void corrige(kit::ui::NumericEdit* caixa);
    // Reopens the instalment list with `where` (after "WHERE") and its
    // parameters, in due-date order; the "Total:" label is refreshed.
    void lista(const QString& where, const QVariantMap& params);
    // "Total:": the sum of the listed instalments' amounts.
    void mostraSoma();
    void filtroDoCliente();
    // Makes current the first listed instalment with nothing received (the
    // first row when none).
    void primeiraAberta();
    baixas::Painel painel() const;
    void mostra(const baixas::Painel& p);
    void atualiza(baixas::Via via);
    // The payment-form box shows the form of code `codigo` (empty when none).
    void mostraForma(const QString& codigo);
    void mostraFormaDaVenda();
    // After an operation: the list reread, the same instalment current.
    void relista(qint64 codigo);
    // After a receipt or a reversal: the list again, the date emptied and
    // "&Baixar" disabled until an instalment is chosen.
    void depoisDoLancamento(qint64 codigo);
    // After a refused receipt or reversal: as after one, when the refusal
    // came from another workstation's change to the instalment.
    void seMudou(const baixas::Parcela& listada);
    // After a receipt or reversal refused because another workstation
    // changed or deleted the instalment: the list and the panel show it as
    // it stands, as a click on it does; gone from the list, "&Baixar" waits
    // for the next click.
    void releLancamento(qint64 codigo);
    void estorno();
    QString contaEscolhida() const;
    // The client "RECIBO" hands to the receipt window.
    ClienteDoCaixa clienteDoRecibo();

    QString where_;
    QVariantMap params_;
    baixas::Ajustes ajustes_;
    // The instalment the panel was last filled from, as read then (codigo 0:
    // none since the last receipt or reversal): a receipt, a reversal or a
    // split finds every column it writes as the cashier saw it, or writes
    // nothing. The window's own split fills it again.
    baixas::Parcela mostrada_;
    // The client of the instalment last chosen (its figures in the panel);
    // cliente -1 while none was.
    struct Escolhida {
        int cliente = -1;
        QString nome;
    } escolhida_;
    // The instalment the change panel was opened on, as it showed it: the
    // change is written over that, wherever the list's cursor went.
    struct Alterada {
        qint64 codigo = 0;
        QVariantMap lida;   // programacao::kColunasDados
    } alterada_;
    void mostraAlterada();
    // The payment form of the sale of the instalment last reached, as read
    // then: a change of form writes over it.
    struct FormaDaVenda {
        int venda = -1;
        QVariant lida;
    } formaDaVenda_;
    // Reads and keeps it; false when there is no such sale.
    bool guardaFormaDaVenda(int venda);
    // After a write refused because another workstation changed or
    // deleted the instalment: the list and the panel show it as it stands.
    void releParcela(qint64 codigo);
    // The entry panel emptied, its buttons off: no instalment is shown.
    void limpaPainel();
    // Whether the panel's figures are those of `p`, the list's current
    // instalment. When not, the panel is filled from it as a click fills it,
    // the cashier is told (baixas::kPainelDeOutraParcela), and false.
    bool painelEhDaParcela(const baixas::Parcela& p);

public:
    // The client search's hand-back: the client's number into "Cliente"
    // (listing by number, not through the name filter), its name beside it,
    // and the cursor into the field.
    void recebeDaPesquisa(const QString& codigo, const QString& nome);
};

extern TF_Recebimento* F_Recebimento;
