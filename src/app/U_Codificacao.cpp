#include "app/U_Codificacao.h"

#include "app/Codificacao.h"
#include "data/Counters.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

using kit::db::EndAction;
using kit::db::Query;

TF_Codificacao* F_Codificacao = nullptr;

namespace {

// The boxes in order, with the counters (indexes into codificacao::contadores()) each sets.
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
        for (const codificacao::Contador& c : codificacao::contadores()) n << c.coluna;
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
    data::liga(IBTransaction1, EndAction::Commit);

    for (size_t i = 0; i < keyQueries.size(); ++i) {
        keyQueries[i].setDatabase(db);
        keyQueries[i].setTransaction(&IBTransaction1);
        keyQueries[i].setSql(codificacao::contadores()[i].consulta);
    }

    Qy_Codigo.setDatabase(db);
    Qy_Codigo.setTransaction(&IBTransaction1);
    Qy_Codigo.setSql("Select * from CODIFICADOR");
}

void TF_Codificacao::buildControls()
{
    using namespace kit::ui::layout;
    using kit::ui::named;

    DataSource1 = new kit::ui::DataSource(this, &Qy_Codigo);
    DataSource1->setObjectName("DataSource1");

    kit::ui::DBEdit** edits[18] = {&DBEdit1,  &DBEdit2,  &DBEdit3,  &DBEdit4,  &DBEdit5,  &DBEdit6,
                                   &DBEdit7,  &DBEdit8,  &DBEdit9,  &DBEdit10, &DBEdit11, &DBEdit12,
                                   &DBEdit13, &DBEdit14, &DBEdit15, &DBEdit16, &DBEdit17, &DBEdit18};
    for (int i = 0; i < 18; ++i) {
        auto* e = named<kit::ui::DBEdit>(QStringLiteral("DBEdit%1").arg(i + 1), this);
        e->setDataSource(DataSource1);
        e->setDataField(counters().at(i));
        e->setAlignment(Qt::AlignRight);
        *edits[i] = e;
    }

    QCheckBox** boxes[16] = {&Ck1, &Ck2, &Ck3,  &Ck4,  &Ck5,  &Ck6,  &Ck7,  &Ck8,
                             &Ck9, &Ck10, &Ck11, &Ck12, &Ck13, &Ck14, &Ck15, &Ck16};
    // One line per box: the box, then the counters it sets.
    std::vector<std::vector<Item>> lines;
    for (int b = 0; b < 16; ++b) {
        auto* box = named<QCheckBox>(QStringLiteral("Ck%1").arg(b + 1), this, QString::fromUtf8(kBoxes[b].caption));
        box->setChecked(true);
        *boxes[b] = box;
        boxes_[static_cast<size_t>(b)] = box;
        std::vector<Item> line{box};
        for (int c : kBoxes[b].counters) line.emplace_back(*edits[c]);
        lines.push_back(std::move(line));
    }

    BitBtn1 = named<QPushButton>("BitBtn1", this, "Executar");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Sair");
    set(this, column({grid(lines), buttons({BitBtn1, BitBtn2})}));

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
        highest_[i] = q.isEmpty() ? 0 : q.fieldByName(codificacao::contadores()[i].chave).asInteger();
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

    std::vector<int> ticked;
    for (size_t b = 0; b < boxes_.size(); ++b)
        if (boxes_[b]->isChecked())
            for (int c : kBoxes[b].counters) ticked.push_back(c);
    if (ticked.empty()) return;   // nothing ticked: nothing written

    // What each counter is to become. A ticked counter follows the highest
    // key stored now, taken on the server when the button is pressed, so
    // codes registered at other workstations since the window opened count;
    // a counter typed into its field takes the typed value.
    std::vector<codificacao::Novo> novos;
    for (int i = 0; i < counters().size(); ++i) {
        const size_t at = static_cast<size_t>(i);
        if (std::find(ticked.begin(), ticked.end(), i) != ticked.end()) {
            highest_[at] = codificacao::maiorChave(IBTransaction1, i);
            novos.push_back({i, highest_[at], true});
        } else if (Qy_Codigo.active() && !Qy_Codigo.isEmpty()) {
            const QVariant typed = Qy_Codigo.fieldByName(counters().at(i)).value();
            if (!typed.isNull() && !sameValue(typed, stored_[at])) novos.push_back({i, typed.toLongLong(), false});
        }
    }

    // A counter set below its current value would hand out again codes
    // already issued: only when the user says so.
    QStringList lowered;
    std::vector<codificacao::Reducao> toLower = codificacao::reducoes(IBTransaction1, novos);
    for (const codificacao::Reducao& r : toLower)
        lowered << QStringLiteral("%1: de %2 para %3").arg(counters().at(r.contador)).arg(r.atual).arg(r.novo);
    if (!lowered.isEmpty() && !kit::ui::prompts().confirm(kDiminuiContadores.arg(lowered.join('\n')))) toLower.clear();

    // One unit: every counter is written and committed at once, or none is.
    // Committing here, not when the window goes, keeps the counter row free
    // for the other workstations' codes while the window stays open.
    Qy_Codigo.cancel();
    {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, kErroCodificacao);
        op.aoFalhar([this] { showStored(); });
        codificacao::grava(op.transacao(), novos, toLower);
        op.conclui();
    }
    showStored();
}

void TF_Codificacao::showStored()
{
    // The counters as they are stored now.
    Qy_Codigo.close();
    Qy_Codigo.open();
    takeStoredCounters();
}

void TF_Codificacao::BitBtn2Click() { close(); }

void TF_Codificacao::FormClose()
{
    // A counter typed but never executed is dropped.
    Qy_Codigo.cancel();
    Qy_Codigo.close();
    for (Query& q : keyQueries) q.close();
}
