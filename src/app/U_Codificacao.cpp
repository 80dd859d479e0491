#include "app/U_Codificacao.h"

#include "data/Counters.h"
#include "data/U_DM.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using kit::db::EndAction;
using kit::db::Query;

TF_Codificacao* F_Codificacao = nullptr;

namespace {

// Each counter's table, read whole in the order of its key; the last row
// holds the highest key.
struct KeySource {
    const char* counter;
    const char* sql;
    const char* key;
};

const KeySource kKeySources[18] = {
    {"ARQUITETO", "Select * from ARQUITETO Order By Codigo", "CODIGO"},
    {"CLIENTES", "Select * from CLIENTES Order By Cli_Numero", "CLI_NUMERO"},
    {"FORNECEDORES", "Select * from FORNECEDORES Order By Codigo", "CODIGO"},
    {"FUNCIONARIOS", "Select * from FUNCIONARIOS Order By Codigo", "CODIGO"},
    {"G_PRODUTO", "Select * from GRUPOS Order By Codigo", "CODIGO"},
    {"G_SERVICO", "Select * from SERVICO Order By Codigo", "CODIGO"},
    {"G_AMBIENTE", "Select * From AMBIENTES Order By Codigo", "CODIGO"},
    {"MARCAS", "Select * from MARCAS Order By Codigo", "CODIGO"},
    {"PEDREIRO", "Select * from PEDREIRO Order By Codigo", "CODIGO"},
    {"PATRIMONIO", "Select * from PATRIMONIO Order By Codigo", "CODIGO"},
    {"PRODUTOS", "Select * from PRODUTOS Order By Codigo", "CODIGO"},
    {"COLOCACAO", "Select * from COLOCACAO Order By Codigo", "CODIGO"},
    {"VENDAS", "Select * from MOVIMENTO Order By Codigo", "CODIGO"},
    {"VENDAS1", "Select * from MOVIMENTO1 Order By I_Vendas", "I_VENDAS"},
    {"COMPRAS", "Select * from MOVCOMPRA Order By Sequencia", "SEQUENCIA"},
    {"COMPRAS1", "Select * from MOVCOMPRA1 Order By Sequencia", "SEQUENCIA"},
    {"AGENDA", "Select * from AGENDA_I Order By Codigo", "CODIGO"},
    {"CONTATOS", "Select * from CONTATOS Order By Codigo", "CODIGO"},
};

// The boxes in order, with the counters (indexes into kKeySources) each sets.
struct Box {
    const char* caption;
    std::vector<int> counters;
};

const Box kBoxes[16] = {
    {"Codificação do Arquivo de Arquitetos", {0}},
    {"Codificação do Arquivo de Clientes", {1}},
    {"Codificação do Arquivo de Fornecedores", {2}},
    {"Codificação do Arquivo de Funcionários", {3}},
    {"Codificação do Arquivo de Grupo de Produtos", {4}},
    {"Codificação do Arquivo de Grupo de Serviços", {5}},
    {"Codificação do Arquivo de Grupo de Ambientes", {6}},
    {"Codificação do Arquivo de Marcas", {7}},
    {"Codificação do Arquivo de Pedreiros/Mestre de Obras", {8}},
    {"Codificação do Arquivo de Patrimonio", {9}},
    {"Codificação do Arquivo de Produtos", {10}},
    {"Codificação do Arquivo de Colocação", {11}},
    {"Codificação do Arquivo de Vendas", {12, 13}},
    {"Codificação do Arquivo de Compras", {14, 15}},
    {"Codificação do Arquivo de Contatos", {17}},
    {"Codificação do Arquivo de Agenda", {16}},
};

bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool nullA = !a.isValid() || a.isNull();
    const bool nullB = !b.isValid() || b.isNull();
    if (nullA || nullB) return nullA == nullB;
    return a.toLongLong() == b.toLongLong();
}

}  // namespace

const QStringList& TF_Codificacao::counters()
{
    static const QStringList names = [] {
        QStringList n;
        for (const KeySource& k : kKeySources) n << QString::fromLatin1(k.counter);
        return n;
    }();
    return names;
}

TF_Codificacao::TF_Codificacao(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Codificacao");
    setCaption("Atualizar todas as Codificaçoes");
    buildDatasets();
    buildControls();
    // The window's transaction is active from its creation; what it still
    // holds when the window goes is committed.
    IBTransaction1.start();
}

TF_Codificacao::~TF_Codificacao()
{
    if (F_Codificacao == this) F_Codificacao = nullptr;
}

void TF_Codificacao::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    IBTransaction1.setDatabase(db);
    IBTransaction1.setParams({"read_committed", "rec_version", "nowait"});
    IBTransaction1.setDefaultAction(EndAction::Commit);

    for (size_t i = 0; i < keyQueries.size(); ++i) {
        keyQueries[i].setDatabase(db);
        keyQueries[i].setTransaction(&IBTransaction1);
        keyQueries[i].setSql(QString::fromLatin1(kKeySources[i].sql));
    }

    Qy_Codigo.setDatabase(db);
    Qy_Codigo.setTransaction(&IBTransaction1);
    Qy_Codigo.setSql("Select * from CODIFICADOR");
    Qy_Codigo.beforePost = [this](Query&) { Qy_CodigoBeforePost(); };
    // A missing counter row is made by the first "Executar", as row 1 with
    // nothing issued yet.
    Qy_Codigo.onNewRecord = [](Query& q) {
        q.fieldByName("CODIGO").setInteger(1);
        for (const QString& c : counters()) q.fieldByName(c).setInteger(0);
    };
}

