// The sales document open in a quote window, as plain values.
//
// Both quote windows (slabs, products and services) keep here what they
// hold for a document besides what they show: the header fields, the item
// fields of the row being entered or altered, the totals and commissions,
// the print options, the instalment plan and the window's own state values.
// The items themselves are the current user's rows of the work table
// X_MOVITEMP (one ItemTrabalho per row). The save, the recomputations and
// the printouts read these structs; no widget is reached for a value.
#pragma once
#include "kit/ui/Declaracoes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace sales {

// The batch columns of a sale item that production writes, with the mark
// OS, when it marks an item, reverses the mark or takes the item into a
// production order.
inline constexpr const char* kColunasDoLote[] = {"QTDE_LAN", "COMP_LAN",      "LARG_LAN",  "QTDE_PR",
                                                 "QTDE_SAIDA", "M2_SAIDA",    "M2_SALDO",  "QTDE_E",
                                                 "COMPRIMENTO_E", "LARGURA_E", "QTDE_M2_E"};
// OS and kColunasDoLote: the state of an item that another act (a delivery,
// production) may write over only as its window read it.
const QStringList& colunasDaMarca();
// The columns of a sale item that a delivery order copies into its own item
// (the product, its texts, quantities, measures, prices, labour and costs).
const QStringList& colunasCopiadasNaEntrega();
// What a delivery compares of each item it lists with the item as the
// window loaded it: colunasDaMarca, then colunasCopiadasNaEntrega.
const QStringList& colunasComparadasNaEntrega();
// Each stored item of a document, by I_VENDAS: colunasComparadasNaEntrega
// as read.
using MarcasDosItens = std::map<int, QVariantMap>;

// Codes of the document header (MOVIMENTO / MOVIMENTO_C).
inline const QString kTipoOrcamento = QStringLiteral("1");   // "Reservado"
inline const QString kTipoPedido = QStringLiteral("2");      // "Baixado"
inline const QString kVendaAVista = QStringLiteral("1");     // TIPO_V "A Vista"
inline const QString kVendaAPrazo = QStringLiteral("2");     // TIPO_V "A Prazo"
inline const QString kDocumentoDeChapas = QStringLiteral("1");   // ID of a slab document

// The two kinds of sales document: the slab window's and the product and
// service window's. They share the tables; the header's ID tells them apart.
enum class TipoDocumento { Chapas, Produtos };
// The ID a document of the kind is written with: "1" for slabs, none (null)
// for products and services.
inline QString codigoDoTipo(TipoDocumento t) { return t == TipoDocumento::Chapas ? kDocumentoDeChapas : QString(); }

// What a quote window is doing with its document.
enum class Modo {
    Nenhum,      // browsing: nothing is being typed
    Novo,        // a new document is being typed
    Alteracao,   // a loaded quote is being altered
    Pagamento,   // only the payment terms of the loaded order are redone
};

// Column sizes the inputs are held to, so that a save never overflows.
inline constexpr int kTamanhoObs = 300;          // MOVIMENTO.OBS
inline constexpr int kTamanhoCliente = 60;       // the reference client name (MOVIMENTO.ARQUITETO)
inline constexpr int kTamanhoAmbiente = 50;      // item room label
inline constexpr int kTamanhoDescricao1 = 120;   // second description as typed
inline constexpr int kTamanhoPrazoEntrega = 30;  // MOVIMENTO.PRENTREGA

// The work site of a product and service document ("Endereço da Obra:").
struct Obra {
    QString nome;             // Edit18 "Nome Obra:" (OBRA)
    QString endereco;         // Edit10 (ENDERECO)
    QString complemento;      // Edit32 (COMPLEMENTO)
    QString bairro;           // Edit11 (BAIRRO)
    QString cidade;           // Edit12 (CIDADE)
    QString uf;               // Edit13 (UF)
    QString telefone;         // Edit14 (TELEFONE)
    QString cep;              // Edit31 (CEP)
    QString contato;          // Edit19 "Resp.Obra:" (CONTATO)
    QString engenheiro;       // Edit20 "E-Mail:" (ENGENHEIRO)
};

