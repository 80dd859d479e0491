// The code-counter utility: sets the counters of the ticked tables to the
// highest code stored in each table, so that the next code a registry issues
// (counter + 1) follows the existing ones. Sixteen boxes for eighteen
// counters: the sales and the purchases each set a header and an item counter.
//
// The highest codes are taken on the server when "Executar" is pressed, so
// codes registered at other workstations while the window is open count. A
// counter that would go below its current value (codes already issued would
// come again) is lowered only after the user agrees.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariant>

#include <array>

// The question before lowering counters; %1 lists them, one a line
// ("CLIENTES: de 77 para 11").
inline const QString kDiminuiContadores = QString::fromUtf8(
    "Os contadores abaixo ficariam menores que o valor atual, e códigos já emitidos voltariam a ser usados:\n\n"
    "%1\n\nDiminuir estes contadores? (Não: eles ficam como estão e os demais são atualizados.)");
// In front of the server's message when the counters cannot be written.
inline const QString kErroCodificacao = QString::fromUtf8("Não foi possível atualizar as codificações.");

class TF_Codificacao : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Codificacao(QWidget* owner = nullptr);
    ~TF_Codificacao() override;

    // The eighteen counters the window keeps, in the order of DBEdit1 to
    // DBEdit18.
    static const QStringList& counters();

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();   // "Executar"
    void BitBtn2Click();   // "Sair"

    // The highest key of the counter's table, as last taken: when the window
    // was shown, or by "Executar" for the counters it set.
    qint64 highestKey(const QString& counter) const;

    // --- Datasets ---------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    // The key queries, one per counter in the order of counters().
    std::array<kit::db::Query, 18> keyQueries;
    kit::db::Query Qy_Codigo;
    // "Executar" writes with its own statement, only the counters it sets.
    kit::db::UpdateSql UPD_Codigo;

    // --- Controls -------------------------------------------------------------
    QCheckBox *Ck1, *Ck2, *Ck3, *Ck4, *Ck5, *Ck6, *Ck7, *Ck8, *Ck9, *Ck10, *Ck11, *Ck12, *Ck13, *Ck14, *Ck15, *Ck16;
    // The counters, in the order of counters().
    kit::ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9,
        *DBEdit10, *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14, *DBEdit15, *DBEdit16, *DBEdit17, *DBEdit18;
    kit::ui::DataSource* DataSource1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    void buildDatasets();
    void takeStoredCounters();
    void showStored();

    std::array<QCheckBox*, 16> boxes_{};
    std::array<qint64, 18> highest_{};
    // The counters as last read or written by this window: one typed into
    // its field is told apart by differing from it.
    std::array<QVariant, 18> stored_;
};

extern TF_Codificacao* F_Codificacao;
