// The payment terms of the product and service window: the cash-form panel
// (Panel17) and the instalment panel (Panel4) with its plan, the plan's
// release by any user's password (Panel11) and "Confirmar". The panels work
// on the window's document: the payment kind and form of its header, the
// down payment and TotalParcelas of its totals, and its plan (doc.parcelas),
// which the grid shows and edits; each change of the plan rewrites the
// current user's rows of X_PARCETEMP from it.
//
// The window places the panel and its `Panel17`, gives them its "&Gravar",
// "&Cancelar" and "Parcelas" buttons, and connects "A Vista", "A Prazo" and
// "Parcelas" to RadioButton3Click, RadioButton4Click and Button1Click.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"
#include "sales/Liberacoes.h"
#include "kit/ui/Declaracoes.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace sales {

class PainelSenha;

inline const QString kRecusaValorDaParcela = QStringLiteral("Valor invalido");

// A payment form of TABDESH as the lists show it.
struct FormaPgto {
    QString codigo;      // CODIGO as text (what TIPO_PGTO stores)
    QString descricao;   // DESCRI
};
// The cash forms (PLCON "X") or the credit forms (PLCON null), by DESCRI.
std::vector<FormaPgto> formasDePagamento(kit::db::Transaction& tr, bool aVista);

// "Refazer forma de pagamento" on a quote window's document: tells why it
// cannot start (recusaDoRefazer: the session's rights, a payment read
// through `tr`), asks kConfirmaRefazer and starts the redo. False when it
// did not start.
bool comecaRefazer(Documento& d, kit::db::Transaction& tr);

// Panel17: "Forma  Pgto.:" of a cash sale and "OK".
class PainelFormaAVista : public QFrame {
    Q_OBJECT
public:
    PainelFormaAVista(Documento& doc, QWidget* parent = nullptr);
    std::vector<FormaPgto> formas;
    QPointer<QPushButton> gravar;
    void mostraFormas();
    // Shows the panel with the focus on its list, on the document's form.
    void abre();
    void Button3Click();   // "OK"

    QComboBox* ComboBox3;
    QPushButton* Button3;

private:
    Documento& doc_;
};

class PainelPagamento : public QFrame {
    Q_OBJECT
public:
    // `tr` is the window's work-row transaction (each change commits);
    // `usuario` the current user's code.
    PainelPagamento(Documento& doc, kit::db::Transaction& tr, int usuario, QWidget* parent = nullptr);

    // --- What the window gives --------------------------------------------
    double jurosDia = 0;       // PARAM.PAR1, percent a day
    double diasSemJuros = 0;   // PARAM.PAR2
    std::function<Senha(const QString&)> consultaSenha;
    QPointer<QPushButton> gravar, cancelar, parcelas;   // "&Gravar", "&Cancelar", "Parcelas"
    std::function<void()> aoConfirmar;   // terms confirmed: the client can no longer change
    std::function<void()> aoAbortar;     // plan discarded: "A Vista" is open again
    // Reads both lists of payment forms (when the window opens).
    void carregaFormas(kit::db::Transaction& tr);

    // --- Handlers -------------------------------------------------------------
    void RadioButton3Click();   // "A Vista"
    void RadioButton4Click();   // "A Prazo"
    void Button1Click();        // "Parcelas"
    void RealEdit15Exit();      // down payment left
    void ComboBox1Exit();       // its means left
    void RealEdit14Exit();      // number of instalments left
    void MaskEdit2Exit();       // first due date left
    void BitBtn8Click();        // "Gerar"
    void BitBtn9Click();        // "Abortar"
    void EvDBGrid3D1DblClick(); // asks the release password
    void Edit9Exit();           // release password left
    void Sbt1Click();           // locks the plan again
    void BitBtn10Click();       // "Confirmar" / "Fechar"

    // The grid shows the document's plan again.
    void recarregaPlano();
    // The document takes plan `plano` (kept in the order of its numbers) and
    // the user's plan rows are rewritten from it, committed at once; the
    // grid shows it. A failed write leaves the document's plan as it was.
    void mudaPlano(std::vector<Parcela> plano, std::initializer_list<QWidget*> controles = {});
    bool planoLiberado() const;

    // --- Controls -------------------------------------------------------------
    kit::ui::NumericEdit* RealEdit15;   // "Entrada:"
    QComboBox* ComboBox1;               // "Forma  Pgto.:" of the down payment
    kit::ui::NumericEdit* RealEdit14;   // "Nº de Parcelas:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Vcto 1º Parc."
    QPushButton* BitBtn8;               // "Gerar"
    QPushButton* BitBtn10;              // "Confirmar" / "Fechar"
    QPushButton* BitBtn9;               // "Abortar"
    QTableWidget* EvDBGrid3D1;          // the plan: "Nº", "Vcto", value
    QLabel* Label46;                    // "Total das Parcelas:" sum
    QComboBox* ComboBox2;               // "F.Pgto:" credit form
    QPushButton* Sbt1;                  // "Travar Edição de Parcelas"
    PainelSenha* Panel11;               // release password (Edit9)
    PainelFormaAVista* Panel17;         // the cash-form panel (placed by the window)

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Documento& doc_;
    kit::db::Transaction& tr_;
    int usuario_;
    std::vector<FormaPgto> formasAPrazo_;
    bool mostrando_ = false;   // the grid is being filled, not edited
    void mostraPlano();
    void gradeEditada();
    void travaGrade();
    bool emEdicao() const { return doc_.estado.modo != Modo::Nenhum; }
    void habilitaGravar(bool sim);
};

}  // namespace sales
