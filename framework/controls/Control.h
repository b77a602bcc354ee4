#pragma once

#include "base/Graphics.h"
#include "controls/Component.h"

#include <functional>
#include <memory>
#include <type_traits>

// The holder of the widget of the window system that draws a control; complete only in the
// controls' private header controls/ControlWidget.h.
struct TWidgetHolder;
// A control's part of the edit transaction that an event handler runs in; complete in
// controls/EditTransactionPart.h, for the classes that join.
class TEditTransactionPart;
// What a form description may say about a control class; complete in
// controls/ComponentClass.h, for the classes' own sources and the form reader.
template <class T> struct TComponentClassOf;

// An event handler: the program's method that the framework calls, with the control that
// caused the event as Sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// What a control class says of its part in the edit transaction that an event handler runs
// in, as the alias TEditTransactionRole naming the class itself. A class derived from
// another says it anew: the base's alias names the base, so a derived class that adds state
// of its own cannot inherit its base's word by forgetting: its registration, and so any
// description that would use it, fails to compile.
//
// The class hands in its part in BeginEdits: what it held as the event began, so that a
// failed event takes back what it wrote.
template <class T> struct TJoinsEditTransaction
{
    using Control = T;
};
// The class adds no state of its own that an event handler can write; what its base holds
// is taken back by the base's part.
template <class T> struct THoldsNothingToTakeBack
{
    using Control = T;
};

// Whether control class T says for itself how it takes part in the edit transaction.
template <class T>
inline constexpr bool SaysHowItTakesPart =
    std::is_same_v<typename T::TEditTransactionRole::Control, T>;

// A class derived from T, only to name T's BeginEdits: its pointer's type names the class
// that declared the function, whether T or a base of T.
template <class T> struct TBeginEditsOf : T
{
    using T::BeginEdits;
};

// Whether T, if it says it joins the transaction, hands in its part in a BeginEdits of its
// own rather than in its base's.
template <class T>
inline constexpr bool HandsInItsOwnPart =
    !std::is_same_v<typename T::TEditTransactionRole, TJoinsEditTransaction<T>> ||
    std::is_same_v<decltype(&TBeginEditsOf<T>::BeginEdits),
                   std::unique_ptr<TEditTransactionPart> (T::*)()>;

// A visible control in a window. It sits in its Parent's client area, at Left/Top in pixels,
// and is drawn by one widget of the window system, which it owns. The parent does not own its
// controls; their owner does.
class TControl : public TComponent
{
  public:
    static constexpr std::string_view StaticClassName = "TControl";
    // The bounds, font, colour, accessible name and tab order that every control shares are
    // not taken back by a failed event.
    using TEditTransactionRole = THoldsNothingToTakeBack<TControl>;
    // What every description may say of a control: its bounds, tab order, colour, font and
    // accessible name.
    static const TComponentClassOf<TControl> Class;

    ~TControl() override;

    std::string_view ClassName() const override { return StaticClassName; }

    TControl* Parent() const { return parent_; }
    // Puts the control on parent, or on none with nullptr. A control made with a parent is put
    // there at the end of its constructor, which has made its widget inside the parent's
    // widget already: Qt draws it with the parent's font from the start, so nothing is laid
    // out twice.
    void SetParent(TControl* parent);
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl& Controls(int index) const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);

    // Tab and Shift+Tab visit the controls of one parent in ascending TabOrder.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The name a screen reader announces; a button announces its caption without this.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name);

    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

  protected:
    TControl();

    // Moves the widget to the control's bounds; a window places its frame instead.
    virtual void ApplyBounds();
    // Records bounds that the widget already has, such as where a window was moved to.
    void StoreBounds(int left, int top, int width, int height);

    // What the control holds as an event begins, for a failed event to take back what it
    // wrote; nullptr for a control that holds nothing to take back. A class that joins the
    // transaction declares its own, protected, so that its registration can see that it did.
    virtual std::unique_ptr<TEditTransactionPart> BeginEdits();

  private:
    friend struct TWidgetHolder;
    friend class TEditTransaction;

    void RemoveControl(TControl& control);

    std::unique_ptr<TWidgetHolder> widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> controls_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int tabOrder_ = 0;
    TFont font_;
    // Whether the widget draws in font_'s face already: the description sets a font one part
    // at a time, and most parts leave the face as it is.
    bool faceApplied_ = false;
    TColor color_ = TColor::clDefault;
    std::string accessibleName_;
};
