/*
 * Searches the products by code, description or manufacturer's code, returns the chosen one to the
 * window that asked, and lets a master password open a panel where the price can be changed.
 * FormShow recounts the balances and then opens the lists; typing in a filter field opens the
 * product list again. The cost panel belongs to the product in custoDe_, which can differ from the
 * one under the cursor, so the typed price is saved before the list, the cursor or the panel
 * changes. movendo_ silences the scroll event while the code itself moves the cursor.
 */
#include "orders/U_Pespro.h"

#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "orders/PesquisaProdutos.h"
#include "sales/Liberacoes.h"
#include "sales/RecebedorProduto.h"

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::named;

TF_Pespro* F_Pespro = nullptr;

namespace {

// A product without balance is drawn on yellow in black, but for its price;
// the selected row keeps the selection's colours.
class CoresDoSaldo : public QStyledItemDelegate {
public:
    CoresDoSaldo(TF_Pespro* janela, QObject* parent) : QStyledItemDelegate(parent), janela_(janela) {}

protected:
    // The base fills in the option first, since it would overwrite colours set earlier. The price
    // column is recognised by its field name, not its position, so it stays exempt if the columns
    // are reordered.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (o->state & QStyle::State_Selected) return;
        if (janela_->DBGrid1->gridModel()->fieldAt(i.column()) == QLatin1String("VL_VENDA")) return;
        if (!janela_->semSaldo(i.row())) return;
        o->backgroundBrush = QColor(Qt::yellow);
        o->palette.setColor(QPalette::Text, Qt::black);
    }

private:
    TF_Pespro* janela_;
};

// Positions count from 1: position 2 of "ABC" gives "B". Past the end the result is empty, so
// comparing it with a letter is simply false.
QString caractere(const QString& s, int posicao) { return s.mid(posicao - 1, 1); }

}  // namespace

