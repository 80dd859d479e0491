/*
 * Searches BOLETIM and hands the chosen row to the bulletin window. Showing the window lists the
 * bulletins, typing in either box replaces that list through busca(), and FormClose() passes the
 * current row to F_Boletim. Query1 serves all these steps on one read-only transaction, so it is
 * closed before its SQL changes.
 */
#include "operations/U_Consbol.h"

#include "data/Comandos.h"
#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Boletins.h"
#include "operations/U_Boletim.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kit::ui::named;

TF_Consbol* F_Consbol = nullptr;

TF_Consbol::TF_Consbol(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Consulta de Boletim de Ocorrências"));
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {}, data::Acesso::Leitura);
    Query1.setDatabase(&DM->IBDatabase1);
    Query1.setTransaction(&IBTransaction1);
    Query1.setReadOnly(true);
    auto* l1 = named<QLabel>("Label1", this, "CLIENTE");
    Edit1 = named<QLineEdit>("Edit1", this);
    auto* l2 = named<QLabel>("Label2", this, "PROFISSIONAL");
    Edit2 = named<QLineEdit>("Edit2", this);
    DataSource1 = new kit::ui::DataSource(this, &Query1);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setColumns({{"PEDIDO", "PEDIDO"}, {"CLIENTE", "CLIENTE"}, {"COLOCADOR", "PROFISSIONAL"},
                         {"VISTORIADOR", "VISTORIADOR"}});
    // Closing is all a double click has to do, since FormClose() does the copying.
    DBGrid1->onDblClick = [this] { close(); };
    using namespace kit::ui::layout;
    set(this, column({row({field(l1, Edit1), field(l2, Edit2)}), grow(DBGrid1)}));
    resize(640, 400);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
}

TF_Consbol::~TF_Consbol() = default;

void TF_Consbol::FormShow()
{
    Query1.close();
    Query1.setSql(QStringLiteral("Select * from Boletim Where COALESCE(CPD, 0) <> 9 Order By Codigo"));
    Query1.open();
    // Rows come ordered by Codigo, so the grid starts on the highest number.
    Query1.last();
    Edit1->setFocus();
}

void TF_Consbol::busca(const QString& coluna, const QString& texto)
{
    Query1.close();
    // A column name cannot be a bound parameter, so it is spliced in; it comes from the two
    // literals below, while typed text goes through :N. COALESCE keeps rows whose CPD is null,
    // which a bare <> 9 would drop.
    Query1.setSql(QStringLiteral("SELECT * FROM BOLETIM WHERE COALESCE(CPD, 0) <> 9 AND UPPER(%1) LIKE :N Order By PEDIDO").arg(coluna));
    // Typing "ana" searches "%ANA%"; an emptied box gives "%%", which matches any non-null name.
    Query1.setParam("N", "%" + texto.toUpper() + "%");
    Query1.open();
    if (Query1.isEmpty()) kit::ui::prompts().message(QStringLiteral("Nenhum registro encontrado!"));
}

void TF_Consbol::Edit1Change() { busca(QStringLiteral("CLIENTE"), Edit1->text()); }
void TF_Consbol::Edit2Change() { busca(QStringLiteral("COLOCADOR"), Edit2->text()); }

void TF_Consbol::FormClose()
{
    // The row must be read before Query1 closes below.
    if (F_Boletim && Query1.active()) {
        if (Query1.isEmpty())
            F_Boletim->mostra(0, {});
        else
            F_Boletim->mostra(Query1.fieldByName("CODIGO").asInteger(), data::linhaDe(Query1, boletins::colunas()));
    }
    Query1.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}
