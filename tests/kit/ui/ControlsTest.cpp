/*
 * Drives the controls as a user would and checks what they show and report. Keys are sent to live
 * widgets, and the texts and values are read back. Painting is checked by rendering a widget into
 * an image and looking at its pixels, or by counting its paint events. Several checks depend on
 * order: a field is judged before and after it is left, and a window is shown and its events
 * processed before its size is measured. Message boxes are built and inspected without waiting for
 * an answer.
 */
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "support/TestUi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kit::ui;

// Keys arrive one at a time and each is judged against the text so far. In "1,2.3" the dot would
// become a second comma and is dropped, but the 3 after it still goes in, giving "1,23".
TEST(NumericEdit, TakesOnlyWhatANumberNeeds) {
    struct Case {
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"12,5", "12,5"},
        {"1.5", "1,5"},       // a typed "." is the decimal separator
        {"1,2,3", "1,23"},    // one separator only
        {"1,2.3", "1,23"},
        {"-5", "-5"},
        {"5-", "5"},          // minus only as the first character
        {"--5", "-5"},
        {"a1b2 R$", "12"},    // letters, blanks and symbols are refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        NumericEdit e;
        // Starts from an empty text, so that whatever a new field shows cannot mix with the typed
        // keys.
        e.setText("");
        test::type(&e, QString::fromUtf8(c.typed));
        EXPECT_EQ(e.text(), QString::fromUtf8(c.text));
    }

    // Typing over a selection replaces it, so a selected separator can be
    // typed again.
    NumericEdit e;
    e.setText("1,5");
    // The first key replaces the whole selection and takes the old comma away with it, so the
    // comma typed next is again the only one.
    e.selectAll();
    test::type(&e, "2,7");
    EXPECT_EQ(e.text(), "2,7");
}

