/*
 * Shows the PRODUTOS rows in a grid, filtered by description text and product line, and lets the
 * user correct the balance, minimum, unit and forecasts of the current one. Moving in the grid or
 * the navigator goes through MostraProduto to mostra, which fills the edit boxes and keeps the
 * same figures in mostrada_. Each confirm button reads its boxes and calls corrige, which needs an
 * open list and a product already shown, runs the matching saldos function in one operation and
 * then re-reads the product. The figures in mostrada_ travel with most corrections, so they must
 * match what the boxes were filled from.
 */
#include "stock/U_Estoque.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "stock/Saldos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;
using kit::db::Query;
using kit::text::roundTo;
using kit::ui::NumericEdit;
using kit::ui::prompts;

TF_Estoque* F_Estoque = nullptr;

TF_Estoque::TF_Estoque(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Estoque");
    setCaption("Manutenção e Acerto de Estoque");
    data::liga(IBTransaction1, EndAction::Rollback, {&Qy_Produtos});
    // Corrections are not posted through this query: the saldos functions write them inside
    // corrige. Of the statements given to setUpdateSql only the one that re-reads a row is filled
    // in.
    Qy_Produtos.setReadOnly(true);
    Qy_Produtos.setSql("Select * from Produtos Order By DESCRICAO");
    // After a correction the grid re-reads the product's row.
    Qy_Produtos.setUpdateSql({"Select * from PRODUTOS where CODIGO = :CODIGO", {}, {}, {}});
    buildControls();
}

// The query is a member and is destroyed before QObject deletes the child objects, so the data
// source is detached first; otherwise it would still point at a dead dataset during teardown.
TF_Estoque::~TF_Estoque() { Ds_Produtos->setDataSet(nullptr); }

