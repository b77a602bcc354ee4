#pragma once

// The edit transaction that an event handler's writes into the memos of a window run in;
// used only inside the framework.

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <vector>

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

    void TakeBack();

    std::vector<TMemo> memos_;
    bool failed_ = false;
};