// The quote family: the first quote's code, the number in the family and
// both as "code/number" (N_ORIGEM, S_ORIGEM, ORC_ORIGEM).
struct Familia {
    int origem = 0;
    int sequencia = 0;
    QString texto;
};

// Header of the document.
struct Cabecalho {
    int codigo = 0;           // "Documento:" (MOVIMENTO.CODIGO); 0 while not saved
    QString tipo = kTipoOrcamento;   // "Reservado" / "Baixado" as stored (loaded or last saved)
    bool baixado = false;     // "Baixado" chosen in the type panel: the save makes an order
    int numeroPrevisto = 0;   // the number the next order would take, shown while a new one is typed
    QString tipoVenda;        // "A Vista" / "A Prazo" (TIPO_V), empty until chosen
    QString codcli;           // requester code (Edit5)
    QString nomcli;           // requester name (Edit2)
    QDate data;               // "Data:" document date
    QString vendedor;         // "Funcionário - Responsável" (seller's name)
    QString arquiteto;        // architect chosen (empty: none)
    double indComissaoArquiteto = 0;   // architect commission percentage (RealEdit16)
    QString modalidade;       // "Modalidade de Marketing" (COLOCADOR)
    QString obs;              // "Obs/Cond. Pgto.:" (up to kTamanhoObs)
    QString prazoEntrega;     // "Prazo entr.:" (PRENTREGA)
    QString tipoPagamento;    // payment form code (TABDESH.CODIGO as text)
    QString pedidoOrigem;     // "N. Pedido:" linked order number as text (N_ORIGEM), empty: none
    QString cliente;          // "Cliente:" reference client name (Edit12)
    int contrato = 0;         // the order's contract number, 0 for a quote
    QString usuario;          // name of the user who saved last
    int codColo = 0;          // billing client confirmed in the billing panel (COD_COLO), 0: none
    qint64 versao = 0;        // the stored header's change stamp as loaded or last saved (see sales/Gravacao.h)
    // The order's receivables as loaded or last saved (carimboDosRecebiveis,
    // sales/DocumentoSalvo.h): a redo of the terms is checked against it.
    QByteArray recebiveis;
    // The stored items as loaded or last saved (carimboDosItens,
    // sales/DocumentoSalvo.h): an alteration is checked against it.
    QByteArray itens;
    // Their marks and what a delivery order copies of them, read with the
    // stamp: a delivery lists and marks an item only as the window loaded it.
    MarcasDosItens marcas;
    // Kept by the product and service window only (the slab window leaves them empty).
    Obra obra;                // "Endereço da Obra:" work site
    Familia familia;          // the quote family the document belongs to
    double ipi = 0;           // "IPI" (RealEdit23): tax amount
    double maoDeObra = 0;     // hidden labour value (RealEdit12, MAODEOBRA as read back)
    double maoDeObras = 0;    // percentage of the last change for all items (MAODEOBRAS)
};

// The item fields: the row being entered, altered or last selected.
struct CamposItem {
    QString descricao;        // Edit3
    QString descricao1;       // Edit6
    double qtde = 1;          // RealEdit1
    double comprimento = 0;   // RealEdit2
    double largura = 0;       // RealEdit3
    QString um;               // Edit4
    QString un;               // Edit17
    double descontoItem = 0;  // RealEdit4: the item's own adjustment (TOTAL_PRAZO)
    double precoUnit = 0;     // RealEdit5
    double reservaTecnica = 0;   // RealEdit6 "R.T."
    double total = 0;         // RealEdit7 "Total do Item"
    double area = 0;          // v_Re7
    int indice = 0;           // Label69: ITEM_SERV of the row
    QString ambiente;         // Edit15 "Ambiente:" (up to kTamanhoAmbiente)
    QString codigoProduto;    // the product the fields were filled from (PRODUTOS.CODIGO)
    bool descontoEmPercentual = false;   // SpeedButton9 shows "%" (otherwise "$")
};

