#include "orders/U_Conspedd.h"

#include "data/Ligacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "printouts/Abre.h"
#include "printouts/U_Relped.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/DetalhesPesquisa.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/PaineisManutencao.h"
#include "sales/CarregadorDocumento.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_Conspedd* F_Conspedd = nullptr;

namespace {

const QString kSlab = QStringLiteral("ID = '1'");

}  // namespace

TF_Conspedd::TF_Conspedd(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Conspedd");
    setCaption("Pesquisa de Orçamentos e Pedidos");
    data::liga(IBTransaction1, EndAction::Rollback);
    data::liga(Grava, EndAction::Rollback);
    orders::somenteLeitura(IBTransaction1, {&Qy_Movimento, &tMovimento1, &Qy_Funcionario, &Qy_Arquiteto, &Qy_Clientes});
    tMovimento1.setSql("Select * from MOVIMENTO_C1 Where N_VENDAS = :CODIGO Order By N_VENDAS, I_VENDAS");
    tMovimento1.setMasterSource(&Qy_Movimento);
    orders::preparaConsultas(Qy_Funcionario, Qy_Arquiteto, Qy_Clientes);
    buildControls();
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_Conspedd::~TF_Conspedd()
{
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Conspedd == this) F_Conspedd = nullptr;
}

void TF_Conspedd::buildControls()
{
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto* root = new QVBoxLayout(this);

    // The search kinds and their boxes.
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    RadioButton1 = named(new QRadioButton("Cliente", this), "RadioButton1");
    RadioButton2 = named(new QRadioButton("Número", this), "RadioButton2");
    RadioButton3 = named(new QRadioButton("Data", this), "RadioButton3");
    RadioButton4 = named(new QRadioButton("Por Pedido", this), "RadioButton4");
    RadioButton5 = named(new QRadioButton("Por Obra", this), "RadioButton5");
    busca_ = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        busca_->addButton(r);
        kit::ui::onClick(r, this, &TF_Conspedd::BuscaClick);
    }
    RadioButton1->setChecked(true);
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    MaskEdit1 = named(new kit::ui::MaskDateEdit(this), "MaskEdit1");
    MaskEdit2 = named(new kit::ui::MaskDateEdit(this), "MaskEdit2");
    Edit2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    MaskEdit2->setEnabled(false);
    topo->addWidget(RadioButton1, 0, 0);
    topo->addWidget(RadioButton2, 0, 1);
    topo->addWidget(RadioButton3, 0, 2);
    topo->addWidget(RadioButton4, 0, 3);
    topo->addWidget(RadioButton5, 0, 4);
    topo->addWidget(new QLabel("Cliente/Obra", this), 1, 0);
    topo->addWidget(Edit1, 2, 0);
    topo->addWidget(new QLabel("Número:", this), 1, 1);
    topo->addWidget(Edit2, 2, 1);
    topo->addWidget(new QLabel("Período:", this), 1, 2);
    topo->addWidget(MaskEdit1, 2, 2);
    topo->addWidget(new QLabel("Até", this), 1, 3);
    topo->addWidget(MaskEdit2, 2, 3);
    RadioButton4->setVisible(false);
    RadioButton5->setVisible(false);
    BitBtn1 = named(new QPushButton("&Retornar", this), "BitBtn1");
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    topo->addWidget(BitBtn1, 2, 5);
    topo->setColumnStretch(0, 1);

    // Defined but not shown: the type selector, the discarded mark, the
    // seller and architect boxes. They keep their behaviour.
    Filtros = named(new QWidget(this), "Filtros");
    auto* f = new QHBoxLayout(Filtros);
    RadioButton6 = named(new QRadioButton("Reserva", Filtros), "RadioButton6");
    RadioButton7 = named(new QRadioButton("Baixado", Filtros), "RadioButton7");
    RadioButton8 = named(new QRadioButton("Todos", Filtros), "RadioButton8");
    tipo_ = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton6, RadioButton7, RadioButton8}) {
        tipo_->addButton(r);
        f->addWidget(r);
        kit::ui::onClick(r, this, &TF_Conspedd::TipoClick);
    }
    RadioButton6->setChecked(true);
    CheckBox1 = named(new QCheckBox("Descarte", Filtros), "CheckBox1");
    CheckBox2 = named(new QCheckBox("Não imprimir marcados", Filtros), "CheckBox2");
    kit::ui::onClick(CheckBox1, this, &TF_Conspedd::CheckBox1Click);
    kit::ui::onClick(CheckBox2, this, &TF_Conspedd::CheckBox2Click);
    f->addWidget(CheckBox1);
    f->addWidget(CheckBox2);
    f->addWidget(new QLabel("Funcionário:", Filtros));
    DBLookupComboBox1 = named(new QComboBox(Filtros), "DBLookupComboBox1");
    DBLookupComboBox2 = named(new QComboBox(Filtros), "DBLookupComboBox2");
    f->addWidget(DBLookupComboBox1);
    f->addWidget(DBLookupComboBox2);
    QObject::connect(DBLookupComboBox1, &QComboBox::activated, this,
                     [this] { kit::ui::guard([this] { DBLookupComboBox1Click(); }, this); });
    QObject::connect(DBLookupComboBox2, &QComboBox::activated, this,
                     [this] { kit::ui::guard([this] { DBLookupComboBox2Click(); }, this); });
    root->addWidget(Filtros);
    Filtros->setVisible(false);

    auto* detalhes = named(new QWidget(this), "Detalhes");
    auto* dl = new QGridLayout(detalhes);
    QLabel** labels[] = {&LabelCliente,   &LabelFoneCliente,      &LabelCelularCliente, &LabelArquiteto,
                         &LabelFoneArquiteto, &LabelCelularArquiteto, &LabelMarketing,      &LabelColocador};
    const char* nomes[] = {"LabelCliente",       "LabelFoneCliente",      "LabelCelularCliente", "LabelArquiteto",
                           "LabelFoneArquiteto", "LabelCelularArquiteto", "LabelMarketing",      "LabelColocador"};
    for (int i = 0; i < 8; ++i) {
        *labels[i] = named(new QLabel(detalhes), nomes[i]);
        dl->addWidget(*labels[i], i / 3, i % 3);
    }
    Memo1 = named(new QPlainTextEdit(detalhes), "Memo1");
    dl->addWidget(Memo1, 3, 0, 1, 3);
    root->addWidget(detalhes);
    detalhes->setVisible(false);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Movimento);
    DataSource2 = new kit::ui::DataSource(this, &tMovimento1);

    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setAlternatingRowColors(true);
    orders::coresDaLista(DBGrid1);
    kit::ui::GridColumn des("OP", "DES");
    des.alignment = Qt::AlignCenter;
    des.color = Qt::red;
    des.bold = true;
    kit::ui::GridColumn data("DATA", "DATA", 95);
    data.alignment = Qt::AlignCenter;
    // Every column shows whole at the window's default size.
    DBGrid1->setColumns({des,
                         {"CODIGO", "NÚMERO", 70},
                         {"N_ORIGEM", "N. PEDIDO", 80},
                         {"NOMCLI", "SOLICITANTE", 234},
                         {"VENDEDOR", "FUNC. RESP.", 107},
                         data,
                         {"ARQUITETO", "CLIENTE PEDIDO", 200}});
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setMinimumWidth(DBGrid1->columnsWidth());
    root->addWidget(DBGrid1, 2);

    DBGrid2 = named(new kit::ui::DBGrid(this), "DBGrid2");
    DBGrid2->setReadOnly(true);
    std::vector<kit::ui::GridColumn> itens{{"COD_PRODUTO", "CÓDIGO", 70},
                                           {"N_FABRICANTE", "N_FABRICANTE", 100},
                                           {"DESCRICAO", "DESCRIÇÃO", 452},
                                           {"QTDE", "QTDE", 50},
                                           {"COMPRIMENTO", "COMP.", 60},
                                           {"LARGURA", "LARG.", 60}};
    for (auto& c : itens) {
        c.color = QColor(0, 0, 128);
        // Metres with three decimals, as the printouts write them.
        if (c.field == "COMPRIMENTO" || c.field == "LARGURA") c.displayFormat = "#,##0.000";
    }
    DBGrid2->setColumns(itens);
    DBGrid2->setDataSource(DataSource2);
    DBGrid2->setMinimumWidth(DBGrid2->columnsWidth());
    root->addWidget(DBGrid2, 1);

    Panel1 = named(new QWidget(this), "Panel1");
    auto* p = new QHBoxLayout(Panel1);
    Gauge1 = named(new kit::ui::GaugeBar(Panel1), "Gauge1");
    p->addWidget(Gauge1);
    root->addWidget(Panel1);
    Panel1->setVisible(false);

    Imprimir1 = new QAction("Imprimir", this);
    Imprimir1->setObjectName("Imprimir1");
    addAction(Imprimir1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    kit::ui::onClick(Imprimir1, this, &TF_Conspedd::Imprimir1Click);
    // The document maintenance connects its handlers to these entries.
    InformarDescarte1 = new QAction("Informar Descarte.", this);
    InformarDescarte1->setObjectName("InformarDescarte1");
    InformarnOrigem1 = new QAction("Informar n. de origem", this);
    InformarnOrigem1->setObjectName("InformarnOrigem1");
    Acompanhamento1 = new QAction("Acompanhamento", this);
    Acompanhamento1->setObjectName("Acompanhamento1");
    for (QAction* a : {InformarDescarte1, InformarnOrigem1, Acompanhamento1}) {
        a->setVisible(false);
        addAction(a);
    }
    Manutencao = new orders::PaineisManutencao(
        this, orders::PaineisManutencao::Pesquisa::Chapas,
        {&IBTransaction1, &Qy_Movimento, "MOVIMENTO_C", &tMovimento1, "MOVIMENTO_C1", DBGrid1, DBGrid2});
    root->insertWidget(root->indexOf(DBGrid1), Manutencao);
    SpeedButton1 = named(new QPushButton("X", this), "SpeedButton1");
    SpeedButton1->setToolTip("Considerar orçamento como perdido. (Fazer anotaçao em comentário)");
    BitBtn2 = named(new QPushButton("Comentário", this), "BitBtn2");
    BitBtn3 = named(new QPushButton("Descarte", this), "BitBtn3");
    for (QPushButton* b : {SpeedButton1, BitBtn2, BitBtn3}) b->setVisible(false);
    kit::ui::onClick(SpeedButton1, Manutencao, &orders::PaineisManutencao::alternaPerdido);
    kit::ui::onClick(BitBtn2, Manutencao, [this] { Manutencao->mostraComentario(false); });
    kit::ui::onClick(BitBtn3, Manutencao, &orders::PaineisManutencao::descarte);
    kit::ui::onClick(InformarDescarte1, Manutencao, [this] { Manutencao->mostraComentario(false); });
    kit::ui::onClick(InformarnOrigem1, Manutencao, &orders::PaineisManutencao::mostraOrigem);
    kit::ui::onClick(Acompanhamento1, Manutencao, &orders::PaineisManutencao::acompanhamento);

    kit::ui::onClick(BitBtn1, this, &TF_Conspedd::BitBtn1Click);
    kit::ui::onChange(Edit1, this, &TF_Conspedd::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Conspedd::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Conspedd::MaskEdit2Exit);
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }, this); };
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }, this); };
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    // Reaching the top of the newest page brings the older documents.
    documentos_.vigia(DBGrid1);
}

