// The report windows that ask for a period ("Período:" ... "Até") and one
// person by code, typed or chosen in a search, and then print: the seller
// statement (TF_Relextraven), the measurer's production (TF_Relmed) and the
// architect statement (TF_Relexarqu). Each names its person, its search and
// its printout; the rest is here.
//
// Leaving the code looks the person up: found, the name shows beside the
// code and "&Imprimir" is enabled with the focus on it; not found, the name
// is cleared, printing is disabled, the focus goes back to the code and the
// window says so.
// A person handed back by the search enables "&Imprimir" the same way, the
// focus staying on the code.
#pragma once

#include "reports/ExtratoComissao.h"
#include "reports/JanelaRelatorio.h"
#include "kit/ui/Declaracoes.h"

#include <vector>

struct TextosExtrato;

class JanelaPeriodoPessoa : public JanelaPeriodo {
    Q_OBJECT
public:
    // How the window names and finds its person.
    struct Pessoa {
        QString rotulo;                 // the code's caption, e.g. "Vendedor:"
        QString (*procura)(kit::db::Transaction&, const QString& codigo, bool* achou);
        QString naoLocalizado;          // said when the code finds no one
    };

    void Edit1Exit();                   // the person's code
    virtual void SpeedButton1Click() = 0;   // the person's search
    virtual void BitBtn1Click() = 0;        // "&Imprimir"
    void BitBtn2Click();                // "&Sair"
    // What the search hands back.
    void recebeDaPesquisa(const QString& codigo, const QString& nome);

    QLineEdit* Edit1;                   // the person's code
    QToolButton* SpeedButton1;
    QLabel* Label4;                     // the person's name

protected:
    // Makes the period and the person's controls; the window adds its own
    // and then calls monta().
    JanelaPeriodoPessoa(QWidget* owner, const QString& nome, const QString& legenda, Pessoa pessoa);

    // Makes "&Imprimir" (disabled until a person is found) and "&Sair", and
    // lays the window out: the period, the person, `extras` one under the
    // other, the buttons. `rotuloPeriodo`: the window's own caption of the
    // period, if it keeps one; otherwise one is made.
    void monta(const std::vector<QWidget*>& extras = {}, QLabel* rotuloPeriodo = nullptr);

    // Centres the window; the period ends today.
    void FormShow() override;

    // The name the printout is saved under: the title, the person's name
    // and the period.
    QString arquivoPdf(const QString& titulo) const;

    // The person's commission account for the period, with `o`'s other
    // choices; `parametro` is the PARAM column that tells whether it goes by
    // payment date. Read in one operation.
    reports::ExtratoComissao reuneExtrato(reports::OpcoesExtrato o, const QString& parametro);
    // Shows the statement `e` with the texts `t` (the period is filled in).
    void imprimeExtrato(const reports::ExtratoComissao& e, TextosExtrato t);

private:
    Pessoa pessoa_;
};
