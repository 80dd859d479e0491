// "&Gravar" of the product and service window: the checks a person is told
// about before anything is asked, the confirmation, then one operation that
// saves the document (sales/GravacaoProdutos.h) while the progress panel
// shows, and the window showing the saved document. A refusal or a failure
// writes nothing and leaves the window as it was before "&Gravar", still
// editing; only a refused tax number takes it out of editing.
#include "sales/U_Vendas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/DocumentoSalvo.h"
#include "sales/GravacaoProdutos.h"
#include "sales/Parcelas.h"
#include "sales/PainelPagamento.h"
#include "sales/Transicoes.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

namespace {
const QString kErroNaGravacao = QStringLiteral("Houve erro na Gravação!");
}  // namespace

void TF_Vendas::buildGravacao()
{
    Panel10 = named<QFrame>("Panel10", this);
    Panel10->setFrameShape(QFrame::Box);
    Label10 = named<QLabel>("Label10", Panel10, sales::kProcessando);
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", Panel10);
    {
        using namespace kit::ui::layout;
        set(Panel10, column({Label10, Gauge1}));
    }
    Panel10->setVisible(false);
    kit::ui::onClick(BitBtn2, this, &TF_Vendas::BitBtn2Click);
}

void TF_Vendas::mostraProgresso(const QString& texto)
{
    Label10->setText(texto);
    if (!Panel10->isVisible()) {
        Panel10->adjustSize();
        Panel10->move((width() - Panel10->width()) / 2, (height() - Panel10->height()) / 2);
        Panel10->raise();
        Panel10->setVisible(true);
    }
    Panel10->repaint();
}

std::optional<QString> TF_Vendas::cpfDoCliente()
{
    bool ok = false;
    const int codigo = doc.cabecalho.codcli.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    kit::db::Query q(Consulta.database(), &Consulta);
    q.setSql("select CLI_CPF from CLIENTES where CLI_NUMERO = :N");
    q.setParam("N", codigo);
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asString();
}

void TF_Vendas::BitBtn2Click()
{
    const sales::Modo modo = doc.estado.modo;
    // The delivery order asked for by "Gerar Romaneio de Entrega" is saved
    // instead of the document.
    if (GravaEntrega()) return;
    if (modo == sales::Modo::Nenhum) return;

    kit::ui::Prompts& p = kit::ui::prompts();
    const sales::RecusaPrevia recusa = sales::recusaAntesDeConfirmar(doc, cpfDoCliente(), controle());
    switch (recusa) {
    case sales::RecusaPrevia::Nenhuma: break;
    case sales::RecusaPrevia::CadastroIncompleto:
        p.message(sales::mensagemDaRecusa(recusa));
        saiDaEdicao();
        return;
    case sales::RecusaPrevia::FormaDePagamento: return p.message(sales::mensagemDaRecusa(recusa));
    case sales::RecusaPrevia::EnderecoDaObra:
        p.message(sales::mensagemDaRecusa(recusa));
        Panel12->setVisible(true);
        Edit18->setFocus();
        return;
    }
    if (!p.confirm(sales::kConfirmaGravacao)) return;

    // What the save hides or sets on the way, given back when it fails.
    const bool pagamentoVisivel = pagamento->isVisible();
    const bool formaVisivel = pagamento->Panel17->isVisible();
    const int linhas = static_cast<int>(itens().size());
    pagamento->Panel17->hide();
    pagamento->hide();
    doc.estado.reservaCalculada = QStringLiteral("1");
    Gauge1->setMinimum(0);
    Gauge1->setMaximum(sales::kPassosPorLinha * std::max(linhas, 1));
    Gauge1->setProgress(0);
    mostraProgresso(sales::kAtualizandoBanco);

    sales::Contexto c;
    c.usuario = usuario();
    c.nomeUsuario = data::sessao().usuario.nome;
    c.hoje = kit::ui::today();
    c.tipo = sales::TipoDocumento::Produtos;
    sales::ExtrasGravacao extras;
    extras.terceirizado = RealEdit12->value();
    extras.avanca = [this] {
        Gauge1->addProgress(1);
        Gauge1->repaint();
    };
    sales::ResultadoGravacaoProdutos r;
    const bool gravou = data::gravaOuRele(
        [&] {
            try {
                data::Operacao op(Transtemp,
                                  {BitBtn1, BitBtn4, BitBtn7, BitBtn2, BitBtn5, BitBtn6, BitBtn3, SpeedButton1, Button1,
                                   cmdNovo, DBGrid1},
                                  kErroNaGravacao);
                op.aoFalhar([this, pagamentoVisivel, formaVisivel] {
                    Panel10->setVisible(false);
                    doc.estado.reservaCalculada.clear();
                    pagamento->setVisible(pagamentoVisivel);
                    pagamento->Panel17->setVisible(formaVisivel);
                });
                r = sales::gravaDocumentoDeProdutos(op.transacao(), doc, c, extras);
                mostraProgresso(sales::kConcluindo);
                op.conclui();
            } catch (const sales::CadastroIncompleto&) {
                saiDaEdicao();
                throw;
            }
        },
        [&] { releDocumento(); });
    if (gravou) gravado(r);
}

