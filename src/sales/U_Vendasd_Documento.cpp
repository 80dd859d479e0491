// The slab window's document life cycle: new, alter, cancel, consult, save,
// and the release and return of a loaded document.
#include "sales/U_Vendasd.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Parcelas.h"
#include "sales/Itens.h"
#include "sales/Liberacao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool temDireito(int pos)
{
    const QString& l = data::sessao().usuario.libera;
    return l.size() >= pos && l.at(pos - 1) == QLatin1Char('S');
}

// "Houve erro na Gravação!" is what a failed save shows after the server's text.
const QString kErroNaGravacao = QStringLiteral("Houve erro na Gravação!");

}  // namespace

// ---------------------------------------------------------------------------
// States

void TF_Vendasd::aplicaEstado(Estado e)
{
    struct Linha {
        bool novo, alterar, cancelar, gravar, consultar, imprimir, sair, entrada, reservado, baixado;
    };
    Linha l{};
    switch (e) {
    case Estado::Ocioso: l = {true, false, false, false, true, false, true, false, false, false}; break;
    case Estado::Novo: l = {false, false, true, false, false, false, false, true, true, false}; break;
    case Estado::Carregado:
    case Estado::Gravado:
    case Estado::CanceladoVazio: l = {true, true, false, false, true, true, true, false, false, false}; break;
    case Estado::Alterando: l = {false, false, true, true, false, false, false, true, false, true}; break;
    }
    BitBtn1->setEnabled(l.novo);
    BitBtn4->setEnabled(l.alterar);
    BitBtn7->setEnabled(l.cancelar);
    BitBtn2->setEnabled(l.gravar);
    BitBtn5->setEnabled(l.consultar);
    BitBtn6->setEnabled(l.imprimir);
    BitBtn3->setEnabled(l.sair);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit10, Edit2, SpeedButton1, DBLookupComboBox1})
        w->setEnabled(l.entrada);
    RadioButton1->setEnabled(l.reservado);
    RadioButton2->setEnabled(l.baixado);
}

bool TF_Vendasd::listaVazia()
{
    return data::escalar(Transtemp, "select count(*) from X_MOVITEMP where USUARIO = :U", {{"U", usuario()}}) == 0;
}

void TF_Vendasd::limpaDocumento()
{
    // The client reference of "N. Pedido:" and "Cliente:" stays as it was.
    const QString pedidoOrigem = doc.cabecalho.pedidoOrigem;
    const QString cliente = doc.cabecalho.cliente;
    doc.cabecalho = sales::Cabecalho{};
    doc.cabecalho.pedidoOrigem = pedidoOrigem;
    doc.cabecalho.cliente = cliente;
    doc.cabecalho.data = kit::ui::today();
    doc.totais = sales::Totais{};
    doc.item = sales::CamposItem{};
    doc.estado = sales::EstadoJanela{};
    doc.parcelas.clear();
    documentoCarregado_ = 0;
    for (QLineEdit* e : {Edit1, Edit5, Edit2, Edit3}) e->clear();
    MaskEdit1->setText(kit::text::formatDate(doc.cabecalho.data));
    DBLookupComboBox1->setCurrentIndex(-1);
    if (posicao76Negada()) {
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(data::sessao().usuario.nome));
        doc.cabecalho.vendedor = DBLookupComboBox1->currentText();
    }
    RadioButton1->setChecked(true);
    mostraReserva();
}

bool TF_Vendasd::posicao76Negada() const
{
    const QString& l = data::sessao().usuario.libera;
    return l.size() >= 76 && l.at(75) == QLatin1Char('N');
}

// ---------------------------------------------------------------------------
// "&Novo", "Al&terar", "&Cancelar"

void TF_Vendasd::BitBtn1Click()
{
    {
        data::Operacao op(Transtemp, {BitBtn1}, data::kErroExclusao);
        sales::limpaItens(op.transacao(), usuario());
        op.conclui();
    }
    recarregaItens();
    DBGrid1->setEnabled(true);
    doc.totais = sales::Totais{};
    doc.estado.comissaoLembrada = doc.estado.reservaLembrada = doc.estado.totalLembrado = 0;
    if (!temDireito(49)) {
        kit::ui::prompts().message(kNaoAtuorizado);
        return;
    }
    limpaDocumento();
    doc.estado.modoDocumento = QStringLiteral("1");
    aplicaEstado(Estado::Novo);
    // The number the next order would take; the counter itself moves only
    // when an order is saved.
    Edit1->setText(QString::number(data::escalar(Consulta, "select VENDAS from CODIFICADOR", {}) + 1));
    mostraReserva();
    SpeedButton1Click();
    Edit2->setFocus();
}