// Totals, commissions and discount of the document.
struct Totais {
    double totalVendas = 0;     // RealEdit10 "Total de Vendas:"
    double desconto = 0;        // RealEdit13 "Valor do Desc.:" in reais
    double frete = 0;           // RealEdit23 "Frete"
    double totalGeral = 0;      // RealEdit11 "Total Geral:"
    double comissao = 0;        // RealEdit8 seller commission shown
    double descontoPercentual = 0;   // RealEdit9 "Desconto (%)"
    double terceirizado = 0;    // RealEdit12 (0: "Não Terceirizado")
    double totalReserva = 0;    // TotalReserva / RealEdit17: technical-reserve total
    double totalComissao = 0;   // TotalComissao: running seller commission
    double totalParcelas = 0;   // TotalParcelas: total of the generated plan
    int mesesFinanciamento = 0; // RealEdit19: financing months of the summary, 0 to 6
    double entrada = 0;         // the down payment of the plan ("Entrada:"), as loaded or typed
};

// One instalment of the plan (X_PARCETEMP).
struct Parcela {
    QString parcela;          // "1".."24"
    QDate vencimento;
    double valor = 0;
};

// Print options of a quote window (the boxes, most of them hidden, both
// windows carry). The printouts read them as ticked when a print command
// started (DadosImpressao::caixas).
struct OpcoesImpressao {
    bool medidas = false;          // "Medidas": hide length and width
    bool totalPorItem = false;     // "Tot.p/Item": hide the line total
    bool unidade = false;          // "Und.": hide the unit
    bool m2 = false;               // "M2": hide the area
    bool quantidades = false;      // "Qtdes": hide the quantity
    bool valorUnitario = false;    // "V. Unit.": hide the unit price
    bool texto = false;            // "Texto": leave the notes out
    bool semLogomarca = false;     // "Não Imprimir Logomarca"
    bool imprimirResumo = false;   // "Imprimir Resumo:" (only with its right)
    QString tipoResumo;            // "1" complete, "2" simple
    bool valores = false;          // "Valores": leave the money totals out
    // Item-line variants and layouts of the quote printouts (boxes "2" to
    // "6"), and the product images; their interlocks are in CaixasOpcoes.h.
    bool variante2 = false;        // "2"
    bool variante3 = false;        // "3"
    bool variante4 = false;        // "4"
    bool juntaItens = false;       // "5": the print lines join items by their junction
    bool layoutAmbientes = false;  // "6": the room layout (settings model 4 only)
    bool imagemPadrao = false;     // "Imagem Padrão"
    bool imagemAmpliada = false;   // "Imagem Ampliada"
    bool fonteServico6 = false;    // "Fonte Serv = 6" (otherwise 8)
    bool codigo = false;           // "Cod.": the product code before each description
    // Boxes of the product and service window only.
    bool unidadesComoUN = false;   // "Aparacer as unidades como UN, ...": joined print lines carry "UN"
    bool impressoraMatricial = false;   // "Impressora Matricial" (shown disabled, never ticked)
    bool dicas = false;            // "Dicas Orça.": the stone-care tips after the document
    bool contratoServico = false;  // "Contrato c/Prestador de Serviço": the service contract after it
};