void TF_Codificacao::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    root->addLayout(grid);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Codigo);
    DataSource1->setObjectName("DataSource1");

    kit::ui::DBEdit** edits[18] = {&DBEdit1,  &DBEdit2,  &DBEdit3,  &DBEdit4,  &DBEdit5,  &DBEdit6,
                                   &DBEdit7,  &DBEdit8,  &DBEdit9,  &DBEdit10, &DBEdit11, &DBEdit12,
                                   &DBEdit13, &DBEdit14, &DBEdit15, &DBEdit16, &DBEdit17, &DBEdit18};
    for (int i = 0; i < 18; ++i) {
        auto* e = new kit::ui::DBEdit(this);
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setDataSource(DataSource1);
        e->setDataField(counters().at(i));
        e->setAlignment(Qt::AlignRight);
        *edits[i] = e;
    }

    QCheckBox** boxes[16] = {&Ck1, &Ck2, &Ck3,  &Ck4,  &Ck5,  &Ck6,  &Ck7,  &Ck8,
                             &Ck9, &Ck10, &Ck11, &Ck12, &Ck13, &Ck14, &Ck15, &Ck16};
    for (int b = 0; b < 16; ++b) {
        auto* box = new QCheckBox(QString::fromUtf8(kBoxes[b].caption), this);
        box->setObjectName(QStringLiteral("Ck%1").arg(b + 1));
        box->setChecked(true);
        *boxes[b] = box;
        boxes_[static_cast<size_t>(b)] = box;
        grid->addWidget(box, b, 0);
        int column = 1;
        for (int c : kBoxes[b].counters) grid->addWidget(*edits[c], b, column++);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton("Executar", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("Sair", this);
    BitBtn2->setObjectName("BitBtn2");
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    root->addLayout(buttons);

    kit::ui::onClick(BitBtn1, this, &TF_Codificacao::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Codificacao::BitBtn2Click);
}

qint64 TF_Codificacao::highestKey(const QString& counter) const
{
    const qsizetype i = counters().indexOf(counter.toUpper());
    return i < 0 ? 0 : highest_[static_cast<size_t>(i)];
}

void TF_Codificacao::FormShow()
{
    // The highest key of each table, as stored now; an empty table gives 0.
    for (size_t i = 0; i < keyQueries.size(); ++i) {
        Query& q = keyQueries[i];
        q.close();
        q.open();
        q.last();
        highest_[i] = q.isEmpty() ? 0 : q.fieldByName(QString::fromLatin1(kKeySources[i].key)).asInteger();
    }
    Qy_Codigo.close();
    Qy_Codigo.open();
    takeStoredCounters();
}

void TF_Codificacao::takeStoredCounters()
{
    for (size_t i = 0; i < stored_.size(); ++i)
        stored_[i] = Qy_Codigo.isEmpty() ? QVariant() : Qy_Codigo.fieldByName(counters().at(static_cast<int>(i))).value();
}

void TF_Codificacao::BitBtn1Click()
{
    // What is still being typed into a counter field goes into the row first,
    // as leaving the field for the button does.
    for (kit::ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9,
                               DBEdit10, DBEdit11, DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16, DBEdit17, DBEdit18})
        e->updateRecord();

    setting_.clear();
    for (size_t b = 0; b < boxes_.size(); ++b)
        if (boxes_[b]->isChecked())
            for (int c : kBoxes[b].counters) setting_.push_back(c);
    if (setting_.empty()) return;   // nothing ticked: nothing written

    // One unit: every ticked counter is written and committed at once, or
    // none is. Committing here, not when the window goes, keeps the counter
    // row free for the other workstations' codes while the window stays open.
    try {
        Qy_Codigo.edit();
        for (int c : setting_) Qy_Codigo.fieldByName(counters().at(c)).setInteger(highest_[static_cast<size_t>(c)]);
        Qy_Codigo.post();
        IBTransaction1.commitRetaining();
    } catch (...) {
        setting_.clear();
        Qy_Codigo.cancel();
        IBTransaction1.rollbackRetaining();
        // Show the counters as they are stored.
        Qy_Codigo.close();
        Qy_Codigo.open();
        takeStoredCounters();
        throw;
    }
    setting_.clear();
    takeStoredCounters();
}

void TF_Codificacao::Qy_CodigoBeforePost()
{
    // Written are the counters "Executar" sets and those typed into their
    // fields; the others are left as the server has them.
    QStringList columns;
    for (int i = 0; i < counters().size(); ++i) {
        const QString& c = counters().at(i);
        const bool set = std::find(setting_.begin(), setting_.end(), i) != setting_.end();
        if (set || !sameValue(Qy_Codigo.fieldByName(c).value(), stored_[static_cast<size_t>(i)])) columns << c;
    }
    if (Qy_Codigo.state() == kit::db::DatasetState::Insert) {
        QStringList params;
        for (const QString& c : counters()) params << ":" + c;
        UPD_Codigo.insertSql =
            "insert into CODIFICADOR (CODIGO, " + counters().join(", ") + ") values (:CODIGO, " + params.join(", ") + ")";
    } else {
        QStringList sets;
        for (const QString& c : columns) sets << c + " = :" + c;
        if (sets.isEmpty()) sets << "CODIGO = :OLD_CODIGO";
        UPD_Codigo.modifySql = "update CODIFICADOR set " + sets.join(", ") + " where CODIGO = :OLD_CODIGO";
    }
    Qy_Codigo.setUpdateSql(UPD_Codigo);
}

void TF_Codificacao::BitBtn2Click() { close(); }

void TF_Codificacao::FormClose()
{
    // A counter typed but never executed is dropped.
    Qy_Codigo.cancel();
    Qy_Codigo.close();
    for (Query& q : keyQueries) q.close();
}
