// The base of the two deletion windows (quotes and orders, delivery orders):
// the "Localizar por...:" rows with a choice of three kinds, the list, the
// items of its current row, and "Excluir" and "Sair". "Excluir" asks, then
// deletes the row under the cursor with all that hangs on it in one unit of
// the window's transaction, and lists again with the neighbouring row
// current (also when the deletion is refused, so that the list stays open).
// A row changed at another workstation since it was listed is not deleted:
// the user is told, and the list shows it as it is now.
#pragma once

#include "orders/Exclusao.h"
#include "orders/JanelaPesquisa.h"

#include <functional>

namespace orders {

class JanelaExclusao : public JanelaPesquisa {
    Q_OBJECT
public:
    // How a window deletes the row of code `codigo`, shown as `mostrado`, in
    // the caller's transaction (the list still on that row).
    using Exclui = std::function<void(kit::db::Transaction& tr, int codigo, const DocumentoMostrado& mostrado)>;

    void Edit1Change() override;     // the rows of the kind chosen by client
    void Edit2Change() override;     // by number (the code)
    void MaskEdit2Exit() override;   // by period
    void bt_excluiClick();           // "Excluir"

    QRadioButton* RadioButton4 = nullptr;   // the three kinds
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QPushButton* bt_exclui = nullptr;   // "Excluir"
    QPushButton* bt_sair = nullptr;     // "Sair"

protected:
    // `pergunta`: the confirmation asked before deleting.
    JanelaExclusao(QWidget* owner, const char* nome, const QString& legenda, const QString& pergunta, Exclui exclui);

    // The window, once its queries are bound: the search rows with the kinds
    // `escolha`, the list with `colunas` (in alternate colours when
    // `alternadas`), the items and the buttons.
    void monta(const QStringList& escolha, std::vector<kit::ui::GridColumn> colunas, bool alternadas);

    // The filter of the kind chosen.
    virtual QString condicao() const = 0;
    // The rows of the kind chosen, in code order, the last one current (the
    // newest page first: see abrePelaPaginaMaisNova()).
    void listaEscolha();

    void FormShow() override;   // centred; the rows of the first kind

    // The row under the cursor as the window shows it: the list's row and
    // the items its grid shows, each with every column read (a window adds
    // what else it read of the row).
    virtual DocumentoMostrado mostrado();

private:
    QString pergunta_;
    Exclui exclui_;
};

}  // namespace orders
