// The base of the two installation windows, scheduling (TF_Agencol) and
// entries (TF_Lancol): an order found by its number ("Nº DO PEDIDO", Edit1),
// its labour items (DBGrid1), and the installers (DBGrid2) found by the
// name typed in Edit2, all read through the window's own transaction, which
// rolls back whatever is left open when the window closes.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <vector>

namespace kit::ui {
class DataSource;
class DBGrid;
struct GridColumn;
}  // namespace kit::ui

namespace colocacao {

class JanelaColocacao : public kit::ui::Form {
    Q_OBJECT
public:
    // The installers whose name holds the text typed; none found is said.
    void Edit2Change();
    void BitBtn4Click();   // "&Sair"

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;   // the order's header
    kit::db::Query Qy_Itens;       // its labour items
    kit::db::Query Qy_Terc;        // the installers

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1 = nullptr;           // "Nº DO PEDIDO"
    kit::ui::DBGrid* DBGrid1 = nullptr;   // the items
    QLineEdit* Edit2 = nullptr;           // the installers' search
    kit::ui::DBGrid* DBGrid2 = nullptr;   // the installers

protected:
    JanelaColocacao(QWidget* owner, const QString& legenda);

    // "Nº DO PEDIDO" (its label handed back) and Edit1.
    QLabel* montaPedido();
    // The items' grid (read-only, whole rows) with `colunas`.
    void montaItens(std::vector<kit::ui::GridColumn> colunas);
    // The search's label (`nomeRotulo`, `rotulo`, handed back), Edit2 and
    // the installers' grid.
    QLabel* montaColocadores(const char* nomeRotulo, const char* rotulo);

    void FormShow() override;    // the installers read again; the cursor in Edit1
    void FormClose() override;   // the queries closed, the transaction rolled back

private:
    kit::ui::DataSource* Ds_Itens = nullptr;
    kit::ui::DataSource* Ds_Terc = nullptr;
};

}  // namespace colocacao
