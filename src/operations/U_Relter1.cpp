/*
 * Describes three printed lines for each row of the query and lets the shared report build itself
 * from that description. The constructor then adjusts the bands already built: the page heading
 * gets a page test and the detail band gets its frame.
 */
#include "operations/U_Relter1.h"

#include "forms/RelacaoDeEnderecos.h"

TF_Relter1* F_Relter1 = nullptr;

using kit::report::Band;
using kit::report::BandType;

namespace {

relacao::DesenhoImpresso desenhoDoImpresso()
{
    relacao::DesenhoImpresso d = relacao::impressoDeEnderecos("Relação de Tercerizados", "NOME", {false, true, false});
    d.linhas = {
        {{"CODIGO/NOME:", relacao::Valor::CodigoNome, "", 2, 28, 158}},
        {{"ENDEREÇO.....:", relacao::Valor::Endereco, "", 2, 28, 158}},
        {{"TELEFONE......:", relacao::Valor::Coluna, "TELEFONE", 2, 28, 45},
         {"CELULAR:", relacao::Valor::Coluna, "CELULAR", 77, 20, 35},
         {"E-MAIL:", relacao::Valor::Coluna, "EMAIL", 134, 14, 42, true}},
    };
    return d;
}

}  // namespace

TF_Relter1::TF_Relter1(QWidget* owner, kit::db::Query& lista) : relacao::ImpressoRelacao(owner, lista, desenhoDoImpresso())
{
    // The heading is the list's title: it prints on the first page only.
    if (Band* cabecalho = QuickRep1.band(BandType::PageHeader)) {
        // The handler already on the band is captured first, because the assignment below replaces
        // it; on page 1 it still runs, after the page test.
        auto empresa = cabecalho->beforePrint;
        cabecalho->beforePrint = [this, empresa](Band& b, bool& imprime) {
            if (QuickRep1.pageNumber() > 1) {
                imprime = false;
                return;
            }
            if (empresa) empresa(b, imprime);
        };
    }
    // Each installer's block is framed.
    Band& bloco = QuickRep1.detail()->band();
    // One less than the band's height: a band 20 high gets a frame 19 high.
    bloco.addShape("shMoldura", {0, 0, 190, bloco.height() - 1});
}
