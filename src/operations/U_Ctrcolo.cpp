/*
 * Lays out and fills the installation control report. The constructor places the bands and ties
 * the detail to the caller's items, and the two handlers write the texts that no data field
 * supplies. Handlers find their labels by name, so a label renamed in the constructor must be
 * renamed in its handler too.
 */
#include "operations/U_Ctrcolo.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

TF_Ctrcolo* F_Ctrcolo = nullptr;

namespace {
const QString kMascara = QStringLiteral("#########,0.00");
// Width shared by the header line and the closing shape; the last column ends there too, 168 + 22
// = 190.
constexpr double kLargura = 190;
}  // namespace

TF_Ctrcolo::TF_Ctrcolo(QWidget* owner, kit::db::Query& itens, const QString& obra) : QObject(owner), itens_(itens)
{
    QuickRep1.title = QStringLiteral("Controle de Colocaçao");
    // The title names the item the window stands on when printing starts.
    titulo_ = QStringLiteral("Controle de Colocaçao do Pedido:  ") + itens.fieldByName("N_VENDAS").asString() +
              QStringLiteral("  -  ") + obra;

    Band& cab = QuickRep1.addPageHeader(22);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdData", {150, 0, 40, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdPagina", {150, 4, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addLabel("lbTitulo", {0, 8, 150, 5}).font = kit::report::reportFont(9, true);
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } titulos[] = {{"lbData", "Data", 0, 18},       {"lbPed", "Ped.:", 19, 12},  {"lbDesc", "Descrição:", 32, 78},
                   {"lbQtdeV", "Qtde_V", 111, 18},  {"lbQtdeL", "Qtde_L", 130, 18}, {"lbSaldo", "Saldo", 149, 18},
                   {"lbColocador", "Colocador", 168, 22}};
    // The captions use the same x positions as the detail fields below, so a column has to be
    // moved in both places.
    for (const auto& t : titulos) cab.addLabel(t.nome, {t.x, 16, t.w, 4}, t.texto);
    cab.addLine("lnCab", {0, 21, kLargura, 21});
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& linha = QuickRep1.setDetail(&itens_, 5).band();
    linha.addDataField("qrData", {0, 0.5, 18, 4}, &itens_, "DTCOL");
    linha.addDataField("qrPed", {19, 0.5, 12, 4}, &itens_, "N_VENDAS");
    linha.addLabel("qrDesc", {32, 0.5, 78, 4});
    // These are labels rather than data fields because the balance is computed and the amounts
    // take the mask, both in QRBand2BeforePrint().
    for (const auto& [nome, x] : {std::pair{"qrQtdeV", 111.0}, std::pair{"qrQtdeL", 130.0}, std::pair{"qrSaldo", 149.0}})
        linha.addLabel(nome, {x, 0.5, 18, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrColocador", {168, 0.5, 22, 4}, &itens_, "NOMCOL");
    linha.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(4);
    resumo.addShape("shFecho", {0, 1, kLargura, 2});
}

void TF_Ctrcolo::QRBand1BeforePrint(Band& band, bool&)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTitulo").text = titulo_;
}

void TF_Ctrcolo::QRBand2BeforePrint(Band& band, bool&)
{
    // A null amount converts to 0, so an item with nothing installed shows its whole quantity as
    // balance. With QTDE 12.5 and METRAGEM 4 the balance is 8.5; more installed than sold gives a
    // negative one.
    const double qtde = itens_.value("QTDE").toDouble();
    const double metragem = itens_.value("METRAGEM").toDouble();
    band.label("qrDesc").text = itens_.value("DESCRICAO").toString() + " - " + itens_.value("AMBIENTE").toString();
    band.label("qrQtdeV").text = formatFloat(kMascara, qtde);
    band.label("qrQtdeL").text = formatFloat(kMascara, metragem);
    band.label("qrSaldo").text = formatFloat(kMascara, qtde - metragem);
}
