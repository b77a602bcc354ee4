/*
 * Checks who frees components and widgets, and in what order, when an owner or a parent goes away.
 * Ownership runs through InsertComponent and decides lifetime, while SetParent only places a
 * control on another; the tests end the two in different orders and look at what is left. The last
 * test checks that bounds survive a change of parent.
 */
#include "ControlWidgets.h"
#include "controls/Button.h"
#include "controls/Panel.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Notes its name in a shared log when it is freed.
class TProbe : public TComponent
{
  public:
    // The log is held by reference and written to on destruction, so it must outlive the probe.
    TProbe(std::string name, std::vector<std::string>& log) : log_(log) { SetName(name); }
    // The base class part still exists while this body runs, so the name can be read.
    ~TProbe() override { log_.push_back(Name()); }

  private:
    std::vector<std::string>& log_;
};

} // namespace

TEST(Component, OwnerFreesWhatItOwnsNewestFirst)
{
    std::vector<std::string> log;
    {
        TComponent owner;
        TProbe& first = owner.InsertComponent(std::make_unique<TProbe>("first", log));
        first.InsertComponent(std::make_unique<TProbe>("first's own", log));
        owner.InsertComponent(std::make_unique<TProbe>("second", log));
        owner.InsertComponent(std::make_unique<TProbe>("third", log));

        EXPECT_EQ(owner.ComponentCount(), 3);
        EXPECT_EQ(first.Owner(), &owner);
        // Components are indexed from 0 in the order of insertion, so "second" is at 1.
        EXPECT_EQ(owner.FindComponent("second"), &owner.Components(1));
        EXPECT_EQ(owner.FindComponent("fourth"), nullptr);
        EXPECT_TRUE(log.empty());
    }
    // A component's own components go once its destructor has run.
    EXPECT_EQ(log, (std::vector<std::string>{"third", "second", "first", "first's own"}));
}

TEST(Component, ParentMayGoBeforeTheControlsOnIt)
{
    // The panel is created last and so freed first, while its button still sits on it.
    auto owner = std::make_unique<TComponent>();
    TButton& button = owner->InsertComponent(std::make_unique<TButton>());
    TPanel& panel = owner->InsertComponent(std::make_unique<TPanel>());
    button.SetParent(&panel);
    ASSERT_EQ(panel.ControlCount(), 1);
    EXPECT_EQ(WidgetOf(button).parentWidget(), &WidgetOf(panel));
    // A QPointer turns null when its widget is destroyed, so it can still be asked after the
    // reset, when the references above no longer may be used.
    const QPointer<QWidget> buttonWidget = &WidgetOf(button);
    const QPointer<QWidget> panelWidget = &WidgetOf(panel);

    // Both windows go with their components, each once (the sanitizer build sees a second
    // free).
    owner.reset();
    EXPECT_TRUE(buttonWidget.isNull());
    EXPECT_TRUE(panelWidget.isNull());
}

TEST(Component, ControlLeavesItsParentWhenFreed)
{
    TComponent owner;
    TPanel& panel = owner.InsertComponent(std::make_unique<TPanel>());
    {
        // Ends before the panel does, and frees the button while it still sits there.
        TComponent buttonOwner;
        buttonOwner.InsertComponent(std::make_unique<TButton>()).SetParent(&panel);
        EXPECT_EQ(panel.ControlCount(), 1);
    }
    EXPECT_EQ(panel.ControlCount(), 0);
    // The button's widget must be gone from the panel's widget as well, not just from the count.
    EXPECT_TRUE(WidgetOf(panel).findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
}

TEST(Component, ControlKeepsItsBoundsInItsParent)
{
    TComponent owner;
    TPanel& panel = owner.InsertComponent(std::make_unique<TPanel>());
    TButton& button = owner.InsertComponent(std::make_unique<TButton>());
    button.SetBounds(16, 40, 385, 25);
    // The bounds were set while the button had no parent, and they must hold unchanged inside the
    // panel.
    button.SetParent(&panel);
    EXPECT_EQ(WidgetOf(button).geometry(), QRect(16, 40, 385, 25));
    button.SetLeft(3);
    EXPECT_EQ(WidgetOf(button).geometry(), QRect(3, 40, 385, 25));
}
