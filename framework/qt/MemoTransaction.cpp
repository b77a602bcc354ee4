#include "qt/MemoTransaction.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextDocument>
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
