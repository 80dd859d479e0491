// The printed delivery order ("Romaneio de Entrega"): the company heading,
// the order's number and date, the client's and architect's data, the
// delivered items, the delivery date or its blank, the signature blocks and
// the delivery terms. It reads the order through orders::FonteEntrega.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "orders/OrdensDeEntrega.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

#include <vector>

namespace orders {

struct ItemImpresso {
    double qtde = 0;
    QString codProduto, descricao, descricao1, um;
};

// Everything the printout shows of one delivery order, read at print time.
struct RomaneioImpresso {
    int codigo = 0;
    QString orcOrigem, final;
    QDate dtEntrega;
    QString dataTexto;         // the window's date field
    // The client registered under the order's code (empty fields when none).
    QString cliNome, cliEndereco, cliBairro, cliCpf, cliTelefone, cliCidade, cliCep, cliUf, cliRg, cliCelular, cliFax;
    QString nomcli;            // the name the order holds
    QString arquiteto, arqCelular, arqTelefone;
    std::vector<ItemImpresso> itens;
    QString termos;            // TEXTOS.ENTREGA
};

// The delivery order's number as printed: ORC_ORIGEM "-" CODIGO, "/EX" for
// an exceptional order.
QString numeroImpresso(const RomaneioImpresso& r);
// The client's name: the registry's, or the order's own for a client kept
// under the placeholder CPF "000.000.000-00".
QString nomeDoCliente(const RomaneioImpresso& r);

// Reads the printout's data: the header of order `ordem`, the client whose
// number is the order's code (exactly), the architect by name, the working
// copy of `usuario` in its order and the delivery terms.
RomaneioImpresso leRomaneio(kit::db::Transaction& tr, const OrdemDeEntrega& ordem, int usuario,
                            const QString& nomcli, const QString& dataTexto, const QString& arquiteto);

// What the delivery-order window gives the printout.
class FonteEntrega {
public:
    virtual ~FonteEntrega() = default;
    virtual RomaneioImpresso romaneio() const = 0;
};

}  // namespace orders

class TF_Impedido_rm : public QObject {
public:
    TF_Impedido_rm(QWidget* owner, const orders::FonteEntrega& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);        // page header
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);        // title: client block
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);   // one item
    void QRBand5BeforePrint(kit::report::Band& band, bool& printBand);        // summary
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);        // page footer

private:
    const orders::FonteEntrega& fonte_;
    orders::RomaneioImpresso r_;
    kit::report::MemoryDataset itens_;
};
