// The product and service window's printing: "&Imprimir" with its option
// boxes, the summary and measuring-sheet entries, the execution rules and
// the packing list. The work rows the printouts read are written in one
// transaction per step; the printouts open by class name (sales::abreImpresso)
// and read the document as taken when the command started.
#include "sales/U_Vendas.h"

#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/CaixasOpcoes.h"
#include "sales/Composicao.h"
#include "sales/ComposicaoProdutos.h"
#include "sales/ImpressaoProdutos.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

using kit::ui::named;
using sales::Caixa;

QString TF_Vendas::TipoResumo;

namespace {

const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
const QString kNaoEhPedido = QStringLiteral("Não se trada de pedido, romaneio cancelado");

}  // namespace

namespace {

// A box clicked: its rule and the rules it sets off, then the boxes shown,
// the item list reread when a rule asks for it and the refusal of "6".
void muda(TF_Vendas& w, Caixa caixa, bool marcada, bool modelo4)
{
    const sales::EfeitoCaixa efeito = sales::mudaCaixa(w.doc.opcoes, caixa, marcada, modelo4);
    w.mostraCaixas();
    if (efeito.recusada) {
        kit::ui::prompts().message(sales::kLayoutSoModelo4);
        return;
    }
    if (!efeito.ordemItens.isEmpty()) w.reabreItens(efeito.ordemItens);
    // The join codes are typed item after item in the grouping panel.
    if (efeito.agrupamento) {
        w.Panel14->setVisible(*efeito.agrupamento);
        if (*efeito.agrupamento) w.Edit23->setFocus();
    }
}

}  // namespace

