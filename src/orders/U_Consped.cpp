#include "orders/U_Consped.h"

#include "data/Ligacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/DetalhesPesquisa.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/PaineisManutencao.h"
#include "printouts/Abre.h"
#include "printouts/U_Relped.h"
#include "sales/CarregadorDocumento.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Consped* F_Consped = nullptr;

namespace {

// The pieces the filters join.
const QString P = QStringLiteral("ID IS NULL");
const QString T1 = QStringLiteral("TIPO = '1'");
const QString T2 = QStringLiteral("TIPO = '2'");
const QString D1 = QStringLiteral("DATA >= :DE");
const QString D2 = QStringLiteral("DATA <= :ATE");
const QString S = QStringLiteral("VENDEDOR = :VENDEDOR");
const QString A = QStringLiteral("ARQUITETO = :ARQUITETO");
const QString U = QStringLiteral("VENDEDOR = :USUARIO");
const QString AEntregarFinal = QStringLiteral("FINAL IS NULL");
const QString EntreguesFinal = QStringLiteral("FINAL = '1'");
const QString AEntregarRomaneio = QStringLiteral("ROMANEIO IS NULL");
const QString EntreguesRomaneio = QStringLiteral("ROMANEIO = '1'");
const QColor kAmarelo = kit::ui::colorFromBgr(65535);

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(name);
    return w;
}

}  // namespace

TF_Consped::TF_Consped(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Consped");
    setCaption("Pesquisa de Orçamentos e Pedidos");
    data::liga(IBTransaction1, EndAction::Rollback);
    data::liga(Grava, EndAction::Rollback);
    orders::somenteLeitura(IBTransaction1, {&Qy_Movimento, &tMovimento1, &Qy_Funcionario, &Qy_Arquiteto, &Qy_Clientes});
    tMovimento1.setSql("Select * from MOVIMENTO1 Where N_VENDAS = :CODIGO Order By N_VENDAS, I_VENDAS");
    tMovimento1.setMasterSource(&Qy_Movimento);
    orders::preparaConsultas(Qy_Funcionario, Qy_Arquiteto, Qy_Clientes);
    buildControls();
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_Consped::~TF_Consped()
{
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Consped == this) F_Consped = nullptr;
}

