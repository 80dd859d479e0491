// The slab quote and order search ("Pesquisa de Orçamentos e Pedidos"):
// slab documents by requester, number or period (and, among the controls the
// window keeps hidden but where the workstation shows every control, by
// type, site, customer order, seller, architect and discarded mark), with
// the items of the document under the cursor. However
// it closes, it loads that document into the slab window that opened it
// (see sales/CarregadorDocumento.h).
#pragma once

#include "orders/PesquisaDocumentos.h"
#include "kit/ui/Declaracoes.h"

class TF_Conspedd : public orders::PesquisaDocumentos {
    Q_OBJECT
public:
    explicit TF_Conspedd(QWidget* owner = nullptr);
    ~TF_Conspedd() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Change() override;              // requester box ("Cliente/Obra")
    void Edit2Change() override;              // number box ("Número:")
    void MaskEdit2Exit() override;            // leaving "Até"
    void TipoClick() override;                // "Reserva", "Baixado", "Todos"
    void BuscaClick() override;               // "Cliente", "Número", "Data", "Por Pedido", "Por Obra"
    void CheckBox1Click() override;           // "Descarte"
    void DBLookupComboBox1Click() override;   // seller box
    void DBLookupComboBox2Click() override;   // architect box
    void DBGrid1CellClick() override;         // its details and comment

    // --- Controls (the others are the search's) ---------------------------------
    // Hidden but where the workstation shows every control: "Por Pedido"
    // and "Por Obra" (RadioButton4, 5), the type selector (RadioButton6 to
    // 8), the marks, the seller and architect boxes, the maintenance buttons
    // and the details.
    QWidget* Filtros;                   // the filters
    QPlainTextEdit* Memo1;              // the document's comment, read only
    // Pop-up entry of the document maintenance: shown while "Baixado" is
    // chosen by a master user.
    QAction* InformarDescarte1;    // "Informar Descarte."
    // The document maintenance's "Descarte" button (with the lost toggle
    // and "Comentário", beside the comment).
    QPushButton* BitBtn3;

protected:
    void listaSemMarcados(const QVariantMap& periodo) override;

private:
    QString tipoCondicao() const;   // T
    QString valorCondicao() const;  // V
    void porTexto(const QString& coluna, const QString& texto, bool semSlab);
    void porPessoa(const QString& coluna, const QString& nome, bool sempreSlab);
};

extern TF_Conspedd* F_Conspedd;
