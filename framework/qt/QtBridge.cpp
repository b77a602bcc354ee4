#include "qt/QtBridge.h"

#include "base/Lookup.h"
#include "base/ResourceStrings.h"

#include <QAbstractUndoItem>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QThread>
#include <cmath>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

struct TFontFace
{
    std::string_view DesignName;
    const char* FreeName;
};

// The faces the design names, mapped to the closest free face, without touching the
// system's font configuration.
constexpr TFontFace FontFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
};

} // namespace

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

QPalette::ColorRole ToColorRole(TColor color)
{
    switch (color)
    {
    case TColor::clBtnFace:
        return QPalette::Button;
    case TColor::clBtnText:
        return QPalette::ButtonText;
    case TColor::clWindow:
        return QPalette::Base;
    case TColor::clWindowText:
        return QPalette::WindowText;
    case TColor::clDefault:
        break;
    }
    return QPalette::NoRole;
}

// The size Qt draws a font at, from a height that counts like the design's: negative, the
// characters' height in pixels; positive, that of the whole text cell, leading included;
// zero, the framework's default.
int PixelSize(QFont font, int height)
{
    if (height == 0)
    {
        height = TFont().Height;
    }
    if (height < 0)
    {
        return -height;
    }
    constexpr int Probe = 100;
    font.setPixelSize(Probe);
    const double cell = QFontMetricsF(font).height();
    return std::max(1, static_cast<int>(std::lround(height * Probe / cell)));
}

QFont ToQFont(const TFont& font)
{
    const TFontFace* face = FindEntry(FontFaces, font.Name, &TFontFace::DesignName);
    QFont result(face != nullptr ? QString::fromLatin1(face->FreeName) : ToQString(font.Name));
    result.setPixelSize(PixelSize(result, font.Height));
    result.setBold(font.Style.contains(TFontStyle::fsBold));
    result.setItalic(font.Style.contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style.contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style.contains(TFontStyle::fsStrikeOut));
    return result;
}

QImage ToQImage(const TIcon& icon)
{
    QImage image(TIcon::Size, TIcon::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(icon.Rows.size()) && y < TIcon::Size; ++y)
    {
        const std::string& row = icon.Rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()) && x < TIcon::Size; ++x)
        {
            const char pixel = row[static_cast<std::size_t>(x)];
            const int index = pixel >= '0' && pixel <= '9'   ? pixel - '0'
                              : pixel >= 'A' && pixel <= 'F' ? pixel - 'A' + 10
                                                             : -1;
            if (index >= 0)
            {
                image.setPixel(x, y, 0xFF000000u | TIcon::Palette[index]);
            }
        }
    }
    return image;
}

namespace
{

constexpr const char* AccessibleRoleProperty = "ziffernreigenAccessibleRole";

// A piece of a control: Qt counts the focus of the control it belongs to as its own.
class TAccessiblePart : public QAccessibleWidget
{
  public:
    explicit TAccessiblePart(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* AccessibleWithRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = object != nullptr ? object->property(AccessibleRoleProperty) : QVariant();
    if (widget == nullptr || !role.isValid())
    {
        return nullptr;
    }
    switch (static_cast<TAccessibleRole>(role.toInt()))
    {
    case TAccessibleRole::Window:
        return new QAccessibleWidget(widget, QAccessible::Window);
    case TAccessibleRole::Panel:
        return new QAccessibleWidget(widget, QAccessible::Pane);
    case TAccessibleRole::Part:
        break;
    }
    return new TAccessiblePart(widget);
}

} // namespace

void AnnounceAs(QWidget& widget, TAccessibleRole role)
{
    static const bool installed = []
    {
        QAccessible::installFactory(AccessibleWithRole);
        return true;
    }();
    (void)installed;
    widget.setProperty(AccessibleRoleProperty, static_cast<int>(role));
}

namespace
{

// One step of the user's that was waiting to be redone when an event began, put back on
// the history after a failed event: it turns the text before it into the text after it.
// It goes onto the history as if done and is undone at once, which must not touch the text.
class TRestoredStep : public QAbstractUndoItem
{
  public:
    TRestoredStep(QTextDocument& document, QString before, QString after)
        : document_(document), before_(std::move(before)), after_(std::move(after))
    {
    }

    void undo() override
    {
        if (std::exchange(placed_, false))
        {
            return;
        }
        SetText(before_);
    }

    void redo() override { SetText(after_); }

  private:
    void SetText(const QString& text)
    {
        QTextCursor cursor(&document_);
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }

    QTextDocument& document_;
    QString before_;
    QString after_;
    bool placed_ = true;
};

// What the memos of a window hold before an event, so that a failed event can take back all
// it wrote: the event's edits form one step of each document's history, which is undone, the
// caret goes back to where it was, and steps the user could redo are offered again. (Qt
// drops those at the first write, so their texts are kept when the event begins.)
class TMemoTransaction
{
  public:
    explicit TMemoTransaction(QWidget& window)
    {
        for (QPlainTextEdit* editor : window.findChildren<QPlainTextEdit*>())
        {
            QTextDocument& document = *editor->document();
            const QTextCursor caret = editor->textCursor();
            TMemo memo{editor,         QTextCursor(&document), 0,
                       caret.anchor(), caret.position(),       RedoableTexts(document)};
            RestoreCaret(memo);
            memo.UndoSteps = document.availableUndoSteps();
            memo.Edit.beginEditBlock();
            memos_.push_back(std::move(memo));
        }
    }

