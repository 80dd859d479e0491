// The printed address lists of the person registries (clients, suppliers,
// architects, contacts): a small choice window with the order of the list
// and the buttons "Imprimir" and "Sair", and the list itself, a band report
// of label and value lines per row that reads the choice window's query.
//
// Each list is a choice window TF_Rel... deriving from JanelaRelacao and a
// printout deriving from ImpressoRelacao, both described by a Desenho.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace relacao {

// ---------------------------------------------------------------------------
// The choice window

struct DesenhoJanela {
    QString nome;          // "F_Relcli"
    QString legenda;       // "Relação de Clientes"
    QString consulta;      // the statement at design
    QString selecao;       // "SELECT * FROM CLIENTES "
    QString ordemCodigo;   // "Order By Cli_Numero"
    QString ordemNome;     // "Order By Cli_Nome"
    QString rotuloCodigo;  // "Em Ordem de Código"
    QString rotuloNome;    // "Em Ordem Alfabética"
};

class JanelaRelacao : public kit::ui::Form {
    Q_OBJECT
public:
    JanelaRelacao(QWidget* owner, const DesenhoJanela& desenho);
    ~JanelaRelacao() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();   // "Imprimir"
    void BitBtn2Click();   // "Sair"

    // --- Datasets (on DM->IBDatabase1, read only) ----------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Query1;

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;   // code order
    QRadioButton* RadioButton2;   // alphabetical order (chosen at opening)
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormClose() override;
    // Creates the list, shows its preview and releases it.
    virtual void imprime() = 0;

    // Shows the printout P of this window's rows (its query handed down), kept
    // in its global instance while its preview is open.
    template <class P>
    void mostra(P*& global)
    {
        kit::report::runPreview(this, global, {}, Query1);
    }

private:
    DesenhoJanela desenho_;
};

// ---------------------------------------------------------------------------
// The list

// A value of a line: a column of the row, or one of the two values the
// block composes.
enum class Valor { Coluna, CodigoNome, Endereco };

struct Campo {
    QString rotulo;        // "CÓDIGO/NOME:"
    Valor valor = Valor::Coluna;
    QString coluna;        // with Valor::Coluna
    double x = 0;          // where the caption starts (mm)
    double larguraRotulo = 30;
    double larguraValor = 60;
    bool minusculas = false;   // the value prints in lower case
};

struct DesenhoImpresso {
    QString titulo;               // "Relação de Clientes"
    bool empresaSublinhada = true;
    bool comPagina = true;        // "Pag.:" with the page number
    bool regraNoPe = false;       // a line across the foot of each block
    // The columns the composed values read.
    QString colunaCodigo, colunaNome;
    QString colunaEndereco, colunaBairro, colunaCep, colunaCidade, colunaUf;
    std::vector<std::vector<Campo>> linhas;
};

// The rows of the choice window's query; an empty query reads as one row
// without values, so that the list prints one empty block.
class LinhasDaRelacao : public kit::report::ReportDataset {
public:
    explicit LinhasDaRelacao(kit::db::Query& q) : q_(q) {}
    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override { return eof_; }
    QVariant value(const QString& field) const override;

private:
    kit::db::Query& q_;
    bool vazia_ = false;
    bool eof_ = true;
};

class ImpressoRelacao : public QObject {
public:
    ImpressoRelacao(QWidget* owner, kit::db::Query& consulta, const DesenhoImpresso& desenho);
    ~ImpressoRelacao() override;

    kit::report::Report QuickRep1;

    void PageHeaderBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void DetailBand1BeforePrint(kit::report::Band& band, bool& printBand);

    // The two composed values of the current row.
    QString codigoNome() const;
    QString endereco() const;

private:
    QString texto(const QString& coluna) const;

    DesenhoImpresso desenho_;
    LinhasDaRelacao linhas_;
};

}  // namespace relacao
