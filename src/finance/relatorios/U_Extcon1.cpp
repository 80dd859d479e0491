/*
 * Lays out the printed statement and fills it while it prints. The constructor only builds the
 * bands, in printing order: page header, movement rows, totals, cheques, accounts and summary.
 * Apart from the totals, the variable texts are set by the beforePrint hooks, each run just before
 * its band is printed. Movement rows come from linhas_, which is given the transaction, so that
 * transaction has to last as long as pages may be laid out. Cheques and accounts are already in
 * memory, and their datasets carry nothing but an index into dados_.
 */
#include "finance/relatorios/U_Extcon1.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

// Full width of the layout, used by the horizontal lines. The columns end at the same edge: the
// last one starts at 175 and is 15 wide, which gives 190.
constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("#########,0.00");
const QString kMascaraContas = QStringLiteral("########,0.00");

// An invalid date prints as blank.
QString dia(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString valor(double v) { return formatFloat(kMascara, v); }

// Name, left edge and width of each column, with a gap of 1 between neighbours: the first covers 0
// to 18 and the second starts at 19. The name is also the heading and part of the label names
// ("lb" and "qr" plus the name), so renaming a column means changing the lookups in
// QRLinhaBeforePrint and in the totals too.
const kit::report::Column kColunas[] = {
    {"Data", 0, 18},       {"Histórico", 19, 72},   {"Conta", 92, 14},
    {"N.Cheque", 107, 15}, {"Doc.", 123, 15},       {"Débito", 139, 17, Qt::AlignRight | Qt::AlignTop},
    {"Crédito", 157, 17, Qt::AlignRight | Qt::AlignTop}, {"Saldo", 175, 15, Qt::AlignRight | Qt::AlignTop},
};

// Position in the dados_ vector of the row the dataset stands on.
int indice(const kit::report::MemoryDataset& ds) { return ds.value("I").toInt(); }

}  // namespace

// The account text appears only in the title of a single account; for the whole cash book it is
// ignored.
QString TF_Extcon1::titulo(const extrato::Opcoes& o, const QString& textoConta)
{
    const QString periodo = dia(o.de) + QStringLiteral("   ATÉ   ") + dia(o.ate);
    if (o.caixaGeral) return QStringLiteral("MOVIMENTO DE CAIXA NO PERÍODO DE:   ") + periodo;
    return QStringLiteral("EXTRATO DA CONTA ") + textoConta + QStringLiteral("  NO PERÍODO DE:   ") + periodo;
}

