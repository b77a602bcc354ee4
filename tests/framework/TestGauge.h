#pragma once

#include "controls/Panel.h"

#include <string>

// A control of the tests' own, not of the framework: a panel that shows a level under a
// caption. Its class row stands in its own source, as a program's control's would, and a form
// class that names it makes it known to its description, with no change to the framework. Its
// level and caption are its own state, which a failed event takes back.
class TTestGauge : public TPanel
{
  public:
    static constexpr std::string_view StaticClassName = "TTestGauge";
    using TEditTransactionRole = TJoinsEditTransaction<TTestGauge>;
    // Its Caption and Level beside a panel's.
    static const TComponentClassOf<TTestGauge> Class;

    using TPanel::TPanel;

    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }

    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

  protected:
    std::unique_ptr<TEditTransactionPart> BeginEdits() override;

  private:
    std::string caption_;
    int level_ = 0;
};