TF_Pespro::TF_Pespro(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Pespro");
    setCaption("Pesquisa de Produtos e Serviços");
    data::liga(IBTransaction1, EndAction::Rollback, {&Qy_Produtos, &Qy_Servico, &Qy_Pedidos});
    for (Query* q : {&Qy_Produtos, &Qy_Servico, &Qy_Pedidos}) q->setReadOnly(true);
    // The row a price was saved for is read again, so the list shows it.
    kit::db::UpdateSql u;
    u.refreshSql = "select * from PRODUTOS where CODIGO = :CODIGO";
    Qy_Produtos.setUpdateSql(u);
    // The handler can throw when a typed price is refused; the guard deals with that here instead
    // of letting it pass through the query that raised the event.
    Qy_Produtos.afterScroll = [this](Query&) { kit::ui::guard([this] { Qy_ProdutosAfterScroll(); }, this); };

    auto* root = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    topo->addWidget(new QLabel("Produtos:", this), 0, 0);
    topo->addWidget(new QLabel("Cód. Prod.", this), 1, 0);
    Edit1 = named<QLineEdit>("Edit1", this);
    topo->addWidget(Edit1, 1, 1);
    topo->addWidget(new QLabel("Descrição:", this), 1, 2);
    Edit2 = named<QLineEdit>("Edit2", this);
    topo->addWidget(Edit2, 1, 3);
    topo->addWidget(new QLabel("Cód. Fab.:", this), 1, 4);
    Edit3 = named<QLineEdit>("Edit3", this);
    topo->addWidget(Edit3, 1, 5);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Produtos);
    DataSource2 = new kit::ui::DataSource(this, &Qy_Pedidos);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    kit::ui::GridColumn venda("VL_VENDA", "VL. VENDA", 90);
    venda.displayFormat = "#########,0.00";
    DBGrid1->setColumns({{"CODIGO", "CÓD.", 60},
                         {"DESCRICAO", "DESCRIÇÃO", 320},
                         {"SALDO_M2", "SALDO", 70},
                         venda,
                         {"UN", "UN", 40},
                         {"C_FABRICANTE", "COD. FABRIC.", 100}});
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setItemDelegate(new CoresDoSaldo(this, DBGrid1));
    QPalette selecao = DBGrid1->palette();
    selecao.setColor(QPalette::Highlight, QColor(0, 128, 255));
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    DBGrid1->setPalette(selecao);
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }, this); };
    root->addWidget(DBGrid1, 1);

    // The orders of a product.
    PanelPedidos = named<QFrame>("PanelPedidos", this);
    PanelPedidos->setFrameShape(QFrame::Panel);
    auto* pedidos = new QVBoxLayout(PanelPedidos);
    BitBtnPedidos = named<QPushButton>("BitBtnPedidos", PanelPedidos, QStringLiteral("X"));
    pedidos->addWidget(BitBtnPedidos, 0, Qt::AlignRight);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", PanelPedidos);
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{"N_VENDAS", "Pedido", 60},
                         {"DATA", "Data", 90},
                         {"COD_PRODUTO", "Cod. Prod.", 70},
                         {"DESCRICAO", "Descrição", 260},
                         {"AMBIENTE", "Ambiente", 120},
                         {"QTDE", "Qtde", 60},
                         {"QTDE_M2", "Qtde M2", 70}});
    DBGrid2->setDataSource(DataSource2);
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { FechaPedidosClick(); }, this); };
    pedidos->addWidget(DBGrid2);
    PanelPedidos->setVisible(false);
    root->addWidget(PanelPedidos, 1);

    // The password that releases the cost panel.
    PanelSenha = named<QFrame>("PanelSenha", this);
    PanelSenha->setFrameShape(QFrame::Panel);
    auto* senha = new QHBoxLayout(PanelSenha);
    senha->addWidget(new QLabel("Senha:", PanelSenha));
    EditSenha = named<QLineEdit>("EditSenha", PanelSenha);
    EditSenha->setEchoMode(QLineEdit::Password);
    senha->addWidget(EditSenha);
    PanelSenha->setVisible(false);
    root->addWidget(PanelSenha);

    // The cost composition.
    PanelCusto = named<QFrame>("PanelCusto", this);
    PanelCusto->setFrameShape(QFrame::Panel);
    auto* custo = new QGridLayout(PanelCusto);
    // Builds one row of the panel: the caption in column 0, an optional widget in column 1 and the
    // value label, which it returns, in column 2.
    auto rotulo = [&](const char* texto, const char* nome, int linha, QLabel* antes = nullptr) {
        custo->addWidget(new QLabel(QString::fromUtf8(texto), PanelCusto), linha, 0);
        if (antes) custo->addWidget(antes, linha, 1);
        auto* l = named<QLabel>(nome, PanelCusto);
        custo->addWidget(l, linha, 2);
        return l;
    };
    // Has to exist before the next line, which places it in the row of the unit cost.
    LabelMoeda = named<QLabel>("LabelMoeda", PanelCusto);
    LabelCusto = rotulo("Custo Unitário do Produto", "LabelCusto", 0, LabelMoeda);
    LabelFrete = rotulo("Frete(R$)", "LabelFrete", 1);
    LabelPerda = rotulo("Perdas (%)", "LabelPerda", 2);
    LabelGanho = rotulo("Ganho (Margem %)", "LabelGanho", 3);
    LabelComissao = rotulo("Comis. Vendedor(%)", "LabelComissao", 4);
    LabelDesconto = rotulo("Desconto (%)", "LabelDesconto", 5);
    custo->addWidget(new QLabel("Preço venda:", PanelCusto), 6, 0);
    RealEditVenda = named<kit::ui::NumericEdit>("RealEditVenda", PanelCusto);
    RealEditVenda->setDecimals(2);
    custo->addWidget(RealEditVenda, 6, 2);
    custo->addWidget(new QLabel("Ganho Liquido:", PanelCusto), 7, 0);
    RealEditGanho = named<kit::ui::NumericEdit>("RealEditGanho", PanelCusto);
    RealEditGanho->setDecimals(2);
    custo->addWidget(RealEditGanho, 7, 2);
    BitBtnCusto = named<QPushButton>("BitBtnCusto", PanelCusto, QStringLiteral("X"));
    custo->addWidget(BitBtnCusto, 0, 3);
    // The hidden state is more than appearance: gravaCusto and Qy_ProdutosAfterScroll take a
    // hidden panel to mean that there is no price to save or show.
    PanelCusto->setVisible(false);
    root->addWidget(PanelCusto);

    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    BitBtn1 = named<QPushButton>("BitBtn1", this, QStringLiteral("Retorna"));
    // Enter moves between the fields in this window, so the button is kept from becoming the
    // automatic default that would answer to it.
    BitBtn1->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);

    PopupMenu1 = named<QMenu>("PopupMenu1", this);
    ComposicaodeCusto1 = PopupMenu1->addAction(QStringLiteral("Composição de Custo"));
    ComposicaodeCusto1->setObjectName("ComposicaodeCusto1");
    RelacaodePedidos1 = PopupMenu1->addAction(QStringLiteral("Relação de Pedidos Deste Proutos"));
    RelacaodePedidos1->setObjectName("RelacaodePedidos1");
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the form's own coordinates, while a popup needs screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { kit::ui::guard([this] { PopupMenu1Popup(); }, this); });

    kit::ui::onClick(BitBtn1, this, [this] { close(); });
    kit::ui::onClick(ComposicaodeCusto1, this, &TF_Pespro::ComposicaodeCusto1Click);
    kit::ui::onClick(RelacaodePedidos1, this, &TF_Pespro::RelacaodePedidos1Click);
    kit::ui::onClick(BitBtnPedidos, this, &TF_Pespro::FechaPedidosClick);
    kit::ui::onClick(BitBtnCusto, this, &TF_Pespro::FechaCustoClick);
    kit::ui::onExit(Edit1, this, &TF_Pespro::Edit1Exit);
    kit::ui::onChange(Edit2, this, &TF_Pespro::Edit2Change);
    kit::ui::onChange(Edit3, this, &TF_Pespro::Edit3Change);
    kit::ui::onExit(EditSenha, this, &TF_Pespro::EditSenhaExit);
    kit::ui::onExit(DBGrid1, this, [this] { Edit2->setFocus(); });
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_Pespro::~TF_Pespro()
{
    // The data sources are children of the form and outlive its query members during destruction,
    // so they let go of the queries first.
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Pespro == this) F_Pespro = nullptr;
}