TF_Extcon1::TF_Extcon1(kit::db::Transaction& tr, const extrato::Extrato& dados, const extrato::Opcoes& opcoes,
                       const QString& textoConta, QWidget* owner)
    : QObject(owner), dados_(dados), opcoes_(opcoes), textoConta_(textoConta), linhas_(tr, opcoes, dados.saldoAnterior),
      cheques_({"I"}), contas_({"I"})
{
    // Three cheques give the rows 0, 1 and 2. The index stays right only while the vectors in
    // dados_ keep their size and order after this point.
    for (std::size_t i = 0; i < dados_.cheques.size(); ++i) cheques_.append({int(i)});
    for (std::size_t i = 0; i < dados_.contas.size(); ++i) contas_.append({int(i)});

    QuickRep1.title = QStringLiteral("Extrato de Conta Corrente");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(32);
    // This label and the title are created empty and get their text in QRBand1BeforePrint.
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {155, 8, 35, 4}, SystemData::Kind::Time, "Hora: ");
    cab.addLabel("lbSaldoAnterior", {0, 14, 50, 4}, "Saldo Anterior..............");
    cab.addLabel("qrSaldoAnterior", {50, 14, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    // Headings and row values are placed from the same table, so changing a column there moves
    // both together.
    for (const auto& c : kColunas) cab.addLabel(QStringLiteral("lb") + c.name, c, 25, c.name);
    cab.addLine("lnCabecalho", {0, 30, kLargura, 30});
    cab.beforePrint = [this](Band& b, bool&) { QRBand1BeforePrint(b); };

    // The bands that print once each, in order, under one section.
    kit::report::DataSection& corpo = QuickRep1.setDetail(nullptr, 0);

    // One band for each row linhas_ delivers; its labels are reused, so the hook has to set every
    // one of them for each row.
    Band& linha = corpo.addSubDetail(&linhas_, 5).band();
    for (const auto& c : kColunas) linha.addLabel(QStringLiteral("qr") + c.name, c, 0.5);
    linha.beforePrint = [this](Band& b, bool&) { QRLinhaBeforePrint(b); };

    // With no dataset behind it this band prints once, after the last movement row.
    Band& totais = corpo.addSubDetail(nullptr, 8).band();
    totais.addLine("lnTotais", {0, 0.5, kLargura, 0.5});
    totais.addLabel("lbTotais", {19, 2, 60, 4}, "TOTAIS................:");
    // The totals are known before printing starts, so their text is set here and needs no hook.
    // Looking the column up by name keeps each total under the figures it adds up.
    for (const auto& [nome, coluna, v] : {std::tuple{"qrTotalDebito", "Débito", dados_.totalDebitos},
                                          std::tuple{"qrTotalCredito", "Crédito", dados_.totalCreditos},
                                          std::tuple{"qrTotalSaldo", "Saldo", dados_.saldoFinal}})
        totais.addLabel(nome, kit::report::columnNamed(kColunas, coluna), 2, valor(v));

    kit::report::DataSection& cheques = corpo.addSubDetail(&cheques_, 5);
    Band& cheque = cheques.band();
    // The rows are loaded in either case; this switch alone decides whether they print.
    cheque.enabled = opcoes_.chequesPre;
    cheque.addLabel("qrChConta", {0, 0.5, 35, 4});
    cheque.addLabel("qrChVenc", {36, 0.5, 30, 4});
    cheque.addLabel("qrChData", {67, 0.5, 30, 4});
    cheque.addLabel("qrChDoc", {98, 0.5, 30, 4});
    cheque.addLabel("lbChValor", {129, 0.5, 10, 4}, "Valor:");
    cheque.addLabel("qrChValor", {139, 0.5, 17, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    cheque.addLabel("lbChSaldo", {160, 0.5, 10, 4}, "Saldo:");
    cheque.addLabel("qrChSaldo", {170, 0.5, 20, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    cheque.beforePrint = [this](Band& b, bool&) { QRChequeBeforePrint(b); };

    Band& conta = corpo.addSubDetail(&contas_, 5).band();
    // The balances per account belong to the whole cash book and are left out of a single
    // account's statement.
    conta.enabled = opcoes_.caixaGeral;
    conta.addLabel("qrCtConta", {0, 0.5, 40, 4});
    conta.addLabel("lbCtDebito", {45, 0.5, 12, 4}, "Debito:");
    conta.addLabel("qrCtDebito", {57, 0.5, 25, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    conta.addLabel("lbCtCredito", {87, 0.5, 14, 4}, "Crédito:");
    conta.addLabel("qrCtCredito", {101, 0.5, 25, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    conta.addLabel("lbCtSaldo", {135, 0.5, 12, 4}, "Saldo:");
    conta.addLabel("qrCtSaldo", {147, 0.5, 25, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    conta.beforePrint = [this](Band& b, bool&) { QRContaBeforePrint(b); };

    Band& resumo = QuickRep1.addSummary(46);
    // Like the accounts, the summary is printed for the whole cash book only.
    resumo.enabled = opcoes_.caixaGeral;
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    const struct {
        const char* nome;
        const char* texto;
    } linhasResumo[] = {{"Vendas", "Total de Vendas do Dia:"},   {"ReceberAVencer", "(+) Receber a Vencer....:"},
                        {"ReceberVencidas", "(+) Receber Vencidas...:"}, {"SaldoContas", "(+) Saldo das Contas....:"},
                        {"Pre", "+ Pré:"},                        {"PagarAVencer", "(-) Pagar a Vencer........:"},
                        {"PagarVencidas", "(-) Pagar Vencidas.......:"}, {"Resultado", "Resultado....................:"}};
    // Eight lines, 5 apart, starting at 3: the last one stands at 38 and ends at 42, within the
    // band's height of 46. A further line would start at 43 and need a taller band.
    double y = 3;
    for (const auto& l : linhasResumo) {
        resumo.addLabel(QStringLiteral("lb") + l.nome, {100, y, 50, 4}, QString::fromUtf8(l.texto));
        resumo.addLabel(QStringLiteral("qr") + l.nome, {150, y, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
        y += 5;
    }
    // The label exists only after the loop, which built its name from "qr" and "Resultado".
    resumo.label("qrResultado").font = kit::report::reportFont(8, true);
    resumo.beforePrint = [this](Band& b, bool&) { QRResumoBeforePrint(b); };
}

void TF_Extcon1::QRBand1BeforePrint(Band& band)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTitulo").text = titulo(opcoes_, textoConta_);
    band.label("qrSaldoAnterior").text = valor(dados_.saldoAnterior);
}

void TF_Extcon1::QRLinhaBeforePrint(Band& band)
{
    // The row comes straight from linhas_, not through an index as for cheques and accounts.
    const extrato::Linha& l = linhas_.atual();
    band.label("qrData").text = dia(l.dtlan);
    band.label("qrHistórico").text = l.historico;
    band.label("qrConta").text = l.conta;
    band.label("qrN.Cheque").text = l.nCheque;
    band.label("qrDoc.").text = l.numd;
    // A side with nothing on it stays blank.
    band.label("qrDébito").text = kit::text::centavos(l.debito) != 0 ? valor(l.debito) : QString();
    // The test is made in whole cents, so a residue such as 0.001 counts as nothing and does not
    // print as a zero amount.
    band.label("qrCrédito").text = kit::text::centavos(l.credito) != 0 ? valor(l.credito) : QString();
    // Unlike the two sides, the balance is printed even when it is zero.
    band.label("qrSaldo").text = valor(l.saldo);
}

void TF_Extcon1::QRChequeBeforePrint(Band& band)
{
    const extrato::Cheque& c = dados_.cheques[indice(cheques_)];
    band.label("qrChConta").text = QStringLiteral("Conta: ") + c.conta;
    band.label("qrChVenc").text = QStringLiteral("Venc.: ") + dia(c.dtven);
    band.label("qrChData").text = QStringLiteral("Data : ") + dia(c.data);
    band.label("qrChDoc").text = QStringLiteral("Doc. : ") + c.documento;
    band.label("qrChValor").text = valor(c.valor);
    band.label("qrChSaldo").text = valor(c.saldo);
}

void TF_Extcon1::QRContaBeforePrint(Band& band)
{
    const extrato::Conta& c = dados_.contas[indice(contas_)];
    band.label("qrCtConta").text = QStringLiteral("Conta.:  ") + c.conta;
    // The period's movement is known only when the balances come from the cash book.
    for (const char* n : {"lbCtDebito", "qrCtDebito", "lbCtCredito", "qrCtCredito"})
        band.label(n).visible = opcoes_.saldosPeloCaixa;
    // The amounts are filled even when their labels are hidden; visibility alone keeps them off
    // the paper.
    band.label("qrCtDebito").text = formatFloat(kMascaraContas, c.debito);
    band.label("qrCtCredito").text = formatFloat(kMascaraContas, c.credito);
    band.label("qrCtSaldo").text = formatFloat(kMascaraContas, c.saldo);
}

void TF_Extcon1::QRResumoBeforePrint(Band& band)
{
    // The summary draws on two places: sales, receivables and payables come from resumo, while the
    // accounts' balance, the cheques' total and the result stand in dados_ itself.
    const extrato::Resumo& r = dados_.resumo;
    band.label("qrVendas").text = valor(r.vendasDoDia);
    band.label("qrReceberAVencer").text = valor(r.receberAVencer);
    band.label("qrReceberVencidas").text = valor(r.receberVencidas);
    band.label("qrSaldoContas").text = valor(dados_.saldoContas);
    // Caption and amount are hidden together. The lines below have fixed positions, so a gap stays
    // where this one would be.
    band.label("lbPre").visible = band.label("qrPre").visible = opcoes_.chequesPre;
    band.label("qrPre").text = valor(dados_.totalCheques);
    band.label("qrPagarAVencer").text = valor(r.pagarAVencer);
    band.label("qrPagarVencidas").text = valor(r.pagarVencidas);
    kit::report::Label& resultado = band.label("qrResultado");
    resultado.text = valor(dados_.resultado);
    // Blue needs at least one whole cent above zero; a result of exactly zero is red, like a
    // negative one.
    resultado.color = kit::text::centavos(dados_.resultado) > 0 ? QColor(Qt::blue) : QColor(Qt::red);
}
