/*
 * Lays out an account statement from figures that arrive already calculated. The constructor
 * copies the rows into three datasets and then builds the page header, the movements, the
 * available balance, the optional future lists and the summary. Row amounts are formatted in
 * beforePrint callbacks that read the dataset's current row, while single balances are written
 * into their labels at once. The datasets are members because the bands keep pointers to them
 * after the constructor ends.
 */
#include "reports/U_Relextraven1.h"

#include "kit/text/Text.h"
#include "forms/Impresso.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using reports::dataOuNulo;
using reports::direita;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;   // A4 less the margins
const QString kMascara = QStringLiteral("#########,0.00");

// The column positions here repeat those in linhaFutura, so a column has to be moved in both
// places or the headings no longer stand over their amounts.
void titulosFuturos(Band& b, const QString& titulo)
{
    b.addLabel("lbFuturos", {0, 1, 150, 5}, titulo).font = kit::report::reportFont(9, true);
    b.addLabel("lbDataPrev", {0, 6, 22, 4}, "Data Prevista");
    b.addLabel("lbPedidoF", {24, 6, 18, 4}, "Pedido");
    b.addLabel("lbClienteF", {44, 6, 80, 4}, "Cliente");
    direita(b.addLabel("lbCreditoF", {126, 6, 30, 4}, "Crédito"));
    direita(b.addLabel("lbSaldoF", {160, 6, 30, 4}, "Saldo"));
}

void linhaFutura(Band& b, kit::report::MemoryDataset* ds)
{
    impresso::campos(b, ds, {{"qrData", "DATA", 0, 22}, {"qrPedido", "PEDIDO", 24, 18}, {"qrCliente", "CLIENTE", 44, 80}});
    direita(b.addLabel("qrCredito", {126, 0.5, 30, 4}));
    direita(b.addLabel("qrSaldo", {160, 0.5, 30, 4}));
    // The callback holds only the pointer, so the dataset must outlive the band; it reads
    // whichever row is being printed at that moment.
    b.beforePrint = [ds](Band& band, bool&) {
        band.label("qrCredito").text = formatFloat(kMascara, ds->value("VALOR").toDouble());
        band.label("qrSaldo").text = formatFloat(kMascara, ds->value("ACUMULADO").toDouble());
    };
}

}  // namespace

TF_Relextraven1::TF_Relextraven1(const reports::ExtratoComissao& extrato, const TextosExtrato& textos, QWidget* owner)
    : QObject(owner),
      e_(extrato),
      textos_(textos),
      movimentos_({"DATA", "PEDIDO", "CLIENTE", "CREDITO", "VALOR", "SALDO"}),
      aguardando_({"DATA", "PEDIDO", "CLIENTE", "VALOR", "ACUMULADO"}),
      posteriores_({"DATA", "PEDIDO", "CLIENTE", "VALOR", "ACUMULADO"})
{
    // Values are matched to fields by position: each row must follow the order of the names given
    // to the dataset in the initializer list above.
    for (const auto& m : e_.movimentos)
        movimentos_.append({dataOuNulo(m.data), m.pedido, m.cliente, m.credito, m.valor, m.saldo});
    for (const auto& f : e_.aguardando) aguardando_.append({dataOuNulo(f.data), f.pedido, f.cliente, f.valor, f.acumulado});
    for (const auto& f : e_.posteriores) posteriores_.append({dataOuNulo(f.data), f.pedido, f.cliente, f.valor, f.acumulado});

    QuickRep1.title = textos_.titulo;
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(34);
    reports::topoDaPagina(cab, textos_.periodo, 150, 40);
    cab.addLabel("lbNome", {0, 14, 120, 5}, textos_.nome);
    cab.addLabel("lbAnterior", {120, 14, 35, 5}, "Saldo Anterior:");
    direita(cab.addLabel("qrAnterior", {155, 14, 35, 5}, formatFloat("##########,0.00", e_.saldoAnterior)));
    reports::legendas(cab, 28, kLargura,
                      {{"Data", 0, 22}, {"Pedido", 24, 18}, {"Cliente", 44, 70}, {"Crédito", 116, 24, true},
                       {"Débito", 141, 24, true}, {"Saldo", 166, 24, true}});

    // The detail itself has no data and no height; it only carries the sub-details, which are
    // added in the order they appear on paper.
    kit::report::DataSection& corpo = QuickRep1.setDetail(nullptr, 0);
    Band& linha = corpo.addSubDetail(&movimentos_, 5).band();
    impresso::campos(linha, &movimentos_,
                     {{"qrData", "DATA", 0, 22}, {"qrPedido", "PEDIDO", 24, 18}, {"qrCliente", "CLIENTE", 44, 70}});
    direita(linha.addLabel("qrCredito", {116, 0.5, 24, 4}));
    direita(linha.addLabel("qrDebito", {141, 0.5, 24, 4}));
    direita(linha.addLabel("qrSaldo", {166, 0.5, 24, 4}));
    // Each movement has a single amount, and CREDITO decides its column: 150 with CREDITO false
    // goes under "Débito" and leaves "Crédito" empty. The other label must be emptied explicitly,
    // because the same two labels serve every row and would otherwise still show an earlier
    // amount.
    linha.beforePrint = [this](Band& b, bool&) {
        const QString valor = formatFloat(kMascara, movimentos_.value("VALOR").toDouble());
        const bool credito = movimentos_.value("CREDITO").toBool();
        b.label("qrCredito").text = credito ? valor : QString();
        b.label("qrDebito").text = credito ? QString() : valor;
        b.label("qrSaldo").text = formatFloat(kMascara, movimentos_.value("SALDO").toDouble());
    };

    Band& disponivel = corpo.addSubDetail(nullptr, 8).band();
    disponivel.addLine("lnDisponivel", {0, 1, kLargura, 1});
    disponivel.addLabel("lbDisponivel", {116, 2.5, 45, 4}, textos_.disponivel);
    direita(disponivel.addLabel("qrDisponivel", {166, 2.5, 24, 4}, formatFloat(kMascara, e_.saldoDisponivel)));

    // Each heading is added just before its own rows. When futuros is false neither list is added,
    // yet the summary below still prints the total balance.
    if (e_.futuros) {
        titulosFuturos(corpo.addSubDetail(nullptr, 11).band(), "Lançamentos Futuros, Vinculados ao Recebimento");
        linhaFutura(corpo.addSubDetail(&aguardando_, 5).band(), &aguardando_);
        titulosFuturos(corpo.addSubDetail(nullptr, 11).band(), "Lançamentos Futuros, Não Liberados");
        linhaFutura(corpo.addSubDetail(&posteriores_, 5).band(), &posteriores_);
    }

    Band& resumo = QuickRep1.addSummary(9);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("qrNota", {0, 3, 110, 4}, textos_.nota);
    resumo.addLabel("lbTotal", {116, 3, 45, 4}, "Saldo Total");
    direita(resumo.addLabel("qrTotal", {166, 3, 24, 4}, formatFloat(kMascara, e_.saldoTotal)));
}
