/*
 * Builds a mailing list in X_CARTA from one of four registries and hands it to a label or birthday
 * report. Choosing a registry comes first: it empties this copy's rows, sets `cadastro_` and shows
 * the matching grid, and the later steps go by that value. Rows then pass through adiciona(),
 * which maps the registry's columns onto those of `tCarta` and posts, either one at a time from a
 * double-click or in a batch from the birthday pass. The post and delete hooks commit each change
 * at once, unless `emLote_` holds the commit back to the end of a batch. A failed commit is passed
 * back to the double-click handlers through `commitFalhou_`, so the count moves only for rows that
 * were kept.
 */
#include "registries/U_Mdireta1.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/Commit.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "registries/U_Etiqueta.h"
#include "registries/U_Etiqueta1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using kit::db::FieldType;
using kit::db::Query;

TF_Mdireta1* F_Mdireta1 = nullptr;

namespace {

// Stands in for an empty postal code, so a picked row carries a CEP even when its registry has
// none.
const QString kSemCep = QStringLiteral("00000-000");


QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

}  // namespace

TF_Mdireta1::TF_Mdireta1(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Mdireta1");
    setCaption("Mala Direta");
    setKeyPreviewMoves(kit::ui::Form::KeyMoves::Enter);

    kit::db::Connection* db = &DM->IBDatabase1;
    data::liga(IBTransaction1, kit::db::EndAction::Commit);

    tCarta.setDatabase(db);
    tCarta.setTransaction(&IBTransaction1);
    // Only the table, its key and the columns to write are given here; the select text is set
    // later, in reabreLista(). COD is left out of the columns because the generator supplies it.
    kit::db::TableStatements tabela;
    tabela.table = "X_CARTA";
    tabela.keys = QStringList{"COD"};
    tabela.columns = QStringList{
        "CODCLI", "NOME", "ENDER", "BAIRRO", "CIDADE", "ESTADO", "CEP", "TIPO", "EMAIL", "FONE", "CELULAR", "IE",
        "DTNAS", "VALOR", "USUARIO"};
    tCarta.setTableStatements(tabela);
    tCarta.setGeneratorField("COD", "GEN_X_CARTA_ID");
    // These hooks are what makes a hand-picked or removed row permanent: adiciona() and
    // DBGrid5DblClick() contain no commit of their own.
    tCarta.afterPost = [this](Query&) { tCartaAfterPost(); };
    tCarta.afterDelete = [this](Query&) { tCartaAfterDelete(); };

    // The four registries are only read here, and share one transaction with the list, so
    // FormShow() must have it running before they open.
    const std::pair<kit::db::Table*, const char*> fontes[] = {
        {&tCliente, "CLIENTES"}, {&tArquiteto, "ARQUITETO"}, {&tPedreiros, "FORNECEDORES"}, {&tFuncionarios, "CONTATOS"}};
    for (const auto& [t, tabela] : fontes) {
        t->setDatabase(db);
        t->setTransaction(&IBTransaction1);
        t->setTableName(tabela);
        t->setReadOnly(true);
    }

    // --- Controls -------------------------------------------------------------
    auto* root = new QVBoxLayout(this);
    auto* painel = new QWidget(this);
    painel->setObjectName("Panel1");
    auto* linha = new QHBoxLayout(painel);

    auto* grupo = new QGroupBox(painel);
    auto* cadastros = new QHBoxLayout(grupo);
    RadioButton1 = new QRadioButton("Clientes", grupo);
    RadioButton2 = new QRadioButton("Arquitetos", grupo);
    RadioButton3 = new QRadioButton("Fornecedores", grupo);
    RadioButton4 = new QRadioButton("Contatos", grupo);
    // The loop index doubles as the Cadastro value, so this order must match the enum: index 2 is
    // RadioButton3 and also Fornecedores.
    QRadioButton* botoesCadastro[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int i = 0; i < 4; ++i) {
        botoesCadastro[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        cadastros->addWidget(botoesCadastro[i]);
        const auto c = static_cast<Cadastro>(i);
        // `clicked` also fires on a button that is already checked, so clicking the same registry
        // again empties the list and starts over. `c` is captured by value because the lambda
        // outlives the loop turn.
        connect(botoesCadastro[i], &QRadioButton::clicked, this,
                [this, c] { kit::ui::guard([&] { RadioButtonClick(c); }, this); });
    }
    linha->addWidget(grupo);

    auto* faixa = new QHBoxLayout;
    auto edita = [painel](const char* nome) {
        auto* e = new QLineEdit(painel);
        e->setObjectName(nome);
        // Two characters are what aniversario() compares against, since it cuts day and month out
        // of the date as two-digit text.
        e->setMaxLength(2);
        e->setFixedWidth(32);
        return e;
    };
    Edit8 = edita("Edit8");
    Edit9 = edita("Edit9");
    Edit7 = edita("Edit7");
    faixa->addWidget(new QLabel("Aniversariantes do dia", painel));
    faixa->addWidget(Edit8);
    faixa->addWidget(new QLabel("ao", painel));
    faixa->addWidget(Edit9);
    faixa->addWidget(new QLabel("do Mês", painel));
    faixa->addWidget(Edit7);
    BitBtn3 = botao(painel, "BitBtn3", "Processar");
    faixa->addWidget(BitBtn3);
    linha->addLayout(faixa);

    // A group box of its own keeps these two buttons exclusive between themselves; under the same
    // parent as the registry buttons, choosing an output would uncheck the registry.
    auto* saida = new QGroupBox(painel);
    auto* saidaLayout = new QHBoxLayout(saida);
    RadioButton5 = new QRadioButton("Etiquetas", saida);
    RadioButton5->setObjectName("RadioButton5");
    RadioButton6 = new QRadioButton("Relatório", saida);
    RadioButton6->setObjectName("RadioButton6");
    RadioButton6->setChecked(true);
    saidaLayout->addWidget(RadioButton5);
    saidaLayout->addWidget(RadioButton6);
    linha->addWidget(saida);
    BitBtn1 = botao(painel, "BitBtn1", "Imprimir");
    BitBtn2 = botao(painel, "BitBtn2", "Sair");
    linha->addWidget(BitBtn1);
    linha->addWidget(BitBtn2);
    root->addWidget(painel);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    root->addWidget(ProgressBar1);

    auto* corpo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    // `tabelas`, `colunas` and `grades` are read with one index and follow the enum order; a
    // registry added or moved must change in all three, and in fonte() and grade().
    kit::db::Table* tabelas[] = {&tCliente, &tArquiteto, &tPedreiros, &tFuncionarios};
    const std::vector<kit::ui::GridColumn> colunas[] = {
        {{"CLI_NUMERO", "CÓDIGO"},
         {"CLI_NOME", "NOME"},
         {"CLI_ENDERECO", "ENDEREÇO"},
         {"CLI_BAIRRO", "BAIRRO"},
         {"CLI_CIDADE", "CIDADE"},
         {"CLI_UF", "ESTADO"},
         {"CLI_CEP", "CEP"},
         {"CLI_TELEFONE", "TELEFONE"}},
        {{"CODIGO", "CÓDIGO"}, {"DESCRICAO"}},
        {{"CODIGO", "CÓDIGO"}, {"RAZAO"}},
        {{"CODIGO", "CÓDIGO"}, {"NOME"}},
    };
    // Addresses of the members, so that the loop can store each new grid in its own DBGrid1 to
    // DBGrid4.
    kit::ui::DBGrid** grades[] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4};
    for (int i = 0; i < 4; ++i) {
        Ds_Fonte[i] = new kit::ui::DataSource(this, tabelas[i]);
        auto* g = new kit::ui::DBGrid(this);
        g->setObjectName(QStringLiteral("DBGrid%1").arg(i + 1));
        g->setReadOnly(true);
        g->setRowSelect(true);
        g->setColumns(colunas[i]);
        g->setDataSource(Ds_Fonte[i]);
        // All four start hidden; RadioButtonClick() shows the one that belongs to the chosen
        // registry.
        g->setVisible(false);
        // One handler serves the four grids: it finds the table through `cadastro_`, not through
        // the grid that was clicked.
        g->onDblClick = [this] { kit::ui::guard([&] { GradeCadastroDblClick(); }, this); };
        esquerda->addWidget(g);
        *grades[i] = g;
    }
    corpo->addLayout(esquerda, 1);

    auto* direita = new QVBoxLayout;
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new QLabel("Etiquetas a Imprimir", this));
    Label12 = new QLabel("0", this);
    Label12->setObjectName("Label12");
    titulo->addWidget(Label12);
    direita->addLayout(titulo);
    // The list is not open yet at this point; the grid fills once reabreLista() opens `tCarta`.
    Ds_Carta = new kit::ui::DataSource(this, &tCarta);
    DBGrid5 = new kit::ui::DBGrid(this);
    DBGrid5->setObjectName("DBGrid5");
    DBGrid5->setReadOnly(true);
    DBGrid5->setRowSelect(true);
    DBGrid5->setColumns({{"NOME"}, {"ENDER"}, {"BAIRRO"}, {"CIDADE"}, {"ESTADO"}, {"CEP"}});
    DBGrid5->setDataSource(Ds_Carta);
    DBGrid5->onDblClick = [this] { kit::ui::guard([&] { DBGrid5DblClick(); }, this); };
    direita->addWidget(DBGrid5, 1);
    corpo->addLayout(direita, 1);
    root->addLayout(corpo, 1);

    kit::ui::onClick(BitBtn3, this, &TF_Mdireta1::BitBtn3Click);
    kit::ui::onClick(BitBtn1, this, &TF_Mdireta1::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Mdireta1::BitBtn2Click);
}

