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

#include <map>
#include <optional>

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