void TF_Consped::buildControls()
{
    auto* root = new QVBoxLayout(this);

    // The type selector and its two marks.
    auto* tipos = new QHBoxLayout;
    root->addLayout(tipos);
    RadioButton6 = named(new QRadioButton("Orçamento", this), "RadioButton6");
    RadioButton7 = named(new QRadioButton("Pedidos", this), "RadioButton7");
    RadioButton8 = named(new QRadioButton("Todos", this), "RadioButton8");
    RadioButton9 = named(new QRadioButton("A Entregar", this), "RadioButton9");
    RadioButton10 = named(new QRadioButton("Entregues", this), "RadioButton10");
    tipo_ = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton6, RadioButton7, RadioButton8, RadioButton9, RadioButton10}) {
        tipo_->addButton(r);
        tipos->addWidget(r);
        kit::ui::onClick(r, this, &TF_Consped::TipoClick);
    }
    RadioButton6->setChecked(true);
    CheckBox1 = named(new QCheckBox("Prejuízo", this), "CheckBox1");
    CheckBox2 = named(new QCheckBox("Não imprimir marcados", this), "CheckBox2");
    kit::ui::onClick(CheckBox1, this, &TF_Consped::CheckBox1Click);
    kit::ui::onClick(CheckBox2, this, &TF_Consped::CheckBox2Click);
    tipos->addWidget(CheckBox1);
    tipos->addWidget(CheckBox2);
    SpeedButton1 = named(new QPushButton("X", this), "SpeedButton1");
    SpeedButton1->setToolTip("Considerar orçamento como perdido. (Fazer anotaçao em comentário)");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    BitBtn2 = named(new QPushButton("Comentário", this), "BitBtn2");
    BitBtn2->setFocusPolicy(Qt::NoFocus);
    tipos->addStretch(1);
    tipos->addWidget(SpeedButton1);
    tipos->addWidget(BitBtn2);

    // The search kinds and their boxes.
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    RadioButton1 = named(new QRadioButton("Cliente", this), "RadioButton1");
    RadioButton2 = named(new QRadioButton("Número", this), "RadioButton2");
    RadioButton3 = named(new QRadioButton("Data", this), "RadioButton3");
    RadioButton4 = named(new QRadioButton("N. Origem", this), "RadioButton4");
    RadioButton11 = named(new QRadioButton("Contrato", this), "RadioButton11");
    RadioButton5 = named(new QRadioButton("P/Obra", this), "RadioButton5");
    busca_ = new QButtonGroup(this);
    int coluna = 0;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton11, RadioButton5}) {
        busca_->addButton(r);
        topo->addWidget(r, 0, coluna++);
        kit::ui::onClick(r, this, &TF_Consped::BuscaClick);
    }
    RadioButton1->setChecked(true);
    buscaAtual_ = RadioButton1;
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    MaskEdit1 = named(new kit::ui::MaskDateEdit(this), "MaskEdit1");
    MaskEdit2 = named(new kit::ui::MaskDateEdit(this), "MaskEdit2");
    Edit2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    MaskEdit2->setEnabled(false);
    topo->addWidget(new QLabel("Cliente/Obra", this), 1, 0);
    topo->addWidget(Edit1, 2, 0);
    topo->addWidget(new QLabel("Número:", this), 1, 1);
    topo->addWidget(Edit2, 2, 1);
    topo->addWidget(new QLabel("Período:", this), 1, 2);
    topo->addWidget(MaskEdit1, 2, 2);
    topo->addWidget(new QLabel("Até", this), 1, 3);
    topo->addWidget(MaskEdit2, 2, 3);
    topo->addWidget(new QLabel("Funcionário:", this), 1, 4);
    DBLookupComboBox1 = named(new QComboBox(this), "DBLookupComboBox1");
    topo->addWidget(DBLookupComboBox1, 2, 4);
    topo->addWidget(new QLabel("Arquiteto:", this), 1, 5);
    DBLookupComboBox2 = named(new QComboBox(this), "DBLookupComboBox2");
    topo->addWidget(DBLookupComboBox2, 2, 5);
    BitBtn1 = named(new QPushButton("&Retornar", this), "BitBtn1");
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    topo->addWidget(BitBtn1, 2, 6);
    topo->setColumnStretch(0, 1);
    QObject::connect(DBLookupComboBox1, &QComboBox::activated, this,
                     [this] { kit::ui::guard([this] { DBLookupComboBox1Click(); }, this); });
    QObject::connect(DBLookupComboBox2, &QComboBox::activated, this,
                     [this] { kit::ui::guard([this] { DBLookupComboBox2Click(); }, this); });
    DBLookupComboBox1->installEventFilter(this);

    // Details of the document under the cursor.
    auto* detalhes = named(new QWidget(this), "Detalhes");
    auto* dl = new QGridLayout(detalhes);
    dl->setContentsMargins(0, 0, 0, 0);
    const char* titulos[] = {"Cliente:", "Fone:", "Celular:", "Arquiteto:", "Fone:", "Celular:"};
    QLabel** labels[] = {&LabelCliente,   &LabelFoneCliente,   &LabelCelularCliente,
                         &LabelArquiteto, &LabelFoneArquiteto, &LabelCelularArquiteto};
    const char* nomes[] = {"LabelCliente",   "LabelFoneCliente",   "LabelCelularCliente",
                           "LabelArquiteto", "LabelFoneArquiteto", "LabelCelularArquiteto"};
    for (int i = 0; i < 6; ++i) {
        *labels[i] = named(new QLabel(detalhes), nomes[i]);
        dl->addWidget(new QLabel(titulos[i], detalhes), i / 3, (i % 3) * 2);
        dl->addWidget(*labels[i], i / 3, (i % 3) * 2 + 1);
    }
    LabelMarketing = named(new QLabel(detalhes), "LabelMarketing");
    LabelColocador = named(new QLabel(detalhes), "LabelColocador");
    dl->addWidget(LabelMarketing, 2, 0);
    dl->addWidget(LabelColocador, 2, 1, 1, 5);
    dl->setColumnStretch(1, 1);
    root->addWidget(detalhes);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Movimento);
    DataSource2 = new kit::ui::DataSource(this, &tMovimento1);

    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setAlternatingRowColors(true);
    orders::coresDaLista(DBGrid1);
    kit::ui::GridColumn per("OP", "PER", 40);
    per.alignment = Qt::AlignCenter;
    per.color = Qt::red;
    per.bold = true;
    kit::ui::GridColumn data("DATA", "DATA", 84);
    data.alignment = Qt::AlignCenter;
    kit::ui::GridColumn contrato("CONTRATO", "CONTRATO", 62);
    contrato.alignment = Qt::AlignCenter;
    contrato.color = Qt::red;
    contrato.bold = true;
    DBGrid1->setColumns({per,
                         {"CODIGO", "NÚMERO", 70},
                         {"ORC_ORIGEM", "N. ORIGEM", 80},
                         {"NOMCLI", "CLIENTE", 292},
                         {"VALOR", "VALOR", 95},
                         {"VENDEDOR", "VENDEDOR", 107},
                         data,
                         contrato,
                         {"OBRA", "OBRA", 200},
                         {"OBS", "OBS", 200},
                         {"ARQUITETO", "ARQUITETO", 200},
                         {"TIPO_ATEND", "TIPO_ATEND", 100},
                         {"ENTREGA", "ENTREGA", 90},
                         {"DESCONTO", "DESCONTO", 90},
                         {"MAODEOBRA", "MAODEOBRA", 90},
                         {"COMISSAO_ARQ", "COMISSAO_ARQ", 100},
                         {"COMISSAO_VEN", "COMISSAO_VEN", 100},
                         {"DATA_PGTO", "DATA_PGTO", 90},
                         {"", "", 20}});
    // An order without a delivery note stands out in yellow.
    DBGrid1->setRowMark(
        [](kit::db::Query& q, int linha) {
            kit::db::Field* tipo = q.findField("TIPO");
            kit::db::Field* romaneio = q.findField("ROMANEIO");
            if (!tipo || !romaneio) return false;
            const QVariant r = q.valueAt(linha, romaneio->index());
            return q.valueAt(linha, tipo->index()).toString() == QLatin1String("2") &&
                   (r.isNull() || r.toString().isEmpty());
        },
        9, kAmarelo);
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 2);

    DBGrid2 = named(new kit::ui::DBGrid(this), "DBGrid2");
    DBGrid2->setReadOnly(true);
    kit::ui::GridColumn oe("OS", "OE", 30);
    oe.alignment = Qt::AlignCenter;
    oe.color = Qt::red;
    oe.bold = true;
    std::vector<kit::ui::GridColumn> itens{oe,
                                           {"COD_PRODUTO", "CÓDIGO", 48},
                                           {"DESCRICAO", "DESCRIÇÃO", 383},
                                           {"QTDE", "QTDE", 46},
                                           {"COMPRIMENTO", "COMP.", 62},
                                           {"LARGURA", "LARG.", 63},
                                           {"QTDE_M2", "M2", 49},
                                           {"TOTAL_VISTA", "VALOR", 82}};
    for (auto& c : itens) {
        if (c.field != "OS") c.color = QColor(0, 0, 128);
        if (c.field == "COMPRIMENTO" || c.field == "LARGURA" || c.field == "QTDE_M2") c.displayFormat = "#,##0.000";
    }
    DBGrid2->setColumns(itens);
    // An item already in a delivery order stands out in yellow.
    DBGrid2->setRowMark(
        [](kit::db::Query& q, int linha) {
            kit::db::Field* os = q.findField("OS");
            if (!os) return false;
            const QVariant v = q.valueAt(linha, os->index());
            return !v.isNull() && !v.toString().isEmpty();
        },
        7, kAmarelo);
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);
    Manutencao = new orders::PaineisManutencao(
        this, orders::PaineisManutencao::Pesquisa::Produtos,
        {&IBTransaction1, &Qy_Movimento, "MOVIMENTO", &tMovimento1, "MOVIMENTO1", DBGrid1, DBGrid2});
    root->insertWidget(root->indexOf(DBGrid2), Manutencao);

    Panel1 = named(new QWidget(this), "Panel1");
    auto* p = new QHBoxLayout(Panel1);
    Gauge1 = named(new kit::ui::GaugeBar(Panel1), "Gauge1");
    p->addWidget(Gauge1);
    root->addWidget(Panel1);
    Panel1->setVisible(false);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    Imprimir1 = named(new QAction("Imprimir", this), "Imprimir1");
    AlterarPedido1 = named(new QAction("Alterar Pedido", this), "AlterarPedido1");
    InformarnOrigem1 = named(new QAction("Informar n. de origem", this), "InformarnOrigem1");
    Acompanhamento1 = named(new QAction("Acompanhamento", this), "Acompanhamento1");
    for (QAction* a : {Imprimir1, AlterarPedido1, InformarnOrigem1, Acompanhamento1}) {
        a->setVisible(false);
        addAction(a);
    }
    kit::ui::onClick(Imprimir1, this, &TF_Consped::Imprimir1Click);
    kit::ui::onClick(AlterarPedido1, this, &TF_Consped::AlterarPedido1Click);
    kit::ui::onClick(InformarnOrigem1, Manutencao, &orders::PaineisManutencao::mostraOrigem);
    kit::ui::onClick(Acompanhamento1, Manutencao, &orders::PaineisManutencao::acompanhamento);
    kit::ui::onClick(SpeedButton1, Manutencao, &orders::PaineisManutencao::alternaPerdido);
    kit::ui::onClick(BitBtn2, Manutencao, [this] { Manutencao->mostraComentario(false); });

    kit::ui::onClick(BitBtn1, this, &TF_Consped::BitBtn1Click);
    kit::ui::onChange(Edit1, this, &TF_Consped::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Consped::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Consped::MaskEdit2Exit);
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }, this); };
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }, this); };
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    // Reaching the top of the newest page brings the older documents.
    documentos_.vigia(DBGrid1);
    resize(1000, 680);
}

