// Slab receipt onto trestles ("Manutenção de Entradas"): the purchase order
// shown in the purchase window becomes numbered slabs in stock, one batch at
// a time. Each "&Confirma Entrada" receives the slabs of one line: the batch
// (CONCHAPA) with its slabs (CHAPA), the received quantity and value added to
// the line on the server, and the invoice number and receipt date on the
// purchase, all in one transaction. From here the batches and slabs are
// repriced, the purchase's supplier is changed down to its slabs, the invoice
// data are typed, and the labels of a batch or of the whole purchase are
// printed from Qy_Chapa.
//
// Opened only by the purchase window, for the purchase its header dataset
// stands on, whose key it hands down.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "stock/Recebimento.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

class TF_Entrad : public kit::ui::Form {
    Q_OBJECT
public:
    // `entrada`: the purchase to receive for (ENTRADA.CODIGO), 0 for none.
    TF_Entrad(QWidget* owner, int entrada);
    ~TF_Entrad() override;

    // --- Handlers -----------------------------------------------------------
    void DBGrid2CellClick();     // a line chosen with the mouse
    void DBGrid2ColEnter();      // another column of the line grid
    void DBGrid2KeyUp();         // a key released in the line grid
    void RealEdit1Exit();        // leaving "Qtde Chapas"
    void CheckBox1Click();       // "Chapa"
    void CheckBox2Click();       // "Retalho"
    void SpeedButton1Click();    // "Cavalete": the trestle panel
    void SpeedButton2Click();    // "-": no trestle
    void Edit5Change();          // the trestle panel's "Pesquisa"
    void DBGrid4DblClick();      // a trestle chosen
    void BitBtn15Click();        // "X": the trestle panel closes
    void BitBtn6Click();         // "&Confirma Entrada"
    void BitBtn19Click();        // "&Imprimir Etiquetas"
    void BitBtn5Click();         // "Alterar Valores"
    void BitBtn11Click();        // "Custo-Todos"
    void BitBtn12Click();        // "Custo-Item"
    void BitBtn7Click();         // "Alterar Fornecedor": the supplier panel
    void Edit6Change();          // the supplier panel's "Pesq. Fornecedor:"
    void BitBtn9Click();         // the supplier panel's "&Confirma"
    void BitBtn10Click();        // the supplier panel's "&Fechar"
    void BitBtn13Click();        // "Lançar" (invoice data)
    void BitBtn14Click();        // "&Confirma" (invoice data)
    void BitBtn1Click();         // "&Confirma a Liquidação do Pedido" (shown only with every control)

    // The labels of the current batch, or of every batch of the purchase
    // when `todosOsLotes` ("Imprimir todas as etiquetas desta entrada").
    void ImprimeEtiquetas(bool todosOsLotes);

    // Opens Qy_Chapa on the slabs of the batch of key `lote`.
    void AbreChapas(int lote);

    // The purchase the window receives for (ENTRADA.CODIGO), as the purchase
    // window handed it down.
    int codigoEntrada() const { return entrada_; }

    // --- Datasets ---------------------------------------------------------------
    // IBTransaction1: the purchase, its lines, the registries; every write
    // of the window runs in it and is committed once per operation.
    // IBTransaction2: the batches and slabs, read as committed.
    kit::db::Transaction IBTransaction1;
    kit::db::Transaction IBTransaction2;
    kit::db::Query Qy_MovEntrada;    // the purchase header; writes only the invoice data
    kit::db::Query Qy_MovEntrada1;   // its lines
    kit::db::Query Qy_Conchapa;      // its batches
    kit::db::Query Qy_Chapa;         // the slabs of one batch (the labels print them)
    kit::db::Query Qy_Produtos;
    kit::db::Query Qy_Fornec;
    kit::db::Query Qy_Cavalete;

    // --- Controls -------------------------------------------------------------
    QTabWidget* PageControl1;
    kit::ui::DataSource* Ds_MovEntrada;
    kit::ui::DataSource* Ds_MovEntrada1;
    kit::ui::DataSource* Ds_Conchapa;
    kit::ui::DataSource* Ds_Fornec;
    kit::ui::DataSource* Ds_Cavalete;
    kit::ui::DBGrid* DBGrid1;            // the purchase header
    kit::ui::DBGrid* DBGrid2;            // its lines
    kit::ui::DBGrid* DBGrid3;            // its batches
    QCheckBox* CheckBox1;                // "Chapa"
    QCheckBox* CheckBox2;                // "Retalho"
    kit::ui::NumericEdit* RealEdit1;     // "Qtde Chapas"
    kit::ui::NumericEdit* RealEdit3;     // "Comp."
    kit::ui::NumericEdit* RealEdit4;     // "Altura"
    kit::ui::NumericEdit* RealEdit5;     // "Vlr. Venda"
    QComboBox* ComboBox1;                // "Moeda"
    QLineEdit* Edit2;                    // "N.Lote"
    kit::ui::NumericEdit* RealEdit6;     // "Vlr. Custo (R$)"
    kit::ui::NumericEdit* RealEdit2;     // "Vlr. Nota"
    QLineEdit* Edit1;                    // "N. da Nota:"
    kit::ui::MaskDateEdit* MaskEdit1;    // "Data da Entrada:"
    QPushButton* SpeedButton1;           // "Cavalete"
    QLineEdit* Edit4;                    // the trestle
    QPushButton* SpeedButton2;           // "-"
    QCheckBox* CheckBox3;                // "Alterar valores de todos as chapas disponíveis deste material"
    QCheckBox* CheckBox4;                // "Imprimir todas as etiquetas desta entrada"
    QPushButton* BitBtn6;                // "&Confirma Entrada"
    QPushButton* BitBtn19;               // "&Imprimir Etiquetas"
    QPushButton* BitBtn5;                // "Alterar Valores"
    QPushButton* BitBtn7;                // "Alterar Fornecedor"
    QPushButton* BitBtn8;                // "&Sair"
    QPushButton* BitBtn12;               // "Custo-Item"
    QPushButton* BitBtn11;               // "Custo-Todos"
    // Shown only with every control (CONFIG.INI).
    QPushButton* BitBtn1;                // "&Confirma a Liquidação do Pedido"
    kit::ui::MaskDateEdit* MaskEdit2;    // "Data da Liquidação:"

