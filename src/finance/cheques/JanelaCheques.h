// The windows over the received cheques (clearing, query, destination):
// the Cheques table listed read-only in the grid DBGrid1, on one
// transaction; the list in force kept, so that it opens again after each
// change on the cheque it was on. Each change is one operation committed
// at once. The subclass builds its filters, its buttons and the grid's
// columns, and lays them out.
#pragma once

#include "finance/cheques/MovimentoCheques.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <vector>

namespace kit::ui {
class DataSource;
class DBGrid;
struct GridColumn;
}  // namespace kit::ui

namespace cheques {
// The grid columns of a list of cheques, received or issued, in the order
// given, each under its title in words ("N_BANCO", the bank's name, as
// "BANCO"; "BANCO", its number, as "Nº BANCO").
std::vector<kit::ui::GridColumn> colunas(std::initializer_list<const char*> campos);
}  // namespace cheques

class JanelaCheques : public kit::ui::Form {
    Q_OBJECT
public:
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Cheques;             // the list
    kit::db::Query Qy_Amostra;             // how many of the first cheques stored hold a searched text
    kit::ui::DataSource* DataSource1 = nullptr;
    kit::ui::DBGrid* DBGrid1 = nullptr;

protected:
    // `nome`: the window's object name; `legenda`: its caption.
    JanelaCheques(QWidget* owner, const QString& nome, const QString& legenda);

    // The read-only grid DBGrid1 over the list, with `colunas`; made where
    // the subclass wants it in the order of its controls.
    void criaGrade(const std::vector<kit::ui::GridColumn>& colunas);

    void FormClose() override;

    // Opens the list on `c`, which stays the list in force.
    void lista(const cheques::Consulta& c);
    // Opens the list in force again, on the cheque `codigo`.
    void relista(qint64 codigo);
    // Says "Nenhum registro encontrado!" when the list came out empty.
    void avisaSeVazia();
    bool temCheque();
    // The current cheque's CODIGO.
    qint64 chequeAtual();

    using Passo = std::function<void(kit::db::Transaction& tr, qint64 codigo)>;
    // Runs `passo` on the cheque `codigo` as one operation committed at
    // once, `controles` disabled meanwhile.
    void grava(std::initializer_list<QWidget*> controles, qint64 codigo, const Passo& passo);
    // A move of the cheque `codigo` over `lida`, its cheques::kColunasBaixa
    // as the list read them.
    using Ato = std::function<void(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)>;
    // The current cheque passed on (`passa`) or, when it is already passed
    // on, back in hand (`estorna`) after the reversal question, over the
    // cheque as the list shows it; `pronto` may stop the forward step before
    // anything is written. The list then opens again on the cheque, as it
    // now stands: a cheque another workstation moved since is told and
    // shown so, and one this window moved is shown as stored, for its next
    // act.
    void passaOuEstorna(QWidget* botao, const Ato& passa, const Ato& estorna,
                        const std::function<bool()>& pronto = {});

    cheques::Consulta consulta_;
};
