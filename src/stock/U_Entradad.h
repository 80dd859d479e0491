// Slab purchase quotes and orders ("Manutenção do Orçamento/Pedido de
// Compra - [CHAPAS]"): a supplier, a date, payment terms and lines of slab
// products edited in the user's rows of X_AMX_ENTRADA1, saved as an approved
// order in ENTRADA and ENTRADA1; quotes written elsewhere are approved and
// converted here; a purchase is found again through its search, deleted with
// its batches and slabs, printed, and handed to the slab receipt.
//
// The searches (TF_Pesqforc, TF_Pesqmatfd, TF_Pesqentrad) hand their
// choice back through this window's methods; the printout TF_Relpedfab and
// the receipt window are handed what they need when it opens them.
#pragma once

#include "data/Rights.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "stock/Compras.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

#include <vector>

// Where a purchase stands (ENTRADA.APROVADO, TIPO and CONFIRMACAO).
enum class EstadoCompra { Orcamento, OrcamentoAprovado, Pedido, PedidoLiquidado, Outro };

EstadoCompra estadoDaCompra(const QString& aprovado, const QString& tipo, const QString& confirmacao);
// "ORÇAMENTO", "ORÇAMENTO APROVADO", "PEDIDO", "PEDIDO LIQUIDADO"; empty
// for a state none of these.
QString legendaDoEstado(EstadoCompra estado);

class TF_Entradad : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Entradad(QWidget* owner = nullptr);
    ~TF_Entradad() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn4Click();     // "&Incluir"
    void BitBtn1Click();     // "+ Item"
    void BitBtn2Click();     // "- Item"
    void BitBtn3Click();     // "OK"
    void RealEdit10Exit();   // leaving "Altura"
    void DBGrid1CellClick();
    void BitBtn6Click();     // "&Gravar"
    void BitBtn7Click();     // "&Cancelar"
    void BitBtn8Click();     // "&Pesquisa"
    void Bt_AlterarClick();  // "&Alterar"
    void BitBtn9Click();     // "&Aprovar"
    void BitBtn12Click();    // "Con&verter em Pedido"
    void BitBtn11Click();    // "&En&trada"
    void BitBtn5Click();     // "&Excluir"
    void BitBtn19Click();    // "&Imprimir"
    void SpeedButton1Click();   // the supplier search
    void BitBtn13Click();    // "&Observações": the purchase's open occurrences
    void CheckBox1Click();   // "C/Frete"
    void RealEdit3Exit();    // leaving a freight amount

    // "Total Produtos:", "Total - Frete:" and "Valor Total" from the work
    // rows and the freight section.
    void AtualizaTotais();

    // The purchase search's hand-back: the purchase of key `codigo` becomes
    // the window's, its lines the user's work rows, and the status caption
    // and buttons follow its state. False when there is no such purchase.
    bool CarregaCompra(int codigo);

    // The one place the slab receipt opens from, for the purchase the
    // header dataset stands on (an approved, unliquidated order).
    virtual void AbreEntradaDeChapas();

    // The key of this copy's work rows (data::Sessao::copia), and the
    // current user's name.
    static int codigoUsuario();
    static QString nomeUsuario();

    QString ModoGravacao;   // "1" new purchase, "2" alteration, empty otherwise
    // The purchase the search loaded, as shown: its header (as read) and
    // the lines copied into the work rows; an alteration is compared with it.
    QVariantMap cabecalhoMostrado;
    std::vector<QVariantMap> linhasMostradas;

    // --- Datasets (all on DM->IBDatabase1, IBTransaction1) ----------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_MovEntrada;    // the purchase headers; the current one is the window's purchase
    kit::db::Query tMovEntrada1;     // the user's work rows
    kit::db::Query Qy_Produtos;      // the product list the product search positions
    kit::db::Query Qy_Frete;         // freight types
    kit::db::Query Qy_Ocorrencias;   // the open occurrences, opened only by "&Observações"

    // --- Controls -------------------------------------------------------------
    kit::ui::MaskDateEdit* MaskEdit1;   // "Data do Orçamento"
    QLineEdit* Edit1;                   // "Nº"
    QLineEdit* Edit2;                   // supplier code
    QLineEdit* Edit3;                   // supplier name
    QPushButton* SpeedButton1;          // supplier search
    QLabel* Label3;                     // status caption
    QPushButton* BitBtn9;               // "&Aprovar"
    kit::ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;               // "+ Item"
    QPushButton* BitBtn2;               // "- Item"
    QLineEdit* Edit6;                   // "Produto"
    kit::ui::NumericEdit* RealEdit1;    // "Custo"
    kit::ui::NumericEdit* RealEdit2;    // "Qtde:"
    kit::ui::NumericEdit* RealEdit9;    // "Comp."
    kit::ui::NumericEdit* RealEdit10;   // "Altura"
    kit::ui::NumericEdit* RealEdit11;   // "Total" (area of the line)
    QLineEdit* Edit7;                   // "UN"
    QPushButton* BitBtn3;               // "OK"
    kit::ui::NumericEdit* RealEdit8;    // "Total Produtos:"
    kit::ui::NumericEdit* RealEdit7;    // "Total - Frete:"
    kit::ui::NumericEdit* RealEdit4;    // "Valor Total"
    QLineEdit* Edit4;                   // "Prazo Pgto:"
    QLineEdit* Edit5;                   // "Observação:"
    QPushButton* BitBtn12;              // "Con&verter em Pedido"
    QPushButton* BitBtn11;              // "&En&trada"
    QPushButton* BitBtn4;               // "&Incluir"
    QPushButton* Bt_Alterar;            // "&Alterar"
    QPushButton* BitBtn5;               // "&Excluir"
    QPushButton* BitBtn7;               // "&Cancelar"
    QPushButton* BitBtn6;               // "&Gravar"
    QPushButton* BitBtn8;               // "&Pesquisa"
    QPushButton* BitBtn19;              // "&Imprimir"
    QPushButton* BitBtn10;              // "&Sair"
    // The freight section and "&Observações", shown only with every
    // control (CONFIG.INI), and the occurrence list "&Observações" opens.
    QWidget* PainelFrete;
    QCheckBox* CheckBox1;               // "C/Frete"
    QComboBox* ComboBox1;               // freight type
    kit::ui::NumericEdit* RealEdit3;    // "Valor do Frete:"
    kit::ui::NumericEdit* RealEdit5;    // "Impostos-Frete:"
    kit::ui::NumericEdit* RealEdit6;    // "Outros:"
    QPushButton* BitBtn13;              // "&Observações"
    QWidget* PainelOcorrencias;         // hidden until "&Observações"
    kit::ui::DBGrid* DBGrid2;           // the open occurrences
    kit::ui::DBMemo* DBMemo1;           // the current occurrence's text
    kit::ui::DataSource* Ds_Ocorrencias;

    kit::ui::DataSource* Ds_MovEntrada1;

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(QKeyEvent* e) override;