// The datasets are members and die right after this body, while the grids are child widgets that
// Qt deletes later, in the base destructor. Without the detaching they would still point at
// destroyed datasets.
TF_Mdireta1::~TF_Mdireta1()
{
    // The grids let go of their datasets before the datasets go.
    DBGrid5->setDataSource(nullptr);
    for (kit::ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4}) g->setDataSource(nullptr);
    // The global is cleared only if it names this window, so destroying one instance does not lose
    // the pointer to another.
    if (F_Mdireta1 == this) F_Mdireta1 = nullptr;
}

int TF_Mdireta1::usuario() const
{
    // The work rows are this copy's own, not the user's: another copy under
    // the same user keeps its rows.
    return data::sessao().copia;
}

// Nenhum gives null, so a caller must test either the result or `cadastro_` before using the
// table.
kit::db::Table* TF_Mdireta1::fonte(Cadastro c)
{
    switch (c) {
    case Clientes: return &tCliente;
    case Arquitetos: return &tArquiteto;
    case Fornecedores: return &tPedreiros;
    case Contatos: return &tFuncionarios;
    default: return nullptr;
    }
}

kit::ui::DBGrid* TF_Mdireta1::grade(Cadastro c) const
{
    switch (c) {
    case Clientes: return DBGrid1;
    case Arquitetos: return DBGrid2;
    case Fornecedores: return DBGrid3;
    case Contatos: return DBGrid4;
    default: return nullptr;
    }
}