bool TF_Consped::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == DBLookupComboBox1 && e->type() == QEvent::KeyRelease && DBLookupComboBox1->isEnabled())
        kit::ui::guard([this] { DBLookupComboBox1KeyUp(); }, this);
    return kit::ui::Form::eventFilter(watched, e);
}

TF_Consped::Tipo TF_Consped::tipo() const
{
    if (RadioButton7->isChecked()) return Tipo::Pedidos;
    if (RadioButton8->isChecked()) return Tipo::Todos;
    if (RadioButton9->isChecked()) return Tipo::AEntregar;
    if (RadioButton10->isChecked()) return Tipo::Entregues;
    return Tipo::Orcamento;
}

bool TF_Consped::todosDocumentos() const { return rights::PosicaoLiberada(76); }

QString TF_Consped::valor() const
{
    return CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QStringLiteral("VALOR > 0");
}

QString TF_Consped::valorPrejuizo() const
{
    return CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QString();
}

void TF_Consped::lista(const QStringList& condicoes, const QString& ordem, const QVariantMap& params, bool ultima,
                       bool recentes)
{
    documentos_.abre("MOVIMENTO", condicoes, ordem, params, ultima, recentes);
}

void TF_Consped::FormShow()
{
    centerOnScreen();
    const data::Usuario& u = data::sessao().usuario;

    orders::preencheNomes(DBLookupComboBox1, Qy_Funcionario, "NOME");
    orders::preencheNomes(DBLookupComboBox2, Qy_Arquiteto, "DESCRICAO");

    if (todosDocumentos()) {
        lista({T1, P}, "Codigo", {}, true, true);
    } else {
        // A seller without the right sees his own documents only.
        DBLookupComboBox1->setCurrentText(u.nome);
        DBLookupComboBox1->setEnabled(false);
        lista({T1, U, P}, "Codigo", {{"USUARIO", u.nome}}, true, true);
    }
}

