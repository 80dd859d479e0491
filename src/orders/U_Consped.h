// The product and service quote and order search ("Pesquisa de Orçamentos e
// Pedidos"): product and service documents by type and delivery state, by
// requester or site, number, origin, contract or period, by seller or
// architect, or those sold at a loss; the items of the document under the
// cursor; the document maintenance of orders/PaineisManutencao.h. However
// it closes, it loads that document into the product and service window
// that opened it (sales/CarregadorDocumento.h).
#pragma once

#include "orders/PesquisaDocumentos.h"

class TF_Consped : public orders::PesquisaDocumentos {
    Q_OBJECT
public:
    explicit TF_Consped(QWidget* owner = nullptr);
    ~TF_Consped() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Change() override;              // requester box ("Cliente/Obra")
    void Edit2Change() override;              // number box ("Número:")
    void MaskEdit2Exit() override;            // leaving "Até"
    void TipoClick() override;                // "Orçamento", "Pedidos", "Todos", "A Entregar", "Entregues"
    void BuscaClick() override;               // "Cliente", "Número", "Data", "N. Origem", "P/Obra", "Contrato"
    void CheckBox1Click() override;           // "Prejuízo"
    void DBLookupComboBox1Click() override;   // seller box
    void DBLookupComboBox1KeyUp();
    void DBLookupComboBox2Click() override;   // architect box (a key pressed in it does the same)
    void AlterarPedido1Click();               // the material substitution

    // --- Controls (the others are the search's) ---------------------------------
    QRadioButton* RadioButton11;   // "Contrato"
    QRadioButton* RadioButton9;    // "A Entregar"
    QRadioButton* RadioButton10;   // "Entregues"
    // Pop-up entries: defined but not shown (but where the workstation shows
    // every control), and "Alterar Pedido" while "Pedidos" is chosen by a
    // master user.
    QAction* AlterarPedido1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void listaSemMarcados(const QVariantMap& periodo) override;

private:
    enum class Tipo { Orcamento, Pedidos, Todos, AEntregar, Entregues };
    Tipo tipo() const;
    QString valor() const;          // V
    QString valorPrejuizo() const;  // V≤
    void porTexto(const QString& alvo, const QString& texto, bool numero);
    bool comPeriodo() const;   // "Data" chosen and both dates typed
    void porVendedor(bool tecla);

    QRadioButton* buscaAtual_ = nullptr;   // the search kind last accepted
};

extern TF_Consped* F_Consped;