void TF_Vendasd::BitBtn4Click()
{
    if (RadioButton2->isChecked()) {
        kit::ui::prompts().message(kTrataSeDePedido);
        doc.estado.modoDocumento.clear();
        return;
    }
    doc.totais.totalParcelas = 0;
    doc.estado.pagamentoRefeito.clear();
    if (listaVazia()) {
        kit::ui::prompts().message(kNadaAAlterar);
        doc.totais.totalGeral = 0;
        BitBtn4->setEnabled(false);
        return;
    }
    doc.estado.gravacaoEmAndamento.clear();
    DBGrid1->setEnabled(true);
    if (!temDireito(50)) {
        kit::ui::prompts().message(kNaoAtuorizado);
        return;
    }
    if (!RadioButton1->isChecked()) return;
    doc.estado.modoDocumento = QStringLiteral("2");
    doc.totais.totalReserva = doc.item.reservaTecnica;
    doc.totais.totalComissao = doc.totais.comissao;
    aplicaEstado(Estado::Alterando);
    doc.cabecalho.data = kit::ui::today();
    MaskEdit1->setText(kit::text::formatDate(doc.cabecalho.data));
    doc.cabecalho.tipoPagamento.clear();
}

void TF_Vendasd::BitBtn7Click()
{
    if (!kit::ui::prompts().confirm(kConfirmaCancelamento)) return;
    doc.estado.gravacaoEmAndamento.clear();
    doc.estado.pagamentoRefeito.clear();
    doc.estado.vencimentoLivre.clear();
    doc.totais.totalComissao = doc.totais.totalReserva = doc.totais.totalParcelas = 0;
    doc.estado.comissaoLembrada = doc.estado.reservaLembrada = doc.estado.totalLembrado = 0;
    DBGrid1->setEnabled(true);
    if (doc.cabecalho.tipo == sales::kTipoOrcamento) RadioButton1->setChecked(true);
    else RadioButton2->setChecked(true);
    aplicaEstado(Estado::CanceladoVazio);
    doc.cabecalho.tipoVenda.clear();
    if (listaVazia()) return;

    limpaDocumento();
    {
        data::Operacao op(Transtemp, {BitBtn7}, data::kErroExclusao);
        sales::limpaItens(op.transacao(), usuario());
        op.conclui();
    }
    recarregaItens();
    aplicaEstado(Estado::Ocioso);
}

// ---------------------------------------------------------------------------
// "&Consultar"

void TF_Vendasd::BitBtn5Click()
{
    doc.totais.totalComissao = doc.totais.totalReserva = 0;
    doc.estado.comissaoLembrada = doc.estado.reservaLembrada = doc.estado.totalLembrado = 0;
    doc.estado.modoDocumento.clear();
    BitBtn2->setEnabled(false);
    {
        data::Operacao op(Transtemp, {BitBtn5}, data::kErroExclusao);
        sales::limpaItens(op.transacao(), usuario());
        op.conclui();
    }
    doc.parcelas.clear();
    doc.totais.descontoPercentual = doc.totais.totalVendas = doc.totais.terceirizado = 0;
    doc.totais.desconto = doc.totais.totalGeral = 0;
    documentoCarregado_ = 0;
    tMovitemp.close();

    if (AbrePesquisaDocumentos) AbrePesquisaDocumentos(this);

    std::optional<sales::DocumentoSalvo> salvo;
    if (documentoCarregado_ > 0) {
        salvo = sales::leDocumento(Transtemp, documentoCarregado_, usuario());
        // Picked in the list and deleted at another workstation before it
        // was read: nothing is loaded, and the user is told.
        if (!salvo) {
            kit::ui::prompts().message(sales::kDocumentoExcluido);
            limpaDocumento();
        }
    }
    if (salvo) {
        const sales::DocumentoSalvo& s = *salvo;
        doc.item.reservaTecnica = s.comissaoArquiteto;
        doc.totais.totalReserva = s.comissaoArquiteto;
        doc.totais.comissao = s.comissaoVendedor;
        doc.cabecalho.indComissaoArquiteto = s.indComissaoArquiteto;
        // An order shows how it is paid; a quote is not yet paid any way.
        doc.cabecalho.tipoVenda = s.tipo == sales::kTipoPedido ? s.tipoVenda : QString();
        doc.cabecalho.tipoPagamento = s.tipoPagamento;

        sales::ParcelasCarregadas p;
        {
            data::Operacao op(Transtemp, {BitBtn5}, data::kErroGravacao);
            p = sales::carregaParcelas(op.transacao(), s.codigo, usuario());
            op.conclui();
        }
        doc.parcelas = sales::lePlano(Transtemp, usuario());
        doc.totais.descontoPercentual =
            doc.totais.totalVendas == 0 ? 0 : doc.totais.desconto / doc.totais.totalVendas * 100;
        primeiroVencimento = p.quantidade > 0 ? p.primeiroVencimento : kit::ui::today();
        entrada = p.entrada;

        aplicaEstado(Estado::Carregado);
        doc.cabecalho.codigo = s.codigo;
        doc.cabecalho.tipo = s.tipo;
        doc.cabecalho.contrato = s.contrato;
        doc.cabecalho.codColo = s.codColo;
        doc.cabecalho.versao = s.versao;
        doc.cabecalho.data = s.data;
        doc.cabecalho.codcli = s.codcli;
        doc.cabecalho.nomcli = s.nomcli;
        doc.cabecalho.vendedor = s.vendedor;
        doc.cabecalho.arquiteto = s.arquiteto;
        doc.cabecalho.modalidade = s.modalidade;
        doc.cabecalho.prazoEntrega = s.prazoEntrega;
        doc.cabecalho.obs = s.obs;
        Edit1->setText(QString::number(s.codigo));
        MaskEdit1->setText(kit::text::formatDate(s.data));
        Edit5->setText(s.codcli);
        Edit2->setText(s.nomcli);
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(s.vendedor));
        mostraReserva();
    } else {
        documentoCarregado_ = 0;
    }
    recarregaItens();
    setCaption(kCaptionConsulta);
}

