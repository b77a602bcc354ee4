#include "controls/PlainTextTransaction.h"

#include <QAbstractUndoItem>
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

TPlainTextTransaction::TPlainTextTransaction(QPlainTextEdit& editor)
    : editor_(&editor), edit_(editor.document())
{
    QTextDocument& document = *editor.document();
    const QTextCursor caret = editor.textCursor();
    anchor_ = caret.anchor();
    position_ = caret.position();
    redoable_ = RedoableTexts(document);
    // Reading the steps to redo walked the history, which moved the caret; it goes back. The
    // caret is noted as numbers, and put back only where something moved it.
    if (!redoable_.isEmpty())
    {
        RestoreCaret();
    }
    undoSteps_ = document.availableUndoSteps();
    edit_.beginEditBlock();
}

void TPlainTextTransaction::End()
{
    if (editor_ == nullptr)
    {
        return;
    }
    edit_.endEditBlock();
    // The document is laid out anew only now, so the caret is brought into view again where
    // the event's writes moved it.
    if (editor_->document()->availableUndoSteps() != undoSteps_)
    {
        editor_->ensureCursorVisible();
    }
}

void TPlainTextTransaction::EndWithCaret(QTextCursor caret)
{
    if (editor_ == nullptr)
    {
        return;
    }
    edit_.endEditBlock();
    // A caret placed while the writes were open works out its column for Up and Down only
    // when they are used; so does this one.
    caret.setVerticalMovementX(-1);
    editor_->setTextCursor(caret);
}

QStringList TPlainTextTransaction::RedoableTexts(QTextDocument& document)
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

void TPlainTextTransaction::RestoreCaret() const
{
    QTextCursor caret(editor_->document());
    caret.setPosition(anchor_);
    caret.setPosition(position_, QTextCursor::KeepAnchor);
    editor_->setTextCursor(caret);
}

void TPlainTextTransaction::TakeBack()
{
    if (editor_ == nullptr)
    {
        return;
    }
    QTextDocument& document = *editor_->document();
    if (document.availableUndoSteps() <= undoSteps_)
    {
        return;
    }
    document.undo();
    // The failed writes are gone for good: no Redo brings them back.
    document.clearUndoRedoStacks(QTextDocument::RedoStack);
    for (qsizetype step = 1; step < redoable_.size(); ++step)
    {
        document.appendUndoItem(new TRestoredStep(document, redoable_[step - 1], redoable_[step]));
    }
    for (qsizetype step = 1; step < redoable_.size(); ++step)
    {
        document.undo();
    }
    RestoreCaret();
    editor_->ensureCursorVisible();
}
