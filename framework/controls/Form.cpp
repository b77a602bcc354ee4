#include "controls/Form.h"

#include "controls/Accessibility.h"
#include "controls/CaptionAndModalResultPart.h"
#include "controls/ComponentClass.h"
#include "controls/ControlWidget.h"
#include "qt/Conversions.h"
#include "system/WindowManager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

// The form's window: it tells the form what the window system does to it.
class TForm::TWindow : public QWidget
{
  public:
    explicit TWindow(TForm& form) : form_(&form) {}

    // The form is going; nothing may reach it any more.
    void Detach() { form_ = nullptr; }

    // The frame around the window in the units the client area gives up to it, empty while
    // the window has no frame yet. Where a window manager frames the window, that is the
    // screen's own pixels, in which it draws its frame unscaled however the program's pixels
    // are scaled: what the window manager announces, exactly, or Qt's margins converted to
    // screen pixels. Where Qt draws the frame itself, as on Wayland, the frame scales with the
    // window, and its size is Qt's margins as they are.
    QMargins FramePixels() const
    {
        const QWindow* window = windowHandle();
        if (window == nullptr)
        {
            return {};
        }
        if (!WindowManagerFramesWindows())
        {
            return window->frameMargins();
        }
        const auto native = static_cast<TNativeWindow>(window->winId());
        if (const std::optional<TFrameExtents> announced = AnnouncedFrame(native))
        {
            return {announced->Left, announced->Top, announced->Right, announced->Bottom};
        }
        const QMargins frame = window->frameMargins();
        // A window manager that announces its frames has not framed the window until it has
        // announced the frame; Qt's margins meanwhile are guessed from the windows around the
        // client, which may hold invisible borders and shadows (mutter's do).
        if (WindowManagerAnnouncesFrames(native))
        {
            return {};
        }
        const qreal ratio = window->devicePixelRatio();
        const auto pixels = [ratio](int side) { return qRound(side * ratio); };
        return {pixels(frame.left()), pixels(frame.top()), pixels(frame.right()),
                pixels(frame.bottom())};
    }

    // The client area's size as the window system has it now, in the window's units: on X11
    // the X server's, which a window manager's report, and Qt's size taken from it, may not
    // match (WindowSizeOnServer says when); Qt's elsewhere.
    QSize SizeOnServer() const
    {
        const QWindow* window = windowHandle();
        if (window == nullptr)
        {
            return size();
        }
        const std::optional<TWindowSize> onServer =
            WindowSizeOnServer(static_cast<TNativeWindow>(window->winId()));
        if (!onServer.has_value())
        {
            return size();
        }
        const qreal ratio = window->devicePixelRatio();
        return {qRound(onServer->Width / ratio), qRound(onServer->Height / ratio)};
    }

    // Where the client area's corner goes for the outer window's corner at outer, worked out
    // from the frame that a window manager has put around the window, shown; nothing where no
    // window manager frames it, or it has no frame yet. The frame is in the screen's pixels, the
    // corner in the window's units.
    std::optional<QPoint> ClientCornerInFrame(const QPoint& outer) const
    {
        const QWindow* window = windowHandle();
        if (window == nullptr || !isVisible() || !WindowManagerFramesWindows())
        {
            return std::nullopt;
        }
        const QMargins frame = FramePixels();
        if (frame.isNull())
        {
            return std::nullopt;
        }
        const qreal ratio = window->devicePixelRatio();
        return outer + QPoint(qRound(frame.left() / ratio), qRound(frame.top() / ratio));
    }

    // From now on, the form hears each frame that the window manager sets or changes, once Qt
    // knows it; the window hears of no such change otherwise. The watch goes with the window.
    void WatchFrame()
    {
        // A window that the window system did not make has no frame to watch.
        const QWindow* window = windowHandle();
        if (window == nullptr)
        {
            return;
        }
        frameWatch_ = std::make_unique<TFrameWatch>(
            static_cast<TNativeWindow>(window->winId()),
            [this]
            {
                if (form_ != nullptr)
                {
                    form_->WindowGeometryChanged();
                }
            });
    }

    // Watches the window, just shown, until a window manager has taken it in; shown again, it
    // is watched anew.
    void RetryMapRequestUntilManaged()
    {
        if (windowHandle() == nullptr)
        {
            return;
        }
        if (mapRequestRetry_ == nullptr)
        {
            mapRequestRetry_ = std::make_unique<TMapRequestRetry>(
                static_cast<TNativeWindow>(windowHandle()->winId()),
                [this]
                {
                    const QWindow* window = windowHandle();
                    return window != nullptr && window->isVisible();
                });
        }
        mapRequestRetry_->Start();
    }

