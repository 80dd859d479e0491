/*
 * Lays out a one-page receipt in the constructor and fills it at print time through two
 * beforePrint callbacks. The header callback takes the company's data and the switches from the
 * session; the body callback reads the receipt window through F_Recibos, its controls for most
 * texts and its query row for the number and user. A one-row dataset in memory drives the detail
 * band, so the body prints once. The callbacks find the items by the names given in the
 * constructor, so a name must be changed in both places.
 */
#include "finance/receber/U_Recibos1.h"

#include "data/Sessao.h"
#include "finance/receber/U_Recibos.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

TF_Recibos1* F_Recibos1 = nullptr;

namespace {

// Printable width in millimetres: A4's 210 less the margin of 10 on each side.
constexpr double kLargura = 190;
constexpr double kAlturaCabecalho = 19.8;
// The header's designed height in the units NVIAS counts in.
constexpr double kUnidadesCabecalho = 75;

QFont fonte(double pontos, bool negrito = false)
{
    QFont f = kit::report::reportFont(pontos, negrito);
    f.setFamily(QStringLiteral("Arial"));
    return f;
}

// Switch `n` (from 1) of PARAM.CONTROLE is on ("V").
bool chave(int n)
{
    // A switch beyond the end of the text is off. With "FFV", chave(3) is on, chave(1) is off, and
    // chave(7) is off because there are only three characters.
    const QString c = data::sessao().parametro(QStringLiteral("CONTROLE"));
    return c.size() >= n && c.at(n - 1) == QLatin1Char('V');
}

}  // namespace

