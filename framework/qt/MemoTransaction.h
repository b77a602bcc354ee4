#pragma once

// The edit transaction that an event handler's writes into the memos of a window run in;
// used only inside the framework.

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>
#include <vector>

class QTextDocument;
class QWidget;

// What the memos of a window hold before an event, so that a failed event can take back all
// it wrote: the event's edits form one step of each document's history, which is undone, the
// caret goes back to where it was, and steps the user could redo are offered again. (Qt
// drops those at the first write, so their texts are kept when the event begins.)
class TMemoTransaction
{
  public:
    explicit TMemoTransaction(QWidget& window);

    TMemoTransaction(const TMemoTransaction&) = delete;
    TMemoTransaction& operator=(const TMemoTransaction&) = delete;

    ~TMemoTransaction();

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

    static QStringList RedoableTexts(QTextDocument& document);
    static void RestoreCaret(const TMemo& memo);

    void TakeBack();

    std::vector<TMemo> memos_;
    bool failed_ = false;
};