  protected:
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        if (form_ == nullptr)
        {
            return handled;
        }
        switch (event->type())
        {
        case QEvent::Show:
            form_->WindowShown();
            break;
        case QEvent::WindowActivate:
            form_->WindowActivated();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        // A window manager that hides the window a moment while it frames it (mutter 48)
        // shows it again with a change of state alone.
        case QEvent::WindowStateChange:
            form_->WindowGeometryChanged();
            break;
        default:
            break;
        }
        return handled;
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (form_ != nullptr)
        {
            form_->WindowClosed();
        }
    }

  private:
    TForm* form_;
    std::unique_ptr<TFrameWatch> frameWatch_;
    std::unique_ptr<TMapRequestRetry> mapRequestRetry_;
};

namespace
{

void CollectTabOrder(const TControl& parent, std::vector<TControl*>& order)
{
    std::vector<TControl*> children;
    children.reserve(static_cast<std::size_t>(parent.ControlCount()));
    for (int i = 0; i < parent.ControlCount(); ++i)
    {
        children.push_back(&parent.Controls(i));
    }
    std::ranges::stable_sort(children, {}, &TControl::TabOrder);
    for (TControl* child : children)
    {
        if (child->CanFocus())
        {
            order.push_back(child);
        }
        CollectTabOrder(*child, order);
    }
}

// The screen area that a window at designed may use: the available area of the screen under
// its top left corner, or of the primary screen when no screen is there.
QRect AvailableAreaFor(const QRect& designed)
{
    const QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : designed;
}

// designed, moved inside area, and shrunk only where area is smaller than it.
QRect FitInside(const QRect& designed, const QRect& area)
{
    if (area.isEmpty() || area.contains(designed))
    {
        return designed;
    }
    const int width = std::min(designed.width(), area.width());
    const int height = std::min(designed.height(), area.height());
    const int left = std::clamp(designed.left(), area.left(), area.right() + 1 - width);
    const int top = std::clamp(designed.top(), area.top(), area.bottom() + 1 - height);
    return {left, top, width, height};
}

} // namespace

TForm::TForm() : window_(AdoptWidget(*this, std::make_unique<TWindow>(*this)))
{
    window_.setFocusPolicy(Qt::NoFocus);
    AnnounceAs(window_, TAccessibleRole::Window);
    SetColor(TColor::clBtnFace);
}

TForm::~TForm()
{
    window_.Detach();
    // The window vanishes as a whole, then its controls go before it, so that none of them
    // sees its window half gone.
    window_.hide();
    DestroyComponents();
}

void TForm::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    window_.setWindowTitle(ToQString(caption_));
}

void TForm::SetIcon(TIcon icon)
{
    icon_ = std::move(icon);
    window_.setWindowIcon(icon_.Empty() ? QIcon() : QIcon(QPixmap::fromImage(ToQImage(icon_))));
}

void TForm::Show()
{
    if (!placement_.has_value())
    {
        PlaceOnScreen();
    }
    window_.show();
    if (!frameWatched_)
    {
        frameWatched_ = true;
        window_.WatchFrame();
        // Qt may make the frame it draws itself while it shows the window, after the Show
        // event (Qt 6.11 on Wayland does), and no resize follows: the client is fitted to it
        // now. Not on X11, where the frame is the window manager's and comes through the
        // watch: fitted at this moment, a window that mutter 48 is still framing under load
        // kept its unfitted client.
        if (!WindowManagerFramesWindows() && holdsPlacement_ && placement_.has_value())
        {
            FitClientToFrame(*placement_);
        }
    }
    window_.RetryMapRequestUntilManaged();
}

bool TForm::Visible() const
{
    return window_.isVisible();
}

void TForm::Close()
{
    window_.close();
}

TControl* TForm::ActiveControl() const
{
    const std::vector<TControl*> order = TabOrderOf(*this);
    const auto focused = std::ranges::find_if(order, &TControl::Focused);
    return focused != order.end() ? *focused : nullptr;
}

void TForm::SetFormOwner(TFormOwner& owner, TBadge<TApplication>)
{
    formOwner_ = &owner;
}