    TMemoTransaction(const TMemoTransaction&) = delete;
    TMemoTransaction& operator=(const TMemoTransaction&) = delete;

    ~TMemoTransaction()
    {
        for (TMemo& memo : memos_)
        {
            if (memo.Editor != nullptr)
            {
                memo.Edit.endEditBlock();
                // The document is laid out anew only now, so the caret is brought into view
                // again where the event's writes moved it.
                if (memo.Editor->document()->availableUndoSteps() != memo.UndoSteps)
                {
                    memo.Editor->ensureCursorVisible();
                }
            }
        }
        if (failed_)
        {
            TakeBack();
        }
    }

    void Fail() { failed_ = true; }

  private:
    struct TMemo
    {
        QPointer<QPlainTextEdit> Editor;
        QTextCursor Edit;
        int UndoSteps;
        int Anchor;
        int Position;
        // The text now and after each step the user could redo; empty when there are none.
        QStringList Redoable;
    };

    // More than any user undoes in a row; steps beyond stay where they are when no event fails.
    static constexpr int MaximumRedoableSteps = 1000;

    static QStringList RedoableTexts(QTextDocument& document)
    {
        QStringList texts;
        if (!document.isRedoAvailable())
        {
            return texts;
        }
        texts.append(document.toRawText());
        while (document.isRedoAvailable() && texts.size() <= MaximumRedoableSteps)
        {
            document.redo();
            texts.append(document.toRawText());
        }
        for (qsizetype step = 1; step < texts.size(); ++step)
        {
            document.undo();
        }
        return texts;
    }

    static void RestoreCaret(const TMemo& memo)
    {
        QTextCursor caret(memo.Editor->document());
        caret.setPosition(memo.Anchor);
        caret.setPosition(memo.Position, QTextCursor::KeepAnchor);
        memo.Editor->setTextCursor(caret);
    }

    void TakeBack()
    {
        for (TMemo& memo : memos_)
        {
            if (memo.Editor == nullptr)
            {
                continue;
            }
            QTextDocument& document = *memo.Editor->document();
            if (document.availableUndoSteps() <= memo.UndoSteps)
            {
                continue;
            }
            document.undo();
            // The failed writes are gone for good: no Redo brings them back.
            document.clearUndoRedoStacks(QTextDocument::RedoStack);
            for (qsizetype step = 1; step < memo.Redoable.size(); ++step)
            {
                document.appendUndoItem(
                    new TRestoredStep(document, memo.Redoable[step - 1], memo.Redoable[step]));
            }
            for (qsizetype step = 1; step < memo.Redoable.size(); ++step)
            {
                document.undo();
            }
            RestoreCaret(memo);
            memo.Editor->ensureCursorVisible();
        }
    }

    std::vector<TMemo> memos_;
    bool failed_ = false;
};

// Shows message in a dialog modal to window, and waits for the user to close it.
void ShowFailure(QWidget* window, const QString& message)
{
    QMessageBox dialog(QMessageBox::Critical, ToQString(SErrorTitle), message, QMessageBox::Ok,
                       window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

// How deep the program is in event handlers, and whether the loop is to end after them.
int dispatchDepth = 0;
bool quitAfterDispatch = false;

class TDispatchScope
{
  public:
    TDispatchScope() { ++dispatchDepth; }
    TDispatchScope(const TDispatchScope&) = delete;
    TDispatchScope& operator=(const TDispatchScope&) = delete;
    ~TDispatchScope()
    {
        if (--dispatchDepth == 0 && quitAfterDispatch)
        {
            quitAfterDispatch = false;
            QuitEventLoop();
        }
    }
};

} // namespace

void QuitEventLoop()
{
    if (dispatchDepth > 0)
    {
        quitAfterDispatch = true;
    }
    // Told while no loop runs, Qt would refuse every later loop, a dialog's too.
    else if (QThread::currentThread()->loopLevel() > 0)
    {
        QCoreApplication::exit(0);
    }
}

void DispatchEvent(QWidget& origin, const std::function<void()>& handler)
{
    const TDispatchScope scope;
    const QPointer<QWidget> window = origin.window();
    QString message;
    {
        TMemoTransaction transaction(*window);
        try
        {
            handler();
            return;
        }
        catch (const std::exception& failure)
        {
            message = QString::fromUtf8(failure.what());
        }
        catch (...)
        {
            message = ToQString(SUnknownFailure);
        }
        transaction.Fail();
    }
    // The handler has unwound and its writes are taken back. The failure is shown before the
    // program can go on, also when the handler closed the window: the loop ends only after
    // the user has read it.
    ShowFailure(window, message);
}
