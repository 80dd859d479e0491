#include "stock/U_Corcava.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "forms/Pesquisa.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "stock/BotoesConfirma.h"
#include "stock/Chapas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

using kit::db::Query;
using kit::ui::named;

TF_Corcava* F_Corcava = nullptr;

namespace {

// The trestle lists match the typed text anywhere in the name, whatever its
// case (accented letters too), "%" and "_" as typed; the text goes in as the
// bound value of :N.
void listaCavaletes(Query& q, const QLineEdit* edit)
{
    q.close();
    q.clearSql();
    q.addSql("SELECT * FROM CAVALETE ");
    q.addSql("WHERE DESCRI CONTAINING :N");
    q.addSql("Order By DESCRI");
    q.setParam("N", edit->text());
}

QVariant chaveAtual(Query& q)
{
    if (!q.active() || q.isEmpty() || q.recNo() < 1) return {};
    return q.fieldByName("CODIGO").value();
}

// Opens `q` with the statement it has and puts it back on the row of `chave`.
void reabre(Query& q, const QVariant& chave)
{
    q.open();
    if (chave.isValid() && !chave.isNull()) q.locate("CODIGO", chave);
}

// A listed slab as the list showed it when the move was confirmed.
struct Alvo {
    int linha;
    QVariant codigo;
    QString numero;
    QVariant cavalete;
    QVariant status;
};

Alvo alvoAtual(Query& q)
{
    return {q.recNo(), q.fieldByName("CODIGO").value(), q.fieldByName("NUMERO").asString(), q.fieldByName("CAVALETE").value(),
            q.fieldByName("STATUS").value()};
}

}  // namespace

const QStringList& TF_Corcava::colunasChapa()
{
    static const QStringList c{"NUMERO", "DESCRICAO", "CAVALETE", "COMP",  "ALTURA",  "QTDE_M2", "VL_CUSTO", "VL_IMPOSTOS",
                               "VL_VENDA", "CODPRO",  "CODFOR",   "NLOTE", "ENTRADA", "DATA",    "MOEDA",    "STATUS",
                               "SEQU",     "CONT",    "LARGURA",  "CODEMP", "RETALHO", "CONSIGNACAO"};
    return c;
}

const QStringList& TF_Corcava::colunasCavalete()
{
    static const QStringList c{"CODIGO", "DESCRI", "LOCAL", "QTDE", "CAPAC"};
    return c;
}

TF_Corcava::TF_Corcava(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Corcava");
    setCaption("Transferência e Reorganização de Cavalete");
    buildDatasets();
    buildControls();
}

TF_Corcava::~TF_Corcava()
{
    if (F_Corcava == this) F_Corcava = nullptr;
}

void TF_Corcava::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    // A slab held at another workstation is named at once, never waited for.
    data::liga(IBTransaction1, kit::db::EndAction::Commit);

    for (Query* q : {&Qy_Cv1, &Qy_Cv2, &Qy_Chapa, &Qy_Move, &Qy_Amostra}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
    }
    Qy_Cv1.setSql("Select * from CAVALETE order By Descri");
    Qy_Cv2.setSql("Select * from CAVALETE order by Descri");
    Qy_Cv1.setReadOnly(true);
    Qy_Cv2.setReadOnly(true);
    Qy_Amostra.setReadOnly(true);

    Qy_Chapa.setSql("Select * from Chapa order by Cavalete");
    // Only CAVALETE is written, and only while the slab still stands on the
    // trestle and in the state the list showed: a slab reserved, sold or
    // moved at another workstation meanwhile is not touched (no row
    // changes, or the server reports the conflict).
    upd_Chapa.refreshSql = "Select * from CHAPA where CODIGO = :CODIGO";
    upd_Chapa.modifySql =
        "update CHAPA set CAVALETE = :CAVALETE where CODIGO = :OLD_CODIGO "
        "and CAVALETE is not distinct from :OLD_CAVALETE and STATUS is not distinct from :OLD_STATUS";
    Qy_Chapa.setUpdateSql(upd_Chapa);
    Qy_Chapa.setReadOnly(true);
    Qy_Move.setSql(upd_Chapa.modifySql);

    // Started with the window, as its lists are read in it from the start.
    IBTransaction1.start();
}

void TF_Corcava::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    root->addLayout(topo, 1);

    auto gradeCavalete = [this](const QString& nome, kit::ui::DataSource* fonte) {
        auto* g = named<kit::ui::DBGrid>(nome, this);
        std::vector<kit::ui::GridColumn> colunas;
        for (const QString& c : colunasCavalete()) colunas.emplace_back(c);
        g->setColumns(std::move(colunas));
        g->setReadOnly(true);
        g->setRowSelect(true);
        g->setDataSource(fonte);
        return g;
    };

    DataSource1 = new kit::ui::DataSource(this, &Qy_Cv1);
    DataSource1->setObjectName("DataSource1");
    DataSource2 = new kit::ui::DataSource(this, &Qy_Chapa);
    DataSource2->setObjectName("DataSource2");
    DataSource3 = new kit::ui::DataSource(this, &Qy_Cv2);
    DataSource3->setObjectName("DataSource3");

    topo->addWidget(new QLabel("Cavalete Atual", this), 0, 0);
    Edit1 = named<QLineEdit>("Edit1", this);
    topo->addWidget(Edit1, 1, 0);
    DBGrid1 = gradeCavalete("DBGrid1", DataSource1);
    topo->addWidget(DBGrid1, 2, 0);

    topo->addWidget(new QLabel("Cavalete de Destino", this), 0, 1);
    Edit2 = named<QLineEdit>("Edit2", this);
    topo->addWidget(Edit2, 1, 1);
    DBGrid3 = gradeCavalete("DBGrid3", DataSource3);
    topo->addWidget(DBGrid3, 2, 1);

    root->addWidget(new QLabel("Chapas Correspondentes", this));
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    std::vector<kit::ui::GridColumn> colunas;
    for (const QString& c : colunasChapa()) colunas.emplace_back(c);
    DBGrid2->setColumns(std::move(colunas));
    DBGrid2->setReadOnly(true);
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);

    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Somente Selecionada");
    estoque::montaConfirmaSair(this, root, CheckBox1);

    kit::ui::onChange(Edit1, this, &TF_Corcava::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Corcava::Edit2Change);

    resize(1000, 650);
}

