#include "app/U_Parametro.h"

#include "data/Janelas.h"
#include "data/Sessao.h"

#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kit::db::FieldType;
using kit::db::Query;

TF_Parametro* F_Parametro = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

// The key of the settings row when the table holds none yet.
constexpr int kCodigoDoParametro = 1;

}  // namespace

TF_Parametro::TF_Parametro(QWidget* owner)
    // Only the switches are written: the other settings are kept by hand on
    // the server, and writing back the values read when the window opened
    // would undo any change made to them meanwhile.
    : registro::ManutencaoDeLinhaUnica(owner, modoEdicaoDaUnidade, KeyMoves::None, "F_Parametro", "Parametros do Sistema",
                                       {"Select * from Param", "PARAM", {"CONTROLE2"}}),
      Qy_Param(Query1), Ds_Param(DataSource1)
{
    Qy_Param.declareField("CODIGO", FieldType::Integer);
    Qy_Param.declareField("CONTROLE2", FieldType::Text, 10);
    // With the table still empty, "&Alterar" starts the one row.
    Qy_Param.onNewRecord = [](Query& q) { q.fieldByName("CODIGO").setInteger(kCodigoDoParametro); };

    montaChaves();
}

TF_Parametro::~TF_Parametro()
{
    if (F_Parametro == this) F_Parametro = nullptr;
}

void TF_Parametro::montaChaves()
{
    PageControl1 = kit::ui::named<QTabWidget>("PageControl1", Painel1);
    TabSheet1 = kit::ui::named<QWidget>("TabSheet1", PageControl1);
    PageControl1->addTab(TabSheet1, "Controle de Impressão");
    auto* lista = new QVBoxLayout(TabSheet1);

    auto caixaNova = [&](const char* nome, const char* texto) {
        auto* c = kit::ui::named<QCheckBox>(nome, TabSheet1, QString::fromUtf8(texto));
        lista->addWidget(c);
        return c;
    };
    CheckBox70 = caixaNova("CheckBox70", "Lançar chapas manualmente (sem leitor de código de Barras)");
    CheckBox71 = caixaNova("CheckBox71", "Imprimir Etiquetas de Chapas Mod. 01 (TRES EQUITETAS)");
    CheckBox72 = caixaNova("CheckBox72", "Imprimir Etiquetas de Chapas Mod. 02 (UMA ETIQUETA - DOBRADA - 2 CODIGOS DE BARRA)");
    CheckBox73 = caixaNova("CheckBox73", "Imprimir Etiquetas de Chapas Mod. 03 (ETIQUETA UNICA - TAMANH0 10 X 2 CM )");
    CheckBox74 = caixaNova("CheckBox74", "Usar o Cadastro de Clientes na Baixa de Materiais");
    CheckBox75 = caixaNova("CheckBox75", "Imprimir Etiquetas de Chapas Mod. 04 (ETIQUETA UNICA - TAMANH0 10 X 3 CM )");
    chkEtiquetaMod05 = caixaNova(
        "chkEtiquetaMod05",
        "Imprimir Etiquetas de Chapas Mod. 05 ( Duas Colunas de 50 X 17 mm - Largura Total 103 mm  )");
    lista->addStretch();
    chaves_ = {CheckBox70, CheckBox71, CheckBox72, CheckBox73, CheckBox74, CheckBox75, chkEtiquetaMod05};

    gradePainel()->addWidget(PageControl1, 0, 0, 1, 2);

    // The document-text editor belongs with the settings; the window offers
    // it only where the workstation shows every control.
    BitBtn1 = kit::ui::named<QPushButton>("BitBtn1", Painel1, "Textos dos Documentos");
    BitBtn1->setAutoDefault(false);
    gradePainel()->addWidget(BitBtn1, 1, 0, Qt::AlignLeft);
    BitBtn1->setVisible(data::sessao().controlesCompletos);

    // Only a click by the user excludes: boxes set from the stored string
    // show it as it is.
    using kit::ui::onClick;
    onClick(CheckBox71, this, &TF_Parametro::CheckBox71Click);
    onClick(CheckBox72, this, &TF_Parametro::CheckBox72Click);
    onClick(CheckBox73, this, &TF_Parametro::CheckBox73Click);
    onClick(CheckBox75, this, &TF_Parametro::CheckBox75Click);
    onClick(chkEtiquetaMod05, this, &TF_Parametro::chkEtiquetaMod05Click);
    onClick(BitBtn1, this, &TF_Parametro::BitBtn1Click);
}

QCheckBox* TF_Parametro::caixa(int posicao) const
{
    return posicao >= 1 && posicao <= kChaves ? chaves_[static_cast<size_t>(posicao - 1)] : nullptr;
}

QString TF_Parametro::controle2() const
{
    QString s;
    for (QCheckBox* c : chaves_) s += c->isChecked() ? QLatin1Char('V') : QLatin1Char('F');
    return s;
}

// ---------------------------------------------------------------------------
// Show

void TF_Parametro::FormShow()
{
    registro::ManutencaoDeLinhaUnica::FormShow();
    mostraChaves();
    PageControl1->setCurrentWidget(TabSheet1);
}

void TF_Parametro::mostraChaves()
{
    const QString s = Qy_Param.isEmpty() ? QString() : Qy_Param.fieldByName("CONTROLE2").asString();
    for (int p = 1; p <= kChaves; ++p) caixa(p)->setChecked(p <= s.size() && s.at(p - 1) == QLatin1Char('V'));
}

// ---------------------------------------------------------------------------
// Label models

void TF_Parametro::excluiModelos(QCheckBox* marcado)
{
    if (!marcado->isChecked()) return;
    for (QCheckBox* c : {CheckBox71, CheckBox72, CheckBox73, CheckBox75, chkEtiquetaMod05})
        if (c != marcado) c->setChecked(false);
}

void TF_Parametro::CheckBox71Click() { excluiModelos(CheckBox71); }
void TF_Parametro::CheckBox72Click() { excluiModelos(CheckBox72); }
void TF_Parametro::CheckBox73Click() { excluiModelos(CheckBox73); }
void TF_Parametro::CheckBox75Click() { excluiModelos(CheckBox75); }
void TF_Parametro::chkEtiquetaMod05Click() { excluiModelos(chkEtiquetaMod05); }

// ---------------------------------------------------------------------------
// State and save

void TF_Parametro::DataSource1StateChange() { Ds_ParamStateChange(); }

void TF_Parametro::Ds_ParamStateChange()
{
    const bool editando = Qy_Param.isEditing();
    bt_grava->setEnabled(editando);
    bt_alterar->setEnabled(!editando);
    bt_sair->setEnabled(!editando);
}

void TF_Parametro::linhaRelida()
{
    ManutencaoDeLinhaUnica::linhaRelida();
    mostraChaves();
}

void TF_Parametro::aoConfirmarGravacao()
{
    // Always the seven switches; positions 8 to 10 are left empty.
    Qy_Param.fieldByName("CONTROLE2").setString(controle2());
}

void TF_Parametro::BitBtn1Click() { data::abreJanela("TF_Textoorc", this); }
