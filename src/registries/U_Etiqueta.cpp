/*
 * Prints mailing labels by feeding a report with rows taken two at a time from a query. The report
 * restarts and advances the pair reader, which copies up to two rows into six strings and leaves
 * the query past them; before a band prints, the form pulls those strings by field name into the
 * labels. The query is shared by reference with the caller, so its current row moves during a run
 * and is put back on the first row afterwards.
 */
#include "registries/U_Etiqueta.h"

#include <QWidget>

#include <stdexcept>

using kit::report::Band;

TfrmEtiqueta* frmEtiqueta = nullptr;

namespace {

// The label sheet: Letter, 2 labels across and 10 down.
constexpr double kLarguraEtiqueta = 101.6;
constexpr double kAlturaEtiqueta = 25.4;
constexpr double kDireita = 104.8;   // where the right label starts
constexpr double kMargemLado = 4.8;
// Ten labels fill the height exactly: 10 x 25.4 = 254 mm, which is Letter's 279.4 less two margins
// of 12.7.
constexpr double kMargemTopo = 12.7;
constexpr double kRecuo = 3;         // the text's inset in its label

// The order matches the slots of a pair: 0 to 2 for the left label, 3 to 5 for the right one.
// read() uses a name's index here as the slot, so this list and lePar() must change together.
const QStringList kCampos = {"NOME1", "ENDER1", "CIDADE1", "NOME2", "ENDER2", "CIDADE2"};

QString enderecoDe(kit::db::Query& q)
{
    return q.fieldByName("ENDER").asString() + "," + " - " + q.fieldByName("BAIRRO").asString();
}

QString cidadeDe(kit::db::Query& q)
{
    return q.fieldByName("CEP").asString() + " - " + q.fieldByName("CIDADE").asString() + " " +
           q.fieldByName("ESTADO").asString();
}

}  // namespace

void ParesDeEtiquetas::restart()
{
    atual_ = {};
    anterior_ = {};
    fim_ = !carta_.active();
    if (fim_) return;
    carta_.first();
    lePar();
}

void ParesDeEtiquetas::advance()
{
    lePar();
}

void ParesDeEtiquetas::lePar()
{
    // Past the last pair the last one stays current.
    if (carta_.eof()) {
        fim_ = true;
        return;
    }
    Par par;
    // An odd last row ends the loop after the left label, so slots 3 to 5 keep their empty
    // strings.
    for (int lado = 0; lado < 2 && !carta_.eof(); ++lado) {
        par[3 * lado] = carta_.fieldByName("NOME").asString();
        par[3 * lado + 1] = enderecoDe(carta_);
        par[3 * lado + 2] = cidadeDe(carta_);
        carta_.next();
    }
    anterior_ = std::move(atual_);
    atual_ = std::move(par);
}

QVariant ParesDeEtiquetas::read(const QString& field, bool previous) const
{
    const int i = kCampos.indexOf(field.toUpper());
    if (i < 0) throw std::invalid_argument("Field '" + field.toStdString() + "' not found");
    return (previous ? anterior_ : atual_)[static_cast<size_t>(i)];
}

TfrmEtiqueta::TfrmEtiqueta(QWidget* owner, kit::db::Query& carta) : QObject(owner), carta_(carta), pares_(carta)
{
    QuickRep1.title = "Etiquetas";
    auto& pagina = QuickRep1.page();
    pagina.paper = kit::report::PageSetup::letter();
    pagina.margins = {kMargemLado, kMargemTopo, kMargemLado, kMargemTopo};
    pagina.printIfEmpty = false;
    QuickRep1.afterPrint = [this](kit::report::Report&) { QuickRep1AfterPrint(); };

    Band& banda = QuickRep1.setDetail(&pares_, kAlturaEtiqueta).band();
    for (int lado = 0; lado < 2; ++lado) {
        // The text starts 3 mm in on the left label and at 104.8 + 3 = 107.8 mm on the right one;
        // both are 101.6 - 6 = 95.6 mm wide.
        const double x = (lado == 0 ? 0 : kDireita) + kRecuo;
        const double w = kLarguraEtiqueta - 2 * kRecuo;
        const QString n = QString::number(lado + 1);
        banda.addLabel("qrNome" + n, {x, 5, w, 5}).font = kit::report::reportFont(9, true);
        banda.addLabel("qrEnder" + n, {x, 10.5, w, 5}).font = kit::report::reportFont(9);
        banda.addLabel("qrCidade" + n, {x, 16, w, 5}).font = kit::report::reportFont(9);
    }
    banda.beforePrint = [this](Band& b, bool& p) { DetailBand1BeforePrint(b, p); };
}

void TfrmEtiqueta::QuickRep1AfterPrint()
{
    // The pairs were read from the list's first row as the labels were
    // laid out; the list is left there, as the window shows it after them.
    if (carta_.active()) carta_.first();
}

void TfrmEtiqueta::DetailBand1BeforePrint(Band& band, bool&)
{
    band.label("qrNome1").text = pares_.value("NOME1").toString();
    band.label("qrEnder1").text = pares_.value("ENDER1").toString();
    band.label("qrCidade1").text = pares_.value("CIDADE1").toString();
    band.label("qrNome2").text = pares_.value("NOME2").toString();
    band.label("qrEnder2").text = pares_.value("ENDER2").toString();
    band.label("qrCidade2").text = pares_.value("CIDADE2").toString();
}