private:
    void buildDatasets();
    void buildControls();
    void limpaItens();                 // deletes the user's work rows and reopens them
    void abreItens();
    void reabreCabecalhos(int codigo); // reopens the headers on `codigo`
    void habilitaItem(bool on);        // the line fields and "OK"
    void aplicaEstado(EstadoCompra estado);
    void terminaEdicao();              // no purchase entry or alteration in progress
    void fechaOcorrencias();           // the occurrence list closed and hidden
    EstadoCompra estadoAtual() const;
    int numeroCompra() const;          // "Nº" as an integer, 0 when empty
    // After a save, an approval, a conversion or a deletion that found the
    // purchase changed or deleted elsewhere (nothing written):
    // no entry in progress, the purchase shown as it now stands, or the
    // window between purchases when it is gone.
    void releCompra(int codigo);
    // After this window approved or converted the purchase, or received its
    // slabs: the header and lines it holds as shown become those stored,
    // read in `tr`.
    void guardaComoGravada(kit::db::Transaction& tr, int codigo);
    void recusa(const QString& mensagem);

public:
    // The supplier search's hand-back: the supplier's code and name.
    void recebeDaPesquisa(const QString& codigo, const QString& razao);
    // The product search's hand-back: the product of key `codigo` with its
    // description, unit and the cost proposed for it, one piece, the
    // product list standing on it (read again when it is newer than the
    // list; the description is emptied when it is not there either).
    void recebeProduto(const QVariant& codigo, const QString& descricao, double custo, const QString& un);
};

extern TF_Entradad* F_Entradad;

// Messages of the window.
inline const QString kSemItens = QStringLiteral("Não possui itens a serem incluidos");
inline const QString kQuantidadeInvalida = QStringLiteral("Quantidade Invalida");
inline const QString kChapasOcupadas = QStringLiteral("Possui chapas vendidas ou reservadas, Não Pode Ser Excluido.");
inline const QString kOrcamentoNaoAprovado = QStringLiteral("Orçamento Não Aprovado");
inline const QString kNaoConvertido = QStringLiteral("O Orçamento não foi convertido em pedido");
inline const QString kPedidoLiquidado = QStringLiteral("Pedido Liquidado");
inline const QString kAvisoAlteracao =
    QStringLiteral("Verifica se não foi dado entrada, caso não tenha dado entrada pode ser alterado.");
inline const QString kConfirmaAprovacao = QStringLiteral("Confirma a aprovação deste orçamento?");
inline const QString kConfirmaConversao = QStringLiteral("Confirma converter este orçamento em pedido?");
using rights::kUsuarioNaoAutorizado;
// The window's own refusals where the purchase would otherwise be written
// wrongly.
inline const QString kSemFornecedor = QStringLiteral("Selecione o fornecedor antes de incluir ou gravar itens.");
using compras::kPedidoComEntrada;
using compras::kCompraMudou;
