// The slab window's document life cycle: new, alter, cancel, consult, save,
// and the release and return of a loaded document.
#include "sales/U_Vendasd.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Rights.h"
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
#include "sales/Transicoes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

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
    if (valoresNaTela()) estadoDosValores(e);
}

bool TF_Vendasd::listaVazia()
{
    return data::escalar(Transtemp, "select count(*) from X_MOVITEMP where USUARIO = :U", {{"U", usuario()}}) == 0;
}

void TF_Vendasd::limpaDocumento()
{
    sales::limpa(doc, kit::ui::today());
    mostraLimpo();
}

void TF_Vendasd::mostraLimpo()
{
    documentoCarregado_ = 0;
    Edit3->clear();
    mostraCabecalho();
    // A user whose rights say so sells only as himself.
    if (rights::PosicaoNegada(76))
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(data::sessao().usuario.nome));
    mostraReserva();
}

void TF_Vendasd::mostraCabecalho()
{
    const sales::Cabecalho& c = doc.cabecalho;
    Edit1->setText(sales::numeroNaTela(doc));
    MaskEdit1->setText(kit::text::formatDate(c.data));
    // Each control writes itself back into the document (ligaCabecalho):
    // the values are taken first, so that one shown does not change the next.
    const QString codcli = c.codcli, nomcli = c.nomcli, vendedor = c.vendedor;
    const QString pedidoOrigem = c.pedidoOrigem, cliente = c.cliente;
    const bool baixado = c.baixado;
    Edit5->setText(codcli);
    Edit2->setText(nomcli);
    // A seller no longer in the list is shown as none, and saved as none.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(vendedor));
    Edit11->setText(pedidoOrigem);
    Edit12->setText(cliente);
    if (baixado) RadioButton2->setChecked(true);
    else RadioButton1->setChecked(true);
    mostraValores();
}

void TF_Vendasd::ligaCabecalho()
{
    ligaParte();
    sales::Cabecalho& c = doc.cabecalho;
    connect(Edit11, &QLineEdit::textChanged, this, [&c](const QString& t) { c.pedidoOrigem = t; });
    connect(Edit12, &QLineEdit::textChanged, this, [&c](const QString& t) { c.cliente = t; });
}

sales::Contexto TF_Vendasd::contexto() const
{
    sales::Contexto c;
    c.usuario = usuario();
    c.nomeUsuario = data::sessao().usuario.nome;
    c.hoje = kit::ui::today();
    c.tipo = sales::TipoDocumento::Chapas;
    return c;
}

void TF_Vendasd::recebeSolicitante(const QString& codigo, const QString& nome)
{
    doc.cabecalho.codcli = codigo;
    doc.cabecalho.nomcli = nome;
    mostraCabecalho();
}

void TF_Vendasd::recebeCliente(const QString& nome)
{
    doc.cabecalho.cliente = nome.left(sales::kTamanhoCliente);
    mostraCabecalho();
}

// ---------------------------------------------------------------------------
// "&Novo", "Al&terar", "&Cancelar"

void TF_Vendasd::BitBtn1Click()
{
    esvaziaLista();
    if (!rights::PosicaoLiberada(49)) {
        kit::ui::prompts().message(kNaoAtuorizado);
        return;
    }
    // "Documento:" stays empty until the save: the document's number is
    // drawn then, and no number shown now could be promised to it.
    sales::novo(doc, kit::ui::today(), 0);
    mostraLimpo();
    aplicaEstado(Estado::Novo);
    SpeedButton1Click();
    Edit2->setFocus();
}

void TF_Vendasd::BitBtn4Click()
{
    if (doc.cabecalho.baixado) {
        kit::ui::prompts().message(kTrataSeDePedido);
        doc.estado.modo = sales::Modo::Nenhum;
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
    if (!rights::PosicaoLiberada(50)) {
        kit::ui::prompts().message(kNaoAtuorizado);
        return;
    }
    if (doc.cabecalho.baixado) return;
    sales::alterando(doc, kit::ui::today());
    aplicaEstado(Estado::Alterando);
    totaisDasLinhas();
    MaskEdit1->setText(kit::text::formatDate(doc.cabecalho.data));
}

void TF_Vendasd::BitBtn7Click()
{
    if (!kit::ui::prompts().confirm(kConfirmaCancelamento)) return;
    sales::cancelado(doc);
    DBGrid1->setEnabled(true);
    mostraCabecalho();
    aplicaEstado(Estado::CanceladoVazio);
    if (listaVazia()) return;

    limpaDocumento();
    limpaLista(BitBtn7);
    recarregaItens();
    aplicaEstado(Estado::Ocioso);
}

// ---------------------------------------------------------------------------
// "&Consultar"

void TF_Vendasd::BitBtn5Click()
{
    sales::consultando(doc);
    BitBtn2->setEnabled(false);
    limpaLista(BitBtn5);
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
        sales::ParcelasCarregadas p;
        {
            data::Operacao op(Transtemp, {BitBtn5}, data::kErroGravacao);
            p = sales::carregaParcelas(op.transacao(), salvo->codigo, usuario());
            op.conclui();
        }
        sales::carregado(doc, *salvo, p, p.plano);
        primeiroVencimento = p.quantidade > 0 ? p.primeiroVencimento : kit::ui::today();
        aplicaEstado(Estado::Carregado);
        mostraCabecalho();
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
    sales::carregadoDaPesquisa(doc, d);
    mostraCabecalho();
}

void TF_Vendasd::semDocumento() { documentoCarregado_ = 0; }

// ---------------------------------------------------------------------------
// "&Gravar"

void TF_Vendasd::BitBtn2Click()
{
    sales::confereCliente(doc.cabecalho.cliente);
    if (!kit::ui::prompts().confirm(doc.cabecalho.prazoEntrega + ", Confirma Esta Operação?")) return;

    // One transaction: everything below is written, or nothing is, and every
    // control listed gets back the state it had.
    doc.estado.gravacaoEmAndamento = QStringLiteral("1");
    struct FimDoCalculo {
        QString& v;
        ~FimDoCalculo() { v.clear(); }
    } fim{doc.estado.gravacaoEmAndamento};
    sales::ResultadoGravacao r;
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(Transtemp,
                              {BitBtn1, BitBtn4, BitBtn7, BitBtn2, BitBtn5, BitBtn6, BitBtn3, Edit10, Edit2,
                               SpeedButton1, DBLookupComboBox1, RadioButton1, RadioButton2, DBGrid1},
                              kErroNaGravacao);
            r = sales::gravaDocumento(op.transacao(), doc, contexto());
            op.conclui();
        },
        [&] { releDocumento(); });
    if (!gravou) return;

    // Back to browsing, with the saved document on screen.
    const auto relido = r.excluido ? std::nullopt : sales::leDocumento(Transtemp, r.codigo);
    sales::gravado(doc, r, relido, kit::ui::today());
    recarregaItens();
    if (r.excluido) {
        limpaDocumento();
        aplicaEstado(Estado::Ocioso);
        return;
    }
    mostraReserva();
    documentoCarregado_ = r.codigo;
    Edit1->setText(sales::numeroNaTela(doc));
    aplicaEstado(Estado::Gravado);
}