void TF_Corcava::FormShow()
{
    Qy_Cv1.open();
    Qy_Cv2.open();
    Qy_Chapa.open();
}

void TF_Corcava::FormClose()
{
    Qy_Cv1.close();
    Qy_Cv2.close();
    Qy_Chapa.close();
}

void TF_Corcava::novaLeitura(bool commit, bool chapas)
{
    const QVariant atual = chaveAtual(Qy_Cv1);
    const QVariant destino = chaveAtual(Qy_Cv2);
    // Ending the transaction closes the three lists.
    if (IBTransaction1.active()) {
        if (commit) IBTransaction1.commit();
        else IBTransaction1.rollback();
    }
    reabre(Qy_Cv1, atual);
    reabre(Qy_Cv2, destino);
    if (chapas) Qy_Chapa.open();
}

void TF_Corcava::Edit1Change()
{
    listaCavaletes(Qy_Cv1, Edit1);
    Qy_Chapa.close();
    const QString onde = QStringLiteral("CAVALETE CONTAINING :N");
    QString sql = QStringLiteral("SELECT * FROM CHAPA WHERE ") + onde + QStringLiteral(" Order By CAVALETE");
    // Walking the trestle index visits every slab before it lists those of a
    // trestle few slabs stand on, and every slab of the trestles ordered
    // before those found; then the slabs are read as stored and sorted
    // instead, the slabs of one trestle in the order they were received.
    if (!pesquisa::muitosTem(Qy_Amostra, QStringLiteral("CHAPA"), QStringLiteral("CAVALETE"), onde, Edit1->text(),
                             QStringLiteral("CAVALETE")))
        sql = pesquisa::ordenaOsAchados(sql, QStringLiteral("CHAPA"), QStringLiteral("CODIGO"));
    Qy_Chapa.setSql(sql);
    Qy_Chapa.setParam("N", Edit1->text());
    // Every move has been committed or undone by now: the transaction holds
    // only reading, and a new one lists the slabs as they stand now (with
    // what other workstations received, moved or sold since).
    novaLeitura(true, true);
    if (Qy_Cv1.isEmpty()) kit::ui::prompts().message(kNenhumCavalete);
    if (Qy_Chapa.isEmpty()) kit::ui::prompts().message(kNenhumaChapa);
}

void TF_Corcava::Edit2Change()
{
    listaCavaletes(Qy_Cv2, Edit2);
    Qy_Cv2.open();
    if (Qy_Cv2.isEmpty()) kit::ui::prompts().message(kNenhumCavalete);
}

void TF_Corcava::BitBtn1Click()
{
    if (!Qy_Chapa.active() || Qy_Chapa.isEmpty()) {
        kit::ui::prompts().message(kSemChapasParaMover);
        return;
    }
    if (!Qy_Cv2.active() || Qy_Cv2.isEmpty()) {
        kit::ui::prompts().message(kSemCavaleteDestino);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaOperacao)) return;

    const QVariant destino = Qy_Cv2.fieldByName("DESCRI").value();
    std::vector<Alvo> alvos;
    if (CheckBox1->isChecked()) {
        alvos.push_back(alvoAtual(Qy_Chapa));
    } else {
        const int estava = Qy_Chapa.recNo();
        Qy_Chapa.disableControls();
        for (Qy_Chapa.first(); !Qy_Chapa.eof(); Qy_Chapa.next()) alvos.push_back(alvoAtual(Qy_Chapa));
        Qy_Chapa.setRecNo(estava);
        Qy_Chapa.enableControls();
    }

    std::vector<chapas::NoCavalete> lista;
    for (const Alvo& a : alvos)
        lista.push_back({a.codigo.toLongLong(), a.numero, a.cavalete, a.status});
    // One transaction for the whole move: every slab or none.
    try {
        data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
        const QStringList alteradas = chapas::transfereCavalete(op.transacao(), destino.toString(), lista);
        if (!alteradas.isEmpty()) data::recusa(kChapasAlteradasNaoTransferidas + alteradas.join(", "));
        op.conclui();
    } catch (const data::Recusa&) {
        // The lists are read again, so that the next "Confirma" moves what
        // the user then sees.
        novaLeitura(false, true);
        throw;
    }

    // The moved slabs stay in the list, shown as they are now stored.
    const int estava = Qy_Chapa.recNo();
    Qy_Chapa.disableControls();
    for (const Alvo& a : alvos) {
        Qy_Chapa.setRecNo(a.linha);
        Qy_Chapa.refresh();
    }
    Qy_Chapa.setRecNo(estava);
    Qy_Chapa.enableControls();

    kit::ui::prompts().message(kOperacaoConcluida);
}

void TF_Corcava::BitBtn2Click()
{
    // Nothing is left to write: this ends the reading.
    if (IBTransaction1.active()) IBTransaction1.commit();
    close();
}
