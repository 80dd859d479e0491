// The settings switches of slab entry and slab labels: the seven switches
// kept in PARAM.CONTROLE2 ("V" on, "F" off, by position), shown as plain
// check boxes and written back as one seven-character string on save.
//
// A registry window reduced to alter, save and close on the one row of
// PARAM. The five label-model boxes exclude each other when the user ticks
// one; a string written from outside with several models on is shown as it
// is. The main window keeps the settings row it read at start: a switch
// changed here reaches the windows that read it there at the next start.
#pragma once

#include "forms/RegistroDeTabela.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <array>

class TF_Parametro : public registro::ManutencaoDeLinhaUnica {
    Q_OBJECT
public:
    // Switches edited by the window, positions 1 to 7 of CONTROLE2.
    static constexpr int kChaves = 7;

    explicit TF_Parametro(QWidget* owner = nullptr);
    ~TF_Parametro() override;

    // --- Handlers -----------------------------------------------------------
    // A label model ticked by the user unticks the other four.
    void CheckBox71Click();
    void CheckBox72Click();
    void CheckBox73Click();
    void CheckBox75Click();
    void chkEtiquetaMod05Click();
    // "Textos dos Documentos": opens the document-text editor.
    void BitBtn1Click();
    // "&Grava" only while the row is being edited; "&Alterar" and "&Sair"
    // otherwise.
    void Ds_ParamStateChange();
    void DataSource1StateChange() override;

    // The box of a position of CONTROLE2 (1 to 7).
    QCheckBox* caixa(int posicao) const;
    // What the boxes show, as a save writes it.
    QString controle2() const;

    // --- Datasets (the pattern's query, transaction and data source) ---------
    kit::db::Query& Qy_Param;
    kit::ui::DataSource* Ds_Param;

    // --- Controls -------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget* TabSheet1;   // "Controle de Impressão"
    QCheckBox* CheckBox70;
    QCheckBox* CheckBox71;
    QCheckBox* CheckBox72;
    QCheckBox* CheckBox73;
    QCheckBox* CheckBox74;
    QCheckBox* CheckBox75;
    QCheckBox* chkEtiquetaMod05;
    // "Textos dos Documentos", shown only with every control (CONFIG.INI).
    QPushButton* BitBtn1;

protected:
    void FormShow() override;
    void aoConfirmarGravacao() override;
    // The switches are boxes of their own: after a save that found the row
    // changed elsewhere they show the switches read again, never the old
    // ones for the next save to write back.
    void linhaRelida() override;

private:
    void montaChaves();
    void mostraChaves();
    void excluiModelos(QCheckBox* marcado);

    std::array<QCheckBox*, kChaves> chaves_{};
};

extern TF_Parametro* F_Parametro;
