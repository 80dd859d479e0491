// "Edição de Textos": the standing texts of the documents (order remarks,
// quote notes, execution rules, delivery remarks, payment conditions), one
// row of TEXTOS. The only window that writes it; the first save of an empty
// table inserts the row.
#pragma once

#include <QVariantMap>

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Textoorc : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Textoorc(QWidget* owner = nullptr);

    void bt_alterarClick();
    void bt_gravaClick();
    void bt_sairClick();

    kit::db::Transaction IBTransaction1;

    QPlainTextEdit* Memo1;   // "Pedido" (PEDIDO)
    QPlainTextEdit* Memo2;   // "Orçamento" (ORCAMENTO)
    QPlainTextEdit* Memo3;   // "Normas para execução do pedido" (NORMAS)
    QPlainTextEdit* Memo4;   // "Romaneio de Entrega" (ENTREGA)
    QPlainTextEdit* Memo5;   // "Ordem de Colocação" (COLOCACAO), hidden
    QPlainTextEdit* Memo6;   // "Condições de Pagamento" (COND_PGTO)
    QLabel* Label5;          // caption of Memo5, hidden
    QPushButton* bt_alterar;
    QPushButton* bt_grava;
    QPushButton* bt_sair;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void editaveis(bool sim);
    // Shows row `codigo` (0: none yet) and keeps it as read: each text
    // column, null or text.
    void mostra(int codigo, const QVariantMap& linha);
    int codigo_ = 0;          // key of the row read; 0: the table has none yet
    QVariantMap lidos_;       // each text column as it was read (null or text)
};

extern TF_Textoorc* F_Textoorc;
