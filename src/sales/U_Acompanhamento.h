// Follow-up of a quote or an order ("Acompanhamento de Orçamento/Pedido"):
// the document's notes so far, and a note to add. Each "Gravar" appends the
// note once, in the dialog's own transaction, and commits it.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Acompanhamento : public kit::ui::Form {
    Q_OBJECT
public:
    // `pedido`: the code of the document the opener stands on.
    explicit TF_Acompanhamento(QWidget* owner = nullptr, int pedido = 0);
    ~TF_Acompanhamento() override;

    void BitBtn5Click();   // "Gravar"
    void BitBtn7Click();   // "Sair"

    int pedido() const { return pedido_; }

    kit::db::Transaction IBTransaction1;

    QPlainTextEdit* Memo1;   // "Digitar:"
    QPlainTextEdit* Memo2;   // the document's follow-up (read only)
    QPushButton* BitBtn5;
    QPushButton* BitBtn7;

protected:
    void FormShow() override;

private:
    int pedido_;
};

extern TF_Acompanhamento* F_Acompanhamento;
