#include "registries/U_Clientes.h"

#include "data/Ligacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/Documentos.h"
#include "registries/U_Pesqcli.h"
#include "registries/U_Pesqfun.h"
#include "registries/U_Printcli.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

using kit::db::DatasetState;
using kit::db::FieldType;
using kit::ui::DBEdit;

TF_Clientes* F_Clientes = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

// Rights positions of the window (the search is also the opening's).
constexpr int kPosInclui = 5;
constexpr int kPosAltera = 11;
constexpr int kPosExclui = 17;
constexpr int kPosPesquisa = 23;

// The all-zero numbers stand for a number not known yet: no duplicate test.
const QString kCPFZerado = QStringLiteral("000.000.000-00");
const QString kCNPJZerado = QStringLiteral("00.000.000/0000-00");

// Every column the window writes: all of CLIENTES but T_ESP, which belongs
// to other windows. An alteration writes only those changed in the edit.
const QStringList& colunasGravadas()
{
    static const QStringList c = [] {
        QStringList l{"CLI_NUMERO",   "CLI_TIPO",       "CLI_DATA_CADASTRO", "CLI_VENDEDOR",  "CLI_NOME",
                      "CLI_CPF",      "CLI_RG",         "CLI_DATA_EXP",      "CLI_COMPLEMENTO", "CLI_DATA_NASC",
                      "CLI_LOCAL_NASC", "CLI_NACIONALIDADE", "CLI_ENDERECO", "CLI_NUM",       "CLI_BAIRRO",
                      "CLI_CIDADE",   "CLI_UF",         "CLI_CODMUN",        "CLI_CEP",       "CLI_TELEFONE",
                      "CLI_FAX",      "CLI_CELULAR",    "CLI_CONTATO",       "CLI_EMAIL",     "CLI_SITE",
                      "CLI_END_COB",  "CLI_BAIRRO_COB", "CLI_CIDADE_COB",    "CLI_UF_COB",    "CLI_CEP_COB",
                      "CLI_REFERENCIA"};
        for (int i = 1; i <= 5; ++i) {
            const QString p = QStringLiteral("C%1_").arg(i);
            l << QStringLiteral("CONTATO%1").arg(i) << p + "CARGO" << p + "CIVIL" << p + "NASC" << p + "FONE" << p + "CEL"
              << p + "NEXTEL" << p + "EMAIL" << p + "HOB";
        }
        l << "CLI_SITUACAO" << "SEXO" << "CIVIL" << "DEPENDENTES" << "PAI" << "MAE" << "T_RESID" << "TP_RESID"
          << "EMPRESA" << "CNPJ_EMP" << "ENDER_EMP" << "BAIRRO_EMP" << "CIDADE_EMP" << "CEP_EMP" << "ESTADO_EMP"
          << "TELEFONE_EMP" << "RAMAL" << "DT_ADM" << "OCUPACAO" << "RENDA" << "O_RENDAS" << "BANCO" << "AGENCIA"
          << "CONTA" << "FONE_BCO" << "CLIENTE_DT" << "CONJUGE" << "CPF_CJ" << "RG_CJ" << "EMISSOR_CJ" << "DT_NASC_CJ"
          << "EMPRESA_CJ" << "TELEFONE_CJ" << "RAMAL_CJ" << "OCUPACAO_CJ" << "RENDA_CJ" << "O_RENDA_CJ" << "NOME_REF"
          << "TELEFO_REF" << "CONTATO" << "PERFIL";
        return l;
    }();
    return c;
}

cadastro::Tabela tabela()
{
    cadastro::Tabela t{"select * from clientes", "CLIENTES", colunasGravadas().mid(1), "GEN_CLIENTES_ID",
                       {"CLI_TIPO", "CLI_DATA_CADASTRO", "CLI_NOME", "CLI_CPF"}};
    t.chave = QStringLiteral("CLI_NUMERO");
    return t;
}

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::comDireitos(registro::Desenho::ficha(), kPosInclui, kPosAltera, kPosExclui);
    d.chave = QStringLiteral("CLI_NUMERO");
    d.guardaCampos = true;
    // A deleted client leaves the window on the next one.
    d.fechaAoExcluir = false;
    // The edits move the focus themselves; the form does not preview keys.
    d.teclas = kit::ui::Form::KeyMoves::None;
    return d;
}