bool TF_Conspedd::todosDocumentos() const
{
    return rights::PosicaoLiberada(76);
}

QString TF_Conspedd::tipoCondicao() const
{
    if (RadioButton6->isChecked()) return QStringLiteral("TIPO = '1'");
    if (RadioButton7->isChecked()) return QStringLiteral("TIPO = '2'");
    return {};
}

QString TF_Conspedd::valorCondicao() const
{
    return CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QStringLiteral("VALOR > 0");
}

void TF_Conspedd::lista(const QString& tabela, const QStringList& condicoes, const QString& ordem,
                        const QVariantMap& params, bool ultima, bool recentes)
{
    documentos_.abre(tabela, condicoes, ordem, params, ultima, recentes);
}

void TF_Conspedd::FormShow()
{
    centerOnScreen();
    const data::Usuario& u = data::sessao().usuario;

    orders::preencheNomes(DBLookupComboBox1, Qy_Funcionario, "NOME");
    orders::preencheNomes(DBLookupComboBox2, Qy_Arquiteto, "DESCRICAO");

    if (todosDocumentos()) {
        lista("MOVIMENTO_C", {"TIPO = '1'", kSlab}, "Codigo", {}, true, true);
    } else {
        // A seller without the right sees his own documents only.
        DBLookupComboBox1->setCurrentText(u.nome);
        DBLookupComboBox1->setEnabled(false);
        lista("MOVIMENTO_C", {"TIPO = '1'", "VENDEDOR = :VENDEDOR", kSlab}, "Codigo", {{"VENDEDOR", u.nome}}, true,
              true);
    }
}