void TF_Estoque::buildControls()
{
    using kit::ui::onClick;
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto numero = [&](const char* name, int decimais) {
        auto* e = named(new NumericEdit(this), name);
        e->setDecimals(decimais);
        return e;
    };
    auto botao = [&](const char* name, const QString& text) { return named(new QPushButton(text, this), name); };

    auto* root = new QVBoxLayout(this);
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel("Pesquisa:", this));
    Edit1 = named(new QLineEdit(this), "Edit1");
    pesquisa->addWidget(Edit1, 1);
    auto* linhas = new QGroupBox(this);
    auto* ll = new QHBoxLayout(linhas);
    RadioButton1 = named(new QRadioButton("Matéria Prima", linhas), "RadioButton1");
    RadioButton2 = named(new QRadioButton("Produto de Revenda", linhas), "RadioButton2");
    RadioButton3 = named(new QRadioButton("Serviço", linhas), "RadioButton3");
    RadioButton4 = named(new QRadioButton("Todos", linhas), "RadioButton4");
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        ll->addWidget(r);
        onClick(r, this, &TF_Estoque::RadioLinhaClick);
    }
    // The services line is offered only where the workstation shows every
    // control.
    RadioButton3->setVisible(data::sessao().controlesCompletos);
    RadioButton4->setChecked(true);
    pesquisa->addWidget(linhas);
    root->addLayout(pesquisa);

    Ds_Produtos = new kit::ui::DataSource(this, &Qy_Produtos);
    Ds_Produtos->setObjectName("Ds_Produtos");
    EvDBGrid3D1 = named(new kit::ui::DBGrid(this), "EvDBGrid3D1");
    EvDBGrid3D1->setDataSource(Ds_Produtos);
    EvDBGrid3D1->setColumns({{"CODIGO", "CÓD.", 60},
                             {"DESCRICAO", "DESCRIÇÃO", 300},
                             {"UN", "UN", 40},
                             {"SALDO_M2", "SALDO", 80},
                             {"PREV15", "PREV15", 70},
                             {"PREV30", "PREV30", 70},
                             {"PREV60", "PREV60", 70},
                             {"PREV90", "PREV90", 70},
                             {"SALDO_MINIMO", "SALDO MÍNIMO", 110},
                             {"GRUPO", "GRUPO", 120}});
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setRowSelect(true);
    EvDBGrid3D1->onCellClick = [this](const QString&) { kit::ui::guard([this] { MostraProduto(); }, this); };
    // Key release is used because the boxes must follow the row the cursor ends on, after the
    // arrow or page key has been handled.
    EvDBGrid3D1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { MostraProduto(); }, this); };
    root->addWidget(EvDBGrid3D1, 1);
    DBNavigator1 = named(new kit::ui::DBNavigator(this), "DBNavigator1");
    DBNavigator1->setDataSource(Ds_Produtos);
    DBNavigator1->onClick = [this](kit::ui::DBNavigator::Button) {
        kit::ui::guard([this] { MostraProduto(); }, this);
    };
    root->addWidget(DBNavigator1);

    auto* campos = new QGridLayout;
    RealEdit3 = numero("RealEdit3", 4);
    RadioButton5 = named(new QRadioButton("Bruto", this), "RadioButton5");
    RadioButton6 = named(new QRadioButton("Liquido", this), "RadioButton6");
    RadioButton5->setChecked(true);
    auto* grupoBruto = new QGroupBox(this);   // keeps these two apart from the line options
    auto* gb = new QHBoxLayout(grupoBruto);
    // Adding the buttons to this layout moves them from the form into the group box. Qt makes
    // radio buttons exclusive among siblings, so choosing Bruto or Liquido leaves the chosen
    // product line alone.
    gb->addWidget(RadioButton5);
    gb->addWidget(RadioButton6);
    BitBtn5 = botao("BitBtn5", "&Confirma");
    campos->addWidget(new QLabel("Adicionar:", this), 0, 0);
    campos->addWidget(RealEdit3, 0, 1);
    campos->addWidget(grupoBruto, 0, 2);
    campos->addWidget(BitBtn5, 0, 3);

    RealEdit1 = numero("RealEdit1", 2);
    BitBtn1 = botao("BitBtn1", "&Confirma");
    campos->addWidget(new QLabel("Saldo Atual", this), 1, 0);
    campos->addWidget(RealEdit1, 1, 1);
    campos->addWidget(BitBtn1, 1, 3);
    RealEdit2 = numero("RealEdit2", 2);
    BitBtn3 = botao("BitBtn3", "Confirma");
    campos->addWidget(new QLabel("Saldo Minimo", this), 2, 0);
    campos->addWidget(RealEdit2, 2, 1);
    campos->addWidget(BitBtn3, 2, 3);
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit2->setMaxLength(5);   // PRODUTOS.UN
    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText sends the cursor to the end, hence the saved position: typing "m" at the start of
    // "2" gives "M2" with the cursor still after the M.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = Edit2->cursorPosition();
        Edit2->setText(kit::text::upper(t));
        Edit2->setCursorPosition(pos);
    });
    BitBtn4 = botao("BitBtn4", "Confirma");
    campos->addWidget(new QLabel("UN", this), 3, 0);
    campos->addWidget(Edit2, 3, 1);
    campos->addWidget(BitBtn4, 3, 3);

    auto* previsoes = new QHBoxLayout;
    RealEdit4 = numero("RealEdit4", 4);
    RealEdit5 = numero("RealEdit5", 4);
    RealEdit6 = numero("RealEdit6", 4);
    RealEdit7 = numero("RealEdit7", 4);
    const char* const rotulos[] = {"Prev-15", "Prev-30", "Prev-60", "Prev-90"};
    int i = 0;
    // Captions are paired with boxes by position, so rotulos and this list must keep the same
    // order.
    for (NumericEdit* e : {RealEdit4, RealEdit5, RealEdit6, RealEdit7}) {
        previsoes->addWidget(new QLabel(rotulos[i++], this));
        previsoes->addWidget(e);
    }
    BitBtn6 = botao("BitBtn6", "Confirma");
    previsoes->addWidget(BitBtn6);
    campos->addLayout(previsoes, 4, 0, 1, 4);
    root->addLayout(campos);

    auto* fim = new QHBoxLayout;
    fim->addStretch();
    BitBtn2 = botao("BitBtn2", "&Sair");
    fim->addWidget(BitBtn2);
    root->addLayout(fim);

    kit::ui::onChange(Edit1, this, &TF_Estoque::Edit1Change);
    onClick(BitBtn5, this, &TF_Estoque::BitBtn5Click);
    onClick(BitBtn1, this, &TF_Estoque::BitBtn1Click);
    onClick(BitBtn3, this, &TF_Estoque::BitBtn3Click);
    onClick(BitBtn4, this, &TF_Estoque::BitBtn4Click);
    onClick(BitBtn6, this, &TF_Estoque::BitBtn6Click);
    onClick(BitBtn2, this, &TF_Estoque::BitBtn2Click);
    setKeyPreviewMoves(KeyMoves::Enter);
}