void TF_Vendasd::carregaDocumento(const sales::DocumentoCarregado& d)
{
    documentoCarregado_ = d.codigo;
    doc.totais.totalVendas = d.totalVendas;
    doc.totais.terceirizado = d.maoDeObra;
    doc.totais.desconto = d.desconto;
    doc.totais.frete = d.frete;
    doc.totais.totalGeral = d.totalGeral;
    if (d.reservado) RadioButton1->setChecked(true);
    else RadioButton2->setChecked(true);
    doc.cabecalho.tipo = d.reservado ? sales::kTipoOrcamento : sales::kTipoPedido;
    Edit11->setText(d.nPedido);
    Edit12->setText(d.cliente.left(sales::kTamanhoCliente));
    doc.cabecalho.pedidoOrigem = d.nPedido;
    doc.cabecalho.cliente = Edit12->text();
}

void TF_Vendasd::semDocumento() { documentoCarregado_ = 0; }

// ---------------------------------------------------------------------------
// "&Gravar"

void TF_Vendasd::BitBtn2Click()
{
    sales::confereCliente(Edit12->text());
    if (!kit::ui::prompts().confirm(doc.cabecalho.prazoEntrega + ", Confirma Esta Operação?")) return;

    const data::Usuario& u = data::sessao().usuario;
    sales::Gravacao g;
    g.modo = doc.estado.modoDocumento;
    g.codigo = doc.cabecalho.codigo;
    g.versao = doc.cabecalho.versao;
    g.pedido = RadioButton2->isChecked();
    g.tipoVenda = doc.cabecalho.tipoVenda;
    g.tipoPagamento = doc.cabecalho.tipoPagamento;
    g.pagamentoRefeito = doc.estado.pagamentoRefeito == QLatin1String("1");
    g.usuario = usuario();
    g.nomeUsuario = u.nome;
    g.codcli = Edit5->text().trimmed();
    g.nomcli = Edit2->text();
    g.data = doc.cabecalho.data;
    g.hoje = kit::ui::today();
    g.vendedor = DBLookupComboBox1->currentText();
    g.arquiteto = doc.cabecalho.arquiteto;
    g.modalidade = doc.cabecalho.modalidade;
    g.obs = doc.cabecalho.obs;
    g.prazoEntrega = doc.cabecalho.prazoEntrega;
    g.pedidoOrigem = Edit11->text().trimmed();
    g.cliente = Edit12->text();
    g.percentualArquiteto = doc.cabecalho.indComissaoArquiteto;
    g.desconto = doc.totais.desconto;
    g.frete = doc.totais.frete;
    g.terceirizado = doc.totais.terceirizado;
    g.totalParcelas = doc.totais.totalParcelas;
    g.entrada = entrada;
    g.codColo = doc.cabecalho.codColo;

    // One transaction: everything below is written, or nothing is, and every
    // control listed gets back the state it had.
    doc.estado.gravacaoEmAndamento = QStringLiteral("1");
    struct FimDoCalculo {
        QString& v;
        ~FimDoCalculo() { v.clear(); }
    } fim{doc.estado.gravacaoEmAndamento};
    sales::ResultadoGravacao r;
    {
        data::Operacao op(Transtemp,
                          {BitBtn1, BitBtn4, BitBtn7, BitBtn2, BitBtn5, BitBtn6, BitBtn3, Edit10, Edit2, SpeedButton1,
                           DBLookupComboBox1, RadioButton1, RadioButton2, DBGrid1},
                          kErroNaGravacao);
        g.parametros = sales::parametrosDoParam(op.transacao());
        r = sales::gravaDocumento(op.transacao(), g);
        op.conclui();
    }

    // Back to browsing, with the saved document on screen.
    doc.totais.totalVendas = r.totais.totalVendas;
    doc.totais.totalGeral = r.totais.totalGeral;
    doc.totais.comissao = 0;
    doc.totais.descontoPercentual = 0;
    doc.totais.totalComissao = doc.totais.totalReserva = doc.totais.totalParcelas = 0;
    doc.estado.modoDocumento.clear();
    doc.estado.contadorItens = 0;
    doc.estado.alteraItem.clear();
    doc.estado.pagamentoRefeito.clear();
    doc.estado.vencimentoLivre.clear();
    doc.estado.comissaoLembrada = doc.estado.reservaLembrada = doc.estado.totalLembrado = 0;
    doc.cabecalho.tipoPagamento.clear();
    doc.item = sales::CamposItem{};
    mostraReserva();
    recarregaItens();
    if (r.excluido) {
        limpaDocumento();
        aplicaEstado(Estado::Ocioso);
        return;
    }
    // The commission and the reserve as the save wrote them, read back as
    // "&Consultar" reads them: the summary printed now shows what it shows
    // after a reload.
    if (const auto salvo = sales::leDocumento(Transtemp, r.codigo)) {
        doc.totais.comissao = salvo->comissaoVendedor;
        doc.totais.totalReserva = salvo->comissaoArquiteto;
        mostraReserva();
    }
    doc.cabecalho.codigo = r.codigo;
    doc.cabecalho.versao = r.versao;
    doc.cabecalho.tipo = g.pedido ? sales::kTipoPedido : sales::kTipoOrcamento;
    if (r.contrato > 0) doc.cabecalho.contrato = r.contrato;
    documentoCarregado_ = r.codigo;
    Edit1->setText(QString::number(r.codigo));
    aplicaEstado(Estado::Gravado);
}

