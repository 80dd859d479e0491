#include "forms/Pesquisa.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>

using kit::db::EndAction;

namespace pesquisa {

namespace {

// 16 of the first 4,000 rows stored: past that, a walk in the list's order
// reaches the grid's first read before it would have read the table.
constexpr int kAmostra = 4000;
constexpr int kAmostraComum = 16;

// The table of a dialog's "SELECT * FROM <table> " statement; empty for any
// other statement, which keeps the walk.
QString tabelaDe(const QString& selecao)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+(\\w+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(selecao);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Where the last "Order By" of `sql` starts; -1 without one.
qsizetype ordemDe(const QString& sql)
{
    static const QRegularExpression ordem(QStringLiteral("\\bORDER\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    return sql.lastIndexOf(ordem);
}

class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto = kit::text::upper(texto);
        return Acceptable;
    }
};

}  // namespace

void sobreTabela(Desenho& d, const QString& tabela, std::vector<Coluna> colunas, const QString& ordem)
{
    d.consultaInicial = QStringLiteral("Select * from %1 Order By %2").arg(tabela, ordem);
    d.selecao = QStringLiteral("SELECT * FROM %1 ").arg(tabela);
    d.colunas = std::move(colunas);
    d.ordem = QStringLiteral("Order By %1").arg(ordem);
}

Desenho desenhoDeTabela(const QString& legenda, const QString& tabela, std::vector<Coluna> colunas,
                        const QString& ordem)
{
    Desenho d;
    d.legenda = legenda;
    sobreTabela(d, tabela, std::move(colunas), ordem);
    return d;
}

Desenho desenhoDeClientes()
{
    Desenho d = desenhoDeTabela(QStringLiteral("Pesquisa de Clientes"), QStringLiteral("CLIENTES"),
                                {{QStringLiteral("Cli_Nome"), {}}}, QStringLiteral("CLI_NOME"));
    d.chave = QStringLiteral("CLI_NUMERO");
    return d;
}

Desenho desenhoDeClientesDeVendas()
{
    Desenho d = desenhoDeClientes();
    d.nomeGrade = QStringLiteral("EvDBGrid3D1");
    d.gradeAlternada = true;
    d.transacaoPropria = true;
    return d;
}

void PesquisaIncremental::textoEmMaiusculas() { Edit1->setValidator(new Maiusculas(Edit1)); }


PesquisaIncremental::PesquisaIncremental(QWidget* owner, const Desenho& desenho)
    : kit::ui::Form(owner), desenho_(desenho)
{
    setCaption(desenho_.legenda);
    kit::db::Connection* db = &DM->IBDatabase1;
    // It only reads.
    data::liga(IBTransaction1, EndAction::Rollback);
    Query1.setDatabase(db);
    kit::db::Transaction* principal = data::sessao().transacaoPrincipal;
    const bool daPrincipal = !desenho_.transacaoPropria && principal;
    Query1.setTransaction(daPrincipal ? principal : &IBTransaction1);
    Query1.setReadOnly(true);
    Qy_Amostra.setDatabase(db);
    Qy_Amostra.setTransaction(Query1.transaction());
    Qy_Amostra.setReadOnly(true);
    montaJanela();
    // Esc closes the dialog as its close box does. Wide enough for a full
    // description unless the dialog gives its own size.
    setEscapeCloses(true);
    resize(640, 420);
}

PesquisaIncremental::~PesquisaIncremental() = default;

void PesquisaIncremental::montaJanela()
{
    auto* root = new QVBoxLayout(this);
    Label1 = new QLabel(desenho_.rotulo, this);
    Label1->setObjectName("Label1");
    root->addWidget(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(desenho_.nomeTexto);
    Label1->setBuddy(Edit1);
    root->addWidget(Edit1);

    if (desenho_.colunas.size() > 1) {
        auto* opcoes = new QHBoxLayout;
        int n = 0;
        for (const Coluna& c : desenho_.colunas) {
            auto* r = new QRadioButton(c.rotulo, this);
            r->setObjectName(QStringLiteral("RadioButton%1").arg(++n));
            opcoes->addWidget(r);
            RadioButtons.push_back(r);
        }
        RadioButtons.front()->setChecked(true);
        opcoes->addStretch();
        root->addLayout(opcoes);
    }

    DataSource1 = new kit::ui::DataSource(this, &Query1);
    DataSource1->setObjectName("DataSource1");
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName(desenho_.nomeGrade);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(desenho_.linhaInteira);
    if (desenho_.gradeAlternada) DBGrid1->setAlternatingRowColors(true);
    else DBGrid1->setTealFixedCells(true);
    DBGrid1->setColumns(desenho_.grade);
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 1);

    kit::ui::onChange(Edit1, this, &PesquisaIncremental::Edit1Change);
    DBGrid1->onDblClick = [this] { DBGrid1DblClick(); };
}

QString PesquisaIncremental::colunaPesquisada() const
{
    for (size_t i = 0; i < RadioButtons.size(); ++i)
        if (RadioButtons[i]->isChecked()) return desenho_.colunas[i].coluna;
    return desenho_.colunas.empty() ? QString() : desenho_.colunas.front().coluna;
}

void PesquisaIncremental::FormShow()
{
    centerOnScreen();
    Query1.close();
    Query1.setSql(desenho_.consultaInicial);
    Query1.open();
    if (desenho_.focaTexto) Edit1->setFocus();
}

void PesquisaIncremental::Edit1Change()
{
    {
        // The grid is told once, with the new list: passing through an
        // empty one would lay it out and paint it twice a keystroke.
        const kit::db::ControlsDisabled umaVez(Query1);
        const QString coluna = colunaPesquisada();
        const QString valor = QLatin1Char('%') + kit::text::upper(Edit1->text()) + QLatin1Char('%');
        // The column is the dialog's own; only the typed text is a value.
        const QString onde = QStringLiteral("UPPER(%1) LIKE :N").arg(coluna);
        // The design's order may start with conditions of its own ("and
        // SETOR = '1' Order By NOME").
        QString sql = desenho_.selecao + QStringLiteral(" WHERE ") + onde + QLatin1Char(' ') + desenho_.ordem;
        // A text few rows hold: walking the table in the order's index visits
        // every row through the index before the grid has its rows; reading
        // the table as stored and sorting the few found costs about half.
        const QString tabela = tabelaDe(desenho_.selecao);
        if (!tabela.isEmpty() && ordemDe(desenho_.ordem) >= 0 &&
            !muitosTem(Qy_Amostra, tabela, QStringLiteral("*"), onde, valor))
            sql = ordenaOsAchados(sql, tabela, desenho_.chave);
        Query1.close();
        Query1.setSql(sql);
        Query1.setParam(QStringLiteral("N"), valor);
        Query1.open();
    }
    // Right after opening the cursor is on the first row, if any: asking
    // for the count would read every row of a long list.
    if (Query1.eof()) kit::ui::prompts().message(kNenhumRegistro);
}

bool muitosTem(kit::db::Query& amostra, const QString& tabela, const QString& colunas, const QString& onde,
               const QVariant& valor, const QString& ordem)
{
    amostra.close();
    if (ordem.isEmpty()) {
        // The count stops once enough are found: a text most rows hold is
        // settled by the first few of the sample, not by all of it.
        amostra.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT FIRST %1 1 AS U FROM (SELECT FIRST %2 %3 FROM %4) "
                                      "WHERE %5)")
                           .arg(kAmostraComum)
                           .arg(kAmostra)
                           .arg(colunas, tabela, onde));
    } else {
        // Found in the order's own column, the rows lie together in the
        // order: a walk first passes every row ordered before the first one
        // found. Those are counted only when many rows hold the text.
        const QString contagem = QStringLiteral("SELECT COUNT(*) AS N, MIN(%4) AS P FROM (SELECT FIRST %1 %2 FROM %3) WHERE %5")
                                     .arg(kAmostra)
                                     .arg(colunas, tabela, ordem, onde);
        amostra.setSql(QStringLiteral("SELECT A.N, CASE WHEN A.N >= %1 THEN (SELECT COUNT(*) FROM (SELECT FIRST %2 %3 FROM %4) "
                                      "WHERE %3 < A.P) END FROM (%5) A")
                           .arg(kAmostraComum)
                           .arg(kAmostra)
                           .arg(ordem, tabela, contagem));
    }
    amostra.setParam(QStringLiteral("N"), valor);
    amostra.open();
    // A row walked past through the index costs about two read as stored;
    // sorting those found, about one each.
    const int achados = amostra.field(0).asInteger();
    const bool muitos =
        achados >= kAmostraComum && (ordem.isEmpty() || 2 * amostra.field(1).asInteger() <= kAmostra + achados);
    amostra.close();
    return muitos;
}

