/*
 * Lays out the production report from data handed in by the window, with no database access. The
 * constructor copies the service rows into a memory dataset, then builds one heading band with the
 * period, totals and column titles, and a subdetail band that prints once per row.
 */
#include "reports/U_Relproducao.h"

#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;

namespace {

// Name, left edge and width, shared by headings and rows so that both move together. Quantity
// starts at 148 and is 28 wide, ending at 176, four short of the unit at 180.
constexpr kit::report::Column kColunas[] = {
    {"codigo", 0, 25},
    {"servico", 27, 120},
    {"qtde", 148, 28, Qt::AlignRight | Qt::AlignTop},
    {"un", 180, 10},
};

const kit::report::Column& coluna(const char* nome) { return kit::report::columnNamed(kColunas, nome); }

}  // namespace

TF_Relproducao::TF_Relproducao(const TextosProducao& textos, const std::vector<reports::ServicoProduzido>& servicos,
                               QWidget* owner)
    : QObject(owner), textos_(textos), servicos_({"COD_PRODUTO", "DESCRICAO", "QTDE", "UM"})
{
    // Values go in by position and must follow the field order given to servicos_ above.
    for (const auto& s : servicos) servicos_.append({s.codProduto, s.descricao, s.qtde, s.um});

    QuickRep1.title = QStringLiteral("Relação de Produção em M2 E ML");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    // No master rows: the heading block prints once, the services below it.
    kit::report::DataSection& detalhe = QuickRep1.setDetail(nullptr, 62);
    Band& cab = detalhe.band();
    cab.addLabel("lbTitulo", {0, 0, 190, 9}, "Relatório de Produção").font = kit::report::reportFont(16, true);
    cab.addLabel("lbPeriodo", {0, 12, 190, 5},
                 "Relatório no Período de: " + textos_.de + "   Até   " + textos_.ate);
    const QString rotulos[] = {"Metragem Quadrada (M2):", "Serviço.........................(ML):",
                               "Serviço.........................(M2):", "Outros....... (UN, PC, CX...):"};
    const QString valores[] = {textos_.metragem, textos_.servicoML, textos_.servicoM2, textos_.outras};
    // Captions and values pair by index. The tops fall at 20, 26, 32 and 38, so the last pair ends
    // at 43, clear of the column titles at 53.
    for (int i = 0; i < 4; ++i) {
        cab.addLabel(QStringLiteral("lbTotal%1").arg(i), {0, 20.0 + 6 * i, 70, 5}, rotulos[i]);
        cab.addLabel(QStringLiteral("qrTotal%1").arg(i), {72, 20.0 + 6 * i, 35, 5}, valores[i]).alignment =
            Qt::AlignRight | Qt::AlignTop;
    }
    cab.addLabel("lbCodigo", coluna("codigo"), 53, "Código");
    cab.addLabel("lbServico", coluna("servico"), 53, "Serviço");
    cab.addLabel("lbQtde", coluna("qtde"), 53, "Qtde");
    cab.addLabel("lbUn", coluna("un"), 53, "UN");
    cab.addLine("lnCabecalho", {0, 59, 190, 59});

    Band& linha = detalhe.addSubDetail(&servicos_, 5).band();
    linha.addDataField("qrCodigo", {coluna("codigo").x, 0.5, coluna("codigo").width, 4}, &servicos_, "COD_PRODUTO");
    linha.addLabel("qrServico", coluna("servico"), 0.5);
    // A data field is given a rectangle instead of the Column, so the right alignment has to be
    // set again here.
    linha.addDataField("qrQtde", {coluna("qtde").x, 0.5, coluna("qtde").width, 4}, &servicos_, "QTDE",
                       "########,0.00")
        .alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addDataField("qrUn", {coluna("un").x, 0.5, coluna("un").width, 4}, &servicos_, "UM");
    // The description passes through descricaoImpressa before printing, so it is a label refilled
    // from the dataset's current row instead of a bound field.
    linha.beforePrint = [this](Band& b, bool&) {
        b.label("qrServico").text = reports::descricaoImpressa(servicos_.value("DESCRICAO").toString());
    };

    QuickRep1.addSummary(4);
}
