/*
 * Sets up an incremental product search limited to linha '3' and adds the picture of the current
 * product. desenhoDaJanela gives the base class its queries, columns and grid; typing, clicking or
 * moving by key then calls mostraFigura, which keeps figura in step with the current row.
 * FormClose hands that row and figura to devolve_, so a new way of moving the cursor must call
 * mostraFigura too.
 */
#include "operations/U_Perfil.h"

#include "kit/ui/Guard.h"
#include "operations/U_Medicao.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

TF_Perfil* F_Perfil = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = QStringLiteral("Pesquisa de Perfil de Acabamento");
    d.consultaInicial = QStringLiteral("Select * from produtos where linha = '3' Order By Descricao");
    d.selecao = QStringLiteral("SELECT * FROM PRODUTOS ");
    // The code is a number: matched as its digits.
    d.colunas = {{"CAST(Codigo AS VARCHAR(12))", QStringLiteral("Por Codigo")},
                 {"Descricao", QStringLiteral("Por Descrição")}};
    // Starts with AND because it follows the search condition placed after selecao; the linha
    // filter is repeated since consultaInicial is a separate statement.
    d.ordem = QStringLiteral("AND LINHA = '3' Order By Descricao");
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO", 320}, {"UN", "UN"}};
    d.linhaInteira = true;
    return d;
}

}  // namespace

TF_Perfil::TF_Perfil(QWidget* owner, DevolvePerfil devolve)
    : pesquisa::PesquisaIncremental(owner, desenhoDaJanela()), devolve_(std::move(devolve))
{
    setObjectName("F_Perfil");
    textoEmMaiusculas();
    RadioButtons.at(1)->setChecked(true);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(160, 120);
    Image1->setScaledContents(true);
    BitBtn1 = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setAutoDefault(false);
    layout()->addWidget(Image1);
    layout()->addWidget(BitBtn1);
    // After the search's own rebuild: the picture of the first product found.
    kit::ui::onChange(Edit1, this, &TF_Perfil::mostraFigura);
    DBGrid1->onCellClick = [this](const QString&) { mostraFigura(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { mostraFigura(); };
    kit::ui::onClick(BitBtn1, this, &TF_Perfil::BitBtn1Click);
}

TF_Perfil::~TF_Perfil()
{
    if (F_Perfil == this) F_Perfil = nullptr;
}

void TF_Perfil::FormShow()
{
    PesquisaIncremental::FormShow();
    mostraFigura();
}

void TF_Perfil::mostraFigura()
{
    const bool tem = Query1.active() && !Query1.isEmpty();
    // Without a current row figura becomes a null image, so FormClose cannot hand back the picture
    // of an earlier product.
    figura = tem ? medicao::figuraDoPerfil(*Query1.transaction(), Query1.fieldByName("CODIGO").value()) : QImage();
    if (figura.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(figura));
}

void TF_Perfil::BitBtn1Click() { close(); }

void TF_Perfil::FormClose()
{
    // The row is read before Query1 is closed below, and an empty std::function is skipped because
    // calling it would throw.
    if (devolve_) {
        const bool tem = Query1.active() && !Query1.isEmpty();
        devolve_(tem ? Query1.fieldByName("CODIGO").asString() : QString(),
                 tem ? Query1.fieldByName("DESCRICAO").asString() : QString(), figura);
    }
    Query1.close();
}
