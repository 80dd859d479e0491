/*
 * Prepares a record sheet's page and heading, leaving the band of fields to the caller.
 */
#include "forms/FichaCadastral.h"

namespace ficha {

void monta(kit::report::Report& r, const QString& legenda, const QString& titulo, double larguraTitulo, double yData)
{
    r.title = legenda;
    r.page().paper = kit::report::PageSetup::a4();
    kit::report::Band& cabecalho = r.addPageHeader(12);
    cabecalho.addLabel("lbTitulo", {0, 0, larguraTitulo, 7}, titulo).font = kit::report::reportFont(12, true);
    // Starting 40 mm before the sheet's width, the right-aligned date ends flush with the rule
    // below it.
    cabecalho.addSystemData("sdData", {kLarguraDaFicha - 40, yData, 40, 5}, kit::report::SystemData::Kind::Date, "Data: ")
        .alignment = Qt::AlignRight | Qt::AlignTop;
    cabecalho.addLine("lnCabecalho", {0, 10, kLarguraDaFicha, 10});
}

}  // namespace ficha