void TF_Mdireta1::mostraContagem(int n) { Label12->setText(QString::number(n)); }

// ---------------------------------------------------------------------------
// Show and close

void TF_Mdireta1::FormShow()
{
    centerOnScreen();
    // The tables open inside this transaction, so it is started first. `tCarta` stays closed until
    // a handler needs it.
    if (!IBTransaction1.active()) IBTransaction1.start();
    for (kit::db::Table* t : {&tCliente, &tArquiteto, &tPedreiros, &tFuncionarios}) t->openTable();
}

void TF_Mdireta1::FormClose()
{
    // The user's rows stay in X_CARTA until the next choice of a registry.
    for (kit::db::Table* t : {&tCliente, &tArquiteto, &tPedreiros, &tFuncionarios}) t->close();
    tCarta.close();
    // The commit comes after the datasets are closed and ends the transaction that FormShow()
    // started.
    if (IBTransaction1.active()) IBTransaction1.commit();
}

void TF_Mdireta1::BitBtn2Click() { close(); }

// ---------------------------------------------------------------------------
// The list

void TF_Mdireta1::RadioButtonClick(Cadastro c)
{
    cadastro_ = c;
    ContaEtiquetas = 0;
    // The list is closed before its rows are deleted underneath it, and reabreLista() opens it
    // again afterwards.
    tCarta.close();
    {
        // The block ends the life of this query before the commit that follows.
        Query apaga(&DM->IBDatabase1, &IBTransaction1);
        apaga.setSql("Delete from X_Carta Where Usuario = :USUARIO");
        apaga.setParam("USUARIO", usuario());
        apaga.execSql();
    }
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) {
        reabreLista();
        return;
    }
    reabreLista();
    // Exactly one grid is left visible, the one whose registry equals `c`.
    for (Cadastro outro : {Clientes, Arquitetos, Fornecedores, Contatos}) grade(outro)->setVisible(outro == c);
    mostraContagem(0);
}

