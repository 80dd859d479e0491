// The document maintenance of the two order searches, as panels and
// handlers both windows share: the lost toggle, the comment (a discard or
// restore in the slab search, a plain note in the other), the origin number,
// the follow-up notes and the substitution of an item's material. Each
// action works on the document under the list's cursor (and the item under
// the items' cursor), writes through orders/Manutencao.h in the search's
// own transaction, commits at once and re-reads the row it changed; the
// search's list and cursor stay where they were. Each writes over what the
// search showed only: a document or item changed or deleted meanwhile at
// another workstation is told and shown read again, nothing written.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace orders {

class PaineisManutencao : public QWidget {
    Q_OBJECT
public:
    enum class Pesquisa {
        Chapas,     // the comment panel discards or restores the document
        Produtos,   // the comment panel saves the comment
    };
    struct Ligacao {
        kit::db::Transaction* transacao;   // the search's own
        kit::db::Query* lista;             // the documents (field CODIGO)
        QString tabelaLista;               // the table the list reads, for re-reading a row
        kit::db::Query* itens;             // the items of the document under the cursor (field I_VENDAS)
        QString tabelaItens;
        QWidget* gradeDocumentos;
        QWidget* gradeItens;
    };

    PaineisManutencao(QWidget* janela, Pesquisa pesquisa, const Ligacao& ligacao);

    // --- Actions ----------------------------------------------------------------
    // In the slab search the lost toggle and the comment panel's confirm
    // both mark the document discarded (or take the mark off), so each of
    // them, and the panel itself, is for master users only, as "Descarte":
    // anyone else gets "Usuário Não Autorizado" and nothing is written. In
    // the product search they are every user's.
    void alternaPerdido();                  // the lost toggle
    void mostraComentario(bool comTexto);   // the comment panel; with the document's comment in its box
    void descarte();                        // the "Descarte" button: master users only
    void confirmaComentario();              // the comment panel's confirm button
    void abreSubstituicao();                // "Alterar Pedido": master users only
    void pesquisaProduto();                 // "?" of the substitution panel
    void gravaSubstituicao();
    void fechaSubstituicao();
    void mostraOrigem();
    void gravaOrigem();
    void acompanhamento();
    // A row chosen in the list: its comment into the comment box.
    void mostraDocumento();

    // --- Panels -------------------------------------------------------------------
    QFrame* PainelComentario;
    QLineEdit* EditComentario;
    QPushButton* BtConfirmaComentario;   // "Confirmar" (slabs) / "Gravar" (products)
    QPushButton* BtSairComentario;

    QFrame* PainelSubstituicao;
    QLineEdit* EditCodigoAtual;
    QLineEdit* EditDescricaoAtual;
    kit::ui::NumericEdit* AreaAtual;
    QPushButton* BtPesquisaProduto;      // "?"
    QLineEdit* EditCodigoNovo;
    QLineEdit* EditDescricaoNova;
    kit::ui::NumericEdit* AreaNova;
    QPushButton* BtGravaSubstituicao;
    QPushButton* BtSairSubstituicao;

    QFrame* PainelOrigem;
    QLineEdit* EditOrigem;
    QPushButton* BtGravaOrigem;
    QPushButton* BtSairOrigem;

private:
    // True for a master user or in the product search; otherwise tells
    // "Usuário Não Autorizado".
    bool podeDescartar();
    bool temDocumento();
    int documento();
    // Commits `acao` in the search's transaction and re-reads the changed
    // row. When another workstation changed or deleted what `acao` alters
    // since the search showed it, nothing was written: `rele` shows it read
    // again and the user is told.
    template <class F>
    bool grava(std::initializer_list<QWidget*> controles, F acao, const std::function<void()>& rele = {});
    void releLista();
    // The header's columns of the document under the list's cursor as the
    // list read them.
    QVariantMap linhaDaLista();
    // The comment as the comment box showed it for document `codigo`: none
    // when the box showed another document's.
    QVariantMap comentarioMostrado(int codigo);
    void mostraItemSubstituido();

    QWidget* janela_;
    Pesquisa pesquisa_;
    Ligacao l_;
    int itemSubstituido_ = 0;
    QVariantMap itemMostrado_;         // the replaced item's material as the panel shows it
    QVariantMap comentarioMostrado_;   // CODIGO and COMENTARIO the comment box was filled with
};

}  // namespace orders