void TF_Vendas::montaImpressao()
{
    auto* painel = named<QFrame>("PanelOpcoes", this);
    auto caixa = [painel](const char* nome, const QString& texto) { return named<QCheckBox>(nome, painel, texto); };
    LabelModelos = named<QLabel>("LabelModelos", painel, "Modelos:");
    montaCaixasDeModelo(painel);
    LabelOcultar = named<QLabel>("LabelOcultar", painel, "Ocultar:");
    CheckBox9 = caixa("CheckBox9", "Medidas");
    CheckBox19 = caixa("CheckBox19", "Tot.p/Item");
    CheckBox12 = caixa("CheckBox12", "Und.");
    CheckBox20 = caixa("CheckBox20", "M2");
    CheckBox11 = caixa("CheckBox11", "Qtdes");
    CheckBox10 = caixa("CheckBox10", "V. Unit.");
    CheckBox15 = caixa("CheckBox15", "Texto");
    CheckBox30 = caixa("CheckBox30", "Valores");
    CheckBox31 = caixa("CheckBox31", "Não Imprimir Logomarca");
    CheckBox8 = caixa("CheckBox8", "Impressora Matricial");
    CheckBox8->setEnabled(false);
    CheckBox18 = caixa("CheckBox18", "Aparacer as unidades como UN, na impressão do orçamento.");
    CheckBox2 = caixa("CheckBox2", "Dicas Orça.");
    CheckBox5 = caixa("CheckBox5", "Contrato c/Prestador de Serviço");
    // The boxes in rows that fit an 800-pixel screen: the layouts, what the
    // printouts leave out, then the other options and the companions.
    const std::initializer_list<QWidget*> linhas[] = {
        {LabelModelos, CheckBox13, CheckBox14, CheckBox16, CheckBox17, CheckBox28, CheckBox1, CheckBox23},
        {LabelOcultar, CheckBox9, CheckBox19, CheckBox12, CheckBox20, CheckBox11, CheckBox10, CheckBox15, CheckBox30,
         CheckBox31},
        {CheckBox18, CheckBox2},
        {CheckBox8, CheckBox5}};
    // Only "Não Imprimir Logomarca" shows, unless the workstation asked for
    // every control; then all of them, each row on its own above the
    // command buttons, where the window's width holds them.
    const bool todas = data::sessao().controlesCompletos;
    auto* filas = new QVBoxLayout(painel);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(0);
    QHBoxLayout* fila = nullptr;
    for (const auto& linha : linhas) {
        if (todas || !fila) {
            fila = new QHBoxLayout;
            filas->addLayout(fila);
        }
        for (QWidget* w : linha) {
            fila->addWidget(w);
            w->setVisible(todas || w == CheckBox31);
        }
        if (todas) fila->addStretch();
    }
    if (!todas) fila->addStretch();
    if (auto* principal = qobject_cast<QBoxLayout*>(layout())) {
        if (todas)
            principal->insertWidget(principal->count() - 1, painel);
        // On the command buttons' row, at its left: in view with them, below
        // the window's body.
        else if (auto* botoes = qobject_cast<QBoxLayout*>(principal->itemAt(principal->count() - 1)->layout()))
            botoes->insertWidget(0, painel);
    }

    // The print panel: nothing shows it and its "Imprimir" does nothing.
    Panel7 = named<QFrame>("Panel7", this);
    BitBtn11 = named<QPushButton>("BitBtn11", Panel7, "Imprimir");
    Panel7->setVisible(false);

    using kit::ui::onClick;
    onClick(BitBtn6, this, &TF_Vendas::BitBtn6Click);
    // "Texto" and "Valores" set their option and run the rule of "3" on its
    // present state.
    onClick(CheckBox15, this, [this] { muda(*this, Caixa::Texto, CheckBox15->isChecked(), modelo4()); });
    onClick(CheckBox30, this, [this] { muda(*this, Caixa::Valores, CheckBox30->isChecked(), modelo4()); });
    // The boxes without rules of their own only set their option.
    const std::pair<QCheckBox*, bool sales::OpcoesImpressao::*> simples[] = {
        {CheckBox9, &sales::OpcoesImpressao::medidas},         {CheckBox19, &sales::OpcoesImpressao::totalPorItem},
        {CheckBox12, &sales::OpcoesImpressao::unidade},        {CheckBox20, &sales::OpcoesImpressao::m2},
        {CheckBox11, &sales::OpcoesImpressao::quantidades},    {CheckBox10, &sales::OpcoesImpressao::valorUnitario},
        {CheckBox31, &sales::OpcoesImpressao::semLogomarca},   {CheckBox18, &sales::OpcoesImpressao::unidadesComoUN},
        {CheckBox2, &sales::OpcoesImpressao::dicas},           {CheckBox5, &sales::OpcoesImpressao::contratoServico}};
    for (const auto& [box, campo] : simples) {
        QCheckBox* b = box;
        auto c = campo;
        connect(b, &QCheckBox::toggled, this, [this, c](bool marcado) { doc.opcoes.*c = marcado; });
    }

    auto entrada = [this](const char* nome, void (TF_Vendas::*h)()) {
        if (QAction* a = PopupMenu1->findChild<QAction*>(nome)) onClick(a, this, h);
    };
    entrada("ImpressodoResumo1", &TF_Vendas::ImpressodoResumo1Click);
    entrada("ImpressodoResumoSimples1", &TF_Vendas::ImpressodoResumoSimples1Click);
    entrada("PlanilhaparaMedio1", &TF_Vendas::FormpMedicodeColocao1Click);
    entrada("Normasparaexecuodopedido1", &TF_Vendas::Normasparaexecu1Click);
    entrada("ImpressodeRomaneiosemordemdeproduo1", &TF_Vendas::ImpressodeRomaneiosemordemdeproduo1Click);
}

void TF_Vendas::mostraCaixas()
{
    const sales::OpcoesImpressao& o = doc.opcoes;
    const std::pair<QCheckBox*, bool> estados[] = {
        {CheckBox13, o.variante2},   {CheckBox14, o.variante3},      {CheckBox16, o.variante4},
        {CheckBox17, o.juntaItens},  {CheckBox28, o.layoutAmbientes}, {CheckBox1, o.imagemPadrao},
        {CheckBox23, o.imagemAmpliada}, {CheckBox9, o.medidas},      {CheckBox19, o.totalPorItem},
        {CheckBox12, o.unidade},     {CheckBox20, o.m2},             {CheckBox11, o.quantidades},
        {CheckBox10, o.valorUnitario}, {CheckBox15, o.texto},        {CheckBox30, o.valores},
        {CheckBox31, o.semLogomarca}, {CheckBox8, o.impressoraMatricial}, {CheckBox18, o.unidadesComoUN},
        {CheckBox2, o.dicas},        {CheckBox5, o.contratoServico}};
    for (const auto& [box, marcado] : estados) {
        const QSignalBlocker quieto(box);
        box->setChecked(marcado);
    }
}

// ---------------------------------------------------------------------------
// Option boxes

bool TF_Vendas::modelo4() const { return parametro("N_DIAS_LIM").trimmed().toInt() == 4; }

void TF_Vendas::mudaCaixa(Caixa caixa, bool marcada) { muda(*this, caixa, marcada, modelo4()); }

