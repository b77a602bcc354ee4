#include "controls/Memo.h"

#include "controls/Accessibility.h"
#include "controls/ComponentClass.h"
#include "controls/ControlWidget.h"
#include "controls/PlainTextTransaction.h"
#include "qt/Conversions.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <optional>
#include <stdexcept>
#include <utility>

// Qt's plain text box, kept to plain text: a copy offers only text, a paste of rich text
// inserts its text, and Shift+Enter breaks the line as Enter does rather than inserting a
// soft line separator that the lines would not count. Shift+F10 opens its context menu.
class TMemoEditor : public QPlainTextEdit
{
  public:
    explicit TMemoEditor(QWidget* parent) : QPlainTextEdit(parent)
    {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Qt throws away what it knows of a line's characters once the line is laid out, and
        // works it out anew for the caret at every paint: for a pasted line of megabytes, many
        // times a second. The line that holds the caret keeps it.
        connect(this, &QPlainTextEdit::cursorPositionChanged, this,
                [this]
                {
                    if (QTextLayout* layout = textCursor().block().layout())
                    {
                        layout->setCacheEnabled(true);
                    }
                });
        setFocusPolicy(Qt::StrongFocus);
        AnnounceAs(*viewport(), TAccessibleRole::Part);
    }

    // A line is announced at once, or, while an event's edits may still be taken back, once
    // the event has kept it: a line that a failed event wrote is never heard.
    void Announce(const QString& line)
    {
        if (holds_ > 0)
        {
            held_.append(line);
        }
        else
        {
            AnnouncePolitely(*this, line);
        }
    }

    // Holds the announcements from now on; gives the mark that the release takes.
    qsizetype HoldAnnouncements()
    {
        ++holds_;
        return held_.size();
    }

    // Makes the line at index the last one in view, with the caret at its end; a selection
    // the user made is let go rather than stretched over it. While an event's edits are
    // open the document is not laid out yet, so the caret is placed once, as they end
    // (TakeShownLine): placed at each new line it would have them laid out twice.
    void ShowLine(int index)
    {
        if (holds_ > 0)
        {
            shownLine_ = index;
            return;
        }
        setTextCursor(CaretAtEndOf(index));
        ensureCursorVisible();
    }

    // The text was cleared after a line was shown: the caret stays where the clearing left it.
    void ForgetShownLine() { shownLine_.reset(); }

    // The line shown during the event whose edits end now, if this is the outermost one.
    std::optional<int> TakeShownLine()
    {
        return holds_ == 1 ? std::exchange(shownLine_, std::nullopt) : std::nullopt;
    }

    QTextCursor CaretAtEndOf(int index)
    {
        const QTextBlock line = document()->findBlockByNumber(index);
        // The caret's line keeps what Qt knows of its characters, as the constructor says;
        // kept before the caret gets there, they are worked out once for the line's layout,
        // the caret and the paint rather than for each.
        if (QTextLayout* layout = line.layout())
        {
            layout->setCacheEnabled(true);
        }
        QTextCursor caret(line);
        caret.setPosition(line.position() + line.length() - 1);
        return caret;
    }

    // Ends the hold that gave mark: drops what was held since, unless it is kept, and says
    // what is held once no hold is left.
    void ReleaseAnnouncements(qsizetype mark, bool keep)
    {
        if (!keep)
        {
            held_.resize(mark);
        }
        if (--holds_ == 0)
        {
            for (const QString& line : std::exchange(held_, {}))
            {
                AnnouncePolitely(*this, line);
            }
        }
    }

  protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        QString text = textCursor().selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        auto* data = new QMimeData;
        data->setText(text);
        return data;
    }

    bool canInsertFromMimeData(const QMimeData* source) const override { return source->hasText(); }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (source->hasText())
        {
            insertPlainText(source->text());
            ensureCursorVisible();
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Shift+F10 opens the context menu at the caret, as the Menu key does: the way to it
        // for keyboards that have no Menu key.
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        {
            const QPoint caret = cursorRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret,
                                   viewport()->mapToGlobal(caret));
            contextMenuEvent(&menu);
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->modifiers().testFlag(Qt::ShiftModifier))
        {
            QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                            event->text());
            QPlainTextEdit::keyPressEvent(&plain);
            event->setAccepted(plain.isAccepted());
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

  private:
    int holds_ = 0;
    QStringList held_;
    std::optional<int> shownLine_;
};