void TF_Estoque::FormShow()
{
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("Select * From Produtos");
    Qy_Produtos.addSql("Order By Descricao");
    Qy_Produtos.open();
    Qy_Produtos.first();
    MostraProduto();
    DBNavigator1->setFocus();
}

void TF_Estoque::FormClose() { Qy_Produtos.close(); }

void TF_Estoque::BitBtn2Click() { close(); }

// Shows the current row in full, replacing anything typed but not confirmed. A closed query is
// left alone, since there is no row to read.
void TF_Estoque::MostraProduto()
{
    if (!Qy_Produtos.active()) return;
    mostra(saldos::kFigurasMostradas);
}

// Copies the current row into the boxes and mostrada_, but only for the columns in colunas. After
// a balance correction colunas is just SALDO_M2, so a unit typed but not yet confirmed stays in
// its box, and mostrada_ keeps the unit that box was loaded with. An empty list clears mostrada_,
// which makes corrige refuse to run, and shows zeros and a blank unit.
void TF_Estoque::mostra(const QStringList& colunas)
{
    const bool vazio = Qy_Produtos.isEmpty();
    if (vazio) {
        mostrada_.clear();
    } else {
        // On a different product, or when mostrada_ is empty, every figure is taken again, so that
        // values of two products are never mixed in one map.
        if (mostrada_.value("CODIGO") != Qy_Produtos.fieldByName("CODIGO").value())
            mostrada_ = data::linhaDe(Qy_Produtos, QStringList{"CODIGO"} + saldos::kFigurasMostradas);
        mostrada_.insert(data::linhaDe(Qy_Produtos, colunas));
    }
    auto valor = [&](const char* campo) { return vazio ? 0.0 : Qy_Produtos.fieldByName(campo).asDouble(); };
    // RealEdit3 is absent because it holds an amount to add, not a column of the row; moving
    // through the grid leaves it as typed.
    const std::pair<const char*, kit::ui::NumericEdit*> caixas[] = {{"SALDO_M2", RealEdit1}, {"SALDO_MINIMO", RealEdit2},
                                                                    {"PREV15", RealEdit4},   {"PREV30", RealEdit5},
                                                                    {"PREV60", RealEdit6},   {"PREV90", RealEdit7}};
    for (const auto& [campo, caixa] : caixas)
        if (colunas.contains(QLatin1String(campo))) caixa->setValue(valor(campo));
    if (colunas.contains(QLatin1String("UN"))) Edit2->setText(vazio ? QString() : Qy_Produtos.fieldByName("UN").asString());
}

// Reopens the list with its present SQL and parameters, so the search and line filter stay in
// force, and returns to the product that was shown. If that product is no longer in the list, the
// first row is shown instead.
void TF_Estoque::releProduto()
{
    // The key is taken before the reopening, which loses the cursor position, and before mostrada_
    // is cleared.
    const QVariant produto = mostrada_.value("CODIGO");
    Qy_Produtos.close();
    Qy_Produtos.open();
    if (!Qy_Produtos.locate("CODIGO", produto)) Qy_Produtos.first();
    mostrada_.clear();
    MostraProduto();
}

// Gives the value to compare with LINHA, or an empty string for no restriction. Callers test for
// empty twice, once for the SQL clause and once for the parameter, and the two must agree.
QString TF_Estoque::condicaoLinha() const
{
    if (RadioButton1->isChecked()) return "1";
    if (RadioButton2->isChecked()) return "2";
    if (RadioButton3->isChecked()) return "3";
    return {};
}

// Runs on each change of the search text and combines it with the chosen line. Typing "gran" with
// the first line selected gives N = "%GRAN%" and L = "1"; both sides are uppercased, so case does
// not matter.
void TF_Estoque::Edit1Change()
{
    const QString linha = condicaoLinha();
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("SELECT * FROM PRODUTOS ");
    Qy_Produtos.addSql("WHERE UPPER(DESCRICAO) LIKE :N");
    if (!linha.isEmpty()) Qy_Produtos.addSql("and Linha = :L");
    Qy_Produtos.addSql("Order By Descricao");
    Qy_Produtos.setParam("N", "%" + kit::text::upper(Edit1->text()) + "%");
    if (!linha.isEmpty()) Qy_Produtos.setParam("L", linha);
    Qy_Produtos.open();
    Qy_Produtos.first();
    MostraProduto();
    // Right after first(), eof is true only when the result has no rows. The boxes have already
    // been emptied when the message appears.
    if (Qy_Produtos.eof()) prompts().message("Nenhum registro encontrado!");
}

