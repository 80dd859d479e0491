/*
 * Prints one duplicate for the instalment on which the cash desk's list stands. The constructor
 * places empty labels at fixed positions of the form, and each time the band is about to print
 * QRBand1BeforePrint fills them from F_Recebimento's Qy_Parcelas and a lookup in CLIENTES. The
 * instalment is not passed in, so the cash desk must exist, with its list open on the wanted row,
 * before the report runs.
 */
#include "finance/U_Idupli.h"

#include "data/U_DM.h"
#include "finance/U_Recebimento.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;

TF_Idupli* F_Idupli = nullptr;

TF_Idupli::TF_Idupli(QWidget* owner) : QObject(owner), umaVez_({"UM"})
{
    // The detail band runs over a dataset, so this single row is what makes it print once.
    umaVez_.append({1});
    QuickRep1.title = QStringLiteral("Impressão de Duplicatas.");
    QuickRep1.page().paper = QSizeF(215.9, 135.73);
    QuickRep1.page().margins = QMarginsF(10, 10, 10, 0);
    Band& b = QuickRep1.setDetail(&umaVez_, 120).band();
    struct Lugar {
        const char* nome;
        // x is a left edge for both kinds of place: a right-aligned entry subtracts its own width,
        // so qrValor starts at 71.4 - 35 = 36.4 and ends at 71.4.
        double x, y, w;
        bool direita;
    };
    // A right-aligned place is given by its right edge.
    const Lugar lugares[] = {
        {"qrEmissao", 138.1, 33.3, 30, false},   {"qrPedido", 24.9, 47.1, 30, false},
        {"qrValor", 71.4 - 35, 47.1, 35, true},  {"qrNumero", 102.7, 47.1, 30, false},
        {"qrVencimento", 138.6, 46.6, 30, false}, {"qrCliente", 85.5, 68.0, 110, false},
        {"qrEndereco", 85.5, 73.0, 110, false},  {"qrCidade", 85.5, 78.6, 45, false},
        {"qrBairro", 164.3 - 30, 78.3, 30, true}, {"qrUf", 186.5, 78.8, 9, false},
        {"qrPraca", 85.5, 88.9, 80, false},      {"qrCep", 169.9, 89.4, 25, false},
        {"qrCpf", 85.5, 95.3, 80, false},        {"qrExtenso", 85.5, 112.7, 116.7, false},
    };
    for (const Lugar& l : lugares) {
        kit::report::Label& r = b.addLabel(l.nome, {l.x, l.y, l.w, 4.5});
        r.font = kit::report::reportFont(10);
        if (l.direita) r.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    b.label("qrExtenso").wordWrap = true;
    b.label("qrExtenso").autoStretch = true;
    b.beforePrint = [this](Band& band, bool&) { QRBand1BeforePrint(band); };
}

void TF_Idupli::QRBand1BeforePrint(Band& band)
{
    // With no cash desk, or with its list closed or empty, the labels keep whatever text they had.
    if (!F_Recebimento || !F_Recebimento->Qy_Parcelas.active() || F_Recebimento->Qy_Parcelas.isEmpty()) return;
    kit::db::Query& p = F_Recebimento->Qy_Parcelas;
    auto data = [](kit::db::Field& f) { return f.isNull() ? QString() : kit::text::formatDate(f.asDate()); };
    const double valor = p.fieldByName("VALOR_PA").asDouble();
    const QString venda = p.fieldByName("C_VENDA").asString();
    band.label("qrEmissao").text = data(p.fieldByName("DTLAN"));
    band.label("qrPedido").text = venda;
    band.label("qrValor").text = kit::text::formatFloat(QStringLiteral("########,0.00"), valor);
    // Sale 1234 with SEQU 2 prints as 1234/2.
    band.label("qrNumero").text = venda + QStringLiteral("/") + p.fieldByName("SEQU").asString();
    band.label("qrVencimento").text = data(p.fieldByName("DTVEN"));
    band.label("qrCliente").text = p.fieldByName("C_CLIENTE").asString() + QStringLiteral("-") + p.fieldByName("CLIENTE").asString();
    band.label("qrExtenso").text = kit::text::upper(kit::text::amountInWords(valor));
    // The client's billing data.
    kit::db::Query c(&DM->IBDatabase1, &F_Recebimento->IBTransaction1);
    c.setSql(QStringLiteral("SELECT CLI_END_COB, CLI_CIDADE_COB, CLI_BAIRRO_COB, CLI_UF_COB, CLI_CEP_COB, CLI_CPF "
                            "FROM CLIENTES WHERE CLI_NUMERO = :N"));
    c.setParam("N", p.fieldByName("C_CLIENTE").asInt());
    c.open();
    const bool ha = !c.eof();
    // The indexes follow the column order of the SELECT, from 0 for CLI_END_COB to 5 for CLI_CPF,
    // so the two must change together. A client with no row in CLIENTES gets blank labels, not
    // those of an earlier print.
    auto campo = [&](int i) { return ha ? c.field(i).asString() : QString(); };
    band.label("qrEndereco").text = campo(0);
    band.label("qrCidade").text = campo(1);
    band.label("qrBairro").text = campo(2);
    band.label("qrUf").text = campo(3);
    // The same column as qrCidade, the billing city.
    band.label("qrPraca").text = campo(1);
    band.label("qrCep").text = campo(4);
    band.label("qrCpf").text = campo(5);
}
