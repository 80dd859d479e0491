/*
 * Builds a window with a row of five radio buttons above five picture labels stacked in a single
 * grid cell. An index from 0 to 4 ties each button to its label and its file name. The constructor
 * loads the pictures up front, so a click reads nothing from disk: its handler passes a fixed
 * index to mostra, which only switches visibility.
 */
#include "registries/U_Catalogo.h"

#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

TF_Catalogo* F_Catalogo = nullptr;

TF_Catalogo::TF_Catalogo(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Catalogo");
    setCaption(QString::fromUtf8("Consulta de Catálogos"));

    auto* root = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto botao = [&](const char* nome, const char* texto) {
        // Radio buttons with the same parent are exclusive in Qt, so selecting one clears the
        // others.
        auto* b = kit::ui::named<QRadioButton>(nome, this, QString::fromUtf8(texto));
        linha->addWidget(b);
        return b;
    };
    RadioButton1 = botao("RadioButton1", "Silestones");
    RadioButton2 = botao("RadioButton2", "Marmores");
    RadioButton3 = botao("RadioButton3", "Granitos");
    RadioButton4 = botao("RadioButton4", "Romastone");
    RadioButton5 = botao("RadioButton5", "Tipos de Acabamentos");
    linha->addStretch();
    root->addLayout(linha);

    // The pictures share one area below the buttons.
    auto* area = new QGridLayout;
    auto figura = [&](const char* nome) {
        auto* l = kit::ui::named<QLabel>(nome, this);
        l->setVisible(false);
        return l;
    };
    Image1 = figura("Image1");
    Image2 = figura("Image2");
    Image3 = figura("Image3");
    Image4 = figura("Image4");
    Image5 = figura("Image5");
    botoes_ = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    // Both arrays must keep the order of arquivos(): index 4 pairs RadioButton5 and Image5 with
    // "Acabamentos.jpg".
    figuras_ = {Image1, Image2, Image3, Image4, Image5};
    const QDir pasta(pastaDasFiguras());
    for (size_t i = 0; i < figuras_.size(); ++i) {
        QLabel* l = figuras_[i];
        const QImage img = kit::image::loadJpeg(pasta.filePath(arquivos()[i]));
        if (!img.isNull()) l->setPixmap(QPixmap::fromImage(img));
        if (l == Image4) {
            area->addWidget(l, 0, 0, Qt::AlignCenter);
        } else {
            // Stretched over the whole area.
            l->setScaledContents(true);
            // With Ignored the layout disregards the pixmap's own size, so a large picture cannot
            // force the window to grow.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            area->addWidget(l, 0, 0);
        }
    }
    root->addLayout(area, 1);
    resize(800, 600);

    using kit::ui::onClick;
    onClick(RadioButton1, this, &TF_Catalogo::RadioButton1Click);
    onClick(RadioButton2, this, &TF_Catalogo::RadioButton2Click);
    onClick(RadioButton3, this, &TF_Catalogo::RadioButton3Click);
    onClick(RadioButton4, this, &TF_Catalogo::RadioButton4Click);
    onClick(RadioButton5, this, &TF_Catalogo::RadioButton5Click);
}

TF_Catalogo::~TF_Catalogo()
{
    // Destroying another instance must not clear the pointer to the one still registered.
    if (F_Catalogo == this) F_Catalogo = nullptr;
}

QString TF_Catalogo::pastaDasFiguras()
{
    // Without the data module the folder is looked up from the application's own directory.
    const QString exe = DM ? DM->exeDir() : QCoreApplication::applicationDirPath();
    return QDir(exe).filePath("catalogo");
}

const std::array<QString, 5>& TF_Catalogo::arquivos()
{
    static const std::array<QString, 5> a{"Silestones.jpg", "Marmores.jpg", "Granitos.jpg", "Romastone.jpg",
                                          "Acabamentos.jpg"};
    return a;
}

void TF_Catalogo::mostra(int n)
{
    // The index is not range-checked, so n must be 0 to 4. A call for an unselected button leaves
    // the current picture in place.
    if (!botoes_[static_cast<size_t>(n)]->isChecked()) return;
    // With n = 2 only figuras_[2], the "Granitos" picture, stays visible.
    for (size_t i = 0; i < figuras_.size(); ++i) figuras_[i]->setVisible(static_cast<int>(i) == n);
}

void TF_Catalogo::RadioButton1Click() { mostra(0); }
void TF_Catalogo::RadioButton2Click() { mostra(1); }
void TF_Catalogo::RadioButton3Click() { mostra(2); }
void TF_Catalogo::RadioButton4Click() { mostra(3); }
void TF_Catalogo::RadioButton5Click() { mostra(4); }
