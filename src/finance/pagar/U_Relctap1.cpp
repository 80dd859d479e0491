/*
 * Lays out the expense report and adds up its totals while the bands are printed. ItensDoRelatorio
 * presents the forward-only despesas::Leitor as a dataset and cuts it into account groups, which
 * works only while groups and items come in the same order. The constructor builds the groups and
 * the bands; the handlers then fill in the computed amounts. Sub-total and totals are running sums
 * shared by those handlers, so they depend on the order in which the bands print.
 */
#include "finance/pagar/U_Relctap1.h"

#include "data/Sessao.h"
#include "finance/contas/Lancamentos.h"
#include "kit/text/Text.h"

#include <QWidget>

#include <algorithm>
#include <stdexcept>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

// The horizontal rules end just past the last amount column, which ends at 178 + 17 = 195.
constexpr double kLargura = 195.9;
const QString kMascara = QStringLiteral("#########,0.00");

QVariant dataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

// Called for each group, yet it rewinds the reader only for the first; later groups go on from
// where the last one stopped. With items A1, A2, B1, group A ends on B1, and group B finds it
// already current. Items of an unlisted group are skipped. Each listed group needs at least one
// item: looking for a missing one would run the reader to its end and leave the following groups
// empty.
void ItensDoRelatorio::restart()
{
    // The walk starts again with the first group (or the plain list).
    if (!grupos_ || grupos_->recNo() <= 1) leitor_.primeiro();
    // Groups and items come in the same order: a group's items follow the
    // previous group's.
    while (grupos_ && !leitor_.fim() && leitor_.grupo() != grupos_->value("PLCON").toString()) leitor_.proximo();
}

void ItensDoRelatorio::advance() { leitor_.proximo(); }

// Without a groups dataset, as in the plain list, no item is ever outside.
bool ItensDoRelatorio::foraDoGrupo() const
{
    return grupos_ && leitor_.grupo() != grupos_->value("PLCON").toString();
}

// A group ends on the first item of the next one, which stays current for the next restart(). The
// reader's end is tested first, so no group is asked of a finished reader.
bool ItensDoRelatorio::atEnd() const { return leitor_.fim() || foraDoGrupo(); }

// With `previous` the values come from the item before the current one, which the reader still
// keeps after moving on.
QVariant ItensDoRelatorio::read(const QString& field, bool previous) const
{
    const despesas::Item& it = previous ? leitor_.anterior() : leitor_.atual();
    if (field == QLatin1String("PLCON")) return it.plcon;
    if (field == QLatin1String("DTVEN")) return dataOuNulo(it.dtven);
    if (field == QLatin1String("HIST1")) return it.hist1;
    if (field == QLatin1String("FORNEC")) return it.fornec;
    if (field == QLatin1String("DTPGTO")) return dataOuNulo(it.dtpgto);
    if (field == QLatin1String("DEVIDO")) return it.devido;
    if (field == QLatin1String("PAGO")) return it.pago;
    if (field == QLatin1String("TIPO")) return it.tipo;
    // A misspelt field name in a band stops the report instead of printing an empty column.
    throw std::invalid_argument("no field " + field.toStdString());
}