// Values the window keeps while it is open.
struct EstadoJanela {
    Modo modo = Modo::Nenhum;
    int contadorItens = 0;        // I_VENDAS of new work rows
    QString alteraItem;           // "3" while a row is altered through the item fields
    QString gravacaoEmAndamento;  // "1" while the save recomputes the items
    QString pagamentoRefeito;     // "1" while only the payment terms are redone
    QString vencimentoLivre;
    // Remembered when an item alteration starts.
    double comissaoLembrada = 0;
    double reservaLembrada = 0;
    double totalLembrado = 0;
    // Flags of the product and service window.
    QString copiaOrcamento;       // "1": the document is a copy of a quote
    QString copiaAtualizada;      // "1": a copy with updated values
    QString documentoOrigem;      // the number of the quote copied
    QString somenteEndereco;      // "1": the save takes no contract number (work site only, payment redo)
    QString geraEntrega;          // "1": a delivery romaneio is requested at save
    QString reservaCalculada;     // "1" while the save holds the items' R.T. fixed
    QString refazPagamento;       // "1" while the payment terms are redone
    std::set<int> marcadosDesconto;   // rows (COD1) marked in the discount panel for a change of all items
};

// One item of the document: a row of X_MOVITEMP of the current user.
struct ItemTrabalho {
    int cod1 = 0;               // row key
    int usuario = 0;
    int iVendas = 0;
    QString tipo;
    QDate data;
    QString vendedor;
    QString codcli;
    QString nFabricante;        // the slab number, nine digits
    QString codProduto;         // "0" when the slab has no product
    QString descricao;
    QString descricao1;
    QString marca;
    double qtde = 0;
    double qtdeM2 = 0;
    QString um;
    QString un;
    double icms = 0;            // the product's commission rate on item confirm
    double totalIcms = 0;
    double precoUnit = 0;
    double precoVista = 0;      // total less its technical-reserve share
    double precoPrazo = 0;
    double desconto = 0;        // document discount when the row was written
    double totalVista = 0;      // item total in reais
    double totalPrazo = 0;      // the item's own adjustment
    double gl = 0;
    double comissaoVista = 0;
    double comissaoPrazo = 0;
    double comprimento = 0;
    double largura = 0;
    QString ambiente;
    double maodeobra = 0;
    QString grupo;
    QString tipoItem;
    QString linha;              // "1" for a slab
    double prFrete = 0, prIcmsD = 0, prCustoProducao = 0, prCustoFixo = 0, prCustoInsumos = 0, prGanhoLiq = 0;
    double prCusto = 0;
    double qtdeE = 0, qtdeM2E = 0, comprimentoE = 0, larguraE = 0;
    QString junta;
    int itemServ = 0;           // lot number of the slab, or the linked order
    int pedido = 0;
    bool excluir = false;       // "X": leaves the document at the next save
    bool temProduto = false;    // the PR_ columns, PR_CUSTO and ITEM_SERV are set (written as null otherwise)
};

// The whole document as a quote window holds it.
struct Documento {
    Cabecalho cabecalho;
    CamposItem item;
    Totais totais;
    OpcoesImpressao opcoes;
    EstadoJanela estado;
    std::vector<Parcela> parcelas;
};

// What the module's acts on a document take besides the document (the save,
// the print snapshot): who acts, on which day, and which kind of document it
// is. The settings are read by the module itself.
struct Contexto {
    int usuario = 0;            // work rows' owner (X_MOVITEMP.USUARIO)
    QString nomeUsuario;        // written to the header's USUARIO
    QDate hoje;
    TipoDocumento tipo = TipoDocumento::Chapas;
};

// Whether the document's payment terms were given: "A Vista" or "A Prazo"
// chosen (a credit sale's instalments are then its plan, `parcelas`). Only
// an order whose terms were given owes anything and earns its seller and
// architect a commission: a slab withdrawal saved as "Baixado" without
// terms writes no receivable and no commission row.
inline bool termosDados(const Cabecalho& h) { return h.tipoVenda == kVendaAVista || h.tipoVenda == kVendaAPrazo; }

// What "Documento:" shows: the saved number, the number a new document
// would take, or nothing. (The steps of a document's life are in
// sales/Transicoes.h.)
inline QString numeroNaTela(const Documento& d)
{
    if (d.cabecalho.codigo > 0) return QString::number(d.cabecalho.codigo);
    if (d.cabecalho.numeroPrevisto > 0) return QString::number(d.cabecalho.numeroPrevisto);
    return {};
}

