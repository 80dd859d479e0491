/*
 * Lays out the employee sheet line by line, with a running y for the vertical place. The values
 * are data fields tied to the current row through funcionario_, the dataset wrapped around the
 * query, except for two plain labels that wait for the handler set on the band at the end.
 */
#include "registries/U_Printfun.h"

#include "forms/FichaCadastral.h"

#include <QWidget>

using kit::report::Band;

TF_Printfun* F_Printfun = nullptr;

namespace {

using ficha::kLarguraDaFicha;
using ficha::kLinhaDaFicha;

// A line of captions, each followed by its field's value; a null column is
// a value the band's handler fills.
void linha(Band& band, const kit::report::ReportDataset* ds, double y, std::initializer_list<ficha::Campo> pares)
{
    // Items are named from the column, "lbNOME" and "qrNOME"; without a column the caption itself
    // names the label, as in "lbEstado Civil:", and no data field is made. The value starts
    // exactly where the caption ends: "Nome:" is 15 wide at 0, so its value starts at 15.
    for (const ficha::Campo& p : pares) {
        band.addLabel(QString("lb") + (p.coluna ? p.coluna : p.rotulo), {p.x, y, p.larguraRotulo, 5},
                      QString::fromUtf8(p.rotulo))
            .font = kit::report::reportFont(8, true);
        const QRectF valor{p.x + p.larguraRotulo, y, p.larguraValor, 5};
        if (p.coluna) band.addDataField(QString("qr") + p.coluna, valor, ds, p.coluna);
    }
}

}  // namespace

TF_Printfun::TF_Printfun(QWidget* owner, kit::db::Query& funcionario) : QObject(owner), funcionario_(funcionario)
{
    ficha::monta(QuickRep1, caption(), "Ficha Cadastral do Funcionário", 140, 1);

    Band& ficha = QuickRep1.setDetail(nullptr, 120).band();
    // The data fields are given this address, so the dataset is a member beside the report rather
    // than a local of the constructor.
    const auto* ds = &funcionario_;
    double y = 0;
    linha(ficha, ds, y, {{"Código:", "CODIGO", 0, 15, 20}, {"Data de Admissão:", "DTADM", 45, 30, 25},
                         {"Data de Demissão:", "DTDEM", 110, 30, 25}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Nome:", "NOME", 0, 15, 70}, {"Função:", "FUNCAO", 110, 15, 60}});
    y += kLinhaDaFicha + 2;
    ficha.addLabel("lbDadosPessoais", {0, y, 60, 5}, "Dados Pessoais:").font = kit::report::reportFont(9, true);
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Endereço:", "ENDERECO", 0, 18, 90}, {"Bairro:", "BAIRRO", 120, 15, 55}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Cidade:", "CIDADE", 0, 15, 40}, {"CEP:", "CEP", 58, 9, 20}, {"UF:", "UF", 90, 7, 8},
                         {"Dt. Nasc.:", "DTNASC", 107, 17, 20}, {"Telefone:", "TELEFONE", 146, 17, 27}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Estado Civil:", nullptr, 0, 22, 0}, {"Cônjuge:", "CONJUGE", 60, 16, 70},
                         {"Nº Dependentes:", "N_DEPEND", 150, 27, 13}});
    // Fills the place left by the null column above: the caption ends at 22 and this label at 58,
    // before "Cônjuge:" at 60.
    ficha.addLabel("qrEstCivil", {22, y, 36, 5});
    y += kLinhaDaFicha;
    ficha.addLabel("lbFilhos", {0, y, 22, 5}, "Filhos:").font = kit::report::reportFont(8, true);
    // The children may need more than one line, so this label wraps and grows in height.
    auto& filhos = ficha.addLabel("qrFilhos", {22, y, kLarguraDaFicha - 22, 5});
    filhos.wordWrap = true;
    filhos.autoStretch = true;
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Pai:", "PAI", 0, 10, 85}, {"Mãe:", "MAE", 100, 10, 80}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"CPF:", "CPF", 0, 10, 30}, {"RG:", "RG", 42, 8, 28}, {"Carteira de Trabalho:", "CART_TRAB", 80, 34, 30},
                         {"Título de Eleitor:", "TIT_ELEITOR", 145, 28, 17}});
    y += kLinhaDaFicha + 2;
    ficha.addLabel("lbComplemento", {0, y, 60, 5}, "Complemento:").font = kit::report::reportFont(9, true);
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Celular:", "CELULAR", 0, 15, 35}, {"E-Mail:", "EMAIL", 60, 14, 80}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Ultima Empresa em que Trabalhou:", "EMPRESA_ULT_EMPREGO", 0, 52, 80}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Telefone da Empresa:", "TELEFONE_ULT_EMPREGO", 0, 35, 30},
                         {"Proprietário da Empresa:", "PROPRIETARIO", 70, 40, 80}});
    y += kLinhaDaFicha;
    linha(ficha, ds, y, {{"Data de Admissão no Ultimo Emprego:", "DATA_ADM_ULT_EMPREGO", 0, 57, 22},
                         {"Data de Demissão no Ultimo Emprego:", "DATA_DEM_ULT_EMPREGO", 90, 57, 22}});
    ficha.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };
}

void TF_Printfun::QRBand1BeforePrint(Band& band, bool&)
{
    // Both names must match the labels added in the constructor. The texts are read at each run,
    // so they belong to the row current at printing.
    band.label("qrEstCivil").text = funcionario_.text("EST_CIVIL");
    band.label("qrFilhos").text = funcionario_.text("FILHOS");
}