bool tipoValido(const QString& tipo) { return tipo == QLatin1String("1") || tipo == QLatin1String("2"); }

}  // namespace

TF_Clientes::TF_Clientes(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Clientes", "Manutenção do Cadastro de Clientes",
                         tabela())
{

    data::somenteLeitura(IBTransaction1, {&Qy_Cli, &Qy_Movimento});
    Qy_Cli.setSql("select CLI_NOME from CLIENTES where CLI_CPF = :CLI_CPF");
    Qy_Movimento.setSql("select first 1 CODIGO from MOVIMENTO where CODCLI = :CODCLI");


    PageControl1 = kit::ui::named<QTabWidget>("PageControl1", Painel1);
    gradePainel()->addWidget(PageControl1, 0, 0, 1, 2);

    // --- "Dados Pessoais" ------------------------------------------------------
    auto* dados = new QWidget(PageControl1);
    dados->setObjectName("TabSheet1");
    PageControl1->addTab(dados, "Dados Pessoais");
    auto* g = new QGridLayout(dados);
    auto poe = [g](const QString& rotulo, QWidget* w, int linha, int coluna, QLabel** guarda = nullptr) {
        auto* l = new QLabel(rotulo, w->parentWidget());
        l->setBuddy(w);
        g->addWidget(l, linha, coluna);
        g->addWidget(w, linha, coluna + 1);
        if (guarda) *guarda = l;
        return l;
    };

    DBEdit1 = edita("DBEdit1", "CLI_NUMERO");
    DBEdit2 = edita("DBEdit2", "CLI_TIPO");
    DBEdit6 = edita("DBEdit6", "CLI_NOME");
    DBEdit7 = edita("DBEdit7", "CLI_CPF");
    DBEdit8 = edita("DBEdit8", "CLI_RG");
    DBEdit9 = edita("DBEdit9", "CLI_DATA_EXP");
    DBEdit10 = edita("DBEdit10", "CLI_COMPLEMENTO");
    DBEdit5 = edita("DBEdit5", "CLI_DATA_NASC");
    DBEdit11 = edita("DBEdit11", "CLI_LOCAL_NASC");
    DBEdit12 = edita("DBEdit12", "CLI_NACIONALIDADE");
    DBEdit13 = edita("DBEdit13", "CLI_ENDERECO");
    DBEdit28 = edita("DBEdit28", "CLI_NUM");
    DBEdit14 = edita("DBEdit14", "CLI_BAIRRO");
    DBEdit30 = edita("DBEdit30", "CLI_COMPLEMENTO");
    DBEdit15 = edita("DBEdit15", "CLI_CIDADE");
    DBEdit16 = edita("DBEdit16", "CLI_UF");
    DBEdit29 = edita("DBEdit29", "CLI_CODMUN");
    DBEdit17 = edita("DBEdit17", "CLI_CEP");
    DBEdit23 = edita("DBEdit23", "CLI_TELEFONE");
    DBEdit24 = edita("DBEdit24", "CLI_FAX");
    DBEdit25 = edita("DBEdit25", "CLI_CELULAR");
    DBEdit26 = edita("DBEdit26", "CLI_CONTATO");
    DBEdit27 = edita("DBEdit27", "CLI_EMAIL");
    DBEdit4 = edita("DBEdit4", "CLI_SITE");
    DBEdit18 = edita("DBEdit18", "CLI_END_COB");
    DBEdit20 = edita("DBEdit20", "CLI_BAIRRO_COB");
    DBEdit19 = edita("DBEdit19", "CLI_CIDADE_COB");
    DBEdit22 = edita("DBEdit22", "CLI_UF_COB");
    DBEdit21 = edita("DBEdit21", "CLI_CEP_COB");
    DBEdit3 = edita("DBEdit3", "CLI_REFERENCIA");
    for (DBEdit* e : {DBEdit1,  DBEdit2,  DBEdit6,  DBEdit7,  DBEdit8,  DBEdit9,  DBEdit10, DBEdit5,
                      DBEdit11, DBEdit12, DBEdit13, DBEdit28, DBEdit14, DBEdit30, DBEdit15, DBEdit16,
                      DBEdit29, DBEdit17, DBEdit23, DBEdit24, DBEdit25, DBEdit26, DBEdit27, DBEdit4,
                      DBEdit18, DBEdit20, DBEdit19, DBEdit22, DBEdit21, DBEdit3})
        e->setParent(dados);
    DBEdit9->setDateMask(true);
    DBEdit5->setDateMask(true);
    DBEdit30->setMaxLength(40);
    // E-mail and site are typed in lower case.
    DBEdit27->setLowerCase();
    DBEdit4->setLowerCase();

    MaskEdit1 = kit::ui::named<kit::ui::MaskDateEdit>("MaskEdit1", dados);
    MaskEdit1->setEnabled(false);
    Edit1 = kit::ui::named<QLineEdit>("Edit1", dados);
    Edit1->setMaxLength(30);
    SpeedButton1 = kit::ui::named<QToolButton>("SpeedButton1", dados);
    SpeedButton1->setText("?");
    SpeedButton2 = kit::ui::named<QToolButton>("SpeedButton2", dados);
    SpeedButton2->setText("=");
    SpeedButton2->setToolTip("O Endereço de Cobrança é o Mesmo do Cliente");

    int r = 0;
    poe("Número", DBEdit1, r, 0);
    poe("Data:", MaskEdit1, r, 2);
    Label4 = poe("Vendedor:", Edit1, ++r, 0);
    Label4->setObjectName("Label4");
    g->addWidget(SpeedButton1, r, 2);
    poe("1=Física:  2=Jurídica:", DBEdit2, ++r, 0);
    poe("Nome:", DBEdit6, ++r, 0, &LabelNome);
    DBEdit6->setMinimumWidth(kit::ui::widthForCapitals(*DBEdit6, 34));   // a firm's whole name
    poe("CPF/CNPJ:", DBEdit7, ++r, 0, &LabelDocumento);
    poe("Insc/RG:", DBEdit8, r, 2, &LabelRG);
    poe("Data Exp.:", DBEdit9, ++r, 0);
    poe("Comp.:", DBEdit10, r, 2);
    poe("Data Nasc.:", DBEdit5, ++r, 0, &LabelNascimento);
    poe("Cidade Nasc.:", DBEdit11, r, 2, &LabelCidadeNasc);
    poe("Nacionalidade:", DBEdit12, ++r, 0, &LabelNacionalidade);
    g->addWidget(new QLabel("Endereço do Cliente:", dados), ++r, 0, 1, 4);
    poe("Rua/Av.:", DBEdit13, ++r, 0);
    poe("Num.", DBEdit28, r, 2);
    poe("Bairro:", DBEdit14, ++r, 0);
    poe("Compl.", DBEdit30, r, 2);
    poe("Cidade:", DBEdit15, ++r, 0);
    poe("UF:", DBEdit16, r, 2);
    poe("Cod. Munic.", DBEdit29, ++r, 0);
    poe("CEP:", DBEdit17, r, 2);
    poe("Telefone:", DBEdit23, ++r, 0);
    poe("Fax:", DBEdit24, r, 2);
    poe("Cel:", DBEdit25, ++r, 0);
    poe("Contato:", DBEdit26, r, 2);
    poe("E-mail:", DBEdit27, ++r, 0);
    poe("Site:", DBEdit4, r, 2);
    g->addWidget(new QLabel("Endereço de Cobrança", dados), ++r, 0, 1, 3);
    g->addWidget(SpeedButton2, r, 3);
    poe("Rua/Av.:", DBEdit18, ++r, 0);
    poe("Bairro:", DBEdit20, r, 2);
    poe("Cidade:", DBEdit19, ++r, 0);
    poe("UF:", DBEdit22, r, 2);
    poe("CEP:", DBEdit21, ++r, 0);
    poe("Ponto de Referência", DBEdit3, ++r, 0);

    // The seller is kept but shown only where the workstation shows every
    // control: elsewhere nothing on screen fills it.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Label4, SpeedButton1})
        w->setVisible(data::sessao().controlesCompletos);

    // --- "Contato-1" .. "Contato-5" ----------------------------------------------
    static const char* const kSufixos[] = {"CARGO", "CIVIL", "NASC", "FONE", "CEL", "NEXTEL", "EMAIL", "HOB"};
    for (int i = 1; i <= 5; ++i) {
        auto* pagina = new QWidget(PageControl1);
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(pagina, QStringLiteral("Contato-%1").arg(i));
        auto* gc = new QGridLayout(pagina);
        const QStringList rotulos{"NOME",     "CARGO",   i == 2 ? "ESTADO CILVIL" : "ESTADO CIVIL",
                                  "NASCIMENTO", "TELEFONE", "CELULAR", "NEXTEL", "EMAIL", "HOB/OUTROS"};
        QStringList colunas{QStringLiteral("CONTATO%1").arg(i)};
        for (const char* s : kSufixos) colunas << QStringLiteral("C%1_%2").arg(i).arg(QLatin1String(s));
        std::vector<DBEdit*> edits;
        for (int k = 0; k < colunas.size(); ++k) {
            auto* e = kit::ui::bound<DBEdit>("DBEdit_" + colunas[k], DataSource1, colunas[k], pagina);
            if (colunas[k].endsWith("_NASC")) e->setDateMask(true);
            if (colunas[k].endsWith("_EMAIL")) e->setLowerCase();
            auto* l = new QLabel(rotulos[k], pagina);
            l->setBuddy(e);
            gc->addWidget(l, k, 0);
            gc->addWidget(e, k, 1);
            edits.push_back(e);
            movemComEnter_.push_back(e);
        }
        gc->setRowStretch(static_cast<int>(colunas.size()), 1);
        contatos.push_back(edits);
    }

    // --- Toolbar: the record sheet after the search ------------------------------
    SpeedButton3 = kit::ui::named<QToolButton>("SpeedButton3", ToolBar1);
    SpeedButton3->setText("&Imprimir");
    SpeedButton3->setProperty("tag", 6);
    SpeedButton3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton3->setAutoRaise(true);
    if (auto* barra = qobject_cast<QBoxLayout*>(ToolBar1->layout()))
        barra->insertWidget(barra->indexOf(bt_pesquisa) + 1, SpeedButton3);
    SpeedButton3->setEnabled(false);

    // --- Tab order of "Dados Pessoais" -----------------------------------------------
    const std::vector<QWidget*> ordem{DBEdit2,  DBEdit6,  DBEdit7,  DBEdit8,  DBEdit9,  DBEdit10, DBEdit5,  DBEdit11,
                                      DBEdit12, DBEdit13, DBEdit28, DBEdit14, DBEdit30, DBEdit15, DBEdit16, DBEdit29,
                                      DBEdit17, DBEdit23, DBEdit24, DBEdit25, DBEdit26, DBEdit27, DBEdit4,  DBEdit18,
                                      DBEdit20, DBEdit19, DBEdit22, DBEdit21, DBEdit3};
    for (size_t i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    // The seller, when shown, comes after the reference point.
    QWidget::setTabOrder(DBEdit3, Edit1);
    QWidget::setTabOrder(Edit1, SpeedButton1);

    // Keys: every edit moves on with Enter or Down and back with Up, but the
    // second complement edit, which has no key handler, and the two dates
    // and the tax number, where Escape empties and only Enter moves on.
    limpaComEsc_ = {DBEdit9, DBEdit5, DBEdit7};
    for (QWidget* w : ordem)
        if (w != DBEdit30 && w != DBEdit9 && w != DBEdit5 && w != DBEdit7) movemComEnter_.push_back(w);
    movemComEnter_.push_back(Edit1);
    for (QWidget* w : movemComEnter_) w->installEventFilter(this);
    for (QWidget* w : limpaComEsc_) w->installEventFilter(this);

    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = ordem;
    camposGuardados.push_back(Edit1);
    for (QWidget* w : camposGuardados) w->setEnabled(false);
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);

    kit::ui::onExit(DBEdit2, this, &TF_Clientes::DBEdit2Exit);
    kit::ui::onExit(DBEdit7, this, &TF_Clientes::DBEdit7Exit);
    kit::ui::onClick(SpeedButton1, this, &TF_Clientes::SpeedButton1Click);
    kit::ui::onClick(SpeedButton2, this, &TF_Clientes::SpeedButton2Click);
    kit::ui::onClick(SpeedButton3, this, &TF_Clientes::SpeedButton3Click);
}

