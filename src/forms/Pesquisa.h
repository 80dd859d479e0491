// The search dialog: a text box above a read-only grid. Every keystroke runs
// the query again with the typed text as a contains-match on one column
// ("WHERE UPPER(<column>) LIKE :N", N = "%" + the text in upper case +
// "%"); closing the dialog, whatever closed it, hands the row under the
// grid's cursor back to the window that opened it.
//
// The typed text goes to the server as the bound value of :N, never into
// the statement; a typed "%" or "_" still acts as a wildcard of the match.
//
// A dialog derives from PesquisaIncremental, describes itself in a Desenho
// and hands back in `devolve`, reaching its opener through the opener's
// global instance (null while the opener is not open: nothing is handed
// back then).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <vector>

namespace pesquisa {

inline const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");

// A numeric code as the searches by code match it: as text in the
// database's character set, so that whatever is typed, an accented letter
// included, is compared as text (and simply matches nothing) instead of
// being refused by the server on its way to the number's text.
inline const QString kCodigoComoTexto = QStringLiteral("CAST(CODIGO AS VARCHAR(20) CHARACTER SET ISO8859_1)");

// A column the text is matched against; with more than one, radio buttons
// choose it (the first chosen at opening).
struct Coluna {
    QString coluna;    // "DESCRI"
    QString rotulo;    // the radio button's caption
};

struct Desenho {
    QString legenda;                             // the caption
    QString rotulo = QStringLiteral("Pesquisa");   // the label above the text box
    // Object names of the text box and the grid as the dialog names them.
    QString nomeTexto = QStringLiteral("Edit1");
    QString nomeGrade = QStringLiteral("DBGrid1");
    // The alternating-row-colour grid; otherwise teal fixed cells.
    bool gradeAlternada = false;
    bool linhaInteira = false;   // the grid selects whole rows
    // A transaction of the dialog's own; otherwise the main window's.
    bool transacaoPropria = false;

    QString consultaInicial;     // the statement at show: the whole table
    QString selecao;             // "SELECT * FROM CAVALETE "
    std::vector<Coluna> colunas;
    QString ordem;               // "Order By DESCRI"
    std::vector<kit::ui::GridColumn> grade;
    QString chave = QStringLiteral("CODIGO");   // what is handed back
    bool focaTexto = true;       // the text box gets the focus at show
};

// A search of one table: at show every row in the order of `ordem`; each
// change of the text then lists the rows whose column chosen in `colunas`
// contains it, in the same order. Fills the statements of `d`.
void sobreTabela(Desenho& d, const QString& tabela, std::vector<Coluna> colunas, const QString& ordem);
Desenho desenhoDeTabela(const QString& legenda, const QString& tabela, std::vector<Coluna> colunas,
                        const QString& ordem);
// "Pesquisa de Clientes": the clients by name, handing back CLI_NUMERO.
Desenho desenhoDeClientes();
// The same on the alternating-colour grid EvDBGrid3D1 and a transaction of
// the dialog's own: the client searches of the sales windows.
Desenho desenhoDeClientesDeVendas();

// Whether many rows hold a searched text, told by how many of the first rows
// stored match `onde` (its :N bound to `valor`; `colunas` of `tabela` are
// read). Many: a list in an indexed order is best walked in that order,
// which fills the grid's first read at once. Few: the walk would visit every
// row before the grid has its rows; reading the table as stored and sorting
// those found costs about half. When the list is ordered by the searched
// column itself (`ordem`, among `colunas`), the rows found lie together in
// that order: many also needs few of the first rows stored to come before
// the first one found. `amostra` keeps the last statement it ran.
bool muitosTem(kit::db::Query& amostra, const QString& tabela, const QString& colunas, const QString& onde,
               const QVariant& valor, const QString& ordem = {});

// `sql`, a search of one table that ends in its "Order By", changed to read
// the table as stored and sort what it finds: for a text few rows hold (see
// muitosTem). Rows of one key come in the order of `desempate` (the table's
// number: the order they were entered in, as the walk lists them; the sort
// alone would mix them).
QString ordenaOsAchados(const QString& sql, const QString& tabela, const QString& desempate);

// `sql`, a search of `tabela` whose condition `onde` holds a text (:N, bound
// to `valor`) and that ends in an indexed "Order By", as it is best read:
// walked in that order when many rows hold the text (muitosTem), otherwise
// read as stored and sorted, ties in the order of `desempate`.
QString comoLer(kit::db::Query& amostra, const QString& sql, const QString& tabela, const QString& onde,
                const QVariant& valor, const QString& desempate);

class PesquisaIncremental : public kit::ui::Form {
    Q_OBJECT
public:
    PesquisaIncremental(QWidget* owner, const Desenho& desenho);
    ~PesquisaIncremental() override;

    const Desenho& desenho() const { return desenho_; }

    // --- Handlers -----------------------------------------------------------
    virtual void Edit1Change();   // the rebuild, on every change of the text
    void DBGrid1DblClick();       // closes the dialog

    // The column the text is matched against now.
    QString colunaPesquisada() const;
    // The key of the row under the grid's cursor; null when the grid is
    // empty.
    QVariant chaveEscolhida();

    // --- Datasets -----------------------------------------------------------------
    // Used when the design asks for a transaction of the dialog's own
    // ("read_committed", "rec_version", "nowait"; never committed).
    kit::db::Transaction IBTransaction1;
    kit::db::Query Query1;
    // Counts the typed text in the first rows stored, which tells how the
    // list is read.
    kit::db::Query Qy_Amostra;

    // --- Controls -------------------------------------------------------------
    QLabel* Label1;
    QLineEdit* Edit1;
    std::vector<QRadioButton*> RadioButtons;
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;

protected:
    void FormShow() override;
    void FormClose() override;

    // Hands the chosen key back into the opener (nothing by default).
    virtual void devolve(const QVariant& chave) { (void)chave; }
    // Positions `alvo` on its row whose `campo` equals `chave`, when `alvo`
    // is open. Returns whether a row was found.
    static bool localiza(kit::db::Query* alvo, const QString& campo, const QVariant& chave);
    // The searched text is typed in upper case.
    void textoEmMaiusculas();

private:
    void montaJanela();

    Desenho desenho_;
};

}  // namespace pesquisa