// Serves both as the first opening of the list and as a fresh read after a failure, so it must
// work whether `tCarta` is open or closed.
void TF_Mdireta1::reabreLista()
{
    tCarta.close();
    // addSql() appends lines, so without this clearing a second call would add the select to the
    // one already there.
    tCarta.clearSql();
    tCarta.addSql("Select * from X_Carta Where Usuario = :USUARIO");
    tCarta.addSql("Order By Nome");
    tCarta.setParam("USUARIO", usuario());
    tCarta.open();
}

// Copies the row `t` stands on into a new row of the list. The source may be a registry grid's
// table or the birthday pass, as long as it offers the columns of registry `c`. The post fires
// tCartaAfterPost(), which commits unless a batch is running.
void TF_Mdireta1::adiciona(Cadastro c, kit::db::Query& t)
{
    auto txt = [&t](const char* coluna) { return t.fieldByName(coluna).asString(); };
    // An empty code becomes "00000-000", while "12345-678" goes through as it is.
    auto cep = [&](const char* coluna) {
        const QString v = txt(coluna);
        return v.isEmpty() ? kSemCep : v;
    };
    // After opening the window and until a registry is chosen or a list is needed, `tCarta` is
    // closed, and a row can be appended only to an open list.
    if (!tCarta.active()) reabreLista();
    tCarta.append();
    // An empty value stays empty (null) in the list.
    auto set = [this](const char* coluna, const QString& v) {
        if (v.isEmpty()) tCarta.fieldByName(coluna).clear();
        else tCarta.fieldByName(coluna).setString(v);
    };
    switch (c) {
    case Clientes:
        set("CODCLI", txt("CLI_NUMERO"));
        set("NOME", txt("CLI_NOME"));
        set("ENDER", txt("CLI_ENDERECO"));
        set("BAIRRO", txt("CLI_BAIRRO"));
        set("CEP", cep("CLI_CEP"));
        set("ESTADO", txt("CLI_UF"));
        set("CIDADE", txt("CLI_CIDADE"));
        set("EMAIL", txt("CLI_EMAIL"));
        set("FONE", txt("CLI_TELEFONE"));
        set("CELULAR", txt("CLI_CELULAR"));
        // The date is copied as a value, not through text as the other columns are, so it does not
        // depend on a date format.
        tCarta.fieldByName("DTNAS").setValue(t.fieldByName("CLI_DATA_NASC").value());
        break;
    case Arquitetos:
        set("CODCLI", txt("CODIGO"));
        set("NOME", txt("DESCRICAO"));
        set("ENDER", txt("ENDERECO"));
        set("BAIRRO", txt("BAIRRO"));
        set("CEP", kSemCep);
        set("ESTADO", txt("UF"));
        set("CIDADE", txt("CIDADE"));
        set("EMAIL", txt("EMAIL"));
        set("FONE", txt("TELEFONE"));
        set("CELULAR", txt("CELULAR"));
        tCarta.fieldByName("DTNAS").setValue(t.fieldByName("DTNAS").value());
        break;
    // The strings of blanks are not empty, so set() stores them as blanks instead of clearing the
    // column. No birth date is copied for suppliers.
    case Fornecedores:
        set("CODCLI", txt("CODIGO"));
        set("NOME", txt("RAZAO"));
        set("ENDER", txt("ENDERECO"));
        set("BAIRRO", txt("BAIRRO"));
        set("CEP", cep("CEP"));
        set("ESTADO", txt("UF"));
        set("CIDADE", txt("CIDADE"));
        set("EMAIL", QString(9, QLatin1Char(' ')));
        set("FONE", txt("TELEFONE"));
        set("CELULAR", QString(5, QLatin1Char(' ')));
        break;
    // Contacts bring neither a mobile number nor a birth date, so CELULAR and DTNAS are not set.
    case Contatos:
        set("CODCLI", txt("CODIGO"));
        set("NOME", txt("NOME"));
        set("ENDER", txt("ENDERECO"));
        set("BAIRRO", txt("BAIRRO"));
        set("CEP", cep("CEP"));
        set("ESTADO", txt("UF"));
        set("CIDADE", txt("CIDADE"));
        set("EMAIL", txt("EMAIL"));
        set("FONE", txt("TELEFONE"));
        break;
    case Nenhum: break;
    }
    // Both the select in reabreLista() and the delete in RadioButtonClick() filter on this column;
    // a row without it would vanish from the list at the next read.
    tCarta.fieldByName("USUARIO").setInteger(usuario());
    tCarta.post();
}