namespace {

// CONTROLE is a row of one-character switches read by position: the first flag is true when its
// 11th character is "V", and a shorter text gives false. The second flag is the user's right 131.
// Both are read again at each call.
orders::TabelaDePrecos tabela(kit::db::Transaction& tr)
{
    const QString controle = data::primeiraColuna(tr, "select CONTROLE from PARAM", {}).value(0);
    return {caractere(controle, 11) == QLatin1String("V"), rights::PosicaoLiberada(131)};
}

}  // namespace

void TF_Pespro::FormShow()
{
    centerOnScreen();
    // The balances first: the list shows the free slabs as they are now.
    kit::ui::guard(
        [this] {
            // The recount is concluded before any list is opened. It has a guard of its own, so if
            // it fails the lists below are still opened.
            data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
            orders::recontaChapas(IBTransaction1);
            op.conclui();
        },
        this);
    const orders::TabelaDePrecos t = tabela(IBTransaction1);
    Qy_Servico.close();
    Qy_Servico.setSql(orders::sqlServicos(t));
    Qy_Servico.open();
    abreProdutos(orders::sqlProdutos(t), {});
    Qy_Produtos.first();
    // Reset at each showing, so a service taken over for an earlier item is not returned with this
    // one.
    servicoDoItem_ = 0;
    // "1" means the window was opened to fill an item, the only origin for which FormClose returns
    // a product; "2" only puts the focus on the description.
    if (OrigemPesqPro == QLatin1String("1")) {
        // The service list is never shown, so no one picks a row of it: the
        // item keeps the service it already has, and one without keeps none
        // (not the list's first row, whose unit and index it never chose).
        if (auto* r = dynamic_cast<sales::RecebedorProduto*>(owner()))
            if (const int s = r->servicoAtual(); s != 0 && Qy_Servico.locate("CODIGO", s)) servicoDoItem_ = s;
        Edit1->setFocus();
    } else if (OrigemPesqPro == QLatin1String("2")) {
        Edit2->setFocus();
    }
    // The code and manufacturer fields are turned off here, which leaves the description as the
    // only search field.
    if (t.especial) {
        Edit1->setEnabled(false);
        Edit3->setEnabled(false);
    }
}

