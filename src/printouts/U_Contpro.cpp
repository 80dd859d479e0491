/*
 * Builds an A4 sheet with a page header and sixteen fixed bands, one for each entry of kFuncoes,
 * and prints just the bands whose commission reaches one cent. The constructor lays out the labels
 * and hooks the callbacks. At report start QuickRep1BeforePrint reads the amounts from PRODUCAO
 * into valores_ and switches the bands on or off; the band callbacks then only format what was
 * read. The number k ties caption, column, key suffix and band together, so it has to mean the
 * same role in every step.
 */
#include "printouts/U_Contpro.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;

namespace {

constexpr double kLargura = 190;
constexpr int kTamanhoChave = 20;   // PRODUCAO.N_VENDA

}  // namespace

// The order is part of the data: entry k - 1 serves role k, whose key ends in "/k". Inserting or
// moving an entry would read a column under another role's number.
const std::array<TF_Contpro::Funcao, 16> TF_Contpro::kFuncoes = {{
    {"Serrador", "SERRADOR"},
    {"Aj. Serra", "AJ_SERRA"},
    {"Acabador", "ACABADOR"},
    {"Motorista", "MOTORISTA"},
    {"Polidor", "POLIDOR"},
    {"Polidor de Borda", "POLIDORBOR"},
    {"Ajudante Geral", "AJ_GERAL"},
    {"Ajundante de Entrega", "AJ_ENTREGA"},
    {"Medidor", "MEDIDOR"},
    {"Gerente de Produção", "GERENTE"},
    {"Almoxarife", "ALMOXARIFE"},
    {"Op. Ponte Rolante", "OPERADOR"},
    {"Gerente de Obra", "GERENTEOB"},
    {"Telefonista", "TELEFONISTA"},
    {"Financeiro", "FINANCEIRO"},
    {"Auxiliar de Serviços", "AUXILIARSE"},
}};

TF_Contpro::TF_Contpro(QWidget* owner, const sales::FonteDocumento& fonte) : QObject(owner), fonte_(fonte)
{
    QuickRep1.title = QStringLiteral("Controle de Produção");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(16);
    cab.addLabel("lbEmpresa", {0, 1, kLargura, 6}).font = kit::report::reportFont(11, true);
    cab.addLabel("qrNome", {0, 9, 110, 5});
    cab.addLabel("lbTitulo", {110, 9, 80, 5}, QStringLiteral("Para Lançamento de Comissão Pós Venda")).alignment =
        Qt::AlignRight | Qt::AlignTop;
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // One pass with no dataset carries the sixteen role bands.
    auto& detalhe = QuickRep1.setDetail(nullptr, 0);
    for (int k = 1; k <= 16; ++k) {
        Band& b = detalhe.addSubDetail(nullptr, 14).band();
        b.addDottedRule("lnTopo", 0.5, 0, kLargura);
        b.addLabel("qrPedido", {0, 2, 25, 4});
        b.addLabel("lbFuncao", {26, 2, 45, 4}, QString::fromUtf8(kFuncoes[k - 1].rotulo));
        b.addLabel("lbCodigo", {72, 2, 90, 4}, QStringLiteral("Código:________ Nome:_______________________"));
        b.addLabel("lbData", {160, 2, 30, 4}, QStringLiteral("____/____/______"));
        b.addLabel("lbValor", {26, 7, 12, 4}, QStringLiteral("Valor:"));
        b.addLabel("qrValor", {38, 7, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
        b.addDottedRule("lnBase", 13, 0, kLargura);
        // k is captured by value because the callback runs long after this loop has ended.
        b.beforePrint = [this, k](Band& band, bool& p) { QRSubDetailBeforePrint(k, band, p); };
    }
}

void TF_Contpro::QuickRep1BeforePrint()
{
    // For order 1234 the fifth role is read from column POLIDOR of the row keyed "1234/5".
    const QString numero = fonte_.dadosImpressao().numero;
    printouts::Leitura leitura;
    for (int k = 1; k <= 16; ++k) {
        // Clearing first keeps an amount from an earlier run from surviving when the key is now
        // too long or has no row.
        valores_[k - 1].reset();
        const QString chave = numero + "/" + QString::number(k);
        // A key longer than the column names no row.
        if (chave.size() > kTamanhoChave) continue;
        kit::db::Query q(leitura.tr().database(), &leitura.tr());
        // A column name cannot be a bound parameter, so it is put into the text from the fixed
        // table, while the key is bound. If several rows share the key, the one with the lowest
        // CODIGO counts.
        q.setSql(QStringLiteral("select %1 as VALOR from PRODUCAO where N_VENDA = :N order by CODIGO")
                     .arg(QString::fromLatin1(kFuncoes[k - 1].coluna)));
        q.setParam("N", chave);
        q.open();
        if (!q.eof() && !q.fieldByName("VALOR").isNull()) valores_[k - 1] = q.fieldByName("VALOR").asDouble();
    }
    auto& subs = QuickRep1.detail()->subDetails();
    // Missing, negative and sub-cent amounts all disable the band. This relies on the constructor
    // having added the sub-details in the order of k.
    for (int k = 1; k <= 16; ++k) subs[k - 1]->band().enabled = valores_[k - 1] && *valores_[k - 1] >= 0.01;
}

void TF_Contpro::QRBand1BeforePrint(Band& band, bool&)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa(QStringLiteral("NOME"));
    band.label("qrNome").text = fonte_.dadosImpressao().nome;
}

void TF_Contpro::QRSubDetailBeforePrint(int k, Band& band, bool&)
{
    band.label("qrPedido").text = fonte_.dadosImpressao().numero + "/" + QString::number(k);
    band.label("qrValor").text = kit::text::formatFloat(QStringLiteral("#########,0.00"), valores_[k - 1].value_or(0));
}
