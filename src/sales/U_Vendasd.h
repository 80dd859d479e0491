// The slab quote and order window ("Manutenção de Orçamentos/Pedidos",
// opened by "Saida de Chapas"): a requester, a client reference, a seller
// and the slabs of a quote or an order, typed by their nine-digit numbers
// or handed over by the slab stock list.
//
// The items are the current user's rows of X_MOVITEMP, shown in the grid.
// The values the window keeps without showing them (item fields, totals,
// commissions, print options, state) live in `doc`; only what the window
// shows has a control. A workstation that asks for every control
// (data::Sessao::controlesCompletos) also gets the money of the document on
// screen: the item price fields, the totals with the discount, commission
// and architect rate, the payment terms, and the hidden pop-up entries and
// print options (U_Vendasd_Valores.cpp).
#pragma once

#include "data/Rights.h"
#include "kit/db/Db.h"
#include "sales/CarregadorDocumento.h"
#include "sales/Documento.h"
#include "sales/JanelaDeVenda.h"
#include "sales/RecebedorParte.h"
#include "sales/Totais.h"
#include "stock/RecebedorDeChapas.h"
#include "kit/ui/Declaracoes.h"

#include <QPointer>
#include <QDate>
#include <QString>

#include <functional>

class TF_Calculadora;
namespace sales {
class CorpoRolavel;
class PainelDesconto;
class PainelPagamento;
class PainelPrecos;
}  // namespace sales

// Rights refusals, each as its handler words it.
using rights::kNaoAtuorizado;
using rights::kNaoAutorizado;
inline const QString kPedidoNaoLocalizado = QStringLiteral("Pedido não localizado");

// Opens the slab quote and order search with the given owner, shown modally;
// on closing it hands the document it stands on to the owner (a
// sales::CarregadorDocumento). The search belongs to the order subsystem
// and opens by its class name; tests put their own step here.
extern std::function<void(QWidget* dono)> AbrePesquisaDocumentos;

// Brings slab document `codigo` back into `destino` as the search does on
// closing on it: its items become the work rows of user `usuario`, in `tr`,
// and the window is handed what it shows of it (semDocumento() when it is
// no longer there). The window reads its document again as stored through
// it; the order subsystem, which copies documents into work rows, sets it.
extern std::function<void(kit::db::Transaction& tr, int codigo, int usuario, sales::CarregadorDocumento& destino)>
    RecarregaDocumento;

// Texts of the document life cycle.
inline const QString kCaptionConsulta = QStringLiteral("Manutenção de Controle de Estoque de Chapas");
inline const QString kTrataSeDePedido = QStringLiteral("Trata-se de Pedido, não pode ser alterado");
inline const QString kNadaAAlterar = QStringLiteral("Não ha Dados à Serem Alterados...");
inline const QString kConfirmaCancelamento = QStringLiteral("Confirma o cancelamento?");
inline const QString kConfirmaCancelarReserva = QStringLiteral("Confirma o cancelamento desta reserva?");
inline const QString kConfirmaRetorno =
    QStringLiteral("Deseja retornar este pedido para reserva, confirma a alteração?");
using rights::kUsuarioNaoAutorizado;

