#include "reports/U_Relobra.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relobra1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using kit::ui::named;

TF_Relobra* F_Relobra = nullptr;

TF_Relobra::TF_Relobra(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relobra");
    setCaption("Relatório Análitico de Obra");
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&Qy_Movimento});
    Ds_Movimento = new kit::ui::DataSource(this, &Qy_Movimento);

    Edit1 = named<QLineEdit>("Edit1", this);
    // An order number is digits: nothing else reaches the search.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), Edit1));
    Edit2 = named<QLineEdit>("Edit2", this);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    kit::ui::GridColumn valor("VALOR", "VALOR");
    valor.displayFormat = QStringLiteral("##########,0.00");
    DBGrid1->setColumns({{"CODIGO", "CODIGO"}, {"NOMCLI", "NOMCLI", 260}, {"OBRA", "OBRA", 220}, valor});
    DBGrid1->setDataSource(Ds_Movimento);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Imprimir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Sair");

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
    DBGrid1->setDataSource(nullptr);
    Ds_Movimento->setDataSet(nullptr);
    if (F_Relobra == this) F_Relobra = nullptr;
}

void TF_Relobra::FormShow()
{
    placeAt(120, 139);
    Qy_Movimento.close();
    Qy_Movimento.setSql("Select CODIGO, NOMCLI, OBRA, VALOR from MOVIMENTO where TIPO = '2' Order By CODIGO");
    Qy_Movimento.open();
    Qy_Movimento.last();
}

void TF_Relobra::FormClose() { Qy_Movimento.close(); }

// After a search the list holds only orders of some value.
void TF_Relobra::procura(const char* coluna, const QString& texto)
{
    Qy_Movimento.close();
    Qy_Movimento.setSql(QStringLiteral("SELECT CODIGO, NOMCLI, OBRA, VALOR FROM MOVIMENTO\n"
                                       "WHERE TIPO = '2' and VALOR > 0 AND %1 LIKE :N\n"
                                       "Order By Codigo")
                            .arg(QLatin1String(coluna)));
    Qy_Movimento.setParam("N", QStringLiteral("%") + texto.toUpper() + QStringLiteral("%"));
    Qy_Movimento.open();
}

void TF_Relobra::Edit1Change() { procura("CAST(CODIGO AS VARCHAR(12))", Edit1->text()); }

void TF_Relobra::Edit2Change() { procura("UPPER(NOMCLI)", Edit2->text()); }

void TF_Relobra::BitBtn1Click()
{
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) data::recusa(kEscolhaPedido);
    const int codigo = Qy_Movimento.fieldByName("CODIGO").asInt();
    data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
    const reports::DadosObra dados = reports::reuneObra(op.transacao(), codigo);
    op.conclui();
    ValorRelobra = dados.ValorRelobra;
    TF_Relobra1 printout(dados, this);
    kit::report::PreviewOptions o;
    o.caption = printout.QuickRep1.title;
    o.pdfFileName = printout.QuickRep1.title + " " + QString::number(codigo);
    printout.QuickRep1.preview(o);
}

void TF_Relobra::BitBtn2Click() { close(); }
