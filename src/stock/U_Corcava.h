// Trestle transfer and reorganisation: lists the slabs whose trestle name
// contains a typed text and writes a chosen destination trestle's name into
// the slab rows, of the slab under the cursor or of every listed slab.
//
// A slab's trestle is a name (CHAPA.CAVALETE), not a key: moving a slab is
// rewriting that text. Several workstations move, reserve and sell slabs at
// the same time, so each "Confirma" is one transaction of its own: a slab
// moves only while its trestle and state are still those the list showed,
// checked in the statement that moves it, and when any listed slab was
// changed meanwhile nothing of that move is written.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

inline const QString kNenhumCavalete = QStringLiteral("Nenhum CAVALETE encontrado!");
inline const QString kNenhumaChapa = QStringLiteral("Nenhum CHAPA encontrada!");
inline const QString kSemChapasParaMover = QStringLiteral("Não possui CHAPAS selecionadas para esta operação");
inline const QString kSemCavaleteDestino = QStringLiteral("Não possui CAVALETE selecionado para esta operação");
inline const QString kConfirmaOperacao = QStringLiteral("Confirma esta operação?");
inline const QString kOperacaoConcluida = QStringLiteral("Operação Concluida");
// When listed slabs were changed at another workstation since the list was
// read; their numbers follow. Nothing was moved and the lists are read again.
inline const QString kChapasAlteradasNaoTransferidas =
    QStringLiteral("As chapas abaixo foram alteradas em outra estação depois de listadas. Nenhuma chapa foi "
                   "transferida; confira a lista, lida novamente, e confirme outra vez:\n");

class TF_Corcava : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Corcava(QWidget* owner = nullptr);
    ~TF_Corcava() override;

    // The columns of the slab grid, and of the two trestle grids.
    static const QStringList& colunasChapa();
    static const QStringList& colunasCavalete();

    // --- Handlers -----------------------------------------------------------
    void Edit1Change();   // source filter: trestles and slabs
    void Edit2Change();   // destination filter
    void BitBtn1Click();  // "Confirma"
    void BitBtn2Click();  // "Sair"

    // --- Datasets (the transaction first: it outlives its queries) ---------------
    // The server's default transaction mode.
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Cv1;
    kit::db::Query Qy_Cv2;
    kit::db::Query Qy_Chapa;
    // refreshSql re-reads a listed slab; modifySql moves one slab, only from
    // the trestle and state the list showed.
    kit::db::UpdateSql upd_Chapa;
    kit::db::Query Qy_Move;
    // How many of the first slabs stored stand on a trestle whose name holds
    // the typed text.
    kit::db::Query Qy_Amostra;

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    kit::ui::DataSource* DataSource1;   // Qy_Cv1
    kit::ui::DataSource* DataSource2;   // Qy_Chapa
    kit::ui::DataSource* DataSource3;   // Qy_Cv2
    kit::ui::DBGrid* DBGrid1;           // "Cavalete Atual"
    kit::ui::DBGrid* DBGrid2;           // "Chapas Correspondentes"
    kit::ui::DBGrid* DBGrid3;           // "Cavalete de Destino"
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildDatasets();
    void buildControls();
    // Ends the transaction's reading (`commit`: it holds no writes) so that
    // what is read next is the database as it is now, and opens the trestle
    // lists again on the rows they stood on. The slab list too when `chapas`.
    void novaLeitura(bool commit, bool chapas);
};

extern TF_Corcava* F_Corcava;