namespace
{

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QChar::ParagraphSeparator);
}

// The lines of a memo, read from and written to its document block by block, so that an
// append costs the same however long the text already is.
class TMemoLines : public TStrings
{
  public:
    explicit TMemoLines(TMemoEditor& editor) : editor_(editor), document_(*editor.document()) {}

    int Count() const override
    {
        const int blocks = document_.blockCount();
        return document_.lastBlock().length() <= 1 ? blocks - 1 : blocks;
    }

    std::string Strings(int index) const override
    {
        if (index < 0 || index >= Count())
        {
            throw std::out_of_range("line index out of range");
        }
        return ToStdString(document_.findBlockByNumber(index).text());
    }

    int Add(std::string_view text) override
    {
        const QString line = ToQString(text);
        if (HasLineBreak(line))
        {
            throw std::invalid_argument("a line to add holds a line break");
        }
        const int index = Count();
        // Placed by its number rather than moved there: a move lays out the line it starts
        // from, which the insertion would lay out again.
        QTextCursor cursor(&document_);
        cursor.setPosition(document_.characterCount() - 1);
        // Where the text already ends in a line break, the empty last line takes the text. An
        // empty line is ended with a break of its own, since a break at the very end does not
        // count as a line. Break and text go in as one edit, laid out once.
        const bool startsNewLine = cursor.block().length() > 1;
        QString insertion = startsNewLine ? QLatin1Char('\n') + line : line;
        if (line.isEmpty())
        {
            insertion += QLatin1Char('\n');
        }
        cursor.insertText(insertion);
        editor_.ShowLine(index);
        // A screen reader reads the new line out while the focus stays where it is, on the
        // button that asked for it. An empty line has nothing to say.
        if (!line.isEmpty())
        {
            editor_.Announce(line);
        }
        return index;
    }

    std::string Text() const override
    {
        // Block by block, so that U+2028 and no-break spaces stay as the lines hold them.
        QString text;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
        {
            if (block != document_.begin())
            {
                text += QLatin1Char('\n');
            }
            text += block.text();
        }
        return ToStdString(text);
    }

    // Removes the text as one edit, so that it can be taken back like any other.
    void Clear() override
    {
        QTextCursor cursor(&document_);
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        editor_.ForgetShownLine();
    }

  private:
    TMemoEditor& editor_;
    QTextDocument& document_;
};

// The memo's part of an event's edit transaction: its text's part, and the lines that the
// event would announce, held until the event is kept.
class TMemoTransaction : public TEditTransactionPart
{
  public:
    explicit TMemoTransaction(TMemoEditor& editor)
        : text_(editor), editor_(&editor), mark_(editor.HoldAnnouncements())
    {
    }

    void End() override
    {
        // The event may have freed the memo.
        if (editor_ != nullptr)
        {
            if (const std::optional<int> line = editor_->TakeShownLine())
            {
                text_.EndWithCaret(editor_->CaretAtEndOf(*line));
                return;
            }
        }
        text_.End();
    }

    void TakeBack() override
    {
        text_.TakeBack();
        Release(false);
    }

    void Keep() override
    {
        text_.Keep();
        Release(true);
    }

  private:
    void Release(bool keep)
    {
        // The event may have freed the memo.
        if (editor_ != nullptr)
        {
            editor_->ReleaseAnnouncements(mark_, keep);
        }
    }

    TPlainTextTransaction text_;
    QPointer<TMemoEditor> editor_;
    qsizetype mark_;
};

} // namespace

TMemo::TMemo(TControl* parent)
    : editor_(AdoptWidget(*this, std::make_unique<TMemoEditor>(WidgetOrNone(parent)))),
      lines_(std::make_unique<TMemoLines>(editor_))
{
    SetColor(TColor::clWindow);
    SetParent(parent);
}

TMemo::~TMemo() = default;

std::unique_ptr<TEditTransactionPart> TMemo::BeginEdits()
{
    return std::make_unique<TMemoTransaction>(editor_);
}

constinit const TComponentClassOf<TMemo> TMemo::Class =
    DescribeClass<TMemo, TControl>(THolds::NoControls, {});