TF_Recibos1::TF_Recibos1(QWidget* owner) : QObject(owner), umaVez_({"UM"})
{
    umaVez_.append({1});
    QuickRep1.title = QStringLiteral("Emissão de Recibos");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.page().margins = QMarginsF(10, 10, 10, 10);

    Band& cab = QuickRep1.addPageHeader(kAlturaCabecalho);
    // The logo lies over the same area as the three company labels; QRBand1BeforePrint shows one
    // or the other, or neither.
    kit::report::Picture& logo = cab.addPicture("QRImage1", {0.5, 0.5, 119, 18.5});
    logo.stretch = true;
    QFont titulo = fonte(14, true);
    titulo.setItalic(true);
    titulo.setUnderline(true);
    cab.addLabel("QRLabel1", {2.4, 1.1, 150, 6}).font = titulo;
    cab.addLabel("QRLabel2", {2.4, 7.4, 150, 5.5}).font = fonte(12, true);
    cab.addLabel("QRLabel3", {2.4, 13.5, 150, 5.5}).font = fonte(12, true);
    cab.addSystemData("QRSysData1", {159.0, 2.1, 30, 4}, SystemData::Kind::Date).font = fonte(10);
    cab.addSystemData("QRSysData2", {159.0, 8.5, 30, 4}, SystemData::Kind::Time).font = fonte(10);
    cab.beforePrint = [this](Band& b, bool&) { QRBand1BeforePrint(b); };

    // The height of 108 leaves room for the lowest item, qrUsuario, which ends at 102.1 + 4 =
    // 106.1.
    Band& corpo = QuickRep1.setDetail(&umaVez_, 108).band();
    // Labels given a text here are fixed captions; the ones left empty are filled in
    // QRBand2BeforePrint. The reference returned lets a caller set the alignment or wrapping
    // afterwards.
    auto rotulo = [&](const char* nome, const QRectF& r, const QString& texto = {}, double pontos = 10,
                      bool negrito = false) -> kit::report::Label& {
        kit::report::Label& l = corpo.addLabel(nome, r, texto);
        l.font = fonte(pontos, negrito);
        return l;
    };
    rotulo("lbNumero", {2, 1.6, 10, 7}, QStringLiteral("Nº"), 16, true);
    rotulo("qrNumero", {12, 1.6, 40, 7}, {}, 16, true);
    rotulo("lbRecibo", {70, 1.6, 50, 7}, QStringLiteral("RECIBO"), 16, true).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rotulo("lbRS", {130, 1.6, 12, 7}, QStringLiteral("R$"), 16, true);
    rotulo("qrValor", {142, 1.6, 48, 7}, {}, 16, true).alignment = Qt::AlignRight | Qt::AlignTop;
    corpo.addLine("lnTopo", {0, 9.0, kLargura, 9.0});
    rotulo("lbRecebi", {2, 10.8, 30, 5}, QStringLiteral("Recebi de:"), 10, true);
    rotulo("qrCliente", {32, 10.8, 158, 5}, {}, 10, true);
    rotulo("lbEndereco", {2, 20.1, 30, 5}, QStringLiteral("Endereço...:"));
    rotulo("qrEndereco", {32, 20.1, 158, 5});
    rotulo("lbImportancia", {2, 29.4, 30, 5}, QStringLiteral("A Importância de :"));
    rotulo("qrExtenso1", {32, 29.4, 158, 5});
    rotulo("qrExtenso2", {32, 34.1, 158, 5});
    rotulo("lbReferente", {2, 41.8, 30, 5}, QStringLiteral("Referente a.:"));
    kit::report::Label& hist = rotulo("qrHistorico", {32, 41.8, 158, 5});
    // A long history wraps and grows downwards. From 41.8 it has about 20 mm before the closing
    // sentence at 61.9.
    hist.wordWrap = true;
    hist.autoStretch = true;
    rotulo("lbClareza", {2, 61.9, 120, 5}, QStringLiteral("Para maior clareza firmo o presente,"));
    rotulo("qrLocalData", {2, 69.3, 188, 5});
    corpo.addLine("lnAssinatura", {52, 85.2, 137, 85.2});
    rotulo("qrEmitente", {52, 86.5, 85, 5}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rotulo("qrCpfCnpj", {52, 91.8, 85, 5}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rotulo("qrUsuario", {120, 102.1, 70, 4}, {}, 8, true).alignment = Qt::AlignRight | Qt::AlignTop;
    corpo.beforePrint = [this](Band& b, bool&) { QRBand2BeforePrint(b); };
}

void TF_Recibos1::QRBand1BeforePrint(Band& band)
{
    const data::Sessao& s = data::sessao();
    kit::report::Picture& logo = band.get<kit::report::Picture>("QRImage1");
    // Emptied on each call, so a picture from an earlier one cannot remain when there is none to
    // load now.
    logo.clear();
    const bool comLogo = chave(7);
    if (comLogo) {
        const QByteArray bytes = s.bytesEmpresa(QStringLiteral("LOGO"));
        if (!bytes.isEmpty()) logo.loadData(bytes);   // a picture that does not read stays empty
    }
    logo.visible = comLogo;
    band.label("QRLabel1").text = s.campoEmpresa("NOME");
    band.label("QRLabel2").text = s.campoEmpresa("ENDERECO");
    band.label("QRLabel3").text = s.campoEmpresa("BAIRRO") + QStringLiteral(" - ") + s.campoEmpresa("CIDADE") +
                                  QStringLiteral("-") + s.campoEmpresa("ESTADO") + QStringLiteral("   FONE: ") +
                                  s.campoEmpresa("TELEFONE");
    for (const char* n : {"QRLabel1", "QRLabel2", "QRLabel3"}) band.label(n).visible = !comLogo;
    // Set back each time, because the branch below may have changed the height on an earlier call.
    band.setHeight(kAlturaCabecalho);
    // Comes after the logo choice and overrides it, whatever switch 7 says.
    if (chave(14)) {
        // A blank header as high as NVIAS says, with only the moment printed.
        logo.visible = false;
        for (const char* n : {"QRLabel1", "QRLabel2", "QRLabel3"}) band.label(n).visible = false;
        // Scales NVIAS to the designed height: 75 gives 19.8 mm and 150 gives 39.6. Text that is
        // not a number converts to 0, and so does the height.
        band.setHeight(s.parametro(QStringLiteral("NVIAS")).toDouble() * kAlturaCabecalho / kUnidadesCabecalho);
    }
}

void TF_Recibos1::QRBand2BeforePrint(Band& band)
{
    // The body depends on the receipt window being there; without it the labels keep the empty
    // texts from the constructor.
    if (!F_Recibos) return;
    TF_Recibos& r = *F_Recibos;
    // Without a current row the number and user are printed blank, while the other texts still
    // come from the controls.
    const bool temRecibo = r.Qy_Recibo.active() && !r.Qy_Recibo.isEmpty();
    const data::Sessao& s = data::sessao();
    band.label("qrNumero").text = temRecibo ? r.Qy_Recibo.fieldByName("NUMERO").asString() : QString();
    band.label("qrValor").text = kit::text::formatFloat(QStringLiteral("###########,0.00"), r.RealEdit1->value());
    band.label("qrCliente").text = r.Edit2->text();
    band.label("qrEndereco").text = r.Label9->text() + QStringLiteral(" - ") + r.Label10->text();
    band.label("qrExtenso1").text = r.Label4->text();
    band.label("qrExtenso2").text = r.Label5->text();
    band.label("qrHistorico").text = r.Memo1->toPlainText();
    // A CIDADE of "Santos" and an ESTADO of "SP" give "Santos-SP, " followed by the date in words.
    // The date is the one in the window, not the day of printing.
    band.label("qrLocalData").text = s.campoEmpresa("CIDADE") + QStringLiteral("-") + s.campoEmpresa("ESTADO") +
                                     QStringLiteral(", ") + kit::text::dateInWords(r.MaskEdit1->date());
    band.label("qrEmitente").text = r.Edit5->text();
    band.label("qrCpfCnpj").text = r.Edit6->text();
    // The user stored with the receipt, who may not be the one printing it now.
    band.label("qrUsuario").text =
        QStringLiteral("Usuário: ") + (temRecibo ? r.Qy_Recibo.fieldByName("USUARIO").asString() : QString());
}
