// "Manutenção e Acerto de Estoque": finds a product and corrects its stock
// figures at once: adds a received quantity (gross or net of the product's
// loss), sets the current or the minimum balance, the unit, or the 15, 30,
// 60 and 90-day forecasts. Each correction is committed on its own. A
// quantity added is added to the balance as it stands; a figure typed is
// written only while the product still holds the one the window showed,
// or the user is told and shown the product read again.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>

class TF_Estoque : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Estoque(QWidget* owner = nullptr);
    ~TF_Estoque() override;

    // --- Handlers -------------------------------------------------------------
    void Edit1Change();        // search text
    void RadioLinhaClick();    // any line option
    void BitBtn5Click();       // "Adicionar" ... "&Confirma"
    void BitBtn1Click();       // "Saldo Atual" ... "&Confirma"
    void BitBtn3Click();       // "Saldo Minimo" ... "Confirma"
    void BitBtn4Click();       // "UN" ... "Confirma"
    void BitBtn6Click();       // forecasts ... "Confirma"
    void BitBtn2Click();       // "&Sair"

    // Fills the seven fields from the current product.
    void MostraProduto();

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Produtos;

    QLineEdit* Edit1;                  // "Pesquisa:"
    QRadioButton* RadioButton1;        // "Matéria Prima"
    QRadioButton* RadioButton2;        // "Produto de Revenda"
    QRadioButton* RadioButton3;        // "Serviço" (shown only with every control)
    QRadioButton* RadioButton4;        // "Todos"
    kit::ui::DBGrid* EvDBGrid3D1;
    kit::ui::DBNavigator* DBNavigator1;
    kit::ui::NumericEdit* RealEdit3;   // "Adicionar:"
    QRadioButton* RadioButton5;        // "Bruto"
    QRadioButton* RadioButton6;        // "Liquido"
    QPushButton* BitBtn5;
    kit::ui::NumericEdit* RealEdit1;   // "Saldo Atual"
    QPushButton* BitBtn1;
    kit::ui::NumericEdit* RealEdit2;   // "Saldo Minimo"
    QPushButton* BitBtn3;
    QLineEdit* Edit2;                  // "UN"
    QPushButton* BitBtn4;
    kit::ui::NumericEdit* RealEdit4;   // "Prev-15"
    kit::ui::NumericEdit* RealEdit5;   // "Prev-30"
    kit::ui::NumericEdit* RealEdit6;   // "Prev-60"
    kit::ui::NumericEdit* RealEdit7;   // "Prev-90"
    QPushButton* BitBtn6;
    QPushButton* BitBtn2;

    kit::ui::DataSource* Ds_Produtos;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    QString condicaoLinha() const;
    // Puts the figures `colunas` of the current product into their boxes
    // and keeps them, as read, as the figures shown.
    void mostra(const QStringList& colunas);
    // Reads the product shown again (the list too, should it be gone) and
    // shows it.
    void releProduto();
    // Runs one correction of the product shown, handed the figures shown,
    // in its own unit of work: commits it and shows the figures `colunas`
    // as stored, or rolls it back and tells the user (the product read
    // again when it changed or went meanwhile). False when nothing was
    // written.
    using Acerto = std::function<void(kit::db::Transaction&, qint64 produto, const QVariantMap& mostrada)>;
    bool corrige(QWidget* botao, const QStringList& colunas, const Acerto& acerto);

    // The product whose figures the boxes show, as read (CODIGO and
    // saldos::kFigurasMostradas); empty when none.
    QVariantMap mostrada_;
};

extern TF_Estoque* F_Estoque;