TF_Clientes::~TF_Clientes()
{
    if (F_Clientes == this) F_Clientes = nullptr;
}

// ---------------------------------------------------------------------------
// Show

void TF_Clientes::FormShow()
{
    cadastro::Cadastro::FormShow();
    focaBarra();
}

// ---------------------------------------------------------------------------
// Buttons

void TF_Clientes::bt_incluiClick()
{
    cadastro::Cadastro::bt_incluiClick();
    if (Query1.state() != DatasetState::Insert) return;
    SpeedButton3->setEnabled(false);
    MaskEdit1->setDate(kit::ui::today());
    Edit1->clear();
}

void TF_Clientes::bt_alterarClick()
{
    cadastro::Cadastro::bt_alterarClick();
    if (Query1.isEditing()) SpeedButton3->setEnabled(false);
}

void TF_Clientes::bt_excluirClick()
{
    // A client named by any sales header, quote or order, stays; this is
    // said before the rights are asked.
    if (Query1.active() && !Query1.isEmpty()) {
        Qy_Movimento.close();
        Qy_Movimento.setParam("CODCLI", QString::number(Query1.fieldByName("CLI_NUMERO").asInteger()));
        Qy_Movimento.open();
        const bool temMovimento = !Qy_Movimento.eof();
        Qy_Movimento.close();
        if (temMovimento) {
            kit::ui::prompts().message(kClienteComMovimento);
            return;
        }
    }
    if (!liberado(kPosExclui)) return;
    abreSeFechada();
    if (!Manutencao(registro::TagExclui, Query1)) return;
    SpeedButton3->setEnabled(false);
    // The window stays on the next client.
    mostraLinha();
}

