#include "orders/FiltrosPesquisa.h"

#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Form.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orders {

void somenteLeitura(kit::db::Transaction& tr, std::initializer_list<kit::db::Query*> consultas)
{
    for (kit::db::Query* q : consultas) {
        q->setDatabase(&DM->IBDatabase1);
        q->setTransaction(&tr);
        q->setReadOnly(true);
    }
}

QString onde(const QStringList& condicoes)
{
    QStringList c;
    for (const QString& s : condicoes)
        if (!s.isEmpty()) c << s;
    return c.isEmpty() ? QString() : " Where " + c.join(" and ");
}

QStringList selecao(const QString& tabela, const QStringList& condicoes, const QString& ordem)
{
    QStringList sql{"Select * from " + tabela + onde(condicoes)};
    if (!ordem.isEmpty()) sql << "Order By " + ordem;
    return sql;
}

void abreLista(kit::db::Query& lista, const QStringList& sql, const QVariantMap& params, bool ultima)
{
    lista.close();
    lista.sql() = sql;
    for (auto it = params.begin(); it != params.end(); ++it) lista.setParam(it.key(), it.value());
    lista.open();
    if (ultima) lista.last();
    else lista.first();
}

QVariantMap contendo(const QString& texto)
{
    return {{"N", QLatin1Char('%') + texto + QLatin1Char('%')}};
}

bool periodo(const kit::ui::MaskDateEdit* de, const kit::ui::MaskDateEdit* ate, QVariantMap& params)
{
    const QDate inicio = de->date();
    const QDate fim = ate->date();
    if (!inicio.isValid() || !fim.isValid()) {
        kit::ui::prompts().message(QStringLiteral("Período inválido: informe as duas datas como dd/mm/aaaa."));
        return false;
    }
    params.insert("DE", QVariant(inicio.startOfDay()));
    params.insert("ATE", QVariant(fim.startOfDay()));
    return true;
}

void CamposBusca::habilita(bool porTexto, bool porNumero, bool porData) const
{
    texto->setEnabled(porTexto);
    numero->setEnabled(porNumero);
    de->setEnabled(porData);
    ate->setEnabled(porData);
    if (porTexto) texto->setFocus();
    else if (porNumero) numero->setFocus();
    else de->setFocus();
}

LinhaLocalizar montaLinhaLocalizar(QWidget* janela, QGridLayout* topo, const QStringList& escolha)
{
    auto named = [](auto* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    LinhaLocalizar l;
    topo->addWidget(new QLabel("Localizar por...:", janela), 0, 0);
    int col = 1;
    auto* busca = new QButtonGroup(janela);
    int n = 1;
    for (const char* texto : {"Cliente", "Número", "Data"}) {
        auto* r = named(new QRadioButton(texto, janela), QStringLiteral("RadioButton%1").arg(n++));
        busca->addButton(r);
        topo->addWidget(r, 0, col++);
        l.busca << r;
    }
    l.busca.first()->setChecked(true);
    if (!escolha.isEmpty()) {
        auto* grupo = new QButtonGroup(janela);
        for (const QString& texto : escolha) {
            auto* r = named(new QRadioButton(texto, janela), QStringLiteral("RadioButton%1").arg(n++));
            grupo->addButton(r);
            topo->addWidget(r, 0, col++);
            l.escolha << r;
        }
        l.escolha.first()->setChecked(true);
    }
    CamposBusca& c = l.campos;
    c.texto = named(new QLineEdit(janela), "Edit1");
    c.numero = named(new QLineEdit(janela), "Edit2");
    c.de = named(new kit::ui::MaskDateEdit(janela), "MaskEdit1");
    c.ate = named(new kit::ui::MaskDateEdit(janela), "MaskEdit2");
    c.numero->setEnabled(false);
    c.de->setEnabled(false);
    c.ate->setEnabled(false);
    topo->addWidget(new QLabel("Cliente:", janela), 1, 0);
    topo->addWidget(c.texto, 1, 1, 1, 2);
    topo->addWidget(new QLabel("Número:", janela), 1, 3);
    topo->addWidget(c.numero, 1, 4);
    topo->addWidget(new QLabel("Período:", janela), 2, 0);
    topo->addWidget(c.de, 2, 1);
    topo->addWidget(new QLabel("Até", janela), 2, 2);
    topo->addWidget(c.ate, 2, 3);
    return l;
}

ParteExclusao montaParteExclusao(kit::ui::Form* janela, QVBoxLayout* root, kit::ui::DataSource* itens)
{
    ParteExclusao p;
    p.itens = new kit::ui::DBGrid(janela);
    p.itens->setObjectName("DBGrid2");
    p.itens->setReadOnly(true);
    p.itens->setColumns({{"N_VENDAS", "NÚMERO", 60},
                         {"COD_PRODUTO", "CÓD. PRODUTO", 80},
                         {"DESCRICAO", "DESCRIÇÃO", 260},
                         {"COND_PGTO", "COND. PGTO", 50},
                         {"MARCA", "MARCA", 90},
                         {"QTDE", "QTDE", 50},
                         {"QTDE_M2", "M2", 60},
                         {"DATA", "DATA", 90},
                         {"UM", "UM", 40},
                         {"VENDEDOR", "VENDEDOR", 100},
                         {"COMPRIMENTO", "COMPRIMENTO", 70},
                         {"LARGURA", "LARGURA", 70}});
    p.itens->setDataSource(itens);
    root->addWidget(p.itens, 1);
    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    p.exclui = new QPushButton("Excluir", janela);
    p.exclui->setObjectName("bt_exclui");
    p.sair = new QPushButton("Sair", janela);
    p.sair->setObjectName("bt_sair");
    botoes->addStretch();
    botoes->addWidget(p.exclui);
    botoes->addWidget(p.sair);
    QObject::connect(p.sair, &QPushButton::clicked, janela, [janela] { janela->close(); });
    return p;
}

}  // namespace orders
