// Qt's own texts and formats in Brazilian Portuguese.
#include "kit/ui/Idioma.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// Installs Brazilian Portuguese on the running application, then checks three places where Qt
// supplies its own wording: a text box's context menu, a dialog button box, and the locale's
// numbers and dates. The installation comes first because the widgets below take their texts and
// formats from it as they are built.
TEST(Idioma, StandardMenusButtonsAndFormatsSpeakPortuguese) {
    ASSERT_TRUE(kit::ui::instalaPortugues(*qobject_cast<QApplication*>(QCoreApplication::instance())))
        << "Qt's Portuguese translation is not installed (scripts/setup.sh installs it)";

    QLineEdit edit;
    edit.setText("GRANITO");
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // Drops the mnemonic mark and the shortcut after the tab, so "&Colar\tCtrl+V" would be
    // compared as "Colar".
    for (QAction* a : menu->actions()) texts << a->text().remove('&').section('\t', 0, 0);
    EXPECT_TRUE(texts.contains("Desfazer")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Colar")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Paste"));
    EXPECT_FALSE(texts.contains("Select All"));

    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove('&'), "Salvar");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");

    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");
    QDateEdit date(QDate(2024, 3, 5));
    EXPECT_EQ(date.text(), "05/03/2024");
}
