// "Boletim de Ocorrências": creates, changes, deletes and prints occurrence
// bulletins. A new bulletin takes its order from the sales lookup; a saved
// one is found through the bulletin lookup. Saving needs the occurrence,
// the installer ("Profissional") and the inspector ("Vistoriador").
#pragma once

#include "kit/ui/Form.h"
#include "orders/U_Consvenda.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

namespace boletim {
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
}

class TF_Boletim : public kit::ui::Form, public orders::DestinoDaVenda {
    Q_OBJECT
public:
    explicit TF_Boletim(QWidget* owner = nullptr);
    ~TF_Boletim() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();   // "Incluir"
    void BitBtn2Click();   // "Alterar"
    void BitBtn3Click();   // "Excluir"
    void BitBtn4Click();   // "Cancelar"
    void BitBtn5Click();   // "Gravar"
    void BitBtn6Click();   // "Imprimir"
    void BitBtn7Click();   // "Consulta"
    void BitBtn8Click();   // "Sair"

    void recebeVenda(const orders::VendaEscolhida& venda) override;
    // Shows bulletin `codigo`, `linha` its columns as read
    // (boletins::colunas()), and keeps them for its alteration; an empty
    // row (codigo 0) empties the fields.
    void mostra(qint64 codigo, const QVariantMap& linha);

    kit::db::Transaction IBTransaction1;

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;                  // "Numero", display only
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data............:"
    QLineEdit* Edit2;                  // "Nº do Pedido:"
    QLineEdit* Edit3;                  // client code
    QLineEdit* Edit4;                  // client name
    QLineEdit* Edit5;                  // "Endereço:"
    QLineEdit* Edit6;                  // "Vendedor......:"
    QPlainTextEdit* Memo1;             // "Ocorrência na Obra:"
    QPlainTextEdit* Memo2;             // "Texto:", hidden
    QComboBox* ComboBox1;              // "Profissional:" installers by name, keyed by code
    QComboBox* ComboBox2;              // "Vistoriador:" employees by name, keyed by code
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;

    // "1" entering a new bulletin, "2" changing the one shown, empty otherwise.
    QString modo;

    void carregaListas();
    void botoes(bool editando);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void campos(bool pedido, bool listas, bool ocorrencia);
    void limpa();
    // After a save, or a save refused as changed elsewhere: the bulletin as
    // the database holds it now, no longer editing; one that went leaves
    // the window as "Cancelar" does.
    void releBoletim(qint64 codigo);
    // The bulletin shown, as read: what "Gravar" alters.
    QVariantMap lido_;
};

extern TF_Boletim* F_Boletim;
