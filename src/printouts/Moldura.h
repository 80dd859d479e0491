// What the printouts of the quote and order windows share: the company
// heading with its logo, the page footer line, the party name, the notes
// text, the product pictures, the preview options and the reading of the
// user's work rows.
//
// A printout reads the document only through sales::FonteDocumento and the
// committed work rows of the user; it writes nothing. Every handler runs
// again on every generation (the preview, then printing from it), so each
// printout reloads its rows and zeroes its totals at report start.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Report.h"
#include "sales/Composicao.h"
#include "sales/Documento.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace printouts {

// Layout units of the quote layouts (794 across an A4 sheet) in millimetres.
constexpr double unidades(double u) { return u * 210.0 / 794.0; }

// Switch `pos` (1-based) of PARAM.CONTROLE is "V".
bool ligado(const QString& controle, int pos);

// The party name: the client's registry name, or the name typed for the
// document when the client is the placeholder CPF "000.000.000-00".
QString nomeDaParte(const sales::DadosImpressao& d);

// The page footer line: the company address, or the seller's business
// address when switch 25 is on.
QString linhaRodape(const sales::DadosImpressao& d);
// The company address line (the footer of the packing lists and the
// measurement worksheet).
QString enderecoDaEmpresa();

// The notes of a quote: the document text for quotes line by line when it
// is not empty, the default notes otherwise.
QStringList textoNotas(const sales::DadosImpressao& d);
extern const QStringList kNotasPadrao;

// Validity printed in the heading: the document date plus the days of
// validity, dd/mm/yyyy (empty without a date).
QString validade(const sales::DadosImpressao& d);

// The preview every quote and order printout opens: modal, without the
// minimise and maximise buttons.
kit::report::PreviewOptions opcoesPreview(const QString& titulo);
// The same for a document: "Salvar PDF" proposes its kind and number
// as printed ("Reserva 1501", "Baixa 1501"); the title while it has no
// number.
kit::report::PreviewOptions opcoesPreview(const QString& titulo, const sales::FonteDocumento& fonte);
QString nomeDoPdf(const sales::DadosImpressao& d);

// The company heading of the page header: the logo on the left, the
// company name beside it. Added to a band at `x`, `y`.
void addCabecalhoEmpresa(kit::report::Band& band, double x, double y);
// At every page header: the company name, the logo decoded from the company
// row, both left out with "Não Imprimir Logomarca" or on pre-printed
// stationery (switch 14), where the band takes the height PARAM.NVIAS
// gives in layout units. `altura` is the band's design height.
void preencheCabecalhoEmpresa(kit::report::Band& band, const sales::DadosImpressao& d, double altura);
// Pre-printed stationery also leaves the footer line out.
bool papelTimbrado(const sales::DadosImpressao& d);

// Whether a line's quantity cell prints the line's area rather than its
// quantity: only a line printed in square metres ("M2") that has an area.
// A labour or service item registered in "M2" whose window asked only its
// quantity has none, and prints its quantity, never an empty cell.
bool imprimeArea(const QString& unidade, double area);
// The metres a line by the metre prints: its quantity times its length; a
// line with no length (an item whose window asked only its quantity) prints
// its quantity, never 0.
double metrosOuQuantidade(double qtde, double comprimento);

// ---------------------------------------------------------------------------
// The bands the quote layouts share (model 4, the models built on it and the
// room layout). Each builder adds its band to the report with a handler that
// fills it from `fonte` as it prints; a printout adds to a handler with
// `depois`.

// Runs `extra` after what the band already does before it prints.
void depois(kit::report::Band& band, std::function<void(kit::report::Band&)> extra);

// The page width and the page header's height of the quote layouts.
constexpr double kLarguraDocumento = 190;
constexpr double kAlturaCabecalhoDocumento = 32;

