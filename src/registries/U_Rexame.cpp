/*
 * Builds the employees' exam list completely in the constructor: query settings, page, header
 * band, detail band, and last the opening of the query. The detail band walks Query1 through
 * funcionarios_, and the destructor closes the query. The company name is filled in by a handler
 * when the header prints.
 */
#include "registries/U_Rexame.h"

#include "data/Sessao.h"
#include "data/U_DM.h"

#include <QWidget>

using kit::report::Band;

TF_Rexame* F_Rexame = nullptr;

namespace {

// 215.9 mm of Letter width less 10 mm on each side gives 195.9.
constexpr double kLargura = 195.9;   // Letter portrait less the 10 mm margins

// Each name is both the database field and the ending of the control names. The last column ends
// at 166 + 28 = 194, inside the printable width.
const kit::report::Column kColunas[] = {
    {"CODIGO", 0, 15, Qt::AlignRight | Qt::AlignTop},
    {"NOME", 18, 62},
    {"FUNCAO", 82, 52},
    {"ULTIMO_EXAME", 136, 28},
    {"PROXIMO_EXAME", 166, 28},
};
const char* const kTitulos[] = {"Cod.", "Nome", "Função", "Ultimo Exame", "Próximo Exame"};

}  // namespace

TF_Rexame::TF_Rexame(QWidget* owner, kit::db::Transaction& tr, const QString& sql) : QObject(owner), funcionarios_(Query1)
{
    Query1.setDatabase(&DM->IBDatabase1);
    Query1.setTransaction(&tr);
    Query1.setReadOnly(true);
    Query1.setSql(sql);

    QuickRep1.title = caption();
    QuickRep1.page().paper = kit::report::PageSetup::letter();

    Band& cabecalho = QuickRep1.addPageHeader(24);
    cabecalho.addLabel("lbEmpresa", {0, 0, kLargura, 6}).font = kit::report::reportFont(11, true);
    cabecalho.addLabel("lbTitulo", {0, 7, kLargura, 6}, "Relação de Exames Períodicos dos Funcionários").font =
        kit::report::reportFont(10, true);
    cabecalho.addLine("lnCabecalho", {0, 15, kLargura, 15});
    // Titles are paired with columns by index, so kTitulos needs one entry per column, in the same
    // order.
    for (size_t i = 0; i < std::size(kColunas); ++i)
        cabecalho.addLabel(QString("lb") + kColunas[i].name, kColunas[i], 18, QString::fromUtf8(kTitulos[i])).font =
            kit::report::reportFont(8, true);
    cabecalho.beforePrint = [this](Band& b, bool& p) { PageHeaderBand1BeforePrint(b, p); };

    Band& linha = QuickRep1.setDetail(&funcionarios_, 6).band();
    for (const auto& c : kColunas)
        linha.addDataField(QString("qr") + c.name, {c.x, 0.5, c.width, 4.5}, &funcionarios_, c.name).alignment = c.alignment;
    linha.addLine("lnSublinhado", {0, 5.5, kLargura, 5.5});

    Query1.open();
}

TF_Rexame::~TF_Rexame() { Query1.close(); }

void TF_Rexame::PageHeaderBand1BeforePrint(Band& band, bool&)
{
    // The label is found by the name given in the constructor; the two must stay equal.
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
}
