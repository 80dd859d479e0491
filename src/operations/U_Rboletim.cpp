/*
 * Prints a one-page form from what the bulletin window shows at that moment, not from the
 * database. The constructor lays out named, mostly empty labels, and the two beforePrint handlers
 * find them by name and fill them just before their band prints. A label renamed in the
 * constructor therefore has to be renamed in its handler as well.
 */
#include "operations/U_Rboletim.h"

#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "operations/U_Boletim.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using kit::report::Band;
using kit::report::SystemData;

TF_Rboletim* F_Rboletim = nullptr;

namespace {
// Full printing width, shared by the lines, the frame and the wide labels; the date and time end
// there too, at 150 + 40.
constexpr double kLargura = 190;
}

TF_Rboletim::TF_Rboletim(QWidget* owner) : QObject(owner)
{
    QuickRep1.title = QStringLiteral("Boletim de Ocorrência");
    Band& cab = QuickRep1.addPageHeader(22);
    cab.addLabel("lbEmpresa", {0, 0, 150, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbEndereco", {0, 6, 150, 5});
    cab.addLabel("lbCidade", {0, 11, 150, 5});
    cab.addSystemData("sdData", {150, 0, 40, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {150, 4, 40, 4}, SystemData::Kind::Time);
    cab.addLine("lnCab", {0, 20, kLargura, 20});
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // No dataset stands behind this band; its content comes from QRBand2BeforePrint.
    Band& corpo = QuickRep1.setDetail(nullptr, 120).band();
    corpo.addLabel("lbTitulo", {0, 0, 100, 6}, QStringLiteral("Boletim de Ocorrência:")).font = kit::report::reportFont(11, true);
    corpo.addLabel("qrNumero", {60, 0, 40, 6});
    const char* nomes[] = {"qrData", "qrPedido", "qrCliente", "qrEndereco", "qrVendedor"};
    // Five lines, 5 apart: tops run from 8 to 28, so the last ends at 33, just above the heading
    // at 35.
    for (int i = 0; i < 5; ++i) corpo.addLabel(nomes[i], {0, 8.0 + 5 * i, kLargura, 5});
    corpo.addLabel("lbOcorrencia", {0, 35, 80, 5}, QStringLiteral("OCORRÊNCIA NA OBRA:"));
    // The wrapped text may fill from 41 to 71; the second one starts at 72 and ends at 82, before
    // the names at 85.
    auto& ocorrencia = corpo.addLabel("qrOcorrencia", {0, 41, kLargura, 30});
    ocorrencia.wordWrap = true;
    auto& texto = corpo.addLabel("qrTexto", {0, 72, kLargura, 10});
    texto.wordWrap = true;
    corpo.addLabel("qrProfissional", {0, 85, kLargura, 5});
    corpo.addLabel("qrVistoriador", {0, 91, kLargura, 5});
    corpo.addLabel("lbCiente", {0, 100, 120, 5}, QStringLiteral("Ciente:__________________________________________"));
    corpo.addLabel("lbResponsavel", {20, 106, 100, 5}, QStringLiteral("RESPONSÁVEL PELA EMPRESA"));
    // The frame spans 98 to 113, around the signature line at 100 and its caption at 106.
    corpo.addShape("shMoldura", {0, 98, kLargura, 15});
    corpo.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Rboletim::QRBand1BeforePrint(Band& band, bool&)
{
    const auto& s = data::sessao();
    band.label("lbEmpresa").text = s.campoEmpresa("NOME");
    band.label("lbEndereco").text = s.campoEmpresa("ENDERECO");
    // Gives, for example, "Centro - Santos-SP   FONE: 123"; the separators are fixed text and
    // print even when a field is empty.
    band.label("lbCidade").text = s.campoEmpresa("BAIRRO") + " - " + s.campoEmpresa("CIDADE") + "-" + s.campoEmpresa("ESTADO") +
                                  "   FONE: " + s.campoEmpresa("TELEFONE");
}

void TF_Rboletim::QRBand2BeforePrint(Band& band, bool&)
{
    // F_Boletim must point to a live window whenever this band prints, since its controls are read
    // here.
    const TF_Boletim& b = *F_Boletim;
    band.label("qrNumero").text = b.Edit1->text();
    band.label("qrData").text = QStringLiteral("Data..........: ") + b.MaskEdit1->text();
    band.label("qrPedido").text = QStringLiteral("Pedido.......: ") + b.Edit2->text();
    band.label("qrCliente").text = QStringLiteral("Cliente......: ") + b.Edit3->text() + " - " + b.Edit4->text();
    band.label("qrEndereco").text = QStringLiteral("Endereço..: ") + b.Edit5->text();
    band.label("qrVendedor").text = QStringLiteral("Vendedor..: ") + b.Edit6->text();
    band.label("qrOcorrencia").text = b.Memo1->toPlainText();
    band.label("qrTexto").text = b.Memo2->toPlainText();
    // The combo boxes give the text on show, not an index or a code.
    band.label("qrProfissional").text = QStringLiteral("Profissional...: ") + b.ComboBox1->currentText();
    band.label("qrVistoriador").text = QStringLiteral("Vistoriador..: ") + b.ComboBox2->currentText();
}
