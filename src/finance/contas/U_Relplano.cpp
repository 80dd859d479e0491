/*
 * Builds the expense chart printout from the caller's statement. The constructor also opens the
 * query, so the object is ready to preview once built, and it must not outlive the caller's
 * transaction.
 */
#include "finance/contas/U_Relplano.h"

#include "data/Ligacao.h"

#include <QWidget>

using kit::report::Band;

TF_Relplano* F_Relplano = nullptr;

namespace {

constexpr double kLargura = 190;   // A4 portrait less the 10 mm margins

}  // namespace

TF_Relplano::TF_Relplano(const ListaDoPlano& lista, QWidget* owner) : QObject(owner), contas_(Query1)
{
    // lista.transacao has to be set by the caller: it defaults to null and is dereferenced here.
    data::somenteLeitura(*lista.transacao, {&Query1});
    Query1.setSql(lista.sql);

    QuickRep1.title = QStringLiteral("Relação do Plano de Contas da Despesa");
    Band& cabecalho = QuickRep1.addPageHeader(12);
    cabecalho.addLabel("QRLabel1", {0, 0, kLargura, 6}, QuickRep1.title).font = kit::report::reportFont(11, true);
    cabecalho.addLine("QRShape1", {0, 9, kLargura, 9});

    Band& linha = QuickRep1.setDetail(&contas_, 5).band();
    linha.addDataField("QRDBText1", {0, 0.5, 20, 4}, &contas_, "PLCON");
    linha.addDataField("QRDBText2", {24, 0.5, 140, 4}, &contas_, "DESCRI");
    linha.addDataField("QRDBText3", {168, 0.5, 10, 4}, &contas_, "CL").alignment = Qt::AlignHCenter | Qt::AlignTop;

    Query1.open();
}

TF_Relplano::~TF_Relplano()
{
    Query1.close();
    // Only the instance the global points to may clear it.
    if (F_Relplano == this) F_Relplano = nullptr;
}