void TF_Mdireta1::GradeCadastroDblClick()
{
    kit::db::Table* t = fonte(cadastro_);
    if (!t || !t->active() || t->isEmpty()) return;
    // Cleared first because the failure is reported from inside post(), by the hook. With a count
    // of 3, a kept row shows 4 and a failed commit leaves 3.
    commitFalhou_ = false;
    adiciona(cadastro_, *t);
    if (commitFalhou_) return;
    ++ContaEtiquetas;
    mostraContagem(ContaEtiquetas);
}

void TF_Mdireta1::DBGrid5DblClick()
{
    if (!tCarta.active() || tCarta.isEmpty()) return;
    commitFalhou_ = false;
    // The key is taken before the delete, because after a conflict the cursor may no longer stand
    // on that row.
    const QVariant cod = tCarta.fieldByName("COD").value();
    try {
        tCarta.del();
    } catch (const kit::db::RowChangedElsewhere&) {
        // Already taken out at another workstation: the list, read again,
        // no longer has it, and the count follows the list.
        if (!tCarta.locate("COD", cod)) {
            --ContaEtiquetas;
            mostraContagem(ContaEtiquetas);
        }
        // Thrown on, so that the guard around this handler still receives the conflict after the
        // count is put right.
        throw;
    }
    if (commitFalhou_) return;
    --ContaEtiquetas;
    mostraContagem(ContaEtiquetas);
}

void TF_Mdireta1::tCartaAfterPost()
{
    // During a birthday pass the rows stay uncommitted, which lets the pass undo them together if
    // it fails.
    if (emLote_) return;
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) {
        // The list shows what the database holds, not the row just lost.
        commitFalhou_ = true;
        reabreLista();
    }
}

void TF_Mdireta1::tCartaAfterDelete() { tCartaAfterPost(); }

// ---------------------------------------------------------------------------
// Birthdays

bool TF_Mdireta1::aniversario(const QDateTime& nascimento) const
{
    // An empty date is left out.
    if (!nascimento.isValid() || nascimento.date() <= QDate(1899, 12, 30)) return false;
    // Day and month are cut by position, from characters 0-1 and 3-4. With "05", "10" and "03"
    // typed, a birth on 07/03/1980 gives "07" and "03" and is taken, whatever the year. A first
    // day above the last matches nothing.
    const QString data = kit::text::formatDate(nascimento.date());
    const QString dia = data.mid(0, 2);
    const QString mes = data.mid(3, 2);
    // The day compares as text: the fields take two digits ("05").
    return dia >= Edit8->text() && dia <= Edit9->text() && mes == Edit7->text();
}

