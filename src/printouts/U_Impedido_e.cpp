/*
 * Turns the inherited layout into one without measures and with a regrouped party block. The
 * constructor moves existing title labels instead of creating new ones, and hides what is left
 * over behind the bands' own print steps. The override of quantidade is reached from the base
 * class's line method at print time, so the column changes without a line method here.
 */
#include "printouts/U_Impedido_e.h"

#include "printouts/Moldura.h"

using kit::report::Band;
using printouts::ligado;
using printouts::unidades;

namespace {

// Model 4's party rows this model does not print.
const char* const kForaDoBloco[] = {"Cpf", "Rg", "Endereco", "Resp", "EmailObra", "TelObra", "Celular", "Fax"};

}  // namespace

TF_Impedido_e::TF_Impedido_e(QWidget* owner, const sales::FonteDocumento& fonte) : TF_impedido_d(owner, fonte)
{
    // The party block, row by row: the client's telephone, e-mail and
    // contact, then the work site.
    Band& titulo = *QuickRep1.band(kit::report::BandType::Title);
    const double r = 5.2;
    // Places a caption and its value on a numbered row, with the value 26 to the right. Row 3, for
    // example, lies at 1 + 3 * 5.2 = 16.6. Without a caption argument the inherited wording stays.
    auto poe = [&](const char* nome, double x, int linha, const char* rotulo = nullptr) {
        auto& lb = titulo.label(QStringLiteral("lb") + nome);
        auto& qr = titulo.label(QStringLiteral("qr") + nome);
        if (rotulo) lb.text = QString::fromUtf8(rotulo);
        lb.rect.moveTo(x, 1 + linha * r);
        qr.rect.moveTo(x + 26, 1 + linha * r);
    };
    poe("Telefone", 0, 1, "Telefone.............:");
    poe("Email", 0, 2, "E-mail................:");
    poe("Contato", 0, 3, "A/C de................:");
    poe("Obra", 0, 4);
    poe("EndObra", 0, 5);
    poe("Comp", 125, 5, "Compl.:");
    poe("Bairro", 0, 6);
    poe("Cidade", 70, 6);
    poe("Cep", 128, 6);
    poe("Uf", 165, 6);
    // Hidden at print time, after the band's own step, so that nothing done there can show these
    // rows again.
    depois(titulo, [](Band& b) {
        for (const char* n : kForaDoBloco) {
            b.label(QStringLiteral("lb") + n).visible = false;
            b.label(QStringLiteral("qr") + n).visible = false;
        }
    });

    auto inicio = QuickRep1.beforePrint;
    // The earlier start step is kept and run first; replacing it outright would drop the base
    // layout's preparation. The height is set afterwards so that it stands.
    QuickRep1.beforePrint = [this, inicio](kit::report::Report& rep) {
        if (inicio) inicio(rep);
        const bool curto = ligado(fonte_.dadosImpressao().controle, 30);
        QuickRep1.band(kit::report::BandType::Title)->setHeight(unidades(curto ? 80 : 142));
    };

    // No measures: neither their headings nor their cells.
    auto* detalhe = QuickRep1.detail();
    depois(detalhe->band(), [](Band& b) {
        b.label("lbComp").visible = false;
        b.label("lbLarg").visible = false;
    });
    depois(detalhe->subDetails()[0]->band(), [](Band& b) {
        for (const char* n : {"qrComp", "qrLarg", "qrX"}) b.label(n).visible = false;
    });
}

double TF_Impedido_e::quantidade(const Linha& l, int) const
{
    // The plain length, without the pieces and whatever the variant.
    if (l.un == QLatin1String("ML")) return l.comprimento;
    return l.qtdeM2 > 0 ? l.qtdeM2 : l.qtde;
}