void TF_Clientes::bt_gravaClick()
{
    // An untouched masked tax number reads with a blank in every digit
    // position; an unmasked one reads empty.
    const QString documento = DBEdit7->text();
    QString mensagem;
    if (documento.isEmpty() || documento.startsWith(QLatin1Char(' '))) mensagem = kObrigatorioCPFCNPJ;
    else if (!DBEdit13->text().trimmed().isEmpty() && DBEdit18->text().trimmed().isEmpty())
        mensagem = kObrigatorioEntrega;
    else if (DBEdit17->text().trimmed().isEmpty()) mensagem = kObrigatorioCEPCliente;
    else if (DBEdit21->text().trimmed().isEmpty()) mensagem = kObrigatorioCEPCobranca;
    if (!mensagem.isEmpty()) {
        kit::ui::prompts().message(mensagem);
        return;
    }
    Manutencao(registro::TagGrava, Query1);
}

void TF_Clientes::aoConfirmarGravacao()
{
    // A new row takes the registration date shown since the include and the
    // seller; an altered one keeps its own. Whether the row is new is read
    // from the dataset, so that nothing done before the save can make a new
    // client lose its date.
    if (Query1.state() != DatasetState::Insert) return;
    const QDate data = MaskEdit1->date();
    if (data.isValid()) Query1.fieldByName("CLI_DATA_CADASTRO").setDate(data);
    else Query1.fieldByName("CLI_DATA_CADASTRO").clear();
    Query1.fieldByName("CLI_VENDEDOR").setString(Edit1->text());
}

