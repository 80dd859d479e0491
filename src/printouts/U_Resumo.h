// The sale summary ("RESUMO DA VENDA"): the document's products by item
// group, then, for users holding the summary right and unless the simple
// form was asked for, the cost and result analysis and the financing grid.
//
// One design serves both quote windows: TF_Resumo for the product and
// service window, TF_Resumod (U_Resumod.h) for the slab window, which
// differs in a few texts and in the tax base. The figures come from a pure
// calculation (somaLinha, apura) so that they can be checked apart from the
// layout.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <optional>

namespace printouts {

// The product of a summary line, as the registry holds it (PRODUTOS).
struct ProdutoResumo {
    QString origem;          // "1" reais, "2" dollars, "3" euros
    double custo = 0;
    double frete = 0;
    double perda = 0;        // loss percentage
    double ipi = 0;          // percentage
    double icmsD = 0;        // tax percentage on sale
    double polimento = 0;    // polishing cost per square metre
};

// A summary line (X_MOVITEMP1) with its product, when the registry has it.
struct LinhaResumo {
    QString linha;           // "1" raw material, "2" resale, "3" services, "4" labour
    double qtde = 0;
    double qtdeM2 = 0;
    double totalVista = 0;
    double prCusto = 0;      // unit cost in the product's currency
    double prFrete = 0;      // unit freight
    double prIcmsD = 0;      // percentage captured at item entry
    std::optional<ProdutoResumo> produto;
};

// Running totals of one generation of the summary.
struct TotaisResumo {
    double valorMaterial = 0, areaMaterial = 0, areaComPerda = 0, custoMaterial = 0, frete = 0, impostoMaterial = 0;
    double valorRevenda = 0, custoRevenda = 0, impostoRevenda = 0;
    double valorServicos = 0, custoServicos = 0, impostoServicos = 0;
    double valorMaoDeObra = 0, custoMaoDeObra = 0, impostoMaoDeObra = 0;
    double valorLinhas = 0;
};

// How the lines are costed.
struct Custeio {
    double dolar = 0;
    double euro = 0;
    // Percentage taken off raw-material and resale values before their tax
    // (the document discount in the product window; 0 in the slab window).
    double descontoNaBase = 0;
};

// Adds one line to the totals.
void somaLinha(TotaisResumo& t, const LinhaResumo& l, const Custeio& c);

// The area with loss a line shows ("M2+P"), none without its product.
std::optional<double> areaComPerda(const LinhaResumo& l);

// The window's values the analysis needs.
struct ValoresResumo {
    double totalGeral = 0;        // S
    double desconto = 0;          // discount value
    double descontoPercentual = 0;   // d
    double comissao = 0;          // seller commission
    double totalReserva = 0;      // technical-reserve total
    double frete = 0;             // freight amount of the slab window
    int meses = 0;                // financing months
    std::array<double, 6> taxas{};   // financing percentages, 1 to 6 months
    double limiteDesconto = 0;    // PARAM.LIMITE_C5
    double indiceCustoFixo = 0;   // PARAM.INDICE_COLOCACAO
    std::optional<double> percentualLinhas;   // MOVIMENTO.MAODEOBRAS, none when null
};

// The analysis of the summary band.
struct Apuracao {
    double impostos = 0;          // T
    double valorApurado = 0;      // V
    double custoFixo = 0;         // F
    double resultado = 0;         // R = S - V - F
    std::optional<double> ganho;  // R / S x 100; none when S is 0
    bool descontoEmVermelho = false;
    std::optional<double> financiamento;   // In x S / 100 for the chosen months, none outside 1..6
    std::array<double, 6> parcelasFinanciamento{};   // Ik x S / 100
    QString notaDesconto;         // "C/Desc de 10%" or empty
};

Apuracao apura(const TotaisResumo& t, const ValoresResumo& v);

// The titles of the item groups "1" to "4"; empty for any other.
QString tituloDoGrupo(const QString& nome);

}  // namespace printouts

class TF_Resumo : public QObject {
public:
    TF_Resumo(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);        // heading
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);        // party block
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);        // group headings
    void QRSubDetail2BeforePrint(kit::report::Band& band, bool& printBand);   // one summary line
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);        // the analysis

    printouts::TotaisResumo totais;   // zeroed at every report start

protected:
    enum class Janela { Produtos, Chapas };
    TF_Resumo(QWidget* owner, const sales::FonteDocumento& fonte, Janela janela);

private:
    void monta();
    printouts::ValoresResumo valores() const;

    const sales::FonteDocumento& fonte_;
    Janela janela_;
    kit::report::MemoryDataset grupos_;   // tAmbiente
    kit::report::MemoryDataset linhas_;   // tMovitemp, detail of the group
    std::map<QString, std::optional<printouts::ProdutoResumo>> produtos_;   // by the line's COD_PRODUTO
    printouts::Custeio custeio_;
    printouts::ValoresResumo lidos_;      // what the report start read of the settings and rates
};
