/*
 * Runs the side panels of an order search window, where the user comments on, discards or restores
 * a document, records its origin number and swaps the material of one item. The constructor builds
 * three hidden panels, and the handlers show them and write through the Manutencao functions. Each
 * write goes through grava, which wraps the transaction, re-reads the list row and reports
 * success. The panels remember the values they last displayed in comentarioMostrado_ and
 * itemMostrado_ and pass them along with the new ones, so the write can tell whether the row
 * changed. Those maps must therefore be refreshed together with the boxes they describe.
 */
#include "orders/PaineisManutencao.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "orders/Manutencao.h"
#include "sales/U_Acompanhamento.h"
#include "sales/U_Pesqprod1.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

namespace orders {

namespace {

const QString kMarcarHint = QStringLiteral("Marcar para não considerar nos relatórios");
const QString kNaoAutorizado = QStringLiteral("Usuário Não Autorizado");

// The explicit hide matters: Qt shows children along with their parent unless they were hidden
// themselves, so without it all the panels would appear with the window.
QFrame* painel(const char* nome, QWidget* pai)
{
    auto* f = named<QFrame>(nome, pai);
    f->setFrameShape(QFrame::StyledPanel);
    f->setVisible(false);
    return f;
}

// Display-only quantity box: besides refusing input it takes no focus, so tabbing through the
// panel passes over it.
kit::ui::NumericEdit* area(const char* nome, QWidget* pai)
{
    auto* e = named<kit::ui::NumericEdit>(nome, pai);
    e->setDecimals(2);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

PaineisManutencao::PaineisManutencao(QWidget* janela, Pesquisa pesquisa, const Ligacao& ligacao)
    : QWidget(janela), janela_(janela), pesquisa_(pesquisa), l_(ligacao)
{
    setObjectName("PaineisManutencao");
    // These statements are what refresh() runs to re-read one row by its key. For a list table
    // MOVIMENTO the first becomes "Select * from MOVIMENTO Where CODIGO = :CODIGO". releLista
    // depends on it, and the items' statement serves the re-read in gravaSubstituicao.
    l_.lista->updateSql().refreshSql = "Select * from " + l_.tabelaLista + " Where CODIGO = :CODIGO";
    l_.itens->updateSql().refreshSql = "Select * from " + l_.tabelaItens + " Where I_VENDAS = :I_VENDAS";
    using namespace kit::ui::layout;

    PainelComentario = painel("PainelComentario", this);
    EditComentario = named<QLineEdit>("EditComentario", PainelComentario);
    // QLineEdit applies this limit to setText as well as to typing, so the box may hold less than
    // the stored comment. The value compared on writing comes from comentarioMostrado_, not from
    // the box.
    EditComentario->setMaxLength(kTamanhoComentario);
    BtConfirmaComentario = named<QPushButton>("BtConfirmaComentario", PainelComentario,
                                              pesquisa == Pesquisa::Chapas ? QStringLiteral("Confirmar")
                                                                           : QStringLiteral("Gravar"));
    BtConfirmaComentario->setToolTip(kMarcarHint);
    BtSairComentario = named<QPushButton>("BtSairComentario", PainelComentario, QStringLiteral("Sair"));
    set(PainelComentario, row({field("Comentário:", EditComentario), BtConfirmaComentario, BtSairComentario}));

    PainelSubstituicao = painel("PainelSubstituicao", this);
    EditCodigoAtual = named<QLineEdit>("EditCodigoAtual", PainelSubstituicao);
    EditDescricaoAtual = named<QLineEdit>("EditDescricaoAtual", PainelSubstituicao);
    // The item replaced is the one chosen in the items grid, as it is.
    EditCodigoAtual->setReadOnly(true);
    EditDescricaoAtual->setReadOnly(true);
    AreaAtual = area("AreaAtual", PainelSubstituicao);
    BtPesquisaProduto = named<QPushButton>("BtPesquisaProduto", PainelSubstituicao, QStringLiteral("?"));
    EditCodigoNovo = named<QLineEdit>("EditCodigoNovo", PainelSubstituicao);
    EditCodigoNovo->setMaxLength(10);
    EditDescricaoNova = named<QLineEdit>("EditDescricaoNova", PainelSubstituicao);
    EditDescricaoNova->setMaxLength(kTamanhoDescricaoItem);
    AreaNova = area("AreaNova", PainelSubstituicao);
    BtGravaSubstituicao = named<QPushButton>("BtGravaSubstituicao", PainelSubstituicao, QStringLiteral("Gravar"));
    BtGravaSubstituicao->setToolTip(kMarcarHint);
    BtSairSubstituicao = named<QPushButton>("BtSairSubstituicao", PainelSubstituicao, QStringLiteral("Sair"));
    set(PainelSubstituicao,
        column({grid({{field("Código", EditCodigoAtual), field("Descrição", EditDescricaoAtual),
                       field("Qtde", AreaAtual)},
                      {new QLabel(QStringLiteral("Trocar Por:"), PainelSubstituicao), BtPesquisaProduto}}),
                grid({{field("Código", EditCodigoNovo), field("Descrição", EditDescricaoNova),
                       field("Qtde", AreaNova)}}),
                buttons({BtGravaSubstituicao, BtSairSubstituicao})}));

    PainelOrigem = painel("PainelOrigem", this);
    EditOrigem = named<QLineEdit>("EditOrigem", PainelOrigem);
    EditOrigem->setMaxLength(kTamanhoOrigem);
    BtGravaOrigem = named<QPushButton>("BtGravaOrigem", PainelOrigem, QStringLiteral("Gravar"));
    BtGravaOrigem->setToolTip(kMarcarHint);
    BtSairOrigem = named<QPushButton>("BtSairOrigem", PainelOrigem, QStringLiteral("Sair"));
    set(PainelOrigem, row({field("N. de Origem", EditOrigem), BtGravaOrigem, BtSairOrigem}));

    auto* todos = new QHBoxLayout(this);
    todos->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 1, 2, 1 only count among visible panels; a hidden one takes no room, so
    // a panel shown alone gets the full width.
    todos->addWidget(PainelComentario, 1);
    todos->addWidget(PainelSubstituicao, 2);
    todos->addWidget(PainelOrigem, 1);

    kit::ui::onClick(BtConfirmaComentario, this, &PaineisManutencao::confirmaComentario);
    kit::ui::onClick(BtSairComentario, this, [this] { PainelComentario->setVisible(false); });
    kit::ui::onClick(BtPesquisaProduto, this, &PaineisManutencao::pesquisaProduto);
    kit::ui::onClick(BtGravaSubstituicao, this, &PaineisManutencao::gravaSubstituicao);
    kit::ui::onClick(BtSairSubstituicao, this, &PaineisManutencao::fechaSubstituicao);
    kit::ui::onClick(BtGravaOrigem, this, &PaineisManutencao::gravaOrigem);
    kit::ui::onClick(BtSairOrigem, this, [this] { PainelOrigem->setVisible(false); });
}

// Must be true before documento() or another read of the list's current row; it covers both a
// closed query and one without rows.
bool PaineisManutencao::temDocumento()
{
    return l_.lista->active() && !l_.lista->isEmpty();
}

int PaineisManutencao::documento() { return l_.lista->fieldByName("CODIGO").asInt(); }

// The result is true only when gravaOuRele returned true. `ok` starts false and is assigned after
// that call returns, so an exception on the way leaves it false. The final re-read has a guard of
// its own and runs whatever the outcome, without altering the result. Callers use the result to
// decide whether to refill their boxes.
template <class F>
bool PaineisManutencao::grava(std::initializer_list<QWidget*> controles, F acao, const std::function<void()>& rele)
{
    bool ok = false;
    kit::ui::guard(
        [&] {
            ok = data::gravaOuRele(
                [&] {
                    // conclui is reached only if `acao` returned normally; an exception thrown
                    // inside it skips that step.
                    data::Operacao op(*l_.transacao, controles, data::kErroGravacao);
                    acao(op.transacao());
                    op.conclui();
                },
                [&] {
                    // The list row is re-read first because `rele` fills the panel from that row;
                    // the other way round it would show the old values again.
                    releLista();
                    if (rele) rele();
                });
        },
        janela_);
    // What was written (or what another workstation wrote meanwhile) shows.
    kit::ui::guard([this] { releLista(); }, janela_);
    return ok;
}

void PaineisManutencao::releLista()
{
    if (temDocumento()) l_.lista->refresh();
}

QVariantMap PaineisManutencao::linhaDaLista()
{
    return data::linhaDe(*l_.lista, {"OP", "COMENTARIO", "ORC_ORIGEM"});
}

void PaineisManutencao::mostraDocumento()
{
    // Forgetting the old comment first keeps an empty list from leaving a previous document's
    // comment behind as the one displayed.
    comentarioMostrado_.clear();
    if (!temDocumento()) {
        EditComentario->clear();
        return;
    }
    // The box is filled from this same map, so after the user types, the map still holds the
    // comment as it was before the edit.
    comentarioMostrado_ = data::linhaDe(*l_.lista, {"CODIGO", "COMENTARIO"});
    EditComentario->setText(comentarioMostrado_.value("COMENTARIO").toString());
}

// If the box was filled for document 12 and the cursor is now on 15, the result carries a null
// COMENTARIO instead of 12's text. A cleared map reads as CODIGO 0 and so fails the match for any
// other code.
QVariantMap PaineisManutencao::comentarioMostrado(int codigo)
{
    // A box never filled with this document's comment showed it none.
    if (comentarioMostrado_.value("CODIGO").toInt() != codigo) return {{"COMENTARIO", QVariant()}};
    return {{"COMENTARIO", comentarioMostrado_.value("COMENTARIO")}};
}

bool PaineisManutencao::podeDescartar()
{
    // In the product search the lost mark and the comment are every user's.
    if (pesquisa_ == Pesquisa::Produtos || data::sessao().usuario.master) return true;
    kit::ui::prompts().message(kNaoAutorizado);
    return false;
}

void PaineisManutencao::alternaPerdido()
{
    // The right is tested before the document, so an unauthorised user gets the message even when
    // the list is empty.
    if (!podeDescartar() || !temDocumento()) return;
    const int codigo = documento();
    // The mark the list shows is the one turned over.
    const QVariantMap mostrado = data::linhaDe(*l_.lista, {"OP"});
    grava({}, [&](kit::db::Transaction& tr) { orders::alternaPerdido(tr, codigo, mostrado); });
}

// With comTexto false the box keeps whatever it held, normally the comment put there when the row
// was chosen, or text typed since.
void PaineisManutencao::mostraComentario(bool comTexto)
{
    if (!podeDescartar()) return;
    if (comTexto) mostraDocumento();
    PainelComentario->setVisible(true);
    EditComentario->setFocus();
}

// Stricter than podeDescartar, which lets everyone through in the product search: here a master
// user is required in either search.
void PaineisManutencao::descarte()
{
    if (!data::sessao().usuario.master) {
        kit::ui::prompts().message(kNaoAutorizado);
        return;
    }
    mostraComentario(true);
}

// In the product search this saves the comment straight away. In the slab search it asks first,
// re-reads the row, and the current OP decides the path: blank marks the document discarded
// together with the comment, anything else asks again and takes the mark off.
void PaineisManutencao::confirmaComentario()
{
    if (!podeDescartar() || !temDocumento()) return;
    // Code and text are taken before anything is re-read, because `rele` refills the box and would
    // replace what the user typed.
    const int codigo = documento();
    const QString texto = EditComentario->text();
    // Typed over the comment the box showed: only that one is replaced.
    QVariantMap mostrado = comentarioMostrado(codigo);
    const auto rele = [this] { mostraDocumento(); };
    if (pesquisa_ == Pesquisa::Produtos) {
        // The box is refilled only after a successful write. After a conflict grava has already
        // run `rele`; after another failure the typed text stays for a new try.
        if (grava({BtConfirmaComentario, BtSairComentario},
                  [&](kit::db::Transaction& tr) { orders::gravaComentario(tr, codigo, texto, mostrado); }, rele))
            mostraDocumento();
        return;
    }
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma o Descarte Destes Materiais?"))) return;
    // The mark as it stands now, not as the list read it: the question
    // below shows it, and the write holds it.
    releLista();
    // Only OP is renewed here. COMENTARIO stays as the box displayed it, so a comment changed
    // elsewhere in the meantime is still noticed.
    mostrado.insert("OP", l_.lista->fieldByName("OP").value());
    // Null, empty or only spaces all count as not discarded.
    if (l_.lista->fieldByName("OP").asString().trimmed().isEmpty()) {
        if (grava({BtConfirmaComentario, BtSairComentario},
                  [&](kit::db::Transaction& tr) { orders::marcaDescarte(tr, codigo, texto, mostrado); }, rele))
            mostraDocumento();
        return;
    }
    if (!kit::ui::prompts().confirm(QStringLiteral("Material Descartado, Confirma o Retorno?"))) return;
    grava({BtConfirmaComentario, BtSairComentario},
          [&](kit::db::Transaction& tr) { orders::retornaDescarte(tr, codigo, mostrado); }, rele);
    // Restoring does not use the typed text, so the box goes back to the stored comment whether or
    // not the write succeeded.
    mostraDocumento();
}

void PaineisManutencao::abreSubstituicao()
{
    if (!data::sessao().usuario.master) {
        kit::ui::prompts().message(QStringLiteral("Lançamento não autorizado..."));
        return;
    }
    if (!temDocumento() || !l_.itens->active() || l_.itens->isEmpty()) return;
    // With both grids disabled the user cannot move to another document or item while the panel is
    // open; fechaSubstituicao enables them again.
    l_.gradeDocumentos->setEnabled(false);
    l_.gradeItens->setEnabled(false);
    // This key ties the panel to one item. Zero means no substitution is in progress, and
    // gravaSubstituicao then does nothing.
    itemSubstituido_ = l_.itens->fieldByName("I_VENDAS").asInt();
    mostraItemSubstituido();
    const double m2 = l_.itens->fieldByName("QTDE_M2").asDouble();
    AreaAtual->setValue(m2);
    // Both boxes show the same quantity: an item of 3.50 reads 3.50 on each side. It is for
    // display only and is not part of the Substituicao that gets written.
    AreaNova->setValue(m2);
    EditCodigoNovo->clear();
    EditDescricaoNova->clear();
    PainelSubstituicao->setVisible(true);
    EditCodigoNovo->setFocus();
}

// The map that fills the boxes is also the one sent with the write, so what is compared is exactly
// what the user saw.
void PaineisManutencao::mostraItemSubstituido()
{
    itemMostrado_ = data::linhaDe(*l_.itens, {"COD_PRODUTO", "DESCRICAO"});
    EditCodigoAtual->setText(itemMostrado_.value("COD_PRODUTO").toString());
    EditDescricaoAtual->setText(itemMostrado_.value("DESCRICAO").toString());
}

void PaineisManutencao::pesquisaProduto()
{
    kit::ui::runModal<TF_Pesqprod1>(janela_, F_Pesqprod1, [this](const QString& codigo, const QString& descricao) {
        EditCodigoNovo->setText(codigo);
        EditDescricaoNova->setText(descricao);
    });
}

void PaineisManutencao::gravaSubstituicao()
{
    if (itemSubstituido_ == 0) return;
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma esta alteração?"))) return;
    const Substituicao s{itemSubstituido_, EditCodigoNovo->text(), EditDescricaoNova->text(), itemMostrado_};
    // The item as stored now, shown as what a next "Gravar" replaces.
    const auto releItem = [this] {
        if (!l_.itens->active() || l_.itens->isEmpty()) return;
        l_.itens->refresh();
        // After the refresh the row may be gone or the cursor on another item, so the panel is
        // refilled only if the key still matches the item being replaced.
        if (!l_.itens->isEmpty() && l_.itens->fieldByName("I_VENDAS").asInt() == itemSubstituido_)
            mostraItemSubstituido();
    };
    // grava itself re-reads only the document row, so the item needs its own re-read: through
    // grava on a conflict, and here after success. The panel stays open, and a second save
    // compares with the new material.
    if (grava({BtGravaSubstituicao, BtSairSubstituicao},
              [&](kit::db::Transaction& tr) { orders::substituiMaterial(tr, s); }, releItem))
        kit::ui::guard(releItem, janela_);
}

void PaineisManutencao::fechaSubstituicao()
{
    l_.gradeDocumentos->setEnabled(true);
    l_.gradeItens->setEnabled(true);
    PainelSubstituicao->setVisible(false);
    itemSubstituido_ = 0;
}

void PaineisManutencao::mostraOrigem()
{
    PainelOrigem->setVisible(true);
    EditOrigem->setFocus();
}

// The origin box is never filled from the row, so no `rele` is passed: the list re-read inside
// grava is enough. The values to compare are taken from the list at the moment of the click.
void PaineisManutencao::gravaOrigem()
{
    if (!temDocumento()) return;
    const int codigo = documento();
    const QString texto = EditOrigem->text();
    const QVariantMap mostrado = linhaDaLista();
    grava({BtGravaOrigem, BtSairOrigem},
          [&](kit::db::Transaction& tr) { orders::gravaOrigem(tr, codigo, texto, mostrado); });
}

void PaineisManutencao::acompanhamento()
{
    if (!temDocumento()) return;
    kit::ui::runModal<TF_Acompanhamento>(janela_, F_Acompanhamento, documento());
}

}  // namespace orders