// The members are built in the order of the header: itens_ keeps a reference to leitor_ and a
// pointer to grupos_, so both must come before it. `simples` wins over `porDescricao` in choosing
// the reader's order.
TF_Relctap1::TF_Relctap1(kit::db::Transaction& tr, const despesas::Opcoes& opcoes, bool simples, bool porDescricao,
                         QWidget* owner)
    : QObject(owner),
      opcoes_(opcoes),
      grupos_({"PLCON", "DESCRI"}),
      leitor_(tr, opcoes,
              simples        ? despesas::Leitor::Ordem::PorVencimento
              : porDescricao ? despesas::Leitor::Ordem::PorDescricao
                             : despesas::Leitor::Ordem::PorConta),
      itens_(leitor_, simples ? nullptr : &grupos_)
{
    if (!simples) {
        std::vector<despesas::Grupo> grupos = despesas::grupos(tr, opcoes);
        // This order has to agree with the one the reader gives for PorDescricao, since restart()
        // only moves forward. Groups with equal descriptions keep the order they came in.
        if (porDescricao)
            std::stable_sort(grupos.begin(), grupos.end(), [](const auto& a, const auto& b) { return a.descri < b.descri; });
        for (const auto& g : grupos) grupos_.append({g.plcon, g.descri});
    }

    QuickRep1.title = QStringLiteral("Relatório de Despesas");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    // Laying the report out a second time starts from zero instead of adding to the last run's
    // sums.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalDevido = totalPago = totalDiferenca = subTotal = 0; };

    Band& cab = QuickRep1.addPageHeader(26);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo1", {0, 6, 140, 5}).font = kit::report::reportFont(9, true);
    cab.addLabel("lbTitulo2", {0, 11, 150, 5});
    cab.addSystemData("sdPagina", {155, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 40, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {155, 8, 40, 4}, SystemData::Kind::Time, "Hora: ");
    // The x positions and widths are repeated in the item band and the summary below; moving a
    // column means changing them there too.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbConta", "Conta/Vcto", 0, 18},      {"lbHist", "N.Doc./HIstórico", 19, 50},
                   {"lbFornecedor", "Fornecedor", 70, 35},  {"lbDtPgto", "Dt. Pgto", 106, 17},
                   {"lbDevido", "Vlr.Devido", 124, 17},    {"lbPago", "Vlr. Pago", 142, 17},
                   {"lbDiferenca", "Diferença", 160, 17},  {"lbSubTotal", "Sub-Total", 178, 17}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 20, c.w, 4}, c.texto);
    cab.addLine("lnCabecalho", {0, 25, kLargura, 25});
    cab.beforePrint = [this](Band& b, bool&) { QRBand1BeforePrint(b); };

    // Grouped: one band per account and its items below it; "Simples":
    // the items alone.
    Band* linha = nullptr;
    // Either way `linha` ends up as the item band, so its fields are added once for both layouts.
    if (simples) {
        linha = &QuickRep1.setDetail(&itens_, 5).band();
        item_ = &itens_;
    } else {
        kit::report::DataSection& g = QuickRep1.setDetail(&grupos_, 7);
        Band& grupo = g.band();
        grupo.addLine("lnGrupo1", {0, 0.5, kLargura, 0.5});
        grupo.addDataField("qrCodigo", {0, 1.5, 18, 4}, &grupos_, "PLCON");
        grupo.addDataField("qrNome", {19, 1.5, 100, 4}, &grupos_, "DESCRI");
        grupo.addLine("lnGrupo2", {0, 6.5, kLargura, 6.5});
        grupo.beforePrint = [this](Band& b, bool&) { QRGrupoBeforePrint(b); };
        linha = &g.addSubDetail(&itens_, 5).band();
        item_ = &itens_;
    }
    linha->addDataField("qrDtVen", {0, 0.5, 18, 4}, &itens_, "DTVEN");
    linha->addDataField("qrHist", {19, 0.5, 50, 4}, &itens_, "HIST1");
    linha->addDataField("qrFornec", {70, 0.5, 35, 4}, &itens_, "FORNEC");
    linha->addDataField("qrDtPgto", {106, 0.5, 17, 4}, &itens_, "DTPGTO");
    // These are labels, not data fields, because QRItemBeforePrint() works out their text. It
    // finds them by these names.
    for (const auto& [nome, x] : {std::pair{"qrDevido", 124.0}, std::pair{"qrPago", 142.0}, std::pair{"qrDiferenca", 160.0},
                                  std::pair{"qrSubTotal", 178.0}})
        linha->addLabel(nome, {x, 0.5, 17, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha->addDataField("qrTipo", {195.5, 0.5, 4, 4}, &itens_, "TIPO");
    linha->beforePrint = [this](Band& b, bool&) { QRItemBeforePrint(b); };

    Band& resumo = QuickRep1.addSummary(9);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotais", {19, 2.5, 60, 4}, "Valores Totais.......:");
    for (const auto& [nome, x] : {std::pair{"qrTotalDevido", 124.0}, std::pair{"qrTotalPago", 142.0},
                                  std::pair{"qrTotalDiferenca", 160.0}})
        resumo.addLabel(nome, {x, 2.5, 17, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { QRResumoBeforePrint(b); };
}

void TF_Relctap1::QRBand1BeforePrint(Band& band)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTitulo1").text = despesas::titulo1(opcoes_);
    band.label("lbTitulo2").text = despesas::titulo2(opcoes_);
}

// The plain list has no group band, so there the sub-total runs on through the whole report.
void TF_Relctap1::QRGrupoBeforePrint(Band&) { subTotal = 0; }

// Adds the item to the sums as well as filling its line, so the totals are right only if it runs
// once for each item.
void TF_Relctap1::QRItemBeforePrint(Band& band)
{
    const double devido = item_->value("DEVIDO").toDouble();
    const double pago = item_->value("PAGO").toDouble();
    const double diferenca = devido - pago;
    const QDate pgto = item_->value("DTPGTO").toDate();
    // A payment date before 31/12/1900 is hidden just like a missing one.
    band.label("qrDtPgto").visible = pgto.isValid() && pgto >= QDate(1900, 12, 31);
    // Compared in cents to keep double rounding out of it. With 100.00 due, 40.00 paid turns the
    // amounts red; 0.00 or 100.00 leaves them black.
    const bool parcial = lancamentos::centavos(pago) > 0 && lancamentos::centavos(pago) < lancamentos::centavos(devido);
    // A report of paid titles sub-totals what was paid, the others what is still owed: 100.00 due
    // with 40.00 paid adds 40.00 or 60.00.
    subTotal += opcoes_.situacao == despesas::Situacao::Pagas ? pago : diferenca;
    totalDevido += devido;
    totalPago += pago;
    totalDiferenca += diferenca;
    for (const auto& [nome, valor] : {std::pair{"qrDevido", devido}, std::pair{"qrPago", pago}, std::pair{"qrDiferenca", diferenca}}) {
        kit::report::Label& l = band.label(nome);
        l.text = formatFloat(kMascara, valor);
        l.color = parcial ? QColor(Qt::red) : QColor(Qt::black);
    }
    band.label("qrSubTotal").text = formatFloat(kMascara, subTotal);
}

// The summary comes after the last item, when the sums are complete.
void TF_Relctap1::QRResumoBeforePrint(Band& band)
{
    band.label("qrTotalDevido").text = formatFloat(kMascara, totalDevido);
    band.label("qrTotalPago").text = formatFloat(kMascara, totalPago);
    band.label("qrTotalDiferenca").text = formatFloat(kMascara, totalDiferenca);
}