// ---------------------------------------------------------------------------
// "&Imprimir"

void TF_Vendas::fimDaImpressao()
{
    reabreItens(sales::kOrdemAmbienteJunta);
    DBGrid1->setEnabled(true);
    const bool temItens = !itens().empty();
    BitBtn6->setEnabled(temItens);
    if (temItens) BitBtn4->setEnabled(true);
}

void TF_Vendas::BitBtn6Click()
{
    // The grid lets go of the list while the work rows are rewritten and
    // takes it again however the command ends.
    BitBtn6->setEnabled(false);
    DBGrid1->setEnabled(false);
    struct Volta {
        TF_Vendas* w;
        ~Volta() { w->fimDaImpressao(); }
    } volta{this};

    sales::ConfiguracaoProdutos cfg;
    cfg.pedido = parametro("PEDIDO").trimmed();
    cfg.controle = controle();
    cfg.nDiasLim = parametro("N_DIAS_LIM").trimmed().toInt();
    cfg.conferencia = parametro("CONFERENCIA").trimmed();
    cfg.resumo = parametro("RESUMO").trimmed();
    cfg.checkL = parametro("CHECK_L").trimmed();
    cfg.contrato = parametro("CONTRATO").trimmed();
    cfg.forma = parametro("FORMA").trimmed();
    cfg.odProducao = parametro("OD_PRODUCAO").trimmed();
    cfg.ehPedido = doc.cabecalho.baixado;
    cfg.seis = doc.opcoes.layoutAmbientes;
    cfg.dicas = doc.opcoes.dicas;
    cfg.contratoServico = doc.opcoes.contratoServico;
    cfg.maoDeObra = doc.cabecalho.maoDeObra;
    cfg.direitoResumo = rights::PosicaoLiberada(107);
    const sales::PlanoProdutos plano = sales::planoDeImpressaoProdutos(cfg);

    // The summary follows the style last chosen from the pop-up menu.
    doc.opcoes.tipoResumo = TipoResumo;
    tiraDadosImpressao();
    if (plano.compoeDocumento) {
        {
            data::Operacao op(Transtemp, {}, kErroGravacao);
            sales::compoeSalas(op.transacao(), usuario());
            sales::compoeLinhasProdutos(op.transacao(), usuario(),
                                        sales::composicaoDasCaixas(doc.opcoes.juntaItens, doc.opcoes.layoutAmbientes),
                                        doc.opcoes.unidadesComoUN);
            op.conclui();
        }
        reabreItens(sales::kOrdemAmbienteJunta);
        for (const QString& impresso : plano.documento) sales::abreImpresso(impresso, this, *this);
    }
    compoeResumo();
    reabreItens(sales::kOrdemAmbienteJunta);
    if (plano.resumo) sales::abreImpresso(QStringLiteral("TF_Resumo"), this, *this);
    doc.totais.mesesFinanciamento = 0;
    for (const QString& impresso : plano.companheiros) sales::abreImpresso(impresso, this, *this);
}

// ---------------------------------------------------------------------------
// Summary, measuring sheet, execution rules, packing list

void TF_Vendas::ImpressodoResumo1Click() { imprimeResumo(QStringLiteral("1"), TipoResumo, QStringLiteral("TF_Resumo")); }

void TF_Vendas::ImpressodoResumoSimples1Click()
{
    imprimeResumo(QStringLiteral("2"), TipoResumo, QStringLiteral("TF_Resumo"));
}

void TF_Vendas::FormpMedicodeColocao1Click()
{
    ImprimeMedicao = QStringLiteral("1");
    BitBtn11->setEnabled(false);
    struct Volta {
        TF_Vendas* w;
        ~Volta()
        {
            w->ImprimeMedicao.clear();
            w->BitBtn11->setEnabled(true);
            w->Panel7->setVisible(false);
        }
    } volta{this};
    compoeSalas(false);
    reabreItens(sales::kOrdemAmbienteJunta);
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Comparativo"), this, *this);
}

void TF_Vendas::Normasparaexecu1Click()
{
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Normas"), this, *this);
}

void TF_Vendas::ImpressodeRomaneiosemordemdeproduo1Click()
{
    if (!doc.cabecalho.baixado) {
        kit::ui::prompts().message(kNaoEhPedido);
        return;
    }
    compoeSalas(false);
    reabreItens(sales::kOrdemAmbienteJunta);
    if (parametro("ROMANEIO").trimmed() != QLatin1String("1")) return;
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Romaneio"), this, *this);
}