TEST(NumericEdit, ReadsBackAndFormats) {
    NumericEdit e;
    // setText can put in blanks and letters that typing refuses, and value() must still read them,
    // as with "R$ 10,00".
    const std::pair<const char*, double> reads[] = {
        {"  1.234,56", 1234.56}, {"R$ 10,00", 10.0}, {"-", 0.0}, {"", 0.0}, {"-0,5", -0.5}, {"1234,5", 1234.5},
    };
    for (const auto& [text, value] : reads) {
        e.setText(QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(e.value(), value) << text;
    }

    // Width 10 and 2 decimals by default, in the number format.
    EXPECT_EQ(e.fieldWidth(), 10);
    e.setValue(1234.5);
    EXPECT_EQ(e.text(), "  1.234,50");
    // Changing the format or the decimals rewrites the text at once, with no new setValue. Only
    // the grouping dot goes, and a blank takes its place to keep the width of 10.
    e.setFormat(NumericEdit::Format::Fixed);
    EXPECT_EQ(e.text(), "   1234,50");
    e.setDecimals(3);
    e.setValue(2.0005);
    EXPECT_EQ(e.text(), "     2,001");
    e.setDecimals(0);
    EXPECT_EQ(e.text(), "         2");
    // The mask leaves out the vertical flags, which would otherwise spoil the comparison.
    EXPECT_EQ(e.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(NumericEdit, LeavingTheFieldRoundsWhatWasTyped) {
    NumericEdit e;
    e.setText("");
    test::type(&e, "5,2345");
    // While the field is being edited, value() reports all the typed digits. Rounding to two
    // decimals waits until the field is left, so code reading the value earlier sees 5.2345 and
    // not 5.23.
    EXPECT_DOUBLE_EQ(e.value(), 5.2345);
    test::leave(&e);
    EXPECT_EQ(e.text(), "      5,23");
    EXPECT_DOUBLE_EQ(e.value(), 5.23);
}

TEST(MaskDateEdit, EmptyIncompleteAndFullDates) {
    MaskDateEdit e;
    EXPECT_EQ(e.text(), "  /  /    ");
    // Ties the public constant to what an empty field really shows, since code may compare against
    // either.
    EXPECT_EQ(MaskDateEdit::emptyText, e.text());
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(e.date().isValid());

    // Unlike parseDate, the field takes no short year: "050320" fills only two of the four year
    // places and gives no date.
    const std::pair<const char*, QDate> typed[] = {
        {"05032024", QDate(2024, 3, 5)},
        {"050320", QDate()},            // year not complete
        {"31022024", QDate()},          // no such day
        {"0503", QDate()},
    };
    for (const auto& [keys, date] : typed) {
        SCOPED_TRACE(keys);
        e.clear();
        test::type(&e, keys);
        EXPECT_EQ(e.date(), date);
        // A partly typed or impossible date is not empty. Both isEmpty and date are needed to tell
        // a blank field from a wrong one.
        EXPECT_FALSE(e.isEmpty());
    }

    e.setDate(QDate(2023, 12, 1));
    EXPECT_EQ(e.text(), "01/12/2023");
    e.setText("  /  /    ");
    EXPECT_TRUE(e.isEmpty());
    // Setting a null date is the same as clearing: the mask returns with its blanks.
    e.setDate(QDate());
    EXPECT_EQ(e.text(), "  /  /    ");
}

TEST(MaskDateEdit, SqueezedByItsRowItStillShowsAWholeDate) {
    // A narrow window whose row also holds a box that takes the free room;
    // the date field, or a data-aware edit with the date mask, empty or
    // holding a date.
    for (int caso = 0; caso < 4; ++caso) {
        // Cases 0 and 1 use the date field and 2 and 3 the data-aware edit. The odd ones hold a
        // date. The window owns the layout and both edits, so each round cleans up after itself.
        QWidget janela;
        auto* linha = new QHBoxLayout(&janela);
        QLineEdit* data = nullptr;
        if (caso < 2) {
            auto* d = new kit::ui::MaskDateEdit(&janela);
            if (caso == 1) d->setDate(QDate(2024, 3, 18));
            data = d;
        } else {
            auto* d = new kit::ui::DBEdit(&janela);
            d->setDateMask(true);
            if (caso == 3) d->setText("18/03/2024");
            data = d;
        }
        linha->addWidget(data);
        linha->addWidget(new QLineEdit(&janela), 1);
        // Too narrow for both edits, so the layout has to squeeze them and the date field must
        // hold its own minimum width.
        janela.resize(60, 40);
        janela.show();
        // The layout gives out its sizes while events are processed. Measuring earlier could see
        // sizes not yet settled.
        QCoreApplication::processEvents();
        EXPECT_EQ(kit::ui::test::cortados(&janela), QStringList()) << data->displayText().toStdString();
    }
}

// Escape is announced each time, whether or not it clears. The first press keeps the date and the
// second erases it, so the signal count ends at 2.
TEST(MaskDateEdit, EscapeClearsOnlyWhenTheWindowAsks) {
    MaskDateEdit e;
    int escapes = 0;
    QObject::connect(&e, &MaskDateEdit::escapePressed, [&] { ++escapes; });
    e.setDate(QDate(2024, 1, 2));
    test::pressKey(&e, Qt::Key_Escape);
    EXPECT_EQ(e.text(), "02/01/2024");
    e.setClearOnEscape(true);
    test::pressKey(&e, Qt::Key_Escape);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_EQ(escapes, 2);
}

TEST(GaugeBar, PercentStaysInRangeAndBothKindsPaint) {
    GaugeBar g;
    g.setMaximum(0);   // an empty run: no division by zero
    EXPECT_EQ(g.percent(), 0);
    g.setMaximum(7);
    g.addProgress(3);
    // 3 of 7 is 42.86 %, and the fraction is cut, not rounded.
    EXPECT_EQ(g.percent(), 42);
    // 3 + 10 would pass the maximum, so the progress stops at 7.
    g.addProgress(10);
    EXPECT_EQ(g.progress(), 7);
    EXPECT_EQ(g.percent(), 100);
    // A minimum above the maximum of 7 pulls the maximum up to 10. The range is then empty, and
    // the percentage is 0 as it was for the empty run.
    g.setMinimum(10);
    EXPECT_EQ(g.maximum(), 10);
    EXPECT_EQ(g.percent(), 0);

    g.setMinimum(0);
    g.setMaximum(4);
    g.setProgress(2);
    g.setForeColor(Qt::blue);
    for (auto kind : {GaugeBar::Kind::Bar, GaugeBar::Kind::Pie}) {
        g.setKind(kind);
        g.resize(100, 100);
        QImage img(g.size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        g.render(&img);
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                blue += img.pixelColor(x, y) == QColor(Qt::blue);
        // About half of the bar or of the disc is filled.
        const double area = kind == GaugeBar::Kind::Bar ? 100.0 * 100 : 3.14159 * 50 * 50;
        // For the bar the area is 10000 pixels, so between 4000 and 6000 must be blue. The margin
        // leaves room for pixels that are not pure blue.
        EXPECT_NEAR(blue / area, 0.5, 0.1);
    }
}

TEST(GaugeBar, ALongRunPaintsAFewTimesASecondYetShowsItsStartAndItsEnd) {
    // A handler advancing the gauge item by item must not pay a paint per
    // item; the gauge still moves while it runs and ends on the last step.
    struct Pinturas : QObject {
        // Notes the percentage at each paint event and returns false, so the gauge still receives
        // the event and paints.
        GaugeBar* g = nullptr;
        std::vector<int> percentuais;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                percentuais.push_back(g->percent());
            return false;
        }
    } pinturas;
    GaugeBar g;
    pinturas.g = &g;
    g.resize(200, 20);
    g.show();
    // Lets the first showing be painted before the filter is installed, so the list holds only
    // paints from the run.
    QCoreApplication::processEvents();
    g.installEventFilter(&pinturas);

    constexpr int kItens = 200000;
    QElapsedTimer relogio;
    relogio.start();
    g.setMaximum(kItens);
    g.setProgress(0);
    // The loop never returns to the event loop, so the paints noted here have to come from the
    // gauge's own calls.
    for (int i = 0; i < kItens; ++i)
        g.addProgress(1);
    const qint64 ms = relogio.elapsed();

    // An ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_GE(pinturas.percentuais.size(), 2u);
    EXPECT_EQ(pinturas.percentuais.front(), 0);
    EXPECT_EQ(pinturas.percentuais.back(), 100);
    // The start, the end, and at most one paint per tenth of a second between.
    EXPECT_LE(pinturas.percentuais.size(), static_cast<size_t>(2 + ms / 100 + 1));

    // A hidden gauge paints nothing until it is shown.
    g.hide();
    pinturas.percentuais.clear();
    g.setProgress(kItens / 2);
    EXPECT_TRUE(pinturas.percentuais.empty());
    // The progress is still kept while hidden, although nothing was painted.
    EXPECT_EQ(g.percent(), 50);
}

TEST(Label3D, DrawsTheTextOverItsShadow) {
    Label3D l("ZUV");
    QFont f = l.font();
    // A large font gives strokes thick enough to hold solid pixels, which the exact colour
    // comparisons below need.
    f.setPointSize(30);
    l.setFont(f);
    // 8208128 is 0x7D3F00. Read as blue, green, red, that is blue 7D, green 3F and red 00.
    l.setShadowColor(colorFromBgr(8208128));
    EXPECT_EQ(l.shadowColor(), QColor(0x00, 0x3F, 0x7D));
    // Has to follow the font change, since the size hint depends on the font.
    l.resize(l.sizeHint());
    QImage img(l.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    l.render(&img);
    bool shadow = false, text = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            shadow |= img.pixelColor(x, y) == l.shadowColor();
            text |= img.pixelColor(x, y) == l.palette().color(QPalette::WindowText);
        }
    }
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(text);
}

TEST(Colors, ClassLibraryIntegersAreBlueGreenRed) {
    EXPECT_EQ(colorFromBgr(0x808000), QColor(0, 128, 128));   // teal
    // The lowest byte is red, so 0x0000FF is pure red and not blue as it would be in the usual RGB
    // order.
    EXPECT_EQ(colorFromBgr(0x0000FF), QColor(255, 0, 0));
}

TEST(AppPrompts, BoxesSpeakPortuguese) {
    using P = AppPrompts;
    auto yesNo = P::makeBox("Confirma a gravação?", "Confirmação", P::Icon::Question, P::Buttons::YesNo);
    EXPECT_EQ(yesNo->icon(), QMessageBox::Question);
    // Button texts may carry "&" as a shortcut marker, so it is removed before comparing.
    EXPECT_EQ(yesNo->button(QMessageBox::Yes)->text().remove('&'), "Sim");
    EXPECT_EQ(yesNo->button(QMessageBox::No)->text().remove('&'), "Não");
    EXPECT_EQ(yesNo->buttons().size(), 2);

    auto okCancel = P::makeBox("Cheque Baixado, Confirma Extorno?", {}, P::Icon::Question, P::Buttons::OkCancel);
    EXPECT_EQ(okCancel->button(QMessageBox::Ok)->text(), "OK");
    EXPECT_EQ(okCancel->button(QMessageBox::Cancel)->text(), "Cancelar");

    auto error = P::makeBox("CPF Inválido !", "Atenção!", P::Icon::Error, P::Buttons::Ok);
    EXPECT_EQ(error->windowTitle(), "Atenção!");
    EXPECT_EQ(error->icon(), QMessageBox::Critical);
    EXPECT_EQ(error->buttons().size(), 1);
}

TEST(AppPrompts, ShortBoxesShowTheirTitleWhole) {
    using P = AppPrompts;
    const QString antes = QGuiApplication::applicationName();
    // The application name is shared by the whole process. A long one is set here and the old one
    // is put back after the loop, which failed EXPECT checks do not cut short.
    QGuiApplication::setApplicationName("ZUV_DEPOSITO - Marmores e Granitos");
    for (const char* texto : {"Chapa Inexistente...", "Data Inválida !", "Não possui dados..."}) {
        SCOPED_TRACE(texto);
        auto box = P::makeBox(texto, {}, P::Icon::None, P::Buttons::Ok);
        box->show();
        QCoreApplication::processEvents();
        // The title is measured in bold, which errs on the wide side for title bars that draw it
        // in a lighter weight.
        QFont negrito = box->font();
        negrito.setBold(true);
        // The title, and room for the title bar's icon and buttons.
        EXPECT_GE(box->width(), QFontMetrics(negrito).horizontalAdvance(box->windowTitle()) + 120);
        box->hide();
    }
    QGuiApplication::setApplicationName(antes);
}
