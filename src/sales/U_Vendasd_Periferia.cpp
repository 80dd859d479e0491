// The slab window's billing-address panel, its financial-situation entry
// and its print-option boxes. All are created hidden: only a workstation
// that asks for every control shows them (U_Vendasd_Valores.cpp).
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
    GerarEndereodeCobrana1 = entrada("GerarEndereodeCobrana1", "Gerar/Consultar Endereço de Cobrança", false);
    SituaoFinanceira1 = entrada("SituaoFinanceira1", "Situação Financeira", false);
    Normasparaentregadomaterial1 = entrada("Normasparaentregadomaterial1", "Normas para entrega do material", false);
    EfetuarDescontoAcrscimo1 = entrada("EfetuarDescontoAcrscimo1",
                                       "Efetuar (Desconto/Acréscimo)  para Todos o  Itens do Orçamento", false);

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

    montaCaixasDeModelo(this);
    for (QCheckBox* c : {CheckBox13, CheckBox14, CheckBox16, CheckBox17, CheckBox28, CheckBox1, CheckBox23})
        c->setVisible(false);

    using kit::ui::onClick;
    onClick(GerarEndereodeCobrana1, this, &TF_Vendasd::GerarEndereodeCobrana1Click);
    onClick(SituaoFinanceira1, this, &TF_Vendasd::SituaoFinanceira1Click);
    onClick(Normasparaentregadomaterial1, this, &TF_Vendasd::Normasparaentregadomaterial1Click);
    onClick(EfetuarDescontoAcrscimo1, this, &TF_Vendasd::EfetuarDescontoparaTotosoItensdoOramento1Click);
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

void TF_Vendasd::mudaCaixa(Caixa caixa, bool marcada)
{
    const bool modelo4 = Qy_Param.active() && Qy_Param.fieldByName("N_DIAS_LIM").asInteger() == 4;
    const sales::EfeitoCaixa efeito = sales::mudaCaixa(doc.opcoes, caixa, marcada, modelo4);
    const std::pair<QCheckBox*, Caixa> caixas[] = {
        {CheckBox13, Caixa::Dois},  {CheckBox14, Caixa::Tres},        {CheckBox16, Caixa::Quatro},
        {CheckBox17, Caixa::Cinco}, {CheckBox28, Caixa::Seis},        {CheckBox1, Caixa::ImagemPadrao},
        {CheckBox23, Caixa::ImagemAmpliada}};
    for (const auto& [box, c] : caixas) {
        const QSignalBlocker quieto(box);
        box->setChecked(sales::marcada(doc.opcoes, c));
    }
    if (!efeito.ordemItens.isEmpty()) reabreItens(efeito.ordemItens);
    if (efeito.recusada) kit::ui::prompts().message(sales::kLayoutSoModelo4);
}

// The slab window's execution rules read no client column, so the entry
// opens the printout directly.
void TF_Vendasd::Normasparaentregadomaterial1Click()
{
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Normasd"), this, *this);
}