void TF_Pespro::FormClose()
{
    // A price that cannot be saved is told; the window closes all the same.
    kit::ui::guard([this] { gravaCusto(); }, this);
    // Must come before the queries are closed, since it reads the current row. Nothing is returned
    // when ConsultaProdutos is "1", when the list is empty or when the owner is not a
    // RecebedorProduto. The service sent along is 0 when the item has none.
    if (ConsultaProdutos != QLatin1String("1") && OrigemPesqPro == QLatin1String("1") && Qy_Produtos.active() &&
        !Qy_Produtos.isEmpty()) {
        if (auto* r = dynamic_cast<sales::RecebedorProduto*>(owner())) {
            const QString codigo = QString::number(Qy_Produtos.fieldByName("CODIGO").asInt());
            r->recebeProduto(codigo, servicoDoItem_);
        }
    }
    Qy_Pedidos.close();
    Qy_Produtos.close();
    Qy_Servico.close();
    if (IBTransaction1.active()) IBTransaction1.commit();
}

void TF_Pespro::FormKeyDown(QKeyEvent* e)
{
    // Up in the description field goes to the grid, and the key is accepted so that it counts as
    // handled.
    if (e->key() == Qt::Key_Up && focusWidget() == Edit2) {
        DBGrid1->setFocus();
        e->accept();
        return;
    }
    // A filter that found nothing is told when its text is ended with Enter,
    // not at each key: a box shown while typing would take the keys that
    // follow. The field keeps the focus, to be typed again.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (focusWidget() == Edit2 || focusWidget() == Edit3) && Qy_Produtos.active() &&
        Qy_Produtos.isEmpty()) {
        e->accept();
        kit::ui::prompts().message(orders::kNenhumRegistro);
    }
}

// 0 stands for no current product, and the callers and custoDe_ use it in that sense.
int TF_Pespro::codigoAtual()
{
    return Qy_Produtos.active() && !Qy_Produtos.isEmpty() ? Qy_Produtos.fieldByName("CODIGO").asInt() : 0;
}

bool TF_Pespro::semSaldo(int linhaDaGrade)
{
    if (!Qy_Produtos.active()) return false;
    const int campo = Qy_Produtos.fieldByName("SALDO_M2").index();
    // Reads the value by row without moving the query's cursor: this is called while the grid
    // paints, and a move would raise scroll events. The grid row is first translated to the
    // dataset's own row.
    const QVariant v = Qy_Produtos.valueAt(DBGrid1->gridModel()->datasetRow(linhaDaGrade), campo);
    // A null balance converts to 0, so it counts as no balance, just like 0 or a negative one; 0.5
    // does not.
    return v.toDouble() <= 0;
}

void TF_Pespro::abreProdutos(const QString& sql, const QString& filtro)
{
    // Closing and opening move the cursor, and the scroll handler must not act on those moves. The
    // flag returns to its former value even if opening throws. Callers that need the panel updated
    // call Qy_ProdutosAfterScroll themselves afterwards.
    QScopedValueRollback<bool> r(movendo_, true);
    Qy_Produtos.close();
    Qy_Produtos.setSql(sql);
    // Not every statement has the parameter, so it is bound only where it occurs. The filter
    // "piso" becomes "%PISO%", and an empty one "%%", which restricts nothing but nulls.
    if (sql.contains(QLatin1String(":N")))
        Qy_Produtos.setParam("N", QLatin1Char('%') + kit::text::upper(filtro) + QLatin1Char('%'));
    Qy_Produtos.open();
}