void TF_Consped::porTexto(const QString& alvo, const QString& texto, bool numero)
{
    const QVariantMap n = orders::contendo(kit::text::upper(texto));
    const QString m = alvo + " LIKE :N";
    switch (tipo()) {
    case Tipo::Orcamento: lista({T1, valor(), P, m}, {}, n, false); break;
    case Tipo::Pedidos: lista({T2, valor(), P, m}, {}, n, false); break;
    // "Todos" by number looks among every document, whatever its kind.
    case Tipo::Todos: lista({valor(), numero ? QString() : P, m}, {}, n, false); break;
    case Tipo::AEntregar: lista({T2, AEntregarFinal, m}, {}, n, false); break;
    case Tipo::Entregues: lista({T2, EntreguesFinal, m}, {}, n, false); break;
    }
}

void TF_Consped::Edit1Change()
{
    porTexto(RadioButton5->isChecked() ? QStringLiteral("UPPER(OBRA)") : QStringLiteral("UPPER(NOMCLI)"),
             Edit1->text(), false);
}

void TF_Consped::Edit2Change()
{
    // Numbers are matched as the digits they are written with.
    QString alvo = QStringLiteral("CAST(CODIGO AS VARCHAR(11))");
    if (RadioButton4->isChecked()) alvo = QStringLiteral("UPPER(ORC_ORIGEM)");
    else if (RadioButton11->isChecked()) alvo = QStringLiteral("CAST(CONTRATO AS VARCHAR(11))");
    porTexto(alvo, Edit2->text(), true);
}

