/*
 * Builds the half of the window that the derived classes share: the montaPedido, montaItens and
 * montaColocadores helpers create the controls and bind both grids to queries on one transaction.
 * A derived constructor must have called montaPedido before the window is shown, since FormShow
 * puts the cursor in Edit1. Qy_Itens gets no statement here; the derived class supplies it. Typing
 * in Edit2 replaces the installers' statement, and closing the window ends the reading.
 */
#include "operations/JanelaColocacao.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "forms/Pesquisa.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QLabel>
#include <QLineEdit>

using kit::ui::named;

namespace colocacao {

JanelaColocacao::JanelaColocacao(QWidget* owner, const QString& legenda) : kit::ui::Form(owner)
{
    setCaption(legenda);
    data::liga(IBTransaction1, kit::db::EndAction::Rollback);
    data::somenteLeitura(IBTransaction1, {&Qy_Movimento, &Qy_Itens, &Qy_Terc});
    Qy_Movimento.setSql(QStringLiteral("Select * from Movimento Where CODIGO = :C and TIPO = '2'"));
    Qy_Terc.setSql(QStringLiteral("Select * from TERCERIZADO Order By Nome"));
}

QLabel* JanelaColocacao::montaPedido()
{
    auto* rotulo = named<QLabel>("Label1", this, "Nº DO PEDIDO");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(11);
    return rotulo;
}

void JanelaColocacao::montaItens(std::vector<kit::ui::GridColumn> colunas)
{
    Ds_Itens = new kit::ui::DataSource(this, &Qy_Itens);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Itens);
    DBGrid1->setColumns(std::move(colunas));
}

QLabel* JanelaColocacao::montaColocadores(const char* nomeRotulo, const char* rotulo)
{
    auto* l = named<QLabel>(nomeRotulo, this, rotulo);
    Edit2 = named<QLineEdit>("Edit2", this);
    Ds_Terc = new kit::ui::DataSource(this, &Qy_Terc);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setDataSource(Ds_Terc);
    DBGrid2->setColumns({{"CODIGO", "CÓDIGO"}, {"NOME", "NOME"}, {"CELULAR", "CELULAR"}});
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    return l;
}

// Runs on each change of the text: "ana" searches for "%ANA%". The statement set here stays in
// Qy_Terc, so it replaces the constructor's for later openings too. An emptied field gives "%%",
// which matches every name but leaves out rows whose NOME is null.
void JanelaColocacao::Edit2Change()
{
    Qy_Terc.close();
    Qy_Terc.setSql(QStringLiteral("SELECT * FROM TERCERIZADO WHERE UPPER(NOME) LIKE :N Order By Nome"));
    Qy_Terc.setParam("N", "%" + Edit2->text().toUpper() + "%");
    Qy_Terc.open();
    if (Qy_Terc.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void JanelaColocacao::BitBtn4Click() { close(); }

void JanelaColocacao::FormShow()
{
    Qy_Terc.close();
    Qy_Terc.open();
    Edit1->setFocus();
}

void JanelaColocacao::FormClose()
{
    // The queries are closed before the transaction they read through is ended.
    for (kit::db::Query* q : {&Qy_Movimento, &Qy_Itens, &Qy_Terc}) q->close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

}  // namespace colocacao