void TF_Pespro::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) return;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    // Moves the cursor within the list as it stands and does not filter it, so a product left out
    // by the current description filter is not found. Text that is not a number, such as "12a",
    // ends in the same message.
    if (ok && Qy_Produtos.active() && Qy_Produtos.locate("CODIGO", codigo)) return;
    kit::ui::prompts().message(orders::kProdutoNaoEncontrado);
    Edit1->clear();
    Edit1->setFocus();
}

void TF_Pespro::Edit2Change()
{
    // The price is saved while the list still holds its product. If it is refused, the exception
    // leaves here and the list is not opened again for this change.
    gravaCusto();
    abreProdutos(orders::sqlPorDescricao(tabela(IBTransaction1)), Edit2->text());
    // Called by hand because abreProdutos silenced the event; without it an open cost panel would
    // go on showing the former product.
    Qy_ProdutosAfterScroll();
}

void TF_Pespro::Edit3Change()
{
    // Same order as in Edit2Change: save, open the list again, then bring the panel to the new
    // current product.
    gravaCusto();
    abreProdutos(orders::sqlPorFabricante(), Edit3->text());
    Qy_ProdutosAfterScroll();
}

void TF_Pespro::DBGrid1DblClick()
{
    // Closing is the choice itself: FormClose picks up the row under the cursor. With another
    // origin a double-click does nothing.
    if (OrigemPesqPro == QLatin1String("1") || OrigemPesqPro == QLatin1String("2")) close();
}

void TF_Pespro::PopupMenu1Popup()
{
    RelacaodePedidos1->setText("Relação de Pedidos do Produto n. " + QString::number(codigoAtual()));
}

void TF_Pespro::RelacaodePedidos1Click()
{
    Qy_Pedidos.close();
    Qy_Pedidos.setSql(orders::sqlPedidosDoProduto());
    // The code is bound as text here, whereas the searches in the product list use it as a number.
    Qy_Pedidos.setParam("P", QString::number(codigoAtual()));
    Qy_Pedidos.open();
    Qy_Pedidos.last();
    PanelPedidos->setVisible(true);
}

void TF_Pespro::FechaPedidosClick()
{
    Qy_Pedidos.close();
    PanelPedidos->setVisible(false);
}

void TF_Pespro::ComposicaodeCusto1Click()
{
    if (!codigoAtual()) return;
    // The unit cost is labelled in reais when ORIGEM is "1" and in dollars for any other value, an
    // empty one included.
    LabelMoeda->setText(Qy_Produtos.fieldByName("ORIGEM").asString().trimmed() == QLatin1String("1") ? "R$" : "US$");
    PanelSenha->setVisible(true);
    EditSenha->setFocus();
}

void TF_Pespro::EditSenhaExit()
{
    const QString senha = EditSenha->text();
    // The field is emptied and its panel hidden before the password is checked, so both happen
    // whatever the outcome.
    EditSenha->clear();
    PanelSenha->setVisible(false);
    // A wrong password, or one of no master, only leaves the panel hidden.
    if (sales::consultaSenha(IBTransaction1, senha) != sales::Senha::Master) return;
    // The panel may already be open with a price typed in it, which mostraCusto would overwrite.
    // With the panel hidden this call returns at once.
    gravaCusto();
    mostraCusto();
    PanelCusto->setVisible(true);
}

