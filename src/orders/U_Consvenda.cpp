/*
 * Lists the sales in a read-only grid and returns the one the cursor stands on to the window that
 * opened the form. Showing the form opens the list, a change in the client field opens it again
 * with a name filter, and a cursor move in the list reads the items of the row reached. The
 * hand-over happens in FormClose, so it has to read the current row before the queries are closed
 * and the transaction is ended.
 */
#include "orders/U_Consvenda.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "orders/FiltrosPesquisa.h"

#include <QLabel>
#include <QLineEdit>

using kit::ui::named;

TF_Consvenda* F_Consvenda = nullptr;

// destino_ is null when the owner is absent or does not implement orders::DestinoDaVenda;
// FormClose then skips the hand-over and only closes the queries.
TF_Consvenda::TF_Consvenda(QWidget* owner) : kit::ui::Form(owner), destino_(dynamic_cast<orders::DestinoDaVenda*>(owner))
{
    setCaption(QStringLiteral("Consulta de Vendas"));
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {}, data::Acesso::Leitura);
    data::somenteLeitura(IBTransaction1, {&Qy_Movimento, &Qy_Itens});
    Qy_Itens.setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :N Order By I_VENDAS"));

    auto* l1 = named<QLabel>("Label1", this, "Cliente:");
    Edit1 = named<QLineEdit>("Edit1", this);
    auto* l2 = named<QLabel>("Label2", this, "Numero:");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setEnabled(false);
    Ds_Movimento = new kit::ui::DataSource(this, &Qy_Movimento);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Movimento);
    DBGrid1->setColumns({{"CODIGO", "NUMERO"}, {"TIPO"}, {"NOMCLI", "CLIENTE"}, {"DATA"}, {"VENDEDOR"}, {"VALOR"},
                         {"REP_COM"}, {"ARQUITETO"}, {"TIPO_ATEND"}, {"ENTREGA"}, {"OBS"}, {"DESCONTO"}, {"MAODEOBRA"},
                         {"COMISSAO_ARQ"}, {"COMISSAO_VEN"}, {"DATA_PGTO"}});
    Ds_Itens = new kit::ui::DataSource(this, &Qy_Itens);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    DBGrid2->setReadOnly(true);
    DBGrid2->setDataSource(Ds_Itens);
    DBGrid2->setColumns({{"N_VENDAS", "NUMERO"}, {"TIPO"}, {"COD_PRODUTO"}, {"DESCRICAO"}, {"N_FABRICANTE"}, {"MARCA"},
                         {"QTDE"}, {"QTDE_M2"}, {"DATA"}, {"UM"}, {"VENDEDOR"}, {"ICMS"}, {"TOTAL_ICMS"}});
    // Closing is what picks the row, so a double-click needs no selection code of its own.
    DBGrid1->onDblClick = [this] { close(); };
    DBGrid2->onDblClick = [this] { close(); };
    // The items follow the order the grid stands on.
    connect(DBGrid1->gridModel(), &kit::ui::DBGridModel::cursorMoved, this, [this] { abreItens(); });

    using namespace kit::ui::layout;
    set(this, column({row({field(l1, Edit1), field(l2, Edit2)}), grow(DBGrid1, 2), grow(DBGrid2, 1)}));
    resize(800, 520);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    pedidos_.vigia(DBGrid1);
}

TF_Consvenda::~TF_Consvenda() = default;

void TF_Consvenda::FormShow()
{
    pedidos_.abre(QStringLiteral("Movimento"), {QStringLiteral("Tipo = '2'")}, QStringLiteral("Codigo"), {}, true, true);
    abreItens();
    Edit1->setFocus();
}

void TF_Consvenda::Edit1Change()
{
    // The typed text is put in capitals because the column is compared through UPPER: typing
    // "silva" finds "Silva" as well as "SILVA".
    pedidos_.abre(QStringLiteral("Movimento"), {QStringLiteral("TIPO = '2'"), QStringLiteral("UPPER(NOMCLI) LIKE :N")},
                  QStringLiteral("Codigo"), orders::contendo(Edit1->text().toUpper()), false);
    abreItens();
}

void TF_Consvenda::abreItens()
{
    if (!Qy_Movimento.active()) return;
    // The query is closed and opened again because a new value of N takes effect only when it runs
    // again.
    Qy_Itens.close();
    // An empty list has no CODIGO to read, so 0 is bound in its place.
    Qy_Itens.setParam("N", Qy_Movimento.isEmpty() ? 0 : Qy_Movimento.fieldByName("CODIGO").asInteger());
    Qy_Itens.open();
}

void TF_Consvenda::FormClose()
{
    if (destino_ && Qy_Movimento.active()) {
        orders::VendaEscolhida v;
        const bool vazio = Qy_Movimento.isEmpty();
        v.pedido = vazio ? 0 : Qy_Movimento.fieldByName("CODIGO").asInt();
        v.data = kit::ui::today();
        if (!vazio) {
            v.codcli = Qy_Movimento.fieldByName("CODCLI").asString();
            v.cliente = Qy_Movimento.fieldByName("NOMCLI").asString();
            v.vendedor = Qy_Movimento.fieldByName("VENDEDOR").asString();
            bool numero = false;
            // The order holds the client code as text, while the registry is searched by number: "
            // 123 " becomes 123. A code that is not a number leaves numero false, the query is
            // never opened and endereco stays unset.
            const int cli = v.codcli.trimmed().toInt(&numero);
            kit::db::Query c(&DM->IBDatabase1, &IBTransaction1);
            c.setSql(QStringLiteral("Select CLI_ENDERECO, CLI_BAIRRO, CLI_CIDADE, CLI_UF from Clientes Where CLI_NUMERO = :N"));
            c.setParam("N", cli);
            if (numero) c.open();
            // numero is tested first so that eof() is not asked of a query that was never opened.
            // The parts join as "street - district - city-UF".
            if (numero && !c.eof())
                v.endereco = c.fieldByName("CLI_ENDERECO").asString() + " - " + c.fieldByName("CLI_BAIRRO").asString() +
                             " - " + c.fieldByName("CLI_CIDADE").asString() + "-" + c.fieldByName("CLI_UF").asString();
        }
        destino_->recebeVenda(v);
    }
    Qy_Itens.close();
    Qy_Movimento.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}
