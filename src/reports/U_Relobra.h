// "Relatório Análitico de Obra": the user picks one order in the list
// (searched by number or client) and prints everything known about the job
// with its result. The list opens on the newest orders and reads the older
// ones when the user reaches the top.
#pragma once

#include "reports/AnaliseObra.h"
#include "reports/JanelaRelatorio.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

inline const QString kEscolhaPedido = QStringLiteral("Escolha um pedido na lista.");

class TF_Relobra : public JanelaRelatorio {
    Q_OBJECT
public:
    explicit TF_Relobra(QWidget* owner = nullptr);
    ~TF_Relobra() override;

    void Edit1Change();    // "Pedido:"
    void Edit2Change();    // "Cliente:"
    void BitBtn1Click();   // "Imprimir"
    void BitBtn2Click();   // "Sair"

    kit::db::Query& Qy_Movimento = consultaLista;   // the orders

    QLineEdit* Edit1;
    QLineEdit* Edit2;

    double ValorRelobra = 0;   // the square metres sold of the order last printed

protected:
    void FormShow() override;

private:
    void procura(const char* coluna, const QString& texto);
    orders::ListaRecente pedidos_{Qy_Movimento, this};
};

extern TF_Relobra* F_Relobra;
