/*
 * Builds the client sheet from a single table of lines that is walked twice: the constructor lays
 * out a caption and a named value label for each entry, and the handler that runs before the band
 * prints fills those labels from the client query's current row. The label names tie the two
 * passes together, so both must form them from the column in the same way.
 */
#include "registries/U_Printcli.h"

#include "forms/FichaCadastral.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;

TF_Printcli* F_Printcli = nullptr;

namespace {

using ficha::Campo;
using ficha::kLinhaDaFicha;

// The lines of the sheet, top to bottom; an empty column is a heading. The
// value's item is "qr" + the column.
const std::vector<std::vector<Campo>>& linhas()
{
    // Each entry gives caption, column, left edge, caption width and value width. "Número:" starts
    // at 0 with a caption 16 wide, so its value runs from 17 to 37 and clears "Pessoa:" at 40.
    static const std::vector<std::vector<Campo>> l{
        {{"Número:", "CLI_NUMERO", 0, 16, 20}, {"Pessoa:", "CLI_TIPO", 40, 14, 8}, {"Data", "CLI_DATA_CADASTRO", 66, 10, 22},
         {"Vendedor:", "CLI_VENDEDOR", 100, 18, 72}},
        {{"Nome:", "CLI_NOME", 0, 16, 170}},
        {{"CPF/CNPJ:", "CLI_CPF", 0, 18, 38}, {"INSC/RG:", "CLI_RG", 58, 16, 34}, {"DT. EXP.:", "CLI_DATA_EXP", 110, 16, 22},
         {"COMP.:", "CLI_COMPLEMENTO", 150, 12, 28}},
        {{"Data Nasc.:", "CLI_DATA_NASC", 0, 20, 22}, {"Cidade Nasc.:", "CLI_LOCAL_NASC", 44, 24, 50},
         {"Nacionalidade:", "CLI_NACIONALIDADE", 120, 26, 44}},
        {{"Endereço do Cliente", "", 0, 80, 0}},
        {{"Rua/Av", "CLI_ENDERECO", 0, 14, 170}},
        {{"Bairro:", "CLI_BAIRRO", 0, 14, 46}, {"Cidade:", "CLI_CIDADE", 62, 14, 50}, {"UF.:", "CLI_UF", 128, 8, 8},
         {"CEP:", "CLI_CEP", 146, 10, 30}},
        {{"Fone:", "CLI_TELEFONE", 0, 12, 46}, {"Fax:", "CLI_FAX", 62, 10, 40}, {"Celular:", "CLI_CELULAR", 114, 16, 46}},
        {{"Contato:", "CLI_CONTATO", 0, 16, 70}, {"E-mail:", "CLI_EMAIL", 90, 14, 86}},
        {{"Endereço de Cobrança", "", 0, 80, 0}},
        // The second "Rua/Av" carries the client's house number.
        {{"Rua/Av", "CLI_END_COB", 0, 14, 110}, {"Rua/Av", "CLI_NUM", 128, 14, 40}},
        {{"Bairro:", "CLI_BAIRRO_COB", 0, 14, 46}, {"Cidade:", "CLI_CIDADE_COB", 62, 14, 50}, {"UF.:", "CLI_UF_COB", 128, 8, 8},
         {"CEP:", "CLI_CEP_COB", 146, 10, 30}},
        {{"Obs:-", "CLI_REFERENCIA", 0, 12, 178}},
    };
    return l;
}

}  // namespace

TF_Printcli::TF_Printcli(QWidget* owner, kit::db::Query& cliente) : QObject(owner), cliente_(cliente)
{
    ficha::monta(QuickRep1, caption(), "Ficha Cadastral do Cliente", 120, 0);

    // The height follows the table: 13 lines give 13 times kLinhaDaFicha plus 2, so a line added
    // above needs no change here.
    Band& ficha = QuickRep1.setDetail(nullptr, kLinhaDaFicha * static_cast<double>(linhas().size()) + 2).band();
    double y = 1;
    int n = 0;
    for (const auto& linha : linhas()) {
        for (const Campo& c : linha) {
            auto& rotulo = ficha.addLabel(QStringLiteral("lb%1").arg(++n), {c.x, y, c.larguraRotulo, 5},
                                          QString::fromUtf8(c.rotulo));
            // A heading gets no value label, so the handler has to skip the same entries.
            if (!*c.coluna) {
                rotulo.font = kit::report::reportFont(10, true);
                continue;
            }
            ficha.addLabel("qr" + QString::fromLatin1(c.coluna), {c.x + c.larguraRotulo + 1, y, c.larguraValor, 5});
        }
        y += kLinhaDaFicha;
    }
    ficha.beforePrint = [this](Band& b, bool& p) { DetailBand1BeforePrint(b, p); };
}

void TF_Printcli::DetailBand1BeforePrint(Band& band, bool&)
{
    const bool temLinha = cliente_.active() && !cliente_.isEmpty();
    for (const auto& linha : linhas())
        for (const Campo& c : linha) {
            if (!*c.coluna) continue;
            QString texto;
            // With no open row the labels are still written, as empty text, so that values from an
            // earlier print do not remain.
            if (temLinha) {
                const kit::db::Field& f = cliente_.fieldByName(QString::fromLatin1(c.coluna));
                const bool data = f.type() == kit::db::FieldType::DateTime || f.type() == kit::db::FieldType::Date;
                // Null is tested first, so an empty date prints as blank instead of being
                // formatted.
                texto = f.isNull() ? QString() : data ? kit::text::formatDate(f.asDate()) : f.asString().trimmed();
            }
            band.label("qr" + QString::fromLatin1(c.coluna)).text = texto;
        }
}