// The order changed at another workstation since it was read (a redo of
// its terms refused): it is shown as now stored, as the order search loads
// it, and what was typed over it goes.
void TF_Vendas::releDocumento()
{
    std::optional<sales::DocumentoSalvo> salvo;
    sales::ParcelasCarregadas p;
    {
        data::Operacao op(Transtemp, {}, kErroNaGravacao);
        salvo = sales::leDocumento(op.transacao(), doc.cabecalho.codigo, usuario(), sales::TipoDocumento::Produtos);
        if (salvo) p = sales::carregaParcelas(op.transacao(), doc.cabecalho.codigo, usuario());
        op.conclui();
    }
    sales::EstadoJanela& e = doc.estado;
    e.reservaCalculada.clear();
    e.refazPagamento.clear();
    e.somenteEndereco.clear();
    if (!salvo) {
        // Deleted there: nothing of it is shown.
        limpaCampos();
        estadoMostrando();
        for (QPushButton* b : {BitBtn4, BitBtn6}) b->setEnabled(false);
        return;
    }
    sales::relido(doc, *salvo, p);
    // This window's seller box shows the stored representative.
    doc.cabecalho.vendedor = salvo->repCom;
    primeiroVencimento = p.quantidade > 0 ? p.primeiroVencimento : kit::ui::today();
    estadoMostrando();
    pagamento->MaskEdit2->setDate(primeiroVencimento);
    pagamento->RealEdit15->setValue(doc.totais.entrada);
    pagamento->RealEdit14->setValue(static_cast<double>(doc.parcelas.size()));
    pagamento->recarregaPlano();
    mostraCabecalho();
    // The kind of sale stays shown for the stored order.
    RadioButton3->setChecked(doc.cabecalho.tipoVenda == sales::kVendaAVista);
    RadioButton4->setChecked(doc.cabecalho.tipoVenda == sales::kVendaAPrazo);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) b->setEnabled(false);
    Button1->setEnabled(false);
    mostraTotais();
}

