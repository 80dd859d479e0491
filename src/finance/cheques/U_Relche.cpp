#include "finance/cheques/U_Relche.h"

#include "data/Sessao.h"
#include "finance/cheques/MovimentoCheques.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
constexpr double kLargura = 190;
const QString kMascara = QStringLiteral("#########,0.00");
}  // namespace

TF_Relche::TF_Relche(kit::db::Query& cheques, QWidget* owner) : QObject(owner), cheques_(cheques)
{
    QuickRep1.title = QStringLiteral("Relação de Cheques Para Conferência");
    QuickRep1.beforePrint = [this](kit::report::Report&) { compensados = aCompensar = total = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 7, 140, 5}, QStringLiteral("Relação de Cheques Para Conferência")).font =
        kit::report::reportFont(9, true);
    cab.addSystemData("sdPagina", {150, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 4, 40, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {150, 8, 40, 4}, SystemData::Kind::Time);
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbBx", "BX", 0, 8},         {"lbCheque", "Cheque", 9, 20}, {"lbData", "Data", 30, 20},
                   {"lbValor", "Valor", 51, 25}, {"lbEmitente", "Emitente", 78, 55}, {"lbDestino", "Destino", 134, 56}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 18, c.w, 4}, QString::fromUtf8(c.texto));
    cab.addLine("lnCabecalho", {0, 23, kLargura, 23});
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };

    Band& linha = QuickRep1.setDetail(&cheques_, 5).band();
    linha.addDataField("qrPred", {0, 0.5, 8, 4}, &cheques_, "PRED");
    linha.addDataField("qrDocumento", {9, 0.5, 20, 4}, &cheques_, "DOCUMENTO");
    linha.addDataField("qrData", {30, 0.5, 20, 4}, &cheques_, "DATA");
    linha.addDataField("qrValor", {51, 0.5, 25, 4}, &cheques_, "VALOR", kMascara).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrEmitente", {78, 0.5, 55, 4}, &cheques_, "EMITENTE");
    linha.addDataField("qrDestino", {134, 0.5, 56, 4}, &cheques_, "DESTINO");
    linha.beforePrint = [this](Band&, bool&) {
        const double v = cheques_.value("VALOR").toDouble();
        const QVariant pred = cheques_.value("PRED");
        if (cheques::baixado(pred)) compensados += v;
        else if (pred.isNull()) aCompensar += v;
        total += v;
    };

    Band& resumo = QuickRep1.addSummary(18);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    const struct {
        const char* rotulo;
        const char* nome;
        double y;
    } somas[] = {{"COMPENSADOS:", "qrCompensados", 2.5}, {"A COMPENSAR:", "qrACompensar", 7}, {"TOTAL...:", "qrTotal", 11.5}};
    for (const auto& s : somas) {
        resumo.addLabel(QStringLiteral("lb") + s.nome, {20, s.y, 30, 4}, s.rotulo);
        resumo.addLabel(s.nome, {51, s.y, 25, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    }
    resumo.beforePrint = [this](Band& b, bool&) {
        b.label("qrCompensados").text = kit::text::formatFloat(kMascara, compensados);
        b.label("qrACompensar").text = kit::text::formatFloat(kMascara, aCompensar);
        b.label("qrTotal").text = kit::text::formatFloat(kMascara, total);
    };
}
