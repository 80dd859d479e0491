// What the order searches share to list their documents: the statement a
// list of filters makes, the list opened on it, the "contains" value of a
// text search, the period of two date boxes, the boxes a search kind
// enables, and the "Localizar por..." row of the smaller searches.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QVariantMap>

class QGridLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kit::ui {
class DataSource;
class DBGrid;
class Form;
}  // namespace kit::ui

namespace orders {

// Each of `consultas` reads the main database, through `tr`, and writes nothing.
void somenteLeitura(kit::db::Transaction& tr, std::initializer_list<kit::db::Query*> consultas);

// "Select * from <tabela>", with " Where " and the conditions that are not
// empty joined by " and " when there are any, and a second line
// "Order By <ordem>" when an order is given.
QStringList selecao(const QString& tabela, const QStringList& condicoes, const QString& ordem = {});

// The conditions that are not empty, as " Where a and b"; nothing without any.
QString onde(const QStringList& condicoes);

// Replaces the statement of `lista` with `sql`, binds `params`, opens it and
// goes to its last row (`ultima`) or its first.
void abreLista(kit::db::Query& lista, const QStringList& sql, const QVariantMap& params, bool ultima);

// The value of ":N" in a "LIKE :N" that finds `texto` anywhere.
QVariantMap contendo(const QString& texto);

// The period typed in `de` and `ate` as the values ":DE" and ":ATE" (the
// start of each day); false, with the message of an invalid period, when
// either box holds no whole date.
bool periodo(const kit::ui::MaskDateEdit* de, const kit::ui::MaskDateEdit* ate, QVariantMap& params);

// The boxes of the three search kinds (by name, by number, by period).
struct CamposBusca {
    QLineEdit* texto = nullptr;               // Edit1
    QLineEdit* numero = nullptr;              // Edit2
    kit::ui::MaskDateEdit* de = nullptr;      // MaskEdit1
    kit::ui::MaskDateEdit* ate = nullptr;     // MaskEdit2

    // Enables the boxes of the chosen kind only and puts the cursor in its
    // first box (the period's when neither text nor number is chosen).
    void habilita(bool porTexto, bool porNumero, bool porData) const;
};

// The "Localizar por...:" rows of the smaller searches, built into `topo`:
// "Cliente", "Número" and "Data" (RadioButton1 to 3, the first chosen), then
// on the same row one more choice of the given texts (RadioButton4 on, the
// first chosen), and below them the client, number and period boxes (Edit1,
// Edit2, MaskEdit1, MaskEdit2; but for the client's, disabled).
struct LinhaLocalizar {
    QList<QRadioButton*> busca;    // "Cliente", "Número", "Data"
    QList<QRadioButton*> escolha;  // the second choice, in order
    CamposBusca campos;
};
LinhaLocalizar montaLinhaLocalizar(QWidget* janela, QGridLayout* topo, const QStringList& escolha);

// The same rows as the controls of the window `w`, which names them alike,
// wired to its handlers of the same names (BuscaClick, Edit1Change,
// Edit2Change, MaskEdit2Exit). The second choice is the window's to keep.
template <class W>
LinhaLocalizar montaLocalizar(W* w, QGridLayout* topo, const QStringList& escolha = {})
{
    const LinhaLocalizar l = montaLinhaLocalizar(w, topo, escolha);
    w->RadioButton1 = l.busca[0];
    w->RadioButton2 = l.busca[1];
    w->RadioButton3 = l.busca[2];
    w->Edit1 = l.campos.texto;
    w->Edit2 = l.campos.numero;
    w->MaskEdit1 = l.campos.de;
    w->MaskEdit2 = l.campos.ate;
    for (QRadioButton* r : l.busca) kit::ui::onClick(r, w, &W::BuscaClick);
    kit::ui::onChange(w->Edit1, w, &W::Edit1Change);
    kit::ui::onChange(w->Edit2, w, &W::Edit2Change);
    kit::ui::onExit(w->MaskEdit2, w, &W::MaskEdit2Exit);
    return l;
}

// The lower part of the two deletion windows, added to `root`: the items of
// the document under the cursor (DBGrid2, over `itens`) and the "Excluir"
// and "Sair" buttons (bt_exclui, bt_sair; "Sair" closes the window).
struct ParteExclusao {
    kit::ui::DBGrid* itens = nullptr;
    QPushButton* exclui = nullptr;
    QPushButton* sair = nullptr;
};
ParteExclusao montaParteExclusao(kit::ui::Form* janela, QVBoxLayout* root, kit::ui::DataSource* itens);

}  // namespace orders
