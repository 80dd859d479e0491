// "Consulta de Vendas": picks the order an occurrence bulletin is about.
// Lists the orders (never quotes), the newest page first, narrowed by a part
// of the client's name, with the items of the current one; however it
// closes, it hands the order it stands on back to the window that opened it,
// through DestinoDaVenda (an empty list hands back order 0 and empty client
// data).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

#include <QDate>
#include <optional>
#include <QString>

namespace orders {

struct VendaEscolhida {
    int pedido = 0;
    QDate data;             // today
    QString codcli, cliente;
    // The client's address composed from the registry; none when the order's
    // client is not registered (the window keeps what it had).
    std::optional<QString> endereco;
    QString vendedor;
};

// What a window that opens the lookup implements to receive the order.
class DestinoDaVenda {
public:
    virtual ~DestinoDaVenda() = default;
    virtual void recebeVenda(const VendaEscolhida& venda) = 0;
};

}  // namespace orders

class TF_Consvenda : public kit::ui::Form {
    Q_OBJECT
public:
    // `owner` receives the order when it implements orders::DestinoDaVenda.
    explicit TF_Consvenda(QWidget* owner = nullptr);
    ~TF_Consvenda() override;

    void Edit1Change();        // "Cliente:"
    void abreItens();          // the items of the current order

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;
    kit::db::Query Qy_Itens;

    QLineEdit* Edit1;          // "Cliente:"
    QLineEdit* Edit2;          // "Numero:", disabled
    kit::ui::DBGrid* DBGrid1;  // the orders
    kit::ui::DBGrid* DBGrid2;  // the items of the current order

protected:
    void FormShow() override;
    void FormClose() override;

private:
    kit::ui::DataSource* Ds_Movimento;
    kit::ui::DataSource* Ds_Itens;
    orders::DestinoDaVenda* destino_;
    // The orders open on their newest page; the older ones are read once
    // the top of the list is reached.
    orders::ListaRecente pedidos_{Qy_Movimento, this};
};

extern TF_Consvenda* F_Consvenda;
