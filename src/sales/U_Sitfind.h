// The client's financial situation ("Situação Financeira do Cliente"):
// every receivable of the client whose code the quote window gives, in the
// order of their key, with what was billed, paid and is still open. It
// writes nothing. TF_Sitfind serves the slab window, TF_Sitfin (U_Sitfin.h)
// the product and service window; they differ in nothing else.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "sales/SituacaoFinanceira.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

class SituacaoFinanceiraCliente : public kit::ui::Form {
    Q_OBJECT
public:
    // `codigoCliente`: the text of the opener's requester or client code.
    SituacaoFinanceiraCliente(QWidget* owner, const QString& codigoCliente);
    ~SituacaoFinanceiraCliente() override;

    const sales::SomasSituacao& somas() const { return somas_; }

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Contasr;
    kit::ui::DataSource* Ds_Contasr;
    kit::ui::DBGrid* EvDBGrid3D1;
    kit::ui::NumericEdit* RealEdit1;   // "Parcela"
    kit::ui::NumericEdit* RealEdit2;   // "Pagamento"
    kit::ui::NumericEdit* RealEdit3;   // "Aberto"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QString codigoCliente_;
    sales::SomasSituacao somas_;
};

class TF_Sitfind : public SituacaoFinanceiraCliente {
    Q_OBJECT
public:
    explicit TF_Sitfind(QWidget* owner = nullptr, const QString& codigoCliente = {});
    ~TF_Sitfind() override;
};

extern TF_Sitfind* F_Sitfind;
