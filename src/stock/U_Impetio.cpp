/*
 * Lets the user pick a product, edit its label text and preview the label. The widgets themselves
 * hold the state: the product search writes Label1 and Memo1 through recebeDaPesquisa, and
 * "Imprimir" reads both back at the click. The search finds this dialog through the global
 * F_Impetio, which the destructor clears.
 */
#include "stock/U_Impetio.h"

#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "stock/U_Impetiz.h"
#include "stock/U_Pesqproe.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using kit::ui::named;

TF_Impetio* F_Impetio = nullptr;

TF_Impetio::TF_Impetio(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Impetio");
    setCaption("Impressão de Etiquetas Avulsas");

    auto* root = new QVBoxLayout(this);
    auto* titulo = new QLabel("IMPRESSÃO DE ETIQUETAS", this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    root->addWidget(titulo);

    BitBtn1 = named<QPushButton>("BitBtn1", this, "Pesquisa de Produtos");
    root->addWidget(BitBtn1);
    Label1 = named<QLabel>("Label1", this, QString(21, QLatin1Char(' ')));
    root->addWidget(Label1);
    Memo1 = named<QPlainTextEdit>("Memo1", this);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPlainText(QString());
    root->addWidget(Memo1, 1);

    Label2 = named<QLabel>("Label2", this, "Quantidade");
    RealEdit24 = named<kit::ui::NumericEdit>("RealEdit24", this);
    RealEdit24->setDecimals(0);
    // Neither control is in the layout, so showing them again would also mean giving them a place
    // there.
    Label2->hide();
    RealEdit24->hide();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn31 = named<QPushButton>("BitBtn31", this, "Imprimir");
    BitBtn32 = named<QPushButton>("BitBtn32", this, "Sair");
    botoes->addWidget(BitBtn31);
    botoes->addWidget(BitBtn32);
    root->addLayout(botoes);

    kit::ui::onClick(BitBtn1, this, &TF_Impetio::BitBtn1Click);
    kit::ui::onClick(BitBtn31, this, &TF_Impetio::BitBtn31Click);
    kit::ui::onClick(BitBtn32, this, &TF_Impetio::BitBtn32Click);

    resize(420, 300);
}

TF_Impetio::~TF_Impetio()
{
    if (F_Impetio == this) F_Impetio = nullptr;
}

void TF_Impetio::FormShow() { centerOnScreen(); }

// No result is read here: the search calls recebeDaPesquisa itself while it closes.
void TF_Impetio::BitBtn1Click() { kit::ui::runModal<TF_Pesqproe>(this, F_Pesqproe); }

void TF_Impetio::recebeDaPesquisa(const QString& codigo, const QString& descricao)
{
    Label1->setText(codigo);
    // Replaces whatever the user had typed. The code is the first line and the description the
    // second; with both empty, only the line break is left.
    Memo1->setPlainText(codigo + QLatin1Char('\n') + descricao);
}

void TF_Impetio::BitBtn31Click()
{
    // Edits in Memo1 reach the printed text but not the bars: those come from Label1, so retyping
    // the code in the memo leaves the barcode as it was.
    kit::report::runPreview(this, F_impetiz, {}, TF_impetiz::Etiqueta{Label1->text(), Memo1->toPlainText()});
}

void TF_Impetio::BitBtn32Click() { close(); }