    // The trestle panel.
    QFrame* Panel2;
    QLineEdit* Edit5;                    // "Pesquisa"
    kit::ui::DBGrid* DBGrid4;
    QPushButton* BitBtn15;               // "X"

    // The supplier panel.
    QFrame* Panel3;
    QLineEdit* Edit6;                    // "Pesq. Fornecedor:"
    kit::ui::DBGrid* DBGrid5;
    QPushButton* BitBtn9;                // "&Confirma"
    QPushButton* BitBtn10;               // "&Fechar"

    // Second tab "Dados da Nota": the invoice data, bound to the header.
    std::vector<kit::ui::DBEdit*> camposNota;
    QPushButton* BitBtn13;               // "Lançar"
    QPushButton* BitBtn14;               // "&Confirma"

    // The invoice columns of the header, in the order of the tab.
    static const QStringList& colunasNota();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildDatasets();
    void buildControls();
    void buildNota(QWidget* page);

    void reabreCabecalho();
    void reabreLinhas(const QVariant& linha);
    void reabreLotes(const QVariant& lote);
    bool temLinha();
    bool temLote();
    // A line chosen: the product's price, the cost (the line's, or the
    // product's when `custoDoProduto`), then what DBGrid2ColEnter fills.
    void escolheLinha(bool custoDoProduto);
    double aReceber();   // QTDE - QTDE_ENTRADA of the current line
    // Every line as the grid shows it (recebimento::kQuantidadesDaLinha),
    // the grid left on the line it stood on.
    std::vector<recebimento::LinhaMostrada> linhasMostradas();

    // The invoice data typed and not yet saved (empty when the header is not
    // being edited), and the SET part that writes them.
    QVariantMap notaPendente();
    // After an operation that wrote the pending invoice data.
    void notaGravada();
    // After a save that found the purchase changed or deleted elsewhere
    // (nothing written): the invoice edit ended, the header, the lines and
    // the batches read again, standing on `linha` and `lote`, and the
    // invoice number and date shown as the header now holds them.
    void releCompra(const QVariant& linha, const QVariant& lote);
    // The invoice number and date boxes filled from the header.
    void mostraNumeroEData();

    // Runs `operacao` in IBTransaction1 and commits once; any failure rolls
    // everything back and is told. False when nothing was written.
    void recusa(const QString& mensagem);
    void alteraCusto(bool todosOsLotes);

    int entrada_ = 0;
    // The header as the window shows it (recebimento::colunasDoCabecalho(),
    // as read when it was last read): every write of the header compares
    // with it.
    QVariantMap cabecalhoMostrado_;
};

extern TF_Entrad* F_Entrad;

// Messages of the window.
inline const QString kChapaOuRetalho = QStringLiteral("É obrigatório informar se é CHAPA ou RETALHO");
inline const QString kInformeCavalete = QStringLiteral("É obrigatório informar o Cavalete");
inline const QString kVerifiqueMoeda = QStringLiteral("Verifique a Moeda");
using recebimento::kEntradaMaior;
inline const QString kConfirmaFornecedor = QStringLiteral("Confirma a Alteração do Fornecedor?");
inline const QString kConfirmaLiquidacao = QStringLiteral("Confirma a Liquidação Pedido?");
inline const QString kAjusteDiferenca =
    QStringLiteral("Valor orçado esta diferente do valor de compra, Deseja fazer o ajuste da diferença?");
// The window's own refusals, where the receipt would otherwise be written
// wrongly or in part.
inline const QString kLoteInvalido = QStringLiteral("N.Lote inválido: informe o número do lote só com algarismos.");
inline const QString kDataEntradaInvalida = QStringLiteral("Data da Entrada inválida.");
inline const QString kDataLiquidacaoInvalida = QStringLiteral("Data da Liquidação inválida.");
using recebimento::kEntradaMudou;
inline const QString kSemLote = QStringLiteral("Selecione um lote.");
inline const QString kLoteDeOutroProduto =
    QStringLiteral("O lote selecionado não é do produto da linha selecionada. Selecione o lote e a linha do mesmo "
                   "material.");
inline const QString kSemFornecedorEscolhido = QStringLiteral("Selecione um fornecedor.");
// Followed by the numbers of the slabs that kept their values: reserved or
// sold, or no longer holding their batch's values as the window showed them.
inline const QString kChapasNaoAlteradas =
    QStringLiteral("Chapas reservadas, vendidas ou com valores próprios mantiveram os valores anteriores: ");
