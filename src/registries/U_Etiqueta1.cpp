/*
 * Lays out a birthday list as a page header over a two-line detail band, and fills the band from
 * the query's current row just before it prints. The report walks the query through the dataset
 * wrapper and the handler reads that same query, so each block shows the row the report stands on.
 */
#include "registries/U_Etiqueta1.h"

#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;

TfrmEtiqueta1* frmEtiqueta1 = nullptr;

namespace {

constexpr double kLargura = 195.9;   // Letter portrait less the 10 mm margins

}  // namespace

TfrmEtiqueta1::TfrmEtiqueta1(QWidget* owner, kit::db::Query& carta) : QObject(owner), carta_(carta)
{
    QuickRep1.title = "Relação de Aniversariantes";
    QuickRep1.page().paper = kit::report::PageSetup::letter();

    Band& cabecalho = QuickRep1.addPageHeader(20);
    cabecalho.addLabel("lbTitulo", {0, 0, kLargura, 8}, "Relação de Aniversariantes").font =
        kit::report::reportFont(14, true);
    cabecalho.addLine("lnTitulo", {0, 10, kLargura, 10});
    cabecalho.addLabel("lbNome", {0, 13, 90, 5}, "Nome/Endereço").font = kit::report::reportFont(9, true);
    cabecalho.addLabel("lbFone", {95, 13, 30, 5}, "Fone").font = kit::report::reportFont(9, true);
    cabecalho.addLabel("lbCelular", {128, 13, 30, 5}, "Celular").font = kit::report::reportFont(9, true);
    cabecalho.addLabel("lbDtnas", {165, 13, 30, 5}, "Data Nasc.").font = kit::report::reportFont(9, true);

    // Each block is 11 mm high: the first line ends at 0.5 + 4.5 = 5 mm and the second at 5.5 +
    // 4.5 = 10, leaving 1 mm before the next row.
    Band& bloco = QuickRep1.setDetail(&carta_, 11).band();
    bloco.addLabel("qrNome", {0, 0.5, 90, 4.5}).font = kit::report::reportFont(9, true);
    bloco.addLabel("qrFone", {95, 0.5, 30, 4.5});
    bloco.addLabel("qrCelular", {128, 0.5, 34, 4.5});
    bloco.addLabel("qrDtnas", {165, 0.5, 30, 4.5});
    bloco.addLabel("qrEndereco", {0, 5.5, 125, 4.5});
    bloco.addLabel("lbEmail", {128, 5.5, 10, 4.5}, "Email:");
    // The e-mail takes what is left of the width: 195.9 - 139 = 56.9 mm.
    bloco.addLabel("qrEmail", {139, 5.5, kLargura - 139, 4.5});
    bloco.beforePrint = [this](Band& b, bool& p) { DetailBand1BeforePrint(b, p); };
}

void TfrmEtiqueta1::DetailBand1BeforePrint(Band& band, bool&)
{
    kit::db::Query& q = carta_.query();
    auto t = [&q](const char* c) { return q.fieldByName(c).asString(); };
    band.label("qrNome").text = t("NOME");
    band.label("qrFone").text = t("FONE");
    band.label("qrCelular").text = t("CELULAR");
    const QDate nascimento = q.fieldByName("DTNAS").asDate();
    // A row without a valid birth date prints a blank instead of a formatted date.
    band.label("qrDtnas").text = nascimento.isValid() ? kit::text::formatDate(nascimento) : QString();
    band.label("qrEndereco").text = t("ENDER") + ", " + "Bairro:  " + t("BAIRRO") + " - " + "Cidade: " + t("CIDADE") +
                                    "-" + t("ESTADO");
    band.label("qrEmail").text = t("EMAIL");
}