void TF_Estoque::RadioLinhaClick()
{
    {
        // Emptying the search box lists by line, not by the empty search.
        const QSignalBlocker quieto(Edit1);
        // Unblocked, this would run Edit1Change and query twice. Its LIKE '%%' would also drop
        // products whose description is null, which the plain listing below includes.
        Edit1->clear();
    }
    const QString linha = condicaoLinha();
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql(linha.isEmpty() ? "Select * from Produtos" : "Select * from Produtos Where Linha = :L");
    Qy_Produtos.addSql("Order By Descricao");
    if (!linha.isEmpty()) Qy_Produtos.setParam("L", linha);
    Qy_Produtos.open();
    Qy_Produtos.first();
    MostraProduto();
}

// Common path of all the corrections. acerto does the writing and receives the transaction, the
// product key and the figures as shown; colunas names the boxes to refresh afterwards. Returns
// false when no product is shown or gravaOuRele reports that nothing was saved.
bool TF_Estoque::corrige(QWidget* botao, const QStringList& colunas, const Acerto& acerto)
{
    if (!Qy_Produtos.active() || mostrada_.isEmpty()) return false;
    // Copied out of mostrada_ because releProduto, which may run below, clears and refills that
    // map.
    const qint64 produto = mostrada_.value("CODIGO").toLongLong();
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {botao}, data::kErroGravacao);
            acerto(op.transacao(), produto, mostrada_);
            // Must stay last: if acerto throws, this line is not reached and the operation is not
            // concluded.
            op.conclui();
        },
        [this] { releProduto(); });
    if (!gravou) return false;
    // With the cursor still on the corrected product, one row is re-read and the other boxes keep
    // their contents. Otherwise refresh() would re-read the wrong row, so the list is reopened and
    // positioned by key.
    if (Qy_Produtos.fieldByName("CODIGO").asInteger() == produto) {
        Qy_Produtos.refresh();
        mostra(colunas);
    } else {
        releProduto();
    }
    return true;
}

// Adds to the balance instead of replacing it, so the shown figures are not passed on. The amount
// is rounded to the four decimals of its box, 1.23456 becoming 1.2346, and Liquido sets the perda
// argument.
void TF_Estoque::BitBtn5Click()
{
    const double q = roundTo(RealEdit3->value(), 4);
    const bool perda = RadioButton6->isChecked();
    corrige(BitBtn5, {"SALDO_M2"}, [&](kit::db::Transaction& tr, qint64 p, const QVariantMap&) { saldos::entra(tr, p, q, perda); });
    RealEdit3->setFocus();
}

// Replaces the balance with the typed figure, rounded to two decimals. mostrada_ goes along so
// that fixaSaldo also has the balance the user was looking at: with 10 shown and 12.5 typed, it
// receives both.
void TF_Estoque::BitBtn1Click()
{
    const double saldo = roundTo(RealEdit1->value(), 2);
    corrige(BitBtn1, {"SALDO_M2"},
            [&](kit::db::Transaction& tr, qint64 p, const QVariantMap& m) { saldos::fixaSaldo(tr, p, saldo, m); });
    RealEdit2->setFocus();
}

void TF_Estoque::BitBtn3Click()
{
    const double minimo = roundTo(RealEdit2->value(), 2);
    corrige(BitBtn3, {"SALDO_MINIMO"},
            [&](kit::db::Transaction& tr, qint64 p, const QVariantMap& m) { saldos::fixaMinimo(tr, p, minimo, m); });
    Edit2->setFocus();
}

void TF_Estoque::BitBtn4Click()
{
    const QString un = Edit2->text();
    corrige(BitBtn4, {"UN"}, [&](kit::db::Transaction& tr, qint64 p, const QVariantMap& m) { saldos::fixaUnidade(tr, p, un, m); });
}

// The four forecasts are saved together, so boxes the user did not touch are sent as they stand.
// The values fill Previsoes by position and must follow the order of its fields. All four columns
// are listed so that each box and its entry in mostrada_ are renewed.
void TF_Estoque::BitBtn6Click()
{
    const saldos::Previsoes prev{roundTo(RealEdit4->value(), 4), roundTo(RealEdit5->value(), 4),
                                 roundTo(RealEdit6->value(), 4), roundTo(RealEdit7->value(), 4)};
    corrige(BitBtn6, {"PREV15", "PREV30", "PREV60", "PREV90"},
            [&](kit::db::Transaction& tr, qint64 p, const QVariantMap& m) { saldos::fixaPrevisoes(tr, p, prev, m); });
}
