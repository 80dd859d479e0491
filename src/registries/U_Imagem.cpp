/*
 * Lists the products by description, shows the JPEG held in the current row's IMAGEM column and
 * writes or empties that column. Clicks, key releases, the navigator and the searches end in
 * MostraImagem, which decodes the bytes of the row IBDataSet1 stands on. Storing and removing
 * share one path: rights check, edit, question, post or cancel, then reabre to read the list
 * again. The commit hangs on the dataset's after-post event, not on the handlers. The list and the
 * search query share IBTransaction1, which is started when the window shows and rolled back when
 * it closes.
 */
#include "registries/U_Imagem.h"

#include "data/Ligacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/Commit.h"
#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "forms/Pesquisa.h"
#include "registries/U_Pesqpro.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::named;

TF_Imagem* F_Imagem = nullptr;
std::function<QString(const TF_Imagem::OpenDialog&)> TF_Imagem::escolhaDeArquivo;

namespace {

// Storing and removing pictures: either position grants.
constexpr int kPosImagem1 = 41;
constexpr int kPosImagem2 = 42;

// A double-click on the picture.
class DuploClique : public QObject {
public:
    // The filter becomes a child of the widget it watches, so Qt destroys both together and nobody
    // has to keep the pointer.
    DuploClique(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        kit::ui::guard(f_, qobject_cast<QWidget*>(parent()));
        // True consumes the double-click; the false above lets all other events, such as painting,
        // go on to the widget.
        return true;
    }

private:
    std::function<void()> f_;
};

}  // namespace

bool TF_Imagem::OpenDialog::Execute(QWidget* parent)
{
    // The hook and the dialog both give an empty text when nothing is chosen, so one test serves
    // both. The name is overwritten even then, so an earlier choice does not linger.
    fileName = escolhaDeArquivo ? escolhaDeArquivo(*this)
                                : QFileDialog::getOpenFileName(parent, QString(), initialDir, filter);
    return !fileName.isEmpty();
}