void TForm::FinishReading(TBadge<TFormBuilder>)
{
    const std::vector<TControl*> order = TabOrderOf(*this);
    for (std::size_t i = 1; i < order.size(); ++i)
    {
        QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
    }
}

// The window's bounds pass through three states, held in placement_, holdsPlacement_,
// askedClientSizes_, frameFitted_, boundsRestored_, frameWidth_ and frameHeight_:
//   designed  (no placement_): the bounds are those of the description, and the window has
//             not been shown; a geometry change is the program's own and is not recorded.
//   placed    (placement_ and holdsPlacement_): the first Show has put the window where the
//             description says, kept whole on the screen (PlaceOnScreen). Until the window
//             manager announces its frame, the frame sizes are 0 and the client is as large as
//             the outer size. Each frame the window manager sets or changes meanwhile fits the
//             client anew, so that the outer window keeps the placed size (FitClientToFrame);
//             a window manager may frame a window, then change the frame a moment later. A
//             window manager that puts the fitted window off its placed corner or size has
//             them asked for again, a few times (KeepPlacedBounds).
//   owned     (not holdsPlacement_): the window manager or the user has maximized the window,
//             given it a client size the program never asked for (one that the window has on
//             the X server, not only in a report that may have come by mistake), or moved it
//             off its corner after it was put back there. From here on they own it: each move
//             or resize is recorded, and bounds set by the program take the frame off the
//             outer size (ApplyBounds).
void TForm::PlaceOnScreen()
{
    // The design's place and outer size, kept whole on a screen too small for them.
    const QRect designed(Left(), Top(), Width(), Height());
    const QRect placed = FitInside(designed, AvailableAreaFor(designed));
    placement_ = TPlacement{placed.x(), placed.y(), placed.width(), placed.height()};
    SetBounds(placed.x(), placed.y(), placed.width(), placed.height());
}

void TForm::WindowShown()
{
    // Not every platform activates a window it shows, so showing counts as well.
    WindowActivated();
    WindowGeometryChanged();
}

void TForm::WindowActivated()
{
    FocusFirstControl();
}

void TForm::WindowClosed()
{
    if (formOwner_ != nullptr)
    {
        formOwner_->FormClosed(*this, {});
    }
}

void TForm::WindowGeometryChanged()
{
    // Until the window first appears, its bounds are the designed ones.
    if (!placement_.has_value())
    {
        return;
    }
    // Taken once, while it is known to hold a value: the calls below could, to a checker's
    // eye, empty it.
    const TPlacement placement = *placement_;
    // A window manager may keep a window it frames hidden a moment (mutter 48 does): that
    // sizes nothing, unlike maximizing it or filling the screen with it.
    const Qt::WindowStates state = window_.windowState();
    const auto wasAsked = [this](const QSize& size)
    {
        return std::ranges::any_of(askedClientSizes_, [&size](const TClientSize& asked)
                                   { return asked.Near(size.width(), size.height()); });
    };
    // A size never asked for that the window does not have on the server is a report that
    // came to the window by mistake, not the window manager's choice.
    if (holdsPlacement_ && window_.isVisible() &&
        (state.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen) ||
         (!wasAsked(window_.size()) && !wasAsked(window_.SizeOnServer()))))
    {
        holdsPlacement_ = false;
    }
    if (holdsPlacement_ && !state.testFlag(Qt::WindowMinimized) &&
        (FitClientToFrame(placement) || KeepPlacedBounds(placement)))
    {
        return;
    }
    if (window_.isVisible())
    {
        const QRect outer = window_.frameGeometry();
        StoreBounds(outer.x(), outer.y(), outer.width(), outer.height());
    }
}

bool TForm::FitClientToFrame(const TPlacement& placed)
{
    const QMargins frame = window_.FramePixels();
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    if (frame.isNull() || (frameFitted_ && frameWidth == frameWidth_ && frameHeight == frameHeight_))
    {
        return false;
    }
    // The window goes to its placed corner, which the window manager may have moved to make
    // room for the frame or kept for the client.
    frameFitted_ = true;
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    boundsRestored_ = 0;
    SetBounds(placed.Left, placed.Top, placed.Width, placed.Height);
    return true;
}