void TF_Conspedd::porTexto(const QString& coluna, const QString& texto, bool semSlab)
{
    const QVariantMap n = orders::contendo(kit::text::upper(texto));
    // Numbers are matched as the digits they are written with.
    const QString alvo = (coluna == QLatin1String("CODIGO") || coluna == QLatin1String("N_ORIGEM"))
                             ? QStringLiteral("CAST(%1 AS VARCHAR(11))").arg(coluna)
                             : QStringLiteral("UPPER(%1)").arg(coluna);
    const QString like = alvo + " LIKE :N";
    if (!semSlab) {
        lista("MOVIMENTO_C", {tipoCondicao(), valorCondicao(), kSlab, like}, {}, n, false);
        return;
    }
    // By customer order: the type alone, and the discarded mark only under "Todos".
    QString tipo = tipoCondicao();
    if (RadioButton8->isChecked() && CheckBox1->isChecked()) tipo = QStringLiteral("VALOR <= 0");
    lista("MOVIMENTO_C", {tipo, like}, {}, n, false);
}

void TF_Conspedd::Edit1Change()
{
    porTexto(RadioButton5->isChecked() ? QStringLiteral("OBRA") : QStringLiteral("NOMCLI"), Edit1->text(), false);
}

void TF_Conspedd::Edit2Change()
{
    if (RadioButton4->isChecked()) porTexto("N_ORIGEM", Edit2->text(), true);
    else porTexto("CODIGO", Edit2->text(), false);
}

