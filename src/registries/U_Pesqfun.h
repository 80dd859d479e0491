// The employee search: finds an employee by a part of the name. The
// caller-mode string OrigemPesqFun says who opened it: "1" the employee
// registry, which it positions on the employee chosen (with the sector and
// pay-type buttons); "2" the client registry, which lists the sellers at
// first and takes the chosen employee's name as the client's seller.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqfun : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqfun(QWidget* owner = nullptr);
    ~TF_Pesqfun() override;

protected:
    void FormShow() override;
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqfun* F_Pesqfun;