bool TForm::KeepPlacedBounds(const TPlacement& placed)
{
    if (!frameFitted_ || !window_.isVisible() || askedClientSizes_.empty())
    {
        return false;
    }
    // A pixel off is the rounding of a scaled screen.
    const QPoint offset = window_.frameGeometry().topLeft() - QPoint(placed.Left, placed.Top);
    const bool atCorner = std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    const bool fitted = askedClientSizes_.back().Near(window_.width(), window_.height());
    if (atCorner && fitted)
    {
        return false;
    }
    // A window manager may take the fitted window's requested corner for the client's now
    // and then (fluxbox does), or size the window anew after it changed the frame (openbox
    // does): the placed bounds are asked for again, a few times. Beyond that, a move away
    // is the window manager's or the user's own.
    constexpr int MostRestores = 3;
    if (boundsRestored_ == MostRestores)
    {
        holdsPlacement_ = atCorner;
        return false;
    }
    ++boundsRestored_;
    SetBounds(placed.Left, placed.Top, placed.Width, placed.Height);
    return true;
}

TForm::TClientSize TForm::ClientSize()
{
    const TClientSize client{std::max(1, Width() - frameWidth_), std::max(1, Height() - frameHeight_)};
    if (holdsPlacement_)
    {
        askedClientSizes_.push_back(client);
    }
    return client;
}

void TForm::ApplyBounds()
{
    // For a window, Qt's move() places the frame's corner and resize() sizes the client. The
    // client size is worked out before the move, since moving may report the window's present
    // bounds back at once and overwrite Width and Height. The frame is taken off in the
    // screen's pixels, so that on a scaled screen the client area is the one of an unscaled
    // screen, scaled, and the frame just what the window manager draws around it.
    const TClientSize client = ClientSize();
    // Qt's move() works out the client's corner from the frame that it last noted for the
    // window, and it notes the frame only when the window moves or is resized. A window
    // manager that announces its frame after it has framed and moved the window (KWin now and
    // then does) leaves that frame at nothing, and the window would go with its client's
    // corner, not its frame's, to the place asked for. Where a window manager's frame is
    // known, the client's corner is worked out from that frame instead.
    if (const std::optional<QPoint> corner = window_.ClientCornerInFrame(QPoint(Left(), Top())))
    {
        window_.setGeometry(corner->x(), corner->y(), client.Width, client.Height);
        return;
    }
    window_.move(Left(), Top());
    window_.resize(client.Width, client.Height);
}

void TForm::FocusFirstControl()
{
    if (window_.focusWidget() != nullptr)
    {
        return;
    }
    const std::vector<TControl*> order = TabOrderOf(*this);
    if (!order.empty())
    {
        order.front()->SetFocus();
    }
}

TForm* GetParentForm(TControl& control)
{
    for (TControl* current = &control; current != nullptr; current = current->Parent())
    {
        if (auto* form = dynamic_cast<TForm*>(current))
        {
            return form;
        }
    }
    return nullptr;
}

std::vector<TControl*> TabOrderOf(const TForm& form)
{
    std::vector<TControl*> order;
    CollectTabOrder(form, order);
    return order;
}

std::unique_ptr<TEditTransactionPart> TForm::BeginEdits()
{
    return std::make_unique<TCaptionAndModalResultPart<TForm>>(*this);
}

namespace
{

// OldCreateOrder, PixelsPerInch and TextHeight record how a window was designed, for a
// screen of PixelsPerInch and a font whose text is TextHeight pixels high. They are read for
// the format's sake only: a description that sets them reads, and the form keeps their
// values, but they change nothing. The description's pixels are taken as the window system's
// device-independent pixels whatever PixelsPerInch says, and the window system's own scale
// makes them larger on a dense screen; the framework's forms have no creation handlers whose
// order OldCreateOrder could choose.
struct TFormProperties : TPropertiesOf<TForm>
{
    static constexpr TPropertyRow Rows[] = {
        CaptionProperty<TForm>(),
        Property("Icon",
                 [](TForm& form, const TPropertyValue& value) { form.SetIcon(value.Icon()); }),
        Property("OldCreateOrder", [](TForm& form, const TPropertyValue& value)
                 { form.SetOldCreateOrder(value.Boolean()); }),
        Property("PixelsPerInch", [](TForm& form, const TPropertyValue& value)
                 { form.SetPixelsPerInch(value.Integer(1, 10000)); }),
        Property("TextHeight", [](TForm& form, const TPropertyValue& value)
                 { form.SetTextHeight(value.Integer(1, 1000)); }),
    };
};

} // namespace

constinit const TComponentClassOf<TForm> TForm::Class =
    DescribeClass<TForm, TControl>(THolds::Controls, TFormProperties::Rows);