bool TF_Consped::comPeriodo() const
{
    return RadioButton3->isChecked() && !MaskEdit1->isEmpty() && !MaskEdit2->isEmpty();
}

void TF_Consped::MaskEdit2Exit()
{
    QVariantMap p;
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    switch (tipo()) {
    case Tipo::Orcamento: lista({D1, D2, T1, valor(), P}, "DATA", p, false); break;
    case Tipo::Pedidos: lista({D1, D2, T2, valor(), P}, "DATA", p, false); break;
    case Tipo::Todos: lista({D1, D2, valor(), P}, "DATA", p, false); break;
    case Tipo::AEntregar: lista({D1, D2, T2, AEntregarFinal, P}, "DATA", p, false); break;
    case Tipo::Entregues: lista({D1, D2, T2, EntreguesFinal, P}, "DATA", p, false); break;
    }
}

void TF_Consped::TipoClick()
{
    DBLookupComboBox1->setCurrentIndex(0);
    const Tipo t = tipo();
    AlterarPedido1->setVisible(t == Tipo::Pedidos && data::sessao().usuario.master);
    if (todosDocumentos()) {
        switch (t) {
        case Tipo::Orcamento: lista({T1, valor(), P}, "CODIGO", {}, true); break;
        case Tipo::Pedidos: lista({T2, valor(), P}, "CODIGO", {}, true); break;
        case Tipo::Todos: lista({valor(), P}, "CODIGO", {}, true); break;
        case Tipo::AEntregar: lista({T2, valor(), AEntregarRomaneio, P}, "CODIGO", {}, true); break;
        case Tipo::Entregues: lista({T2, valor(), EntreguesRomaneio, P}, "CODIGO", {}, true); break;
        }
        return;
    }
    const QVariantMap u{{"USUARIO", data::sessao().usuario.nome}};
    switch (t) {
    case Tipo::Orcamento: lista({T1, U, valorPrejuizo(), P}, {}, u, true); break;
    case Tipo::Pedidos: lista({T2, U, valorPrejuizo(), P}, "CODIGO", u, true); break;
    case Tipo::Todos: lista({U, valorPrejuizo(), P}, "CODIGO", u, true); break;
    case Tipo::AEntregar: lista({T2, U, valorPrejuizo(), AEntregarRomaneio, P}, "CODIGO", u, true); break;
    case Tipo::Entregues: lista({T2, U, valorPrejuizo(), EntreguesRomaneio, P}, "CODIGO", u, true); break;
    }
}

void TF_Consped::BuscaClick()
{
    if (RadioButton11->isChecked() && !RadioButton7->isChecked()) {
        // A contract belongs to an order only.
        kit::ui::prompts().message("Não se trata de pedido");
        if (buscaAtual_) buscaAtual_->setChecked(true);
        return;
    }
    buscaAtual_ = qobject_cast<QRadioButton*>(busca_->checkedButton());
    const bool texto = RadioButton1->isChecked() || RadioButton5->isChecked();
    const bool numero = RadioButton2->isChecked() || RadioButton4->isChecked() || RadioButton11->isChecked();
    const bool data = RadioButton3->isChecked();
    orders::CamposBusca{Edit1, Edit2, MaskEdit1, MaskEdit2}.habilita(texto, numero, data);
}

void TF_Consped::CheckBox1Click()
{
    DBLookupComboBox1->setCurrentIndex(0);
    if (!CheckBox1->isChecked()) {
        RadioButton6->setChecked(true);
        TipoClick();
        return;
    }
    RadioButton8->setChecked(true);
    TipoClick();
    if (todosDocumentos()) lista({valor(), P}, "CODIGO", {}, true);
    else lista({U, valor(), P}, "CODIGO", {{"USUARIO", data::sessao().usuario.nome}}, true);
}

void TF_Consped::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        RadioButton8->setChecked(true);
        TipoClick();
        RadioButton3->setChecked(true);
    } else {
        RadioButton6->setChecked(true);
        TipoClick();
        RadioButton1->setChecked(true);
    }
    BuscaClick();
}

