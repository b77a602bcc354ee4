#include "qt/MemoTransaction.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>
#include <utility>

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

} // namespace

TMemoTransaction::TMemoTransaction(QWidget& window)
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

TMemoTransaction::~TMemoTransaction()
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

QStringList TMemoTransaction::RedoableTexts(QTextDocument& document)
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

void TMemoTransaction::RestoreCaret(const TMemo& memo)
{
    QTextCursor caret(memo.Editor->document());
    caret.setPosition(memo.Anchor);
    caret.setPosition(memo.Position, QTextCursor::KeepAnchor);
    memo.Editor->setTextCursor(caret);
}

void TMemoTransaction::TakeBack()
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
