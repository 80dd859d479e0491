#include "app/UIndexa.h"

#include "data/TabelasLocais.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TFrmIndexa* FrmIndexa = nullptr;

namespace {

// The progress range of each step, in the order of the tables.
struct Faixa {
    int de;
    int ate;
};
constexpr std::array<Faixa, 6> kFaixas{{{1, 20}, {21, 40}, {41, 60}, {61, 80}, {80, 90}, {91, 92}}};

}  // namespace

TFrmIndexa::TFrmIndexa(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("FrmIndexa");
    setCaption(QString::fromUtf8("Reconstrução de Arquivos Temporários"));

    auto* root = new QVBoxLayout(this);
    auto* painel = kit::ui::named<QWidget>("Panel1", this);
    auto* botoes = new QHBoxLayout(painel);
    SpeedButton1 = kit::ui::named<QToolButton>("SpeedButton1", painel);
    SpeedButton1->setText("&Iniciar");
    SpeedButton2 = kit::ui::named<QToolButton>("SpeedButton2", painel);
    SpeedButton2->setText("&Sair");
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addStretch();
    root->addWidget(painel);

    Label1 = kit::ui::named<QLabel>("Label1", this);
    root->addWidget(Label1);

    ProgressBar1 = kit::ui::named<QProgressBar>("ProgressBar1", this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    root->addWidget(ProgressBar1);

    StatusBar1 = kit::ui::named<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    for (size_t i = 0; i < Panels.size(); ++i) {
        Panels[i] = new QLabel(StatusBar1);
        Panels[i]->setMinimumWidth(50);
        StatusBar1->addWidget(Panels[i], i + 1 == Panels.size() ? 1 : 0);
    }
    Panels[0]->setFixedWidth(50);
    root->addWidget(StatusBar1);

    kit::ui::onClick(SpeedButton1, this, &TFrmIndexa::SpeedButton1Click);
    kit::ui::onClick(SpeedButton2, this, &TFrmIndexa::SpeedButton2Click);
}

TFrmIndexa::~TFrmIndexa()
{
    if (FrmIndexa == this) FrmIndexa = nullptr;
}

void TFrmIndexa::SpeedButton2Click() { close(); }

void TFrmIndexa::passo(int numero, const QString& arquivoDb, int de, int ate)
{
    Panels[0]->setText(QString("No.%1").arg(numero));
    Panels[1]->setText("Arquivo: " + arquivoDb);
    StatusBar1->repaint();
    for (int v = de; v <= ate; ++v) ProgressBar1->setValue(v);
}

void TFrmIndexa::SpeedButton1Click()
{
    // Once per opening, also when the run stops on an error.
    SpeedButton1->setEnabled(false);

    namespace locais = data::locais;
    // A missing folder or file stops here, before any index is touched.
    locais::Banco banco(locais::arquivo());

    const auto& tabelas = locais::tabelas();
    for (size_t i = 0; i < tabelas.size(); ++i) {
        const locais::Tabela& t = tabelas[i];
        kit::ui::processMessages();
        passo(static_cast<int>(i) + 1, t.arquivoDb, kFaixas[i].de, kFaixas[i].ate);
        // A table not in the file is passed over; one held elsewhere stops
        // the run with its message and its indexes as they were.
        if (banco.temTabela(t.nome)) locais::reconstroiIndices(banco, t);
    }
    ProgressBar1->setValue(100);
    Label1->setText(kIndexaConcluido);
}
