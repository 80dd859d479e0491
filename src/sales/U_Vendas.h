// The product and service quote and order window ("Manutenção de
// Orçamentos/Pedidos"): quotes and orders of stone by area, resale
// products, services and labour, for a client of the registry.
//
// A second view over the document model of sales/Documento.h, as the slab
// window is: the header controls show `doc` and write back into it, the
// items are the current user's rows of X_MOVITEMP, and the steps of the
// document's life are those of sales/Transicoes.h. The item prices are the
// plain functions of sales/PrecosProdutos.h.
#pragma once

#include "kit/db/Db.h"
#include "sales/CarregadorDocumento.h"
#include "sales/Documento.h"
#include "sales/JanelaDeVenda.h"
#include "sales/PainelDesconto.h"
#include "sales/PainelPagamento.h"
#include "sales/PrecosProdutos.h"
#include "sales/RecebedorParte.h"
#include "sales/RecebedorProduto.h"
#include "kit/ui/Declaracoes.h"

#include <QPointer>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace sales {
class CorpoRolavel;
class PainelCobranca;
struct ResultadoGravacaoProdutos;
}  // namespace sales

class TF_Calculadora;

// The searches this window opens belong to other parts of the system and
// open by their class name; tests put their own steps here. Each is shown
// modally with the window as its owner and hands its choice back through
// the window's interfaces.
extern std::function<void(QWidget* dono)> AbrePesquisaClientesProdutos;   // "TF_Pescliven": sales::RecebedorParte
extern std::function<void(QWidget* dono)> AbrePesquisaPedidos;            // "TF_Consped": sales::CarregadorDocumento
extern std::function<void(QWidget* dono)> AbrePesquisaProdutos;           // "TF_Pespro": sales::RecebedorProduto
// Reads a saved product and service document again as the order search
// loads it: its items appended as the user's work rows (in the transaction
// given, not committed), the window handed what it shows of it.
extern std::function<void(kit::db::Transaction&, int codigo, int usuario, sales::CarregadorDocumento&)>
    RecarregaDocumentoDeProdutos;