// The page header: the company heading, at the top right who typed the
// document ("lbDigitador") or its seller ("lbVendedor"), and the framed box
// with the document's kind, number, validity, date, time, print date and
// page.
enum class LinhaTopo { Digitador, Vendedor };
kit::report::Band& addCabecalhoDocumento(kit::report::Report& report, const sales::FonteDocumento& fonte,
                                         LinhaTopo topo);

// The party block, the title band: rows of a caption ("lb" + name) and its
// value ("qr" + name), one under the other from the top, in the order given.
enum class LinhaParte {
    Nome,                     // the party name
    Identificacao,            // the client's CPF/CNPJ, RG and telephone
    EnderecoCliente,          // the client's address
    ContatoCliente,           // the client's contact and e-mail
    Obra,                     // the work site's name
    ResponsavelObra,          // the document's contact and e-mail
    AosCuidados,              // "A/C de": the document's contact
    EnderecoObra,             // the work site's address
    EnderecoObraComplemento,  // the same, narrower, with its complement
    LocalObra,                // the work site's district, city, postcode and state
    TelefonesObra,            // the work site's telephone, the client's mobile and fax
};
constexpr double kPassoParte = 5.2;   // mm from one row to the next
kit::report::Band& addBlocoParte(kit::report::Report& report, const sales::FonteDocumento& fonte, double altura,
                                 std::initializer_list<LinhaParte> linhas);

// The room's total under its lines, "##########,0.00" of `total` (the
// printout keeps it), caption and value left out with "Valores".
kit::report::Band& addTotalSala(kit::report::DataSection& detalhe, const sales::FonteDocumento& fonte,
                                const double& total, const QString& nome, const QString& rotulo);

// The summary band: the notes, the totals, the delivery term, the payment
// terms, the observations, the closing phrase and the two signatures. The
// layouts differ in a few captions and rules.
struct Resumo {
    QString rotuloDesconto;            // "(-)Desconto....:"
    QString rotuloIpi;                 // "(+)IPI....:"
    bool peso = false;                 // the "Peso:" caption
    bool descontoSoComValor = false;   // the discount line only for a discount
    bool prazoPelaChave13 = false;     // switch 13 leaves " Dias Úteis" out of the delivery term
};
kit::report::Band& addResumo(kit::report::Report& report, const sales::FonteDocumento& fonte, const Resumo& r);

// The page footer: the footer line (linhaRodape), left out on stationery.
kit::report::Band& addRodapeDocumento(kit::report::Report& report, const sales::FonteDocumento& fonte);

// ---------------------------------------------------------------------------
// The bands the order's companion sheets share.

// The heading of the conference report and the measurement worksheet: the
// company name, the sheet's `titulo`, and at the right the document's kind,
// date, number, print date and time. The worksheet has a logo slot (the name
// a little lower, the title beside the logo) and prints the validity and the
// page number.
struct Cabecalho {
    QString titulo;
    double altura = 26;
    bool logotipo = false;
    bool validadeEPagina = false;
};
kit::report::Band& addCabecalhoFolha(kit::report::Report& report, const sales::FonteDocumento& fonte,
                                     const Cabecalho& c);
// Fills a sheet's heading: the company name ("lbEmpresa"), the kind
// ("lbTipo"), the date ("qrData") and the number ("lbNumero").
void preencheCabecalhoFolha(kit::report::Band& band, const sales::DadosImpressao& d);

// The page header of the two packing lists: the company name, "Romaneio de
// Entrega" and the framed box with the kind, number, date, print date and
// time.
kit::report::Band& addCabecalhoRomaneio(kit::report::Report& report, const sales::FonteDocumento& fonte);
// The seller's and the deliverer's signature lines, their rules at `y`.
void addAssinaturasEntrega(kit::report::Band& band, double y);