// Ties the panel to the current product and remembers the price and gain as read, the figures
// gravaCusto later compares with. Without a current product the labels are emptied, the fields
// show 0 and custoDe_ becomes 0, so nothing can be saved from that state.
void TF_Pespro::mostraCusto()
{
    custoDe_ = codigoAtual();
    auto numero = [this](const char* campo) { return Qy_Produtos.fieldByName(campo).asDouble(); };
    auto texto = [](double v) { return kit::text::formatFloat("#,##0.00", v); };
    vendaLida_ = custoDe_ ? numero("VL_VENDA") : 0;
    ganhoLido_ = custoDe_ ? numero("GANHO_LIQ") : 0;
    LabelCusto->setText(custoDe_ ? texto(numero("CUSTO")) : QString());
    LabelFrete->setText(custoDe_ ? texto(numero("FRETE")) : QString());
    LabelPerda->setText(custoDe_ ? texto(numero("PERDA")) : QString());
    LabelGanho->setText(custoDe_ ? texto(numero("GANHO")) : QString());
    LabelComissao->setText(custoDe_ ? texto(numero("COMISSAO1")) : QString());
    LabelDesconto->setText(custoDe_ ? texto(numero("AD_DESCONTO")) : QString());
    RealEditVenda->setValue(vendaLida_);
    RealEditGanho->setValue(ganhoLido_);
}

void TF_Pespro::gravaCusto()
{
    if (!custoDe_ || PanelCusto->isHidden()) return;
    const orders::PrecoDoPainel digitado{RealEditVenda->value(), RealEditGanho->value()};
    // Compared in centavos because the fields show two decimals: a stored 10.004 shown as 10.00 is
    // 1000 centavos on both sides, so just opening and closing the panel writes nothing.
    if (kit::text::centavos(digitado.vlVenda) == kit::text::centavos(vendaLida_) &&
        kit::text::centavos(digitado.ganhoLiq) == kit::text::centavos(ganhoLido_))
        return;
    try {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        // The product is custoDe_ and not the one under the cursor, which may already have moved
        // on. The figures as read go along with the typed ones.
        orders::gravaPreco(IBTransaction1, custoDe_, {vendaLida_, ganhoLido_}, digitado);
        op.conclui();
    } catch (const data::Recusa&) {
        // Nothing was written.
        releCusto();
        // Passed on so that the caller stops too: Edit2Change does not open the list again and
        // FechaCustoClick leaves the panel open.
        throw;
    }
    // The saved figures become the new basis for comparison. releCusto renews them only when the
    // cursor is still on this product, so without these lines another call could write the same
    // price again.
    vendaLida_ = digitado.vlVenda;
    ganhoLido_ = digitado.ganhoLiq;
    releCusto();
}

void TF_Pespro::releCusto()
{
    // The list shows the product as stored; the cursor stays where it is.
    {
        // locate and setRecNo below move the cursor; with the flag up, the scroll handler does not
        // take that for the user choosing another product and call gravaCusto again from inside
        // itself.
        QScopedValueRollback<bool> r(movendo_, true);
        // Remembers the row to return to; 0 means there is none, and the list is then left alone.
        const int atual = Qy_Produtos.active() ? Qy_Produtos.recNo() : 0;
        if (atual > 0 && Qy_Produtos.locate("CODIGO", custoDe_)) {
            Qy_Produtos.refresh();
            Qy_Produtos.setRecNo(atual);
        }
    }
    // So does the panel while it still shows that product: a figure changed
    // at another workstation included.
    if (custoDe_ == codigoAtual()) mostraCusto();
}

void TF_Pespro::Qy_ProdutosAfterScroll()
{
    // Nothing is done during the window's own moves, with the panel closed, or when the cursor is
    // still on the product the panel shows, where refreshing would wipe out a price being typed.
    if (movendo_ || PanelCusto->isHidden() || custoDe_ == codigoAtual()) return;
    // The price typed for the product left is kept before the panel shows
    // the one now current, which it shows even when that price is refused.
    try {
        // When the cursor goes from product 10 to 12, custoDe_ is still 10 here, so the price is
        // saved for 10; only mostraCusto then sets it to 12.
        gravaCusto();
    } catch (...) {
        mostraCusto();
        throw;
    }
    mostraCusto();
}

void TF_Pespro::FechaCustoClick()
{
    // Comes before the panel is hidden, since gravaCusto saves nothing from a hidden panel. If the
    // price is refused, the lines below are skipped and the panel stays open.
    gravaCusto();
    PanelCusto->setVisible(false);
    custoDe_ = 0;
    Edit2->setFocus();
}
