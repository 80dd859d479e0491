/*
 * Lays out one measurement order as a printed page and opens it in a preview. The constructor does
 * the whole layout from the record it is given, turning its values into plain labels, so the
 * report is complete before the preview starts and needs no query of its own.
 */
#include "operations/U_Medicao1.h"

#include "data/Sessao.h"
#include "kit/image/Jpeg.h"
#include "printouts/Moldura.h"

using kit::report::Band;
using kit::report::SystemData;

TF_Medicao1* F_Medicao1 = nullptr;

namespace impmed {

// The report is a local object and is destroyed when this returns, so it must not be kept for use
// after the preview.
void imprimeUma(QWidget* owner, const Ficha& f)
{
    TF_Medicao1 rel(owner, f);
    kit::report::previewAs(rel, F_Medicao1, printouts::opcoesPreview(rel.QuickRep1.title));
}

}  // namespace impmed

TF_Medicao1::TF_Medicao1(QWidget* owner, impmed::Ficha ficha) : QObject(owner), ficha_(std::move(ficha))
{
    QuickRep1.title = QStringLiteral("Impressão da Ordem de Medição");
    // Refers to the member because the parameter has already been moved from.
    const QVariantMap& l = ficha_.linha;
    auto t = [&](const char* c) { return impmed::texto(l.value(c)); };

    Band& cab = QuickRep1.addPageHeader(26);
    auto& logo = cab.addPicture("QRImage1", {0, 0, 40, 22});
    logo.image = kit::image::decodeJpeg(data::sessao().bytesEmpresa("LOGO"));
    cab.addLabel("lbTitulo", {45, 2, 90, 7}, QStringLiteral("Ordem de Medição")).font = kit::report::reportFont(14, true);
    cab.addLabel("lbNumero", {45, 11, 60, 5}, QStringLiteral("Numero: ") + t("CODIGO"));
    cab.addLabel("lbHora", {140, 2, 15, 4}, QStringLiteral("Hora:"));
    cab.addSystemData("sdHora", {155, 2, 35, 4}, SystemData::Kind::Time);
    cab.addLabel("lbDtImp", {140, 7, 15, 4}, QStringLiteral("Dt.Imp."));
    cab.addSystemData("sdData", {155, 7, 35, 4}, SystemData::Kind::Date);
    cab.addLine("lnCab", {0, 25, 190, 25});

    // The 15 rows below take 15 x 4.5 = 67.5 of this height of 70; a sixteenth would end at 72 and
    // need a taller band.
    Band& titulo = QuickRep1.addTitle(70);
    const struct {
        const char* rotulo;
        QString valor;
    } linhas[] = {
        {"Digitador:", t("USUARIO")},
        {"Medidor:", t("NOMEDI")},
        {"Vendedor:", t("NOMVEN")},
        {"Data Anotação", t("DTANOT")},
        {"Data Marcada:", t("DTMARC")},
        {"Data Medição:", t("DTMEDI")},
        {"Obs.:", t("OBS")},
        {"Cliente:", t("NOMCLI")},
        {"Fone:", t("FONE")},
        {"Endereço:", t("ENDERECO") + QStringLiteral(" ") + t("COMPLEMENTO")},
        {"Bairro:", t("BAIRRO")},
        {"Cidade:", t("CIDADE")},
        {"Celular:", t("CELULAR")},
        {"P. Ref.:", t("REFERENCIA")},
        {"Motivo da Medição:", t("MOTMED")},
    };
    int n = 0;
    for (const auto& li : linhas) {
        titulo.addLabel(QStringLiteral("lb%1").arg(n), {0, 4.5 * n, 40, 4.5}, QString::fromUtf8(li.rotulo));
        // Trimming also removes the space left after the address when COMPLEMENTO is empty. The
        // row number sets the position: "Vendedor:", with n = 2, sits at 9.
        titulo.addLabel(QStringLiteral("qr%1").arg(n), {40, 4.5 * n, 150, 4.5}, li.valor.trimmed());
        ++n;
    }
}
