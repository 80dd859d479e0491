/*
 * Shows one sale's delivery orders, their items and a stored drawing, and writes that drawing
 * back. FormShow opens the orders for venda_, then abreDesenhos reads the OSI rows of the current
 * order and mostraDesenho decodes the picture of the current row. The two button handlers copy
 * that row's key and picture as shown, then pass both to gravaDesenho or limpaDesenho inside an
 * Operacao on IBTransaction1. The picture goes along as the expected old value, which is how a
 * change made elsewhere is noticed. After a write, abreDesenhos runs again so the panel shows what
 * is stored.
 */
#include "operations/U_OsBS.h"

#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using kit::db::EndAction;

TF_OsBS* F_OsBS = nullptr;
std::function<QString(const QString&)> TF_OsBS::escolhaDeArquivo;
const QString TF_OsBS::kFiltro =
    QStringLiteral("All (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");

namespace operations {

int gravaDesenho(kit::db::Transaction& tr, int pedido, int codigo, const QByteArray& imagem, const QVariant& mostrada)
{
    // A key above 0 means a row was on screen: with codigo 7, row 7 gets the new picture and 7 is
    // returned. With 0 a new row is inserted.
    if (codigo > 0) {
        // The third list holds the old value expected in IMAGEM; dropping it would let this update
        // overwrite a picture the user has not seen.
        data::altera(tr, {QStringLiteral("OSI"), {{"CODIGO", codigo}}, {{"IMAGEM", mostrada}}, {{"IMAGEM", imagem}}});
        return codigo;
    }
    // The key is fetched before the insert because the same number is both written to CODIGO and
    // returned to the caller.
    const int novo = static_cast<int>(data::proximoValor(tr, QStringLiteral("GEN_OSI_ID")));
    data::insere(tr, "OSI", {{"CODIGO", novo}, {"PEDIDO", pedido}, {"IMAGEM", imagem}});
    return novo;
}

void limpaDesenho(kit::db::Transaction& tr, int codigo, const QVariant& mostrada)
{
    // The null QVariant clears the column while the row and its key stay, so the next save finds
    // this row and updates it instead of inserting.
    data::altera(tr, {QStringLiteral("OSI"), {{"CODIGO", codigo}}, {{"IMAGEM", mostrada}}, {{"IMAGEM", QVariant()}}});
}

}  // namespace operations

TF_OsBS::TF_OsBS(QWidget* owner, int venda) : kit::ui::Form(owner), venda_(venda)
{
    setObjectName("F_OsBS");
    setCaption("Elaboração de Ordem de Serviços Interna");
    data::liga(IBTransaction1, EndAction::Rollback);
    data::somenteLeitura(IBTransaction1, {&Qy_Entregas, &Qy_Itens, &Qy_Osi});
    Qy_Entregas.setSql("Select * from MovEntrega Where N_VENDA = :V\nOrder By CODIGO");
    Qy_Itens.setSql("Select * from MovEntrega1 Where N_VENDAS = :CODIGO\nOrder By I_VENDAS");
    // The :CODIGO parameter is filled from the field of that name in the current Qy_Entregas row,
    // so renaming either side breaks the link.
    Qy_Itens.setMasterSource(&Qy_Entregas);
    Qy_Osi.setSql("Select CODIGO, PEDIDO, IMAGEM from OSI Where PEDIDO = :P\nOrder By Codigo");

    auto* root = new QVBoxLayout(this);
    DataSource1 = new kit::ui::DataSource(this, &Qy_Entregas);
    DataSource2 = new kit::ui::DataSource(this, &Qy_Itens);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO", 70}, {"CODCLI", "CÓD. CLIENTE"}, {"NOMCLI", "CLIENTE", 240},
                         {"DATA", "DATA", 90}, {"VALOR", "VALOR", 80}});
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 1);
    DBGrid2 = new kit::ui::DBGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{"COD_PRODUTO", "CÓDIGO", 70}, {"DESCRICAO", "DESCRIÇÃO", 240}, {"QTDE", "QTDE", 50},
                         {"COMPRIMENTO", "COMP.", 60}, {"LARGURA", "LARG.", 60}, {"QTDE_M2", "M2", 60},
                         {"TOTAL_VISTA", "VALOR", 80}, {"AMBIENTE", "AMBIENTE", 100}, {"UM", "UM", 40},
                         {"N_VENDAS", "NUMERO"}, {"DATA", "DATA", 90}, {"COND_PGTO", "COND. PGTO"},
                         {"MARCA", "MARCA", 90}});
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);
    root->addWidget(new QLabel("SERVIÇO", this));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setMinimumSize(320, 200);
    Image1->setScaledContents(true);
    root->addWidget(Image1, 2);
    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    SpeedButton3 = new QPushButton("Selecionar e Gravar Imagem", this);
    SpeedButton3->setObjectName("SpeedButton3");
    Button3 = new QPushButton("Excluir Imagem", this);
    Button3->setObjectName("Button3");
    Button1 = new QPushButton("Sair", this);
    Button1->setObjectName("Button1");
    for (QPushButton* b : {SpeedButton3, Button3, Button1}) botoes->addWidget(b);
    SpeedButton3->setEnabled(false);
    Button3->setEnabled(false);
    kit::ui::onClick(SpeedButton3, this, &TF_OsBS::SpeedButton3Click);
    kit::ui::onClick(Button3, this, &TF_OsBS::Button3Click);
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { close(); });
    setKeyPreviewMoves(KeyMoves::Enter);
}