void TF_Mdireta1::BitBtn3Click()
{
    if (cadastro_ == Nenhum) return;
    kit::db::Table* t = fonte(cadastro_);
    if (cadastro_ == Contatos) return;
    // For suppliers no pass is run: the grid returns to its first row and the bar to zero.
    if (cadastro_ == Fornecedores) {
        t->first();
        ProgressBar1->setValue(0);
        return;
    }
    if (!tCarta.active()) reabreLista();

    // The pass reads the registry once on its own, in the grid's order and
    // walked once: the grid keeps only the rows it has shown, however many
    // the registry holds.
    int total = 0;
    {
        // The count serves only to scale the progress bar.
        Query conta(&DM->IBDatabase1, &IBTransaction1);
        conta.setSql(QStringLiteral("select count(*) from %1").arg(t->tableName()));
        conta.open();
        total = conta.fields().at(0)->asInt();
    }
    Query passagem(&DM->IBDatabase1, &IBTransaction1);
    passagem.setReadOnly(true);
    passagem.setUnidirectional(true);
    // Same statement as the grid's table, so rows are taken in the order the user sees there.
    passagem.setSql(t->sqlText());
    // At least 1, because Qt draws a bar with the range 0 to 0 as a busy indicator; an empty
    // registry gets 0 to 1.
    ProgressBar1->setRange(0, std::max(total, 1));
    ProgressBar1->setValue(0);
    int tomados = 0;
    // The whole pass is one unit: written and committed at its end, or not
    // at all.
    emLote_ = true;
    // Resets `emLote_` on every way out, exceptions included. Left set, it would stop later
    // double-clicks from being committed.
    struct FimDoLote {
        bool& f;
        ~FimDoLote() { f = false; }
    } fim{emLote_};
    try {
        int passo = 0;
        for (passagem.open(); !passagem.eof(); passagem.next()) {
            // Rows may be added between the count and the pass: with 10 counted, an eleventh row
            // keeps the bar at 10.
            ProgressBar1->setValue(std::min(++passo, ProgressBar1->maximum()));
            bool toma;
            if (cadastro_ == Clientes) {
                // A client without a tax number is left out.
                toma = passagem.fieldByName("CLI_CPF").asString().left(3) > QLatin1String("0") &&
                       aniversario(passagem.fieldByName("CLI_DATA_NASC").asDateTime());
            } else {
                toma = aniversario(passagem.fieldByName("DTNAS").asDateTime());
            }
            if (toma) {
                adiciona(cadastro_, passagem);
                ++tomados;
            }
            mostraContagem(tomados);
            // Lets the bar and the count repaint while the loop is still running.
            kit::ui::processMessages();
        }
    } catch (...) {
        // A row caught between append and post is dropped first, then the rollback undoes those
        // already posted, and the list is read again to match.
        if (tCarta.isEditing()) tCarta.cancel();
        IBTransaction1.rollbackRetaining();
        reabreLista();
        throw;
    }
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) {
        reabreLista();
        mostraContagem(0);
    }
    // Fills the bar even when fewer rows came than were counted, or none.
    ProgressBar1->setValue(ProgressBar1->maximum());
    t->first();
}

// ---------------------------------------------------------------------------

void TF_Mdireta1::BitBtn1Click()
{
    // The reports read `tCarta` itself, so it must be open; rows left from an earlier opening can
    // be printed without choosing a registry first.
    if (!tCarta.active()) reabreLista();
    if (RadioButton5->isChecked()) kit::report::runPreview(this, frmEtiqueta, {}, tCarta);
    else kit::report::runPreview(this, frmEtiqueta1, {}, tCarta);
}