class TF_Vendasd : public JanelaDeVenda, public RecebedorDeChapas, public sales::CarregadorDocumento,
                   public sales::RecebedorParte {
    Q_OBJECT
public:
    explicit TF_Vendasd(QWidget* owner = nullptr);
    ~TF_Vendasd() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn14Click();             // "C.Estoque"
    void Label40Click();              // shows or hides the technical-reserve total
    void BitBtn3Click();              // "&Sair"
    void Edit10Exit();                // slab entry by number
    void AtalhoClick();               // the same, for a number handed over by the stock list
    void DBGrid1DblClick();           // removal mark
    void DBGrid1CellClick() override;   // row into the item fields
    void DBGrid1KeyDown() override;     // F5: the party and the seller must be chosen
    // Hidden item fields and totals: what their handlers do to the document.
    void BitBtn13Click();             // "&Confirma": the item fields into a row
    void cmdExcluirClick();           // "&Excluir": the current row out
    void RealEdit13Exit();            // "Valor do Desc.:" left
    void SpeedButton1Click();         // requester search
    void BitBtn17Click();             // "Pesquisar": client search
    void Edit11Exit();                // "N. Pedido:" order lookup
    // Document life cycle.
    void BitBtn1Click();              // "&Novo"
    void BitBtn4Click();              // "Al&terar"
    void BitBtn7Click();              // "&Cancelar"
    void BitBtn5Click();              // "&Consultar"
    void BitBtn2Click();              // "&Gravar"
    void CancelarReserva1Click();     // "Cancelar Reserva"
    void RetornarumPedidoparaReserva1Click();   // "Retornar um Pedido para Reserva"

    // The states of the button row.
    enum class Estado { Ocioso, Novo, Carregado, Alterando, Gravado, CanceladoVazio };
    void aplicaEstado(Estado e);

    // The order search closed on a document, or on none.
    void carregaDocumento(const sales::DocumentoCarregado& documento) override;
    void semDocumento() override;
    // The party searches closed on a requester or a client.
    void recebeSolicitante(const QString& codigo, const QString& nome) override;
    void recebeCliente(const QString& nome) override;
    void BitBtn6Click();              // "&Imprimir": work rows, document printout, summary

    // The stock list hands a slab over: as if its number were written into
    // the slab-number field and the hidden shortcut clicked.
    void recebeChapa(const QString& numero) override;

    // Takes what the printouts read now (sales::dadosImpressao).
    void tiraDadosImpressao() override;
    // Set by leaving "Valor do Desc.:" with a discount above the last band:
    // a master's password must release it (the release panel's work).
    bool descontoAguardaSenha = false;
    // The hidden instalment field a loaded document fills: the first due
    // date ("MaskEdit2"). The down payment is the document's
    // (doc.totais.entrada).
    QDate primeiroVencimento;

    // Reloads the grid on the user's rows (first row current).
    void recarregaItens() override;

    // --- Datasets -------------------------------------------------------------
    kit::db::Query Qy_Dolar;
    kit::db::Query Qy_Euro;
    kit::db::Query Qy_Param;
    kit::db::Query Qy_Funciona;

    // --- Controls (what the window shows) ---------------------------------------
    // The base's: Panel2 with RadioButton1 "Reservado" and RadioButton2
    // "Baixado", Edit1, Edit5 the requester code, Edit2 "Solicitante",
    // SpeedButton1 the requester search, DBLookupComboBox1 "Funcionário -
    // Responsável".
    QLabel* Label40;           // "R.T.="
    QLabel* Label39;           // technical-reserve total
    QLineEdit* Edit10;         // slab number
    QLineEdit* Edit3;          // "Descriçao....:"
    QPushButton* BitBtn14;     // "C.Estoque"
    QLineEdit* Edit11;         // "N. Pedido:"
    QLineEdit* Edit12;         // "Cliente:"
    QPushButton* BitBtn17;     // "Pesquisar"
    QAction* CancelarReserva1;
    QAction* RetornarumPedidoparaReserva1;

    // --- Billing address, financial situation and print-option boxes -------
    // (created hidden, in U_Vendasd_Periferia.cpp; shown only on a workstation
    // that asks for every control)
    void montaPeriferia();
    void GerarEndereodeCobrana1Click();   // "Gerar/Consultar Endereço de Cobrança"
    void SpeedButton7Click();             // client search for billing
    void BitBtn27Click();                 // "Con&firma"
    void BitBtn26Click();                 // "&Fechar"
    void SituaoFinanceira1Click();        // "Situação Financeira"
    void Normasparaentregadomaterial1Click();   // "Normas para entrega do material"
    QAction* GerarEndereodeCobrana1;
    QAction* SituaoFinanceira1;
    QAction* Normasparaentregadomaterial1;
    QFrame* Panel16;                      // "Dados p/ Cobrança"
    QLabel *Label78, *Label82, *Label79, *Label80, *Label81, *Label84;
    QPushButton *SpeedButton7, *BitBtn27, *BitBtn26;

protected:
    void FormShow() override;
    bool escapaNoCampo(QWidget* campo) override;
    void mudaCaixa(sales::Caixa caixa, bool marcada) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildDatasets();
    void buildControls();
    void entraChapa(bool peloEstoque);
    void mostraReserva();
    QString controle() const;
    sales::FaixasComissao faixas();
    void limpaDocumento();            // the idle state's values, shown
    void mostraLimpo();               // the window shows a document with nothing typed
    void mostraCabecalho();           // the header controls show the document
    void ligaCabecalho();             // what is typed or chosen in them goes into the document
    sales::Contexto contexto() const; // the session's user, today, the slab kind
    bool listaVazia();
    bool documentoNaTela() const;
    void releDocumento();             // the document as stored now, after a save refused over it
    void releDocumentoEItens();       // the same with its items, after a release refused over it
    // The document the search loaded (0: none since the last "&Consultar").
    int documentoCarregado_ = 0;

    // --- Payment terms (U_Vendasd_Pagamento.cpp) ------------------------------
public:
    QAction* Refazerformadepagamento1 = nullptr;   // "Refazer forma de pagamento"
    void Refazerformadepagamento1Click();
    void criaEntradasDePagamento();

    // --- Summary commands (U_Vendasd_Resumo.cpp) ---------------------------------
public:
    // The summary type the sale summary prints ("1" complete, "2" simple;
    // anything else counts as complete). Kept for the whole run of the
    // program, empty at its start; only the two commands below set it.
    static QString TipoResumo;
    QAction* ImpressodoResumo1 = nullptr;          // "Impressão do Resumo Completo" (hidden)
    QAction* ImpressodoResumoSimples1 = nullptr;   // "Impressão do Resumo Simples" (hidden)
    void montaResumo();
    void ImpressodoResumo1Click();
    void ImpressodoResumoSimples1Click();

    // --- Packing-list preparation (U_Vendasd_Romaneio.cpp) ----------------------
public:
    QAction* ImpressodeRomaneiosemordemdeproduo1 = nullptr;   // "Impressão do Romaneio de Entrega" (hidden)
    void montaRomaneio();
    void ImpressodeRomaneiosemordemdeproduo1Click();

    // --- The money on screen (U_Vendasd_Valores.cpp) ------------------------------
    // Made only when the session asks for every control as the window is
    // made; elsewhere none of these exists and the window is as the others.
public:
    bool valoresNaTela() const { return desconto != nullptr; }
    QFrame* Panel1 = nullptr;                  // the kind of sale
    QRadioButton* RadioButton3 = nullptr;      // "A Vista"
    QRadioButton* RadioButton4 = nullptr;      // "A Prazo"
    QPushButton* Button1 = nullptr;            // "Parcelas"
    QComboBox* DBLookupComboBox2 = nullptr;    // "Arquiteto"
    QLineEdit* Edit6 = nullptr;                // second description of the item
    QPushButton* cmdExcluir = nullptr;         // "&Excluir"
    // The item price fields with "&Alterar" and "&Confirma".
    sales::PainelPrecos* precos = nullptr;
    // "Total de Vendas:" to "Comissão", the architect rate behind "$" and the
    // two release panels; Label40 and Label39 above are its own.
    sales::PainelDesconto* desconto = nullptr;
    kit::ui::NumericEdit* RealEdit23 = nullptr;   // "Frete"
    // The instalment panel and its cash-form panel (pagamento->Panel17).
    sales::PainelPagamento* pagamento = nullptr;
    QFrame* PanelOpcoes = nullptr;             // the model boxes, beside the command buttons
    QAction* EfetuarDescontoAcrscimo1 = nullptr;   // "Efetuar (Desconto/Acréscimo)..." (hidden)
    void EfetuarDescontoparaTotosoItensdoOramento1Click();
    void RealEdit23Exit();         // "Frete" left
    void RadioButton1Click();      // "Reservado": no kind of sale
    void RadioButton2Click();      // "Baixado": the kind of sale may be chosen
    void BitBtn13ConfirmaClick();  // "&Confirma" of the price fields
    void cmdExcluirBotaoClick();   // "&Excluir" on the row the grid stands on

private:
    sales::CorpoRolavel* rolagem_ = nullptr;
    void montaValores();             // the controls, wired
    void dispoeValores();            // the window laid out with them
    void mostraControlesCompletos(); // the hidden entries, print options and billing panel shown
    void leParametrosDosValores();   // the settings they follow (FormShow)
    void estadoDosValores(Estado e); // enabled and shown as the state has them
    void mostraValores();            // the document's figures into them
    // The rows or the architect rate changed: the totals and the commission
    // as the save will give them, the discount taken off as it was left.
    void totaisDasLinhas();
    void precoDaLinha();             // the price fields on the row the grid stands on
};

extern TF_Vendasd* F_Vendasd;