void TF_Consped::porVendedor(bool tecla)
{
    QVariantMap p{{"VENDEDOR", DBLookupComboBox1->currentText()}};
    const Tipo t = tipo();
    if (comPeriodo()) {
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        switch (t) {
        case Tipo::Orcamento: lista({D1, D2, T1, valor(), S, P}, "DATA", p, false); break;
        case Tipo::Todos: lista({D1, D2, valor(), S, P}, "DATA", p, false); break;
        default: lista({D1, D2, T2, valor(), S, P}, "DATA", p, false); break;
        }
        return;
    }
    switch (t) {
    case Tipo::Orcamento: lista({T1, valor(), S, P}, "DATA", p, false); break;
    case Tipo::Pedidos: lista({T2, valor(), S, P}, "DATA", p, false); break;
    case Tipo::Todos: lista({valor(), S, P}, "DATA", p, false); break;
    case Tipo::AEntregar:
    case Tipo::Entregues:
        if (CheckBox1->isChecked() && !tecla) lista({valor(), S, P}, "DATA", p, false);
        else lista({T2, valor(), S, P}, "DATA", p, false);
        break;
    }
}

void TF_Consped::DBLookupComboBox1Click() { porVendedor(false); }
void TF_Consped::DBLookupComboBox1KeyUp() { porVendedor(true); }

void TF_Consped::DBLookupComboBox2Click()
{
    QVariantMap p{{"ARQUITETO", DBLookupComboBox2->currentText()}};
    const Tipo t = tipo();
    if (comPeriodo()) {
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        switch (t) {
        case Tipo::Orcamento: lista({D1, D2, T1, valor(), A, P}, "DATA", p, false); break;
        case Tipo::Todos: lista({D1, D2, valor(), A, P}, "DATA", p, false); break;
        default: lista({D1, D2, T2, valor(), A, P}, "DATA", p, false); break;
        }
        return;
    }
    switch (t) {
    case Tipo::Orcamento: lista({T1, valor(), A, P}, "DATA", p, false); break;
    case Tipo::Pedidos: lista({T2, valor(), A, P}, "DATA", p, false); break;
    case Tipo::Todos: lista({valor(), A, P}, "DATA", p, false); break;
    default: lista({T2, QStringLiteral("VALOR > 0"), A, P}, "DATA", p, false); break;
    }
}

void TF_Consped::BitBtn1Click()
{
    if (Qy_Movimento.isEmpty()) {
        kit::ui::prompts().message("É Necessario Ter Pelo Menos um Item Selecionado...");
        return;
    }
    close();
}

void TF_Consped::DBGrid1DblClick() { close(); }
void TF_Consped::DBGrid2DblClick() { BitBtn1Click(); }

void TF_Consped::DBGrid1CellClick()
{
    detalhes().limpa();
    Manutencao->mostraDocumento();
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) return;
    detalhes().mostra(Qy_Movimento, Qy_Clientes, Qy_Arquiteto);
}

orders::DetalhesDocumento TF_Consped::detalhes() const
{
    return {{LabelCliente, LabelFoneCliente, LabelCelularCliente},
            {LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto},
            LabelMarketing,
            LabelColocador};
}

void TF_Consped::Imprimir1Click()
{
    if (CheckBox2->isChecked()) {
        if (!RadioButton8->isChecked() || !RadioButton3->isChecked()) {
            kit::ui::prompts().message(
                "Para emissão deste relatório, é necessário que as opções TODOS e DATA, estejam marcadas");
            return;
        }
        QVariantMap p;
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        if (CheckBox1->isChecked()) lista({D1, D2, "VALOR <= 0", "OP <> 'X'", P}, "CODIGO", p, false);
        else lista({D1, D2, "OP IS NULL", P}, "CODIGO", p, false);
    }
    if (Qy_Movimento.isEmpty()) {
        kit::ui::prompts().message("Não possui registros a serem impressos");
        return;
    }
    // The printout reads the list's rows through a query of its own: the
    // window's list keeps its cursor, and may hold only the newest page.
    kit::db::Query rows(&DM->IBDatabase1, &IBTransaction1);
    rows.setReadOnly(true);
    documentos_.abreInteira(rows);
    printouts::abre<TF_Relped, printouts::Previa::Simples>(this, rows);
}

void TF_Consped::AlterarPedido1Click() { Manutencao->abreSubstituicao(); }

void TF_Consped::FormClose()
{
    Qy_Funcionario.close();
    Qy_Arquiteto.close();
    Qy_Clientes.close();
    carrega();
    tMovimento1.close();
    Qy_Movimento.close();
}

void TF_Consped::carrega()
{
    sales::CarregadorDocumento* destino = carregador_ ? carregador_ : dynamic_cast<sales::CarregadorDocumento*>(owner());
    orders::carregaDocumento(this, Qy_Movimento, Grava, sales::TipoDocumento::Produtos,
                             {DataSource2, DBGrid2, Panel1, Gauge1}, destino);
}