TF_Imagem::TF_Imagem(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Imagem");
    setCaption("Manutenção de Imagens no Cadastro de Produtos e Serviços");
    setWindowFlag(Qt::Tool);

    kit::db::Connection* db = &DM->IBDatabase1;
    // A row locked by another workstation fails at once instead of waiting.
    data::liga(IBTransaction1, EndAction::CommitRetaining);

    IBDataSet1.setDatabase(db);
    IBDataSet1.setTransaction(&IBTransaction1);
    IBDataSet1.setSql("select * from Produtos Order By Descricao");
    // Only the picture is written, and only while the product still has the
    // picture this window read (compared by content): one stored or removed
    // at another workstation meanwhile is not written over unseen.
    kit::db::UpdateSql u;
    // "is not distinct from" counts two nulls as equal. With a plain "=" a product without a
    // picture would never match the condition, and its first picture could not be stored.
    u.modifySql =
        "update PRODUTOS set IMAGEM = :IMAGEM where CODIGO = :OLD_CODIGO and IMAGEM is not distinct from :OLD_IMAGEM";
    u.refreshSql = "select CODIGO, IMAGEM from PRODUTOS where CODIGO = :CODIGO";
    IBDataSet1.setUpdateSql(u);
    IBDataSet1.afterPost = [this](Query&) { IBDataSet1AfterPost(); };

    Qy_Produtos.setDatabase(db);
    Qy_Produtos.setTransaction(&IBTransaction1);
    Qy_Produtos.setReadOnly(true);
    Qy_Produtos.setSql("Select * From PRODUTOS Order By codigo");

    // Qt splits the entries at ";;" and takes the patterns from the last parentheses of each,
    // separated by spaces; the first parentheses of an entry are only label text.
    OpenDialog1.filter = "All (*.jpg;*.jpeg) (*.jpg *.jpeg);;JPEG Image File (*.jpg) (*.jpg);;JPEG Image File (*.jpeg) (*.jpeg)";
    OpenDialog1.initialDir = "c:\\Arquivos de Programas\\Zevovor\\Imagens";

    // --- Layout -----------------------------------------------------------------
    auto* raiz = new QVBoxLayout(this);
    DataSource1 = new kit::ui::DataSource(this, &IBDataSet1);
    DataSource1->setObjectName("DataSource1");

    auto* pesquisas = new QHBoxLayout;
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit2 = named<QLineEdit>("Edit2", this);
    auto* rotulo1 = new QLabel("Descrição", this);
    auto* rotulo2 = new QLabel("Código", this);
    rotulo1->setBuddy(Edit1);
    rotulo2->setBuddy(Edit2);
    pesquisas->addWidget(rotulo1);
    pesquisas->addWidget(Edit1, 1);
    pesquisas->addWidget(rotulo2);
    pesquisas->addWidget(Edit2);
    raiz->addLayout(pesquisas);

    auto* corpo = new QHBoxLayout;
    EvDBGrid3D1 = named<kit::ui::DBGrid>("EvDBGrid3D1", this);
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setRowSelect(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    EvDBGrid3D1->setDataSource(DataSource1);
    EvDBGrid3D1->setColumns({{"CODIGO", "CÓDIGO"},
                             {"DESCRICAO", "DESCRIÇÃO", 250},
                             {"VL_VENDA", "VALOR DE VENDA", 125},
                             {"CUSTO"},
                             {"GRUPO"},
                             {"DTCAD", "DT. CADAST."},
                             {"MARCA"},
                             {"UN"},
                             {"SALDO_M2", "SALDO"},
                             {"FORNECEDOR"}});
    corpo->addWidget(EvDBGrid3D1, 1);
    Image1 = named<QLabel>("Image1", this);
    Image1->setScaledContents(true);
    Image1->setMinimumSize(200, 200);
    Image1->setFrameShape(QFrame::Panel);
    corpo->addWidget(Image1);
    raiz->addLayout(corpo, 1);

    auto* painel = new QHBoxLayout;
    painel->addWidget(new QLabel("Código", this));
    DBText1 = named<QLabel>("DBText1", this);
    DBText1->setMinimumWidth(60);
    painel->addWidget(DBText1);
    DBNavigator1 = named<kit::ui::DBNavigator>("DBNavigator1", this);
    DBNavigator1->setDataSource(DataSource1);
    painel->addWidget(DBNavigator1);
    SpeedButton3 = named<QPushButton>("SpeedButton3", this, QStringLiteral("Selecionar e Gravar Imagem"));
    Button3 = named<QPushButton>("Button3", this, QStringLiteral("Excluir Imagem"));
    Button2 = named<QPushButton>("Button2", this, QStringLiteral("Lê o Banco de Dados"));
    Button1 = named<QPushButton>("Button1", this, QStringLiteral("Sair"));
    for (QPushButton* b : {SpeedButton3, Button3, Button2, Button1}) {
        // Keeps Enter typed in a search box from pressing one of these buttons, as a dialog does
        // with auto-default buttons.
        b->setAutoDefault(false);
        painel->addWidget(b);
    }
    // Showing the stored picture again is offered only where the
    // workstation shows every control.
    Button2->setVisible(data::sessao().controlesCompletos);
    raiz->addLayout(painel);

    // --- Handlers ----------------------------------------------------------------
    connect(DataSource1, &kit::ui::DataSource::dataChanged, this, [this] {
        // With no current row the label is emptied instead of reading a field.
        const bool tem = IBDataSet1.active() && IBDataSet1.recNo() > 0;
        DBText1->setText(tem ? IBDataSet1.fieldByName("CODIGO").asString() : QString());
    });
    kit::ui::onClick(SpeedButton3, this, &TF_Imagem::SpeedButton3Click);
    kit::ui::onClick(Button3, this, &TF_Imagem::Button3Click);
    kit::ui::onClick(Button1, this, &TF_Imagem::Button1Click);
    kit::ui::onClick(Button2, this, &TF_Imagem::Button2Click);
    kit::ui::onChange(Edit1, this, &TF_Imagem::Edit1Change);
    kit::ui::onChange(Edit2, this, &TF_Imagem::Edit2Change);
    // Only the code label follows dataChanged; the picture is redrawn by these handlers. Any new
    // way of moving through the list must call MostraImagem itself, or the previous product's
    // picture stays on screen.
    DBNavigator1->onClick = [this](kit::ui::DBNavigator::Button) { kit::ui::guard([this] { DBNavigator1Click(); }, this); };
    EvDBGrid3D1->onCellClick = [this](const QString&) { EvDBGrid3D1CellClick(); };
    EvDBGrid3D1->onKeyUp = [this](QKeyEvent*) { EvDBGrid3D1KeyUp(); };
    new DuploClique(Image1, [this] { Image1DblClick(); });
}

TF_Imagem::~TF_Imagem()
{
    if (F_Imagem == this) F_Imagem = nullptr;
}

// ---------------------------------------------------------------------------

void TF_Imagem::FormShow()
{
    centerOnScreen();
    if (!IBTransaction1.active()) IBTransaction1.start();
    IBDataSet1.open();
    MostraImagem();
}

void TF_Imagem::FormClose()
{
    // A picture chosen and not yet confirmed is dropped with the list.
    IBDataSet1.close();
    // Each post has already gone through the commit in IBDataSet1AfterPost, so this ends the
    // transaction without undoing a committed picture.
    if (IBTransaction1.active()) IBTransaction1.rollback();
    Qy_Produtos.close();
}

void TF_Imagem::MostraImagem()
{
    // Clearing first means that each early return below, and a picture that fails to decode,
    // leaves the label empty rather than showing another product's image.
    Image1->clear();
    if (!IBDataSet1.active() || IBDataSet1.isEditing() || IBDataSet1.isEmpty()) return;
    kit::db::Field& f = IBDataSet1.fieldByName("IMAGEM");
    if (f.isNull()) return;
    const QImage imagem = kit::image::decodeJpeg(f.asBytes());
    if (!imagem.isNull()) Image1->setPixmap(QPixmap::fromImage(imagem));
}

bool TF_Imagem::liberado() const
{
    // The refusal message is given here, so callers only have to return on false.
    if (rights::PosicaoLiberada(kPosImagem1) || rights::PosicaoLiberada(kPosImagem2)) return true;
    kit::ui::prompts().message(rights::kNaoAutorizado);
    return false;
}

void TF_Imagem::reabre(const QVariant& codigo)
{
    IBDataSet1.close();
    IBDataSet1.open();
    // A call without a code passes an invalid QVariant, which skips the search for the row.
    if (codigo.isValid() && !codigo.isNull()) IBDataSet1.locate("CODIGO", codigo);
    MostraImagem();
}

// ---------------------------------------------------------------------------
// Storing and removing

void TF_Imagem::SpeedButton3Click()
{
    if (!liberado()) return;
    if (OpenDialog1.Execute(this) && IBDataSet1.active() && !IBDataSet1.isEmpty()) {
        QFile arquivo(OpenDialog1.fileName);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            // Nothing was touched: the product keeps what it had.
            kit::ui::prompts().message(kArquivoNaoAberto.arg(OpenDialog1.fileName));
        } else {
            const QByteArray bytes = arquivo.readAll();
            arquivo.close();
            // Stands outside the try: if the edit itself fails, there is no pending picture to
            // give up.
            IBDataSet1.edit();
            try {
                IBDataSet1.fieldByName("IMAGEM").setBytes(bytes);
                if (kit::ui::prompts().confirm(kDesejaGravarArquivo)) IBDataSet1.post();
                else IBDataSet1.cancel();
            } catch (...) {
                // The edit must be left before the error goes on, otherwise the dataset would stay
                // in editing with the rejected picture. The rethrow also skips the reabre below.
                desisteDaEdicao();
                throw;
            }
        }
    }
    // The code is remembered before the boxes are cleared, because clearing moves the list. A
    // description search on an empty text looks for "%%", which fits any description that is not
    // null, so the list jumps to the lowest such code; reabre then brings it back to this product.
    const QVariant codigo = IBDataSet1.active() && !IBDataSet1.isEmpty() ? IBDataSet1.fieldByName("CODIGO").value() : QVariant();
    // Emptying a search box runs its search again, with an empty text.
    Edit1->clear();
    Edit2->clear();
    reabre(codigo);
}

