// The slab window's billing-address panel, its financial-situation entry
// and its print-option boxes. All are created hidden: in this window
// nothing shows them, and they run only where they are shown.
#include "sales/CaixasOpcoes.h"
#include "sales/Cobranca.h"
#include "sales/PainelCobranca.h"
#include "sales/U_Sitfind.h"
#include "sales/U_Vendasd.h"

#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

using kit::ui::named;
using sales::Caixa;

void TF_Vendasd::montaPeriferia()
{
    GerarEndereodeCobrana1 = PopupMenu1->addAction("Gerar/Consultar Endereço de Cobrança");
    GerarEndereodeCobrana1->setObjectName("GerarEndereodeCobrana1");
    SituaoFinanceira1 = PopupMenu1->addAction("Situação Financeira");
    SituaoFinanceira1->setObjectName("SituaoFinanceira1");
    Normasparaentregadomaterial1 = PopupMenu1->addAction("Normas para entrega do material");
    Normasparaentregadomaterial1->setObjectName("Normasparaentregadomaterial1");
    for (QAction* a : {GerarEndereodeCobrana1, SituaoFinanceira1, Normasparaentregadomaterial1}) a->setVisible(false);

    // The billing panel both quote windows place; here the confirmed client
    // waits in the header for the save.
    auto* cobranca = new sales::PainelCobranca(this);
    cobranca->aoConfirmar = [this](int codigo) { return sales::confirmaCobranca(doc.cabecalho, QString::number(codigo)); };
    Panel16 = cobranca;
    Label78 = cobranca->Label78;
    Label82 = cobranca->Label82;
    Label79 = cobranca->Label79;
    Label80 = cobranca->Label80;
    Label81 = cobranca->Label81;
    Label84 = cobranca->Label84;
    SpeedButton7 = cobranca->SpeedButton7;
    BitBtn27 = cobranca->BitBtn27;
    BitBtn26 = cobranca->BitBtn26;

    auto caixa = [this](const char* nome, const QString& texto) {
        auto* c = named<QCheckBox>(nome, this, texto);
        c->setVisible(false);
        return c;
    };
    CheckBox13 = caixa("CheckBox13", "2");
    CheckBox14 = caixa("CheckBox14", "3");
    CheckBox16 = caixa("CheckBox16", "4");
    CheckBox17 = caixa("CheckBox17", "5");
    CheckBox28 = caixa("CheckBox28", "6");
    CheckBox1 = caixa("CheckBox1", "Imagem Padrão");
    CheckBox23 = caixa("CheckBox23", "Imagem Ampliada");

    using kit::ui::onClick;
    onClick(GerarEndereodeCobrana1, this, &TF_Vendasd::GerarEndereodeCobrana1Click);
    onClick(SituaoFinanceira1, this, &TF_Vendasd::SituaoFinanceira1Click);
    onClick(Normasparaentregadomaterial1, this, &TF_Vendasd::Normasparaentregadomaterial1Click);
    onClick(CheckBox13, this, &TF_Vendasd::CheckBox13Click);
    onClick(CheckBox14, this, &TF_Vendasd::CheckBox14Click);
    onClick(CheckBox16, this, &TF_Vendasd::CheckBox16Click);
    onClick(CheckBox17, this, &TF_Vendasd::CheckBox17Click);
    onClick(CheckBox28, this, &TF_Vendasd::CheckBox28Click);
    onClick(CheckBox1, this, &TF_Vendasd::CheckBox1Click);
    onClick(CheckBox23, this, &TF_Vendasd::CheckBox23Click);
}

// ---------------------------------------------------------------------------
// Billing address

void TF_Vendasd::GerarEndereodeCobrana1Click()
{
    auto* painel = static_cast<sales::PainelCobranca*>(Panel16);
    painel->abre();
    // A header with a billing client keeps the values last shown here.
    if (doc.cabecalho.codColo == 0) painel->limpa();
}

void TF_Vendasd::SpeedButton7Click() { static_cast<sales::PainelCobranca*>(Panel16)->SpeedButton7Click(); }
void TF_Vendasd::BitBtn27Click() { static_cast<sales::PainelCobranca*>(Panel16)->BitBtn27Click(); }
void TF_Vendasd::BitBtn26Click() { static_cast<sales::PainelCobranca*>(Panel16)->BitBtn26Click(); }

// ---------------------------------------------------------------------------
// Financial situation

void TF_Vendasd::SituaoFinanceira1Click()
{
    kit::ui::runModal<TF_Sitfind>(this, F_Sitfind, doc.cabecalho.codcli);
}

// ---------------------------------------------------------------------------
// Print-option boxes

namespace {

void mudaCaixa(TF_Vendasd& w, Caixa caixa, bool marcada)
{
    const bool modelo4 = w.Qy_Param.active() && w.Qy_Param.fieldByName("N_DIAS_LIM").asInteger() == 4;
    const sales::EfeitoCaixa efeito = sales::mudaCaixa(w.doc.opcoes, caixa, marcada, modelo4);
    const std::pair<QCheckBox*, Caixa> caixas[] = {
        {w.CheckBox13, Caixa::Dois},         {w.CheckBox14, Caixa::Tres},         {w.CheckBox16, Caixa::Quatro},
        {w.CheckBox17, Caixa::Cinco},        {w.CheckBox28, Caixa::Seis},         {w.CheckBox1, Caixa::ImagemPadrao},
        {w.CheckBox23, Caixa::ImagemAmpliada}};
    for (const auto& [box, c] : caixas) {
        const QSignalBlocker quieto(box);
        box->setChecked(sales::marcada(w.doc.opcoes, c));
    }
    if (!efeito.ordemItens.isEmpty()) {
        w.tMovitemp.close();
        w.tMovitemp.setSql("Select * from X_Movitemp Where Usuario = :USUARIO\n" + efeito.ordemItens);
        w.tMovitemp.setParam("USUARIO", w.usuario());
        w.tMovitemp.open();
        w.tMovitemp.first();
    }
    if (efeito.recusada) kit::ui::prompts().message(sales::kLayoutSoModelo4);
}

}  // namespace

void TF_Vendasd::CheckBox13Click() { mudaCaixa(*this, Caixa::Dois, CheckBox13->isChecked()); }
void TF_Vendasd::CheckBox14Click() { mudaCaixa(*this, Caixa::Tres, CheckBox14->isChecked()); }
void TF_Vendasd::CheckBox16Click() { mudaCaixa(*this, Caixa::Quatro, CheckBox16->isChecked()); }
void TF_Vendasd::CheckBox17Click() { mudaCaixa(*this, Caixa::Cinco, CheckBox17->isChecked()); }
void TF_Vendasd::CheckBox28Click() { mudaCaixa(*this, Caixa::Seis, CheckBox28->isChecked()); }
void TF_Vendasd::CheckBox1Click() { mudaCaixa(*this, Caixa::ImagemPadrao, CheckBox1->isChecked()); }
void TF_Vendasd::CheckBox23Click() { mudaCaixa(*this, Caixa::ImagemAmpliada, CheckBox23->isChecked()); }

// The slab window's execution rules read no client column, so the entry
// opens the printout directly.
void TF_Vendasd::Normasparaentregadomaterial1Click()
{
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Normasd"), this, *this);
}