QString ordenaOsAchados(const QString& sql, const QString& tabela, const QString& desempate)
{
    const qsizetype i = ordemDe(sql);
    if (i < 0) return sql;
    QString r = sql.left(i) + QStringLiteral("PLAN SORT (%1 NATURAL) ").arg(tabela) + sql.mid(i);
    if (!desempate.isEmpty()) r += QStringLiteral(", ") + desempate;
    return r;
}

QString comoLer(kit::db::Query& amostra, const QString& sql, const QString& tabela, const QString& onde,
                const QVariant& valor, const QString& desempate)
{
    return muitosTem(amostra, tabela, QStringLiteral("*"), onde, valor) ? sql : ordenaOsAchados(sql, tabela, desempate);
}

void PesquisaIncremental::DBGrid1DblClick() { close(); }

QVariant PesquisaIncremental::chaveEscolhida()
{
    if (!Query1.active() || Query1.recNo() < 1) return {};
    return QVariant(Query1.fieldByName(desenho_.chave).asInteger());
}

bool PesquisaIncremental::localiza(kit::db::Query* alvo, const QString& campo, const QVariant& chave)
{
    if (!alvo || !alvo->active()) return false;
    return alvo->locate(campo, chave);
}

void PesquisaIncremental::FormClose()
{
    // Whatever closed the dialog, the row under the cursor goes back. An
    // empty list hands nothing back: the opener stays where it was.
    const QVariant chave = chaveEscolhida();
    if (chave.isValid()) devolve(chave);
    Query1.close();
}

}  // namespace pesquisa
