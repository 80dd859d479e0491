/*
 * Places one instalment on the form through a single detail band. The constructor copies the data,
 * creates a named label for each place and feeds the band from a one-row dataset. The values are
 * written only when the band is about to print, matched to the places by label name.
 */
#include "finance/receber/U_Idupli.h"

#include "forms/Impresso.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;

TF_Idupli::TF_Idupli(const Duplicata& duplicata, QWidget* owner)
    : QObject(owner), duplicata_(duplicata), umaVez_({"UM"})
{
    // The row's value is not printed; its presence makes the detail band print exactly once.
    umaVez_.append({1});
    QuickRep1.title = QStringLiteral("Impressão de Duplicatas.");
    QuickRep1.page().paper = QSizeF(215.9, 135.73);
    QuickRep1.page().margins = QMarginsF(10, 10, 10, 0);
    Band& b = QuickRep1.setDetail(&umaVez_, 120).band();
    struct Lugar {
        const char* nome;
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
    // For a right-aligned place the table has already taken the width off: the value ends at 71.4,
    // so its label starts at 36.4 and is 35 wide.
    for (const Lugar& l : lugares) {
        kit::report::Label& r = b.addLabel(l.nome, {l.x, l.y, l.w, 4.5});
        r.font = kit::report::reportFont(10);
        if (l.direita) r.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    // The amount in words can need more than one line, so this label wraps and grows.
    b.label("qrExtenso").wordWrap = true;
    b.label("qrExtenso").autoStretch = true;
    b.beforePrint = [this](Band& band, bool&) { QRBand1BeforePrint(band); };
}

void TF_Idupli::QRBand1BeforePrint(Band& band)
{
    const baixas::Parcela& p = duplicata_.parcela;
    auto data = [](const QDate& d) { return d.isValid() ? kit::text::formatDate(d) : QString(); };
    const QString venda = QString::number(p.venda);
    // The number joins order and sequence: order 1523 with sequence 2 prints as 1523/2. Figures
    // and words both come from valorPa, so they cannot disagree.
    impresso::preenche(band, {
        {"qrEmissao", data(p.lancamento)},
        {"qrPedido", venda},
        {"qrValor", kit::text::formatFloat(QStringLiteral("########,0.00"), p.valorPa)},
        {"qrNumero", venda + QStringLiteral("/") + p.sequencia},
        {"qrVencimento", data(p.vencimento)},
        {"qrCliente", QString::number(p.cliente) + QStringLiteral("-") + p.nomeCliente},
        {"qrExtenso", kit::text::upper(kit::text::amountInWords(p.valorPa))},
    });
    const programacao::Cobranca& c = duplicata_.cobranca;
    // The names must match those in the constructor's table. The city is used twice, in the
    // address and as "qrPraca".
    impresso::preenche(band, {
        {"qrEndereco", c.endereco},
        {"qrCidade", c.cidade},
        {"qrBairro", c.bairro},
        {"qrUf", c.uf},
        {"qrPraca", c.cidade},
        {"qrCep", c.cep},
        {"qrCpf", c.cpf},
    });
}