void TF_Imagem::Button3Click()
{
    if (!liberado()) return;
    if (!IBDataSet1.active() || IBDataSet1.isEmpty()) return;
    IBDataSet1.edit();
    try {
        if (kit::ui::prompts().confirm(kDesejaExcluirImagem)) {
            // Removing stores a null, the same state MostraImagem tests to show an empty label.
            IBDataSet1.fieldByName("IMAGEM").clear();
            IBDataSet1.post();
        } else {
            IBDataSet1.cancel();
        }
    } catch (...) {
        desisteDaEdicao();
        throw;
    }
    reabre();
}

void TF_Imagem::desisteDaEdicao()
{
    // Cancelling comes first because MostraImagem shows nothing while the dataset is editing.
    IBDataSet1.cancel();
    // A picture changed at another workstation was read again: it is the one
    // shown now.
    MostraImagem();
}

void TF_Imagem::Image1DblClick() { Button3Click(); }

// Serves both storing and removing. The commit keeps the transaction's context, so the window goes
// on working in it.
void TF_Imagem::IBDataSet1AfterPost() { data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao); }

void TF_Imagem::Button1Click() { close(); }

void TF_Imagem::Button2Click() { MostraImagem(); }

void TF_Imagem::DBNavigator1Click() { MostraImagem(); }

void TF_Imagem::EvDBGrid3D1CellClick() { MostraImagem(); }

void TF_Imagem::EvDBGrid3D1KeyUp() { MostraImagem(); }

// ---------------------------------------------------------------------------
// Searches: the list jumps to the lowest code that matches; it is not
// filtered.

void TF_Imagem::procura(const QString& coluna, const QString& texto)
{
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("SELECT * FROM Produtos ");
    // A column cannot be a bound parameter, so it is written into the text; both callers pass a
    // constant. What the user types goes only through :N.
    Qy_Produtos.addSql(QStringLiteral("WHERE UPPER(%1) LIKE :N").arg(coluna));
    Qy_Produtos.addSql("Order By Codigo");
    // Both sides are in capitals and the text may stand anywhere: "tinta" becomes "%TINTA%".
    Qy_Produtos.setParam("N", QLatin1Char('%') + kit::text::upper(texto) + QLatin1Char('%'));
    Qy_Produtos.open();
    // At the end right after opening means no match; the list and the picture stay as they were.
    // Otherwise the first row is the lowest code, by the Order By.
    if (Qy_Produtos.eof()) {
        kit::ui::prompts().message(pesquisa::kNenhumRegistro);
        return;
    }
    if (IBDataSet1.active()) IBDataSet1.locate("CODIGO", Qy_Produtos.fieldByName("CODIGO").value());
    MostraImagem();
}

void TF_Imagem::Edit1Change() { procura("DESCRICAO", Edit1->text()); }

// Also a search for part of the text: typing 12 looks for "%12%", not for an exact code.
void TF_Imagem::Edit2Change() { procura(kCodigoComoTexto, Edit2->text()); }