TF_OsBS::~TF_OsBS()
{
    // The queries are members, destroyed before the base class deletes its child objects, so the
    // data sources must let go of them first.
    DataSource2->setDataSet(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_OsBS == this) F_OsBS = nullptr;
}

void TF_OsBS::FormShow()
{
    Qy_Entregas.close();
    Qy_Entregas.setParam("V", venda_);
    Qy_Entregas.open();
    Qy_Entregas.first();
    // Without a delivery order there is nothing to attach a drawing to.
    SpeedButton3->setEnabled(!Qy_Entregas.isEmpty());
    if (!Qy_Entregas.isEmpty()) abreDesenhos(false);
}

void TF_OsBS::FormClose()
{
    Qy_Osi.close();
    Qy_Itens.close();
    Qy_Entregas.close();
}

void TF_OsBS::abreDesenhos(bool ultimo)
{
    Qy_Osi.close();
    Qy_Osi.setParam("P", Qy_Entregas.fieldByName("CODIGO").asInt());
    Qy_Osi.open();
    // With rows 3 and 8, false stands on 3 and true on 8, since the query sorts by key.
    if (ultimo) Qy_Osi.last();
    else Qy_Osi.first();
    // Follows the presence of a row, not of a picture: a row already emptied keeps the button
    // enabled.
    Button3->setEnabled(!Qy_Osi.isEmpty());
    mostraDesenho();
}

void TF_OsBS::mostraDesenho()
{
    // A picture that cannot be decoded leaves the panel empty, silently.
    const QImage imagem = Qy_Osi.active() && !Qy_Osi.isEmpty()
                              ? kit::image::decodeJpeg(Qy_Osi.fieldByName("IMAGEM").asBytes())
                              : QImage();
    if (imagem.isNull()) Image1->clear();
    else Image1->setPixmap(QPixmap::fromImage(imagem));
}

void TF_OsBS::SpeedButton3Click()
{
    if (Qy_Entregas.isEmpty()) return;
    const QString arquivo =
        escolhaDeArquivo ? escolhaDeArquivo(kFiltro) : QFileDialog::getOpenFileName(this, QString(), QString(), kFiltro);
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            kit::ui::prompts().message(QStringLiteral("Não foi possível abrir o arquivo:\n%1").arg(arquivo));
        } else if (kit::ui::prompts().confirm("Deseja gravar este arquivo?")) {
            const QByteArray bytes = f.readAll();
            // Key and picture are copied before the write, from the row on screen. No row gives 0,
            // which makes gravaDesenho insert.
            const int atual = Qy_Osi.isEmpty() ? 0 : Qy_Osi.fieldByName("CODIGO").asInt();
            const QVariant mostrada = Qy_Osi.isEmpty() ? QVariant() : Qy_Osi.fieldByName("IMAGEM").value();
            // Replaced, emptied or deleted elsewhere since shown: nothing is
            // written, and the drawings are read again.
            const bool gravou = data::gravaOuRele(
                [&] {
                    data::Operacao op(IBTransaction1, {SpeedButton3}, data::kErroGravacao);
                    operations::gravaDesenho(IBTransaction1, Qy_Entregas.fieldByName("CODIGO").asInt(), atual, bytes,
                                             mostrada);
                    op.conclui();
                },
                [&] { abreDesenhos(false); });
            // The drawings were already reopened at the first row by the second function; going on
            // would reopen them and move to the last.
            if (!gravou) return;
        }
    }
    // Also reached after a cancelled dialog, an unreadable file or a refused confirmation, so
    // those reload the drawings too.
    abreDesenhos(true);
}

void TF_OsBS::Button3Click()
{
    if (Qy_Osi.isEmpty()) return;
    if (kit::ui::prompts().confirm("Deseja Excluir Esta Imagem?")) {
        const int codigo = Qy_Osi.fieldByName("CODIGO").asInt();
        const QVariant mostrada = Qy_Osi.fieldByName("IMAGEM").value();
        // Replaced or deleted elsewhere since shown: nothing is emptied, and
        // the drawings are read again.
        const bool gravou = data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {Button3}, data::kErroGravacao);
                operations::limpaDesenho(IBTransaction1, codigo, mostrada);
                op.conclui();
            },
            [&] { abreDesenhos(false); });
        if (!gravou) return;
    }
    // Reached after emptying or a refusal. An emptied row still exists, so it is read again, now
    // without a picture.
    abreDesenhos(false);
}
