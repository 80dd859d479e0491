// The picture catalogue: five fixed pictures a seller shows a client, one
// per button across the top. Selecting a button shows its picture and hides
// the other four; at opening none is selected and the area is empty.
//
// The pictures are JPEG files supplied with the program in the folder
// "catalogo" beside the executable, read when the window is made; a picture
// that is missing or unreadable leaves its area empty.
#pragma once

#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <array>

class TF_Catalogo : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Catalogo(QWidget* owner = nullptr);
    ~TF_Catalogo() override;

    // The pictures' folder and their file names, in button order.
    static QString pastaDasFiguras();
    static const std::array<QString, 5>& arquivos();

    // --- Handlers -----------------------------------------------------------
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;   // "Silestones"
    QRadioButton* RadioButton2;   // "Marmores"
    QRadioButton* RadioButton3;   // "Granitos"
    QRadioButton* RadioButton4;   // "Romastone"
    QRadioButton* RadioButton5;   // "Tipos de Acabamentos"
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;   // smaller, centred
    QLabel* Image5;

private:
    // Shows picture `n` (0 to 4) alone when its button is selected.
    void mostra(int n);

    std::array<QRadioButton*, 5> botoes_{};
    std::array<QLabel*, 5> figuras_{};
};

extern TF_Catalogo* F_Catalogo;
