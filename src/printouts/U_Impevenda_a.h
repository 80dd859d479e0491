// The sale confirmation ("Confirmação de Venda"): the order the client and
// the seller sign. The heading, the party and work-site block, every line
// of the order, the totals, the payment form with its instalments, the
// delivery forecast, the order text, the observations and the signatures.
//
// TF_Impevenda_a lists the lines in one run on A4; TF_Impevenda_im groups
// them under their rooms on Letter, with length and width columns.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "printouts/Moldura.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TF_Impevenda_a : public QObject {
public:
    TF_Impevenda_a(QWidget* owner, const sales::FonteDocumento& fonte, bool porSala = false);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint(kit::report::Report& r);
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);        // page header
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);        // party and work site
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);        // column headings
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);   // one line
    void QRSubDetail2BeforePrint(kit::report::Band& band, bool& printBand);   // line subtotal
    void QRBand5BeforePrint(kit::report::Band& band, bool& printBand);        // summary
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);        // page footer

    // The notice printed when the depot keeps no order text.
    static const QStringList kAviso;
    // The clause above the signatures, a neutral text of the program's own.
    static const QString kAceite;
    // Instalment slots of the summary.
    static constexpr int kSlots = 12;

protected:
    struct Linha {
        QString codProduto, descricao, descricao1, histMod3, um, un, linha, ambiente;
        double qtde = 0, qtdeM2 = 0, totalVista = 0, comprimento = 0, largura = 0;
    };
    struct Produto {
        bool existe = false;
        QString linha;
        double peso = 0;
    };
    const Produto& produto(const QString& codigo);
    int variante() const;

    const sales::FonteDocumento& fonte_;
    const bool porSala_;
    kit::report::MemoryDataset salas_{{"NOME"}};
    kit::report::MemoryDataset linhas_{{"I", "AMBIENTE"}};
    std::vector<Linha> dados_;
    std::map<QString, Produto> produtos_;
    std::unique_ptr<printouts::Leitura> leitura_;
    double subtotal_ = 0;
    double peso_ = 0;
    bool prevEntrega_ = false;
    QString cepCliente_, celularArquiteto_, telefoneArquiteto_;
};

class TF_Impevenda_im : public TF_Impevenda_a {
public:
    TF_Impevenda_im(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Impevenda_a(owner, fonte, true) {}
};