// ---------------------------------------------------------------------------
// Release and return

bool TF_Vendasd::documentoNaTela() const
{
    // Only the document loaded or saved and shown in "Documento:", and never
    // while a new one is being entered.
    return doc.estado.modoDocumento != QLatin1String("1") && documentoCarregado_ > 0 &&
           doc.cabecalho.codigo == documentoCarregado_ && Edit1->text() == QString::number(documentoCarregado_);
}

void TF_Vendasd::CancelarReserva1Click()
{
    if (!RadioButton1->isChecked() || !documentoNaTela()) {
        kit::ui::prompts().message(sales::kNaoEReserva);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaCancelarReserva)) return;
    {
        data::Operacao op(Transtemp, {DBGrid1}, data::kErroExclusao);
        sales::cancelaReserva(op.transacao(), doc.cabecalho.codigo, usuario());
        sales::limpaItens(op.transacao(), usuario());
        op.conclui();
    }
    tMovitemp.close();
    limpaDocumento();
    aplicaEstado(Estado::Ocioso);
}

void TF_Vendasd::RetornarumPedidoparaReserva1Click()
{
    if (!sales::podeRetornarParaReserva()) {
        kit::ui::prompts().message(kUsuarioNaoAutorizado);
        return;
    }
    if (!documentoNaTela()) {
        kit::ui::prompts().message(sales::kNaoEReserva);
        return;
    }
    if (sales::possuiPagamento(Consulta, doc.cabecalho.codigo)) {
        kit::ui::prompts().message(sales::kPossuiPagamento);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaRetorno)) return;
    qint64 versao = 0;
    {
        data::Operacao op(Transtemp, {DBGrid1}, data::kErroGravacao);
        versao = sales::retornaParaReserva(op.transacao(), doc.cabecalho.codigo);
        op.conclui();
    }
    RadioButton1->setChecked(true);
    doc.cabecalho.tipo = sales::kTipoOrcamento;
    doc.cabecalho.versao = versao;
}
