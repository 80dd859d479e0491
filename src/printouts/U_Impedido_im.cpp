/*
 * Changes the inherited quote layout purely by adding steps. The constructor switches the paper
 * and a few captions, then chains onto the report's start and onto three bands, each time after
 * what the base already does, so that the settings made here are the ones that hold. The document
 * is read again at each of those moments, not at construction.
 */
#include "printouts/U_Impedido_im.h"

#include "printouts/Moldura.h"

using kit::report::Band;

const QStringList TF_Impedido_im::kNotas = {
    QStringLiteral("·          Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade veios e "
                   "ou manchas."),
    QStringLiteral("Ao comparar preços com outras empresas, certifique-se de que estão constando os materiais   com  "
                   "respectiva"),
    QStringLiteral("procedência, qualidade dos itens orçados, metragem quadrada, linear, espessura e tipo de acabamento."),
};

TF_Impedido_im::TF_Impedido_im(QWidget* owner, const sales::FonteDocumento& fonte)
    : TF_impedido_c(owner, fonte), fonteIm_(fonte)
{
    QuickRep1.page().paper = kit::report::PageSetup::letter();

    auto inicio = QuickRep1.beforePrint;
    QuickRep1.beforePrint = [this, inicio](kit::report::Report& r) {
        // The base step goes first; run last, it could undo the visibility set below.
        if (inicio) inicio(r);
        const sales::DadosImpressao& d = fonteIm_.dadosImpressao();
        // Either amount brings the row up, so a document with freight and no IPI still shows it.
        const bool ipi = d.acrescimo > 0 || d.ipi > 0;
        QuickRep1.item<kit::report::Label>("lbIpi").visible = ipi;
        QuickRep1.item<kit::report::Label>("qrIpi").visible = ipi;
    };

    // On pre-printed stationery the company name still prints; the logo
    // option leaves it out as in model 4.
    depois(*QuickRep1.band(kit::report::BandType::PageHeader), [this](Band& b) {
        const sales::DadosImpressao& d = fonteIm_.dadosImpressao();
        if (printouts::papelTimbrado(d)) b.label("lbEmpresa").visible = !d.caixas.semLogomarca;
    });

    QuickRep1.band(kit::report::BandType::Title)->label("lbComp").text = QStringLiteral("COMP");

    Band& resumo = *QuickRep1.band(kit::report::BandType::Summary);
    resumo.label("lbPeso").visible = false;
    depois(resumo, [this](Band& b) {
        const sales::DadosImpressao& d = fonteIm_.dadosImpressao();
        // The default applies only to a document without a text of its own, which is otherwise
        // left as the base printed it.
        if (d.textoOrcamento.isEmpty()) b.get<kit::report::Memo>("qrNotas").setLines(kNotas);
    });

    // The footer is the company's address whatever switch 25 says.
    depois(*QuickRep1.band(kit::report::BandType::PageFooter), [this](Band& b) {
        // Works on a copy, so the changed switch never reaches the document. Switches count from
        // one, so number 25 is index 24; a shorter string is left alone because that index would
        // lie outside it.
        sales::DadosImpressao d = fonteIm_.dadosImpressao();
        if (d.controle.size() >= 25) d.controle[24] = QLatin1Char('F');
        b.label("lbRodape").text = printouts::linhaRodape(d);
    });
}