// The window showing the document just saved: the step every quote window
// takes after a save (sales::gravado), with the header as stored read back,
// so that the commission and the reserve shown are those the save wrote.
void TF_Vendas::gravado(const sales::ResultadoGravacaoProdutos& r)
{
    const sales::Modo modo = doc.estado.modo;
    const sales::Totais antes = doc.totais;
    sales::ResultadoGravacao g;
    g.codigo = r.codigo;
    g.contrato = r.contrato;
    g.versao = r.versao;
    g.recebiveis = r.recebiveis;
    g.itens = r.itens;
    g.marcas = r.marcas;
    g.totais.totalVendas = r.totais.totalVendas;
    g.totais.totalGeral = r.totais.totalGeral;
    const auto relido = sales::leDocumento(Transtemp, r.codigo, 0, sales::TipoDocumento::Produtos);
    sales::gravado(doc, g, relido, kit::ui::today());
    // The payment form as stored: the printouts of the saved order name it.
    if (relido) doc.cabecalho.tipoPagamento = relido->tipoPagamento;

    sales::Cabecalho& h = doc.cabecalho;
    if (modo == sales::Modo::Novo) h.familia = r.familia;
    // This window's own marks of a copy, a redo or an address-only change.
    sales::EstadoJanela& e = doc.estado;
    e.reservaCalculada.clear();
    e.documentoOrigem.clear();
    e.refazPagamento.clear();
    e.somenteEndereco.clear();
    e.copiaOrcamento.clear();
    e.copiaAtualizada.clear();
    sales::Totais& t = doc.totais;
    if (modo == sales::Modo::Pagamento) {
        // A redo of the payment terms stores no totals: those shown stay.
        t.totalVendas = antes.totalVendas;
        t.totalGeral = antes.totalGeral;
        t.descontoPercentual = antes.descontoPercentual;
    } else {
        // The discount as a percentage of the items' stored sum.
        t.descontoPercentual = r.totais.percentualDesconto;
        h.ipi = r.totais.ipi;
    }
    h.maoDeObra = 0;

    const QString tipoVenda = h.tipoVenda;
    recarregaItens();
    zeraEntrada();
    estadoMostrando();
    // The kind of sale stays shown for the saved document.
    RadioButton3->setChecked(tipoVenda == sales::kVendaAVista);
    RadioButton4->setChecked(tipoVenda == sales::kVendaAPrazo);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) b->setEnabled(false);
    pagamento->RealEdit14->setValue(0);
    pagamento->RealEdit15->setValue(0);
    SpeedButton3->setEnabled(false);
    Edit1->setText(QString::number(r.codigo));
    mostraTotais();
    Panel10->setVisible(false);
}

// Leaving editing after a refused tax number: the window shows the stored
// header's figures, nothing of the document is written.
void TF_Vendas::saiDaEdicao()
{
    Panel10->setVisible(false);
    sales::EstadoJanela& e = doc.estado;
    e.modo = sales::Modo::Nenhum;
    e.reservaCalculada.clear();
    doc.totais.totalComissao = doc.totais.totalParcelas = 0;
    estadoMostrando();
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    RadioButton3->setChecked(false);
    RadioButton4->setChecked(false);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) b->setEnabled(false);

    sales::Totais& t = doc.totais;
    t.comissao = t.desconto = t.totalGeral = 0;
    doc.cabecalho.indComissaoArquiteto = 0;
    double comissaoArq = 0;
    if (doc.cabecalho.codigo > 0) {
        if (const auto salvo = sales::leDocumento(Consulta, doc.cabecalho.codigo, 0, sales::TipoDocumento::Produtos)) {
            comissaoArq = salvo->comissaoArquiteto;
            t.comissao = salvo->comissaoVendedor;
            doc.cabecalho.indComissaoArquiteto = salvo->indComissaoArquiteto;
            t.desconto = salvo->desconto;
            t.totalGeral = salvo->valor;
        }
    }
    doc.item.reservaTecnica = comissaoArq;
    RealEdit6->setValue(comissaoArq);
    mostraTotais();
    const std::vector<sales::Parcela>& plano = doc.parcelas;
    pagamento->RealEdit14->setValue(static_cast<double>(plano.size()));
    pagamento->RealEdit15->setValue(0);
    pagamento->BitBtn10->setText("Fechar");
    const bool comPlano = plano.size() >= 2;
    pagamento->MaskEdit2->setDate(comPlano ? plano.front().vencimento : kit::ui::today());
    Button1->setEnabled(comPlano);
}
