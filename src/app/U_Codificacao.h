// The code-counter utility: sets the counters of the ticked tables to the
// highest code stored in each table, so that the next code a registry issues
// (counter + 1) follows the existing ones. Sixteen boxes for eighteen
// counters: the sales and the purchases each set a header and an item counter.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

class QCheckBox;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBEdit;
}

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

    // The highest key of the counter's table taken when the window was shown.
    qint64 highestKey(const QString& counter) const;

    // --- Datasets ---------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    // The key queries, one per counter in the order of counters().
    std::array<kit::db::Query, 18> keyQueries;
    kit::db::Query Qy_Codigo;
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
    void Qy_CodigoBeforePost();
    void takeStoredCounters();

    std::array<QCheckBox*, 16> boxes_{};
    std::array<qint64, 18> highest_{};
    // The counters as last read or written by this window: a counter is
    // written only when this window sets it, so codes drawn meanwhile at
    // another workstation are never written back over.
    std::array<QVariant, 18> stored_;
    std::vector<int> setting_;   // counters the running "Executar" sets
};

extern TF_Codificacao* F_Codificacao;