// The client record as the printouts read it (CLIENTES).
struct ClienteImpressao {
    QString numero, nome, cpf, rg, telefone, celular, fax, endereco, num, bairro, cidade, uf, contato, email;
    bool numNulo = true;           // CLI_NUM null
};

// The chosen seller's row (FUNCIONARIOS).
struct VendedorImpressao {
    QString nome;                  // the seller lookup's text
    QString email, celular, endEmp, bairroEmp, cepEmp, cidadeEmp, teleEmp;
};

enum class JanelaDocumento { Chapas, Produtos };

// Everything a printout reads of the window that opened it, taken when the
// print command starts, so that the preview (and printing from it) shows
// the document as it was when the command ran.
struct DadosImpressao {
    // The window whose print command took the snapshot.
    JanelaDocumento janela = JanelaDocumento::Chapas;
    bool pedido = false;           // "Pedido"/"Baixado" chosen (otherwise quote)
    double entrada = 0;            // the down payment ("Entrada:")
    QString numero;                // "Documento:" as shown
    QString dataTexto;             // "Data:" as typed
    QString codigoSolicitante;     // requester/client number (Edit5)
    QString nome;                  // the party's name typed for the document (Edit2)
    QString prazoEntrega;          // "Prazo entr.:"
    QString obs;                   // "Obs/Cond. Pgto.:"
    double totalVendas = 0, desconto = 0, ipi = 0, totalGeral = 0, acrescimo = 0;
    // The header row (MOVIMENTO) as the window holds it.
    QDate dataMovimento;
    QString usuarioMovimento;      // who typed the document
    QString op;                    // "X": lost
    QString nOrigem;               // linked order number, empty: none
    QString arquiteto;             // ARQUITETO column (the linked order's client)
    QString obra, contato, engenheiro, endereco, complemento, bairro, cidade, cep, uf, telefone;
    ClienteImpressao cliente;
    VendedorImpressao vendedor;
    // The window's own settings row and document texts.
    QString controle;              // PARAM.CONTROLE
    int diasEntrega = 0;           // PARAM.DIAS_ENTREGA
    QString frase;                 // PARAM.FRASE
    int nvias = 0;                 // PARAM.NVIAS: header height on stationery
    QString textoOrcamento;        // TEXTOS.ORCAMENTO
    QString textoCondPgto;         // TEXTOS.COND_PGTO
    OpcoesImpressao caixas;        // the print options as ticked when the command started
    // The user whose work rows print.
    int usuario = 0;
    // The instalment plan, in the order of the instalments' numbers.
    std::vector<Parcela> parcelas;
};

// How a printout reads the document of the window that opened it. Both quote
// windows implement it; a test implements it with plain values.
class FonteDocumento {
public:
    virtual ~FonteDocumento() = default;
    virtual const Documento& documento() const = 0;
    // The items as the window lists them (the user's work rows).
    virtual std::vector<ItemTrabalho> itens() const = 0;
    // What the printouts read, as taken when the running print command
    // started.
    virtual const DadosImpressao& dadosImpressao() const = 0;
};

// The printouts a quote window opens, by class name. The printouts register
// themselves (printouts::registraImpressos()); a window asks for one by name
// and a name nobody registered opens nothing. Each opener previews modally
// and returns when the preview closes.
using AbreImpresso = std::function<void(QWidget* dono, const FonteDocumento& fonte)>;
inline std::map<QString, AbreImpresso>& impressos()
{
    static std::map<QString, AbreImpresso> registro;
    return registro;
}
// Opens the printout `classe`; false when none is registered by that name.
inline bool abreImpresso(const QString& classe, QWidget* dono, const FonteDocumento& fonte)
{
    auto it = impressos().find(classe);
    if (it == impressos().end() || !it->second) return false;
    it->second(dono, fonte);
    return true;
}

}  // namespace sales