void TF_Conspedd::MaskEdit2Exit()
{
    QVariantMap p;
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    lista("MOVIMENTO_C", {"DATA >= :DE", "DATA <= :ATE", tipoCondicao(), valorCondicao(), kSlab}, "DATA", p, false);
}

void TF_Conspedd::TipoClick()
{
    DBLookupComboBox1->setCurrentIndex(0);
    InformarDescarte1->setVisible(RadioButton7->isChecked() && data::sessao().usuario.master);
    const bool todos = todosDocumentos();
    const QString nome = data::sessao().usuario.nome;
    const QString descarte = CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QString();
    if (RadioButton8->isChecked()) {
        if (todos) lista("MOVIMENTO_C", {valorCondicao(), kSlab}, "CODIGO", {}, true);
        else lista("MOVIMENTO_C", {"VENDEDOR = :VENDEDOR", descarte, kSlab}, "CODIGO", {{"VENDEDOR", nome}}, true);
        return;
    }
    const QString tipo = tipoCondicao();
    const bool reserva = RadioButton6->isChecked();
    const QString tabela = reserva && CheckBox1->isChecked() ? QStringLiteral("MOVIMENTO") : QStringLiteral("MOVIMENTO_C");
    if (todos) lista(tabela, {tipo, valorCondicao(), kSlab}, "CODIGO", {}, true);
    else
        lista(tabela, {tipo, "VENDEDOR = :VENDEDOR", descarte, kSlab}, reserva ? QString() : QStringLiteral("CODIGO"),
              {{"VENDEDOR", nome}}, true);
}

void TF_Conspedd::BuscaClick()
{
    const bool texto = RadioButton1->isChecked() || RadioButton5->isChecked();
    const bool numero = RadioButton2->isChecked() || RadioButton4->isChecked();
    const bool data = RadioButton3->isChecked();
    orders::CamposBusca{Edit1, Edit2, MaskEdit1, MaskEdit2}.habilita(texto, numero, data);
}

