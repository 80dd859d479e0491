// The dollar quotes, and the design it shares with the euro quotes
// (U_Euro.h): the rates of one currency by date, entered by hand, and the
// recalculation of the sale price of every slab product costed in that
// currency with the rate the user has selected.
//
// Every window that converts takes the rate of the last row in date order;
// this window's own recalculation takes the row selected in its grid, so
// that the user can price with an earlier rate.
//
// The recalculated price: the cost converted at the rate, plus freight and
// losses (a percentage of both), grossed up so that discount, tax, margin
// and commission are percentages of the price, rounded to the cent. With no
// such percentages the price is that base. A product that cannot be priced
// (no rate, or percentages adding up to 100 or more, or below 0) keeps the
// price it has, and the window lists it when it is done.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace cotacao {

inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kCancelaEdicao = QStringLiteral("Cancelar a edição?");
inline const QString kDataInvalida = QStringLiteral("Data Inválida !");
inline const QString kValoresAtualizados = QStringLiteral("Os valores foram atualizados com sucesso...");
// The products the recalculation left as they were, one a line
// ("12 - MARMORE CARRARA: sem cotação").
inline const QString kValoresMantidos =
    QStringLiteral("Os produtos abaixo não foram recalculados e ficaram com o valor de venda que tinham:\n%1");
inline const QString kSemCotacao = QStringLiteral("sem cotação");
// %1: the sum of discount, tax, margin and commission.
inline const QString kPercentuaisSemPreco = QStringLiteral("descontos, impostos, margem e comissão somam %1%");
// In front of the server's message when the new prices cannot be written.
inline const QString kErroRecalculo = QStringLiteral("Houve erro na gravação! Nenhum valor de venda foi alterado.");

// The sale price of a slab product costed in a foreign currency, at `taxa`
// reais per unit (see above). Rounded to the cent; none when the product
// cannot be priced.
struct Composicao {
    double custo = 0;        // CUSTO, in the foreign currency
    double frete = 0;        // FRETE, in reais
    double perda = 0;        // PERDA, percent
    double desconto = 0;     // AD_DESCONTO
    double icms = 0;         // ICMS_D
    double ganho = 0;        // GANHO
    double comissao = 0;     // COMISSAO1
};
std::optional<double> precoDeVenda(const Composicao& c, double taxa);

// What sets the two currencies apart.
struct Moeda {
    QString tabela;     // DOLAR, EURO
    QString gerador;    // GEN_DOLAR_ID, GEN_EURO_ID
    QString legenda;    // the window's caption
    QString pergunta;   // the question before the recalculation
    QString origem;     // PRODUTOS.ORIGEM of the products it prices
};

class JanelaCotacao : public kit::ui::Form {
    Q_OBJECT
public:
    // `modoEdicao` is the unit's ModoEdicao: it outlives the window.
    JanelaCotacao(QWidget* owner, const Moeda& moeda, QString& modoEdicao);
    ~JanelaCotacao() override;

    const Moeda& moeda() const { return moeda_; }

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();   // "&Incluir"
    void BitBtn2Click();   // "&Alterar"
    void BitBtn3Click();   // "&Excluir"
    void BitBtn4Click();   // "&Grava"
    void BitBtn5Click();   // "&Cancelar"
    void BitBtn6Click();   // "&Sair"
    void BitBtn7Click();   // "&Calc.Vlr."
    void Qy_DolarAfterPost();
    void Qy_DolarAfterDelete();
    void Qy_DolarAfterCancel();

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Dolar;               // the quotes of the window's currency, by date
    kit::db::TableStatements UPD_Dolar;
    // The products the recalculation prices, held locked until it ends.
    kit::db::Query Qy_Produtos;

    // "1" while including, "2" while altering, empty while browsing.
    QString& ModoEdicao;

    // --- Controls -------------------------------------------------------------
    kit::ui::DataSource* Ds_Dolar;
    kit::ui::DBGrid* EvDBGrid3D1;
    QLabel* Label1;
    QLabel* Label2;
    kit::ui::MaskDateEdit* MaskEdit1;   // "Data:"
    kit::ui::NumericEdit* RealEdit1;    // "Valor:"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void montaDados();
    void montaJanela();
    // Include and alter enabled while browsing, save and cancel while
    // including or altering.
    void editando(bool on);
    void limpaCampos();
    // After a commit that failed: the grid shows again what the database
    // holds, on the row of `codigo` when it is still there.
    void reabre(const QVariant& codigo);

    Moeda moeda_;
    QVariant alterado_;   // CODIGO of the quote being altered
    bool commitFalhou_ = false;
};

}  // namespace cotacao

class TF_Dolar : public cotacao::JanelaCotacao {
    Q_OBJECT
public:
    explicit TF_Dolar(QWidget* owner = nullptr);
    ~TF_Dolar() override;
};

extern TF_Dolar* F_Dolar;