// The client's billing block of the packing list and the conference report:
// name, billing address, CPF/CNPJ, RG, telephones, reference point and the
// architect with his telephones (printed only beside a name).
struct Cobranca {
    QString nome;                          // the name the sheet prints
    std::map<QString, QString> cliente;    // the client's columns by name
    QString arquiteto, celularArquiteto, telefoneArquiteto;
    QString valor(const QString& coluna) const;   // empty without the client
};
// The client by the number a document shows (nothing when the text is no
// number or no client has it; the name is the registry's) and the architect
// by the name it holds.
Cobranca leCobranca(kit::db::Transaction& tr, const QString& numeroCliente, const QString& arquiteto);
// The title band over `cobranca` (the printout reads it at report start).
// `realce` shades the band and sets the architect between rules.
kit::report::Band& addBlocoCobranca(kit::report::Report& report, const Cobranca& cobranca, bool realce);

// The columns of the sheets that list the lines with their measures:
// quantity, description, unit, length "X" width and a last column.
struct ColunasMedidas {
    double larguraDescricao;
    QString comprimento, largura;   // the titles of the two measures
    QString ultima, tituloUltima;   // the last column's name and title
};
// Where a column stands: "Qtde", "Descricao", "Und", "Comp", "X", "Larg" or
// the last column's name.
kit::report::Column colunaMedidas(const ColunasMedidas& c, const QString& nome);
// The room band: the room's name ("qrSala") over the column titles ("lb" +
// column).
void addSalaComTitulos(kit::report::Band& band, const ColunasMedidas& c);
// The line's cells ("qr" + column; the "X" printed), at the band's top.
void addCelulasMedidas(kit::report::Band& band, const ColunasMedidas& c);

// A caption ("lb" + nome) and its value ("qr" + nome) beside it on one row
// at `y`: the caption from `x`, `larguraRotulo` wide, then the value.
void addCampo(kit::report::Band& band, const QString& nome, double x, double y, const QString& rotulo,
              double larguraRotulo, double largura);
// Several of them, each placed as addCampo places it.
struct CampoRotulado {
    const char* nome;
    double x, y;
    const char* rotulo;
    double larguraRotulo, largura;
};
void addCampos(kit::report::Band& band, const std::vector<CampoRotulado>& campos);

// A caption (`rotuloNome`) and beside it, from `xValor`, the system data
// `nome` of kind `tipo` (date, time or page number): the printing's stamp.
void addCarimbo(kit::report::Band& band, const QString& rotuloNome, const QString& rotulo, const QRectF& r,
                const QString& nome, kit::report::SystemData::Kind tipo, double xValor, double larguraValor);

// "PEDIDO" or "ORÇAMENTO".
QString tipoDoDocumento(const sales::DadosImpressao& d);

// A read of committed rows for one generation of a printout.
class Leitura {
public:
    Leitura();
    kit::db::Transaction& tr() { return tr_; }

    // The user's items, in room, junction and key order.
    std::vector<sales::ItemTrabalho> itens(int usuario);
    // The user's print lines, in room and key order.
    std::vector<sales::LinhaComposta> linhasImpressao(int usuario);
    QStringList salas(int usuario);
    // The same as the rows of `destino` (field "NOME"), replacing its rows.
    void salas(int usuario, kit::report::MemoryDataset& destino);
    // The picture of the product a line names; empty when the code is no
    // product of the registry or the product has no picture, so a line
    // never shows another product's picture. Read once per product.
    QByteArray imagemDoProduto(const QString& codigo);

private:
    kit::db::Transaction tr_;
    std::map<int, QByteArray> imagens_;
};

// The client's postcode by the requester number a document shows; empty
// when the text is no number or no client has it.
QString cepDoCliente(kit::db::Transaction& tr, const QString& numero);

// The architect's telephones by the name a document holds (the first
// registered under that name); empty without a name.
struct TelefonesArquiteto {
    QString celular, telefone;
};
TelefonesArquiteto telefonesDoArquiteto(kit::db::Transaction& tr, const QString& nome);

// Loads a product picture into `picture`: decoded in memory; empty bytes
// or a picture that cannot be decoded leave it empty.
void carregaImagem(kit::report::Picture& picture, const QByteArray& bytes);

// The printouts of this library, registered with the quote windows by their
// class names.
void registraImpressos();

}  // namespace printouts
