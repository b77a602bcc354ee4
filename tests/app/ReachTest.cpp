// The window on every screen and for every user: scaled screens, a dark desktop palette and
// assistive technology.
#include "TestWindowSystem.h"
#include "app/Unit1.h"
#include "application/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

class Reach : public testing::Test
{
  protected:
    void SetUp() override { CreateShownForm(application, Form1); }

    // The bit buttons come back as their base class TButton, which is enough for checks of size
    // and caption.
    static std::vector<TButton*> Buttons()
    {
        return {Form1->Button1, Form1->BitBtn1, Form1->BitBtn2};
    }

    TApplication application;
};

// The relative luminance contrast of two colours, 1 to 21; 4.5 is the least for text.
double Contrast(const QColor& a, const QColor& b)
{
    // Weighs the linear channels, each 0 to 1, by how bright the eye sees them. The weights add up
    // to 1, so black gives 0 and white 1.
    const auto luminance = [](const QColor& c)
    {
        // Undoes the sRGB curve, which is a straight line near black and a power above it.
        const auto channel = [](double v)
        { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Adding 0.05
    // keeps black from dividing by zero and sets the range: white on black is 1.05 / 0.05 = 21,
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST_F(Reach, ScreenReaderHearsEveryControl)
{
    struct Announced
    {
        TControl* Control;
        QString Name;
        QAccessible::Role Role;
    };
    // The names carry no ampersand, since the shortcut mark is not part of what is announced. The
    // memo shows no caption, yet it must have a name too.
    const Announced table[] = {
        {Form1->Button1, "Ziffernreigen berechen!", QAccessible::Button},
        {Form1->BitBtn1, "Wiederholen", QAccessible::Button},
        {Form1->BitBtn2, QString::fromUtf8("Schließen"), QAccessible::Button},
        {Form1->Memo1, "Ergebnisse", QAccessible::EditableText},
    };
    for (const Announced& a : table)
    {
        // Qt owns the interface and keeps it in a cache, so it must not be deleted here.
        QAccessibleInterface* interface =
            QAccessible::queryAccessibleInterface(&WidgetOf(*a.Control));
        ASSERT_NE(interface, nullptr) << a.Control->Name();
        EXPECT_EQ(interface->text(QAccessible::Name), a.Name) << a.Control->Name();
        EXPECT_EQ(interface->role(), a.Role) << a.Control->Name();
    }
    // The window itself is announced as a window, by its title; the panel is a plain pane.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&WidgetOf(*Form1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Ziffernreigen");
    EXPECT_EQ(window->role(), QAccessible::Window);
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&WidgetOf(*Form1->Panel1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::Pane);
}

TEST_F(Reach, ScreenReaderReadsTheMemo)
{
    Press(*Form1->Button1);
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(&WidgetOf(*Form1->Memo1));
    ASSERT_NE(memo, nullptr);
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    // The end of the range is exclusive, so the count takes in the whole text: nine digits and no
    // line break after one press.
    EXPECT_EQ(text->text(0, text->characterCount()), "381654729");
}

TEST_F(Reach, DarkPaletteKeepsEveryTextReadable)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow. The checks in the loop are EXPECTs, which carry on after a failure,
    // so the restoring line is still reached.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);

    struct TextOnGround
    {
        TControl* Control;
        QPalette::ColorRole Text;
    };
    // Each control's text role on the background role that the design's colour gave it.
    const TextOnGround table[] = {
        {Form1, QPalette::WindowText},          {Form1->Panel1, QPalette::WindowText},
        {Form1->Button1, QPalette::ButtonText}, {Form1->BitBtn1, QPalette::ButtonText},
        {Form1->BitBtn2, QPalette::ButtonText}, {Form1->Memo1, QPalette::Text},
    };
    for (const TextOnGround& t : table)
    {
        const QWidget& widget = WidgetOf(*t.Control);
        // The ground is asked of the widget itself, so a control that kept a light ground under
        // the dark palette's light text would fail. The palette's own button pair, 0xF0 on 0x30,
        // comes to about 11.6.
        const QColor ground = widget.palette().color(widget.backgroundRole());
        const QColor text = widget.palette().color(t.Text);
        EXPECT_GE(Contrast(text, ground), 4.5)
            << t.Control->Name() << ": " << ground.name().toStdString() << " behind "
            << text.name().toStdString();
    }
    QApplication::setPalette(before);
}

// Run at QT_SCALE_FACTOR 1, 1.5 and 2: the layout stays in logical pixels, the texts fit and
// the glyphs come from drawings made for at least the screen's density.
TEST_F(Reach, ScaledScreenKeepsTheDesign)
{
    const qreal ratio = WidgetOf(*Form1).devicePixelRatioF();
    // Qt reads this variable when the application starts, so one process can test only one factor.
    // Without it the ratio is the screen's own and goes unchecked, but the glyph checks below
    // still use it.
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    if (factor != nullptr)
    {
        EXPECT_DOUBLE_EQ(ratio, std::atof(factor));
    }
    EXPECT_EQ(WidgetOf(*Form1->Memo1).geometry(), QRect(16, 104, 385, 105));
    for (const TButton* button : Buttons())
    {
        const auto& widget = PushButtonOf(*button);
        EXPECT_EQ(widget.size(), QSize(385, 25));
        // The size hint is the width that the caption and glyph ask for; beyond 385 pixels they
        // would be cut off.
        EXPECT_LE(widget.sizeHint().width(), widget.width()) << button->Caption();
        EXPECT_LE(QFontMetrics(widget.font()).height(), widget.height()) << button->Caption();
    }
    for (const TBitBtn* button : {Form1->BitBtn1, Form1->BitBtn2})
    {
        const QIcon icon = PushButtonOf(*button).icon();
        // Stays 0 for an icon that offers no sizes, which then fails the check below.
        int largest = 0;
        for (const QSize size : icon.availableSizes())
        {
            largest = std::max(largest, size.width());
        }
        // A 16 pixel glyph needs 24 device pixels at a factor of 1.5 and 32 at 2; a smaller
        // drawing would have to be scaled up and would blur.
        EXPECT_GE(largest, std::ceil(16 * ratio)) << button->Caption();
        // The denser pixmap must still take up 16 by 16 logical pixels on the button.
        EXPECT_EQ(icon.pixmap(QSize(16, 16), ratio).deviceIndependentSize(), QSizeF(16, 16));
    }
}