void TF_Clientes::linhaRelida()
{
    cadastro::Cadastro::linhaRelida();
    mostraLinha();
}

void TF_Clientes::bt_cancelaClick()
{
    // The mode goes only with a cancel carried out: a row still being
    // included after a "No" is still a new row.
    if (!Manutencao(registro::TagCancela, Query1)) return;
    ModoEdicao.clear();
    SpeedButton3->setEnabled(false);
}

void TF_Clientes::bt_pesquisaClick()
{
    OrigemPesqFun = QStringLiteral("2");
    if (!liberado(kPosPesquisa)) return;
    abreSeFechada();
    // Enabled again whether or not the dialog handed a client back.
    struct AoFim {
        TF_Clientes* f;
        ~AoFim()
        {
            f->habilitaAlteraExclui(true);
            f->SpeedButton3->setEnabled(true);
        }
    } aoFim{this};
    abrePesquisa();
    // A company's CNPJ read through a CPF mask (or the other way round)
    // would show mangled and, once the field is left while altering, be
    // written back so: the client found is shown through its own type.
    mostraLinha();
}

void TF_Clientes::abrePesquisa() { kit::ui::runModal<TF_Pesqcli>(this, F_Pesqcli); }

void TF_Clientes::DBNavigator1Click()
{
    cadastro::Cadastro::DBNavigator1Click();
    mostraLinha();
}

