#include "orders/FiltrosPesquisa.h"

#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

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

}  // namespace orders