void TF_Conspedd::CheckBox1Click() { lista("MOVIMENTO_C", {"OP = 'X'"}, "CODIGO", {}, true); }

void TF_Conspedd::CheckBox2Click()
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

void TF_Conspedd::porPessoa(const QString& coluna, const QString& nome, bool sempreSlab)
{
    QVariantMap p{{"PESSOA", nome}};
    const QString pessoa = coluna + " = :PESSOA";
    if (RadioButton3->isChecked() && !MaskEdit1->isEmpty() && !MaskEdit2->isEmpty()) {
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        const bool semSlab = !sempreSlab && RadioButton8->isChecked() && !CheckBox1->isChecked();
        lista("MOVIMENTO_C",
              {"DATA >= :DE", "DATA <= :ATE", tipoCondicao(), valorCondicao(), pessoa, semSlab ? QString() : kSlab},
              "DATA", p, false);
        return;
    }
    lista("MOVIMENTO_C", {tipoCondicao(), valorCondicao(), pessoa, kSlab}, "DATA", p, false);
}

void TF_Conspedd::DBLookupComboBox1Click() { porPessoa("VENDEDOR", DBLookupComboBox1->currentText(), false); }
void TF_Conspedd::DBLookupComboBox2Click() { porPessoa("ARQUITETO", DBLookupComboBox2->currentText(), true); }

void TF_Conspedd::BitBtn1Click()
{
    if (Qy_Movimento.isEmpty()) {
        kit::ui::prompts().message("É Necessario Ter Pelo Menos um Item Selecionado...");
        return;
    }
    close();
}

void TF_Conspedd::DBGrid1DblClick() { close(); }

void TF_Conspedd::DBGrid1CellClick()
{
    detalhes().limpa();
    Memo1->clear();
    Manutencao->mostraDocumento();
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) return;
    Memo1->setPlainText(Qy_Movimento.fieldByName("COMENTARIO").asString());
    detalhes().mostra(Qy_Movimento, Qy_Clientes, Qy_Arquiteto);
}

orders::DetalhesDocumento TF_Conspedd::detalhes() const
{
    return {{LabelCliente, LabelFoneCliente, LabelCelularCliente},
            {LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto},
            LabelMarketing,
            LabelColocador};
}

void TF_Conspedd::DBGrid2DblClick() { BitBtn1Click(); }

void TF_Conspedd::Imprimir1Click()
{
    if (CheckBox2->isChecked()) {
        if (!RadioButton8->isChecked() || !RadioButton3->isChecked()) {
            kit::ui::prompts().message(
                "Para emissão deste relatório, é necessário que as opções TODOS e DATA, estejam marcadas");
            return;
        }
        QVariantMap p;
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        if (CheckBox1->isChecked())
            lista("MOVIMENTO_C", {"DATA >= :DE", "DATA <= :ATE", "VALOR <= 0", "OP <> 'X'", kSlab}, "CODIGO", p, false);
        else lista("MOVIMENTO_C", {"DATA >= :DE", "DATA <= :ATE", "OP IS NULL"}, "CODIGO", p, false);
    }
    if (Qy_Movimento.isEmpty()) {
        kit::ui::prompts().message("Não possui registros a serem impressos");
        return;
    }
    // The printout reads the list's rows through a query of its own: walking
    // the window's list would move its cursor, reopen the items of every
    // document and drag the grids along, and the list may hold only the
    // newest page.
    kit::db::Query rows(&DM->IBDatabase1, &IBTransaction1);
    rows.setReadOnly(true);
    documentos_.abreInteira(rows);
    printouts::abre<TF_Relped, printouts::Previa::Simples>(this, rows);
}

void TF_Conspedd::FormClose()
{
    Qy_Funcionario.close();
    Qy_Arquiteto.close();
    Qy_Clientes.close();
    carrega();
    tMovimento1.close();
    Qy_Movimento.close();
}

void TF_Conspedd::carrega()
{
    sales::CarregadorDocumento* destino = carregador_ ? carregador_ : dynamic_cast<sales::CarregadorDocumento*>(owner());
    orders::carregaDocumento(this, Qy_Movimento, Grava, sales::TipoDocumento::Chapas,
                             {DataSource2, DBGrid2, Panel1, Gauge1}, destino);
}