void TF_Clientes::mostraLinha()
{
    if (!Query1.active() || Query1.isEmpty() || Query1.isEditing()) return;
    ajustaTipo(Query1.fieldByName("CLI_TIPO").asString());
    mostraCadastroEVendedor();
}

void TF_Clientes::mostraCadastroEVendedor()
{
    const bool temLinha = Query1.active() && !Query1.isEmpty();
    MaskEdit1->setDate(temLinha ? Query1.fieldByName("CLI_DATA_CADASTRO").asDate() : QDate());
    Edit1->setText(temLinha ? Query1.fieldByName("CLI_VENDEDOR").asString() : QString());
}

void TF_Clientes::DataSource1StateChange()
{
    cadastro::Cadastro::DataSource1StateChange();
    const bool editando = Query1.isEditing();
    // A client keeps the seller given at its registration: an alteration
    // does not write it, so the field takes nothing but a new client's.
    const bool novo = Query1.state() == DatasetState::Insert;
    Edit1->setEnabled(novo);
    SpeedButton1->setEnabled(novo);
    SpeedButton2->setEnabled(editando);
    MaskEdit1->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Fields

void TF_Clientes::ajustaTipo(const QString& tipo)
{
    if (!tipoValido(tipo)) return;
    const bool pessoa = tipo == QLatin1String("1");
    LabelNome->setText(pessoa ? "Nome" : "Razão Soc.");
    LabelDocumento->setText(pessoa ? "CPF:" : "CNPJ:");
    LabelRG->setText(pessoa ? "RG:" : "Insc.:");
    for (QLabel* l : {LabelNascimento, LabelCidadeNasc, LabelNacionalidade}) l->setEnabled(pessoa);
    // While no row is being edited every edit stays disabled.
    for (DBEdit* e : {DBEdit5, DBEdit11, DBEdit12}) e->setEnabled(pessoa && Query1.isEditing());
    const QString mascara = pessoa ? kMascaraCPF : kMascaraCNPJ;
    // Setting the mask shows the field again: only on a change.
    if (mascara == mascara_) return;
    mascara_ = mascara;
    DBEdit7->setEditMask(mascara);
}

void TF_Clientes::DBEdit2Exit()
{
    // The type takes typing only while a row is being edited; holding the
    // focus in it otherwise would keep the user from ever leaving it.
    if (!Query1.isEditing()) return;
    const QString tipo = DBEdit2->text().trimmed();
    if (!tipoValido(tipo)) {
        kit::ui::prompts().message(kClienteCodificacaoErrada);
        DBEdit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    ajustaTipo(tipo);
}

void TF_Clientes::duplicidade()
{
    const QString tipo = DBEdit2->text().trimmed();
    const QString numero = DBEdit7->text();
    const bool conhecido = (tipo == QLatin1String("1") && numero != kCPFZerado) ||
                           (tipo == QLatin1String("2") && numero != kCNPJZerado);
    if (!conhecido) return;
    Qy_Cli.close();
    Qy_Cli.setParam("CLI_CPF", numero);
    Qy_Cli.open();
    const bool achou = !Qy_Cli.eof();
    const QString nome = achou ? Qy_Cli.fieldByName("CLI_NOME").asString() : QString();
    Qy_Cli.close();
    if (!achou) return;
    // A warning only: the client may still be saved.
    kit::ui::prompts().message(kClienteCadastrado + nome);
    DBEdit7->setFocus(Qt::OtherFocusReason);
}

void TF_Clientes::DBEdit7Exit()
{
    if (ModoEdicao != QLatin1String("2")) duplicidade();
    ConfereDocumentoNaSaida(*DBEdit7, DBEdit2->text().trimmed(), kCGCInvalido);
}

void TF_Clientes::limpaComEscape(DBEdit* campo)
{
    // What the edit shows is what the row keeps: while a row is being edited
    // the value goes from the row as well, a new row or an altered one.
    if (Query1.isEditing()) {
        if (kit::db::Field* f = campo->field()) f->clear();
    }
    campo->setText(QString());
    campo->setModified(false);
}

bool TF_Clientes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        const bool limpa = std::find(limpaComEsc_.begin(), limpaComEsc_.end(), watched) != limpaComEsc_.end();
        const bool move = std::find(movemComEnter_.begin(), movemComEnter_.end(), w) != movemComEnter_.end();
        if (limpa && tecla == Qt::Key_Escape) {
            kit::ui::guard([&] { limpaComEscape(static_cast<DBEdit*>(w)); }, this);
            return true;
        }
        if ((limpa || move) && enter) {
            focusNextPrevChild(true);
            return true;
        }
        if (move && (tecla == Qt::Key_Down || tecla == Qt::Key_Up)) {
            focusNextPrevChild(tecla == Qt::Key_Down);
            return true;
        }
    }
    return cadastro::Cadastro::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Buttons beside the edits

void TF_Clientes::SpeedButton1Click() { abrePesquisaDeVendedores(); }

void TF_Clientes::abrePesquisaDeVendedores()
{
    // In its client mode (OrigemPesqFun "2", set by whoever opened this
    // window) the employee search lists the sellers and writes the chosen
    // one's name into Edit1.
    kit::ui::runModal<TF_Pesqfun>(this, F_Pesqfun);
}

void TF_Clientes::SpeedButton2Click()
{
    if (!Query1.isEditing()) return;
    const std::pair<DBEdit*, const char*> copias[] = {
        {DBEdit13, "CLI_END_COB"}, {DBEdit14, "CLI_BAIRRO_COB"}, {DBEdit15, "CLI_CIDADE_COB"},
        {DBEdit16, "CLI_UF_COB"},  {DBEdit17, "CLI_CEP_COB"},
    };
    for (const auto& [origem, destino] : copias) {
        // What is typed in the client's address and not yet written counts.
        origem->updateRecord();
        Query1.fieldByName(destino).setString(origem->text());
    }
}

void TF_Clientes::SpeedButton3Click()
{
    // The sheet prints the client shown; an empty window has none.
    if (!Query1.active() || Query1.isEmpty()) return;
    kit::report::runPreview(this, F_Printcli, {}, Query1);
}

// ---------------------------------------------------------------------------

bool abreCadastroDeClientes(QWidget* dono)
{
    OrigemPesqFun = QStringLiteral("2");
    if (!rights::PosicaoLiberada(kPosPesquisa)) {
        kit::ui::prompts().message(rights::kNaoAtuorizado);
        return false;
    }
    kit::ui::runModal<TF_Clientes>(dono, F_Clientes);
    return true;
}

void TF_Clientes::recebeDaPesquisa(const QVariant& chave)
{
    if (!Query1.active()) return;
    Query1.locate("CLI_NUMERO", chave);
    mostraCadastroEVendedor();
}

void TF_Clientes::recebeVendedor(const QString& nome) { Edit1->setText(nome); }
