/*
 * Lets the user pick an order from a list and previews the full analysis of that job. The list
 * opens with orders of TIPO '2'; typing in either search box reopens it with a filter on that box
 * alone. Printing takes the current row's number, gathers the job's data in one operation and
 * passes the result to the printout.
 */
#include "reports/U_Relobra.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "orders/FiltrosPesquisa.h"
#include "reports/U_Relobra1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using kit::ui::named;

TF_Relobra* F_Relobra = nullptr;

TF_Relobra::TF_Relobra(QWidget* owner)
    : JanelaRelatorio(owner, "F_Relobra", "Relatório Análitico de Obra", KeyMoves::None)
{
    Edit1 = named<QLineEdit>("Edit1", this);
    // An order number is digits: nothing else reaches the search.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), Edit1));
    Edit2 = named<QLineEdit>("Edit2", this);
    kit::ui::GridColumn valor("VALOR", "VALOR");
    valor.displayFormat = QStringLiteral("##########,0.00");
    criaGrade({{"CODIGO", "PEDIDO"}, {"NOMCLI", "CLIENTE", 260}, {"OBRA", "OBRA", 220}, valor});
    pedidos_.ordenadaPor({QStringLiteral("CODIGO")}, QStringLiteral("CODIGO, NOMCLI, OBRA, VALOR"));
    pedidos_.vigia(DBGrid1);
    criaBotoes({"Imprimir", "Sair"});

    using namespace kit::ui::layout;
    QLayout* busca = row({field("Pedido:", Edit1), field("Cliente:", Edit2), stretch()});
    kit::ui::layout::set(this, column({busca, grow(DBGrid1), buttons({BitBtn1, BitBtn2})}));

    kit::ui::onChange(Edit1, this, &TF_Relobra::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Relobra::Edit2Change);
    kit::ui::onClick(BitBtn1, this, &TF_Relobra::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Relobra::BitBtn2Click);
}

TF_Relobra::~TF_Relobra()
{
    if (F_Relobra == this) F_Relobra = nullptr;
}

void TF_Relobra::FormShow()
{
    placeAt(120, 139);
    pedidos_.abre(QStringLiteral("MOVIMENTO"), {QStringLiteral("TIPO = '2'")}, QStringLiteral("CODIGO"), {}, true, true);
}

// After a search the list holds only orders of some value.
void TF_Relobra::procura(const char* coluna, const QString& texto)
{
    // The column expression is pasted into the SQL text, so it must only ever be a constant from
    // this code; what the user types goes in as the parameter :N. The text is put in upper case to
    // match the UPPER(NOMCLI) of the client search.
    pedidos_.abre(QStringLiteral("MOVIMENTO"),
                  {QStringLiteral("TIPO = '2'"), QStringLiteral("VALOR > 0"), QLatin1String(coluna) + QStringLiteral(" LIKE :N")},
                  QStringLiteral("Codigo"), orders::contendo(texto.toUpper()), false);
}

// The order number is cast to text because LIKE compares texts. The client box is not consulted,
// so the two searches replace each other and do not combine.
void TF_Relobra::Edit1Change() { procura("CAST(CODIGO AS VARCHAR(12))", Edit1->text()); }

void TF_Relobra::Edit2Change() { procura("UPPER(NOMCLI)", Edit2->text()); }

void TF_Relobra::BitBtn1Click()
{
    // An unopened or empty list has no current row to take CODIGO from, so this test has to come
    // before the field is read.
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) data::recusa(kEscolhaPedido);
    const int codigo = Qy_Movimento.fieldByName("CODIGO").asInt();
    data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
    const reports::DadosObra dados = reports::reuneObra(op.transacao(), codigo);
    // Everything the printout needs is in dados by now, so the operation is concluded before the
    // preview opens.
    op.conclui();
    ValorRelobra = dados.ValorRelobra;
    TF_Relobra1 printout(dados, this);
    previa(printout.QuickRep1, printout.QuickRep1.title + " " + QString::number(codigo));
}

void TF_Relobra::BitBtn2Click() { close(); }