class TF_Vendas : public JanelaDeVenda, public sales::CarregadorDocumento, public sales::RecebedorParte,
                  public sales::RecebedorProduto {
    Q_OBJECT
public:
    explicit TF_Vendas(QWidget* owner = nullptr);
    ~TF_Vendas() override;

    // The document mode as the other commands test it: "" showing, "1" new,
    // "2" altering a quote, "3" redoing the payment terms.
    QString ModoEdicao() const;

    // --- Document life cycle --------------------------------------------------
    void BitBtn1Click();   // "&Novo"
    void BitBtn4Click();   // "Al&terar"
    void BitBtn7Click();   // "&Cancelar"
    void BitBtn5Click();   // "&Consultar"
    void BitBtn3Click();   // "&Sair"
    void RadioButton1Click();   // "Orçamento"
    void RadioButton2Click();   // "Pedido"
    void Edit2Exit();           // the client name left: the work site is asked for

    // --- Small services ----------------------------------------------------------
    void SpeedButton1Click();          // client search
    void ManutenodoCadastrodeServios1Click();   // "Cadastro de Serviços" (position 27)
    void SituaoFinanceira1Click();     // "Situação Financeira"

    // --- Items (U_Vendas_Itens.cpp) -------------------------------------------------
    void cmdNovoClick();        // "Inc&luir"
    void SpeedButton8Click();   // search for the item being altered
    void RealEdit1Exit();       // quantity
    void RealEdit2Exit();       // length
    void RealEdit3Exit();       // width
    void RealEdit4Exit();       // surcharge
    void RealEdit5Exit();       // unit price
    void RealEdit7Exit();       // item total
    void SpeedButton9Click();   // "%"/"$"
    void BitBtn13Click();       // "&Confirma"
    void BitBtn15Click();       // "&Alterar"
    void cmdExcluirClick();     // "&Excluir"
    void DBGrid1CellClick() override;   // the row into the entry fields
    void DBGrid1KeyDown() override;     // F5: the row's copy prepared in the entry fields

    // The searches hand their choice over.
    void carregaDocumento(const sales::DocumentoCarregado& documento) override;
    void semDocumento() override;
    void recebeSolicitante(const QString& codigo, const QString& nome) override;
    void recebeCliente(const QString& nome) override;
    QString produtoAtual() const override { return doc.item.codigoProduto; }
    int servicoAtual() const override { return doc.item.indice; }
    void recebeProduto(const QString& codigo, int servico) override;

    // What the printouts read, taken when a print command starts.
    void tiraDadosImpressao() override;

    // --- Header controls ------------------------------------------------------------
    // The base's: Panel2 with RadioButton1 "Orçamento" and RadioButton2
    // "Pedido", Edit1, Edit5 the client code, Edit2 "Cliente:", SpeedButton1
    // the client search, DBLookupComboBox1 "Representante Comercial".
    QRadioButton* RadioButton3;  // "A Vista"
    QRadioButton* RadioButton4;  // "A Prazo"
    QPushButton* Button1;        // "Parcelas"
    QComboBox* DBLookupComboBox2;   // "Arquiteto"
    QPushButton* SpeedButton3;      // "$"
    kit::ui::NumericEdit* RealEdit16;   // "Comissão - Arquiteto (%)"
    QComboBox* DBLookupComboBox3;   // "Modalidade de Marketing"
    QLineEdit* Memo1;            // "Obs/Cond. Pgto.:"
    QLineEdit* Edit16;           // "Prazo entr.:"
    QLabel* Label8;              // "Comissão"
    kit::ui::NumericEdit* RealEdit8;    // seller commission
    QLabel* Label40;             // "R.T.="
    QLabel* Label39;             // R.T. total
    kit::ui::NumericEdit* RealEdit9;    // "Desconto (%)"
    kit::ui::NumericEdit* RealEdit13;   // "Valor do Desc.:"
    kit::ui::NumericEdit* RealEdit10;   // "Total de Vendas:"
    QLabel* Label96;             // "IPI"
    kit::ui::NumericEdit* RealEdit23;   // IPI
    kit::ui::NumericEdit* RealEdit11;   // "Total Geral:"
    kit::ui::NumericEdit* RealEdit12;   // labour (hidden)
    // "Endereço da Obra:"
    QFrame* Panel12;
    QLineEdit *Edit18, *Edit10, *Edit32, *Edit11, *Edit12, *Edit13, *Edit14, *Edit31, *Edit19, *Edit20;
    QPushButton* BitBtn17;       // "Fechar"
    QPushButton* BitBtn25;       // "? End.Cliente:"

    // --- Item entry -------------------------------------------------------------------
    QLineEdit* Edit3;            // "Descriçao....:"
    QLineEdit* Edit6;            // "Historico......"
    QPushButton* SpeedButton8;   // search for the item altered
    kit::ui::NumericEdit* RealEdit1;   // "Qtde"
    kit::ui::NumericEdit* RealEdit2;   // "Comprimento"
    kit::ui::NumericEdit* RealEdit3;   // "Largura"
    QLineEdit* Edit4;            // "Und."
    kit::ui::NumericEdit* RealEdit4;   // "Acres.Serviço"
    QPushButton* SpeedButton9;   // "%"/"$"
    kit::ui::NumericEdit* RealEdit5;   // "Preço Unit."
    kit::ui::NumericEdit* RealEdit6;   // "R.T."
    kit::ui::NumericEdit* RealEdit7;   // "Total do Item"
    QPushButton* BitBtn13;       // "&Confirma"
    QPushButton* cmdNovo;        // "Inc&luir"
    QPushButton* cmdExcluir;     // "&Excluir"
    QPushButton* BitBtn15;       // "&Alterar"

    // --- Commands ------------------------------------------------------------------------
    QAction* ManutenodoCadastrodeServios1;
    QAction* SituaoFinanceira1;
    QAction* Refazerformadepagamento1;

    // The document discount with its releases, and the payment terms with
    // their cash-form panel (pagamento->Panel17). The totals fields above
    // (RealEdit8 to RealEdit16, SpeedButton3, Label39, Label40) are the
    // discount panel's own.
    sales::PainelDesconto* desconto;
    sales::PainelPagamento* pagamento;
    void Refazerformadepagamento1Click();   // "Refazer forma de pagamento"
    QDate primeiroVencimento;

protected:
    void FormShow() override;
    bool escapaNoCampo(QWidget* campo) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void buildItemControls();
    // The body of the window scrolls when the panels open at once need more
    // than the screen gives; the command buttons stay below it, in view. A
    // panel of the body is brought into view each time it opens, and so is
    // the control that takes the focus.
    sales::CorpoRolavel* rolagem_ = nullptr;
    void buildMenu();
    void ligaCabecalho();
    void mostraCabecalho();
    void mostraTotais();
    void mostraItem();
    void limpaCampos();
    void estadoMostrando();
    void abreEntrada(bool quantidade, bool medidas, bool acrescimo);
    void zeraEntrada();
    // The totals and the commission of `lista`, the work rows as read.
    void recalculaTotais(const std::vector<sales::ItemTrabalho>& lista);
    // The seller's commission the save would store for the document now.
    double comissaoPrevista();
    double comissaoPrevista(const std::vector<sales::ItemTrabalho>& lista);
    bool clienteAvulso();
    // An item needs the client and the seller chosen; false: the user was told.
    bool clienteEVendedor();
    QString controle() const;
    QString parametro(const char* campo) const;
    // Several settings read in one statement, in the order asked.
    QStringList parametros(std::initializer_list<const char*> campos) const;
    sales::RegrasPreco regras() const;
    std::optional<sales::ProdutoVenda> produto(const QString& codigo);
    sales::ServicoVenda servico(int codigo);
    sales::ProdutoVenda produto_;   // the product of the item fields
    int casasArea_ = 6;
    QWidget* emFoco_ = nullptr;   // the item field the focus last entered

    // --- Saving (U_Vendas_Gravacao.cpp) -------------------------------------------
public:
    void BitBtn2Click();   // "&Gravar"
    QFrame* Panel10 = nullptr;              // "Processando...": the progress of the save
    QLabel* Label10 = nullptr;
    kit::ui::GaugeBar* Gauge1 = nullptr;

private:
    void buildGravacao();
    void mostraProgresso(const QString& texto);
    std::optional<QString> cpfDoCliente();
    void gravado(const sales::ResultadoGravacaoProdutos& r);
    void saiDaEdicao();
    void releDocumento();   // the document as stored now, after a save refused over it
    // --- Printing (U_Vendas_Impressao.cpp) -------------------------------------------
public:
    // The summary style the sale summary prints ("1" complete, "2" simple),
    // kept for the whole run of the program; only the summary commands set it.
    static QString TipoResumo;
    // "1" while the measuring sheet is previewed, empty otherwise.
    QString ImprimeMedicao;
    void montaImpressao();   // the print option boxes and the print entries of the pop-up menu
    void mostraCaixas();     // the boxes show the document's print options
    void BitBtn6Click();     // "&Imprimir"
    void ImpressodoResumo1Click();         // "Impressão do Resumo Completo"
    // The entries marked "(hidden)" show only on a workstation that asked
    // for every control (data::Sessao::controlesCompletos).
    void ImpressodoResumoSimples1Click();  // "Impressão do Resumo Simples" (hidden)
    void FormpMedicodeColocao1Click();     // "Planilha para Medição" (hidden)
    void Normasparaexecu1Click();          // "Normas para execução do pedido"
    void ImpressodeRomaneiosemordemdeproduo1Click();   // "Impressão de Romaneio [sem ordem de produção]" (hidden)
    // The print option boxes: only "Não Imprimir Logomarca" is shown, unless
    // the workstation asked for every control.
    QLabel *LabelModelos, *LabelOcultar;
    class QCheckBox *CheckBox9, *CheckBox19, *CheckBox12, *CheckBox20, *CheckBox11, *CheckBox10, *CheckBox15,
        *CheckBox30;
    class QCheckBox *CheckBox31, *CheckBox8, *CheckBox18, *CheckBox2, *CheckBox5;
    QFrame* Panel7;          // the print panel, never shown
    QPushButton* BitBtn11;   // its "Imprimir", disabled while the measuring sheet is previewed
private:
    void mudaCaixa(sales::Caixa caixa, bool marcada) override;
    void fimDaImpressao();
    bool modelo4() const;   // the settings print model is 4, the only one the room layout serves
    // --- Periphery (U_Vendas_Periferia.cpp): rooms and bulk price changes,
    // material substitution, delivery orders, addresses, quote copies -------
public:
    void montaPeriferia();
    // Rooms ("Copiar Ambiente", "Excluir Ambiente").
    QFrame* Panel9;
    QLineEdit *Edit21, *Edit22;      // "Copiar do Ambiente:", "Para o Ambiente:"
    kit::ui::DBGrid* DBGrid2;        // the source room's rows
    QPushButton *BitBtn14, *BitBtn19;   // "Con&firma", "&Fechar"
    kit::db::Query tMovDupli;
    void CopiarAmbiente1Click();
    void Edit21Exit();
    void Edit22Exit();
    void BitBtn14Click();
    void BitBtn19Click();
    void ExcluirAmbiente1Click();
    // Discount or surcharge for all items, and prices set to zero.
    QFrame* Panel13;
    QTableWidget* DBGrid5;           // the items with their selection mark "D"
    QCheckBox *CheckBox22, *CheckBox24, *CheckBox25, *CheckBox26, *CheckBox27;
    kit::ui::NumericEdit* RealEdit18;   // "Desconto" ... "%"
    QPushButton *BitBtn20, *BitBtn21;   // "Con&firma", "&Fechar"
    void EfetuarDescontoparaTotosoItensdoOramento1Click();
    void RealEdit18Exit();
    void CheckBoxClasseClick(QCheckBox* marcada);
    void DBGrid5DblClick(int linha);
    void BitBtn20Click();
    void BitBtn21Click();
    void Alterarpara000asquantidadesdoitemselicionado1Click();   // all materials
    void Alterarpara000SomenteoMaterialSelecionadol1Click();    // the current item's material
    void Alterarpara000osacrscimosdosservioesnosmateriais1Click();
    // Print grouping codes (opened by the print options).
    QFrame* Panel14;
    QLineEdit* Edit23;               // "Codigo:"
    QPushButton *Button2, *BitBtn23;   // "OK", "&Fechar"
    kit::ui::DBGrid* DBGrid3;
    void abreCodigosDeImpressao(bool porJunta);
    void Button2Click();
    void BitBtn23Click();
    // Material substitution.
    QFrame* Panel15;
    QLineEdit *Edit26, *Edit24, *Edit27, *Edit25, *Edit28;
    QPushButton* SpeedButton6;
    QCheckBox* CheckBox21;           // "Somente do Ambiente"
    kit::ui::DBGrid* DBGrid4;
    QPushButton *BitBtn22, *BitBtn24;   // "Con&firma", "&Fechar"
    void SubstituirMaterial1Click();
    void DBGrid4CellClick();
    void SpeedButton6Click();
    void BitBtn22Click();
    void BitBtn24Click();
    // Delivery orders.
    QFrame* Panel18;
    kit::ui::DBGrid* DBGrid6;
    QPushButton *BitBtn29, *BitBtn28;   // "Marcar Todos", "&Fechar"
    QFrame* PainelProgresso;         // shown while a delivery order is written
    QProgressBar *GaugeMarcados, *GaugeGravados;   // order items marked, delivery items written
    QString EntregaFinal;            // "1": every item was delivered already
    void GerarRomaneiodeEntrega1Click();
    void DBGrid6DblClick();
    void BitBtn29Click();
    void BitBtn28Click();
    // The delivery branch of "&Gravar": writes the delivery order while
    // GeraEntrega is "1" and returns true; false otherwise.
    bool GravaEntrega();
    // After a delivery refused over the order changed elsewhere: the
    // delivery is given up and the order read again as the search loads it.
    // Returns whether an order is shown.
    bool releEntrega();
    // The work site and the billing address.
    void BitBtn25Click();            // "? End.Cliente:"
    void BitBtn17Click();            // "Fechar" of the work site
    sales::PainelCobranca* Panel16;
    void GerarEndereodeCobrana1Click();
    // Quote copies.
    void GerarumOramentoaPartirDeste1Click();
    void GerarumOramentoaPartirDesteComValoresAtualizados1Click();

private:
    void posAlteracaoDosItens();     // the list and the totals derived from the rows again
    void mostraMarcas();
    void copiaOrcamento();
    bool gravaCobranca(int codigo);  // the billing client confirmed, into the stored header
    void mostraCobranca();           // the billing panel shows the document's billing client
};

extern TF_Vendas* F_Vendas;