// The order changed at another workstation since it was read (a redo of
// its terms refused): it is shown as now stored, as "&Consultar" shows it,
// and what was typed over it goes.
void TF_Vendasd::releDocumento()
{
    const auto salvo = sales::leDocumento(Transtemp, doc.cabecalho.codigo, usuario());
    if (!salvo) {
        limpaDocumento();
        recarregaItens();
        aplicaEstado(Estado::Ocioso);
        return;
    }
    sales::ParcelasCarregadas p;
    {
        data::Operacao op(Transtemp, {}, kErroNaGravacao);
        p = sales::carregaParcelas(op.transacao(), salvo->codigo, usuario());
        op.conclui();
    }
    sales::relido(doc, *salvo, p);
    primeiroVencimento = p.quantidade > 0 ? p.primeiroVencimento : kit::ui::today();
    aplicaEstado(Estado::Carregado);
    mostraCabecalho();
    mostraReserva();
}

// The quote changed or deleted at another workstation since it was shown (a
// release refused over it): its items and header are read again as
// "&Consultar" reads them, and shown as now stored; none when it is gone.
void TF_Vendasd::releDocumentoEItens()
{
    const int codigo = doc.cabecalho.codigo;
    documentoCarregado_ = 0;
    if (RecarregaDocumento) {
        data::Operacao op(Transtemp, {}, kErroNaGravacao);
        sales::limpaItens(op.transacao(), usuario());
        RecarregaDocumento(op.transacao(), codigo, usuario(), *this);
        op.conclui();
    }
    recarregaItens();
    if (documentoCarregado_ == codigo) {
        releDocumento();
        return;
    }
    limpaDocumento();
    aplicaEstado(Estado::Ocioso);
}

// ---------------------------------------------------------------------------
// Release and return

bool TF_Vendasd::documentoNaTela() const
{
    // Only the document loaded or saved and shown in "Documento:", and never
    // while a new one is being entered.
    return doc.estado.modo != sales::Modo::Novo && documentoCarregado_ > 0 &&
           doc.cabecalho.codigo == documentoCarregado_;
}

void TF_Vendasd::CancelarReserva1Click()
{
    if (doc.cabecalho.baixado || !documentoNaTela()) {
        kit::ui::prompts().message(sales::kNaoEReserva);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaCancelarReserva)) return;
    // The quote goes only as shown: one saved or changed elsewhere since is
    // told and shown as it is now.
    const bool cancelou = data::gravaOuRele(
        [&] {
            data::Operacao op(Transtemp, {DBGrid1}, data::kErroExclusao);
            sales::cancelaReserva(op.transacao(), doc.cabecalho.codigo, doc.cabecalho.versao, usuario());
            sales::limpaItens(op.transacao(), usuario());
            op.conclui();
        },
        [&] { releDocumentoEItens(); });
    if (!cancelou) return;
    tMovitemp.close();
    sales::liberado(doc, kit::ui::today());
    mostraLimpo();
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
    // Only the order as shown goes back: one saved or changed elsewhere
    // since is told and shown as it is now.
    const bool retornou = data::gravaOuRele(
        [&] {
            data::Operacao op(Transtemp, {DBGrid1}, data::kErroGravacao);
            versao = sales::retornaParaReserva(op.transacao(), doc.cabecalho.codigo,
                                               {doc.cabecalho.versao, doc.cabecalho.recebiveis});
            op.conclui();
        },
        [&] { releDocumentoEItens(); });
    if (!retornou) return;
    sales::retornadoParaReserva(doc, versao);
    mostraCabecalho();
}
